/*
 * Writes a file under a hidden temporary name beside its target and renames it over the target on
 * Commit. The constructor makes the temporary file, the writer fills Path(), and Commit moves the
 * file into place. Until then, destruction deletes the temporary file.
 */
#include "platform/ReplacedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/LibraryText.h"

namespace quillstone {

ReplacedFile::ReplacedFile(const std::string& target) : m_target(target) {
    const QFileInfo info(QString::fromStdString(target));
    QTemporaryFile file(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    // The file must outlive this QTemporaryFile object, which closes when the constructor returns;
    // the destructor or Commit takes it over.
    file.setAutoRemove(false);
    if (!file.open()) {
        m_error = libraryText("ReplacedFile", "cannot write in %1: %2")
                      .arg(info.absolutePath().toStdString())
                      .arg(file.errorString().toStdString());
        return;
    }
    m_temporary = file.fileName().toStdString();
}

ReplacedFile::~ReplacedFile() {
    if (!m_temporary.empty()) QFile::remove(QString::fromStdString(m_temporary));
}

bool ReplacedFile::Commit() {
    if (m_temporary.empty()) return false;
    const QString temporary = QString::fromStdString(m_temporary), target = QString::fromStdString(m_target);
    // A new file is readable by others as files usually are; a replaced one keeps its permissions.
    QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (QFileInfo::exists(target)) permissions = QFile::permissions(target);
    QFile::setPermissions(temporary, permissions);
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        m_error = libraryText("ReplacedFile", "cannot replace %1: %2").arg(m_target).arg(std::strerror(errno));
        return false;
    }
    // Cleared so that the destructor leaves the renamed file alone and a second Commit returns
    // false.
    m_temporary.clear();
    return true;
}

} // namespace quillstone
