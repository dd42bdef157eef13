/*
 * Checks how the preferences travel between the registry and the modules that use them: view
 * tables, zero point, undo manager, mass unit and surface tolerance. Tests begin with an empty
 * registry section and start-up values in memory, then write entries or change module values, save
 * or load, and compare. Values that are damaged or out of range must leave the default in place.
 * Since the module state is shared, tests that change values outside the common reset put them
 * back at their end.
 */
#include "design/design_prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "foundation/registry.h"
#include "geometry/surface_evaluation.h"

namespace {

// The modules' start-up values.
void ResetModules() {
    // Resets memory and leaves the registry alone, so it can also be called between a save and a
    // load.
    SetMassUnit(kMassKilograms);
    // Assigns into the existing object, so references to the tables taken earlier remain valid.
    ViewTables() = TViewTables{};
    InitZeroPointModule();
    InitDesignGrid();
    DesignPrefValues() = TDesignPrefValues{};
    SetCPColumnType(0);
    ClearUndoHistory();
}

// The start-up values and an empty "Settings" section.
void StartFresh() {
    // Goes before the reset, so that nothing stored by an earlier test can be loaded afterwards.
    TRegistry::DeleteTree(kDesignPrefsSection);
    ResetModules();
}

const TRegistry& Settings() {
    // One object serves every test here, although the section is deleted and filled again in
    // between.
    static const TRegistry registry(kDesignPrefsSection);
    return registry;
}

// Every value at its start-up default.
void ExpectDefaults() {
    const TViewTables& v = ViewTables();
    const TDesignPrefValues& p = DesignPrefValues();
    EXPECT_EQ(GetMassUnit(), kMassKilograms);
    EXPECT_EQ(v.pitch, -10);
    EXPECT_EQ(v.roll, 30);
    EXPECT_EQ(v.yaw, 40);
    EXPECT_EQ(p.animationFrames, 20);
    EXPECT_EQ(p.cpSize, 3);
    EXPECT_EQ(p.sacQuantity, 0);
    EXPECT_EQ(p.sacStationCount, 25);
    EXPECT_EQ(ZeroPointState().snapSwitch, 1);
    EXPECT_EQ(ZeroPointState().snapSize, 0.001);
    EXPECT_EQ(p.surfaceTolerance, 0.0002);
    // The tolerance is held twice, as a preference and in the surface evaluation, and the two must
    // agree.
    EXPECT_EQ(GetSurfaceTolerance(), 0.0002);
    // A sample of views: 2 and 22 start with their origin in the middle at 0.5, the others at 0.
    for (int k : {0, 2, 5, 22, 61}) {
        const double fraction = k == 2 || k == 22 ? 0.5 : 0.0;
        EXPECT_EQ(v.homeZoom[k], 1.0);
        EXPECT_EQ(v.homeHorizon[k], fraction);
        EXPECT_EQ(v.homeCentre[k], fraction);
    }
    EXPECT_EQ(CPColumnType(), 0);
    EXPECT_EQ(p.refreshType, 2);
    EXPECT_EQ(p.useSurfaceColour, 1);
    EXPECT_EQ(p.undoLevels, 10);
    // One level more than the preference: 10 gives 11.
    EXPECT_EQ(DesignUndoManager().levels, 11);
}

} // namespace

TEST(DesignPrefs, EmptyRegistryLeavesEveryDefault) {
    StartFresh();
    LoadDesignPrefs();
    ExpectDefaults();
}

TEST(DesignPrefs, SaveAndLoadGiveEveryValueBack) {
    StartFresh();
    TViewTables& v = ViewTables();
    TDesignPrefValues& p = DesignPrefValues();
    // The values from here on differ from the defaults, so an entry that is not saved or not
    // loaded cannot pass unnoticed.
    SetMassUnit(kMassTonnes);
    v.pitch = -25;
    v.roll = 80;
    v.yaw = -170;
    p.animationFrames = 900;
    p.cpSize = 12;
    p.sacQuantity = 2;
    p.sacStationCount = 150;
    ZeroPointState().snapSwitch = 0;
    ZeroPointState().snapSize = 0.0001;
    p.surfaceTolerance = 0.001;
    for (int k = 0; k < kViewCount; ++k) {
        // Steps of an eighth and a sixteenth are exact in a float, so the values can be compared
        // with == after the round trip. View 61 gets 8.625, -7.625 and 3.8125, and these stay
        // inside the ranges that loading accepts.
        v.homeZoom[k] = 1.0 + k / 8.0;
        v.homeHorizon[k] = -k / 8.0;
        v.homeCentre[k] = k / 16.0;
    }
    p.graphCurveType = 7;
    SetCPColumnType(1);
    p.refreshType = 5;
    p.useSurfaceColour = 0;
    p.undoLevels = 4;
    SaveDesignPrefs();

    // Wipes the values in memory, so what the load gives back can have come from the registry
    // alone.
    ResetModules();
    LoadDesignPrefs();
    EXPECT_EQ(GetMassUnit(), kMassTonnes);
    EXPECT_EQ(v.pitch, -25);
    EXPECT_EQ(v.roll, 80);
    EXPECT_EQ(v.yaw, -170);
    EXPECT_EQ(p.animationFrames, 900);
    EXPECT_EQ(p.cpSize, 12);
    EXPECT_EQ(p.sacQuantity, 2);
    EXPECT_EQ(p.sacStationCount, 150);
    EXPECT_EQ(ZeroPointState().snapSwitch, 0);
    EXPECT_EQ(ZeroPointState().snapSize, static_cast<double>(0.0001f)); // the nearest float
    EXPECT_EQ(p.surfaceTolerance, static_cast<double>(0.001f));
    EXPECT_EQ(GetSurfaceTolerance(), static_cast<double>(0.001f));
    for (int k = 0; k < kViewCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(v.homeZoom[k], 1.0 + k / 8.0); // exact in a float
        // View 0 is left out because its horizon and centre are not stored.
        if (k > 0) {
            EXPECT_EQ(v.homeHorizon[k], -k / 8.0);
            EXPECT_EQ(v.homeCentre[k], k / 16.0);
        }
    }
    EXPECT_EQ(v.homeHorizon[view_kind::keyPlan], 0.0); // view 0 has no origin values
    EXPECT_EQ(p.graphCurveType, 7);
    EXPECT_EQ(CPColumnType(), 1);
    EXPECT_EQ(p.refreshType, 5);
    EXPECT_EQ(p.useSurfaceColour, 0);
    EXPECT_EQ(p.undoLevels, 4);
    EXPECT_EQ(DesignUndoManager().levels, 5);
    // View 0 was given a horizon of 0, which equals its default, so the missing entry is the real
    // proof that it is not written.
    EXPECT_EQ(Settings().ValueExists("Horizon-0"), 0);
    EXPECT_EQ(Settings().ValueExists("Centre-61"), 1);
    SetMassUnit(kMassKilograms);
    // The common reset does not set the surface tolerance, so the start value is put back here.
    SetSurfaceTolerance(0.0002, 1);
}

TEST(DesignPrefs, HomeZoomIsReadOnlyForViewsWithAZoom) {
    StartFresh();
    Settings().PutFloat("ZFactor-3", 2.5f);
    // A home zoom of 0 marks a view without a zoom, so the stored 2.5 must be passed over. With
    // 1.0 in place, the same entry is taken by the second load.
    ViewTables().homeZoom[view_kind::profile] = 0.0;
    LoadDesignPrefs();
    EXPECT_EQ(ViewTables().homeZoom[view_kind::profile], 0.0);
    ViewTables().homeZoom[view_kind::profile] = 1.0;
    LoadDesignPrefs();
    EXPECT_EQ(ViewTables().homeZoom[view_kind::profile], 2.5);
}

TEST(DesignPrefs, NothingIsWrittenWithoutAHomeZoomOfViewZero) {
    StartFresh();
    // The home zoom of view 0 decides about the whole save: at 0 nothing is written, at 1.0 the
    // same call writes the entries.
    ViewTables().homeZoom[view_kind::keyPlan] = 0.0;
    SaveDesignPrefs();
    EXPECT_EQ(Settings().ValueExists("Mass Units"), 0);
    EXPECT_EQ(Settings().ValueExists("Undo Levels"), 0);
    ViewTables().homeZoom[view_kind::keyPlan] = 1.0;
    SaveDesignPrefs();
    EXPECT_EQ(Settings().ValueExists("Undo Levels"), 1);
}

TEST(DesignPrefs, DamagedOrOutOfRangeValuesKeepTheDefaults) {
    // A double takes eight bytes where a stored float takes four, so this entry has the wrong
    // size.
    const double eight = 0.5;
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    // Most numbers lie just outside what is accepted, such as 31 for a pitch that may reach 30.
    // NaN needs its own case because each ordered comparison with it is false, so a test for "too
    // small or too large" alone would let it through.
    const Case cases[] = {
        {"float of 8 bytes", [&] { Settings().PutBinary("Snap Size", &eight, 8); }},
        {"snap size not finite",
         [] { Settings().PutFloat("Snap Size", std::numeric_limits<float>::infinity()); }},
        {"snap size too large", [] { Settings().PutFloat("Snap Size", 11.0f); }},
        {"pitch beyond 30", [] { Settings().PutInt("Pitch", 31); }},
        {"roll beyond -90", [] { Settings().PutInt("Roll", -91); }},
        {"yaw beyond 180", [] { Settings().PutInt("Yaw", 181); }},
        {"no animation frames", [] { Settings().PutInt("Animation Frames", 0); }},
        {"CP size 21", [] { Settings().PutInt("CP Size", 21); }},
        {"SAC type 3", [] { Settings().PutInt("SAC Type", 3); }},
        {"SAC precision 1", [] { Settings().PutLong("SAC Precision", 1); }},
        {"SAC precision 201", [] { Settings().PutLong("SAC Precision", 201); }},
        {"snap switch 2", [] { Settings().PutInt("Snap To Grid", 2); }},
        {"tolerance too small", [] { Settings().PutFloat("Current Tolerance", 0.000001f); }},
        {"tolerance NaN",
         [] { Settings().PutFloat("Current Tolerance", std::numeric_limits<float>::quiet_NaN()); }},
        {"zoom 0", [] { Settings().PutFloat("ZFactor-2", 0.0f); }},
        {"zoom 2000", [] { Settings().PutFloat("ZFactor-2", 2000.0f); }},
        {"horizon -11", [] { Settings().PutFloat("Horizon-2", -11.0f); }},
        {"centre 11", [] { Settings().PutFloat("Centre-2", 11.0f); }},
        {"column type 2", [] { Settings().PutInt("CP Column Type", 2); }},
        {"surface colour -1", [] { Settings().PutInt("UseSurfColor", -1); }},
        {"undo levels 51", [] { Settings().PutInt("Undo Levels", 51); }},
        {"undo levels -1", [] { Settings().PutInt("Undo Levels", -1); }},
        {"mass unit 4", [] { Settings().PutInt("Mass Units", 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the entry of the case before, so that a failure belongs to the one named in the
        // trace.
        StartFresh();
        c.write();
        LoadDesignPrefs();
        ExpectDefaults();
    }
}

TEST(DesignPrefs, AnyRefreshAndCurveTypeIsTakenAndZeroUndoLevelsLeaveOneStep) {
    StartFresh();
    // Neither type has a range check on loading, so a negative and a large number both come back
    // unchanged.
    Settings().PutInt("Refresh Type", -7);
    Settings().PutInt("Graph Curve Type", 300);
    Settings().PutInt("Undo Levels", 0);
    LoadDesignPrefs();
    EXPECT_EQ(DesignPrefValues().refreshType, -7);
    EXPECT_EQ(DesignPrefValues().graphCurveType, 300);
    // The extra level is added here too: 0 stored gives 1, so one step remains.
    EXPECT_EQ(DesignUndoManager().levels, 1);
    // Gives the shared manager its room back for the tests that follow.
    DesignUndoManager().SetLevels(10);
}
