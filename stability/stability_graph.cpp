// The stability graph's curves and axis systems, by graph kind.
#include "stability/stability_graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/graphics_port.h"
#include "foundation/alerts.h" // ParamSubstitute
#include "foundation/check.h"
#include "foundation/display_units.h"
#include "foundation/rgb_colour.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "graphs/graph.h"
#include "sections/down_flooding.h"
#include "sections/stage_hydrostatics.h" // UpdateStageSectionalAreaCurve
#include "sections/stage_records.h"
#include "stability/analysis_state.h"
#include "stability/criteria_catalogue.h"
#include "stability/gz_curve.h"
#include "stability/strength_results.h"
#include "tanks/damage_cases.h"
#include "tanks/heel_stages.h" // HeelToPort
#include "tanks/stability_graph_source.h"
#include "tanks/stability_settings.h"
#include "tanks/stability_tables.h"
#include "tanks/tank_list.h"
#include "views/sectional_area.h"

namespace {

// Builds the curves, labels and axis systems of the stability graph for the chosen graph kind.
// CreateStabilityGraph makes the single graph object and ties it to a point source;
// RebuildStabilityGraph then empties it, calls one builder by kind and colours the curves. The
// builders fix how many points a curve has, but not the points themselves. The GZ builder also
// notes the numbers of its companion curves in slots kept beside the graph, because which
// companions exist varies with the criteria and the results. A rebuild takes place only while the
// criteria are marked dirty, and it clears that mark.
constexpr int kTexts = 5167;
constexpr int kGZNames = 5119;
constexpr int kHydrostaticNames = 5120;
constexpr int kFormNames = 5121;
constexpr int kAxisNames = 5122;
constexpr int kHydrostaticAxes = 5123;
constexpr int kCalibrationUnits = 5124;
constexpr int kCalibrationNames = 5125;
constexpr int kCalibrationAxes = 5126;
constexpr int kKNNames = 5111;
constexpr int kHydroTitles = 5102;
constexpr int kMarkNames = 150;
constexpr int kSACNames = 140;
constexpr int kStrengthNames = 5151;

constexpr int kMaxGZLabel = 19;
constexpr int kGfMoName = 21;
constexpr int kGfMoLabel = 22;
constexpr int kDegreesUnits = 31;
constexpr int kLimitingKGName = 32;
constexpr int kSectionalAreaName = 33;
constexpr int kDownFloodingLabel = 58;
constexpr int kStationPosition = 5;

constexpr int kGfMoCriterion = 6;
constexpr int kHSCCriterion = 35;
constexpr int kIntactCase = 1;

constexpr int kLineCurve = 1;
constexpr int kMarkerCurve = 2;
constexpr int kStagePointCurve = 6;

// Ties a criterion to the name of its curve and to the slot that receives the curve's number. The
// slot is held apart from the table order, so reordering the rows changes the order of the curves
// but not the meaning of a slot. Criterion 35 fills two rows and is the one whose name differs
// between the intact and damaged cases.
struct THeelingArm {
    int criterion;
    int intactItem;  // of kTexts
    int damagedItem; // the name in a damaged case
    int slot;        // index in TGZCurveNumbers::heelingArms
};
// In the order the curves are added.
constexpr THeelingArm kHeelingArms[] = {
    {8, 23, 23, 0},  {16, 24, 24, 1}, {15, 25, 25, 3}, {18, 26, 26, 4}, {17, 27, 27, 2},
    {22, 28, 28, 5}, {23, 29, 29, 6}, {24, 30, 30, 7}, {35, 53, 54, 8}, {35, 55, 56, 9},
};

// The slots are rewritten by a GZ build and cleared by ResetStabilityGraph. Building another kind
// leaves them as they were, so their numbers apply only while the graph shows the GZ curve.
struct TGraphModule {
    TGraph* graph = nullptr;
    TGZGraphCurveSlots slots;
};

TGraphModule& StabilityGraphModule() {
    static TGraphModule module;
    return module;
}

std::string Text(int list, int item) {
    return GetIndString(list, item);
}

std::string LengthName() {
    return LengthUnitName(GetLengthUnit());
}

std::string MassName() {
    return MassUnitName(GetMassUnit(), false);
}

double Length(double metres) {
    return LengthToUnit(metres, GetLengthUnit());
}

std::string LengthText(double metres) {
    return LengthToString(metres, GetLengthUnit(), 3, true, false, false);
}

// Curve k's colour: entry k of the table (entries 1..50 repeat beyond), or black.
RGBColour16 CurveColour(int k, int colour) {
    if (colour == 0) {
        return RGBColour16{};
    }
    // Entry 0 is kept for the graph itself. Curve 50 takes entry 49 % 50 + 1 = 50 and curve 51
    // starts again at entry 1; a plain k % 50 would give curve 50 the graph's own colour.
    const GraphColour& c = GraphColourAt((k - 1) % (kGraphColours - 1) + 1);
    return RGBColour16{c.red, c.green, c.blue, 0, 0};
}

// Without colour the graph itself is white, against the black curves of CurveColour; with colour
// it takes entry 0, which no curve uses.
RGBColour16 GraphOwnColour(int colour) {
    if (colour == 0) {
        return RGBColour16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0};
    }
    const GraphColour& c = GraphColourAt(0);
    return RGBColour16{c.red, c.green, c.blue, 0, 0};
}

// A curve on axis systems xAxis and 1 with flag 1 and type 1; its number.
int AddCurve(TGraph* graph, int key, const std::string& name, int xAxis = 1) {
    AddGraphCurve(key, xAxis, 1, name, graph);
    // The new curve is the last one, so the count is its number. Callers keep this value to set
    // the label, type or slot afterwards.
    const int n = GraphCurveCount(graph);
    SetGraphCurveFlag(1, n, graph);
    SetGraphCurveType(kLineCurve, n, graph);
    return n;
}

void Label(TGraph* graph, int curve, const std::string& text, int mode, int h, int v) {
    SetGraphCurveLabel(text, curve, graph);
    SetGraphCurveLabelMode(mode, curve, graph);
    SetGraphCurveLabelAlign(h, v, curve, graph);
}

void AxisTexts(TGraph* graph, int axis, const std::string& xName, const std::string& xUnits,
               const std::string& yName, const std::string& yUnits) {
    SetGraphAxisNames(axis, xName, yName, graph);
    SetGraphAxisUnits(axis, xUnits, yUnits, graph);
}

void ClearGraph(TGraph* graph) {
    // Deleting from the end leaves the numbers of the remaining curves alone. The curves go before
    // the axis systems because they refer to them.
    for (int i = GraphCurveCount(graph); i >= 1; --i) {
        DeleteGraphCurve(i, graph);
    }
    SetGraphAxisOption(1, 0, graph);
    // Stops at 2: axis system 1 stays, and the builders write to it without adding it.
    for (int i = GraphAxisCount(graph); i >= 2; --i) {
        DeleteGraphAxis(i, graph);
    }
}

// Kind 0: the GZ curve with the criteria's companions.
void BuildGZGraph(TGraph* graph) {
    TGZGraphCurveSlots& slots = StabilityGraphModule().slots;
    // Cleared first because the companions below are conditional. A slot whose curve is not added
    // this time must not keep a number from an earlier build.
    slots = TGZGraphCurveSlots{};
    SetGraphKind(0, graph);
    // Analyses other than limiting KG show the large-angle run, including those that have no GZ
    // curve of their own.
    const int kind = AnalysisKind() == analysis_kind::limitingKG ? analysis_kind::limitingKG
                                                                 : analysis_kind::largeAngle;
    const THydroStageArray& stages = StageArrayOf(kind);
    const StageRunState& run = StageRunStateOf(kind);
    // Must precede the calls below for the point count, the angle of maximum GZ and the GZ at an
    // angle, which all read the curve built here.
    BuildGZCurve(stages, run);
    // At least two stages are needed before a maximum, a GM line or the heeling arms are shown;
    // below that the GZ curve stands without them.
    const bool reached = run.reachedStage > 1;

    const int gz =
        AddCurve(graph, std::max(2, static_cast<int>(GZPointCount())), Text(kGZNames, 2));
    // Stays empty until two stages are reached. It is used again further down as the name of the
    // stage-point curve.
    std::string maxLabel;
    double maxAngle = 0.0;
    if (reached) {
        maxAngle = AngleOfMaxGZ();
        maxLabel = Text(kTexts, kMaxGZLabel);
        ParamSubstitute(&maxLabel, LengthText(GZAt(maxAngle)), NumToStr(maxAngle, 1, true), "", "");
        Label(graph, gz, maxLabel, 2, 0, -2);
    }

    double floodAngle = 0.0;
    std::string floodPoint;
    // The angle is asked for only when points are defined, and the curve is added only when the
    // call finds one; it fills in both the angle and the point's name.
    if (DownFloodingPointCount() >= 1 && MinDownFloodingAngle(&floodAngle, &floodPoint) != 0) {
        std::string text = Text(kTexts, kDownFloodingLabel);
        ParamSubstitute(&text, floodPoint, NumToStr(floodAngle, 2, true), "", "");
        const int c = AddCurve(graph, 3, text);
        // With one stage the angle of maximum GZ is unknown: labelled as when it lies below.
        if (reached && maxAngle > floodAngle) {
            // The curve at the smaller angle gets horizontal alignment -1 and the other 0, which
            // keeps the two labels apart. With the maximum at 45 degrees and flooding at 30, the
            // flooding label gets -1 and the GZ label keeps its 0.
            Label(graph, c, text, 2, -1, -2);
        } else {
            Label(graph, c, text, 2, 0, -2);
            // The reverse case, for example a maximum at 30 and flooding at 45: the GZ label,
            // aligned at 0 when it was made, is moved to -1. Equal angles come here too.
            SetGraphCurveLabelAlign(-1, -2, gz, graph);
        }
        slots.downFlooding = c;
    }

    if (reached && StabilityCriteria(kGfMoCriterion).enabled != 0) {
        const double gm = UprightGM(stages);
        // Building the graph has a side effect here: the GM found from the stages is stored as the
        // criterion's actual value, not just drawn.
        CriteriaResults(kGfMoCriterion).actual = gm;
        const std::string name = Text(kTexts, kGfMoName);
        std::string text = Text(kTexts, kGfMoLabel);
        ParamSubstitute(&text, name, LengthText(gm), "", "");
        // The curve carries the plain name, while the label adds the GM in the display length
        // unit.
        const int c = AddCurve(graph, 3, name);
        Label(graph, c, text, 1, 0, 2);
        slots.metacentricHeight = c;
    }

    const bool intact = DamageCases().CurrentCaseIndex() == kIntactCase;
    for (const THeelingArm& arm : kHeelingArms) {
        if (!reached || StabilityCriteria(arm.criterion).enabled == 0) {
            continue;
        }
        const std::string name = Text(kTexts, intact ? arm.intactItem : arm.damagedItem);
        const int c = AddCurve(graph, kHeelingArmPoints, name);
        SetGraphCurveLabelMode(1, c, graph);
        // The array is indexed by the row's own slot, not by the loop position: criterion 15 is
        // third in the table but goes to slot 3, and criterion 17 is fifth but goes to slot 2.
        slots.heelingArms[static_cast<std::size_t>(arm.slot)] = c;
    }

    // The stages get a curve of their own only when the GZ curve is smoothed. It has one point per
    // reached stage, and at least one.
    if (GZCurveSmoothed() != 0) {
        const int c = AddCurve(graph, std::max(1, run.reachedStage), maxLabel);
        SetGraphCurveType(kStagePointCurve, c, graph);
        slots.stagePoints = c;
    }

    const std::string heelName = Text(kGZNames, HeelToPort() != 0 ? 3 : 1);
    AxisTexts(graph, 1, heelName, Text(kTexts, kDegreesUnits), Text(kGZNames, 2), LengthName());
    SetGraphCurveType(kLineCurve, gz, graph);
    // The heel axis runs from the first stage to the last one of the run's stage count, not the
    // last one reached. Fewer than two stages give no span, so 0 to 180 degrees is used.
    if (run.stageCount > 1) {
        SetGraphXRange(1, 0, stages.At(1).T[stage_value::heel],
                       stages.At(run.stageCount).T[stage_value::heel], graph);
    } else {
        SetGraphXRange(1, 0, 0.0, 180.0, graph);
    }
    SetGraphYRange(1, reached ? 1 : 0, 0.0, 1.0, graph);
}

int HydrostaticsReached() {
    return StageRunStateOf(analysis_kind::uprightHydrostatics).reachedStage;
}

// A curve over the upright-hydrostatics stages: lines through them, or marks with labels
// for a single stage.
void AddHydrostaticCurve(TGraph* graph, const std::string& name, int xAxis) {
    const int reached = HydrostaticsReached();
    // The curve gets two points even when one stage or none has been reached; the marker type set
    // below then replaces the line.
    const int c = AddCurve(graph, std::max(2, reached), name, xAxis);
    if (reached <= 1) {
        SetGraphCurveType(kMarkerCurve, c, graph);
        SetGraphCurveLabelMode(3, c, graph);
    }
}

// The drafts of the upright-hydrostatics run, above the datum, in the length unit.
void DraftRange(TGraph* graph) {
    const int n = StageRunStateOf(analysis_kind::uprightHydrostatics).stageCount;
    const THydroStageArray& stages = StageArrayOf(analysis_kind::uprightHydrostatics);
    double low = 0.0, high = 0.0;
    // Stage n gives the lower end and stage 1 the upper, so the run is taken to go from the
    // deepest draft to the shallowest.
    if (n >= 2) {
        low = Length(DraftAboveDatum(stages.At(n).T[stage_value::draftMidships]));
        high = Length(DraftAboveDatum(stages.At(1).T[stage_value::draftMidships]));
    } else if (n == 1 && stages.At(1).T[stage_value::draftMidships] != 0.0) {
        const double t = stages.At(1).T[stage_value::draftMidships];
        low = Length(0.9 * t);
        high = Length(DraftAboveDatum(1.1 * t));
    } else {
        // With no draft computed yet, the axis runs from 0 to the final draft of the set-up.
        high = Length(DraftAboveDatum(HydrostaticsSetupDrafts().final));
    }
    SetGraphYRange(1, 0, low, high, graph);
}

// Kind 1: each quantity over the draft, on its own horizontal axis system.
void BuildHydrostaticsGraph(TGraph* graph) {
    // This number is the graph object's own kind, not the stability graph kind. Graphs with draft
    // or tank filling on the vertical axis use 1, and the others use 0.
    SetGraphKind(1, graph);
    const std::int32_t length = GetLengthUnit();
    const bool metric = IsMetricLengthUnit() != 0;
    for (int k = 1; k <= 10; ++k) {
        // Curves that share a unit and scale share a horizontal axis system. Curve 1 uses system
        // 1, curves 2 and 3 system 2, curves 4 to 6 system 3, and curves 7 to 10 systems 4 to 7.
        if (k == 2 || k == 4 || k == 7 || k == 8 || k == 9 || k == 10) {
            AddGraphAxis(graph);
        }
        // The newest system is the current one. This relies on ClearGraph having left exactly one,
        // or the axis titles, which are looked up by this number, would no longer match.
        const int axis = GraphAxisCount(graph);
        const std::string units = k == 1   ? MassName()
                                  : k <= 3 ? AreaUnitName(length)
                                  : k <= 8 ? LengthName()
                                  : k == 9 ? TPcUnitText()
                                           : MTcUnitText();
        AxisTexts(graph, axis, Text(kHydrostaticAxes, axis), units, Text(kAxisNames, 1),
                  LengthName());
        SetGraphXRange(axis, 1, 0.0, 1.0, graph);
        const std::string name = k <= 8   ? Text(kHydrostaticNames, k)
                                 : k == 9 ? Text(kHydroTitles, metric ? 26 : 28)
                                          : Text(kHydroTitles, metric ? 27 : 29);
        AddHydrostaticCurve(graph, name, axis);
    }
    // One range is enough, because AddCurve puts each curve on vertical axis 1 whatever its
    // horizontal system.
    DraftRange(graph);
}

// Kind 2: the coefficients of form over the draft.
void BuildCurvesOfFormGraph(TGraph* graph) {
    SetGraphKind(1, graph);
    for (int k = 1; k <= 4; ++k) {
        // All four coefficients are without unit, so they share axis system 1.
        AddHydrostaticCurve(graph, Text(kFormNames, k), 1);
    }
    AxisTexts(graph, 1, Text(kAxisNames, 3), "", Text(kAxisNames, 1), LengthName());
    SetGraphXRange(1, 1, 0.0, 1.0, graph);
    DraftRange(graph);
}

void BuildLimitingKGGraph(TGraph* graph) {
    SetGraphKind(0, graph);
    AddCurve(graph, StageModule().limitKGDisplacementCount, Text(kTexts, kLimitingKGName));
    AxisTexts(graph, 1, Text(kAxisNames, 2), MassName(), Text(kAxisNames, 4), LengthName());
    SetGraphXRange(1, 1, 0.0, 1.0, graph);
    SetGraphYRange(1, 1, 0.0, 1.0, graph);
}

// Kind 4: one KN curve per heel stage over the displacements.
void BuildCrossCurvesGraph(TGraph* graph) {
    SetGraphKind(0, graph);
    // For this record the stage count holds the number of displacements. The clamp keeps the later
    // index into knDisplacements within its bounds.
    const int displacements =
        std::clamp(AnalysisSettingsOf(kKNDisplacementRecord).stageCount, 0, kKNDisplacements);
    const int heels = StageRunStateOf(analysis_kind::knValues).stageCount;
    const THydroStageArray& stages = StageArrayOf(analysis_kind::knValues);
    // Bounded by the array as well as by the run's count, so a count larger than the stored stages
    // reads nothing beyond them.
    for (int i = 1; i <= heels && i <= stages.Count(); ++i) {
        // The curve is named by the size of the heel, whatever its side: -29.6 becomes 30.
        const double heel = std::round(std::fabs(stages.At(i).T[stage_value::appliedHeel]));
        AddCurve(graph, std::max(2, displacements),
                 NumToStr(heel, 0, true) + Text(kTexts, kDegreesUnits) + "  " + Text(kKNNames, 2));
    }
    if (displacements >= 1) {
        const double* d = StageModule().knDisplacements;
        const double a = MassToUnit(d[1], GetMassUnit());
        const double b = MassToUnit(d[displacements], GetMassUnit());
        // The displacements may have been entered in either order, so the ends are sorted. Both
        // are converted first to match the axis unit.
        SetGraphXRange(1, 0, std::min(a, b), std::max(a, b), graph);
    } else {
        SetGraphXRange(1, 0, 0.0, 0.0, graph);
    }
    SetGraphYRange(1, 1, 0.0, 1.0, graph);
    AxisTexts(graph, 1, Text(kKNNames, 1), MassName(), Text(kKNNames, 2), LengthName());
}

// Kind 5: the sectional-area curve with the perpendicular and midship marks.
void BuildSectionalAreaGraph(TGraph* graph) {
    const int kind = AnalysisKind();
    // Refreshes the curve from the stage on display before its station count is read below. For KN
    // values, a kind outside 1..7 or no shown stage, the curve stays as it was last computed.
    if (kind >= 1 && kind <= 7 && kind != analysis_kind::knValues) {
        const int shown = StageRunStateOf(kind).shownStage;
        const THydroStageArray& stages = StageArrayOf(kind);
        if (shown >= 1 && shown <= stages.Count()) {
            UpdateStageSectionalAreaCurve(stages.At(shown));
        }
    }
    SetGraphKind(0, graph);
    AddCurve(graph, GetSACStationCount(), Text(kTexts, kSectionalAreaName));
    const int q = GetSACQuantity();
    AxisTexts(graph, 1, Text(kSACNames, kStationPosition), LengthName(), SACVerticalAxisName(q),
              SACVerticalUnitText(q));
    SetGraphXRange(1, 1, 0.0, 1.0, graph);
    SetGraphYRange(1, 1, 0.0, 1.0, graph);
    for (const int item : {1, 7, 2}) { // AP, MS, FP
        const std::string name = Text(kMarkNames, item);
        const int c = AddCurve(graph, 3, name);
        SetGraphCurveLabel(name, c, graph);
        SetGraphCurveLabelMode(1, c, graph);
    }
}

// Kind 6: the calibration curves of the chosen tank over its filling.
void BuildCalibrationGraph(TGraph* graph) {
    SetGraphKind(1, graph);
    const int tank = CalibrationGraphTank();
    // Without a valid tank there are no rows, and the curves below are still added with two points
    // each, so the axes and names remain.
    const int rows = TankIndexValid(tank) ? TankAt(tank).calibrationRowCount : 0;
    for (int k = 1; k <= 7; ++k) {
        // Curves 1 and 2 use axis system 1, curve 3 the mass system 2, curves 4 to 6 system 3 and
        // curve 7 the moment system 4. Systems 1 and 3 are both lengths but keep separate scales.
        if (k == 3 || k == 4 || k == 7) {
            AddGraphAxis(graph);
        }
        const int axis = GraphAxisCount(graph);
        const std::string units = k == 3   ? MassName()
                                  : k == 7 ? MomentUnitName(GetLengthUnit(), GetMassUnit())
                                           : LengthName();
        AxisTexts(graph, axis, Text(kCalibrationAxes, axis), units, "", Text(kCalibrationUnits, 1));
        SetGraphXRange(axis, 1, 0.0, 1.0, graph);
        AddCurve(graph, std::max(2, rows), Text(kCalibrationNames, k), axis);
    }
    SetGraphYRange(1, 0, 0.0, 100.0, graph);
}

void BuildStrengthGraph(TGraph* graph, int colour) {
    SetGraphKind(0, graph);
    AxisTexts(graph, 1, Text(kStrengthNames, 1), LengthName(), Text(kStrengthNames, 2),
              StrengthLoadUnitText());
    for (int j = 1; j <= kStrengthCurves; ++j) {
        // The curve names start at item 5, after the axis names: curve 1 takes item 5. Two points
        // is only the starting size, set before SetupStrengthGraph runs.
        AddCurve(graph, 2, Text(kStrengthNames, j + 4));
    }
    SetGraphXRange(1, 1, 0.0, 14.0, graph);
    SetGraphYRange(1, 1, -50.0, 50.0, graph);
    // Coloured here, ahead of SetupStrengthGraph, so that whatever it sets on the curves stands.
    // RebuildStabilityGraph leaves this kind out of its own colouring for the same reason.
    for (int k = 1; k <= GraphCurveCount(graph); ++k) {
        const RGBColour16 c = CurveColour(k, colour);
        SetGraphColours(k, c, c, graph);
    }
    SetupStrengthGraph(graph);
}

// Used for a graph kind outside the known ones, so the graph always has one curve and valid
// ranges.
void BuildPlaceholderGraph(TGraph* graph) {
    SetGraphKind(0, graph);
    AddCurve(graph, 2, "");
    SetGraphXRange(1, 0, 0.0, 1.0, graph);
    SetGraphYRange(1, 0, 0.0, 1.0, graph);
    SetGraphAxisNames(1, "x", "y", graph);
}

} // namespace

// Answers a reference into the settings record, so a caller can change the kind through it.
// Changing it rebuilds nothing; the criteria must be marked dirty and the graph rebuilt.
std::int32_t& StabilityGraphKind() {
    return StabilitySettingsRecord().graphKind;
}

const TGZGraphCurveSlots& GZGraphCurveSlots() {
    return StabilityGraphModule().slots;
}

void CreateStabilityGraph(TGraphicsPort* port) {
    CORVALIND_CHECK(port != nullptr, "the stability graph needs a drawing port");
    // There is one graph at a time, so an earlier one is released before its pointer is replaced.
    DisposeStabilityGraph();
    platform::Rect r;
    port->GetPortRect(&r);
    TGraph* graph =
        NewGraph(port, r.left, r.top, r.right, r.bottom, 0, &StabilityGraphPointSource());
    SetGraphGridMatching(MatchGraphGridlines(), MatchGraphGridlines(), graph);
    // A provisional curve until the first rebuild, when ClearGraph removes it.
    AddGraphCurve(0, 1, 1, "??", graph);
    StabilityGraphModule().graph = graph;
}

TGraph* StabilityGraph() {
    return StabilityGraphModule().graph;
}

void DisposeStabilityGraph() {
    // Handed the address of the stored pointer, not a copy of it. The pointer is still null when
    // the first graph is created.
    DisposeGraph(&StabilityGraphModule().graph);
}

void RebuildStabilityGraph(int colour) {
    TGraph* graph = StabilityGraphModule().graph;
    // Nothing is rebuilt unless the mark is set. Without a graph the mark is cleared as well, so a
    // change marked before the graph exists has to be marked again once it does.
    if (IsCriteriaDirty() == 0 || graph == nullptr) {
        ClearCriteriaDirty();
        return;
    }
    const RGBColour16 own = GraphOwnColour(colour);
    // Curve number 0 addresses the graph itself, not a curve.
    SetGraphColours(0, own, own, graph);
    // The builders count on this: they number their curves from 1 and assume that axis system 1
    // alone exists.
    ClearGraph(graph);
    const int kind = StabilityGraphKind();
    switch (kind) {
    case stability_graph_kind::gz:
        BuildGZGraph(graph);
        break;
    case stability_graph_kind::hydrostatics:
        BuildHydrostaticsGraph(graph);
        break;
    case stability_graph_kind::curvesOfForm:
        BuildCurvesOfFormGraph(graph);
        break;
    case stability_graph_kind::limitingKG:
        BuildLimitingKGGraph(graph);
        break;
    case stability_graph_kind::crossCurves:
        BuildCrossCurvesGraph(graph);
        break;
    case stability_graph_kind::sectionalArea:
        BuildSectionalAreaGraph(graph);
        break;
    case stability_graph_kind::tankCalibrations:
        BuildCalibrationGraph(graph);
        break;
    case stability_graph_kind::strength:
        BuildStrengthGraph(graph, colour);
        break;
    default:
        BuildPlaceholderGraph(graph);
        break;
    }
    // Colours follow the final curve numbers, so this waits until the builder has added its last
    // curve.
    if (kind != stability_graph_kind::strength) {
        for (int k = 1; k <= GraphCurveCount(graph); ++k) {
            const RGBColour16 c = CurveColour(k, colour);
            SetGraphColours(k, c, c, graph);
        }
    }
    ClearCriteriaDirty();
}

void ResetStabilityGraph() {
    DisposeStabilityGraph();
    // The slots number curves of the graph just released, so they are cleared with it.
    StabilityGraphModule().slots = TGZGraphCurveSlots{};
}
