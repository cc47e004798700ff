// A host window for looking at the designer control by hand (or under Xvfb with xdotool): a line
// edit above the control, a layout loaded from a file, drops that add an element, a context menu
// with the editing commands, and every control event written to standard output. With
// --screenshot FILE it writes a picture of itself once shown, and quits.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>

#include "quillstone.h"

using namespace quillstone;

namespace {
// Prints each control event as one line and answers the two that need a reply: the name for a new
// element and what a drop creates.
struct PrintEvents : QuillstoneEvents {
    // Must be set before the sink is handed to the control, because UndoStackChanged, OLEDragDrop
    // and freeName all call through it.
    Quillstone* q = nullptr;
    static void say(const std::string& s) {
        std::printf("%s\n", s.c_str());
        // Flushing after every line lets a script watching the output see each event as soon as it
        // happens.
        std::fflush(stdout);
    }
    // Joins four coordinates as "x1,y1,x2,y2", for example "10,20,170,44".
    static std::string box(int32_t a, int32_t b, int32_t c, int32_t d) {
        return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
    }
    void EscapePressed() override { say("EscapePressed"); }
    void ElementActivate(std::string& k) override { say("ElementActivate " + k); }
    void DocumentFocus() override { say("DocumentFocus"); }
    void SelectionEnd() override { say("SelectionEnd"); }
    void ElementMoved(std::string& k, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) override {
        say("ElementMoved " + k + " " + box(x1, y1, x2, y2));
    }
    void ElementDeleted(std::string& k) override { say("ElementDeleted " + k); }
    void ElementCreated(std::string& k) override { say("ElementCreated " + k); }
    // The component is ignored and the name is overwritten, so every element created through this
    // path is named "Box".
    void ElementCreating(qsComponent&, std::string& name) override { name = "Box"; }
    void UndoStackChanged() override {
        say(std::string("UndoStackChanged undo=") + (q->CanUndo() ? "1" : "0") + " redo=" + (q->CanRedo() ? "1" : "0"));
    }
    void ContextMenu(std::string& k, float& x, float& y) override {
        say("ContextMenu '" + k + "' " + std::to_string(static_cast<int>(x)) + "," +
            std::to_string(static_cast<int>(y)));
    }
    // The two int16_t arguments are unused, and the drop point is truncated toward zero for
    // printing and placement.
    void OLEDragDrop(const QMimeData*& data, int32_t& effect, int16_t&, int16_t&, float& x, float& y) override {
        say("OLEDragDrop effect " + std::to_string(effect) + " at " + std::to_string(static_cast<int>(x)) + "," +
            std::to_string(static_cast<int>(y)));
        // Picks a name such as "Dropped1", or the next number up if that name is taken, so
        // repeated drops do not collide.
        const std::string name = freeName("Dropped");
        q->AddItem(name);
        auto e = q->EditItem(name);
        e->SetProperty("TYPE", "1");
        e->SetX1(static_cast<int32_t>(x));
        e->SetY1(static_cast<int32_t>(y));
        // The new element is 160 wide and 24 high from the drop point, so a drop at 100,50 spans
        // 100,50 to 260,74.
        e->SetX2(static_cast<int32_t>(x) + 160);
        e->SetY2(static_cast<int32_t>(y) + 24);
        // Dropped URLs give the first URL's file name; otherwise at most the first 40 characters
        // of the dropped text are used.
        e->SetProperty("CAPTION", data->hasUrls() ? data->urls().front().fileName().toStdString()
                                                  : data->text().left(40).toStdString());
        e->SetProperty("FONTSIZE", "10");
    }
    // The loop has no bound and returns the first number whose name the control does not already
    // hold.
    std::string freeName(const std::string& base) {
        for (int n = 1;; ++n)
            if (!q->ElementExist(base + std::to_string(n))) return base + std::to_string(n);
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QWidget window;
    window.setWindowTitle("Designer window");
    auto* column = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    edit->setPlaceholderText("a line edit beside the control");
    auto* q = new Quillstone(&window);
    column->addWidget(edit);
    column->addWidget(q, 1);
    // Lives on main's stack until app.exec returns, so the pointer given to the control stays
    // valid while the window runs.
    PrintEvents events;
    events.q = q;
    q->SetEventSink(&events);
    q->SetState(rs_Design);
    q->SetOLEDropMode(1);
    // The first argument is the layout file, so any flags must come after a layout path.
    if (args.size() > 1) {
        // Picture paths in a layout are relative to its folder.
        const QFileInfo file(args[1]);
        QDir::setCurrent(file.absolutePath());
        q->LoadProjectFile(file.absoluteFilePath().toStdString());
    }
    QString screenshot;
    // Flags are read in name and value pairs from index 2, and a final flag without a value is
    // ignored. For example, "--zoom 6 --grid" applies the zoom and drops the lone "--grid".
    for (int i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == "--screenshot") screenshot = QFileInfo(args[i + 1]).absoluteFilePath();
        // toInt gives 0 for text that is not a number, and that value is cast to the zoom setting
        // unchecked.
        if (args[i] == "--zoom") q->SetZooming(static_cast<qsl_Zoom>(args[i + 1].toInt()));
        if (args[i] == "--grid") q->SetGridSize(args[i + 1].toInt());
        if (args[i] == "--select") {
            q->SetSelection(args[i + 1].toStdString());
            q->RefreshSelection();
        }
    }
    // A single refresh is made after the layout and all flags have been applied.
    q->Refresh();
    // Qt emits this signal only when the widget's context menu policy is Qt::CustomContextMenu.
    QObject::connect(q, &QWidget::customContextMenuRequested, q, [q](const QPoint& p) {
        QMenu menu(q);
        // Undo and Redo are greyed out when the control has nothing to undo or redo, while the
        // clipboard actions are always enabled.
        menu.addAction("Undo", [q] { q->Undo(); })->setEnabled(q->CanUndo());
        menu.addAction("Redo", [q] { q->Redo(); })->setEnabled(q->CanRedo());
        menu.addSeparator();
        menu.addAction("Cut", [q] { q->Cut(); });
        menu.addAction("Copy", [q] { q->Copy(); });
        menu.addAction("Paste", [q] { q->Paste(); });
        menu.addAction("Delete", [q] { q->Delete(); });
        // exec blocks until the menu closes, so the stack-local menu outlives the chosen action.
        menu.exec(q->mapToGlobal(p));
    });
    // F5 switches between the design view and the preview.
    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F5), &window);
    QObject::connect(toggle, &QShortcut::activated, q,
                     [q] { q->SetState(q->State() == rs_Design ? rs_Preview : rs_Design); });
    window.resize(900, 700);
    window.show();
    // --screenshot FILE: a picture of the window once it is laid out and painted, then quit.
    if (!screenshot.isEmpty())
        QTimer::singleShot(600, &window, [&window, screenshot] {
            // The process exits with 0 if the PNG was saved and with 1 otherwise.
            QCoreApplication::exit(window.grab().save(screenshot, "PNG") ? 0 : 1);
        });
    return app.exec();
}
