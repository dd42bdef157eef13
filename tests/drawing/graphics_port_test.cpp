// The drawing port: the drawing protocol with double buffering, pens and brushes made only
// when they change, colours, pen modes and states, clipping, the port rectangle while
// printing, the 16-bit clamps, and the scope objects.
#include "drawing/graphics_port.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/fill_patterns.h"
#include "platform/dc.h"
#include "platform/palette.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::Rgb;

constexpr platform::Colour kRed = platform::MakeColour(255, 0, 0);
constexpr platform::Colour kBlue = platform::MakeColour(0, 0, 255);

// InitPatterns runs before each test body and FreePatterns after it. By the time TearDown runs,
// the body's ports and devices are already destroyed. TearDown also resets the process-wide
// settings, because some tests end with them changed: the printing test leaves the printing flag
// on, and the clamp test leaves the system family overridden.
class GraphicsPortTest : public testing::Test {
protected:
    void SetUp() override { InitPatterns(); }
    void TearDown() override {
        // A port is a local of the test body, so a pointer left by SetCurrentPort, as in the guard
        // test, would dangle from here on.
        SetCurrentPort(nullptr);
        SetPrintingFlag(false);
        SetNTFamilyOverride(std::nullopt);
        FreePatterns();
    }
};

// Paints with a brush of its own, passed by handle. The pen and brush that a port keeps stay out
// of it, and the device's clip still applies.
void FillBox(platform::Dc& dc, const platform::Rect& rect, platform::Colour colour) {
    platform::Brush brush(colour);
    dc.FillRect(rect, brush.Get());
}

// Each 16-bit channel gives its high byte, and red is the lowest byte of the result: 0x12ff gives
// 0x12, 0x3400 gives 0x34 and 0xffff gives 0xff, packed as 0x00ff3412.
TEST(RGBColour16, ConvertsToAndFromThePlatformValueByHighBytes) {
    RGBColour16 c;
    c.red = 0x12ff;
    c.green = 0x3400;
    c.blue = 0xffff;
    EXPECT_EQ(ColourRefOf(c), 0x00ff3412u);
    // On the way back a byte becomes the high half and the low half is zero, so red 0x12ff returns
    // as 0x1200. The top byte, 0x01 here, lands in mode, which is how a palette index keeps its
    // mark.
    const RGBColour16 back = RGBColour16Of(0x01ff3412u);
    EXPECT_EQ(back.red, 0x1200);
    EXPECT_EQ(back.green, 0x3400);
    EXPECT_EQ(back.blue, 0xff00);
    EXPECT_EQ(back.mode, 1);
    EXPECT_EQ(back.pad, 0);
}

// Follows one buffered drawing through two nested levels. The return values mark the outermost
// level: BeginDrawing is true when it opens that level, EndDrawing is true when it closes it, and
// an inner pair gives false for both.
TEST_F(GraphicsPortTest, DoubleBufferedNestedDrawingReachesTheWindowAtTheOutermostEnd) {
    platform::PlainSurfaceWindow window(40, 30);
    platform::WindowSurface& surface = window.Surface();
    // A known blue window lets the test prove two things: nothing reaches it before the last
    // EndDrawing, and the whole of it is replaced afterwards.
    FillBox(surface.Device(), {0, 0, surface.Width(), surface.Height()}, kBlue);
    const platform::PixelImage before = testsupport::PixelsOf(surface.Device());

    TGraphicsPort port(&surface);
    EXPECT_FALSE(port.EndDrawing()); // no level open
    EXPECT_EQ(port.DrawingDepth(), 0);
    ASSERT_TRUE(port.BeginDrawing(nullptr, true));
    ASSERT_TRUE(port.IsDoubleBuffered());
    platform::Dc* buffer = port.Context();
    ASSERT_NE(buffer, &surface.Device());
    FillBox(*buffer, {5, 5, 15, 15}, kRed);
    // False does not mean that the level was refused. The depth has gone from 1 to 2, so this call
    // needs its own EndDrawing, and drawing stays on the same buffer.
    EXPECT_FALSE(port.BeginDrawing(nullptr, true));
    EXPECT_EQ(port.Context(), buffer);
    EXPECT_FALSE(port.EndDrawing());
    EXPECT_EQ(port.Context(), buffer);
    // The red box exists only in the buffer so far. The inner EndDrawing brought the depth back to
    // 1 without copying anything.
    EXPECT_EQ(testsupport::DifferingPixels(testsupport::PixelsOf(surface.Device()), before), 0);
    EXPECT_TRUE(port.EndDrawing());
    EXPECT_EQ(port.Context(), nullptr);
    const platform::PixelImage after = testsupport::PixelsOf(surface.Device());
    EXPECT_EQ(testsupport::ColourBounds(after, Rgb(255, 0, 0)), (platform::Rect{5, 5, 15, 15}));
    // The whole buffer is copied: its back colour has replaced the window's blue.
    EXPECT_EQ(testsupport::CountColour(after, Rgb(0, 0, 255)), 0);
    EXPECT_EQ(testsupport::CountColour(after, Rgb(255, 0, 0)), 100);
}

// A buffer is asked for, but the context is the printer itself. The printing flag is off here, so
// the kind of device is enough to decide it.
TEST_F(GraphicsPortTest, WhilePrintingNoBufferIsMade) {
    platform::PrinterImageDevice printer(50, 50, 600);
    TGraphicsPort port;
    ASSERT_TRUE(port.BeginDrawing(&printer, true));
    EXPECT_FALSE(port.IsDoubleBuffered());
    EXPECT_EQ(port.Context(), &printer);
    port.EndDrawing();
}

// Handles are the evidence throughout: an equal handle means the object was kept, a different one
// means that it was made again. Each step changes one property and checks which of the two objects
// follows it.
TEST_F(GraphicsPortTest, PensAndBrushesAreMadeOnlyWhenTheyChange) {
    platform::ImageDevice device(20, 20);
    TGraphicsPort port;
    port.BeginDrawing(&device, false);
    const platform::ObjectHandle pen1 = port.Pen().Handle();
    const platform::ObjectHandle brush1 = port.Brush().Handle();
    ASSERT_NE(pen1, 0u);
    ASSERT_NE(brush1, 0u);
    EXPECT_EQ(device.CurrentObject(platform::ObjectKind::kPen), pen1);

    // Asks for the pattern and width the new port already has, so nothing is remade.
    port.SetPen(1, 1, 0);
    EXPECT_EQ(port.Pen().Handle(), pen1);
    port.SetForeColourRef(ColourRefOf(port.ForeColour())); // the colour already set
    EXPECT_EQ(port.Pen().Handle(), pen1);
    EXPECT_EQ(port.Brush().Handle(), brush1);

    port.SetPen(1, 3, 0); // same pattern, new width: only the pen
    const platform::ObjectHandle pen2 = port.Pen().Handle();
    EXPECT_NE(pen2, pen1);
    EXPECT_EQ(port.Brush().Handle(), brush1);
    EXPECT_EQ(port.Pen().Width(), 3);

    port.SetPen(3, 3, 0); // a new pattern: pen and brush
    EXPECT_NE(port.Pen().Handle(), pen2);
    EXPECT_NE(port.Brush().Handle(), brush1);
    EXPECT_EQ(port.Pattern(), 3);

    // A geometric pattern pen does not carry its colour: a new colour keeps it.
    const platform::ObjectHandle geometric = port.Pen().Handle();
    port.SetForeColourRef(kRed);
    EXPECT_EQ(port.Pen().Handle(), geometric);
    // Closing the level selects the stock pen again. The device outlives the port here, so it must
    // not be left holding a pen that the port owns.
    port.EndDrawing();
    EXPECT_EQ(device.CurrentObject(platform::ObjectKind::kPen),
              platform::GetStockObject(platform::kStockBlackPen));
}

TEST_F(GraphicsPortTest, LinesAndFillsTakeANewForeColour) {
    platform::ImageDevice device(40, 40);
    TGraphicsPort port;
    port.BeginDrawing(&device, false);
    port.SetForeColourRef(kRed);
    EXPECT_EQ(ColourRefOf(port.ForeColour()), kRed);
    device.MoveTo({0, 2});
    device.LineTo({40, 2});
    // The brush handle is read after the colour change, so a stale brush would paint the 10 x 10
    // box in the old colour and the count of 100 red pixels would fail.
    device.FillRect({0, 10, 10, 20}, port.Brush().Handle());
    // The order matters: the pen is made while the fore colour is still red and blue is set
    // afterwards. Blue pixels in the band therefore show that the kept pen takes its colour when
    // the line is drawn.
    port.SetPen(3, 2, 0); // the checkerboard through a geometric pen of width 2
    port.SetForeColourRef(kBlue);
    device.MoveTo({0, 30});
    // A width of 2 around y = 30 covers rows 29 and 30, which is 2 x 40 = 80 pixels. The
    // checkerboard gives half of them, 40, to the fore colour.
    device.LineTo({40, 30});
    port.EndDrawing();
    const platform::PixelImage pixels = testsupport::PixelsOf(device);
    EXPECT_EQ(testsupport::CountColour(pixels, {0, 2, 40, 3}, Rgb(255, 0, 0)), 40);
    EXPECT_EQ(testsupport::CountColour(pixels, {0, 10, 10, 20}, Rgb(255, 0, 0)), 100);
    // Half the band's pixels are fore colour, the others the back colour (white).
    const int blue = testsupport::CountColour(pixels, {0, 29, 40, 31}, Rgb(0, 0, 255));
    EXPECT_EQ(blue, 40);
}

// At width 1 the pattern shows as gaps along the line. The device is 16 pixels wide and the line
// crosses all of it, so the red pixels on the device are the `on` pixels of the case.
TEST_F(GraphicsPortTest, DottedAndDashedCosmeticPensAtWidthOne) {
    struct Case {
        const char* name;
        std::int32_t pattern;
        int on; // pixels in the first 16
    };
    const Case cases[] = {{"pattern 3: dots", 3, 8}, {"pattern 12: dashes", 12, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ImageDevice device(16, 4);
        TGraphicsPort port;
        port.BeginDrawing(&device, false);
        // The gaps must differ from the red fore colour, or they would be counted as line.
        port.SetBackColourRef(platform::MakeColour(255, 255, 255));
        port.SetForeColourRef(kRed);
        port.SetPen(c.pattern, 1, 0);
        device.MoveTo({0, 1});
        device.LineTo({16, 1});
        port.EndDrawing();
        EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(device), Rgb(255, 0, 0)), c.on);
    }
}

// SetPenMode accepts a limited range, and 0 and 16 lie just outside what it takes here.
// SetPenState does no such check, so a state can bring in a mode that SetPenMode has refused.
TEST_F(GraphicsPortTest, PenModesOutsideTheirRangeChangeNothingButStatesPassAnyMode) {
    platform::ImageDevice device(10, 10);
    TGraphicsPort port;
    port.BeginDrawing(&device, false);
    // An accepted call returns the mode it replaces, 13 on a new port. The two refused calls below
    // give back their own argument and leave the device at 7, so the return value alone does not
    // tell whether the mode was set.
    EXPECT_EQ(port.SetPenMode(7), 13);
    EXPECT_EQ(port.SetPenMode(0), 0);
    EXPECT_EQ(port.SetPenMode(16), 16);
    EXPECT_EQ(device.RasterMode(), 7);

    PenState state;
    port.GetPenState(&state);
    EXPECT_EQ(state.mode, 7);
    state.mode = 16;
    state.h = 3;
    state.v = 4;
    state.pattern = 5;
    // The pen has one width. sizeV stays as GetPenState filled it, yet both sizes read back as 2
    // after SetPenState.
    state.sizeH = 2;
    port.SetPenState(state);
    EXPECT_EQ(device.RasterMode(), 16);
    PenState read;
    port.GetPenState(&read);
    EXPECT_EQ(read.h, 3);
    EXPECT_EQ(read.v, 4);
    EXPECT_EQ(read.pattern, 5);
    EXPECT_EQ(read.sizeH, 2);
    EXPECT_EQ(read.sizeV, 2);
    port.ResetPen();
    EXPECT_EQ(device.RasterMode(), 13);
    EXPECT_EQ(port.Pattern(), 1);
    port.EndDrawing();
}

// The device starts without red and is then filled with it completely, so the red count equals the
// area the clip lets through. The stored rectangle is checked as well, because it is kept as
// computed even when it is empty or inverted.
TEST_F(GraphicsPortTest, ClipRectanglesIncludingEmptyOnesBoundTheDrawing) {
    struct Case {
        const char* name;
        platform::Rect first;
        platform::Rect then; // ClipToRect after SetClipRect (first)
        platform::Rect stored;
        int painted;
    };
    // ClipToRect takes the larger left and top and the smaller right and bottom. "Partly outside"
    // gives {8, 8, 10, 10}, so 2 x 2 = 4 pixels. "Disjoint" gives {10, 10, 5, 5}, whose right lies
    // left of its left edge; it is stored that way and lets nothing through.
    const Case cases[] = {
        {"empty", {5, 5, 5, 9}, {0, 0, 20, 20}, {5, 5, 5, 9}, 0},
        {"inside", {2, 2, 18, 18}, {4, 4, 8, 8}, {4, 4, 8, 8}, 16},
        {"partly outside", {2, 2, 10, 10}, {8, 8, 30, 30}, {8, 8, 10, 10}, 4},
        {"disjoint", {0, 0, 5, 5}, {10, 10, 15, 15}, {10, 10, 5, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ImageDevice device(20, 20);
        TGraphicsPort port;
        port.BeginDrawing(&device, false);
        // With no clip set, the port reports the whole device.
        EXPECT_EQ(port.ClipRect(), (platform::Rect{0, 0, 20, 20}));
        port.SetClipRect(c.first);
        // The full device rectangle serves as a marker for "no second clip", so the first row
        // tests SetClipRect alone.
        if (c.then != platform::Rect{0, 0, 20, 20}) {
            port.ClipToRect(c.then);
        }
        EXPECT_EQ(port.ClipRect(), c.stored);
        FillBox(device, {0, 0, 20, 20}, kRed);
        EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(device), Rgb(255, 0, 0)),
                  c.painted);
        port.ResetClip();
        EXPECT_EQ(port.ClipRect(), (platform::Rect{0, 0, 20, 20}));
        port.EndDrawing();
    }
}

TEST_F(GraphicsPortTest, AClipSaverKeepsItsFirstSaveUntilRestore) {
    platform::ImageDevice device(20, 20);
    TGraphicsPort port;
    // TClipSaver is given no port and works on the current one, so the guard must have made this
    // port current before the saver is used.
    TPortGuard guard(&port, &device, PortGuardMode::kBeginDrawing);
    port.SetClipRect({1, 1, 19, 19});
    {
        TClipSaver saver;
        saver.SetClip({2, 2, 6, 6});
        // The saver already holds a saved clip from SetClip, so this second request is dropped.
        // Applying it would have left {2, 2, 3, 3}.
        saver.ClipTo({0, 0, 3, 3}); // ignored
        EXPECT_EQ(port.ClipRect(), (platform::Rect{2, 2, 6, 6}));
        saver.Restore();
        EXPECT_EQ(port.ClipRect(), (platform::Rect{1, 1, 19, 19}));
        // Restore has emptied the saver, so it can save and clip again. The request is cut to the
        // port's own clip: {10, 10, 30, 30} within {1, 1, 19, 19} gives {10, 10, 19, 19}.
        saver.ClipTo({10, 10, 30, 30});
        EXPECT_EQ(port.ClipRect(), (platform::Rect{10, 10, 19, 19}));
    }
    // No Restore was called after the last ClipTo, so the saver's destructor has put the clip
    // back.
    EXPECT_EQ(port.ClipRect(), (platform::Rect{1, 1, 19, 19}));
}

TEST_F(GraphicsPortTest, GuardsRestoreTheCurrentPort) {
    TGraphicsPort outer;
    SetCurrentPort(&outer);
    {
        // A guard without a port changes nothing, neither when it is made nor when it ends.
        TPortGuard none(nullptr, nullptr, PortGuardMode::kBeginDrawing);
        EXPECT_EQ(CurrentPort(), &outer);
    }
    EXPECT_EQ(CurrentPort(), &outer);
    platform::ImageDevice device(10, 10);
    TGraphicsPort inner;
    {
        TPortGuard guard(&inner, &device, PortGuardMode::kBeginDrawing);
        EXPECT_EQ(CurrentPort(), &inner);
        EXPECT_EQ(inner.DrawingDepth(), 1);
        // A null context is enough for a nested level, since the port already has one. The guards
        // end in reverse order, taking the depth from 2 to 1 to 0, and the outer port then becomes
        // current again.
        TPortGuard nested(&inner, nullptr, PortGuardMode::kBeginDrawing);
        EXPECT_EQ(inner.DrawingDepth(), 2);
    }
    EXPECT_EQ(inner.DrawingDepth(), 0);
    EXPECT_EQ(CurrentPort(), &outer);
    EXPECT_EQ(inner.GetScreenDepth(), 4);
}

// The port rectangle has two sources. While printing it is the size of the context; otherwise it
// is the size of the port's window, whatever the context is.
TEST_F(GraphicsPortTest, PrintingAnswersAndThePortRectangle) {
    platform::PlainSurfaceWindow window(30, 20);
    platform::PrinterImageDevice printer(300, 400, 600);
    platform::ImageDevice image(50, 50);
    TGraphicsPort port(&window.Surface());
    EXPECT_FALSE(IsPortPrinting(&port));
    // The flag alone makes the answer true, for a port bound to a window and for a null port.
    SetPrintingFlag(true);
    EXPECT_TRUE(IsPortPrinting(&port));
    EXPECT_TRUE(IsPortPrinting(nullptr));
    SetPrintingFlag(false);

    platform::Rect rect;
    // The flag is off again, so the answer now comes from the printer device used as the context.
    port.BeginDrawing(&printer, false);
    EXPECT_TRUE(IsPortPrinting(&port));
    port.GetPortRect(&rect);
    EXPECT_EQ(rect, (platform::Rect{0, 0, 300, 400}));
    port.EndDrawing();

    port.BeginDrawing(&image, false);
    port.GetPortRect(&rect);
    EXPECT_EQ(rect, (platform::Rect{0, 0, window.Surface().Width(), window.Surface().Height()}));
    // The context is the same 50 x 50 image as before. Turning the flag on moves the answer from
    // the window's size to the image's.
    SetPrintingFlag(true);
    port.GetPortRect(&rect);
    EXPECT_EQ(rect, (platform::Rect{0, 0, 50, 50}));
    port.EndDrawing();
}

TEST_F(GraphicsPortTest, SixteenBitClampsOnlyOutsideTheNTFamily) {
    EXPECT_TRUE(IsNTFamilySystem()); // Linux reports kind 5
    struct Case {
        const char* name;
        bool nt;
        bool fits;
        std::int32_t clamped;
    };
    // 0x7fff is 32767. Outside the NT family 100000 is cut to that, and inside it the value passes
    // unchanged.
    const Case cases[] = {{"NT family", true, true, 100000}, {"other", false, false, 0x7fff}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The override stands in for the real system check, so both branches run on one machine.
        // TearDown clears it with nullopt.
        SetNTFamilyOverride(c.nt);
        // One coordinate out of range is enough to fail the point, although 5 would fit.
        EXPECT_EQ(FitsDeviceCoordinates({100000, 5}), c.fits);
        EXPECT_TRUE(FitsDeviceCoordinates({0x7ffe, -0x7ffe}));
        EXPECT_EQ(ClampToDeviceCoordinate(100000), c.clamped);
        // The limits are symmetrical: the lower one is -32767, not the -32768 that a 16-bit
        // integer could hold.
        EXPECT_EQ(ClampToDeviceCoordinate(-100000), -c.clamped);
        platform::Rect r{-100000, 0, 100000, 5};
        ClampRectToDevice(&r);
        EXPECT_EQ(r.right, c.clamped);
    }
}

// The current port is the source of the copy, so its pattern, width, colours, font and position
// are set to recognisable values first. The copy draws on another device, and closing it must make
// the source current again.
TEST_F(GraphicsPortTest, ATemporaryPortCopiesTheCurrentPortsState) {
    platform::PlainSurfaceWindow window(20, 20);
    platform::ImageDevice device(20, 20);
    platform::ImageDevice other(20, 20);
    TGraphicsPort port(&window.Surface());
    TPortGuard guard(&port, &device, PortGuardMode::kBeginDrawing);
    port.SetPen(5, 2, 0);
    port.SetForeColourRef(kRed);
    port.SetBackColourRef(kBlue);
    port.Font().SetTextStyle(TTextStyle(2, 14, 1));
    device.MoveTo({7, 8});

    TTempPort temp;
    // Open needs both a device and a window, and it refuses when either is null. The source port
    // stays current, which the next successful call relies on.
    EXPECT_FALSE(temp.Open(nullptr, &window.Surface(), true));
    EXPECT_FALSE(temp.Open(&other, nullptr, true));
    // No window is passed; it comes from the port that is current at this moment. From here on
    // CurrentPort() is the temporary port.
    ASSERT_TRUE(temp.OpenForCurrentWindow(&other, true));
    TGraphicsPort* copy = CurrentPort();
    ASSERT_EQ(copy, temp.Port());
    EXPECT_EQ(copy->Context(), &other);
    EXPECT_EQ(copy->Pattern(), 5);
    EXPECT_EQ(copy->Pen().Width(), 2);
    EXPECT_EQ(ColourRefOf(copy->ForeColour()), kRed);
    EXPECT_EQ(ColourRefOf(copy->BackColour()), kBlue);
    EXPECT_EQ(copy->Font().Style().pointSize, 14);
    EXPECT_EQ(copy->Font().Style().logFont.weight, 700);
    EXPECT_EQ(other.CurrentPosition(), (platform::Point{7, 8}));
    {
        // The saver and SetPortForeColour name no port, so both act on the current one, which is
        // now the copy. The end of the scope brings back red and pattern 5.
        TDrawStateSaver saver;
        SetPortForeColour(RGBColour16Of(kBlue));
        copy->SetPen(1, 4, 0);
    }
    EXPECT_EQ(ColourRefOf(copy->ForeColour()), kRed);
    EXPECT_EQ(copy->Pattern(), 5);
    temp.Close();
    EXPECT_EQ(CurrentPort(), &port);
}

TEST_F(GraphicsPortTest, ScopeEndsRestoreClipRasterModeAndCopyTheStyle) {
    platform::ImageDevice device(20, 20);
    TGraphicsPort port;
    TPortGuard guard(&port, &device, PortGuardMode::kBeginDrawing);
    port.SetClipRect({1, 2, 3, 4});
    TClipSaver saver;
    saver.SetClip({5, 5, 9, 9});
    // Ends the saved state by hand while the saver is still in scope, so the earlier clip must be
    // back at once and not wait for the destructor.
    EndPortStateGuard(&saver);
    EXPECT_EQ(port.ClipRect(), (platform::Rect{1, 2, 3, 4}));

    {
        // The saver reads mode 13 from the port's context and writes it back when the scope ends,
        // which undoes the SetPenMode(7) inside.
        TRasterModeSaver mode(port.ContextRef());
        EXPECT_EQ(mode.SavedMode(), 13);
        port.SetPenMode(7);
    }
    EXPECT_EQ(device.RasterMode(), 13);
    TGraphicsPort idle; // no context: nothing saved, nothing restored
    {
        TRasterModeSaver mode(idle.ContextRef());
        EXPECT_EQ(mode.SavedMode(), 0);
    }

    port.Font().SetTextStyle(TTextStyle(5, 11, 2));
    TTextStyle copy;
    // Returns the pointer it was given, after filling the record behind it from the port's font.
    EXPECT_EQ(GetPortFontRecord(port, &copy), &copy);
    EXPECT_EQ(copy.pointSize, 11);
    EXPECT_EQ(copy.logFont.italic, 1);
    EXPECT_EQ(std::string(copy.logFont.faceName.data()), "Courier New");
}

// Index 0x0102 is split by bytes: the low byte 0x02 goes to the high half of red (0x0200), 0x01
// goes to the high half of green (0x0100), and mode 1 marks the value as an index. The colour
// itself is looked up when something is drawn.
TEST_F(GraphicsPortTest, APaletteIndexTravelsInRedAndGreenAndResolvesAtDrawTime) {
    platform::ImageDevice device(10, 10);
    TGraphicsPort port;
    TPortGuard guard(&port, &device, PortGuardMode::kBeginDrawing);
    TPaletteRGB entry{9, 9, 9};
    // The entry starts as 9, 9, 9, so a sum of 0 shows that the call clears it and does not merely
    // leave it alone.
    TGraphicsPort::GetCurrentPaletteEntry(&device, 0x0102, &entry);
    EXPECT_EQ(entry.red + entry.green + entry.blue, 0); // no palette selected

    // 300 entries make room for index 0x0102 = 258, which needs more than one byte. If the high
    // byte were lost, entry 2, which is zero, would be drawn instead.
    std::vector<platform::PaletteEntry> entries(300);
    entries[0x0102] = {10, 20, 30, 0};
    entries[0] = {1, 2, 3, 0};
    platform::OwnedObject palette(platform::CreatePalette(entries));
    ASSERT_TRUE(port.SelectPalette(palette.Get(), false));
    EXPECT_EQ(port.RealizePalette(), 0);
    port.SetForePaletteIndex(0x0102);
    EXPECT_EQ(port.ForeColour().red, 0x0200);
    EXPECT_EQ(port.ForeColour().green, 0x0100);
    EXPECT_EQ(port.ForeColour().mode, 1);
    device.MoveTo({0, 4});
    device.LineTo({10, 4});
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(device), Rgb(10, 20, 30)), 10);
    TGraphicsPort::GetCurrentPaletteEntry(&device, 0x0102, &entry);
    EXPECT_EQ(entry.red, 10);
    EXPECT_EQ(entry.green, 20);
    EXPECT_EQ(entry.blue, 30);

    port.SetForePaletteIndex(400); // past the end: entry 0
    device.MoveTo({0, 6});
    device.LineTo({10, 6});
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(device), Rgb(1, 2, 3)), 10);
    port.SetForeColourRef(0x02000000u | platform::MakeColour(7, 8, 9)); // palette-relative
    device.MoveTo({0, 8});
    device.LineTo({10, 8});
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(device), Rgb(7, 8, 9)), 10);

    // The palette's owner is declared after the port and the device, so it is destroyed first.
    // Releasing here takes the palette out of the device before that.
    port.ReleasePalette();
    EXPECT_EQ(platform::SelectedPalette(device), 0u);
    platform::OwnedObject halftone(platform::CreateHalftonePalette());
    EXPECT_EQ(platform::PaletteSize(halftone.Get()), 256);
}

// A 0 x 0 context gives no size for a buffer. BeginDrawing still succeeds and opens a level on the
// context itself, so the matching EndDrawing is needed and returns true.
TEST_F(GraphicsPortTest, ABufferThatCannotBeMadeLeavesDrawingOnTheContext) {
    platform::ImageDevice empty(0, 0);
    TGraphicsPort port;
    ASSERT_TRUE(port.BeginDrawing(&empty, true));
    EXPECT_FALSE(port.IsDoubleBuffered());
    EXPECT_EQ(port.Context(), &empty);
    EXPECT_TRUE(port.EndDrawing());
}

TEST_F(GraphicsPortTest, WindowServicesActOnThePortsWindow) {
    platform::PlainSurfaceWindow window(30, 20);
    platform::WindowSurface& surface = window.Surface();
    TGraphicsPort port(&surface);
    // Clears whatever update is pending on the new window. Otherwise UpdateBox could be larger
    // than the area invalidated next.
    surface.Validate(nullptr);
    const platform::Rect area{2, 3, 8, 9};
    port.InvalidateArea(&area, true);
    EXPECT_EQ(surface.UpdateBox(), area);
    EXPECT_TRUE(surface.ErasePending());
    // A null rectangle stands for the whole window.
    port.ValidateArea(nullptr);
    EXPECT_FALSE(surface.HasUpdate());

    platform::Point p{4, 5};
    port.LocalToScreen(&p);
    EXPECT_EQ(p, surface.ClientToScreen({4, 5}));
    port.ScreenToLocal(&p);
    EXPECT_EQ(p, (platform::Point{4, 5}));
    platform::Rect r{1, 2, 3, 4};
    port.LocalToScreen(&r);
    port.ScreenToLocal(&r);
    EXPECT_EQ(r, (platform::Rect{1, 2, 3, 4}));
    // A start value of -1, -1 makes it visible if GetMouse fails to write its result.
    platform::Point mouse{-1, -1};
    port.GetMouse(&mouse);
    EXPECT_EQ(mouse, surface.CursorPosition());

    const platform::CursorHandle cross = platform::LoadCursor(2);
    ASSERT_NE(cross, nullptr);
    port.SetWindowCursor(cross, false);
    EXPECT_EQ(surface.Cursor(), cross);
    port.SetWindowCursor(cross, true);
    EXPECT_EQ(surface.Cursor(), cross);
    // A null window or a null cursor makes the call do nothing, so the cross set above must still
    // be there.
    SetWindowClassCursor(nullptr, cross); // nothing
    SetWindowClassCursor(&surface, nullptr);
    EXPECT_EQ(surface.Cursor(), cross);
}

} // namespace
