#include "render/Placement.h"

#include <algorithm>
#include <climits>

#include "model/PagePlacement.h"
#include "model/SummaryLayout.h"
#include "model/Vocabulary.h"
#include "platform/Numbers.h"
#include "text/TextFit.h"

namespace quillstone {

namespace {
int32_t scaled(double v, double scale) { return roundHalfEven(v * scale); }
} // namespace

Misplacement misplacement(const ElementCollection& elements, const ElementClass& e, int32_t left, int32_t top,
                          int32_t right, int32_t bottom, double scale) {
    const std::string source = e.GetProperty("DATASOURCE");
    // A band flows with the rows wherever it is drawn; its members belong inside it.
    if (!source.empty() && !isBandType(e.Type())) {
        if (auto container = elements.Item(source)) {
            // A column stands in the first row of its data field (PageBox), which it must fill no
            // more than; any other member stands inside its container's whole box.
            // A column of a detail field stands in the detail field's first line, where that
            // stands in its data field's first row.
            const bool line = container->Type() == qsl_DetailField && e.Type() != qsl_SummaryField;
            const bool whole = !line && (e.Type() == qsl_SummaryField || isDataFieldContainer(container->Type()));
            std::optional<qRect> box = whole ? container->Box() : FirstRowBox(*container);
            if (line) {
                box = PageBox(elements, *container);
                if (box)
                    box->Bottom = static_cast<int32_t>(std::clamp<int64_t>(
                        int64_t{box->Top} + roundHalfEven(dataRowHeight(*container)), INT32_MIN, INT32_MAX));
            }
            if (box && (left < scaled(box->Left, scale) || top < scaled(box->Top, scale) ||
                        right > scaled(box->Right, scale) || bottom > scaled(box->Bottom, scale)))
                return whole ? Misplacement::OutsideContainer : Misplacement::OutsideRow;
        }
    }
    auto main = elements.Item(kMainLayout);
    if (!main) return Misplacement::None;
    const int32_t l = scaled(main->GetDouble("MARGINLEFT", 0), scale);
    const int32_t t = scaled(main->GetDouble("MARGINTOP", 0), scale);
    const int32_t r = scaled(main->GetDouble("WIDTH", 0) - main->GetDouble("MARGINRIGHT", 0), scale);
    const int32_t b = scaled(main->GetDouble("HEIGHT", 0) - main->GetDouble("MARGINBOTTOM", 0), scale);
    if (left < l || top < t || right > r || bottom > b) return Misplacement::OutsideMargins;
    // Text that grows takes the height it needs; any other is cut at its box's edge. A caption
    // with a bracket field or a braced calculation shows its text only when the report runs, which
    // then says whether it was cut; the design view's placeholder is no measure of it.
    const std::string caption = e.GetProperty("CAPTION");
    const bool filledAtRun = caption.find_first_of("[{") != std::string::npos;
    if (e.Type() == qsl_text && !filledAtRun && e.GetInt("AUTOSIZE", 0) != 1 && e.GetInt("CANGROW", 0) != 1 &&
        !MeasureTextFit(e).Fits())
        return Misplacement::TextCut;
    return Misplacement::None;
}

} // namespace quillstone
