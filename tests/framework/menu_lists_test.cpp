// Lists in menus: a frame submenu rebuilt from a list source with its More entry, numbered
// list items inserted into and removed from a menu by their tags, and the frame's submenus by
// position with a maximised child.
#include "framework/menu_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/child_frame.h"
#include "framework/main_frame.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "platform/window_probe.h"

namespace {

// n items "Item 1".."Item n", item 2 checked and item 3 disabled, at most `most` shown.
class TCountedSource final : public TMenuListSource {
public:
    TCountedSource(int n, int most) : n(n), most(most) {}
    bool GetItem(int i, TMenuListEntry* entry) override {
        entry->text = "Item " + std::to_string(i);
        entry->checked = i == 2;
        entry->disabled = i == 3;
        return true;
    }
    int Count() override { return n; }
    int MaxItems() override { return most; }
    int n;
    int most;
};

class MenuListTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(frame.LoadFrame(128)); }
    void TearDown() override {
        child.reset();
        if (frame.GetSafeHwnd() != nullptr) {
            platform::DestroyWindow(frame.GetSafeHwnd());
        }
    }
    platform::MenuHandle Bar() const { return frame.GetMenu(); }
    std::vector<std::uint32_t> Ids(platform::MenuHandle menu) const {
        std::vector<std::uint32_t> ids;
        for (int i = 0; i < platform::MenuItemCount(menu); ++i) {
            ids.push_back(platform::MenuItemId(menu, i));
        }
        return ids;
    }
    TMainFrame frame;
    std::unique_ptr<TChildFrame> child;
};

TEST_F(MenuListTest, SourceBeyondItsLimitEndsWithASeparatorAndTheMoreEntry) {
    TCountedSource source(12, 10);
    const platform::MenuHandle view = platform::SubMenu(Bar(), 1);
    ASSERT_TRUE(BuildListSubmenu(2, 1, 1220, &source));
    const platform::MenuHandle popup = platform::SubMenu(view, 0);
    ASSERT_NE(popup, 0u);
    std::vector<std::uint32_t> expected;
    for (std::uint32_t c = 1220; c <= 1229; ++c) {
        expected.push_back(c);
    }
    expected.push_back(0);    // the separator
    expected.push_back(1231); // More: no entry has 1230
    EXPECT_EQ(Ids(popup), expected);
    TMenu menu;
    menu.AttachMenu(view, false);
    EXPECT_EQ(menu.GetItemText(1), "&Toolbar");
    EXPECT_TRUE(menu.IsItemEnabled(1));
    TMenu items;
    items.AttachMenu(popup, false);
    EXPECT_TRUE(items.IsItemChecked(2));
    EXPECT_FALSE(items.IsItemEnabled(3));
    EXPECT_EQ(items.GetItemText(12), "More...");
}

TEST_F(MenuListTest, EmptySourceLeavesAGreyedEmptyPopupAndBadArgumentsChangeNothing) {
    TCountedSource none(0, 10);
    ASSERT_TRUE(BuildListSubmenu(2, 2, 1220, &none));
    const platform::MenuHandle view = platform::SubMenu(Bar(), 1);
    TMenu menu;
    menu.AttachMenu(view, false);
    EXPECT_EQ(menu.GetItemText(2), "&Status Bar");
    EXPECT_FALSE(menu.IsItemEnabled(2));
    EXPECT_EQ(platform::MenuItemCount(platform::SubMenu(view, 1)), 0);
    const int count = platform::MenuItemCount(view);
    EXPECT_FALSE(BuildListSubmenu(2, 1, 1220, nullptr));
    EXPECT_FALSE(BuildListSubmenu(9, 1, 1220, &none));
    EXPECT_EQ(platform::MenuItemCount(view), count);
}

TEST_F(MenuListTest, FrameSubmenusKeepTheirPositionsWithAMaximisedChild) {
    TMenu before;
    ASSERT_TRUE(GetFrameSubmenu(2, &before));
    child = std::make_unique<TChildFrame>();
    ASSERT_TRUE(child->LoadFrame(frame.GetSafeHwnd(), platform::kWsVisible, "Plan", nullptr,
                                 {0, 0, 200, 150}));
    child->GetSafeHwnd()->Show(platform::kSwShowMaximized);
    platform::ProcessWindowEvents();
    TMenu after;
    ASSERT_TRUE(GetFrameSubmenu(2, &after));
    EXPECT_EQ(after.GetSafeHmenu(), before.GetSafeHmenu());
    EnableFrameMenuItem(2, 1, false);
    EXPECT_FALSE(after.IsItemEnabled(1));
    EnableFrameMenuItem(2, 1, true);
    EXPECT_TRUE(after.IsItemEnabled(1));
}

// Windows of a list, a separator among them, tagged 7.
class TTestWindowList final : public TWindowMenuList {
public:
    explicit TTestWindowList(std::vector<std::string> texts)
        : TWindowMenuList(1250, 1259, true), texts(std::move(texts)) {}
    int ItemCount() override { return static_cast<int>(texts.size()); }
    bool GetItem(int i, TListSourceItem* item) override {
        item->separator = texts.at(i - 1) == "-" ? 1 : 0;
        item->text = texts.at(i - 1);
        return true;
    }
    void Choose(int i) override { chosen.push_back(i); }
    int MaxItems() override { return 9; }
    std::uint8_t TagByte() override { return 7; }
    std::vector<std::string> texts;
    std::vector<int> chosen;
};

TEST(WindowMenuList, NumberedTexts) {
    TTestWindowList numbered({});
    struct Case {
        int i;
        const char* text;
    };
    for (const Case& c : {Case{3, "&3 Plan"}, Case{10, "1&0 Plan"}, Case{11, "Plan"}}) {
        EXPECT_EQ(numbered.MakeNumberedItemText(c.i, "Plan"), c.text) << c.i;
    }
}

TEST(WindowMenuList, InsertedItemsAreTaggedNumberedPastSeparatorsAndRemovedByTag) {
    TMenu menu;
    menu.AttachMenu(platform::CreatePopupMenu(), true);
    menu.AppendItem("&Cascade", 100);
    menu.AppendItem("&Tile", 101);
    TTestWindowList list({"Perspective", "-", "Plan"});
    EXPECT_FALSE(list.InsertListItems(menu, 0));
    EXPECT_FALSE(list.InsertListItems(menu, 4));
    ASSERT_TRUE(list.RebuildAfterCommand(menu, 101, 1));
    ASSERT_EQ(menu.ItemCount(), 5);
    EXPECT_EQ(menu.GetItemText(3), "&1 Perspective");
    EXPECT_EQ(menu.GetItemText(5), "&2 Plan");
    EXPECT_EQ(platform::MenuItemId(menu.GetSafeHmenu(), 4), 1252u);
    std::uint8_t tag = 0;
    std::uint8_t index = 0;
    ASSERT_TRUE(menu.GetItemTag(4, &tag, &index));
    EXPECT_EQ(tag, 7);
    EXPECT_EQ(index, 2);
    list.texts = {"Sections"};
    ASSERT_TRUE(list.RebuildAfterCommand(menu, 101, 1));
    ASSERT_EQ(menu.ItemCount(), 3);
    EXPECT_EQ(menu.GetItemText(3), "&1 Sections");
    list.RemoveListItems(menu);
    EXPECT_EQ(menu.ItemCount(), 2);
    list.ChooseListCommand(1250);
    list.ChooseListCommand(1251); // beyond the list's one item
    list.ChooseListCommand(1249);
    EXPECT_EQ(list.chosen, std::vector<int>{1});
}

} // namespace
