#pragma once
#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace quillstone::studio {

// How the properties dock edits a value.
enum class EditorKind {
    Name,       // the element key, changed through ElementRename
    Text,       // free text
    Caption,    // free text with fields, and a picker that inserts them at the cursor
    Integer,    // whole number, spin box
    Color,      // 0x00BBGGRR as decimal text, colour picker
    Font,       // face, size, bold, italic and underline at once, font dialog
    Choice,     // one of a list of values with readable names
    Flag,       // "1" on, anything else off
    DataKey,    // a column key of the loaded data, or free text
    DataSource, // the key of the data field or the summary field the element belongs to
    Picture,    // a picture file
    ReadOnly,
};

struct Choice {
    QString value;
    QString label;
};

// One row of the properties dock.
struct PropertyInfo {
    QString name;  // element property ("CAPTION"); "FONT" for the font row
    QString label; // readable name
    QString group; // the heading it is listed under
    EditorKind kind = EditorKind::Text;
    QString absent; // the value the library reads when the property is absent
    std::vector<Choice> choices;
    int minimum = -100000;
    int maximum = 100000;
    // Shown only for elements whose `onlyWith` property (its absent value counted) is one of
    // `onlyValues`, e.g. the error-correction level for the symbologies that have one.
    QString onlyWith;
    std::vector<QString> onlyValues;
    // Shown only for the columns of the data field (the members that repeat once per row).
    bool onlyColumns = false;
};

// Labels, group names and choices are kept in English and shown through the translation:
// catalogText gives a catalog text in the studio's language.
QString catalogText(const QString& english);

// Element kinds as the studio names them; 0 is the page.
QString kindName(int kind);

// The rows shown for an element of the kind (1 text ... 6 barcode; 0 the page), in order.
const std::vector<PropertyInfo>& propertiesFor(int kind);

// Whether the row applies to an element; `valueOf` gives the element's stored property text.
template <typename ValueOf> bool appliesTo(const PropertyInfo& info, ValueOf valueOf) {
    if (info.onlyWith.isEmpty()) return true;
    QString v = valueOf(info.onlyWith);
    if (v.isEmpty()) v = QStringLiteral("0");
    for (const QString& allowed : info.onlyValues)
        if (allowed == v) return true;
    return false;
}

// Readable text of a choice value; the value itself when it is not listed.
QString choiceLabel(const PropertyInfo& info, const QString& value);

// Colours are 0x00BBGGRR integers in decimal text. A text that is not such a colour (empty, -1,
// a system colour with the top bit) gives no colour.
std::optional<QColor> colorFromText(const QString& text);
QString colorToText(const QColor& color);
// "#RRGGBB" for a colour value, "none" (translated) for -1 or empty, the text itself otherwise.
QString colorLabel(const QString& text);

// Page sizes in layout units (pixels at 96 dpi) for PAPERNAME 0..4, portrait.
struct PaperSize {
    int width = 0;
    int height = 0;
};
PaperSize paperSize(int paperName, bool landscape);

} // namespace quillstone::studio
