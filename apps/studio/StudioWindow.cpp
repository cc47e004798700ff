#include "StudioWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <quillstone.h>
#include <utility>

#include "GroupBands.h"
#include "Icons.h"
#include "NewElements.h"
#include "OutlinePanel.h"
#include "PageFit.h"
#include "PropertyPanel.h"

// The window itself: its parts put together, the controls' signals taken in, and the docks, title
// and commands kept in step with the layout. The rest of its work lives beside it by concern:
// StudioActions (actions, menus, tool bars), StudioDocks (docks, status bar), StudioFiles
// (documents and rows), StudioOutput (preview, export, printing), StudioDesign (designing).

namespace quillstone::studio {

namespace {
double millimetres(double layoutUnits) { return layoutUnits * 25.4 / 96.0; }
} // namespace

StudioWindow::StudioWindow(std::unique_ptr<Prompts> prompts, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>()) {
    setObjectName("StudioWindow");
    // The installed application icon; from a build folder, one drawn like the toolbar's.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("org.quillstone.Studio"), icon("report-from-data")));
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pageBar = new QToolBar(centre);
    m_pageBar->setObjectName("page-bar");
    m_pageBar->setIconSize(QSize(20, 20));
    layout->addWidget(m_pageBar);
    m_stack = new QStackedWidget(centre);
    m_control = new Quillstone(m_stack);
    m_control->setObjectName("designer");
    m_control->setFocusPolicy(Qt::StrongFocus); // clicks on the canvas bring keys (Escape) to it
    m_control->SetCentrePage(true);             // as the preview shows its page
    m_control->SetClickSelectsAlone(true);      // a click selects what it hits
    m_control->SetItemViewClicks(true);         // Ctrl adds, Shift selects a range, as in the outline
    m_previewControl = new Quillstone(m_stack);
    m_previewControl->setObjectName("preview");
    m_stack->addWidget(m_control);
    m_stack->addWidget(m_previewControl);
    // Each view fits its own page: the preview's picture scales its padding, the design's does not.
    m_designFit = new PageFit(
        *m_control, [this] { updateZoomLabel(); }, this);
    m_previewFit = new PageFit(
        *m_previewControl, [this] { updateZoomLabel(); }, this);
    layout->addWidget(m_stack, 1);
    setCentralWidget(centre);

    buildActions();
    const QString separator = m_settings.value("Data/separator");
    action(separator == ";" ? "csv-semicolon" : separator == "\t" ? "csv-tab" : "csv-auto")->setChecked(true);
    buildMenus();
    buildToolBars();
    buildDocks();
    buildStatusBar();
    retranslate();

    // The control's settings: on a first start, a grid to snap to on a calm background.
    if (!m_settings.readControl(*m_control)) {
        m_control->SetGridSize(10);
        m_control->SetAlignToGrid(true);
        m_control->SetShowGrid(true);
        m_control->SetBackColor(0xD9D4CF);
    }
    // The short messages of the two controls' reports become the studio's, naming the report.
    const MessageHandler messages{[this](const std::string& text) { libraryMessage(text); },
                                  [](const std::string&, const std::string&) { return false; }};
    m_control->SetMessageHandler(messages);
    m_previewControl->SetMessageHandler(messages);
    connectControl(*m_control);
    connectControl(*m_previewControl);
    qApp->installEventFilter(this); // shortcuts wherever the focus is (see eventFilter)
    m_control->SetState(rs_Design);
    m_control->SetOLEDropMode(1); // column names and pictures are dropped on the page
    connect(m_control, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_contextMenu->popup(m_control->mapToGlobal(at)); });
    m_previewControl->SetState(rs_Design);
    startNewLayout(*m_control);
    m_control->Refresh();
    m_follower.remember(*m_control);
    m_columnFollower.remember(*m_control);
    m_savedLayout = layoutFingerprint(*m_control);

    // Most of the screen on a first start; afterwards where the person left it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        resize(std::max(1024, available.width() * 9 / 10), std::max(700, available.height() * 9 / 10));
    }
    m_settings.restoreWindow(*this);
    // Docks kept from a session in a language written the other way are mirrored for this one,
    // once the window is shown (the kept state is laid out then).
    m_mirrorKeptDocks = m_settings.windowDirection(*this) != layoutDirection();
    m_pageBar->hide();
    sync();
    if (!m_settings.problem().isEmpty())
        statusBar()->showMessage(
            tr("The settings were not read (%1): this session starts from the defaults.").arg(m_settings.problem()));
}

StudioWindow::~StudioWindow() {
    qApp->removeEventFilter(this);
    // The controls outlive this part of the window: nothing they signal while they go reaches it.
    m_control->disconnect(this);
    m_previewControl->disconnect(this);
}

// The controls' signals, as the window takes them: the design control's gestures and the preview
// control's pages, numbers and drops alike.
void StudioWindow::connectControl(Quillstone& control) {
    connect(&control, &Quillstone::selectionChanged, this, &StudioWindow::onSelectionChanged);
    connect(&control, &Quillstone::undoStackChanged, this, &StudioWindow::onSelectionChanged); // catches up only
    connect(&control, &Quillstone::renderEnd, this, &StudioWindow::onLayoutChanged);
    connect(&control, &Quillstone::reportIsDirty, this, &StudioWindow::onLayoutChanged);
    connect(&control, &Quillstone::pointerPosition, this, &StudioWindow::onPointer);
    connect(&control, &Quillstone::elementMoving, this,
            [this](const QString&, int x1, int y1, int x2, int y2, bool) { onMoving(x1, y1, x2, y2); });
    if (&control == m_control)
        connect(&control, &Quillstone::elementMoved, this,
                [this](const QString& key, int, int, int, int) { m_movedKeys.insert(key.toStdString()); });
    connect(&control, &Quillstone::elementCreating, this, [this](qsComponent& kind, QString& name) {
        name = QString::fromStdString(baseNameFor(kind, m_columnPending));
    });
    connect(&control, &Quillstone::elementCreated, this,
            [this](const QString& key) { onElementCreated(key.toStdString()); });
    connect(&control, &Quillstone::escapePressed, this, &StudioWindow::onEscape);
    // A copy of the column or the picture, or nothing.
    connect(&control, &Quillstone::oleDragDrop, this,
            [this](const QMimeData* data, int& effect, int, int, float x, float y) {
                effect = onDrop(data, x, y) ? 1 : 0;
            });
    connect(&control, &Quillstone::pageProgress, this, [this](int page, int pages, qint16& cancel) {
        if (onPageDone(page, pages)) cancel = 1;
    });
    // Captions in the layout's LOCALE, and a layout without one as the quillstone program prints it.
    control.SetNumberFormatter(LayoutNumberFormatter());
}

void StudioWindow::libraryMessage(const std::string& text) {
    static const std::map<std::string, const char*> kReadable = {
        {"err", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "a part of the layout could not be read")},
        {"nobmp", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "a picture could not be read")},
        {"feil i RefreshPreviewControl",
         QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "the page could not be drawn")},
    };
    auto it = kReadable.find(text);
    const QString what = it != kReadable.end() ? tr(it->second) : QString::fromStdString(text);
    const QString document = m_file.isEmpty() ? tr("The report") : tr("“%1”").arg(QFileInfo(m_file).fileName());
    showError(tr("Report"), tr("%1: %2.").arg(document, what));
}

void StudioWindow::showError(const QString& title, const QString& text) {
    statusBar()->showMessage(text, 10000);
    m_prompts->showError(this, title, text);
}

// ---------------------------------------------------------------- keeping the window in step

// The control raises several events for one gesture or command; the window catches up once,
// when the event loop is next free.
void StudioWindow::onSelectionChanged() { requestSync(); }

void StudioWindow::onLayoutChanged() {
    // A column's heading and totals, and the group bands of a data field, follow at once, within
    // the gesture that moved them (one undo step); what was moved into a band joins it.
    if (!isPreview() && !m_following) {
        m_following = true;
        bool followed = false;
        if (!m_movedKeys.empty()) {
            const std::set<std::string> moved = std::exchange(m_movedKeys, {});
            followed = m_columnFollower.follow(*m_control, moved, selectedKeys().size() == 1);
        }
        followed = m_follower.follow(*m_control) || followed;
        m_columnFollower.remember(*m_control);
        if (followed) QTimer::singleShot(0, m_control, [c = m_control] { c->Refresh(); });
        m_following = false;
    }
    requestSync();
}

void StudioWindow::requestSync() {
    if (m_syncPending) return;
    m_syncPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_syncPending) sync();
    });
}

void StudioWindow::onPointer(float x, float y) {
    m_pointerLabel->setText(QStringLiteral("%1, %2 mm").arg(millimetres(x), 0, 'f', 1).arg(millimetres(y), 0, 'f', 1));
}

void StudioWindow::onMoving(int x1, int y1, int x2, int y2) {
    m_sizeLabel->setText(QStringLiteral("%1 × %2 mm")
                             .arg(millimetres(std::abs(x2 - x1)), 0, 'f', 1)
                             .arg(millimetres(std::abs(y2 - y1)), 0, 'f', 1));
}

// Brings the docks, the title and the commands in step with the control. Changes it makes
// itself (columns following their field) come back through the events and run it again.
void StudioWindow::sync() {
    m_syncPending = false;
    if (m_syncing) {
        m_syncAgain = true;
        return;
    }
    m_syncing = true;
    do {
        m_syncAgain = false;
        const bool design = !isPreview();
        const std::vector<std::string> keys = design ? selectedKeys() : std::vector<std::string>{};
        QStringList containers, dataKeys;
        for (const std::string& k : containerKeys(*m_control)) containers << QString::fromStdString(k);
        for (const std::string& k : bandKeys(*m_control)) containers << QString::fromStdString(k);
        for (const std::string& k : groupableColumns(*m_control, m_data)) dataKeys << QString::fromStdString(k);
        m_properties->setContainers(containers);
        m_properties->setDataKeys(dataKeys);
        m_properties->setFieldSources(fieldSources(*m_control, m_data));
        if (design) m_outline->update(*m_control); // the preview's row copies are no elements of the design
        const bool chosen = keys != m_shownKeys;
        if (chosen) {
            m_shownKeys = keys;
            m_properties->showElements(*m_control, keys);
        } else {
            m_properties->refreshValues();
        }
        // An edit can make a placement wrong (a larger font) or right again.
        explainPlacement(keys, chosen);
        m_outline->select(keys);
        // The size of the selection.
        QString size;
        if (keys.size() == 1)
            if (auto e = m_control->EditItem(keys.front()))
                if (const auto box = e->Box()) {
                    onMoving(box->Left, box->Top, box->Right, box->Bottom);
                    size = m_sizeLabel->text();
                }
        m_sizeLabel->setText(keys.size() > 1 ? tr("%1 selected").arg(keys.size()) : size);
    } while (m_syncAgain);
    m_syncing = false;
    if (!isPreview()) m_designFit->refit(); // a turned or resized page is fitted again
    updateTitle();
    updateActions();
    updatePageBar();
    updateZoomLabel();
}

void StudioWindow::updateTitle() {
    const QString name = m_file.isEmpty() ? tr("Untitled report") : QFileInfo(m_file).fileName();
    setWindowTitle(QStringLiteral("%1[*] — Quillstone Studio").arg(name));
    setWindowModified(isDirty());
}

void StudioWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
    // A language written the other way puts the docks on the other side, where lines start.
    if (event->type() == QEvent::LayoutDirectionChange && layoutDirection() != m_docksDirection) {
        m_docksDirection = layoutDirection();
        mirrorDocks();
    }
}

void StudioWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_started) return;
    m_started = true;
    if (m_mirrorKeptDocks) {
        // Laid out again now that the window shows, then mirrored.
        m_mirrorKeptDocks = false;
        restoreState(m_settings.raw().value("Window/state").toByteArray());
        mirrorDocks();
    }
    // Once laid out, the page is shown whole unless a zoom was chosen by hand before; the preview
    // shows its page whole unless the author zoomed it.
    const auto fits = [this](const char* key, bool byDefault) {
        const QString kept = m_settings.value(key);
        return kept.isEmpty() ? byDefault : kept == "1";
    };
    m_previewFit->setOn(fits("View/fitPreview", true));
    if (fits("View/fitPage", !m_settings.raw().contains("Control/Zooming")))
        QTimer::singleShot(0, this, [this] { fitPage(); });
}

} // namespace quillstone::studio
