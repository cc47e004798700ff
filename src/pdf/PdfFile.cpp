/*
 * Writes a PDF file front to back: the header on construction, then objects and streams in
 * whatever order they are handed in, then the cross-reference and trailer in finish(), which must
 * come last. Every byte goes through send(), which advances m_offset and collects bytes until a
 * chunk is full for the output callback; beginObject() records the current offset in m_xref before
 * an object's header, so offsets always match the bytes sent. In compact mode, packable objects
 * wait in m_packed and m_packedBodies until flushObjectStream() turns them into one compressed
 * object stream. Once the output refuses bytes, m_failed stays set and later chunks are dropped.
 */
#include "pdf/PdfFile.h"

#include <algorithm>
#include <cstdio>

#include <vector>
#include <zlib.h>

namespace quillstone {

namespace {
constexpr size_t kOutputChunk = 64 * 1024;
// An object stream is closed at this many objects or bytes, so that a reader finds any object
// without inflating much, and memory stays small.
constexpr size_t kPackedObjects = 200;
constexpr size_t kPackedBytes = 64 * 1024;
} // namespace

PdfFile::PdfFile(Output output, const PdfFileSettings& settings)
    : m_output(std::move(output)), m_settings(settings), m_deflate(settings.deflateLevel) {
    m_buffer.reserve(kOutputChunk + 4096);
    PdfBytes header;
    // Version 17 gives the header "%PDF-1.7"; the second line is a comment of high bytes.
    header << "%PDF-" << static_cast<int32_t>(m_settings.version / 10) << '.'
           << static_cast<int32_t>(m_settings.version % 10) << "\n%\xE2\xE3\xCF\xD3\n";
    send(header.str());
}

PdfFile::~PdfFile() = default;

PdfRef PdfFile::allocate() { return PdfRef{m_xref.add()}; }

void PdfFile::send(std::string_view bytes) {
    m_buffer.append(bytes);
    // The offset counts every byte sent, even after a failure, so recorded offsets stay positions
    // in the file.
    m_offset += static_cast<int64_t>(bytes.size());
    if (m_buffer.size() >= kOutputChunk) flushOutput();
}

void PdfFile::flushOutput() {
    if (m_buffer.empty()) return;
    // A missing output fails on the first flush; after a failure the buffer is still cleared, so
    // memory does not grow.
    if (!m_failed && !(m_output && m_output(m_buffer.data(), m_buffer.size()))) m_failed = true;
    m_buffer.clear();
}

void PdfFile::beginObject(PdfRef ref) {
    // Kind 1 is a plain offset with generation 0, taken before the header so it points at "N 0
    // obj".
    m_xref.set(ref.number, PdfXref::Entry{1, m_offset, 0});
    PdfBytes head;
    head << ref.number << " 0 obj\n";
    send(head.str());
}

void PdfFile::object(PdfRef ref, std::string_view body, bool packable) {
    // A null ref or one not handed out by allocate() is dropped without a trace.
    if (!ref || ref.number >= m_xref.size()) return;
    if (packable && m_settings.compact) {
        // Each packed object keeps its number and the offset of its body within the bodies
        // gathered so far.
        m_packed.emplace_back(ref.number, m_packedBodies.size());
        m_packedBodies.append(body);
        m_packedBodies.push_back('\n');
        // For example, the 200th object, or a body that takes the bodies to 64 KiB, closes the
        // stream.
        if (m_packed.size() >= kPackedObjects || m_packedBodies.size() >= kPackedBytes) flushObjectStream();
        return;
    }
    beginObject(ref);
    send(body);
    send("\nendobj\n");
}

void PdfFile::stream(PdfRef ref, std::string_view entries, std::string_view data, bool compress) {
    // Data of 32 bytes or less is written as it is, and larger data only compressed when that
    // makes it shorter.
    if (compress && data.size() > 32) {
        const std::string_view packed = m_deflate.compress(data);
        if (!packed.empty() && packed.size() < data.size()) return encodedStream(ref, entries, "/FlateDecode", packed);
    }
    encodedStream(ref, entries, std::string_view(), data);
}

void PdfFile::encodedStream(PdfRef ref, std::string_view entries, std::string_view filter, std::string_view data) {
    if (!ref || ref.number >= m_xref.size()) return;
    beginObject(ref);
    PdfBytes dict;
    dict << "<<" << entries << "/Length " << static_cast<int64_t>(data.size());
    if (!filter.empty()) dict << "/Filter" << filter;
    dict << ">>\nstream\n";
    send(dict.str());
    send(data);
    send("\nendstream\nendobj\n");
}

int64_t PdfFile::sourcedStream(PdfRef ref, std::string_view entries, const Source& source) {
    if (!ref || ref.number >= m_xref.size()) return 0;
    // The length is unknown until the data has passed, so it gets its own object, written after
    // the stream.
    const PdfRef length = allocate();
    beginObject(ref);
    PdfBytes dict;
    dict << "<<" << entries << "/Length " << length << "/Filter/FlateDecode>>\nstream\n";
    send(dict.str());
    z_stream z{};
    bool ok = deflateInit(&z, m_settings.deflateLevel) == Z_OK;
    int64_t read = 0, packed = 0;
    std::vector<char> in(65536), out(65536);
    // A source result of 0 or less makes this the last pass, which still calls deflate with
    // Z_FINISH and no input to flush what zlib holds; -1 also clears ok, which ends the loop at
    // once.
    for (bool last = false; ok && !last;) {
        const int64_t n = source(in.data(), static_cast<int64_t>(in.size()));
        if (n < 0) ok = false;
        last = n <= 0;
        read += std::max<int64_t>(n, 0);
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = static_cast<uInt>(std::max<int64_t>(n, 0));
        // Repeats while zlib filled the whole output buffer, because more output may be waiting.
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            if (::deflate(&z, last ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR) ok = false;
            const size_t have = out.size() - z.avail_out;
            send(std::string_view(out.data(), have));
            packed += static_cast<int64_t>(have);
        } while (ok && z.avail_out == 0);
    }
    deflateEnd(&z);
    // The stream is still closed so the file's syntax goes on, but finish() will return false.
    if (!ok) m_failed = true;
    send("\nendstream\nendobj\n");
    PdfBytes size;
    size << packed;
    object(length, size.str());
    return read;
}

void PdfFile::flushObjectStream() {
    if (m_packed.empty()) return;
    const PdfRef holder = allocate();
    PdfBytes header;
    for (size_t i = 0; i < m_packed.size(); ++i) {
        header << m_packed[i].first << ' ' << static_cast<int64_t>(m_packed[i].second) << ' ';
        // Kind 2 entries name the holding stream and the object's index in it.
        m_xref.set(m_packed[i].first, PdfXref::Entry{2, holder.number, static_cast<uint32_t>(i)});
    }
    // Example: objects 5 and 9 with bodies of 10 bytes each give the header "5 0 9 11 " and /First
    // 9.
    const size_t first = header.size();
    std::string data = std::move(header.str());
    data.append(m_packedBodies);
    PdfBytes entries;
    entries << "/Type/ObjStm/N " << static_cast<int64_t>(m_packed.size()) << "/First " << static_cast<int64_t>(first);
    m_packed.clear();
    m_packedBodies.clear();
    // The object stream goes through stream(), never object(), so it is never packed itself.
    stream(holder, entries.str(), data);
}

bool PdfFile::finish(PdfRef catalog, PdfRef info, std::string_view id) {
    // Pending packed objects go out first, so their entries are in the cross-reference.
    flushObjectStream();
    PdfBytes trailer;
    const auto idHex = PdfHex{id};
    if (m_settings.compact) {
        const PdfRef xref = allocate();
        // The cross-reference stream lists itself, at the offset where it is about to start.
        m_xref.set(xref.number, PdfXref::Entry{1, m_offset, 0});
        // Field widths: the type, the offset (or object stream) in as few bytes as the largest
        // needs, the index.
        int offsetBytes = 1;
        while (offsetBytes < 8 && (m_xref.largestValue() >> (8 * offsetBytes)) != 0) ++offsetBytes;
        const int indexBytes = m_xref.largestIndex() > 0xFFFF ? 4 : 2;
        // A long tagged report has millions of objects: past a megabyte the rows go through
        // zlib as they are read, so that only the compressed section is held.
        const size_t rowBytes = static_cast<size_t>(1 + offsetBytes + indexBytes);
        // With 3-byte offsets and 2-byte indices a row is 6 bytes, so more than 174,762 objects go
        // through zlib as they are read.
        const bool streaming = static_cast<size_t>(m_xref.size()) * rowBytes > (1u << 20);
        std::string rows, packed;
        z_stream z{};
        // When not streaming, z is never initialised and deflating is later set from m_deflate's
        // result instead.
        bool deflating = !streaming || deflateInit(&z, m_settings.deflateLevel) == Z_OK;
        auto drain = [&](int flush) {
            char chunk[16384];
            do {
                z.next_out = reinterpret_cast<Bytef*>(chunk);
                z.avail_out = sizeof chunk;
                if (::deflate(&z, flush) == Z_STREAM_ERROR) deflating = false;
                packed.append(chunk, sizeof chunk - z.avail_out);
            } while (z.avail_out == 0);
        };
        auto feed = [&](int flush) {
            z.next_in = reinterpret_cast<Bytef*>(rows.data());
            z.avail_in = static_cast<uInt>(rows.size());
            if (deflating) drain(flush);
            rows.clear();
        };
        auto put = [&rows](uint64_t v, int bytes) {
            for (int b = bytes - 1; b >= 0; --b) rows.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
        };
        if (!streaming) rows.reserve(static_cast<size_t>(m_xref.size()) * rowBytes);
        const bool read = m_xref.forEach([&](int32_t n, const PdfXref::Entry& e) {
            put(e.kind, 1);
            put(static_cast<uint64_t>(e.value), offsetBytes);
            // Object 0 heads the free list, with index 65535.
            put(n == 0 ? 0xFFFF : e.index, indexBytes);
            // Rows are handed to zlib and cleared every 64 KiB.
            if (streaming && rows.size() >= 65536) feed(Z_NO_FLUSH);
        });
        if (streaming) {
            feed(Z_FINISH);
            deflateEnd(&z);
        } else {
            packed.assign(m_deflate.compress(rows));
            deflating = !packed.empty();
        }
        if (!deflating || !read) m_failed = true;
        trailer << "/Type/XRef/Size " << static_cast<int64_t>(m_xref.size()) << "/W[1 "
                << static_cast<int32_t>(offsetBytes) << ' ' << static_cast<int32_t>(indexBytes) << "]/Root " << catalog;
        if (info) trailer << "/Info " << info;
        trailer << "/ID[" << idHex << idHex << ']';
        // The offset is the same one recorded for the xref entry above, since nothing has been
        // sent in between.
        const int64_t at = m_offset;
        encodedStream(xref, trailer.str(), "/FlateDecode", packed);
        PdfBytes end;
        end << "startxref\n" << at << "\n%%EOF\n";
        send(end.str());
    } else {
        const int64_t at = m_offset;
        PdfBytes table;
        table << "xref\n0 " << static_cast<int64_t>(m_xref.size()) << "\n";
        // A classic entry is exactly 20 bytes ending in CR LF; the 21st byte holds snprintf's
        // terminator.
        char row[21];
        const bool read = m_xref.forEach([&](int32_t n, const PdfXref::Entry& e) {
            if (n == 0) {
                table << "0000000000 65535 f\r\n";
                return;
            }
            // Any entry that is not kind 1 is written as free with generation 65535.
            std::snprintf(row, sizeof row, "%010lld %05d %c\r\n", static_cast<long long>(e.kind == 1 ? e.value : 0),
                          e.kind == 1 ? 0 : 65535, e.kind == 1 ? 'n' : 'f');
            table << std::string_view(row, 20);
            // Long tables are sent in pieces of about 64 KiB rather than held whole.
            if (table.size() > 65536) {
                send(table.str());
                table.clear();
            }
        });
        if (!read) m_failed = true;
        table << "trailer\n<</Size " << static_cast<int64_t>(m_xref.size()) << "/Root " << catalog;
        if (info) table << "/Info " << info;
        table << "/ID[" << idHex << idHex << "]>>\nstartxref\n" << at << "\n%%EOF\n";
        send(table.str());
    }
    // Pushes the last partial chunk to the output, so the result reflects every byte.
    flushOutput();
    return !m_failed;
}

} // namespace quillstone
