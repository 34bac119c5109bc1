// Lets one process at a time own a documents folder. Two copies of a program that both saved there would
// write over each other's records, so the second one is refused before it reads or writes anything.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ashvolo {

class FolderLock {
public:
    /// Takes the folder, making it if need be, unless another lock holds it; then clears the temporary files
    /// that earlier runs left in it and in its `madeFolders`, those that the program makes there. The system
    /// drops the lock when the process ends, however it ends. An empty name takes nothing.
    ///
    /// The lock is on the folder itself, so nothing that is put in it can take the lock's place or stand in
    /// its way; nor is anything made there for it (a ".lock" file that older builds made means nothing now).
    explicit FolderLock(const std::string& folder, std::span<const std::string_view> madeFolders = {});
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    /// Another lock holds the folder, of another process or of this one. Where no lock can be had at all,
    /// none is refused either. On a file system without locks the program plays and saves as it would with
    /// the lock, since losing every record there would be worse than the rare second copy; only the
    /// leftovers of earlier runs stay. A folder that cannot be made saves nothing anyway.
    bool isHeldElsewhere() const { return isHeldElsewhere_; }

    /// The folder, open, for the files of the program that holds it (see Files): through it they reach this
    /// folder alone, even once another has been put in its place, and while they share it they share the
    /// lock. -1 when it could not be opened or is held elsewhere.
    int folder() const { return descriptor_; }

private:
    int descriptor_ = -1;
    bool isHeldElsewhere_ = false;
};

}  // namespace ashvolo
