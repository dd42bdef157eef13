// Platform windows: handles with parent and children, text, rectangles, show, enable, styles,
// the update region with its paint dispatch, replaceable window procedures, window classes
// registered by name, and the message pump that turns the toolkit's events into messages.
// A Window is a handle: made by CreateWindowOfClass or by a dialog, ended by DestroyWindow.
// Only standard types cross this header. Window rectangles and message points are in the
// windowing system's units, the surface in device pixels: the two agree at a device pixel
// ratio of 1 (owner-drawn items and user controls assume they do).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct WindowPoint {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPoint&) const = default;
};

// Left and top inside, right and bottom just outside.
struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const WindowRect&) const = default;
};

// Message codes; the numbers are the classic ones the system's code passes.
enum MessageCode : unsigned {
    kWmCreate = 0x0001,
    kWmDestroy = 0x0002,
    kWmMove = 0x0003,
    kWmSize = 0x0005,
    kWmSetFocus = 0x0007,
    kWmKillFocus = 0x0008,
    kWmEnable = 0x000A,
    kWmSetText = 0x000C,
    kWmPaint = 0x000F,
    kWmClose = 0x0010,
    kWmEraseBackground = 0x0014,
    kWmSetCursor = 0x0020, // before a mouse move: wParam the window under the cursor
    kWmShowWindow = 0x0018,
    kWmCancelMode = 0x001F,  // a mouse mode in progress (a drag, a tracking press) is to end
    kWmNextDlgCtl = 0x0028,  // to a dialog: wParam 0 the next tab-stop control, 1 the previous
    kWmDrawItem = 0x002B,    // lParam: DrawItemRequest* (platform/list_control.h)
    kWmMeasureItem = 0x002C, // lParam: MeasureItemRequest*
    kWmCompareItem = 0x0039, // lParam: CompareItemRequest*; answers -1, 0 or 1
    kWmNcDestroy = 0x0082,
    kWmKeyDown = 0x0100,
    kWmKeyUp = 0x0101,
    kWmChar = 0x0102,
    kWmInitDialog = 0x0110,
    kWmCommand = 0x0111,
    kWmTimer = 0x0113,   // wParam: the timer id
    kWmHScroll = 0x0114, // wParam: code low, position high; lParam: the slider's Window*
    kWmVScroll = 0x0115,
    kWmMouseMove = 0x0200,
    kWmLButtonDown = 0x0201,
    kWmLButtonUp = 0x0202,
    kWmLButtonDoubleClick = 0x0203,
    kWmRButtonDown = 0x0204,
    kWmRButtonUp = 0x0205,
    kWmRButtonDoubleClick = 0x0206, // classes with kCsDoubleClicks only
    kWmCaptureChanged = 0x0215,     // to the window losing the capture; lParam: the new holder
    kWmMouseLeave = 0x02A3,         // the pointer left a plain window
    kWmUser = 0x0400,
};

// Window style bits.
inline constexpr std::uint32_t kWsPopup = 0x80000000u;
inline constexpr std::uint32_t kWsChild = 0x40000000u;
inline constexpr std::uint32_t kWsVisible = 0x10000000u;
inline constexpr std::uint32_t kWsDisabled = 0x08000000u;
inline constexpr std::uint32_t kWsCaption = 0x00C00000u;
inline constexpr std::uint32_t kWsBorder = 0x00800000u;
inline constexpr std::uint32_t kWsVScroll = 0x00200000u;
inline constexpr std::uint32_t kWsHScroll = 0x00100000u;
inline constexpr std::uint32_t kWsSysMenu = 0x00080000u;
inline constexpr std::uint32_t kWsGroup = 0x00020000u;
inline constexpr std::uint32_t kWsTabStop = 0x00010000u;

// Show commands.
enum ShowCommand {
    kSwHide = 0,
    kSwShowNormal = 1,
    kSwShowMinimized = 2,
    kSwShowMaximized = 3,
    kSwShowNoActivate = 4,
    kSwShow = 5,
    kSwMinimize = 6,
    kSwRestore = 9
};

// Packing of two 16-bit halves into a message parameter.
constexpr std::uintptr_t MakeWParam(int low, int high) {
    return (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(high)) << 16) |
           static_cast<std::uint16_t>(low);
}
constexpr std::intptr_t MakeLParam(int low, int high) {
    return static_cast<std::intptr_t>(static_cast<std::int32_t>(
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16) |
        static_cast<std::uint16_t>(low)));
}
constexpr int LowWord(std::uintptr_t value) {
    return static_cast<std::uint16_t>(value & 0xFFFF);
}
constexpr int HighWord(std::uintptr_t value) {
    return static_cast<std::uint16_t>((value >> 16) & 0xFFFF);
}
constexpr int SignedLowWord(std::intptr_t value) {
    return static_cast<std::int16_t>(value & 0xFFFF);
}
constexpr int SignedHighWord(std::intptr_t value) {
    return static_cast<std::int16_t>((value >> 16) & 0xFFFF);
}

class Window;
class WindowSurface; // platform/window_surface.h

// A message as the window procedures see it: mouse messages carry the client point in
// lParam (x low, y high); point is the cursor in screen coordinates, time in milliseconds.
struct Message {
    Window* window = nullptr;
    unsigned code = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::uint32_t time = 0;
    WindowPoint point;
};

// A window procedure. Plain function pointers, so that chains can compare and restore them.
using WindowProcedure = std::intptr_t (*)(Window* window, unsigned code, std::uintptr_t wParam,
                                          std::intptr_t lParam);

// The default handling of every message (the end of every procedure chain): paint validates,
// erase-background fills the update region's bounds with the window's background colour on
// its surface and answers 1,
// close destroys a plain window, anything else answers 0. A control's own behaviour on a
// mouse or key message (a button's press, typing into an edit) runs only when the message
// reaches this procedure.
std::intptr_t DefaultWindowProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                     std::intptr_t lParam);

// Calls a procedure for a window with the message as the thread's current message.
std::intptr_t CallWindowProcedure(WindowProcedure procedure, Window* window, unsigned code,
                                  std::uintptr_t wParam, std::intptr_t lParam);

// Sends a message to the window's current procedure and answers its result; 0 for a window
// that does not exist (any more).
std::intptr_t SendMessageTo(Window* window, unsigned code, std::uintptr_t wParam = 0,
                            std::intptr_t lParam = 0);
// Sends the message once the events already queued are handled; dropped when the window is
// gone by then.
void PostMessageTo(Window* window, unsigned code, std::uintptr_t wParam = 0,
                   std::intptr_t lParam = 0);

// The message the thread is handling now (the innermost one being sent or dispatched); an
// empty message outside any.
const Message& CurrentMessage();

// True while the window exists.
bool IsWindow(const Window* window);

// Class styles: a width or height change invalidates the whole client area with erasing; a
// right double click arrives as kWmRButtonDoubleClick (left double clicks reach every window).
// The own-device and byte-alignment styles are kept: every window has its own device.
inline constexpr std::uint32_t kCsVRedraw = 0x0001u;
inline constexpr std::uint32_t kCsHRedraw = 0x0002u;
inline constexpr std::uint32_t kCsDoubleClicks = 0x0008u;
inline constexpr std::uint32_t kCsOwnDc = 0x0020u;
inline constexpr std::uint32_t kCsByteAlignClient = 0x1000u;

// What a window class makes: the window's procedure and, for dialog templates that name the
// class, the initial text and style come from the template.
struct WindowClass {
    std::string name;                            // compared without regard to ASCII case
    WindowProcedure procedure = nullptr;         // nullptr: DefaultWindowProcedure
    std::uint32_t background = 0x00FFFFFF;       // colour value, red in the low byte
    std::function<void(Window* window)> created; // called once the window exists
    std::uint32_t styles = 0;                    // kCs... bits
};
// Registers or replaces a class; false for an empty name.
bool RegisterWindowClass(const WindowClass& windowClass);
bool IsWindowClassRegistered(const std::string& name);

struct WindowCreation {
    std::string className; // "" or unregistered: a plain window with the default procedure
    std::string text;
    std::uint32_t style = 0;
    int id = 0;      // control id of a child
    WindowRect rect; // parent's client coordinates for a child, screen for a top level
    Window* parent = nullptr;
};
// Makes a window and sends it kWmCreate; visible when the style holds kWsVisible.
Window* CreateWindowOfClass(const WindowCreation& creation);
// Sends kWmDestroy, destroys the children (each gets its own messages), sends kWmNcDestroy
// last and frees the window. Nothing happens for a window that does not exist.
void DestroyWindow(Window* window);

// The window whose backing image the surface is, or nullptr.
Window* WindowOfSurface(const WindowSurface* surface);

// The program's main window, the owner of dialogs that name none; nullptr when none was set.
Window* MainWindow();
void SetMainWindow(Window* window);

class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Window* Parent() const;
    // Moves a child into another parent (its rectangle kept in client coordinates of the new
    // one); nothing for nullptr or a top-level window.
    void SetParent(Window* parent);
    std::vector<Window*> Children() const; // in creation order
    Window* ChildById(int id) const;       // the first direct child with the id, or nullptr
    int Id() const;
    void SetId(int id);
    const std::string& ClassName() const;

    std::string Text() const;
    void SetText(const std::string& text); // controls notify their change (edits: change)

    // The client rectangle (0, 0, width, height), the window rectangle in screen
    // coordinates, and conversions.
    WindowRect ClientRect() const;
    WindowRect ScreenRect() const;
    WindowPoint ClientToScreen(WindowPoint point) const;
    WindowPoint ScreenToClient(WindowPoint point) const;
    // Moves and sizes a window (parent's client coordinates for a child, screen for a top
    // level); the window is not repainted when repaint is false.
    void Move(const WindowRect& rect, bool repaint = true);
    void CentreOver(const Window* other); // nullptr: the owner, else the screen

    void Show(int showCommand); // ShowCommand
    bool IsVisible() const;     // shown, and each parent too
    bool IsShown() const;       // its own visibility flag
    void Enable(bool enable);   // a disabled window takes no input
    bool IsEnabled() const;

    std::uint32_t Style() const;
    void SetStyle(std::uint32_t style); // stores the bits; visibility and enabling follow them

    // Owner of a top-level window (dialogs); not a parent.
    Window* Owner() const;
    void SetOwner(Window* owner);

    // The window's backing image: its device draws at any time, also outside paint; its
    // update region, coordinates, cursor and focus are the window's.
    WindowSurface& Surface() const;
    // The update region (the surface's) and the paint dispatch: a pending update gives
    // kWmEraseBackground (when an erase is pending), then kWmPaint; plain windows then show
    // their surface. Rectangles in client pixels.
    void Invalidate(bool erase);
    void InvalidateRect(const WindowRect& rect, bool erase);
    void Validate();
    WindowRect UpdateRect() const; // the update region's bounds; empty when nothing waits
    bool ErasePending() const;
    void UpdateNow(); // dispatches a pending update at once

    void SetFocus(); // gives the window the keyboard focus (shown windows only)
    bool HasFocus() const;

    // The procedure messages go to; SetProcedure answers the one it replaced.
    WindowProcedure Procedure() const;
    WindowProcedure SetProcedure(WindowProcedure procedure);

    // A word the owner of the window keeps with it.
    void* UserData() const;
    void SetUserData(void* data);

    std::uint32_t Background() const;

    // Writes an image of what the window shows to a PNG file; false when that failed.
    bool Grab(const std::string& pngPath) const;

    struct Impl;
    Impl* impl() const { return implementation; }

private:
    friend Window* CreateWindowOfClass(const WindowCreation&);
    friend void DestroyWindow(Window*);
    friend struct WindowFactory;
    explicit Window(Impl* impl);
    ~Window();
    Impl* implementation;
};

// The window with the keyboard focus, or nullptr.
Window* FocusWindow();

// Processes pending events (the pump's one turn).
void ProcessPendingEvents();

// Mouse capture: while a window holds it, every mouse message of the program goes to that
// window, its point in the window's client coordinates. Taking or releasing it sends
// kWmCaptureChanged to the holder that loses it; a destroyed or hidden holder loses it, and so
// does every holder when the application stops being the active one.
Window* SetCapture(Window* window); // answers the previous holder
void ReleaseCapture();
Window* CaptureWindow(); // nullptr when no window holds it

// Timers: kWmTimer (wParam the id) every period milliseconds until killed or the window is
// destroyed; setting an id again restarts it. False for no window or a period below 1.
bool SetTimer(Window* window, int id, int periodMs);
bool KillTimer(Window* window, int id);

// A nested message loop. GetNextMessage waits for the next input or timer message of any
// window and hands it back undelivered, while paints and other window events run as usual;
// false (nothing taken) when the program's quit request is pending. A message handed back
// reaches its window's procedure only through DispatchLoopMessage, with its time and point
// as the thread's current message; a control's own handling of the event does not run.
bool GetNextMessage(Message* message);
void DispatchLoopMessage(const Message& message);

} // namespace platform
