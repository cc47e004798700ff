#include <gtest/gtest.h>

#include "designer/AlignmentRules.h"

using namespace quillstone;
using alignment::Box;
using alignment::Change;
using alignment::Item;

namespace quillstone::alignment {
void PrintTo(const Change& c, std::ostream* os) {
    auto one = [&](const char* n, const std::optional<int32_t>& v) {
        if (v) *os << n << "=" << *v << " ";
    };
    *os << "{";
    one("X1", c.X1), one("Y1", c.Y1), one("X2", c.X2), one("Y2", c.Y2);
    *os << "}";
}
} // namespace quillstone::alignment

namespace {
Item item(int x1, int y1, int x2, int y2) { return Item{Box{x1, y1, x2, y2}, Box{x1, y1, x2, y2}}; }
Change xs(int x1, int x2) { return Change{x1, {}, x2, {}}; }
Change ys(int y1, int y2) { return Change{{}, y1, {}, y2}; }
} // namespace

// Three elements of different widths and heights on an 800 x 1000 page:
// A 40,0-80,10 (40 x 10)  B 10,20-30,35 (20 x 15)  C 25,40-125,48 (100 x 8).
TEST(AlignmentRules, EachCommandOnThreeElements) {
    const std::vector<Item> items = {item(40, 0, 80, 10), item(10, 20, 30, 35), item(25, 40, 125, 48)};
    struct Case {
        const char* why;
        AlignTypes how;
        std::vector<Change> expected;
    };
    const Case cases[] = {
        {"left: B is leftmost, the others take x 10 and keep their width",
         qsl_AlignLeft,
         {xs(10, 50), {}, xs(10, 110)}},
        {"top: A is topmost at 0, the others keep their height", qsl_Aligntop, {{}, ys(0, 15), ys(0, 8)}},
        {"right: C reaches furthest, to 125", qsl_Alignright, {xs(85, 125), xs(105, 125), {}}},
        {"bottom: C reaches lowest, to 48", qsl_Alignbottom, {ys(38, 48), ys(33, 48), {}}},
        {"widest is C (100): the others end 100 after their left edge",
         qsl_SameWidthAsMax,
         {Change{{}, {}, 140, {}}, Change{{}, {}, 110, {}}, {}}},
        {"narrowest is B (20)", qsl_SameWidthAsmin, {Change{{}, {}, 60, {}}, {}, Change{{}, {}, 45, {}}}},
        {"tallest is B (15): the others end 15 below their top",
         qsl_SameHeightAsMax,
         {Change{{}, {}, {}, 15}, {}, Change{{}, {}, {}, 55}}},
        {"shortest is C (8)", qsl_SameHeightAsmin, {Change{{}, {}, {}, 8}, Change{{}, {}, {}, 28}, {}}},
        {"the group spans 10..125 (115 wide): centred on 800 it starts at 342 (342.5 to even)",
         qsl_CenterHoriontal,
         {xs(372, 412), xs(342, 362), xs(357, 457)}},
        {"the group spans 0..48: centred on 1000 it starts at 476",
         qsl_Centervertical,
         {ys(476, 486), ys(496, 511), ys(516, 524)}},
        {"same width without a rule changes nothing", qsl_SameWidth, {{}, {}, {}}},
        {"same height without a rule changes nothing", qsl_SameHeight, {{}, {}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(alignment::align(c.how, items, 800, 1000), c.expected);
    }
}

TEST(AlignmentRules, TheReferenceIsReadAsItIsNowAndOthersFromTheirRecordedBox) {
    // The reference moved since it was selected: its present edge counts.
    std::vector<Item> items = {item(40, 0, 80, 10), item(10, 20, 30, 30)};
    items[1].Current = Box{5, 20, 25, 30};
    EXPECT_EQ(alignment::align(qsl_AlignLeft, items, 800, 1000), (std::vector<Change>{xs(5, 45), {}}));
    // A reference whose geometry cannot be read stops the command.
    items[1].Current.reset();
    EXPECT_EQ(alignment::align(qsl_AlignLeft, items, 800, 1000), (std::vector<Change>{{}, {}}));
    // Elements entirely beyond the page give no reference for "left".
    EXPECT_EQ(alignment::align(qsl_AlignLeft, {item(900, 0, 950, 10)}, 800, 1000), (std::vector<Change>{{}}));
    EXPECT_TRUE(alignment::align(qsl_CenterHoriontal, {}, 800, 1000).empty());
}
