#pragma once
#include <QString>
#include <cstdint>
#include <string>

#include "platform/Color.h"

namespace quillstone {

class ElementClass;

// The settings of an element that the drawing pass reads, parsed once from its property bag and
// kept until the bag changes (ElementClass::snapshot), so that a page of many cells does not
// parse the same texts again for every cell on every page. What a cell shows (CAPTION,
// VISIBLE, USEBACKCOLOR, BACKCOLOR, IMAGEKEY) changes from page to page and is read from the
// bag. Every field holds what the matching property read with its default gives.
struct ElementSnapshot {
    bool BoxOk = true; // every coordinate is a number; otherwise X1() and the others throw
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Type = 0;
    int32_t PrintWhere = 0, OnPrinter = 0, Hidden = 0, AutoSize = 0, AutoWidth = 0, CanGrow = 0;
    int32_t UpperCase = 0, LowerCase = 0, FormatType = 0;
    int32_t Alignment = 0, VAlignment = 0;
    std::string FontFace;        // "Arial" when none is named
    QString FontFamily;          // FontFace as Qt takes it
    double FontSize = 10;        // the size drawn: 10 when none is named
    float RecordedFontSize = 12; // the size a page item records: 12 when none is named
    bool Bold = false, Italic = false, Underline = false;
    int32_t FontColorValue = 0; // "FONTCOLOR" as a number
    OleColor FontColor = 0;     // the colour text is drawn in
    int32_t BorderSize = 0, BorderColorValue = 0;
    OleColor BorderColor = 0;
    bool LeftBorder = false, TopBorder = false, RightBorder = false, BottomBorder = false;
    std::string DataSource;
};

// Reads every field afresh.
ElementSnapshot readSnapshot(const ElementClass& e);

} // namespace quillstone
