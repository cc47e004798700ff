#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "data/DataConnection.h"
#include "designer/Quillstone.h"
#include "document/ReportDocument.h"
#include "support/LimitedProcess.h"
#include "support/SqlSupport.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
const QString kExample = QStringLiteral(QS_SOURCE_DIR "/examples/order-summary/");

using Result = test::ProgramRun;

Result runCli(const QStringList& args) { return test::runProgramWhole(kProgram, args); }

// A failed run: exit code 1 (never a crash) and exactly one line on standard error.
void expectOneLineError(const Result& r, const QString& mentions) {
    EXPECT_EQ(r.code, 1) << r.err.toStdString();
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^quillstone: "));
    ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(lines[0].contains(mentions)) << lines[0].toStdString();
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data) {
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return f.fileName();
}

} // namespace

TEST(CommandLine, RendersTheSampleToPdfAndPngs) {
    QTemporaryDir dir;
    const Result r = runCli({"render", kExample + "order-summary.qsl", "--data", kExample + "rows.json", "--pdf",
                             dir.filePath("out.pdf"), "--png", dir.filePath("page")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("out.pdf")));
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(QFile::exists(dir.filePath(QString("page-%1.png").arg(p))));
    EXPECT_FALSE(QFile::exists(dir.filePath("page-4.png")));
    EXPECT_TRUE(QDir(dir.path()).entryList({".*.part"}, QDir::Files | QDir::Hidden).isEmpty());
    // The barcode in the PNG output reads back with an independent decoder.
    QProcess zbar;
    zbar.start("zbarimg", {"--raw", "-q", dir.filePath("page-2.png")});
    ASSERT_TRUE(zbar.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), "QS-2026-0042");
}

TEST(CommandLine, ExportsPageItemsAsJson) {
    QTemporaryDir dir;
    const Result r = runCli({"export", kExample + "order-summary.qsl", "--data", kExample + "rows.json", "--json",
                             dir.filePath("items.json")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QFile f(dir.filePath("items.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(doc["unit"].toString(), "mm");
    const QJsonArray pages = doc["pages"].toArray();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].toObject()["page"].toString(), "1");
    bool sawRow = false, sawTotal = false;
    for (const auto& page : pages)
        for (const auto& item : page.toObject()["items"].toArray()) {
            const QString caption = item.toObject()["text"].toObject()["caption"].toString();
            sawRow |= caption == "Tent pegs";
            sawTotal |= caption.startsWith("EUR ");
        }
    EXPECT_TRUE(sawRow);
    EXPECT_TRUE(sawTotal);
}

TEST(CommandLine, ExportedItemsLeaveOutDefaults) {
    QTemporaryDir dir;
    const Result r = runCli({"export", kExample + "order-summary.qsl", "--data", kExample + "rows.csv", "--json",
                             dir.filePath("items.json")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QFile f(dir.filePath("items.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QJsonParseError error{};
    const QJsonObject doc = QJsonDocument::fromJson(f.readAll(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    int texts = 0, plain = 0;
    for (const auto& page : doc["pages"].toArray())
        for (const auto& value : page.toObject()["items"].toArray()) {
            const QJsonObject item = value.toObject();
            EXPECT_TRUE(item.contains("box"));
            if (item["kind"].toString() != "text") continue;
            ++texts;
            const QJsonObject text = item["text"].toObject();
            // No member holds its default: false, 0, an empty text, no back colour, Arial, 12 pt.
            for (const auto& key : text.keys()) {
                SCOPED_TRACE(key.toStdString());
                const QJsonValue v = text[key];
                EXPECT_FALSE(v.isBool() && !v.toBool());
                EXPECT_FALSE(v.isDouble() && v.toDouble() == 0);
                EXPECT_FALSE(v.isString() && (v.toString().isEmpty() || v.toString() == "-1"));
            }
            EXPECT_NE(text["font"].toString(), "Arial");
            EXPECT_NE(text["size"].toDouble(), 12.0);
            if (!text.contains("bold") && !item.contains("border")) ++plain;
        }
    EXPECT_GT(texts, 100);
    EXPECT_GT(plain, 0);
}

TEST(CommandLine, ErrorsAreOneClearLine) {
    QTemporaryDir dir;
    const QString layout = kExample + "order-summary.qsl";
    const QString badJson = writeFile(dir, "bad.json", "[{\"ITEM\": 1,}");
    const QString notRows = writeFile(dir, "obj.json", "{\"ITEM\": 1}");
    const QString empty = writeFile(dir, "empty.qsl", "no layout in here");
    const QString dbFile = dir.filePath("orders.db");
    ASSERT_TRUE(test::makeSqliteFile(kExample + "orders.sql", dbFile).isEmpty());
    // A report file saved under one key and read with another.
    Quillstone q;
    ASSERT_TRUE(q.LoadProjectFile(layout.toStdString()));
    q.SetBuildCode("secret");
    q.SetTempFolder(dir.path().toStdString() + "/");
    const QString keyed = dir.filePath("keyed.qsr");
    ASSERT_TRUE(q.BuildFile(keyed.toStdString()));

    struct Case {
        const char* why;
        QStringList args;
        QString mentions;
    } cases[] = {
        {"missing report", {"render", dir.filePath("none.qsl"), "--pdf", dir.filePath("x.pdf")}, "no such file"},
        {"wrong key", {"info", keyed, "--key", "other"}, "wrong --key"},
        {"bad JSON", {"render", layout, "--data", badJson, "--pdf", dir.filePath("x.pdf")}, "bad JSON"},
        {"rows not an array", {"render", layout, "--data", notRows, "--pdf", dir.filePath("x.pdf")}, "array"},
        {"no layout", {"info", empty}, "no layout"},
        {"unwritable output", {"render", layout, "--pdf", dir.filePath("missing/dir/x.pdf")}, "cannot write"},
        {"unwritable json", {"export", layout, "--json", "/proc/quillstone.json"}, "cannot write"},
        {"unknown option", {"render", layout, "--colour", "red"}, "unknown option"},
        {"unknown command", {"draw", layout}, "unknown command"},
        {"bad zoom", {"render", layout, "--png", dir.filePath("p"), "--zoom", "12"}, "--zoom"},
        {"no printer", {"print", layout, "--printer", "No Such Printer"}, "printing on 'No Such Printer' failed"},
        {"CSV error names the line",
         {"render", layout, "--data", QS_TEST_DATA "/csv/unterminated.csv", "--pdf", dir.filePath("x.pdf")},
         QS_TEST_DATA "/csv/unterminated.csv:3: unterminated quoted field"},
        {"unknown data kind",
         {"render", layout, "--data", layout, "--pdf", dir.filePath("x.pdf")},
         "cannot tell the kind"},
        {"bad separator",
         {"render", layout, "--data", kExample + "rows.csv", "--csv-separator", "|", "--pdf", dir.filePath("x.pdf")},
         "--csv-separator takes"},
        {"no database file",
         {"render", layout, "--db", "sqlite:" + dir.filePath("none.db"), "--sql", "SELECT 1", "--pdf",
          dir.filePath("x.pdf")},
         "no such file"},
        {"SQL error",
         {"render", layout, "--db", "sqlite:" + dbFile, "--sql", "SELEC 1", "--pdf", dir.filePath("x.pdf")},
         "sqlite:" + dbFile + ": near \"SELEC\": syntax error"},
        {"parameter without a value",
         {"render", layout, "--db", "sqlite:" + dbFile, "--sql", "SELECT :a AS A", "--pdf", dir.filePath("x.pdf")},
         "no value for the parameter :a"},
        {"parameter form",
         {"render", layout, "--db", "sqlite:" + dbFile, "--sql", "SELECT :a AS A", "--param", "a", "--pdf",
          dir.filePath("x.pdf")},
         "--param takes NAME=VALUE"},
        {"both kinds of data",
         {"render", layout, "--data", kExample + "rows.csv", "--db", "sqlite:" + dbFile, "--sql", "SELECT 1", "--pdf",
          dir.filePath("x.pdf")},
         "give --data or --db, not both"},
        {"query without database",
         {"render", layout, "--sql", "SELECT 1", "--pdf", dir.filePath("x.pdf")},
         "--sql needs --db"},
        {"two outputs that are one file",
         {"render", layout, "--pdf", dir.filePath("x.pdf"), "--csv", dir.filePath("./sub/../x.pdf")},
         "--pdf and --csv name the same file"},
        {"raw CSV values without a CSV copy",
         {"render", layout, "--pdf", dir.filePath("x.pdf"), "--csv-raw"},
         "--csv-raw goes with --csv OUT.csv"},
        {"password in the URL",
         {"render", layout, "--db", "postgresql://me:hunter2@localhost/db", "--sql", "SELECT 1", "--pdf",
          dir.filePath("x.pdf")},
         "a password does not go into the database URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Result r = runCli(c.args);
        expectOneLineError(r, c.mentions);
        EXPECT_FALSE(r.err.contains("hunter2"));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf"))); // no half file from the failed runs
    // The right key reads it.
    const Result ok = runCli({"info", keyed, "--key", "secret"});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.out.contains("TotalValue"));
}

TEST(CommandLine, FeedsTheSampleFromJsonCsvAndSqlite) {
    // The sample's rows as a JSON file, a CSV file and a SQLite database made from its SQL text:
    // the same report from each.
    QTemporaryDir dir;
    const QString db = dir.filePath("orders.db");
    const QString made = test::makeSqliteFile(kExample + "orders.sql", db);
    ASSERT_TRUE(made.isEmpty()) << made.toStdString();
    const QString layout = kExample + "order-summary.qsl";
    const std::vector<QStringList> feeds = {
        {"--data", kExample + "rows.json"},
        {"--data", kExample + "rows.csv"},
        {"--db", "sqlite:" + db, "--sql",
         "SELECT ITEM, DESCRIPTION, QTY, PRICE, AMOUNT FROM order_lines WHERE ORDER_NO = :order ORDER BY ITEM",
         "--param", "order=2026-0042"},
    };
    std::vector<QString> texts;
    for (const auto& feed : feeds) {
        SCOPED_TRACE(feed.join(' ').toStdString());
        const QString pdf = dir.filePath(QString("out%1.pdf").arg(texts.size()));
        const Result r = runCli(QStringList{"render", layout} + feed + QStringList{"--pdf", pdf});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        texts.push_back(test::runProgram("pdftotext", {"-layout", pdf, "-"}));
    }
    EXPECT_TRUE(texts[0].contains("EUR 27,112.49")); // the total of the order's amounts
    EXPECT_TRUE(texts[0].contains("41.00"));         // a whole price, shown with its cents
    EXPECT_EQ(texts[1].toStdString(), texts[0].toStdString());
    EXPECT_EQ(texts[2].toStdString(), texts[0].toStdString());
}

// The PostgreSQL client library (and the TLS, Kerberos and LDAP libraries it brings) is loaded
// by a run that asks a server, not by every run at start.
TEST(CommandLine, OnlyARunThatAsksAServerLoadsItsClientLibrary) {
    QTemporaryDir dir;
    const auto loaded = [&](const QStringList& feed) {
        const Result r = test::runProgramWhole(kProgram,
                                               QStringList{"render", kExample + "order-summary.qsl"} + feed +
                                                   QStringList{"--pdf", dir.filePath("o.pdf")},
                                               120000, [](QProcess& p) {
                                                   QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                                                   env.insert("LD_DEBUG", "files");
                                                   p.setProcessEnvironment(env);
                                               });
        EXPECT_TRUE(r.err.contains("file=libQt6Gui.so.6")) << "the loader's trace is missing";
        return std::make_pair(r, r.err.contains(QRegularExpression("file=libpq\\.so")));
    };
    const auto [fromJson, jsonLoads] = loaded({"--data", kExample + "rows.json"});
    EXPECT_EQ(fromJson.code, 0);
    EXPECT_FALSE(jsonLoads);
    // No server listens in an empty folder: the run fails to connect, having loaded the library.
    const auto [fromServer, serverLoads] =
        loaded({"--db", "postgresql://me@/sales?host=" + dir.filePath("no-server"), "--sql", "SELECT 1"});
    EXPECT_EQ(fromServer.code, 1);
    EXPECT_TRUE(fromServer.err.contains("cannot connect")) << fromServer.err.right(400).toStdString();
    EXPECT_TRUE(serverLoads);
}

// A report that keeps its data connection renders without --data or --db: a rows file found
// beside it, or a query with its parameters (--param gives others); --data and --db still win.
TEST(CommandLine, UsesTheDataTheReportKeepsUnlessDataIsGiven) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(kExample + "logo.png", dir.filePath("logo.png")));
    ASSERT_TRUE(QFile::copy(kExample + "rows.csv", dir.filePath("rows.csv")));
    const QString db = dir.filePath("orders.db");
    ASSERT_TRUE(test::makeSqliteFile(kExample + "orders.sql", db).isEmpty());
    // Saves the sample with a connection; false when the connection was refused.
    const auto saveWith = [&](const QString& name, const DataConnection& connection) {
        ReportDocument doc;
        EXPECT_TRUE(doc.LoadProjectFile((kExample + "order-summary.qsl").toStdString()));
        if (!connection.Write(*doc.ElementItems(), dir.path().toStdString())) return false;
        writeFile(dir, name, QByteArray::fromStdString(doc.LayoutText()));
        return true;
    };
    const auto pdfText = [&](const QStringList& args) {
        const QString pdf = dir.filePath("out.pdf");
        QFile::remove(pdf);
        const Result r = runCli(QStringList{"render"} + args + QStringList{"--pdf", pdf});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return test::runProgram("pdftotext", {"-layout", pdf, "-"});
    };
    const QString given = pdfText({kExample + "order-summary.qsl", "--data", kExample + "rows.csv"});
    ASSERT_TRUE(given.contains("EUR 27,112.49"));

    DataConnection file;
    file.File = dir.filePath("rows.csv").toStdString();
    ASSERT_TRUE(saveWith("with-file.qsl", file));
    EXPECT_EQ(pdfText({dir.filePath("with-file.qsl")}).toStdString(), given.toStdString());

    DataConnection query;
    query.Url = "sqlite:" + db.toStdString();
    query.Query = "SELECT ITEM, DESCRIPTION, QTY, PRICE, AMOUNT FROM order_lines WHERE ORDER_NO = :order ORDER BY ITEM";
    query.Parameters = {{"order", "2026-0042"}};
    ASSERT_TRUE(saveWith("with-query.qsl", query));
    EXPECT_EQ(pdfText({dir.filePath("with-query.qsl")}).toStdString(), given.toStdString());
    EXPECT_FALSE(pdfText({dir.filePath("with-query.qsl"), "--param", "order=none"}).contains("Tent pegs"))
        << "--param replaces the kept value";

    // --data wins over the kept connection.
    const QString one = writeFile(dir, "one.json", R"([{"ITEM": "1", "DESCRIPTION": "Given item", "QTY": 1,
        "PRICE": 2.5, "AMOUNT": 2.5}])");
    const QString overridden = pdfText({dir.filePath("with-file.qsl"), "--data", one});
    EXPECT_TRUE(overridden.contains("Given item"));
    EXPECT_FALSE(overridden.contains("Tent pegs"));

    // The kept rows file is an input like --data: no output may be written over it.
    expectOneLineError(runCli({"render", dir.filePath("with-file.qsl"), "--pdf", dir.filePath("rows.csv")}),
                       "rows.csv");
    QFile kept(dir.filePath("rows.csv"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("ITEM,DESCRIPTION"));

    // A password written into the file by hand is refused as on the command line.
    DataConnection secret = query;
    secret.Url = "postgresql://me:hunter2@localhost/db";
    EXPECT_FALSE(saveWith("never.qsl", secret));
    QFile withQuery(dir.filePath("with-query.qsl"));
    ASSERT_TRUE(withQuery.open(QIODevice::ReadOnly));
    QByteArray layout = withQuery.readAll();
    layout.replace(QByteArray("sqlite:") + db.toUtf8(), "postgresql://me:hunter2@localhost/db");
    writeFile(dir, "by-hand.qsl", layout);
    const Result r = runCli({"render", dir.filePath("by-hand.qsl"), "--pdf", dir.filePath("x.pdf")});
    expectOneLineError(r, "a password does not go into the database URL");
    EXPECT_FALSE(r.err.contains("hunter2"));
}

// A layout that names its LOCALE prints numbers and amounts the locale's way; the same layout
// without it keeps the fixed formatting above.
TEST(CommandLine, ALayoutsLocaleFormatsItsNumbers) {
    QTemporaryDir dir;
    QFile source(kExample + "order-summary.qsl");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray layout = source.readAll();
    layout.replace("<NAME>MAINLAYOUT</NAME>", "<NAME>MAINLAYOUT</NAME>\n<LOCALE>de_DE</LOCALE>");
    writeFile(dir, "order-summary.qsl", layout);
    ASSERT_TRUE(QFile::copy(kExample + "logo.png", dir.filePath("logo.png")));
    const Result r = runCli({"export", dir.filePath("order-summary.qsl"), "--data", kExample + "rows.json", "--json",
                             dir.filePath("items.json")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QFile f(dir.filePath("items.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString items = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(items.contains(QString::fromUtf8("\"27.112,49\u00A0€\""))) << "the total in euros, German style";
    EXPECT_TRUE(items.contains("\"41,00\"")) << "a whole price with its cents after a comma";
    EXPECT_FALSE(items.contains("EUR 27,112.49"));
}

// Ctrl+C (or a termination request) stops a run between two pages: exit code 130, one line
// saying so, and neither the target nor its temporary file is left in the folder.
TEST(CommandLine, AStoppedRunLeavesNoFile) {
    QTemporaryDir dir;
    QByteArray csv = "ITEM,DESCRIPTION,QTY,PRICE,AMOUNT\n";
    for (int i = 1; i <= 20000; ++i) csv += QByteArray::number(i) + ",Tent pegs,1,1.00,1.00\n";
    const QString rows = writeFile(dir, "rows.csv", csv);
    QDir out(dir.filePath("out"));
    ASSERT_TRUE(out.mkpath("."));
    struct Case {
        const char* name;
        QStringList args;
        int signal;
    };
    const QString layout = kExample + "order-summary.qsl";
    const std::vector<Case> cases = {
        {"pdf", {"render", layout, "--data", rows, "--pdf", out.filePath("report.pdf")}, SIGINT},
        {"json", {"export", layout, "--data", rows, "--json", out.filePath("items.json")}, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess p;
        p.start(kProgram, c.args);
        ASSERT_TRUE(p.waitForStarted());
        // The output is opened, without a name, once the rows are read, before the first page is
        // drawn; the stop comes while the pages are drawn.
        for (int i = 0; i < 3000 && !test::writesUnnamedIn(p.processId(), out.path()); ++i) QThread::msleep(20);
        ASSERT_TRUE(test::writesUnnamedIn(p.processId(), out.path())) << "no output was opened";
        ::kill(static_cast<pid_t>(p.processId()), c.signal);
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(p.exitCode(), 130) << err.toStdString();
        EXPECT_TRUE(err.contains("quillstone: stopped; no output written")) << err.toStdString();
        EXPECT_EQ(out.entryList(QDir::Files | QDir::Hidden), QStringList()) << "a file was left behind";
    }
}

// Groups need no flag: the bands come from the layout, and what the output leaves out or cuts is
// said in notes, one line each, on a run that succeeds.
TEST(CommandLine, GroupedReportNotesWhatItLeavesOut) {
    QTemporaryDir dir;
    auto element = [](const QString& body) { return "<CONTROL>\n" + body + "</CONTROL>\n\n"; };
    const QString layout =
        "<ELEMENTS>\n\n" + element("<NAME>MAINLAYOUT</NAME>\n<WIDTH>400</WIDTH>\n<HEIGHT>300</HEIGHT>\n") +
        element("<NAME>DF</NAME>\n<X1>0</X1>\n<Y1>100</Y1>\n<X2>400</X2>\n<Y2>200</Y2>\n<TYPE>4</TYPE>\n"
                "<DATAFIELDHEIGHT>20</DATAFIELDHEIGHT>\n<CANSPLIT>0</CANSPLIT>\n<ONPRINTER>1</ONPRINTER>\n") +
        element(
            "<NAME>Text</NAME>\n<X1>0</X1>\n<Y1>0</Y1>\n<X2>60</X2>\n<Y2>20</Y2>\n<TYPE>1</TYPE>\n"
            "<DATASOURCE>DF</DATASOURCE>\n<DATAKEY>TEXT</DATAKEY>\n<CANGROW>1</CANGROW>\n<ONPRINTER>1</ONPRINTER>\n") +
        element("<NAME>Loose</NAME>\n<X1>0</X1>\n<Y1>220</Y1>\n<X2>400</X2>\n<Y2>240</Y2>\n<TYPE>8</TYPE>\n"
                "<ONPRINTER>1</ONPRINTER>\n") +
        element("<NAME>Page</NAME>\n<X1>0</X1>\n<Y1>260</Y1>\n<X2>400</X2>\n<Y2>280</Y2>\n<TYPE>1</TYPE>\n"
                "<CAPTION>[GROUPPAGE] of [GROUPPAGES]</CAPTION>\n<ONPRINTER>1</ONPRINTER>\n") +
        "</ELEMENTS>\n";
    QString huge;
    for (int i = 0; i < 80; ++i) huge += QString("word%1 ").arg(i);
    const QString rows = "[{\"TEXT\": \"short\"}, {\"TEXT\": \"" + huge + "\"}, {\"TEXT\": \"last\"}]";
    const Result r = runCli({"render", writeFile(dir, "grouped.qsl", layout.toUtf8()), "--data",
                             writeFile(dir, "rows.json", rows.toUtf8()), "--pdf", dir.filePath("out.pdf")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("(3 pages)")) << r.out.toStdString();
    const QStringList notes = r.err.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(notes, (QStringList{"note: group band Loose has no GROUPKEY and is not printed",
                                  "note: row 2 does not fit in the data area of DF and is cut at its bottom edge"}))
        << r.err.toStdString();
    EXPECT_TRUE(test::pdfText(dir.filePath("out.pdf")).contains("3 of 3"));
}

// info says under each element what the designer's red frame would say: nothing for the example,
// whose columns stand in their data field's first row, and why for one that reaches out of it.
TEST(CommandLine, InfoTellsThePlacementProblems) {
    QTemporaryDir dir;
    const Result example = runCli({"info", kExample + "order-summary.qsl"});
    EXPECT_EQ(example.code, 0) << example.err.toStdString();
    EXPECT_TRUE(example.out.contains("colQty"));
    EXPECT_FALSE(example.out.contains("warning:")) << example.out.toStdString();

    QFile f(kExample + "order-summary.qsl");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray layout = f.readAll();
    const QByteArray qty = "<NAME>colQty</NAME>\n<X1>430</X1>\n<Y1>3</Y1>\n<X2>500</X2>\n<Y2>21</Y2>";
    ASSERT_TRUE(layout.contains(qty));
    layout.replace(qty, "<NAME>colQty</NAME>\n<X1>430</X1>\n<Y1>3</Y1>\n<X2>500</X2>\n<Y2>40</Y2>");
    const Result tall = runCli({"info", writeFile(dir, "tall.qsl", layout)});
    EXPECT_EQ(tall.code, 0) << tall.err.toStdString();
    EXPECT_TRUE(tall.out.contains("colQty") &&
                tall.out.contains("  warning: it is not wholly inside the first row of its data field 'Rows'"))
        << tall.out.toStdString();
    EXPECT_EQ(tall.out.count("warning:"), 1);
}
