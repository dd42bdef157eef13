// The fixture of the grid, label and marker tests: the Wigley hull (L 100, T 6.25, view
// centre at x 0, z T/2) on a 1200 x 800 image port with a black background, the view origin
// at the middle of the port, and the recording services of grid_doubles.h.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "framework/window_list.h"
#include "geometry/geometry_modules.h"
#include "platform/dc.h"
#include "platform/font.h"
#include "render/element_pens.h"
#include "render/render_modules.h"
#include "render/view_point.h"
#include "tests/design/design_fixtures.h"
#include "tests/render/grid_doubles.h"
#include "tests/support/pixels.h"
#include "trimming/trim_operations.h"

namespace grid_fixture {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr std::uint32_t kGridColour = testsupport::Rgb(63, 127, 140);
constexpr std::uint32_t kDatumColour = testsupport::Rgb(255, 255, 0);
constexpr std::uint32_t kLabelColour = testsupport::Rgb(255, 255, 255);

// A text's width in the port's font in points, 72 to the inch, as it sets on paper: measured
// in the same font on a device of 7200 to the inch, where the whole-pixel advances of the
// port's coarse pixels are gone. What a label of a drawing to scale is offset by.
inline double WidthInPoints(TGraphicsPort& port, const char* text) {
    constexpr int kFine = 7200;
    LogicalFont font;
    if (!platform::GetFontRecord(port.Font().FontHandle(), &font)) {
        return 0.0;
    }
    font.height = static_cast<std::int32_t>(
        std::lround(font.height * double(kFine) / port.Context()->PixelsPerInchY()));
    platform::ImageDevice fine(8, 8, kFine);
    const platform::Font measured(font);
    const platform::ObjectHandle old = fine.SelectObject(measured.Get());
    int width = 0;
    int height = 0;
    fine.GetTextExtent(text, &width, &height);
    fine.SelectObject(old);
    return width * 72.0 / kFine;
}

class GridFixture : public testing::Test {
protected:
    void SetUp() override {
        ResetGeometryModules();
        ResetDesignModules();
        ResetRenderModules();
        SetSurfaceTrimmingMode(1);
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        SetPortColours(RGBColour16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0}, RGBColour16{});
        Erase();
        WindowList().SetCurrent(0);
        design_fixtures::BuildWigleyDesign(); // the view tables at their start values
        DisplaySwitches().ShowDatumWaterline = 1; // as an attached design has it
        for (int kind : {1, 2, 3, 4, 22}) {
            ViewTables().viewOrigin[kind] = IntPoint{kWidth / 2, kHeight / 2};
        }
    }
    void TearDown() override {
        SetCurrentTransform(nullptr);
        ResetRenderModules();
        SetCurrentPort(nullptr);
        port.EndDrawing();
        WindowList().SetCurrent(0);
        ResetGeometryModules();
        ResetDesignModules();
    }
    void Erase() { port.EraseRect({0, 0, kWidth, kHeight}); }
    TViewScale Scale(int kind) const { return ViewScale(rect, kind); }
    // The profile's pixel of design (x, z): the view centre (0, T/2) at the origin.
    double Column(double x) const { return kWidth / 2.0 + x / Scale(3).sx; }
    double Row(double z) const {
        return kHeight / 2.0 + (z - design_fixtures::kDraft / 2.0) / Scale(3).sy;
    }
    // The colour within one pixel of (x, y).
    bool Near(double x, double y, std::uint32_t colour) const {
        const platform::PixelImage image = testsupport::PixelsOf(device);
        const int px = static_cast<int>(std::lround(x));
        const int py = static_cast<int>(std::lround(y));
        return testsupport::CountColour(image, {px - 1, py - 1, px + 2, py + 2}, colour) > 0;
    }
    static platform::Point Pen() {
        platform::Point p;
        GetPenPosition(&p);
        return p;
    }

    GridRecordingServices services;
    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
    IntRect rect{0, 0, kWidth, kHeight};
};

} // namespace grid_fixture
