#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

namespace quillstone {

// The cross-reference of a file being written: where each object is. Kept in memory in blocks of
// 4,096 objects; the oldest blocks go to a temporary file without a name (in TMPDIR) once 64 are
// held (262,144 objects), so memory stays flat however many objects a long tagged report has. An object whose
// block has gone to the file and that is written later (a font, the page tree) is kept aside.
class PdfXref {
public:
    struct Entry {
        uint8_t kind = 0;   // 0 not written, 1 at an offset, 2 inside an object stream
        int64_t value = 0;  // the offset, or the object stream's number
        uint32_t index = 0; // the place in the object stream
    };

    PdfXref();
    ~PdfXref();
    PdfXref(const PdfXref&) = delete;
    PdfXref& operator=(const PdfXref&) = delete;

    // A new object number (from 1), not written yet.
    int32_t add();
    void set(int32_t number, const Entry& entry);
    // The numbers handed out, and one (object 0, which is never an object).
    int32_t size() const { return m_count; }
    int64_t largestValue() const { return m_largestValue; }
    uint32_t largestIndex() const { return m_largestIndex; }
    // Every entry from object 0 on, in order. False when the temporary file could not be read.
    bool forEach(const std::function<void(int32_t number, const Entry& entry)>& visit);

private:
    static constexpr int32_t kBlock = 4096;
    static constexpr size_t kKeptBlocks = 64;
    static uint64_t pack(const Entry& e);
    static Entry unpack(uint64_t bits);
    void spillOldest();

    std::deque<std::vector<uint64_t>> m_blocks; // in memory, from block m_firstBlock on
    int32_t m_firstBlock = 0;
    std::FILE* m_spill = nullptr;
    bool m_spillFailed = false;
    std::unordered_map<int32_t, uint64_t> m_late; // set after its block went to the file
    int32_t m_count = 1;
    int64_t m_largestValue = 0;
    uint32_t m_largestIndex = 0;
};

} // namespace quillstone
