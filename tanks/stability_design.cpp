// Opening, saving and closing a design for stability work; tank data files.
#include "tanks/stability_design.h"

#include "design/design_grid.h" // FrameOfReference
#include "design/design_lifecycle.h"
#include "design/design_opening.h"
#include "design/design_state.h"
#include "design/design_writer.h"
#include "design/zero_point.h"
#include "foundation/file.h"
#include "foundation/file_types.h"
#include "framework/busy_state.h"
#include "geometry/surface_list.h"
#include "results/browser_functions.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_cut.h" // IncludePlatingThickness
#include "sections/hull_section_set.h"
#include "sections/hydrostatic_block.h"
#include "sections/stage_records.h"
#include "sections/stage_refresh.h"
#include "sections/water_surface.h"
#include "tanks/damage_cases.h"
#include "tanks/load_conditions.h"
#include "tanks/result_tables.h"
#include "tanks/stability_block.h"
#include "tanks/stability_routines.h"
#include "tanks/stability_settings.h"
#include "tanks/stability_tables.h"
#include "tanks/stage_setters.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_file.h"
#include "tanks/tank_list.h"
#include "tanks/tank_services.h"

namespace {

// Opens, saves and closes the one design file object together with the stability block behind its
// design data, and reads and writes separate tank files. Opening runs from the choice of file
// through the design and the block to the stages, the drawing switches and the loading conditions.
// A refused block or a cancelled option dialog goes through the same closing routine as a normal
// close. The routines work on shared module state (surfaces, hull sections, tank model,
// conditions), so the order of their calls matters.
constexpr char kDefaultDesignName[] = "Hullfile";
constexpr std::int32_t kBlockFlagOffset = 22; // then the tanks flag at 23
// Stability display switches 1..12 (DisplaySwitchName).
constexpr int kHydroSectionsSwitch = 7;
constexpr int kDwlSwitch = 8;
constexpr int kDesignEdgesSwitch = 12;

// Every item's tank item in each loading condition in use.
void AddTankItemsToConditionsInUse() {
    // The inner loop covers the whole tank model, not just items newly read, so AddTankItem can
    // also get numbers that a condition already holds.
    for (int c = 1; c <= kLoadConditionCount; ++c) {
        if (!IsValidLoadConditionNumber(c) || !LoadConditionAt(c).IsInUse()) {
            continue;
        }
        for (int i = 1; i <= TankCount(); ++i) {
            LoadConditionAt(c).AddTankItem(i);
        }
    }
}

// The stability drawing shows the hydrostatic sections, the DWL and the design's edges; the
// design views' own contours are off.
void SetStabilityDisplaySwitches() {
    TDisplaySwitches& d = DisplaySwitches();
    for (std::int32_t* off :
         {&d.ShowEdges, &d.ShowDiagonals, &d.ShowIntersections, &d.ShowSections,
          &d.ShowWaterlines, &d.ShowButtocks, &d.ShowBondedEdges, &d.ShowFeatureLines,
          &d.ShowParametrics, &d.ShowSurfaceCurves, &d.ShowInclinedSections,
          &d.ShowDeductedSections, &d.ShowDatumWaterline, &d.ShowStationSections}) {
        *off = 0;
    }
    // Starts from the current set so that the other nine switches keep their state. Switch numbers
    // count from 1, so switch 7 is element 6.
    StabilitySwitchSet on = CurrentDisplaySwitches();
    for (int k : {kHydroSectionsSwitch, kDwlSwitch, kDesignEdgesSwitch}) {
        on[static_cast<std::size_t>(k - 1)] = 1;
    }
    SetDisplaySwitches(on);
}

// The stages of kind 1 from the frame of reference and the wave over the perpendiculars.
void SetUpStages() {
    const TFrameOfReference frame = FrameOfReference();
    TStageModule& stage = StageModule();
    stage.kind1Vcg = frame.dwl;
    RefreshStageSectionsAndZeroPoint();
    // The draft is positive when the DWL has the smaller coordinate: a baseline at 0 and a DWL at
    // -5 give 5.
    SetDraftStages(frame.baseline - frame.dwl, 0.0);
    WaterSurfaceRecord& wave = WaterSurface();
    wave.crestOrigin = frame.forwardPerpendicular;
    wave.wavePhase = 0.0;
    wave.wavelength = frame.forwardPerpendicular - frame.aftPerpendicular;
    // The amplitude is half the height from trough to crest: 100 m between the perpendiculars
    // gives a height of 6.07 m and an amplitude of 3.035 m.
    wave.amplitude = StandardWaveHeight(wave.wavelength) / 2.0;
    stage.referencePerpendiculars[0] = frame.aftPerpendicular;
    stage.referencePerpendiculars[1] = frame.forwardPerpendicular;
    stage.conditionDisplacement = 0.0;
    stage.conditionCentreOfGravity = Point3D{};
}

// The design file: the given one, the one chosen, or the object's own.
bool ChooseDesign(int choose, const TFile* file, int useFile) {
    TFile& design = DesignFileObject();
    // A given file wins over choose; useFile with a null file falls through to the choice below.
    if (useFile != 0 && file != nullptr) {
        design.Assign(*file);
        return true;
    }
    if (choose == 0) {
        design.SetDefaultName(kDefaultDesignName);
        // An empty folder means the object has no path yet, so even choose 0 ends in the dialog.
        if (!design.GetFolder().empty()) {
            return true;
        }
    }
    return design.ChooseOpenFile("", kFileTypeTrellinDesign, kFileTypePendrellDesign) != 0;
}

} // namespace

void RefreshStageSectionsAndZeroPoint() {
    // With the mark cleared, sections left from earlier do not count as current. The second update
    // follows because the zero point may have moved in between.
    StageModule().sectionsCurrent = 0;
    UpdateHydrostaticSections();
    RecomputeZeroPoint();
    UpdateHydrostaticSections();
}

int OpenStabilityDesign(int choose, const TFile* file, int useFile) {
    if (!ChooseDesign(choose, file, useFile)) {
        return 0;
    }
    SetHullSectionCount(HullSectionCapacity());
    // The busy state has not begun here, so these early returns need no EndBusy; each return after
    // BeginBusy does.
    if (OpenDesign(DesignFileObject(), {}, true, kStabilitySurfaceCapacity) == 0) {
        return 0;
    }
    const TDesignFileExtras extras = DesignFileExtras();
    BeginBusy(0);
    const Point3D zero = GetZeroPoint();
    StageModule().referenceZeroPoint = zero;
    ReadShift() = Point3D{0.0, 0.0, 0.0}; // the design's own zero point: no older origin

    int useStored = 0;
    if (!TankServices().RunSectionCalculationOptions(extras.blockPresent, &useStored)) {
        // Ended first because CloseStabilityDesign begins and ends a busy state of its own.
        EndBusy();
        CloseStabilityDesign();
        return 1;
    }
    // Stored results count only when the file has a block, whatever the options answered; the
    // value becomes exactly 0 or 1.
    useStored = useStored != 0 && extras.blockPresent != 0 ? 1 : 0;
    const bool read =
        ReadHydrostaticBlock(extras.dataEnd, zero, useStored, extras.tanksPresent) == 1;
    // Runs before the result is tested, so the table is set up after a failed read too.
    SetUpDamageTable();
    if (!read) {
        EndBusy();
        CloseStabilityDesign();
        return 0;
    }
    EnsureUniqueSurfaceIds();
    TankServices().PrepareStabilityDrawing(0);
    TankServices().PrepareStabilityDrawing(1);
    SetStabilityDisplaySwitches();
    // Must come before the conditions are selected below: it zeroes the condition displacement and
    // centre of gravity, and would wipe what a selection had put there.
    SetUpStages();
    GenAnalysisVisibility().Apply();
    TankServices().SetStabilityDesignOpen(true);
    if (useStored != 0 && TankCount() > 0) {
        UpdateAllTankCentroids();
        TankModel().centroidsUpdated = 1;
    }
    if (extras.tanksPresent != 0) {
        // Each condition in use is selected once in turn; condition 1 comes last and so stays the
        // selected one, even when it is not in use itself.
        for (int c = 1; c <= kLoadConditionCount; ++c) {
            if (IsValidLoadConditionNumber(c) && LoadConditionAt(c).IsInUse()) {
                SelectLoadCondition(c);
            }
        }
        SelectLoadCondition(1);
    } else {
        ResetUprightStage();
    }
    // Comes after the selections, so that changes made by the set-up itself do not leave a freshly
    // opened design with unsaved conditions.
    for (int c = 1; c <= kLoadConditionCount; ++c) {
        if (IsValidLoadConditionNumber(c)) {
            LoadConditionAt(c).MarkSaved();
        }
    }
    TankServices().MarkStabilityDataLoaded();
    EndBusy();
    return 1;
}

int SaveStabilityDesign(bool askForName) {
    // Brings the sections up to date before the block is written; this happens even if the save
    // dialog is then cancelled.
    UpdateHydrostaticSections();
    if (ChooseDesignSaveName(askForName) == 0) {
        return 0;
    }
    BeginBusy(0);
    TFile& file = DesignFileObject();
    std::size_t end = 0;
    int result = 0;
    // One mirror holds the design and its block; the target is replaced only when both are
    // complete, so a failure anywhere keeps the old file as it was.
    if (BeginDesignWrite(&end, SurfaceCount(), file) == 0) {
        int code = WriteStabilityBlock(file, GetZeroPoint());
        // The end of the block is noted before the position moves back to the header. Each later
        // step runs only while code is 0, so the first error is the one reported.
        const std::int32_t blockEnd = static_cast<std::int32_t>(file.GetPosition());
        if (code == 0) {
            code = file.SetPosition(1, kBlockFlagOffset);
        }
        if (code == 0) {
            code = file.WriteByte(1);
        }
        if (code == 0) {
            code = file.WriteByte(TankCount() > 0 ? 1 : 0);
        }
        if (code == 0) {
            // Goes back behind the block, so the file is not closed with its position just after
            // the header flags.
            code = file.SetPosition(1, blockEnd);
        }
        if (code != 0) {
            file.SetError(code);
            file.Abandon();
            file.ShowFileError(code);
        } else {
            result = file.Close(1) == 0 ? 1 : 0;
        }
        // A failed write or close leaves the design marked as modified, so the user's changes
        // still count as unsaved.
        if (result != 0) {
            ClearDesignModified();
        }
    }
    EndBusy();
    return result;
}

void CloseStabilityDesign() {
    BeginBusy(1);
    // Counting down keeps the numbers of the surfaces still to be deleted: three surfaces go as 3,
    // 2, 1.
    for (int s = SurfaceCount(); s >= 1; --s) {
        DeleteSurface(s);
    }
    ClearHullSectionCurves();
    SetHullSectionCountBucket(0);
    ClearSectionLines();
    TankServices().ClearStabilityDrawing(0);
    TankServices().ClearStabilityDrawing(1);
    // Needs the old tank count, so it must run before the count is set to 0 below.
    for (int i = 1; i <= TankCount(); ++i) {
        ClearTankSections(i);
    }
    TTankList& model = TankModel();
    model.count = 0;
    model.tanks = TankArray();
    model.tanks.SetSize(0, 15);
    model.saved = 1;
    ClearDownFloodingPoints();
    // Conditions not in use are emptied as well. MarkSaved comes last because emptying and
    // deactivating are changes themselves.
    for (int c = 1; c <= kLoadConditionCount; ++c) {
        if (IsValidLoadConditionNumber(c)) {
            LoadCondition& condition = LoadConditionAt(c);
            condition.SetLoadedItems({});
            condition.Deactivate();
            condition.MarkSaved();
        }
    }
    ClearDesign();
    IncludePlatingThickness() = 0;
    SetDesignLoaded(0);
    TankServices().SetStabilityDesignOpen(false);
    DamageCases().ResetToIntact();
    SetUpDamageTable();
    EndBusy();
    // Comes last, so the tables are refreshed from the emptied model.
    RefreshAllStabilityTables();
}

int OpenTankDataFile(TFile& file, int ask) {
    // Set outside the dialog branch, so a file passed with ask 0 gets the type too.
    file.SetFileType(kFileTypeTankDefinition);
    if (ask != 0 && file.ChooseOpenFile("", kFileTypeTankDefinition) == 0) {
        return 0;
    }
    BeginBusy(0);
    int result = 0;
    if (file.Open(0, 1, 0, 0, 1) == 0) {
        const Point3D zero = GetZeroPoint();
        int version = 0;
        const bool read = ReadTankFile(file, zero.x, zero.y, zero.z, &version) == 1;
        if (read) {
            AddTankItemsToConditionsInUse();
            if (TBrowserWnd* grid = StabilityGridSlot(stability_window::tankDefinitions)) {
                BrowserUpdateRows(TankCount(), grid);
            }
            RefreshTankCalibrationTable();
        }
        // Close stands first in the test, so the file is closed even when the read failed.
        result = file.Close() == 0 && read ? 1 : 0;
    }
    EndBusy();
    return result;
}

int SaveTankDataFile(TFile& file, int ask, const std::string& defaultName) {
    file.SetFileType(kFileTypeTankDefinition);
    if (ask != 0) {
        file.SetDefaultName(defaultName);
        if (file.ChooseSaveFile("", kFileTypeTankDefinition) == 0) {
            return 0;
        }
    }
    if (file.Open(1, 0, 0, 0, 1) != 0) {
        return 0;
    }
    const Point3D zero = GetZeroPoint();
    const bool written = WriteTankFile(file, zero.x, zero.y, zero.z) == 1;
    // The close again comes before the look at written, so a failed write does not leave the file
    // open.
    return file.Close(1) == 0 && written ? 1 : 0;
}
