// The calls the sections library makes upward, one services class per answering library: the
// framework's progress display and abort flag, the tank model and loading conditions, the
// sectional-area curve of the design views and the stability criteria. The program's start-up
// installs the real services; the defaults show nothing, know no tank, mark nothing and never
// abort.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/service_seam.h"
#include "foundation/vectors.h" // Point3D
#include "geometry/curve.h"

class TFile;
struct TStageMatrix;

// One row of a tank's calibration table (also the fill state of a tank).
struct TTankCalibrationRow {
    double fillFraction = 0.0;
    double volume = 0.0;   // permeability applied
    double sounding = 0.0; // bottom z - level
    double ullage = 0.0;   // level - top z
    double centreX = 0.0, centreY = 0.0, centreZ = 0.0;
    double freeSurfaceMoment = 0.0; // about the fluid surface's own longitudinal axis
};

// Answered by the framework.
class TSectionFrameworkServices {
public:
    virtual ~TSectionFrameworkServices() = default;
    // Opens the progress display with a title, a message and the number of steps.
    virtual void OpenProgress(const std::string& /*title*/, const std::string& /*message*/,
                              int /*steps*/) {}
    // Moves the open display on by one step.
    virtual void AdvanceProgress() {}
    virtual void CloseProgress() {}
    // true once the user asked to stop the running work.
    virtual bool ProgressAborted() { return false; }
};

// Answered by tanks.
class TSectionTankServices {
public:
    virtual ~TSectionTankServices() = default;
    // The tank model: tanks 1..TankCount(); kind 0 tank, 1 and 3 compartments, 4 and 5
    // non-buoyant volumes; damaged in the current damage case; identifier.
    virtual int TankCount() { return 0; }
    virtual int TankKind(int /*tank*/) { return 0; }
    virtual bool TankDamaged(int /*tank*/) { return false; }
    virtual std::int32_t TankId(int /*tank*/) { return 0; }
    // A tank's section i (1-based): design and stage positions, bottom and top z in the stage
    // frame; its intact and effective (damage case) permeabilities.
    virtual double TankSectionX(int /*tank*/, int /*i*/) { return 0.0; }
    virtual double TankStageSectionX(int /*tank*/, int /*i*/) { return 0.0; }
    virtual double TankSectionBottomZ(int /*tank*/, int /*i*/) { return 0.0; }
    virtual double TankSectionTopZ(int /*tank*/, int /*i*/) { return 0.0; }
    virtual double TankIntactPermeability(int /*tank*/) { return 0.0; }
    virtual double TankEffectivePermeability(int /*tank*/) { return 0.0; }
    // The tank's sections in heeled position as the stage build cut them (1-based; nullptr
    // outside 1..TankSectionCount).
    virtual int TankSectionCount(int /*tank*/) { return 0; }
    virtual const TCurve* TankSectionContour(int /*tank*/, int /*k*/) { return nullptr; }
    // Filling and calibration: the tank and the linked tanks whose parent it is (member 1 the
    // tank); its sections in stage position (cut at the level by UpdateTankStageSections); its
    // vertical extent in the stage frame; the stored level fraction; its sections built from
    // its geometry (a linked tank's with its owner's; false when they cannot be); the
    // calibration table and its full volume; the tank's centre; the fluid centre.
    virtual int TankMemberCount(int /*tank*/) { return 0; }
    virtual int TankMember(int tank, int /*m*/) { return tank; }
    virtual const TCurve* TankStageSectionContour(int /*tank*/, int /*k*/) { return nullptr; }
    virtual bool TankStageZRange(int /*tank*/, double* /*top*/, double* /*bottom*/) {
        return false;
    }
    virtual bool GetTankLevelGuess(int /*tank*/, double* /*fraction*/) { return false; }
    virtual void SetTankLevelGuess(int /*tank*/, double /*fraction*/) {}
    virtual bool EnsureTankBuilt(int /*tank*/) { return false; }
    virtual bool TankCalibrated(int /*tank*/) { return false; }
    virtual double TankFullVolume(int /*tank*/) { return 0.0; }
    virtual Point3D TankCentre(int /*tank*/) { return Point3D{0.0, 0.0, 0.0}; }
    virtual int TankCalibrationRowCount(int /*tank*/) { return 0; }
    virtual TTankCalibrationRow TankCalibrationRow(int /*tank*/, int /*w*/) { return {}; }
    // false, the old count kept, above 28 rows.
    virtual bool SetTankCalibrationRowCount(int /*tank*/, int /*n*/) { return false; }
    virtual void SetTankCalibrationRow(int /*tank*/, int /*w*/, const TTankCalibrationRow&) {}
    virtual void UpdateCalibratedFlag(int /*tank*/) {}
    virtual void SortCalibrationRows(int /*tank*/) {}
    virtual void SetTankCentroidInStage(int /*tank*/, const Point3D& /*centre*/,
                                        const TStageMatrix& /*stage*/) {}
    // The fluid table's sea water density, kg/m^3.
    virtual double SeaWaterDensity() { return 1025.2; }
    // Turns the tank's sections into stage position (noCut) or also cuts them at the sea
    // surface.
    virtual void UpdateTankStageSections(int /*tank*/, double /*fluidLevel*/,
                                         const TStageMatrix& /*stage*/,
                                         const TStageMatrix& /*untrim*/,
                                         const TStageMatrix& /*trimSink*/, int /*noCut*/,
                                         int /*cutAtLevel*/) {}
    virtual void UpdateAllTankCentroids() {}
    // Empties the tank's item in the current loading condition.
    virtual void ClearTankItemLoad(std::int32_t /*tankId*/) {}
    // The total weight and centre of gravity of the current loading condition; false when they
    // could not be worked out.
    virtual bool LoadingConditionTotals(double* /*weight*/, Point3D* /*centre*/) { return false; }
    // Resets the stage state of every tank and of the tank linked to it.
    virtual void ResetAllTankLevelGuesses() {}

    // Readers of the hydrostatic block's loading conditions and tank model (fields the tank
    // model owns). Without them a block holding either is refused.
    virtual bool HydrostaticReadersInstalled() { return false; }
    // Reads loading condition i (1-based) whose file is `path` into staging; 0 or a file error.
    virtual int StageBlockLoadingCondition(TFile& /*file*/, int /*i*/, const std::string& /*path*/,
                                           const Point3D& /*zeroPoint*/) {
        return 13;
    }
    // Reads the tank model, its tanks' sections and calibration rows into staging; 0 or a
    // file error.
    virtual int StageBlockTankModel(TFile& /*file*/, const Point3D& /*zeroPoint*/) { return 13; }
    // Applies (true) or drops (false) what the two readers staged.
    virtual void FinishStagedBlockData(bool /*apply*/) {}
};

// Answered by the design views.
class TSectionViewServices {
public:
    virtual ~TSectionViewServices() = default;
    // The sectional-area curve: its station count, its range ends, station i (1-based) and the
    // quantity shown (0 area, 1 area / largest area, 2 area per cent of the volume).
    virtual void SetSACStationCount(int /*n*/) {}
    virtual void SetSACRange(double /*aftEnd*/, double /*forwardEnd*/) {}
    virtual void SetSACStation(int /*i*/, double /*position*/, double /*value*/) {}
    virtual int GetSACQuantity() { return 0; }
};

// Answered by stability.
class TSectionStabilityServices {
public:
    virtual ~TSectionStabilityServices() = default;
    // The analyses heel to port.
    virtual bool HeelToPort() { return false; }
    // The stability criteria's dirty mark.
    virtual void MarkCriteriaDirty() {}
};

// The sections library's seams, one per answering library.
struct TSectionSeams {
    TServiceSeam<TSectionFrameworkServices> framework;
    TServiceSeam<TSectionTankServices> tanks;
    TServiceSeam<TSectionViewServices> views;
    TServiceSeam<TSectionStabilityServices> stability;
};

TSectionSeams& SectionServices();

// Every group in one object, for a double that stands in for all of them.
class TSectionServices : public TSectionFrameworkServices,
                         public TSectionTankServices,
                         public TSectionViewServices,
                         public TSectionStabilityServices {};
// Installs every group of `services` (not owned); nullptr restores every default.
void SetSectionServices(TSectionServices* services);
// Whether any group is installed.
bool SectionServicesInstalled();
