// The 3-D view's small dialogs: View (template 2000) chooses one of the seven orientations by
// its picture, Grid Spacing (2001) sets snapping, the dot grid and the three spacings, Depth
// (2002) the depth centre. Grid Spacing and Depth work on the current view. A value that is
// no number (a spacing also when it is not above 0) is refused at OK with a message naming the
// field; the dialog stays open with the text selected to be mended, and nothing changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/control_item.h"
#include "framework/custom_controls.h"
#include "framework/dialog.h"

struct TView3D;

class TViewOrientationDialog : public TDialog {
public:
    // Centred over the owner, the view's window.
    TViewOrientationDialog(platform::Window* owner, std::int32_t orientation);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override; // the pictures, the current orientation's button selected
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override; // 1666..1672: choose
    std::int32_t Chosen() const { return chosen; }

private:
    std::array<TPictureButton, 7> buttons; // 1666..1672
    std::int32_t chosen;
};

class TGridSpacingDialog : public TDialog {
public:
    explicit TGridSpacingDialog(TView3D* view);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override; // On / Off
    void OnOK() override; // stores into the view only when all three spacings are accepted

private:
    TView3D* view;
    std::array<TCheckBoxItem, 6> items; // OK, Cancel, On, Off, Visible, Invisible
    std::array<std::string, 3> texts;   // 2010..2012
};

class TDrawingDepthDialog : public TDialog {
public:
    // focus: 0 from the nearest axis-aligned orientation, 1 x, 2 y, 3 z.
    TDrawingDepthDialog(TView3D* view, std::int32_t focus);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    std::int32_t Focus() const { return focus; }

private:
    TView3D* view;
    std::array<TCheckBoxItem, 2> buttons; // OK, Cancel
    std::array<std::string, 3> texts;     // 2009..2011
    std::int32_t focus;
};

// 1 when the view's orientation changed, else 0.
int RunViewOrientationDialog(TView3D* view);
void RunGridSpacingDialog();
// The dialog's result (1 OK).
int RunDrawingDepthDialog(std::int32_t focus);
