// The control strip of a design view through the program's services: a plain view of the
// framework numbered 3 (the profile's number), laid out and its strip drawn with the Wigley
// sample loaded, shows the icons 38, 39, 41 and 43 of the application's icon list, and the
// cursor read-out puts its four texts in fields 1-4; a view numbered 1 has no strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/startup.h"
#include "design/cursor_readout.h"
#include "design/design_services.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/bit_icon.h"
#include "drawing/drawing_services.h"
#include "drawing/graphics_port.h"
#include "foundation/display_units.h"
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

class NumberedView final : public kvTView {
public:
    explicit NumberedView(std::int16_t id) : id(id) {}
    std::int16_t GetId() const override { return id; }

private:
    std::int16_t id;
};

// The program's design drawing services with the text call recorded on its way through.
class TextRecorder final : public TDesignDrawingServices {
public:
    struct Text {
        std::string text;
        IntRect clip;
    };
    explicit TextRecorder(TDesignDrawingServices& program) : program(program) {}
    bool PortPrinting() override { return program.PortPrinting(); }
    void SavePortState() override { program.SavePortState(); }
    void RestorePortState() override { program.RestorePortState(); }
    void SetPortTextFont(int face, int fontIndex, double points) override {
        program.SetPortTextFont(face, fontIndex, points);
    }
    double PixelsToPointsY(double pixels) override { return program.PixelsToPointsY(pixels); }
    void EraseRectInColours(const IntRect& rect, const RGBColour16& fore,
                            const RGBColour16& back) override {
        program.EraseRectInColours(rect, fore, back);
    }
    void DrawTextClipped(const std::string& text, int x, int y, const IntRect& clip) override {
        texts.push_back({text, clip});
        program.DrawTextClipped(text, x, y, clip);
    }
    void DrawIcon(int icon, int x, int y) override { program.DrawIcon(icon, x, y); }
    std::vector<Text> texts;

private:
    TDesignDrawingServices& program;
};

// The program started with the Wigley sample and the icon list, and a top-level window for
// the views.
class DesignStrip : public testing::Test {
protected:
    void SetUp() override {
        icons.Build();
        drawing.list = &icons;
        StartProgram({.drawing = &drawing});
        BuildWigleySample();
        WindowList().Clear();
        platform::WindowCreation creation;
        creation.text = "Views";
        creation.rect = {0, 0, 420, 220};
        creation.style = platform::kWsVisible;
        main = platform::CreateWindowOfClass(creation);
        ASSERT_NE(main, nullptr);
    }
    void TearDown() override {
        WindowList().Clear();
        platform::DestroyWindow(main);
        ShutDownProgram();
    }
    // Opens the view as the current one, lays it out and draws its strip; its port height.
    int ShowStrip(NumberedView& view) {
        EXPECT_TRUE(
            view.Create(main, main->ClientRect(), platform::kWsChild | platform::kWsVisible, 1));
        view.Open();
        WindowList().SetCurrent(view.GetId());
        platform::ProcessWindowEvents();
        platform::Rect port;
        view.GetPortRect(&port);
        EXPECT_GT(port.right, 300);
        LayoutView(view.GetId());
        {
            TPortGuard guard(view.GetPort(), nullptr, PortGuardMode::kBeginDrawing);
            DrawViewControlStrip(view.GetId());
        }
        platform::ProcessWindowEvents();
        return port.bottom;
    }
    // The read-out for the pixel drawn in the view's port, its text calls recorded.
    std::vector<TextRecorder::Text> Readout(NumberedView& view, IntPoint pixel, bool snap) {
        TDesignDrawingServices& program = DesignServices().drawing.Get();
        TextRecorder recorder(program);
        DesignServices().drawing.Install(&recorder);
        {
            TPortGuard guard(view.GetPort(), nullptr, PortGuardMode::kBeginDrawing);
            DrawCursorReadout(&pixel, snap);
        }
        DesignServices().drawing.Install(&program);
        platform::ProcessWindowEvents();
        return recorder.texts;
    }
    static platform::PixelImage Pixels(NumberedView& view) {
        return testsupport::PixelsOf(view.GetSafeHwnd()->Surface().Device());
    }

    TProgramIcons icons;
    IconDrawing drawing;
    platform::Window* main = nullptr;
};

TEST_F(DesignStrip, ProfileViewShowsTheFourIconsAtTheirPlaces) {
    NumberedView view(3);
    const int h = ShowStrip(view);
    EXPECT_EQ(ViewTables().StripShown, 1);
    const platform::PixelImage pixels = Pixels(view);
    testsupport::WritePng(pixels, ::testing::TempDir() + "design_profile_strip.png");
    platform::Rect port;
    view.GetPortRect(&port);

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

// Read-out values from the zero point, heights upward, angle and distance from the anchor.
TEST_F(DesignStrip, ReadoutTextsGoToFieldsOneToFour) {
    SetLengthUnit(kLengthMetres);
    SetDefaultDecimals(3, 1);
    NumberedView view(3);
    ShowStrip(view);
    ASSERT_EQ(ViewTables().StripShown, 1);
    // The zero point and the anchor amidships 3 m below the waterline; whole-metre snapping
    // puts the cursor exactly 3 m forward of it and 3 m below it.
    SetZeroPoint(0.0, 0.0, 3.0);
    ZeroPointState().snapSize = 1.0;
    SetReadoutAnchor(0, 0, 0.0, 0.0, 3.0, 3, false);
    const TViewTables& t = ViewTables();
    const IntPoint pixel =
        DesignToViewPixels(3.0, 6.0, ViewScale(t.viewRect[view_kind::profile], 3), 3);
    const platform::PixelImage before = Pixels(view);

    const std::vector<TextRecorder::Text> texts = Readout(view, pixel, true);
    const platform::PixelImage after = Pixels(view);
    testsupport::WritePng(after, ::testing::TempDir() + "design_profile_readout.png");
    // 3 and -3 m make 315 degrees at 3 sqrt(2) = 4.2426 m.
    const char* expected[] = {"3 m", "-3 m", " 315°", "4.243 m"};
    ASSERT_EQ(texts.size(), 4u);
    const std::uint32_t white = testsupport::Rgb(255, 255, 255);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const IntRect& f = t.readoutField[i];
        EXPECT_EQ(texts[i - 1].text, expected[i - 1]);
        EXPECT_EQ(texts[i - 1].clip.left, f.left);
        EXPECT_EQ(texts[i - 1].clip.top, f.top);
        EXPECT_EQ(texts[i - 1].clip.right, f.right);
        EXPECT_EQ(texts[i - 1].clip.bottom, f.bottom);
        const platform::Rect box{f.left, f.top, f.right, f.bottom};
        const int area = (f.right - f.left) * (f.bottom - f.top);
        ASSERT_GT(area, 0);
        EXPECT_GT(area - testsupport::CountColour(after, box, white), 0) << "ink in the field";
    }
    // Nothing outside the fields changed: each text stays inside its field.
    const auto inAField = [&t](int x, int y) {
        return std::any_of(t.readoutField + 1, t.readoutField + 5, [x, y](const IntRect& f) {
            return x >= f.left && x < f.right && y >= f.top && y < f.bottom;
        });
    };
    int changedOutside = 0;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            changedOutside += !inAField(x, y) && after.At(x, y) != before.At(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(changedOutside, 0);
}

TEST_F(DesignStrip, ViewOneHasNoStripAndNoReadout) {
    NumberedView view(1);
    ShowStrip(view);
    EXPECT_EQ(ViewTables().StripShown, 0);
    const IntRect& r = ViewTables().viewRect[view_kind::perspective];
    EXPECT_TRUE(
        Readout(view, IntPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, false).empty());
}

} // namespace
