/*
 * Asks how many rows to add or delete and hands back a count cut to what the caller's limits
 * permit. Both RunRowCountDialog overloads build the dialog, one from a numbered row kind and one
 * from a name, and pass it to RunCountDialog, which shows it. OnOK has ReadCount judge the text,
 * asks again about a large count, and closes the dialog only when neither objects.
 */
#include "views/row_count_dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/setup_dialog.h" // the refusal messages
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"

namespace {

constexpr int kCountField = 5007;
constexpr int kLabel = 5008;
constexpr int kRowTextList = 134;
constexpr int kQuestionItem = 6;
constexpr int kAddVerbItem = 7;
constexpr int kDeleteVerbItem = 8;
constexpr std::int32_t kAskAbove = 100;
// String list 1795 item 7: the field's name, "Number of ^0 to ^1" (^0 the rows, ^1 the verb).
constexpr int kFieldNameList = 1795;
constexpr int kCountNameItem = 7;
constexpr double kMostRows = 2147483647.0;

} // namespace

TRowCountDialog::TRowCountDialog(std::int32_t count, int act, int kind,
                                 platform::Window* parentWindow)
    : TDialog(5004, parentWindow), initialCount(count), action(act), rowKind(kind) {}

TRowCountDialog::TRowCountDialog(std::int32_t count, int act, const std::string& name,
                                 platform::Window* parentWindow)
    : TDialog(5004, parentWindow), initialCount(count), action(act), rowName(name) {}

void TRowCountDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeText(dx, kCountField, &countText);
}

bool TRowCountDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    actionText = GetIndString(kRowTextList, action);
    // a named caller's empty name shows an empty row text
    rowKindText = !rowName.empty() || rowKind == 0 ? rowName : GetIndString(kRowTextList, rowKind);
    TDialogItemHandle& label = GetDialogItem(Ref(), kLabel);
    std::string text = label.GetText();
    ParamSubstitute(&text, actionText, rowKindText, "", "");
    label.SetText(text);
    countText = IntToString(initialCount);
    SetDialogTitle(Ref(), actionText);
    // Copies countText into its field, so it has to come after the assignment above.
    UpdateDialogData(Ref(), false);
    return true;
}

bool TRowCountDialog::ReadCount() {
    double value = 0.0;
    if (!UpdateDialogData(Ref(), true)) {
        return false;
    }
    std::string name = GetIndString(kFieldNameList, kCountNameItem);
    ParamSubstitute(&name, rowKindText,
                    GetIndString(kRowTextList,
                                 action == row_count::add ? kAddVerbItem : kDeleteVerbItem),
                    "", "");
    // the whole text read as a whole number ("2x" and "1.5" refused), then its range
    const TFieldCheck whole{kCountField, 0, TFieldKind::kInteger,
                            std::numeric_limits<double>::lowest(),
                            std::numeric_limits<double>::max()};
    // The limits in whole are wide open, so this call refuses only text that is no whole number.
    // The range tests below then choose their own messages: 0 gets MoreThanZeroText, 3000000000
    // gets RangeText.
    std::string refusal = CheckFieldText(whole, countText, name, &value).value_or(std::string());
    if (refusal.empty() && value < 1.0) {
        refusal = MoreThanZeroText(name);
    } else if (refusal.empty() && value > kMostRows) {
        refusal = RangeText(name, 1.0, kMostRows, "");
    }
    if (!refusal.empty()) {
        ShowMessageBox(refusal, kAlertOk, kAlertExclamation);
        GetDialogItem(Ref(), kCountField).SelectAll(); // the text stays to be mended
        return false;
    }
    // The cast cannot overflow, as value is a whole number from 1 to 2147483647 here. A refused
    // text leaves rowCount as it was.
    rowCount = static_cast<std::int32_t>(value);
    return true;
}

void TRowCountDialog::OnOK() {
    if (!ReadCount()) {
        return;
    }
    // A count of 100 passes unasked, 101 asks. Any answer but OK returns without EndDialog, so the
    // dialog stays open for another try.
    if (rowCount > kAskAbove) {
        std::string question = GetIndString(kRowTextList, kQuestionItem);
        ParamSubstitute(&question,
                        GetIndString(kRowTextList,
                                     action == row_count::add ? kAddVerbItem : kDeleteVerbItem),
                        "", "", "");
        if (ShowMessageBox(question, kAlertOkCancel, kAlertNoIcon) != kAlertAnswerOk) {
            return;
        }
    }
    EndDialog(platform::kIdOk);
}

namespace {

int RunCountDialog(TRowCountDialog& dialog, int action, std::int32_t current,
                   std::int32_t maximum, std::int32_t* count) {
    // The callers have already used *count as the initial value; it is written only after OK, so a
    // cancelled dialog leaves it alone.
    if (dialog.DoModal() != platform::kIdOk) {
        return 0;
    }
    // An add is cut to the free room: 20 rows with current 95 and maximum 100 give 5, and a
    // current above the maximum gives 0, not a negative count. A delete is cut to current: 10
    // asked of 3 give 3. The count can thus be 0 although 1 is returned.
    std::int32_t rows = 0;
    dialog.GetRowCount(&rows);
    *count = action == row_count::add ? std::min(rows, std::max(0, maximum - current))
                                      : std::min(rows, current);
    return 1;
}

} // namespace

int RunRowCountDialog(int action, int rowKind, std::int32_t current, std::int32_t maximum,
                      std::int32_t* count) {
    TRowCountDialog dialog(*count, action, rowKind);
    return RunCountDialog(dialog, action, current, maximum, count);
}

int RunRowCountDialog(int action, const std::string& rowName, std::int32_t current,
                      std::int32_t maximum, std::int32_t* count) {
    TRowCountDialog dialog(*count, action, rowName);
    return RunCountDialog(dialog, action, current, maximum, count);
}
