// Master rows with their lines: a detail field inside the data field's row prints each master
// row's lines, fed from a nested array, a second set read in step or a source asked per master row,
// between its own header and footer, flowing over pages line by line.
#include "RenderFixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

#include "data/DataCells.h"
#include "data/DataSource.h"
#include "data/DataTable.h"
#include "model/PagePlacement.h"
#include "page/Page.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "platform/Numbers.h"
#include "render/DetailSource.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {

using Texts = std::vector<std::string>;
using PageTexts = std::vector<Texts>;

// One order and its lines: item and amount.
struct Order {
    std::string Id, Region;
    std::vector<std::pair<std::string, int>> Lines;
};

std::shared_ptr<DataItemCollection> lineRow(const std::string& order, const std::string& item, int amount) {
    auto row = std::make_shared<DataItemCollection>();
    AddCell(*row, "ORDER", order);
    AddCell(*row, "ITEM", item);
    AddCell(*row, "AMOUNT", std::to_string(amount));
    return row;
}

// Lines asked per master row, from the orders by their ORDER cell; counts the questions.
class LinesByOrder : public DetailSource {
public:
    explicit LinesByOrder(std::vector<Order> orders) : m_orders(std::move(orders)) {}
    std::vector<std::shared_ptr<DataItemCollection>> Lines(const DataItemCollection& Master) override {
        ++asked;
        std::vector<std::shared_ptr<DataItemCollection>> lines;
        const PropertyClass* id = Master.Find("ORDER");
        for (const Order& o : m_orders)
            if (id && o.Id == id->Value())
                for (const auto& [item, amount] : o.Lines) lines.push_back(lineRow(o.Id, item, amount));
        return lines;
    }
    int asked = 0;

private:
    std::vector<Order> m_orders;
};

// The report fixture's data field "DF" (area y 100..200) with master rows 20 high: the order's
// number on top (0..10) and the detail field "D" under it (10..20) with lines 10 high, a header
// "Item" that repeats and a footer with the order's sum; a page footer under the area.
class Detail : public ReportFixture {
public:
    void SetUp() override {
        ReportFixture::SetUp();
        q.EditItem("DF")->SetProperty("DATAFIELDHEIGHT", "20");
        member("ORD", "ORDER")->SetProperty("FONTSIZE", "6");
        auto d = add("D", qsl_DetailField, 0, 10, 400, 20);
        d->SetProperty("DATASOURCE", "DF");
        d->SetProperty("DATAFIELDHEIGHT", "10");
        d->SetProperty("DETAILSET", "lines");
        // One layout for every feeding kind: the link counts only for a set read in step.
        d->SetProperty("DETAILLINK", "ORDER=ORDER");
        lineMember("LI", "ITEM", 0, 100);
        lineMember("LA", "AMOUNT", 200, 300);
        auto h = band("DH", qsl_GroupHeader, 10, "Item");
        h->SetProperty("REPEATHEADER", "1");
        band("DT", qsl_GroupFooter, 10, "Sum [SUM:AMOUNT]");
        text("PageNo", 0, 250, 400, 265, "Page [PAGE] / [MAXPAGES]");
        q.SetPrintingMode(qpm_Wysiwyg); // every element is exported
    }

    Quillstone& control() { return q; }
    ElementPtr text(const std::string& key, int x1, int y1, int x2, int y2, const std::string& caption) {
        auto e = add(key, qsl_text, x1, y1, x2, y2);
        e->SetProperty("CAPTION", caption);
        e->SetProperty("FONTSIZE", "6");
        return e;
    }
    ElementPtr lineMember(const std::string& key, const std::string& dataKey, int x1, int x2) {
        auto e = add(key, qsl_text, x1, 0, x2, 10);
        e->SetProperty("DATASOURCE", "D");
        e->SetProperty("DATAKEY", dataKey);
        e->SetProperty("FONTSIZE", "6");
        return e;
    }
    // A band of the detail field (drawn anywhere: it flows with the lines) with one text member.
    ElementPtr band(const std::string& key, int type, int height, const std::string& caption) {
        auto b = add(key, type, 0, 220, 400, 220 + height);
        b->SetProperty("DATASOURCE", "D");
        text(key + "T", 0, 220, 100, 220 + height, caption)->SetProperty("DATASOURCE", key);
        return b;
    }

    static std::shared_ptr<DataItemCollection> masterRow(const Order& o) {
        auto row = std::make_shared<DataItemCollection>();
        AddCell(*row, "ORDER", o.Id);
        AddCell(*row, "REGION", o.Region);
        return row;
    }
    void masters(const std::vector<Order>& orders) {
        DataTable table;
        for (const Order& o : orders) table.Append(masterRow(o));
        q.AddDataItems(table);
    }
    static DataTable linesTable(const std::vector<Order>& orders) {
        DataTable table;
        for (const Order& o : orders)
            for (const auto& [item, amount] : o.Lines) table.Append(lineRow(o.Id, item, amount));
        return table;
    }
    // The orders as JSON rows, each with its lines as a nested array.
    static std::string json(const std::vector<Order>& orders) {
        std::string text = "[";
        for (const Order& o : orders) {
            if (text.size() > 1) text += ",";
            text += "{\"ORDER\":\"" + o.Id + "\",\"REGION\":\"" + o.Region + "\",\"lines\":[";
            for (size_t i = 0; i < o.Lines.size(); ++i)
                text += std::string(i ? "," : "") + "{\"ITEM\":\"" + o.Lines[i].first +
                        "\",\"AMOUNT\":" + std::to_string(o.Lines[i].second) + "}";
            text += "]}";
        }
        return text + "]";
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
            Texts texts;
            for (const auto& [at, caption] : items) texts.push_back(caption);
            out.push_back(texts);
        }
        return out;
    }
};

Texts operator+(Texts a, const Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Order> kOrders = {
    {"O1", "N", {{"a", 1}, {"b", 2}}},
    {"O2", "N", {}},
    {"O3", "S", {{"c1", 1}, {"c2", 2}, {"c3", 3}, {"c4", 4}, {"c5", 5}, {"c6", 6}}},
};

// What the orders print, computed here: each order's number, then for an order with lines the
// header, its lines and the footer with their sum. The head of O3 keeps its header and first line
// with it; its lines go on over the page under the header repeated.
const PageTexts kOrderPages = {
    Texts{"O1", "Item", "a", "1", "b", "2", "Sum 3", "O2", "O3", "Item", "c1", "1", "c2", "2", "Page 1 / 2"},
    Texts{"Item", "c3", "3", "c4", "4", "c5", "5", "c6", "6", "Sum 21", "Page 2 / 2"},
};

TEST_F(Detail, EachFeedingKindPrintsTheSameLines) {
    struct Case {
        const char* why;
        std::function<void(Detail&)> feed;
    };
    const Case cases[] = {
        {"a nested array of lines in each master row, held rows",
         [](Detail& t) { t.control().AddDataItems(DataSource::OpenBytes(json(kOrders), "orders.json")->ReadAll()); }},
        {"a nested array in master rows pulled a page at a time (the array text travels with the row)",
         [](Detail& t) {
             auto reader = DataSource::OpenBytes(json(kOrders), "orders.json");
             t.control().SetRowSource(std::make_shared<SpooledRows>(*reader));
         }},
        {"a second set read in step with the master rows by ORDER",
         [](Detail& t) {
             t.masters(kOrders);
             t.control().AddDataSet("lines", linesTable(kOrders));
         }},
        {"a second set whose lines of a master that does not exist (O0, O25) are passed over",
         [](Detail& t) {
             t.control().EditItem("D")->SetProperty("DETAILLINK", "ORDER"); // the same name on both sides
             t.masters(kOrders);
             std::vector<Order> stray = {
                 {"O0", "", {{"x", 100}}}, kOrders[0], kOrders[1], {"O25", "", {{"y", 100}, {"z", 100}}}, kOrders[2]};
             t.control().AddDataSet("LINES", linesTable(stray)); // names compare without regard to case
         }},
        {"a source asked for each master row's lines",
         [](Detail& t) {
             t.masters(kOrders);
             t.control().AddDataSet("lines", std::shared_ptr<DetailSource>(std::make_shared<LinesByOrder>(kOrders)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        q.SetState(rs_Design);
        q.ClearDataSets();
        c.feed(*this);
        q.SetState(rs_Preview);
        EXPECT_EQ(pageTexts(), kOrderPages);
    }
}

TEST_F(Detail, SetReadInStepSaysHowManyLinesHaveNoMaster) {
    LibraryNote said;
    MessageHandler handler;
    handler.note = [&](const LibraryNote& note) { said = note; };
    q.SetMessageHandler(handler);
    q.EditItem("D")->SetProperty("DETAILLINK", "ORDER");
    masters(kOrders);
    q.AddDataSet("lines", linesTable({{"O0", "", {{"x", 1}, {"y", 2}}}, kOrders[0], kOrders[2]}));
    q.SetState(rs_Preview);
    EXPECT_EQ(said.Kind, qnote_RowsCut);
    EXPECT_NE(said.Text.find("2 lines of lines belong to no master row"), std::string::npos) << said.Text;
}

TEST_F(Detail, EmptyDetailPrintsItsBandsOnlyWhenTheyAskForIt) {
    struct Case {
        const char* why;
        bool headerIfEmpty, footerIfEmpty;
        Texts page;
    };
    const Case cases[] = {
        {"by default a master row without lines prints its head alone", false, false, {"O2", "O9"}},
        {"PRINTIFEMPTY on both bands: header and footer around no lines, a sum of nothing",
         true,
         true,
         {"O2", "Item", "Sum 0", "O9", "Item", "Sum 0"}},
        {"on the footer only", false, true, {"O2", "Sum 0", "O9", "Sum 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        q.SetState(rs_Design);
        q.EditItem("DH")->SetProperty("PRINTIFEMPTY", c.headerIfEmpty ? "1" : "0");
        q.EditItem("DT")->SetProperty("PRINTIFEMPTY", c.footerIfEmpty ? "1" : "0");
        const std::vector<Order> orders = {{"O2", "", {}}, {"O9", "", {}}};
        q.AddDataItems(DataSource::OpenBytes(json(orders), "orders.json")->ReadAll());
        q.SetState(rs_Preview);
        EXPECT_EQ(pageTexts(), PageTexts{c.page + Texts{"Page 1 / 1"}});
    }
}

// Totals over the lines: each order's sum in the detail footer, the lines of a group of orders in
// its footer ("[SUM:lines.AMOUNT]"), the lines of the page and so far, and of the report in the
// summary; every figure against the sums of the lines computed here.
TEST_F(Detail, TotalsOverLinesMatchTheLines) {
    std::vector<Order> orders;
    for (int o = 1; o <= 12; ++o) {
        Order order{"O" + std::to_string(o), o <= 5 ? "N" : "S", {}};
        for (int l = 1; l <= (o * 7) % 5 + 1; ++l) order.Lines.push_back({"i" + std::to_string(l), o * 10 + l});
        orders.push_back(order);
    }
    auto footer = add("RF", qsl_GroupFooter, 0, 230, 400, 240);
    footer->SetProperty("GROUPKEY", "REGION");
    text("RFT", 0, 230, 100, 240, "Region [SUM:lines.AMOUNT] in [COUNT:lines.AMOUNT]")->SetProperty("DATASOURCE", "RF");
    auto summary = add("SUM", qsl_SummaryField, 0, 230, 400, 240);
    text("SUMT", 0, 230, 100, 240, "All [SUM:lines.AMOUNT]")->SetProperty("DATASOURCE", "SUM");
    text("Carried", 0, 270, 400, 280, "Page [PAGESUM:lines.AMOUNT] so far [RUNSUM:lines.AMOUNT]");
    q.AddDataItems(DataSource::OpenBytes(json(orders), "orders.json")->ReadAll());
    q.SetState(rs_Preview);
    const PageTexts pages = pageTexts();
    ASSERT_GT(pages.size(), 2u);

    std::map<std::string, int> region, regionCount;
    int all = 0;
    for (const Order& o : orders)
        for (const auto& line : o.Lines) {
            region[o.Region] += line.second;
            ++regionCount[o.Region];
            all += line.second;
        }
    Texts sums, regions, totals;
    int running = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        int onPage = 0;
        bool inLines = false;
        for (const std::string& t : pages[p]) {
            if (t.rfind("Sum ", 0) == 0) sums.push_back(t);
            if (t.rfind("Region ", 0) == 0) regions.push_back(t);
            if (t.rfind("All ", 0) == 0) totals.push_back(t);
            // A line's amount follows its item: the amounts on the page are what the page sums.
            if (inLines) onPage += textToInt(t);
            inLines = t.size() > 1 && t[0] == 'i';
        }
        running += onPage;
        const std::string carried = "Page " + std::to_string(onPage) + " so far " + std::to_string(running);
        EXPECT_NE(std::find(pages[p].begin(), pages[p].end(), carried), pages[p].end())
            << "page " << p + 1 << " wants " << carried;
    }
    Texts wantSums;
    for (const Order& o : orders) {
        int sum = 0;
        for (const auto& line : o.Lines) sum += line.second;
        wantSums.push_back("Sum " + std::to_string(sum));
    }
    EXPECT_EQ(sums, wantSums);
    EXPECT_EQ(regions, (Texts{"Region " + std::to_string(region["N"]) + " in " + std::to_string(regionCount["N"]),
                              "Region " + std::to_string(region["S"]) + " in " + std::to_string(regionCount["S"])}));
    EXPECT_EQ(totals, Texts{"All " + std::to_string(all)});
    (void)summary;
}

TEST_F(Detail, LinesContinueLineByLineOverPages) {
    // One order with 25 lines: the head, the header and eight lines fill page 1; each page after it
    // repeats the header and holds nine lines, the last one the footer under the rest.
    Order big{"O1", "", {}};
    for (int l = 1; l <= 25; ++l) big.Lines.push_back({"i" + std::to_string(l), l});
    q.AddDataItems(DataSource::OpenBytes(json({big}), "orders.json")->ReadAll());
    q.SetState(rs_Preview);
    const PageTexts pages = pageTexts();
    const auto lines = [](int first, int last) {
        Texts t;
        for (int l = first; l <= last; ++l) t = t + Texts{"i" + std::to_string(l), std::to_string(l)};
        return t;
    };
    EXPECT_EQ(pages, (PageTexts{Texts{"O1", "Item"} + lines(1, 8) + Texts{"Page 1 / 3"},
                                Texts{"Item"} + lines(9, 17) + Texts{"Page 2 / 3"},
                                Texts{"Item"} + lines(18, 25) + Texts{"Sum 325", "Page 3 / 3"}}));
    // Without REPEATHEADER the continued lines start at the area's top.
    q.SetState(rs_Design);
    q.EditItem("DH")->SetProperty("REPEATHEADER", "0");
    q.SetState(rs_Preview);
    const PageTexts plain = pageTexts();
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[1].front(), "i9");
}

TEST_F(Detail, SourceIsAskedOnlyForMasterRowsAtHand) {
    // The pass over every row asks once per master row; a page drawn asks for its own master rows.
    std::vector<Order> orders;
    for (int o = 1; o <= 40; ++o) orders.push_back({"O" + std::to_string(o), "", {{"a", o}}});
    auto source = std::make_shared<LinesByOrder>(orders);
    masters(orders);
    q.AddDataSet("lines", std::shared_ptr<DetailSource>(source));
    q.SetState(rs_Preview);
    const int afterPass = source->asked;
    EXPECT_GE(afterPass, 40);
    EXPECT_LE(afterPass, 44); // a page's last master row may be asked again for the next page
    showPage(q.MaxPages() - 1);
    EXPECT_LE(source->asked - afterPass, 5); // the last page's master rows only
}

TEST_F(Detail, TailMembersFollowTheLines) {
    // A rule under the detail field in the master row moves down with the lines.
    q.EditItem("DF")->SetProperty("DATAFIELDHEIGHT", "30");
    member("END", "REGION")->SetProperty("Y1", "20");
    q.EditItem("END")->SetProperty("Y2", "30");
    q.EditItem("END")->SetProperty("FONTSIZE", "6");
    q.AddDataItems(DataSource::OpenBytes(json({kOrders[0]}), "orders.json")->ReadAll());
    q.SetState(rs_Preview);
    auto pages = q.ExportItems();
    ASSERT_TRUE(pages);
    std::map<std::string, float> tops;
    for (const auto& item : *pages->Item(1)->SubPages())
        if (item->ItemType() == 1) tops[item->TextElements()->Caption()] = item->Y1();
    // The head ("O1") at the area's top, the tail's region ("N") under the footer ("Sum 3").
    ASSERT_TRUE(tops.count("O1") && tops.count("N") && tops.count("Sum 3"));
    EXPECT_LT(tops["O1"], tops["Sum 3"]);
    EXPECT_GT(tops["N"], tops["Sum 3"]);
}

} // namespace

// While designing, the detail field stands in the data field's first row and its columns in its
// first line, as the offsets they keep say; moving either on the page writes those offsets back.
TEST_F(Detail, DesignPlacesTheDetailFieldInTheFirstRowAndItsColumnsInItsFirstLine) {
    const auto& layout = *q.GetElementItems();
    struct Case {
        const char* key;
        qRect onPage;
    };
    for (const Case& c :
         {Case{"D", {0, 110, 400, 120}}, Case{"LI", {0, 110, 100, 120}}, Case{"ORD", {0, 100, 100, 110}}}) {
        SCOPED_TRACE(c.key);
        const std::optional<qRect> box = PageBox(layout, *q.EditItem(c.key));
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ((std::vector<int32_t>{box->Left, box->Top, box->Right, box->Bottom}),
                  (std::vector<int32_t>{c.onPage.Left, c.onPage.Top, c.onPage.Right, c.onPage.Bottom}));
        EXPECT_EQ(q.PlacementProblem(c.key), "");
    }
    // The field and its column dragged down by 5 together: the column keeps its place in the line.
    SetPageBoxes(layout, {{q.EditItem("LI"), qRect{0, 115, 100, 125}}, {q.EditItem("D"), qRect{0, 115, 400, 125}}});
    EXPECT_EQ(q.EditItem("D")->Y1(), 15);
    EXPECT_EQ(q.EditItem("LI")->Y1(), 0);
    // A column below the detail field's first line is said to be out of it.
    SetPageBox(layout, *q.EditItem("LA"), qRect{200, 128, 300, 138});
    EXPECT_NE(q.PlacementProblem("LA"), "");
}
