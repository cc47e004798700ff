#include "output/TableExport.h"

#include "output/TableWriters.h"
#include "platform/ReplacedFile.h"

namespace quillstone {

bool exportTable(const TableExportJob& job, std::string& error) {
    error.clear();
    const std::vector<TableColumn> columns = job.Elements ? tableColumns(*job.Elements) : std::vector<TableColumn>{};
    if (columns.empty()) {
        error = "the layout has no data field with a column bound to the data";
        return false;
    }
    ReplacedFile file(job.FileName);
    if (!file.IsOpen()) {
        error = file.Error();
        return false;
    }
    // The rows come as the report has them; a walk aware of group bands plugs in here.
    DataRowWalk walk(columns, job.Rows, job.Source, job.Shown);
    std::unique_ptr<TableWriter> writer;
    if (job.Format == tf_Csv)
        writer = std::make_unique<CsvTableWriter>(file.Path(), job.Separator);
    else
        writer = std::make_unique<XlsxTableWriter>(file.Path(), job.Information);
    if (!writeTable(columns, walk, *writer, job.Progress, error)) return false;
    writer.reset();
    if (!file.Commit()) {
        error = file.Error();
        return false;
    }
    return true;
}

} // namespace quillstone
