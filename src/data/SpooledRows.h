#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <quillstone/data/DataFacts.h>
#include <quillstone/render/RowSource.h>

#include <quillstone/platform/Export.h>

class QTemporaryFile;

namespace quillstone {

class RowReader;
class DataItem;

/// The rows of a data source as a row source whose memory does not grow with the rows: the rows
/// are read once, in order, into a compact form in a temporary file (removed with the object),
/// and the rows of a page are read back from there when the page is drawn. The column facts of
/// all rows are ready before the first page. Open one with DataSource::PullFile or
/// DataSource::PullQuery.
///
/// \code
/// auto rows = DataSource::PullFile("orders.json");
/// if (!rows->Ok()) return showError(rows->Error());
/// designer.SetRowSource(rows);
/// \endcode
class QS_EXPORT SpooledRows final : public RowSource {
public:
    // Reads every row of the reader; a reader that fails gives a source that is not Ok(). With
    // KeepColumn, only the cells of the columns it keeps are kept (a report that shows a few
    // columns of a wide file need not keep the rest); the column facts count every column.
    explicit SpooledRows(RowReader& reader, std::function<bool(const std::string&)> KeepColumn = {});
    ~SpooledRows() override;
    SpooledRows(const SpooledRows&) = delete;
    SpooledRows& operator=(const SpooledRows&) = delete;

    bool Ok() const { return m_error.empty(); }
    // One line naming the file and line, or the database and the driver's message.
    std::string Error() override { return m_error; }
    const DataFacts& Facts() const { return m_facts; }

    int64_t RowCount() override { return m_rows; }
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override;
    // Only the cells of Keys are made; the others are skipped as they are read.
    std::vector<std::shared_ptr<DataItemCollection>> PartialRows(int64_t First, int32_t Count,
                                                                 const std::vector<std::string>& Keys) override;
    std::vector<std::pair<std::string, std::string>> SystemTexts() override { return m_facts.SystemTexts(); }

private:
    // The rows; with kept, only the cells of the kept columns' positions.
    std::vector<std::shared_ptr<DataItemCollection>> read(int64_t First, int32_t Count, const std::vector<bool>* kept);
    bool spool(RowReader& reader);
    bool flush();
    std::string reason(int error) const;
    // The position of a kept column's key, or kDropped; after the position hint, a hash look-up.
    size_t keyIndex(const std::string& key, size_t hint);
    struct ReadCell;
    bool refill(DataItemCollection& row, size_t cells) const;
    static void fillItem(DataItem& item, const ReadCell& in);
    void build(DataItemCollection& row, size_t cells) const;

    std::unique_ptr<QTemporaryFile> m_file;
    std::string m_buffer; // bytes not yet written while spooling
    std::function<bool(const std::string&)> m_keep;
    std::vector<std::string> m_keys;                    // kept columns, in the order first seen
    std::unordered_map<std::string, size_t> m_keyIndex; // every key seen: its position, or kDropped
    std::vector<uint64_t> m_blocks;                     // where every kBlock-th row starts in the file
    uint64_t m_size = 0;                                // bytes in the file
    int64_t m_rows = 0;
    DataFacts m_facts;
    std::string m_source;
    std::string m_error;
    // Reading back: the cells of the row being read, in strings used again from row to row, and
    // the rows handed out by the last call, filled again once no one holds them any more.
    std::vector<ReadCell> m_cells;
    std::string m_row; // the bytes of the row being read
    std::vector<std::shared_ptr<DataItemCollection>> m_lent;
};

} // namespace quillstone
