// The trimmed drawing on a 1200 x 800 image port, in the profile at zoom 1, on the Wigley hull
// cut by the plate at x = 20 into an aft and a forward face: the edges between drawn and
// hidden faces, bonded edges under their switch, the trim tool's highlight of the drawn faces
// and its toggle by a click, all at pixels computed from the view's own scale.
#include <gtest/gtest.h>

#include <cmath>

#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "framework/window_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dc.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/trim_drawing.h"
#include "tests/trimming/trimmed_design_fixture.h"
#include "tests/trimming/trimming_fixture.h"
#include "tests/render/render_doubles.h"
#include "tests/support/pixels.h"
#include "tests/design/design_fixtures.h"
#include "trimming/boundary_loops.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_pieces.h"

namespace {

namespace fx = design_file_fixture;
using testsupport::CountColour;
using testsupport::PixelsOf;
using trimmed_design::HullBlock;
using trimmed_design::TrimmedFile;

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr int kProfile = 3;
constexpr std::uint32_t kWhite = testsupport::Rgb(255, 255, 255);
constexpr std::uint32_t kEdgeColour = testsupport::Rgb(191, 191, 191);
constexpr std::uint32_t kParametricsColour = testsupport::Rgb(127, 127, 255);

class TrimDrawing : public testing::Test {
protected:
    void SetUp() override {
        InitViewTables();
        ResetElementColours();
        DisplaySwitches() = TDisplaySwitches{};
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        SetPortColours(RGBColour16{}, RGBColour16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0});
        port.EraseRect({0, 0, kWidth, kHeight});
        WindowList().SetCurrent(kProfile);
    }
    void TearDown() override {
        WindowList().SetCurrent(0);
        SetCurrentPort(nullptr);
        port.EndDrawing();
        DisplaySwitches() = TDisplaySwitches{};
        InitViewTables();
        SetSurfaceTrimmingMode(kTrimmingOff);
        design_fixtures::ResetDesignModel();
    }
    void Read(const fx::TDesignFile& file) {
        ASSERT_NO_FATAL_FAILURE(trimmed_design::ReadTrimmedDesign(file));
        ViewTables().viewRect[kProfile] = IntRect{0, 0, kWidth, kHeight};
        ViewTables().viewOrigin[kProfile] = IntPoint{kWidth / 2, kHeight / 2};
        ViewTables().zoom[kProfile] = 1.0;
        scale = ViewScale(ViewTables().viewRect[kProfile], kProfile);
        centre = ViewCentre();
    }
    static TSurfaceTrim& Trim(int surface = 1) { return *GetSurface(surface)->trim; }
    static int FaceAt(double u, double v) { return LocateLoop(Trim().loopTable, u, v); }
    static TTrimLoop& Loop(int l) { return Trim().loopTable.loops.At(l); }
    void DrawEdges(int mirror = 1) {
        DrawTrimEdges(Trim(), ViewPlacementOf(kProfile), 4, 3, mirror);
    }

    // The profile's pixel of design x and z, from the view's origin and scale.
    double Column(double x) const { return kWidth / 2.0 + (x - centre.x) / scale.sx; }
    double Row(double z) const { return kHeight / 2.0 + (z - centre.z) / scale.sy; }
    // The pixels of the design box x0..x1, z0..z1, grown by `grow` pixels on every side.
    platform::Rect Box(double x0, double x1, double z0, double z1, int grow) const {
        return platform::Rect{static_cast<int>(std::lround(Column(x0))) - grow,
                              static_cast<int>(std::lround(Row(z0))) - grow,
                              static_cast<int>(std::lround(Column(x1))) + grow + 1,
                              static_cast<int>(std::lround(Row(z1))) + grow + 1};
    }
    static int Area(const platform::Rect& r) { return (r.right - r.left) * (r.bottom - r.top); }
    // Pixels of the rectangle that differ between a and b.
    static int Changed(const platform::PixelImage& a, const platform::PixelImage& b,
                       const platform::Rect& r) {
        int n = 0;
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, a.height); ++y) {
            for (int x = std::max(r.left, 0); x < std::min(r.right, a.width); ++x) {
                n += a.At(x, y) != b.At(x, y) ? 1 : 0;
            }
        }
        return n;
    }

    trimmed_design::TTrimmedDesignSetUp startUp;
    RecordingRenderServices services;
    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
    TViewScale scale;
    Point3D centre;
};

constexpr double kAft = -50.0, kFore = 50.0, kKeel = design_fixtures::kDraft;
constexpr double kPlateX = trimmed_design::kPlateX;

TEST_F(TrimDrawing, EdgesRunBetweenDrawnAndHiddenFacesOnly) {
    Read(TrimmedFile(HullBlock(1, 0)));
    DrawEdges();
    const platform::PixelImage image = PixelsOf(device);
    // The run at the plate, between the drawn aft face and the hidden forward one.
    const platform::Rect run = Box(kPlateX, kPlateX, 0.5, kKeel - 0.5, 1);
    EXPECT_GT(CountColour(image, run, kEdgeColour), (run.bottom - run.top) * 9 / 10);
    // The aft face's keel, deck and stern edges.
    EXPECT_GT(CountColour(image, Box(-40.0, 10.0, kKeel, kKeel, 1), kEdgeColour), 0);
    EXPECT_GT(CountColour(image, Box(-40.0, 10.0, 0.0, 0.0, 1), kEdgeColour), 0);
    EXPECT_GT(CountColour(image, Box(kAft, kAft, 0.5, kKeel - 0.5, 1), kEdgeColour), 0);
    // Nothing of the forward face.
    const int x21 = static_cast<int>(std::lround(Column(21.0)));
    EXPECT_EQ(CountColour(image, {x21 + 1, 0, kWidth, kHeight}, kEdgeColour), 0);
}

TEST_F(TrimDrawing, NoEdgeBetweenTwoDrawnFaces) {
    Read(TrimmedFile(HullBlock(1, 1)));
    DrawEdges();
    const platform::PixelImage image = PixelsOf(device);
    EXPECT_EQ(CountColour(image, Box(kPlateX, kPlateX, 0.5, kKeel - 0.5, 1), kEdgeColour), 0);
    // The outer edges of both faces are drawn.
    EXPECT_GT(CountColour(image, Box(kFore, kFore, 0.5, kKeel - 0.5, 1), kEdgeColour), 0);
    EXPECT_GT(CountColour(image, Box(kAft, kAft, 0.5, kKeel - 0.5, 1), kEdgeColour), 0);
}

TEST_F(TrimDrawing, HiddenOnlyFaceDrawsNoEdge) {
    fx::TDesignFile hull = fx::WigleyFile(false);
    hull.version = 604;
    hull.surfaces[0].trimBlock = trimmed_design::OneFaceBlock(1);
    Read(hull);
    const int face = FaceAt(0.5, 0.5);
    ASSERT_NE(face, 0);
    DrawEdges();
    EXPECT_GT(CountColour(PixelsOf(device), kEdgeColour), 0);
    port.EraseRect({0, 0, kWidth, kHeight});
    Loop(face).visible = 0;
    DrawEdges();
    EXPECT_EQ(CountColour(PixelsOf(device), kEdgeColour), 0);
}

TEST_F(TrimDrawing, BondedEdgeFollowsItsSwitchInTheBondedKind) {
    fx::TDesignFile patches = fx::TwoPatchFile();
    patches.version = 604;
    for (fx::TSurfaceFile& patch : patches.surfaces) {
        patch.trimBlock = trimmed_design::OneFaceBlock(1);
    }
    Read(patches);
    // The upper patch's edge 0 (v = 1, at half draught) is bonded to the lower patch.
    ASSERT_EQ(GetSurface(1)->bonds[0].partner, 2);
    const platform::Rect bond = Box(-30.0, 30.0, kKeel / 2, kKeel / 2, 1);
    for (const int on : {0, 1}) {
        SCOPED_TRACE(on);
        port.EraseRect({0, 0, kWidth, kHeight});
        DisplaySwitches().ShowBondedEdges = on;
        DrawEdges();
        const platform::PixelImage image = PixelsOf(device);
        EXPECT_EQ(CountColour(image, bond, kParametricsColour) > 0, on == 1);
        EXPECT_EQ(CountColour(image, bond, kEdgeColour), 0);
        // The free deck edge is drawn either way.
        EXPECT_GT(CountColour(image, Box(-30.0, 30.0, 0.0, 0.0, 1), kEdgeColour), 0);
    }
}

TEST_F(TrimDrawing, OverlayPaintsTheDrawnFaceAndUndoesItself) {
    Read(TrimmedFile(HullBlock(1, 0)));
    DrawEdges(0);
    const platform::PixelImage before = PixelsOf(device);
    DrawTrimOverlay(Trim());
    const platform::PixelImage once = PixelsOf(device);
    // Every pixel inside the aft face's outline changes, none outside it.
    const platform::Rect inside = Box(kAft, kPlateX, 0.0, kKeel, -2);
    EXPECT_EQ(Changed(before, once, inside), Area(inside));
    const platform::Rect outline = Box(kAft, kPlateX, 0.0, kKeel, 2);
    EXPECT_EQ(Changed(before, once, {0, 0, kWidth, kHeight}) - Changed(before, once, outline),
              0);
    DrawTrimOverlay(Trim());
    EXPECT_EQ(testsupport::DifferingPixels(before, PixelsOf(device)), 0);
}

// At zoom 10 with the plate's run in the middle of the view, the aft face reaches thousands of
// pixels beyond the view's left side: its outline, joined along the border of the grown view
// rectangle, still makes a region that fills the face's part of the view.
TEST_F(TrimDrawing, OverlayOfAFaceReachingFarOutsideTheView) {
    Read(TrimmedFile(HullBlock(1, 0)));
    ViewTables().zoom[kProfile] = 10.0;
    scale = ViewScale(ViewTables().viewRect[kProfile], kProfile);
    const int shift = static_cast<int>(std::lround((kPlateX - centre.x) / scale.sx));
    ViewTables().viewOrigin[kProfile].x -= shift;
    const double runColumn = kWidth / 2.0 + (kPlateX - centre.x) / scale.sx - shift;
    const double stern = runColumn + (kAft - kPlateX) / scale.sx;
    ASSERT_LT(stern, -400.0 - kWidth);
    DrawEdges(0); // the pieces' pixels cached in the view
    const platform::PixelImage before = PixelsOf(device);
    DrawTrimOverlay(Trim());
    const platform::PixelImage after = PixelsOf(device);
    const int run = static_cast<int>(std::lround(runColumn));
    const int deck = static_cast<int>(std::lround(kHeight / 2.0 + (0.0 - centre.z) / scale.sy));
    const int keel = static_cast<int>(std::lround(kHeight / 2.0 + (kKeel - centre.z) / scale.sy));
    ASSERT_LT(keel, kHeight - 2);
    const platform::Rect inside{0, std::max(deck + 2, 0), run - 2, keel - 2};
    EXPECT_EQ(Changed(before, after, inside), Area(inside));
    EXPECT_EQ(Changed(before, after, {run + 2, 0, kWidth, kHeight}), 0);
    EXPECT_EQ(Changed(before, after, {0, keel + 2, kWidth, kHeight}), 0);
}

TEST_F(TrimDrawing, ClickTogglesTheFaceUnderItAndItsHighlight) {
    Read(TrimmedFile(HullBlock(1, 0)));
    const int fore = FaceAt(0.9, 0.5);
    ASSERT_NE(fore, 0);
    const int x = static_cast<int>(std::lround(Column(35.0)));
    const int y = static_cast<int>(std::lround(Row(kKeel / 2)));
    const platform::PixelImage before = PixelsOf(device);
    const platform::Rect foreInside = Box(kPlateX, kFore, 0.0, kKeel, -2);
    const platform::Rect foreOutline = Box(kPlateX, kFore, 0.0, kKeel, 2);

    ToggleRegionAt(Trim(), x, y);
    EXPECT_EQ(Loop(fore).visible, 1);
    EXPECT_EQ(Trim().gridDirty, 1);
    const platform::PixelImage shown = PixelsOf(device);
    EXPECT_EQ(Changed(before, shown, foreInside), Area(foreInside));
    EXPECT_EQ(Changed(before, shown, {0, 0, kWidth, kHeight}) -
                  Changed(before, shown, foreOutline),
              0);

    ToggleRegionAt(Trim(), x, y);
    EXPECT_EQ(Loop(fore).visible, 0);
    EXPECT_EQ(testsupport::DifferingPixels(before, PixelsOf(device)), 0);

    // Above the deck and aft of the stern lies no face.
    Trim().gridDirty = 0;
    for (const double px : {Column(0.0), Column(-60.0)}) {
        const double py = px == Column(0.0) ? Row(-2.0) : Row(kKeel / 2);
        ToggleRegionAt(Trim(), static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
    }
    EXPECT_EQ(Loop(fore).visible, 0);
    EXPECT_EQ(Loop(FaceAt(0.3, 0.5)).visible, 1);
    EXPECT_EQ(Trim().gridDirty, 0);
    EXPECT_EQ(testsupport::DifferingPixels(before, PixelsOf(device)), 0);
}

// A tube through the hull's side cuts a hole into its face: the face's region leaves the hole
// out, so the overlay with the hole's own face hidden paints the hull around the disk only.
TEST_F(TrimDrawing, RegionOfAFaceLeavesItsHolesOut) {
    design_fixtures::ResetDesignModel();
    ASSERT_EQ(design_fixtures::AddWigleyPatch(0.0, 1.0, 0.0, 1.0, "Wigley hull"), 1);
    // A 16-sided tube of radius 1 along y about x = 0, z = 3 (v = 3 / T on the hull).
    constexpr double kTubeZ = 3.0, kRadius = 1.0;
    ASSERT_EQ(AddTubeSurface(0.0, kTubeZ, kRadius, -1.0, 8.0, 16), 2);
    design_fixtures::FinishDesign(kKeel);
    SetSurfaceTrimmingMode(kTrimmingOn);
    TSurfaceTrim& t = Trim();
    EXPECT_EQ(IntersectWithAllSurfaces(t), 0);
    ASSERT_EQ(BuildTrimCurves(t.trimCurves, t.owner), 0);
    FindCrossings(t);
    BuildPieces(t);
    BuildLoops(t.loopTable, t.pieces);
    const int hull = FaceAt(0.2, 0.2);
    const int hole = FaceAt(0.5, kTubeZ / kKeel);
    ASSERT_NE(hull, 0);
    ASSERT_NE(hole, 0);
    ASSERT_NE(hull, hole);
    ASSERT_GE(Loop(hull).holeCount, 1);
    for (int l = 1; l <= t.loopTable.loops.count; ++l) {
        Loop(l).visible = l == hull ? 1 : 0;
    }
    ViewTables().viewRect[kProfile] = IntRect{0, 0, kWidth, kHeight};
    ViewTables().viewOrigin[kProfile] = IntPoint{kWidth / 2, kHeight / 2};
    scale = ViewScale(ViewTables().viewRect[kProfile], kProfile);
    centre = ViewCentre();

    const platform::PixelImage before = PixelsOf(device);
    DrawTrimOverlay(t);
    const platform::PixelImage after = PixelsOf(device);
    const auto changed = [&](double x, double z) {
        const int px = static_cast<int>(std::lround(Column(x)));
        const int py = static_cast<int>(std::lround(Row(z)));
        return before.At(px, py) != after.At(px, py);
    };
    EXPECT_TRUE(changed(-20.0, kTubeZ));
    EXPECT_TRUE(changed(0.0, kTubeZ - 2 * kRadius));
    EXPECT_TRUE(changed(0.0, kTubeZ + 2 * kRadius));
    EXPECT_FALSE(changed(0.0, kTubeZ));
    EXPECT_FALSE(changed(0.5 * kRadius, kTubeZ + 0.5 * kRadius));
    EXPECT_FALSE(changed(-0.5 * kRadius, kTubeZ - 0.5 * kRadius));
}

// The view's click with the trim tool on surface 1 marks the design changed at level 1 and its
// geometry changed; with no surface chosen it changes nothing.
TEST_F(TrimDrawing, ClickThroughTheViewMarksTheDesignChanged) {
    Read(TrimmedFile(HullBlock(1, 0)));
    const int fore = FaceAt(0.9, 0.5);
    const int x = static_cast<int>(std::lround(Column(35.0)));
    const int y = static_cast<int>(std::lround(Row(kKeel / 2)));
    ClearDesignModified();
    ZeroPointState().SectionalAreaStale = 0;
    ToggleTrimRegionAtPoint(x, y);
    EXPECT_EQ(Loop(fore).visible, 0);
    EXPECT_EQ(ModifiedLevel(), 0);

    SetTrimEditSurface(1);
    ToggleTrimRegionAtPoint(x, y);
    SetTrimEditSurface(0);
    EXPECT_EQ(Loop(fore).visible, 1);
    EXPECT_EQ(ModifiedLevel(), 1);
    EXPECT_EQ(ZeroPointState().SectionalAreaStale, 1);
}

} // namespace
