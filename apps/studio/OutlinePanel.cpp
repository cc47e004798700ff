/*
 * Shows the report's elements as a tree under one page item and relays the person's selections and
 * renames as signals. update builds a text summary of every element's key, type and DATASOURCE and
 * rebuilds only when it differs from the one last used. Members go under their container's item
 * and everything else directly under the page. m_quiet is raised around each programmatic change,
 * so tree signals caused by rebuilding or by select are not passed on.
 */
#include "OutlinePanel.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>
#include <quillstone.h>

#include "Document.h"
#include "GroupBands.h"
#include "Icons.h"
#include "PropertyCatalog.h"

namespace quillstone::studio {

namespace {
// Each item stores its element's key under this role; the page item stores "MAINLAYOUT".
constexpr int kKeyRole = Qt::UserRole;

QString iconOf(int kind) {
    // The array is indexed by kind, so kind 0 gets "page" and kind 6 "barcode". Bands are checked
    // first, and kinds outside 0 to 6 get "box".
    static const char* const kIcons[] = {"page", "text", "box", "image", "datafield", "summary", "barcode"};
    if (isBandType(kind)) return QStringLiteral("group");
    return kind >= 0 && kind <= 6 ? QString::fromLatin1(kIcons[kind]) : QStringLiteral("box");
}
} // namespace

OutlinePanel::OutlinePanel(QWidget* parent) : QWidget(parent), m_tree(new QTreeWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    m_tree->setIconSize(QSize(18, 18));
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_quiet) return;
        std::vector<std::string> keys;
        for (QTreeWidgetItem* i : m_tree->selectedItems()) {
            const QString key = i->data(0, kKeyRole).toString();
            // The page item is left out, so selecting only the page emits an empty list.
            if (key != QLatin1String("MAINLAYOUT")) keys.push_back(key.toStdString());
        }
        emit selectionChosen(keys);
    });
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int) {
        if (m_quiet) return;
        const QString key = i->data(0, kKeyRole).toString();
        // Surrounding spaces are dropped; an edit whose trimmed text equals the key emits nothing.
        const QString text = i->text(0).trimmed();
        if (text != key) emit renameRequested(key, text);
    });
}

// A linear walk over every item, matching keys case-insensitively; null when no item has the key.
QTreeWidgetItem* OutlinePanel::item(const QString& key) const {
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString().compare(key, Qt::CaseInsensitive) == 0) return *it;
    return nullptr;
}

void OutlinePanel::update(const Quillstone& q, bool force) {
    auto elements = q.GetElementItems();
    // The tree's shape: keys, kinds and owners in order.
    QString shape;
    if (elements)
        for (const auto& e : *elements)
            shape += QString::fromStdString(e->Key() + "|" + e->GetProperty("TYPE") + "|" +
                                            e->GetProperty("DATASOURCE") + "\n");
    // Unless forced, an unchanged summary keeps the existing tree with its expansion and
    // selection.
    if (shape == m_shape && !force) return;
    m_shape = shape;
    // Clearing and filling the tree would otherwise emit selection and itemChanged signals.
    m_quiet = true;
    m_tree->clear();
    if (elements) {
        auto* page = new QTreeWidgetItem(m_tree, {kindName(0)});
        page->setData(0, kKeyRole, QStringLiteral("MAINLAYOUT"));
        page->setIcon(0, icon("page"));
        // Container keys are stored upper-cased; each item stays null until the container's own
        // element is met.
        std::map<QString, QTreeWidgetItem*, std::less<>> containers;
        for (const std::string& key : containerKeys(q)) containers[QString::fromStdString(key).toUpper()] = nullptr;
        for (const std::string& key : bandKeys(q)) containers[QString::fromStdString(key).toUpper()] = nullptr;
        // Containers first, so that members listed before their container still find it.
        std::map<QString, QTreeWidgetItem*> made;
        auto makeItem = [&](const ElementPtr& e, QTreeWidgetItem* parent) {
            const QString key = QString::fromStdString(e->Key());
            const int kind = elementKind(q, e->Key());
            auto* i = new QTreeWidgetItem(parent, {key});
            i->setData(0, kKeyRole, key);
            i->setIcon(0, icon(iconOf(kind)));
            i->setToolTip(0, kindName(kind));
            i->setFlags(i->flags() | Qt::ItemIsEditable);
            made[key.toUpper()] = i;
            return i;
        };
        for (const auto& e : *elements) {
            const QString upper = QString::fromStdString(e->Key()).toUpper();
            if (upper == "MAINLAYOUT") continue;
            const QString owner = QString::fromStdString(e->GetProperty("DATASOURCE")).toUpper();
            // An element owned by a known container other than itself waits for the second pass.
            // An owner that is no container, or the element itself, puts it under the page.
            if (!owner.isEmpty() && containers.count(owner) && owner != upper) continue; // a member: below
            QTreeWidgetItem* i = makeItem(e, page);
            // Container items are recorded here, so the second pass finds them whatever the
            // element order.
            if (containers.count(upper)) containers[upper] = i;
        }
        for (const auto& e : *elements) {
            const QString owner = QString::fromStdString(e->GetProperty("DATASOURCE")).toUpper();
            const QString upper = QString::fromStdString(e->Key()).toUpper();
            // made keeps an element from being added twice.
            if (owner.isEmpty() || owner == upper || !containers.count(owner) || made.count(upper)) continue;
            // A member whose container key names no element in the list falls back to the page
            // item.
            makeItem(e, containers[owner] ? containers[owner] : page);
        }
        m_tree->expandAll();
    }
    m_quiet = false;
}

void OutlinePanel::select(const std::vector<std::string>& keys) {
    m_quiet = true;
    m_tree->clearSelection();
    QTreeWidgetItem* current = nullptr;
    // With no keys, the page item is selected instead.
    if (keys.empty()) {
        current = item(QStringLiteral("MAINLAYOUT"));
        if (current) current->setSelected(true);
    }
    // Keys that match no item are skipped; the first match is the item scrolled to.
    for (const std::string& key : keys)
        if (QTreeWidgetItem* i = item(QString::fromStdString(key))) {
            i->setSelected(true);
            if (!current) current = i;
        }
    if (current) m_tree->scrollToItem(current);
    m_quiet = false;
}

void OutlinePanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) m_shape.clear(); // the kinds' names: built again at the next update
}

// Disabling the tree stops selection as well as renaming.
void OutlinePanel::setEditable(bool editable) { m_tree->setEnabled(editable); }

} // namespace quillstone::studio
