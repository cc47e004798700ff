// Loads arbitrary text as a layout, hands it a few data rows and renders it: the preview of every
// page, the page-item export and the design canvas. Whatever the layout says, rendering must end
// without a crash, a hang or an unbounded allocation.
#include "FuzzSupport.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "designer/Quillstone.h"
#include "platform/MessageHook.h"
#include "render/DataItem.h"
#include "render/DataItemCollection.h"

using namespace quillstone;

namespace {
QTemporaryDir* g_root = nullptr;

std::vector<std::shared_ptr<DataItemCollection>> someRows() {
    std::vector<std::shared_ptr<DataItemCollection>> rows;
    for (int r = 0; r < 23; ++r) {
        auto row = std::make_shared<DataItemCollection>();
        for (const char* key : {"A", "B", "C", "0", "NAME"}) {
            auto item = std::make_shared<DataItem>();
            item->SetCaption(std::string(key) + " [PAGE] {1+" + std::to_string(r) + "} & " + std::to_string(r));
            item->SetValue("GUID{1}");
            item->SetBackColor(r % 3 ? 0 : 0x00FFCC);
            row->Add(key, item->Caption())->SetTagObject(item);
        }
        rows.push_back(row);
    }
    return rows;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    initialiseFuzzing(argc, argv);
    g_root = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string layout = g_root->filePath("layout.FF").toStdString();
    {
        QFile f(QString::fromStdString(layout));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    Quillstone q;
    q.SetState(rs_Design);
    q.AddImage("GUID{1}", std::make_shared<Picture>(QImage(8, 8, QImage::Format_RGB32)));
    q.LoadProjectFile(layout);
    q.Refresh();
    q.AddDataItems(someRows());
    q.SetState(rs_Preview);
    const int32_t pages = std::min<int32_t>(q.MaxPages(), 4);
    for (int32_t p = 0; p < pages; ++p) q.SetPage(p);
    q.ExportItems();
    q.SetState(rs_Design);
    return 0;
}
