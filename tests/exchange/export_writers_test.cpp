// The picture side of the export: picture points and the picture range at the drawing scale,
// the projection codes, and the strokes, groups and texts recorded into the clipboard picture
// between BeginExport and EndExport, read back from the clipboard.
#include "exchange/export_writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "exchange/exchange_modules.h"
#include "exchange/export_format_writer.h"
#include "exchange/export_state.h"
#include "foundation/number_text.h"
#include "framework/busy_state.h"
#include "platform/answers.h"
#include "platform/clipboard.h"
#include "platform/window_surface.h"
#include "tests/exchange/picture_records.h"

namespace {

// About 2834.6457 points, the factor behind every expected picture coordinate in these tests.
constexpr double kPoints = 72.0 / 0.0254; // points per metre, from the inch

// x metres of the drawing at the ratio in points, rounded half away from zero.
int Points(double x, double ratio) {
    const double v = x * ratio * kPoints;
    // The cast cuts toward zero, so the half is added with the sign of the value: -0.5 m is
    // -1417.32 points and gives -1417.
    return static_cast<int>(v >= 0.0 ? v + 0.5 : v - 0.5);
}

// Gives each test a current port that draws on a window's surface, which a recorded picture
// requires.
class ExportWriters : public testing::Test {
protected:
    void SetUp() override {
        ResetExchangeModules();
        port.BeginDrawing(nullptr, false);
        SetCurrentPort(&port);
    }
    // The order matters: an export still open is ended first, while the window's port exists to be
    // made current again; then no port is current, and only then does the drawing on it end.
    void TearDown() override {
        if (ExportActive() != 0) {
            EndExport();
        }
        SetCurrentPort(nullptr);
        port.EndDrawing();
        ResetExchangeModules();
    }

    // Must be declared before the port, which keeps a pointer to this window's surface: members
    // are built in this order and destroyed in reverse.
    platform::PlainSurfaceWindow window{200, 100};
    TGraphicsPort port{&window.Surface()};
};

TEST_F(ExportWriters, PicturePointsAreScaledPointsRoundedHalfAwayFromZero) {
    struct Case {
        const char* name;
        TExportFormat format;
        double x, y;
        platform::Point expected;
    };
    // Heights grow upward in the drawing and downward in the picture, so y 1 gives -2835. The
    // PostScript page counts quarter points: 4 * 2834.6457 = 11338.58, rounded to 11339.
    const Case cases[] = {
        {"x 1", TExportFormat::clipboard, 1.0, 0.0, {2835, 0}},
        {"y 1 points up", TExportFormat::clipboard, 0.0, 1.0, {0, -2835}},
        {"x 0.5", TExportFormat::clipboard, 0.5, 0.0, {1417, 0}},
        {"x -0.5", TExportFormat::clipboard, -0.5, 0.0, {-1417, 0}},
        {"PostScript x 1", TExportFormat::postScript, 1.0, 0.0, {11339, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetExportState(c.format, 0, 1.0);
        EXPECT_EQ(ToPicturePoint(c.x, c.y), c.expected);
    }
    SetExportState(TExportFormat::clipboard, 0, 0.01); // a 100 m hull at 1:100 is 1 m of paper
    EXPECT_EQ(ToPicturePoint(100.0, 0.0).x, Points(1.0, 1.0));
    // a point far off or not a number stays a defined picture point
    SetExportState(TExportFormat::clipboard, 0, 1.0);
    // Values beyond the 32-bit range stop at its limit, and y changes sign first, so -1e300 ends
    // at the upper limit too. Not-a-number becomes 0. Casting such values directly would be
    // undefined.
    EXPECT_EQ(ToPicturePoint(1e300, -1e300).x, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ToPicturePoint(1e300, -1e300).y, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ToPicturePoint(std::nan(""), 0.0).x, 0);
}

TEST(ExportFormatWriters, EachFormatHasTheWriterOfItsKind) {
    struct Case {
        TExportFormat format;
        bool available, picture, file, faces, meshes, splines;
    };
    // One row for each format, with the answers its writer must give. A format can name its kind
    // and still be unavailable: pict and metafile3D report a file but cannot be exported.
    const Case cases[] = {
        {TExportFormat::none, false, false, true, false, false, false},
        {TExportFormat::clipboard, true, true, false, false, false, false},
        {TExportFormat::pict, false, true, true, false, false, false},
        {TExportFormat::iges2D, true, false, true, false, false, true},
        {TExportFormat::iges3D, true, false, true, false, false, true},
        {TExportFormat::dxf2D, true, false, true, true, true, false},
        {TExportFormat::dxf3D, true, false, true, true, true, false},
        {TExportFormat::postScript, true, true, true, false, false, false},
        {TExportFormat::renderMan, true, false, true, true, false, true},
        {TExportFormat::metafile3D, false, false, true, false, false, false},
        {TExportFormat::vrml, true, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ExportFormatCode(c.format));
        const TExportFormatWriter& w = ForFormat(c.format);
        EXPECT_EQ(w.Available(), c.available);
        EXPECT_EQ(w.FramedAsPicture(), c.picture);
        // The drawing asks IsPictureFormat and the export asks the writer; if the two differed, a
        // drawing would be made for the wrong kind of output.
        EXPECT_EQ(IsPictureFormat(c.format), c.picture); // what the drawing asks agrees
        EXPECT_EQ(w.WritesFile(), c.file);
        EXPECT_EQ(w.TakesFaces(), c.faces);
        EXPECT_EQ(w.TakesMeshes(), c.meshes);
        EXPECT_EQ(w.TakesSplines(), c.splines);
        // quarter points only on the PostScript page
        EXPECT_EQ(w.PictureUnitsPerPoint(), c.format == TExportFormat::postScript ? 4.0 : 1.0);
    }
    // a number outside the formats has no writer
    EXPECT_FALSE(ForFormat(static_cast<TExportFormat>(11)).Available());
    EXPECT_EQ(ExportFormatOfCode(11), TExportFormat::none);
    // Codes run from 1 to 10; the neighbours on both sides, 0 and 11, fall back to none.
    EXPECT_EQ(ExportFormatOfCode(0), TExportFormat::none);
    EXPECT_EQ(ExportFormatOfCode(10), TExportFormat::vrml);
}

TEST_F(ExportWriters, PictureRangeHoldsElevenAndAHalfMetresAtFullScale) {
    // 32767 / 2834.6457 = 11.5596 m either side of the zero point
    struct Case {
        const char* name;
        DoubleRect extents; // left, top, right, bottom
        bool fits;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only one edge goes over the limit in each case, so all four are checked by themselves: 11.55
    // m is about 32740 points and fits, 11.56 m is about 32768.5 and does not.
    const Case cases[] = {
        {"right 11.55", {0.0, 1.0, 11.55, 0.0}, true},
        {"right 11.56", {0.0, 1.0, 11.56, 0.0}, false},
        {"left -11.56", {-11.56, 1.0, 0.0, 0.0}, false},
        {"top 11.56", {0.0, 11.56, 1.0, 0.0}, false},
        {"bottom -11.56", {0.0, 1.0, 1.0, -11.56}, false},
        {"no number", {0.0, 1.0, nan, 0.0}, false},
    };
    SetExportState(TExportFormat::clipboard, 0, 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The error stays set after a drawing that does not fit, so it is cleared before each
        // case.
        ExportState().error = 0;
        if (!c.fits) {
            // An answer is queued only where an alert is due. The count of waiting answers below
            // then shows that the alert really came.
            platform::QueueMessageAnswer(1);
        }
        EXPECT_EQ(CheckPictureFits(c.extents), c.fits);
        EXPECT_EQ(ExportState().error, c.fits ? 0 : 1);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        if (!c.fits) {
            EXPECT_EQ(platform::LastModalText(),
                      "The drawing is too large to be copied at that scale");
        }
    }
}

TEST_F(ExportWriters, ProjectionCodesMapTheDesignAxes) {
    struct Case {
        std::int16_t code;
        Point3D expected; // of (along 1, up 2, across 3) with the 3D flag
        Point3D flat;     // and without it
    };
    // a 3-D file of code 1 (or any code outside 2..6) in the surfaces' (along, across, up)
    const Case cases[] = {{1, {1, 3, 2}, {1, 2, 0}},   {2, {1, -3, 2}, {1, -3, 0}},
                          {3, {-3, 2, 1}, {-3, 2, 0}}, {4, {3, 2, -1}, {3, 2, 0}},
                          {5, {-1, 2, -3}, {-1, 2, 0}}, {6, {1, 3, -2}, {1, 3, 0}},
                          {9, {1, 3, 2}, {1, 2, 0}}};
    // Tries each code with and without the 3D flag. The point has three different coordinates, so
    // the expected values show both which axis went where and which sign changed. Without the flag
    // the third value is 0, and code 1 keeps (along, up) instead of exchanging up and across.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        for (int threeD : {1, 0}) {
            ExportState().projectionCode = c.code;
            ExportState().threeD = threeD;
            // The segment starts at the previous point. Setting it to the same place as the end
            // makes both ends project to the same values, so the start is checked against the end.
            ExportState().previousPoint = Point3D{1.0, 2.0, 3.0};
            Point3D from, to;
            ProjectExportSegment(Point3D{1.0, 2.0, 3.0}, &from, &to);
            const Point3D& e = threeD != 0 ? c.expected : c.flat;
            const double z = e.z;
            EXPECT_EQ(to.x, e.x);
            EXPECT_EQ(to.y, e.y);
            EXPECT_EQ(to.z, z);
            EXPECT_EQ(from.x, to.x);
            EXPECT_EQ(from.z, z);
        }
    }
}

TEST_F(ExportWriters, ClipboardPictureHoldsTheScaledStrokesInsideItsFrame) {
    const double ratio = 0.02; // 1:50
    // The 3D flag is passed as 1 on purpose: a picture is flat, and BeginExport must set it to 0.
    SetExportState(TExportFormat::clipboard, 1, ratio);
    // Decimal commas are switched on here because an export must turn them off while it writes and
    // restore the setting at its end.
    SetDecimalCommaAccepted(true);
    port.Font().SetPointSize(20);
    // 0..10 m along, 0..2 m up
    ASSERT_TRUE(BeginExport(DoubleRect{0.0, 2.0, 10.0, 0.0}, 1));
    EXPECT_EQ(ExportActive(), 1);
    EXPECT_EQ(ExportState().threeD, 0);
    EXPECT_FALSE(DecimalCommaAccepted());
    EXPECT_TRUE(CurrentBusyState().active);
    // 10 m at 1:50 is 566.93 points and 2 m is 113.39, so the corner is (567, -113). The frame
    // adds 2 points on each side: -2, -115, 569, 2.
    const platform::Point corner{Points(10.0, ratio), -Points(2.0, ratio)};
    EXPECT_EQ(ExportState().pictureFrame[0], -2);
    EXPECT_EQ(ExportState().pictureFrame[1], corner.y - 2);
    EXPECT_EQ(ExportState().pictureFrame[2], corner.x + 2);
    EXPECT_EQ(ExportState().pictureFrame[3], 2);

    ExportMoveTo(5.0, 5.0, 0.0); // no line follows: no trace
    ExportMoveTo(0.0, 0.0, 0.0);
    ExportLineTo(10.0, 2.0, 0.0);
    ExportBeginPolyline();
    // The second begin must be ignored, so that the single end below closes the group. The
    // recorded comments show this as one 140 followed by one 141.
    ExportBeginPolyline(); // groups never nest
    // The depth of 4 has no effect in the flat picture.
    ExportMoveTo(10.0, 0.0, 4.0);
    ExportLineTo(5.0, 1.0, 4.0);
    ExportLineTo(0.0, 0.0, 4.0);
    ExportEndPolyline();
    ExportBeginPolyline(); // left open: EndExport closes it
    // Strokes go to a port of the picture's own, which takes over the text size 20 of the window's
    // port.
    ASSERT_NE(CurrentPort(), &port); // the picture's port
    EXPECT_EQ(CurrentPort()->Font().Style().pointSize, 20);
    // Written at size 10, after which the port's font must be back at 20.
    ExportText(2.0, 1.0, 0.0, "Station 4", 10);
    EXPECT_EQ(CurrentPort()->Font().Style().pointSize, 20);
    EXPECT_TRUE(EndExport());
    EXPECT_EQ(ExportActive(), 0);
    EXPECT_TRUE(DecimalCommaAccepted());
    EXPECT_FALSE(CurrentBusyState().active);
    EXPECT_EQ(CurrentPort(), &port);

    platform::Picture picture;
    ASSERT_TRUE(platform::GetClipboardPicture(&picture));
    EXPECT_EQ(picture.Bounds(), (platform::Rect{-2, corner.y - 2, corner.x + 2, 2}));
    EXPECT_EQ(picture.PixelsPerInchX(), 72);
    const std::vector<TPictureRecord> records = PictureRecords(picture);
    // 130 and 131 enclose the whole drawing and 140 and 141 each group. The second 141 comes from
    // EndExport, which closes the open group before it closes the drawing.
    EXPECT_EQ(CommentKinds(records), (std::vector<int>{130, 140, 141, 140, 141, 131}));
    std::vector<platform::Point> moves, lines;
    std::string text;
    bool begun = false; // what the drawing recorded, after the port's own set-up
    for (const TPictureRecord& r : records) {
        // Records before comment 130 come from setting up the port; counting their moves would
        // shift the indices checked below.
        begun = begun || r.comment == 130;
        if (!begun) {
            continue;
        }
        if (r.type == platform::kRecMoveTo) {
            moves.push_back(r.point);
        } else if (r.type == platform::kRecLineTo) {
            lines.push_back(r.point);
        } else if (r.type == platform::kRecText) {
            text = r.text;
        }
    }
    const platform::Point mid{Points(5.0, ratio), -Points(1.0, ratio)};
    EXPECT_EQ(lines, (std::vector<platform::Point>{corner, mid, {0, 0}}));
    // the path starts, then the text's point; the lone move left nothing
    const platform::Point textAt{Points(2.0, ratio), -Points(1.0, ratio)};
    // Only a lower bound, because further moves may follow; the first three are compared by place.
    ASSERT_GE(moves.size(), 3u);
    EXPECT_EQ(moves[0], (platform::Point{0, 0}));
    EXPECT_EQ(moves[1], (platform::Point{corner.x, 0}));
    EXPECT_EQ(moves[2], textAt);
    EXPECT_EQ(text, "Station 4");
    const platform::Point lone{Points(5.0, ratio), -Points(5.0, ratio)};
    // A move is recorded only once a line follows it, so the point (5, 5) must not appear
    // anywhere.
    EXPECT_EQ(std::count(moves.begin(), moves.end(), lone), 0);
}

TEST_F(ExportWriters, PictureTooLargeIsNeitherRecordedNorCopied) {
    ASSERT_EQ(platform::SetClipboardText("kept"), 0);
    SetExportState(TExportFormat::clipboard, 0, 1.0);
    SetDecimalCommaAccepted(true);
    platform::QueueMessageAnswer(1);
    // 100 m at full scale is about 283465 points, far over the 32767 a picture can hold.
    EXPECT_FALSE(BeginExport(DoubleRect{0.0, 6.25, 100.0, 0.0}, 1));
    EXPECT_EQ(ExportActive(), 0);
    EXPECT_EQ(ExportState().error, 1);
    ExportMoveTo(0.0, 0.0, 0.0);
    ExportLineTo(1.0, 0.0, 0.0); // an error pending: nothing written
    // x would be 1 here if the line had been taken; with the error set, both calls return without
    // moving the previous point.
    EXPECT_EQ(ExportState().previousPoint.x, 0.0);
    // The end call is made after the refused begin as well. It reports failure, and by then the
    // decimal comma and the busy state must be as they were before.
    EXPECT_FALSE(EndExport());
    EXPECT_EQ(ExportState().picture.RecordingState(), TkvPicture::kEmpty);
    EXPECT_TRUE(DecimalCommaAccepted());
    EXPECT_FALSE(CurrentBusyState().active);
    std::string text;
    // The text put there at the start must survive, so the clipboard may not be emptied before a
    // picture is ready.
    EXPECT_TRUE(platform::GetClipboardText(&text));
    EXPECT_EQ(text, "kept");
}

using ExportWritersDeathTest = ExportWriters;

TEST_F(ExportWritersDeathTest, APictureNeedsTheCurrentPortOfAWindow) {
    // The threadsafe style runs the test program anew for the statement that must die, instead of
    // going on in a plain fork of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    platform::ImageDevice image(10, 10, 72);
    TGraphicsPort bare;
    // This port draws into an image and belongs to no window, which is the case BeginExport must
    // refuse.
    bare.BeginDrawing(&image, false);
    SetCurrentPort(&bare);
    SetExportState(TExportFormat::clipboard, 0, 0.01);
    EXPECT_DEATH(BeginExport(DoubleRect{0.0, 1.0, 1.0, 0.0}, 1),
                 "a picture is recorded through the current port of a window");
    // The statement above ran in a child process, so this one has no export open. The fixture's
    // port is made current again before the local port ends its drawing and goes out of scope.
    SetCurrentPort(&port);
    bare.EndDrawing();
}

} // namespace
