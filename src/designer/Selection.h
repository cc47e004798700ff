#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quillstone {

class ElementClass;

// The designer's selection: ordered entries, each with the element's key and its box at the
// time it was selected.
class Selection {
public:
    struct Entry {
        std::string Key;
        int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        int32_t Width = 0, Height = 0;
        bool SkipMarks = false; // a duplicate rectangle whose marks are drawn once
    };

    void Clear() { m_entries.clear(); }
    // Adds the element at the end; false when it is already selected.
    bool Add(const ElementClass& element);
    // Removes the entry with this key (without regard to case); false when absent.
    bool Remove(const std::string& key);
    bool Contains(const std::string& key) const;
    // Re-reads the box of the entry from the element.
    void Update(const ElementClass& element);
    int32_t Count() const { return static_cast<int32_t>(m_entries.size()); }
    bool Empty() const { return m_entries.empty(); }
    const std::vector<Entry>& Entries() const { return m_entries; }
    std::vector<Entry>& Entries() { return m_entries; }
    // Flags entries whose four coordinates equal those of an earlier entry.
    void MarkDuplicates();

private:
    std::vector<Entry> m_entries;
};

} // namespace quillstone
