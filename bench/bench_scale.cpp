// A report shaped like real ones, at scale: A4 portrait, 10 mm margins, a title, a header row of
// six captions on every page, a data field of six text columns (two right-aligned numbers) at
// 9 pt DejaVu Sans, 60 rows per page, and the footer "Page [PAGE] of [MAXPAGES]".
//
// Whole-process modes, to be timed from outside (e.g. /usr/bin/time -v) against the floor:
//   bench_scale --generate ROWS DIR     writes DIR/report.qsl and the rows as DIR/rows-ROWS.json,
//                                       .csv and .db (SQLite, table rows)
//   bench_scale --floor ROWS OUT.pdf    Qt's cheapest path: one QPainter::drawText(QPointF, text)
//                                       per title, caption, cell and footer into a QPdfWriter at its
//                                       default resolution, fonts in points, no painter scale, the
//                                       same texts made in memory
//   bench_scale --floor-scaled ROWS OUT.pdf
//                                       the earlier floor: the same texts through a painter scaled
//                                       to layout pixels on a 1200-dpi writer
//   bench_scale --table ROWS ROUNDS     in process: the cheapest floor, the report (a ReportDocument
//                                       pulling its rows) through Qt's PDF writer and through the
//                                       library's own, in turn: processor seconds, the medians of
//                                       the ratios and the files' sizes
// The report itself is run by the program: quillstone render DIR/report.qsl --data ROWS --pdf OUT.
//
// Without arguments the Google Benchmark cases run: both floors and the report for 10,000 rows in
// one run (rows handed over whole and pulled), and the cost of drawing the first, the last full
// and the last page of a 1,000,000-row report through a pull row source. bench/scale-runs.sh
// runs the whole-process comparison for 10,000 and 100,000 rows and the 1,000,000-row runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ScaleLayout.h"
#include "ScaleReport.h"
#include "quillstone.h"

using namespace quillstone;

namespace {

using namespace scale;

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

bool writeText(const QString& path, const std::string& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) &&
           f.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

bool generate(int rows, const QString& dir) {
    QDir().mkpath(dir);
    if (!writeText(QDir(dir).filePath("report.qsl"), layoutText())) return false;
    const QString base = QDir(dir).filePath(QString("rows-%1").arg(rows));
    QFile json(base + ".json"), csv(base + ".csv");
    if (!json.open(QIODevice::WriteOnly) || !csv.open(QIODevice::WriteOnly)) return false;
    std::string header;
    for (int c = 0; c < kColumns; ++c) header += std::string(c ? "," : "") + kKeys[c];
    csv.write((header + "\n").c_str());
    json.write("[\n");
    const QString dbPath = base + ".db";
    QFile::remove(dbPath);
    {
        auto db = QSqlDatabase::addDatabase("QSQLITE", "generate");
        db.setDatabaseName(dbPath);
        if (!db.open()) return false;
        QSqlQuery q(db);
        q.exec("CREATE TABLE rows (ID INTEGER, DATE TEXT, CUSTOMER TEXT, ITEM TEXT, QTY INTEGER, AMOUNT TEXT)");
        db.transaction();
        q.prepare("INSERT INTO rows VALUES (?, ?, ?, ?, ?, ?)");
        std::string j, s;
        for (int r = 0; r < rows; ++r) {
            j = r ? ",\n {" : " {";
            s.clear();
            for (int c = 0; c < kColumns; ++c) {
                const std::string text = cellText(r, c);
                const bool number = c == 0 || c == 4; // amounts keep their two decimals as text
                j += (c ? ", " : "") + jsonString(kKeys[c]) + ": " + (number ? text : jsonString(text));
                s += (c ? "," : "") + (text.find(',') != std::string::npos ? "\"" + text + "\"" : text);
                q.bindValue(c, QString::fromStdString(text));
            }
            json.write((j + "}").c_str());
            csv.write((s + "\n").c_str());
            if (!q.exec()) return false;
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase("generate");
    json.write("\n]\n");
    return true;
}

// The earlier floor: a 1200-dpi writer whose painter is scaled to layout pixels, as the report's
// own surface draws.
void scaledFloor(int rows, const QString& path) {
    ScaledFloorPdf floor(path);
    QFont title = floor.font("DejaVu Sans", 16);
    title.setBold(true);
    drawFloor(floor.pdf, floor.painter, 1.0, floor.font("DejaVu Sans", 9), title, rows);
}

void BM_PdfCheapestFloor(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) cheapestFloor(static_cast<int>(state.range(0)), dir.filePath("floor.pdf"));
}
BENCHMARK(BM_PdfCheapestFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PdfScaledFloor(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) scaledFloor(static_cast<int>(state.range(0)), dir.filePath("floor.pdf"));
}
BENCHMARK(BM_PdfScaledFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

template <typename Report> void loadLayout(Report& q, const QTemporaryDir& dir) {
    const QString path = dir.filePath("report.qsl");
    writeText(path, layoutText());
    q.SetState(rs_Design);
    q.LoadProjectFile(path.toStdString());
}

// The same report with its rows handed over whole, as AddDataItems takes them.
void BM_PdfReportRows(benchmark::State& state) {
    QTemporaryDir dir;
    DataTable table;
    for (int r = 0; r < state.range(0); ++r) {
        auto row = std::make_shared<DataItemCollection>();
        for (int c = 0; c < kColumns; ++c) AddCell(*row, kKeys[c], cellText(r, c));
        table.Append(std::move(row));
    }
    for (auto _ : state) {
        Quillstone q;
        loadLayout(q, dir);
        q.AddDataItems(table);
        q.SetState(rs_Preview);
        if (!q.ExportPdf(dir.filePath("report.pdf").toStdString())) state.SkipWithError("ExportPdf failed");
    }
}
BENCHMARK(BM_PdfReportRows)->Arg(10000)->Unit(benchmark::kMillisecond);

// Draws one page of a 1,000,000-row report as the preview does (rows pulled, page picture
// drawn): the first page, the last full page and the last page (40 rows); a page must cost what
// the first does whatever its number. Another page is shown first, untimed, so that the measured
// page's rows are pulled afresh.
void BM_PageOfMillion(benchmark::State& state) {
    QTemporaryDir dir;
    Quillstone q;
    loadLayout(q, dir);
    q.SetRowSource(std::make_shared<GeneratedRows>(1000000));
    q.SetState(rs_Preview);
    const int32_t last = q.MaxPages() - 1;
    const int32_t page = state.range(0) == 0 ? 0 : state.range(0) == 1 ? last - 1 : last;
    for (auto _ : state) {
        state.PauseTiming();
        q.SetPage(page == 0 ? 1 : page - 1);
        benchmark::DoNotOptimize(q.CurrentPagePicture());
        state.ResumeTiming();
        q.SetPage(page);
        benchmark::DoNotOptimize(q.CurrentPagePicture());
    }
    state.counters["page"] = page + 1;
}
BENCHMARK(BM_PageOfMillion)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same report with its rows pulled, through Qt's PDF writer (second argument 1) or the
// library's own (0).
void BM_PdfReportPull(benchmark::State& state) {
    QTemporaryDir dir;
    PdfOptions options;
    options.Engine = state.range(1) == 1 ? qpe_Qt : qpe_Own;
    for (auto _ : state) {
        Quillstone q;
        loadLayout(q, dir);
        q.SetRowSource(std::make_shared<GeneratedRows>(state.range(0)));
        q.SetState(rs_Preview);
        if (!q.ExportPdf(dir.filePath("report.pdf").toStdString(), options)) state.SkipWithError("ExportPdf failed");
    }
    state.SetLabel(state.range(1) == 1 ? "Qt's writer" : "own writer");
}
BENCHMARK(BM_PdfReportPull)
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);

// The same rows as a spreadsheet and as CSV, to set beside BM_PdfReportPull/100000: the goal is
// XLSX within the PDF's time and CSV within a third of it.
void BM_TableReportPull(benchmark::State& state) {
    QTemporaryDir dir;
    const bool csv = state.range(1) == 1;
    for (auto _ : state) {
        Quillstone q;
        loadLayout(q, dir);
        q.SetRowSource(std::make_shared<GeneratedRows>(state.range(0)));
        std::string error;
        const bool ok = csv ? q.ExportCsv(dir.filePath("report.csv").toStdString(), ',', &error)
                            : q.ExportXlsx(dir.filePath("report.xlsx").toStdString(), &error);
        if (!ok) state.SkipWithError(error.c_str());
    }
    state.SetLabel(csv ? "csv" : "xlsx");
}
BENCHMARK(BM_TableReportPull)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

// The report as the program makes it, without a widget: rows pulled, every page into a PDF by the
// writer asked for.
bool documentReport(int rows, const QString& path, qPdfEngine engine) {
    QTemporaryDir dir;
    ReportDocument q;
    loadLayout(q, dir);
    q.SetRowSource(std::make_shared<GeneratedRows>(rows));
    q.SetState(rs_Preview);
    PdfOptions options;
    options.Engine = engine;
    return q.ExportPdf(path.toStdString(), options);
}

// The processor time of one run: on a machine busy with other work it varies far less than the
// time on the clock.
double seconds(const std::function<void()>& run) {
    timespec a{}, b{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    run();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    return static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_nsec - a.tv_nsec) / 1e9;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double mebibytes(const QString& path) { return static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0); }

// In process, start-up excluded (one untimed round first loads the fonts): the cheapest floor,
// the report through Qt's PDF writer and the report through the library's own writer in turn,
// ROUNDS times; the median of each, the medians of the ratios taken round by round, and the
// files' sizes.
int table(int rows, int rounds) {
    QTemporaryDir dir;
    const QString floorPdf = dir.filePath("floor.pdf"), qtPdf = dir.filePath("qt.pdf"),
                  ownPdf = dir.filePath("own.pdf");
    cheapestFloor(std::min(rows, 100), floorPdf);
    documentReport(std::min(rows, 100), qtPdf, qpe_Qt);
    documentReport(std::min(rows, 100), ownPdf, qpe_Own);
    std::vector<double> cheapest, viaQt, own, qtToFloor, ownToFloor, ownToQt;
    for (int i = 0; i < rounds; ++i) {
        cheapest.push_back(seconds([&] { cheapestFloor(rows, floorPdf); }));
        viaQt.push_back(seconds([&] {
            if (!documentReport(rows, qtPdf, qpe_Qt)) std::fprintf(stderr, "the report failed\n");
        }));
        own.push_back(seconds([&] {
            if (!documentReport(rows, ownPdf, qpe_Own)) std::fprintf(stderr, "the report failed\n");
        }));
        qtToFloor.push_back(viaQt.back() / cheapest.back());
        ownToFloor.push_back(own.back() / cheapest.back());
        ownToQt.push_back(own.back() / viaQt.back());
        std::fprintf(stderr, "round %d of %d: floor %.3f s, report with Qt's writer %.3f s, with its own %.3f s\n",
                     i + 1, rounds, cheapest.back(), viaQt.back(), own.back());
    }
    std::printf("%d rows, in process, median of %d rounds taken in turn, processor seconds\n", rows, rounds);
    std::printf("  cheapest floor %.3f s, report with Qt's writer %.3f s, with its own writer %.3f s\n",
                median(cheapest), median(viaQt), median(own));
    std::printf(
        "  to the floor: Qt's writer %.3fx, own writer %.3fx; own to Qt's %.3fx (medians of the round ratios)\n",
        median(qtToFloor), median(ownToFloor), median(ownToQt));
    std::printf("  file sizes: floor %.2f MiB, Qt's writer %.2f MiB, own writer %.2f MiB (%.2fx Qt's)\n",
                mebibytes(floorPdf), mebibytes(qtPdf), mebibytes(ownPdf), mebibytes(ownPdf) / mebibytes(qtPdf));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 4 && (mode == "--generate" || mode == "--floor" || mode == "--floor-scaled" || mode == "--table")) {
        // What a program without widgets needs: the floors start as cheaply as Qt allows.
        QGuiApplication app(argc, argv);
        if (mode == "--generate") return generate(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
        if (mode == "--table") return table(std::atoi(argv[2]), std::atoi(argv[3]));
        if (mode == "--floor")
            cheapestFloor(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));
        else
            scaledFloor(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]));
        std::fprintf(stderr, "peak RSS %.1f MiB\n", static_cast<double>(peakRssKiB()) / 1024.0);
        return 0;
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
