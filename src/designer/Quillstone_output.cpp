#include <QSaveFile>
#include <algorithm>
#include <functional>
#include <memory>

#include "designer/Quillstone.h"
#include "output/PageLoop.h"
#include "output/PdfDocumentInfo.h"
#include "page/Pages.h"
#include "platform/Numbers.h"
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
} // namespace

// Runs the page loop onto the target that open() makes from the page element, or records page
// items when open is empty. Any failure raises ReportErrorIssues 482 and gives false; a loop the
// host cancelled gives false without the error. The current page, the update lock and the busy
// flag are restored either way.
bool Quillstone::printPages(const std::function<std::unique_ptr<PrintTarget>(const ElementPtr&)>& open,
                            const std::function<bool()>& afterPage) {
    RenderEngine& engine = renderEngine();
    bool ok = false;
    bool cancelled = false;
    try {
        UnlockScope unlocked(m_lockUpdate);
        PageLoop loop(engine);
        // After each page the host hears PageProgress and may cancel the rest.
        loop.setProgress([this, &cancelled, &afterPage](int32_t done, int32_t count) {
            if (afterPage && !afterPage()) {
                cancelled = true; // the host stopped it: no printer error
                return false;
            }
            if (!m_events) return true;
            int32_t page = done, pages = count;
            int16_t cancel = 0;
            m_events->PageProgress(page, pages, cancel);
            cancelled = cancel != 0;
            return !cancelled;
        });
        if (!open) {
            engine.exportPages() = nullptr;
            ok = loop.run(nullptr);
        } else {
            auto target = open(m_elements ? m_elements->Item(kMainLayout) : nullptr);
            ok = target && loop.run(target.get());
            if (cancelled && target) target->Abort(); // a cancelled print job is dropped, not sent
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok && !cancelled) {
        int32_t issue = qerr_Printer;
        if (m_events) m_events->ReportErrorIssues(issue);
    }
    return ok;
}

bool Quillstone::PrintContent(const std::string& PrinterName) {
    if (PrinterName.empty()) {
        if (!renderEngine().exporting()) return true; // nothing to print
        return printPages(nullptr);
    }
    const std::string document = m_reportFile.empty() ? "Report" : m_reportFile;
    return printPages([&](const ElementPtr& page) {
        // An unknown name (letter case counts) gives no target: the printer error.
        return PrintTarget::ForPrinter(PrinterName, paperCodeOf(page), orientationOf(page), document);
    });
}

// The PDF is written beside the file under a temporary name and takes the file's name only when
// complete, so a failed or cancelled export leaves no half file and an older file as it was.
bool Quillstone::ExportPdf(const std::string& FileName) { return ExportPdf(FileName, PdfOptions()); }

bool Quillstone::ExportPdf(const std::string& FileName, const PdfOptions& Options) {
    if (!Options.Problem().empty()) return false;
    QSaveFile file(QString::fromStdString(FileName));
    const bool opened = file.open(QIODevice::WriteOnly);
    const bool ok = printPages([&](const ElementPtr& page) -> std::unique_ptr<PrintTarget> {
        if (!opened) return nullptr;
        PdfOptions options = pdfOptionsFor(page, Options);
        if (options.Title.empty()) options.Title = "Report";
        return PrintTarget::ForPdf(&file, paperCodeOf(page), orientationOf(page), options);
    });
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    // A write that the disk refused part-way (full, or past the file-size limit) shows in the
    // last flush; the commit alone lets it pass.
    if (file.flush() && file.commit()) return true;
    file.cancelWriting();
    int32_t issue = qerr_Printer;
    if (m_events) m_events->ReportErrorIssues(issue);
    return false;
}

std::shared_ptr<Pages> Quillstone::ExportItems() {
    RenderEngine& engine = renderEngine();
    engine.setExporting(true, m_printingMode == qpm_Wysiwyg);
    const bool complete = PrintContent(std::string());
    std::shared_ptr<Pages> pages = engine.exportPages();
    engine.setExporting(false, false);
    engine.exportPages() = nullptr;
    // A cancelled or failed loop hands out nothing rather than the first pages.
    if (!complete || !pages || pages->Count() == 0) return nullptr;
    return pages;
}

bool Quillstone::ExportItemsByPage(const std::function<bool(const std::shared_ptr<Page>&)>& PageDone) {
    RenderEngine& engine = renderEngine();
    engine.setExporting(true, m_printingMode == qpm_Wysiwyg);
    // Each page is recorded into a collection of its own, handed over and dropped.
    const bool complete = printPages(nullptr, [&]() {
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
