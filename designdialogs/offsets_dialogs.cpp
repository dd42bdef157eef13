#include "designdialogs/offsets_dialogs.h"

#include "design/design_grid.h"
#include "design/offsets_rows.h"
#include "foundation/display_units.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"

namespace {

constexpr int kCalcOffsetsTemplate = 5090;
constexpr int kDeductSkin = 5093;
constexpr int kCreateMarkers = 5094;
constexpr int kOffSelectTemplate = 5036;
constexpr int kStationField = 5039;

// The finer unit the offsets options are shown in.
std::int32_t OffsetsLengthUnit(std::int32_t unit) {
    switch (unit) {
    case kLengthMetres:
    case kLengthCentimetres:
        return kLengthMillimetres;
    case kLengthFeet:
    case kLengthFeetInches:
        return kLengthInches;
    default:
        return unit;
    }
}

} // namespace

TLengthUnitRestorer::~TLengthUnitRestorer() {
    if (held) {
        SetLengthUnit(unit);
    }
}

void TLengthUnitRestorer::Remember() {
    if (!held) {
        unit = GetLengthUnit();
        held = true;
    }
}

TCalcOffsetsDialog::TCalcOffsetsDialog(std::int32_t* deduct, std::int32_t* markers,
                                       platform::Window* parentWindow)
    : TDialog(kCalcOffsetsTemplate, parentWindow), deductSkin(deduct), createMarkers(markers) {}

void TCalcOffsetsDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeCheck(dx, kDeductSkin, &deductCheck);
    ExchangeCheck(dx, kCreateMarkers, &markersCheck);
}

bool TCalcOffsetsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    lengthUnit.Remember();
    SetLengthUnit(OffsetsLengthUnit(GetLengthUnit()));
    deductCheck = *deductSkin != 0 ? 1 : 0;
    markersCheck = *createMarkers != 0 ? 1 : 0;
    UpdateDialogData(Ref(), false);
    return true;
}

void TCalcOffsetsDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    *deductSkin = deductCheck == 1 ? 1 : 0;
    *createMarkers = markersCheck == 1 ? 1 : 0;
    EndDialog(platform::kIdOk);
}

int RunCalcOffsetsDialog(std::int32_t* deductSkin, std::int32_t* createMarkers) {
    // the dialog's restorer puts the length unit back however it closes
    TCalcOffsetsDialog dialog(deductSkin, createMarkers);
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}

TOffSelectDialog::TOffSelectDialog(platform::Window* parentWindow)
    : TDialog(kOffSelectTemplate, parentWindow) {}

void TOffSelectDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeText(dx, kStationField, &station);
}

bool TOffSelectDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    station = OffsetsStation();
    UpdateDialogData(Ref(), false);
    return true;
}

void TOffSelectDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true) || station <= 0 || station > StationCount()) {
        return;
    }
    if (station != OffsetsStation()) {
        SetOffsetsStation(station);
    }
    EndDialog(platform::kIdOk);
}

int RunOffSelectDialog() {
    TOffSelectDialog dialog;
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
