#include "platform/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/files.hpp"

namespace ashvolo {

FolderLock::FolderLock(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    // Read-only is enough to lock, and opening an existing file so changes nothing in the folder. Closed on
    // exec, so that no program that the game starts keeps the folder after the game has gone.
    descriptor_ = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) return;

    // flock(), not fcntl(): its lock belongs to this open file alone, so no other descriptor of the same
    // file that the process closes can drop it, and a second lock in the same process is refused as well.
    int locked;
    while ((locked = flock(descriptor_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        isHeldElsewhere_ = errno == EWOULDBLOCK;
        close(descriptor_);
        descriptor_ = -1;
        return;
    }
    Files("", folder).removeTemporaries();
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace ashvolo
