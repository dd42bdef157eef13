// Cursors by id: the system's shapes, the program's pictures and the cursors the windowing
// system is given for them.
#include "platform/cursor.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/window_probe.h"

namespace platform {
namespace {

TEST(Cursors, StandardIdsGiveTheSystemShapes) {
    // Several ids share a shape, such as 0, 1014 and 1081 for the arrow, so the id is checked
    // apart from the shape: CursorIdOf must give back the very id that was asked for.
    const struct {
        std::int32_t id;
        CursorShape shape;
        std::string windowShape;
    } cases[] = {
        {0, CursorShape::kArrow, "arrow"},
        {1014, CursorShape::kArrow, "arrow"},
        {1081, CursorShape::kArrow, "arrow"},
        {1, CursorShape::kIBeam, "i-beam"},
        {1012, CursorShape::kCross, "cross"},
        {4, CursorShape::kWait, "wait"},
        {3207, CursorShape::kWait, "wait"},
        {3212, CursorShape::kWait, "wait"},
        {5, CursorShape::kSizeVertical, "up-down"},
        {104, CursorShape::kSizeVertical, "up-down"},
        {105, CursorShape::kSizeHorizontal, "left-right"},
        {256, CursorShape::kSizeHorizontal, "left-right"},
        {101, CursorShape::kPointingHand, "pointing-hand"},
        {32650, CursorShape::kAppStarting, "busy"},
        {1008, CursorShape::kSizeAll, "four-way"},
        {1013, CursorShape::kSizeDiagonalDown, "nw-se"},
        {1015, CursorShape::kSizeDiagonalUp, "ne-sw"},
        {3208, CursorShape::kNoEntry, "no-entry"},
        {999, CursorShape::kNoEntry, "no-entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const CursorHandle cursor = LoadCursor(c.id);
        ASSERT_NE(cursor, nullptr);
        // Loading an id a second time must give the same handle, so callers may compare handles to
        // tell cursors apart.
        EXPECT_EQ(cursor, LoadCursor(c.id));
        EXPECT_EQ(CursorIdOf(cursor), c.id);
        EXPECT_EQ(ShapeOfCursor(cursor), c.shape);
        EXPECT_EQ(WindowCursorOf(cursor).shape, c.windowShape);
        // A system shape has no picture, and GetCursorPicture says so by returning false.
        CursorPicture picture;
        EXPECT_FALSE(GetCursorPicture(cursor, &picture));
    }
    // A null handle still has a shape, the arrow. Its id is -1 because 0 is a real id in the table
    // above.
    EXPECT_EQ(ShapeOfCursor(nullptr), CursorShape::kArrow);
    EXPECT_EQ(CursorIdOf(nullptr), -1);
}

TEST(Cursors, ProgramCursorsArePicturesWithTheirHotSpotInside) {
    for (const std::int32_t id : {131, 132, 133, 137}) {
        SCOPED_TRACE(id);
        const CursorHandle cursor = LoadCursor(id);
        EXPECT_EQ(ShapeOfCursor(cursor), CursorShape::kPicture);
        CursorPicture picture;
        ASSERT_TRUE(GetCursorPicture(cursor, &picture));
        // The size is asserted rather than expected because rows[hotY][hotX] is indexed below; a
        // short picture must end the test before that read.
        ASSERT_EQ(picture.height, 16);
        ASSERT_EQ(picture.rows.size(), 16u);
        int black = 0;
        for (const std::string& row : picture.rows) {
            ASSERT_EQ(row.size(), 16u);
            for (const char c : row) {
                EXPECT_TRUE(c == '#' || c == 'o' || c == ' ');
                black += c == '#' ? 1 : 0;
            }
        }
        // Guards against a blank picture, which would pass the character check above with nothing
        // but spaces.
        EXPECT_GT(black, 10);
        // These four bounds must hold before the hot spot is used as an index into the rows.
        ASSERT_GE(picture.hotX, 0);
        ASSERT_LT(picture.hotX, 16);
        ASSERT_GE(picture.hotY, 0);
        ASSERT_LT(picture.hotY, 16);
        EXPECT_NE(picture.rows[picture.hotY][picture.hotX], ' '); // it points with ink

        // The windowing system's cursor: the picture at twice its size, the hot spot scaled
        // with it.
        const CursorView windowCursor = WindowCursorOf(cursor);
        // A 16 x 16 picture becomes 32 x 32, so a hot spot at (3, 5) would be handed over as (6,
        // 10).
        EXPECT_EQ(windowCursor.shape, "picture");
        EXPECT_EQ(windowCursor.width, 32);
        EXPECT_EQ(windowCursor.height, 32);
        EXPECT_EQ(windowCursor.hotX, 2 * picture.hotX);
        EXPECT_EQ(windowCursor.hotY, 2 * picture.hotY);
    }
}

} // namespace
} // namespace platform
