// Fonts and text: pinned faces, sizes at 96 and 600 dots per inch, alignment, rotation, MulDiv.
// Fonts are compared by measures and ink boxes, never against pictures of glyphs.
#include "platform/font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/application.h"
#include "platform/dc.h"
#include "platform/region.h"
#include "tests/support/pixels.h"

namespace {

using platform::LogicalFont;
using platform::MakeColour;
using platform::PixelImage;
using platform::Point;
using platform::Rect;
using testsupport::ColourBounds;
using testsupport::PixelsOf;

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Copies at most one byte less than the array holds, so a long face name is cut and the last byte
// stays as LogicalFont initialised it. The tests pass negative heights, which ask for the em size
// in pixels: -12 means an em of 12 without the internal leading.
LogicalFont Record(const char* face, std::int32_t height, std::uint8_t pitchAndFamily = 0,
                   std::int32_t weight = 400) {
    LogicalFont f;
    f.height = height;
    f.weight = weight;
    f.pitchAndFamily = pitchAndFamily;
    std::strncpy(f.faceName.data(), face, f.faceName.size() - 1);
    return f;
}

// The box of every pixel that is not white.
Rect InkBox(const PixelImage& image) {
    // The box starts inside out, so the first inked pixel sets all four edges through min and max.
    // Right and bottom are exclusive: a lone pixel at (5, 7) gives {5, 7, 6, 8}.
    Rect box{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y) != kWhite) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    // Any ink makes the right edge at least 1, so a right edge still at -1 means a blank image.
    // That gives the empty Rect instead of the inside-out start value.
    return box.right < 0 ? Rect{} : box;
}

// A device with a font of its own selected, restored before the font goes.
class FontScene {
public:
    // The printer device made in the initialiser list is replaced by a screen image device at 96
    // dots per inch; other resolutions keep it. The font is selected after that choice, since a
    // selection made on the first device would go with it.
    FontScene(const LogicalFont& record, int w = 300, int h = 120, int ppi = 96)
        : dc(std::make_unique<platform::PrinterImageDevice>(w, h, ppi)), font(record) {
        if (ppi == 96) {
            dc = std::make_unique<platform::ImageDevice>(w, h, ppi);
        }
        dc->SelectObject(font.Get());
        dc->SetBackgroundMode(platform::kBackTransparent);
    }
    // The destructor body runs before the members go, and font, declared after dc, is destroyed
    // first. Without the stock font selected here, the device would still have the font selected
    // while it is being destroyed.
    ~FontScene() { dc->SelectObject(platform::GetStockObject(platform::kStockSystemFont)); }
    std::unique_ptr<platform::Dc> dc;
    platform::Font font;
};

class Text : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a machine without the faces
    // reports the setup problem once per test instead of a row of odd measures.
    void SetUp() override {
        const std::string problem = platform::FontSetupProblem();
        ASSERT_TRUE(problem.empty()) << problem;
    }
};

TEST_F(Text, StandardFacesResolveToThePinnedFamilies) {
    struct Case {
        const char* face;
        std::uint8_t pitchAndFamily;
        const char* family;
    };
    // A face name that means something decides first, and the pitch and family bits decide for an
    // empty or unknown one. "No Such Face" with 0x01 goes to the fixed family by its pitch bit
    // alone, and the empty name with 0x30 goes there by its family bits alone. In the last row the
    // name wins although 0x22 asks for a proportional face.
    const Case cases[] = {
        {"System", 0x00, "DejaVu Sans"},
        {"Arial", 0x22, "DejaVu Sans"},
        {"Symbol", 0x00, "DejaVu Sans"},
        {"Small Fonts", 0x00, "DejaVu Sans"},
        {"\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E", 0x00, "DejaVu Sans"},
        {"", 0xFF & 0x22, "DejaVu Sans"},
        {"Courier New", 0x00, "DejaVu Sans Mono"},
        {"", 0x31, "DejaVu Sans Mono"}, // fixed pitch, modern
        {"", 0x30, "DejaVu Sans Mono"}, // modern family
        {"No Such Face", 0x01, "DejaVu Sans Mono"},
        {"No Such Face", 0x22, "DejaVu Sans"},
        {"DejaVu Sans Mono", 0x22, "DejaVu Sans Mono"}, // a face of the machine, as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const LogicalFont f = Record(c.face, -12, c.pitchAndFamily);
        EXPECT_EQ(platform::ResolvedFamily(f), c.family);
        EXPECT_EQ(platform::RealisedFamily(f), c.family); // no other font stands in
    }
}

TEST_F(Text, SizesScaleWithTheResolution) {
    const std::string sample = "Seakeeping 0123456789 RAO";
    const int n = static_cast<int>(sample.size());
    for (const char* face : {"Arial", "Courier New"}) {
        SCOPED_TRACE(face);
        // Both records are 9 point text: 9 * 96 / 72 = 12 pixels on the screen and 9 * 600 / 72 =
        // 75 on the printer. The measures should therefore agree once the printer's are scaled
        // back.
        FontScene screen(Record(face, -12), 300, 40, 96);
        FontScene printer(Record(face, -75), 2000, 200, 600);
        platform::TextMetrics m96;
        platform::TextMetrics m600;
        ASSERT_TRUE(screen.dc->GetTextMetrics(&m96));
        ASSERT_TRUE(printer.dc->GetTextMetrics(&m600));
        EXPECT_GE(m96.ascent + m96.descent, 12);
        EXPECT_GE(m600.ascent + m600.descent, 75);
        const double scale = 12.0 / 75.0; // 600-dpi pixels to 96-dpi pixels
        // The metrics are whole pixels at both resolutions, so a scaled ascent may miss the
        // screen's by a rounding step; one pixel is allowed for that.
        EXPECT_NEAR(m600.ascent * scale, m96.ascent, 1.0);
        EXPECT_NEAR(m600.descent * scale, m96.descent, 1.0);
        int w96 = 0;
        int w600 = 0;
        screen.dc->GetTextExtent(sample, &w96, nullptr);
        printer.dc->GetTextExtent(sample, &w600, nullptr);
        // Rounding of the advances can add up along the line, so the tolerance grows with the
        // text: 0.6 of a pixel for each of the 25 characters, 15 pixels in all.
        EXPECT_NEAR(w600 * scale, w96, 0.6 * n);
        EXPECT_EQ(m96.height, m96.ascent + m96.descent);
        EXPECT_GE(m96.internalLeading, 0);
        // With a negative height the em is 12 exactly, and what the cell has beyond it is the
        // internal leading. A cell 15 high would have to report 3.
        EXPECT_EQ(m96.internalLeading, m96.height - 12);
    }
    platform::TextMetrics mono;
    FontScene courier(Record("Courier New", -12));
    courier.dc->GetTextMetrics(&mono);
    // The mask keeps the family bits and the lowest pitch bit. In text metrics that bit is set for
    // variable pitch, the reverse of its sense in a font record, so a fixed pitch face gives 0x30
    // here and not 0x31.
    EXPECT_EQ(mono.pitchAndFamily & 0xF1, 0x30); // modern, fixed pitch
    EXPECT_EQ(mono.averageCharWidth, mono.maxCharWidth);
}

TEST_F(Text, AbsurdHeightsStayBounded) {
    // The smallest 32-bit value has no positive counterpart in 32 bits, so a plain negation of the
    // height would overflow. Both ends of the range are tried because the sign of the height takes
    // a different meaning.
    for (const std::int32_t height :
         {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(height);
        FontScene s(Record("Arial", height));
        platform::TextMetrics m;
        ASSERT_TRUE(s.dc->GetTextMetrics(&m));
        // The bounds are 8192 and 32768, a factor of two either way round 16384. That leaves room
        // for the cell being taller than the em while still catching a height that was passed on
        // unbounded or collapsed to nothing.
        EXPECT_GE(m.height, 16384 / 2);
        EXPECT_LE(m.height, 16384 * 2);
        EXPECT_TRUE(s.dc->TextOut({0, 0}, "H"));
    }
}

TEST(MulDiv, RoundsHalvesAwayFromZero) {
    struct Case {
        std::int32_t a, b, c, expected;
    };
    // The exact quotient is rounded to the nearest whole number: 2 * 96 / 72 = 2.67 gives 3 and 16
    // * 96 / 72 = 21.33 gives 21. Halves go away from zero, so -3 * 1 / 2 = -1.5 gives -2. A zero
    // divisor and a result too large for 32 bits both give -1, which a caller can't tell from a
    // true -1.
    const Case cases[] = {
        {9, 96, 72, 12},
        {9, 600, 72, 75},
        {3, 96, 72, 4},
        {2, 96, 72, 3},
        {16, 96, 72, 21},
        {-3, 1, 2, -2},
        {3, 1, 2, 2},
        {3, -1, -2, 2},
        {-9, 96, 72, -12},
        {1, 1, 0, -1},
        {2000000000, 3, 2, -1},                           // beyond 32 bits
        {2000000000, 2000000000, 2000000000, 2000000000}, // 64-bit intermediate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " * " << c.b << " / " << c.c);
        EXPECT_EQ(platform::MulDiv(c.a, c.b, c.c), c.expected);
    }
}

TEST_F(Text, AlignmentAgainstTheReferencePoint) {
    FontScene s(Record("Arial", -24));
    platform::TextMetrics m;
    // These metrics serve the two later scenes as well, which use the same record at the same
    // resolution.
    s.dc->GetTextMetrics(&m);

    s.dc->SetTextAlign(platform::kAlignBaseline);
    s.dc->TextOut({20, 60}, "H");
    Rect ink = InkBox(PixelsOf(*s.dc));
    // InkBox has an exclusive bottom, so 60 means the last inked row is 59. The letter H stands
    // flat on the baseline and has no descender, which makes an exact comparison possible.
    EXPECT_EQ(ink.bottom, 60); // the lowest ink on the row above the baseline
    EXPECT_GE(ink.left, 20);

    // Each alignment gets a scene of its own, because InkBox takes in all the ink on a device and
    // an earlier H would widen the box.
    FontScene top(Record("Arial", -24));
    top.dc->SetTextAlign(platform::kAlignTop);
    top.dc->TextOut({20, 30}, "H");
    ink = InkBox(PixelsOf(*top.dc));
    EXPECT_GE(ink.top, 30);
    // With top alignment y = 30 is the top of the cell, not of the letter. The H may start lower
    // by the internal leading, with one pixel more for rounding.
    EXPECT_LE(ink.top, 30 + m.internalLeading + 1);

    FontScene bottom(Record("Arial", -24));
    bottom.dc->SetTextAlign(platform::kAlignBottom | platform::kAlignRight);
    bottom.dc->TextOut({200, 100}, "H");
    ink = InkBox(PixelsOf(*bottom.dc));
    // Bottom alignment puts the lower edge of the cell at y = 100, so the baseline lies one
    // descent above it, and that is where the H ends.
    EXPECT_EQ(ink.bottom, 100 - m.descent);
    EXPECT_LE(ink.right, 200);
    // The right edge of the cell is at 200, and the letter's own side bearing keeps the ink a
    // little short of it. Three pixels are allowed for that gap.
    EXPECT_GE(ink.right, 197);
}

TEST_F(Text, UpdatingThePositionJoinsRuns) {
    for (const char* face : {"Courier New", "Arial"}) {
        SCOPED_TRACE(face);
        FontScene joined(Record(face, -16));
        FontScene parts(Record(face, -16));
        joined.dc->SetTextAlign(platform::kAlignBaseline);
        joined.dc->TextOut({5, 40}, "Heave and pitch");
        parts.dc->SetTextAlign(platform::kAlignBaseline | platform::kAlignUpdatePosition);
        // With kAlignUpdatePosition the text starts at the current position and leaves it at the
        // end of the run, so the start has to be set here and not through TextOut's point.
        parts.dc->MoveTo({5, 40});
        int w1 = 0;
        parts.dc->GetTextExtent("Heave a", &w1, nullptr);
        parts.dc->TextOut({0, 0}, "Heave a"); // the point is ignored
        EXPECT_EQ(parts.dc->CurrentPosition(), (Point{5 + w1, 40}));
        parts.dc->TextOut({0, 0}, "nd pitch");
        int w = 0;
        joined.dc->GetTextExtent("Heave and pitch", &w, nullptr);
        // The two parts together must advance as far as the whole string measured at once. Were
        // each part measured or rounded differently, the position would drift from 5 + w.
        EXPECT_EQ(parts.dc->CurrentPosition(), (Point{5 + w, 40}));
        // Equal positions are not enough: a part starting a fraction of a pixel off would still
        // move some glyph edges. The proportional face is the harder case, as its advances differ
        // from letter to letter.
        EXPECT_EQ(testsupport::DifferingPixels(PixelsOf(*joined.dc), PixelsOf(*parts.dc)), 0);
    }
}

TEST_F(Text, OpaqueBackgroundFillsExactlyTheCell) {
    FontScene s(Record("Arial", -20));
    s.dc->SetBackgroundMode(platform::kBackOpaque);
    s.dc->SetBackColour(MakeColour(0, 0, 255));
    s.dc->SetTextColour(MakeColour(255, 0, 0));
    s.dc->TextOut({10, 10}, "Wave gq");
    int w = 0;
    int h = 0;
    s.dc->GetTextExtent("Wave gq", &w, &h);
    const PixelImage image = PixelsOf(*s.dc);
    // InkBox counts whatever is not white, so the blue background makes the box the whole text
    // cell. It must start at the given point and have just the size GetTextExtent tells.
    EXPECT_EQ(InkBox(image), (Rect{10, 10, 10 + w, 10 + h}));
    // A sum of w * h leaves no pixel of the cell for a third colour. Blended glyph edges or a gap
    // in the background would bring the count below it.
    EXPECT_EQ(testsupport::CountColour(image, 0x0000FF) + testsupport::CountColour(image, 0xFF0000),
              w * h);
    EXPECT_GT(testsupport::CountColour(image, 0xFF0000), 0);
}

TEST_F(Text, EscapementUnderlineAndBold) {
    FontScene flat(Record("Arial", -20));
    flat.dc->SetTextAlign(platform::kAlignBaseline);
    flat.dc->TextOut({100, 100}, "Roll");
    // This box of the plain text is the measure for the rotated, the underlined and the bold text
    // below.
    const Rect h = InkBox(PixelsOf(*flat.dc));

    LogicalFont upward = Record("Arial", -20);
    // Escapement counts tenths of a degree anticlockwise, so 900 turns the line to run straight
    // up. The device is 200 high and the text starts at y = 150 to give it room.
    upward.escapement = 900;
    FontScene up(upward, 300, 200);
    up.dc->SetTextAlign(platform::kAlignBaseline);
    up.dc->TextOut({100, 150}, "Roll");
    const Rect v = InkBox(PixelsOf(*up.dc));
    EXPECT_LE(v.right, 100); // above the baseline is left of x
    EXPECT_LE(v.bottom, 150);
    EXPECT_NEAR(v.right - v.left, h.bottom - h.top, 1); // the horizontal box turned
    EXPECT_NEAR(v.bottom - v.top, h.right - h.left, 1);

    LogicalFont lined = Record("Arial", -20);
    lined.underline = 1;
    FontScene under(lined);
    under.dc->SetTextAlign(platform::kAlignBaseline);
    under.dc->TextOut({100, 100}, "Roll");
    // Plain "Roll" has no ink below the baseline at y = 100. Ink found lower in the underlined
    // text can therefore come from nothing but the line.
    EXPECT_EQ(h.bottom, 100); // no descender in "Roll"
    EXPECT_GT(InkBox(PixelsOf(*under.dc)).bottom, 100);

    FontScene bold(Record("Arial", -20, 0, 700));
    bold.dc->SetTextAlign(platform::kAlignBaseline);
    bold.dc->TextOut({100, 100}, "Roll");
    // Both texts start at x = 100, so the comparison is between how far the ink reaches from
    // there; weight 700 must reach further than 400.
    EXPECT_GT(InkBox(PixelsOf(*bold.dc)).right - 100, h.right - 100);
}

TEST_F(Text, TextIgnoresTheRasterModeAndHonoursTheClip) {
    FontScene s(Record("Arial", -30));
    // This mode would undo itself: black on white gives black, and the same black again gives
    // white. If text obeyed it, the second TextOut would wipe out the first, so equal images show
    // that the mode is passed over.
    s.dc->SetRasterMode(platform::kModeNotXorPen);
    s.dc->TextOut({10, 10}, "Pitch");
    const PixelImage once = PixelsOf(*s.dc);
    s.dc->TextOut({10, 10}, "Pitch");
    EXPECT_EQ(testsupport::DifferingPixels(once, PixelsOf(*s.dc)), 0);
    // Two blank images would also be equal, so a fair number of black pixels is asked for to show
    // that the text was drawn at all.
    EXPECT_GT(testsupport::CountColour(once, kBlack), 50);

    // Text far outside draws nothing and still moves the position.
    s.dc->SetTextAlign(platform::kAlignUpdatePosition);
    // The place is far outside the device yet leaves about 147 million units below the 32-bit
    // limit, so adding the width of the text to x can't overflow.
    s.dc->MoveTo({2000000000, -2000000000});
    s.dc->TextOut({0, 0}, "Pitch");
    EXPECT_EQ(testsupport::DifferingPixels(once, PixelsOf(*s.dc)), 0);
    EXPECT_GT(s.dc->CurrentPosition().x, 2000000000);

    FontScene clipped(Record("Arial", -40));
    platform::Region clip(Rect{0, 0, 300, 120});
    platform::Region hole(Rect{40, 0, 80, 120});
    // The result goes back into the first region: the whole 300 x 120 device less the band from x
    // = 40 up to 80.
    platform::CombineRegion(clip.Get(), clip.Get(), hole.Get(), platform::kRegionDiff);
    clipped.dc->SelectClipRegion(clip.Get());
    clipped.dc->SetBackgroundMode(platform::kBackOpaque);
    clipped.dc->TextOut({10, 10}, "MMMMMMM");
    const PixelImage image = PixelsOf(*clipped.dc);
    // The seven letters run across the band, yet all of its 40 * 120 = 4800 pixels must stay
    // white. The next check finds black to the left of it, so the text was drawn and not just
    // dropped.
    EXPECT_EQ(testsupport::CountColour(image, {40, 0, 80, 120}, kWhite), 40 * 120);
    EXPECT_GT(testsupport::CountColour(image, {0, 0, 40, 120}, kBlack), 0);
}

TEST_F(Text, TextInAPathGivesItsOutlines) {
    FontScene drawn(Record("Arial", -40));
    drawn.dc->TextOut({20, 20}, "Surge");
    const Rect ink = InkBox(PixelsOf(*drawn.dc));

    FontScene s(Record("Arial", -40));
    // PathToRegion fills by the current mode, and winding keeps the places where contours of the
    // same direction overlap. The alternate mode would cut holes there.
    s.dc->SetFillMode(platform::kFillWinding);
    s.dc->BeginPath();
    s.dc->TextOut({20, 20}, "Surge");
    s.dc->EndPath();
    // Between BeginPath and EndPath the text is recorded as outlines, so the device must still be
    // blank at this point.
    EXPECT_EQ(InkBox(PixelsOf(*s.dc)), Rect{}); // nothing drawn
    platform::OwnedObject region(s.dc->PathToRegion());
    Rect box;
    // The outlines of five letters can't make up a single rectangle, so a simple region here would
    // mean that boxes were recorded instead of glyph shapes.
    EXPECT_EQ(platform::RegionBox(region.Get(), &box), platform::kRegionComplex);
    EXPECT_GE(box.left, ink.left - 1);
    EXPECT_GE(box.top, ink.top - 1);
    EXPECT_LE(box.right, ink.right + 1);
    EXPECT_LE(box.bottom, ink.bottom + 1);
    // The four checks before this one would also pass for a region much too small. This one asks
    // for more than nine tenths of the drawn width: over 90 for ink 100 wide.
    EXPECT_GT(box.right - box.left, (ink.right - ink.left) * 9 / 10);
}

TEST_F(Text, StockFontsAndFamilies) {
    struct Case {
        std::int32_t stock;
        const char* family;
    };
    const Case cases[] = {{platform::kStockSystemFont, "DejaVu Sans"},
                          {platform::kStockDefaultGuiFont, "DejaVu Sans"},
                          {platform::kStockVariableAnsiFont, "DejaVu Sans"},
                          {platform::kStockFixedAnsiFont, "DejaVu Sans Mono"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        LogicalFont record;
        ASSERT_TRUE(platform::GetFontRecord(platform::GetStockObject(c.stock), &record));
        // A negative height means the stock records state an em size, as the records made in these
        // tests do, and not a cell height.
        EXPECT_LT(record.height, 0);
        EXPECT_EQ(platform::ResolvedFamily(record), c.family);
    }
    // A pen is an object but not a font, so GetFontRecord must refuse it, here with no record to
    // write to.
    EXPECT_FALSE(
        platform::GetFontRecord(platform::GetStockObject(platform::kStockBlackPen), nullptr));

    platform::PrinterImageDevice printer(10, 10);
    const auto families = platform::EnumerateFontFamilies(printer, 1);
    bool sans = false;
    bool mono = false;
    for (const platform::FontFamilyEntry& e : families) {
        if (e.family == "DejaVu Sans") {
            sans = true;
            // In these entries the low bits follow the sense of a font record: 2 is variable pitch
            // and 1 is fixed, which is why the fixed face below has 0x31.
            EXPECT_EQ(e.pitchAndFamily, 0x22);
            EXPECT_EQ(e.kindBits, 0x300u); // outline font, on a printer
        }
        if (e.family == "DejaVu Sans Mono") {
            mono = true;
            EXPECT_EQ(e.pitchAndFamily, 0x31);
        }
    }
    EXPECT_TRUE(sans);
    EXPECT_TRUE(mono);
}

// Run by ctest a second time with fontconfig pointed at an empty folder.
TEST(FontSetup, MissingPinnedFacesGiveTheOneMessage) {
    // These tests stand outside the Text fixture, whose SetUp would fail in the very run with the
    // empty folder that this one needs.
    if (std::getenv("CORVALIND_EMPTY_FONT_FOLDER") == nullptr) {
        GTEST_SKIP() << "needs the empty font folder of its own ctest run";
    }
    // The capture has to begin before the first call that can report the problem. Asking twice
    // with a drawing in between gives the message three chances to appear, and the search from
    // first + 1 must find no second copy.
    testing::internal::CaptureStderr();
    const std::string problem = platform::FontSetupProblem();
    FontScene s(Record("Arial", -12));
    s.dc->TextOut({0, 0}, "text");
    platform::FontSetupProblem();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_NE(problem.find("fonts-dejavu-core"), std::string::npos);
    const std::size_t first = stderrText.find("fonts-dejavu-core");
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(stderrText.find("fonts-dejavu-core", first + 1), std::string::npos); // once
}

// The program's start looks for the faces on a worker; the first font use takes its answer,
// in a fresh process, with the faces present and (in the empty-folder run) missing.
void FirstFontUseAfterTheWorker() {
    // The search starts before anything touches a font, and the scene then uses one without
    // waiting. Waiting first would leave the handover between worker and first use untested.
    platform::StartFaceSearch();
    FontScene s(Record("Arial", -12));
    s.dc->TextOut({0, 0}, "text");
    const bool missing = platform::FontSetupProblem().find("fonts-dejavu-core") != std::string::npos;
    platform::WaitForFaceSearch();
    // Success is agreement between the answer and the environment: faces missing with the variable
    // set, or present without it. The call ends the process without destroying the scene, as
    // std::exit does not unwind local objects.
    std::exit(missing == (std::getenv("CORVALIND_EMPTY_FONT_FOLDER") != nullptr) ? 0 : 1);
}

TEST(FontSetup, FacesLookedForOnTheStartWorkerGiveTheSameAnswer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the child runs in a fresh process
    // The face search needs a process in which no earlier test has used a font, so the work is
    // done in a child and its result comes back as the exit code.
    EXPECT_EXIT(FirstFontUseAfterTheWorker(), ::testing::ExitedWithCode(0), "");
}

// Told that the application exists, the worker fills the font database while the program's
// thread lists the families and draws: both see the whole database, and the worker ends.
void FontsUsedWhileTheWorkerFillsTheDatabase() {
    platform::StartFaceSearch();
    platform::FaceSearchMayFillDatabase(); // no application yet: the worker waits on
    platform::EnsureApplication();
    platform::FaceSearchMayFillDatabase();
    // From here on this thread uses fonts while the worker may still be filling the database.
    // WaitForFaceSearch comes after the listing and the drawing on purpose, since an earlier wait
    // would take the overlap away.
    FontScene s(Record("Arial", -12));
    platform::PrinterImageDevice printer(10, 10);
    bool sans = false;
    for (const platform::FontFamilyEntry& e : platform::EnumerateFontFamilies(printer, 1)) {
        sans = sans || e.family == "DejaVu Sans";
    }
    s.dc->TextOut({0, 0}, "text");
    const bool missing = platform::FontSetupProblem().find("fonts-dejavu-core") != std::string::npos;
    // The child leaves after the worker has ended, so a worker that never finishes shows up as a
    // hanging test.
    platform::WaitForFaceSearch();
    std::exit(sans && !missing ? 0 : 1);
}

TEST(FontSetup, TheStartWorkerFillsTheDatabaseBesideTheFirstFontUse) {
    if (std::getenv("CORVALIND_EMPTY_FONT_FOLDER") != nullptr) {
        GTEST_SKIP() << "needs the pinned faces";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FontsUsedWhileTheWorkerFillsTheDatabase(), ::testing::ExitedWithCode(0), "");
}

} // namespace
