#include "render/Placement.h"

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
            const bool whole = e.Type() == qsl_SummaryField || isDataFieldContainer(container->Type());
            const int32_t l = scaled(container->X1(), scale);
            const int32_t t = scaled(container->Y1(), scale);
            const int32_t r = scaled(container->X2(), scale);
            const int32_t b =
                whole ? scaled(container->Y2(), scale) : scaled(container->Y1() + dataRowHeight(*container), scale);
            if (left < l || top < t || right > r || bottom > b)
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
    // Text that grows takes the height it needs; any other is cut at its box's edge.
    if (e.Type() == qsl_text && e.GetInt("AUTOSIZE", 0) != 1 && e.GetInt("CANGROW", 0) != 1 &&
        !MeasureTextFit(e).Fits())
        return Misplacement::TextCut;
    return Misplacement::None;
}

} // namespace quillstone
