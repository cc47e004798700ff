/*
 * Checks a path before a whole-file read and writes byte sizes for its messages. inputFileProblem
 * runs from the cheapest test to the costliest: path text, existence, folder, non-regular file,
 * size, then a real open. Before each group it sets fault to the kind the next failure would have,
 * so any early return carries that kind. The two-argument form throws the fault away.
 */
#include "platform/InputFile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/LibraryText.h"

namespace quillstone {

std::string byteCountText(int64_t bytes) {
    // The largest unit that divides the count exactly is used: 134217728 gives "128 MiB", while
    // 1536 is no whole KiB count and gives "1536 bytes".
    if (bytes >= (1LL << 30) && bytes % (1LL << 30) == 0) return std::to_string(bytes >> 30) + " GiB";
    if (bytes >= (1LL << 20) && bytes % (1LL << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1LL << 10) && bytes % (1LL << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string inputFileProblem(const std::string& path, int64_t maxBytes) {
    InputFileFault fault = iff_None;
    return inputFileProblem(path, maxBytes, fault);
}

std::string inputFileProblem(const std::string& path, int64_t maxBytes, InputFileFault& fault) {
    fault = iff_Missing;
    // An empty path, or one with an embedded NUL, is reported as missing without asking the file
    // system.
    if (path.empty() || path.find('\0') != std::string::npos)
        return libraryText("InputFile", "no such file: %1").arg(path);
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    // exists follows links, so a link to a file that is gone does not exist but is still a link,
    // and gets its own reason.
    if (!info.exists())
        return info.isSymLink() ? libraryText("InputFile", "%1 is a link to nothing").arg(path)
                                : libraryText("InputFile", "no such file: %1").arg(path);
    fault = iff_Unreadable;
    if (info.isDir()) return libraryText("InputFile", "%1 is a folder, not a file").arg(path);
    // Devices, pipes and sockets: reading them may never end or never start.
    if (!info.isFile()) return libraryText("InputFile", "%1 is not a regular file").arg(path);
    if (info.size() > maxBytes) {
        fault = iff_TooLarge;
        return libraryText("InputFile", "%1 is larger than %2").arg(path).arg(byteCountText(maxBytes));
    }
    QFile file(name);
    // Only a successful open clears fault; the QFile closes when it leaves scope.
    if (!file.open(QIODevice::ReadOnly))
        return libraryText("InputFile", "cannot read %1: %2").arg(path).arg(file.errorString().toStdString());
    fault = iff_None;
    return std::string();
}

} // namespace quillstone
