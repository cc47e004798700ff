/*
 * Builds the list of caption fields and calculation functions an authoring tool offers, and writes
 * each one as it appears in a caption. CaptionFields reads the system field table twice, then the
 * mark table, the tally names, four fixed page and group fields and the parser's function names,
 * so the result comes out grouped by kind.
 */
#include "render/CaptionFields.h"

#include "render/BandPlan.h"
#include "render/ColumnTally.h"
#include "text/ExpressionParser.h"
#include "text/clsText.h"

namespace quillstone {

std::string CaptionField::Text(const std::string& Key) const {
    if (Kind == cfk_Function) return Name + "()";
    if (Keyed()) return "[" + Name + ":" + Key + "]";
    return "[" + Name + "]";
}

std::vector<CaptionField> CaptionFields() {
    std::vector<CaptionField> fields;
    // Drops the first and last character of a table token, so "[PAGE]" becomes "PAGE"; Text adds
    // the brackets back.
    const auto inner = [](const std::string& token) { return token.substr(1, token.size() - 2); };
    for (const SystemField& f : systemFieldNames())
        if (!f.Clock) fields.push_back({inner(f.Token), cfk_Page});
    for (const SystemField& f : systemFieldNames())
        if (f.Clock) fields.push_back({inner(f.Token), cfk_Clock});
    for (const ControlMark& m : controlMarks()) fields.push_back({inner(m.Token), cfk_Mark});
    // Stops at the first kind whose name is empty, which tallyFieldName returns for a kind it does
    // not list.
    for (int k = 0; !tallyFieldName(static_cast<TallyKind>(k)).empty(); ++k)
        fields.push_back({std::string(tallyFieldName(static_cast<TallyKind>(k))), cfk_ColumnTotal});
    fields.push_back({kPageSumField, cfk_PageTotal});
    fields.push_back({kRunSumField, cfk_PageTotal});
    fields.push_back({kGroupPageField, cfk_GroupPage});
    fields.push_back({kGroupPagesField, cfk_GroupPage});
    for (const std::string& name : ExpressionParser::FunctionNames()) fields.push_back({name, cfk_Function});
    return fields;
}

} // namespace quillstone
