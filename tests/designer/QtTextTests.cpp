// A Qt host hands the control its QStrings as they are: keys, captions, property values and file
// names arrive as UTF-8, and literals and std::strings go the way they always went.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/DataSource.h"
#include "designer/Quillstone.h"
#include "document/ReportDocument.h"
#include "support/TestSupport.h"

using namespace quillstone;

TEST(QtTexts, KeysCaptionsValuesAndFileNamesFromQt) {
    const QString key = QStringLiteral("Grüße"), caption = QStringLiteral("Straße 5 — ½");
    Quillstone q;
    q.SetState(rs_Design);
    q.EditItem("MAINLAYOUT")->SetProperty(QStringLiteral("WIDTH"), QStringLiteral("400"));
    q.AddItem(key);
    ASSERT_TRUE(q.ElementExist("Gr\xC3\xBC\xC3\x9F"
                               "e"))
        << "the key is stored as UTF-8";
    auto e = q.EditItem(key);
    ASSERT_TRUE(e);
    e->SetProperty("TYPE", "1");
    e->SetProperty("CAPTION", caption);
    e->SetProperty(QLatin1String("X2"), std::string("200"));
    EXPECT_EQ(e->GetProperty("CAPTION"), caption.toStdString());
    EXPECT_EQ(e->GetProperty(QStringLiteral("X2")), "200");
    EXPECT_TRUE(q.ElementExist(key));
    EXPECT_TRUE(q.SetSelection(key));
    q.EditItems(QStringLiteral("BOLD"), QStringLiteral("1"));
    EXPECT_EQ(e->GetProperty("BOLD"), "1");
    EXPECT_TRUE(q.ElementRename(key, QStringLiteral("Größe")));
    EXPECT_TRUE(q.ElementExist(QStringLiteral("größe"))) << "keys still ignore letter case";

    // A report file under a name with letters beyond ASCII, saved and read back.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Bericht März.qsr"));
    ASSERT_TRUE(q.BuildFile(file));
    EXPECT_TRUE(QFile::exists(file));
    Quillstone read;
    read.SetReportFile(file);
    read.SetTempFolder(dir.path() + "/");
    ASSERT_TRUE(read.InitialiseReportFile());
    EXPECT_EQ(read.EditItem(QStringLiteral("Größe"))->GetProperty("CAPTION"), caption.toStdString());

    // The document without a window takes them too.
    ReportDocument report;
    report.SetReportFile(file);
    report.SetTempFolder(dir.path() + "/");
    ASSERT_TRUE(report.InitialiseReportFile());
    // Rows from a file a file dialog named.
    const QString rows = dir.filePath(QStringLiteral("Bestellungen März.csv"));
    QFile csv(rows);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("ITEM,AMOUNT\nZelt,249.5\n");
    csv.close();
    const DataTable table = DataSource::LoadFile(rows);
    ASSERT_TRUE(table.Ok()) << table.Error();
    EXPECT_EQ(table.Count(), 1);
    EXPECT_TRUE(DataSource::PullFile(rows)->Ok());
    report.AddDataItems(table);
    const QString pdf = dir.filePath(QStringLiteral("Übersicht.pdf"));
    report.SetState(rs_Preview);
    EXPECT_TRUE(report.ExportPdf(pdf));
    EXPECT_TRUE(QFile::exists(pdf));
}
