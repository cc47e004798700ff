#pragma once
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace quillstone {
class Quillstone;
}

namespace quillstone::studio {

// The outline dock: the page, the data field with its columns, the summary with its members and
// the other elements, as a tree. Selecting items selects the elements; renaming an item renames
// its element.
class OutlinePanel : public QWidget {
    Q_OBJECT
public:
    explicit OutlinePanel(QWidget* parent = nullptr);

    // Builds the tree again when the elements, their kinds or their owners changed (or always).
    void update(const Quillstone& q, bool force = false);
    // Selects the items of these keys (the page item when keys is empty) without raising
    // selectionChosen.
    void select(const std::vector<std::string>& keys);
    void setEditable(bool editable);

    QTreeWidget* tree() const { return m_tree; }
    QTreeWidgetItem* item(const QString& key) const;

protected:
    void changeEvent(QEvent* event) override;

signals:
    // The person selected these elements in the tree; empty for the page.
    void selectionChosen(const std::vector<std::string>& keys);
    void renameRequested(const QString& key, const QString& newKey);

private:
    QTreeWidget* m_tree;
    QString m_shape; // what the tree was built from
    bool m_quiet = false;
};

} // namespace quillstone::studio
