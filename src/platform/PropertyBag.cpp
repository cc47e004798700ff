/*
 * Implements a property bag's typed reads and writes over its four text primitives, plus a
 * map-backed bag that remembers the order keys were first written. A write stores a value only
 * when it differs from the given default and otherwise erases the key, so the bag holds just the
 * changes. A read falls back to the given default when the key is missing.
 */
#include "platform/PropertyBag.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace quillstone {

std::string PropertyBag::ReadProperty(const std::string& key, const std::string& defaultValue) const {
    return Contains(key) ? Get(key) : defaultValue;
}

int32_t PropertyBag::ReadProperty(const std::string& key, int32_t defaultValue) const {
    return Contains(key) ? textToInt(Get(key), defaultValue) : defaultValue;
}

bool PropertyBag::ReadProperty(const std::string& key, bool defaultValue) const {
    if (!Contains(key)) return defaultValue;
    const std::string v = Get(key);
    // Only these exact spellings count as words. Any other text goes to textToInt, with -1 as the
    // fallback for a true default and 0 for a false one, and a nonzero result reads as true.
    if (v == "True" || v == "true") return true;
    if (v == "False" || v == "false") return false;
    return textToInt(v, defaultValue ? -1 : 0) != 0;
}

void PropertyBag::WriteProperty(const std::string& key, const std::string& value, const std::string& defaultValue) {
    if (value == defaultValue) {
        Erase(key);
        return;
    }
    Set(key, value);
}

void PropertyBag::WriteProperty(const std::string& key, int32_t value, int32_t defaultValue) {
    if (value == defaultValue) {
        Erase(key);
        return;
    }
    Set(key, std::to_string(value));
}

void PropertyBag::WriteProperty(const std::string& key, bool value, bool defaultValue) {
    if (value == defaultValue) {
        Erase(key);
        return;
    }
    Set(key, value ? "True" : "False");
}

bool MapPropertyBag::Contains(const std::string& key) const { return m_values.count(key) != 0; }

std::string MapPropertyBag::Get(const std::string& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? std::string() : it->second;
}

void MapPropertyBag::Set(const std::string& key, const std::string& value) {
    // Only a new key joins m_order, so rewriting a key keeps its place; an erased key that is
    // written again moves to the end.
    if (!m_values.count(key)) m_order.push_back(key);
    m_values[key] = value;
}

void MapPropertyBag::Erase(const std::string& key) {
    if (m_values.erase(key)) m_order.erase(std::find(m_order.begin(), m_order.end(), key));
}

} // namespace quillstone
