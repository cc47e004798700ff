#pragma once
#include <QString>
#include <map>
#include <string>
#include <vector>

#include <quillstone.h>

namespace quillstone::studio {

// Data-field columns. In report files and while the control previews, a column's top and bottom
// count from the top of its row. While designing, the studio shows them in the data field's first
// row, where the author expects them. The design control keeps them there and never previews:
// files and previews are made from copies in which the columns count from their row.
enum class ColumnPlace { OnPage, InRow };

// A copy of q's layout (every element with its properties in order) with the columns of data
// fields moved to the given place; q's own layout is not touched.
ElementCollectionPtr copyLayout(const Quillstone& q, ColumnPlace to);
// Gives to every picture of from's picture store, under the same keys.
void copyPictures(const Quillstone& from, Quillstone& to);

// Makes preview a copy of design, its columns in their rows, ready to preview with its rows. The
// colours and printing mode follow design's; the zoom stays preview's own.
void preparePreview(const Quillstone& design, Quillstone& preview);

// Columns travel with their data field, and so do the group bands of the field the rows fill
// with their members: after the field moved, those that stayed behind are moved by the same
// distance (within the gesture, so one undo step). Remembers where the fields and they are.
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
    std::map<std::string, Place> m_fields;                  // data field key → its box
    std::map<std::string, std::pair<int, int>> m_followers; // column, band or band member → left and top
};

// A text that changes whenever the layout changes: every element's key and properties in order.
QString layoutFingerprint(const Quillstone& q);

// Whether two connections name the same rows: the same file read with the same separator, or the
// same query with the same parameters.
bool sameConnection(const DataConnection& a, const DataConnection& b);

// The layout of a new document: an empty A4 portrait page with 10 mm margins whose pictures are
// kept in the report file.
void startNewLayout(Quillstone& q);

// Reads a report file, or a bare layout text, and gives its layout (columns on the page) and
// pictures to q, replacing what q held. Pictures named by relative paths are found beside the
// file. False, with a one-line reason, when the file holds no layout that the control can read;
// q is then untouched. reportFile tells whether it was a report file (a container) rather than a
// bare layout. A report whose pictures pass the document's picture budget is read with the
// pictures that fit; note then says which limit was reached.
bool readReport(Quillstone& q, const QString& path, QString& reason, bool* reportFile = nullptr,
                QString* note = nullptr);

// Writes q's layout (columns in their rows) as a report file through the library's save (a
// temporary file renamed over the old one when complete), from a copy: q is not touched. The copy
// keeps data's connection (a rows file relative to the report's folder) when data is given; an
// empty one clears what the layout kept. False with a one-line reason.
bool writeReport(const Quillstone& q, const QString& path, QString& reason, const DataConnection* data = nullptr);

// Keys of the data fields (TYPE 4) and summary fields (TYPE 5) of the layout.
std::vector<std::string> containerKeys(const Quillstone& q);
// The element's kind (its TYPE), 0 for the page and for elements without one.
int elementKind(const Quillstone& q, const std::string& key);

} // namespace quillstone::studio
