#include "designer/Quillstone.h"
#include "preview/ReportPreview.h"
#include "preview/clsShadow.h"

#include "data/DataTable.h"
#include "output/ElementPainters.h"
#include "render/DataItemCollection.h"
#include "render/DrawRecord.h"
#include "render/RenderEngine.h"
#include "render/RenderHost.h"
#include "text/iTextComponent.h"
#include <QPainter>

namespace quillstone {

RenderEngine& Quillstone::renderEngine() {
    if (!m_render) {
        // The engine sees the control only through this adapter. A class local to a member
        // function has the member's access, so the adapter can read the control's state.
        class Host final : public RenderHost, public iTextComponent {
        public:
            explicit Host(Quillstone& q) : m_q(q) {}
            bool userMode() const override { return m_q.m_userMode; }
            ElementCollectionPtr elements() const override { return m_q.m_elements; }
            std::shared_ptr<ImageCollection> images() const override { return m_q.m_images; }
            int32_t state() const override { return m_q.m_state; }
            double zoomFactor() const override { return quillstone::zoomFactor(m_q.m_zooming); }
            int32_t canvasPadding() const override { return m_q.m_canvasPadding; }
            OleColor backColor() const override { return m_q.m_backColor; }
            bool lockUpdate() const override { return m_q.m_lockUpdate; }
            bool showWarning() const override { return m_q.m_showWarning; }
            int32_t printingMode() const override { return m_q.m_printingMode; }
            int32_t adjustX() const override { return m_q.m_adjustX; }
            int32_t adjustY() const override { return m_q.m_adjustY; }
            void setPrepareTime(const std::string& text) override { m_q.m_prepareTime = text; }
            void renderStart() override { m_q.raiseRenderStart(); }
            void renderEnd() override { m_q.raiseRenderEnd(); }
            iTextComponent* textEvents() override { return this; }

            // Design-canvas decoration; the engine calls these in the design state only.
            void paintGrid(Surface& canvas, double scale) override {
                if (m_q.m_showGrid) m_q.m_canvasPainter.paintGrid(canvas, scale, m_q.m_gridSize);
            }
            void paintElementMarks(Surface& canvas, const DrawRecord& r) override {
                CanvasPainter::paintCornerMarks(canvas, r.Left, r.Top, r.Right, r.Bottom);
            }
            void paintMargins(Surface& canvas, double scale) override {
                if (!m_q.m_elements) return;
                if (auto page = m_q.m_elements->Item("MAINLAYOUT")) CanvasPainter::paintMargins(canvas, *page, scale);
            }
            void markSelection(Surface& canvas, double scale) override {
                if (m_q.m_elements) CanvasPainter::paintSelection(canvas, *m_q.m_elements, m_q.m_selection, scale);
            }
            void paintPageShadow(QImage& picture, const QRect& page) override {
                // Just outside the frame, so the frame line stays as drawn.
                clsShadow::ShadowWindow(picture, page.left(), page.top(), page.right() + 1, page.bottom() + 1);
            }

            // iTextComponent: the text engine's events become the control's.
            void ProsessText(std::string& Text) override {
                if (m_q.m_events) m_q.m_events->UnknownSystemText(Text);
            }
            void FormatNumber(std::string& Text, int32_t& FormatType, std::string& ElementKey,
                              std::string& CustomFormat) override {
                if (!m_q.m_events) return;
                NumberFormat type = static_cast<NumberFormat>(FormatType);
                m_q.m_events->FormatNumber(Text, type, ElementKey, CustomFormat);
                FormatType = type;
            }
            void InternalProsessText(std::string& Text, std::string& Value) override {
                if (m_q.m_systemTexts)
                    if (auto entry = m_q.m_systemTexts->Item(Text)) {
                        Value = entry->Value();
                        return;
                    }
                std::string shown = Text;
                if (m_q.m_events) m_q.m_events->TextRender(shown);
                Value = shown;
            }

        private:
            Quillstone& m_q;
        };
        m_render = std::make_shared<RenderEngine>(std::make_unique<Host>(*this));
        m_render->SetPainter(std::make_shared<ElementPainters>());
    }
    return *m_render;
}

void Quillstone::AddDataItems(std::vector<std::shared_ptr<DataItemCollection>> Items) {
    renderEngine().setDataRows(std::move(Items));
}

void Quillstone::AddDataItems(const DataTable& Table) {
    if (!m_systemTexts) m_systemTexts = std::make_shared<ValueCollection>();
    for (const auto& key : m_dataFactKeys)
        if (m_systemTexts->Exist(key)) m_systemTexts->Remove(key);
    m_dataFactKeys.clear();
    for (const auto& [key, value] : Table.Facts().SystemTexts()) {
        if (auto entry = m_systemTexts->Item(key))
            entry->SetValue(value);
        else
            m_systemTexts->Add(key, value);
        m_dataFactKeys.push_back(key);
    }
    AddDataItems(Table.Rows());
}

void Quillstone::Refresh() {
    renderEngine().refresh();
    if (m_state == rs_Preview)
        if (const auto& page = m_render->pagePicture()) m_preview->SetPicture(page);
    updateViewArea();
    update(); // the widget shows the new canvas or page at its next paint
}

// Shows what the last render produced: the page picture in the preview state, the design canvas
// framed by the padding otherwise. Interaction and scrolling belong to the canvas views.
void Quillstone::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_backColor));
    if (!m_render) return;
    if (m_state == rs_Preview) {
        if (const auto& page = m_render->pagePicture()) painter.drawImage(QPoint(0, 0), page->Image());
        return;
    }
    const QImage& canvas = m_render->canvasImage();
    if (canvas.isNull()) return;
    const QPoint origin(m_canvasPadding - m_scroll.X, m_canvasPadding - m_scroll.Y);
    painter.drawImage(origin, canvas);
    painter.setPen(Qt::black);
    painter.drawRect(QRect(origin - QPoint(1, 1), canvas.size() + QSize(1, 1)));
    // The outline of the gesture in progress is drawn over the canvas, so the canvas itself
    // needs no redraw while the mouse moves.
    if (m_gesture.Drag != 0 && m_gesture.Work.InUse) {
        CRect r = m_gesture.Work;
        r.NormalizeRect();
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(origin + QPoint(r.Left, r.Top), QSize(r.hWidth(), r.hHeight())));
    }
}

QSize Quillstone::sizeHint() const {
    if (m_render && m_state == rs_Preview)
        if (const auto& page = m_render->pagePicture()) return page->Image().size();
    if (m_render && !m_render->canvasImage().isNull())
        return m_render->canvasImage().size() + QSize(2 * m_canvasPadding, 2 * m_canvasPadding);
    return QSize(640, 480);
}

void Quillstone::onEnterPreview() { renderEngine().resetForPreview(); }

void Quillstone::releaseRenderState() {
    if (m_render) m_render->release();
}

std::shared_ptr<Picture> Quillstone::CurrentPagePicture() const { return m_render ? m_render->pagePicture() : nullptr; }

std::shared_ptr<Picture> Quillstone::ExtractCanvasAsPicture() { return renderEngine().extractCanvas(); }

// ---------------------------------------------------------------- navigation

namespace {
// The data set while one exists; navigation does nothing without it.
DataMetric* currentData(const std::shared_ptr<RenderEngine>& engine) {
    return engine && engine->dataSet() ? engine->dataSet().get() : nullptr;
}
} // namespace

void Quillstone::NextPage() {
    DataMetric* data = currentData(m_render);
    if (!data) return;
    data->SetCurrentPage(std::min(data->CurrentPage() + 1, data->getMaxPages()));
    Refresh();
}

void Quillstone::PreviousPage() {
    DataMetric* data = currentData(m_render);
    if (!data) return;
    data->SetCurrentPage(std::max(data->CurrentPage() - 1, 0));
    Refresh();
}

void Quillstone::FirstPage() {
    DataMetric* data = currentData(m_render);
    if (!data) return;
    data->SetCurrentPage(0);
    Refresh();
}

void Quillstone::LastPage() {
    DataMetric* data = currentData(m_render);
    if (!data) return;
    data->SetCurrentPage(data->getMaxPages());
    Refresh();
}

void Quillstone::SetPage(int32_t Page) {
    DataMetric* data = currentData(m_render);
    if (!data) return;
    data->SetCurrentPage(std::min(Page, data->getMaxPages()));
    Refresh();
}

int32_t Quillstone::CurrentPage() const {
    const DataMetric* data = currentData(m_render);
    return data ? data->CurrentPage() + 1 : 0;
}

int32_t Quillstone::MaxPages() const {
    DataMetric* data = currentData(m_render);
    return data ? data->getMaxPages() + 1 : 0;
}

} // namespace quillstone
