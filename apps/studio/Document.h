#pragma once
#include <QString>
#include <map>
#include <string>
#include <vector>

namespace quillstone {
class Quillstone;
}

namespace quillstone::studio {

// Data-field columns. In report files and while the control previews, a column's top and bottom
// count from the top of its row. While designing, the studio shows them in the data field's first
// row, where the author expects them, so it moves them at the edges of the design state.
void columnsToPage(Quillstone& q); // row offsets → positions on the page
void columnsToRows(Quillstone& q); // positions on the page → row offsets

// Columns travel with their data field: after the field moved, columns that stayed behind are
// moved by the same distance. Remembers where the fields and their columns are.
class ColumnFollower {
public:
    // Records the current places; call after loading or building a layout.
    void remember(const Quillstone& q);
    // Moves the columns of every data field that moved since the last call; true when any did.
    bool follow(Quillstone& q);

private:
    struct Place {
        int x1 = 0, y1 = 0, x2 = 0;
    };
    std::map<std::string, Place> m_fields;                // data field key → its box
    std::map<std::string, std::pair<int, int>> m_columns; // column key → its left and top
};

// A text that changes whenever the design layout changes. The flag the preview writes on
// templates ("VISIBLE") is left out, so previewing does not count as a change.
QString layoutFingerprint(const Quillstone& q);

// The layout of a new document: an empty A4 portrait page with 10 mm margins whose pictures are
// kept in the report file.
void startNewLayout(Quillstone& q);

// Reads a report file, or a bare layout text, into q (which holds no layout). Pictures named by
// relative paths are found beside the file. False, with a one-line reason, when the file holds no
// layout that the control can read. reportFile tells whether it was a report file (a container)
// rather than a bare layout.
bool readReport(Quillstone& q, const QString& path, QString& reason, bool* reportFile = nullptr);

// Writes q's layout as a report file through the library's save (a temporary file renamed over
// the old one when complete). q must be in the design state. False with a one-line reason.
bool writeReport(Quillstone& q, const QString& path, QString& reason);

// Keys of the data fields (TYPE 4) and summary fields (TYPE 5) of the layout.
std::vector<std::string> containerKeys(const Quillstone& q);
// The element's kind (its TYPE), 0 for the page and for elements without one.
int elementKind(const Quillstone& q, const std::string& key);

} // namespace quillstone::studio
