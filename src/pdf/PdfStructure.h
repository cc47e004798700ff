#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pdf/PdfSyntax.h"
#include "platform/PageDrawing.h"

namespace quillstone {

class PdfFile;

// The structure tree of a tagged PDF, kept as rules while the pages are written rather than
// worked out afterwards: every item of a page is in a marked-content sequence that one structure
// element owns (a heading, a paragraph, a table cell, a figure) or that is marked as page
// furniture (an artifact). A page's elements are written when the page is finished, its table
// rows under a table body of its own, so what stays until the end is a few references a page.
//
// Reading order: the data field is one table (its column headings the header row, each row of a
// page a row, a band's copy a row of its own) and the other items of a page follow one another
// from top to bottom and left to right; the table takes the place of its first row.
class PdfStructure {
public:
    explicit PdfStructure(PdfFile& file);

    // The page's content starts (its object is `page`) and ends; role() switches what the items
    // that follow are, and mark() comes before each item that draws: an element that draws
    // nothing leaves no trace. Before the first role the page's items are artifacts.
    void beginPage(PdfRef page, PdfBytes& out);
    void role(const DrawnRole& role, PdfBytes& out);
    // inText: the sequence opens inside a text object (which must then end after it).
    void mark(PdfBytes& out, bool inText);
    bool open() const { return m_open; }
    bool openedInText() const { return m_openedInText; }
    // Ends a sequence opened inside a text object, before the text object ends; the element's
    // content goes on in a sequence of its own at the next mark().
    void split(PdfBytes& out);
    void endPage(PdfBytes& out);
    // The page dictionary's entries for the page just ended (/StructParents, /Tabs).
    std::string pageEntries() const;

    // Writes the table, the document element, the parent tree and the root; returns the root.
    PdfRef finish();
    bool empty() const { return m_documentKids.empty(); }

private:
    struct Element {
        PdfRef ref;
        const char* type = "P";
        std::vector<int32_t> mcids;
        std::string alt;
        int32_t row = 0, column = 0;
        double top = 0, left = 0;
    };
    void close(PdfBytes& out);
    void writeElement(const Element& e, PdfRef parent, const std::string& attributes = std::string());

    PdfFile& m_file;
    PdfRef m_root, m_document, m_table, m_page;
    int32_t m_pageIndex = -1;
    bool m_open = false, m_openedInText = false, m_resume = false;
    DrawnRole m_pending; // what the next items are
    // The element the open sequence belongs to: in m_cells or m_items; -1 an artifact.
    int32_t m_current = -1;
    bool m_currentIsCell = false;
    // The page being written: its marked-content ids' owners, its own items and its cells.
    std::vector<PdfRef> m_owners;
    std::vector<Element> m_items, m_cells;
    bool m_pageHasIds = false;
    // The tree above the pages: a few references a page.
    std::vector<PdfRef> m_documentKids, m_tableKids;
    std::vector<std::pair<int32_t, PdfRef>> m_parentTree; // page index -> its array of owners
    bool m_tablePlaced = false, m_headerDone = false;
};

} // namespace quillstone
