// The viewing transform: set-up over a 400 x 300 window, both projections against their closed
// forms, the clamps, the matrix operations and flags, the guard, and a projected cube.
#include "drawing/view_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawing/graphics_port.h"
#include "platform/dc.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::Rgb;

constexpr double kPi = 3.141592653589793;

class ViewTransformTest : public testing::Test {
protected:
    // The port has to be current before the transform is initialised, because the set-up takes its
    // window from it: 400 x 300 here, giving the centre (200, 150) that the expected values rest
    // on.
    void SetUp() override {
        SetCurrentPort(&port);
        InitViewTransform(1, &transform);
        SetCurrentTransform(&transform);
    }
    // The transform and port are members about to be destroyed, so neither may stay current.
    // Lifting the system override here also covers a test that ended early after setting it.
    void TearDown() override {
        SetCurrentTransform(nullptr);
        SetCurrentPort(nullptr);
        SetNTFamilyOverride(std::nullopt);
    }

    // The port holds the address of the window's surface, so the window must be declared first: it
    // is then built before the port and destroyed after it.
    platform::PlainSurfaceWindow window{400, 300};
    TGraphicsPort port{&window.Surface()};
    TViewTransform transform;
};

TEST_F(ViewTransformTest, SetUpMapsTheClientRectangleOneToOneInBothProjections) {
    const struct {
        const char* name;
        int yDirection;
        double angle;
        platform::Point expected;
    } cases[] = {
        {"y up, perspective", 1, 30.0, {100, 250}},
        {"y up, parallel", 1, 0.0, {100, 250}},
        {"y down, perspective", 0, 30.0, {100, 50}},
        {"y down, parallel", 0, 0.0, {100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitViewTransform(c.yDirection, &transform);
        // Read before the angle is changed: the set-up starts with 30 degrees, whose half is pi /
        // 12.
        EXPECT_DOUBLE_EQ(transform.perspective, 1.0 / std::tan(kPi / 12.0));
        SetViewAngle(c.angle);
        EXPECT_EQ(ProjectPoint3D(100.0, 50.0, 0.0, true), c.expected);
    }
}

TEST_F(ViewTransformTest, PerspectiveEnlargesPointsTowardTheEye) {
    SetViewAngle(15.0);
    // The factor is the cotangent of half the viewing angle, here about 7.6, which puts the eye
    // about 1519 units in front of the plane z = 0.
    const double f = 1.0 / std::tan(7.5 * kPi / 180.0);
    EXPECT_DOUBLE_EQ(transform.perspective, f);
    EXPECT_DOUBLE_EQ(transform.eye.z, 200.0 * f); // half the world width times f
    EXPECT_DOUBLE_EQ(transform.scale, 200.0 * f);
    // In the plane z = 0 as in parallel projection; at D / 2 twice as far from the centre.
    EXPECT_EQ(ProjectPoint3D(260.0, 150.0, 0.0, true), (platform::Point{260, 150}));
    // Enlargement is D / (D - z), which is 2 at half the eye distance. The offset (60, -30) from
    // the centre becomes (120, -60); with y up that is x = 200 + 120 and y = 150 + 60.
    EXPECT_EQ(ProjectPoint3D(260.0, 120.0, transform.eye.z / 2.0, true),
              (platform::Point{320, 210}));
    double h = 0.0;
    double v = 0.0;
    // Takes and returns offsets from the centre in world units: no matrix, viewport or rounding
    // shows in the result, only the factor 2.
    ProjectToViewPlane(30.0, -10.0, transform.eye.z / 2.0, &h, &v);
    EXPECT_DOUBLE_EQ(h, 60.0);
    EXPECT_DOUBLE_EQ(v, -20.0);
}

TEST_F(ViewTransformTest, ViewportWindowAndParallelProjection) {
    SetViewAngle(0.0);
    // Parallel projection has no eye distance of its own, as the cotangent of a zero angle is
    // infinite; a fixed distance stands in its place.
    EXPECT_EQ(transform.eye.z, 20000.0);
    // The scale follows the width alone: 400 pixels over 200 units give 2, though the height would
    // allow 3. The point (150, 75) is (50, 25) from the centre, so it lands at 200 + 100 and 150 -
    // 50; its z plays no part.
    ASSERT_TRUE(SetTransformWindow(0.0, 100.0, 200.0, 0.0));
    EXPECT_DOUBLE_EQ(transform.scale, 2.0);
    EXPECT_EQ(transform.eye.x, 100.0);
    EXPECT_EQ(transform.eye.y, 50.0);
    EXPECT_EQ(ProjectPoint3D(150.0, 75.0, 9.0, true), (platform::Point{300, 100}));

    // A zero width or a value that is not finite is refused and changes nothing.
    EXPECT_FALSE(SetTransformWindow(5.0, 0.0, 5.0, 10.0));
    EXPECT_FALSE(SetTransformWindow(0.0, 0.0, std::numeric_limits<double>::infinity(), 1.0));
    EXPECT_FALSE(SetTransformWindow(std::nan(""), 0.0, 1.0, 1.0));
    EXPECT_DOUBLE_EQ(transform.scale, 2.0);
    EXPECT_EQ(transform.worldRight, 200.0);

    // The centres are integer halves that round toward zero: -3 / 2 gives -1, not -2, and 5 / 2
    // gives 2.
    SetTransformViewport(-3, 0, 0, 5);
    EXPECT_EQ(transform.deviceCentreX, -1);
    EXPECT_EQ(transform.deviceCentreY, 2);
}

TEST_F(ViewTransformTest, ExactCoordinatesClampAndRoundHalfAwayFromZero) {
    SetViewAngle(0.0); // scale 1, centres 200: device x equals world x
    const struct {
        const char* name;
        bool nt;
        bool clamp;
        double x;
        int expected;
    } cases[] = {
        {"16-bit system, clamped", false, true, 50000.4, 32000},
        {"16-bit system, clamped below", false, true, -70000.0, -32000},
        {"16-bit system, no clamp flag", false, false, 50000.4, 50000},
        {"NT family", true, true, 50000.4, 50000},
        {"half up", true, true, 2.5, 3},
        {"half down", true, true, -2.5, -3},
        {"beyond the wide limit", true, false, 2e12, 1024000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetNTFamilyOverride(c.nt);
        EXPECT_EQ(ProjectPoint3D(c.x, 150.0, 0.0, c.clamp).x, c.expected);
    }
    // The range check excludes the limit itself: 32000 is refused because a clamped coordinate
    // would look just the same.
    SetNTFamilyOverride(false);
    EXPECT_TRUE(IsProjectionInRange(31999.0, 150.0, 0.0));
    EXPECT_FALSE(IsProjectionInRange(Point3D{32000.0, 150.0, 0.0}));
}

TEST_F(ViewTransformTest, PointsAtAndBehindTheEyeGiveClampedFiniteCoordinates) {
    const double d = transform.eye.z;
    const struct {
        const char* name;
        Point3D p;
        platform::Point expected;
    } cases[] = {
        {"eye plane, off centre", {300.0, 50.0, d}, {1024000000, 1024000000}},
        {"eye plane, at the centre (0/0)", {200.0, 150.0, d}, {200, 150}},
        {"behind the eye mirrors the point", {300.0, 150.0, 2.0 * d}, {100, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProjectPoint3D(c.p.x, c.p.y, c.p.z, false), c.expected);
    }
    EXPECT_FALSE(IsProjectionInRange(300.0, 50.0, d));
}

TEST_F(ViewTransformTest, IdentityFlagFollowsTheMatrix) {
    const struct {
        const char* name;
        int index;
        double value;
        int identity;
    } cases[] = {
        {"identity", 0, 1.0, 1},
        {"zero on the diagonal", 5, 0.0, 0},
        {"two on the diagonal", 10, 2.0, 0},
        {"fourth column", 3, 0.5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        m[c.index] = c.value;
        SetTransformMatrix(m);
        EXPECT_EQ(transform.identity, c.identity);
        double back[16];
        GetTransformMatrix(back);
        EXPECT_EQ(back[c.index], c.value);
    }
    // The flag set by hand bypasses a matrix that is not the identity.
    ScaleTransform(2.0, 3.0, 4.0);
    transform.identity = 1;
    Point3D out;
    TransformPoint3D(Point3D{1.0, 2.0, 3.0}, &out);
    EXPECT_EQ(out.x, 1.0);
    EXPECT_EQ(out.y, 2.0);
    EXPECT_EQ(out.z, 3.0);
}

TEST_F(ViewTransformTest, ElementaryMatricesComposeInCallOrderAndTurnWithTheFlag) {
    const struct {
        const char* name;
        int yDirection;
        void (*rotate)(double);
        Point3D from;
        Point3D to;
    } cases[] = {
        {"z, flag 1: x toward y", 1, RotateTransformZ, {1, 0, 0}, {1, 1, 0}},
        {"z, flag 0", 0, RotateTransformZ, {1, 0, 0}, {1, -1, 0}},
        {"x, flag 1: y toward z", 1, RotateTransformX, {0, 1, 0}, {1, 0, 1}},
        {"x, flag 0", 0, RotateTransformX, {0, 1, 0}, {1, 0, -1}},
        {"y, flag 1: z toward x", 1, RotateTransformY, {0, 0, 1}, {2, 0, 0}},
        {"y, flag 0", 0, RotateTransformY, {0, 0, 1}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set directly and before the rotation, which takes its sense of turning from this field
        // at the time of the call; a later change would not affect a matrix already built.
        transform.yDirection = c.yDirection;
        ResetTransform();
        EXPECT_EQ(transform.identity, 1);
        c.rotate(90.0);
        TranslateTransform(1.0, 0.0, 0.0);
        EXPECT_EQ(transform.identity, 0);
        const Point3D p = TransformPoint3D(c.from.x, c.from.y, c.from.z);
        // A tolerance is needed because the cosine of 90 degrees does not come out as exactly zero
        // in floating point.
        EXPECT_NEAR(p.x, c.to.x, 1e-12);
        EXPECT_NEAR(p.y, c.to.y, 1e-12);
        EXPECT_NEAR(p.z, c.to.z, 1e-12);
    }
}

TEST(MultiplyMatrix4, OutputMayAliasEitherInput) {
    double a[16];
    double b[16];
    // Small whole numbers keep each product and sum exact, so the results can be compared without
    // a tolerance.
    for (int i = 0; i < 16; ++i) {
        a[i] = i + 1;
        b[i] = (i % 5) - 2.0;
    }
    double expected[16];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            expected[r * 4 + c] = 0.0;
            for (int k = 0; k < 4; ++k) {
                expected[r * 4 + c] += a[r * 4 + k] * b[k * 4 + c];
            }
        }
    }
    double left[16];
    double right[16];
    std::copy(a, a + 16, left);
    std::copy(b, b + 16, right);
    // The output is first the left factor, then the right one. A multiplication that stored
    // elements while still reading its inputs would use overwritten values and differ from the
    // expected product.
    MultiplyMatrix4(left, b, left);
    MultiplyMatrix4(a, right, right);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(left[i], expected[i]) << i;
        EXPECT_EQ(right[i], expected[i]) << i;
    }
}

TEST(TransformGuard, RestoresTheRememberedTransform) {
    TViewTransform a;
    TViewTransform b;
    SetCurrentTransform(&a);
    {
        TTransformGuard guard(&b);
        EXPECT_EQ(CurrentTransform(), &b);
        // A guard made without an argument leaves the current transform alone until Remember,
        // which here notes b. The guards end in reverse order: the inner one puts b back, then the
        // outer one puts a back.
        TTransformGuard inner;
        inner.Remember();
        SetCurrentTransform(&a);
    }
    EXPECT_EQ(CurrentTransform(), &a);
    // Both transforms are locals, so neither may remain current once the test returns.
    SetCurrentTransform(nullptr);
}

// A unit cube of side 100 centred on the world centre, turned 30 degrees about y and 20 about x.
class ProjectedCube : public ViewTransformTest {
protected:
    // Half a side in world units; the corners lie at plus or minus this value on each axis, around
    // the origin.
    static constexpr double kHalf = 50.0;

    // The closed form of a corner's device position.
    platform::Point Expected(double x, double y, double z, double angle) const {
        // Computed without the transform's own functions, so that an error in them cannot appear
        // on both sides of the comparison.
        const double ay = 30.0 * kPi / 180.0;
        const double ax = 20.0 * kPi / 180.0;
        // About y, z toward x; then about x, y toward z (y-direction flag 1).
        const double x1 = x * std::cos(ay) + z * std::sin(ay);
        const double z1 = -x * std::sin(ay) + z * std::cos(ay);
        const double y2 = y * std::cos(ax) - z1 * std::sin(ax);
        const double z2 = y * std::sin(ax) + z1 * std::cos(ax);
        double h = x1;
        double v = y2;
        // An angle of zero means parallel projection, where the depth z2 is ignored. Otherwise 200
        // is half the world width, as in the transform's own eye distance, and nearer corners move
        // away from the centre.
        if (angle != 0.0) {
            const double f = 1.0 / std::tan(angle / 2.0 * kPi / 180.0);
            const double d = 200.0 * f;
            h = h * d / (d - z2);
            v = v * d / (d - z2);
        }
        // Device y runs downward, hence the minus sign. The rounding is half away from zero, the
        // same as the projection's.
        return {static_cast<int>(std::lround(200.0 + h)), static_cast<int>(std::lround(150.0 - v))};
    }
};

TEST_F(ProjectedCube, CornersMatchTheClosedFormsAndTheImageIsWritten) {
    platform::ImageDevice image(400, 300);
    for (const double angle : {0.0, 15.0}) {
        SCOPED_TRACE(angle);
        SetViewAngle(angle);
        ResetTransform();
        RotateTransformY(30.0);
        RotateTransformX(20.0);
        // The shift comes after the turns, so the cube turns about its own centre and is then
        // moved to the middle of the window. Done first, it would make the cube swing around the
        // world origin.
        TranslateTransform(200.0, 150.0, 0.0);
        for (int i = 0; i < 8; ++i) {
            // Bits 1, 2 and 4 of the index choose the sign of x, y and z; corner 5, for example,
            // is (50, -50, 50).
            const double x = i & 1 ? kHalf : -kHalf;
            const double y = i & 2 ? kHalf : -kHalf;
            const double z = i & 4 ? kHalf : -kHalf;
            EXPECT_EQ(ProjectPoint3D(x, y, z, true), Expected(x, y, z, angle)) << i;
        }
        platform::Brush white(platform::MakeColour(255, 255, 255));
        image.FillRect(platform::Rect{0, 0, 400, 300}, white.Get());
        // Directs the port's output to the image until EndDrawing, which must come before the
        // pixels are read.
        port.BeginDrawing(&image, false);
        for (int i = 0; i < 8; ++i) {
            for (int bit = 1; bit < 8; bit <<= 1) {
                // An edge joins two corners whose numbers differ in one bit. Starting only from
                // the corner where that bit is clear draws each edge once: 8 * 3 / 2 = 12.
                if ((i & bit) == 0) {
                    const int j = i | bit;
                    ProjectedMoveTo(i & 1 ? kHalf : -kHalf, i & 2 ? kHalf : -kHalf,
                                    i & 4 ? kHalf : -kHalf);
                    ProjectedLineTo(j & 1 ? kHalf : -kHalf, j & 2 ? kHalf : -kHalf,
                                    j & 4 ? kHalf : -kHalf);
                }
            }
        }
        port.EndDrawing();
        const platform::PixelImage pixels = testsupport::PixelsOf(image);
        // This is corner 6. The edge to corner 7 starts here, so its pixel is set even if a line
        // leaves out its last point.
        const platform::Point corner = Expected(-kHalf, kHalf, kHalf, angle);
        EXPECT_EQ(pixels.At(corner.x, corner.y), Rgb(0, 0, 0));
        EXPECT_EQ(pixels.At(2, 2), Rgb(255, 255, 255));
        testsupport::WritePng(pixels, angle == 0.0 ? "drawing_cube_parallel.png"
                                                   : "drawing_cube_perspective.png");
    }
}

TEST_F(ViewTransformTest, AClippedLineOutsideTheRectangleDrawsNothing) {
    platform::ImageDevice image(400, 300);
    platform::Brush white(platform::MakeColour(255, 255, 255));
    image.FillRect(platform::Rect{0, 0, 400, 300}, white.Get());
    SetViewAngle(0.0);
    port.BeginDrawing(&image, false);
    // With y up, world y = 10 is device row 290, and x runs from 10 to 90: completely outside the
    // rectangle. The return value tells whether any part of the line was left to draw.
    EXPECT_FALSE(
        ProjectedClippedLine(Point3D{10, 10, 0}, Point3D{90, 10, 0}, {100, 100, 300, 250}));
    EXPECT_TRUE(
        ProjectedClippedLine(Point3D{0, 150, 0}, Point3D{400, 150, 0}, {100, 100, 300, 250}));
    port.EndDrawing();
    const platform::PixelImage pixels = testsupport::PixelsOf(image);
    EXPECT_EQ(testsupport::CountColour(pixels, platform::Rect{0, 0, 400, 140}, Rgb(255, 255, 255)),
              400 * 140);
    const platform::Rect drawn = testsupport::ColourBounds(pixels, Rgb(0, 0, 0));
    // The refused line would lie at x from 10 to 90, so this bound also proves that it left no
    // ink, besides showing that the second line was cut at the rectangle.
    EXPECT_GE(drawn.left, 100);
    EXPECT_LE(drawn.right, 300);
    EXPECT_EQ(drawn.top, 150);
}

} // namespace

namespace {

// Each operation on the current transform stops with the check's message when none is
// current; the point transform alone passes the point through.
TEST(ViewTransformDeathTest, OperationsWithoutACurrentTransformStopAtTheCheck) {
    // In this style the test program is started anew for each death test and runs up to the
    // statement in question, so the code ahead of it must work when repeated.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    const struct {
        const char* name;
        void (*call)();
    } cases[] = {
        {"SetTransformViewport", [] { SetTransformViewport(0, 0, 10, 10); }},
        {"SetTransformWindow", [] { SetTransformWindow(0.0, 0.0, 1.0, 1.0); }},
        {"SetViewAngle", [] { SetViewAngle(30.0); }},
        {"ResetTransform", [] { ResetTransform(); }},
        {"GetTransformMatrix",
         [] {
             double m[16];
             GetTransformMatrix(m);
         }},
        {"SetTransformMatrix",
         [] {
             const double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
             SetTransformMatrix(m);
         }},
        {"TranslateTransform", [] { TranslateTransform(1.0, 2.0, 3.0); }},
        {"ScaleTransform", [] { ScaleTransform(2.0, 2.0, 2.0); }},
        {"RotateTransformX", [] { RotateTransformX(10.0); }},
        {"RotateTransformY", [] { RotateTransformY(10.0); }},
        {"RotateTransformZ", [] { RotateTransformZ(10.0); }},
        {"ProjectPoint3D", [] { ProjectPoint3D(1.0, 2.0, 3.0, true); }},
        {"ProjectedMoveTo", [] { ProjectedMoveTo(1.0, 2.0, 3.0); }},
        {"ProjectedLineTo", [] { ProjectedLineTo(1.0, 2.0, 3.0); }},
        {"ProjectedClippedLine",
         [] {
             ProjectedClippedLine(Point3D{0, 0, 0}, Point3D{1, 1, 1}, {0, 0, 10, 10});
         }},
        {"IsProjectionInRange", [] { IsProjectionInRange(1.0, 2.0, 3.0); }},
        {"ProjectToViewPlane",
         [] {
             double h = 0.0;
             double v = 0.0;
             ProjectToViewPlane(1.0, 2.0, 3.0, &h, &v);
         }},
    };
    // Makes no transform current for the rest of the test and restores the earlier one at its end.
    TTransformGuard none(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The call runs in a child process, so its end does not stop the loop. The pattern names
        // the function holding the check, so a crash for another reason does not pass.
        EXPECT_DEATH(c.call(),
                     "CurrentTransformRecord: check failed: .*no current viewing transform");
    }
    const Point3D p = TransformPoint3D(1.0, 2.0, 3.0);
    EXPECT_EQ(p.x, 1.0);
    EXPECT_EQ(p.y, 2.0);
    EXPECT_EQ(p.z, 3.0);
}

} // namespace
