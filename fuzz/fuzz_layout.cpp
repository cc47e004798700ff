// Loads arbitrary text as a layout file into a designer control. When the loaded document can
// be saved, the saved report must load back into the same elements and properties. The same text
// pasted into the loaded layout adds every pasted element under a name of its own.
#include "FuzzSupport.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "designer/LayoutClipboard.h"
#include "designer/LayoutSnapshot.h"
#include "designer/Quillstone.h"
#include "model/DocumentCommands.h"
#include "platform/CodePage.h"
#include "platform/MessageHook.h"

using namespace quillstone;

namespace {
QTemporaryDir* g_root = nullptr;
Quillstone* g_first = nullptr;
Quillstone* g_second = nullptr;

// Elements, keys and non-empty properties in order. An empty value reads like an absent one, and
// the loader's picture step may add empty picture properties to an element on either load.
std::string dump(const ElementCollectionPtr& list) {
    std::string out;
    if (!list) return out;
    for (const auto& e : *list) {
        out += "[" + toUpperText(e->Key()) + "]";
        if (e->Properties() && e->Properties()->Count())
            for (const auto& p : *e->Properties()->GetItems())
                if (!p->Value().empty()) out += toUpperText(p->Key()) + "=" + p->Value() + ";";
    }
    return out;
}
bool sameDocument(const ElementCollectionPtr& a, const ElementCollectionPtr& b) { return dump(a) == dump(b); }

// Pastes the text into the layout as the designer does: the names are made free first, so each
// pasted element is added and none is lost or takes another's place.
void pasteInto(ElementCollectionPtr layout, const std::string& text) {
    if (!layout) layout = newLayout();
    const auto pasted = clipboard::prepare(layout.get(), clipboard::parse(text), 5);
    const int32_t before = layout->Count();
    for (const auto& s : pasted)
        if (equalsNoCase(s.Key, kMainLayout) || !addElementFromState(layout, s)) abort();
    if (layout->Count() != before + static_cast<int32_t>(pasted.size())) abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    initialiseFuzzing(argc, argv);
    g_root = new QTemporaryDir();
    g_first = new Quillstone();
    g_second = new Quillstone();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string layout = g_root->filePath("layout.FF").toStdString();
    const std::string report = g_root->filePath("report.bin").toStdString();
    {
        QFile f(QString::fromStdString(layout));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    g_first->Clear();
    g_first->LoadProjectFile(layout);
    if (g_first->BuildFile(report)) {
        g_second->Clear();
        g_second->SetReportFile(report);
        if (!g_second->InitialiseReportFile()) abort();
        if (!sameDocument(g_first->GetElementItems(), g_second->GetElementItems())) abort();
    }
    pasteInto(g_first->GetElementItems(), std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
