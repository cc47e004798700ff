#include <gtest/gtest.h>

#include <set>

#include "model/ElementClass.h"
#include "page/DrawRecord.h"
#include "render/CaptionFields.h"
#include "render/ColumnTally.h"
#include "render/FlowLayout.h"
#include "text/ExpressionParser.h"
#include "text/clsText.h"
#include "text/iTextComponent.h"

using namespace quillstone;

namespace {

// Leaves a field it is asked about as it came, as the control does without a system text for it.
struct EchoHost : iTextComponent {
    void InternalProsessText(std::string& text, std::string& value) override { value = text; }
};

// Whether the engine fills the field in the preview: the text engine itself, the column facts,
// the page of a flowing data field, or the expression parser.
bool engineFills(const CaptionField& f) {
    switch (f.Kind) {
    case cfk_Page:
    case cfk_Clock:
    case cfk_Mark: {
        EchoHost host;
        clsText engine(&host);
        DrawRecord record;
        record.State = rs_Preview;
        record.PageNumber = 3;
        record.PageCount = 5;
        const std::string text = "<" + f.Text() + ">";
        return engine.ProcessCaption(record, text) != text;
    }
    case cfk_ColumnTotal: {
        TallyKind kind;
        return tallyKindOf(f.Name, kind);
    }
    case cfk_PageTotal:
    case cfk_GroupPage: {
        const std::vector<std::string> keys{"AMOUNT"};
        FlowPageFields page;
        page.Keys = &keys;
        page.PageTotals.resize(1);
        page.Running.resize(1);
        std::string value;
        return page.lookup(f.Text("AMOUNT"), value);
    }
    case cfk_Function: {
        std::string call = f.Text();
        call.insert(call.find('(') + 1, "0.5");
        return ExpressionParser::EvaluateTemplate(call) != call;
    }
    }
    return false;
}

} // namespace

TEST(CaptionFields, EveryListedFieldIsOneTheEngineFills) {
    const std::vector<CaptionField> fields = CaptionFields();
    std::set<std::string> texts;
    for (const CaptionField& f : fields) {
        EXPECT_TRUE(engineFills(f)) << f.Text("AMOUNT");
        EXPECT_TRUE(texts.insert(f.Text("AMOUNT")).second) << "listed twice: " << f.Text("AMOUNT");
    }
    // The ones authors ask for most, each written as a caption holds it.
    for (const char* known : {"[PAGE]", "[MAXPAGES]", "[DATE]", "[TIME]", "[WEEK]", "[$CRLF]", "[$TAB]", "[SUM:AMOUNT]",
                              "[AVG:AMOUNT]", "[COUNT:AMOUNT]", "[PAGESUM:AMOUNT]", "[RUNSUM:AMOUNT]", "[GROUPPAGE]",
                              "[GROUPPAGES]", "sqrt()", "int()", "rnd()"})
        EXPECT_TRUE(texts.count(known)) << known;
}

TEST(CaptionFields, AnUnknownNameIsNotFilled) {
    // The check above can fail: a name the engine does not know leaves the caption as it was.
    EXPECT_FALSE(engineFills({"PAGES", cfk_Page}));
    EXPECT_FALSE(engineFills({"TOTAL", cfk_ColumnTotal}));
    EXPECT_FALSE(engineFills({"PAGETOTAL", cfk_PageTotal}));
    EXPECT_FALSE(engineFills({"SQRT", cfk_Function}));
}
