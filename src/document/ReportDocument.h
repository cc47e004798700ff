#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <quillstone/document/DocumentTypes.h>
#include <quillstone/document/ReportDocumentEvents.h>
#include <quillstone/model/ElementCollection.h>
#include <quillstone/model/ValueCollection.h>
#include <quillstone/platform/Color.h>
#include <quillstone/platform/Error.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/MessageHook.h>
#include <quillstone/platform/PdfOptions.h>
#include <quillstone/platform/Picture.h>
#include <quillstone/platform/PrintOptions.h>
#include <quillstone/platform/QtText.h>
#include <quillstone/text/ValueFormatter.h>

namespace quillstone {

class DataItemCollection;
class DataTable;
class DetailSource;
class ImageCollection;
class Page;
class Pages;
class ReportDocumentPrivate;
class RowSource;

/// A report without a window: its layout, pictures and system texts, the rows or a row source,
/// the render engine with its pages, and the page loop that prints, writes PDF files and exports
/// page items; report files and layout texts are loaded and saved here. It needs a
/// QGuiApplication, not a widget application, so a program or a server renders without showing
/// anything. Documents share nothing: one may be used on each thread at the same time (each
/// document on one thread at a time). The designer control Quillstone keeps one of these and
/// adds the canvas, the selection and the editing around it.
///
/// \code
/// ReportDocument report;
/// report.SetPictureFolder("/srv/reports");          // relative picture paths resolve here
/// report.SetReportFile("/srv/reports/orders.qsr");
/// if (!report.InitialiseReportFile()) return fail(report.getLastError()->what());
/// report.AddDataItems(DataSource::LoadFile("/srv/orders.json"));
/// report.SetState(rs_Preview);
/// report.ExportPdf("/srv/out/orders.pdf");
/// \endcode
class QS_EXPORT ReportDocument {
public:
    ReportDocument();
    ~ReportDocument();
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    // The key with which saved layouts are enciphered unless the host sets another.
    static std::string DefaultBuildCode();
    // True when the file is a report file (a container made by BuildFile), false for anything
    // else, a bare layout text among them.
    static bool IsReportFile(const std::string& Path);
    // The installed printers, in the order the print system lists them.
    static std::vector<std::string> InstalledPrinters();

    void SetEventSink(ReportDocumentEvents* Sink);
    // The sink; null once it has been destroyed.
    ReportDocumentEvents* EventSink() const;
    // The library's short messages ("err", "nobmp" ...) and its notes (a picture over the budget,
    // rows per page cut, a missing picture ...: LibraryNote, told apart by their kind) raised
    // while this document works go to this handler instead of the process-wide one
    // (setMessageHandler); an empty handler sends them there again.
    void SetMessageHandler(MessageHandler Handler);
    // Formats the values of captions whose "FORMATTYPE" asks for a number, currency, date, time
    // or custom format, before the FormatNumber event hears them (a handler may still change
    // them). LayoutNumberFormatter() formats as the quillstone program does; an empty one (the
    // default) leaves the values to the FormatNumber event.
    void SetNumberFormatter(NumberFormatter Formatter);
    // Ambient user mode: nothing is drawn while it is false (a control sitting in a form designer).
    void SetUserMode(bool UserMode);
    bool UserMode() const;

    // ---- settings ----
    // rs_Preview builds the data set and draws the current page; rs_Design removes the row copies
    // and draws the layout. Setting the state that is already current does nothing.
    ReportStates State() const;
    void SetState(ReportStates State);
    // The zoom of the page picture and the design canvas; in the preview the page is drawn again.
    qsl_Zoom Zooming() const;
    void SetZooming(qsl_Zoom Zooming);
    int16_t CanvasPadding() const;
    void SetCanvasPadding(int16_t Padding);
    OleColor BackColor() const;
    void SetBackColor(OleColor Color);
    bool LockUpdate() const;
    void SetLockUpdate(bool Lock);
    bool ShowWarning() const;
    void SetShowWarning(bool Show);
    qReportPrintMode PrintingMode() const;
    void SetPrintingMode(qReportPrintMode Mode);
    std::string ReportFile() const;
    void SetReportFile(const std::string& Path);
    std::string TempFolder() const;
    void SetTempFolder(const std::string& Folder);
    std::string BuildCode() const;
    void SetBuildCode(const std::string& Key);
    // The folder against which picture paths of the layout that are not absolute are resolved
    // when loading, saving and drawing; empty (the default) takes them as the process does.
    // Nobody needs to change the process's working folder for a report's pictures.
    std::string PictureFolder() const;
    void SetPictureFolder(const std::string& Folder);
    // The print adjustment in millimetres (the low 16 bits of each value).
    void AdjustView(int32_t x, int32_t y);
    // Duration of the last preview drawing pass, in seconds as "0.0000".
    std::string PrepareTime() const;

    // ---- the layout ----
    ElementCollectionPtr ElementItems() const;
    void SetElementItems(ElementCollectionPtr Items);
    // An empty key is an invalid call: quillstone::Error 5, and nothing is added.
    void AddItem(const std::string& Key);
    // The element under Key; null when there is none. The layout is made on first use.
    ElementPtr EditItem(const std::string& Key);
    bool ElementExist(const std::string& Key) const;
    void AddSystemText(const std::string& Key, const std::string& Value);
    // The texts added with AddSystemText and the column facts of the data; null when there are none.
    const std::shared_ptr<ValueCollection>& SystemTexts() const;
    // Drops the layout, the system texts, the data set and the pages, and with CImages the pictures.
    void Clear(bool CImages = true);
    // Why the design canvas outlines the element in red: where it stands on the page (PageBox) it
    // lies not wholly inside the page margins, or, a column, not inside the first row of its data
    // field, or not inside its summary or band. Empty when it breaks no rule, is hidden, or is
    // unknown. In the library's language; judged at the zoom of the canvas, as the frame is drawn.
    std::string PlacementProblem(const std::string& Key) const;

    // ---- pictures ----
    bool AddImage(const std::string& Key, std::shared_ptr<Picture> Image);
    bool RemoveImage(const std::string& Key);
    ImageInfo GetImage(const std::string& Key) const;
    std::shared_ptr<ImageCollection> Images() const;

    // ---- report files and layout texts ----
    // Each of these records why it failed: getLastError() is null after a success and holds the
    // code and a one-line reason after a failure. A load fails when the file is no report, when its
    // layout was saved with another BuildCode, and when the layout text has a block that cannot be
    // applied (the elements read before and after it stay) or holds no layout at all.
    bool BuildFile(const std::string& OutName);
    bool InitialiseReportFile();
    bool LoadProjectFile(const std::string& FileName);
    // The layout as the text a report file holds (not enciphered).
    std::string LayoutText() const;
    // Adds the elements of a layout text, as LoadProjectFile does with a file.
    bool LoadLayoutText(const std::string& Text);
    // Why the last load, save, print or export failed; null when it succeeded.
    std::shared_ptr<Error> getLastError() const;

    // ---- data ----
    void AddDataItems(std::vector<std::shared_ptr<DataItemCollection>> Items);
    // The rows of a table, with its column facts as the system texts "[SUM:KEY]" and the like.
    void AddDataItems(const DataTable& Table);
    // Rows pulled a page at a time; its system texts replace those of the data before.
    void SetRowSource(std::shared_ptr<RowSource> Source);
    // A set of rows beside the report's rows, under a name that a detail field's "DETAILSET"
    // names ("lines", "payments"; compared without regard to case): rows read in step with the
    // master rows, both sorted by the column "DETAILLINK" links, or lines handed over per master
    // row (DataSource::LinesQuery binds a query's parameters to the master row's columns). A name
    // that is taken is replaced; the sets take effect at the next preview, as rows do, and stay
    // for every document a batch begins.
    void AddDataSet(const std::string& Name, std::shared_ptr<RowSource> Rows);
    void AddDataSet(const std::string& Name, const DataTable& Table);
    void AddDataSet(const std::string& Name, std::shared_ptr<DetailSource> Lines);
    // The names of the sets, in the order they were added; and all of them dropped.
    std::vector<std::string> DataSetNames() const;
    void ClearDataSets();
    // Makes the next output a report of its own on these rows, such as one group of a batch
    // (RowGroups): drawn through the same page loop as a whole report, with its own pages,
    // "[PAGE]" and "[MAXPAGES]", summary and column facts. The layout is put back as it stood at
    // the first call (after a load), so nothing that one document grew or filled in reaches the
    // next; from the second call on, ElementItems() is a new collection of fresh copies. The
    // document is left in the preview state with its pages laid out (MaxPages); nothing is drawn
    // until a page or an output is asked for. Row copies are made only for the rows it has, not for
    // every slot of a page.
    //
    //   RowGroups groups(DataSource::PullFile("invoices.csv"), "INVOICE");
    //   for (RowGroup group; groups.Next(group);) {
    //       report.BeginDocument(group.Rows);
    //       report.ExportPdf("out/invoice-" + std::to_string(group.Index) + ".pdf");
    //   }
    void BeginDocument(std::shared_ptr<RowSource> Rows);

    // ---- drawing, pages and output ----
    // Draws again: the design canvas in the design state, the current page's picture in preview.
    void Refresh();
    // The picture of the current preview page (page, padding, frame and background strips),
    // drawn when first asked for after the Refresh that prepared the page.
    std::shared_ptr<Picture> CurrentPagePicture() const;
    // The design canvas drawn afresh, without the designer's marks.
    std::shared_ptr<Picture> ExtractCanvasAsPicture();
    // Page moves; each draws the new page. False, and nothing done, without a data set.
    bool NextPage();
    bool PreviousPage();
    bool FirstPage();
    bool LastPage();
    bool SetPage(int32_t Page);
    // 1-based; 0 without a data set.
    int32_t CurrentPage() const;
    // Page count; 0 without a data set.
    int32_t MaxPages() const;
    std::shared_ptr<Pages> ExportItems();
    // The items page by page, each handed over as soon as it is drawn and not kept; PageDone
    // returns false to stop.
    bool ExportItemsByPage(const std::function<bool(const std::shared_ptr<Page>&)>& PageDone);
    // Prints every page on the named printer (the exact name); an empty name prints nothing,
    // except inside ExportItems.
    bool PrintContent(const std::string& PrinterName = std::string());
    // The same with a page range, copies and two-sided printing (see PrintOptions). False with
    // nothing printed when the options have a Problem() or the range holds no page (the error
    // code 5 in getLastError(), no printer error raised).
    bool PrintContent(const std::string& PrinterName, const PrintOptions& Options);
    // Writes every page to a PDF file; text stays text and fonts are embedded. The file appears
    // only when complete. The document information comes from the page element's "DOCTITLE",
    // "DOCAUTHOR", "DOCSUBJECT" and "DOCKEYWORDS".
    bool ExportPdf(const std::string& FileName);
    // The same with the options' document information where it is given (the layout's where it
    // is empty), PDF/A-1b and attached files. False, with nothing written, when the options have
    // a Problem().
    bool ExportPdf(const std::string& FileName, const PdfOptions& Options);
    // The same PDF handed to Write as it is made, in pieces and in order, instead of into a file:
    // for a host that places, hashes or sends the bytes itself (one file of a batch). Write returns
    // false to stop (a full disk). False when the pages could not be drawn or Write stopped; what
    // Write took then is no whole PDF.
    bool ExportPdfTo(const std::function<bool(const char* Data, size_t Size)>& Write, const PdfOptions& Options);
    // Writes the rows of the data field as a spreadsheet (XLSX) or a CSV file (RFC 4180, UTF-8):
    // one column per member that shows a data column, left to right, headed by its "HEADER"
    // (else its "DATAKEY"); each row as the report shows it, but numbers as numbers and dates as
    // dates, the member's format as the cell's number format. The rows are those handed to
    // AddDataItems or SetRowSource (pulled in chunks: memory stays flat). PageProgress counts the
    // rows written and can stop the export. False with the reason in Error (and getLastError()),
    // leaving no file.
    bool ExportXlsx(const std::string& FileName, std::string* Error = nullptr);
    bool ExportCsv(const std::string& FileName, char Separator = ',', std::string* Error = nullptr);
    // A CSV text that a spreadsheet would take for a formula (it begins with "=", "+", "-", "@", a
    // tab or a carriage return, and is not a number) starts with an apostrophe in the file, so that
    // opening the file runs nothing; RawValues writes every text as it stands, for programs that
    // read the values themselves.
    bool ExportCsv(const std::string& FileName, char Separator, std::string* Error, bool RawValues);

    // ---- the same for texts from Qt (QString and what converts to it), as UTF-8 ----
    template <typename T, EnableForQtText<T> = 0> void SetReportFile(const T& Path) { SetReportFile(Utf8Text(Path)); }
    template <typename T, EnableForQtText<T> = 0> void SetTempFolder(const T& Folder) {
        SetTempFolder(Utf8Text(Folder));
    }
    template <typename T, EnableForQtText<T> = 0> void SetBuildCode(const T& Key) { SetBuildCode(Utf8Text(Key)); }
    template <typename T, EnableForQtText<T> = 0> void SetPictureFolder(const T& Folder) {
        SetPictureFolder(Utf8Text(Folder));
    }
    template <typename T, EnableForQtText<T> = 0> void AddItem(const T& Key) { AddItem(Utf8Text(Key)); }
    template <typename T, EnableForQtText<T> = 0> ElementPtr EditItem(const T& Key) { return EditItem(Utf8Text(Key)); }
    template <typename T, EnableForQtText<T> = 0> bool ElementExist(const T& Key) const {
        return ElementExist(Utf8Text(Key));
    }
    template <typename K, typename V, EnableForQtText<K, V> = 0> void AddSystemText(const K& Key, const V& Value) {
        AddSystemText(Utf8Text(Key), Utf8Text(Value));
    }
    template <typename T, EnableForQtText<T> = 0> bool AddImage(const T& Key, std::shared_ptr<Picture> Image) {
        return AddImage(Utf8Text(Key), std::move(Image));
    }
    template <typename T, EnableForQtText<T> = 0> bool RemoveImage(const T& Key) { return RemoveImage(Utf8Text(Key)); }
    template <typename T, EnableForQtText<T> = 0> ImageInfo GetImage(const T& Key) const {
        return GetImage(Utf8Text(Key));
    }
    template <typename T, EnableForQtText<T> = 0> bool BuildFile(const T& OutName) {
        return BuildFile(Utf8Text(OutName));
    }
    template <typename T, EnableForQtText<T> = 0> bool LoadProjectFile(const T& FileName) {
        return LoadProjectFile(Utf8Text(FileName));
    }
    template <typename T, EnableForQtText<T> = 0> bool PrintContent(const T& PrinterName) {
        return PrintContent(Utf8Text(PrinterName));
    }
    template <typename T, EnableForQtText<T> = 0> bool PrintContent(const T& PrinterName, const PrintOptions& Options) {
        return PrintContent(Utf8Text(PrinterName), Options);
    }
    template <typename T, EnableForQtText<T> = 0> bool ExportPdf(const T& FileName) {
        return ExportPdf(Utf8Text(FileName));
    }
    template <typename T, EnableForQtText<T> = 0> bool ExportPdf(const T& FileName, const PdfOptions& Options) {
        return ExportPdf(Utf8Text(FileName), Options);
    }
    template <typename T, EnableForQtText<T> = 0> bool ExportXlsx(const T& FileName, std::string* Error = nullptr) {
        return ExportXlsx(Utf8Text(FileName), Error);
    }
    template <typename T, EnableForQtText<T> = 0>
    bool ExportCsv(const T& FileName, char Separator = ',', std::string* Error = nullptr) {
        return ExportCsv(Utf8Text(FileName), Separator, Error);
    }

private:
    friend struct DocumentInternals;
    std::unique_ptr<ReportDocumentPrivate> d;
};

} // namespace quillstone
