#include "page/PageRecording.h"

#include <string>

#include "model/ElementClass.h"
#include "model/ElementSnapshot.h"
#include "page/Pages.h"

namespace quillstone {

bool pageExists(const Pages* pages, int32_t pageNumber) { return pages && pages->Exist(std::to_string(pageNumber)); }

void recordPageItem(std::shared_ptr<Pages>& pages, int32_t pageNumber, std::shared_ptr<PageItem>& item) {
    if (!item) return;
    if (!pages) pages = std::make_shared<Pages>();
    const std::string key = std::to_string(pageNumber);
    PagePtr page = pageExists(pages.get(), pageNumber) ? pages->Item(key) : pages->Add(key);
    // The export is the page's creator: it names the page after its number so hosts can
    // read it back while walking the pages.
    page->SetKey(key);
    page->SetPageIndex(pageNumber);
    page->SubPages()->AddItem(item);
    item.reset();
}

void fillBorders(PageItem& item, const ElementClass& element) { fillBorders(item, element.snapshot()); }

void fillBorders(PageItem& item, const ElementSnapshot& settings) {
    item.SetBorderColor(settings.BorderColorValue);
    item.SetBorderSize(settings.BorderSize);
    auto& border = *item.BorderClass();
    border.SetLeftBorder(settings.LeftBorder);
    border.SetTopBorder(settings.TopBorder);
    border.SetRightBorder(settings.RightBorder);
    border.SetBottomBorder(settings.BottomBorder);
}

} // namespace quillstone
