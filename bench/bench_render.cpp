// Rendering cost of a large report: 6 text columns, 40 rows per page.
//  - BM_BuildDataSet: entering the preview (data set, row copies, first page) for 10k and 100k
//    rows; the time per row should stay the same (linear build).
//  - BM_PageFirst / BM_PageLast: drawing one of the first ten or one of the last ten pages of
//    the 100k-row report; a page costs the same whatever its number.
//  - BM_AllPages: every page of the 100k-row report into the preview picture (pages per second).
//  - BM_QtFloor: the floor for one page: one QPainter::drawText per cell on the same image.
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "designer/Quillstone.h"
#include "render/DataItemCollection.h"

using namespace quillstone;

namespace {

const int kColumns = 6;
const int kRowsPerPage = 40;
const int kRowHeight = 25;

std::vector<std::shared_ptr<DataItemCollection>> makeRows(int count) {
    std::vector<std::shared_ptr<DataItemCollection>> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) {
        auto row = std::make_shared<DataItemCollection>();
        for (int c = 0; c < kColumns; ++c) {
            auto cell = row->Add("col" + std::to_string(c), std::to_string(i * 10 + c));
            auto item = std::make_shared<DataItem>();
            item->SetCaption("Cell " + std::to_string(i) + "." + std::to_string(c));
            cell->SetTagObject(item);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// An A4 page with a data field of 40 rows and six text columns, in the design state.
std::unique_ptr<Quillstone> makeReport() {
    auto q = std::make_unique<Quillstone>();
    q->SetState(rs_Design);
    auto page = q->EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    q->AddItem("TITLE");
    auto title = q->EditItem("TITLE");
    for (auto [k, v] : {std::pair{"TYPE", "1"},
                        {"X1", "40"},
                        {"Y1", "20"},
                        {"X2", "700"},
                        {"Y2", "50"},
                        {"CAPTION", "Page [PAGE] of [MAXPAGES]"},
                        {"FONTSIZE", "14"}})
        title->SetProperty(k, v);
    q->AddItem("DF");
    auto df = q->EditItem("DF");
    for (auto [k, v] :
         {std::pair{"TYPE", "4"}, {"X1", "40"}, {"Y1", "80"}, {"X2", "760"}, {"Y2", "1080"}, {"DATAFIELDHEIGHT", "25"}})
        df->SetProperty(k, v);
    for (int c = 0; c < kColumns; ++c) {
        const std::string key = "C" + std::to_string(c);
        q->AddItem(key);
        auto m = q->EditItem(key);
        m->SetProperty("TYPE", "1");
        m->SetProperty("X1", std::to_string(40 + c * 120));
        m->SetProperty("X2", std::to_string(40 + c * 120 + 115));
        m->SetProperty("Y1", "2");
        m->SetProperty("Y2", std::to_string(kRowHeight - 2));
        m->SetProperty("DATASOURCE", "DF");
        m->SetProperty("DATAKEY", "col" + std::to_string(c));
    }
    return q;
}

Quillstone& bigReport() {
    static std::unique_ptr<Quillstone> q = [] {
        auto r = makeReport();
        r->AddDataItems(makeRows(100000));
        r->SetState(rs_Preview);
        return r;
    }();
    return *q;
}

void BM_BuildDataSet(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto q = makeReport();
        q->AddDataItems(makeRows(rows));
        state.ResumeTiming();
        q->SetState(rs_Preview);
        benchmark::DoNotOptimize(q->MaxPages());
        state.PauseTiming();
        q.reset();
        state.ResumeTiming();
    }
    state.counters["rows_per_s"] = benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BuildDataSet)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PageFirst(benchmark::State& state) {
    Quillstone& q = bigReport();
    int i = 0;
    for (auto _ : state) q.SetPage(i++ % 10);
}
BENCHMARK(BM_PageFirst)->Unit(benchmark::kMicrosecond);

void BM_PageLast(benchmark::State& state) {
    Quillstone& q = bigReport();
    // 100,000 rows fill exactly 2,500 pages; the page after them holds no rows, so the last
    // ten full pages are compared.
    const int lastFull = q.MaxPages() - 2;
    int i = 0;
    for (auto _ : state) q.SetPage(lastFull - i++ % 10);
}
BENCHMARK(BM_PageLast)->Unit(benchmark::kMicrosecond);

void BM_AllPages(benchmark::State& state) {
    Quillstone& q = bigReport();
    const int pages = q.MaxPages();
    for (auto _ : state)
        for (int p = 0; p < pages; ++p) q.SetPage(p);
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AllPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor: the same picture size, white page, one drawText per cell and the title.
void BM_QtFloor(benchmark::State& state) {
    QImage img(794 + 60, 1123 + 60, QImage::Format_RGB32);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    int page = 0;
    for (auto _ : state) {
        img.fill(Qt::lightGray);
        QPainter p(&img);
        p.fillRect(30, 30, 794, 1123, Qt::white);
        p.setFont(font);
        p.drawText(QRectF(70, 50, 660, 30), Qt::TextWordWrap, QStringLiteral("Page %1 of 2500").arg(page + 1));
        for (int r = 0; r < kRowsPerPage; ++r)
            for (int c = 0; c < kColumns; ++c)
                p.drawText(QPointF(70 + c * 120, 30 + 80 + r * kRowHeight + 2 + 12),
                           QStringLiteral("Cell %1.%2").arg(page * kRowsPerPage + r + 1).arg(c));
        ++page;
    }
}
BENCHMARK(BM_QtFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
