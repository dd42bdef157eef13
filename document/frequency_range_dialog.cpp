/*
 * Edits the number of frequency steps and the upper frequency limit of a spectrum, the limit being
 * shown both as a factor and as a frequency. A change to either goes through ReadField, which
 * stores it in the spectrum and rewrites both texts from there, so the pair agrees. The edited
 * flags decide whether a limit is read when its field is left, while at OK the texts themselves
 * are compared.
 */
#include "document/frequency_range_dialog.h"

#include "foundation/display_units.h"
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
    ExchangeChecked(dx, 1084, &steps);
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
    // the limit fields are read back when their text changed, the dialog's rewrites included
    int* edited = id == 1104 ? &factorEdited : id == 1106 ? &cutOffEdited : nullptr;
    if (edited != nullptr && *edited == 0) {
        return;
    }
    if (ReadField(id) && edited != nullptr) {
        *edited = 0;
    }
}

// The chain stops at the first refusal. Once a typed factor has been read, the cut-off text
// matches again and isn't read a second time.
bool TFrequencyRangeDialog::CheckFields() {
    // a limit field is read at OK only when its text is not the one the dialog wrote
    return ReadField(1084) && (ItemText(1104) == factorText || ReadField(1104)) &&
           (ItemText(1106) == cutOffText || ReadField(1106));
}

bool TFrequencyRangeDialog::ReadField(int id) {
    if (id == 1084) {
        static const TFieldCheck kSteps = {1084, kNameFrequencySteps, TFieldKind::kInteger, 5, 100};
        return CheckField(kSteps, &steps);
    }
    if (id != 1104 && id != 1106) {
        // Other fields have nothing to read and count as accepted.
        return true;
    }
    // the range is the factor's, whichever field was typed
    const double peak = spectrum.GetPeakFrequency();
    // With a peak of 0.5 rad/s, factors 2 to 20 allow cut-offs from 1 to 10 rad/s.
    const TFieldCheck check = id == 1104 ? TFieldCheck{id, kNameFrequencyFactor,
                                                       TFieldKind::kExpression, 2.0, 20.0}
                                         : TFieldCheck{id, kNameCutOff, TFieldKind::kFrequency,
                                                       2.0 * peak, 20.0 * peak};
    double value = 0.0;
    if (!CheckField(check, &value)) {
        return false;
    }
    if (id == 1104) {
        spectrum.SetLimitFactor(value);
    } else {
        spectrum.SetLimitFrequency(value);
    }
    // Both members are refreshed before the controls, since CheckFields compares the two.
    WriteLimitTexts();
    GetDialogItem(Ref(), 1104).SetText(factorText);
    GetDialogItem(Ref(), 1106).SetText(cutOffText);
    return true;
}
