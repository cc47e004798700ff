#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <string>

#include "platform/PdfOptions.h"

namespace quillstone {

// The XMP packet of a PDF: title, author, subject, keywords, the creating program and the
// producer, the dates, and for PDF/A-1b the part and conformance it claims. The texts keep what
// XML 1.0 allows (see xmlCharacters).
QByteArray pdfXmpPacket(const PdfOptions& options, const QDateTime& created, const QString& producer);

// A text as a PDF text string: "(...)" with "(", ")" and "\" escaped when it is printable ASCII,
// else UTF-16BE with its byte-order mark, in hex. Any text gives a string every reader parses
// (names of attached files, document information).
QByteArray pdfTextString(const QString& text);
// Bytes as a PDF literal string: "(", ")" and "\" escaped, other bytes outside printable ASCII
// written as octal escapes.
QByteArray pdfLiteralString(const QByteArray& bytes);
// A text as a PDF name ("/application#2Fxml"): characters outside the regular ones as #XX.
QByteArray pdfName(const QByteArray& text);

// The catalog object as the PDF writer wrote it: its number and the inside of its dictionary.
struct PdfCatalog {
    int object = 0;
    QByteArray entries;
};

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
    // The catalog as it went by (object 0 when it did not).
    const PdfCatalog& catalog() const { return m_catalog; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void watchForCatalog(const char* data, qint64 size);

    QIODevice* m_target;
    QByteArray m_tail;
    QByteArray m_scan; // what may hold the start of the catalog, until it has gone by
    PdfCatalog m_catalog;
    bool m_catalogSeen = false;
    qint64 m_written = 0;
    bool m_failed = false;
};

// The incremental update that gives a finished PDF its document information dictionary (the
// same values as the XMP packet, so that the two agree as PDF/A asks), appended after its end.
// `tail` is the end of the file and `size` its length. Empty when the end is not the classic
// cross-reference table and trailer that the PDF writer makes.
QByteArray pdfInfoUpdate(const QByteArray& tail, qint64 size, const PdfOptions& options, const QDateTime& created,
                         const QString& producer);

// The same update written to out, with the options' attached files: each file deflated into the
// PDF as it is read (from its Data, or from its Path a piece at a time, so that memory does not
// grow with its size), its /Filespec dictionary (the name escaped, /F and the Unicode /UF), the
// tree of their names and a new revision of the catalog that names it. False with a one-line
// reason in error.
bool writePdfUpdate(QIODevice& out, const QByteArray& tail, qint64 size, const PdfCatalog& catalog,
                    const PdfOptions& options, const QDateTime& created, const QString& producer, std::string& error);

} // namespace quillstone
