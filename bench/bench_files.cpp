// Saving and loading a report of 1,000 elements with ten embedded pictures, with and without the
// layout cipher. The baseline is copying the same bytes through the file system, measured in the
// same run: the rest is what the report format costs.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include "designer/Quillstone.h"
#include "files/ImageCollection.h"

using namespace quillstone;

namespace {

// Ten 200 by 150 PNG pictures in a temporary directory, each filled with a different hue (i * 30),
// so the pictures are not identical.
struct Fixture {
    QTemporaryDir dir;
    std::vector<std::string> pictures;
    Fixture() {
        for (int i = 0; i < 10; ++i) {
            QImage img(200, 150, QImage::Format_RGB32);
            img.fill(QColor::fromHsv(i * 30, 200, 200));
            const QString path = dir.filePath(QString("pic%1.png").arg(i));
            img.save(path, "PNG");
            pictures.push_back(path.toStdString());
        }
    }
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
};

// Built once on first use and kept for the process, so every benchmark case shares one directory
// and its pictures.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Sets INCIMAGE on MAINLAYOUT, then lays 1,000 elements in 50 columns with a 10 px step and rows
// of 20 px. For example, element 137 gets X1 370, Y1 40, X2 450 and Y2 58. Every hundredth element
// (0, 100, … 900) is TYPE 3 and points at picture i / 100, so all ten pictures are used once.
void buildDocument(Quillstone& q) {
    q.EditItem("MAINLAYOUT")->SetProperty("INCIMAGE", "1");
    for (int i = 0; i < 1000; ++i) {
        const std::string key = "Element" + std::to_string(i);
        q.AddItem(key);
        auto e = q.EditItem(key);
        const bool image = i % 100 == 0;
        e->SetProperty("TYPE", image ? "3" : "1");
        e->SetProperty("X1", std::to_string(i % 50 * 10));
        e->SetProperty("Y1", std::to_string(i / 50 * 20));
        e->SetProperty("X2", std::to_string(i % 50 * 10 + 80));
        e->SetProperty("Y2", std::to_string(i / 50 * 20 + 18));
        e->SetProperty("FONTFACE", "Arial");
        e->SetProperty("FONTSIZE", "10");
        e->SetProperty("BOLD", "0");
        e->SetProperty("ALIGNMENT", "1");
        e->SetProperty("CAPTION", "Caption text of element " + std::to_string(i));
        e->SetProperty("DATASOURCE", "");
        if (image) e->SetProperty("IMAGEPATH", fixture().pictures[static_cast<size_t>(i / 100)]);
    }
}

void BM_Save(benchmark::State& state) {
    Quillstone q;
    // Argument 0 saves with an empty build code, argument 1 with the default code.
    q.SetBuildCode(state.range(0) ? Quillstone::DefaultBuildCode() : std::string());
    const std::string out = fixture().path("save.rpt");
    for (auto _ : state) {
        // Saving renames embedded pictures to keys: every round starts from the same document.
        state.PauseTiming();
        q.Clear();
        buildDocument(q);
        state.ResumeTiming();
        if (!q.BuildFile(out)) state.SkipWithError("save failed");
    }
    // The size of the last file saved in the loop.
    state.counters["bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(out)).size());
}

void BM_Load(benchmark::State& state) {
    // Plain and coded files get their own names, since both sit in the one shared directory.
    const std::string file = fixture().path(state.range(0) ? "load-coded.rpt" : "load-plain.rpt");
    const std::string code = state.range(0) ? Quillstone::DefaultBuildCode() : std::string();
    {
        // The file is written once, untimed, before the loop; each round then times only a fresh
        // load.
        Quillstone q;
        q.SetBuildCode(code);
        buildDocument(q);
        q.BuildFile(file);
    }
    for (auto _ : state) {
        Quillstone q;
        q.SetBuildCode(code);
        q.SetReportFile(file);
        // 1,001 element items is one more than buildDocument adds; ten images matches the ten
        // pictures referenced.
        if (!q.InitialiseReportFile() || q.GetElementItems()->Count() != 1001 || q.Images()->Count() != 10)
            state.SkipWithError("load failed");
    }
}

// Baseline: the same number of bytes copied file to file.
void BM_CopyBaseline(benchmark::State& state) {
    // The same name and empty code as BM_Load's plain case, so it copies a file of that report's
    // size.
    const std::string file = fixture().path("load-plain.rpt");
    {
        Quillstone q;
        q.SetBuildCode("");
        buildDocument(q);
        q.BuildFile(file);
    }
    const QString copy = QString::fromStdString(fixture().path("copy.rpt"));
    for (auto _ : state) {
        // QFile::copy refuses to overwrite an existing file, so the previous round's copy is
        // removed first.
        QFile::remove(copy);
        benchmark::DoNotOptimize(QFile::copy(QString::fromStdString(file), copy));
    }
}

} // namespace

BENCHMARK(BM_Save)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyBaseline)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
