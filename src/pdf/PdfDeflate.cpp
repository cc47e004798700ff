#include "pdf/PdfDeflate.h"

#include <libdeflate.h>

namespace quillstone {

namespace {
// One compressor a thread and level, kept: a burst writes thousands of small files, and a
// compressor's tables are allocated (and their pages faulted in) once rather than per file.
libdeflate_compressor* keptCompressor(int level) {
    struct Kept {
        libdeflate_compressor* compressors[13] = {};
        ~Kept() {
            for (auto* c : compressors)
                if (c) libdeflate_free_compressor(c);
        }
    };
    static thread_local Kept kept;
    if (level < 0 || level > 12) level = kPdfDeflateLevel;
    if (!kept.compressors[level]) kept.compressors[level] = libdeflate_alloc_compressor(level);
    return kept.compressors[level];
}
} // namespace

PdfDeflate::PdfDeflate(int level) : m_compressor(keptCompressor(level)) {}

PdfDeflate::~PdfDeflate() = default;

std::string_view PdfDeflate::compress(std::string_view data) {
    if (!m_compressor) return {};
    const size_t bound = libdeflate_zlib_compress_bound(m_compressor, data.size());
    if (m_out.size() < bound) m_out.resize(bound);
    const size_t n = libdeflate_zlib_compress(m_compressor, data.data(), data.size(), m_out.data(), m_out.size());
    return std::string_view(m_out.data(), n);
}

} // namespace quillstone
