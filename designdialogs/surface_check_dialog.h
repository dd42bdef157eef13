// "Surf Check" (5048): every surface by name in a check-mark list, with buttons that tick or
// clear them all; its prompt, caption and button texts are items 1..3 of a caller's string
// list. The choosers of the visible flags (list 135) and the lock states (list 137) run it.
#pragma once

#include <cstdint>
#include <vector>

#include "document/setup_dialog.h"
#include "foundation/text_list.h"
#include "framework/check_list_box.h"

class TSurfaceCheckDialog final : public TSetupDialog {
public:
    // states[i - 1]: the starting check state of surface i (missing entries 0).
    TSurfaceCheckDialog(int textList, const std::vector<std::int32_t>& states,
                        platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    // The value of item i for i = 1..SurfaceCount(), 0 for any other i.
    std::int32_t ItemState(int i) const;

    TextList items; // per surface: name, check state (value), flag 0
    TCheckListBox checks{&items};

protected:
    void ButtonClicked(int id) override; // 5052 ticks every item, 5053 clears them

private:
    const int textList;
};

// Runs the dialog modally; on OK states becomes the item states (one per surface), every
// window is invalidated and the answer is true; on Cancel the states are left.
bool RunSurfaceCheckDialog(int textList, std::vector<std::int32_t>& states);

// The visible flags of the surfaces from list 135's dialog: a hidden surface ticked has its
// contours recomputed; the sectional-area curve is marked out of date. True on OK.
bool ChooseVisibleSurfaces(int textList = 135);
// The lock states from list 137's dialog: ticked surfaces 1 (2 while Control and Shift are
// held at OK), unticked 0, those in state 2 kept. The surface count on OK, 0 on Cancel.
int ChooseLockedSurfaces();
