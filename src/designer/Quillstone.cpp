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
#include "designer/CanvasPainter.h"
#include "designer/Interaction.h"
#include "designer/UndoHistory.h"
#include "designer/ViewScroll.h"
#include "model/DocumentCommands.h"
#include "model/SummaryLayout.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Units.h"
#include "preview/ReportPreview.h"

namespace quillstone {

double zoomFactor(int32_t level) {
    static const double kFactors[] = {0.15, 0.25, 0.5, 0.75, 1.0, 2.0, 3.0, 4.0, 5.0};
    return level >= 0 && level <= 8 ? kFactors[level] : 0.0;
}

std::string Quillstone::DefaultBuildCode() { return "Q"; }

Quillstone::Quillstone(QWidget* parent)
    : QWidget(parent), m_buildCode(DefaultBuildCode()), m_canvasPainter(std::make_unique<CanvasPainter>()),
      m_gesture(std::make_unique<GestureState>()), m_history(std::make_unique<UndoHistory>()) {
    // The embedded page viewer shows rendered pages in the preview state.
    m_preview = new ReportPreview(this);
    m_preview->SetBackColor(m_backColor);
    m_preview->hide();
    // The design view scrolls the page with two bars that show only when it does not fit.
    m_hBar = new QScrollBar(Qt::Horizontal, this);
    m_vBar = new QScrollBar(Qt::Vertical, this);
    m_hBar->hide();
    m_vBar->hide();
    const auto barMoved = [this] {
        if (!m_settingBars) setScroll({m_hBar->value(), m_vBar->value()});
    };
    connect(m_hBar, &QScrollBar::valueChanged, this, barMoved);
    connect(m_vBar, &QScrollBar::valueChanged, this, barMoved);
    // A drag held past the edge of the view keeps scrolling while the mouse stays still.
    m_autoScrollTimer = new QTimer(this);
    m_autoScrollTimer->setInterval(30);
    connect(m_autoScrollTimer, &QTimer::timeout, this, [this] { autoScroll(); });
    // A click on the canvas brings the keys to it. With mouse tracking the cursor follows handles
    // and elements, and hosts hear where the pointer is (PointerPosition), not only where it drags.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

Quillstone::~Quillstone() {
    releaseRenderState();
    if (m_elements) m_elements->Clear();
}

void Quillstone::notifyChanged(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }

// ---------------------------------------------------------------- properties

void Quillstone::SetBorderStyle(int16_t v) {
    m_borderStyle = v;
    layoutView();
    notifyChanged("BorderStyle");
}
void Quillstone::SetEnabled(bool v) {
    m_enabled = v;
    setEnabled(v);
    notifyChanged("Enabled");
}
void Quillstone::SetExportUnit(int32_t v) {
    m_exportUnit = v;
    notifyChanged("ExportUnit");
}
void Quillstone::SetGridSize(int32_t v) {
    m_gridSize = v;
    notifyChanged("GridSize");
}
void Quillstone::SetBackColor(OleColor v) {
    m_backColor = v;
    m_preview->SetBackColor(v);
    update();
    notifyChanged("BackColor");
}
void Quillstone::SetAlignToGrid(bool v) {
    m_alignToGrid = v;
    notifyChanged("AlignToGrid");
}
void Quillstone::SetShowGrid(bool v) {
    m_showGrid = v;
    notifyChanged("ShowGrid");
}
void Quillstone::SetCanvasPadding(int16_t v) {
    m_canvasPadding = v;
    layoutView();
    notifyChanged("CanvasPadding");
}
void Quillstone::SetOLEDropMode(int16_t v) {
    m_oleDropMode = v;
    setAcceptDrops(v == 1);
    notifyChanged("OLEDropMode");
}
void Quillstone::SetLockUpdate(bool v) {
    m_lockUpdate = v;
    notifyChanged("LockUpdate");
}
void Quillstone::SetReportFile(const std::string& v) {
    m_reportFile = v;
    notifyChanged("ReportFile");
}
void Quillstone::SetTempFolder(const std::string& v) {
    m_tempFolder = v;
    notifyChanged("TempFolder");
}
void Quillstone::SetShowWarning(bool v) {
    m_showWarning = v;
    notifyChanged("ShowWarning");
}
void Quillstone::SetBuildCode(const std::string& v) {
    m_buildCode = v;
    notifyChanged("BuildCode");
}
void Quillstone::SetPrintingMode(qReportPrintMode v) {
    m_printingMode = v;
    notifyChanged("PrintingMode");
}
void Quillstone::SetAllowLockedMovement(bool v) {
    m_allowLockedMovement = v;
    notifyChanged("AllowLockedMovement");
}
void Quillstone::SetElementItems(ElementCollectionPtr v) {
    SelectionWatch watch{*this};
    m_elements = std::move(v);
    m_selection.Clear();
    m_active.reset();
    resetHistory(); // another layout: the steps of the last one do not apply to it
}

void Quillstone::SetState(ReportStates v) {
    SelectionWatch watch{*this};
    if (m_stateApplied && v == m_state) return;
    if (v == rs_Preview) recordStep(); // edits made in the design view are a step of their own
    m_state = v;
    if (v == rs_Preview) {
        ClearSelection();
        m_active.reset();
        onEnterPreview();
        if (m_userMode) {
            m_preview->setGeometry(rect());
            m_preview->show();
        }
        Refresh();
    } else if (v == rs_Design) {
        removeDynamicElements();
        m_history->absorb(m_elements.get()); // what the preview wrote on the elements is no step
        m_preview->hide();
        m_preview->ClearPicture();
        Refresh();
    }
    notifyChanged("State");
    m_stateApplied = true;
    layoutView(); // the bars belong to the design view
}

void Quillstone::SetZooming(qsl_Zoom v) {
    const bool gui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (gui) QApplication::setOverrideCursor(Qt::WaitCursor);
    if (v != m_zooming) m_scroll = {}; // a new zoom starts at the page's origin
    m_zooming = v;
    notifyChanged("Zooming");
    if (m_stateApplied && !m_lockUpdate) Refresh();
    layoutView();
    if (gui) QApplication::restoreOverrideCursor();
}

void Quillstone::removeDynamicElements() {
    if (!m_elements) return;
    m_elements->RemoveIf([](const ElementPtr& e) {
        if (e->DesignMark2() == 0) return false;
        e->Clear();
        return true;
    });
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
OleColor readColor(const PropertyBag& bag, const char* key, OleColor fallback) {
    if (!bag.Contains(key)) return fallback;
    double v;
    if (!parseNumber(bag.Get(key), v)) return fallback;
    if (v < 0) v += 4294967296.0; // a signed 32-bit colour written by another host
    if (v < 0 || v > 4294967295.0) return fallback;
    return static_cast<OleColor>(v);
}
} // namespace

void Quillstone::ReadProperties(const PropertyBag& bag) {
    m_borderStyle = static_cast<int16_t>(bag.ReadProperty(kBorderStyle, int32_t{0}));
    // Stored values apply to the control as the setters would apply them (State and Zooming are
    // only recorded).
    m_enabled = bag.ReadProperty(kEnabled, true);
    setEnabled(m_enabled);
    m_exportUnit = bag.ReadProperty(kExportUnit, int32_t{0});
    m_gridSize = bag.ReadProperty(kGridSize, int32_t{0});
    // State and Zooming are recorded, not applied.
    m_state = static_cast<ReportStates>(bag.ReadProperty(kState, int32_t{rs_Preview}));
    m_zooming = static_cast<qsl_Zoom>(bag.ReadProperty(kZooming, int32_t{qsl_100}));
    m_backColor = readColor(bag, kBackColor, kButtonFace);
    m_preview->SetBackColor(m_backColor);
    m_alignToGrid = bag.ReadProperty(kAlignToGrid, false);
    m_showGrid = bag.ReadProperty(kShowGrid, true);
    m_canvasPadding = static_cast<int16_t>(bag.ReadProperty(kCanvasPadding, int32_t{30}));
    m_oleDropMode = static_cast<int16_t>(bag.ReadProperty(kOLEDropMode, int32_t{0}));
    setAcceptDrops(m_oleDropMode == 1);
    m_lockUpdate = bag.ReadProperty(kLockUpdate, false);
    m_reportFile = bag.ReadProperty(kReportFile, std::string());
    m_tempFolder = bag.ReadProperty(kTempFolder, std::string("0"));
    m_showWarning = bag.ReadProperty(kShowWarning, true);
    m_buildCode = bag.ReadProperty(kBuildCode, DefaultBuildCode());
    m_printingMode = static_cast<qReportPrintMode>(bag.ReadProperty(kPrintingMode, int32_t{qpm_Normal}));
    m_allowLockedMovement = bag.ReadProperty(kAllowLockedMovement, false);
    layoutView();
    update();
}

void Quillstone::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty(kBorderStyle, int32_t{m_borderStyle}, int32_t{0});
    bag.WriteProperty(kEnabled, m_enabled, true);
    bag.WriteProperty(kExportUnit, m_exportUnit, int32_t{0});
    bag.WriteProperty(kGridSize, m_gridSize, int32_t{0});
    bag.WriteProperty(kState, int32_t{m_state}, int32_t{rs_Preview});
    bag.WriteProperty(kZooming, int32_t{m_zooming}, int32_t{qsl_100});
    bag.WriteProperty(kBackColor, colorText(m_backColor), colorText(kButtonFace));
    bag.WriteProperty(kAlignToGrid, m_alignToGrid, false);
    bag.WriteProperty(kShowGrid, m_showGrid, true);
    bag.WriteProperty(kCanvasPadding, int32_t{m_canvasPadding}, int32_t{30});
    bag.WriteProperty(kOLEDropMode, int32_t{m_oleDropMode}, int32_t{0});
    bag.WriteProperty(kLockUpdate, m_lockUpdate, false);
    bag.WriteProperty(kReportFile, m_reportFile, std::string());
    bag.WriteProperty(kTempFolder, m_tempFolder, std::string("0"));
    bag.WriteProperty(kShowWarning, m_showWarning, true);
    bag.WriteProperty(kBuildCode, m_buildCode, DefaultBuildCode());
    bag.WriteProperty(kPrintingMode, int32_t{m_printingMode}, int32_t{qpm_Normal});
    bag.WriteProperty(kAllowLockedMovement, m_allowLockedMovement, false);
}

// ---------------------------------------------------------------- events

void Quillstone::keyPressEvent(QKeyEvent* event) {
    SelectionWatch watch{*this};
    if (handleKey(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ElementActivate, then ElementFocus, each with its own copy of the key (a handler may change it).
void Quillstone::raiseActivateAndFocus(const std::string& key) {
    if (!m_events) return;
    std::string activated = key;
    m_events->ElementActivate(activated);
    std::string focused = key;
    m_events->ElementFocus(focused);
}

// ---------------------------------------------------------------- document commands

ElementCollectionPtr Quillstone::ensureElements() {
    if (!m_elements) m_elements = newLayout();
    return m_elements;
}

// The new element and the host's settings of it that follow make one undo step, recorded with
// the next user action or command.
void Quillstone::AddItem(const std::string& Key) {
    // An element without a key could be reached by nobody and would not survive a save.
    if (Key.empty()) throw Error(qerr_InvalidCall, "Invalid procedure call: an element needs a key");
    addElement(ensureElements(), Key);
}

ElementPtr Quillstone::EditItem(const std::string& Key) {
    if (Key.empty()) return nullptr;
    return ensureElements()->Item(Key);
}

void Quillstone::EditItems(const std::string& Key, const std::string& Value) {
    if (!m_elements) return;
    UndoStep step(*this);
    for (const auto& entry : m_selection.Entries())
        if (auto e = m_elements->Item(entry.Key)) e->SetProperty(Key, Value);
    if (m_events) m_events->ReportIsDirty();
}

ValueCollectionPtr Quillstone::GetSelectedElementItems() const {
    if (!m_elements || m_selection.Empty()) return nullptr;
    auto list = std::make_shared<ValueCollection>();
    for (const auto& entry : m_selection.Entries()) list->Add(entry.Key, entry.Key);
    return list;
}

std::string Quillstone::getActiveElementKey() const {
    if (m_active) return m_active->Key();
    if (!m_selection.Empty()) return m_selection.Entries().front().Key;
    return std::string();
}

bool Quillstone::ElementExist(const std::string& Key) const { return m_elements && m_elements->Exist(Key); }

bool Quillstone::ExistElementType(qsComponent WhatElement) const {
    if (!m_elements) return false;
    for (const auto& e : *m_elements)
        if (e->GetInt("TYPE", 0) == WhatElement) return true;
    return false;
}

std::string Quillstone::getDataField() const {
    return m_elements ? firstElementOfType(*m_elements, qsl_DataField) : std::string();
}
std::string Quillstone::getSummaryField() const {
    return m_elements ? firstElementOfType(*m_elements, qsl_SummaryField) : std::string();
}

ValueCollectionPtr Quillstone::getDataFieldMembers() const {
    const std::string field = getDataField();
    if (field.empty()) return nullptr;
    auto list = std::make_shared<ValueCollection>();
    for (const auto& key : dataFieldMembers(*m_elements, field)) list->Add(key, "");
    return list;
}

std::string Quillstone::getAvailableName(qsComponent tComponent) {
    std::string name;
    if (m_events) m_events->ElementCreating(tComponent, name);
    if (name.empty()) return std::string();
    return freeElementName(m_elements ? *m_elements : ElementCollection(), name);
}

bool Quillstone::ElementRename(const std::string& Key, const std::string& NewKey) {
    SelectionWatch watch{*this};
    if (!m_elements) return false;
    UndoStep step(*this);
    auto rebuilt = renameElement(*m_elements, Key, NewKey);
    if (!rebuilt) return false;
    const std::string renamed = rebuilt->Item(NewKey)->Key();
    m_elements = rebuilt;
    // The selection follows the renamed element; other entries keep their keys.
    for (auto& entry : m_selection.Entries())
        if (equalsNoCase(entry.Key, Key)) entry.Key = renamed;
    if (m_active) m_active = m_elements->Item(equalsNoCase(m_active->Key(), Key) ? renamed : m_active->Key());
    return true;
}

bool Quillstone::selectAlone(const std::string& key) {
    if (!m_elements || equalsNoCase(key, kMainLayout)) return false;
    auto e = m_elements->Item(key);
    if (!e) return false;
    m_selection.Clear();
    m_selection.Add(*e);
    update();
    return true;
}

bool Quillstone::ElementSetFocus(const std::string& Key) {
    SelectionWatch watch{*this};
    if (!m_elements) return false;
    if (equalsNoCase(Key, kMainLayout)) {
        if (!m_elements->Exist(Key)) return false;
        m_selection.Clear();
        m_active.reset();
        update();
        if (m_events) m_events->DocumentFocus();
        return true;
    }
    if (!selectAlone(Key)) return false;
    m_active = m_elements->Item(Key);
    std::string key = m_active->Key();
    if (m_events) m_events->ElementActivate(key);
    return true;
}

bool Quillstone::Delete(const std::string& Key) {
    SelectionWatch watch{*this};
    if (!m_elements) return false;
    UndoStep step(*this);
    if (!Key.empty() && !selectAlone(Key)) return false;
    const auto entries = m_selection.Entries();
    for (const auto& entry : entries) {
        std::string key = entry.Key;
        int16_t cancel = 0;
        if (m_events) m_events->ElementDeleting(key, cancel);
        if (cancel == 0) deleteElement(*m_elements, entry.Key);
        key = entry.Key;
        if (m_events) m_events->ElementDeleted(key);
    }
    m_selection.Clear();
    m_active.reset();
    Refresh();
    return true;
}

std::vector<std::string> Quillstone::selectedKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : m_selection.Entries()) keys.push_back(entry.Key);
    return keys;
}

// The active element is replaced by its copy when the paint order is rebuilt.
void Quillstone::followActive() {
    if (m_active && m_elements) m_active = m_elements->Item(m_active->Key());
}

void Quillstone::BringToFront(const std::string&) {
    if (!m_elements || m_state != rs_Design) return;
    UndoStep step(*this);
    bringToFront(*m_elements, selectedKeys());
    followActive();
}

void Quillstone::BringToBack(const std::string&) {
    if (!m_elements || m_state != rs_Design) return;
    UndoStep step(*this);
    if (auto rebuilt = bringToBack(*m_elements, selectedKeys())) m_elements = rebuilt;
    followActive();
}

bool Quillstone::Create(qsComponent Draw) {
    if (m_state != rs_Design) return false;
    m_createKind = Draw;
    setCursor(Qt::CrossCursor);
    return true;
}

qsComponent Quillstone::getCreateElement() const { return m_createKind; }

void Quillstone::ResetCreateElement() {
    m_createKind = qsl_Nothing;
    unsetCursor();
}

void Quillstone::AddSystemText(const std::string& Key, const std::string& Value) {
    if (!m_systemTexts) m_systemTexts = std::make_shared<ValueCollection>();
    m_systemTexts->Add(Key, Value);
}

void Quillstone::Clear(bool CImages) {
    SelectionWatch watch{*this};
    releaseRenderState();
    if (m_elements) m_elements->Clear();
    m_elements.reset();
    if (m_systemTexts) m_systemTexts->Clear();
    m_systemTexts.reset();
    m_selection.Clear();
    m_active.reset();
    if (CImages) clearImages();
    resetHistory();
    update();
}

bool Quillstone::CustomValues(const std::string&, const std::string&) { return false; }

// ---------------------------------------------------------------- selection

void Quillstone::announceSelection() {
    std::vector<std::string> keys;
    keys.reserve(m_selection.Entries().size());
    for (const auto& entry : m_selection.Entries()) keys.push_back(entry.Key);
    if (keys == m_announcedSelection) return;
    m_announcedSelection = std::move(keys);
    if (m_events) m_events->SelectionChanged();
}

bool Quillstone::ClearSelection() {
    SelectionWatch watch{*this};
    m_selection.Clear();
    update(); // the marks are drawn over the canvas, so they go at once
    return true;
}

bool Quillstone::SetSelection(const std::string& Key) {
    SelectionWatch watch{*this};
    if (!m_elements || equalsNoCase(Key, kMainLayout)) return false;
    auto e = m_elements->Item(Key);
    if (!e) return false;
    m_selection.Add(*e);
    update();
    return true;
}

bool Quillstone::RefreshSelection() {
    m_selection.MarkDuplicates();
    if (m_selection.Count() == 1) {
        // The host's selection behaves like a click: the element is active and its handles work.
        m_active = m_elements ? m_elements->Item(m_selection.Entries().front().Key) : nullptr;
        raiseActivateAndFocus(m_selection.Entries().front().Key);
    }
    update();
    return true;
}

void Quillstone::SetSelectionCoordinates(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    SelectionWatch watch{*this};
    if (!m_elements) return;
    CRect band;
    band.Left = X1, band.Top = Y1, band.Right = X2, band.Bottom = Y2;
    selectInBand(band);
    if (m_createKind == qsl_Nothing) unsetCursor();
    Refresh();
}

// ---------------------------------------------------------------- canvas geometry

float Quillstone::getZoomingLevel() const { return static_cast<float>(zoomFactor(m_zooming)); }

bool Quillstone::KeyPressZoom(bool ZoomIn) {
    const int32_t level = view::stepZoom(m_zooming, ZoomIn);
    if (level != m_zooming) SetZooming(static_cast<qsl_Zoom>(level));
    return true;
}

namespace {
int16_t toInt16(double v) {
    const int32_t r = roundHalfEven(v);
    return static_cast<int16_t>(std::clamp<int32_t>(r, INT16_MIN, INT16_MAX));
}
} // namespace

int16_t Quillstone::PixelToMillimeter(int32_t Pixels) const {
    return toInt16(roundHalfEvenTo(layoutToMillimetres(Pixels), 1));
}

int16_t Quillstone::MillimeterToPixel(double Millimeter) const {
    return toInt16(roundHalfEvenTo(millimetresToLayout(Millimeter), 2));
}

void Quillstone::AdjustView(int32_t x, int32_t y) {
    m_adjustX = static_cast<int16_t>(static_cast<uint16_t>(x & 0xFFFF));
    m_adjustY = static_cast<int16_t>(static_cast<uint16_t>(y & 0xFFFF));
}

// Lines the selection up on a reference element, gives it the reference's size, or centres the
// selected group on the page. Only geometry changes; the selection entries follow the elements.
void Quillstone::Alignment(AlignTypes Align) {
    if (!m_elements || m_state == rs_Preview) return;
    UndoStep step(*this);
    auto page = m_elements->Item(kMainLayout);
    const int32_t pageW = page ? page->GetInt("WIDTH", 0) : 0;
    const int32_t pageH = page ? page->GetInt("HEIGHT", 0) : 0;
    std::vector<alignment::Item> items;
    for (const auto& s : m_selection.Entries()) {
        alignment::Item item;
        item.Stored = {s.X1, s.Y1, s.X2, s.Y2};
        qRect now;
        if (auto e = m_elements->Item(s.Key); e && e->readBox(now))
            item.Current = alignment::Box{now.Left, now.Top, now.Right, now.Bottom};
        items.push_back(item);
    }
    const auto changes = alignment::align(Align, items, pageW, pageH);
    std::vector<std::pair<ElementPtr, qRect>> from; // group bands take their members along
    for (size_t i = 0; i < changes.size(); ++i) {
        const alignment::Change& c = changes[i];
        // Read through the const entries, so that Update below keeps the selection's index.
        auto e = c.any() ? m_elements->Item(std::as_const(m_selection).Entries()[i].Key) : nullptr;
        if (!e) continue;
        qRect before;
        if (e->readBox(before)) from.emplace_back(e, before);
        if (c.X1) e->SetX1(*c.X1);
        if (c.X2) e->SetX2(*c.X2);
        if (c.Y1) e->SetY1(*c.Y1);
        if (c.Y2) e->SetY2(*c.Y2);
        m_selection.Update(*e);
    }
    moveBandMembers(*m_elements, from);
    Refresh();
}

} // namespace quillstone
