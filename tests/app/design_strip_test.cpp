// The control strip of a design view through the program's services: a plain view of the
// framework numbered 3 (the profile's number), laid out and its strip drawn with the Wigley
// sample loaded, shows the icons 38, 39, 41 and 43 of the application's icon list.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/startup.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "drawing/bit_icon.h"
#include "drawing/drawing_services.h"
#include "drawing/graphics_port.h"
#include "framework/kv_view.h"
#include "framework/window_list.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "samples/sample_designs.h"
#include "tests/drawing/icon_ink.h"
#include "tests/support/pixels.h"

namespace {

class TProgramIcons final : public TIconList {
public:
    void Build() override {
        TIconList::Build();
        BuildIconImages(this);
    }
};

struct IconDrawing final : TDrawingServices {
    TIconList* list = nullptr;
    TIconList* IconList() override { return list; }
};

class ProfileView final : public kvTView {
public:
    std::int16_t GetId() const override { return 3; }
};

TEST(DesignStrip, ProfileViewShowsTheFourIconsAtTheirPlaces) {
    TProgramIcons icons;
    icons.Build();
    IconDrawing drawing;
    drawing.list = &icons;
    StartProgram({.drawing = &drawing});
    BuildWigleySample();
    WindowList().Clear();

    platform::WindowCreation creation;
    creation.text = "Profile";
    creation.rect = {0, 0, 420, 220};
    creation.style = platform::kWsVisible;
    platform::Window* main = platform::CreateWindowOfClass(creation);
    ASSERT_NE(main, nullptr);
    {
        ProfileView view;
        ASSERT_TRUE(
            view.Create(main, main->ClientRect(), platform::kWsChild | platform::kWsVisible, 1));
        view.Open();
        WindowList().SetCurrent(3);
        platform::ProcessWindowEvents();
        platform::Rect port;
        view.GetPortRect(&port);
        const int h = port.bottom;
        ASSERT_GT(port.right, 300);

        LayoutView(3);
        {
            TPortGuard guard(view.GetPort(), nullptr, true, false);
            DrawViewControlStrip(3);
        }
        EXPECT_EQ(ViewTables().StripShown, 1);
        platform::ProcessWindowEvents();
        const platform::PixelImage pixels =
            testsupport::PixelsOf(view.GetSafeHwnd()->Surface().Device());
        testsupport::WritePng(pixels, "design_profile_strip.png");

        // Field i starts at 30 + 85 (i - 1) and ends 2 pixels above the window's bottom; the
        // icons stand 20 or 16 pixels left of their field and 13 or 12 above its bottom.
        struct Place {
            int icon;
            int x;
            int y;
        };
        const Place places[] = {
            {38, 30 - 20, h - 2 - 13},
            {39, 115 - 16, h - 2 - 13},
            {41, 200 - 16, h - 2 - 12},
            {43, 285 - 16, h - 2 - 13},
        };
        const std::uint32_t white = testsupport::Rgb(255, 255, 255);
        int inkInBoxes = 0;
        for (const Place& p : places) {
            SCOPED_TRACE(p.icon);
            const platform::Rect box{p.x, p.y, p.x + 16, std::min(p.y + 16, h)};
            const int ink = testsupport::CountColour(pixels, box, 0); // black on white
            EXPECT_EQ(ink, testsupport::IconInkCount(*icons.GetIcon(p.icon)));
            EXPECT_EQ(testsupport::CountColour(pixels, box, white), 16 * (box.bottom - p.y) - ink);
            inkInBoxes += ink;
        }
        // Nothing else in the strip but white.
        const platform::Rect strip{0, h - 15, port.right, h};
        EXPECT_EQ(testsupport::CountColour(pixels, strip, white),
                  (strip.right - strip.left) * 15 - inkInBoxes);
    }
    WindowList().Clear();
    platform::DestroyWindow(main);
    ShutDownProgram();
}

} // namespace
