#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/PdfOptions.h"
#include "platform/PrintOptions.h"
#include "platform/Surface.h"

class QPrinter;
class QIODevice;
class QPdfWriter;

namespace quillstone {

class PdfActualText;
class PdfTailDevice;

// The installed printers, in the order the print system lists them.
std::vector<std::string> installedPrinters();

// Windows-style paper codes that layouts name: 9 A4, 11 A5, 7 Executive, 5 Legal, 1 Letter.
// Orientation: 1 portrait, 2 landscape.
//
// A print target is one printed document: a named printer or a PDF file. Its surface draws in
// layout pixels (1/96 inch) measured from the paper's top-left corner, one page at a time.
class PrintTarget {
public:
    ~PrintTarget();

    // The printer whose name equals name exactly; null when there is none or it cannot be opened.
    // The job is one copy (the page loop draws the copies), two-sided as duplex says.
    static std::unique_ptr<PrintTarget> ForPrinter(const std::string& name, int32_t paperCode, int32_t orientation,
                                                   const std::string& documentName, qPrintDuplex duplex = qpd_None);
    // A PDF written to the open device; text stays text and fonts are embedded. paperCode 0
    // keeps A4. The device must outlive the target.
    static std::unique_ptr<PrintTarget> ForPdf(QIODevice* device, int32_t paperCode, int32_t orientation,
                                               const std::string& title);
    // The same with the document information, the archival form and attached files; null when
    // the options have a Problem().
    static std::unique_ptr<PrintTarget> ForPdf(QIODevice* device, int32_t paperCode, int32_t orientation,
                                               const PdfOptions& options);

    Surface& surface() { return *m_surface; }
    bool IsActive() const { return m_surface && m_surface->IsActive(); }
    // Printable-area offset of the device from the paper corner, in layout pixels.
    double PhysicalOffsetX() const { return m_offsetX; }
    double PhysicalOffsetY() const { return m_offsetY; }
    bool NewPage();
    // Ends the document; false when the device reports a failure.
    bool Finish();
    // Drops the document: a printer job is cancelled and nothing more is written.
    void Abort();

private:
    PrintTarget();
    bool finishPdf();

    std::unique_ptr<QPrinter> m_printer;
    // A PDF goes through a device that keeps its end, to which the document information is
    // appended once the writer is done; in front of it, the device that marks clusters with their
    // characters. Declared in the order they are made: the writer goes first, the target last.
    std::unique_ptr<PdfTailDevice> m_pdfDevice;
    QIODevice* m_pdfTarget = nullptr;
    PdfOptions m_pdfOptions;
    std::string m_pdfError; // why the end of the PDF could not be written
    int64_t m_createdSeconds = 0;
    std::unique_ptr<PdfActualText> m_marks; // between the PDF writer and the tail device; outlives the writer
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<Surface> m_surface;
    double m_offsetX = 0, m_offsetY = 0;
};

} // namespace quillstone
