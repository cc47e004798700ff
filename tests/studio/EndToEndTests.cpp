// A report author's whole session, driven through the real window: draw a report on an empty
// page, set its properties, load rows, preview, export, save, undo it all and redo it, close and
// open it again.
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "Document.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

TEST_F(Studio, AReportFromAnEmptyPageToPaperAndBack) {
    ASSERT_EQ(q().GetElementItems()->Count(), 1) << "a new document holds only the page";

    // A title.
    const std::string title = draw(Tool::Text, 40, 40, 500, 80);
    ASSERT_TRUE(q().ElementExist(title));
    EXPECT_EQ(property(title, "ONPRINTER"), "1") << "new elements print";
    EXPECT_EQ(property(title, "CAPTION"), "Text") << "a caption naming the kind";
    type("CAPTION", "Monthly orders");
    type("FONTSIZE", "18");
    tick("BOLD", true);
    EXPECT_EQ(property(title, "CAPTION"), "Monthly orders");
    EXPECT_EQ(property(title, "FONTSIZE"), "18");
    EXPECT_EQ(property(title, "BOLD"), "1");

    // A data field of 40 rows of 20 and three columns in its first row, bound to data keys.
    const std::string field = draw(Tool::DataField, 40, 150, 750, 950);
    ASSERT_EQ(q().getDataField(), field);
    EXPECT_EQ(property(field, "DATAFIELDHEIGHT"), "20");
    const std::vector<std::pair<int, QString>> columns = {{40, "DESCRIPTION"}, {400, "QTY"}, {550, "AMOUNT"}};
    std::vector<std::string> columnKeys;
    for (const auto& [x, key] : columns) {
        const std::string column = draw(Tool::Column, x, 152, x + 140, 168);
        columnKeys.push_back(column);
        EXPECT_EQ(property(column, "DATASOURCE"), field) << "a column drawn in the data field is its member";
        EXPECT_EQ(pageBox(column).Top, 150) << "in the field's first row";
        EXPECT_EQ(window->properties().shownValue("Y1"), "150") << "the dock shows where it stands";
        type("DATAKEY", key);
        EXPECT_EQ(property(column, "DATAKEY"), key.toStdString());
    }
    choose("ALIGNMENT", "Right"); // the amount column
    EXPECT_EQ(property(columnKeys.back(), "ALIGNMENT"), "2");

    // A summary with a total, and a page footer.
    const std::string summary = draw(Tool::Summary, 40, 960, 750, 1000);
    ASSERT_EQ(q().getSummaryField(), summary);
    const std::string total = draw(Tool::Text, 550, 965, 690, 990);
    EXPECT_EQ(property(total, "DATASOURCE"), summary) << "a text drawn in the summary is its member";
    type("CAPTION", "[SUM:AMOUNT]");
    choose("ALIGNMENT", "Right");
    const std::string footer = draw(Tool::Text, 40, 1040, 750, 1070);
    type("CAPTION", "Page [PAGE] / [MAXPAGES]");
    choose("ALIGNMENT", "Centre");
    EXPECT_EQ(property(footer, "ALIGNMENT"), "1");
    EXPECT_TRUE(window->isDirty());
    EXPECT_TRUE(window->windowTitle().contains("[*]") && window->isWindowModified());

    // The outline shows the columns under the data field and the total under the summary.
    ASSERT_NE(window->outline().item(QString::fromStdString(field)), nullptr);
    EXPECT_EQ(window->outline().item(QString::fromStdString(field))->childCount(), 3);
    EXPECT_EQ(window->outline().item(QString::fromStdString(summary))->childCount(), 1);

    // 95 rows, then the preview: 40 rows a page make three pages, the total on the last.
    prompts->fileNames.push_back(example("rows.json"));
    window->action("data-open")->trigger();
    EXPECT_EQ(window->data().rows().size(), 95u);
    window->action("view-preview")->trigger();
    ASSERT_TRUE(window->isPreview());
    Quillstone& preview = window->previewControl();
    EXPECT_EQ(preview.MaxPages(), 3);
    EXPECT_EQ(window->pageCount()->text().trimmed(), "of 3");
    QSpinBox* number = window->pageNumber();
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(number, "3");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(preview.CurrentPage(), 3);
    EXPECT_FALSE(window->action("page-next")->isEnabled());

    // The PDF: three pages with the rows' texts, the total and the footer.
    const QString pdf = file("orders.pdf");
    prompts->fileNames.push_back(pdf);
    window->action("file-export-pdf")->trigger();
    ASSERT_TRUE(QFileInfo::exists(pdf)) << (prompts->errors.empty() ? "" : prompts->errors.back().toStdString());
    EXPECT_EQ(pdfPages(pdf), 3);
    const QString text = pdfText(pdf);
    for (const char* expected :
         {"Monthly orders", "Trail jacket", "Camp stove", "145.76", "27112.49", "Page 1 / 3", "Page 3 / 3"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    EXPECT_EQ(preview.CurrentPage(), 3) << "the page shown stays";

    // The rows as CSV (chosen by the name): the three columns left to right, one line a row.
    const QString csv = file("orders.csv");
    prompts->fileNames.push_back(csv);
    window->action("file-export-table")->trigger();
    QFile rowsFile(csv);
    ASSERT_TRUE(rowsFile.open(QIODevice::ReadOnly))
        << (prompts->errors.empty() ? "" : prompts->errors.back().toStdString());
    const QList<QByteArray> lines = rowsFile.readAll().split('\n');
    EXPECT_EQ(lines.size(), 97);
    EXPECT_EQ(lines[0], "DESCRIPTION,QTY,AMOUNT\r");
    EXPECT_EQ(lines[1], "Tent pegs,2,145.76\r");
    EXPECT_EQ(preview.CurrentPage(), 3) << "the preview stays where it was";

    // Save, close, open again: the same layout.
    const QString saved = file("orders.qsr");
    prompts->fileNames.push_back(saved);
    window->action("file-save")->trigger();
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_FALSE(window->isDirty());
    EXPECT_EQ(window->currentFile(), saved);
    EXPECT_EQ(q().State(), rs_Design) << "the design never leaves the design state";
    const QString layout = layoutFingerprint(q());

    // Back in the design, every step undone leads to the empty page, and redone to the saved layout.
    window->action("view-design")->trigger();
    int steps = 0;
    for (; window->action("edit-undo")->isEnabled() && steps < 500; ++steps) window->action("edit-undo")->trigger();
    EXPECT_EQ(q().GetElementItems()->Count(), 1) << "only the page is left";
    EXPECT_TRUE(window->isDirty());
    for (int i = 0; i < steps; ++i) window->action("edit-redo")->trigger();
    EXPECT_FALSE(window->action("edit-redo")->isEnabled());
    EXPECT_EQ(layoutFingerprint(q()), layout);
    EXPECT_FALSE(window->isDirty()) << "the saved layout again";
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompts->questions.empty()) << "nothing unsaved, nothing asked";

    open();
    ASSERT_TRUE(window->openReport(saved));
    EXPECT_EQ(layoutFingerprint(q()), layout);
    EXPECT_EQ(pageBox(columnKeys.front()).Top, 150) << "columns back in the first row";
    EXPECT_FALSE(window->isDirty());
    EXPECT_FALSE(window->action("edit-undo")->isEnabled()) << "an opened report starts its own history";
}

// The preview formats a caption in the layout's LOCALE; another locale, another text; no locale,
// the neutral form.
TEST_F(Studio, ThePreviewFormatsInTheLayoutsLocale) {
    QFile layout(file("locale.qsl"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("<ELEMENTS>\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n"
                 "<LOCALE>de_DE</LOCALE>\n</CONTROL>\n<CONTROL>\n<NAME>Amount</NAME>\n<X1>40</X1>\n<Y1>40</Y1>\n"
                 "<X2>300</X2>\n<Y2>70</Y2>\n<TYPE>1</TYPE>\n<CAPTION>1234.5</CAPTION>\n<FORMATTYPE>2</FORMATTYPE>\n"
                 "<ONPRINTER>1</ONPRINTER>\n</CONTROL>\n</ELEMENTS>\n");
    layout.close();
    ASSERT_TRUE(window->openReport(file("locale.qsl")));
    auto shownAmount = [&] {
        window->action("view-preview")->trigger();
        std::string caption;
        if (auto pages = window->previewControl().ExportItems())
            for (const auto& item : *pages->Item(1)->SubPages())
                if (item->ItemType() == PageItem::Text) caption = item->TextElements()->Caption();
        window->action("view-design")->trigger();
        return caption;
    };
    EXPECT_EQ(shownAmount(), "1.234,50\u00A0€");
    q().EditItem("MAINLAYOUT")->SetProperty("LOCALE", "en_US");
    EXPECT_EQ(shownAmount(), "$1,234.50");
    // Without a locale, as the quillstone program prints it, whatever the machine's locale.
    q().EditItem("MAINLAYOUT")->SetProperty("LOCALE", "");
    EXPECT_EQ(shownAmount(), "1,234.50");
}

// Same width takes the first selected element as the measure; an element whose geometry is not
// a number keeps its box and the ones after it are still sized.
TEST_F(Studio, SameWidthSkipsAnElementWhoseBoxIsNotANumber) {
    const std::string first = draw(Tool::Box, 40, 40, 240, 80);
    const std::string odd = draw(Tool::Box, 40, 100, 100, 140);
    const std::string last = draw(Tool::Box, 40, 160, 120, 200);
    q().EditItem(odd)->SetProperty("X1", "abc");
    const int width = std::stoi(property(first, "X2")) - std::stoi(property(first, "X1"));
    window->selectElements({first, odd, last});
    window->action("same-width")->trigger();
    EXPECT_EQ(property(odd, "X1"), "abc");
    EXPECT_EQ(std::stoi(property(last, "X2")) - std::stoi(property(last, "X1")), width);
}
