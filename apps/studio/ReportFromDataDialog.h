#pragma once
#include <QDialog>
#include <utility>

#include "ReportFromData.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace quillstone::studio {

struct DataRows;

// "New report from data": the title, the paper, which columns, which of them get totals and which
// are money, and the columns to group by. It only collects the choices; the layout follows
// buildListReport's rules, and starts from proposeListReport's.
class ReportFromDataDialog : public QDialog {
    Q_OBJECT
public:
    // Only the columns of numbers (initial.numeric) can have a total or be money.
    explicit ReportFromDataDialog(const ListReportOptions& initial, QWidget* parent = nullptr);

    ListReportOptions options() const;
    QTreeWidget* columns() const { return m_columns; }

private:
    ListReportOptions m_initial;
    QLineEdit* m_title;
    QComboBox* m_paper;
    QCheckBox* m_landscape;
    QCheckBox* m_detail = nullptr; // master–detail, when a named set shares a column with the rows
    QTreeWidget* m_columns;
    std::pair<QComboBox*, QComboBox*> m_groupBy;
};

} // namespace quillstone::studio
