#pragma once
#include <cstdint>
#include <memory>

namespace quillstone {

class ElementClass;
struct ElementSnapshot;
class PageItem;
class Pages;

// The export's own operations on the page model.

// True when pages holds a page under the decimal text of the page number.
bool pageExists(const Pages* pages, int32_t pageNumber);
// Files the item on the page with that number (making the collection and the page when they
// are missing), converting its box to millimetres; the caller's reference is dropped.
void recordPageItem(std::shared_ptr<Pages>& pages, int32_t pageNumber, std::shared_ptr<PageItem>& item);
// Border colour, size and the four edge flags of the element.
void fillBorders(PageItem& item, const ElementClass& element);
void fillBorders(PageItem& item, const ElementSnapshot& settings);

} // namespace quillstone
