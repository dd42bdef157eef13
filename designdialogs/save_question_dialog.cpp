/*
 * Puts one question to the user in either of two forms. TSaveQuestionDialog merges the question
 * into its template's label and ends with the id of the button pressed, while AskSaveQuestion uses
 * a message box and translates its answer. The two report different numbers for the same choice,
 * so their results must not be mixed.
 */
#include "designdialogs/save_question_dialog.h"

#include <string>

#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "platform/dialog.h"

namespace {

constexpr int kSaveQuestions = 132;
constexpr int kQuestionText = 5004;

} // namespace

TSaveQuestionDialog::TSaveQuestionDialog(std::int16_t question, platform::Window* parentWindow)
    : TDialog(5000, parentWindow), item(question) {}

void TSaveQuestionDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, kSaveQuestionYes, &yesButton);
    ExchangeControl(dx, kSaveQuestionCancel, &cancelButton);
    ExchangeControl(dx, kSaveQuestionNo, &noButton);
}

bool TSaveQuestionDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    std::string question = GetIndString(kSaveQuestions, item);
    if (!question.empty() && question.back() == '?') {
        question.pop_back(); // the template adds the mark
    }
    TDialogItemHandle& label = GetDialogItem(Ref(), kQuestionText);
    // The label's own text is the pattern the question is put into, so this can be done once per
    // window; afterwards the pattern is gone.
    std::string text = label.GetText();
    ParamSubstitute(&text, question, "", "", "");
    label.SetText(text);
    UpdateDialogData(Ref(), false);
    DialogChangedHook(Ref(), true, true);
    return true;
}

bool TSaveQuestionDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    // Yes and No close the dialog with their own ids, which become the modal result. Cancel goes
    // on to TDialog like any other command.
    if (platform::HighWord(wParam) == platform::kBnClicked &&
        (id == kSaveQuestionYes || id == kSaveQuestionNo)) {
        EndDialog(id);
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

void AskSaveQuestion(std::int16_t* result, std::int16_t item) {
    // No is stored as 3 and Cancel as 2, unlike the dialog's 7 and 2. Callers should set *result
    // beforehand, since the default branch leaves it alone.
    switch (ShowMessageBox(GetIndString(kSaveQuestions, item), kAlertYesNoCancel, kAlertNoIcon)) {
    case kAlertAnswerYes:
        *result = kSaveAnswerYes;
        break;
    case kAlertAnswerNo:
        *result = kSaveAnswerNo;
        break;
    case kAlertAnswerCancel:
        *result = kSaveAnswerCancel;
        break;
    default:
        break;
    }
}
