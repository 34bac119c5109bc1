// Lets one process at a time own a documents folder. Two copies of a program that both saved there would
// write over each other's records, so the second one is refused before it reads or writes anything.
#pragma once

#include <string>
#include <string_view>

namespace ashvolo {

class FolderLock {
public:
    /// The file in the folder whose lock is the folder's. What it holds means nothing, and it is never
    /// removed: a copy that removed it on its way out could leave the next two copies each a lock of its own.
    static constexpr std::string_view fileName = ".lock";

    /// Takes the folder, making it if need be, unless another lock holds it; then clears the temporary files
    /// that earlier runs left. The system drops the lock when the process ends, however it ends. An empty
    /// name takes nothing.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    /// Another lock holds the folder, of another process or of this one. Where no lock can be had at all
    /// (a folder that cannot be made, a file system without locks), none is refused either: the program
    /// then runs as it would without saving.
    bool isHeldElsewhere() const { return isHeldElsewhere_; }

private:
    int descriptor_ = -1;
    bool isHeldElsewhere_ = false;
};

}  // namespace ashvolo
