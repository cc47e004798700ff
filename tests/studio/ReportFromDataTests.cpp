// "New report from data": which columns get totals and which are money, what the layout makes of
// the author's choices, and the dialog that collects them.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "DataRows.h"
#include "NewElements.h"
#include "ReportFromData.h"
#include "ReportFromDataDialog.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

namespace {

// Order lines as accounting systems write them, with the columns whose totals mean nothing.
class ReportRules : public ::testing::Test {
protected:
    // The folder holds the CSV written by SetUp and is removed with it when each test ends, so no
    // test sees another's file.
    QTemporaryDir dir;
    // Filled by SetUp with the three order lines below; every ReportRules test starts from these
    // same rows.
    DataRows data;
    void SetUp() override {
        // The base name "order lines", without its extension, is what the proposed title is later
        // expected to be.
        const QString path = dir.filePath("order lines.csv");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The columns cover each rule the proposals test: identifiers, text, a quantity, prices, a
        // rate, a percentage, amounts, an unknown name written with two decimals, a score, a year
        // and a weight.
        f.write("ORDER_NO,Description,Qty,UnitPrice,VAT_RATE,DISCOUNT_PCT,LineTotal,Betrag,Score,Year,Weight\n"
                "1001,Tent,2,1249.50,0.19,5,2499.00,12.30,7,2025,3.5\n"
                "1002,Stove,1,89.90,0.19,0,89.90,1.05,9,2025,1.2\n"
                "1003,Socks,12,4.25,0.07,10,51.00,2.00,4,2026,0.1\n");
        f.close();
        QString reason;
        // The reason text is filled when reading fails and is added to the failure message.
        ASSERT_TRUE(readRowsFile(path, 0, data, reason)) << reason.toStdString();
    }
    // Returns "(no element)" when the key is missing, so a failed comparison prints something
    // readable instead of dereferencing a null element.
    std::string property(Quillstone& q, const std::string& key, const std::string& name) {
        auto e = q.EditItem(key);
        return e ? e->GetProperty(name) : std::string("(no element)");
    }
    // The element of the layout showing the data key in the data field.
    ElementPtr column(Quillstone& q, const std::string& key) {
        // Both the key and the container must match, so an element with the same DATAKEY outside
        // the data field is skipped. Returns nullptr when the column was not laid out.
        for (const auto& e : *q.GetElementItems())
            if (e->GetProperty("DATAKEY") == key && e->GetProperty("DATASOURCE") == q.getDataField()) return e;
        return nullptr;
    }
    // Collects, in element order, the captions of one container that begin with "[SUM:". rfind at
    // position 0 only checks that prefix.
    std::vector<std::string> sums(Quillstone& q, const std::string& container) {
        std::vector<std::string> found;
        for (const auto& e : *q.GetElementItems())
            if (e->GetProperty("DATASOURCE") == container && e->GetProperty("CAPTION").rfind("[SUM:", 0) == 0)
                found.push_back(e->GetProperty("CAPTION"));
        return found;
    }
};

} // namespace

// Each column of the CSV is checked against both proposals, and then the whole proposal built from
// them.
TEST_F(ReportRules, TotalsOnlyForAmountsAndQuantitiesAndMoneyWhereItIsWrittenSo) {
    struct Case {
        const char* column;
        bool total;
        bool money;
    };
    // Identifiers, rates, percentages, scores and years get no total even though they are numbers.
    // UnitPrice is money, but a sum of unit prices is not proposed.
    for (const Case& c :
         {Case{"ORDER_NO", false, false}, Case{"Description", false, false}, Case{"Qty", true, false},
          Case{"UnitPrice", false, true}, Case{"VAT_RATE", false, false}, Case{"DISCOUNT_PCT", false, false},
          Case{"LineTotal", true, true}, Case{"Betrag", true, true}, // a name it does not know: two decimals say money
          Case{"Score", false, false}, Case{"Year", false, false}, Case{"Weight", true, false}}) {
        EXPECT_EQ(proposeTotal(data, c.column), c.total) << c.column;
        EXPECT_EQ(proposeMoney(data, c.column), c.money) << c.column;
    }
    // The proposal keeps all 11 columns. Its totals follow column order, and examples holds the
    // first row's values, so index 1 is the Description of the first order, "Tent".
    const ListReportOptions o = proposeListReport(data);
    EXPECT_EQ(o.title, "order lines");
    EXPECT_EQ(o.columns.size(), 11);
    EXPECT_EQ(*o.totals, (QStringList{"Qty", "LineTotal", "Betrag", "Weight"}));
    EXPECT_FALSE(o.numeric.contains("Description"));
    EXPECT_EQ(o.examples.value(1), "Tent");
}

// The chosen options are deliberately odd: totals on a column that has no proposed total and on a
// text column, and grouping by a hidden column.
TEST_F(ReportRules, TheLayoutFollowsTheChosenColumnsTotalsMoneyAndGroups) {
    Quillstone q;
    q.SetState(rs_Design);
    ListReportOptions o = proposeListReport(data);
    o.columns = {"Description", "Qty", "UnitPrice", "LineTotal"};
    // Two of these survive in the layout. UnitPrice stays because it was asked for explicitly, and
    // Description is dropped because it is text.
    o.totals = QStringList{"LineTotal", "UnitPrice", "Description"}; // a text column cannot have one
    o.money = QStringList{"UnitPrice", "LineTotal"};
    o.groupBy = {"Year"}; // grouped by a column that is not shown
    o.title = "Sales 2026";
    // Only the four chosen columns count. Year is used for grouping but is not laid out as a
    // column.
    EXPECT_EQ(buildListReport(q, data, o), 4u) << "the columns laid out, as the status bar says";

    EXPECT_EQ(q.getDataFieldMembers()->Count(), 4);
    EXPECT_EQ(q.EditItem("MAINLAYOUT")->GetProperty("DOCTITLE"), "Sales 2026") << "the PDF's title";
    // ORDER_NO is not among the chosen columns, so the data field has no element for it.
    EXPECT_EQ(column(q, "ORDER_NO"), nullptr);
    std::vector<std::string> summary = sums(q, q.getSummaryField());
    // The summary's order is not what is checked here, only its contents.
    std::sort(summary.begin(), summary.end());
    EXPECT_EQ(summary, (std::vector<std::string>{"[SUM:LineTotal]", "[SUM:UnitPrice]"}));
    const std::vector<std::string> bands = bandKeys(q);
    // One group for Year gives two bands. The second is the footer that repeats the totals.
    ASSERT_EQ(bands.size(), 2u);
    // The footer lists its sums in column order, UnitPrice before LineTotal, even though the
    // options list LineTotal first.
    EXPECT_EQ(sums(q, bands[1]), (std::vector<std::string>{"[SUM:UnitPrice]", "[SUM:LineTotal]"}))
        << "the group footer totals what the summary totals";

    // Money with two decimals and thousands separated, in the rows and in the totals.
    for (const char* key : {"UnitPrice", "LineTotal"}) {
        EXPECT_EQ(column(q, key)->GetProperty("FORMATTYPE"), "1") << key;
        EXPECT_EQ(column(q, key)->GetProperty("CUSTOMFORMAT"), "#,##0.00") << key;
    }
    // A quantity is not money and keeps no format of its own.
    EXPECT_EQ(column(q, "Qty")->GetProperty("FORMATTYPE"), "");
    // The summary total of a money column takes the same format as the column itself.
    EXPECT_EQ(property(q, "SumLineTotal", "CUSTOMFORMAT"), "#,##0.00");

    // Neighbouring columns keep a clear gap: a right-aligned number never meets the next text.
    std::vector<std::pair<int, int>> spans;
    const auto members = q.getDataFieldMembers();
    // Gathers the left and right edge of each data-field member. Sorting by left edge puts
    // neighbours next to each other.
    for (const auto& m : *members) {
        auto e = q.EditItem(m->Key());
        spans.emplace_back(e->X1(), e->X2());
    }
    std::sort(spans.begin(), spans.end());
    // Each gap between one column's right edge and the next column's left edge must be at least
    // 12.
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_GE(spans[i].first - spans[i - 1].second, 12) << i;

    // Nothing chosen for the totals: no summary at all.
    Quillstone plain;
    plain.SetState(rs_Design);
    // With an empty list of totals and no groups, there is no footer and no summary, but the
    // columns are still laid out.
    o.totals = QStringList();
    o.groupBy.clear();
    buildListReport(plain, data, o);
    EXPECT_TRUE(plain.getSummaryField().empty());
    EXPECT_EQ(plain.getDataFieldMembers()->Count(), 4);

    // A column added from the field list stands in line with the wizard's: one dropped where a
    // removed column was.
    const auto wizard = column(q, "Qty")->Box();
    // This is the page position of Description, so a drop point inside it lands where that column
    // stood once it is deleted.
    const auto freed = PageBox(*q.GetElementItems(), *column(q, "Description")); // where it stands
    ASSERT_TRUE(freed);
    const std::string freedKey = column(q, "Description")->Key();
    q.Delete(freedKey);
    // The drop point is one unit inside the freed box's top-left corner.
    const ColumnAdded added = addDataColumn(q, data, "ORDER_NO", QPointF(freed->Left + 1, freed->Top + 1));
    ASSERT_EQ(added.problem, ColumnAdded::Problem::None);
    // The new column takes the wizard row's top and bottom, not the height of the exact point it
    // was dropped at.
    EXPECT_EQ(q.EditItem(added.key)->Box()->Top, wizard->Top);
    EXPECT_EQ(q.EditItem(added.key)->Box()->Bottom, wizard->Bottom);
}

// Slashes, colons and question marks are removed, and so are the dots of "..", so
// "../../etc/passwd" becomes "etcpasswd". A blank title becomes "Report". Non-ASCII letters and
// typographic quotes are kept, and ".qsr" is always appended.
TEST(ReportFileName, TheTitleWithoutWhatFileNamesCannotHold) {
    for (const auto& [title, name] : std::vector<std::pair<QString, QString>>{{"Sales 2026", "Sales 2026.qsr"},
                                                                              {"Q1/Q2: North?", "Q1Q2 North.qsr"},
                                                                              {"../../etc/passwd", "etcpasswd.qsr"},
                                                                              {"  ", "Report.qsr"},
                                                                              {"Umsätze “Nord”", "Umsätze “Nord”.qsr"}})
        EXPECT_EQ(reportFileName(title), name) << title.toStdString();
}

TEST_F(ReportRules, TheDialogStartsFromTheProposalAndGivesTheChoices) {
    ReportFromDataDialog dialog(proposeListReport(data));
    QTreeWidget* columns = dialog.columns();
    // One tree line per column, all 11 of them.
    ASSERT_EQ(columns->topLevelItemCount(), 11);
    // Finds a line by its column-0 text. value(0) returns null when no line matches.
    const auto line = [&](const QString& name) { return columns->findItems(name, Qt::MatchExactly).value(0); };
    // Column 0 of a line means shown, column 1 means total and column 2 means money.
    EXPECT_EQ(line("Qty")->checkState(1), Qt::Checked);
    EXPECT_EQ(line("UnitPrice")->checkState(1), Qt::Unchecked) << "no total of unit prices unless asked for";
    EXPECT_EQ(line("UnitPrice")->checkState(2), Qt::Checked);
    // A text column has no check state at all in the total column, so it shows no box to tick.
    EXPECT_FALSE(line("Description")->data(1, Qt::CheckStateRole).isValid()) << "no total for texts";

    line("ORDER_NO")->setCheckState(0, Qt::Unchecked);
    line("UnitPrice")->setCheckState(1, Qt::Checked);
    line("LineTotal")->setCheckState(2, Qt::Unchecked);
    // The dialog's first line edit is the title field. The later check of o.title depends on that.
    dialog.findChild<QLineEdit*>()->setText("Lines");
    auto* groupBy = dialog.findChild<QComboBox*>("group-by-1");
    // The combo box's items carry the column names as data, so findData("Year") picks the Year
    // item.
    groupBy->setCurrentIndex(groupBy->findData("Year"));
    // Under the choice, the condition groups depend on.
    auto* hint = dialog.findChild<QLabel*>("group-by-hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().contains("sorted by these columns")) << hint->text().toStdString();
    const ListReportOptions o = dialog.options();
    EXPECT_EQ(o.title, "Lines");
    EXPECT_FALSE(o.columns.contains("ORDER_NO"));
    EXPECT_EQ(o.columns.size(), 10);
    // UnitPrice joins the totals in its column position, between Qty and LineTotal.
    EXPECT_EQ(*o.totals, (QStringList{"Qty", "UnitPrice", "LineTotal", "Betrag", "Weight"}));
    // Unchecking money for LineTotal leaves UnitPrice and Betrag, which were proposed as money.
    EXPECT_EQ(*o.money, (QStringList{"UnitPrice", "Betrag"}));
    EXPECT_EQ(o.groupBy, QStringList{"Year"});
}

TEST_F(Studio, ANewReportFromDataIsFirstSavedUnderItsTitle) {
    ASSERT_TRUE(window->loadData(example("rows.json")));
    // This is the queued answer to the report dialog. Only its title matters here.
    prompts->listReport = ListReportOptions{QStringLiteral("Orders of May"), 0, false};
    window->action("file-report-from-data")->trigger();
    // This file name answers the save dialog. The test checks where that dialog started, not where
    // it saved.
    prompts->fileNames.push_back(file("kept.qsr"));
    window->action("file-save")->trigger();
    EXPECT_TRUE(prompts->dialogStart.endsWith("/Orders of May.qsr")) << prompts->dialogStart.toStdString();
}

// Orders and a named set of their lines that share ORDER_ID: "New report from data" offers each
// order with its lines under it, and the report sums each order's lines and every line, checked
// against the lines added up here.
TEST_F(Studio, ANewReportFromTwoSetsThatShareAKeyHasEachRowsLines) {
    const QString example = QStringLiteral(QS_SOURCE_DIR "/examples/invoices/");
    ASSERT_TRUE(window->loadData(example + "orders.csv"));
    ASSERT_TRUE(window->addDataSet(example + "lines.csv", QStringLiteral("lines")));
    // Passing the data sets lets the proposal find "lines", which shares ORDER_ID with the loaded
    // orders, and propose it as the detail.
    const ListReportOptions proposal = proposeListReport(window->data(), window->dataSets());
    EXPECT_EQ(proposal.offeredSet, "lines");
    EXPECT_EQ(proposal.offeredKey, "ORDER_ID");
    EXPECT_EQ(proposal.detailSet, "lines") << "offered and proposed";
    // Without any set there is nothing to offer.
    EXPECT_TRUE(proposeListReport(window->data()).offeredSet.isEmpty()) << "no set, no offer";
    {
        ReportFromDataDialog dialog(proposal);
        auto* detail = dialog.findChild<QCheckBox*>("report-detail");
        ASSERT_NE(detail, nullptr);
        EXPECT_TRUE(detail->text().contains("lines"));
        // Unticking the detail box clears detailSet in the options the dialog returns.
        detail->setChecked(false);
        EXPECT_TRUE(dialog.options().detailSet.isEmpty());
    }

    prompts->listReport = proposal;
    prompts->listReport->title = QStringLiteral("Orders");
    window->action("file-report-from-data")->trigger();
    // An empty PlacementProblem for every element means the generated layout places everything it
    // holds.
    for (const auto& e : *q().GetElementItems()) EXPECT_EQ(q().PlacementProblem(e->Key()), "") << e->Key();
    ASSERT_TRUE(window->exportPdf(file("orders.pdf")));
    const QString text = pdfText(file("orders.pdf"));

    // Each order's lines and their sum (the amount is a line's last field), and all of them.
    QFile lines(example + "lines.csv");
    ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
    // Skips the header line.
    lines.readLine();
    std::map<QString, int64_t> perOrder;
    int64_t all = 0;
    while (!lines.atEnd()) {
        const QString line = QString::fromUtf8(lines.readLine()).trimmed();
        if (line.isEmpty()) continue;
        // Sums are kept in whole cents so that adding many decimals cannot drift. For example,
        // "12.30" becomes 1230.
        const int64_t cents = std::llround(line.section(',', -1).toDouble() * 100);
        perOrder[line.section(',', 0, 0)] += cents;
        all += cents;
    }
    // Formats cents as English text with two decimals and thousands separators. For example,
    // 123456 becomes "1,234.56".
    const auto money = [](int64_t cents) { return QLocale(QLocale::English).toString(cents / 100.0, 'f', 2); };
    for (const auto& [order, cents] : perOrder) {
        // Its sum before the next order's number.
        const QRegularExpression shown(QRegularExpression::escape(order) + "(?:(?!INV-)[\\s\\S])*\\b" +
                                       QRegularExpression::escape(money(cents)) + "\\b");
        EXPECT_TRUE(shown.match(text).hasMatch()) << order.toStdString() << " " << money(cents).toStdString();
    }
    // The grand total of every line may appear anywhere in the PDF text.
    EXPECT_TRUE(text.contains(money(all))) << money(all).toStdString();
    EXPECT_TRUE(text.contains("Tent pegs")) << "the lines' own columns";
}
