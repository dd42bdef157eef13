// The frame menu's command images: which command gets which image, drawing them, rebuilding
// them after a colour change, and the round radio mark.
#include "framework/frame_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/resources.h"
#include "platform/window_probe.h"
#include "platform/state_probe.h"

namespace {

// Builds frame menus from the toolbars of a test resource script and checks which image index each
// command holds, then reads drawn pixels back from in-memory devices. The image tests share the
// fixture, which must register that script before a toolbar number can be found. The accelerator
// and radio mark tests need no toolbars and stand outside it. Desktop colours live outside the
// menu objects, so a test that changes one keeps the old value and puts it back at its end.
constexpr platform::Colour kWhite = 0xFFFFFF;

// Pixels read back as 0x00RRGGBB; the devices take colours as 0x00BBGGRR.
std::uint32_t Rgb(platform::Colour colour) {
    // Swaps the red and blue bytes and leaves green in place: 0x1EC80A becomes 0x0AC81E. White is
    // the same in both orders.
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

class TFrameMenuTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // with toolbars that were not loaded.
        ASSERT_TRUE(platform::AddResourcesForTest(CORVALIND_FRAMEWORK_TEST_DATA "/test_toolbars.rc",
                                                  &error))
            << error;
    }
};

TEST_F(TFrameMenuTest, MainToolbarGivesOneImagePerCommandInOrder) {
    TFrameMenu menu;
    ASSERT_TRUE(menu.AddToolbarImages(128));
    EXPECT_EQ(menu.ImageCount(), 7);
    const std::uint32_t commands[] = {57600, 57601, 57603, 57635, 57634, 57637, 57609};
    // The array lists the commands in toolbar order, so the loop index is also the image index
    // each one must have.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(commands[i]);
        EXPECT_EQ(menu.GetCommandImage(commands[i]), i) << "separators take no image";
    }
    ASSERT_EQ(menu.ToolbarList().size(), 1u);
    EXPECT_EQ(menu.ToolbarList()[0]->bitmapNumber, 128);
    // Nine entries stand against seven images. Separators stay in the command list but do not
    // advance the image index.
    EXPECT_EQ(menu.ToolbarList()[0]->commands.Count(), 9);
    // A command without an image answers -1, because 0 is a valid index.
    EXPECT_EQ(menu.GetCommandImage(57602), -1);
}

TEST_F(TFrameMenuTest, TheFirstToolbarShowingACommandKeepsItsImage) {
    TFrameMenu menu;
    ASSERT_TRUE(menu.AddToolbarImages(3201));
    ASSERT_TRUE(menu.AddToolbarImages(3202));
    struct Case {
        std::uint32_t command;
        int image;
    };
    // Image indexes run on across toolbars. Command 5005 comes from the second toolbar and gets
    // index 6 in the joint list. The five commands point to 0, 1, 2, 3 and 6, which leaves images
    // 4 and 5 without a command.
    const Case cases[] = {{5001, 0}, {5002, 1}, {5003, 2}, {5004, 3}, {5005, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(menu.GetCommandImage(c.command), c.image);
    }
    EXPECT_EQ(menu.ImageCount(), 7) << "images no command points to stay in the list";

    EXPECT_FALSE(menu.AddToolbarImages(3203)) << "17 x 15 images";
    EXPECT_FALSE(menu.AddToolbarImages(3299)) << "no such toolbar";
    // A refused toolbar leaves no trace: the image count, the toolbar list and the command map are
    // as they were before the two calls.
    EXPECT_EQ(menu.ImageCount(), 7);
    EXPECT_EQ(menu.ToolbarList().size(), 2u);
    EXPECT_EQ(menu.GetCommandImage(5006), -1);

    // A style set without merging replaces the image; merging keeps it.
    TMenuItemStyle bold;
    bold.bold = 1;
    // The last argument asks for merging. The new style sets no image index of its own, so the
    // merged style keeps index 1 and gains the bold mark. Without merging the stored style is
    // replaced whole, and its image reads as -1.
    ASSERT_TRUE(menu.SetCommandStyle(5002, bold, true));
    TMenuItemStyle stored;
    ASSERT_TRUE(menu.GetCommandStyle(5002, &stored));
    EXPECT_EQ(stored.imageIndex, 1);
    EXPECT_EQ(stored.bold, 1);
    ASSERT_TRUE(menu.SetCommandStyle(5002, bold, false));
    EXPECT_EQ(menu.GetCommandImage(5002), -1);
}

TEST_F(TFrameMenuTest, ImagesDrawMaskedOrEmbossed) {
    const platform::Colour light = platform::SystemColour(platform::kColourButtonHighlight);
    platform::SetDesktopColour(platform::kColourButtonHighlight, platform::MakeColour(250, 250, 0));
    TFrameMenu menu;
    ASSERT_TRUE(menu.AddToolbarImages(3201));
    const std::uint32_t text = Rgb(platform::SystemColour(platform::kColourButtonText));
    const std::uint32_t shadow = Rgb(platform::SystemColour(platform::kColourButtonShadow));
    const std::uint32_t highlight = Rgb(platform::SystemColour(platform::kColourButtonHighlight));
    ASSERT_NE(shadow, Rgb(kWhite));
    // The devices start out white, so a white highlight could not be told from a pixel that was
    // never drawn.
    ASSERT_NE(highlight, Rgb(kWhite)) << "the test needs a visible highlight";

    platform::ImageDevice dc(40, 40);
    // The image's top left corner goes to (10, 20), so a device pixel minus that offset is the
    // pixel within the image: (15, 25) is (5, 5), and (13, 23) is (3, 3).
    ASSERT_TRUE(menu.DrawCommandImage(1, dc, 10, 20, true));
    platform::PixelImage pixels;
    ASSERT_TRUE(dc.ReadPixels(&pixels));
    EXPECT_EQ(pixels.At(15, 25), 0x500000u) << "image 1's block, red 80";
    EXPECT_EQ(pixels.At(20, 29), 0x500000u);
    EXPECT_EQ(pixels.At(13, 23), Rgb(kWhite)) << "the face colour is transparent";
    EXPECT_EQ(pixels.At(10, 20), text) << "black became the button-text colour";

    platform::ImageDevice disabled(40, 40);
    ASSERT_TRUE(menu.DrawCommandImage(0, disabled, 10, 20, false));
    ASSERT_TRUE(disabled.ReadPixels(&pixels));
    EXPECT_EQ(pixels.At(15, 25), shadow);
    // The coloured block ends at (20, 29), as the enabled drawing shows. The highlight copy is
    // shifted by one in both directions, so its last pixel is (21, 30), where the shadow copy does
    // not reach.
    EXPECT_EQ(pixels.At(21, 30), highlight) << "one pixel right and below the block";
    EXPECT_EQ(pixels.At(16, 25), shadow);
    EXPECT_EQ(pixels.At(13, 23), Rgb(kWhite));

    platform::ImageDevice untouched(40, 40);
    // The two indexes just outside the range, -1 and the image count, are refused, the latter for
    // enabled and disabled drawing alike. The loop below shows that a refused call leaves the
    // device untouched.
    EXPECT_FALSE(menu.DrawCommandImage(-1, untouched, 0, 0, true));
    EXPECT_FALSE(menu.DrawCommandImage(menu.ImageCount(), untouched, 0, 0, true));
    EXPECT_FALSE(menu.DrawCommandImage(menu.ImageCount(), untouched, 0, 0, false));
    ASSERT_TRUE(untouched.ReadPixels(&pixels));
    for (const std::uint32_t p : pixels.pixels) {
        ASSERT_EQ(p, Rgb(kWhite));
    }
    platform::SetDesktopColour(platform::kColourButtonHighlight, light);
}

TEST_F(TFrameMenuTest, ImagesAreRebuiltOnlyWhenTheButtonFaceChanges) {
    TFrameMenu menu;
    ASSERT_TRUE(menu.AddToolbarImages(3201));
    ASSERT_TRUE(menu.AddToolbarImages(3202));
    const platform::ImageListHandle before = menu.ImageList();
    menu.RebuildImages();
    // The handle serves as the evidence: a rebuild makes a new image list, so an unchanged handle
    // means that none took place.
    EXPECT_EQ(menu.ImageList(), before) << "same colour: nothing rebuilt";

    const platform::Colour face = platform::SystemColour(platform::kColourButtonFace);
    platform::SetDesktopColour(platform::kColourButtonFace, platform::MakeColour(10, 200, 30));
    menu.RebuildImages();
    EXPECT_NE(menu.ImageList(), before);
    EXPECT_EQ(menu.ImageCount(), 7);
    // Still two toolbars, not four: the rebuild loads the known ones again in their old order
    // instead of appending them. That order is what keeps each command's image index the same.
    ASSERT_EQ(menu.ToolbarList().size(), 2u);
    EXPECT_EQ(menu.ToolbarList()[0]->bitmapNumber, 3201);
    EXPECT_EQ(menu.ToolbarList()[1]->bitmapNumber, 3202);
    const std::uint32_t commands[] = {5001, 5002, 5003, 5004, 5005};
    const int images[] = {0, 1, 2, 3, 6};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(commands[i]);
        EXPECT_EQ(menu.GetCommandImage(commands[i]), images[i]);
    }
    // The grey of the bitmap took the new face colour, which is the mask again.
    platform::ImageDevice dc(16, 15);
    // Index 6 is the second image taken from toolbar 3202, so this also shows that the later
    // toolbar was loaded again. Drawn at (0, 0), device and image coordinates agree.
    ASSERT_TRUE(menu.DrawCommandImage(6, dc, 0, 0, true));
    platform::PixelImage pixels;
    ASSERT_TRUE(dc.ReadPixels(&pixels));
    EXPECT_EQ(pixels.At(3, 3), Rgb(kWhite));
    EXPECT_EQ(pixels.At(5, 5), 0x500000u) << "image 1 of toolbar 3202";
    platform::SetDesktopColour(platform::kColourButtonFace, face);
}

TEST(TFrameMenuAccelerators, KeysCarryTheFlagByteAboveTheKeyCode) {
    TFrameMenu menu;
    platform::AcceleratorTable table;
    platform::Accelerator open;
    open.key = 'O';
    open.command = 57601;
    open.virtKey = true;
    open.control = true;
    platform::Accelerator undo;
    undo.key = 0x08; // Backspace
    undo.command = 57643;
    undo.virtKey = true;
    undo.alt = true;
    undo.shift = true;
    table.entries = {open, undo};
    EXPECT_FALSE(menu.LoadAccelerators(nullptr));
    ASSERT_TRUE(menu.LoadAccelerators(&table));
    // virtual key 1, shift 4, control 8, alt 16
    EXPECT_EQ(menu.LookUpAccelerator('O' | (0x09u << 16)), 57601);
    EXPECT_EQ(menu.LookUpAccelerator(0x08 | (0x15u << 16)), 57643);
    // The key code alone is not enough; the flag byte must match as well.
    EXPECT_EQ(menu.LookUpAccelerator('O'), 0);
    const platform::AcceleratorTable empty;
    // An empty table counts as a failed load, yet it still replaces the previous accelerators, as
    // the lookup after it shows.
    EXPECT_FALSE(menu.LoadAccelerators(&empty));
    EXPECT_EQ(menu.LookUpAccelerator('O' | (0x09u << 16)), 0) << "the map was emptied";
}

TEST(TFrameMenuRadioMark, IsABlackDiscInTheMiddleOnWhite) {
    TFrameMenu menu;
    const platform::ObjectHandle mark = platform::RadioMarkBitmap();
    platform::BitmapInfo info;
    ASSERT_TRUE(platform::GetBitmapInfo(mark, &info));
    ASSERT_EQ(info.width, 13);
    ASSERT_EQ(info.height, 13);
    platform::MemoryDevice dc;
    dc.SelectObject(mark);
    // The box (4, 4)-(9, 9), right and bottom excluded: a disc of diameter 5 covers the
    // middle row and column of the box in full and leaves its corners.
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 13; ++x) {
            SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
            const bool inBox = x >= 4 && x < 9 && y >= 4 && y < 9;
            const bool corner = (x == 4 || x == 8) && (y == 4 || y == 8);
            const bool cross = x == 6 || y == 6;
            const platform::Colour pixel = dc.GetPixel({x, y}) & 0xFFFFFF;
            // Pixels of the box that are neither corner nor cross, such as (5, 5), are left
            // unchecked, because the rule above does not settle them.
            if (!inBox || corner) {
                EXPECT_EQ(pixel, kWhite);
            } else if (cross) {
                EXPECT_EQ(pixel, 0u);
            }
        }
    }
    // Takes the mark out of the device, which would otherwise still hold it when it is destroyed
    // at the end of the test.
    dc.SelectObject(platform::GetStockObject(platform::kStockDefaultBitmap));
}

} // namespace
