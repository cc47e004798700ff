// Unpacks arbitrary bytes as a container and checks that every written file lies inside the
// destination folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/noxPacker.h"
#include "platform/MessageHook.h"

using namespace quillstone;

namespace {
QTemporaryDir* g_root = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setMessageHandler(
        MessageHandler{[](const std::string&) {}, [](const std::string&, const std::string&) { return true; }});
    g_root = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString containerPath = g_root->filePath("in.bin");
    const QString outDir = g_root->filePath("out");
    QDir(outDir).removeRecursively();
    QDir().mkpath(outDir);
    {
        QFile f(containerPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    // The identifier the reader requires is taken from the input so that entries get explored.
    std::string id = "SYSTEM3";
    if (size >= 2) {
        const size_t n = data[0] | (data[1] << 8);
        if (n <= size - 2) id.assign(reinterpret_cast<const char*>(data + 2), n);
    }
    noxPacker packer;
    packer.SetIdentifier(id);
    int32_t count = 0;
    const bool write = size % 2 == 0;
    packer.ExtractFiles(containerPath.toStdString(), outDir.toStdString(), write, "47", size % 3 == 0, count);
    if (auto files = packer.FilesExtracted()) {
        const QString prefix = QDir(outDir).canonicalPath() + "/";
        for (const auto& path : *files) {
            const QFileInfo info(QString::fromStdString(path));
            if (!info.absoluteFilePath().startsWith(QDir(outDir).absolutePath() + "/")) abort();
            if (info.exists() && !info.canonicalFilePath().startsWith(prefix)) abort();
        }
    }
    // (write = false still writes through the retry when the check text differs.)
    if (count > 0 && !packer.FilesExtracted()) abort();
    // Nothing may appear beside the destination folder.
    if (QDir(g_root->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size() != 2) abort();
    return 0;
}
