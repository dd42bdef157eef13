// Text styles: point and pixel conversions on screen and printer devices, the standard sets,
// stored font records, port fonts selecting and releasing, and the font-family list.
#include "drawing/text_style.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "foundation/registry.h"
#include "foundation/system_info.h"
#include "platform/dc.h"
#include "platform/font.h"
#include "platform/settings.h"
#include "tests/foundation/pretended_locale.h"

namespace {

// The user's country for the life of the scope; the standard styles are rebuilt for it.
class CountryScope {
public:
    // The pretended facts must be in force before the rebuild, which would otherwise produce the
    // styles of the real country.
    explicit CountryScope(const char* country) {
        facts = TUserLocaleFacts{".", country, "0"};
        pretended.emplace(facts);
        Rebuild();
    }
    // The pretence ends first and the rebuild follows, so the next test finds the styles of the
    // real country. In the opposite order the pretended set would stay behind.
    ~CountryScope() {
        pretended.reset();
        Rebuild();
    }
    CountryScope(const CountryScope&) = delete;
    CountryScope& operator=(const CountryScope&) = delete;

private:
    // The system information goes first, so that the build works from facts read anew and not from
    // those gathered under the previous country. The old styles are freed before new ones are
    // built.
    static void Rebuild() {
        DestroySystemInfo();
        FreeStandardTextStyles();
        BuildStandardTextStyles();
    }
    // Declared before the pretence, so it is constructed earlier and destroyed later than the
    // object made from it.
    TUserLocaleFacts facts;
    std::optional<TPretendedLocale> pretended;
};

// Reads up to the first zero byte, so the name must be terminated within its array. The bytes are
// returned unconverted, which lets double-byte names be compared as they are.
std::string Face(const LogicalFont& font) {
    return std::string(font.faceName.data());
}

TEST(TextStyleUnits, PointsAndPixelsFollowTheDeviceAndThePrinterFlag) {
    platform::ImageDevice screen(10, 10, 96);
    platform::PrinterImageDevice printer(10, 10, 600);
    struct Case {
        const char* name;
        const platform::Dc* dc;
        bool printerOnly;
        std::int32_t points;
        std::int32_t pixels; // expected PointsToPixels
    };
    // A point is 1/72 inch: 9 points are 9 * 96 / 72 = 12 pixels on the screen and 9 * 600 / 72 =
    // 75 on the printer. With the printer-only flag a screen keeps points and pixels equal, and so
    // does a missing context whatever the flag.
    const Case cases[] = {
        {"screen", &screen, false, 9, 12},
        {"printer", &printer, false, 9, 75},
        {"screen, printer only", &screen, true, 9, 9},
        {"printer, printer only", &printer, true, 9, 75},
        {"no context", nullptr, false, 9, 9},
        {"no context, printer only", nullptr, true, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PointsToPixelsX(c.dc, c.points, c.printerOnly), c.pixels);
        EXPECT_EQ(PointsToPixelsY(c.dc, c.points, c.printerOnly), c.pixels);
        // The way back uses the expected pixels as input, so an error in one direction cannot
        // cancel an error in the other.
        EXPECT_EQ(PixelsToPointsY(c.dc, c.pixels, c.printerOnly), c.points);
        EXPECT_EQ(PixelsToPointsX(c.dc, c.pixels, c.printerOnly), c.points);
    }
    TTextStyle style(2, 9, 0);
    // Each call works from the point size and replaces the height left by the call before. The
    // result is negative because a negative height means character height, a positive one cell
    // height.
    style.HeightFromPointSize(&screen);
    EXPECT_EQ(style.logFont.height, -12);
    style.HeightFromPointSize(&printer);
    EXPECT_EQ(style.logFont.height, -75);
    style.HeightFromPointSize(nullptr);
    EXPECT_EQ(style.logFont.height, -9);
}

TEST(TextStyle, StandardIndicesGiveFaceAndPitchButNotTheirSize) {
    CountryScope west("Germany");
    // Style bits 5 are 1 + 4, bold and underline; the italic bit, 2, is clear. The size of 10 is
    // the caller's and is not replaced by that of the standard entry.
    const TTextStyle arial(2, 10, 5);
    EXPECT_EQ(Face(arial.logFont), "Arial");
    EXPECT_EQ(arial.logFont.pitchAndFamily, 0x22);
    EXPECT_EQ(arial.logFont.weight, 700);
    EXPECT_EQ(arial.logFont.italic, 0);
    EXPECT_EQ(arial.logFont.underline, 1);
    EXPECT_EQ(arial.pointSize, 10);

    // Index 6 is just past the last standard entry. The constructor then leaves the face empty,
    // and SetFontIndex refuses -1 and 6 without touching the style; 5 is the highest index it
    // takes.
    TTextStyle none(6, 8, 0);
    EXPECT_EQ(Face(none.logFont), "");
    EXPECT_FALSE(none.SetFontIndex(-1));
    EXPECT_FALSE(none.SetFontIndex(6));
    EXPECT_EQ(Face(none.logFont), "");
    EXPECT_TRUE(none.SetFontIndex(5));
    EXPECT_EQ(Face(none.logFont), "Courier New");

    TTextStyle standard;
    // Unlike the constructor with an index, this call delivers the standard entry's own point size
    // as well.
    GetStandardTextStyle(&standard, 4);
    EXPECT_EQ(Face(standard.logFont), "Small Fonts");
    EXPECT_EQ(standard.pointSize, 7);
    EXPECT_TRUE(IsStandardFontIndex(0));
    EXPECT_FALSE(IsStandardFontIndex(6));
}

TEST(TextStyle, CompleteDerivesOnlyWhatIsMissing) {
    platform::ImageDevice screen(10, 10, 96);
    struct Case {
        const char* name;
        std::int32_t height;
        std::int32_t points;
        std::int32_t wantHeight;
        std::int32_t wantPoints;
    };
    // In the first case the two values disagree on purpose: 20 points would be about 27 pixels at
    // 96 dpi, so a height still at -40 shows that nothing was recalculated. A height of -16 alone
    // gives 16 * 72 / 96 = 12 points.
    const Case cases[] = {
        {"both set", -40, 20, -40, 20},
        {"height missing", 0, 9, -12, 9},
        {"points missing", -16, 0, -16, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTextStyle style(1, c.points, 0);
        style.logFont.height = c.height;
        style.Complete(&screen);
        EXPECT_EQ(style.logFont.height, c.wantHeight);
        EXPECT_EQ(style.pointSize, c.wantPoints);
    }
}

TEST(TextStyle, ACellHeightConvertsItsCharacterHeight) {
    platform::ImageDevice screen(10, 10, 96);
    // The cell of a 12-pixel character height, from that font's own metrics.
    TTextStyle character(1, 9, 0);
    character.HeightFromPointSize(&screen);
    platform::LogicalFont record;
    record.height = character.logFont.height;
    record.weight = 400;
    // Six bytes, so that the terminator is copied along with the five letters.
    std::memcpy(record.faceName.data(), "Arial", 6);
    platform::Font font(record);
    const platform::ObjectHandle old = screen.SelectObject(font.Get());
    platform::TextMetrics metrics;
    ASSERT_TRUE(screen.GetTextMetrics(&metrics));
    // The previous font goes back before the local one is destroyed, since a device must not be
    // left holding a deleted font.
    screen.SelectObject(old);
    // The cell has to be taller than the characters, or the conversion below would pass even if
    // the two kinds of height were confused.
    ASSERT_GT(metrics.height, 12);

    TTextStyle cell(1, 0, 0);
    // A positive height is a cell height. The part above the character height must be taken off
    // before converting: 12 pixels give 9 points, while the whole cell would come out larger.
    cell.logFont.height = metrics.height;
    cell.PointSizeFromHeight(&screen);
    EXPECT_EQ(cell.pointSize, 9);
}

TEST(TextStyle, TheJapaneseSetIsBuiltWhenTheCountryIsJapan) {
    CountryScope japan("Japan");
    // The empty face expected for the second entry holds only while double-byte support is off, so
    // that condition is settled first.
    ASSERT_EQ(GetTheSystemInfo().dbcsEnabled, 0);
    TTextStyle gothic;
    GetStandardTextStyle(&gothic, 0);
    EXPECT_EQ(Face(gothic.logFont), "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E");
    EXPECT_EQ(gothic.logFont.charSet, 128);
    EXPECT_EQ(gothic.pointSize, 9);
    TTextStyle second;
    GetStandardTextStyle(&second, 1);
    EXPECT_EQ(Face(second.logFont), ""); // no double-byte support: no stock face taken
    EXPECT_EQ(second.logFont.charSet, 128);
    EXPECT_EQ(second.logFont.pitchAndFamily, 0xFF);
    TTextStyle arial;
    GetStandardTextStyle(&arial, 2);
    EXPECT_EQ(arial.pointSize, 10);
}

class StoredFontTest : public testing::Test {
protected:
    // The key is cleared before each test as well as after it, so values left by an interrupted
    // run cannot be read as this test's own.
    void SetUp() override { TRegistry::DeleteTree("DrawingFonts"); }
    void TearDown() override { TRegistry::DeleteTree("DrawingFonts"); }
    // Writes the bytes directly instead of through PutFontRecord, which makes blocks of a wrong
    // length or content possible. A failed ASSERT leaves only this function, not the test that
    // called it.
    static void Store(std::vector<std::uint8_t> bytes) {
        platform::SettingValue value;
        value.kind = platform::SettingKind::kBinary;
        value.bytes = std::move(bytes);
        ASSERT_TRUE(platform::WriteSetting("DrawingFonts", "Font Structure", value));
    }
    // Builds a valid 76-byte block: the logical font starts at offset 4, its face name 28 bytes
    // further on, and the point size lies at 68, lowest byte first. For 9 points the bytes from 68
    // are 9, 0, 0, 0.
    static std::vector<std::uint8_t> Block(std::int32_t points) {
        std::vector<std::uint8_t> bytes(76, 0);
        bytes[4] = 0xF4; // height -12
        bytes[5] = bytes[6] = bytes[7] = 0xFF;
        std::memcpy(&bytes[4 + 28], "Arial", 5);
        for (int i = 0; i < 4; ++i) {
            bytes[68 + i] = static_cast<std::uint8_t>(points >> (8 * i));
        }
        return bytes;
    }
    const TRegistry settings{"DrawingFonts"};
};

TEST_F(StoredFontTest, AStyleRoundTripsAndBadBlocksGiveTheDefault) {
    // Style bits 3 are 1 + 2, bold and italic. Without a device the height equals the points, so
    // -11 is expected back. The three extra fields get different values, so that a mix-up between
    // them would show.
    TTextStyle style(2, 11, 3);
    style.HeightFromPointSize(nullptr);
    style.styleWord = 7;
    style.styleByte = 9;
    style.styleWord2 = -3;
    ASSERT_EQ(settings.PutFontRecord("Font Structure", style.ToRecord()), 1);
    const TTextStyle read =
        TTextStyle::FromRecord(settings.GetFont("Font Structure", TTextStyle().ToRecord()));
    EXPECT_EQ(Face(read.logFont), "Arial");
    EXPECT_EQ(read.logFont.height, -11);
    EXPECT_EQ(read.logFont.weight, 700);
    EXPECT_EQ(read.logFont.italic, 1);
    EXPECT_EQ(read.pointSize, 11);
    EXPECT_EQ(read.styleWord, 7);
    EXPECT_EQ(read.styleByte, 9);
    EXPECT_EQ(read.styleWord2, -3);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // One byte more and one byte less than the block's 76: the length has to match exactly, and a
    // longer block is not cut down to fit.
    std::vector<std::uint8_t> tooLong = Block(9);
    tooLong.push_back(0);
    std::vector<std::uint8_t> tooShort = Block(9);
    tooShort.pop_back();
    const Case cases[] = {{"77 bytes", tooLong},
                          {"75 bytes", tooShort},
                          {"0 points", Block(0)},
                          {"73 points", Block(73)}};
    // Differs from the stored blocks in both face and size, so a refused block cannot be mistaken
    // for an accepted one.
    const TTextStyle fallback(5, 8, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.bytes);
        const TTextStyle got =
            TTextStyle::FromRecord(settings.GetFont("Font Structure", fallback.ToRecord()));
        EXPECT_EQ(Face(got.logFont), "Courier New");
        EXPECT_EQ(got.pointSize, 8);
    }
    // The largest size accepted; together with the refused 73 it fixes the upper limit.
    Store(Block(72));
    EXPECT_EQ(
        TTextStyle::FromRecord(settings.GetFont("Font Structure", fallback.ToRecord())).pointSize,
        72);
}

TEST_F(StoredFontTest, AFaceWithoutItsTerminatorIsReadToThirtyOneCharacters) {
    std::vector<std::uint8_t> bytes = Block(9);
    // Fills all 32 bytes of the name, leaving no room for a terminator. The reader has to give up
    // the last character for one, or Face would run past the array.
    std::memset(&bytes[4 + 28], 'A', 32);
    Store(bytes);
    FontRecord record;
    ASSERT_EQ(settings.GetFontRecord("Font Structure", &record), 1);
    const TTextStyle style = TTextStyle::FromRecord(record);
    EXPECT_EQ(Face(style.logFont), std::string(31, 'A'));
    EXPECT_EQ(style.logFont.faceName[31], '\0');
}

// Asks the platform what a font handle really stands for, so the tests do not depend on the port
// font's own record of it.
platform::LogicalFont PlatformRecord(platform::ObjectHandle font) {
    platform::LogicalFont record;
    platform::GetFontRecord(font, &record);
    return record;
}

TEST(PortFont, AStyleMadeOnTheScreenIsSizedForThePrinterItIsSelectedOn) {
    platform::ImageDevice screen(10, 10, 96);
    TTextStyle style(2, 9, 0);
    style.Complete(&screen);
    ASSERT_EQ(style.logFont.height, -12);

    platform::PrinterImageDevice printer(50, 50, 600);
    // The port font is given the address of this pointer, not the device itself, so the pointer
    // must outlive it.
    platform::Dc* context = &printer;
    const platform::ObjectHandle before = printer.CurrentObject(platform::ObjectKind::kFont);
    {
        TPortFont font(&context);
        font.SetTextStyle(style);
        // The style arrives with the screen's -12. The height is worked out again from its 9
        // points for the device in use, 9 * 600 / 72 = 75, and the font selected there agrees with
        // it.
        EXPECT_EQ(font.Style().logFont.height, -75);
        const platform::ObjectHandle selected = printer.CurrentObject(platform::ObjectKind::kFont);
        EXPECT_EQ(selected, font.FontHandle());
        EXPECT_EQ(PlatformRecord(selected).height, -75);
        EXPECT_EQ(font.PreviousFont(), before);

        font.SetPointSize(12);
        EXPECT_EQ(PlatformRecord(printer.CurrentObject(platform::ObjectKind::kFont)).height, -100);
        // A change of size replaces the port's font but must not replace the remembered one.
        // Otherwise release would put back a font of the port's own instead of the one found at
        // the start.
        EXPECT_EQ(font.PreviousFont(), before);

        font.ReleaseFont();
        EXPECT_EQ(printer.CurrentObject(platform::ObjectKind::kFont), before);
        EXPECT_EQ(font.FontHandle(), 0u);
    }
    // Checked again after the destructor, which runs here on a font already released and must
    // leave the selection as it is.
    EXPECT_EQ(printer.CurrentObject(platform::ObjectKind::kFont), before);
}

TEST(PortFont, ReleaseLeavesASelectionMadeByOthersAlone) {
    platform::ImageDevice device(10, 10);
    platform::Dc* context = &device;
    TPortFont font(&context);
    EXPECT_EQ(Face(font.Style().logFont), "Small Fonts");
    font.Recreate();
    ASSERT_NE(font.FontHandle(), 0u);
    const platform::ObjectHandle other = platform::GetStockObject(platform::kStockDefaultGuiFont);
    // Someone else's font is now selected. Release may put the previous font back only while its
    // own is still the selected one, or it would undo this choice.
    device.SelectObject(other);
    font.ReleaseFont();
    EXPECT_EQ(font.PreviousFont(), 0u);
    EXPECT_EQ(device.CurrentObject(platform::ObjectKind::kFont), other);
}

TEST(PortFont, WithoutAContextNothingIsCreated) {
    platform::Dc* context = nullptr;
    TPortFont font(&context, TTextStyle(2, 9, 0).logFont, true);
    font.Recreate();
    // The style is still updated without a context: points count as pixels, so 20 points give a
    // height of -20, although no font exists to carry it.
    font.SetPointSize(20);
    EXPECT_EQ(font.FontHandle(), 0u);
    EXPECT_EQ(font.Style().logFont.height, -20);
    platform::TextMetrics metrics;
    font.GetMetrics(&metrics);
    EXPECT_EQ(metrics.height, 0);
}

TEST(FontFamilyList, FamiliesCarryTheirKindBitsAndSkipMacintoshSets) {
    TFontFamilyList screen;
    screen.Enumerate(nullptr, 0);
    ASSERT_FALSE(screen.Entries().empty());
    // Without a device no entry may carry the printer bit; the list enumerated for a printer has
    // both bits on its first entry.
    for (const FontFamilyEntry& e : screen.Entries()) {
        EXPECT_EQ(e.kindBits, kFontKindTrueType) << e.family;
    }
    platform::PrinterImageDevice printer(10, 10, 600);
    TFontFamilyList printed;
    printed.Enumerate(&printer, 0);
    ASSERT_FALSE(printed.Entries().empty());
    EXPECT_EQ(printed.Entries()[0].kindBits, kFontKindPrinter | kFontKindTrueType);

    TFontFamilyList list;
    TTextStyle mac(2, 9, 0);
    mac.logFont.charSet = 77;
    // Both fonts are offered directly to AddFont, so the result does not depend on installed
    // fonts. The single remaining entry shows that the first was dropped.
    list.AddFont(mac.logFont, 0, "Mac");
    TTextStyle vertical(2, 9, 0);
    vertical.SetFaceName("@Gothic");
    list.AddFont(vertical.logFont, 0, ""); // kept: no double-byte support
    ASSERT_EQ(list.Entries().size(), 1u);
    EXPECT_EQ(list.Entries()[0].family, "@Gothic");
}

} // namespace
