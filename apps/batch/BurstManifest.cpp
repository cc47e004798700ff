/*
 * Writes and reads back the batch manifest. line() turns a BurstRecord into one compact JSON
 * object, write() appends it under a lock with a single write call, and finished() replays a
 * manifest so a resumed run knows which keys last ended "ok" and the digest of their files. open()
 * must succeed before write() records anything: until then m_fd is -1 and write() returns true
 * without writing. When appending, open() first trims an unterminated last line so new lines start
 * on a line boundary.
 */
#include "BurstManifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillstone::cli {

// Adds up the byte counts of all outputs; a record with no outputs gives 0.
int64_t BurstRecord::bytes() const {
    int64_t sum = 0;
    for (const auto& out : outputs) sum += out.bytes;
    return sum;
}

void BurstRecord::addNote(const LibraryNote& note) {
    // Notes are told apart by text alone, so a second note with the same text but another kind is
    // dropped.
    for (const auto& n : notes)
        if (n.text == note.Text) return;
    notes.push_back(BurstNote{noteKindName(note.Kind), note.Text});
}

std::string noteKindName(NoteKind kind) {
    switch (kind) {
    case qnote_PicturesOverBudget:
        return "picturesOverBudget";
    case qnote_RowsPerPageCut:
        return "rowsPerPageCut";
    case qnote_GroupBandLeftOut:
        return "groupBandLeftOut";
    case qnote_RowsCut:
        return "rowsCut";
    case qnote_BarcodeNotDrawn:
        return "barcodeNotDrawn";
    case qnote_PictureMissing:
        return "pictureMissing";
    case qnote_CellCut:
        return "cellCut";
    case qnote_TextNotUtf8:
        return "textNotUtf8";
    case qnote_NumberFormatCut:
        return "numberFormatCut";
    case qnote_PatternTooLong:
        return "patternTooLong";
    case qnote_UnknownLocale:
        return "unknownLocale";
    }
    // A kind outside the switch is named by its number, so kind 99 becomes "note99".
    return "note" + std::to_string(static_cast<int32_t>(kind)); // a kind newer than this program
}

std::string fileSha256(const std::string& path, int64_t* size) {
    QFile file(QString::fromStdString(path));
    // An empty string means failure; *size is set only after the whole file was hashed.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    if (size) *size = file.size();
    return hash.result().toHex().toStdString();
}

BurstManifest::~BurstManifest() {
    if (m_fd >= 0) ::close(m_fd);
}

namespace {

bool validUtf8(const std::string& s) {
    // Re-encoding must give the same bytes, and no U+FFFD may appear, so a key that holds U+FFFD
    // itself also counts as invalid and gets "keyBytes".
    const QString decoded = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    return !decoded.contains(QChar::ReplacementCharacter) && decoded.toStdString() == s;
}

// Drops a last line that has no end: what a full disk or a killed run left of a record.
bool dropFragment(int fd) {
    // Scans backwards in 4096-byte chunks for the last '\n' and truncates just after it. For a
    // 10000-byte file whose last '\n' is at 9990, it truncates to 9991. A file ending in '\n' is
    // left alone, and a file with no '\n' is emptied.
    struct stat st {};
    if (fstat(fd, &st) != 0) return false;
    off_t end = st.st_size;
    char buffer[4096];
    while (end > 0) {
        const off_t from = std::max<off_t>(0, end - static_cast<off_t>(sizeof buffer));
        const ssize_t n = pread(fd, buffer, static_cast<size_t>(end - from), from);
        // A short read is a failure, not end of file.
        if (n != end - from) return false;
        for (ssize_t i = n; i-- > 0;)
            if (buffer[i] == '\n') return from + i + 1 == st.st_size || ftruncate(fd, from + i + 1) == 0;
        end = from;
    }
    return st.st_size == 0 || ftruncate(fd, 0) == 0;
}

} // namespace

bool BurstManifest::open(const std::string& path, bool append, std::string& error) {
    // The manifest is named on the command line, but a link planted where it goes is not followed.
    // Its folder is made where it is missing, as the documents' folders are.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    // O_NOFOLLOW makes a link at the path fail with ELOOP. Resuming appends, and a fresh run
    // truncates.
    const int flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (append ? O_APPEND : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0644);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // why stays 0 when the open worked but the file is not regular, which selects the "not a
        // regular file" text.
        const int why = fd < 0 ? errno : 0;
        if (fd >= 0) ::close(fd);
        error = "cannot write the manifest " + path + ": " +
                (why == ELOOP ? std::string("it is a symbolic link")
                 : why        ? std::string(std::strerror(why))
                              : std::string("it is not a regular file"));
        return false;
    }
    // The trim happens before m_fd is set, so no line is ever appended after a fragment.
    if (append && !dropFragment(fd)) {
        error = "cannot write the manifest " + path + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    m_fd = fd;
    // The device and inode are kept for sameFile, so an output that is this very file can be
    // refused.
    m_device = st.st_dev;
    m_inode = st.st_ino;
    return true;
}

bool BurstManifest::sameFile(dev_t device, ino_t inode) const {
    return m_fd >= 0 && device == m_device && inode == m_inode;
}

std::string BurstManifest::line(const BurstRecord& r) {
    QJsonObject o;
    o["key"] = QString::fromUtf8(r.key.data(), static_cast<qsizetype>(r.key.size()));
    // Bytes that are not UTF-8 would be read back as other bytes: they are kept as they are.
    if (!validUtf8(r.key))
        o["keyBytes"] =
            QString::fromLatin1(QByteArray::fromRawData(r.key.data(), static_cast<qsizetype>(r.key.size())).toHex());
    o["index"] = static_cast<qint64>(r.index);
    o["status"] = r.ok ? "ok" : "failed";
    if (!r.ok) o["error"] = QString::fromStdString(r.error);
    QJsonArray outputs;
    for (const auto& out : r.outputs)
        outputs.append(QJsonObject{{"file", QString::fromStdString(out.file)},
                                   {"bytes", static_cast<qint64>(out.bytes)},
                                   {"sha256", QString::fromStdString(out.sha256)}});
    o["outputs"] = outputs;
    o["pages"] = r.pages;
    o["rows"] = static_cast<qint64>(r.rows);
    o["bytes"] = static_cast<qint64>(r.bytes());
    // Rounded to microseconds: 0.0123456789 becomes 0.012346.
    o["seconds"] = std::round(r.seconds * 1e6) / 1e6;
    if (!r.notes.empty()) {
        QJsonArray notes, kinds;
        for (const auto& n : r.notes) {
            notes.append(QString::fromStdString(n.text));
            kinds.append(QString::fromStdString(n.kind));
        }
        o["notes"] = notes;
        o["noteKinds"] = kinds;
    }
    // Compact JSON has no newlines, so each record stays on exactly one line.
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

bool BurstManifest::write(const BurstRecord& record) {
    // The line is built before the lock is taken, so serialising does not hold up other workers.
    const std::string text = line(record) + "\n";
    const std::lock_guard<std::mutex> hold(m_lock);
    if (m_fd < 0) return true;
    // One write per line; a line the disk took only in part is taken back, so the next line does
    // not land on its fragment.
    struct stat st {};
    // The size before the write is what a partial write is truncated back to.
    if (fstat(m_fd, &st) != 0) return false;
    ssize_t n;
    do n = ::write(m_fd, text.data(), text.size());
    while (n < 0 && errno == EINTR);
    if (n == static_cast<ssize_t>(text.size())) return true;
    // Under the lock and with O_APPEND, bytes past st.st_size can only be this line's. A failed
    // write with n < 0 left nothing to undo.
    if (n > 0) (void)ftruncate(m_fd, st.st_size);
    return false;
}

KeyDigest BurstManifest::outputsDigest(std::vector<BurstOutput> outputs) {
    // Sorting by file name makes the digest independent of output order. The '\0' separates each
    // name from its hash so that different pairs cannot run together into one string.
    std::sort(outputs.begin(), outputs.end(),
              [](const BurstOutput& a, const BurstOutput& b) { return a.file < b.file; });
    std::string all;
    for (const auto& out : outputs) {
        all += out.file;
        all += '\0';
        all += out.sha256;
        all += '\n';
    }
    return keyDigest(all);
}

BurstDoneMap BurstManifest::finished(const std::string& path) {
    BurstDoneMap done;
    QFile file(QString::fromStdString(path));
    // A missing or unreadable manifest gives an empty map, so nothing is skipped.
    if (!file.open(QIODevice::ReadOnly)) return done;
    while (!file.atEnd()) {
        const QByteArray text = file.readLine();
        // A line cut short (the run was killed while writing it) is no record.
        const QJsonObject o = QJsonDocument::fromJson(text).object();
        // Cut or non-JSON lines parse to an empty object and are skipped.
        if (o.isEmpty() || !o["key"].isString()) continue;
        // The hex bytes take precedence, so the digest matches the key's original bytes even when
        // they were not UTF-8.
        const std::string key = o.contains("keyBytes")
                                    ? QByteArray::fromHex(o["keyBytes"].toString().toLatin1()).toStdString()
                                    : o["key"].toString().toStdString();
        const KeyDigest id = keyDigest(key);
        std::vector<BurstOutput> outputs;
        for (const auto& value : o["outputs"].toArray()) {
            const QJsonObject out = value.toObject();
            outputs.push_back(BurstOutput{out["file"].toString().toStdString(), out["bytes"].toInteger(),
                                          out["sha256"].toString().toStdString()});
        }
        // Later lines override earlier ones. A failure, or an "ok" line with no outputs, cancels
        // an earlier success for the same key.
        if (o["status"].toString() != "ok" || outputs.empty()) {
            done.erase(id); // the last line of a key counts
            continue;
        }
        // Only pages and the names-plus-hashes digest are kept, and the recorded byte counts play
        // no part in it.
        done[id] = BurstDone{o["pages"].toInt(), outputsDigest(std::move(outputs))};
    }
    return done;
}

} // namespace quillstone::cli
