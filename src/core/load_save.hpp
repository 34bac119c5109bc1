// A small key-value store in a text file: "key<=>value~" for a plain value, and "key:subKey<=>value~" for
// each pair of a table one level down. Nothing is escaped, so no key or value may hold "~", ":" or "<=>".
#pragma once

#include "platform/files.hpp"
#include "platform/json_fwd.hpp"

namespace ashvolo {

class Engine;

namespace load_save {

/// Replaces the documents file whole, and answers whether it could.
bool Save(Engine& engine, const Json& table, const std::string& fileName = "data.txt");
/// Nothing for a file that is missing, damaged or cannot be read. A document is read by the rule of every
/// table (see Files::readTable()): one that is damaged is set aside for a new one, and one that cannot be
/// read is written over by no save of this run. Values that read as booleans or numbers become those, and
/// an empty one is left out.
std::optional<Json> Load(Engine& engine, const std::string& fileName = "data.txt",
                         Directory directory = Directory::documents);

}  // namespace load_save
}  // namespace ashvolo
