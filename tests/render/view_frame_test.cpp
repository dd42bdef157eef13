// The design views' frame overlay and the body plan's panels: the frame lines and the strip,
// the row selector's markers and the inset plan's station lines.
#include "design/view_tables.h"
#include "render/view_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/design_grid.h"
#include "design/design_services.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/element_pens.h"
#include "tests/render/marks_fixture.h"

namespace {

using testsupport::PixelsOf;

constexpr std::uint32_t kBackground = testsupport::Rgb(0x40, 0x64, 0x64);
constexpr std::uint32_t kPanelWhite = testsupport::Rgb(255, 255, 255);
constexpr std::uint32_t kInk = testsupport::Rgb(0, 0, 0);

// The window of every view is the fixture's port; the drawing's icons and strip erases kept.
struct TFrameDesignServices : TDesignFrameworkServices, TDesignDrawingServices {
    struct TIcon {
        int icon, x, y;
    };
    int currentView = 0;
    std::vector<TIcon> icons;
    std::vector<IntRect> erased;
    int CurrentViewNumber() override { return currentView; }
    bool ViewPortRect(int /*view*/, IntRect* rect) override {
        *rect = IntRect{0, 0, grid_fixture::kWidth, grid_fixture::kHeight};
        return true;
    }
    void EraseRectInColours(const IntRect& rect, const RGBColour16& /*fore*/,
                            const RGBColour16& /*back*/) override {
        erased.push_back(rect);
    }
    void DrawIcon(int icon, int x, int y) override { icons.push_back({icon, x, y}); }
};

class ViewFrame : public marks_fixture::MarksFixture {
protected:
    void SetUp() override {
        MarksFixture::SetUp();
        DesignServices().framework.Install(&design);
        DesignServices().drawing.Install(&design);
        SetBodyPlanPanelsSwitch(0);
    }
    void TearDown() override {
        SetBodyPlanPanelsSwitch(0);
        DesignDrawingSettings() = TDesignDrawingSettings{};
        DesignServices().framework.Install(nullptr);
        DesignServices().drawing.Install(nullptr);
        MarksFixture::TearDown();
    }
    // The view laid out as the current one in the fixture's port.
    void MakeCurrent(int kind) {
        design.currentView = kind;
        LayoutView(kind);
    }
    // The row selector's marker x of row i in rect for a net of highest row index m.
    static int MarkerX(const IntRect& r, int m, int i) {
        const double w = r.right - r.left - 11;
        return static_cast<int>(std::lround(r.left + 6 + (m == 0 ? w / 2 : w / m * i))) - 3;
    }
    // The row selector's markers among the drawn icons (the strip draws its own).
    std::vector<TFrameDesignServices::TIcon> RowIcons() const {
        std::vector<TFrameDesignServices::TIcon> rows;
        for (const TFrameDesignServices::TIcon& icon : design.icons) {
            if (icon.icon == 33 || icon.icon == 34) {
                rows.push_back(icon);
            }
        }
        return rows;
    }
    std::uint32_t At(int x, int y) const { return PixelsOf(device).At(x, y); }

    TFrameDesignServices design;
};

TEST_F(ViewFrame, FrameLinesInTheBackgroundColourThenTheStrip) {
    for (int kind : {1, 2, 3, 4, 22}) {
        SCOPED_TRACE(kind);
        Erase();
        design.erased.clear();
        MakeCurrent(kind);
        ViewTables().StripShown = 0;
        RGBColour16 fore, back;
        GetPortColours(&fore, &back);
        DrawViewFrameOverlay(kind);
        EXPECT_EQ(At(300, 0), kBackground); // the top line
        EXPECT_EQ(At(grid_fixture::kWidth - 1 - 1, 0), kBackground);
        EXPECT_EQ(At(grid_fixture::kWidth - 15, 400), kBackground); // the strip's left border
        EXPECT_EQ(At(grid_fixture::kWidth - 14, 400), 0u);
        EXPECT_EQ(At(300, 1), 0u);
        EXPECT_TRUE(RowIcons().empty()); // no panels
        const IntRect& vr = ViewTables().viewRect[kind];
        if (kind == 1) {
            EXPECT_TRUE(design.erased.empty()); // the perspective view has no strip
            continue;
        }
        ASSERT_EQ(design.erased.size(), 1u);
        EXPECT_EQ(design.erased[0].top, vr.bottom);
        EXPECT_EQ(design.erased[0].bottom, vr.bottom + 15);
        EXPECT_EQ(ViewTables().StripShown, 1);
        RGBColour16 foreAfter, backAfter;
        GetPortColours(&foreAfter, &backAfter); // the colours put back
        EXPECT_EQ(foreAfter.red, fore.red);
        EXPECT_EQ(backAfter.green, back.green);
    }
    // Any other kind: only the strip's part, no lines.
    Erase();
    MakeCurrent(5);
    DrawViewFrameOverlay(5);
    EXPECT_EQ(At(300, 0), 0u);
}

TEST_F(ViewFrame, BodyPlanPanelsOnlyWithTheirSwitch) {
    MakeCurrent(2);
    DrawViewFrameOverlay(2);
    EXPECT_TRUE(RowIcons().empty());
    EXPECT_EQ(At(ViewTables().keyPlanRect.left + 20, ViewTables().keyPlanRect.top + 20), 0u);
    SetBodyPlanPanelsSwitch(1);
    DrawViewFrameOverlay(2);
    EXPECT_EQ(RowIcons().size(), 3u);
    EXPECT_EQ(ViewTables().viewRect[view_kind::keyPlan].left, ViewTables().keyPlanRect.left);
    EXPECT_EQ(ViewTables().viewRect[view_kind::keyPlan].bottom, ViewTables().keyPlanRect.bottom);
    // The profile never shows them.
    design.icons.clear();
    MakeCurrent(3);
    DrawViewFrameOverlay(3);
    EXPECT_TRUE(RowIcons().empty());
}

TEST_F(ViewFrame, RowSelectorMarksTheBodyPlanRow) {
    MakeCurrent(2);
    const IntRect bar = ViewTables().keyPlanBar;
    TSurface* s = GetSurface(GetCurrentSurface());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->maxRow, 2);
    s->bodyPlanRow = 1;
    DrawSurfaceColumnPanel(bar);
    ASSERT_EQ(design.icons.size(), 3u);
    for (int i = 0; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(design.icons[i].icon, i == 1 ? 33 : 34);
        EXPECT_EQ(design.icons[i].x, MarkerX(bar, 2, i));
        EXPECT_EQ(design.icons[i].x, ColumnMarkerX(bar, i));
        EXPECT_EQ(design.icons[i].y, bar.top + 3);
    }
    EXPECT_EQ(design.icons[0].x, bar.left + 3);
    EXPECT_EQ(design.icons[2].x, bar.right - 8);
    // The inside cleared to white.
    EXPECT_EQ(At(bar.left + 1, bar.top + 1), kPanelWhite);
    EXPECT_EQ(At(bar.right - 1, bar.bottom - 1), kPanelWhite);
    // One row: its marker at the middle.
    design.icons.clear();
    s->maxRow = 0;
    s->bodyPlanRow = 0;
    DrawSurfaceColumnPanel(bar);
    s->maxRow = 2;
    ASSERT_EQ(design.icons.size(), 1u);
    EXPECT_EQ(design.icons[0].icon, 33);
    EXPECT_EQ(design.icons[0].x, MarkerX(bar, 0, 0));
    EXPECT_EQ(design.icons[0].x, std::lround((bar.left + bar.right + 1) / 2.0) - 3);
    // No surfaces: nothing drawn, marker 0.
    design.icons.clear();
    design_fixtures::ResetDesignModel();
    DrawSurfaceColumnPanel(bar);
    EXPECT_TRUE(design.icons.empty());
    EXPECT_EQ(ColumnMarkerX(bar, 0), 0);
}

TEST_F(ViewFrame, StationPanelTicksAndTheCurrentStation) {
    MakeCurrent(2);
    const IntRect key = ViewTables().keyPlanRect;
    for (double x : {-40.0, 0.0, 30.0}) {
        AddStationIfRoom(x);
    }
    ASSERT_EQ(StationCount(), 3);
    SetCurrentStation(2);
    DesignDrawingSettings().ShowSurfaces = 0;
    DisplaySwitches().ShowSections = 0;
    DisplaySwitches().ShowCurrentSection = 1;
    ViewTables().viewRect[view_kind::keyPlan] = key;
    DrawStationPanel(key);
    const TViewScale scale = ViewScale(key, 0);
    const int band = (key.top + 6 + key.bottom - 2) / 2;
    int previous = key.left;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // The station's pixel in the inset: x over the scale from the inset's origin.
        const int p = static_cast<int>(std::lround(ViewTables().viewOrigin[view_kind::keyPlan].x +
                                                   StationPosition(i) / scale.sx));
        EXPECT_EQ(p, DesignToViewPixels(StationPosition(i), 0.0, scale, 0).x);
        EXPECT_GT(p, previous + 2);
        previous = p;
        EXPECT_EQ(At(p, key.top + 3), kInk); // the tick
        EXPECT_EQ(At(p - 2, key.top + 3), kPanelWhite);
        const bool current = i == 2;
        EXPECT_EQ(At(p, band), current ? kInk : kPanelWhite);
        EXPECT_EQ(At(p - 1, band), current ? kInk : kPanelWhite);
        EXPECT_EQ(At(p + 1, band), current ? kInk : kPanelWhite);
        EXPECT_EQ(At(p + 2, band), kPanelWhite);
    }
    // Every station's line with ShowSections, the current one still flanked.
    DisplaySwitches().ShowSections = 1;
    DrawStationPanel(key);
    const int p1 = DesignToViewPixels(StationPosition(1), 0.0, scale, 0).x;
    EXPECT_EQ(At(p1, band), kInk);
    EXPECT_EQ(At(p1 + 1, band), kPanelWhite);
    // Nothing outside the inset.
    EXPECT_EQ(At(key.left - 1, band), 0u);
    EXPECT_EQ(At(key.right + 1, band), 0u);
}

TEST_F(ViewFrame, StationPanelDrawsThePlanWhenSurfacesAreShown) {
    MakeCurrent(2);
    const IntRect key = ViewTables().keyPlanRect;
    const platform::Rect inside{key.left + 1, key.top + 6, key.right - 1, key.bottom - 2};
    ViewTables().viewRect[view_kind::keyPlan] = key;
    DesignDrawingSettings().ShowSurfaces = 0;
    DrawStationPanel(key);
    const int blank = testsupport::CountColour(PixelsOf(device), inside, kPanelWhite);
    DesignDrawingSettings().ShowSurfaces = 1;
    DrawStationPanel(key);
    EXPECT_LT(testsupport::CountColour(PixelsOf(device), inside, kPanelWhite), blank);
}

} // namespace
