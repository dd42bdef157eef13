// A toolbar that carries combo boxes in place of some of its buttons, and the combo box that
// fills itself from a list and tells the toolbar's owner of its focus and its choices.
#pragma once

#include <string>
#include <vector>

#include "foundation/string_utils.h" // StringArray
#include "framework/list_item.h"
#include "framework/tool_bar.h"

class TComboToolBar;

class TToolBarCombo : public TSizedComboBox {
public:
    TToolBarCombo();
    // Makes the box as a visible drop-down list in the bar, 0,0 to (|width|, 200).
    bool CreateInBar(platform::Window* bar, int commandId, int width, bool fixed);

    // The texts the box should hold and the 1-based selection; false: nothing to fill.
    virtual bool FillList(StringArray* /*texts*/, int* /*selection*/) { return false; }
    virtual void SelectionChanged(int /*index*/) {}

    // Reloads the box when its texts changed (the selection then counts as none) and selects
    // what FillList answers when that differs and exists.
    void Refill();
    // The width when fixed; else the widest of the width and the items' texts.
    int GetDropWidth() const;
    // A new selection (0 or more, at most the count) becomes current; above 0 it is told.
    void NoteSelection(int index);
    // Sends the toolbar's owner (else its parent) a command with the box's id and the code.
    void NotifyOwner(int code);
    bool HasFocus() const;
    bool IsDroppedDown() const;
    // The box's notifications as its toolbar passes them on.
    void OnNotification(int code);
    // Enter and Escape tell the owner (kReturnCode) before the box handles them.
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

    int CurrentIndex() const { return currentIndex; }
    int CommandId() const { return commandId; }
    int Width() const { return width; }
    bool FixedWidth() const { return fixedWidth; }

    static constexpr int kReturnCode = -4;
    static constexpr int kSetFocusCode = -7;
    static constexpr int kKillFocusCode = -8;

private:
    StringArray texts;
    int currentIndex = 0;
    int commandId = 0;
    int width = 100;
    bool fixedWidth = true;
};

class TComboToolBar : public TToolBar {
public:
    void SizeComboList(); // one slot per button
    // Makes the box in the bar for slot index (1-based button position) with the command id.
    bool AddCombo(TToolBarCombo* combo, int index, int commandId, int width, bool fixed);
    TToolBarCombo* GetComboForCommand(int commandId) const;
    TToolBarCombo* GetCombo(int index) const; // nullptr for an empty slot
    void RefreshCombo(int index);
    // Every slot; with skipDropped, not a box whose list is down while it has the focus.
    void RefreshCombos(bool skipDropped);
    // The button becomes a separator with the box's command id, GetDropWidth + 10 wide; the
    // box moves to its left edge, centred in its height.
    void PositionCombo(int index);
    void PositionCombos();

    void RefreshButton(int index) override; // 0-based
    void OnUpdateCmdUI(TCmdTarget* target, bool disableIfNoHandler) override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;

private:
    std::vector<TToolBarCombo*> combos; // not owned; slot i is button position i + 1
};
