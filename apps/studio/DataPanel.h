#pragma once
#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;
class QTableWidget;
class QToolButton;

namespace quillstone::studio {

struct DataRows;
struct NamedSet;

// The data dock: where the rows come from, their count, the column keys (double-click or drag one
// onto the data field to add a column bound to it) and the first rows in a table.
class DataPanel : public QWidget {
    Q_OBJECT
public:
    explicit DataPanel(QWidget* parent = nullptr);
    void showRows(const DataRows& rows);
    // The named sets beside the rows, one a line: name, rows and where they come from.
    void showSets(const std::vector<NamedSet>& sets);

    QTableWidget* table() const { return m_table; }
    QListWidget* columns() const { return m_columns; }
    QLabel* summary() const { return m_summary; }
    QLabel* sets() const { return m_sets; }

    // Rows shown in the table at most; the count names them all.
    static constexpr int kShownRows = 200;

protected:
    void changeEvent(QEvent* event) override;

signals:
    void openRequested();
    void queryRequested();
    void setRequested();
    void clearRequested();
    void reportRequested();
    void columnChosen(const QString& key);

private:
    void retranslate();
    QLabel* m_summary;
    QLabel* m_sets;
    QListWidget* m_columns;
    QTableWidget* m_table;
    QToolButton* m_report;
    QToolButton* m_clear;
};

// The MIME type under which a column key is dragged from the data dock.
inline const char* dataKeyMimeType() { return "application/x-quillstone-datakey"; }

} // namespace quillstone::studio
