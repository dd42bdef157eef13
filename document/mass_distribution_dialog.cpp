#include "document/mass_distribution_dialog.h"

#include <cmath>

#include "foundation/display_units.h"
#include "foundation/value_parsing.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"

namespace {

std::string LengthText(double metres) {
    return LengthToString(metres, GetLengthUnit(), DefaultLengthDecimals(), true, true, false);
}

} // namespace

double RoundPercent(double percent) {
    return std::trunc(percent * 100.0 + 0.5) / 100.0;
}

bool TMassDistributionDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    vcgText = LengthText(vcg);
    WriteFields();
    SelectField(1008);
    return false;
}

void TMassDistributionDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeText(dx, 1008, &pitchPercent);
    ExchangeText(dx, 1009, &rollPercent);
    ExchangeText(dx, 1083, &vcgText);
}

void TMassDistributionDialog::FieldLeft(int id) {
    if (id != 1008 && id != 1009 && id != 1083) {
        return;
    }
    if (!ReadFields()) {
        return;
    }
    if (id == 1083) {
        vcg = StringToLength(vcgText, nullptr);
        vcgText = LengthText(vcg);
        WriteFields();
        return;
    }
    if (LimitFieldValue(id == 1008 ? &pitchPercent : &rollPercent, 0.0, 100.0)) {
        WriteFields();
        Reject(id);
    }
}
