#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <string>

#include "platform/PdfOptions.h"

namespace quillstone {

// The XMP packet of a PDF: title, author, subject, keywords, the creating program and the
// producer, the dates, and for PDF/A the part and conformance it claims.
QByteArray pdfXmpPacket(const PdfOptions& options, const QDateTime& created, const QString& producer);

// What a file of the library's own writer claims beside that: PDF/UA-1 for a tagged file, and the
// Factur-X conformance level of an embedded e-invoice ("EN 16931"), with the extension schema
// that PDF/A asks for it.
struct PdfXmpClaims {
    bool universalAccess = false;
    std::string invoiceLevel;
};
QByteArray pdfXmpPacket(const PdfOptions& options, const QDateTime& created, const QString& producer,
                        const PdfXmpClaims& claims);

// Passes every byte on to the device it is given and keeps the last few kilobytes and the count:
// what the incremental update of a finished PDF needs to know of it, on any device, also one that
// cannot be read back.
class PdfTailDevice : public QIODevice {
public:
    explicit PdfTailDevice(QIODevice* target) : m_target(target) {}
    bool isSequential() const override { return true; }
    qint64 written() const { return m_written; }
    const QByteArray& tail() const { return m_tail; }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice* m_target;
    QByteArray m_tail;
    qint64 m_written = 0;
    bool m_failed = false;
};

// The incremental update that gives a finished PDF its document information dictionary (the
// same values as the XMP packet, so that the two agree as PDF/A asks), appended after its end.
// `tail` is the end of the file and `size` its length. Empty when the end is not the classic
// cross-reference table and trailer that the PDF writer makes.
QByteArray pdfInfoUpdate(const QByteArray& tail, qint64 size, const PdfOptions& options, const QDateTime& created,
                         const QString& producer);

} // namespace quillstone
