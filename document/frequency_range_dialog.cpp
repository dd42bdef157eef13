#include "document/frequency_range_dialog.h"

#include "foundation/display_units.h"
#include "foundation/expression_evaluator.h"
#include "foundation/value_parsing.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"

namespace {

std::string FrequencyText(double omega) {
    return FreqToString(omega, GetFreqUnit(), DefaultLengthDecimals(), true, true, false);
}

} // namespace

bool TFrequencyRangeDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    WriteLimitTexts();
    modalFrequencyText = FrequencyText(spectrum.GetPeakFrequency());
    WriteFields();
    SelectField(1084);
    return false;
}

void TFrequencyRangeDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeText(dx, 1104, &factorText);
    ExchangeText(dx, 1106, &cutOffText);
    ExchangeText(dx, 1101, &startFactorText);
    ExchangeText(dx, 1102, &startValueText);
    ExchangeText(dx, 1084, &steps);
    ExchangeText(dx, 1109, &modalFrequencyText);
}

void TFrequencyRangeDialog::WriteLimitTexts() {
    factorText = NumToStr(spectrum.GetLimitFactor(), DefaultLengthDecimals(), true);
    cutOffText = FrequencyText(spectrum.GetLimitFrequency());
}

void TFrequencyRangeDialog::FieldChanged(int id) {
    if (id == 1104) {
        factorEdited = 1;
    } else if (id == 1106) {
        cutOffEdited = 1;
    }
}

void TFrequencyRangeDialog::FieldLeft(int id) {
    if (id == 1084) {
        if (ReadFields() && LimitFieldValue(&steps, 5, 100)) {
            WriteFields();
            Reject(id);
        }
        return;
    }
    int* edited = id == 1104 ? &factorEdited : id == 1106 ? &cutOffEdited : nullptr;
    if (edited == nullptr || *edited == 0) {
        return;
    }
    if (!ReadFields()) {
        return;
    }
    if (id == 1104) {
        spectrum.SetLimitFactor(EvaluateNumberText(factorText));
    } else {
        spectrum.SetLimitFrequency(FreqStr2Num(cutOffText, nullptr));
    }
    // the range is the factor's, whichever field was typed
    double factor = spectrum.GetLimitFactor();
    const bool replaced = LimitFieldValue(&factor, 2.0, 20.0);
    if (replaced) {
        spectrum.SetLimitFactor(factor);
    }
    WriteLimitTexts();
    WriteFields();
    if (replaced) {
        Reject(id);
    }
    *edited = 0;
}
