/*
 * Builds the data dock and refills it from the rows and named sets the studio holds. The
 * constructor lays out a row of command buttons, a summary label, a sets label that starts hidden,
 * a wrapping list of column keys and a read-only preview table. Each button click is passed on
 * only as a panel signal, and a double-clicked key as columnChosen. showRows rebuilds the list and
 * table from a DataRows, and showSets rebuilds the sets label. retranslate finds the buttons by
 * the object names the constructor gives them, so those names and that order of setup must stay in
 * step.
 */
#include "DataPanel.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "DataRows.h"
#include "Icons.h"

namespace quillstone::studio {

namespace {
// Column keys that drag as their own MIME type (and as plain text).
class ColumnList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Only the first selected item is carried, both under dataKeyMimeType and as plain text, so a
    // drop target that reads either format gets the key. With no items the data object goes out
    // empty.
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        auto* data = new QMimeData;
        if (!items.isEmpty()) {
            const QString key = items.first()->text();
            data->setData(dataKeyMimeType(), key.toUtf8());
            data->setText(key);
        }
        return data;
    }
};

// A flat button with its icon and room for text beside it. Callers that want an icon alone change
// the style afterwards, and the text itself is set later by retranslate.
QToolButton* commandButton(QWidget* parent, const QString& iconName) {
    auto* b = new QToolButton(parent);
    b->setIcon(icon(iconName));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}
} // namespace

DataPanel::DataPanel(QWidget* parent)
    : QWidget(parent), m_summary(new QLabel(this)), m_sets(new QLabel(this)), m_columns(new ColumnList(this)),
      m_table(new QTableWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    auto* open = commandButton(this, "data");
    open->setObjectName("data-open");
    auto* query = commandButton(this, "database");
    query->setObjectName("data-query");
    auto* set = commandButton(this, "data");
    set->setObjectName("data-add-set");
    set->setToolButtonStyle(Qt::ToolButtonIconOnly); // the dock keeps its width: its tip names it
    m_report = commandButton(this, "report-from-data");
    m_report->setObjectName("data-report");
    m_clear = commandButton(this, "clear");
    m_clear->setObjectName("data-clear");
    m_clear->setToolButtonStyle(Qt::ToolButtonIconOnly);
    buttons->addWidget(open);
    buttons->addWidget(query);
    buttons->addWidget(set);
    buttons->addWidget(m_report);
    buttons->addStretch(1);
    buttons->addWidget(m_clear);
    layout->addLayout(buttons);
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    m_sets->setObjectName("data-sets");
    m_sets->setWordWrap(true);
    m_sets->setVisible(false);
    layout->addWidget(m_sets);

    m_columns->setObjectName("data-columns");
    m_columns->setFlow(QListView::LeftToRight);
    m_columns->setWrapping(true);
    m_columns->setResizeMode(QListView::Adjust);
    m_columns->setSpacing(2);
    m_columns->setDragEnabled(true);
    m_columns->setDragDropMode(QAbstractItemView::DragOnly);
    m_columns->setMaximumHeight(64);
    layout->addWidget(m_columns);

    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->horizontalHeader()->setDefaultSectionSize(90);
    layout->addWidget(m_table, 1);

    // The panel gives the clicks no meaning of its own: the window that owns it connects these
    // signals and decides what opening, querying, adding a set or clearing does.
    connect(open, &QToolButton::clicked, this, &DataPanel::openRequested);
    connect(query, &QToolButton::clicked, this, &DataPanel::queryRequested);
    connect(set, &QToolButton::clicked, this, &DataPanel::setRequested);
    connect(m_report, &QToolButton::clicked, this, &DataPanel::reportRequested);
    connect(m_clear, &QToolButton::clicked, this, &DataPanel::clearRequested);
    connect(m_columns, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit columnChosen(item->text()); });
    // This runs after the object names are set, because retranslate looks the buttons up by them.
    // Showing empty rows then writes the no-data text and disables the report and clear buttons.
    retranslate();
    showRows(DataRows{});
}

// Each button is found by its object name, and a name with no match is skipped. The clear button
// is given an empty text, so only its tip is set.
void DataPanel::retranslate() {
    const auto say = [this](const char* name, const QString& text, const QString& tip) {
        if (auto* b = findChild<QToolButton*>(QString::fromLatin1(name))) {
            if (b != m_clear) b->setText(text);
            b->setToolTip(tip);
        }
    };
    say("data-open", tr("Open JSON/CSV…"), tr("Read rows from a JSON or CSV file"));
    say("data-query", tr("Query a database…"), tr("Read rows from a database query"));
    say("data-add-set", tr("Add a set…"),
        tr("Read a second set of rows from a JSON or CSV file, for a detail field's lines"));
    say("data-report", tr("New report"), tr("Lay out a list report for these rows"));
    say("data-clear", QString(), tr("Forget the rows"));
    m_columns->setToolTip(
        tr("Double-click a column, or drag it onto the data field, to insert a column bound to it between the "
           "columns there, with its heading"));
}

// The base class handles the event first. Then, when the language changes, the texts and tips are
// written again in the new language.
void DataPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

// The report button needs columns, but clear needs only that empty() is false, which holds when
// there are rows or columns. For example, a file that has a header but no rows enables both
// buttons and reports 0 rows and 3 columns.
void DataPanel::showRows(const DataRows& rows) {
    m_columns->clear();
    m_table->clear();
    m_report->setEnabled(!rows.columns.empty());
    m_clear->setEnabled(!rows.empty());
    if (rows.empty()) {
        m_summary->setText(tr("No data yet. Open a rows file to preview the report with data."));
        m_table->setRowCount(0);
        m_table->setColumnCount(0);
        return;
    }
    const int count = static_cast<int>(rows.rows().size());
    // The table holds at most kShownRows rows, while the count names them all. For example, 1500
    // rows fill 200 table rows, and the summary adds "(the first 200 shown)".
    const int shown = std::min(count, kShownRows);
    // The summary is rich text, so the file name is HTML-escaped. The full source path goes only
    // into the tooltip, as plain text.
    QString text = tr("<b>%1</b> rows, %2 columns, from %3")
                       .arg(QLocale().toString(count))
                       .arg(rows.columns.size())
                       .arg(QFileInfo(rows.source).fileName().toHtmlEscaped());
    if (shown < count) text += tr(" (the first %1 shown)").arg(shown);
    m_summary->setText(text);
    m_summary->setToolTip(rows.source);
    QStringList headers;
    for (size_t c = 0; c < rows.columns.size(); ++c) {
        const QString key = QString::fromStdString(rows.columns[c]);
        headers << key;
        // Numeric columns get the summary icon and a tip naming the [SUM:key] form they total
        // with. Every other column gets the text icon.
        auto* item = new QListWidgetItem(icon(rows.numeric[c] ? "summary" : "text"), key, m_columns);
        item->setToolTip(rows.numeric[c] ? tr("%1: numbers, totalled as [SUM:%1]").arg(key) : tr("%1: text").arg(key));
    }
    m_table->setColumnCount(static_cast<int>(rows.columns.size()));
    m_table->setRowCount(shown);
    m_table->setHorizontalHeaderLabels(headers);
    // Cells come from DataRows::cell, so a caption shows in place of the raw value. Numbers are
    // right-aligned to match the numeric flag of their column.
    for (int r = 0; r < shown; ++r)
        for (size_t c = 0; c < rows.columns.size(); ++c) {
            auto* cell = new QTableWidgetItem(rows.cell(static_cast<size_t>(r), rows.columns[c]));
            if (rows.numeric[c]) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, static_cast<int>(c), cell);
        }
}

// A set with a lines source is reported as a query per master row even when it also holds rows.
// Otherwise a set with rows shows its count, and any other set shows as not read. The file name
// comes from File, or from Url when File is empty.
void DataPanel::showSets(const std::vector<NamedSet>& sets) {
    QStringList lines;
    for (const NamedSet& set : sets) {
        const QString name = QString::fromStdString(set.kept.Name).toHtmlEscaped();
        const QString from = QFileInfo(QString::fromStdString(set.kept.File.empty() ? set.kept.Url : set.kept.File))
                                 .fileName()
                                 .toHtmlEscaped();
        if (set.lines)
            lines << tr("<b>%1</b>: a query per master row, from %2").arg(name, from);
        else if (set.loaded())
            lines << tr("<b>%1</b>: %2 rows from %3")
                         .arg(name, QLocale().toString(static_cast<qlonglong>(set.rows.rows().size())), from);
        else
            lines << tr("<b>%1</b>: not read, from %2").arg(name, from);
    }
    // With no sets the label is cleared and hidden, so it takes no room in the dock.
    m_sets->setText(lines.isEmpty() ? QString() : tr("Named sets:") + "<br>" + lines.join("<br>"));
    m_sets->setVisible(!lines.isEmpty());
}

} // namespace quillstone::studio
