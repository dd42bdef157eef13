#include "designdialogs/length_field.h"

#include <cmath>

#include "design/position_text.h"
#include "foundation/display_units.h"
#include "foundation/value_text.h"
#include "framework/dialog.h"

void ShowLengthField(TDialogRef& ref, int id, double value) {
    GetDialogItem(ref, id).SetText(FormattedLength(value));
}

std::string FormattedLength(double value) {
    return FormatLengthText(value);
}

std::string ShownLength(double value) {
    return LengthToString(value, GetLengthUnit(), DefaultLengthDecimals(), true, true, false);
}

bool ReadLengthText(const std::string& text, double* value) {
    double v = 0.0;
    if (ParseLengthText(text, &v) == 0 || !std::isfinite(v)) {
        return false;
    }
    *value = v;
    return true;
}
