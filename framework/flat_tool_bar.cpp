// Flat toolbars: sizes measured button by button, the bisections of the bar's length, the
// flat flag shared by all bars, borders and grip bar.
#include "framework/flat_tool_bar.h"

#include <algorithm>
#include <optional>

#include "framework/status_bar.h"
#include "platform/dc.h"
#include "platform/dib.h"
#include "platform/draw_objects.h"
#include "platform/image_list.h"
#include "platform/resources.h"
#include "platform/window_surface.h"

namespace {

constexpr int kBarInset = 2; // the bar's own room around its buttons, each side
constexpr int kGripRoom = 8; // the grip bar's room at the leading edge of a docked bar
// Used as a width that stands for no limit: WrapButtons breaks no row whose buttons add up to this
// much or less, so the bar stays on one row.
constexpr int kWideLength = 32767;

// Minus one marks the version as not yet asked for. The function-local static is handed out by
// reference, so Version can fill it in and ForgetCommonControlsVersion can clear it.
int& StoredVersion() {
    static int version = -1;
    return version;
}

int& FlatFlag() { // -1 until first asked
    static int flag = -1;
    return flag;
}

int Version() {
    if (StoredVersion() < 0) {
        StoredVersion() = platform::CommonControlsVersion();
    }
    return StoredVersion();
}

bool Visible(const platform::ToolButton& b) {
    return (b.state & platform::kButtonHidden) == 0;
}

bool Separator(const platform::ToolButton& b) {
    return (b.style & platform::kButtonSeparator) != 0;
}

// Right and bottom are exclusive, as for FillRect: left 3 and right 4 paint one column. An empty
// or inverted rectangle paints nothing, so callers may pass edges of very small bars unchecked.
void FillColumn(platform::Dc& dc, int left, int top, int right, int bottom, int colourIndex) {
    if (right <= left || bottom <= top) {
        return;
    }
    const platform::OwnedObject brush(
        platform::CreateSolidBrush(platform::SystemColour(colourIndex)));
    dc.FillRect({left, top, right, bottom}, brush.Get());
}

// A raised 3-D frame: highlight top and left, shadow right and bottom.
void RaisedFrame(platform::Dc& dc, const platform::WindowRect& r) {
    // The two highlight strokes stop one pixel short of the right and bottom edges, which leaves
    // the top right and bottom left corners to the shadow strokes.
    FillColumn(dc, r.left, r.top, r.right - 1, r.top + 1, platform::kColourButtonHighlight);
    FillColumn(dc, r.left, r.top, r.left + 1, r.bottom - 1, platform::kColourButtonHighlight);
    FillColumn(dc, r.left, r.bottom - 1, r.right, r.bottom, platform::kColourButtonShadow);
    FillColumn(dc, r.right - 1, r.top, r.right, r.bottom, platform::kColourButtonShadow);
}

} // namespace

// ---- TFlatCmdUI ----

TFlatCmdUI::TFlatCmdUI(TFlatToolBar* toolBar, int buttonIndex, int commandId)
    : TCmdUI(commandId), bar(toolBar), index(buttonIndex) {}

// Works by reading the whole button, changing its state bits and writing it back through
// SetButton, which drops the write when nothing changed. An index without a button changes nothing
// on the bar.
void TFlatCmdUI::Enable(bool on) {
    TCmdUI::Enable(on);
    platform::ToolButton button;
    if (!bar->GetButton(index, &button)) {
        return;
    }
    if (on) {
        button.state |= platform::kButtonEnabled;
    } else {
        // The pressed bit goes together with the enabled bit, so a button disabled while it is
        // held down does not stay drawn as pressed.
        button.state &=
            static_cast<std::uint8_t>(~(platform::kButtonEnabled | platform::kButtonPressed));
    }
    bar->SetButton(index, button);
}

// State 1 checks the button, 2 makes it indeterminate, and other values clear both marks. Both
// bits are cleared first because they exclude each other: going from 1 to 2 must not leave the
// button checked as well.
void TFlatCmdUI::SetCheck(int state) {
    platform::ToolButton button;
    if (!bar->GetButton(index, &button)) {
        return;
    }
    const std::uint8_t before = button.state;
    button.state &=
        static_cast<std::uint8_t>(~(platform::kButtonChecked | platform::kButtonIndeterminate));
    if (state == 1) {
        button.state |= platform::kButtonChecked;
    } else if (state == 2) {
        button.state |= platform::kButtonIndeterminate;
    }
    // The whole bar is repainted here, so this happens only on a real change. OnUpdateCmdUI comes
    // through for the same buttons again and again, and repainting for an unchanged check would
    // make the bar flicker.
    if (button.state != before) {
        bar->SetButton(index, button);
        bar->GetSafeHwnd()->Invalidate(true);
    }
}

void TFlatCmdUI::SetRadio(bool on) {
    SetCheck(on ? 1 : 0);
}

// Button captions are not driven by command updates, so a handler that sets a text leaves the bar
// as it is.
void TFlatCmdUI::SetText(const std::string& /*text*/) {}

// ---- TFlatToolBar ----

TFlatToolBar::~TFlatToolBar() {
    // The object is detached first, so the window's destruction no longer reaches a half-destroyed
    // object. The image list goes last because the window's image drawer refers to it for as long
    // as the window exists.
    if (platform::Window* window = GetSafeHwnd()) {
        Detach();
        platform::DestroyWindow(window);
    }
    platform::DestroyImageList(images);
}

// Needs an existing window, so CreateBar comes first. The result is false when the resource is not
// found or its buttons cannot be made; otherwise the flat look is applied again to the newly
// filled bar.
bool TFlatToolBar::LoadToolBar(int resourceId) {
    const platform::ToolbarResource* resource = platform::FindToolbar(resourceId);
    if (resource == nullptr ||
        !SetButtonsFromBitmap(resourceId, resource->width, resource->height, resource->commands)) {
        return false;
    }
    SetFlat(IsFlat(), false);
    return true;
}

// Builds the new image list completely before it touches the bar, so a failure up to that point
// leaves the old buttons and images in use. In the command list 0 stands for a separator.
bool TFlatToolBar::SetButtonsFromBitmap(int bitmapId, int imageWidth, int imageHeight,
                                        const std::vector<int>& commands) {
    platform::Window* window = GetSafeHwnd();
    if (window == nullptr) {
        return false;
    }
    const platform::OwnedObject bitmap(platform::LoadBitmapResource(bitmapId));
    const platform::ImageListHandle list =
        platform::MapButtonColours(bitmap.Get())
            ? platform::CreateImageList(imageWidth, imageHeight, true, 0, 4)
            : 0;
    // the bitmap's grey background, mapped to the face colour, is transparent
    if (list == 0 ||
        platform::AddMaskedImages(list, bitmap.Get(),
                                  platform::SystemColour(platform::kColourButtonFace)) < 0) {
        platform::DestroyImageList(list);
        return false;
    }
    // Deleting from the end keeps the index valid without renumbering the buttons that remain.
    while (ButtonCount() > 0) {
        platform::DeleteToolBarButton(window, ButtonCount() - 1);
    }
    int image = 0;
    for (const int command : commands) {
        platform::ToolButton button;
        button.command = command;
        if (command == 0) {
            button.style = platform::kButtonSeparator;
        } else {
            // Images are numbered without the separators, as the bitmap holds no picture for them.
            // Commands 101, 0, 102 give image 0, a separator and image 1, although the last button
            // has index 2.
            button.image = image++;
        }
        platform::InsertToolBarButton(window, ButtonCount(), button);
    }
    platform::SetToolBarSizes(window, imageWidth + 7, imageHeight + 7, imageWidth, imageHeight);
    // The drawer captures the list handle by value, not the member, so it keeps drawing from this
    // list until another drawer replaces it. Disabled buttons are drawn through a temporary icon,
    // which has to be destroyed after each drawing.
    platform::SetToolBarImageDrawer(
        window, [list](platform::Dc& dc, int index, platform::WindowPoint at, bool disabled) {
            if (!disabled) {
                platform::DrawImage(list, index, dc, at.x, at.y);
                return;
            }
            const platform::IconHandle icon = platform::ExtractIcon(list, index);
            platform::DrawIcon(dc, at.x, at.y, icon, true);
            platform::DestroyIcon(icon);
        });
    // The old list may go only now, when the drawer that used it has been replaced. Destroying it
    // earlier would leave the window with a drawer on a dead handle.
    platform::DestroyImageList(images);
    images = list;
    return true;
}

// Creates the window once: a second call, or a parent that is no window, answers false. When
// attaching fails the new window is destroyed again, so the object is left without one.
bool TFlatToolBar::CreateBar(platform::Window* parent, std::uint32_t style, int id) {
    if (GetSafeHwnd() != nullptr || !platform::IsWindow(parent)) {
        return false;
    }
    platform::WindowCreation creation;
    // The style argument carries two sets of bits. The high word holds window styles and goes into
    // the creation; the low word holds bar styles and is stored by SetBarStyle below. 0x50001234
    // is split into 0x50000000 and 0x1234.
    creation.style = (style & 0xFFFF0000u) | platform::kWsChild;
    creation.id = id;
    creation.parent = parent;
    platform::Window* window = platform::CreateToolBar(creation);
    if (window == nullptr || !Attach(window)) {
        platform::DestroyWindow(window);
        return false;
    }
    frame = parent;
    window->SetOwner(parent); // commands and prompts go to the frame wherever the bar docks
    platform::SetBarStyle(window, style & 0xFFFFu);
    if (IsFlat()) {
        platform::SetToolBarDropArrows(window, true);
    }
    SetFlat(IsFlat(), false);
    // SetFlat returns before its own margin update when the controls are too old for flat bars, so
    // the margins are set here for that case too.
    UpdateMargins();
    return true;
}

std::uint32_t TFlatToolBar::GetBarStyle() const {
    return platform::GetBarStyle(GetSafeHwnd());
}

// The border bits and the alignment bits enter into the margins, so these must be worked out again
// after a style change.
void TFlatToolBar::SetBarStyle(std::uint32_t style) {
    platform::SetBarStyle(GetSafeHwnd(), style);
    UpdateMargins();
}

bool TFlatToolBar::IsFlatSupported() {
    return Version() > 470;
}

// The first call settles the default from the version of the controls; after that the stored flag
// counts, including a choice made through SetFlat.
bool TFlatToolBar::IsFlat() {
    if (FlatFlag() < 0) {
        FlatFlag() = IsFlatSupported() ? 1 : 0;
    }
    return FlatFlag() != 0;
}

// Both values go back to unknown together, because the default of the flag is derived from the
// version. A choice made through SetFlat is forgotten as well.
void TFlatToolBar::ForgetCommonControlsVersion() {
    StoredVersion() = -1;
    FlatFlag() = -1;
}

// With controls up to 470 the call is ignored and the shared flag stays as it was. Otherwise the
// flag changes even without a window, so it also serves bars created later, while the restyling
// below is applied to this bar's window.
void TFlatToolBar::SetFlat(bool flat, bool redraw) {
    if (Version() <= 470) {
        return;
    }
    FlatFlag() = flat ? 1 : 0;
    platform::Window* window = GetSafeHwnd();
    if (window == nullptr) {
        return;
    }
    platform::SetToolBarFlat(window, flat);
    platform::SetToolBarDropArrows(window, flat);
    UpdateMargins();
    if (redraw) {
        // The margins may have changed the bar's size, so the frame lays out its docked bars
        // before the repaint.
        platform::RecalcDockLayout(frame);
        window->Invalidate(true);
        window->UpdateNow();
    }
}

bool TFlatToolBar::GetButton(int index, platform::ToolButton* button) const {
    return platform::GetToolBarButton(GetSafeHwnd(), index, button);
}

void TFlatToolBar::SetButton(int index, const platform::ToolButton& button) {
    platform::ToolButton current;
    if (!GetButton(index, &current)) {
        return;
    }
    if (button != current) {
        platform::SetToolBarButton(GetSafeHwnd(), index, button);
    }
}

// The loop does not stop at the first match, so a command that appears on several buttons gets the
// style on each of them.
void TFlatToolBar::SetDropDownButton(int commandId) {
    for (int i = 0; i < ButtonCount(); ++i) {
        platform::ToolButton button;
        if (GetButton(i, &button) && button.command == commandId) {
            button.style |= platform::kButtonDropDown;
            SetButton(i, button);
        }
    }
}

int TFlatToolBar::ButtonCount() const {
    return platform::ToolBarButtonCount(GetSafeHwnd());
}

// Takes a copy of the buttons and their current rectangles. The layout methods try out wrap flags
// on this copy, and the window sees nothing of it until CalcLayout commits the result.
TBarButtons TFlatToolBar::ReadButtons() const {
    TBarButtons buttons;
    buttons.version = Version();
    buttons.dropDownWidth = dropDownWidth;
    for (int i = 0; i < ButtonCount(); ++i) {
        platform::ToolButton button;
        GetButton(i, &button);
        buttons.records.push_back(button);
        buttons.rects.push_back(platform::ToolBarItemRect(GetSafeHwnd(), i));
    }
    return buttons;
}

TBarSize TFlatToolBar::GetButtonSize(const TBarButtons& buttons, int i) {
    const platform::WindowRect& r = buttons.rects[static_cast<std::size_t>(i)];
    const platform::ToolButton& b = buttons.records[static_cast<std::size_t>(i)];
    TBarSize size{r.Width(), r.Height()};
    // A separator that ends a row takes no width and becomes a gap between rows, with a height
    // that depends on the controls' version. One of 8 by 22 pixels counts as 0 by 19 for version
    // 470, as 0 by 22 for 471 and as 0 by 8 for others.
    if (b.state & platform::kButtonWrap) {
        if (Separator(b)) {
            if (buttons.version == 470) {
                size.cy -= 3;
            } else if (buttons.version != 471) {
                size.cy = size.cx;
            }
            size.cx = 0;
        } else if ((b.style & platform::kButtonDropDown) && !buttons.dropDownWidth) {
            size.cx = 0;
        }
    }
    return size;
}

// Adds up the rows as the wrap flags stand, skipping hidden buttons. Two buttons of 23 by 22, a
// wrapped separator counting as 0 by 8 and a third such button give a first row 46 wide, a second
// row starting at 22 + 8 = 30, and a total of 46 by 52.
TBarSize TFlatToolBar::CalcWrappedSize(const TBarButtons& buttons) {
    TBarSize result;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (std::size_t i = 0; i < buttons.records.size(); ++i) {
        const platform::ToolButton& b = buttons.records[i];
        if (!Visible(b)) {
            continue;
        }
        const TBarSize size = GetButtonSize(buttons, static_cast<int>(i));
        rowHeight = std::max(rowHeight, size.cy);
        x += size.cx;
        result.cx = std::max(result.cx, x);
        result.cy = std::max(result.cy, y + size.cy);
        if (b.state & platform::kButtonWrap) {
            y += rowHeight + (Separator(b) ? size.cy : 0);
            x = 0;
            rowHeight = 0;
        }
    }
    return result;
}

// Sets the wrap flags afresh for a width and returns the number of rows, which is 1 for an empty
// bar. The flag sits on the last button of a row. With widths 23, 23, separator 8, 23 and a width
// of 60, the last button would reach 77, so the separator gets the flag and two rows result.
int TFlatToolBar::WrapButtons(TBarButtons* buttons, int width) {
    auto& records = buttons->records;
    const int count = static_cast<int>(records.size());
    const auto wrapped = [&](int j) { return (records[j].state & platform::kButtonWrap) != 0; };
    int wraps = 0;
    int x = 0;
    for (int i = 0; i < count; ++i) {
        // The old flag is cleared before measuring, because GetButtonSize gives a wrapped
        // separator no width and it would seem to fit anywhere.
        records[i].state &= static_cast<std::uint8_t>(~platform::kButtonWrap);
        if (!Visible(records[i])) {
            continue;
        }
        const int dx = GetButtonSize(*buttons, i).cx;
        if (x + dx <= width) {
            x += dx;
            continue;
        }
        int at = -1;
        // the last visible separator that is no control's placeholder, back to the last wrap
        for (int j = i; j >= 0 && !wrapped(j); --j) {
            if (Separator(records[j]) && records[j].command == 0 && Visible(records[j])) {
                at = j;
                break;
            }
        }
        if (at < 0) { // else the last visible button before it that is no placeholder
            for (int j = i - 1; j >= 0 && !wrapped(j); --j) {
                if (!Visible(records[j]) || (Separator(records[j]) && records[j].command != 0)) {
                    continue;
                }
                at = j;
                break;
            }
        }
        // Nothing in this row can carry the break, for instance when its first button alone is
        // wider than the limit. The button stays and the row runs over the width.
        if (at < 0) {
            x += dx;
            continue;
        }
        records[at].state |= platform::kButtonWrap;
        ++wraps;
        // Scanning resumes just after the break, so the buttons between it and the overflow are
        // measured again for the new row. The backward searches stop at a wrapped button, so the
        // same break is not chosen twice and the loop ends.
        i = at;
        x = 0;
    }
    return wraps + 1;
}

void TFlatToolBar::SizeToolBar(TBarButtons* buttons, int length, bool vertical) {
    // For a given height the width is searched between one button per row as far as possible and a
    // single long row. A layout that is too tall raises the lower bound, one that is too low
    // reduces the upper bound, and an exact height ends the search.
    if (vertical) {
        WrapButtons(buttons, 0);
        TBarSize smallest = CalcWrappedSize(*buttons);
        WrapButtons(buttons, kWideLength);
        TBarSize largest = CalcWrappedSize(*buttons);
        while (smallest.cx < largest.cx) {
            WrapButtons(buttons, (smallest.cx + largest.cx) / 2);
            const TBarSize middle = CalcWrappedSize(*buttons);
            if (middle.cy > length) {
                // Halving rounds down and can arrive at the lower bound again. The search would
                // then make no progress, so the upper bound is used.
                if (middle == smallest) {
                    WrapButtons(buttons, largest.cx);
                    return;
                }
                smallest = middle;
            } else if (middle.cy < length) {
                largest = middle;
            } else {
                return;
            }
        }
        return;
    }
    // Finds the narrowest width that needs no more rows than the given length does. For widths 23,
    // 23, separator 8, 23 and length 60 the target is two rows; width 45 needs three and 46 still
    // two, so the search ends at 46.
    const int target = WrapButtons(buttons, length);
    if (WrapButtons(buttons, 0) != target) {
        int low = 0;
        int high = length;
        while (low < high) {
            const int middle = (low + high) / 2;
            if (WrapButtons(buttons, middle) == target) {
                high = middle;
            } else {
                if (low == middle) {
                    WrapButtons(buttons, high);
                    break;
                }
                low = middle;
            }
        }
    }
    // Wraps once more at the width of the widest row actually formed. This also covers the case
    // where width 0 already gives the target number of rows and the search was skipped.
    WrapButtons(buttons, CalcWrappedSize(*buttons).cx);
}

// Measures a copy of the buttons and writes to the window only with kLayoutCommit. The order of
// the tests matters: the remembered width and the docked modes come before an explicit length, and
// -1 means that no length was given. Without a window the size is empty.
TBarSize TFlatToolBar::CalcLayout(unsigned mode, int length) {
    platform::Window* window = GetSafeHwnd();
    if (window == nullptr) {
        return {};
    }
    const platform::WindowRect margins = platform::ToolBarMargins(window);
    const int insideX = margins.left + margins.right;
    const int insideY = margins.top + margins.bottom;
    const std::uint32_t style = GetBarStyle();
    const bool dynamic = (style & platform::kBarSizeDynamic) != 0;
    TBarButtons buttons = ReadButtons();
    TBarSize size;
    if (!buttons.records.empty()) {
        if (dynamic && (mode & kLayoutMruWidth)) {
            SizeToolBar(&buttons, mruWidth, false);
        } else if (dynamic && (mode & kLayoutHorzDock)) {
            SizeToolBar(&buttons, kWideLength, false);
        } else if (dynamic && (mode & kLayoutVertDock)) {
            SizeToolBar(&buttons, 0, false);
        } else if (dynamic && length != -1) {
            const bool lengthY = (mode & kLayoutLengthY) != 0;
            // The given length includes the margins while SizeToolBar counts buttons only. With
            // margins of 2 on both sides, a length of 100 leaves 96 for the buttons.
            SizeToolBar(&buttons, length - (lengthY ? insideY : insideX), lengthY);
        } else if (dynamic && (style & platform::kBarFloating)) {
            SizeToolBar(&buttons, mruWidth, false);
        } else {
            SizeToolBar(&buttons, (mode & kLayoutHorz) ? kWideLength : 0, false);
        }
        size = CalcWrappedSize(buttons);
        if (mode & kLayoutCommit) {
            // The rectangles are read before the flags are written, since the controls below are
            // moved by the difference between old and new positions.
            const TBarButtons before = ReadButtons();
            for (std::size_t i = 0; i < buttons.records.size(); ++i) {
                if (buttons.records[i].state != before.records[i].state) {
                    SetButton(static_cast<int>(i), buttons.records[i]);
                }
            }
            // controls on separators with a command id move with their separator
            for (std::size_t i = 0; i < buttons.records.size(); ++i) {
                const platform::ToolButton& b = buttons.records[i];
                platform::Window* control =
                    Separator(b) && b.command != 0 ? window->ChildById(b.command) : nullptr;
                if (control == nullptr) {
                    continue;
                }
                // Read after all changed flags are in the window, because a wrap early in the bar
                // shifts the separators behind it. A separator that goes from (50, 2) to (2, 30)
                // moves its control by -48 and 28.
                const platform::WindowRect now =
                    platform::ToolBarItemRect(window, static_cast<int>(i));
                const int dx = now.left - before.rects[i].left;
                const int dy = now.top - before.rects[i].top;
                if (dx != 0 || dy != 0) {
                    const platform::WindowPoint at = window->ScreenToClient(
                        {control->ScreenRect().left, control->ScreenRect().top});
                    const platform::WindowRect c = control->ClientRect();
                    control->Move(
                        {at.x + dx, at.y + dy, at.x + dx + c.right, at.y + dy + c.bottom});
                }
            }
            size = CalcWrappedSize(ReadButtons()); // as the bar now lays its rows out
            if (dynamic && (style & platform::kBarFloating)) {
                // Kept without the margins, which are added further down; SizeToolBar later takes
                // this value as a width for the buttons alone.
                mruWidth = size.cx;
            }
        }
    }
    size.cx += insideX;
    size.cy += insideY;
    return size;
}

TBarSize TFlatToolBar::CalcFixedLayout(bool stretch, bool horizontal) {
    return CalcLayout((stretch ? kLayoutStretch : 0u) | (horizontal ? kLayoutHorz : 0u), -1);
}

// A flat bar asked for its docked size, with no length and nothing to commit, is measured as a
// fixed bar. Requests that commit or ask for the remembered width go through CalcLayout with their
// mode intact.
TBarSize TFlatToolBar::CalcDynamicLayout(int length, unsigned mode) {
    if (IsFlat() && length == -1 && !(mode & (kLayoutMruWidth | kLayoutCommit)) &&
        (mode & (kLayoutHorzDock | kLayoutVertDock))) {
        return CalcFixedLayout((mode & kLayoutStretch) != 0, (mode & kLayoutHorzDock) != 0);
    }
    return CalcLayout(mode, length);
}

void TFlatToolBar::OnUpdateCmdUI(TCmdTarget* target, bool disableIfNoHandler) {
    for (int i = 0; i < ButtonCount(); ++i) {
        platform::ToolButton button;
        // Separators have no state to update. The controls that stand on some of them get their
        // turn through UpdateWindowControls after the loop.
        if (!GetButton(i, &button) || Separator(button)) {
            continue;
        }
        TFlatCmdUI ui(this, i, button.command);
        // The bar itself is asked first; when it answers true, the target does not see this
        // command.
        if (OnUpdateCommand(&ui)) {
            continue;
        }
        ui.DoUpdate(target, disableIfNoHandler);
    }
    UpdateWindowControls(GetSafeHwnd(), target, disableIfNoHandler);
}

bool TFlatToolBar::IsFloating() const {
    return platform::IsBarFloating(GetSafeHwnd());
}

// The dock area decides when the bar lies in one. Otherwise the alignment bits do, and a bar
// aligned neither left nor right counts as horizontal.
bool TFlatToolBar::IsHorizontalDocked() const {
    if (const platform::Window* area = platform::DockAreaOfBar(GetSafeHwnd())) {
        return platform::IsHorizontalDock(area->Id());
    }
    return (GetBarStyle() & (platform::kBarAlignLeft | platform::kBarAlignRight)) == 0;
}

// Must run again when style, flat flag or docking changes, as CalcLayout reads the margins back
// from the window. A flat bar docked horizontally with a left border and a grip gets 2 + 1 + 8 =
// 11 on the left.
void TFlatToolBar::UpdateMargins() {
    platform::Window* window = GetSafeHwnd();
    if (window == nullptr) {
        return;
    }
    const std::uint32_t style = GetBarStyle();
    platform::WindowRect m{kBarInset, kBarInset, kBarInset, kBarInset};
    if (IsFlat()) {
        m.left += (style & platform::kBarBorderLeft) ? 1 : 0;
        m.top += (style & platform::kBarBorderTop) ? 1 : 0;
        m.right += (style & platform::kBarBorderRight) ? 1 : 0;
        m.bottom += (style & platform::kBarBorderBottom) ? 1 : 0;
        if (gripper && !IsFloating()) {
            (IsHorizontalDocked() ? m.left : m.top) += kGripRoom;
        }
    }
    platform::SetToolBarMargins(window, m);
}

// The highlight is painted after the shadow and so takes the corners they share. On return the
// rectangle is reduced by the borders drawn, one pixel for each.
void TFlatToolBar::DrawBorders(platform::WindowRect* rect) {
    platform::Dc& dc = GetSafeHwnd()->Surface().Device();
    const std::uint32_t style = GetBarStyle();
    platform::WindowRect& r = *rect;
    if (style & platform::kBarBorderRight) {
        FillColumn(dc, r.right - 1, r.top, r.right, r.bottom, platform::kColourButtonShadow);
    }
    if (style & platform::kBarBorderBottom) {
        FillColumn(dc, r.left, r.bottom - 1, r.right, r.bottom, platform::kColourButtonShadow);
    }
    if (style & platform::kBarBorderTop) {
        FillColumn(dc, r.left, r.top, r.right, r.top + 1, platform::kColourButtonHighlight);
    }
    if (style & platform::kBarBorderLeft) {
        FillColumn(dc, r.left, r.top, r.left + 1, r.bottom, platform::kColourButtonHighlight);
    }
    r.left += (style & platform::kBarBorderLeft) ? 1 : 0;
    r.top += (style & platform::kBarBorderTop) ? 1 : 0;
    r.right -= (style & platform::kBarBorderRight) ? 1 : 0;
    r.bottom -= (style & platform::kBarBorderBottom) ? 1 : 0;
}

void TFlatToolBar::DrawGripper(const platform::WindowRect& rect) {
    if (!gripper || IsFloating()) {
        return;
    }
    platform::Dc& dc = GetSafeHwnd()->Surface().Device();
    if (IsHorizontalDocked()) {
        // Two bars, each 3 pixels wide with one pixel between them, cover columns 3 to 5 and 7 to
        // 9. They end where the buttons begin when the left margin is 2 + 8 = 10.
        platform::WindowRect grip{rect.left + 3, rect.top + 3, rect.left + 6, rect.bottom - 3};
        RaisedFrame(dc, grip);
        grip.left += 4;
        grip.right += 4;
        RaisedFrame(dc, grip);
    } else {
        platform::WindowRect grip{rect.left + 4, rect.top + 4, rect.right - 4, rect.top + 7};
        RaisedFrame(dc, grip);
        grip.top += 4;
        grip.bottom += 4;
        RaisedFrame(dc, grip);
    }
}

void TFlatToolBar::DrawNonClient() {
    const platform::WindowRect whole = GetSafeHwnd()->ClientRect();
    platform::WindowRect inside = whole;
    DrawBorders(&inside);
    DrawGripper(whole);
}

void TFlatToolBar::OnPaint() {
    // The control paints first, so that its own drawing does not cover the borders and the grip.
    Default(); // the buttons
    if (IsFlat()) {
        DrawNonClient();
    } else {
        platform::WindowRect whole = GetSafeHwnd()->ClientRect();
        DrawBorders(&whole);
    }
}

// The frame may show the prompt itself and says so by answering 1. Otherwise the bar writes to the
// status line, and command 0 puts back the text that stood there before.
void TFlatToolBar::OnSetMessageString(int command) {
    if (SendMessageTo(frame, platform::kWmSetMessageString, static_cast<std::uintptr_t>(command)) ==
        1) {
        return;
    }
    if (command == 0) {
        if (promptShown) {
            SetStatusText(textBeforePrompt);
            promptShown = false;
        }
        return;
    }
    const std::optional<std::string> entry = platform::FindTableString(command);
    // The prompt is the part before the line break, so "Open a file\nOpen" shows "Open a file". A
    // string without a break is shown whole, and a command without a string gives an empty prompt.
    const std::string prompt = entry ? entry->substr(0, entry->find('\n')) : std::string();
    // The old text is saved only for the first prompt. When the pointer moves from one button to
    // the next, the status line already holds a prompt, and saving that would lose the real text.
    if (!promptShown) {
        textBeforePrompt = GetStatusText();
        promptShown = true;
    }
    SetStatusText(prompt);
}

std::intptr_t TFlatToolBar::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (code) {
    case platform::kWmQueryBarSize: {
        // The size query also applies the layout, so the rows in the window match the size
        // returned. With this bit set CalcDynamicLayout does not take its shortcut to the fixed
        // layout.
        unsigned mode = kLayoutCommit;
        if (wParam & platform::kBarSizeHorizontalDock) {
            mode |= kLayoutHorz | kLayoutHorzDock;
        } else if (wParam & platform::kBarSizeVerticalDock) {
            mode |= kLayoutVertDock;
        } else {
            mode |= kLayoutHorz | kLayoutMruWidth;
        }
        // The grip's room depends on whether and how the bar is docked, which may have changed
        // since the last query, so the margins are renewed before measuring.
        UpdateMargins();
        const TBarSize size = CalcDynamicLayout(static_cast<int>(lParam), mode);
        return platform::MakeLParam(size.cx, size.cy);
    }
    case platform::kWmSetMessageString:
        OnSetMessageString(static_cast<int>(wParam));
        return 0;
    default:
        return TWindowItem::WindowProc(code, wParam, lParam);
    }
}
