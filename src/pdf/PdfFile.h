#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/PdfDeflate.h"
#include "pdf/PdfSyntax.h"
#include "pdf/PdfXref.h"

namespace quillstone {

// How the file is put together.
struct PdfFileSettings {
    // The version in the header: 14 for 1.4 (PDF/A-1), 17 for 1.7, 20 for 2.0.
    int version = 17;
    // Small objects packed into compressed object streams, and a cross-reference stream instead
    // of the classic table (PDF 1.5 on; PDF/A-1 allows neither).
    bool compact = true;
    int deflateLevel = kPdfDeflateLevel;
};

// The file of a PDF: object numbers handed out ahead, objects written out as they are finished
// (in any order), the cross-reference and the trailer at the end. What is written goes to the
// output in pieces as it grows; only the offsets of the objects (a few bytes each) stay in memory.
class PdfFile {
public:
    // Receives the file's bytes in order; false stops the writing (the file fails).
    using Output = std::function<bool(const char* data, size_t size)>;

    PdfFile(Output output, const PdfFileSettings& settings);
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    const PdfFileSettings& settings() const { return m_settings; }
    PdfRef allocate();
    // An object that is not a stream (its body: a dictionary, an array, a number). Packed into an
    // object stream when the file is compact and packable is true.
    void object(PdfRef ref, std::string_view body, bool packable = true);
    // A stream: the entries of its dictionary (without the brackets, /Length and /Filter) and its
    // data, compressed unless compress is false or compressing would not make it smaller.
    void stream(PdfRef ref, std::string_view entries, std::string_view data, bool compress = true);
    // A stream whose data is compressed already with the filter given (for example /FlateDecode
    // or /DCTDecode); entries as for stream().
    void encodedStream(PdfRef ref, std::string_view entries, std::string_view filter, std::string_view data);
    PdfDeflate& deflate() { return m_deflate; }
    // A stream whose data is read from a source a piece at a time and deflated as it goes, so that
    // memory does not grow with its size; its length follows it as an object of its own. The
    // source gives at most the size asked for and returns the bytes given, 0 at the end or -1 when
    // it cannot be read, which fails the file. Returns the bytes read.
    using Source = std::function<int64_t(char* data, int64_t size)>;
    int64_t sourcedStream(PdfRef ref, std::string_view entries, const Source& source);

    // Writes what is pending, the cross-reference and the trailer naming the catalog and the
    // information dictionary (may be none), with the file identifier (16 bytes). False when
    // the output refused bytes at any time.
    bool finish(PdfRef catalog, PdfRef info, std::string_view id);
    bool failed() const { return m_failed; }
    int64_t written() const { return m_offset; }

private:
    void send(std::string_view bytes);
    void flushOutput();
    void flushObjectStream();
    void beginObject(PdfRef ref);

    Output m_output;
    PdfFileSettings m_settings;
    PdfDeflate m_deflate;
    std::string m_buffer;
    int64_t m_offset = 0;
    bool m_failed = false;
    PdfXref m_xref;
    // The object stream being filled: the objects' numbers and offsets, and their bodies.
    std::vector<std::pair<int32_t, size_t>> m_packed;
    std::string m_packedBodies;
};

} // namespace quillstone
