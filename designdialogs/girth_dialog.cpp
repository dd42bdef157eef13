/*
 * Runs two inverse calculations between a position and a half-girth, each starting from the text
 * of one field and filling the other. ButtonClicked picks the calculation, which pulls the
 * controls into the members with ReadFields, parses its input, works in the busy state and ends in
 * EndCalculation, where both texts go back on screen. Positions are relative to the zero point in
 * the fields but absolute when handed to the girth functions.
 */
#include "designdialogs/girth_dialog.h"

#include "design/offsets_calculation.h"
#include "design/zero_point.h"
#include "designdialogs/length_field.h"
#include "drawing/graphics_port.h"
#include "foundation/string_list.h"
#include "foundation/units_module.h"
#include "foundation/utilities.h"
#include "framework/busy_state.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"

namespace {

constexpr int kTemplate = 5009;
constexpr int kFinished = 5010;
constexpr int kCalculatePosition = 5011;
constexpr int kCalculateGirth = 5012;
constexpr int kPositionField = 5013;
constexpr int kGirthField = 5014;
constexpr int kMessages = 141;
// String list 1793: the names of the two fields.
constexpr int kFieldNames = 1793;
constexpr int kNamePosition = 3;
constexpr int kNameHalfGirth = 4;

} // namespace

TGirthDialog::TGirthDialog(platform::Window* parentWindow)
    : TSetupDialog(kTemplate, parentWindow) {}

void TGirthDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeText(dx, kPositionField, &positionText);
    ExchangeText(dx, kGirthField, &girthText);
    ExchangeControl(dx, 5015, &bowButton);
    ExchangeControl(dx, 5016, &sternButton);
    ExchangeControl(dx, kFinished, &finishedButton);
    ExchangeControl(dx, kCalculatePosition, &positionButton);
    ExchangeControl(dx, kCalculateGirth, &girthButton);
}

bool TGirthDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    bowButton.SetValueRaw(1);
    sternButton.SetValueRaw(0);
    WriteFields();
    SelectField(kPositionField);
    return false; // the focus is set
}

void TGirthDialog::ButtonClicked(int id) {
    switch (id) {
    case kFinished:
        OnOK();
        break;
    case kCalculatePosition:
        CalculatePosition();
        break;
    case kCalculateGirth:
        CalculateHalfGirth();
        break;
    default:
        break;
    }
}

void TGirthDialog::CalculatePosition() {
    if (!ReadFields()) {
        return;
    }
    double girth = 0.0;
    // A refusal has to leave before BeginBusy, because the busy period is ended in EndCalculation
    // alone.
    if (!ReadLengthField(kGirthField, girthText, kNameHalfGirth, &girth)) {
        return;
    }
    BeginBusy(0);
    positionText.clear();
    double x = 0.0;
    int found = 0;
    // The bow button alone gives the direction of the search; sternButton is not read here.
    FindGirthStation(girth, &x, bowButton.GetValue() != 0, &found);
    if (found != 0) {
        // The found x is absolute: with the zero point at x = 10, a station at 12.5 is shown as
        // 2.5.
        positionText = ShownLength(x - GetZeroPoint().x);
        girthText = ShownLength(girth);
    } else {
        WarningBeep();
        positionText = GetIndString(kMessages, kGirthNotFound);
    }
    EndCalculation();
}

void TGirthDialog::CalculateHalfGirth() {
    if (!ReadFields()) {
        return;
    }
    double position = 0.0;
    if (!ReadLengthField(kPositionField, positionText, kNamePosition, &position)) {
        return;
    }
    BeginBusy(0);
    girthText.clear();
    const double x = GetZeroPoint().x + position;
    const double girth = TotalGirthAt(x);
    // A total girth of exactly 0 counts as not found; the position text then stays as typed.
    if (girth != 0.0) {
        girthText = ShownLength(girth);
        positionText = ShownLength(x - GetZeroPoint().x);
    } else {
        WarningBeep();
        girthText = GetIndString(kMessages, kGirthNotFound);
    }
    EndCalculation();
}

bool TGirthDialog::ReadLengthField(int id, const std::string& text, int nameItem, double* value) {
    if (ReadLengthText(text, value)) {
        return true;
    }
    ShowRefusal(Ref(), id, NotANumberText(GetIndString(kFieldNames, nameItem)));
    return false;
}

// Has to follow BeginBusy on the found and the not found path alike; WriteFields is what brings
// the changed texts to the screen.
void TGirthDialog::EndCalculation() {
    EndBusy();
    SetPortCursor(GetCursorForKind(), false);
    WriteFields();
}

int RunGirthDialog() {
    TGirthDialog dialog;
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
