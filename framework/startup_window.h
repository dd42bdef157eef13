// The start-up window and the About dialog: StartupInfo, the painter of the product picture
// with its titles and status line (TStartupPicture), TStartupWindow on template 669, and
// TAboutDialog on template 5051 with its link and "Sys Info" button.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/bitmap_dib.h"
#include "framework/custom_controls.h"
#include "framework/dialog.h"
#include "framework/update_dialogs.h"
#include "platform/draw_types.h"
#include "platform/logical_font.h"

struct StartupInfo {
    std::int32_t pictureId = 0; // bitmap resource
    std::string versionText;
    std::string titleText;
    std::string secondLineText;
    std::string statusText;
    platform::Colour titleColour = 0; // also the version line's
    platform::Colour statusColour = 0;
    platform::Rect statusOffsets; // added to the status rectangle's sides
    platform::Rect textOffsets;   // added to the title and version rectangles' sides
    std::int32_t statusFlag = 0;  // 0: the status line is never shown
};

// The base's filling: picture 666, string-table text 666 as the version line, the rest empty,
// black, no offsets, no status line.
void FillDefaultStartupInfo(StartupInfo* info);

class TStartupWindow;

// What the application base offers the start-up window: its record and the window's slot.
class TStartupHost {
public:
    virtual ~TStartupHost() = default;
    virtual void GetStartupInfo(StartupInfo* info) { FillDefaultStartupInfo(info); }
    TStartupWindow* startupWindow = nullptr;
};

// The title face: a bold variable-pitch serif of the height in pixels.
platform::LogicalFont StartupTitleFont(std::int32_t height);

class TStartupPicture {
public:
    explicit TStartupPicture(const StartupInfo& info) : record(info) {}
    bool Load(); // the picture; false when it is missing
    void Bind(platform::Window* w) { window = w; }
    // A child of parent at its client's top left, of the picture's size, that paints the
    // picture; clicks and the cursor go to the parent. Bound to it; nullptr when not made.
    platform::Window* CreatePane(platform::Window* parent);
    platform::Window* Bound() const { return window; }
    void Forget();                      // no window, not loaded
    bool IsShowing() const;             // loaded, bound and on screen
    platform::Rect StatusRect() const;  // (185, 100, w, 115) plus the offsets
    platform::Rect TitleRect() const;   // (175, 20, w, 70) plus the offsets
    // The title face's height, 50 pixels or less as the title's width in the rectangle needs.
    std::int32_t TitleFontHeight(platform::Dc& dc) const;
    // Double-buffered; damaged is the part of the window to repaint. A damage within the status
    // line (a new status text) redraws that line alone.
    void Paint(platform::Dc& windowDc, const platform::Rect& damaged);
    StartupInfo& Record() { return record; }
    int Width() const;
    int Height() const;

private:
    static std::intptr_t PaneProcedure(platform::Window* window, unsigned code,
                                       std::uintptr_t wParam, std::intptr_t lParam);
    platform::Rect SecondLineRect() const; // the version and second line
    void DrawTitles(platform::Dc& dc) const;
    void DrawStatus(platform::Dc& dc);

    platform::Window* window = nullptr;
    StartupInfo record;
    TBitmapDib picture;
    std::int32_t loaded = 0;
};

class TStartupWindow : public TModelessUpdateDialog {
public:
    explicit TStartupWindow(const StartupInfo& info);
    bool OnInitDialog() override;
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    TStartupPicture& Painter() { return painter; }
    platform::Window* PicturePane() const { return painter.Bound(); }

private:
    TStartupPicture painter;
};

// Makes and shows the start-up window; false, nothing kept, when it could not be made.
bool CreateStartupWindow(TStartupHost* host, const StartupInfo& info);
// The text with " ..." as the status line (when the record shows one), then the window's
// pending messages; nothing without a window.
void ShowStartupStatus(TStartupHost* host, const std::string& text);
void CloseStartupWindow(TStartupHost* host);

class TAboutDialog : public TDialog {
public:
    static constexpr const char* kMakerAddress = "https://quennmark.example/corvalind";
    static constexpr const char* kMakerNotice = "Quennmark on the web";

    explicit TAboutDialog(const StartupInfo& info);
    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    int DoModal() override; // -1 without its picture
    // The window at the client's top left that shows the picture.
    platform::Window* PicturePane() const { return painter.Bound(); }

private:
    TStartupPicture painter;
    TStaticLink link;
};

// The About box of the application's record, without a status line.
void ShowAboutBox(TStartupHost* host);
