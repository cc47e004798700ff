#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ElementCollection.h"
#include "output/TableRows.h"
#include "platform/PdfOptions.h"
#include "render/RowSource.h"

namespace quillstone {

class DataItemCollection;

enum TableFormat : int32_t { tf_Xlsx = 0, tf_Csv = 1 };

// What the table copy of a report is made from and where it goes.
struct TableExportJob {
    TableFormat Format = tf_Xlsx;
    std::string FileName;
    char Separator = ',';   // CSV
    bool RawCsv = false;    // CSV texts as they stand, not neutralised against formulas
    PdfOptions Information; // the workbook's title, author, subject and keywords
    ElementCollectionPtr Elements;
    std::vector<std::shared_ptr<DataItemCollection>> Rows; // rows held whole, or
    RowSourcePtr Source;                                   // rows pulled in chunks
    TableTextRule Shown;
    std::function<bool(int64_t done, int64_t count)> Progress;
};

// Writes the data field's rows as a spreadsheet or CSV file: one column per member that shows a
// data column, left to right, headed by its "HEADER" (else its "DATAKEY"), one row per data row;
// in a grouped report also a row for each group header and footer, with its totals, and the
// summary as the total row (see GroupedRowWalk).
// The file is written under a temporary name and takes its own only when complete. False with
// the reason in `error`: no data field, a row source that fails, a file that cannot be written,
// progress that stopped it.
bool exportTable(const TableExportJob& job, std::string& error);

} // namespace quillstone
