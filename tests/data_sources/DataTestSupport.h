#pragma once
// Helpers of the data-source tests: fixture paths and rows as the report would show them.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "data/DataSource.h"
#include "render/DataItem.h"
#include "render/DataItemCollection.h"

namespace quillstone::test {

inline std::string fixture(const std::string& name) { return std::string(QS_TEST_DATA) + "/" + name; }

// One row as (key, shown caption) pairs in cell order. Every cell must carry its DataItem, and its
// text must equal the caption, or the engine would show something other than the facts count.
using ShownRow = std::vector<std::pair<std::string, std::string>>;

inline ShownRow shown(const DataItemCollection& row) {
    ShownRow out;
    for (const auto& cell : row) {
        const auto& item = cell->TagObject();
        EXPECT_TRUE(item) << "cell " << cell->Key() << " has no DataItem";
        if (!item) continue;
        EXPECT_EQ(cell->Value(), item->Caption()) << cell->Key();
        out.emplace_back(cell->Key(), item->Caption());
    }
    return out;
}

inline std::vector<ShownRow> shownRows(RowReader& reader) {
    std::vector<ShownRow> rows;
    while (auto row = reader.Next()) rows.push_back(shown(*row));
    return rows;
}

} // namespace quillstone::test
