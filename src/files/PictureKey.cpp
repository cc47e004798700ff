/*
 * Builds the "GUID{...}" keys that name stored pictures, either fresh from the clock and a
 * process-wide counter or fixed from a path's CRC, and opens picture files only after checking
 * that they are regular and non-empty.
 */
#include "files/PictureKey.h"

#include <QDateTime>
#include <QFileInfo>
#include <atomic>

#include "files/clsCRC.h"
#include "platform/CodePage.h"

namespace quillstone {

namespace {
std::atomic<long long> g_keyCounter{0};
} // namespace

std::string newPictureKey() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // fetch_add returns the value before the increment, so keys made within the same second still
    // differ, even across threads.
    const long long counter = g_keyCounter.fetch_add(1);
    return "GUID{" + std::to_string(d.month()) + std::to_string(d.day()) + std::to_string(d.year()) +
           std::to_string(t.hour()) + std::to_string(t.minute()) + std::to_string(t.second()) +
           std::to_string(counter) + "}";
}

std::string pathPictureKey(const std::string& path) { return "GUID{" + std::to_string(crc32OfText(path)) + "}"; }

bool isPictureKey(const std::string& text) { return text.size() >= 5 && equalsNoCase(text.substr(0, 5), "GUID{"); }

PicturePtr loadPictureFile(const std::string& path) {
    // A path with an embedded NUL is refused before the file system is asked.
    if (path.empty() || path.find('\0') != std::string::npos) return nullptr;
    const QFileInfo info(QString::fromStdString(path));
    if (!info.isFile() || info.size() <= 0) return nullptr;
    return Picture::FromFile(path);
}

} // namespace quillstone
