// The shaded renderer on image ports under a parallel projection of one world unit per pixel
// (y up, the origin at the device centre): its ramps and colour indices against their
// formulas, a sphere's shading against Lambert's cosine, hidden faces resolved per pixel,
// edges, the plain drawing, the legend, the memory failure, Escape, the palette and the
// export states.
#include "render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/colour_models.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "framework/busy_state.h"
#include "platform/answers.h"
#include "platform/dc.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "platform/state_probe.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/foundation/function_clock.h"
#include "tests/render/render_doubles.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::PixelsOf;
using testsupport::Rgb;

// Builds small scenes through NewRenderer, draws them into an in-memory image and compares pixels
// with colours worked out here from the ramp formulas; ramps, indices and face shades are also
// checked without drawing. A scene runs in a fixed order: make the renderer, set vertices and
// quads, draw, delete, read the image. The current port and the current transform are shared state
// that the renderer works against, so a test that installs its own must put the fixture's back
// before its locals go. World (x, y) falls on pixel (600 + x, 400 - y) unless a test changes the
// window.
constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr int kCentreX = kWidth / 2;
constexpr int kCentreY = kHeight / 2;
constexpr RGBColour16 kWhite{0xFFFF, 0xFFFF, 0xFFFF, 0, 0};
constexpr RGBColour16 kBlackColour{0, 0, 0, 0, 0};
// The colour SetUp paints the image with. A pixel that still has it was not drawn on, and its
// three unequal channels keep it apart from the greys of a white base.
constexpr std::uint32_t kBackdrop = Rgb(40, 90, 20);

// Keeps the high byte of the 16-bit channels, as the image holds 8 bits a channel: 65534 becomes
// 255 and 12418 becomes 48.
std::uint32_t PixelOf(const RGBColour16& c) {
    return Rgb(c.red >> 8, c.green >> 8, c.blue >> 8);
}

// ShadeRamp's level of entry i of n: i x 53534 / n + 12000.
double ShadeLevel(int i, int n) {
    // With n = 128, entry 1 is 418.2 + 12000 = 12418.2 and entry 128 is 65534, so the darkest
    // entry is still well above black and the brightest fits in 16 bits.
    return i * 53534.0 / n + 12000.0;
}

// Entry i of the shade ramp of a base colour, rounded half away from zero.
RGBColour16 ExpectedShade(const RGBColour16& base, int i, int n) {
    // Dividing by the largest channel gives that channel the level itself and keeps the ratios of
    // the others. The base needs a channel above zero, so black is compared with kBlackColour
    // instead.
    const double m = std::max({base.red, base.green, base.blue});
    const double level = ShadeLevel(i, n);
    return RGBColour16{static_cast<std::uint16_t>(std::round(level * base.red / m)),
                       static_cast<std::uint16_t>(std::round(level * base.green / m)),
                       static_cast<std::uint16_t>(std::round(level * base.blue / m)), 0, 0};
}

// Compares the three colour channels and leaves the last two fields of the colour out. A tolerance
// of 0 asks for equal values.
void ExpectColour(const RGBColour16& actual, const RGBColour16& expected, int tolerance) {
    EXPECT_NEAR(actual.red, expected.red, tolerance);
    EXPECT_NEAR(actual.green, expected.green, tolerance);
    EXPECT_NEAR(actual.blue, expected.blue, tolerance);
}

// Gives each test an image, a port and a parallel view of its own, installed as the current ones,
// and takes them out again afterwards. The fixture holds one renderer at a time.
class ShadeRenderer : public testing::Test {
protected:
    void SetUp() override {
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        port.FillRectColour({0, 0, kWidth, kHeight}, RGBColour16Of(platform::MakeColour(40, 90, 20)));
        InitViewTransform(1, &transform);
        // Must come before the viewport, angle and window calls: they name no transform and so act
        // on the current one.
        SetCurrentTransform(&transform);
        SetTransformViewport(0, 0, kWidth, kHeight);
        SetViewAngle(0.0);
        // The top is given as the positive value, which makes y run up. 1200 units over 1200
        // pixels and 800 over 800 give one unit a pixel.
        SetTransformWindow(-kWidth / 2, kHeight / 2, kWidth / 2, -kHeight / 2);
        ResetShadedRendering();
        // An answer left in the queue by an earlier test would upset the count of pending answers
        // in the memory failure test.
        platform::ClearAnswers();
    }
    void TearDown() override {
        // Runs while the port is still current and drawing. The pointer may be null here, after a
        // failed Make for one, or already deleted by the test, which relies on DeleteRenderer
        // clearing it.
        DeleteRenderer(&renderer);
        ResetBusyState();
        platform::ClearKeysForTest();
        ResetShadedRendering();
        SetCurrentTransform(nullptr);
        SetCurrentPort(nullptr);
        port.EndDrawing();
    }

    // Overwrites the renderer pointer without freeing what it held, so a test deletes the old
    // renderer before calling this again. On failure the pointer becomes null. The counts are
    // capacities, and vertices, faces and lines are numbered from 1.
    TShadeRenderer* Make(int vertices, int faces, int lines, int type,
                         const RGBColour16& a = kWhite, const RGBColour16& b = kBlackColour) {
        renderer = NewRenderer(vertices, faces, lines, nullptr, a, b, type, 0);
        return renderer;
    }
    // Face f on vertices 4f - 3 .. 4f, every edge hidden unless told.
    void SetFace(int f, const std::array<Point3D, 4>& corners, bool edges = false) {
        for (int k = 0; k < 4; ++k) {
            // Face 2 gets vertices 5 to 8. Faces filled this way share no vertices, so each can be
            // placed freely and the capacity needed is four vertices a face.
            SetRendererVertex(renderer, 4 * (f - 1) + k + 1, corners[k]);
        }
        SetRendererQuad(renderer, f, 4 * f - 3, 4 * f - 2, 4 * f - 1, 4 * f);
        SetRendererQuadEdges(renderer, f, edges, edges, edges, edges);
    }
    // A square of half-size s in the plane z, facing the eye; corner 1 at the top left.
    static std::array<Point3D, 4> Square(double cx, double cy, double s, double z = 0.0) {
        // The corners go round clockwise as seen on the screen. A larger z is nearer to the eye.
        return {Point3D{cx - s, cy + s, z}, Point3D{cx + s, cy + s, z}, Point3D{cx + s, cy - s, z},
                Point3D{cx - s, cy - s, z}};
    }

    // Declared before the port that draws on it, so it is destroyed after the port.
    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
    TViewTransform transform;
    TShadeRenderer* renderer = nullptr;
};

// Ramps ----------------------------------------------------------------------------------

TEST_F(ShadeRenderer, ShadeRampFollowsItsLevelsAndABlackBaseStaysBlack) {
    // Red and green at half of blue show that the ramp keeps the ratios: entry 1 has blue 12418
    // and red 6209.
    const RGBColour16 base{0x7FFF, 0x7FFF, 0xFFFF, 0, 0};
    ASSERT_NE(Make(0, 0, 0, kRenderShade, base), nullptr);
    ASSERT_EQ(renderer->shadeCount, 128);
    ASSERT_EQ(renderer->shadeColours.Count(), 128);
    for (int i : {1, 64, 128}) {
        SCOPED_TRACE(i);
        ExpectColour(renderer->shadeColours.At(i), ExpectedShade(base, i, 128), 0);
    }
    // Checked against a literal as well, so that an error shared with the helper's formula would
    // show: 53534 + 12000 = 65534.
    EXPECT_EQ(renderer->shadeColours.At(128).blue, 65534);
    DeleteRenderer(&renderer);
    ASSERT_NE(Make(0, 0, 0, kRenderShade, kBlackColour), nullptr);
    // Black has a largest channel of 0, where the ratio of the formula has no value, so the whole
    // ramp is checked to be plain black.
    for (int i = 1; i <= 128; ++i) {
        ExpectColour(renderer->shadeColours.At(i), kBlackColour, 0);
    }
}

TEST_F(ShadeRenderer, BlendAndTwoRampsRunBetweenTheirEnds) {
    const RGBColour16 red{0xFFFF, 0, 0, 0, 0};
    const RGBColour16 blue{0, 0, 0xFFFF, 0, 0};
    ASSERT_NE(Make(0, 0, 0, kRenderBlend, red, blue), nullptr);
    // A blend runs from the first colour at entry 1 to the second at entry N. The tolerance of 1
    // leaves room for rounding in the float arithmetic.
    ExpectColour(renderer->shadeColours.At(1), red, 1);
    ExpectColour(renderer->shadeColours.At(128), blue, 1);
    DeleteRenderer(&renderer);

    // Made with the default white and black, yet the ramps run from red towards yellow and from
    // cyan to blue: this type takes no account of the two colours passed in.
    ASSERT_NE(Make(0, 0, 0, kRenderTwoRamps), nullptr);
    const RGBColour16 yellow{0xFFFF, 0xFFFF, 0, 0, 0};
    const RGBColour16 cyan{0, 0xFFFF, 0xFFFF, 0, 0};
    ExpectColour(renderer->shadeColours.At(1), red, 1);
    ExpectColour(renderer->shadeColours.At(64), cyan, 1); // (64 - 1) / 127 starts the second ramp
    ExpectColour(renderer->shadeColours.At(128), blue, 1);
    RGBColour16 nearYellow;
    // Entry 63 is the last of the first ramp. Its place in the table is 62 / 127, doubled because
    // the ramp covers half the table, which gives 0.976 of the way from red to yellow.
    BlendColoursHSV(red, yellow, static_cast<float>(2.0 * 62 / 127), &nearYellow);
    ExpectColour(renderer->shadeColours.At(63), nearYellow, 1);
}

TEST_F(ShadeRenderer, CurvatureRampsColourTheirHalvesAndBlackenTheOthers) {
    // Brightness from 1 at the middle of the values down to 0.25 at the extremes.
    auto brightness = [](double b) {
        // At b = 0 the sine is 1 and the result 1; at b = 1 the sine is 0 and 0.25 remains. The
        // exponent below 1 keeps the values between brighter than the sine alone would: b = 31 /
        // 63 gives about 0.84.
        return std::pow(std::sin((1.0 - b) * M_PI / 2.0), 0.7) * 0.75 + 0.25;
    };
    const struct {
        const char* name;
        int type;
        bool first;
        bool second;
    } cases[] = {{"both halves", kRenderCurvature, true, true},
                 {"first half only", kRenderPositive, true, false},
                 {"second half only", kRenderNegative, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Make(0, 0, 0, c.type), nullptr);
        // Refers into the renderer, so it must not be used after DeleteRenderer at the end of the
        // pass.
        const TDynArray<RGBColour16>& s = renderer->shadeColours;
        // Entries 1 and 65 are the starts of the halves, at full brightness, and entries 64 and
        // 128 their extremes, at a quarter. A half that the type leaves out is black from end to
        // end.
        const RGBColour16 first1 = c.first ? HueRampColour(27000, 1.0) : kBlackColour;
        const RGBColour16 firstH = c.first ? HueRampColour(54000, 0.25) : kBlackColour;
        const RGBColour16 second1 = c.second ? HueRampColour(25000, 1.0) : kBlackColour;
        const RGBColour16 secondN = c.second ? HueRampColour(0, 0.25) : kBlackColour;
        // Entry 32 lies 31 of the 63 steps into the first half, so its hue value is 27000 +
        // 13285.7 = 40285.7.
        const RGBColour16 firstMid = c.first ? HueRampColour(27000 + 27000 * 31.0 / 63, brightness(31.0 / 63))
                                             : kBlackColour;
        ExpectColour(s.At(1), first1, 0);
        ExpectColour(s.At(32), firstMid, 0);
        ExpectColour(s.At(64), firstH, 0);
        ExpectColour(s.At(65), second1, 0);
        ExpectColour(s.At(128), secondN, 0);
        DeleteRenderer(&renderer);
    }
}

TEST_F(ShadeRenderer, SixteenShadesOnAFourBitScreen) {
    TGraphicsPort noContext; // a port without a context reports a 4-bit screen
    SetCurrentPort(&noContext);
    ASSERT_NE(Make(0, 0, 0, kRenderShade), nullptr);
    EXPECT_EQ(renderer->shadeCount, 16);
    EXPECT_EQ(renderer->shadeColours.Count(), 16);
    // With 16 entries the last one still reaches 65534; fewer shades make the steps coarser but
    // keep the range.
    ExpectColour(renderer->shadeColours.At(16), ExpectedShade(kWhite, 16, 16), 0);
    DeleteRenderer(&renderer);
    // The port without a context is a local of this test and must not stay current once the test
    // returns.
    SetCurrentPort(&port);
}

// Indices --------------------------------------------------------------------------------

TEST(ShadeIndex, EachTypeAtTheValuesOfItsTable) {
    // N = 128, h = 64; worked by hand from the index formulas.
    const double values[] = {-1.0, -0.5, 0.0, 0.1, 1.0};
    // The ends show the limits on the index. Blend at -1 works out as 128 - 0 + 1 = 129 and is
    // held at 128; two ramps at 1 works out as 0 and is raised to 1. In the types split by sign,
    // 0.1 gives round(6.4) = 6 in the first half and -0.5 gives 64 + 32 = 96 in the second.
    const struct {
        const char* name;
        int type;
        int expected[5];
    } cases[] = {
        {"shade: round(|v| N), at least 1", kRenderShade, {128, 64, 1, 13, 128}},
        {"blend: N - round(N (v + 1) / 2) + 1", kRenderBlend, {128, 97, 65, 59, 1}},
        {"two ramps: N - round(N (v + 1) / 2)", kRenderTwoRamps, {128, 96, 64, 58, 1}},
        {"plain: halves by sign", kRenderPlain, {128, 96, 1, 6, 64}},
        {"curvature", kRenderCurvature, {128, 96, 1, 6, 64}},
        {"positive", kRenderPositive, {128, 96, 1, 6, 64}},
        {"negative", kRenderNegative, {128, 96, 1, 6, 64}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(values[k]);
            EXPECT_EQ(ShadeIndex(c.type, 128, values[k]), c.expected[k]);
        }
    }
}

TEST(EdgeShade, MovesTheValueByType) {
    // These types move the value by 0.25 against its sign: 0.1 - 0.25 = -0.15. A value near zero
    // therefore changes sign, so that the edge stands out from the face it bounds.
    for (int type : {kRenderCurvature, kRenderPositive, kRenderNegative, kRenderShade}) {
        SCOPED_TRACE(type);
        EXPECT_NEAR(EdgeShade(type, 0.1), -0.15, 1e-12);
        EXPECT_NEAR(EdgeShade(type, -0.1), 0.15, 1e-12);
    }
    // 0.1 lands in the first half, its edge value -0.15 in the second.
    EXPECT_EQ(ShadeIndex(kRenderCurvature, 128, 0.1), 6);
    // 0.15 x 64 = 9.6 rounds to 10, the tenth entry of the second half.
    EXPECT_EQ(ShadeIndex(kRenderCurvature, 128, EdgeShade(kRenderCurvature, 0.1)), 64 + 10);
    // The plain type gives 1.0 whatever the face's own value; the index table above puts that at
    // entry 64.
    EXPECT_EQ(EdgeShade(kRenderPlain, -0.7), 1.0);
    // The blending types move away from zero by 0.125 instead, 0.1 becoming 0.225, since their two
    // signs lie on one continuous scale.
    EXPECT_NEAR(EdgeShade(kRenderBlend, 0.1), 0.225, 1e-12);
    EXPECT_NEAR(EdgeShade(kRenderTwoRamps, -0.1), -0.225, 1e-12);
    // 0.95 + 0.125 would be 1.075, outside the range of the index formulas, so the result is held
    // at 1, and at -1 on the other side.
    EXPECT_EQ(EdgeShade(kRenderTwoRamps, 0.95), 1.0);
    EXPECT_EQ(EdgeShade(kRenderBlend, -0.95), -1.0);
}

TEST_F(ShadeRenderer, FaceShadeIsTheCosineToTheViewingDirection) {
    ASSERT_NE(Make(16, 4, 0, kRenderShade), nullptr);
    // Edge-on: the face holds the viewing direction.
    SetFace(1, {Point3D{0, 0, 0}, Point3D{100, 0, 0}, Point3D{100, 0, 100}, Point3D{0, 0, 100}});
    SetFace(2, Square(0, 0, 50));
    // Four equal corners have no normal and so no cosine to compute.
    SetFace(3, {Point3D{5, 5, 5}, Point3D{5, 5, 5}, Point3D{5, 5, 5}, Point3D{5, 5, 5}});
    // Corner 2 within 0.01 of corner 1: corners 1, 3 and 4 give the normal
    // (100, 0, 100) x (0, 100, 0) = (-10^4, 0, 10^4), a cosine of 1 / sqrt 2.
    SetFace(4, {Point3D{0, 0, 0}, Point3D{0.005, 0.004, -0.003}, Point3D{100, 0, 100},
                Point3D{0, 100, 0}});
    EXPECT_NEAR(FaceShade(*renderer, 1), 0.0, 1e-12);
    EXPECT_EQ(ShadeIndex(kRenderShade, 128, FaceShade(*renderer, 1)), 1);
    EXPECT_EQ(ShadeIndex(kRenderShade, 128, FaceShade(*renderer, 2)), 128);
    // A face without a normal gets a fixed 1.0, which selects the brightest entry, rather than the
    // result of dividing by a zero length.
    EXPECT_EQ(FaceShade(*renderer, 3), 1.0);
    EXPECT_EQ(ShadeIndex(kRenderShade, 128, FaceShade(*renderer, 3)), 128);
    EXPECT_NEAR(FaceShade(*renderer, 4), 1.0 / std::sqrt(2.0), 1e-9);
}

// Filling --------------------------------------------------------------------------------

TEST_F(ShadeRenderer, VerticesAreKeptInViewCoordinatesWithTheirDepth) {
    // Rotated before the vertex is set, because the transform is applied when a vertex is stored.
    // A rotation about z leaves the third coordinate at 5.
    RotateTransformZ(90.0);
    Point3D turned;
    TransformPoint3D(Point3D{10, 0, 5}, &turned);
    ASSERT_NE(Make(2, 1, 0, kRenderShade), nullptr);
    SetRendererVertex(renderer, 1, Point3D{10, 0, 5});
    const TRendererVertex& v = renderer->vertices.At(1);
    EXPECT_NEAR(v.point.x, turned.x, 1e-9);
    EXPECT_NEAR(v.point.y, turned.y, 1e-9);
    EXPECT_NEAR(v.point.z, 5.0, 1e-9);
    EXPECT_FLOAT_EQ(v.depth, 19995.0f); // |5 - 20000|, the parallel projection's eye distance

    // This call takes the face first and the renderer last, unlike the other setters. Values are
    // held to -1 .. 1, so 3.0 is stored as 1.
    SetRendererQuadValue(1, 3.0, renderer);
    EXPECT_EQ(renderer->faces.At(1).value, 1.0f);
    SetRendererQuadValue(1, -0.25, renderer);
    // A quarter is exact in binary, so the stored float can be compared for equality.
    EXPECT_EQ(renderer->faces.At(1).value, -0.25f);
    SetRendererQuadValue(1, 0.5, nullptr); // nothing
}

TEST_F(ShadeRenderer, ResizeThatCannotGrowEmptiesEveryArray) {
    ASSERT_NE(Make(8, 2, 1, kRenderShade), nullptr);
    // Makes a single allocation fail, that of the faces. The vertices and lines ask for no more
    // than they already have.
    TDynArray<TRendererFace>::FailNextAllocation();
    // A failed resize must not leave arrays of differing sizes behind: although just the faces
    // could not grow, the vertices and lines are emptied too.
    EXPECT_EQ(ResizeRenderer(renderer, 8, 100, 1), 0);
    EXPECT_EQ(renderer->vertices.Count(), 0);
    EXPECT_EQ(renderer->faces.Count(), 0);
    EXPECT_EQ(renderer->lines.Count(), 0);
    // The emptied renderer can be used again once a later resize succeeds.
    EXPECT_EQ(ResizeRenderer(renderer, 4, 1, 0), 1);
    // The order entry is filled by the resize itself; no quad has been set at this point.
    EXPECT_EQ(renderer->faces.At(1).order, 1);
}

// Drawing --------------------------------------------------------------------------------

// A unit sphere of 64 x 128 latitude-longitude faces drawn with a radius of 300 pixels.
TEST_F(ShadeRenderer, SphereShadingFollowsLambertsCosine) {
    constexpr int kRows = 64;
    constexpr int kColumns = 128;
    constexpr double kRadius = 300.0;
    // The window is 4 units wide over 1200 pixels, so the unit sphere gets a radius of 300 pixels,
    // and its outline stays inside the height of 800.
    SetTransformWindow(-kWidth / 2 / kRadius, kHeight / 2 / kRadius, kWidth / 2 / kRadius,
                       -kHeight / 2 / kRadius);
    // 65 rows of 128 vertices, 8320 in all, carry 64 rows of 128 faces, 8192 in all; the rows
    // include both poles.
    ASSERT_NE(Make((kRows + 1) * kColumns, kRows * kColumns, 0, kRenderShade), nullptr);
    // The column wraps, so the last face of a row joins back to column 0 and the sphere has no
    // open seam. Numbers start at 1: vertex(0, 128) is 1 again and vertex(1, 0) is 129.
    auto vertex = [&](int i, int j) { return i * kColumns + (j % kColumns) + 1; };
    for (int i = 0; i <= kRows; ++i) {
        // In the first and last rows the cosine is zero up to rounding, so the 128 vertices there
        // fall on one point. Faces touching a pole have two corners together and must still get a
        // proper normal.
        const double lat = -M_PI / 2 + M_PI * i / kRows;
        for (int j = 0; j < kColumns; ++j) {
            const double lon = 2 * M_PI * j / kColumns;
            SetRendererVertex(renderer, vertex(i, j),
                              Point3D{std::cos(lat) * std::cos(lon), std::sin(lat),
                                      std::cos(lat) * std::sin(lon)});
        }
    }
    int f = 0;
    for (int i = 0; i < kRows; ++i) {
        for (int j = 0; j < kColumns; ++j) {
            ++f;
            SetRendererQuad(renderer, f, vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1),
                            vertex(i, j + 1));
            SetRendererQuadEdges(renderer, f, false, false, false, false);
        }
    }
    DrawRenderer(renderer, false, nullptr);
    const platform::PixelImage image = PixelsOf(device);

    // 500 pixels spread evenly over the disc (a sunflower pattern), at least 3 px inside it.
    int checked = 0;
    for (int k = 0; k < 500; ++k) {
        // The square root gives rings of equal area equal numbers of points; without it they would
        // crowd at the centre. The largest radius is just under 296, and rounding to whole pixels
        // adds less than one, so the limit of 297 below holds.
        const double r = (kRadius - 4.0) * std::sqrt((k + 0.5) / 500.0);
        const double angle = k * 2.399963229728653;
        const int x = static_cast<int>(std::lround(kCentreX + r * std::cos(angle)));
        const int y = static_cast<int>(std::lround(kCentreY + r * std::sin(angle)));
        const double rr = std::hypot(x - kCentreX, y - kCentreY);
        ASSERT_LE(rr, kRadius - 3.0);
        // On a sphere seen along z, the normal's share towards the eye at distance r from the
        // centre is sqrt(1 - (r / R)^2).
        const double cosTheta = std::sqrt(1.0 - (rr / kRadius) * (rr / kRadius));
        const std::uint32_t p = image.At(x, y);
        for (int shift : {16, 8, 0}) {
            const double c = (p >> shift) & 0xFF;
            // The 8-bit channel is scaled back to 16 bits before comparing. The tolerance, about
            // 1966, covers the lost low byte, the 128 steps of the ramp and the flat faces
            // standing in for the curve. At the centre 255 x 256 = 65280 stands against 65534.
            EXPECT_LE(std::fabs(256.0 * c - (12000.0 + 53534.0 * cosTheta)), 0.03 * 65535)
                << "at (" << x << ", " << y << ")";
        }
        ++checked;
    }
    EXPECT_EQ(checked, 500);
    int changedOutside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // One pixel beyond the radius is left out, where rounding of the outline may fall on
            // either side. Farther out the backdrop must be untouched.
            if (std::hypot(x - kCentreX, y - kCentreY) > kRadius + 1.0 &&
                image.At(x, y) != kBackdrop) {
                ++changedOutside;
            }
        }
    }
    EXPECT_EQ(changedOutside, 0);
}

// Two equal squares through one point, one facing the eye and one turned 30 degrees about
// the vertical: their mean depths are equal, so a painter would show one of them whole.
TEST_F(ShadeRenderer, EachPixelShowsTheNearerOfTwoCrossingFaces) {
    const double s = 200.0;
    const double c = std::cos(M_PI / 6);
    // With s = 200 the turned square reaches from x = -173.2 to 173.2 and its depth from 100 to
    // -100, crossing the facing square along x = 0.
    const double n = std::sin(M_PI / 6);
    const std::array<Point3D, 4> facing = Square(0, 0, s);
    // Its left half comes towards the eye, its right half goes back.
    const std::array<Point3D, 4> turned = {Point3D{-s * c, s, s * n}, Point3D{s * c, s, -s * n},
                                           Point3D{s * c, -s, -s * n}, Point3D{-s * c, -s, s * n}};
    const std::uint32_t facingColour = PixelOf(ExpectedShade(kWhite, 128, 128));
    // A cosine of 0.866 x 128 = 110.85 selects entry 111, a darker grey than the facing square's
    // 128.
    const std::uint32_t turnedColour =
        PixelOf(ExpectedShade(kWhite, static_cast<int>(std::lround(c * 128)), 128));
    const std::uint32_t lineColour = PixelOf(ExpectedShade(kWhite, 1, 128));
    for (double viewAngle : {0.0, 30.0}) {
        SetViewAngle(viewAngle); // the plane z = 0 stays at one world unit a pixel
        // Both numberings are drawn, so a result that came from the order of the faces would fail
        // in one of them.
        for (bool turnedFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << (viewAngle == 0.0 ? "parallel, " : "perspective, ")
                                            << (turnedFirst ? "turned square is face 1"
                                                            : "facing square is face 1"));
            port.FillRectColour({0, 0, kWidth, kHeight}, kWhite);
            ASSERT_NE(Make(8, 2, 1, kRenderShade), nullptr);
            const int turnedFace = turnedFirst ? 1 : 2;
            SetFace(turnedFirst ? 2 : 1, facing);
            SetFace(turnedFace, turned);
            // A line across the turned square along the horizontal centre line, in shade
            // colour 1.
            ASSERT_TRUE(AddRendererQuadLine(renderer, 1, turnedFace, 1,
                                            Point3D{-s * c, 0, s * n}, Point3D{s * c, 0, -s * n}));
            DrawRenderer(renderer, false, nullptr);
            DeleteRenderer(&renderer);
            const platform::PixelImage image = PixelsOf(device);
            // At 4 pixels from the crossing the planes are just 2.3 units apart in depth, against
            // an eye distance of 20000; 150 still lies inside the turned square.
            for (int dx : {4, 20, 60, 150}) {
                // The rows keep clear of the centre line, where the dark line is drawn.
                for (int dy : {-150, -40, 120}) {
                    SCOPED_TRACE(testing::Message() << "dx " << dx << ", dy " << dy);
                    EXPECT_EQ(image.At(kCentreX - dx, kCentreY + dy), turnedColour);
                    EXPECT_EQ(image.At(kCentreX + dx, kCentreY + dy), facingColour);
                }
            }
            EXPECT_EQ(image.At(kCentreX - 100, kCentreY), lineColour) << "on its own face";
            EXPECT_EQ(image.At(kCentreX + 100, kCentreY), facingColour) << "behind the nearer";
        }
    }
}

TEST_F(ShadeRenderer, FacesAreFilledAndTheirVisibleEdgesInked) {
    const RGBColour16 orange{0xFFFF, 0x8000, 0, 0, 0};
    // Orange keeps its ratio in both shades: the fill is (255, 127, 0) and the darker edge (203,
    // 101, 0).
    const std::uint32_t orangeFill = PixelOf(ExpectedShade(orange, 128, 128));
    const std::uint32_t orangeEdge = PixelOf(ExpectedShade(orange, 96, 128)); // |0.75| x 128
    const std::uint32_t white = Rgb(255, 255, 255);
    const std::uint32_t black = Rgb(0, 0, 0);
    const struct {
        const char* name;
        int type;
        bool edges[4];
        std::uint32_t fill;
        std::uint32_t edge;
    } cases[] = {
        {"all edges visible", kRenderShade, {true, true, true, true}, orangeFill, orangeEdge},
        {"edges 1 and 3 hidden", kRenderShade, {false, true, false, true}, orangeFill, orangeEdge},
        {"no shading", kRenderPlain, {true, true, true, true}, white, black},
    };
    // Corners 1..4 at (500, 300), (700, 300), (700, 500), (500, 500); edge k ends at corner k.
    const struct {
        int x;
        int y;
    } edgePixel[4] = {{500, 400}, {600, 300}, {700, 400}, {600, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        port.FillRectColour({0, 0, kWidth, kHeight}, RGBColour16Of(platform::MakeColour(40, 90, 20)));
        ASSERT_NE(Make(4, 1, 0, c.type, orange), nullptr);
        SetFace(1, Square(0, 0, 100));
        // Must follow SetFace, which sets the four edges to hidden.
        SetRendererQuadEdges(renderer, 1, c.edges[0], c.edges[1], c.edges[2], c.edges[3]);
        DrawRenderer(renderer, false, nullptr);
        DeleteRenderer(&renderer);
        const platform::PixelImage image = PixelsOf(device);
        EXPECT_EQ(image.At(600, 400), c.fill);
        // Near corner 1 but 20 pixels in from both sides, so the fill is shown to reach towards
        // the corner and the inked edge to stay narrow.
        EXPECT_EQ(image.At(520, 320), c.fill);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << "edge " << k + 1);
            const std::uint32_t p = image.At(edgePixel[k].x, edgePixel[k].y);
            if (c.edges[k]) {
                EXPECT_EQ(p, c.edge);
            } else {
                // Says just that no edge was inked: a pixel on the border may belong to the face
                // or to the backdrop.
                EXPECT_NE(p, c.edge);
            }
        }
    }
}

TEST_F(ShadeRenderer, ControlAndShiftAtCreationDrawFacesPlainlyInThePortColour) {
    platform::SetKeyDownForTest(platform::kKeyControl, true);
    platform::SetKeyDownForTest(platform::kKeyShift, true);
    ASSERT_NE(Make(4, 1, 0, kRenderShade), nullptr);
    // The keys are released before drawing, so the plain result below can come from nothing but
    // the state taken when the renderer was made.
    platform::ClearKeysForTest();
    EXPECT_EQ(CtrlShiftRendering(), 1);
    SetFace(1, Square(0, 0, 100), true);
    const RGBColour16 blue{0, 0, 0xFFFF, 0, 0};
    // This mode takes the port's colour at the time of drawing, so the colour can be set after the
    // renderer is made.
    port.SetForeColour(blue);
    DrawRenderer(renderer, false, nullptr);
    const platform::PixelImage image = PixelsOf(device);
    EXPECT_EQ(image.At(600, 400), Rgb(0, 0, 255));
    // This pixel is on the left edge and the next on the top edge: edges that are switched on take
    // the same colour as the face.
    EXPECT_EQ(image.At(500, 400), Rgb(0, 0, 255));
    EXPECT_EQ(image.At(600, 300), Rgb(0, 0, 255));
    EXPECT_EQ(image.At(400, 400), kBackdrop);
    // The flag outlives the drawing and is cleared by the reset, not by the end of a draw.
    ResetShadedRendering();
    EXPECT_EQ(CtrlShiftRendering(), 0);
    DeleteRenderer(&renderer);
    platform::SetKeyDownForTest(platform::kKeyControl, true); // Control alone: shaded
    ASSERT_NE(Make(4, 1, 0, kRenderShade), nullptr);
    EXPECT_EQ(CtrlShiftRendering(), 0);
}

// A page of more than the buffer's cells is rendered at every second pixel and stretched;
// a printer page, unlike a screen, starts white.
TEST_F(ShadeRenderer, APrinterPageIsRenderedCoarserOnWhite) {
    constexpr int kPageWidth = 4000;
    constexpr int kPageHeight = 3100; // 12.4 million pixels
    platform::PrinterImageDevice page(kPageWidth, kPageHeight);
    TGraphicsPort pagePort;
    pagePort.BeginDrawing(&page, false);
    SetCurrentPort(&pagePort);
    pagePort.FillRectColour({0, 0, kPageWidth, kPageHeight},
                            RGBColour16Of(platform::MakeColour(40, 90, 20)));
    TViewTransform pageTransform;
    InitViewTransform(1, &pageTransform);
    SetCurrentTransform(&pageTransform);
    SetTransformViewport(0, 0, kPageWidth, kPageHeight);
    SetViewAngle(0.0);
    SetTransformWindow(-kPageWidth / 2, kPageHeight / 2, kPageWidth / 2, -kPageHeight / 2);
    ASSERT_NE(Make(4, 1, 0, kRenderShade), nullptr);
    // Taking every second pixel both ways brings the 12.4 million pixels down to 2000 x 1550 = 3.1
    // million cells.
    EXPECT_EQ(renderer->step, 2);
    SetFace(1, Square(0, 0, 400));
    DrawRenderer(renderer, false, nullptr);
    DeleteRenderer(&renderer);
    const platform::PixelImage image = PixelsOf(page);
    const std::uint32_t shade = PixelOf(ExpectedShade(kWhite, 128, 128));
    const int cx = kPageWidth / 2;
    const int cy = kPageHeight / 2;
    for (int d : {0, 200, 396}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(image.At(cx - d, cy), shade);
        EXPECT_EQ(image.At(cx + d, cy - d), shade);
    }
    for (const auto& [x, y] : {std::pair{cx - 404, cy}, std::pair{cx + 404, cy},
                               std::pair{cx, cy + 404}, std::pair{10, 10},
                               std::pair{kPageWidth - 1, kPageHeight - 1}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        // The page was painted in the backdrop colour beforehand, so white here, out to the last
        // pixel, shows that the drawing replaced the whole page.
        EXPECT_EQ(image.At(x, y), Rgb(255, 255, 255));
    }
    // The page's port and transform are locals, so the fixture's are made current again before
    // they go.
    SetCurrentTransform(&transform);
    SetCurrentPort(&port);
    pagePort.EndDrawing();
}

// Legend ---------------------------------------------------------------------------------

// The bar at 96 dpi, in the port's bounds less 15 pixels: 18 and 4 points from the right
// (24 and 5 pixels), 4 points down (5), 129 strokes of one pixel (100 points are 133 pixels).
struct LegendBar {
    int left = kWidth - 15 - 24;
    int right = kWidth - 15 - 5;
    int top = 5;
    // 129 strokes and one frame row above and below: the bar takes rows 5 to 135, and bottom, 136,
    // is the first row past it.
    int bottom = 5 + 129 + 2;
    // The frame takes the top row itself, so stroke 0 is on row 6 and stroke 128 on row 134.
    int Stroke(int i) const { return top + i + 1; }
};

TEST_F(ShadeRenderer, LegendShowsTheShadeColoursFramedWithTheirSigns) {
    const LegendBar bar;
    // Ties the fixed numbers of the bar to the point sizes: 18 points are 24 pixels, and 4 points
    // are 5.33, rounded to 5.
    ASSERT_EQ(bar.left, kWidth - 15 - static_cast<int>(std::lround(18 * 96 / 72.0)));
    ASSERT_EQ(bar.right, kWidth - 15 - static_cast<int>(std::lround(4 * 96 / 72.0)));
    const std::uint32_t midGrey = Rgb(127, 127, 127);
    const std::uint32_t black = Rgb(0, 0, 0);
    for (int type : {kRenderCurvature, kRenderPositive, kRenderNegative}) {
        SCOPED_TRACE(type);
        port.FillRectColour({0, 0, kWidth, kHeight}, kWhite);
        ASSERT_NE(Make(0, 0, 0, type), nullptr);
        DrawRenderer(renderer, true, nullptr);
        // The colours are read while the renderer still exists; the image is taken after it is
        // deleted.
        const RGBColour16 top = renderer->shadeColours.At(64);     // shade colour h
        const RGBColour16 bottom = renderer->shadeColours.At(128); // shade colour N
        // Stroke i shows k = round(i / 128 x 127) + 1 of the value scale: the first half
        // from its far end (h - k + 1), the second half as it stands.
        std::vector<std::uint32_t> strokes;
        // The first half is turned round so that the values run without a break from one extreme
        // to the other: stroke 0 shows entry 64, stroke 63 entry 1, stroke 64 entry 65 and stroke
        // 128 entry 128. There is one stroke more than there are entries, so strokes 64 and 65
        // both show entry 65.
        for (int i = 0; i <= 128; ++i) {
            const int k = static_cast<int>(std::lround(i / 128.0 * 127)) + 1;
            strokes.push_back(PixelOf(renderer->shadeColours.At(k > 64 ? k : 64 - k + 1)));
        }
        DeleteRenderer(&renderer);
        const platform::PixelImage image = PixelsOf(device);
        for (int i = 0; i <= 128; ++i) {
            ASSERT_EQ(image.At(bar.left + 9, bar.Stroke(i)), strokes[static_cast<std::size_t>(i)])
                << "stroke " << i;
        }
        // Checks the full inner width, from the column after the left frame to the one before the
        // right frame.
        for (int x = bar.left + 1; x < bar.right - 1; ++x) {
            ASSERT_EQ(image.At(x, bar.Stroke(0)), PixelOf(top)) << x;
            ASSERT_EQ(image.At(x, bar.Stroke(128)), PixelOf(bottom)) << x;
        }
        // This type blackens entries 65 to 128, which the bar shows in its lower half; the
        // negative type blackens the upper half.
        if (type == kRenderPositive) {
            EXPECT_EQ(image.At(bar.left + 5, bar.Stroke(128)), black) << "lower half black";
            EXPECT_NE(image.At(bar.left + 5, bar.Stroke(0)), black);
        }
        if (type == kRenderNegative) {
            EXPECT_EQ(image.At(bar.left + 5, bar.Stroke(0)), black) << "upper half black";
        }
        for (int y = bar.top; y < bar.bottom; ++y) {
            ASSERT_EQ(image.At(bar.left, y), black) << y;
            ASSERT_EQ(image.At(bar.right - 1, y), black) << y;
        }
        EXPECT_EQ(image.At(bar.left + 5, bar.top), black);
        EXPECT_EQ(image.At(bar.left + 5, bar.bottom - 1), black);
        // The row just past the frame is still white, so the bar ends where its height says.
        EXPECT_EQ(image.At(bar.left + 5, bar.bottom), Rgb(255, 255, 255));
        // "+" by the top, "0" by the middle, "-" by the bottom, left of the bar.
        const int signsLeft = bar.left - 40;
        // Looks for some grey in a band of rows beside the bar instead of fixed pixels, so the
        // check does not hang on the shape of the glyphs. The bands lie around rows 5, 70 and 135:
        // the top, stroke 64 and the bottom of the bar.
        EXPECT_GT(testsupport::CountColour(image, {signsLeft, 0, bar.left, 45}, midGrey), 0);
        EXPECT_GT(testsupport::CountColour(image, {signsLeft, 50, bar.left, 88}, midGrey), 0);
        EXPECT_GT(testsupport::CountColour(image, {signsLeft, 95, bar.left, 145}, midGrey), 0);
    }
}

TEST_F(ShadeRenderer, NoLegendWithShiftHeldOrForTheShadeTypes) {
    const LegendBar bar;
    const struct {
        const char* name;
        int type;
        bool shift;
    } cases[] = {{"Shift held", kRenderCurvature, true},
                 {"no shading", kRenderPlain, false},
                 {"orientation shading", kRenderShade, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        port.FillRectColour({0, 0, kWidth, kHeight}, kWhite);
        ASSERT_NE(Make(0, 0, 0, c.type), nullptr);
        // Pressed after the renderer is made and before it is drawn, so it is the state of Shift
        // at drawing time that suppresses the legend.
        platform::SetKeyDownForTest(platform::kKeyShift, c.shift);
        DrawRenderer(renderer, false, nullptr);
        platform::ClearKeysForTest();
        DeleteRenderer(&renderer);
        // Covers the bar and the signs beside it, from 40 pixels left of the bar to the right
        // border over the full height: 79 x 800 = 63200 pixels that must all have stayed white.
        EXPECT_EQ(testsupport::CountColour(PixelsOf(device), {bar.left - 40, 0, kWidth, kHeight},
                                           Rgb(255, 255, 255)),
                  (kWidth - bar.left + 40) * kHeight);
    }
}

// Failure and abort ----------------------------------------------------------------------

TEST_F(ShadeRenderer, CapacitiesThatCannotBeAllocatedAnswerNoneAfterTheMessage) {
    const struct {
        const char* name;
        // The failure is armed separately for each element type, so a case hits one of the arrays
        // and leaves the others to be allocated.
        void (*fail)();
    } cases[] = {
        {"vertices", &TDynArray<TRendererVertex>::FailNextAllocation},
        {"faces", &TDynArray<TRendererFace>::FailNextAllocation},
        {"lines", &TDynArray<TRendererLine>::FailNextAllocation},
        {"shade colours", &TDynArray<RGBColour16>::FailNextAllocation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers the message box in advance, so the test does not wait for a user. The pending
        // count of 0 below shows that a box was really opened and took the answer.
        platform::QueueMessageAnswer(1);
        // The counter runs on through the cases, so the check is on its increase by one.
        const int beeps = platform::BeepCount();
        c.fail();
        EXPECT_EQ(Make(100, 100, 10, kRenderShade), nullptr);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_NE(platform::LastModalText().find("Not enough memory for hidden lines display"),
                  std::string::npos);
        EXPECT_EQ(platform::BeepCount(), beeps + 1);
    }
}

TEST_F(ShadeRenderer, EscapeDuringTheFaceLoopStopsItBeforeTheNextFace) {
    platform::WindowCreation creation; // the window the key goes to
    creation.text = "Main";
    creation.rect = {0, 0, 300, 200};
    creation.style = platform::kWsVisible;
    platform::Window* main = platform::CreateWindowOfClass(creation);
    platform::ProcessPendingEvents();
    // A test clock stands in for the real one, so the moment the abort is noticed does not depend
    // on the speed of the machine.
    testsupport::UseClock(&testsupport::ThirdOfASecondPerReading);
    BeginBusy(1);
    ASSERT_NE(Make(8, 2, 0, kRenderCurvature), nullptr);
    SetFace(1, Square(-200, 0, 50, -10.0)); // farther: first in the depth order
    SetFace(2, Square(200, 0, 50, 10.0));
    // A curvature value of 0.5 selects round(0.5 x 64) = 32, the entry the first square is
    // compared with below.
    SetRendererQuadValue(1, 0.5, renderer);
    SetRendererQuadValue(2, 0.5, renderer);
    // The key is posted and processed before drawing starts. The first face is still painted,
    // which shows that the abort takes effect between faces and does not cut one short.
    ASSERT_TRUE(platform::PostKeyEvent(platform::kKeyEscape, true));
    platform::ProcessPendingEvents();
    DrawRenderer(renderer, false, nullptr);
    EXPECT_TRUE(ProgressAborted());
    const platform::PixelImage image = PixelsOf(device);
    // The renderer is kept until TearDown here, as its shade colours are still needed for the
    // comparison.
    EXPECT_EQ(image.At(kCentreX - 200, kCentreY), PixelOf(renderer->shadeColours.At(32)));
    EXPECT_EQ(image.At(kCentreX + 200, kCentreY), kBackdrop);
    const LegendBar bar;
    EXPECT_EQ(image.At(bar.left, bar.top + 10), kBackdrop) << "no legend after an abort";
    EndBusy();
    // Takes the test clock out again, so that later tests do not run on it.
    testsupport::UseClock(nullptr);
    platform::ProcessPendingEvents();
    platform::DestroyWindow(main);
}

// Palette --------------------------------------------------------------------------------

TEST_F(ShadeRenderer, AnIndexedScreenGetsAPaletteOfTheShadeColours) {
    platform::IndexedImageDevice indexed(200, 100);
    TGraphicsPort indexedPort;
    indexedPort.BeginDrawing(&indexed, false);
    SetCurrentPort(&indexedPort);
    ASSERT_NE(Make(0, 0, 0, kRenderCurvature), nullptr);
    EXPECT_EQ(renderer->paletteSelected, 1);
    ASSERT_NE(platform::SelectedPalette(indexed), 0u);
    // Steps of 9 sample entries 1, 10 and so on up to 127, across both halves of the ramp.
    for (int i = 1; i <= 128; i += 9) {
        SCOPED_TRACE(i);
        TPaletteRGB entry;
        // Palette entries are numbered from 0 and shade colours from 1, so shade i is entry i - 1.
        TGraphicsPort::GetCurrentPaletteEntry(&indexed, i - 1, &entry);
        const RGBColour16 shade = renderer->shadeColours.At(i);
        EXPECT_EQ(entry.red, shade.red >> 8);
        EXPECT_EQ(entry.green, shade.green >> 8);
        EXPECT_EQ(entry.blue, shade.blue >> 8);
    }
    // Deleting the renderer also takes its palette out of the device, which is checked while the
    // port is still drawing on it.
    DeleteRenderer(&renderer);
    EXPECT_EQ(platform::SelectedPalette(indexed), 0u);
    SetCurrentPort(&port);
    indexedPort.EndDrawing();

    ASSERT_NE(Make(0, 0, 0, kRenderCurvature), nullptr);
    // With true colour the shades can be drawn directly, so no palette is made or selected.
    EXPECT_EQ(renderer->paletteSelected, 0) << "a true-colour port";
    EXPECT_EQ(platform::SelectedPalette(device), 0u);
}

// Export states --------------------------------------------------------------------------

TEST_F(ShadeRenderer, WhileAnExportWritesFacesAndLinesGoToItFarthestFirst) {
    RecordingRenderServices services;
    services.exportActive = 1;
    services.exportWriting = 1;
    RotateTransformZ(90.0); // the export takes design coordinates
    ASSERT_NE(Make(8, 2, 1, kRenderShade), nullptr);
    // Face 1 is the nearer one, at z = 2, so being written last shows that depth and not the face
    // number sets the order.
    SetFace(1, Square(0, 0, 1, 2.0));
    SetFace(2, Square(10, 0, 1, -2.0));
    ASSERT_TRUE(AddRendererQuadLine(renderer, 1, 2, 1, Point3D{9, 0, -2}, Point3D{11, 0, -2}));
    DrawRenderer(renderer, false, nullptr);
    // The line belongs to face 2 and is written straight after it, before the nearer face. The
    // coordinates are those passed in, without the quarter turn that the stored vertices have gone
    // through.
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{
                  "export face (9, 1, -2, 11, 1, -2, 11, -1, -2, 9, -1, -2)",
                  "export move (9, 0, -2)", "export line (11, 0, -2)",
                  "export face (-1, 1, 2, 1, 1, 2, 1, -1, 2, -1, -1, 2)"}));
    // While the export writes, nothing is painted: all 960000 pixels keep the backdrop.
    EXPECT_EQ(testsupport::CountColour(PixelsOf(device), kBackdrop), kWidth * kHeight);
}

TEST_F(ShadeRenderer, AnExportTakesManyFacesInOrderOfDepth) {
    RecordingRenderServices services;
    services.exportActive = 1;
    services.exportWriting = 1;
    RotateTransformZ(90.0);
    // Mixed up on purpose, so that neither the order of the face numbers nor its reverse would
    // pass.
    const double heights[] = {3, -1, 5, 0, -4, 2, 1, -3};
    ASSERT_NE(Make(32, 8, 0, kRenderShade), nullptr);
    for (int f = 1; f <= 8; ++f) {
        // Centres 3 apart with a half-size of 1 keep the squares from overlapping, so the order
        // cannot come from one face covering another.
        SetFace(f, Square(3.0 * f, 0, 1, heights[f - 1]));
    }
    DrawRenderer(renderer, false, nullptr);
    // The farthest (lowest) face first: the third coordinate of each face's first corner.
    std::vector<double> written;
    for (const std::string& call : services.calls) {
        ASSERT_EQ(call.rfind("export face (", 0), 0u) << call;
        // The prefix checked above is 13 characters long, so reading starts at the first number.
        // The squares are flat, so the first corner's z is the height of the whole face.
        std::istringstream in(call.substr(13));
        double x = 0, y = 0, z = 0;
        char comma = 0;
        in >> x >> comma >> y >> comma >> z;
        written.push_back(z);
    }
    EXPECT_EQ(written, (std::vector<double>{-4, -3, -1, 0, 1, 2, 3, 5}));
}

} // namespace
