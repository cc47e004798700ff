#pragma once
#include <QDialog>
#include <optional>
#include <vector>

#include "FieldCatalog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace quillstone::studio {

// The list of fields a caption can hold, by group, with what each shows; Insert (or a double
// click) takes the chosen one.
class FieldPicker : public QDialog {
    Q_OBJECT
public:
    FieldPicker(std::vector<FieldEntry> entries, QWidget* parent = nullptr);

    // The entry chosen; none while a heading or nothing is selected.
    std::optional<FieldEntry> chosen() const;
    QTreeWidget* tree() const { return m_tree; }
    QLineEdit* filter() const { return m_filter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMatching(const QString& words);
    void selectFirstShown();
    void selectionChanged();

    std::vector<FieldEntry> m_entries;
    QLineEdit* m_filter;
    QTreeWidget* m_tree;
    QLabel* m_description;
    QPushButton* m_insert;
};

} // namespace quillstone::studio
