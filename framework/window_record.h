// The window record of every document window (TWindowRecord with its thirty virtual
// operations), the placement record TWindowPlacement, the mouse key flags TMouseFlags and
// the child frame window that holds a view.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "drawing/palettes.h"      // TPaletteObject
#include "foundation/rectangles.h" // IntRect
#include "platform/dc.h"

class TChildFrame;
class TControlBarList;
class TFile;
class TGraphicsPort;
struct TPrintContext;
class TRegistry;
class TTextStyle;
class TWindowObject;
class TWindowRecord;

namespace platform {
class Window;
class WindowSurface;
} // namespace platform

// A child frame's placement: state 0 minimised, 1 maximised, 2 normal, and the normal
// rectangle in the main frame's client coordinates.
struct TWindowPlacement {
    std::int32_t state = 2;
    IntRect normal;

    // Show commands 2, 6 and 7 give state 0, 3 gives state 1, any other state 2.
    static TWindowPlacement FromShowCommand(int showCommand, const IntRect& normal);
    // State 0 gives show command 6 (minimise), 1 gives 3 (maximise), any other 9 (restore).
    int ShowCommand() const;
};

// The key-state bits of a mouse message.
class TMouseFlags {
public:
    explicit TMouseFlags(std::uint32_t flagBits = 0) : bits(flagBits) {}
    std::uint32_t Bits() const { return bits; }
    bool LeftButton() const { return (bits & 0x01) != 0; }
    bool RightButton() const { return (bits & 0x02) != 0; }
    bool Shift() const { return (bits & 0x04) != 0; }
    bool Control() const { return (bits & 0x08) != 0; }
    bool ShiftOrControl() const { return (bits & 0x0C) != 0; }

private:
    std::uint32_t bits;
};

// The child frame window holding the window: the first of its parents that is a child
// frame; none for a window outside frames.
platform::Window* FrameWindowOf(const platform::Window* window);

// The data of one page-title field: switched on, the typed text (0) and up to five offered
// texts (1..5), and the index of the text shown. printing/print_titles.h works on it.
struct TPrintTitleData {
    std::int32_t active = 1;
    std::array<std::string, 6> texts;
    std::int32_t selection = 1;
};

// The print layout of a window: a link to the record, the six page-title fields (title,
// date, version, page, file, footer; each active with selection 1 at construction), the page
// count (read as at least 1) and three flags, 0 when built: the preview may show several
// pages, the preview offers its Colours command, and the design drawing prints its elements
// in black (32-bit flags).
struct TPrintLayout {
    TWindowRecord* record = nullptr;
    std::array<TPrintTitleData, 6> titleFields;
    std::int32_t pageCount = 0;
    std::int32_t previewMultiPage = 0;
    std::int32_t coloursSelectable = 0;
    std::int32_t printBlackAndWhite = 0;
};

class TWindowRecord {
public:
    // The port (bound to no window yet) becomes the current port.
    TWindowRecord();
    virtual ~TWindowRecord();
    TWindowRecord(const TWindowRecord&) = delete;
    TWindowRecord& operator=(const TWindowRecord&) = delete;

    // The thirty operations, in slot order.
    virtual bool SetupBars(TControlBarList* /*bars*/) { return true; }
    virtual void Select(); // the window made current in the window list
    virtual void Deselect() {}
    // x, y client pixels; doubleClick 0 or 1.
    virtual void MouseDown(int /*x*/, int /*y*/, TMouseFlags /*flags*/, int /*doubleClick*/) {}
    virtual void Draw() {} // into the current port
    virtual void AdjustCursor() {}
    virtual void Setup() {}
    virtual void RightMouseDown(int /*x*/, int /*y*/, TMouseFlags /*flags*/, int /*doubleClick*/) {}
    virtual void Invalidate(); // the whole client area, background erased
    virtual void Validate();
    virtual void SpareHook() {}
    virtual void GetPortRect(platform::Rect* out) const;
    virtual void SysCommand(std::uintptr_t /*wParam*/, std::intptr_t /*lParam*/) {}
    // key: the virtual-key code's low byte; shift 0 or 1.
    virtual void KeyDown(int /*key*/, int /*shift*/) {}
    virtual void Resize(platform::Rect /*client*/) {}
    virtual void LoadSettings(const TRegistry& /*section*/) {}
    virtual void SaveSettings(const TRegistry& /*section*/) {}
    virtual std::int16_t GetId() const { return 0; }
    virtual bool FullWidthContent() const { return true; }
    virtual const TPaletteObject* GetPalette() const { return nullptr; } // not owned
    // Fills the placement for the default arrangement; false declines.
    virtual bool GetDefaultPlacement(bool /*minimiseAll*/, const IntRect& /*mainClient*/,
                                     TWindowPlacement* /*placement*/) {
        return false;
    }
    virtual bool EnableToolTips();
    virtual bool DisableToolTips();
    virtual bool ToolTipsEnabled() const { return toolTips != 0; }
    virtual TWindowObject* GetView() const = 0;
    virtual bool GetTextStyle(TTextStyle* /*style*/) const { return false; }
    virtual bool SetTextStyle(const TTextStyle& /*style*/) { return false; }
    virtual void PrintPage(TPrintContext* /*context*/) { Draw(); }
    virtual void LayoutTitles(TPrintLayout* layout, TPrintContext* context);
    virtual void GetTitle(std::string* out) const; // the frame's window text

    // Registers the window, tells the frame, runs Setup and reads the settings.
    void Open();
    // The saved placement applied (flag set), or the frame sized to 390 by 290 (flag clear);
    // true only when a saved placement was applied.
    bool LoadPlacement(bool restore);
    bool SavePlacement(); // settings, "Window State", "Window Size" and "ToolTips"; true

    TWindowPlacement GetPlacement() const; // state 2 and an empty rectangle without a frame
    void ApplyPlacement(const TWindowPlacement& placement);
    void ApplyNormalRect(const IntRect& rect);
    bool IsMinimized() const;
    bool IsMaximized() const;
    void Minimize();
    void Maximize();
    void Restore();
    // No paint running, debug mode off and not busy.
    bool CanDraw() const;
    TChildFrame* GetFrame() const;            // the frame window's object
    platform::Window* GetFrameWindow() const; // the child frame window holding the view
    void BringToFront();
    // Shown on request: the frame restored when minimised, then brought to the front.
    void ShowInFront();
    bool IsActiveWindow() const;
    void SetTitle(const std::string& title);
    TControlBarList* GetFrameBars() const;
    TFile** GetFrameDocument() const; // the document's file-object pointer, or none
    // The first popup of the menu resource tracked at the client point, the frame as owner;
    // trackFlags 0x100 answers the command instead of sending it. Nothing without a frame.
    void ShowPopupMenu(int menuId, int x, int y, std::uint32_t trackFlags);
    bool FrameCreated() const;

    const std::string& Key() const { return key; }
    void SetKey(const std::string& section) { key = section; }
    TGraphicsPort* GetPort() const { return port.get(); }
    TPrintLayout& PrintLayout() { return printLayout; }
    bool Opened() const { return opened != 0; }
    bool Painting() const { return painting != 0; }

protected:
    // A new port bound to the window's surface in place of the old one; current when the old
    // one was.
    void BindPort(platform::WindowSurface* surface);
    void SetToolTipsFlag(bool on) { toolTips = on ? 1 : 0; }
    void SetPainting(bool on) { painting = on ? 1 : 0; }

private:
    std::string key;
    std::unique_ptr<TGraphicsPort> port;
    TPrintLayout printLayout;
    std::int32_t toolTips = 0;
    std::int32_t opened = 0;
    std::int32_t painting = 0;
};
