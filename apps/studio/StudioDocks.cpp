/*
 * Builds and maintains the window's docked panels and its status-bar widgets. buildDocks makes
 * four docks through one helper, connects each panel's signals to window methods or to named
 * actions, places them by text direction and sizes them. Each dock is found later by its object
 * name, which retranslateDocks, showPageProperty and other window code look up. retranslateDocks
 * uses m_cancel and m_dataPanel, so it must run after both buildStatusBar and buildDocks.
 * mirrorDocks moves docked panels across sides, and buildStatusBar adds the progress bar, Cancel
 * button and three labels.
 */
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <quillstone.h>

#include "DataPanel.h"
#include "LayoutEdits.h"
#include "OutlinePanel.h"
#include "PropertyPanel.h"
#include "StudioWindow.h"

// The docks around the page (toolbox, outline, properties, data) and the status bar's labels.

namespace quillstone::studio {

void StudioWindow::buildDocks() {
    // Every dock gets the same features and an object name; that name is the only way other
    // methods find it, so it must stay unique and match the strings they search for.
    auto dock = [this](const QString& name, const QString& title, QWidget* content, Qt::DockWidgetArea area) {
        auto* d = new QDockWidget(title, this);
        d->setObjectName(name);
        d->setWidget(content);
        d->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                       QDockWidget::DockWidgetClosable);
        addDockWidget(area, d);
        return d;
    };
    // The tools sit where the lines start and the properties where they end: mirrored in a
    // right-to-left language, whose dock areas Qt leaves in place.
    m_docksDirection = layoutDirection();
    // Qt places a left dock area on the left even under right-to-left layout, so the areas are
    // swapped here by hand.
    const bool mirrored = m_docksDirection == Qt::RightToLeft;
    const Qt::DockWidgetArea start = mirrored ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea;
    const Qt::DockWidgetArea end = mirrored ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
    m_toolbox = new Toolbox(this);
    // The docks start without titles; retranslateDocks gives each its title by object name, in the
    // current language.
    QDockWidget* tools = dock("dock-toolbox", QString(), m_toolbox, start);
    connect(m_toolbox, &Toolbox::toolChosen, this, [this](Tool t) { chooseTool(t); });

    m_outline = new OutlinePanel(this);
    QDockWidget* outline = dock("dock-outline", QString(), m_outline, start);
    connect(m_outline, &OutlinePanel::selectionChosen, this,
            [this](const std::vector<std::string>& keys) { selectElements(keys); });
    connect(m_outline, &OutlinePanel::renameRequested, this, [this](const QString& key, const QString& name) {
        // The outline is rebuilt from the control whether or not the rename succeeds, so a refused
        // name typed into the tree is replaced by the stored one.
        if (!renameElement(*m_control, key.toStdString(), name.toStdString()))
            showError(tr("Rename"), tr("“%1” cannot be renamed to “%2”: another element has that name, the name is "
                                       "empty or holds < or >, or it is the page.")
                                        .arg(key, name));
        m_outline->update(*m_control, true);
        sync();
    });

    m_properties = new PropertyPanel(*m_prompts, this);
    QDockWidget* properties = dock("dock-properties", QString(), m_properties, end);
    connect(m_properties, &PropertyPanel::edited, this,
            [this](const std::vector<std::string>& keys, const std::vector<std::pair<QString, QString>>& values) {
                applyProperties(keys, values);
            });

    m_dataPanel = new DataPanel(this);
    QDockWidget* data = dock("dock-data", QString(), m_dataPanel, end);
    // These panel requests go through the window's named actions, so the panel and the menu run
    // the same command; the actions must exist before buildDocks runs.
    connect(m_dataPanel, &DataPanel::openRequested, action("data-open"), &QAction::trigger);
    connect(m_dataPanel, &DataPanel::queryRequested, action("data-query"), &QAction::trigger);
    connect(m_dataPanel, &DataPanel::setRequested, action("data-add-set"), &QAction::trigger);
    connect(m_dataPanel, &DataPanel::clearRequested, this, [this] { clearData(); });
    connect(m_dataPanel, &DataPanel::reportRequested, action("file-report-from-data"), &QAction::trigger);
    connect(m_dataPanel, &DataPanel::columnChosen, this, [this](const QString& key) { addColumnFor(key); });

    // Properties above the data, each in sight: binding a column shows the columns beside it.
    // An author who wants them tabbed drags one onto the other.
    splitDockWidget(tools, outline, Qt::Vertical);
    splitDockWidget(properties, data, Qt::Vertical);
    // Example sizes: the start column is 190 pixels wide and the end column 330; toolbox and
    // outline share the height 330 to 400, properties and data 450 to 300.
    resizeDocks({tools, properties}, {190, 330}, Qt::Horizontal);
    resizeDocks({tools, outline}, {330, 400}, Qt::Vertical);
    resizeDocks({properties, data}, {450, 300}, Qt::Vertical);

    m_viewMenu->addSeparator();
    // The toggle actions let a dock that the author closed be shown again from the View menu.
    for (QDockWidget* d : {tools, outline, properties, data}) m_viewMenu->addAction(d->toggleViewAction());
}

void StudioWindow::retranslateDocks() {
    // QT_TR_NOOP only marks the titles for translation; tr(title) translates them each time this
    // runs, and a dock not found is skipped.
    for (const auto& [name, title] : {std::pair{"dock-toolbox", QT_TR_NOOP("Toolbox")},
                                      {"dock-outline", QT_TR_NOOP("Outline")},
                                      {"dock-properties", QT_TR_NOOP("Properties")},
                                      {"dock-data", QT_TR_NOOP("Data")}})
        if (auto* d = findChild<QDockWidget*>(QString::fromLatin1(name))) d->setWindowTitle(tr(title));
    m_cancel->setText(tr("Cancel"));
    // Both summaries are shown again so their text comes out in the new language.
    m_dataPanel->showRows(m_data); // its summary of the rows and of the named sets
    m_dataPanel->showSets(m_sets);
}

void StudioWindow::mirrorDocks() {
    std::vector<QDockWidget*> left, right;
    for (QDockWidget* d : findChildren<QDockWidget*>()) {
        // Floating docks stay where they are, and docks in the top or bottom areas are never
        // collected.
        if (d->isFloating()) continue;
        const Qt::DockWidgetArea area = dockWidgetArea(d);
        if (area == Qt::LeftDockWidgetArea) left.push_back(d);
        if (area == Qt::RightDockWidgetArea) right.push_back(d);
    }
    // Each side keeps its order from top to bottom, and its width.
    const auto byTop = [](QDockWidget* a, QDockWidget* b) { return a->y() < b->y(); };
    std::sort(left.begin(), left.end(), byTop);
    std::sort(right.begin(), right.end(), byTop);
    // Each side's width is read before any dock moves, because moving re-lays out both sides; the
    // topmost dock stands for the whole column.
    const int leftWidth = left.empty() ? 0 : left.front()->width();
    const int rightWidth = right.empty() ? 0 : right.front()->width();
    // Adding an already docked widget moves it; adding in top-to-bottom order with Qt::Vertical
    // rebuilds each column in the same order on the other side.
    for (QDockWidget* d : left) addDockWidget(Qt::RightDockWidgetArea, d, Qt::Vertical);
    for (QDockWidget* d : right) addDockWidget(Qt::LeftDockWidgetArea, d, Qt::Vertical);
    if (!left.empty()) resizeDocks({left.front()}, {leftWidth}, Qt::Horizontal);
    if (!right.empty()) resizeDocks({right.front()}, {rightWidth}, Qt::Horizontal);
}

void StudioWindow::showPageProperty(const QString& name) {
    // The preview makes the properties read-only, so design view comes back first.
    if (isPreview()) setPreview(false);
    selectElements({}); // the page
    if (auto* dock = findChild<QDockWidget*>("dock-properties")) {
        dock->show();
        dock->raise();
    }
    QTreeWidget* tree = m_properties->tree();
    // A name with no row in the panel still leaves the properties dock raised and the tree
    // focused.
    if (QTreeWidgetItem* row = m_properties->row(name)) {
        tree->scrollToItem(row, QAbstractItemView::PositionAtTop);
        // Makes column 1 of the row current, so typing goes straight to that cell.
        tree->setCurrentItem(row, 1);
    }
    tree->setFocus();
}

void StudioWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    m_pointerLabel = new QLabel(bar);
    m_sizeLabel = new QLabel(bar);
    m_zoomLabel = new QLabel(bar);
    m_progress = new QProgressBar(bar);
    m_progress->setMaximumWidth(220);
    m_progress->setTextVisible(true);
    m_cancel = new QToolButton(bar);
    m_cancel->setObjectName("busy-cancel");
    // The button only raises a flag; the page loop polls it in onPageDone and stops when it is
    // set.
    connect(m_cancel, &QToolButton::clicked, this, [this] { m_cancelRequested = true; });
    for (QLabel* l : {m_pointerLabel, m_sizeLabel, m_zoomLabel}) {
        l->setMinimumWidth(110);
        l->setAlignment(Qt::AlignCenter);
    }
    bar->addPermanentWidget(m_progress);
    bar->addPermanentWidget(m_cancel);
    bar->addPermanentWidget(m_pointerLabel);
    bar->addPermanentWidget(m_sizeLabel);
    bar->addPermanentWidget(m_zoomLabel);
    // Both stay hidden until setBusy shows them; the Cancel text comes from retranslateDocks.
    m_progress->hide();
    m_cancel->hide();
}

} // namespace quillstone::studio
