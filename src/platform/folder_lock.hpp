// Lets one process at a time own a documents folder. Two copies of a program that both saved there would
// write over each other's records, so the second one is refused before it reads or writes anything.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ashvolo {

class FolderLock {
public:
    enum class Outcome {
        held,           ///< This lock holds the folder.
        heldElsewhere,  ///< Another lock holds it, of another process or of this one.
        failed,         ///< The lock failed for a reason that may not last: this copy must not play.
        withoutLocks,   ///< The file system has no locks, and the folder is used unlocked.
        unopened,       ///< The folder could not be opened, and nothing can be saved in it.
    };

    /// Takes the folder, making it if need be, unless another lock holds it; then clears the temporary files
    /// that earlier runs left in it and in its `madeFolders`, those that the program makes there. The system
    /// drops the lock when the process ends, however it ends. An empty name takes nothing.
    ///
    /// The lock is on the folder itself, so nothing that is put in it can take the lock's place or stand in
    /// its way; nor is anything made there for it (a ".lock" file that older builds made means nothing now).
    explicit FolderLock(const std::string& folder, std::span<const std::string_view> madeFolders = {});
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    /// On a file system without locks the program plays and saves as it would with the lock, since losing
    /// every record there would be worse than the rare second copy; only the leftovers of earlier runs stay.
    /// Any other failure of the lock refuses the folder as one held elsewhere is refused: a second copy
    /// would play beside the first.
    Outcome outcome() const { return outcome_; }
    bool isHeldElsewhere() const { return outcome_ == Outcome::heldElsewhere; }
    /// The program may go on: the folder is its own, or the file system cannot say.
    bool mayPlay() const { return outcome_ != Outcome::heldElsewhere && outcome_ != Outcome::failed; }
    /// The system's errno of the failure, for `failed`, `withoutLocks` and `unopened`.
    int error() const { return error_; }
    /// What the outcome means for the player's files, for the console; empty while the lock holds.
    std::string describe(const std::string& folder) const;

    /// The folder, open, for the files of the program that holds it (see Files): through it they reach this
    /// folder alone, even once another has been put in its place, and while they share it they share the
    /// lock. -1 when it could not be opened or may not be played on, and nothing when no folder was named.
    std::optional<int> folder() const { return isNamed_ ? std::optional(descriptor_) : std::nullopt; }

private:
    bool isNamed_ = false;
    int descriptor_ = -1;
    Outcome outcome_ = Outcome::unopened;
    int error_ = 0;
};

}  // namespace ashvolo
