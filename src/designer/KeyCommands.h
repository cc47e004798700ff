#pragma once
#include <cstdint>
#include <string>

#include "model/ElementCollection.h"

class QKeyEvent;

namespace quillstone {

// What the keys do on the design canvas, as plain rules the control asks.
namespace keys {

enum class KeyAction {
    None,
    Escape,
    Nudge,     // move the selection by (Dx, Dy) layout units
    Delete,    // remove the selection
    SelectAll, // select every element
    Next,      // select the next element in collection order
    Previous,  // select the previous one
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    ContextMenu,
};

struct KeyCommand {
    KeyAction Action = KeyAction::None;
    int32_t Dx = 0, Dy = 0;
};

// Arrows nudge by one layout unit, Shift + arrow by one grid step (GridSize, or 5 units when the
// grid has no size); Delete deletes; Ctrl+A selects all; Tab and Shift+Tab walk the elements;
// the platform's undo, redo, cut, copy and paste keys; the menu key (or Shift+F10) asks for the
// context menu; Escape. Anything else is None.
KeyCommand commandFor(const QKeyEvent& event, int32_t gridSize);

// The grid step in layout units that Shift + arrow moves by.
int32_t gridNudge(int32_t gridSize);

// The element that Tab (forward) or Shift+Tab selects after `current`: the next one in
// collection order that can be selected (not the page element, not hidden), wrapping round;
// the first (or last) when current is empty or absent. Empty when none can be selected.
std::string walk(const ElementCollection& elements, const std::string& current, bool forward);

// Whether an element can be selected on the canvas: not the page element and not hidden.
bool selectable(const ElementClass& element);

} // namespace keys
} // namespace quillstone
