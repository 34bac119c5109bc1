// Makes the system refuse chosen calls, as a full disk, a file of another user or a file system without
// locks would, on one thread alone, so that a test can see what the game does then whoever runs it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace ashvolo {

/// A system call that fails with `error`, when its arguments match.
struct FailingCall {
    long call;  ///< Such as SYS_flock.
    int error;
    /// Each argument that must hold a value for the call to fail: its index and the value of its lower 32
    /// bits; with `isUnequal`, any other value.
    struct Argument {
        int index;
        std::uint32_t value;
        bool isUnequal = false;
    };
    std::vector<Argument> arguments{};
};

/// Runs `work` on a thread of its own, on which the `calls` fail as they describe; the process's other
/// threads are untouched. Threads that `work` starts inherit the rules.
void withFailingCalls(const std::vector<FailingCall>& calls, const std::function<void()>& work);

/// The openings of documents to read them: those relative to an open folder, read-only and without waiting.
FailingCall failingDocumentReads(int error);

}  // namespace ashvolo
