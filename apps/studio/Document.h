#pragma once
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <quillstone.h>

namespace quillstone::studio {

// A copy of q's layout: every element with its properties in order; q's own layout is not touched.
// The design control never previews: previews, exports and saves work on such copies, so that the
// design and its history never see row copies.
ElementCollectionPtr copyLayout(const Quillstone& q);
// Gives to every picture of from's picture store, under the same keys.
void copyPictures(const Quillstone& from, Quillstone& to);

// Makes preview a copy of design, ready to preview with its rows. The colours and printing mode
// follow design's; the zoom stays preview's own.
void preparePreview(const Quillstone& design, Quillstone& preview);

// The group bands of the data field the rows fill travel with it, with their members, as its
// columns do (the control moves those): after the field moved as a whole, the bands that stayed
// behind are moved by the same distance (within the gesture, so one undo step). Remembers where the
// field and they are.
class BandFollower {
public:
    // Records the current places; call after loading or building a layout.
    void remember(const Quillstone& q);
    // Moves the bands of a data field that moved since the last call; true when any did.
    bool follow(Quillstone& q);

private:
    struct Place {
        int x1 = 0, y1 = 0, x2 = 0;
    };
    std::map<std::string, Place> m_fields;                  // data field key → its box
    std::map<std::string, std::pair<int, int>> m_followers; // band or band member → left and top
};

// A text that changes whenever the layout changes: every element's key and properties in order.
QString layoutFingerprint(const Quillstone& q);

// Whether two connections name the same rows: the same file read with the same separator, or the
// same query with the same parameters.
bool sameConnection(const DataConnection& a, const DataConnection& b);

// The layout of a new document: an empty A4 portrait page with 10 mm margins whose pictures are
// kept in the report file.
void startNewLayout(Quillstone& q);

// Reads a report file, or a bare layout text, and gives its layout and pictures to q, replacing what q held. Pictures
// named by relative paths are found beside the file. False, with a one-line reason, when the file holds no layout that
// the control can read; q is then untouched. reportFile tells whether it was a report file (a container) rather than a
// bare layout. A report whose pictures pass the document's picture budget is read with the
// pictures that fit; note then says which limit was reached.
bool readReport(Quillstone& q, const QString& path, QString& reason, bool* reportFile = nullptr,
                QString* note = nullptr);

// Writes q's layout as a report file through the library's save (a
// temporary file renamed over the old one when complete), from a copy: q is not touched. The copy
// keeps data's connection (a rows file relative to the report's folder) when data is given; an
// empty one clears what the layout kept. False with a one-line reason.
bool writeReport(const Quillstone& q, const QString& path, QString& reason, const DataConnection* data = nullptr);

// The edge of the element on the page that a geometry property (X1, Y1, X2 or Y2) names, as the
// author sees it: a column's top and bottom in its data field's first row. Nothing for any other
// name, or when the box is not numeric.
std::optional<int> pageEdge(const ElementCollection& elements, const ElementClass& e, const QString& name);
// Moves that edge on the page to value; false, with nothing changed, when name is no edge or the
// box or value is not numeric.
bool setPageEdge(const ElementCollection& elements, ElementClass& e, const std::string& name, const std::string& value);

// Keys of the data fields (TYPE 4) and summary fields (TYPE 5) of the layout.
std::vector<std::string> containerKeys(const Quillstone& q);
// The element's kind (its TYPE), 0 for the page and for elements without one.
int elementKind(const Quillstone& q, const std::string& key);

} // namespace quillstone::studio
