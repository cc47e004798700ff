// One document per run of equal values (render --split-by): names made from hostile values,
// shards, the manifest, resuming, stopping and workers.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BurstManifest.h"
#include "BurstName.h"
#include "apps/BurstSupport.h"
#include "support/TestSupport.h"

using namespace quillstone;
using namespace quillstone::test;
using namespace quillstone::test::burst;
using quillstone::cli::burstName;

// Whatever the data holds, a name is one safe file name in the folder it was given, and no two
// values of a run get one name, not even on a disk that ignores letter case or Unicode
// normalisation.
TEST(BurstNames, HostileValuesGiveSafeDistinctNames) {
    const std::string longValue(300, 'X');
    const std::string longUtf8 = [] {
        std::string s;
        for (int i = 0; i < 100; ++i) s += "\xC3\x89"; // É, two bytes each
        return s;
    }();
    const std::vector<std::string> values = {
        "INV-0042",
        "../x",
        "..",
        ".",
        ".hidden",
        "a/b",
        "a\\b",
        "a_b",
        "A/B",
        "",
        "_",
        longValue,
        longValue + "Y",
        longUtf8,
        "ABC",
        "abc",
        "Abc",
        "line\nbreak",
        "tab\there",
        "\x1b[31mred",
        "\x7f",
        "bad\xff\xfe utf8",
        "C1\xC2\x85",
        "x..y",
        "...",
        "/etc/passwd",
        "CON",
        "Müller",
        "MÜLLER",
        "Mu\xCC\x88ller", // Müller decomposed: one name with "Müller" on some disks
        "~",
        "X~abcdefgh",
        "ACME~ICCLDDKN",
        "acme",
        "trailing.",
        " lead",
        "Bolt & Co"};
    cli::BurstNames run;
    for (const std::string& value : values) run.add(value);
    std::map<std::string, std::string> byFoldedName;
    for (const std::string& value : values) {
        const std::string name = run.name(value);
        SCOPED_TRACE("value '" + value + "' -> '" + name + "'");
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), quillstone::cli::kMaxBurstName);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_EQ(name.find('\\'), std::string::npos);
        EXPECT_EQ(name.find(".."), std::string::npos);
        EXPECT_NE(name.front(), '.');
        for (unsigned char c : name) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << int(c);
        EXPECT_TRUE(validUtf8(name));
        EXPECT_FALSE(QString::fromUtf8(name.c_str()).contains(QChar(0x85)));
        EXPECT_EQ(run.name(value), name) << "a name depends on the run's values only";
        const std::string folded = QString::fromUtf8(name.c_str())
                                       .normalized(QString::NormalizationForm_D)
                                       .toCaseFolded()
                                       .normalized(QString::NormalizationForm_C)
                                       .toStdString();
        const auto [it, fresh] = byFoldedName.emplace(folded, value);
        EXPECT_TRUE(fresh) << "same name (ignoring case and normalisation) as '" << it->second << "'";
    }
    EXPECT_EQ(burstName(longValue).size(), quillstone::cli::kMaxBurstName);
    EXPECT_EQ(quillstone::cli::burstTarget("out/{KEY}/{KEY}.pdf", "A"), "out/A/A.pdf");
}

// A value that is a safe name is the name, whatever its letter case; a value that had to be
// changed carries a mark from its own bytes (the same as an earlier version gave it), and so do
// safe values that meet another value of the run on a disk that ignores case.
TEST(BurstNames, SafeValuesStayAsTheyAreAndOnlyMeetingOnesAreMarked) {
    struct Case {
        std::vector<std::string> others; // the other values of the run
        std::string value;
        std::string shown; // the name, before the mark where there is one
        bool marked;
    };
    const std::vector<Case> cases = {
        {{}, "INV-0042", "INV-0042", false},
        {{}, "2026 Q1", "2026 Q1", false},
        {{}, "North", "North", false},
        {{}, "acme", "acme", false},
        {{}, "Müller", "Müller", false},
        {{}, "v1.2_final-3", "v1.2_final-3", false},
        {{}, "acme/x", "acme_x", true},
        {{}, "Bolt & Co", "Bolt _ Co", true},
        {{}, "ACME~ICCLDDKN", "ACME_ICCLDDKN", true},
        {{}, "trailing.", "trailing_", true},
        {{}, " lead", "_lead", true},
        {{}, "Mu\xCC\x88ller", "Müller", true}, // decomposed: made composed, so changed
        {{"NORTH"}, "North", "North", true},
        {{"North", "north"}, "NORTH", "NORTH", true},
        {{"South"}, "North", "North", false},
        {{"ACME~ICCLDDKN"}, "acme", "acme", false}, // that one is marked, so they cannot meet
        {{"Mu\xCC\x88ller"}, "Müller", "Müller", false},
    };
    for (const Case& c : cases) {
        cli::BurstNames run;
        for (const auto& value : c.others) run.add(value);
        run.add(c.value);
        const std::string name = run.name(c.value);
        SCOPED_TRACE(c.value + " -> " + name);
        if (!c.marked) {
            EXPECT_EQ(name, c.shown);
            continue;
        }
        ASSERT_EQ(name.size(), c.shown.size() + 9);
        EXPECT_EQ(name.substr(0, c.shown.size() + 1), c.shown + "~");
        for (char letter : name.substr(c.shown.size() + 1)) EXPECT_TRUE(letter >= 'a' && letter <= 'p');
    }
    // The mark comes from the value's own bytes: a manifest of an earlier run holds these names.
    EXPECT_EQ(burstName("../x"), "_._x~ngljgkjh");
    EXPECT_EQ(burstName("acme", true), "acme~icclddkn");
}

// The same hostile values through the program: every document is written inside the output
// folder, one file per value, and nothing anywhere else.
TEST(Burst, HostileValuesStayInTheirFolder) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    const QString rows = writeInvoices(dir.filePath("rows.csv"), {{"../x", 1},
                                                                  {"a/b", 2},
                                                                  {"a\\b", 1},
                                                                  {"", 1},
                                                                  {std::string(300, 'L'), 1},
                                                                  {"ABC", 1},
                                                                  {"abc", 2},
                                                                  {".profile", 1}});
    const ProgramResult r = runBurst({"render", kInvoice, "--data", rows, "--split-by", "INVOICE", "--pdf",
                                      dir.filePath("out/{KEY}.pdf"), "--manifest", dir.filePath("m.jsonl")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("wrote 8 documents")) << r.out.toStdString();
    const QStringList written = filesUnder(dir.filePath("out"));
    EXPECT_EQ(written.size(), 8) << written.join(", ").toStdString();
    for (const QString& file : written) {
        EXPECT_FALSE(file.contains('/')) << file.toStdString();
        EXPECT_TRUE(file.endsWith(".pdf"));
        EXPECT_FALSE(file.startsWith('.'));
    }
    EXPECT_EQ(filesUnder(dir.path()).size(), 8 + 2) << "only the documents, the rows and the manifest";
    // Each document holds its own rows: "abc" has two, "ABC" one.
    const auto lines = manifest(dir.filePath("m.jsonl"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.at("abc")["rows"].toInt(), 2);
    EXPECT_EQ(lines.at("ABC")["rows"].toInt(), 1);
    const QString abc = lines.at("abc")["outputs"].toArray()[0].toObject()["file"].toString();
    EXPECT_TRUE(pdfText(abc).contains("of 2 lines")) << abc.toStdString();
}

// N shards with the same arguments make exactly the documents of one run, each once; the
// manifest says what each holds.
TEST(Burst, ShardsTogetherMakeTheWholeRun) {
    QTemporaryDir dir;
    const QString rows = manyInvoices(dir.filePath("rows.csv"), 23);
    QDir(dir.path()).mkdir("whole");
    QDir(dir.path()).mkdir("shards");
    const QStringList common = {"render", kInvoice, "--data", rows, "--split-by", "INVOICE", "--jobs", "1"};
    const ProgramResult whole = runBurst(
        common + QStringList{"--pdf", dir.filePath("whole/{KEY}.pdf"), "--manifest", dir.filePath("whole.jsonl")});
    ASSERT_EQ(whole.code, 0) << whole.err.toStdString();
    const auto all = manifest(dir.filePath("whole.jsonl"));
    ASSERT_EQ(all.size(), 23u);
    std::map<std::string, QJsonObject> union_;
    int lines = 0;
    for (int i = 0; i < 3; ++i) {
        const QString m = dir.filePath(QString("shard%1.jsonl").arg(i));
        const ProgramResult shard = runBurst(common + QStringList{"--shard", QString("%1/3").arg(i), "--pdf",
                                                                  dir.filePath("shards/{KEY}.pdf"), "--manifest", m});
        ASSERT_EQ(shard.code, 0) << shard.err.toStdString();
        lines += manifestLines(m);
        for (const auto& [key, line] : manifest(m)) {
            EXPECT_EQ(line["index"].toInt() % 3, i) << key;
            union_[key] = line;
        }
    }
    EXPECT_EQ(lines, 23) << "each document once";
    ASSERT_EQ(union_.size(), all.size());
    for (const auto& [key, line] : all) {
        ASSERT_TRUE(union_.count(key)) << key;
        EXPECT_EQ(union_[key]["pages"], line["pages"]) << key;
        EXPECT_EQ(union_[key]["rows"], line["rows"]) << key;
        const QString name = QString::fromStdString(burstName(key)) + ".pdf";
        EXPECT_EQ(pdfWithoutDates(dir.filePath("shards/" + name)), pdfWithoutDates(dir.filePath("whole/" + name)))
            << key;
    }
    // A shard outside 0 <= I < N is refused.
    for (const QString& bad : {"3/3", "-1/3", "1/0", "x"}) {
        const ProgramResult r =
            runBurst(common + QStringList{"--shard", bad, "--pdf", dir.filePath("shards/{KEY}.pdf")});
        EXPECT_EQ(r.code, 1) << bad.toStdString();
        EXPECT_TRUE(r.err.contains("--shard takes I/N")) << r.err.toStdString();
    }
}

// Two workers make the same files as one: same names, same pages, the same PDFs to the byte but
// for the moment they were made; the manifest holds every document once.
TEST(Burst, TwoWorkersWriteWhatOneWrites) {
    QTemporaryDir dir;
    const QString rows = manyInvoices(dir.filePath("rows.csv"), 40);
    std::map<QString, QStringList> files;
    for (const QString jobs : {"1", "2"}) {
        QDir(dir.path()).mkdir(jobs);
        const ProgramResult r =
            runBurst({"render", kInvoice, "--data", rows, "--split-by", "INVOICE", "--jobs", jobs, "--pdf",
                      dir.filePath(jobs + "/{KEY}.pdf"), "--csv", dir.filePath(jobs + "/{KEY}.csv"), "--manifest",
                      dir.filePath(jobs + ".jsonl")});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        files[jobs] = filesUnder(dir.filePath(jobs));
        EXPECT_EQ(manifestLines(dir.filePath(jobs + ".jsonl")), 40);
    }
    ASSERT_EQ(files["1"].size(), 80);
    ASSERT_EQ(files["1"], files["2"]);
    for (const QString& file : files["1"]) {
        const QString one = dir.filePath("1/" + file), two = dir.filePath("2/" + file);
        if (file.endsWith(".pdf"))
            EXPECT_EQ(pdfWithoutDates(one), pdfWithoutDates(two)) << file.toStdString();
        else
            EXPECT_EQ(fileContent(one), fileContent(two)) << file.toStdString();
    }
}

// A document that cannot be written is recorded as failed and the others go on; the run says so
// in its exit code. Running it again with --resume writes only what is missing.
TEST(Burst, ResumeFinishesAfterAFailedDocument) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    const QString rows = writeInvoices(dir.filePath("rows.csv"), {{"A", 2}, {"B", 3}, {"C", 1}});
    QDir(dir.path()).mkdir("out/B.pdf"); // a folder where B's file goes
    const QString m = dir.filePath("m.jsonl");
    const QStringList args = {"render",     kInvoice,  "--data", rows,
                              "--split-by", "INVOICE", "--pdf",  dir.filePath("out/{KEY}.pdf"),
                              "--manifest", m};
    const ProgramResult first = runBurst(args);
    EXPECT_EQ(first.code, 1);
    EXPECT_TRUE(first.err.contains("document B failed")) << first.err.toStdString();
    auto lines = manifest(m);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines["A"]["status"], "ok");
    EXPECT_EQ(lines["B"]["status"], "failed");
    EXPECT_TRUE(lines["B"]["error"].toString().contains("folder")) << lines["B"]["error"].toString().toStdString();
    EXPECT_EQ(lines["C"]["status"], "ok");
    // The recorded hash is the file's.
    const QJsonObject a = lines["A"]["outputs"].toArray()[0].toObject();
    EXPECT_EQ(a["sha256"].toString().toStdString(), cli::fileSha256(a["file"].toString().toStdString()));
    EXPECT_EQ(a["bytes"].toInteger(), QFileInfo(a["file"].toString()).size());

    QDir(dir.filePath("out")).rmdir("B.pdf");
    const QDateTime aWritten = QFileInfo(dir.filePath("out/A.pdf")).lastModified();
    // A finished file that changed since is made again.
    QFile c(dir.filePath("out/C.pdf"));
    ASSERT_TRUE(c.open(QIODevice::Append));
    c.write("changed");
    c.close();
    QThread::msleep(20);
    const ProgramResult again = runBurst(args + QStringList{"--resume"});
    EXPECT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains("wrote 2 documents")) << again.out.toStdString();
    EXPECT_TRUE(again.out.contains("1 already done")) << again.out.toStdString();
    EXPECT_EQ(QFileInfo(dir.filePath("out/A.pdf")).lastModified(), aWritten) << "A was not written again";
    lines = manifest(m);
    for (const char* key : {"A", "B", "C"}) EXPECT_EQ(lines[key]["status"], "ok") << key;
    EXPECT_EQ(manifestLines(m), 5) << "the first run's three lines, then B's and C's";
    EXPECT_EQ(pdfPages(dir.filePath("out/B.pdf")), 1);
}

// A document whose rows name a picture the report does not hold is not the document asked for: it
// is recorded as failed with the picture's key, no file of it is left, and the next documents are
// written (also by the same worker, which tells each document's missing picture anew). A plain
// render draws the page without the picture, as it always did, and says so in a note.
TEST(Burst, AMissingPictureFailsItsDocument) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(dir.filePath("logo.png")));
    // The invoice with a picture column, and a stored picture for it to name.
    QString layout = QString::fromUtf8(fileContent(kInvoice));
    layout.replace("</ELEMENTS>", "<CONTROL>\n<NAME>Logo</NAME>\n<X1>600</X1>\n<Y1>40</Y1>\n<X2>700</X2>\n"
                                  "<Y2>80</Y2>\n<TYPE>3</TYPE>\n<IMAGEPATH>logo.png</IMAGEPATH>\n"
                                  "<IMAGEKEY>logo</IMAGEKEY>\n<ONPRINTER>1</ONPRINTER>\n</CONTROL>\n\n"
                                  "<CONTROL>\n<NAME>colPicture</NAME>\n<X1>4</X1>\n<Y1>4</Y1>\n<X2>30</X2>\n"
                                  "<Y2>24</Y2>\n<TYPE>3</TYPE>\n<DATASOURCE>Rows</DATASOURCE>\n"
                                  "<DATAKEY>PICTURE</DATAKEY>\n<AUTOFIT>1</AUTOFIT>\n<ONPRINTER>1</ONPRINTER>\n"
                                  "</CONTROL>\n\n</ELEMENTS>");
    QFile l(dir.filePath("pictures.qsl"));
    ASSERT_TRUE(l.open(QIODevice::WriteOnly));
    l.write(layout.toUtf8());
    l.close();
    QFile rows(dir.filePath("rows.csv"));
    ASSERT_TRUE(rows.open(QIODevice::WriteOnly));
    rows.write("INVOICE,ITEM,AMOUNT,PICTURE\nA,Item 1,1.25,logo\nB,Item 1,2.25,logo\nB,Item 2,3.25,nothere\n"
               "C,Item 1,4.25,\nD,Item 1,5.25,nothere\nE,Item 1,6.25,logo\n");
    rows.close();
    const QString m = dir.filePath("m.jsonl");
    const ProgramResult r = runBurst({"render", l.fileName(), "--data", rows.fileName(), "--split-by", "INVOICE",
                                      "--jobs", "1", "--pdf", dir.filePath("out/{KEY}.pdf"), "--manifest", m});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains("wrote 3 documents")) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("document B failed: picture nothere is missing")) << r.err.toStdString();
    const auto lines = manifest(m);
    ASSERT_EQ(lines.size(), 5u);
    for (const char* key : {"A", "C", "E"}) EXPECT_EQ(lines.at(key)["status"], "ok") << key;
    for (const char* key : {"B", "D"}) {
        EXPECT_EQ(lines.at(key)["status"], "failed") << key;
        EXPECT_TRUE(lines.at(key)["error"].toString().contains("picture nothere is missing")) << key;
        EXPECT_TRUE(lines.at(key)["outputs"].toArray().isEmpty()) << key;
        // The note stays a text, and says its kind beside it, in the same order.
        const QJsonArray notes = lines.at(key)["notes"].toArray();
        ASSERT_EQ(notes.size(), 1) << key;
        EXPECT_TRUE(notes[0].toString().contains("picture nothere is missing")) << key;
        EXPECT_EQ(lines.at(key)["noteKinds"].toArray(), QJsonArray({"pictureMissing"})) << key;
    }
    for (const char* key : {"A", "C", "E"})
        EXPECT_FALSE(lines.at(key).contains("notes") || lines.at(key).contains("noteKinds")) << key;
    EXPECT_EQ(filesUnder(dir.filePath("out")), QStringList({"A.pdf", "C.pdf", "E.pdf"}));

    // One document of B's rows, not split: written, with a note.
    const ProgramResult plain =
        runBurst({"render", l.fileName(), "--data", rows.fileName(), "--pdf", dir.filePath("all.pdf")});
    EXPECT_EQ(plain.code, 0) << plain.err.toStdString();
    EXPECT_EQ(plain.err.count("note: picture nothere is missing"), 1) << plain.err.toStdString();
    EXPECT_EQ(pdfPages(dir.filePath("all.pdf")), 1);
}

// A document's notes of several kinds: each kind stands at the place of its note.
TEST(Burst, ManifestNoteKindsFollowTheOrderOfTheNotes) {
    cli::BurstRecord r;
    r.key = "INV-1";
    r.ok = true;
    r.addNote({qnote_RowsCut, "Rows", "rows cut"});
    r.addNote({qnote_PictureMissing, "logo", "picture logo is missing"});
    r.addNote({qnote_BarcodeNotDrawn, "Code", "barcode not drawn"});
    const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(cli::BurstManifest::line(r))).object();
    const auto texts = [&](const char* name) {
        std::vector<std::string> out;
        for (const auto& value : line[name].toArray()) out.push_back(value.toString().toStdString());
        return out;
    };
    EXPECT_EQ(texts("notes"), (std::vector<std::string>{"rows cut", "picture logo is missing", "barcode not drawn"}));
    EXPECT_EQ(texts("noteKinds"), (std::vector<std::string>{"rowsCut", "pictureMissing", "barcodeNotDrawn"}));
}

// Ctrl+C or SIGTERM stops after the document being written: every finished document has its file
// and its line, no half file is left, and --resume finishes the rest.
TEST(Burst, StopsBetweenDocumentsAndResumes) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    const QString rows = manyInvoices(dir.filePath("rows.csv"), 400);
    const QString m = dir.filePath("m.jsonl");
    const QStringList args = {"render",     kInvoice, "--data", rows,    "--split-by",
                              "INVOICE",    "--jobs", "2",      "--pdf", dir.filePath("out/{KEY}.pdf"),
                              "--manifest", m};
    QProcess p;
    p.start(kProgram, args);
    ASSERT_TRUE(p.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (manifestLines(m) < 3 && waited.elapsed() < 120000 && p.state() == QProcess::Running) QThread::msleep(20);
    ASSERT_EQ(p.state(), QProcess::Running) << "the run ended before it could be stopped";
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 130) << p.readAllStandardError().toStdString();
    const auto lines = manifest(m);
    ASSERT_GE(lines.size(), 3u);
    ASSERT_LT(lines.size(), 400u) << "the run stopped early";
    const QStringList written = filesUnder(dir.filePath("out"));
    EXPECT_EQ(written.size(), static_cast<int>(lines.size())) << "a file for every line, and no other (no half file)";
    for (const auto& [key, line] : lines) {
        EXPECT_EQ(line["status"], "ok") << key;
        const QJsonObject out = line["outputs"].toArray()[0].toObject();
        EXPECT_EQ(out["sha256"].toString().toStdString(), cli::fileSha256(out["file"].toString().toStdString()));
    }
    const ProgramResult rest = runBurst(args + QStringList{"--resume"});
    EXPECT_EQ(rest.code, 0) << rest.err.toStdString();
    EXPECT_TRUE(rest.out.contains(QString("%1 already done").arg(lines.size()))) << rest.out.toStdString();
    EXPECT_EQ(manifest(m).size(), 400u);
    EXPECT_EQ(filesUnder(dir.filePath("out")).size(), 400);
}

// Names come from the data, so a link planted where a document goes is not followed: that document
// fails and the file the link names stays as it was. A value that comes back after other rows
// would overwrite its first document: it fails instead.
TEST(Burst, PlantedLinksAndRepeatedValuesFailTheirDocument) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    const QString victim = dir.filePath("victim.txt");
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("keep me");
    v.close();
    ASSERT_TRUE(QFile::link(victim, dir.filePath("out/B.pdf")));
    const QString rows = writeInvoices(dir.filePath("rows.csv"), {{"A", 1}, {"B", 1}, {"C", 1}, {"A", 2}});
    const ProgramResult r = runBurst({"render", kInvoice, "--data", rows, "--split-by", "INVOICE", "--pdf",
                                      dir.filePath("out/{KEY}.pdf"), "--manifest", dir.filePath("m.jsonl")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(fileContent(victim), "keep me");
    const auto lines = manifest(dir.filePath("m.jsonl"));
    EXPECT_TRUE(lines.at("B")["error"].toString().contains("symbolic link"));
    EXPECT_EQ(manifestLines(dir.filePath("m.jsonl")), 4);
    // The first A is written; the second fails, whichever line came first.
    QFile m(dir.filePath("m.jsonl"));
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    std::map<QString, int> aStatus;
    while (!m.atEnd()) {
        const QJsonObject o = QJsonDocument::fromJson(m.readLine()).object();
        if (o["key"] != "A") continue;
        ++aStatus[o["status"].toString()];
        if (o["status"] == "failed") EXPECT_TRUE(o["error"].toString().contains("sort the rows"));
    }
    EXPECT_EQ(aStatus["ok"], 1);
    EXPECT_EQ(aStatus["failed"], 1);
    EXPECT_TRUE(pdfText(dir.filePath("out/A.pdf")).contains("of 1 lines")) << "the first A stays";
    // An output without {KEY} would put every document in one file: refused before anything is read.
    const ProgramResult one =
        runBurst({"render", kInvoice, "--data", rows, "--split-by", "INVOICE", "--pdf", dir.filePath("out/all.pdf")});
    EXPECT_EQ(one.code, 1);
    EXPECT_TRUE(one.err.contains("{KEY}")) << one.err.toStdString();
}

// {KEY} goes into every kind of output, and each document's manifest line lists all its files.
TEST(Burst, EveryOutputOfADocument) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    const QString rows = writeInvoices(dir.filePath("rows.csv"), {{"A", 2}, {"B", 45}});
    const QString out = dir.filePath("out/");
    const ProgramResult r =
        runBurst({"render", kInvoice, "--data", rows, "--split-by", "invoice", "--pdf", out + "{KEY}.pdf", "--png",
                  out + "{KEY}", "--json", out + "{KEY}.json", "--xlsx", out + "{KEY}.xlsx", "--csv", out + "{KEY}.csv",
                  "--manifest", dir.filePath("m.jsonl")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(filesUnder(out), QStringList({"A-1.png", "A.csv", "A.json", "A.pdf", "A.xlsx", "B-1.png", "B-2.png",
                                            "B.csv", "B.json", "B.pdf", "B.xlsx"}));
    const auto lines = manifest(dir.filePath("m.jsonl"));
    EXPECT_EQ(lines.at("B")["outputs"].toArray().size(), 6);
    EXPECT_EQ(lines.at("B")["pages"].toInt(), 2);
    const QJsonObject json = QJsonDocument::fromJson(fileContent(out + "B.json")).object();
    EXPECT_EQ(json["pages"].toArray().size(), 2);
    EXPECT_EQ(fileContent(out + "A.csv").count('\n'), 3) << "the header and A's two rows";
    // A column the rows do not have would make one document of all of them: refused.
    const ProgramResult missing =
        runBurst({"render", kInvoice, "--data", rows, "--split-by", "CUSTOMER", "--pdf", out + "x-{KEY}.pdf"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains("no column")) << missing.err.toStdString();
}
