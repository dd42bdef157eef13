#include "document/damping_factors_dialog.h"

#include "foundation/display_units.h"
#include "foundation/expression_evaluator.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"

bool TDampingFactorsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    factorText = NumToStr(factor, DefaultLengthDecimals(), true);
    WriteFields();
    SelectField(1108);
    return false;
}

void TDampingFactorsDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeText(dx, 1108, &factorText);
}

void TDampingFactorsDialog::FieldChanged(int id) {
    if (id == 1108) {
        edited = 1;
    }
}

void TDampingFactorsDialog::FieldLeft(int id) {
    if (id != 1108 || edited == 0) {
        return;
    }
    ReadFields();
    factor = EvaluateNumberText(factorText);
    const bool replaced = LimitFieldValue(&factor, 0.001, 1.0);
    if (replaced) {
        factorText = NumToStr(factor, DefaultLengthDecimals(), true);
    }
    WriteFields();
    if (replaced) {
        Reject(1108);
    }
    edited = 0;
}
