#include "OutputFile.h"
#include "RunCleanup.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace quillstone::cli {

namespace {

// Renames from over to, with flags (RENAME_EXCHANGE, RENAME_NOREPLACE) where the file system
// has them; a file system without them gets a plain rename, reported through plain.
bool renameWith(const std::string& from, const std::string& to, unsigned flags, bool& plain) {
    plain = false;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    plain = true;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// What stands at path: nothing, a regular file, or something else (described in why).
enum class Kind { Missing, Regular, Other };
Kind kindOf(const std::string& path, std::string& why) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? Kind::Missing : (why = std::strerror(errno), Kind::Other);
    if (S_ISREG(st.st_mode)) return Kind::Regular;
    if (S_ISDIR(st.st_mode))
        why = "it is a folder";
    else if (S_ISLNK(st.st_mode))
        why = "it is a symbolic link";
    else
        why = "it is not a regular file (a device, pipe or socket)";
    return Kind::Other;
}

} // namespace

OutputFile::OutputFile(std::string target) : m_target(std::move(target)) {}

// An uncommitted temporary file is removed with its object.
OutputFile::~OutputFile() {
    if (m_temporary) cleanup::drop(m_temporary->fileName().toStdString());
}

bool OutputFile::open(std::string& error) {
    const std::string refused = "cannot write " + m_target + ": ";
    m_file = QFileInfo(QString::fromStdString(m_target)).absoluteFilePath().toStdString();
    struct stat st {};
    if (lstat(m_file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // The link stands for its file: that file is replaced, the link stays.
        char resolved[PATH_MAX];
        if (!realpath(m_file.c_str(), resolved)) {
            error = refused + "it is a symbolic link that points to no file";
            return false;
        }
        m_file = resolved;
    }
    std::string why;
    if (kindOf(m_file, why) == Kind::Other) {
        error = refused + why;
        return false;
    }
    const QFileInfo info(QString::fromStdString(m_file));
    if (!info.absoluteDir().exists()) {
        error = refused + "no such folder";
        return false;
    }
    m_temporary = std::make_unique<QTemporaryFile>(info.absoluteDir().filePath("." + info.fileName() + "-XXXXXX.part"));
    if (!m_temporary->open()) {
        error = refused + m_temporary->errorString().toStdString();
        m_temporary.reset();
        return false;
    }
    cleanup::add(m_temporary->fileName().toStdString());
    m_temporary->close(); // writers open the path themselves
    return true;
}

std::string OutputFile::path() const { return m_temporary ? m_temporary->fileName().toStdString() : std::string(); }

bool OutputFile::place(std::string& error) {
    const std::string refused = "cannot write " + m_target + ": ";
    if (!m_temporary) {
        error = refused + "not opened";
        return false;
    }
    // Temporary files are private to their owner; the output gets the usual permissions.
    QFile::setPermissions(m_temporary->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const std::string from = path();
    std::string why;
    const Kind kind = kindOf(m_file, why); // again: something may have appeared meanwhile
    if (kind == Kind::Other) {
        error = refused + why;
        return false;
    }
    bool plain = false;
    if (kind == Kind::Regular) {
        // Exchanged, the old content waits under the temporary name until every output is in place.
        if (!renameWith(from, m_file, RENAME_EXCHANGE, plain)) {
            error = refused + std::strerror(errno);
            return false;
        }
        m_placed = plain ? Placed::Replaced : Placed::Exchanged;
    } else {
        if (!renameWith(from, m_file, RENAME_NOREPLACE, plain)) {
            error = refused + std::strerror(errno);
            return false;
        }
        m_placed = Placed::Created;
    }
    // Created or replaced: the temporary name is gone. Exchanged: it holds the old content, which
    // the temporary file's owner removes.
    if (m_placed != Placed::Exchanged) m_temporary->setAutoRemove(false);
    return true;
}

void OutputFile::takeBack() {
    bool plain = false;
    if (m_placed == Placed::Exchanged)
        renameWith(path(), m_file, RENAME_EXCHANGE, plain); // the old content returns
    else if (m_placed == Placed::Created)
        std::remove(m_file.c_str());
    // A plain replacement cannot be taken back; the new file stays.
    m_placed = Placed::No;
}

bool OutputFile::commitAll(const std::vector<OutputFile*>& outputs, std::string& error) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (outputs[i]->place(error)) continue;
        for (size_t j = i; j-- > 0;) outputs[j]->takeBack();
        return false;
    }
    return true;
}

} // namespace quillstone::cli
