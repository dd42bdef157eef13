/*
 * Keeps the analysis settings, the result flags and the data file in step with the engine, the
 * environment record and the attached design. Saving gathers the settings into one record and
 * writes it; reading fills such a record first and puts it in force only once the load has
 * succeeded. The flags are cleared in groups, from the whole design down to the motions, and
 * together with the design and the current window they decide which commands are enabled. Gyradius
 * percentages become engine radii through the overall dimensions, so UpdateDimensions has to run
 * before they are set for a new design.
 */
#include "document/ondrel_document.h"

#include <cmath>

#include "design/design_grid.h"
#include "design/design_opening.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "document/document_services.h"
#include "drawing/view_transform.h"
#include "foundation/alerts.h"
#include "foundation/file_types.h"
#include "foundation/string_list.h"
#include "framework/status_bar.h"
#include "framework/view_services.h"
#include "geometry/curve_point.h"
#include "geometry/surface_list.h"

namespace {

constexpr int kSectionCoefficientsSheetId = 49; // the window of the sectional coefficients sheet
// Window ids that count as the graph besides the graph window: a range and one more.
constexpr int kFirstGraphCompanionId = 50;
constexpr int kLastGraphCompanionId = 55;
constexpr int kFurtherGraphCompanionId = 61;
constexpr int kDocumentTexts = 299;
constexpr int kDocumentMessages = 1792;
constexpr int kDataReadMeasureItem = 14;
constexpr int kDataReadCalculateItem = 15;
constexpr int kDataReadOpenDesignItem = 16;
constexpr int kSaveTitleItem = 25;
constexpr int kUntitledItem = 24;

// Both parts must hold: window 52 showing wave loads qualifies, while the same window with another
// graph kind does not.
bool GraphShowsSections(const TCommandContext& c) {
    const bool graphWindow =
        c.currentWindow == kGraphWindowId ||
        (c.currentWindow >= kFirstGraphCompanionId && c.currentWindow <= kLastGraphCompanionId) ||
        c.currentWindow == kFurtherGraphCompanionId;
    return graphWindow &&
           (c.graphKind == kSectionCoefficientsGraphKind || c.graphKind == kWaveLoadsGraphKind);
}

} // namespace

// The widest of the three clears: it also drops RemoteLocationSet, which the other two keep.
void TAnalysisFlags::ClearDesignResults() {
    GeometryDefined = 0;
    HullMeasured = 0;
    MappedSectionsValid = 0;
    RAOsValid = 0;
    LoadsValid = 0;
    SpectraValid = 0;
    RemoteLocationSet = 0;
    RemoteSpectraValid = 0;
}

void TAnalysisFlags::ClearGeometryResults() {
    GeometryDefined = 0;
    HullMeasured = 0;
    MappedSectionsValid = 0;
    ClearMotionResults();
}

// SpectrumValid stays as it is, because the wave table does not depend on these results.
void TAnalysisFlags::ClearMotionResults() {
    RAOsValid = 0;
    LoadsValid = 0;
    SpectraValid = 0;
    RemoteSpectraValid = 0;
}

int AnalysisCommandState(int id, const TAnalysisFlags& f, const TCommandContext& c) {
    // The motion calculations need a wave table, a method and a hull all at once.
    const bool calculable = f.SpectrumValid != 0 && f.MethodChosen != 0 && c.hasSurfaces;
    switch (id) {
    case kCommandFileNew:
    case kCommandFileOpen:
    case kCommandOpenAnalysisData:
    case kCommandFileSave:
    case kCommandFileSaveAs:
    case kCommandEnvironment:
    case kCommandFrequencyRange:
    case kCommandAnalysisMethod:
    case kCommandUnits:
        return 1;
    case kCommandFileClose:
        return c.designAttached ? 1 : 0;
    case kCommandMeasureHull:
    case kCommandMassDistribution:
    case kCommandDampingFactors:
    case kCommandRemoteLocation:
    case kCommandCalculateMappedSections:
    case kCommandFrameOfReference:
    case kCommandLoadingCondition:
        return c.hasSurfaces ? 1 : 0;
    case kCommandCalculateRAOs:
    case kCommandCalculateSeakeeping:
        return calculable ? 1 : 0;
    case kCommandSectionData:
        // The sheet's own window is enough whatever the graph kind is; a graph window must also be
        // showing sectional data.
        return f.RAOsValid != 0 &&
                       (c.currentWindow == kSectionCoefficientsSheetId || GraphShowsSections(c))
                   ? 1
                   : 0;
    case kCommandContours:
        // Contours belong to windows 1 to 4, so the command is disabled with the graph or a sheet
        // in front.
        return c.hasSurfaces && c.currentWindow >= 1 && c.currentWindow <= 4 ? 1 : 0;
    case kCommandZeroPoint:
        return 0;
    case kCommandMotionAnimation:
        return c.designAttached && c.transformCurrent && f.AnimationReady != 0 ? 1 : 0;
    default:
        // Distinct from 0, so that OnUpdateCommand can leave a foreign command alone instead of
        // disabling it.
        return -1;
    }
}

std::string& LastFilePath() {
    // Built on the first call and shared by all callers, who change the path through the returned
    // reference.
    static std::string path;
    return path;
}

TOndrelDocument::TOndrelDocument() {
    mappedContours.SetSize(0, 15);
}

// A request above the limit is cut down, not refused: 250 stores 200 and still returns 1, while 1
// returns 0 and changes nothing.
int TOndrelDocument::SetRequestedSections(int n) {
    if (n < 2) {
        return 0;
    }
    requestedSections = n > kMaxRequestedSections ? kMaxRequestedSections : n;
    return 1;
}

// The percentages are stored before the hull is checked, so they are kept even without a design.
// With a length of 40, a pitch value of 25 gives the engine a radius of 10.
void TOndrelDocument::SetGyradiusPercentages(double pitch, double roll) {
    pitchGyradiusPercent = pitch;
    rollGyradiusPercent = roll;
    if (!HasDesignSurfaces()) {
        return;
    }
    // Each dimension is tested by itself, so a zero length or beam never sends a zero radius to
    // the engine.
    if (overallLength > 0.0) {
        engine.SetGyradius(5, 5, pitch / 100.0 * overallLength);
    }
    if (overallBeam > 0.0) {
        engine.SetGyradius(4, 4, roll / 100.0 * overallBeam);
    }
}

bool TOndrelDocument::HasDesignSurfaces() {
    // The order matters: surfaces are counted only once a design is known to be loaded.
    return DesignLoaded() != 0 && SurfaceCount() >= 1;
}

void TOndrelDocument::UpdateDimensions() {
    TCurvePoint max{};
    TCurvePoint min{};
    ExactDesignExtents(&max, &min);
    overallLength = static_cast<double>(max.x) - static_cast<double>(min.x);
    // Only one side of the hull is modelled, so y from 0 to 3 gives a beam of 6.
    overallBeam = 2.0 * (static_cast<double>(max.y) - static_cast<double>(min.y));
}

double TOndrelDocument::GetLengthBetweenPerpendiculars() const {
    const TFrameOfReference frame = FrameOfReference();
    return frame.forwardPerpendicular - frame.aftPerpendicular;
}

void TOndrelDocument::UpdateReferenceMarks() {
    const Point3D zero = GetZeroPoint();
    // Heights count upwards from the zero point while design z falls: with zero z at 2, a height
    // of 0.5 lands at 1.5. The y value needs no shift.
    const auto mark = [&zero](double x, double y, double height) {
        return Point3D{x + zero.x, y, zero.z - height};
    };
    double x = 0.0;
    double y = 0.0;
    double h = 0.0;
    environment.GetCentreOfGravity(&x, &y, &h);
    centreOfGravityMark = mark(x, y, h);
    environment.GetAuxPoint2(&x, &y, &h); // flotation
    centreOfFlotationMark = mark(x, y, h);
    environment.GetAuxPoint1(&x, &y, &h); // buoyancy
    centreOfBuoyancyMark = mark(x, y, h);
}

void TOndrelDocument::RefreshResults() {
    TDocumentSeams& services = DocumentServices();
    if (GetViewWindow(kGraphWindowId) != nullptr) {
        services.graphs->DrawGraph();
    }
    const int kind = services.results->CurrentSheetKind();
    // Other kinds, 8 among them, have no grid redrawn here.
    if ((kind >= 1 && kind <= 7) || kind == 9) {
        services.results->InvalidateSheetGrid(kind);
    }
}

TAnalysisSettings TOndrelDocument::CurrentSettings() {
    TAnalysisSettings s;
    CollectAnalysisSettings(engine, environment, &s);
    // These three values are held by the document itself, so they are added to what was collected
    // from the engine and the record.
    s.sectionCount = requestedSections;
    s.pitchGyradiusPercent = pitchGyradiusPercent;
    s.rollGyradiusPercent = rollGyradiusPercent;
    return s;
}

bool TOndrelDocument::PassCentreOfGravityToEngine() {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    environment.GetCentreOfGravityStored(&x, &y, &z);
    // The engine measures x aft from the first section: with that section at 20 and the centre at
    // 12, it receives 8. The engine's hull must therefore be defined beforehand.
    return engine.SetShipCentreOfGravity(engine.InputHull().firstSectionPosition - x, y, z) != 0;
}

std::string TOndrelDocument::FrameTitle(const std::string& program) const {
    std::string title = program;
    if (DesignLoaded() != 0 && !DesignFileObject().GetBaseName().empty()) {
        title += " - " + DesignFileObject().GetFileName();
    }
    if (flags.HasDataFile != 0 && !dataFile.GetBaseName().empty()) {
        title += " [" + dataFile.GetFileName() + "]";
    }
    // The star depends on DataSaved alone and can appear without a data file name.
    if (flags.DataSaved == 0) {
        title += " *";
    }
    return title;
}

bool TOndrelDocument::DoSave(bool saveAs) {
    // A plain save without a data file has no name to write to, so it becomes a save under a new
    // name.
    if (flags.HasDataFile == 0) {
        saveAs = true;
    }
    if (saveAs && (flags.HasDataFile == 0 || dataFile.GetBaseName().empty())) {
        // a new data file is named after the design, or "Untitled" without one
        const std::string design =
            DesignLoaded() != 0 ? DesignFileObject().GetBaseName() : std::string();
        // The last path is set only to obtain its folder; the suggested name then replaces it, so
        // a design "ferry" offers "ferry.qvd" beside the last file used.
        dataFile.SetFullPath(LastFilePath());
        dataFile.SetFullPath(
            dataFile.GetFolder() +
            (design.empty() ? GetIndString(kDocumentTexts, kUntitledItem) : design) + ".qvd");
    }
    if (saveAs) {
        if (!dataFile.ChooseSaveFile(GetIndString(kDocumentTexts, kSaveTitleItem),
                                     kFileTypeCorvalindData)) {
            return false;
        }
    }
    if (!SaveAnalysisDataFile(&dataFile, CurrentSettings())) {
        return false;
    }
    // Reached only after a successful write, so a cancelled or failed save leaves both flags as
    // they were.
    flags.DataSaved = 1;
    flags.HasDataFile = 1;
    return true;
}

bool TOndrelDocument::DoReadOndrelData(bool ask, const std::string& title) {
    if (ask && !dataFile.ChooseOpenFile(title, kFileTypeCorvalindData)) {
        return false;
    }
    // The record starts from the current settings, and a failed load returns before any of it is
    // applied.
    TAnalysisSettings s = CurrentSettings();
    if (!LoadAnalysisDataFile(&dataFile, &s)) {
        return false;
    }
    ApplyOndrelData(s);
    return true;
}

TOndrelDocument::TDataOpen TOndrelDocument::OpenOndrelDataFile(const TFile& file) {
    // A separate file object is read, so dataFile still names the current data if the load fails
    // or the user cancels.
    TFile reading;
    reading.Assign(file);
    TAnalysisSettings s = CurrentSettings();
    if (!LoadAnalysisDataFile(&reading, &s)) {
        return TDataOpen::kNotRead;
    }
    // Closing comes after the read and before dataFile changes, so the save question still
    // concerns the old data and its own file.
    if (!CloseOndrelData()) {
        return TDataOpen::kKept;
    }
    dataFile.Assign(file);
    ApplyOndrelData(s);
    return TDataOpen::kOpened;
}

// Puts a loaded record in force. The present marks guard the settings applied here, so one missing
// from the file keeps its current value.
void TOndrelDocument::ApplyOndrelData(const TAnalysisSettings& s) {
    // in file order
    if (s.present[0]) {
        SetRequestedSections(s.sectionCount);
    }
    if (s.present[1]) {
        SetGyradiusPercentages(s.pitchGyradiusPercent, s.rollGyradiusPercent);
    }
    ApplyAnalysisSettings(s, &engine, &environment);
    // The centre is passed relative to the first section, which has a meaning only once the
    // geometry is defined.
    if (s.present[3] && flags.GeometryDefined != 0) {
        PassCentreOfGravityToEngine();
    }
    flags.HasDataFile = 1;
    // The new environment outdates the wave table, so it is rebuilt; on failure the cleared flag
    // keeps the motion calculations disabled.
    if (!CalcWaveSpectrum()) {
        flags.SpectrumValid = 0;
    }
    // Set once the settings are applied, since the document now matches the file.
    flags.DataSaved = 1;
    // The file holds the settings only: say what is left to calculate.
    std::string next = GetIndString(kDocumentMessages, DesignLoaded() == 0 ? kDataReadOpenDesignItem
                                                       : flags.HullMeasured != 0
                                                           ? kDataReadCalculateItem
                                                           : kDataReadMeasureItem);
    ParamSubstitute(&next, dataFile.GetFileName(), "", "", "");
    SetStatusText(next);
    RefreshResults();
}

bool TOndrelDocument::OnUpdateCommand(TCmdUI* ui) {
    // The context is gathered afresh on each call, so the states follow the window and design
    // without being notified of changes.
    TCommandContext context;
    context.designAttached = DesignLoaded() != 0;
    context.hasSurfaces = HasDesignSurfaces();
    context.currentWindow = CurrentViewId();
    context.graphKind = DocumentServices().graphs->GraphKind();
    context.transformCurrent = CurrentTransform() != nullptr;
    const int state = AnalysisCommandState(ui->Id(), flags, context);
    if (state < 0) {
        return false;
    }
    ui->Enable(state == 1);
    return true;
}
