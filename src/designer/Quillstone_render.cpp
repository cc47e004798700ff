#include "designer/ControlRenderHost.h"
#include "designer/Interaction.h"
#include "designer/Quillstone.h"
#include "preview/ReportPreview.h"

#include "data/DataTable.h"
#include "output/ElementPainters.h"
#include "render/DataItemCollection.h"
#include "render/RenderEngine.h"
#include <QPainter>
#include <QScrollBar>

namespace quillstone {

RenderEngine& Quillstone::renderEngine() {
    if (!m_render) {
        m_render = std::make_shared<RenderEngine>(std::make_unique<ControlRenderHost>(*this));
        m_render->SetPainter(std::make_shared<ElementPainters>());
    }
    return *m_render;
}

void Quillstone::AddDataItems(std::vector<std::shared_ptr<DataItemCollection>> Items) {
    renderEngine().setDataRows(std::move(Items));
}

// The column facts of the data as system texts; they replace those of the data before.
void Quillstone::setDataFacts(const std::vector<std::pair<std::string, std::string>>& texts) {
    if (!m_systemTexts) m_systemTexts = std::make_shared<ValueCollection>();
    for (const auto& key : m_dataFactKeys)
        if (m_systemTexts->Exist(key)) m_systemTexts->Remove(key);
    m_dataFactKeys.clear();
    for (const auto& [key, value] : texts) {
        if (auto entry = m_systemTexts->Item(key))
            entry->SetValue(value);
        else
            m_systemTexts->Add(key, value);
        m_dataFactKeys.push_back(key);
    }
}

void Quillstone::AddDataItems(const DataTable& Table) {
    setDataFacts(Table.Facts().SystemTexts());
    AddDataItems(Table.Rows());
}

void Quillstone::SetRowSource(std::shared_ptr<RowSource> Source) {
    setDataFacts(Source ? Source->SystemTexts() : std::vector<std::pair<std::string, std::string>>());
    renderEngine().setRowSource(std::move(Source));
}

void Quillstone::Refresh() {
    renderEngine().refresh();
    if (m_state == rs_Preview)
        if (const auto& page = m_render->pagePicture()) m_preview->SetPicture(page);
    layoutView(); // the page may have a new size: the bars follow
    update();     // the widget shows the new canvas or page at its next paint
}

// Shows what the last render produced: the page picture in the preview state, the design canvas
// framed by the padding otherwise, with the selection marks and the gesture's outlines drawn
// over it (they are never part of the canvas picture).
void Quillstone::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_backColor));
    if (m_borderStyle == 1) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!m_hBar->isHidden() && !m_vBar->isHidden()) // the corner between the two bars
        painter.fillRect(QRect(m_vBar->x(), m_hBar->y(), m_vBar->width(), m_hBar->height()),
                         palette().color(QPalette::Window));
    if (!m_render) return;
    if (m_state == rs_Preview) {
        if (const auto& page = m_render->pagePicture()) painter.drawImage(viewRect().topLeft(), page->Image());
        return;
    }
    const QImage& canvas = m_render->canvasImage();
    if (canvas.isNull()) return;
    painter.setClipRect(viewRect());
    const QPoint origin = viewRect().topLeft() + QPoint(m_canvasPadding - m_scroll.X, m_canvasPadding - m_scroll.Y);
    painter.drawImage(origin, canvas);
    // A one-pixel frame just outside the page and a two-pixel shadow to its lower right.
    const int l = origin.x() - 1, t = origin.y() - 1;
    const int r = origin.x() + canvas.width(), b = origin.y() + canvas.height();
    painter.setPen(Qt::black);
    painter.drawRect(QRect(QPoint(l, t), QPoint(r, b)));
    painter.drawLine(r + 1, t + 2, r + 1, b + 1);
    painter.drawLine(r + 2, t + 2, r + 2, b + 2);
    painter.drawLine(l + 2, b + 1, r + 1, b + 1);
    painter.drawLine(l + 2, b + 2, r + 2, b + 2);
    paintMarks(painter, origin);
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
