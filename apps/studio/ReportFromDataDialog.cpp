/*
 * Collects the choices for a new list report in a modal form, starting from a ListReportOptions
 * and handing back an edited copy of it. The constructor builds the widgets from that copy. There
 * is a title field, a paper list with an orientation box, and a tree with one row per groupable
 * column. Two chained "group by" lists follow, and a detail box appears only when a linked set is
 * offered. options() reads the widgets back into a copy of m_initial, so fields the form does not
 * show pass through unchanged.
 */
#include "ReportFromDataDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

namespace quillstone::studio {

namespace {

// Column indexes of the tree: kName's check box decides whether the column is shown, and kTotal
// and kMoney carry check boxes only on numeric rows.
enum Column { kName, kTotal, kMoney, kExample };

} // namespace

ReportFromDataDialog::ReportFromDataDialog(const ListReportOptions& initial, QWidget* parent)
    : QDialog(parent), m_initial(initial), m_title(new QLineEdit(initial.title, this)), m_paper(new QComboBox(this)),
      m_landscape(new QCheckBox(tr("Landscape"), this)), m_columns(new QTreeWidget(this)) {
    setWindowTitle(tr("New report from data"));
    auto* form = new QFormLayout(this);
    m_paper->addItems({"A4", "A5", "Executive", "Legal", "Letter"});
    // The paper is kept as its position in the list above, and options() returns that same index,
    // so it never passes through the names themselves.
    m_paper->setCurrentIndex(initial.paper);
    m_landscape->setChecked(initial.landscape);
    form->addRow(tr("Title:"), m_title);
    form->addRow(tr("Paper:"), m_paper);
    form->addRow(QString(), m_landscape);

    // One line per column: shown or not, totalled, written as money, and a value of it.
    m_columns->setObjectName(QStringLiteral("report-columns"));
    m_columns->setColumnCount(4);
    m_columns->setHeaderLabels({tr("Column"), tr("Total"), tr("Money"), tr("Example")});
    m_columns->setRootIsDecorated(false);
    m_columns->setAlternatingRowColors(true);
    m_columns->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_columns->header()->setStretchLastSection(true);
    m_columns->headerItem()->setToolTip(kTotal, tr("A total in the summary and a subtotal in each group"));
    m_columns->headerItem()->setToolTip(kMoney, tr("Two decimals, thousands separated"));
    const QStringList all = initial.groupable;
    // Examples are matched to columns by index; when examples is shorter than groupable, the later
    // rows get an empty example.
    for (int i = 0; i < all.size(); ++i) {
        const QString& c = all[i];
        auto* item = new QTreeWidgetItem(
            m_columns, {c, QString(), QString(), i < initial.examples.size() ? initial.examples[i] : QString()});
        // An empty columns list means nothing was chosen yet, so every row starts checked;
        // otherwise only the listed names are.
        item->setCheckState(kName,
                            initial.columns.isEmpty() || initial.columns.contains(c) ? Qt::Checked : Qt::Unchecked);
        // A non-numeric row gets no check state in Total or Money, so no box is drawn there;
        // options() then reads an empty value, which converts to 0 (Qt::Unchecked), and never
        // totals that column.
        if (initial.numeric.contains(c)) {
            // When totals or money holds no list, every box starts unchecked.
            item->setCheckState(kTotal, initial.totals && initial.totals->contains(c) ? Qt::Checked : Qt::Unchecked);
            item->setCheckState(kMoney, initial.money && initial.money->contains(c) ? Qt::Checked : Qt::Unchecked);
        } else {
            item->setToolTip(kTotal, tr("Not a column of numbers"));
        }
    }
    // Height grows by 24 px per row from 60 and stops at 360: 5 columns give 180, 13 would give
    // 372 and are capped to 360.
    m_columns->setMinimumHeight(std::min(360, 60 + 24 * static_cast<int>(all.size())));
    form->addRow(new QLabel(tr("Columns:"), this));
    form->addRow(m_columns);

    // "Group by": two lists of the columns, each with "(none)" first; the second counts only
    // after the first.
    for (QComboBox** list : {&m_groupBy.first, &m_groupBy.second}) {
        *list = new QComboBox(this);
        (*list)->addItem(tr("(none)"), QString());
        // Each entry stores the column name as its data, and "(none)" stores an empty string;
        // options() stops reading at the first empty one.
        for (const QString& c : all) (*list)->addItem(c, c);
    }
    m_groupBy.first->setObjectName(QStringLiteral("group-by-1"));
    m_groupBy.second->setObjectName(QStringLiteral("group-by-2"));
    // Only the first two names of groupBy are used. findData returns -1 for a name no longer among
    // the columns, which max(0, …) turns into "(none)".
    for (int i = 0; i < std::min<int>(2, initial.groupBy.size()); ++i) {
        QComboBox* list = i == 0 ? m_groupBy.first : m_groupBy.second;
        list->setCurrentIndex(std::max(0, list->findData(initial.groupBy[i])));
    }
    // Keeps the second list usable only while the first names a column. Index 0 ("(none)") or -1
    // disables it and resets it to "(none)", so a stale second choice can never outlive the first.
    const auto follow = [second = m_groupBy.second](int first) {
        second->setEnabled(first > 0);
        if (first <= 0) second->setCurrentIndex(0);
    };
    connect(m_groupBy.first, &QComboBox::currentIndexChanged, m_groupBy.second, follow);
    // Applies the rule once to the initial selection, since the signal fires only on later
    // changes.
    follow(m_groupBy.first->currentIndex());
    form->addRow(tr("Group by:"), m_groupBy.first);
    form->addRow(tr("Then by:"), m_groupBy.second);
    // Groups break where the value changes, in the order the rows come: unsorted rows give a
    // group for every run of a value.
    auto* hint = new QLabel(tr("Groups start where a value changes from one row to the next: the rows must arrive "
                               "sorted by these columns (in a query, ORDER BY them)."),
                            this);
    hint->setObjectName(QStringLiteral("group-by-hint"));
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);
    form->addRow(QString(), hint);
    // Two sets that share a column: each row with its lines under it.
    if (!initial.offeredSet.isEmpty()) {
        m_detail = new QCheckBox(
            tr("Under each row, its lines from the set %1 (linked by %2)").arg(initial.offeredSet, initial.offeredKey),
            this);
        m_detail->setObjectName(QStringLiteral("report-detail"));
        // Starts checked when the options already carry a detail set.
        m_detail->setChecked(!initial.detailSet.isEmpty());
        form->addRow(QString(), m_detail);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Create"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // A fixed width of 520 with the height the layout asks for.
    resize(520, sizeHint().height());
}

ListReportOptions ReportFromDataDialog::options() const {
    // Starts from the initial options so that numeric, groupable, examples and the offered set
    // come back as they went in.
    ListReportOptions o = m_initial;
    o.title = m_title->text();
    o.paper = m_paper->currentIndex();
    o.landscape = m_landscape->isChecked();
    o.columns.clear();
    // Both lists are set to empty lists, not left absent, so a result always carries them, even
    // when no box is checked.
    o.totals = QStringList();
    o.money = QStringList();
    for (int i = 0; i < m_columns->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_columns->topLevelItem(i);
        const QString c = item->text(kName);
        // An unchecked column adds nothing, not even a total or money flag that is still ticked.
        if (item->checkState(kName) != Qt::Checked) continue;
        o.columns << c;
        if (item->data(kTotal, Qt::CheckStateRole).toInt() == Qt::Checked) *o.totals << c;
        if (item->data(kMoney, Qt::CheckStateRole).toInt() == Qt::Checked) *o.money << c;
    }
    o.detailSet = m_detail && m_detail->isChecked() ? o.offeredSet : QString();
    // The key goes with the set: both are filled or both are empty.
    o.detailKey = o.detailSet.isEmpty() ? QString() : o.offeredKey;
    o.groupBy.clear();
    for (QComboBox* list : {m_groupBy.first, m_groupBy.second}) {
        const QString c = list->currentData().toString();
        // The first "(none)" ends the list, so the second choice counts only after the first.
        // Picking the same column twice yields it once.
        if (c.isEmpty()) break;
        if (!o.groupBy.contains(c)) o.groupBy << c;
    }
    return o;
}

} // namespace quillstone::studio
