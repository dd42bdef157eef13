// The Girth dialog (5009): the half-girth of the surfaces in use at a position typed relative
// to the zero point, and the position, searched from the bow or from the stern, where the
// half-girth equals a typed length. It stays open for further calculations until "Finished"
// and changes nothing in the design. A text that does not read as a length, or a search that
// fails, leaves its message in the field concerned.
#pragma once

#include <string>

#include "document/setup_dialog.h"
#include "framework/control_item.h"

// Items of string list 141 the dialog writes into a field.
inline constexpr int kGirthNotFound = 6;         // "not found"
inline constexpr int kGirthInvalidDimension = 7; // "invalid dimension"

class TGirthDialog final : public TSetupDialog {
public:
    explicit TGirthDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

protected:
    // 5010 Finished closes with OK; 5011 and 5012 calculate.
    void ButtonClicked(int id) override;

private:
    void CalculatePosition(); // from the half-girth text
    void CalculateHalfGirth(); // from the position text
    void EndCalculation();    // the busy period over, the cursor back, the texts written

    std::string positionText; // 5013
    std::string girthText;    // 5014
    TCheckBoxItem bowButton;      // 5015
    TCheckBoxItem sternButton;    // 5016
    TCheckBoxItem finishedButton; // 5010
    TCheckBoxItem positionButton; // 5011
    TCheckBoxItem girthButton;    // 5012
};

// Runs the dialog: 1 when it was closed with "Finished", 0 otherwise (Escape, the close box).
int RunGirthDialog();
