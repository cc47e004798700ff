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

// After elements moved (each with its box before the move): the members of every moved group band
// that did not move themselves move by the distance their band moved, so that they keep their
// offsets to it. Returns the members moved.
std::vector<std::shared_ptr<ElementClass>>
moveBandMembers(ElementCollection& elements, const std::vector<std::pair<std::shared_ptr<ElementClass>, qRect>>& moved);

// The row height of a data field, "DATAFIELDHEIGHT" (default 1), in layout units. It never drops
// below one: rows stepped by zero would all be drawn on one line, and by a negative height
// upward off the page.
double dataRowHeight(const ElementClass& field);

} // namespace quillstone
