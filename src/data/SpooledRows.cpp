#include "data/SpooledRows.h"

#include <QDir>
#include <QTemporaryFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <unordered_map>

#include "data/RowReader.h"
#include "platform/KeyedList.h"
#include "platform/LibraryText.h"
#include "render/DataItem.h"
#include "render/DataItemCollection.h"

namespace quillstone {

namespace {

// Rows between two entries of the block index: the index stays small, and a page reads at most
// this many rows more than it shows.
constexpr int64_t kBlock = 64;
constexpr size_t kFlushAt = 1 << 20;

// Cell flags.
constexpr unsigned kHasItem = 1;        // the cell carries a DataItem
constexpr unsigned kCaptionIsValue = 2; // the item's caption is the cell's value
constexpr unsigned kItemValueIsValue = 4;
constexpr unsigned kHasTag = 8;

constexpr size_t kDropped = SIZE_MAX;

void putNumber(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

void putText(std::string& out, const std::string& s) {
    putNumber(out, s.size());
    out += s;
}

// Reads back what putNumber and putText wrote; any read past the end marks the input bad.
class Decoder {
public:
    Decoder(const char* data, size_t size) : m_p(data), m_end(data + size) {}
    bool bad() const { return m_bad; }
    bool atEnd() const { return m_p >= m_end; }
    uint64_t number() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_p >= m_end) return fail();
            const auto b = static_cast<unsigned char>(*m_p++);
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        return fail();
    }
    std::string text() {
        std::string s;
        text(s);
        return s;
    }
    // Into out, whose storage is used again: a page's cells need no string of their own on the way.
    void text(std::string& out) {
        const uint64_t n = number();
        if (m_bad || n > static_cast<uint64_t>(m_end - m_p)) {
            fail();
            out.clear();
            return;
        }
        out.assign(m_p, static_cast<size_t>(n));
        m_p += n;
    }
    void skipText() {
        const uint64_t n = number();
        if (m_bad || n > static_cast<uint64_t>(m_end - m_p))
            fail();
        else
            m_p += n;
    }

private:
    uint64_t fail() {
        m_bad = true;
        m_p = m_end;
        return 0;
    }
    const char* m_p;
    const char* m_end;
    bool m_bad = false;
};

// Rows kept to be filled again: a page's worth and more, never a whole export's chunk of them.
constexpr size_t kLentKept = 1024;

// Passes over the rest of a cell (after its key and flags) without keeping it.
void skipCell(Decoder& in, uint64_t flags) {
    in.skipText();
    if (flags & kHasTag) in.skipText();
    if (flags & kHasItem) {
        in.number();
        in.number();
        if (!(flags & kCaptionIsValue)) in.skipText();
        if (!(flags & kItemValueIsValue)) in.skipText();
    }
}

} // namespace

struct SpooledRows::ReadCell {
    size_t key = 0;
    uint64_t flags = 0;
    std::string value, tag, caption, itemValue;
    OleColor fore = 0, back = 0;
    // A long value, held once: the cell, its caption and its item's value share it.
    TextValue shared;
    bool big = false;
};

SpooledRows::SpooledRows(RowReader& reader, std::function<bool(const std::string&)> KeepColumn)
    : m_keep(std::move(KeepColumn)), m_source(reader.Source()) {
    if (!spool(reader)) {
        m_file.reset();
        m_blocks.clear();
        m_rows = 0;
    }
    m_buffer = std::string();
}

SpooledRows::~SpooledRows() = default;

size_t SpooledRows::keyIndex(const std::string& key, size_t hint) {
    // Cells mostly come in the order of their columns: the one after the last cell's column is
    // tried first, so the common row costs no hashing, and a row of thousands of columns costs
    // one look-up per cell rather than a scan of every key.
    if (hint < m_keys.size() && m_keys[hint] == key) return hint;
    auto [it, added] = m_keyIndex.emplace(key, kDropped);
    if (added && (!m_keep || m_keep(key))) {
        it->second = m_keys.size();
        m_keys.push_back(key);
    }
    return it->second;
}

// The reason a file operation failed: the system's word for errno where Qt has none of its own.
std::string SpooledRows::reason(int error) const {
    const std::string qt = m_file ? m_file->errorString().toStdString() : std::string();
    return error != 0 && (qt.empty() || qt == "Unknown error") ? std::strerror(error) : qt;
}

bool SpooledRows::flush() {
    if (m_buffer.empty()) return true;
    errno = 0;
    if (m_file->write(m_buffer.data(), static_cast<qint64>(m_buffer.size())) != static_cast<qint64>(m_buffer.size()) ||
        !m_file->flush()) {
        m_error = libraryText("SpooledRows", "cannot keep the rows of %1 in a temporary file: %2")
                      .arg(m_source)
                      .arg(reason(errno));
        return false;
    }
    m_size += m_buffer.size();
    m_buffer.clear();
    return true;
}

bool SpooledRows::spool(RowReader& reader) {
    m_file = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath("quillstone-rows-XXXXXX"));
    errno = 0;
    if (!m_file->open()) {
        m_error = libraryText("SpooledRows", "cannot make a temporary file for the rows of %1 in %2: %3")
                      .arg(m_source)
                      .arg(QDir::tempPath().toStdString())
                      .arg(reason(errno));
        return false;
    }
    std::vector<size_t> columns;
    std::string encoded; // one row, written after its length so that rows are read back one by one
    while (auto row = reader.Next()) {
        if (m_rows % kBlock == 0) m_blocks.push_back(m_size + m_buffer.size());
        encoded.clear();
        columns.clear();
        size_t kept = 0, hint = 0;
        for (const auto& cell : *row) {
            const size_t column = keyIndex(cell->Key(), hint);
            columns.push_back(column);
            if (column == kDropped) continue;
            ++kept;
            hint = column + 1;
        }
        putNumber(encoded, kept);
        size_t position = 0;
        for (const auto& cell : *row) {
            const size_t column = columns[position++];
            if (column == kDropped) continue;
            const DataItem* item = cell->TagObject().get();
            unsigned flags = 0;
            if (item) {
                flags |= kHasItem;
                if (item->Caption() == cell->Value()) flags |= kCaptionIsValue;
                if (item->Value() == cell->Value()) flags |= kItemValueIsValue;
            }
            if (!cell->Tag().empty()) flags |= kHasTag;
            putNumber(encoded, column);
            putNumber(encoded, flags);
            putText(encoded, cell->Value());
            if (flags & kHasTag) putText(encoded, cell->Tag());
            if (item) {
                putNumber(encoded, item->ForeColor());
                putNumber(encoded, item->BackColor());
                if (!(flags & kCaptionIsValue)) putText(encoded, item->Caption());
                if (!(flags & kItemValueIsValue)) putText(encoded, item->Value());
            }
        }
        putNumber(m_buffer, encoded.size());
        m_buffer += encoded;
        ++m_rows;
        if (m_buffer.size() >= kFlushAt && !flush()) return false;
    }
    if (reader.Failed()) {
        m_error = reader.Error();
        return false;
    }
    m_facts = reader.Facts();
    return flush();
}

// A row handed out before gets this row's cells when it has the same columns in the same order
// and no one else holds a cell of it: its strings keep their storage, so reading a page back
// costs no allocation once the first page was read. False leaves the row as it was.
bool SpooledRows::refill(DataItemCollection& row, size_t cells) const {
    static const std::string kNoKey;
    if (static_cast<size_t>(row.Count()) != cells) return false;
    size_t c = 0;
    for (const auto& cell : row) {
        const ReadCell& in = m_cells[c++];
        if (!cell || cell.use_count() != 1 || cell->Key() != (in.key < m_keys.size() ? m_keys[in.key] : kNoKey))
            return false;
    }
    c = 0;
    for (const auto& cell : row) {
        const ReadCell& in = m_cells[c++];
        if (in.big)
            cell->SetValueText(in.shared);
        else
            cell->SetValue(in.value);
        cell->SetTag(in.tag);
        if (!(in.flags & kHasItem)) {
            cell->SetTagObject(nullptr);
            continue;
        }
        std::shared_ptr<DataItem> item = cell->TagObject();
        // Held elsewhere too (a page's cells keep their items until the next page): a new one.
        if (!item || item.use_count() != 2) item = std::make_shared<DataItem>();
        fillItem(*item, in);
        cell->SetTagObject(std::move(item));
    }
    return true;
}

void SpooledRows::fillItem(DataItem& item, const ReadCell& in) {
    item.SetForeColor(in.fore);
    item.SetBackColor(in.back);
    if (!(in.flags & kCaptionIsValue))
        item.SetCaption(in.caption);
    else if (in.big)
        item.SetCaptionText(in.shared);
    else
        item.SetCaption(in.value);
    if (!(in.flags & kItemValueIsValue))
        item.SetValue(in.itemValue);
    else if (in.big)
        item.SetValueText(in.shared);
    else
        item.SetValue(in.value);
}

void SpooledRows::build(DataItemCollection& row, size_t cells) const {
    static const std::string kNoKey;
    for (size_t c = 0; c < cells; ++c) {
        const ReadCell& in = m_cells[c];
        static const std::string kNone;
        auto cell = row.Add(in.key < m_keys.size() ? m_keys[in.key] : kNoKey, in.big ? kNone : in.value);
        if (in.big) cell->SetValueText(in.shared);
        if (in.flags & kHasTag) cell->SetTag(in.tag);
        if (in.flags & kHasItem) {
            auto item = std::make_shared<DataItem>();
            fillItem(*item, in);
            cell->SetTagObject(std::move(item));
        }
    }
}

std::vector<std::shared_ptr<DataItemCollection>> SpooledRows::Rows(int64_t First, int32_t Count) {
    return read(First, Count, nullptr);
}

std::vector<std::shared_ptr<DataItemCollection>> SpooledRows::PartialRows(int64_t First, int32_t Count,
                                                                          const std::vector<std::string>& Keys) {
    std::vector<bool> kept(m_keys.size(), false);
    for (size_t k = 0; k < m_keys.size(); ++k)
        kept[k] = std::any_of(Keys.begin(), Keys.end(),
                              [&](const std::string& key) { return NoCaseEqual{}(key, m_keys[k]); });
    return read(First, Count, &kept);
}

std::vector<std::shared_ptr<DataItemCollection>> SpooledRows::read(int64_t First, int32_t Count,
                                                                   const std::vector<bool>* kept) {
    std::vector<std::shared_ptr<DataItemCollection>> rows;
    // The rows of the last call that only this source still holds are filled again. The fence
    // orders what their last holder did with them before what is written into them here.
    std::vector<std::shared_ptr<DataItemCollection>> spare;
    for (auto& row : m_lent)
        if (row.use_count() == 1) spare.push_back(std::move(row));
    m_lent.clear();
    std::atomic_thread_fence(std::memory_order_acquire);
    if (!m_file || First < 0 || Count < 1 || First >= m_rows) return rows;
    const int64_t last = std::min<int64_t>(First + Count, m_rows) - 1;
    const size_t fromBlock = static_cast<size_t>(First / kBlock);
    // Row by row, each read on its own: the bytes in memory are one row's, whatever the window.
    bool bad = !m_file->seek(static_cast<qint64>(m_blocks[fromBlock]));
    const auto failedRead = [&] {
        m_error = libraryText("SpooledRows", "cannot read back the rows of %1: %2")
                      .arg(m_source)
                      .arg(m_file->errorString().toStdString());
        rows.clear();
        return rows;
    };
    if (bad) return failedRead();
    rows.reserve(static_cast<size_t>(last - First + 1));
    for (int64_t r = static_cast<int64_t>(fromBlock) * kBlock; r <= last && !bad; ++r) {
        uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            char b = 0;
            if (shift > 63 || !m_file->getChar(&b)) {
                bad = true;
                break;
            }
            length |= static_cast<uint64_t>(static_cast<unsigned char>(b) & 0x7F) << shift;
            if (!(static_cast<unsigned char>(b) & 0x80)) break;
        }
        if (bad || length > m_size) break;
        if (r < First) {
            bad = !m_file->seek(m_file->pos() + static_cast<qint64>(length));
            continue;
        }
        m_row.resize(static_cast<size_t>(length));
        if (m_file->read(m_row.data(), static_cast<qint64>(length)) != static_cast<qint64>(length)) return failedRead();
        Decoder in(m_row.data(), m_row.size());
        const uint64_t cells = in.number();
        size_t read = 0;
        for (uint64_t c = 0; c < cells && !in.bad(); ++c) {
            const size_t key = static_cast<size_t>(in.number());
            const uint64_t flags = in.number();
            if (kept && (key >= kept->size() || !(*kept)[key])) {
                skipCell(in, flags); // a column the caller did not ask for
                continue;
            }
            if (read == m_cells.size()) m_cells.emplace_back(); // grows only with cells actually read
            ReadCell& cell = m_cells[read++];
            cell.key = key;
            cell.flags = flags;
            in.text(cell.value);
            cell.big = cell.value.size() >= TextValue::kSharedFrom;
            if (cell.big) cell.shared.Set(std::move(cell.value)); // held once from here on
            if (cell.flags & kHasTag)
                in.text(cell.tag);
            else
                cell.tag.clear();
            if (cell.flags & kHasItem) {
                cell.fore = static_cast<OleColor>(in.number());
                cell.back = static_cast<OleColor>(in.number());
                if (!(cell.flags & kCaptionIsValue)) in.text(cell.caption);
                if (!(cell.flags & kItemValueIsValue)) in.text(cell.itemValue);
            }
        }
        bad = in.bad();
        if (bad) break;
        std::shared_ptr<DataItemCollection> row;
        while (!row && !spare.empty()) {
            if (refill(*spare.back(), read)) row = std::move(spare.back());
            spare.pop_back(); // a row of other columns is let go
        }
        if (!row) {
            row = std::make_shared<DataItemCollection>();
            build(*row, read);
        }
        rows.push_back(std::move(row));
    }
    if (bad) {
        m_error = libraryText("SpooledRows", "the kept rows of %1 are damaged").arg(m_source);
        rows.clear();
        return rows;
    }
    if (rows.size() <= kLentKept) m_lent = rows;
    return rows;
}

} // namespace quillstone
