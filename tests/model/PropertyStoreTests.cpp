/*
 * Checks the property bag, the value list beneath it and a single property cell. Names match
 * without regard to case: setting an existing name changes its value in place and keeps the first
 * spelling and position, while adding one keeps the first value. Absent names and empty values
 * both read as an empty string.
 */
#include <gtest/gtest.h>

#include "model/PropCollClass.h"
#include "model/ValueCollection.h"
#include "platform/Error.h"
#include "render/DataItem.h"

using namespace quillstone;

namespace {
// Collects item keys in stored order, to show where each name sits.
std::vector<std::string> keysOf(PropCollClass& bag) {
    std::vector<std::string> keys;
    for (const auto& item : *bag.GetItems()) keys.push_back(item->Key());
    return keys;
}
} // namespace

TEST(PropCollClass, UpsertKeepsFirstSpellingAndPosition) {
    PropCollClass bag;
    bag.SetProperty("X1", "1");
    bag.SetProperty("CAPTION", "a");
    bag.SetProperty("x1", "5"); // same name, other case
    bag.SetProperty("Y1", "2");
    bag.SetProperty("caption", "b");
    EXPECT_EQ(bag.GetProperty("X1"), "5");
    EXPECT_EQ(bag.GetProperty("Caption"), "b");
    EXPECT_EQ(keysOf(bag), (std::vector<std::string>{"X1", "CAPTION", "Y1"}));
}

TEST(PropCollClass, AbsentAndEmptyReadEmptyAndAddKeepsFirstValue) {
    PropCollClass bag;
    bag.AddProperty("A", "first");
    bag.AddProperty("a", "second");
    bag.SetProperty("EMPTY", "");
    EXPECT_EQ(bag.GetProperty("A"), "first");
    EXPECT_EQ(bag.GetProperty("EMPTY"), "");
    EXPECT_EQ(bag.GetProperty("MISSING"), "");
    // Two items: the case variant "a" was not added, but an empty value is still stored.
    EXPECT_EQ(bag.GetItems()->Count(), 2);
}

TEST(PropCollClass, ClearLeavesAUsableBag) {
    PropCollClass bag;
    bag.SetProperty("A", "1");
    bag.Clear();
    EXPECT_EQ(bag.GetItems()->Count(), 0);
    bag.SetProperty("B", "2");
    EXPECT_EQ(bag.GetProperty("B"), "2");
}

TEST(ValueCollection, KeylessItemsDuplicateKeysAndRemove) {
    ValueCollection list;
    list.Add("k", "1");
    // A key differing only in case is refused, yet the new item is handed back.
    auto ignored = list.Add("K", "2");
    EXPECT_EQ(ignored->Value(), "2"); // returned, but not stored
    list.Add("", "3");
    EXPECT_FALSE(list.Exist(""));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item("k")->Value(), "1");
    // Positions count from 1, and the keyless item is kept even though no key finds it.
    EXPECT_EQ(list.Item(2)->Value(), "3");
    EXPECT_EQ(list.Item("nothing"), nullptr);
    EXPECT_EQ(list.Item(3), nullptr);
    EXPECT_THROW(list.Remove("nothing"), Error);
    EXPECT_THROW(list.Remove(9), Error);
    // Removing by "K" finds "k", and the remaining item moves up to position 1.
    list.Remove("K");
    EXPECT_EQ(list.Item(1)->Value(), "3");
}

TEST(PropertyClass, ClearDropsTheTagObjectOnly) {
    PropertyClass p("k", "v");
    p.SetTag("1");
    auto item = std::make_shared<DataItem>();
    p.SetTagObject(item);
    ASSERT_EQ(p.TagObject(), item);
    p.Clear();
    EXPECT_EQ(p.Value(), "v");
    EXPECT_EQ(p.Tag(), "1");
    EXPECT_EQ(p.TagObject(), nullptr);
    EXPECT_EQ(item.use_count(), 1); // the cell no longer holds the object
}
