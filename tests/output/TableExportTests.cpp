#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <tuple>

#include "data/DataCells.h"
#include "designer/Quillstone.h"
#include "output/TableWriters.h"
#include "render/DataItem.h"
#include "render/DataItemCollection.h"
#include "render/RowSource.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

// Debian's python3-openpyxl belongs to the system's Python, whatever else is first on PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");

// Reads a workbook with openpyxl: per sheet its name and rows, each cell as [value, type,
// number format, bold], each row with its outline level.
const char* const kReadXlsx = R"(
import json, sys, datetime, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
out = {"title": book.properties.title, "author": book.properties.creator, "sheets": []}
for ws in book.worksheets:
    rows = []
    for r in ws.iter_rows():
        cells = []
        for c in r:
            v = c.value
            t = "none" if v is None else "number" if isinstance(v, (int, float)) else "date" if isinstance(v, (datetime.datetime, datetime.time)) else "text"
            if isinstance(v, (datetime.datetime, datetime.time)): v = v.isoformat()
            cells.append([v, t, c.number_format, bool(c.font.b)])
        rows.append({"level": ws.row_dimensions[r[0].row].outline_level, "cells": cells})
    below = ws.sheet_properties.outlinePr.summaryBelow if ws.sheet_properties.outlinePr else None
    out["sheets"].append({"name": ws.title, "freeze": ws.freeze_panes, "rows": rows, "summaryBelow": below})
print(json.dumps(out))
)";

// Reads a CSV file with Python's csv module: a list of rows of fields.
const char* const kReadCsv = R"(
import csv, json, sys
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))
)";

QJsonDocument python(const char* script, const QStringList& args) {
    QProcess p;
    p.start(kPython, QStringList{"-c", QString::fromUtf8(script)} + args);
    if (!p.waitForFinished(120000)) {
        ADD_FAILURE() << "python did not finish";
        return {};
    }
    const QByteArray err = p.readAllStandardError();
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput());
}

struct Formatting : QuillstoneEvents {
    int64_t lastProgress = 0;
    bool cancel = false;
    // The host marks what it formats, so the test sees where the number rules ran.
    void FormatNumber(std::string& Value, NumberFormat&, std::string&, std::string&) override { Value = "~" + Value; }
    void PageProgress(int32_t& Page, int32_t&, int16_t& Cancel) override {
        lastProgress = Page;
        if (cancel) Cancel = 1;
    }
};

ElementPtr member(Quillstone& q, const std::string& key, int type, int x1, int x2, const std::string& dataKey) {
    auto e = test::addElement(q, key, type, x1, 2, x2, 20);
    e->SetProperty("DATASOURCE", "Rows");
    if (!dataKey.empty()) e->SetProperty("DATAKEY", dataKey);
    return e;
}

// A data field whose members are added out of their left-to-right order, with every kind of
// value a column can hold.
void makeReport(Quillstone& q) {
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    page->SetProperty("DOCTITLE", "Orders");
    page->SetProperty("DOCAUTHOR", "Quillstone Outfitters");
    test::addElement(q, "Rows", 4, 10, 100, 780, 700)->SetProperty("DATAFIELDHEIGHT", "22");
    member(q, "Amount", 1, 500, 580, "AMOUNT")->SetProperty("FORMATTYPE", "1");
    member(q, "Item", 1, 10, 60, "ITEM")->SetProperty("HEADER", "No.");
    auto price = member(q, "Price", 1, 420, 500, "PRICE");
    price->SetProperty("FORMATTYPE", "2");
    price->SetProperty("CUSTOMFORMAT", "EUR");
    member(q, "Name", 1, 60, 200, "NAME")->SetProperty("UPPERCASE", "1");
    member(q, "Shipped", 1, 200, 280, "SHIPPED")->SetProperty("FORMATTYPE", "3");
    member(q, "Stamp", 1, 280, 360, "STAMP");
    auto ratio = member(q, "Ratio", 1, 360, 420, "RATIO");
    ratio->SetProperty("FORMATTYPE", "99");
    ratio->SetProperty("CUSTOMFORMAT", "0.000");
    member(q, "Ean", 6, 580, 700, "EAN")->SetProperty("BARTYPE", "8");
    member(q, "Label", 1, 700, 780, "")->SetProperty("CAPTION", "fixed text"); // shows no data column
    member(q, "Frame", 2, 10, 780, "NAME");                                    // a box is no column
}

std::shared_ptr<DataItemCollection> row(const std::vector<std::pair<std::string, std::string>>& cells) {
    auto r = std::make_shared<DataItemCollection>();
    for (const auto& [key, value] : cells) AddCell(*r, key, value);
    return r;
}

const std::vector<std::shared_ptr<DataItemCollection>>& rows() {
    static const auto r = std::vector<std::shared_ptr<DataItemCollection>>{
        row({{"ITEM", "001"},
             {"NAME", "Grüße, \"quoted\"\nsecond line"},
             {"SHIPPED", "2026-03-01"},
             {"STAMP", "2026-03-01 14:30:05"},
             {"RATIO", "0.125"},
             {"PRICE", "72.80"},
             {"AMOUNT", "145.6"},
             {"EAN", "4006381333931"}}),
        // Keys match without regard to case; values that are not numbers or dates stay text,
        // after the number rules; missing cells are empty.
        row({{"item", "A-7"}, {"name", "walnut"}, {"shipped", "soon"}, {"amount", "n/a"}, {"STAMP", "12"}}),
    };
    return r;
}

QJsonArray cell(const QJsonObject& sheet, int r, int c) {
    return sheet["rows"].toArray()[r].toObject()["cells"].toArray()[c].toArray();
}

} // namespace

// Columns left to right with their headings; numbers, dates and texts as the report shows them;
// the members' formats as number formats; the same rows as CSV.
TEST(TableExport, ColumnsTypesAndFormatsInXlsxAndCsv) {
    Quillstone q;
    Formatting events;
    q.SetEventSink(&events);
    makeReport(q);
    q.AddDataItems(rows());
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("orders.xlsx"), csv = dir.filePath("orders.csv");
    std::string error;
    ASSERT_TRUE(q.ExportXlsx(xlsx.toStdString(), &error)) << error;
    ASSERT_TRUE(q.ExportCsv(csv.toStdString(), ';', &error)) << error;

    const QJsonObject book = python(kReadXlsx, {xlsx}).object();
    EXPECT_EQ(book["title"].toString(), "Orders");
    EXPECT_EQ(book["author"].toString(), "Quillstone Outfitters");
    ASSERT_EQ(book["sheets"].toArray().size(), 1);
    const QJsonObject sheet = book["sheets"].toArray()[0].toObject();
    EXPECT_EQ(sheet["name"].toString(), "Report");
    EXPECT_EQ(sheet["freeze"].toString(), "A2") << "the header stays in view";
    ASSERT_EQ(sheet["rows"].toArray().size(), 3);
    const QStringList headers = {"No.", "NAME", "SHIPPED", "STAMP", "RATIO", "PRICE", "AMOUNT", "EAN"};
    for (int c = 0; c < headers.size(); ++c) {
        EXPECT_EQ(cell(sheet, 0, c)[0].toString(), headers[c]) << c;
        EXPECT_TRUE(cell(sheet, 0, c)[3].toBool()) << "bold heading " << c;
    }
    EXPECT_EQ(sheet["rows"].toArray()[0].toObject()["cells"].toArray().size(), headers.size());

    struct Expected {
        int row, column;
        QJsonValue value;
        const char* type;
        const char* format;
    };
    const Expected expected[] = {
        {1, 0, "001", "text", "General"}, // an item code keeps its leading zero
        {1, 1, "GRÜSSE, \"QUOTED\"\nSECOND LINE", "text", "General"},
        {1, 2, "2026-03-01T00:00:00", "date", "yyyy-mm-dd"},
        {1, 3, "2026-03-01T14:30:05", "date", "yyyy-mm-dd hh:mm:ss"},
        {1, 4, 0.125, "number", "#,##0.000"},
        {1, 5, 72.8, "number", "\"EUR\" #,##0.00"},
        {1, 6, 145.6, "number", "#,##0.00"},
        {1, 7, "4006381333931", "text", "General"}, // a barcode's data is a code
        {2, 0, "A-7", "text", "General"},
        {2, 1, "WALNUT", "text", "General"},
        {2, 2, "~soon", "text", "General"}, // not a date: the host's formatting shows
        {2, 3, 12, "number", "General"},
        {2, 4, QJsonValue(), "none", "General"},
        {2, 6, "~n/a", "text", "General"},
    };
    for (const Expected& e : expected) {
        const QJsonArray c = cell(sheet, e.row, e.column);
        EXPECT_EQ(c[0], e.value) << e.row << "," << e.column;
        EXPECT_EQ(c[1].toString(), e.type) << e.row << "," << e.column;
        EXPECT_EQ(c[2].toString(), e.format) << e.row << "," << e.column;
    }

    const QJsonArray table = python(kReadCsv, {csv, ";"}).array();
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[0].toArray()[0].toString(), "No.");
    const QStringList first = {"001",        "GRÜSSE, \"QUOTED\"\nSECOND LINE",
                               "2026-03-01", "2026-03-01 14:30:05",
                               "0.125",      "72.80",
                               "145.6",      "4006381333931"};
    for (int c = 0; c < first.size(); ++c) EXPECT_EQ(table[1].toArray()[c].toString(), first[c]) << c;
    EXPECT_EQ(table[2].toArray()[6].toString(), "~n/a");
    QFile raw(csv);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.startsWith("No.;NAME;SHIPPED;STAMP;RATIO;PRICE;AMOUNT;EAN\r\n")) << "CRLF, no byte-order mark";
    EXPECT_TRUE(bytes.contains("\"GRÜSSE, \"\"QUOTED\"\"\nSECOND LINE\"")) << "quoted, quotes doubled";
}

// A layout with a locale gives its cells the formats of the members' patterns as the report shows
// them; the values stay typed.
TEST(TableExport, LayoutLocaleGivesThePatternsFormats) {
    Quillstone q;
    Formatting events;
    q.SetEventSink(&events);
    makeReport(q);
    q.EditItem("MAINLAYOUT")->SetProperty("LOCALE", "de_DE");
    q.EditItem("Shipped")->SetProperty("CUSTOMFORMAT", "dd.MM.yyyy");
    q.EditItem("Amount")->SetProperty("CUSTOMFORMAT", "0.0%");
    q.AddDataItems(rows());
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("orders.xlsx");
    std::string error;
    ASSERT_TRUE(q.ExportXlsx(xlsx.toStdString(), &error)) << error;
    const QJsonObject sheet = python(kReadXlsx, {xlsx}).object()["sheets"].toArray()[0].toObject();
    const struct {
        int row, column;
        QJsonValue value;
        const char* type;
        const char* format;
    } expected[] = {
        {1, 2, "2026-03-01T00:00:00", "date", "dd.mm.yyyy"},
        {1, 3, "2026-03-01T14:30:05", "date", "yyyy-mm-dd hh:mm:ss"}, // no format of its own
        {1, 4, 0.125, "number", "0.000"},
        {1, 5, 72.8, "number", "#,##0.00\"\u00A0€\""},
        {1, 6, 145.6, "number", "0.0%"},
        {2, 2, "~soon", "text", "General"},
    };
    for (const auto& e : expected) {
        const QJsonArray c = cell(sheet, e.row, e.column);
        EXPECT_EQ(c[0], e.value) << e.row << "," << e.column;
        EXPECT_EQ(c[1].toString(), e.type) << e.row << "," << e.column;
        EXPECT_EQ(c[2].toString(), QString::fromUtf8(e.format)) << e.row << "," << e.column;
    }
}

namespace {
// Rows pulled a chunk at a time, as a spooled file or a database would give them.
class CountingSource : public RowSource {
public:
    explicit CountingSource(int64_t count) : m_count(count) {}
    int64_t RowCount() override { return m_count; }
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override {
        ++calls;
        largest = std::max(largest, Count);
        std::vector<std::shared_ptr<DataItemCollection>> out;
        for (int64_t i = First; i < First + Count && i < m_count; ++i)
            out.push_back(row({{"ITEM", "R" + std::to_string(i + 1)}, {"AMOUNT", std::to_string(i + 1)}}));
        return out;
    }
    int calls = 0;
    int32_t largest = 0;

private:
    int64_t m_count;
};
} // namespace

// Pulled rows come a chunk at a time; past a sheet's rows the rows go on in a new sheet under the
// same header (a small sheet stands in for the 1,048,576 rows of a real one).
TEST(TableExport, PulledRowsContinueOnANewSheet) {
    std::vector<TableColumn> columns(2);
    columns[0].Key = columns[0].Header = "ITEM";
    columns[1].Key = columns[1].Header = "AMOUNT";
    auto source = std::make_shared<CountingSource>(1300);
    DataRowWalk walk(columns, {}, source, nullptr);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("many.xlsx");
    XlsxTableWriter writer(xlsx.toStdString(), PdfOptions());
    writer.setSheetRows(601); // the header and 600 rows
    std::string error;
    ASSERT_TRUE(writeTable(columns, walk, writer, nullptr, error)) << error;
    EXPECT_GE(source->calls, 3);
    EXPECT_LE(source->largest, 512) << "never the whole source at once";

    const QJsonArray sheets = python(kReadXlsx, {xlsx}).object()["sheets"].toArray();
    ASSERT_EQ(sheets.size(), 3);
    const int sizes[] = {601, 601, 101};
    const char* names[] = {"Report", "Report (2)", "Report (3)"};
    int64_t next = 1;
    for (int s = 0; s < 3; ++s) {
        const QJsonObject sheet = sheets[s].toObject();
        EXPECT_EQ(sheet["name"].toString(), names[s]);
        const QJsonArray r = sheet["rows"].toArray();
        ASSERT_EQ(r.size(), sizes[s]) << s;
        EXPECT_EQ(cell(sheet, 0, 0)[0].toString(), "ITEM") << "each sheet has the header";
        for (int i = 1; i < r.size(); ++i, ++next) {
            ASSERT_EQ(cell(sheet, i, 0)[0].toString(), "R" + QString::number(next));
            ASSERT_EQ(cell(sheet, i, 1)[0].toDouble(), static_cast<double>(next));
        }
    }
    EXPECT_EQ(next, 1301);
}

namespace {
// Group bands as a band-aware walk would give them: a header, the rows one level in, a footer
// with the subtotal, and the total.
class GroupedWalk : public TableRowWalk {
public:
    bool Next(TableRow& row) override {
        static const struct {
            TableRowKind kind;
            int level;
            const char* text;
            double amount;
        } kRows[] = {{tr_GroupHeader, 0, "North", -1},
                     {tr_Data, 1, "a", 10},
                     {tr_Data, 1, "b", 5},
                     {tr_GroupFooter, 0, "North total", 15},
                     {tr_Total, 0, "Total", 15}};
        if (m_next >= 5) return false;
        const auto& r = kRows[m_next++];
        row.Kind = r.kind;
        row.Level = r.level;
        row.Cells.assign(2, TableCell());
        row.Cells[0].Text = r.text;
        if (r.amount >= 0) {
            row.Cells[1].Kind = tc_Number;
            row.Cells[1].Number = r.amount;
        }
        return true;
    }
    int64_t Done() const override { return m_next; }

private:
    int m_next = 0;
};
} // namespace

// The seam for groups: a row's level is its outline level; headers, footers and totals are bold.
TEST(TableExport, GroupRowsBecomeOutlineLevels) {
    std::vector<TableColumn> columns(2);
    columns[0].Header = "Region";
    columns[1].Header = "Amount";
    GroupedWalk walk;
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("groups.xlsx");
    XlsxTableWriter writer(xlsx.toStdString(), PdfOptions());
    std::string error;
    ASSERT_TRUE(writeTable(columns, walk, writer, nullptr, error)) << error;
    const QJsonObject sheet = python(kReadXlsx, {xlsx}).object()["sheets"].toArray()[0].toObject();
    const QJsonArray r = sheet["rows"].toArray();
    ASSERT_EQ(r.size(), 6);
    const int levels[] = {0, 0, 1, 1, 0, 0};
    const bool bold[] = {true, true, false, false, true, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r[i].toObject()["level"].toInt(), levels[i]) << i;
        EXPECT_EQ(cell(sheet, i, 0)[3].toBool(), bold[i]) << i;
    }
    EXPECT_EQ(cell(sheet, 4, 1)[0].toDouble(), 15.0);
}

// No file is left by an export that cannot be made: no data field, a folder that is not there,
// a host that stops it.
TEST(TableExport, FailuresLeaveNoFile) {
    QTemporaryDir dir;
    Quillstone empty;
    empty.SetState(rs_Design);
    std::string error;
    EXPECT_FALSE(empty.ExportXlsx(dir.filePath("none.xlsx").toStdString(), &error));
    EXPECT_NE(error.find("no data field"), std::string::npos) << error;

    Quillstone q;
    Formatting events;
    q.SetEventSink(&events);
    makeReport(q);
    std::vector<std::shared_ptr<DataItemCollection>> many;
    for (int i = 0; i < 9000; ++i) many.push_back(row({{"ITEM", std::to_string(i)}}));
    q.AddDataItems(many);
    EXPECT_FALSE(q.ExportCsv(dir.filePath("missing/out.csv").toStdString(), ',', &error));
    EXPECT_FALSE(error.empty());
    events.cancel = true;
    EXPECT_FALSE(q.ExportXlsx(dir.filePath("stopped.xlsx").toStdString(), &error));
    EXPECT_EQ(events.lastProgress, 4096) << "PageProgress counts the rows";
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    events.cancel = false;
    ASSERT_TRUE(q.ExportCsv(dir.filePath("all.csv").toStdString(), ',', &error)) << error;
    EXPECT_EQ(events.lastProgress, 9000);
}

namespace {

ElementPtr bandMember(Quillstone& q, const std::string& key, const std::string& band, int x1, int x2,
                      const std::string& caption, int alignment = 0) {
    auto e = test::addElement(q, key, 1, x1, 800, x2, 818);
    e->SetProperty("DATASOURCE", band);
    e->SetProperty("CAPTION", caption);
    if (alignment) e->SetProperty("ALIGNMENT", std::to_string(alignment));
    return e;
}

ElementPtr band(Quillstone& q, const std::string& key, int type, const std::string& groupKey, int level) {
    auto e = test::addElement(q, key, type, 10, 790, 780, 820);
    e->SetProperty("GROUPKEY", groupKey);
    e->SetProperty("GROUPLEVEL", std::to_string(level));
    return e;
}

// Sales by region and customer: four columns, a header and a footer for both levels with their
// subtotals, and a summary. Where a band's member sits decides its column: the left edge of text
// aligned left, the right edge of text aligned right.
void makeGroupedReport(Quillstone& q) {
    q.SetState(rs_Design);
    test::addElement(q, "Rows", 4, 10, 100, 780, 700)->SetProperty("DATAFIELDHEIGHT", "22");
    member(q, "Customer", 1, 10, 150, "CUSTOMER");
    member(q, "Item", 1, 150, 400, "ITEM");
    member(q, "Qty", 1, 400, 480, "QTY")->SetProperty("ALIGNMENT", "2");
    auto amount = member(q, "Amount", 1, 480, 600, "AMOUNT");
    amount->SetProperty("ALIGNMENT", "2");
    amount->SetProperty("FORMATTYPE", "1");

    band(q, "RegionHead", 7, "REGION", 1);
    bandMember(q, "RegionName", "RegionHead", 14, 300, "")->SetProperty("DATAKEY", "REGION");
    bandMember(q, "RegionAhead", "RegionHead", 480, 600, "[SUM:AMOUNT]", 2); // needs the group's rows ahead
    band(q, "CustHead", 7, "CUSTOMER", 2);
    bandMember(q, "CustName", "CustHead", 14, 300, "")->SetProperty("DATAKEY", "CUSTOMER");
    band(q, "CustFoot", 8, "CUSTOMER", 2);
    bandMember(q, "CustLines", "CustFoot", 150, 400, "[COUNT:AMOUNT] lines");
    bandMember(q, "CustQty", "CustFoot", 400, 480, "[SUM:QTY]", 2);
    bandMember(q, "CustSum", "CustFoot", 300, 600, "[SUM:AMOUNT]", 2); // starts left of its column
    band(q, "RegionFoot", 8, "REGION", 1);
    bandMember(q, "RegionPage", "RegionFoot", 10, 100, "[PAGESUM:AMOUNT]"); // no pages in a table
    bandMember(q, "RegionLabel", "RegionFoot", 150, 400, "Total");
    bandMember(q, "RegionLabel2", "RegionFoot", 200, 400, "[$LF]of the region"); // the same column
    bandMember(q, "RegionRun", "RegionFoot", 400, 480, "[RUNSUM:AMOUNT]", 2);
    auto regionSum = bandMember(q, "RegionSum", "RegionFoot", 480, 600, "[SUM:AMOUNT]", 2);
    regionSum->SetProperty("FORMATTYPE", "2");
    regionSum->SetProperty("CUSTOMFORMAT", "EUR");

    test::addElement(q, "Totals", 5, 10, 900, 780, 940);
    bandMember(q, "GrandLabel", "Totals", 150, 400, "Grand total");
    bandMember(q, "GrandCount", "Totals", 400, 480, "[COUNT:AMOUNT]", 2);
    bandMember(q, "GrandSum", "Totals", 480, 600, "{[SUM:AMOUNT]*2}", 2); // an expression: its text
}

// REGION, CUSTOMER, ITEM, QTY, AMOUNT. The same customer in another region is another group; rows
// without a region make a group of their own.
const std::vector<std::vector<std::string>> kSales = {
    {"North", "Alder", "stove", "1", "10.50"}, {"North", "Alder", "mat", "2", "20.25"},
    {"North", "Birch", "rope", "4", "5.00"},   {"South", "Alder", "torch", "5", "1.10"},
    {"South", "Alder", "socks", "6", "2.20"},  {"", "", "tent", "7", "100"},
};

std::shared_ptr<DataItemCollection> saleRow(size_t i) {
    const auto& s = kSales[i];
    return row({{"REGION", s[0]}, {"CUSTOMER", s[1]}, {"ITEM", s[2]}, {"QTY", s[3]}, {"AMOUNT", s[4]}});
}

class SalesSource : public RowSource {
public:
    int64_t RowCount() override { return static_cast<int64_t>(kSales.size()); }
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t First, int32_t Count) override {
        std::vector<std::shared_ptr<DataItemCollection>> out;
        for (int64_t i = First; i < First + Count && i < RowCount(); ++i)
            out.push_back(saleRow(static_cast<size_t>(i)));
        return out;
    }
};

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Group headers and footers are rows of their own with the group's totals (numbers as numbers,
// in the format of the member or of the column they total), the rows of a group one outline level
// deeper than its header and footer, the summary a total row; held rows and pulled rows give the
// same file.
TEST(TableExport, GroupsBecomeRowsWithSubtotalsAndOutlineLevels) {
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("sales.xlsx"), csv = dir.filePath("sales.csv"),
                  pulledCsv = dir.filePath("pulled.csv");
    std::string error;
    {
        Quillstone q;
        makeGroupedReport(q);
        q.SetRowSource(std::make_shared<SalesSource>());
        ASSERT_TRUE(q.ExportXlsx(xlsx.toStdString(), &error)) << error;
        ASSERT_TRUE(q.ExportCsv(pulledCsv.toStdString(), ',', &error)) << error;
    }
    {
        Quillstone q;
        makeGroupedReport(q);
        std::vector<std::shared_ptr<DataItemCollection>> held;
        for (size_t i = 0; i < kSales.size(); ++i) held.push_back(saleRow(i));
        q.AddDataItems(held);
        q.SetState(rs_Preview); // a preview's copies of the band members are no part of the table
        ASSERT_TRUE(q.ExportCsv(csv.toStdString(), ',', &error)) << error;
    }
    EXPECT_EQ(fileBytes(csv), fileBytes(pulledCsv));

    const QJsonObject sheet = python(kReadXlsx, {xlsx}).object()["sheets"].toArray()[0].toObject();
    EXPECT_TRUE(sheet["summaryBelow"].isNull() || sheet["summaryBelow"].toBool()) << "footers sum their groups up";
    const QJsonArray rows = sheet["rows"].toArray();
    // Each row: its outline level, bold, then CUSTOMER, ITEM, QTY, AMOUNT (null: an empty cell).
    struct Expected {
        int level;
        bool bold;
        QJsonValue customer, item, qty, amount;
        const char* amountFormat;
    };
    const QJsonValue none;
    const Expected expected[] = {
        {0, true, "North", none, none, 35.75, "#,##0.00"},
        {1, true, "Alder", none, none, none, "General"},
        {2, false, "Alder", "stove", 1, 10.5, "#,##0.00"},
        {2, false, "Alder", "mat", 2, 20.25, "#,##0.00"},
        {1, true, none, "2 lines", 3, 30.75, "#,##0.00"},
        {1, true, "Birch", none, none, none, "General"},
        {2, false, "Birch", "rope", 4, 5, "#,##0.00"},
        {1, true, none, "1 lines", 4, 5, "#,##0.00"},
        {0, true, none, "Total \nof the region", 35.75, 35.75, "\"EUR\" #,##0.00"},
        {0, true, "South", none, none, 3.3, "#,##0.00"},
        {1, true, "Alder", none, none, none, "General"},
        {2, false, "Alder", "torch", 5, 1.1, "#,##0.00"},
        {2, false, "Alder", "socks", 6, 2.2, "#,##0.00"},
        {1, true, none, "2 lines", 11, 3.3, "#,##0.00"},
        {0, true, none, "Total \nof the region", 39.05, 3.3, "\"EUR\" #,##0.00"},
        {0, true, none, none, none, 100, "#,##0.00"}, // rows without a region
        {1, true, none, none, none, none, "General"},
        {2, false, none, "tent", 7, 100, "#,##0.00"},
        {1, true, none, "1 lines", 7, 100, "#,##0.00"},
        {0, true, none, "Total \nof the region", 139.05, 100, "\"EUR\" #,##0.00"},
        {0, true, none, "Grand total", 6, 278.1, "0.0"}, // a number as written
    };
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(std::size(expected)) + 1);
    EXPECT_EQ(cell(sheet, 0, 0)[0].toString(), "CUSTOMER");
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        const int r = static_cast<int>(i) + 1;
        EXPECT_EQ(rows[r].toObject()["level"].toInt(), e.level) << "row " << r;
        EXPECT_EQ(cell(sheet, r, 1)[3].toBool(), e.bold) << "row " << r;
        const QJsonValue values[] = {e.customer, e.item, e.qty, e.amount};
        for (int c = 0; c < 4; ++c) {
            const QJsonArray got = cell(sheet, r, c);
            if (values[c].isDouble()) {
                EXPECT_EQ(got[1].toString(), "number") << "row " << r << " column " << c;
                EXPECT_NEAR(got[0].toDouble(), values[c].toDouble(), 1e-9) << "row " << r << " column " << c;
            } else {
                EXPECT_EQ(got[0], values[c]) << "row " << r << " column " << c;
            }
        }
        EXPECT_EQ(cell(sheet, r, 3)[2].toString(), e.amountFormat) << "row " << r;
    }

    // The CSV has the same rows, numbers plain.
    const QList<QByteArray> lines = fileBytes(csv).split('\n');
    // Three quoted line breaks, and the end of the last line.
    ASSERT_EQ(lines.size(), rows.size() + 4) << fileBytes(csv).toStdString();
    EXPECT_EQ(lines[1], "North,,,35.75\r");
    EXPECT_EQ(lines[5], ",2 lines,3,30.75\r");
    EXPECT_EQ(lines[9], ",\"Total ");
    EXPECT_EQ(lines[10], "of the region\",35.75,35.75\r");
    EXPECT_EQ(lines.at(lines.size() - 2), ",Grand total,6,278.1\r");
}

// A subtotal with words beside it is a number in its column, formatted like the column, and the
// words stand in a cell of their own beside the group's value, so that the sheet sums and filters;
// without a free cell the subtotal stays the text the page shows.
TEST(TableExport, ASubtotalWithWordsIsANumberWithItsLabelBeside) {
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("subtotals.xlsx"), csv = dir.filePath("subtotals.csv");
    Quillstone q;
    q.SetState(rs_Design);
    test::addElement(q, "Rows", 4, 10, 100, 780, 700)->SetProperty("DATAFIELDHEIGHT", "22");
    member(q, "Region", 1, 10, 150, "REGION");
    member(q, "Item", 1, 150, 400, "ITEM");
    auto amount = member(q, "Amount", 1, 480, 600, "AMOUNT");
    amount->SetProperty("ALIGNMENT", "2");
    amount->SetProperty("FORMATTYPE", "1");
    band(q, "RegionFoot", 8, "REGION", 1);
    bandMember(q, "RegionSum", "RegionFoot", 300, 600, "Subtotal [SUM:AMOUNT]", 2);
    test::addElement(q, "Totals", 5, 10, 900, 780, 940);
    bandMember(q, "GrandSum", "Totals", 300, 600, "Total [SUM:AMOUNT]", 2);
    bandMember(q, "GrandWords", "Totals", 10, 400, "all regions");
    std::vector<std::shared_ptr<DataItemCollection>> held;
    for (const auto& [region, item, value] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"North", "stove", "181000.5"}, {"North", "mat", "110.08"}, {"South", "rope", "5"}})
        held.push_back(row({{"REGION", region}, {"ITEM", item}, {"AMOUNT", value}}));
    q.AddDataItems(held);
    std::string error;
    ASSERT_TRUE(q.ExportXlsx(xlsx.toStdString(), &error)) << error;
    ASSERT_TRUE(q.ExportCsv(csv.toStdString(), ',', &error)) << error;

    const QJsonObject sheet = python(kReadXlsx, {xlsx}).object()["sheets"].toArray()[0].toObject();
    ASSERT_EQ(sheet["rows"].toArray().size(), 7);
    const auto text = [&](int r, int c) -> QJsonValue { return cell(sheet, r, c)[0]; };
    // The footer of North: its value, the words, the number in AMOUNT as the column shows numbers.
    EXPECT_EQ(text(3, 0), "North");
    EXPECT_EQ(text(3, 1), "Subtotal");
    EXPECT_EQ(cell(sheet, 3, 2)[1].toString(), "number");
    EXPECT_NEAR(cell(sheet, 3, 2)[0].toDouble(), 181110.58, 1e-9);
    EXPECT_EQ(cell(sheet, 3, 2)[2].toString(), "#,##0.00");
    EXPECT_EQ(text(5, 0), "South");
    EXPECT_NEAR(cell(sheet, 5, 2)[0].toDouble(), 5, 1e-9);
    // The total's words take the one free cell; a total already in words of its own stays text.
    EXPECT_EQ(text(6, 0), "all regions");
    EXPECT_EQ(text(6, 1), "Total");
    EXPECT_NEAR(cell(sheet, 6, 2)[0].toDouble(), 181115.58, 1e-9);
    const QList<QByteArray> lines = fileBytes(csv).split('\n');
    EXPECT_EQ(lines[3], "North,Subtotal,181110.58\r");
}

// Groups with headers alone keep their summing row above their rows; bands that group nothing (no
// GROUPKEY) leave the table exactly as a layout without them makes it.
TEST(TableExport, HeadersAloneAndBandsWithoutAGroupKey) {
    QTemporaryDir dir;
    std::string error;
    auto held = [] {
        std::vector<std::shared_ptr<DataItemCollection>> rows;
        for (size_t i = 0; i < kSales.size(); ++i) rows.push_back(saleRow(i));
        return rows;
    };
    auto plain = [&](Quillstone& q) {
        q.SetState(rs_Design);
        test::addElement(q, "Rows", 4, 10, 100, 780, 700)->SetProperty("DATAFIELDHEIGHT", "22");
        member(q, "Customer", 1, 10, 150, "CUSTOMER");
        member(q, "Amount", 1, 480, 600, "AMOUNT");
        test::addElement(q, "Totals", 5, 10, 900, 780, 940);
        bandMember(q, "GrandSum", "Totals", 480, 600, "[SUM:AMOUNT]", 2);
    };

    Quillstone headers;
    plain(headers);
    band(headers, "RegionHead", 7, "REGION", 1);
    bandMember(headers, "RegionName", "RegionHead", 14, 300, "")->SetProperty("DATAKEY", "REGION");
    headers.AddDataItems(held());
    const QString xlsx = dir.filePath("headers.xlsx");
    ASSERT_TRUE(headers.ExportXlsx(xlsx.toStdString(), &error)) << error;
    const QJsonObject sheet = python(kReadXlsx, {xlsx}).object()["sheets"].toArray()[0].toObject();
    EXPECT_FALSE(sheet["summaryBelow"].toBool(true)) << "the headers sum their groups up";
    const QJsonArray rows = sheet["rows"].toArray();
    ASSERT_EQ(rows.size(), 1 + 3 + 6 + 1);
    const int levels[] = {0, 0, 1, 1, 1, 0, 1, 1, 0, 1, 0};
    for (int r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r].toObject()["level"].toInt(), levels[r]) << r;
    EXPECT_EQ(cell(sheet, 1, 0)[0].toString(), "North");
    EXPECT_NEAR(cell(sheet, 10, 1)[0].toDouble(), 139.05, 1e-9) << "the total row";

    Quillstone flat, ungrouped;
    plain(flat);
    plain(ungrouped);
    band(ungrouped, "NoKey", 7, "", 1);
    bandMember(ungrouped, "NoKeyName", "NoKey", 14, 300, "")->SetProperty("DATAKEY", "REGION");
    flat.AddDataItems(held());
    ungrouped.AddDataItems(held());
    const QString a = dir.filePath("flat.csv"), b = dir.filePath("ungrouped.csv");
    ASSERT_TRUE(flat.ExportCsv(a.toStdString(), ',', &error)) << error;
    ASSERT_TRUE(ungrouped.ExportCsv(b.toStdString(), ',', &error)) << error;
    EXPECT_EQ(fileBytes(a), fileBytes(b));
    EXPECT_EQ(fileBytes(a).count('\n'), 7) << "the data rows alone, no total row";
}
