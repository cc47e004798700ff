#include "platform/Printer.h"

#include <QDateTime>

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/PdfActualText.h"
#include "platform/PdfMetadata.h"

namespace quillstone {

namespace {
// The resolution a PDF page's pixels stand for: barcode modules are whole pixels of it.
constexpr int kPdfGridDpi = 1200;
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

PrintTarget::PrintTarget() = default;

PrintTarget::~PrintTarget() {
    if (m_surface) m_surface->End();
}

namespace {
QString producerName() { return QStringLiteral("Qt ") + QString::fromLatin1(qVersion()); }
} // namespace

std::unique_ptr<PrintTarget> PrintTarget::ForPrinter(const std::string& name, int32_t paperCode, int32_t orientation,
                                                     const std::string& documentName, qPrintDuplex duplex) {
    const QString qname = QString::fromStdString(name);
    if (!QPrinterInfo::availablePrinterNames().contains(qname)) return nullptr; // exact, case-sensitive
    std::unique_ptr<PrintTarget> t(new PrintTarget());
    t->m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(qname), QPrinter::HighResolution);
    QPrinter& p = *t->m_printer;
    p.setDocName(QString::fromStdString(documentName));
    p.setCopyCount(1); // not the queue's default: the page loop draws each copy
    p.setDuplex(duplex == qpd_LongSide    ? QPrinter::DuplexLongSide
                : duplex == qpd_ShortSide ? QPrinter::DuplexShortSide
                                          : QPrinter::DuplexNone);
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
    PdfOptions options;
    options.Title = title;
    return ForPdf(device, paperCode, orientation, options);
}

std::unique_ptr<PrintTarget> PrintTarget::ForPdf(QIODevice* device, int32_t paperCode, int32_t orientation,
                                                 const PdfOptions& options) {
    if (!device || !options.Problem().empty()) return nullptr;
    std::unique_ptr<PrintTarget> t(new PrintTarget());
    t->m_pdfTarget = device;
    t->m_pdfDevice = std::make_unique<PdfTailDevice>(device);
    t->m_pdfDevice->open(QIODevice::WriteOnly);
    t->m_pdfOptions = options;
    // Whole seconds: the dates of the XMP packet and of the information dictionary agree.
    t->m_createdSeconds = QDateTime::currentSecsSinceEpoch();
    const QDateTime created = QDateTime::fromSecsSinceEpoch(t->m_createdSeconds, Qt::UTC);
    t->m_marks = std::make_unique<PdfActualText>(t->m_pdfDevice.get());
    t->m_pdf = std::make_unique<QPdfWriter>(t->m_marks.get());
    QPdfWriter& w = *t->m_pdf;
    if (options.PdfA) w.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    w.setTitle(QString::fromStdString(options.Title));
    w.setCreator(QString::fromStdString(options.Creator));
    // The writer's own XMP holds the title only; this one says everything the options say.
    w.setDocumentXmpMetadata(pdfXmpPacket(options, created, producerName()));
    // Attached files are not the writer's: they go into the update after its end, streamed.
    // One device pixel is one layout pixel: the painter needs no scale, so the writer puts each
    // text on the page without a matrix of its own. Sizes and barcode modules keep the
    // 1200-dpi grid of the surface.
    w.setResolution(96);
    QPageSize size(QPageSize::A4);
    pageSizeFor(paperCode, size);
    w.setPageLayout(QPageLayout(size, orientationFor(orientation), QMarginsF(0, 0, 0, 0)));
    t->m_surface = std::make_unique<Surface>(static_cast<QPagedPaintDevice&>(w), kPdfGridDpi);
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
    return ok && (!m_pdfDevice || finishPdf());
}

// The writer has written the whole file; its information dictionary is replaced by one that
// says what the XMP packet says, and the attached files are added, in an incremental update
// after its end.
bool PrintTarget::finishPdf() {
    if (m_marks && !m_marks->finish()) return false;
    if (m_pdfDevice->failed()) return false;
    const QDateTime created = QDateTime::fromSecsSinceEpoch(m_createdSeconds, Qt::UTC);
    return writePdfUpdate(*m_pdfTarget, m_pdfDevice->tail(), m_pdfDevice->written(), m_pdfDevice->catalog(),
                          m_pdfOptions, created, producerName(), m_pdfError);
}

} // namespace quillstone
