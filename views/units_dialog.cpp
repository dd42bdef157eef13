/*
 * Runs the modal units dialog from one table of radio buttons, where each row ties a control id to
 * a quantity's getter and setter and to the unit code the button stands for. Opening the dialog
 * checks the buttons whose code equals the current unit, and OK walks the same table to store the
 * code of every checked button. The dialog itself keeps only its controls and its mode. The mode
 * has to be set before DoModal, because the window is cut to size during initialisation.
 */
#include "views/units_dialog.h"

#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "foundation/display_units.h"
#include "foundation/units_module.h"
#include "framework/data_exchange.h"
#include "framework/view_services.h"
#include "platform/dialog.h"

namespace {

// One quantity's current display unit.
struct TUnitQuantity {
    std::int32_t (*get)();
    void (*set)(std::int32_t);
};
const TUnitQuantity kLength{GetLengthUnit, SetLengthUnit};
const TUnitQuantity kMass{GetMassUnit, SetMassUnit};
const TUnitQuantity kSpeed{GetSpeedUnit, SetSpeedUnit};
const TUnitQuantity kForce{GetForceUnit, SetForceUnit};
const TUnitQuantity kPower{GetPowerUnit, SetPowerUnit};
const TUnitQuantity kAngle{GetAngleUnit, SetAngleUnit};
const TUnitQuantity kFreq{GetFreqUnit, SetFreqUnit};

// A radio button and the unit code it stands for, in id order.
struct TUnitButton {
    int id;
    const TUnitQuantity* quantity;
    std::int32_t code;
};
// The row number is also the index into radios, so the rows, kRadioCount and the ids have to
// change together. The ids skip 5015 and 5016, so an index can't be had by subtracting 5005: id
// 5014 is row 9 and id 5017 is row 10.
const TUnitButton kButtons[TUnitsDialog::kRadioCount] = {
    {5005, &kLength, kLengthMetres},
    {5006, &kLength, kLengthCentimetres},
    {5007, &kLength, kLengthMillimetres},
    {5008, &kLength, kLengthFeet},
    {5009, &kLength, kLengthFeetInches},
    {5010, &kLength, kLengthInches},
    {5011, &kMass, kMassTonnes},
    {5012, &kMass, kMassKilograms},
    {5013, &kMass, kMassLongTons},
    {5014, &kMass, kMassPounds},
    {5017, &kSpeed, kSpeedKnots},
    {5018, &kSpeed, kSpeedKilometresPerHour},
    {5019, &kSpeed, kSpeedMilesPerHour},
    {5020, &kSpeed, kSpeedMetresPerSecond},
    {5021, &kSpeed, kSpeedFeetPerSecond},
    {5022, &kForce, kForceNewtons},
    {5023, &kForce, kForceKilonewtons},
    {5024, &kForce, kForcePoundsForce},
    {5025, &kForce, kForceKips},
    {5026, &kPower, kPowerWatts},
    {5027, &kPower, kPowerKilowatts},
    {5028, &kPower, kPowerHorsepower},
    {5029, &kPower, kPowerMetricHorsepower},
    {5030, &kAngle, kAngleRadians},
    {5031, &kAngle, kAngleDegrees},
    {5032, &kFreq, kFreqRadiansPerSecond},
    {5033, &kFreq, kFreqHertz},
};

} // namespace

void TUnitsDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    for (int i = 0; i < kRadioCount; ++i) {
        ExchangeControl(dx, kButtons[i].id, &radios[static_cast<std::size_t>(i)]);
    }
}

bool TUnitsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    CutToMode();
    for (int i = 0; i < kRadioCount; ++i) {
        const TUnitButton& b = kButtons[i];
        // A current code that matches no row leaves its whole group unchecked, and OnOK then
        // leaves that unit alone.
        radios[static_cast<std::size_t>(i)].SetValueRaw(b.quantity->get() == b.code ? 1 : 0);
    }
    SetPortCursor(GetCursorForKind(), false);
    return UpdateDialogData(Ref(), false);
}

void TUnitsDialog::CutToMode() {
    double keptHeight = 1.0;
    double keptWidth = 1.0;
    if (mode == 0) {
        keptHeight = 0.38;
        keptWidth = 0.85;
    } else if (mode == 1) {
        keptHeight = 0.8;
    }
    platform::Window* dialogWindow = GetSafeHwnd();
    const platform::WindowRect r = dialogWindow->ScreenRect();
    // In mode 0 a window 510 wide and 405 high loses 76 pixels of width (76.5 cut down) and 251 of
    // height (251.1 cut down). The cut is taken from the present size, so a second call would
    // shrink the window again.
    const int dh = static_cast<int>(r.Height() * (1.0 - keptHeight));
    const int dw = static_cast<int>(r.Width() * (1.0 - keptWidth));
    if (dh == 0 && dw == 0) {
        return;
    }
    dialogWindow->Move({r.left, r.top, r.right - dw, r.bottom - dh});
    // Shifting both buttons by the amounts cut keeps their distance to the bottom right corner.
    // The radio buttons stay where they are, and those beyond the new edges still take part in
    // OnOK with the values set at opening.
    for (TCheckBoxItem* button : {&okButton, &cancelButton}) {
        const platform::WindowRect b = button->GetBounds();
        button->SetBounds(b.left - dw, b.top - dh, b.right - dw, b.bottom - dh);
    }
}

void TUnitsDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    for (int i = 0; i < kRadioCount; ++i) {
        if (radios[static_cast<std::size_t>(i)].GetValue() != 0) {
            kButtons[i].quantity->set(kButtons[i].code);
        }
    }
    // Has to follow the loop, since the decimals are derived from the units just stored.
    UpdateDefaultDecimals();
    InvalidateView(kCurrentView);
    EndDialog(platform::kIdOk);
}

int DoUnitsDialog(std::int32_t mode) {
    TUnitsDialog dialog;
    dialog.mode = mode;
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
