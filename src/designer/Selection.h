#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/KeyedList.h"

namespace quillstone {

class ElementClass;
class ElementCollection;

// The designer's selection: ordered entries, each with the element's key and its box where it
// stood on the page (PageBox) at the time it was selected. Look-ups by key go through an index, so selecting or moving
// thousands of elements costs one pass.
class Selection {
public:
    struct Entry {
        std::string Key;
        int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        int32_t Width = 0, Height = 0;
        bool SkipMarks = false; // a duplicate rectangle whose marks are drawn once
    };

    void Clear() {
        m_entries.clear();
        m_index.clear();
        m_indexStale = false;
    }
    // Adds the element of the layout at the end; false when it is already selected.
    bool Add(const ElementCollection& layout, const ElementClass& element);
    // Removes the entry with this key (without regard to case); false when absent.
    bool Remove(const std::string& key);
    bool Contains(const std::string& key) const;
    // Re-reads the box of the entry from the element.
    void Update(const ElementCollection& layout, const ElementClass& element);
    int32_t Count() const { return static_cast<int32_t>(m_entries.size()); }
    bool Empty() const { return m_entries.empty(); }
    const std::vector<Entry>& Entries() const { return m_entries; }
    // The entries to change in place. A key may change through them (a renamed element), so the
    // index is built again at the next look-up.
    std::vector<Entry>& Entries() {
        m_indexStale = true;
        return m_entries;
    }
    // Flags entries whose four coordinates equal those of an earlier entry.
    void MarkDuplicates();

private:
    // Position of the entry with this key, or -1.
    int64_t find(const std::string& key) const;

    std::vector<Entry> m_entries;
    mutable std::unordered_map<std::string, size_t, NoCaseHash, NoCaseEqual> m_index;
    mutable bool m_indexStale = false;
};

} // namespace quillstone
