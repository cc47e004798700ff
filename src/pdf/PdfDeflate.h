#pragma once
#include <string>
#include <string_view>

struct libdeflate_compressor;

namespace quillstone {

// The compression level of the PDF writer's streams, chosen by benchmark (bench_pdf): below it the
// report's streams take 14 % more bytes (level 4), past it they shrink by 2 % for 30 % more time
// (level 6) and then hardly at all while the time grows fast.
inline constexpr int kPdfDeflateLevel = 5;

// Compresses stream data in the zlib format that PDF's FlateDecode reads, with libdeflate: one
// whole buffer at a time, which is what a page's content or a font file is. One per writer; not
// shared between threads (the compressor underneath is the thread's own, kept between files).
class PdfDeflate {
public:
    explicit PdfDeflate(int level = kPdfDeflateLevel);
    ~PdfDeflate();
    PdfDeflate(const PdfDeflate&) = delete;
    PdfDeflate& operator=(const PdfDeflate&) = delete;

    // The compressed bytes, valid until the next call; empty when compression failed.
    std::string_view compress(std::string_view data);

private:
    libdeflate_compressor* m_compressor = nullptr;
    std::string m_out;
};

} // namespace quillstone
