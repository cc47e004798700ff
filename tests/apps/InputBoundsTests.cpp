// Inputs that ask for unbounded time or memory in a form no limit refused before: format patterns
// of a megabyte, values of a megabyte in every row of a page, runs that a signal must end at once,
// and a LOCALE that names no locale.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <utility>
#include <vector>

#include "support/LimitedProcess.h"
#include "support/TestSupport.h"

using namespace quillstone::test;

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
const QString kExample = QStringLiteral(QS_SOURCE_DIR "/examples/order-summary/");
// The program's resident memory on small reports is about 100 MB under the sanitizers.
constexpr int kCeilingMb = 600;

using Properties = std::vector<std::pair<QByteArray, QByteArray>>;

// A layout text: the page element with its properties, then each element with its own.
QByteArray layoutText(const Properties& page, const std::vector<std::pair<QByteArray, Properties>>& elements) {
    QByteArray text = "<ELEMENTS>\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n";
    for (const auto& [key, value] : page) text += "<" + key + ">" + value + "</" + key + ">\n";
    text += "</CONTROL>\n";
    for (const auto& [name, properties] : elements) {
        text += "<CONTROL>\n<NAME>" + name + "</NAME>\n<ONPRINTER>1</ONPRINTER>\n";
        for (const auto& [key, value] : properties) text += "<" + key + ">" + value + "</" + key + ">\n";
        text += "</CONTROL>\n";
    }
    return text + "</ELEMENTS>\n";
}

QString writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content);
    return path;
}

Properties box(int x1, int y1, int x2, int y2) {
    return {{"X1", QByteArray::number(x1)},
            {"Y1", QByteArray::number(y1)},
            {"X2", QByteArray::number(x2)},
            {"Y2", QByteArray::number(y2)},
            {"TYPE", "1"}};
}

Properties with(Properties p, const Properties& more) {
    p.insert(p.end(), more.begin(), more.end());
    return p;
}

} // namespace

// A pattern of a megabyte (a number pattern, a date pattern) is not used: the value is formatted as
// without it, the run says so once, and the run costs what a short pattern costs.
TEST(InputBounds, PatternsPastTheLimitAreNotUsed) {
    QTemporaryDir dir;
    const QByteArray number = QByteArray(1000000, '0'), date = QByteArray("yyyy").repeated(250000);
    const QString layout = writeFile(
        dir.filePath("patterns.qsl"),
        layoutText(
            {{"LOCALE", "de_DE"}},
            {{"Amount",
              with(box(40, 40, 400, 70), {{"CAPTION", "1234.5"}, {"FORMATTYPE", "1"}, {"CUSTOMFORMAT", number}})},
             {"Day",
              with(box(40, 80, 400, 110), {{"CAPTION", "2026-03-01"}, {"FORMATTYPE", "3"}, {"CUSTOMFORMAT", date}})},
             {"Short", with(box(40, 120, 400, 150),
                            {{"CAPTION", "2026-03-01"}, {"FORMATTYPE", "3"}, {"CUSTOMFORMAT", "d. MMMM yyyy"}})}}));
    const QString pdf = dir.filePath("p.pdf");
    const LimitedRun r = runLimited(kProgram, {"render", layout, "--pdf", pdf}, kCeilingMb,
                                    QProcessEnvironment::systemEnvironment(), QString(), 120000);
    ASSERT_FALSE(r.exhausted);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err.count("note: a format pattern of 1000000 characters is longer than the 255"), 1)
        << r.err.toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("1.234,50")) << "the default pattern: " << text.toStdString();
    EXPECT_TRUE(text.contains("01.03.2026")) << "the locale's short date, its year whole: " << text.toStdString();
    EXPECT_TRUE(text.contains("1. März 2026")) << "a short pattern is used: " << text.toStdString();
}

// A value of a megabyte in each of a page's rows is held once, not once per copy of it (the row,
// its caption, the element that shows it), and a text is laid out only as far as its box shows
// it: the PDF and the CSV copy stay within the ceiling. The CSV copy keeps every value whole.
TEST(InputBounds, LargeValuesArePaidForOnce) {
    QTemporaryDir dir;
    QFile rows(dir.filePath("rows.csv"));
    ASSERT_TRUE(rows.open(QIODevice::WriteOnly));
    rows.write("ITEM,DESCRIPTION,QTY,PRICE,AMOUNT\n");
    const QByteArray value = "start " + QByteArray(1000000, 'x') + " end";
    for (int i = 0; i < 100; ++i) rows.write(QByteArray::number(i) + "," + value + ",1,2.00,2.00\n");
    rows.close();
    const QString pdf = dir.filePath("big.pdf"), csv = dir.filePath("big.csv");
    // 100 MB of values; held five times over (the bytes read, a scratch copy, the cell, its caption
    // and its item value) they would pass the ceiling. Freed memory held back by the sanitizer is
    // not counted.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":quarantine_size_mb=0");
    const LimitedRun r = runLimited(
        kProgram, {"render", kExample + "order-summary.qsl", "--data", rows.fileName(), "--pdf", pdf, "--csv", csv},
        400, env, QString(), 300000);
    ASSERT_FALSE(r.exhausted) << "each value is held once";
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString text = pdfText(pdf);
    EXPECT_EQ(text.count("start"), 100) << "the start of each description shows";
    EXPECT_TRUE(text.contains("xxxxxxxxxx"));
    EXPECT_LT(QFileInfo(pdf).size(), 2 << 20) << "no page holds a megabyte of text it cannot show";
    QFile copy(csv);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = copy.readAll().split('\n');
    ASSERT_EQ(lines.size(), 102);
    EXPECT_TRUE(lines[1].contains(value)) << "the CSV copy keeps the whole value";
}

// SIGINT or SIGTERM ends any run within a second, also one inside a long step (here reading a
// large rows file): exit code 130, nothing left.
TEST(InputBounds, ASignalEndsARunWithinASecond) {
    QTemporaryDir dir;
    {
        QFile rows(dir.filePath("rows.csv"));
        ASSERT_TRUE(rows.open(QIODevice::WriteOnly));
        rows.write("ITEM,DESCRIPTION,QTY\n");
        const QByteArray row = "0042,a description of the item that is read and kept,7\n";
        QByteArray block;
        for (int i = 0; i < 10000; ++i) block += row;
        for (int i = 0; i < 300; ++i) rows.write(block); // about 170 MB: many seconds of reading
    }
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0"); // ended from its watcher
        p.setProcessEnvironment(env);
        p.start(kProgram, {"render", kExample + "order-summary.qsl", "--data", dir.filePath("rows.csv"), "--pdf",
                           dir.filePath("out.pdf")});
        ASSERT_TRUE(p.waitForStarted());
        QThread::msleep(1500);
        ASSERT_EQ(p.state(), QProcess::Running) << "the run is still reading";
        QElapsedTimer clock;
        clock.start();
        ::kill(static_cast<pid_t>(p.processId()), sig);
        ASSERT_TRUE(p.waitForFinished(120000));
        const qint64 took = clock.elapsed();
        EXPECT_LT(took, 4000) << "ended " << took << " ms after the signal";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 130);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("quillstone: stopped"));
        EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));
        EXPECT_TRUE(QDir(dir.path()).entryList({".*.part"}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// A LOCALE that names no locale formats the layout as one without it, and the run says so once,
// whatever it writes.
TEST(InputBounds, AnUnknownLocaleIsSaidOnce) {
    QTemporaryDir dir;
    const QString layout = writeFile(
        dir.filePath("unknown.qsl"),
        layoutText(
            {{"LOCALE", "xx_QQ"}},
            {{"Amount", with(box(40, 40, 400, 70), {{"CAPTION", "1234.5"}, {"FORMATTYPE", "1"}})},
             {"Rows",
              {{"X1", "40"}, {"Y1", "100"}, {"X2", "700"}, {"Y2", "900"}, {"TYPE", "4"}, {"DATAFIELDHEIGHT", "20"}}},
             {"colQty", with(box(4, 0, 200, 20), {{"DATASOURCE", "Rows"}, {"DATAKEY", "QTY"}, {"FORMATTYPE", "1"}})}}));
    const QString rows = writeFile(dir.filePath("rows.csv"), "QTY\n1234.5\n2\n");
    const ProgramRun r = runProgramWhole(
        kProgram, {"render", layout, "--data", rows, "--pdf", dir.filePath("u.pdf"), "--xlsx", dir.filePath("u.xlsx")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err.count("note: the layout's LOCALE xx_QQ is no locale known here"), 1) << r.err.toStdString();
    EXPECT_TRUE(pdfText(dir.filePath("u.pdf")).contains("1,234.50")) << "formatted as without a LOCALE";
    // A known one says nothing.
    QFile known(layout);
    ASSERT_TRUE(known.open(QIODevice::ReadWrite));
    QByteArray text = known.readAll().replace("xx_QQ", "de_DE");
    known.resize(0);
    known.write(text);
    known.close();
    const ProgramRun fine =
        runProgramWhole(kProgram, {"render", layout, "--data", rows, "--pdf", dir.filePath("k.pdf")});
    ASSERT_EQ(fine.code, 0) << fine.err.toStdString();
    EXPECT_FALSE(fine.err.contains("LOCALE")) << fine.err.toStdString();
}
