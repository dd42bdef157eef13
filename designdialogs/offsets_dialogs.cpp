#include "designdialogs/offsets_dialogs.h"

#include "design/design_grid.h"
#include "design/offsets_rows.h"
#include "document/setup_dialog.h" // the field check and its messages
#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"

namespace {

constexpr int kCalcOffsetsTemplate = 5090;
constexpr int kDeductSkin = 5093;
constexpr int kCreateMarkers = 5094;
constexpr int kOffSelectTemplate = 5036;
constexpr int kStationField = 5039;
// String list 1791: a station's name; list 1793: the message for a grid without stations.
constexpr int kSetupTexts = 1791;
constexpr int kNameStation = 66;
constexpr int kFieldTexts = 1793;
constexpr int kNoStationsMessage = 15;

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
    ExchangeText(dx, kStationField, &stationText);
}

bool TOffSelectDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    stationText = IntToString(OffsetsStation());
    UpdateDialogData(Ref(), false);
    return true;
}

void TOffSelectDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    const int count = StationCount();
    const TFieldCheck check = {kStationField, 0, TFieldKind::kInteger, 1.0, double(count)};
    double station = 0.0;
    const TRefusal refusal =
        count < 1
            ? GetIndString(kFieldTexts, kNoStationsMessage)
            : CheckFieldText(check, stationText, GetIndString(kSetupTexts, kNameStation), &station);
    if (refusal) {
        ShowRefusal(Ref(), kStationField, *refusal);
        return;
    }
    if (static_cast<std::int32_t>(station) != OffsetsStation()) {
        SetOffsetsStation(static_cast<std::int32_t>(station));
    }
    EndDialog(platform::kIdOk);
}

int RunOffSelectDialog() {
    TOffSelectDialog dialog;
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
