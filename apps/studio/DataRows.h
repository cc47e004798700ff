#pragma once
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quillstone {
class DataItemCollection;
}

namespace quillstone::studio {

// The data rows the studio holds: what the data dock shows and what the control previews.
struct DataRows {
    QString source; // the file (or database) the rows came from, as the dock names it
    std::vector<std::string> columns;
    std::vector<bool> numeric; // per column: every cell that is not empty holds a number
    std::vector<std::shared_ptr<DataItemCollection>> rows;
    // Texts the captions may name: "[SUM:KEY]" for each numeric column, "[COUNT:KEY]", ...
    std::map<std::string, std::string> texts;

    bool empty() const { return rows.empty() && columns.empty(); }
    // What a cell shows: its data item's caption, else its value.
    QString cell(size_t row, const std::string& column) const;
    bool isNumeric(const std::string& column) const;
};

// Reads a rows file: a JSON array of rows, each an object from column key to a string, a number
// or an object with "caption", "value" and "backColor". False with a one-line reason naming the
// file and the place.
bool readRowsFile(const QString& path, DataRows& out, QString& reason);

} // namespace quillstone::studio
