// The global allocator of this test binary, counting while asked to.
#include "tests/core/rules/combat/alloc_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The address sanitizer brings its own allocator; there the count is not taken.
#if defined(__SANITIZE_ADDRESS__)
namespace Taluma::Testing {
// Replaces global new and delete with malloc and free and counts the calls to new while a flag is
// up. StartCounting clears the count and raises the flag; StopCounting lowers it and returns the
// count, so the two go in pairs and do not nest. All threads share both. Under the address
// sanitizer StopCounting returns 0, so ask Counts first.
bool Counts() {
    return false;
}
void StartCounting() {}
long StopCounting() {
    return 0;
}
} // namespace Taluma::Testing
#else
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t n) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, so one byte is asked for.
    if (void* p = std::malloc(n == 0 ? 1 : n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    // Forwards, so an array is counted once.
    return operator new(n);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace Taluma::Testing {
bool Counts() {
    return true;
}
void StartCounting() {
    allocations = 0;
    counting = true;
}
long StopCounting() {
    counting = false;
    return allocations.load();
}
} // namespace Taluma::Testing
#endif
