// The surface-editing dialogs over a check-mark list of the surfaces: Transpose Rows and
// Columns (167), Duplicate Surface (163), Flip Surface (164) and Move Surface (165). Each fills
// its list from the surfaces, chooses those of the picked points with their bonded groups, and
// keeps a copy of the list to see which item the user changed. The Run functions run a dialog
// modally and, on OK, apply it as one undoable change; true when it was closed with OK.
// Lengths are in metres, positions relative to the zero point with heights upward.
#pragma once

#include <array>
#include <cstdint>

#include "design/undo_manager.h"
#include "document/setup_dialog.h"
#include "foundation/text_list.h"
#include "framework/check_list_box.h"
#include "platform/dialog.h" // kIdOk

// Items of string list 1791 that name the fields of these dialogs.
enum TSurfaceEditFieldName : int {
    kNameCopyCount = 29,
    kNameSpacingX,
    kNameSpacingY,
    kNameSpacingZ,
    kNameFlipX,
    kNameFlipY,
    kNameFlipZ,
    kNameOffsetX,
    kNameOffsetY,
    kNameOffsetZ,
};

// A dialog whose list `listId` shows one check mark per surface (item i for surface i).
class TSurfaceChoiceDialog : public TSetupDialog {
public:
    // Whether item i (1..SurfaceCount()) is chosen.
    bool Chosen(int i) const;
    int ChosenCount() const;

    TextList choices;  // per surface: name, chosen (value), unavailable (flag)
    TextList previous; // the choices as they stood after the last change
    TCheckListBox checks{&choices};

protected:
    TSurfaceChoiceDialog(int templateId, int listId, platform::Window* parent);

    bool OnInitDialog() override; // centred, the list box filled
    void DoDataExchange(TDataExchange* dx) override;
    // The list filled (bonding respected), the picked points' surfaces chosen with their groups
    // (with orCurrent, the current surface when no point is picked).
    void BuildChoices(bool markLocked, bool orCurrent = false);
    // After a click: the changed items spread (with respectBonding), locked ones unchosen
    // (with markLocked); repainted and kept.
    // How the choices are applied: with the bonded surfaces, the locked ones marked.
    struct TApplication {
        bool respectBonding;
        bool markLocked;
    };
    void ApplyChoices(const TApplication& application);
    // After a switch: both rules applied afresh; repainted and kept.
    void SyncChoices(bool respectBonding, bool markLocked);

    // Field id, when it is one of ids, read as a length into values (names from firstName on,
    // the same order); other ids pass.
    bool ReadLengthField(int id, const std::array<int, 3>& ids, int firstName, double (&values)[3]);

    const int listId;

private:
    void KeepChoices();
};

class TTransposeSurfaceDialog final : public TSurfaceChoiceDialog {
public:
    explicit TTransposeSurfaceDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    // TransposeSurface of every chosen surface, in index order.
    void Apply();

    int reverseRows = 0;    // 1063
    int reverseColumns = 0; // 1064
    int swapAxes = 1;       // 1065

protected:
    void SelectionChanged(int id) override;
    // Nothing chosen, or the trimming warning declined: the dialog ends as cancelled.
    bool CheckFields() override;
};

class TDuplicateSurfaceDialog final : public TSurfaceChoiceDialog {
public:
    explicit TDuplicateSurfaceDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    // Remembers the values and makes the copies.
    void Apply();

    std::int16_t count = 1;                 // 1019
    double spacing[3] = {0.0, 0.0, 0.0};    // 1023, 1026, 1028: x, y, upward
    int respectBonding = 1;                 // 1030

protected:
    std::vector<int> CheckedFields() const override { return {1019, 1023, 1026, 1028}; }
    bool ReadField(int id) override;
    void ButtonClicked(int id) override;
    void SelectionChanged(int id) override;
};

class TFlipSurfaceDialog final : public TSurfaceChoiceDialog {
public:
    explicit TFlipSurfaceDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    // Remembers the values and mirrors the chosen surfaces, or copies of them.
    void Apply();

    double position[3] = {0.0, 0.0, 0.0}; // 1035, 1036, 1038: from the zero point, height up
    int axis = 0;                         // 1033, 1034, 1037
    int duplicate = 0;                    // 1039
    int respectBonding = 1;               // 1040

protected:
    std::vector<int> CheckedFields() const override { return {1035, 1036, 1038}; }
    bool ReadField(int id) override;
    void ButtonClicked(int id) override;
    void SelectionChanged(int id) override;

private:
    void EnablePositions();
};

class TMoveSurfaceDialog final : public TSurfaceChoiceDialog {
public:
    explicit TMoveSurfaceDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    // Remembers the offsets and moves the chosen surfaces.
    void Apply();

    double offset[3] = {0.0, 0.0, 0.0}; // 1045, 1046, 1047: x, y, upward

protected:
    std::vector<int> CheckedFields() const override { return {1045, 1046, 1047}; }
    bool ReadField(int id) override;
    void SelectionChanged(int id) override;
};

// Runs the dialog; on OK its Apply as one undoable step named by item undoItem of the undo
// names (list 5085). True when it was closed with OK.
template <class Dialog> bool RunUndoableDialog(int undoItem) {
    Dialog dialog;
    if (dialog.DoModal() != platform::kIdOk) {
        return false;
    }
    BeginUndoableChange(5085, undoItem);
    dialog.Apply();
    return true;
}

bool RunTransposeSurfaceDialog();
bool RunDuplicateSurfaceDialog();
bool RunFlipSurfaceDialog();
bool RunMoveSurfaceDialog();

// The remembered values back to unset (a new run of the program).
void ResetSurfaceEditDialogs();
