// The data field's rows as a spreadsheet or a CSV file.
#include <QString>
#include <algorithm>

#include "document/ReportDocument.h"
#include "document/ReportDocumentPrivate.h"
#include "output/PdfDocumentInfo.h"
#include "output/TableExport.h"
#include "render/RenderEngine.h"

namespace quillstone {

namespace {
// A text member's shown text: the formatting for the format type, then the case.
std::string shownText(ReportDocumentPrivate& d, const TableColumn& column, const std::string& value) {
    std::string text = value;
    // Only format types from 1 to 32767 go through the number formatter and the FormatNumber
    // event; any other type keeps the raw value. The column's key and format are copied because
    // formatNumber takes them by reference.
    if (column.FormatType >= 1 && column.FormatType <= 32767) {
        int32_t type = column.FormatType;
        std::string key = column.Member, custom = column.CustomFormat;
        d.formatNumber(text, type, key, custom);
    }
    // Case 1 gives upper case and 2 lower case, through QString so that letters beyond ASCII
    // change too; any other value leaves the text as it is.
    if (column.Case == 1) return QString::fromStdString(text).toUpper().toStdString();
    if (column.Case == 2) return QString::fromStdString(text).toLower().toStdString();
    return text;
}
} // namespace

bool ReportDocumentPrivate::exportTable(int32_t format, const std::string& FileName, char Separator, std::string* Error,
                                        bool rawCsv) {
    lastError.reset();
    TableExportJob job;
    job.Format = static_cast<TableFormat>(format);
    job.FileName = FileName;
    job.Separator = Separator;
    job.RawCsv = rawCsv;
    job.Elements = elements;
    if (elements) job.Information = pdfOptionsFor(elements->Item(kMainLayout), PdfOptions());
    RenderEngine& engine = renderEngine();
    // A row source, when the engine has one, is read in place of the rows it already holds.
    job.Source = engine.rowSource();
    if (!job.Source) job.Rows = engine.dataRows();
    job.Shown = [this](const TableColumn& column, const std::string& value) { return shownText(*this, column, value); };
    job.Progress = [this](int64_t done, int64_t count) {
        auto* sink = events.get();
        if (!sink) return true;
        // The export counts in 64 bits, but PageProgress takes 32-bit numbers, so both are clamped
        // to INT32_MAX. The count is raised to at least done, so page never exceeds pages: done 5
        // with count 0 reports 5 of 5.
        int32_t page = static_cast<int32_t>(std::min<int64_t>(done, INT32_MAX));
        int32_t pages = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(count, done), INT32_MAX));
        int16_t cancel = 0;
        sink->PageProgress(page, pages, cancel);
        return cancel == 0;
    };
    std::string error;
    const bool ok = quillstone::exportTable(job, error);
    // A failed export is recorded as a file-access error carrying the export's own text, which
    // also goes to Error when one is given.
    if (!ok) fail(qerr_FileAccess, error);
    if (Error) *Error = error;
    return ok;
}

bool ReportDocument::ExportXlsx(const std::string& FileName, std::string* Error) {
    ReportDocumentPrivate::Call call(*d);
    return d->exportTable(tf_Xlsx, FileName, ',', Error);
}

bool ReportDocument::ExportCsv(const std::string& FileName, char Separator, std::string* Error) {
    ReportDocumentPrivate::Call call(*d);
    return d->exportTable(tf_Csv, FileName, Separator, Error);
}

// Only this overload can ask for raw CSV values; the other CSV overload leaves rawCsv false.
bool ReportDocument::ExportCsv(const std::string& FileName, char Separator, std::string* Error, bool RawValues) {
    ReportDocumentPrivate::Call call(*d);
    return d->exportTable(tf_Csv, FileName, Separator, Error, RawValues);
}

} // namespace quillstone
