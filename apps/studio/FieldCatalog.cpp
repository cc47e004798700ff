/*
 * Builds what the field picker lists and applies what it returns. fieldSources takes the columns
 * from the loaded rows, or from the layout when no rows are loaded, and records which hold
 * numbers. It also collects the host's system texts, leaving out column facts. fieldEntries
 * combines these with the engine's CaptionFields() into grouped, described entries in the picker's
 * order. insertField writes the chosen entry's text into a caption at the cursor, and captionHelp
 * supplies the matching tooltip.
 */
#include "FieldCatalog.h"

#include <QCoreApplication>
#include <algorithm>
#include <quillstone.h>

#include "DataRows.h"
#include "GroupBands.h"

namespace quillstone::studio {

namespace {

// Translates in the "FieldCatalog" context, the same context the QT_TRANSLATE_NOOP markers below
// name. Strings marked there are therefore extracted for translation and found again here at run
// time.
QString text(const char* english) { return QCoreApplication::translate("FieldCatalog", english); }

// What each field shows, by its name; a field the engine gains later is listed with the
// description of its kind until it has its own.
QString describe(const CaptionField& f, const QString& column) {
    // Names are matched exactly and case-sensitively, and the first match wins. A keyed field gets
    // the column put in for %1, so SUM with column AMOUNT reads "Sum of AMOUNT (in a group band:
    // the group's)".
    static const std::pair<const char*, const char*> kKnown[] = {
        {"PAGE", QT_TRANSLATE_NOOP("FieldCatalog", "Number of this page")},
        {"MAXPAGES", QT_TRANSLATE_NOOP("FieldCatalog", "Number of pages of the report")},
        {"GROUPPAGE", QT_TRANSLATE_NOOP("FieldCatalog", "Number of this page in its group")},
        {"GROUPPAGES", QT_TRANSLATE_NOOP("FieldCatalog", "Number of pages of this group")},
        {"DATE", QT_TRANSLATE_NOOP("FieldCatalog", "Today's date")},
        {"TIME", QT_TRANSLATE_NOOP("FieldCatalog", "The time of day")},
        {"YEAR", QT_TRANSLATE_NOOP("FieldCatalog", "The year")},
        {"WEEK", QT_TRANSLATE_NOOP("FieldCatalog", "Week of the year")},
        {"HOUR", QT_TRANSLATE_NOOP("FieldCatalog", "The hour (0-23)")},
        {"MINUTE", QT_TRANSLATE_NOOP("FieldCatalog", "The minute")},
        {"SECOND", QT_TRANSLATE_NOOP("FieldCatalog", "The second")},
        {"$CRLF", QT_TRANSLATE_NOOP("FieldCatalog", "Line break")},
        {"$LF", QT_TRANSLATE_NOOP("FieldCatalog", "Line feed")},
        {"$CR", QT_TRANSLATE_NOOP("FieldCatalog", "Carriage return")},
        {"$TAB", QT_TRANSLATE_NOOP("FieldCatalog", "Tab")},
        {"SUM", QT_TRANSLATE_NOOP("FieldCatalog", "Sum of %1 (in a group band: the group's)")},
        {"AVG", QT_TRANSLATE_NOOP("FieldCatalog", "Average of %1 (in a group band: the group's)")},
        {"MIN", QT_TRANSLATE_NOOP("FieldCatalog", "Smallest %1 (in a group band: the group's)")},
        {"MAX", QT_TRANSLATE_NOOP("FieldCatalog", "Largest %1 (in a group band: the group's)")},
        {"COUNT", QT_TRANSLATE_NOOP("FieldCatalog", "Rows with a value in %1 (in a group band: the group's)")},
        {"PAGESUM", QT_TRANSLATE_NOOP("FieldCatalog", "Sum of %1 on this page")},
        {"RUNSUM", QT_TRANSLATE_NOOP("FieldCatalog", "Sum of %1 up to this page (carried forward)")},
    };
    for (const auto& [name, english] : kKnown)
        if (f.Name == name) return f.Keyed() ? text(english).arg(column) : text(english);
    // Reached only for names not in the table, so the description comes from the field's kind.
    switch (f.Kind) {
    case cfk_Function:
        // The function's own name goes in for %1, so a function named sqrt reads "sqrt of a
        // number, in a calculation".
        return text(QT_TRANSLATE_NOOP("FieldCatalog", "%1 of a number, in a calculation"))
            .arg(QString::fromStdString(f.Name));
    case cfk_ColumnTotal:
    case cfk_PageTotal:
        return text(QT_TRANSLATE_NOOP("FieldCatalog", "Total of %1")).arg(column);
    default:
        return text(QT_TRANSLATE_NOOP("FieldCatalog", "Filled in when the report is drawn"));
    }
}

// For "[SUM:AMOUNT]" the colon is at 4, so "SUM" is handed to tallyKindOf. Only the part between
// '[' and the first colon is tested. A key shorter than three characters, not starting with '[',
// or without a colon is never a fact.
bool isColumnFact(const std::string& key) {
    // The column facts of the loaded rows arrive as system texts too: they are listed as totals.
    const size_t colon = key.find(':');
    if (key.size() < 3 || key.front() != '[' || colon == std::string::npos) return false;
    TallyKind kind;
    return tallyKindOf(std::string_view(key).substr(1, colon - 1), kind);
}

} // namespace

// Loaded rows take precedence over the layout. In both branches numeric gets exactly one flag per
// column, in the same order.
FieldSources fieldSources(const Quillstone& q, const DataRows& data) {
    FieldSources s;
    if (!data.columns.empty()) {
        s.columns = data.columns;
        for (const std::string& c : data.columns) s.numeric.push_back(data.isNumeric(c));
    } else {
        for (const std::string& c : groupableColumns(q, data)) {
            s.columns.push_back(c);
            s.numeric.push_back(columnHoldsNumbers(q, data, c));
        }
    }
    // A null result from SystemTexts() leaves systemTexts empty.
    if (const auto& texts = q.SystemTexts())
        for (const auto& item : *texts)
            if (!isColumnFact(item->Key())) s.systemTexts.emplace_back(item->Key(), item->Value());
    return s;
}

// Entries come in this order: page fields, group-page fields, clock fields, then each numeric
// column's totals, then text columns' counts, then system texts, marks and functions. Page and
// group-page fields share one heading text and are adjacent, so the picker shows them under a
// single heading.
std::vector<FieldEntry> fieldEntries(const FieldSources& sources) {
    const std::vector<CaptionField> fields = CaptionFields();
    std::vector<FieldEntry> entries;
    // Lists every field of one kind in CaptionFields() order, with no column. Only functions are
    // flagged as calculations, which makes insertField brace them.
    const auto add = [&](CaptionFieldKind kind, const QString& group) {
        for (const CaptionField& f : fields)
            if (f.Kind == kind)
                entries.push_back(
                    {group, QString(), QString::fromStdString(f.Text()), describe(f, QString()), kind == cfk_Function});
    };
    add(cfk_Page, text(QT_TRANSLATE_NOOP("FieldCatalog", "Page numbers")));
    add(cfk_GroupPage, text(QT_TRANSLATE_NOOP("FieldCatalog", "Page numbers")));
    add(cfk_Clock, text(QT_TRANSLATE_NOOP("FieldCatalog", "Date and time")));
    // The numeric columns first, so that each heading is listed once.
    std::vector<size_t> order;
    // For columns {NAME, AMOUNT, QTY} flagged {false, true, true}, order becomes {1, 2, 0}. A
    // column beyond the end of numeric counts as text.
    for (const bool numbers : {true, false})
        for (size_t c = 0; c < sources.columns.size(); ++c)
            if ((c < sources.numeric.size() && sources.numeric[c]) == numbers) order.push_back(c);
    for (const size_t c : order) {
        const QString column = QString::fromStdString(sources.columns[c]);
        const bool numeric = c < sources.numeric.size() && sources.numeric[c];
        // The sum and its kin first, the count (the only one that means something for a column of
        // texts) after them.
        for (const bool counts : {false, true})
            for (const CaptionField& f : fields) {
                TallyKind kind;
                // A field counts as "count" only when its name is a tally kind and that kind is
                // Count.
                const bool count = tallyKindOf(f.Name, kind) && kind == TallyKind::Count;
                // Unkeyed fields are skipped. A text column passes only the count pass, while a
                // numeric column gets every keyed field.
                if (!f.Keyed() || count != counts || (!numeric && !count)) continue;
                // A column of texts has no totals: its count is listed apart, after them.
                entries.push_back({numeric ? text(QT_TRANSLATE_NOOP("FieldCatalog", "Totals"))
                                           : text(QT_TRANSLATE_NOOP("FieldCatalog", "Counts of text columns")),
                                   column, QString::fromStdString(f.Text(sources.columns[c])), describe(f, column),
                                   false});
            }
    }
    // The description shows the text's current value, so the author sees what the key will print.
    for (const auto& [key, value] : sources.systemTexts)
        entries.push_back({text(QT_TRANSLATE_NOOP("FieldCatalog", "Texts of the application")), QString(),
                           QString::fromStdString(key),
                           text(QT_TRANSLATE_NOOP("FieldCatalog", "Currently “%1”")).arg(QString::fromStdString(value)),
                           false});
    add(cfk_Mark, text(QT_TRANSLATE_NOOP("FieldCatalog", "Line breaks and tabs")));
    add(cfk_Function, text(QT_TRANSLATE_NOOP("FieldCatalog", "Calculations")));
    return entries;
}

// Clamping first means an out-of-range cursor inserts at the nearest end instead of failing in
// left() or mid(). inside is an offset from the insertion point, so the returned cursor is cursor
// + inside.
CaptionEdit insertField(const QString& caption, int cursor, const FieldEntry& entry) {
    cursor = std::clamp(cursor, 0, static_cast<int>(caption.size()));
    QString text = entry.text;
    int inside = static_cast<int>(text.size()); // where the cursor goes within the inserted text
    if (entry.calculation) {
        // The cursor lands just after '('. A calculation text without '(' gives indexOf -1, so
        // inside is 0.
        inside = static_cast<int>(text.indexOf('(')) + 1;
        const bool braced = caption.startsWith('{') && caption.endsWith('}') && caption.size() >= 2;
        if (braced) {
            // Keeps the insertion between the outer braces. For "{[SUM:A]*}" with cursor 99, the
            // cursor is clamped to 10 and then to 9, so "sqrt()" goes before '}' and the result
            // cursor is 14.
            cursor = std::clamp(cursor, 1, static_cast<int>(caption.size()) - 1);
        } else {
            // For caption "Net " with cursor 4, the result is "Net {sqrt()}". inside becomes 5 + 1
            // = 6, so the cursor lands at 10, just before ')'.
            text = '{' + text + '}';
            ++inside;
        }
    }
    return {caption.left(cursor) + text + caption.mid(cursor), cursor + inside};
}

QString captionHelp() {
    return text(QT_TRANSLATE_NOOP(
        "FieldCatalog", "The text shown. In the preview and on paper:\n"
                        "[PAGE], [DATE], [SUM:AMOUNT] and the other names in square brackets are filled in;\n"
                        "a caption that is a calculation in braces, such as {[SUM:AMOUNT]*1.2}, shows its result.\n"
                        "The … button lists every field."));
}

} // namespace quillstone::studio
