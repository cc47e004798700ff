#include "platform/TextFile.h"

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

bool saveTextFile(const std::string& path, const std::string& text) {
    BusyPointer busy;
    std::string bytes = textToFileBytes(text);
    bytes += "\r\n";
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    // A write the disk refused part-way shows in the last flush; the commit alone lets it pass.
    if (file.flush() && file.commit()) return true;
    file.cancelWriting();
    return false;
}

std::string readTextFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::string();
    const QByteArray data = file.readAll();
    return fromCodePageBytes(std::string(data.constData(), static_cast<size_t>(data.size())));
}

} // namespace quillstone
