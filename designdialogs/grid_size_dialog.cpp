/*
 * Edits the snap switch and the snap spacing through two pointers to the caller's values.
 * OnInitDialog copies the spacing into workingSpacing and its text, ValidateSpacing moves an
 * edited text back into workingSpacing, and CheckFields is the one place that writes through the
 * pointers. A refused text therefore leaves the caller's values as they were.
 */
#include "designdialogs/grid_size_dialog.h"

#include <cmath>

#include "design/position_text.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"

namespace {

constexpr int kTemplate = 5070;
constexpr int kOn = 5074;
constexpr int kOff = 5075;
constexpr int kSpacingField = 5076;
// String list 1793: the spacing's name.
constexpr int kFieldNames = 1793;
constexpr int kNameSpacing = 2;

// As FormatLengthText shows lengths, with four decimals for a spacing below a millimetre.
std::string SpacingText(double spacing) {
    // With three decimals the smallest spacing, 0.0001 m, would read 0.000 in metres.
    return LengthToString(spacing, GetLengthUnit(), spacing < 0.001 ? 4 : 3, true, true, false);
}

} // namespace

TGridSizeDialog::TGridSizeDialog(std::int32_t* on, double* size, platform::Window* parentWindow)
    : TSetupDialog(kTemplate, parentWindow), snapOn(on), snapSize(size) {}

void TGridSizeDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, kOn, &onButton);
    ExchangeControl(dx, kOff, &offButton);
    ExchangeText(dx, kSpacingField, &spacingText);
}

bool TGridSizeDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    SetPortCursor(GetArrowCursor(), false);
    onButton.SetValueRaw(*snapOn != 0 ? 1 : 0);
    offButton.SetValueRaw(*snapOn != 0 ? 0 : 1);
    workingSpacing = *snapSize;
    spacingText = writtenText = SpacingText(workingSpacing);
    WriteFields();
    return true;
}

std::vector<int> TGridSizeDialog::CheckedFields() const {
    return {kSpacingField};
}

bool TGridSizeDialog::ReadField(int id) {
    // Ids other than the spacing field pass unchecked.
    return id != kSpacingField || ValidateSpacing();
}

bool TGridSizeDialog::ValidateSpacing() {
    if (!ReadFields()) {
        return false;
    }
    // Only an edited text is parsed. Reading back an untouched one would round the spacing:
    // 0.12345 m shown in metres with three decimals would come back as 0.123.
    if (spacingText != writtenText) {
        const TFieldCheck check = {kSpacingField, 0, TFieldKind::kLength, kMinSnapSize,
                                   kMaxSnapSize};
        const std::string name = GetIndString(kFieldNames, kNameSpacing);
        double value = 0.0;
        // NaN would slip through the range test below, since both of its comparisons are false for
        // NaN; hence the finite check.
        if (ParseLengthText(spacingText, &value) == 0 || !std::isfinite(value)) {
            ShowRefusal(Ref(), kSpacingField, UnreadFieldText(check, spacingText, name));
            return false;
        }
        if (value < check.lo || value > check.hi) {
            ShowRefusal(Ref(), kSpacingField, FieldRangeText(check, name));
            return false;
        }
        workingSpacing = value;
    }
    spacingText = writtenText = SpacingText(workingSpacing);
    WriteFields();
    return true;
}

bool TGridSizeDialog::CheckFields() {
    if (!ValidateSpacing()) {
        return false;
    }
    *snapOn = onButton.GetValue() != 0 ? 1 : 0;
    // With snapping off the old snap size stays, even when a new spacing was typed and accepted.
    if (*snapOn != 0) {
        *snapSize = workingSpacing;
    }
    return true;
}

int RunGridSizeDialog() {
    TZeroPointState& state = ZeroPointState();
    TGridSizeDialog dialog(&state.snapSwitch, &state.snapSize);
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
