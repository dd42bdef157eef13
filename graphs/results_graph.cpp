#include "graphs/results_graph.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "framework/view_services.h"
#include "graphs/axis_scales.h"
#include "graphs/graph.h"
#include "graphs/graph_settings.h"
#include "results/msi_criteria.h"
#include "results/result_cells.h"
#include "results/results_reader.h"

namespace {

constexpr std::int16_t kResultsGraphWindow = 43;
constexpr int kAxisSystems = 21;
constexpr int kAxisTextList = 308;
constexpr int kPointsAtStart = 21;
constexpr double kLongestWaveShown = 500.0;  // m
constexpr double kLongestPeriodShown = 25.0; // s

struct CurvePlace {
    std::int16_t kind;
    std::int16_t column;
    std::int16_t axis;
    std::int32_t shown;
};

// The vertical axis system and first shown flag of every result column: one axis per unit
// (heave RAO 1, roll and pitch RAOs 20; the wave and motion densities share 4; the exciting
// force 4 and moment 21). The density of the wave at the wave frequency, against another
// abscissa, starts hidden.
constexpr CurvePlace kCurvePlaces[] = {
    {2, 4, 1, 1},   {2, 5, 2, 0},   {2, 6, 20, 1}, {2, 7, 2, 0},  {2, 8, 20, 1},  {2, 9, 2, 0},
    {2, 10, 3, 1},  {3, 3, 4, 1},   {3, 4, 4, 0},  {3, 5, 4, 1},  {3, 6, 6, 1},   {3, 7, 6, 1},
    {3, 8, 7, 1},   {4, 2, 4, 1},   {4, 3, 4, 1},  {4, 4, 8, 1},  {4, 5, 9, 1},   {4, 6, 4, 1},
    {4, 7, 8, 1},   {4, 8, 9, 0},   {5, 2, 10, 0}, {5, 3, 11, 0}, {5, 4, 11, 0},  {5, 5, 12, 0},
    {5, 6, 13, 0},  {5, 7, 14, 0},  {5, 8, 14, 0}, {5, 9, 15, 0}, {5, 10, 16, 0}, {5, 11, 17, 0},
    {5, 12, 17, 0}, {5, 13, 18, 0}, {5, 14, 4, 1}, {5, 15, 2, 1}, {5, 16, 21, 1}, {5, 17, 2, 1},
    {6, 4, 10, 1},  {6, 5, 13, 1},  {6, 6, 16, 1}, {6, 7, 4, 1},  {6, 8, 2, 1},   {6, 9, 4, 1},
    {6, 10, 2, 1},  {7, 2, 19, 1},  {7, 3, 19, 1}, {7, 4, 19, 1}, {7, 5, 19, 0},  {7, 6, 19, 0},
    {7, 7, 19, 0},  {7, 8, 19, 0},  {7, 9, 19, 1},
};

const CurvePlace* FindPlace(int kind, int column) {
    for (const CurvePlace& place : kCurvePlaces) {
        if (place.kind == kind && place.column == column) {
            return &place;
        }
    }
    return nullptr;
}

struct State {
    TGraph* graph = nullptr;
    TResultsGraphSource source;
    ResultCurveArray curves;
    std::int32_t horizontal = kHorizontalEncounterFrequency;
};

State& Module() {
    static State state;
    return state;
}

bool SectionsAlongAxis(int kind) {
    return kind == kSectionalCoefficientsSheet && ResultsReader().State().sectionMode == 1;
}

// The horizontal quantity of wave w; x unchanged when the analysis refuses the wave.
void HorizontalOfWave(TResultsReader& reader, int w, double* x) {
    double v = 0.0;
    const double ship = ResultsGraphShipLength();
    switch (GraphHorizontalQuantity()) {
    case kHorizontalEncounterFrequency:
        if (reader.EncounterFrequency(w, &v)) {
            *x = FreqToUnit(v, GetFreqUnit());
        }
        break;
    case kHorizontalWaveFrequency:
        if (reader.WaveFrequency(w, &v)) {
            *x = FreqToUnit(v, GetFreqUnit());
        }
        break;
    case kHorizontalWaveLength:
        if (reader.WaveLength(w, &v)) {
            *x = LengthToUnit(v, GetLengthUnit());
        }
        break;
    case kHorizontalInverseWaveLength:
        if (reader.WaveLength(w, &v)) {
            *x = 1.0 / LengthToUnit(v, GetLengthUnit());
        }
        break;
    case kHorizontalLengthRatio:
        if (reader.WaveLength(w, &v)) {
            *x = v / ship;
        }
        break;
    case kHorizontalInverseLengthRatio:
        if (reader.WaveLength(w, &v)) {
            *x = ship / v;
        }
        break;
    case kHorizontalWavePeriod:
        if (reader.WaveFrequency(w, &v)) {
            *x = TimeToUnit(2.0 * std::numbers::pi / v, GetTimeUnit());
        }
        break;
    default:
        break;
    }
}

std::string AxisText(int item) {
    return GetIndString(kAxisTextList, item);
}

std::string ColumnUnits(int kind, int column) {
    std::string title;
    std::string units;
    BuildResultHeaders(kind, static_cast<std::int16_t>(column), &title, &units);
    return units;
}

// Horizontal name, unit text and upper limit of axis system 1 (0: automatic).
struct Horizontal {
    std::string name;
    std::string units;
    double limit = 0.0;
};

Horizontal ChosenHorizontal() {
    Horizontal h;
    TResultsReader& reader = ResultsReader();
    const auto firstWave = [&reader](bool period) {
        double v = 0.0;
        if (period) {
            return reader.WaveFrequency(0, &v) ? 2.0 * std::numbers::pi / v : 1.0;
        }
        return reader.WaveLength(0, &v) ? v : 1.0;
    };
    switch (GraphHorizontalQuantity()) {
    case kHorizontalEncounterFrequency:
        h = {AxisText(1), FreqUnitName(GetFreqUnit())};
        break;
    case kHorizontalWaveFrequency:
        h = {AxisText(2), FreqUnitName(GetFreqUnit())};
        break;
    case kHorizontalWaveLength:
        h = {AxisText(3), LengthUnitName(GetLengthUnit()),
             LengthToUnit(std::min(firstWave(false), kLongestWaveShown), GetLengthUnit())};
        break;
    case kHorizontalInverseWaveLength:
        h = {AxisText(4), "1 / " + LengthUnitName(GetLengthUnit())};
        break;
    case kHorizontalLengthRatio:
        h = {AxisText(5), "",
             std::min(firstWave(false), kLongestWaveShown) / ResultsGraphShipLength()};
        break;
    case kHorizontalInverseLengthRatio:
        h = {AxisText(6), ""};
        break;
    case kHorizontalWavePeriod:
        h = {AxisText(34), TimeUnitName(GetTimeUnit()),
             TimeToUnit(std::min(firstWave(true), kLongestPeriodShown), GetTimeUnit())};
        break;
    default:
        break;
    }
    return h;
}

// One vertical axis of a kind: system, item of the axis texts (0: "not used"), units.
struct VerticalAxis {
    int system;
    int item;
    std::string units;
};

std::vector<VerticalAxis> VerticalAxesOf(int kind) {
    const std::string angle = AngleUnitName(GetAngleUnit());
    switch (kind) {
    case kRaoSheet:
        return {{1, 7, ColumnUnits(2, 4)},
                {20, 7, ColumnUnits(2, 6)},
                {2, 8, ColumnUnits(2, 5)},
                {3, 9, ColumnUnits(2, 10)}};
    case kCgSpectraSheet:
        return {{1, 0, ""},
                {4, 36, ColumnUnits(3, 3)},
                {6, 12, ColumnUnits(3, 6)},
                {7, 13, ColumnUnits(3, 8)}};
    case kRemoteSpectraSheet:
        return {{1, 0, ""},
                {4, 36, ColumnUnits(4, 2)},
                {8, 15, ColumnUnits(4, 4)},
                {9, 16, ColumnUnits(4, 5)}};
    case kGlobalCoefficientsSheet:
        return {{1, 0, ""},
                {10, 17, ColumnUnits(5, 2)},
                {11, 18, ColumnUnits(5, 3)},
                {12, 19, ColumnUnits(5, 5)},
                {13, 20, ColumnUnits(5, 6)},
                {14, 21, ColumnUnits(5, 7)},
                {15, 22, ColumnUnits(5, 9)},
                {16, 23, ColumnUnits(5, 10)},
                {17, 24, ColumnUnits(5, 11)},
                {18, 25, ColumnUnits(5, 13)},
                {4, 37, ColumnUnits(5, 14)},
                {21, 38, ColumnUnits(5, 16)},
                {2, 27, angle}};
    case kSectionalCoefficientsSheet:
        return {{1, 0, ""},
                {10, 29, ColumnUnits(6, 4)},
                {13, 30, ColumnUnits(6, 5)},
                {16, 31, ColumnUnits(6, 6)},
                {4, 32, ColumnUnits(6, 7)},
                {2, 33, angle}};
    case kMsiSheet:
        return {{1, 0, ""},
                {19, 35,
                 BuildCompositeUnitLabel(0, GetMassUnit(), 1, GetLengthUnit(), -2, GetTimeUnit())}};
    default:
        return {};
    }
}

// Whether the kind's curves run along a frequency.
bool FrequencyAlongAxis(int kind) {
    switch (kind) {
    case kCgSpectraSheet:
    case kRemoteSpectraSheet:
        return true;
    case kRaoSheet:
    case kGlobalCoefficientsSheet:
    case kSectionalCoefficientsSheet:
        return !SectionsAlongAxis(kind) &&
               (GraphHorizontalQuantity() == kHorizontalEncounterFrequency ||
                GraphHorizontalQuantity() == kHorizontalWaveFrequency);
    default:
        return false;
    }
}

// Whether the density of the wave at the wave frequency (against its own abscissa) is shown.
bool WaveFrequencyCurveShown() {
    TGraph* graph = ResultsGraph();
    const ResultCurveArray& curves = ResultCurves();
    for (std::int32_t i = 1; i <= curves.Count() && i <= GraphCurveCount(graph); ++i) {
        const ResultCurveEntry& entry = curves.At(i);
        if (entry.kind == kCgSpectraSheet && entry.column == 4) {
            return graph->curves.At(i).visible != 0;
        }
    }
    return false;
}

constexpr double kSignificantPart = 0.01; // of a curve's own largest magnitude

// Where the horizontal axis of the kind's shown curves ends: at the first point beyond the
// last frequency at which any of them exceeds 1 % of its own largest magnitude, so that the
// whole of every curve shows, a small curve's tail beside a large one of its unit too; 0
// (the data's end) when that is the last point. A curve whose largest magnitude is within
// 1 % of the largest on its vertical axis never shows beside the others of its unit (a roll
// RAO of rounding noise in head seas beside the pitch RAO) and keeps no range.
double SignificantFrequencyEnd(int kind) {
    TGraph* graph = ResultsGraph();
    const ResultCurveArray& curves = ResultCurves();
    struct Curve {
        std::int32_t axis = 0;
        double peak = 0.0;
        std::vector<std::pair<double, double>> points;
    };
    std::vector<Curve> shown;
    std::map<std::int32_t, double> axisPeaks; // by vertical axis system
    for (std::int32_t i = 1; i <= curves.Count() && i <= GraphCurveCount(graph); ++i) {
        const GraphCurve& curve = graph->curves.At(i);
        if (curves.At(i).kind != kind || curve.visible == 0) {
            continue;
        }
        Curve& c = shown.emplace_back();
        c.axis = curve.yAxis;
        for (std::int32_t k = 1; k <= curve.pointCount; ++k) {
            double x = 0.0;
            double y = 0.0;
            ResultsGraphSource().GetCurvePoint(i, k, &x, &y);
            if (std::isfinite(x) && std::isfinite(y)) {
                c.points.emplace_back(x, y);
                c.peak = std::max(c.peak, std::fabs(y));
            }
        }
        double& axisPeak = axisPeaks[curve.yAxis];
        axisPeak = std::max(axisPeak, c.peak);
    }
    double dataEnd = 0.0;
    double end = 0.0;
    for (const Curve& c : shown) {
        const bool showing = c.peak > kSignificantPart * axisPeaks[c.axis];
        for (const auto& [x, y] : c.points) {
            dataEnd = std::max(dataEnd, x);
            if (showing && std::fabs(y) > kSignificantPart * c.peak) {
                end = std::max(end, x);
            }
        }
    }
    if (!(end > 0.0) || end >= dataEnd) {
        return 0.0;
    }
    double next = dataEnd;
    for (const Curve& c : shown) {
        for (const auto& point : c.points) {
            if (point.first > end) {
                next = std::min(next, point.first);
            }
        }
    }
    return next;
}

// The tick that ends an axis from 0 running past end: the axis is labelled at its end.
double EndingTick(double end) {
    double max = end;
    double min = 0.0;
    std::int32_t count = 0;
    double step = 0.0;
    double first = 0.0;
    NiceAxisScale(max, min, count, step, first, 1, 1, 0);
    return max;
}

// The levels of the default curve colours in the order a kind's curves take them: every
// prefix of up to eight spreads its hues at least 36 degrees apart, and the other twelve
// levels allowed follow, the farthest from those before first.
struct Levels {
    int red, green, blue;
};
constexpr Levels kSpreadLevels[] = {
    {5, 0, 0}, {0, 4, 5}, {4, 5, 0}, {4, 0, 5}, {0, 5, 0}, {5, 3, 0}, {0, 5, 3},
    {5, 0, 3}, {2, 5, 0}, {5, 2, 0}, {5, 4, 0}, {5, 5, 0}, {3, 5, 0}, {0, 5, 2},
    {0, 5, 4}, {0, 5, 5}, {0, 3, 5}, {5, 0, 5}, {5, 0, 4}, {5, 0, 2},
};

} // namespace

void TResultsGraphSource::GetCurvePoint(std::int32_t curve, std::int32_t point, double* x,
                                        double* y) {
    *x = 0.0;
    *y = 0.0;
    const ResultCurveEntry& entry = ResultCurves().At(curve);
    const int w = point - 1;
    std::string text;
    double siValue = 0.0;
    FormatResultCell(entry.kind, entry.column, point, &text, y, &siValue, CellZeros::kStrip,
                     CellUnits::kOmit);
    TResultsReader& reader = ResultsReader();
    double v = 0.0;
    switch (entry.kind) {
    case kRaoSheet:
    case kGlobalCoefficientsSheet:
    case kSectionalCoefficientsSheet:
        HorizontalOfWave(reader, w, x);
        break;
    case kCgSpectraSheet:
        if (entry.column == 4 ? reader.WaveFrequency(w, &v) : reader.EncounterFrequency(w, &v)) {
            *x = v;
        }
        break;
    case kRemoteSpectraSheet:
        if (reader.EncounterFrequency(w, &v)) {
            *x = v;
        }
        break;
    case kMsiSheet:
        if (reader.EncounterFrequency(w, &v)) {
            ClampToMsiRange(&v, entry.column);
            *x = FreqToUnit(v, GetFreqUnit());
        }
        break;
    default:
        break;
    }
    if (SectionsAlongAxis(entry.kind)) {
        reader.SectionPosition(w, x);
        *x = LengthToUnit(*x, GetLengthUnit());
    }
}

TGraph* ResultsGraph() {
    return Module().graph;
}
void SetResultsGraph(TGraph* graph) {
    Module().graph = graph;
}
TResultsGraphSource& ResultsGraphSource() {
    return Module().source;
}
ResultCurveArray& ResultCurves() {
    return Module().curves;
}
std::int32_t GraphHorizontalQuantity() {
    return Module().horizontal;
}
void SetGraphHorizontalQuantity(std::int32_t quantity) {
    if (quantity >= kHorizontalEncounterFrequency && quantity <= kHorizontalWavePeriod) {
        Module().horizontal = quantity;
    }
}

double ResultsGraphShipLength() {
    const TFrameOfReference frame = FrameOfReference();
    return frame.forwardPerpendicular - frame.aftPerpendicular;
}

void CreateResultAxisSystems() {
    TGraph* graph = ResultsGraph();
    if (graph == nullptr) {
        return;
    }
    // Each vertical axis ends on the tick just above its own data: counts not aligned.
    SetGraphTickAlignment(0, 0, graph);
    for (int i = GraphAxisCount(graph); i < kAxisSystems; ++i) {
        AddGraphAxis(graph);
    }
    SetGraphAxisNames(1, "x-axis", "y-axis", graph);
    SetGraphAxisUnits(1, "units", "units", graph);
    SetGraphXRange(1, 1, 0.0, 10.0, graph);
    SetGraphYRange(1, 1, 0.0, 2.0, graph);
}

void CreateResultCurves() {
    TGraph* graph = ResultsGraph();
    if (graph == nullptr) {
        return;
    }
    ResultCurveArray& curves = ResultCurves();
    for (int kind = kRaoSheet; kind <= kMsiSheet; ++kind) {
        for (int column = 1; column <= ResultColumnCount(kind); ++column) {
            std::string title;
            std::string units;
            const CurvePlace* place = FindPlace(kind, column);
            if (BuildResultHeaders(kind, static_cast<std::int16_t>(column), &title, &units) == 0 ||
                place == nullptr) {
                continue;
            }
            // The entry first: a curve is added only when its entry was, so curve i is entry i.
            const ResultCurveEntry entry{place->kind, place->column, place->axis, place->shown,
                                         title};
            if (!curves.SetSize(curves.Count() + 1)) {
                continue;
            }
            curves.At(curves.Count()) = entry;
            AddGraphCurve(kPointsAtStart, 1, place->axis, title, graph);
            const std::int32_t c = GraphCurveCount(graph);
            SetGraphCurveType(1, c, graph);
            SetGraphCurveLabelMode(1, c, graph);
            SetGraphCurveFlag(1, c, graph);
        }
    }
}

void SpreadResultCurveColours(std::int32_t lightBackground) {
    TGraph* graph = ResultsGraph();
    if (graph == nullptr) {
        return;
    }
    const ResultCurveArray& curves = ResultCurves();
    const std::int32_t count = std::min(curves.Count(), GraphCurveCount(graph));
    for (int kind = kRaoSheet; kind <= kMsiSheet; ++kind) {
        std::size_t next = 0;
        // the curves a kind shows at first, then the others
        for (const bool shown : {true, false}) {
            for (std::int32_t i = 1; i <= count; ++i) {
                const ResultCurveEntry& entry = curves.At(i);
                if (entry.kind != kind || (entry.shown != 0) != shown) {
                    continue;
                }
                const Levels& l = kSpreadLevels[next++ % std::size(kSpreadLevels)];
                const RGBColour16 colour =
                    GraphLevelColour(l.red, l.green, l.blue, lightBackground);
                SetGraphColours(i, colour, colour, graph);
            }
        }
    }
}

void SetResultCurvePointCounts(std::int32_t waves, std::int32_t sections) {
    TGraph* graph = ResultsGraph();
    if (graph == nullptr) {
        return;
    }
    for (std::int32_t i = 1; i <= GraphCurveCount(graph); ++i) {
        SetGraphCurvePointCount(waves, i, graph);
        if (SectionsAlongAxis(ResultCurves().At(i).kind)) {
            SetGraphCurvePointCount(sections, i, graph);
        }
    }
}

void UpdateResultGraphAxes(std::int32_t shownKind, std::int32_t refreshBounds) {
    TGraph* graph = ResultsGraph();
    if (graph == nullptr) {
        return;
    }
    // The point counts follow the engine, so no point lies beyond its tables.
    TResultsReader& reader = ResultsReader();
    int waves = 0;
    int sections = 0;
    if (!reader.NumWaves(&waves)) {
        waves = 0;
    }
    if (!reader.NumSections(&sections)) {
        sections = 0;
    }
    SetResultCurvePointCounts(waves, sections);

    Horizontal h = ChosenHorizontal();
    switch (shownKind) {
    case kCgSpectraSheet:
        // The encounter frequency, or the frequency when the density at the wave frequency
        // is shown beside those at the encounter frequency.
        h = {AxisText(WaveFrequencyCurveShown() ? 39 : 1), ColumnUnits(3, 1)};
        break;
    case kRemoteSpectraSheet:
        h = {AxisText(1), ColumnUnits(4, 1)};
        break;
    case kMsiSheet:
        h = {AxisText(1), FreqUnitName(GetFreqUnit())};
        break;
    case kSectionalCoefficientsSheet:
        if (SectionsAlongAxis(shownKind)) {
            h = {AxisText(28), LengthUnitName(GetLengthUnit())};
        }
        break;
    default:
        break;
    }
    const std::vector<VerticalAxis> axes = VerticalAxesOf(shownKind);
    if (!axes.empty()) {
        for (const VerticalAxis& axis : axes) {
            SetGraphAxisNames(axis.system, h.name, axis.item ? AxisText(axis.item) : "not used",
                              graph);
            SetGraphAxisUnits(axis.system, h.units, axis.units, graph);
        }
        if (!(h.limit > 0.0) && FrequencyAlongAxis(shownKind)) {
            const double end = SignificantFrequencyEnd(shownKind);
            h.limit = end > 0.0 ? EndingTick(end) : 0.0;
        }
        // A limit that is not finite or not above 0 leaves the range automatic.
        const bool manual = std::isfinite(h.limit) && h.limit > 0.0;
        SetGraphXRange(1, manual ? 0 : 1, 0.0, manual ? h.limit : 0.0, graph);
    }
    if (refreshBounds) {
        for (std::int32_t i = 1; i <= GraphCurveCount(graph); ++i) {
            ResetGraphCurve(i, graph);
        }
    }
    InvalidateViewContent(kResultsGraphWindow, true);
}

void ShowResultGraphKind(std::int32_t kind) {
    TGraph* graph = ResultsGraph();
    if (graph == nullptr) {
        return;
    }
    for (std::int32_t i = 1; i <= GraphAxisCount(graph); ++i) {
        SetGraphYAxisShown(0, i, graph);
    }
    std::int32_t firstShown = 0;
    const ResultCurveArray& curves = ResultCurves();
    for (std::int32_t i = 1; i <= curves.Count(); ++i) {
        const ResultCurveEntry& entry = curves.At(i);
        const bool shown = entry.kind == kind && entry.shown != 0;
        SetGraphCurveVisible(shown ? 1 : 0, i, graph);
        if (shown) {
            SetGraphYAxisShown(1, entry.verticalAxis, graph);
            firstShown = firstShown != 0 ? firstShown : i;
        }
    }
    SetGraphReadoutCurve(firstShown != 0 ? firstShown : -1, graph);
    UpdateResultGraphAxes(kind, 1);
}
