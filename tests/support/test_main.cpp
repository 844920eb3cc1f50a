// The tests' main: runs the tests, then, in a build with the address sanitizer, looks for leaks
// while the process is still whole.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // The check the sanitizer makes at exit runs while the process is being taken down, the GL
    // driver's threads among it. Made here, it is the same check (a leak still fails the binary)
    // on a process that is still whole, and the one at exit is skipped. The sanitize preset runs
    // the tests with no optional static TLS: the checker misreads the thread-local block of a
    // library loaded later (the GL driver's) when the loader places it there, and its tracer
    // then crashes scanning a range that is not memory.
    __lsan_do_leak_check();
#endif
    return result;
}
