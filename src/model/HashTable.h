#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quillstone {

// Small open-addressing hash table with text keys; the designer uses it to drop duplicate
// selection rectangles.
class HashTable {
public:
    int32_t MaxSize() const { return m_maxSize; }
    // Sets the modulus; the slot array covers positions 0..MaxSize, existing slots are kept.
    void SetMaxSize(int32_t value);

    std::string GetHashCode(const std::string& Key) const;
    // Inserts a new slot; an equal key is not looked for, so a key can be stored twice.
    void PutItem(const std::string& Key, const std::string& Value, const std::string& Tag);
    // Exact, case-sensitive probe; with checkValue the slot's value must match too.
    void IsInCollection(const std::string& Key, const std::string& Value, bool checkValue, bool& found);
    std::string GetValue(const std::string& Key);
    std::string ReturnKey() const;
    std::string ReturnValue() const;
    std::string ReturnTag() const;
    int32_t ReturnPos() const { return m_position; }
    void DeleteKey(const std::string& Key);

    int32_t Count() const { return m_count; }

private:
    struct Slot {
        std::string key, value, tag;
        bool inUse = false;
    };
    int32_t hash(const std::string& key) const;
    void grow();
    bool probe(const std::string& key, const std::string* value, int32_t& pos) const;

    int32_t m_maxSize = 0;
    std::vector<Slot> m_slots;
    int32_t m_position = 0;
    int32_t m_count = 0;
};

} // namespace quillstone
