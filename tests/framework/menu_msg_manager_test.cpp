// The menu message manager on a test window: popups opened with the owner-draw switch off and
// on, typed mnemonic letters, the closing of the menu and colour changes.
#include "framework/menu_msg_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/answers.h"
#include "platform/dc.h"
#include "platform/frame.h"
#include "platform/list_control.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/state_probe.h"

namespace {

// The owner's update handlers: Plan (4043) is checked, nothing else is handled.
class TPlanTarget : public TCmdTarget {
public:
    bool OnUpdateCommand(TCmdUI* ui) override {
        if (ui->Id() != 4043) {
            return false;
        }
        ui->SetCheck(1);
        return true;
    }
};
TPlanTarget gTarget;

std::intptr_t OwnerProcedure(platform::Window* window, unsigned code, std::uintptr_t wParam,
                             std::intptr_t lParam) {
    if (code == platform::kWmInitMenuPopup) {
        UpdateMenuPopup(static_cast<platform::MenuHandle>(wParam), &gTarget, false);
        return 0;
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

class TMenuMsgManagerTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(
            platform::AddResourcesForTest(CORVALIND_FRAMEWORK_TEST_DATA "/test_menus.rc", &error))
            << error;
        ASSERT_TRUE(platform::AddResourcesForTest(CORVALIND_FRAMEWORK_TEST_DATA "/test_toolbars.rc",
                                                  &error))
            << error;
        platform::WindowCreation creation;
        creation.rect = {0, 0, 300, 200};
        frame = platform::CreateWindowOfClass(creation);
        frame->SetProcedure(OwnerProcedure);
        SetMainFrameMenu(&frameMenu);
        manager.HookFrame(frame);
        std::string title;
        ASSERT_TRUE(view.LoadPopupFromResource(3103, 1, &title));
        view.SetItemData(1, 55);
    }
    void TearDown() override {
        manager.HookWindow(nullptr);
        SetMainFrameMenu(nullptr);
        platform::DestroyMenu(view.DetachMenu());
        platform::DestroyWindow(frame);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    void Open(platform::MenuHandle popup) {
        platform::SendMessageTo(frame, platform::kWmInitMenuPopup, popup, 0);
    }
    void Close(platform::MenuHandle menu = 0) {
        platform::SendMessageTo(frame, platform::kWmMenuSelect,
                                platform::MakeWParam(0, platform::kMenuSelectClosed),
                                static_cast<std::intptr_t>(menu));
    }
    std::intptr_t TypeChar(char c, platform::MenuHandle menu) {
        return platform::SendMessageTo(frame, platform::kWmMenuChar,
                                       static_cast<std::uintptr_t>(static_cast<unsigned char>(c)),
                                       static_cast<std::intptr_t>(menu));
    }
    // Sends the measure request of the view's item at position; answers the result.
    std::intptr_t Measure(int position, platform::MeasureItemRequest* request) {
        std::uintptr_t data = 0;
        view.GetItemData(position, &data);
        request->controlType = platform::kOwnerDrawMenu;
        request->itemData = data;
        return platform::SendMessageTo(frame, platform::kWmMeasureItem, 0,
                                       reinterpret_cast<std::intptr_t>(request));
    }
    bool OwnerDrawn(TMenu& menu, int position) { return menu.IsItemOwnerDrawn(position); }

    platform::Window* frame = nullptr;
    TFrameMenu frameMenu;
    TMenuMsgManager manager;
    TMenu view; // "&Zoom" 4041, "&Home View\tCtrl+H" 4040, "&Plan" 4043
};

TEST_F(TMenuMsgManagerTest, SwitchOffLeavesThePopupToThePlatform) {
    platform::QueueAnswer({"menu", 4040, "", nullptr});
    EXPECT_EQ(platform::TrackPopupMenu(view.GetSafeHmenu(), 5, 5, frame, true), 4040u);
    const std::vector<platform::ShownMenuItem> shown = platform::LastTrackedPopup();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].text, "Home View\tCtrl+H");
    EXPECT_FALSE(shown[1].checked);
    EXPECT_TRUE(shown[2].checked) << "the owner's update handler ran";
    EXPECT_EQ(manager.CustomMenuCount(), 0);

    Open(view.GetSafeHmenu());
    EXPECT_EQ(manager.CustomMenuCount(), 0);
    EXPECT_FALSE(OwnerDrawn(view, 1));
    EXPECT_EQ(TypeChar('h', view.GetSafeHmenu()), 0);
    platform::MeasureItemRequest measure;
    EXPECT_EQ(Measure(1, &measure), 0);
    EXPECT_EQ(measure.itemWidth, 0);
}

TEST_F(TMenuMsgManagerTest, SwitchOnConvertsEachPopupOnceUntilTheMenuCloses) {
    frameMenu.SetOwnerDraw(true);
    Open(view.GetSafeHmenu());
    Open(view.GetSafeHmenu());
    EXPECT_EQ(manager.CustomMenuCount(), 1);
    EXPECT_TRUE(OwnerDrawn(view, 1));
    EXPECT_TRUE(OwnerDrawn(view, 2));
    EXPECT_TRUE(view.IsItemChecked(3)) << "the update ran before the conversion";

    // Measure and draw requests for a converted item are answered.
    platform::MeasureItemRequest measure;
    EXPECT_EQ(Measure(2, &measure), 1);
    std::uintptr_t data = 0;
    view.GetItemData(2, &data);
    EXPECT_GT(measure.itemWidth, 0);
    EXPECT_GE(measure.itemHeight, platform::MenuBarHeight());
    platform::ImageDevice dc(200, 40);
    platform::DrawItemRequest draw;
    draw.controlType = platform::kOwnerDrawMenu;
    draw.itemState = platform::kOdsSelected;
    draw.dc = &dc;
    draw.itemRect = {0, 0, 200, measure.itemHeight};
    draw.menu = view.GetSafeHmenu();
    draw.itemData = data;
    EXPECT_EQ(platform::SendMessageTo(frame, platform::kWmDrawItem, 0,
                                      reinterpret_cast<std::intptr_t>(&draw)),
              1);
    EXPECT_EQ(dc.GetPixel({150, 2}) & 0xFFFFFF,
              platform::SystemColour(platform::kColourHighlight) & 0xFFFFFF);

    Close(view.GetSafeHmenu());
    EXPECT_EQ(manager.CustomMenuCount(), 1) << "a close with a menu handle keeps the list";
    Close();
    EXPECT_EQ(manager.CustomMenuCount(), 0);
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(OwnerDrawn(view, p));
    }
    EXPECT_EQ(view.GetItemText(1), "&Zoom");
    EXPECT_EQ(view.GetItemText(2), "&Home View\tCtrl+H");
    view.GetItemData(1, &data);
    EXPECT_EQ(data, 55u);
    view.GetItemData(2, &data);
    EXPECT_EQ(data, 0u);

    // Through the platform's tracking the popup is converted and restored the same way.
    platform::QueueAnswer({"menu", 0, "", nullptr});
    platform::TrackPopupMenu(view.GetSafeHmenu(), 5, 5, frame, false);
    EXPECT_EQ(manager.CustomMenuCount(), 0);
    EXPECT_EQ(view.GetItemText(2), "&Home View\tCtrl+H");
}

TEST_F(TMenuMsgManagerTest, TypedLettersPickItemsByTheirMnemonics) {
    frameMenu.SetOwnerDraw(true);
    Open(view.GetSafeHmenu());
    EXPECT_EQ(TypeChar('h', view.GetSafeHmenu()), platform::MakeLParam(1, 2)) << "execute";
    EXPECT_EQ(TypeChar('x', view.GetSafeHmenu()), 0);

    TMenu show; // "&Hide" 0, "&Zoom" 1, "&Hull" 2, "&Plan" 3
    std::string title;
    ASSERT_TRUE(show.LoadPopupFromResource(3104, 1, &title));
    Open(show.GetSafeHmenu());
    struct Case {
        const char* name;
        int highlighted; // 0-based; -1 none
        int expected;
    };
    const Case cases[] = {{"none highlighted", -1, 0},
                          {"on the first", 0, 2},
                          {"between them", 1, 2},
                          {"on the last", 2, 0},
                          {"below the last", 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 4; ++i) {
            platform::MenuItemInfo info;
            info.mask = platform::kMiimState;
            info.state = i == c.highlighted ? platform::kMfsHighlighted : 0;
            platform::SetMenuItemInfo(show.GetSafeHmenu(), static_cast<std::uint32_t>(i), true,
                                      info);
        }
        EXPECT_EQ(TypeChar('H', show.GetSafeHmenu()), platform::MakeLParam(c.expected, 3));
    }
    Close();
    platform::DestroyMenu(show.DetachMenu());
}

TEST_F(TMenuMsgManagerTest, ColourChangesRebuildTheImagesOnlyForANewFace) {
    ASSERT_TRUE(frameMenu.AddToolbarImages(3201));
    const platform::ImageListHandle images = frameMenu.ImageList();
    platform::SendMessageTo(frame, platform::kWmSysColorChange);
    EXPECT_EQ(frameMenu.ImageList(), images);

    const platform::Colour face = platform::SystemColour(platform::kColourButtonFace);
    platform::SetDesktopColour(platform::kColourButtonFace, platform::MakeColour(1, 2, 3));
    platform::SendMessageTo(frame, platform::kWmWinIniChange);
    EXPECT_NE(frameMenu.ImageList(), images);
    EXPECT_EQ(frameMenu.GetCommandImage(5004), 3);
    platform::SetDesktopColour(platform::kColourButtonFace, face);
}

} // namespace
