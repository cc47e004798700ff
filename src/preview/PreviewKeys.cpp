/*
 * Maps Qt keys, mouse buttons and modifiers to the small integer codes hosts receive in their
 * events. virtualKeyCode first tries the keypad codes when the keypad modifier is set. It then
 * takes letters and digits as they are and function keys by offset, and falls back to a table of
 * the remaining keys. Button and modifier codes are sums of bit values.
 */
#include "preview/PreviewKeys.h"

#include <iterator>

namespace quillstone {

namespace {
// One table entry: a Qt key value and the code reported for it.
struct KeyCode {
    int key;
    int16_t code;
};

// Keys whose code is not their own character code. Punctuation and shifted digits take the code
// of the key they sit on in the usual layout.
constexpr KeyCode kKeys[] = {
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},          {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},        {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},         {Qt::Key_Left, 37},        {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},         {Qt::Key_Select, 41},      {Qt::Key_Printer, 42},     {Qt::Key_Execute, 43},
    {Qt::Key_Print, 44},        {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},      {Qt::Key_Help, 47},
    {Qt::Key_Meta, 91},         {Qt::Key_Menu, 93},        {Qt::Key_Sleep, 95},       {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},  {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},        {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},  {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},   {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},  {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},   {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},          {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},     {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},   {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

// The keypad's operators; its digits are 96 to 105.
constexpr KeyCode kKeypad[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
};

// Linear search in table order; the first entry with the key wins. 0 means the key is not listed,
// and no table entry has code 0, so callers can test the result directly.
int16_t lookUp(const KeyCode* begin, const KeyCode* end, int key) {
    for (const KeyCode* k = begin; k != end; ++k)
        if (k->key == key) return k->code;
    return 0;
}
} // namespace

int16_t virtualKeyCode(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        // Keypad digits are 96 plus the digit: Key_5 with the keypad modifier gives 101.
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(96 + key - Qt::Key_0);
        // A keypad key not in this table (Enter, for one) falls through to the ordinary lookup
        // below. Keypad asterisk thus gives 106, not the '8' it gets from the main table.
        if (const int16_t code = lookUp(std::begin(kKeypad), std::end(kKeypad), key)) return code;
    }
    // Qt's values for A to Z and 0 to 9 equal their upper-case character codes (0x41-0x5A,
    // 0x30-0x39), so the key itself is the code.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<int16_t>(key);
    // Function keys follow each other in Qt, so F1 gives 112, F5 116 and F24 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<int16_t>(112 + key - Qt::Key_F1);
    // Everything else comes from the table, or 0 when the key has no code.
    return lookUp(std::begin(kKeys), std::end(kKeys), key);
}

int16_t buttonCode(Qt::MouseButtons b) {
    // Left with middle gives 1 | 4 = 5. Buttons other than these three add nothing.
    return static_cast<int16_t>((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
                                (b & Qt::MiddleButton ? 4 : 0));
}
// Meta is not counted; Shift with Ctrl gives 3.
int16_t shiftCode(Qt::KeyboardModifiers m) {
    return static_cast<int16_t>((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                                (m & Qt::AltModifier ? 4 : 0));
}

} // namespace quillstone
