#include "model/SummaryLayout.h"

#include <cmath>
#include <unordered_set>
#include <vector>

#include "model/ElementCollection.h"
#include "platform/CodePage.h"
#include "platform/Error.h"
#include "platform/KeyedList.h"
#include "platform/Numbers.h"

namespace quillstone {

namespace {
// Moves an element's box by (dx, dy); one with non-numeric geometry stays where it is.
bool offsetBox(ElementClass& e, int32_t dx, int32_t dy) {
    qRect r;
    if (!e.readBox(r)) return false;
    e.SetX1(r.Left + dx);
    e.SetX2(r.Right + dx);
    e.SetY1(r.Top + dy);
    e.SetY2(r.Bottom + dy);
    return true;
}
} // namespace

void shiftContainerMembers(ElementCollection& elements, ElementClass& container) {
    const int32_t dx = container.X1() - textToInt(container.SavedCoordinate("X1"));
    const int32_t dy = container.Y1() - textToInt(container.SavedCoordinate("Y1"));
    if (dx == 0 && dy == 0) return;
    const std::string key = container.Key();
    for (const auto& e : elements) {
        if (e.get() == &container) continue;
        if (!equalsNoCase(e->GetProperty("DATASOURCE"), key)) continue;
        offsetBox(*e, dx, dy);
    }
}

std::vector<ElementPtr> moveBandMembers(ElementCollection& elements,
                                        const std::vector<std::pair<ElementPtr, qRect>>& moved) {
    std::vector<ElementPtr> followed;
    std::unordered_set<std::string, NoCaseHash, NoCaseEqual> movedKeys;
    for (const auto& [e, before] : moved)
        if (e) movedKeys.insert(e->Key());
    for (const auto& [band, before] : moved) {
        qRect now;
        if (!band || !isBandType(band->Type()) || !band->readBox(now)) continue;
        const int32_t dx = now.Left - before.Left, dy = now.Top - before.Top;
        if (dx == 0 && dy == 0) continue;
        const std::string key = band->Key();
        for (const auto& e : elements) {
            if (e == band || movedKeys.count(e->Key()) || !equalsNoCase(e->GetProperty("DATASOURCE"), key)) continue;
            if (offsetBox(*e, dx, dy)) followed.push_back(e);
        }
    }
    return followed;
}

double dataRowHeight(const ElementClass& field) {
    const double height = field.GetDouble("DATAFIELDHEIGHT", 1);
    return std::isfinite(height) && height > 1 ? height : 1.0;
}

} // namespace quillstone
