#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <quillstone/platform/Export.h>
#include <quillstone/render/RowSource.h>

namespace quillstone {

class DataItemCollection;
struct RowGroupSource; // the source and the lock that the group sources share

/// One run of rows with the same value in the splitting column: a document of its own.
struct QS_EXPORT RowGroup {
    int64_t Index = -1; // the group's position among all groups of the source, from 0
    std::string Value;  // the splitting column's value in each of its rows
    int64_t First = 0;  // its first row in the source, from 0
    int64_t Count = 0;  // its rows
    // The group's rows as a row source of their own, with their own column facts ("[SUM:KEY]"
    // and the rest count these rows only); null for a group that was not wanted.
    RowSourcePtr Rows;
};

/// Cuts a row source into groups where the value of one column changes from one row to the next,
/// in the order the rows arrive (sorted by the source, as for group bands): one pass over the rows,
/// a chunk at a time, so memory stays flat however many rows and groups there are. Each group's
/// rows are read back from the source when its document is drawn (ReportDocument::BeginDocument).
///
/// \code
/// RowGroups groups(DataSource::PullFile("invoices.csv"), "INVOICE");
/// RowGroup group;
/// while (groups.Next(group)) {
///     report.BeginDocument(group.Rows);
///     report.ExportPdf("out/" + group.Value + ".pdf"); // make the value a safe file name first
/// }
/// if (!groups.Error().empty()) return fail(groups.Error());
/// \endcode
///
/// The group sources may be drawn on other threads while Next goes on (one document per thread):
/// every call into the source is made by one thread at a time.
class QS_EXPORT RowGroups {
public:
    // Wanted decides, by the group's index and value (asked at its first row), which groups get
    // their rows and column facts; the others are only counted (a shard of a batch). Without it
    // every group is wanted.
    RowGroups(RowSourcePtr Source, std::string Key,
              std::function<bool(int64_t Index, const std::string& Value)> Wanted = {});
    ~RowGroups();
    RowGroups(const RowGroups&) = delete;
    RowGroups& operator=(const RowGroups&) = delete;

    // The next wanted group; false when there is none left (or the source failed: see Error).
    bool Next(RowGroup& Group);
    // Groups found so far, wanted or not.
    int64_t GroupCount() const { return m_groups; }
    // Why the rows could not be read; empty while all is well.
    std::string Error();

private:
    bool fillChunk();
    std::shared_ptr<RowGroupSource> m_shared;
    std::string m_key;
    std::function<bool(int64_t, const std::string&)> m_wanted;
    int64_t m_rows = 0;
    int64_t m_next = 0; // the next row to read
    int64_t m_groups = 0;
    std::vector<std::shared_ptr<DataItemCollection>> m_chunk;
    size_t m_inChunk = 0; // the next row of m_chunk
    int64_t m_chunkFirst = 0;
    std::string m_error;
};

} // namespace quillstone
