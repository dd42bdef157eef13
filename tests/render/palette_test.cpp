// The element colours across runs of the program, started and shut down as the executable
// is: the defaults without a saved palette, saved colours read back at start-up (a value of
// the wrong size skipped), and the palette written at exit, read back from the registry.
#include <gtest/gtest.h>

#include <string>

#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "render/element_pens.h"
#include "tests/app/program_session.h"

namespace {

constexpr char kPalette[] = "Palette";
constexpr int kNames = 5001; // item i names kind i + 1

std::string NameOfKind(int kind) {
    return GetIndString(kNames, kind - 1);
}

bool Same(const RGBColour16& a, const RGBColour16& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.mode == b.mode &&
           a.pad == b.pad;
}

// The colours of the kinds after the program's start-up.
std::vector<RGBColour16> ColoursAtStart() {
    std::vector<RGBColour16> colours;
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    for (int kind = 0; kind <= 38; ++kind) {
                                        colours.push_back(ElementTableColour(kind));
                                    }
                                }),
              0);
    return colours;
}

class Palette : public testing::Test {
protected:
    void SetUp() override { TRegistry::DeleteTree(kPalette); }
    void TearDown() override { TRegistry::DeleteTree(kPalette); }
};

TEST_F(Palette, WithoutASavedPaletteEveryKindHasItsDefault) {
    const std::vector<RGBColour16> colours = ColoursAtStart();
    ASSERT_EQ(colours.size(), 39u);
    EXPECT_TRUE(Same(colours[0], RGBColour16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0}));
    EXPECT_TRUE(Same(colours[1], RGBColour16{0, 0, 0, 0, 0}));
    EXPECT_TRUE(Same(colours[2], RGBColour16{0x4010, 0x6400, 0x6400, 0, 0}));  // BackGround
    EXPECT_TRUE(Same(colours[16], RGBColour16{0xF609, 0xFA00, 0xC92C, 0, 0})); // Control Points
    EXPECT_TRUE(Same(colours[38], RGBColour16{0, 0, 0xFFFF, 0, 0}));           // Decks
}

TEST_F(Palette, SavedColoursLoadAndAValueOfSixBytesKeepsItsDefault) {
    const TRegistry registry(kPalette);
    const RGBColour16 sections{0x1111, 0x2222, 0x3333, 0, 0};
    const RGBColour16 buttocks{0x4444, 0x5555, 0x6666, 0, 0};
    ASSERT_EQ(registry.PutShort("Saved Palette", 1), 1);
    ASSERT_EQ(registry.PutBinary(NameOfKind(6), &sections, 8), 1);
    ASSERT_EQ(registry.PutBinary(NameOfKind(7), &buttocks, 6), 1);
    const std::vector<RGBColour16> colours = ColoursAtStart();
    ASSERT_EQ(colours.size(), 39u);
    EXPECT_TRUE(Same(colours[6], sections));
    EXPECT_TRUE(Same(colours[7], RGBColour16{0xFFFF, 0x5B00, 0xFFFF, 0, 0})); // Buttocks
}

TEST_F(Palette, WithoutTheSavedMarkStoredColoursAreIgnored) {
    const RGBColour16 sections{0x1111, 0x2222, 0x3333, 0, 0};
    ASSERT_EQ(TRegistry(kPalette).PutBinary(NameOfKind(6), &sections, 8), 1);
    const std::vector<RGBColour16> colours = ColoursAtStart();
    ASSERT_EQ(colours.size(), 39u);
    EXPECT_TRUE(Same(colours[6], RGBColour16{0x3FFF, 0xFFFF, 0x3FFF, 0, 0}));
}

TEST_F(Palette, ExitWritesThirtySevenEightByteColoursAndTheSavedMark) {
    const RGBColour16 edited{0x0102, 0x0304, 0x0506, 0, 0};
    EXPECT_EQ(RunProgramSession({}, [&] { SetElementTableColour(10, edited); }), 0);
    const TRegistry registry(kPalette);
    EXPECT_EQ(registry.GetShort("Saved Palette", 0), 1);
    for (int kind = 2; kind <= 38; ++kind) {
        SCOPED_TRACE(NameOfKind(kind));
        RGBColour16 stored{};
        EXPECT_EQ(registry.GetBinary(NameOfKind(kind), &stored, 8), 1);
        if (kind == 10) {
            EXPECT_TRUE(Same(stored, edited));
        }
    }
    EXPECT_EQ(ColoursAtStart().at(10).red, edited.red); // the next run starts with it
}

} // namespace
