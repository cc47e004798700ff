#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <quillstone/designer/QuillstoneTypes.h>
#include <quillstone/document/ReportDocumentEvents.h>
#include <quillstone/platform/Export.h>

class QMimeData;

namespace quillstone {

class DataItemCollection;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

/// The control's events: those of its report document (ReportDocumentEvents: Status, TextRender,
/// RenderStart, RenderEnd, ReportErrorIssues, UnknownSystemText, FormatNumber, PageProgress) and
/// those of the design canvas. A host derives from this class, overrides what it wants and hands
/// it to Quillstone::SetEventSink. Arguments are references so that a handler can change them. The
/// control never calls a sink that has been destroyed.
///
/// \code
/// struct MyEvents : QuillstoneEvents {
///     void ElementDeleting(std::string& Key, int16_t& Cancel) override {
///         if (Key == "Logo") Cancel = 1;        // keep the logo
///     }
///     void ElementFocus(std::string& Key) override { inspector.show(Key); }
/// };
/// MyEvents events;
/// designer.SetEventSink(&events);
/// \endcode
class QS_EXPORT QuillstoneEvents : public ReportDocumentEvents {
public:
    virtual void EscapePressed() {}
    virtual void ElementCreated(std::string& Key) {}
    virtual void AddDataItems(std::string& SourceKey, std::vector<std::shared_ptr<DataItemCollection>>& tmp) {}
    virtual void ElementActivate(std::string& Key) {}
    virtual void SingleStringImport(std::string& FieldKey, std::string& FieldValue) {}
    virtual void ElementDeleting(std::string& Key, int16_t& Cancel) {}
    virtual void ElementDeleted(std::string& Key) {}
    virtual void ElementFocus(std::string& Key) {}
    virtual void DocumentFocus() {}
    virtual void ElementMoving(std::string& Key, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2, bool& IsSingle) {}
    virtual void SelectionEnd() {}
    virtual void ElementCreating(qsComponent& ElementType, std::string& ElementName) {}
    virtual void SelectionArea(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) {}
    virtual void ReportDesignerIssues(int32_t& IssueID) {}
    virtual void OLEDragDrop(const QMimeData*& Data, int32_t& Effect, int16_t& Button, int16_t& Shift, float& x,
                             float& y) {}
    virtual void ReportIsDirty() {}

    // Beyond the classic events (new hosts may use them; existing ones need not).
    // The list of selected elements changed, by a gesture or a command; read it with
    // GetSelectedElementItems.
    virtual void SelectionChanged() {}
    // The mouse pointer moved over the design canvas; the point is in layout units.
    virtual void PointerPosition(float& X, float& Y) {}
    // An element has been moved or resized, by the mouse or the arrow keys; its new box in layout
    // units where it stands on the page (PageBox: a column in its data field's first row). Raised
    // once per changed element when the gesture or the key press ends, also for the columns and
    // band members that followed their data field or band.
    virtual void ElementMoved(std::string& Key, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) {}
    // The user asks for a context menu: a right click without movement, the menu key or
    // Shift+F10. Key names the element under the point ("" for none); X, Y is the point in layout
    // units. The control also emits Qt's customContextMenuRequested with the widget point.
    virtual void ContextMenu(std::string& Key, float& X, float& Y) {}
    // What Undo and Redo can do has changed; ask CanUndo and CanRedo.
    virtual void UndoStackChanged() {}
};

#pragma GCC diagnostic pop

} // namespace quillstone
