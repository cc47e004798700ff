#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Surface.h"

class QPrinter;
class QIODevice;
class QPdfWriter;

namespace quillstone {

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
    static std::unique_ptr<PrintTarget> ForPrinter(const std::string& name, int32_t paperCode, int32_t orientation,
                                                   const std::string& documentName);
    // A PDF written to the open device; text stays text and fonts are embedded. paperCode 0
    // keeps A4. The device must outlive the target.
    static std::unique_ptr<PrintTarget> ForPdf(QIODevice* device, int32_t paperCode, int32_t orientation,
                                               const std::string& title);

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
    PrintTarget() = default;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<Surface> m_surface;
    double m_offsetX = 0, m_offsetY = 0;
};

} // namespace quillstone
