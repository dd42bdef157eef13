/*
 * Shows factor as text when the dialog opens, and passes the field to the range check that fills
 * factor when it is read.
 */
#include "document/damping_factors_dialog.h"

#include "foundation/display_units.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"

bool TDampingFactorsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    factorText = NumToStr(factor, DefaultLengthDecimals(), true);
    WriteFields();
    SelectField(1108);
    // False, because SelectField has placed the focus; true would give it to the first control.
    return false;
}

void TDampingFactorsDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeText(dx, 1108, &factorText);
}

bool TDampingFactorsDialog::ReadField(int id) {
    static const TFieldCheck kCheck = {1108, kNameRollDamping, TFieldKind::kExpression, 0.001,
                                       1.0};
    return id != 1108 || CheckField(kCheck, &factor);
}
