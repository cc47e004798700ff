#pragma once
#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace quillstone {
class Quillstone;
}

namespace quillstone::studio {

struct DataRows;

// What the field picker can offer for a report: its data columns (those of the loaded rows, else
// the ones bound in the layout), which of them hold numbers, and the host's system texts.
struct FieldSources {
    std::vector<std::string> columns;
    std::vector<bool> numeric; // per column
    std::vector<std::pair<std::string, std::string>> systemTexts;
};

FieldSources fieldSources(const Quillstone& q, const DataRows& data);

// One line of the field picker: what goes into the caption and what it shows there.
struct FieldEntry {
    QString group;            // the heading it is listed under, translated
    QString column;           // the data column of a total; empty for the others
    QString text;             // as written in a caption: "[SUM:AMOUNT]", "[PAGE]", "sqrt()"
    QString description;      // translated
    bool calculation = false; // a function of a braced calculation
};

// Every field the engine fills, with the totals of each numeric column (the count of every
// column), and the host's texts, in the order the picker lists them.
std::vector<FieldEntry> fieldEntries(const FieldSources& sources);

struct CaptionEdit {
    QString text;
    int cursor = 0; // where the cursor goes afterwards
};

// The caption with the entry inserted at the cursor. A function goes inside the braces of a
// calculation; a caption without them gets braces around the call, as a calculation is only
// worked out when the whole caption is one. The cursor lands between a call's parentheses.
CaptionEdit insertField(const QString& caption, int cursor, const FieldEntry& entry);

// What the Caption row's tooltip says about brackets and braces.
QString captionHelp();

} // namespace quillstone::studio
