// Rows a Qt host hands over as it holds them: numbers, dates and Qt strings through AddCell, and
// the rows of a Qt item model (with its sort and filter proxies) as a row source.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIdentityProxyModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "DataTestSupport.h"
#include "data/DataCells.h"
#include "data/DataTable.h"
#include "data/ItemModelRows.h"
#include "designer/Quillstone.h"
#include "page/Page.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "page/TextItem.h"
#include "support/TestSupport.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {

// The caption of the one cell a row built by add holds.
std::string cellOf(const std::function<void(DataItemCollection&)>& add) {
    DataItemCollection row;
    add(row);
    const ShownRow cells = shown(row);
    EXPECT_EQ(cells.size(), 1u);
    return cells.empty() ? std::string() : cells[0].second;
}

// The cell the JSON reader makes of a number as a file writes it.
std::string jsonCell(const std::string& number) {
    auto reader = DataSource::OpenBytes("[{\"A\": " + number + "}]", "n.json");
    const auto rows = shownRows(*reader);
    EXPECT_FALSE(reader->Failed()) << reader->Error();
    return rows.size() == 1 && rows[0].size() == 1 ? rows[0][0].second : std::string("<none>");
}

// Every text the report shows, on paper or not, in page order.
std::vector<std::string> shownTexts(Quillstone& q) {
    std::vector<std::string> out;
    q.SetPrintingMode(qpm_Wysiwyg);
    const auto pages = q.ExportItems();
    if (!pages) return out;
    for (const auto& page : *pages)
        for (const auto& item : *page->SubPages())
            if (item->ItemType() == PageItem::Text) out.push_back(item->TextElements()->Caption());
    return out;
}

// Every text with where it stands, page by page.
std::vector<std::string> placedTexts(Quillstone& q) {
    std::vector<std::string> out;
    q.SetPrintingMode(qpm_Wysiwyg);
    const auto pages = q.ExportItems();
    if (!pages) return out;
    for (const auto& page : *pages)
        for (const auto& item : *page->SubPages())
            if (item->ItemType() == PageItem::Text)
                out.push_back(item->TextElements()->Caption() + " at " + std::to_string(item->Y1()));
    return out;
}

// Orders with the amount as a number in the edit role and as money text in the display role, as a
// model with a display format of its own gives them.
struct Orders {
    QStandardItemModel model{0, 3};
    struct Money : QIdentityProxyModel {
        QVariant data(const QModelIndex& index, int role) const override {
            const QVariant value = QIdentityProxyModel::data(index, role == Qt::DisplayRole ? Qt::EditRole : role);
            if (role == Qt::DisplayRole && index.column() == 2)
                return QStringLiteral("$%1").arg(value.toDouble(), 0, 'f', 2);
            return value;
        }
    } money;
    Orders() {
        model.setHorizontalHeaderLabels({"NAME", "SHIPPED", "AMOUNT"});
        add("Tent", QDate(2026, 3, 1), 249.5);
        add("Stove", QDate(2026, 3, 4), 89.9);
        add("Lantern", QDate(), 24);
        money.setSourceModel(&model);
    }
    void add(const QString& item, const QDate& shipped, double amount) {
        QList<QStandardItem*> row{new QStandardItem(item), new QStandardItem, new QStandardItem};
        row[1]->setData(shipped, Qt::EditRole);
        row[2]->setData(amount, Qt::EditRole);
        model.appendRow(row);
    }
};

std::vector<ShownRow> shownRows(const std::vector<std::shared_ptr<DataItemCollection>>& rows) {
    std::vector<ShownRow> out;
    for (const auto& row : rows) out.push_back(shown(*row));
    return out;
}

} // namespace

// Numbers and dates are written as the data readers write them, whatever their C++ type: no
// trailing zeros of std::to_string, floating-point noise dropped, ISO dates and times.
TEST(HostValues, NumbersAndDatesAreWrittenAsTheReadersWriteThem) {
    struct Case {
        const char* why;
        std::function<void(DataItemCollection&)> add;
        std::string expected;
    } cases[] = {
        {"a double keeps its digits and no more", [](auto& r) { AddCell(r, "A", 120.5); }, "120.5"},
        {"a whole double is written whole", [](auto& r) { AddCell(r, "A", 1000000.0); }, "1000000"},
        {"binary noise of a sum is dropped", [](auto& r) { AddCell(r, "A", 0.1 + 0.2); }, "0.3"},
        {"a float with its own digits", [](auto& r) { AddCell(r, "A", 0.1f); }, "0.1"},
        {"an int", [](auto& r) { AddCell(r, "A", -7); }, "-7"},
        {"the largest 64-bit unsigned", [](auto& r) { AddCell(r, "A", UINT64_MAX); }, "18446744073709551615"},
        {"the smallest 64-bit signed", [](auto& r) { AddCell(r, "A", INT64_MIN); }, "-9223372036854775808"},
        {"a byte is a number, not a letter", [](auto& r) { AddCell(r, "A", uint8_t{200}); }, "200"},
        {"a boolean as JSON writes it", [](auto& r) { AddCell(r, "A", true); }, "true"},
        {"a date", [](auto& r) { AddCell(r, "A", QDate(2026, 3, 1)); }, "2026-03-01"},
        {"a time", [](auto& r) { AddCell(r, "A", QTime(14, 30, 5)); }, "14:30:05"},
        {"a time with milliseconds", [](auto& r) { AddCell(r, "A", QTime(14, 30, 5, 250)); }, "14:30:05.250"},
        {"a date and time", [](auto& r) { AddCell(r, "A", QDateTime(QDate(2026, 3, 1), QTime(14, 30, 5))); },
         "2026-03-01T14:30:05"},
        {"an invalid date is an empty cell", [](auto& r) { AddCell(r, "A", QDate()); }, ""},
        {"a text from Qt, in UTF-8", [](auto& r) { AddCell(r, QStringLiteral("A"), QStringLiteral("Zoë")); },
         "Zo\xC3\xAB"},
        {"a Qt key with a number", [](auto& r) { AddCell(r, QLatin1String("A"), 12.25, 0xFF); }, "12.25"},
    };
    for (const auto& c : cases) EXPECT_EQ(cellOf(c.add), c.expected) << c.why;

    // The JSON reader writes the same numbers the same way.
    for (const double v : {120.5, 1000000.0, 0.1, -0.25, 1e21, 123456.789})
        EXPECT_EQ(cellOf([v](auto& r) { AddCell(r, "A", v); }), jsonCell(QString::number(v, 'g', 17).toStdString()))
            << v;
}

// Rows built from numbers reach the totals as numbers.
TEST(HostValues, NumericCellsAreTotalled) {
    DataTable table;
    for (double amount : {249.5, 89.9, 24.0}) {
        auto row = std::make_shared<DataItemCollection>();
        AddCell(*row, "AMOUNT", amount);
        table.Append(row);
    }
    const ColumnFacts* amount = table.Facts().Find("AMOUNT");
    ASSERT_NE(amount, nullptr);
    EXPECT_TRUE(amount->Numeric);
    EXPECT_DOUBLE_EQ(amount->Sum, 363.4);
}

// A model's rows, columns named by its header, in the role the host chooses; windows of rows as
// the pages ask for them; the proxies' order and filter; a model that goes away has no rows.
TEST(ItemModelRows, RowsOfAModelInTheRoleAsked) {
    Orders orders;
    ItemModelRows display(&orders.money);
    EXPECT_EQ(display.RowCount(), 3);
    EXPECT_EQ(shownRows(display.Rows(0, 10)),
              (std::vector<ShownRow>{{{"NAME", "Tent"}, {"SHIPPED", "2026-03-01"}, {"AMOUNT", "$249.50"}},
                                     {{"NAME", "Stove"}, {"SHIPPED", "2026-03-04"}, {"AMOUNT", "$89.90"}},
                                     {{"NAME", "Lantern"}, {"SHIPPED", ""}, {"AMOUNT", "$24.00"}}}));
    ItemModelRows edit(&orders.money, Qt::EditRole);
    EXPECT_EQ(shownRows(edit.Rows(1, 1)),
              (std::vector<ShownRow>{{{"NAME", "Stove"}, {"SHIPPED", "2026-03-04"}, {"AMOUNT", "89.9"}}}));
    EXPECT_TRUE(edit.Rows(3, 5).empty()) << "past the last row";
    EXPECT_EQ(edit.Rows(2, 5).size(), 1u) << "fewer rows than asked at the end";
    EXPECT_EQ(shownRows(edit.PartialRows(0, 1, {"amount"})), (std::vector<ShownRow>{{{"AMOUNT", "249.5"}}}))
        << "a partial read keeps the keys asked for, without regard to case";

    // The column facts: numbers in the edit role, text in the display role.
    const auto facts = [](ItemModelRows& rows) {
        std::map<std::string, std::string> out;
        for (const auto& [key, value] : rows.SystemTexts()) out[key] = value;
        return out;
    };
    EXPECT_EQ(facts(edit)["[SUM:AMOUNT]"], "363.4");
    EXPECT_EQ(facts(edit)["[COUNT:SHIPPED]"], "2");
    EXPECT_EQ(facts(display).count("[SUM:AMOUNT]"), 0u) << "money text is not a number";

    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&orders.model);
    sorted.setSortRole(Qt::EditRole);
    sorted.sort(2, Qt::DescendingOrder);
    sorted.setFilterKeyColumn(0);
    sorted.setFilterRegularExpression(QStringLiteral("^[ST]"));
    ItemModelRows proxied(&sorted, Qt::EditRole);
    EXPECT_EQ(proxied.RowCount(), 2);
    const auto rows = shownRows(proxied.Rows(0, 10));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].second, "Tent");
    EXPECT_EQ(rows[1][0].second, "Stove");

    auto gone = std::make_unique<QStandardItemModel>(2, 1);
    ItemModelRows orphan(gone.get());
    EXPECT_EQ(orphan.RowCount(), 2);
    gone.reset();
    EXPECT_EQ(orphan.RowCount(), 0);
    EXPECT_TRUE(orphan.Rows(0, 10).empty());
}

// The designer control shows a model's rows, and a change of the model shows in the preview.
TEST(ItemModelRows, TheControlFollowsTheModel) {
    Orders orders;
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&orders.model);
    sorted.setSortRole(Qt::EditRole);
    sorted.sort(2, Qt::AscendingOrder);
    const std::string summary = "[COUNT:NAME] rows, [SUM:AMOUNT] in all";
    Quillstone q;
    buildReport(q, summary);
    q.SetRowModel(&sorted, Qt::EditRole);
    q.SetState(rs_Preview);
    auto texts = shownTexts(q);
    const auto before = [&texts](const std::string& a, const std::string& b) {
        const auto i = std::find(texts.begin(), texts.end(), a), j = std::find(texts.begin(), texts.end(), b);
        return i != texts.end() && j != texts.end() && i < j;
    };
    EXPECT_TRUE(before("Lantern", "Stove") && before("Stove", "Tent")) << "in the proxy's order";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3 rows, 363.4 in all"), texts.end());

    orders.add("Map", QDate(2026, 3, 9), 10.6);
    QApplication::processEvents();
    texts = shownTexts(q);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Map"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "4 rows, 374 in all"), texts.end());
    // ... each where a control given the changed model from the start puts it.
    Quillstone fresh;
    buildReport(fresh, summary);
    fresh.SetRowModel(&sorted, Qt::EditRole);
    fresh.SetState(rs_Preview);
    EXPECT_EQ(placedTexts(q), placedTexts(fresh));

    // Rows handed over otherwise end the watch.
    q.AddDataItems(std::vector<std::shared_ptr<DataItemCollection>>{});
    orders.add("Rope", QDate(), 5);
    QApplication::processEvents();
    texts = shownTexts(q);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Rope"), texts.end());
}
