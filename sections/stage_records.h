// The stage records of the loading-condition hydrostatics: THydroStage and its array, the
// settings record of each analysis kind (1..8, and a second one for the KN displacements), the
// specified condition, the further state of the analyses and their resets. Lengths in design
// units, angles in degrees.
#pragma once

#include <cstdint>

#include "foundation/dyn_array.h"
#include "foundation/vectors.h" // Point3D
#include "geometry/curve_array.h"
#include "geometry/surface.h" // TSurfaceMesh

#include <vector>

inline constexpr int kStageValues = 52; // T[0]..T[51]
inline constexpr int kKNDisplacements = 50;
inline constexpr int kLimitKGEntries = 100;

// Indices of the stage values used here (the others are the stage hydrostatics' results).
namespace stage_value {
inline constexpr int appliedHeel = 0;
inline constexpr int appliedTrim = 1;
inline constexpr int draftMidships = 9;
inline constexpr int sinkage = 19;
inline constexpr int heel = 20;
inline constexpr int trim = 21;
inline constexpr int buoyancyX = 22;
inline constexpr int flotationX = 29;
inline constexpr int pivotX = 35;
inline constexpr int pivotY = 36;
inline constexpr int pivotZ = 37;
inline constexpr int downFloodingMargin = 51;
inline constexpr int zeroPoint = 52;     // T[52..54]
inline constexpr int heeledGravity = 55; // T[55..57]
inline constexpr int stageGravity = 58;  // T[58..60]
} // namespace stage_value

struct THydroStage {
    float sectionValues[200]; // immersed area per hull section 1..200 at [i - 1]
    double T[61];             // stage values T[0..51], then the three stage points
};
using THydroStageArray = TDynArray<THydroStage>; // 1-based, new records zero

// The status of an analysis run, as its settings record stores it.
namespace run_status {
inline constexpr std::int32_t notStarted = 0;
inline constexpr std::int32_t failed = 1;
inline constexpr std::int32_t underWay = 2;
inline constexpr std::int32_t finished = 3;
} // namespace run_status

// The run state of an analysis kind, twelve 32-bit fields in this order.
struct AnalysisSettings {
    std::int32_t stage = 1;        // current stage, 1-based
    std::int32_t shownStage = 0;   // the stage the hull shows; 0 none
    std::int32_t iteration = 0;    // iterations spent on the current stage
    std::int32_t reachedStage = 0; // the last stage the solver worked on
    std::int32_t stageCount = 0;
    float fixedTrim = 0.0f; // trim over the length between perpendiculars, when not solved
    std::int32_t status = run_status::notStarted;
    std::int32_t spare = 1;
    std::int32_t newStage = 0; // 1: the next call starts a new stage
    std::int32_t solveSinkage = 0;
    std::int32_t solveTrim = 0;
    std::int32_t solveHeel = 0;
};

inline constexpr int kKNDisplacementRecord = 9; // the ninth settings record

// The specified condition (the inputs of kind 4).
struct TSpecifiedCondition {
    double displacement = 0.0, heel = 0.0, further1 = 0.0, further2 = 0.0;
    double draft = 0.0, lcg = 0.0, vcg = 0.0, tcg = 0.0;
};

struct TLimitKGSearch {
    std::int16_t index = 0;
    double real = 0.256;
    double lower = -10000.0;
    double upper = 10000.0;
    std::int32_t flag1 = 0, flag2 = 0;
    double kg[kLimitKGEntries + 1] = {};           // 1..100
    std::int32_t values[kLimitKGEntries + 1] = {}; // 1..100
    // The search of the current displacement: trial KGs judged, the criterion that failed at
    // the lowest failing KG; per displacement 1 when its search closed on a limiting KG.
    std::int32_t trials = 0;
    std::int32_t lowestFailing = 0;
    std::int32_t limitFound[kLimitKGEntries + 1] = {};
};

// One of the grounded iteration's two trim brackets: a trim and the weight and buoyancy
// moments about the contact measured there.
struct TTrimBracket {
    double trim = 0.0;
    double weightMoment = 0.0;
    double buoyancyMoment = 0.0;
};

// The equilibrium iteration's state, reset at the start of every stage (ResetEquilibriumState).
// Steps in metres (sinkage) and degrees (trim, heel).
struct TEquilibriumState {
    std::int32_t groundedGrowth = 0;
    double lastSinkageStep = 0.0, previousSinkageStep = 0.0;
    double lastTrimStep = 0.0, previousTrimStep = 0.0;
    double lastHeelStep = 0.0, previousHeelStep = 0.0;
    std::int32_t sinkageSteps = 0, trimSteps = 0, heelSteps = 0; // steps taken in the stage
    double trimStiffness = 0.0;   // running mean of GML
    double sinkageStiffness = 0.0; // running mean of the immersion rate; kept by the reset
    TTrimBracket lowBracket, highBracket;
    double maxTrimStep = 0.0, maxHeelStep = 0.0, maxSinkageStep = 0.0;
    Point3D pivot; // handed to the hull placement
    // 1 free floating; 0 the grounded step decides first; 2 that step found the hull afloat.
    std::int32_t freeFloating = 0;
    std::int32_t looseResidual = 0; // LooseResidualFlag: a residual beyond twice its tolerance
    std::int32_t moduleWord = 0;
    std::int32_t iterationFlag = 0; // SetEquilibriumFlag
};

// The grounding settings: values 0..2 contact 2's and 3..5 contact 1's depth (design z), length
// and centre x (see GroundingContacts); points the hull contact points 1 and 2, then the end
// points of contact 1 (aft, forward) and of contact 2; stagePoints their floating positions.
struct TGroundingState {
    std::int32_t mode = 0; // 0 afloat, 1 single point, 2 dual point
    double values[8] = {};
    Point3D points[6];      // design position
    Point3D stagePoints[6]; // after the last placement
    double further = 0.0;
};

// The saved evaluation mesh of one hull surface for a heeled hull display.
struct TSurfaceMeshCopy {
    TSurfaceMesh mesh; // rows 1..n + 1 of points 1..n + 1
    std::int32_t symmetric = 0;
};

// Copied contour curves (1-based) and their stage-position twins.
struct TContourCopies {
    CurveArray curves;
    CurveArray twins;
};

struct TStageModule {
    std::int32_t analysisKind = 2;
    std::int32_t simulateFluids = 0;
    AnalysisSettings settings[10]; // kinds 1..8 at [kind], the KN displacements at [9]
    THydroStageArray stages[8];    // kinds 1..7 at [kind]
    THydroStage upright{};         // kind 8
    TSpecifiedCondition specified;
    std::int32_t timeStepSwitch = 1;
    double kind1Vcg = 0.0;
    double knDisplacements[kKNDisplacements + 1] = {}; // 1..50
    double knLongitudinalCentre = 0.0;
    RealArray knResults[kKNDisplacements + 1]; // 1..50
    double limitKGDisplacements[kLimitKGEntries + 1] = {}; // 1..100
    std::int16_t limitKGDisplacementCount = 0;
    double limitKGLongitudinalCentre = 0.0;
    TLimitKGSearch limitKG;
    TEquilibriumState equilibrium;
    TGroundingState grounding;
    double aftLimit = -100.0, forwardLimit = 100.0;
    Point3D conditionCentreOfGravity;
    double conditionDisplacement = 0.0;
    Point3D referenceZeroPoint;
    // The frame of reference's aft and forward perpendicular x, two further values and a stage
    // counter, as the analysis preparation sets them.
    double referencePerpendiculars[2] = {}; // aft, forward
    double referenceFurther[2] = {};
    std::int32_t referenceStageCounter = 0;
    Point3D datumPoints[4];       // AP, midships, FP on the baseline; the depth vector
    double waterlineEnds[2] = {}; // aft, forward
    double currentStageTrim = 0.0; // the trim of the last hull placement, degrees
    std::vector<TSurfaceMeshCopy> surfaceMeshCopies; // written into the live surfaces
    TContourCopies contourCopies[2];
    std::int32_t sectionsCurrent = 0;
    std::int32_t knFlag = 1;
    std::int32_t limitKGFlag = 1;
};

// The analysis kinds, one settings record and stage array each. Kinds 4, 7 and 8 are also
// known by what they serve: the specified condition, the longitudinal strength and the tank
// calibration.
namespace analysis_kind {
inline constexpr int uprightHydrostatics = 1;
inline constexpr int largeAngle = 2;
inline constexpr int equilibrium = 3;
inline constexpr int freeSinkageTrim = 4; // the specified condition
inline constexpr int knValues = 5;
inline constexpr int limitingKG = 6;
inline constexpr int freeInAll = 7;                           // the longitudinal strength
inline constexpr int uprightCondition = 8;                    // the tank calibration
inline constexpr int knDisplacements = kKNDisplacementRecord; // the KN kind's outer state
} // namespace analysis_kind

// The one module state.
TStageModule& StageModule();
int AnalysisKind();
void SetAnalysisKind(int kind);
int SimulateFluids();
void SetSimulateFluids(int on);
// The settings record of kind 1..8, or 9 for the KN displacements (checked).
AnalysisSettings& AnalysisSettingsOf(int record);
// The stage array of kind 1..7 (checked).
THydroStageArray& StageArrayOf(int kind);

// The hull views' datum points: AP, midships and FP on the baseline, then the height vector
// from the baseline up to the top of the display extents (four points).
const Point3D* DatumMarkPoints();

// The grounding contacts over the stage module's grounding record: the count (0 none, 1 a
// single point, 2 dual) from its mode, then two stored contacts from its values (depth as
// design z, length of contact, centre as design x: values 0..2 and 3..5). The second stored
// contact is used whenever the count is at least 1, the first only when it is 2.
struct TGroundingContact {
    double depth = 0.0;
    double length = 0.0;
    double centre = 0.0;
};
struct TGroundingContacts {
    std::int32_t count = 0;
    TGroundingContact contacts[2];
};
TGroundingContacts GroundingContacts();

// Start-up state (see the resets); called once by the design modules' start-up.
void SetUpStageHydrostatics();
void ResetAnalysisSettings();
void ResetAnalysisSettingsRecord(AnalysisSettings& record);
// The hull section count (negative counts 0, above 200 200), the sectional-area curve's station
// count and the resets of kinds 2, 5, 1, 3, 7 and 4.
void SetHullSectionCount(int n);
// atan(trim input / (FP x - AP x)) in degrees times cos(heel); 0 with free trim or when the
// perpendiculars are not more than 0.001 apart.
double StageTrimAngle(const AnalysisSettings& settings, double heel);

void ResetKind1Stages();
void ResetStabStages();
void ResetEquilStages();
void ResetStages();
void ResetLimitKGStages();
void ResetKNStages();
void ResetKind7Stages();
void ResetUprightStage();
void ResetStageResultLists();
// Zeroes the per-section values of every stage record of kinds 1..7 and of the upright one.
void EmptyStageSectionValues();
void ResetLimitKGAnalysis();
void ResetEquilibriumState();
void ResetGroundingState();

// FP x - AP x, or 20 when that exceeds 500.
double PerpendicularsLength();
void SetEquilibriumFlag();
// 1 when x lies between a and b (either order) widened by 0.001 on both sides.
int WithinRange(double x, double a, double b);
