#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace quillstone {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Progress of EncryptClass: a percentage every 100 characters, and 0 at the end.
class EncryptClassEvents {
public:
    virtual ~EncryptClassEvents() = default;
    virtual void UpdateStatus(int32_t& Percent) {}
};
#pragma GCC diagnostic pop

// Keyed string encoding of saved layouts: a byte-wise nibble-substitution cipher followed by
// Base64 in lines of fixed length.
//
// This is NOT encryption. It hides a layout from casual reading and nothing more: the tables
// below are public, the key is short and usually the default, and nothing authenticates the
// text. Do not use it to protect anything.
//
// The S-boxes, notches, extra steps and key schedules are part of the report file format: files
// written with them can only be read with the very same values, so they never change.
class EncryptClass {
public:
    void SetEventSink(EncryptClassEvents* sink) { m_events = sink; }

    // Cipher, then Base64 with lines of 68 characters. Texts go through the code page rule; a
    // byte string that is not UTF-8 text is enciphered as it stands and marked, so that every
    // byte string decodes to itself.
    std::string EncodeString(const std::string& text, const std::string& key);
    std::string DecodeString(const std::string& text, const std::string& key);

    // The Base64 layer alone, on bytes. A line length below 10 is raised to 10; a line break
    // (CR LF) follows every group that fills a line. Decoding ignores anything outside the
    // alphabet (line breaks included) and stops at "=".
    static std::string EncodeStr64(const std::string& bytes, int32_t lineLength);
    static std::string DecodeStr64(const std::string& text);

    // The cipher layer alone, on bytes. schedule true selects the mixing key schedule (the one
    // used by EncodeString/DecodeString); false takes the key bytes' nibbles directly.
    std::string PROBAencodeString(const std::string& bytes, const std::string& key, bool schedule);
    std::string PROBAdecodeString(const std::string& bytes, const std::string& key, bool schedule);

private:
    using Nibbles = std::array<uint8_t, 33>; // 1-based, entry 0 unused
    void setKey(const std::string& keyBytes, bool schedule);
    void advance(const Nibbles& trace);
    void stepPosition(int position);
    void progress(size_t done, size_t total);

    EncryptClassEvents* m_events = nullptr;
    Nibbles m_k1{};
    Nibbles m_k2{};
};

} // namespace quillstone
