// The shared parts of the analysis set-up dialogs: the range rule of their fields
// (LimitFieldValue, RejectField) and TSetupDialog, which hands edit, button and list
// notifications to per-field handlers.
#pragma once

#include <cstdint>

#include "framework/dialog.h"

// Brings *value into lo..hi and answers true when it had to be replaced: below lo (or not a
// number, which fails every comparison) it becomes lo, above hi it becomes hi.
bool LimitFieldValue(double* value, double lo, double hi);
bool LimitFieldValue(std::int16_t* value, std::int16_t lo, std::int16_t hi);

// Gives the dialog's control the focus with its whole text selected and plays the warning
// beep. The focus losses this causes are not field exits (RejectingField answers true while
// it runs), so two invalid fields cannot pass the focus back and forth.
void RejectField(TDialogRef& ref, int id);
bool RejectingField();
// Counts the calls of RejectField since the program started.
int RejectedFieldCount();

class TSetupDialog : public TDialog {
public:
    TSetupDialog(int templateId, platform::Window* parent) : TDialog(templateId, parent) {}

    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    // Handles the edit that has the focus as a focus loss would (a click on OK takes the
    // focus first), then closes with OK unless that rejected the field.
    void OnOK() override;

protected:
    virtual void FieldChanged(int /*id*/) {} // an edit's text changed
    virtual void FieldLeft(int /*id*/) {}    // an edit lost the focus (not during RejectField)
    virtual void ButtonClicked(int /*id*/) {}
    virtual void SelectionChanged(int /*id*/) {} // a list or combo box's selection changed

    // UpdateDialogData: the controls into the members (false when the exchange refused a
    // field, whose message has then been shown), and the members into the controls.
    bool ReadFields();
    void WriteFields() { UpdateDialogData(Ref(), false); }

    void EnableItem(int id, bool enable);
    void SetItemReadOnly(int id, bool readOnly);
    void SelectField(int id); // the focus, all text selected
    void Reject(int id) { RejectField(Ref(), id); }

private:
    int refusedReads = 0;
};
