/*
 * Shows a fixed message with an icon, chosen by template id. One table ties each template to its
 * picture control and icon, and both ShowSelectionMessage and the dialog's constructor look it up
 * there. The ids found are then used to attach the control and load the icon.
 */
#include "designdialogs/selection_messages.h"

#include "drawing/graphics_port.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"

namespace {

struct TSelectionMessage {
    int templateId;
    int pictureId;
    int iconId;
};

// A new message needs a row here: ShowSelectionMessage refuses templates that are not listed.
constexpr TSelectionMessage kMessages[] = {
    {5017, 5020, 16}, // no bonded edge point
    {5018, 5021, 14}, // no point
    {5019, 5022, 16}, // one point only
    {5020, 5023, 12}, // not on one row or column
};

} // namespace

void TPictureControl::Draw() {
    TGraphicsPort* port = GetPort();
    platform::Window* w = GetSafeHwnd();
    if (port == nullptr || w == nullptr) {
        return;
    }
    // The guard lives to the end of Draw, so the picture is painted while the port is set up for
    // drawing.
    const TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
    const platform::WindowRect client = w->ClientRect();
    picture.DrawPicture({0, 0, client.Width(), client.Height()}, port->Context());
}

// The outputs are written on a match alone, so callers set them to 0 first.
bool SelectionMessagePicture(int templateId, int* pictureId, int* iconId) {
    for (const TSelectionMessage& m : kMessages) {
        if (m.templateId == templateId) {
            *pictureId = m.pictureId;
            *iconId = m.iconId;
            return true;
        }
    }
    return false;
}

TSelectionMessageDialog::TSelectionMessageDialog(int dialogTemplate, platform::Window* parentWindow)
    : TDialog(dialogTemplate, parentWindow), pictureId(0), iconId(0) {
    // The control's window class has to exist before DoModal creates the template's controls,
    // hence the call in the constructor.
    RegisterUserControlClass();
    SelectionMessagePicture(dialogTemplate, &pictureId, &iconId);
}

void TSelectionMessageDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, pictureId, &picture);
}

bool TSelectionMessageDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    picture.picture.LoadPicture(TControlPicture::kIconPicture, iconId);
    UpdateDialogData(Ref(), false);
    return true;
}

int ShowSelectionMessage(int templateId) {
    int pictureId = 0;
    int iconId = 0;
    // Checked before a dialog is built, so an unknown template never opens a window.
    if (!SelectionMessagePicture(templateId, &pictureId, &iconId)) {
        return 0;
    }
    TSelectionMessageDialog dialog(templateId);
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
