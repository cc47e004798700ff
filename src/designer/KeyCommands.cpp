/*
 * Turns a key press on the design canvas into a KeyCommand, and finds the element Tab or Shift+Tab
 * selects. commandFor checks the arrows first, with no modifier or Shift alone, then the other
 * keys in a fixed order where the first match wins. walk steps through the collection and uses
 * selectable to skip the page element and hidden elements.
 */
#include "designer/KeyCommands.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "designer/CanvasPainter.h"
#include "platform/CodePage.h"

namespace quillstone::keys {

int32_t gridNudge(int32_t gridSize) { return CanvasPainter::gridStepOrDefault(1.0, gridSize); }

KeyCommand commandFor(const QKeyEvent& event, int32_t gridSize) {
    KeyCommand c;
    // The keypad modifier is masked off, so arrows on the numeric keypad count as plain arrows.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    const bool shift = mods == Qt::ShiftModifier;
    if (plain || shift) {
        const int32_t step = shift ? gridNudge(gridSize) : 1;
        switch (event.key()) {
        case Qt::Key_Left:
            return {KeyAction::Nudge, -step, 0};
        case Qt::Key_Right:
            return {KeyAction::Nudge, step, 0};
        case Qt::Key_Up:
            return {KeyAction::Nudge, 0, -step};
        case Qt::Key_Down:
            return {KeyAction::Nudge, 0, step};
        default:
            break;
        }
    }
    if (event.key() == Qt::Key_Escape) // with any modifier: the key is Escape (27) all the same
        c.Action = KeyAction::Escape;
    else if (event.key() == Qt::Key_Tab && plain)
        c.Action = KeyAction::Next;
    else if (event.key() == Qt::Key_Backtab || (event.key() == Qt::Key_Tab && shift))
        c.Action = KeyAction::Previous;
    else if (event.key() == Qt::Key_Menu || (event.key() == Qt::Key_F10 && shift))
        c.Action = KeyAction::ContextMenu;
    else if (event.matches(QKeySequence::Delete) || (event.key() == Qt::Key_Delete && plain))
        c.Action = KeyAction::Delete;
    else if (event.matches(QKeySequence::SelectAll))
        c.Action = KeyAction::SelectAll;
    else if (event.matches(QKeySequence::Undo))
        c.Action = KeyAction::Undo;
    else if (event.matches(QKeySequence::Redo))
        c.Action = KeyAction::Redo;
    else if (event.matches(QKeySequence::Cut))
        c.Action = KeyAction::Cut;
    else if (event.matches(QKeySequence::Copy))
        c.Action = KeyAction::Copy;
    else if (event.matches(QKeySequence::Paste))
        c.Action = KeyAction::Paste;
    return c;
}

bool selectable(const ElementClass& element) {
    return !equalsNoCase(element.Key(), kMainLayout) && element.GetInt("HIDDEN", 0) == 0;
}

std::string walk(const ElementCollection& elements, const std::string& current, bool forward) {
    const int32_t n = elements.Count();
    // Items are numbered 1 to n, so at 0 (no current key) starts from either end of the
    // collection.
    const int32_t at = current.empty() ? 0 : elements.IndexOf(current);
    // n steps reach every item once; when the current element is the only selectable one, the last
    // step returns it again.
    for (int32_t step = 1; step <= n; ++step) {
        int32_t i;
        if (at == 0)
            i = forward ? step : n + 1 - step;
        else
            i = forward ? (at - 1 + step) % n + 1 : (at - 1 - step + 2 * n) % n + 1;
        auto e = elements.Item(i);
        if (e && selectable(*e)) return e->Key();
    }
    return std::string();
}

} // namespace quillstone::keys
