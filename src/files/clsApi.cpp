#include "files/clsApi.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include "platform/CodePage.h"

namespace quillstone {

namespace {
// Busy pointer while a file is written, restored on every path out.
class BusyPointer {
public:
    BusyPointer() : m_active(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (m_active) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyPointer() {
        if (m_active) QGuiApplication::restoreOverrideCursor();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    bool m_active;
};
} // namespace

std::string textToFileBytes(const std::string& text) {
    std::string bytes = toCodePageBytes(text);
    if (bytes != text && fromCodePageBytes(bytes) != text) return text;
    return bytes;
}

bool clsApi::apiSaveFile(const std::string& path, const std::string& content) {
    BusyPointer busy;
    std::string bytes = textToFileBytes(content);
    bytes += "\r\n";
    // Written beside the target and renamed over it, so a failed write leaves the old file whole.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::string clsApi::ApiReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastText.clear();
        return m_lastText;
    }
    const QByteArray data = file.readAll();
    m_lastText = fromCodePageBytes(std::string(data.constData(), static_cast<size_t>(data.size())));
    return m_lastText;
}

} // namespace quillstone
