// The selection sets of the contour families on a design of 3 surfaces and 12 stations: item
// numbering and names, the order of selection, whole-set selection, resizing after the grid or
// the surfaces change, the parametric-line ranges and the marking of selected contours.
#include "views/selection_sets.h"

#include <gtest/gtest.h>

#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/keys.h"
#include "tests/design/design_fixtures.h"
#include "tests/views/selection_design.h"

namespace {

using selectiontest::kStations;

// Lists the selected items in the order they were selected. The entries of the order count from 1
// up to SelectedCount.
std::vector<int> OrderOf(const TSelectionSet& set) {
    std::vector<int> order;
    for (int n = 1; n <= set.SelectedCount(); ++n) {
        order.push_back(set.OrderAt(n));
    }
    return order;
}

using SelectionSets = selectiontest::SelectionDesign;

// An item number is (surface - 1) * elements per surface + index. With 12 stations item 14 is 12 +
// 2, the second station of surface 2, and 36 is the last of surface 3.
TEST_F(SelectionSets, ItemsNumberTheFamilyAcrossTheSurfaces) {
    const TSelectionSet& sections = SectionSet();
    EXPECT_EQ(sections.ItemCount(), 3 * kStations);
    EXPECT_EQ(sections.SurfaceOfItem(14), 2);
    EXPECT_EQ(sections.IndexInSurface(14), 2);
    EXPECT_EQ(sections.ItemOf(2, 2), 14);
    EXPECT_EQ(sections.SurfaceOfItem(36), 3);
    EXPECT_EQ(sections.IndexInSurface(36), kStations);

    // Element 1 of a surface is the datum waterline.
    EXPECT_EQ(WaterlineSet().ItemCount(), 3 * 3);
    EXPECT_EQ(WaterlineSet().ItemName(WaterlineSet().ItemOf(1, 2)), "DWL");
    // Four edges on each of the 3 surfaces.
    EXPECT_EQ(EdgeSet().ItemCount(), 12);
    EXPECT_EQ(IntersectionSet().ItemCount(), 150);
    // The parametric lines run from 0 to the mesh resolution inclusive, hence one more than the
    // resolution.
    EXPECT_EQ(UParametricSet().PerSurface(), SurfaceMeshResolution() + 1);

    TSelectionSet flat(ContourFamily::featureLines);
    flat.Init(20, 0);
    // A set sized with 0 as its second argument does not divide its items among surfaces: the
    // surface and index come back as 0, and ItemOf returns the element number whatever surface it
    // is given.
    flat.Resize(5, 0);
    EXPECT_EQ(flat.SurfaceOfItem(4), 0);
    EXPECT_EQ(flat.IndexInSurface(4), 0);
    EXPECT_EQ(flat.ItemOf(4, 3), 4);
    flat.SelectAll(); // surface 0 counts as shown
    EXPECT_TRUE(flat.IsSelected(1) && flat.IsSelected(5));
}

TEST_F(SelectionSets, EdgeAndParametricNames) {
    const TSelectionSet& edges = EdgeSet();
    const char* names[4] = {"Top", "Left", "Right", "Bottom"};
    // Edge items count from 1 and edge codes from 0, so the two conversions below differ by one
    // and undo each other.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(edges.ItemName(edges.ItemOf(k, 3)), names[k - 1]) << k;
        EXPECT_EQ(EdgeItemIndex(k - 1), k);
        EXPECT_EQ(EdgeCode(k), k - 1);
    }
    EXPECT_EQ(GetEdgeName(4), "Bad Edge");
    EXPECT_EQ(GetEdgeName(-1), "Bad Edge");
    EXPECT_EQ(EdgeItemIndex(7), 1);
    // The count is read just before the call, so the one beep expected belongs to EdgeCode. An
    // index out of range also yields a usable code, 0.
    const int beeps = platform::BeepCount();
    EXPECT_EQ(EdgeCode(5), 0);
    EXPECT_EQ(platform::BeepCount(), beeps + 1);

    // Element k stands for the parameter (k - 1) / resolution, so the first line is at 0 and the
    // last at 1.
    const int last = SurfaceMeshResolution() + 1;
    EXPECT_EQ(UParametricSet().ItemName(UParametricSet().ItemOf(1, 2)), "u=0");
    EXPECT_EQ(UParametricSet().ItemName(UParametricSet().ItemOf(last, 2)), "u=1");
    EXPECT_EQ(WParametricSet().ItemName(WParametricSet().ItemOf(1, 1)), "w=0");
    EXPECT_EQ(FeatureLineSet().ItemName(1), "");
}

TEST_F(SelectionSets, OrderFollowsSelectionAndDeselectionRemovesOneEntry) {
    TSelectionSet& sections = SectionSet();
    for (int i : {5, 2, 9}) {
        sections.Select(i);
    }
    EXPECT_EQ(OrderOf(sections), (std::vector<int>{5, 2, 9}));
    EXPECT_EQ(sections.FirstSelected(), 5);
    // Taking out the middle entry closes the gap: 9 moves from third to second place and the rest
    // of the order stays.
    sections.Deselect(2);
    EXPECT_EQ(OrderOf(sections), (std::vector<int>{5, 9}));
    EXPECT_EQ(sections.SelectedCount(), 2);
    EXPECT_FALSE(sections.IsSelected(2));
    EXPECT_TRUE(sections.IsSelected(9));

    // Item 9 is selected, so toggling takes it out. Item 30 is not, so it joins at the end; it is
    // 24 + 6, station 6 of surface 3.
    sections.Toggle(9);
    sections.Toggle(30); // surface 3 becomes current
    EXPECT_EQ(OrderOf(sections), (std::vector<int>{5, 30}));
    EXPECT_EQ(GetCurrentSurface(), 3);

    // Out of bounds: ignored.
    sections.Select(0);
    // There are 36 items, so 37 is the first number past the end, as 0 is the last before the
    // start.
    sections.Select(37);
    sections.Deselect(37);
    EXPECT_EQ(sections.SelectedCount(), 2);
    EXPECT_FALSE(sections.IsSelected(37));

    DeselectAllSelections();
    EXPECT_EQ(sections.FirstSelected(), 0);
    EXPECT_FALSE(sections.IsSelected(5));
}

TEST_F(SelectionSets, SelectAllPassesOverHiddenSurfaces) {
    GetSurface(2)->visible = 0;
    TSelectionSet& sections = SectionSet();
    sections.SelectAll();
    // The count and the order take in the 12 items of the hidden surface too. IsSelected is what
    // tells them apart.
    EXPECT_EQ(sections.SelectedCount(), sections.ItemCount());
    for (int i = 1; i <= sections.ItemCount(); ++i) {
        EXPECT_EQ(sections.IsSelected(i), sections.SurfaceOfItem(i) != 2) << i;
    }
    EXPECT_EQ(sections.OrderAt(1), 1);
    EXPECT_EQ(sections.OrderAt(36), 36);
}

TEST_F(SelectionSets, ResizeKeepsSelectionOnlyWhenItemsKeepTheirMeaning) {
    TSelectionSet& sections = SectionSet();
    sections.Select(14);
    sections.Select(3);

    ASSERT_EQ(AddSurface(), 1); // a fourth surface: items 1..36 unchanged
    ResizeSelectionSets();
    EXPECT_EQ(sections.ItemCount(), 48);
    EXPECT_EQ(OrderOf(sections), (std::vector<int>{14, 3}));
    EXPECT_FALSE(sections.IsSelected(40));

    // Shrinking drops the whole selection, even items 3 and 14, which still exist among the 36
    // that remain.
    DeleteSurface(4);
    ResizeSelectionSets();
    EXPECT_EQ(sections.ItemCount(), 36);
    EXPECT_EQ(sections.SelectedCount(), 0);
    EXPECT_FALSE(sections.IsSelected(14));

    // Another station renumbers every surface's items after the first.
    sections.Select(14);
    // With 13 stations per surface, item 14 would turn from the second station of surface 2 into
    // its first. Keeping the selection would move it to another contour, so it is dropped.
    AddStationIfRoom(13.0);
    ResizeSelectionSets();
    EXPECT_EQ(sections.ItemCount(), 39);
    EXPECT_EQ(sections.SelectedCount(), 0);
    EXPECT_FALSE(sections.IsSelected(14));
}

TEST_F(SelectionSets, CountsOverEverySet) {
    SectionSet().Select(1);
    EdgeSet().Select(2);
    IntersectionSet().Select(60);
    EXPECT_EQ(SelectedElementCount(), 3);
    DeselectAllSelections();
    EXPECT_EQ(SelectedElementCount(), 0);
}

TEST_F(SelectionSets, SelectAllShownAndDeselectHiddenFollowTheSwitches) {
    TDisplaySwitches& d = DisplaySwitches();
    d.ShowSections = 0;
    d.ShowCurrentSection = 1;
    d.ShowEdges = 1;
    d.ShowWaterlines = 0;
    GetSurface(3)->visible = 0;
    SelectAllShown(); // no design: current station 0, which is no element
    EXPECT_EQ(SectionSet().SelectedCount(), 0);
    DeselectAllSelections();
    SetDesignLoaded(1);
    // Only the current section is switched on, so station 4 is selected on each visible surface:
    // items 4 and 12 + 4 = 16. Item 28 lies on the hidden surface 3.
    SetCurrentStation(4);
    SelectAllShown();
    const TSelectionSet& sections = SectionSet();
    EXPECT_EQ(OrderOf(sections), (std::vector<int>{4, 16}));
    EXPECT_EQ(EdgeSet().SelectedCount(), EdgeSet().ItemCount());
    EXPECT_EQ(WaterlineSet().SelectedCount(), 0);

    // Selecting an item directly does not look at the display switch, so a family that is not
    // shown can hold a selection until it is cleared here.
    WaterlineSet().Select(1);
    d.ShowEdges = 0;
    DeselectHiddenFamilies();
    EXPECT_EQ(EdgeSet().SelectedCount(), 0);
    EXPECT_EQ(WaterlineSet().SelectedCount(), 0); // its switch is off
    // The sections survive with ShowSections off, because ShowCurrentSection still shows some of
    // them.
    EXPECT_EQ(sections.SelectedCount(), 2);
    // This switch stands above those of the families: with it off nothing stays selected, whatever
    // the others say.
    d.ShowContours = 0;
    DeselectHiddenFamilies();
    EXPECT_EQ(SelectedElementCount(), 0);
}

TEST_F(SelectionSets, ParametricRangesNeedTwoLines) {
    const int n = SurfaceMeshResolution();
    TSelectionSet& u = UParametricSet();
    // A single line spans no range, so the limits stay at the full mesh, 0 to n.
    u.Select(u.ItemOf(5, 1));
    EXPECT_EQ(MinSelectedULine(), 0);
    EXPECT_EQ(MaxSelectedULine(), n);
    u.Select(u.ItemOf(12, 2));
    u.Select(u.ItemOf(8, 3));
    EXPECT_EQ(MinSelectedULine(), 4);
    EXPECT_EQ(MaxSelectedULine(), 11);
    EXPECT_EQ(MinSelectedWLine(), 0);
    EXPECT_EQ(MaxSelectedWLine(), n);
}

TEST_F(SelectionSets, MarksGoToEverySurfaceButEdgesToTheirOwn) {
    for (int s = 1; s <= 3; ++s) {
        // Bit 0 of the flags is the mark. It is set beforehand on station 5, which is not
        // selected, so the test also shows that old marks are cleared.
        SurfaceCurveSlot(GetSurface(s)->sections, 5).flags = 1; // stale mark
    }
    // Selected on surface 1 alone, yet station 4 must be marked on all three, since a station cuts
    // across the surfaces.
    SectionSet().Select(SectionSet().ItemOf(4, 1));
    EdgeSet().Select(EdgeSet().ItemOf(EdgeItemIndex(1), 2)); // the left edge
    MarkSelectedContours();
    for (int s = 1; s <= 3; ++s) {
        const TSurface& f = *GetSurface(s);
        EXPECT_EQ(f.sections.At(4).flags & 1, 1) << s;
        EXPECT_EQ(f.sections.At(5).flags & 1, 0) << s;
        EXPECT_EQ(f.sections.At(3).flags & 1, 0) << s;
        for (int code = 0; code < 4; ++code) {
            // Edges are found by their code, 0 to 3, while sections count from 1. Just the left
            // edge of surface 2 may carry the mark.
            EXPECT_EQ(CurveAtPosition(f.edges, code).flags & 1, s == 2 && code == 1 ? 1 : 0)
                << s << " " << code;
        }
    }
}

} // namespace
