#include "OutputFile.h"
#include "RunCleanup.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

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

std::string folderOf(const std::string& file) {
    return QFileInfo(QString::fromStdString(file)).absolutePath().toStdString();
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Copies a whole file into another, in the kernel where it can.
bool copyInto(int from, int to) {
    for (;;) {
        const ssize_t n = copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (n == 0) return true;
        if (n > 0) continue;
        if (errno == EINTR) continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
        break; // no kernel copy here: by hand
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!writeAll(to, buffer, static_cast<size_t>(n))) return false;
    }
}

std::string descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

} // namespace

OutputFile::OutputFile(std::string target) : m_target(std::move(target)) {}

// What was not committed goes with the object: the temporary names, and the old content an
// exchange left under the temporary name.
OutputFile::~OutputFile() {
    if (m_fd >= 0) ::close(m_fd);
    forget(m_handOver);
    if (m_placed == Placed::No || m_placed == Placed::Exchanged)
        forget(m_temporary);
    else
        cleanup::drop(m_temporary);
}

void OutputFile::forget(std::string& path) {
    if (path.empty()) return;
    ::unlink(path.c_str());
    cleanup::drop(path);
    path.clear();
}

std::string OutputFile::freshName() const {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    const QFileInfo info(QString::fromStdString(m_file));
    const std::string stem = info.absoluteDir().filePath("." + info.fileName() + "-").toStdString();
    for (;;) {
        std::string name = stem;
        for (int i = 0; i < 8; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
        name += ".part";
        struct stat st {};
        if (lstat(name.c_str(), &st) != 0 && errno == ENOENT) return name;
    }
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
    const std::string folder = folderOf(m_file);
    if (!QFileInfo(QString::fromStdString(folder)).isDir()) {
        error = refused + "no such folder";
        return false;
    }
    m_handOver = freshName();
    cleanup::add(m_handOver);
    // An unnamed file needs the file system's support, and /proc to be given a name at the end.
    m_fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
    if (m_fd >= 0 && ::access(descriptorPath(m_fd).c_str(), F_OK) == 0) {
        m_unnamed = true;
        return true;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        error = refused + std::strerror(errno);
        return false;
    }
    // No unnamed files here: a name nobody can guess, created exclusively.
    m_temporary = freshName();
    m_fd = ::open(m_temporary.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        error = refused + std::strerror(errno);
        m_temporary.clear();
        return false;
    }
    cleanup::add(m_temporary);
    return true;
}

bool OutputFile::write(const QByteArray& bytes, std::string& error) {
    return write(bytes.constData(), static_cast<size_t>(bytes.size()), error);
}

bool OutputFile::write(const char* data, size_t size, std::string& error) {
    if (m_fd >= 0 && writeAll(m_fd, data, size)) return true;
    error = "cannot write " + m_target + ": " + std::strerror(m_fd < 0 ? EBADF : errno);
    return false;
}

std::FILE* OutputFile::stream(std::string& error) {
    const int fd = m_fd >= 0 ? ::dup(m_fd) : -1;
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!f) {
        error = "cannot write " + m_target + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
    }
    return f;
}

bool OutputFile::adopt(std::string& error) {
    const std::string refused = "cannot write " + m_target + ": ";
    if (!m_unnamed) return true; // without unnamed files the written file keeps its name to the end
    const int in = ::open(m_handOver.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (in < 0 || fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || st.st_nlink != 1) {
        error = refused + (in < 0 ? std::strerror(errno) : "what was written is not a plain file of this run");
        if (in >= 0) ::close(in);
        return false;
    }
    const bool copied = ::ftruncate(m_fd, 0) == 0 && ::lseek(m_fd, 0, SEEK_SET) == 0 && copyInto(in, m_fd);
    const int copyError = errno;
    ::close(in);
    if (!copied) {
        error = refused + std::strerror(copyError);
        return false;
    }
    forget(m_handOver);
    return true;
}

bool OutputFile::name(std::string& error) {
    const std::string refused = "cannot write " + m_target + ": ";
    struct stat st {};
    if (!m_handOver.empty() && lstat(m_handOver.c_str(), &st) == 0) {
        // A writer made the file under the name it was given and it was not adopted.
        if (!S_ISREG(st.st_mode)) {
            error = refused + "what was written is not a plain file";
            return false;
        }
        forget(m_temporary);
        m_temporary = m_handOver;
        m_handOver.clear();
        return true;
    }
    if (!m_unnamed) {
        if (m_temporary.empty()) error = refused + "not opened";
        return !m_temporary.empty();
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temporary = freshName();
        cleanup::add(m_temporary);
        if (linkat(AT_FDCWD, descriptorPath(m_fd).c_str(), AT_FDCWD, m_temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        const int linkError = errno;
        cleanup::drop(m_temporary);
        m_temporary.clear();
        if (linkError != EEXIST) {
            error = refused + std::strerror(linkError);
            return false;
        }
    }
    error = refused + "no free temporary name";
    return false;
}

bool OutputFile::place(std::string& error) {
    const std::string refused = "cannot write " + m_target + ": ";
    if (m_fd < 0 && m_handOver.empty()) {
        error = refused + "not opened";
        return false;
    }
    if (!name(error)) return false;
    // Temporary files are private to their owner; the output gets the usual permissions.
    ::chmod(m_temporary.c_str(), 0644);
    std::string why;
    const Kind kind = kindOf(m_file, why); // again: something may have appeared meanwhile
    if (kind == Kind::Other) {
        error = refused + why;
        return false;
    }
    bool plain = false;
    if (kind == Kind::Regular) {
        // Exchanged, the old content waits under the temporary name until every output is in place.
        if (!renameWith(m_temporary, m_file, RENAME_EXCHANGE, plain)) {
            error = refused + std::strerror(errno);
            return false;
        }
        m_placed = plain ? Placed::Replaced : Placed::Exchanged;
    } else {
        if (!renameWith(m_temporary, m_file, RENAME_NOREPLACE, plain)) {
            error = refused + std::strerror(errno);
            return false;
        }
        m_placed = Placed::Created;
    }
    return true;
}

void OutputFile::takeBack() {
    bool plain = false;
    if (m_placed == Placed::Exchanged)
        renameWith(m_temporary, m_file, RENAME_EXCHANGE, plain); // the old content returns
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

std::string OutputFile::writeProblem(const std::string& target) {
    const std::string folder = folderOf(QFileInfo(QString::fromStdString(target)).absoluteFilePath().toStdString());
    // The writer has let its partial file go by now, so a full disk shows as one nearly full.
    struct statvfs fs {};
    if (statvfs(folder.c_str(), &fs) == 0) {
        const uint64_t free = static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
        if (free < (16u << 20)) return "the disk of " + folder + " has " + std::to_string(free >> 10) + " KiB free";
    }
    struct rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return "the file-size limit (ulimit -f) is " + std::to_string(limit.rlim_cur) + " bytes";
    return std::string();
}

} // namespace quillstone::cli
