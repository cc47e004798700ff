/*
 * Saves a layout's elements as shared, read-only key and property states, compares such states,
 * and writes them back onto a live element collection. captureLayout walks the elements in paint
 * order and reuses a state from the previous snapshot whenever matches confirms that the element's
 * bag still holds the same pairs in the same order; otherwise captureElement copies the bag.
 * restoreLayout takes the live objects out, keyed case-insensitively, and re-adds them in the
 * saved order. It makes objects for saved keys that are not live and detaches the live ones the
 * state no longer lists.
 */
#include "designer/LayoutSnapshot.h"

#include <unordered_map>

#include "platform/KeyedList.h"

namespace quillstone {

// Linear search that returns the first pair with this name, so an absent property and an empty
// value look the same.
std::string ElementState::value(const std::string& name) const {
    for (const auto& [n, v] : Properties)
        if (n == name) return v;
    return std::string();
}

// Overwrites the first pair with the name in place, so bag order is kept; a new name goes at the
// end.
void ElementState::setValue(const std::string& name, const std::string& value) {
    for (auto& [n, v] : Properties)
        if (n == name) {
            v = value;
            return;
        }
    Properties.emplace_back(name, value);
}

namespace {
// True when the element's bag holds exactly the state's pairs.
bool matches(const ElementClass& e, const std::string& key, const ElementState& state) {
    // The key is compared exactly, and the pairs are compared by position, so the same pairs in
    // another order count as a change.
    if (state.Key != key) return false;
    const auto& bag = e.Properties();
    const int32_t count = bag ? bag->Count() : 0;
    if (static_cast<size_t>(count) != state.Properties.size()) return false;
    // Returns before GetItems is reached, because the bag may be null when the count is zero.
    if (count == 0) return true;
    size_t i = 0;
    for (const auto& item : *bag->GetItems()) {
        const auto& [name, value] = state.Properties[i++];
        if (item->Key() != name || item->Value() != value) return false;
    }
    return true;
}
} // namespace

ElementState captureElement(const ElementClass& element) {
    ElementState state;
    state.Key = element.Key();
    if (const auto& bag = element.Properties(); bag && bag->Count()) {
        state.Properties.reserve(static_cast<size_t>(bag->Count()));
        for (const auto& item : *bag->GetItems()) state.Properties.emplace_back(item->Key(), item->Value());
    }
    return state;
}

LayoutSnapshot captureLayout(const ElementCollection* elements, const LayoutSnapshot* previous) {
    LayoutSnapshot snapshot;
    if (!elements) return snapshot;
    snapshot.reserve(static_cast<size_t>(elements->Count()));
    // Most steps change a few elements in place: the element at the same position is tried
    // first, the others by key once the order has changed.
    std::unordered_map<std::string, const ElementStatePtr*> byKey;
    size_t i = 0;
    for (const auto& e : *elements) {
        const std::string key = e->Key();
        const ElementStatePtr* candidate = nullptr;
        if (previous) {
            // Fast path: the state at the same index has the same key, so no map is needed.
            if (i < previous->size() && (*previous)[i]->Key == key) {
                candidate = &(*previous)[i];
            } else {
                // The map is built lazily, only the first time the order differs. With duplicate
                // keys, emplace keeps the first state.
                if (byKey.empty())
                    for (const auto& s : *previous) byKey.emplace(s->Key, &s);
                if (auto it = byKey.find(key); it != byKey.end()) candidate = it->second;
            }
        }
        // Pushing the same pointer lets sameLayout settle the element by pointer equality without
        // comparing properties.
        if (candidate && matches(*e, key, **candidate))
            snapshot.push_back(*candidate);
        else
            snapshot.push_back(std::make_shared<const ElementState>(captureElement(*e)));
        ++i;
    }
    return snapshot;
}

bool sameLayout(const LayoutSnapshot& a, const LayoutSnapshot& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(*a[i] == *b[i])) return false;
    return true;
}

ElementPtr addElementFromState(const ElementCollectionPtr& elements, const ElementState& state) {
    // Null is returned for no collection, an empty key or a key already present, and also when
    // AddElement refuses the element.
    if (!elements || state.Key.empty() || elements->Exist(state.Key)) return nullptr;
    auto e = std::make_shared<ElementClass>(state.Key);
    e->assignProperties(state.Properties);
    if (!elements->AddElement(e)) return nullptr;
    // The parent is set only after the collection has accepted the element.
    e->SetParentItems(elements);
    return e;
}

void restoreLayout(ElementCollectionPtr& elements, const LayoutSnapshot& state) {
    if (state.empty()) {
        // Each element is unparented before removal, so objects a host still holds do not point at
        // the dropped list.
        if (elements)
            elements->RemoveIf([](const ElementPtr& e) {
                e->SetParentItems(nullptr);
                return true;
            });
        elements.reset();
        return;
    }
    if (!elements) elements = std::make_shared<ElementCollection>();
    // Take the live objects out, then put back the saved list in its order.
    std::unordered_map<std::string, ElementPtr, NoCaseHash, NoCaseEqual> live;
    for (const auto& e : *elements) live.emplace(e->Key(), e);
    // The list is emptied first, so that AddElement below sees no earlier copy of a key while the
    // saved order is rebuilt.
    elements->RemoveIf([](const ElementPtr&) { return true; });
    for (const auto& s : state) {
        ElementPtr e;
        if (auto it = live.find(s->Key); it != live.end()) {
            e = it->second;
            live.erase(it);
            // Properties are reassigned only when they differ, leaving unchanged elements
            // untouched.
            if (!matches(*e, s->Key, *s)) e->assignProperties(s->Properties);
        } else {
            e = std::make_shared<ElementClass>(s->Key);
            e->assignProperties(s->Properties);
        }
        if (elements->AddElement(e)) e->SetParentItems(elements);
    }
    // Live objects that the state does not list are detached but not destroyed, so a host holding
    // one keeps a valid object.
    for (auto& [key, e] : live) e->SetParentItems(nullptr);
}

} // namespace quillstone
