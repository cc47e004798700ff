#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qRect.h"

namespace quillstone {

class ElementClass;
class ElementCollection;

// Moves the members of a container element (the elements whose "DATASOURCE" names it) by the
// distance the container moved since its last SaveGeometry, so that they keep their offsets to
// it. The container's own box is left as it is. Shared by the summary-field alignment of the
// element model and the summary placement of the render engine.
void shiftContainerMembers(ElementCollection& elements, ElementClass& container);

// After elements moved (each with its box before the move): what travels with them and did not move
// itself follows. The members of a moved group band move by the distance their band moved, so that
// they keep their offsets to it. The columns of a moved data field stand in its first row, which
// moved with it: they follow it down by their place in the row, and across when the whole field
// moved across (a field only widened or narrowed keeps them where they are). Returns the elements
// that followed.
std::vector<std::shared_ptr<ElementClass>>
moveFollowers(ElementCollection& elements, const std::vector<std::pair<std::shared_ptr<ElementClass>, qRect>>& moved);

// The row height of a data field, "DATAFIELDHEIGHT" (default 1), in layout units. It never drops
// below one: rows stepped by zero would all be drawn on one line, and by a negative height
// upward off the page.
double dataRowHeight(const ElementClass& field);

} // namespace quillstone
