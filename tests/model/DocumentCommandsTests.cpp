/*
 * Checks the commands that edit an element list: renaming with its data-source references,
 * paint-order moves, free names, type and member lookups, and deleting. Every list starts with the
 * page element kMainLayout, whose key reads back as "MAINLAYOUT". renameElement and bringToBack
 * hand back a new list or a falsy result and leave their input as it was, while bringToFront
 * reorders the list it is given.
 */
#include <gtest/gtest.h>

#include "model/DocumentCommands.h"

using namespace quillstone;

namespace {
// Puts the page element first, as the commands expect, then the given keys in their order.
ElementCollection layout(std::initializer_list<const char*> keys) {
    ElementCollection list;
    list.Add(kMainLayout);
    for (const char* k : keys) list.Add(k);
    return list;
}
std::vector<std::string> order(const ElementCollection& list) {
    std::vector<std::string> keys;
    for (const auto& e : list) keys.push_back(e->Key());
    return keys;
}
} // namespace

TEST(DocumentCommands, RenameFollowsDataSourcesKeepsMarksAndRefusesClashes) {
    ElementCollection list = layout({"Field", "Col", "Other"});
    list.Item("Col")->SetProperty("DATASOURCE", "field");
    list.Item("Field")->SetDesignMark1(3);
    // The lookup ignores case, so "FIELD" finds "Field"; the new key keeps its own spelling and
    // the element keeps its place after the page element.
    auto renamed = renameElement(list, "FIELD", "Rows");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(order(*renamed), (std::vector<std::string>{"MAINLAYOUT", "Rows", "Col", "Other"}));
    EXPECT_EQ(renamed->Item("Col")->GetProperty("DATASOURCE"), "Rows");
    EXPECT_EQ(renamed->Item("Rows")->DesignMark1(), 3);
    EXPECT_EQ(order(list), (std::vector<std::string>{"MAINLAYOUT", "Field", "Col", "Other"})); // untouched
    // The clash check ignores case too: "other" collides with "Other".
    EXPECT_FALSE(renameElement(list, "Field", "other"));                                       // taken
    EXPECT_FALSE(renameElement(list, "Missing", "X"));
    EXPECT_FALSE(renameElement(list, "Field", ""));
}

// The page element keeps its key and stays first: it is never renamed, and nothing is renamed
// onto it, whatever the letter case.
TEST(DocumentCommands, RenameLeavesThePageElementAlone) {
    const struct {
        const char* key;
        const char* newKey;
    } cases[] = {{"MAINLAYOUT", "Page"},
                 {"mainlayout", "Page"},
                 {"MAINLAYOUT", "MainLayout"},
                 {"Field", "MAINLAYOUT"},
                 {"Field", "mainLayout"}};
    const ElementCollection list = layout({"Field"});
    for (const auto& c : cases) EXPECT_FALSE(renameElement(list, c.key, c.newKey)) << c.key << " -> " << c.newKey;
    EXPECT_EQ(order(list), (std::vector<std::string>{"MAINLAYOUT", "Field"}));
}

TEST(DocumentCommands, PaintOrder) {
    ElementCollection list = layout({"A", "B", "C", "D"});
    // From MAINLAYOUT A B C D, the page element and the unknown "nope" are skipped, and B then A
    // go to the end in the listed order, giving MAINLAYOUT C D B A.
    bringToFront(list, {"B", "MAINLAYOUT", "A", "nope"});
    EXPECT_EQ(order(list), (std::vector<std::string>{"MAINLAYOUT", "C", "D", "B", "A"}));
    // Traced from MAINLAYOUT C D B A: A moves first to just above the page element, giving
    // MAINLAYOUT A C D B, then D goes below it.
    auto back = bringToBack(list, {"D", "A"});
    ASSERT_TRUE(back);
    // The list is walked from its end, so the first listed ends lowest.
    EXPECT_EQ(order(*back), (std::vector<std::string>{"MAINLAYOUT", "D", "A", "C", "B"}));
    EXPECT_FALSE(bringToBack(list, {"MAINLAYOUT", "nope"}));
}

TEST(DocumentCommands, NamesLookUpsAndDeleting) {
    ElementCollection list = layout({"Text3", "Text4"});
    EXPECT_EQ(freeElementName(list, "Text"), "Text5"); // counting starts at the element count, 3
    EXPECT_EQ(freeElementName(list, "Box"), "Box3");
    list.Item("Text3")->SetProperty("TYPE", "4");
    list.Item("Text4")->SetProperty("DATASOURCE", "Text3");
    // A summary field (TYPE 5) that reads from Text3 is not counted among the data field's members
    // below; only Text4 is.
    list.Add("Sum")->SetProperty("TYPE", "5");
    list.Item("Sum")->SetProperty("DATASOURCE", "Text3");
    EXPECT_EQ(firstElementOfType(list, qsl_DataField), "Text3");
    EXPECT_EQ(firstElementOfType(list, qsl_Image), "");
    EXPECT_EQ(dataFieldMembers(list, "Text3"), (std::vector<std::string>{"Text4"}));
    auto gone = list.Item("Text4");
    // Deleting ignores case, and the removed element's properties are emptied, as the pointer
    // still held in gone shows.
    EXPECT_TRUE(deleteElement(list, "text4"));
    EXPECT_EQ(gone->GetProperty("TYPE"), ""); // cleared
    EXPECT_FALSE(deleteElement(list, "Text4"));
}
