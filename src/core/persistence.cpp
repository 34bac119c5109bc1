#include "core/persistence.hpp"

#include <fmt/format.h>

#include "core/app.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

/// The game's own record takes a few kilobytes. This leaves room for millions of keys that other builds
/// might have added over the years (the bench starts on 50 MB of them), and refuses what could only
/// exhaust the memory to be parsed.
constexpr size_t largestRecord = 64 << 20;

}  // namespace

bool Persistence::fileExists(const std::string& fileName, Directory directory) const {
    if (fileName.empty()) throw std::invalid_argument("fileName is missing");
    return app_.engine.files.exists({fileName, directory});
}

bool Persistence::saveTable(const Json& table, const std::string& fileName) const {
    const Files& files = app_.engine.files;
    try {
        return files.write(fileName, toJsonText(table));
    } catch (const std::bad_alloc&) {
        return files.failedWrite(fileName, ENOMEM);
    }
}

std::optional<Json> Persistence::loadTable(const std::string& fileName, Directory directory,
                                           Files::Damaged damaged) const {
    const Files& files = app_.engine.files;
    if (directory == Directory::resources) {
        const auto text = files.read(fileName);
        return text ? parseJson(*text) : std::nullopt;
    }
    const auto read = [](const std::string& text) {
        auto table = parseJson(text);
        return table && table->is_structured() ? table : std::nullopt;
    };
    return files.readTable(fileName, read, damaged);
}

Session Persistence::loadSession() {
    const Settings& settings = app_.tolvik_settings;
    const std::string& fileName = settings.session_data_file;
    const Files& files = app_.engine.files;
    // On the console even where the game's own lines are off: whoever looks for the lost record finds it.
    const auto say = [this](const std::string& line) { app_.engine.host.writeConsole(line); };
    const std::string path = files.pathOf(document(fileName)).value_or(fileName);
    const auto startAfresh = [&] { return newSession(app_.engine.wallClock(), settings.push_notifications); };
    const auto startAndSave = [&] {
        const Session session = startAfresh();
        saveTable(encodeSession(session), fileName);
        return session;
    };
    // A record that may be whole is neither set aside nor written over: the next run may read it.
    const auto playWithout = [&](const ReadFailure& failure) {
        say(fmt::format(
            "The saved game {} could not be read: {}. This run plays a new game and saves nothing over it.",
            path, failure.reason()));
        files.leaveAlone(fileName, failure.error);
        return startAfresh();
    };

    std::string damage = "is damaged";
    try {
        FileContents contents = files.readWhole(document(fileName), largestRecord);
        if (contents.bytes) {
            if (auto record = parseJson(*contents.bytes); record && record->is_object())
                return decodeSession(std::move(*record));
        } else {
            switch (contents.failure->kind) {
                case ReadFailure::Kind::missing: return startAndSave();
                // The folder's failure has been said, and nothing can be saved in it.
                case ReadFailure::Kind::noFolder: return startAfresh();
                case ReadFailure::Kind::notAFile:
                case ReadFailure::Kind::unreadable: return playWithout(*contents.failure);
                case ReadFailure::Kind::tooLarge:
                    damage = fmt::format("is larger than a record can be ({} MB), so it was not read",
                                         largestRecord >> 20);
                    break;
            }
        }
    } catch (const std::bad_alloc&) {
        return playWithout({ReadFailure::Kind::unreadable, ENOMEM});
    }

    const SetAside aside = files.setAside(fileName);
    if (!aside.kept) {
        say(fmt::format(
            "The saved game {} {}, and it could not be set aside: {}. It stays where it is, and this "
            "run plays a new game and saves nothing over it.",
            path, damage, aside.change.reason()));
        files.leaveAlone(fileName, aside.change.error);
        return startAfresh();
    }
    say(fmt::format("The saved game {} {}. It is kept as {}, and a new game begins.", path, damage,
                    *aside.kept));
    return startAndSave();
}

void Persistence::saveSession() const {
    const Files& files = app_.engine.files;
    const std::string& fileName = app_.tolvik_settings.session_data_file;
    try {
        writeSession(app_.session, [&](const std::string& text) { return files.write(fileName, text); });
    } catch (const std::bad_alloc&) {
        // The record was put back as it stood, and the session keeps its changes for the next save.
        files.failedWrite(fileName, ENOMEM);
    }
}

}  // namespace ashvolo
