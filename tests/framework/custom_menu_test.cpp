// Owner-drawn menus: converting and restoring items, and measuring and drawing them on
// memory devices under known interface colours.
#include "framework/custom_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/dc.h"
#include "platform/font.h"
#include "platform/list_control.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/window_probe.h"
#include "platform/state_probe.h"

namespace {

using platform::MakeColour;

// Pixels read back are 0x00RRGGBB.
std::uint32_t Rgb(platform::Colour c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

const std::map<std::int32_t, platform::Colour> kColours = {
    {platform::kColourMenu, MakeColour(240, 240, 240)},
    {platform::kColourMenuText, MakeColour(0, 0, 0)},
    {platform::kColourHighlight, MakeColour(0, 0, 200)},
    {platform::kColourHighlightText, MakeColour(255, 255, 255)},
    {platform::kColourButtonShadow, MakeColour(100, 100, 100)},
    {platform::kColourButtonHighlight, MakeColour(230, 255, 230)},
    {platform::kColourGreyText, MakeColour(150, 150, 150)},
    {platform::kColour3dLight, MakeColour(220, 220, 160)},
    {platform::kColourButtonFace, MakeColour(192, 192, 192)},
    {platform::kColourButtonText, MakeColour(0, 0, 0)},
};

std::uint32_t Colour(std::int32_t index) {
    return Rgb(kColours.at(index));
}

// Sets the colours above for the test and gives the old ones back afterwards.
class ColouredFixture : public testing::Test {
protected:
    void SetUp() override {
        for (const auto& [index, colour] : kColours) {
            saved[index] = platform::SystemColour(index);
            platform::SetDesktopColour(index, colour);
        }
    }
    void TearDown() override {
        SetMainFrameMenu(nullptr);
        for (const auto& [index, colour] : saved) {
            platform::SetDesktopColour(index, colour);
        }
    }
    std::map<std::int32_t, platform::Colour> saved;
};

class TCustomMenuTest : public ColouredFixture {};

TEST_F(TCustomMenuTest, ConvertingAndRestoringGivesEveryItemBack) {
    TFrameMenu frameMenu;
    TMenuItemStyle bold;
    bold.bold = 1;
    frameMenu.SetCommandStyle(6001, bold, false);
    SetMainFrameMenu(&frameMenu);

    TMenu popup;
    popup.AttachMenu(platform::CreatePopupMenu(), true);
    popup.AppendSeparator();
    popup.AppendItem("&Open\tCtrl+O", 6001);
    TMenuItemSpecArray inner;
    inner.SetSize(1);
    popup.AppendSubmenuFromSpecs("&More", inner);
    popup.AppendItem("&Wrap", 6002);
    popup.CheckItem(4, true);
    popup.SetItemData(2, 77);
    popup.SetItemData(3, 5);

    auto typeOf = [&](int position) {
        platform::MenuItemInfo info;
        popup.GetItemInfo(false, position, platform::kMiimType, &info, nullptr);
        return info.type;
    };
    {
        TCustomMenu custom;
        ASSERT_TRUE(custom.AttachMenu(popup.GetSafeHmenu(), false));
        EXPECT_EQ(custom.RecordCount(), 4);
        EXPECT_EQ(typeOf(1), platform::kMftSeparator | platform::kMftOwnerDraw);
        EXPECT_EQ(typeOf(2), platform::kMftOwnerDraw);
        EXPECT_EQ(typeOf(3), platform::kMftString) << "a submenu entry stays as it is";
        EXPECT_EQ(popup.GetItemText(2), "") << "owner-drawn items carry no text";
        EXPECT_EQ(custom.GetItemText(2), "&Open\tCtrl+O");
        EXPECT_TRUE(custom.IsItemChecked(4));

        TCustomItemData record;
        bool ownerDrawn = false;
        ASSERT_TRUE(custom.GetCustomData(2, &record, &ownerDrawn));
        EXPECT_TRUE(ownerDrawn);
        EXPECT_EQ(record.command, 6001);
        EXPECT_EQ(record.savedData, 77u);
        EXPECT_EQ(record.style.bold, 1) << "the frame menu's style of the command";
        EXPECT_FALSE(custom.GetCustomData(3, &record, &ownerDrawn));
        std::uintptr_t data = 0;
        popup.GetItemData(3, &data);
        EXPECT_EQ(data, 5u);

        int width = 0;
        int height = 0;
        ASSERT_TRUE(custom.GetCustomData(1, &record, &ownerDrawn));
        EXPECT_TRUE(MeasureCustomItem(record, &width, &height));
        EXPECT_EQ(height, platform::MenuBarHeight() / 2) << "separator";
        EXPECT_EQ(width, 0);

        ASSERT_TRUE(custom.AppendItem("&Last", 6003));
        EXPECT_EQ(custom.RecordCount(), 5);
        EXPECT_EQ(typeOf(5), platform::kMftOwnerDraw);
        ASSERT_TRUE(custom.DeleteItem(5));
        EXPECT_EQ(custom.RecordCount(), 4);
    }
    EXPECT_EQ(typeOf(1), platform::kMftSeparator);
    EXPECT_EQ(typeOf(2), platform::kMftString);
    EXPECT_EQ(popup.GetItemText(2), "&Open\tCtrl+O");
    EXPECT_EQ(popup.GetItemText(4), "&Wrap");
    EXPECT_TRUE(popup.IsItemChecked(4));
    std::uintptr_t data = 0;
    popup.GetItemData(2, &data);
    EXPECT_EQ(data, 77u);
    EXPECT_EQ(popup.ItemCount(), 4);
}

TEST_F(TCustomMenuTest, AMenuDestroyedMeanwhileIsOnlyLetGo) {
    const platform::MenuHandle handle = platform::CreatePopupMenu();
    platform::InsertMenuText(handle, -1, "&A", 1);
    TCustomMenu custom;
    ASSERT_TRUE(custom.AttachMenu(handle, false));
    platform::DestroyMenu(handle);
    EXPECT_FALSE(custom.RestoreAll());
    EXPECT_EQ(custom.GetSafeHmenu(), 0u);
}

TEST(IsCustomItemData, OnlyLiveRecordsCount) {
    const TCustomItemData record;
    const std::uint32_t otherWord = 0x12345678;
    const std::uint32_t markerWord = TCustomItemData::kMarker;
    EXPECT_TRUE(IsCustomItemData(reinterpret_cast<std::uintptr_t>(&record)));
    EXPECT_FALSE(IsCustomItemData(0));
    EXPECT_FALSE(IsCustomItemData(reinterpret_cast<std::uintptr_t>(&otherWord)));
    EXPECT_FALSE(IsCustomItemData(reinterpret_cast<std::uintptr_t>(&markerWord)))
        << "a bare marker word is no record";
    EXPECT_FALSE(IsCustomItemData(0xC8013F3Fu)) << "a list tag is never read as an address";
}

// Draws one item at (0, 10) of a white 200 x 40 image, 150 wide and 22 high.
class DrawnItem : public ColouredFixture {
protected:
    static constexpr int kTop = 10;
    static constexpr int kHeight = 22;
    static constexpr int kBox = 22; // the larger of the height and 5 + 16

    void Draw(const TCustomItemData& record, unsigned state,
              unsigned action = platform::kOdaDrawEntire) {
        platform::DrawItemRequest request;
        request.controlType = platform::kOwnerDrawMenu;
        request.itemId = record.command;
        request.itemAction = action;
        request.itemState = state;
        request.dc = &dc;
        request.itemRect = {0, kTop, 150, kTop + kHeight};
        request.menu = menu;
        request.itemData = reinterpret_cast<std::uintptr_t>(&record);
        ASSERT_TRUE(DrawCustomItem(record, request));
        ASSERT_TRUE(dc.ReadPixels(&pixels));
    }
    TCustomItemData Item(const std::string& text, std::int32_t command) {
        TCustomItemData record;
        record.converted = 1;
        record.command = command;
        record.text = text;
        return record;
    }
    // Counts the pixels of a colour in the rectangle.
    int CountOf(std::uint32_t colour, const platform::Rect& r) const {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                n += pixels.At(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }
    void SetUp() override {
        ColouredFixture::SetUp();
        std::string error;
        ASSERT_TRUE(platform::AddResourcesForTest(CORVALIND_FRAMEWORK_TEST_DATA "/test_toolbars.rc",
                                                  &error))
            << error;
        ASSERT_TRUE(frameMenu.AddToolbarImages(3201));
        SetMainFrameMenu(&frameMenu);
        menu = platform::CreatePopupMenu();
        platform::InsertMenuText(menu, -1, "&Copy", 5001);
        platform::InsertMenuText(menu, -1, "&Wrap", 6100);
    }
    void TearDown() override {
        platform::DestroyMenu(menu);
        ColouredFixture::TearDown();
    }
    TFrameMenu frameMenu;
    platform::MenuHandle menu = 0;
    platform::ImageDevice dc{200, 40};
    platform::PixelImage pixels;
    const std::uint32_t white = 0xFFFFFF;
};

TEST_F(DrawnItem, SeparatorIsAnEtchedLineAcrossTheMiddle) {
    TCustomItemData record = Item("", 0);
    record.savedType = platform::kMftSeparator;
    Draw(record, 0);
    const int middle = kTop + kHeight / 2;
    EXPECT_EQ(pixels.At(0, middle), Colour(platform::kColourButtonShadow));
    EXPECT_EQ(pixels.At(149, middle), Colour(platform::kColourButtonShadow));
    EXPECT_EQ(pixels.At(70, middle + 1), Colour(platform::kColourButtonHighlight));
    EXPECT_EQ(pixels.At(70, middle - 1), white);
    EXPECT_EQ(pixels.At(70, middle + 2), white);
}

TEST_F(DrawnItem, CheckMarkSitsInASunkenFrameOnTheLightColour) {
    // The 13 x 13 mark centred in the 22 x 22 box: from (4, 14) to (17, 27).
    const platform::Rect mark{4, kTop + 4, 17, kTop + 17};
    struct Case {
        const char* name;
        unsigned state;
        std::int32_t background;
    };
    const Case cases[] = {{"checked", platform::kOdsChecked, platform::kColour3dLight},
                          {"checked and selected", platform::kOdsChecked | platform::kOdsSelected,
                           platform::kColourMenu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(Item("&Wrap", 6100), c.state);
        EXPECT_EQ(pixels.At(mark.left, mark.top), Colour(platform::kColourButtonShadow));
        EXPECT_EQ(pixels.At(mark.right - 1, mark.bottom - 1),
                  Colour(platform::kColourButtonHighlight));
        EXPECT_EQ(pixels.At(mark.left + 2, mark.top + 2), Colour(c.background));
        EXPECT_EQ(pixels.At(mark.left + 3, mark.top + 6), 0u) << "the tick";
        EXPECT_EQ(pixels.At(mark.left - 1, mark.top), white) << "outside the frame";
    }
    // Greyed: the tick embossed, no light background, the sunken frame kept.
    dc.FillRect({0, 0, 200, 40}, platform::GetStockObject(platform::kStockWhiteBrush));
    Draw(Item("&Wrap", 6100), platform::kOdsChecked | platform::kOdsGreyed);
    EXPECT_EQ(pixels.At(mark.left + 3, mark.top + 6), Colour(platform::kColourButtonShadow));
    EXPECT_EQ(pixels.At(mark.left + 2, mark.top + 2), white);
    EXPECT_EQ(pixels.At(mark.left, mark.top), Colour(platform::kColourButtonShadow));

    // Not checked, no unchecked mark: the box stays empty.
    dc.FillRect({0, 0, 200, 40}, platform::GetStockObject(platform::kStockWhiteBrush));
    Draw(Item("&Wrap", 6100), 0);
    EXPECT_EQ(CountOf(white, {0, kTop, kBox, kTop + kHeight}), kBox * kHeight);
}

TEST_F(DrawnItem, SelectedImageHasARaisedFrameAndTheHighlightOnlyRightOfTheBox) {
    Draw(Item("&Copy", 5001), platform::kOdsSelected);
    EXPECT_EQ(pixels.At(0, kTop), Colour(platform::kColourButtonHighlight));
    EXPECT_EQ(pixels.At(kBox - 1, kTop + kHeight - 1), Colour(platform::kColourButtonShadow));
    EXPECT_EQ(pixels.At(1, kTop + 1), Colour(platform::kColourMenu)) << "the box itself";
    // Image 0 centred: its top left at (3, 13); its red block from (8, 18).
    EXPECT_EQ(pixels.At(8, kTop + 8), 0x280000u);
    EXPECT_EQ(pixels.At(kBox, kTop + 1), Colour(platform::kColourHighlight));
    EXPECT_EQ(pixels.At(149, kTop + kHeight - 1), Colour(platform::kColourHighlight));
    EXPECT_EQ(CountOf(Colour(platform::kColourHighlight), {0, kTop, kBox, kTop + kHeight}), 0);
    EXPECT_GT(CountOf(Colour(platform::kColourHighlightText), {kBox, kTop, 150, kTop + kHeight}), 0)
        << "the text in the highlight-text colour";
}

TEST_F(DrawnItem, DisabledImageAndTextAreEmbossedWithoutAFrame) {
    Draw(Item("&Copy", 5001), platform::kOdsGreyed);
    EXPECT_EQ(pixels.At(0, kTop), white) << "no fill, no frame";
    EXPECT_EQ(pixels.At(kBox - 1, kTop + kHeight - 1), white);
    EXPECT_EQ(pixels.At(8, kTop + 8), Colour(platform::kColourButtonShadow));
    EXPECT_EQ(pixels.At(14, kTop + 13), Colour(platform::kColourButtonHighlight))
        << "one pixel right and below the block's last pixel";
    const platform::Rect text{kBox + 2, kTop, 134, kTop + kHeight};
    EXPECT_GT(CountOf(Colour(platform::kColourGreyText), text), 0);
    EXPECT_GT(CountOf(Colour(platform::kColourButtonHighlight), text), 0);
    EXPECT_EQ(CountOf(Colour(platform::kColourMenuText), text), 0);
}

TEST_F(DrawnItem, AcceleratorTextIsRightAlignedAndTheMnemonicUnderlined) {
    Draw(Item("&Open\tCtrl+O", 6100), 0);
    const std::uint32_t ink = Colour(platform::kColourMenuText);
    const int textLeft = kBox + 2;
    const int textRight = 150 - 16;
    int leftmost = 200;
    int rightmost = -1;
    for (int y = kTop; y < kTop + kHeight; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (pixels.At(x, y) == ink) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
    }
    EXPECT_GE(leftmost, textLeft);
    EXPECT_LE(leftmost, textLeft + 2) << "the text starts at the left";
    EXPECT_LT(rightmost, textRight);
    EXPECT_GE(rightmost, textRight - 3) << "the accelerator ends at the right";

    // The underline runs under the O only, one row below the baseline.
    platform::ImageDevice probe(10, 10);
    const platform::Font font(platform::MenuFont());
    probe.SelectObject(font.Get());
    int oWidth = 0;
    int height = 0;
    probe.GetTextExtent("O", &oWidth, &height);
    platform::TextMetrics metrics;
    probe.GetTextMetrics(&metrics);
    const int line = kTop + (kHeight - height) / 2 + metrics.ascent + 1;
    for (int x = textLeft; x < textLeft + oWidth; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(pixels.At(x, line), ink);
    }
    int penWidth = 0;
    probe.GetTextExtent("pen", &penWidth, &height);
    EXPECT_LT(CountOf(ink, {textLeft + oWidth, line, textLeft + oWidth + penWidth, line + 1}),
              penWidth / 2)
        << "only the descender of the p below the rest";
    probe.SelectObject(platform::GetStockObject(platform::kStockSystemFont));
}

TEST(MeasureCustomItem, ATabAddsTheItemHeightOnce) {
    struct Case {
        const char* text;
        bool tab;
    };
    const Case cases[] = {{"&Open\tCtrl+O", true}, {"&Open Ctrl+O", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TCustomItemData record;
        record.text = c.text;
        int width = 0;
        int height = 0;
        ASSERT_TRUE(MeasureCustomItem(record, &width, &height));
        platform::ScreenDevice screen;
        const platform::Font font(platform::MenuFont());
        screen.SelectObject(font.Get());
        int textWidth = 0;
        int textHeight = 0;
        screen.GetTextExtent(std::string(c.text).substr(1), &textWidth, &textHeight);
        screen.SelectObject(platform::GetStockObject(platform::kStockSystemFont));
        EXPECT_EQ(height, std::max(platform::MenuBarHeight(), textHeight));
        // text, margin, two image columns with margins, the tab's item height, less the
        // check-mark width the platform adds back less one
        EXPECT_EQ(width, textWidth + 5 + 2 * (5 + 16) + (c.tab ? height : 0) -
                             (platform::MenuCheckWidth() - 1));
    }
}

} // namespace
