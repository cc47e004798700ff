// Drawing, pages and output: the control hands the work to its report document and shows what
// the document drew.
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "data/ItemModelRows.h"
#include "designer/QuillstonePrivate.h"
#include "page/DrawRecord.h"
#include "preview/ReportPreview.h"
#include "preview/ReportPreviewPrivate.h"
#include "render/RenderEngine.h"
#include "text/TextFit.h"

namespace quillstone {

void Quillstone::AddDataItems(std::vector<std::shared_ptr<DataItemCollection>> Items) {
    d->forgetRowModel();
    d->doc.AddDataItems(std::move(Items));
}

void Quillstone::AddDataItems(const DataTable& Table) {
    d->forgetRowModel();
    d->doc.AddDataItems(Table);
}

void Quillstone::SetRowSource(std::shared_ptr<RowSource> Source) {
    d->forgetRowModel();
    d->doc.SetRowSource(std::move(Source));
}

void Quillstone::SetRowModel(const QAbstractItemModel* Model, int Role) {
    d->forgetRowModel();
    d->doc.SetRowSource(Model ? std::make_shared<ItemModelRows>(Model, Role) : nullptr);
    if (!Model) return;
    d->m_rowModel = Model;
    d->m_rowRole = Role;
    const auto changed = [this] { d->rowModelChanged(); };
    auto& watch = d->m_rowModelWatch;
    watch.push_back(connect(Model, &QAbstractItemModel::dataChanged, this, changed));
    watch.push_back(connect(Model, &QAbstractItemModel::headerDataChanged, this, changed));
    watch.push_back(connect(Model, &QAbstractItemModel::rowsInserted, this, changed));
    watch.push_back(connect(Model, &QAbstractItemModel::rowsRemoved, this, changed));
    watch.push_back(connect(Model, &QAbstractItemModel::rowsMoved, this, changed));
    watch.push_back(connect(Model, &QAbstractItemModel::columnsInserted, this, changed));
    watch.push_back(connect(Model, &QAbstractItemModel::columnsRemoved, this, changed));
    watch.push_back(connect(Model, &QAbstractItemModel::columnsMoved, this, changed));
    watch.push_back(connect(Model, &QAbstractItemModel::layoutChanged, this, changed));
    watch.push_back(connect(Model, &QAbstractItemModel::modelReset, this, changed));
}

void QuillstonePrivate::forgetRowModel() {
    for (const auto& connection : m_rowModelWatch) QObject::disconnect(connection);
    m_rowModelWatch.clear();
    m_rowModel.clear();
}

void QuillstonePrivate::rowModelChanged() {
    if (m_rowModelChanged) return;
    m_rowModelChanged = true;
    QTimer::singleShot(0, q, [this] {
        m_rowModelChanged = false;
        if (!m_rowModel) return;
        doc.SetRowSource(std::make_shared<ItemModelRows>(m_rowModel.data(), m_rowRole));
        if (doc.State() != rs_Preview || !DocumentInternals::d(doc).stateApplied) return;
        // Laid out afresh as on entering the preview: the row copies of the old rows go first.
        const int32_t page = doc.CurrentPage();
        ReportDocumentPrivate& inner = DocumentInternals::d(doc);
        inner.removeDynamicElements();
        inner.renderEngine().resetForPreview();
        q->Refresh();
        if (page > 1) q->SetPage(std::min(page, doc.MaxPages()));
    });
}

void Quillstone::AddDataSet(const std::string& Name, std::shared_ptr<RowSource> Rows) {
    d->doc.AddDataSet(Name, std::move(Rows));
}

void Quillstone::AddDataSet(const std::string& Name, const DataTable& Table) { d->doc.AddDataSet(Name, Table); }

void Quillstone::AddDataSet(const std::string& Name, std::shared_ptr<DetailSource> Lines) {
    d->doc.AddDataSet(Name, std::move(Lines));
}

std::vector<std::string> Quillstone::DataSetNames() const { return d->doc.DataSetNames(); }

void Quillstone::ClearDataSets() { d->doc.ClearDataSets(); }

void Quillstone::Refresh() {
    d->layoutView(); // the part of the canvas in view, for the zoom and page size drawn now
    d->doc.Refresh();
    d->showRendered();
}

// The canvas pixels that the view shows, whether or not they hold the page.
QRect QuillstonePrivate::visibleCanvas() const {
    const QRect v = viewRect();
    const canvas::Point topLeft = canvas::toCanvas({0, 0}, m_scroll, padding());
    return QRect(topLeft.X, topLeft.Y, std::max(0, v.width()), std::max(0, v.height()));
}

void QuillstonePrivate::showCanvasPart() { renderEngine().setCanvasWindow(visibleCanvas()); }

// Scrolling or a larger view brings canvas into sight that the last pass did not draw: it is
// drawn now, quietly (the host's Refresh raises the render events, a scroll does not).
void QuillstonePrivate::drawCanvasPartIfStale() {
    RenderEngine& engine = renderEngine();
    if (state() != rs_Design || doc.LockUpdate() || !engine.canvasDrawn()) return;
    const QRect drawn(engine.canvasOrigin(), engine.canvasImage().size()), wanted = engine.canvasPart();
    if (drawn == wanted || (drawn.isEmpty() && wanted.isEmpty())) return;
    engine.startRun();
    engine.drawingPass(rt_Canvas);
}

QRect QuillstonePrivate::previewWindow(const QSize&) {
    ReportPreviewPrivate& viewer = ReportPreviewPrivate::of(*m_preview);
    viewer.showSource(&m_pageSource);
    return viewer.visiblePart();
}

void QuillstonePrivate::showRendered() {
    // The viewer shows the page the last Refresh prepared; a page that could not be made leaves
    // it as it was.
    if (state() == rs_Preview && !m_pageSource.pictureSize().isEmpty())
        ReportPreviewPrivate::of(*m_preview).showSource(&m_pageSource);
    layoutView(); // the page may have a new size: the bars follow
    q->update();  // the widget shows the new canvas or page at its next paint
}

// Shows what the last render produced: the page picture in the preview state, the design canvas
// framed by the padding otherwise, with the selection marks and the gesture's outlines drawn
// over it (they are never part of the canvas picture).
void Quillstone::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(d->doc.BackColor()));
    if (d->m_borderStyle == 1) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!d->m_hBar->isHidden() && !d->m_vBar->isHidden()) // the corner between the two bars
        painter.fillRect(QRect(d->m_vBar->x(), d->m_hBar->y(), d->m_vBar->width(), d->m_hBar->height()),
                         palette().color(QPalette::Window));
    if (!DocumentInternals::d(d->doc).render) return;
    if (d->state() == rs_Preview) {
        // The viewer shows the page over the control; without it the control shows the page.
        if (d->m_preview->isHidden())
            if (const auto& page = d->doc.CurrentPagePicture())
                painter.drawImage(d->viewRect().topLeft(), page->Image());
        return;
    }
    d->drawCanvasPartIfStale();
    const RenderEngine& engine = d->renderEngine();
    const QImage& canvas = engine.canvasImage();
    if (canvas.isNull()) return;
    painter.setClipRect(d->viewRect());
    const int32_t pad = d->padding();
    const QPoint origin = d->viewRect().topLeft() + QPoint(pad - d->m_scroll.X, pad - d->m_scroll.Y);
    painter.drawImage(origin + engine.canvasOrigin(), canvas);
    // A one-pixel frame just outside the page and a two-pixel shadow to its lower right.
    const canvas::Size page = d->currentCanvasSize();
    const int l = origin.x() - 1, t = origin.y() - 1;
    const int r = origin.x() + page.Width, b = origin.y() + page.Height;
    painter.setPen(Qt::black);
    painter.drawRect(QRect(QPoint(l, t), QPoint(r, b)));
    painter.drawLine(r + 1, t + 2, r + 1, b + 1);
    painter.drawLine(r + 2, t + 2, r + 2, b + 2);
    painter.drawLine(l + 2, b + 1, r + 1, b + 1);
    painter.drawLine(l + 2, b + 2, r + 2, b + 2);
    d->paintMarks(painter, origin);
}

QSize Quillstone::sizeHint() const {
    const auto& render = DocumentInternals::d(d->doc).render;
    if (render && d->state() == rs_Preview && !render->preparedPageSize().isEmpty()) return render->preparedPageSize();
    if (render && !render->canvasImage().isNull()) {
        const canvas::Size page = d->currentCanvasSize();
        return QSize(page.Width, page.Height) + QSize(2 * d->padding(), 2 * d->padding());
    }
    return QSize(640, 480);
}

std::shared_ptr<Picture> Quillstone::CurrentPagePicture() const { return d->doc.CurrentPagePicture(); }

std::shared_ptr<Picture> Quillstone::ExtractCanvasAsPicture() { return d->doc.ExtractCanvasAsPicture(); }

ReportPreview* Quillstone::ReportPreview1() const { return d->m_preview; }

// ---------------------------------------------------------------- navigation

void Quillstone::NextPage() {
    if (d->doc.NextPage()) d->showRendered();
}
void Quillstone::PreviousPage() {
    if (d->doc.PreviousPage()) d->showRendered();
}
void Quillstone::FirstPage() {
    if (d->doc.FirstPage()) d->showRendered();
}
void Quillstone::LastPage() {
    if (d->doc.LastPage()) d->showRendered();
}
void Quillstone::SetPage(int32_t Page) {
    if (d->doc.SetPage(Page)) d->showRendered();
}
int32_t Quillstone::CurrentPage() const { return d->doc.CurrentPage(); }
int32_t Quillstone::MaxPages() const { return d->doc.MaxPages(); }

// ---------------------------------------------------------------- output

std::shared_ptr<Pages> Quillstone::ExportItems() { return d->doc.ExportItems(); }

bool Quillstone::ExportItemsByPage(const std::function<bool(const std::shared_ptr<Page>&)>& PageDone) {
    return d->doc.ExportItemsByPage(PageDone);
}

bool Quillstone::PrintContent(const std::string& PrinterName) { return d->doc.PrintContent(PrinterName); }
bool Quillstone::PrintContent(const std::string& PrinterName, const PrintOptions& Options) {
    return d->doc.PrintContent(PrinterName, Options);
}

bool Quillstone::ExportPdf(const std::string& FileName) { return d->doc.ExportPdf(FileName); }

bool Quillstone::ExportPdf(const std::string& FileName, const PdfOptions& Options) {
    return d->doc.ExportPdf(FileName, Options);
}

bool Quillstone::ExportXlsx(const std::string& FileName, std::string* Error) {
    return d->doc.ExportXlsx(FileName, Error);
}

bool Quillstone::ExportCsv(const std::string& FileName, char Separator, std::string* Error) {
    return d->doc.ExportCsv(FileName, Separator, Error);
}

bool Quillstone::ExportCsv(const std::string& FileName, char Separator, std::string* Error, bool RawValues) {
    return d->doc.ExportCsv(FileName, Separator, Error, RawValues);
}

// ---------------------------------------------------------------- the design canvas's decoration

void QuillstonePrivate::paintGrid(Surface& canvas, double scale) {
    if (m_showGrid) m_canvasPainter.paintGrid(canvas, scale, m_gridSize);
}

void QuillstonePrivate::paintElementMarks(Surface& canvas, const DrawRecord& r) {
    CanvasPainter::paintCornerMarks(canvas, r.Left, r.Top, r.Right, r.Bottom);
    // A text that grows shows the height it takes when drawn, while the author edits it.
    const ElementPtr& e = r.Element;
    if (!e || e->Type() != qsl_text || (e->GetInt("AUTOSIZE", 0) != 1 && e->GetInt("CANGROW", 0) != 1)) return;
    const TextFit fit = MeasureTextFit(*e);
    if (fit.Fits()) return;
    const int32_t grown = r.Top + static_cast<int32_t>(std::lround(fit.Needed * r.Scale));
    if (grown > r.Bottom) CanvasPainter::paintGrownHeight(canvas, r.Left, r.Top, r.Right, grown);
}

void QuillstonePrivate::paintMargins(Surface& canvas, double scale) {
    const auto elements = this->elements();
    if (!elements) return;
    if (auto page = elements->Item(kMainLayout)) CanvasPainter::paintMargins(canvas, *page, scale);
}

} // namespace quillstone
