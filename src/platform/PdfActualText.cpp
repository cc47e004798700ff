#include "platform/PdfActualText.h"

#include <QRegularExpression>
#include <cmath>
#include <zlib.h>

namespace quillstone {

namespace {

// A mark is three channel offsets of 1..63 sixteen-bit steps (eight-bit colour steps are 257):
// 63³ numbers, far more than the clusters of one page.
constexpr int kStep = 63;
constexpr uint32_t kMarks = kStep * kStep * kStep;
// An object's dictionary is short; a longer run without its end means the file is not the kind
// expected.
constexpr qsizetype kMaxHeader = 1 << 20;
const QByteArray kStreamEnd = QByteArrayLiteral("\nendstream\nendobj\n");

int channelOffset(double value) {
    const long v16 = std::lround(value * 65535.0);
    const long v8 = std::lround(v16 / 257.0);
    return static_cast<int>(std::labs(v16 - v8 * 257));
}

QColor markedColor(const QColor& color, uint32_t mark) {
    const int offsets[3] = {static_cast<int>(mark / (kStep * kStep)) + 1, static_cast<int>(mark / kStep % kStep) + 1,
                            static_cast<int>(mark % kStep) + 1};
    const QRgba64 c = color.rgba64();
    const int channels[3] = {c.red(), c.green(), c.blue()};
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const int base = (channels[i] + 128) / 257 * 257; // the eight-bit colour, exactly
        out[i] = base + offsets[i] <= 65535 ? base + offsets[i] : base - offsets[i];
    }
    return QColor(QRgba64::fromRgba64(out[0], out[1], out[2], c.alpha()));
}

QByteArray inflated(const QByteArray& data, bool& ok) {
    z_stream z{};
    ok = false;
    if (inflateInit(&z) != Z_OK) return {};
    QByteArray out;
    char buffer[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
        if (result == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    ok = result == Z_STREAM_END;
    inflateEnd(&z);
    return out;
}

QByteArray deflated(const QByteArray& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                 static_cast<uLong>(data.size())) != Z_OK)
        return {};
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

// The characters as a PDF text string: UTF-16BE with its byte-order mark, in hex.
QByteArray hexText(const QString& text) {
    QByteArray utf16 = "\xFE\xFF";
    for (QChar c : text) {
        utf16 += static_cast<char>(c.unicode() >> 8);
        utf16 += static_cast<char>(c.unicode() & 0xFF);
    }
    return utf16.toHex().toUpper();
}

bool atLineStart(const QByteArray& text, qsizetype at) { return at == 0 || text[at - 1] == '\n'; }

} // namespace

PdfActualText::PdfActualText(QIODevice* target) : m_target(target) { open(QIODevice::WriteOnly); }

QColor PdfActualText::mark(const QColor& color, const QString& characters) {
    const uint32_t number = m_nextMark;
    if (m_gaveUp || m_pending.count(number)) return color; // the numbers went round within a page
    m_nextMark = (m_nextMark + 1) % kMarks;
    m_pending.emplace(number, characters);
    m_armed = true;
    return markedColor(color, number);
}

qint64 PdfActualText::writeData(const char* data, qint64 size) {
    if (!m_armed || m_gaveUp) {
        emitBytes(QByteArray::fromRawData(data, static_cast<qsizetype>(size)));
    } else {
        m_in.append(data, static_cast<qsizetype>(size));
        process();
    }
    return m_ok ? size : -1;
}

void PdfActualText::emitBytes(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    if (m_target->write(bytes) != bytes.size()) m_ok = false;
    m_written += bytes.size();
}

void PdfActualText::giveUp() {
    // Once a stream has changed, the offsets of what follows are the table's to fix: a file
    // given up on after that is not sound.
    if (m_changed) m_ok = false;
    m_gaveUp = true;
    emitBytes(m_in);
    m_in.clear();
}

bool PdfActualText::finish() {
    if (!m_in.isEmpty()) giveUp(); // a file that ends inside an object
    return m_ok;
}

// Passes on what has arrived, object by object; waits where an object is not complete.
void PdfActualText::process() {
    static const QRegularExpression objectLine(QStringLiteral("^(\\d+) (\\d+) obj$"));
    while (!m_gaveUp && !m_in.isEmpty()) {
        const qsizetype eol = m_in.indexOf('\n');
        if (eol < 0) {
            if (m_in.size() > kMaxHeader) giveUp();
            return;
        }
        const QByteArray line = m_in.left(eol);
        if (objectLine.match(QString::fromLatin1(line)).hasMatch()) {
            // The dictionary ends at "endobj" or at the start of the object's stream.
            qsizetype end = m_in.indexOf("\nendobj\n", eol);
            qsizetype stream = m_in.indexOf("stream\n", eol);
            while (stream > 0 && m_in.mid(stream - 3, 3) == "end") stream = m_in.indexOf("stream\n", stream + 1);
            if (stream >= 0 && (end < 0 || stream < end)) {
                if (!processStream(stream + 7)) return;
                continue;
            }
            if (end < 0) {
                if (m_in.size() > kMaxHeader) giveUp();
                return;
            }
            if (!processObject(0, end + 8)) return;
            continue;
        }
        if (line == "xref") {
            if (!processXref()) return;
            continue;
        }
        if (line == "startxref") {
            const qsizetype next = m_in.indexOf('\n', eol + 1);
            if (next < 0) return;
            emitBytes("startxref\n");
            const QByteArray old = m_in.mid(eol + 1, next - eol - 1);
            emitBytes((m_xrefAt >= 0 ? QByteArray::number(m_xrefAt) : old.trimmed()) + '\n');
            m_in.remove(0, next + 1);
            continue;
        }
        emitBytes(m_in.left(eol + 1));
        m_in.remove(0, eol + 1);
    }
}

// A whole object without a stream, from its "N G obj" line to its "endobj".
bool PdfActualText::processObject(qsizetype start, qsizetype end) {
    const QByteArray object = m_in.mid(start, end - start);
    const int number = object.left(object.indexOf(' ')).toInt();
    static const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
    if (object.contains("/Type /Page\n")) {
        const auto match = contents.match(QString::fromLatin1(object));
        if (match.hasMatch()) m_pageContents = match.captured(1).toInt();
    }
    m_moved[number] = m_written;
    emitBytes(object);
    m_in.remove(0, end);
    return true;
}

// An object with a stream; headerEnd is where the stream's bytes start. False while the stream
// (and, for a length written after it, that length's object) has not arrived in full.
bool PdfActualText::processStream(qsizetype headerEnd) {
    static const QRegularExpression lengthKey(QStringLiteral("/Length (\\d+)( 0 R)?[\\s>/]"));
    const QByteArray header = m_in.left(headerEnd);
    const int number = header.left(header.indexOf(' ')).toInt();
    const auto match = lengthKey.match(QString::fromLatin1(header));
    if (!match.hasMatch()) {
        giveUp();
        return false;
    }
    if (match.captured(2).isEmpty()) {
        // A direct length: the stream is passed on as it arrives.
        const qint64 length = match.captured(1).toLongLong();
        if (m_in.size() < headerEnd + length) return false;
        m_moved[number] = m_written;
        emitBytes(m_in.left(headerEnd + length));
        m_in.remove(0, headerEnd + length);
        return true;
    }
    // The length is an object written right after the stream; an "endstream" inside the data is
    // told from the real end by that length.
    const int lengthObject = match.captured(1).toInt();
    const QByteArray lengthStart = QByteArray::number(lengthObject) + " 0 obj\n";
    qsizetype end = m_in.indexOf(kStreamEnd, headerEnd);
    while (end >= 0) {
        const qsizetype after = end + kStreamEnd.size();
        const qsizetype close = m_in.indexOf("\nendobj\n", after);
        if (close < 0) return false;
        if (m_in.mid(after, lengthStart.size()) == lengthStart &&
            m_in.mid(after + lengthStart.size(), close - after - lengthStart.size()).toLongLong() == end - headerEnd) {
            QByteArray data = m_in.mid(headerEnd, end - headerEnd);
            if (number == m_pageContents && !m_pending.empty()) {
                const bool compressed = header.contains("/Filter /FlateDecode");
                bool ok = true;
                QByteArray content = compressed ? inflated(data, ok) : data;
                if (ok) {
                    content = markedContent(content);
                    QByteArray packed = compressed ? deflated(content) : content;
                    if (!packed.isEmpty() || content.isEmpty()) {
                        m_changed = m_changed || packed != data;
                        data = packed;
                    }
                }
                m_pending.clear(); // the page is written: its marks are used or lost
            }
            m_moved[number] = m_written;
            emitBytes(header);
            emitBytes(data);
            emitBytes(kStreamEnd);
            m_moved[lengthObject] = m_written;
            emitBytes(lengthStart + QByteArray::number(data.size()) + "\nendobj\n");
            m_in.remove(0, close + 8);
            return true;
        }
        end = m_in.indexOf(kStreamEnd, end + 1);
    }
    if (m_in.size() - headerEnd > (qsizetype(1) << 30)) giveUp();
    return false;
}

// The cross-reference table with the objects' new offsets.
bool PdfActualText::processXref() {
    const qsizetype first = m_in.indexOf('\n');
    const qsizetype second = m_in.indexOf('\n', first + 1);
    if (second < 0) return false;
    const QList<QByteArray> range = m_in.mid(first + 1, second - first - 1).trimmed().split(' ');
    if (range.size() != 2) {
        giveUp();
        return false;
    }
    const int from = range[0].toInt(), count = range[1].toInt();
    constexpr qsizetype kEntry = 20;
    if (count < 0 || count > 100000000) {
        giveUp();
        return false;
    }
    if (m_in.size() < second + 1 + count * kEntry) return false;
    m_xrefAt = m_written;
    QByteArray table = m_in.left(second + 1);
    for (int i = 0; i < count; ++i) {
        QByteArray entry = m_in.mid(second + 1 + i * kEntry, kEntry);
        auto moved = m_moved.find(from + i);
        if (entry.size() == kEntry && entry[17] == 'n' && moved != m_moved.end())
            entry.replace(0, 10, QByteArray::number(moved->second).rightJustified(10, '0'));
        table += entry;
    }
    emitBytes(table);
    m_in.remove(0, second + 1 + count * kEntry);
    return true;
}

// The page's content with every text object drawn in a marked colour wrapped in a span that
// says which characters it shows.
QByteArray PdfActualText::markedContent(const QByteArray& content) {
    QByteArray out;
    out.reserve(content.size() + content.size() / 4);
    qsizetype done = 0, at = 0;
    while ((at = content.indexOf("BT\n", at)) >= 0) {
        if (!atLineStart(content, at)) {
            at += 3;
            continue;
        }
        const qsizetype endText = content.indexOf("\nET\n", at);
        if (endText < 0) break;
        // The fill colour set for this text object: "r g b scn" between the previous text
        // object and this one.
        const qsizetype previousEnd = content.lastIndexOf("ET\n", at);
        const qsizetype scn = content.lastIndexOf(" scn\n", at);
        QString characters;
        if (scn >= 0 && scn > previousEnd) {
            const qsizetype lineStart = content.lastIndexOf('\n', scn) + 1;
            const QList<QByteArray> parts = content.mid(lineStart, scn - lineStart).split(' ');
            if (parts.size() >= 3) {
                const int offsets[3] = {channelOffset(parts[parts.size() - 3].toDouble()),
                                        channelOffset(parts[parts.size() - 2].toDouble()),
                                        channelOffset(parts[parts.size() - 1].toDouble())};
                if (offsets[0] > 0 && offsets[1] > 0 && offsets[2] > 0 && offsets[0] <= kStep && offsets[1] <= kStep &&
                    offsets[2] <= kStep) {
                    const uint32_t number =
                        (offsets[0] - 1) * kStep * kStep + (offsets[1] - 1) * kStep + (offsets[2] - 1);
                    auto found = m_pending.find(number);
                    if (found != m_pending.end()) characters = found->second;
                }
            }
        }
        if (!characters.isNull()) {
            out += content.mid(done, at - done);
            out += "/Span << /ActualText <" + hexText(characters) + "> >> BDC\n";
            out += content.mid(at, endText + 4 - at);
            out += "EMC\n";
            done = endText + 4;
        }
        at = endText + 4;
    }
    out += content.mid(done);
    return out;
}

} // namespace quillstone
