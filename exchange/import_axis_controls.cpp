// The shared radio buttons of the import dialogs.
#include "exchange/import_axis_controls.h"

#include "foundation/alerts.h"
#include "foundation/string_list.h"

namespace {

// Numbers the radio buttons that the import dialogs share and ties them to unit codes and axis
// choices. Exchange links the items to their control numbers, the Show methods and CheckedUnits
// work on those items, and DecodeImportAxisCommand turns a control number back into a request.
// Both directions use the same tables, in which the row is the design axis and the column gives
// the code.
constexpr int kFirstUnitRadio = 3503;
// The numbers do not follow the row order: row 1 holds 3516 and 3517, row 2 holds 3514 and 3515,
// so an axis cannot be computed from a number.
constexpr int kSignRadios[3][2] = {{3512, 3513}, {3516, 3517}, {3514, 3515}};
constexpr int kDirRadios[3][3] = {{3518, 3519, 3520}, {3524, 3525, 3526}, {3521, 3522, 3523}};
constexpr int kRowLabels[3] = {3509, 3511, 3510};
constexpr int kLabelTexts = 3501; // "Right:", "Up:", "Front:"

} // namespace

// A number outside the tables leaves the kind at kNone. For example, 3525 gives direction 1 for
// axis 1.
TImportAxisCommand DecodeImportAxisCommand(int id) {
    TImportAxisCommand command;
    if (id >= kFirstUnitRadio && id < kFirstUnitRadio + 5) {
        command.kind = TImportAxisCommand::kUnits;
        command.value = id - kFirstUnitRadio;
        return command;
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (int k = 0; k < 3; ++k) {
            if (kDirRadios[axis][k] == id) {
                command = {TImportAxisCommand::kDirection, axis, k};
            }
        }
        for (int k = 0; k < 2; ++k) {
            if (kSignRadios[axis][k] == id) {
                // The first radio of a pair is the positive one, so the index is flipped: 3517 has
                // index 1 and yields 0.
                command = {TImportAxisCommand::kSign, axis, k == 0 ? 1 : 0};
            }
        }
    }
    return command;
}

void TImportAxisControls::Exchange(TDataExchange* dx) {
    for (int i = 0; i < 5; ++i) {
        ExchangeControl(dx, kFirstUnitRadio + i, &unitRadios[i]);
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (int k = 0; k < 2; ++k) {
            ExchangeControl(dx, kSignRadios[axis][k], &signRadios[axis][k]);
        }
        for (int k = 0; k < 3; ++k) {
            ExchangeControl(dx, kDirRadios[axis][k], &dirRadios[axis][k]);
        }
    }
}

// A code outside 0 .. 4 leaves all five cleared, and CheckedUnits then returns its fallback.
void TImportAxisControls::ShowUnits(std::int32_t units) {
    for (int i = 0; i < 5; ++i) {
        unitRadios[i].SetValue(i == units);
    }
}

void TImportAxisControls::ShowAxes(const TImportAxes& axes) {
    for (int axis = 0; axis < 3; ++axis) {
        for (int k = 0; k < 3; ++k) {
            dirRadios[axis][k].SetValue(axes.dir[axis] == k);
        }
        signRadios[axis][0].SetValue(axes.pos[axis] != 0);
        signRadios[axis][1].SetValue(axes.pos[axis] == 0);
    }
}

std::int32_t TImportAxisControls::CheckedUnits(std::int32_t fallback) const {
    std::int32_t units = fallback;
    for (int i = 0; i < 5; ++i) {
        if (unitRadios[i].GetValue() != 0) {
            units = i;
        }
    }
    return units;
}

void TImportAxisControls::Arrange(TDialogRef& ref, const std::string& label, bool labels,
                                  bool twoDimensional) {
    // The substitution starts from the heading's current text, so "^0" must still be in it at the
    // call.
    TDialogItemHandle& heading = GetDialogItem(ref, kImportHeading);
    std::string text = heading.GetText();
    ParamSubstitute(&text, label, "", "", "");
    heading.SetText(text);
    if (labels) {
        for (int row = 0; row < 3; ++row) {
            GetDialogItem(ref, kRowLabels[row]).SetText(GetIndString(kLabelTexts, row + 1));
        }
    }
    if (twoDimensional) {
        GetDialogItem(ref, kRowLabels[2]).Show(false);
        for (const int id : kSignRadios[2]) {
            GetDialogItem(ref, id).Show(false);
        }
        for (const int id : kDirRadios[2]) {
            GetDialogItem(ref, id).Show(false);
        }
    }
}
