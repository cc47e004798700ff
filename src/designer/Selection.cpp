#include "designer/Selection.h"

#include "model/ElementClass.h"
#include "model/HashTable.h"
#include "platform/CodePage.h"
#include "platform/Error.h"

namespace quillstone {

namespace {
Selection::Entry entryOf(const ElementClass& e) {
    Selection::Entry s;
    s.Key = e.Key();
    qRect r; // an element with non-numeric geometry is selected with an empty box
    if (e.readBox(r)) s.X1 = r.Left, s.Y1 = r.Top, s.X2 = r.Right, s.Y2 = r.Bottom;
    s.Width = s.X2 - s.X1;
    s.Height = s.Y2 - s.Y1;
    return s;
}
} // namespace

bool Selection::Add(const ElementClass& element) {
    if (Contains(element.Key())) return false;
    m_entries.push_back(entryOf(element));
    return true;
}

bool Selection::Remove(const std::string& key) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (equalsNoCase(it->Key, key)) {
            m_entries.erase(it);
            return true;
        }
    return false;
}

bool Selection::Contains(const std::string& key) const {
    for (const auto& e : m_entries)
        if (equalsNoCase(e.Key, key)) return true;
    return false;
}

void Selection::Update(const ElementClass& element) {
    for (auto& e : m_entries)
        if (equalsNoCase(e.Key, element.Key())) {
            const bool skip = e.SkipMarks;
            e = entryOf(element);
            e.SkipMarks = skip;
        }
}

void Selection::MarkDuplicates() {
    HashTable table;
    table.SetMaxSize(static_cast<int32_t>(m_entries.size()) * 5);
    for (auto& e : m_entries) {
        const std::string key =
            std::to_string(e.X1) + std::to_string(e.Y1) + std::to_string(e.X2) + std::to_string(e.Y2);
        bool found = false;
        table.IsInCollection(key, std::string(), false, found);
        e.SkipMarks = found;
        if (!found) table.PutItem(key, key, std::string());
    }
}

} // namespace quillstone
