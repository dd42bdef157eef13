// Toolbars and dock areas as plain windows that paint themselves; the deferred layout of a
// frame runs from the event loop.
#include "platform/toolbar.h"

#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "platform/application.h"
#include "platform/qt_module_state.h"
#include "platform/dc.h"
#include "platform/draw_objects.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/tool_tip.h"
#include "platform/window_surface.h"

namespace platform {

namespace {

int& VersionSetting() {
    static int version = 471;
    return version;
}

// What the module knows of one toolbar. The rects run parallel to buttons and are rebuilt by
// LayoutButtons; hot and pressed are indexes into buttons, -1 for none, so code that shifts the
// buttons must reset both.
struct ToolBarData {
    std::vector<ToolButton> buttons;
    std::vector<WindowRect> rects;
    int buttonWidth = 23;
    int buttonHeight = 22;
    int imageWidth = 16;
    int imageHeight = 15;
    ToolImageDrawer drawer;
    WindowRect margins;
    bool flat = false;
    bool dropArrows = false;
    std::uint32_t barStyle = 0;
    int hot = -1;
    int pressed = -1; // the button the left button went down on
    bool tracking = false;
    std::unique_ptr<ToolTip> tip;
    // This and floatingWindow are set together in FloatBar and cleared together in PutIntoArea;
    // both are null while the bar is not floating.
    Window* floatingFrame = nullptr; // the frame of the bar's floating window
    Window* floatingWindow = nullptr;
    int tipDelay = 500;
};

// The order of the bars in an area. A hidden bar keeps its place here and is merely passed over by
// the layout, so it comes back where it was.
struct DockAreaData {
    std::vector<std::vector<Window*>> rows;
};

// Entries are made by the class's created callback and erased at kWmNcDestroy. A std::map keeps
// the address of an entry while others come and go, so a ToolBarData pointer stays good until its
// own bar is erased.
std::map<const Window*, ToolBarData>& Bars() {
    static std::map<const Window*, ToolBarData> bars;
    return bars;
}

std::map<const Window*, DockAreaData>& Areas() {
    static std::map<const Window*, DockAreaData> areas;
    return areas;
}

// Answers null for a window without an entry as well as for no window; the public functions turn
// that null into their 0, false or empty answer.
ToolBarData* BarOf(const Window* bar) {
    if (!IsWindow(bar)) {
        return nullptr;
    }
    const auto found = Bars().find(bar);
    return found == Bars().end() ? nullptr : &found->second;
}

DockAreaData* AreaOf(const Window* area) {
    if (!IsWindow(area)) {
        return nullptr;
    }
    const auto found = Areas().find(area);
    return found == Areas().end() ? nullptr : &found->second;
}

bool IsSeparator(const ToolButton& b) {
    return (b.style & kButtonSeparator) != 0;
}

int SeparatorWidth(const ToolButton& b) {
    return b.image > 0 ? b.image : kDefaultSeparatorWidth;
}

// Places the buttons row by row from the wrap bits: a row's height is its tallest button; a
// wrapped separator adds its width as a gap below its row.
void LayoutButtons(ToolBarData& d) {
    // Rectangles start out empty and a hidden button's stays so, which is how painting, hit
    // testing and the size sum pass over it.
    d.rects.assign(d.buttons.size(), WindowRect{});
    int x = d.margins.left;
    int y = d.margins.top;
    int rowHeight = 0;
    for (std::size_t i = 0; i < d.buttons.size(); ++i) {
        const ToolButton& b = d.buttons[i];
        if (b.state & kButtonHidden) {
            // Skipping here comes before the wrap bit is looked at, so a hidden button neither
            // takes room nor ends its row.
            continue;
        }
        const bool wrap = (b.state & kButtonWrap) != 0;
        if (IsSeparator(b)) {
            const int w = SeparatorWidth(b);
            if (wrap) {
                // With default sizes, no margins and two buttons before it, a wrapped separator of
                // the default width finds a row height of 22, gets the rectangle (0, 22, 8, 30)
                // and starts the next row at y 30.
                rowHeight = std::max(rowHeight, w);
                d.rects[i] = {d.margins.left, y + rowHeight, d.margins.left + w, y + rowHeight + w};
                y += rowHeight + w;
                x = d.margins.left;
                rowHeight = 0;
                continue;
            }
            d.rects[i] = {x, y, x + w, y + d.buttonHeight};
            x += w;
            rowHeight = std::max(rowHeight, d.buttonHeight);
        } else {
            int w = d.buttonWidth;
            // The extra room is given only when arrows are switched on: a default drop-down button
            // is then 23 + 12 = 35 pixels wide, otherwise 23.
            if ((b.style & kButtonDropDown) && d.dropArrows) {
                w += kDropArrowWidth;
            }
            d.rects[i] = {x, y, x + w, y + d.buttonHeight};
            x += w;
            rowHeight = std::max(rowHeight, d.buttonHeight);
        }
        // The button with the wrap bit is the last of its row; the one after it starts at the left
        // margin.
        if (wrap) {
            y += rowHeight;
            x = d.margins.left;
            rowHeight = 0;
        }
    }
}

// For changes that move buttons: the rectangles are rebuilt before the repaint reads them. The
// window itself is not resized and the frame is not laid out here.
void Changed(Window* bar, ToolBarData& d) {
    LayoutButtons(d);
    bar->Invalidate(true);
}

// Lends solid brushes for one paint. A brush is made at the first use of its colour, used again
// for later fills, and given up when this object goes out of scope.
class Brushes {
public:
    void Fill(Dc& dc, int left, int top, int right, int bottom, int colourIndex) {
        Fill(dc, left, top, right, bottom, SystemColour(colourIndex), true);
    }
    void Fill(Dc& dc, int left, int top, int right, int bottom, Colour colour, bool) {
        // A span without width or height draws nothing, so callers can inset small rectangles
        // without checking them first.
        if (right <= left || bottom <= top) {
            return;
        }
        auto& brush = brushes[colour];
        if (brush == nullptr) {
            brush = std::make_unique<OwnedObject>(CreateSolidBrush(colour));
        }
        dc.FillRect({left, top, right, bottom}, brush->Get());
    }
    // A one-pixel frame: first colour top and left, second right and bottom.
    void Frame(Dc& dc, const WindowRect& r, int topLeft, int bottomRight) {
        // The top and left lines stop one pixel short, which leaves the top right and bottom left
        // corners to the second colour. On a 23 x 22 button the top line covers x 0 to 21 and the
        // right line takes x 22 over the full height.
        Fill(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
        Fill(dc, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
        Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
        Fill(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
    }

private:
    std::map<Colour, std::unique_ptr<OwnedObject>> brushes;
};

// Paints from the rectangles as last laid out and measures nothing itself, so a change of room
// must have gone through LayoutButtons before. For a button the fill of a checked one comes first,
// then the frame, the arrow and the image on top.
void PaintBar(Window* bar, ToolBarData& d) {
    Dc& dc = bar->Surface().Device();
    const WindowRect client = bar->ClientRect();
    Brushes b;
    b.Fill(dc, 0, 0, client.right, client.bottom, kColourButtonFace);
    for (std::size_t i = 0; i < d.buttons.size(); ++i) {
        const ToolButton& button = d.buttons[i];
        const WindowRect r = d.rects[i];
        if ((button.state & kButtonHidden) || r.IsEmpty()) {
            continue;
        }
        if (IsSeparator(button)) {
            if (button.state & kButtonWrap) {
                // The line is drawn across the bar up to its right margin, not just inside the
                // separator's square. For the rectangle (0, 22, 8, 30) the shadow row is y 25 and
                // the highlight row y 26.
                const int y = (r.top + r.bottom) / 2 - 1;
                const int right = client.right - d.margins.right;
                b.Fill(dc, r.left + 2, y, right - 2, y + 1, kColourButtonShadow);
                b.Fill(dc, r.left + 2, y + 1, right - 2, y + 2, kColourButtonHighlight);
            } else if (d.flat) {
                const int x = (r.left + r.right) / 2 - 1;
                b.Fill(dc, x, r.top + 2, x + 1, r.bottom - 2, kColourButtonShadow);
                b.Fill(dc, x + 1, r.top + 2, x + 2, r.bottom - 2, kColourButtonHighlight);
            }
            continue;
        }
        const bool enabled = (button.state & kButtonEnabled) != 0;
        // The state bit draws a button pressed by itself. A button held with the mouse also needs
        // the pointer on it: moving off changes hot and lifts the button, while d.pressed is kept,
        // so moving back draws it pressed again.
        const bool pressed =
            (button.state & kButtonPressed) || (enabled && d.pressed == int(i) && d.hot == int(i));
        const bool checked = (button.state & kButtonChecked) != 0;
        const bool hot = enabled && d.hot == int(i);
        const bool arrow = (button.style & kButtonDropDown) && d.dropArrows;
        WindowRect face = r;
        if (arrow) {
            face.right -= kDropArrowWidth;
        }
        // A checked button that is not also pressed gets a light face, which tells the two apart,
        // since they share the same sunken frame.
        if (checked && !pressed) {
            b.Fill(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, kColourButtonHighlight);
        }
        if (pressed || checked) {
            b.Frame(dc, r, kColourButtonShadow, kColourButtonHighlight);
        } else if (hot || !d.flat) {
            b.Frame(dc, r, kColourButtonHighlight, kColourButtonShadow);
        }
        if (arrow) {
            // three rows of 5, 3 and 1 pixels, centred in the arrow's part
            const int cx = face.right + kDropArrowWidth / 2;
            // For a button at x 0 to 35 the face ends at 23 and cx is 29, so the three rows cover
            // x 27 to 31, 28 to 30, and 29 alone.
            const int cy = (r.top + r.bottom) / 2 - 1;
            const int colour = enabled ? kColourButtonText : kColourButtonShadow;
            for (int row = 0; row < 3; ++row) {
                b.Fill(dc, cx - 2 + row, cy + row, cx + 3 - row, cy + row + 1, colour);
            }
            if (pressed || checked || hot || !d.flat) {
                b.Fill(dc, face.right - 1, r.top + 2, face.right, r.bottom - 2,
                       kColourButtonShadow);
            }
        }
        if (d.drawer) {
            // A sunken button's image moves one pixel right and down. A 16 x 15 image on a 23 x 22
            // face sits at (3, 3), and at (4, 4) when pressed or checked. The arrow's part is left
            // out of the centring.
            const int shift = (pressed || checked) ? 1 : 0;
            const WindowPoint at = {face.left + (face.Width() - d.imageWidth) / 2 + shift,
                                    face.top + (face.Height() - d.imageHeight) / 2 + shift};
            d.drawer(dc, button.image, at, !enabled);
        }
    }
}

// The table string holds the prompt, a line break and then the tip: "Open a file\nOpen" gives
// "Open". A missing string or one without a line break gives an empty text, for which the tool tip
// shows nothing.
std::string TipOf(int command) {
    const std::optional<std::string> entry = FindTableString(command);
    if (!entry) {
        return {};
    }
    const std::size_t line = entry->find('\n');
    return line == std::string::npos ? std::string() : entry->substr(line + 1);
}

// Docking and floating change a bar's parent to an area or a floating window, so an owner, where
// there is one, is asked first; without one the command goes to whatever is the parent at that
// moment.
Window* CommandTarget(const Window* bar) {
    return bar->Owner() != nullptr ? bar->Owner() : bar->Parent();
}

// Moves within the same button end at once, so the repaint, the tip and the prompt message follow
// real changes of the hot button alone.
void SetHot(Window* bar, ToolBarData& d, int hot) {
    if (hot == d.hot) {
        return;
    }
    d.hot = hot;
    bar->Invalidate(true);
    const int command = hot >= 0 ? d.buttons[hot].command : 0;
    if (d.tip) {
        // The order matters. A tip already shown for the last button takes the new text at the
        // event loop's next turn; if the pointer left the buttons, or the new one has command 0,
        // Activate then stops that timer and hides the tip.
        d.tip->UpdateText();
        d.tip->Activate(hot >= 0 && command != 0);
    }
    if (d.barStyle & kBarFlyBy) {
        SendMessageTo(bar, kWmSetMessageString, static_cast<std::uintptr_t>(command));
    }
}

// Brings the tip in line with kBarToolTips: the object is made when the bit is first set and
// dropped when it is cleared, so d.tip is null on a bar without tips and must be tested before
// use.
void EnsureTip(Window* bar, ToolBarData& d) {
    if ((d.barStyle & kBarToolTips) && !d.tip) {
        d.tip = std::make_unique<ToolTip>(bar, [bar]() {
            // The bar's data is looked up again on each request, and the text comes from the
            // button that is hot then, not the one that was hot when the timer started.
            const ToolBarData* data = BarOf(bar);
            if (data == nullptr || data->hot < 0) {
                return std::string();
            }
            return TipOf(data->buttons[data->hot].command);
        });
        d.tip->SetDelay(500);
        // Off until SetHot puts the pointer on a button with a command.
        d.tip->Activate(false);
    } else if (!(d.barStyle & kBarToolTips)) {
        d.tip.reset();
    }
}

// Both halves are read as signed numbers, since a point to the left of or above the client area
// has negative coordinates.
WindowPoint PointOf(std::intptr_t lParam) {
    return {SignedLowWord(lParam), SignedHighWord(lParam)};
}

// The rectangles already start at the left and top margins, so only the right and bottom ones are
// added. Three default buttons with margins of 2 give 2 + 69 + 2 = 73 by 2 + 22 + 2 = 26. Without
// visible buttons just the right and bottom margins remain.
WindowPoint NaturalSize(const ToolBarData& d) {
    int width = 0;
    int height = 0;
    for (const WindowRect& r : d.rects) {
        width = std::max(width, r.right);
        height = std::max(height, r.bottom);
    }
    return {width + d.margins.right, height + d.margins.bottom};
}

// Handles the messages of a bar that has an entry. Messages arriving before the entry is made or
// after it is erased go to the default procedure, so the cases below can use d without a test.
std::intptr_t ToolBarProcedure(Window* bar, unsigned code, std::uintptr_t wParam,
                               std::intptr_t lParam) {
    ToolBarData* d = BarOf(bar);
    if (d == nullptr) {
        return DefaultWindowProcedure(bar, code, wParam, lParam);
    }
    switch (code) {
    case kWmPaint:
        PaintBar(bar, *d);
        bar->Validate();
        return 0;
    case kWmEraseBackground:
        // Answering 1 says the background is done: PaintBar fills the whole client area itself,
        // and a separate erase would be painted over.
        return 1;
    case kWmMouseMove: {
        const int hit = ToolBarHitTest(bar, PointOf(lParam));
        // Separators count as no button. A disabled button does become hot, so its tip and prompt
        // still appear; PaintBar leaves out its raised look.
        SetHot(bar, *d, hit >= 0 && !IsSeparator(d->buttons[hit]) ? hit : -1);
        if (d->tip) { // after the hot button, so that the first move onto it counts
            d->tip->RelayEvent(CurrentMessage());
        }
        return 0;
    }
    case kWmMouseLeave:
        SetHot(bar, *d, -1);
        return 0;
    case kWmLButtonDown: {
        if (d->tip) {
            d->tip->RelayEvent(CurrentMessage());
        }
        const int hit = ToolBarHitTest(bar, PointOf(lParam));
        // A disabled button takes no press, so its release later finds pressed at -1 and sends
        // nothing.
        if (hit >= 0 && !IsSeparator(d->buttons[hit]) && (d->buttons[hit].state & kButtonEnabled)) {
            d->pressed = hit;
            d->hot = hit;
            bar->Invalidate(true);
        }
        return 0;
    }
    case kWmLButtonUp: {
        const int pressed = d->pressed;
        // The press is ended before the command goes out, so whatever the command's handler does,
        // the bar no longer holds a button down.
        d->pressed = -1;
        if (pressed < 0) {
            return 0;
        }
        bar->Invalidate(true);
        const int hit = ToolBarHitTest(bar, PointOf(lParam));
        // The command is sent only when the pointer is released on the button it went down on;
        // sliding off before the release cancels the click. The enabled bit is tested again
        // because it can change while the button is held.
        if (hit == pressed && (d->buttons[hit].state & kButtonEnabled)) {
            const int command = d->buttons[hit].command;
            // The handler can change or destroy the bar, so d is not used after this call.
            SendMessageTo(CommandTarget(bar), kWmCommand, MakeWParam(command, 0),
                          reinterpret_cast<std::intptr_t>(bar));
        }
        return 0;
    }
    case kWmQueryBarSize: {
        // This answer is the same for every docking mode and length. A bar with a procedure of its
        // own can answer otherwise, which is why the layout asks by message.
        const WindowPoint size = NaturalSize(*d);
        return MakeLParam(size.x, size.y);
    }
    case kWmDestroy:
        if (Window* window = d->floatingWindow; window != nullptr && window != bar->Parent()) {
            DestroyWindow(window);
        } else if (window != nullptr) {
            // the bar's own floating window goes once the bar has gone
            QTimer::singleShot(0, [window]() { DestroyWindow(window); });
        }
        return DefaultWindowProcedure(bar, code, wParam, lParam);
    case kWmNcDestroy:
        // The entry has to last through kWmDestroy, which still reads the floating window from it.
        // From here on d points to nothing.
        Bars().erase(bar);
        return DefaultWindowProcedure(bar, code, wParam, lParam);
    default:
        return DefaultWindowProcedure(bar, code, wParam, lParam);
    }
}

// A floating bar's window: its close box hides the bar.
std::intptr_t FloatingProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                std::intptr_t lParam) {
    if (code == kWmClose) {
        // The close message is not passed on, so the window is kept: ShowBar hides it together
        // with its bar, and showing the bar later shows both again.
        for (Window* child : window->Children()) {
            ShowBar(child, false, false);
        }
        return 0;
    }
    return DefaultWindowProcedure(window, code, wParam, lParam);
}

Window* FrameOfArea(const Window* area) {
    return area != nullptr ? area->Parent() : nullptr;
}

// Takes the bar out of whichever rows hold it and drops rows left empty. Row numbers found earlier
// may no longer fit afterwards. Parent and layout are left to the caller.
void RemoveFromArea(Window* bar) {
    for (auto& [area, data] : Areas()) {
        for (auto& row : data.rows) {
            row.erase(std::remove(row.begin(), row.end(), bar), row.end());
        }
        data.rows.erase(std::remove_if(data.rows.begin(), data.rows.end(),
                                       [](const std::vector<Window*>& r) { return r.empty(); }),
                        data.rows.end());
    }
}

std::intptr_t DockAreaProcedure(Window* area, unsigned code, std::uintptr_t wParam,
                                std::intptr_t lParam) {
    switch (code) {
    case kWmPaint: {
        Brushes b;
        const WindowRect client = area->ClientRect();
        b.Fill(area->Surface().Device(), 0, 0, client.right, client.bottom, kColourButtonFace);
        area->Validate();
        return 0;
    }
    case kWmRButtonDown: {
        // The click comes in the area's client coordinates, while the context menu message carries
        // a screen point.
        const WindowPoint screen = area->ClientToScreen(PointOf(lParam));
        SendMessageTo(FrameOfArea(area), kWmContextMenu, reinterpret_cast<std::uintptr_t>(area),
                      MakeLParam(screen.x, screen.y));
        return 0;
    }
    case kWmNcDestroy:
        Areas().erase(area);
        return DefaultWindowProcedure(area, code, wParam, lParam);
    default:
        return DefaultWindowProcedure(area, code, wParam, lParam);
    }
}

// Both create functions call this first; the static's initialiser runs once, so later calls do
// nothing.
void RegisterClasses() {
    static const bool registered = [] {
        WindowClass bar;
        bar.name = kToolBarClass;
        bar.procedure = ToolBarProcedure;
        bar.background = SystemColour(kColourButtonFace);
        bar.created = [](Window* window) {
            // This entry is what makes the window a toolbar for BarOf. It starts with the default
            // sizes and no buttons.
            Bars()[window] = ToolBarData{};
            LayoutButtons(Bars()[window]);
        };
        RegisterWindowClass(bar);
        WindowClass area;
        area.name = kDockAreaClass;
        area.procedure = DockAreaProcedure;
        area.background = SystemColour(kColourButtonFace);
        area.created = [](Window* window) { Areas()[window] = DockAreaData{}; };
        RegisterWindowClass(area);
        return true;
    }();
    (void)registered;
}

// Frames whose delayed layout waits in the event loop; ShowBar adds a frame and the layout's timer
// takes it out.
std::set<Window*>& PendingLayouts() {
    static std::set<Window*> pending;
    return pending;
}

// The floating case comes first because a floating bar's parent is its small window, not the
// frame. A docked bar's frame is two steps up, through its area; a bar neither docked nor floating
// is taken to sit directly on its frame.
Window* FrameOfBar(const Window* bar) {
    if (const ToolBarData* d = BarOf(bar); d != nullptr && d->floatingFrame != nullptr) {
        return d->floatingFrame;
    }
    Window* area = DockAreaOfBar(bar);
    if (area != nullptr) {
        return FrameOfArea(area);
    }
    return bar != nullptr ? bar->Parent() : nullptr;
}

// Makes the area the bar's parent and ends a floating window it leaves.
void PutIntoArea(Window* area, Window* bar) {
    // The bar must move to the area before the floating window is destroyed below, or it would go
    // down with that window as its child.
    if (bar->Parent() != area) {
        bar->SetParent(area);
    }
    if (ToolBarData* d = BarOf(bar); d != nullptr && d->floatingWindow != nullptr) {
        Window* window = d->floatingWindow;
        // Both fields are cleared before the window is destroyed, so code running during the
        // destruction no longer sees the bar as floating.
        d->floatingWindow = nullptr;
        d->floatingFrame = nullptr;
        DestroyWindow(window);
    }
}

// The length is passed as -1, meaning none is given. The answer packs width and height into two
// 16-bit halves, so a size above 32767 does not fit.
WindowPoint AskSize(Window* bar, unsigned mode) {
    const std::intptr_t size = SendMessageTo(bar, kWmQueryBarSize, mode, -1);
    return {SignedLowWord(size), SignedHighWord(size)};
}

} // namespace

Window* CreateToolBar(const WindowCreation& creation) {
    RegisterClasses();
    // The copy lets the class name be replaced whatever the caller put there; the other creation
    // values are kept.
    WindowCreation c = creation;
    c.className = kToolBarClass;
    return CreateWindowOfClass(c);
}

Window* CreateDockArea(Window* frame, int id, std::uint32_t style) {
    if (!IsWindow(frame) || !IsDockAreaId(id)) {
        return nullptr;
    }
    RegisterClasses();
    WindowCreation c;
    c.className = kDockAreaClass;
    // The child bit is added whatever the caller's style, since FindDockArea looks for the area
    // among the frame's children and FrameOfArea takes its parent as the frame.
    c.style = style | kWsChild;
    c.id = id;
    c.parent = frame;
    return CreateWindowOfClass(c);
}

bool IsDockAreaId(int id) {
    return id == kDockTop || id == kDockLeft || id == kDockRight || id == kDockBottom;
}

bool IsHorizontalDock(int id) {
    return id == kDockTop || id == kDockBottom;
}

int CommonControlsVersion() {
    return VersionSetting();
}

void SetCommonControlsVersion(int version) {
    VersionSetting() = version;
}

int ToolBarButtonCount(const Window* bar) {
    const ToolBarData* d = BarOf(bar);
    return d == nullptr ? 0 : static_cast<int>(d->buttons.size());
}

bool GetToolBarButton(const Window* bar, int index, ToolButton* button) {
    const ToolBarData* d = BarOf(bar);
    if (d == nullptr || index < 0 || index >= int(d->buttons.size())) {
        return false;
    }
    *button = d->buttons[index];
    return true;
}

// Adds one button and lays the bar out again. The bar's window keeps its size; a caller that needs
// more room for it has to have the frame laid out.
bool InsertToolBarButton(Window* bar, int index, const ToolButton& button) {
    ToolBarData* d = BarOf(bar);
    if (d == nullptr || index < 0) {
        return false;
    }
    // With three buttons an index of 10 becomes 3, which appends.
    index = std::min(index, int(d->buttons.size()));
    d->buttons.insert(d->buttons.begin() + index, button);
    // Positions after the new button have shifted, so the old indexes would name other buttons,
    // and a release could send the wrong command. The next mouse move finds the hot button again.
    d->hot = -1;
    d->pressed = -1;
    Changed(bar, *d);
    return true;
}

bool DeleteToolBarButton(Window* bar, int index) {
    ToolBarData* d = BarOf(bar);
    if (d == nullptr || index < 0 || index >= int(d->buttons.size())) {
        return false;
    }
    d->buttons.erase(d->buttons.begin() + index);
    // Without this the indexes could name a neighbour or lie past the end of buttons, where
    // SetHot's callers and the tip's callback read by them.
    d->hot = -1;
    d->pressed = -1;
    Changed(bar, *d);
    return true;
}

// Goes through a copy of the whole record, so a state change gets the same test for repaint or new
// layout as any other change.
bool SetToolBarButtonState(Window* bar, int index, std::uint8_t state) {
    ToolButton button;
    if (!GetToolBarButton(bar, index, &button)) {
        return false;
    }
    button.state = state;
    return SetToolBarButton(bar, index, button);
}

bool SetToolBarButton(Window* bar, int index, const ToolButton& button) {
    ToolBarData* d = BarOf(bar);
    if (d == nullptr || index < 0 || index >= int(d->buttons.size())) {
        return false;
    }
    ToolButton& current = d->buttons[index];
    // An equal record ends here without a repaint, so callers may set the same state again and
    // again at little cost.
    if (current == button) {
        return true;
    }
    // a change of what takes room lays the bar out again; any other repaints the button
    constexpr std::uint8_t kPlaceStates = kButtonHidden | kButtonWrap;
    constexpr std::uint8_t kPlaceStyles = kButtonSeparator | kButtonDropDown;
    // The exclusive or leaves the bits that differ. Going from 0x04 to 0x05 (checked) differs in
    // no place bit and repaints one button; going from 0x04 to 0x0C (hidden) differs in 0x08 and
    // lays the bar out. This must be worked out before current is overwritten.
    const bool moves = ((current.state ^ button.state) & kPlaceStates) != 0 ||
                       ((current.style ^ button.style) & kPlaceStyles) != 0 ||
                       (IsSeparator(button) && current.image != button.image);
    current = button;
    if (moves) {
        Changed(bar, *d);
    } else {
        // Nothing has moved in this branch, so the stored rectangle still covers the button.
        bar->InvalidateRect(d->rects[static_cast<std::size_t>(index)], true);
    }
    return true;
}

WindowRect ToolBarItemRect(const Window* bar, int index) {
    const ToolBarData* d = BarOf(bar);
    if (d == nullptr || index < 0 || index >= int(d->rects.size())) {
        return {};
    }
    return d->rects[index];
}

void SetToolBarSizes(Window* bar, int buttonWidth, int buttonHeight, int imageWidth,
                     int imageHeight) {
    if (ToolBarData* d = BarOf(bar)) {
        d->buttonWidth = buttonWidth;
        d->buttonHeight = buttonHeight;
        d->imageWidth = imageWidth;
        d->imageHeight = imageHeight;
        Changed(bar, *d);
    }
}

// Both pointers are written without a test, so the caller must pass two valid ones; a window that
// is no toolbar gives 0 and 0.
void GetToolBarButtonSize(const Window* bar, int* width, int* height) {
    const ToolBarData* d = BarOf(bar);
    *width = d != nullptr ? d->buttonWidth : 0;
    *height = d != nullptr ? d->buttonHeight : 0;
}

void SetToolBarImageDrawer(Window* bar, ToolImageDrawer drawer) {
    if (ToolBarData* d = BarOf(bar)) {
        d->drawer = std::move(drawer);
        bar->Invalidate(true);
    }
}

void SetToolBarMargins(Window* bar, const WindowRect& margins) {
    // Equal margins end here, which spares a layout and a repaint when a caller sets them
    // repeatedly.
    if (ToolBarData* d = BarOf(bar); d != nullptr && d->margins != margins) {
        d->margins = margins;
        Changed(bar, *d);
    }
}

WindowRect ToolBarMargins(const Window* bar) {
    const ToolBarData* d = BarOf(bar);
    return d != nullptr ? d->margins : WindowRect{};
}

void SetToolBarFlat(Window* bar, bool flat) {
    if (ToolBarData* d = BarOf(bar); d != nullptr && d->flat != flat) {
        d->flat = flat;
        // Flat or raised changes the painting alone, so the rectangles stay and a repaint is
        // enough; arrows, further down, change widths and need a new layout.
        bar->Invalidate(true);
    }
}

bool IsToolBarFlat(const Window* bar) {
    const ToolBarData* d = BarOf(bar);
    return d != nullptr && d->flat;
}

void SetToolBarDropArrows(Window* bar, bool on) {
    if (ToolBarData* d = BarOf(bar); d != nullptr && d->dropArrows != on) {
        d->dropArrows = on;
        Changed(bar, *d);
    }
}

bool ToolBarDropArrows(const Window* bar) {
    const ToolBarData* d = BarOf(bar);
    return d != nullptr && d->dropArrows;
}

void SetBarStyle(Window* bar, std::uint32_t style) {
    if (ToolBarData* d = BarOf(bar)) {
        d->barStyle = style;
        // The style is stored first because EnsureTip reads it to decide whether the bar has a
        // tip.
        EnsureTip(bar, *d);
        bar->Invalidate(true);
    }
}

std::uint32_t GetBarStyle(const Window* bar) {
    const ToolBarData* d = BarOf(bar);
    return d != nullptr ? d->barStyle : 0;
}

void SetToolBarTipDelay(Window* bar, int milliseconds) {
    if (ToolBarData* d = BarOf(bar)) {
        d->tipDelay = milliseconds;
        if (d->tip) {
            d->tip->SetDelay(milliseconds);
        }
    }
}

int ToolBarHotButton(const Window* bar) {
    const ToolBarData* d = BarOf(bar);
    return d != nullptr ? d->hot : -1;
}

// The right and bottom edges are outside: with default buttons x 22 hits the first and x 23 the
// second. Separators are hits too, so callers that want a real button test for them.
int ToolBarHitTest(const Window* bar, WindowPoint point) {
    const ToolBarData* d = BarOf(bar);
    if (d == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < d->rects.size(); ++i) {
        const WindowRect& r = d->rects[i];
        if (!r.IsEmpty() && point.x >= r.left && point.x < r.right && point.y >= r.top &&
            point.y < r.bottom) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Window* FindDockArea(const Window* frame, int id) {
    if (!IsWindow(frame)) {
        return nullptr;
    }
    for (Window* child : frame->Children()) {
        // The id alone is not enough: a child of another class with the same number has no area
        // entry and is passed over.
        if (child->Id() == id && AreaOf(child) != nullptr) {
            return child;
        }
    }
    return nullptr;
}

// The checks come before the first change, so a false answer leaves the bar where it was. After
// them the bar leaves its old place, enters the rows, gets the area as parent, and the layout runs
// last because it reads the rows and moves the bars within their area.
bool DockBar(Window* dockArea, Window* bar, DockPlace place, Window* reference) {
    DockAreaData* area = AreaOf(dockArea);
    if (area == nullptr || !IsWindow(bar)) {
        return false;
    }
    std::size_t refRow = 0;
    bool found = false;
    if (place != DockPlace::kNewRow) {
        for (std::size_t r = 0; r < area->rows.size() && !found; ++r) {
            const auto& row = area->rows[r];
            if (std::find(row.begin(), row.end(), reference) != row.end()) {
                refRow = r;
                found = true;
            }
        }
        // A bar cannot be its own reference: it is taken out of the rows next, and there would be
        // nothing left to place it by.
        if (!found || reference == bar) {
            return false;
        }
    }
    RemoveFromArea(bar);
    if (place != DockPlace::kNewRow) { // rows may have moved when the bar left one
        for (std::size_t r = 0; r < area->rows.size(); ++r) {
            const auto& row = area->rows[r];
            // With rows A and B, docking A below B first finds B in row 1. Once A is out, its
            // empty row goes and B is in row 0, so A goes in at row 1 and the order is B, A.
            if (std::find(row.begin(), row.end(), reference) != row.end()) {
                refRow = r;
            }
        }
    }
    switch (place) {
    case DockPlace::kNewRow:
        area->rows.push_back({bar});
        break;
    case DockPlace::kBefore:
    case DockPlace::kAfter: {
        auto& row = area->rows[refRow];
        auto at = std::find(row.begin(), row.end(), reference);
        row.insert(place == DockPlace::kAfter ? at + 1 : at, bar);
        break;
    }
    case DockPlace::kRowAbove:
    case DockPlace::kRowBelow:
        area->rows.insert(
            area->rows.begin() +
                static_cast<std::ptrdiff_t>(place == DockPlace::kRowBelow ? refRow + 1 : refRow),
            std::vector<Window*>{bar});
        break;
    }
    PutIntoArea(dockArea, bar);
    RecalcDockLayout(FrameOfArea(dockArea));
    return true;
}

bool FloatBar(Window* frame, Window* bar, WindowPoint screenPoint) {
    ToolBarData* d = BarOf(bar);
    if (d == nullptr || !IsWindow(frame)) {
        return false;
    }
    const WindowPoint size = AskSize(bar, kBarSizeFloating);
    // A bar already floating keeps its window, which is just moved and sized; the steps for
    // leaving an area are needed the first time only.
    if (d->floatingWindow == nullptr) {
        WindowCreation creation;
        creation.text = bar->Text();
        creation.style = kWsCaption | kWsSysMenu;
        creation.rect = {screenPoint.x, screenPoint.y, screenPoint.x + size.x,
                         screenPoint.y + size.y};
        Window* window = CreateWindowOfClass(creation);
        if (window == nullptr) {
            return false;
        }
        window->SetOwner(frame);
        window->SetProcedure(FloatingProcedure);
        // The area has to be read before the bar is taken out of the rows, because afterwards
        // nothing tells which area to close up.
        Window* area = DockAreaOfBar(bar);
        RemoveFromArea(bar);
        bar->SetParent(window);
        d->floatingWindow = window;
        d->floatingFrame = frame;
        // A hidden bar gets a window that stays hidden too; ShowBar later shows both together.
        if (bar->IsShown()) {
            window->Show(kSwShowNoActivate);
        }
        if (area != nullptr) {
            RecalcDockLayout(FrameOfArea(area));
        }
    } else {
        d->floatingWindow->Move(
            {screenPoint.x, screenPoint.y, screenPoint.x + size.x, screenPoint.y + size.y});
    }
    // Done on both paths, since the bar leaves its place in an area or may have changed its size
    // while floating.
    bar->Move({0, 0, size.x, size.y});
    return true;
}

bool IsBarFloating(const Window* bar) {
    const ToolBarData* d = BarOf(bar);
    return d != nullptr && d->floatingWindow != nullptr;
}

// Searches the rows rather than looking at the parent, so the rows alone decide whether a bar
// counts as docked. The cast takes away the const of the map's key.
Window* DockAreaOfBar(const Window* bar) {
    if (!IsWindow(bar)) {
        return nullptr;
    }
    for (auto& [area, data] : Areas()) {
        for (const auto& row : data.rows) {
            if (std::find(row.begin(), row.end(), bar) != row.end()) {
                return const_cast<Window*>(area);
            }
        }
    }
    return nullptr;
}

std::vector<std::vector<Window*>> DockAreaRows(const Window* dockArea) {
    const DockAreaData* area = AreaOf(dockArea);
    return area != nullptr ? area->rows : std::vector<std::vector<Window*>>{};
}

void ShowBar(Window* bar, bool show, bool delay) {
    if (!IsWindow(bar)) {
        return;
    }
    bar->Show(show ? kSwShowNoActivate : kSwHide);
    if (ToolBarData* d = BarOf(bar); d != nullptr && d->floatingWindow != nullptr) {
        d->floatingWindow->Show(show ? kSwShowNoActivate : kSwHide);
        // A floating bar takes no room in the frame, so no dock layout is needed and delay has no
        // effect.
        return;
    }
    Window* frame = FrameOfBar(bar);
    if (frame == nullptr) {
        return;
    }
    if (!delay) {
        RecalcDockLayout(frame);
        return;
    }
    // The insert succeeds only for a frame not yet waiting, so hiding three bars with delay starts
    // one timer and gives one layout.
    if (PendingLayouts().insert(frame).second) {
        QTimer::singleShot(0, [frame]() {
            // Taken out before the layout, so a delayed change made while it runs can queue the
            // next one. The frame may have been destroyed since the timer started, hence the test
            // after it.
            PendingLayouts().erase(frame);
            if (IsWindow(frame)) {
                RecalcDockLayout(frame);
            }
        });
    }
}

void RecalcDockLayout(Window* frame) {
    if (!IsWindow(frame)) {
        return;
    }
    if (SendMessageTo(frame, kWmRecalcLayout) != 1) {
        LayoutDockAreas(frame, frame->ClientRect());
    }
}

// Each area cuts its strip from what the earlier ones left. In an 800 x 600 client a top area 30
// thick takes (0, 0, 800, 30), a left area 40 thick then takes (0, 30, 40, 600), and (40, 30, 800,
// 600) is the answer.
WindowRect LayoutDockAreas(Window* frame, const WindowRect& rect) {
    WindowRect left = rect;
    // top and bottom first, across the whole width; then the sides between them
    for (const int id : {kDockTop, kDockBottom, kDockLeft, kDockRight}) {
        Window* area = FindDockArea(frame, id);
        if (area == nullptr) {
            continue;
        }
        const bool horizontal = IsHorizontalDock(id);
        int thickness = 0;
        std::vector<std::pair<Window*, WindowRect>> places;
        for (const auto& row : AreaOf(area)->rows) {
            int along = 0;
            int rowThickness = 0;
            for (Window* bar : row) {
                // Hidden bars take no room but stay in their row; a row of hidden bars adds no
                // thickness.
                if (!bar->IsShown()) {
                    continue;
                }
                const WindowPoint size =
                    AskSize(bar, horizontal ? kBarSizeHorizontalDock : kBarSizeVerticalDock);
                // The places are in the area's own coordinates. Bars of 100 x 26 and 60 x 30 in
                // the first row of a top area start at x 0 and 100, and the second row starts at y
                // 30, the larger height. On the sides the two directions change roles.
                const WindowRect r =
                    horizontal ? WindowRect{along, thickness, along + size.x, thickness + size.y}
                               : WindowRect{thickness, along, thickness + size.x, along + size.y};
                places.emplace_back(bar, r);
                along += horizontal ? size.x : size.y;
                rowThickness = std::max(rowThickness, horizontal ? size.y : size.x);
            }
            thickness += rowThickness;
        }
        WindowRect areaRect;
        switch (id) {
        case kDockTop:
            areaRect = {left.left, left.top, left.right, left.top + thickness};
            left.top += thickness;
            break;
        case kDockBottom:
            areaRect = {left.left, left.bottom - thickness, left.right, left.bottom};
            left.bottom -= thickness;
            break;
        case kDockLeft:
            areaRect = {left.left, left.top, left.left + thickness, left.bottom};
            left.left += thickness;
            break;
        default:
            areaRect = {left.right - thickness, left.top, left.right, left.bottom};
            left.right -= thickness;
            break;
        }
        area->Move(areaRect);
        for (const auto& [bar, r] : places) {
            bar->Move(r);
        }
        // An area without visible bars is hidden. It must be shown again here when a bar comes
        // back, as no other step of the layout does so.
        area->Show(thickness > 0 ? kSwShowNoActivate : kSwHide);
    }
    return left;
}

// Row and place count hidden bars too, so a bar hidden now returns to the same place when the
// state is applied.
DockState GetDockState(const Window* frame) {
    DockState state;
    for (const int id : {kDockTop, kDockBottom, kDockLeft, kDockRight}) {
        const Window* area = FindDockArea(frame, id);
        if (area == nullptr) {
            continue;
        }
        const auto& rows = AreaOf(area)->rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t p = 0; p < rows[r].size(); ++p) {
                BarDockState s;
                s.id = rows[r][p]->Id();
                s.visible = rows[r][p]->IsShown();
                s.side = id;
                s.row = static_cast<int>(r);
                s.place = static_cast<int>(p);
                state.push_back(s);
            }
        }
    }
    for (const auto& [bar, data] : Bars()) {
        // Floating bars are in no area's rows, so they are found through their own data. They keep
        // side 0, and the point is the window's top left corner on the screen.
        if (data.floatingFrame == frame && data.floatingWindow != nullptr) {
            BarDockState s;
            s.id = bar->Id();
            s.visible = bar->IsShown();
            s.floating = true;
            const WindowRect r = data.floatingWindow->ScreenRect();
            s.floatPoint = {r.left, r.top};
            state.push_back(s);
        }
    }
    return state;
}

namespace {

// A bar belongs to the frame when it is docked in one of its areas, floats for it, or is its
// direct child, so one not yet docked is found as well. The first match is taken, so ids should
// differ within a frame.
Window* FindFrameBar(const Window* frame, int id) {
    for (const auto& [bar, data] : Bars()) {
        if (bar->Id() != id) {
            continue;
        }
        Window* b = const_cast<Window*>(bar);
        Window* area = DockAreaOfBar(b);
        if ((area != nullptr && area->Parent() == frame) || data.floatingFrame == frame ||
            bar->Parent() == frame) {
            return b;
        }
    }
    return nullptr;
}

} // namespace

// Works in two passes. The first finds the bars and checks the sides without changing anything;
// only when that succeeds are the rows cleared and filled again, with one layout at the end.
bool ApplyDockState(Window* frame, const DockState& state) {
    std::vector<Window*> bars;
    for (const BarDockState& s : state) {
        Window* bar = FindFrameBar(frame, s.id);
        if (bar == nullptr || (!s.floating && FindDockArea(frame, s.side) == nullptr)) {
            return false;
        }
        bars.push_back(bar);
    }
    // docked bars in area, row and place order
    std::vector<std::size_t> order(state.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Indexes are sorted, not entries, so state[i] and bars[i] still belong together. False sorts
    // before true, which puts docked bars ahead of floating ones; entries with equal places keep
    // the order they have in the state.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const BarDockState& x = state[a];
        const BarDockState& y = state[b];
        return std::tie(x.floating, x.side, x.row, x.place) <
               std::tie(y.floating, y.side, y.row, y.place);
    });
    for (auto& [area, data] : Areas()) {
        if (area->Parent() == frame) {
            data.rows.clear();
        }
    }
    for (const std::size_t i : order) {
        const BarDockState& s = state[i];
        Window* bar = bars[i];
        bar->Show(s.visible ? kSwShowNoActivate : kSwHide);
        if (s.floating) {
            FloatBar(frame, bar, s.floatPoint);
            continue;
        }
        Window* area = FindDockArea(frame, s.side);
        RemoveFromArea(bar);
        PutIntoArea(area, bar);
        auto& rows = Areas()[area].rows;
        // The row is made when it does not exist yet. The bar goes at its end, which gives the
        // right place because the entries come sorted.
        if (rows.size() <= static_cast<std::size_t>(s.row)) {
            rows.resize(static_cast<std::size_t>(s.row) + 1);
        }
        rows[static_cast<std::size_t>(s.row)].push_back(bar);
    }
    for (auto& [area, data] : Areas()) {
        if (area->Parent() == frame) {
            // A state may skip a row number: with one bar in row 0 and one in row 2, the empty row
            // between them goes and the second bar ends in row 1.
            std::erase_if(data.rows, [](const std::vector<Window*>& r) { return r.empty(); });
        }
    }
    RecalcDockLayout(frame);
    return true;
}

namespace {

SettingValue Dword(std::int64_t value) {
    SettingValue v;
    v.kind = SettingKind::kDword;
    // Negative numbers wrap to 32 bits and ReadDword's cast turns them back: -5 is stored as
    // 4294967291 and read as -5. A floating point left of the main screen needs this.
    v.dword = static_cast<std::uint32_t>(value);
    return v;
}

// A missing value and one of another kind both give false and leave out as it was.
bool ReadDword(const std::string& key, const char* name, std::int32_t* out) {
    const std::optional<SettingValue> v = ReadSetting(key, name);
    if (!v || v->kind != SettingKind::kDword) {
        return false;
    }
    *out = static_cast<std::int32_t>(v->dword);
    return true;
}

// The order of these names is the order of the value lists in WriteDockState and ReadDockState; a
// new name needs its value at the same position in both.
const char* const kBarValues[] = {"BarID", "Visible",  "Side",   "Row",
                                  "Place", "Floating", "FloatX", "FloatY"};

} // namespace

bool WriteDockState(const std::string& name, const DockState& state) {
    const std::string summary = name + "-Summary";
    // The summary goes first and is written last, so a write cut short leaves no count and
    // ReadDockState refuses the state instead of reading half of it.
    DeleteSettingsKey(summary);
    // Removes the old entries up to the first missing number, so a shorter state does not leave
    // those of a longer one behind.
    for (int i = 0; SettingsKeyExists(name + "-Bar" + std::to_string(i)); ++i) {
        DeleteSettingsKey(name + "-Bar" + std::to_string(i));
    }
    bool ok = true;
    for (std::size_t i = 0; i < state.size(); ++i) {
        const BarDockState& s = state[i];
        const std::string key = name + "-Bar" + std::to_string(i);
        const std::int64_t values[] = {s.id,    s.visible,  s.side,         s.row,
                                       s.place, s.floating, s.floatPoint.x, s.floatPoint.y};
        for (std::size_t v = 0; v < std::size(values); ++v) {
            // The write stands before the && so that it is still tried after an earlier failure;
            // ok stays false once one has failed.
            ok = WriteSetting(key, kBarValues[v], Dword(values[v])) && ok;
        }
    }
    ok = WriteSetting(summary, "Bars", Dword(static_cast<std::int64_t>(state.size()))) && ok;
    return ok;
}

bool ReadDockState(const std::string& name, DockState* state) {
    state->clear();
    std::int32_t count = 0;
    // The count comes from the store and drives the loop below, so it has to lie from 0 to 1000.
    if (!ReadDword(name + "-Summary", "Bars", &count) || count < 0 || count > 1000) {
        return false;
    }
    // Entries gather in a list of their own and reach the caller only when the last one is good,
    // so a failure halfway leaves the caller's state empty.
    DockState read;
    for (int i = 0; i < count; ++i) {
        const std::string key = name + "-Bar" + std::to_string(i);
        std::int32_t values[std::size(kBarValues)] = {};
        for (std::size_t v = 0; v < std::size(kBarValues); ++v) {
            if (!ReadDword(key, kBarValues[v], &values[v])) {
                return false;
            }
        }
        BarDockState s;
        s.id = values[0];
        s.visible = values[1] != 0;
        s.side = values[2];
        s.row = values[3];
        s.place = values[4];
        s.floating = values[5] != 0;
        s.floatPoint = {values[6], values[7]};
        // ApplyDockState grows an area's rows up to the stored number, so the row must be from 0
        // to 1000. Side, row and place do not matter for a floating bar and are not checked there.
        if (!s.floating && (!IsDockAreaId(s.side) || s.row < 0 || s.row > 1000 || s.place < 0)) {
            return false;
        }
        read.push_back(s);
    }
    *state = std::move(read);
    return true;
}

} // namespace platform
