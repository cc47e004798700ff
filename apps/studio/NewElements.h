#pragma once
#include <QPointF>
#include <QString>
#include <optional>
#include <quillstone.h>
#include <string>

namespace quillstone::studio {

struct DataRows;

// The authoring rules for elements the studio makes: what a new element is called, what it holds
// when it is drawn, where a column of the data goes and what it shows. They decide what the
// report becomes; the window only decides when they run and what it says about the outcome.

// The name a new element of the kind starts from ("Text", "Box", ...; "Column" for a column).
std::string baseNameFor(int kind, bool column);

// Gives a freshly drawn element what a report author expects: it prints, a text is readable and
// says what it is, a box has its frame, a barcode a sample value. A column (drawn with the Column
// tool) goes into the data field's first row, bound to the first data key that no column shows
// yet (numbers aligned right); anything else drawn wholly inside a group band, the summary or the
// data field's first row joins it (containerAround). An element whose box is not numeric keeps it
// and gets the kind's defaults.
void applyNewElementDefaults(Quillstone& q, const std::string& key, int kind, bool column, const DataRows& data);

// The container an element with this box on the page belongs in: the group band or summary that
// holds it wholly (the smallest, when they nest), else the data field whose first row does; empty
// when none does.
std::string containerAround(const Quillstone& q, const qRect& box);

// After the element was drawn, dropped or moved: it joins the container it now lies wholly in, and
// leaves the one it lies wholly outside of, keeping its place on the page. Containers (data field,
// summary, bands) join nothing. True when its container changed.
bool joinContainer(Quillstone& q, const std::string& key);

// The element's caption is sample text that a data column's name replaces when it is bound: empty,
// the sample a new text or barcode starts with, or the name of the column it was bound to.
bool showsPlaceholder(const ElementClass& e);

// What adding a column of the data to the data field came to.
struct ColumnAdded {
    enum class Problem { None, NoDataField, OutsideDataField, NoRoom };
    Problem problem = Problem::None;
    std::string key;     // the new column's key when it was added
    std::string heading; // its heading's, when the columns beside it have headings
};

// Adds a column showing the data key to the data field, with a heading like its neighbour's when
// they have one, as one undo step: at a point of the page (in the data field, or in the row of
// headings above it) it goes between the columns there, without one after the last column. The
// columns right of it make room by moving (the field widens within the margins); a full row makes
// room as full says (see MakeColumnRoom). The column is as wide as its name and values need, in
// line with its neighbours, reads as they do (its font), numbers aligned right. Its key is "Col"
// and the key's letters and digits, made free; the heading's "Head" and the same.
ColumnAdded addDataColumn(Quillstone& q, const DataRows& data, const QString& dataKey,
                          std::optional<QPointF> at = std::nullopt, ColumnRoom full = cr_Narrow);

// The point that puts a new column right after this column (for addDataColumn); none when the key
// is no column of the data field.
std::optional<QPointF> pointAfterColumn(const Quillstone& q, const std::string& key);

// Adds an image element under a free key with its top left corner at (x, y), as large as the
// picture up to 400 units a side, fitting its picture. The picture itself is set with setPicture.
void addImageElement(Quillstone& q, const std::string& key, int x, int y, int pictureWidth, int pictureHeight);

// Gives the element the picture of the file (stored under the file's full path; saving copies it
// into the report file). An empty path takes the picture away. False, with nothing changed, when
// the file is not a picture that can be read.
bool setPicture(Quillstone& q, const std::string& key, const QString& path);

} // namespace quillstone::studio
