// The shared utilities: the quicksorts over a collection of keys, the tolerance comparison,
// the element colours saved and loaded through the settings store, an arrow's pixels and a
// text's width in a standard font.
#include "framework/utilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "drawing/graphics_port.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/framework_services.h"
#include "platform/dc.h"

namespace {

// Items of one or more keys each, counting what the sort asks.
class TItems final : public TSortSwap {
public:
    // Presents one column of the rows as a sort key. It points back at its items so that reads
    // through all the keys add up in one counter.
    struct Key final : TSortKey {
        TItems* items = nullptr;
        int which = 0;
        double KeyOf(std::int16_t i) override {
            ++items->keyReads;
            // at() throws for a row outside the collection, so a sort that strays past its range
            // fails the test.
            return items->rows.at(i)[which];
        }
    };
    // Each key stores the address of this object, so an item set has to be used where it was built
    // and not copied or moved. Columns left out of a row are 0.
    explicit TItems(std::vector<std::array<double, 3>> rows) : rows(std::move(rows)) {
        for (int k = 0; k < 3; ++k) {
            keys[k].items = this;
            keys[k].which = k;
        }
    }
    void SwapItems(std::int16_t i, std::int16_t j) override {
        ++swaps;
        // Whole rows change places, so the columns of an item stay together. The sort itself works
        // only with indices.
        std::swap(rows.at(i), rows.at(j));
    }
    std::vector<double> Column(int k) const {
        std::vector<double> out;
        for (const auto& row : rows) {
            out.push_back(row[k]);
        }
        return out;
    }
    std::vector<std::array<double, 3>> rows;
    std::array<Key, 3> keys;
    int keyReads = 0;
    int swaps = 0;
};

TEST(SortByKey, OrdersBothWaysAndLeavesEmptyRangesAlone) {
    TItems up({{3}, {1}, {2}});
    // Both bounds are inclusive: 0 to 2 covers all three rows.
    SortByKey(0, 2, true, up.keys[0], up);
    EXPECT_EQ(up.Column(0), (std::vector<double>{1, 2, 3}));
    TItems down({{3}, {1}, {2}});
    SortByKey(0, 2, false, down.keys[0], down);
    EXPECT_EQ(down.Column(0), (std::vector<double>{3, 2, 1}));
    // A range of one item and a range whose end lies before its start. Both counters start at 0
    // and only grow, so a sum of 0 means that neither a read nor a swap took place.
    for (const auto& [first, last] : {std::pair<int, int>{1, 1}, {2, 1}}) {
        TItems items({{3}, {1}, {2}});
        SortByKey(static_cast<std::int16_t>(first), static_cast<std::int16_t>(last), true,
                  items.keys[0], items);
        EXPECT_EQ(items.keyReads + items.swaps, 0);
    }
}

TEST(SortByKey, AgreesWithTheStandardSortOnManyEqualKeys) {
    // The fixed seed gives the same keys in every run. With 20 possible values in 500 rows, a
    // value occurs about 25 times, which gives the sort long runs of equal keys.
    std::mt19937 random(7);
    std::vector<std::array<double, 3>> rows;
    for (int i = 0; i < 500; ++i) {
        rows.push_back({static_cast<double>(random() % 20), 0, 0});
    }
    TItems items(rows);
    SortByKey(0, 499, true, items.keys[0], items);
    // Built from the untouched rows, since the items sorted above hold their own copy.
    std::vector<double> expected = TItems(rows).Column(0);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(items.Column(0), expected);
}

TEST(SortByKey, LaterKeysOrderRunsEqualWithinTheTolerance) {
    // 1.0 and 1.00005 count as equal, so the second key puts 2 before 5, and the row with first
    // key 2 comes last. Exact comparison of the first key would give 5, 2, 1 instead.
    TItems two({{2, 1}, {1.00005, 2}, {1.0, 5}});
    SortByTwoKeys(0, 2, true, true, two.keys[0], two.keys[1], two);
    EXPECT_EQ(two.Column(1), (std::vector<double>{2, 5, 1}));
    // The row with first key 0 leads. Of the other three, the second keys 1 and 1.00002 count as
    // equal and come before 2, and the descending third key then puts 9 before 3: 5, 9, 3, 0.
    TItems three({{1, 1, 9}, {1, 1.00002, 3}, {1, 2, 0}, {0, 5, 5}});
    const std::int16_t last = SortByThreeKeys(0, 3, true, true, false, three.keys[0], three.keys[1],
                                              three.keys[2], three);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(three.Column(2), (std::vector<double>{5, 9, 3, 0}));
}

TEST(EqualWithin, IsStrictlyBelowTheTolerance) {
    // Exact binary fractions, so the differences are what they read.
    EXPECT_FALSE(EqualWithin(1.0, 1.0625, 0.0625));
    // The difference is 0.03125, half the tolerance. The case above differs by exactly the
    // tolerance and is not equal.
    EXPECT_TRUE(EqualWithin(1.0, 1.03125, 0.0625));
    EXPECT_TRUE(EqualWithin(-3.0, -3.0, 1e-12));
    // With a tolerance of 0 even identical values are unequal, because 0 is not below 0.
    EXPECT_FALSE(EqualWithin(0.0, 0.0, 0.0));
}

// The design drawing's colour table, or none.
class TColourTable final : public TFrameworkServices {
public:
    bool GetElementColour(int element, RGBColour16* colour) override {
        // False stands for having no colour table, and the caller's colour is left untouched.
        if (!held) {
            return false;
        }
        *colour = colours.at(element);
        return true;
    }
    void SetElementColour(int element, const RGBColour16& colour) override {
        colours.at(element) = colour;
    }
    // Elements are numbered from 1 to 37 and index the array directly, so entry 0 stays unused.
    std::array<RGBColour16, 38> colours{};
    bool held = true;
};

class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        TRegistry::DeleteTree("Palette");
        for (int i = 1; i <= 37; ++i) {
            // Gives each element its own colour, so one loaded into the wrong place would show:
            // element 5 gets 5000, 0xFFFF, 5 and 2. The largest product, 37000, still fits in 16
            // bits.
            table.colours[i] = {static_cast<std::uint16_t>(i * 1000), 0xFFFF,
                                static_cast<std::uint16_t>(i), static_cast<std::uint8_t>(i % 3), 0};
        }
        SetFrameworkServices(&table);
    }
    void TearDown() override {
        // The table is a member of the fixture, so the services must stop pointing at it before it
        // is destroyed.
        SetFrameworkServices(nullptr);
        TRegistry::DeleteTree("Palette");
    }
    TColourTable table;
};

TEST_F(PaletteTest, SavedColoursComeBackByteForByte) {
    const auto saved = table.colours;
    SavePalette();
    EXPECT_EQ(TRegistry("Palette").GetShort("Saved Palette", 0), 1);
    // Blanked after saving, so that matching colours can only have come from the store.
    for (auto& colour : table.colours) {
        colour = {};
    }
    LoadSavedPalette();
    for (int i = 1; i <= 37; ++i) {
        EXPECT_EQ(std::memcmp(&table.colours[i], &saved[i], sizeof(RGBColour16)), 0) << i;
    }
}

TEST_F(PaletteTest, DefaultsStayWithoutASavedPaletteOrForAValueOfAnotherSize) {
    const auto defaults = table.colours;
    const TRegistry registry("Palette");
    const RGBColour16 red{0xFFFF, 0, 0, 0, 0};
    // The value for an element is named by the string with the element's number in list 5001.
    // Eight bytes are accepted further down, while the six bytes stored for element 2 are not.
    registry.PutBinary(GetIndString(5001, 1), &red, 8);
    LoadSavedPalette(); // "Saved Palette" absent
    EXPECT_EQ(table.colours[1].red, defaults[1].red);
    registry.PutShort("Saved Palette", 1);
    const char six[6] = {};
    registry.PutBinary(GetIndString(5001, 2), six, 6);
    LoadSavedPalette();
    // Element 1 now takes the stored colour in place of its default of 1000, while element 2 keeps
    // its 2000.
    EXPECT_EQ(table.colours[1].red, 0xFFFF);
    EXPECT_EQ(table.colours[2].red, defaults[2].red);
}

TEST_F(PaletteTest, NoColourTableLeavesAStoredPaletteAsItWas) {
    SavePalette();
    // Without a table the second save must write nothing. If it did write, the blanked element 5
    // would come back as 0 and not as the 5000 saved first.
    table.held = false;
    const RGBColour16 before = table.colours[5];
    table.colours[5] = {};
    SavePalette();
    table.held = true;
    LoadSavedPalette();
    EXPECT_EQ(table.colours[5].red, before.red);
}

class ArrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(port.BeginDrawing(&device, false));
        // DrawArrow and TextWidthInFont are given no port, so the one to use has to be current.
        SetCurrentPort(&port);
    }
    void TearDown() override {
        port.EndDrawing();
        SetCurrentPort(nullptr);
    }
    bool Ink(int x, int y) const {
        // Ink is whatever is not pure white, which includes blended edge pixels.
        return device.GetPixel({x, y}) != platform::MakeColour(255, 255, 255);
    }
    platform::ImageDevice device{200, 120};
    TGraphicsPort port;
};

TEST_F(ArrowTest, RightwardsArrowHasItsHeadAtTheEndAndItsShaftAlongTheLine) {
    DrawArrow(20, 50, 120, 50);
    // The shaft: the 2-pixel pen on row 50, not moved since the arrow is horizontal.
    EXPECT_FALSE(Ink(15, 50));
    EXPECT_TRUE(Ink(20, 50));
    EXPECT_TRUE(Ink(60, 50));
    EXPECT_TRUE(Ink(60, 49));
    EXPECT_FALSE(Ink(60, 47));
    EXPECT_FALSE(Ink(60, 52));
    // The head opens back from the tip: wide a few pixels behind it, nothing beyond it.
    EXPECT_TRUE(Ink(115, 47));
    EXPECT_TRUE(Ink(115, 52));
    EXPECT_FALSE(Ink(123, 50));
    EXPECT_FALSE(Ink(115, 42));
}

TEST_F(ArrowTest, AnArrowOfNoLengthIsItsHeadAlone) {
    DrawArrow(100, 60, 100, 60);
    int inside = 0;
    int outside = 0;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 120; ++y) {
            // A square of 17 by 17 pixels around the tip; the whole head has to fit inside it.
            const bool near = std::abs(x - 100) <= 8 && std::abs(y - 60) <= 8;
            (near ? inside : outside) += Ink(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);
}

TEST_F(ArrowTest, TextWidthInAStandardFontAddsEightAndKeepsThePortFont) {
    // Empty text has no width, which leaves the 8 added to the result.
    EXPECT_EQ(TextWidthInFont("", 1, 10), 8);
    const std::int32_t before = port.StringWidth("Heave");
    EXPECT_GT(TextWidthInFont("Heave", 1, 20), TextWidthInFont("Heave", 1, 10));
    // A font left selected by the calls at sizes 10 and 20 would show as a changed width here.
    EXPECT_EQ(port.StringWidth("Heave"), before);
}

} // namespace
