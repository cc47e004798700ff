/*
 * Moves the elements that belong to a container after the container has moved.
 * shiftContainerMembers takes the distance from the container's saved coordinates, and
 * moveFollowers takes it from the boxes recorded before the move. Both treat as members the
 * elements whose "DATASOURCE" equals the container's key without regard to case. Both shift them
 * through offsetBox, which leaves an element with unreadable geometry where it is.
 */
#include "model/SummaryLayout.h"

#include <cmath>
#include <unordered_set>
#include <vector>

#include "model/ElementCollection.h"
#include "model/PagePlacement.h"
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
    // Example: saved X1 100 and current X1 110 give dx 10, so each member's X1 and X2 grow by 10.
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

std::vector<ElementPtr> moveFollowers(ElementCollection& elements,
                                      const std::vector<std::pair<ElementPtr, qRect>>& moved) {
    std::vector<ElementPtr> followed;
    std::unordered_set<std::string, NoCaseHash, NoCaseEqual> movedKeys;
    // Elements that moved themselves already stand where they were asked to, so they are never
    // shifted again as followers.
    for (const auto& [e, before] : moved)
        if (e) movedKeys.insert(e->Key());
    for (const auto& [container, before] : moved) {
        qRect now;
        if (!container || !container->readBox(now)) continue;
        const bool band = isBandType(container->Type());
        if (!band && container->Type() != qsl_DataField) continue;
        int32_t dx = now.Left - before.Left;
        const int32_t dy = now.Top - before.Top;
        // A column's top counts from its field's: only a move across is written to it.
        if (!band && dx != now.Right - before.Right) dx = 0;
        if (dx == 0 && dy == 0) continue;
        const std::string key = container->Key();
        for (const auto& e : elements) {
            if (e == container || movedKeys.count(e->Key()) || !equalsNoCase(e->GetProperty("DATASOURCE"), key))
                continue;
            if (!band && ColumnField(elements, *e) != container) continue; // a summary aligned to the field stays
            // Columns get dy 0, since their Y1 counts from the row top and follows the field
            // without a write.
            if (offsetBox(*e, dx, band ? dy : 0)) followed.push_back(e);
        }
    }
    return followed;
}

double dataRowHeight(const ElementClass& field) {
    const double height = field.GetDouble("DATAFIELDHEIGHT", 1);
    // NaN, infinity and any height of 1 or less all give 1.
    return std::isfinite(height) && height > 1 ? height : 1.0;
}

} // namespace quillstone
