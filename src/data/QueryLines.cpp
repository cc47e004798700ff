/*
 * Supplies the detail rows for each master row from one SQL query. The constructor removes a
 * leading colon from the given parameter names and records each placeholder of the SQL that has no
 * given value. Lines fills those placeholders from the master row's cells of the same name. It
 * opens a cursor on the first call and reruns it on later calls, turning each fetched row into a
 * DataItemCollection. The first failure is kept in m_error and drops the cursor, and from then on
 * Lines returns no rows.
 */
#include "data/QueryLines.h"

#include <algorithm>

#include "data/DataCells.h"
#include "data/SqlCursor.h"
#include "data/SqlRowReader.h"
#include "platform/LibraryText.h"
#include "render/DataItemCollection.h"
#include "render/RenderLimits.h"

namespace quillstone {

QueryLines::QueryLines(DataQuery query) : m_query(std::move(query)), m_where(SqlRowReader::shownUrl(m_query.Url)) {
    // Given names such as ":ID" become "ID", so they compare with the placeholder names below
    // without the colon.
    for (auto& [name, value] : m_query.Parameters)
        if (!name.empty() && name[0] == ':') name.erase(0, 1);
    for (const std::string& name : SqlRowReader::placeholders(m_query.Sql)) {
        const bool given = std::any_of(m_query.Parameters.begin(), m_query.Parameters.end(),
                                       [&](const auto& p) { return p.first == name; });
        if (!given) m_bound.push_back(name);
    }
}

QueryLines::~QueryLines() = default;

void QueryLines::fail(const std::string& why) {
    if (m_error.empty()) m_error = why;
    m_cursor.reset();
}

std::vector<std::shared_ptr<DataItemCollection>> QueryLines::Lines(const DataItemCollection& Master) {
    std::vector<std::shared_ptr<DataItemCollection>> lines;
    if (!m_error.empty()) return lines;
    // A copy: the given values come first and this master row's bound values are added after them,
    // while m_query keeps only the given ones.
    std::vector<std::pair<std::string, std::string>> values = m_query.Parameters;
    for (const std::string& name : m_bound) {
        const PropertyClass* cell = Master.Find(name);
        // A missing column fails the query for every later master row too, since Lines returns
        // early once m_error is set.
        if (!cell) {
            fail(libraryText("Database", "%1: the master rows have no column %2 for the parameter :%2")
                     .arg(m_where)
                     .arg(name));
            return lines;
        }
        values.emplace_back(name, cell->Value());
    }
    // Only the first master row prepares the statement; later rows reuse the open cursor with new
    // values.
    if (!m_cursor) {
        DataQuery query = m_query;
        query.Parameters = values;
        std::string problem;
        m_cursor = SqlRowReader::openCursor(query, m_where, problem);
        if (!m_cursor) {
            fail(problem);
            return lines;
        }
    } else if (!m_cursor->rerun(values)) {
        fail(m_where + ": " + m_cursor->error());
        return lines;
    }
    const std::vector<std::string>& keys = m_cursor->columns();
    while (m_cursor->next(m_cells)) {
        auto row = std::make_shared<DataItemCollection>();
        // Cells past the shorter of the column names and the fetched values are left out of the
        // row.
        for (size_t i = 0; i < keys.size() && i < m_cells.size(); ++i) AddCell(*row, keys[i], m_cells[i]);
        lines.push_back(std::move(row));
        // One more than a master row holds says that there were more.
        if (static_cast<int64_t>(lines.size()) > kMaxLinesPerMaster) break;
    }
    // next returns false both at the end and on a failure; only the cursor's error tells the two
    // apart.
    if (!m_cursor->error().empty()) fail(m_where + ": " + m_cursor->error());
    return lines;
}

} // namespace quillstone
