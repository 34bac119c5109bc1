#include "support/failing_calls.hpp"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <stdexcept>
#include <thread>

namespace ashvolo {
namespace {

#if defined(__x86_64__)
constexpr std::uint32_t thisArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t thisArchitecture = AUDIT_ARCH_AARCH64;
#endif

sock_filter statement(std::uint16_t code, std::uint32_t value) {
    return BPF_STMT(code, value);
}

sock_filter jump(std::uint16_t code, std::uint32_t value, std::uint8_t ifTrue, std::uint8_t ifFalse) {
    return BPF_JUMP(code, value, ifTrue, ifFalse);
}

/// Each call is a block that returns its error when every test in it passes, and else jumps to the next.
std::vector<sock_filter> programFor(const std::vector<FailingCall>& calls) {
    std::vector<sock_filter> program{
        statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        jump(BPF_JMP | BPF_JEQ | BPF_K, thisArchitecture, 1, 0),
        statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    for (const FailingCall& call : calls) {
        const auto rest = static_cast<std::uint8_t>(2 * call.arguments.size() + 1);
        program.push_back(statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        program.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call.call), 0, rest));
        for (size_t i = 0; i < call.arguments.size(); ++i) {
            const auto& [index, value, isUnequal, isAtLeast] = call.arguments[i];
            const auto past = static_cast<std::uint8_t>(2 * (call.arguments.size() - i - 1) + 1);
            // The lower half of the argument, on a little-endian machine.
            program.push_back(statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args) + 8 * index));
            program.push_back(jump(BPF_JMP | (isAtLeast ? BPF_JGE : BPF_JEQ) | BPF_K, value,
                                   isUnequal ? past : 0, isUnequal ? 0 : past));
        }
        program.push_back(statement(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (call.error & SECCOMP_RET_DATA)));
    }
    program.push_back(statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return program;
}

}  // namespace

void withFailingCalls(const std::vector<FailingCall>& calls, const std::function<void()>& work) {
    std::vector<sock_filter> program = programFor(calls);
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    std::exception_ptr failure;
    std::thread([&] {
        // Without privileges, a filter may only be set by a thread that can gain none.
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) != 0) {
            failure = std::make_exception_ptr(std::runtime_error("the system refuses call filters"));
            return;
        }
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }).join();
    if (failure) std::rethrow_exception(failure);
}

FailingCall failingDocumentReads(int error) {
    return {SYS_openat,
            error,
            {{0, static_cast<std::uint32_t>(AT_FDCWD), true}, {2, O_RDONLY | O_NONBLOCK | O_CLOEXEC}}};
}

std::vector<FailingCall> failingAllocations(std::uint32_t bytes) {
    // The C library's allocator also grows the heaps that it has mapped already, and falls back on the heap's
    // break when a mapping fails. A break of 0, below any that it asks for, is what it takes for a refusal;
    // the sanitizers' allocator asks nothing of the break.
    return {{SYS_mmap, ENOMEM, {{1, bytes, false, true}}},
            {SYS_mprotect, ENOMEM, {{1, bytes, false, true}}},
            {SYS_brk, 0}};
}

}  // namespace ashvolo

// The sanitizers' allocator answers a request that cannot be met with null, as the C library's does, rather
// than stopping the program, so that a test can see what the game does then.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}
