#pragma once
#include <cstdio>
#include <string>

namespace quillstone {
class Page;
}

namespace quillstone::cli {

// Writes the page items of an export as JSON, page by page as the pages are drawn, so that no
// whole document is held:
//   {"unit": "mm", "pages": [{"page": "1", "items": [{"kind": "text", "box": {...}, ...}]}]}
// An attribute that holds its default (false, 0, an empty text, no back colour -1, the font
// Arial at 12 pt) is left out, and so is an object left empty by that.
class PageJson {
public:
    explicit PageJson(std::FILE* out) : m_out(out) {}
    void begin();
    void page(Page& page);
    // False when writing failed at any point.
    bool end();
    int pages() const { return m_pages; }
    // Writing failed (a closed pipe, a full disk); error() is its errno.
    bool failed() const { return m_failed; }
    int error() const { return m_error; }

private:
    void flush();

    std::FILE* m_out;
    std::string m_buffer;
    int m_pages = 0;
    bool m_failed = false;
    int m_error = 0;
};

} // namespace quillstone::cli
