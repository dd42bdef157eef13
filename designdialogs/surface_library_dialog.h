// Basic Surface Management (671): the entries of the stored-surface library by name, the
// selected entry renamed as its name is typed, deleted, and design surfaces added. The
// registry is the model: every change is written at once and the dialog has no Cancel.
#pragma once

#include <string>

#include "document/setup_dialog.h"
#include "framework/control_item.h"
#include "framework/list_item.h"

class TSurfaceLibraryDialog final : public TSetupDialog {
public:
    explicit TSurfaceLibraryDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

protected:
    // Typing in the name renames the selected entry; an empty name is not stored.
    void FieldChanged(int id) override;
    void SelectionChanged(int id) override;
    // Delete (1706) the selected entry, with a beep when none is; Add (1708) the surfaces
    // ticked in the choice of list 147, after which nothing is selected.
    void ButtonClicked(int id) override;

private:
    void FillList(); // every named entry in entry order, nothing selected
    // The selected entry's name into the edit, which gets the focus with its text selected.
    void ShowSelectedName();
    void ShowName(); // the name text as it stands, focused and selected
    void DeleteSelected();
    void AddSurfaces();

    TSelectListBox list;        // 1704; line n is entry n
    TCheckBoxItem okButton;     // 1
    TCheckBoxItem deleteButton; // 1706
    TCheckBoxItem addButton;    // 1708
    std::string nameText;       // 1705
    bool showing = false;       // the edit's text is being set, not typed
};

// Runs the dialog without a parent window; its result is of no use, every change is stored.
void RunSurfaceLibraryDialog();
