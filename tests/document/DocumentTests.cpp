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

TEST(ReportDocument, LoadsAndSavesSayWhyTheyFailed) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(QLatin1String(name)).toStdString();
    };
    const std::string notReport = write("notes.qsr", "just some text");
    const std::string noLayout = write("empty.qsl", "no layout in here");
    const std::string badBlock = write("bad.qsl", "<ELEMENTS>\r\n<CONTROL>\r\n<X1>1</X1>\r\n</CONTROL>\r\n</ELEMENTS>");
    std::string keyed;
    {
        ReportDocument saved;
        saved.SetTempFolder(folder);
        saved.SetBuildCode("secret");
        saved.AddItem("Text");
        keyed = folder + "keyed.qsr";
        ASSERT_TRUE(saved.BuildFile(keyed));
        EXPECT_EQ(saved.getLastError(), nullptr);
    }
    struct Case {
        const char* why;
        std::function<bool(ReportDocument&)> run;
        bool result;
        int32_t code;
        const char* mentions;
    } cases[] = {
        {"a report file that is not there",
         [&](ReportDocument& d) {
             d.SetReportFile(folder + "none.qsr");
             return d.InitialiseReportFile();
         },
         false, qerr_FileNotFound, "no such file"},
        {"a file that is not a report file",
         [&](ReportDocument& d) {
             d.SetReportFile(notReport);
             return d.InitialiseReportFile();
         },
         false, qerr_BadFileFormat, "not a report file"},
        {"a report file read with another key: read, but no layout",
         [&](ReportDocument& d) {
             d.SetBuildCode("other");
             d.SetReportFile(keyed);
             return d.InitialiseReportFile();
         },
         true, qerr_BadFileFormat, "another layout key"},
        {"a layout text without elements", [&](ReportDocument& d) { return d.LoadProjectFile(noLayout); }, true,
         qerr_BadFileFormat, "holds no layout"},
        {"a layout block with a value before its name", [&](ReportDocument& d) { return d.LoadProjectFile(badBlock); },
         false, qerr_BadFileFormat, "could not be read"},
        {"saving into a folder that is not there",
         [&](ReportDocument& d) { return d.BuildFile(folder + "missing/out.qsr"); }, false, qerr_FileAccess,
         "cannot write"},
        {"a value a report file cannot keep",
         [&](ReportDocument& d) {
             d.AddItem("Text");
             d.EditItem("Text")->SetProperty("CAPTION", "a</CAPTION>b");
             return d.BuildFile(folder + "out.qsr");
         },
         false, qerr_BadFileFormat, "cannot keep"},
    };
    for (const auto& c : cases) {
        ReportDocument d;
        d.SetTempFolder(folder);
        d.SetMessageHandler({[](const std::string&) {}, nullptr});
        EXPECT_EQ(c.run(d), c.result) << c.why;
        const auto error = d.getLastError();
        ASSERT_NE(error, nullptr) << c.why;
        EXPECT_EQ(error->Number(), c.code) << c.why;
        EXPECT_NE(std::string(error->what()).find(c.mentions), std::string::npos) << c.why << ": " << error->what();
        // The next load that goes through leaves no reason behind.
        d.SetBuildCode("secret");
        d.SetReportFile(keyed);
        EXPECT_TRUE(d.InitialiseReportFile()) << c.why;
        EXPECT_EQ(d.getLastError(), nullptr) << c.why;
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
