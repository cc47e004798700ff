#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/DataSource.h"
#include "data/DataTable.h"
#include "document/ReportDocument.h"
#include "files/ImageCollection.h"
#include "files/noxPacker.h"
#include "page/Page.h"
#include "page/PageItem.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

const std::string kExample = std::string(QS_SOURCE_DIR) + "/examples/order-summary";

// Everything a page-item export says, one line per item, so two exports compare as texts.
std::string itemsText(const std::shared_ptr<Pages>& pages) {
    std::string text;
    if (!pages) return text;
    for (const auto& page : *pages)
        for (const auto& item : *page->SubPages()) {
            text += std::to_string(item->ItemType()) + " " + std::to_string(item->X1()) + " " +
                    std::to_string(item->Y1()) + " " + std::to_string(item->X2()) + " " + std::to_string(item->Y2()) +
                    " " + item->Caption();
            if (item->ItemType() == PageItem::Text) text += " " + item->TextElements()->Caption();
            text += "\n";
        }
    return text;
}

struct Rendered {
    QByteArray pdf;
    std::string items;
    int32_t pages = 0;
    std::vector<std::string> messages;
};

// The example report with its rows, as a program renders it: a PDF and the page items.
Rendered renderExample(const QString& pdfPath) {
    Rendered out;
    ReportDocument report;
    report.SetMessageHandler({[&out](const std::string& text) { out.messages.push_back(text); }, nullptr});
    report.SetPictureFolder(kExample); // the layout names its logo by a relative path
    if (!report.LoadProjectFile(kExample + "/order-summary.qsl")) return out;
    report.AddDataItems(DataSource::LoadFile(kExample + "/rows.json"));
    report.SetState(rs_Preview);
    out.pages = report.MaxPages();
    if (!report.ExportPdf(pdfPath.toStdString())) return out;
    out.pdf = test::pdfWithoutDates(pdfPath);
    out.items = itemsText(report.ExportItems());
    return out;
}

} // namespace

TEST(ReportDocument, RendersWithoutAWidgetApplication) {
    ASSERT_FALSE(QCoreApplication::instance()->inherits("QApplication"))
        << "the document tests run under a plain QGuiApplication";
    QTemporaryDir dir;
    const Rendered r = renderExample(dir.filePath("example.pdf"));
    EXPECT_GT(r.pages, 1);
    EXPECT_FALSE(r.pdf.isEmpty());
    EXPECT_NE(r.items.find("Tent pegs"), std::string::npos);
    EXPECT_TRUE(r.messages.empty()) << r.messages.front();
}

// A PDF handed to a writer in pieces is the PDF the file export writes; a writer that stops (a full
// disk) fails the export, which says the host stopped it.
TEST(ReportDocument, PdfThroughAWriterIsThePdfOfTheFile) {
    QTemporaryDir dir;
    ReportDocument report;
    report.SetPictureFolder(kExample);
    ASSERT_TRUE(report.LoadProjectFile(kExample + "/order-summary.qsl"));
    report.AddDataItems(DataSource::LoadFile(kExample + "/rows.json"));
    report.SetState(rs_Preview);
    ASSERT_TRUE(report.ExportPdf(dir.filePath("file.pdf").toStdString()));
    QByteArray bytes;
    int pieces = 0;
    ASSERT_TRUE(report.ExportPdfTo(
        [&](const char* data, size_t size) {
            bytes.append(data, static_cast<qsizetype>(size));
            return ++pieces > 0;
        },
        PdfOptions()));
    EXPECT_GT(pieces, 1);
    QFile written(dir.filePath("writer.pdf"));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(bytes);
    written.close();
    const QByteArray file = test::pdfWithoutDates(dir.filePath("file.pdf"));
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(test::pdfWithoutDates(written.fileName()) == file);

    size_t taken = 0;
    EXPECT_FALSE(report.ExportPdfTo([&](const char*, size_t size) { return (taken += size) < 4096; }, PdfOptions()));
    ASSERT_NE(report.getLastError(), nullptr);
    EXPECT_EQ(report.getLastError()->Number(), qerr_Interrupted);
    EXPECT_FALSE(report.ExportPdfTo(nullptr, PdfOptions()));
    // The document draws on after a stopped export.
    EXPECT_TRUE(report.ExportPdf(dir.filePath("again.pdf").toStdString()));
}

// Two documents drawn at the same time on two threads give what each gives alone: nothing of one
// report (data set, fonts, pictures found by relative path, messages) reaches the other.
TEST(ReportDocument, TwoThreadsRenderWhatOneThreadRenders) {
    QTemporaryDir dir;
    const Rendered alone = renderExample(dir.filePath("alone.pdf"));
    ASSERT_FALSE(alone.pdf.isEmpty());
    ASSERT_FALSE(alone.items.empty());
    const Rendered again = renderExample(dir.filePath("again.pdf"));
    ASSERT_EQ(again.pdf, alone.pdf) << "one thread, one after the other: the PDFs are the same";

    constexpr int kRounds = 3;
    std::vector<Rendered> results(2 * kRounds);
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round)
                results[t * kRounds + round] =
                    renderExample(dir.filePath(QStringLiteral("thread%1-%2.pdf").arg(t).arg(round)));
        });
    for (auto& thread : threads) thread.join();
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].pages, alone.pages) << i;
        EXPECT_EQ(results[i].items, alone.items) << i;
        EXPECT_TRUE(results[i].pdf == alone.pdf) << "PDF " << i << " differs from the one drawn alone";
        EXPECT_TRUE(results[i].messages.empty()) << i;
    }
}

// A document's messages go to its own handler, whatever a document on another thread says at the
// same time, and none reaches the process-wide handler.
TEST(ReportDocument, MessagesStayWithTheirDocument) {
    test::MessageLog processWide;
    constexpr int kRefreshes = 20;
    auto build = [](ReportDocument& report, const char* width) {
        report.EditItem("MAINLAYOUT")->SetProperty("WIDTH", width);
        report.EditItem("MAINLAYOUT")->SetProperty("HEIGHT", "200");
        report.AddItem("Text");
        auto text = report.EditItem("Text");
        text->SetProperty("TYPE", "1");
        text->SetProperty("X1", "10");
        text->SetProperty("Y1", "10");
        text->SetProperty("X2", "190");
        text->SetProperty("Y2", "40");
        text->SetProperty("CAPTION", "Hello");
    };
    std::vector<std::string> tooLarge, fine;
    auto run = [&](const char* width, std::vector<std::string>& heard) {
        ReportDocument report;
        report.SetMessageHandler({[&heard](const std::string& text) { heard.push_back(text); }, nullptr});
        build(report, width);
        report.SetState(rs_Preview);
        for (int i = 0; i < kRefreshes; ++i) report.Refresh();
    };
    std::thread a([&] { run("100000", tooLarge); }); // a page too wide to draw: each draw says so
    std::thread b([&] { run("200", fine); });
    a.join();
    b.join();
    EXPECT_EQ(tooLarge.size(), static_cast<size_t>(kRefreshes + 1));
    for (const auto& text : tooLarge) EXPECT_EQ(text, "feil i RefreshPreviewControl");
    EXPECT_TRUE(fine.empty());
    EXPECT_TRUE(processWide.texts.empty());
}

// Every load and save says why it failed, as a code and one line kept by the document; the
// specified booleans stay as they were (a report file read with another key still reads "true").
// A picture the document does not hold draws nothing. A handler that takes notes hears of it once
// per document, by its kind; one that takes only messages (every host written before notes had
// kinds) hears nothing, as before; other notes reach it as their text.
TEST(ReportDocument, AMissingPictureIsANoteForHandlersThatTakeNotes) {
    test::MessageLog processWide;
    auto build = [](ReportDocument& report) {
        report.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "300");
        report.EditItem("MAINLAYOUT")->SetProperty("HEIGHT", "200");
        report.AddItem("Photo");
        auto photo = report.EditItem("Photo");
        for (const auto& [name, value] : {std::pair<const char*, const char*>{"TYPE", "3"},
                                          {"X1", "10"},
                                          {"Y1", "10"},
                                          {"X2", "90"},
                                          {"Y2", "90"},
                                          {"IMAGEKEY", "gone"},
                                          {"ONPRINTER", "1"}})
            photo->SetProperty(name, value);
        report.SetState(rs_Preview);
    };
    QTemporaryDir dir;
    std::vector<LibraryNote> notes;
    std::vector<std::string> texts;
    {
        ReportDocument report;
        MessageHandler handler{[&texts](const std::string& text) { texts.push_back(text); }, nullptr};
        handler.note = [&notes](const LibraryNote& note) { notes.push_back(note); };
        report.SetMessageHandler(handler);
        build(report);
        ASSERT_TRUE(report.ExportPdf(dir.filePath("a.pdf").toStdString()));
        report.ExportItems();
    }
    ASSERT_EQ(notes.size(), 1u) << "said once for the document, though drawn twice";
    EXPECT_EQ(notes[0].Kind, qnote_PictureMissing);
    EXPECT_EQ(notes[0].Subject, "gone");
    EXPECT_NE(notes[0].Text.find("gone"), std::string::npos) << notes[0].Text;
    EXPECT_TRUE(texts.empty());
    // In another language the note keeps its kind and subject; only its text changes.
    QTranslator german;
    ASSERT_TRUE(german.load(QLocale(QLocale::German), "quillstone", "_", QS_BINARY_DIR "/translations"));
    QCoreApplication::installTranslator(&german);
    {
        ReportDocument report;
        MessageHandler handler;
        handler.note = [&notes](const LibraryNote& note) { notes.push_back(note); };
        report.SetMessageHandler(handler);
        build(report);
        report.ExportItems();
    }
    QCoreApplication::removeTranslator(&german);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].Kind, qnote_PictureMissing);
    EXPECT_EQ(notes[1].Subject, "gone");
    EXPECT_EQ(notes[1].Text, "Bild gone fehlt: der Bericht enthält kein Bild mit diesem Schlüssel");
    {
        ReportDocument report;
        report.SetMessageHandler({[&texts](const std::string& text) { texts.push_back(text); }, nullptr});
        build(report);
        ASSERT_TRUE(report.ExportPdf(dir.filePath("b.pdf").toStdString()));
    }
    EXPECT_TRUE(texts.empty()) << texts.front();
    EXPECT_TRUE(processWide.texts.empty());
}

// A load or save fails exactly when it records a reason, with the code and a line that says why;
// a success after a failure leaves no reason behind. The bad inputs the readers know, each by way
// of every load that meets it.
TEST(ReportDocument, LoadsAndSavesSayWhyTheyFailed) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(QLatin1String(name)).toStdString();
    };
    QByteArray noise(4096, '\0');
    uint32_t seed = 1;
    for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 23);
    const QByteArray valueFirst = "<ELEMENTS>\r\n<CONTROL>\r\n<X1>1</X1>\r\n</CONTROL>\r\n</ELEMENTS>";
    const QByteArray oneBadBlock = "<ELEMENTS><CONTROL><NAME>Early</NAME></CONTROL><CONTROL><NAME></NAME><X1>1</X1>"
                                   "</CONTROL><CONTROL><NAME>Late</NAME></CONTROL></ELEMENTS>";
    const std::string fuzzFound =
        std::string(QS_SOURCE_DIR) + "/fuzz/corpus/fuzz_layout/crash-8a5c2ae24a19ebc259b03ad5863d8bac4c5999d3";
    std::string keyed, sound;
    {
        ReportDocument saved;
        saved.SetTempFolder(folder);
        saved.SetBuildCode("secret");
        saved.AddItem("Text");
        keyed = folder + "keyed.qsr";
        ASSERT_TRUE(saved.BuildFile(keyed));
        EXPECT_EQ(saved.getLastError(), nullptr);
        sound = saved.LayoutText();
    }
    // A report file by hand: the layout text as its only entry, not enciphered.
    const auto reportOf = [&](const char* name, const QByteArray& layoutText) {
        const std::string entry = write((std::string(name) + ".FF").c_str(), layoutText);
        noxPacker packer;
        packer.SetIdentifier("SYSTEM3");
        packer.AddFile(entry, "PROJECT", 1);
        bool ok = false;
        EXPECT_GT(packer.CreateFile(folder + name, "", ok), 0);
        return folder + name;
    };
    const auto report = [](const std::string& file, const std::string& key) {
        return [file, key](ReportDocument& d) {
            d.SetBuildCode(key);
            d.SetReportFile(file);
            return d.InitialiseReportFile();
        };
    };
    const auto layoutFile = [](const std::string& file) {
        return [file](ReportDocument& d) { return d.LoadProjectFile(file); };
    };
    const auto layoutText = [](const QByteArray& text) {
        return [text](ReportDocument& d) { return d.LoadLayoutText(text.toStdString()); };
    };
    const auto save = [&](const std::string& file, const std::string& caption) {
        return [file, caption](ReportDocument& d) {
            d.AddItem("Text");
            d.EditItem("Text")->SetProperty("CAPTION", caption);
            return d.BuildFile(file);
        };
    };
    std::string other = write("other.qsr", [&] {
        QFile f(QString::fromStdString(keyed));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        bytes[8] = '4'; // SYSTEM4
        return bytes;
    }());
    struct Case {
        const char* why;
        std::function<bool(ReportDocument&)> run;
        int32_t code; // 0: a success
        const char* mentions;
    } cases[] = {
        {"report: not there", report(folder + "missing.qsr", ""), qerr_FileNotFound, "no such file"},
        {"report: a text", report(write("notes.qsr", "just some text"), ""), qerr_BadFileFormat, "not a report file"},
        {"report: random bytes", report(write("noise.qsr", noise), ""), qerr_BadFileFormat, "not a report file"},
        {"report: another identifier", report(other, "secret"), qerr_BadFileFormat, "not a report file"},
        {"report: a device", report("/dev/zero", ""), qerr_FileAccess, "not a regular file"},
        {"report: read with another key", report(keyed, "other"), qerr_BadFileFormat, "another layout key"},
        {"report: keyed, read without a key", report(keyed, ""), qerr_BadFileFormat, "another layout key"},
        {"report: a text without a layout", report(reportOf("nolayout.qsr", "no layout"), ""), qerr_BadFileFormat,
         "another layout key"},
        {"report: a value before any name", report(reportOf("first.qsr", valueFirst), ""), qerr_BadFileFormat,
         "could not be read"},
        {"report: one bad block among good ones", report(reportOf("block.qsr", oneBadBlock), ""), qerr_BadFileFormat,
         "could not be read"},
        {"report: sound", report(keyed, "secret"), 0, ""},
        {"layout: random bytes", layoutFile(write("noise.qsl", noise)), qerr_BadFileFormat, "holds no layout"},
        {"layout: a text without elements", layoutFile(write("empty.qsl", "no layout in here")), qerr_BadFileFormat,
         "holds no layout"},
        {"layout: empty", layoutFile(write("nothing.qsl", "")), qerr_BadFileFormat, "holds no layout"},
        {"layout: a value before any name", layoutFile(write("bad.qsl", valueFirst)), qerr_BadFileFormat,
         "could not be read"},
        {"layout: one bad block among good ones", layoutFile(write("block.qsl", oneBadBlock)), qerr_BadFileFormat,
         "could not be read"},
        {"layout: not there", layoutFile(folder + "none.qsl"), qerr_FileNotFound, "no such file"},
        {"layout: sound", layoutFile(write("sound.qsl", QByteArray::fromStdString(sound))), 0, ""},
        {"layout: found by the fuzzer, sound", layoutFile(fuzzFound), 0, ""},
        {"layout text: random bytes", layoutText(noise), qerr_BadFileFormat, "holds no layout"},
        {"layout text: a value before any name", layoutText(valueFirst), qerr_BadFileFormat, "could not be read"},
        {"layout text: sound", layoutText(QByteArray::fromStdString(sound)), 0, ""},
        {"save: into a folder that is not there", save(folder + "missing/out.qsr", "fine"), qerr_FileAccess,
         "cannot write"},
        {"save: a value a report file cannot keep", save(folder + "out.qsr", "a</CAPTION>b"), qerr_BadFileFormat,
         "cannot keep"},
        {"save: sound", save(folder + "fine.qsr", "fine"), 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ReportDocument d;
        d.SetTempFolder(folder);
        d.SetMessageHandler({[](const std::string&) {}, nullptr});
        d.SetReportFile(folder + "missing.qsr");
        ASSERT_FALSE(d.InitialiseReportFile()); // a reason that a success must not leave behind
        EXPECT_EQ(c.run(d), c.code == 0);
        const auto error = d.getLastError();
        EXPECT_EQ(error ? error->Number() : 0, c.code);
        if (error) EXPECT_NE(std::string(error->what()).find(c.mentions), std::string::npos) << error->what();
        // The next load that goes through leaves no reason behind.
        d.SetBuildCode("secret");
        d.SetReportFile(keyed);
        EXPECT_TRUE(d.InitialiseReportFile());
        EXPECT_EQ(d.getLastError(), nullptr);
    }
}

// Relative picture paths resolve in the document's picture folder when loading and when a save
// embeds them; the process's working folder is neither used nor changed.
TEST(ReportDocument, PicturesFollowThePictureFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kExample + "/logo.png"), dir.filePath("logo.png")));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kExample + "/order-summary.qsl"), dir.filePath("report.qsl")));
    const QString workingFolder = QDir::currentPath();
    ASSERT_NE(QDir(workingFolder).canonicalPath(), QDir(dir.path()).canonicalPath());

    // The picture an image element shows: its key names a picture in the store.
    const auto logo = [](const ReportDocument& d) -> PicturePtr {
        for (const auto& e : *d.ElementItems())
            if (e->GetProperty("TYPE") == "3") return d.GetImage(e->GetProperty("IMAGEKEY")).Picture;
        return nullptr;
    };
    ReportDocument without; // relative to the process: the logo is not found
    ASSERT_TRUE(without.LoadProjectFile(dir.filePath("report.qsl").toStdString()));
    EXPECT_EQ(logo(without), nullptr);

    ReportDocument with;
    with.SetPictureFolder(dir.path().toStdString());
    ASSERT_TRUE(with.LoadProjectFile(dir.filePath("report.qsl").toStdString()));
    ASSERT_NE(logo(with), nullptr);
    EXPECT_EQ(QDir::currentPath(), workingFolder);

    // Saved (the layout embeds its pictures) and read back, the picture is still there.
    with.SetTempFolder(dir.path().toStdString() + "/");
    const std::string saved = dir.filePath("saved.qsr").toStdString();
    ASSERT_TRUE(with.BuildFile(saved));
    ReportDocument loaded;
    loaded.SetReportFile(saved);
    ASSERT_TRUE(loaded.InitialiseReportFile());
    EXPECT_NE(logo(loaded), nullptr);
    EXPECT_EQ(QDir::currentPath(), workingFolder);
}
