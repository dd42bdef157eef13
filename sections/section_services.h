// The calls the sections library makes upward: the framework's progress display and abort
// flag, the tank model and loading conditions, the sectional-area curve of the design views
// and the stability criteria. The program's start-up installs the real services; the defaults
// show nothing, know no tank, mark nothing and never abort.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/vectors.h" // Point3D

class TFile;
struct TStageMatrix;

class TSectionServices {
public:
    virtual ~TSectionServices() = default;
    // Opens the progress display with a title, a message and the number of steps.
    virtual void OpenProgress(const std::string& /*title*/, const std::string& /*message*/,
                              int /*steps*/) {}
    // Moves the open display on by one step.
    virtual void AdvanceProgress() {}
    virtual void CloseProgress() {}
    // true once the user asked to stop the running work.
    virtual bool ProgressAborted() { return false; }

    // The tank model: tanks 1..TankCount(); kind 0 tank, 1 and 3 compartments, 4 and 5
    // non-buoyant volumes; damaged in the current damage case; geometry valid; identifier.
    virtual int TankCount() { return 0; }
    virtual int TankKind(int /*tank*/) { return 0; }
    virtual bool TankDamaged(int /*tank*/) { return false; }
    virtual bool TankGeometryValid(int /*tank*/) { return true; }
    virtual std::int32_t TankId(int /*tank*/) { return 0; }
    // Turns the tank's sections into stage position (noCut) or also cuts them at the sea
    // surface.
    virtual void BuildTankSections(int /*tank*/, double /*fluidLevel*/,
                                   const TStageMatrix& /*stage*/, const TStageMatrix& /*untrim*/,
                                   const TStageMatrix& /*trimSink*/, int /*noCut*/,
                                   int /*cutAtLevel*/) {}
    virtual void RefreshTankCentres() {}
    // Empties the tank's item in the current loading condition.
    virtual void ClearTankItemLoad(std::int32_t /*tankId*/) {}
    // The total weight and centre of gravity of the current loading condition; false when they
    // could not be worked out.
    virtual bool LoadingConditionTotals(double* /*weight*/, Point3D* /*centre*/) { return false; }
    // Resets the stage state of every tank and of the tank linked to it.
    virtual void ResetTankStages() {}

    // Readers of the hydrostatic block's loading conditions and tank model (fields the tank
    // model owns). Without them a block holding either is refused.
    virtual bool HydrostaticReadersInstalled() { return false; }
    // Reads loading condition i (1-based) whose file is `path` into staging; 0 or a file error.
    virtual int ReadLoadingCondition(TFile& /*file*/, int /*i*/, const std::string& /*path*/,
                                     const Point3D& /*zeroPoint*/) {
        return 13;
    }
    // Reads the tank model, its tanks' sections and calibration rows into staging; 0 or a
    // file error.
    virtual int ReadTankModel(TFile& /*file*/, const Point3D& /*zeroPoint*/) { return 13; }
    // Applies (true) or drops (false) what the two readers staged.
    virtual void FinishStagedTankData(bool /*apply*/) {}

    // The station count of the sectional-area curve; the stability criteria's dirty mark.
    virtual void SetSACStationCount(int /*n*/) {}
    virtual void MarkCriteriaDirty() {}
};

TSectionServices& SectionServices();                 // the installed services, or the defaults
void SetSectionServices(TSectionServices* services); // not owned; nullptr: the defaults
bool SectionServicesInstalled();
