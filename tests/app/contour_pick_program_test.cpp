// Picking contour curves in the program started on samples/wigley.tld: the pick tool's clicks
// and the mouse's moves over the hull in all four kinds, with the selection sets as the
// program leaves them (never initialised) and with them initialised, where a click on a drawn
// section of the body plan selects and highlights it and a hover names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "document/ondrel_app.h"
#include "foundation/rgb_colour.h"
#include "framework/main_frame.h"
#include "framework/status_bar.h"
#include "geometry/surface_list.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "render/element_pens.h"
#include "tests/app/midship_section.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "tests/support/pixels.h"
#include "views/hull_view.h"
#include "views/selection_sets.h"

namespace {

using testsupport::Rgb;

constexpr std::uint32_t kHighlightInk = Rgb(0xFF, 0x80, 0x00);
constexpr std::uint32_t kSectionInk = Rgb(0x00, 0xFF, 0x80);

void Command(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

platform::PixelImage Shown(OndrelView* view) {
    return testsupport::PixelsOf(view->GetSafeHwnd()->Surface().Device());
}

platform::PixelImage Grab(OndrelView* view) {
    view->GetSafeHwnd()->Invalidate(true);
    view->GetSafeHwnd()->UpdateNow();
    return Shown(view);
}

void Mouse(OndrelView* view, platform::ProbeMouse action, int x, int y) {
    platform::SetPointerPosition(view->GetSafeHwnd(), x, y);
    ASSERT_TRUE(platform::PostMouseEvent(view->GetSafeHwnd(), action,
                                         platform::ProbeButton::kLeft, x, y));
    platform::ProcessPendingEvents();
}

class ContourPickProgram : public testing::Test {
protected:
    void SetUp() override {
        platform::DeleteSettingsKey("");
        sample = CopySample("wigley.tld", "contour_pick_wigley.tld");
    }
    void TearDown() override {
        ResetSelectionSets();
        std::filesystem::remove(sample);
        platform::DeleteSettingsKey("");
    }
    // The hull view with the highlight and the sections in inks of their own.
    static OndrelView* View() {
        SetElementTableColour(element_kind::highlighting, RGBColour16{0xFFFF, 0x8080, 0});
        SetElementTableColour(element_kind::sections, RGBColour16{0, 0xFFFF, 0x8080});
        return FindHullView();
    }
    std::string sample;
};

TEST_F(ContourPickProgram, WithTheSetsAsTheProgramLeavesThemNothingIsPickedOrNamed) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = View();
        ASSERT_NE(view, nullptr);
        for (const int kind : {kCommandMenuPerspective, kCommandMenuBodyPlan,
                               kCommandMenuProfile, kCommandMenuPlan}) {
            SCOPED_TRACE(kind);
            Command(kind);
            const platform::PixelImage drawn = Grab(view);
            const platform::WindowRect client = view->GetSafeHwnd()->ClientRect();
            // Across the middle of the view, where the hull is drawn in every kind.
            for (int i = 1; i <= 7; ++i) {
                const int x = client.Width() * i / 8;
                const int y = client.Height() / 2;
                Mouse(view, platform::ProbeMouse::kMove, x, y);
                EXPECT_EQ(GetStatusText(), "");
                Mouse(view, platform::ProbeMouse::kClick, x, y);
            }
            EXPECT_EQ(SelectedElementCount(), 0);
            EXPECT_EQ(testsupport::CountColour(Shown(view), kHighlightInk), 0);
            EXPECT_EQ(testsupport::CountColour(drawn, kHighlightInk), 0);
        }
    });
}

TEST_F(ContourPickProgram, AnInitialisedSetTakesTheSectionClickedInTheBodyPlan) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = View();
        ASSERT_NE(view, nullptr);
        ASSERT_GT(ShowMidshipSection(), 0); // the midship station as the current section
        InitSelectionSets();
        ResizeSelectionSets();
        Command(kCommandMenuBodyPlan);
        const platform::PixelImage drawn = Grab(view);
        const platform::Rect ink = testsupport::ColourBounds(drawn, kSectionInk);
        ASSERT_GT(ink.right, ink.left) << "the body plan draws sections";
        // The section ink on the row through the middle of the sections' box.
        const int y = (ink.top + ink.bottom) / 2;
        int x = -1;
        for (int px = ink.left; px < ink.right && x < 0; ++px) {
            x = drawn.At(px, y) == kSectionInk ? px : -1;
        }
        ASSERT_GE(x, 0);

        Mouse(view, platform::ProbeMouse::kMove, x, y);
        const std::string named = GetStatusText();
        EXPECT_EQ(SelectedElementCount(), 0) << "a hover only names";
        Mouse(view, platform::ProbeMouse::kClick, x, y);
        ASSERT_EQ(SectionSet().SelectedCount(), 1);
        const std::int32_t item = SectionSet().FirstSelected();
        std::string surface;
        GetSurfaceName(SectionSet().SurfaceOfItem(item), &surface);
        EXPECT_EQ(named, surface + " " + GetStationName(SectionSet().IndexInSurface(item)));
        EXPECT_GT(testsupport::CountColour(Shown(view), kHighlightInk), 0);

        // Far from every curve: the status text is cleared and a plain click deselects.
        Mouse(view, platform::ProbeMouse::kMove, 2, 2);
        EXPECT_EQ(GetStatusText(), "");
        Mouse(view, platform::ProbeMouse::kClick, 2, 2);
        EXPECT_EQ(SelectedElementCount(), 0);
        EXPECT_EQ(testsupport::CountColour(Shown(view), kHighlightInk), 0) << "unhighlighted";
    });
}

} // namespace
