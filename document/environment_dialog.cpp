/*
 * Edits a working copy of a wave spectrum and an operating condition through one text per control.
 * FillEnvironmentDialog must load the values before OnInitDialog formats them, and
 * StoreEnvironment copies them out again. In between, a text typed in an edit field reaches the
 * numbers through ReadField, which checks it, stores it, reformats the spectrum texts and writes
 * them back, since one value can move several others. The edited, typed and writing flags tell the
 * user's changes from the dialog's own, so a rewrite doesn't wipe out text that is still to be
 * read.
 */
#include "document/environment_dialog.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/environment_data.h"
#include "foundation/display_units.h"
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
    kGammaLabel = 1080, // "Peak enhancement factor"
    kWindLabel = 1081,  // "Characteristic wind speed"
};
// The position in this table is the index into edited, typed and the text table of ShownText, so
// all of them must keep the same order. CheckFields also walks it, which makes it the order in
// which refusals appear at OK.
const int kEditIds[10] = {kHeight, kModal, kAverage, kZero,    kGamma,
                          kWind,   kSpeed, kHeading, kDensity, kDepth};

constexpr int kPeriodUnitList = 303; // item 1 "s"
// The highest heading: a full turn, the engine's limit.
const double kMaxHeading = 2.0 * kEnginePi;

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
    // This has to precede the refresh, which for the Pierson-Moskowitz type works out height and
    // periods from the wind.
    RaiseCalmWind();
    RefreshSpectrumTexts();
    windText = SpeedText(spectrum.windSpeed);
    typeName = spectrum.GetSpectrumTypeName();
    headingText = AngleToString(heading, GetAngleUnit(), Decimals(), true, true, false);
    speedText = SpeedText(speed);
    depthText = LengthText(depth);
    densityText =
        DensityToString(density, GetLengthUnit(), GetMassUnit(), Decimals(), true, true, false);
    // No control has the id 0, so this call treats no field as just read.
    WriteShownTexts(0);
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
        // A user's change raises both flags. While the dialog writes, only edited goes up, so a
        // rewritten field is read again when it is left but isn't protected as typed text.
        typed[i] = writing ? typed[i] : 1;
    }
}

namespace {

bool IsPeriod(int id) {
    return id == kModal || id == kAverage || id == kZero;
}

} // namespace

// WriteFields overwrites the controls, so pending texts are taken out first and put back
// afterwards. With the modal period just read, a pending wave height survives, but a pending
// average period is dropped: it is another view of the value that has just changed. Fields that
// aren't kept lose their typed flag, as they now show the dialog's text.
void TEnvironmentDialog::WriteShownTexts(int readId) {
    std::vector<std::pair<int, std::string>> kept;
    for (int i = 0; i < 10; ++i) {
        const int id = kEditIds[i];
        if (typed[i] != 0 && id != readId && !(IsPeriod(id) && IsPeriod(readId))) {
            kept.emplace_back(id, ItemText(id));
        } else {
            typed[i] = 0;
        }
    }
    // The earlier state is restored rather than plain false, so a call made while writing is
    // already on doesn't switch it off.
    const bool wasWriting = writing;
    writing = true;
    WriteFields();
    for (const auto& [id, text] : kept) {
        GetDialogItem(Ref(), id).SetText(text);
    }
    writing = wasWriting;
}

std::vector<int> TEnvironmentDialog::CheckedFields() const {
    return std::vector<int>(std::begin(kEditIds), std::end(kEditIds));
}

void TEnvironmentDialog::FieldLeft(int id) {
    const int i = EditedIndex(id);
    if (i < 0 || edited[i] == 0) {
        return;
    }
    // The flag is cleared only after the read, because the rewrite inside ReadField raises it
    // again through FieldChanged. A refused text leaves it set, so the field is checked again the
    // next time it is left.
    if (ReadField(id)) {
        edited[i] = 0;
    }
}

// Null for an id outside kEditIds; CheckFields dereferences the result untested because its ids
// come from that table.
const std::string* TEnvironmentDialog::ShownText(int id) const {
    const std::string* const texts[10] = {&heightText,  &modalText, &averageText, &zeroText,
                                          &gammaText,   &windText,  &speedText,   &headingText,
                                          &densityText, &depthText};
    const int i = EditedIndex(id);
    return i >= 0 ? texts[i] : nullptr;
}

TFieldCheck TEnvironmentDialog::FieldCheckOf(int id) {
    // Limits are in the units of the stored members (m, s, m/s, rad, kg/m^3), not in the display
    // units.
    const double lowestWind = spectrum.spectrumType == kEnginePiersonMoskowitz ? 1.0 : 0.0;
    const double lowestPeriod = 0.1;
    const double highestPeriod = 100.0;
    // a derived period's range is the modal period's, seen through the current ratio
    auto period = [&](int name, double shown) {
        // With a modal period of 10 s and a shown period of 7.7 s the ratio is 0.77, which gives a
        // range of 0.1 to 77 s; a ratio of 1.2 would give 0.12 to 100 s. A modal period of zero
        // falls back to ratio 1, avoiding a division by zero.
        const double ratio = spectrum.modalPeriod > 0.0 ? shown / spectrum.modalPeriod : 1.0;
        return TFieldCheck{id,
                           name,
                           TFieldKind::kTime,
                           std::max(lowestPeriod, lowestPeriod * ratio),
                           std::min(highestPeriod, highestPeriod * ratio),
                           kUnitSeconds};
    };
    switch (id) {
    case kHeight:
        return {id, kNameWaveHeight, TFieldKind::kLength, 0.001, 100.0};
    case kModal:
        return {id, kNameModalPeriod, TFieldKind::kTime, lowestPeriod, highestPeriod, kUnitSeconds};
    case kAverage:
        return period(kNameAveragePeriod, spectrum.GetMeanPeriod());
    case kZero:
        return period(kNameZeroPeriod, spectrum.GetZeroCrossingPeriod());
    case kGamma:
        return {id, kNamePeakFactor, TFieldKind::kExpression, 1.0, 5.0};
    case kWind:
        return {id, kNameWindSpeed, TFieldKind::kSpeed, lowestWind, 100.0};
    case kSpeed:
        return {id, kNameVesselSpeed, TFieldKind::kSpeed, 0.0, 50.0};
    case kHeading:
        return {id, kNameHeading, TFieldKind::kAngle, 0.0, kMaxHeading};
    case kDensity:
        // the engine takes densities up to 1035 kg/m^3
        return {id, kNameDensity, TFieldKind::kDensity, 900.0, 1035.0};
    // Only the depth gets here, since both callers pass ids from kEditIds and the other nine have
    // their own case.
    default:
        return {id, kNameDepth, TFieldKind::kLength, 0.001, 1e9};
    }
}

bool TEnvironmentDialog::CheckFields() {
    for (int id : kEditIds) {
        // Fields that the current spectrum type locks are passed over: the user couldn't correct
        // them.
        if (!ItemEditable(id)) {
            continue;
        }
        // Fetched anew on each pass, because reading an earlier field may have reformatted this
        // one's text.
        const std::string* shown = ShownText(id);
        // Comparing texts keeps an untouched value at full precision. A speed of 7.7166 m/s shown
        // as 7.72 would otherwise be read back as 7.72.
        if (ItemText(id) != *shown) {
            if (!ReadField(id)) {
                return false;
            }
            continue;
        }
        // an untouched field still holds a value the engine takes (a file may bring others)
        const TFieldCheck check = FieldCheckOf(id);
        double held = 0.0;
        if (!HeldValue(id, &held)) {
            continue;
        }
        // Written as a negated range test so that a NaN, which fails both comparisons, is refused
        // as well.
        if (!(held >= check.lo && held <= check.hi)) {
            ShowRefusal(Ref(), id, FieldRangeText(check));
            return false;
        }
    }
    return true;
}

bool TEnvironmentDialog::HeldValue(int id, double* value) const {
    switch (id) {
    case kHeight:
        *value = spectrum.significantHeight;
        return true;
    case kModal:
        *value = spectrum.modalPeriod;
        return true;
    case kWind:
        *value = spectrum.windSpeed;
        return true;
    case kSpeed:
        *value = speed;
        return true;
    case kHeading:
        *value = heading;
        return true;
    case kDensity:
        *value = density;
        return true;
    default:
        return false; // views of another value, or not the user's
    }
}

bool TEnvironmentDialog::ReadField(int id) {
    if (EditedIndex(id) < 0) {
        return true;
    }
    // The range is taken before anything is stored, so a derived period is judged by the ratio of
    // the sea as it stands. When the check fails, the working values are still unchanged.
    const TFieldCheck check = FieldCheckOf(id);
    double value = 0.0;
    if (!CheckField(check, &value)) {
        return false;
    }
    TWaveSpectrum& s = spectrum;
    switch (id) {
    case kHeight:
        s.significantHeight = value;
        break;
    case kModal:
        s.SetModalPeriod(value);
        break;
    case kAverage:
        s.SetMeanPeriod(value);
        break;
    case kZero: {
        // The range check relied on the ratio before the change, and the setter may end on another
        // one. The modal period that results is therefore tested itself, and the earlier one is
        // put back if it falls outside 0.1 to 100 s.
        const double before = s.modalPeriod;
        s.SetZeroCrossingPeriod(value);
        if (!(s.modalPeriod >= 0.1 && s.modalPeriod <= 100.0)) { // DNV: gamma moved the ratio
            s.modalPeriod = before;
            ShowRefusal(Ref(), id, FieldRangeText(check));
            return false;
        }
        break;
    }
    case kGamma:
        s.SetPeakEnhancement(value);
        s.UpdatePeakEnhancement();
        break;
    case kWind:
        s.windSpeed = value;
        // Wind, speed, heading, density and depth format their own text here, because
        // RefreshSpectrumTexts covers only height, periods and gamma.
        windText = SpeedText(s.windSpeed);
        break;
    case kSpeed:
        speed = value;
        speedText = SpeedText(speed);
        break;
    case kHeading:
        heading = value;
        headingText = AngleToString(heading, GetAngleUnit(), Decimals(), true, true, false);
        break;
    case kDensity:
        density = value;
        densityText =
            DensityToString(density, GetLengthUnit(), GetMassUnit(), Decimals(), true, true, false);
        break;
    default:
        depth = value;
        depthText = LengthText(depth);
        break;
    }
    RefreshSpectrumTexts();
    // Passing the id lets the formatted text replace what was typed in this field, while other
    // pending texts stay.
    WriteShownTexts(id);
    return true;
}

void TEnvironmentDialog::SelectionChanged(int id) {
    if (id != kTypeList) {
        return;
    }
    // the type alone: the texts typed and not yet read stay typed, to be read
    typeName = ItemText(kTypeList);
    // The type must be set first: the calm-wind test, the derived values and the field states
    // below all depend on it.
    spectrum.SetSpectrumTypeByName(typeName);
    RaiseCalmWind();
    windText = SpeedText(spectrum.windSpeed);
    RefreshSpectrumTexts();
    WriteShownTexts(0);
    UpdateSpectrumFields();
}

void TEnvironmentDialog::RaiseCalmWind() {
    // The negated comparison also catches a NaN wind speed.
    if (spectrum.spectrumType == kEnginePiersonMoskowitz && !(spectrum.windSpeed >= 1.0)) {
        spectrum.windSpeed = 1.0;
    }
}

void TEnvironmentDialog::RefreshSpectrumTexts() {
    const int type = spectrum.spectrumType;
    if (type == kSpectrumBretschneider1 || type == kEnginePiersonMoskowitz) {
        // the height and modal period of the density's own moments (4 sqrt(m0), 1.296 T1)
        if (type == kEnginePiersonMoskowitz) {
            // A zeroth moment of 0.25 m^2 gives 4 * 0.5 = 2 m. The result goes into the spectrum,
            // not just into the text.
            spectrum.significantHeight = 4.0 * std::sqrt(spectrum.SpectralMoment(0));
        }
        // A mean period of 8 s gives a modal period of 10.368 s.
        spectrum.modalPeriod = 1.296 * spectrum.GetMeanPeriod();
    }
    spectrum.UpdatePeakEnhancement(); // DNV's factor of the current sea, for Tave and Tz
    heightText = LengthText(spectrum.significantHeight);
    modalText = PeriodText(spectrum.GetModalPeriod());
    averageText = PeriodText(spectrum.GetMeanPeriod());
    zeroText = PeriodText(spectrum.GetZeroCrossingPeriod());
    gammaText = NumToStr(spectrum.UpdatePeakEnhancement(), 2, true);
}

void TEnvironmentDialog::UpdateSpectrumFields() {
    const int type = spectrum.spectrumType;
    // An unknown type leaves the controls in the state they had.
    if (type < 1 || type > 5) {
        return;
    }
    // One-parameter Bretschneider locks the three periods but leaves the height open;
    // Pierson-Moskowitz locks the height too and opens the wind speed instead.
    const bool derivedPeriods = type == kSpectrumBretschneider1 || type == kEnginePiersonMoskowitz;
    const bool peakFactor = type == kSpectrumJonswap || type == kSpectrumDnv;
    const bool wind = type == kEnginePiersonMoskowitz;
    SetItemReadOnly(kHeight, wind);
    for (int id : {kModal, kAverage, kZero}) {
        SetItemReadOnly(id, derivedPeriods);
    }
    EnableItem(kGamma, peakFactor);
    EnableItem(kGammaLabel, peakFactor);
    SetItemReadOnly(kGamma, peakFactor);
    EnableItem(kWind, wind);
    EnableItem(kWindLabel, wind);
}

// Sets the numbers only; the texts follow in OnInitDialog.
void FillEnvironmentDialog(const TEnvironmentData& environment, TEnvironmentDialog* dialog) {
    dialog->spectrum.Assign(environment.spectrum);
    dialog->depth = environment.depth;
    dialog->density = environment.density;
    dialog->heading = environment.heading;
    dialog->speed = environment.speed;
}

// Takes the working values, so a text not yet read is left out; CheckFields has to pass first.
void StoreEnvironment(const TEnvironmentDialog& dialog, TEnvironmentData* environment) {
    environment->spectrum.Assign(dialog.spectrum);
    environment->depth = dialog.depth;
    environment->density = dialog.density;
    environment->heading = dialog.heading;
    environment->speed = dialog.speed;
}
