/*
 * Records where each PDF object number is written, packing each entry into 64 bits and keeping the
 * entries in blocks of kBlock numbers. add hands out numbers and opens a new block whenever the
 * last one is full. Once more than kKeptBlocks blocks are held, it appends the oldest to a
 * temporary file with no name. set writes to the in-memory blocks, or to m_late for numbers whose
 * block is already in the file. forEach reads the file blocks back in order, then the in-memory
 * ones, and an entry in m_late replaces the stored one.
 */
#include "pdf/PdfXref.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace quillstone {

namespace {
// A file without a name in the temporary folder: it goes with the process however it ends.
std::FILE* namelessFile() {
    const char* dir = std::getenv("TMPDIR");
    std::string path = std::string(dir && *dir ? dir : "/tmp") + "/quillstone-xref-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0) return nullptr;
    // mkstemp fills in the XXXXXX and opens the file; unlinking it at once leaves it reachable
    // only through the descriptor.
    unlink(path.c_str());
    std::FILE* file = fdopen(fd, "w+b");
    if (!file) close(fd);
    return file;
}
} // namespace

PdfXref::PdfXref() { m_blocks.emplace_back(kBlock, 0); }

PdfXref::~PdfXref() {
    if (m_spill) std::fclose(m_spill);
}

uint64_t PdfXref::pack(const Entry& e) {
    // Kind goes in the top 2 bits, value in the next 40 and index in the low 22; for example kind
    // 1 at offset 1000 packs to (1<<62)|(1000<<22).
    return (static_cast<uint64_t>(e.kind & 3) << 62) | ((static_cast<uint64_t>(e.value) & ((1ULL << 40) - 1)) << 22) |
           (e.index & ((1u << 22) - 1));
}

PdfXref::Entry PdfXref::unpack(uint64_t bits) {
    Entry e;
    e.kind = static_cast<uint8_t>(bits >> 62);
    e.value = static_cast<int64_t>((bits >> 22) & ((1ULL << 40) - 1));
    e.index = static_cast<uint32_t>(bits & ((1u << 22) - 1));
    return e;
}

int32_t PdfXref::add() {
    const int32_t number = m_count++;
    // Number 4096 falls in block 1; with m_firstBlock 0 and one block held, 1 >= 0+1, so a new
    // zeroed block is opened.
    if (number / kBlock >= m_firstBlock + static_cast<int32_t>(m_blocks.size())) {
        m_blocks.emplace_back(kBlock, 0);
        if (m_blocks.size() > kKeptBlocks && !m_spillFailed) spillOldest();
    }
    return number;
}

void PdfXref::spillOldest() {
    if (!m_spill) m_spill = namelessFile();
    const std::vector<uint64_t>& block = m_blocks.front();
    if (!m_spill || std::fwrite(block.data(), sizeof(uint64_t), block.size(), m_spill) != block.size()) {
        m_spillFailed = true; // kept in memory from here on
        return;
    }
    // The block is dropped only after a full write, so the file holds blocks 0 to m_firstBlock-1
    // in order.
    m_blocks.pop_front();
    ++m_firstBlock;
}

void PdfXref::set(int32_t number, const Entry& entry) {
    // Object 0 and numbers not yet handed out are ignored.
    if (number <= 0 || number >= m_count) return;
    if (entry.value > m_largestValue) m_largestValue = entry.value;
    if (entry.index > m_largestIndex) m_largestIndex = entry.index;
    const int32_t block = number / kBlock;
    if (block < m_firstBlock)
        m_late[number] = pack(entry);
    else
        m_blocks[static_cast<size_t>(block - m_firstBlock)][static_cast<size_t>(number % kBlock)] = pack(entry);
}

bool PdfXref::forEach(const std::function<void(int32_t, const Entry&)>& visit) {
    int32_t number = 0;
    auto block = [&](const std::vector<uint64_t>& bits) {
        // The bound on m_count stops the last block at the numbers actually handed out.
        for (size_t i = 0; i < bits.size() && number < m_count; ++i, ++number) {
            auto late = m_late.find(number);
            visit(number, unpack(late != m_late.end() ? late->second : bits[i]));
        }
    };
    if (m_firstBlock > 0) {
        // Buffered writes must reach the file before it is read back from the start.
        if (!m_spill || std::fflush(m_spill) != 0 || std::fseek(m_spill, 0, SEEK_SET) != 0) return false;
        std::vector<uint64_t> bits(kBlock);
        for (int32_t b = 0; b < m_firstBlock; ++b) {
            if (std::fread(bits.data(), sizeof(uint64_t), bits.size(), m_spill) != bits.size()) return false;
            block(bits);
        }
    }
    for (const auto& bits : m_blocks) block(bits);
    return true;
}

} // namespace quillstone
