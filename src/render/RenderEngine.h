#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/ElementCollection.h"
#include "page/DrawRecord.h"
#include "platform/KeyedList.h"
#include "platform/Picture.h"
#include "render/DataMetric.h"
#include "render/DetailFeed.h"
#include "render/RenderLimits.h"
#include "render/RowSource.h"

namespace quillstone {

class clsText;
class DataItemCollection;
class ElementPainter;
class FlowLayout;
class Pages;
class RenderHost;
class Surface;

// Expands a layout with the host's rows into row copies ("ITEM-r-n") and a placed summary copy
// ("_DYNCPY..."), fills the copies of the current page and draws the page. One drawing pass
// serves the design canvas, the preview page picture, printer and PDF pages and the page-item
// export. The engine reaches its control only through RenderHost.
class RenderEngine {
public:
    explicit RenderEngine(std::unique_ptr<RenderHost> host);
    ~RenderEngine();
    RenderEngine(const RenderEngine&) = delete;
    RenderEngine& operator=(const RenderEngine&) = delete;

    RenderHost& host() { return *m_host; }

    // The painters of boxes, borders, images, barcodes and field frames; without one those
    // kinds are passed over.
    void SetPainter(std::shared_ptr<ElementPainter> painter);

    // The host's rows for the next preview.
    void setDataRows(std::vector<std::shared_ptr<DataItemCollection>> rows);
    // Rows pulled a page at a time for the next preview, instead of rows held whole.
    void setRowSource(RowSourcePtr source);
    // A document of its own rows (ReportDocument::BeginDocument) gets row copies only for the slots
    // its rows fill: the others stay hidden on every page it has. New rows end it.
    void setCopiesForRowsOnly() { m_copiesForRowsOnly = true; }
    const RowSourcePtr& rowSource() const { return m_source; }
    // The named sets beside the report's rows (a detail field's lines), taking effect at the next
    // preview as rows do; and how a cell holding a nested array of rows is read.
    DataSets& dataSets() { return m_sets; }
    void setNestedRowsParser(NestedRowsParser parse) { m_parseNested = std::move(parse); }
    // The data field's flowing pages, when its rows flow; null otherwise.
    FlowLayout* flowLayout() const { return m_flow.get(); }
    const std::vector<std::shared_ptr<DataItemCollection>>& dataRows() const { return m_rows; }
    bool hasDataRows() const { return m_hasRows; }
    // Entering the preview: the data set is dropped and rebuilt by the next preview pass.
    void resetForPreview();
    // Drops the data set and the pictures.
    void release();
    // The host replaced its element list (a rename, a new paint order, a list of its own): the row
    // copies known by key belong to the list before. While previewing the copies are made again in
    // the new list, and the page shown stays where it was.
    void elementsReplaced();
    const DataMetricPtr& dataSet() const { return m_data; }

    // One drawing pass onto the target. rt_Canvas and rt_PageBitmap draw on the engine's own
    // canvas or on the given surface; rt_Paged needs the page surface; rt_Export draws nothing
    // and records into exportPages().
    void drawingPass(RenderTarget target, Surface* surface = nullptr);
    // In the preview state, builds the data set and the row copies once per preview, so that a
    // page loop knows the pages before it draws the first one.
    void prepareData();
    // Printing works on a data set: without one, an empty one of a single page is made, so the
    // page is numbered 1 and navigation reports it afterwards.
    void ensureDataSet();
    // RenderStart, one pass, RenderEnd.
    void render(RenderTarget target, Surface* surface = nullptr);
    // Starts a drawing run (one refresh, or one page loop): element settings are read once in
    // it and again only where they change.
    void startRun() { m_generation = ElementClass::newSnapshotGeneration(); }
    // The control's Refresh: a canvas render in the design state, the current page in preview.
    void refresh();
    // The preview's Refresh: the render events around the preparation of the current page, and
    // the part of the page picture (padding, white page, frame, background strips) that the
    // host's viewer shows drawn; nothing is drawn when no viewer shows it. False when the picture
    // cannot be made ("feil i RefreshPreviewControl" is shown) and what was drawn stays.
    bool refreshPage();
    // The size of the page picture at the zoom; empty when it cannot be one picture.
    QSize pagePictureSize() const;
    // The size of the page picture the last preview Refresh prepared; empty before one.
    QSize preparedPageSize() const { return m_preparedPage; }
    // The whole page picture of the current preview page, drawn when first asked after a Refresh
    // (no render events); null outside the preview or when it cannot be made.
    PicturePtr pagePicture();
    // The part of the page picture in view, in picture pixels; an empty one draws nothing.
    void setPageWindow(const QRect& window) { m_pageWindow = window; }
    // Draws the part of the page picture in the window that the last pass did not draw, without
    // render events: scrolling or growing the viewer brings it into sight.
    void drawPagePart();
    // The drawn part of the page picture, and the picture point at its top-left pixel.
    const QImage& pagePartImage() const { return m_pagePart; }
    QPoint pagePartOrigin() const { return m_pagePartOrigin; }
    // Draws the whole design canvas into a picture of its own; the canvas shown on screen stays.
    PicturePtr extractCanvas();
    // The part of the design canvas that canvas passes draw, in canvas pixels: what the view
    // shows, so that memory and time follow the view and not the zoom. A null rectangle means
    // the whole page.
    void setCanvasWindow(const QRect& window) { m_canvasWindow = window; }
    const QRect& canvasWindow() const { return m_canvasWindow; }
    // The part of the canvas a canvas pass draws now: the window within the page.
    QRect canvasPart() const;
    // The drawn part of the canvas, and the canvas point at its top-left pixel.
    const QImage& canvasImage() const { return m_canvas; }
    QPoint canvasOrigin() const { return m_canvasOrigin; }
    // Whether a pass has drawn the canvas (its part may be empty when the view shows no page).
    bool canvasDrawn() const { return m_canvasDrawn; }

    // What "[MAXPAGES]" shows for this control.
    int32_t pageCount() const { return m_pageCount; }

    // Export and printing state of the passes.
    void setExporting(bool exporting, bool wysiwyg);
    bool exporting() const { return m_exporting; }
    void setPrinting(bool printing) { m_printing = printing; }
    bool printing() const { return m_printing; }
    std::shared_ptr<Pages>& exportPages() { return m_exportPages; }

private:
    void buildDataSet(const ElementCollectionPtr& elements);
    void buildDataLayout(const ElementCollectionPtr& elements);
    void placeSummaryCopies(const ElementCollectionPtr& elements, const ElementPtr& summary,
                            const std::vector<int32_t>& rowTops, int32_t rowHeight);
    // The summary field's copies ("_DYNCPY..."): the summary copy, its members following it.
    ElementPtr copySummary(const ElementCollectionPtr& elements, const ElementPtr& summary);
    void moveSummaryCopy(const ElementCollectionPtr& elements, ElementClass& copy, int32_t top);
    void showSummary(const ElementCollectionPtr& elements);
    ElementPtr flowingField(const ElementCollectionPtr& elements, std::vector<ElementPtr>& members) const;
    void buildFlowLayout(const ElementCollectionPtr& elements, const ElementPtr& field,
                         std::vector<ElementPtr> members);
    // Where the detail field of the flowing data field takes its lines from.
    void feedDetail();
    void hideDataBound(const ElementCollectionPtr& elements);
    void fillCurrentPage(const ElementCollectionPtr& elements);
    // The cell overrides of the current page's rows, pulled from the row source.
    void pullPageRows();
    DataItemPtr cellItem(int32_t column, int64_t row) const;
    struct PagePosition {
        int32_t Position = 0;  // 1 first page, 2 last page, -1 between, 0 outside the preview
        bool EveryPage = true; // one page only: every element shows
    };
    PagePosition pagePosition() const;
    DrawRecord passRecord(RenderTarget target, Surface* surface, double scale, bool exporting);
    bool admitted(const ElementSnapshot& s, const PagePosition& where, bool onPaper) const;
    void growToText(ElementClass& e, const DrawRecord& record);
    void drawElements(const ElementCollectionPtr& elements, RenderTarget target, Surface* surface, double scale);
    void paintElement(DrawRecord& record);
    // Says once per preview that an element's text does not fit its box.
    void noteCutText(const ElementClass& e);
    bool placementFails(const ElementCollectionPtr& elements, const ElementClass& e, const DrawRecord& record,
                        double scale) const;
    // The design canvas on screen: the only target that gets the designer's decoration.
    bool designCanvas(RenderTarget target) const;
    clsText& textEngine();
    Surface& measuringSurface();
    // Paints the part of the page picture whose top-left pixel is the picture point origin: the
    // background, the white page, one pass (inside the render events when raiseEvents), the
    // strips around the page painted again, the frame and the shadow.
    void paintPagePicture(QImage& image, const QPoint& origin, bool raiseEvents);
    // The part of the page picture in the window, for a picture of that size.
    QRect pagePart(const QSize& picture) const { return m_pageWindow & QRect(QPoint(0, 0), picture); }

    std::unique_ptr<RenderHost> m_host;
    std::shared_ptr<ElementPainter> m_painter;
    std::vector<std::shared_ptr<DataItemCollection>> m_rows;
    RowSourcePtr m_source;
    DataSets m_sets;
    NestedRowsParser m_parseNested;
    // The source the current data set was built from: a source handed over while previewing
    // takes effect at the next entry into the preview, as held rows do.
    RowSourcePtr m_pullSource;
    // The pulled page: its first row (1-based), and its cell overrides by slot and column.
    int64_t m_pulledFirst = -1;
    int32_t m_pulledColumns = 0;
    std::vector<DataItemPtr> m_pulled;
    bool m_hasRows = false;
    bool m_copiesForRowsOnly = false;
    DataMetricPtr m_data;
    bool m_dataBuilt = false;
    bool m_pageFilled = false;
    bool m_exporting = false;
    bool m_wysiwygExport = false;
    bool m_printing = false;
    int32_t m_pageCount = 1;
    // The data field's members by member index: the templates of the row copies.
    std::vector<ElementPtr> m_members;
    // The row copies by slot (from 1) and column position, found by key once per preview.
    std::vector<std::vector<ElementPtr>> m_copies;
    uint64_t m_generation = 0;
    std::shared_ptr<Pages> m_exportPages;
    // The data field's pages when its rows flow (groups, growing rows); null for row slots.
    std::unique_ptr<FlowLayout> m_flow;
    QImage m_canvas;
    QPoint m_canvasOrigin;
    QRect m_canvasWindow;
    bool m_canvasDrawn = false;
    PicturePtr m_pagePicture; // the whole page picture, once asked for
    QSize m_preparedPage;     // empty until a preview Refresh prepared the current page
    QRect m_pageWindow;
    QImage m_pagePart;
    QPoint m_pagePartOrigin;
    bool m_quiet = false; // a pass drawn for the view, outside a Refresh
    std::unique_ptr<clsText> m_text;
    std::unordered_set<std::string, NoCaseHash, NoCaseEqual> m_cutTexts; // elements whose cut text was said
    QImage m_measureImage;
    std::unique_ptr<Surface> m_measureSurface;
};

} // namespace quillstone
