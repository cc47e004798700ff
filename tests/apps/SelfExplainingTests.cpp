/*
 * Checks what the quillstone command-line program prints about itself, and about runs whose output
 * would differ from what the layout means, by launching the built binary and matching its exit
 * code, standard output and standard error. Table-driven cases feed argument lists through runCli
 * and compare the first line and the whole text of one stream. Other tests build altered rows or
 * layouts in a QTemporaryDir and run each once plainly and once with --strict. The helpers
 * nearestName and missingColumnsNote are also called directly, and the shell completion files are
 * checked against commandNames and knownOptions and then run under bash.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ColumnNotes.h"
#include "Help.h"
#include "support/TestSupport.h"

using namespace quillstone;

// What the program says of itself and of a run that would print something other than meant:
// --version, help, the usage of a command, a mistyped name, layout columns the rows lack, --strict.

namespace {

// Paths come from build-time macros joined by string-literal concatenation, so the tests run the
// freshly built binary and read the sample from the source tree.
const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
const QString kExample = QStringLiteral(QS_SOURCE_DIR "/examples/order-summary/");
// kExample ends in a slash, so plain concatenation yields a path inside the sample folder.
const QString kReport = kExample + "order-summary.qsl";

// Every run in this file goes through here; the result's code, out and err are what the tests
// compare.
test::ProgramRun runCli(const QStringList& args) { return test::runProgramWhole(kProgram, args); }

// Writes data into dir and returns the full path for use as a program argument; f closes when it
// goes out of scope after its name is taken, so the program sees the whole content.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data) {
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return f.fileName();
}

// The sample's rows with another header line.
QByteArray sampleRowsWithHeader(const QByteArray& header) {
    QFile f(kExample + "rows.csv");
    f.open(QIODevice::ReadOnly);
    QByteArray rows = f.readAll();
    // Keeps everything from the first newline on, so the new header replaces only the first line;
    // header must therefore carry no newline of its own.
    return header + rows.mid(rows.indexOf('\n'));
}

// One command-line case: the arguments, the expected exit code, and substring checks on a single
// stream.
struct Case {
    const char* name;
    QStringList args;
    int code;
    bool onStdout;         // where the text is looked for: standard output, else standard error
    QStringList firstLine; // what the first line of that stream holds
    QStringList holds;     // what the stream holds anywhere
    // Substrings that must occur nowhere in that stream, e.g. no "did you mean" when no option is
    // near the mistyped one.
    QStringList doesNotHold;
};

} // namespace

TEST(SelfExplaining, CommandLineTable) {
    // A PDF path that no case may create; the check after the loop shows that failing runs write
    // nothing, including those that name --pdf.
    const QString pdf = QDir::temp().filePath("never-written.pdf");
    const Case cases[] = {
        {"version",
         {"--version"},
         0,
         true,
         {"quillstone 0.1.0"},
         {"Qt 6.", "PostgreSQL client: ", "barcode library: libzint 2."},
         {}},
        {"version short", {"-V"}, 0, true, {"quillstone 0.1.0"}, {"spreadsheet library: libxlsxwriter"}, {}},
        {"help",
         {"help"},
         0,
         true,
         {"usage:"},
         {"quillstone render REPORT", "quillstone info REPORT", "--csv-separator"},
         {}},
        {"help of a command",
         {"help", "render"},
         0,
         true,
         {"usage:"},
         {"--split-by", "--framed", "--strict", "--pdfa"},
         {"quillstone info"}},
        {"a command's --help",
         {"render", "--help"},
         0,
         true,
         {"usage:"},
         {"--split-by", "--framed"},
         {"quillstone info"}},
        {"--help among other options",
         {"export", "--data", "rows.json", "--help"},
         0,
         true,
         {"usage:"},
         {"quillstone export REPORT", "--wysiwyg"},
         {"quillstone render"}},
        {"help of an unknown command",
         {"help", "rendr"},
         1,
         false,
         {"unknown command 'rendr'; did you mean render?"},
         {},
         {}},
        {"an unknown command",
         {"exprot", kReport},
         1,
         false,
         {"unknown command 'exprot'; did you mean export?"},
         {},
         {}},
        {"no report",
         {"render"},
         1,
         false,
         {"quillstone: no report named"},
         {"usage:", "quillstone render REPORT"},
         {"render needs --pdf"}},
        {"no report but outputs", {"render", "--pdf", pdf}, 1, false, {"quillstone: no report named"}, {"usage:"}, {}},
        {"no report to describe", {"info"}, 1, false, {"quillstone: no report named"}, {"quillstone info REPORT"}, {}},
        {"two letters swapped",
         {"render", kReport, "--pfd", pdf},
         1,
         false,
         {"unknown option --pfd; did you mean --pdf?"},
         {},
         {}},
        {"a letter too many", {"render", kReport, "--pddf", pdf}, 1, false, {"did you mean --pdf?"}, {}, {}},
        {"two letters changed",
         {"render", kReport, "--csv-seperatr", "tab"},
         1,
         false,
         {"did you mean --csv-separator?"},
         {},
         {}},
        {"nothing near",
         {"render", kReport, "--verbose"},
         1,
         false,
         {"unknown option --verbose"},
         {},
         {"did you mean"}},
        {"framed without pictures",
         {"render", kReport, "--framed", "--pdf", pdf},
         1,
         false,
         {"--framed goes with render --png"},
         {},
         {}},
    };
    // SCOPED_TRACE tags each failure with the case name; the exit-code message shows standard
    // error, where the failing cases print.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ProgramRun r = runCli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        const QString text = c.onStdout ? r.out : r.err;
        // Text up to the first newline, or the whole text if there is none; firstLine entries are
        // searched only here, so a hint further down would not satisfy them.
        const QString first = text.section('\n', 0, 0);
        for (const QString& part : c.firstLine) EXPECT_TRUE(first.contains(part)) << first.toStdString();
        for (const QString& part : c.holds) EXPECT_TRUE(text.contains(part)) << text.toStdString();
        for (const QString& part : c.doesNotHold) EXPECT_FALSE(text.contains(part)) << text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

// Layout columns the rows lack: one note with the nearest column each; --strict fails the run with
// exit code 2 and writes nothing.
TEST(SelfExplaining, MissingColumnsAreOneNoteAndStrictFailsOnIt) {
    QTemporaryDir dir;
    // A rows file, extra arguments, and the one column note expected for them.
    struct ColumnCase {
        const char* name;
        QString rows;
        QStringList extra;
        QString note; // empty: no column note
    };
    // The last case reads the comma-separated sample with --csv-separator semicolon, so the whole
    // header becomes one column and the note suggests the right separator.
    const ColumnCase cases[] = {
        {"rows that fit", kExample + "rows.csv", {}, QString()},
        {"a header typo",
         writeFile(dir, "typo.csv", sampleRowsWithHeader("ITEM,DESCRIPTION,QTY,PRICE,AMOUNTS")),
         {},
         "note: the rows have no column AMOUNT (nearest: AMOUNTS) that the layout shows; it stays empty"},
        {"no column of the layout",
         writeFile(dir, "other.json", R"([{"NAME": "a", "TOTAL": 1}, {"NAME": "b", "TOTAL": 2}])"),
         {},
         "note: the rows have no columns ITEM, DESCRIPTION, QTY, PRICE, AMOUNT that the layout shows"},
        {"the wrong separator",
         kExample + "rows.csv",
         {"--csv-separator", "semicolon"},
         "the header row reads as the one column \"ITEM,DESCRIPTION,QTY,PRICE,AMOUNT\"; is the file separated by "
         "comma (--csv-separator comma)?"},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One PDF per case, named after it, e.g. "a header typo" becomes a-header-typo.pdf, so
        // cases don't see each other's files.
        const QString pdf = dir.filePath(QString(c.name).replace(' ', '-') + ".pdf");
        QStringList args = {"render", kReport, "--data", c.rows, "--pdf", pdf};
        args += c.extra;
        // Missing columns are only a note: the plain run still exits 0 and writes the PDF.
        const test::ProgramRun plain = runCli(args);
        EXPECT_EQ(plain.code, 0) << plain.err.toStdString();
        EXPECT_TRUE(QFile::exists(pdf));
        // Only lines carrying a column note are kept, so other notes don't count toward the single
        // expected one.
        const QStringList notes = plain.err.split('\n').filter("note: the rows");
        if (c.note.isEmpty()) {
            EXPECT_TRUE(notes.isEmpty()) << plain.err.toStdString();
        } else {
            ASSERT_EQ(notes.size(), 1) << plain.err.toStdString();
            EXPECT_TRUE(notes[0].contains(c.note)) << notes[0].toStdString();
        }
        // Removed so the strict run's existence check shows what that run wrote, not the plain
        // run's file.
        QFile::remove(pdf);
        // args gets --strict appended in place; it is rebuilt on the next iteration, so this does
        // not carry over.
        const test::ProgramRun strict = runCli(args << "--strict");
        // The branch follows whether the plain run printed any note at all, not only a column
        // note, so "rows that fit" expects exit 0 under --strict only while the plain run prints
        // no note.
        if (plain.err.contains("note: ")) {
            EXPECT_EQ(strict.code, 2) << strict.err.toStdString();
            EXPECT_TRUE(strict.err.contains("quillstone: --strict")) << strict.err.toStdString();
            EXPECT_FALSE(QFile::exists(pdf));
            if (!c.note.isEmpty()) EXPECT_TRUE(strict.err.contains(c.note)) << strict.err.toStdString();
        } else {
            EXPECT_EQ(strict.code, 0) << strict.err.toStdString();
            EXPECT_TRUE(QFile::exists(pdf));
        }
    }
}

// Any note counts under --strict, not only the program's own: an element off paper.
TEST(SelfExplaining, StrictTurnsEveryNoteIntoAnError) {
    QTemporaryDir dir;
    QFile f(kReport);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray layout = f.readAll();
    // The title stays on screen only.
    const int title = layout.indexOf("<CAPTION>Order summary</CAPTION>");
    ASSERT_GT(title, 0);
    const int on = layout.indexOf("<ONPRINTER>1</ONPRINTER>", title);
    // 24 is the length of "<ONPRINTER>1</ONPRINTER>" (11 + 1 + 12), so the replacement keeps the
    // layout's length and changes only the 1 to 0.
    layout.replace(on, 24, "<ONPRINTER>0</ONPRINTER>");
    // The logo goes beside the copied report, as it sits beside the sample's.
    QFile::copy(kExample + "logo.png", dir.filePath("logo.png"));
    const QString report = writeFile(dir, "screen-only.qsl", layout);
    const QString pdf = dir.filePath("out.pdf");
    const test::ProgramRun plain = runCli({"render", report, "--data", kExample + "rows.json", "--pdf", pdf});
    EXPECT_EQ(plain.code, 0) << plain.err.toStdString();
    // Without --strict the note is printed, the run exits 0 and the PDF is written.
    EXPECT_TRUE(plain.err.contains("note: 1 element without ONPRINTER=1 stays off paper")) << plain.err.toStdString();
    QFile::remove(pdf);
    const test::ProgramRun strict =
        runCli({"render", report, "--data", kExample + "rows.json", "--pdf", pdf, "--strict"});
    // With --strict the same note still appears, the exit code is 2 and no PDF remains.
    EXPECT_EQ(strict.code, 2) << strict.err.toStdString();
    EXPECT_TRUE(strict.err.contains("note: 1 element without ONPRINTER=1 stays off paper")) << strict.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// --png writes the page itself, the size of the page at the zoom; --framed the preview's picture
// with its grey border, frame and shadow around it.
TEST(SelfExplaining, PngIsThePageItselfUnlessFramed) {
    QTemporaryDir dir;
    // --png takes a file stem and the program adds the page number, so page one is read back as
    // bare-1.png and framed-1.png.
    const test::ProgramRun bare =
        runCli({"render", kReport, "--data", kExample + "rows.json", "--png", dir.filePath("bare")});
    ASSERT_EQ(bare.code, 0) << bare.err.toStdString();
    const test::ProgramRun framed =
        runCli({"render", kReport, "--data", kExample + "rows.json", "--png", dir.filePath("framed"), "--framed"});
    ASSERT_EQ(framed.code, 0) << framed.err.toStdString();
    const QImage page(dir.filePath("bare-1.png")), preview(dir.filePath("framed-1.png"));
    ASSERT_FALSE(page.isNull());
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(page.size(), QSize(794, 1123)); // the layout's WIDTH and HEIGHT at 100 %
    // Border, frame and shadow surround the page, so the framed picture is wider.
    EXPECT_GT(preview.width(), page.width());
    // The corners: white paper in the page, the preview's background around the framed one.
    for (const QPoint corner : {QPoint(0, 0), QPoint(page.width() - 1, 0), QPoint(0, page.height() - 1),
                                QPoint(page.width() - 1, page.height() - 1)})
        EXPECT_EQ(page.pixelColor(corner), QColor(Qt::white)) << corner.x() << "," << corner.y();
    // The preview's top-left corner lies in its background, off the paper.
    EXPECT_NE(preview.pixelColor(0, 0), QColor(Qt::white));
    // The page inside the framed picture is the same page.
    const int pad = (preview.width() - page.width()) / 2;
    // Both sides go to RGB32 so a difference in pixel format alone cannot make equal pixels
    // compare unequal.
    EXPECT_EQ(preview.copy(pad, pad, page.width(), page.height()).convertToFormat(QImage::Format_RGB32),
              page.convertToFormat(QImage::Format_RGB32));
}

TEST(SelfExplaining, NearestNamesAndColumnNotes) {
    using namespace quillstone::cli;
    struct Near {
        const char* given;
        const char* expected; // null: none within two letters
    };
    const std::vector<std::string> options = {"--pdf", "--png", "--csv", "--csv-separator", "--split-by"};
    // "--PDF" shows letter case is ignored; "--pd" lacks one letter, "--pfd" and "--spilt-by" swap
    // two; "--csv-sep" is too far from both "--csv" and "--csv-separator", so nothing is offered.
    for (const Near& n : {Near{"--pdf", "--pdf"}, Near{"--PDF", "--pdf"}, Near{"--pfd", "--pdf"}, Near{"--pd", "--pdf"},
                          Near{"--spilt-by", "--split-by"}, Near{"--csv-sep", nullptr}, Near{"--zzz", nullptr}}) {
        const auto found = nearestName(n.given, options);
        if (n.expected)
            EXPECT_EQ(found.value_or("(none)"), n.expected) << n.given;
        else
            EXPECT_FALSE(found) << n.given << " -> " << *found;
    }
    // The arguments are the layout's columns, then the rows' columns; an empty string means there
    // is nothing to note.
    EXPECT_EQ(missingColumnsNote({"ITEM", "amount"}, {"Item", "AMOUNT"}), ""); // letter case counts for nothing
    EXPECT_EQ(missingColumnsNote({"ITEM"}, {}), "");                           // rows that name no columns
    // Only AMOUNT gets a nearest name, AMOUT being one letter off; QTY has nothing near among
    // ITEM, AMOUT and TOTAL.
    EXPECT_EQ(missingColumnsNote({"ITEM", "AMOUNT", "QTY"}, {"ITEM", "AMOUT", "TOTAL"}),
              "the rows have no columns AMOUNT (nearest: AMOUT), QTY that the layout shows; they stay empty");
    // A single row column holding a tab makes the note point at the separator instead of naming
    // nearest columns.
    EXPECT_EQ(missingColumnsNote({"A", "B"}, {"ITEM\tQTY"}),
              "the rows have no columns A, B that the layout shows: the header row reads as the one column "
              "\"ITEM\tQTY\"; is the file separated by tab (--csv-separator tab)?");
}

// The shell completions name every command and option the program knows, and bash completes them.
TEST(SelfExplaining, CompletionsKnowEveryCommandAndOption) {
    const QString folder = QStringLiteral(QS_SOURCE_DIR "/apps/quillstone/completion/");
    for (const QString& name : {QStringLiteral("quillstone.bash"), QStringLiteral("_quillstone")}) {
        SCOPED_TRACE(name.toStdString());
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // Commands are matched as plain substrings.
        for (const std::string& command : quillstone::cli::commandNames())
            EXPECT_TRUE(text.contains(QString::fromStdString(command))) << command;
        // Options need a word boundary after the name, so "--pdf" found only inside "--pdfa" does
        // not count.
        for (const auto& option : quillstone::cli::knownOptions())
            EXPECT_TRUE(text.contains(QRegularExpression(QRegularExpression::escape(option.name) + "\\b")))
                << option.name;
    }
    const char* const kBashCompletion = "/usr/share/bash-completion/bash_completion";
    // The bash half needs the system bash-completion framework; without it the test stops here.
    ASSERT_TRUE(QFile::exists(kBashCompletion)) << "bash-completion is not installed";
    struct Completion {
        const char* line;
        const char* offered;
    };
    const Completion cases[] = {
        {"quillstone ren", "render"},
        {"quillstone help ex", "export"},
        {"quillstone render r.qsl --pd", "--pdf --pdfa"},
        {"quillstone render r.qsl --csv-separator s", "semicolon"},
        {"quillstone export r.qsl --w", "--wysiwyg"},
        {"quillstone render r.qsl --fr", "--framed"},
        {"quillstone print r.qsl --st", "--strict"},
    };
    for (const Completion& c : cases) {
        // Sources bash-completion and the program's script, sets COMP_LINE, COMP_POINT, COMP_WORDS
        // and COMP_CWORD as bash does when completing the last word of c.line, calls _quillstone
        // and prints COMPREPLY sorted and space-joined, e.g. "--pd" gives "--pdf --pdfa"; arg
        // fills both %3, and printf's '%s' is left alone.
        const QString script = QString("source %1; source %2; words=(%3); COMP_LINE='%3'; COMP_POINT=${#COMP_LINE}; "
                                       "COMP_WORDS=(\"${words[@]}\"); COMP_CWORD=$((${#words[@]}-1)); _quillstone; "
                                       "printf '%s\\n' \"${COMPREPLY[@]}\" | sort | tr '\\n' ' '")
                                   .arg(kBashCompletion, folder + "quillstone.bash", c.line);
        // trimmed drops the trailing space that tr leaves.
        EXPECT_EQ(test::runProgram("bash", {"-c", script}).trimmed().toStdString(), c.offered) << c.line;
    }
}

// Fourteen layout columns against rows holding only ITEM: the note names COLUMN0 to COLUMN9 and
// folds the remaining 4 into "and 4 more".
TEST(SelfExplaining, AColumnNoteNamesTenColumnsAtMost) {
    std::vector<std::string> layout;
    for (int n = 0; n < 14; ++n) layout.push_back("COLUMN" + std::to_string(n));
    EXPECT_EQ(quillstone::cli::missingColumnsNote(layout, {"ITEM"}),
              "the rows have no columns COLUMN0, COLUMN1, COLUMN2, COLUMN3, COLUMN4, COLUMN5, COLUMN6, COLUMN7, "
              "COLUMN8, COLUMN9, and 4 more that the layout shows; they stay empty");
}
