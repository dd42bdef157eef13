// The three-way save question (Yes, No, Cancel) on one item of string list 132: as a dialog of
// its own (template 5000) and as a standard message box.
#pragma once

#include <cstdint>

#include "framework/control_item.h"
#include "framework/dialog.h"

// The results of running TSaveQuestionDialog modally.
inline constexpr int kSaveQuestionYes = 6;
inline constexpr int kSaveQuestionNo = 7;
inline constexpr int kSaveQuestionCancel = 2; // also Escape and the window's Close

class TSaveQuestionDialog : public TDialog {
public:
    // item: of list 132; one outside it asks a lone "?".
    explicit TSaveQuestionDialog(std::int16_t item, platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    // The item's text with one question mark after it.
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;

private:
    TButtonItem yesButton;
    TButtonItem cancelButton;
    TButtonItem noButton;
    std::int16_t item;
};

// The results AskSaveQuestion stores.
inline constexpr std::int16_t kSaveAnswerYes = 1;
inline constexpr std::int16_t kSaveAnswerCancel = 2;
inline constexpr std::int16_t kSaveAnswerNo = 3;

// Asks item `item` of list 132 as it stands in a message box with Yes, No and Cancel and no
// icon; *result becomes kSaveAnswerYes, kSaveAnswerNo or kSaveAnswerCancel, and stays as it
// was for any other answer (the box failed).
void AskSaveQuestion(std::int16_t* result, std::int16_t item);
