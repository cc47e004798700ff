#include "platform/Printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/PdfActualText.h"

namespace quillstone {

namespace {
bool pageSizeFor(int32_t code, QPageSize& out) {
    switch (code) {
    case 9:
        out = QPageSize(QPageSize::A4);
        return true;
    case 11:
        out = QPageSize(QPageSize::A5);
        return true;
    case 7:
        out = QPageSize(QPageSize::Executive);
        return true;
    case 5:
        out = QPageSize(QPageSize::Legal);
        return true;
    case 1:
        out = QPageSize(QPageSize::Letter);
        return true;
    default:
        return false;
    }
}
QPageLayout::Orientation orientationFor(int32_t o) { return o == 2 ? QPageLayout::Landscape : QPageLayout::Portrait; }
} // namespace

std::vector<std::string> installedPrinters() {
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
    return names;
}

PrintTarget::~PrintTarget() {
    if (m_surface) m_surface->End();
}

std::unique_ptr<PrintTarget> PrintTarget::ForPrinter(const std::string& name, int32_t paperCode, int32_t orientation,
                                                     const std::string& documentName) {
    const QString qname = QString::fromStdString(name);
    if (!QPrinterInfo::availablePrinterNames().contains(qname)) return nullptr; // exact, case-sensitive
    std::unique_ptr<PrintTarget> t(new PrintTarget());
    t->m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(qname), QPrinter::HighResolution);
    QPrinter& p = *t->m_printer;
    p.setDocName(QString::fromStdString(documentName));
    QPageSize size;
    if (pageSizeFor(paperCode, size)) p.setPageSize(size);
    p.setPageOrientation(orientationFor(orientation));
    // Coordinates start at the paper's corner; the device's unprintable margin is reported
    // as the physical offset.
    p.setFullPage(true);
    const QRectF printable = p.pageLayout().paintRect(QPageLayout::Inch);
    t->m_offsetX = printable.left() * 96.0;
    t->m_offsetY = printable.top() * 96.0;
    t->m_surface = std::make_unique<Surface>(static_cast<QPagedPaintDevice&>(p));
    if (!t->m_surface->IsActive()) return nullptr;
    return t;
}

std::unique_ptr<PrintTarget> PrintTarget::ForPdf(QIODevice* device, int32_t paperCode, int32_t orientation,
                                                 const std::string& title) {
    std::unique_ptr<PrintTarget> t(new PrintTarget());
    t->m_marks = std::make_unique<PdfActualText>(device);
    t->m_pdf = std::make_unique<QPdfWriter>(t->m_marks.get());
    QPdfWriter& w = *t->m_pdf;
    w.setTitle(QString::fromStdString(title));
    w.setCreator(QStringLiteral("Quillstone"));
    w.setResolution(1200);
    QPageSize size(QPageSize::A4);
    pageSizeFor(paperCode, size);
    w.setPageLayout(QPageLayout(size, orientationFor(orientation), QMarginsF(0, 0, 0, 0)));
    t->m_surface = std::make_unique<Surface>(static_cast<QPagedPaintDevice&>(w));
    if (!t->m_surface->IsActive()) return nullptr;
    t->m_surface->SetActualText(t->m_marks.get());
    return t;
}

void PrintTarget::Abort() {
    if (m_printer) m_printer->abort();
    if (m_surface) m_surface->End();
    m_surface.reset();
}

bool PrintTarget::NewPage() { return m_surface && m_surface->NewPage(); }

bool PrintTarget::Finish() {
    if (!m_surface) return false;
    const bool ok = m_surface->IsActive();
    m_surface->End();
    if (m_printer && m_printer->printerState() == QPrinter::Error) return false;
    if (m_marks && !m_marks->finish()) return false;
    return ok;
}

} // namespace quillstone
