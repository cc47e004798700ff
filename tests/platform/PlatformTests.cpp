/*
 * Tests the platform helpers by calling them directly and comparing their results with fixed
 * values: conversion between UTF-8 and single-byte code-page text with Latin-1 case folding, the
 * keyed list with case-insensitive keys and positions counted from 1, number text, parsing and
 * half-even rounding, the property bag that leaves out defaults, and the check on input files made
 * before any reading. The locale test changes the process-wide locale and the LOCPATH variable,
 * and at its end sets them back to "C" and no LOCPATH.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

#include <QFile>
#include <sys/stat.h>

#include "platform/CodePage.h"
#include "platform/InputFile.h"
#include "platform/KeyedList.h"
#include "platform/Numbers.h"
#include "platform/PropertyBag.h"

using namespace quillstone;

TEST(CodePage, WesternTextBecomesSingleBytesAndBack) {
    const std::string text = "Caf\xC3\xA9 \xE2\x82\xAC 5"; // "Café € 5"
    // The euro sign is three bytes in UTF-8 and one byte in the code page, so the converted string
    // is two bytes shorter than the text.
    const std::string bytes = toCodePageBytes(text);
    EXPECT_EQ(bytes, std::string("Caf\xE9 \x80 5"));
    EXPECT_EQ(fromCodePageBytes(bytes), text);
}

TEST(CodePage, TextOutsideTheCodePageStaysUtf8) {
    const std::string text = "\xD0\x9F\xD1\x80\xD0\xB8"; // Cyrillic
    // Text that cannot be expressed in the code page is left as UTF-8, which makes the conversion
    // back the identity.
    EXPECT_FALSE(fitsCodePage(text));
    EXPECT_EQ(toCodePageBytes(text), text);
    EXPECT_EQ(fromCodePageBytes(toCodePageBytes(text)), text);
}

TEST(CodePage, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    // Going from bytes to text and back must return all 256 byte values unchanged, so no byte is
    // lost or merged with another.
    EXPECT_EQ(toCodePageBytes(fromCodePageBytes(all)), all);
}

TEST(CodePage, CaseFoldingCoversLatin1) {
    EXPECT_TRUE(equalsNoCase("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89")); // Été / éTÉ
    // × and ÷ sit 0x20 apart like the Latin-1 letter pairs, so folding that only added an offset
    // would wrongly match them.
    EXPECT_FALSE(equalsNoCase("\xC3\x97", "\xC3\xB7"));                  // × is not the capital of ÷
    EXPECT_EQ(toUpperText("abc\xC3\xA9"), "ABC\xC3\x89");
}

TEST(KeyedList, KeysIgnoreCaseAndPositionsCloseGaps) {
    KeyedList<int> list;
    EXPECT_TRUE(list.Add("One", std::make_shared<int>(1)));
    // An empty key is allowed and does not count as a duplicate.
    EXPECT_TRUE(list.Add("", std::make_shared<int>(2)));
    EXPECT_TRUE(list.Add("three", std::make_shared<int>(3)));
    EXPECT_FALSE(list.Add("ONE", std::make_shared<int>(9)));
    EXPECT_EQ(*list.Item("oNe"), 1);
    // Positions start at 1: this removes "One", and the empty-keyed entry moves up to position 1.
    list.Remove(1);
    EXPECT_EQ(*list.Item(1), 2);
    EXPECT_EQ(*list.Item("THREE"), 3);
    EXPECT_EQ(list.IndexOf("three"), 2);
    // Removing a key or position that no longer exists throws, while Item on a missing position
    // returns null.
    EXPECT_THROW(list.Remove("one"), Error);
    EXPECT_THROW(list.Remove(5), Error);
    EXPECT_EQ(list.Item(7), nullptr);
}

TEST(Numbers, TextAndRounding) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {{7, "7"}, {-1, "-1"}, {0.5, "0.5"}, {1e20, "1E+20"}, {0.1 + 0.2, "0.3"}, {2.5e-7, "2.5E-07"}};
    for (const auto& c : cases) EXPECT_EQ(numberText(c.v), c.text) << c.text;
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    // 379 / 37.93811 * 10 is about 99.8995, which rounds to 99.90 at two decimals.
    EXPECT_DOUBLE_EQ(roundHalfEvenTo(379 / 37.93811 * 10, 2), 99.9);
    double v;
    EXPECT_TRUE(parseNumber(" 12.5 ", v));
    EXPECT_FALSE(parseNumber("12a", v));
    EXPECT_FALSE(parseNumber("", v));
    EXPECT_DOUBLE_EQ(leadingNumber("8.5cm"), 8.5);
}

TEST(PropertyBag, DefaultsAreNotWrittenAndReadBack) {
    MapPropertyBag bag;
    // A value equal to its default is not stored, so after these three writes the bag is still
    // empty.
    bag.WriteProperty("a", int32_t{5}, int32_t{5});
    bag.WriteProperty("b", true, true);
    bag.WriteProperty("c", "x", "x");
    EXPECT_EQ(bag.Size(), 0u);
    bag.WriteProperty("a", int32_t{7}, int32_t{5});
    EXPECT_EQ(bag.ReadProperty("a", int32_t{5}), 7);
    EXPECT_EQ(bag.ReadProperty("missing", int32_t{3}), 3);
    EXPECT_TRUE(bag.ReadProperty("missing", true));
}

TEST(KeyedList, LongListsKeepKeysAndPositionsThroughRemovals) {
    // Short lists are scanned and long ones indexed; both must answer alike.
    KeyedList<int> list;
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(list.Add("Key" + std::to_string(i), std::make_shared<int>(i)));
    EXPECT_FALSE(list.Add("KEY39", std::make_shared<int>(0)));
    list.Remove("key0");
    // After "key0" is removed Key1 is at position 1, so position 10 holds Key10.
    list.Remove(10); // Key10 after the first removal
    list.RemoveIf([](const std::shared_ptr<int>& v) { return *v % 2 == 1; });
    for (int i = 2; i < 40; i += 2) {
        if (i == 10) {
            EXPECT_EQ(list.Item("key10"), nullptr);
            continue;
        }
        ASSERT_NE(list.Item("KEY" + std::to_string(i)), nullptr) << i;
        EXPECT_EQ(*list.Item(list.IndexOf("key" + std::to_string(i))), i);
    }
    // The odd values go, leaving the even ones from 2 to 38 without 10: 19 minus 1 gives 18.
    EXPECT_EQ(list.Count(), 18);
    while (list.Count() > 3) list.Remove(1);
    // Removing from the front until three are left keeps Key34, Key36 and Key38, so the re-added
    // key2 ends up at position 4.
    EXPECT_EQ(*list.Item("key38"), 38);
    EXPECT_TRUE(list.Add("key2", std::make_shared<int>(2)));
    EXPECT_EQ(list.IndexOf("KEY2"), 4);
}

// Qt applications take their locale from the environment; numbers in layouts and data files are
// written with "." whatever it is.
TEST(Numbers, ThePointStaysTheSeparatorUnderACommaLocale) {
    QTemporaryDir folder;
    QProcess make;
    // Builds a German locale in the temporary folder, and LOCPATH makes the C library look for it
    // there.
    make.start("localedef", {"-i", "de_DE", "-f", "UTF-8", folder.filePath("de_DE.UTF-8")});
    ASSERT_TRUE(make.waitForFinished(60000));
    qputenv("LOCPATH", folder.path().toLocal8Bit());
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "no German locale could be made";
    ASSERT_STREQ(std::localeconv()->decimal_point, ","); // the locale is really in force
    double v = 0;
    EXPECT_TRUE(parseNumber("72.88", v));
    EXPECT_DOUBLE_EQ(v, 72.88);
    EXPECT_FALSE(parseNumber("72,88", v));
    EXPECT_DOUBLE_EQ(leadingNumber("8.5cm"), 8.5);
    EXPECT_EQ(numberText(1234.5), "1234.5");
    EXPECT_EQ(numberText(2.5e-7), "2.5E-07");
    // 2.675 is stored as a double slightly below its decimal value, yet the expected 2.68 is the
    // even neighbour of the decimal tie.
    EXPECT_DOUBLE_EQ(roundHalfEvenTo(2.675, 2), 2.68);
    std::setlocale(LC_ALL, "C");
    qunsetenv("LOCPATH");
}

TEST(Numbers, OutOfRangeTextReadsAsInfinityOrZero) {
    double v = 1;
    // The overflow gives infinity and is refused, while the underflow becomes 0 and is accepted.
    EXPECT_FALSE(parseNumber("1e999", v)); // not a finite number
    EXPECT_TRUE(parseNumber("1e-999", v));
    EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(parseNumber("+4.5", v));
    EXPECT_EQ(v, 4.5);
    EXPECT_EQ(leadingNumber("-1e999x"), 0.0);
}

// Files read whole must be regular files within the reader's limit; anything else is refused
// before a byte is read, so a device or a pipe can neither fill memory nor block the reader.
TEST(InputFile, OnlyRegularFilesWithinTheLimitAreRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&](const char* name) { return dir.filePath(name).toStdString(); };
    {
        QFile f(dir.filePath("small.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12345");
        QFile big(dir.filePath("sparse.bin"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(3LL << 30)); // 3 GiB that take no disk
    }
    // With no writer, opening this pipe for reading would block, so the check must decide without
    // opening it.
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("small.txt"), dir.filePath("link.txt")));
    ASSERT_TRUE(QFile::link(dir.filePath("nothing"), dir.filePath("dangling")));
    struct Case {
        const char* why;
        std::string path;
        int64_t limit;
        const char* says; // empty: the file may be read
    } cases[] = {
        {"a small regular file", path("small.txt"), 5, ""},
        {"a link to a regular file", path("link.txt"), 100, ""},
        {"one byte over the limit", path("small.txt"), 4, "is larger than 4 bytes"},
        {"a huge sparse file", path("sparse.bin"), 16LL << 20, "is larger than 16 MiB"},
        {"a pipe without a writer", path("pipe"), 100, "is not a regular file"},
        {"a device that never ends", "/dev/zero", 100, "is not a regular file"},
        {"a folder", dir.path().toStdString(), 100, "is a folder"},
        {"a missing file", path("none"), 100, "no such file"},
        {"a link to nothing", path("dangling"), 100, "a link to nothing"},
        {"an empty path", "", 100, "no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string problem = inputFileProblem(c.path, c.limit);
        // An empty expected message means the file must pass with no problem reported.
        if (!*c.says) {
            EXPECT_EQ(problem, "");
            continue;
        }
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        // Each problem must be a single line of text.
        EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
    }
}
