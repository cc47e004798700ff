#pragma once
#include <string>
#include <string_view>

struct libdeflate_compressor;

namespace quillstone {

// The compression level of the PDF writer's streams, chosen by benchmark (bench_pdf): level 4 takes
// 15 % less time for 14 % more bytes, level 6 twice the time for 3 % fewer, and past it the time
// grows fast while the bytes hardly shrink.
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
