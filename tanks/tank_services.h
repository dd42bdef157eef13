// The calls the tanks library makes upward, into the stability analyses. The program's
// start-up installs the real services; until then each call is the silent fallback written
// beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sections/down_flooding.h" // kNoDownFloodingAngle

// The calculation settings of the stability analyses kept in the stability settings' section.
namespace stability_setting {
inline constexpr int useRadians = 1;
inline constexpr int heightTolerance = 2;
inline constexpr int trimTolerance = 3;
inline constexpr int displacementTolerance = 4;
inline constexpr int heightMaxTolerance = 5;
inline constexpr int trimMaxTolerance = 6;
inline constexpr int displacementMaxTolerance = 7;
} // namespace stability_setting

using CriteriaRecordBytes = std::array<std::uint8_t, 40>;

// One point of a stability curve.
struct TGraphPoint {
    double x = 0.0;
    double y = 0.0;
};

inline constexpr int kHeelingArmCurves = 10;
inline constexpr int kCurveNotDrawn = 99;

// The stability graph's curve numbers of the GZ curve's companions; kCurveNotDrawn for none.
struct TGZCurveNumbers {
    int metacentricHeight = kCurveNotDrawn;
    int downFlooding = kCurveNotDrawn;
    // Navy wind, wind, turn, crowding, combined, arms 1..3, HL1/HL3, the last lever.
    std::array<int, kHeelingArmCurves> heelingArms = {
        kCurveNotDrawn, kCurveNotDrawn, kCurveNotDrawn, kCurveNotDrawn, kCurveNotDrawn,
        kCurveNotDrawn, kCurveNotDrawn, kCurveNotDrawn, kCurveNotDrawn, kCurveNotDrawn};
};

class TTankServices {
public:
    virtual ~TTankServices() = default;
    // The stability criteria marked for evaluation. Fallback: nothing.
    virtual void MarkCriteriaDirty() {}
    // The stability criteria results cleared after a loading edit. Fallback: nothing.
    virtual void ResetCriteriaResults() {}
    // The switch of stability criterion `record` (0..40): non-zero when it is on. Fallback: 0.
    virtual std::int32_t CriterionSwitch(int /*record*/) { return 0; }
    // Stability criteria record `record` (0..40) as its 40 stored bytes; false when there is
    // none. Fallback: false.
    virtual bool GetCriteriaRecord(int /*record*/, CriteriaRecordBytes* /*bytes*/) { return false; }
    // The record replaced by the bytes. Fallback: nothing.
    virtual void SetCriteriaRecord(int /*record*/, const CriteriaRecordBytes& /*bytes*/) {}
    // A stability_setting value; false when there is none. Fallback: false.
    virtual bool GetStabilitySetting(int /*setting*/, double* /*value*/) { return false; }
    // Fallback: nothing.
    virtual void SetStabilitySetting(int /*setting*/, double /*value*/) {}
    // The hull views' edge lists filled from, or emptied of, the visible surfaces of a use (0
    // hull, 1 structure), for the opening of a stability design. Fallback: nothing.
    virtual void CollectSurfaceEdges(int /*use*/) {}
    virtual void ClearSurfaceEdges(int /*use*/) {}
    // The KN and the limiting-KG tables' columns set up again for their new heel stages.
    // Fallback: nothing.
    virtual void SetupKNColumns() {}
    virtual void SetupLimitingKGColumns() {}
    // The hydrostatics data table's columns rebuilt for its layout and shown columns; a new
    // current damage case told to the stability analyses. Fallback: nothing.
    virtual void RebuildResultTable() {}
    virtual void DamageCaseChanged() {}

    // What the stability graph's point source reads of the stability analyses. The GZ curve's
    // points 0..m (heel in degrees, GZ in m); the curve numbers the graph set-up gave the
    // companion curves; heeling-arm table 1..10 (the order of TGZCurveNumbers::heelingArms),
    // points 1-based; the upright stage's gmt stored by the set-up; the smallest down-flooding
    // angle (kNoDownFloodingAngle when none is found) and the GZ at a heel; limiting-KG point k
    // (displacement in kg, KG in m), false outside the results; point k of strength curve c.
    // Fallback: no points, no curve drawn, 0, kNoDownFloodingAngle, nothing.
    virtual std::vector<TGraphPoint> GZCurvePoints() { return {}; }
    virtual TGZCurveNumbers GZGraphCurveSlots() { return {}; }
    virtual std::vector<TGraphPoint> HeelingArmTable(int /*order*/) { return {}; }
    virtual double StoredUprightGMT() { return 0.0; }
    virtual double MinDownFloodingAngle() { return kNoDownFloodingAngle; }
    virtual double GZAt(double /*degrees*/) { return 0.0; }
    virtual bool LimitKGPoint(int /*k*/, double* /*displacement*/, double* /*kg*/) { return false; }
    virtual void StrengthGraphPoint(int /*curve*/, int /*k*/, double* /*x*/, double* /*y*/) {}

    // What the result tables read of the stability analyses: the limiting-KG rows (their
    // points are LimitKGPoint) and the criterion limiting row k (0 none); cell `column` of
    // criterion `criterion`'s table row; the longitudinal-strength grid's columns set up
    // again. Fallback: no rows, criterion 0, an empty text, nothing.
    virtual int LimitKGRowCount() { return 0; }
    virtual int LimitKGCriterion(int /*k*/) { return 0; }
    virtual std::string CriterionCellText(int /*criterion*/, int /*column*/) { return {}; }
    virtual void SetupStrengthColumns() {}

    // The opening of a design for stability work. The "Section Calculation Options" dialog
    // with the block-present flag: true on OK with *useStoredData 1 for "Read sections from
    // file", 0 for "Calculate sections" (the dialog then sets the section options); false on
    // Cancel. Fallback: OK, the stored data used when there are any.
    virtual bool RunSectionCalculationOptions(int blockPresent, int* useStoredData) {
        *useStoredData = blockPresent != 0 ? 1 : 0;
        return true;
    }
    // The stability drawing of side 0 or 1 prepared for the opened design, or emptied. Fallback:
    // nothing.
    virtual void PrepareStabilityDrawing(int /*side*/) {}
    virtual void ClearStabilityDrawing(int /*side*/) {}
    // The stability code's design-open flag; its data-loaded flag set with its further files
    // counted as saved. Fallback: nothing.
    virtual void SetStabilityDesignOpen(bool /*open*/) {}
    virtual void MarkStabilityDataLoaded() {}
};

TTankServices& TankServices();                 // the installed services, or the defaults
void SetTankServices(TTankServices* services); // not owned; nullptr: defaults
bool TankServicesInstalled();
