// The program's named sets: --data SET=FILE, --db SET=URL with --sql SET=QUERY, and the sets a
// report keeps, feeding the invoice example's lines three ways.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>

#include "data/DataConnection.h"
#include "designer/Quillstone.h"
#include "support/SqlSupport.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
const QString kInvoices = QStringLiteral(QS_SOURCE_DIR "/examples/invoices/");
const QString kOrdersQuery = QStringLiteral("SELECT ORDER_ID, CUSTOMER, DATE FROM orders ORDER BY ORDER_ID");
const QString kLinesQuery = QStringLiteral("lines=SELECT ITEM, DESCRIPTION, QTY, PRICE, AMOUNT FROM lines "
                                           "WHERE ORDER_ID = :ORDER_ID ORDER BY LINE_NO");

test::ProgramRun runCli(const QStringList& args) { return test::runProgramWhole(kProgram, args); }

// Each invoice's total, worked out here from the example's nested lines, in cents.
std::map<QString, int64_t> invoiceTotals() {
    QFile f(kInvoices + "orders.json");
    // If the file cannot be opened, readAll gives nothing, the parse yields an empty array and the
    // map comes back empty.
    f.open(QIODevice::ReadOnly);
    std::map<QString, int64_t> totals;
    for (const QJsonValue order : QJsonDocument::fromJson(f.readAll()).array())
        for (const QJsonValue line : order["lines"].toArray())
            totals[order["ORDER_ID"].toString()] += std::llround(line["AMOUNT"].toString().toDouble() * 100);
    return totals;
}

// The English locale groups thousands, so 123456 cents gives "1,234.56", the form the PDF text is
// matched against.
QString money(int64_t cents) { return QLocale(QLocale::English).toString(cents / 100.0, 'f', 2); }

// With -layout, pdftotext keeps a label and its amount on one line, separated by spaces, which the
// \s+ patterns below rely on.
QString pdfText(const QString& pdf) { return test::runProgram("pdftotext", {"-layout", pdf, "-"}); }

} // namespace

TEST(DetailFlags, InvoicesFromEachFeedingKindAreOneDocument) {
    QTemporaryDir dir;
    const QString db = dir.filePath("invoices.db");
    // makeSqliteFile returns an empty string on success, otherwise the message printed with the
    // failure.
    const QString made = test::makeSqliteFile(kInvoices + "invoices.sql", db);
    ASSERT_TRUE(made.isEmpty()) << made.toStdString();
    // There are three ways to feed the same lines: a CSV master with a CSV set named lines, one
    // JSON file whose orders nest their lines, and one SQLite file queried twice.
    const std::vector<QStringList> feeds = {
        {"--data", kInvoices + "orders.csv", "--data", "lines=" + kInvoices + "lines.csv"},
        {"--data", kInvoices + "orders.json"},
        {"--db", "sqlite:" + db, "--sql", kOrdersQuery, "--db", "lines=sqlite:" + db, "--sql", kLinesQuery},
    };
    std::vector<QString> texts;
    for (const QStringList& feed : feeds) {
        SCOPED_TRACE(feed.join(' ').toStdString());
        // texts.size() counts the feeds already done, so the runs write out0.pdf, out1.pdf and
        // out2.pdf.
        const QString pdf = dir.filePath(QString("out%1.pdf").arg(texts.size()));
        const auto r = runCli(QStringList{"render", kInvoices + "invoices.qsl"} + feed + QStringList{"--pdf", pdf});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("(5 pages)")) << r.out.toStdString();
        texts.push_back(pdfText(pdf));
    }
    // Comparing as std::string makes gtest print both texts when they part.
    EXPECT_EQ(texts[1].toStdString(), texts[0].toStdString());
    EXPECT_EQ(texts[2].toStdString(), texts[0].toStdString());
    // Every invoice total and the grand total, against the lines added up here.
    int64_t all = 0;
    for (const auto& [order, cents] : invoiceTotals()) {
        all += cents;
        // After the order's id, the tempered token skips only text that does not begin "Invoice
        // total", so each order is paired with the first total after it, never a later invoice's;
        // order 1001 with 25000 cents must show "Invoice total" then "250.00".
        const QRegularExpression shown(QRegularExpression::escape(order) +
                                       "(?:(?!Invoice total)[\\s\\S])*Invoice total\\s+" +
                                       QRegularExpression::escape(money(cents)));
        EXPECT_TRUE(shown.match(texts[0]).hasMatch()) << order.toStdString() << " " << money(cents).toStdString();
    }
    // The grand total is the sum over every order, behind a line count of 140.
    EXPECT_TRUE(texts[0].contains(QRegularExpression("All invoices, 140 lines\\s+" + money(all))))
        << money(all).toStdString();
}

TEST(DetailFlags, TheSetsAReportKeepsAreReadWithoutData) {
    QTemporaryDir dir;
    // Working on copies in a temporary folder lets Write and BuildFile save beside the files
    // without touching the example.
    for (const char* name : {"invoices.qsl", "orders.csv", "lines.csv"})
        ASSERT_TRUE(QFile::copy(kInvoices + name, dir.filePath(name)));
    Quillstone q;
    ASSERT_TRUE(q.LoadProjectFile(dir.filePath("invoices.qsl").toStdString()));
    DataConnection data;
    // File names the unnamed master set; each entry of Sets names one further set and its file.
    data.File = dir.filePath("orders.csv").toStdString();
    DataConnection::Set lines;
    lines.Name = "lines";
    lines.File = dir.filePath("lines.csv").toStdString();
    data.Sets = {lines};
    // Write records the connection into the layout's elements and is given the folder the files
    // sit in.
    ASSERT_TRUE(data.Write(*q.GetElementItems(), dir.path().toStdString()));
    q.BuildFile(dir.filePath("kept.qsr").toStdString());

    // This render gets no data flags, so its rows can only come from the sets kept in kept.qsr.
    const auto kept = runCli({"render", dir.filePath("kept.qsr"), "--pdf", dir.filePath("kept.pdf")});
    ASSERT_EQ(kept.code, 0) << kept.err.toStdString();
    const auto given = runCli({"render", kInvoices + "invoices.qsl", "--data", kInvoices + "orders.csv", "--data",
                               "lines=" + kInvoices + "lines.csv", "--pdf", dir.filePath("given.pdf")});
    ASSERT_EQ(given.code, 0) << given.err.toStdString();
    EXPECT_EQ(pdfText(dir.filePath("kept.pdf")).toStdString(), pdfText(dir.filePath("given.pdf")).toStdString());
}

TEST(DetailFlags, SetsThatDoNotFitAreOneClearLine) {
    QTemporaryDir dir;
    const QString db = dir.filePath("invoices.db");
    ASSERT_TRUE(test::makeSqliteFile(kInvoices + "invoices.sql", db).isEmpty());
    const QString orders = kInvoices + "orders.csv";
    // Each case has a reason shown in the trace, the flags added to the render, and a piece of
    // text its one error line must contain.
    struct Case {
        const char* why;
        QStringList args;
        QString says;
    } cases[] = {
        {"a named query without its database",
         {"--data", orders, "--sql", kLinesQuery},
         "--sql lines=QUERY needs --db lines=URL"},
        {"a named database without its query",
         {"--data", orders, "--db", "lines=sqlite:" + db},
         "--db lines=URL needs --sql lines=QUERY"},
        {"a file and a database of one name",
         {"--data", orders, "--data", "lines=" + kInvoices + "lines.csv", "--db", "lines=sqlite:" + db, "--sql",
          kLinesQuery},
         "give --data lines=FILE or --db lines=URL, not both"},
        {"a set given twice",
         {"--data", orders, "--data", "lines=a.csv", "--data", "lines=b.csv"},
         "--data lines=... is given twice"},
        {"a set's file that is not there",
         {"--data", orders, "--data", "lines=" + dir.filePath("none.csv")},
         "none.csv"},
        {"a --param no query names",
         {"--data", orders, "--db", "lines=sqlite:" + db, "--sql", kLinesQuery, "--param", "REGION=North"},
         "--param REGION: no query of the run has the parameter :REGION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto r = runCli(QStringList{"render", kInvoices + "invoices.qsl"} + c.args +
                              QStringList{"--pdf", dir.filePath("out.pdf")});
        EXPECT_EQ(r.code, 1) << r.err.toStdString();
        // Only lines prefixed "quillstone: " count as the program's own messages, and exactly one
        // must appear, whatever else goes to stderr.
        const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^quillstone: "));
        ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
        EXPECT_TRUE(lines[0].contains(c.says)) << lines[0].toStdString();
        // A refused run writes no PDF; all cases share out.pdf, so any leftover would also show in
        // later cases.
        EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));
    }
}

TEST(DetailFlags, BurstTakesEachMastersLinesAlong) {
    // One document per invoice, from two workers, each with its own lines and total.
    QTemporaryDir dir;
    const QString db = dir.filePath("invoices.db");
    ASSERT_TRUE(test::makeSqliteFile(kInvoices + "invoices.sql", db).isEmpty());
    const std::vector<QStringList> feeds = {
        {"--data", kInvoices + "orders.csv", "--data", "lines=" + kInvoices + "lines.csv"},
        {"--db", "sqlite:" + db, "--sql", kOrdersQuery, "--db", "lines=sqlite:" + db, "--sql", kLinesQuery},
    };
    const auto totals = invoiceTotals();
    for (size_t f = 0; f < feeds.size(); ++f) {
        SCOPED_TRACE(feeds[f].join(' ').toStdString());
        // Each feed renders into its own folder, so its PDFs cannot be mistaken for the other
        // run's.
        const QString out = dir.filePath(QString("run%1").arg(f));
        QDir().mkpath(out);
        // --split-by ORDER_ID with {KEY} in the path writes one PDF per order, named by its id,
        // and two jobs render at once.
        const auto r = runCli(QStringList{"render", kInvoices + "invoices.qsl"} + feeds[f] +
                              QStringList{"--split-by", "ORDER_ID", "--jobs", "2", "--pdf", out + "/{KEY}.pdf"});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        for (const auto& [order, cents] : totals) {
            const QString text = pdfText(out + "/" + order + ".pdf");
            EXPECT_TRUE(
                text.contains(QRegularExpression("Invoice total\\s+" + QRegularExpression::escape(money(cents)))))
                << order.toStdString();
            // In a split document, "All invoices" must equal that invoice's own total, so each
            // document sums only the lines of its own master row.
            EXPECT_TRUE(text.contains(
                QRegularExpression("All invoices, \\d+ lines\\s+" + QRegularExpression::escape(money(cents)))))
                << order.toStdString() << ": the document's lines only";
        }
    }
}
