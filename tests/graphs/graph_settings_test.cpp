// Chart settings: generated colours and their rules, the font and colours through a settings
// section, and the colour command's row colours.
#include "graphs/graph_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/registry.h"
#include "graphs/graph.h"
#include "platform/settings.h"
#include "tests/graphs/synthetic_sources.h"

namespace {

const char kSection[] = "Settings\\GraphsTest";

int SeededLcg() {
    static std::uint32_t state = 12345;
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

class GraphSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TRegistry::DeleteTree(kSection);
        SetGraphRandomGenerator(&SeededLcg);
        graph = NewGraph(nullptr, 0, 0, 400, 300, 0, &source);
    }
    void TearDown() override {
        DisposeGraph(&graph);
        SetGraphRandomGenerator(nullptr);
        TRegistry::DeleteTree(kSection);
    }
    void AddCurves(int n) {
        for (int k = 0; k < n; ++k) {
            AddGraphCurve(0, 1, 1, "c", graph);
        }
    }
    const TRegistry section{kSection};
    TPlainGraphDataSource source;
    TGraph* graph = nullptr;
};

// The level of a component generated with the factor.
int LevelOf(std::uint16_t component, double factor) {
    for (int level = 0; level <= 5; ++level) {
        const double exact = level * 13107.0 * factor;
        if (component == static_cast<std::uint16_t>(exact > 65535.0 ? 65535.0 : exact)) {
            return level;
        }
    }
    return -1;
}

TEST(GraphColourLevels, ExactlyTwentyTriplesMayBeTaken) {
    int allowed = 0;
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                allowed += GraphColourLevelsAllowed(r, g, b) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(allowed, 20);
    EXPECT_TRUE(GraphColourLevelsAllowed(5, 0, 0));
    EXPECT_FALSE(GraphColourLevelsAllowed(5, 1, 0)); // full red with green 1
    EXPECT_FALSE(GraphColourLevelsAllowed(2, 3, 4)); // nothing full, nothing empty
}

TEST_F(GraphSettingsTest, GeneratedColoursKeepTheRules) {
    struct Case {
        const char* name;
        int light;
        std::uint16_t background;
        double factor;
        std::uint16_t full;
    };
    const Case cases[] = {{"light background", 1, 0xDFFF, 1.05, 65535},
                          {"grey background", 0, 0x7FFF, 0.9, 58981}};
    // Eight curves: each is accepted well within the retries, so every rule holds.
    AddCurves(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadGraphSettings(section, graph, 0, c.light);
        EXPECT_EQ(graph->background.red, c.background);
        EXPECT_EQ(graph->background.green, c.background);
        std::vector<std::vector<int>> levels;
        for (int i = 1; i <= 8; ++i) {
            SCOPED_TRACE(i);
            const GraphCurve& curve = graph->curves.At(i);
            const RGBColour16& colour = curve.colours.fore;
            EXPECT_EQ(curve.colours.back.red, colour.red);
            const std::vector<int> l = {LevelOf(colour.red, c.factor),
                                        LevelOf(colour.green, c.factor),
                                        LevelOf(colour.blue, c.factor)};
            ASSERT_TRUE(l[0] >= 0 && l[1] >= 0 && l[2] >= 0);
            const bool full =
                colour.red == c.full || colour.green == c.full || colour.blue == c.full;
            const bool empty = colour.red == 0 || colour.green == 0 || colour.blue == 0;
            EXPECT_TRUE(full && empty);
            for (const auto& earlier : levels) {
                EXPECT_NE(earlier, l);
            }
            if (!levels.empty()) {
                const auto& p = levels.back();
                EXPECT_TRUE(std::abs(l[0] - p[0]) >= 3 || std::abs(l[1] - p[1]) >= 3 ||
                            std::abs(l[2] - p[2]) >= 3);
            }
            levels.push_back(l);
        }
    }
}

TEST_F(GraphSettingsTest, ManyCurvesEndAfterTheRetries) {
    // Past twenty curves no colour is new; the last candidate is then taken.
    AddCurves(120);
    AssignDefaultGraphColours(graph, 1);
    for (int i = 1; i <= 120; ++i) {
        const RGBColour16& colour = graph->curves.At(i).colours.fore;
        for (std::uint16_t component : {colour.red, colour.green, colour.blue}) {
            EXPECT_NE(LevelOf(component, 1.05), -1);
        }
    }
}

TEST_F(GraphSettingsTest, SavedColoursAndFontReadBack) {
    AddCurves(3);
    AssignDefaultGraphColours(graph, 1);
    graph->font.pointSize = 11;
    SaveGraphSettings(section, graph);
    EXPECT_EQ(section.GetInt("NumberOfColors", 0), 4);
    EXPECT_EQ(section.GetInt("GraphColour0red", 0), -8193);
    EXPECT_EQ(section.ValueExists("GraphColour3flag"), 1);
    EXPECT_EQ(section.ValueExists("GraphColour4red"), 0);

    // A stored -1 reads back as 0xFFFF, in the line and the fill colour.
    section.PutInt("GraphColour2red", -1);
    TGraph* other = NewGraph(nullptr, 0, 0, 400, 300, 0, &source);
    for (int k = 0; k < 4; ++k) {
        AddGraphCurve(0, 1, 1, "c", other);
    }
    LoadGraphSettings(section, other, 0, 1);
    EXPECT_EQ(other->font.pointSize, 11);
    EXPECT_EQ(other->background.red, 0xDFFF);
    EXPECT_EQ(other->curves.At(2).colours.fore.red, 0xFFFF);
    EXPECT_EQ(other->curves.At(2).colours.back.red, 0xFFFF);
    EXPECT_EQ(other->curves.At(3).colours.fore.blue, graph->curves.At(3).colours.fore.blue);
    // The fourth curve was not saved and keeps a generated colour.
    const RGBColour16& extra = other->curves.At(4).colours.fore;
    EXPECT_TRUE(extra.red == 65535 || extra.green == 65535 || extra.blue == 65535);
    DisposeGraph(&other);
}

TEST_F(GraphSettingsTest, AFontOfAnotherSizeOrPointSizeIsNotApplied) {
    struct Case {
        const char* name;
        std::size_t size;
        std::int32_t points;
    };
    for (const Case& c : {Case{"77 bytes", 77, 12}, Case{"point size 0", 76, 0}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes(c.size, 0);
        bytes[68] = static_cast<std::uint8_t>(c.points);
        platform::SettingValue value;
        value.kind = platform::SettingKind::kBinary;
        value.bytes = bytes;
        ASSERT_TRUE(platform::WriteSetting(kSection, "Font Structure", value));
        LoadGraphSettings(section, graph, 1, 1);
        EXPECT_EQ(graph->font.pointSize, 8);
    }
}

TEST_F(GraphSettingsTest, CommandColoursFollowTheCurveType) {
    AddCurves(2);
    const RGBColour16 line{1, 2, 3, 0, 0};
    const RGBColour16 fill{4, 5, 6, 0, 0};
    SetGraphColours(1, line, fill, graph);
    SetGraphColours(2, line, fill, graph);
    SetGraphCurveType(0, 1, graph);
    EXPECT_EQ(GetGraphCommandColour(1, graph).red, 4);
    EXPECT_EQ(GetGraphCommandColour(2, graph).red, 1);
    EXPECT_EQ(GetGraphCommandColour(0, graph).red, 0xDFFF);
    EXPECT_EQ(GetGraphCommandColour(9, graph).red, 0xDFFF);
    const RGBColour16 chosen{7, 8, 9, 0, 0};
    SetGraphCommandColour(chosen, 1, graph);
    SetGraphCommandColour(chosen, 2, graph);
    EXPECT_EQ(graph->curves.At(1).colours.fore.red, 7);
    EXPECT_EQ(graph->curves.At(1).colours.back.red, 7);
    EXPECT_EQ(graph->curves.At(2).colours.fore.red, 7);
    EXPECT_EQ(graph->curves.At(2).colours.back.red, 4);
    SetGraphCommandColour(chosen, 0, graph);
    EXPECT_EQ(graph->background.blue, 9);
}

} // namespace
