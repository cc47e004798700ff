#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <quillstone/platform/Export.h>

namespace quillstone {

class DataItemCollection;

/// Rows that the control pulls a page at a time instead of holding them all: the host (or a data
/// source of the library) says how many rows there are and hands over the rows of one page when
/// that page is drawn. Memory then stays flat however many rows the report has.
///
/// \code
/// class OrderRows : public RowSource {
/// public:
///     int64_t RowCount() override { return db.count(); }
///     std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override {
///         std::vector<std::shared_ptr<DataItemCollection>> rows;
///         for (const auto& order : db.slice(First, Count)) {
///             auto row = std::make_shared<DataItemCollection>();
///             AddCell(*row, "ITEM", order.item);
///             rows.push_back(row);
///         }
///         return rows;
///     }
/// };
/// designer.SetRowSource(std::make_shared<OrderRows>());
/// \endcode
class QS_EXPORT RowSource {
public:
    virtual ~RowSource();

    // The number of rows; asked when the preview builds its pages.
    virtual int64_t RowCount() = 0;
    // The rows First .. First + Count - 1 (0-based), in order: the rows of one page. Fewer rows
    // than asked leave the rest of the page empty.
    virtual std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) = 0;
    // The same rows, of which only the cells of Keys (matched without regard to case) are read: a
    // source may leave the other cells out, which makes laying out the page breaks of a grouped
    // report cheaper (it reads the group keys and the totalled columns of every row). By default
    // the whole rows, Rows(First, Count).
    virtual std::vector<std::shared_ptr<DataItemCollection>> PartialRows(int64_t First, int32_t Count,
                                                                         const std::vector<std::string>& Keys) {
        (void)Keys;
        return Rows(First, Count);
    }
    // Facts of the columns as the report's system texts ("[SUM:AMOUNT]" and its value), when the
    // source knows them; none by default.
    virtual std::vector<std::pair<std::string, std::string>> SystemTexts() { return {}; }
    // Why rows could not be handed over (a file that went away); empty while all is well.
    virtual std::string Error() { return {}; }
};

using RowSourcePtr = std::shared_ptr<RowSource>;

} // namespace quillstone
