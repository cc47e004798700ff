#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <quillstone/platform/Export.h>

namespace quillstone {

/// What a caption field stands for.
enum CaptionFieldKind : int32_t {
    cfk_Page = 0,        // "[PAGE]", "[MAXPAGES]"
    cfk_Clock = 1,       // "[DATE]", "[TIME]" and the parts of the current date and time
    cfk_Mark = 2,        // "[$CRLF]", "[$TAB]": a line break or a tab
    cfk_ColumnTotal = 3, // "[SUM:KEY]" and its kin: the report's, a group's in a group band
    cfk_PageTotal = 4,   // "[PAGESUM:KEY]", "[RUNSUM:KEY]": the rows of the page, every row so far
    cfk_GroupPage = 5,   // "[GROUPPAGE]", "[GROUPPAGES]"
    cfk_Function = 6,    // a function of a braced calculation: "{sqrt([SUM:AREA])}"
};

/// One field the engine fills in a caption in the preview, or one function a braced calculation
/// may call: what an authoring tool offers so that nobody has to know them by heart.
///
/// \code
/// for (const CaptionField& f : CaptionFields())
///     if (f.Kind == cfk_ColumnTotal) qDebug() << f.Text("AMOUNT").c_str(); // "[SUM:AMOUNT]" ...
/// \endcode
struct QS_EXPORT CaptionField {
    std::string Name; // "PAGE", "SUM", "$TAB", "sqrt"
    CaptionFieldKind Kind = cfk_Page;

    // Whether the field names a data column.
    bool Keyed() const { return Kind == cfk_ColumnTotal || Kind == cfk_PageTotal; }
    // As written in a caption: "[PAGE]", "[SUM:AMOUNT]" for Key "AMOUNT", "[$TAB]", "sqrt()".
    std::string Text(const std::string& Key = std::string()) const;
};

/// Every field and function the engine understands, from the tables that fill them, grouped by
/// kind in the order above.
///
/// \code
/// std::vector<CaptionField> fields = CaptionFields(); // "[PAGE]", ..., "sqrt()", ...
/// \endcode
QS_EXPORT std::vector<CaptionField> CaptionFields();

} // namespace quillstone
