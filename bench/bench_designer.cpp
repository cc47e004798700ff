// A full redraw of the design canvas with 500 elements at 100 % zoom (free, or the columns of a
// data field), against Qt drawing the same 500 captions and boxes straight onto an image of the
// page's size; the same redraw shown in the widget with the selection marks over it; and one step
// of the undo history of 500 elements, against writing the layout text of the same elements; and
// pasting thousands of elements of one name into a layout.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "BenchMain.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>

#include "designer/QuillstonePrivate.h"
#include "designer/UndoHistory.h"
#include "files/ReportLayout.h"
#include "preview/ReportPreview.h"
#include "quillstone.h"
#include "render/RenderEngine.h"

using namespace quillstone;

namespace {

constexpr int kElements = 500;

// With columns, the elements are the columns of one data field that covers them in its first
// row, each placed there through its field's top.
void buildLayout(Quillstone& q, bool columns = false) {
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    const int fieldTop = 20;
    if (columns) {
        q.AddItem("Rows");
        auto field = q.EditItem("Rows");
        field->SetProperty("TYPE", "4");
        field->SetX1(20), field->SetY1(fieldTop), field->SetX2(770), field->SetY2(1120);
        field->SetProperty("DATAFIELDHEIGHT", "1100");
    }
    for (int i = 0; i < kElements; ++i) {
        const std::string key = "E" + std::to_string(i);
        q.AddItem(key);
        auto e = q.EditItem(key);
        const int x = 20 + (i % 5) * 150, y = 20 + (i / 5) * 11 - (columns ? fieldTop : 0);
        e->SetProperty("TYPE", i % 4 == 0 ? "2" : "1");
        if (columns) e->SetProperty("DATASOURCE", "Rows");
        e->SetX1(x);
        e->SetY1(y);
        e->SetX2(x + 140);
        e->SetY2(y + 10);
        e->SetProperty("CAPTION", "Field " + std::to_string(i));
        e->SetProperty("FONTSIZE", "7");
        if (i % 4 == 0) e->SetProperty("USEBACKCOLOR", "1");
    }
}

// Arg 1: the 500 elements are columns of a data field, drawn and judged in its first row.
void BM_DesignRedraw500(benchmark::State& state) {
    Quillstone q;
    buildLayout(q, state.range(0) == 1);
    q.Refresh();
    for (auto _ : state) q.Refresh();
}
BENCHMARK(BM_DesignRedraw500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a user sees after a change: the canvas rendered again and the widget painted with the
// handles of one selected element, or the outlines of all 500 selected, drawn over it.
void BM_DesignRedrawShown500(benchmark::State& state) {
    Quillstone q;
    buildLayout(q);
    q.resize(900, 1200);
    if (state.range(0) == 1) {
        q.SetSelection("E250");
    } else {
        for (int i = 0; i < kElements; ++i) q.SetSelection("E" + std::to_string(i));
    }
    q.RefreshSelection();
    QImage shown(q.size(), QImage::Format_RGB32);
    q.Refresh();
    for (auto _ : state) {
        q.Refresh();
        q.render(&shown);
    }
    state.SetLabel(state.range(0) == 1 ? "handles of one element" : "outlines of 500 elements");
}
BENCHMARK(BM_DesignRedrawShown500)->Arg(1)->Arg(kElements)->Unit(benchmark::kMillisecond);

// One undo step: a property of one element changes and the history records the layout.
void BM_UndoStep500(benchmark::State& state) {
    Quillstone q;
    buildLayout(q);
    const ElementCollectionPtr layout = q.GetElementItems();
    UndoHistory history;
    history.reset(layout.get());
    auto e = layout->Item("E250");
    int32_t x = 0;
    for (auto _ : state) {
        e->SetX1(++x % 100);
        benchmark::DoNotOptimize(history.record(layout.get()));
    }
}
BENCHMARK(BM_UndoStep500)->Unit(benchmark::kMicrosecond);

// Undoing and redoing one step of 500 elements: the layout restored twice.
void BM_UndoRestore500(benchmark::State& state) {
    Quillstone q;
    buildLayout(q);
    ElementCollectionPtr layout = q.GetElementItems();
    UndoHistory history;
    history.reset(layout.get());
    layout->Item("E250")->SetProperty("CAPTION", "changed");
    history.record(layout.get());
    for (auto _ : state) {
        restoreLayout(layout, *history.undo());
        restoreLayout(layout, *history.redo());
    }
}
BENCHMARK(BM_UndoRestore500)->Unit(benchmark::kMicrosecond);

// The baseline: the layout text of the same 500 elements, as a report file holds it.
void BM_LayoutText500(benchmark::State& state) {
    Quillstone q;
    buildLayout(q);
    const ElementCollectionPtr layout = q.GetElementItems();
    for (auto _ : state) benchmark::DoNotOptimize(buildLayoutText(*layout));
}
BENCHMARK(BM_LayoutText500)->Unit(benchmark::kMicrosecond);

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

// A refresh of 50 elements in a view of 900 x 700 at 100 % and 500 %: the canvas drawn as the
// part the view shows (what the control does) against the whole page at the zoom factor (what it
// did before, and what ExtractCanvasAsPicture still draws). The counter is the canvas's memory.
// An A4 page of 50 captions and boxes in five columns, every fourth with a background.
void fiftyElements(Quillstone& q) {
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    for (int i = 0; i < 50; ++i) {
        const std::string key = "E" + std::to_string(i);
        q.AddItem(key);
        auto e = q.EditItem(key);
        const int x = 20 + (i % 5) * 150, y = 20 + (i / 5) * 100;
        e->SetProperty("TYPE", i % 4 == 0 ? "2" : "1");
        e->SetX1(x), e->SetY1(y), e->SetX2(x + 140), e->SetY2(y + 40);
        e->SetProperty("CAPTION", "Field " + std::to_string(i));
        if (i % 4 == 0) e->SetProperty("USEBACKCOLOR", "1");
    }
}

void BM_CanvasRefresh50(benchmark::State& state) {
    const bool zoomed = state.range(0) == 500, whole = state.range(1) == 1;
    Quillstone q;
    q.SetState(rs_Design);
    fiftyElements(q);
    q.resize(900, 700);
    q.SetZooming(zoomed ? qsl_500 : qsl_100);
    q.Refresh();
    RenderEngine& engine = QuillstoneInternals::renderEngine(q);
    for (auto _ : state) {
        if (whole) {
            engine.setCanvasWindow(QRect());
            engine.refresh();
        } else {
            q.Refresh();
        }
    }
    state.counters["canvas_MiB"] = static_cast<double>(engine.canvasImage().sizeInBytes()) / (1024.0 * 1024.0);
    state.SetLabel(whole ? "whole page" : "visible part");
}
BENCHMARK(BM_CanvasRefresh50)
    ->Args({100, 1})
    ->Args({100, 0})
    ->Args({500, 1})
    ->Args({500, 0})
    ->Unit(benchmark::kMillisecond);

// The same page in the preview state at 100 % and 500 %: a refresh prepares the page and draws
// the part of its picture that the viewer shows in a 900 x 700 view (on screen), or none of it
// when the control is not shown (the program's case). The counter is the memory of what it drew.
void BM_PreviewRefresh50(benchmark::State& state) {
    const bool shown = state.range(1) == 1;
    Quillstone q;
    q.SetState(rs_Design);
    fiftyElements(q);
    q.resize(900, 700);
    q.SetZooming(state.range(0) == 500 ? qsl_500 : qsl_100);
    if (shown) q.show();
    q.SetState(rs_Preview);
    for (auto _ : state) q.Refresh();
    const QImage& drawn = QuillstoneInternals::renderEngine(q).pagePartImage();
    state.counters["drawn_MiB"] = static_cast<double>(drawn.sizeInBytes()) / (1024.0 * 1024.0);
    state.SetLabel(shown ? "on screen" : "not shown");
}
BENCHMARK(BM_PreviewRefresh50)
    ->Args({100, 1})
    ->Args({100, 0})
    ->Args({500, 1})
    ->Args({500, 0})
    ->Unit(benchmark::kMillisecond);

// The whole page picture asked for after a refresh (what the program's picture output and a host
// that keeps the page pay), drawn once per refresh.
void BM_PreviewPagePicture50(benchmark::State& state) {
    Quillstone q;
    q.SetState(rs_Design);
    fiftyElements(q);
    q.SetZooming(state.range(0) == 500 ? qsl_500 : qsl_100);
    q.SetState(rs_Preview);
    for (auto _ : state) {
        q.Refresh();
        benchmark::DoNotOptimize(q.CurrentPagePicture());
    }
}
BENCHMARK(BM_PreviewPagePicture50)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_PreviewPaint50(benchmark::State& state) {
    Quillstone q;
    q.SetState(rs_Design);
    fiftyElements(q);
    q.resize(900, 700);
    q.SetZooming(state.range(0) == 500 ? qsl_500 : qsl_100);
    q.SetState(rs_Preview);
    q.show(); // the viewer scrolls only when it is on screen
    q.Refresh();
    ReportPreview* viewer = q.ReportPreview1();
    const auto page = q.CurrentPagePicture();
    if (!page) {
        state.SkipWithError("no page picture");
        return;
    }
    // The middle of the page in view, as a reader scrolled down would see it.
    const QPoint middle(page->Width() / 2, page->Height() / 2);
    QWheelEvent wheel(QPointF(450, 350), QPointF(450, 350), QPoint(), QPoint(0, -120 * middle.y() / 60), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer, &wheel);
    QImage target(viewer->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        viewer->render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
    state.counters["scroll_y"] = viewer->ScrollOffset().y();
}
BENCHMARK(BM_PreviewPaint50)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// Paste of n elements all named "E" (the clipboard text of a hostile or careless source): every
// one gets a free name, and all of them end up selected.
void BM_PasteOneName(benchmark::State& state) {
    const int64_t n = state.range(0);
    std::string text = "<ELEMENTS>";
    for (int64_t i = 0; i < n; ++i) {
        const std::string x = std::to_string(i % 700), y = std::to_string(i / 700 * 11);
        text += "<CONTROL><NAME>E</NAME><TYPE>1</TYPE><X1>" + x + "</X1><Y1>" + y + "</Y1><X2>" + x + "</X2><Y2>" + y +
                "</Y2><CAPTION>c</CAPTION></CONTROL>";
    }
    text += "</ELEMENTS>";
    QApplication::clipboard()->setText(QString::fromStdString(text));
    for (auto _ : state) {
        state.PauseTiming();
        auto q = std::make_unique<Quillstone>();
        q->SetState(rs_Design);
        q->AddItem("E");
        state.ResumeTiming();
        if (!q->Paste() || QuillstoneInternals::selection(*q).Count() != n)
            state.SkipWithError("the paste selected too few");
        state.PauseTiming();
        q.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteOneName)->Arg(5000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
