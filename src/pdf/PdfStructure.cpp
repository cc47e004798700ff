/*
 * Builds a tagged PDF's structure tree while pages are written. Each page runs beginPage, then
 * role() and mark() around the drawn items (split() and close() end sequences), then endPage().
 * mark() opens a marked-content sequence: either an artifact, or a sequence with the next
 * marked-content id, owned by a new or continued element. endPage() writes that page's elements
 * and table rows and clears nothing that later pages need, since beginPage does the clearing. Only
 * references survive across pages: the document's kids, the table's head and body parts, and one
 * parent-tree entry per page. finish() must come after the last endPage.
 */
#include "pdf/PdfStructure.h"

#include <QString>
#include <algorithm>
#include <map>

#include "pdf/PdfFile.h"

namespace quillstone {

namespace {
// Top to bottom, then left to right; items less than a pixel apart in height count as one line.
bool readsBefore(double topA, double leftA, double topB, double leftB) {
    // Tops one pixel or more apart decide by top: 100 and 101 compare by top. Tops 100.4 and 100.9
    // are 0.5 apart, so the left edge decides.
    if (std::abs(topA - topB) >= 1) return topA < topB;
    return leftA < leftB;
}

// Writes the references space-separated in brackets; an empty list gives "[]".
void kidsArray(PdfBytes& out, const std::vector<PdfRef>& kids) {
    out << '[';
    for (size_t i = 0; i < kids.size(); ++i) {
        if (i) out << ' ';
        out << kids[i];
    }
    out << ']';
}
} // namespace

// Root and document are numbered up front so that the elements written at each endPage can name
// the document as /P before its object exists.
PdfStructure::PdfStructure(PdfFile& file) : m_file(file) {
    m_root = file.allocate();
    m_document = file.allocate();
}

// m_pageIndex starts at -1, so the first page gets index 0, the key used by /StructParents and the
// parent tree. The pending role is reset so that no role from the previous page carries over.
void PdfStructure::beginPage(PdfRef page, PdfBytes& out) {
    m_page = page;
    ++m_pageIndex;
    m_owners.clear();
    m_items.clear();
    m_cells.clear();
    m_pageHasIds = false;
    m_pending = DrawnRole();
    m_open = m_resume = false;
    m_current = -1;
    (void)out;
}

// Writes EMC only when a sequence is open, so a second call writes nothing.
void PdfStructure::close(PdfBytes& out) {
    if (m_open) out << "EMC\n";
    m_open = false;
}

// A new role always ends the open sequence and cancels a resume, so the next mark() starts a new
// element rather than continuing the previous one.
void PdfStructure::role(const DrawnRole& role, PdfBytes& out) {
    close(out);
    m_resume = false;
    m_pending = role;
}

// Returns at once while a sequence is open, so consecutive items under one role share a single
// sequence and a single id.
void PdfStructure::mark(PdfBytes& out, bool inText) {
    if (m_open) return;
    m_open = true;
    m_openedInText = inText;
    if (m_resume) {
        // The element goes on after a text object ended: its content goes on under a new id.
        m_resume = false;
        // The interrupted sequence was an artifact, so it simply reopens as one.
        if (m_current < 0) {
            out << "/Artifact BMC\n";
            return;
        }
        // The element is found by index rather than kept as a pointer, because later push_backs
        // can move the vectors' storage.
        Element& e =
            m_currentIsCell ? m_cells[static_cast<size_t>(m_current)] : m_items[static_cast<size_t>(m_current)];
        // Marked-content ids are indices into m_owners: on a page they run 0, 1, 2 and so on. A
        // resumed element gains a second id, so writeElement writes its /K as an array.
        e.mcids.push_back(static_cast<int32_t>(m_owners.size()));
        m_owners.push_back(e.ref);
        out << PdfName{e.type} << "<</MCID " << e.mcids.back() << ">>BDC\n";
        return;
    }
    const DrawnRole& role = m_pending;
    // A column heading repeated on a later page is page furniture: the table has its header row.
    const bool repeatedHeading = role.kind == DrawnRole::HeaderCell && m_headerDone;
    // A figure with no alternative text is drawn as an artifact and gets no element.
    if (role.kind == DrawnRole::Artifact || repeatedHeading || (role.kind == DrawnRole::Figure && role.alt.empty())) {
        m_current = -1;
        out << "/Artifact BMC\n";
        return;
    }
    Element e;
    e.ref = m_file.allocate();
    e.top = role.top;
    e.left = role.left;
    e.row = role.row;
    e.column = role.column;
    e.mcids.push_back(static_cast<int32_t>(m_owners.size()));
    m_owners.push_back(e.ref);
    switch (role.kind) {
    case DrawnRole::Heading:
        e.type = "H1";
        break;
    case DrawnRole::HeaderCell:
        e.type = "TH";
        break;
    case DrawnRole::Cell:
        e.type = "TD";
        break;
    case DrawnRole::Figure:
        e.type = "Figure";
        e.alt = role.alt;
        break;
    default:
        e.type = "P";
        break;
    }
    out << PdfName{e.type} << "<</MCID " << e.mcids.front() << ">>BDC\n";
    m_pageHasIds = true;
    // Cells go to m_cells so that endPage can group them into rows; every other element goes to
    // m_items.
    m_currentIsCell = role.kind == DrawnRole::Cell || role.kind == DrawnRole::HeaderCell;
    std::vector<Element>& list = m_currentIsCell ? m_cells : m_items;
    m_current = static_cast<int32_t>(list.size());
    list.push_back(std::move(e));
}

// Setting m_resume makes the next mark() continue the same element under a new id instead of
// starting a new element.
void PdfStructure::split(PdfBytes& out) {
    if (!m_open) return;
    out << "EMC\n";
    m_open = false;
    m_resume = true;
}

// /K is a bare integer for one id and an array otherwise. /Pg is the page passed to beginPage.
void PdfStructure::writeElement(const Element& e, PdfRef parent, const std::string& attributes) {
    PdfBytes o;
    // The many elements leave out their optional /Type: a long report has one per cell.
    o << "<</S" << PdfName{e.type} << "/P " << parent << "/Pg " << m_page << "/K";
    if (e.mcids.size() == 1) {
        o << ' ' << e.mcids.front();
    } else {
        o << '[';
        for (size_t i = 0; i < e.mcids.size(); ++i) o << (i ? " " : "") << e.mcids[i];
        o << ']';
    }
    // Only figures carry alternative text, because mark() copies it for them alone.
    if (!e.alt.empty()) o << "/Alt" << PdfText{QString::fromStdString(e.alt)};
    o << attributes << ">>";
    m_file.object(e.ref, o.str());
}

void PdfStructure::endPage(PdfBytes& out) {
    close(out);
    // The page's own items, each under the document, in reading order; the table's rows go to the
    // table, which takes its place among them where its first row is.
    std::vector<std::pair<std::pair<double, double>, PdfRef>> order;
    for (const Element& e : m_items) {
        writeElement(e, m_document);
        order.push_back({{e.top, e.left}, e.ref});
    }
    // One table serves every page: it is allocated on the first page that has cells.
    if (!m_cells.empty()) {
        if (!m_table) m_table = m_file.allocate();
        // Header cells make the table's header row (once); the others make rows by their row
        // number, in the order their cells stand on the page.
        std::map<int32_t, std::vector<const Element*>> rows;
        double tableTop = m_cells.front().top, tableLeft = m_cells.front().left;
        for (const Element& c : m_cells) {
            // Only "TH" and "TD" elements are in m_cells, so the second letter tells them apart.
            // Header cells get key -1, which std::map puts first, so the header row is handled
            // before the body rows.
            rows[c.type[1] == 'H' ? -1 : c.row].push_back(&c);
            if (readsBefore(c.top, c.left, tableTop, tableLeft)) {
                tableTop = c.top;
                tableLeft = c.left;
            }
        }
        PdfRef body;
        std::vector<std::pair<std::pair<double, double>, PdfRef>> bodyRows;
        for (auto& [row, cells] : rows) {
            // Within a row, cells go by column number; cells in the same column go by their
            // reading position.
            std::sort(cells.begin(), cells.end(), [](const Element* a, const Element* b) {
                return a->column != b->column ? a->column < b->column : readsBefore(a->top, a->left, b->top, b->left);
            });
            const bool header = row == -1;
            const PdfRef tr = m_file.allocate();
            // The header row gets a THead of its own. Body rows share one TBody per page,
            // allocated at the first body row: rows {-1, 0, 1} give a THead with one TR and a
            // TBody with two.
            PdfRef parent = header ? m_file.allocate() : body;
            if (!parent) parent = body = m_file.allocate();
            std::vector<PdfRef> kids;
            double top = cells.front()->top, left = cells.front()->left;
            for (const Element* c : cells) {
                // Header cells carry /Scope/Column in a Table attribute object.
                writeElement(*c, tr, header ? "/A<</O/Table/Scope/Column>>" : std::string());
                kids.push_back(c->ref);
                // A row is placed where its earliest cell in reading order stands.
                if (readsBefore(c->top, c->left, top, left)) {
                    top = c->top;
                    left = c->left;
                }
            }
            PdfBytes o;
            o << "<</S/TR/P " << parent << "/K";
            kidsArray(o, kids);
            o << ">>";
            m_file.object(tr, o.str());
            if (header) {
                PdfBytes h;
                h << "<</Type/StructElem/S/THead/P " << m_table << "/K[" << tr << "]>>";
                m_file.object(parent, h.str());
                m_tableKids.push_back(parent);
                // From now on, mark() draws header cells on later pages as artifacts, so the table
                // keeps one header row.
                m_headerDone = true;
            } else {
                bodyRows.push_back({{top, left}, tr});
            }
        }
        if (body) {
            // The sort is stable, so rows at the same position keep their row-number order.
            std::stable_sort(bodyRows.begin(), bodyRows.end(), [](const auto& a, const auto& b) {
                return readsBefore(a.first.first, a.first.second, b.first.first, b.first.second);
            });
            std::vector<PdfRef> kids;
            for (const auto& r : bodyRows) kids.push_back(r.second);
            PdfBytes b;
            b << "<</Type/StructElem/S/TBody/P " << m_table << "/K";
            kidsArray(b, kids);
            b << ">>";
            m_file.object(body, b.str());
            m_tableKids.push_back(body);
        }
        // The table joins the document's kids only on its first page; the rows of later pages
        // reach it through m_tableKids.
        if (!m_tablePlaced) {
            order.push_back({{tableTop, tableLeft}, m_table});
            m_tablePlaced = true;
        }
    }
    // The sort is stable, and the table is pushed last, so items level with it come first.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return readsBefore(a.first.first, a.first.second, b.first.first, b.first.second);
    });
    for (const auto& entry : order) m_documentKids.push_back(entry.second);

    // Only a page that has ids gets an owners array, indexed by id, and a parent-tree entry.
    if (m_pageHasIds) {
        const PdfRef owners = m_file.allocate();
        PdfBytes o;
        kidsArray(o, m_owners);
        m_file.object(owners, o.str());
        m_parentTree.emplace_back(m_pageIndex, owners);
    }
}

// The /StructParents key equals the page's parent-tree key. /Tabs/S asks for tab order by
// structure.
std::string PdfStructure::pageEntries() const {
    PdfBytes o;
    if (m_pageHasIds) o << "/StructParents " << m_pageIndex;
    o << "/Tabs/S";
    return o.str();
}

// The table is written last, since its kids collect over all pages.
PdfRef PdfStructure::finish() {
    if (m_table) {
        PdfBytes t;
        t << "<</Type/StructElem/S/Table/P " << m_document << "/K";
        kidsArray(t, m_tableKids);
        t << ">>";
        m_file.object(m_table, t.str());
    }
    PdfBytes d;
    d << "<</Type/StructElem/S/Document/P " << m_root << "/K";
    kidsArray(d, m_documentKids);
    d << ">>";
    m_file.object(m_document, d.str());
    const PdfRef tree = m_file.allocate();
    PdfBytes p;
    p << "<</Nums[";
    // Entries were added in rising page order, so the number tree's keys ascend as required.
    for (size_t i = 0; i < m_parentTree.size(); ++i)
        p << (i ? " " : "") << m_parentTree[i].first << ' ' << m_parentTree[i].second;
    p << "]>>";
    m_file.object(tree, p.str());
    PdfBytes r;
    r << "<</Type/StructTreeRoot/K " << m_document << "/ParentTree " << tree << "/ParentTreeNextKey "
      << static_cast<int32_t>(m_pageIndex + 1) << ">>";
    m_file.object(m_root, r.str());
    return m_root;
}

} // namespace quillstone
