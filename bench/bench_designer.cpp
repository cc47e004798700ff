// A full redraw of the design canvas with 500 elements at 100 % zoom, against Qt drawing the same
// 500 captions and boxes straight onto an image of the page's size.
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "quillstone.h"

using namespace quillstone;

namespace {

constexpr int kElements = 500;

void buildLayout(Quillstone& q) {
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    for (int i = 0; i < kElements; ++i) {
        const std::string key = "E" + std::to_string(i);
        q.AddItem(key);
        auto e = q.EditItem(key);
        const int x = 20 + (i % 5) * 150, y = 20 + (i / 5) * 11;
        e->SetProperty("TYPE", i % 4 == 0 ? "2" : "1");
        e->SetX1(x);
        e->SetY1(y);
        e->SetX2(x + 140);
        e->SetY2(y + 10);
        e->SetProperty("CAPTION", "Field " + std::to_string(i));
        e->SetProperty("FONTSIZE", "7");
        if (i % 4 == 0) e->SetProperty("USEBACKCOLOR", "1");
    }
}

void BM_DesignRedraw500(benchmark::State& state) {
    Quillstone q;
    buildLayout(q);
    q.Refresh();
    for (auto _ : state) q.Refresh();
}
BENCHMARK(BM_DesignRedraw500)->Unit(benchmark::kMillisecond);

void BM_QtFloor500(benchmark::State& state) {
    QImage canvas(794, 1123, QImage::Format_RGB32);
    QFont font("Arial");
    font.setPointSizeF(7);
    for (auto _ : state) {
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        p.setFont(font);
        for (int i = 0; i < kElements; ++i) {
            const int x = 20 + (i % 5) * 150, y = 20 + (i / 5) * 11;
            if (i % 4 == 0)
                p.fillRect(QRect(x, y, 140, 10), Qt::white);
            else
                p.drawText(QPointF(x, y + 8), QString("Field %1").arg(i));
        }
    }
}
BENCHMARK(BM_QtFloor500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
