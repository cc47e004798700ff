#include "CommandLine.h"
#include "LibraryMessages.h"
#include "OutputFile.h"
#include "PageJson.h"
#include "RunCleanup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <unistd.h>

#include "quillstone.h"

namespace quillstone::cli {

namespace {

struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The library's messages of this run (set while run() runs).
LibraryMessages* g_messages = nullptr;

// A run stopped by Ctrl+C or a termination request.
struct Stopped : CliError {
    Stopped() : CliError("stopped; no output written") {}
};

// Set by SIGINT or SIGTERM while a command runs: the run stops after the page being drawn and
// drops its outputs as a failed run does, so no temporary file is left beside a target. The
// signals are taken by the cleanup watcher (RunCleanup), which sets this from its own thread; a
// second signal ends the run at once.
std::atomic<bool> g_stopRequested{false};
void requestStop() { g_stopRequested = true; }

class StopSignals {
public:
    StopSignals() { cleanup::setStopRequest(requestStop); }
    ~StopSignals() { cleanup::setStopRequest(nullptr); }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
};

void throwIfStopped() {
    if (g_stopRequested) throw Stopped();
}

const char* const kUsage =
    "usage:\n"
    "  quillstone render REPORT [DATA] [--pdf OUT.pdf] [--png PREFIX] [--zoom LEVEL] [--key KEY]\n"
    "  quillstone export REPORT [DATA] [--json OUT.json] [--wysiwyg] [--key KEY]\n"
    "  quillstone print REPORT [DATA] --printer NAME [--key KEY]\n"
    "  quillstone printers\n"
    "  quillstone info REPORT [--key KEY]\n"
    "REPORT is a report file or a bare layout text. DATA is one of\n"
    "  --data ROWS.json | --data ROWS.csv [--csv-separator comma|semicolon|tab]\n"
    "  --db URL --sql QUERY [--param NAME=VALUE]...\n"
    "ROWS.json is an array of rows, each an object from column key to a value (a string or number,\n"
    "or an object with \"caption\", \"value\" and \"backColor\"); a CSV file's header row names the\n"
    "columns. URL is sqlite:PATH or postgresql://USER@HOST:PORT/DB; the query's :NAME parameters\n"
    "take the --param values. A server password comes from PGPASSWORD or ~/.pgpass, never from\n"
    "the command line.\n";

// Options of one command line: "--name value" pairs and bare flags.
struct Options {
    std::string command;
    std::string report;
    std::map<std::string, std::string> values;
    std::map<std::string, bool> flags;
    std::vector<std::string> params; // every --param NAME=VALUE, in order

    std::optional<std::string> get(const std::string& name) const {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

Options parse(const std::vector<std::string>& args) {
    static const std::map<std::string, bool> kKnown = {
        {"--data", true},  {"--csv-separator", true}, {"--db", true},      {"--sql", true},
        {"--param", true}, {"--pdf", true},           {"--png", true},     {"--zoom", true},
        {"--key", true},   {"--json", true},          {"--printer", true}, {"--wysiwyg", false}};
    Options o;
    if (args.empty()) throw CliError("missing command");
    o.command = args[0];
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) == 0) {
            auto it = kKnown.find(a);
            if (it == kKnown.end()) throw CliError("unknown option " + a);
            if (it->second) {
                if (i + 1 >= args.size()) throw CliError("option " + a + " needs a value");
                if (a == "--param")
                    o.params.push_back(args[++i]);
                else
                    o.values[a] = args[++i];
            } else {
                o.flags[a] = true;
            }
        } else if (o.report.empty()) {
            o.report = a;
        } else {
            throw CliError("unexpected argument '" + a + "'");
        }
    }
    return o;
}

bool terminal() { return isatty(fileno(stderr)) != 0; }

// A number as layouts write it: an optional sign, digits with a point and an exponent, blanks
// around; false for anything else.
bool readNumber(const std::string& text, double& value) {
    const size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return false;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    if (*first == '+') ++first; // from_chars takes no plus sign
    if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '-' || *first == '.'))
        return false;
    const auto r = std::from_chars(first, last, value);
    return r.ec == std::errc() && r.ptr == last && std::isfinite(value);
}

int32_t readInt(const std::string& text, int32_t fallback) {
    int32_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() ? v : fallback;
}

// Progress on the terminal: pages done, pages per second and the time left.
class Progress {
public:
    void operator()(const char* what, int32_t done, int32_t total) {
        if (!terminal()) return;
        const auto now = std::chrono::steady_clock::now();
        if (done <= 1) m_start = now;
        if (done != total && done > 1 && now - m_shown < std::chrono::milliseconds(100)) return;
        m_shown = now;
        const double seconds = std::chrono::duration<double>(now - m_start).count();
        std::fprintf(stderr, "\r%s %d/%d", what, done, total);
        if (done > 1 && seconds > 0) {
            const double rate = (done - 1) / seconds;
            std::fprintf(stderr, ", %.0f pages/s, %.0f s left ", rate, (total - done) / rate);
        }
        if (done == total) std::fprintf(stderr, "\n");
        std::fflush(stderr);
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now(), m_shown;
};

// The host side of the control's events: number formatting for captions that ask for it, and
// progress through long page loops.
struct HostEvents : ReportDocumentEvents {
    const char* pagesDoing = "page";
    Progress progress;
    void PageProgress(int32_t& Page, int32_t& PageCount, int16_t& Cancel) override {
        progress(pagesDoing, Page, PageCount);
        if (g_stopRequested) Cancel = 1;
    }
    void FormatNumber(std::string& Value, NumberFormat& ValueType, std::string&, std::string& CustomFormat) override {
        double v;
        if (!readNumber(Value, v)) return;
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        int decimals = 2;
        if (ValueType == nf_Custom) {
            const auto dot = CustomFormat.find('.');
            decimals = dot == std::string::npos ? 0 : static_cast<int>(CustomFormat.size() - dot - 1);
        }
        std::string text = en.toString(v, 'f', decimals).toStdString();
        if (ValueType == nf_Currency && !CustomFormat.empty()) text = CustomFormat + " " + text;
        if (ValueType == nf_Number || ValueType == nf_Currency || ValueType == nf_Custom) Value = text;
    }
};

// Loads the report into the document; pictures named by relative paths are found beside it.
void loadReport(ReportDocument& q, const Options& o, QTemporaryDir& work) {
    q.SetMessageHandler(g_messages->handler());
    if (o.report.empty()) throw CliError("missing REPORT argument");
    const QFileInfo info(QString::fromStdString(o.report));
    const std::string path = info.absoluteFilePath().toStdString();
    std::string problem = inputFileProblem(o.report, kMaxReportFileBytes);
    const bool container = problem.empty() && ReportDocument::IsReportFile(path);
    if (problem.empty() && !container) problem = inputFileProblem(o.report, kMaxLayoutTextBytes);
    if (!problem.empty()) throw CliError(problem);
    if (auto key = o.get("--key")) q.SetBuildCode(*key);
    const size_t mark = g_messages->mark();
    q.SetPictureFolder(info.absolutePath().toStdString());
    bool ok;
    if (container) {
        q.SetTempFolder(QDir(work.path()).filePath(QString()).toStdString() + "/");
        q.SetReportFile(path);
        ok = q.InitialiseReportFile();
    } else {
        ok = q.LoadProjectFile(path);
    }
    if (!ok) throw CliError("cannot read report file " + o.report);
    auto elements = q.ElementItems();
    if (!elements || elements->Count() <= 1 || g_messages->reasonSince(mark) == "the layout text could not be read") {
        if (container) throw CliError("report " + o.report + " holds no readable layout (wrong --key?)");
        throw CliError("report " + o.report + " holds no layout elements");
    }
}

// Hands the rows that --data or --db names to the control as a row source, with their column
// facts ("[SUM:KEY]" and the rest). The rows are read once and kept out of memory; each page's rows
// are read back when it is drawn. A reader's error is the program's one error line.
std::shared_ptr<SpooledRows> loadData(ReportDocument& q, const Options& o) {
    const auto data = o.get("--data");
    const auto db = o.get("--db");
    const auto sql = o.get("--sql");
    if (data && db) throw CliError("give --data or --db, not both");
    if (o.get("--csv-separator") && !data) throw CliError("--csv-separator goes with --data ROWS.csv");
    if (sql && !db) throw CliError("--sql needs --db URL");
    if (!o.params.empty() && !db) throw CliError("--param goes with --db URL --sql QUERY");
    if (db && !sql) throw CliError("--db needs --sql QUERY");
    std::shared_ptr<SpooledRows> rows;
    if (data) {
        DataFileOptions options;
        if (auto separator = o.get("--csv-separator"))
            if (!DataSource::ParseSeparator(*separator, options.Separator))
                throw CliError("--csv-separator takes comma, semicolon or tab");
        rows = DataSource::PullFile(*data, options);
    } else if (db) {
        DataQuery query{*db, *sql, {}};
        for (const auto& p : o.params) {
            const auto eq = p.find('=');
            if (eq == std::string::npos || eq == 0) throw CliError("--param takes NAME=VALUE, not '" + p + "'");
            query.Parameters.emplace_back(p.substr(0, eq), p.substr(eq + 1));
        }
        rows = DataSource::PullQuery(query);
    } else {
        return nullptr;
    }
    if (!rows->Ok()) throw CliError(rows->Error());
    q.SetRowSource(rows);
    return rows;
}

// Rows that could not be read back while the pages were drawn fail the run.
void checkRows(const std::shared_ptr<SpooledRows>& rows) {
    if (rows && !rows->Error().empty()) throw CliError(rows->Error());
}

// An output of this run under a temporary name; see OutputFile.
std::unique_ptr<OutputFile> openOutput(const std::string& target) {
    auto out = std::make_unique<OutputFile>(target);
    std::string error;
    if (!out->open(error)) throw CliError(error);
    return out;
}

// Puts every output of a successful run in place, or none of them.
void commitOutputs(const std::vector<std::unique_ptr<OutputFile>>& outputs) {
    std::vector<OutputFile*> all;
    for (const auto& out : outputs) all.push_back(out.get());
    std::string error;
    if (!OutputFile::commitAll(all, error)) throw CliError(error);
}

std::shared_ptr<SpooledRows> prepare(ReportDocument& q, const Options& o, QTemporaryDir& work) {
    loadReport(q, o, work);
    auto rows = loadData(q, o);
    q.SetState(rs_Preview);
    throwIfStopped(); // stopped while the rows were read: no output is opened
    return rows;
}

int32_t pageCount(const ReportDocument& q) { return std::max<int32_t>(1, q.MaxPages()); }

// Elements print only when their ONPRINTER is set; say so when some of the layout stays off paper.
void noteScreenOnly(const ReportDocument& q) {
    int count = 0;
    for (const auto& e : *q.ElementItems())
        if (e->DesignMark2() == 0 &&
            QString::fromStdString(e->Key()).compare(QLatin1String(kMainLayout), Qt::CaseInsensitive) != 0 &&
            e->GetInt("ONPRINTER", 0) == 0)
            ++count;
    if (count)
        std::fprintf(stderr, "note: %d element%s without ONPRINTER=1 stay%s off paper\n", count, count == 1 ? "" : "s",
                     count == 1 ? "s" : "");
}

int render(const Options& o) {
    if (!o.get("--pdf") && !o.get("--png")) throw CliError("render needs --pdf OUT.pdf and/or --png PREFIX");
    QTemporaryDir work;
    ReportDocument q;
    HostEvents events;
    q.SetEventSink(&events);
    if (auto zoom = o.get("--zoom")) {
        const int32_t level = readInt(*zoom, -1);
        if (level < 0 || level > 8) throw CliError("--zoom takes a level from 0 (15%) to 8 (500%), 4 is 100%");
        q.SetZooming(static_cast<qsl_Zoom>(level));
    }
    const auto rows = prepare(q, o, work);
    const int32_t pages = pageCount(q);
    // Outputs go in place together once every one of them is complete.
    std::vector<std::unique_ptr<OutputFile>> outputs;
    std::vector<std::string> written;
    if (auto pdf = o.get("--pdf")) {
        noteScreenOnly(q);
        outputs.push_back(openOutput(*pdf));
        events.pagesDoing = "writing page";
        if (!q.ExportPdf(outputs.back()->path())) {
            throwIfStopped();
            throw CliError("cannot write " + *pdf);
        }
        checkRows(rows);
        written.push_back(*pdf + " (" + std::to_string(pages) + (pages == 1 ? " page)" : " pages)"));
    }
    if (auto prefix = o.get("--png")) {
        for (int32_t p = 0; p < pages; ++p) {
            throwIfStopped();
            events.progress("rendering page", p + 1, pages);
            q.SetPage(p);
            auto picture = q.CurrentPagePicture();
            if (!picture || picture->IsNull()) throw CliError("page " + std::to_string(p + 1) + " could not be drawn");
            const std::string out = *prefix + "-" + std::to_string(p + 1) + ".png";
            outputs.push_back(openOutput(out));
            if (!picture->Image().save(QString::fromStdString(outputs.back()->path()), "PNG"))
                throw CliError("cannot write " + out);
            written.push_back(out);
        }
        checkRows(rows);
    }
    commitOutputs(outputs);
    for (const auto& w : written) std::printf("wrote %s\n", w.c_str());
    return 0;
}

int exportItems(const Options& o) {
    QTemporaryDir work;
    ReportDocument q;
    HostEvents events;
    events.pagesDoing = "exporting page";
    q.SetEventSink(&events);
    if (o.flags.count("--wysiwyg")) q.SetPrintingMode(qpm_Wysiwyg);
    const auto rows = prepare(q, o, work);
    // Pages are written as they are drawn; no whole document is held.
    std::unique_ptr<OutputFile> output;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, &std::fclose);
    std::FILE* out = stdout;
    const auto target = o.get("--json");
    if (target) {
        output = openOutput(*target);
        file.reset(std::fopen(output->path().c_str(), "wb"));
        if (!file) throw CliError("cannot write " + *target + ": " + std::strerror(errno));
        out = file.get();
    }
    PageJson json(out);
    json.begin();
    const bool drawn = q.ExportItemsByPage([&](const std::shared_ptr<Page>& page) {
        json.page(*page);
        return !g_stopRequested;
    });
    throwIfStopped(); // the items written so far are not closed into a document that looks whole
    bool written = json.end();
    if (file) written = std::fclose(file.release()) == 0 && written;
    if (!written) throw CliError("cannot write " + (target ? *target : std::string("the items")));
    if (!drawn) throw CliError("the pages could not be drawn");
    checkRows(rows);
    if (output) {
        std::string error;
        if (!OutputFile::commitAll({output.get()}, error)) throw CliError(error);
        std::printf("wrote %s (%d page%s)\n", target->c_str(), json.pages(), json.pages() == 1 ? "" : "s");
    }
    return 0;
}

int print(const Options& o) {
    auto name = o.get("--printer");
    if (!name || name->empty()) throw CliError("print needs --printer NAME (see: quillstone printers)");
    QTemporaryDir work;
    ReportDocument q;
    HostEvents events;
    q.SetEventSink(&events);
    const auto rows = prepare(q, o, work);
    noteScreenOnly(q);
    struct Errors : HostEvents {
        int32_t issue = 0;
        void ReportErrorIssues(int32_t& id) override { issue = id; }
    } errors;
    q.SetEventSink(&errors);
    if (!q.PrintContent(*name)) {
        throwIfStopped(); // the job is dropped, not sent
        throw CliError("printing on '" + *name + "' failed (printer error " + std::to_string(errors.issue) +
                       "; installed printers: quillstone printers)");
    }
    checkRows(rows);
    std::printf("printed %d page%s on %s\n", pageCount(q), pageCount(q) == 1 ? "" : "s", name->c_str());
    return 0;
}

int printers() {
    for (const auto& n : ReportDocument::InstalledPrinters()) std::printf("%s\n", n.c_str());
    return 0;
}

int info(const Options& o) {
    QTemporaryDir work;
    ReportDocument q;
    q.SetState(rs_Design);
    loadReport(q, o, work);
    for (const auto& e : *q.ElementItems()) {
        std::printf("%s\n", e->Key().c_str());
        if (const auto& props = e->Properties())
            if (props->Count())
                for (const auto& p : *props->GetItems())
                    std::printf("  %s = %s\n", p->Key().c_str(), p->Value().c_str());
    }
    return 0;
}

} // namespace

int run(const std::vector<std::string>& args) {
    LibraryMessages messages;
    g_messages = &messages;
    struct Reset {
        ~Reset() { g_messages = nullptr; }
    } reset;
    // One error line: the library's reason, where it gives one, follows the program's own.
    auto fail = [&](const std::string& what) {
        const std::string reason = messages.reasonSince(0);
        if (reason.empty() || what.find(reason) != std::string::npos)
            std::fprintf(stderr, "quillstone: %s\n", what.c_str());
        else
            std::fprintf(stderr, "quillstone: %s (%s)\n", what.c_str(), reason.c_str());
        return 1;
    };
    try {
        if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
            std::fputs(kUsage, args.empty() ? stderr : stdout);
            return args.empty() ? 2 : 0;
        }
        const Options o = parse(args);
        const StopSignals stopSignals;
        int code = -1;
        if (o.command == "render") code = render(o);
        if (o.command == "export") code = exportItems(o);
        if (o.command == "print") code = print(o);
        if (o.command == "printers") code = printers();
        if (o.command == "info") code = info(o);
        if (code < 0) throw CliError("unknown command '" + o.command + "'");
        for (const auto& note : messages.notes()) std::fprintf(stderr, "note: %s\n", note.c_str());
        return code;
    } catch (const Stopped& e) {
        std::fprintf(stderr, "%squillstone: %s\n", terminal() ? "\n" : "", e.what());
        return 130; // as a shell reports a run ended by Ctrl+C
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

} // namespace quillstone::cli
