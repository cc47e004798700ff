/*
 * Shows the catalog entries as a tree of group headings, per-column subheadings for totals, and
 * selectable lines. Each line stores its index into m_entries under kEntryRole. Typing in the
 * search box hides the lines that do not match and keeps the first visible line selected, so Enter
 * can accept at once. chosen() maps the selection back to an entry, and selectionChanged keeps the
 * Insert button and the description in step with it. The caller reads chosen() after the dialog is
 * accepted.
 */
#include "FieldPicker.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

namespace quillstone::studio {

namespace {
// Only lines carry this role, so a valid value marks a selectable entry and a missing one marks a
// heading.
constexpr int kEntryRole = Qt::UserRole; // the entry's index; absent on headings
}

FieldPicker::FieldPicker(std::vector<FieldEntry> entries, QWidget* parent)
    : QDialog(parent), m_entries(std::move(entries)), m_filter(new QLineEdit(this)), m_tree(new QTreeWidget(this)),
      m_description(new QLabel(this)) {
    setWindowTitle(tr("Insert a field"));
    auto* layout = new QVBoxLayout(this);
    m_filter->setPlaceholderText(tr("Search"));
    m_filter->setClearButtonEnabled(true);
    layout->addWidget(m_filter);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Field"), tr("Shows")});
    m_tree->setRootIsDecorated(true);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_tree, 1);
    m_description->setWordWrap(true);
    layout->addWidget(m_description);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Kept so that selectionChanged can enable Insert only while an entry is chosen.
    m_insert = buttons->button(QDialogButtonBox::Ok);
    m_insert->setText(tr("Insert"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &FieldPicker::selectionChanged);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // A double click on a heading does nothing, and one on a line accepts.
        if (item->data(0, kEntryRole).isValid()) accept();
    });
    connect(m_filter, &QLineEdit::textChanged, this, &FieldPicker::showMatching);
    // Enter in the search box inserts what it found; Down goes on to the list.
    connect(m_filter, &QLineEdit::returnPressed, this, [this] {
        if (chosen()) accept();
    });
    // Lets eventFilter catch the Down key before the line edit uses it.
    m_filter->installEventFilter(this);

    // Headings in the order of the entries; the totals of each column under a heading of its own.
    QTreeWidgetItem* group = nullptr;
    QTreeWidgetItem* column = nullptr;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const FieldEntry& e = m_entries[i];
        // A new heading starts whenever the group text differs from the previous entry's. This
        // depends on fieldEntries keeping entries of one group together, since a group that comes
        // back later gets a second heading.
        if (!group || group->text(0) != e.group) {
            group = new QTreeWidgetItem(m_tree, {e.group});
            group->setFirstColumnSpanned(true);
            // Enabled but not selectable, so a heading can never become the selection.
            group->setFlags(Qt::ItemIsEnabled);
            column = nullptr;
        }
        QTreeWidgetItem* parentItem = group;
        if (!e.column.isEmpty()) {
            // One subheading per run of entries with the same column inside the current group.
            if (!column || column->text(0) != e.column) {
                column = new QTreeWidgetItem(group, {e.column});
                column->setFlags(Qt::ItemIsEnabled);
            }
            parentItem = column;
        }
        auto* item = new QTreeWidgetItem(parentItem, {e.text, e.description});
        item->setData(0, kEntryRole, static_cast<int>(i));
        item->setToolTip(1, e.description);
    }
    // Every group open; the totals of each column folded once there are many columns.
    m_tree->expandAll();
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* top = m_tree->topLevelItem(g);
        // Only subheadings have children. For example, 7 numeric columns under Totals are all
        // folded, while 6 stay open.
        for (int c = 0; c < top->childCount(); ++c)
            if (top->child(c)->childCount() > 0 && top->childCount() > 6) top->child(c)->setExpanded(false);
    }
    // Nothing is selected yet, so this disables Insert and shows the prompt.
    selectionChanged();
    resize(560, 520);
}

// Down moves focus to the tree and selects the first visible line when nothing is selected.
// Returning true keeps the line edit from also handling the key, and every other event goes on to
// QDialog.
bool FieldPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_filter && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        m_tree->setFocus();
        if (m_tree->selectedItems().isEmpty()) selectFirstShown();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<FieldEntry> FieldPicker::chosen() const {
    const auto items = m_tree->selectedItems();
    // Only the first selected item counts. A selected heading yields none, as does an empty
    // selection.
    if (items.isEmpty()) return std::nullopt;
    const QVariant index = items.front()->data(0, kEntryRole);
    if (!index.isValid()) return std::nullopt;
    return m_entries[static_cast<size_t>(index.toInt())];
}

void FieldPicker::selectionChanged() {
    const auto entry = chosen();
    m_insert->setEnabled(entry.has_value());
    m_description->setText(entry ? entry->text + QStringLiteral(": ") + entry->description
                                 : tr("Choose a field to insert at the cursor of the caption."));
}

// The walk is pre-order, so "first" is the topmost line as listed. An item's own hidden flag does
// not reflect hidden ancestors, which is why the parents are checked too. setCurrentItem also
// selects the line, which runs selectionChanged. When no line is visible, the selection is
// cleared.
void FieldPicker::selectFirstShown() {
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (!(*it)->isHidden() && (*it)->data(0, kEntryRole).isValid()) {
            bool shown = true;
            for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) shown = shown && !p->isHidden();
            if (!shown) continue;
            m_tree->setCurrentItem(*it);
            m_tree->scrollToItem(*it);
            return;
        }
    m_tree->clearSelection();
}

void FieldPicker::showMatching(const QString& words) {
    // A line shows when its field, its description or its column holds the words; a heading
    // when one of its lines does.
    std::function<bool(QTreeWidgetItem*)> show = [&](QTreeWidgetItem* item) {
        bool any = false;
        if (item->childCount() == 0) {
            // Matching the parent's text means a word matching a column subheading or group
            // heading shows all the lines directly under it.
            any = words.isEmpty() || item->text(0).contains(words, Qt::CaseInsensitive) ||
                  item->text(1).contains(words, Qt::CaseInsensitive) ||
                  (item->parent() && item->parent()->text(0).contains(words, Qt::CaseInsensitive));
        } else {
            // show() is called before ||, so every child's hidden state is updated even after a
            // match has been found.
            for (int i = 0; i < item->childCount(); ++i) any = show(item->child(i)) || any;
            // Matching headings are opened while searching. Clearing the words does not fold them
            // again.
            if (!words.isEmpty() && any) item->setExpanded(true);
        }
        item->setHidden(!any);
        return any;
    };
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) show(m_tree->topLevelItem(i));
    // What the words found is chosen at once (the first of several), so that Enter inserts it.
    const auto current = m_tree->selectedItems();
    // A selection that is still visible is kept. Clearing the search leaves the selection as it
    // is.
    if (!words.isEmpty() && (current.isEmpty() || current.front()->isHidden())) selectFirstShown();
}

} // namespace quillstone::studio
