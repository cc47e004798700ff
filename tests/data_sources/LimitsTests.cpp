// Every reader is bounded in every dimension of its input: columns, fields of a row, one value and
// the whole row. A source past a limit is refused in one line as soon as the limit is passed, and
// what it echoes from the file is quoted, never shown raw.
#include <gtest/gtest.h>

#include <string>

#include "DataTestSupport.h"
#include "data/DataLimits.h"
#include "render/DataItemCollection.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {

// Joins `times` copies of `part`. The reserve keeps multi-MiB results from growing step by step,
// and a `times` of zero gives an empty string.
std::string repeated(const std::string& part, int64_t times) {
    std::string out;
    out.reserve(part.size() * static_cast<size_t>(times));
    for (int64_t i = 0; i < times; ++i) out += part;
    return out;
}

// Builds a header of `count` distinct names plus a newline, so only the count can pass a limit:
// columns(3) gives C0,C1,C2.
std::string columns(int count) {
    std::string header;
    for (int i = 0; i < count; ++i) header += (i ? ",C" : "C") + std::to_string(i);
    return header + "\n";
}

} // namespace

// Each case is read to its end and must fail with one exact message: the source name, a colon, the
// line, then the reason. In the two row cases every value stays under its limit, and only the sum
// passes the row limit: 19 CSV fields one byte short, or 17 JSON strings 16 bytes short.
TEST(DataLimits, EachReaderRefusesWhatIsPastALimitInOneLine) {
    // A value of exactly kMaxValueBytes, the most allowed. Cases append one more byte to go one
    // past.
    const std::string mib = std::string(static_cast<size_t>(kMaxValueBytes), 'x');
    std::string jsonCells = "[{";
    // The loop runs from 0 to kMaxColumns inclusive, so the single object carries one key more
    // than the cell limit allows.
    for (int i = 0; i <= kMaxColumns; ++i) jsonCells += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    jsonCells += "}]";
    std::string jsonKeys = "[";
    // Each of the kMaxColumns + 1 objects brings one new key. Every row alone is narrow, and only
    // the keys of all rows together pass the limit, on the last row.
    for (int i = 0; i <= kMaxColumns; ++i) jsonKeys += (i ? ",{\"k" : "{\"k") + std::to_string(i) + "\":1}";
    jsonKeys += "]";
    struct Case {
        const char* why;
        std::string name, bytes;
        std::string says; // the error, after "NAME:"
    } cases[] = {
        {"a header one column too wide", "wide.csv", columns(kMaxColumns + 1) + "1\n",
         "1: the header has more than 10000 columns"},
        // Ten million empty fields once took half a gigabyte before the row was refused.
        {"a row of endless empty fields", "fields.csv", "A,B\n" + std::string(10'000'000, ','),
         "2: the row has more fields than the header's 2"},
        {"a field one byte too long", "value.csv", "A,B\n1,\"" + mib + "x\"\n", "2: a field is longer than 1 MiB"},
        {"a header name too long", "key.csv", mib + "x\n", "1: a field is longer than 1 MiB"},
        {"a row too long", "row.csv", columns(20) + repeated(mib.substr(1) + ",", 19) + "\n",
         "2: the row is longer than 16 MiB"},
        {"a string too long", "value.json", "[{\"A\": \"" + mib + "x\"}]", "1: a string is longer than 1 MiB"},
        {"a key too long", "key.json", "[{\"" + mib + "x\": 1}]", "1: a string is longer than 1 MiB"},
        {"a number too long", "number.json",
         "[{\"A\": " + std::string(static_cast<size_t>(kMaxValueBytes) + 1, '7') + "}]",
         "1: a number is longer than 1 MiB"},
        {"a skipped string too long", "skipped.json", "[{\"A\": {\"other\": \"" + mib + "x\"}}]",
         "1: a string is longer than 1 MiB"},
        {"a row too long", "row.json", "[{" + repeated("\"k\": \"" + mib.substr(16) + "\",", 17) + "\"z\": 1}]",
         "1: row 1 is longer than 16 MiB"},
        {"a row of too many cells", "cells.json", jsonCells, "1: row 1 has more than 10000 cells"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The name starts every error, and its ending is what differs between the CSV and JSON
        // cases.
        auto reader = DataSource::OpenBytes(c.bytes, c.name);
        // Rows are drained until Next gives none, since a limit may be passed deep into the bytes.
        while (reader->Next()) {
        }
        ASSERT_TRUE(reader->Failed());
        EXPECT_EQ(reader->Error(), c.name + ":" + c.says);
    }
    // Rows that each bring new keys: the keys of all rows together are bounded too.
    auto reader = DataSource::OpenBytes(jsonKeys, "keys.json");
    int64_t rows = 0;
    while (reader->Next()) ++rows;
    EXPECT_EQ(reader->Error(), "keys.json: the rows have more than 10000 different column keys (row 10001)");
    // The first kMaxColumns rows are handed out, and the row bringing one key too many is refused,
    // as row 10001 in the message shows.
    EXPECT_EQ(rows, kMaxColumns);
}

// Each limit is inclusive. This covers a value of exactly kMaxValueBytes, and a row of kMaxColumns
// - 1 commas, which is kMaxColumns empty fields under kMaxColumns names.
TEST(DataLimits, ValuesAtTheLimitsRead) {
    const std::string value(static_cast<size_t>(kMaxValueBytes), 'v');
    struct Case {
        std::string name, bytes;
        size_t cells;
    } cases[] = {
        {"limit.csv", "A,B\n\"" + value + "\",2\n", 2},
        {"limit.json", "[{\"A\": \"" + value + "\", \"B\": 2}]", 2},
        {"wide.csv", columns(kMaxColumns) + std::string(kMaxColumns - 1, ',') + "\n", static_cast<size_t>(kMaxColumns)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = DataSource::OpenBytes(c.bytes, c.name);
        auto row = reader->Next();
        ASSERT_TRUE(row) << reader->Error();
        EXPECT_EQ(static_cast<size_t>(row->Count()), c.cells);
        // Item takes a 1-based position, so this is the first cell: the long value in the limit
        // cases, an empty field in wide.csv.
        EXPECT_EQ(row->Item(1)->Value().size(), c.name == "wide.csv" ? 0u : value.size());
        // One row is the whole source, so the next call gives nothing and must not fail.
        EXPECT_FALSE(reader->Next());
        EXPECT_FALSE(reader->Failed()) << reader->Error();
    }
}

TEST(DataLimits, WhatAnErrorEchoesIsQuoted) {
    const std::string csi = "\xC2\x9B"; // U+009B, the one-character CSI of the 8-bit controls
    struct Case {
        std::string name, bytes, says;
    } cases[] = {
        {"newline.csv", "\"A\nB\",\"A\nB\"\n", "newline.csv:1: column \"A\\nB\" appears twice in the header"},
        {"escape.csv", "\"\x1b]0;owned\x07X\",\"\x1b]0;owned\x07X\"\n",
         "escape.csv:1: column \"\\x1b]0;owned\\x07X\" appears twice in the header"},
        {"colour.json", "[{\"A\": {\"backColor\": \"\\u001b]0;owned\\u0007\"}}]",
         "colour.json:1: bad backColor \"\\x1b]0;owned\\x07\" in row 1 (a number or \"#RRGGBB\")"},
        {"csi.csv", "\"" + csi + "2J\",\"" + csi + "2J\"\n",
         "csi.csv:1: column \"\\u009b2J\" appears twice in the header"},
        {"csi.json", "[{\"A\": {\"backColor\": \"\\u009b2J\"}}]",
         "csi.json:1: bad backColor \"\\u009b2J\" in row 1 (a number or \"#RRGGBB\")"},
        {"long.json", "[{\"A\": {\"backColor\": \"" + std::string(500, 'z') + "\"}}]",
         "long.json:1: bad backColor \"" + std::string(80, 'z') + "\xE2\x80\xA6\" in row 1 (a number or \"#RRGGBB\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = DataSource::OpenBytes(c.bytes, c.name);
        while (reader->Next()) {
        }
        EXPECT_EQ(reader->Error(), c.says);
    }
}
