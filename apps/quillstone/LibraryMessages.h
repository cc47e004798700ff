#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "quillstone.h"

namespace quillstone::cli {

// The library's short messages ("err", "feil i RefreshPreviewControl", ...) and notes during a
// run. The run's report document hands them to handler() instead of showing them, and the program
// speaks for them in English: a failed run adds the reason to its one error line, a successful run
// says nothing of them except a note where something was left out (pictures past the budget, rows
// per page cut, group bands left out, rows cut at the data area's edge, a missing picture). Notes
// are known by their kind, so they may come in any language.
class LibraryMessages {
public:
    // The handler a document gives its messages and notes to.
    MessageHandler handler();

    // The reason the messages since the mark (a count of messages) give, in English; empty when
    // they give none.
    std::string reasonSince(size_t mark) const;
    // Notes for what a successful run left out, one line each.
    std::vector<std::string> notes() const;
    // Every note, in the order they came.
    const std::vector<LibraryNote>& allNotes() const { return m_notes; }
    // The first note of that kind, or null.
    const LibraryNote* firstNote(NoteKind kind) const;

private:
    std::vector<std::string> m_texts;
    std::vector<LibraryNote> m_notes;
};

} // namespace quillstone::cli
