// Keys, the undo history and the clipboard of the design state. The rules live in KeyCommands,
// UndoHistory, LayoutSnapshot and LayoutClipboard; this file turns them into the control's
// commands and events.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

#include "designer/Interaction.h"
#include "designer/KeyCommands.h"
#include "designer/LayoutClipboard.h"
#include "designer/Quillstone.h"
#include "designer/UndoHistory.h"
#include "model/SummaryLayout.h"
#include "platform/CodePage.h"

namespace quillstone {

namespace {
QClipboard* systemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
} // namespace

// ---------------------------------------------------------------- keys

bool Quillstone::handleKey(QKeyEvent* event) {
    if (!m_userMode) return false;
    const keys::KeyCommand c = keys::commandFor(*event, m_gridSize);
    if (c.Action == keys::KeyAction::Escape) {
        // Escape also drops the gesture in progress, leaving the layout as it was.
        if (m_gesture->Drag != 0) {
            m_gesture->reset();
            m_autoScrollTimer->stop();
            if (m_createKind == qsl_Nothing) unsetCursor();
            update();
        }
        if (m_events) m_events->EscapePressed();
        return true;
    }
    if (m_state != rs_Design || m_gesture->Drag != 0) return false;
    switch (c.Action) {
    case keys::KeyAction::Nudge:
        if (m_selection.Empty()) return false;
        nudge(c.Dx, c.Dy);
        return true;
    case keys::KeyAction::Delete:
        if (m_selection.Empty()) return false;
        Delete();
        return true;
    case keys::KeyAction::SelectAll:
        selectAllElements();
        return true;
    case keys::KeyAction::Next:
    case keys::KeyAction::Previous:
        selectNext(c.Action == keys::KeyAction::Next);
        return true;
    case keys::KeyAction::Undo:
        Undo();
        return true;
    case keys::KeyAction::Redo:
        Redo();
        return true;
    case keys::KeyAction::Cut:
        Cut();
        return true;
    case keys::KeyAction::Copy:
        Copy();
        return true;
    case keys::KeyAction::Paste:
        Paste();
        return true;
    case keys::KeyAction::ContextMenu:
        requestContextMenu(QPoint(-1, -1));
        return true;
    default:
        return false;
    }
}

// Moves the selection by (dx, dy) layout units as a drag would: locked elements stay, no element
// leaves the page, ElementMoving names the active element with its new box and ElementMoved
// follows for each moved element.
void Quillstone::nudge(int32_t dx, int32_t dy) {
    if (!m_elements) return;
    UndoStep step(*this);
    std::vector<ElementPtr> movable;
    std::vector<qRect> boxes;
    for (const std::string& key : selectedKeys()) {
        ElementPtr e = m_elements->Item(key);
        qRect box;
        if (!e || isLocked(e) || !e->readBox(box)) continue;
        m_selection.Update(*e);
        movable.push_back(e);
        boxes.push_back(box);
    }
    const canvas::Point d = canvas::keepOnPage({dx, dy}, boxes, canvas::canvasSize(*m_elements, 1.0));
    if (movable.empty() || (d.X == 0 && d.Y == 0)) return;
    size_t named = 0;
    for (size_t i = 0; i < movable.size(); ++i)
        if (movable[i] == m_active) named = i;
    if (m_events) {
        const qRect& b = boxes[named];
        std::string key = movable[named]->Key();
        int32_t x1 = b.Left + d.X, y1 = b.Top + d.Y, x2 = b.Right + d.X, y2 = b.Bottom + d.Y;
        bool single = m_selection.Count() == 1;
        m_events->ElementMoving(key, x1, y1, x2, y2, single);
    }
    std::vector<std::pair<ElementPtr, qRect>> from;
    for (size_t i = 0; i < movable.size(); ++i) {
        const qRect& b = boxes[i];
        from.emplace_back(movable[i], b);
        movable[i]->SetX1(b.Left + d.X);
        movable[i]->SetY1(b.Top + d.Y);
        movable[i]->SetX2(b.Right + d.X);
        movable[i]->SetY2(b.Bottom + d.Y);
        m_selection.Update(*movable[i]);
    }
    for (const auto& member : moveBandMembers(*m_elements, from)) movable.push_back(member);
    for (const auto& e : movable) raiseMoved(e);
    Refresh();
}

// Selects the listed elements: one becomes the active element (ElementActivate, ElementFocus),
// several end like a rubber band (SelectionEnd).
void Quillstone::selectAfterChange(const std::vector<std::string>& keys) {
    m_selection.Clear();
    for (const auto& key : keys)
        if (auto e = m_elements ? m_elements->Item(key) : nullptr) m_selection.Add(*e);
    m_selection.MarkDuplicates();
    update();
    if (m_selection.Count() == 1) {
        m_active = m_elements->Item(m_selection.Entries().front().Key);
        raiseActivateAndFocus(m_active->Key());
    } else if (m_selection.Count() > 1) {
        if (m_active && !m_selection.Contains(m_active->Key())) m_active.reset();
        if (m_events) m_events->SelectionEnd();
    } else {
        m_active.reset();
    }
}

void Quillstone::selectAllElements() {
    if (!m_elements) return;
    std::vector<std::string> keys;
    for (const auto& e : *m_elements)
        if (keys::selectable(*e)) keys.push_back(e->Key());
    selectAfterChange(keys);
}

void Quillstone::selectNext(bool forward) {
    if (!m_elements) return;
    std::string current = m_active ? m_active->Key() : std::string();
    if (current.empty() && m_selection.Count() == 1) current = m_selection.Entries().front().Key;
    const std::string next = keys::walk(*m_elements, current, forward);
    if (next.empty()) return;
    selectAfterChange({next});
    ensureVisible(next);
}

// ---------------------------------------------------------------- undo and redo

void Quillstone::announceHistory(bool wasUndo, bool wasRedo, int32_t wasCount) {
    if (!m_events) return;
    if (wasUndo != m_history->canUndo() || wasRedo != m_history->canRedo() || wasCount != m_history->undoCount())
        m_events->UndoStackChanged();
}

void Quillstone::recordStep() {
    // Only the design layout has a history; the preview adds row copies that are no step.
    if (m_state != rs_Design) return;
    const bool u = m_history->canUndo(), r = m_history->canRedo();
    const int32_t n = m_history->undoCount();
    if (m_history->record(m_elements.get())) announceHistory(u, r, n);
}

void Quillstone::resetHistory() {
    const bool u = m_history->canUndo(), r = m_history->canRedo();
    const int32_t n = m_history->undoCount();
    m_history->restart();
    announceHistory(u, r, n);
}

bool Quillstone::CanUndo() const {
    return m_state == rs_Design && (m_history->canUndo() || m_history->differs(m_elements.get()));
}

bool Quillstone::CanRedo() const {
    return m_state == rs_Design && m_history->canRedo() && !m_history->differs(m_elements.get());
}

bool Quillstone::Undo() {
    SelectionWatch watch{*this};
    if (m_state != rs_Design) return false;
    recordStep(); // the host's latest edits are the step that goes first
    const bool u = m_history->canUndo(), r = m_history->canRedo();
    const int32_t n = m_history->undoCount();
    const LayoutSnapshot* state = m_history->undo();
    if (!state) return false;
    restoreStep(*state);
    announceHistory(u, r, n);
    return true;
}

bool Quillstone::Redo() {
    SelectionWatch watch{*this};
    if (m_state != rs_Design) return false;
    recordStep(); // an edit after an undo ends what could be redone
    const bool u = m_history->canUndo(), r = m_history->canRedo();
    const int32_t n = m_history->undoCount();
    const LayoutSnapshot* state = m_history->redo();
    if (!state) return false;
    restoreStep(*state);
    announceHistory(u, r, n);
    return true;
}

void Quillstone::restoreStep(const LayoutSnapshot& state) {
    m_gesture->reset();
    m_autoScrollTimer->stop();
    restoreLayout(m_elements, state);
    // The selection keeps the elements that are still there, with their restored boxes.
    std::vector<std::string> kept;
    for (const auto& entry : m_selection.Entries())
        if (m_elements && m_elements->Exist(entry.Key)) kept.push_back(entry.Key);
    m_selection.Clear();
    for (const auto& key : kept) m_selection.Add(*m_elements->Item(key));
    m_active = m_active && m_elements ? m_elements->Item(m_active->Key()) : nullptr;
    Refresh();
}

// ---------------------------------------------------------------- clipboard

bool Quillstone::Copy() {
    QClipboard* board = systemClipboard();
    if (!board || m_state != rs_Design || !m_elements || m_selection.Empty()) return false;
    const std::string text = clipboard::copyText(*m_elements, selectedKeys());
    if (text.empty()) return false;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(clipboard::kMimeType), QByteArray::fromStdString(text));
    data->setText(QString::fromStdString(text));
    board->setMimeData(data);
    return true;
}

bool Quillstone::Cut() {
    SelectionWatch watch{*this};
    if (!Copy()) return false;
    return Delete();
}

bool Quillstone::Paste() {
    SelectionWatch watch{*this};
    QClipboard* board = systemClipboard();
    if (!board || m_state != rs_Design) return false;
    const QMimeData* data = board->mimeData();
    if (!data) return false;
    const QString type = QString::fromLatin1(clipboard::kMimeType);
    const std::string text = data->hasFormat(type) ? data->data(type).toStdString() : data->text().toStdString();
    auto pasted = clipboard::parse(text);
    if (pasted.empty()) return false;
    // A layout repeats one data field and one summary; a second one would never be drawn.
    if (clipboard::repeatsSingleKind(m_elements.get(), pasted)) return false;
    UndoStep step(*this);
    const auto elements = ensureElements();
    pasted = clipboard::prepare(elements.get(), std::move(pasted), keys::gridNudge(m_gridSize));
    std::vector<std::string> added;
    for (const auto& s : pasted)
        if (auto e = addElementFromState(elements, s)) added.push_back(e->Key());
    if (added.empty()) return false;
    selectAfterChange(added);
    Refresh();
    return true;
}

} // namespace quillstone
