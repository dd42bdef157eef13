/*
 * Carries out the set-up commands of the document. RunSetupCommand sends a command id to one
 * function, which in most cases fills a dialog from stored data, runs it through RunForChange and
 * lets LeavesAnalysis decide whether anything has to be written back. The reference and loading
 * dialogs are run by services instead, and the functions here only deal with what follows OK. The
 * document's analysis flags are the shared state: a command stores its values and clears the flags
 * that depend on them before RefreshResults, so that the refresh meets the new state. The
 * surface-precision, surface-dialog and re-measure functions at the end stand outside that
 * dispatch.
 */
#include "document/setup_commands.h"

#include <tuple>

#include "design/design_services.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "document/analysis_method_dialog.h"
#include "document/damping_factors_dialog.h"
#include "document/display_option_dialogs.h"
#include "document/document_services.h"
#include "document/environment_dialog.h"
#include "document/frequency_range_dialog.h"
#include "document/mass_distribution_dialog.h"
#include "document/ondrel_document.h"
#include "document/remote_location_dialog.h"
#include "foundation/alerts.h"
#include "framework/busy_state.h"
#include "framework/command_target.h"
#include "framework/debug_trace.h"
#include "framework/view_services.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"
#include "sections/stage_records.h"
#include "sections/stage_refresh.h"
#include "trimming/trim_operations.h"

namespace {

// The same number goes to the read, the write and the marker update in RemoteLocationCommand; all
// three must address one location.
constexpr int kRemoteMarker = 1;
constexpr int kLoadingConditionDialog = 1;
constexpr int kReMeasureQuery = 135;
constexpr int kPrecisionTexts = 136;
constexpr int kPrecisionShortfallItem = 2;

// Any way of closing other than OK counts as Cancel. For a TSetupDialog, OK gets this far only
// after CheckFields has passed, so the members may be read as checked values once this is true.
bool Confirmed(TDialog& dialog) {
    return dialog.DoModal() == platform::kIdOk;
}

// kSame is kept apart from kCancel because OK on untouched values can still put a setting in force
// for the first time.
enum class TAnswer { kCancel, kSame, kChanged };

// Runs the dialog; on OK tells whether the values it writes back (values(), comparable) differ
// from those it was filled with.
template <typename Values> TAnswer RunForChange(TDialog& dialog, const Values& values) {
    // Taken before the dialog runs, so the caller must have filled every compared member by now.
    // The callable has to return copies, not references into the dialog, or both sides of the
    // later comparison would be the same objects. Numbers are compared exactly.
    const auto filled = values();
    if (!Confirmed(dialog)) {
        return TAnswer::kCancel;
    }
    return values() == filled ? TAnswer::kSame : TAnswer::kChanged;
}

// Cancel, or OK with every value as it was and the setting already in force: the data, their
// saved state and the results calculated from them stay.
bool LeavesAnalysis(TAnswer answer, bool settingInForce = true) {
    // With kSame and settingInForce false this is false, so the caller goes on to store the values
    // and set its flag. With the default argument an unchanged OK ends the command just as Cancel
    // does.
    return answer == TAnswer::kCancel || (answer == TAnswer::kSame && settingInForce);
}

int SectionCount(TOndrelDocument& document) {
    int n = 0;
    document.Engine().GetNumSections(&n);
    return n;
}

// Releases the zero point's axes and recomputes it from the frame of reference; fixes all
// three again at the new point when any was fixed.
void RecomputeZeroPointKeepingFixed() {
    // Asked before the release below frees the axes, after which the earlier state could no longer
    // be told.
    const bool wasFixed = IsZeroPointFixed();
    ReleaseZeroPointAxes(true, true, true);
    RecomputeZeroPoint();
    if (wasFixed) {
        // Read after the recomputation, so the axes are fixed at the new point and not at the old
        // one.
        const Point3D zero = GetZeroPoint();
        SetZeroPoint(zero.x, zero.y, zero.z);
    }
}

// A design-reference dialog between refreshes of the stage data: on OK the zero point
// (recomputed first when asked) becomes the stage hydrostatics' reference and the views are
// redrawn. True on OK.
bool RunReferenceDialog(bool (TDocumentViewServices::*run)(), bool recomputeZeroPoint) {
    // The busy period closes before the dialog opens and a second one starts after OK, so the user
    // never works in the dialog under a busy state. The first refresh has already run when the
    // user cancels.
    BeginBusy(0);
    UpdateHydrostaticSections();
    EndBusy();
    if (!(DocumentServices().views.Get().*run)()) {
        return false;
    }
    BeginBusy(0);
    // Asked for after the frame of reference dialog, since the zero point is derived from that
    // frame. The zero point dialog passes false, as recomputing would replace the point just
    // chosen there.
    if (recomputeZeroPoint) {
        RecomputeZeroPointKeepingFixed();
    }
    // Set before the second refresh, so that the sections are updated with the new reference in
    // place.
    StageModule().referenceZeroPoint = GetZeroPoint();
    UpdateHydrostaticSections();
    EndBusy();
    InvalidateView(kCurrentView);
    return true;
}

void AnalysisMethodCommand(TOndrelDocument& document) {
    TAnalysisMethodDialog dialog;
    FillAnalysisMethodDialog(document.Engine(), &dialog);
    // The change is judged by the six method texts the dialog holds, not by reading the engine's
    // settings again.
    const auto texts = [&dialog] {
        return std::make_tuple(dialog.addedResistanceText, dialog.transomText,
                               dialog.kelvinWaveText, dialog.waveLoadsText, dialog.nonLinearText,
                               dialog.waveForceText);
    };
    // Until a method has been chosen, OK on the values as filled still stores them and sets
    // MethodChosen.
    if (LeavesAnalysis(RunForChange(dialog, texts), document.Flags().MethodChosen != 0)) {
        return;
    }
    StoreAnalysisMethod(dialog, &document.Engine());
    TAnalysisFlags& flags = document.Flags();
    flags.DataSaved = 0;
    flags.MethodChosen = 1;
    flags.ClearMotionResults();
    document.RefreshResults();
}

void EnvironmentCommand(TOndrelDocument& document) {
    TEnvironmentDialog dialog;
    FillEnvironmentDialog(document.Environment(), &dialog);
    const auto values = [&dialog] {
        return std::make_tuple(dialog.spectrum, dialog.depth, dialog.density, dialog.heading,
                               dialog.speed);
    };
    // An unchanged OK still goes on when the spectrum is not valid, so confirming the dialog is
    // enough to have it calculated.
    if (LeavesAnalysis(RunForChange(dialog, values), document.Flags().SpectrumValid != 0)) {
        return;
    }
    StoreEnvironment(dialog, &document.Environment());
    document.Flags().DataSaved = 0;
    // Has to follow StoreEnvironment, otherwise the spectrum would be calculated before the new
    // values are in the record.
    document.CalcWaveSpectrum();
    document.RefreshResults();
}

// Edits two parts of the environment record, the step count and the spectrum, on copies in the
// dialog; the record itself is touched only after a change is confirmed.
void FrequencyRangeCommand(TOndrelDocument& document) {
    TEnvironmentData& environment = document.Environment();
    TFrequencyRangeDialog dialog;
    dialog.steps = environment.frequencySteps;
    dialog.spectrum.Assign(environment.spectrum);
    const auto values = [&dialog] { return std::make_tuple(dialog.steps, dialog.spectrum); };
    if (LeavesAnalysis(RunForChange(dialog, values), document.Flags().SpectrumValid != 0)) {
        return;
    }
    environment.frequencySteps = dialog.steps;
    environment.spectrum.Assign(dialog.spectrum);
    document.Flags().DataSaved = 0;
    document.CalcWaveSpectrum();
    // The curves get their point counts from the new step count before the refresh. The section
    // count is passed along because the call takes both.
    DocumentServices().graphs->SetResultCurvePointCounts(environment.frequencySteps,
                                                         SectionCount(document));
    document.RefreshResults();
}

void RemoteLocationCommand(TOndrelDocument& document) {
    TEnvironmentData& environment = document.Environment();
    TRemoteLocationDialog dialog;
    environment.GetRemoteLocation(kRemoteMarker, &dialog.remote[0], &dialog.remote[1],
                                  &dialog.remote[2]);
    environment.GetCentreOfGravity(&dialog.centre[0], &dialog.centre[1], &dialog.centre[2]);
    // The centre of gravity is left out of the comparison and is not written back, as the dialog
    // only displays it.
    const auto remote = [&dialog] {
        return std::make_tuple(dialog.remote[0], dialog.remote[1], dialog.remote[2]);
    };
    // If the location is filled as 0, 0, 0 and RemoteLocationSet is 0, OK without typing gives
    // kSame with the setting not in force, so the location is stored and the flag becomes 1. A
    // second unchanged OK then leaves everything alone.
    if (LeavesAnalysis(RunForChange(dialog, remote), document.Flags().RemoteLocationSet != 0)) {
        return;
    }
    environment.SetRemoteLocation(kRemoteMarker, dialog.remote[0], dialog.remote[1],
                                  dialog.remote[2]);
    document.UpdateRemoteMarker(kRemoteMarker);
    InvalidateAllViews(); // the mark moves in the hull views, in front or not
    TAnalysisFlags& flags = document.Flags();
    flags.DataSaved = 0;
    flags.RemoteLocationSet = 1;
    // This function drops just the spectra at the remote location; it does not call
    // ClearMotionResults as the mass and damping commands do.
    flags.RemoteSpectraValid = 0;
    document.RefreshResults();
}

void MassDistributionCommand(TOndrelDocument& document) {
    TEnvironmentData& environment = document.Environment();
    TMassDistributionDialog dialog;
    dialog.pitchPercent = RoundPercent(document.PitchGyradiusPercent());
    dialog.rollPercent = RoundPercent(document.RollGyradiusPercent());
    environment.GetCentreOfGravity(&dialog.cgLongitudinal, &dialog.cgTransverse, &dialog.vcg);
    // Compared with the rounded percentages the dialog was filled with, so the rounding alone does
    // not count as a change.
    const auto values = [&dialog] {
        return std::make_tuple(dialog.pitchPercent, dialog.rollPercent, dialog.cgLongitudinal,
                               dialog.cgTransverse, dialog.vcg);
    };
    // the percentages unchanged keep their unrounded values
    if (LeavesAnalysis(RunForChange(dialog, values))) {
        return;
    }
    document.SetGyradiusPercentages(dialog.pitchPercent, dialog.rollPercent);
    environment.SetCentreOfGravity(dialog.cgLongitudinal, dialog.cgTransverse, dialog.vcg);
    document.UpdateReferenceMarks();
    InvalidateAllViews(); // the cg mark moves in the hull views
    TAnalysisFlags& flags = document.Flags();
    // Without a defined geometry the new centre stays in the environment record and is not passed
    // to the engine here.
    if (flags.GeometryDefined != 0) {
        document.PassCentreOfGravityToEngine();
    }
    flags.DataSaved = 0;
    flags.ClearMotionResults();
    document.RefreshResults();
}

// The factor lives in the engine, so it is read from and written back there and the environment
// record is not involved.
void DampingFactorsCommand(TOndrelDocument& document) {
    TDampingFactorsDialog dialog;
    document.Engine().GetRollDampingRatio(&dialog.factor);
    if (LeavesAnalysis(RunForChange(dialog, [&dialog] { return dialog.factor; }))) {
        return;
    }
    document.Engine().SetRollDampingRatio(dialog.factor);
    TAnalysisFlags& flags = document.Flags();
    flags.DataSaved = 0;
    flags.ClearMotionResults();
    document.RefreshResults();
}

void SectionDataCommand(TOndrelDocument& document) {
    TSectionDataOptions& options = document.SectionDataOptions();
    TSectionDataDialog dialog;
    int waves = 0;
    document.Engine().GetNumWaves(&waves);
    dialog.sectionCount = static_cast<std::int16_t>(SectionCount(document));
    dialog.frequencyCount = static_cast<std::int16_t>(waves);
    // The options count from 0 and the dialog from 1: a stored 0 is shown as 1, and a 5 entered is
    // stored as 4. The two subtractions after OK must stay paired with these additions.
    dialog.frequency = static_cast<std::int16_t>(options.frequency + 1);
    dialog.section = static_cast<std::int16_t>(options.section + 1);
    dialog.mode = options.mode;
    // No comparison is made here: each OK stores the choice and refreshes. DataSaved is left as it
    // is.
    if (!Confirmed(dialog)) {
        return;
    }
    options.frequency = static_cast<std::int16_t>(dialog.frequency - 1);
    options.section = static_cast<std::int16_t>(dialog.section - 1);
    options.mode = static_cast<std::int16_t>(dialog.mode);
    DocumentServices().graphs->SetResultCurvePointCounts(document.Environment().frequencySteps,
                                                         SectionCount(document));
    document.RefreshResults();
}

void FrameOfReferenceCommand(TOndrelDocument& document) {
    if (RunReferenceDialog(&TDocumentViewServices::RunFrameOfReferenceDialog, true)) {
        document.Flags().ClearGeometryResults(); // the data keep their saved state
        document.RefreshResults();
    }
}

void ZeroPointCommand(TOndrelDocument& document) {
    if (RunReferenceDialog(&TDocumentViewServices::RunZeroPointDialog, false)) {
        // Unlike a new frame of reference, a confirmed zero point marks the data as not saved.
        document.Flags().DataSaved = 0;
        document.Flags().ClearGeometryResults();
        document.RefreshResults();
    }
}

void LoadingConditionCommand(TOndrelDocument& document) {
    if (!DocumentServices().tanks->RunLoadingConditionDialog(kLoadingConditionDialog)) {
        return;
    }
    TAnalysisFlags& flags = document.Flags();
    flags.DataSaved = 0;
    // Cleared before MeasureHull, so that nothing the measurement sets is wiped afterwards. When
    // it fails, a trace line is written and the view and results are still refreshed.
    flags.ClearGeometryResults();
    if (!document.MeasureHull()) {
        DebugTraceLine("Measure Hull failed");
    }
    InvalidateView(kCurrentView);
    document.RefreshResults();
}

// The hull view's Contours dialog over its switches.
void ContoursCommand(TOndrelDocument& document) {
    DesignServices().views->ResetViewTool();
    TDocumentSeams& services = DocumentServices();
    // Works on a copy of the switches: Cancel drops it, and on OK just the three members the
    // dialog edits are overwritten before the whole set goes back. The view tool has been reset by
    // then, whatever the answer.
    TContourSwitches switches = services.views->ContourSwitches();
    TContoursDialog dialog;
    dialog.sections = switches.sections;
    dialog.datumWaterline = switches.datumWaterline;
    dialog.mappedSections = switches.mappedSections;
    // Tells the dialog whether there are valid mapped sections to show.
    dialog.mappedAvailable = document.Flags().MappedSectionsValid != 0 ? 1 : 0;
    if (!Confirmed(dialog)) {
        return;
    }
    switches.sections = dialog.sections;
    switches.datumWaterline = dialog.datumWaterline;
    switches.mappedSections = dialog.mappedSections;
    services.views->SetContourSwitches(switches);
    InvalidateView(kCurrentView); // the view shows the new switches at once
}

} // namespace

// Must list the same ids as the switch in RunSetupCommand; a command added to one has to be added
// to the other.
bool IsSetupCommand(int id) {
    switch (id) {
    case kCommandAnalysisMethod:
    case kCommandEnvironment:
    case kCommandFrequencyRange:
    case kCommandRemoteLocation:
    case kCommandMassDistribution:
    case kCommandDampingFactors:
    case kCommandSectionData:
    case kCommandFrameOfReference:
    case kCommandZeroPoint:
    case kCommandLoadingCondition:
    case kCommandContours:
        return true;
    default:
        return false;
    }
}

// True means the id was recognised, not that the user confirmed: a cancelled dialog also gives
// true.
bool RunSetupCommand(TOndrelDocument& document, int id) {
    switch (id) {
    case kCommandAnalysisMethod:
        AnalysisMethodCommand(document);
        return true;
    case kCommandEnvironment:
        EnvironmentCommand(document);
        return true;
    case kCommandFrequencyRange:
        FrequencyRangeCommand(document);
        return true;
    case kCommandRemoteLocation:
        RemoteLocationCommand(document);
        return true;
    case kCommandMassDistribution:
        MassDistributionCommand(document);
        return true;
    case kCommandDampingFactors:
        DampingFactorsCommand(document);
        return true;
    case kCommandSectionData:
        SectionDataCommand(document);
        return true;
    case kCommandFrameOfReference:
        FrameOfReferenceCommand(document);
        return true;
    case kCommandZeroPoint:
        ZeroPointCommand(document);
        return true;
    case kCommandLoadingCondition:
        LoadingConditionCommand(document);
        return true;
    case kCommandContours:
        ContoursCommand(document);
        return true;
    default:
        return false;
    }
}

void ApplySurfacePrecision(int level) {
    BeginBusy(0);
    SetSurfacePrecision(level);
    // Read back because the level reached can be lower than the one asked for.
    const int reached = GetSurfacePrecision();
    EndBusy();
    // Asking for 4 and reaching 3 raises the alert, reaching 4 does not. A level outside 0 to 4
    // never raises it. The busy period is over by now, so the alert does not wait under it.
    if (level >= 0 && level <= 4 && reached < level) {
        AlertFromList(kPrecisionTexts, kPrecisionShortfallItem, kAlertOk, kAlertStop);
    }
    InvalidateView(kCurrentView);
    const int trimming = SurfaceTrimmingMode();
    if (trimming == 2 || trimming == 3) {
        MarkAllTrimmingDirty();
    }
    // Done whether or not the full level was reached, since the precision may have changed either
    // way.
    DesignServices().views->ResizeSelectionSets();
}

void UpdateSurfacePrecisionCommand(int level, TCmdUI* ui) {
    ui->Enable(DesignLoaded() != 0);
    // Compares with the precision in force, so after a shortfall the check mark stands at the
    // level reached and not at the one requested.
    ui->SetCheck(GetSurfacePrecision() == level ? 1 : 0);
}

void UpdateDesignSurfacesCommand(TCmdUI* ui) {
    ui->Enable(TOndrelDocument::HasDesignSurfaces());
}

void UpdateHullViewCommand(TCmdUI* ui) {
    const int window = CurrentViewId();
    ui->Enable(TOndrelDocument::HasDesignSurfaces() && window >= 1 && window <= 4);
}

bool RunSurfaceDesignDialog() {
    if (!DocumentServices().designDialogs->RunSurfaceDialog(0, 1, 1, 1)) {
        return false;
    }
    // The sets are resized before the redraw is asked for, so the view is drawn with sets that
    // match the edited surfaces.
    DesignServices().views->ResizeSelectionSets();
    InvalidateView(kCurrentView);
    return true;
}

void ReMeasureHull(TOndrelDocument& document) {
    DesignServices().views->ResetViewTool();
    if (DocumentServices().views->DesignQuery(kReMeasureQuery)) {
        document.MeasureHull();
    }
    // Runs even when the query is declined, so picked points do not outlast the command.
    DesignServices().views->ClearPickedPoints();
}
