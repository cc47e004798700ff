// File ▸ Export One File Per…: one document per run of equal values of a column of the rows.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStatusBar>
#include <QTimer>

#include "BurstExport.h"
#include "BurstName.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

namespace {

// Two customers, their rows together; the second one's name is not a safe file name as it is.
void writeRows(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CUSTOMER,ITEM,DESCRIPTION,QTY,PRICE,AMOUNT\n"
            "ACME,001,Tent pegs,2,72.88,145.76\n"
            "ACME,002,Trail jacket,1,148.37,148.37\n"
            "Bolt & Co/West,003,Stove,1,60.00,60.00\n");
}

std::vector<QJsonObject> manifestLines(const QString& path) {
    QFile f(path);
    std::vector<QJsonObject> lines;
    if (!f.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty()) lines.push_back(QJsonDocument::fromJson(line).object());
    return lines;
}

} // namespace

TEST_F(Studio, ExportOneFilePerValueWritesEachDocumentAndTheManifest) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    writeRows(file("rows.csv"));
    ASSERT_TRUE(window->loadData(file("rows.csv")));
    auto* action = window->findChild<QAction*>("file-export-per-value");
    ASSERT_NE(action, nullptr);

    bool asked = false;
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = qobject_cast<BurstExportDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        asked = true;
        dialog->setChoice({"CUSTOMER", file("out"), true, false});
        dialog->accept();
    });
    action->trigger();
    ASSERT_TRUE(asked) << "the dialog asks for the column and the folder";

    const std::vector<QJsonObject> lines = manifestLines(file("out/manifest.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    const QString names[] = {"ACME", QString::fromStdString(cli::burstName("Bolt & Co/West"))};
    EXPECT_NE(names[1], "Bolt & Co/West") << "named as the program names it: no folder separator";
    for (int i = 0; i < 2; ++i) {
        const QString pdf = file("out/" + names[i] + ".pdf");
        ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(5) == "%PDF-");
        EXPECT_EQ(lines[i]["status"].toString(), "ok");
        EXPECT_EQ(lines[i]["index"].toInt(), i);
        EXPECT_EQ(lines[i]["rows"].toInt(), i == 0 ? 2 : 1);
        EXPECT_EQ(lines[i]["outputs"].toArray().size(), 1);
        EXPECT_EQ(lines[i]["outputs"].toArray()[0].toObject()["file"].toString(), pdf);
        EXPECT_EQ(lines[i]["outputs"].toArray()[0].toObject()["bytes"].toInteger(), QFileInfo(pdf).size());
    }
    EXPECT_EQ(lines[1]["key"].toString(), "Bolt & Co/West");
    EXPECT_TRUE(QDir(file("out")).entryList(QDir::Hidden | QDir::Files).filter(".part").isEmpty())
        << "no part file is left behind";
    EXPECT_TRUE(window->statusBar()->currentMessage().endsWith(": 2")) << "two documents written";
}

TEST_F(Studio, ExportOneFilePerValueStopsWhenCancelledAndFailsAValueThatComesBack) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    QFile f(file("rows.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CUSTOMER,ITEM,QTY\nA,1,1\nB,2,1\nA,3,1\nC,4,1\n");
    f.close();
    ASSERT_TRUE(window->loadData(file("rows.csv")));

    BurstExportResult result =
        exportPerValue(window->control(), window->data(), {"CUSTOMER", file("all"), true, false});
    EXPECT_EQ(result.written, 3);
    EXPECT_EQ(result.failed, 1) << "the second run of A would replace the first";
    std::vector<QJsonObject> lines = manifestLines(file("all/manifest.jsonl"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]["status"].toString(), "failed");
    EXPECT_TRUE(lines[2]["error"].toString().contains("sort the rows by CUSTOMER"));

    result = exportPerValue(window->control(), window->data(), {"CUSTOMER", file("some"), true, false},
                            [](int done, int total) {
                                EXPECT_EQ(total, 4);
                                return done < 1;
                            });
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(manifestLines(file("some/manifest.jsonl")).size(), 1u);

    result = exportPerValue(window->control(), window->data(), {"NOPE", file("none"), true, false});
    EXPECT_FALSE(result.error.isEmpty()) << "a column the rows do not have is refused";
}

// A document whose rows name a picture the report does not hold fails, as in the program; the
// others are written.
TEST_F(Studio, ExportOneFilePerValueFailsADocumentWithAMissingPicture) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    Quillstone& control = window->control();
    control.AddItem("colPicture");
    auto picture = control.EditItem("colPicture");
    ASSERT_NE(picture, nullptr);
    for (const auto& [name, value] : {std::pair<const char*, const char*>{"TYPE", "3"},
                                      {"X1", "4"},
                                      {"Y1", "3"},
                                      {"X2", "30"},
                                      {"Y2", "21"},
                                      {"DATASOURCE", "Rows"},
                                      {"DATAKEY", "PICTURE"},
                                      {"ONPRINTER", "1"}})
        picture->SetProperty(name, value);
    QFile f(file("rows.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CUSTOMER,ITEM,PICTURE\nA,1,\nB,2,nothere\nC,3,\n");
    f.close();
    ASSERT_TRUE(window->loadData(file("rows.csv")));
    const BurstExportResult result =
        exportPerValue(window->control(), window->data(), {"CUSTOMER", file("out"), true, false});
    EXPECT_EQ(result.written, 2);
    EXPECT_EQ(result.failed, 1);
    const std::vector<QJsonObject> lines = manifestLines(file("out/manifest.jsonl"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["status"].toString(), "failed");
    EXPECT_TRUE(lines[1]["error"].toString().contains("picture nothere is missing"))
        << lines[1]["error"].toString().toStdString();
    EXPECT_EQ(lines[1]["noteKinds"].toArray(), QJsonArray({"pictureMissing"})); // as the program's lines
    EXPECT_FALSE(QFile::exists(file("out/B.pdf")));
    EXPECT_TRUE(QFile::exists(file("out/A.pdf")));
    EXPECT_TRUE(QFile::exists(file("out/C.pdf")));
}
