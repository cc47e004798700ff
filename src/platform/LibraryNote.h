#pragma once
#include <cstdint>
#include <string>

namespace quillstone {

/// What a note of the library is about. A host tells notes apart by their kind, never by their
/// wording, which follows the library's translation.
enum NoteKind : int32_t {
    qnote_PicturesOverBudget = 1, // a picture is not shown: the document's pictures would pass their budget
    qnote_RowsPerPageCut = 2,     // a data field's rows per page were cut to what a page can hold
    qnote_GroupBandLeftOut = 3,   // a group band is not printed (no GROUPKEY, too deep, a second one)
    qnote_RowsCut = 4,            // rows taller than the data area are cut at its bottom edge
    qnote_BarcodeNotDrawn = 5,    // a barcode's text cannot be held by its symbology
    qnote_PictureMissing = 6,     // an image on a page names a picture the document does not hold
    qnote_TextCut = 7,            // an element's text is taller than its box, which cuts it
    qnote_BandCut = 8,            // a group band taller than what the data area leaves it is cut at its edge
    qnote_CellCut = 9,            // a text longer than a spreadsheet cell holds is cut in the spreadsheet
    qnote_TextNotUtf8 = 10,       // a text that is not UTF-8 shows U+FFFD for its bad bytes in the spreadsheet
    qnote_NumberFormatCut = 11,   // a number format too long for the spreadsheet gives way to a plain one
    qnote_PatternTooLong = 12,    // a format pattern past the length any real one has is not used
    qnote_UnknownLocale = 13,     // the layout's LOCALE names no locale known here
};

/// A note of the library about a report it drew: something it left out or cut, which the page
/// shows as well as it can. A host that takes notes (MessageHandler::note) gets each one with its
/// kind and subject; a host that does not gets its text as a short message, except for a missing
/// picture, which draws nothing and says nothing to such a host.
///
/// \code
/// MessageHandler handler;
/// handler.note = [&](const LibraryNote& note) {
///     if (note.Kind == qnote_PictureMissing) failed = "picture " + note.Subject + " is missing";
///     else log(note.Text);
/// };
/// report.SetMessageHandler(handler);
/// \endcode
struct LibraryNote {
    NoteKind Kind = qnote_PicturesOverBudget;
    // The element, column or picture key the note is about.
    std::string Subject;
    // The whole note in one line, in the language of the library's translator (English without one).
    std::string Text;
};

} // namespace quillstone
