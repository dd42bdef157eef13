// The design data model's common frame: the attached-design flag, the modified level and its
// indicator, the display switches with their save, clear and restore cycle, the control-point
// visibility rules of the views, the element-colour dialog and the default tool.
#pragma once

#include <cstdint>

// The display switches (flags, or small integers where stated). The member initialisers are
// the values ResetDisplayFlags gives.
struct TDisplaySwitches {
    std::int32_t ShowSections = 0;
    std::int32_t ShowWaterlines = 0;
    std::int32_t ShowButtocks = 0;
    std::int32_t ShowDiagonals = 0;
    std::int32_t ShowIntersections = 0;
    std::int32_t ShowBondedEdges = 0; // also how bonded edges count as offsets rows
    std::int32_t ShowFeatureLines = 0;
    std::int32_t ShowParametrics = 0;
    std::int32_t ShowEdges = 1;
    std::int32_t ShowSurfaceCurves = 0;
    std::int32_t ShowInclinedSections = 0;
    std::int32_t ShowDeductedSections = 0;
    std::int32_t ShowDatumWaterline = 0;
    std::int32_t ShowGrid = 1;
    std::int32_t ShowStationGridLines = 1;
    std::int32_t ShowButtockGridLines = 1;
    std::int32_t ShowWaterlineGridLines = 1;
    std::int32_t ShowDiagonalGridLines = 1;
    std::int32_t ShowGridLabels = 0;
    std::int32_t ShowAllControlPoints = 0;
    std::int32_t ShowNet = 1;
    std::int32_t NetRowLines = 1;
    std::int32_t NetColumnLines = 1;
    std::int32_t ShowContours = 1;
    std::int32_t ShowCurrentSection = 1;
    std::int32_t MarkersMode = 2; // 0 none, 1 the current station's, 2 all
    std::int32_t SplitDisplaySwitch = 0;
    std::int32_t Exaggerated = 0;
    std::int32_t ExactContourSwitch = 0;
    std::int32_t AuxSwitchA = 0;
    std::int32_t AuxSwitchB = 0;
    std::int32_t AuxSwitchC = 0;
    std::int32_t AuxSwitchD = 0;
    std::int32_t ReservedDisplaySwitch = 1; // kept only for the design file
    std::int32_t OffsetsValid = 0;
    std::int32_t HiddenSurfaceElimination = 0;
    std::int32_t ShowBackground = 0;
    std::int32_t ShowStationSections = 0;
    std::int32_t ShowNormals = 0;
};

TDisplaySwitches& DisplaySwitches();

// The hull views' reference switches: the zero-point and rotation-point marks, and the
// down-flooding points. The analysis document clears the first and sets the second when it
// prepares an attached design.
struct TReferenceSwitches {
    std::int32_t ShowReferencePoints = 1;
    std::int32_t ShowDownFloodingPoints = 0;
};
TReferenceSwitches& ReferenceSwitches();

// 1 while a design is attached.
int DesignLoaded();
void SetDesignLoaded(int loaded);

// Levels: 1 a change that leaves the shape alone, 2 a change of the shape, 3 an embedded
// design update after a level-2 change. 0 does nothing. Level 2 also recomputes the zero
// point, discards the offsets and marks the sectional-area curve stale.
void DesignChanged(int level);
// 0 = unchanged since read, written or cleared; otherwise the last significant level.
int ModifiedLevel();
// Indicator off, level 0.
void ClearDesignModified();

void ResetDisplayFlags();
// The first call copies every switch but OffsetsValid, ReservedDisplaySwitch, NetRowLines,
// NetColumnLines and AuxSwitchC, and the aspect of view 3; further calls keep that copy until
// RestoreDisplayFlags.
void SaveDisplayFlags();
// Every switch that the save copies becomes 0; the aspects of views 3 and 4 become 1.0.
void ClearDisplayFlags();
// When a copy is saved: puts it back (the saved aspect of view 3 into views 3 and 4).
void RestoreDisplayFlags();

// The switches that a rotation slider's drag turns off for a lighter picture; the edges and
// the contours stay as they are.
inline constexpr std::int32_t TDisplaySwitches::*kReducedDrawingSet[] = {
    &TDisplaySwitches::ShowSections,           &TDisplaySwitches::ShowCurrentSection,
    &TDisplaySwitches::ShowWaterlines,         &TDisplaySwitches::ShowDatumWaterline,
    &TDisplaySwitches::ShowButtocks,           &TDisplaySwitches::ShowDiagonals,
    &TDisplaySwitches::ShowInclinedSections,   &TDisplaySwitches::ShowFeatureLines,
    &TDisplaySwitches::ShowIntersections,      &TDisplaySwitches::ShowParametrics,
    &TDisplaySwitches::ShowSurfaceCurves,      &TDisplaySwitches::ShowDeductedSections,
    &TDisplaySwitches::ShowNet,                &TDisplaySwitches::ShowAllControlPoints,
    &TDisplaySwitches::ShowGrid,               &TDisplaySwitches::ShowStationGridLines,
    &TDisplaySwitches::ShowButtockGridLines,   &TDisplaySwitches::ShowWaterlineGridLines,
    &TDisplaySwitches::ShowDiagonalGridLines,  &TDisplaySwitches::ShowGridLabels,
    &TDisplaySwitches::MarkersMode,
};
// Every switch of kReducedDrawingSet becomes 0.
void ReduceDrawingSet();

// 1 while the body plan shows its inset plan view and row strip; 0 at start-up.
int BodyPlanPanelsSwitch();
void SetBodyPlanPanelsSwitch(int on);

// The order of the control-point table: 0 or 1.
int CPColumnType();
void SetCPColumnType(int type);

// The `shown` flags of a surface's control points for view 1..4, 20 (others: no change).
void SetControlPointVisibility(int view, int surface, bool enable);
// Mesh invalidated, then the visibility for the current view.
void UpdateControlPointVisibility(int surface);
// bodyPlanRow = 0 for row < 0, else min(row, maxRow); then the visibility for the view.
void SetBodyPlanRow(int view, int surface, int row);
// Makes tool 2 the default tool (ending a one-shot tool while a design is loaded and endTool
// is set) and shows the arrow cursor (kind 1).
void RestoreDefaultTool(bool endTool);

// Adds 1 in place and returns the new value (16-bit wrap).
std::int16_t IncrementShort(std::int16_t& counter);
// Adds 1 to the low 16 bits and stores them sign-extended.
std::int32_t IncrementLowShort(std::int32_t& counter);

// Number of design elements with a colour (string list 5001).
inline constexpr int kElementColourCount = 37;
inline constexpr int kElementNameList = 5001;
// The colour dialog over the 37 elements; on OK every colour goes back to the table. All
// views are redrawn either way.
void EditElementColours();

// The exact-contour switch as the kernel reads it: 1 while a view is exported as exact
// contours.
int DesignExactContourSwitch();
