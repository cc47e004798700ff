#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "barcode/BarCode.h"
#include "barcode/BarCodeShape.h"
#include "data/DataConnection.h"
#include "data/DatabaseUrl.h"
#include "data/RowGroups.h"
#include "model/DocumentCommands.h"
#include "output/TableExport.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {
struct Case {
    const char* name;
    const char* bytes;
    const char* english;
    const char* german;
};

std::string reason(const Case& c) {
    const DataTable table = DataSource::OpenBytes(c.bytes, c.name)->ReadAll();
    EXPECT_FALSE(table.Ok());
    return table.Error();
}
} // namespace

// The readers' reasons follow the translator the host installed; the place in the file and the
// names and values quoted from it stay as they are.
TEST(TranslatedReasons, FollowTheInstalledCatalogue) {
    const Case cases[] = {
        {"rows.xml", "<rows/>", "cannot tell the kind of data in rows.xml (use a .json or .csv file)",
         "die Art der Daten in rows.xml ist nicht zu erkennen (verwenden Sie eine .json- oder .csv-Datei)"},
        {"rows.json", "{\"A\": 1}", "rows.json:1: expected an array of rows, found an object",
         "rows.json:1: ein Array von Zeilen erwartet, aber ein Objekt gefunden"},
        {"rows.json", "[{\"A\": 1}",
         "rows.json:1: bad JSON: expected ',' or ']' after a row, found the end of the file",
         "rows.json:1: ungültiges JSON: ',' oder ']' nach einer Zeile erwartet, gefunden: das Dateiende"},
        {"rows.json", "[\n{\"A\": 1},\n[1]\n]", "rows.json:3: row 2 is not an object",
         "rows.json:3: Zeile 2 ist kein Objekt"},
        {"rows.json", "[{\"A\": \"\\x\"}]", "rows.json:1: bad JSON: bad escape \\x in a string",
         "rows.json:1: ungültiges JSON: ungültige Escape-Sequenz \\x in einer Zeichenkette"},
        {"rows.csv", "", "rows.csv:1: no header line naming the columns",
         "rows.csv:1: keine Kopfzeile, die die Spalten benennt"},
        {"rows.csv", "A,B\n1,2,3\n", "rows.csv:2: the row has more fields than the header's 2",
         "rows.csv:2: die Zeile hat mehr Felder als die 2 der Kopfzeile"},
        {"rows.csv", "A,%1\n1,\"2\"x\n",
         "rows.csv:2: expected the separator ',' or the end of the line after a closing quote",
         "rows.csv:2: nach einem schließenden Anführungszeichen wird das Trennzeichen ',' oder das Zeilenende "
         "erwartet"},
        {"rows.csv", "A,a\n", "rows.csv:1: column \"a\" appears twice in the header",
         "rows.csv:1: Spalte „a“ kommt in der Kopfzeile zweimal vor"},
    };
    for (const auto& c : cases) EXPECT_EQ(reason(c), c.english) << c.bytes;

    QTranslator german;
    ASSERT_TRUE(german.load(QLocale(QLocale::German), "quillstone", "_", QS_BINARY_DIR "/translations"));
    QCoreApplication::installTranslator(&german);
    for (const auto& c : cases) EXPECT_EQ(reason(c), c.german) << c.bytes;
    QCoreApplication::removeTranslator(&german);

    for (const auto& c : cases) EXPECT_EQ(reason(c), c.english) << "after the catalogue is gone: " << c.bytes;
}

namespace {

// A source that counts more rows than it hands over.
class ShortRows final : public RowSource {
public:
    int64_t RowCount() override { return 3; }
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t, int32_t) override { return {}; }
};

std::string passwordInUrl() {
    DatabaseTarget target;
    std::string error;
    EXPECT_FALSE(parseDatabaseUrl("postgresql://me:secret@db/sales", target, error));
    return error;
}

std::string passwordKept() {
    auto layout = newLayout();
    DataConnection data;
    data.Url = "postgresql://me@db/sales?password=secret";
    data.Query = "SELECT 1";
    std::string error;
    EXPECT_FALSE(data.Write(*layout, "/srv", &error));
    return error;
}

std::string groupsCutShort() {
    RowGroups groups(std::make_shared<ShortRows>(), "KEY");
    RowGroup group;
    EXPECT_FALSE(groups.Next(group));
    return groups.Error();
}

std::string copyWithoutColumns() {
    TableExportJob job;
    job.FileName = "/nowhere/rows.xlsx";
    job.Elements = newLayout();
    std::string error;
    EXPECT_FALSE(exportTable(job, error));
    return error;
}

std::string barcodeReason(int32_t type, const std::string& caption) {
    BarCode code;
    code.SetBarCodeType(type);
    code.SetCaption(caption);
    BarCodeShape shape;
    EXPECT_FALSE(code.Measure(shape));
    return code.ErrorText();
}

} // namespace

// Reasons beyond the readers' follow the catalogue too; the password advice is still the English
// text that callers compare with while no catalogue is installed.
TEST(TranslatedReasons, PasswordAdviceRowGroupsBarcodesAndCopies) {
    const struct {
        const char* what;
        std::function<std::string()> reason;
        std::string english, german;
    } cases[] = {
        {"password in a URL", passwordInUrl, kDatabasePasswordAdvice,
         "ein Passwort gehört nicht in die Datenbank-URL: setzen Sie PGPASSWORD oder verwenden Sie eine "
         "Passwortdatei (~/.pgpass, PGPASSFILE)"},
        {"password kept in a layout", passwordKept, kDatabasePasswordAdvice,
         "ein Passwort gehört nicht in die Datenbank-URL: setzen Sie PGPASSWORD oder verwenden Sie eine "
         "Passwortdatei (~/.pgpass, PGPASSFILE)"},
        {"groups cut short", groupsCutShort, "the rows ended after 0 of 3", "die Zeilen endeten nach 0 von 3"},
        {"Code 39 and a tilde", [] { return barcodeReason(0, "AB~"); }, "Code 39 cannot encode the character '~'",
         "Code 39 kann das Zeichen „~“ nicht codieren"},
        {"EAN-13 and letters", [] { return barcodeReason(8, "ABC"); },
         "EAN-13 takes 12 digits, or 13 with the check digit",
         "EAN-13 nimmt 12 Ziffern auf, oder 13 mit der Prüfziffer"},
        {"an unknown kind", [] { return barcodeReason(99, "1"); }, "unknown barcode type 99",
         "unbekannte Strichcodeart 99"},
        {"a spreadsheet copy without columns", copyWithoutColumns,
         "the layout has no data field with a column bound to the data",
         "das Layout hat keinen Datenbereich mit einer Spalte, die an die Daten gebunden ist"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.reason(), c.english) << c.what;

    QTranslator german;
    ASSERT_TRUE(german.load(QLocale(QLocale::German), "quillstone", "_", QS_BINARY_DIR "/translations"));
    QCoreApplication::installTranslator(&german);
    for (const auto& c : cases) EXPECT_EQ(c.reason(), c.german) << c.what;
    QCoreApplication::removeTranslator(&german);
}
