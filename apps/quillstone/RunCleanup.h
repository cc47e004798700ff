#pragma once
#include <string>

namespace quillstone::cli {

// The temporary files and folders of one run are removed however the run ends: by their owners
// on a normal exit, and by a watcher thread when SIGINT, SIGTERM or SIGHUP ends the run, which
// then ends the process as the signal would have. A signal ignored when the program starts stays
// ignored. A closed output pipe (SIGPIPE) and the file-size limit (SIGXFSZ) do not end the run:
// the write fails, and the run fails as on a full disk, in one line.
namespace cleanup {
// Starts the watcher. Called first in main, before any other thread exists, so that every
// thread leaves those signals to the watcher.
void install();
// While a stop request is set, the first SIGINT or SIGTERM calls it (from the watcher thread)
// instead of ending the run, which then stops at its next check and cleans up as a failed run
// does; a second signal, or SIGHUP, ends the run at once, and so does a run that has not ended a
// second after the request (with exit code 130, saying the stopped line). nullptr clears it.
void setStopRequest(void (*request)());
// The line a run ended a second after its stop request says ("quillstone: stopped; ..."); a
// string that lives as long as the process.
void setStoppedLine(const char* line);
// While one lives, a signal does not end the run: outputs being put in place all go in place
// before the watcher removes anything.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};
// Paths (files or folders) to remove should a signal end the run.
void add(const std::string& path);
void drop(const std::string& path);
} // namespace cleanup

// The run's private temporary folder. Everything the run and the library put in the temporary
// folder goes inside it (TMPDIR points there while it lives, and so does XDG_RUNTIME_DIR when it
// is not set, for Qt's runtime folder), so one removal leaves nothing. The folder is called
// quillstone-PID-XXXXXX and is locked while its run lives: a run that was killed (kill -9)
// cannot remove its folder, so every run first removes the folders of runs that are gone (their
// process is not running and their lock is free).
class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    // False when the folder could not be made; problem() then says why, in one line.
    bool ok() const { return !m_path.empty(); }
    const std::string& problem() const { return m_problem; }

private:
    std::string m_path;
    std::string m_problem;
    std::string m_previousTmpDir;
    bool m_hadTmpDir = false;
    bool m_setRuntimeDir = false;
    int m_lock = -1;
};

} // namespace quillstone::cli
