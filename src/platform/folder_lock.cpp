#include "platform/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/files.hpp"

namespace ashvolo {
namespace {

/// What flock() answers where the file system keeps no locks at all: a network file system without a lock
/// service, or one of the kinds that never had them.
bool meansNoLocks(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder, std::span<const std::string_view> madeFolders) {
    isNamed_ = !folder.empty();
    if (!isNamed_) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Read-only is enough to lock, and a directory opens so without waiting on anything. Closed on exec, so
    // that no program that the game starts keeps the folder after the game has gone.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        error_ = errno;
        return;
    }

    // flock(), not fcntl(): its lock belongs to this open file alone, so no other descriptor of the same
    // folder that the process closes can drop it, and a second lock in the same process is refused as well.
    int locked;
    while ((locked = flock(descriptor_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) {
        outcome_ = Outcome::held;
        Files("", folder, descriptor_).removeTemporaries(madeFolders);
        return;
    }
    error_ = errno;
    // Without locks, the folder stays open for the files, but its leftovers stay too: another copy's writes
    // may be under way.
    if (meansNoLocks(error_)) {
        outcome_ = Outcome::withoutLocks;
        return;
    }
    outcome_ = error_ == EWOULDBLOCK ? Outcome::heldElsewhere : Outcome::failed;
    close(std::exchange(descriptor_, -1));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::string FolderLock::describe(const std::string& folder) const {
    if (!isNamed_) return {};
    const std::string reason = std::strerror(error_);
    switch (outcome_) {
        case Outcome::held: return {};
        case Outcome::heldElsewhere: return folder + " is held by another copy.";
        case Outcome::failed: return folder + " could not be locked: " + reason + ".";
        case Outcome::withoutLocks:
            return folder + " is on a file system without locks (" + reason + "), so it is used unlocked.";
        case Outcome::unopened: return unopenedFolder(folder, error_);
    }
    return {};
}

}  // namespace ashvolo
