// Grouped reports and rows that grow, against Qt's floor in the same run.
//
// The report is bench_scale's shape (A4, a title, a header row of six captions on every page, six
// text columns at 9 pt DejaVu Sans, two of them right-aligned numbers, rows 16 px high, "Page [PAGE]
// of [MAXPAGES]"), the rows sorted by region and customer, in four variants:
//   flat      the report as it is: no bands, fixed row slots
//   grouped   two group levels: a region header and footer (its total and line count) and a
//             customer header and footer (quantity and amount subtotals)
//   growing   the flat report whose item column grows: every fifth item wraps onto a second line
//   million   one group level of 1,000 rows a group with a footer of three subtotals, and the
//             growing item column (the memory run)
// The floor is Qt's cheapest path: a QPdfWriter at its default resolution, fonts in points, no
// painter scale, one QPainter::drawText(QPointF, text) per text the report shows (band texts
// included; a text that wraps in the report is one line here).
//
//   bench_groups                         Google Benchmark cases: the floor and the reports for
//                                        100,000 rows, and the first and the last page of a grouped
//                                        report of 300,000 rows
//   bench_groups --table ROWS ROUNDS     floor, flat, grouped and growing in turn, ROUNDS times;
//                                        prints the median processor seconds and each one's ratio
//                                        to the floor
//   bench_groups --floor|--report VARIANT ROWS [OUT.pdf]
//                                        one run of the floor or the report (flat, grouped,
//                                        growing), to time or profile from outside
//   bench_groups --generate VARIANT ROWS DIR
//                                        writes DIR/VARIANT.qsl and DIR/VARIANT-ROWS.csv, for the
//                                        program: quillstone render DIR/VARIANT.qsl --data ... --pdf
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <strings.h>
#include <vector>

#include "quillstone.h"

using namespace quillstone;

namespace {

enum class Variant { Flat, Grouped, Growing, Million };

constexpr int kColumns = 6;
constexpr int kRowHeight = 16;
constexpr int kMargin = 38;
constexpr int kTitleTop = 38, kTitleBottom = 64;
constexpr int kHeaderTop = 70, kHeaderBottom = 86;
constexpr int kDataTop = 90, kDataBottom = 1050;
constexpr int kFooterTop = 1062, kFooterBottom = 1080;
constexpr int kRegionHeight = 20, kCustomerHeight = 16;
const char* const kKeys[kColumns] = {"ID", "DATE", "CUSTOMER", "ITEM", "QTY", "AMOUNT"};
const char* const kCaptions[kColumns] = {"No.", "Date", "Customer", "Item", "Qty", "Amount"};
const int kLeft[kColumns + 1] = {38, 98, 178, 348, 576, 646, 756};
const bool kRight[kColumns] = {false, false, false, false, true, true};
const char* const kItems[] = {"Tent pegs, steel (pack of 12)",
                              "Trail jacket",
                              "Wool socks",
                              "Camping stove",
                              "Head torch",
                              "Rope, 30 m",
                              "Water filter",
                              "Sleeping mat"};
const char* const kLongItem = "Water filter, hollow fibre, 0.1 micron, with a spare cartridge for 1,500 litres";

int groupSize(Variant v) { return v == Variant::Million ? 1000 : 100; }

std::string region(int row) { return "Region " + std::to_string(row / 10000 + 1); }
std::string customer(Variant v, int row) { return "Customer " + std::to_string(row / groupSize(v) + 1); }

// The text of one cell; the same for the rows file, the row source and the floor.
std::string cellText(Variant v, int row, int col) {
    char buf[64];
    switch (col) {
    case 0:
        return std::to_string(row + 1);
    case 1:
        std::snprintf(buf, sizeof buf, "2026-%02d-%02d", 1 + row % 12, 1 + row % 28);
        return buf;
    case 2:
        return customer(v, row);
    case 3:
        return (v == Variant::Growing || v == Variant::Million) && row % 5 == 0 ? kLongItem : kItems[(row / 3) % 8];
    case 4:
        return std::to_string(1 + row % 17);
    default:
        std::snprintf(buf, sizeof buf, "%.2f",
                      static_cast<double>((static_cast<long long>(row) * 7919) % 1000000) / 100.0);
        return buf;
    }
}

std::string element(const std::string& name, int x1, int y1, int x2, int y2, const std::string& extra) {
    return "<CONTROL>\n<NAME>" + name + "</NAME>\n<X1>" + std::to_string(x1) + "</X1>\n<Y1>" + std::to_string(y1) +
           "</Y1>\n<X2>" + std::to_string(x2) + "</X2>\n<Y2>" + std::to_string(y2) + "</Y2>\n" + extra +
           "<ONPRINTER>1</ONPRINTER>\n</CONTROL>\n\n";
}

const std::string kFont = "<FONTFACE>DejaVu Sans</FONTFACE>\n<FONTSIZE>9</FONTSIZE>\n";

std::string text(const std::string& caption, bool right = false, const std::string& more = "") {
    return "<TYPE>1</TYPE>\n<CAPTION>" + caption + "</CAPTION>\n" + kFont +
           (right ? "<ALIGNMENT>2</ALIGNMENT>\n" : "") + more;
}

// A band at the foot of the page in the design (where it is drawn does not matter) with its texts.
std::string band(const std::string& name, int type, int level, const std::string& key, int height,
                 const std::vector<std::pair<int, std::string>>& texts, const std::string& dataKey = "") {
    const int top = 1090;
    std::string t = element(name, kMargin, top, 756, top + height,
                            "<TYPE>" + std::to_string(type) + "</TYPE>\n<GROUPKEY>" + key +
                                "</GROUPKEY>\n<GROUPLEVEL>" + std::to_string(level) + "</GROUPLEVEL>\n");
    int n = 0;
    if (!dataKey.empty())
        t += element(
            name + "Value", kLeft[0], top, kLeft[3] - 4, top + height - 1,
            text("", false,
                 "<BOLD>1</BOLD>\n<DATASOURCE>" + name + "</DATASOURCE>\n<DATAKEY>" + dataKey + "</DATAKEY>\n"));
    for (const auto& [column, caption] : texts)
        t += element(name + std::to_string(++n), kLeft[column], top, kLeft[column + 1] - 4, top + height - 1,
                     text(caption, kRight[column], "<DATASOURCE>" + name + "</DATASOURCE>\n"));
    return t;
}

std::string layoutText(Variant v) {
    std::string t = "<ELEMENTS>\n\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n"
                    "<MARGINLEFT>38</MARGINLEFT>\n<MARGINTOP>38</MARGINTOP>\n<MARGINRIGHT>38</MARGINRIGHT>\n"
                    "<MARGINBOTTOM>38</MARGINBOTTOM>\n</CONTROL>\n\n";
    t += element("Title", kMargin, kTitleTop, 756, kTitleBottom,
                 "<TYPE>1</TYPE>\n<CAPTION>Order lines</CAPTION>\n<FONTFACE>DejaVu Sans</FONTFACE>\n"
                 "<FONTSIZE>16</FONTSIZE>\n<BOLD>1</BOLD>\n");
    for (int c = 0; c < kColumns; ++c)
        t += element(std::string("Head") + kKeys[c], kLeft[c], kHeaderTop, kLeft[c + 1] - 4, kHeaderBottom,
                     text(kCaptions[c], kRight[c]));
    t += element("Rows", kMargin, kDataTop, 756, kDataBottom,
                 "<TYPE>4</TYPE>\n<DATAFIELDHEIGHT>" + std::to_string(kRowHeight) + "</DATAFIELDHEIGHT>\n");
    const bool grows = v == Variant::Growing || v == Variant::Million;
    for (int c = 0; c < kColumns; ++c)
        t += element(std::string("col") + kKeys[c], kLeft[c], 0, kLeft[c + 1] - 4, kRowHeight - 1,
                     "<TYPE>1</TYPE>\n<DATASOURCE>Rows</DATASOURCE>\n<DATAKEY>" + std::string(kKeys[c]) +
                         "</DATAKEY>\n" + kFont + (kRight[c] ? "<ALIGNMENT>2</ALIGNMENT>\n" : "") +
                         (grows && c == 3 ? "<CANGROW>1</CANGROW>\n" : ""));
    if (v == Variant::Grouped) {
        t += band("RegionHead", qsl_GroupHeader, 1, "REGION", kRegionHeight, {}, "REGION");
        t += band("CustomerHead", qsl_GroupHeader, 2, "CUSTOMER", kCustomerHeight, {}, "CUSTOMER");
        t += band("CustomerFoot", qsl_GroupFooter, 2, "CUSTOMER", kCustomerHeight,
                  {{3, "Subtotal"}, {4, "[SUM:QTY]"}, {5, "[SUM:AMOUNT]"}});
        t += band("RegionFoot", qsl_GroupFooter, 1, "REGION", kRegionHeight,
                  {{2, "[COUNT:ID] lines"}, {3, "Region total"}, {5, "[SUM:AMOUNT]"}});
    } else if (v == Variant::Million) {
        t += band("CustomerFoot", qsl_GroupFooter, 1, "CUSTOMER", kCustomerHeight,
                  {{2, "[COUNT:ID] lines"}, {4, "[SUM:QTY]"}, {5, "[SUM:AMOUNT]"}});
    }
    t += element("Footer", kMargin, kFooterTop, 756, kFooterBottom,
                 text("Page [PAGE] of [MAXPAGES]", false, "<ALIGNMENT>1</ALIGNMENT>\n"));
    return t + "</ELEMENTS>\n";
}

const char* variantName(Variant v) {
    switch (v) {
    case Variant::Flat:
        return "flat";
    case Variant::Grouped:
        return "grouped";
    case Variant::Growing:
        return "growing";
    default:
        return "million";
    }
}

bool writeText(const QString& path, const std::string& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) &&
           f.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

std::string csvField(const std::string& s) { return s.find(',') != std::string::npos ? "\"" + s + "\"" : s; }

bool generate(Variant v, int rows, const QString& dir) {
    QDir().mkpath(dir);
    if (!writeText(QDir(dir).filePath(QString("%1.qsl").arg(variantName(v))), layoutText(v))) return false;
    QFile csv(QDir(dir).filePath(QString("%1-%2.csv").arg(variantName(v)).arg(rows)));
    if (!csv.open(QIODevice::WriteOnly)) return false;
    std::string line = "REGION";
    for (const char* key : kKeys) line += std::string(",") + key;
    csv.write((line + "\n").c_str());
    for (int r = 0; r < rows; ++r) {
        line = region(r);
        for (int c = 0; c < kColumns; ++c) line += "," + csvField(cellText(v, r, c));
        if (csv.write((line + "\n").c_str()) < 0) return false;
    }
    return true;
}

// Rows made on request, never held: the pull interface at its cheapest.
class GeneratedRows : public RowSource {
public:
    GeneratedRows(Variant v, int64_t rows) : m_variant(v), m_rows(rows) {}
    int64_t RowCount() override { return m_rows; }
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override {
        return make(First, Count, nullptr);
    }
    // Only the columns asked for, as a host that reads its rows column by column would hand them.
    std::vector<std::shared_ptr<DataItemCollection>> PartialRows(int64_t First, int32_t Count,
                                                                 const std::vector<std::string>& Keys) override {
        return make(First, Count, &Keys);
    }

private:
    std::vector<std::shared_ptr<DataItemCollection>> make(int64_t First, int32_t Count,
                                                          const std::vector<std::string>* keys) const {
        const auto wanted = [keys](const char* key) {
            return !keys || std::any_of(keys->begin(), keys->end(),
                                        [key](const std::string& k) { return strcasecmp(k.c_str(), key) == 0; });
        };
        const bool withRegion = wanted("REGION");
        bool with[kColumns];
        for (int c = 0; c < kColumns; ++c) with[c] = wanted(kKeys[c]);
        std::vector<std::shared_ptr<DataItemCollection>> out;
        for (int64_t r = First; r < First + Count && r < m_rows; ++r) {
            auto row = std::make_shared<DataItemCollection>();
            if (withRegion) AddCell(*row, "REGION", region(static_cast<int>(r)));
            for (int c = 0; c < kColumns; ++c)
                if (with[c]) AddCell(*row, kKeys[c], cellText(m_variant, static_cast<int>(r), c));
            out.push_back(std::move(row));
        }
        return out;
    }

    Variant m_variant;
    int64_t m_rows;
};

// The report through the library: layout loaded, rows pulled, every page into a PDF.
bool report(Variant v, int rows, const QTemporaryDir& dir) {
    const QString layout = dir.filePath(QString("%1.qsl").arg(variantName(v)));
    if (!QFile::exists(layout)) writeText(layout, layoutText(v));
    Quillstone q;
    q.SetState(rs_Design);
    if (!q.LoadProjectFile(layout.toStdString())) return false;
    q.SetRowSource(std::make_shared<GeneratedRows>(v, rows));
    q.SetState(rs_Preview);
    return q.ExportPdf(dir.filePath("report.pdf").toStdString());
}

// Qt alone: the texts the report shows, at their places, one drawText each, no layout. Groups
// break where the report breaks them; pages end where the next block would not fit.
void qtFloor(Variant v, int rows, const QString& path) {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&pdf);
    const double s = pdf.resolution() / 96.0; // layout pixels to device units
    QFont font("DejaVu Sans");
    font.setPointSizeF(9);
    QFont bold = font;
    bold.setBold(true);
    QFont title("DejaVu Sans");
    title.setPointSizeF(16);
    title.setBold(true);
    const QFontMetricsF fm(font, &pdf);
    const double ascent = fm.ascent();
    auto place = [&](const QString& t, int c, double top) {
        double x = kLeft[c] * s;
        if (kRight[c]) x = (kLeft[c + 1] - 4) * s - fm.horizontalAdvance(t);
        p.drawText(QPointF(x, top * s + ascent), t);
    };
    int page = 0;
    double y = kDataBottom; // forces the first page
    auto newPage = [&] {
        if (page++) pdf.newPage();
        p.setFont(title);
        p.drawText(QPointF(kMargin * s, (kTitleTop + 20) * s), QStringLiteral("Order lines"));
        p.setFont(font);
        for (int c = 0; c < kColumns; ++c) place(QString::fromLatin1(kCaptions[c]), c, kHeaderTop);
        // The page count is not known ahead here; the floor writes the page number alone.
        p.drawText(QPointF(360 * s, kFooterTop * s + ascent), "Page " + QString::number(page));
        y = kDataTop;
    };
    auto room = [&](int height) {
        if (y + height > kDataBottom) newPage();
    };
    const bool grouped = v == Variant::Grouped;
    for (int r = 0; r < rows; ++r) {
        const bool newCustomer = grouped && r % groupSize(v) == 0;
        const bool newRegion = grouped && r % 10000 == 0;
        if (newRegion) {
            room(kRegionHeight);
            p.setFont(bold);
            place(QString::fromStdString(region(r)), 0, y);
            p.setFont(font);
            y += kRegionHeight;
        }
        if (newCustomer) {
            room(kCustomerHeight);
            p.setFont(bold);
            place(QString::fromStdString(customer(v, r)), 0, y);
            p.setFont(font);
            y += kCustomerHeight;
        }
        room(kRowHeight);
        for (int c = 0; c < kColumns; ++c) place(QString::fromStdString(cellText(v, r, c)), c, y);
        y += kRowHeight;
        if (grouped && (r + 1) % groupSize(v) == 0) {
            room(kCustomerHeight);
            place(QStringLiteral("Subtotal"), 3, y);
            place(QStringLiteral("9999"), 4, y);
            place(QStringLiteral("123456.78"), 5, y);
            y += kCustomerHeight;
        }
        if (grouped && (r + 1) % 10000 == 0) {
            room(kRegionHeight);
            place(QStringLiteral("10000 lines"), 2, y);
            place(QStringLiteral("Region total"), 3, y);
            place(QStringLiteral("12345678.90"), 5, y);
            y += kRegionHeight;
        }
    }
}

void BM_Floor(benchmark::State& state) {
    QTemporaryDir dir;
    const Variant v = state.range(0) ? Variant::Grouped : Variant::Flat;
    for (auto _ : state) qtFloor(v, 100000, dir.filePath("floor.pdf"));
    state.SetLabel(state.range(0) ? "texts of the grouped report" : "texts of the flat report");
}
BENCHMARK(BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_Report(benchmark::State& state) {
    QTemporaryDir dir;
    const Variant v = static_cast<Variant>(state.range(0));
    for (auto _ : state)
        if (!report(v, 100000, dir)) state.SkipWithError("the report failed");
    state.SetLabel(variantName(v));
}
BENCHMARK(BM_Report)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Draws one page of a grouped report of 300,000 pulled rows as the preview does: the first page
// and the last one (past page 5,000) must cost the same, since any page is laid out from the page
// index. Another page is shown first, untimed, so that the measured page's rows are pulled afresh.
void BM_GroupedPageOf300k(benchmark::State& state) {
    QTemporaryDir dir;
    const QString layout = dir.filePath("grouped.qsl");
    writeText(layout, layoutText(Variant::Grouped));
    Quillstone q;
    q.SetState(rs_Design);
    q.LoadProjectFile(layout.toStdString());
    q.SetRowSource(std::make_shared<GeneratedRows>(Variant::Grouped, 300000));
    q.SetState(rs_Preview);
    const int32_t page = state.range(0) == 0 ? 0 : q.MaxPages() - 1;
    for (auto _ : state) {
        state.PauseTiming();
        q.SetPage(page == 0 ? 1 : page - 1);
        state.ResumeTiming();
        q.SetPage(page);
        benchmark::DoNotOptimize(q.CurrentPagePicture());
    }
    state.counters["page"] = page + 1;
}
BENCHMARK(BM_GroupedPageOf300k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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

// Floor and reports in turn, so that the machine's drift falls on all of them alike.
int table(int rows, int rounds) {
    QTemporaryDir dir;
    std::vector<double> floorFlat, floorGrouped, flat, grouped, growing;
    for (int i = 0; i < rounds; ++i) {
        floorFlat.push_back(seconds([&] { qtFloor(Variant::Flat, rows, dir.filePath("floor.pdf")); }));
        flat.push_back(seconds([&] { report(Variant::Flat, rows, dir); }));
        floorGrouped.push_back(seconds([&] { qtFloor(Variant::Grouped, rows, dir.filePath("floor.pdf")); }));
        grouped.push_back(seconds([&] { report(Variant::Grouped, rows, dir); }));
        growing.push_back(seconds([&] { report(Variant::Growing, rows, dir); }));
        std::fprintf(stderr, "round %d of %d\n", i + 1, rounds);
    }
    const double ff = median(floorFlat), fg = median(floorGrouped);
    std::printf("%d rows, median of %d rounds taken in turn, processor seconds\n", rows, rounds);
    std::printf("%-44s %8s %8s\n", "", "seconds", "ratio");
    std::printf("%-44s %8.2f %8s\n", "floor, texts of the flat report", ff, "1.00");
    std::printf("%-44s %8.2f %8s\n", "floor, texts of the grouped report", fg, "1.00");
    std::printf("%-44s %8.2f %7.2fx\n", "flat report (row slots)", median(flat), median(flat) / ff);
    std::printf("%-44s %8.2f %7.2fx\n", "grouped, 2 levels (to its floor)", median(grouped), median(grouped) / fg);
    std::printf("%-44s %8.2f %7.2fx\n", "growing item column (to the flat floor)", median(growing),
                median(growing) / ff);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--generate") == 0) {
        const std::string name = argv[2];
        for (Variant v : {Variant::Flat, Variant::Grouped, Variant::Growing, Variant::Million})
            if (name == variantName(v)) return generate(v, std::atoi(argv[3]), QString::fromLocal8Bit(argv[4])) ? 0 : 1;
        std::fprintf(stderr, "variants: flat, grouped, growing, million\n");
        return 2;
    }
    if (argc == 4 && std::strcmp(argv[1], "--table") == 0) return table(std::atoi(argv[2]), std::atoi(argv[3]));
    if ((argc == 4 || argc == 5) && (std::strcmp(argv[1], "--floor") == 0 || std::strcmp(argv[1], "--report") == 0)) {
        // One run alone, to time or profile from outside; the PDF is kept when OUT is given.
        Variant v = Variant::Flat;
        if (std::strcmp(argv[2], "grouped") == 0) v = Variant::Grouped;
        if (std::strcmp(argv[2], "growing") == 0) v = Variant::Growing;
        QTemporaryDir dir;
        const QString out = argc == 5 ? QString::fromLocal8Bit(argv[4]) : dir.filePath("out.pdf");
        if (std::strcmp(argv[1], "--floor") == 0) {
            qtFloor(v, std::atoi(argv[3]), out);
            return 0;
        }
        const bool ok = report(v, std::atoi(argv[3]), dir);
        if (ok && argc == 5) QFile::copy(dir.filePath("report.pdf"), out);
        return ok ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
