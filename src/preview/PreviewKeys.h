#pragma once
#include <Qt>
#include <cstdint>

namespace quillstone {

// The classic virtual-key code of a Qt key, as hosts handle KeyDown and KeyUp: letters and digits
// as their upper-case character codes, Left 37, Escape 27, F1 112 and so on; keypad digits and
// operators by the keypad's own codes. 0 for a key that has none.
int16_t virtualKeyCode(int key, Qt::KeyboardModifiers modifiers);

} // namespace quillstone
