// Editing a list report's columns in the studio's window as an author does: a column inserted
// between others or into a full row comes with its heading, a deleted one takes its heading along
// and may close the gap, a column resized or moved by its heading keeps the heading over it, and
// each of these is one undo step. Also: what is drawn inside a band or row joins it, a bound
// placeholder shows its column's name, and a growing text shows its grown height on the canvas.
#include <QListWidget>
#include <QPixmap>
#include <algorithm>
#include <functional>
#include <map>

#include "DataPanel.h"
#include "Document.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

namespace {

const QString kRows = QStringLiteral(QS_SOURCE_DIR "/examples/sales-by-region/rows.json");

class ColumnEditing : public Studio {
protected:
    void SetUp() override {
        Studio::SetUp();
        ASSERT_TRUE(window->loadData(kRows));
    }
    void listReport(const QStringList& columns, const QStringList& groupBy = {}) {
        ListReportOptions options;
        options.title = "Sales";
        options.columns = columns;
        options.groupBy = groupBy;
        ASSERT_TRUE(window->newReportFromData(options));
    }
    ElementPtr column(const std::string& dataKey) {
        for (const auto& e : *q().GetElementItems())
            if (e->GetProperty("DATAKEY") == dataKey && e->GetProperty("DATASOURCE") == q().getDataField()) return e;
        return nullptr;
    }
    // A heading: a text of the page (no container) that shows the column's name.
    ElementPtr heading(const std::string& name) {
        for (const auto& e : *q().GetElementItems())
            if (e->Type() == qsl_text && e->GetProperty("CAPTION") == name && e->GetProperty("DATASOURCE").empty())
                return e;
        return nullptr;
    }
    qRect box(const ElementPtr& e) { return e ? PageBox(*q().GetElementItems(), *e).value_or(qRect{}) : qRect{}; }
    // The data keys of the row's columns, left to right.
    std::vector<std::string> order() {
        std::vector<std::pair<int, std::string>> found;
        for (const auto& e : *q().GetElementItems())
            if (e->GetProperty("DATASOURCE") == q().getDataField() && !e->GetProperty("DATAKEY").empty())
                found.emplace_back(box(e).Left, e->GetProperty("DATAKEY"));
        std::sort(found.begin(), found.end());
        std::vector<std::string> keys;
        for (auto& f : found) keys.push_back(f.second);
        return keys;
    }
    // Every column has its heading right over it, all stand in one line, none overlaps the next,
    // and (unless the row may pass the margin) all stay within the page's margins.
    void expectTable(bool withinMargins = true) {
        const auto keys = order();
        ASSERT_FALSE(keys.empty());
        const qRect first = box(column(keys.front()));
        const qRect firstHeading = box(heading(keys.front()));
        int previousRight = INT32_MIN;
        for (const std::string& k : keys) {
            const qRect c = box(column(k)), h = box(heading(k));
            ASSERT_TRUE(heading(k)) << k << " has no heading";
            EXPECT_EQ(h.Left, c.Left) << k;
            EXPECT_EQ(h.Right, c.Right) << k;
            EXPECT_EQ(c.Top, first.Top) << k << " stands in line with the others";
            EXPECT_EQ(c.Bottom, first.Bottom) << k;
            EXPECT_EQ(h.Top, firstHeading.Top) << k;
            EXPECT_EQ(h.Bottom, firstHeading.Bottom) << k;
            EXPECT_GE(c.Left, previousRight) << k << " overlaps the column before it";
            previousRight = c.Right;
        }
        if (withinMargins) {
            auto page = q().EditItem("MAINLAYOUT");
            const int right = std::stoi(page->GetProperty("WIDTH")) - std::stoi(page->GetProperty("MARGINRIGHT"));
            EXPECT_LE(previousRight, right) << "within the right margin";
        }
    }
    // Runs the edit, then checks that one Undo brings the layout back as it was and one Redo the
    // edited one.
    void expectOneUndoStep(const std::function<void()>& edit, const char* what) {
        const QString before = layoutFingerprint(q());
        edit();
        QCoreApplication::processEvents();
        const QString after = layoutFingerprint(q());
        ASSERT_NE(after, before) << what << ": nothing changed";
        window->action("edit-undo")->trigger();
        EXPECT_EQ(layoutFingerprint(q()), before) << what << ": one undo step brings back the layout before";
        window->action("edit-redo")->trigger();
        EXPECT_EQ(layoutFingerprint(q()), after) << what << ": one redo step";
        window->action("edit-undo")->trigger();
    }
    // The point between two neighbouring columns, in the row.
    QPointF between(const std::string& left, const std::string& right) {
        const qRect a = box(column(left)), b = box(column(right));
        return QPointF((a.Right + b.Left) / 2.0, (a.Top + a.Bottom) / 2.0);
    }
};

} // namespace

TEST_F(ColumnEditing, AColumnIsInsertedWithItsHeadingBetweenColumnsOrIntoAFullRowAsOneStep) {
    listReport({"REGION", "ITEM", "QTY", "AMOUNT"});
    // How the columns that were there made room.
    enum class Room { Narrowed, PastTheMargin, Moved };
    struct Case {
        const char* name;
        const char* fullRow;         // the setting Edit ▸ When a Row Is Full
        std::function<void()> setup; // before the insert, undone after the case
        std::function<void()> insert;
        std::vector<std::string> order;
        Room room;
    };
    const Case cases[] = {
        {"dropped between two columns of a full row",
         "narrow",
         {},
         [this] { EXPECT_TRUE(window->addColumnFor("PRICE", between("ITEM", "QTY"))); },
         {"REGION", "ITEM", "PRICE", "QTY", "AMOUNT"},
         Room::Narrowed},
        {"dropped on a heading's left half",
         "narrow",
         {},
         [this] {
             const qRect h = box(heading("QTY"));
             EXPECT_TRUE(window->addColumnFor("PRICE", QPointF(h.Left + 2, (h.Top + h.Bottom) / 2.0)));
         },
         {"REGION", "ITEM", "PRICE", "QTY", "AMOUNT"},
         Room::Narrowed},
        {"double-clicked in the data dock with a column selected",
         "narrow",
         {},
         [this] {
             window->selectElements({column("REGION")->Key()});
             auto* list = window->dataPanel().findChild<QListWidget*>();
             ASSERT_NE(list, nullptr);
             const auto items = list->findItems("PRICE", Qt::MatchExactly);
             ASSERT_EQ(items.size(), 1);
             emit list->itemDoubleClicked(items.front());
         },
         {"REGION", "PRICE", "ITEM", "QTY", "AMOUNT"},
         Room::Narrowed},
        {"dropped between, the columns moving on past the margin",
         "move",
         {},
         [this] { EXPECT_TRUE(window->addColumnFor("PRICE", between("REGION", "ITEM"))); },
         {"REGION", "PRICE", "ITEM", "QTY", "AMOUNT"},
         Room::PastTheMargin},
        {"dropped between two columns of a row with room",
         "narrow",
         [this] {
             window->selectElements({column("AMOUNT")->Key()});
             prompts->answers = {true};
             window->action("edit-delete")->trigger();
             ASSERT_FALSE(column("AMOUNT"));
         },
         [this] { EXPECT_TRUE(window->addColumnFor("PRICE", between("REGION", "ITEM"))); },
         {"REGION", "PRICE", "ITEM", "QTY"},
         Room::Moved},
    };
    auto page = q().EditItem("MAINLAYOUT");
    const int pageWidth = std::stoi(page->GetProperty("WIDTH"));
    const int printableRight = pageWidth - std::stoi(page->GetProperty("MARGINRIGHT"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->settings().setValue("Edit/fullRow", c.fullRow);
        if (c.setup) c.setup();
        std::map<std::string, qRect> before;
        for (const std::string& k : order()) before[k] = box(column(k));
        const qRect rowBefore = box(column("REGION"));
        expectOneUndoStep(
            [&] {
                c.insert();
                EXPECT_EQ(order(), c.order);
                expectTable(c.room != Room::PastTheMargin);
                const ElementPtr price = column("PRICE");
                ASSERT_TRUE(price);
                EXPECT_EQ(price->GetProperty("ALIGNMENT"), "2") << "a number aligns right";
                EXPECT_EQ(heading("PRICE")->GetProperty("BOLD"), heading("ITEM")->GetProperty("BOLD"))
                    << "the heading reads as its neighbours";
                EXPECT_EQ(box(column("REGION")).Left, rowBefore.Left) << "the row starts where it did";
                const qRect last = box(column(order().back()));
                if (c.room == Room::PastTheMargin) {
                    EXPECT_GT(last.Right, printableRight) << "past the margin";
                    EXPECT_LE(last.Right, pageWidth) << "not past the page";
                }
                const qRect p = box(price);
                for (const std::string& k : order()) {
                    if (k == "PRICE") continue;
                    const qRect now = box(column(k)), was = before.at(k);
                    if (c.room == Room::Narrowed)
                        EXPECT_LT(now.Right - now.Left, was.Right - was.Left) << k << " narrowed";
                    if (c.room == Room::Moved) {
                        EXPECT_EQ(now.Right - now.Left, was.Right - was.Left) << k << " kept its width";
                        // Those right of the new column move on by its width and a gap like the others'.
                        const int shift = now.Left > p.Left ? p.Right - box(column("REGION")).Right : 0;
                        EXPECT_EQ(now.Left, was.Left + shift) << k;
                    }
                }
                EXPECT_EQ(selected(), std::vector<std::string>{price->Key()});
            },
            c.name);
        if (c.setup) window->action("edit-undo")->trigger();
    }
}

TEST_F(ColumnEditing, ADeletedColumnTakesItsHeadingAndTotalAlongAndMayCloseTheGap) {
    listReport({"REGION", "ITEM", "QTY", "PRICE", "AMOUNT"});
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closing the gap" : "leaving the gap");
        const qRect qty = box(column("QTY")), price = box(column("PRICE")), amount = box(column("AMOUNT"));
        ASSERT_TRUE(heading("QTY"));
        expectOneUndoStep(
            [&] {
                window->selectElements({});
                click((qty.Left + qty.Right) / 2, (qty.Top + qty.Bottom) / 2);
                ASSERT_EQ(selected(), std::vector<std::string>{column("QTY")->Key()});
                prompts->answers = {close};
                QTest::keyClick(&q(), Qt::Key_Delete);
                QCoreApplication::processEvents();
                EXPECT_FALSE(column("QTY")) << "the column is gone";
                EXPECT_FALSE(heading("QTY")) << "and its heading";
                for (const auto& e : *q().GetElementItems())
                    EXPECT_EQ(e->GetProperty("CAPTION").find("SUM:QTY"), std::string::npos) << "and its total";
                EXPECT_EQ(order(), (std::vector<std::string>{"REGION", "ITEM", "PRICE", "AMOUNT"}));
                const int shift = close ? price.Left - qty.Left : 0;
                EXPECT_EQ(box(column("PRICE")).Left, price.Left - shift);
                EXPECT_EQ(box(column("AMOUNT")).Left, amount.Left - shift);
                EXPECT_EQ(box(column("AMOUNT")).Right - box(column("AMOUNT")).Left, amount.Right - amount.Left);
                expectTable();
            },
            "delete");
    }
    // The question is asked once for the whole selection; the rest of it goes as it would.
    EXPECT_FALSE(prompts->lastDetails.isEmpty());
}

TEST_F(ColumnEditing, AColumnResizedByItsEdgeOrMovedByItsHeadingKeepsItsHeadingOverIt) {
    listReport({"REGION", "ITEM", "QTY", "AMOUNT"});
    window->action("view-snap")->setChecked(false);
    window->action("zoom-100")->trigger(); // a unit a pixel: the gestures land where they aim
    struct Case {
        const char* name;
        std::function<void()> gesture;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"the right edge of a column dragged left",
         [this] {
             const qRect c = box(column("ITEM"));
             const int middle = (c.Top + c.Bottom) / 2;
             click((c.Left + c.Right) / 2, middle);
             drag(c.Right, middle, c.Right - 40, middle);
             EXPECT_EQ(box(column("ITEM")).Right, c.Right - 40) << "narrowed";
             EXPECT_EQ(box(column("ITEM")).Left, c.Left);
         },
         {"REGION", "ITEM", "QTY", "AMOUNT"}},
        {"the left edge of a heading dragged right",
         [this] {
             const qRect h = box(heading("QTY"));
             const int middle = (h.Top + h.Bottom) / 2;
             click((h.Left + h.Right) / 2, middle);
             drag(h.Left, middle, h.Left + 20, middle);
             EXPECT_EQ(box(column("QTY")).Left, h.Left + 20) << "the column narrowed with its heading";
         },
         {"REGION", "ITEM", "QTY", "AMOUNT"}},
        {"a heading dragged past the middle of the next column",
         [this] {
             const qRect h = box(heading("REGION"));
             const qRect item = box(column("ITEM"));
             const int middle = (h.Top + h.Bottom) / 2;
             click((h.Left + h.Right) / 2, middle);
             drag((h.Left + h.Right) / 2, middle, item.Right - 4, middle);
         },
         {"ITEM", "REGION", "QTY", "AMOUNT"}},
        {"a heading dragged a little keeps its place in the row",
         [this] {
             const qRect h = box(heading("QTY"));
             const int middle = (h.Top + h.Bottom) / 2;
             click((h.Left + h.Right) / 2, middle);
             drag((h.Left + h.Right) / 2, middle, (h.Left + h.Right) / 2 + 6, middle);
             EXPECT_EQ(box(column("QTY")).Left, h.Left + 6) << "the column followed its heading";
         },
         {"REGION", "ITEM", "QTY", "AMOUNT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectOneUndoStep(
            [&] {
                c.gesture();
                EXPECT_EQ(order(), c.order);
                expectTable();
            },
            c.name);
    }
}

TEST_F(ColumnEditing, WhatIsDrawnInABandOrRowJoinsItAndABoundPlaceholderShowsTheColumnsName) {
    listReport({"REGION", "ITEM", "QTY", "AMOUNT"}, {"REGION"});
    window->action("view-snap")->setChecked(false); // drawn where aimed, not on the grid
    std::string footer, header;
    for (const auto& e : *q().GetElementItems()) {
        if (e->Type() == qsl_GroupFooter) footer = e->Key();
        if (e->Type() == qsl_GroupHeader) header = e->Key();
    }
    ASSERT_FALSE(footer.empty());
    const qRect f = box(q().EditItem(footer)), h = box(q().EditItem(header));
    const qRect row = box(column("ITEM"));
    const qRect field = box(q().EditItem(q().getDataField()));
    struct Case {
        Tool tool;
        qRect at;
        std::string joins;
    };
    const Case cases[] = {
        {Tool::Barcode, {f.Right - 120, f.Top + 2, f.Right - 20, f.Bottom - 2}, footer},
        {Tool::Box, {h.Right - 60, h.Top + 2, h.Right - 10, h.Bottom - 2}, header},
        {Tool::Image, {row.Left + 2, row.Top + 1, row.Left + 30, row.Bottom - 1}, q().getDataField()},
        {Tool::Text, {field.Right + 4, field.Top + 100, field.Right + 30, field.Top + 120}, ""}, // in the margin
    };
    for (const Case& c : cases) {
        const std::string key = draw(c.tool, c.at.Left, c.at.Top, c.at.Right, c.at.Bottom);
        ASSERT_FALSE(key.empty());
        EXPECT_EQ(property(key, "DATASOURCE"), c.joins) << key;
        const qRect b = pageBox(key);
        EXPECT_NEAR(b.Left, c.at.Left, 1) << key << " stays where it was drawn";
        EXPECT_NEAR(b.Top, c.at.Top, 1) << key;
    }
    // A barcode drawn in the row and bound to a column shows the column's name, not its sample.
    const std::string code = draw(Tool::Barcode, row.Left + 2, row.Top + 1, row.Left + 40, row.Bottom - 1);
    ASSERT_EQ(property(code, "DATASOURCE"), q().getDataField());
    ASSERT_EQ(property(code, "CAPTION"), "12345678");
    window->selectElements({code});
    expectOneUndoStep(
        [&] {
            window->applyProperty("DATAKEY", "ITEM");
            EXPECT_EQ(property(code, "CAPTION"), "ITEM");
        },
        "binding");
    window->applyProperty("DATAKEY", "ITEM");
    window->applyProperty("DATAKEY", "REGION");
    EXPECT_EQ(property(code, "CAPTION"), "REGION") << "the name of the column it showed is a placeholder too";
    window->applyProperty("CAPTION", "Fixed");
    window->applyProperty("DATAKEY", "QTY");
    EXPECT_EQ(property(code, "CAPTION"), "Fixed") << "a caption the author wrote stays";
}

TEST_F(ColumnEditing, AGrowingTextShowsItsGrownHeightOnTheCanvas) {
    const std::string key = draw(Tool::Text, 100, 100, 220, 120);
    ASSERT_FALSE(key.empty());
    window->selectElements({});
    const auto grown = [&] {
        // The dashed outline's blue, under the box as drawn.
        const QImage shot = q().grab().toImage();
        const QPoint from = at(100, 124), to = at(220, 200);
        int found = 0;
        for (int y = from.y(); y < to.y(); ++y)
            for (int x = from.x(); x <= to.x(); ++x)
                if (shot.pixelColor(x, y) == QColor(0x2F, 0x6F, 0xD0)) ++found;
        return found;
    };
    EXPECT_EQ(grown(), 0) << "a short text shows no grown height";
    window->selectElements({key});
    window->applyProperty("CAPTION",
                          "A text much longer than its box, which takes several lines when the row is drawn");
    window->applyProperty("AUTOSIZE", "1");
    window->selectElements({});
    QCoreApplication::processEvents();
    EXPECT_GT(grown(), 20) << "the grown height is outlined under the box";
    window->selectElements({key});
    window->applyProperty("AUTOSIZE", "0");
    window->selectElements({});
    QCoreApplication::processEvents();
    EXPECT_EQ(grown(), 0) << "a text that does not grow is only marked as not fitting";
}
