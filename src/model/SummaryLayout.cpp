#include "model/SummaryLayout.h"

#include <vector>

#include "model/ElementCollection.h"
#include "platform/CodePage.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

namespace quillstone {

void shiftContainerMembers(ElementCollection& elements, ElementClass& container) {
    const int32_t dx = container.X1() - textToInt(container.SavedCoordinate("X1"));
    const int32_t dy = container.Y1() - textToInt(container.SavedCoordinate("Y1"));
    if (dx == 0 && dy == 0) return;
    const std::string key = container.Key();
    for (const auto& e : elements) {
        if (e.get() == &container) continue;
        if (!equalsNoCase(e->GetProperty("DATASOURCE"), key)) continue;
        try {
            const int32_t x1 = e->X1(), x2 = e->X2(), y1 = e->Y1(), y2 = e->Y2();
            e->SetX1(x1 + dx);
            e->SetX2(x2 + dx);
            e->SetY1(y1 + dy);
            e->SetY2(y2 + dy);
        } catch (const Error&) {
            // A member with non-numeric geometry stays where it is.
        }
    }
}

} // namespace quillstone
