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
    int error;  ///< Or, as 0, the call answers 0.
    /// Each argument that must hold a value for the call to fail: its index and the value of its lower 32
    /// bits; with `isUnequal`, any other value, and with `isAtLeast`, any that is not less.
    struct Argument {
        int index;
        std::uint32_t value;
        bool isUnequal = false, isAtLeast = false;
    };
    std::vector<Argument> arguments{};
};

/// Runs `work` on a thread of its own, on which the `calls` fail as they describe; the process's other
/// threads are untouched. Threads that `work` starts inherit the rules.
void withFailingCalls(const std::vector<FailingCall>& calls, const std::function<void()>& work);

/// The openings of documents to read them: those relative to an open folder, read-only and without waiting.
FailingCall failingDocumentReads(int error);

/// The memory that the allocators ask of the system, when it is short, for `bytes` or more at once: they
/// then fail, as they do on a machine without it, while smaller requests, threads' stacks and what is held
/// already are left alone. A program under the sanitizers then gets null from malloc(), but the sanitizers'
/// own operator new stops it.
std::vector<FailingCall> failingAllocations(std::uint32_t bytes);

}  // namespace ashvolo
