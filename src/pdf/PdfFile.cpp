#include "pdf/PdfFile.h"

#include <algorithm>
#include <cstdio>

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
    m_entries.resize(1);
    m_buffer.reserve(kOutputChunk * 2);
    PdfBytes header;
    header << "%PDF-" << static_cast<int32_t>(m_settings.version / 10) << '.'
           << static_cast<int32_t>(m_settings.version % 10) << "\n%\xE2\xE3\xCF\xD3\n";
    send(header.str());
}

PdfFile::~PdfFile() = default;

PdfRef PdfFile::allocate() {
    m_entries.emplace_back();
    return PdfRef{static_cast<int32_t>(m_entries.size() - 1)};
}

void PdfFile::send(std::string_view bytes) {
    m_buffer.append(bytes);
    m_offset += static_cast<int64_t>(bytes.size());
    if (m_buffer.size() >= kOutputChunk) flushOutput();
}

void PdfFile::flushOutput() {
    if (m_buffer.empty()) return;
    if (!m_failed && !(m_output && m_output(m_buffer.data(), m_buffer.size()))) m_failed = true;
    m_buffer.clear();
}

void PdfFile::beginObject(PdfRef ref) {
    Entry& e = m_entries[static_cast<size_t>(ref.number)];
    e.kind = 1;
    e.value = m_offset;
    PdfBytes head;
    head << ref.number << " 0 obj\n";
    send(head.str());
}

void PdfFile::object(PdfRef ref, std::string_view body, bool packable) {
    if (!ref || static_cast<size_t>(ref.number) >= m_entries.size()) return;
    if (packable && m_settings.compact) {
        m_packed.emplace_back(ref.number, m_packedBodies.size());
        m_packedBodies.append(body);
        m_packedBodies.push_back('\n');
        if (m_packed.size() >= kPackedObjects || m_packedBodies.size() >= kPackedBytes) flushObjectStream();
        return;
    }
    beginObject(ref);
    send(body);
    send("\nendobj\n");
}

void PdfFile::stream(PdfRef ref, std::string_view entries, std::string_view data, bool compress) {
    if (compress && data.size() > 32) {
        const std::string_view packed = m_deflate.compress(data);
        if (!packed.empty() && packed.size() < data.size()) return encodedStream(ref, entries, "/FlateDecode", packed);
    }
    encodedStream(ref, entries, std::string_view(), data);
}

void PdfFile::encodedStream(PdfRef ref, std::string_view entries, std::string_view filter, std::string_view data) {
    if (!ref || static_cast<size_t>(ref.number) >= m_entries.size()) return;
    beginObject(ref);
    PdfBytes dict;
    dict << "<<" << entries << "/Length " << static_cast<int64_t>(data.size());
    if (!filter.empty()) dict << "/Filter" << filter;
    dict << ">>\nstream\n";
    send(dict.str());
    send(data);
    send("\nendstream\nendobj\n");
}

void PdfFile::flushObjectStream() {
    if (m_packed.empty()) return;
    const PdfRef holder = allocate();
    PdfBytes header;
    for (size_t i = 0; i < m_packed.size(); ++i) {
        header << m_packed[i].first << ' ' << static_cast<int64_t>(m_packed[i].second) << ' ';
        Entry& e = m_entries[static_cast<size_t>(m_packed[i].first)];
        e.kind = 2;
        e.value = holder.number;
        e.index = static_cast<uint32_t>(i);
    }
    const size_t first = header.size();
    std::string data = std::move(header.str());
    data.append(m_packedBodies);
    PdfBytes entries;
    entries << "/Type/ObjStm/N " << static_cast<int64_t>(m_packed.size()) << "/First " << static_cast<int64_t>(first);
    m_packed.clear();
    m_packedBodies.clear();
    stream(holder, entries.str(), data);
}

bool PdfFile::finish(PdfRef catalog, PdfRef info, std::string_view id) {
    flushObjectStream();
    PdfBytes trailer;
    const auto idHex = PdfHex{id};
    if (m_settings.compact) {
        const PdfRef xref = allocate();
        m_entries[static_cast<size_t>(xref.number)] = Entry{1, m_offset, 0};
        // Field widths: the type, the offset (or object stream) in as few bytes as the largest
        // needs, the index.
        int64_t largest = 0;
        uint32_t largestIndex = 0;
        for (const Entry& e : m_entries) {
            largest = std::max(largest, e.value);
            largestIndex = std::max(largestIndex, e.index);
        }
        int offsetBytes = 1;
        while (offsetBytes < 8 && (largest >> (8 * offsetBytes)) != 0) ++offsetBytes;
        const int indexBytes = largestIndex > 0xFFFF ? 4 : 2;
        std::string rows;
        rows.reserve(m_entries.size() * static_cast<size_t>(1 + offsetBytes + indexBytes));
        auto put = [&rows](uint64_t v, int bytes) {
            for (int b = bytes - 1; b >= 0; --b) rows.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
        };
        for (size_t n = 0; n < m_entries.size(); ++n) {
            const Entry& e = m_entries[n];
            put(e.kind, 1);
            put(static_cast<uint64_t>(e.value), offsetBytes);
            put(n == 0 ? 0xFFFF : e.index, indexBytes);
        }
        trailer << "/Type/XRef/Size " << static_cast<int64_t>(m_entries.size()) << "/W[1 "
                << static_cast<int32_t>(offsetBytes) << ' ' << static_cast<int32_t>(indexBytes) << "]/Root " << catalog;
        if (info) trailer << "/Info " << info;
        trailer << "/ID[" << idHex << idHex << ']';
        const int64_t at = m_offset;
        stream(xref, trailer.str(), rows);
        PdfBytes end;
        end << "startxref\n" << at << "\n%%EOF\n";
        send(end.str());
    } else {
        const int64_t at = m_offset;
        PdfBytes table;
        table << "xref\n0 " << static_cast<int64_t>(m_entries.size()) << "\n0000000000 65535 f\r\n";
        char row[21];
        for (size_t n = 1; n < m_entries.size(); ++n) {
            const Entry& e = m_entries[n];
            std::snprintf(row, sizeof row, "%010lld %05d %c\r\n", static_cast<long long>(e.kind == 1 ? e.value : 0),
                          e.kind == 1 ? 0 : 65535, e.kind == 1 ? 'n' : 'f');
            table << std::string_view(row, 20);
        }
        table << "trailer\n<</Size " << static_cast<int64_t>(m_entries.size()) << "/Root " << catalog;
        if (info) table << "/Info " << info;
        table << "/ID[" << idHex << idHex << "]>>\nstartxref\n" << at << "\n%%EOF\n";
        send(table.str());
    }
    flushOutput();
    return !m_failed;
}

} // namespace quillstone
