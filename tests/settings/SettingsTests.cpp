/*
 * Tests the tagged-text settings store and the string cipher. The TaggedText cases cover finding
 * and splitting blocks without regard to case, passing over malformed tags, removing empty lines,
 * the recent-files list kept in a file, and replacing groups. The StringEncoding cases check that
 * EncodeString and DecodeString give back any byte string, that the Base64 layer wraps and pads as
 * expected, and that pinned outputs never change, so saved files keep decoding.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

#include "settings/EncryptClass.h"
#include "settings/XML_Settings.h"

using namespace quillstone;

namespace {

// Turns a value list into its values in order; a null list gives an empty vector, so a missing
// block compares equal to an expected empty one.
std::vector<std::string> values(const ValueCollectionPtr& list) {
    std::vector<std::string> out;
    if (list)
        for (const auto& item : *list) out.push_back(item->Value());
    return out;
}

TEST(TaggedText, BlocksAreFoundWithoutRegardToCaseAndKeepTheirCase) {
    XML_Settings s;
    // Opening and closing tags differ in case, one CONTROL is empty, and text stands outside and
    // between the tags.
    const std::string text = "junk <elements>\r\n<control><Name>Box</Name></CONTROL>\r\n"
                             "<CONTROL><NAME>Two</NAME></CONTROL>text<CONTROL></CONTROL></Elements> tail";
    s.SetContents(text);
    auto blocks = s.ExtractBlock("Elements");
    EXPECT_EQ(values(blocks), (std::vector<std::string>{"<Name>Box</Name>", "<NAME>Two</NAME>"}))
        << "two children with one tag name both appear, in order; an empty one does not";
    // Items are numbered from 1. The first child was opened as <control>, yet its tag reads
    // CONTROL, just as SplitBlock below reports Name as NAME.
    EXPECT_EQ(blocks->Item(1)->Tag(), "CONTROL");
    // MaxElements is the length of the text between the tags: the position of </Elements>, minus
    // the position of <elements>, minus that tag's 10 characters.
    EXPECT_EQ(s.MaxElements(), static_cast<int32_t>(text.find("</Elements>") - text.find("<elements>") - 10));
    // A missing block gives a null list, not an empty one.
    EXPECT_FALSE(s.ExtractBlock("MISSING"));

    // Four tags give three pairs: the second Name is dropped, the stray <b> stays inside the
    // caption's value, and EMPTY keeps an empty value.
    auto pairs = s.SplitBlock("<Name>Box</Name><caption>A<b>c</caption><NAME>second</NAME><EMPTY></EMPTY>");
    ASSERT_EQ(pairs->Count(), 3);
    EXPECT_EQ(pairs->Item(1)->Key(), "NAME");
    // Looking up a key ignores case as well.
    EXPECT_EQ(pairs->Item("name")->Value(), "Box") << "a repeated tag keeps its first value";
    EXPECT_EQ(pairs->Item("CAPTION")->Value(), "A<b>c");
    EXPECT_EQ(pairs->Item("EMPTY")->Value(), "");
}

TEST(TaggedText, MalformedTextIsPassedOver) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> keys;
        std::vector<std::string> vals;
    } cases[] = {
        {"a value holding its closing tag ends early", "<A>x</A>y</A>", {"A"}, {"x"}},
        {"closing tag without opening tag", "</A><B>1</B>", {"B"}, {"1"}},
        {"opening tag without closing tag", "<A>1<B>2</B>", {"B"}, {"2"}},
        {"unclosed bracket before a tag", "<<A>1</A>", {"A"}, {"1"}},
        {"Latin-1 letters fold", "<\xC3\xA9T\xC3\xA9>1</\xC3\x89t\xC3\x89>", {"\xC3\x89T\xC3\x89"}, {"1"}},
        {"nothing but brackets", std::string(1000, '<') + std::string(1000, '>'), {}, {}},
    };
    XML_Settings s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto pairs = s.SplitBlock(c.text);
        std::vector<std::string> keys;
        // Keys are collected in the order SplitBlock returns them, so order is checked as well as
        // content.
        for (const auto& p : *pairs) keys.push_back(p->Key());
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(values(pairs), c.vals);
    }
}

TEST(TaggedText, RemoveEmptyLines) {
    // Empty lines are dropped along with any leading and trailing break, so only the breaks
    // between kept lines remain: a and b joined by a single CRLF.
    EXPECT_EQ(XML_Settings::RemoveEmptyLines("\r\n\r\n\r\n"), "");
    EXPECT_EQ(XML_Settings::RemoveEmptyLines("\r\na\r\n\r\nb\r\n"), "a\r\nb");
}

TEST(TaggedText, RecentFilesAndGroups) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("settings.txt").toStdString();
    XML_Settings s;
    s.SetFileName(file); // missing: empty contents
    // An empty file yields one empty entry, not an empty list.
    EXPECT_EQ(s.ExtractRecent(), std::vector<std::string>{""});
    s.UpdateRecent("a.rpt");
    s.UpdateRecent("b.rpt");
    s.UpdateRecent("c.rpt");
    // Adding a.rpt again moves it to the front without repeating it: a, c, b.
    s.UpdateRecent("a.rpt");
    EXPECT_EQ(s.ExtractRecent(), (std::vector<std::string>{"a.rpt", "c.rpt", "b.rpt"}));

    // A new store on the same file reads the same list, so UpdateRecent has written it to the
    // file.
    XML_Settings reread;
    reread.SetFileName(file);
    EXPECT_EQ(reread.ExtractRecent(), (std::vector<std::string>{"a.rpt", "c.rpt", "b.rpt"}));
    // The file holds only the RECENTFILES block, with each entry on its own CRLF-ended line.
    EXPECT_EQ(reread.GetContents(),
              "<RECENTFILES>\r\n<FILE>a.rpt</FILE>\r\n<FILE>c.rpt</FILE>\r\n<FILE>b.rpt</FILE>\r\n"
              "</RECENTFILES>\r\n");

    // A group is replaced, not repeated; a text naming the group's tag is taken as the group.
    reread.InsertGroup("x", "OPTIONS");
    // The lower-case name replaces the OPTIONS group inserted just above: x is gone from the
    // contents afterwards.
    reread.InsertGroup("y", "options");
    // Text already wrapped in <LIST> is used as the group itself, so LIST has one child with value
    // 1, not a nested LIST.
    reread.InsertGroup("<LIST><I>1</I></LIST>", "LIST");
    // The group's text y is plain text with no child tags, so OPTIONS yields no values.
    EXPECT_EQ(values(reread.ExtractBlock("OPTIONS")), std::vector<std::string>{});
    EXPECT_EQ(reread.GetContents().find("x"), std::string::npos);
    EXPECT_EQ(values(reread.ExtractBlock("LIST")), std::vector<std::string>{"1"});
}

// Records each progress percent the cipher reports, in order.
class ProgressRecorder : public EncryptClassEvents {
public:
    void UpdateStatus(int32_t& Percent) override { reports.push_back(Percent); }
    std::vector<int32_t> reports;
};

TEST(StringEncoding, RoundTripsEveryByteAndLongTexts) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EncryptClass cipher;
    // Both settings of the third argument must change all 256 byte values, repeated twice, and
    // must give them back unchanged.
    for (bool schedule : {true, false}) {
        const std::string enc = cipher.PROBAencodeString(all + all, "key", schedule);
        EXPECT_NE(enc, all + all);
        EXPECT_EQ(cipher.PROBAdecodeString(enc, "key", schedule), all + all);
    }
    // Text level: every character of Windows-1252 and beyond, longer than 100 characters.
    std::string text = "\xCE\xA9 ";
    // The text is 2 leading characters, then 127 ASCII characters, then 128 repeats of one
    // multi-byte sequence: 257 characters in all.
    for (int i = 1; i < 256; ++i) text += i < 0x80 ? std::string(1, static_cast<char>(i)) : "\xC3\xA9";
    ProgressRecorder progress;
    cipher.SetEventSink(&progress);
    const std::string encoded = cipher.EncodeString(text, "Q");
    EXPECT_EQ(cipher.DecodeString(encoded, "Q"), text);
    // A different key must not give the text back.
    EXPECT_NE(cipher.DecodeString(encoded, "R"), text);
    ASSERT_FALSE(progress.reports.empty());
    EXPECT_EQ(progress.reports.back(), 0) << "the last report is 0";
    // The first report is positive, so progress is reported while the work runs and not only at
    // the end.
    EXPECT_GT(progress.reports.front(), 0);
}

// Every byte string comes back as it went in, UTF-8 text or not: all 256 one-byte strings, and raw
// bytes among text.
TEST(StringEncoding, EveryByteStringRoundTrips) {
    EncryptClass cipher;
    std::vector<std::string> inputs;
    for (int b = 0; b < 256; ++b) inputs.emplace_back(1, static_cast<char>(b));
    inputs.push_back("caf\xE9 and \xFF\xFE raw"); // Windows-1252 bytes, not UTF-8
    inputs.push_back("caf\xC3\xA9 \x80");         // UTF-8 followed by a stray byte
    inputs.push_back(std::string(300, '\x9D'));
    int wrong = 0;
    for (const auto& text : inputs)
        if (cipher.DecodeString(cipher.EncodeString(text, "Q"), "Q") != text) ++wrong;
    EXPECT_EQ(wrong, 0);
    // Text stays text: UTF-8 goes into the cipher as Windows-1252 bytes, as before.
    EXPECT_EQ(cipher.EncodeString("caf\xC3\xA9", "Q"),
              EncryptClass::EncodeStr64(cipher.PROBAencodeString("caf\xE9", "Q", true), 68));
}

TEST(StringEncoding, EqualBytesEncodeDifferentlyAlongTheText) {
    EncryptClass cipher;
    // 64 equal bytes in; more than eight distinct output characters shows that the output depends
    // on position and not only on the byte.
    const std::string enc = cipher.PROBAencodeString(std::string(64, 'A'), "Q", true);
    EXPECT_GT(std::set<char>(enc.begin(), enc.end()).size(), 8u);
}

TEST(StringEncoding, Base64Layer) {
    // Empty input gives empty output at both layers.
    EXPECT_EQ(EncryptClass::EncodeStr64("", 68), "");
    EncryptClass cipher;
    EXPECT_EQ(cipher.EncodeString("", "Q"), "");
    const std::string enc = EncryptClass::EncodeStr64(std::string(51, 'x'), 68);
    // 51 bytes are 17 groups of 3, giving 68 Base64 characters and then one CRLF: 70 in all.
    EXPECT_EQ(enc.size(), 70u);
    EXPECT_EQ(enc.substr(68), "\r\n");
    EXPECT_EQ(EncryptClass::EncodeStr64("Man", 2), "TWFu") << "short lines are raised to 10";
    // Padding: two bytes give three characters and one =, one byte gives two characters and ==.
    EXPECT_EQ(EncryptClass::EncodeStr64("Ma", 68), "TWE=");
    EXPECT_EQ(EncryptClass::EncodeStr64("M", 68), "TQ==");
    // The break follows the group that reaches the line length or goes beyond it.
    EXPECT_EQ(EncryptClass::EncodeStr64("abcdefghijkl", 10), "YWJjZGVmZ2hp\r\namts");
    // Decoding skips line breaks, including a trailing one.
    EXPECT_EQ(EncryptClass::DecodeStr64("YWJjZGVmZ2hp\r\namts\r\n"), "abcdefghijkl");
    // Characters outside the Base64 alphabet are dropped before decoding, so * and ! make no
    // difference.
    EXPECT_EQ(EncryptClass::DecodeStr64("not*base64!"), EncryptClass::DecodeStr64("notbase64"));
}

// Enciphered texts as saved files hold them, pinned as literals: text goes in as Windows-1252
// bytes when it fits, bytes that are not UTF-8 go in as they stand behind the '!' mark, and long
// texts break their Base64 lines after 68 characters.
TEST(StringEncoding, PinnedTexts) {
    struct Case {
        const char* why;
        std::string plain, key, encoded;
    } cases[] = {
        {"UTF-8 text that fits the code page", "caf\xC3\xA9", "Q", "v2ybRg=="},
        {"bytes that are not UTF-8 carry the mark", "caf\xE9 and \xFF\xFE raw", "Q", "!v2ybRrCTDuzeXh7soQ50"},
        {"another key", "Hello, world", "key", "WtSWyAKtRFBRGxaj"},
        {"a layout line longer than one Base64 line",
         "<ELEMENTS>\r\n<NAME=Title>\r\nCAPTION=Quarterly sales, \xE2\x82\xAC 1.234,50\r\n</NAME>\r\n", "BuildCode",
         "1FkqghHkp15OUcEb1/623Xt/9A3n6mMQwN6JpIRKRazMzI5dUHLwD/AKQ7Z1fgDBRLCv\r\nZKqQkS+4AgBURtfXUFIiap/y8GCc"},
    };
    EncryptClass cipher;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Both directions are pinned: encoding must give the saved text exactly, and decoding must
        // give the plain text back.
        EXPECT_EQ(cipher.EncodeString(c.plain, c.key), c.encoded);
        EXPECT_EQ(cipher.DecodeString(c.encoded, c.key), c.plain);
    }
}

const std::string kPinnedEncoding = "FlOy25pXsFERUbFE";

// Saved layouts depend on the cipher's tables: this output must never change.
TEST(StringEncoding, TablesAreFixed) {
    EncryptClass cipher;
    // The fixed input and key must encode to exactly the pinned literal.
    EXPECT_EQ(cipher.EncodeString("<ELEMENTS>\r\n", "Q"), kPinnedEncoding);
}

} // namespace
