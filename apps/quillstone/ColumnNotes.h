#pragma once
#include <string>
#include <vector>

#include "quillstone.h"

namespace quillstone::cli {

// The data columns a layout shows: the DATAKEY of each member of a data field, and each column
// named by a column fact in a caption ("[SUM:AMOUNT]", "{[SUM:AMOUNT]/[SUM:QTY]}"), once each in
// the order the layout names them.
std::vector<std::string> layoutColumns(const ElementCollection& elements);

// A note for the layout columns that the rows' columns lack, naming for each the nearest column the
// rows have; when the header read as one column holding another separator, says which separator
// the file seems to use. Empty when every layout column is there (or the rows name no columns).
std::string missingColumnsNote(const std::vector<std::string>& layout, const std::vector<std::string>& rows);

} // namespace quillstone::cli
