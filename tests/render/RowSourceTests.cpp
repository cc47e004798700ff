/*
 * Checks that a report fed from a pull-style row source fetches only the rows of the pages it
 * draws, and that it yields exactly the same page items as the same rows held in a data table.
 * RecordingRows serves slices of a fixed row list and logs every count and range it is asked for,
 * so each test can match that log against what it previewed, refreshed or exported. pixels and
 * describe turn exported pages into text, so two whole exports compare with plain string equality.
 * The PulledRows fixture builds rows with deliberate gaps and a layout whose amount, barcode,
 * footer and summary elements print.
 */
#include "RenderFixture.h"

#include <QHash>
#include <sstream>

#include "data/DataCells.h"
#include "data/DataTable.h"
#include "output/ElementPainters.h"
#include "page/Page.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "platform/Picture.h"
#include "render/RowSource.h"
#include "support/RecordingEvents.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {

// Rows made on request; remembers what it was asked for.
class RecordingRows : public RowSource {
public:
    explicit RecordingRows(std::vector<std::shared_ptr<DataItemCollection>> rows,
                           std::vector<std::pair<std::string, std::string>> texts = {})
        : m_rows(std::move(rows)), m_texts(std::move(texts)) {}
    // Counts each call, so a test can check that one preview reads the row total only once.
    int64_t RowCount() override {
        ++counted;
        return static_cast<int64_t>(m_rows.size());
    }
    // Logs the request before answering, so a request past the end is recorded too. The loop stops
    // at the end of the list: First 20 and Count 10 over 25 rows returns rows 20 to 24, five
    // items.
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override {
        asked.emplace_back(First, Count);
        std::vector<std::shared_ptr<DataItemCollection>> out;
        for (int64_t r = First; r < First + Count && r < static_cast<int64_t>(m_rows.size()); ++r)
            out.push_back(m_rows[static_cast<size_t>(r)]);
        return out;
    }
    // Returns the texts given to the constructor, the same on every call; they are empty when none
    // were given.
    std::vector<std::pair<std::string, std::string>> SystemTexts() override { return m_texts; }

    // Public so tests read them directly: counted is the number of RowCount calls, and asked holds
    // the (first, count) pairs in call order.
    int counted = 0;
    std::vector<std::pair<int64_t, int32_t>> asked;

private:
    std::vector<std::shared_ptr<DataItemCollection>> m_rows;
    std::vector<std::pair<std::string, std::string>> m_texts;
};

// The pixels of a picture, or "-" without one.
std::string pixels(const PicturePtr& picture) {
    // A null pointer and a null picture both print as a dash, so items without images still
    // compare equal.
    if (!picture || picture->IsNull()) return "-";
    const QImage& image = picture->Image();
    // Copies the raw pixel bytes so that qHash can fingerprint them; sizeInBytes is narrowed to
    // int for the QByteArray constructor.
    const QByteArray bits(reinterpret_cast<const char*>(image.constBits()), static_cast<int>(image.sizeInBytes()));
    // Size plus hash: two pictures print alike only when their dimensions match and their pixel
    // bytes hash alike.
    return std::to_string(image.width()) + "x" + std::to_string(image.height()) + ":" + std::to_string(qHash(bits));
}

// Every field of every item, page by page: two exports that print alike are alike.
std::string describe(Page& page) {
    std::ostringstream out;
    // Key and index head each page, so a misnumbered page differs even when its items are
    // identical.
    out << "page " << page.Key() << " " << page.PageIndex() << "\n";
    for (const auto& item : *page.SubPages()) {
        // All five parts are printed for every item, whatever its type, so a stray value in a part
        // the type does not use still shows up as a difference.
        auto t = item->TextElements();
        auto r = item->RectItem();
        auto b = item->BorderClass();
        auto im = item->ImageItem();
        auto bc = item->BarCodeClass();
        out << item->ItemType() << " '" << item->Caption() << "' [" << item->X1() << " " << item->Y1() << " "
            << item->X2() << " " << item->Y2() << "] border " << item->BorderSize() << " " << item->BorderColor() << " "
            << b->LeftBorder() << b->TopBorder() << b->RightBorder() << b->BottomBorder() << " text '" << t->Caption()
            << "' " << t->FontName() << " " << t->FontSize() << " " << t->Bold() << t->Italic() << t->Underline() << " "
            << t->FontColor() << " " << t->HAlign() << t->VAlign() << " " << t->BackColor() << " rect " << r->FillRect()
            << " " << r->BackColor() << " image " << im->ImageX1() << " " << im->ImageY1() << " " << im->PictureWidth()
            << "x" << im->PictureHeight() << " " << im->AutoFit() << im->HasImage() << im->HAlign() << im->VAlign()
            << " " << im->ImageUrl() << " " << pixels(im->ImageHC()) << " barcode " << bc->ImageX1() << " "
            << bc->ImageY1() << " " << bc->PictureWidth() << "x" << bc->PictureHeight() << " " << bc->HAlign()
            << bc->VAlign() << " " << pixels(bc->ImageHC()) << "\n";
    }
    return out.str();
}

// A null export describes as an empty string, which differs from any export that has a page.
std::string describe(const std::shared_ptr<Pages>& pages) {
    std::string out;
    if (pages)
        for (const auto& page : *pages) out += describe(*page);
    return out;
}

} // namespace

class PulledRows : public ReportFixture {
protected:
    // Rows with a name, an amount with a back colour on every third row, a key no column shows,
    // a row without an amount and a row whose amount carries no DataItem.
    std::vector<std::shared_ptr<DataItemCollection>> makeRows(int count) {
        std::vector<std::shared_ptr<DataItemCollection>> list;
        for (int i = 1; i <= count; ++i) {
            auto row = std::make_shared<DataItemCollection>();
            AddCell(*row, "name", "Row " + std::to_string(i));
            if (i == 7) {
                row->Add("amount", "10.5"); // without a DataItem: shows no text
            } else if (i != 5) {
                // std::to_string of a double writes six decimals, so row 2 gets 3.000000; rows 3,
                // 6, 9 and so on get back colour 0x00FF00, the others 0.
                AddCell(*row, "amount", std::to_string(i * 1.5), i % 3 == 0 ? 0x00FF00 : 0);
            }
            // Codes run 1007, 1014, 1021 and so on, and the barcode column reads them.
            AddCell(*row, "code", std::to_string(1000 + i * 7));
            // A key that no element reads, so extra keys in a row must not change the output.
            AddCell(*row, "unshown", "x");
            list.push_back(row);
        }
        return list;
    }
    void layout() {
        member("C", "name");
        // Every element in this layout sets ONPRINTER to 1; the comparisons in the tests go
        // through the exported items.
        auto amount = member("A", "amount", 200, 300);
        amount->SetProperty("ALIGNMENT", "2");
        amount->SetProperty("ONPRINTER", "1");
        q.EditItem("C")->SetProperty("ONPRINTER", "1");
        // The barcode has its own box at 310 to 390 and reads its value from the code key of data
        // source DF.
        auto code = add("B", qsl_barcode, 310, 0, 390, 10);
        code->SetProperty("DATASOURCE", "DF");
        code->SetProperty("DATAKEY", "code");
        code->SetProperty("BARTYPE", "2");
        code->SetProperty("BARHEIGHT", "8");
        code->SetProperty("ONPRINTER", "1");
        // The held-rows test expects this footer to read total 480, which is 1.5 times (325 minus
        // 5): row 5 alone has no amount, and row 7's bare 10.5 is still counted.
        add("FOOT", 1, 0, 250, 400, 270)->SetProperty("CAPTION", "Page [PAGE] of [MAXPAGES], total [SUM:amount]");
        q.EditItem("FOOT")->SetProperty("ONPRINTER", "1");
        summary(30);
        q.EditItem("SUMTXT")->SetProperty("CAPTION", "Sum");
        q.EditItem("SUMTXT")->SetProperty("ONPRINTER", "1");
    }
};

// 25 rows at ten per page give three pages. Finding that needs one RowCount call, and only page
// 1's ten rows are fetched.
TEST_F(PulledRows, TheSourceIsAskedOnlyForThePagesDrawn) {
    member("C", "name");
    auto source = std::make_shared<RecordingRows>(makeRows(25));
    q.SetRowSource(source);
    preview();
    EXPECT_EQ(q.MaxPages(), 3);
    EXPECT_EQ(source->counted, 1);
    EXPECT_EQ(shownRows(), expectedRows(1, 10));
    EXPECT_EQ(source->asked, (std::vector<std::pair<int64_t, int32_t>>{{0, 10}}));
    q.Refresh(); // the same page again needs no rows
    // LastPage goes straight to page 3 without fetching page 2: the log steps from {0, 10} to {20,
    // 5}.
    q.LastPage();
    EXPECT_EQ(shownRows(), expectedRows(21, 25));
    // The last page asks for the five rows there are, not a whole page.
    EXPECT_EQ(source->asked, (std::vector<std::pair<int64_t, int32_t>>{{0, 10}, {20, 5}}));
    q.SetPage(-1); // a page before the first shows its slots empty and asks for no rows
    EXPECT_EQ(shownRows(), std::vector<std::string>(10, ""));
    // Still two requests: neither the refresh nor the page before the first fetched anything.
    EXPECT_EQ(source->asked.size(), 2u);
}

// Runs the same layout twice, first with held rows and then with pulled rows, and requires the two
// descriptions to be identical.
TEST_F(PulledRows, PageItemsEqualThoseOfHeldRows) {
    layout();
    // The painters of the control, so that boxes, back colours and barcodes are recorded too.
    QuillstoneInternals::renderEngine(q).SetPainter(std::make_shared<ElementPainters>());
    DataTable table;
    for (const auto& row : makeRows(25)) table.Append(row);
    q.AddDataItems(table);
    preview();
    const std::string held = describe(q.ExportItems());
    // These asserts make sure the held output is rich enough to be worth comparing: it has the
    // last row, the summary caption, barcode bars and the footer total.
    ASSERT_NE(held.find("Row 25"), std::string::npos);
    ASSERT_NE(held.find("Sum"), std::string::npos);
    ASSERT_NE(held.find("4 ''"), std::string::npos) << held; // the barcode column drew its bars
    ASSERT_NE(held.find("total 480"), std::string::npos);    // the column facts as system texts

    // Returns to design before the data is swapped, and only then previews again from the source.
    q.SetState(rs_Design);
    // The source gets the table's own rows, plus its column facts as system texts, so the footer's
    // sum can come from them without the table.
    q.SetRowSource(std::make_shared<RecordingRows>(table.Rows(), table.Facts().SystemTexts()));
    preview();
    EXPECT_EQ(describe(q.ExportItems()), held);

    // Page by page, the same items.
    std::string byPage;
    int pages = 0;
    // The callback always returns true. The export must then report success, visit as many pages
    // as MaxPages, and print the same text as a single ExportItems call.
    EXPECT_TRUE(q.ExportItemsByPage([&](const std::shared_ptr<Page>& page) {
        ++pages;
        byPage += describe(*page);
        return true;
    }));
    EXPECT_EQ(pages, q.MaxPages());
    EXPECT_EQ(byPage, describe(q.ExportItems()));
}

// 35 rows make four pages of ten.
TEST_F(PulledRows, APageByPageExportStopsWhenAsked) {
    member("C", "name")->SetProperty("ONPRINTER", "1");
    q.SetRowSource(std::make_shared<RecordingRows>(makeRows(35)));
    preview();
    test::RecordingEvents errors;
    // Errors are recorded from here on, so only the export's own reports count.
    q.SetEventSink(&errors);
    std::vector<std::string> keys;
    // The callback returns true after page 1 (one key, 1 < 2) and false after page 2, so exactly
    // two pages are handed over and the export returns false.
    EXPECT_FALSE(q.ExportItemsByPage([&](const std::shared_ptr<Page>& page) {
        keys.push_back(page->Key());
        return keys.size() < 2;
    }));
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(errors.errors.empty()); // stopping is not a failure of the printer
    // The page on show is still the first one after a stopped export.
    EXPECT_EQ(q.CurrentPage(), 1);
}

// A source is set first, then rows(3) hands over held rows. The preview shows one page of three
// rows, and the source is never asked for rows.
TEST_F(PulledRows, HeldRowsHandedOverLaterReplaceTheSource) {
    member("C", "name");
    auto source = std::make_shared<RecordingRows>(makeRows(25));
    q.SetRowSource(source);
    rows(3);
    preview();
    EXPECT_EQ(q.MaxPages(), 1);
    EXPECT_EQ(shownRows(), expectedRows(1, 3));
    EXPECT_TRUE(source->asked.empty());
}
