#include "render/RenderEngine.h"

#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "model/PagePlacement.h"
#include "model/SummaryLayout.h"
#include "page/ElementPainter.h"
#include "page/Pages.h"
#include "platform/CodePage.h"
#include "platform/Error.h"
#include "platform/LibraryText.h"
#include "platform/MessageHook.h"
#include "platform/Numbers.h"
#include "platform/Surface.h"
#include "platform/Units.h"
#include "render/CellFill.h"
#include "render/DataItemCollection.h"
#include "render/FlowLayout.h"
#include "render/Placement.h"
#include "render/RenderHost.h"
#include "render/SummaryPlacement.h"
#include "text/LayoutLocale.h"
#include "text/clsText.h"

namespace quillstone {

namespace {

const char* const kRowPrefix = "ITEM-";
const char* const kSummaryPrefix = "_DYNCPY";
const OleColor kWhite = 0xFFFFFF;

ElementPainter& noPainter() {
    static ElementPainter none; // paints nothing; stateless
    return none;
}

bool isMemberOf(const ElementClass& e, const std::string& key) {
    return equalsNoCase(e.GetProperty("DATASOURCE"), key);
}

std::string rowCopyKey(int32_t slot, int32_t member) {
    return kRowPrefix + std::to_string(slot) + "-" + std::to_string(member);
}

int32_t scaled(double v, double scale) { return roundHalfEven(v * scale); }

int32_t saturated(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Rows per page never drops below one; the row copies of a page stay bounded.
int32_t rowSlots(const std::string& key, int64_t areaHeight, int32_t rowHeight, size_t copiesPerRow) {
    int32_t perPage = static_cast<int32_t>(std::clamp<int64_t>(areaHeight / rowHeight, 1, kMaxRowsPerPage));
    const int64_t members = std::max<int64_t>(1, static_cast<int64_t>(copiesPerRow));
    if (perPage * members > kMaxCopiesPerPage) {
        perPage = static_cast<int32_t>(std::max<int64_t>(1, kMaxCopiesPerPage / members));
        showNote({qnote_RowsPerPageCut, key,
                  libraryText("RenderEngine", "rows per page of %1 cut to %2: a page holds at most %3 row copies")
                      .arg(key)
                      .arg(std::to_string(perPage))
                      .arg(std::to_string(kMaxCopiesPerPage))});
    }
    return perPage;
}

bool pictureSizeOk(int64_t w, int64_t h) {
    return w >= 1 && h >= 1 && w <= kMaxPagePictureSide && h <= kMaxPagePictureSide && w * h <= kMaxPagePicturePixels;
}

} // namespace

RenderEngine::RenderEngine(std::unique_ptr<RenderHost> host) : m_host(std::move(host)) {}
RenderEngine::~RenderEngine() = default;

void RenderEngine::SetPainter(std::shared_ptr<ElementPainter> painter) { m_painter = std::move(painter); }

void RenderEngine::setDataRows(std::vector<std::shared_ptr<DataItemCollection>> rows) {
    m_rows = std::move(rows);
    m_source.reset();
    m_hasRows = true;
    m_copiesForRowsOnly = false;
}

void RenderEngine::setRowSource(RowSourcePtr source) {
    m_rows.clear();
    m_source = std::move(source);
    m_hasRows = m_source != nullptr;
    m_copiesForRowsOnly = false;
}

void RenderEngine::resetForPreview() {
    if (m_painter) m_painter->NewDocument();
    if (m_data) m_data->Clear();
    m_data.reset();
    m_members.clear();
    m_copies.clear();
    m_dataBuilt = false;
    m_pageFilled = false;
    m_pulled.clear();
    m_pulledFirst = -1;
    m_pullSource.reset();
    m_flow.reset();
    m_preparedPage = QSize();
    m_cutTexts.clear();
}

void RenderEngine::release() {
    resetForPreview();
    m_pagePicture.reset();
    m_pagePart = QImage();
    m_canvas = QImage();
    m_exportPages.reset();
}

void RenderEngine::elementsReplaced() {
    m_copies.clear();
    if (m_host->state() != rs_Preview || !m_dataBuilt || !m_data) return;
    const int32_t page = m_data->CurrentPage();
    // The copies the new list brought along were made for the list before; they are made afresh.
    if (const ElementCollectionPtr elements = m_host->elements())
        elements->RemoveIf([](const ElementPtr& e) { return e->DesignMark2() != 0; });
    resetForPreview();
    prepareData();
    if (m_data) m_data->SetCurrentPage(std::min(page, m_data->getMaxPages()));
}

void RenderEngine::setExporting(bool exporting, bool wysiwyg) {
    m_exporting = exporting;
    m_wysiwygExport = exporting && wysiwyg;
}

clsText& RenderEngine::textEngine() {
    if (!m_text) m_text = std::make_unique<clsText>(m_host->textEvents());
    return *m_text;
}

Surface& RenderEngine::measuringSurface() {
    if (!m_measureSurface) {
        m_measureImage = QImage(1, 1, QImage::Format_RGB32);
        m_measureSurface = std::make_unique<Surface>(m_measureImage);
    }
    return *m_measureSurface;
}

// ---------------------------------------------------------------- data set and layout

void RenderEngine::buildDataSet(const ElementCollectionPtr& elements) {
    if (!m_hasRows) return;
    int64_t pulled = 0;
    if (m_source) {
        try {
            pulled = m_source->RowCount();
        } catch (const std::exception&) {
            // A source that cannot count its rows gives none.
        }
    }
    const int32_t rowCount = m_source ? static_cast<int32_t>(std::clamp<int64_t>(pulled, 0, INT32_MAX - 1))
                                      : static_cast<int32_t>(std::min<size_t>(m_rows.size(), INT32_MAX - 1));
    for (const auto& field : *elements) {
        if (field->Type() != qsl_DataField) continue;
        if (m_data) m_data->Clear();
        m_data = std::make_shared<DataMetric>();
        const std::string key = field->Key();
        m_data->SetDataSet(key);
        int32_t columns = 0;
        std::vector<ElementPtr> members;
        for (const auto& e : *elements) {
            if (!isMemberOf(*e, key)) continue;
            ++columns;
            if (!isDataFieldContainer(e->Type())) members.push_back(e);
        }
        // Pulled rows are not held: the data set keeps only their number.
        m_pullSource = m_source;
        m_data->InitialiseDataSetCols(columns, m_source ? 0 : rowCount);
        if (m_source) m_data->SetMaxFields(rowCount);
        for (const auto& m : members) {
            if (m->GetProperty("DATAKEY", "0") == "0") m->SetProperty("DATAKEY", m->GetProperty("CAPTION"));
            m_data->AddColumn(m->GetProperty("DATAKEY"), *elements);
        }
        if (!m_source)
            for (int32_t i = 0; i < rowCount; ++i) m_data->addRow(m_rows[static_cast<size_t>(i)].get(), *elements);
        m_data->fileSelf(key);
    }
}

void RenderEngine::buildDataLayout(const ElementCollectionPtr& elements) {
    m_data->SetSummaryFieldHeight(0);
    m_data->SetSummaryFieldName(std::string());
    // The templates as they stand; copies are appended while walking them.
    std::vector<ElementPtr> templates(elements->begin(), elements->end());
    std::vector<int32_t> rowTops;
    int32_t rowHeight = 1;
    ElementPtr summary;
    for (const auto& e : templates) {
        try {
            if (e->Type() == qsl_DataField) {
                const int32_t top = e->Y1();
                const int64_t areaHeight = static_cast<int64_t>(e->Y2()) - top;
                const int32_t rowH = roundHalfEven(dataRowHeight(*e));
                const std::string key = e->Key();
                m_members.clear();
                for (const auto& m : templates)
                    if (!isDataFieldContainer(m->Type()) && isMemberOf(*m, key)) m_members.push_back(m);
                const int32_t perPage = rowSlots(key, areaHeight, rowH, m_members.size());
                m_data->SetMaxFieldsPerPage(perPage);
                m_data->SetDataSet(key);
                std::vector<qRect> stored; // each member's box, its Y1 and Y2 inside a row
                for (const auto& m : m_members) {
                    m->SetProperty("VISIBLE", "0");
                    qRect box; // a member without numeric geometry sits at the row's top
                    if (!m->readBox(box)) box = qRect{};
                    stored.push_back(box);
                }
                rowTops.assign(static_cast<size_t>(perPage) + 1, top);
                m_copies.assign(static_cast<size_t>(perPage) + 1, {});
                int64_t running = top; // a row far down the page saturates rather than wraps
                const int64_t copied =
                    m_copiesForRowsOnly ? std::clamp<int64_t>(m_data->MaxFields(), 0, perPage) : perPage;
                for (int32_t r = 1; r <= perPage; ++r) {
                    for (size_t n = 0; r <= copied && n < m_members.size(); ++n) {
                        auto copy = cloneElement(*m_members[n], rowCopyKey(r, static_cast<int32_t>(n)));
                        copy->SetProperty("VISIBLE", "0");
                        copy->SetProperty("DATAFIELD", "1");
                        const qRect inRow = ColumnInRow(stored[n], saturated(running));
                        copy->SetY1(inRow.Top);
                        copy->SetY2(inRow.Bottom);
                        copy->SetProperty("LINE", std::to_string(r));
                        copy->SetDesignMark2(-1);
                        elements->AddElement(copy);
                    }
                    running += rowH;
                    rowTops[static_cast<size_t>(r)] = saturated(running);
                }
                rowHeight = rowH;
            } else if (e->Type() == qsl_SummaryField) {
                m_data->SetSummaryFieldName(e->Key());
                m_data->SetSummaryFieldHeight(e->Y2() - e->Y1());
                summary = e;
            }
        } catch (const Error&) {
            // An element with unreadable geometry takes no part in the layout.
        }
    }
    if (summary && !rowTops.empty()) placeSummaryCopies(elements, summary, rowTops, rowHeight);
}

ElementPtr RenderEngine::copySummary(const ElementCollectionPtr& elements, const ElementPtr& summary) {
    const std::string key = summary->Key();
    const std::string copyKey = kSummaryPrefix + key;
    std::vector<ElementPtr> group{summary};
    for (const auto& e : *elements)
        if (e != summary && isMemberOf(*e, key)) group.push_back(e);
    ElementPtr summaryCopy;
    for (const auto& e : group) {
        e->SetProperty("VISIBLE", "0");
        const std::string k = e->Key();
        m_data->SummaryFields()->Add(k, k);
        auto copy = cloneElement(*e, kSummaryPrefix + k);
        copy->SetDesignMark2(-1);
        if (e == summary)
            summaryCopy = copy;
        else
            copy->SetProperty("DATASOURCE", copyKey);
        elements->AddElement(copy);
    }
    m_data->SetSummaryFieldName(copyKey);
    return summaryCopy;
}

void RenderEngine::moveSummaryCopy(const ElementCollectionPtr& elements, ElementClass& copy, int32_t top) {
    const int32_t height = m_data->SummaryFieldHeight();
    try {
        copy.SaveGeometry();
        copy.SetY1(top);
        copy.SetY2(top + height);
        shiftContainerMembers(*elements, copy);
    } catch (const Error&) {
        // A summary with unreadable geometry stays where it was drawn.
    }
}

void RenderEngine::placeSummaryCopies(const ElementCollectionPtr& elements, const ElementPtr& summary,
                                      const std::vector<int32_t>& rowTops, int32_t rowHeight) {
    const ElementPtr summaryCopy = copySummary(elements, summary);
    const SummaryPlacement place = placeSummary(m_data->MaxFields(), m_data->MaxFieldsPerPage(), rowHeight,
                                                m_data->SummaryFieldHeight(), m_data->getMaxPages());
    m_data->SetSummaryOnPage(place.Page);
    if (place.NewPage) m_data->SetSummaryOnNewPage(true);
    moveSummaryCopy(elements, *summaryCopy, rowTops[static_cast<size_t>(place.Slot)]);
}

// The data field whose rows flow (bands, growing rows, an alternate colour, page totals), with its
// row templates; null when the rows fill fixed slots.
ElementPtr RenderEngine::flowingField(const ElementCollectionPtr& elements, std::vector<ElementPtr>& members) const {
    const ElementPtr field = elements->Item(m_data->DataSet());
    if (!field || field->Type() != qsl_DataField) return nullptr;
    members.clear();
    for (const auto& m : *elements)
        if (!isDataFieldContainer(m->Type()) && isMemberOf(*m, field->Key())) members.push_back(m);
    return layoutFlows(*elements, *field, members) ? field : nullptr;
}

void RenderEngine::buildFlowLayout(const ElementCollectionPtr& elements, const ElementPtr& field,
                                   std::vector<ElementPtr> members) {
    m_data->SetSummaryFieldHeight(0);
    m_data->SetSummaryFieldName(std::string());
    const std::string key = field->Key();
    m_members = members;
    // Members of any other data field take no part: only the last data field is filled.
    for (const auto& e : *elements)
        if (e->Type() == qsl_DataField && e != field)
            for (const auto& m : *elements)
                if (isMemberOf(*m, e->Key()) && !isDataFieldContainer(m->Type())) m->SetProperty("VISIBLE", "0");
    FlowPlan plan = readFlowPlan(*elements, *field, members);
    const int32_t perPage =
        rowSlots(key, plan.areaHeight(), plan.RowHeight, members.size() + (plan.AlternateColor.empty() ? 0 : 1));
    m_data->SetMaxFieldsPerPage(perPage);
    m_data->SetDataSet(key);
    ElementPtr summary;
    for (const auto& e : *elements)
        if (e->Type() == qsl_SummaryField) summary = e;
    int32_t summaryHeight = -1;
    qRect box;
    if (summary && summary->readBox(box)) summaryHeight = std::max(0, box.Bottom - box.Top);
    std::vector<int32_t> columns;
    for (const auto& column : *m_data->getColumns()) columns.push_back(textToInt(column->Value(), -1));
    const size_t held = std::min<size_t>(m_rows.size(), static_cast<size_t>(std::max(0, m_data->MaxFields())));
    auto rows = m_pullSource ? std::make_unique<FlowRows>(m_pullSource, m_data->MaxFields())
                             : std::make_unique<FlowRows>(std::vector<DataItemCollectionPtr>(
                                   m_rows.begin(), m_rows.begin() + static_cast<std::ptrdiff_t>(held)));
    m_flow = std::make_unique<FlowLayout>(std::move(plan), std::move(members), std::move(columns), *m_data,
                                          std::move(rows), m_host->textEvents());
    feedDetail();
    m_flow->paginate(perPage, summaryHeight);
    for (const auto& note : m_flow->notes(key)) showNote(note);
    m_flow->makeCopies(*elements, *field);
    m_data->SetPaginatedPages(m_flow->pageCount());
    if (summaryHeight >= 0) {
        m_data->SetSummaryFieldName(summary->Key());
        m_data->SetSummaryFieldHeight(summaryHeight);
        const ElementPtr summaryCopy = copySummary(elements, summary);
        m_data->SetSummaryOnPage(m_flow->summaryPage());
        moveSummaryCopy(elements, *summaryCopy, m_flow->summaryTop());
    }
}

void RenderEngine::feedDetail() {
    if (!m_flow->plan().hasDetail()) return;
    const DetailPlan& d = m_flow->plan().Detail;
    const std::string key = d.Field->Key();
    std::unique_ptr<DetailFeed> feed;
    bool wholeMasters = false;
    if (const DataSetEntry* set = m_sets.find(d.Set)) {
        if (set->Lines) {
            feed = sourceLinesFeed(set->Lines);
            wholeMasters = true; // a source may read any column of the master row
        } else if (set->Rows && !d.MasterKey.empty()) {
            feed = std::make_unique<MergeLinesFeed>(set->Rows, d.MasterKey, d.LineKey);
        } else {
            showNote({qnote_RowsCut, key,
                      libraryText("RenderEngine", "detail field %1 reads the set %2 without a DETAILLINK "
                                                  "(MASTERCOLUMN=LINECOLUMN): its master rows print without lines")
                          .arg(key)
                          .arg(d.Set)});
        }
    } else if (!d.Set.empty()) {
        feed = nestedLinesFeed(d.Set, m_parseNested);
    } else {
        showNote({qnote_RowsCut, key,
                  libraryText("RenderEngine", "detail field %1 names no DETAILSET: its master rows print without lines")
                      .arg(key)});
    }
    m_flow->setDetailFeed(std::move(feed), wholeMasters);
}

void RenderEngine::hideDataBound(const ElementCollectionPtr& elements) {
    for (const auto& e : *elements)
        if (!e->GetProperty("DATASOURCE").empty()) e->SetProperty("VISIBLE", "0");
}

// The rows of the current page from the row source, with their cells placed by column as the
// data set places held rows, so both ways fill a page alike.
void RenderEngine::pullPageRows() {
    const int32_t perPage = m_data->MaxFieldsPerPage();
    const int64_t first = static_cast<int64_t>(m_data->CurrentPage()) * perPage + 1;
    if (first == m_pulledFirst) return;
    m_pulledFirst = first;
    m_pulledColumns = m_data->columnBound();
    const int64_t count = std::min<int64_t>(perPage, static_cast<int64_t>(m_data->MaxFields()) - first + 1);
    m_pulled.assign(static_cast<size_t>(perPage) * static_cast<size_t>(m_pulledColumns + 1), nullptr);
    if (first < 1 || count < 1) return;
    std::vector<std::shared_ptr<DataItemCollection>> rows;
    try {
        rows = m_pullSource->Rows(first - 1, static_cast<int32_t>(count));
    } catch (const std::exception&) {
        // A source that cannot hand its rows over leaves the page without rows.
    }
    const size_t stride = static_cast<size_t>(m_pulledColumns + 1);
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(count); ++i) {
        // As for held rows, a row that cannot be placed shows its number and "err", and keeps the
        // cells placed before the fault.
        const auto failed = [&] {
            showMessage(std::to_string(first + static_cast<int64_t>(i)));
            showMessage("err");
        };
        const DataItemCollection* row = rows[i].get();
        if (!row) {
            failed();
            continue;
        }
        for (const auto& cell : *row) {
            const int32_t col = cell ? m_data->columnPosition(cell->Key()) : m_pulledColumns + 1;
            if (col == -1) continue;
            if (col > m_pulledColumns) {
                failed();
                break;
            }
            if (cell->TagObject()) m_pulled[i * stride + static_cast<size_t>(col)] = cell->TagObject();
        }
    }
}

DataItemPtr RenderEngine::cellItem(int32_t column, int64_t row) const {
    if (!m_pullSource) return m_data->GetProperty(column, static_cast<int32_t>(row));
    const int64_t slot = row - m_pulledFirst;
    if (slot < 0 || column < 0 || column > m_pulledColumns) return nullptr;
    const size_t at =
        static_cast<size_t>(slot) * static_cast<size_t>(m_pulledColumns + 1) + static_cast<size_t>(column);
    return at < m_pulled.size() ? m_pulled[at] : nullptr;
}

void RenderEngine::showSummary(const ElementCollectionPtr& elements) {
    if (const auto& summary = m_data->SummaryFields()) {
        const char* visible = m_data->CurrentPage() == m_data->SummaryOnPage() ? "1" : "0";
        for (const auto& entry : *summary)
            if (auto copy = elements->Item(kSummaryPrefix + entry->Key())) copy->SetProperty("VISIBLE", visible);
    }
}

void RenderEngine::fillCurrentPage(const ElementCollectionPtr& elements) {
    if (m_flow) {
        m_flow->fillPage(m_data->CurrentPage(), m_generation);
        showSummary(elements);
        return;
    }
    const int32_t perPage = m_data->MaxFieldsPerPage();
    const int64_t first = static_cast<int64_t>(m_data->CurrentPage()) * perPage;
    if (m_pullSource) pullPageRows();
    const auto& columns = m_data->getColumns();
    std::vector<int32_t> positions;
    for (const auto& column : *columns) positions.push_back(textToInt(column->Value(), -1));
    for (int32_t r = 1; r <= perPage; ++r) {
        const int64_t row = first + r;
        for (const int32_t n : positions) {
            // The copy is looked up by key once per preview, not once per cell and page.
            ElementPtr cell;
            if (static_cast<size_t>(r) < m_copies.size() && n >= 0) {
                auto& slot = m_copies[static_cast<size_t>(r)];
                if (slot.size() <= static_cast<size_t>(n)) slot.resize(static_cast<size_t>(n) + 1);
                if (!slot[static_cast<size_t>(n)]) slot[static_cast<size_t>(n)] = elements->Item(rowCopyKey(r, n));
                cell = slot[static_cast<size_t>(n)];
            } else {
                cell = elements->Item(rowCopyKey(r, n));
            }
            if (!cell) continue;
            try {
                if (row > m_data->MaxFields()) {
                    // A slot after the last row is hidden and keeps no caption of a page shown before.
                    cell->setCellText(CellKey::Visible, "0");
                    const int32_t type = cell->snapshot(m_generation).Type;
                    if (type == qsl_text || type == qsl_barcode) cell->setCellText(CellKey::Caption, std::string());
                    continue;
                }
                // A slot before the first row (a negative page) is filled with nothing and shown empty.
                const DataItemPtr item = row >= 1 ? cellItem(n, row) : nullptr;
                const ElementClass* templ = n >= 0 && static_cast<size_t>(n) < m_members.size()
                                                ? m_members[static_cast<size_t>(n)].get()
                                                : nullptr;
                fillCellCopy(*cell, item, templ, m_generation);
            } catch (const std::exception&) {
                // A cell that cannot be filled keeps what it showed.
            }
        }
    }
    showSummary(elements);
}

// ---------------------------------------------------------------- drawing pass

void RenderEngine::prepareData() {
    const ElementCollectionPtr elements = m_host->elements();
    if (!m_host->userMode() || !elements || m_host->state() != rs_Preview || m_dataBuilt) return;
    m_pageCount = 1;
    knownLayoutLocale(*elements); // whoever formats the document hears of a LOCALE no locale answers to
    if (!m_data) {
        buildDataSet(elements);
        std::vector<ElementPtr> members;
        if (m_data) {
            if (const ElementPtr field = flowingField(elements, members)) {
                try {
                    buildFlowLayout(elements, field, std::move(members));
                } catch (const std::exception&) {
                    // Pages that cannot be laid out show no rows: one page of what is not data-bound.
                    m_flow.reset();
                    m_data->SetMaxFieldsPerPage(0);
                    m_data->SetPaginatedPages(1);
                }
            } else {
                buildDataLayout(elements);
            }
        }
    }
    m_dataBuilt = m_data != nullptr;
}

void RenderEngine::ensureDataSet() {
    if (!m_data) m_data = std::make_shared<DataMetric>();
}

void RenderEngine::drawingPass(RenderTarget target, Surface* surface) {
    const ElementCollectionPtr elements = m_host->elements();
    if (!m_host->userMode() || !elements) return;
    if (m_generation == 0) startRun();
    const bool preview = m_host->state() == rs_Preview;
    const bool timed = preview && !m_printing && !m_quiet;
    const auto started = std::chrono::steady_clock::now();

    if (preview) prepareData();
    if (preview) {
        // The empty data set of a print without rows has no row copies to fill.
        if (!m_data || m_data->MaxFieldsPerPage() < 1)
            hideDataBound(elements);
        else
            fillCurrentPage(elements);
        m_pageFilled = true;
    }

    const double scale = target == rt_Paged ? 1.0 : m_host->zoomFactor();
    std::unique_ptr<Surface> canvasSurface;
    if (target == rt_Canvas && !surface) {
        // Only the part of the canvas in the window is drawn, shifted so that the elements keep
        // their canvas coordinates.
        const QRect part = canvasPart();
        if (!m_host->lockUpdate()) {
            if (part.isEmpty())
                m_canvas = QImage();
            else if (m_canvas.size() != part.size())
                m_canvas = QImage(part.size(), QImage::Format_RGB32);
            m_canvasOrigin = part.topLeft();
            m_canvasDrawn = true;
        }
        if (!m_canvas.isNull()) {
            canvasSurface = std::make_unique<Surface>(m_canvas);
            canvasSurface->SetBackColor(kWhite);
            canvasSurface->Clear();
            canvasSurface->painter().translate(-m_canvasOrigin);
            canvasSurface->painter().setClipRect(QRect(m_canvasOrigin, m_canvas.size()));
        }
        surface = canvasSurface.get();
    }

    if (!m_host->lockUpdate()) {
        // Grid and margin guides belong to the design canvas on screen; paper and the export show
        // the elements only. Selection marks are drawn by the control over the canvas, never into it.
        const bool decorated = designCanvas(target) && surface;
        if (decorated) m_host->paintGrid(*surface, scale);
        drawElements(elements, target, surface, scale);
        if (decorated) m_host->paintMargins(*surface, scale);
    }

    if (timed) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", seconds);
        m_host->setPrepareTime(text);
    }
}

// Where the current page sits for "PRINTWHERE": 1 first, 2 last, -1 between; every element
// shows when the report has one page or no data set.
RenderEngine::PagePosition RenderEngine::pagePosition() const {
    PagePosition where;
    if (m_host->state() != rs_Preview || !m_data) return where;
    const int32_t last = m_data->getMaxPages();
    const int32_t current = m_data->CurrentPage();
    where.Position = -1;
    if (current == last) where.Position = 2;
    if (current == 0) where.Position = 1;
    where.EveryPage = last == 0;
    return where;
}

// The part of every element's record that is the same for the whole pass.
DrawRecord RenderEngine::passRecord(RenderTarget target, Surface* surface, double scale, bool exporting) {
    const bool preview = m_host->state() == rs_Preview;
    DrawRecord base;
    base.Export = exporting;
    base.Canvas = exporting ? nullptr : surface;
    base.Scale = scale;
    base.Images = m_host->images();
    base.BitmapMode = target == rt_PageBitmap && !exporting;
    if (base.BitmapMode) base.OffsetX = base.OffsetY = roundHalfEven(m_host->canvasPadding() * scale);
    base.AdjustX = m_host->adjustX();
    base.AdjustY = m_host->adjustY();
    base.State = m_host->state();
    base.Printing = target == rt_Paged;
    base.PageNumber = preview && m_data ? m_data->CurrentPage() + 1 : 0;
    base.PageCount = m_pageCount;
    base.Target = exporting ? rt_Export : target;
    base.ExportPages = &m_exportPages;
    base.Painter = m_painter ? m_painter.get() : &noPainter();
    return base;
}

// In the preview, an element appears on the pages its "PRINTWHERE" names, and on paper only
// with "ONPRINTER" 1 (a WYSIWYG export takes screen-only elements too).
bool RenderEngine::admitted(const ElementSnapshot& s, const PagePosition& where, bool onPaper) const {
    if (m_host->state() != rs_Preview) return true;
    const int32_t printWhere = s.PrintWhere;
    if (!(printWhere == 0 || where.EveryPage || printWhere == where.Position)) return false;
    return !(onPaper && s.OnPrinter == 0 && !(m_exporting && m_wysiwygExport));
}

// Grows an "AUTOSIZE" element to the height its text needs at 100 %; it never shrinks.
void RenderEngine::growToText(ElementClass& e, const DrawRecord& record) {
    clsText measure(m_host->textEvents());
    measure.SetIsVirtualMode(true);
    DrawRecord m = record;
    m.Canvas = &measuringSurface();
    m.Left = e.X1();
    m.Top = e.Y1();
    m.Right = e.X2();
    m.Bottom = e.Y2();
    const int32_t needed = measure.MeasureHeight(m);
    e.SetY2(e.Y1() + std::max(needed, e.Y2() - e.Y1()));
}

void RenderEngine::drawElements(const ElementCollectionPtr& elements, RenderTarget target, Surface* surface,
                                double scale) {
    const ReportStates state = m_host->state();
    const bool preview = state == rs_Preview;
    const bool exporting = m_exporting || target == rt_Export;
    if (!exporting && !surface && !preview) return;

    // What "[MAXPAGES]" shows from now on for this control.
    if (preview && m_data) m_pageCount = m_data->PageCount();
    // A preview page that no viewer shows is not drawn, but its texts grow as when it is.
    const bool growOnly = !exporting && !surface;
    const PagePosition where = pagePosition();
    const bool onPaper = target == rt_Paged || exporting;
    const DrawRecord base = passRecord(target, surface, scale, exporting);
    // Print adjustment, millimetres to layout pixels, on paper only.
    const int32_t shiftX = target == rt_Paged ? roundHalfEven(millimetresToLayout(base.AdjustX)) : 0;
    const int32_t shiftY = target == rt_Paged ? roundHalfEven(millimetresToLayout(base.AdjustY)) : 0;
    const bool decorated = designCanvas(target) && surface;
    const bool warn = decorated && m_host->showWarning();

    const ElementPtr main = elements->Item(kMainLayout);
    for (const auto& e : *elements) {
        if (e == main) continue;
        try {
            // Read once per run; the reference follows the element's changes (growToText).
            const ElementSnapshot& s = e->snapshot(m_generation);
            if (!admitted(s, where, onPaper)) continue;
            DrawRecord record = base;
            record.Element = e;
            record.Snapshot = &s;
            record.DrawNormally = s.Hidden != 1;
            if (preview && m_flow) record.Fields = m_flow->fieldsFor(*e);
            if (preview && s.AutoSize == 1 && e->cellInt(CellKey::Visible, 1) != 0) {
                growToText(*e, record);
                e->snapshot(m_generation);
            }
            if (growOnly) continue;
            if (!s.BoxOk) continue; // an element whose geometry is not numeric is passed over
            // While designing, a column stands in its data field's first row; in the preview the
            // templates are hidden and their row copies stand in their rows.
            qRect box{s.X1, s.Y1, s.X2, s.Y2};
            if (!preview && !s.DataSource.empty())
                if (const auto placed = PageBox(*elements, *e)) box = *placed;
            record.Left = scaled(box.Left, scale) + shiftX;
            record.Top = scaled(box.Top, scale) + shiftY;
            record.Right = scaled(box.Right, scale) + shiftX;
            record.Bottom = scaled(box.Bottom, scale) + shiftY;
            paintElement(record);
            if (decorated) m_host->paintElementMarks(*surface, record);
            if (warn && record.DrawNormally && placementFails(elements, *e, record, scale)) {
                surface->SetDrawWidth(2);
                surface->Box(record.Left, record.Top, record.Right, record.Bottom, 255);
                surface->SetDrawWidth(1);
            }
        } catch (const std::exception&) {
            // An element that cannot be drawn is passed over; the rest of the page still draws.
        }
    }
}

void RenderEngine::paintElement(DrawRecord& record) {
    const ElementClass& e = *record.Element;
    const ElementSnapshot& s = settingsOf(record);
    if (record.State == rs_Preview) {
        if (e.cellInt(CellKey::Visible, 1) == 0) return;
    } else if (s.Hidden == 1 && !(record.Target == rt_Canvas && !record.Export)) {
        // A hidden element stays on the design canvas (in grey, so that it can be found) and
        // nowhere else.
        return;
    }
    ElementPainter& painter = *record.Painter;
    switch (s.Type) {
    case qsl_box:
        painter.BoxFill(record);
        break;
    case qsl_text:
        if (record.State == rs_Design) painter.BoxFill(record);
        textEngine().DrawElement(record);
        // Text cut by its box is said once per element of the layout, at 100 % (the screen's
        // other sizes round fonts to whole points). A growing column is cut only with its row,
        // which has a note of its own.
        if (record.State == rs_Preview && record.Scale == 1.0 && s.CanGrow != 1 && textEngine().TextCut())
            noteCutText(e);
        break;
    case qsl_Image:
        painter.BoxFill(record);
        painter.Image(record);
        break;
    case qsl_DataField:
    case qsl_SummaryField:
    case qsl_GroupHeader:
    case qsl_GroupFooter:
    case qsl_DetailField:
        painter.FieldFrame(record);
        break;
    case qsl_barcode: {
        painter.BoxFill(record);
        const std::string text = textEngine().ProcessCaption(record, e.GetProperty("CAPTION"));
        painter.Barcode(record, text);
        break;
    }
    default:
        break;
    }
    if (!record.Export) painter.Borders(record);
}

void RenderEngine::noteCutText(const ElementClass& e) {
    // The element of the layout a copy stands for: a row member, a band member or the summary's.
    std::string key = e.Key();
    if (e.DesignMark2() != 0) {
        if (key.rfind(kRowPrefix, 0) == 0) {
            const size_t dash = key.rfind('-');
            const int32_t n = textToInt(key.substr(dash + 1), -1);
            if (n >= 0 && static_cast<size_t>(n) < m_members.size()) key = m_members[static_cast<size_t>(n)]->Key();
        } else if (key.rfind(kSummaryPrefix, 0) == 0) {
            key = key.substr(std::char_traits<char>::length(kSummaryPrefix));
        } else if (key.rfind("_BAND", 0) == 0 && key.find('-') != std::string::npos) {
            key = key.substr(key.find('-') + 1);
        }
    }
    if (!m_cutTexts.insert(key).second) return;
    showNote({qnote_TextCut, key,
              libraryText("RenderEngine", "the text of %1 is taller than its box and is cut at its edge").arg(key)});
}

bool RenderEngine::placementFails(const ElementCollectionPtr& elements, const ElementClass& e, const DrawRecord& record,
                                  double scale) const {
    return misplacement(*elements, e, record.Left, record.Top, record.Right, record.Bottom, scale) !=
           Misplacement::None;
}

// ---------------------------------------------------------------- pictures and export

void RenderEngine::render(RenderTarget target, Surface* surface) {
    startRun();
    m_host->renderStart();
    drawingPass(target, surface);
    m_host->renderEnd();
}

void RenderEngine::refresh() {
    if (m_host->state() == rs_Preview) {
        refreshPage();
    } else {
        m_preparedPage = QSize(); // the page picture belongs to the preview
        render(rt_Canvas);
    }
}

QSize RenderEngine::pagePictureSize() const {
    const double zoom = m_host->zoomFactor();
    const int64_t pad = roundHalfEven(m_host->canvasPadding() * zoom);
    double pageW = 10, pageH = 10;
    if (auto elements = m_host->elements())
        if (auto main = elements->Item(kMainLayout)) {
            pageW = main->GetDouble("WIDTH", 10);
            pageH = main->GetDouble("HEIGHT", 10);
        }
    const int64_t w = static_cast<int64_t>(scaled(pageW, zoom)) + 2 * pad;
    const int64_t h = static_cast<int64_t>(scaled(pageH, zoom)) + 2 * pad;
    if (!pictureSizeOk(w, h)) return {};
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

bool RenderEngine::refreshPage() {
    const QSize size = pagePictureSize();
    if (size.isEmpty()) {
        showMessage("feil i RefreshPreviewControl");
        return false;
    }
    // The viewer lays itself out for the picture's new size first, then tells the part it shows.
    const QSize before = std::exchange(m_preparedPage, size);
    m_pageWindow = m_host->previewWindow(size);
    const QRect part = pagePart(size);
    QImage image;
    if (!part.isEmpty()) {
        image = QImage(part.size(), QImage::Format_RGB32);
        if (image.isNull()) {
            m_preparedPage = before;
            showMessage("feil i RefreshPreviewControl");
            return false;
        }
    }
    m_pagePicture.reset();
    if (image.isNull())
        render(rt_PageBitmap); // the current page is prepared; no viewer shows it
    else
        paintPagePicture(image, part.topLeft(), true);
    m_pagePart = std::move(image);
    m_pagePartOrigin = part.topLeft();
    return true;
}

void RenderEngine::drawPagePart() {
    // A page whose size changed since its Refresh keeps what was drawn until the next Refresh; a
    // page loop or an export in progress (the elements hold another page) keeps it too.
    if (m_host->state() != rs_Preview || m_printing || m_exporting || m_preparedPage.isEmpty() ||
        pagePictureSize() != m_preparedPage)
        return;
    const QRect part = pagePart(m_preparedPage);
    const QRect drawn(m_pagePartOrigin, m_pagePart.size());
    if (part == drawn || (part.isEmpty() && m_pagePart.isNull())) return;
    QImage image;
    if (!part.isEmpty()) {
        image = QImage(part.size(), QImage::Format_RGB32);
        if (image.isNull()) return;
        const bool quiet = std::exchange(m_quiet, true);
        paintPagePicture(image, part.topLeft(), false);
        m_quiet = quiet;
    }
    m_pagePart = std::move(image);
    m_pagePartOrigin = part.topLeft();
}

PicturePtr RenderEngine::pagePicture() {
    if (m_pagePicture || m_host->state() != rs_Preview || m_preparedPage.isEmpty()) return m_pagePicture;
    const QSize size = pagePictureSize();
    if (size.isEmpty()) return nullptr;
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return nullptr;
    const bool quiet = std::exchange(m_quiet, true);
    paintPagePicture(image, QPoint(0, 0), false);
    m_quiet = quiet;
    m_pagePicture = std::make_shared<Picture>(std::move(image));
    return m_pagePicture;
}

void RenderEngine::paintPagePicture(QImage& image, const QPoint& origin, bool raiseEvents) {
    const QSize size = pagePictureSize();
    const int64_t w = size.width(), h = size.height();
    const int64_t pad = roundHalfEven(m_host->canvasPadding() * m_host->zoomFactor());
    const OleColor back = m_host->backColor();
    {
        Surface page(image);
        // Picture coordinates throughout: only what falls on this part lands in the image.
        if (origin != QPoint(0, 0) || image.size() != size) {
            page.painter().translate(-origin);
            page.painter().setClipRect(QRect(origin, image.size()));
        }
        page.FillRect(0, 0, w, h, back);
        page.FillRect(pad, pad, w - pad, h - pad, kWhite);
        if (raiseEvents) {
            render(rt_PageBitmap, &page);
        } else {
            startRun();
            drawingPass(rt_PageBitmap, &page);
        }
        // Nothing drawn outside the page stays: the strips around it are painted again.
        page.FillRect(0, 0, w, pad, back);
        page.FillRect(0, h - pad, w, h, back);
        page.FillRect(0, 0, pad, h, back);
        page.FillRect(w - pad, 0, w, h, back);
        page.SetDrawWidth(1);
        page.SetDrawStyle(0);
        page.Box(pad - 1, pad - 1, w - pad, h - pad, 0);
    }
    const QRect frame(QPoint(static_cast<int>(pad - 1), static_cast<int>(pad - 1)),
                      QPoint(static_cast<int>(w - pad), static_cast<int>(h - pad)));
    m_host->paintPageShadow(image, frame.translated(-origin));
}

bool RenderEngine::designCanvas(RenderTarget target) const {
    return target == rt_Canvas && !m_exporting && m_host->state() == rs_Design;
}

QRect RenderEngine::canvasPart() const {
    double pageW = 10, pageH = 10; // a page element without a size is 10 x 10
    if (const auto elements = m_host->elements())
        if (auto main = elements->Item(kMainLayout)) {
            pageW = main->GetDouble("WIDTH", 10);
            pageH = main->GetDouble("HEIGHT", 10);
        }
    const double scale = m_host->zoomFactor();
    const int64_t w = scaled(pageW, scale), h = scaled(pageH, scale);
    // A page that could not be one picture gets no canvas, whatever part of it is in view.
    if (!pictureSizeOk(w, h)) return {};
    const QRect page(0, 0, static_cast<int>(w), static_cast<int>(h));
    return m_canvasWindow.isNull() ? page : m_canvasWindow & page;
}

PicturePtr RenderEngine::extractCanvas() {
    // The whole page, drawn beside the part the view shows.
    const QRect window = std::exchange(m_canvasWindow, QRect());
    const QRect whole = canvasPart();
    m_canvasWindow = window;
    if (whole.isEmpty()) return nullptr;
    QImage image(whole.size(), QImage::Format_RGB32);
    if (image.isNull()) return nullptr;
    {
        Surface surface(image);
        surface.SetBackColor(kWhite);
        surface.Clear();
        surface.painter().setClipRect(whole);
        render(rt_Canvas, &surface);
    }
    return std::make_shared<Picture>(std::move(image));
}

} // namespace quillstone
