// Group bands, subtotals, page totals and rows that grow: the data field's rows flow into pages
// laid out ahead, with headers where groups start and footers where they end.
#include "RenderFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "data/DataCells.h"
#include "data/DataTable.h"
#include "page/Page.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "platform/Numbers.h"
#include "render/RowSource.h"
#include "text/TextFit.h"

#include <QTemporaryDir>
#include <cctype>

using namespace quillstone;
using namespace quillstone::test;

namespace {

using PageTexts = std::vector<std::vector<std::string>>;
using T = std::vector<std::string>;

// One data row: the group columns, an amount and a description.
struct Line {
    std::string Region, Customer, Amount, Desc;
};

std::vector<Line> lines(const std::string& region, int count, int firstAmount = 1) {
    std::vector<Line> out;
    for (int i = 0; i < count; ++i) out.push_back({region, "", std::to_string(firstAmount + i), ""});
    return out;
}

std::vector<Line> operator+(std::vector<Line> a, const std::vector<Line>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Rows made on request, from held rows; remembers the largest request.
class PulledRows : public RowSource {
public:
    explicit PulledRows(std::vector<std::shared_ptr<DataItemCollection>> rows) : m_rows(std::move(rows)) {}
    int64_t RowCount() override { return static_cast<int64_t>(m_rows.size()); }
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override {
        largest = std::max(largest, Count);
        std::vector<std::shared_ptr<DataItemCollection>> out;
        for (int64_t r = First; r < First + Count && r < static_cast<int64_t>(m_rows.size()); ++r)
            out.push_back(m_rows[static_cast<size_t>(r)]);
        return out;
    }
    int32_t largest = 0;

private:
    std::vector<std::shared_ptr<DataItemCollection>> m_rows;
};

// Pulled rows of which a partial request hands over only the cells asked for; remembers the keys.
class ColumnRows : public PulledRows {
public:
    using PulledRows::PulledRows;
    std::vector<std::shared_ptr<DataItemCollection>> PartialRows(int64_t First, int32_t Count,
                                                                 const std::vector<std::string>& Keys) override {
        asked = Keys;
        ++partial;
        std::vector<std::shared_ptr<DataItemCollection>> out;
        for (const auto& whole : Rows(First, Count)) {
            auto row = std::make_shared<DataItemCollection>();
            for (const auto& cell : *whole)
                if (std::find(Keys.begin(), Keys.end(), cell->Key()) != Keys.end())
                    AddCell(*row, cell->Key(), cell->Value());
            out.push_back(row);
        }
        return out;
    }
    std::vector<std::string> asked;
    int partial = 0;
};

// The data field "DF" of the report fixture (area y 100..200, rows 10 high, so 10 rows a page) with
// a column showing AMOUNT, and a page footer "Page [PAGE] / [MAXPAGES]" below the area.
class Groups : public ReportFixture {
public:
    void SetUp() override {
        ReportFixture::SetUp();
        member("C", "AMOUNT")->SetProperty("FONTSIZE", "6"); // a line fits the row of 10

        text("PageNo", 0, 250, 400, 265, "Page [PAGE] / [MAXPAGES]");
        q.SetPrintingMode(qpm_Wysiwyg); // every element is exported
    }

    ElementPtr text(const std::string& key, int x1, int y1, int x2, int y2, const std::string& caption) {
        auto e = add(key, 1, x1, y1, x2, y2);
        e->SetProperty("CAPTION", caption);
        return e;
    }
    // A group band drawn below the page's data area (where it is drawn does not matter).
    ElementPtr band(const std::string& key, int type, int level, const std::string& groupKey, int height) {
        auto e = add(key, type, 0, 210, 400, 210 + height);
        if (!groupKey.empty()) e->SetProperty("GROUPKEY", groupKey);
        e->SetProperty("GROUPLEVEL", std::to_string(level));
        return e;
    }
    // A text member filling its band's height; with a data key it shows that column's value.
    ElementPtr bandText(const std::string& bandKey, const std::string& key, const std::string& caption,
                        const std::string& dataKey = "", int x1 = 0) {
        auto b = q.EditItem(bandKey);
        auto e = text(key, x1, b->Y1(), x1 + 100, b->Y2(), caption);
        e->SetProperty("DATASOURCE", bandKey);
        if (!dataKey.empty()) e->SetProperty("DATAKEY", dataKey);
        return e;
    }
    static std::shared_ptr<DataItemCollection> row(const Line& l) {
        auto r = std::make_shared<DataItemCollection>();
        AddCell(*r, "REGION", l.Region);
        AddCell(*r, "CUSTOMER", l.Customer);
        AddCell(*r, "AMOUNT", l.Amount);
        AddCell(*r, "DESC", l.Desc);
        return r;
    }
    // The rows with their column facts, as a data source hands them over.
    void data(const std::vector<Line>& ls) {
        DataTable table;
        for (const auto& l : ls) table.Append(row(l));
        q.AddDataItems(table);
    }
    // The captions of the exported text items, page by page, top to bottom and left to right.
    PageTexts pageTexts() {
        PageTexts out;
        auto pages = q.ExportItems();
        if (!pages) return out;
        for (const auto& page : *pages) {
            std::vector<std::pair<std::pair<float, float>, std::string>> items;
            for (const auto& item : *page->SubPages())
                if (item->ItemType() == 1) items.push_back({{item->Y1(), item->X1()}, item->TextElements()->Caption()});
            std::stable_sort(items.begin(), items.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<std::string> texts;
            for (const auto& [at, caption] : items) texts.push_back(caption);
            out.push_back(texts);
        }
        return out;
    }
    // Every exported item with its page, kind, caption, place and fill, one line each.
    std::string exportedItems() {
        std::string out;
        auto pages = q.ExportItems();
        if (!pages) return out;
        for (const auto& page : *pages)
            for (const auto& item : *page->SubPages())
                out += page->Key() + " " + std::to_string(item->ItemType()) + " " + item->TextElements()->Caption() +
                       " " + std::to_string(item->Y1()) + " " + std::to_string(item->Y2()) + " " +
                       std::to_string(item->RectItem()->FillRect()) + "\n";
        return out;
    }
    static std::vector<std::string> numbers(int first, int last) {
        std::vector<std::string> out;
        for (int i = first; i <= last; ++i) out.push_back(std::to_string(i));
        return out;
    }
};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Groups, PageBreaksOfOneLevel) {
    struct Case {
        const char* why;
        std::function<void(Groups&)> layout;
        std::vector<Line> rows;
        PageTexts pages;
    };
    // Header 20 high, footer 10 high; the area takes 100, rows 10 each.
    const auto region = [](bool repeat, bool newPage, bool reset, bool keep, int headerHeight = 20) {
        return [=](Groups& t) {
            auto h = t.band("H", qsl_GroupHeader, 1, "REGION", headerHeight);
            if (repeat) h->SetProperty("REPEATHEADER", "1");
            if (newPage) h->SetProperty("NEWPAGE", "1");
            if (reset) h->SetProperty("RESETPAGE", "1");
            if (!keep) h->SetProperty("KEEPTOGETHER", "0");
            t.bandText("H", "HText", "", "REGION");
            t.band("F", qsl_GroupFooter, 1, "REGION", 10);
            t.bandText("F", "FText", "Total [SUM:AMOUNT]");
        };
    };
    const Case cases[] = {
        {"one group over three pages: its header repeats at the top of each page it continues on",
         region(true, false, false, true),
         lines("N", 20),
         {T{"N"} + numbers(1, 8) + T{"Page 1 / 3"}, T{"N"} + numbers(9, 16) + T{"Page 2 / 3"},
          T{"N"} + numbers(17, 20) + T{"Total 210", "Page 3 / 3"}}},
        {"without REPEATHEADER the group's later pages start with its rows",
         region(false, false, false, true),
         lines("N", 20),
         {T{"N"} + numbers(1, 8) + T{"Page 1 / 3"}, numbers(9, 18) + T{"Page 2 / 3"},
          numbers(19, 20) + T{"Total 210", "Page 3 / 3"}}},
        {"NEWPAGE with RESETPAGE: each region on pages of its own, numbered among themselves",
         region(false, true, true, true),
         lines("N", 12) + lines("S", 3, 100),
         {T{"N"} + numbers(1, 8) + T{"Page 1 / 2"},
          numbers(9, 12) + T{"Total 78", "Page 2 / 2"},
          {"S", "100", "101", "102", "Total 303", "Page 1 / 1"}}},
        {"KEEPTOGETHER: a header that would be last on the page goes with its first row to the next",
         region(false, false, false, true, 10),
         lines("A", 7) + lines("B & Co", 3, 8),
         {T{"A"} + numbers(1, 7) + T{"Total 28", "Page 1 / 2"}, {"B & Co", "8", "9", "10", "Total 27", "Page 2 / 2"}}},
        {"KEEPTOGETHER 0: the header stays at the bottom of the page alone",
         region(false, false, false, false, 10),
         lines("A", 7) + lines("B", 3, 8),
         {T{"A"} + numbers(1, 7) + T{"Total 28", "B", "Page 1 / 2"}, {"8", "9", "10", "Total 27", "Page 2 / 2"}}},
        {"an empty value is a group of its own",
         region(false, false, false, true, 10),
         lines("A", 1) + lines("", 2, 2) + lines("B", 1, 4),
         {{"A", "1", "Total 1", "", "2", "3", "Total 5", "B", "4", "Total 4", "Page 1 / 1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        q.SetState(rs_Design);
        for (const char* key : {"H", "HText", "F", "FText"})
            if (q.EditItem(key)) q.Delete(key);
        c.layout(*this);
        data(c.rows);
        preview();
        EXPECT_EQ(q.MaxPages(), static_cast<int32_t>(c.pages.size()));
        EXPECT_EQ(pageTexts(), c.pages);
    }
}

TEST_F(Groups, TwoLevelsWithSubtotalsAndTheSummaryAfterTheLastFooter) {
    band("RH", qsl_GroupHeader, 1, "REGION", 10);
    bandText("RH", "RHText", "", "REGION");
    band("CH", qsl_GroupHeader, 2, "CUSTOMER", 10);
    bandText("CH", "CHText", "", "CUSTOMER");
    band("CF", qsl_GroupFooter, 2, "CUSTOMER", 10);
    bandText("CF", "CFText", "c:[SUM:AMOUNT]");
    bandText("CF", "CFCount", "n:[COUNT:AMOUNT]", "", 150);
    band("RF", qsl_GroupFooter, 1, "REGION", 10);
    bandText("RF", "RFText", "r:[SUM:AMOUNT]");
    bandText("RF", "RFLast", "", "CUSTOMER", 150); // the region's last row
    auto s = add("SUM", 5, 0, 270, 400, 290);
    auto grand = text("Grand", 0, 272, 100, 288, "g:[SUM:AMOUNT]");
    grand->SetProperty("DATASOURCE", "SUM");

    // Amounts in cents, summed by the test on its own.
    std::vector<Line> ls;
    std::map<std::string, int64_t> regionCents, customerCents;
    std::map<std::string, int> customerRows;
    int64_t all = 0;
    uint32_t seed = 7;
    for (const char* region : {"East", "North", "West"})
        for (int c = 0; c < 3; ++c) {
            const std::string customer = std::string(region) + "-" + std::to_string(c);
            const int count = 1 + static_cast<int>(seed % 7);
            for (int i = 0; i < count; ++i) {
                seed = seed * 1103515245u + 12345u;
                const int64_t cents = static_cast<int64_t>(seed % 100000);
                char amount[32];
                std::snprintf(amount, sizeof amount, "%lld.%02lld", static_cast<long long>(cents / 100),
                              static_cast<long long>(cents % 100));
                ls.push_back({region, customer, amount, ""});
                regionCents[region] += cents;
                customerCents[customer] += cents;
                ++customerRows[customer];
                all += cents;
            }
        }
    data(ls);
    preview();

    std::vector<std::string> regions, customers;
    std::vector<int64_t> regionTotals, customerTotals;
    std::vector<std::string> lastCustomers, counts;
    int64_t grandTotal = -1;
    int grandPage = 0, page = 0;
    for (const auto& texts : pageTexts()) {
        ++page;
        for (const auto& t : texts) {
            double v = 0;
            const auto cents = [&](const std::string& text) {
                EXPECT_TRUE(parseNumber(text, v)) << text;
                return std::llround(v * 100);
            };
            if (t.rfind("c:", 0) == 0) customerTotals.push_back(cents(t.substr(2)));
            if (t.rfind("r:", 0) == 0) regionTotals.push_back(cents(t.substr(2)));
            if (t.rfind("n:", 0) == 0) counts.push_back(t.substr(2));
            if (t.rfind("g:", 0) == 0) {
                grandTotal = cents(t.substr(2));
                grandPage = page;
            }
        }
    }
    for (const auto& [region, cents] : regionCents) regions.push_back(region);
    std::vector<int64_t> wantRegions, wantCustomers;
    std::vector<std::string> wantCounts;
    for (const auto& [region, cents] : regionCents) wantRegions.push_back(cents);
    for (const auto& [customer, cents] : customerCents) {
        wantCustomers.push_back(cents);
        wantCounts.push_back(std::to_string(customerRows[customer]));
    }
    EXPECT_EQ(regionTotals, wantRegions);
    EXPECT_EQ(customerTotals, wantCustomers);
    EXPECT_EQ(counts, wantCounts);
    // The summary keeps the whole report's total, after the last footer, on the last page.
    EXPECT_EQ(grandTotal, all);
    EXPECT_EQ(grandPage, q.MaxPages());
    // A footer's value columns show the group's last row.
    q.SetPage(q.MaxPages() - 1);
    bool lastFooter = false;
    for (int j = 1; auto e = q.EditItem("_BAND" + std::to_string(j) + "-RFLast"); ++j)
        if (e->GetProperty("VISIBLE") == "1" && e->GetProperty("CAPTION") == "West-2") lastFooter = true;
    EXPECT_TRUE(lastFooter);
    (void)s;
}

TEST_F(Groups, PageAndRunningTotalsOnEveryPage) {
    // No band: page totals alone lay the pages out ahead.
    text("Totals", 0, 230, 400, 245, "[PAGESUM:AMOUNT]|[RUNSUM:amount]|[GROUPPAGE]/[GROUPPAGES]");
    std::vector<Line> ls;
    for (int i = 1; i <= 25; ++i) ls.push_back({"", "", std::to_string(i) + ".1", ""});
    data(ls);
    preview();
    const PageTexts pages = pageTexts();
    ASSERT_EQ(pages.size(), 3u);
    double running = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        double sum = 0;
        std::string totals;
        for (const auto& t : pages[p]) {
            double v;
            if (t.find('|') != std::string::npos)
                totals = t;
            else if (t.rfind("Page", 0) != 0 && parseNumber(t, v))
                sum += v;
        }
        running += sum;
        EXPECT_EQ(totals, numberText(roundHalfEvenTo(sum, 10)) + "|" + numberText(roundHalfEvenTo(running, 10)) + "|" +
                              std::to_string(p + 1) + "/3")
            << "page " << p + 1;
    }
}

TEST_F(Groups, GrowingRowsPushTheNextRowDownAndMoveWhole) {
    // Rows 20 high, five to a page, and members as high as a row.
    q.EditItem("DF")->SetProperty("DATAFIELDHEIGHT", "20");
    q.EditItem("C")->SetY2(20);
    auto desc = member("D", "DESC", 100, 300);
    desc->SetY2(20);
    desc->SetProperty("CANGROW", "1");
    // Three lines whatever the font: a row that holds them grows by more than a line.
    const std::string threeLines = "first line\nsecond line\nthird line";
    std::vector<Line> ls = lines("", 8);
    ls[0].Desc = "short";
    ls[1].Desc = threeLines; // row 2 grows
    ls[3].Desc = threeLines; // row 4 does not fit in what page 1 leaves after row 3
    data(ls);
    preview();

    auto box = [&](int slot, int member) {
        auto e = q.EditItem("ITEM-" + std::to_string(slot) + "-" + std::to_string(member));
        return e ? std::pair<int, int>(e->Y1(), e->Y2()) : std::pair<int, int>(-1, -1);
    };
    // Row 1 keeps its height: short text needs one line.
    EXPECT_EQ(box(1, 0), std::make_pair(100, 120));
    EXPECT_EQ(box(1, 1), std::make_pair(100, 120));
    // Row 2 grows; both its members grow their bottoms by the same amount, and row 3 starts under it.
    const auto [top, bottom] = box(2, 1);
    const int growth = bottom - top - 20;
    EXPECT_EQ(top, 120);
    ASSERT_GT(growth, 10) << "three lines need more than a row of one";
    ASSERT_LE(growth, 40);
    EXPECT_EQ(box(2, 0), std::make_pair(120, 140 + growth));
    EXPECT_EQ(box(3, 0).first, 140 + growth);
    // Row 4 would not fit under row 3: page 1 ends with row 3, row 4 opens page 2 whole.
    EXPECT_EQ(shownRows(), numbers(1, 3));
    q.NextPage();
    EXPECT_EQ(box(1, 1), std::make_pair(100, 120 + growth));
    EXPECT_EQ(box(2, 0).first, 120 + growth);
    // What page 2 leaves under row 4 takes rows of 20.
    EXPECT_EQ(shownRows(), numbers(4, 4 + (80 - growth) / 20));
    EXPECT_EQ(q.MaxPages(), 3);
}

TEST_F(Groups, ACopyMovedAwayBetweenPagesIsPutBackWhereItsRowBelongs) {
    // Every page alike: the repeated header (20), then eight rows from y 120. A copy at its place
    // stays put from page to page; one moved meanwhile, by its coordinate or its text, goes back.
    band("H", qsl_GroupHeader, 1, "REGION", 20)->SetProperty("REPEATHEADER", "1");
    bandText("H", "HText", "", "REGION");
    data(lines("N", 24));
    preview();
    ASSERT_EQ(q.MaxPages(), 3);
    auto box = [&](const std::string& key) {
        auto e = q.EditItem(key);
        return e ? std::pair<int, int>(e->Y1(), e->Y2()) : std::pair<int, int>(-1, -1);
    };
    EXPECT_EQ(box("ITEM-1-0"), std::make_pair(120, 130));
    q.EditItem("ITEM-1-0")->SetY1(150);
    q.EditItem("ITEM-1-0")->SetY2(160);
    q.EditItem("ITEM-2-0")->SetProperty("Y1", "170");
    q.EditItem("_BAND1-HText")->SetY2(115);
    showPage(1);
    EXPECT_EQ(shownRows(), numbers(9, 16));
    EXPECT_EQ(box("ITEM-1-0"), std::make_pair(120, 130));
    EXPECT_EQ(box("ITEM-2-0"), std::make_pair(130, 140));
    EXPECT_EQ(box("_BAND1-HText"), std::make_pair(100, 120));
    EXPECT_EQ(pageTexts(),
              (PageTexts{T{"N"} + numbers(1, 8) + T{"Page 1 / 3"}, T{"N"} + numbers(9, 16) + T{"Page 2 / 3"},
                         T{"N"} + numbers(17, 24) + T{"Page 3 / 3"}}));
}

TEST_F(Groups, ARowThatAsksNotToSplitMovesWholeAndIsCutOnlyWhenTallerThanAPage) {
    q.EditItem("DF")->SetProperty("CANSPLIT", "0");
    auto desc = member("D", "DESC", 100, 160);
    desc->SetProperty("CANGROW", "1");
    std::string huge, five;
    for (int i = 0; i < 60; ++i) huge += "word" + std::to_string(i) + " ";
    for (int i = 0; i < 5; ++i) five += "line" + std::to_string(i) + "\n";
    std::vector<Line> ls = lines("", 11);
    ls[1].Desc = huge;
    ls[9].Desc = five; // does not fit under rows 3 to 9: moves whole to page 4
    data(ls);
    MessageLog log;
    preview();
    const std::vector<std::string> want{"row 2 does not fit in the data area of DF and is cut at its bottom edge"};
    EXPECT_EQ(log.texts, want);
    EXPECT_EQ(q.MaxPages(), 4); // row 1; row 2 alone, cut; rows 3 to 9; rows 10 and 11
    showPage(1);
    EXPECT_EQ(shownRows(), T{"2"});
    auto cut = q.EditItem("ITEM-1-1");
    EXPECT_EQ(cut->Y1(), 100);
    EXPECT_EQ(cut->Y2(), 200); // at the area's bottom edge
    EXPECT_EQ(q.EditItem("ITEM-1-0")->Y2(), 200);
    showPage(2);
    EXPECT_EQ(shownRows(), numbers(3, 9));
    showPage(3);
    EXPECT_EQ(shownRows(), numbers(10, 11));
}

// A report of rows with a long note: the area y 100..400 of a larger page, rows 20 high, an
// amount column that does not grow and a note column 500 wide that does, and the page's totals.
class SplitRows : public Groups {
public:
    void SetUp() override {
        Groups::SetUp();
        q.EditItem("MAINLAYOUT")->SetProperty("HEIGHT", "600");
        q.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "700");
        auto df = q.EditItem("DF");
        df->SetY2(400);
        df->SetX2(600);
        df->SetProperty("DATAFIELDHEIGHT", "20");
        q.EditItem("C")->SetY2(20);
        auto note = member("N", "DESC", 100, 600);
        note->SetY2(20);
        note->SetProperty("CANGROW", "1");
        q.EditItem("PageNo")->SetY1(450);
        q.EditItem("PageNo")->SetY2(465);
        text("Totals", 0, 420, 400, 435, "sum [PAGESUM:AMOUNT] run [RUNSUM:AMOUNT]");
    }
    static std::string words(int count) {
        std::string text;
        for (int i = 1; i <= count; ++i) text += (i > 1 ? " " : "") + std::string("word") + std::to_string(i);
        return text;
    }
    // The words "wordN" of a text in their order.
    static std::vector<std::string> wordsIn(const std::string& text) {
        std::vector<std::string> out;
        std::string word;
        for (size_t i = 0; i <= text.size(); ++i) {
            const char c = i < text.size() ? text[i] : ' ';
            if (std::isalnum(static_cast<unsigned char>(c))) {
                word += c;
            } else {
                if (word.rfind("word", 0) == 0) out.push_back(word);
                word.clear();
            }
        }
        return out;
    }
};

TEST_F(SplitRows, AFourHundredWordRowRunsOverThreePagesWithEveryWordOnceAndItsAmountCountedOnce) {
    std::vector<Line> ls = lines("", 4);
    ls[1].Desc = words(400);
    data(ls);
    MessageLog log;
    preview();
    EXPECT_TRUE(log.texts.empty()) << log.texts.front(); // nothing is cut
    ASSERT_EQ(q.MaxPages(), 3);
    // The amount of row 2 shows on its first part only; sums count the row on the page it starts.
    const PageTexts pages = pageTexts();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].front(), "1");
    EXPECT_EQ(std::count(pages[0].begin(), pages[0].end(), "2"), 1);
    EXPECT_EQ(std::count(pages[1].begin(), pages[1].end(), "2"), 0);
    const auto has = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    EXPECT_TRUE(has(pages[0], "sum 3 run 3"));
    EXPECT_TRUE(has(pages[1], "sum 0 run 3"));
    EXPECT_TRUE(has(pages[2], "sum 7 run 10"));
    EXPECT_TRUE(has(pages[2], "3") && has(pages[2], "4"));

    // Every part holds whole lines: its text fits the box it is drawn in.
    for (int page = 0; page < 3; ++page) {
        showPage(page);
        for (int r = 1; auto cell = q.EditItem("ITEM-" + std::to_string(r) + "-1"); ++r)
            if (cell->GetProperty("VISIBLE") == "1") {
                const TextFit fit = MeasureTextFit(*cell, cell->GetProperty("CAPTION"));
                EXPECT_TRUE(fit.Fits()) << "page " << page + 1 << " row slot " << r << ": " << fit.Needed << " > "
                                        << fit.Height;
                EXPECT_LE(cell->Y2(), 400);
            }
    }

    // The PDF, read back: every word once, in order, over the three pages.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("split.pdf");
    for (const auto& e : *q.ElementItems()) e->SetProperty("ONPRINTER", "1");
    ASSERT_TRUE(q.ExportPdf(pdf.toStdString()));
    const std::string text = pdfText(pdf).toStdString();
    EXPECT_EQ(wordsIn(text), wordsIn(words(400)));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
}

TEST_F(SplitRows, PartsFollowTheRulesOfThePage) {
    struct Case {
        const char* why;
        std::function<void(SplitRows&)> layout;
        int longRow; // 0-based, of 6 rows
        int words;
        std::function<void(SplitRows&, const PageTexts&)> check;
    };
    const auto firstWords = [](const PageTexts& pages, size_t page) {
        std::vector<std::string> all;
        for (const auto& t : pages[page])
            for (const auto& w : wordsIn(t)) all.push_back(w);
        return all;
    };
    const Case cases[] = {
        {"a row that runs past the page's end splits there: its first lines stay", nullptr, 5, 150,
         [&](SplitRows&, const PageTexts& pages) {
             ASSERT_EQ(pages.size(), 2u);
             EXPECT_FALSE(firstWords(pages, 0).empty());
             EXPECT_FALSE(firstWords(pages, 1).empty());
         }},
        {"a repeated header stands above the part that continues",
         [](SplitRows& t) {
             t.band("H", qsl_GroupHeader, 1, "REGION", 20)->SetProperty("REPEATHEADER", "1");
             t.bandText("H", "HText", "", "REGION");
         },
         1, 400,
         [](SplitRows&, const PageTexts& pages) {
             ASSERT_GE(pages.size(), 3u);
             for (const auto& page : pages) EXPECT_EQ(page.front(), "East & West [PAGE]");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        q.SetState(rs_Design);
        for (const char* key : {"H", "HText"})
            if (q.EditItem(key)) q.Delete(key);
        if (c.layout) c.layout(*this);
        std::vector<Line> ls = lines("East & West [PAGE]", 6);
        ls[static_cast<size_t>(c.longRow)].Desc = words(c.words);
        data(ls);
        preview();
        const PageTexts pages = pageTexts();
        std::vector<std::string> all;
        for (size_t p = 0; p < pages.size(); ++p)
            for (const auto& w : firstWords(pages, p)) all.push_back(w);
        EXPECT_EQ(all, wordsIn(words(c.words)));
        c.check(*this, pages);
    }
}

TEST_F(Groups, ABandWithoutGroupKeyIsDrawnInDesignAndLeftOutOfTheOutputWithOneNote) {
    band("Loose", qsl_GroupHeader, 1, "", 10);
    bandText("Loose", "LooseText", "never printed");
    q.Refresh();
    EXPECT_TRUE(paints->has("Loose"));
    EXPECT_TRUE(paints->has("LooseText"));
    data(lines("A", 3));
    MessageLog log;
    preview();
    EXPECT_EQ(log.texts, T{"group band Loose has no GROUPKEY and is not printed"});
    EXPECT_FALSE(paints->has("LooseText"));
    EXPECT_EQ(pageTexts(), (PageTexts{{"1", "2", "3", "Page 1 / 1"}}));
}

TEST_F(Groups, PulledRowsAndHeldRowsGiveTheSamePageItems) {
    band("H", qsl_GroupHeader, 1, "REGION", 20)->SetProperty("REPEATHEADER", "1");
    bandText("H", "HText", "", "REGION");
    band("F", qsl_GroupFooter, 1, "REGION", 10);
    bandText("F", "FText", "[SUM:AMOUNT] [PAGESUM:AMOUNT] [RUNSUM:AMOUNT]");
    q.EditItem("DF")->SetProperty("ALTBACKCOLOR", "15790320");
    member("D", "DESC", 100, 300)->SetProperty("CANGROW", "1");
    std::vector<Line> ls = lines("A", 13) + lines("B", 30, 50) + lines("C", 2, 90);
    for (size_t i = 0; i < ls.size(); i += 4) ls[i].Desc = "a description that wraps onto a second line at least";
    for (int i = 0; i < 40; ++i) ls[17].Desc += " and a row long enough to go on over the next page";
    std::vector<std::shared_ptr<DataItemCollection>> held;
    for (const auto& l : ls) held.push_back(row(l));

    auto describe = [&] { return exportedItems(); };
    q.AddDataItems(held);
    preview();
    const int32_t pages = q.MaxPages();
    const std::string fromHeld = describe();
    q.SetState(rs_Design);
    auto source = std::make_shared<PulledRows>(held);
    q.SetRowSource(source);
    preview();
    EXPECT_EQ(q.MaxPages(), pages);
    // A page is drawn from its own rows: the source is asked for a page's rows, not all of them.
    source->largest = 0;
    EXPECT_EQ(describe(), fromHeld);
    EXPECT_GT(source->largest, 0);
    EXPECT_LE(source->largest, 12);
    EXPECT_GT(pages, 3);
    // Every second row of a group lies on the alternate colour: row 2 of region A, not row 1.
    q.SetPage(0);
    auto first = q.EditItem("_ALTROW-1"), second = q.EditItem("_ALTROW-2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetProperty("VISIBLE"), "0");
    EXPECT_EQ(second->GetProperty("VISIBLE"), "1");
    EXPECT_EQ(second->GetProperty("BACKCOLOR"), "15790320");
    EXPECT_EQ(second->Y1(), q.EditItem("ITEM-2-0")->Y1());
    EXPECT_EQ(second->Y2(), q.EditItem("ITEM-2-0")->Y2());
}

TEST_F(Groups, PagesAreLaidOutFromTheColumnsTheyNeedAndDrawnFromWholeRows) {
    band("RH", qsl_GroupHeader, 1, "REGION", 20)->SetProperty("REPEATHEADER", "1");
    bandText("RH", "RHText", "", "REGION");
    band("CF", qsl_GroupFooter, 2, "CUSTOMER", 10);
    bandText("CF", "CFText", "[SUM:AMOUNT] [COUNT:AMOUNT]");
    bandText("CF", "CFLast", "", "DESC", 150); // the group's last row, a column the pass does not read
    text("Carried", 0, 230, 100, 245, "[RUNSUM:AMOUNT] [PAGESUM:AMOUNT]");
    member("D", "DESC", 100, 300);
    std::vector<Line> ls = lines("A", 13) + lines("B", 30, 50) + lines("C", 2, 90);
    for (size_t i = 0; i < ls.size(); ++i) {
        ls[i].Customer = ls[i].Region + std::to_string(i / 7);
        ls[i].Desc = "d" + std::to_string(i);
    }
    std::vector<std::shared_ptr<DataItemCollection>> held;
    for (const auto& l : ls) held.push_back(row(l));

    auto whole = std::make_shared<PulledRows>(held);
    q.SetRowSource(whole);
    preview();
    const int32_t pages = q.MaxPages();
    const std::string fromWhole = exportedItems();
    q.SetState(rs_Design);
    auto columns = std::make_shared<ColumnRows>(held);
    q.SetRowSource(columns);
    preview();
    EXPECT_EQ(q.MaxPages(), pages);
    EXPECT_EQ(exportedItems(), fromWhole);
    EXPECT_GT(pages, 3);
    EXPECT_GT(columns->partial, 0);
    std::vector<std::string> asked = columns->asked;
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (T{"AMOUNT", "CUSTOMER", "REGION"}));

    // A growing column is measured from its row's cell: the pass then reads whole rows.
    q.SetState(rs_Design);
    q.EditItem("D")->SetProperty("CANGROW", "1");
    auto growing = std::make_shared<ColumnRows>(held);
    q.SetRowSource(growing);
    preview();
    EXPECT_EQ(growing->partial, 0);
}

// A total carried from page to page of a column that no footer totals is still read by the pass
// that lays the pages out from partial rows: each page carries the sum of every row up to its end.
TEST_F(Groups, CarriedTotalsOfAColumnNoFooterTotals) {
    band("H", qsl_GroupHeader, 1, "REGION", 10);
    bandText("H", "HText", "", "REGION");
    text("Carried", 0, 230, 100, 245, "[RUNSUM:AMOUNT]");
    std::vector<std::shared_ptr<DataItemCollection>> held;
    for (const auto& l : lines("A", 12) + lines("B", 12, 13)) held.push_back(row(l));
    auto columns = std::make_shared<ColumnRows>(held);
    q.SetRowSource(columns);
    preview();
    EXPECT_GT(columns->partial, 0);
    // Ten lines a page, a header where each region starts: 1-9, 10-12 and 13-18, 19-24.
    std::vector<std::string> carried;
    for (const auto& texts : pageTexts()) carried.push_back(texts.size() > 1 ? texts[texts.size() - 2] : "");
    EXPECT_EQ(carried, (T{"45", "171", "300"}));
}

TEST_F(Groups, RowsHandedOverWhilePreviewingWaitForTheNextPreview) {
    band("H", qsl_GroupHeader, 1, "REGION", 10);
    bandText("H", "HText", "", "REGION");
    data(lines("A", 15) + lines("B", 15, 16));
    preview();
    ASSERT_EQ(q.MaxPages(), 4);
    data(lines("C", 2)); // fewer rows than the pages being shown
    q.LastPage();
    EXPECT_EQ(shownRows(), numbers(29, 30));
    q.SetState(rs_Design);
    preview();
    EXPECT_EQ(q.MaxPages(), 1);
    EXPECT_EQ(shownRows(), numbers(1, 2));
}

TEST_F(Groups, ColumnsTheRowsDoNotHaveAreEmpty) {
    // A group column no row has makes one group of empty values; its totals are of nothing.
    band("H", qsl_GroupHeader, 1, "NOPE", 10);
    bandText("H", "HText", "", "NOPE");
    band("F", qsl_GroupFooter, 1, "NOPE", 10);
    bandText("F", "FText", "[SUM:NOPE] [COUNT:NOPE] [SUM:AMOUNT] [PAGESUM:NOPE]");
    data(lines("A", 3));
    preview();
    EXPECT_EQ(pageTexts(), (PageTexts{{"", "1", "2", "3", "0 0 6 0", "Page 1 / 1"}}));
}

} // namespace
