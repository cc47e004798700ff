// Output that used to be lost or wrong without a word: values holding the marks of captions,
// texts and bands cut at their edges, groups that break their page rules, fills over the layout.
#include "RenderFixture.h"

#include <QTemporaryDir>
#include <cctype>
#include <functional>

#include "data/DataCells.h"
#include "output/ElementPainters.h"
#include "page/Page.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "render/Placement.h"
#include "text/TextFit.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {

using T = std::vector<std::string>;

class OutputFaults : public ReportFixture {
public:
    using ReportFixture::add;
    using ReportFixture::member;
    using ReportFixture::q;
    // The base SetUp runs first so that q is ready before its printing mode is changed.
    void SetUp() override {
        ReportFixture::SetUp();
        q.SetPrintingMode(qpm_Wysiwyg); // every element is exported
    }
    // Adds an item of type 1 over the rectangle x1,y1 to x2,y2 and sets its CAPTION. The item is
    // returned so that callers can set more properties on it, such as DATAKEY or DATASOURCE.
    ElementPtr text(const std::string& key, int x1, int y1, int x2, int y2, const std::string& caption) {
        auto e = add(key, 1, x1, y1, x2, y2);
        e->SetProperty("CAPTION", caption);
        return e;
    }
    // Each pair becomes one row with a GROUP cell and a VALUE cell, in the order given, and all
    // rows go to q in a single call.
    void data(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::vector<std::shared_ptr<DataItemCollection>> list;
        for (const auto& [group, value] : rows) {
            auto row = std::make_shared<DataItemCollection>();
            AddCell(*row, "GROUP", group);
            AddCell(*row, "VALUE", value);
            list.push_back(row);
        }
        q.AddDataItems(list);
    }
    // The exported text items of every page, top to bottom.
    std::vector<T> pageTexts() {
        std::vector<T> out;
        auto pages = q.ExportItems();
        // With no export, the result is empty, so a test that compares pages fails on the count
        // instead of dereferencing null.
        if (!pages) return out;
        for (const auto& page : *pages) {
            std::vector<std::pair<float, std::string>> items;
            for (const auto& item : *page->SubPages())
                if (item->ItemType() == 1) items.push_back({item->Y1(), item->TextElements()->Caption()});
            // Items are ordered by their top edge only. The stable sort keeps export order for
            // items that share a Y, so two texts at 210 stay as they were exported.
            std::stable_sort(items.begin(), items.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            T texts;
            for (const auto& [y, caption] : items) texts.push_back(caption);
            out.push_back(texts);
        }
        return out;
    }
    // Sets ONPRINTER on every element, exports to a temporary file and returns the text read back
    // from it. On failure it records a non-fatal failure and returns an empty string, so every
    // later find in the caller fails too.
    std::string pdf() {
        // Paper takes the elements meant for it.
        for (const auto& e : *q.ElementItems()) e->SetProperty("ONPRINTER", "1");
        // The directory and its file are removed when the function returns, which is after pdfText
        // has read them.
        QTemporaryDir dir;
        const QString file = dir.filePath("out.pdf");
        if (!q.ExportPdf(file.toStdString())) {
            ADD_FAILURE() << "no pdf";
            return {};
        }
        return pdfText(file).toStdString();
    }
};

TEST_F(OutputFaults, AValueFromTheDataIsTextWhateverItHoldsOnEveryPath) {
    // The values hold marks that captions treat specially: ampersands, bracket fields, braces and
    // stray brackets, including lone braces of one character.
    const T values{"Müller & Söhne GmbH", "A && B", "[PAGE] of [MAXPAGES]", "{1+2}", "x ] y [ z", "{", "}"};
    struct Path {
        const char* why;
        std::function<void(OutputFaults&)> layout;
    };
    const Path paths[] = {
        {"row copies of fixed row slots", [](OutputFaults& t) { t.member("C", "VALUE", 0, 300)->SetY2(16); }},
        {"row copies of rows that flow",
         [](OutputFaults& t) {
             t.member("C", "VALUE", 0, 300)->SetY2(16);
             t.q.EditItem("DF")->SetProperty("ALTBACKCOLOR", "15790320");
         }},
        {"a group header's value",
         [](OutputFaults& t) {
             // The header band spans 410 to 426, and its text item inside it is bound to VALUE
             // through the band.
             auto h = t.add("H", qsl_GroupHeader, 0, 410, 400, 426);
             h->SetProperty("GROUPKEY", "VALUE");
             t.text("HText", 0, 410, 300, 426, "")->SetProperty("DATAKEY", "VALUE");
             t.q.EditItem("HText")->SetProperty("DATASOURCE", "H");
         }},
        {"a bracket field of the summary filled by the host's system text",
         [](OutputFaults& t) {
             // Item type 5 spans 450 to 562, which is 112 units: room for the seven texts of 16
             // each that follow.
             t.add("SUM", 5, 0, 450, 400, 562);
             for (int i = 0; i < 7; ++i)
                 t.text("S" + std::to_string(i), 0, 450 + 16 * i, 300, 466 + 16 * i, "[V" + std::to_string(i) + "]")
                     ->SetProperty("DATASOURCE", "SUM");
         }},
        {"a text on the page whose caption is built from bracket fields",
         [](OutputFaults& t) {
             // Each caption wraps its field in "<" and ">", so the value is part of a longer
             // caption. The check below strips those marks again.
             for (int i = 0; i < 7; ++i)
                 t.text("P" + std::to_string(i), 0, 450 + 16 * i, 300, 466 + 16 * i, "<[V" + std::to_string(i) + "]>");
         }},
    };
    // Rows 16 high in an area of 300, on a page of 600: every path's texts fit one page.
    q.EditItem("MAINLAYOUT")->SetProperty("HEIGHT", "600");
    q.EditItem("DF")->SetY2(400);
    q.EditItem("DF")->SetProperty("DATAFIELDHEIGHT", "16");
    // Each path starts from design state with every key that any path may create removed.
    // ALTBACKCOLOR is put back to -1 so that the shading of the second path does not carry into
    // the next one.
    for (const auto& path : paths) {
        SCOPED_TRACE(path.why);
        q.SetState(rs_Design);
        for (const char* key : {"C", "H", "HText", "SUM", "S0", "S1", "S2", "S3", "S4", "S5", "S6", "P0", "P1", "P2",
                                "P3", "P4", "P5", "P6"})
            if (q.EditItem(key)) q.Delete(key);
        q.EditItem("DF")->SetProperty("ALTBACKCOLOR", "-1");
        path.layout(*this);
        // Each value is both the group and the value of its row, and system text [Vi] maps to the
        // i-th value. So every path should show the values in the order of the list.
        std::vector<std::pair<std::string, std::string>> rows;
        for (size_t i = 0; i < values.size(); ++i) {
            rows.push_back({values[i], values[i]});
            q.AddSystemText("[V" + std::to_string(i) + "]", values[i]);
        }
        data(rows);
        preview();
        const auto pages = pageTexts();
        // A failing ASSERT ends the whole test, so the paths after it are not checked.
        ASSERT_EQ(pages.size(), 1u);
        T shown;
        for (const auto& t : pages[0])
            shown.push_back(t.size() > 1 && t.front() == '<' ? t.substr(1, t.size() - 2) : t);
        EXPECT_EQ(shown, values);
        // Drawn as written: no "&" lost as a mnemonic marker, no field filled, nothing calculated.
        const std::string text = pdf();
        // (The PDF's reader may leave out the blanks of a line: they are not compared.)
        const auto solid = [](std::string t) {
            // Both sides lose their whitespace, so "A && B" is looked for as "A&&B".
            std::erase_if(t, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
            return t;
        };
        for (const auto& v : values) EXPECT_NE(solid(text).find(solid(v)), std::string::npos) << v << "\n" << text;
        // pdf switched ONPRINTER on for every element; it is switched off again before the next
        // path lays out.
        for (const auto& e : *q.ElementItems()) e->SetProperty("ONPRINTER", "0");
    }
}

TEST_F(OutputFaults, TextTallerThanItsBoxIsMarkedOnTheCanvasAndSaidOnceInTheRun) {
    // The box is 54 - 20 = 34 units high, and the text is 26-point bold.
    auto title = text("Title", 0, 20, 400, 54, "Quarterly sales by region");
    title->SetProperty("FONTSIZE", "26");
    title->SetProperty("BOLD", "1");
    auto fine = text("Fine", 0, 60, 400, 80, "Fits in its box");
    auto grows = text("Grows", 0, 60, 100, 70, "Grows to the height of the text it holds");
    grows->SetProperty("AUTOSIZE", "1");
    // Its text is known only when the report runs, which says then whether it was cut.
    text("Filled", 0, 90, 60, 100, "{[SUM:AMOUNT]/[SUM:QTY]} per [name]");
    member("C", "name"); // rows 10 high: the 10-point column is cut

    const TextFit fit = MeasureTextFit(*title);
    EXPECT_FALSE(fit.Fits());
    // Height is the box's own height of 34, while Needed is what the text asks for.
    EXPECT_EQ(fit.Height, 34);
    EXPECT_GT(fit.Needed, 34);
    EXPECT_TRUE(MeasureTextFit(*fine).Fits());
    // Measuring the one-character text "x" in Title's font shows that even a single line
    // overflows, not just wrapping.
    EXPECT_GT(MeasureTextFit(*title, "x").Needed, 34) << "a line of 26 points is taller than 34 units";
    // The canvas marks it and says why; a text that grows or fits is not marked.
    EXPECT_NE(q.PlacementProblem("Title").find("is cut"), std::string::npos) << q.PlacementProblem("Title");
    EXPECT_EQ(q.PlacementProblem("Fine"), "");
    EXPECT_EQ(q.PlacementProblem("Grows"), "");
    EXPECT_EQ(q.PlacementProblem("Filled"), "");

    rows(25);
    MessageLog log;
    preview();
    // Three pages are shown and a PDF is exported, yet each cut text must be reported only once in
    // the log.
    for (int page = 0; page < 3; ++page) showPage(page);
    QTemporaryDir dir;
    ASSERT_TRUE(q.ExportPdf(dir.filePath("out.pdf").toStdString()));
    T notes = log.texts;
    // Sorting makes the comparison independent of the order in which the notes arrive.
    std::sort(notes.begin(), notes.end());
    EXPECT_EQ(notes, (T{"the text of C is taller than its box and is cut at its edge",
                        "the text of Filled is taller than its box and is cut at its edge",
                        "the text of Title is taller than its box and is cut at its edge"}));
}

TEST_F(OutputFaults, ABandCutAtTheDataAreasEdgeIsSaidOnce) {
    struct Case {
        const char* why;
        int outer, inner; // heights of a repeated level-1 header and a level-2 header (0: none)
        T notes;
    };
    // In the second case, 80 units fit an empty page, but under the repeated 30-unit H1 the 110
    // units together do not.
    const Case cases[] = {
        {"a header taller than the data area",
         120,
         0,
         {"group band H1 does not fit in the data area of DF and is cut at its bottom edge"}},
        {"a header that fits an empty page but not under the repeated header",
         30,
         80,
         {"group band H2 does not fit in the data area of DF and is cut at its bottom edge"}},
        {"headers that fit say nothing", 30, 20, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        q.SetState(rs_Design);
        for (const char* key : {"H1", "H2"})
            if (q.EditItem(key)) q.Delete(key);
        // H1 starts at 210 and is c.outer high. An inner height of 0 leaves H2 out.
        auto h1 = add("H1", qsl_GroupHeader, 0, 210, 400, 210 + c.outer);
        h1->SetProperty("GROUPKEY", "GROUP");
        h1->SetProperty("REPEATHEADER", "1");
        if (c.inner > 0) {
            auto h2 = add("H2", qsl_GroupHeader, 0, 210, 400, 210 + c.inner);
            h2->SetProperty("GROUPKEY", "VALUE");
            h2->SetProperty("GROUPLEVEL", "2");
        }
        // All five rows share group A and split into VALUE groups a and b. H2 therefore opens
        // twice, and H1 repeats wherever the rows carry on.
        data({{"A", "a"}, {"A", "a"}, {"A", "a"}, {"A", "b"}, {"A", "b"}});
        MessageLog log;
        preview();
        // Comparing the whole log means the note must appear exactly once, or not at all when the
        // headers fit.
        EXPECT_EQ(log.texts, c.notes);
    }
}

TEST_F(OutputFaults, GroupPageRules) {
    struct Case {
        const char* why;
        std::function<void(OutputFaults&)> layout;
        std::vector<std::pair<std::string, std::string>> rows;
        std::vector<T> pages;
    };
    // Builds a 10-unit header band at 210 for one group level, plus a text named key + "T" that
    // shows the band's column.
    const auto header = [](OutputFaults& t, const std::string& key, int level, const std::string& column) {
        auto h = t.add(key, qsl_GroupHeader, 0, 210, 400, 220);
        h->SetProperty("GROUPKEY", column);
        h->SetProperty("GROUPLEVEL", std::to_string(level));
        t.text(key + "T", 0, 210, 100, 220, "")->SetProperty("DATAKEY", column);
        t.q.EditItem(key + "T")->SetProperty("DATASOURCE", key);
        return h;
    };
    // Builds a 20-unit footer on GROUP whose text counts the VALUE cells of its group. The flag
    // sets KEEPLASTROW.
    const auto footer = [](OutputFaults& t, bool keep) {
        auto f = t.add("F", qsl_GroupFooter, 0, 230, 400, 250);
        f->SetProperty("GROUPKEY", "GROUP");
        if (keep) f->SetProperty("KEEPLASTROW", "1");
        t.text("FT", 0, 230, 100, 250, "end [COUNT:VALUE]")->SetProperty("DATASOURCE", "F");
    };
    // Builds count rows of one group, with values numbered from first. For example, ("B", 1, 10)
    // gives one row, B with "10".
    const auto rowsOf = [](const std::string& group, int count, int first) {
        std::vector<std::pair<std::string, std::string>> out;
        for (int i = 0; i < count; ++i) out.push_back({group, std::to_string(first + i)});
        return out;
    };
    // a is taken by value, so the lists passed in stay unchanged.
    const auto join = [](auto a, const auto& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // In the first case, each page holds the R header text, the C header text and the two M rows.
    // The outer header moves with the inner header onto its new page instead of staying behind
    // alone.
    const Case cases[] = {
        {"an outer header that keeps together goes with an inner header that starts a new page",
         [&](OutputFaults& t) {
             header(t, "R", 1, "GROUP");
             header(t, "C", 2, "VALUE")->SetProperty("NEWPAGE", "1");
         },
         {{"A", "a"}, {"A", "a"}, {"B", "b"}, {"B", "b"}},
         {{"A", "a", "a", "a"}, {"B", "b", "b", "b"}}},
        {"a footer that does not fit moves alone by default",
         [&](OutputFaults& t) { footer(t, false); },
         join(rowsOf("A", 9, 1), rowsOf("B", 1, 10)),
         {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {"end 9", "10", "end 1"}}},
        {"KEEPLASTROW: the footer takes its group's last row along",
         [&](OutputFaults& t) { footer(t, true); },
         join(rowsOf("A", 9, 1), rowsOf("B", 1, 10)),
         {{"1", "2", "3", "4", "5", "6", "7", "8"}, {"9", "end 9", "10", "end 1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        q.SetState(rs_Design);
        // M is removed as well and added again first, so every case starts from the same layout.
        for (const char* key : {"R", "RT", "C", "CT", "F", "FT", "M"})
            if (q.EditItem(key)) q.Delete(key);
        member("M", "VALUE");
        c.layout(*this);
        data(c.rows);
        preview();
        EXPECT_EQ(pageTexts(), c.pages);
    }
}

// Each group starts a new page and resets page numbering, and the summary takes a third page.
TEST_F(OutputFaults, ASummaryPageOfItsOwnIsNotCountedAsTheLastGroups) {
    auto h = add("H", qsl_GroupHeader, 0, 210, 400, 220);
    h->SetProperty("GROUPKEY", "GROUP");
    h->SetProperty("NEWPAGE", "1");
    h->SetProperty("RESETPAGE", "1");
    member("M", "VALUE");
    text("PageNo", 0, 280, 400, 296, "Page [PAGE] / [MAXPAGES]");
    add("SUM", 5, 0, 220, 400, 300);
    data({{"X", "1"}, {"Y", "2"}, {"Y", "3"}});
    preview();
    ASSERT_EQ(q.MaxPages(), 3);
    std::vector<std::string> numbers;
    // page.back() is the text lowest on the page, which is the page number at 280.
    for (const auto& page : pageTexts()) numbers.push_back(page.back());
    // "Page 1 / 1" on the third page shows that the summary page was not counted as a second page
    // of group Y.
    EXPECT_EQ(numbers, (T{"Page 1 / 1", "Page 1 / 1", "Page 1 / 1"}));
}

TEST_F(OutputFaults, AlternateRowFillsLieUnderTheLayout) {
    QuillstoneInternals::renderEngine(q).SetPainter(std::make_shared<ElementPainters>());
    // A column rule listed before the data field, drawn over every row.
    auto rule = add("Rule", qsl_box, 200, 100, 202, 200);
    rule->SetProperty("USEBACKCOLOR", "1");
    rule->SetProperty("BACKCOLOR", "0");
    // DF is deleted and added again so that it comes after Rule in element order.
    q.Delete("DF");
    // The area runs from 100 to 200 with rows 10 high, so the second row covers 110 to 120 and y
    // 115 lies inside it.
    add("DF", 4, 0, 100, 400, 200)->SetProperty("DATAFIELDHEIGHT", "10");
    q.EditItem("DF")->SetProperty("ALTBACKCOLOR", "15790320");
    member("C", "VALUE");
    data({{"", "1"}, {"", "2"}, {"", "3"}});
    preview();
    // The page picture: the rule stays black across the shaded second row.
    auto picture = q.CurrentPagePicture();
    ASSERT_TRUE(picture);
    // At 100 % one unit is one pixel. The page's 400 units are centred in the image, and the same
    // margin is applied to y.
    ASSERT_EQ(q.Zooming(), qsl_100);
    const int pad = (picture->Image().width() - 400) / 2;
    // x 201 lies within the rule's 200 to 202, and x 300 is clear of it.
    EXPECT_EQ(picture->Image().pixelColor(201 + pad, 115 + pad), QColor(Qt::black));
    EXPECT_NE(picture->Image().pixelColor(300 + pad, 115 + pad), QColor(Qt::white)) << "the second row is shaded";
    // And in the export's paint order, every fill comes before the rule.
    auto pages = q.ExportItems();
    ASSERT_TRUE(pages);
    // Positions are counted in paint order. firstRule is the first filled black rectangle, and
    // lastFill is the last shaded one.
    int firstRule = -1, lastFill = -1, i = 0;
    for (const auto& item : *(*pages->begin())->SubPages()) {
        if (item->ItemType() == 0 && item->RectItem()->FillRect()) {
            if (item->RectItem()->BackColor() == 0 && firstRule < 0) firstRule = i;
            if (item->RectItem()->BackColor() == 15790320) lastFill = i;
        }
        ++i;
    }
    // If no rule is found, firstRule stays -1, so the second check fails as well.
    EXPECT_GE(lastFill, 0);
    EXPECT_LT(lastFill, firstRule);
}

} // namespace
