#pragma once
#include <cstdint>
#include <memory>
#include <string>

class QIODevice;

namespace quillstone {

// Bytes of a data file (or of a text in memory) read in chunks, so that a reader holds one
// chunk whatever the size of the file. Readers take bytes one at a time with peek() and get().
class ByteSource {
public:
    // Opens the file for reading; null with a one-line reason in error when it cannot, or when
    // it is not a regular file (a device or a pipe could be read without end) or is larger
    // than maxBytes.
    static std::unique_ptr<ByteSource> openFile(const std::string& path, std::string& error,
                                                int64_t maxBytes = INT64_MAX);
    static std::unique_ptr<ByteSource> fromBytes(std::string bytes);
    ~ByteSource();

    // The next byte (0-255), or -1 at the end of the data or after a read error.
    int peek() {
        if (m_pos == m_end && !refill()) return -1;
        return static_cast<unsigned char>(m_buffer[m_pos]);
    }
    int get() {
        if (m_pos == m_end && !refill()) return -1;
        return static_cast<unsigned char>(m_buffer[m_pos++]);
    }
    // Skips a UTF-8 byte-order mark at the current position.
    void skipByteOrderMark();
    // Set when reading the file failed part-way (the data then ends early).
    const std::string& readError() const { return m_readError; }

private:
    ByteSource() = default;
    bool refill();

    std::unique_ptr<QIODevice> m_device; // null for bytes in memory
    std::string m_buffer;
    size_t m_pos = 0;
    size_t m_end = 0;
    std::string m_readError;
};

} // namespace quillstone
