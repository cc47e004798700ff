#include "OutputFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace quillstone::cli {

OutputFile::OutputFile(std::string target) : m_target(std::move(target)) {}

OutputFile::~OutputFile() = default; // an uncommitted temporary file is removed with its object

bool OutputFile::open(std::string& error) {
    const QFileInfo info(QString::fromStdString(m_target));
    if (!info.absoluteDir().exists()) {
        error = "cannot write " + m_target + ": no such folder";
        return false;
    }
    m_file = std::make_unique<QTemporaryFile>(info.absoluteDir().filePath("." + info.fileName() + "-XXXXXX.part"));
    if (!m_file->open()) {
        error = "cannot write " + m_target + ": " + m_file->errorString().toStdString();
        m_file.reset();
        return false;
    }
    m_file->close(); // writers open the path themselves
    return true;
}

std::string OutputFile::path() const { return m_file ? m_file->fileName().toStdString() : std::string(); }

bool OutputFile::commit(std::string& error) {
    if (!m_file || m_committed) return m_committed;
    // Temporary files are private to their owner; the output gets the usual permissions.
    QFile::setPermissions(m_file->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const std::string from = m_file->fileName().toStdString();
    if (std::rename(from.c_str(), m_target.c_str()) != 0) {
        error = "cannot write " + m_target;
        return false;
    }
    m_file->setAutoRemove(false);
    m_committed = true;
    return true;
}

} // namespace quillstone::cli
