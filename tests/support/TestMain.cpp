#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <sys/resource.h>

// No test program needs more than a few hundred megabytes; one whose memory grows without bound
// fails at once instead of swapping. Under AddressSanitizer, whose shadow memory takes terabytes
// of address space, the sanitizer enforces a resident-memory ceiling itself; a plain build limits
// the address space (with room for thread stacks and mapped fonts).
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "hard_rss_limit_mb=1536"; }
#endif

namespace {

// Whether a thread of Qt's global pool is still part of this process.
bool poolThreadsRemain() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(id + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)")) return true;
    }
    return false;
}

} // namespace

// Every test program runs with a QApplication on the offscreen platform, so widgets, fonts and
// painting work without a display; a program of widget-free parts runs with a QGuiApplication.
int main(int argc, char** argv) {
#if !defined(__SANITIZE_ADDRESS__)
    const rlim_t bytes = rlim_t{4096} << 20;
    const struct rlimit limit = {bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
#if defined(QS_TEST_GUI_APPLICATION)
        QGuiApplication app(argc, argv);
#else
        QApplication app(argc, argv);
#endif
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
        // The raster engine fills large areas on Qt's global thread pool. The pool ends its
        // threads with the application but does not join them (they are detached), so they can
        // still be tearing down their stacks and thread-local storage while the leak checker
        // stops the process at exit to scan it. The pool is drained here, and main returns only
        // once its threads have left the process.
        QThreadPool::globalInstance()->waitForDone();
    }
    QElapsedTimer waited;
    waited.start();
    while (poolThreadsRemain() && waited.elapsed() < 5000) QThread::msleep(1);
    return result;
}
