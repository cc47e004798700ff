/*
 * Implements the designer widget. It forwards most properties to the embedded ReportDocument, and
 * keeps view settings, the selection, the active element, undo history, scroll bars and the
 * preview viewer in QuillstonePrivate. Property setters open a PropertyWatch for their whole body,
 * operations that may change the selection open a SelectionWatch, and layout edits open an
 * UndoStep, all as scoped objects created before the change. Commands read the collection through
 * d->elements(); when a command replaces the collection (rename, send to back), the active element
 * is looked up again in the new one. Host notifications go through m_events, which the document
 * also uses as its event sink.
 */
#include "designer/Quillstone.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "designer/AlignmentRules.h"
#include "designer/QuillstonePrivate.h"
#include "designer/ViewScroll.h"
#include "model/DocumentCommands.h"
#include "model/PagePlacement.h"
#include "model/SummaryLayout.h"
#include "platform/CodePage.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Units.h"
#include "preview/ReportPreview.h"

namespace quillstone {

// Makes m_events the document's event sink and registers this object as the document's decoration,
// so document-side code can reach the private state.
QuillstonePrivate::QuillstonePrivate(Quillstone* control) : q(control), m_events(control) {
    doc.SetEventSink(&m_events);
    DocumentInternals::setDecoration(doc, this);
}

std::string Quillstone::DefaultBuildCode() { return ReportDocument::DefaultBuildCode(); }

Quillstone::Quillstone(QWidget* parent) : QWidget(parent), d(std::make_unique<QuillstonePrivate>(this)) {
    // The embedded page viewer shows rendered pages in the preview state.
    d->m_preview = new ReportPreview(this);
    d->m_preview->SetBackColor(d->doc.BackColor());
    d->m_preview->hide();
    // The design view scrolls the page with two bars that show only when it does not fit.
    d->m_hBar = new QScrollBar(Qt::Horizontal, this);
    d->m_vBar = new QScrollBar(Qt::Vertical, this);
    d->m_hBar->hide();
    d->m_vBar->hide();
    // m_settingBars suppresses the handler while the code itself sets the bar values, so
    // programmatic updates do not feed back into setScroll.
    const auto barMoved = [this] {
        if (!d->m_settingBars) d->setScroll({d->m_hBar->value(), d->m_vBar->value()});
    };
    connect(d->m_hBar, &QScrollBar::valueChanged, this, barMoved);
    connect(d->m_vBar, &QScrollBar::valueChanged, this, barMoved);
    // A drag held past the edge of the view keeps scrolling while the mouse stays still.
    d->m_autoScrollTimer = new QTimer(this);
    // Ticks every 30 ms while the timer runs.
    d->m_autoScrollTimer->setInterval(30);
    connect(d->m_autoScrollTimer, &QTimer::timeout, this, [this] { d->autoScroll(); });
    // A click on the canvas brings the keys to it. With mouse tracking the cursor follows handles
    // and elements, and hosts hear where the pointer is (PointerPosition), not only where it drags.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

Quillstone::~Quillstone() = default;

void Quillstone::SetEventSink(QuillstoneEvents* sink) { d->m_events.setHost(sink); }
QuillstoneEvents* Quillstone::EventSink() const { return d->m_events.host(); }
void Quillstone::SetUserMode(bool userMode) { d->doc.SetUserMode(userMode); }
bool Quillstone::UserMode() const { return d->doc.UserMode(); }
void Quillstone::SetMessageHandler(MessageHandler handler) { d->doc.SetMessageHandler(std::move(handler)); }
void Quillstone::SetNumberFormatter(NumberFormatter Formatter) { d->doc.SetNumberFormatter(std::move(Formatter)); }

void QuillstonePrivate::notifyChanged(const char* name) { emit q->propertyChanged(QString::fromLatin1(name)); }

// ---------------------------------------------------------------- properties

int16_t Quillstone::BorderStyle() const { return d->m_borderStyle; }
void Quillstone::SetBorderStyle(int16_t v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->m_borderStyle = v;
    // The border changes the room inside the widget, so the view is laid out again (FitPageFactor
    // subtracts one pixel per side for style 1).
    d->layoutView();
    d->notifyChanged("borderStyle");
}
bool Quillstone::Enabled() const { return d->m_enabled; }
void Quillstone::SetEnabled(bool v) {
    // No PropertyWatch here; the flag is kept and the QWidget is enabled or disabled to match.
    d->m_enabled = v;
    setEnabled(v);
    d->notifyChanged("enabled");
}
int32_t Quillstone::ExportUnit() const { return d->m_exportUnit; }
void Quillstone::SetExportUnit(int32_t v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->m_exportUnit = v;
    d->notifyChanged("exportUnit");
}
int32_t Quillstone::GridSize() const { return d->m_gridSize; }
void Quillstone::SetGridSize(int32_t v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->m_gridSize = v;
    d->notifyChanged("gridSize");
}
OleColor Quillstone::BackColor() const { return d->doc.BackColor(); }
void Quillstone::SetBackColor(OleColor v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->doc.SetBackColor(v);
    d->m_preview->SetBackColor(v);
    update();
    d->notifyChanged("backColor");
}
bool Quillstone::AlignToGrid() const { return d->m_alignToGrid; }
void Quillstone::SetAlignToGrid(bool v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->m_alignToGrid = v;
    d->notifyChanged("alignToGrid");
}
bool Quillstone::ShowGrid() const { return d->m_showGrid; }
void Quillstone::SetShowGrid(bool v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->m_showGrid = v;
    d->notifyChanged("showGrid");
}
int16_t Quillstone::CanvasPadding() const { return d->doc.CanvasPadding(); }
void Quillstone::SetCanvasPadding(int16_t v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->doc.SetCanvasPadding(v);
    d->layoutView();
    d->notifyChanged("canvasPadding");
}
int16_t Quillstone::OLEDropMode() const { return d->m_oleDropMode; }
void Quillstone::SetOLEDropMode(int16_t v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->m_oleDropMode = v;
    // Drops are accepted only in mode 1; any other value turns them off.
    setAcceptDrops(v == 1);
    d->notifyChanged("oleDropMode");
}
bool Quillstone::LockUpdate() const { return d->doc.LockUpdate(); }
void Quillstone::SetLockUpdate(bool v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->doc.SetLockUpdate(v);
    d->notifyChanged("lockUpdate");
}
std::string Quillstone::ReportFile() const { return d->doc.ReportFile(); }
void Quillstone::SetReportFile(const std::string& v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->doc.SetReportFile(v);
    d->notifyChanged("reportFile");
}
std::string Quillstone::TempFolder() const { return d->doc.TempFolder(); }
void Quillstone::SetTempFolder(const std::string& v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->doc.SetTempFolder(v);
    d->notifyChanged("tempFolder");
}
bool Quillstone::ShowWarning() const { return d->doc.ShowWarning(); }
void Quillstone::SetShowWarning(bool v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->doc.SetShowWarning(v);
    d->notifyChanged("showWarning");
}
std::string Quillstone::BuildCode() const { return d->doc.BuildCode(); }
void Quillstone::SetBuildCode(const std::string& v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->doc.SetBuildCode(v);
    d->notifyChanged("buildCode");
}
qReportPrintMode Quillstone::PrintingMode() const { return d->doc.PrintingMode(); }
void Quillstone::SetPrintingMode(qReportPrintMode v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->doc.SetPrintingMode(v);
    d->notifyChanged("printingMode");
}
bool Quillstone::AllowLockedMovement() const { return d->m_allowLockedMovement; }
void Quillstone::SetAllowLockedMovement(bool v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->m_allowLockedMovement = v;
    d->notifyChanged("allowLockedMovement");
}
std::string Quillstone::PictureFolder() const { return d->doc.PictureFolder(); }
void Quillstone::SetPictureFolder(const std::string& v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    d->doc.SetPictureFolder(v);
    d->notifyChanged("pictureFolder");
}
ElementCollectionPtr Quillstone::ElementItems() const { return d->doc.ElementItems(); }
void Quillstone::SetElementItems(ElementCollectionPtr v) {
    QuillstonePrivate::SelectionWatch watch{*d};
    // Selection, active element and history are cleared after the new collection is set, because
    // their keys and steps refer to the old layout.
    d->doc.SetElementItems(std::move(v));
    d->m_selection.Clear();
    d->m_active.reset();
    d->resetHistory(); // another layout: the steps of the last one do not apply to it
}
std::string Quillstone::PrepareTime() const { return d->doc.PrepareTime(); }

void Quillstone::SetState(ReportStates v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    QuillstonePrivate::SelectionWatch selectionWatch{*d};
    // Setting the state that is already applied does nothing, not even the notification.
    if (d->stateApplied() && v == d->state()) return;
    // The step is recorded before the selection is cleared and the document switches, so it
    // captures the design edits as they stood.
    if (v == rs_Preview) d->recordStep(); // edits made in the design view are a step of their own
    if (v == rs_Preview) {
        ClearSelection();
        d->m_active.reset();
        // The viewer widget is shown over the whole control only in user mode.
        if (d->userMode()) {
            d->m_preview->setGeometry(rect());
            d->m_preview->show();
        }
        d->doc.SetState(v);
        d->showRendered();
    } else if (v == rs_Design) {
        d->doc.SetState(v);
        // Absorbed after doc.SetState, so whatever the preview wrote onto the elements becomes the
        // new baseline instead of an undoable step.
        d->m_history.absorb(d->elements().get()); // what the preview wrote on the elements is no step
        d->m_preview->hide();
        d->m_preview->ClearPicture();
        d->showRendered();
    } else {
        d->doc.SetState(v);
    }
    d->notifyChanged("state");
    d->layoutView(); // the bars belong to the design view
}

ReportStates Quillstone::State() const { return d->doc.State(); }
qsl_Zoom Quillstone::Zooming() const { return d->doc.Zooming(); }

void Quillstone::SetZooming(qsl_Zoom v) {
    QuillstonePrivate::PropertyWatch watch{*d};
    // The centre is taken before the zoom changes and restored by keepPreviewAnchor after the new
    // layout.
    const auto anchor = d->previewCentre(); // a preview zooms about the middle of its view
    // The override cursor needs a QApplication; under a plain QCoreApplication it is skipped, on
    // both the set and the restore.
    const bool gui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (gui) QApplication::setOverrideCursor(Qt::WaitCursor);
    auto& doc = DocumentInternals::d(d->doc);
    // The scroll is also reset when a free factor was active, because clearing freeZoom below
    // returns the view to the level's factor.
    if (v != d->zooming() || doc.freeZoom > 0) d->m_scroll = {}; // a new zoom starts at the page's origin
    doc.zooming = v;                                             // stored only: the control draws once below
    doc.freeZoom = 0;
    d->notifyChanged("zooming");
    // Redraws only when a state has been applied and updates are not locked; layoutView still runs
    // so the bars match the new size.
    if (d->stateApplied() && !LockUpdate()) Refresh();
    d->layoutView();
    d->keepPreviewAnchor(anchor);
    if (gui) QApplication::restoreOverrideCursor();
}

namespace {
// Keys, defaults and order of the persisted properties.
const char* const kBorderStyle = "BorderStyle";
const char* const kEnabled = "Enabled";
const char* const kExportUnit = "ExportUnit";
const char* const kGridSize = "GridSize";
const char* const kState = "State";
const char* const kZooming = "Zooming";
const char* const kBackColor = "BackColor";
const char* const kAlignToGrid = "AlignToGrid";
const char* const kShowGrid = "ShowGrid";
const char* const kCanvasPadding = "CanvasPadding";
const char* const kOLEDropMode = "OLEDropMode";
const char* const kLockUpdate = "LockUpdate";
const char* const kReportFile = "ReportFile";
const char* const kTempFolder = "TempFolder";
const char* const kShowWarning = "ShowWarning";
const char* const kBuildCode = "BuildCode";
const char* const kPrintingMode = "PrintingMode";
const char* const kAllowLockedMovement = "AllowLockedMovement";

std::string colorText(OleColor c) { return std::to_string(c); }
// Returns the fallback when the key is absent, unparsable or outside 0 to 4294967295. For example,
// -1 becomes 4294967295 before the range check.
OleColor readColor(const PropertyBag& bag, const char* key, OleColor fallback) {
    if (!bag.Contains(key)) return fallback;
    double v;
    if (!parseNumber(bag.Get(key), v)) return fallback;
    if (v < 0) v += 4294967296.0; // a signed 32-bit colour written by another host
    if (v < 0 || v > 4294967295.0) return fallback;
    return static_cast<OleColor>(v);
}
} // namespace

// Writes the stored values straight into the document's fields, not through the setters, so no
// per-property change notifications are raised. setEnabled, setAcceptDrops and the preview colour
// are applied by hand to match what the setters do.
void Quillstone::ReadProperties(const PropertyBag& bag) {
    QuillstonePrivate::PropertyWatch watch{*d};
    ReportDocumentPrivate& doc = DocumentInternals::d(d->doc);
    d->m_borderStyle = static_cast<int16_t>(bag.ReadProperty(kBorderStyle, int32_t{0}));
    // Stored values apply to the control as the setters would apply them (State and Zooming are
    // only recorded).
    d->m_enabled = bag.ReadProperty(kEnabled, true);
    setEnabled(d->m_enabled);
    d->m_exportUnit = bag.ReadProperty(kExportUnit, int32_t{0});
    d->m_gridSize = bag.ReadProperty(kGridSize, int32_t{0});
    // State and Zooming are recorded, not applied.
    doc.state = static_cast<ReportStates>(bag.ReadProperty(kState, int32_t{rs_Preview}));
    doc.zooming = static_cast<qsl_Zoom>(bag.ReadProperty(kZooming, int32_t{qsl_100}));
    doc.backColor = readColor(bag, kBackColor, kButtonFace);
    d->m_preview->SetBackColor(doc.backColor);
    d->m_alignToGrid = bag.ReadProperty(kAlignToGrid, false);
    d->m_showGrid = bag.ReadProperty(kShowGrid, true);
    doc.canvasPadding = static_cast<int16_t>(bag.ReadProperty(kCanvasPadding, int32_t{30}));
    d->m_oleDropMode = static_cast<int16_t>(bag.ReadProperty(kOLEDropMode, int32_t{0}));
    setAcceptDrops(d->m_oleDropMode == 1);
    doc.lockUpdate = bag.ReadProperty(kLockUpdate, false);
    doc.reportFile = bag.ReadProperty(kReportFile, std::string());
    doc.tempFolder = bag.ReadProperty(kTempFolder, std::string("0"));
    doc.showWarning = bag.ReadProperty(kShowWarning, true);
    doc.buildCode = bag.ReadProperty(kBuildCode, DefaultBuildCode());
    doc.printingMode = static_cast<qReportPrintMode>(bag.ReadProperty(kPrintingMode, int32_t{qpm_Normal}));
    d->m_allowLockedMovement = bag.ReadProperty(kAllowLockedMovement, false);
    // Laid out and repainted once after all values are in.
    d->layoutView();
    update();
}

// Each key is written with the same default ReadProperties uses; the colour is written as decimal
// text, which readColor parses back.
void Quillstone::WriteProperties(PropertyBag& bag) const {
    const ReportDocument& doc = d->doc;
    bag.WriteProperty(kBorderStyle, int32_t{d->m_borderStyle}, int32_t{0});
    bag.WriteProperty(kEnabled, d->m_enabled, true);
    bag.WriteProperty(kExportUnit, d->m_exportUnit, int32_t{0});
    bag.WriteProperty(kGridSize, d->m_gridSize, int32_t{0});
    bag.WriteProperty(kState, int32_t{doc.State()}, int32_t{rs_Preview});
    bag.WriteProperty(kZooming, int32_t{doc.Zooming()}, int32_t{qsl_100});
    bag.WriteProperty(kBackColor, colorText(doc.BackColor()), colorText(kButtonFace));
    bag.WriteProperty(kAlignToGrid, d->m_alignToGrid, false);
    bag.WriteProperty(kShowGrid, d->m_showGrid, true);
    bag.WriteProperty(kCanvasPadding, int32_t{doc.CanvasPadding()}, int32_t{30});
    bag.WriteProperty(kOLEDropMode, int32_t{d->m_oleDropMode}, int32_t{0});
    bag.WriteProperty(kLockUpdate, doc.LockUpdate(), false);
    bag.WriteProperty(kReportFile, doc.ReportFile(), std::string());
    bag.WriteProperty(kTempFolder, doc.TempFolder(), std::string("0"));
    bag.WriteProperty(kShowWarning, doc.ShowWarning(), true);
    bag.WriteProperty(kBuildCode, doc.BuildCode(), DefaultBuildCode());
    bag.WriteProperty(kPrintingMode, int32_t{doc.PrintingMode()}, int32_t{qpm_Normal});
    bag.WriteProperty(kAllowLockedMovement, d->m_allowLockedMovement, false);
}

// ---------------------------------------------------------------- events

void Quillstone::keyPressEvent(QKeyEvent* event) {
    QuillstonePrivate::SelectionWatch watch{*d};
    // A key consumed by handleKey is accepted; any other goes to QWidget, which can pass it on to
    // the parent.
    if (d->handleKey(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ElementActivate, then ElementFocus, each with its own copy of the key (a handler may change it).
void QuillstonePrivate::raiseActivateAndFocus(const std::string& key) {
    // Each event gets its own copy because a handler takes the key by reference and may change it;
    // the change must not reach the second event.
    std::string activated = key;
    m_events.ElementActivate(activated);
    std::string focused = key;
    m_events.ElementFocus(focused);
}

// ---------------------------------------------------------------- document commands

ElementCollectionPtr QuillstonePrivate::ensureElements() { return DocumentInternals::d(doc).ensureElements(); }

// The new element and the host's settings of it that follow make one undo step, recorded with
// the next user action or command.
void Quillstone::AddItem(const std::string& Key) { d->doc.AddItem(Key); }

ElementPtr Quillstone::EditItem(const std::string& Key) { return d->doc.EditItem(Key); }

void Quillstone::EditItems(const std::string& Key, const std::string& Value) {
    const auto elements = d->elements();
    // Every selected entry whose key still names an element gets the property; entries without an
    // element are skipped silently.
    if (!elements) return;
    QuillstonePrivate::UndoStep step(*d);
    for (const auto& entry : d->m_selection.Entries())
        if (auto e = elements->Item(entry.Key)) e->SetProperty(Key, Value);
    // Raised even when the selection is empty and nothing was set.
    d->m_events.ReportIsDirty();
}

void Quillstone::EditItems(const std::vector<std::pair<std::string, std::string>>& Values) {
    const auto elements = d->elements();
    // An empty list returns before any undo step is opened.
    if (!elements || Values.empty()) return;
    QuillstonePrivate::UndoStep step(*d);
    for (const auto& entry : d->m_selection.Entries())
        if (auto e = elements->Item(entry.Key))
            for (const auto& [key, value] : Values) e->SetProperty(key, value);
    d->m_events.ReportIsDirty();
}

ElementCollectionPtr Quillstone::GetElementItems() const { return d->doc.ElementItems(); }

ValueCollectionPtr Quillstone::GetSelectedElementItems() const {
    // Null rather than an empty list when there is no layout or no selection; each entry is stored
    // with its key as both key and value.
    if (!d->elements() || d->m_selection.Empty()) return nullptr;
    auto list = std::make_shared<ValueCollection>();
    for (const auto& entry : d->m_selection.Entries()) list->Add(entry.Key, entry.Key);
    return list;
}

std::string Quillstone::getActiveElementKey() const {
    // The active element wins; otherwise the first selection entry; otherwise empty.
    if (d->m_active) return d->m_active->Key();
    if (!d->m_selection.Empty()) return d->m_selection.Entries().front().Key;
    return std::string();
}

bool Quillstone::ElementExist(const std::string& Key) const { return d->doc.ElementExist(Key); }

bool Quillstone::ExistElementType(qsComponent WhatElement) const {
    const auto elements = d->elements();
    if (!elements) return false;
    for (const auto& e : *elements)
        if (e->GetInt("TYPE", 0) == WhatElement) return true;
    return false;
}

std::string Quillstone::getDataField() const {
    const auto elements = d->elements();
    return elements ? firstElementOfType(*elements, qsl_DataField) : std::string();
}
std::string Quillstone::getSummaryField() const {
    const auto elements = d->elements();
    return elements ? firstElementOfType(*elements, qsl_SummaryField) : std::string();
}

ValueCollectionPtr Quillstone::getDataFieldMembers() const {
    const std::string field = getDataField();
    if (field.empty()) return nullptr;
    auto list = std::make_shared<ValueCollection>();
    // elements() is non-null here, because getDataField returns empty when there is no layout.
    for (const auto& key : dataFieldMembers(*d->elements(), field)) list->Add(key, "");
    return list;
}

std::string Quillstone::getAvailableName(qsComponent tComponent) {
    std::string name;
    // The host supplies the base name through ElementCreating; an empty name means no element may
    // be made.
    d->m_events.ElementCreating(tComponent, name);
    if (name.empty()) return std::string();
    const auto elements = d->elements();
    // With no layout, the name is checked against an empty collection, so the base itself is
    // returned as free.
    return freeElementName(elements ? *elements : ElementCollection(), name);
}

bool Quillstone::ElementRename(const std::string& Key, const std::string& NewKey) {
    QuillstonePrivate::SelectionWatch watch{*d};
    const auto elements = d->elements();
    if (!elements) return false;
    QuillstonePrivate::UndoStep step(*d);
    // renameElement returns a new collection, or null when the rename fails; nothing is changed in
    // that case.
    auto rebuilt = renameElement(*elements, Key, NewKey);
    if (!rebuilt) return false;
    // The key is read back from the rebuilt element so the selection gets it as stored there.
    const std::string renamed = rebuilt->Item(NewKey)->Key();
    d->doc.SetElementItems(rebuilt);
    // The selection follows the renamed element; other entries keep their keys.
    for (auto& entry : d->m_selection.Entries())
        if (equalsNoCase(entry.Key, Key)) entry.Key = renamed;
    // The active element is looked up again in the rebuilt collection, since the old object
    // belongs to the replaced one.
    if (d->m_active) d->m_active = rebuilt->Item(equalsNoCase(d->m_active->Key(), Key) ? renamed : d->m_active->Key());
    return true;
}

bool QuillstonePrivate::selectAlone(const std::string& key) {
    const auto elements = this->elements();
    // The page element can never be selected, by this helper or by SetSelection.
    if (!elements || equalsNoCase(key, kMainLayout)) return false;
    auto e = elements->Item(key);
    if (!e) return false;
    m_selection.Clear();
    m_selection.Add(*elements, *e);
    q->update();
    return true;
}

bool Quillstone::ElementSetFocus(const std::string& Key) {
    QuillstonePrivate::SelectionWatch watch{*d};
    const auto elements = d->elements();
    if (!elements) return false;
    // Focusing the page clears selection and active element and raises DocumentFocus; it fails
    // when the layout has no page element.
    if (equalsNoCase(Key, kMainLayout)) {
        if (!elements->Exist(Key)) return false;
        d->m_selection.Clear();
        d->m_active.reset();
        update();
        d->m_events.DocumentFocus();
        return true;
    }
    if (!d->selectAlone(Key)) return false;
    // Unlike RefreshSelection, only ElementActivate is raised here, not ElementFocus.
    d->m_active = elements->Item(Key);
    std::string key = d->m_active->Key();
    d->m_events.ElementActivate(key);
    return true;
}

bool Quillstone::Delete(const std::string& Key) {
    QuillstonePrivate::SelectionWatch watch{*d};
    const auto elements = d->elements();
    if (!elements) return false;
    QuillstonePrivate::UndoStep step(*d);
    // With a key, that element is selected alone first, so only it is deleted; with an empty key
    // the current selection is deleted.
    if (!Key.empty() && !d->selectAlone(Key)) return false;
    // A copy of the entries is walked, so deletions inside the loop do not touch the list being
    // iterated.
    const auto entries = d->m_selection.Entries();
    for (const auto& entry : entries) {
        std::string key = entry.Key;
        int16_t cancel = 0;
        d->m_events.ElementDeleting(key, cancel);
        // A nonzero cancel from the handler keeps the element.
        if (cancel == 0) deleteElement(*elements, entry.Key);
        // The key is reset because the ElementDeleting handler may have changed it.
        key = entry.Key;
        d->m_events.ElementDeleted(key);
    }
    d->m_selection.Clear();
    d->m_active.reset();
    Refresh();
    return true;
}

std::vector<std::string> QuillstonePrivate::selectedKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : m_selection.Entries()) keys.push_back(entry.Key);
    return keys;
}

// The active element is replaced by its copy when the paint order is rebuilt.
void QuillstonePrivate::followActive() {
    // Without this the active pointer would keep the object from before the rebuild.
    if (m_active && elements()) m_active = elements()->Item(m_active->Key());
}

// The key argument is ignored; the command acts on the selection, and only in the design state.
void Quillstone::BringToFront(const std::string&) {
    const auto elements = d->elements();
    if (!elements || d->state() != rs_Design) return;
    QuillstonePrivate::UndoStep step(*d);
    bringToFront(*elements, d->selectedKeys());
    d->followActive();
}

void Quillstone::BringToBack(const std::string&) {
    const auto elements = d->elements();
    if (!elements || d->state() != rs_Design) return;
    QuillstonePrivate::UndoStep step(*d);
    // Sending to back produces a new collection that replaces the document's one; bringToFront
    // above works in place.
    if (auto rebuilt = bringToBack(*elements, d->selectedKeys())) d->doc.SetElementItems(rebuilt);
    d->followActive();
}

bool Quillstone::Create(qsComponent Draw) {
    // Only records the kind and shows a crosshair; outside the design state it returns false and
    // records nothing.
    if (d->state() != rs_Design) return false;
    d->m_createKind = Draw;
    setCursor(Qt::CrossCursor);
    return true;
}

qsComponent Quillstone::getCreateElement() const { return d->m_createKind; }

void Quillstone::ResetCreateElement() {
    d->m_createKind = qsl_Nothing;
    unsetCursor();
}

void Quillstone::AddSystemText(const std::string& Key, const std::string& Value) { d->doc.AddSystemText(Key, Value); }

void Quillstone::Clear(bool CImages) {
    QuillstonePrivate::SelectionWatch watch{*d};
    // The viewer's picture is cleared before the document, so no page of the old layout stays on
    // screen.
    d->m_preview->ClearPicture(); // the viewer shows no page of the layout that goes
    d->doc.Clear(CImages);
    d->m_selection.Clear();
    d->m_active.reset();
    // History goes with the layout, as in SetElementItems.
    d->resetHistory();
    update();
}

bool Quillstone::CustomValues(const std::string&, const std::string&) { return false; }

std::shared_ptr<Error> Quillstone::getLastError() const { return d->doc.getLastError(); }

// ---------------------------------------------------------------- selection

void QuillstonePrivate::announceSelection() {
    std::vector<std::string> keys;
    keys.reserve(m_selection.Entries().size());
    for (const auto& entry : m_selection.Entries()) keys.push_back(entry.Key);
    // SelectionChanged is raised only when the ordered key list differs from the last one
    // announced, so repeated watches stay quiet.
    if (keys == m_announcedSelection) return;
    m_announcedSelection = std::move(keys);
    m_events.SelectionChanged();
}

bool Quillstone::ClearSelection() {
    QuillstonePrivate::SelectionWatch watch{*d};
    d->m_selection.Clear();
    update(); // the marks are drawn over the canvas, so they go at once
    return true;
}

bool Quillstone::SetSelection(const std::string& Key) {
    QuillstonePrivate::SelectionWatch watch{*d};
    const auto elements = d->elements();
    if (!elements || equalsNoCase(Key, kMainLayout)) return false;
    auto e = elements->Item(Key);
    if (!e) return false;
    d->m_selection.Add(*elements, *e);
    update();
    return true;
}

bool Quillstone::RefreshSelection() {
    // With exactly one entry, the host's selection also sets the active element and raises
    // ElementActivate then ElementFocus.
    d->m_selection.MarkDuplicates();
    if (d->m_selection.Count() == 1) {
        // The host's selection behaves like a click: the element is active and its handles work.
        const auto elements = d->elements();
        d->m_active = elements ? elements->Item(d->m_selection.Entries().front().Key) : nullptr;
        d->raiseActivateAndFocus(d->m_selection.Entries().front().Key);
    }
    update();
    return true;
}

void Quillstone::SetSelectionCoordinates(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    QuillstonePrivate::SelectionWatch watch{*d};
    if (!d->elements()) return;
    CRect band;
    // The band is built from the two corners as given.
    band.Left = X1, band.Top = Y1, band.Right = X2, band.Bottom = Y2;
    d->selectInBand(band);
    // The crosshair of a pending create is kept; any other cursor is reset.
    if (d->m_createKind == qsl_Nothing) unsetCursor();
    Refresh();
}

ElementPtr Quillstone::ActiveElement() const { return d->m_active; }
const std::shared_ptr<ValueCollection>& Quillstone::SystemTexts() const { return d->doc.SystemTexts(); }

// ---------------------------------------------------------------- canvas geometry

float Quillstone::getZoomingLevel() const { return static_cast<float>(d->factor()); }

bool Quillstone::KeyPressZoom(bool ZoomIn) {
    const int32_t level = d->steppedLevel(ZoomIn);
    // Also called when the level is unchanged but a free factor is in use, so the view snaps to
    // the level's factor.
    if (level != d->zooming() || ZoomFactor() != zoomFactor(level)) SetZooming(static_cast<qsl_Zoom>(level));
    return true;
}

int32_t QuillstonePrivate::steppedLevel(bool zoomIn) const {
    const double free = DocumentInternals::d(doc).freeZoom;
    // Without a free factor, the step goes from the current level.
    if (free <= 0) return view::stepZoom(zooming(), zoomIn);
    // From a free factor, the first level beyond it; the steps keep to levels 1 to 8.
    int32_t level = zoomIn ? 8 : 1;
    // Zooming in returns the first level whose factor exceeds the free one, or 8 when none does.
    // Zooming out keeps the last level whose factor is below it, or 1 when none is.
    for (int32_t l = 1; l <= 8; ++l) {
        if (zoomIn && zoomFactor(l) > free) return l;
        if (!zoomIn && zoomFactor(l) < free) level = l;
    }
    return level;
}

double Quillstone::ZoomFactor() const { return d->factor(); }

void Quillstone::SetZoomFactor(double Factor) {
    // The negated test also rejects NaN.
    if (!(Factor >= kMinZoomFactor && Factor <= kMaxZoomFactor)) return;
    QuillstonePrivate::PropertyWatch watch{*d};
    const auto anchor = d->previewCentre();
    auto& doc = DocumentInternals::d(d->doc);
    // Any change of factor restarts the view at the page's origin, as SetZooming does.
    if (Factor != d->factor()) d->m_scroll = {};
    doc.freeZoom = Factor;
    if (d->stateApplied() && !LockUpdate()) Refresh();
    d->layoutView();
    d->keepPreviewAnchor(anchor);
}

bool Quillstone::ClickSelectsAlone() const { return d->m_clickSelectsAlone; }

void Quillstone::SetClickSelectsAlone(bool Alone) { d->m_clickSelectsAlone = Alone; }

bool Quillstone::ItemViewClicks() const { return d->m_itemViewClicks; }

void Quillstone::SetItemViewClicks(bool On) { d->m_itemViewClicks = On; }

bool Quillstone::CentrePage() const { return d->m_centrePage; }

void Quillstone::SetCentrePage(bool Centre) {
    d->m_centrePage = Centre;
    // Reapplies the current scroll so the new centring takes effect at once.
    d->setScroll(d->m_scroll);
}

QPoint Quillstone::LayoutToWidget(double X, double Y) const {
    // The origin is the view's top-left plus the padding minus the scroll, and the layout
    // coordinates are scaled from there. For example, at factor 1.5 with no scroll, X = 10 lands
    // 15 px right of the padded origin.
    const QPoint origin = d->viewRect().topLeft() + QPoint(d->padding() - d->m_scroll.X, d->padding() - d->m_scroll.Y);
    const double f = d->factor();
    return origin + QPoint(roundHalfEven(X * f), roundHalfEven(Y * f));
}

double Quillstone::FitPageFactor() const {
    double w = 10, h = 10; // a page element without a size is 10 x 10
    if (auto elements = d->elements())
        if (auto main = elements->Item(kMainLayout)) {
            w = std::max(1.0, main->GetDouble("WIDTH", 10));
            h = std::max(1.0, main->GetDouble("HEIGHT", 10));
        }
    const int border = d->m_borderStyle == 1 ? 1 : 0;
    const double roomW = width() - 2 * border, roomH = height() - 2 * border;
    const double pad = d->padding();
    // In design the padding stays as it is around the page; the preview's page picture scales it
    // with the page.
    const bool preview = d->state() == rs_Preview;
    const auto fits = [&](double f) {
        const double p = preview ? roundHalfEven(pad * f) : pad;
        return roundHalfEven(w * f) + 2 * p <= roomW && roundHalfEven(h * f) + 2 * p <= roomH;
    };
    // Example in design with 800 x 600 of room, padding 30 and a 400 x 300 page: (800 - 60) / 400
    // = 1.85 and (600 - 60) / 300 = 1.8, so f = 1.8. That gives 720 + 60 <= 800 and 540 + 60 <=
    // 600, which fits.
    double f = preview ? std::min(roomW / (w + 2 * pad), roomH / (h + 2 * pad))
                       : std::min((roomW - 2 * pad) / w, (roomH - 2 * pad) / h);
    f = std::floor(f * 1000) / 1000; // a thousandth below, so that rounding cannot overflow the room
    while (f > kMinZoomFactor && !fits(f)) f -= 0.001;
    // The result always lies within the allowed zoom range, even when the room is too small or too
    // large.
    return std::clamp(f, kMinZoomFactor, kMaxZoomFactor);
}

namespace {
int16_t toInt16(double v) {
    const int32_t r = roundHalfEven(v);
    // Values beyond the 16-bit range are clamped to its limits instead of wrapping.
    return static_cast<int16_t>(std::clamp<int32_t>(r, INT16_MIN, INT16_MAX));
}
} // namespace

int16_t Quillstone::PixelToMillimeter(int32_t Pixels) const {
    // The millimetres are rounded half-even to one decimal first, and then toInt16 rounds them to
    // a whole number and clamps.
    return toInt16(roundHalfEvenTo(layoutToMillimetres(Pixels), 1));
}

int16_t Quillstone::MillimeterToPixel(double Millimeter) const {
    return toInt16(roundHalfEvenTo(millimetresToLayout(Millimeter), 2));
}

qRect Quillstone::getViewAreaCoordinates() const { return d->m_viewArea; }

void Quillstone::AdjustView(int32_t x, int32_t y) { d->doc.AdjustView(x, y); }

// Lines the selection up on a reference element, gives it the reference's size, or centres the
// selected group on the page. Only geometry changes; the selection entries follow the elements.
void Quillstone::Alignment(AlignTypes Align) {
    // The preview state refuses the command; the design state and other states allow it.
    const auto elements = d->elements();
    if (!elements || d->state() == rs_Preview) return;
    QuillstonePrivate::UndoStep step(*d);
    auto page = elements->Item(kMainLayout);
    // Without a page element, the page size passed to the alignment is 0 x 0.
    const int32_t pageW = page ? page->GetInt("WIDTH", 0) : 0;
    const int32_t pageH = page ? page->GetInt("HEIGHT", 0) : 0;
    std::vector<alignment::Item> items;
    for (const auto& s : d->m_selection.Entries()) {
        alignment::Item item;
        item.Stored = {s.X1, s.Y1, s.X2, s.Y2};
        if (auto e = elements->Item(s.Key))
            if (const auto now = PageBox(*elements, *e))
                item.Current = alignment::Box{now->Left, now->Top, now->Right, now->Bottom};
        // An item is pushed for every entry, even without a current box, so the changes stay
        // index-aligned with the selection entries.
        items.push_back(item);
    }
    const auto changes = alignment::align(Align, items, pageW, pageH);
    // Boxes on the page: group bands take their members along, data fields their columns.
    std::vector<std::pair<ElementPtr, qRect>> from, to;
    for (size_t i = 0; i < changes.size(); ++i) {
        const alignment::Change& c = changes[i];
        // Read through the const entries, so that Update below keeps the selection's index.
        auto e = c.any() ? elements->Item(std::as_const(d->m_selection).Entries()[i].Key) : nullptr;
        const auto before = e ? PageBox(*elements, *e) : std::nullopt;
        // Entries with no change, or whose element or box is gone, are skipped.
        if (!before) continue;
        qRect after = *before;
        if (c.X1) after.Left = *c.X1;
        if (c.X2) after.Right = *c.X2;
        if (c.Y1) after.Top = *c.Y1;
        if (c.Y2) after.Bottom = *c.Y2;
        from.emplace_back(e, *before);
        to.emplace_back(e, after);
    }
    // The boxes are set first, then the selection entries are updated from the moved elements.
    // moveFollowers gets the boxes from before the move, so members and columns can follow their
    // owners.
    SetPageBoxes(*elements, to);
    for (const auto& [e, box] : to) d->m_selection.Update(*elements, *e);
    moveFollowers(*elements, from);
    Refresh();
}

} // namespace quillstone
