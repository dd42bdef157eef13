// A design point in its three targets: the export writer's coordinates relative to the zero
// point, the world coordinates of printing to scale about the view centre, and the pixels of
// the port by view kind (closed-form mappings), with the clamp, the silent kinds, the order of
// the targets and the test for whether an export takes the drawn geometry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "platform/dc.h"
#include "render/view_point.h"
#include "tests/render/render_doubles.h"
#include "tests/support/pixels.h"

namespace {

using Calls = std::vector<std::string>;

// Each test sends design points through DrawToViewPoint and reads the result where its target
// leaves it: calls recorded by the services double for an export or for printing to scale, pen
// position and red pixels for the port. The target is picked by global state, namely the export
// flag and the services' worldDrawing, so a test sets these before it draws. View origins, view
// centre, zero point and current transform are global too, so SetUp and TearDown put them back
// around each test.
class ViewPoint : public testing::Test {
protected:
    void SetUp() override {
        InitZeroPointModule();
        InitViewTables();
        DisplaySwitches() = TDisplaySwitches{};
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        // Full 16-bit red reads back as Rgb(255, 0, 0), the colour the pixel checks look for.
        SetPortForeColour(RGBColour16{0xFFFF, 0, 0, 0, 0});
        SetCurrentTransform(nullptr);
    }
    void TearDown() override {
        // The flag outlives the fixture; left on, it would send the next test's port drawing to
        // the export writer.
        SetExportDrawingFlag(0);
        // The perspective test leaves its own local transform current, so the pointer is cleared
        // here.
        SetCurrentTransform(nullptr);
        SetCurrentPort(nullptr);
        port.EndDrawing();
        InitZeroPointModule();
        InitViewTables();
    }
    // The pen rests at the end of a move as well as of a line, so moves that leave no pixel can be
    // checked too.
    static platform::Point Pen() {
        platform::Point p;
        GetPenPosition(&p);
        return p;
    }

    RecordingRenderServices services;
    platform::ImageDevice device{200, 120};
    TGraphicsPort port;
    // Design units per pixel: a distance is divided by the scale to get pixels.
    TViewScale scale{1.0, 1.0};
};

TEST_F(ViewPoint, ExportTakesThePointRelativeToTheZeroPointAsAlongUpAcross) {
    // With the zero point at height 1, the point (10, 2, -3) comes out 1 - (-3) = 4 up. The 2-D
    // perspective leaves the zero point out and gives 3.
    SetZeroPoint(0.0, 0.0, 1.0);
    SetExportDrawingFlag(1);
    struct Case {
        const char* name;
        int kind, line, mirror, export3D;
        const char* call;
    };
    const Case cases[] = {
        {"body plan", 2, 0, 0, 0, "export move (10, 4, 2)"},
        {"body plan, other side", 2, 0, 1, 0, "export move (10, 4, -2)"},
        {"profile line", 3, 1, 0, 0, "export line (10, 4, 2)"},
        {"plan", 4, 0, 0, 0, "export move (10, 4, 2)"},
        {"grid-plane view", 22, 0, 1, 0, "export move (10, 4, -2)"},
        {"perspective in 2-D ignores the zero point", 1, 0, 0, 0, "export move (10, 3, 2)"},
        {"perspective in 2-D, other side", 1, 0, 1, 0, "export move (10, 3, -2)"},
        {"perspective in 3-D", 1, 0, 0, 1, "export move (10, 4, 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.calls.clear();
        services.export3D = c.export3D;
        DrawToViewPoint(10.0, 2.0, -3.0, c.kind, scale, c.line, c.mirror);
        EXPECT_EQ(services.calls, Calls{c.call});
    }
}

TEST_F(ViewPoint, PrintingToScaleDrawsWorldCoordinatesAboutTheViewCentre) {
    // The centre is subtracted along x and z: for x = 7, 7 - 5 = 2 along, and for z = -3, -1 -
    // (-3) = 2 up. The grid-plane and perspective rows ignore it and keep 3 or -3 for the height
    // and 7 for x.
    ZeroPointState().viewCentre = Point3D{5.0, 0.0, -1.0};
    services.worldDrawing = 1;
    struct Case {
        const char* name;
        double x, y, z;
        int kind, line, mirror;
        const char* call;
    };
    // The mirror changes only the sign of y, so the profile, which doesn't show y, gives the same
    // call for both sides.
    const Case cases[] = {
        {"profile", 7, 4, -3, 3, 1, 0, "world line (2, 2)"},
        {"profile, other side", 7, 4, -3, 3, 1, 1, "world line (2, 2)"},
        {"body plan", 7, 3, -3, 2, 0, 0, "world move (-3, 2)"},
        {"body plan, other side", 7, 3, -3, 2, 0, 1, "world move (3, 2)"},
        {"plan", 7, 3, -3, 4, 0, 0, "world move (2, -3)"},
        {"plan, other side", 7, 3, -3, 4, 0, 1, "world move (2, 3)"},
        {"grid-plane view as it is", 7, 3, -3, 22, 0, 0, "world move (-3, 3)"},
        {"perspective as it is", 7, 3, -3, 1, 1, 0, "world line 3d (3, -3, 7)"},
        {"perspective, other side", 7, 3, -3, 1, 1, 1, "world line 3d (-3, -3, 7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.calls.clear();
        DrawToViewPoint(c.x, c.y, c.z, c.kind, scale, c.line, c.mirror);
        EXPECT_EQ(services.calls, Calls{c.call});
    }
}

TEST_F(ViewPoint, OtherKindsDrawNothingInAnyTargetAndTheExportWins) {
    // Set once before the loops, so a stray move or line by any kind in any target would show in
    // the pen position.
    PortMoveTo(7, 8);
    // Target 0 is the port, 1 the export and 2 the world coordinates.
    for (int target = 0; target < 3; ++target) {
        SCOPED_TRACE(target);
        SetExportDrawingFlag(target == 1 ? 1 : 0);
        services.worldDrawing = target == 2 ? 1 : 0;
        std::vector<int> kinds = {0};
        for (int kind = 5; kind <= 21; ++kind) {
            kinds.push_back(kind);
        }
        for (int kind : kinds) {
            // Kind 0 is silent only in the export and in printing; on the port it maps like the
            // plan.
            if (kind == 0 && target == 0) {
                continue; // the plan on screen
            }
            DrawToViewPoint(10.0, 2.0, -3.0, kind, scale, 1, 0);
        }
        EXPECT_TRUE(services.calls.empty());
        EXPECT_EQ(Pen(), (platform::Point{7, 8}));
    }
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(device), testsupport::Rgb(255, 0, 0)),
              0);
    // Both targets are on, yet the single recorded call is the export's. The height is 3 because
    // the zero point is at its initial value here.
    SetExportDrawingFlag(1);
    services.worldDrawing = 1;
    DrawToViewPoint(10.0, 2.0, -3.0, 3, scale, 0, 0);
    EXPECT_EQ(services.calls, Calls{"export move (10, 3, 2)"});
}

TEST_F(ViewPoint, PortPixelsFollowEachKindsMappingFromTheViewOrigin) {
    ZeroPointState().viewCentre = Point3D{50.0, 0.0, 4.0};
    for (int kind : {0, 2, 3, 4, 22}) {
        ViewTables().viewOrigin[kind] = IntPoint{100, 60};
    }
    // Unequal scales expose swapped axes: in the plan, (60 - 50) / 0.5 = 20 across and 5 / 0.25 =
    // 20 down, giving (120, 80). The grid-plane view leaves out the centre's height, so 9 / 0.25 =
    // 36 down gives 96.
    const TViewScale halves{0.5, 0.25};
    struct Case {
        const char* name;
        int kind, mirror;
        platform::Point pixel; // of the design point (60, 5, 9)
    };
    // Plan: (x - cx, +-y); body plan: (-+y, z - cz); grid plane: (-+y, z); profile:
    // (x - cx, z - cz); each over its scale, from the origin.
    const Case cases[] = {
        {"plan", 4, 0, {120, 80}},       {"plan, other side", 4, 1, {120, 40}},
        {"plan kind 0", 0, 0, {120, 80}}, {"body plan", 2, 0, {90, 80}},
        {"body plan, other side", 2, 1, {110, 80}}, {"grid-plane view", 22, 0, {90, 96}},
        {"profile", 3, 0, {120, 80}},    {"profile, other side", 3, 1, {120, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every line starts again from the view origin, not from the end of the previous case.
        PortMoveTo(100, 60);
        DrawToViewPoint(60.0, 5.0, 9.0, c.kind, halves, 1, c.mirror);
        EXPECT_EQ(Pen(), c.pixel);
    }
    // The last line ends on its pixel.
    const platform::PixelImage image = testsupport::PixelsOf(device);
    // The profile's line from (100, 60) to (120, 80) is a diagonal, so it passes through (110,
    // 70).
    EXPECT_EQ(image.At(110, 70), testsupport::Rgb(255, 0, 0));
}

TEST_F(ViewPoint, FarPointsClampToSixteenThousandPixels) {
    ViewTables().viewOrigin[view_kind::plan] = IntPoint{0, 0};
    // Unclamped, 1.0e6 / 0.01 would be 100 million pixels; each axis is limited separately and
    // keeps its sign.
    DrawToViewPoint(1.0e6, -1.0e6, 0.0, 4, TViewScale{0.01, 0.01}, 0, 0);
    EXPECT_EQ(Pen(), (platform::Point{16000, -16000}));
}

TEST_F(ViewPoint, PerspectiveGoesThroughTheCurrentTransformAcrossUpAlong) {
    TViewTransform transform;
    transform.port = &port;
    transform.deviceRight = 200;
    transform.deviceBottom = 120;
    // The viewport, window and rotation calls below take no transform argument and act on the
    // current one, so this comes first.
    SetCurrentTransform(&transform);
    SetTransformViewport(0, 0, 200, 120);
    ASSERT_TRUE(SetTransformWindow(-20.0, 12.0, 20.0, -12.0));
    RotateTransformY(30.0);
    for (int mirror : {0, 1}) {
        SCOPED_TRACE(mirror);
        DrawToViewPoint(4.0, 3.0, -2.0, 1, scale, 0, mirror);
        // The design point (4, 3, -2) enters the projection as (y, z, x), with y negated for the
        // other side.
        const platform::Point expected = ProjectPoint3D(mirror == 1 ? -3.0 : 3.0, -2.0, 4.0, true);
        EXPECT_EQ(Pen(), expected);
    }
    // Makes sure the two sides land on different pixels; otherwise the loop couldn't tell whether
    // the mirror was applied.
    EXPECT_NE(ProjectPoint3D(3.0, -2.0, 4.0, true), ProjectPoint3D(-3.0, -2.0, 4.0, true));
}

TEST_F(ViewPoint, GeometryExportDrawingExceptPicturesOfHiddenSurfaces) {
    struct Case {
        const char* name;
        int active;
        TExportFormat format;
        int hidden, expected;
    };
    // Hidden-surface elimination turns the answer to 0 just for the clipboard and PICT formats;
    // the IGES row stays 1 with it on.
    const Case cases[] = {
        {"no export", 0, TExportFormat::clipboard, 0, 0},
        {"no export, hidden surfaces", 0, TExportFormat::iges2D, 1, 0},
        {"clipboard picture", 1, TExportFormat::clipboard, 0, 1},
        {"clipboard picture of hidden surfaces", 1, TExportFormat::clipboard, 1, 0},
        {"PICT of hidden surfaces", 1, TExportFormat::pict, 1, 0},
        {"PICT", 1, TExportFormat::pict, 0, 1},
        {"another format of hidden surfaces", 1, TExportFormat::iges2D, 1, 1},
        {"another format", 1, TExportFormat::postScript, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.exportActive = c.active;
        services.exportFormat = c.format;
        DisplaySwitches().HiddenSurfaceElimination = c.hidden;
        EXPECT_EQ(IsGeometryExportDrawing(), c.expected);
    }
}

using ViewPointDeathTest = ViewPoint;

TEST_F(ViewPointDeathTest, PerspectiveWithoutACurrentTransformStops) {
    // The threadsafe style runs the test afresh in a child process, so SetUp, which clears the
    // current transform, runs there as well.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(DrawToViewPoint(1.0, 2.0, 3.0, 1, scale, 1, 0),
                 "the perspective view draws through a current viewing transform");
}

} // namespace
