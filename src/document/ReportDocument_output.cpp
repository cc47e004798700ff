// Drawing, page navigation and the page loop of a report document: printing, PDF files and the
// page-item export.
#include <QIODevice>
#include <QSaveFile>
#include <algorithm>
#include <functional>
#include <memory>

#include "document/ReportDocument.h"
#include "document/ReportDocumentPrivate.h"
#include "output/PageLoop.h"
#include "output/PdfDocumentInfo.h"
#include "page/Pages.h"
#include "platform/LibraryText.h"
#include "platform/Printer.h"
#include "render/DataMetric.h"
#include "render/RenderEngine.h"

namespace quillstone {

namespace {
// Paper code and orientation of the printer from the page-setup element.
int32_t paperCodeOf(const ElementPtr& page) {
    static const int32_t kCodes[] = {9, 11, 7, 5, 1}; // A4, A5, Executive, Legal, Letter
    const int32_t name = page ? page->GetInt("PAPERNAME", 0) : 0;
    return name >= 0 && name <= 4 ? kCodes[name] : 0;
}
int32_t orientationOf(const ElementPtr& page) { return page && page->GetInt("ORIENTATION", 0) != 0 ? 2 : 1; }

// A PDF of the page element's paper and document information onto a device; untitled, "Report".
std::unique_ptr<PrintTarget> pdfTarget(QIODevice* device, const ElementPtr& page, const PdfOptions& given) {
    PdfOptions options = pdfOptionsFor(page, given);
    if (options.Title.empty()) options.Title = "Report";
    return PrintTarget::ForPdf(device, paperCodeOf(page), orientationOf(page), options);
}

// Lifts the update lock while printing and restores it however printing ends.
class UnlockScope {
public:
    explicit UnlockScope(bool& lockUpdate) : m_lock(lockUpdate), m_saved(lockUpdate) { m_lock = false; }
    ~UnlockScope() { m_lock = m_saved; }
    UnlockScope(const UnlockScope&) = delete;
    UnlockScope& operator=(const UnlockScope&) = delete;

private:
    bool& m_lock;
    bool m_saved;
};

// Hands what the PDF writer writes to a host's callback; a refused piece fails every write after it.
class CallbackDevice : public QIODevice {
public:
    explicit CallbackDevice(const std::function<bool(const char*, size_t)>& write) : m_write(write) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool refused() const { return m_refused; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        m_refused = m_refused || size < 0 || !m_write || !m_write(data, static_cast<size_t>(size));
        return m_refused ? -1 : size;
    }

private:
    const std::function<bool(const char*, size_t)>& m_write;
    bool m_refused = false;
};

// The data set while one exists; navigation does nothing without it.
DataMetric* currentData(const std::unique_ptr<RenderEngine>& engine) {
    return engine && engine->dataSet() ? engine->dataSet().get() : nullptr;
}
} // namespace

// ---------------------------------------------------------------- drawing

void ReportDocument::Refresh() {
    ReportDocumentPrivate::Call call(*d);
    d->renderEngine().refresh();
}

std::shared_ptr<Picture> ReportDocument::CurrentPagePicture() const {
    if (!d->render) return nullptr;
    // Drawn when first asked for after a Refresh: a run that never looks at it never pays for it.
    ReportDocumentPrivate::Call call(*d);
    return d->render->pagePicture();
}

std::shared_ptr<Picture> ReportDocument::ExtractCanvasAsPicture() {
    ReportDocumentPrivate::Call call(*d);
    return d->renderEngine().extractCanvas();
}

// ---------------------------------------------------------------- navigation

bool ReportDocument::NextPage() {
    DataMetric* data = currentData(d->render);
    if (!data) return false;
    data->SetCurrentPage(std::min(data->CurrentPage() + 1, data->getMaxPages()));
    Refresh();
    return true;
}

bool ReportDocument::PreviousPage() {
    DataMetric* data = currentData(d->render);
    if (!data) return false;
    data->SetCurrentPage(std::max(data->CurrentPage() - 1, 0));
    Refresh();
    return true;
}

bool ReportDocument::FirstPage() {
    DataMetric* data = currentData(d->render);
    if (!data) return false;
    data->SetCurrentPage(0);
    Refresh();
    return true;
}

bool ReportDocument::LastPage() {
    DataMetric* data = currentData(d->render);
    if (!data) return false;
    data->SetCurrentPage(data->getMaxPages());
    Refresh();
    return true;
}

bool ReportDocument::SetPage(int32_t Page) {
    DataMetric* data = currentData(d->render);
    if (!data) return false;
    data->SetCurrentPage(std::min(Page, data->getMaxPages()));
    Refresh();
    return true;
}

int32_t ReportDocument::CurrentPage() const {
    const DataMetric* data = currentData(d->render);
    return data ? data->CurrentPage() + 1 : 0;
}

int32_t ReportDocument::MaxPages() const {
    const DataMetric* data = currentData(d->render);
    return data ? data->getMaxPages() + 1 : 0;
}

// ---------------------------------------------------------------- the page loop

void ReportDocumentPrivate::reportPrinterError() {
    int32_t issue = qerr_Printer;
    if (auto* sink = events.get()) sink->ReportErrorIssues(issue);
}

// Runs the page loop onto the target that open() makes from the page element, or records page
// items when open is empty. Any failure raises ReportErrorIssues 482 and gives false; a loop the
// host cancelled, or a page range that holds no page, gives false without the error. The current page, the update lock
// and the busy flag are restored either way.
bool ReportDocumentPrivate::printPages(const std::function<std::unique_ptr<PrintTarget>(const ElementPtr&)>& open,
                                       const std::function<bool()>& afterPage, const PrintOptions& options) {
    RenderEngine& engine = renderEngine();
    bool ok = false;
    bool cancelled = false;
    bool emptyRange = false;
    try {
        UnlockScope unlocked(lockUpdate);
        PageLoop loop(engine);
        loop.setOptions(options);
        // After each page the host hears PageProgress and may cancel the rest.
        loop.setProgress([this, &cancelled, &afterPage](int32_t done, int32_t count) {
            if (afterPage && !afterPage()) {
                cancelled = true; // the host stopped it: no printer error
                return false;
            }
            auto* sink = events.get();
            if (!sink) return true;
            int32_t page = done, pages = count;
            int16_t cancel = 0;
            sink->PageProgress(page, pages, cancel);
            cancelled = cancel != 0;
            return !cancelled;
        });
        if (!open) {
            engine.exportPages() = nullptr;
            ok = loop.run(nullptr);
        } else {
            auto target = open(elements ? elements->Item(kMainLayout) : nullptr);
            ok = target && loop.run(target.get());
            emptyRange = target && loop.rangeWasEmpty();
            if ((cancelled || emptyRange) && target) target->Abort(); // such a job is dropped, not sent
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok && !cancelled && !emptyRange) reportPrinterError();
    if (ok)
        lastError.reset();
    else if (emptyRange)
        fail(qerr_InvalidCall, libraryText("ReportDocument", "no page of the report is in the page range"));
    else if (cancelled)
        fail(qerr_Interrupted, libraryText("ReportDocument", "stopped by the host"));
    else
        fail(qerr_Printer, libraryText("ReportDocument", "the pages could not be drawn"));
    return ok;
}

bool ReportDocument::PrintContent(const std::string& PrinterName) { return PrintContent(PrinterName, PrintOptions()); }

bool ReportDocument::PrintContent(const std::string& PrinterName, const PrintOptions& Options) {
    ReportDocumentPrivate::Call call(*d);
    d->lastError.reset();
    if (const std::string problem = Options.Problem(); !problem.empty()) {
        d->fail(qerr_InvalidCall, problem);
        return false;
    }
    if (PrinterName.empty()) {
        if (!d->renderEngine().exporting()) return true; // nothing to print
        return d->printPages(nullptr);
    }
    const std::string document = d->reportFile.empty() ? "Report" : d->reportFile;
    bool found = false;
    const bool ok = d->printPages(
        [&](const ElementPtr& page) {
            // An unknown name (letter case counts) gives no target: the printer error.
            auto target =
                PrintTarget::ForPrinter(PrinterName, paperCodeOf(page), orientationOf(page), document, Options.Duplex);
            found = target != nullptr;
            return target;
        },
        nullptr, Options);
    if (!ok && d->lastError->Number() == qerr_Printer)
        d->fail(qerr_Printer, found ? libraryText("ReportDocument", "printing on '%1' failed").arg(PrinterName)
                                    : libraryText("ReportDocument", "no printer is named '%1'").arg(PrinterName));
    return ok;
}

// The PDF is written beside the file under a temporary name and takes the file's name only when
// complete, so a failed or cancelled export leaves no half file and an older file as it was.
bool ReportDocument::ExportPdf(const std::string& FileName) { return ExportPdf(FileName, PdfOptions()); }

bool ReportDocument::ExportPdf(const std::string& FileName, const PdfOptions& Options) {
    ReportDocumentPrivate::Call call(*d);
    d->lastError.reset();
    if (const std::string problem = Options.Problem(); !problem.empty()) {
        d->fail(qerr_InvalidCall, problem);
        return false;
    }
    QSaveFile file(QString::fromStdString(FileName));
    const bool opened = file.open(QIODevice::WriteOnly);
    const bool ok = d->printPages([&](const ElementPtr& page) -> std::unique_ptr<PrintTarget> {
        return opened ? pdfTarget(&file, page, Options) : nullptr;
    });
    if (!ok) {
        file.cancelWriting();
        if (!opened)
            d->fail(qerr_FileAccess, libraryText("ReportDocument", "cannot write %1: %2")
                                         .arg(FileName)
                                         .arg(file.errorString().toStdString()));
        return false;
    }
    // A write that the disk refused part-way (full, or past the file-size limit) shows in the
    // last flush; the commit alone lets it pass.
    if (file.flush() && file.commit()) return true;
    const std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    d->reportPrinterError();
    d->fail(qerr_FileAccess, libraryText("ReportDocument", "cannot write %1: %2").arg(FileName).arg(reason));
    return false;
}

bool ReportDocument::ExportPdfTo(const std::function<bool(const char* Data, size_t Size)>& Write,
                                 const PdfOptions& Options) {
    ReportDocumentPrivate::Call call(*d);
    d->lastError.reset();
    if (const std::string problem = Options.Problem(); !problem.empty()) {
        d->fail(qerr_InvalidCall, problem);
        return false;
    }
    CallbackDevice device(Write);
    const bool ok = d->printPages([&](const ElementPtr& page) { return pdfTarget(&device, page, Options); });
    if (!device.refused()) return ok;
    // The page loop has said so when it saw the failed write; the reason is the host's writer.
    if (ok) d->reportPrinterError();
    d->fail(qerr_Interrupted, libraryText("ReportDocument", "stopped by the host"));
    return false;
}

std::shared_ptr<Pages> ReportDocument::ExportItems() {
    RenderEngine& engine = d->renderEngine();
    engine.setExporting(true, d->printingMode == qpm_Wysiwyg);
    const bool complete = PrintContent(std::string());
    std::shared_ptr<Pages> pages = engine.exportPages();
    engine.setExporting(false, false);
    engine.exportPages() = nullptr;
    // A cancelled or failed loop hands out nothing rather than the first pages.
    if (!complete || !pages || pages->Count() == 0) return nullptr;
    return pages;
}

bool ReportDocument::ExportItemsByPage(const std::function<bool(const std::shared_ptr<Page>&)>& PageDone) {
    ReportDocumentPrivate::Call call(*d);
    d->lastError.reset();
    RenderEngine& engine = d->renderEngine();
    engine.setExporting(true, d->printingMode == qpm_Wysiwyg);
    // Each page is recorded into a collection of its own, handed over and dropped.
    const bool complete = d->printPages(nullptr, [&]() {
        std::shared_ptr<Pages> pages = std::move(engine.exportPages());
        engine.exportPages() = nullptr;
        if (!pages || !PageDone) return true;
        for (const auto& page : *pages)
            if (!PageDone(page)) return false;
        return true;
    });
    engine.setExporting(false, false);
    engine.exportPages() = nullptr;
    return complete;
}

} // namespace quillstone
