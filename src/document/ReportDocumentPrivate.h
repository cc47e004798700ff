#pragma once
#include <memory>
#include <string>
#include <vector>

#include "document/DocumentDecoration.h"
#include "document/ReportDocument.h"
#include "platform/MessageScope.h"
#include "platform/TrackedSink.h"
#include "render/RenderEngine.h"

namespace quillstone {

class PrintTarget;
class ReportFileStore;

// The state of a report document and the work behind its methods.
class ReportDocumentPrivate {
public:
    ReportDocumentPrivate();

    RenderEngine& renderEngine();
    static std::vector<DataItemCollectionPtr> nestedRows(const std::string& text);
    ElementCollectionPtr ensureElements();
    void removeDynamicElements();
    void setDataFacts(const std::vector<std::pair<std::string, std::string>>& texts);
    ReportFileStore fileStore();
    // Resolves a picture path of the layout against the picture folder.
    std::string picturePath(const std::string& path) const;
    bool printPages(const std::function<std::unique_ptr<PrintTarget>(const ElementPtr&)>& open,
                    const std::function<bool()>& afterPage = nullptr, const PrintOptions& options = PrintOptions());
    void reportPrinterError();
    // ExportXlsx and ExportCsv: a TableFormat and the file.
    bool exportTable(int32_t format, const std::string& FileName, char Separator, std::string* Error,
                     bool rawCsv = false);
    void fail(int32_t code, const std::string& text);
    // A caption value in the format its element asks for: the number formatter's text, then
    // whatever the FormatNumber event makes of it.
    void formatNumber(std::string& Text, int32_t& FormatType, std::string& ElementKey, std::string& CustomFormat);
    void recordResult(const ReportFileStore& store);

    // A call of the document: the library's messages raised on this thread while it lasts go to
    // this document.
    class Call {
    public:
        explicit Call(ReportDocumentPrivate& d);
        ~Call() = default;
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        MessageScope m_scope;
    };

    SinkRef<ReportDocumentEvents> events;
    MessageHandler messageHandler;
    NumberFormatter numberFormatter;
    DocumentDecoration* decoration = nullptr;
    bool userMode = true;

    ReportStates state = rs_Preview;
    bool stateApplied = false;
    qsl_Zoom zooming = qsl_100;
    double freeZoom = 0; // a factor between the levels (a page fitted to the view); 0 uses zooming
    int16_t canvasPadding = 30;
    OleColor backColor = kButtonFace;
    bool lockUpdate = false;
    bool showWarning = true;
    qReportPrintMode printingMode = qpm_Normal;
    std::string reportFile;
    std::string tempFolder = "0";
    std::string buildCode;
    std::string pictureFolder;
    std::string prepareTime;
    int16_t adjustX = 0, adjustY = 0;

    ElementCollectionPtr elements;
    // The layout as it stood when the first of a run of documents began (BeginDocument); dropped
    // whenever another layout comes in.
    std::vector<ElementPtr> pristineLayout;
    std::shared_ptr<ImageCollection> images;
    std::shared_ptr<ValueCollection> systemTexts;
    std::vector<std::string> dataFactKeys; // system texts set from the last data table or source
    std::unique_ptr<RenderEngine> render;
    std::shared_ptr<Error> lastError;
};

// The document's engine and decoration, for the designer control and the library's own tests;
// not part of the public surface.
struct DocumentInternals {
    static ReportDocumentPrivate& d(ReportDocument& doc) { return *doc.d; }
    static const ReportDocumentPrivate& d(const ReportDocument& doc) { return *doc.d; }
    static RenderEngine& renderEngine(ReportDocument& doc) { return doc.d->renderEngine(); }
    static void setDecoration(ReportDocument& doc, DocumentDecoration* decoration) { doc.d->decoration = decoration; }
};

} // namespace quillstone
