/*
 * Creates a graph and edits its axis systems, curves, labels, font and colours, all addressed by
 * indices that start at 1. Most setters look up the element, change it and then ask the port to
 * repaint the frame rectangle; an index out of range changes no data. Point values are not copied
 * here: a curve holds a point count and cached limits, which are worked out by asking the graph's
 * data source. After the source's data changes, ResetGraphCurve has to be called to renew those
 * limits. Curves refer to axis systems by index, so deleting an axis renumbers these references.
 */
#include "graphs/graph.h"

#include <cmath>
#include <new>
#include <utility>

#include "graphs/graph_data_source.h"
#include "graphs/graph_port.h"

namespace {

// One flag serves all graphs. It is returned by reference so that SetGraphPrintFlag can assign
// through the call.
bool& PrintFlag() {
    static bool flag = false;
    return flag;
}

constexpr std::size_t kNameLength = 63;
constexpr std::size_t kUnitsLength = 31;
constexpr std::int32_t kGrowBy = 15;
constexpr std::uint16_t kLightGrey = 0xDFFF;

// The limit counts char elements: with n = 63, a text of 63 comes back whole and one of 70 loses
// its last 7. The text is taken by value so that callers can move theirs in.
std::string Cut(std::string text, std::size_t n) {
    if (text.size() > n) {
        text.resize(n);
    }
    return text;
}

// The pointer refers to the list's own element, so writes through it change the graph. A null
// graph also ends in nullptr, because the index test covers it.
GraphCurve* Curve(std::int32_t i, TGraph* graph) {
    return IsGraphCurveIndex(i, graph) ? &graph->curves.At(i) : nullptr;
}

GraphAxis* Axis(std::int32_t i, TGraph* graph) {
    return IsGraphAxisIndex(i, graph) ? &graph->axes.At(i) : nullptr;
}

// Sets a curve field and invalidates, for a valid index.
template <class Change> void ChangeCurve(std::int32_t i, TGraph* graph, Change change) {
    if (GraphCurve* curve = Curve(i, graph)) {
        change(*curve);
        InvalidateGraph(graph);
    }
}

// The result tells whether the index was valid. Setters that return std::int32_t pass it on as 1
// or 0.
template <class Change> bool ChangeAxis(std::int32_t i, TGraph* graph, Change change) {
    GraphAxis* axis = Axis(i, graph);
    if (axis == nullptr) {
        return false;
    }
    change(*axis);
    InvalidateGraph(graph);
    return true;
}

// A range whose limits are not both finite becomes automatic.
void SetRange(std::int32_t automatic, double a, double b, std::int32_t& minAuto,
              std::int32_t& maxAuto, double& min, double& max) {
    if (automatic == 0 && (!std::isfinite(a) || !std::isfinite(b))) {
        automatic = 1;
    }
    minAuto = maxAuto = automatic;
    // With a non-zero mode the old limits stay stored untouched. With 0 the two limits may come in
    // either order: 10 and -5 are stored as min -5 and max 10.
    if (automatic == 0) {
        min = std::min(a, b);
        max = std::max(a, b);
    }
}

// One argument drives both flags, so automatic steps also set the flag against minor ticks. The
// stored steps are replaced only when the mode is 0.
void SetTicks(std::int32_t automatic, double step, double minorStep, std::int32_t& tickAuto,
              std::int32_t& noMinor, double& tickStep, double& minor) {
    tickAuto = noMinor = automatic;
    if (automatic == 0) {
        tickStep = step;
        minor = minorStep;
    }
}

void StandardGraphFont(FontRecord& font) {
    // Resetting the whole record first gives the fields not set below their default values,
    // whatever the font held before.
    font = FontRecord{};
    font.styleWord = 1; // standard font 1
    font.pointSize = 8;
    font.styleByte = 0;
    font.logFont.weight = 400;
}

} // namespace

void ClearColourPair(ColourPair& pair) {
    pair = ColourPair{};
}

bool GraphPrintFlag() {
    return PrintFlag();
}

void SetGraphPrintFlag(bool flag) {
    PrintFlag() = flag;
}

// Valid indices run from 1 to Count(), so 0 and negative values fail. The null test comes first,
// which lets callers pass a null graph without a check of their own.
bool IsGraphCurveIndex(std::int32_t i, const TGraph* graph) {
    return graph != nullptr && i >= 1 && i <= graph->curves.Count();
}

bool IsGraphAxisIndex(std::int32_t i, const TGraph* graph) {
    return graph != nullptr && i >= 1 && i <= graph->axes.Count();
}

// Returns nullptr when the graph object cannot be allocated. The order of the steps matters: the
// port must be stored before the font is measured, and the first axis system must exist before the
// polar settings address it.
TGraph* NewGraph(TGraphicsPort* port, std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom, std::int32_t kind, TGraphDataSource* source) {
    TGraph* graph = new (std::nothrow) TGraph;
    if (graph == nullptr) {
        return nullptr;
    }
    graph->port = port;
    graph->curves.SetSize(0, kGrowBy);
    graph->axes.SetSize(0, kGrowBy);
    // Axis system 1 is the fallback for curves that name an invalid one, so it is added before a
    // curve can be.
    AddGraphAxis(graph);
    graph->frameRect = {left, top, right, bottom};
    graph->source = source;
    StandardGraphFont(graph->font);
    UpdateGraphFontMetrics(graph);
    graph->readoutShown = 1;
    graph->readoutX = graph->readoutY = 0.0;
    // There is no curve yet; this index becomes valid with the first AddGraphCurve.
    graph->readoutCurve = 1;
    graph->crossPattern = 12;
    graph->kind = kind;
    graph->background = {kLightGrey, kLightGrey, kLightGrey, 0, 0};
    graph->alignXTicks = graph->alignYTicks = 0;
    // A polar graph starts with a fixed x range of 0 to 180 and a step of 30, which makes six
    // steps. Both calls pass 0 as the mode, since any other value would leave these numbers
    // unused.
    if (kind == kGraphPolar) {
        SetGraphXRange(1, 0, 0.0, 180.0, graph);
        SetGraphXTicks(1, 0, 30.0, 30.0, graph);
    }
    return graph;
}

// Takes the address of the caller's pointer so that it can be cleared. A second call with the same
// holder then returns at the test below.
void DisposeGraph(TGraph** holder) {
    if (holder == nullptr || *holder == nullptr) {
        return;
    }
    (*holder)->offscreen.Release();
    delete *holder;
    *holder = nullptr;
}

// The whole frame rectangle is marked, however small the change. The null test lets setters call
// this without checking first.
void InvalidateGraph(TGraph* graph) {
    if (graph != nullptr) {
        GraphPortAccess().InvalidateArea(graph->port, graph->frameRect, true);
    }
}

void UpdateGraphFontMetrics(TGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    graph->fontMetrics = GraphPortAccess().FontMetrics(graph->port, graph->font);
    // One extra pixel separates the lines: ascent 9 and descent 2 give a line height of 12.
    graph->lineHeight = graph->fontMetrics.ascent + graph->fontMetrics.descent + 1;
}

void SetGraphFont(const FontRecord& font, TGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    graph->font = font;
    // The metrics and line height are derived from the font, so they must be renewed with it
    // before the repaint is asked for.
    UpdateGraphFontMetrics(graph);
    InvalidateGraph(graph);
}

void GetGraphFont(FontRecord* font, const TGraph* graph) {
    if (graph != nullptr && font != nullptr) {
        *font = graph->font;
    }
}

// Changes the kind alone. The range and ticks that NewGraph gives a polar graph are not applied
// here, so a caller switching to that kind sets them itself.
void SetGraphKind(std::int32_t kind, TGraph* graph) {
    if (graph != nullptr) {
        graph->kind = kind;
        InvalidateGraph(graph);
    }
}

// Stores the two values without asking for a repaint.
void SetGraphTickAlignment(std::int32_t alignX, std::int32_t alignY, TGraph* graph) {
    if (graph != nullptr) {
        graph->alignXTicks = alignX;
        graph->alignYTicks = alignY;
    }
}

void SetGraphGridMatching(std::int32_t first, std::int32_t second, TGraph* graph) {
    if (graph != nullptr) {
        graph->gridMatchFirst = first;
        graph->gridMatchSecond = second;
        InvalidateGraph(graph);
    }
}

void SetGraphReadoutShown(std::int32_t flag, TGraph* graph) {
    if (graph != nullptr) {
        graph->readoutShown = flag;
        InvalidateGraph(graph);
    }
}

void SetGraphReadoutCurve(std::int32_t i, TGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    // -1 hides the read-out but keeps readoutCurve. It then fails the index test below, so nothing
    // is switched on again; other invalid indices change nothing at all.
    if (i == -1) {
        graph->readoutShown = 0;
        InvalidateGraph(graph);
    }
    if (IsGraphCurveIndex(i, graph)) {
        graph->readoutShown = 1;
        graph->readoutCurve = i;
        InvalidateGraph(graph);
    }
}

// Appends an axis system with default values; its index is the new GraphAxisCount. InsertAt
// returns 0 on failure, and then no repaint is asked for.
void AddGraphAxis(TGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    // A list that cannot grow keeps its elements and records error 8.
    if (graph->axes.InsertAt(graph->axes.Count() + 1, GraphAxis{}) != 0) {
        InvalidateGraph(graph);
    }
}

void DeleteGraphAxis(std::int32_t i, TGraph* graph) {
    // The last axis system stays, so every curve names an existing one.
    if (!IsGraphAxisIndex(i, graph) || graph->axes.Count() == 1) {
        return;
    }
    // The curves' references are moved to the new numbering, x and y axis by the same rule. With
    // axis systems 1 to 3 and i = 2, a curve on 2 goes to 1, one on 3 goes to 2 and one on 1
    // stays.
    for (std::int32_t k = 1; k <= graph->curves.Count(); ++k) {
        GraphCurve& curve = graph->curves.At(k);
        for (std::int32_t* axis : {&curve.xAxis, &curve.yAxis}) {
            if (*axis == i) {
                *axis = 1;
            } else if (*axis > i) {
                --*axis;
            }
        }
    }
    graph->axes.RemoveAt(i);
    InvalidateGraph(graph);
}

std::int32_t GraphAxisCount(const TGraph* graph) {
    return graph != nullptr ? graph->axes.Count() : 0;
}

void SetGraphAxisNames(std::int32_t i, std::string xName, std::string yName, TGraph* graph) {
    // The strings are captured by reference so they can be moved instead of copied. That works
    // because ChangeAxis runs the lambda at most once.
    ChangeAxis(i, graph, [&](GraphAxis& axis) {
        axis.xName = Cut(std::move(xName), kNameLength);
        axis.yName = Cut(std::move(yName), kNameLength);
    });
}

void SetGraphAxisUnits(std::int32_t i, std::string xUnits, std::string yUnits, TGraph* graph) {
    ChangeAxis(i, graph, [&](GraphAxis& axis) {
        axis.xUnits = Cut(std::move(xUnits), kUnitsLength);
        axis.yUnits = Cut(std::move(yUnits), kUnitsLength);
    });
}

void SetGraphXRange(std::int32_t i, std::int32_t automatic, double a, double b, TGraph* graph) {
    ChangeAxis(i, graph, [&](GraphAxis& axis) {
        SetRange(automatic, a, b, axis.xMinAuto, axis.xMaxAuto, axis.xMin, axis.xMax);
    });
}

void SetGraphYRange(std::int32_t i, std::int32_t automatic, double a, double b, TGraph* graph) {
    ChangeAxis(i, graph, [&](GraphAxis& axis) {
        SetRange(automatic, a, b, axis.yMinAuto, axis.yMaxAuto, axis.yMin, axis.yMax);
    });
}

void SetGraphXTicks(std::int32_t i, std::int32_t automatic, double step, double minorStep,
                    TGraph* graph) {
    ChangeAxis(i, graph, [&](GraphAxis& axis) {
        SetTicks(automatic, step, minorStep, axis.xTickAuto, axis.xNoMinorTicks, axis.xTickStep,
                 axis.xMinorStep);
    });
}

// Returns 1 when the axis system exists and 0 otherwise.
std::int32_t SetGraphYTicks(std::int32_t i, std::int32_t automatic, double step, double minorStep,
                            TGraph* graph) {
    return ChangeAxis(i, graph, [&](GraphAxis& axis) {
        SetTicks(automatic, step, minorStep, axis.yTickAuto, axis.yNoMinorTicks, axis.yTickStep,
                 axis.yMinorStep);
    });
}

// Stores the rule without a repaint. SetGraphXSymmetric writes the same field, so the later of the
// two calls decides.
void SetGraphXZeroRule(std::int32_t i, std::int32_t rule, TGraph* graph) {
    if (GraphAxis* axis = Axis(i, graph)) {
        axis->xZeroRule = rule;
    }
}

void SetGraphYZeroRule(std::int32_t i, std::int32_t rule, TGraph* graph) {
    if (GraphAxis* axis = Axis(i, graph)) {
        axis->yZeroRule = rule;
    }
}

void SetGraphAxisOption(std::int32_t i, std::int32_t value, TGraph* graph) {
    ChangeAxis(i, graph, [&](GraphAxis& axis) {
        axis.option = value;
        // optionOn is derived from the value: 5 and -1 both give 1, and 0 gives 0.
        axis.optionOn = value != 0 ? 1 : 0;
    });
}

std::int32_t SetGraphXSymmetric(std::int32_t i, std::int32_t flag, TGraph* graph) {
    return ChangeAxis(i, graph, [&](GraphAxis& axis) {
        axis.xSymmetric = flag;
        // The zero rule follows the flag in both directions, so switching symmetry off also resets
        // a rule set earlier with SetGraphXZeroRule.
        axis.xZeroRule = flag != 0 ? 1 : 0;
    });
}

void SetGraphYSymmetric(std::int32_t i, std::int32_t flag, TGraph* graph) {
    ChangeAxis(i, graph, [&](GraphAxis& axis) {
        axis.ySymmetric = flag;
        axis.yZeroRule = flag != 0 ? 1 : 0;
    });
}

// The flag comes before the index here, unlike in SetGraphXSymmetric. Both have the same type, so
// the compiler accepts swapped arguments.
std::int32_t SetGraphXAxisShown(std::int32_t flag, std::int32_t i, TGraph* graph) {
    return ChangeAxis(i, graph, [&](GraphAxis& axis) { axis.xAxisShown = flag; });
}

void SetGraphYAxisShown(std::int32_t flag, std::int32_t i, TGraph* graph) {
    ChangeAxis(i, graph, [&](GraphAxis& axis) { axis.yAxisShown = flag; });
}

// Reads the curve's points through the source before it returns, so the source must already be
// able to answer for the new index and pointCount points.
void AddGraphCurve(std::int32_t pointCount, std::int32_t xAxis, std::int32_t yAxis,
                   std::string name, TGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    GraphCurve fresh;
    fresh.pointCount = pointCount;
    fresh.fillPattern = 1; // every port of the program draws in colour
    fresh.linePattern = 1;
    fresh.type = 1;
    fresh.labelMode = 0;
    fresh.colours.fore = {0, 0, 0, 0, 0};
    fresh.colours.back = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0};
    fresh.visible = 1;
    fresh.showLabels = 0;
    fresh.name = Cut(std::move(name), kNameLength);
    // The label starts as a copy of the cut name. The two are separate afterwards:
    // SetGraphCurveName leaves the label alone.
    fresh.label = fresh.name;
    fresh.labelAlignH = 1;
    // -2 is the code for above the point in GraphLabelRect.
    fresh.labelAlignV = -2;
    // An invalid axis index falls back to 1 rather than rejecting the curve. DeleteGraphAxis keeps
    // the last axis system, so 1 stays usable.
    fresh.xAxis = IsGraphAxisIndex(xAxis, graph) ? xAxis : 1;
    fresh.yAxis = IsGraphAxisIndex(yAxis, graph) ? yAxis : 1;
    fresh.labels.SetSize(0, kGrowBy);
    const std::int32_t n = graph->curves.Count() + 1;
    if (graph->curves.InsertAt(n, fresh) == 0) {
        return;
    }
    // This finds the curve by its index, so it has to come after the insertion.
    UpdateGraphCurveBounds(n, graph);
    InvalidateGraph(graph);
}

// Later curves move down by one: without curve 2, the former curve 3 is asked for as curve 2. The
// data source is addressed by these indices, so its numbering has to follow.
void DeleteGraphCurve(std::int32_t i, TGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    if (IsGraphCurveIndex(i, graph)) {
        graph->curves.RemoveAt(i);
    }
    InvalidateGraph(graph);
}

std::int32_t GraphCurveCount(const TGraph* graph) {
    return graph != nullptr ? graph->curves.Count() : 0;
}

void SetGraphCurvePointCount(std::int32_t n, std::int32_t i, TGraph* graph) {
    if (GraphCurve* curve = Curve(i, graph)) {
        // The count must be stored first, because the reset reads points 1 to pointCount.
        curve->pointCount = n;
        ResetGraphCurve(i, graph);
    }
}

// Call this after the source's values change, since the cached limits are not renewed by a repaint
// request. Returns 1 for a valid curve, else 0.
std::int32_t ResetGraphCurve(std::int32_t i, TGraph* graph) {
    if (!IsGraphCurveIndex(i, graph)) {
        return 0;
    }
    UpdateGraphCurveBounds(i, graph);
    InvalidateGraph(graph);
    return 1;
}

void UpdateGraphCurveBounds(std::int32_t i, TGraph* graph) {
    GraphCurve* curve = Curve(i, graph);
    if (curve == nullptr) {
        return;
    }
    // These limits of 0 to 1 remain when there are no points, no source or no finite point, so the
    // range still has a width.
    curve->xMax = curve->yMax = 1.0;
    curve->xMin = curve->yMin = 0.0;
    if (curve->pointCount < 1 || graph->source == nullptr) {
        return;
    }
    // Points that are not finite are passed over.
    std::int32_t finite = 0;
    double x0 = 0.0;
    double x1 = 0.0;
    double y0 = 0.0;
    double y1 = 0.0;
    for (std::int32_t k = 1; k <= curve->pointCount; ++k) {
        double x = 0.0;
        double y = 0.0;
        graph->source->GetCurvePoint(i, k, &x, &y);
        // One bad coordinate drops the whole point, so its good coordinate does not widen the
        // other axis either.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            continue;
        }
        // The first finite point seeds all four limits. Starting from the zeros above would pull 0
        // into the range: x values 5 and 8 must give 5 to 8, not 0 to 8.
        if (finite++ == 0) {
            x0 = x1 = x;
            y0 = y1 = y;
        } else {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (finite == 0) {
        return;
    }
    if (finite == 1) {
        // One point v gives min(0, v)..max(0, v); a value of 0 gives 0..1.
        const auto extent = [](double v, double& min, double& max) {
            min = std::min(0.0, v);
            max = v == 0.0 ? 1.0 : std::max(0.0, v);
        };
        // Each axis is extended on its own: a single point (5, -3) gives x from 0 to 5 and y from
        // -3 to 0.
        extent(x0, curve->xMin, curve->xMax);
        extent(y0, curve->yMin, curve->yMax);
        return;
    }
    // Two or more points are taken as found, without extending to 0. If all have x = 4, xMin and
    // xMax are both 4.
    curve->xMin = x0;
    curve->xMax = x1;
    curve->yMin = y0;
    curve->yMax = y1;
}

// The drawing code reads 1 as a polyline, 2 to 6 as markers and 7 as stacked markers. The value is
// stored unchecked.
void SetGraphCurveType(std::int32_t type, std::int32_t i, TGraph* graph) {
    ChangeCurve(i, graph, [&](GraphCurve& curve) { curve.type = type; });
}

void SetGraphCurveLabelMode(std::int32_t mode, std::int32_t i, TGraph* graph) {
    ChangeCurve(i, graph, [&](GraphCurve& curve) { curve.labelMode = mode; });
}

void SetGraphCurveLabelAlign(std::int32_t h, std::int32_t v, std::int32_t i, TGraph* graph) {
    ChangeCurve(i, graph, [&](GraphCurve& curve) {
        curve.labelAlignH = h;
        curve.labelAlignV = v;
    });
}

void SetGraphCurveLabel(std::string text, std::int32_t i, TGraph* graph) {
    ChangeCurve(i, graph,
                [&](GraphCurve& curve) { curve.label = Cut(std::move(text), kNameLength); });
}

void SetGraphCurveName(std::string text, std::int32_t i, TGraph* graph) {
    ChangeCurve(i, graph,
                [&](GraphCurve& curve) { curve.name = Cut(std::move(text), kNameLength); });
}

std::int32_t SetGraphCurvePattern(std::int32_t pattern, std::int32_t i, TGraph* graph) {
    // ChangeCurve returns nothing, so the index is tested here to give the caller 1 or 0.
    if (!IsGraphCurveIndex(i, graph)) {
        return 0;
    }
    ChangeCurve(i, graph, [&](GraphCurve& curve) { curve.fillPattern = pattern; });
    return 1;
}

void SetGraphCurveVisible(std::int32_t flag, std::int32_t i, TGraph* graph) {
    ChangeCurve(i, graph, [&](GraphCurve& curve) { curve.visible = flag; });
}

// Sets showLabels, which AddGraphCurve starts at 0, so a new curve's labels stay hidden until this
// is called.
void SetGraphCurveFlag(std::int32_t flag, std::int32_t i, TGraph* graph) {
    ChangeCurve(i, graph, [&](GraphCurve& curve) { curve.showLabels = flag; });
}

void SetGraphColours(std::int32_t i, RGBColour16 fore, RGBColour16 back, TGraph* graph) {
    // Index 0 stands for the graph itself: fore becomes the background, back is ignored, and no
    // repaint is asked for.
    if (graph != nullptr && i == 0) {
        graph->background = fore;
        return;
    }
    ChangeCurve(i, graph, [&](GraphCurve& curve) { curve.colours = {fore, back}; });
}

// Both pointers must be valid, as they are written before any test. Index 0 gives the background
// in both, and an invalid index leaves default colours.
void GetGraphColours(std::int32_t i, RGBColour16* fore, RGBColour16* back, const TGraph* graph) {
    *fore = RGBColour16{};
    *back = RGBColour16{};
    if (graph != nullptr && i == 0) {
        *fore = *back = graph->background;
    } else if (IsGraphCurveIndex(i, graph)) {
        *fore = graph->curves.At(i).colours.fore;
        *back = graph->curves.At(i).colours.back;
    }
}

// Adds to the curve's list of labels, which is separate from its own label field. The text is not
// cut to a length, and no repaint is asked for.
void AddGraphCurveLabel(std::int32_t i, double x, double y, std::string text, TGraph* graph) {
    if (GraphCurve* curve = Curve(i, graph)) {
        curve->labels.InsertAt(curve->labels.Count() + 1, GraphLabel{std::move(text), x, y});
    }
}

// Empties the list filled by AddGraphCurveLabel; the curve's own label text stays. The caller has
// to ask for a repaint.
void ClearGraphCurveLabels(std::int32_t i, TGraph* graph) {
    if (GraphCurve* curve = Curve(i, graph)) {
        curve->labels.SetSize(0);
    }
}
