/*
 * Exports the report's rows as an XLSX or CSV table. exportTable fills one TableExportJob with the
 * elements, document details from the main layout, the rows, a text callback and a progress
 * callback, then hands it to the free exportTable. The job's error text goes back through Error
 * when a pointer is given.
 */
#include <QString>

#include "designer/Quillstone.h"
#include "output/PdfDocumentInfo.h"
#include "output/TableExport.h"
#include "render/RenderEngine.h"

namespace quillstone {

namespace {
// A text member's shown text: the host's formatting for the format type, then the case.
std::string shownText(QuillstoneEvents* events, const TableColumn& column, const std::string& value) {
    std::string text = value;
    // Only format types from 1 to 32767 go to the host's FormatNumber; any other type keeps the
    // value as it came.
    if (events && column.FormatType >= 1 && column.FormatType <= 32767) {
        NumberFormat type = static_cast<NumberFormat>(column.FormatType);
        std::string key = column.Member, custom = column.CustomFormat;
        events->FormatNumber(text, type, key, custom);
    }
    // Case 1 gives upper case, 2 lower case, and any other value leaves the formatted text
    // unchanged.
    if (column.Case == 1) return QString::fromStdString(text).toUpper().toStdString();
    if (column.Case == 2) return QString::fromStdString(text).toLower().toStdString();
    return text;
}
} // namespace

bool Quillstone::exportTable(int32_t format, const std::string& FileName, char Separator, std::string* Error) {
    TableExportJob job;
    job.Format = static_cast<TableFormat>(format);
    job.FileName = FileName;
    job.Separator = Separator;
    job.Elements = m_elements;
    if (m_elements) job.Information = pdfOptionsFor(m_elements->Item(kMainLayout), PdfOptions());
    RenderEngine& engine = renderEngine();
    job.Source = engine.rowSource();
    // The engine's plain data rows are used only when there is no row source.
    if (!job.Source) job.Rows = engine.dataRows();
    job.Shown = [this](const TableColumn& column, const std::string& value) {
        return shownText(m_events, column, value);
    };
    job.Progress = [this](int64_t done, int64_t count) {
        if (!m_events) return true;
        int32_t page = static_cast<int32_t>(std::min<int64_t>(done, INT32_MAX));
        // Both counts are capped at INT32_MAX for the 32-bit event, and the total never drops
        // below done: done 12 with count 10 reports 12 of 12.
        int32_t pages = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(count, done), INT32_MAX));
        int16_t cancel = 0;
        m_events->PageProgress(page, pages, cancel);
        return cancel == 0;
    };
    std::string error;
    const bool ok = quillstone::exportTable(job, error);
    // The error text is copied even on success, when it may be empty.
    if (Error) *Error = error;
    return ok;
}

bool Quillstone::ExportXlsx(const std::string& FileName, std::string* Error) {
    return exportTable(tf_Xlsx, FileName, ',', Error);
}

bool Quillstone::ExportCsv(const std::string& FileName, char Separator, std::string* Error) {
    return exportTable(tf_Csv, FileName, Separator, Error);
}

} // namespace quillstone
