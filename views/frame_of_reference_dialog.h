// TFrameOfReferenceDialog (template 5103): the AP and FP positions and the DWL and baseline
// heights, shown and typed relative to the zero point in the current length unit, above them
// a profile preview of the design with its datum marks (TFrameOfReferencePreview, control
// 5106). A field is read when it loses the focus, and at OK when its text was changed; a text
// that does not read, or a length beyond the engine's limit, is refused with a message naming
// the field and stays for the user to mend. While the dialog is open the design's frame of
// reference follows the accepted entries; Cancel puts back the frame the design had when it
// opened. OK needs the FP forward of the AP.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "design/design_grid.h" // TFrameOfReference
#include "document/setup_dialog.h"
#include "foundation/rectangles.h"
#include "framework/control_item.h"
#include "framework/user_control.h"

class TFrameOfReferenceDialog;

class TFrameOfReferencePreview : public TUserControl {
public:
    // The design in profile with the working frame; nothing until the dialog is set.
    void Draw() override;
    // Sets the design's frame from the working copy and has the control drawn again.
    void Redraw();

    TFrameOfReferenceDialog* dialog = nullptr;
};

class TFrameOfReferenceDialog : public TSetupDialog {
public:
    // The field order of the texts and values.
    enum TField { kDwl = 0, kBaseline = 1, kAftPerp = 2, kFwdPerp = 3 };

    explicit TFrameOfReferenceDialog(platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnCancel() override;

    const TFrameOfReference& WorkingFrame() const { return working; }

protected:
    std::vector<int> CheckedFields() const override;
    // The field's text as a length or a position reference; accepted, it moves the working
    // frame and is rewritten in canonical form. An unchanged text is not read again.
    bool ReadField(int id) override;
    // Every changed field, then the perpendiculars' order; passed, the working frame is set
    // on the design and the current view redrawn.
    bool CheckFields() override;
    void ButtonClicked(int id) override;

private:
    void SetToDwl();  // AP and FP at the ends of the waterline at the DWL height
    void FindBase();  // the baseline at the lowest point of the surface edges
    void ShowField(TField field); // the field's shown value from the working frame, its text
    void EndButtonWork(); // the busy period over, the cursor back, the texts written

    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    TCheckBoxItem setToDwlButton;
    TCheckBoxItem findBaseButton;
    TFrameOfReferencePreview preview;
    std::array<std::string, 4> texts;  // exchanged with 5107..5110
    std::array<double, 4> shown{};     // m, relative to the zero point, heights upward
    std::array<std::string, 4> saved;  // the last accepted text of each field
    TFrameOfReference working;
    TFrameOfReference initial;
};

// Sets the design's frame of reference to frame and draws the profile preview into rect of
// the current port: the design and the datum marks at zoom 0.98 about the rectangle's centre,
// under the preview's display switches; the switches, the profile zoom and origin and the
// clip are put back after.
void DrawFrameOfReferencePreview(const IntRect& rect, const TFrameOfReference& frame);

// Runs the dialog: 1 after OK (the frame set, every surface's waterlines to be recomputed),
// 0 after Cancel (the frame as it was).
int DoFrameOfReferenceDialog();
