// The Customize Scales dialog (template 3100): chooses the current drawing scale of the scale
// list, an entry or a typed 1:n, and edits the working list (Add, Delete by the typed name).
// OK commits the working list, Cancel reverts it; the current scale chosen stays either way.
#pragma once

#include <string>

#include "framework/control_item.h"
#include "framework/dialog.h"
#include "framework/list_item.h"

class TScalesDialog : public TDialog {
public:
    explicit TScalesDialog(platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    // A number typed and not yet left is checked as leaving the field would; a number that
    // makes no sense keeps the dialog open on it.
    void OnOK() override;
    void OnCancel() override;

    // The entry selected in the list box: its name and ratio ("None" and the custom ratio
    // without a selection).
    std::string GetSelectedScaleName() const;
    float GetSelectedScaleRatio() const;

private:
    void OnScaleSelChange();
    // False after the alert when the number field holds no usable 1:n.
    bool OnNumberKillFocus();
    void OnAdd();
    // Shows the refusal of the number field and gives it the focus with its text selected.
    void RefuseNumber(const std::string& message);
    void OnDelete();
    void WriteTexts();
    void RefillList();

    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    TSelectListBox scaleList;
    TCheckBoxItem addButton;
    TCheckBoxItem deleteButton;
    std::string numberText;
    std::string nameText;
    std::string writtenNumber; // the number text as the dialog last wrote or checked it
    bool ending = false;
};

// The n typed into a "1:" field (the whole text a number or an expression) as the ratio 1/n, a
// float: empty with *ratio set, else the message refusing it, naming the field: not a number,
// or not more than 0 (also when 1/n is no finite float above 0).
std::string ScaleRefusal(const std::string& text, float* ratio);
// The same as a yes or no.
bool ScaleRatioFromText(const std::string& text, float* ratio);

// Runs the dialog over the program's scale list: true after OK.
bool RunScalesDialog();
