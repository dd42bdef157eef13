// TOndrelDocument: the program's one analysis document: the engine state and environment
// record it embeds, the result-state flags, the overall dimensions of the attached design, the
// reference marks, the analysis data file and the enabled state of its commands.
#pragma once

#include <cstdint>
#include <string>

#include "document/analysis_data_file.h"
#include "engine/analysis_engine.h"
#include "engine/environment_data.h"
#include "foundation/file.h"
#include "foundation/vectors.h"
#include "framework/document_base.h"
#include "geometry/curve_array.h"

// Commands whose state the document decides.
enum TAnalysisCommand : int {
    kCommandOpenAnalysisData = 33877,
    kCommandMeasureHull = 33856,
    kCommandMassDistribution = 33865,
    kCommandDampingFactors = 33867,
    kCommandRemoteLocation = 33863,
    kCommandEnvironment = 33858,
    kCommandFrequencyRange = 33864,
    kCommandAnalysisMethod = 33857,
    kCommandCalculateMappedSections = 33860,
    kCommandCalculateRAOs = 33862,
    kCommandCalculateSeakeeping = 33861,
    kCommandSectionData = 33866,
    kCommandUnits = 33001,
    kCommandFrameOfReference = 33003,
    kCommandZeroPoint = 33004,
    kCommandLoadingCondition = 33859,
    kCommandMotionAnimation = 32999,
    kCommandContours = 32997, // the hull view's
};

// The result-state flags, in their stored order, with their values at construction.
struct TAnalysisFlags {
    std::int32_t AnalysisPrepared = 0;
    std::int32_t DataSaved = 1;
    std::int32_t HasDataFile = 0;
    std::int32_t SpectrumValid = 0;
    std::int32_t MethodChosen = 1;
    std::int32_t GeometryDefined = 0;
    std::int32_t HullMeasured = 0;
    std::int32_t MappedSectionsValid = 0;
    std::int32_t RAOsValid = 0;
    std::int32_t LoadsValid = 0;
    std::int32_t AnimationReady = 0; // nothing sets it
    std::int32_t SpectraValid = 0;
    std::int32_t RemoteLocationSet = 0;
    std::int32_t RemoteSpectraValid = 0;

    // The results of the design and its measurement, cleared together by preparation,
    // unloading and closing.
    void ClearDesignResults();
    // The RAOs, loads and both spectra, which every change of the waves or hull outdates.
    void ClearMotionResults();
    // The measured geometry and everything calculated from it.
    void ClearGeometryResults();
};

// What the command states depend on beside the flags.
struct TCommandContext {
    bool designAttached = false;
    bool hasSurfaces = false;      // attached and at least one surface
    int currentWindow = 0;         // the current window's id
    int graphKind = 0;             // the graph window's kind
    bool transformCurrent = false; // a viewing transform is current (the animation draws in it)
};

// 1 enabled, 0 disabled, -1 not a command of the document.
int AnalysisCommandState(int id, const TAnalysisFlags& flags, const TCommandContext& context);

// Current frequency and section (0-based) and the display mode (0 by section, 1 by frequency,
// 2 all data) of the sectional results.
struct TSectionDataOptions {
    std::int16_t frequency = 0;
    std::int16_t section = 0;
    std::int16_t mode = 0;
};

// The path of the last design or data file opened or saved.
std::string& LastFilePath();

inline constexpr int kRequestedSectionsAtStart = 11;
inline constexpr int kMaxRequestedSections = 200; // the hull section set's capacity
inline constexpr double kPitchGyradiusPercentAtStart = 25.0;
inline constexpr double kRollGyradiusPercentAtStart = 40.0;

class TOndrelDocument : public TDocument {
public:
    TOndrelDocument();

    TAnalysisFlags& Flags() { return flags; }
    const TAnalysisFlags& Flags() const { return flags; }
    TAnalysisEngine& Engine() { return engine; }
    TEnvironmentData& Environment() { return environment; }
    CurveArray& MappedContours() { return mappedContours; }
    TSectionDataOptions& SectionDataOptions() { return sectionDataOptions; }
    TFile& DataFile() { return dataFile; }
    // The main frame's title: "<program> - <design file> [<data file>]", each part only when
    // there is one, with " *" while the analysis data has changes not saved.
    std::string FrameTitle(const std::string& program) const;
    std::string& DumpText() { return dumpText; }

    // Diagnostic reports of the engine's state; no command runs them.
    std::string EngineSettingsReport(const std::string& title);
    void MappedSectionsReport(); // settings and section table into DumpText, then traced
    void WaveTableReport();      // settings and wave table into DumpText, then traced

    // The requested number of sections: at most 200; below 2 refused (0, the request kept).
    int RequestedSections() const { return requestedSections; }
    int SetRequestedSections(int n);
    // The radii of gyration in per cent of the length and beam overall; while a design with
    // positive dimensions is attached the engine's radii follow them.
    double PitchGyradiusPercent() const { return pitchGyradiusPercent; }
    double RollGyradiusPercent() const { return rollGyradiusPercent; }
    void SetGyradiusPercentages(double pitch, double roll);

    static bool HasDesignSurfaces();
    // Length overall = x extent; beam overall = twice the y extent (a half hull).
    void UpdateDimensions();
    double GetOverallLength() const { return overallLength; }
    double GetOverallBeam() const { return overallBeam; }
    double GetLengthBetweenPerpendiculars() const;

    // The centres of gravity, flotation and buoyancy of the environment record in design
    // coordinates: (x + zero x, y, zero z - height).
    void UpdateReferenceMarks();
    const Point3D& CentreOfGravityMark() const { return centreOfGravityMark; }
    const Point3D& CentreOfFlotationMark() const { return centreOfFlotationMark; }
    const Point3D& CentreOfBuoyancyMark() const { return centreOfBuoyancyMark; }
    // Whether the cb and cf marks belong to the attached hull (calculated since it was).
    bool HullCentreMarksKnown() const { return environment.HasAuxPoints(); }

    // Redraws the graph window when it exists and the grid of the results sheet shown.
    void RefreshResults();

    // The wave table of the current environment and frequency range; false until built.
    // Refused values show the engine's status text; the answer is false and SpectrumValid clear.
    virtual bool CalcWaveSpectrum();
    // One closed contour per mapped engine section, in design coordinates; the engine's
    // centres of gravity (x and y), buoyancy and flotation into the record and the marks.
    void CalcMappedContours();

    // Cuts the hull into sections (unless measured for the current set-up) and defines the
    // engine's geometry from them; false, with one message, when either fails.
    bool MeasureHull();
    // The stored sections and the ship parameters into the engine; false when the engine
    // refused one (its text shown) or, silently, with fewer than 2 sections.
    bool DefineGeometry();

    // Writes the data file (asking for a name when saveAs or when there is no file yet); true
    // after a clean close, which sets DataSaved and HasDataFile.
    virtual bool DoSave(bool saveAs);
    // Reads a data file (asking for one when ask, else at DataFile's path) whole and applies
    // it; false, nothing changed, for Cancel or a file it refuses.
    virtual bool DoReadOndrelData(bool ask, const std::string& title);
    // Reads the file before anything of the current data goes: one that cannot be read leaves
    // them, their file and their saved state as they were (kNotRead, its message shown); then
    // the save question (Cancel: kKept) and the file's settings in force (kOpened).
    enum class TDataOpen { kOpened, kNotRead, kKept };
    TDataOpen OpenOndrelDataFile(const TFile& file);

    // The settings as the data file holds them.
    TAnalysisSettings CurrentSettings();
    // The record's centre of gravity into the engine in its frame: x aft of the first
    // section's position, y, and the stored design z as the depth of G; false when refused.
    bool PassCentreOfGravityToEngine();

    // Remote location i in design coordinates into down-flooding point i.
    void UpdateRemoteMarker(int i);
    // Marker 1, then the reference marks.
    void UpdateRemoteMarkers();
    // After a design was read: engine defaults (the data file's set-up kept when there is
    // one), grid emptied, surfaces locked, the remote-location marker, dimensions.
    void PrepareAnalysisForDesign();
    // Detaches the design: marker, surfaces, hull sections, grid, design results.
    void UnloadDesign();
    // Asks whether to save unsaved analysis data and saves them on Yes; false for Cancel or a
    // failed save.
    bool SaveChangesFirst();
    // Ends the analysis data, asking to save unsaved data; false for Cancel or a failed save.
    bool CloseOndrelData();

    // A design or data file named from outside, opened by its type; false for a data file
    // not read, a design file that does not exist and any other type.
    bool DoOpenFile(TFile* fileObject) override;
    // The design reader on a file named from outside whatever its type: a design is attached,
    // anything else (a folder, another kind of file) gets the reader's message and changes
    // nothing. True when the file exists.
    bool OpenDesignNamed(const TFile& file);
    bool QueryClose() override;
    bool AskToSave(int /*reason*/, bool* /*cancelled*/) override { return false; }

    bool OnUpdateCommand(TCmdUI* ui) override;
    bool HandlesCommand(int id) override;
    bool DoCommand(int id) override;

private:
    void ApplyOndrelData(const TAnalysisSettings& s); // a data file's settings, as read
    bool DoCalculationCommand(int id); // false: not one of the calculation commands
    void CalculateMappedSectionsCommand();
    void CalculateRAOsCommand();
    void CalculateSeakeepingCommand();
    void MotionAnimationCommand();
    void MeasureHullCommand();          // the dialog, then the hull measured with its set-up
    int MeasuredSectionRequest() const; // the request within the section set's capacity
    void ReportEngineStatus();          // the engine's status text in an OK box
    void TraceEngineStatus();
    void ShowSectionsMeasured(); // "<n> sections measured" on the status line
    // The engine's status text, taken where a step fails: the repaints that follow the end
    // of a busy period query the engine before the box shows it.
    std::string EngineStatusText() const;
    void DesignOpened();
    void UnloadIfAttached();

    CurveArray mappedContours;
    TAnalysisFlags flags;
    TAnalysisEngine engine;
    TEnvironmentData environment;
    TSectionDataOptions sectionDataOptions;
    Point3D centreOfGravityMark;
    Point3D centreOfFlotationMark;
    Point3D centreOfBuoyancyMark;
    TFile dataFile;
    std::string dumpText;
    double overallLength = 0.0;
    double overallBeam = 0.0;
    int requestedSections = kRequestedSectionsAtStart;
    double pitchGyradiusPercent = kPitchGyradiusPercentAtStart;
    double rollGyradiusPercent = kRollGyradiusPercentAtStart;
};
