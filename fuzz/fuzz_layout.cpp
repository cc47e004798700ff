// Loads arbitrary text as a layout file into a designer control. When the loaded document can
// be saved, the saved report must load back into the same elements and properties.
#include "FuzzSupport.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "designer/Quillstone.h"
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
    return 0;
}
