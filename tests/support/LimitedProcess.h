#pragma once
// Runs a program of the project under a memory ceiling, so that a run whose memory grows without
// bound fails fast instead of swapping.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace quillstone::test {

struct LimitedRun {
    int code = -1;          // exit code; -1 when the process was killed or crashed
    bool exhausted = false; // the memory ceiling was reached
    QString out, err;
};

// The ceiling is the address space in a plain build. AddressSanitizer reserves terabytes of
// address space for its shadow memory, so a sanitized child cannot live under an address-space
// limit: there the sanitizer's own resident-memory ceiling (hard_rss_limit_mb) ends the child,
// with exit code 86 so that it never reads as an ordinary failed run.
inline LimitedRun runLimited(const QString& program, const QStringList& args, int megabytes,
                             QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
                             const QString& workingFolder = QString(), int timeoutMs = 120000) {
    QProcess p;
#if defined(__SANITIZE_ADDRESS__)
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + QString(":hard_rss_limit_mb=%1:exitcode=86").arg(megabytes));
#else
    p.setChildProcessModifier([megabytes] {
        const rlim_t bytes = static_cast<rlim_t>(megabytes) << 20;
        const struct rlimit limit = {bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    });
#endif
    p.setProcessEnvironment(env);
    if (!workingFolder.isEmpty()) p.setWorkingDirectory(workingFolder);
    p.start(program, args);
    LimitedRun r;
    if (!p.waitForFinished(timeoutMs)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    if (p.exitStatus() == QProcess::NormalExit) r.code = p.exitCode();
    r.exhausted = r.code == 86 || r.err.contains("bad_alloc") || r.err.contains("hard rss limit");
    return r;
}

// The files the process holds open, as the system names them ("/folder/#123 (deleted)" for one
// without a name).
inline QStringList openFiles(qint64 pid) {
    QStringList targets;
    const QDir fds(QString("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n = ::readlink(fds.filePath(fd).toLocal8Bit().constData(), target, sizeof target - 1);
        if (n > 0) targets << QString::fromLocal8Bit(target, static_cast<int>(n));
    }
    return targets;
}

// True while the process holds a file in the folder that has no name there: an output being
// written (the program's outputs have no name until the run succeeds).
inline bool writesUnnamedIn(qint64 pid, const QString& folder) {
    const QString prefix = QFileInfo(folder).canonicalFilePath() + "/#";
    for (const QString& target : openFiles(pid))
        if (target.startsWith(prefix) && target.endsWith(" (deleted)")) return true;
    return false;
}

} // namespace quillstone::test
