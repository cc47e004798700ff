/*
 * Tests the JSON row reader: a file must be one array of row objects, each key a column, with
 * columns ordered by first appearance. Scalars are shown as text, while object cells carry a
 * caption or image value and a back colour. Every error starts with "name:line:", where the line
 * is the one holding the fault. Rows are delivered one by one through Next() until the fault is
 * reached, while ReadAll() on a faulty file gives the error and no rows.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {
// The name "rows.json" is the prefix of every error message this reader reports.
std::unique_ptr<RowReader> json(const std::string& text) { return DataSource::OpenBytes(text, "rows.json"); }
} // namespace

TEST(JsonReader, CellsAreShownAsTheyStand) {
    auto reader = json(R"([
      {"S": "text", "N": 12.50, "I": -3, "E": 1e21, "T": true, "F": false, "Z": null, "A": [1, 2]},
      {"S": "caf\u00e9 \ud83d\ude00 \"q\"", "N": 0.1}
    ])");
    const auto rows = shownRows(*reader);
    ASSERT_FALSE(reader->Failed()) << reader->Error();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (ShownRow{{"S", "text"},
                                 {"N", "12.5"},
                                 {"I", "-3"},
                                 {"E", "1E+21"},
                                 {"T", "true"},
                                 {"F", "false"},
                                 {"Z", ""},
                                 {"A", ""}}));
    EXPECT_EQ(rows[1], (ShownRow{{"S", "café 😀 \"q\""}, {"N", "0.1"}}));
    // Keys in the order the file first gives them.
    EXPECT_EQ(reader->Columns(), (std::vector<std::string>{"S", "N", "I", "E", "T", "F", "Z", "A"}));
}

// The colour -2147483633 read as 32-bit unsigned is 4294967296-2147483633 = 0x8000000F. The nested
// "note" object is skipped, and a repeated key leaves one cell, so the row holds four cells: Q, P,
// R and D.
TEST(JsonReader, ObjectCellsGiveCaptionImageKeyAndBackColour) {
    auto reader = json(R"([{
      "Q": {"caption": "5", "backColor": "#FFE9A8", "note": {"ignored": [1, {"deep": true}]}},
      "P": {"value": "tent.png", "backColor": 255},
      "R": {"caption": 7, "backColor": -2147483633},
      "D": "first", "D": "second"
    }])");
    auto row = reader->Next();
    ASSERT_TRUE(row) << reader->Error();
    const auto q = row->Item("Q")->TagObject();
    EXPECT_EQ(q->Caption(), "5");
    EXPECT_EQ(q->BackColor(), 0xA8E9FFu); // "#RRGGBB" is stored blue first
    const auto p = row->Item("P")->TagObject();
    EXPECT_EQ(p->Caption(), "");
    EXPECT_EQ(p->Value(), "tent.png");
    EXPECT_EQ(p->BackColor(), 255u);
    EXPECT_EQ(row->Item("R")->TagObject()->Caption(), "7");
    EXPECT_EQ(row->Item("R")->TagObject()->BackColor(), 0x8000000Fu); // a system colour, written signed
    // A key given twice in one row: the later value wins, as in the data set.
    EXPECT_EQ(row->Count(), 4);
    EXPECT_EQ(row->Item("D")->TagObject()->Caption(), "second");
}

TEST(JsonReader, ErrorsNameTheLine) {
    struct Case {
        const char* why;
        const char* text;
        const char* error; // after "rows.json:"
    } cases[] = {
        {"not an array", "{\"A\": 1}", "1: expected an array of rows, found an object"},
        {"row not an object", "[\n{\"A\": 1},\n[1]\n]", "3: row 2 is not an object"},
        {"missing comma", "[\n{\"A\": 1}\n{\"A\": 2}]", "3: bad JSON: expected ',' or ']' after a row, found '{'"},
        {"trailing comma", "[{\"A\": 1},\n]", "2: bad JSON: expected a row, found ']'"},
        {"comma in row", "[{\"A\": 1,}]", "1: bad JSON: expected a column key, found '}'"},
        {"string left open", "[\n{\"A\": \"open", "2: bad JSON: unterminated string"},
        {"raw line break in string", "[{\"A\": \"a\nb\"}]", "2: bad JSON: control character byte 0x0A in a string"},
        {"bad escape", "[{\"A\": \"\\x\"}]", "1: bad JSON: bad escape \\x in a string"},
        {"not UTF-8", "[{\"A\": \"caf\xE9\"}]", "1: bad JSON: text that is not UTF-8 in a string"},
        {"bad number", "[{\"A\": 01}]", "1: bad JSON: expected ',' or '}' in a row, found '1'"},
        {"huge number", "[{\"A\": 1e999}]", "1: bad JSON: number 1e999 is out of range"},
        {"unknown word", "[{\"A\": nope}]", "1: bad JSON: unknown word (expected true, false or null)"},
        {"bad colour", "[\n{\"A\": {\"backColor\": \"red\"}}]", "2: bad backColor \"red\" in row 1"},
        {"fractional colour", "[{\"A\": {\"backColor\": 1.5}}]",
         "1: bad backColor in row 1: not a 32-bit colour value"},
        {"text after the rows", "[]\n[]", "2: bad JSON: unexpected '[' after the rows"},
        {"empty file", "", "1: bad JSON: expected an array of rows, found the end of the file"},
        {"cut short", "[{\"A\": 1}", "1: bad JSON: expected ',' or ']' after a row, found the end of the file"},
        {"nested too deeply", nullptr, "1: bad JSON: values nested too deeply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // For the case with no text, builds a cell holding 1000 nested arrays, deeper than the
        // reader accepts.
        const std::string text =
            c.text ? c.text : "[{\"A\": {\"x\": " + std::string(1000, '[') + std::string(1000, ']') + "}}]";
        const DataTable table = DataSource::OpenBytes(text, "rows.json")->ReadAll();
        EXPECT_FALSE(table.Ok());
        // rfind with position 0 returning 0 is a prefix test: the error must start with
        // "rows.json:" followed by the expected text.
        EXPECT_EQ(table.Error().rfind(std::string("rows.json:") + c.error, 0), 0u) << table.Error();
    }
}

TEST(JsonReader, DeliversRowsBeforeTheFileIsRead) {
    auto reader = json("[{\"A\": 1}, {\"A\": 2},\n\n oops]");
    EXPECT_TRUE(reader->Next());
    EXPECT_TRUE(reader->Next());
    EXPECT_FALSE(reader->Failed());
    EXPECT_FALSE(reader->Next());
    EXPECT_EQ(reader->Error(), "rows.json:3: bad JSON: expected a row, found 'o'");
    // The rows-at-once form gives the error and no rows.
    EXPECT_TRUE(json("[{\"A\": 1}, oops]")->ReadAll().Rows().empty());
}

TEST(JsonReader, ReadsTheSampleRowsFile) {
    // The sample's rows as the program always read them: 95 rows, five columns, one highlighted
    // quantity per row object.
    const DataTable table = DataSource::LoadFile(std::string(QS_SOURCE_DIR) + "/examples/order-summary/rows.json");
    ASSERT_TRUE(table.Ok()) << table.Error();
    EXPECT_EQ(table.Count(), 95);
    EXPECT_EQ(table.Columns(), (std::vector<std::string>{"ITEM", "DESCRIPTION", "QTY", "PRICE", "AMOUNT"}));
    // Row 3 is the fourth row, and element 2 is its third column, QTY.
    EXPECT_EQ(shown(*table.Rows()[3])[2], (std::pair<std::string, std::string>{"QTY", "5"}));
    EXPECT_EQ(table.Rows()[3]->Item("QTY")->TagObject()->BackColor(), 0xA8E9FFu);
}
