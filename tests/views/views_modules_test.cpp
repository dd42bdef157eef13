// The views library's one reset: every piece of its state dirtied, then back at its start.
#include "views/views_modules.h"

#include <gtest/gtest.h>

#include <memory>

#include "drawing/graphics_port.h"
#include "platform/dc.h"
#include "tests/views/design_view_fixture.h"
#include "views/design_view.h"
#include "views/drawing_in_progress.h"
#include "views/picked_points.h"
#include "views/range_fairing.h"
#include "views/sectional_area.h"
#include "views/selection_sets.h"
#include "views/station_picks.h"
#include "views/view3d.h"
#include "views/view_tool_state.h"

namespace {

using designviewtest::DesignViewTest;

// Gives the views library's shared state values unlike its start, calls ResetViewsModules once and
// checks that the start values are back. The dirtying has an order: the port must be drawing to
// the image device before the sectional area graph is created on it. The port stays open across
// the reset and is closed at the very end.
TEST_F(DesignViewTest, TheLibraryResetPutsEveryPieceBackToItsStart) {
    const TViewTool startTool = GetViewTool();
    // Picks whichever of two persistent tools is not the start tool, so the reset always has
    // something to undo.
    SetViewTool(startTool == TViewTool::deleteRowOrColumn ? TViewTool::addMarker
                                                          : TViewTool::deleteRowOrColumn);
    // Outside their rectangles, so nothing is drawn.
    ZoomCrossHair() = std::make_unique<TCrossHair>(0, 0, IntRect{10, 10, 20, 20}, false);
    InsetCrossHair() = std::make_unique<TCrossHair>(0, 0, IntRect{10, 10, 20, 20}, true);
    SetDrawingInProgress(1);
    PickedPointList().entries.SetSize(2);
    // The count is kept apart from the array's size, so both are set here and both are checked
    // after the reset.
    PickedPointList().count = 2;
    LastPickedPoint().surface = 3;
    FitParameters().SetSize(4);
    platform::ImageDevice device{400, 300};
    TGraphicsPort port;
    ASSERT_TRUE(port.BeginDrawing(&device, false));
    CreateSACGraph(&port);
    ASSERT_NE(SACGraph(), nullptr);
    SetSACRange(-5.0, 5.0);
    InitSelectionSets();
    SelectionToggleMode() = true;
    SelectionReadOutMode() = true;
    LastRubberBandRect() = IntRect{1, 2, 3, 4};
    auto view = std::make_unique<TView3D>();
    // Only a raw pointer is registered and the test keeps ownership, so the reset has to clear the
    // pointer before the view is destroyed at the end of the test.
    SetCurrentView3DPointer(view.get());

    ResetViewsModules();

    EXPECT_EQ(GetViewTool(), startTool);
    EXPECT_EQ(ZoomCrossHair(), nullptr);
    EXPECT_EQ(InsetCrossHair(), nullptr);
    EXPECT_EQ(HoverViewKind(), 0);
    EXPECT_EQ(DrawingInProgress(), 0);
    EXPECT_EQ(PickedPointList().count, 0);
    EXPECT_EQ(PickedPointList().entries.Count(), 0);
    EXPECT_EQ(LastPickedPoint().surface, 0);
    EXPECT_EQ(FitParameters().Count(), 0);
    EXPECT_EQ(SACGraph(), nullptr);
    // Seeded with -1 so that the zeros expected below must have been written by GetSACRange.
    double aft = -1.0;
    double forward = -1.0;
    GetSACRange(&aft, &forward);
    EXPECT_EQ(aft, 0.0);
    EXPECT_EQ(forward, 0.0);
    for (TSelectionSet* set : {&SectionSet(), &WaterlineSet(), &EdgeSet(), &IntersectionSet()}) {
        EXPECT_FALSE(set->IsInitialised());
        EXPECT_EQ(set->SelectedCount(), 0);
    }
    EXPECT_FALSE(SelectionToggleMode());
    EXPECT_FALSE(SelectionReadOutMode());
    EXPECT_EQ(LastRubberBandRect().right, 0);
    EXPECT_EQ(LastRubberBandRect().bottom, 0);
    EXPECT_EQ(GetCurrentView3D(), nullptr);
    port.EndDrawing();
}

} // namespace
