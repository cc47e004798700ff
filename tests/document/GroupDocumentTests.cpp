#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "data/DataSource.h"
#include "data/RowGroups.h"
#include "document/ReportDocument.h"
#include "model/ElementClass.h"
#include "model/ElementCollection.h"
#include "page/Page.h"
#include "page/PageItem.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "page/TextItem.h"
#include "render/DataItemCollection.h"

using namespace quillstone;

namespace {

const std::string kExample = std::string(QS_SOURCE_DIR) + "/examples/order-summary";

// The texts of every page, one line per text item, pages separated.
std::string pageTexts(const std::shared_ptr<Pages>& pages) {
    std::string text;
    if (!pages) return text;
    for (const auto& page : *pages) {
        text += "--- page\n";
        for (const auto& item : *page->SubPages())
            if (item->ItemType() == PageItem::Text)
                text += std::to_string(item->Y1()) + " " + item->TextElements()->Caption() + "\n";
    }
    return text;
}

struct Invoice {
    std::string key;
    int rows;
};

// A CSV of invoice lines, one run of rows per invoice, in the order given.
std::string invoiceCsv(const std::vector<Invoice>& invoices) {
    std::string csv = "INVOICE,ITEM,DESCRIPTION,QTY,PRICE,AMOUNT\n";
    for (const auto& invoice : invoices)
        for (int r = 0; r < invoice.rows; ++r) {
            const std::string price = std::to_string((r + invoice.rows) % 7 + 1) + ".50";
            csv += invoice.key + "," + std::to_string(r + 1) + ",Line " + invoice.key + std::to_string(r) + ",1," +
                   price + "," + price + "\n";
        }
    return csv;
}

QString writeText(const QTemporaryDir& dir, const QString& name, const std::string& text) {
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(text.data(), static_cast<qint64>(text.size()));
    return f.fileName();
}

bool loadExample(ReportDocument& report) {
    report.SetPictureFolder(kExample);
    return report.LoadProjectFile(kExample + "/order-summary.qsl");
}

struct Document {
    int32_t pages = 0;
    std::string texts;
};

// The row copies the document's data field holds ("ITEM-slot-member").
int rowCopies(const ReportDocument& report) {
    int n = 0;
    for (const auto& e : *report.ElementItems()) n += e->Key().rfind("ITEM-", 0) == 0;
    return n;
}

// A report made the ordinary way, from a file holding only these rows.
Document alone(const QString& csv) {
    ReportDocument report;
    Document out;
    if (!loadExample(report)) return out;
    report.SetRowSource(DataSource::PullFile(csv.toStdString()));
    report.SetState(rs_Preview);
    out.pages = report.MaxPages();
    out.texts = pageTexts(report.ExportItems());
    return out;
}

} // namespace

// Each run of equal keys, drawn by one document one after another, is the report that the same
// rows make alone: its own pages, "Page n / m" and totals, nothing carried over from the group
// before (a longer one among them) or after.
TEST(GroupDocuments, EachGroupIsTheReportItsRowsMakeAlone) {
    QTemporaryDir dir;
    // 35 rows fill a page: B runs over three pages, A comes back after B as a group of its own.
    const std::vector<Invoice> invoices = {{"A", 3}, {"B", 80}, {"A", 1}, {"C", 35}, {"", 2}};
    const QString all = writeText(dir, "all.csv", invoiceCsv(invoices));

    ReportDocument report;
    ASSERT_TRUE(loadExample(report));
    RowGroups groups(DataSource::PullFile(all.toStdString()), "INVOICE");
    std::vector<RowGroup> found;
    std::map<int64_t, int> copies; // by rows
    for (RowGroup group; groups.Next(group);) {
        report.BeginDocument(group.Rows);
        copies[group.Count] = rowCopies(report);
        const Document burst{report.MaxPages(), pageTexts(report.ExportItems())};
        const size_t i = found.size();
        ASSERT_LT(i, invoices.size());
        const Document expected = alone(writeText(dir, QString("alone%1.csv").arg(i), invoiceCsv({invoices[i]})));
        ASSERT_GT(expected.pages, 0);
        EXPECT_EQ(burst.pages, expected.pages) << "group " << i;
        EXPECT_EQ(burst.texts, expected.texts) << "group " << i;
        found.push_back(group);
    }
    EXPECT_EQ(groups.Error(), "");
    ASSERT_EQ(found.size(), invoices.size());
    int64_t first = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].Index, static_cast<int64_t>(i));
        EXPECT_EQ(found[i].Value, invoices[i].key);
        EXPECT_EQ(found[i].First, first);
        EXPECT_EQ(found[i].Count, invoices[i].rows);
        first += invoices[i].rows;
    }
    // Row copies are made for the rows a document has, up to a page's 35 slots, not for every slot.
    ASSERT_GT(copies[1], 0);
    EXPECT_EQ(copies[2], 2 * copies[1]);
    EXPECT_EQ(copies[35], 35 * copies[1]);
    EXPECT_EQ(copies[80], copies[35]);
    // B's three pages count themselves; its total is its own 80 rows'.
    report.BeginDocument(found[1].Rows);
    const std::string b = pageTexts(report.ExportItems());
    EXPECT_NE(b.find("Page 3 / 3"), std::string::npos) << b;
    EXPECT_EQ(b.find("Page 1 / 1"), std::string::npos);
}

// A group longer than the chunks the rows are read in stays one group, and groups that are not
// wanted are counted but get no rows.
TEST(GroupDocuments, LongGroupsAndWantedGroups) {
    QTemporaryDir dir;
    const std::vector<Invoice> invoices = {{"1", 1500}, {"2", 1}, {"3", 700}, {"4", 2}, {"5", 513}};
    const QString all = writeText(dir, "all.csv", invoiceCsv(invoices));
    RowGroups groups(DataSource::PullFile(all.toStdString()), "INVOICE",
                     [](int64_t index, const std::string&) { return index % 2 == 1; });
    std::vector<RowGroup> found;
    for (RowGroup group; groups.Next(group);) found.push_back(group);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Value, "2");
    EXPECT_EQ(found[0].First, 1500);
    EXPECT_EQ(found[1].Value, "4");
    EXPECT_EQ(found[1].Rows->RowCount(), 2);
    EXPECT_EQ(groups.GroupCount(), 5);
    // A group's rows are its own, read back from the source, with its own column facts.
    const auto rows = found[1].Rows->Rows(0, 10);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->Item("ITEM")->Value(), "2");
    std::map<std::string, std::string> facts;
    for (const auto& [key, value] : found[1].Rows->SystemTexts()) facts[key] = value;
    EXPECT_EQ(facts["[COUNT:INVOICE]"], "2");
}
