#include "OutputFile.h"
#include "RunCleanup.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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

// Renames within a folder, with flags (RENAME_EXCHANGE, RENAME_NOREPLACE) where the file system
// has them; a file system without them gets a plain rename, reported through plain.
bool renameWith(int dir, const std::string& from, const std::string& to, unsigned flags, bool& plain) {
    plain = false;
    if (renameat2(dir, from.c_str(), dir, to.c_str(), flags) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    plain = true;
    return renameat(dir, from.c_str(), dir, to.c_str()) == 0;
}

// What stands at a name in a folder: nothing, a regular file, or something else (described in why).
enum class Kind { Missing, Regular, Other };
Kind kindOf(int dir, const std::string& name, std::string& why) {
    struct stat st {};
    if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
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

std::string randomLetters() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::string letters;
    for (int i = 0; i < 8; ++i) letters += kLetters[random() % (sizeof kLetters - 1)];
    return letters;
}

// Opens one folder made from data inside dir, making it when it is missing; a link or anything
// other than a folder there is refused.
int openMadeFolder(int dir, const std::string& name, const std::string& shown, std::string& why) {
    int fd = openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        if (mkdirat(dir, name.c_str(), 0777) != 0 && errno != EEXIST) {
            why = "cannot make the folder " + shown + ": " + std::strerror(errno);
            return -1;
        }
        fd = openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd >= 0) return fd;
    const int error = errno;
    struct stat st {};
    if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        why = "the folder " + shown + " is a symbolic link";
    else if (error == ENOTDIR)
        why = shown + " is not a folder";
    else
        why = "the folder " + shown + ": " + std::strerror(error);
    return -1;
}

} // namespace

OutputFile::OutputFile(std::string target, size_t madeFrom) : m_target(std::move(target)), m_madeFrom(madeFrom) {}

// What was not committed goes with the object: the temporary names, and the old content an
// exchange left under the temporary name.
OutputFile::~OutputFile() {
    if (m_fd >= 0) ::close(m_fd);
    forgetHandOver();
    if (m_placed == Placed::No || m_placed == Placed::Exchanged)
        forget(m_temporary);
    else if (!m_temporary.empty())
        cleanup::drop(inFolder(m_temporary));
    if (m_dir >= 0) ::close(m_dir);
}

void OutputFile::forget(std::string& name) {
    if (name.empty()) return;
    if (m_dir >= 0) ::unlinkat(m_dir, name.c_str(), 0);
    cleanup::drop(inFolder(name));
    name.clear();
}

void OutputFile::forgetHandOver() {
    if (m_handOver.empty()) return;
    ::unlink(m_handOver.c_str());
    cleanup::drop(m_handOver);
    m_handOver.clear();
}

std::string OutputFile::freshName() const {
    for (;;) {
        const std::string name = "." + m_name + "-" + randomLetters() + ".part";
        struct stat st {};
        if (fstatat(m_dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return name;
    }
}

bool OutputFile::openFolder(std::string& error) {
    const std::string refused = "cannot write " + m_target + ": ";
    if (m_madeFrom == kNoData) {
        std::string file = QFileInfo(QString::fromStdString(m_target)).absoluteFilePath().toStdString();
        struct stat st {};
        if (lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            // The link stands for its file: that file is replaced, the link stays.
            char resolved[PATH_MAX];
            if (!realpath(file.c_str(), resolved)) {
                error = refused + "it is a symbolic link that points to no file";
                return false;
            }
            file = resolved;
        }
        const QFileInfo info(QString::fromStdString(file));
        m_folder = info.absolutePath().toStdString();
        m_name = info.fileName().toStdString();
        m_dir = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_dir < 0)
            error = refused + (errno == ENOENT || errno == ENOTDIR ? "no such folder" : std::strerror(errno));
        return m_dir >= 0;
    }
    // The folder the run was given is taken as it stands (and made when missing); from the first
    // folder made from data on, nothing is followed.
    const std::string& t = m_target;
    const size_t lastSlash = t.rfind('/');
    m_name = lastSlash == std::string::npos ? t : t.substr(lastSlash + 1);
    if (m_name.empty() || m_name == "." || m_name == "..") {
        error = refused + "it names no file";
        return false;
    }
    const size_t givenEnd = m_madeFrom == 0 ? std::string::npos : t.rfind('/', m_madeFrom - 1);
    m_folder = givenEnd == std::string::npos ? std::string(".")
               : givenEnd == 0               ? std::string("/")
                                             : t.substr(0, givenEnd);
    QDir().mkpath(QString::fromStdString(m_folder));
    int dir = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = refused + (errno == ENOENT || errno == ENOTDIR ? "no such folder" : std::strerror(errno));
        return false;
    }
    if (lastSlash != std::string::npos && (givenEnd == std::string::npos || lastSlash > givenEnd)) {
        const size_t from = givenEnd == std::string::npos ? 0 : givenEnd + 1;
        const QStringList parts = QString::fromStdString(t.substr(from, lastSlash - from)).split('/');
        for (const QString& part : parts) {
            if (part.isEmpty() || part == ".") continue;
            const std::string name = part.toStdString();
            const std::string shown = (m_folder == "." ? std::string() : m_folder + "/") + name;
            std::string why;
            const int next = openMadeFolder(dir, name, shown, why);
            ::close(dir);
            if (next < 0) {
                error = refused + why;
                return false;
            }
            dir = next;
            m_folder = shown;
        }
    }
    m_dir = dir;
    return true;
}

bool OutputFile::open(std::string& error) {
    const std::string refused = "cannot write " + m_target + ": ";
    if (!openFolder(error)) return false;
    std::string why;
    if (kindOf(m_dir, m_name, why) == Kind::Other) {
        error = refused + why;
        return false;
    }
    if (m_madeFrom == kNoData) {
        m_handOver = inFolder(freshName());
    } else {
        // A writer that makes its own file does so by path: in the run's own folder, where nothing
        // made from data can lead it elsewhere.
        m_handOverAside = true;
        const std::string temp = QDir::tempPath().toStdString() + "/";
        struct stat st {};
        do m_handOver = temp + "." + randomLetters() + "-" + randomLetters() + ".part";
        while (lstat(m_handOver.c_str(), &st) == 0 || errno != ENOENT);
    }
    cleanup::add(m_handOver);
    // An unnamed file needs the file system's support, and /proc to be given a name at the end.
    m_fd = ::openat(m_dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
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
    m_fd = ::openat(m_dir, m_temporary.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        error = refused + std::strerror(errno);
        m_temporary.clear();
        return false;
    }
    cleanup::add(inFolder(m_temporary));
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

bool OutputFile::standing(struct stat& st) const {
    return m_dir >= 0 && fstatat(m_dir, m_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool OutputFile::identity(struct stat& st) const { return m_fd >= 0 && fstat(m_fd, &st) == 0; }

std::string OutputFile::sha256(int64_t& bytes, std::string& error) {
    bytes = 0;
    struct stat st {};
    const bool handedOver = !m_handOver.empty() && lstat(m_handOver.c_str(), &st) == 0;
    if (handedOver && !adopt(error)) return std::string();
    if (handedOver && !m_unnamed && !m_handOverAside) {
        // The writer's file keeps its name beside the target: read from there.
        int64_t size = 0;
        QFile file(QString::fromStdString(m_handOver));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return std::string();
        size = file.size();
        bytes = size;
        return hash.result().toHex().toStdString();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(m_fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot read back " + m_target + ": " + std::strerror(errno);
            return std::string();
        }
        if (n == 0) break;
        hash.addData(QByteArrayView(buffer, n));
        at += n;
        bytes += n;
    }
    return hash.result().toHex().toStdString();
}

bool OutputFile::copyHandOver(std::string& error) {
    const std::string refused = "cannot write " + m_target + ": ";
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
    forgetHandOver();
    return true;
}

bool OutputFile::adopt(std::string& error) {
    // Without unnamed files the written file keeps its name beside the target to the end.
    if (!m_unnamed && !m_handOverAside) return true;
    return copyHandOver(error);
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
        if (m_unnamed || m_handOverAside) {
            if (!copyHandOver(error)) return false;
        } else {
            forget(m_temporary);
            m_temporary = m_handOver.substr(m_folder.size() + 1);
            cleanup::add(inFolder(m_temporary));
            cleanup::drop(m_handOver);
            m_handOver.clear();
            return true;
        }
    }
    if (!m_unnamed) {
        if (m_temporary.empty()) error = refused + "not opened";
        return !m_temporary.empty();
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temporary = freshName();
        cleanup::add(inFolder(m_temporary));
        if (linkat(AT_FDCWD, descriptorPath(m_fd).c_str(), m_dir, m_temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        const int linkError = errno;
        cleanup::drop(inFolder(m_temporary));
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
    if (m_fd >= 0)
        ::fchmod(m_fd, 0644);
    else
        ::fchmodat(m_dir, m_temporary.c_str(), 0644, 0);
    std::string why;
    const Kind kind = kindOf(m_dir, m_name, why); // again: something may have appeared meanwhile
    if (kind == Kind::Other) {
        error = refused + why;
        return false;
    }
    // Renamed within the folder: a link that takes the target's place after this look is
    // replaced itself, never followed.
    bool plain = false;
    if (kind == Kind::Regular) {
        // Exchanged, the old content waits under the temporary name until every output is in place.
        if (!renameWith(m_dir, m_temporary, m_name, RENAME_EXCHANGE, plain)) {
            error = refused + std::strerror(errno);
            return false;
        }
        m_placed = plain ? Placed::Replaced : Placed::Exchanged;
    } else {
        if (!renameWith(m_dir, m_temporary, m_name, RENAME_NOREPLACE, plain)) {
            error = refused + (errno == EEXIST ? std::string("something took its place while it was written")
                                               : std::string(std::strerror(errno)));
            return false;
        }
        m_placed = Placed::Created;
    }
    return true;
}

void OutputFile::takeBack() {
    bool plain = false;
    if (m_placed == Placed::Exchanged)
        renameWith(m_dir, m_temporary, m_name, RENAME_EXCHANGE, plain); // the old content returns
    else if (m_placed == Placed::Created)
        ::unlinkat(m_dir, m_name.c_str(), 0);
    // A plain replacement cannot be taken back; the new file stays.
    m_placed = Placed::No;
}

bool OutputFile::commitAll(const std::vector<OutputFile*>& outputs, std::string& error) {
    const cleanup::Hold together; // a signal does not end the run half way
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
