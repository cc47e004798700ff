#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <quillstone/page/Page.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/KeyedList.h>

namespace quillstone {

/// The pages of a rendered report.
///
/// \code
/// designer.SetState(rs_Preview);
/// if (auto pages = designer.ExportItems())
///     for (const auto& page : *pages) exportPage(*page);
/// \endcode
class QS_EXPORT Pages {
public:
    // A new page filed under sKey when it is non-empty; neither its Key nor its PageIndex is
    // set. A key already present throws quillstone::Error (457).
    PagePtr Add(const std::string& sKey = std::string());
    // Absent positions or keys throw quillstone::Error.
    PagePtr Item(int32_t position) const;
    PagePtr Item(const std::string& key) const;
    int32_t Count() const { return m_items.Count(); }
    void Remove(int32_t position) { m_items.Remove(position); }
    void Remove(const std::string& key) { m_items.Remove(key); }
    // Clears and removes every page, from the last to the first.
    void Clear();

    bool Exist(const std::string& key) const { return m_items.Exist(key); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedList<Page> m_items;
};

using PagesPtr = std::shared_ptr<Pages>;

} // namespace quillstone
