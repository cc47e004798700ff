// The program against hostile input and hostile places: output paths that are not plain files,
// runs that fail or are killed part-way, input files that are devices, pipes or huge, and small
// files that ask for unbounded memory (run under a memory ceiling).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "designer/Quillstone.h"
#include "files/FileLimits.h"
#include "files/ReportLayout.h"
#include "files/noxPacker.h"
#include "render/RenderLimits.h"
#include "support/LimitedProcess.h"
#include "support/SqlSupport.h"
#include "support/TestSupport.h"

using namespace quillstone;
using quillstone::test::LimitedRun;

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
const QString kExample = QStringLiteral(QS_SOURCE_DIR "/examples/order-summary/");
// The program's resident memory on the sample is about 100 MB under the sanitizers; every run
// here stays far below this, and every fault it guards against went far above it.
constexpr int kCeilingMb = 600;

// A folder for one test, with its own temporary folder for the program (TMPDIR), so that what a
// run leaves there can be seen.
struct Sandbox {
    QTemporaryDir dir;
    QString tmp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    Sandbox() {
        tmp = dir.filePath("tmp");
        QDir().mkpath(tmp);
        env.insert("TMPDIR", tmp);
        // Qt's runtime folder would otherwise be made in the temporary folder.
        QDir().mkpath(dir.filePath("runtime"));
        QFile::setPermissions(dir.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    LimitedRun run(const QStringList& args, int timeoutMs = 120000) const {
        return test::runLimited(kProgram, args, kCeilingMb, env, QString(), timeoutMs);
    }
    QString write(const QString& name, const QByteArray& data) const {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
        return f.fileName();
    }
    QByteArray read(const QString& name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Files left behind: temporary outputs beside the targets, anything in the temporary folder.
    QStringList leftovers() const {
        QStringList out = QDir(dir.path()).entryList({".*.part"}, QDir::Files | QDir::Hidden | QDir::System);
        out += QDir(tmp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
        return out;
    }
};

// A failed run: exit code 1 and exactly one line on standard error, naming the cause.
void expectOneLineError(const LimitedRun& r, const QString& mentions) {
    EXPECT_FALSE(r.exhausted) << r.err.toStdString();
    EXPECT_EQ(r.code, 1) << r.err.toStdString();
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith("quillstone: ") && lines[0].contains(mentions)) << lines[0].toStdString();
}

// Writes the layout text of a document made in the control.
QString writeLayout(const Sandbox& box, const QString& name, const std::function<void(Quillstone&)>& make) {
    Quillstone q;
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    make(q);
    return box.write(name, QByteArray::fromStdString(buildLayoutText(*q.GetElementItems())));
}

ElementPtr add(Quillstone& q, const std::string& key, int type, int x1, int y1, int x2, int y2) {
    auto e = test::addElement(q, key, type, x1, y1, x2, y2);
    e->SetProperty("ONPRINTER", "1");
    return e;
}

// A picture that decodes to 64 MB but takes a few kilobytes as a file.
void writeBigPicture(const QString& path) {
    QImage img(4000, 4000, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    ASSERT_TRUE(img.save(path, "PNG"));
}

} // namespace

TEST(OutputSafety, PathsThatAreNotRegularFilesAreRefused) {
    Sandbox box;
    const QString layout = kExample + "order-summary.qsl";
    struct Kind {
        const char* why;
        std::function<void(const QString&)> make;
        const char* says;
    } kinds[] = {
        {"a pipe", [](const QString& p) { mkfifo(p.toLocal8Bit().constData(), 0600); }, "not a regular file"},
        // A character device like /dev/null, made in the sandbox so that a fault cannot replace the
        // system's own (the tests run as root on CI; mknod needs root).
        {"a device", [](const QString& p) { mknod(p.toLocal8Bit().constData(), S_IFCHR | 0600, makedev(1, 3)); },
         "not a regular file"},
        {"a folder", [](const QString& p) { QDir().mkpath(p); }, "is a folder"},
        {"a link to nothing", [&](const QString& p) { QFile::link(box.file("victim"), p); }, "points to no file"},
    };
    for (const auto& kind : kinds) {
        for (const QString& command : {"render", "export"}) {
            SCOPED_TRACE(std::string(kind.why) + ", " + command.toStdString());
            const QString target = box.file(QString("%1-%2").arg(command).arg(&kind - kinds));
            kind.make(target);
            if (!QFileInfo(target).isSymLink() && !QFileInfo::exists(target)) {
                ADD_FAILURE() << "could not make " << kind.why << " (devices need root)";
                continue;
            }
            const QFileInfo before(target);
            struct stat beforeStat {};
            lstat(target.toLocal8Bit().constData(), &beforeStat);
            expectOneLineError(box.run({command, layout, command == "render" ? "--pdf" : "--json", target}), kind.says);
            const QFileInfo after(target);
            EXPECT_EQ(after.isSymLink(), before.isSymLink());
            EXPECT_EQ(after.isDir(), before.isDir());
            EXPECT_EQ(after.isFile(), before.isFile()) << "what stood there stays";
            struct stat afterStat {};
            lstat(target.toLocal8Bit().constData(), &afterStat);
            EXPECT_EQ(afterStat.st_mode & S_IFMT, beforeStat.st_mode & S_IFMT) << "of the same kind";
        }
        EXPECT_FALSE(QFileInfo::exists(box.file("victim"))) << "nothing is created through a link";
    }
    EXPECT_TRUE(box.leftovers().isEmpty()) << box.leftovers().join(' ').toStdString();
}

TEST(OutputSafety, ALinkToAFileWritesThatFileAndNothingPlantedIsFollowed) {
    Sandbox box;
    box.write("report.pdf", "old report");
    ASSERT_TRUE(QFile::link(box.file("report.pdf"), box.file("latest.pdf")));
    // Links planted where a temporary output might go: the temporary name is unpredictable and
    // created exclusively, so none of them is written through.
    box.write("planted-target", "keep");
    for (const QString& name : {".latest.pdf.part", ".report.pdf.part", ".items.json.part"})
        ASSERT_TRUE(QFile::link(box.file("planted-target"), box.file(name)));
    const LimitedRun r = box.run({"render", kExample + "order-summary.qsl", "--pdf", box.file("latest.pdf")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(box.file("latest.pdf")).isSymLink()) << "the link stays a link";
    EXPECT_TRUE(box.read("report.pdf").startsWith("%PDF")) << "the file it points to is replaced";
    const LimitedRun e = box.run({"export", kExample + "order-summary.qsl", "--json", box.file("items.json")});
    ASSERT_EQ(e.code, 0) << e.err.toStdString();
    EXPECT_TRUE(QFileInfo(box.file("items.json")).isFile());
    EXPECT_EQ(box.read("planted-target"), "keep");
    EXPECT_EQ(QDir(box.dir.path()).entryList({".*.part"}, QDir::Files | QDir::System | QDir::Hidden).size(), 3)
        << "only the plants";
}

TEST(OutputSafety, AFailedRunLeavesNoOutputOfThatRun) {
    Sandbox box;
    box.write("out.pdf", "old");
    // The PDF is made, then the page pictures fail: the page is too large at the highest zoom.
    const QString wide = writeLayout(box, "wide.qsl", [](Quillstone& q) {
        q.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "8000");
        add(q, "T", 1, 10, 10, 200, 40)->SetProperty("CAPTION", "wide");
    });
    expectOneLineError(
        box.run({"render", wide, "--zoom", "8", "--pdf", box.file("out.pdf"), "--png", box.file("page")}),
        "could not be drawn");
    EXPECT_EQ(box.read("out.pdf"), "old") << "the PDF of the failed run does not replace the old one";
    EXPECT_TRUE(QDir(box.dir.path()).entryList({"page*"}).isEmpty());
    EXPECT_TRUE(box.leftovers().isEmpty()) << box.leftovers().join(' ').toStdString();
    // The same layout renders to PDF alone, and says nothing of the page picture it could not make.
    const LimitedRun ok = box.run({"render", wide, "--zoom", "8", "--pdf", box.file("out.pdf")});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.err, "");
    EXPECT_TRUE(box.read("out.pdf").startsWith("%PDF"));
}

TEST(OutputSafety, ASignalLeavesNoTemporaryFiles) {
    Sandbox box;
    // A report file (unpacked into the temporary folder) and enough rows to keep the run busy.
    Quillstone author;
    ASSERT_TRUE(author.LoadProjectFile((kExample + "order-summary.qsl").toStdString()));
    author.SetTempFolder(box.tmp.toStdString() + "/");
    ASSERT_TRUE(author.BuildFile(box.file("report.qsr").toStdString()));
    QJsonArray rows;
    for (int i = 0; i < 30000; ++i)
        rows.append(QJsonObject{{"ITEM", QString("Item %1").arg(i)}, {"QTY", i % 7}, {"PRICE", 1.5 * (i % 13)}});
    box.write("rows.json", QJsonDocument(rows).toJson(QJsonDocument::Compact));
    // A run that is not ended needs fewer rows to be busy while the signal comes.
    while (rows.size() > 3000) rows.removeLast();
    box.write("fewer.json", QJsonDocument(rows).toJson(QJsonDocument::Compact));
    // SIGINT and SIGTERM stop the run after its page (exit code 130), SIGHUP ends it at once; a
    // signal the run was started to ignore (SIGHUP under nohup, SIGINT in a background job of a
    // script) stays ignored: the run goes on and writes its output.
    enum Outcome { Stops, Ends, GoesOn };
    const struct {
        int sig;
        bool ignored;
        Outcome outcome;
    } cases[] = {{SIGTERM, false, Stops},
                 {SIGINT, false, Stops},
                 {SIGHUP, false, Ends},
                 {SIGHUP, true, GoesOn},
                 {SIGINT, true, GoesOn}};
    for (const auto& c : cases) {
        const int sig = c.sig;
        SCOPED_TRACE(std::to_string(sig) + (c.ignored ? " ignored" : ""));
        ASSERT_TRUE(box.leftovers().isEmpty());
        QFile::remove(box.file("out.pdf"));
        QProcess p;
        // The leak checker's own tracer crashes at the exit of these runs (it meets a bogus range
        // of dynamic thread-local storage), which would fail the run for the sanitizer's sake;
        // leaks are checked in every other run of the program.
        QProcessEnvironment env = box.env;
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
        p.setProcessEnvironment(env);
        if (c.ignored) p.setChildProcessModifier([sig] { std::signal(sig, SIG_IGN); });
        p.start(kProgram, {"render", box.file("report.qsr"), "--data", box.file(c.ignored ? "fewer.json" : "rows.json"),
                           "--pdf", box.file("out.pdf")});
        ASSERT_TRUE(p.waitForStarted());
        // Wait until the output is being written, then end the run.
        QElapsedTimer waited;
        waited.start();
        while (!test::writesUnnamedIn(p.processId(), box.dir.path()) && p.state() == QProcess::Running &&
               waited.elapsed() < 90000)
            QThread::msleep(10);
        ASSERT_EQ(p.state(), QProcess::Running) << "the run ended before its output was begun";
        ::kill(static_cast<pid_t>(p.processId()), sig);
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_TRUE(box.leftovers().isEmpty()) << box.leftovers().join(' ').toStdString();
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(QFile::exists(box.file("out.pdf")), c.outcome == GoesOn);
        if (c.outcome == Ends) {
            EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << "the signal ends the run as it would have";
            continue;
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.outcome == Stops ? 130 : 0) << err.toStdString();
        if (c.outcome == Stops)
            EXPECT_TRUE(err.endsWith("quillstone: stopped; no output written\n")) << err.toStdString();
    }
}

TEST(InputSafety, DevicesPipesFoldersAndHugeFilesAreRefusedBeforeReading) {
    Sandbox box;
    const QString layout = kExample + "order-summary.qsl";
    mkfifo(box.file("pipe").toLocal8Bit().constData(), 0600);
    // Rows files are told apart by their extension, so these stand in for a device and a pipe.
    ASSERT_TRUE(QFile::link("/dev/zero", box.file("zero.json")));
    mkfifo(box.file("pipe.csv").toLocal8Bit().constData(), 0600);
    // A container that claims a gigabyte: its header is real, the rest is a hole in the file.
    Quillstone plain;
    ASSERT_TRUE(plain.LoadProjectFile(layout.toStdString()));
    ASSERT_TRUE(plain.BuildFile(box.file("huge.qsr").toStdString()));
    ASSERT_TRUE(QFile(box.file("huge.qsr")).resize(1LL << 30));
    QFile::copy(layout, box.file("huge.qsl"));
    ASSERT_TRUE(QFile(box.file("huge.qsl")).resize(kMaxLayoutTextBytes + 1));
    box.write("rows.json", "[]");
    ASSERT_TRUE(QFile(box.file("rows.json")).resize(300LL << 20));
    const QString out = box.file("out.pdf");
    struct Case {
        const char* why;
        QStringList args;
        const char* says;
    } cases[] = {
        {"report from a device", {"info", "/dev/zero"}, "/dev/zero is not a regular file"},
        {"report from a pipe nobody writes", {"info", box.file("pipe")}, "is not a regular file"},
        {"report that is a folder", {"render", box.dir.path(), "--pdf", out}, "is a folder"},
        {"report file of a gigabyte", {"info", box.file("huge.qsr")}, "is larger than 128 MiB"},
        {"layout text past its limit", {"info", box.file("huge.qsl")}, "is larger than 16 MiB"},
        {"rows from a device", {"render", layout, "--data", box.file("zero.json"), "--pdf", out}, "not a regular file"},
        {"rows from a pipe", {"render", layout, "--data", box.file("pipe.csv"), "--pdf", out}, "not a regular file"},
        // The program reads rows as they stream in: 300 MB of zeros after the rows end the read
        // at the first stray byte, within the memory ceiling.
        {"rows file of 300 MB", {"export", layout, "--data", box.file("rows.json")}, "bad JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectOneLineError(box.run(c.args, 30000), c.says);
    }
    EXPECT_FALSE(QFile::exists(out));
}

TEST(InputSafety, ARelativeReportPathIsResolvedBeforeTheFolderChanges) {
    Sandbox box;
    Quillstone author;
    ASSERT_TRUE(author.LoadProjectFile((kExample + "order-summary.qsl").toStdString()));
    author.SetBuildCode("secret");
    ASSERT_TRUE(QDir().mkpath(box.file("reports")));
    ASSERT_TRUE(author.BuildFile(box.file("reports/keyed.qsr").toStdString()));
    // Run from the sandbox with a path relative to it: the report lies in another folder than
    // the one the program works in.
    const LimitedRun r = test::runLimited(kProgram, {"info", "reports/keyed.qsr", "--key", "secret"}, kCeilingMb,
                                          box.env, box.dir.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("TotalValue"));
}

// Small files that asked for gigabytes; each run must succeed within the memory ceiling.
TEST(MemoryBounds, SmallFilesCannotAskForUnboundedMemory) {
    Sandbox box;
    writeBigPicture(box.file("img.png"));
    // Barcodes a million and 5,000,000 units tall in a box 40 high.
    const auto tallBarcode = [&](const char* name, const char* height) {
        return writeLayout(box, name, [height](Quillstone& q) {
            auto code = add(q, "Code", 6, 40, 40, 400, 80);
            code->SetProperty("CAPTION", "QS-2026-0042");
            code->SetProperty("BARTYPE", "2");
            code->SetProperty("BARHEIGHT", height);
        });
    };
    const QString barcode = tallBarcode("barcode.qsl", "5000000"), million = tallBarcode("million.qsl", "1000000");
    // One picture named sixteen ways.
    const QString spellings = writeLayout(box, "spellings.qsl", [](Quillstone& q) {
        std::string path = "img.png";
        for (int i = 0; i < 16; ++i, path = "./" + path) {
            auto e = add(q, "Img" + std::to_string(i), 3, 10 + 40 * i, 10, 40 + 40 * i, 40);
            e->SetProperty("IMAGEPATH", path);
            e->SetProperty("AUTOFIT", "1");
        }
    });
    // A report file with 24 pictures that no element shows.
    {
        noxPacker packer;
        packer.SetIdentifier("SYSTEM3");
        for (int i = 0; i < 24; ++i) {
            const QString entry = box.file(QString("GUID{%1}.jpg").arg(i));
            ASSERT_TRUE(QFile::copy(box.file("img.png"), entry));
            packer.AddFile(entry.toStdString(), QString("GUID{%1}").arg(i).toStdString(), 2);
        }
        Quillstone author;
        author.SetBuildCode("");
        add(author, "T", 1, 10, 10, 200, 40)->SetProperty("CAPTION", "no pictures shown");
        box.write("_file1.FF", QByteArray::fromStdString(buildLayoutText(*author.GetElementItems())));
        packer.AddFile(box.file("_file1.FF").toStdString(), "PROJECT", 1);
        bool ok = false;
        ASSERT_GT(packer.CreateFile(box.file("unused.qsr").toStdString(), "", ok), 0);
    }
    // A data field of 10,000 row slots with 40 members.
    const QString members = writeLayout(box, "members.qsl", [](Quillstone& q) {
        add(q, "DF", 4, 10, 100, 780, 100 + kMaxRowsPerPage)->SetProperty("DATAFIELDHEIGHT", "1");
        for (int n = 0; n < 40; ++n) {
            auto m = add(q, "M" + std::to_string(n), 1, 10 + 19 * n, 0, 28 + 19 * n, 1);
            m->SetProperty("DATASOURCE", "DF");
            m->SetProperty("DATAKEY", "k" + std::to_string(n));
        }
    });
    // Rows with every column the members show, so that the one note is the cut.
    QByteArray row = "{";
    for (int n = 0; n < 40; ++n) row += (n ? ", " : "") + QByteArray("\"k") + QByteArray::number(n) + "\": \"a\"";
    box.write("rows.json", "[" + row + "}, " + row + "}]");

    struct Case {
        const char* why;
        QStringList args;
        const char* notes; // a note the run gives, if any
    } cases[] = {
        {"barcode height", {"render", barcode, "--pdf", box.file("barcode.pdf")}, nullptr},
        {"barcode height of a million", {"render", million, "--pdf", box.file("million.pdf")}, nullptr},
        {"one picture, sixteen spellings", {"render", spellings, "--pdf", box.file("spellings.pdf")}, nullptr},
        {"embedded pictures nothing shows",
         {"render", box.file("unused.qsr"), "--key", "", "--pdf", box.file("u.pdf")},
         nullptr},
        {"row copies",
         {"export", members, "--data", box.file("rows.json"), "--json", box.file("m.json")},
         "cut to 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const LimitedRun r = box.run(c.args);
        EXPECT_FALSE(r.exhausted) << "memory ceiling reached";
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        if (c.notes) {
            EXPECT_TRUE(r.err.startsWith("note: ") && r.err.contains(c.notes)) << r.err.toStdString();
            EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        } else {
            EXPECT_EQ(r.err, "");
        }
    }
    // What the runs drew: the bars within their box (where an allocation that fails leaves no
    // bars at all), the picture in all sixteen places.
    for (const QString& layout : {barcode, million}) {
        SCOPED_TRACE(layout.toStdString());
        const LimitedRun items = box.run({"export", layout});
        ASSERT_EQ(items.code, 0) << items.err.toStdString();
        const QJsonArray exported =
            QJsonDocument::fromJson(items.out.toUtf8()).object()["pages"].toArray()[0].toObject()["items"].toArray();
        int barcodes = 0;
        for (const auto& item : exported) {
            if (item.toObject()["kind"] != "barcode") continue;
            ++barcodes;
            EXPECT_EQ(item.toObject()["barcode"].toObject()["heightPx"].toInt(), 40);
        }
        EXPECT_EQ(barcodes, 1);
    }
    const LimitedRun pictures = box.run({"export", spellings});
    ASSERT_EQ(pictures.code, 0) << pictures.err.toStdString();
    EXPECT_EQ(pictures.out.count("\"widthPx\""), 16);
}

TEST(MemoryBounds, PicturesPastTheDocumentsBudgetAreLeftOutWithANote) {
    Sandbox box;
    // One-bit pictures of 30 million pixels: past the budget in pixels, small in memory.
    QImage mono(5000, 6000, QImage::Format_Mono);
    mono.fill(0);
    ASSERT_TRUE(mono.save(box.file("0.png"), "PNG"));
    const int count = static_cast<int>(kMaxDocumentPicturePixels / (5000LL * 6000)) + 1;
    for (int i = 1; i < count; ++i) ASSERT_TRUE(QFile::copy(box.file("0.png"), box.file(QString("%1.png").arg(i))));
    const QString layout = writeLayout(box, "many.qsl", [&](Quillstone& q) {
        for (int i = 0; i < count; ++i)
            add(q, "Img" + std::to_string(i), 3, 10 + 30 * i, 10, 30 + 30 * i, 30)
                ->SetProperty("IMAGEPATH", std::to_string(i) + ".png");
    });
    const LimitedRun r = box.run({"info", layout});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("note: picture ") && r.err.contains("is not shown")) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << "one note for all the pictures left out";
    EXPECT_EQ(r.out.count(QRegularExpression("IMAGEKEY = GUID")), count - 1) << "the last one is left out";
}

namespace {

// Every file of the folder (not its subfolders) with its bytes, links shown as links.
std::map<QString, QByteArray> filesOf(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(info.filePath());
        files[info.fileName()] = info.isSymLink()              ? "-> " + info.symLinkTarget().toUtf8()
                                 : f.open(QIODevice::ReadOnly) ? f.readAll()
                                                               : QByteArray("<unreadable>");
    }
    return files;
}

// A run with its stdout, stderr and exit code, with a limit set in the child before it starts.
struct PlainRun {
    int code = -1;
    QString err;
};
PlainRun runWith(const Sandbox& box, const QStringList& args, const std::function<void()>& inChild,
                 QProcessEnvironment env = {}) {
    QProcess p;
    p.setProcessEnvironment(env.isEmpty() ? box.env : env);
    if (inChild) p.setChildProcessModifier(inChild);
    p.start(kProgram, args);
    PlainRun r;
    if (!p.waitForFinished(120000)) {
        ADD_FAILURE() << "the run did not finish";
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.err = QString::fromUtf8(p.readAllStandardError());
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

void expectOneLine(const PlainRun& r, const QString& mentions) {
    EXPECT_EQ(r.code, 1) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("quillstone: ") && r.err.contains(mentions)) << r.err.toStdString();
}

// Rows enough to keep a run busy for a few seconds.
QString writeManyRows(const Sandbox& box, const QString& name, int count) {
    QByteArray csv = "ITEM,DESCRIPTION,QTY,PRICE,AMOUNT\n";
    for (int i = 1; i <= count; ++i)
        csv += QByteArray::number(i) + ",Tent pegs " + QByteArray::number(i) + ",2,1.50,3.00\n";
    return box.write(name, csv);
}

} // namespace

TEST(OutputSafety, AnOutputThatIsAnInputIsRefusedBeforeAnythingIsRead) {
    Sandbox box;
    for (const char* name : {"order-summary.qsl", "rows.csv", "logo.png"})
        ASSERT_TRUE(QFile::copy(kExample + name, box.file(name)));
    const QString db = box.file("orders.db");
    ASSERT_TRUE(test::makeSqliteFile(kExample + "orders.sql", db).isEmpty());
    ASSERT_EQ(::link(box.file("rows.csv").toLocal8Bit().constData(), box.file("twin.csv").toLocal8Bit().constData()),
              0);
    ASSERT_TRUE(QFile::link(box.file("order-summary.qsl"), box.file("layout-link.qsl")));
    ASSERT_TRUE(QFile::link(box.file("rows.csv"), box.file("rows-2.png"))) << "where --png rows writes its second page";
    // The files beside a database that hold its changes are the database too.
    for (const char* side : {"-wal", "-shm", "-journal"}) box.write(QStringLiteral("orders.db") + side, "");
    QDir().mkpath(box.file("sub"));
    const auto before = filesOf(box.dir.path());
    const QString layout = box.file("order-summary.qsl"), rows = box.file("rows.csv"), logo = box.file("logo.png");
    const QStringList fromDb = {"render", layout, "--db", "sqlite:" + db, "--sql", "SELECT ITEM FROM order_lines"};
    struct Case {
        const char* why;
        QStringList args;
    } cases[] = {
        {"the report itself", {"render", layout, "--data", rows, "--pdf", layout}},
        {"the rows spelled another way", {"render", layout, "--data", rows, "--pdf", box.file("sub/../rows.csv")}},
        {"a hard link to the rows", {"render", layout, "--data", rows, "--pdf", box.file("twin.csv")}},
        {"a symbolic link to the report", {"export", layout, "--data", rows, "--json", box.file("layout-link.qsl")}},
        {"a page picture that is the rows", {"render", layout, "--data", rows, "--png", box.file("rows")}},
        {"the database", fromDb + QStringList{"--pdf", db}},
        {"the database's write-ahead log", fromDb + QStringList{"--pdf", db + "-wal"}},
        {"the database's shared memory", fromDb + QStringList{"--pdf", db + "-shm"}},
        {"the database's rollback journal", fromDb + QStringList{"--pdf", db + "-journal"}},
        {"the rows as CSV", {"render", layout, "--data", rows, "--csv", rows}},
        {"the report as a spreadsheet", {"render", layout, "--data", rows, "--xlsx", layout}},
        {"an attached file", {"render", layout, "--data", rows, "--attach", logo, "--pdf", logo}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectOneLineError(box.run(c.args), "is the same file as the input");
        EXPECT_EQ(filesOf(box.dir.path()), before) << "every input as it was, nothing added";
        EXPECT_TRUE(box.leftovers().isEmpty()) << box.leftovers().join(' ').toStdString();
    }
}

TEST(OutputSafety, AKilledRunLeavesNothingThatOutlivesIt) {
    Sandbox box;
    const QString rows = writeManyRows(box, "rows.csv", 30000);
    QDir().mkpath(box.file("out"));
    const QString layout = kExample + "order-summary.qsl";
    for (const QStringList& outputs :
         {QStringList{"--pdf", box.file("out/report.pdf")}, QStringList{"--png", box.file("out/page")}}) {
        SCOPED_TRACE(outputs.join(' ').toStdString());
        QProcess p;
        QProcessEnvironment env = box.env;
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
        p.setProcessEnvironment(env);
        p.start(kProgram, QStringList{"render", layout, "--data", rows} + outputs);
        ASSERT_TRUE(p.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // For the pictures, a few pages into the run.
        const int pages = outputs[0] == "--png" ? 3 : 1;
        auto writing = [&] {
            const QString out = QFileInfo(box.file("out")).canonicalFilePath() + "/#";
            int n = 0;
            for (const QString& file : test::openFiles(p.processId())) n += file.startsWith(out) ? 1 : 0;
            return n >= pages;
        };
        while (!writing() && p.state() == QProcess::Running && waited.elapsed() < 90000) QThread::msleep(10);
        ASSERT_EQ(p.state(), QProcess::Running) << "the run ended before its output was begun";
        const qint64 pid = p.processId();
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(
            QDir(box.file("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList())
            << "the outputs had no name: nothing stays beside the targets";
        // The killed run could not remove its folder; the next run does.
        const QStringList left = QDir(box.tmp).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
        EXPECT_TRUE(left[0].startsWith(QString("quillstone-%1-").arg(pid))) << left[0].toStdString();
        const LimitedRun next = box.run({"info", layout});
        EXPECT_EQ(next.code, 0) << next.err.toStdString();
        EXPECT_TRUE(box.leftovers().isEmpty()) << box.leftovers().join(' ').toStdString();
    }
}

TEST(OutputSafety, AClosedPipeAFullDiskOrABadTemporaryFolderIsOneLineAndLeavesNothing) {
    Sandbox box;
    const QString layout = kExample + "order-summary.qsl";
    const QString many = writeManyRows(box, "many.csv", 30000);
    // The reader of the items goes away after the first bytes.
    {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        QProcess p;
        p.setProcessEnvironment(box.env);
        p.setChildProcessModifier([&ends] {
            ::dup2(ends[1], STDOUT_FILENO);
            ::close(ends[0]);
        });
        p.start(kProgram, {"export", layout, "--data", many});
        ASSERT_TRUE(p.waitForStarted());
        ::close(ends[1]);
        char first[100];
        EXPECT_EQ(::read(ends[0], first, sizeof first), static_cast<ssize_t>(sizeof first));
        ::close(ends[0]); // as `| head -c 100` does
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "not ended by SIGPIPE";
        expectOneLine(PlainRun{p.exitCode(), err}, "cannot write the items: Broken pipe");
        EXPECT_TRUE(box.leftovers().isEmpty()) << box.leftovers().join(' ').toStdString();
    }
    // A file-size limit stands in for a full disk: every write past it fails.
    const auto limitTo = [](rlim_t bytes) {
        return [bytes] {
            const struct rlimit limit = {bytes, bytes};
            setrlimit(RLIMIT_FSIZE, &limit);
        };
    };
    struct Case {
        const char* why;
        QStringList args;
        rlim_t limit;
        const char* says;
    } cases[] = {
        {"the kept rows",
         {"render", layout, "--data", many, "--pdf", box.file("a.pdf")},
         256 << 10,
         "in a temporary file: File too large"},
        {"the PDF",
         {"render", layout, "--data", kExample + "rows.csv", "--pdf", box.file("b.pdf")},
         16 << 10,
         "(the file-size limit (ulimit -f) is 16384 bytes)"},
        {"a page picture", {"render", layout, "--png", box.file("page")}, 16 << 10, "page-1.png: File too large"},
        {"the items",
         {"export", layout, "--data", kExample + "rows.csv", "--json", box.file("c.json")},
         16 << 10,
         "c.json: File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectOneLine(runWith(box, c.args, limitTo(c.limit)), c.says);
        EXPECT_TRUE(box.leftovers().isEmpty()) << box.leftovers().join(' ').toStdString();
        EXPECT_TRUE(QDir(box.dir.path()).entryList({"a.pdf", "b.pdf", "page*", "c.json"}).isEmpty());
    }
    // A temporary folder that is a file; one without a runtime folder, where Qt would make its
    // own and leave it.
    QProcessEnvironment env = box.env;
    env.insert("TMPDIR", box.write("not-a-folder", "x"));
    expectOneLine(runWith(box, {"info", layout}, nullptr, env), "cannot make a temporary folder in");
    env = box.env;
    env.remove("XDG_RUNTIME_DIR");
    const PlainRun ok = runWith(box, {"render", layout, "--pdf", box.file("d.pdf")}, nullptr, env);
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.err, "");
    EXPECT_TRUE(box.leftovers().isEmpty()) << box.leftovers().join(' ').toStdString();
}

TEST(OutputSafety, TheRenderMessageCountsThePagesWritten) {
    Sandbox box;
    // A page too tall to count its pages before drawing: rows per page are cut to a page's row
    // copies while the PDF is written.
    const QString tall = writeLayout(box, "tall.qsl", [](Quillstone& q) {
        q.EditItem("MAINLAYOUT")->SetProperty("HEIGHT", "1000000");
        add(q, "DF", 4, 10, 100, 780, 100 + kMaxRowsPerPage)->SetProperty("DATAFIELDHEIGHT", "1");
        for (int n = 0; n < 40; ++n) {
            auto m = add(q, "M" + std::to_string(n), 1, 10 + 19 * n, 0, 28 + 19 * n, 1);
            m->SetProperty("DATASOURCE", "DF");
            m->SetProperty("DATAKEY", "k" + std::to_string(n));
        }
    });
    QByteArray csv = "k0,k1\n";
    for (int i = 0; i < 1200; ++i) csv += QByteArray::number(i) + ",x\n";
    const QString rows = box.write("rows.csv", csv);
    const LimitedRun r = box.run({"render", tall, "--data", rows, "--pdf", box.file("tall.pdf")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString info = test::runProgram("pdfinfo", {box.file("tall.pdf")});
    const QRegularExpression pages("Pages:\\s+(\\d+)");
    const auto m = pages.match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    EXPECT_EQ(m.captured(1), "3") << "500 rows a page";
    EXPECT_EQ(r.out, "wrote " + box.file("tall.pdf") + " (3 pages)\n");
}

TEST(MemoryBounds, DataThatAsksForUnboundedMemoryIsRefusedInOneLine) {
    Sandbox box;
    const QString layout = kExample + "order-summary.qsl";
    const QByteArray big(20 << 20, 'x');
    box.write("field.csv", "ITEM,DESCRIPTION,QTY\n001," + big + ",1\n");
    box.write("unused.csv", "ITEM,UNUSED\n001," + big + "\n");
    box.write("string.json", "[{\"ITEM\": \"001\", \"DESCRIPTION\": \"" + big + "\"}]");
    box.write("fields.csv", "ITEM,DESCRIPTION\n" + QByteArray(10'000'000, ','));
    QByteArray wide;
    for (int c = 0; c <= 10000; ++c) wide += (c ? ",C" : "C") + QByteArray::number(c);
    box.write("wide.csv", wide + "\n");
    struct Case {
        const char* why;
        QString rows;
        const char* says;
    } cases[] = {
        {"a 20 MB field", box.file("field.csv"), "field.csv:2: a field is longer than 1 MiB"},
        {"a 20 MB field the layout does not show", box.file("unused.csv"),
         "unused.csv:2: a field is longer than 1 MiB"},
        {"a 20 MB string", box.file("string.json"), "string.json:1: a string is longer than 1 MiB"},
        {"ten million empty fields", box.file("fields.csv"),
         "fields.csv:2: the row has more fields than the header's 2"},
        {"a header of 10,001 columns", box.file("wide.csv"), "wide.csv:1: the header has more than 10000 columns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectOneLineError(box.run({"render", layout, "--data", c.rows, "--pdf", box.file("out.pdf")}, 60000), c.says);
    }
    // As wide as a file may be, with rows: every cell finds its column by hash.
    QByteArray widest = wide.left(wide.lastIndexOf(',')) + "\n";
    for (int r = 0; r < 50; ++r) widest += QByteArray(9999, ',') + "\n";
    box.write("widest.csv", widest);
    const LimitedRun r =
        box.run({"render", layout, "--data", box.file("widest.csv"), "--pdf", box.file("out.pdf")}, 60000);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(box.leftovers().isEmpty()) << box.leftovers().join(' ').toStdString();
}

TEST(MemoryBounds, OnePictureUnderManyHardLinksIsDecodedAndCountedOnce) {
    Sandbox box;
    writeBigPicture(box.file("img0.png"));
    for (int i = 1; i < 10; ++i)
        ASSERT_EQ(::link(box.file("img0.png").toLocal8Bit().constData(),
                         box.file(QString("img%1.png").arg(i)).toLocal8Bit().constData()),
                  0);
    const QString links = writeLayout(box, "links.qsl", [](Quillstone& q) {
        for (int i = 0; i < 10; ++i) {
            auto e = add(q, "Img" + std::to_string(i), 3, 10 + 60 * i, 10, 60 + 60 * i, 60);
            e->SetProperty("IMAGEPATH", "img" + std::to_string(i) + ".png");
            e->SetProperty("AUTOFIT", "1");
        }
    });
    const LimitedRun r = box.run({"export", links});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, "") << "no picture is left out: ten names of one file are one picture";
    EXPECT_EQ(r.out.count("\"widthPx\""), 10);
}

TEST(ErrorLines, WhatALineEchoesIsQuotedAndShort) {
    Sandbox box;
    const QString layout = kExample + "order-summary.qsl";
    box.write("newline.csv", "\"A\nB\",\"A\nB\"\n1,2\n");
    box.write("escape.csv", "\"\x1b]0;owned\x07X\",\"\x1b]0;owned\x07X\"\n1,2\n");
    box.write("colour.json", "[{\"ITEM\": {\"caption\": \"a\", \"backColor\": \"\\u001b]0;owned\\u0007\"}}]");
    box.write("long.json", "[{\"ITEM\": {\"caption\": \"a\", \"backColor\": \"" + QByteArray(50 << 20, 'z') + "\"}}]");
    for (const char* name : {"newline.csv", "escape.csv", "colour.json", "long.json"}) {
        SCOPED_TRACE(name);
        const LimitedRun r = box.run({"render", layout, "--data", box.file(name), "--pdf", box.file("out.pdf")});
        expectOneLineError(r, name);
        EXPECT_FALSE(r.err.contains(QChar(0x1b))) << "no escape sequence reaches the terminal";
        EXPECT_FALSE(r.err.contains(QChar(0x07)));
        EXPECT_LT(r.err.size(), 400) << r.err.left(400).toStdString();
    }
}
