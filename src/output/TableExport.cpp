/*
 * Runs one table export from start to end. It takes the data field's columns, opens the target
 * under a temporary name, picks a grouped or a plain row walk and a CSV or XLSX writer, and hands
 * them to writeTable. Every failure returns false with its reason in error, and the file is
 * committed only after the writer has finished and been destroyed.
 */
#include "output/TableExport.h"

#include "output/GroupedRows.h"
#include "output/TableWriters.h"
#include "platform/LibraryText.h"
#include "platform/ReplacedFile.h"

namespace quillstone {

bool exportTable(const TableExportJob& job, std::string& error) {
    error.clear();
    const std::vector<TableColumn> columns = job.Elements ? tableColumns(*job.Elements) : std::vector<TableColumn>{};
    if (columns.empty()) {
        error = libraryText("TableExport", "the layout has no data field with a column bound to the data");
        return false;
    }
    ReplacedFile file(job.FileName);
    if (!file.IsOpen()) {
        error = file.Error();
        return false;
    }
    // A grouped report's groups are rows of their own; a layout without groups gives its data rows.
    std::unique_ptr<GroupedRowWalk> grouped =
        GroupedRowWalk::make(*job.Elements, columns, job.Rows, job.Source, job.Shown);
    // Read here, because the move below empties grouped.
    const bool summaryAbove = grouped && grouped->summaryAbove();
    std::unique_ptr<TableRowWalk> walk = std::move(grouped);
    if (!walk) walk = std::make_unique<DataRowWalk>(columns, job.Rows, job.Source, job.Shown);
    std::unique_ptr<TableWriter> writer;
    if (job.Format == tf_Csv) {
        writer = std::make_unique<CsvTableWriter>(file.Path(), job.Separator, job.RawCsv);
    } else {
        auto xlsx = std::make_unique<XlsxTableWriter>(file.Path(), job.Information);
        xlsx->setSummaryAbove(summaryAbove);
        writer = std::move(xlsx);
    }
    if (!writeTable(columns, *walk, *writer, job.Progress, error)) return false;
    // The writer is destroyed before Commit, so no part of it still holds the file.
    writer.reset();
    if (!file.Commit()) {
        error = file.Error();
        return false;
    }
    return true;
}

} // namespace quillstone
