#include "platform/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/files.hpp"

namespace ashvolo {

FolderLock::FolderLock(const std::string& folder, std::span<const std::string_view> madeFolders) {
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Read-only is enough to lock, and a directory opens so without waiting on anything. Closed on exec, so
    // that no program that the game starts keeps the folder after the game has gone.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) return;

    // flock(), not fcntl(): its lock belongs to this open file alone, so no other descriptor of the same
    // folder that the process closes can drop it, and a second lock in the same process is refused as well.
    int locked;
    while ((locked = flock(descriptor_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) {
        Files("", folder, descriptor_).removeTemporaries(madeFolders);
    } else if (errno == EWOULDBLOCK) {
        isHeldElsewhere_ = true;
        close(std::exchange(descriptor_, -1));
    }
    // Without locks, the folder stays open for the files, but its leftovers stay too: another copy's writes
    // may be under way.
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace ashvolo
