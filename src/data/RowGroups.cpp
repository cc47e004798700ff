/*
 * Splits a row source into runs of equal key value in one forward pass, reading kChunk rows at a
 * time. m_next is the next unread source row, m_chunkFirst is the source index of m_chunk[0], and
 * m_inChunk is the position within the chunk. Next extends a group across refills until the value
 * changes, gathering DataFacts only for wanted groups, then hands out a GroupRows that reads the
 * group's range back later. RowGroups and every GroupRows share one RowGroupSource, whose mutex
 * serializes each call into the source. Once m_error is set, fillChunk and Next return false.
 */
#include "data/RowGroups.h"

#include <algorithm>
#include <mutex>

#include "data/DataFacts.h"
#include "platform/LibraryText.h"
#include "render/DataItemCollection.h"

namespace quillstone {

namespace {
// Rows read at a time while looking for the next group.
constexpr int32_t kChunk = 512;
} // namespace

// Held by shared_ptr, so the source lives as long as any group's rows still hold it, even after
// RowGroups is gone.
struct RowGroupSource {
    RowSourcePtr source;
    std::mutex lock;
};

namespace {

// The rows of one group, read back from the source they came from.
class GroupRows final : public RowSource {
public:
    GroupRows(std::shared_ptr<RowGroupSource> shared, int64_t first, int64_t count, DataFacts facts)
        : m_shared(std::move(shared)), m_first(first), m_count(count), m_facts(std::move(facts)) {}

    int64_t RowCount() override { return m_count; }
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override {
        if (First < 0 || Count < 1 || First >= m_count) return {};
        // Clamps the window to the group: in a group of 10 rows, First 8 and Count 5 read 2 rows,
        // source rows m_first+8 and m_first+9.
        const auto count = static_cast<int32_t>(std::min<int64_t>(Count, m_count - First));
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        return m_shared->source->Rows(m_first + First, count);
    }
    // The facts were gathered during Next, so answering needs no call into the source and no lock.
    std::vector<std::pair<std::string, std::string>> SystemTexts() override { return m_facts.SystemTexts(); }
    std::string Error() override {
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        return m_shared->source->Error();
    }

private:
    std::shared_ptr<RowGroupSource> m_shared;
    int64_t m_first;
    int64_t m_count;
    DataFacts m_facts;
};

} // namespace

RowGroups::RowGroups(RowSourcePtr Source, std::string Key,
                     std::function<bool(int64_t Index, const std::string& Value)> Wanted)
    : m_shared(std::make_shared<RowGroupSource>()), m_key(std::move(Key)), m_wanted(std::move(Wanted)) {
    m_shared->source = std::move(Source);
    // With no source m_rows stays 0, so Next returns false at once and Error returns empty.
    if (!m_shared->source) return;
    try {
        // A negative count becomes 0; a throwing count leaves 0 rows and an error that stops Next.
        m_rows = std::max<int64_t>(0, m_shared->source->RowCount());
    } catch (const std::exception& e) {
        m_error = libraryText("RowGroups", "the rows could not be counted: %1").arg(e.what());
    }
}

RowGroups::~RowGroups() = default;

bool RowGroups::fillChunk() {
    m_chunk.clear();
    m_inChunk = 0;
    // Set before the early return so that m_chunkFirst + m_inChunk stays the source index of the
    // next row.
    m_chunkFirst = m_next;
    if (m_next >= m_rows || !m_error.empty()) return false;
    // Never past the counted rows: with 1300 rows and m_next at 1024, 276 are asked for.
    const auto count = static_cast<int32_t>(std::min<int64_t>(kChunk, m_rows - m_next));
    {
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        try {
            m_chunk = m_shared->source->Rows(m_next, count);
        } catch (const std::exception& e) {
            m_error = libraryText("RowGroups", "the rows could not be read: %1").arg(e.what());
        }
        if (m_error.empty() && m_chunk.empty()) {
            // A source that hands over fewer rows than it counted has failed or shrunk: the
            // groups end there rather than being cut at an unknown place.
            const std::string why = m_shared->source->Error();
            m_error = why.empty() ? libraryText("RowGroups", "the rows ended after %1 of %2")
                                        .arg(std::to_string(m_next))
                                        .arg(std::to_string(m_rows))
                                        .str()
                                  : why;
        }
    }
    // Advances by the rows actually handed over, so a short but non-empty chunk is followed by a
    // read from where it stopped.
    m_next += static_cast<int64_t>(m_chunk.size());
    return !m_chunk.empty();
}

bool RowGroups::Next(RowGroup& Group) {
    for (;;) {
        if (m_inChunk >= m_chunk.size() && !fillChunk()) return false;
        const auto valueOf = [this](const DataItemCollection* row) {
            // A null row or a missing column reads as empty, so such rows join a run of rows whose
            // value is empty.
            const PropertyClass* cell = row ? row->Find(m_key) : nullptr;
            return cell ? cell->Value() : std::string();
        };
        RowGroup group;
        // Counts every group, wanted or not, so Index matches the position among all groups.
        group.Index = m_groups++;
        group.First = m_chunkFirst + static_cast<int64_t>(m_inChunk);
        group.Value = valueOf(m_chunk[m_inChunk].get());
        // Asked once, at the group's first row, before any of its rows are counted.
        const bool wanted = !m_wanted || m_wanted(group.Index, group.Value);
        DataFacts facts;
        // The group goes on while the value stays, across as many chunks as it needs.
        for (;;) {
            while (m_inChunk < m_chunk.size()) {
                const DataItemCollection* row = m_chunk[m_inChunk].get();
                if (valueOf(row) != group.Value) break;
                if (wanted && row) facts.AddRow(*row);
                ++group.Count;
                ++m_inChunk;
            }
            // Stops when the value changed inside the chunk or no rows are left; a refill moves
            // m_chunkFirst, but group.First was fixed at the first row.
            if (m_inChunk < m_chunk.size() || !fillChunk()) break;
        }
        if (!m_error.empty()) return false; // a group cut short by a read error is no document
        // An unwanted group is skipped whole and Group is left as it was; GroupCount still
        // includes it.
        if (!wanted) continue;
        group.Rows = std::make_shared<GroupRows>(m_shared, group.First, group.Count, std::move(facts));
        Group = std::move(group);
        return true;
    }
}

std::string RowGroups::Error() {
    // This object's own read error comes first; otherwise the source's own report.
    if (!m_error.empty()) return m_error;
    if (!m_shared->source) return {};
    const std::lock_guard<std::mutex> hold(m_shared->lock);
    return m_shared->source->Error();
}

} // namespace quillstone
