// Fill patterns: the built-in records, the table's limits, the temporary ring, cells, pattern
// bytes through TFile, and swatches painted from the shared bitmap.
#include "drawing/fill_patterns.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "foundation/file.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "tests/support/pixels.h"

namespace {

class FillPatternsTest : public testing::Test {
protected:
    // Each test starts from a newly built table, so counts such as 148 and the next free index 149
    // hold whatever another test has added.
    void SetUp() override { InitPatterns(); }
    void TearDown() override { FreePatterns(); }
};

// Even and odd refer to the position in the record counted from 0, so the first row takes the
// first argument.
PatternRecord Rows(std::uint16_t even, std::uint16_t odd) {
    return {even, odd, even, odd, even, odd, even, odd};
}

TEST_F(FillPatternsTest, RecordsHoldTheComplementOfTheTextWithAPaddingByteOfOnes) {
    struct Case {
        const char* name;
        std::int32_t index;
        PatternRecord rows;
    };
    // A filled row is 0xFF00 plus the complement of its text byte: AA gives 0xFF55 and 55 gives
    // 0xFFAA. Unfilled entries are all zero, so their high byte tells them from the solid pattern
    // 1, which bad indexes fall back to.
    const Case cases[] = {
        {"solid", 1, Rows(0xFF00, 0xFF00)},
        {"empty", 2, Rows(0xFFFF, 0xFFFF)},
        {"checkerboard", 3, Rows(0xFF55, 0xFFAA)},
        {"unfilled entry 16 is solid", 16, Rows(0, 0)},
        {"unfilled entry 37", 37, Rows(0, 0)},
        {"unfilled entry 148", 148, Rows(0, 0)},
        {"index 0 gives pattern 1", 0, Rows(0xFF00, 0xFF00)},
        {"index past the table gives pattern 1", 149, Rows(0xFF00, 0xFF00)},
        {"index past the ring gives pattern 1", 2021, Rows(0xFF00, 0xFF00)},
    };
    EXPECT_EQ(PatternCount(), 148);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PatternAt(c.index), c.rows);
    }
}

TEST_F(FillPatternsTest, TheTableRefusesWhatLiesOutsideIt) {
    // Entry 5 is the target of the malformed texts, so comparing it with this copy shows that a
    // refused text writes nothing, not even the digits that were valid.
    const PatternRecord before = PatternAt(5);
    struct Case {
        const char* name;
        std::int32_t index;
        const char* text;
    };
    const Case cases[] = {
        {"index 0", 0, "0000000000000000"},
        {"index above the count", 149, "0000000000000000"},
        {"15 digits", 5, "000000000000000"},
        {"17 digits", 5, "00000000000000000"},
        {"a letter that is no digit", 5, "000000000000000G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPatternFromHex(c.index, c.text);
        EXPECT_EQ(PatternAt(5), before);
        EXPECT_EQ(PatternCount(), 148);
    }
    // 0 is the refusal answer of the add functions; it cannot be mistaken for an entry, since the
    // table counts from 1.
    EXPECT_EQ(AddPatternFromHex("ABC"), 0);
    EXPECT_EQ(PatternCount(), 148);

    EXPECT_EQ(AddPatternFromHex("0F0F0F0F0F0F0F0F"), 149);
    EXPECT_EQ(PatternAt(149), Rows(0xFFF0, 0xFFF0));
    // Growing the table to its limit leaves no free entry, so both ways of adding must now answer
    // 0 although their input is valid.
    ASSERT_TRUE(SetTableSize(kMaxPatterns));
    EXPECT_EQ(AddPatternFromHex("FFFFFFFFFFFFFFFF"), 0);
    EXPECT_EQ(AddPatternFromCells(PatternCells{}), 0);
    EXPECT_FALSE(SetTableSize(kMaxPatterns + 1));
    EXPECT_EQ(PatternCount(), kMaxPatterns);
}

TEST_F(FillPatternsTest, CellsSetBitsWithoutComplementFromTheRight) {
    PatternCells cells{};
    cells[0] = 1;     // row 1, cell 1: bit 0, the rightmost pixel
    // The cell of row r and column c, both from 0, is at r * 8 + c and sets bit c, so this one
    // gives 0x0080 in the second row. Any nonzero cell would do; 9 shows that the value itself is
    // not stored.
    cells[8 + 7] = 9; // row 2, cell 8: bit 7, the leftmost pixel
    const std::int32_t index = AddPatternFromCells(cells);
    ASSERT_EQ(index, 149);
    EXPECT_EQ(PatternAt(index), (PatternRecord{0x0001, 0x0080, 0, 0, 0, 0, 0, 0}));
    SetPatternFromCells(index, PatternCells{});
    EXPECT_EQ(PatternAt(index), Rows(0, 0));
}

TEST_F(FillPatternsTest, TheRingReusesItsSlotAfterTwentyCalls) {
    PatternBytes bytes{0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::int32_t first = MakeTemporaryPattern(bytes);
    ASSERT_GE(first, kFirstTemporaryPattern);
    ASSERT_LT(first, kFirstTemporaryPattern + kTemporaryPatterns);
    // Byte 0x01: only the leftmost pixel is fore colour (0), the others back colour.
    EXPECT_EQ(PatternAt(first), (PatternRecord{0x007F, 0, 0, 0, 0, 0, 0, 0}));

    // Counting starts at 1 because the call above took the first slot. These 19 calls use up the
    // other slots, so the next one overwrites the first: a temporary index is good only until the
    // ring comes round.
    for (int i = 1; i < kTemporaryPatterns; ++i) {
        EXPECT_NE(MakeTemporaryPattern(PatternBytes{}), first);
    }
    const PatternBytes allFore{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(MakeTemporaryPattern(allFore), first);
    EXPECT_EQ(PatternAt(first), Rows(0, 0));
}

TEST_F(FillPatternsTest, PatternBytesTravelThroughTheFileByteForByte) {
    const std::string path = testing::TempDir() + "pattern-bytes"; // this run's own folder
    PatternBytes bytes{};
    // Both numbers count from 1: the first picks the byte, the second the bit from the lowest up.
    // (8, 8) sets 0x80 in the last byte, and (3, 6) leaves 0x20 in the third once (3, 5) is
    // cleared.
    SetPatternBit(&bytes, 1, 1);
    SetPatternBit(&bytes, 8, 8);
    SetPatternBit(&bytes, 3, 5);
    SetPatternBit(&bytes, 3, 6);
    ClearPatternBit(&bytes, 3, 5);
    SetPatternBit(&bytes, 0, 1); // outside: nothing
    SetPatternBit(&bytes, 1, 9);
    EXPECT_EQ(bytes, (PatternBytes{0x01, 0, 0x20, 0, 0, 0, 0, 0x80}));
    {
        TFile file(path);
        ASSERT_EQ(file.Open(1, 0, 0, 0, 0), 0);
        EXPECT_EQ(WritePatternBytes(bytes, file), 0);
        // The file is closed, and its object gone with the scope, before the same path is opened
        // for reading, so the length check sees all 8 bytes.
        ASSERT_EQ(file.Close(), 0);
    }
    TFile file(path);
    ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
    EXPECT_EQ(file.GetLength(), 8u);
    PatternBytes read{};
    EXPECT_EQ(ReadPatternBytes(&read, file), 0);
    EXPECT_EQ(read, bytes);
    EXPECT_NE(ReadPatternBytes(&read, file), 0); // the end of the file
    // Closed before the removal, because some systems refuse to delete a file that is open.
    file.Close();
    std::filesystem::remove(path);
}

// The hex texts of the built-in patterns; in a text a 1 bit is a fore-colour pixel.
constexpr std::array<const char*, 36> kTexts = {
    "FFFFFFFFFFFFFFFF", "0000000000000000", "AA55AA55AA55AA55", "8822882288228822",
    "DD77DD77DD77DD77", "00FF000000FF0000", "2222222222222222", "1122448811224488",
    "8844221188442211", "0102040810204080", "8040201008040201", "1F3E7CF8F1E3C78F",
    "F87C3E1F8FC7E3F1", "404040404040FF40", "9966669999666699", nullptr,
    "AAAAAAAAAAAAAAAA", "1111222244448888", "1122448811224488", "030C30C0030C30C0",
    "FF00FF00FF00FF00", "C0300C03C0300C03", "8844221188442211", "8888444422221111",
    "AAAAAAAAAAAAAAAA", "1111222244448888", "1122448811224488", "030C30C0030C30C0",
    "FF00FF00FF00FF00", "C0300C03C0300C03", "8844221188442211", "8888444422221111",
    "3C78F0E1C3870F1E", "0F1E3C78F0E1C387", "C3870F1E3C78F0E1", "F0E1C3870F1E3C78"};

// An independent reading of the text, used to judge the painted pixels. Two hex digits make a row
// and the high bit is the leftmost pixel: for "8822..." at x = 4, y = 0 the test is 0x88 & 0x08,
// which is set. The modulo repeats the 8 x 8 tile over the device.
bool TextBit(const char* text, int x, int y) {
    const std::string row(text + 2 * (y % 8), 2);
    const int value = std::stoi(row, nullptr, 16);
    return (value & (0x80 >> (x % 8))) != 0;
}

TEST_F(FillPatternsTest, SwatchesMatchTheirTextsCellByCellFromTheDeviceOrigin) {
    constexpr int kCell = 20; // not a multiple of 8: the anchor is the device, not the swatch
    constexpr int kColumns = 9;
    // Each swatch has a pitch of 24 pixels, and 9 columns by 4 rows give 36 places for the 35
    // patterns painted.
    platform::ImageDevice device(kColumns * (kCell + 4), 4 * (kCell + 4));
    device.SetTextColour(platform::MakeColour(200, 0, 0));
    device.SetBackColour(platform::MakeColour(0, 0, 160));
    const std::uint32_t fore = testsupport::Rgb(200, 0, 0);
    const std::uint32_t back = testsupport::Rgb(0, 0, 160);
    struct Swatch {
        int index;
        platform::Rect rect;
    };
    std::vector<Swatch> swatches;
    int slot = 0;
    for (int index = 1; index <= 36; ++index) {
        // Entry 16 has a null text, which TextBit could not read. Slots are counted apart from
        // indexes, so no gap appears: index 17 takes slot 15, at left 6 * 24 + 2 = 146 and top 26.
        if (index == 16) {
            continue;
        }
        const int left = (slot % kColumns) * (kCell + 4) + 2;
        const int top = (slot / kColumns) * (kCell + 4) + 2;
        ++slot;
        const platform::Rect rect{left, top, left + kCell, top + kCell};
        // The bitmap is shared between patterns, so each brush is made and used before the next
        // pattern is fetched.
        platform::OwnedObject brush(platform::CreateBitmapPatternBrush(GetPatternBitmap(index)));
        ASSERT_TRUE(brush);
        ASSERT_TRUE(device.FillRect(rect, brush.Get()));
        swatches.push_back({index, rect});
    }
    // Read only after the last swatch is painted, so a later fill that spoiled an earlier swatch
    // would show as well.
    const platform::PixelImage image = testsupport::PixelsOf(device);
    testsupport::WritePng(image, "drawing_pattern_swatches.png");
    for (const Swatch& s : swatches) {
        SCOPED_TRACE("pattern " + std::to_string(s.index));
        // Wrong pixels are counted and checked once per swatch; a check per pixel could report up
        // to 400 failures for one bad pattern.
        int wrong = 0;
        for (int y = s.rect.top; y < s.rect.bottom; ++y) {
            for (int x = s.rect.left; x < s.rect.right; ++x) {
                // x and y are device coordinates, not offsets into the swatch. This is what ties
                // the pattern to the device origin: the swatch at left 146 starts with column 146
                // % 8 = 2 of its tile.
                const bool foreBit = TextBit(kTexts[static_cast<std::size_t>(s.index - 1)], x, y);
                wrong += image.At(x, y) != (foreBit ? fore : back) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Uses no fixture, since SetUp would build the table. FreePatterns comes first so the result does
// not depend on which tests ran before, and it must therefore tolerate a table that is already
// freed.
TEST(FillPatternsBeforeInit, GetPatternBitmapAnswersNoBitmapBeforeTheTableIsBuilt) {
    FreePatterns();
    EXPECT_EQ(GetPatternBitmap(1), 0u);
    // Without a table even index 3 answers with the solid record, so PatternAt gives a usable
    // pattern where GetPatternBitmap gives none.
    EXPECT_EQ(PatternAt(3), Rows(0xFF00, 0xFF00));
}

} // namespace
