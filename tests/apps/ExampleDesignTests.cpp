// The project's own reports in the designer control, as a host loads them: no placement warning,
// the same pages as the program, saved back unchanged, and a column dragged on the canvas moves by
// as much on paper.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "quillstone.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
const QString kExamples = QStringLiteral(QS_SOURCE_DIR "/examples/");

// Every layout under examples/.
QStringList exampleLayouts() {
    QStringList layouts;
    QDirIterator it(kExamples, {"*.qsl"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) layouts << it.next();
    layouts.sort();
    return layouts;
}

// The rows file that sits beside an example's layout.
QString rowsOf(const QString& layout) {
    const QDir folder = QFileInfo(layout).absoluteDir();
    for (const char* name : {"rows.json", "labels.json"})
        if (folder.exists(name)) return folder.filePath(name);
    return {};
}

// Formats captions as the program does: the layout's locale, or the program's fixed formatting.
struct ProgramFormatting : QuillstoneEvents {
    Quillstone* control = nullptr;
    void FormatNumber(std::string& Value, NumberFormat& ValueType, std::string&, std::string& CustomFormat) override {
        const std::string locale = ValueFormatter::LayoutLocale(*control->GetElementItems());
        const ValueFormatter named(locale);
        const ValueFormatter formatter = !locale.empty() && named.IsKnownLocale() ? named : ValueFormatter::Neutral();
        Value = formatter.Format(Value, ValueType, CustomFormat);
    }
};

// A control holding an example as a host loads it: the layout, its pictures beside it.
struct LoadedExample {
    Quillstone q;
    ProgramFormatting formatting;
    explicit LoadedExample(const QString& layout) {
        q.SetPictureFolder(QFileInfo(layout).absolutePath().toStdString());
        EXPECT_TRUE(q.LoadProjectFile(layout.toStdString())) << layout.toStdString();
        formatting.control = &q;
        q.SetEventSink(&formatting);
        q.SetState(rs_Design);
    }
};

// One page item as the program's JSON export names it.
struct Item {
    int page = 0;
    int kind = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string caption;
    bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Item& i) {
    return out << "page " << i.page << " kind " << i.kind << " (" << i.x1 << ", " << i.y1 << ", " << i.x2 << ", "
               << i.y2 << ") '" << i.caption << "'";
}

std::vector<Item> itemsOf(const std::shared_ptr<Pages>& pages) {
    std::vector<Item> out;
    if (!pages) return out;
    int n = 0;
    for (const auto& page : *pages) {
        ++n;
        for (const auto& item : *page->SubPages()) {
            Item i{n, item->ItemType(), item->X1(), item->Y1(), item->X2(), item->Y2(), {}};
            if (item->ItemType() == PageItem::Text) i.caption = item->TextElements()->Caption();
            out.push_back(i);
        }
    }
    return out;
}

// The page items of the program's export of the layout with the rows.
std::vector<Item> programItems(const QString& layout, const QString& rows, const QString& json) {
    QProcess p;
    QStringList args{"export", layout, "--json", json};
    if (!rows.isEmpty()) args << "--data" << rows;
    p.start(kProgram, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        ADD_FAILURE() << "quillstone " << args.join(' ').toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    QFile f(json);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    static const std::map<QString, int> kKinds = {{"rectangle", PageItem::Rectangle},
                                                  {"text", PageItem::Text},
                                                  {"image", PageItem::Image},
                                                  {"barcode", PageItem::Barcode}};
    std::vector<Item> out;
    int n = 0;
    for (const auto& page : QJsonDocument::fromJson(f.readAll()).object()["pages"].toArray()) {
        ++n;
        for (const auto& value : page.toObject()["items"].toArray()) {
            const QJsonObject item = value.toObject(), box = item["box"].toObject();
            out.push_back({n, kKinds.at(item["kind"].toString()), static_cast<float>(box["x1"].toDouble()),
                           static_cast<float>(box["y1"].toDouble()), static_cast<float>(box["x2"].toDouble()),
                           static_cast<float>(box["y2"].toDouble()),
                           item["text"].toObject()["caption"].toString().toStdString()});
        }
    }
    return out;
}

std::vector<Item> previewItems(Quillstone& q, const QString& rows) {
    if (!rows.isEmpty()) q.AddDataItems(DataSource::LoadFile(rows.toStdString()));
    q.SetState(rs_Preview);
    auto items = itemsOf(q.ExportItems());
    q.SetState(rs_Design);
    return items;
}

// A layout's elements and properties in order; the picture path and key of image elements are left
// out, since a save that embeds pictures names them by the keys it made.
std::string layoutOf(const ElementCollection& elements) {
    std::string out;
    for (const auto& e : elements) {
        out += "[" + e->Key() + "]";
        if (const auto& props = e->Properties())
            for (const auto& p : *props->GetItems()) {
                const bool picture = e->Type() == qsl_Image && (p->Key() == "IMAGEPATH" || p->Key() == "IMAGEKEY");
                if (!picture) out += " " + p->Key() + "=" + p->Value();
            }
        out += "\n";
    }
    return out;
}

} // namespace

TEST(ExamplesInTheControl, ShowNoPlacementProblem) {
    const QStringList layouts = exampleLayouts();
    ASSERT_GE(layouts.size(), 3);
    for (const QString& layout : layouts) {
        SCOPED_TRACE(layout.toStdString());
        LoadedExample ex(layout);
        int members = 0;
        for (const auto& e : *ex.q.GetElementItems()) {
            EXPECT_EQ(ex.q.PlacementProblem(e->Key()), "") << e->Key();
            members += !e->GetProperty("DATASOURCE").empty();
        }
        EXPECT_GT(members, 3) << "the columns and members were judged";
    }
}

// The control previews what the program renders, and a save without edits keeps the layout: the
// saved file renders as the example does.
TEST(ExamplesInTheControl, RenderAsTheProgramAndSaveUnchanged) {
    QTemporaryDir dir;
    for (const QString& layout : exampleLayouts()) {
        SCOPED_TRACE(layout.toStdString());
        const QString rows = rowsOf(layout);
        const QString stem = QFileInfo(layout).baseName();
        const std::vector<Item> program = programItems(layout, rows, dir.filePath(stem + ".json"));
        ASSERT_FALSE(program.empty());

        LoadedExample ex(layout);
        const std::string loaded = layoutOf(*ex.q.GetElementItems());
        const QString saved = dir.filePath(stem + ".qsr");
        ASSERT_TRUE(ex.q.BuildFile(saved.toStdString()));
        ReportDocument reread;
        reread.SetBuildCode(ex.q.BuildCode());
        reread.SetReportFile(saved.toStdString());
        ASSERT_TRUE(reread.InitialiseReportFile());
        EXPECT_EQ(layoutOf(*reread.ElementItems()), loaded) << "saved as it was loaded";
        EXPECT_EQ(programItems(saved, rows, dir.filePath(stem + "-saved.json")), program);

        EXPECT_EQ(previewItems(ex.q, rows), program);
    }
}

// A column dragged 10 units across or down on the canvas, grabbed where the canvas shows it, moves
// by 10 units on every page and takes nothing else along.
TEST(ExamplesInTheControl, AColumnDraggedTenUnitsMovesTenUnitsInTheOutput) {
    const QString layout = kExamples + "order-summary/order-summary.qsl";
    const QString rows = rowsOf(layout);
    const float mm = 10 * 25.4f / 96;
    for (const QPoint by : {QPoint(10, 0), QPoint(0, 10)}) {
        SCOPED_TRACE(by.x() ? "across" : "down");
        LoadedExample ex(layout);
        Quillstone& q = ex.q;
        q.SetAlignToGrid(false);
        q.resize(794 + 2 * q.CanvasPadding() + 40, 1123 + 2 * q.CanvasPadding() + 40);
        q.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&q));
        q.Refresh();
        const std::vector<Item> before = previewItems(q, rows);

        // The canvas shows the column in the data field's first row.
        const auto field = q.EditItem("Rows")->Box();
        const auto column = q.EditItem("colQty")->Box();
        const QPoint grab(q.CanvasPadding() + (column->Left + column->Right) / 2,
                          q.CanvasPadding() + field->Top + (column->Top + column->Bottom) / 2);
        QTest::mousePress(&q, Qt::LeftButton, Qt::NoModifier, grab);
        QTest::mouseMove(&q, grab + by / 2);
        QTest::mouseMove(&q, grab + by);
        QTest::mouseRelease(&q, Qt::LeftButton, Qt::NoModifier, grab + by);
        EXPECT_EQ(q.getActiveElementKey(), "colQty");

        const std::vector<Item> after = previewItems(q, rows);
        ASSERT_EQ(after.size(), before.size());
        // The quantity column's texts stand under its heading "Qty", as wide as it.
        const auto heading =
            std::find_if(before.begin(), before.end(), [](const Item& i) { return i.caption == "Qty"; });
        ASSERT_NE(heading, before.end());
        int moved = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            Item expected = before[i];
            const bool qty = expected.kind == PageItem::Text && expected.x1 == heading->x1 &&
                             expected.x2 == heading->x2 && expected.y1 > heading->y2;
            if (qty) {
                ++moved;
                expected.x1 += by.x() * mm / 10, expected.x2 += by.x() * mm / 10;
                expected.y1 += by.y() * mm / 10, expected.y2 += by.y() * mm / 10;
            }
            // Page items are in hundredths of a millimetre; a layout unit is about a quarter of one.
            EXPECT_NEAR(after[i].x1, expected.x1, 0.02f) << after[i];
            EXPECT_NEAR(after[i].y1, expected.y1, 0.02f) << after[i];
            EXPECT_NEAR(after[i].x2, expected.x2, 0.02f) << after[i];
            EXPECT_NEAR(after[i].y2, expected.y2, 0.02f) << after[i];
            EXPECT_EQ(after[i].caption, expected.caption);
        }
        EXPECT_GT(moved, 90) << "the quantity of every row";
    }
}
