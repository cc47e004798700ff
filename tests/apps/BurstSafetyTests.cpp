// render --split-by against data and disks that try to fool it: links swapped in while documents
// are written, folders that are links, manifests that lie or were cut short, keys that are not
// UTF-8, outputs that would replace the manifest, another output or an input.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#include "BurstManifest.h"
#include "apps/BurstSupport.h"
#include "support/SqlSupport.h"
#include "support/TestSupport.h"

using namespace quillstone;
using namespace quillstone::test;
using namespace quillstone::test::burst;

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content);
}

// Every line of the manifest, in order; a line that is not a whole JSON object is an empty object.
std::vector<QJsonObject> manifestLinesOf(const QString& path) {
    std::vector<QJsonObject> lines;
    const QByteArray all = fileContent(path);
    for (const QByteArray& line : all.split('\n'))
        if (!line.isEmpty()) lines.push_back(QJsonDocument::fromJson(line).object());
    return lines;
}

// A layout whose data field shows the ITEM column only: the documents never draw their key.
QString itemsOnlyLayout(const QString& path) {
    QString layout = QString::fromUtf8(fileContent(kInvoice));
    layout.replace("<DATAKEY>INVOICE</DATAKEY>", "<DATAKEY>ITEM</DATAKEY>");
    writeFile(path, layout.toUtf8());
    return path;
}

} // namespace

// A link swapped in for a document's file, or for a folder made from its key, while the run writes
// it is never followed: over a bounded loop of swaps, the file the links name stays as it was and
// nothing is written beside it. (Documents that meet a link fail; the others are written.)
TEST(BurstSafety, LinksSwappedInWhileDocumentsAreWrittenAreNeverFollowed) {
    struct Shape {
        const char* name;
        QString pattern;   // relative to the output folder
        QString swapped;   // the path swapped for a link, relative to it ("%1" is the key)
        bool linkToFolder; // the link names the victim folder, else the victim file
    };
    const Shape shapes[] = {{"the file", "{KEY}.pdf", "%1.pdf", false},
                            {"a folder of the key", "{KEY}/doc.pdf", "%1", true}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("out");
        QDir(dir.path()).mkdir("victim");
        const QString victimFile = dir.filePath("victim/doc.pdf");
        writeFile(victimFile, "keep me");
        std::vector<std::pair<std::string, int>> invoices;
        for (int i = 0; i < 40; ++i) invoices.emplace_back(QString("K%1").arg(i, 2, 10, QChar('0')).toStdString(), 1);
        const QString rows = writeInvoices(dir.filePath("rows.csv"), invoices);
        const QByteArray link = QFile::encodeName(shape.linkToFolder ? dir.filePath("victim") : victimFile);
        std::atomic<bool> done{false};
        std::atomic<long> swaps{0};
        // Swaps a link in and out at the paths of every document, as fast as it can.
        std::thread swapper([&] {
            const QByteArray spare = QFile::encodeName(dir.filePath("out/.spare"));
            while (!done) {
                for (int i = 0; i < 40 && !done; ++i) {
                    const QByteArray at = QFile::encodeName(
                        dir.filePath("out/" + shape.swapped.arg(QString("K%1").arg(i, 2, 10, QChar('0')))));
                    ::unlink(spare.constData());
                    if (::symlink(link.constData(), spare.constData()) == 0 &&
                        ::rename(spare.constData(), at.constData()) == 0) {
                        ++swaps;
                        std::this_thread::sleep_for(std::chrono::microseconds(300)); // a window to meet
                    }
                    ::unlink(at.constData()); // the link goes again (a real file or folder stays)
                }
            }
        });
        for (int round = 0; round < 3; ++round) {
            const ProgramResult r = runBurst({"render", kInvoice, "--data", rows, "--split-by", "INVOICE", "--jobs",
                                              "2", "--pdf", dir.filePath("out/" + shape.pattern)});
            EXPECT_TRUE(r.code == 0 || r.code == 1) << r.err.toStdString();
            EXPECT_EQ(fileContent(victimFile), "keep me") << "round " << round;
            EXPECT_EQ(QDir(dir.filePath("victim")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList({"doc.pdf"}))
                << "round " << round;
        }
        done = true;
        swapper.join();
        EXPECT_GT(swaps.load(), 100) << "the links were swapped in";
    }
}

// A folder made from a key is made by the run: one that is a link is not followed (that document
// fails), and the folder the run was given is made where it is missing.
TEST(BurstSafety, FoldersOfKeysAreMadeByTheRunAndNeverFollowed) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("victim");
    QDir(dir.path()).mkpath("fo");
    ASSERT_TRUE(QFile::link(dir.filePath("victim"), dir.filePath("fo/AAA")));
    const QString rows = writeInvoices(dir.filePath("rows.csv"), {{"AAA", 1}, {"BBB", 2}});
    const ProgramResult linked = runBurst(
        {"render", kInvoice, "--data", rows, "--split-by", "INVOICE", "--pdf", dir.filePath("fo/{KEY}/doc.pdf")});
    EXPECT_EQ(linked.code, 1);
    EXPECT_TRUE(linked.err.contains("document AAA failed")) << linked.err.toStdString();
    EXPECT_TRUE(linked.err.contains("symbolic link")) << linked.err.toStdString();
    EXPECT_TRUE(QDir(dir.filePath("victim")).isEmpty()) << "nothing written through the link";
    EXPECT_EQ(pdfPages(dir.filePath("fo/BBB/doc.pdf")), 1);

    // The output folder and the folders under it are made as the documents need them.
    const ProgramResult made =
        runBurst({"render", kInvoice, "--data", rows, "--split-by", "INVOICE", "--csv",
                  dir.filePath("new/sub/{KEY}.csv"), "--pdf", dir.filePath("new/{KEY}/x/doc.pdf")});
    EXPECT_EQ(made.code, 0) << made.err.toStdString();
    EXPECT_EQ(filesUnder(dir.filePath("new")),
              QStringList({"AAA/x/doc.pdf", "BBB/x/doc.pdf", "sub/AAA.csv", "sub/BBB.csv"}));
}

// --resume skips a document only when its own files, as its name makes them now, are there with the
// hashes its last line recorded: a line that points a key at another document's file and hash
// does not make it done.
TEST(BurstSafety, ResumeChecksEachKeysOwnFiles) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    const QString rows = writeInvoices(dir.filePath("rows.csv"), {{"AAA", 1}, {"BBB", 2}, {"CCC", 3}});
    const QString m = dir.filePath("m.jsonl");
    const QStringList args = {"render",     kInvoice,  "--data", rows,
                              "--split-by", "INVOICE", "--pdf",  dir.filePath("out/{KEY}.pdf"),
                              "--manifest", m};
    ASSERT_EQ(runBurst(args).code, 0);
    QJsonObject forged = manifest(m).at("CCC");
    forged["key"] = "BBB";
    ASSERT_TRUE(QFile::remove(dir.filePath("out/BBB.pdf")));
    QFile f(m);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QJsonDocument(forged).toJson(QJsonDocument::Compact) + "\n");
    f.close();
    const ProgramResult again = runBurst(args + QStringList{"--resume"});
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains("wrote 1 document (1 page), 2 already done")) << again.out.toStdString();
    EXPECT_EQ(pdfPages(dir.filePath("out/BBB.pdf")), 1);
    EXPECT_TRUE(pdfText(dir.filePath("out/BBB.pdf")).contains("of 2 lines"));
}

// Every record of the manifest is one whole line. A last line left without its end (a full disk, a
// killed run) is dropped before --resume appends, and a line the disk takes only in part is taken
// back: the next record never lands on a fragment.
TEST(BurstSafety, ManifestRecordsAreWholeLines) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    const QString rows = manyInvoices(dir.filePath("rows.csv"), 12);
    const QString m = dir.filePath("m.jsonl");
    const QStringList args = {"render",     kInvoice, "--data", rows,    "--split-by",
                              "INVOICE",    "--jobs", "1",      "--csv", dir.filePath("out/{KEY}.csv"),
                              "--manifest", m};
    // The file-size limit stops the manifest in the middle of a line (twelve lines come to about
    // 2,700 bytes); the rows kept aside and the small outputs fit.
    QProcess limited;
    limited.setChildProcessModifier([] {
        const struct rlimit limit = {2500, 2500};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    limited.start(kProgram, args);
    ASSERT_TRUE(limited.waitForFinished(120000));
    EXPECT_EQ(limited.exitCode(), 1);
    EXPECT_TRUE(limited.readAllStandardError().contains("cannot write the manifest"));
    const QByteArray cut = fileContent(m);
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_TRUE(cut.endsWith('\n')) << "no fragment: " << cut.right(80).toStdString();
    const auto before = manifestLinesOf(m);
    ASSERT_GE(before.size(), 1u);
    ASSERT_LT(before.size(), 12u);
    for (const auto& line : before) EXPECT_FALSE(line.isEmpty());

    // A fragment left by a run that was killed while it wrote.
    QFile f(m);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("{\"key\":\"INV-00011\",\"index\":11,\"sta");
    f.close();
    const ProgramResult rest = runBurst(args + QStringList{"--resume"});
    EXPECT_EQ(rest.code, 0) << rest.err.toStdString();
    const auto lines = manifestLinesOf(m);
    for (const auto& line : lines) EXPECT_FALSE(line.isEmpty()) << "every line is a whole record";
    EXPECT_EQ(lines.size(), 12u);
    EXPECT_EQ(manifest(m).size(), 12u);
}

// Keys that are not UTF-8 are recorded with their bytes ("keyBytes", hex) beside the readable text
// and known by them: three keys that read alike stay three, and --resume makes again exactly the
// one whose file is gone.
TEST(BurstSafety, KeysThatAreNotUtf8AreRecordedWithTheirBytes) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    writeFile(dir.filePath("rows.sql"), "CREATE TABLE t (INVOICE TEXT, ITEM TEXT, AMOUNT REAL);\n"
                                        "INSERT INTO t VALUES (CAST(X'FFFE424144' AS TEXT), 'Item 1', 1.25);\n"
                                        "INSERT INTO t VALUES (CAST(X'FEFF424144' AS TEXT), 'Item 1', 2.25);\n"
                                        "INSERT INTO t VALUES (CAST(X'FFFF424144' AS TEXT), 'Item 1', 3.25);\n");
    ASSERT_EQ(makeSqliteFile(dir.filePath("rows.sql"), dir.filePath("rows.db")), "");
    const QString m = dir.filePath("m.jsonl");
    const QStringList args = {"render",     kInvoice,
                              "--db",       "sqlite:" + dir.filePath("rows.db"),
                              "--sql",      "SELECT INVOICE, ITEM, AMOUNT FROM t ORDER BY rowid",
                              "--split-by", "INVOICE",
                              "--pdf",      dir.filePath("out/{KEY}.pdf"),
                              "--manifest", m};
    const ProgramResult first = runBurst(args);
    ASSERT_EQ(first.code, 0) << first.err.toStdString();
    const auto lines = manifestLinesOf(m);
    ASSERT_EQ(lines.size(), 3u);
    QStringList bytes;
    for (const auto& line : lines) bytes << line["keyBytes"].toString();
    bytes.sort();
    EXPECT_EQ(bytes, QStringList({"feff424144", "fffe424144", "ffff424144"}));
    EXPECT_EQ(filesUnder(dir.filePath("out")).size(), 3);
    // The second key's document goes; only it is made again, and again on no later resume.
    QString second;
    for (const auto& line : lines)
        if (line["keyBytes"] == "feff424144") second = line["outputs"].toArray()[0].toObject()["file"].toString();
    ASSERT_TRUE(QFile::remove(second));
    const ProgramResult again = runBurst(args + QStringList{"--resume"});
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains("wrote 1 document (1 page), 2 already done")) << again.out.toStdString();
    EXPECT_TRUE(QFile::exists(second));
    const ProgramResult third = runBurst(args + QStringList{"--resume"});
    EXPECT_TRUE(third.out.contains("wrote 0 documents (0 pages), 3 already done")) << third.out.toStdString();
}

// No file of a run may be its manifest, a file another output of the run writes, or an input.
TEST(BurstSafety, NoOutputReplacesTheManifestAnotherOutputOrAnInput) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> invoices;
        QStringList outputs; // relative to the folder ("%1" is the folder)
        QString failed;      // the document that fails, "" when the run is refused before it starts
        QString reason;
    };
    const std::vector<Case> cases = {
        {"the manifest",
         {{"L", 1}, {"M", 1}, {"N", 1}},
         {"--csv", "%1/mo/{KEY}.jsonl", "--manifest", "%1/mo/M.jsonl"},
         "M",
         "the manifest of this run"},
        {"another document's output",
         {{"A.pdf", 1}, {"x-A", 1}},
         {"--pdf", "%1/o/{KEY}.pdf", "--json", "%1/o/x-{KEY}", "--manifest", "%1/m.jsonl"},
         "x-A",
         "an output of document 0"},
        {"an input",
         {{"rows", 1}, {"other", 1}},
         {"--csv", "%1/{KEY}.csv", "--manifest", "%1/m.jsonl"},
         "rows",
         "is the same file as the input"},
        {"another output of every document",
         {{"A", 1}},
         {"--pdf", "%1/o/{KEY}.pdf", "--csv", "%1/o/{KEY}.PDF"},
         "",
         "--pdf and --csv name the same file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        for (const char* folder : {"mo", "o"}) QDir(dir.path()).mkdir(folder);
        const QString rows = writeInvoices(dir.filePath("rows.csv"), c.invoices);
        const QByteArray rowsBefore = fileContent(rows);
        QStringList args = {"render", kInvoice, "--data", rows, "--split-by", "INVOICE", "--jobs", "1"};
        for (const QString& a : c.outputs) args << QString(a).replace("%1", dir.path());
        const ProgramResult r = runBurst(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(fileContent(rows), rowsBefore) << "the rows are untouched";
        if (c.failed.isEmpty()) {
            EXPECT_TRUE(r.err.contains(c.reason)) << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty()) << "refused before anything is read";
            continue;
        }
        EXPECT_TRUE(r.err.contains("document " + c.failed + " failed")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.reason)) << r.err.toStdString();
        EXPECT_EQ(r.err.count("failed:"), 1) << r.err.toStdString();
        const int index = c.outputs.indexOf("--manifest");
        if (index < 0) continue;
        const QString m = QString(c.outputs[index + 1]).replace("%1", dir.path());
        const auto lines = manifestLinesOf(m);
        EXPECT_EQ(lines.size(), c.invoices.size()) << "the manifest keeps a line for every document";
        for (const auto& line : lines) EXPECT_FALSE(line.isEmpty());
    }
}

// The names a run gives: a safe value as it stands, whatever its letter case, and a mark only where
// the value had to be changed or meets another value of the run on a disk that ignores case. Every
// shard sees every value, so the shards give the names of the whole run.
TEST(BurstSafety, ShardsNameDocumentsAsTheWholeRunDoes) {
    QTemporaryDir dir;
    for (const char* folder : {"whole", "shards"}) QDir(dir.path()).mkdir(folder);
    const QString rows = writeInvoices(dir.filePath("rows.csv"),
                                       {{"North", 1}, {"ACME~ICCLDDKN", 1}, {"acme", 1}, {"Widget", 1}, {"WIDGET", 1}});
    const QStringList common = {"render", kInvoice, "--data", rows, "--split-by", "INVOICE", "--jobs", "1"};
    ASSERT_EQ(runBurst(common + QStringList{"--csv", dir.filePath("whole/{KEY}.csv")}).code, 0);
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(
            runBurst(common + QStringList{"--shard", QString("%1/2").arg(i), "--csv", dir.filePath("shards/{KEY}.csv")})
                .code,
            0);
    const QStringList whole = filesUnder(dir.filePath("whole"));
    EXPECT_EQ(filesUnder(dir.filePath("shards")), whole);
    ASSERT_EQ(whole.size(), 5);
    EXPECT_TRUE(whole.contains("North.csv"));
    EXPECT_TRUE(whole.contains("acme.csv"));
    QStringList folded;
    for (const QString& name : whole) {
        folded << name.toCaseFolded();
        if (name.startsWith("Widget") || name.startsWith("WIDGET") || name.startsWith("ACME"))
            EXPECT_TRUE(name.contains('~')) << name.toStdString();
    }
    folded.removeDuplicates();
    EXPECT_EQ(folded.size(), 5) << whole.join(", ").toStdString();
}

// A failed document's line on standard error cuts its key as every echoed value is cut.
TEST(BurstSafety, AFailureLineCutsItsKey) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    const std::string huge(1000000, 'K');
    const QString rows = writeInvoices(dir.filePath("rows.csv"), {{huge, 1}, {"B", 1}, {huge, 1}});
    const QString layout = itemsOnlyLayout(dir.filePath("items.qsl"));
    const ProgramResult r =
        runBurst({"render", layout, "--data", rows, "--split-by", "INVOICE", "--csv", dir.filePath("out/{KEY}.csv")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("failed: the rows of this value come again")) << r.err.left(300).toStdString();
    EXPECT_LT(r.err.size(), 400) << "one short line";
}

// Memory does not grow with the number of distinct keys: of every value the run keeps a digest of
// fixed size. Three times the keys (of 20 KB each, all seen by a shard that draws few of them) cost
// about the same peak memory; both runs read the rows 512 at a time.
TEST(BurstSafety, MemoryDoesNotGrowWithTheKeys) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    const QString layout = itemsOnlyLayout(dir.filePath("items.qsl"));
    const auto peakKiB = [&](int keys) {
        const QString rows = dir.filePath(QString("keys-%1.csv").arg(keys));
        QFile f(rows);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("INVOICE,ITEM,AMOUNT\n");
        const QByteArray stem(20000, 'K');
        for (int i = 0; i < keys; ++i) f.write(stem + QByteArray::number(i) + ",Item,1.25\n");
        f.close();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Freed memory held back by the sanitizer would hide what the run keeps.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":quarantine_size_mb=0");
        p.setProcessEnvironment(env);
        p.start("/usr/bin/time", {"-f", "peak %M", kProgram, "render", layout, "--data", rows, "--split-by", "INVOICE",
                                  "--jobs", "1", "--shard", "0/100", "--csv", dir.filePath("out/{KEY}.csv")});
        EXPECT_TRUE(p.waitForFinished(300000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
        const qsizetype at = err.lastIndexOf("peak ");
        return at < 0 ? -1 : err.mid(at + 5).trimmed().toLong();
    };
    const long few = peakKiB(600), many = peakKiB(1800);
    ASSERT_GT(few, 0);
    ASSERT_GT(many, 0);
    // 1,200 more keys of 20 KB would be 24 MB kept; digests of them are a few hundred KB.
    EXPECT_LT(many - few, 12 * 1024) << "600 keys: " << few << " KiB, 1800 keys: " << many << " KiB";
}
