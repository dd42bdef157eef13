// The document's side of attaching and detaching a design, the remote-location marker and
// closing the analysis data.
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "design/design_file.h"
#include "design/design_grid.h"
#include "design/design_opening.h"
#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/offsets_calculation.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "document/ondrel_document.h"
#include "document/setup_commands.h"
#include "foundation/alerts.h"
#include "foundation/file_types.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/framework_app.h"
#include "framework/main_frame.h"
#include "framework/view_services.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/stage_records.h"
#include "sections/stage_refresh.h"
#include "trimming/trim_operations.h"

namespace {

// The file's path as the next start reads it whatever its working folder: a path given
// relative (on the command line) made absolute.
std::string RememberedPath(const std::string& path) {
    if (path.empty() || std::filesystem::path(path).is_absolute()) {
        return path;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

constexpr int kDocumentTexts = 299;
constexpr int kOpenDataTitleItem = 23;
constexpr int kSaveQuestionItem = 26;
constexpr int kProgressTexts = 307;
constexpr int kRemoteLocationItem = 4;
constexpr int kRemoteMarker = 1;

// Stations, buttocks, waterlines, diagonals and markers.
void EmptyDesignGrid() {
    RemoveAllGridLines();
    RemoveAllMarkers();
}
// A file that the file object opened (and so offered to the recent-file list) but that could
// not be read leaves the list again.
void ForgetFailedFile(const TFile& file) {
    if (TFrameworkApp* app = TheFrameworkApp()) {
        app->ForgetOpenedFile(file);
    }
}

} // namespace

void TOndrelDocument::UpdateRemoteMarker(int i) {
    if (i < 1 || i > DownFloodingPointCount()) {
        return;
    }
    double x = 0.0;
    double y = 0.0;
    double h = 0.0;
    environment.GetRemoteLocation(i, &x, &y, &h);
    const Point3D zero = GetZeroPoint();
    DownFloodRecordAt(i - 1).position = Point3D{x + zero.x, y, zero.z - h};
}

void TOndrelDocument::UpdateRemoteMarkers() {
    UpdateRemoteMarker(kRemoteMarker);
    UpdateReferenceMarks();
}

void TOndrelDocument::PrepareAnalysisForDesign() {
    CalcWaveSpectrum();
    if (flags.HasDataFile == 0) {
        requestedSections = kRequestedSectionsAtStart;
        pitchGyradiusPercent = kPitchGyradiusPercentAtStart;
        rollGyradiusPercent = kRollGyradiusPercentAtStart;
        environment.SetCentreOfGravity(0.0, 0.0, 0.0);
    }
    PassCentreOfGravityToEngine();
    environment.ClearAuxPoints(); // B and F of the hull attached before, hidden until calculated
    engine.SetHydrostaticsFlags(1, 1, 1);
    engine.SetNumSections(requestedSections, 1);
    EmptyDesignGrid();
    TDisplaySwitches& show = DisplaySwitches();
    show.ShowIntersections = 0;
    show.ShowSections = 0;
    show.ShowCurrentSection = 0;
    show.ShowButtocks = 0;
    show.ShowWaterlines = 0;
    show.ShowDiagonals = 0;
    show.ShowSurfaceCurves = 0;
    show.ShowParametrics = 0;
    show.ShowNet = 0;
    show.SplitDisplaySwitch = 0;
    show.ShowDatumWaterline = 1;
    ReferenceSwitches().ShowReferencePoints = 0;
    ReferenceSwitches().ShowDownFloodingPoints = 1;
    SetTitle(DesignFileObject().GetFullPath());
    // A precision the design already has keeps its meshes, which opening has just evaluated
    // and which would come out the same: only the contours are made again.
    if (GetSurfacePrecision() == DesignPrefValues().surfacePrecision) {
        InvalidateAllSurfaces();
    } else {
        SetSurfacePrecision(DesignPrefValues().surfacePrecision);
    }
    EmptyDesignGrid();
    const Point3D zero = GetZeroPoint();
    DesignReferenceRecord() = Point3D{0.0, 0.0, 0.0};
    CentreViewOnDesign();
    // the stage hydrostatics turn their reference point back into the zero point
    TStageModule& stages = StageModule();
    stages.referenceZeroPoint = zero;
    stages.referencePerpendiculars[0] = FrameOfReference().aftPerpendicular;
    stages.referencePerpendiculars[1] = FrameOfReference().forwardPerpendicular;
    stages.referenceFurther[0] = 0.0;
    stages.referenceFurther[1] = 0.0;
    stages.referenceStageCounter = 0;
    stages.sectionsCurrent = 0;
    UpdateHydrostaticSections();
    RecomputeZeroPoint();
    UpdateHydrostaticSections();
    for (int i = SurfaceCount(); i >= 1; --i) {
        GetSurface(i)->lockState = 1;
    }
    sectionDataOptions = TSectionDataOptions{};
    if (DownFloodingPointCount() < kMaxDownFloodingPoints) {
        InsertDownFloodingPoint(kRemoteMarker);
        DownFloodRecordAt(kRemoteMarker - 1).name =
            GetIndString(kProgressTexts, kRemoteLocationItem);
    }
    UpdateRemoteMarker(kRemoteMarker);
    UpdateReferenceMarks();
    flags.AnalysisPrepared = 1;
    flags.ClearDesignResults();
    if (DesignTrimmingInUse() != 0) {
        SetSurfaceTrimmingMode(3);
        MarkAllTrimmingDirty();
    }
    show.ShowEdges = 1;
    UpdateDimensions();
    SetGyradiusPercentages(pitchGyradiusPercent, rollGyradiusPercent);
    InvalidateView(kCurrentView);
    RefreshResults();
}

void TOndrelDocument::UnloadDesign() {
    if (DownFloodingPointCount() >= kRemoteMarker) {
        DeleteDownFloodingPoint(kRemoteMarker);
    }
    EmptyStageSectionValues();
    ProgressTick();
    DeleteSurfacesAfter(0);
    ClearHullSectionCurves();
    InvalidateView(kCurrentView);
    SetDesignLoaded(0);
    EmptyDesignGrid();
    flags.AnalysisPrepared = 0;
    flags.ClearDesignResults();
}

bool TOndrelDocument::SaveChangesFirst() {
    if (flags.DataSaved != 0) {
        return true;
    }
    const int answer =
        AlertFromList(kDocumentTexts, kSaveQuestionItem, kAlertYesNoCancel, kAlertNoIcon);
    if (answer == kAlertAnswerCancel || answer == kAlertAnswerFailed) {
        return false;
    }
    return answer != kAlertAnswerYes || DoSave(false);
}

bool TOndrelDocument::CloseOndrelData() {
    if (!SaveChangesFirst()) {
        return false;
    }
    SetTitle(std::string());
    flags.AnalysisPrepared = 0;
    flags.HasDataFile = 0;
    flags.ClearDesignResults();
    flags.DataSaved = 1;
    return true;
}

void TOndrelDocument::DesignOpened() {
    PrepareAnalysisForDesign();
    LastFilePath() = RememberedPath(DesignFileObject().GetFullPath());
    // The data were saved or let go at the save question: the new design starts unchanged,
    // without the status message of the one before.
    flags.DataSaved = 1;
    if (TMainFrame* frame = GetMainFrame()) {
        frame->ShowIdleMessage();
    }
}

bool TOndrelDocument::DoOpenFile(TFile* fileObject) {
    if (fileObject == nullptr) {
        return false;
    }
    std::uint32_t type = 0;
    fileObject->GetFileType(&type);
    if (type == FourCharCode("CLAM")) {
        const TDataOpen opened = OpenOndrelDataFile(*fileObject);
        if (opened != TDataOpen::kOpened) {
            if (opened == TDataOpen::kNotRead) {
                ForgetFailedFile(*fileObject);
            }
            return false;
        }
        UpdateRemoteMarkers();
        LastFilePath() = RememberedPath(dataFile.GetFullPath());
        return true;
    }
    if (type == FourCharCode("VED3") || type == FourCharCode("ZUR2")) {
        return OpenDesignNamed(*fileObject);
    }
    return false;
}

bool TOndrelDocument::OpenDesignNamed(const TFile& file) {
    const bool existed = file.Exists() != 0;
    if (!SaveChangesFirst()) {
        return existed; // Cancel: the analysis as it was, the file not read
    }
    if (OpenDesignFile(file, [this] { UnloadIfAttached(); }) != 0 && DesignLoaded() != 0) {
        DesignOpened();
    } else {
        ForgetFailedFile(file);
    }
    return existed;
}

void TOndrelDocument::UnloadIfAttached() {
    if (DesignLoaded() != 0) {
        UnloadDesign();
    }
}

bool TOndrelDocument::QueryClose() {
    return CloseOndrelData();
}

bool TOndrelDocument::HandlesCommand(int id) {
    return id == kCommandOpenAnalysisData || id == kCommandMeasureHull ||
           id == kCommandCalculateMappedSections || id == kCommandCalculateRAOs ||
           id == kCommandCalculateSeakeeping || id == kCommandMotionAnimation ||
           IsSetupCommand(id) || TDocument::HandlesCommand(id);
}

bool TOndrelDocument::DoCommand(int id) {
    switch (id) {
    case kCommandFileOpen: {
        // the file first, then the save question: Cancel in either leaves everything as it is
        TFile chosen;
        if (ChooseDesignFile(LastFilePath(), &chosen) != 0) {
            OpenDesignNamed(chosen);
        }
        return true;
    }
    case kCommandFileNew:
        // a new analysis: the save question first when the data changed
        if (!CloseOndrelData()) {
            return true;
        }
        UnloadIfAttached();
        InvalidateView(kCurrentView);
        RefreshResults();
        return true;
    case kCommandFileClose:
        UnloadIfAttached();
        InvalidateView(kCurrentView);
        RefreshResults();
        return true;
    case kCommandOpenAnalysisData: {
        // the file first: Cancel in the file dialog leaves the current data as they are
        TFile chosen;
        chosen.Assign(dataFile);
        const std::string title = GetIndString(kDocumentTexts, kOpenDataTitleItem);
        if (chosen.ChooseOpenFile(title, kFileTypeCorvalindData) == 0) {
            return true;
        }
        const TDataOpen opened = OpenOndrelDataFile(chosen);
        if (opened == TDataOpen::kOpened) {
            UpdateRemoteMarkers();
            InvalidateAllViews(); // the marks and sections the file moved
        } else if (opened == TDataOpen::kNotRead) {
            ForgetFailedFile(chosen);
        }
        return true;
    }
    case kCommandMeasureHull:
        MeasureHullCommand();
        return true;
    case kCommandFileSave:
    case kCommandFileSaveAs:
        if (DoSave(id == kCommandFileSaveAs)) {
            SetTitle(dataFile.GetFullPath());
            LastFilePath() = RememberedPath(dataFile.GetFullPath());
        }
        return true;
    default:
        return DoCalculationCommand(id) || RunSetupCommand(*this, id);
    }
}
