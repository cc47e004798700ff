#pragma once
#include <cstdint>
#include <string>

namespace quillstone {

// Running checksum: CRC-16/XMODEM (Algorithm 0) or CRC-32 ISO-HDLC (Algorithm 1). Results come
// out as signed 32-bit values, so CRC-32 values above 0x7FFFFFFF are negative; picture keys
// derived from paths depend on that form.
class clsCRC {
public:
    int32_t Algorithm() const { return m_algorithm; }
    void SetAlgorithm(int32_t v);

    void Clear();
    // Feeds the text's code page bytes.
    void AddString(const std::string& text);
    void AddBytes(const char* data, size_t size);
    // Clear, feed, Value.
    int32_t CalculateString(const std::string& text);
    // The checksum of every byte of the file; the cleared value when it cannot be read.
    int32_t CalculateFile(const std::string& path);

    int32_t Value() const;
    void SetValue(int32_t v);

private:
    int32_t m_algorithm = 1;
    uint16_t m_crc16 = 0;
    uint32_t m_crc32 = 0xFFFFFFFFu;
};

// CRC-32 of the text's code page bytes, as clsCRC returns it.
int32_t crc32OfText(const std::string& text);

} // namespace quillstone
