// The grid window's popup menu resources and the prompts of their commands.
#include <gtest/gtest.h>

#include <vector>

#include "platform/resources.h"

namespace {

// Looks up menus, strings and accelerators by number and compares them with literal expectations.
// ItemIds flattens a popup into its command ids in menu order; it wants exactly one top-level
// item, and a menu that is absent or shaped otherwise gives an empty list, which fails the
// comparison because no expected list is empty. The accelerator test works on its own table and
// does not use it.
std::vector<int> ItemIds(int menu) {
    std::vector<int> ids;
    const platform::Menu* found = platform::FindMenu(menu);
    if (found == nullptr || found->items.size() != 1) {
        return ids;
    }
    for (const platform::MenuItem& item : found->items[0].children) {
        ids.push_back(item.id);
    }
    return ids;
}

TEST(GridMenus, EachPopupOffersItsCommands) {
    const struct {
        int menu;
        std::vector<int> ids; // 0 a separator
    } menus[] = {
        {1521, {57634, 57637, 0, 34908}},
        {1522, {57634, 57637, 0, 34908}},
        {1523, {57634, 57637, 0, 34900, 34901, 0, 34908}},
        {1524, {57634, 57637, 0, 34902, 0, 34908}},
        {1525, {57634, 57637, 0, 34905, 34906, 34907, 0, 34900, 34901, 0, 34908}},
        {1526, {57634, 57637, 0, 34907, 0, 34902, 0, 34908}},
        {1527, {57634, 57637}},
        {1528, {0, 34910, 34911}},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        EXPECT_EQ(ItemIds(m.menu), m.ids);
    }
    EXPECT_EQ(platform::FindMenu(1528)->items[0].text, "&Fill");
    // Separators count as children: in menu 1525 index 3 is command 34905, after two commands and
    // a separator.
    EXPECT_EQ(platform::FindMenu(1525)->items[0].children[3].text, "Sort Rows &ascending");
    EXPECT_EQ(platform::FindTableString(34900).value_or(""), "Hide the selected column/s");
    EXPECT_EQ(platform::FindTableString(34911).value_or(""), "Fill right");
}

TEST(GridMenus, CopyWithShiftHeldHasItsKeysInTheProgramsTable) {
    const platform::AcceleratorTable* table = platform::FindAccelerators(129);
    ASSERT_NE(table, nullptr);
    for (const int key : {int('C'), 0x2D}) { // C and Insert
        SCOPED_TRACE(key);
        int found = 0;
        for (const platform::Accelerator& a : table->entries) {
            // Each full match adds 1, so the check for exactly 1 catches a doubled key as well as
            // a missing one.
            found +=
                a.key == key && a.virtKey && a.shift && a.control && !a.alt && a.command == 57634;
        }
        EXPECT_EQ(found, 1);
    }
}

} // namespace
