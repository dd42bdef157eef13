// Chart settings: generated colours and their rules, the font and colours through a settings
// section, the colour command's row colours and the command through the Colour Picker.
#include "graphs/graph_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/graphics_port.h"
#include "foundation/registry.h"
#include "graphs/graph.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/graphs/synthetic_sources.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pixels.h"

namespace {

// Runs chart settings through a real settings section, deleted before and after each test, with a
// seeded generator supplying the random numbers for the colours. Colours are either generated by
// rule or read back from the section, and the tests convert stored components to levels 0 to 5 to
// check the rules. The colour command is tested first through its get and set functions and then
// through its dialog, where a handler is queued before the command opens the dialog and acts while
// it is open.
const char kSection[] = "Settings\\GraphsTest";

// Makes the generated colours repeatable from run to run. Because the state outlives each fixture,
// the colours a test gets depend on the tests run before it, so the checks are about rules and not
// about particular colours.
class TSeededLcg final : public TGraphRandomSource {
public:
    int Next() override {
        static std::uint32_t state = 12345; // one sequence across the tests
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on and which is well
        // defined.
        state = state * 1103515245u + 12345u;
        // Bits 16 to 30 are returned, a value from 0 to 32767 that is never negative.
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

class GraphSettingsTest : public ::testing::Test {
protected:
    // The section is cleared here as well as in TearDown, so values left by an aborted run cannot
    // be loaded. The generator is installed before any colour is asked for.
    void SetUp() override {
        TRegistry::DeleteTree(kSection);
        GraphRandomSource().Install(&lcg);
        graph = NewGraph(nullptr, 0, 0, 400, 300, 0, &source);
    }
    // The generator is a member of the fixture, so the global source must let go of it before the
    // fixture is destroyed.
    void TearDown() override {
        DisposeGraph(&graph);
        GraphRandomSource().Install(nullptr);
        TRegistry::DeleteTree(kSection);
    }
    void AddCurves(int n) {
        for (int k = 0; k < n; ++k) {
            AddGraphCurve(0, 1, 1, "c", graph);
        }
    }
    const TRegistry section{kSection};
    TPlainGraphDataSource source;
    TSeededLcg lcg;
    TGraph* graph = nullptr;
};

// The level of a component generated with the factor.
int LevelOf(std::uint16_t component, double factor) {
    // 13107 is a fifth of 65535, so level 5 is a full component before the factor. With 1.05,
    // level 1 gives 13762, level 4 gives 55049 and level 5 exceeds the range and is held at 65535;
    // with 0.9, level 5 gives 58981. A component that matches no level returns -1.
    for (int level = 0; level <= 5; ++level) {
        const double exact = level * 13107.0 * factor;
        // The limit is applied before the conversion, since converting a double beyond the 16-bit
        // range is undefined.
        if (component == static_cast<std::uint16_t>(exact > 65535.0 ? 65535.0 : exact)) {
            return level;
        }
    }
    return -1;
}

// Runs through all 6 * 6 * 6 = 216 triples. The count of twenty is also the number of curves that
// can have different generated colours.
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
    // Each row joins the light argument to the background it selects, the factor applied to the
    // levels and the value a level 5 component then has.
    const Case cases[] = {{"light background", 1, 0xDFFF, 1.05, 65535},
                          {"grey background", 0, 0x7FFF, 0.9, 58981}};
    // Eight curves: each is accepted well within the retries, so every rule holds.
    AddCurves(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The section holds nothing at this point, so the colours come from the generator and not
        // from saved values.
        LoadGraphSettings(section, graph, 0, c.light);
        EXPECT_EQ(graph->background.red, c.background);
        EXPECT_EQ(graph->background.green, c.background);
        // Declared inside the loop, so colours must differ within one background but may repeat in
        // the next.
        std::vector<std::vector<int>> levels;
        for (int i = 1; i <= 8; ++i) {
            SCOPED_TRACE(i);
            const GraphCurve& curve = graph->curves.At(i);
            const RGBColour16& colour = curve.colours.fore;
            EXPECT_EQ(curve.colours.back.red, colour.red);
            const std::vector<int> l = {LevelOf(colour.red, c.factor),
                                        LevelOf(colour.green, c.factor),
                                        LevelOf(colour.blue, c.factor)};
            // Stops the test at a component that is no level, because the comparisons below would
            // otherwise work with -1.
            ASSERT_TRUE(l[0] >= 0 && l[1] >= 0 && l[2] >= 0);
            const bool full =
                colour.red == c.full || colour.green == c.full || colour.blue == c.full;
            const bool empty = colour.red == 0 || colour.green == 0 || colour.blue == 0;
            EXPECT_TRUE(full && empty);
            // A new colour is compared with all earlier ones, not just with its neighbour.
            for (const auto& earlier : levels) {
                EXPECT_NE(earlier, l);
            }
            if (!levels.empty()) {
                const auto& p = levels.back();
                // Neighbouring curves must be easy to tell apart: at least one component moves by
                // three levels or more. After 5, 0, 0 the triple 5, 0, 2 would fail, since its
                // largest change is 2.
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
    // With 120 curves uniqueness cannot hold, so the test asks only that generation ends and that
    // every component is still a proper level.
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
    // The count includes the background: index 0 and three curves make 4, so the last saved index
    // is 3.
    EXPECT_EQ(section.GetInt("NumberOfColors", 0), 4);
    // Components are stored as signed 16-bit values: 0xDFFF is 57343, and 57343 - 65536 = -8193.
    EXPECT_EQ(section.GetInt("GraphColour0red", 0), -8193);
    EXPECT_EQ(section.ValueExists("GraphColour3flag"), 1);
    EXPECT_EQ(section.ValueExists("GraphColour4red"), 0);

    // A stored -1 reads back as 0xFFFF, in the line and the fill colour.
    section.PutInt("GraphColour2red", -1);
    // A second graph with one curve more than was saved shows both paths in one load, three
    // colours from the section and one from the generator.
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
    // The fourth colour is recognised as generated by its full component, which is 65535 for a
    // light background.
    EXPECT_TRUE(extra.red == 65535 || extra.green == 65535 || extra.blue == 65535);
    // TearDown disposes only the fixture's own graph.
    DisposeGraph(&other);
}

TEST_F(GraphSettingsTest, AFontOfAnotherSizeOrPointSizeIsNotApplied) {
    struct Case {
        const char* name;
        std::size_t size;
        std::int32_t points;
    };
    // Each case breaks one condition: 77 bytes with a usable point size of 12, then the accepted
    // length of 76 with a point size of 0. Either way the default of 8 points stays.
    for (const Case& c : {Case{"77 bytes", 77, 12}, Case{"point size 0", 76, 0}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes(c.size, 0);
        // The point size sits at offset 68 of the structure, and both values fit in the single
        // byte written there.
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
    // The type comes before the curve number: curve 1 becomes type 0, a filled area, and curve 2
    // keeps the default polyline.
    SetGraphCurveType(0, 1, graph);
    // A filled curve is represented by its fill and a polyline by its line. Index 0 and an index
    // without a curve both give the background.
    EXPECT_EQ(GetGraphCommandColour(1, graph).red, 4);
    EXPECT_EQ(GetGraphCommandColour(2, graph).red, 1);
    EXPECT_EQ(GetGraphCommandColour(0, graph).red, 0xDFFF);
    EXPECT_EQ(GetGraphCommandColour(9, graph).red, 0xDFFF);
    const RGBColour16 chosen{7, 8, 9, 0, 0};
    // Setting is not the mirror of getting: a filled curve takes the colour for line and fill, a
    // polyline only for its line, so the fill of curve 2 stays at 4.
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

namespace {

// The dialog's template number, which ties a queued answer to this dialog. Below, 2404 is its list
// and 2405 the control that shows and changes the colour.
constexpr int kPickerTemplate = 2400;

// Queues the reply to the colour choice that a click on 2405 starts, so it has to be called before
// that click. The digits are hexadecimal with red first.
void QueueColour(const std::string& rrggbb) {
    platform::QueueAnswer({"colour", 1, rrggbb, {}});
}

// Curve 1 is a filled area whose fill differs from its line; curves 2 and 3 are polylines.
class ColourCommandTest : public GraphSettingsTest {
protected:
    void Make(int curves) {
        for (int k = 1; k <= curves; ++k) {
            AddGraphCurve(0, 1, 1, "curve " + std::to_string(k), graph);
            SetGraphCurveType(1, k, graph);
            // Each curve gets its own value, red for the line and green for the fill, so a colour
            // given to the wrong curve is noticed. The largest, 120 * 300 = 36000, fits in 16
            // bits.
            const auto c = static_cast<std::uint16_t>(k * 300);
            SetGraphColours(k, {c, 0, 0, 0, 0}, {0, c, 0, 0, 0}, graph);
        }
        SetGraphCurveType(0, 1, graph);
    }
    void TearDown() override {
        // An answer left over means that a dialog or colour choice never opened, and it would be
        // served to a later test.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        GraphSettingsTest::TearDown();
    }
};

TEST_F(ColourCommandTest, ShowsTheBackgroundThenEveryCurveAndOkSetsTheChosenColour) {
    Make(3);
    // The handler must be queued first, because ChooseGraphColours returns only after the dialog
    // has closed.
    QueueDialogAnswer(
        kPickerTemplate,
        [](platform::Window* w) {
            EXPECT_EQ(platform::ProbeListControl(w, 2404).items,
                      (std::vector<std::string>{"Background", "curve 1", "curve 2", "curve 3"}));
            // Row 0 is the background, so a row number equals its curve number.
            platform::ClickListItem(w, 2404, 1);
            QueueColour("336699");
            platform::ClickControl(w, 2405);
        },
        platform::kIdOk);
    ChooseGraphColours(graph);
    const GraphCurve& filled = graph->curves.At(1);
    EXPECT_EQ(ColourRefOf(filled.colours.back), 0x996633u); // red in the low byte
    EXPECT_EQ(ColourRefOf(filled.colours.fore), 0x996633u);
    EXPECT_EQ(graph->background.red, 0xDFFF);
    EXPECT_EQ(graph->curves.At(2).colours.fore.red, 600);
    EXPECT_EQ(graph->curves.At(2).colours.back.green, 600); // a polyline's fill stays
}

TEST_F(ColourCommandTest, TheRowOfAFilledCurveShowsItsFillAndCancelChangesNothing) {
    Make(3);
    QueueDialogAnswer(
        kPickerTemplate,
        [](platform::Window* w) {
            platform::ClickListItem(w, 2404, 1);
            platform::Window* control = platform::DialogItem(w, 2405);
            // Forces the painting to happen now, before the pixels are read.
            control->UpdateNow();
            const platform::PixelImage swatch = testsupport::PixelsOf(control->Surface().Device());
            const platform::Colour shown =
                swatch.At(swatch.width / 2, swatch.height / 2) & 0xFFFFFFu;
            EXPECT_EQ(shown, testsupport::Rgb(0, 1, 0)); // the fill, green 300 of 65535
            // A colour is really chosen before Cancel, so the test shows that the choice is held
            // by the dialog and dropped with it.
            QueueColour("FF0000");
            platform::ClickControl(w, 2405);
        },
        platform::kIdCancel);
    ChooseGraphColours(graph);
    EXPECT_EQ(graph->curves.At(1).colours.fore.red, 300);
    EXPECT_EQ(graph->curves.At(1).colours.back.green, 300);
}

// The list holds a hundred rows: the background and the first 99 curves.
TEST_F(ColourCommandTest, MoreCurvesThanRowsLeaveTheLastCurvesAlone) {
    Make(120);
    QueueDialogAnswer(
        kPickerTemplate,
        [](platform::Window* w) {
            const auto rows = platform::ProbeListControl(w, 2404).items;
            ASSERT_EQ(rows.size(), 100u);
            EXPECT_EQ(rows.back(), "curve 99");
            // Rows count from 0, so the hundredth row is 99 and stands for curve 99.
            platform::ClickListItem(w, 2404, 99);
            QueueColour("010203");
            platform::ClickControl(w, 2405);
        },
        platform::kIdOk);
    ChooseGraphColours(graph);
    EXPECT_EQ(ColourRefOf(graph->curves.At(99).colours.fore), 0x030201u);
    // Checks a curve near the start, both neighbours of the changed one and the last, which has no
    // row in the list.
    for (int k : {2, 98, 100, 120}) {
        SCOPED_TRACE(k);
        const auto c = static_cast<std::uint16_t>(k * 300);
        EXPECT_EQ(graph->curves.At(k).colours.fore.red, c);
    }
}

} // namespace
