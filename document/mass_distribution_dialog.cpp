/*
 * Carries the two gyradii and the centre of gravity height between the caller's numbers and the
 * dialog's fields. The height is held in metres but exchanged as text, so that text is made before
 * the fields are first written. ReadField finds a field's range by its id, and an accepted height
 * is written back in its standard form.
 */
#include "document/mass_distribution_dialog.h"

#include <cmath>

#include "foundation/display_units.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"

namespace {

std::string LengthText(double metres) {
    return LengthToString(metres, GetLengthUnit(), DefaultLengthDecimals(), true, true, false);
}

} // namespace

// 33.337 becomes 3333.7, rounds to 3334 and returns 33.34.
double RoundPercent(double percent) {
    return std::round(percent * 100.0) / 100.0;
}

bool TMassDistributionDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    vcgText = LengthText(vcg);
    WriteFields();
    SelectField(1008);
    return false;
}

void TMassDistributionDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeChecked(dx, 1008, &pitchPercent);
    ExchangeChecked(dx, 1009, &rollPercent);
    ExchangeText(dx, 1083, &vcgText);
}

bool TMassDistributionDialog::ReadField(int id) {
    static const TFieldCheck kChecks[] = {
        {1008, kNamePitchGyradius, TFieldKind::kNumber, 0.0, 100.0, kUnitPercentLoa},
        {1009, kNameRollGyradius, TFieldKind::kNumber, 0.0, 100.0, kUnitPercentBoa},
        {1083, kNameVcg, TFieldKind::kLength, -kMaxFieldLength, kMaxFieldLength},
    };
    // Same order as kChecks: one index selects both the range and its target.
    double* const values[] = {&pitchPercent, &rollPercent, &vcg};
    for (int i = 0; i < 3; ++i) {
        if (kChecks[i].id != id) {
            continue;
        }
        if (!CheckField(kChecks[i], values[i])) {
            return false;
        }
        if (id == 1083) {
            vcgText = LengthText(vcg);
            GetDialogItem(Ref(), id).SetText(vcgText);
        }
        return true;
    }
    return true;
}
