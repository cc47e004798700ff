/*
 * Tests the CSV side of DataSource against fixture files and one generated file. OpenFile gives a
 * reader that yields rows one at a time. LoadFile reads a whole DataTable together with its column
 * facts. ParseSeparator maps a separator name to its character. Helpers from the test support
 * header turn rows into pairs of column name and text for comparison.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "DataTestSupport.h"

using namespace quillstone;
using namespace quillstone::test;

TEST(CsvReader, ReadsEveryQuotingCase) {
    // A byte-order mark, CRLF line ends, a blank line and a last line without its line end.
    auto reader = DataSource::OpenFile(fixture("csv/quoting.csv"));
    EXPECT_EQ(reader->Columns(), (std::vector<std::string>{"KEY", "TEXT", "NOTE"}));
    // All rows are read before Failed is checked, since a reader only fails once reading reaches
    // the bad record.
    const auto rows = shownRows(*reader);
    ASSERT_FALSE(reader->Failed()) << reader->Error();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"hello world", ""},
        {"a, b", "quoted separator"},
        {"say \"hi\"", "doubled quotes"},
        {"line one\r\nline two", "line break inside quotes"},
        {"", "quoted empty field"},
        {"only two", ""}, // fewer fields than the header: the rest are empty cells
        {"Grüße, 東京", "multi-byte text"},
        {" padded ", "blanks kept"},
        {"no line end", "at the end of the file"},
    };
    // Column KEY is not compared; its text only labels each row in the trace.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i][0].second);
        ASSERT_EQ(rows[i].size(), 3u);
        EXPECT_EQ(rows[i][1], (std::pair<std::string, std::string>{"TEXT", expected[i].first}));
        EXPECT_EQ(rows[i][2], (std::pair<std::string, std::string>{"NOTE", expected[i].second}));
    }
}

TEST(CsvReader, SeparatorIsChosenOrTakenFromTheExtension) {
    DataFileOptions semicolon;
    semicolon.Separator = ';';
    auto a = DataSource::OpenFile(fixture("csv/semicolon.csv"), semicolon);
    EXPECT_EQ(shownRows(*a), (std::vector<ShownRow>{{{"A", "x;y"}, {"B", "2"}}, {{"A", "3"}, {"B", "4"}}}));
    // The same file read with the default comma is one column named "A;B".
    EXPECT_EQ(DataSource::OpenFile(fixture("csv/semicolon.csv"))->Columns(), (std::vector<std::string>{"A;B"}));
    // No options are given here, so the .tsv extension alone selects the tab separator.
    auto tab = DataSource::OpenFile(fixture("csv/tab.tsv"));
    EXPECT_EQ(shownRows(*tab), (std::vector<ShownRow>{{{"A", "1"}, {"B", "2\t3"}}}));
    char c = 0;
    EXPECT_TRUE(DataSource::ParseSeparator("tab", c) && c == '\t');
    EXPECT_TRUE(DataSource::ParseSeparator("Semicolon", c) && c == ';');
    // Names are matched as words, with Semicolon accepted in capitals; a bare separator character
    // such as | is not a name.
    EXPECT_FALSE(DataSource::ParseSeparator("|", c));
}

TEST(CsvReader, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* file;
        const char* message; // after "PATH:"
    } cases[] = {
        {"unterminated.csv", "3: unterminated quoted field"},
        // The record starts on line 3 after a field that spans lines 2 and 3.
        {"too-many-fields.csv", "4: the row has more fields than the header's 2"},
        {"text-after-quote.csv", "3: expected the separator ',' or the end of the line after a closing quote"},
        {"not-utf8.csv", "3: text that is not UTF-8"},
        {"duplicate-column.csv", "1: column \"a\" appears twice in the header"},
        {"unnamed-column.csv", "1: column 2 has no name in the header"},
        {"empty.csv", "1: no header line naming the columns"},
    };
    // Each error begins with the path, a colon and the line where the failing record starts. It
    // stays on one line and leaves the table without rows. rfind at position 0 tests only that
    // prefix.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = fixture(std::string("csv/") + c.file);
        const DataTable table = DataSource::LoadFile(path);
        EXPECT_FALSE(table.Ok());
        EXPECT_EQ(table.Error().rfind(path + ":" + c.message, 0), 0u) << table.Error();
        EXPECT_EQ(table.Error().find('\n'), std::string::npos);
        EXPECT_TRUE(table.Rows().empty());
    }
}

TEST(CsvReader, DeliversRowsOneAtATimeUntilTheError) {
    // The first good row is delivered before the unterminated field is reached. The next call
    // returns nothing and sets Failed, and RowsRead counts only the row that was delivered.
    auto reader = DataSource::OpenFile(fixture("csv/unterminated.csv"));
    auto first = reader->Next();
    ASSERT_TRUE(first) << reader->Error();
    EXPECT_EQ(shown(*first), (ShownRow{{"A", "1"}, {"B", "2"}}));
    EXPECT_FALSE(reader->Failed());
    EXPECT_FALSE(reader->Next());
    EXPECT_TRUE(reader->Failed());
    EXPECT_EQ(reader->RowsRead(), 1);
}

TEST(CsvReader, FilesLargerThanOneReadChunk) {
    // Fields and line ends fall across the reader's chunk boundaries.
    QTemporaryDir dir;
    const QString path = dir.filePath("big.csv");
    QByteArray data = "\xEF\xBB\xBFN,TEXT,AMOUNT\r\n";
    int64_t cents = 0;
    // Worked row: for i = 5000, AMOUNT is 0.60, since 5000 % 100 is 0 and 10 + 5000 % 90 is 60.
    // The cents part always has two digits, from 10 to 99, so the running total adds (i % 100) *
    // 100 plus that part.
    for (int i = 1; i <= 5000; ++i) {
        data += QByteArray::number(i) + ",\"row " + QByteArray::number(i) + ", \"\"quoted\"\"\"," +
                QByteArray::number(i % 100) + "." + QByteArray::number(10 + i % 90) + "\r\n";
        cents += (i % 100) * 100 + 10 + i % 90;
    }
    // Keeps the file larger than twice 64 KiB, so chunk boundaries fall inside rows.
    ASSERT_GT(data.size(), 2 * 64 * 1024);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    const DataTable table = DataSource::LoadFile(path.toStdString());
    ASSERT_TRUE(table.Ok()) << table.Error();
    ASSERT_EQ(table.Count(), 5000);
    EXPECT_EQ(shown(*table.Rows()[4999]),
              (ShownRow{{"N", "5000"}, {"TEXT", "row 5000, \"quoted\""}, {"AMOUNT", "0.60"}}));
    const ColumnFacts* amount = table.Facts().Find("AMOUNT");
    ASSERT_TRUE(amount);
    // The sum is scaled to cents and rounded before it is compared with the exact integer total.
    EXPECT_EQ(std::llround(amount->Sum * 100), cents);
}
