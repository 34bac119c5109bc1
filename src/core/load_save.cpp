/*
 * Flattens a JSON table into text records and builds it up again. Save() goes one level down into
 * the table; Load() splits the text and has readRecord() and readPair() place each record, while
 * revive() restores the values. A single malformed record makes the whole text count as damaged.
 */
#include "core/load_save.hpp"

#include "core/common.hpp"
#include "platform/json.hpp"

namespace ashvolo::load_save {
namespace {

// The file keeps no types, so a string saved as "12" or "true" comes back as a number or a
// boolean.
Json revive(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    if (const auto number = parseNumber(text)) return *number;
    return text;
}

/// Each answers whether the text was well formed.
bool readPair(std::string_view pair, Json& table) {
    const auto sides = common::split(pair, "<=>");
    if (sides.size() != 2) return false;
    if (!sides[1].empty()) table[sides[0]] = revive(sides[1]);
    return true;
}

// "items:gold<=>5" puts "gold" into the inner table "items", which the first such record creates
// and later ones share. A plain value already under that key gives way to the table.
bool readRecord(const std::string& record, Json& table) {
    const auto parts = common::split(record, ":");
    if (parts.size() == 1) return readPair(record, table);
    Json& inner = table[parts[0]];
    if (!inner.is_object()) inner = Json::object();
    return readPair(parts[1], inner);
}

}  // namespace

bool Save(Engine& engine, const Json& table, const std::string& fileName) {
    try {
        std::string text;
        for (const auto& [key, value] : table.items()) {
            if (value.is_structured()) {
                for (const auto& [subKey, inner] : value.items())
                    text += fmt::format("{}:{}<=>{}~", key, subKey, toText(inner));
            } else {
                text += fmt::format("{}<=>{}~", key, toText(value));
            }
        }
        return engine.files.write(fileName, text);
    } catch (const std::bad_alloc&) {
        return engine.files.failedWrite(fileName, ENOMEM);
    }
}

std::optional<Json> Load(Engine& engine, const std::string& fileName, Directory directory) {
    const auto read = [](const std::string& text) -> std::optional<Json> {
        const auto records = common::split(text, "~");
        Json table = Json::object();
        for (size_t i = 0; i < records.size(); ++i) {
            // The "~" that closes the last record leaves an empty piece behind it, which is no
            // damage. An empty piece between two records is.
            const bool isAtEitherEnd = i == 0 || i + 1 == records.size();
            if (records[i].empty() && isAtEitherEnd) continue;
            if (!readRecord(records[i], table)) return std::nullopt;
        }
        return table;
    };
    const Files& files = engine.files;
    const bool isDocument = directory == Directory::documents;
    if (isDocument ? !files.isTaken(fileName) : !files.exists({fileName, directory})) {
        engine.print("No data to load yet.");
        return std::nullopt;
    }
    // Documents hand their parser to readTable(), which needs its verdict to treat a damaged file;
    // from other directories the text is merely read.
    if (isDocument) return files.readTable(fileName, read);
    const auto text = files.read({fileName, directory});
    return text ? read(*text) : std::nullopt;
}

}  // namespace ashvolo::load_save
