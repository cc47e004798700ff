// Reading 100,000 rows of six columns from each data source:
//  - BM_Stream/<source>: rows one at a time through RowReader::Next, each dropped after use (how a
//    page-by-page row source reads), with the column facts gathered on the way.
//  - BM_Table/<source>: all rows into a DataTable, as the control takes them today.
//  - BM_QtJsonDocument: the same JSON file parsed whole with QJsonDocument and turned into rows,
//    the way the program read rows before the streaming reader (the baseline).
//  - BM_Peak/<source>/<form>: peak memory of a process that does only that read, less the peak of
//    a process that starts and reads nothing; measured with wait4() on a child process.
// Rows per second are in the rows_per_s counter; peak memory in peak_MiB, with the data file's
// size beside it in file_MiB.
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "data/DataCells.h"
#include "data/DataSource.h"
#include "platform/Numbers.h"
#include "render/DataItemCollection.h"

using namespace quillstone;

namespace {

constexpr int kRows = 100000;

struct Files {
    QTemporaryDir dir;
    std::string json, csv, sqlite;
};

// The same rows in the three forms: ID, NAME, QTY, PRICE, AMOUNT, SHIPPED.
Files& files() {
    static Files* f = [] {
        auto* files = new Files();
        files->json = files->dir.filePath("rows.json").toStdString();
        files->csv = files->dir.filePath("rows.csv").toStdString();
        files->sqlite = files->dir.filePath("rows.db").toStdString();
        QFile json(QString::fromStdString(files->json)), csv(QString::fromStdString(files->csv));
        if (!json.open(QIODevice::WriteOnly) || !csv.open(QIODevice::WriteOnly)) std::abort();
        json.write("[\n");
        csv.write("ID,NAME,QTY,PRICE,AMOUNT,SHIPPED\r\n");
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-make");
        db.setDatabaseName(QString::fromStdString(files->sqlite));
        if (!db.open()) std::abort();
        QSqlQuery q(db);
        q.exec("CREATE TABLE rows (ID INTEGER, NAME TEXT, QTY INTEGER, PRICE REAL, AMOUNT REAL, SHIPPED TEXT)");
        db.transaction();
        q.prepare("INSERT INTO rows VALUES (?, ?, ?, ?, ?, ?)");
        for (int i = 1; i <= kRows; ++i) {
            const int qty = i % 9 + 1;
            const int cents = (i * 3701) % 100000;
            const QByteArray name = "Product " + QByteArray::number(i % 500);
            const QByteArray price = QByteArray::number(cents / 100.0, 'f', 2);
            const QByteArray amount = QByteArray::number(cents * qty / 100.0, 'f', 2);
            const QByteArray day = QDate(2026, 1, 1).addDays(i % 365).toString(Qt::ISODate).toUtf8();
            json.write(QByteArray(i > 1 ? ",\n" : "") + "{\"ID\": " + QByteArray::number(i) + ", \"NAME\": \"" + name +
                       "\", \"QTY\": " + QByteArray::number(qty) + ", \"PRICE\": \"" + price + "\", \"AMOUNT\": \"" +
                       amount + "\", \"SHIPPED\": \"" + day + "\"}");
            csv.write(QByteArray::number(i) + "," + name + "," + QByteArray::number(qty) + "," + price + "," + amount +
                      "," + day + "\r\n");
            q.addBindValue(i);
            q.addBindValue(QString::fromUtf8(name));
            q.addBindValue(qty);
            q.addBindValue(price.toDouble());
            q.addBindValue(amount.toDouble());
            q.addBindValue(QString::fromUtf8(day));
            if (!q.exec()) std::abort();
        }
        db.commit();
        json.write("\n]\n");
        return files;
    }();
    return *f;
}

std::unique_ptr<RowReader> open(const std::string& source) {
    Files& f = files();
    if (source == "json") return DataSource::OpenFile(f.json);
    if (source == "csv") return DataSource::OpenFile(f.csv);
    return DataSource::OpenQuery({"sqlite:" + f.sqlite, "SELECT * FROM rows", {}});
}

// The baseline: the whole document in memory first, then rows built from it.
std::vector<std::shared_ptr<DataItemCollection>> qtJsonRows(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    std::vector<std::shared_ptr<DataItemCollection>> rows;
    for (const QJsonValue& v : doc.array()) {
        auto row = std::make_shared<DataItemCollection>();
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            AddCell(*row, it.key().toStdString(),
                    it.value().isDouble() ? numberText(it.value().toDouble()) : it.value().toString().toStdString());
        rows.push_back(std::move(row));
    }
    return rows;
}

void BM_Stream(benchmark::State& state, const std::string& source) {
    files();
    for (auto _ : state) {
        auto reader = open(source);
        int64_t n = 0;
        while (auto row = reader->Next()) ++n;
        if (reader->Failed() || n != kRows) state.SkipWithError(reader->Error().c_str());
        benchmark::DoNotOptimize(reader->Facts().Columns().size());
    }
    state.counters["rows_per_s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Table(benchmark::State& state, const std::string& source) {
    files();
    for (auto _ : state) {
        const DataTable table = open(source)->ReadAll();
        if (!table.Ok() || table.Count() != kRows) state.SkipWithError(table.Error().c_str());
        benchmark::DoNotOptimize(table.Rows().data());
    }
    state.counters["rows_per_s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_QtJsonDocument(benchmark::State& state) {
    files();
    for (auto _ : state) benchmark::DoNotOptimize(qtJsonRows(files().json).size());
    state.counters["rows_per_s"] = benchmark::Counter(kRows, benchmark::Counter::kIsIterationInvariantRate);
}

// Peak resident memory, in KiB, of this program run as a child that does one read. The child
// reports its own high-water mark: a spawned child's rusage can still count the parent's pages.
long childPeak(const std::vector<std::string>& args) {
    QProcess p;
    QStringList list = {"--peak"};
    for (const auto& a : args) list << QString::fromStdString(a);
    p.start(QStringLiteral("/proc/self/exe"), list);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return -1;
    bool ok = false;
    const long kib = p.readAllStandardOutput().trimmed().toLong(&ok);
    return ok ? kib : -1;
}

void BM_Peak(benchmark::State& state, const std::string& source, const std::string& form) {
    Files& f = files();
    const std::string path = source == "csv" ? f.csv : source == "sqlite" ? f.sqlite : f.json;
    long base = 0, peak = 0;
    for (auto _ : state) {
        base = childPeak({"none", form, path});
        peak = childPeak({source, form, path});
    }
    if (base < 0 || peak < 0) state.SkipWithError("the child process failed");
    state.counters["peak_MiB"] = static_cast<double>(peak - base) / 1024.0;
    state.counters["file_MiB"] =
        static_cast<double>(QFileInfo(QString::fromStdString(path)).size()) / (1024.0 * 1024.0);
}

// One read in a process of its own, for BM_Peak: SOURCE FORM PATH.
int readOnce(const std::string& source, const std::string& form, const std::string& path) {
    if (source == "none") return 0;
    if (source == "qtjson") return qtJsonRows(path).size() == kRows ? 0 : 1;
    auto reader = source == "json"  ? DataSource::OpenFile(path)
                  : source == "csv" ? DataSource::OpenFile(path)
                                    : DataSource::OpenQuery({"sqlite:" + path, "SELECT * FROM rows", {}});
    if (form == "table") return reader->ReadAll().Count() == kRows ? 0 : 1;
    int64_t n = 0;
    while (auto row = reader->Next()) ++n;
    return n == kRows ? 0 : 1;
}

int peakChild(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int result = readOnce(argv[2], argv[3], argv[4]);
    QFile status(QStringLiteral("/proc/self/status"));
    if (result != 0 || !status.open(QIODevice::ReadOnly)) return 1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) std::printf("%s\n", line.mid(6).trimmed().split(' ').first().constData());
    return 0;
}

void registerAll() {
    for (const char* source : {"json", "csv", "sqlite"}) {
        benchmark::RegisterBenchmark((std::string("BM_Stream/") + source).c_str(), BM_Stream, std::string(source))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Table/") + source).c_str(), BM_Table, std::string(source))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_QtJsonDocument", BM_QtJsonDocument)->Unit(benchmark::kMillisecond);
    for (const char* source : {"json", "csv", "sqlite"})
        for (const char* form : {"stream", "table"})
            benchmark::RegisterBenchmark((std::string("BM_Peak/") + source + "/" + form).c_str(), BM_Peak,
                                         std::string(source), std::string(form))
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Peak/qtjson/table", BM_Peak, std::string("qtjson"), std::string("table"))
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--peak") == 0) return peakChild(argc, argv);
    registerAll();
    return runBenchmarks(argc, argv);
}
