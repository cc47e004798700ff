#pragma once
#include <QAbstractItemModel>
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

namespace quillstone {

// A Qt item model read as a table: its top-level rows, its columns named by the texts of its
// horizontal header, each cell the value of one role written as a data reader writes it. The
// model stays its owner's: once it is destroyed the table has no rows.
class ItemModelTable {
public:
    ItemModelTable(const QAbstractItemModel* model, int role);

    int64_t rowCount() const;
    // The header text of every column, in order.
    std::vector<std::string> columnNames() const;
    // The cell of a row (0-based) and column.
    std::string cell(int64_t row, int column) const;

private:
    QPointer<const QAbstractItemModel> m_model;
    int m_role;
};

} // namespace quillstone
