/*
 * Two adapter classes turn the service calls of the sections and document libraries into calls on
 * the tank model's free functions. Many calls are passed on unchanged; the others check an index
 * first, convert a record type or turn a result code into a bool. The adapters hold no data of
 * their own, so what they answer comes from the tank model, the current damage case and the
 * current loading condition at the moment of the call. Each accessor at the end hands out one
 * object that lives until the program ends.
 */
#include "tanks/tank_section_services.h"

#include "tanks/damage_cases.h"
#include "tanks/load_conditions.h"
#include "tanks/specified_conditions_dialog.h"
#include "tanks/stability_block.h"
#include "tanks/stability_settings.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tanks/tank_sections.h"
#include "tanks/tank_stage.h"

namespace {

// The :: before a forwarded call is needed: inside the class the member hides the free function of
// the same name, so without it the method would call itself without end.
class TTankModelSectionServices final : public TSectionTankServices {
public:
    // The tank model and the current damage case.
    int TankCount() override { return ::TankCount(); }
    int TankKind(int tank) override { return ::TankKind(tank); }
    std::int32_t TankId(int tank) override { return ::TankId(tank); }
    bool TankDamaged(int tank) override {
        const TDamageCaseList& cases = DamageCases();
        // Case numbers count from 1, and the tests run left to right, so TankDamageState is
        // reached only with a valid tank and case. With three cases, a current index of 0 or 4
        // gives false.
        return TankIndexValid(tank) && cases.CurrentCaseIndex() >= 1 &&
               cases.CurrentCaseIndex() <= cases.CaseCount() &&
               TankDamageState(cases.CurrentCaseIndex(), tank) != 0;
    }
    double TankIntactPermeability(int tank) override { return ::TankIntactPermeability(tank); }
    double TankEffectivePermeability(int tank) override {
        return ::TankEffectivePermeability(tank);
    }
    // Read from the fluid table at each call; no copy is kept here that could go stale.
    double SeaWaterDensity() override { return Fluid(kSeaWaterSlot).density; }
    bool EnsureTankBuilt(int tank) override { return ::EnsureTankBuilt(tank); }

    // The sections in the stage, their stations and heights, the filled parts.
    void UpdateTankStageSections(int tank, double level, const TStageMatrix& stage,
                                 const TStageMatrix& untrim, const TStageMatrix& trimSink,
                                 int noCut, int cutAtLevel) override {
        ::UpdateTankStageSections(tank, level, stage, untrim, trimSink, noCut, cutAtLevel);
    }
    int TankSectionCount(int tank) override { return ::TankSectionCount(tank); }
    double TankSectionX(int tank, int i) override { return ::TankSectionX(tank, i); }
    double TankStageSectionX(int tank, int i) override { return ::TankStageSectionX(tank, i); }
    double TankSectionBottomZ(int tank, int i) override { return ::TankSectionBottomZ(tank, i); }
    double TankSectionTopZ(int tank, int i) override { return ::TankSectionTopZ(tank, i); }
    const TCurve* TankSectionContour(int tank, int k) override {
        return Section(tank, k, &TTank::filledSections);
    }
    const TCurve* TankStageSectionContour(int tank, int k) override {
        return Section(tank, k, &TTank::stageSections);
    }
    bool TankStageZRange(int tank, double* top, double* bottom) override {
        return ::TankStageZRange(tank, top, bottom);
    }
    // A tank answers for its whole group, while an item of another kind counts as a group of one.
    // A loop of m from 1 to this count, with TankMember(tank, m), therefore works for every kind.
    int TankMemberCount(int tank) override {
        return ::TankKind(tank) == tank_kind::tank ? TankGroupSize(tank) : 1;
    }
    // For kinds other than tank the item is its own single member, and m is not looked at.
    int TankMember(int tank, int m) override {
        return ::TankKind(tank) == tank_kind::tank ? TankGroupMember(tank, m) : tank;
    }
    bool GetTankLevelGuess(int tank, double* fraction) override {
        return ::GetTankLevelGuess(tank, fraction);
    }
    void SetTankLevelGuess(int tank, double fraction) override {
        ::SetTankLevelGuess(tank, fraction);
    }
    void ResetAllTankLevelGuesses() override { ::ResetAllTankLevelGuesses(); }

    // The calibration tables and centres.
    bool TankCalibrated(int tank) override { return ::TankCalibrated(tank); }
    double TankFullVolume(int tank) override { return ::TankFullVolume(tank); }
    Point3D TankCentre(int tank) override {
        return TankIndexValid(tank) ? Point3D{TankCentreX(tank), TankCentreY(tank),
                                              TankCentreZ(tank)}
                                    : Point3D{0.0, 0.0, 0.0};
    }
    int TankCalibrationRowCount(int tank) override { return ::TankCalibrationRowCount(tank); }
    TTankCalibrationRow TankCalibrationRow(int tank, int w) override {
        // The eight values are matched by position, not by name, so a change in the field order of
        // either record must be followed here and in SetTankCalibrationRow.
        const CalibrationRow r = GetCalibrationRow(tank, w);
        return TTankCalibrationRow{r.fillFraction, r.volume,  r.sounding, r.ullage,
                                   r.centreX,      r.centreY, r.centreZ,  r.freeSurfaceInertia};
    }
    // A count of 0 is accepted; a negative one or one above kMaxCalibrationRows is refused before
    // the model is touched.
    bool SetTankCalibrationRowCount(int tank, int n) override {
        if (!TankIndexValid(tank) || n < 0 || n > kMaxCalibrationRows) {
            return false;
        }
        ::SetTankCalibrationRowCount(tank, n);
        // The count is read back because that is how this method learns whether the model took it.
        return ::TankCalibrationRowCount(tank) == n;
    }
    void SetTankCalibrationRow(int tank, int w, const TTankCalibrationRow& r) override {
        // The reverse of TankCalibrationRow: freeSurfaceMoment fills the place that the other
        // method reads as freeSurfaceInertia, with no factor applied.
        SetCalibrationRow(tank, w,
                          CalibrationRow{r.fillFraction, r.volume, r.sounding, r.ullage, r.centreX,
                                         r.centreY, r.centreZ, r.freeSurfaceMoment});
    }
    void UpdateCalibratedFlag(int tank) override { ::UpdateCalibratedFlag(tank); }
    void SortCalibrationRows(int tank) override { ::SortCalibrationRows(tank); }
    void SetTankCentroidInStage(int tank, const Point3D& centre,
                                const TStageMatrix& stage) override {
        ::SetTankCentroidInStage(tank, centre, stage);
    }
    void UpdateAllTankCentroids() override { ::UpdateAllTankCentroids(); }

    // The current loading condition.
    void ClearTankItemLoad(std::int32_t tankId) override {
        // Without a valid current condition there is nothing to clear, and the call does nothing.
        if (IsValidLoadConditionNumber(CurrentLoadConditionIndex())) {
            CurrentLoadCondition().ClearTankItemLoad(tankId);
        }
    }
    bool LoadingConditionTotals(double* weight, Point3D* centre) override {
        LoadTotals totals;
        // The number is tested first, so totals are computed only for a condition that exists. On
        // false neither output is written, and the caller's values stay as they were.
        if (!IsValidLoadConditionNumber(CurrentLoadConditionIndex()) ||
            CurrentLoadCondition().ComputeTotals(&totals, 1) == 0) {
            return false;
        }
        *weight = totals.displacement;
        *centre = Point3D{totals.lcg, totals.tcg, totals.vcg};
        return true;
    }

    // The hydrostatic block's loading conditions and tank part, staged until the block is read.
    bool HydrostaticReadersInstalled() override { return true; }
    int StageBlockLoadingCondition(TFile& file, int i, const std::string& path,
                                   const Point3D& zeroPoint) override {
        return ::StageBlockLoadingCondition(file, i, path, zeroPoint);
    }
    int StageBlockTankModel(TFile& file, const Point3D& zeroPoint) override {
        return ::StageBlockTankModel(file, zeroPoint);
    }
    void FinishStagedBlockData(bool apply) override { ::FinishStagedBlockData(apply); }

private:
    static constexpr int kSeaWaterSlot = 2;

    // The member pointer chooses the array, so the filled and the stage contours share one range
    // check. The index is tested before TankAt is used, and k, counted from 1, must lie within
    // both the tank's section count and the array's size. Otherwise the result is nullptr, which
    // callers must expect. A non-null result points at the tank's own curve, not at a copy.
    static const TCurve* Section(int tank, int k, CurveArray TTank::*curves) {
        return TankIndexValid(tank) && k >= 1 && k <= ::TankSectionCount(tank) &&
                       k <= kTankSections
                   ? &(TankAt(tank).*curves).At(k)
                   : nullptr;
    }

};

// The stability settings and the loading conditions set up at the program's start.
class TLoadingDocumentServices final : public TDocumentTankServices {
public:
    void InitStabilitySettings() override { ::InitStabilitySettings(); }
    void SetupLoadConditions() override { ::SetupLoadConditions(); }
    // which 1: the heel locked, as the Load condition command runs it
    bool RunLoadingConditionDialog(int which) override {
        // Only a result of 1 becomes true; every other code counts as false.
        return RunLoadConditionDialog(which) == 1;
    }
};

} // namespace

TDocumentTankServices& LoadingDocumentServices() {
    // Built on the first call, so the order in which other static objects are set up does not
    // matter.
    static TLoadingDocumentServices services;
    return services;
}

TSectionTankServices& TankModelSectionServices() {
    static TTankModelSectionServices services;
    return services;
}
