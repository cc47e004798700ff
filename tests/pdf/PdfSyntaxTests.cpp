// The bytes of the PDF writer's smallest pieces: numbers, names, strings, the file's skeleton.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "pdf/PdfFile.h"
#include "pdf/PdfSyntax.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {
template <typename T> std::string bytesOf(const T& value) {
    PdfBytes b;
    b << value;
    return b.str();
}
} // namespace

TEST(PdfSyntax, NumbersNamesAndStrings) {
    struct Case {
        const char* why;
        std::string got, want;
    } cases[] = {
        {"whole numbers have no point", bytesOf(PdfReal{12}), "12"},
        {"trailing zeros go", bytesOf(PdfReal{0.5}), "0.5"},
        {"three decimals, rounded", bytesOf(PdfReal{1.23456}), "1.235"},
        {"negative values keep their sign", bytesOf(PdfReal{-0.0625}), "-0.063"},
        {"a value that rounds to zero is zero", bytesOf(PdfReal{-0.0001}), "0"},
        {"one decimal when asked", bytesOf(PdfReal{-41.66, 1}), "-41.7"},
        {"no exponent for large values", bytesOf(PdfReal{123456789.0}), "123456789"},
        {"not a number is written as 0", bytesOf(PdfReal{std::nan("")}), "0"},
        {"a reference", bytesOf(PdfRef{7}), "7 0 R"},
        {"a plain name", bytesOf(PdfName{"FlateDecode"}), "/FlateDecode"},
        {"delimiters and blanks in a name as #xx", bytesOf(PdfName{"text/xml a#b"}), "/text#2Fxml#20a#23b"},
        {"ASCII text as a literal string", bytesOf(pdfText("Report (Q1)")), "(Report \\(Q1\\))"},
        {"a backslash escaped", bytesOf(pdfText("a\\b")), "(a\\\\b)"},
        {"other text as UTF-16 with its mark", bytesOf(pdfText("Grüße")), "<FEFF0047007200FC00DF0065>"},
        {"beyond the first 65,536 as a surrogate pair", bytesOf(pdfText("\xF0\x9F\x98\x80")), "<FEFFD83DDE00>"},
        {"control characters in a literal as octal", bytesOf(PdfLiteral{std::string_view("a\nb\0", 4)}),
         "(a\\012b\\000)"},
        {"hex strings", bytesOf(PdfHex{std::string_view("\x01\xAB", 2)}), "<01AB>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.why;
}

// A file of every kind of object, in both forms: objects packed into streams with a
// cross-reference stream (PDF 1.5 on), and the classic table (PDF/A-1). qpdf reads both without
// a complaint, and what was written in any order is found by its number.
TEST(PdfFile, BothFormsReadBack) {
    QTemporaryDir dir;
    for (const bool compact : {true, false}) {
        const QString path = dir.filePath(compact ? "compact.pdf" : "classic.pdf");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        PdfFile file([&out](const char* d, size_t n) { return out.write(d, static_cast<qint64>(n)) == qint64(n); },
                     PdfFileSettings{compact ? 17 : 14, compact});
        const PdfRef catalog = file.allocate(), pages = file.allocate(), page = file.allocate(),
                     content = file.allocate();
        // Written out of order: the content before the page, the catalog last.
        file.stream(content, std::string_view(), std::string(2000, ' ') + "0 0 1 rg 10 10 50 50 re f");
        PdfBytes p;
        p << "<</Type/Page/Parent " << pages << "/MediaBox[0 0 200 200]/Contents " << content << ">>";
        file.object(page, p.str());
        PdfBytes t;
        t << "<</Type/Pages/Kids[" << page << "]/Count 1>>";
        file.object(pages, t.str());
        PdfBytes c;
        c << "<</Type/Catalog/Pages " << pages << ">>";
        file.object(catalog, c.str());
        ASSERT_TRUE(file.finish(catalog, PdfRef(), "0123456789abcdef"));
        out.close();
        const auto check = test::runProgramWhole("qpdf", {"--check", path});
        EXPECT_EQ(check.code, 0) << check.out.toStdString() << check.err.toStdString();
        EXPECT_TRUE(check.out.contains("No syntax or stream encoding errors")) << check.out.toStdString();
        const auto show = test::runProgramWhole("qpdf", {"--show-object=4", "--filtered-stream-data", path});
        EXPECT_TRUE(show.out.endsWith("10 10 50 50 re f")) << show.out.toStdString();
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        EXPECT_EQ(bytes.contains("/Type/ObjStm"), compact);
        EXPECT_EQ(bytes.contains("\nxref\n"), !compact);
        EXPECT_TRUE(bytes.startsWith(compact ? "%PDF-1.7" : "%PDF-1.4"));
    }
}

// A refused write fails the file, and the refusal is not hidden by what follows.
TEST(PdfFile, RefusedOutputFails) {
    PdfFile file([](const char*, size_t) { return false; }, PdfFileSettings());
    const PdfRef catalog = file.allocate();
    file.object(catalog, "<</Type/Catalog>>");
    EXPECT_FALSE(file.finish(catalog, PdfRef(), "0123456789abcdef"));
    EXPECT_TRUE(file.failed());
}

// A file of hundreds of thousands of objects (a long tagged report) keeps only the newest part of
// its cross-reference in memory; the rest waits in a temporary file, and an object numbered at the
// start but written at the end (the catalog here, a font in a report) is still found.
TEST(PdfFile, ManyObjectsReadBack) {
    QTemporaryDir dir;
    for (const bool compact : {true, false}) {
        const QString path = dir.filePath(compact ? "many.pdf" : "many-classic.pdf");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        PdfFile file([&out](const char* d, size_t n) { return out.write(d, static_cast<qint64>(n)) == qint64(n); },
                     PdfFileSettings{compact ? 17 : 14, compact});
        const PdfRef catalog = file.allocate(), pages = file.allocate();
        constexpr int kObjects = 300000;
        PdfRef last;
        for (int i = 0; i < kObjects; ++i) {
            last = file.allocate();
            PdfBytes b;
            b << "<</N " << int32_t{i} << ">>";
            file.object(last, b.str());
        }
        file.object(pages, "<</Type/Pages/Kids[]/Count 0>>");
        PdfBytes c;
        c << "<</Type/Catalog/Pages " << pages << "/Last " << last << ">>";
        file.object(catalog, c.str());
        ASSERT_TRUE(file.finish(catalog, PdfRef(), "0123456789abcdef"));
        out.close();
        const auto check = test::runProgramWhole("qpdf", {"--check", path});
        EXPECT_EQ(check.code, 0) << check.err.toStdString();
        const auto first = test::runProgramWhole("qpdf", {"--show-object=1", path});
        EXPECT_TRUE(first.out.contains("/Type /Catalog")) << first.out.toStdString();
        const auto lastShown = test::runProgramWhole("qpdf", {"--show-object=" + QString::number(last.number), path});
        EXPECT_EQ(lastShown.out.trimmed(), QString("<< /N %1 >>").arg(kObjects - 1));
    }
}
