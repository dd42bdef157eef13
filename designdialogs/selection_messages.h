// The messages shown when the control points picked in a design view do not suit a
// control-point command: an icon of the icon list beside a fixed text, and OK.
#pragma once

#include "framework/control_item.h"
#include "framework/custom_controls.h"
#include "framework/dialog.h"
#include "framework/user_control.h"

// A user control that paints its picture centred in itself.
class TPictureControl : public TUserControl {
public:
    void Draw() override;
    TControlPicture picture;
};

class TSelectionMessageDialog : public TDialog {
public:
    // templateId: 5017..5020.
    explicit TSelectionMessageDialog(int templateId, platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    // Loads the template's icon into the picture control.
    bool OnInitDialog() override;

private:
    TButtonItem okButton;
    TPictureControl picture;
    int pictureId;
    int iconId;
};

// The picture control and icon of a message's template; false for another template.
bool SelectionMessagePicture(int templateId, int* pictureId, int* iconId);

// Runs the message of template 5017, 5018, 5019 or 5020: 1 when closed with OK, else 0. Any
// other template answers 0 and shows nothing.
int ShowSelectionMessage(int templateId);
