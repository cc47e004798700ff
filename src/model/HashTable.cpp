/*
 * Stores key, value and tag triples in slots 0..MaxSize, placed by a hash of the key's code-page
 * bytes and linear probing that wraps from MaxSize back to 0. PutItem grows the table before it
 * can fill, so a free slot always ends a probe; GetValue and IsInCollection remember the slot they
 * find for ReturnKey, ReturnValue, ReturnTag and ReturnPos.
 */
#include "model/HashTable.h"

#include "platform/CodePage.h"

namespace quillstone {

void HashTable::SetMaxSize(int32_t value) {
    if (value < 0) value = 0;
    m_maxSize = value;
    m_slots.resize(static_cast<size_t>(value) + 1);
}

int32_t HashTable::hash(const std::string& key) const {
    if (m_maxSize <= 0) return 0;
    int64_t h = 0;
    // Reducing at every byte keeps the hash in 0..MaxSize-1; bytes 65 and 66 with MaxSize 7 give
    // 65 % 7 = 2, then (2*31 + 66) % 7 = 2.
    for (unsigned char c : toCodePageBytes(key)) h = (h * 31 + c) % m_maxSize;
    return static_cast<int32_t>(h);
}

std::string HashTable::GetHashCode(const std::string& Key) const { return std::to_string(hash(Key)); }

void HashTable::PutItem(const std::string& Key, const std::string& Value, const std::string& Tag) {
    if (m_maxSize <= 0) SetMaxSize(1); // a table without size still takes items
    // Growing at Count == MaxSize keeps Count at most MaxSize in MaxSize + 1 slots, so the loop
    // below always reaches a free slot.
    if (m_count >= m_maxSize) grow();
    int32_t p = hash(Key);
    while (m_slots[static_cast<size_t>(p)].inUse) {
        ++p;
        if (p > m_maxSize) p = 0;
    }
    Slot& s = m_slots[static_cast<size_t>(p)];
    s.key = Key;
    s.value = Value;
    s.tag = Tag;
    s.inUse = true;
    ++m_count;
}

// Four times the size; the entries are placed again under the new modulus so that every one
// stays findable (a lookup starts at the key's hash and stops at the first free slot).
void HashTable::grow() {
    std::vector<Slot> old = std::move(m_slots);
    // Emptied first so that SetMaxSize resizes to all free slots; m_count restarts because PutItem
    // counts every entry placed again.
    m_slots.clear();
    SetMaxSize(m_maxSize * 4);
    m_count = 0;
    for (auto& s : old)
        if (s.inUse) PutItem(s.key, s.value, s.tag);
}

bool HashTable::probe(const std::string& key, const std::string* value, int32_t& pos) const {
    if (m_slots.empty()) return false;
    const int32_t start = hash(key);
    int32_t p = start;
    do {
        const Slot& s = m_slots[static_cast<size_t>(p)];
        // PutItem fills the first free slot from the hash onward, so a free slot means the key is
        // not further on.
        if (!s.inUse) return false;
        if (s.key == key && (!value || s.value == *value)) {
            pos = p;
            return true;
        }
        ++p;
        if (p > m_maxSize) p = 0;
    } while (p != start);
    return false;
}

void HashTable::IsInCollection(const std::string& Key, const std::string& Value, bool checkValue, bool& found) {
    int32_t pos = 0;
    found = probe(Key, checkValue ? &Value : nullptr, pos);
    // A miss leaves m_position at the last hit.
    if (found) m_position = pos;
}

std::string HashTable::GetValue(const std::string& Key) {
    int32_t pos = 0;
    if (!probe(Key, nullptr, pos)) return std::string();
    m_position = pos;
    return m_slots[static_cast<size_t>(pos)].value;
}

std::string HashTable::ReturnKey() const {
    return m_position < static_cast<int32_t>(m_slots.size()) ? m_slots[static_cast<size_t>(m_position)].key
                                                             : std::string();
}
std::string HashTable::ReturnValue() const {
    return m_position < static_cast<int32_t>(m_slots.size()) ? m_slots[static_cast<size_t>(m_position)].value
                                                             : std::string();
}
std::string HashTable::ReturnTag() const {
    return m_position < static_cast<int32_t>(m_slots.size()) ? m_slots[static_cast<size_t>(m_position)].tag
                                                             : std::string();
}

void HashTable::DeleteKey(const std::string& Key) {
    int32_t pos = 0;
    if (!probe(toUpperText(Key), nullptr, pos)) return;
    Slot& s = m_slots[static_cast<size_t>(pos)];
    s = Slot{};
    --m_count;
}

} // namespace quillstone
