/*
 * Checks that every way of editing an element reaches the next export instead of a copy kept from
 * the previous drawing pass. The ways tested are the element's own setter, its property bag, the
 * bag's item list, a list fetched before the last run, and a new caption. A text element is
 * previewed once, then each case changes one property and exports again, finding the first text
 * item on page 1.
 */
#include "RenderFixture.h"

#include <functional>

#include "page/Page.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "platform/Units.h"

using namespace quillstone;
using namespace quillstone::test;

using SettingsSnapshot = ReportFixture;

// The drawing pass keeps what it read of an element until the element changes; however the
// change is made, the next output shows it.
TEST_F(SettingsSnapshot, EveryWayOfChangingAnElementShowsInTheNextOutput) {
    auto text = add("T", 1, 10, 20, 110, 40);
    text->SetProperty("CAPTION", "first");
    text->SetProperty("ONPRINTER", "1");
    text->SetProperty("FONTFACE", "Arial");
    preview();
    // Exports again on every call, so each case sees output made after its change. It returns null
    // when there is no export or page 1 has no text item.
    const auto exported = [&]() -> std::shared_ptr<PageItem> {
        auto pages = q.ExportItems();
        if (!pages) return nullptr;
        for (const auto& item : *pages->Item(1)->SubPages())
            if (item->ItemType() == PageItem::Text) return item;
        return nullptr;
    };
    ASSERT_TRUE(exported());
    // No FONTSIZE was set, so the export gives the text a size of 12.
    EXPECT_EQ(exported()->TextElements()->FontSize(), 12.0f);
    // A list handed out before a run and changed after it.
    auto heldList = text->Properties()->GetItems();
    // This export is the run that the held list was fetched before.
    ASSERT_TRUE(exported());

    struct Case {
        const char* why;
        std::function<void()> change;
        std::function<bool(PageItem&)> shows;
    };
    const Case cases[] = {
        {"through the element", [&] { text->SetProperty("FONTSIZE", "20"); },
         [](PageItem& i) { return i.TextElements()->FontSize() == 20.0f; }},
        {"through its live bag", [&] { text->Properties()->SetProperty("BOLD", "1"); },
         [](PageItem& i) { return i.TextElements()->Bold(); }},
        {"through the bag's live list",
         [&] { text->Properties()->GetItems()->Item("FONTFACE")->SetValue("Courier New"); },
         [](PageItem& i) { return i.TextElements()->FontName() == "Courier New"; }},
        {"through a list handed out before the last run", [&] { heldList->Item("X1")->SetValue("50"); },
         [](PageItem& i) { return i.X1() == static_cast<float>(exportMillimetres(50)); }},
        {"what a cell shows", [&] { text->SetProperty("CAPTION", "second"); },
         [](PageItem& i) { return i.TextElements()->Caption() == "second"; }},
    };
    // The cases run in order on the same element, so each export also carries the earlier changes;
    // only the newest change is checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        c.change();
        auto item = exported();
        ASSERT_TRUE(item);
        EXPECT_TRUE(c.shows(*item));
    }
}
