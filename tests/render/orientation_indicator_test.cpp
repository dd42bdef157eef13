// The orientation indicator: its place in the corner at any zoom, the drag plane it stores
// for the perspective's tools, and the viewing transform left as it was.
#include "design/view_tables.h"
#include "render/orientation_indicator.h"

#include <gtest/gtest.h>

#include "design/zero_point.h"
#include "drawing/view_transform.h"
#include "geometry/geometry_services.h"
#include "tests/render/marks_fixture.h"
#include "tests/render/render_doubles.h"
#include "tests/support/scoped_services.h"

namespace {

using marks_fixture::kWhite;

// Draws the orientation indicator on the black port under a perspective transform and checks it by
// the drag plane it stores and by the bounds of its white pixels. SetUp makes the design transform
// current and gives it the window and view angle. Turn must then set the rotation before each
// draw, with the same angles that are passed to the draw call.
class OrientationIndicator : public marks_fixture::MarksFixture {
protected:
    TTransformingGeometry geometry;
    void SetUp() override {
        MarksFixture::SetUp();
        InitViewTransform(0, &DesignViewTransform());
        SetCurrentTransform(&DesignViewTransform());
        // A square window about the origin, so the half-width is half the design size; the 15
        // degree angle below gives 7.5 degrees to each side.
        const double h = DesignSize() / 2.0; // the perspective pass's window
        SetTransformWindow(-h, -h, h, h);
        SetViewAngle(15.0);
    }
    // The perspective's rotation as the pass sets it.
    static void Turn(int roll, int pitch, int yaw) {
        // The reset keeps turns from adding up across the cases of a loop. Rotations do not
        // commute, so the order roll, pitch, yaw matters.
        ResetTransform();
        RotateTransformZ(roll);
        RotateTransformX(-pitch);
        RotateTransformY(-yaw);
    }
};

TEST_F(OrientationIndicator, TheDragPlaneIsTheAxisPlaneFacingTheViewer) {
    struct Case {
        // The plane is the index of the design axis held fixed: unturned the view looks along x
        // (0), yaw 90 turns it to y (1), pitch 90 to z (2).
        int roll, pitch, yaw, plane;
    } cases[] = {{0, 0, 0, 0}, {0, 0, 90, 1}, {0, 90, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roll << " " << c.pitch << " " << c.yaw);
        Turn(c.roll, c.pitch, c.yaw);
        DrawOrientationIndicator(rect, 1, c.roll, c.pitch, c.yaw);
        EXPECT_EQ(PerspectiveDragPlane(), c.plane);
    }
}

TEST_F(OrientationIndicator, ItSitsInTheCornerAtAnyZoomAndLeavesTheTransform) {
    for (double zoom : {1.0, 3.0}) {
        SCOPED_TRACE(zoom);
        // The bounds are taken over the whole port, so white left from the previous zoom would
        // widen the box.
        Erase();
        ViewTables().zoom[view_kind::perspective] = zoom;
        Turn(30, -10, 40);
        // A point off the origin, so that a leftover rotation shows in its pixel as well as a
        // changed scale or centre.
        const platform::Point before = ProjectPoint3D(3.0, 2.0, 10.0, true);
        DrawOrientationIndicator(rect, 1, 30, -10, 40);
        const platform::Point after = ProjectPoint3D(3.0, 2.0, 10.0, true);
        EXPECT_EQ(before.x, after.x);
        EXPECT_EQ(before.y, after.y);
        // The square is centred on the corner point, the axis through it.
        const platform::Rect box = testsupport::ColourBounds(testsupport::PixelsOf(device), kWhite);
        ASSERT_LT(box.left, box.right);
        // The same pixel figures serve both zooms: the box must contain the point 32 pixels in
        // from the right and bottom edges.
        EXPECT_LE(box.left, rect.right - 32);
        EXPECT_GE(box.right, rect.right - 32);
        EXPECT_LE(box.top, rect.bottom - 32);
        EXPECT_GE(box.bottom, rect.bottom - 32);
        EXPECT_NEAR((box.left + box.right) / 2.0, rect.right - 32, 12.0);
        EXPECT_NEAR((box.top + box.bottom) / 2.0, rect.bottom - 32, 12.0);
    }
}

TEST_F(OrientationIndicator, ItStaysWhollyInsideALargeView) {
    for (const IntRect view : {IntRect{0, 0, 400, 300}, rect}) {
        for (const int yaw : {0, 40, 90}) {
            SCOPED_TRACE(testing::Message() << view.right << " x " << view.bottom << ", " << yaw);
            Erase();
            Turn(30, -10, yaw);
            DrawOrientationIndicator(view, 1, 30, -10, yaw);
            const platform::Rect box =
                testsupport::ColourBounds(testsupport::PixelsOf(device), kWhite);
            ASSERT_LT(box.left, box.right);
            // For the 400 x 300 view the ink must start right of 336 and below 236. The right and
            // bottom bounds are exclusive, so the last ink column is at most 398.
            EXPECT_GT(box.left, view.right - 64);
            EXPECT_GT(box.top, view.bottom - 64);
            EXPECT_LT(box.right, view.right);
            EXPECT_LT(box.bottom, view.bottom);
        }
    }
}

} // namespace
