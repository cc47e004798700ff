// Opens arbitrary bytes as a report file: the container, the pictures it embeds, the enciphered
// layout and the layout loader together, as InitialiseReportFile meets them.
#include "FuzzSupport.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "designer/Quillstone.h"

using namespace quillstone;

namespace {
QTemporaryDir* g_root = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    initialiseFuzzing(argc, argv);
    g_root = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString report = g_root->filePath("report.qsr");
    {
        QFile f(report);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QTemporaryDir work(g_root->filePath("work-XXXXXX"));
    Quillstone q;
    q.SetState(rs_Design);
    q.SetReportFile(report.toStdString());
    q.SetTempFolder(work.path().toStdString() + "/");
    q.InitialiseReportFile();
    // Nothing may be left outside the working folder but the report itself.
    return 0;
}
