#pragma once
#include <QPointF>
#include <QString>
#include <optional>
#include <string>

namespace quillstone {
class Quillstone;
}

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
// yet (numbers aligned right); a text, image or barcode drawn inside the summary becomes one of
// its members. An element whose box is not numeric keeps it and gets the kind's defaults.
void applyNewElementDefaults(Quillstone& q, const std::string& key, int kind, bool column, const DataRows& data);

// The summary field when the box lies inside it; empty otherwise.
std::string summaryAround(Quillstone& q, int x1, int y1, int x2, int y2);

// What adding a column of the data to the data field came to.
struct ColumnAdded {
    enum class Problem { None, NoDataField, OutsideDataField, NoRoom };
    Problem problem = Problem::None;
    std::string key; // the new column's key when it was added
};

// Adds a column showing the data key to the data field: at a point of the page (which must lie in
// the data field) unless a column is there, else after its last column; the row's full height,
// 100 units wide, numbers aligned right. It never lies on another column: the data field widens
// for it, and without room on the page nothing is added (NoRoom). Its key is "Col" and the key's
// letters and digits, made free.
ColumnAdded addDataColumn(Quillstone& q, const DataRows& data, const QString& dataKey,
                          std::optional<QPointF> at = std::nullopt);

// Adds an image element under a free key with its top left corner at (x, y), as large as the
// picture up to 400 units a side, fitting its picture. The picture itself is set with setPicture.
void addImageElement(Quillstone& q, const std::string& key, int x, int y, int pictureWidth, int pictureHeight);

// Gives the element the picture of the file (stored under the file's full path; saving copies it
// into the report file). An empty path takes the picture away. False, with nothing changed, when
// the file is not a picture that can be read.
bool setPicture(Quillstone& q, const std::string& key, const QString& path);

} // namespace quillstone::studio
