#include "core/persistence.hpp"

#include <fmt/format.h>

#include "core/app.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

/// How many damaged records are kept: the newest as "<name>.bad", those before as "<name>.bad.1" and on.
constexpr int damagedKept = 5;

/// The game's own record takes a few kilobytes. This leaves room for millions of keys that other builds
/// might have added over the years (the bench starts on 50 MB of them), and refuses what could only
/// exhaust the memory to be parsed.
constexpr size_t largestRecord = 64 << 20;

std::string damagedName(const std::string& fileName, int age) {
    return age == 0 ? fileName + ".bad" : fmt::format("{}.bad.{}", fileName, age);
}

/// Moves a file that holds no record out of the way of a new one, to the newest of the damaged names. The
/// ones before it move one place on, up to the first free place; only when none is free is the oldest lost.
/// Each step fills a free name and replaces nothing, so neither a kill in between nor something that the
/// game cannot move, such as a folder put at a damaged name, loses a record. Answers the new name, or
/// nothing when the file stays where it was.
std::optional<std::string> setAside(const Files& files, const std::string& fileName) {
    using enum Files::Replacing;
    int free = 0;
    while (free < damagedKept - 1 && files.isTaken(damagedName(fileName, free))) ++free;
    if (free == damagedKept - 1) files.remove(damagedName(fileName, free));
    for (int age = free; age > 0; --age)
        if (files.isTaken(damagedName(fileName, age - 1)) &&
            !files.rename(damagedName(fileName, age - 1), damagedName(fileName, age), refused))
            return {};
    if (!files.rename(fileName, damagedName(fileName, 0), refused)) return {};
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

Session Persistence::loadSession() {
    const Settings& settings = app_.tolvik_settings;
    const std::string& fileName = settings.session_data_file;
    const Files& files = app_.engine.files;
    // On the console even where the game's own lines are off: whoever looks for the lost record finds it.
    const auto say = [this](const std::string& line) { app_.engine.host.writeConsole(line); };
    const std::string path = files.pathOf(document(fileName)).value_or(fileName);
    const auto startAfresh = [&] { return newSession(app_.engine.wallClock(), settings.push_notifications); };
    // A record that may be whole is neither set aside nor written over: the next run may read it.
    const auto playWithout = [&](const std::string& why) {
        say(fmt::format(
            "The saved game {} could not be read: {}. This run plays a new game and saves nothing "
            "over it.",
            path, why));
        isRecordLeftAlone_ = true;
        return startAfresh();
    };

    std::string damage = "The saved game could not be read.";
    try {
        FileContents contents = files.readWhole(document(fileName), largestRecord);
        if (contents.bytes) {
            if (auto record = parseJson(*contents.bytes); record && record->is_object())
                return decodeSession(std::move(*record));
        } else if (contents.failure->kind == ReadFailure::Kind::missing) {
            const Session session = startAfresh();
            saveTable(encodeSession(session), fileName);
            return session;
        } else if (contents.failure->kind == ReadFailure::Kind::unreadable) {
            return playWithout(contents.failure->reason());
        } else if (contents.failure->kind == ReadFailure::Kind::tooLarge) {
            damage = fmt::format("The saved game is larger than a record can be ({} MB), so it was not read.",
                                 largestRecord >> 20);
        }
    } catch (const std::bad_alloc&) {
        return playWithout("there was not memory enough");
    }

    const auto kept = setAside(files, fileName);
    if (!kept) {
        say(damage + " It could not be set aside, so it stays at " + path +
            ", and this run saves nothing over it.");
        isRecordLeftAlone_ = true;
        return startAfresh();
    }
    say(fmt::format("{} It is kept as {}", damage, *kept));
    const Session session = startAfresh();
    saveTable(encodeSession(session), fileName);
    return session;
}

void Persistence::saveSession() const {
    if (isRecordLeftAlone_) return;
    writeSession(app_.session, [this](const std::string& text) {
        return app_.engine.files.write(app_.tolvik_settings.session_data_file, text);
    });
}

}  // namespace ashvolo
