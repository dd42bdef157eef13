#include "designdialogs/length_field.h"

#include <string>

#include "design/position_text.h"
#include "framework/dialog.h"

void ShowLengthField(TDialogRef& ref, int id, double value) {
    GetDialogItem(ref, id).SetText(FormatLengthText(value));
}
