#include "document/environment_dialog.h"

#include "engine/environment_data.h"
#include "foundation/display_units.h"
#include "foundation/expression_evaluator.h"
#include "foundation/string_list.h"
#include "foundation/value_parsing.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "platform/list_control.h"

namespace {

enum : int {
    kTypeList = 1075,
    kHeight = 1025,
    kModal = 1028,
    kAverage = 1033,
    kZero = 1036,
    kGamma = 1048,
    kWind = 1052,
    kSpeed = 1040,
    kHeading = 1044,
    kDensity = 1006,
    kDepth = 1009,
};
const int kEditIds[10] = {kHeight, kModal, kAverage, kZero,    kGamma,
                          kWind,   kSpeed, kHeading, kDensity, kDepth};

constexpr int kPeriodUnitList = 303; // item 1 "s"
// The highest heading, a hair below a full turn.
const double kMaxHeading = 2.0 * kSpectrumPi - 0.0005;

std::int16_t Decimals() {
    return DefaultLengthDecimals();
}

std::string LengthText(double metres) {
    return LengthToString(metres, GetLengthUnit(), Decimals(), true, true, false);
}

std::string PeriodText(double seconds) {
    return NumToStr(seconds, Decimals(), true) + " " + GetIndString(kPeriodUnitList, 1);
}

std::string SpeedText(double metresPerSecond) {
    return SpeedToString(metresPerSecond, GetSpeedUnit(), Decimals(), true, true, false);
}

} // namespace

bool TEnvironmentDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    platform::Window* list = platform::DialogItem(GetSafeHwnd(), kTypeList);
    platform::ResetItems(list);
    for (int type = 1; type <= 5; ++type) {
        platform::AddItem(list, GetIndString(kSpectrumTypeList, type));
    }
    RaiseCalmWind();
    RefreshSpectrumTexts();
    windText = SpeedText(spectrum.windSpeed);
    typeName = spectrum.GetSpectrumTypeName();
    headingText = AngleToString(heading, GetAngleUnit(), Decimals(), true, true, false);
    speedText = SpeedText(speed);
    depthText = LengthText(depth);
    densityText =
        DensityToString(density, GetLengthUnit(), GetMassUnit(), Decimals(), true, true, false);
    WriteFields();
    UpdateSpectrumFields();
    SelectField(kHeight);
    return false;
}

void TEnvironmentDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeText(dx, kHeight, &heightText);
    ExchangeText(dx, kModal, &modalText);
    ExchangeText(dx, kAverage, &averageText);
    ExchangeText(dx, kZero, &zeroText);
    ExchangeText(dx, kGamma, &gammaText);
    ExchangeText(dx, kWind, &windText);
    ExchangeComboString(dx, kTypeList, &typeName);
    ExchangeText(dx, kHeading, &headingText);
    ExchangeText(dx, kSpeed, &speedText);
    ExchangeText(dx, kDepth, &depthText);
    ExchangeText(dx, kDensity, &densityText);
}

int TEnvironmentDialog::EditedIndex(int id) const {
    for (int i = 0; i < 10; ++i) {
        if (kEditIds[i] == id) {
            return i;
        }
    }
    return -1;
}

void TEnvironmentDialog::FieldChanged(int id) {
    const int i = EditedIndex(id);
    if (i >= 0) {
        edited[i] = 1;
    }
}

void TEnvironmentDialog::FieldLeft(int id) {
    const int i = EditedIndex(id);
    if (i < 0 || edited[i] == 0) {
        return;
    }
    ReadFields();
    const bool replaced = ReadField(id);
    WriteFields();
    if (replaced) {
        Reject(id);
    }
    edited[i] = 0;
}

template <class Getter>
bool TEnvironmentDialog::ReadPeriod(void (TWaveSpectrum::*set)(double), Getter get,
                                    const std::string& text) {
    (spectrum.*set)(EvaluateNumberText(text));
    double period = (spectrum.*get)();
    const bool replaced = LimitFieldValue(&period, 0.1, 100.0);
    if (replaced) {
        (spectrum.*set)(period);
    }
    RefreshSpectrumTexts();
    return replaced;
}

bool TEnvironmentDialog::ReadField(int id) {
    TWaveSpectrum& s = spectrum;
    bool replaced = false;
    switch (id) {
    case kHeight:
        s.significantHeight = StringToLength(heightText, nullptr);
        replaced = LimitFieldValue(&s.significantHeight, 0.001, 100.0);
        RefreshSpectrumTexts();
        break;
    case kModal:
        replaced =
            ReadPeriod(&TWaveSpectrum::SetModalPeriod, &TWaveSpectrum::GetModalPeriod, modalText);
        break;
    case kAverage:
        replaced =
            ReadPeriod(&TWaveSpectrum::SetMeanPeriod, &TWaveSpectrum::GetMeanPeriod, averageText);
        break;
    case kZero:
        replaced = ReadPeriod(&TWaveSpectrum::SetZeroCrossingPeriod,
                              &TWaveSpectrum::GetZeroCrossingPeriod, zeroText);
        break;
    case kGamma: {
        // the typed factor is checked, so that a value the update would clamp still beeps
        double gamma = EvaluateNumberText(gammaText);
        replaced = LimitFieldValue(&gamma, 1.0, 5.0);
        s.SetPeakEnhancement(gamma);
        s.UpdatePeakEnhancement();
        RefreshSpectrumTexts();
        break;
    }
    case kWind: {
        // a calm Pierson-Moskowitz sea has no modal period to divide by
        const double lowest = s.spectrumType == kSpectrumPiersonMoskowitz ? 1.0 : 0.0;
        s.windSpeed = SpeedStr2Num(windText, nullptr);
        replaced = LimitFieldValue(&s.windSpeed, lowest, 100.0);
        windText = SpeedText(s.windSpeed);
        RefreshSpectrumTexts();
        break;
    }
    case kSpeed:
        speed = SpeedStr2Num(speedText, nullptr);
        replaced = LimitFieldValue(&speed, 0.0, 50.0);
        speedText = SpeedText(speed);
        break;
    case kHeading:
        heading = AngleStr2Num(headingText, nullptr);
        replaced = LimitFieldValue(&heading, 0.0, kMaxHeading);
        headingText = AngleToString(heading, GetAngleUnit(), Decimals(), true, true, false);
        break;
    case kDepth:
        depth = StringToLength(depthText, nullptr);
        replaced = LimitFieldValue(&depth, 0.001, 1e9);
        depthText = LengthText(depth);
        break;
    case kDensity:
        density = DensityFromUnit(EvaluateNumberText(densityText), GetLengthUnit(), GetMassUnit());
        // the engine takes densities up to 1035 kg/m^3
        replaced = LimitFieldValue(&density, 900.0, 1035.0);
        densityText =
            DensityToString(density, GetLengthUnit(), GetMassUnit(), Decimals(), true, true, false);
        break;
    default:
        break;
    }
    return replaced;
}

void TEnvironmentDialog::SelectionChanged(int id) {
    if (id != kTypeList) {
        return;
    }
    ReadFields();
    spectrum.SetSpectrumTypeByName(typeName);
    RaiseCalmWind();
    windText = SpeedText(spectrum.windSpeed);
    RefreshSpectrumTexts();
    WriteFields();
    UpdateSpectrumFields();
}

void TEnvironmentDialog::RaiseCalmWind() {
    if (spectrum.spectrumType == kSpectrumPiersonMoskowitz && !(spectrum.windSpeed >= 1.0)) {
        spectrum.windSpeed = 1.0;
    }
}

void TEnvironmentDialog::RefreshSpectrumTexts() {
    const int type = spectrum.spectrumType;
    if (type == kSpectrumBretschneider1 || type == kSpectrumPiersonMoskowitz) {
        double h = 0.0, tpEst = 0.0, t1 = 0.0, tz = 0.0, epsilon = 0.0;
        spectrum.ComputeSpectralStatistics(&h, &tpEst, &t1, &tz, &epsilon);
        if (type == kSpectrumPiersonMoskowitz) {
            spectrum.significantHeight = h;
        }
        spectrum.modalPeriod = tpEst;
    }
    heightText = LengthText(spectrum.significantHeight);
    modalText = PeriodText(spectrum.GetModalPeriod());
    averageText = PeriodText(spectrum.GetMeanPeriod());
    zeroText = PeriodText(spectrum.GetZeroCrossingPeriod());
    gammaText = NumToStr(spectrum.UpdatePeakEnhancement(), 2, true);
}

void TEnvironmentDialog::UpdateSpectrumFields() {
    const int type = spectrum.spectrumType;
    if (type < 1 || type > 5) {
        return;
    }
    const bool derivedPeriods =
        type == kSpectrumBretschneider1 || type == kSpectrumPiersonMoskowitz;
    const bool peakFactor = type == kSpectrumJonswap || type == kSpectrumDnv;
    const bool wind = type == kSpectrumPiersonMoskowitz;
    SetItemReadOnly(kHeight, wind);
    for (int id : {kModal, kAverage, kZero}) {
        SetItemReadOnly(id, derivedPeriods);
    }
    EnableItem(kGamma, peakFactor);
    EnableItem(1080, peakFactor);
    SetItemReadOnly(kGamma, peakFactor);
    EnableItem(kWind, wind);
    EnableItem(1081, wind);
}

void FillEnvironmentDialog(const TEnvironmentData& environment, TEnvironmentDialog* dialog) {
    dialog->spectrum.Assign(environment.spectrum);
    dialog->depth = environment.depth;
    dialog->density = environment.density;
    dialog->heading = environment.heading;
    dialog->speed = environment.speed;
}

void StoreEnvironment(const TEnvironmentDialog& dialog, TEnvironmentData* environment) {
    environment->spectrum.Assign(dialog.spectrum);
    environment->depth = dialog.depth;
    environment->density = dialog.density;
    environment->heading = dialog.heading;
    environment->speed = dialog.speed;
}
