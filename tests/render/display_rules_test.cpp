// Which surface elements each pass of a view draws: one table of switch settings, surface
// attributes and the answers of the predicates, from the two passes of the profile and the
// plan to the split body plan and the bonded edges of two surfaces.
#include <gtest/gtest.h>

#include <functional>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "geometry/curve.h"
#include "geometry/curve_ops.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/display_rules.h"

namespace {

// Station 1's section of surface s lies at x, one point; station 2's section is empty.
void SetSection(int s, double x) {
    // The fixture stores 10.001, but BodyPlanSplitPosition() has to answer exactly 10.0, or the
    // cases with a section at x = 10.0 would no longer sit on the split. A failed ASSERT leaves
    // only this helper; the case's question is still asked afterwards.
    ASSERT_EQ(BodyPlanSplitPosition(), 10.0);
    // A reference into the surface's own list, so the append below changes the design itself. The
    // section must still be empty, which holds because SetUp rebuilds the surfaces before each
    // case and a case calls this helper at most once.
    TCurve& section = GetSurface(s)->sections.At(1);
    TCurvePoint p;
    // The split cases vary x alone: 5 lies aft of the split, 15 forward of it and 10 on it. The
    // other two coordinates are the same in all of them.
    MakeCurvePoint(&p, x, 1.0, 2.0);
    ASSERT_EQ(AppendCurvePointValue(p, section), 1);
}

// The predicates take a few numbers and read the rest from module-level state: the switches, the
// surface list, the stations and the split position. The fixture therefore builds a small design
// of three stations and two like surfaces, and clears it again so that later tests in the same
// process don't inherit it.
class DisplayRules : public testing::Test {
protected:
    // Called by googletest before the test and again for each row of the table, so it has to give
    // the same state however the previous row left things.
    void SetUp() override {
        // The list must start empty here, because the loop below adds two surfaces and then
        // addresses them as 1 and 2. SetUp resets no bonds itself, so bonds set by an earlier row
        // have to go with the old surfaces.
        InitSurfaceModule();
        InitZeroPointModule();
        InitDesignGrid();
        SetDesignLoaded(1);
        AddStationIfRoom(1.0);
        AddStationIfRoom(2.0);
        AddStationIfRoom(3.0);
        // With the sections switch off and the current-section switch on, SectionShownFor must
        // answer 1 for station 2 and 0 for station 1.
        SetCurrentStation(2);
        ZeroPointState().splitPosition = 10.001; // the body plan splits at x = 10
        // Both surfaces start with the attributes that let a pass through: visible, symmetrical,
        // split allowed and unlocked. A row then changes only what it is about.
        for (int s = 1; s <= 2; ++s) {
            ASSERT_EQ(AddSurface(), 1);
            TSurface& surface = *GetSurface(s);
            surface.visible = 1;
            surface.symmetrical = 1;
            surface.splitDisplay = 1;
            surface.lockState = 0;
            // Sections for stations 1 and 2, though there are three stations. Both start without
            // points: SetSection fills the first, and the empty-section cases ask about the
            // second.
            ASSERT_EQ(surface.sections.SetCount(2), 1);
        }
        // Assigns over the shared switches, so a reference taken earlier, like show in the test,
        // stays valid. The rows that set ShowContours or ShowEdges to 0 rely on both being on by
        // default.
        DisplaySwitches() = TDisplaySwitches{};
    }
    void TearDown() override {
        DisplaySwitches() = TDisplaySwitches{};
        SetDesignLoaded(0);
        InitDesignGrid();
        InitSurfaceModule();
        InitZeroPointModule();
    }
};

// In the predicates that take a pass it comes last, with the view kind before it: 1 perspective, 2
// body plan, 3 profile, 4 plan. The surface number precedes the kind, and a waterline, station or
// edge index precedes the surface. So IsWaterlineDrawn(3, 1, 4, 0) asks for waterline 3 of surface
// 1 in pass 0 of the plan.
TEST_F(DisplayRules, EachPassDrawsWhatItsSwitchesAndSurfacesAllow) {
    TDisplaySwitches& show = DisplaySwitches();
    struct Case {
        const char* name;
        // std::function lets rows with and without a capture of show share one array type. Nothing
        // runs while the table is built; the change waits until the loop has reset the state.
        std::function<void()> set;
        std::function<int()> ask;
        int expected;
    };
    // In the plan, waterlines and diagonals share the two passes: with both switches on, pass 1
    // holds the waterlines and pass 0 the diagonals, while diagonals alone get both passes. For an
    // edge bonded between surfaces 1 and 2, surface 1 draws it and surface 2 skips it, unless
    // surface 1 is hidden.
    const Case cases[] = {
        {"pass 1 of a hidden surface is shown", [] { GetSurface(1)->visible = 0; },
         [] { return IsSurfaceShown(1, 4, 1); }, 1},
        {"pass 0 of a symmetrical surface", [] {}, [] { return IsSurfaceShown(1, 4, 0); }, 1},
        {"pass 0 of an unsymmetrical surface", [] { GetSurface(1)->symmetrical = 0; },
         [] { return IsSurfaceShown(1, 4, 0); }, 0},
        {"no pass 0 in the profile", [] {}, [] { return IsSurfaceShown(1, 3, 0); }, 0},
        {"profile: no buttock in pass 0", [&] { show.ShowButtocks = 1; },
         [] { return IsButtockDrawn(1, 1, 3, 0); }, 0},
        {"profile: buttocks in pass 1", [&] { show.ShowButtocks = 1; },
         [] { return IsButtockDrawn(1, 1, 3, 1); }, 1},
        {"profile: no diagonal in pass 0", [&] { show.ShowDiagonals = 1; },
         [] { return IsDiagonalDrawn(1, 1, 3, 0); }, 0},
        {"profile: no plane section in pass 0", [&] { show.ShowInclinedSections = 1; },
         [] { return IsPlaneSectionDrawn(1, 1, 3, 0); }, 0},
        {"profile: no edge in pass 0", [] {}, [] { return IsEdgeDrawn(4, 1, 3, 0); }, 0},
        {"buttocks need the contours", [&] { show.ShowButtocks = 1, show.ShowContours = 0; },
         [] { return IsButtockDrawn(1, 1, 1, 1); }, 0},
        {"buttocks of a hidden surface", [&] { show.ShowButtocks = 1, GetSurface(1)->visible = 0; },
         [] { return IsButtockDrawn(1, 1, 1, 1); }, 0},
        {"plan, waterlines and diagonals: waterline pass 1",
         [&] { show.ShowWaterlines = show.ShowDiagonals = 1; },
         [] { return IsWaterlineDrawn(3, 1, 4, 1); }, 1},
        {"plan, waterlines and diagonals: no waterline in pass 0",
         [&] { show.ShowWaterlines = show.ShowDiagonals = 1; },
         [] { return IsWaterlineDrawn(3, 1, 4, 0); }, 0},
        {"plan, waterlines and diagonals: diagonal pass 0",
         [&] { show.ShowWaterlines = show.ShowDiagonals = 1; },
         [] { return IsDiagonalDrawn(1, 1, 4, 0); }, 1},
        {"plan, waterlines and diagonals: no diagonal in pass 1",
         [&] { show.ShowWaterlines = show.ShowDiagonals = 1; },
         [] { return IsDiagonalDrawn(1, 1, 4, 1); }, 0},
        {"plan, waterlines alone: pass 0", [&] { show.ShowWaterlines = 1; },
         [] { return IsWaterlineDrawn(3, 1, 4, 0); }, 1},
        {"plan, diagonals alone: pass 0", [&] { show.ShowDiagonals = 1; },
         [] { return IsDiagonalDrawn(1, 1, 4, 0); }, 1},
        {"plan, diagonals alone: pass 1", [&] { show.ShowDiagonals = 1; },
         [] { return IsDiagonalDrawn(1, 1, 4, 1); }, 1},
        {"waterlines of an unsymmetrical surface in pass 0",
         [&] { show.ShowWaterlines = 1, GetSurface(1)->symmetrical = 0; },
         [] { return IsWaterlineDrawn(3, 1, 1, 0); }, 0},
        {"half display: waterlines in pass 1 only",
         [&] { show.ShowWaterlines = show.SplitDisplaySwitch = 1; },
         [] { return IsWaterlineDrawn(3, 1, 1, 0); }, 0},
        {"datum waterline alone: waterline 0", [&] { show.ShowDatumWaterline = 1; },
         [] { return IsWaterlineDrawn(0, 1, 4, 1); }, 1},
        {"datum waterline alone: not waterline 1", [&] { show.ShowDatumWaterline = 1; },
         [] { return IsWaterlineDrawn(1, 1, 4, 1); }, 0},
        {"waterlines without the datum waterline: not waterline 0", [&] { show.ShowWaterlines = 1; },
         [] { return IsWaterlineDrawn(0, 1, 1, 1); }, 0},
        {"waterlines without the datum waterline: waterline 1", [&] { show.ShowWaterlines = 1; },
         [] { return IsWaterlineDrawn(1, 1, 1, 1); }, 1},
        {"waterlines without the contours switch",
         [&] { show.ShowWaterlines = 1, show.ShowContours = 0; },
         [] { return IsWaterlineDrawn(1, 1, 4, 1); }, 1},
        {"no waterlines in the body plan", [&] { show.ShowWaterlines = 1; },
         [] { return WaterlinesShownFor(1, 2); }, 0},
        {"current section alone: the current station", [&] { SetSection(1, 5.0); },
         [] { return SectionShownFor(2, 1, 2); }, 1},
        {"current section alone: not another", [&] { SetSection(1, 5.0); },
         [] { return SectionShownFor(1, 1, 2); }, 0},
        {"sections in the plan", [&] { show.ShowSections = 1; },
         [] { return SectionsShownFor(1, 4); }, 0},
        {"an empty section is not drawn in the body plan", [&] { show.ShowSections = 1; },
         [] { return IsSectionDrawn(2, 1, 2, 1); }, 0},
        {"an empty section is drawn in the perspective", [&] { show.ShowSections = 1; },
         [] { return IsSectionDrawn(2, 1, 1, 1); }, 1},
        {"split body plan: forward section in pass 1",
         [&] { show.ShowSections = show.SplitDisplaySwitch = 1, SetSection(1, 15.0); },
         [] { return IsSectionDrawn(1, 1, 2, 1); }, 1},
        {"split body plan: forward section not in pass 0",
         [&] { show.ShowSections = show.SplitDisplaySwitch = 1, SetSection(1, 15.0); },
         [] { return IsSectionDrawn(1, 1, 2, 0); }, 0},
        {"split body plan: aft section in pass 0",
         [&] { show.ShowSections = show.SplitDisplaySwitch = 1, SetSection(1, 5.0); },
         [] { return IsSectionDrawn(1, 1, 2, 0); }, 1},
        {"split body plan: aft section not in pass 1",
         [&] { show.ShowSections = show.SplitDisplaySwitch = 1, SetSection(1, 5.0); },
         [] { return IsSectionDrawn(1, 1, 2, 1); }, 0},
        {"split body plan: a section at the split in pass 0",
         [&] {
             // A section exactly on the split belongs to both halves: this row expects pass 0 to
             // draw it and the next row expects pass 1 to. At x = 5 or 15 just one pass does, so a
             // strict comparison on either side would fail one of these two rows.
             show.ShowSections = show.SplitDisplaySwitch = 1;
             SetSection(1, 10.0);
         },
         [] { return IsSectionDrawn(1, 1, 2, 0); }, 1},
        {"split body plan: a section at the split in pass 1",
         [&] {
             show.ShowSections = show.SplitDisplaySwitch = 1;
             SetSection(1, 10.0);
         },
         [] { return IsSectionDrawn(1, 1, 2, 1); }, 1},
        {"split body plan: no pass 0 without the surface's split flag",
         [&] {
             // The switches and x = 5 are those of the aft row that expects 1 in pass 0, so the 0
             // here comes from the surface's flag alone. Pass 0 needs both the view's switch and
             // that flag.
             show.ShowSections = show.SplitDisplaySwitch = 1;
             SetSection(1, 5.0);
             GetSurface(1)->splitDisplay = 0;
         },
         [] { return IsSectionDrawn(1, 1, 2, 0); }, 0},
        {"bonded edges on: the lower surface draws the edge",
         [&] { show.ShowBondedEdges = 1, GetSurface(1)->bonds[2].partner = 2; },
         [] { return IsEdgeDrawn(2, 1, 4, 1); }, 1},
        {"bonded edges on: the higher surface skips it",
         [&] { show.ShowBondedEdges = 1, GetSurface(2)->bonds[0].partner = 1; },
         [] { return IsEdgeDrawn(0, 2, 4, 1); }, 0},
        {"bonded edges and parametrics off: neither draws it",
         [] { GetSurface(1)->bonds[2].partner = 2; }, [] { return IsEdgeDrawn(2, 1, 4, 1); }, 0},
        {"a bond to a hidden surface is drawn",
         [] { GetSurface(2)->bonds[0].partner = 1, GetSurface(1)->visible = 0; },
         [] { return IsEdgeDrawn(0, 2, 4, 1); }, 1},
        {"edges off: an unbonded edge skipped", [&] { show.ShowEdges = 0; },
         [] { return SkipSharedEdge(1, 0, 1); }, 1},
        {"edges off: a bonded edge skipped", [&] { show.ShowEdges = 0; },
         [] { return SkipSharedEdge(2, 1, 0); }, 1},
        {"net: a row shared with a lower unlocked surface is passed through", [] {},
         [] { return SkipSharedEdge(2, 1, 0); }, 1},
        {"net: a row shared with a lower locked surface is drawn",
         [] { GetSurface(1)->lockState = 1; }, [] { return SkipSharedEdge(2, 1, 0); }, 0},
        {"stringers follow the surface's pass", [&] { show.ShowSurfaceCurves = 1; },
         [] { return AreStringersDrawn(1, 1, 3, 0); }, 0},
        {"stringers in pass 1", [&] { show.ShowSurfaceCurves = 1; },
         [] { return AreStringersDrawn(1, 1, 3, 1); }, 1},
        {"plane sections in every kind", [&] { show.ShowInclinedSections = 1; },
         [] { return PlaneSectionsShownFor(1, 22); }, 1},
        {"no view kind is passive", [] {}, [] { return IsViewKindPassive(2); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows leave switches, visibility, lock state and bonds changed, and without this call
        // those changes would add up. An ASSERT that fails inside SetUp returns to this loop and
        // does not end the test.
        SetUp();
        // Has to follow SetUp, which resets the switches, and to precede set, so that a row can
        // still override it.
        show.ShowCurrentSection = 1; // the start values, sections by the current station
        c.set();
        // EXPECT lets the remaining rows run after a mismatch; the trace names the row that
        // failed.
        EXPECT_EQ(c.ask(), c.expected);
    }
}

} // namespace
