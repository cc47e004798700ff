/*
 * Adapts the private data of a report document to what the render engine and the text engine ask
 * of their host. The getters read the shared ReportDocumentPrivate fields through a reference, so
 * that data must outlive this object; ReportDocumentPrivate::renderEngine creates the host
 * pointing at itself. Render and text events go to the document's event sink when one is set, and
 * grid, marks, margins and preview window go to the decoration object when there is one, else
 * nothing happens.
 */
#include "document/DocumentRenderHost.h"

#include <QImage>
#include <QRect>

#include "document/ReportDocumentPrivate.h"
#include "output/clsShadow.h"

namespace quillstone {

bool DocumentRenderHost::userMode() const { return m_d.userMode; }
ElementCollectionPtr DocumentRenderHost::elements() const { return m_d.elements; }
std::shared_ptr<ImageCollection> DocumentRenderHost::images() const { return m_d.images; }
ReportStates DocumentRenderHost::state() const { return m_d.state; }
// A positive freeZoom overrides the zoom level: freeZoom 0 with qsl_100 gives 1.0, and freeZoom
// 1.3 gives 1.3 whatever the level.
double DocumentRenderHost::zoomFactor() const {
    return m_d.freeZoom > 0 ? m_d.freeZoom : quillstone::zoomFactor(m_d.zooming);
}
int32_t DocumentRenderHost::canvasPadding() const { return m_d.canvasPadding; }
OleColor DocumentRenderHost::backColor() const { return m_d.backColor; }
bool DocumentRenderHost::lockUpdate() const { return m_d.lockUpdate; }
bool DocumentRenderHost::showWarning() const { return m_d.showWarning; }
int32_t DocumentRenderHost::printingMode() const { return m_d.printingMode; }
int32_t DocumentRenderHost::adjustX() const { return m_d.adjustX; }
int32_t DocumentRenderHost::adjustY() const { return m_d.adjustY; }
void DocumentRenderHost::setPrepareTime(const std::string& text) { m_d.prepareTime = text; }

void DocumentRenderHost::renderStart() {
    if (auto* sink = m_d.events.get()) sink->RenderStart();
}
void DocumentRenderHost::renderEnd() {
    if (auto* sink = m_d.events.get()) sink->RenderEnd();
}

void DocumentRenderHost::paintGrid(Surface& canvas, double scale) {
    if (m_d.decoration) m_d.decoration->paintGrid(canvas, scale);
}

void DocumentRenderHost::paintElementMarks(Surface& canvas, const DrawRecord& record) {
    if (m_d.decoration) m_d.decoration->paintElementMarks(canvas, record);
}

void DocumentRenderHost::paintMargins(Surface& canvas, double scale) {
    if (m_d.decoration) m_d.decoration->paintMargins(canvas, scale);
}

// QRect::right() is left+width-1, so a page at left 0 and 100 wide has right() 99 and the shadow
// is given 100.
void DocumentRenderHost::paintPageShadow(QImage& picture, const QRect& page) {
    // Just outside the frame, so the frame line stays as drawn.
    clsShadow::ShadowWindow(picture, page.left(), page.top(), page.right() + 1, page.bottom() + 1);
}

QRect DocumentRenderHost::previewWindow(const QSize& picture) {
    // Without decoration the preview window is an empty QRect.
    return m_d.decoration ? m_d.decoration->previewWindow(picture) : QRect();
}

void DocumentRenderHost::ProsessText(std::string& Text) {
    if (auto* sink = m_d.events.get()) sink->UnknownSystemText(Text);
}

void DocumentRenderHost::FormatNumber(std::string& Text, int32_t& FormatType, std::string& ElementKey,
                                      std::string& CustomFormat) {
    // The layout's number formatter runs first, then the event sink, as
    // ReportDocumentPrivate::formatNumber orders them.
    m_d.formatNumber(Text, FormatType, ElementKey, CustomFormat);
}

// A system text registered under Text wins and the sink is not asked. Otherwise a copy goes to
// TextRender, so the sink can change what is shown while Text stays as it was; without a sink
// Value is Text unchanged.
void DocumentRenderHost::InternalProsessText(std::string& Text, std::string& Value) {
    if (m_d.systemTexts)
        if (auto entry = m_d.systemTexts->Item(Text)) {
            Value = entry->Value();
            return;
        }
    std::string shown = Text;
    if (auto* sink = m_d.events.get()) sink->TextRender(shown);
    Value = shown;
}

} // namespace quillstone
