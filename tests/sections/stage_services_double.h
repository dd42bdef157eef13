// A recording double of the section services for the stage tests: box tanks by kind, damage
// and validity, loading-condition totals, and counts of the marks and resets it receives.
#pragma once

#include <vector>

#include "sections/section_services.h"

struct TStageServicesDouble final : TSectionServices {
    struct Tank {
        int kind = 0;
        bool damaged = false;
        bool valid = true;
        std::int32_t id = 0;
    };
    std::vector<Tank> tanks;
    bool totalsOk = false;
    double weight = 0.0;
    Point3D centre;
    int abortAfter = -1; // ProgressAborted answers true from this call on (-1 never)
    int abortCalls = 0;
    int sacStations = -1;
    int criteriaMarks = 0;
    int tankStageResets = 0;
    int centreRefreshes = 0;
    std::vector<int> builtTanks;
    std::vector<std::int32_t> clearedItems;

    bool ProgressAborted() override { return abortAfter >= 0 && abortCalls++ >= abortAfter; }
    int TankCount() override { return static_cast<int>(tanks.size()); }
    int TankKind(int t) override { return tanks[t - 1].kind; }
    bool TankDamaged(int t) override { return tanks[t - 1].damaged; }
    bool EnsureTankBuilt(int t) override { return tanks[t - 1].valid; }
    std::int32_t TankId(int t) override { return tanks[t - 1].id; }
    void UpdateTankStageSections(int t, double, const TStageMatrix&, const TStageMatrix&,
                                 const TStageMatrix&, int, int) override {
        builtTanks.push_back(t);
    }
    void UpdateAllTankCentroids() override { ++centreRefreshes; }
    void ClearTankItemLoad(std::int32_t id) override { clearedItems.push_back(id); }
    bool LoadingConditionTotals(double* w, Point3D* c) override {
        if (totalsOk) {
            *w = weight;
            *c = centre;
        }
        return totalsOk;
    }
    void ResetAllTankLevelGuesses() override { ++tankStageResets; }
    void SetSACStationCount(int n) override { sacStations = n; }
    void MarkCriteriaDirty() override { ++criteriaMarks; }
};
