/*
 * Presents a Qt item model as rows and named columns for readers. The QPointer member becomes null
 * when the model is destroyed, so every method then gives zero rows, no names or empty cells.
 */
#include "platform/ItemModelTable.h"

#include "platform/CellText.h"

namespace quillstone {

ItemModelTable::ItemModelTable(const QAbstractItemModel* model, int role) : m_model(model), m_role(role) {}

int64_t ItemModelTable::rowCount() const { return m_model ? m_model->rowCount() : 0; }

std::vector<std::string> ItemModelTable::columnNames() const {
    std::vector<std::string> names;
    if (!m_model) return names;
    const int columns = m_model->columnCount();
    names.reserve(static_cast<size_t>(std::max(columns, 0)));
    for (int c = 0; c < columns; ++c)
        names.push_back(m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    return names;
}

std::string ItemModelTable::cell(int64_t row, int column) const {
    // Rows that an int cannot hold cannot form a model index, so they give an empty cell.
    if (!m_model || row < 0 || row > INT32_MAX) return {};
    return cellText(m_model->data(m_model->index(static_cast<int>(row), column), m_role));
}

} // namespace quillstone
