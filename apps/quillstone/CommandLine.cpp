#include "CommandLine.h"
#include "Burst.h"
#include "ColumnNotes.h"
#include "Help.h"
#include "LibraryMessages.h"
#include "OutputFile.h"
#include "PageJson.h"
#include "RunCleanup.h"
#include "RunInputs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <unistd.h>
#include <unordered_set>

#include "quillstone.h"

namespace quillstone::cli {

namespace {

struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The library's messages of this run (set while run() runs).
LibraryMessages* g_messages = nullptr;

// What the run says of itself beside the library's notes (layout columns the rows lack, elements
// that stay off paper), and whether a note fails the run (--strict).
std::vector<std::string> g_notes;
bool g_strict = false;

// A note under --strict: exit code 2, no output written.
struct StrictFailure : CliError {
    StrictFailure() : CliError("--strict: a note fails the run; no output written") {}
};

void addNote(const std::string& note) {
    if (std::find(g_notes.begin(), g_notes.end(), note) == g_notes.end()) g_notes.push_back(note);
}

// Every note of the run so far: the program's own, then the library's.
std::vector<std::string> runNotes() {
    std::vector<std::string> notes = g_notes;
    if (g_messages)
        for (const auto& note : g_messages->notes()) notes.push_back(note);
    return notes;
}

// Called before outputs go in place (and before a job is sent to a printer).
void refuseNotesIfStrict() {
    if (g_strict && !runNotes().empty()) throw StrictFailure();
}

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

// Options of one command line: "--name value" pairs and bare flags.
struct Options {
    std::string command;
    std::string report;
    std::map<std::string, std::string> values;
    std::map<std::string, bool> flags;
    std::vector<std::string> params;      // every --param NAME=VALUE, in order
    std::vector<std::string> attachments; // every --attach FILE, in order
    // Named sets: --data SET=FILE, --db SET=URL with --sql SET=QUERY.
    struct Set {
        std::string name, file, url, sql;
    };
    std::vector<Set> sets;
    Set& set(const std::string& name) {
        for (Set& s : sets)
            if (QString::fromStdString(s.name).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
                return s;
        sets.push_back(Set{name, {}, {}, {}});
        return sets.back();
    }

    std::optional<std::string> get(const std::string& name) const {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
};

// "SET=VALUE" of the named forms of --data, --db and --sql: SET a plain name (letters, digits and
// '_', not starting with a digit). A --data path that names an existing file is that file, whatever
// it holds; a URL or a query never starts with such a name and '='.
bool namedValue(const std::string& option, const std::string& text, std::string& name, std::string& value) {
    const size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    for (size_t i = 0; i < eq; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!(std::isalnum(c) || c == '_') || (i == 0 && std::isdigit(c))) return false;
    }
    if (option == "--data" && QFileInfo::exists(QString::fromStdString(text))) return false;
    name = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

// "unknown command 'rendr'; did you mean render?"
std::string unknownCommand(const std::string& given) {
    const auto nearest = nearestName(given, commandNames());
    return "unknown command '" + given + "'" + (nearest ? "; did you mean " + *nearest + "?" : std::string());
}

// "unknown option --pfd; did you mean --pdf?": an option one or two letters from a known one.
std::string unknownOption(const std::string& given) {
    std::vector<std::string> names;
    for (const OptionSpec& option : knownOptions()) names.emplace_back(option.name);
    const auto nearest = nearestName(given, names);
    return "unknown option " + given + (nearest ? "; did you mean " + *nearest + "?" : std::string());
}

Options parse(const std::vector<std::string>& args) {
    Options o;
    if (args.empty()) throw CliError("missing command");
    o.command = args[0];
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) == 0) {
            const auto& known = knownOptions();
            auto it = std::find_if(known.begin(), known.end(), [&](const OptionSpec& s) { return a == s.name; });
            if (it == known.end()) throw CliError(unknownOption(a));
            if (it->takesValue) {
                if (i + 1 >= args.size()) throw CliError("option " + a + " needs a value");
                std::string name, value;
                if (a == "--param")
                    o.params.push_back(args[++i]);
                else if (a == "--attach")
                    o.attachments.push_back(args[++i]);
                else if ((a == "--data" || a == "--db" || a == "--sql") && namedValue(a, args[i + 1], name, value)) {
                    Options::Set& set = o.set(name);
                    std::string& field = a == "--data" ? set.file : a == "--db" ? set.url : set.sql;
                    if (!field.empty()) throw CliError(a + " " + name + "=... is given twice");
                    field = value;
                    ++i;
                } else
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

int32_t readInt(const std::string& text, int32_t fallback) {
    int32_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() ? v : fallback;
}

// One line on standard error. Whatever it quotes from files and databases has been shortened
// where it was quoted; here every control character left (a line break, an escape sequence from a
// path) is shown escaped, so the line stays one line and cannot act on the terminal.
void errorLine(const std::string& line) {
    const std::string shown = shownText(line, std::string::npos);
    std::fprintf(stderr, "%s\n", shown.c_str());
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

// The host side of the control's events: progress through long page loops. Captions that ask for
// a format are formatted by the library's formatter (LayoutNumberFormatter): in the layout's
// LOCALE, and a layout without one as the program always printed it.
struct HostEvents : ReportDocumentEvents {
    const char* pagesDoing = "page";
    Progress progress;
    int32_t pagesDone = 0; // of the last page loop: the pages it wrote, whatever was counted before
    void PageProgress(int32_t& Page, int32_t& PageCount, int16_t& Cancel) override {
        progress(pagesDoing, Page, PageCount);
        pagesDone = std::max(pagesDone, Page);
        if (g_stopRequested) Cancel = 1;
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
    // Page pictures are the page itself; --framed keeps the preview's border, frame and shadow.
    if (!o.flags.count("--framed")) q.SetCanvasPadding(0);
    q.SetPictureFolder(info.absolutePath().toStdString());
    bool ok;
    if (container) {
        q.SetTempFolder(QDir(work.path()).filePath(QString()).toStdString() + "/");
        q.SetReportFile(path);
        ok = q.InitialiseReportFile();
    } else {
        ok = q.LoadProjectFile(path);
    }
    const std::shared_ptr<Error> loadError = q.getLastError();
    auto elements = q.ElementItems();
    const bool layoutRead = elements && elements->Count() > 1;
    // A file that gave no layout: a report file most likely saved with another key (which
    // deciphers none), a text that holds none.
    if (!layoutRead && (ok || (loadError && loadError->Number() == qerr_BadFileFormat))) {
        if (container) throw CliError("report " + o.report + " holds no readable layout (wrong --key?)");
        throw CliError("report " + o.report + " holds no layout elements");
    }
    if (!ok)
        throw CliError("cannot read report file " + o.report +
                       (loadError ? std::string(" (") + loadError->what() + ")" : std::string()));
}

// The columns a layout may show: those whose key is the whole value of a property of one of its
// elements (a member's DATAKEY, or its CAPTION standing for it) or a name in brackets inside one
// ("[KEY]", "[SUM:KEY]"). The rows keep only these, so a wide file costs no more than the columns
// the report shows; the column facts count them all.
std::function<bool(const std::string&)> usedColumns(const ReportDocument& q, const Options& o) {
    auto names = std::make_shared<std::unordered_set<std::string, NoCaseHash, NoCaseEqual>>();
    if (auto key = o.get("--split-by")) names->insert(*key); // the documents are cut where it changes
    // The master rows' columns that named queries bind their parameters to.
    for (const Options::Set& set : o.sets)
        for (const std::string& name : DataSource::QueryParameters(set.sql)) names->insert(name);
    for (const auto& e : *q.ElementItems()) {
        const auto& props = e->Properties();
        if (!props) continue;
        for (const auto& p : *props->GetItems()) {
            const std::string& value = p->Value();
            names->insert(value);
            // A link of two columns ("ORDER_ID=ORDER_ID") and lists of them ("REGION,COUNTRY").
            if (value.find_first_of("=,") != std::string::npos)
                for (const QString& part : QString::fromStdString(value).split(QRegularExpression("[=,]")))
                    names->insert(part.trimmed().toStdString());
            for (size_t open = value.find('['); open != std::string::npos; open = value.find('[', open + 1)) {
                const size_t close = value.find(']', open);
                if (close == std::string::npos) break;
                const std::string inside = value.substr(open + 1, close - open - 1);
                names->insert(inside);
                if (const size_t colon = inside.rfind(':'); colon != std::string::npos)
                    names->insert(inside.substr(colon + 1));
            }
        }
    }
    return [names](const std::string& key) { return names->count(key) > 0; };
}

// The files and databases of the named sets: those of the command line and those the report keeps.
void addSetInputs(RunInputs& inputs, const Options& o, const DataConnection& stored) {
    for (const Options::Set& set : o.sets) {
        if (!set.file.empty()) inputs.add(set.file);
        if (!set.url.empty()) inputs.addDatabase(set.url);
    }
    for (const DataConnection::Set& set : stored.Sets) {
        if (!set.File.empty()) inputs.add(set.File);
        if (!set.Url.empty()) inputs.addDatabase(set.Url);
    }
}

// No output of a run may be one of its inputs, however the two paths are spelled or linked:
// checked before anything is read, in one line.
void refuseOutputsOverInputs(const Options& o, const DataConnection& stored = DataConnection()) {
    RunInputs inputs;
    inputs.add(o.report);
    if (auto data = o.get("--data")) inputs.add(*data);
    if (auto db = o.get("--db")) inputs.addDatabase(*db);
    if (!stored.File.empty()) inputs.add(stored.File);
    if (!stored.Url.empty()) inputs.addDatabase(stored.Url);
    addSetInputs(inputs, o, stored);
    for (const std::string& attached : o.attachments) inputs.add(attached);
    std::string clash;
    const char* const kOutputs[] = {"--pdf", "--json", "--xlsx", "--csv"};
    for (const char* option : kOutputs)
        if (auto out = o.get(option); out && clash.empty()) clash = inputs.clash(option, *out);
    // Nor may two outputs be one file: the second would replace the first.
    const auto same = [](const std::string& a, const std::string& b) {
        const QFileInfo x(QString::fromStdString(a)), y(QString::fromStdString(b));
        return QDir::cleanPath(x.absoluteFilePath()) == QDir::cleanPath(y.absoluteFilePath()) ||
               (x.exists() && y.exists() && x.canonicalFilePath() == y.canonicalFilePath());
    };
    for (size_t i = 0; i < std::size(kOutputs) && clash.empty(); ++i)
        for (size_t j = i + 1; j < std::size(kOutputs) && clash.empty(); ++j)
            if (auto a = o.get(kOutputs[i]), b = o.get(kOutputs[j]); a && b && same(*a, *b))
                clash = std::string(kOutputs[i]) + " and " + kOutputs[j] + " name the same file";
    if (auto prefix = o.get("--png"); prefix && clash.empty()) clash = inputs.clashPages(*prefix);
    if (!clash.empty()) throw CliError(clash);
}

// Hands the rows that --data or --db names to the control as a row source, with their column
// facts ("[SUM:KEY]" and the rest). The rows are read once and kept out of memory; each page's rows
// are read back when it is drawn. A reader's error is the program's one error line.
// The --param values; one that names a parameter the query already has replaces its value.
void addParams(DataQuery& query, const std::vector<std::string>& params, bool replace) {
    for (const auto& p : params) {
        const auto eq = p.find('=');
        if (eq == std::string::npos || eq == 0) throw CliError("--param takes NAME=VALUE, not '" + p + "'");
        const std::string name = p.substr(0, eq), value = p.substr(eq + 1);
        auto kept = std::find_if(query.Parameters.begin(), query.Parameters.end(),
                                 [&](const auto& given) { return given.first == name; });
        if (replace && kept != query.Parameters.end())
            kept->second = value;
        else
            query.Parameters.emplace_back(name, value);
    }
}

// The --param values a query of the run takes: every one when the run has no named query (a
// parameter the query lacks is then its error), else those the query names.
std::vector<std::string> runParams(const Options& o, const std::string& sql) {
    if (std::none_of(o.sets.begin(), o.sets.end(), [](const Options::Set& set) { return !set.sql.empty(); }))
        return o.params;
    const std::vector<std::string> names = DataSource::QueryParameters(sql);
    std::vector<std::string> taken;
    for (const std::string& p : o.params) {
        const std::string name = p.substr(0, p.find('='));
        if (std::find(names.begin(), names.end(), name) != names.end()) taken.push_back(p);
    }
    return taken;
}

// A layout column the rows do not have shows empty cells, an unread "[SUM:KEY]" and facts of
// nothing: said in one note, with the nearest column the rows have.
void noteMissingColumns(const ReportDocument& q, const SpooledRows& rows) {
    std::vector<std::string> columns;
    for (const ColumnFacts& column : rows.Facts().Columns()) columns.push_back(column.Key);
    const std::string note = missingColumnsNote(layoutColumns(*q.ElementItems()), columns);
    if (note.empty()) return;
    addNote(note);
    refuseNotesIfStrict();
}

std::shared_ptr<SpooledRows> loadData(ReportDocument& q, const Options& o) {
    const auto data = o.get("--data");
    const auto db = o.get("--db");
    const auto sql = o.get("--sql");
    // Without --data or --db, the rows file or query the report keeps (none in older reports).
    const DataConnection stored =
        data || db ? DataConnection()
                   : DataConnection::Read(*q.ElementItems(),
                                          QFileInfo(QString::fromStdString(o.report)).absolutePath().toStdString());
    if (data && db) throw CliError("give --data or --db, not both");
    if (o.get("--csv-separator") && !data && !o.get("--csv"))
        throw CliError("--csv-separator goes with --data ROWS.csv or --csv OUT.csv");
    if (sql && !db) throw CliError("--sql needs --db URL");
    const bool namedQuery =
        std::any_of(o.sets.begin(), o.sets.end(), [](const Options::Set& set) { return !set.sql.empty(); });
    if (!o.params.empty() && !db && stored.Url.empty() && !namedQuery)
        throw CliError("--param goes with --db URL --sql QUERY");
    if (db && !sql) throw CliError("--db needs --sql QUERY");
    if (!stored.IsEmpty()) refuseOutputsOverInputs(o, stored);
    std::shared_ptr<SpooledRows> rows;
    if (data) {
        DataFileOptions options;
        if (auto separator = o.get("--csv-separator"))
            if (!DataSource::ParseSeparator(*separator, options.Separator))
                throw CliError("--csv-separator takes comma, semicolon or tab");
        rows = std::make_shared<SpooledRows>(*DataSource::OpenFile(*data, options), usedColumns(q, o));
    } else if (db) {
        DataQuery query{*db, *sql, {}};
        addParams(query, runParams(o, *sql), false);
        rows = std::make_shared<SpooledRows>(*DataSource::OpenQuery(query), usedColumns(q, o));
    } else if (!stored.File.empty()) {
        rows =
            std::make_shared<SpooledRows>(*DataSource::OpenFile(stored.File, stored.FileOptions()), usedColumns(q, o));
    } else if (!stored.Url.empty()) {
        // A kept query runs as --sql does: read-only, its values bound, never pasted into it.
        if (stored.Query.empty()) throw CliError("the report keeps a database URL (DATAURL) but no query (DATAQUERY)");
        DataQuery query = stored.ToQuery();
        addParams(query, runParams(o, stored.Query), true);
        rows = std::make_shared<SpooledRows>(*DataSource::OpenQuery(query), usedColumns(q, o));
    } else {
        return nullptr;
    }
    if (!rows->Ok()) throw CliError(rows->Error());
    noteMissingColumns(q, *rows);
    q.SetRowSource(rows);
    return rows;
}

// Rows that could not be read back while the pages were drawn fail the run.
void checkRows(const std::shared_ptr<SpooledRows>& rows) {
    if (rows && !rows->Error().empty()) throw CliError(rows->Error());
}

// The named sets of a run, kept so that a fault met while the pages were drawn fails it.
struct RunSets {
    std::vector<std::shared_ptr<SpooledRows>> rows;
    std::vector<std::shared_ptr<DetailSource>> lines;
    // The first fault of any set; empty while all is well.
    std::string error() const {
        for (const auto& r : rows)
            if (!r->Error().empty()) return r->Error();
        for (const auto& l : lines)
            if (!l->Error().empty()) return l->Error();
        return {};
    }
};

// Hands the named sets to the document: those of the command line, and those the report keeps
// under other names. A rows file and a query whose parameters all have values are read once and
// kept out of memory, as the report's rows are; a query with parameters left to bind runs once per
// master row, bound to its columns.
RunSets loadSets(ReportDocument& q, const Options& o) {
    const DataConnection stored = DataConnection::Read(
        *q.ElementItems(), QFileInfo(QString::fromStdString(o.report)).absolutePath().toStdString());
    std::vector<DataConnection::Set> sets;
    for (const Options::Set& given : o.sets) {
        const std::string& n = given.name;
        if (!given.file.empty() && !given.url.empty())
            throw CliError("give --data " + n + "=FILE or --db " + n + "=URL, not both");
        if (given.file.empty() && given.url.empty()) throw CliError("--sql " + n + "=QUERY needs --db " + n + "=URL");
        if (!given.url.empty() && given.sql.empty()) throw CliError("--db " + n + "=URL needs --sql " + n + "=QUERY");
        if (!given.file.empty() && !given.sql.empty())
            throw CliError("--sql " + n + "=QUERY goes with --db " + n + "=URL, not with --data");
        DataConnection::Set set;
        set.Name = n;
        set.File = given.file;
        set.Url = given.url;
        set.Query = given.sql;
        if (auto separator = o.get("--csv-separator"))
            if (!DataSource::ParseSeparator(*separator, set.Separator))
                throw CliError("--csv-separator takes comma, semicolon or tab");
        sets.push_back(std::move(set));
    }
    for (const DataConnection::Set& kept : stored.Sets)
        if (std::none_of(sets.begin(), sets.end(), [&](const DataConnection::Set& given) {
                return QString::fromStdString(given.Name)
                           .compare(QString::fromStdString(kept.Name), Qt::CaseInsensitive) == 0;
            }))
            sets.push_back(kept);
    RunSets loaded;
    const auto keep = usedColumns(q, o);
    for (const DataConnection::Set& set : sets) {
        if (!set.File.empty()) {
            auto rows = std::make_shared<SpooledRows>(*DataSource::OpenFile(set.File, set.FileOptions()), keep);
            if (!rows->Ok()) throw CliError(rows->Error());
            q.AddDataSet(set.Name, rows);
            loaded.rows.push_back(rows);
            continue;
        }
        if (set.Query.empty()) throw CliError("the set " + set.Name + " keeps a database URL but no query");
        DataQuery query = set.ToQuery();
        addParams(query, runParams(o, set.Query), true);
        const std::vector<std::string> names = DataSource::QueryParameters(set.Query);
        const bool bound = std::any_of(names.begin(), names.end(), [&](const std::string& name) {
            return std::none_of(query.Parameters.begin(), query.Parameters.end(),
                                [&](const auto& given) { return given.first == name || given.first == ":" + name; });
        });
        if (bound) {
            auto lines = DataSource::LinesQuery(query);
            q.AddDataSet(set.Name, lines);
            loaded.lines.push_back(lines);
        } else {
            auto rows = std::make_shared<SpooledRows>(*DataSource::OpenQuery(query), keep);
            if (!rows->Ok()) throw CliError(rows->Error());
            q.AddDataSet(set.Name, rows);
            loaded.rows.push_back(rows);
        }
    }
    // With named queries each takes the --param values it names: one that no query of the run names
    // is a mistake, said before anything is drawn.
    if (std::any_of(sets.begin(), sets.end(), [](const DataConnection::Set& set) { return !set.Query.empty(); })) {
        std::vector<std::string> queries;
        if (auto sql = o.get("--sql"))
            queries.push_back(*sql);
        else if (!o.get("--data") && !stored.Url.empty())
            queries.push_back(stored.Query);
        for (const DataConnection::Set& set : sets) queries.push_back(set.Query);
        for (const std::string& p : o.params) {
            const std::string name = p.substr(0, p.find('='));
            if (std::none_of(queries.begin(), queries.end(), [&](const std::string& sql) {
                    const auto names = DataSource::QueryParameters(sql);
                    return std::find(names.begin(), names.end(), name) != names.end();
                }))
                throw CliError("--param " + name + ": no query of the run has the parameter :" + name);
        }
    }
    return loaded;
}

void checkSets(const RunSets& sets) {
    if (const std::string error = sets.error(); !error.empty()) throw CliError(error);
}

// An output of this run under a temporary name; see OutputFile.
std::unique_ptr<OutputFile> openOutput(const std::string& target) {
    auto out = std::make_unique<OutputFile>(target);
    std::string error;
    if (!out->open(error)) throw CliError(error);
    return out;
}

// "cannot write OUT", with the reason a writer that gives none may have had.
std::string cannotWrite(const std::string& target) {
    const std::string why = OutputFile::writeProblem(target);
    return "cannot write " + target + (why.empty() ? std::string() : " (" + why + ")");
}

// A finished output made under the path it was given goes without a name until the run ends.
void takeIn(OutputFile& out) {
    std::string error;
    if (!out.adopt(error)) throw CliError(error);
}

// A page picture is encoded in memory and written by the program, so that a write error (a full
// disk) is the run's one line rather than the image library's own.
void writePng(const QImage& image, OutputFile& out) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw CliError("cannot write " + out.target() + ": the picture could not be encoded");
    std::string error;
    if (!out.write(bytes, error)) throw CliError(error);
}

// Puts every output of a successful run in place, or none of them.
void commitOutputs(const std::vector<std::unique_ptr<OutputFile>>& outputs) {
    refuseNotesIfStrict();
    std::vector<OutputFile*> all;
    for (const auto& out : outputs) all.push_back(out.get());
    std::string error;
    if (!OutputFile::commitAll(all, error)) throw CliError(error);
}

// The report's rows and its named sets.
struct RunData {
    std::shared_ptr<SpooledRows> rows;
    RunSets sets;
};

void checkRows(const RunData& data) {
    checkRows(data.rows);
    checkSets(data.sets);
}

RunData prepare(ReportDocument& q, const Options& o, QTemporaryDir& work) {
    loadReport(q, o, work);
    RunData data;
    data.rows = loadData(q, o);
    data.sets = loadSets(q, o);
    q.SetState(rs_Preview);
    throwIfStopped(); // stopped while the rows were read: no output is opened
    return data;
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
        addNote(std::to_string(count) +
                (count == 1 ? " element without ONPRINTER=1 stays" : " elements without ONPRINTER=1 stay") +
                " off paper");
}

// Attached files are streamed into every PDF of the run; files that large together are a mistake,
// not an invoice and its rows.
constexpr int64_t kMaxAttachmentBytes = 256LL * 1024 * 1024;

bool anyPdfOption(const Options& o) {
    for (const char* name : {"--title", "--author", "--subject", "--keywords"})
        if (o.get(name)) return true;
    return o.flags.count("--pdfa") || !o.attachments.empty();
}

// The document information, archival form and attached files of --pdf: the options given, the
// layout's DOCTITLE and the rest where they are not.
PdfOptions pdfOptions(const Options& o) {
    if (anyPdfOption(o) && (o.command != "render" || !o.get("--pdf")))
        throw CliError("--title, --author, --subject, --keywords, --pdfa and --attach go with render --pdf");
    PdfOptions options;
    options.Title = o.get("--title").value_or("");
    options.Author = o.get("--author").value_or("");
    options.Subject = o.get("--subject").value_or("");
    options.Keywords = o.get("--keywords").value_or("");
    options.PdfA = o.flags.count("--pdfa") > 0;
    if (options.PdfA && !o.attachments.empty())
        throw CliError("--attach cannot go with --pdfa: PDF/A-1b does not allow attached files");
    int64_t total = 0;
    for (const std::string& path : o.attachments) {
        const std::string problem = inputFileProblem(path, kMaxAttachmentBytes);
        if (!problem.empty()) throw CliError("--attach: " + problem);
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) throw CliError("--attach: cannot read " + path);
        if ((total += file.size()) > kMaxAttachmentBytes)
            throw CliError("--attach: the attached files come to more than 256 MiB together");
        // The bytes are read as each PDF is written, a piece at a time.
        const QFileInfo info(file);
        options.Attachments.push_back(PdfOptions::Attachment{info.fileName().toStdString(), std::string(),
                                                             QMimeDatabase().mimeTypeForFile(info).name().toStdString(),
                                                             info.absoluteFilePath().toStdString()});
    }
    return options;
}

// The data field's rows as a spreadsheet (--xlsx) and as CSV (--csv, with --csv-separator as for
// reading), each under a temporary name like the other outputs.
void writeTables(ReportDocument& q, const Options& o, HostEvents& events,
                 std::vector<std::unique_ptr<OutputFile>>& outputs, std::vector<std::string>& written) {
    for (const char* flag : {"--xlsx", "--csv"}) {
        const auto target = o.get(flag);
        if (!target) continue;
        char separator = ',';
        if (auto given = o.get("--csv-separator"))
            if (!DataSource::ParseSeparator(*given, separator))
                throw CliError("--csv-separator takes comma, semicolon or tab");
        outputs.push_back(openOutput(*target));
        events.pagesDoing = "writing row";
        std::string error;
        const bool xlsx = std::string(flag) == "--xlsx";
        const bool ok = xlsx ? q.ExportXlsx(outputs.back()->path(), &error)
                             : q.ExportCsv(outputs.back()->path(), separator, &error, o.flags.count("--csv-raw") > 0);
        throwIfStopped();
        if (!ok) throw CliError("cannot write " + *target + ": " + error);
        written.push_back(*target);
    }
}

int render(const Options& o) {
    if (!o.get("--pdf") && !o.get("--png") && !o.get("--xlsx") && !o.get("--csv"))
        throw CliError("render needs --pdf OUT.pdf, --png PREFIX, --xlsx OUT.xlsx or --csv OUT.csv");
    refuseOutputsOverInputs(o);
    const PdfOptions document = pdfOptions(o);
    QTemporaryDir work;
    ReportDocument q;
    HostEvents events;
    q.SetNumberFormatter(LayoutNumberFormatter());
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
        events.pagesDone = 0;
        if (!q.ExportPdf(outputs.back()->path(), document)) {
            throwIfStopped();
            throw CliError(cannotWrite(*pdf));
        }
        checkRows(rows);
        if (o.get("--png")) takeIn(*outputs.back()); // while the pictures are made, it has no name
        // The pages the PDF holds: rows cut per page can make more than were counted before.
        const int32_t done = std::max(events.pagesDone, 1);
        written.push_back(*pdf + " (" + std::to_string(done) + (done == 1 ? " page)" : " pages)"));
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
            writePng(picture->Image(), *outputs.back());
            written.push_back(out);
        }
        checkRows(rows);
    }
    writeTables(q, o, events, outputs, written);
    checkRows(rows);
    commitOutputs(outputs);
    for (const auto& w : written) std::printf("wrote %s\n", w.c_str());
    return 0;
}

// render --split-by: one document per run of equal values of a column (Burst.h), each made as
// render makes one report.
int burst(const Options& o) {
    cleanup::setStoppedLine("quillstone: stopped; run again with --resume to finish");
    BurstSettings settings =
        burstSettings([&o](const std::string& name) { return o.get(name); }, o.flags.count("--resume") > 0);
    settings.pdfOptions = pdfOptions(o);
    if (auto zoom = o.get("--zoom")) {
        settings.zoom = readInt(*zoom, -1);
        if (settings.zoom < 0 || settings.zoom > 8)
            throw CliError("--zoom takes a level from 0 (15%) to 8 (500%), 4 is 100%");
    }
    if (auto given = o.get("--csv-separator"); given && o.get("--csv"))
        if (!DataSource::ParseSeparator(*given, settings.csvSeparator))
            throw CliError("--csv-separator takes comma, semicolon or tab");
    settings.csvRaw = o.flags.count("--csv-raw") > 0;
    RunInputs inputs;
    inputs.add(o.report);
    if (auto data = o.get("--data")) inputs.add(*data);
    if (auto db = o.get("--db")) inputs.addDatabase(*db);
    addSetInputs(inputs, o, DataConnection());
    for (const std::string& attached : o.attachments) inputs.add(attached);
    BurstHooks hooks;
    hooks.inputs = &inputs;
    // Each worker reads the named sets for its own document: a query bound per master row keeps
    // its connection, which one thread uses at a time.
    auto workerSets = std::make_shared<std::map<const ReportDocument*, RunSets>>();
    hooks.loadReport = [&o, &settings, workerSets](ReportDocument& q, QTemporaryDir& work) {
        loadReport(q, o, work);
        if (settings.zoom >= 0) q.SetZooming(static_cast<qsl_Zoom>(settings.zoom));
        (*workerSets)[&q] = loadSets(q, o);
    };
    hooks.documentError = [workerSets](const ReportDocument& q) {
        const auto it = workerSets->find(&q);
        return it == workerSets->end() ? std::string() : it->second.error();
    };
    hooks.loadRows = [&o](ReportDocument& q) { return loadData(q, o); };
    // Each document is finished once begun: a stop takes effect between documents.
    struct BurstEvents : HostEvents {
        void PageProgress(int32_t&, int32_t&, int16_t&) override {}
    };
    hooks.events = [](ReportDocument& q) -> std::unique_ptr<ReportDocumentEvents> {
        q.SetNumberFormatter(LayoutNumberFormatter());
        return std::make_unique<BurstEvents>();
    };
    hooks.stopRequested = [] { return g_stopRequested.load(); };
    return runBurst(settings, hooks);
}

int exportItems(const Options& o) {
    refuseOutputsOverInputs(o);
    QTemporaryDir work;
    ReportDocument q;
    HostEvents events;
    q.SetNumberFormatter(LayoutNumberFormatter());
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
        std::string error;
        file.reset(output->stream(error));
        if (!file) throw CliError(error);
        out = file.get();
    }
    PageJson json(out);
    json.begin();
    const bool drawn = q.ExportItemsByPage([&](const std::shared_ptr<Page>& page) {
        json.page(*page);
        return !g_stopRequested && !json.failed(); // a closed pipe or a full disk ends the loop
    });
    throwIfStopped(); // the items written so far are not closed into a document that looks whole
    bool written = json.end();
    int writeError = json.error();
    if (file) {
        const bool closed = std::fclose(file.release()) == 0;
        if (!closed && !writeError) writeError = errno;
        written = closed && written;
    }
    if (!written)
        throw CliError("cannot write " + (target ? *target : std::string("the items")) +
                       (writeError ? std::string(": ") + std::strerror(writeError) : std::string()));
    if (!drawn) throw CliError("the pages could not be drawn");
    checkRows(rows);
    refuseNotesIfStrict(); // the items on standard output are written; a file goes in place only now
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
    q.SetNumberFormatter(LayoutNumberFormatter());
    q.SetEventSink(&events);
    const auto rows = prepare(q, o, work);
    noteScreenOnly(q);
    struct Errors : HostEvents {
        int32_t issue = 0;
        void ReportErrorIssues(int32_t& id) override { issue = id; }
    } errors;
    q.SetEventSink(&errors);
    refuseNotesIfStrict();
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
        // What the designer's red frame would say.
        if (const std::string why = q.PlacementProblem(e->Key()); !why.empty())
            std::printf("  warning: %s\n", why.c_str());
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
            errorLine("quillstone: " + what);
        else
            errorLine("quillstone: " + what + " (" + reason + ")");
        return 1;
    };
    g_notes.clear();
    g_strict = false;
    try {
        if (args.empty()) {
            std::fputs(usage().c_str(), stderr);
            return 2;
        }
        const std::string& command = args[0];
        if (command == "--version" || command == "-V") {
            std::fputs(versionText().c_str(), stdout);
            return 0;
        }
        if (command == "--help" || command == "-h" || command == "help") {
            if (command == "help" && args.size() > 1) {
                const std::string text = usage(args[1]);
                if (text.empty()) throw CliError(unknownCommand(args[1]));
                std::fputs(text.c_str(), stdout);
            } else {
                std::fputs(usage().c_str(), stdout);
            }
            return 0;
        }
        if (usage(command).empty()) throw CliError(unknownCommand(command));
        // COMMAND --help, wherever it stands and whatever else the line holds.
        if (std::find_if(args.begin() + 1, args.end(),
                         [](const std::string& a) { return a == "--help" || a == "-h"; }) != args.end()) {
            std::fputs(usage(command).c_str(), stdout);
            return 0;
        }
        const Options o = parse(args);
        if (o.flags.count("--csv-raw") && !o.get("--csv")) throw CliError("--csv-raw goes with --csv OUT.csv");
        // A command without its report says so before anything else, then how it is used.
        if (takesReport(command) && o.report.empty()) {
            errorLine("quillstone: no report named");
            std::fputs(usage(command).c_str(), stderr);
            return 1;
        }
        g_strict = o.flags.count("--strict") > 0;
        if (o.command != "render") pdfOptions(o); // refuses PDF options where no PDF is written
        if (o.flags.count("--framed") && (o.command != "render" || !o.get("--png")))
            throw CliError("--framed goes with render --png");
        const StopSignals stopSignals;
        int code = -1;
        if (o.command == "render") code = o.get("--split-by") ? burst(o) : render(o);
        if (o.command == "export") code = exportItems(o);
        if (o.command == "print") code = print(o);
        if (o.command == "printers") code = printers();
        if (o.command == "info") code = info(o);
        const std::vector<std::string> notes = runNotes();
        for (const auto& note : notes) errorLine("note: " + note);
        // Documents of --split-by are written as they finish: a note fails the run afterwards.
        if (g_strict && !notes.empty()) {
            errorLine("quillstone: --strict: a note fails the run");
            return 2;
        }
        return code;
    } catch (const StrictFailure& e) {
        for (const auto& note : runNotes()) errorLine("note: " + note);
        errorLine(std::string("quillstone: ") + e.what());
        return 2;
    } catch (const Stopped& e) {
        std::fprintf(stderr, "%squillstone: %s\n", terminal() ? "\n" : "", e.what());
        return 130; // as a shell reports a run ended by Ctrl+C
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

} // namespace quillstone::cli
