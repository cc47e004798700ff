#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/ElementCollection.h"

namespace quillstone {

// One element as a saved state holds it: its key and its properties in bag order.
struct ElementState {
    std::string Key;
    std::vector<std::pair<std::string, std::string>> Properties;

    bool operator==(const ElementState&) const = default;
    // The value of the property (names compared exactly); empty when absent.
    std::string value(const std::string& name) const;
    void setValue(const std::string& name, const std::string& value);
};

using ElementStatePtr = std::shared_ptr<const ElementState>;

// A whole layout, element by element in paint order. States of unchanged elements are shared
// between snapshots, so a history of many steps holds each version of an element once.
using LayoutSnapshot = std::vector<ElementStatePtr>;

// The state of one element.
ElementState captureElement(const ElementClass& element);

// The layout as it stands (empty for no layout). Elements equal to their state in `previous`
// share that state, so comparing with `previous` costs no copies.
LayoutSnapshot captureLayout(const ElementCollection* elements, const LayoutSnapshot* previous = nullptr);

// Same elements, same order, same properties.
bool sameLayout(const LayoutSnapshot& a, const LayoutSnapshot& b);

// Puts the layout back into the saved state. Elements whose key is in the state keep their
// objects (a host holding one keeps a live element) and get their properties back; others are
// made or dropped; the list takes the saved order. An empty state leaves no layout at all.
void restoreLayout(ElementCollectionPtr& elements, const LayoutSnapshot& state);

// Appends an element made from the state to the layout; null when its key is taken.
ElementPtr addElementFromState(const ElementCollectionPtr& elements, const ElementState& state);

} // namespace quillstone
