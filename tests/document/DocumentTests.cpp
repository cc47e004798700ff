#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/DataSource.h"
#include "data/DataTable.h"
#include "document/ReportDocument.h"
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

// A PDF's bytes without the moment it was made, which is all that tells two runs apart.
QByteArray pdfWithoutDates(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    for (const char* key :
         {"/CreationDate (", "/ModDate (", "<xmp:CreateDate>", "<xmp:ModifyDate>", "<xmp:MetadataDate>"}) {
        for (qsizetype at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + 1)) {
            const qsizetype from = at + qstrlen(key);
            for (qsizetype i = from; i < bytes.size() && bytes[i] != ')' && bytes[i] != '<'; ++i) bytes[i] = '0';
        }
    }
    return bytes;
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
    out.pdf = pdfWithoutDates(pdfPath);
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
