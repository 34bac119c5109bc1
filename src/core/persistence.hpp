// JSON tables in files, the player's record among them. A file is replaced whole or not at all.
#pragma once

#include "core/session.hpp"
#include "platform/files.hpp"

namespace ashvolo {

class App;

class Persistence {
public:
    explicit Persistence(App& app) : app_(app) {}

    /// Throws std::invalid_argument for an empty name.
    bool fileExists(const std::string& fileName, Directory directory = Directory::documents) const;
    /// False when any step fails; the old file stays then.
    bool saveTable(const Json& table, const std::string& fileName) const;
    /// Nothing when the file is missing, cannot be read, or holds no JSON object or array. A document is
    /// read by the rule of every table (see Files::readTable()): one that is damaged is set aside for a new
    /// one unless `damaged` says otherwise, and one that cannot be read is written over by no save of this
    /// run.
    std::optional<Json> loadTable(const std::string& fileName, Directory directory = Directory::documents,
                                  Files::Damaged damaged = Files::Damaged::setAside) const;

    /// The saved record or else a new one, written at once. A damaged file is set aside (see
    /// Files::setAside()). A file that is there but cannot be read, or cannot be set aside, may still hold
    /// the player's record: the run then plays a new one in memory and never writes it, so that the next
    /// run can find the old one. Each is said on the console.
    Session loadSession();
    /// Call it once for each action, after all the fields that the action changes: a write is atomic, and
    /// so the record stays whole. After a failed write, for want of memory too, the record keeps its
    /// changes for the next save.
    void saveSession() const;

private:
    App& app_;
};

}  // namespace ashvolo
