/*
 * Tests for the page model: how the keyed Pages and PageItems collections add and refuse items,
 * how AddItem turns pixel coordinates into millimetres, how Clear releases an item's attribute
 * objects, and how recordPageItem and fillBorders build pages from recorded items and element
 * properties.
 */
#include <gtest/gtest.h>

#include "model/ElementClass.h"
#include "page/PageRecording.h"
#include "page/Pages.h"
#include "platform/Error.h"

using namespace quillstone;

TEST(PageModel, DuplicateKeysFailWithTheDuplicateKeyError) {
    Pages pages;
    pages.Add("1");
    auto loose = pages.Add();
    EXPECT_EQ(pages.Count(), 2);
    // Item counts from 1, so the second page added is Item(2).
    EXPECT_EQ(pages.Item(2), loose);
    EXPECT_EQ(loose->Key(), ""); // Add sets neither Key nor PageIndex
    try {
        pages.Add("1");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), qerr_DuplicateKey);
    }
    PageItems items;
    items.Add("a", 1, 2, 3, 4, "k");
    try {
        // "K" clashes with "k", so keys are compared without regard to case.
        items.Add("b", 1, 2, 3, 4, "K");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), qerr_DuplicateKey);
    }
    EXPECT_EQ(items.Item("k")->X2(), 3.0f); // Add stores its values unchanged
}

TEST(PageModel, AddItemConvertsPixelsToMillimetres) {
    struct Case {
        float pixels;
        float mm;
    };
    // c / 37.93811 x 10, rounded to two decimals
    const Case cases[] = {{379, 99.9f}, {0, 0}, {96, 25.3f}, {37.93811f, 10}, {-100, -26.36f}};
    for (const auto& c : cases) {
        PageItems items;
        auto item = std::make_shared<PageItem>();
        item->SetX1(c.pixels);
        item->SetY1(c.pixels);
        item->SetX2(c.pixels);
        item->SetY2(c.pixels);
        items.AddItem(item);
        EXPECT_FLOAT_EQ(items.Item(1)->X1(), c.mm) << c.pixels;
        EXPECT_FLOAT_EQ(items.Item(1)->Y2(), c.mm) << c.pixels;
    }
}

TEST(PageModel, AttributeObjectsExistAndClearReleasesThem) {
    auto item = std::make_shared<PageItem>();
    ASSERT_NE(item->TextElements(), nullptr);
    item->ImageItem()->SetImageHC(std::make_shared<Picture>(QImage(2, 2, QImage::Format_RGB32)));
    std::weak_ptr<Picture> picture = item->ImageItem()->ImageHC();
    Pages pages;
    pages.Add("1")->SubPages()->AddItem(item);
    // The test still holds the item, so the picture expiring shows that Clear releases the item's
    // attribute objects as well as emptying the page list.
    pages.Clear();
    EXPECT_EQ(pages.Count(), 0);
    EXPECT_TRUE(picture.expired());
    EXPECT_NE(item->RectItem(), nullptr); // made again on first use
}

TEST(PageModel, RecordingFilesItemsUnderThePageNumber) {
    std::shared_ptr<Pages> pages;
    EXPECT_FALSE(pageExists(pages.get(), 1));
    auto a = std::make_shared<PageItem>();
    a->SetX2(379);
    auto keep = a;
    // The null Pages is created on first use, and the item goes under key "1" with X2 converted
    // from 379 pixels to 99.9 mm.
    recordPageItem(pages, 1, a);
    EXPECT_EQ(a, nullptr); // the caller's reference is dropped
    auto b = std::make_shared<PageItem>();
    recordPageItem(pages, 1, b);
    auto c = std::make_shared<PageItem>();
    // Page number 0 gets its own page, so there are two pages, with two items under page 1.
    recordPageItem(pages, 0, c);
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pageExists(pages.get(), 1));
    EXPECT_EQ(pages->Count(), 2);
    EXPECT_EQ(pages->Item("1")->SubPages()->Count(), 2);
    EXPECT_FLOAT_EQ(keep->X2(), 99.9f);

    ElementClass e("E");
    e.SetProperty("BORDERSIZE", "3");
    e.SetProperty("BORDERCOLOR", "255");
    e.SetProperty("LEFTBORDER", "1");
    e.SetProperty("BOTTOMBORDER", "1");
    e.SetProperty("TOPBORDER", "0");
    PageItem item;
    // RIGHTBORDER is never set, so it reads as false.
    fillBorders(item, e);
    EXPECT_EQ(item.BorderSize(), 3);
    EXPECT_EQ(item.BorderColor(), 255);
    EXPECT_TRUE(item.BorderClass()->LeftBorder());
    EXPECT_TRUE(item.BorderClass()->BottomBorder());
    EXPECT_FALSE(item.BorderClass()->TopBorder());
    EXPECT_FALSE(item.BorderClass()->RightBorder());
}
