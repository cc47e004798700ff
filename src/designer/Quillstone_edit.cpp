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
#include "designer/QuillstonePrivate.h"
#include "designer/UndoHistory.h"
#include "model/PagePlacement.h"
#include "model/SummaryLayout.h"
#include "platform/CodePage.h"

namespace quillstone {

namespace {
// Returns the clipboard only when the running application is a QGuiApplication; in a core-only
// application it gives null, so Copy and clipboardElements find no clipboard and report nothing
// instead of calling QGuiApplication::clipboard.
QClipboard* systemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
} // namespace

// ---------------------------------------------------------------- keys

bool QuillstonePrivate::handleKey(QKeyEvent* event) {
    // Outside user mode no key is taken: false means the key was not handled here.
    if (!userMode()) return false;
    // The grid size goes in so that a Nudge command carries its distance in Dx and Dy.
    const keys::KeyCommand c = keys::commandFor(*event, m_gridSize);
    // Escape is handled before the design-state check, so it is reported through EscapePressed in
    // every state the user mode allows.
    if (c.Action == keys::KeyAction::Escape) {
        // Escape also drops the gesture in progress, leaving the layout as it was.
        if (m_gesture.Drag != 0) {
            m_gesture.reset();
            m_autoScrollTimer->stop();
            // While an element kind is armed for creation, the cursor stays as it is, since a
            // press would still draw.
            if (m_createKind == qsl_Nothing) q->unsetCursor();
            q->update();
        }
        m_events.EscapePressed();
        return true;
    }
    // Every other key needs the design state and no gesture in progress (Drag 0); otherwise it is
    // left unhandled.
    if (state() != rs_Design || m_gesture.Drag != 0) return false;
    switch (c.Action) {
    case keys::KeyAction::Nudge:
        // With nothing selected, Nudge and Delete return false and the key goes on unhandled.
        if (m_selection.Empty()) return false;
        nudge(c.Dx, c.Dy);
        return true;
    case keys::KeyAction::Delete:
        if (m_selection.Empty()) return false;
        q->Delete();
        return true;
    case keys::KeyAction::SelectAll:
        selectAllElements();
        return true;
    case keys::KeyAction::Next:
    case keys::KeyAction::Previous:
        selectNext(c.Action == keys::KeyAction::Next);
        return true;
    case keys::KeyAction::Undo:
        q->Undo();
        return true;
    case keys::KeyAction::Redo:
        q->Redo();
        return true;
    case keys::KeyAction::Cut:
        q->Cut();
        return true;
    case keys::KeyAction::Copy:
        q->Copy();
        return true;
    case keys::KeyAction::Paste:
        q->Paste();
        return true;
    case keys::KeyAction::ContextMenu:
        // (-1, -1) marks a menu asked for from the keyboard rather than at a pointer position.
        requestContextMenu(QPoint(-1, -1));
        return true;
    default:
        return false;
    }
}

// Moves the selection by (dx, dy) layout units as a drag would: locked elements stay, no element
// leaves the page, ElementMoving names the active element with its new box and ElementMoved
// follows for each moved element.
void QuillstonePrivate::nudge(int32_t dx, int32_t dy) {
    if (!elements()) return;
    UndoStep step(*this);
    std::vector<ElementPtr> movable;
    std::vector<qRect> boxes;
    // Only elements that exist, are unlocked and have a numeric page box are moved; each entry is
    // refreshed first so the move starts from the element's current box.
    for (const std::string& key : selectedKeys()) {
        ElementPtr e = elements()->Item(key);
        const auto box = e ? PageBox(*elements(), *e) : std::nullopt;
        if (!e || isLocked(e) || !box) continue;
        m_selection.Update(*elements(), *e);
        movable.push_back(e);
        boxes.push_back(*box);
    }
    // The page size is taken at factor 1.0 so it is in layout units like the boxes; keepOnPage
    // holds the displacement so no box leaves the page.
    const canvas::Point d = canvas::keepOnPage({dx, dy}, boxes, canvas::canvasSize(*elements(), 1.0));
    // A clamped displacement of zero, or nothing movable, ends here before any event is raised.
    if (movable.empty() || (d.X == 0 && d.Y == 0)) return;
    // The named element is the active one when it was moved, else the first movable element at
    // index 0.
    size_t named = 0;
    for (size_t i = 0; i < movable.size(); ++i)
        if (movable[i] == m_active) named = i;
    {
        const qRect& b = boxes[named];
        std::string key = movable[named]->Key();
        int32_t x1 = b.Left + d.X, y1 = b.Top + d.Y, x2 = b.Right + d.X, y2 = b.Bottom + d.Y;
        // single counts the whole selection, locked elements included, not only the moved ones.
        bool single = m_selection.Count() == 1;
        m_events.ElementMoving(key, x1, y1, x2, y2, single);
    }
    // from keeps the old boxes, which moveFollowers needs after SetPageBoxes has changed the
    // elements.
    std::vector<std::pair<ElementPtr, qRect>> from, to;
    for (size_t i = 0; i < movable.size(); ++i) {
        const qRect& b = boxes[i];
        from.emplace_back(movable[i], b);
        to.emplace_back(movable[i], qRect{b.Left + d.X, b.Top + d.Y, b.Right + d.X, b.Bottom + d.Y});
    }
    SetPageBoxes(*elements(), to);
    // The entries are refreshed again so the selection marks sit at the new boxes.
    for (const auto& e : movable) m_selection.Update(*elements(), *e);
    // Followers are appended so ElementMoved is raised for them as well as for the moved elements.
    for (const auto& follower : moveFollowers(*elements(), from)) movable.push_back(follower);
    for (const auto& e : movable) raiseMoved(e);
    q->Refresh();
}

// Selects the listed elements: one becomes the active element (ElementActivate, ElementFocus),
// several end like a rubber band (SelectionEnd).
void QuillstonePrivate::selectAfterChange(const std::vector<std::string>& keys) {
    // Keys with no element are skipped; duplicates are marked once all are added.
    m_selection.Clear();
    for (const auto& key : keys)
        if (auto e = elements() ? elements()->Item(key) : nullptr) m_selection.Add(*elements(), *e);
    m_selection.MarkDuplicates();
    q->update();
    if (m_selection.Count() == 1) {
        // The active element is the one entry left, which need not be the first key given.
        m_active = elements()->Item(m_selection.Entries().front().Key);
        raiseActivateAndFocus(m_active->Key());
    } else if (m_selection.Count() > 1) {
        // With several selected, the active element is kept only while it is still among them.
        if (m_active && !m_selection.Contains(m_active->Key())) m_active.reset();
        m_events.SelectionEnd();
    } else {
        m_active.reset();
    }
}

void QuillstonePrivate::selectAllElements() {
    if (!elements()) return;
    std::vector<std::string> keys;
    for (const auto& e : *elements())
        if (keys::selectable(*e)) keys.push_back(e->Key());
    selectAfterChange(keys);
}

void QuillstonePrivate::selectNext(bool forward) {
    if (!elements()) return;
    // The walk starts at the active element, else at the only selected one, else at the empty key.
    std::string current = m_active ? m_active->Key() : std::string();
    if (current.empty() && m_selection.Count() == 1) current = m_selection.Entries().front().Key;
    const std::string next = keys::walk(*elements(), current, forward);
    // An empty result leaves the selection as it was.
    if (next.empty()) return;
    selectAfterChange({next});
    ensureVisible(next);
}

// ---------------------------------------------------------------- undo and redo

void QuillstonePrivate::announceHistory(bool wasUndo, bool wasRedo, int32_t wasCount) {
    // Callers capture canUndo, canRedo and undoCount before changing the history; the event fires
    // only when one of the three differs afterwards.
    if (wasUndo != m_history.canUndo() || wasRedo != m_history.canRedo() || wasCount != m_history.undoCount())
        m_events.UndoStackChanged();
}

void QuillstonePrivate::recordStep() {
    // Only the design layout has a history; the preview adds row copies that are no step.
    if (state() != rs_Design || m_stepDepth > 0) return;
    const bool u = m_history.canUndo(), r = m_history.canRedo();
    const int32_t n = m_history.undoCount();
    // record returns true only when it added a step, and only then can the three values have
    // changed.
    if (m_history.record(elements().get())) announceHistory(u, r, n);
}

void QuillstonePrivate::resetHistory() {
    const bool u = m_history.canUndo(), r = m_history.canRedo();
    const int32_t n = m_history.undoCount();
    m_history.restart();
    announceHistory(u, r, n);
}

bool Quillstone::CanUndo() const {
    // A layout that differs from the last snapshot can also be undone, because Undo first records
    // those edits as a step.
    return d->state() == rs_Design && (d->m_history.canUndo() || d->m_history.differs(d->elements().get()));
}

bool Quillstone::CanRedo() const {
    // Unrecorded edits rule out redo: Redo would record them first, and that ends what could be
    // redone.
    return d->state() == rs_Design && d->m_history.canRedo() && !d->m_history.differs(d->elements().get());
}

void Quillstone::EditAsOneStep(const std::function<void()>& Edits) {
    QuillstonePrivate::SelectionWatch watch{*d};
    if (!Edits) return;
    d->recordStep(); // what the host changed before is a step of its own
    // The guard lowers the depth again even when Edits throws, so recording is not left switched
    // off.
    struct Depth {
        int32_t& depth;
        explicit Depth(int32_t& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        Depth inside(d->m_stepDepth);
        Edits();
    }
    // This records everything Edits changed as a single step.
    d->recordStep();
    Refresh();
}

bool Quillstone::Undo() {
    QuillstonePrivate::SelectionWatch watch{*d};
    if (d->state() != rs_Design) return false;
    d->recordStep(); // the host's latest edits are the step that goes first
    // The values are captured after recordStep, which announces its own change, so the
    // announcement below covers only the undo.
    const bool u = d->m_history.canUndo(), r = d->m_history.canRedo();
    const int32_t n = d->m_history.undoCount();
    const LayoutSnapshot* state = d->m_history.undo();
    // Nothing to undo: no restore and no announcement.
    if (!state) return false;
    d->restoreStep(*state);
    d->announceHistory(u, r, n);
    return true;
}

bool Quillstone::Redo() {
    QuillstonePrivate::SelectionWatch watch{*d};
    if (d->state() != rs_Design) return false;
    d->recordStep(); // an edit after an undo ends what could be redone
    const bool u = d->m_history.canUndo(), r = d->m_history.canRedo();
    const int32_t n = d->m_history.undoCount();
    const LayoutSnapshot* state = d->m_history.redo();
    if (!state) return false;
    d->restoreStep(*state);
    d->announceHistory(u, r, n);
    return true;
}

void QuillstonePrivate::restoreStep(const LayoutSnapshot& state) {
    // A gesture or auto-scroll in progress refers to the layout being replaced, so both are
    // dropped.
    m_gesture.reset();
    m_autoScrollTimer->stop();
    ElementCollectionPtr restored = elements();
    restoreLayout(restored, state);
    // restoreLayout may hand back another collection; only then is the document given the new one.
    if (restored != elements()) doc.SetElementItems(restored);
    // The selection keeps the elements that are still there, with their restored boxes.
    std::vector<std::string> kept;
    // Keys are gathered before Clear, which empties the entries being read.
    for (const auto& entry : m_selection.Entries())
        if (elements() && elements()->Exist(entry.Key)) kept.push_back(entry.Key);
    m_selection.Clear();
    for (const auto& key : kept) m_selection.Add(*elements(), *elements()->Item(key));
    // The active element is looked up again by key, giving null when it no longer exists.
    m_active = m_active && elements() ? elements()->Item(m_active->Key()) : nullptr;
    q->Refresh();
}

// ---------------------------------------------------------------- clipboard

bool Quillstone::Copy() {
    QClipboard* board = systemClipboard();
    if (!board || d->state() != rs_Design || !d->elements() || d->m_selection.Empty()) return false;
    const std::string text = clipboard::copyText(*d->elements(), d->selectedKeys());
    // Empty text means nothing to copy, and the clipboard is left as it was.
    if (text.empty()) return false;
    // setMimeData gives the QMimeData to the clipboard, which owns it from then on.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(clipboard::kMimeType), QByteArray::fromStdString(text));
    // Plain text is set too, so other applications receive the layout text and Paste can read it
    // back either way.
    data->setText(QString::fromStdString(text));
    board->setMimeData(data);
    return true;
}

bool Quillstone::Cut() {
    QuillstonePrivate::SelectionWatch watch{*d};
    // Delete runs only after a successful Copy, and its result is Cut's.
    if (!Copy()) return false;
    return Delete();
}

namespace {
// The elements of the layout text on the clipboard (under the control's MIME type, else as plain
// text); empty when it holds none.
std::vector<ElementState> clipboardElements() {
    QClipboard* board = systemClipboard();
    const QMimeData* data = board ? board->mimeData() : nullptr;
    if (!data) return {};
    const QString type = QString::fromLatin1(clipboard::kMimeType);
    // The control's own format wins; plain text is the fallback, so layout text copied from
    // elsewhere can also be pasted.
    return clipboard::parse(data->hasFormat(type) ? data->data(type).toStdString() : data->text().toStdString());
}
} // namespace

PasteRefusal Quillstone::PasteRefusalReason() const {
    // The checks follow Paste's order: state, then an empty clipboard, then a repeated single
    // kind.
    if (d->state() != rs_Design) return pr_NotDesigning;
    const auto pasted = clipboardElements();
    if (pasted.empty()) return pr_NoLayout;
    // Only a repeated data field or summary field refuses; every other kind, or none, gives
    // pr_None.
    switch (clipboard::repeatedSingleKind(d->elements().get(), pasted)) {
    case qsl_DataField:
        return pr_SecondDataField;
    case qsl_SummaryField:
        return pr_SecondSummaryField;
    default:
        return pr_None;
    }
}

bool Quillstone::Paste() {
    QuillstonePrivate::SelectionWatch watch{*d};
    if (d->state() != rs_Design) return false;
    auto pasted = clipboardElements();
    if (pasted.empty()) return false;
    // A layout repeats one data field and one summary; a second one would never be drawn.
    if (clipboard::repeatsSingleKind(d->elements().get(), pasted)) return false;
    QuillstonePrivate::UndoStep step(*d);
    // The layout gets a collection here if it had none, so pasted elements have somewhere to go.
    const auto elements = d->ensureElements();
    pasted = clipboard::prepare(elements.get(), std::move(pasted), keys::gridNudge(d->m_gridSize));
    std::vector<std::string> added;
    for (const auto& s : pasted)
        if (auto e = addElementFromState(elements, s)) added.push_back(e->Key());
    // When nothing was added, Paste returns false and the selection is not touched.
    if (added.empty()) return false;
    d->selectAfterChange(added);
    Refresh();
    return true;
}

} // namespace quillstone
