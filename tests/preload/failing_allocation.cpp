// Preloaded into a program, makes each allocation of ASHVOLO_LARGEST_ALLOCATION bytes or more fail, as a
// tight memory would fail it, and leaves the others to the system's allocator. A released program, which
// has no sanitizer that would end it instead, then shows what it does when memory runs out exactly there.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" void* __libc_malloc(std::size_t size);

namespace {

std::size_t largestAllocation() {
    // Read once, and without allocating: this runs inside the first allocation.
    static const std::size_t largest = [] {
        const char* named = std::getenv("ASHVOLO_LARGEST_ALLOCATION");
        return named ? static_cast<std::size_t>(std::strtoull(named, nullptr, 10)) : SIZE_MAX;
    }();
    return largest;
}

}  // namespace

extern "C" void* malloc(std::size_t size) {
    if (size >= largestAllocation()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}
