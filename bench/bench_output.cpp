// Output benchmarks: PDF output of a 10,000-row report against Qt's own floor (one drawText per
// cell into a QPdfWriter, nothing else), and page-item export of a 100,000-row report.
//
// Besides the benchmarks, the program has two whole-process modes for timing with process start
// included (e.g. with farm-bench):
//   bench_output --floor ROWS OUT.pdf      Qt's floor
//   bench_output --report ROWS OUT.pdf     the same table through a Quillstone report
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstring>
#include <string>

#include "BenchSupport.h"
#include "page/Pages.h"
#include "quillstone.h"
#include "render/DataItem.h"
#include "render/DataItemCollection.h"

using namespace quillstone;

namespace {

// Every column starts 120 units to the right of the previous one, at x = 40 + c * 120, in both the
// floor and the report, so the two place the same texts at the same places.
constexpr int kColumns = 6;
// Sets the page break in qtFloor, the data field's height in buildReport, and the page count in
// every pages/s counter, which rounds up: (10000 + 39) / 40 = 250 pages.
constexpr int kRowsPerPage = 40;

// Both the floor and the report draw these strings, so their output matches; row 3, column 2 gives
// "r3 c2 value".
std::string cellText(int row, int col) { return "r" + std::to_string(row) + " c" + std::to_string(col) + " value"; }

// One drawText per cell on A4 pages of 40 rows.
void qtFloor(int rows, const QString& path) {
    ScaledFloorPdf floor(path);
    QPdfWriter& pdf = floor.pdf;
    QPainter& p = floor.painter;
    p.setFont(floor.font("Arial", 10));
    for (int r = 0; r < rows; ++r) {
        // The slot restarts at 0 every 40 rows. The r > 0 test keeps a blank first page from being
        // added, while r = 40 (slot 0) starts page two.
        const int slot = r % kRowsPerPage;
        if (r > 0 && slot == 0) pdf.newPage();
        // The baseline sits 14 units below each 24-unit row top, so slot 39 is drawn at y = 80 +
        // 936 + 14 = 1030.
        for (int c = 0; c < kColumns; ++c)
            p.drawText(QPointF(40 + c * 120, 80 + slot * 24 + 14), QString::fromStdString(cellText(r, c)));
    }
}

// A report with a data field of 40 rows per page and six text columns.
void buildReport(Quillstone& q, int rows) {
    // Items are added and edited in the design state; the last line switches to preview once the
    // rows are in.
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    q.AddItem("Rows");
    auto field = q.EditItem("Rows");
    field->SetProperty("TYPE", "4");
    field->SetX1(40);
    field->SetY1(80);
    field->SetX2(760);
    // 80 + 40 * 24 = 1040, so the field holds exactly kRowsPerPage rows of DATAFIELDHEIGHT 24.
    field->SetY2(80 + kRowsPerPage * 24);
    field->SetProperty("DATAFIELDHEIGHT", "24");
    for (int c = 0; c < kColumns; ++c) {
        const std::string key = "C" + std::to_string(c);
        q.AddItem(key);
        auto e = q.EditItem(key);
        e->SetProperty("TYPE", "1");
        // Each column is 118 wide and 20 high (y 2 to 22) inside a 24-high row, leaving a 2-unit
        // gap before the next column.
        e->SetX1(40 + c * 120);
        e->SetY1(2);
        e->SetX2(40 + c * 120 + 118);
        e->SetY2(22);
        e->SetProperty("DATASOURCE", "Rows");
        // The key must match the name each row's cell is added under below, "C" plus the column
        // index.
        e->SetProperty("DATAKEY", key);
        e->SetProperty("ONPRINTER", "1");
    }
    std::vector<std::shared_ptr<DataItemCollection>> data;
    data.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        auto row = std::make_shared<DataItemCollection>();
        for (int c = 0; c < kColumns; ++c) {
            auto item = std::make_shared<DataItem>();
            item->SetCaption(cellText(r, c));
            // The cell is keyed by its column name and holds the caption, with the DataItem
            // attached as its tag object.
            row->Add("C" + std::to_string(c), item->Caption())->SetTagObject(item);
        }
        data.push_back(std::move(row));
    }
    q.AddDataItems(std::move(data));
    q.SetState(rs_Preview);
}

void BM_PdfQtFloor(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) qtFloor(static_cast<int>(state.range(0)), dir.filePath("floor.pdf"));
    // kIsIterationInvariantRate multiplies the page count by the iterations and divides by the
    // time, giving pages per second.
    state.counters["pages/s"] =
        benchmark::Counter(static_cast<double>((state.range(0) + kRowsPerPage - 1) / kRowsPerPage),
                           benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PdfQtFloor)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PdfReport(benchmark::State& state) {
    QTemporaryDir dir;
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A new report each iteration, so building it is timed together with the export.
        Quillstone q;
        buildReport(q, rows);
        if (!q.ExportPdf(dir.filePath("report.pdf").toStdString())) state.SkipWithError("ExportPdf failed");
    }
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>((rows + kRowsPerPage - 1) / kRowsPerPage),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PdfReport)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ExportItems(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    // The report is built and refreshed before the loop, so only ExportItems is timed.
    Quillstone q;
    buildReport(q, rows);
    q.Refresh();
    for (auto _ : state) {
        auto pages = q.ExportItems();
        if (!pages) state.SkipWithError("nothing exported");
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>((rows + kRowsPerPage - 1) / kRowsPerPage),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peakRSS_MiB"] = static_cast<double>(peakRssKiB()) / 1024.0;
}
// One iteration only, so peak RSS reflects a single 100,000-row export.
BENCHMARK(BM_ExportItems)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // The platform is read when QApplication is constructed, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Any other arguments fall through to Google Benchmark, which parses its own flags.
    if (argc == 4 && (std::strcmp(argv[1], "--floor") == 0 || std::strcmp(argv[1], "--report") == 0)) {
        const int rows = std::atoi(argv[2]);
        if (std::strcmp(argv[1], "--floor") == 0) {
            qtFloor(rows, QString::fromLocal8Bit(argv[3]));
        } else {
            Quillstone q;
            buildReport(q, rows);
            if (!q.ExportPdf(argv[3])) return 1;
        }
        std::fprintf(stderr, "peak RSS %.1f MiB\n", peakRssKiB() / 1024.0);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
