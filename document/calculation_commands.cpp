// The document's calculation steps: the engine's wave table from the environment record, the
// conformal mappings, the motions, the response spectra and the mapped contours.
#include <cmath>
#include <string>

#include "design/design_state.h"
#include "design/zero_point.h"
#include "document/ondrel_document.h"
#include "drawing/view_transform.h"
#include "foundation/alerts.h"
#include "foundation/number_text.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/debug_trace.h"
#include "framework/status_bar.h"
#include "framework/view_services.h"
#include "framework/window_record.h"
#include "geometry/curve.h"
#include "platform/keys.h"
#include "sections/stage_records.h"

namespace {

constexpr int kProgressTexts = 307;
constexpr int kDocumentMessages = 1792;
constexpr int kSectionsMeasuredItem = 1;
constexpr int kWaveSpectrumItem = 1;
constexpr int kMappedContoursItem = 3;
constexpr double kLowestFrequency = 0.02; // rad/s
constexpr double kHighestFrequency = 30.0;
constexpr int kSectionNotMapped = 94; // a dry or tiny section: left without a map
constexpr int kHeave = 3;
constexpr int kRoll = 4;
constexpr int kPitch = 5;
constexpr double kHalfPi = 1.5707963268;

void SetContourPoint(TCurve& curve, int i, double x, double y, double z) {
    TCurvePoint& p = CurvePointAt(curve, i);
    p.x = static_cast<float>(x);
    p.y = static_cast<float>(y);
    p.z = static_cast<float>(z);
}

} // namespace

std::string TOndrelDocument::EngineStatusText() const {
    std::string text;
    engine.GetEngineStatusText(&text);
    return text;
}

void TOndrelDocument::ReportEngineStatus() {
    ShowMessageBox(EngineStatusText(), kAlertOk, kAlertNoIcon);
}

void TOndrelDocument::ShowSectionsMeasured() {
    int n = 0;
    engine.GetNumSections(&n);
    std::string text = GetIndString(kDocumentMessages, kSectionsMeasuredItem);
    ParamSubstitute(&text, IntToText(n), "", "", "");
    SetStatusText(text);
}

void TOndrelDocument::TraceEngineStatus() {
    DebugTraceLine(EngineStatusText());
}

bool TOndrelDocument::CalcWaveSpectrum() {
    const int n = environment.frequencySteps;
    const std::string title = GetIndString(kProgressTexts, kWaveSpectrumItem);
    BeginBusy(1);
    OpenProgress(title, title, n);

    const double lowest = kLowestFrequency;
    double highest = environment.spectrum.GetLimitFrequency();
    if (highest > kHighestFrequency) {
        highest = kHighestFrequency;
    }
    environment.omegaMin = lowest;
    environment.omegaMax = highest;

    bool ok = engine.SetWaterDensity(environment.density) != 0 &&
              engine.SetWaterDepth(environment.depth) != 0 &&
              engine.SetShipSpeed(environment.speed) != 0 &&
              engine.SetWaveHeading(environment.heading) != 0 && engine.SetNumWaves(n) != 0;
    // the last wave is the cut-off itself; one wave is the lowest alone
    const double step = n > 1 ? (highest - lowest) / (n - 1) : 0.0;
    for (int i = 0; ok && i < n; ++i) {
        AdvanceProgress(1);
        ok = engine.SetWaveFrequency(i, lowest + i * step) != 0 &&
             engine.SetWaveAmplitude(i, 1.0) != 0;
    }
    if (ok) {
        ok = engine.EnsureWaveTable() != 0;
    }
    std::string refusal;
    // the data's saved state is the commands' that change them: a recalculation is no change
    if (ok) {
        flags.SpectrumValid = 1;
        flags.ClearMotionResults();
    } else {
        flags.SpectrumValid = 0;
        TraceEngineStatus();
        refusal = EngineStatusText();
    }
    CloseProgress();
    EndBusy();
    if (!ok) {
        ShowMessageBox(refusal, kAlertOk, kAlertNoIcon);
    }
    return ok;
}

bool TOndrelDocument::DoCalculationCommand(int id) {
    switch (id) {
    case kCommandCalculateMappedSections:
        CalculateMappedSectionsCommand();
        return true;
    case kCommandCalculateRAOs:
        CalculateRAOsCommand();
        return true;
    case kCommandCalculateSeakeeping:
        CalculateSeakeepingCommand();
        return true;
    case kCommandMotionAnimation:
        MotionAnimationCommand();
        return true;
    default:
        return false;
    }
}

// MeasureHull has shown its own box when it fails (the cut's or the engine's).
void TOndrelDocument::CalculateMappedSectionsCommand() {
    if (!MeasureHull()) {
        DebugTraceLine("Calculate Mapped Sections: the hull could not be measured");
        return;
    }
    engine.CalculateMappedSections();
    const int status = engine.GetEngineStatus();
    if (status != 1 && status != kSectionNotMapped) {
        TraceEngineStatus();
        ReportEngineStatus();
        return;
    }
    CalcMappedContours();
    InvalidateAllViews(); // the mapped sections are drawn in every hull view
    flags.MappedSectionsValid = 1;
    ShowSectionsMeasured();
}

void TOndrelDocument::CalculateRAOsCommand() {
    if (!MeasureHull()) {
        DebugTraceLine("Calculate RAOs: the hull could not be measured");
        return;
    }
    if (flags.RAOsValid != 0 || flags.SpectrumValid == 0 || flags.MethodChosen == 0) {
        return;
    }
    if (engine.CalculateRAOs() == 0) {
        TraceEngineStatus();
        ReportEngineStatus();
        return;
    }
    const int status = engine.GetEngineStatus(); // 201: computed without roll
    const std::string partial = EngineStatusText();
    CalcMappedContours();
    InvalidateAllViews(); // the mapped sections are drawn in every hull view
    flags.MappedSectionsValid = 1;
    flags.RAOsValid = 1;
    int loads = 1;
    flags.LoadsValid = engine.GetLoadsChoice(&loads) != 0 && loads == 0 ? 1 : 0;
    flags.SpectraValid = 0;
    flags.RemoteSpectraValid = 0;
    RefreshResults();
    if (status != 1) {
        ShowMessageBox(partial, kAlertOk, kAlertNoIcon);
    }
}

void TOndrelDocument::CalculateSeakeepingCommand() {
    BeginBusy(0);
    CalculateRAOsCommand();
    if (flags.RAOsValid != 0 && (flags.SpectraValid == 0 || flags.RemoteSpectraValid == 0)) {
        BeginBusy(0); // the engine's progress display ended the first period
        TRaoTable* const tables[] = {&environment.heaveRao, &environment.rollRao,
                                     &environment.pitchRao, &environment.addedResistanceRao};
        for (TRaoTable* table : tables) {
            table->Clear();
        }
        int waves = 0;
        engine.GetNumWaves(&waves);
        for (int i = 0; i < waves; ++i) {
            double omegaE = 0.0;
            double omega0 = 0.0;
            if (engine.GetEncounterFrequency(i, &omegaE) == 0 ||
                engine.GetWaveFrequency(i, &omega0) == 0) {
                TraceEngineStatus();
                continue;
            }
            // A wave without a response (riding with the ship, a roll that could not be
            // computed) is kept as such, so that no other wave's response stands in for it.
            const int dofs[] = {kHeave, kRoll, kPitch};
            for (int k = 0; k < 3; ++k) {
                double amplitude = 0.0;
                double phase = 0.0;
                if (engine.GetMotionRAO(dofs[k], i, &amplitude, &phase) != 0) {
                    tables[k]->Append(omegaE, amplitude, phase, omega0);
                } else {
                    TraceEngineStatus();
                    tables[k]->AppendUnanswered(omegaE, omega0);
                }
            }
            double resistance = 0.0;
            if (engine.GetAddedResistanceRAO(i, &resistance) != 0) {
                environment.addedResistanceRao.Append(omegaE, resistance, 0.0, omega0);
            } else {
                TraceEngineStatus();
                environment.addedResistanceRao.AppendUnanswered(omegaE, omega0);
            }
        }
        std::string report;
        environment.ComputeResponseSpectra(&report, 0);
        DebugTraceLine(report);
        DebugTraceString(environment.spectraReport);
        DebugTraceString(environment.integratedReport);
        environment.ComputeMsiBands(&report);
        DebugTraceString(report);
        flags.SpectraValid = 1;
        flags.RemoteSpectraValid = 1;
        RefreshResults();
    }
    EndBusy();
}

void TOndrelDocument::CalcMappedContours() {
    int n = 0;
    if (engine.GetNumSections(&n) == 0) {
        TraceEngineStatus();
    }
    mappedContours.SetSize(0, 15);
    BeginBusy(1);
    const std::string title = GetIndString(kProgressTexts, kMappedContoursItem);
    OpenProgress(title, title, n);
    ResetStages();

    const Point3D zero = GetZeroPoint();
    // G: x and y only; the height typed or read stays the one the roll model uses
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double storedX = 0.0;
    double storedY = 0.0;
    double storedZ = 0.0;
    environment.GetCentreOfGravityStored(&storedX, &storedY, &storedZ);
    if (engine.GetCentreOfGravityFromFirstSection(&x, &y, &z) != 0) {
        environment.SetCentreOfGravityStored(x, y, storedZ);
    }
    // B and F, stored as design z from the zero point: their depths below it
    if (engine.GetCentreOfBuoyancyFromFirstSection(&x, &y, &z) != 0) {
        environment.SetAuxPoint1(x, y, z);
    }
    if (engine.GetCentreOfFlotationFromFirstSection(&x, &y, &z) != 0) {
        environment.SetAuxPoint2(x, y, z);
    }
    UpdateReferenceMarks();

    for (int t = 0; t < n; ++t) {
        if (engine.IsSectionMapped(t) == 0) {
            continue;
        }
        const int c = mappedContours.Count() + 1;
        mappedContours.SetSize(c);
        TCurve& curve = mappedContours.At(c);
        double position = 0.0;
        if (engine.GetSectionPosition(t, &position) == 0) {
            TraceEngineStatus();
        }
        const double cx = position + zero.x;
        int m = 0;
        engine.GetNumOffsets(t, &m);
        ResizeCurve(curve, m + 3);
        for (int k = 0; k < m; ++k) {
            double my = 0.0;
            double depth = 0.0; // below the zero point
            if (engine.GetMappedPointAbsolute(t, k, &my, &depth) == 0) {
                TraceEngineStatus();
                continue;
            }
            const double cz = zero.z + depth;
            SetContourPoint(curve, k + 2, cx, my, cz);
            if (k == 0) { // the keel, on the centre plane at both ends
                SetContourPoint(curve, 1, cx, 0.0, cz);
                SetContourPoint(curve, m + 3, cx, 0.0, cz);
            }
            if (k == m - 1) { // the waterline, back to the centre plane
                SetContourPoint(curve, m + 2, cx, 0.0, cz);
            }
        }
        AdvanceProgress(1);
    }
    CloseProgress();
    EndBusy();
}

// No command reaches it: AnimationReady is never set. Without a current viewing transform it
// does nothing (its command is disabled then too).
void TOndrelDocument::MotionAnimationCommand() {
    if (DesignLoaded() == 0 || flags.AnimationReady == 0 || CurrentTransform() == nullptr) {
        return;
    }
    const double height = environment.spectrum.significantHeight;
    const double omega = environment.spectrum.GetPeakFrequency();
    for (double t = 0.0; !platform::IsKeyDown(platform::kKeyEscape); t += 0.1) {
        const double heave = 0.5 * height * std::sin(omega * t);
        const double pitch = 5.5 * height * std::sin(omega * t + kHalfPi);
        const double roll = 3.5 * height * std::sin(omega * t - kHalfPi);
        ResetTransform();
        TranslateTransform(0.0, 0.0, 0.0);
        RotateTransformX(roll);
        RotateTransformY(pitch);
        TranslateTransform(0.0, 0.0, heave);
        if (TWindowRecord* record = GetViewWindow(CurrentViewId())) {
            record->Draw();
        }
    }
}
