#include "render/DetailFeed.h"

#include <algorithm>

#include "platform/CodePage.h"
#include "platform/KeyedList.h"
#include "platform/Numbers.h"
#include "render/RenderLimits.h"

namespace quillstone {

DetailSource::~DetailSource() = default;

namespace {

const std::string& cellValue(const DataItemCollection* row, const std::string& key) {
    static const std::string kEmpty;
    const PropertyClass* cell = row ? row->Find(key) : nullptr;
    return cell ? cell->Value() : kEmpty;
}

// The text of a nested array in a cell: the item's value (where the JSON reader keeps it), else the
// cell's own text when that is an array (a CSV field or a database's JSON column).
std::string nestedText(const DataItemCollection& master, const std::string& column) {
    const PropertyClass* cell = master.Find(column);
    if (!cell) return {};
    const auto isArray = [](const std::string& text) {
        const size_t first = text.find_first_not_of(" \t\r\n");
        return first != std::string::npos && text[first] == '[';
    };
    if (const DataItemPtr& item = cell->TagObject(); item && isArray(item->Value())) return item->Value();
    return isArray(cell->Value()) ? cell->Value() : std::string();
}

} // namespace

void DataSets::add(DataSetEntry entry) {
    for (auto& set : m_sets)
        if (equalsNoCase(set.Name, entry.Name)) {
            set = std::move(entry);
            return;
        }
    m_sets.push_back(std::move(entry));
}

const DataSetEntry* DataSets::find(const std::string& name) const {
    for (const auto& set : m_sets)
        if (equalsNoCase(set.Name, name)) return &set;
    return nullptr;
}

std::vector<DataItemCollectionPtr> HeldRowSource::Rows(int64_t First, int32_t Count) {
    std::vector<DataItemCollectionPtr> rows;
    const int64_t size = static_cast<int64_t>(m_rows.size());
    for (int64_t r = std::max<int64_t>(0, First); r < size && r < First + Count; ++r)
        rows.push_back(m_rows[static_cast<size_t>(r)]);
    return rows;
}

int compareKeys(const std::string& a, const std::string& b) {
    double x = 0, y = 0;
    if (parseNumber(a, x) && parseNumber(b, y)) return x < y ? -1 : (y < x ? 1 : 0);
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// ---------------------------------------------------------------- lines held per master row

void HeldLinesFeed::open(int64_t index, const DataItemCollection* master, int64_t) {
    if (index == m_index) return;
    m_index = index;
    m_lines.clear();
    if (!master) return;
    try {
        m_lines = m_fetch(*master);
    } catch (const std::exception&) {
        // Lines that cannot be had leave the master row without lines.
        m_lines.clear();
    }
    if (static_cast<int64_t>(m_lines.size()) > kMaxLinesPerMaster) {
        m_lines.resize(static_cast<size_t>(kMaxLinesPerMaster));
        if (m_counting) {
            if (m_cutMasters++ == 0) m_firstCut = index;
        }
    }
}

DataItemCollectionPtr HeldLinesFeed::line(int64_t i) {
    return i >= 0 && i < static_cast<int64_t>(m_lines.size()) ? m_lines[static_cast<size_t>(i)] : nullptr;
}

std::unique_ptr<DetailFeed> nestedLinesFeed(std::string column, NestedRowsParser parse) {
    return std::make_unique<HeldLinesFeed>(
        [column = std::move(column), parse = std::move(parse)](const DataItemCollection& master) {
            const std::string text = nestedText(master, column);
            return text.empty() || !parse ? std::vector<DataItemCollectionPtr>() : parse(text);
        });
}

std::unique_ptr<DetailFeed> sourceLinesFeed(DetailSourcePtr source) {
    return std::make_unique<HeldLinesFeed>([source = std::move(source)](const DataItemCollection& master) {
        std::vector<DataItemCollectionPtr> lines = source->Lines(master);
        lines.erase(std::remove(lines.begin(), lines.end(), nullptr), lines.end());
        return lines;
    });
}

// ---------------------------------------------------------------- lines read in step

namespace {
int64_t rowCount(const RowSourcePtr& source) {
    try {
        return source ? source->RowCount() : 0;
    } catch (const std::exception&) {
        return 0; // a source that cannot count its rows gives none
    }
}
} // namespace

MergeLinesFeed::MergeLinesFeed(RowSourcePtr lines, std::string masterKey, std::string lineKey)
    : m_source(lines), m_rows(lines, rowCount(lines)), m_masterKey(std::move(masterKey)),
      m_lineKey(std::move(lineKey)) {
    m_rows.setWindow(1024);
}

const std::string& MergeLinesFeed::keyOf(int64_t row, bool single) {
    return cellValue(single ? m_rows.single(row) : m_rows.row(row), m_lineKey);
}

bool MergeLinesFeed::before(int64_t row, bool single) { return compareKeys(keyOf(row, single), m_key) < 0; }

void MergeLinesFeed::open(int64_t index, const DataItemCollection* master, int64_t from) {
    if (index == m_index && from == m_from) return;
    m_index = index;
    m_from = from;
    m_end = -1;
    m_key = cellValue(master, m_masterKey);
    const int64_t count = m_rows.count();
    from = std::clamp<int64_t>(from, 0, count);
    // A run of master rows that begins where the last one ended (the next document of a batch)
    // starts its search there; lines before it are not lines without a master then.
    bool hinted = false;
    if (m_hint > from && m_hint <= count && before(m_hint - 1, true)) {
        from = m_hint;
        hinted = true;
    }
    // Lines that sort before the master row's key have no master: they are passed over, by a
    // search that doubles its step and then halves it, so that a long run of them costs few reads.
    int64_t start = from;
    if (start < count && before(start)) {
        int64_t low = start, step = 1; // low sorts before the key
        int64_t high = count;          // high does not, or is the end
        for (;;) {
            const int64_t probe = low + step;
            if (probe >= count) break;
            if (!before(probe, step > 1)) {
                high = probe;
                break;
            }
            low = probe;
            step *= 2;
        }
        while (high - low > 1) {
            const int64_t mid = low + (high - low) / 2;
            if (before(mid, true))
                low = mid;
            else
                high = mid;
        }
        start = high;
    }
    if (m_counting && !hinted) m_stray += start - from;
    m_start = start;
}

DataItemCollectionPtr MergeLinesFeed::line(int64_t i) {
    if (i < 0 || m_index < 0) return nullptr;
    const int64_t row = m_start + i;
    if (row >= m_rows.count()) return nullptr;
    DataItemCollectionPtr r = m_rows.shared(row);
    if (!r || compareKeys(cellValue(r.get(), m_lineKey), m_key) != 0) return nullptr;
    return r;
}

int64_t MergeLinesFeed::end() {
    if (m_end < 0) {
        int64_t n = 0;
        while (line(n)) ++n;
        m_end = m_start + n;
        m_hint = m_end;
    }
    return m_end;
}

} // namespace quillstone
