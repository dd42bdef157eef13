// The Girth dialog (5009): the half-girth of the surfaces in use at a position typed relative
// to the zero point, and the position, searched from the bow or from the stern, where the
// half-girth equals a typed length. It stays open for further calculations until "Finished"
// and changes nothing in the design. A text that does not read as a length is refused with a
// message naming its field and stays, selected, to be mended; a search that fails leaves
// "not found" in the field it was to fill.
#pragma once

#include <string>

#include "document/setup_dialog.h"
#include "framework/control_item.h"

// The item of string list 141 the dialog writes into a field a search could not fill.
inline constexpr int kGirthNotFound = 6; // "not found"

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
    // The field's text as a length; false when it is none, the field refused in words.
    bool ReadLengthField(int id, const std::string& text, int nameItem, double* value);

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
