// The Space dialog (template 5005), which spaces a run of the Grid Space working lines of one
// kind evenly, and the prompt for how many lines the Grid Space dialog adds or deletes. Both
// change only the working lists. Positions are shown as the Grid Space grid shows them:
// stations from the zero point's x, buttocks their y, waterlines and diagonals as heights
// above the zero point (design z grows downward).
#pragma once

#include <cstdint>
#include <string>

#include "design/design_grid.h" // NamedItemArray
#include "framework/control_item.h"
#include "framework/dialog.h"

// Lines first..last (1-based, within the list) get start, start + step, ...: the sum is kept
// in double precision and each position stored as a float. Names and order stay; nothing is
// filled when first > last.
void FillGridLinePositions(NamedItemArray& list, double step, double start, int first, int last);

// How many lines of the kind named to add (mode 1) or delete (mode 2): the row-count prompt
// proposes *count; OK gives 1 with *count at most the room left under the current kind's limit
// (350, 100, 100, 50) or at most current; Cancel gives 0 with *count unchanged.
int AskGridLineCount(int mode, std::int32_t current, std::int32_t* count,
                     const std::string& kindName);

class TSpaceDialog final : public TDialog {
public:
    // kind 1..4 (grid_kind); first and last the selected rows; the stations' count is that of
    // the working list, the other kinds' counts are given.
    TSpaceDialog(int kind, std::int32_t first, std::int32_t last, int buttocks, int waterlines,
                 int diagonals, platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    // Spaces the run by the chosen radio; stays open on a run number, step or start that does
    // not read or lies outside its range.
    void OnOK() override;

private:
    int Count() const; // of the kind
    void EnableRunFields(bool enable);
    // Datum waterline: stations from the highest x of the DWL cut down to its lowest.
    void SpaceAlongDatumWaterline();
    // Extents: n lines in n + 1 equal gaps across the design's extent on the kind's axis.
    void SpaceAlongExtents();
    // From: the typed run, start and step; false when a field did not read.
    bool SpaceFrom();
    // A run number, lowest..the kind's count; a step or start, +-kMaxFieldLength. False with
    // the message naming the field, its text kept selected.
    bool ReadRunNumber(int id, std::int32_t lowest, std::int32_t* value);
    bool ReadLength(int id, const std::string& text, double* value);

    int kind;
    std::int32_t first;
    std::int32_t last;
    int counts[5] = {0, 0, 0, 0, 0}; // by kind; the stations' filled at opening
    double firstPosition = 0.0;
    double lastPosition = 0.0;
    double step = 0.0;
    double start = 0.0;
    std::string firstText;  // 5011
    std::string lastText;   // 5012
    std::string stepText;   // 5013
    std::string kindText;   // 5016
    std::string startText;  // 5018
    TCheckBoxItem datumWaterline; // 5008
    TCheckBoxItem modelExtent;    // 5019
    TCheckBoxItem fromRun;        // 5009
    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
};

// Runs the dialog on the working list of the kind; 1 after OK (the caller redraws its grid).
int RunSpaceDialog(int kind, std::int32_t first, std::int32_t last, int buttocks,
                   int waterlines, int diagonals);
