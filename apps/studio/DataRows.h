#pragma once
#include <QString>
#include <memory>
#include <quillstone.h>
#include <string>
#include <vector>

namespace quillstone::studio {

struct QueryChoice;

// The data rows the studio holds: what the data dock shows and what the preview is filled with,
// as the library's data sources read them (every cell with its DataItem, the facts of each
// column).
struct DataRows {
    QString source; // the file or database the rows came from, as the dock names it
    DataTable table;
    std::vector<std::string> columns;
    // Per column: every cell that is not empty holds a number, none written as a code with a
    // leading zero ("001").
    std::vector<bool> numeric;

    bool empty() const { return table.Rows().empty() && columns.empty(); }
    const std::vector<std::shared_ptr<DataItemCollection>>& rows() const { return table.Rows(); }
    // What a cell shows: its data item's caption, else its value.
    QString cell(size_t row, const std::string& column) const;
    bool isNumeric(const std::string& column) const;
};

// A named set beside the report's rows (a detail field's lines), as the report keeps it: its rows
// when they were read whole, or the lines of each master row from a query bound to its columns.
struct NamedSet {
    DataConnection::Set kept;
    DataRows rows;
    std::shared_ptr<DetailSource> lines;
    bool loaded() const { return !rows.empty() || lines != nullptr; }
};

// Reads a JSON or CSV rows file (the kind by its extension; separator 0 takes a comma, or a tab
// for .tsv). False with the reader's one-line reason naming the file and the line.
bool readRowsFile(const QString& path, char separator, DataRows& out, QString& reason);
// Runs a database query; its parameters are "name=value" texts, bound to ":name" placeholders.
// False with a one-line reason (the database and the driver's message; never a password).
bool readQuery(const QueryChoice& query, DataRows& out, QString& reason);

} // namespace quillstone::studio
