// The fixture of the reference-mark and datum tests: the grid fixture's Wigley profile on a
// black 1200 x 800 port with the stage datum points set, and the ink of a text drawn alone
// with DrawString, to compare a drawn label with.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "design/design_state.h"
#include "design/view_mapping.h"
#include "drawing/graphics_port.h"
#include "render/datum_drawing.h" // ForgetPlacedLabels
#include "sections/down_flooding.h"
#include "sections/section_modules.h"
#include "sections/stage_records.h"
#include "sections/stage_refresh.h"
#include "tests/render/grid_fixture.h"
#include "tests/support/pixels.h"

namespace marks_fixture {

constexpr std::uint32_t kWhite = testsupport::Rgb(255, 255, 255);
constexpr std::uint32_t kCyan = testsupport::Rgb(0, 255, 255);
constexpr std::uint32_t kYellow = testsupport::Rgb(255, 255, 0);

class MarksFixture : public grid_fixture::GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        ResetSectionModules();
        ForgetPlacedLabels();
        SetStageDatumPoints();
    }
    void TearDown() override {
        SetPrintingFlag(false);
        ResetSectionModules();
        GridFixture::TearDown();
    }
    // The port black again, with the fixture's colours (a label leaves the back colour).
    void Erase() {
        SetPortColours(RGBColour16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0}, RGBColour16{});
        GridFixture::Erase();
    }
    int FontSize() const { return port.Font().Style().pointSize; }
    IntPoint Pixel(double x, double y, double z, int kind = 3) const {
        return ProjectToView(x, y, z, kind, Scale(kind), true);
    }
    // The text drawn with DrawString at (x, y) in colour on a black port like this one.
    platform::PixelImage TextAlone(const std::string& text, int x, int y,
                                   const RGBColour16& colour) {
        platform::ImageDevice alone{grid_fixture::kWidth, grid_fixture::kHeight};
        TGraphicsPort other;
        other.BeginDrawing(&alone, false);
        TGraphicsPort* previous = CurrentPort();
        SetCurrentPort(&other);
        SetPortColours(RGBColour16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0}, RGBColour16{});
        other.EraseRect({0, 0, grid_fixture::kWidth, grid_fixture::kHeight});
        other.SetForeColour(colour);
        other.MoveTo(x, y);
        other.DrawString(text);
        platform::PixelImage image = testsupport::PixelsOf(alone);
        SetCurrentPort(previous);
        other.EndDrawing();
        return image;
    }
    // Within the bounds of the text's ink (one pixel more each side) but outside skip, the
    // port holds that colour exactly where the text drawn alone does; with exact false, at
    // least there.
    ::testing::AssertionResult SameInk(const platform::PixelImage& alone, std::uint32_t colour,
                                       bool exact = true, platform::Rect skip = {}) {
        const platform::Rect box = testsupport::ColourBounds(alone, colour);
        if (box.right <= box.left) {
            return ::testing::AssertionFailure() << "the text has no ink";
        }
        const platform::PixelImage drawn = testsupport::PixelsOf(device);
        for (int y = box.top - 1; y <= box.bottom; ++y) {
            for (int x = box.left - 1; x <= box.right; ++x) {
                if (x >= skip.left && x < skip.right && y >= skip.top && y < skip.bottom) {
                    continue;
                }
                const bool ink = alone.At(x, y) == colour;
                if (ink != (drawn.At(x, y) == colour) && (exact || ink)) {
                    return ::testing::AssertionFailure() << "differs at (" << x << ", " << y << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }
    bool InkAt(int x, int y, std::uint32_t colour) const {
        return testsupport::PixelsOf(device).At(x, y) == colour;
    }
};

inline RGBColour16 Colour16(int r, int g, int b) {
    return RGBColour16{static_cast<std::uint16_t>(r * 257), static_cast<std::uint16_t>(g * 257),
                       static_cast<std::uint16_t>(b * 257), 0, 0};
}

} // namespace marks_fixture
