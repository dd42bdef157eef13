/*
 * Generates, stores and edits the colours of a graph, and stores its font. Rows are numbered alike
 * throughout: 0 is the background and 1 up to the curve count are the curves. Loading first
 * generates defaults if the caller gave no colours, then reads each row with the colour now in the
 * graph as its fallback, so the generated colours must be in place before the section is read. The
 * colour command copies the rows into a picker list and writes them back only when the picker is
 * confirmed.
 */
#include "graphs/graph_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/colour_picker.h"
#include "graphs/graph.h"
#include "graphs/graph_records.h"

namespace {

constexpr int kValueNames = 4300;     // item 3: the font value
constexpr int kColourRowNames = 1100; // item 4: the background row
const char kFontValue[] = "Font Structure";
const char kBackgroundRow[] = "Background";
const char kColourCount[] = "NumberOfColors";
constexpr std::uint16_t kLightGrey = 0xDFFF;
constexpr std::uint16_t kGrey = 0x7FFF;
constexpr int kLevels = 6;
constexpr double kLevelStep = 13107.0; // 5 x 13107 = 65535
constexpr int kRetries = 100;
constexpr std::int32_t kDistinctCurves = 20;

// The second remainder brings negative numbers from an installed generator into 0..5: -1 % 6 is
// -1, and (-1 + 6) % 6 is 5.
int NextLevel() {
    const int value = GraphRandomSource()->Next();
    return ((value % kLevels) + kLevels) % kLevels;
}

std::string FontValueName() {
    return GetIndStringOr(kValueNames, 3, kFontValue);
}

std::string ColourPrefix(std::int32_t s) {
    return "GraphColour" + std::to_string(s);
}

// A level's component, held at 65535 (5 x 13107 x 1.05 would wrap to a dark value).
std::uint16_t Component(int level, double factor) {
    // Level 5 dimmed by 0.9 gives 58981. Brightened by 1.05 it would reach 68811 and is held at
    // 65535, while level 4 gives 55049.
    return static_cast<std::uint16_t>(std::min(65535.0, std::trunc(level * kLevelStep * factor)));
}

} // namespace

// The three tests throw out mixtures that the full-and-empty rule at the end would let pass. Red
// 5, green 0, blue 3 is allowed; 5, 0, 1 fails the first test; 0, 2, 5 fails the third, but 0, 3,
// 5 and 4, 0, 5 are allowed.
bool GraphColourLevelsAllowed(int r, int g, int b) {
    if (r == 5 && (b == 1 || g == 1)) {
        return false;
    }
    if (g == 5 && (b == 1 || r == 1)) {
        return false;
    }
    if (b == 5 && r < 4 && g < 3) {
        return false;
    }
    const bool full = r == 5 || g == 5 || b == 5;
    const bool empty = r == 0 || g == 0 || b == 0;
    return full && empty;
}

RGBColour16 GraphLevelColour(int red, int green, int blue, std::int32_t lightBackground) {
    const double factor = lightBackground != 0 ? 1.05 : 0.9;
    return {Component(red, factor), Component(green, factor), Component(blue, factor), 0, 0};
}

namespace {

RGBColour16 StoredColour(std::int32_t s, const TGraph* graph) {
    RGBColour16 fore;
    RGBColour16 back;
    GetGraphColours(s, &fore, &back, graph);
    return fore;
}

} // namespace

int TGraphRandomSource::Next() {
    return std::rand();
}

TServiceSeam<TGraphRandomSource>& GraphRandomSource() {
    static TServiceSeam<TGraphRandomSource> seam;
    return seam;
}

RGBColour16 ReadGraphColour(const TRegistry& section, const std::string& prefix,
                            const RGBColour16& defaultColour) {
    // The section holds signed 16-bit numbers, so a component goes through int16_t and back
    // without losing bits: 0xDFFF is stored as -8193 and read as 0xDFFF again.
    const auto word = [&](const char* name, std::uint16_t fallback) {
        return static_cast<std::uint16_t>(
            section.GetShort(prefix + name, static_cast<std::int16_t>(fallback)));
    };
    RGBColour16 colour;
    colour.red = word("red", defaultColour.red);
    colour.green = word("green", defaultColour.green);
    colour.blue = word("blue", defaultColour.blue);
    // The flag word holds mode in its low byte and pad in its high byte; WriteGraphColour packs
    // them the same way, and the two must stay in step.
    const std::uint16_t flag =
        word("flag", static_cast<std::uint16_t>(defaultColour.mode | (defaultColour.pad << 8)));
    colour.mode = static_cast<std::uint8_t>(flag & 0xFF);
    colour.pad = static_cast<std::uint8_t>(flag >> 8);
    return colour;
}

void WriteGraphColour(const TRegistry& section, const std::string& prefix,
                      const RGBColour16& colour) {
    const auto put = [&](const char* name, std::uint16_t value) {
        section.PutInt(prefix + name, static_cast<std::int16_t>(value));
    };
    put("red", colour.red);
    put("green", colour.green);
    put("blue", colour.blue);
    put("flag", static_cast<std::uint16_t>(colour.mode | (colour.pad << 8)));
}

void LoadGraphSettings(const TRegistry& section, TGraph* graph, std::int32_t coloursGiven,
                       std::int32_t lightBackground) {
    if (graph == nullptr) {
        return;
    }
    FontRecord font = graph->font;
    // The font is read into a copy, and the graph is touched only when the call reports 1.
    if (section.GetFontRecord(FontValueName(), &font) == 1) {
        SetGraphFont(font, graph);
    }
    if (coloursGiven == 0) {
        AssignDefaultGraphColours(graph, lightBackground);
    }
    for (std::int32_t s = 0; s <= GraphCurveCount(graph); ++s) {
        const RGBColour16 colour =
            ReadGraphColour(section, ColourPrefix(s), StoredColour(s, graph));
        // One colour is stored per row, the fore colour, so loading gives a curve the same fore
        // and back colour even if they differed when saved.
        SetGraphColours(s, colour, colour, graph);
    }
}

void SaveGraphSettings(const TRegistry& section, const TGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    FontRecord font;
    GetGraphFont(&font, graph);
    section.PutFontRecord(FontValueName(), font);
    const std::int32_t count = GraphCurveCount(graph);
    // The count includes the background row and is capped at 32767, the largest value the 16-bit
    // cast can carry.
    section.PutInt(kColourCount, static_cast<std::int16_t>(std::min(count + 1, 32767)));
    for (std::int32_t s = 0; s <= count; ++s) {
        WriteGraphColour(section, ColourPrefix(s), StoredColour(s, graph));
    }
}

void AssignDefaultGraphColours(TGraph* graph, std::int32_t lightBackground) {
    if (graph == nullptr) {
        return;
    }
    const std::uint16_t grey = lightBackground != 0 ? kLightGrey : kGrey;
    graph->background = {grey, grey, grey, 0, 0};
    int pr = 0;
    int pg = 0;
    int pb = 0;
    // Curves are coloured in ascending order because each is compared with those before it, whose
    // new colours are already in the graph. The previous levels start at 0, 0, 0, which cannot
    // turn away an allowed first colour, since that has a level 5.
    for (std::int32_t i = 1; i <= graph->curves.Count(); ++i) {
        int r = 0;
        int g = 0;
        int b = 0;
        RGBColour16 colour;
        // At most 101 draws are made, so the loop ends whatever the generator returns. If all are
        // rejected the last one drawn is used, and it may break the rules below.
        for (int attempt = 0; attempt <= kRetries; ++attempt) {
            // The levels are drawn in the order red, blue, green; another order would give
            // different colours for the same generator sequence.
            r = NextLevel();
            b = NextLevel();
            g = NextLevel();
            colour = GraphLevelColour(r, g, b, lightBackground);
            bool reject = false;
            // Exact repeats are ruled out only among the first 20 curves; later ones need only
            // differ enough from the curve just before.
            if (i <= kDistinctCurves) {
                for (std::int32_t k = 1; k < i && !reject; ++k) {
                    const RGBColour16& other = graph->curves.At(k).colours.fore;
                    reject = other.red == colour.red && other.green == colour.green &&
                             other.blue == colour.blue;
                }
            }
            // Neighbouring curves must differ by 3 levels or more in at least one component: after
            // 5, 0, 3 the levels 5, 0, 2 are rejected and 0, 5, 3 are accepted.
            reject =
                reject || (std::abs(r - pr) < 3 && std::abs(g - pg) < 3 && std::abs(b - pb) < 3);
            reject = reject || !GraphColourLevelsAllowed(r, g, b);
            if (!reject) {
                break;
            }
        }
        SetGraphColours(i, colour, colour, graph);
        pr = r;
        pg = g;
        pb = b;
    }
}

RGBColour16 GetGraphCommandColour(std::int32_t index, const TGraph* graph) {
    if (graph == nullptr) {
        return RGBColour16{};
    }
    if (IsGraphCurveIndex(index, graph)) {
        const GraphCurve& curve = graph->curves.At(index);
        return curve.type == 0 ? curve.colours.back : curve.colours.fore;
    }
    return graph->background;
}

// Unlike the getter, which answers an unknown index with the background, this ignores it. A filled
// curve gets both colours, any other curve keeps its back colour.
void SetGraphCommandColour(const RGBColour16& colour, std::int32_t index, TGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    if (index == 0) {
        graph->background = colour;
    } else if (IsGraphCurveIndex(index, graph)) {
        GraphCurve& curve = graph->curves.At(index);
        curve.colours.fore = colour;
        if (curve.type == 0) {
            curve.colours.back = colour;
        }
    }
}

void ChooseGraphColours(TGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    // The background takes the first of the list's slots; curves beyond the rest keep theirs.
    const std::int32_t curves = std::min(GraphCurveCount(graph), TNamedColourList::kCapacity - 1);
    TNamedColourList list;
    if (!list.SetCount(curves + 1)) {
        return;
    }
    list.Entry(1)->name = GetIndStringOr(kColourRowNames, 4, kBackgroundRow);
    list.Entry(1)->colour = GetGraphCommandColour(0, graph);
    for (std::int32_t k = 1; k <= curves; ++k) {
        // List entries count from 1 and the first is the background, so curve k sits in entry k +
        // 1.
        list.Entry(k + 1)->name = graph->curves.At(k).name;
        list.Entry(k + 1)->colour = GetGraphCommandColour(k, graph);
    }
    if (RunColourPicker(&list)) {
        // The picker put new entries in the list: they are read through it again.
        for (std::int32_t k = 0; k <= curves && k < list.Count(); ++k) {
            // Stopping at the list's count as well keeps the loop within the entries if the picker
            // returns fewer than it was given.
            SetGraphCommandColour(list.Entry(k + 1)->colour, k, graph);
        }
        InvalidateGraph(graph);
    }
    ClearFixedList(&list);
}
