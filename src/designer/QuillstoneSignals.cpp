// The control's Qt side: every event goes to the host's sink and then out as a signal, the
// Q_PROPERTYs' change signals, and the setters that take Qt's types.
#include <QMetaMethod>

#include "designer/QuillstonePrivate.h"

namespace quillstone {

namespace {
// Converts with QString::fromStdString, which reads the bytes as UTF-8. The toStdString calls
// below write a slot's result back as UTF-8, which is what the document's std::string arguments
// hold.
QString qt(const std::string& text) { return QString::fromStdString(text); }
} // namespace

// Asks QObject::isSignalConnected for the control's signal. The relays below use it to skip the
// QString conversions and the write-back when no slot is connected; the host's sink has already
// run by then.
template <typename Signal> bool QuillstoneRelay::heard(Signal signal) const {
    return q->isSignalConnected(QMetaMethod::fromSignal(signal));
}

// ---------------------------------------------------------------- the report document's events

void QuillstoneRelay::Status(int32_t& ID) {
    // As in every relay here, the host's sink runs first, with the arguments by reference, so the
    // signal carries whatever the sink wrote. With no sink set, only the signal is emitted.
    if (auto* h = host()) h->Status(ID);
    emit q->status(ID);
}

void QuillstoneRelay::TextRender(std::string& Value) {
    if (auto* h = host()) h->TextRender(Value);
    // With no slot connected, Value stays as the sink left it. Otherwise the text goes out as a
    // QString and is copied back afterwards, so a slot that takes it by reference can replace the
    // rendered text after the sink.
    if (!heard(&Quillstone::textRender)) return;
    QString value = qt(Value);
    emit q->textRender(value);
    Value = value.toStdString();
}

void QuillstoneRelay::UnknownSystemText(std::string& Text) {
    if (auto* h = host()) h->UnknownSystemText(Text);
    // Same round trip as TextRender: a connected slot may rewrite the text after the sink, and an
    // unheard signal costs no conversion.
    if (!heard(&Quillstone::unknownSystemText)) return;
    QString text = qt(Text);
    emit q->unknownSystemText(text);
    Text = text.toStdString();
}

void QuillstoneRelay::RenderStart() {
    // No arguments, so nothing goes back to the caller; RenderEnd follows the same pattern.
    if (auto* h = host()) h->RenderStart();
    emit q->renderStart();
}

void QuillstoneRelay::RenderEnd() {
    if (auto* h = host()) h->RenderEnd();
    emit q->renderEnd();
}

void QuillstoneRelay::ReportErrorIssues(int32_t& IssueID) {
    if (auto* h = host()) h->ReportErrorIssues(IssueID);
    emit q->reportErrorIssues(IssueID);
}

void QuillstoneRelay::FormatNumber(std::string& Value, NumberFormat& ValueType, std::string& ElementKey,
                                   std::string& CustomFormat) {
    if (auto* h = host()) h->FormatNumber(Value, ValueType, ElementKey, CustomFormat);
    // Asked once per formatted cell: the texts are converted only for a listener.
    if (!heard(&Quillstone::formatNumber)) return;
    QString value = qt(Value);
    // Only Value is copied back. ElementKey and CustomFormat go out as temporaries, so a slot
    // cannot change them; only the sink can. ValueType goes to the signal as the sink left it.
    emit q->formatNumber(value, ValueType, qt(ElementKey), qt(CustomFormat));
    Value = value.toStdString();
}

void QuillstoneRelay::PageProgress(int32_t& Page, int32_t& PageCount, int16_t& Cancel) {
    if (auto* h = host()) h->PageProgress(Page, PageCount, Cancel);
    // Cancel is copied into a qint16 for the signal and copied back afterwards. The slots start
    // from the value the sink set, and what they leave is what the caller sees. This happens
    // whether or not anyone is connected.
    qint16 cancel = Cancel;
    emit q->pageProgress(Page, PageCount, cancel);
    Cancel = cancel;
}

// ---------------------------------------------------------------- the design canvas's events

void QuillstoneRelay::EscapePressed() {
    if (auto* h = host()) h->EscapePressed();
    emit q->escapePressed();
}

void QuillstoneRelay::ElementCreated(std::string& Key) {
    if (auto* h = host()) h->ElementCreated(Key);
    // The key goes out as a temporary: the sink may change it, a slot cannot. The same holds for
    // the other relays that pass qt(Key) straight into emit.
    emit q->elementCreated(qt(Key));
}

void QuillstoneRelay::AddDataItems(std::string& SourceKey, std::vector<std::shared_ptr<DataItemCollection>>& tmp) {
    if (auto* h = host()) h->AddDataItems(SourceKey, tmp);
    // Unlike the other key events, SourceKey makes a round trip through a QString, so a slot's
    // change reaches the caller. The collection vector goes to the signal as the sink left it.
    QString key = qt(SourceKey);
    emit q->addDataItems(key, tmp);
    SourceKey = key.toStdString();
}

void QuillstoneRelay::ElementActivate(std::string& Key) {
    if (auto* h = host()) h->ElementActivate(Key);
    emit q->elementActivate(qt(Key));
}

void QuillstoneRelay::SingleStringImport(std::string& FieldKey, std::string& FieldValue) {
    if (auto* h = host()) h->SingleStringImport(FieldKey, FieldValue);
    // Both the field key and its value are copied back, so either the sink or a slot may rewrite
    // them. The slot runs second and so has the last word.
    QString key = qt(FieldKey), value = qt(FieldValue);
    emit q->singleStringImport(key, value);
    FieldKey = key.toStdString();
    FieldValue = value.toStdString();
}

void QuillstoneRelay::ElementDeleting(std::string& Key, int16_t& Cancel) {
    if (auto* h = host()) h->ElementDeleting(Key, Cancel);
    // Same cancel round trip as PageProgress. For example, if the sink sets Cancel to 1 and no
    // slot changes it, the caller receives 1.
    qint16 cancel = Cancel;
    emit q->elementDeleting(qt(Key), cancel);
    Cancel = cancel;
}

void QuillstoneRelay::ElementDeleted(std::string& Key) {
    if (auto* h = host()) h->ElementDeleted(Key);
    emit q->elementDeleted(qt(Key));
}

void QuillstoneRelay::ElementFocus(std::string& Key) {
    if (auto* h = host()) h->ElementFocus(Key);
    emit q->elementFocus(qt(Key));
}

void QuillstoneRelay::DocumentFocus() {
    if (auto* h = host()) h->DocumentFocus();
    emit q->documentFocus();
}

void QuillstoneRelay::ElementMoving(std::string& Key, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2,
                                    bool& IsSingle) {
    if (auto* h = host()) h->ElementMoving(Key, X1, Y1, X2, Y2, IsSingle);
    // The box and IsSingle go to the signal as the sink left them. The key is a temporary.
    emit q->elementMoving(qt(Key), X1, Y1, X2, Y2, IsSingle);
}

void QuillstoneRelay::SelectionEnd() {
    if (auto* h = host()) h->SelectionEnd();
    emit q->selectionEnd();
}

void QuillstoneRelay::ElementCreating(qsComponent& ElementType, std::string& ElementName) {
    if (auto* h = host()) h->ElementCreating(ElementType, ElementName);
    QString name = qt(ElementName);
    // The element name is copied back from the QString, so a slot may rename it after the sink.
    // ElementType goes to the signal as the sink left it.
    emit q->elementCreating(ElementType, name);
    ElementName = name.toStdString();
}

void QuillstoneRelay::SelectionArea(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) {
    if (auto* h = host()) h->SelectionArea(X1, Y1, X2, Y2);
    emit q->selectionArea(X1, Y1, X2, Y2);
}

void QuillstoneRelay::ReportDesignerIssues(int32_t& IssueID) {
    if (auto* h = host()) h->ReportDesignerIssues(IssueID);
    emit q->reportDesignerIssues(IssueID);
}

void QuillstoneRelay::OLEDragDrop(const QMimeData*& Data, int32_t& Effect, int16_t& Button, int16_t& Shift, float& x,
                                  float& y) {
    if (auto* h = host()) h->OLEDragDrop(Data, Effect, Button, Shift, x, y);
    // Effect makes a round trip through a plain int, the type the signal takes, and a slot's value
    // is copied back. The other arguments go to the signal as the sink left them.
    int effect = Effect;
    emit q->oleDragDrop(Data, effect, Button, Shift, x, y);
    Effect = effect;
}

void QuillstoneRelay::ReportIsDirty() {
    if (auto* h = host()) h->ReportIsDirty();
    emit q->reportIsDirty();
}

void QuillstoneRelay::SelectionChanged() {
    if (auto* h = host()) h->SelectionChanged();
    emit q->selectionChanged();
}

void QuillstoneRelay::PointerPosition(float& X, float& Y) {
    if (auto* h = host()) h->PointerPosition(X, Y);
    emit q->pointerPosition(X, Y);
}

void QuillstoneRelay::ElementMoved(std::string& Key, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) {
    if (auto* h = host()) h->ElementMoved(Key, X1, Y1, X2, Y2);
    emit q->elementMoved(qt(Key), X1, Y1, X2, Y2);
}

void QuillstoneRelay::ContextMenu(std::string& Key, float& X, float& Y) {
    if (auto* h = host()) h->ContextMenu(Key, X, Y);
    emit q->contextMenu(qt(Key), X, Y);
}

void QuillstoneRelay::UndoStackChanged() {
    if (auto* h = host()) h->UndoStackChanged();
    emit q->undoStackChanged();
}

// ---------------------------------------------------------------- Q_PROPERTYs

QuillstoneSettings QuillstonePrivate::settings() const {
    // Snapshots the Q_PROPERTY values in the types their change signals carry: enums as int and
    // texts as QString. announceSettings can then compare two snapshots field by field.
    QuillstoneSettings s;
    s.State = doc.State();
    s.Zooming = doc.Zooming();
    s.GridSize = m_gridSize;
    s.CanvasPadding = doc.CanvasPadding();
    s.PrintingMode = doc.PrintingMode();
    s.OleDropMode = m_oleDropMode;
    s.BorderStyle = m_borderStyle;
    s.ExportUnit = m_exportUnit;
    s.BackColor = doc.BackColor();
    s.ShowGrid = m_showGrid;
    s.AlignToGrid = m_alignToGrid;
    s.ShowWarning = doc.ShowWarning();
    s.LockUpdate = doc.LockUpdate();
    s.AllowLockedMovement = m_allowLockedMovement;
    s.ReportFile = qt(doc.ReportFile());
    s.TempFolder = qt(doc.TempFolder());
    s.BuildCode = qt(doc.BuildCode());
    s.PictureFolder = qt(doc.PictureFolder());
    return s;
}

// Takes a fresh snapshot and emits a change signal only for each field that differs from before.
// For example, a PropertyWatch around a setter that moves GridSize from 8 to 10 and changes
// nothing else emits gridSizeChanged(10) alone. A setter that leaves everything as it was emits
// nothing.
void QuillstonePrivate::announceSettings(const QuillstoneSettings& before) {
    const QuillstoneSettings now = settings();
    if (now.State != before.State) emit q->stateChanged(now.State);
    if (now.Zooming != before.Zooming) emit q->zoomingChanged(now.Zooming);
    if (now.ShowGrid != before.ShowGrid) emit q->showGridChanged(now.ShowGrid);
    if (now.AlignToGrid != before.AlignToGrid) emit q->alignToGridChanged(now.AlignToGrid);
    if (now.GridSize != before.GridSize) emit q->gridSizeChanged(now.GridSize);
    if (now.CanvasPadding != before.CanvasPadding) emit q->canvasPaddingChanged(now.CanvasPadding);
    if (now.BackColor != before.BackColor) emit q->backColorChanged(now.BackColor);
    if (now.ShowWarning != before.ShowWarning) emit q->showWarningChanged(now.ShowWarning);
    if (now.LockUpdate != before.LockUpdate) emit q->lockUpdateChanged(now.LockUpdate);
    if (now.PrintingMode != before.PrintingMode) emit q->printingModeChanged(now.PrintingMode);
    if (now.AllowLockedMovement != before.AllowLockedMovement)
        emit q->allowLockedMovementChanged(now.AllowLockedMovement);
    if (now.OleDropMode != before.OleDropMode) emit q->oleDropModeChanged(now.OleDropMode);
    if (now.BorderStyle != before.BorderStyle) emit q->borderStyleChanged(now.BorderStyle);
    if (now.ExportUnit != before.ExportUnit) emit q->exportUnitChanged(now.ExportUnit);
    if (now.ReportFile != before.ReportFile) emit q->reportFileChanged(now.ReportFile);
    if (now.TempFolder != before.TempFolder) emit q->tempFolderChanged(now.TempFolder);
    if (now.BuildCode != before.BuildCode) emit q->buildCodeChanged(now.BuildCode);
    if (now.PictureFolder != before.PictureFolder) emit q->pictureFolderChanged(now.PictureFolder);
}

// The Q_PROPERTY getters forward to the classic accessors and widen their results to the types the
// properties declare.
int Quillstone::state() const { return State(); }
int Quillstone::zooming() const { return Zooming(); }
bool Quillstone::showGrid() const { return ShowGrid(); }
bool Quillstone::alignToGrid() const { return AlignToGrid(); }
int Quillstone::gridSize() const { return GridSize(); }
int Quillstone::canvasPadding() const { return CanvasPadding(); }
uint Quillstone::backColor() const { return BackColor(); }
bool Quillstone::showWarning() const { return ShowWarning(); }
bool Quillstone::lockUpdate() const { return LockUpdate(); }
int Quillstone::printingMode() const { return PrintingMode(); }
bool Quillstone::allowLockedMovement() const { return AllowLockedMovement(); }
int Quillstone::oleDropMode() const { return OLEDropMode(); }
int Quillstone::borderStyle() const { return BorderStyle(); }
int Quillstone::exportUnit() const { return ExportUnit(); }
// The text properties are converted with fromStdString on every read; no QString is kept.
QString Quillstone::reportFile() const { return qt(ReportFile()); }
QString Quillstone::tempFolder() const { return qt(TempFolder()); }
QString Quillstone::buildCode() const { return qt(BuildCode()); }
QString Quillstone::pictureFolder() const { return qt(PictureFolder()); }

// The setters cast the property's int to the type the classic setter takes and leave the rest to
// that setter.
void Quillstone::setState(int state) { SetState(static_cast<ReportStates>(state)); }
void Quillstone::setZooming(int level) { SetZooming(static_cast<qsl_Zoom>(level)); }
void Quillstone::setShowGrid(bool show) { SetShowGrid(show); }
void Quillstone::setAlignToGrid(bool align) { SetAlignToGrid(align); }
void Quillstone::setGridSize(int size) { SetGridSize(size); }
// The int16_t cast keeps only the low 16 bits, so a padding of 70000 arrives as 4464.
// setOleDropMode and setBorderStyle narrow the same way.
void Quillstone::setCanvasPadding(int padding) { SetCanvasPadding(static_cast<int16_t>(padding)); }
void Quillstone::setBackColor(uint color) { SetBackColor(color); }
void Quillstone::setShowWarning(bool show) { SetShowWarning(show); }
void Quillstone::setLockUpdate(bool lock) { SetLockUpdate(lock); }
void Quillstone::setPrintingMode(int mode) { SetPrintingMode(static_cast<qReportPrintMode>(mode)); }
void Quillstone::setAllowLockedMovement(bool allow) { SetAllowLockedMovement(allow); }
void Quillstone::setOleDropMode(int mode) { SetOLEDropMode(static_cast<int16_t>(mode)); }
void Quillstone::setBorderStyle(int style) { SetBorderStyle(static_cast<int16_t>(style)); }
void Quillstone::setExportUnit(int unit) { SetExportUnit(unit); }
// toStdString encodes the path as UTF-8, the encoding qt() reads back in reportFile().
void Quillstone::setReportFile(const QString& path) { SetReportFile(path.toStdString()); }
void Quillstone::setTempFolder(const QString& folder) { SetTempFolder(folder.toStdString()); }
void Quillstone::setBuildCode(const QString& key) { SetBuildCode(key.toStdString()); }
void Quillstone::setPictureFolder(const QString& folder) { SetPictureFolder(folder.toStdString()); }

} // namespace quillstone
