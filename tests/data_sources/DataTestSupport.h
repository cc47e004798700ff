#pragma once
// Helpers of the data-source tests: fixture paths and rows as the report would show them.
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/DataSource.h"
#include "designer/Quillstone.h"
#include "render/DataItem.h"
#include "render/DataItemCollection.h"
#include "support/TestSupport.h"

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

// A page with a data field of two columns (NAME, AMOUNT) and a summary line of facts.
inline void buildReport(Quillstone& q, const std::string& summaryCaption) {
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "400");
    page->SetProperty("HEIGHT", "400");
    addElement(q, "DF", 4, 0, 40, 400, 300)->SetProperty("DATAFIELDHEIGHT", "20");
    for (auto [key, dataKey, x] : {std::tuple{"colName", "NAME", 0}, std::tuple{"colAmount", "AMOUNT", 200}}) {
        auto e = addElement(q, key, 1, x, 0, x + 190, 18);
        e->SetProperty("DATASOURCE", "DF");
        e->SetProperty("DATAKEY", dataKey);
        e->SetProperty("ONPRINTER", "1");
    }
    auto summary = addElement(q, "SUM", 5, 0, 310, 400, 340);
    summary->SetProperty("DATASOURCE", "DF");
    auto line = addElement(q, "SUMTXT", 1, 0, summary->Y1() + 5, 400, summary->Y1() + 25);
    line->SetProperty("DATASOURCE", "SUM");
    line->SetProperty("CAPTION", summaryCaption);
}
} // namespace quillstone::test
