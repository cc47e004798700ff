#pragma once
#include <string>
#include <vector>

namespace quillstone {
class Quillstone;
}

namespace quillstone::studio {

// Edits of the layout that the studio's commands make beside the control's own: what they change
// in the report, with no window involved.

// Gives the elements after the first the first one's width (or height), keeping their left (top)
// edges. Elements whose box is not numeric are left as they are; nothing changes when the first
// one's is not numeric or fewer than two are given.
void makeSameSize(Quillstone& q, const std::vector<std::string>& keys, bool width);

// The elements Select All selects: every element but the page and hidden ones, in paint order.
std::vector<std::string> selectableKeys(const Quillstone& q);

// Sets a property of the page; a new paper or orientation brings the page's width and height.
void setPageProperty(Quillstone& q, const std::string& name, const std::string& value);

// The elements (not the page) that reach past the page's right or bottom edge, or lie left of or
// above it, in paint order; an element whose box is not numeric is left out.
std::vector<std::string> elementsOffPage(const Quillstone& q);
// The element has no area, or none of it lies on the page (as when it was drawn beside the page).
bool holdsNothingOnPage(const Quillstone& q, const std::string& key);

// Moves each element inside the page (and shrinks one larger than the page to its size). Those
// past the right or bottom edge come in within the page's margin, keeping their order: each ends
// before the elements that lay after it across that edge (moved or not), so that none comes to
// cover another; those past the left or top edge move by the least distance. A data field that
// starts on the page keeps its top and takes fewer rows. An element whose container (data field,
// summary, band) is among them moves with its container, and then as little as it must to lie
// inside the page.
void bringInsidePage(Quillstone& q, const std::vector<std::string>& keys);

// Renames an element; false (nothing changed) when the name is empty, holds < or >, is taken, or
// the element is the page.
bool renameElement(Quillstone& q, const std::string& key, const std::string& name);

} // namespace quillstone::studio
