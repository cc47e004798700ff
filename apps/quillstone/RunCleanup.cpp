#include "RunCleanup.h"

#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <pthread.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace quillstone::cli {

namespace cleanup {
namespace {

// Never destroyed: the watcher may need them while the process is exiting.
std::mutex& lock() {
    static auto* m = new std::mutex;
    return *m;
}

std::set<std::string>& paths() {
    static auto* p = new std::set<std::string>;
    return *p;
}

// The signals that end a run. One the run was started to ignore (SIGHUP under nohup, SIGINT in
// a background job of a script) stays ignored: the run goes on as it would have.
sigset_t watchedSignals(bool& any) {
    sigset_t set;
    sigemptyset(&set);
    any = false;
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        sigaddset(&set, sig);
        any = true;
    }
    return set;
}

std::atomic<void (*)()> g_stopRequest{nullptr};

// Waits for a signal. SIGINT or SIGTERM while a stop request is set asks the run to stop (once);
// any other signal, or a second one, removes what the run left so far and ends the process by
// that signal. The lock is kept to the end, so the run cannot register anything more meanwhile.
[[noreturn]] void watch(sigset_t set) {
    int sig = 0;
    bool asked = false;
    for (;;) {
        if (sigwait(&set, &sig) != 0) continue;
        void (*request)() = g_stopRequest.load();
        if (asked || !request || (sig != SIGINT && sig != SIGTERM)) break;
        asked = true;
        request();
    }
    lock().lock();
    for (const auto& path : paths()) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
    _exit(128 + sig);
}

} // namespace

void install() {
    bool any = false;
    const sigset_t set = watchedSignals(any);
    if (!any) return;
    // Threads started from here on inherit the mask: only the watcher takes these signals.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread(watch, set).detach();
}

void setStopRequest(void (*request)()) { g_stopRequest.store(request); }

void add(const std::string& path) {
    std::lock_guard<std::mutex> guard(lock());
    paths().insert(path);
}

void drop(const std::string& path) {
    std::lock_guard<std::mutex> guard(lock());
    paths().erase(path);
}

} // namespace cleanup

RunFolder::RunFolder() {
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("quillstone-XXXXXX")));
    if (!folder.isValid()) return;
    folder.setAutoRemove(false); // removed by this object, or by the watcher
    m_path = folder.path().toStdString();
    cleanup::add(m_path);
    if (const char* previous = std::getenv("TMPDIR")) {
        m_hadTmpDir = true;
        m_previousTmpDir = previous;
    }
    setenv("TMPDIR", m_path.c_str(), 1);
}

RunFolder::~RunFolder() {
    if (m_path.empty()) return;
    if (m_hadTmpDir)
        setenv("TMPDIR", m_previousTmpDir.c_str(), 1);
    else
        unsetenv("TMPDIR");
    QDir(QString::fromStdString(m_path)).removeRecursively();
    cleanup::drop(m_path);
}

} // namespace quillstone::cli
