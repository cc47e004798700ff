/*
 * Creates byte sources and refills their buffer. A file source reads 64 KiB at a time into a
 * buffer sized once, which peek() and get() step through. A memory source holds all its bytes as
 * one chunk that never refills. A read error is kept and ends the data.
 */
#include "data/ByteSource.h"

#include <QFile>

#include "platform/InputFile.h"
#include "platform/LibraryText.h"

namespace quillstone {

namespace {
constexpr qint64 kChunk = 64 * 1024;
}

std::unique_ptr<ByteSource> ByteSource::openFile(const std::string& path, std::string& error, int64_t maxBytes) {
    // An empty reason from the file check means the file may be opened.
    error = inputFileProblem(path, maxBytes);
    if (!error.empty()) return nullptr;
    auto file = std::make_unique<QFile>(QString::fromStdString(path));
    if (!file->open(QIODevice::ReadOnly)) {
        error = libraryText("DataFile", "cannot read %1: %2").arg(path).arg(file->errorString().toStdString());
        return nullptr;
    }
    std::unique_ptr<ByteSource> source(new ByteSource());
    source->m_device = std::move(file);
    // m_end stays 0, so the first peek() or get() calls refill().
    source->m_buffer.resize(static_cast<size_t>(kChunk));
    return source;
}

std::unique_ptr<ByteSource> ByteSource::fromBytes(std::string bytes) {
    std::unique_ptr<ByteSource> source(new ByteSource());
    source->m_buffer = std::move(bytes);
    // With no device, refill() fails once m_pos reaches this end, so peek() returns -1.
    source->m_end = source->m_buffer.size();
    return source;
}

ByteSource::~ByteSource() = default;

bool ByteSource::refill() {
    // After a read error the source stays at its end instead of retrying.
    if (!m_device || !m_readError.empty()) return false;
    const qint64 n = m_device->read(m_buffer.data(), kChunk);
    if (n < 0) {
        m_readError = m_device->errorString().toStdString();
        if (m_readError.empty()) m_readError = libraryText("DataFile", "read error");
        return false;
    }
    m_pos = 0;
    m_end = static_cast<size_t>(n);
    // A read of 0 bytes at end of file reports no more data.
    return n > 0;
}

void ByteSource::skipByteOrderMark() {
    // peek() may refill here, so the mark is then at the buffer's start.
    if (peek() != 0xEF) return;
    // The mark lies within the first chunk, so looking ahead in the buffer is enough.
    if (m_end - m_pos >= 3 && static_cast<unsigned char>(m_buffer[m_pos + 1]) == 0xBB &&
        static_cast<unsigned char>(m_buffer[m_pos + 2]) == 0xBF)
        m_pos += 3;
}

} // namespace quillstone
