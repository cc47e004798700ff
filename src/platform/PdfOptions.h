#pragma once
#include <string>
#include <vector>

#include <quillstone/platform/Export.h>

namespace quillstone {

/// What a PDF says about itself and what it carries: the document information (title, author,
/// subject, keywords, the program that made it), written both as the document's information
/// dictionary and as its XMP metadata; the archival form; attached files.
struct QS_EXPORT PdfOptions {
    std::string Title;
    std::string Author;
    std::string Subject;
    std::string Keywords;
    std::string Creator = "Quillstone";
    // PDF/A-1b: fonts embedded, colours calibrated, metadata in XMP, no transparency.
    bool PdfA = false;

    struct Attachment {
        std::string Name;     // the file name the reader shows
        std::string Data;     // the file's bytes
        std::string MimeType; // empty when unknown
        // Where Data is empty: the file the bytes are read from as the PDF is written, a piece at a
        // time, so that memory does not grow with the file's size.
        std::string Path;
    };
    std::vector<Attachment> Attachments;

    // Why these options cannot make a PDF ("PDF/A-1b does not allow attached files"); empty when
    // they can.
    std::string Problem() const {
        if (PdfA && !Attachments.empty()) return "PDF/A-1b does not allow attached files";
        return std::string();
    }
};

} // namespace quillstone
