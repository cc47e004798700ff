#pragma once
#include <QtCore/qnamespace.h>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <quillstone/platform/Export.h>
#include <quillstone/render/RowSource.h>

class QAbstractItemModel;

namespace quillstone {

class DataItemCollection;
class ItemModelTable;

/// The rows of a Qt item model (QStandardItemModel, a model of the host's own, a
/// QSortFilterProxyModel over one), pulled a page at a time as any RowSource: the model's
/// top-level rows in the model's order, each column keyed by its horizontal header text (the
/// "DATAKEY" a column of the layout names), each cell the value of Role. Qt::DisplayRole gives
/// what a view shows; Qt::EditRole gives the values under a display format, so that totals and the
/// layout's own formats see numbers and dates. Numbers and dates are written as the data readers
/// write them (see AddCell). The column facts ("[SUM:KEY]" and the rest) are counted over every
/// row when the source is handed over. The model stays the host's and is read on the thread that
/// draws (the host's); once it is destroyed the source has no rows.
///
/// \code
/// QStandardItemModel orders(0, 2);
/// orders.setHorizontalHeaderLabels({"ITEM", "AMOUNT"});
/// orders.appendRow({new QStandardItem("Tent"), new QStandardItem("249.50")});
/// QSortFilterProxyModel sorted;
/// sorted.setSourceModel(&orders);
/// sorted.sort(1, Qt::DescendingOrder);
/// report.SetRowSource(std::make_shared<ItemModelRows>(&sorted)); // the designer: SetRowModel(&sorted)
/// \endcode
class QS_EXPORT ItemModelRows final : public RowSource {
public:
    explicit ItemModelRows(const QAbstractItemModel* Model, int Role = Qt::DisplayRole);
    ~ItemModelRows() override;
    ItemModelRows(const ItemModelRows&) = delete;
    ItemModelRows& operator=(const ItemModelRows&) = delete;

    int64_t RowCount() override;
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override;
    std::vector<std::shared_ptr<DataItemCollection>> PartialRows(int64_t First, int32_t Count,
                                                                 const std::vector<std::string>& Keys) override;
    std::vector<std::pair<std::string, std::string>> SystemTexts() override;

private:
    std::unique_ptr<ItemModelTable> m_table;
};

} // namespace quillstone
