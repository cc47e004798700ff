#pragma once
#include <cstdint>
#include <string>

#include <quillstone/document/DocumentTypes.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/TrackedSink.h>

namespace quillstone {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

/// The events of a report document: progress of saving, drawing and page loops, the texts and
/// numbers the host supplies, and printing failures. A host derives from this class, overrides
/// what it wants and hands it to ReportDocument::SetEventSink; the designer control's events
/// (QuillstoneEvents) are these and more. Arguments are references so that a handler can change
/// them. A sink that is destroyed is no longer called.
///
/// \code
/// struct Progress : ReportDocumentEvents {
///     void PageProgress(int32_t& Page, int32_t& PageCount, int16_t& Cancel) override {
///         bar.setValue(Page * 100 / PageCount);
///         if (stopRequested) Cancel = 1;
///     }
/// };
/// Progress progress;
/// report.SetEventSink(&progress);
/// report.ExportPdf("orders.pdf");
/// \endcode
class QS_EXPORT ReportDocumentEvents : public TrackedSink {
public:
    // Progress of BuildFile: 0, 100, 200, 300, 400 and 500.
    virtual void Status(int32_t& ID) {}
    // A bracket field of a caption that no system text names; Value is what the page shows.
    virtual void TextRender(std::string& Value) {}
    virtual void UnknownSystemText(std::string& Text) {}
    // Before and after each drawing run.
    virtual void RenderStart() {}
    virtual void RenderEnd() {}
    // Printing failed; IssueID is 482.
    virtual void ReportErrorIssues(int32_t& IssueID) {}
    // A number that a caption asks to be formatted; the handler may rewrite Value.
    virtual void FormatNumber(std::string& Value, NumberFormat& ValueType, std::string& ElementKey,
                              std::string& CustomFormat) {}
    // One page of a print, PDF or page-item export loop is done (Page counts from 1). A non-zero
    // Cancel stops the loop: the method then reports failure and leaves no output file behind.
    virtual void PageProgress(int32_t& Page, int32_t& PageCount, int16_t& Cancel) {}
};

#pragma GCC diagnostic pop

} // namespace quillstone
