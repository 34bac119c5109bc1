#include "core/persistence.hpp"

#include "core/app.hpp"
#include "platform/json.hpp"

namespace ashvolo {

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
    if (const auto record = loadTable(fileName); record && record->is_object()) return decodeSession(*record);

    // Not asked first whether it exists: a file that cannot be opened looks like none, and is kept as well.
    app_.engine.files.rename(fileName, fileName + ".bad");
    const Session session = newSession(app_.engine.wallClock(), settings.push_notifications);
    saveTable(encodeSession(session), fileName);
    return session;
}

void Persistence::saveSession() const {
    Session& session = app_.session;
    const std::string text = toJsonText(encodeSession(session));
    if (app_.engine.files.write(app_.tolvik_settings.session_data_file, text)) session.source = text;
}

}  // namespace ashvolo
