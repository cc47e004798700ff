#include <QApplication>
#include <gtest/gtest.h>
#include <sys/resource.h>

// No test program needs more than a few hundred megabytes; one whose memory grows without bound
// fails at once instead of swapping. Under AddressSanitizer, whose shadow memory takes terabytes
// of address space, the sanitizer enforces a resident-memory ceiling itself; a plain build limits
// the address space (with room for thread stacks and mapped fonts).
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "hard_rss_limit_mb=1536"; }
#endif

// Every test program runs with a QApplication on the offscreen platform, so widgets, fonts and
// painting work without a display.
int main(int argc, char** argv) {
#if !defined(__SANITIZE_ADDRESS__)
    const rlim_t bytes = rlim_t{4096} << 20;
    const struct rlimit limit = {bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
