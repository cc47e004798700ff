/*
 * Builds, for each element kind, the ordered rows of properties the studio can edit: each row
 * holds the stored key, an English label and group, the editor kind, the text used when the key is
 * absent, and optional choices, bounds or conditions. The small builders (row, number, onlyColumn,
 * onlyFor) make single rows. The section functions (identity, geometry, printing, borders,
 * placement, data) are concatenated by one function per kind, so a row's position comes from the
 * order of the appends. propertiesFor builds every kind once, on its first call, and hands out
 * references to that static table. Labels stay English in the rows and are translated in the
 * "PropertyCatalog" context when shown. The colour helpers convert between QColor and a decimal
 * integer with red in the low byte, and paperSize turns the paper choice into layout units.
 */
#include "PropertyCatalog.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

namespace quillstone::studio {

namespace {

// Each Choice pairs the text stored in the report with an English label. QT_TRANSLATE_NOOP only
// marks the label for extraction; it is translated when shown, through catalogText in choiceLabel.
const std::vector<Choice> kAlignment = {
    {"0", QT_TRANSLATE_NOOP("PropertyCatalog", "Left")},
    {"1", QT_TRANSLATE_NOOP("PropertyCatalog", "Centre")},
    {"2", QT_TRANSLATE_NOOP("PropertyCatalog", "Right")},
    {"3", QT_TRANSLATE_NOOP("PropertyCatalog", "Start (right for right-to-left text)")}};
// Vertical alignment choices, stored as "0" to "2"; choiceLabel matches them as text, exactly as
// written here.
const std::vector<Choice> kVAlignment = {{"0", QT_TRANSLATE_NOOP("PropertyCatalog", "Top")},
                                         {"1", QT_TRANSLATE_NOOP("PropertyCatalog", "Middle")},
                                         {"2", QT_TRANSLATE_NOOP("PropertyCatalog", "Bottom")}};
// Choices are found by comparing text, not by position, so "-1" is a valid stored value even
// though it comes last. A stored "-01" would not match and would be shown raw.
const std::vector<Choice> kPrintWhere = {{"0", QT_TRANSLATE_NOOP("PropertyCatalog", "Every page")},
                                         {"1", QT_TRANSLATE_NOOP("PropertyCatalog", "First page only")},
                                         {"2", QT_TRANSLATE_NOOP("PropertyCatalog", "Last page only")},
                                         {"-1", QT_TRANSLATE_NOOP("PropertyCatalog", "Middle pages only")}};
// The values jump from 4 to 99; this is harmless because every lookup compares the stored text
// with each value.
const std::vector<Choice> kFormat = {
    {"0", QT_TRANSLATE_NOOP("PropertyCatalog", "As written")}, {"1", QT_TRANSLATE_NOOP("PropertyCatalog", "Number")},
    {"2", QT_TRANSLATE_NOOP("PropertyCatalog", "Currency")},   {"3", QT_TRANSLATE_NOOP("PropertyCatalog", "Date")},
    {"4", QT_TRANSLATE_NOOP("PropertyCatalog", "Time")},       {"99", QT_TRANSLATE_NOOP("PropertyCatalog", "Custom")}};
// The symbology names are not marked for translation, but choiceLabel still passes them through
// catalogText, which gives the name back unchanged when the catalogue has no translation for it.
const std::vector<Choice> kBarType = {{"0", "Code 39"},  {"1", "Interleaved 2 of 5"},
                                      {"2", "Code 128"}, {"3", "Codabar"},
                                      {"4", "QR Code"},  {"5", "Data Matrix"},
                                      {"6", "PDF417"},   {"7", "Aztec"},
                                      {"8", "EAN-13"},   {"9", "UPC-A"},
                                      {"10", "GS1-128"}};
// The error-correction levels of QR Code and Aztec (1-4) and PDF417 (1-8); 0 the default.
const std::vector<Choice> kBarEcc = {{"0", QT_TRANSLATE_NOOP("PropertyCatalog", "Default")},
                                     {"1", "1 (QR L, Aztec 10 %)"},
                                     {"2", "2 (QR M, Aztec 23 %)"},
                                     {"3", "3 (QR Q, Aztec 36 %)"},
                                     {"4", "4 (QR H, Aztec 50 %)"},
                                     {"5", "5 (PDF417)"},
                                     {"6", "6 (PDF417)"},
                                     {"7", "7 (PDF417)"},
                                     {"8", "8 (PDF417)"}};
// Which symbologies a barcode row applies to (BARTYPE values).
const std::vector<QString> kClassicBars = {"0", "1", "2", "3"};
// The classic four plus values 8 to 10; only these symbologies show the bar height and the text
// under the bars.
const std::vector<QString> kBarsWithHeight = {"0", "1", "2", "3", "8", "9", "10"};
// Values 4 to 10, the symbologies that get the quiet-zone row. Values 8 to 10 appear in both this
// list and kBarsWithHeight, so those symbologies show the rows of both.
const std::vector<QString> kLibraryBars = {"4", "5", "6", "7", "8", "9", "10"};
// QR Code, PDF417 and Aztec; Data Matrix ("5") is left out, so its error-correction row stays
// hidden.
const std::vector<QString> kBarsWithLevels = {"4", "6", "7"};
// The values here index kSizes in paperSize, so both lists must keep the same order.
const std::vector<Choice> kPaper = {{"0", "A4"}, {"1", "A5"}, {"2", "Executive"}, {"3", "Legal"}, {"4", "Letter"}};
const std::vector<Choice> kOrientation = {{"0", QT_TRANSLATE_NOOP("PropertyCatalog", "Portrait")},
                                          {"1", QT_TRANSLATE_NOOP("PropertyCatalog", "Landscape")}};

// The key and group are read as Latin-1 and the label as UTF-8. absent defaults to an empty string
// and choices to none; minimum and maximum keep PropertyInfo's own defaults, because only number
// sets them.
PropertyInfo row(const char* name, const char* label, const char* group, EditorKind kind, const char* absent = "",
                 std::vector<Choice> choices = {}) {
    PropertyInfo p;
    p.name = QString::fromLatin1(name);
    p.label = QString::fromUtf8(label);
    p.group = QString::fromLatin1(group);
    p.kind = kind;
    p.absent = QString::fromLatin1(absent);
    p.choices = std::move(choices);
    return p;
}

// The same as row, but with the Integer editor and the minimum and maximum stored for it.
PropertyInfo number(const char* name, const char* label, const char* group, const char* absent, int minimum,
                    int maximum) {
    PropertyInfo p = row(name, label, group, EditorKind::Integer, absent);
    p.minimum = minimum;
    p.maximum = maximum;
    return p;
}

using Rows = std::vector<PropertyInfo>;

// Copies the rows of from onto the end of to, keeping their order.
void append(Rows& to, const Rows& from) { to.insert(to.end(), from.begin(), from.end()); }

// Every kind except the page starts with these two rows; the kind itself is shown but cannot be
// edited.
Rows identity() {
    return {row("NAME", QT_TRANSLATE_NOOP("PropertyCatalog", "Name"), QT_TRANSLATE_NOOP("PropertyCatalog", "Element"),
                EditorKind::Name),
            row("TYPE", QT_TRANSLATE_NOOP("PropertyCatalog", "Kind"), QT_TRANSLATE_NOOP("PropertyCatalog", "Element"),
                EditorKind::ReadOnly)};
}

// The four corners, each with "0" when absent and limited to -100000 to 100000.
Rows geometry() {
    return {number("X1", QT_TRANSLATE_NOOP("PropertyCatalog", "Left"), QT_TRANSLATE_NOOP("PropertyCatalog", "Position"),
                   "0", -100000, 100000),
            number("Y1", QT_TRANSLATE_NOOP("PropertyCatalog", "Top"), QT_TRANSLATE_NOOP("PropertyCatalog", "Position"),
                   "0", -100000, 100000),
            number("X2", QT_TRANSLATE_NOOP("PropertyCatalog", "Right"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Position"), "0", -100000, 100000),
            number("Y2", QT_TRANSLATE_NOOP("PropertyCatalog", "Bottom"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Position"), "0", -100000, 100000)};
}

// Every kind except the page ends with these rows; a missing print position reads as "0", every
// page.
Rows printing() {
    return {row("ONPRINTER", QT_TRANSLATE_NOOP("PropertyCatalog", "On paper"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Printing"), EditorKind::Flag, "0"),
            row("PRINTWHERE", QT_TRANSLATE_NOOP("PropertyCatalog", "Print on"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Printing"), EditorKind::Choice, "0", kPrintWhere),
            row("LOCKED", QT_TRANSLATE_NOOP("PropertyCatalog", "Locked"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Printing"), EditorKind::Flag, "0"),
            row("HIDDEN", QT_TRANSLATE_NOOP("PropertyCatalog", "Hidden while designing"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Printing"), EditorKind::Flag, "0")};
}

// Texts and barcodes in the data field are also the columns of its spreadsheet copy.
Rows data(bool column = true) {
    // DATASOURCE has no absent text, while DATAKEY reads as "0" when missing.
    Rows r = {row("DATASOURCE", QT_TRANSLATE_NOOP("PropertyCatalog", "Belongs to"),
                  QT_TRANSLATE_NOOP("PropertyCatalog", "Data"), EditorKind::DataSource),
              row("DATAKEY", QT_TRANSLATE_NOOP("PropertyCatalog", "Data column"),
                  QT_TRANSLATE_NOOP("PropertyCatalog", "Data"), EditorKind::DataKey, "0")};
    // Images call this with false, so they get the data rows but no spreadsheet heading.
    if (column)
        r.push_back(row("HEADER", QT_TRANSLATE_NOOP("PropertyCatalog", "Column heading (spreadsheet)"),
                        QT_TRANSLATE_NOOP("PropertyCatalog", "Data"), EditorKind::Text));
    return r;
}

Rows borders() {
    return {row("LEFTBORDER", QT_TRANSLATE_NOOP("PropertyCatalog", "Left border"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Border"), EditorKind::Flag, "0"),
            row("TOPBORDER", QT_TRANSLATE_NOOP("PropertyCatalog", "Top border"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Border"), EditorKind::Flag, "0"),
            row("RIGHTBORDER", QT_TRANSLATE_NOOP("PropertyCatalog", "Right border"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Border"), EditorKind::Flag, "0"),
            row("BOTTOMBORDER", QT_TRANSLATE_NOOP("PropertyCatalog", "Bottom border"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Border"), EditorKind::Flag, "0"),
            number("BORDERSIZE", QT_TRANSLATE_NOOP("PropertyCatalog", "Border width"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Border"), "0", 0, 50),
            row("BORDERCOLOR", QT_TRANSLATE_NOOP("PropertyCatalog", "Border colour"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Border"), EditorKind::Color, "0")};
}

Rows placement() {
    return {row("ALIGNMENT", QT_TRANSLATE_NOOP("PropertyCatalog", "Alignment"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Appearance"), EditorKind::Choice, "0", kAlignment),
            row("VALIGNMENT", QT_TRANSLATE_NOOP("PropertyCatalog", "Vertical alignment"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Appearance"), EditorKind::Choice, "0", kVAlignment)};
}

// Takes a copy of the row, marks it as belonging only to spreadsheet columns and returns the copy.
PropertyInfo onlyColumn(PropertyInfo p) {
    p.onlyColumns = true;
    return p;
}

// Group headers and footers: the column and level of their group; how a group meets the page
// is the header's.
Rows bandRows(bool header) {
    // The rows go in this order: identity, the group rows, the header's page rows, then geometry
    // and printing.
    Rows r = identity();
    const char* group = QT_TRANSLATE_NOOP("PropertyCatalog", "Group");
    append(r, {row("GROUPKEY", QT_TRANSLATE_NOOP("PropertyCatalog", "Group by column"), group, EditorKind::DataKey),
               number("GROUPLEVEL", QT_TRANSLATE_NOOP("PropertyCatalog", "Level (1 = outermost)"), group, "1", 1, 99)});
    // Only headers get the page rows. KEEPTOGETHER is the one row here whose absent text is "1";
    // the others read "0".
    if (header)
        append(
            r,
            {row("NEWPAGE", QT_TRANSLATE_NOOP("PropertyCatalog", "New page per group"), group, EditorKind::Flag, "0"),
             row("REPEATHEADER", QT_TRANSLATE_NOOP("PropertyCatalog", "Repeat on each page"), group, EditorKind::Flag,
                 "0"),
             row("KEEPTOGETHER", QT_TRANSLATE_NOOP("PropertyCatalog", "Keep with first row"), group, EditorKind::Flag,
                 "1"),
             row("RESETPAGE", QT_TRANSLATE_NOOP("PropertyCatalog", "Own page numbers"), group, EditorKind::Flag, "0")});
    append(r, geometry());
    append(r, printing());
    return r;
}

// The rows go in this order: identity, the text rows, placement, background and sizing, borders,
// data, CANGROW, geometry and printing.
Rows textRows() {
    Rows r = identity();
    append(r, {row("CAPTION", QT_TRANSLATE_NOOP("PropertyCatalog", "Caption"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Text"), EditorKind::Caption),
               row("FONT", QT_TRANSLATE_NOOP("PropertyCatalog", "Font"), QT_TRANSLATE_NOOP("PropertyCatalog", "Text"),
                   EditorKind::Font),
               number("FONTSIZE", QT_TRANSLATE_NOOP("PropertyCatalog", "Font size"),
                      QT_TRANSLATE_NOOP("PropertyCatalog", "Text"), "10", 1, 400),
               row("BOLD", QT_TRANSLATE_NOOP("PropertyCatalog", "Bold"), QT_TRANSLATE_NOOP("PropertyCatalog", "Text"),
                   EditorKind::Flag, "0"),
               row("ITALIC", QT_TRANSLATE_NOOP("PropertyCatalog", "Italic"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Text"), EditorKind::Flag, "0"),
               row("UNDERLINE", QT_TRANSLATE_NOOP("PropertyCatalog", "Underline"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Text"), EditorKind::Flag, "0"),
               row("FONTCOLOR", QT_TRANSLATE_NOOP("PropertyCatalog", "Text colour"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Text"), EditorKind::Color, "0"),
               row("UPPERCASE", QT_TRANSLATE_NOOP("PropertyCatalog", "Upper case"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Text"), EditorKind::Flag, "0"),
               row("LOWERCASE", QT_TRANSLATE_NOOP("PropertyCatalog", "Lower case"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Text"), EditorKind::Flag, "0"),
               row("FORMATTYPE", QT_TRANSLATE_NOOP("PropertyCatalog", "Format"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Text"), EditorKind::Choice, "0", kFormat),
               row("CUSTOMFORMAT", QT_TRANSLATE_NOOP("PropertyCatalog", "Format text"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Text"), EditorKind::Text)});
    append(r, placement());
    // BACKCOLOR reads "-1" when absent; colorLabel shows that as "none" and colorFromText rejects
    // it.
    append(r, {row("USEBACKCOLOR", QT_TRANSLATE_NOOP("PropertyCatalog", "Background"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Appearance"), EditorKind::Flag, "0"),
               row("BACKCOLOR", QT_TRANSLATE_NOOP("PropertyCatalog", "Background colour"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Appearance"), EditorKind::Color, "-1"),
               row("AUTOSIZE", QT_TRANSLATE_NOOP("PropertyCatalog", "Grow to the text"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Appearance"), EditorKind::Flag, "0"),
               row("AUTOWIDTH", QT_TRANSLATE_NOOP("PropertyCatalog", "Widen to the text"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Appearance"), EditorKind::Flag, "0")});
    append(r, borders());
    append(r, data());
    // CANGROW sits in the Data group but is marked as belonging only to spreadsheet columns.
    append(r, {onlyColumn(row("CANGROW", QT_TRANSLATE_NOOP("PropertyCatalog", "Row grows with the text"),
                              QT_TRANSLATE_NOOP("PropertyCatalog", "Data"), EditorKind::Flag, "0"))});
    append(r, geometry());
    append(r, printing());
    return r;
}

// For boxes a missing fill colour reads "16777215" (0xFFFFFF), which colorFromText turns into
// white.
Rows boxRows() {
    Rows r = identity();
    append(r, {row("USEBACKCOLOR", QT_TRANSLATE_NOOP("PropertyCatalog", "Filled"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Appearance"), EditorKind::Flag, "0"),
               row("BACKCOLOR", QT_TRANSLATE_NOOP("PropertyCatalog", "Fill colour"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Appearance"), EditorKind::Color, "16777215")});
    append(r, borders());
    append(r, geometry());
    append(r, printing());
    return r;
}

// Pictures get placement and borders, and the data rows without a spreadsheet heading.
Rows imageRows() {
    Rows r = identity();
    append(r, {row("IMAGEPATH", QT_TRANSLATE_NOOP("PropertyCatalog", "Picture file"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Picture"), EditorKind::Picture),
               row("AUTOFIT", QT_TRANSLATE_NOOP("PropertyCatalog", "Fit to the box"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Picture"), EditorKind::Flag, "0"),
               row("CLIPPICTURE", QT_TRANSLATE_NOOP("PropertyCatalog", "Clip to the box"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Picture"), EditorKind::Flag, "0")});
    append(r, placement());
    append(r, borders());
    append(r, data(false));
    append(r, geometry());
    append(r, printing());
    return r;
}

// The row height defaults to "1" and may run from 1 to 10000. The second-row colour reads "-1",
// shown as "none", when absent.
Rows dataFieldRows() {
    Rows r = identity();
    append(r, {number("DATAFIELDHEIGHT", QT_TRANSLATE_NOOP("PropertyCatalog", "Row height"),
                      QT_TRANSLATE_NOOP("PropertyCatalog", "Rows"), "1", 1, 10000)});
    append(r, {row("ALTBACKCOLOR", QT_TRANSLATE_NOOP("PropertyCatalog", "Every second row"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Rows"), EditorKind::Color, "-1")});
    append(r, borders());
    append(r, geometry());
    append(r, printing());
    return r;
}

// Summaries have only the rows shared by all kinds, plus borders.
Rows summaryRows() {
    Rows r = identity();
    append(r, borders());
    append(r, geometry());
    append(r, printing());
    return r;
}

// Ties the row to the BARTYPE values listed and replaces any condition the row had before.
PropertyInfo onlyFor(PropertyInfo p, std::vector<QString> barTypes) {
    p.onlyWith = QStringLiteral("BARTYPE");
    p.onlyValues = std::move(barTypes);
    return p;
}

// Every row after BARTYPE that is wrapped in onlyFor is tied to the symbologies in its list. Rows
// not wrapped, such as CAPTION and BACKCOLOR, belong to every symbology.
Rows barcodeRows() {
    Rows r = identity();
    append(r, {row("CAPTION", QT_TRANSLATE_NOOP("PropertyCatalog", "Data"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Barcode"), EditorKind::Caption),
               row("BARTYPE", QT_TRANSLATE_NOOP("PropertyCatalog", "Symbology"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Barcode"), EditorKind::Choice, "0", kBarType),
               onlyFor(number("BARHEIGHT", QT_TRANSLATE_NOOP("PropertyCatalog", "Bar height"),
                              QT_TRANSLATE_NOOP("PropertyCatalog", "Barcode"), "0", 0, 2000),
                       kBarsWithHeight),
               onlyFor(row("BARLABEL", QT_TRANSLATE_NOOP("PropertyCatalog", "Text under the bars"),
                           QT_TRANSLATE_NOOP("PropertyCatalog", "Barcode"), EditorKind::Flag, "0"),
                       kBarsWithHeight),
               onlyFor(row("BAROPTIMIZED", QT_TRANSLATE_NOOP("PropertyCatalog", "Wider spaces for printers"),
                           QT_TRANSLATE_NOOP("PropertyCatalog", "Barcode"), EditorKind::Flag, "0"),
                       kClassicBars),
               onlyFor(row("BARECC", QT_TRANSLATE_NOOP("PropertyCatalog", "Error correction"),
                           QT_TRANSLATE_NOOP("PropertyCatalog", "Barcode"), EditorKind::Choice, "0", kBarEcc),
                       kBarsWithLevels),
               onlyFor(row("BARQUIET", QT_TRANSLATE_NOOP("PropertyCatalog", "Quiet zone"),
                           QT_TRANSLATE_NOOP("PropertyCatalog", "Barcode"), EditorKind::Flag, "1"),
                       kLibraryBars),
               row("BACKCOLOR", QT_TRANSLATE_NOOP("PropertyCatalog", "Background colour"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Barcode"), EditorKind::Color, "-1")});
    // The library's kinds are centred in their box; the classic four are placed.
    for (const PropertyInfo& p : placement()) r.push_back(onlyFor(p, kClassicBars));
    // Borders, data (with the spreadsheet heading), geometry and printing are not tied to BARTYPE.
    append(r, borders());
    append(r, data());
    append(r, geometry());
    append(r, printing());
    return r;
}

// The page kind has no identity, geometry or printing rows. Width and height read "0" when absent,
// although their editor's lower bound is 10.
Rows pageRows() {
    return {row("PAPERNAME", QT_TRANSLATE_NOOP("PropertyCatalog", "Paper"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Page"), EditorKind::Choice, "0", kPaper),
            row("ORIENTATION", QT_TRANSLATE_NOOP("PropertyCatalog", "Orientation"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Page"), EditorKind::Choice, "0", kOrientation),
            number("WIDTH", QT_TRANSLATE_NOOP("PropertyCatalog", "Width"), QT_TRANSLATE_NOOP("PropertyCatalog", "Page"),
                   "0", 10, 20000),
            number("HEIGHT", QT_TRANSLATE_NOOP("PropertyCatalog", "Height"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Page"), "0", 10, 20000),
            number("MARGINLEFT", QT_TRANSLATE_NOOP("PropertyCatalog", "Left margin"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Margins"), "0", 0, 5000),
            number("MARGINTOP", QT_TRANSLATE_NOOP("PropertyCatalog", "Top margin"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Margins"), "0", 0, 5000),
            number("MARGINRIGHT", QT_TRANSLATE_NOOP("PropertyCatalog", "Right margin"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Margins"), "0", 0, 5000),
            number("MARGINBOTTOM", QT_TRANSLATE_NOOP("PropertyCatalog", "Bottom margin"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Margins"), "0", 0, 5000),
            row("INCIMAGE", QT_TRANSLATE_NOOP("PropertyCatalog", "Keep pictures in the report file"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Report file"), EditorKind::Flag, "0"),
            row("DOCTITLE", QT_TRANSLATE_NOOP("PropertyCatalog", "Title"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Document"), EditorKind::Text),
            row("DOCAUTHOR", QT_TRANSLATE_NOOP("PropertyCatalog", "Author"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Document"), EditorKind::Text),
            row("DOCSUBJECT", QT_TRANSLATE_NOOP("PropertyCatalog", "Subject"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Document"), EditorKind::Text),
            row("DOCKEYWORDS", QT_TRANSLATE_NOOP("PropertyCatalog", "Keywords"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Document"), EditorKind::Text),
            row("LOCALE", QT_TRANSLATE_NOOP("PropertyCatalog", "Locale of numbers and dates (de_DE, en_US, ...)"),
                QT_TRANSLATE_NOOP("PropertyCatalog", "Report file"), EditorKind::Text)};
}

} // namespace

// Translates any English label stored in the rows, in the same context that QT_TRANSLATE_NOOP
// marked it with. When no translation exists, the English text comes back unchanged.
QString catalogText(const QString& english) {
    return QCoreApplication::translate("PropertyCatalog", english.toUtf8().constData());
}

// The numbers match the keys of the table in propertiesFor. Any other number gives the generic
// "Element", just as propertiesFor falls back to its generic rows.
QString kindName(int kind) {
    switch (kind) {
    case 0:
        return QCoreApplication::translate("PropertyCatalog", "Page");
    case 1:
        return QCoreApplication::translate("PropertyCatalog", "Text");
    case 2:
        return QCoreApplication::translate("PropertyCatalog", "Box");
    case 3:
        return QCoreApplication::translate("PropertyCatalog", "Image");
    case 4:
        return QCoreApplication::translate("PropertyCatalog", "Data field");
    case 5:
        return QCoreApplication::translate("PropertyCatalog", "Summary");
    case 6:
        return QCoreApplication::translate("PropertyCatalog", "Barcode");
    case 7:
        return QCoreApplication::translate("PropertyCatalog", "Group header");
    case 8:
        return QCoreApplication::translate("PropertyCatalog", "Group footer");
    default:
        return QCoreApplication::translate("PropertyCatalog", "Element");
    }
}

// Under C++ rules the function-local statics are built once, on the first call, and that start is
// thread-safe. The references returned stay valid until the program ends.
const std::vector<PropertyInfo>& propertiesFor(int kind) {
    static const std::map<int, Rows> table = {{0, pageRows()},    {1, textRows()},      {2, boxRows()},
                                              {3, imageRows()},   {4, dataFieldRows()}, {5, summaryRows()},
                                              {6, barcodeRows()}, {7, bandRows(true)},  {8, bandRows(false)}};
    auto found = table.find(kind);
    if (found != table.end()) return found->second;
    // Kinds outside 0 to 8 share this single list: identity, geometry and printing.
    static const Rows other = [] {
        Rows r = identity();
        append(r, geometry());
        append(r, printing());
        return r;
    }();
    return other;
}

// Returns the label of the first choice whose value equals value exactly. When none does, value
// comes back untranslated; for example, ALIGNMENT with "5" shows "5".
QString choiceLabel(const PropertyInfo& info, const QString& value) {
    for (const Choice& c : info.choices)
        if (c.value == value) return catalogText(c.label);
    return value;
}

// The text is trimmed and read as a decimal integer. The low byte is red, the next byte green and
// the high byte blue: "255" gives (255, 0, 0) and "16711680" gives (0, 0, 255).
std::optional<QColor> colorFromText(const QString& text) {
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    // Text that is not a number, is negative (such as "-1") or is above 0xFFFFFF gives no colour.
    if (!ok || v < 0 || v > 0xFFFFFF) return std::nullopt;
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

// The reverse of colorFromText. For example, QColor(0, 128, 255) becomes 255<<16 | 128<<8 | 0 =
// 16744448.
QString colorToText(const QColor& color) {
    const qlonglong v = (static_cast<qlonglong>(color.blue()) << 16) | (color.green() << 8) | color.red();
    return QString::number(v);
}

// Empty or "-1" text is shown as the translated "none". A readable colour is shown as upper-case
// "#RRGGBB" ("255" shows "#FF0000"), and any other text comes back as it is.
QString colorLabel(const QString& text) {
    if (text.trimmed().isEmpty() || text.trimmed() == "-1")
        return QCoreApplication::translate("PropertyCatalog", "none");
    if (auto c = colorFromText(text)) return c->name(QColor::HexRgb).toUpper();
    return text;
}

// Returns the portrait width and height of the chosen paper in layout units, swapped when
// landscape is true. For example, paper 4 in landscape gives width 1056 and height 816.
PaperSize paperSize(int paperName, bool landscape) {
    // Millimetres and inches at 96 layout units per inch, rounded.
    static const PaperSize kSizes[] = {{794, 1123}, {559, 794}, {696, 1008}, {816, 1344}, {816, 1056}};
    // The index is clamped, so a value below 0 gives A4 and a value above 4 gives Letter; for
    // example, 7 reads as Letter.
    PaperSize s = kSizes[std::clamp(paperName, 0, 4)];
    if (landscape) std::swap(s.width, s.height);
    return s;
}

} // namespace quillstone::studio
