// Burst rendering: thousands of small invoices, one PDF each, against the ways it is done without
// it and against Qt's floor, in the same run.
//
// The invoices: INVOICES of them with 5 to 40 lines each (a fixed pseudo-random sequence), in one
// CSV sorted by invoice number (10,000 invoices make about 225,000 rows). The layout: A4, a title,
// a header row of four captions, four columns at 9 pt DejaVu Sans (two of them right-aligned
// numbers), a summary with the invoice's total and line count, and "Page [PAGE] of [MAXPAGES]".
// The floor is Qt's cheapest path to the same texts: per invoice a QPdfWriter at its default
// resolution, fonts in points, no painter scale, one QPainter::drawText(QPointF, text) per text.
//
//   bench_burst                          Google Benchmark cases: the floor and the library's
//                                        burst for 500 invoices in one process
//   bench_burst --table INVOICES ROUNDS SAMPLE
//                                        in turn, ROUNDS times: the program with --jobs 1 and
//                                        --jobs 2, SAMPLE separate program runs of one invoice each
//                                        (scaled to INVOICES), and the floor in one process; prints
//                                        the medians of wall-clock and processor seconds (this
//                                        process's and its programs'), documents per second, and
//                                        the ratios
//   bench_burst --generate INVOICES DIR  writes DIR/invoice.qsl and DIR/invoices.csv
//   bench_burst --floor INVOICES DIR     one floor run into DIR (to time from outside)
//
// The program is the quillstone beside this build (../apps/quillstone/quillstone).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "quillstone.h"

using namespace quillstone;

namespace {

constexpr int kColumns = 4;
constexpr int kMargin = 38;
constexpr int kTitleTop = 38, kTitleBottom = 64;
constexpr int kHeaderTop = 70, kHeaderBottom = 86;
constexpr int kDataTop = 90, kDataBottom = 1000, kRowHeight = 16;
constexpr int kTotalTop = 1004, kTotalBottom = 1024;
constexpr int kFooterTop = 1062, kFooterBottom = 1080;
const char* const kKeys[kColumns] = {"INVOICE", "ITEM", "QTY", "AMOUNT"};
const char* const kCaptions[kColumns] = {"Invoice", "Item", "Qty", "Amount"};
const int kLeft[kColumns + 1] = {38, 158, 560, 640, 756};
const bool kRight[kColumns] = {false, false, true, true};
const char* const kItems[] = {"Tent pegs, steel (pack of 12)",
                              "Trail jacket",
                              "Wool socks",
                              "Camping stove",
                              "Head torch",
                              "Rope, 30 m",
                              "Water filter",
                              "Sleeping mat"};
const char* const kFont = "<FONTFACE>DejaVu Sans</FONTFACE>\n<FONTSIZE>9</FONTSIZE>\n";

// The lines of invoice i: 5 to 40, from a fixed sequence.
int invoiceLines(int i) { return 5 + static_cast<int>((static_cast<uint32_t>(i) * 2654435761u) >> 16) % 36; }
std::string invoiceKey(int i) {
    char key[16];
    std::snprintf(key, sizeof key, "INV-%06d", i);
    return key;
}
std::string cell(int invoice, int line, int c) {
    switch (c) {
    case 0:
        return invoiceKey(invoice);
    case 1:
        return kItems[(invoice + line) % 8];
    case 2:
        return std::to_string(line % 9 + 1);
    default:
        return std::to_string((line % 9 + 1) * 12 + invoice % 7) + ".50";
    }
}
// What the summary shows: the invoice's total as the report formats it, and its line count.
double invoiceTotal(int invoice) {
    double total = 0;
    for (int l = 0; l < invoiceLines(invoice); ++l) total += std::stod(cell(invoice, l, 3));
    return total;
}

std::string element(const std::string& name, int x1, int y1, int x2, int y2, const std::string& body) {
    return "<CONTROL>\n<NAME>" + name + "</NAME>\n<X1>" + std::to_string(x1) + "</X1>\n<Y1>" + std::to_string(y1) +
           "</Y1>\n<X2>" + std::to_string(x2) + "</X2>\n<Y2>" + std::to_string(y2) + "</Y2>\n" + body +
           "<ONPRINTER>1</ONPRINTER>\n</CONTROL>\n\n";
}
std::string text(const std::string& caption, bool right, const std::string& more = {}) {
    return "<TYPE>1</TYPE>\n<CAPTION>" + caption + "</CAPTION>\n" + kFont +
           (right ? "<ALIGNMENT>2</ALIGNMENT>\n" : "") + more;
}

std::string layoutText() {
    std::string t = "<ELEMENTS>\n\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n"
                    "<MARGINLEFT>38</MARGINLEFT>\n<MARGINTOP>38</MARGINTOP>\n<MARGINRIGHT>38</MARGINRIGHT>\n"
                    "<MARGINBOTTOM>38</MARGINBOTTOM>\n</CONTROL>\n\n";
    t += element("Title", kMargin, kTitleTop, 756, kTitleBottom,
                 "<TYPE>1</TYPE>\n<CAPTION>Invoice</CAPTION>\n<FONTFACE>DejaVu Sans</FONTFACE>\n"
                 "<FONTSIZE>16</FONTSIZE>\n<BOLD>1</BOLD>\n");
    for (int c = 0; c < kColumns; ++c)
        t += element(std::string("Head") + kKeys[c], kLeft[c], kHeaderTop, kLeft[c + 1] - 4, kHeaderBottom,
                     text(kCaptions[c], kRight[c]));
    t += element("Rows", kMargin, kDataTop, 756, kDataBottom,
                 "<TYPE>4</TYPE>\n<DATAFIELDHEIGHT>" + std::to_string(kRowHeight) + "</DATAFIELDHEIGHT>\n");
    for (int c = 0; c < kColumns; ++c)
        t += element(std::string("col") + kKeys[c], kLeft[c], 0, kLeft[c + 1] - 4, kRowHeight - 1,
                     "<TYPE>1</TYPE>\n<DATASOURCE>Rows</DATASOURCE>\n<DATAKEY>" + std::string(kKeys[c]) +
                         "</DATAKEY>\n" + kFont + (kRight[c] ? "<ALIGNMENT>2</ALIGNMENT>\n" : ""));
    t += element("Totals", kMargin, kTotalTop, 756, kTotalBottom, "<TYPE>5</TYPE>\n");
    t += element("TotalLines", kLeft[1], kTotalTop, kLeft[2] - 4, kTotalBottom,
                 "<DATASOURCE>Totals</DATASOURCE>\n" + text("[COUNT:ITEM] lines", false));
    t += element("TotalAmount", kLeft[3], kTotalTop, kLeft[4] - 4, kTotalBottom,
                 "<DATASOURCE>Totals</DATASOURCE>\n" + text("[SUM:AMOUNT]", true));
    t += element("Footer", kMargin, kFooterTop, 756, kFooterBottom,
                 text("Page [PAGE] of [MAXPAGES]", false, "<ALIGNMENT>1</ALIGNMENT>\n"));
    return t + "</ELEMENTS>\n";
}

bool writeText(const QString& path, const std::string& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) &&
           f.write(text.data(), static_cast<qint64>(text.size())) == qint64(text.size());
}

std::string csvField(const std::string& s) {
    if (s.find_first_of(",\"") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string invoiceRows(int first, int count) {
    std::string csv = "INVOICE,ITEM,QTY,AMOUNT\n";
    for (int i = first; i < first + count; ++i)
        for (int l = 0; l < invoiceLines(i); ++l) {
            for (int c = 0; c < kColumns; ++c) csv += (c ? "," : "") + csvField(cell(i, l, c));
            csv += "\n";
        }
    return csv;
}

bool generate(int invoices, const QString& dir) {
    return writeText(QDir(dir).filePath("invoice.qsl"), layoutText()) &&
           writeText(QDir(dir).filePath("invoices.csv"), invoiceRows(0, invoices));
}

// Qt alone: per invoice a PDF of the texts the report shows, at their places.
void qtFloor(int invoices, const QString& dir) {
    QFont font("DejaVu Sans");
    font.setPointSizeF(9);
    QFont title("DejaVu Sans");
    title.setPointSizeF(16);
    title.setBold(true);
    for (int i = 0; i < invoices; ++i) {
        QPdfWriter pdf(QDir(dir).filePath(QString::fromStdString(invoiceKey(i)) + ".pdf"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p(&pdf);
        const double s = pdf.resolution() / 96.0;
        const QFontMetricsF fm(font, &pdf);
        const double ascent = fm.ascent();
        auto place = [&](const QString& t, int c, double top) {
            double x = kLeft[c] * s;
            if (kRight[c]) x = (kLeft[c + 1] - 4) * s - fm.horizontalAdvance(t);
            p.drawText(QPointF(x, top * s + ascent), t);
        };
        p.setFont(title);
        p.drawText(QPointF(kMargin * s, (kTitleTop + 20) * s), QStringLiteral("Invoice"));
        p.setFont(font);
        for (int c = 0; c < kColumns; ++c) place(QString::fromLatin1(kCaptions[c]), c, kHeaderTop);
        double y = kDataTop;
        for (int l = 0; l < invoiceLines(i); ++l, y += kRowHeight)
            for (int c = 0; c < kColumns; ++c) place(QString::fromStdString(cell(i, l, c)), c, y);
        place(QString::number(invoiceLines(i)) + " lines", 1, kTotalTop);
        place(QString::number(invoiceTotal(i), 'f', 2), 3, kTotalTop);
        p.drawText(QPointF(360 * s, kFooterTop * s + ascent), QStringLiteral("Page 1 of 1"));
    }
}

// The library alone: one document, every invoice through RowGroups and BeginDocument.
int64_t libraryBurst(const QString& dir) {
    ReportDocument report;
    if (!report.LoadProjectFile(QDir(dir).filePath("invoice.qsl").toStdString())) return -1;
    RowGroups groups(DataSource::PullFile(QDir(dir).filePath("invoices.csv").toStdString()), "INVOICE");
    int64_t documents = 0;
    for (RowGroup group; groups.Next(group); ++documents) {
        report.BeginDocument(group.Rows);
        if (!report.ExportPdf(QDir(dir).filePath(QString::fromStdString(group.Value) + ".pdf").toStdString()))
            return -1;
    }
    return documents;
}

QString program() { return QCoreApplication::applicationDirPath() + "/../apps/quillstone/quillstone"; }

bool runProgram(const QStringList& args) {
    QProcess p;
    p.start(program(), args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "quillstone %s failed: %s\n", qPrintable(args.join(' ')),
                     p.readAllStandardError().constData());
        return false;
    }
    return true;
}

// Wall-clock and processor seconds of some work: this process's and its finished children's.
struct Seconds {
    double wall = 0, cpu = 0;
};

double cpuSeconds() {
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    auto sum = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return sum(self.ru_utime) + sum(self.ru_stime) + sum(children.ru_utime) + sum(children.ru_stime);
}

Seconds seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = cpuSeconds();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), cpuSeconds() - cpu};
}

Seconds median(const std::vector<Seconds>& v) {
    std::vector<double> wall, cpu;
    for (const auto& s : v) wall.push_back(s.wall), cpu.push_back(s.cpu);
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return v.empty() ? Seconds{} : Seconds{wall[v.size() / 2], cpu[v.size() / 2]};
}

void freshFolder(const QString& path) {
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

int table(int invoices, int rounds, int sample) {
    QTemporaryDir dir;
    if (!generate(invoices, dir.path())) return 1;
    // The separate runs: one CSV per sampled invoice, spread over the whole set.
    QStringList singles;
    for (int k = 0; k < sample; ++k) {
        const int i = static_cast<int>(static_cast<int64_t>(k) * invoices / sample);
        singles << dir.filePath(QString("single-%1.csv").arg(i));
        if (!writeText(singles.back(), invoiceRows(i, 1))) return 1;
    }
    const QString layout = dir.filePath("invoice.qsl"), rows = dir.filePath("invoices.csv");
    const QString out = dir.filePath("out");
    std::vector<Seconds> jobs1, jobs2, separate, floor;
    for (int r = 0; r < rounds; ++r) {
        bool ok = true;
        for (const char* jobs : {"1", "2"}) {
            freshFolder(out);
            const Seconds t = seconds([&] {
                ok = ok && runProgram({"render", layout, "--data", rows, "--split-by", "INVOICE", "--jobs", jobs,
                                       "--pdf", out + "/{KEY}.pdf"});
            });
            (std::strcmp(jobs, "1") == 0 ? jobs1 : jobs2).push_back(t);
        }
        freshFolder(out);
        Seconds s = seconds([&] {
            for (const QString& single : singles)
                ok = ok && runProgram({"render", layout, "--data", single, "--pdf", out + "/one.pdf"});
        });
        separate.push_back({s.wall / sample * invoices, s.cpu / sample * invoices});
        freshFolder(out);
        floor.push_back(seconds([&] { qtFloor(invoices, out); }));
        if (!ok) return 1;
        std::fprintf(stderr,
                     "round %d (wall/cpu s): jobs1 %.2f/%.2f, jobs2 %.2f/%.2f, separate %.1f/%.1f (scaled), "
                     "floor %.2f/%.2f\n",
                     r + 1, jobs1.back().wall, jobs1.back().cpu, jobs2.back().wall, jobs2.back().cpu,
                     separate.back().wall, separate.back().cpu, floor.back().wall, floor.back().cpu);
    }
    const Seconds j1 = median(jobs1), j2 = median(jobs2), sep = median(separate), fl = median(floor);
    const std::string all = invoiceRows(0, invoices);
    std::printf("%d invoices (%d rows), median of %d rounds taken in turn\n", invoices,
                static_cast<int>(std::count(all.begin(), all.end(), '\n')) - 1, rounds);
    std::printf("%-42s %8s %8s %9s %9s %10s\n", "run", "wall s", "cpu s", "docs/s", "docs/cpu-s", "vs separate");
    auto line = [&](const char* name, const Seconds& t) {
        std::printf("%-42s %8.2f %8.2f %9.0f %9.0f %9.1fx\n", name, t.wall, t.cpu, invoices / t.wall, invoices / t.cpu,
                    sep.wall / t.wall);
    };
    line("separate program runs (sample, scaled)", sep);
    line("quillstone --split-by --jobs 1", j1);
    line("quillstone --split-by --jobs 2", j2);
    line("Qt floor, one process, one thread", fl);
    std::printf("per core against the floor: --jobs 1 wall %.2fx, cpu %.2fx; --jobs 2 cpu %.2fx\n", j1.wall / fl.wall,
                j1.cpu / fl.cpu, j2.cpu / fl.cpu);
    return 0;
}

struct Invoices {
    QTemporaryDir dir;
    explicit Invoices(int count) { generate(count, dir.path()); }
};

void BM_Floor(benchmark::State& state) {
    Invoices data(static_cast<int>(state.range(0)));
    for (auto _ : state) qtFloor(static_cast<int>(state.range(0)), data.dir.path());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Floor)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_LibraryBurst(benchmark::State& state) {
    Invoices data(static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (libraryBurst(data.dir.path()) != state.range(0)) state.SkipWithError("the burst failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LibraryBurst)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--table") == 0)
        return table(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc == 4 && std::strcmp(argv[1], "--generate") == 0) return generate(std::atoi(argv[2]), argv[3]) ? 0 : 1;
    if (argc == 4 && std::strcmp(argv[1], "--floor") == 0) {
        qtFloor(std::atoi(argv[2]), argv[3]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
