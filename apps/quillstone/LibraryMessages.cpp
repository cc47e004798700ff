/*
 * Collects the library's message texts and notes in arrival order through callbacks that capture
 * this, so the object must outlive every document given its handler. reasonSince() maps the texts
 * after a mark onto English reasons, notes() gives each note text once, and firstNote() finds a
 * note by kind.
 */
#include "LibraryMessages.h"

#include <algorithm>
#include <cctype>

namespace quillstone::cli {

namespace {

// Digits only, with no sign; an empty text is not a number.
bool isNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

MessageHandler LibraryMessages::handler() {
    MessageHandler handler{[this](const std::string& t) { m_texts.push_back(t); },
                           [](const std::string&, const std::string&) { return true; }};
    handler.note = [this](const LibraryNote& note) { m_notes.push_back(note); };
    return handler;
}

std::string LibraryMessages::reasonSince(size_t mark) const {
    // The first known pattern after the mark wins; a mark at or past the end gives no reason. A
    // row number is seen before the "err" that follows it, so the pair names the row rather than
    // the layout.
    for (size_t i = mark; i < m_texts.size(); ++i) {
        const std::string& t = m_texts[i];
        if (t == "feil i RefreshPreviewControl") return "the page is too large to draw at this zoom";
        // A data row that could not be added: its number, then "err".
        if (isNumber(t) && i + 1 < m_texts.size() && m_texts[i + 1] == "err")
            return "row " + t + " of the data could not be added";
        if (t == "err") return "the layout text could not be read";
    }
    return std::string();
}

std::vector<std::string> LibraryMessages::notes() const {
    std::vector<std::string> out;
    // Duplicate texts are dropped; the first occurrence keeps its place.
    for (const auto& note : m_notes)
        if (std::find(out.begin(), out.end(), note.Text) == out.end()) out.push_back(note.Text);
    return out;
}

const LibraryNote* LibraryMessages::firstNote(NoteKind kind) const {
    auto it = std::find_if(m_notes.begin(), m_notes.end(), [kind](const LibraryNote& n) { return n.Kind == kind; });
    // The pointer points into m_notes, so a note appended later can invalidate it.
    return it == m_notes.end() ? nullptr : &*it;
}

} // namespace quillstone::cli
