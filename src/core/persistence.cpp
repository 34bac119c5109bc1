#include "core/persistence.hpp"

#include <fmt/format.h>

#include "core/app.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

/// How many damaged records are kept: the newest as "<name>.bad", those before as "<name>.bad.1" and on.
constexpr int damagedKept = 5;

std::string damagedName(const std::string& fileName, int age) {
    return age == 0 ? fileName + ".bad" : fmt::format("{}.bad.{}", fileName, age);
}

/// Moves a file that holds no record out of the way of a new one, to the newest of the damaged names. The
/// ones before it move one place on, up to the first free place; only when none is free is the oldest lost.
/// Each step fills a free name, so a kill in between loses nothing either. Answers the new name.
std::optional<std::string> setAside(const Files& files, const std::string& fileName) {
    // Not only a file that can be read: one that cannot be opened looks like none to the reader.
    if (!files.exists(document(fileName)) && !files.isDirectory(fileName)) return {};
    int free = 0;
    while (free < damagedKept - 1 && files.exists(document(damagedName(fileName, free)))) ++free;
    files.remove(damagedName(fileName, free));
    for (int age = free; age > 0; --age)
        files.rename(damagedName(fileName, age - 1), damagedName(fileName, age));
    if (!files.rename(fileName, damagedName(fileName, 0))) return {};
    return files.pathOf(document(damagedName(fileName, 0)));
}

}  // namespace

bool Persistence::fileExists(const std::string& fileName, Directory directory) const {
    if (fileName.empty()) throw std::invalid_argument("fileName is missing");
    return app_.engine.files.exists({fileName, directory});
}

bool Persistence::saveTable(const Json& table, const std::string& fileName) const {
    return app_.engine.files.write(fileName, toJsonText(table));
}

std::optional<Json> Persistence::loadTable(const std::string& fileName, Directory directory) const {
    const auto text = app_.engine.files.read({fileName, directory});
    if (!text) return std::nullopt;
    return parseJson(*text);
}

Session Persistence::loadSession() const {
    const Settings& settings = app_.tolvik_settings;
    const std::string& fileName = settings.session_data_file;
    if (auto record = loadTable(fileName); record && record->is_object())
        return decodeSession(std::move(*record));

    // On the console even where the game's own lines are off: whoever looks for the lost record finds it.
    if (const auto kept = setAside(app_.engine.files, fileName))
        app_.engine.host.writeConsole(fmt::format("The saved game could not be read. It is kept as {}", *kept));
    const Session session = newSession(app_.engine.wallClock(), settings.push_notifications);
    saveTable(encodeSession(session), fileName);
    return session;
}

void Persistence::saveSession() const {
    writeSession(app_.session, [this](const std::string& text) {
        return app_.engine.files.write(app_.tolvik_settings.session_data_file, text);
    });
}

}  // namespace ashvolo
