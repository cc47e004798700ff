#pragma once
#include <Qt>
#include <cstdint>

namespace quillstone {

// The classic virtual-key code of a Qt key, as hosts handle KeyDown and KeyUp: letters and digits
// as their upper-case character codes, Left 37, Escape 27, F1 112 and so on; keypad digits and
// operators by the keypad's own codes. 0 for a key that has none.
int16_t virtualKeyCode(int key, Qt::KeyboardModifiers modifiers);

// Mouse buttons and modifier keys as hosts receive them in mouse, key and drop events: buttons
// 1 left, 2 right, 4 middle; Shift 1, Ctrl 2, Alt 4.
int16_t buttonCode(Qt::MouseButtons buttons);
int16_t shiftCode(Qt::KeyboardModifiers modifiers);

} // namespace quillstone
