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
//                                       pulling its rows) and the scaled floor in turn, processor
//                                       seconds and the median of the ratios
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
#include "quillstone.h"

using namespace quillstone;

namespace {

constexpr int kColumns = 6;
constexpr int kRowsPerPage = 60;
constexpr int kRowHeight = 16;
constexpr int kMargin = 38; // 10 mm at 96 dpi
constexpr int kTitleTop = 38, kTitleBottom = 64;
constexpr int kHeaderTop = 70, kHeaderBottom = 86;
constexpr int kDataTop = 90;
constexpr int kFooterTop = 1062, kFooterBottom = 1080;
const char* const kKeys[kColumns] = {"ID", "DATE", "CUSTOMER", "ITEM", "QTY", "AMOUNT"};
const char* const kCaptions[kColumns] = {"No.", "Date", "Customer", "Item", "Qty", "Amount"};
const int kLeft[kColumns + 1] = {38, 98, 178, 348, 576, 646, 756};
const bool kRight[kColumns] = {false, false, false, false, true, true};
const char* const kNames[] = {"Hargreave and Sons", "Nordlicht GmbH", "Okafor Trading",  "Vidal y Hijos",
                              "Lindqvist AB",       "Tanaka Shoten",  "Marsh Outfitters"};
const char* const kItems[] = {"Tent pegs, steel (pack of 12)",
                              "Trail jacket",
                              "Wool socks",
                              "Camping stove",
                              "Head torch",
                              "Rope, 30 m",
                              "Water filter",
                              "Sleeping mat"};

// The text of one cell; the same for the rows file and the floor.
std::string cellText(int row, int col) {
    char buf[64];
    switch (col) {
    case 0:
        return std::to_string(row + 1);
    case 1:
        std::snprintf(buf, sizeof buf, "2026-%02d-%02d", 1 + row % 12, 1 + row % 28);
        return buf;
    case 2:
        return std::string(kNames[row % 7]) + " " + std::to_string(1000 + row % 977);
    case 3:
        return kItems[(row / 3) % 8];
    case 4:
        return std::to_string(1 + row % 17);
    default:
        std::snprintf(buf, sizeof buf, "%.2f",
                      static_cast<double>((static_cast<long long>(row) * 7919) % 1000000) / 100.0);
        return buf;
    }
}

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string element(const std::string& name, int x1, int y1, int x2, int y2, const std::string& extra) {
    return "<CONTROL>\n<NAME>" + name + "</NAME>\n<X1>" + std::to_string(x1) + "</X1>\n<Y1>" + std::to_string(y1) +
           "</Y1>\n<X2>" + std::to_string(x2) + "</X2>\n<Y2>" + std::to_string(y2) + "</Y2>\n" + extra +
           "<ONPRINTER>1</ONPRINTER>\n</CONTROL>\n\n";
}

std::string layoutText() {
    const std::string font = "<FONTFACE>DejaVu Sans</FONTFACE>\n<FONTSIZE>9</FONTSIZE>\n";
    std::string t = "<ELEMENTS>\n\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n"
                    "<MARGINLEFT>38</MARGINLEFT>\n<MARGINTOP>38</MARGINTOP>\n<MARGINRIGHT>38</MARGINRIGHT>\n"
                    "<MARGINBOTTOM>38</MARGINBOTTOM>\n<PAPERNAME>0</PAPERNAME>\n<ORIENTATION>0</ORIENTATION>\n"
                    "</CONTROL>\n\n";
    t += element("Title", kMargin, kTitleTop, 756, kTitleBottom,
                 "<TYPE>1</TYPE>\n<CAPTION>Order lines</CAPTION>\n<FONTFACE>DejaVu Sans</FONTFACE>\n"
                 "<FONTSIZE>16</FONTSIZE>\n<BOLD>1</BOLD>\n");
    for (int c = 0; c < kColumns; ++c)
        t += element(std::string("Head") + kKeys[c], kLeft[c], kHeaderTop, kLeft[c + 1] - 4, kHeaderBottom,
                     "<TYPE>1</TYPE>\n<CAPTION>" + std::string(kCaptions[c]) + "</CAPTION>\n" + font +
                         (kRight[c] ? "<ALIGNMENT>2</ALIGNMENT>\n" : ""));
    t += element("Rows", kMargin, kDataTop, 756, kDataTop + kRowsPerPage * kRowHeight,
                 "<TYPE>4</TYPE>\n<DATAFIELDHEIGHT>" + std::to_string(kRowHeight) + "</DATAFIELDHEIGHT>\n");
    for (int c = 0; c < kColumns; ++c)
        t += element(std::string("col") + kKeys[c], kLeft[c], 0, kLeft[c + 1] - 4, kRowHeight - 1,
                     "<TYPE>1</TYPE>\n<DATASOURCE>Rows</DATASOURCE>\n<DATAKEY>" + std::string(kKeys[c]) +
                         "</DATAKEY>\n" + font + (kRight[c] ? "<ALIGNMENT>2</ALIGNMENT>\n" : ""));
    t +=
        element("Footer", kMargin, kFooterTop, 756, kFooterBottom,
                "<TYPE>1</TYPE>\n<CAPTION>Page [PAGE] of [MAXPAGES]</CAPTION>\n" + font + "<ALIGNMENT>1</ALIGNMENT>\n");
    return t + "</ELEMENTS>\n";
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

// Qt alone: the same texts at the same places, one drawText each, no layout. Layout pixels are
// multiplied by `scale` into the painter's units.
void drawFloor(QPdfWriter& pdf, QPainter& p, double scale, const QFont& font, const QFont& title, int rows) {
    const QFontMetricsF fm(font, &pdf);
    const double ascent = fm.ascent();
    const int pages = std::max(1, (rows + kRowsPerPage - 1) / kRowsPerPage);
    const QString count = QString::number(pages);
    auto place = [&](const QString& text, int c, double top) {
        double x = kLeft[c] * scale;
        if (kRight[c]) x = (kLeft[c + 1] - 4) * scale - fm.horizontalAdvance(text);
        p.drawText(QPointF(x, top * scale + ascent), text);
    };
    for (int page = 0; page < pages; ++page) {
        if (page) pdf.newPage();
        p.setFont(title);
        p.drawText(QPointF(kMargin * scale, (kTitleTop + 20) * scale), QStringLiteral("Order lines"));
        p.setFont(font);
        for (int c = 0; c < kColumns; ++c) place(QString::fromLatin1(kCaptions[c]), c, kHeaderTop);
        for (int slot = 0; slot < kRowsPerPage; ++slot) {
            const int r = page * kRowsPerPage + slot;
            if (r >= rows) break;
            for (int c = 0; c < kColumns; ++c)
                place(QString::fromStdString(cellText(r, c)), c, kDataTop + slot * kRowHeight);
        }
        p.drawText(QPointF(360 * scale, kFooterTop * scale + ascent),
                   "Page " + QString::number(page + 1) + " of " + count);
    }
}

// Qt's cheapest path: the writer at its default resolution, fonts in points, no painter scale.
void cheapestFloor(int rows, const QString& path) {
    CheapestFloorPdf floor(path);
    QFont title = CheapestFloorPdf::font("DejaVu Sans", 16);
    title.setBold(true);
    drawFloor(floor.pdf, floor.painter, floor.Scale, CheapestFloorPdf::font("DejaVu Sans", 9), title, rows);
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

// Rows made on request, never held: the pull interface at its cheapest, so that the page cost
// measured is the engine's.
class GeneratedRows : public RowSource {
public:
    explicit GeneratedRows(int64_t rows) : m_rows(rows) {}
    int64_t RowCount() override { return m_rows; }
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override {
        std::vector<std::shared_ptr<DataItemCollection>> out;
        for (int64_t r = First; r < First + Count && r < m_rows; ++r) {
            auto row = std::make_shared<DataItemCollection>();
            for (int c = 0; c < kColumns; ++c) AddCell(*row, kKeys[c], cellText(static_cast<int>(r), c));
            out.push_back(std::move(row));
        }
        return out;
    }

private:
    int64_t m_rows;
};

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

// The same report with its rows pulled.
void BM_PdfReportPull(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        Quillstone q;
        loadLayout(q, dir);
        q.SetRowSource(std::make_shared<GeneratedRows>(state.range(0)));
        q.SetState(rs_Preview);
        if (!q.ExportPdf(dir.filePath("report.pdf").toStdString())) state.SkipWithError("ExportPdf failed");
    }
}
BENCHMARK(BM_PdfReportPull)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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

// The report as the program makes it, without a widget: rows pulled, every page into a PDF.
bool documentReport(int rows, const QTemporaryDir& dir) {
    ReportDocument q;
    loadLayout(q, dir);
    q.SetRowSource(std::make_shared<GeneratedRows>(rows));
    q.SetState(rs_Preview);
    return q.ExportPdf(dir.filePath("report.pdf").toStdString());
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

// In process, start-up excluded (one untimed round first loads the fonts): the cheapest floor,
// the report and the scaled floor in turn, ROUNDS times; the median of each and the median of
// the ratios taken round by round.
int table(int rows, int rounds) {
    QTemporaryDir dir;
    cheapestFloor(std::min(rows, 100), dir.filePath("floor.pdf"));
    documentReport(std::min(rows, 100), dir);
    std::vector<double> cheapest, report, scaled, toCheapest, toScaled;
    for (int i = 0; i < rounds; ++i) {
        cheapest.push_back(seconds([&] { cheapestFloor(rows, dir.filePath("floor.pdf")); }));
        report.push_back(seconds([&] {
            if (!documentReport(rows, dir)) std::fprintf(stderr, "the report failed\n");
        }));
        scaled.push_back(seconds([&] { scaledFloor(rows, dir.filePath("floor.pdf")); }));
        toCheapest.push_back(report.back() / cheapest.back());
        toScaled.push_back(report.back() / scaled.back());
        std::fprintf(stderr, "round %d of %d: cheapest %.3f s, report %.3f s, scaled %.3f s\n", i + 1, rounds,
                     cheapest.back(), report.back(), scaled.back());
    }
    std::printf("%d rows, in process, median of %d rounds taken in turn, processor seconds\n", rows, rounds);
    std::printf("  cheapest floor %.3f s, scaled floor %.3f s, report %.3f s\n", median(cheapest), median(scaled),
                median(report));
    std::printf("  report to the cheapest floor %.3fx, to the scaled floor %.3fx (medians of the round ratios)\n",
                median(toCheapest), median(toScaled));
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
