/*
 * Builds the metadata that is added to a finished PDF as an incremental update. PdfTailDevice
 * passes the writer's bytes on and, as they go by, keeps their count, the last kilobytes and the
 * catalog object. writePdfUpdate reads the old trailer from that tail and appends new objects
 * numbered from the old /Size: an information dictionary, then for each attachment a deflated
 * stream, its length and a filespec, then a name tree and a new catalog revision. It ends with a
 * cross-reference section whose /Prev is the old startxref. pdfXmpPacket writes the same values as
 * XMP, and the helpers escape text into PDF strings and names.
 */
#include "platform/PdfMetadata.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include <zlib.h>

#include "platform/Utf8.h"

namespace quillstone {

namespace {

// The length is passed explicitly, so zero bytes inside the string do not cut it short.
QString qstr(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// For XML element content: xmlCharacters filters the text first, then toHtmlEscaped escapes &, <,
// > and ".
QByteArray xmlText(const std::string& s) { return qstr(xmlCharacters(s)).toHtmlEscaped().toUtf8(); }

// Converted to UTC so that the literal Z suffix is true.
QByteArray xmpDate(const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toLatin1(); }

// PDF date form D:YYYYMMDDHHmmSSZ, also in UTC.
QByteArray pdfDate(const QDateTime& t) {
    return "D:" + t.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z";
}

// A PDF text string as UTF-16BE with its byte-order mark, in hex: any text, nothing to escape.
QByteArray pdfText(const QString& s) {
    // Each QChar is one UTF-16 code unit, high byte first, so a surrogate pair goes out as its two
    // units in order.
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : s) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    // Example: "é" (U+00E9) gives <FEFF00E9>.
    return "<" + bytes.toHex().toUpper() + ">";
}

} // namespace

QByteArray pdfLiteralString(const QByteArray& bytes) {
    QByteArray out = "(";
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c > 0x7E) {
            char octal[5];
            // Five bytes hold the backslash, at most three digits (255 is 377) and the terminator.
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += ch;
        }
    }
    return out + ")";
}

// One character outside printable ASCII sends the whole text to the hex UTF-16 form; empty text
// gives "()".
QByteArray pdfTextString(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return pdfText(text);
    return pdfLiteralString(text.toLatin1());
}

QByteArray pdfName(const QByteArray& text) {
    QByteArray out = "/";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // The range test runs first, so strchr never sees byte 0, which it would match against its
        // own terminator; '#' itself is escaped too.
        if (c > 0x20 && c < 0x7F && !std::strchr("()<>[]{}/%#", c)) {
            out += ch;
        } else {
            char hex[4];
            // Four bytes: '#', two hex digits, terminator.
            std::snprintf(hex, sizeof hex, "#%02X", c);
            out += hex;
        }
    }
    return out;
}

// Empty fields are left out; the producer is always written, and the creation time serves as both
// create and modify date.
QByteArray pdfXmpPacket(const PdfOptions& o, const QDateTime& created, const QString& producer) {
    QByteArray x = "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                   "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                   " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                   "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                   "   <dc:format>application/pdf</dc:format>\n";
    if (!o.Title.empty())
        x += "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + xmlText(o.Title) +
             "</rdf:li></rdf:Alt></dc:title>\n";
    if (!o.Author.empty())
        x += "   <dc:creator><rdf:Seq><rdf:li>" + xmlText(o.Author) + "</rdf:li></rdf:Seq></dc:creator>\n";
    if (!o.Subject.empty())
        x += "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" + xmlText(o.Subject) +
             "</rdf:li></rdf:Alt></dc:description>\n";
    x += "  </rdf:Description>\n"
         "  <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n";
    if (!o.Keywords.empty()) x += "   <pdf:Keywords>" + xmlText(o.Keywords) + "</pdf:Keywords>\n";
    x += "   <pdf:Producer>" + producer.toHtmlEscaped().toUtf8() +
         "</pdf:Producer>\n"
         "  </rdf:Description>\n"
         "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n";
    if (!o.Creator.empty()) x += "   <xmp:CreatorTool>" + xmlText(o.Creator) + "</xmp:CreatorTool>\n";
    x += "   <xmp:CreateDate>" + xmpDate(created) + "</xmp:CreateDate>\n   <xmp:ModifyDate>" + xmpDate(created) +
         "</xmp:ModifyDate>\n  </rdf:Description>\n";
    if (o.PdfA)
        x += "  <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
             "   <pdfaid:part>1</pdfaid:part>\n   <pdfaid:conformance>B</pdfaid:conformance>\n"
             "  </rdf:Description>\n";
    x += " </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>";
    return x;
}

// Only the bytes the target accepted are scanned, counted and kept; a short write also sets
// m_failed.
qint64 PdfTailDevice::writeData(const char* data, qint64 size) {
    const qint64 done = m_target->write(data, size);
    if (done != size) m_failed = true;
    if (done <= 0) return done;
    // Scanning stops once the catalog was found.
    if (!m_catalogSeen) watchForCatalog(data, done);
    m_written += done;
    constexpr qsizetype kKeep = 8192; // the trailer and the end of the cross-reference table
    m_tail.append(data, static_cast<qsizetype>(done));
    // The tail grows to 16 KiB before being cut back to the last 8 KiB, so the cut happens once
    // per 8 KiB and not on every write.
    if (m_tail.size() > 2 * kKeep) m_tail.remove(0, m_tail.size() - kKeep);
    return done;
}

// The writer puts its catalog, a short dictionary, near the start of the file ("N 0 obj << /Type
// /Catalog ... >> endobj"); it is kept as it goes by, so that an update can write its next
// revision.
void PdfTailDevice::watchForCatalog(const char* data, qint64 size) {
    // Bytes accumulate across writes, so a catalog split between two writes is still found.
    m_scan.append(data, static_cast<qsizetype>(size));
    static const QRegularExpression object(
        QStringLiteral("(\\d+) 0 obj\\s*<<(\\s*/Type\\s*/Catalog\\b(?:(?!endobj|stream).)*)>>\\s*endobj\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    for (;;) {
        const qsizetype at = m_scan.indexOf("/Catalog");
        if (at < 0) {
            // Without "/Catalog" only the last 256 bytes are kept, enough for "N 0 obj <<" and a
            // key that has only partly arrived.
            constexpr qsizetype kKeep = 256; // the start of an object whose rest has not come yet
            if (m_scan.size() > kKeep) m_scan.remove(0, m_scan.size() - kKeep);
            return;
        }
        const qsizetype end = m_scan.indexOf("endobj", at);
        if (end < 0) {
            // After 64 KiB with no "endobj" the buffer is dropped, and later writes are scanned
            // afresh.
            if (m_scan.size() > (1 << 16)) m_scan.clear(); // no catalog of this writer's shape
            return;
        }
        // The window starts up to 64 bytes before "/Catalog" to take in "N 0 obj <<", and ends
        // right after "endobj" (6 bytes), which the pattern's $ anchors.
        const qsizetype start = std::max<qsizetype>(0, at - 64);
        const auto match = object.match(QString::fromLatin1(m_scan.mid(start, end + 6 - start)));
        if (match.hasMatch()) {
            // Capture 2 is the dictionary's inside from the whitespace before /Type up to its last
            // >>.
            m_catalog = {match.captured(1).toInt(), match.captured(2).toLatin1()};
            m_catalogSeen = true;
            m_scan = QByteArray();
            return;
        }
        // Skips this "/Catalog" (8 bytes) and searches again.
        m_scan.remove(0, at + 8); // "/Catalog" inside something else
    }
}

namespace {

// The end of a finished PDF as the writer leaves it: "trailer << ... >> startxref N %%EOF".
struct PdfTrailer {
    // nextObject comes from /Size, root is the "N G R" reference text, id is the whole /ID entry
    // or empty, and previous holds the old startxref digits.
    qint64 nextObject = 0;
    QByteArray root, id, previous;
};

// The dictionary may not contain ">> startxref", so a match can't begin at an earlier trailer and
// span past it; only the file's last trailer matches.
bool readTrailer(const QByteArray& tail, PdfTrailer& t) {
    const QString end = QString::fromLatin1(tail);
    static const QRegularExpression last(
        QStringLiteral("trailer\\s*<<((?:(?!>>\\s*startxref).)*)>>\\s*startxref\\s+(\\d+)\\s+%%EOF\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto trailer = last.match(end);
    if (!trailer.hasMatch()) return false;
    const QString dict = trailer.captured(1);
    static const QRegularExpression sizeKey(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootKey(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression idKey(QStringLiteral("/ID\\s*\\[[^\\]]*\\]"));
    const auto sizeMatch = sizeKey.match(dict), rootMatch = rootKey.match(dict), idMatch = idKey.match(dict);
    if (!sizeMatch.hasMatch() || !rootMatch.hasMatch()) return false;
    bool ok = false;
    t.nextObject = sizeMatch.captured(1).toLongLong(&ok);
    // /Size is the first unused object number; the update numbers its objects from it.
    if (!ok || t.nextObject <= 0) return false;
    t.root = rootMatch.captured(1).toLatin1();
    t.id = idMatch.hasMatch() ? idMatch.captured(0).toLatin1() : QByteArray();
    t.previous = trailer.captured(2).toLatin1();
    return true;
}

// Writes the update and counts where each object starts.
class UpdateWriter {
public:
    // The count starts at the old file's size, so at() gives offsets in the combined file.
    UpdateWriter(QIODevice& out, qint64 size) : m_out(out), m_at(size) {}
    bool write(const QByteArray& bytes) {
        if (bytes.isEmpty()) return true;
        // After a short write m_ok stays false; later writes still go to the device.
        if (m_out.write(bytes) != bytes.size()) return m_ok = false;
        m_at += bytes.size();
        return true;
    }
    qint64 at() const { return m_at; }
    bool ok() const { return m_ok; }

private:
    QIODevice& m_out;
    qint64 m_at;
    bool m_ok = true;
};

// One attached file into the update as a deflated stream, read a piece at a time.
class AttachedStream {
public:
    explicit AttachedStream(const PdfOptions::Attachment& a) : m_attachment(a) {}

    // Reads from Path only when Data is empty and Path is set; otherwise from Data, which may be
    // empty. length receives the compressed size for the indirect /Length object.
    bool write(UpdateWriter& w, std::string& error, qint64& length) {
        QFile file;
        if (m_attachment.Data.empty() && !m_attachment.Path.empty()) {
            file.setFileName(QString::fromStdString(m_attachment.Path));
            if (!file.open(QIODevice::ReadOnly)) {
                error = "cannot read the attached file " + m_attachment.Path;
                return false;
            }
        }
        z_stream z{};
        if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) {
            error = "cannot compress the attached file " + m_attachment.Name;
            return false;
        }
        constexpr qsizetype kPiece = 1 << 16;
        QByteArray in(kPiece, Qt::Uninitialized), out(kPiece, Qt::Uninitialized);
        size_t offset = 0; // into Data
        length = 0;
        bool ok = true;
        // The loop ends after the round in which a zero-byte read switched flush to Z_FINISH.
        for (int flush = Z_NO_FLUSH; ok && flush != Z_FINISH;) {
            qint64 got = 0;
            if (file.isOpen()) {
                got = file.read(in.data(), kPiece);
                if (got < 0) {
                    error = "cannot read the attached file " + m_attachment.Path;
                    ok = false;
                    break;
                }
                z.next_in = reinterpret_cast<Bytef*>(in.data());
            } else {
                // Takes the next piece of Data of at most 64 KiB; once offset reaches the end, got
                // is 0.
                got = static_cast<qint64>(std::min<size_t>(kPiece, m_attachment.Data.size() - offset));
                z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_attachment.Data.data() + offset));
                offset += static_cast<size_t>(got);
            }
            z.avail_in = static_cast<uInt>(got);
            if (got == 0) flush = Z_FINISH;
            // A full output buffer means deflate may hold more output, so it is called again until
            // some room is left over.
            do {
                z.next_out = reinterpret_cast<Bytef*>(out.data());
                z.avail_out = static_cast<uInt>(kPiece);
                deflate(&z, flush);
                const qsizetype made = kPiece - static_cast<qsizetype>(z.avail_out);
                length += made;
                // fromRawData wraps the buffer without copying; it is written before the next
                // deflate call reuses it.
                ok = w.write(QByteArray::fromRawData(out.constData(), made));
            } while (ok && z.avail_out == 0);
        }
        deflateEnd(&z);
        // Also catches a failed write from before this stream.
        if (ok && !w.ok()) ok = false;
        return ok;
    }

private:
    // A reference, so the Attachment must outlive this object.
    const PdfOptions::Attachment& m_attachment;
};

// The name a reader shows, and the key it is filed under in the name tree: unique, and in the
// order of the string's bytes.
struct AttachedName {
    size_t index;
    QString name;
    QByteArray bytes; // what the key's string holds
    // The bytes the key string decodes to: the Latin-1 bytes of a literal, or the BOM and UTF-16BE
    // from the hex form. Hex keys start with FE FF, so they sort after every ASCII key.
    static QByteArray bytesOf(const QString& name) {
        const QByteArray key = pdfTextString(name);
        return key.startsWith('(') ? name.toLatin1() : QByteArray::fromHex(key.mid(1, key.size() - 2));
    }
};

} // namespace

bool writePdfUpdate(QIODevice& out, const QByteArray& tail, qint64 size, const PdfCatalog& catalog, const PdfOptions& o,
                    const QDateTime& created, const QString& producer, std::string& error) {
    PdfTrailer trailer;
    if (!readTrailer(tail, trailer)) {
        error = "the PDF writer's file does not end as expected";
        return false;
    }
    const bool attach = !o.Attachments.empty();
    // The new catalog revision adds /Names, so attaching needs a catalog that was seen and that
    // does not already have one.
    if (attach && (catalog.object <= 0 || catalog.entries.contains("/Names"))) {
        error = "the PDF writer's catalog was not found";
        return false;
    }
    UpdateWriter w(out, size);
    // Puts the first "N 0 obj" on its own line after %%EOF.
    if (!tail.endsWith('\n') && !tail.endsWith('\r')) w.write("\n");
    qint64 next = trailer.nextObject;
    std::vector<std::pair<qint64, qint64>> placed; // object number, offset
    // The offset is recorded before the header, as the cross-reference entry needs.
    const auto begin = [&](qint64 object) {
        placed.emplace_back(object, w.at());
        w.write(QByteArray::number(object) + " 0 obj\n");
    };

    const qint64 info = next++;
    begin(info);
    QByteArray dict = "<<\n";
    // Empty values are left out; the others are written as hex UTF-16.
    auto entry = [&](const char* key, const std::string& value) {
        if (!value.empty()) dict += QByteArray("/") + key + " " + pdfText(qstr(value)) + "\n";
    };
    entry("Title", o.Title);
    entry("Author", o.Author);
    entry("Subject", o.Subject);
    entry("Keywords", o.Keywords);
    entry("Creator", o.Creator);
    dict += "/Producer " + pdfText(producer) + "\n";
    // pdfDate gives only "D:", digits and "Z", so the literal string needs no escaping.
    dict += "/CreationDate (" + pdfDate(created) + ")\n/ModDate (" + pdfDate(created) + ")\n>>\nendobj\n";
    w.write(dict);

    if (attach) {
        std::vector<AttachedName> names;
        for (size_t i = 0; i < o.Attachments.size(); ++i) {
            const PdfOptions::Attachment& a = o.Attachments[i];
            // Example: with /Size 12, info is 12, the first attachment takes 13–15, the second
            // 16–18 and the tree 19, and the new /Size is 20. /Length points to an object written
            // after the stream, because the compressed size is known only then.
            const qint64 stream = next++, length = next++, filespec = next++;
            begin(stream);
            QByteArray head = "<<\n/Type /EmbeddedFile\n";
            if (!a.MimeType.empty()) head += "/Subtype " + pdfName(QByteArray::fromStdString(a.MimeType)) + "\n";
            head += "/Filter /FlateDecode\n/Length " + QByteArray::number(length) + " 0 R\n>>\nstream\n";
            w.write(head);
            qint64 bytes = 0;
            if (!AttachedStream(a).write(w, error, bytes)) return false;
            w.write("\nendstream\nendobj\n");
            begin(length);
            w.write(QByteArray::number(bytes) + "\nendobj\n");
            // The name as a reader shows it: /UF in Unicode, /F the same where ASCII has it.
            const QString name = qstr(xmlCharacters(a.Name));
            QByteArray ascii;
            for (QChar c : name)
                ascii += c.unicode() >= 0x20 && c.unicode() < 0x7F ? static_cast<char>(c.unicode()) : '_';
            begin(filespec);
            w.write("<<\n/Type /Filespec\n/F " + pdfLiteralString(ascii) + "\n/UF " + pdfTextString(name) +
                    "\n/EF << /F " + QByteArray::number(stream) + " 0 R /UF " + QByteArray::number(stream) +
                    " 0 R >>\n>>\nendobj\n");
            // index holds the filespec's object number here; equal keys are ordered by it.
            names.push_back({static_cast<size_t>(filespec), name, AttachedName::bytesOf(name)});
        }
        // Keys of a name tree are unique and in the order of their bytes.
        const auto byBytes = [](const AttachedName& a, const AttachedName& b) {
            return a.bytes != b.bytes ? a.bytes < b.bytes : a.index < b.index;
        };
        std::sort(names.begin(), names.end(), byBytes);
        // After sorting, a key equal to the one before gets " (n)", with n its position plus one:
        // two "a.txt" become "a.txt" and "a.txt (2)".
        for (size_t i = 1; i < names.size(); ++i)
            if (names[i].bytes == names[i - 1].bytes) {
                names[i].name += QStringLiteral(" (%1)").arg(i + 1);
                names[i].bytes = AttachedName::bytesOf(names[i].name);
            }
        // The new names change the order, so the list is sorted again.
        std::sort(names.begin(), names.end(), byBytes);
        const qint64 tree = next++;
        begin(tree);
        QByteArray list = "<<\n/Names [";
        for (const AttachedName& n : names)
            list += "\n" + pdfTextString(n.name) + " " + QByteArray::number(n.index) + " 0 R";
        w.write(list + "\n]\n>>\nendobj\n");
        // The catalog's next revision: as the writer made it, and the attached files' names.
        begin(catalog.object);
        w.write("<<" + catalog.entries + "/Names << /EmbeddedFiles " + QByteArray::number(tree) +
                " 0 R >>\n>>\nendobj\n");
    }

    // The cross-reference section: one subsection per run of numbers, each entry 20 bytes.
    std::sort(placed.begin(), placed.end());
    const qint64 xrefAt = w.at();
    QByteArray xref = "xref\n";
    for (size_t i = 0; i < placed.size();) {
        size_t j = i + 1;
        while (j < placed.size() && placed[j].first == placed[j - 1].first + 1) ++j;
        xref += QByteArray::number(placed[i].first) + " " + QByteArray::number(static_cast<qint64>(j - i)) + "\n";
        for (size_t k = i; k < j; ++k)
            xref += QByteArray::number(placed[k].second).rightJustified(10, '0') + " 00000 n\r\n";
        i = j;
    }
    xref += "trailer\n<<\n/Size " + QByteArray::number(next) + "\n/Root " + trailer.root + "\n/Info " +
            QByteArray::number(info) + " 0 R\n/Prev " + trailer.previous + "\n";
    // The old /ID is copied so the file keeps its identifier.
    if (!trailer.id.isEmpty()) xref += trailer.id + "\n";
    xref += ">>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    w.write(xref);
    // Keeps a more specific error that is already set.
    if (!w.ok() && error.empty()) error = "the PDF could not be written";
    return w.ok();
}

// Without attachments and with an empty catalog (object 0), the catalog check is skipped and only
// the information dictionary and its cross-reference are written, in memory. Empty on failure.
QByteArray pdfInfoUpdate(const QByteArray& tail, qint64 size, const PdfOptions& options, const QDateTime& created,
                         const QString& producer) {
    PdfOptions info = options;
    info.Attachments.clear();
    QByteArray update;
    QBuffer buffer(&update);
    buffer.open(QIODevice::WriteOnly);
    std::string error;
    return writePdfUpdate(buffer, tail, size, PdfCatalog(), info, created, producer, error) ? update : QByteArray();
}

} // namespace quillstone
