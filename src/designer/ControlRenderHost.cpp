/*
 * Answers the render and text engines' questions by reading the Quillstone control's members at
 * the moment of each call, so it keeps no state of its own. Canvas decoration is drawn through
 * CanvasPainter and clsShadow. Text and number events go to the control's event sink only when one
 * is set; without one they do nothing, except InternalProsessText, which still hands the text back
 * unchanged.
 */
#include "designer/ControlRenderHost.h"

#include <QImage>
#include <QRect>

#include "designer/CanvasPainter.h"
#include "designer/Quillstone.h"
#include "output/clsShadow.h"
#include "page/DrawRecord.h"

namespace quillstone {

bool ControlRenderHost::userMode() const { return m_q.m_userMode; }
ElementCollectionPtr ControlRenderHost::elements() const { return m_q.m_elements; }
std::shared_ptr<ImageCollection> ControlRenderHost::images() const { return m_q.m_images; }
ReportStates ControlRenderHost::state() const { return m_q.m_state; }
// The control stores a zoom setting; the namespace-qualified free function turns it into a scale
// factor, and the qualification keeps this from calling the member itself.
double ControlRenderHost::zoomFactor() const { return quillstone::zoomFactor(m_q.m_zooming); }
int32_t ControlRenderHost::canvasPadding() const { return m_q.m_canvasPadding; }
OleColor ControlRenderHost::backColor() const { return m_q.m_backColor; }
bool ControlRenderHost::lockUpdate() const { return m_q.m_lockUpdate; }
bool ControlRenderHost::showWarning() const { return m_q.m_showWarning; }
int32_t ControlRenderHost::printingMode() const { return m_q.m_printingMode; }
int32_t ControlRenderHost::adjustX() const { return m_q.m_adjustX; }
int32_t ControlRenderHost::adjustY() const { return m_q.m_adjustY; }
void ControlRenderHost::setPrepareTime(const std::string& text) { m_q.m_prepareTime = text; }

void ControlRenderHost::renderStart() {
    if (m_q.m_events) m_q.m_events->RenderStart();
}
void ControlRenderHost::renderEnd() {
    if (m_q.m_events) m_q.m_events->RenderEnd();
}

void ControlRenderHost::paintGrid(Surface& canvas, double scale) {
    // The grid is drawn only while the control shows it, with the control's grid size as its step.
    if (m_q.m_showGrid) m_q.m_canvasPainter->paintGrid(canvas, scale, m_q.m_gridSize);
}

void ControlRenderHost::paintElementMarks(Surface& canvas, const DrawRecord& r) {
    CanvasPainter::paintCornerMarks(canvas, r.Left, r.Top, r.Right, r.Bottom);
}

void ControlRenderHost::paintMargins(Surface& canvas, double scale) {
    if (!m_q.m_elements) return;
    // Margins belong to the page element (kMainLayout); with no collection or no page element
    // nothing is drawn.
    if (auto page = m_q.m_elements->Item(kMainLayout)) CanvasPainter::paintMargins(canvas, *page, scale);
}

void ControlRenderHost::paintPageShadow(QImage& picture, const QRect& page) {
    // Just outside the frame, so the frame line stays as drawn.
    clsShadow::ShadowWindow(picture, page.left(), page.top(), page.right() + 1, page.bottom() + 1);
}

void ControlRenderHost::ProsessText(std::string& Text) {
    if (m_q.m_events) m_q.m_events->UnknownSystemText(Text);
}

void ControlRenderHost::FormatNumber(std::string& Text, int32_t& FormatType, std::string& ElementKey,
                                     std::string& CustomFormat) {
    if (!m_q.m_events) return;
    // The format type crosses as an int and comes back the same way, so a handler that changes the
    // format hands the new one to the text engine through FormatType.
    NumberFormat type = static_cast<NumberFormat>(FormatType);
    m_q.m_events->FormatNumber(Text, type, ElementKey, CustomFormat);
    FormatType = type;
}

void ControlRenderHost::InternalProsessText(std::string& Text, std::string& Value) {
    // A system text found in the control's table wins, and TextRender is not raised for it;
    // otherwise the event may rewrite a copy, Value takes the result and Text stays as it came.
    if (m_q.m_systemTexts)
        if (auto entry = m_q.m_systemTexts->Item(Text)) {
            Value = entry->Value();
            return;
        }
    std::string shown = Text;
    if (m_q.m_events) m_q.m_events->TextRender(shown);
    Value = shown;
}

} // namespace quillstone
