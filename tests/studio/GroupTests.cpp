// Groups in the studio: the Group tool, the band properties in the Properties dock, and "New report
// from data" grouped by one or two columns. Subtotals are read from the preview's pages and checked
// against sums the test computes from the rows file.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <map>

#include "Document.h"
#include "GroupBands.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

namespace {

const QString kRows = QStringLiteral(QS_SOURCE_DIR "/examples/sales-by-region/rows.json");

QJsonArray readRows() {
    QFile f(kRows);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).array();
}

double number(const QJsonValue& v) { return v.isDouble() ? v.toDouble() : v.toString().toDouble(); }

// The sums a grouped report shows in the order it shows them: for every group that ends, the
// inner group's sum before the outer one's, and the whole report's total at the end.
std::vector<double> expectedSums(const QJsonArray& rows, const QStringList& groupBy, const QString& column) {
    std::vector<double> sums;
    std::vector<double> open(groupBy.size(), 0.0);
    double total = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const QJsonObject row = rows[r].toObject();
        for (double& s : open) s += number(row[column]);
        total += number(row[column]);
        const QJsonObject next = r + 1 < rows.size() ? rows[r + 1].toObject() : QJsonObject();
        // A group ends where its value or an outer group's value changes.
        int firstEnding = static_cast<int>(groupBy.size());
        for (int g = 0; g < groupBy.size(); ++g)
            if (r + 1 == rows.size() || next[groupBy[g]] != row[groupBy[g]]) {
                firstEnding = g;
                break;
            }
        for (int g = static_cast<int>(groupBy.size()) - 1; g >= firstEnding; --g) {
            sums.push_back(open[g]);
            open[g] = 0;
        }
    }
    sums.push_back(total);
    return sums;
}

// The bold numbers the preview shows under a column's heading, page after page, top to bottom:
// the group footers' and the summary's sums of the column (its heading names its data key and
// ends where its cells and sums do).
std::vector<double> shownSums(Quillstone& preview, const std::string& column) {
    std::vector<double> sums;
    auto pages = preview.ExportItems();
    if (!pages) return sums;
    for (const auto& page : *pages) {
        float right = -1;
        for (const auto& item : *page->SubPages())
            if (item->ItemType() == PageItem::Text && item->TextElements()->Caption() == column) right = item->X2();
        std::vector<std::shared_ptr<PageItem>> items;
        for (const auto& item : *page->SubPages())
            if (item->ItemType() == PageItem::Text && item->TextElements()->Bold() &&
                std::abs(item->X2() - right) < 0.5f)
                items.push_back(item);
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->Y1() < b->Y1(); });
        for (const auto& item : items) {
            bool ok = false;
            const double v = QString::fromStdString(item->TextElements()->Caption()).remove(',').toDouble(&ok);
            if (ok) sums.push_back(v);
        }
    }
    return sums;
}

void expectSums(const std::vector<double>& shown, const std::vector<double>& expected, const char* column) {
    ASSERT_EQ(shown.size(), expected.size()) << column;
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 0.005) << column << " sum " << i;
}

} // namespace

class Groups : public Studio {
protected:
    void SetUp() override {
        Studio::SetUp();
        ASSERT_TRUE(window->loadData(kRows));
    }
    // A plain list of every column of the rows (with the report's totals in its summary).
    void listReport(const QStringList& groupBy = {}) {
        ListReportOptions options;
        options.title = "Sales";
        options.groupBy = groupBy;
        ASSERT_TRUE(window->newReportFromData(options));
    }
    // The right edge of the data field's column that shows a data key.
    float columnRight(const std::string& dataKey) {
        for (const auto& e : *q().GetElementItems())
            if (e->GetProperty("DATAKEY") == dataKey && e->GetProperty("DATASOURCE") == q().getDataField())
                return static_cast<float>(e->X2());
        ADD_FAILURE() << "no column " << dataKey;
        return -1;
    }
    Quillstone& preview() {
        window->action("view-preview")->trigger();
        return window->previewControl();
    }
    std::vector<std::string> bands() { return bandKeys(q()); }
};

TEST_F(Groups, TheGroupToolMakesAHeaderAndFooterWhoseSubtotalsAddUp) {
    listReport();
    ASSERT_TRUE(bands().empty());
    const QString before = layoutFingerprint(q());

    // Nothing is made when the person cancels.
    QTest::mouseClick(window->toolbox().button(Tool::Group), Qt::LeftButton);
    EXPECT_TRUE(prompts->groupColumns.contains("REGION")) << "the data field's columns are offered";
    EXPECT_EQ(layoutFingerprint(q()), before);
    EXPECT_EQ(window->toolbox().tool(), Tool::Pointer);

    prompts->groups.push_back({"REGION", 1});
    QTest::mouseClick(window->toolbox().button(Tool::Group), Qt::LeftButton);
    const std::vector<std::string> made = bands();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(selected(), made) << "the new bands are selected";
    EXPECT_EQ(elementKind(q(), made[0]), qsl_GroupHeader);
    EXPECT_EQ(elementKind(q(), made[1]), qsl_GroupFooter);
    for (const std::string& band : made) {
        EXPECT_EQ(property(band, "GROUPKEY"), "REGION");
        EXPECT_EQ(property(band, "GROUPLEVEL"), "1");
    }
    // The footer's sums stand under their columns; the header shows the region.
    int sums = 0;
    for (const auto& e : *q().GetElementItems()) {
        if (e->GetProperty("DATASOURCE") == made[0]) EXPECT_EQ(e->GetProperty("DATAKEY"), "REGION");
        if (e->GetProperty("DATASOURCE") != made[1]) continue;
        const std::string caption = e->GetProperty("CAPTION");
        if (caption.rfind("[SUM:", 0) != 0) continue;
        ++sums;
        const std::string key = caption.substr(5, caption.size() - 6);
        EXPECT_TRUE(window->data().isNumeric(key)) << key;
        // Under its column, ending where it ends (a sum wider than its column grows to the left).
        EXPECT_EQ(static_cast<float>(e->X2()), columnRight(key)) << key;
        EXPECT_LE(static_cast<float>(e->X1()), columnRight(key) - 20) << key;
    }
    EXPECT_EQ(sums, 3) << "QTY, PRICE and AMOUNT";
    // The outline lists each band's members under it: the value; the three sums and their label.
    ASSERT_NE(window->outline().item(QString::fromStdString(made[0])), nullptr);
    EXPECT_EQ(window->outline().item(QString::fromStdString(made[0]))->childCount(), 1);
    EXPECT_EQ(window->outline().item(QString::fromStdString(made[1]))->childCount(), 4);

    // One undo step takes both bands and their members away, one redo brings them back.
    const QString grouped = layoutFingerprint(q());
    window->action("edit-undo")->trigger();
    EXPECT_EQ(layoutFingerprint(q()), before);
    window->action("edit-redo")->trigger();
    EXPECT_EQ(layoutFingerprint(q()), grouped);

    // A level that is taken is refused; the next level nests inside it.
    prompts->groups.push_back({"CUSTOMER", 1});
    QTest::mouseClick(window->toolbox().button(Tool::Group), Qt::LeftButton);
    EXPECT_EQ(bands().size(), 2u);
    ASSERT_FALSE(prompts->errors.empty());
    EXPECT_TRUE(prompts->errors.back().contains("REGION")) << prompts->errors.back().toStdString();
    EXPECT_EQ(prompts->groupProposal.level, 2) << "the next free level is proposed";
    EXPECT_NE(prompts->groupProposal.column, "REGION") << "and a column no group uses yet";

    Quillstone& shown = preview();
    EXPECT_GT(shown.MaxPages(), 1);
    const QJsonArray rows = readRows();
    ASSERT_EQ(rows.size(), 60);
    expectSums(shownSums(shown, "AMOUNT"), expectedSums(rows, {"REGION"}, "AMOUNT"), "AMOUNT");
    expectSums(shownSums(shown, "QTY"), expectedSums(rows, {"REGION"}, "QTY"), "QTY");
}

TEST_F(Groups, NewReportFromDataGroupsByTwoColumns) {
    listReport({"REGION", "CUSTOMER"});
    const std::vector<std::string> made = bands();
    ASSERT_EQ(made.size(), 4u);
    std::vector<std::pair<std::string, std::string>> groups;
    for (const std::string& band : made) groups.emplace_back(property(band, "GROUPKEY"), property(band, "GROUPLEVEL"));
    EXPECT_EQ(groups, (std::vector<std::pair<std::string, std::string>>{
                          {"REGION", "1"}, {"REGION", "1"}, {"CUSTOMER", "2"}, {"CUSTOMER", "2"}}));

    Quillstone& shown = preview();
    const QJsonArray rows = readRows();
    expectSums(shownSums(shown, "AMOUNT"), expectedSums(rows, {"REGION", "CUSTOMER"}, "AMOUNT"), "AMOUNT");
    expectSums(shownSums(shown, "QTY"), expectedSums(rows, {"REGION", "CUSTOMER"}, "QTY"), "QTY");

    // Saved and opened again, the bands are still there; a plain list has none.
    window->action("view-design")->trigger();
    const QString saved = file("grouped.qsr");
    ASSERT_TRUE(window->saveAs(saved));
    open();
    ASSERT_TRUE(window->openReport(saved));
    EXPECT_EQ(bands().size(), 4u);
    ASSERT_TRUE(window->loadData(kRows));
    prompts->unsaved.push_back(Prompts::Unsaved::Discard);
    listReport();
    EXPECT_TRUE(bands().empty());
}

// Dragging the data field takes its columns, its group bands and the bands' members along, in
// one undo step; a band dragged on its own leaves the field where it is.
TEST_F(Groups, TheBandsTravelWithTheirDataField) {
    listReport({"REGION", "CUSTOMER"});
    const std::string field = q().getDataField();
    std::map<std::string, QRect> before; // where each stands on the page
    for (const auto& e : *q().GetElementItems()) {
        const qRect box = pageBox(e->Key());
        before[e->Key()] = QRect(QPoint(box.Left, box.Top), QPoint(box.Right, box.Bottom));
    }
    const QRect f = before.at(field);
    // A point of the field's empty foot that no other element covers.
    const QPoint grip(f.center().x(), f.bottom() - 6);
    for (const auto& [key, box] : before)
        if (key != field && key != "MAINLAYOUT") ASSERT_FALSE(box.contains(grip)) << key;
    const QString start = layoutFingerprint(q());

    drag(grip.x(), grip.y(), grip.x() + 30, grip.y() - 40);
    const auto moved = [&](const std::string& key) {
        const qRect box = pageBox(key);
        return QPoint(box.Left, box.Top) - before.at(key).topLeft();
    };
    const QPoint by = moved(field);
    ASSERT_NE(by, QPoint(0, 0)) << "the field moved";
    int followers = 0;
    for (const auto& [key, box] : before) {
        if (key == "MAINLAYOUT" || key == field) continue;
        const std::string source = property(key, "DATASOURCE");
        const bool travels = source == field || isBandType(elementKind(q(), key)) ||
                             (!source.empty() && isBandType(elementKind(q(), source)));
        EXPECT_EQ(moved(key), travels ? by : QPoint(0, 0)) << key;
        followers += travels;
    }
    EXPECT_GT(followers, 10) << "columns, four bands and their members";

    window->action("edit-undo")->trigger();
    EXPECT_EQ(layoutFingerprint(q()), start) << "one step";

    // A band dragged by itself takes its members, not the field.
    const std::string band = bands().front();
    window->selectElements({band}); // the field, active since its drag, would be grabbed first
    const QRect b = before.at(band);
    QPoint bandGrip(b.left() + b.width() * 3 / 4, b.center().y()); // away from the handles
    for (const auto& [key, box] : before)
        if (property(key, "DATASOURCE") == band && box.contains(bandGrip)) bandGrip.setX(box.left() - 3);
    drag(bandGrip.x(), bandGrip.y(), bandGrip.x(), bandGrip.y() + 30);
    const QPoint bandBy = moved(band);
    ASSERT_NE(bandBy, QPoint(0, 0));
    EXPECT_EQ(moved(field), QPoint(0, 0));
    for (const auto& [key, box] : before)
        if (property(key, "DATASOURCE") == band) EXPECT_EQ(moved(key), bandBy) << key;
}

// Each band property is a check box, a number or a column with a readable name, and each edit is
// one undo step.
TEST_F(Groups, ThePropertiesDockEditsBandsColumnsAndTheDataField) {
    listReport({"REGION"});
    const std::vector<std::string> made = bands();
    ASSERT_EQ(made.size(), 2u);
    const std::string header = made[0], footer = made[1];
    window->selectElements({header});
    PropertyPanel& dock = window->properties();
    EXPECT_EQ(dock.row("TYPE")->text(1), "Group header");
    EXPECT_EQ(dock.row("GROUPKEY")->text(1), "REGION");
    EXPECT_EQ(dock.row("KEEPTOGETHER")->checkState(1), Qt::Checked) << "on unless turned off";
    EXPECT_EQ(dock.row("CAPTION"), nullptr);

    struct Flag {
        const char* name;
        bool on;
        const char* stored;
    };
    for (const Flag& f : {Flag{"NEWPAGE", true, "1"}, Flag{"REPEATHEADER", true, "1"}, Flag{"RESETPAGE", true, "1"},
                          Flag{"KEEPTOGETHER", false, "0"}}) {
        const std::string was = property(header, f.name);
        tick(f.name, f.on);
        EXPECT_EQ(property(header, f.name), f.stored) << f.name;
        window->action("edit-undo")->trigger();
        EXPECT_EQ(property(header, f.name), was) << f.name << " is one step";
        window->action("edit-redo")->trigger();
        EXPECT_EQ(property(header, f.name), f.stored) << f.name;
    }
    type("GROUPLEVEL", "2");
    EXPECT_EQ(property(header, "GROUPLEVEL"), "2");
    type("GROUPKEY", "CUSTOMER");
    EXPECT_EQ(property(header, "GROUPKEY"), "CUSTOMER");
    window->action("edit-undo")->trigger();
    EXPECT_EQ(property(header, "GROUPKEY"), "REGION");
    EXPECT_EQ(property(header, "GROUPLEVEL"), "2") << "one undo takes back one edit";

    // A footer: its column and level, nothing about pages.
    window->selectElements({footer});
    EXPECT_EQ(dock.row("TYPE")->text(1), "Group footer");
    EXPECT_NE(dock.row("GROUPKEY"), nullptr);
    EXPECT_EQ(dock.row("NEWPAGE"), nullptr);

    // A column grows with its text; a text outside the data field has no such row.
    std::string description;
    for (const auto& e : *q().GetElementItems())
        if (e->GetProperty("DATAKEY") == "DESCRIPTION" && e->GetProperty("DATASOURCE") == q().getDataField())
            description = e->Key();
    window->selectElements({description});
    tick("CANGROW", true);
    EXPECT_EQ(property(description, "CANGROW"), "1");
    window->selectElements({"Title"});
    EXPECT_EQ(dock.row("CANGROW"), nullptr);

    // Every second row of the data field takes a colour, as colours are chosen everywhere.
    window->selectElements({q().getDataField()});
    EXPECT_EQ(dock.row("ALTBACKCOLOR")->text(1), "none");
    prompts->colors.push_back(QColor(0xEE, 0xF4, 0xF7));
    auto* editor = openEditor("ALTBACKCOLOR");
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(editor->findChild<QToolButton*>(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(property(q().getDataField(), "ALTBACKCOLOR"), std::to_string(0xF7F4EE));
}

// Without a data field, or with one that cannot be read, the tool says what to do first and
// changes nothing.
TEST_F(Groups, TheGroupToolNeedsADataField) {
    prompts->groups.push_back({"REGION", 1});
    QTest::mouseClick(window->toolbox().button(Tool::Group), Qt::LeftButton);
    EXPECT_TRUE(bands().empty());
    ASSERT_FALSE(prompts->errors.empty());
    EXPECT_TRUE(prompts->errors.back().contains("data field")) << prompts->errors.back().toStdString();
    EXPECT_EQ(prompts->groups.size(), 1u) << "nothing was asked";

    // A data field whose place cannot be read (a damaged file) gets no bands and no crash.
    const std::string field = draw(Tool::DataField, 40, 200, 700, 600);
    draw(Tool::Column, 40, 202, 200, 218);
    q().EditItem(field)->SetProperty("X1", "left");
    const QString before = layoutFingerprint(q());
    QTest::mouseClick(window->toolbox().button(Tool::Group), Qt::LeftButton);
    EXPECT_TRUE(bands().empty());
    EXPECT_EQ(layoutFingerprint(q()), before);
    EXPECT_TRUE(prompts->errors.back().contains("position")) << prompts->errors.back().toStdString();
}
