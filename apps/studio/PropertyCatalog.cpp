#include "PropertyCatalog.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

namespace quillstone::studio {

namespace {

const std::vector<Choice> kAlignment = {
    {"0", "Left"}, {"1", "Centre"}, {"2", "Right"}, {"3", "Start (right for right-to-left text)"}};
const std::vector<Choice> kVAlignment = {{"0", "Top"}, {"1", "Middle"}, {"2", "Bottom"}};
const std::vector<Choice> kPrintWhere = {
    {"0", "Every page"}, {"1", "First page only"}, {"2", "Last page only"}, {"-1", "Middle pages only"}};
const std::vector<Choice> kFormat = {{"0", "As written"}, {"1", "Number"}, {"2", "Currency"},
                                     {"3", "Date"},       {"4", "Time"},   {"99", "Custom"}};
const std::vector<Choice> kBarType = {{"0", "Code 39"},  {"1", "Interleaved 2 of 5"},
                                      {"2", "Code 128"}, {"3", "Codabar"},
                                      {"4", "QR Code"},  {"5", "Data Matrix"},
                                      {"6", "PDF417"},   {"7", "Aztec"},
                                      {"8", "EAN-13"},   {"9", "UPC-A"},
                                      {"10", "GS1-128"}};
// The error-correction levels of QR Code and Aztec (1-4) and PDF417 (1-8); 0 the default.
const std::vector<Choice> kBarEcc = {{"0", "Default"},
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
const std::vector<QString> kBarsWithHeight = {"0", "1", "2", "3", "8", "9", "10"};
const std::vector<QString> kLibraryBars = {"4", "5", "6", "7", "8", "9", "10"};
const std::vector<QString> kBarsWithLevels = {"4", "6", "7"};
const std::vector<Choice> kPaper = {{"0", "A4"}, {"1", "A5"}, {"2", "Executive"}, {"3", "Legal"}, {"4", "Letter"}};
const std::vector<Choice> kOrientation = {{"0", "Portrait"}, {"1", "Landscape"}};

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

PropertyInfo number(const char* name, const char* label, const char* group, const char* absent, int minimum,
                    int maximum) {
    PropertyInfo p = row(name, label, group, EditorKind::Integer, absent);
    p.minimum = minimum;
    p.maximum = maximum;
    return p;
}

using Rows = std::vector<PropertyInfo>;

void append(Rows& to, const Rows& from) { to.insert(to.end(), from.begin(), from.end()); }

Rows identity() {
    return {row("NAME", "Name", "Element", EditorKind::Name), row("TYPE", "Kind", "Element", EditorKind::ReadOnly)};
}

Rows geometry() {
    return {number("X1", "Left", "Position", "0", -100000, 100000),
            number("Y1", "Top", "Position", "0", -100000, 100000),
            number("X2", "Right", "Position", "0", -100000, 100000),
            number("Y2", "Bottom", "Position", "0", -100000, 100000)};
}

Rows printing() {
    return {row("ONPRINTER", "On paper", "Printing", EditorKind::Flag, "0"),
            row("PRINTWHERE", "Print on", "Printing", EditorKind::Choice, "0", kPrintWhere),
            row("LOCKED", "Locked", "Printing", EditorKind::Flag, "0"),
            row("HIDDEN", "Hidden while designing", "Printing", EditorKind::Flag, "0")};
}

// Texts and barcodes in the data field are also the columns of its spreadsheet copy.
Rows data(bool column = true) {
    Rows r = {row("DATASOURCE", "Belongs to", "Data", EditorKind::DataSource),
              row("DATAKEY", "Data column", "Data", EditorKind::DataKey, "0")};
    if (column) r.push_back(row("HEADER", "Column heading (spreadsheet)", "Data", EditorKind::Text));
    return r;
}

Rows borders() {
    return {row("LEFTBORDER", "Left border", "Border", EditorKind::Flag, "0"),
            row("TOPBORDER", "Top border", "Border", EditorKind::Flag, "0"),
            row("RIGHTBORDER", "Right border", "Border", EditorKind::Flag, "0"),
            row("BOTTOMBORDER", "Bottom border", "Border", EditorKind::Flag, "0"),
            number("BORDERSIZE", "Border width", "Border", "0", 0, 50),
            row("BORDERCOLOR", "Border colour", "Border", EditorKind::Color, "0")};
}

Rows placement() {
    return {row("ALIGNMENT", "Alignment", "Appearance", EditorKind::Choice, "0", kAlignment),
            row("VALIGNMENT", "Vertical alignment", "Appearance", EditorKind::Choice, "0", kVAlignment)};
}

PropertyInfo onlyColumn(PropertyInfo p) {
    p.onlyColumns = true;
    return p;
}

// Group headers and footers: the column and level of their group; how a group meets the page
// is the header's.
Rows bandRows(bool header) {
    Rows r = identity();
    const char* group = QT_TRANSLATE_NOOP("PropertyCatalog", "Group");
    append(r, {row("GROUPKEY", QT_TRANSLATE_NOOP("PropertyCatalog", "Group by column"), group, EditorKind::DataKey),
               number("GROUPLEVEL", QT_TRANSLATE_NOOP("PropertyCatalog", "Level (1 = outermost)"), group, "1", 1, 99)});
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

Rows textRows() {
    Rows r = identity();
    append(r,
           {row("CAPTION", "Caption", "Text", EditorKind::Text), row("FONT", "Font", "Text", EditorKind::Font),
            number("FONTSIZE", "Font size", "Text", "10", 1, 400), row("BOLD", "Bold", "Text", EditorKind::Flag, "0"),
            row("ITALIC", "Italic", "Text", EditorKind::Flag, "0"),
            row("UNDERLINE", "Underline", "Text", EditorKind::Flag, "0"),
            row("FONTCOLOR", "Text colour", "Text", EditorKind::Color, "0"),
            row("UPPERCASE", "Upper case", "Text", EditorKind::Flag, "0"),
            row("LOWERCASE", "Lower case", "Text", EditorKind::Flag, "0"),
            row("FORMATTYPE", "Format", "Text", EditorKind::Choice, "0", kFormat),
            row("CUSTOMFORMAT", "Format text", "Text", EditorKind::Text)});
    append(r, placement());
    append(r, {row("USEBACKCOLOR", "Background", "Appearance", EditorKind::Flag, "0"),
               row("BACKCOLOR", "Background colour", "Appearance", EditorKind::Color, "-1"),
               row("AUTOSIZE", "Grow to the text", "Appearance", EditorKind::Flag, "0"),
               row("AUTOWIDTH", "Widen to the text", "Appearance", EditorKind::Flag, "0")});
    append(r, borders());
    append(r, data());
    append(r, {onlyColumn(row("CANGROW", QT_TRANSLATE_NOOP("PropertyCatalog", "Row grows with the text"),
                              QT_TRANSLATE_NOOP("PropertyCatalog", "Data"), EditorKind::Flag, "0"))});
    append(r, geometry());
    append(r, printing());
    return r;
}

Rows boxRows() {
    Rows r = identity();
    append(r, {row("USEBACKCOLOR", "Filled", "Appearance", EditorKind::Flag, "0"),
               row("BACKCOLOR", "Fill colour", "Appearance", EditorKind::Color, "16777215")});
    append(r, borders());
    append(r, geometry());
    append(r, printing());
    return r;
}

Rows imageRows() {
    Rows r = identity();
    append(r, {row("IMAGEPATH", "Picture file", "Picture", EditorKind::Picture),
               row("AUTOFIT", "Fit to the box", "Picture", EditorKind::Flag, "0"),
               row("CLIPPICTURE", "Clip to the box", "Picture", EditorKind::Flag, "0")});
    append(r, placement());
    append(r, borders());
    append(r, data(false));
    append(r, geometry());
    append(r, printing());
    return r;
}

Rows dataFieldRows() {
    Rows r = identity();
    append(r, {number("DATAFIELDHEIGHT", "Row height", "Rows", "1", 1, 10000)});
    append(r, {row("ALTBACKCOLOR", QT_TRANSLATE_NOOP("PropertyCatalog", "Every second row"),
                   QT_TRANSLATE_NOOP("PropertyCatalog", "Rows"), EditorKind::Color, "-1")});
    append(r, borders());
    append(r, geometry());
    append(r, printing());
    return r;
}

Rows summaryRows() {
    Rows r = identity();
    append(r, borders());
    append(r, geometry());
    append(r, printing());
    return r;
}

PropertyInfo onlyFor(PropertyInfo p, std::vector<QString> barTypes) {
    p.onlyWith = QStringLiteral("BARTYPE");
    p.onlyValues = std::move(barTypes);
    return p;
}

Rows barcodeRows() {
    Rows r = identity();
    append(r,
           {row("CAPTION", "Data", "Barcode", EditorKind::Text),
            row("BARTYPE", "Symbology", "Barcode", EditorKind::Choice, "0", kBarType),
            onlyFor(number("BARHEIGHT", "Bar height", "Barcode", "0", 0, 2000), kBarsWithHeight),
            onlyFor(row("BARLABEL", "Text under the bars", "Barcode", EditorKind::Flag, "0"), kBarsWithHeight),
            onlyFor(row("BAROPTIMIZED", "Wider spaces for printers", "Barcode", EditorKind::Flag, "0"), kClassicBars),
            onlyFor(row("BARECC", "Error correction", "Barcode", EditorKind::Choice, "0", kBarEcc), kBarsWithLevels),
            onlyFor(row("BARQUIET", "Quiet zone", "Barcode", EditorKind::Flag, "1"), kLibraryBars),
            row("BACKCOLOR", "Background colour", "Barcode", EditorKind::Color, "-1")});
    // The library's kinds are centred in their box; the classic four are placed.
    for (const PropertyInfo& p : placement()) r.push_back(onlyFor(p, kClassicBars));
    append(r, borders());
    append(r, data());
    append(r, geometry());
    append(r, printing());
    return r;
}

Rows pageRows() {
    return {row("PAPERNAME", "Paper", "Page", EditorKind::Choice, "0", kPaper),
            row("ORIENTATION", "Orientation", "Page", EditorKind::Choice, "0", kOrientation),
            number("WIDTH", "Width", "Page", "0", 10, 20000),
            number("HEIGHT", "Height", "Page", "0", 10, 20000),
            number("MARGINLEFT", "Left margin", "Margins", "0", 0, 5000),
            number("MARGINTOP", "Top margin", "Margins", "0", 0, 5000),
            number("MARGINRIGHT", "Right margin", "Margins", "0", 0, 5000),
            number("MARGINBOTTOM", "Bottom margin", "Margins", "0", 0, 5000),
            row("INCIMAGE", "Keep pictures in the report file", "Report file", EditorKind::Flag, "0"),
            row("DOCTITLE", "Title", "Document", EditorKind::Text),
            row("DOCAUTHOR", "Author", "Document", EditorKind::Text),
            row("DOCSUBJECT", "Subject", "Document", EditorKind::Text),
            row("DOCKEYWORDS", "Keywords", "Document", EditorKind::Text),
            row("LOCALE", "Locale of numbers and dates (de_DE, en_US, ...)", "Report file", EditorKind::Text)};
}

} // namespace

QString kindName(int kind) {
    switch (kind) {
    case 0:
        return QStringLiteral("Page");
    case 1:
        return QStringLiteral("Text");
    case 2:
        return QStringLiteral("Box");
    case 3:
        return QStringLiteral("Image");
    case 4:
        return QStringLiteral("Data field");
    case 5:
        return QStringLiteral("Summary");
    case 6:
        return QStringLiteral("Barcode");
    case 7:
        return QCoreApplication::translate("PropertyCatalog", "Group header");
    case 8:
        return QCoreApplication::translate("PropertyCatalog", "Group footer");
    default:
        return QStringLiteral("Element");
    }
}

const std::vector<PropertyInfo>& propertiesFor(int kind) {
    static const std::map<int, Rows> table = {{0, pageRows()},    {1, textRows()},      {2, boxRows()},
                                              {3, imageRows()},   {4, dataFieldRows()}, {5, summaryRows()},
                                              {6, barcodeRows()}, {7, bandRows(true)},  {8, bandRows(false)}};
    auto found = table.find(kind);
    if (found != table.end()) return found->second;
    static const Rows other = [] {
        Rows r = identity();
        append(r, geometry());
        append(r, printing());
        return r;
    }();
    return other;
}

QString choiceLabel(const PropertyInfo& info, const QString& value) {
    for (const Choice& c : info.choices)
        if (c.value == value) return c.label;
    return value;
}

std::optional<QColor> colorFromText(const QString& text) {
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok || v < 0 || v > 0xFFFFFF) return std::nullopt;
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

QString colorToText(const QColor& color) {
    const qlonglong v = (static_cast<qlonglong>(color.blue()) << 16) | (color.green() << 8) | color.red();
    return QString::number(v);
}

QString colorLabel(const QString& text) {
    if (text.trimmed().isEmpty() || text.trimmed() == "-1") return QStringLiteral("none");
    if (auto c = colorFromText(text)) return c->name(QColor::HexRgb).toUpper();
    return text;
}

PaperSize paperSize(int paperName, bool landscape) {
    // Millimetres and inches at 96 layout units per inch, rounded.
    static const PaperSize kSizes[] = {{794, 1123}, {559, 794}, {696, 1008}, {816, 1344}, {816, 1056}};
    PaperSize s = kSizes[std::clamp(paperName, 0, 4)];
    if (landscape) std::swap(s.width, s.height);
    return s;
}

} // namespace quillstone::studio
