#include "platform/InputFile.h"

#include <QFile>
#include <QFileInfo>

namespace quillstone {

std::string byteCountText(int64_t bytes) {
    if (bytes >= (1LL << 30) && bytes % (1LL << 30) == 0) return std::to_string(bytes >> 30) + " GiB";
    if (bytes >= (1LL << 20) && bytes % (1LL << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1LL << 10) && bytes % (1LL << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string inputFileProblem(const std::string& path, int64_t maxBytes) {
    if (path.empty() || path.find('\0') != std::string::npos) return "no such file: " + path;
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (!info.exists()) return info.isSymLink() ? path + " is a link to nothing" : "no such file: " + path;
    if (info.isDir()) return path + " is a folder, not a file";
    // Devices, pipes and sockets: reading them may never end or never start.
    if (!info.isFile()) return path + " is not a regular file";
    if (info.size() > maxBytes) return path + " is larger than " + byteCountText(maxBytes);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return "cannot read " + path + ": " + file.errorString().toStdString();
    return std::string();
}

} // namespace quillstone
