// The data dock reads rows where they live: JSON and CSV files and database queries, through the
// library's data sources.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <functional>

#include "DataPanel.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

namespace {
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST_F(Studio, CsvRowsWithTheChosenSeparator) {
    write(file("orders.csv"), "ITEM;DESCRIPTION;AMOUNT\r\n1;\"Tent; large\";10.50\r\n2;Stove;4.25\r\n");
    window->action("csv-semicolon")->trigger();
    prompts->fileNames.push_back(file("orders.csv"));
    window->action("data-open")->trigger();
    ASSERT_EQ(window->data().rows().size(), 2u)
        << (prompts->errors.empty() ? "" : prompts->errors.back().toStdString());
    EXPECT_EQ(window->data().columns, (std::vector<std::string>{"ITEM", "DESCRIPTION", "AMOUNT"}));
    EXPECT_EQ(window->data().cell(0, "DESCRIPTION"), "Tent; large");
    EXPECT_TRUE(window->data().isNumeric("AMOUNT"));
    EXPECT_FALSE(window->data().isNumeric("DESCRIPTION"));
    EXPECT_EQ(window->dataPanel().table()->item(1, 1)->text(), "Stove");

    // The separator is remembered; a broken file is named with its line.
    open();
    EXPECT_TRUE(window->action("csv-semicolon")->isChecked());
    write(file("broken.csv"), "A;B\n1;\"open\n");
    EXPECT_FALSE(window->loadData(file("broken.csv")));
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors.front().contains("broken.csv:")) << prompts->errors.front().toStdString();
}

TEST_F(Studio, ADatabaseQueryFillsTheReportAndIsRemembered) {
    const QString db = file("shop.db");
    {
        QSqlDatabase sql = QSqlDatabase::addDatabase("QSQLITE", "studio-test");
        sql.setDatabaseName(db);
        ASSERT_TRUE(sql.open());
        QSqlQuery q(sql);
        ASSERT_TRUE(q.exec("CREATE TABLE lines (ORDER_NO INTEGER, ITEM TEXT, AMOUNT REAL)"));
        for (int i = 1; i <= 30; ++i)
            ASSERT_TRUE(
                q.exec(QStringLiteral("INSERT INTO lines VALUES (%1, 'Item %2', %3)").arg(i % 2).arg(i).arg(i)));
        sql.close();
    }
    QSqlDatabase::removeDatabase("studio-test");

    prompts->query = QueryChoice{"sqlite:" + db, "SELECT ITEM, AMOUNT FROM lines WHERE ORDER_NO = :order", {"order=1"}};
    window->action("data-query")->trigger();
    ASSERT_TRUE(prompts->errors.empty()) << prompts->errors.front().toStdString();
    EXPECT_EQ(window->data().rows().size(), 15u) << "the parameter is bound";
    EXPECT_EQ(window->data().columns, (std::vector<std::string>{"ITEM", "AMOUNT"}));

    // The rows fill a report laid out from them, with their total.
    prompts->listReport = ListReportOptions{QStringLiteral("Odd lines"), 0, false};
    window->action("file-report-from-data")->trigger();
    ASSERT_TRUE(window->exportPdf(file("odd.pdf")));
    const QString text = pdfText(file("odd.pdf"));
    EXPECT_TRUE(text.contains("Item 29"));
    EXPECT_FALSE(text.contains("Item 30"));
    EXPECT_TRUE(text.contains("225")) << "1 + 3 + ... + 29";

    // The query comes back after a restart; a failing one says why and keeps the rows.
    prompts->query.reset();
    open();
    EXPECT_EQ(window->settings().value("Query/sql"), "SELECT ITEM, AMOUNT FROM lines WHERE ORDER_NO = :order");
    EXPECT_EQ(window->settings().value("Query/parameters"), "order=1");
    prompts->query = QueryChoice{"sqlite:" + db, "SELECT nothing FROM nowhere", {}};
    EXPECT_FALSE(window->queryDatabase());
    ASSERT_EQ(prompts->queryErrors.size(), 1u) << "the reason is shown in the query dialog";
    EXPECT_TRUE(prompts->errors.empty()) << "not in a second box over it";
    EXPECT_TRUE(window->data().empty());

    // An address with a password is refused by the reader and never kept.
    prompts->query = QueryChoice{"postgresql://me:secret@localhost:1/db", "SELECT 1", {}};
    EXPECT_FALSE(window->queryDatabase());
    EXPECT_FALSE(window->settings().value("Query/url").contains("secret"));
    ASSERT_EQ(prompts->queryErrors.size(), 2u);
    EXPECT_FALSE(prompts->queryErrors.back().contains("secret"));
}

TEST_F(Studio, AReportKeepsItsRowsFileAndOpensWithIt) {
    ASSERT_TRUE(QDir(work.path()).mkpath("data") && QDir(work.path()).mkpath("reports"));
    write(file("data/orders.csv"), "ITEM;AMOUNT\n1;10.50\n2;4.25\n3;7\n");
    window->action("csv-semicolon")->trigger();
    ASSERT_TRUE(window->loadData(file("data/orders.csv")));
    prompts->listReport = ListReportOptions{QStringLiteral("Orders"), 0, false};
    window->action("file-report-from-data")->trigger();
    ASSERT_TRUE(window->saveAs(file("reports/orders.qsr")));

    // Moved together, the report still finds its rows beside it.
    ASSERT_TRUE(QDir(work.path()).mkpath("moved"));
    ASSERT_TRUE(QDir(work.path()).rename("reports", "moved/reports"));
    ASSERT_TRUE(QDir(work.path()).rename("data", "moved/data"));

    open(); // a restart: the studio holds no rows
    window->action("csv-auto")->trigger();
    ASSERT_TRUE(window->openReport(file("moved/reports/orders.qsr")));
    EXPECT_TRUE(prompts->errors.empty());
    ASSERT_EQ(window->data().rows().size(), 3u) << window->statusBar()->currentMessage().toStdString();
    EXPECT_EQ(window->data().cell(0, "AMOUNT"), "10.50") << "read with the kept separator";
    ASSERT_TRUE(window->exportPdf(file("orders.pdf")));
    EXPECT_TRUE(pdfText(file("orders.pdf")).contains("21.75"));
    EXPECT_FALSE(window->isDirty());

    // A rows file that is gone: the report opens, says so once in the status bar, and keeps
    // its connection when saved again.
    ASSERT_TRUE(QFile::remove(file("moved/data/orders.csv")));
    open();
    ASSERT_TRUE(window->openReport(file("moved/reports/orders.qsr")));
    EXPECT_TRUE(prompts->errors.empty());
    EXPECT_TRUE(window->data().empty());
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("orders.csv")) << "names the missing file";
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("missing"));
    ASSERT_TRUE(window->saveAs(file("moved/reports/again.qsr")));
    write(file("moved/data/orders.csv"), "ITEM;AMOUNT\n9;1\n");
    open();
    ASSERT_TRUE(window->openReport(file("moved/reports/again.qsr")));
    EXPECT_EQ(window->data().rows().size(), 1u);

    // Clearing the rows drops the connection from the next save.
    window->clearData();
    ASSERT_TRUE(window->saveAs(file("moved/reports/none.qsr")));
    open();
    ASSERT_TRUE(window->openReport(file("moved/reports/none.qsr")));
    EXPECT_TRUE(window->data().empty());
    EXPECT_FALSE(window->statusBar()->currentMessage().contains("missing"));
}

TEST_F(Studio, AReportKeepsItsQueryAndAsksBeforeRunningIt) {
    const QString db = file("shop.db");
    {
        QSqlDatabase sql = QSqlDatabase::addDatabase("QSQLITE", "studio-kept");
        sql.setDatabaseName(db);
        ASSERT_TRUE(sql.open());
        QSqlQuery q(sql);
        ASSERT_TRUE(q.exec("CREATE TABLE lines (ORDER_NO INTEGER, ITEM TEXT, AMOUNT REAL)"));
        for (int i = 1; i <= 6; ++i)
            ASSERT_TRUE(
                q.exec(QStringLiteral("INSERT INTO lines VALUES (%1, 'Item %2', %3)").arg(i % 2).arg(i).arg(i)));
        sql.close();
    }
    QSqlDatabase::removeDatabase("studio-kept");
    prompts->query = QueryChoice{"sqlite:" + db, "SELECT ITEM, AMOUNT FROM lines WHERE ORDER_NO = :order", {"order=0"}};
    ASSERT_TRUE(window->queryDatabase());
    prompts->listReport = ListReportOptions{QStringLiteral("Even lines"), 0, false};
    window->action("file-report-from-data")->trigger();
    ASSERT_TRUE(window->saveAs(file("even.qsr")));

    // Declined: nothing runs, the report opens without rows.
    open();
    ASSERT_TRUE(window->openReport(file("even.qsr")));
    ASSERT_EQ(prompts->questions.size(), 1u);
    EXPECT_TRUE(prompts->lastDetails.contains("WHERE ORDER_NO = :order"));
    EXPECT_TRUE(window->data().empty());
    EXPECT_TRUE(prompts->errors.empty());

    // Agreed: the query runs with its kept parameter.
    open();
    prompts->answers = {true};
    ASSERT_TRUE(window->openReport(file("even.qsr")));
    ASSERT_EQ(window->data().rows().size(), 3u);
    ASSERT_TRUE(window->exportPdf(file("even.pdf")));
    EXPECT_TRUE(pdfText(file("even.pdf")).contains("12")) << "2 + 4 + 6";
}

// Other rows in an unchanged layout are a change to the report (saving keeps the new connection
// in it): every way that replaces or closes the report asks first, and the title shows the mark.
TEST_F(Studio, OtherRowsInAnOpenedReportAreAskedAboutBeforeTheyGo) {
    write(file("a.csv"), "ITEM,AMOUNT\n1,10\n2,20\n");
    write(file("b.csv"), "ITEM,AMOUNT\n3,30\n");
    ASSERT_TRUE(window->loadData(file("a.csv")));
    EXPECT_FALSE(window->isDirty()) << "rows loaded into an untouched new document are nothing to lose";
    prompts->listReport = ListReportOptions{QStringLiteral("Orders"), 0, false};
    window->action("file-report-from-data")->trigger();
    ASSERT_TRUE(window->saveAs(file("orders.qsr")));

    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"another rows file", [&] { ASSERT_TRUE(window->loadData(file("b.csv"))); }},
        {"the same file with another separator",
         [&] {
             window->action("csv-semicolon")->trigger();
             ASSERT_TRUE(window->loadData(file("a.csv")));
             window->action("csv-auto")->trigger();
         }},
        {"rows cleared", [&] { window->clearData(); }},
    };
    struct Command {
        const char* name;
        std::function<bool()> run;
    };
    const std::vector<Command> commands = {
        {"new", [&] { return window->newDocument(); }},
        {"open", [&] { return window->openReport(file("orders.qsr")); }},
        {"new from data",
         [&] {
             return window->newReportFromData(ListReportOptions{QStringLiteral("Other"), 0, false});
         }},
        {"close", [&] { return window->close(); }},
    };
    for (const auto& change : changes)
        for (const auto& command : commands) {
            const std::string name = std::string(change.name) + ", " + command.name;
            open();
            ASSERT_TRUE(window->openReport(file("orders.qsr"))) << name;
            ASSERT_EQ(window->data().rows().size(), 2u) << name;
            EXPECT_FALSE(window->isDirty()) << name;
            EXPECT_FALSE(window->isWindowModified()) << name;
            change.make();
            EXPECT_TRUE(window->isDirty()) << name;
            EXPECT_TRUE(window->isWindowModified()) << name << ": the title's mark";
            const QString before = layoutFingerprint(q());
            prompts->questions.clear();
            prompts->unsaved = {Prompts::Unsaved::Cancel};
            EXPECT_FALSE(command.run()) << name;
            EXPECT_EQ(prompts->questions.size(), 1u) << name;
            EXPECT_EQ(layoutFingerprint(q()), before) << name << ": the report stays";
            EXPECT_EQ(window->currentFile(), file("orders.qsr")) << name;
        }

    // The same rows file loaded again is no change; saving makes the new rows the report's own.
    open();
    ASSERT_TRUE(window->openReport(file("orders.qsr")));
    ASSERT_TRUE(window->loadData(file("a.csv")));
    EXPECT_FALSE(window->isDirty());
    ASSERT_TRUE(window->loadData(file("b.csv")));
    prompts->unsaved = {Prompts::Unsaved::Save};
    ASSERT_TRUE(window->newDocument());
    open();
    ASSERT_TRUE(window->openReport(file("orders.qsr")));
    EXPECT_EQ(window->data().rows().size(), 1u) << "saved when asked, with the rows of b.csv";
}

// A second set of rows for the invoice example's detail field: added from the data dock under the
// name its DETAILSET gives, listed there, filling the lines of the preview and the PDF, kept with
// the report and read again when it opens; forgetting the rows forgets the sets.
TEST_F(Studio, NamedSetsFillTheLinesAndAreKeptWithTheReport) {
    const QString example = QStringLiteral(QS_SOURCE_DIR "/examples/invoices/");
    for (const char* name : {"invoices.qsl", "orders.csv", "lines.csv"})
        ASSERT_TRUE(QFile::copy(example + name, file(name)));
    ASSERT_TRUE(window->openReport(file("invoices.qsl")));
    ASSERT_TRUE(window->loadData(file("orders.csv")));
    prompts->fileNames.push_back(file("lines.csv"));
    prompts->texts.push_back(QStringLiteral("lines"));
    window->action("data-add-set")->trigger();
    ASSERT_EQ(window->dataSets().size(), 1u);
    auto* panel = window->findChild<DataPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->sets()->text().contains("lines")) << panel->sets()->text().toStdString();
    EXPECT_TRUE(panel->sets()->text().contains("140")) << "the set's rows are counted";

    const auto invoiceText = [&](const QString& name) {
        EXPECT_TRUE(window->exportPdf(file(name)));
        return pdfText(file(name));
    };
    const QString made = invoiceText("made.pdf");
    EXPECT_TRUE(made.contains("Invoice total")) << made.toStdString();
    EXPECT_TRUE(made.contains("160.40")) << "the first invoice's lines are summed";
    EXPECT_TRUE(made.contains("All invoices, 140 lines"));

    ASSERT_TRUE(window->saveAs(file("invoices.qsr")));
    open(); // a restart: the studio holds no rows and no sets
    ASSERT_TRUE(window->openReport(file("invoices.qsr")));
    ASSERT_EQ(window->dataSets().size(), 1u);
    EXPECT_TRUE(window->dataSets()[0].loaded());
    EXPECT_FALSE(window->isDirty());
    EXPECT_EQ(invoiceText("opened.pdf").toStdString(), made.toStdString());

    // Other rows for the report keep its sets; a name that is no name is refused.
    ASSERT_TRUE(window->loadData(file("orders.csv")));
    EXPECT_EQ(window->dataSets().size(), 1u);
    EXPECT_FALSE(window->addDataSet(file("lines.csv"), QStringLiteral("two words")));
    EXPECT_EQ(prompts->errors.size(), 1u);
    window->clearData();
    EXPECT_TRUE(window->dataSets().empty());
    panel = window->findChild<DataPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->sets()->isHidden());
}
