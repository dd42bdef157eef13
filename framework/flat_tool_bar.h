// Flat toolbars: the shared flat flag, the size and wrap computation measured button by
// button, borders and grip bar, and the command-update object of their buttons.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/command_target.h"
#include "framework/control_item.h"
#include "platform/image_list.h"
#include "platform/toolbar.h"

// Layout mode bits of the bar size computations.
enum TLayoutMode : unsigned {
    kLayoutStretch = 0x01,
    kLayoutHorz = 0x02,
    kLayoutMruWidth = 0x04,
    kLayoutHorzDock = 0x08,
    kLayoutVertDock = 0x10,
    kLayoutLengthY = 0x20,
    kLayoutCommit = 0x40,
};

struct TBarSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const TBarSize&) const = default;
};

// The buttons a layout works on: the records and the item rectangles the control reports.
struct TBarButtons {
    std::vector<platform::ToolButton> records;
    std::vector<platform::WindowRect> rects;
    int version = 471;          // common-controls version, major x 100 + minor
    bool dropDownWidth = false; // false: a drop-down button ending a row counts 0 wide
};

class TFlatToolBar;

// Updates one button: enable and check change the button's record on the bar.
class TFlatCmdUI : public TCmdUI {
public:
    TFlatCmdUI(TFlatToolBar* bar, int index, int commandId);
    void Enable(bool on = true) override;
    void SetCheck(int state = 1) override;
    void SetRadio(bool on = true) override;
    void SetText(const std::string& text) override; // nothing

private:
    TFlatToolBar* bar;
    int index; // 0-based button
};

class TFlatToolBar : public TWindowItem, public TCmdTarget {
public:
    TFlatToolBar() = default;
    ~TFlatToolBar() override;

    // Makes the bar's window in the frame: the window style from the high word of style, the
    // bar style (platform::BarStyle) from its low word; the frame becomes the owner of the
    // bar. False when the window cannot be made.
    bool CreateBar(platform::Window* frame, std::uint32_t style, int id);
    std::uint32_t GetBarStyle() const;
    void SetBarStyle(std::uint32_t style);
    platform::Window* Frame() const { return frame; }

    // Loads a toolbar resource: its buttons and separators, the images of the bitmap of the
    // same number, then the flat style of the shared flag. False for a missing resource or
    // bitmap (the bar is then unchanged).
    virtual bool LoadToolBar(int resourceId);
    // Buttons for the commands (0 a separator) with images from the bitmap resource.
    bool SetButtonsFromBitmap(int bitmapId, int imageWidth, int imageHeight,
                              const std::vector<int>& commands);

    // The common-controls version, read once; flat style needs more than 470.
    static bool IsFlatSupported();
    static bool IsFlat();
    // Tests: forget the version read and the flat flag.
    static void ForgetCommonControlsVersion();
    // Only above 470: stores the shared flag and sets this bar's style; redraw lays the
    // frame out and repaints the bar at once.
    void SetFlat(bool flat, bool redraw);

    bool GetDropDownWidth() const { return dropDownWidth; }
    void SetDropDownWidth(bool on) { dropDownWidth = on; }
    bool GetGripper() const { return gripper; }
    void SetGripper(bool on) { gripper = on; }

    // Button records (0-based); SetButton replaces a record only when it differs.
    bool GetButton(int index, platform::ToolButton* button) const;
    void SetButton(int index, const platform::ToolButton& button);
    void SetDropDownButton(int commandId);
    int ButtonCount() const;

    // Sizes.
    virtual TBarSize CalcFixedLayout(bool stretch, bool horizontal);
    virtual TBarSize CalcDynamicLayout(int length, unsigned mode);
    TBarSize CalcLayout(unsigned mode, int length);

    // The command update of every button from the target, then of the bar's child controls.
    virtual void OnUpdateCmdUI(TCmdTarget* target, bool disableIfNoHandler);

    // The routines over a set of buttons.
    static TBarSize GetButtonSize(const TBarButtons& buttons, int i);
    static TBarSize CalcWrappedSize(const TBarButtons& buttons);
    static int WrapButtons(TBarButtons* buttons, int width); // answers the row count
    static void SizeToolBar(TBarButtons* buttons, int length, bool vertical);

    // Painting around the buttons, on the bar's own device.
    void DrawNonClient();
    void DrawBorders(platform::WindowRect* rect);
    void DrawGripper(const platform::WindowRect& rect);

    bool IsFloating() const;
    // True when the bar is (or, undocked, would be) docked at the top or bottom.
    bool IsHorizontalDocked() const;
    // Sets the room around the buttons: borders, grip bar and the bar's own insets.
    void UpdateMargins();

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnPaint() override;

protected:
    TBarButtons ReadButtons() const;
    // Shows a button's prompt in the status bar (frames that take the message show it
    // themselves); command 0 restores the text shown before.
    virtual void OnSetMessageString(int command);

private:
    platform::Window* frame = nullptr;
    platform::ImageListHandle images = 0;
    bool dropDownWidth = false;
    bool gripper = true;
    int mruWidth = 32767;
    bool promptShown = false;
    std::string textBeforePrompt;
};
