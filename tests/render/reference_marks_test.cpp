// The reference marks: the midships symbol's size and pen, the zero-point and rotation-point
// marks and when they are left out, the inverted square of a picked control point.
#include "design/view_tables.h"
#include "render/reference_marks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/design_prefs.h"
#include "design/zero_point.h"
#include "foundation/string_list.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "geometry/control_point.h"
#include "geometry/cp_ref_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/element_pens.h"
#include "tests/render/marks_fixture.h"

namespace {

using marks_fixture::kCyan;
using marks_fixture::kWhite;
using marks_fixture::kYellow;
using testsupport::ColourBounds;
using testsupport::CountColour;
using testsupport::PixelsOf;

class ReferenceMarks : public marks_fixture::MarksFixture {};

TEST_F(ReferenceMarks, TheMidshipsSymbolGrowsWithTheTextSize) {
    // Here d is the radius of the symbol's circles in pixels and pen the line width expected at
    // that text size. Sizes 8 and 12 share one row of values, so growth shows only at 24.
    struct Case {
        int size;
        int d;
        int pen;
    } cases[] = {{8, 5, 1}, {12, 5, 1}, {24, 9, 2}};
    const RGBColour16 cyan = marks_fixture::Colour16(0, 255, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Each pass starts from an empty picture, since the bounds below would otherwise take in
        // the symbol of the size before.
        Erase();
        port.SetForeColour(cyan);
        DrawMidshipsSymbol(600, 400, c.size);
        const platform::PixelImage image = PixelsOf(device);
        const platform::Rect box = ColourBounds(image, kCyan);
        // The side arcs reach 2d sin(80) - d = 1.17d beyond the middle circle's centre.
        const double reach = 1.17 * c.d;
        // The limits allow for the pen's width and one pixel of rounding. For d = 5 and pen 1 the
        // reach is 5.85, so the left edge must lie between 592.15 and 595.
        EXPECT_GE(box.left, 600 - reach - c.pen - 1);
        EXPECT_LE(box.right, 600 + reach + c.pen + 1);
        EXPECT_LE(box.left, 600 - c.d); // the side arcs are there
        EXPECT_GE(box.top, 400 - 2 * c.d - c.pen);
        EXPECT_LE(box.bottom, 400 + c.pen + 1);
        PenState pen;
        port.GetPenState(&pen);
        EXPECT_EQ(pen.sizeH, 1); // put back
        // The same three arcs: a circle of diameter 2d on the point and the near halves of
        // its two neighbours, in a pen of the expected width.
        Erase();
        port.SetForeColour(cyan);
        port.SetPenSize(c.pen, c.pen);
        const int d = c.d;
        port.FrameArc({600 - d, 400 - 2 * d, 600 + d, 400}, 0, 360);
        // The sweep of 200 degrees runs 10 degrees past a half circle at both ends, which is what
        // carries the side arcs beyond the middle circle.
        port.FrameArc({600 - 2 * d, 400 - 2 * d, 600, 400}, 350, 200);
        port.FrameArc({600, 400 - 2 * d, 600 + 2 * d, 400}, 170, 200);
        port.SetPenSize(1, 1);
        // The image was taken before the second Erase, so this compares the symbol with the
        // hand-drawn arcs pixel by pixel; the bounds above could not tell a wrong shape of the
        // right size.
        EXPECT_EQ(testsupport::DifferingPixels(image, PixelsOf(device)), 0);
    }
}

TEST_F(ReferenceMarks, TheZeroPointIsAPlusWithItsNameCentredUnderIt) {
    const Point3D zero = GetZeroPoint();
    const IntPoint p = Pixel(zero.x, zero.y, zero.z);
    DrawDesignZeroPoint(rect, 3, 0, Scale(3), 1);
    // Arms of 3 pixels; a line leaves out its last pixel.
    for (int k = -3; k <= 2; ++k) {
        EXPECT_TRUE(InkAt(p.x + k, p.y, kYellow)) << k;
        EXPECT_TRUE(InkAt(p.x, p.y + k, kYellow)) << k;
    }
    // The first pixels past the ends: with ink from -3 to 2, both -4 and 3 must be empty.
    EXPECT_FALSE(InkAt(p.x - 4, p.y, kYellow));
    EXPECT_FALSE(InkAt(p.x + 3, p.y, kYellow));
    EXPECT_FALSE(InkAt(p.x, p.y - 4, kYellow));
    const std::string text = GetIndString(150, 5);
    // Asserted rather than expected, because the width and the reference text below are both
    // worked out from this string.
    ASSERT_EQ(text, "Zero pt.");
    const int w = port.StringWidth(text);
    // The text's baseline lies below the centre by the arm of 3, the font size and one more pixel.
    // Halving the width in integers matters, as an odd width would otherwise shift the text by a
    // pixel.
    EXPECT_TRUE(SameInk(TextAlone(text, p.x - w / 2, p.y + 3 + FontSize() + 1,
                                  marks_fixture::Colour16(255, 255, 0)),
                        kYellow));
}

TEST_F(ReferenceMarks, ThePointMarksAreLeftOutOfPrintsExportsAndWhenSwitchedOff) {
    ZeroPointState().rotationPoint = Point3D{10.0, 0.0, 2.0};
    // Draws both marks on an emptied picture and returns the yellow pixels, so a count never
    // includes ink from an earlier call.
    const auto drawn = [&] {
        Erase();
        DrawDesignZeroPoint(rect, 3, 0, Scale(3), 1);
        DrawRotationPoint(rect, 3, 0, Scale(3), 1);
        return CountColour(PixelsOf(device), kYellow);
    };
    // Shows that the marks do appear under the starting settings; without it the zeros below would
    // prove nothing.
    EXPECT_GT(drawn(), 0);
    ReferenceSwitches().ShowReferencePoints = 0;
    EXPECT_EQ(drawn(), 0);
    // Each condition is put back before the next is set, so that every zero has a single cause.
    ReferenceSwitches().ShowReferencePoints = 1;
    SetPrintingFlag(true);
    EXPECT_EQ(drawn(), 0);
    SetPrintingFlag(false);
    services.worldDrawing = 1;
    EXPECT_EQ(drawn(), 0);
    services.worldDrawing = 0;
    services.exportActive = 1;
    EXPECT_EQ(drawn(), 0);
}

TEST_F(ReferenceMarks, TheRotationPointIsAnEllipseRecordedOnlyForThePerspective) {
    ZeroPointState().rotationPoint = Point3D{10.0, 0.0, 2.0};
    const IntPoint p = Pixel(10.0, 0.0, 2.0);
    // The recorded pixel is cleared first, so zeros after the first drawing mean that nothing was
    // recorded.
    RotationPointPixel() = IntPoint{};
    DrawRotationPoint(rect, 3, 0, Scale(3), 0);
    const platform::Rect box = ColourBounds(PixelsOf(device), kYellow);
    EXPECT_EQ(box.left, p.x - 3);
    EXPECT_EQ(box.top, p.y - 3);
    EXPECT_EQ(box.right, p.x + 4); // bounds exclude their right and bottom
    EXPECT_EQ(box.bottom, p.y + 4);
    EXPECT_EQ(RotationPointPixel().x, 0);
    EXPECT_EQ(RotationPointPixel().y, 0);
    WindowList().SetCurrent(view_kind::perspective);
    // Names the fixture's port again after the change of current window, so the mark is drawn
    // there whatever that change did to the current port.
    SetCurrentPort(&port);
    DrawRotationPoint(rect, 3, 0, Scale(3), 0);
    EXPECT_EQ(RotationPointPixel().x, p.x);
    EXPECT_EQ(RotationPointPixel().y, p.y);
    // The recorded pixel outlives this test, so it is cleared for those that follow.
    RotationPointPixel() = IntPoint{};
}

// A design view's window of the given kind whose port draws on the fixture's device.
class TKindWindow final : public TWindowRecord {
public:
    explicit TKindWindow(int id) : id(static_cast<std::int16_t>(id)) {}
    std::int16_t GetId() const override { return id; }
    TWindowObject* GetView() const override { return nullptr; }

private:
    std::int16_t id;
};

class PickHighlight : public marks_fixture::MarksFixture {
protected:
    // The base class goes first because the window's port draws on its device. Entries 1 and 2 of
    // the list are different points sharing the pixel (600, 400), while entry 3 stands apart at
    // (300, 200); the tests rely on that order.
    void SetUp() override {
        MarksFixture::SetUp();
        window = std::make_unique<TKindWindow>(3);
        window->GetPort()->BeginDrawing(&device, false);
        WindowList().Add(3, window.get());
        WindowList().SetCurrent(view_kind::profile);
        SetCurrentPort(&port);
        DesignPrefValues().cpSize = 3;
        TSurface& s = *GetSurface(1);
        ScreenPosition(s, 0, 0) = LongPair{600, 400};
        ScreenPosition(s, 0, 1) = LongPair{600, 400};
        ScreenPosition(s, 1, 1) = LongPair{300, 200};
        AddControlPointRef(1, 0, 0, list, 1, 0);
        AddControlPointRef(1, 0, 1, list, 1, 0);
        AddControlPointRef(1, 1, 1, list, 1, 0);
    }
    // EndDrawing is reached through the window, so it has to come before the reset that destroys
    // it. The base class is torn down last.
    void TearDown() override {
        WindowList().SetCurrent(0);
        window->GetPort()->EndDrawing();
        window.reset();
        SetCurrentPort(&port);
        MarksFixture::TearDown();
    }
    // Inverting the empty ground gives white, so the count of white pixels is the area now
    // inverted.
    int Inverted() const { return CountColour(PixelsOf(device), kWhite); }

    std::unique_ptr<TKindWindow> window;
    TCPRefList list;
};

TEST_F(PickHighlight, TheSquareAboutTheCachedPixelIsInvertedAndRestored) {
    HighlightPickedPoint(list, 1, 0);
    const platform::PixelImage image = PixelsOf(device);
    EXPECT_EQ(CountColour(image, kWhite), 9 * 9);
    // The square reaches 4 pixels either side of 600, columns 596 to 604, with 605 excluded. As
    // the count equals that of the whole picture, nothing outside is inverted.
    EXPECT_EQ(CountColour(image, {596, 396, 605, 405}, kWhite), 9 * 9);
    HighlightPickedPoint(list, 1, 0);
    EXPECT_EQ(Inverted(), 0);
}

TEST_F(PickHighlight, AnEntryAtAnInvertedPixelIsNotInvertedTwice) {
    HighlightPickedPoint(list, 1, 0);
    // A second inversion would cancel the first and leave 0, so an entry is passed over when an
    // earlier shown one has the same pixel.
    HighlightPickedPoint(list, 2, 0); // the same pixel as entry 1
    EXPECT_EQ(Inverted(), 9 * 9);
    // Once entry 1's point is hidden, entry 2 inverts its own square.
    SetControlPointFlag(SurfaceNetPoint(*GetSurface(1), 0, 0), control_flag::shown, false);
    // The square is still inverted from the first call, so a count of 0 is the sign that entry 2
    // did invert it.
    HighlightPickedPoint(list, 2, 0);
    EXPECT_EQ(Inverted(), 0);
}

TEST_F(PickHighlight, AHiddenPointAHiddenSurfaceOrAnotherViewKindChangeNothing) {
    SetControlPointFlag(SurfaceNetPoint(*GetSurface(1), 1, 1), control_flag::shown, false);
    HighlightPickedPoint(list, 3, 0);
    EXPECT_EQ(Inverted(), 0);
    GetSurface(1)->visible = 0;
    // Entry 1's own point is still shown, so only the hidden surface can stop it.
    HighlightPickedPoint(list, 1, 0);
    EXPECT_EQ(Inverted(), 0);
    GetSurface(1)->visible = 1;
    // The window is listed under another id so that the plane view can be made current; the id is
    // put back at the end.
    WindowList().ChangeId(3, 22);
    WindowList().SetCurrent(view_kind::planeView);
    SetCurrentPort(&port);
    HighlightPickedPoint(list, 1, 0);
    EXPECT_EQ(Inverted(), 0);
    WindowList().ChangeId(22, 3);
}

TEST_F(ReferenceMarks, TheFrameOfReferenceMarksStandOnThePerpendicularsAndBaseline) {
    DrawFrameOfReferenceMarks(rect, 3);
    const int s = FontSize();
    const IntPoint aft = Pixel(-50.0, 0.0, 0.0);
    const IntPoint fwd = Pixel(50.0, 0.0, 0.0);
    const IntPoint mid = Pixel(0.0, 0.0, 0.0);
    const IntPoint base = Pixel(0.0, 0.0, design_fixtures::kDraft);
    EXPECT_NEAR(aft.x, Column(-50.0), 1.0);
    for (int x : {aft.x, mid.x, fwd.x}) {
        // Each vertical is tested near its top and just above the band of text at the bottom,
        // which suggests a line running the full height.
        EXPECT_TRUE(InkAt(x, rect.top + 1, kWhite)) << x;
        EXPECT_TRUE(InkAt(x, rect.bottom - s - 3, kWhite)) << x;
    }
    EXPECT_TRUE(InkAt(rect.left + 1, base.y, kWhite));
    EXPECT_TRUE(InkAt(rect.right / 3, base.y, kWhite));
    EXPECT_GT(CountColour(PixelsOf(device), {mid.x - 12, rect.bottom - 16, mid.x + 12, rect.bottom},
                          kCyan),
              0);
    const RGBColour16 white = marks_fixture::Colour16(255, 255, 255);
    // The perpendiculars may run into their texts.
    EXPECT_TRUE(SameInk(TextAlone("AP", aft.x - 6, rect.bottom - 2, white), kWhite, false));
    EXPECT_TRUE(SameInk(TextAlone("FP", fwd.x - 4, rect.bottom - 2, white), kWhite, false));
    const int w = port.StringWidth("Baseline");
    // The name ends at the right edge, one pixel above its line.
    EXPECT_TRUE(SameInk(TextAlone("Baseline", rect.right - w, base.y - 1, white), kWhite, false));
    Erase();
    // The same call for 4 instead of 3 must leave no white at all, hence the Erase before it.
    DrawFrameOfReferenceMarks(rect, 4);
    EXPECT_EQ(CountColour(PixelsOf(device), kWhite), 0);
}

} // namespace
