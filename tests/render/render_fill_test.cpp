// The rendered perspective of the Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2): the shade
// scale's formula, the quads of the mesh and of the trimmed hull against the mesh points and
// the trimming boundary at x = 20, the contour lines crossing the cells, the shaded and
// curvature pictures against the hull's closed-form normal and curvature, and the mesh written
// as export faces.
#include "render/render_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "framework/busy_state.h"
#include "framework/window_list.h"
#include "geometry/surface.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/renderer.h"
#include "render/view_point.h"
#include "tests/design/design_fixtures.h"
#include "tests/render/render_doubles.h"
#include "tests/support/pixels.h"
#include "tests/trimming/trimmed_design_fixture.h"
#include "trimming/trim_operations.h"

namespace {

using testsupport::PixelsOf;

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr int kMesh = 32;
constexpr int kMeshLevel = 2; // 64 / 2 = 32 cells a side
constexpr double kPlateX = trimmed_design::kPlateX;
constexpr double kBoundaryTolerance = 1e-3; // m, the trimming's crossing at x = 20

double HalfBreadth(double x, double z) {
    using namespace design_fixtures;
    const double a = 2.0 * x / kLength;
    const double b = z / kDraft;
    return kBeam / 2.0 * (1.0 - a * a) * (1.0 - b * b);
}

// The export double keeps each face's corners as they were given.
struct TFaceRecorder : RecordingRenderServices {
    std::vector<std::array<Point3D, 4>> faces;
    void ExportFace(const Point3D& a, const Point3D& b, const Point3D& c,
                    const Point3D& d) override {
        faces.push_back({a, b, c, d});
    }
};

void ExpectPoint(const Point3D& actual, const Point3D& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Point3D Mesh(int surface, int r, int c) {
    TCurvePoint p{};
    GetSurfacePoint(&p, surface, r, c, kMesh);
    return CurvePointVector(p);
}

class RenderFill : public testing::Test {
protected:
    void SetUp() override {
        design_fixtures::ResetDesignModel();
        InitViewTables();
        ResetElementColours();
        DisplaySwitches() = TDisplaySwitches{};
        DesignDrawingSettings() = TDesignDrawingSettings{};
        SurfaceSettings().shadingMode = 0;
        SetSurfaceTrimmingMode(kTrimmingOff);
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        port.EraseRect({0, 0, kWidth, kHeight});
        WindowList().SetCurrent(0);
        InitViewTransform(0, &DesignViewTransform());
        SetCurrentTransform(&DesignViewTransform());
    }
    void TearDown() override {
        DeleteRenderer(&renderer);
        SetCurrentTransform(nullptr);
        SetCurrentPort(nullptr);
        port.EndDrawing();
        DisplaySwitches() = TDisplaySwitches{};
        DesignDrawingSettings() = TDesignDrawingSettings{};
        SurfaceSettings().shadingMode = 1;
        SurfaceSettings().curvatureShadingOn = 0;
        SetSurfaceTrimmingMode(kTrimmingOff);
        design_fixtures::ResetDesignModel();
        InitViewTables();
    }
    // The hull at mesh 32 with every mesh point covered and no contour strips.
    static void BuildHull() {
        design_fixtures::BuildWigleyDesign();
        Prepare(1);
    }
    static void Prepare(int surface) {
        ASSERT_EQ(SetSurfacePrecision(kMeshLevel), 1);
        ASSERT_EQ(SurfaceMeshResolution(), kMesh);
        TSurface& s = *GetSurface(surface);
        for (int e = 0; e <= 3; ++e) {
            CurveAtPosition(s.edges, e).withSecondary = 0;
        }
        for (int r = 0; r <= kMesh; ++r) {
            for (int c = 0; c <= kMesh; ++c) {
                SetCurvePointFlag(MeshPoint(s, r, c), curve_flag::inRegion, true);
            }
        }
    }
    // The renderer sized and filled as the rendered pass does it, under the identity
    // transform so that its vertices keep the renderer's axes.
    void Fill() {
        ResetTransform();
        int vertices = 0;
        int quads = 0;
        SizeRenderedPicture(&vertices, &quads, rects);
        renderer = NewRenderer(vertices, quads, 0, nullptr, ElementColour(3), ElementColour(4),
                               kRenderShade, 0);
        ASSERT_NE(renderer, nullptr);
        FillRenderer(renderer, rects);
    }
    Point3D Corner(int face, int k) const {
        return renderer->vertices.At(renderer->faces.At(face).corners[k]).point;
    }
    static Point3D Axes(const Point3D& p, bool mirrored) {
        return Point3D{mirrored ? -p.y : p.y, p.z, p.x};
    }

    // Draws the perspective at yaw 90 (looking across the hull) into the image.
    void DrawSideView() {
        ViewTables().roll = 0;
        ViewTables().pitch = 0;
        ViewTables().yaw = 90;
        ViewTables().zoom[view_kind::perspective] = 1.0;
        ViewTables().viewOrigin[view_kind::perspective] = IntPoint{kWidth / 2, kHeight / 2};
        DisplaySwitches().HiddenSurfaceElimination = 1;
        ASSERT_EQ(DrawDesignView(IntRect{0, 0, kWidth, kHeight}, 1), 1);
    }
    // The pixel of a hull point on the side nearer the eye, by the pass's own rotation about
    // the view centre and its perspective of 15 degrees.
    static IntPoint SidePixel(double x, double z) {
        const Point3D c = ViewCentre();
        const double t = std::tan(7.5 * M_PI / 180.0);
        const double e = DesignSize() / 2.0 / t;
        const double scale = std::round(kWidth / 2.0) / t;
        const double y = -HalfBreadth(x, z); // at yaw 90 the eye looks from -y
        // Turned about the vertical by -90 degrees: (across, up, along) -> (along, up, -across).
        const double p0 = x - c.x;
        const double p1 = z - c.z;
        const double p2 = -(y - c.y);
        EXPECT_GT(p2, -(-y - c.y)); // the point is nearer the eye than its mirror image
        return IntPoint{static_cast<int>(std::lround(kWidth / 2.0 + scale * p0 / (e - p2))),
                        static_cast<int>(std::lround(kHeight / 2.0 + scale * p1 / (e - p2)))};
    }
    std::uint32_t PixelAt(const IntPoint& p) const { return PixelsOf(device).At(p.x, p.y); }

    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
    TShadeRenderer* renderer = nullptr;
    TMeshIndexRect rects[kMaxSurfaces + 1];
};

TEST(ShadeOfValue, LogarithmicScaleOfTheBrightness) {
    DesignDrawingSettings().BrightnessLevel = 5.0;
    // A rendered pass sets the scale; it is 128 / (5 ln 10).
    const double scale = 128.0 / (5.0 * std::log(10.0));
    design_fixtures::ResetDesignModel();
    ASSERT_EQ(ShadeOfValue(0.0), 0.0);
    platform::ImageDevice device{64, 64};
    TGraphicsPort port;
    port.BeginDrawing(&device, false);
    SetCurrentPort(&port);
    TViewTransform transform;
    InitViewTransform(0, &transform);
    SetCurrentTransform(&transform);
    design_fixtures::BuildWigleyDesign();
    DisplaySwitches().HiddenSurfaceElimination = 1;
    DrawPerspectiveView(IntRect{0, 0, 64, 64}, 1);
    ASSERT_NEAR(ShadeScale(), scale, 1e-12);

    EXPECT_EQ(ShadeOfValue(0.0), 0.0);
    EXPECT_EQ(ShadeOfValue(1e-13), 0.0);
    EXPECT_EQ(ShadeOfValue(-1e-13), 0.0);
    const double f = std::round(std::log(101.0) * scale); // 51
    EXPECT_DOUBLE_EQ(ShadeOfValue(1.0), (129.0 - f) / 128.0);
    EXPECT_DOUBLE_EQ(ShadeOfValue(1.0), 0.609375);
    EXPECT_DOUBLE_EQ(ShadeOfValue(-1.0), -0.609375);
    EXPECT_NEAR(ShadeOfValue(1e6), 1.0, 0.01);
    EXPECT_NEAR(ShadeOfValue(-1e6), -1.0, 0.01);
    // A tiny value is at the pale end: f held at 128.
    EXPECT_DOUBLE_EQ(ShadeOfValue(1e-9), 1.0 / 128.0);

    SetCurrentTransform(nullptr);
    SetCurrentPort(nullptr);
    port.EndDrawing();
    DisplaySwitches() = TDisplaySwitches{};
    DesignDrawingSettings() = TDesignDrawingSettings{};
    design_fixtures::ResetDesignModel();
}

// Trimming off: a quad per cell on each side, its corners the mesh points in the renderer's
// axes, the mirrored side with the transverse value negated.
TEST_F(RenderFill, EveryCellIsAQuadOfItsMeshCornersOnBothSides) {
    BuildHull();
    ASSERT_EQ(GetSurface(1)->symmetrical, 1);
    ASSERT_NO_FATAL_FAILURE(Fill());
    ASSERT_EQ(renderer->faces.Count(), 2 * kMesh * kMesh);
    ASSERT_EQ(renderer->vertices.Count(), 2 * 4 * kMesh * kMesh);
    int face = 0;
    for (const bool mirrored : {false, true}) {
        for (int r = 0; r < kMesh; ++r) {
            for (int c = 0; c < kMesh; ++c) {
                ++face;
                const Point3D corners[4] = {Mesh(1, r, c), Mesh(1, r + 1, c),
                                            Mesh(1, r + 1, c + 1), Mesh(1, r, c + 1)};
                for (int k = 0; k < 4; ++k) {
                    ExpectPoint(Corner(face, k), Axes(corners[k], mirrored), 1e-9);
                }
                if (HasFailure()) {
                    FAIL() << "face " << face << " row " << r << " column " << c;
                }
            }
        }
    }
}

// Longitudinal curvature hides the sides along the rows; the border sides take the edges'
// drawn states, the column sides the parametric lines' switch.
TEST_F(RenderFill, OutlineFlagsFollowTheRenderKindAndTheEdges) {
    BuildHull();
    SurfaceSettings().shadingMode = shading_mode::longitudinal;
    DisplaySwitches().ShowParametrics = 1;
    for (const int edges : {1, 0}) {
        SCOPED_TRACE(edges);
        DisplaySwitches().ShowEdges = edges;
        DeleteRenderer(&renderer);
        ASSERT_NO_FATAL_FAILURE(Fill());
        int face = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (int r = 0; r < kMesh; ++r) {
                for (int c = 0; c < kMesh; ++c) {
                    const std::uint8_t* f = renderer->faces.At(++face).edgeVisible;
                    const int rowSide = edges;
                    const int expected[4] = {r == 0 ? rowSide : 0, c == 0 ? edges : 1,
                                             r == kMesh - 1 ? rowSide : 0,
                                             c == kMesh - 1 ? edges : 1};
                    for (int k = 0; k < 4; ++k) {
                        ASSERT_EQ(f[k], expected[k])
                            << "pass " << pass << " row " << r << " column " << c << " side " << k;
                    }
                }
            }
        }
    }
    // A border side's two corners lie on the surface's edge on either side of the centre
    // plane: the first column's side V1-V2 at the deck (v = 0).
    const Point3D a = Corner(kMesh * kMesh + 1, 0);
    const Point3D b = Corner(kMesh * kMesh + 1, 1);
    EXPECT_NEAR(a.y, 0.0, 1e-9);
    EXPECT_NEAR(b.y, 0.0, 1e-9);
}

// The polygon of each pattern of visible corners, on a cell of the trimmed hull that the
// boundary at x = 20 crosses: a crossing X(P to Q) lies on the boundary where P and Q lie on
// either side of it, and is Q where they do not.
TEST_F(RenderFill, TrimmedCellPolygonsFollowTheirVisibleCorners) {
    trimmed_design::TTrimmedDesignSetUp startUp;
    ASSERT_NO_FATAL_FAILURE(
        trimmed_design::ReadTrimmedDesign(trimmed_design::TrimmedFile(trimmed_design::HullBlock(1, 0))));
    ASSERT_NO_FATAL_FAILURE(Prepare(1));
    const int r = static_cast<int>(std::floor(0.7 * kMesh)); // rows 22 and 23 straddle x = 20
    const int c = 10;
    auto corner = [](int row, int column) {
        TCurvePoint p{};
        GetSurfacePoint(&p, 1, row, column, kMesh);
        return TCellCorner{CurvePointVector(p), p.w, double(row) / kMesh, double(column) / kMesh};
    };
    const TCellCorner cell[4] = {corner(r, c), corner(r + 1, c), corner(r + 1, c + 1),
                                 corner(r, c + 1)};
    ASSERT_LT(cell[0].point.x, kPlateX);
    ASSERT_GT(cell[1].point.x, kPlateX);
    // -1 - k: X from corner k to the next named; k: corner k.
    enum { A = 0, B, C, D };
    struct Side {
        int from;
        int to;
    };
    const struct {
        const char* visible;
        std::vector<Side> polygon; // {k, k}: corner k; else the crossing from -> to
    } cases[] = {
        {"ABCD", {{A, A}, {B, B}, {C, C}, {D, D}}},
        {"A", {{A, A}, {A, B}, {A, D}, {A, A}}},
        {"B", {{B, A}, {B, B}, {B, C}, {B, A}}},
        {"C", {{C, D}, {C, B}, {C, C}, {C, D}}},
        {"D", {{D, A}, {D, A}, {D, C}, {D, D}}},
        {"AB", {{A, A}, {B, B}, {B, C}, {A, D}}},
        {"BC", {{B, A}, {B, B}, {C, C}, {C, D}}},
        {"CD", {{D, A}, {C, B}, {C, C}, {D, D}}},
        {"AD", {{A, A}, {A, B}, {D, C}, {D, D}}},
        {"AC", {{A, A}, {B, B}, {C, C}, {D, D}}},
        {"BD", {{A, A}, {B, B}, {C, C}, {D, D}}},
        {"ABC", {{A, A}, {B, B}, {C, C}, {C, D}, {A, D}}},
        {"BCD", {{B, A}, {B, B}, {C, C}, {D, D}, {D, A}}},
        {"ACD", {{A, A}, {A, B}, {C, B}, {C, C}, {D, D}}},
        {"ABD", {{A, A}, {B, B}, {B, C}, {D, C}, {D, D}}},
    };
    TSurfaceTrim& trim = *GetSurface(1)->trim;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.visible);
        const std::string v = row.visible;
        const bool visible[4] = {v.find('A') != std::string::npos, v.find('B') != std::string::npos,
                                 v.find('C') != std::string::npos, v.find('D') != std::string::npos};
        TCellCorner polygon[5];
        const int count = TrimmedCellPolygon(&trim, cell, visible, polygon);
        ASSERT_EQ(count, static_cast<int>(row.polygon.size()));
        for (int k = 0; k < count; ++k) {
            const Side side = row.polygon[k];
            const Point3D& p = cell[side.from].point;
            const Point3D& q = cell[side.to].point;
            if (side.from == side.to || (p.x - kPlateX) * (q.x - kPlateX) > 0.0) {
                ExpectPoint(polygon[k].point, q, 1e-9);
            } else {
                // On the side, at the boundary.
                EXPECT_NEAR(polygon[k].point.x, kPlateX, kBoundaryTolerance) << k;
                const double t = (kPlateX - p.x) / (q.x - p.x);
                EXPECT_NEAR(polygon[k].point.z, p.z + t * (q.z - p.z), 1e-2) << k;
            }
        }
    }
    bool none[4] = {false, false, false, false};
    TCellCorner polygon[5];
    EXPECT_EQ(TrimmedCellPolygon(&trim, cell, none, polygon), 0);
}

// The whole trimmed hull: the aft face drawn, the forward one hidden. The cells the boundary
// crosses are cut at x = 20, no quad reaches into the hidden face.
TEST_F(RenderFill, TheTrimmedHullIsCutAtItsBoundary) {
    trimmed_design::TTrimmedDesignSetUp startUp;
    ASSERT_NO_FATAL_FAILURE(
        trimmed_design::ReadTrimmedDesign(trimmed_design::TrimmedFile(trimmed_design::HullBlock(1, 0))));
    ASSERT_NO_FATAL_FAILURE(Prepare(1));
    GetSurface(2)->visible = 0; // the plate
    const int sides = GetSurface(1)->symmetrical != 0 ? 2 : 1;
    ASSERT_NO_FATAL_FAILURE(Fill());
    const int crossed = static_cast<int>(std::floor(0.7 * kMesh)) + 1; // rows 0..22
    ASSERT_EQ(renderer->faces.Count(), sides * crossed * kMesh);
    int onBoundary = 0;
    for (int f = 1; f <= renderer->faces.Count(); ++f) {
        for (int k = 0; k < 4; ++k) {
            const double x = Corner(f, k).z;
            EXPECT_LT(x, kPlateX + kBoundaryTolerance) << f;
            onBoundary += std::fabs(x - kPlateX) < kBoundaryTolerance ? 1 : 0;
        }
    }
    EXPECT_EQ(onBoundary, sides * kMesh * 2);
}

// A station's contour: one segment in every cell it crosses, on the station's plane, inside
// its quad's box, in the sections' colour.
TEST_F(RenderFill, ContourLinesCrossTheCellsOnTheirPlanes) {
    BuildHull();
    constexpr double kStation = 1.0; // between two mesh rows
    AddStationIfRoom(kStation);
    GetSurface(1)->sections.At(1).withSecondary = 0;
    DesignDrawingSettings().ShowSurfaceContours = 1;
    DisplaySwitches().ShowSections = 1;
    ASSERT_NO_FATAL_FAILURE(Fill());
    ASSERT_EQ(renderer->lines.Count(), 2 * kMesh);
    for (int i = 1; i <= renderer->lines.Count(); ++i) {
        const TRendererLine& line = renderer->lines.At(i);
        EXPECT_EQ(line.colourIndex, 6);
        EXPECT_NEAR(line.start.z, kStation, 1e-9);
        EXPECT_NEAR(line.end.z, kStation, 1e-9);
        double lo[3] = {1e9, 1e9, 1e9};
        double hi[3] = {-1e9, -1e9, -1e9};
        for (int k = 0; k < 4; ++k) {
            const Point3D p = Corner(line.face, k);
            const double v[3] = {p.x, p.y, p.z};
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], v[a]);
                hi[a] = std::max(hi[a], v[a]);
            }
        }
        for (const Point3D& p : {line.start, line.end}) {
            const double v[3] = {p.x, p.y, p.z};
            for (int a = 0; a < 3; ++a) {
                EXPECT_GE(v[a], lo[a] - 1e-6);
                EXPECT_LE(v[a], hi[a] + 1e-6);
            }
        }
    }
}

// Simple shading: the blue of the base colour (0x7FFF, 0x7FFF, 0xFFFF) ramps with the cosine
// between the normal and the view axis, cos = 1 / sqrt(1 + yx^2 + yz^2).
TEST_F(RenderFill, ShadedSideViewFollowsTheHullsNormal) {
    BuildHull();
    ASSERT_NO_FATAL_FAILURE(DrawSideView());
    const double z = design_fixtures::kDraft / 2.0;
    const double yz = -design_fixtures::kBeam * z / (design_fixtures::kDraft * design_fixtures::kDraft);
    const double cosine = 1.0 / std::sqrt(1.0 + yz * yz); // yx = 0 amidships
    ASSERT_NEAR(cosine, 0.781, 1e-3);
    const std::uint32_t pixel = PixelAt(SidePixel(0.0, z));
    const double blue = (12000.0 + 53534.0 * cosine) / 256.0;
    EXPECT_NEAR(static_cast<double>(pixel & 0xFF), blue, 0.04 * 255.0);
    EXPECT_NEAR(static_cast<double>((pixel >> 16) & 0xFF), blue / 2.0, 0.04 * 255.0);
}

// Gaussian curvature K = yxx yzz - yxz^2: positive amidships, negative at (40, 5).
TEST_F(RenderFill, GaussianCurvaturePicksTheRampHalfOfItsSign) {
    BuildHull();
    SurfaceSettings().shadingMode = shading_mode::gaussian;
    using namespace design_fixtures;
    auto curvature = [](double x, double z) {
        const double a = 1.0 - 4.0 * x * x / (kLength * kLength);
        const double b = 1.0 - z * z / (kDraft * kDraft);
        const double yxx = kBeam / 2.0 * (-8.0 / (kLength * kLength)) * b;
        const double yzz = kBeam / 2.0 * a * (-2.0 / (kDraft * kDraft));
        const double yxz = kBeam / 2.0 * (-8.0 * x / (kLength * kLength)) * (-2.0 * z / (kDraft * kDraft));
        return yxx * yzz - yxz * yxz;
    };
    ASSERT_GT(curvature(0.0, kDraft / 2.0), 0.0);
    ASSERT_LT(curvature(40.0, 5.0), 0.0);
    TDynArray<RGBColour16> ramp;
    ramp.SetSize(128);
    CurvatureRamp({.first = true, .second = true}, &ramp);
    // The ramp entries whose 8-bit colour is the pixel's: 1..64 positive, 65..128 negative.
    auto halfOf = [&](std::uint32_t pixel) {
        int half = 0;
        for (int i = 1; i <= 128; ++i) {
            const RGBColour16& e = ramp.At(i);
            if (testsupport::Rgb(e.red >> 8, e.green >> 8, e.blue >> 8) == pixel) {
                half |= i <= 64 ? 1 : 2;
            }
        }
        return half;
    };
    ASSERT_NO_FATAL_FAILURE(DrawSideView());
    EXPECT_EQ(halfOf(PixelAt(SidePixel(0.0, kDraft / 2.0))), 1);
    EXPECT_EQ(halfOf(PixelAt(SidePixel(40.0, 5.0))), 2);
    // The legend in the bottom right corner shows both halves.
    const platform::PixelImage image = PixelsOf(device);
    const platform::Rect legend = RendererLegendRect({0, 0, kWidth - 15, kHeight - 15});
    int halves = 0;
    for (int y = legend.top; y < legend.bottom; ++y) {
        for (int x = legend.left; x < legend.right; ++x) {
            halves |= halfOf(image.At(x, y));
        }
    }
    EXPECT_EQ(halves, 3);

    // Only the positive values shown: the negative ones black.
    DesignDrawingSettings().ShowNegativeValues = 0;
    port.EraseRect({0, 0, kWidth, kHeight});
    ASSERT_NO_FATAL_FAILURE(DrawSideView());
    EXPECT_EQ(PixelAt(SidePixel(40.0, 5.0)), 0u);
    EXPECT_EQ(halfOf(PixelAt(SidePixel(0.0, kDraft / 2.0))), 1);
    EXPECT_EQ(SurfaceSettings().curvatureShadingOn, 0);
}

// The export faces: corners (x - zx, zz - z, y - zy), turned for the normal's sense, the
// mirrored side with the across value negated and its corners reversed.
TEST_F(RenderFill, ExportWritesEveryCellAsAFaceOnBothSides) {
    BuildHull();
    TFaceRecorder services;
    const Point3D zero = GetZeroPoint();
    for (const int positive : {1, 0}) {
        SCOPED_TRACE(positive);
        GetSurface(1)->normalPositive = positive;
        services.faces.clear();
        ExportRenderedSurfaces();
        ASSERT_EQ(services.faces.size(), 2u * kMesh * kMesh);
        std::size_t f = 0;
        for (const bool mirrored : {false, true}) {
            const bool reversed = (positive != 0) == mirrored;
            for (int a = 1; a <= kMesh; ++a) {
                for (int i = 1; i <= kMesh; ++i) {
                    const Point3D mesh[4] = {Mesh(1, a, i), Mesh(1, a - 1, i),
                                             Mesh(1, a - 1, i - 1), Mesh(1, a, i - 1)};
                    const int turned[4] = {0, reversed ? 3 : 1, 2, reversed ? 1 : 3};
                    const int written[4] = {2, 1, 0, 3}; // the mirrored order
                    for (int k = 0; k < 4; ++k) {
                        const Point3D& p = mesh[turned[mirrored ? written[k] : k]];
                        const double across = p.y - zero.y;
                        ExpectPoint(services.faces[f][k],
                                    Point3D{p.x - zero.x, zero.z - p.z, mirrored ? -across : across},
                                    1e-9);
                    }
                    ++f;
                    if (HasFailure()) {
                        FAIL() << "face " << f;
                    }
                }
            }
        }
    }
}

// The trimmed hull's export: whole cells as quads, the cells the boundary crosses as triangles
// whose new corners lie on it, every face of a side turning the same way.
TEST_F(RenderFill, ExportFansTrimmedCellsIntoTrianglesOnTheBoundary) {
    trimmed_design::TTrimmedDesignSetUp startUp;
    ASSERT_NO_FATAL_FAILURE(
        trimmed_design::ReadTrimmedDesign(trimmed_design::TrimmedFile(trimmed_design::HullBlock(1, 0))));
    ASSERT_NO_FATAL_FAILURE(Prepare(1));
    GetSurface(2)->visible = 0;
    GetSurface(1)->symmetrical = 0;
    TFaceRecorder services;
    ExportRenderedSurfaces();
    const double boundary = kPlateX - GetZeroPoint().x;
    int triangles = 0;
    int quads = 0;
    double sense = 0.0;
    for (const auto& face : services.faces) {
        const bool triangle = face[2].x == face[3].x && face[2].y == face[3].y &&
                              face[2].z == face[3].z;
        (triangle ? triangles : quads) += 1;
        for (const Point3D& p : face) {
            EXPECT_LT(p.x, boundary + kBoundaryTolerance);
        }
        // The across part of the face's normal; faces at the stem and keel are left out.
        const Point3D u{face[1].x - face[0].x, face[1].y - face[0].y, face[1].z - face[0].z};
        const Point3D v{face[2].x - face[0].x, face[2].y - face[0].y, face[2].z - face[0].z};
        const double nz = u.x * v.y - u.y * v.x;
        const double area = std::hypot(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, nz);
        if (area > 1e-3 && std::fabs(nz) > 0.5 * area) {
            if (sense == 0.0) {
                sense = nz;
            }
            EXPECT_GT(nz * sense, 0.0) << (triangle ? "triangle" : "quad");
        }
    }
    const int whole = static_cast<int>(std::floor(0.7 * kMesh)); // rows 1..22 of corners aft
    EXPECT_EQ(quads, whole * kMesh);
    // Each crossed cell: two visible corners make a triangle from one half and two from the
    // other.
    EXPECT_EQ(triangles, 3 * kMesh);
    int onBoundary = 0;
    for (const auto& face : services.faces) {
        for (int k = 0; k < 3; ++k) {
            onBoundary += std::fabs(face[k].x - boundary) < kBoundaryTolerance ? 1 : 0;
        }
    }
    EXPECT_GT(onBoundary, 2 * kMesh);
}

// While an export takes the geometry the rendered pass writes faces and draws nothing.
TEST_F(RenderFill, AnExportOfTheRenderedViewWritesFacesInsteadOfAPicture) {
    BuildHull();
    TFaceRecorder services;
    services.exportActive = 1;
    services.exportFormat = TExportFormat::iges2D;
    services.exportWriting = 1;
    const platform::PixelImage before = PixelsOf(device);
    ASSERT_NO_FATAL_FAILURE(DrawSideView());
    EXPECT_EQ(services.faces.size(), 2u * kMesh * kMesh);
    EXPECT_EQ(testsupport::DifferingPixels(before, PixelsOf(device)), 0);
    EXPECT_EQ(ExportDrawingFlag(), 0);
}

// A contour strip: S1, P1, then Pi, Si for each further point, quad i - 1 on S(i-1), P(i-1),
// Pi, Si, shaded by the mean weight of its two secondary points; mirrored on the other side.
TEST_F(RenderFill, AContourStripJoinsItsPointsToTheirSecondaryPoints) {
    BuildHull();
    AddStationIfRoom(10.0);
    TCurve& section = GetSurface(1)->sections.At(1);
    constexpr int kPoints = 4;
    SetupCurve(section, kPoints, 0, 1, 0);
    for (int i = 1; i <= kPoints; ++i) {
        MakeCurvePoint(&CurvePointAt(section, i), 10.0, i, 2.0 * i);
        MakeCurvePoint(&CurveSecondaryAt(section, i), 10.0, i + 0.5, 2.0 * i);
        CurveSecondaryAt(section, i).w = 0.25 * i;
    }
    ResetTransform();
    DesignDrawingSettings().BrightnessLevel = 5.0;
    TShadeRenderer* strip = NewRenderer(4 * kPoints, 2 * (kPoints - 1), 0, nullptr,
                                        ElementColour(3), ElementColour(4), kRenderCurvature, 0);
    ASSERT_NE(strip, nullptr);
    int vertices = 0;
    int quads = 0;
    for (const int pass : {1, 2}) {
        AddCurveStrip(section, pass, &vertices, &quads, strip);
    }
    EXPECT_EQ(vertices, 4 * kPoints);
    EXPECT_EQ(quads, 2 * (kPoints - 1));
    for (int q = 1; q <= quads; ++q) {
        const bool mirrored = q > kPoints - 1;
        const int i = (mirrored ? q - (kPoints - 1) : q) + 1; // the quad ends at point i
        const TRendererFace& face = strip->faces.At(q);
        const Point3D expected[4] = {CurvePointVector(CurveSecondaryAt(section, i - 1)),
                                     CurvePointVector(CurvePointAt(section, i - 1)),
                                     CurvePointVector(CurvePointAt(section, i)),
                                     CurvePointVector(CurveSecondaryAt(section, i))};
        for (int k = 0; k < 4; ++k) {
            ExpectPoint(strip->vertices.At(face.corners[k]).point, Axes(expected[k], mirrored),
                        1e-6);
        }
        EXPECT_FLOAT_EQ(face.value, ShadeOfValue(0.25 * (2 * i - 1) / 2.0)) << q;
    }
    DeleteRenderer(&strip);
    // A curve without secondary points adds nothing.
    section.withSecondary = 0;
    AddCurveStrip(section, 1, &vertices, &quads, nullptr);
    EXPECT_EQ(vertices, 4 * kPoints);
}

// Once the drawing is aborted the filling stops at the next cell and leaves the renderer
// unfinished: no quad set, the arrays at their sizes.
TEST_F(RenderFill, AnAbortStopsTheFillingAtTheNextCell) {
    BuildHull();
    BeginBusy(1);
    SetProgressAborted(1);
    ASSERT_NO_FATAL_FAILURE(Fill());
    EXPECT_EQ(renderer->faces.Count(), 2 * 3 * kMesh * kMesh);
    EXPECT_EQ(renderer->faces.At(1).corners[0], 0);
    EndBusy();
}

} // namespace
