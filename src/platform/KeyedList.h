#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <quillstone/platform/Error.h>
#include <quillstone/platform/Export.h>

namespace quillstone {

/// Case-insensitive hashing and comparison of UTF-8 keys (ASCII and Latin-1 letters) without
/// building folded copies.
struct QS_EXPORT NoCaseHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept {
        size_t h = 1469598103934665603ull;
        bool afterC3 = false;
        for (char ch : s) {
            unsigned char c = static_cast<unsigned char>(ch);
            if (afterC3) {
                if (c >= 0x80 && c <= 0x9E && c != 0x97) c = static_cast<unsigned char>(c + 0x20);
                afterC3 = false;
            } else if (c == 0xC3) {
                afterC3 = true;
            } else if (c >= 'A' && c <= 'Z') {
                c = static_cast<unsigned char>(c + 32);
            }
            h = (h ^ c) * 1099511628211ull;
        }
        return h;
    }
};
/// Compares two keys without regard to letter case (ASCII and Latin-1), as the key index does.
struct QS_EXPORT NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        if (a.size() != b.size()) return false;
        bool afterC3 = false;
        for (size_t i = 0; i < a.size(); ++i) {
            unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if (x == y) {
                afterC3 = x == 0xC3 && !afterC3;
                continue;
            }
            if (afterC3) {
                if (x >= 0x80 && x <= 0x9E && x != 0x97) x = static_cast<unsigned char>(x + 0x20);
                if (y >= 0x80 && y <= 0x9E && y != 0x97) y = static_cast<unsigned char>(y + 0x20);
                afterC3 = false;
            } else {
                if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
                if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
            }
            if (x != y) return false;
        }
        return true;
    }
};

/// An ordered list of shared items with a key index that ignores letter case: the one template
/// behind every keyed collection (1-based Item, Count, Remove, Clear, range-for in insertion order).
///
/// The one keyed collection of the library: items in insertion order, reachable by 1-based
/// position or by a key compared without regard to letter case. Items without a key are
/// reachable by position only. Range-for walks the items in order.
///
/// \code
/// KeyedList<PropertyClass> cells;
/// cells.Add("AMOUNT", std::make_shared<PropertyClass>("AMOUNT", "12.50"));
/// for (const auto& cell : cells) qDebug() << cell->Key().c_str();
/// \endcode
template <typename T> class KeyedList {
public:
    using Ptr = std::shared_ptr<T>;

    struct Entry {
        std::string key; // as given; empty when the item has no key
        Ptr item;
    };

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Ptr;
        using difference_type = std::ptrdiff_t;
        using pointer = const Ptr*;
        using reference = const Ptr&;
        explicit const_iterator(typename std::vector<Entry>::const_iterator it) : m_it(it) {}
        const Ptr& operator*() const { return m_it->item; }
        const Ptr* operator->() const { return &m_it->item; }
        const_iterator& operator++() {
            ++m_it;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_it == o.m_it; }
        bool operator!=(const const_iterator& o) const { return m_it != o.m_it; }

    private:
        typename std::vector<Entry>::const_iterator m_it;
    };

    // Appends item under key (no key when empty). A key already present adds nothing and
    // returns false.
    bool Add(const std::string& key, Ptr item) {
        if (!key.empty()) {
            if (IndexOf(key)) return false;
            if (m_indexed) m_index.emplace(NoCaseHash{}(key), m_entries.size());
        }
        m_entries.push_back(Entry{key, std::move(item)});
        if (!m_indexed && m_entries.size() > kLinearLimit) rebuildIndex();
        return true;
    }

    // Inserts the items before the 1-based position (past the end: appends), each under its key; an
    // item whose key is present is left out. The number inserted.
    int32_t Insert(int32_t position, const std::vector<std::pair<std::string, Ptr>>& items) {
        std::vector<Entry> added;
        for (const auto& [key, item] : items) {
            const bool known = !key.empty() &&
                               (IndexOf(key) || std::any_of(added.begin(), added.end(),
                                                            [&](const Entry& e) { return NoCaseEqual{}(e.key, key); }));
            if (!known) added.push_back(Entry{key, item});
        }
        const size_t at = std::clamp<size_t>(position < 1 ? 0 : static_cast<size_t>(position) - 1, 0, m_entries.size());
        m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
        rebuildIndex();
        return static_cast<int32_t>(added.size());
    }

    // Item by 1-based position; null when out of range.
    Ptr Item(int32_t position) const {
        if (position < 1 || static_cast<size_t>(position) > m_entries.size()) return nullptr;
        return m_entries[static_cast<size_t>(position) - 1].item;
    }
    Ptr Item(std::string_view key) const {
        const int32_t p = IndexOf(key);
        return p ? m_entries[static_cast<size_t>(p) - 1].item : nullptr;
    }
    Ptr Item(const std::string& key) const { return Item(std::string_view(key)); }
    Ptr Item(const char* key) const { return Item(std::string_view(key)); }

    // 1-based position of the key, 0 when absent.
    int32_t IndexOf(std::string_view key) const {
        if (key.empty() || m_entries.empty()) return 0;
        if (!m_indexed) {
            // Small lists (an element's properties) are scanned: contiguous keys beat hashing.
            const NoCaseEqual equal;
            for (size_t i = 0; i < m_entries.size(); ++i)
                if (m_entries[i].key.size() == key.size() && equal(m_entries[i].key, key))
                    return static_cast<int32_t>(i + 1);
            return 0;
        }
        const NoCaseEqual equal;
        const auto [first, last] = m_index.equal_range(NoCaseHash{}(key));
        for (auto it = first; it != last; ++it)
            if (equal(m_entries[it->second].key, key)) return static_cast<int32_t>(it->second + 1);
        return 0;
    }
    // The item under key without sharing ownership; null when absent. For hot lookups.
    T* Find(std::string_view key) const {
        const int32_t p = IndexOf(key);
        return p ? m_entries[static_cast<size_t>(p) - 1].item.get() : nullptr;
    }
    bool Exist(std::string_view key) const { return IndexOf(key) != 0; }

    int32_t Count() const { return static_cast<int32_t>(m_entries.size()); }

    // Removes by position or key; an absent one is an error for the caller.
    void Remove(int32_t position) {
        if (position < 1 || static_cast<size_t>(position) > m_entries.size())
            throw Error(qerr_SubscriptOutOfRange, "Subscript out of range");
        eraseAt(static_cast<size_t>(position) - 1);
    }
    void Remove(const std::string& key) {
        const int32_t p = IndexOf(key);
        if (!p) throw Error(qerr_InvalidCall, "Invalid procedure call or argument: no item '" + key + "'");
        eraseAt(static_cast<size_t>(p) - 1);
    }
    void Remove(const char* key) { Remove(std::string(key)); }

    // Removes every item the predicate accepts, in one pass.
    template <typename Pred> int32_t RemoveIf(Pred pred) {
        const size_t before = m_entries.size();
        std::vector<Entry> kept;
        kept.reserve(before);
        for (auto& e : m_entries)
            if (!pred(e.item)) kept.push_back(std::move(e));
        m_entries = std::move(kept);
        rebuildIndex();
        return static_cast<int32_t>(before - m_entries.size());
    }

    void Clear() {
        m_entries.clear();
        m_index.clear();
        m_indexed = false;
    }

    const std::string& KeyAt(int32_t position) const { return m_entries.at(static_cast<size_t>(position) - 1).key; }
    const std::vector<Entry>& Entries() const { return m_entries; }

    const_iterator begin() const { return const_iterator(m_entries.begin()); }
    const_iterator end() const { return const_iterator(m_entries.end()); }

private:
    void eraseAt(size_t i) {
        if (!m_indexed) {
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        if (!m_entries[i].key.empty()) {
            const auto [first, last] = m_index.equal_range(NoCaseHash{}(m_entries[i].key));
            for (auto it = first; it != last; ++it)
                if (it->second == i) {
                    m_index.erase(it);
                    break;
                }
        }
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
        if (i == m_entries.size()) return; // the last item: no position moved
        for (auto& kv : m_index)
            if (kv.second > i) --kv.second;
    }
    void rebuildIndex() {
        m_index.clear();
        m_indexed = m_entries.size() > kLinearLimit;
        if (!m_indexed) return;
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (!m_entries[i].key.empty()) m_index.emplace(NoCaseHash{}(m_entries[i].key), i);
    }

    static constexpr size_t kLinearLimit = 24;
    std::vector<Entry> m_entries;
    bool m_indexed = false; // the hash index exists only for lists longer than kLinearLimit
    // Positions by the hash of their keys, compared with NoCaseEqual on a hit: a look-up by a
    // string_view copies nothing, in C++17 as in C++20.
    std::unordered_multimap<size_t, size_t> m_index;
};

} // namespace quillstone
