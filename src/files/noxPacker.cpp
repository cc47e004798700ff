/*
 * Packs files into one container and unpacks them again. CreateFile writes a header holding the
 * identifier and the check text. Then, for each file queued by AddFile, it writes a record (file
 * name, size, logical name, type) followed by the file's bytes, all through a QSaveFile.
 * ExtractFiles checks the header, copies the container to a temporary file and walks the records
 * with RecordReader, which tracks the bytes left and refuses to read past them. Each unpacked
 * record joins the same entry list that AddFile fills and ExtractFileName searches; Clear empties
 * that list and the list of written paths.
 */
#include "files/noxPacker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>
#include <limits>

#include "platform/CodePage.h"
#include "platform/MessageHook.h"

namespace quillstone {

namespace {

// Bytes moved per read and write while copying file contents, which bounds the memory used at each
// step.
constexpr qint64 kChunk = 64 * 1024;

QString qpath(const std::string& p) { return QString::fromStdString(p); }

// Writes a little-endian 16-bit byte count and then the code page bytes; returns false when the
// converted text is over 65535 bytes, since the count could not hold it.
bool appendCounted(QByteArray& out, const std::string& text) {
    const std::string bytes = toCodePageBytes(text);
    if (bytes.size() > 0xFFFF) return false;
    const uint16_t n = static_cast<uint16_t>(bytes.size());
    out.append(static_cast<char>(n & 0xFF));
    out.append(static_cast<char>(n >> 8));
    out.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return true;
}

// Lowest byte first; negative values go out as their two's complement bits, so -1 becomes four
// 0xFF bytes.
void appendInt32(QByteArray& out, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// Sequential reader over a container that knows how much is left and never reads past it.
class RecordReader {
public:
    // The remaining count starts at the whole file size while reads start at the current position,
    // so the file must be at its start when the reader is built.
    explicit RecordReader(QFile& file) : m_file(file), m_left(file.size()) {}
    qint64 Left() const { return m_left; }
    bool Bytes(std::string& out, qint64 n) {
        // Negative and over-long requests are refused before the buffer is resized, so a bad size
        // field cannot cause a huge allocation.
        if (n < 0 || n > m_left) return false;
        out.resize(static_cast<size_t>(n));
        // A short read fails without lowering m_left.
        if (n && m_file.read(out.data(), n) != n) return false;
        m_left -= n;
        return true;
    }
    bool U16(uint16_t& v) {
        std::string b;
        if (!Bytes(b, 2)) return false;
        v = static_cast<uint16_t>(static_cast<unsigned char>(b[0]) | (static_cast<unsigned char>(b[1]) << 8));
        return true;
    }
    bool I32(int32_t& v) {
        std::string b;
        if (!Bytes(b, 4)) return false;
        uint32_t u = 0;
        // Built from the last byte down, so b[0] ends up lowest: little-endian.
        for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(b[static_cast<size_t>(i)]);
        v = static_cast<int32_t>(u);
        return true;
    }
    bool Counted(std::string& text) {
        uint16_t n;
        std::string raw;
        // The count comes first; a count larger than the bytes left fails inside Bytes.
        if (!U16(n) || !Bytes(raw, n)) return false;
        text = fromCodePageBytes(raw);
        return true;
    }
    // Copies n bytes to out (or skips them when out is null).
    bool CopyTo(QFile* out, qint64 n) {
        if (n < 0 || n > m_left) return false;
        if (!out) {
            // Skipping seeks instead of reading; the target lies within the file because n was
            // already checked against m_left.
            if (!m_file.seek(m_file.pos() + n)) return false;
            m_left -= n;
            return true;
        }
        std::string buffer;
        while (n > 0) {
            // Copies in steps of at most kChunk, so a 150000-byte entry goes as 65536, 65536 and
            // 18928 bytes.
            const qint64 step = std::min(n, kChunk);
            if (!Bytes(buffer, step)) return false;
            if (out->write(buffer.data(), step) != step) return false;
            n -= step;
        }
        return true;
    }

private:
    QFile& m_file;
    qint64 m_left;
};

// Opens its own handle and reads only the two counted texts; it returns false when the file is too
// short for either.
bool readHeader(const std::string& path, std::string& identifier, std::string& check) {
    QFile file(qpath(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    RecordReader reader(file);
    return reader.Counted(identifier) && reader.Counted(check);
}

} // namespace

std::string fileNameOfPath(const std::string& path) {
    // Both separators count, so a backslash path also yields its last part; a path that ends in a
    // separator gives an empty name.
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string plainEntryFileName(const std::string& name) {
    std::string plain = fileNameOfPath(name);
    // Empty and dot names are refused because, joined to the destination folder, they would name
    // the folder or its parent rather than a file.
    if (plain.empty() || plain == "." || plain == "..") return std::string();
    // A name with a control character (below 0x20, or DEL) is refused whole rather than stripped.
    for (unsigned char c : plain)
        if (c < 0x20 || c == 0x7F) return std::string();
    return plain;
}

bool noxPacker::IsContainerFile(const std::string& containerPath) const {
    // Directories and missing paths fail before any header is read.
    if (!QFileInfo(qpath(containerPath)).isFile()) return false;
    std::string identifier, check;
    return readHeader(containerPath, identifier, check) && identifier == m_identifier;
}

void noxPacker::AddFile(const std::string& sourcePath, const std::string& name, int32_t type) {
    // Duplicates are kept; ExtractFileName later returns the first one that matches.
    m_added.push_back(Entry{sourcePath, name, type});
}

int32_t noxPacker::CreateFile(const std::string& containerPath, const std::string& check, bool& success) {
    success = false;
    // The header fields are recorded even when the write below fails.
    m_headerCheck = check;
    m_headerIdentifier = m_identifier;

    // The whole file is replaced on commit: an older, longer container leaves no tail behind, and
    // a failed write leaves the older file as it was.
    QSaveFile out(qpath(containerPath));
    // Every failure below returns -1 without a commit, so QSaveFile discards the partial output
    // and the older file stays.
    if (!out.open(QIODevice::WriteOnly)) return -1;
    QByteArray header;
    // An identifier or check text over 65535 code page bytes fails the whole write.
    if (!appendCounted(header, m_identifier) || !appendCounted(header, check)) return -1;
    if (out.write(header) != header.size()) return -1;
    qint64 total = header.size();

    for (const Entry& entry : m_added) {
        QFile source(qpath(entry.path));
        // A queued path that is not a regular file, or cannot be opened, is left out; success can
        // still be true without it.
        if (!QFileInfo(source).isFile() || !source.open(QIODevice::ReadOnly)) continue; // left out silently
        const qint64 size = source.size();
        // Sizes are stored as signed 32-bit fields, so a file over 2147483647 bytes fails the
        // write.
        if (size > std::numeric_limits<int32_t>::max()) return -1;
        QByteArray record;
        // The record stores only the source's file name, not its folder; the logical name and the
        // type follow the size.
        if (!appendCounted(record, fileNameOfPath(entry.path))) return -1;
        appendInt32(record, static_cast<int32_t>(size));
        if (!appendCounted(record, entry.name)) return -1;
        appendInt32(record, entry.type);
        if (out.write(record) != record.size()) return -1;
        qint64 left = size;
        // Copying stops at the size taken before the loop, even if the file grew; an empty read
        // before that count fails.
        while (left > 0) {
            const QByteArray chunk = source.read(std::min(left, kChunk));
            if (chunk.isEmpty() || out.write(chunk) != chunk.size()) return -1; // file shrank or disk full
            left -= chunk.size();
        }
        // The running total covers the header and every record, and must stay within int32 because
        // it is the return value.
        total += record.size() + size;
        if (total > std::numeric_limits<int32_t>::max()) return -1;
    }
    // A write the disk refused part-way shows in the last flush; the commit alone lets it pass.
    if (!out.flush() || !out.commit()) return -1;
    success = true;
    return static_cast<int32_t>(total);
}

void noxPacker::ExtractFiles(const std::string& containerPath, const std::string& folder, bool write,
                             const std::string& check, bool ask, int32_t& count) {
    count = extract(containerPath, folder, write, check, ask);
}

int32_t noxPacker::extract(const std::string& containerPath, const std::string& folder, bool write,
                           const std::string& check, bool ask) {
    const QFileInfo containerInfo(qpath(containerPath));
    const QFileInfo folderInfo(qpath(folder));
    // Both the container and the destination folder must already exist.
    if (!containerInfo.isFile() || !folderInfo.isDir()) return -1;
    std::string identifier, headerCheck;
    if (!readHeader(containerPath, identifier, headerCheck) || identifier != m_identifier) return -1;
    m_headerIdentifier = identifier;
    m_headerCheck = headerCheck;

    // When the offered check differs, one retry runs with an empty check text and write set to
    // true, so it goes on only when the header's check is empty; m_retry stops a second level of
    // recursion.
    if (headerCheck != check) {
        // A container written with an empty check text opens with whatever check text is offered.
        if (m_retry) return -1;
        m_retry = 1;
        const int32_t n = extract(containerPath, folder, true, std::string(), ask);
        m_retry = 0;
        return n;
    }

    // All reading is done on a private copy in the system temporary folder, removed on every
    // path out by the QTemporaryFile destructor.
    QTemporaryFile copy(QDir::temp().filePath(QStringLiteral("pkgXXXXXX")));
    {
        // The original is closed when this block ends, so only the temporary copy stays open while
        // entries are written.
        QFile original(qpath(containerPath));
        if (!copy.open() || !original.open(QIODevice::ReadOnly)) return -1;
        for (;;) {
            const QByteArray chunk = original.read(kChunk);
            if (chunk.isEmpty()) break;
            if (copy.write(chunk) != chunk.size()) return -1;
        }
        // Flushed and rewound, because RecordReader takes its remaining count from size() and must
        // begin at the header.
        if (!copy.flush() || !copy.seek(0)) return -1;
    }

    const QDir destination(folderInfo.absoluteFilePath());
    RecordReader reader(copy);
    std::string skip;
    // The identifier and check were already compared on the original file, so here they are only
    // stepped over.
    if (!reader.Counted(skip) || !reader.Counted(skip)) return -1;

    int32_t count = 0;
    // Records run until the bytes are used up or a record with an empty file name is met.
    while (reader.Left() > 0) {
        std::string fileName, name;
        int32_t size = 0, type = 0;
        uint16_t nameLength;
        std::string rawName;
        if (!reader.U16(nameLength) || !reader.Bytes(rawName, nameLength)) return -1; // truncated record
        // A zero-length file name ends the list, and any bytes after it are left unread.
        if (nameLength == 0) break;
        fileName = fromCodePageBytes(rawName);
        if (!reader.I32(size) || !reader.Counted(name) || !reader.I32(type)) return -1;
        // A size beyond what is left fails here: a record that claims 5000 bytes with 3000 left
        // returns -1 before any copy starts.
        if (size < 0 || size > reader.Left()) return -1;

        // Only the last part of the stored name is used, so "..\..\x" becomes "x"; an unusable
        // name writes nothing, but its bytes are still skipped.
        const std::string plain = plainEntryFileName(fileName);
        bool written = false;
        if (write && !plain.empty()) {
            const QString target = destination.filePath(QString::fromStdString(plain));
            const QFileInfo targetInfo(target);
            bool go = !targetInfo.isSymLink(); // never write through a link to somewhere else
            // Without ask, an existing file is overwritten silently.
            if (go && targetInfo.exists() && ask)
                go = askYesNo("File with this name '" + plain + "' is already in use. Overwrite existing file?",
                              "Overwrite existing file?");
            if (go) {
                QFile out(target);
                // The path is recorded before copying, so a copy that fails part-way still leaves
                // the partly written file in FilesExtracted.
                if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
                m_extracted.push_back(target.toStdString());
                if (!reader.CopyTo(&out, size)) return -1;
                ++count;
                written = true;
            }
        }
        // An entry not written, by choice, by refusal or for an unusable name, is skipped by
        // seeking so that the next record lines up.
        if (!written && !reader.CopyTo(nullptr, size)) return -1;
        // Unpacked entries join the queued-file list under their plain name, which ExtractFileName
        // reads; an unusable name is stored empty.
        m_added.push_back(Entry{plain, name, type});
    }
    return count;
}

std::string noxPacker::ExtractFileName(const std::string& name, int32_t type) const {
    // Name and type must both match; the first match in list order wins, whether the entry was
    // queued or unpacked.
    for (const Entry& e : m_added)
        if (e.name == name && e.type == type) return fileNameOfPath(e.path);
    return std::string();
}

std::shared_ptr<std::vector<std::string>> noxPacker::FilesExtracted() const {
    // Null rather than an empty list when nothing was written.
    if (m_extracted.empty()) return nullptr;
    return std::make_shared<std::vector<std::string>>(m_extracted);
}

// The identifier and the last header stay; only the two lists are emptied.
void noxPacker::Clear() {
    m_added.clear();
    m_extracted.clear();
}

} // namespace quillstone
