// The menu class: 1-based editing, copies of items, command search, popups from resources
// and descriptions, list tags, ownership and the menu-item update object.
#include "framework/menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/state_probe.h"

namespace {

void LoadTestMenus() {
    std::string error;
    ASSERT_TRUE(
        platform::AddResourcesForTest(CORVALIND_FRAMEWORK_TEST_DATA "/test_menus.rc", &error))
        << error;
}

// One item as the platform holds it.
struct Shown {
    std::uint32_t id;
    std::string text;
    bool enabled;
    bool checked;
    bool submenu;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> ItemsOf(TMenu& menu) {
    std::vector<Shown> items;
    for (int p = 1; p <= menu.ItemCount(); ++p) {
        items.push_back({platform::MenuItemId(menu.GetSafeHmenu(), p - 1), menu.GetItemText(p),
                         menu.IsItemEnabled(p), menu.IsItemChecked(p),
                         platform::SubMenu(menu.GetSafeHmenu(), p - 1) != 0});
    }
    return items;
}

// A popup "a" 1, "b" 2, "c" 3.
void MakeAbc(TMenu* menu) {
    ASSERT_TRUE(menu->AttachMenu(platform::CreatePopupMenu(), true));
    menu->AppendItem("a", 1);
    menu->AppendItem("b", 2);
    menu->AppendItem("c", 3);
}

class TMenuTest : public testing::Test {
protected:
    void SetUp() override { LoadTestMenus(); }
};

TEST_F(TMenuTest, InsertionPlacesAndCopiedItems) {
    struct Case {
        const char* name;
        std::function<void(TMenu&)> edit;
        std::vector<Shown> expected;
    };
    const std::uint32_t kPopup = platform::kMenuPopupId;
    const std::vector<Case> cases = {
        {"item at count + 1 appends",
         [](TMenu& m) { EXPECT_TRUE(m.InsertItem(4, "d", 4)); },
         {{1, "a", true, false, false},
          {2, "b", true, false, false},
          {3, "c", true, false, false},
          {4, "d", true, false, false}}},
        {"item at 1 comes first",
         [](TMenu& m) { EXPECT_TRUE(m.InsertItem(1, "z", 9)); },
         {{9, "z", true, false, false},
          {1, "a", true, false, false},
          {2, "b", true, false, false},
          {3, "c", true, false, false}}},
        {"three copied items at 3 keep their order, grey and check",
         [](TMenu& m) {
             TMenu source;
             source.AttachMenu(platform::CreatePopupMenu(), true);
             source.AppendItem("x", 7);
             source.AppendItem("y", 8);
             source.AppendItem("w", 6);
             source.EnableItem(2, false);
             source.CheckItem(3, true);
             m.InsertItemsOf(3, &source);
         },
         {{1, "a", true, false, false},
          {2, "b", true, false, false},
          {7, "x", true, false, false},
          {8, "y", false, false, false},
          {6, "w", true, true, false},
          {3, "c", true, false, false}}},
        {"a separator and a submenu entry copied",
         [](TMenu& m) {
             TMenu source;
             source.AttachMenu(platform::CreatePopupMenu(), true);
             source.AppendSeparator();
             TMenuItemSpecArray inner;
             inner.SetSize(1);
             inner.At(1).text = "inner";
             inner.At(1).command = 50;
             source.AppendSubmenuFromSpecs("&Sub", inner);
             m.AppendItemsOf(&source);
         },
         {{1, "a", true, false, false},
          {2, "b", true, false, false},
          {3, "c", true, false, false},
          {0, "", true, false, false},
          {kPopup, "&Sub", true, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMenu menu;
        MakeAbc(&menu);
        c.edit(menu);
        EXPECT_EQ(ItemsOf(menu), c.expected);
    }
}

TEST_F(TMenuTest, FindCommandScansFromTheLastItemAndIntoPopups) {
    TMenu bar;
    ASSERT_TRUE(bar.LoadFromResource(3101));
    TMenu grid;
    ASSERT_TRUE(bar.GetPopup(1, &grid));
    EXPECT_FALSE(grid.OwnsMenu());

    TMenu holder;
    int position = 0;
    ASSERT_TRUE(bar.FindCommand(4001, &holder, &position));
    EXPECT_EQ(holder.GetSafeHmenu(), grid.GetSafeHmenu());
    EXPECT_EQ(position, 6) << "the later of the two occurrences";

    TMenu inner;
    ASSERT_TRUE(bar.FindCommand(4011, &inner, &position));
    EXPECT_EQ(inner.GetSafeHmenu(), platform::SubMenu(grid.GetSafeHmenu(), 4));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(grid.FindCommandPosition(4011, &position)) << "no recursion";
    EXPECT_TRUE(grid.FindCommandPosition(4003, &position));
    EXPECT_EQ(position, 4);

    EXPECT_EQ(FindPopupOfCommand(bar.GetSafeHmenu(), 4010), inner.GetSafeHmenu());
    EXPECT_EQ(FindPopupOfCommand(bar.GetSafeHmenu(), 4011), 0u) << "item 2 of its popup";
    EXPECT_EQ(FindPopupOfCommand(bar.GetSafeHmenu(), 9999), 0u);
    TMenu attached;
    EXPECT_FALSE(attached.AttachPopupOfCommand(bar.GetSafeHmenu(), 4011));
    EXPECT_TRUE(attached.AttachPopupOfCommand(bar.GetSafeHmenu(), 4010));
    EXPECT_EQ(attached.GetSafeHmenu(), inner.GetSafeHmenu());
    EXPECT_FALSE(bar.FindCommand(9999, &holder, &position));
    EXPECT_EQ(position, 0);
}

TEST_F(TMenuTest, PopupTakenFromAResourceOutlivesItsBar) {
    TMenu popup;
    std::string title;
    ASSERT_TRUE(popup.LoadPopupFromResource(3101, 1, &title));
    EXPECT_EQ(title, "&Grid");
    EXPECT_FALSE(popup.OwnsMenu());
    EXPECT_TRUE(platform::IsMenu(popup.GetSafeHmenu())) << "the bar went, the popup stays";
    EXPECT_EQ(popup.ItemCount(), 6);
    EXPECT_EQ(popup.GetItemText(1), "&Copy\tCtrl+C");
    EXPECT_FALSE(popup.IsItemEnabled(2));
    EXPECT_TRUE(popup.IsItemChecked(4));

    // Inserted into another menu, it is that menu's.
    platform::MenuHandle handle = 0;
    {
        TMenu bar;
        bar.AttachMenu(platform::CreateMenuBar(), true);
        ASSERT_TRUE(bar.AppendPopup(title, &popup));
        handle = popup.DetachMenu();
    }
    EXPECT_FALSE(platform::IsMenu(handle)) << "destroyed with the bar that owned it";

    TMenu none;
    EXPECT_FALSE(none.LoadPopupFromResource(3102, 1, &title)) << "entry 1 is a plain item";
    EXPECT_FALSE(none.LoadPopupFromResource(3999, 1, &title));
    EXPECT_EQ(none.GetSafeHmenu(), 0u);
}

TEST_F(TMenuTest, ItemsAppendedFromAResourceFollowTheMenusOwn) {
    TMenu grid;
    std::string title;
    ASSERT_TRUE(grid.LoadPopupFromResource(3102, 2, &title));
    EXPECT_EQ(title, "&Later");
    ASSERT_TRUE(grid.AppendItemsFromResource(3101));
    ASSERT_EQ(grid.ItemCount(), 7);
    EXPECT_EQ(grid.GetItemText(2), "&Copy\tCtrl+C");
    EXPECT_FALSE(grid.IsItemEnabled(3));
    EXPECT_TRUE(grid.IsItemChecked(5));
    EXPECT_EQ(platform::MenuItemId(grid.GetSafeHmenu(), 5), platform::kMenuPopupId);
    EXPECT_EQ(platform::SubMenu(grid.GetSafeHmenu(), 5), 0u) << "the submenu is not copied";
    EXPECT_FALSE(grid.AppendItemsFromResource(3999));
    EXPECT_EQ(grid.ItemCount(), 7);
    platform::DestroyMenu(grid.DetachMenu());
}

TEST_F(TMenuTest, PopupsFromDescriptions) {
    TMenuItemSpecArray descriptions;
    descriptions.SetSize(3);
    EXPECT_EQ(descriptions.At(3).kind, 2);
    EXPECT_EQ(descriptions.At(3).enabled, 1);
    descriptions.At(1) = {2, "&Open", 11, 0, 1};
    descriptions.At(2) = {0, "", 0, 0, 1};
    descriptions.At(3) = {2, "&Greyed and checked", 12, 1, 0};
    TMenu popup;
    ASSERT_TRUE(popup.AttachMenu(BuildPopupFromSpecs(descriptions), true));
    EXPECT_EQ(ItemsOf(popup),
              (std::vector<Shown>{{11, "&Open", true, false, false},
                                  {0, "", true, false, false},
                                  {12, "&Greyed and checked", false, true, false}}));

    TMenu bar;
    bar.AttachMenu(platform::CreateMenuBar(), true);
    bar.AppendItem("&End", 20);
    ASSERT_TRUE(bar.InsertSubmenuFromSpecs(1, "&Made", descriptions));
    EXPECT_EQ(bar.GetItemText(1), "&Made");
    TMenu made;
    ASSERT_TRUE(bar.GetPopup(1, &made));
    EXPECT_EQ(made.ItemCount(), 3);
    ASSERT_TRUE(bar.InsertItemsFromSpecs(3, descriptions));
    EXPECT_EQ(bar.ItemCount(), 5);
    EXPECT_FALSE(bar.IsItemEnabled(5));
    EXPECT_TRUE(bar.IsItemChecked(5));
}

TEST_F(TMenuTest, ListTags) {
    TMenu menu;
    MakeAbc(&menu);
    struct Case {
        const char* name;
        std::uintptr_t data;
        std::uint8_t list, index;
        bool accepted;
    };
    const Case setCases[] = {
        {"free item", 0, 3, 7, true}, {"index 200", 0, 1, 200, true},
        {"index 0", 0, 1, 0, false},  {"index 201", 0, 1, 201, false},
        {"list 0", 0, 0, 5, false},   {"data word in use", 0x1234, 1, 1, false},
    };
    for (const Case& c : setCases) {
        SCOPED_TRACE(c.name);
        menu.SetItemData(1, c.data);
        EXPECT_EQ(menu.SetItemTag(1, c.list, c.index), c.accepted);
        std::uintptr_t data = 0;
        menu.GetItemData(1, &data);
        const std::uintptr_t tag =
            0x3F3Fu | (std::uintptr_t{c.list} << 16) | (std::uintptr_t{c.index} << 24);
        EXPECT_EQ(data, c.accepted ? tag : c.data);
    }
    const Case getCases[] = {
        {"list 1 index 200", 0x3F3Fu | (1u << 16) | (200u << 24), 1, 200, true},
        {"index 201", 0x3F3Fu | (1u << 16) | (201u << 24), 0, 0, false},
        {"index 0", 0x3F3Fu | (1u << 16), 0, 0, false},
        {"no marker", 0x3F3Eu | (1u << 16) | (5u << 24), 0, 0, false},
    };
    for (const Case& c : getCases) {
        SCOPED_TRACE(c.name);
        menu.SetItemData(2, c.data);
        std::uint8_t list = 0, index = 0;
        EXPECT_EQ(menu.GetItemTag(2, &list, &index), c.accepted);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(index, c.index);
    }
}

TEST_F(TMenuTest, OwnershipDecidesWhatTheDestructorDoes) {
    const platform::MenuHandle kept = platform::CreatePopupMenu();
    {
        TMenu borrowed;
        borrowed.AttachMenu(kept, false);
    }
    EXPECT_TRUE(platform::IsMenu(kept));
    {
        TMenu owner;
        owner.AttachMenu(kept, true);
    }
    EXPECT_FALSE(platform::IsMenu(kept));
    platform::MenuHandle detached = 0;
    {
        TMenu owner;
        ASSERT_TRUE(owner.LoadFromResource(3101 | 0x10000)); // low 16 bits name the menu
        EXPECT_TRUE(owner.OwnsMenu());
        detached = owner.DetachMenu();
    }
    EXPECT_TRUE(platform::IsMenu(detached));
    platform::DestroyMenu(detached);
    TMenu empty;
    EXPECT_TRUE(empty.OwnsMenu());
    EXPECT_FALSE(empty.AttachMenu(0, true));
    EXPECT_FALSE(empty.CheckItem(1, true));
    EXPECT_FALSE(empty.IsItemEnabled(1));
}

// Handles 4001 (checks it), leaves 4002 and 0xF100 without a handler.
class TCheckingTarget : public TCmdTarget {
public:
    bool OnUpdateCommand(TCmdUI* ui) override {
        if (ui->Id() != 4001) {
            return false;
        }
        ui->SetCheck(1);
        ui->SetText("&Copy now");
        return true;
    }
};

// Command 2's handler deletes the first item; command 3's checks its item.
class TDeletingTarget : public TCmdTarget {
public:
    explicit TDeletingTarget(platform::MenuHandle menu) : menu(menu) {}
    bool OnUpdateCommand(TCmdUI* ui) override {
        if (ui->Id() == 2) {
            platform::DeleteMenuItem(menu, 0);
        }
        if (ui->Id() == 3) {
            ui->SetCheck(1);
        }
        return true;
    }
    platform::MenuHandle menu;
};

TEST_F(TMenuTest, PopupUpdateGoesOnFromTheSameItemWhenAHandlerRemovesOne) {
    TMenu menu;
    MakeAbc(&menu);
    TDeletingTarget target(menu.GetSafeHmenu());
    UpdateMenuPopup(menu.GetSafeHmenu(), &target, false);
    ASSERT_EQ(menu.ItemCount(), 2);
    EXPECT_EQ(menu.GetItemText(2), "c");
    EXPECT_TRUE(menu.IsItemChecked(2)) << "c was still updated";
}

TEST_F(TMenuTest, PopupUpdateRunsTheTargetsHandlers) {
    TMenu popup;
    popup.AttachMenu(platform::CreatePopupMenu(), true);
    popup.AppendItem("&Copy", 4001);
    popup.AppendSeparator();
    popup.AppendItem("&Paste", 4002);
    popup.AppendItem("&Close", 0xF100);
    TCheckingTarget target;
    UpdateMenuPopup(popup.GetSafeHmenu(), &target, true);
    EXPECT_TRUE(popup.IsItemChecked(1));
    EXPECT_EQ(popup.GetItemText(1), "&Copy now");
    EXPECT_FALSE(popup.IsItemEnabled(3)) << "no handler below 0xF000";
    EXPECT_TRUE(popup.IsItemEnabled(4)) << "system commands stay";

    TMenuCmdUI radio(popup.GetSafeHmenu(), 2);
    radio.SetRadio(true);
    platform::MenuItemInfo info;
    ASSERT_TRUE(popup.GetItemInfo(false, 3, platform::kMiimCheckMarks | platform::kMiimState, &info,
                                  nullptr));
    EXPECT_EQ(info.checkedBitmap, platform::RadioMarkBitmap());
    EXPECT_NE(info.state & platform::kMfsChecked, 0u);
}

// A submenu entry follows its first command's enabled state only: a checked or renamed first
// command leaves the entry's own mark and title alone.
TEST_F(TMenuTest, PopupUpdateEnablesASubmenuEntryButNeverChecksOrRenamesIt) {
    TMenu bar;
    bar.AttachMenu(platform::CreatePopupMenu(), true);
    TMenu graphs;
    graphs.AttachMenu(platform::CreatePopupMenu(), false);
    graphs.AppendItem("&Copy", 4001); // checked and renamed by the target
    ASSERT_TRUE(bar.AppendPopup("&Graph", &graphs));
    bar.AppendItem("&Paste", 4002);
    TCheckingTarget target;
    UpdateMenuPopup(bar.GetSafeHmenu(), &target, true);
    EXPECT_TRUE(bar.IsItemEnabled(1));
    EXPECT_FALSE(bar.IsItemChecked(1));
    EXPECT_EQ(bar.GetItemText(1), "&Graph");
    EXPECT_FALSE(bar.IsItemEnabled(2));
}

} // namespace
