// Unsaved work is never dropped without asking, unreadable files and printer failures are
// explained, and nothing of it touches the open document.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Document.h"
#include "StudioFixture.h"
#include "files/FileLimits.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

namespace {
// One row of the unsaved-changes table: the answer given to the question, the command tried and
// whether that command should succeed.
struct DiscardCase {
    const char* name;
    Prompts::Unsaved answer;
    std::function<bool(StudioWindow&)> command; // what the person asked for
    bool goesAhead;                             // the command runs (or the window closes)
};
} // namespace

TEST_F(Studio, UnsavedChangesAreAskedAboutBeforeTheyGo) {
    const QString other = file("other.qsr");
    {
        // A report of one box to open.
        draw(Tool::Box, 100, 100, 300, 200);
        // Gives the open cases an existing report to load.
        ASSERT_TRUE(window->saveAs(other));
    }
    const std::vector<DiscardCase> cases = {
        {"new, cancelled", Prompts::Unsaved::Cancel, [](StudioWindow& w) { return w.newDocument(); }, false},
        {"new, discarded", Prompts::Unsaved::Discard, [](StudioWindow& w) { return w.newDocument(); }, true},
        {"open, cancelled", Prompts::Unsaved::Cancel, [&](StudioWindow& w) { return w.openReport(other); }, false},
        {"open, discarded", Prompts::Unsaved::Discard, [&](StudioWindow& w) { return w.openReport(other); }, true},
        {"close, cancelled", Prompts::Unsaved::Cancel, [](StudioWindow& w) { return w.close(); }, false},
        {"close, discarded", Prompts::Unsaved::Discard, [](StudioWindow& w) { return w.close(); }, true},
    };
    // Each case starts from open(), makes one change with the mouse and queues one answer. Exactly
    // one question must be asked.
    for (const auto& c : cases) {
        open();
        draw(Tool::Text, 50, 500, 300, 530); // an unsaved change made with the mouse
        ASSERT_TRUE(window->isDirty()) << c.name;
        const QString before = layoutFingerprint(q());
        prompts->unsaved.push_back(c.answer);
        EXPECT_EQ(c.command(*window), c.goesAhead) << c.name;
        EXPECT_EQ(prompts->questions.size(), 1u) << c.name;
        // A cancelled command returns false, leaves the layout identical to its fingerprint and
        // keeps the window visible.
        if (!c.goesAhead) {
            EXPECT_EQ(layoutFingerprint(q()), before) << c.name << ": the document stays";
            EXPECT_TRUE(window->isVisible()) << c.name;
        }
    }

    // Saving when asked saves first, then goes ahead.
    open();
    draw(Tool::Text, 50, 500, 300, 530);
    // Answering Save also needs a file name for the save dialog, which is queued next.
    prompts->unsaved.push_back(Prompts::Unsaved::Save);
    prompts->fileNames.push_back(file("kept.qsr"));
    ASSERT_TRUE(window->newDocument());
    EXPECT_TRUE(QFileInfo::exists(file("kept.qsr")));
    // The new document is back to one element, and the drawn text went only into kept.qsr.
    EXPECT_EQ(q().GetElementItems()->Count(), 1);
    EXPECT_FALSE(window->isDirty());
}

TEST_F(Studio, AFileThatCannotBeReadLeavesTheOpenDocumentAlone) {
    draw(Tool::Box, 100, 100, 300, 200);
    ASSERT_TRUE(window->saveAs(file("good.qsr")));
    // Every failed open below is compared against this fingerprint.
    const QString before = layoutFingerprint(q());

    QFile good(file("good.qsr"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    struct Broken {
        const char* name;
        QByteArray content;
    };
    // The damaged files are half a real report, 300 bytes of noise, an empty file, and plain words
    // under a layout extension.
    const std::vector<Broken> files = {
        {"cut.qsr", bytes.left(bytes.size() / 2)},
        {"noise.qsr", QByteArray(300, '\x9c')},
        {"empty.qsr", QByteArray()},
        {"words.qsl", QByteArray("these are no elements")},
    };
    for (const auto& b : files) {
        QFile f(file(b.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b.content);
        f.close();
        // Errors are cleared so the count only reflects this attempt.
        prompts->errors.clear();
        // Each failure gives exactly one error that names the file and says "no layout". The
        // document, its file name and its clean state all stay as they were.
        EXPECT_FALSE(window->openReport(file(b.name))) << b.name;
        ASSERT_EQ(prompts->errors.size(), 1u) << b.name;
        EXPECT_TRUE(prompts->errors.front().contains(b.name)) << prompts->errors.front().toStdString();
        EXPECT_TRUE(prompts->errors.front().contains("no layout")) << prompts->errors.front().toStdString();
        EXPECT_EQ(layoutFingerprint(q()), before) << b.name;
        EXPECT_EQ(window->currentFile(), file("good.qsr")) << b.name;
        EXPECT_FALSE(window->isDirty()) << b.name;
    }
    prompts->errors.clear();
    // A missing file gets its own message instead of "no layout".
    EXPECT_FALSE(window->openReport(file("missing.qsr")));
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors.front().contains("does not exist"));
}

TEST_F(Studio, APrinterErrorIsExplained) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    ASSERT_TRUE(window->loadData(example("rows.json")));
    // This printer name is the answer the print dialog returns.
    prompts->printer = "No Such Printer";
    window->action("file-print")->trigger();
    ASSERT_EQ(prompts->errors.size(), 1u);
    const QString message = prompts->errors.front();
    EXPECT_TRUE(message.contains("order-summary.qsl")) << message.toStdString();
    EXPECT_TRUE(message.contains("No Such Printer")) << message.toStdString();
    EXPECT_TRUE(message.contains("482")) << message.toStdString();
    // After the failure the window stays in design and is usable.
    EXPECT_FALSE(window->isPreview()) << "back where the person was";
    EXPECT_TRUE(window->centralWidget()->isEnabled());
    // Design has no laid-out pages, so the dialog gets neither a page count nor a current page.
    EXPECT_EQ(prompts->printerPages, 0) << "not laid out yet: no count is promised";
    EXPECT_EQ(prompts->printerCurrent, 0) << "no page is shown in design";

    // From the preview the dialog knows the pages and the page shown.
    window->action("view-preview")->trigger();
    // In the preview of the three-page report, page-next moves to page 2.
    window->action("page-next")->trigger();
    // An empty printer name answers the dialog as cancelled.
    prompts->printer.clear(); // the dialog is cancelled
    window->action("file-print")->trigger();
    EXPECT_EQ(prompts->printerPages, 3);
    EXPECT_EQ(prompts->printerCurrent, 2);
    // The count still holds only the earlier printer error. Cancelling adds none.
    EXPECT_EQ(prompts->errors.size(), 1u) << "cancelling prints nothing and says nothing";
}

TEST(PrintDialog, TheRangeCopiesAndSidesLeftInThePrinterArePrinted) {
    struct Case {
        const char* why;
        QPrinter::PrintRange range;
        int from, to, copies;
        bool collate;
        QPrinter::DuplexMode duplex;
        int current;
        PrintOptions expected;
    };
    // Builds the expected options. The commas chain the assignments into one statement.
    const auto options = [](int32_t from, int32_t to, int32_t copies, bool collate, qPrintDuplex duplex) {
        PrintOptions o;
        o.FromPage = from, o.ToPage = to, o.Copies = copies, o.Collate = collate, o.Duplex = duplex;
        return o;
    };
    // The current page only matters for CurrentPage, where it becomes both the first and the last
    // page. For example, current 2 gives 2 to 2, while all pages with current 2 still gives 0 to
    // 0.
    const Case cases[] = {
        {"all pages", QPrinter::AllPages, 0, 0, 1, true, QPrinter::DuplexNone, 2, options(0, 0, 1, true, qpd_None)},
        {"a range with uncollated copies", QPrinter::PageRange, 2, 3, 3, false, QPrinter::DuplexNone, 0,
         options(2, 3, 3, false, qpd_None)},
        {"the page shown", QPrinter::CurrentPage, 0, 0, 1, true, QPrinter::DuplexLongSide, 2,
         options(2, 2, 1, true, qpd_LongSide)},
        {"short edge", QPrinter::AllPages, 0, 0, 2, true, QPrinter::DuplexShortSide, 0,
         options(0, 0, 2, true, qpd_ShortSide)},
    };
    for (const Case& c : cases) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat); // no queue needed to hold the settings
        printer.setPrintRange(c.range);
        printer.setFromTo(c.from, c.to);
        printer.setCopyCount(c.copies);
        printer.setCollateCopies(c.collate);
        // The copy count must come through from the printer itself.
        PrinterChoices choices = printerChoicesOf(printer);
        EXPECT_EQ(choices.copies, c.copies) << c.why;
        choices.duplex = c.duplex; // a PDF printer keeps no sides: a queue's dialog sets them
        const PrintOptions got = printOptionsOf(choices, c.current);
        EXPECT_EQ(got.FromPage, c.expected.FromPage) << c.why;
        EXPECT_EQ(got.ToPage, c.expected.ToPage) << c.why;
        EXPECT_EQ(got.Copies, c.expected.Copies) << c.why;
        EXPECT_EQ(got.Collate, c.expected.Collate) << c.why;
        EXPECT_EQ(got.Duplex, c.expected.Duplex) << c.why;
    }
}

// Qt's own print dialog, answered through its widgets: its Reverse box and its Page Set (odd or
// even pages of the report, whatever page the range starts on) reach the print options.
TEST(PrintDialog, ItsReverseOrderAndPageSetArePrinted) {
    struct Case {
        const char* why;
        int from, to;     // 0: all pages
        int pageSetIndex; // the dialog's list: all, odd, even
        bool reverse;
        qPrintPageSet expected;
    };
    const Case cases[] = {
        {"all pages in order", 0, 0, 0, false, qps_All},
        {"odd pages, last first", 0, 0, 1, true, qps_Odd},
        {"odd pages of a range starting on page 2", 2, 5, 1, false, qps_Odd},
        {"even pages of a range starting on page 2", 2, 5, 2, true, qps_Even},
        {"even pages of a range starting on page 3", 3, 5, 2, false, qps_Even},
    };
    // Each case runs Qt's real dialog on a fresh printer, with a range set only when the case has
    // one.
    for (const Case& c : cases) {
        QPrinter printer;
        if (c.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        }
        QPrintDialog dialog(&printer);
        dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies);
        // Pages 1 to 9 are offered, so ranges starting on page 2 or 3 are accepted.
        dialog.setMinMax(1, 9);
        auto* reverse = dialog.findChild<QCheckBox*>("reverse");
        auto* pageSet = dialog.findChild<QComboBox*>("pageSetCombo");
        // The widgets are looked up by their object names. If a Qt build lacks them, the test is
        // skipped instead of failing.
        if (!reverse || !pageSet || pageSet->count() < 3)
            GTEST_SKIP() << "this Qt's print dialog offers no page set or page order";
        // exec() blocks in its own event loop, so the answers are set and the dialog accepted from
        // a zero-delay timer that runs inside that loop.
        QTimer::singleShot(0, &dialog, [&] {
            reverse->setChecked(c.reverse);
            pageSet->setCurrentIndex(c.pageSetIndex);
            dialog.accept();
        });
        ASSERT_EQ(dialog.exec(), QDialog::Accepted) << c.why;
        // A current page of 0 plays no part here, because no case prints the current page.
        const PrintOptions got = printOptionsOf(printerChoicesOf(printer), 0);
        EXPECT_EQ(got.PageSet, c.expected) << c.why;
        EXPECT_EQ(got.Reverse, c.reverse) << c.why;
        // The range's first page passes through unchanged, and 0 means all pages.
        EXPECT_EQ(got.FromPage, c.from) << c.why;
    }
}

// The pages and copies chosen in the print dialog reach the print queue; a range beyond the
// report prints nothing and says why.
TEST_F(Studio, PrintsTheChosenPagesAndCopies) {
    // scripts/setup-printer.sh adds this CUPS queue (cups-pdf writes each job to ~/PDF).
    const auto printers = ReportDocument::InstalledPrinters();
    // The test is skipped unless the queue named below is installed.
    if (std::find(printers.begin(), printers.end(), "QuillstonePDF") == printers.end())
        GTEST_SKIP() << "no QuillstonePDF print queue (scripts/setup-printer.sh needs root)";
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    ASSERT_TRUE(window->loadData(example("rows.json")));
    window->action("view-preview")->trigger();
    // The queue's output folder is PDF in the home folder of the user running the test.
    const QString out = QDir(QString::fromLocal8Bit(getpwuid(getuid())->pw_dir)).filePath("PDF");
    // The job is named after the report: other programs may print on the same queue meanwhile.
    const QStringList before = QDir(out).entryList({"order-summary*.pdf"}, QDir::Files);
    prompts->printer = "QuillstonePDF";
    prompts->printOptions.FromPage = 2;
    prompts->printOptions.ToPage = 3;
    // Pages 2 to 3, twice, makes the 4 pages the status bar must report.
    prompts->printOptions.Copies = 2;
    window->action("file-print")->trigger();
    EXPECT_TRUE(prompts->errors.empty());
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("Sent 4 pages"))
        << window->statusBar()->currentMessage().toStdString();
    QString printed;
    // Polls every 100 ms for up to 300 tries, about 30 seconds, until a new file appears.
    for (int i = 0; i < 300 && printed.isEmpty(); ++i) {
        QThread::msleep(100);
        for (const QString& f : QDir(out).entryList({"order-summary*.pdf"}, QDir::Files))
            if (!before.contains(f)) printed = QDir(out).filePath(f);
    }
    ASSERT_FALSE(printed.isEmpty()) << "the queue wrote no PDF into " << out.toStdString();
    QThread::msleep(300); // let the backend finish writing
    EXPECT_EQ(pdfPages(printed), 4) << "pages 2 and 3, twice";
    QFile::remove(printed);

    // Pages 5 to 6 lie outside the three-page report. The message names the pages that do exist.
    prompts->printOptions.FromPage = 5;
    prompts->printOptions.ToPage = 6;
    window->action("file-print")->trigger();
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors.front().contains("not in the report (pages 1 to 3)"))
        << prompts->errors.front().toStdString();
}

TEST_F(Studio, AFolderThatCannotBeWrittenIsExplained) {
    draw(Tool::Box, 100, 100, 300, 200);
    // Both writes target a folder that does not exist.
    const std::vector<std::pair<const char*, std::function<bool()>>> writes = {
        {"save", [&] { return window->saveAs(file("no-folder/report.qsr")); }},
        {"pdf", [&] { return window->exportPdf(file("no-folder/report.pdf")); }},
    };
    for (const auto& [name, write] : writes) {
        prompts->errors.clear();
        EXPECT_FALSE(write()) << name;
        ASSERT_EQ(prompts->errors.size(), 1u) << name;
        // "report." matches both report.qsr and report.pdf, so one check serves both writes.
        EXPECT_TRUE(prompts->errors.front().contains("report.")) << prompts->errors.front().toStdString();
    }
    // Neither failed write counts as saving the document.
    EXPECT_TRUE(window->isDirty());
}

TEST_F(Studio, AReportPastThePictureBudgetOpensWithThePicturesThatFitAndSaysWhy) {
    // One-bit pictures of 30 million pixels: past the budget in pixels, small in memory.
    QImage mono(5000, 6000, QImage::Format_Mono);
    // A black one-bit picture keeps the PNG small on disk as well.
    mono.fill(0);
    ASSERT_TRUE(mono.save(file("0.png"), "PNG"));
    // This is one picture more than the budget holds whole. For example, a 64 million pixel budget
    // gives 64/30 = 2, plus one, so 3 pictures.
    const int count = static_cast<int>(kMaxDocumentPicturePixels / (5000LL * 6000)) + 1;
    // The layout is built by hand. The MAINLAYOUT control comes first, then one control per
    // picture, each 40 units to the right of the one before and pointing at its own PNG by a
    // relative name.
    std::string layout = "<ELEMENTS>\r\n<CONTROL>\r\n<NAME>MAINLAYOUT</NAME>\r\n<WIDTH>794</WIDTH>\r\n"
                         "<HEIGHT>1123</HEIGHT>\r\n</CONTROL>\r\n";
    for (int i = 0; i < count; ++i) {
        // Picture 0 is the saved file itself. Each later index gets its own copy.
        if (i) ASSERT_TRUE(QFile::copy(file("0.png"), file(QString("%1.png").arg(i))));
        layout += "<CONTROL>\r\n<NAME>Img" + std::to_string(i) + "</NAME>\r\n<X1>" + std::to_string(10 + 40 * i) +
                  "</X1>\r\n<Y1>10</Y1>\r\n<X2>" + std::to_string(40 + 40 * i) +
                  "</X2>\r\n<Y2>40</Y2>\r\n<TYPE>3</TYPE>\r\n<IMAGEPATH>" + std::to_string(i) +
                  ".png</IMAGEPATH>\r\n</CONTROL>\r\n";
    }
    QFile f(file("pictures.qsl"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(layout + "</ELEMENTS>\r\n"));
    f.close();
    ASSERT_TRUE(window->openReport(file("pictures.qsl"))) << "a valid report, not a damaged one";
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors.front().contains("is open without some of its pictures"))
        << prompts->errors.front().toStdString();
    EXPECT_TRUE(prompts->errors.front().contains("64 million pixels")) << prompts->errors.front().toStdString();
    // Every control is opened, the layout plus each picture, but all pictures except one have
    // their image loaded.
    EXPECT_EQ(q().GetElementItems()->Count(), count + 1);
    EXPECT_EQ(q().Images()->Count(), count - 1) << "the pictures that fit";
    EXPECT_EQ(window->currentFile(), file("pictures.qsl"));
}

TEST_F(Studio, ItsOwnSettingsFilesAreReadOnlyWhenTheyAreSmallRegularFiles) {
    const QString folder = work.filePath("settings/Quillstone");
    const QString recent = folder + "/recent-files.xml", ini = folder + "/Quillstone Studio.ini";
    ASSERT_TRUE(QDir().mkpath(folder));
    // The window is destroyed first, so the planted files are in place before a new one reads its
    // settings.
    window.reset();
    QFile::remove(recent);
    // A pipe nobody writes where the recent files are: reading it would wait for ever.
    ASSERT_EQ(mkfifo(recent.toLocal8Bit().constData(), 0600), 0);
    open();
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    EXPECT_TRUE(window->settings().recentFiles().isEmpty());
    // The pipe is neither read nor replaced by a regular file.
    EXPECT_FALSE(QFileInfo(recent).isFile()) << "the pipe is left alone";
    // A list far too large is not read; the next report starts a new one.
    ASSERT_TRUE(QFile::remove(recent));
    {
        QFile big(recent);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        const QByteArray entry = "<FILE>/somewhere/" + QByteArray(80, 'x') + ".qsr</FILE>\r\n";
        big.write("<RECENTFILES>\r\n");
        while (big.size() <= kMaxSettingsFileBytes) big.write(entry);
        big.write("</RECENTFILES>\r\n");
    }
    // An oversized list is read as empty.
    EXPECT_TRUE(window->settings().recentFiles().isEmpty());
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    // The list starts anew with only this report.
    EXPECT_EQ(window->settings().recentFiles(), QStringList{example("order-summary.qsl")});

    // The settings file itself as a pipe: the window starts from its defaults and says so, and
    // what it keeps goes elsewhere.
    window.reset();
    QFile::remove(ini);
    // The settings file itself is now the pipe.
    ASSERT_EQ(mkfifo(ini.toLocal8Bit().constData(), 0600), 0);
    open();
    EXPECT_TRUE(window->settings().problem().contains("is not a regular file"))
        << window->settings().problem().toStdString();
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("settings were not read"))
        << window->statusBar()->currentMessage().toStdString();
    ASSERT_TRUE(window->close());
    // Closing keeps the settings somewhere other than the pipe, which stays a pipe.
    EXPECT_FALSE(QFileInfo(ini).isFile()) << "the pipe is left alone";
}

TEST_F(Studio, TheDataDockRefusesAValuePastItsLimit) {
    QFile f(file("big.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 2 << 20 is 2 MiB, twice the limit named in the message. It sits in the second line of the
    // file, the first after the header.
    f.write("ITEM,DESCRIPTION\n001," + QByteArray(2 << 20, 'x') + "\n");
    f.close();
    EXPECT_FALSE(window->loadData(file("big.csv")));
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors.front().contains("big.csv:2: a field is longer than 1 MiB"))
        << prompts->errors.front().toStdString();
    // A refused file loads nothing.
    EXPECT_TRUE(window->data().empty());
}

// A layout names its pictures by paths relative to its own file: the studio finds them there
// through the control's picture folder, and the process's working folder stays where it was.
TEST_F(Studio, PicturesBesideAReportAreFoundWithoutMovingTheWorkingFolder) {
    // The layout and its logo are placed together in a folder other than the examples folder.
    for (const char* name : {"order-summary.qsl", "logo.png"})
        ASSERT_TRUE(QFile::copy(example(QLatin1String(name)), file(QLatin1String(name))));
    const QString workingFolder = QDir::currentPath();
    // If the working folder were the layout's folder, finding the logo would prove nothing.
    ASSERT_NE(QDir(workingFolder).canonicalPath(), QFileInfo(file("logo.png")).canonicalPath());
    // Returns the picture of the first control whose TYPE is "3", or null when there is none.
    const auto logo = [this] {
        for (const auto& e : *q().GetElementItems())
            if (e->GetProperty("TYPE") == "3") return q().GetImage(e->GetProperty("IMAGEKEY")).Picture;
        return PicturePtr();
    };

    ASSERT_TRUE(window->openReport(file("order-summary.qsl")));
    EXPECT_NE(logo(), nullptr) << "the logo beside the layout";
    // The picture folder is the layout file's own folder.
    EXPECT_EQ(QDir(QString::fromStdString(q().PictureFolder())).canonicalPath(),
              QFileInfo(file("logo.png")).canonicalPath());
    EXPECT_EQ(QDir::currentPath(), workingFolder);

    // Saved as a report file the picture travels inside it, and opens from there.
    ASSERT_TRUE(window->saveAs(file("kept.qsr")));
    ASSERT_TRUE(window->openReport(file("kept.qsr")));
    // After reopening the .qsr, the logo comes from inside it, and the working folder still has
    // not moved.
    EXPECT_NE(logo(), nullptr) << "the logo inside the report file";
    EXPECT_EQ(QDir::currentPath(), workingFolder);
}
