/*
 * Finds the data columns a layout shows and writes a note for those the rows lack. layoutColumns
 * gathers names from data-field members and from column facts in captions through addOnce, which
 * drops empty names and names repeated in any letter case. missingColumnsNote compares that list
 * with the rows' column names the same way and caps how many it names. It then either guesses a
 * separator from a one-column header or names the nearest row column for each missing one.
 */
#include "ColumnNotes.h"
#include "Help.h"

#include <algorithm>
#include <cctype>

namespace quillstone::cli {

namespace {

// Names match when they have equal length and equal bytes after std::tolower, so "Amount" and
// "AMOUNT" match.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (name.empty()) return;
    if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return sameName(n, name); }))
        names.push_back(name);
}

// The columns of the column facts a caption names: "[SUM:KEY]", "[AVG:KEY]" and the rest.
void factColumns(const std::string& caption, std::vector<std::string>& names) {
    static const char* const kFacts[] = {"COUNT", "SUM", "MIN", "MAX", "AVG"};
    // Each '[' starts a candidate up to the next ']', and the scan goes on from the character
    // after it. In "[[SUM:X]" the first candidate is "[SUM:X", which names no fact; the second is
    // "SUM:X", which adds X.
    for (size_t open = caption.find('['); open != std::string::npos; open = caption.find('[', open + 1)) {
        const size_t close = caption.find(']', open);
        // An unclosed '[' ends the scan, since no later '[' can find a ']' either.
        if (close == std::string::npos) return;
        const std::string inside = caption.substr(open + 1, close - open - 1);
        const size_t colon = inside.find(':');
        if (colon == std::string::npos) continue;
        for (const char* fact : kFacts)
            if (sameName(inside.substr(0, colon), fact)) addOnce(names, inside.substr(colon + 1));
    }
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

std::vector<std::string> layoutColumns(const ElementCollection& elements) {
    std::vector<std::string> names;
    for (const auto& e : elements) {
        const std::string source = e->GetProperty("DATASOURCE");
        if (!source.empty() && !isDataFieldContainer(e->Type())) {
            const auto container = elements.Exist(source) ? elements.Item(source) : nullptr;
            if (container && container->Type() == qsl_DataField) addOnce(names, e->GetProperty("DATAKEY"));
        }
        factColumns(e->GetProperty("CAPTION"), names);
    }
    return names;
}

std::string missingColumnsNote(const std::vector<std::string>& layout, const std::vector<std::string>& rows) {
    if (rows.empty()) return std::string();
    std::vector<std::string> missing;
    for (const auto& name : layout)
        if (std::none_of(rows.begin(), rows.end(), [&](const std::string& r) { return sameName(r, name); }))
            missing.push_back(name);
    if (missing.empty()) return std::string();
    const bool one = missing.size() == 1;
    const std::string note = std::string("the rows have no column") + (one ? " " : "s ");
    // A long list says how many more there are rather than naming them all.
    constexpr size_t kNamed = 10;
    // With 13 missing columns, more is 3: ten are named, then ", and 3 more".
    const size_t more = missing.size() > kNamed ? missing.size() - kNamed : 0;
    missing.resize(missing.size() - more);
    const std::string andMore = more ? ", and " + std::to_string(more) + " more" : std::string();
    // A header read whole as one column: the file is separated by another character.
    if (rows.size() == 1) {
        std::string header = rows.front();
        // Keeps the quoted header at 80 bytes: 77 of its own and "...".
        if (header.size() > 80) header = header.substr(0, 77) + "...";
        for (const auto& [separator, name] :
             {std::pair<char, const char*>{',', "comma"}, {';', "semicolon"}, {'\t', "tab"}})
            if (header.find(separator) != std::string::npos)
                return note + joined(missing) + andMore +
                       " that the layout shows: the header row reads as the one column \"" + header +
                       "\"; is the file separated by " + name + " (--csv-separator " + name + ")?";
    }
    std::vector<std::string> parts;
    for (const auto& name : missing) {
        // The nearest name the rows have where one is a few letters away.
        const auto nearest = nearestName(name, rows, std::max<size_t>(2, name.size() / 2));
        // nearestName is given a limit of at least 2 and at least half the name's length: 3 for
        // AMOUNT, 2 for QTY. Without a match the name stands alone.
        parts.push_back(nearest ? name + " (nearest: " + *nearest + ")" : name);
    }
    return note + joined(parts) + andMore + " that the layout shows; " + (one ? "it stays" : "they stay") + " empty";
}

} // namespace quillstone::cli
