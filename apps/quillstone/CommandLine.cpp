#include "CommandLine.h"
#include "OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <unistd.h>

#include "page/Page.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "quillstone.h"

namespace quillstone::cli {

namespace {

struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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

void progress(const char* what, int32_t done, int32_t total) {
    if (!terminal()) return;
    std::fprintf(stderr, "\r%s %d/%d", what, done, total);
    if (done == total) std::fprintf(stderr, "\n");
    std::fflush(stderr);
}

// Collects the library's short messages ("err", ...) so that they become one error line.
struct MessageCollector {
    std::vector<std::string> messages;
    MessageHandler previous;
    MessageCollector() {
        previous = setMessageHandler(MessageHandler{[this](const std::string& t) { messages.push_back(t); },
                                                    [](const std::string&, const std::string&) { return true; }});
    }
    ~MessageCollector() { setMessageHandler(previous); }
};

// The host side of the control's events: number formatting for captions that ask for it.
struct HostEvents : QuillstoneEvents {
    void FormatNumber(std::string& Value, NumberFormat& ValueType, std::string&, std::string& CustomFormat) override {
        double v;
        if (!parseNumber(Value, v)) return;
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

std::string readAll(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.exists()) throw CliError("no such file: " + path);
    if (!f.open(QIODevice::ReadOnly)) throw CliError("cannot read " + path + ": " + f.errorString().toStdString());
    return f.readAll().toStdString();
}

bool isContainer(const std::string& path) {
    noxPacker packer;
    packer.SetIdentifier("SYSTEM3");
    return packer.IsContainerFile(path);
}

// Loads the report into the control; pictures named by relative paths are found beside it.
void loadReport(Quillstone& q, const Options& o, QTemporaryDir& work) {
    if (o.report.empty()) throw CliError("missing REPORT argument");
    readAll(o.report); // exists and is readable
    if (auto key = o.get("--key")) q.SetBuildCode(*key);
    MessageCollector messages;
    const QFileInfo info(QString::fromStdString(o.report));
    const QString previousDir = QDir::currentPath();
    QDir::setCurrent(info.absolutePath());
    bool ok;
    if (isContainer(o.report)) {
        q.SetTempFolder(QDir(work.path()).filePath(QString()).toStdString() + "/");
        q.SetReportFile(info.absoluteFilePath().toStdString());
        ok = q.InitialiseReportFile();
    } else {
        ok = q.LoadProjectFile(info.absoluteFilePath().toStdString());
    }
    QDir::setCurrent(previousDir);
    if (!ok) throw CliError("cannot read report file " + o.report);
    auto elements = q.GetElementItems();
    if (!elements || elements->Count() <= 1 || !messages.messages.empty()) {
        if (isContainer(o.report)) throw CliError("report " + o.report + " holds no readable layout (wrong --key?)");
        throw CliError("report " + o.report + " holds no layout elements");
    }
}

// Reads the rows that --data or --db names and hands them to the control with their column facts
// ("[SUM:KEY]" and the rest). A reader's error is the program's one error line.
void loadData(Quillstone& q, const Options& o) {
    const auto data = o.get("--data");
    const auto db = o.get("--db");
    const auto sql = o.get("--sql");
    if (data && db) throw CliError("give --data or --db, not both");
    if (o.get("--csv-separator") && !data) throw CliError("--csv-separator goes with --data ROWS.csv");
    if (sql && !db) throw CliError("--sql needs --db URL");
    if (!o.params.empty() && !db) throw CliError("--param goes with --db URL --sql QUERY");
    if (db && !sql) throw CliError("--db needs --sql QUERY");
    DataTable table;
    if (data) {
        DataFileOptions options;
        if (auto separator = o.get("--csv-separator"))
            if (!DataSource::ParseSeparator(*separator, options.Separator))
                throw CliError("--csv-separator takes comma, semicolon or tab");
        table = DataSource::LoadFile(*data, options);
    } else if (db) {
        DataQuery query{*db, *sql, {}};
        for (const auto& p : o.params) {
            const auto eq = p.find('=');
            if (eq == std::string::npos || eq == 0) throw CliError("--param takes NAME=VALUE, not '" + p + "'");
            query.Parameters.emplace_back(p.substr(0, eq), p.substr(eq + 1));
        }
        table = DataSource::LoadQuery(query);
    } else {
        return;
    }
    if (!table.Ok()) throw CliError(table.Error());
    q.AddDataItems(table);
}

// An output of this run under a temporary name; see OutputFile.
std::unique_ptr<OutputFile> openOutput(const std::string& target) {
    auto out = std::make_unique<OutputFile>(target);
    std::string error;
    if (!out->open(error)) throw CliError(error);
    return out;
}

// Puts every output of a successful run in place.
void commitOutputs(const std::vector<std::unique_ptr<OutputFile>>& outputs) {
    for (const auto& out : outputs) {
        std::string error;
        if (!out->commit(error)) throw CliError(error);
    }
}

// Writes data as one output: a failed write leaves the target as it was.
void writeFileAtomically(const std::string& path, const QByteArray& data) {
    auto out = openOutput(path);
    QFile f(QString::fromStdString(out->path()));
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.flush())
        throw CliError("cannot write " + path + ": " + f.errorString().toStdString());
    f.close();
    std::string error;
    if (!out->commit(error)) throw CliError(error);
}

void prepare(Quillstone& q, const Options& o, QTemporaryDir& work) {
    loadReport(q, o, work);
    loadData(q, o);
    q.SetState(rs_Preview);
}

int32_t pageCount(const Quillstone& q) { return std::max<int32_t>(1, q.MaxPages()); }

// Elements print only when their ONPRINTER is set; say so when some of the layout stays off paper.
void noteScreenOnly(const Quillstone& q) {
    int count = 0;
    for (const auto& e : *q.GetElementItems())
        if (e->DesignMark2() == 0 && !equalsNoCase(e->Key(), "MAINLAYOUT") && e->GetInt("ONPRINTER", 0) == 0) ++count;
    if (count)
        std::fprintf(stderr, "note: %d element%s without ONPRINTER=1 stay%s off paper\n", count, count == 1 ? "" : "s",
                     count == 1 ? "s" : "");
}

int render(const Options& o) {
    if (!o.get("--pdf") && !o.get("--png")) throw CliError("render needs --pdf OUT.pdf and/or --png PREFIX");
    QTemporaryDir work;
    Quillstone q;
    HostEvents events;
    q.SetEventSink(&events);
    if (auto zoom = o.get("--zoom")) {
        const int32_t level = textToInt(*zoom, -1);
        if (level < 0 || level > 8) throw CliError("--zoom takes a level from 0 (15%) to 8 (500%), 4 is 100%");
        q.SetZooming(static_cast<qsl_Zoom>(level));
    }
    prepare(q, o, work);
    const int32_t pages = pageCount(q);
    // Outputs go in place together once every one of them is complete.
    std::vector<std::unique_ptr<OutputFile>> outputs;
    std::vector<std::string> written;
    if (auto pdf = o.get("--pdf")) {
        noteScreenOnly(q);
        outputs.push_back(openOutput(*pdf));
        if (!q.ExportPdf(outputs.back()->path())) throw CliError("cannot write " + *pdf);
        written.push_back(*pdf + " (" + std::to_string(pages) + (pages == 1 ? " page)" : " pages)"));
    }
    if (auto prefix = o.get("--png")) {
        for (int32_t p = 0; p < pages; ++p) {
            progress("rendering page", p + 1, pages);
            q.SetPage(p);
            auto picture = q.CurrentPagePicture();
            if (!picture || picture->IsNull()) throw CliError("page " + std::to_string(p + 1) + " could not be drawn");
            const std::string out = *prefix + "-" + std::to_string(p + 1) + ".png";
            outputs.push_back(openOutput(out));
            if (!picture->Image().save(QString::fromStdString(outputs.back()->path()), "PNG"))
                throw CliError("cannot write " + out);
            written.push_back(out);
        }
    }
    commitOutputs(outputs);
    for (const auto& w : written) std::printf("wrote %s\n", w.c_str());
    return 0;
}

QJsonObject itemJson(PageItem& item) {
    static const char* const kKinds[] = {"rectangle", "text", "image", "", "barcode"};
    QJsonObject o;
    const int32_t kind = item.ItemType();
    o["kind"] = kind >= 0 && kind <= 4 ? kKinds[kind] : "unknown";
    o["box"] = QJsonObject{{"x1", item.X1()}, {"y1", item.Y1()}, {"x2", item.X2()}, {"y2", item.Y2()}};
    auto border = item.BorderClass();
    o["border"] =
        QJsonObject{{"size", item.BorderSize()},  {"color", item.BorderColor()},    {"left", border->LeftBorder()},
                    {"top", border->TopBorder()}, {"right", border->RightBorder()}, {"bottom", border->BottomBorder()}};
    if (kind == PageItem::Text) {
        auto t = item.TextElements();
        o["text"] = QJsonObject{{"caption", QString::fromStdString(t->Caption())},
                                {"font", QString::fromStdString(t->FontName())},
                                {"size", t->FontSize()},
                                {"bold", t->Bold()},
                                {"italic", t->Italic()},
                                {"underline", t->Underline()},
                                {"color", t->FontColor()},
                                {"hAlign", t->HAlign()},
                                {"vAlign", t->VAlign()},
                                {"backColor", QString::fromStdString(t->BackColor())}};
    } else if (kind == PageItem::Rectangle) {
        auto r = item.RectItem();
        QJsonObject rect{{"fill", r->FillRect()}};
        if (r->FillRect()) rect["backColor"] = static_cast<qint64>(r->BackColor());
        o["rect"] = rect;
    } else if (kind == PageItem::Image) {
        auto im = item.ImageItem();
        o["image"] = QJsonObject{{"x", im->ImageX1()},
                                 {"y", im->ImageY1()},
                                 {"widthPx", im->PictureWidth()},
                                 {"heightPx", im->PictureHeight()},
                                 {"autoFit", im->AutoFit()},
                                 {"url", QString::fromStdString(im->ImageUrl())}};
    } else if (kind == PageItem::Barcode) {
        auto b = item.BarCodeClass();
        o["barcode"] = QJsonObject{
            {"x", b->ImageX1()}, {"y", b->ImageY1()}, {"widthPx", b->PictureWidth()}, {"heightPx", b->PictureHeight()}};
    }
    return o;
}

int exportItems(const Options& o) {
    QTemporaryDir work;
    Quillstone q;
    HostEvents events;
    q.SetEventSink(&events);
    if (o.flags.count("--wysiwyg")) q.SetPrintingMode(qpm_Wysiwyg);
    prepare(q, o, work);
    auto pages = q.ExportItems();
    QJsonArray pagesJson;
    if (pages) {
        for (const auto& page : *pages) {
            QJsonArray items;
            for (const auto& item : *page->SubPages()) items.append(itemJson(*item));
            pagesJson.append(QJsonObject{{"page", QString::fromStdString(page->Key())}, {"items", items}});
        }
    }
    const QByteArray json = QJsonDocument(QJsonObject{{"unit", "mm"}, {"pages", pagesJson}}).toJson();
    if (auto out = o.get("--json")) {
        writeFileAtomically(*out, json);
        std::printf("wrote %s (%lld page%s)\n", out->c_str(), static_cast<long long>(pagesJson.size()),
                    pagesJson.size() == 1 ? "" : "s");
    } else {
        std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    }
    return 0;
}

int print(const Options& o) {
    auto name = o.get("--printer");
    if (!name || name->empty()) throw CliError("print needs --printer NAME (see: quillstone printers)");
    QTemporaryDir work;
    Quillstone q;
    HostEvents events;
    q.SetEventSink(&events);
    prepare(q, o, work);
    noteScreenOnly(q);
    struct Errors : HostEvents {
        int32_t issue = 0;
        void ReportErrorIssues(int32_t& id) override { issue = id; }
    } errors;
    q.SetEventSink(&errors);
    if (!q.PrintContent(*name))
        throw CliError("printing on '" + *name + "' failed (printer error " + std::to_string(errors.issue) +
                       "; installed printers: quillstone printers)");
    std::printf("printed %d page%s on %s\n", pageCount(q), pageCount(q) == 1 ? "" : "s", name->c_str());
    return 0;
}

int printers() {
    for (const auto& n : installedPrinters()) std::printf("%s\n", n.c_str());
    return 0;
}

int info(const Options& o) {
    QTemporaryDir work;
    Quillstone q;
    q.SetState(rs_Design);
    loadReport(q, o, work);
    for (const auto& e : *q.GetElementItems()) {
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
    try {
        if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
            std::fputs(kUsage, args.empty() ? stderr : stdout);
            return args.empty() ? 2 : 0;
        }
        const Options o = parse(args);
        if (o.command == "render") return render(o);
        if (o.command == "export") return exportItems(o);
        if (o.command == "print") return print(o);
        if (o.command == "printers") return printers();
        if (o.command == "info") return info(o);
        throw CliError("unknown command '" + o.command + "'");
    } catch (const CliError& e) {
        std::fprintf(stderr, "quillstone: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillstone: %s\n", e.what());
        return 1;
    }
}

} // namespace quillstone::cli
