#include "pdf/PdfDeflate.h"

#include <libdeflate.h>

namespace quillstone {

PdfDeflate::PdfDeflate(int level) : m_compressor(libdeflate_alloc_compressor(level)) {}

PdfDeflate::~PdfDeflate() {
    if (m_compressor) libdeflate_free_compressor(m_compressor);
}

std::string_view PdfDeflate::compress(std::string_view data) {
    if (!m_compressor) return {};
    const size_t bound = libdeflate_zlib_compress_bound(m_compressor, data.size());
    if (m_out.size() < bound) m_out.resize(bound);
    const size_t n = libdeflate_zlib_compress(m_compressor, data.data(), data.size(), m_out.data(), m_out.size());
    return std::string_view(m_out.data(), n);
}

} // namespace quillstone
