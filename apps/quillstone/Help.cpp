/*
 * Builds the program's help and version text from a fixed table of commands. usage() joins either
 * every command's synopsis followed by the shared DATA, PDF and data texts, or one command's
 * synopsis and details with only the shared texts that command uses. nearestName() picks a
 * suggestion for a mistyped name using a case-folded distance that counts a swap of neighbouring
 * letters as one edit. versionText() asks the dynamic loader which optional libraries are present
 * and reports the versions they give.
 */
#include "Help.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <dlfcn.h>

namespace quillstone::cli {

namespace {

// One row of the command table; every field points at a string literal, so the table owns nothing
// and needs no cleanup.
struct Command {
    const char* name;
    const char* synopsis; // the command's lines of the usage
    const char* details;  // what else its own help says
};

// Shared blocks that usage() appends; each ends in a newline so they join into whole lines.
const char* const kDataLines = "DATA is one of\n"
                               "  --data ROWS.json | --data ROWS.csv [--csv-separator comma|semicolon|tab]\n"
                               "  --db URL --sql QUERY [--param NAME=VALUE]...\n";

const char* const kDataDetails =
    "ROWS.json is an array of rows, each an object from column key to a value (a string or number,\n"
    "or an object with \"caption\", \"value\" and \"backColor\"); a CSV file's header row names the\n"
    "columns. URL is sqlite:PATH or postgresql://USER@HOST:PORT/DB; the query's :NAME parameters\n"
    "take the --param values. A server password comes from PGPASSWORD or ~/.pgpass, never from\n"
    "the command line. Without DATA the rows the report keeps are read (its DATAFILE, or DATAURL\n"
    "with DATAQUERY and DATAPARAMS; --param gives other values for a kept query).\n"
    "A layout column the rows do not have is a note naming the nearest column they have;\n"
    "--strict makes any note an error (exit code 2, no output written).\n";

const char* const kPdfLines =
    "PDF is any of\n"
    "  --title TEXT --author TEXT --subject TEXT --keywords TEXT (else the layout's DOCTITLE, ...)\n"
    "  --pdfa (PDF/A-1b)  |  --attach FILE (repeatable; not with --pdfa)\n";

// The order of this table is the order of the full usage text and of commandNames().
const Command kCommands[] = {
    {"render",
     "  quillstone render REPORT [DATA] [--pdf OUT.pdf [PDF]] [--png PREFIX [--framed]] [--zoom LEVEL]\n"
     "                    [--key KEY] [--xlsx OUT.xlsx] [--csv OUT.csv [--csv-separator comma|semicolon|tab]\n"
     "                    [--csv-raw]] [--strict]\n"
     "  quillstone render REPORT DATA --split-by KEY [--pdf 'OUT/{KEY}.pdf' [PDF]] [--png 'OUT/{KEY}']\n"
     "                    [--json 'OUT/{KEY}.json'] [--xlsx ...] [--csv ...] [--shard I/N] [--jobs N]\n"
     "                    [--manifest FILE [--resume]]   (one document per run of equal KEY values)\n",
     "Writes the filled pages: --pdf a PDF, --png PREFIX one picture per page (PREFIX-1.png, ...; the\n"
     "page itself, or with --framed as the preview shows it, with its border and shadow), --xlsx and\n"
     "--csv the data field's rows (--csv-raw: texts that begin like a formula as they stand). --zoom takes a level "
     "from 0 (15%) to 8 (500%), 4 is 100%.\n"},
    {"export", "  quillstone export REPORT [DATA] [--json OUT.json] [--wysiwyg] [--key KEY] [--strict]\n",
     "Writes the page items in millimetres as JSON (to standard output without --json); --wysiwyg\n"
     "includes the elements that are only on screen.\n"},
    {"print", "  quillstone print REPORT [DATA] --printer NAME [--key KEY] [--strict]\n",
     "Prints the filled pages on an installed printer (see: quillstone printers).\n"},
    {"printers", "  quillstone printers\n", "Lists the installed printers.\n"},
    {"info", "  quillstone info REPORT [--key KEY]\n", "Lists the layout's elements and their properties.\n"},
    {"help", "  quillstone help [COMMAND]\n  quillstone --version\n",
     "Shows the usage of every command or of one; --version (-V) shows the version, the Qt version\n"
     "and the optional parts found.\n"},
};

// Linear search by exact, case-sensitive name; any name not in the table gives null, which
// usage(command) turns into an empty string.
const Command* findCommand(const std::string& name) {
    for (const Command& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

// The cast through unsigned char keeps tolower defined for bytes above 127, which a plain char may
// hold as negative values.
char folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A symbol of a library the program has loaded (the library's own dependencies), or null.
template <typename F> F loadedFunction(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name)); }

// The PostgreSQL client is loaded only when a server is asked; here only to say whether it is there.
std::string postgresClient() {
    // RTLD_LOCAL keeps the probed library's symbols out of the global lookup, and the handle is
    // closed again before returning, so the probe leaves nothing loaded by itself.
    void* library = dlopen("libpq.so.5", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return "not found (install libpq5 to read postgresql:// URLs)";
    std::string text = "libpq.so.5";
    // When the library has no PQlibVersion symbol, only its file name is reported.
    if (auto version = reinterpret_cast<int (*)()>(dlsym(library, "PQlibVersion"))) {
        const int v = version(); // 150005 is 15.5
        // v / 10000 gives the major part and the last two digits give the minor part; any digits
        // in between are dropped.
        text += " (" + std::to_string(v / 10000) + "." + std::to_string(v % 100) + ")";
    }
    dlclose(library);
    return text;
}

} // namespace

const std::vector<std::string>& commandNames() {
    // Built once, on the first call, into a function-local static; every later call returns the
    // same vector.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Command& c : kCommands) all.emplace_back(c.name);
        return all;
    }();
    return names;
}

// These four are also the commands whose own usage explains REPORT and --key.
bool takesReport(const std::string& command) {
    return command == "render" || command == "export" || command == "print" || command == "info";
}

std::string usage() {
    std::string text = "usage:\n";
    for (const Command& c : kCommands) text += c.synopsis;
    text += std::string("REPORT is a report file or a bare layout text. ") + kDataLines + kPdfLines + kDataDetails +
            "quillstone help COMMAND (or COMMAND --help) tells more of one command.\n";
    return text;
}

std::string usage(const std::string& command) {
    const Command* c = findCommand(command);
    if (!c) return std::string();
    std::string text = std::string("usage:\n") + c->synopsis + c->details;
    // The command may not be in the table here, since the check above already returned for unknown
    // names.
    if (takesReport(command))
        text += "REPORT is a report file or a bare layout text; --key KEY opens one saved with a key.\n";
    // Only the commands that fill pages with rows get the DATA text; info and printers do not.
    if (command == "render" || command == "export" || command == "print")
        text += std::string(kDataLines) + kDataDetails;
    if (command == "render") text += kPdfLines;
    return text;
}

// takesValue says whether the argument after the option belongs to it, as with --pdf OUT.pdf, or
// whether the option stands alone, as with --strict.
const std::vector<OptionSpec>& knownOptions() {
    static const std::vector<OptionSpec> options = {
        {"--data", true},    {"--csv-separator", true}, {"--db", true},       {"--sql", true},    {"--param", true},
        {"--pdf", true},     {"--png", true},           {"--framed", false},  {"--zoom", true},   {"--key", true},
        {"--json", true},    {"--printer", true},       {"--wysiwyg", false}, {"--title", true},  {"--author", true},
        {"--subject", true}, {"--keywords", true},      {"--pdfa", false},    {"--attach", true}, {"--xlsx", true},
        {"--csv", true},     {"--split-by", true},      {"--shard", true},    {"--jobs", true},   {"--manifest", true},
        {"--resume", false}, {"--strict", false},       {"--csv-raw", false}};
    return options;
}

size_t editDistance(const std::string& a, const std::string& b) {
    // Optimal string alignment: the edits of Levenshtein plus a swap of two neighbours.
    const size_t n = a.size(), m = b.size();
    // d[i][j] holds the distance between the first i letters of a and the first j letters of b;
    // the table has (n+1)×(m+1) cells.
    std::vector<std::vector<size_t>> d(n + 1, std::vector<size_t>(m + 1));
    // Row and column zero count pure deletions or insertions against an empty prefix.
    for (size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j) {
            const size_t cost = folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // The extra case counts a swap of two neighbouring letters as one edit: "rendre"
            // against "render" gives 1 here, where plain Levenshtein would give 2.
            if (i > 1 && j > 1 && folded(a[i - 1]) == folded(b[j - 2]) && folded(a[i - 2]) == folded(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

std::optional<std::string> nearestName(const std::string& given, const std::vector<std::string>& names,
                                       size_t maxDistance) {
    std::optional<std::string> best;
    // Starting one above the limit lets only names within maxDistance win; with the default of 2,
    // "--pfd" (distance 1 from "--pdf") is suggested, while a name three edits away is not.
    size_t bestDistance = maxDistance + 1;
    for (const std::string& name : names) {
        const size_t distance = editDistance(given, name);
        // The strict comparison keeps the earliest name among equal distances, in the order of
        // names; an empty list gives no suggestion.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = name;
        }
    }
    return best;
}

std::string versionText() {
    // QS_VERSION is pasted next to string literals, so it must itself expand to a string literal.
    std::string text = "quillstone " QS_VERSION "\n";
    // qVersion() is the Qt loaded at run time, and QT_VERSION_STR the one compiled against; they
    // can differ.
    text += std::string("Qt ") + qVersion() + " (built with " QT_VERSION_STR ")\n";
    text += "PostgreSQL client: " + postgresClient() + "\n";
    // The barcode and spreadsheet libraries come with the report library; their versions as loaded.
    if (auto zint = loadedFunction<int (*)()>("ZBarcode_Version")) {
        const int v = zint(); // 21201 is 2.12.1 (a last digit 9 marks a development build)
        // v / 100 % 100 takes the middle two digits as the minor part.
        text += "barcode library: libzint " + std::to_string(v / 10000) + "." + std::to_string(v / 100 % 100) + "." +
                std::to_string(v % 100) + "\n";
    } else {
        text += "barcode library: not found\n";
    }
    // Unlike the barcode library, a missing spreadsheet library adds no line at all.
    if (auto xlsx = loadedFunction<const char* (*)()>("lxw_version"))
        text += std::string("spreadsheet library: libxlsxwriter ") + xlsx() + "\n";
    return text;
}

} // namespace quillstone::cli
