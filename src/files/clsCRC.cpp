/*
 * Computes CRC-16 or CRC-32 checksums over text or file bytes, using one lookup table per
 * algorithm that is built on first use. Each algorithm has its own running register: Clear resets
 * it, AddBytes feeds it, and Value finishes it. CalculateString and CalculateFile run that whole
 * sequence. The CRC-32 register starts at all ones and is kept inverted, and Value and SetValue
 * flip it, so a value read out can be set back to carry on feeding bytes.
 */
#include "files/clsCRC.h"

#include <QFile>
#include <array>

#include "platform/CodePage.h"

namespace quillstone {

namespace {
// Tables are built once, on first use of their algorithm.
const std::array<uint32_t, 256>& crc32Table() {
    // A function-local static is initialized once, on the first call, even when callers run at the
    // same time.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Each entry is its byte run through eight right-shift steps of the register, least
            // significant bit first.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

const std::array<uint16_t, 256>& crc16Table() {
    static const std::array<uint16_t, 256> table = [] {
        std::array<uint16_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            // The byte starts in the high half of a 16-bit register and is shifted left eight
            // times, most significant bit first; the mask keeps the low 16 bits.
            uint32_t c = i << 8;
            for (int k = 0; k < 8; ++k) c = (c & 0x8000) ? (c << 1) ^ 0x1021 : c << 1;
            t[i] = static_cast<uint16_t>(c & 0xFFFF);
        }
        return t;
    }();
    return table;
}
} // namespace

// Any value other than 0 selects CRC-32, so the stored algorithm is always 0 or 1.
void clsCRC::SetAlgorithm(int32_t v) { m_algorithm = v == 0 ? 0 : 1; }

void clsCRC::Clear() {
    m_crc16 = 0;
    // Both registers are reset whatever the algorithm, so switching algorithm after Clear also
    // starts clean.
    m_crc32 = 0xFFFFFFFFu;
}

void clsCRC::AddBytes(const char* data, size_t size) {
    if (m_algorithm == 1) {
        const auto& t = crc32Table();
        uint32_t reg = m_crc32;
        // One table step per byte: the register's low byte xor the input picks the entry, which is
        // mixed into the register shifted down by eight.
        for (size_t i = 0; i < size; ++i) reg = (reg >> 8) ^ t[(reg ^ static_cast<unsigned char>(data[i])) & 0xFF];
        m_crc32 = reg;
    } else {
        const auto& t = crc16Table();
        uint32_t reg = m_crc16;
        // The register's high byte xor the input picks the entry, and the shifted result is masked
        // back to 16 bits at every step.
        for (size_t i = 0; i < size; ++i)
            reg = ((reg << 8) ^ t[((reg >> 8) ^ static_cast<unsigned char>(data[i])) & 0xFF]) & 0xFFFF;
        m_crc16 = static_cast<uint16_t>(reg);
    }
}

void clsCRC::AddString(const std::string& text) {
    // The checksum covers the converted code page bytes, so its result follows the system code
    // page.
    const std::string bytes = toCodePageBytes(text);
    AddBytes(bytes.data(), bytes.size());
}

int32_t clsCRC::CalculateString(const std::string& text) {
    Clear();
    AddString(text);
    return Value();
}

int32_t clsCRC::CalculateFile(const std::string& path) {
    Clear();
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened is not an error: the loop is skipped and the cleared value
        // comes back, which is 0 for both algorithms because the all-ones CRC-32 register reads
        // out inverted.
        char buffer[64 * 1024];
        qint64 n;
        while ((n = file.read(buffer, sizeof buffer)) > 0) AddBytes(buffer, static_cast<size_t>(n));
    }
    return Value();
}

int32_t clsCRC::Value() const {
    // The final inversion is applied only on read, so the stored register stays open for more
    // AddBytes.
    if (m_algorithm == 1) return static_cast<int32_t>(~m_crc32);
    return static_cast<int32_t>(m_crc16);
}

void clsCRC::SetValue(int32_t v) {
    // Stored inverted for CRC-32 so that Value returns v again; CRC-16 keeps only the low 16 bits,
    // so 0x12345 becomes 0x2345.
    if (m_algorithm == 1)
        m_crc32 = ~static_cast<uint32_t>(v);
    else
        m_crc16 = static_cast<uint16_t>(v & 0xFFFF);
}

// A fresh clsCRC is made on each call, so calls share no state.
int32_t crc32OfText(const std::string& text) {
    clsCRC crc;
    crc.SetAlgorithm(1);
    return crc.CalculateString(text);
}

} // namespace quillstone
