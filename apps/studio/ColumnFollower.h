#pragma once
#include <map>
#include <quillstone.h>
#include <set>
#include <string>
#include <vector>

namespace quillstone::studio {

// A column of the data field and its heading move as one, on the canvas: after a gesture (a drag, a
// resize, arrow keys) the studio hears which elements the control moved and puts the rest of the
// column where it belongs, within the same undo step.
//
// - A column widened or narrowed by an edge takes its heading and totals along (ColumnCompanions);
//   so does a heading widened by an edge: its column and totals take the same edges.
// - A column or heading moved across on its own, whose middle passes the middle of another column,
//   moves the column to that place in the row (MoveColumn); moved less far, the rest of the column
//   follows it across.
// - Anything moved on its own joins the container it now lies wholly in (joinContainer).
class ColumnFollower {
public:
    // Records where the columns and their companions are; call after any change of the layout.
    void remember(const Quillstone& q);
    // Puts the rest of each column in place after the gesture moved these elements (the keys the
    // control named in elementMoved); alone: the gesture moved one selected element. True when
    // anything else moved.
    bool follow(Quillstone& q, const std::set<std::string>& moved, bool alone);

private:
    struct Column {
        qRect box;
        std::vector<std::string> companions; // heading first, when it has one
        std::string heading;
    };
    std::map<std::string, Column> m_columns;            // column key → where it was
    std::map<std::string, qRect> m_boxes;               // companion key → its box
    std::map<std::string, std::string> m_headingColumn; // heading key → its column
};

} // namespace quillstone::studio
