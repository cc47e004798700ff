#include "RunCleanup.h"

#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <pthread.h>
#include <set>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quillstone::cli {

namespace cleanup {
namespace {

// Never destroyed: the watcher may need them while the process is exiting. Recursive: a thread that
// holds it while it puts outputs in place also registers and drops their names.
std::recursive_mutex& lock() {
    static auto* m = new std::recursive_mutex;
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
std::atomic<const char*> g_stoppedLine{"quillstone: stopped; no output written"};

// Waits for a signal. SIGINT or SIGTERM while a stop request is set asks the run to stop (once);
// any other signal, or a second one, removes what the run left so far and ends the process by
// that signal. A run that has not ended a second after it was asked to stop (inside one long page,
// a slow query, a large file being read) is ended the same way, with exit code 130. The lock is
// kept to the end, so the run cannot register anything more meanwhile; it waits for outputs being
// put in place (Hold).
[[noreturn]] void watch(sigset_t set) {
    int sig = 0;
    bool asked = false, late = false;
    for (;;) {
        if (asked) {
            const struct timespec second = {1, 0};
            const int got = sigtimedwait(&set, nullptr, &second);
            if (got < 0 && errno == EAGAIN) {
                late = true;
                break;
            }
            if (got < 0) continue;
            sig = got;
            break;
        }
        if (sigwait(&set, &sig) != 0) continue;
        void (*request)() = g_stopRequest.load();
        if (!request || (sig != SIGINT && sig != SIGTERM)) break;
        asked = true;
        request();
    }
    lock().lock();
    for (const auto& path : paths()) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    if (late) {
        const char* line = g_stoppedLine.load();
        const ssize_t ignored = ::write(STDERR_FILENO, line, std::strlen(line));
        (void)ignored;
        (void)::write(STDERR_FILENO, "\n", 1);
        _exit(130); // as a run stopped by Ctrl+C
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
    // Writes to a closed pipe or past the file-size limit fail with EPIPE or EFBIG instead of
    // ending the process, so the run says so in one line and removes what it made.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Every output is held open without a name until the run succeeds (see OutputFile): a run of
    // many page pictures may need more descriptors than the default soft limit.
    struct rlimit files {};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    bool any = false;
    const sigset_t set = watchedSignals(any);
    if (!any) return;
    // Threads started from here on inherit the mask: only the watcher takes these signals.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread(watch, set).detach();
}

void setStopRequest(void (*request)()) { g_stopRequest.store(request); }

void setStoppedLine(const char* line) { g_stoppedLine.store(line); }

void add(const std::string& path) {
    std::lock_guard<std::recursive_mutex> guard(lock());
    paths().insert(path);
}

void drop(const std::string& path) {
    std::lock_guard<std::recursive_mutex> guard(lock());
    paths().erase(path);
}

Hold::Hold() { lock().lock(); }
Hold::~Hold() { lock().unlock(); }

} // namespace cleanup

namespace {

const char* const kPrefix = "quillstone-";

// Removes the run folders of runs that are gone. A folder belongs to a run that is gone when the
// process its name gives is not running here and nothing holds its lock (a lock dies with its
// process, also across process namespaces that share the temporary folder). Only the user's own
// folders are looked at.
void removeFoldersOfGoneRuns(const QString& temp) {
    const QStringList names =
        QDir(temp).entryList({QString::fromLatin1(kPrefix) + "*-*"}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        const QStringList parts = name.split('-');
        bool number = false;
        const long pid = parts.size() == 3 ? parts[1].toLong(&number) : 0;
        if (!number || pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)) continue;
        const std::string path = QDir(temp).filePath(name).toStdString();
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st {};
        if (fd < 0) continue;
        if (fstat(fd, &st) == 0 && st.st_uid == getuid() && flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        ::close(fd);
    }
}

} // namespace

RunFolder::RunFolder() {
    const QString temp = QDir::tempPath();
    removeFoldersOfGoneRuns(temp);
    QTemporaryDir folder(QDir(temp).filePath(QString::fromLatin1(kPrefix) + QString::number(getpid()) + "-XXXXXX"));
    if (!folder.isValid()) {
        m_problem = "cannot make a temporary folder in " + temp.toStdString() +
                    " (TMPDIR): " + folder.errorString().toStdString();
        return;
    }
    folder.setAutoRemove(false); // removed by this object, or by the watcher
    m_path = folder.path().toStdString();
    cleanup::add(m_path);
    // Held to the end of the run: the next run sees that this folder is in use.
    m_lock = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock >= 0) flock(m_lock, LOCK_EX | LOCK_NB);
    if (const char* previous = std::getenv("TMPDIR")) {
        m_hadTmpDir = true;
        m_previousTmpDir = previous;
    }
    setenv("TMPDIR", m_path.c_str(), 1);
    // Without XDG_RUNTIME_DIR, Qt makes runtime-USER in the temporary folder and leaves it there.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::string runtime = m_path + "/runtime";
        if (::mkdir(runtime.c_str(), 0700) == 0) {
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            m_setRuntimeDir = true;
        }
    }
}

RunFolder::~RunFolder() {
    if (m_path.empty()) return;
    if (m_hadTmpDir)
        setenv("TMPDIR", m_previousTmpDir.c_str(), 1);
    else
        unsetenv("TMPDIR");
    if (m_setRuntimeDir) unsetenv("XDG_RUNTIME_DIR");
    QDir(QString::fromStdString(m_path)).removeRecursively();
    cleanup::drop(m_path);
    if (m_lock >= 0) ::close(m_lock);
}

} // namespace quillstone::cli
