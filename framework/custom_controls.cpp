// The control picture, the picture button, the colour and link statics, the ellipsis text and
// the picture static.
#include "framework/custom_controls.h"

#include <algorithm>

#include "drawing/bit_icon.h"
#include "drawing/graphics_port.h"
#include "foundation/system_info.h"
#include "framework/drag_tracker.h"
#include "platform/bitmap.h"
#include "platform/cursor.h"
#include "platform/desktop_link.h"
#include "platform/dialog.h"
#include "platform/dib.h"
#include "platform/font.h"
#include "platform/keys.h"
#include "platform/window_surface.h"

namespace {

constexpr const char* kPictureButtonClass = "TPictureButton";
constexpr std::uint32_t kStyleGroup = platform::kWsGroup;

// A negative amount shrinks the rectangle, which TrackMouse, PaintFace and the focus mark rely on:
// {0, 0, 40, 40} by -2 gives {2, 2, 38, 38}.
platform::Rect Grown(const platform::Rect& r, std::int32_t by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// The right and bottom edges lie outside, so a rectangle 0..40 holds the points 0 to 39, and an
// empty rectangle holds none.
bool Inside(const platform::Rect& r, platform::Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

platform::Rect ClientOf(const platform::Window* w) {
    const platform::WindowRect c = w->ClientRect();
    return {0, 0, c.Width(), c.Height()};
}

} // namespace

// ---- TControlPicture ----

TControlPicture::~TControlPicture() {
    UnloadPicture();
}

// The new picture is looked up before the old one is given up, so each failing path returns with
// the present picture untouched.
bool TControlPicture::LoadPicture(std::int32_t newKind, std::int32_t id) {
    if (id <= 0) {
        return false;
    }
    if (newKind == kIconPicture) {
        TIconList* list = GetIconList();
        // The icon stays the property of the icon list. This object keeps a bare pointer and never
        // deletes it, so the list entry must outlive its use here.
        const TBitIcon* found = list != nullptr ? list->GetIcon(id) : nullptr;
        if (found == nullptr) {
            return false;
        }
        UnloadPicture();
        icon = found;
    } else if (newKind == kBitmapPicture) {
        platform::OwnedObject loaded(platform::LoadBitmapResource(id));
        if (loaded.Get() == 0) {
            return false;
        }
        UnloadPicture();
        bitmap = std::move(loaded);
    } else {
        return false;
    }
    // The kind is set last because UnloadPicture resets it to kNoPicture. Set earlier, it would be
    // lost and PictureLoaded would answer false for the new picture.
    kind = newKind;
    return true;
}

// The kind and its matching member must agree, so asking for kNoPicture answers false even when
// nothing is loaded.
bool TControlPicture::PictureLoaded(std::int32_t asked) const {
    return asked == kind && ((kind == kIconPicture && icon != nullptr) ||
                             (kind == kBitmapPicture && bitmap.Get() != 0));
}

bool TControlPicture::UnloadPicture() {
    icon = nullptr;
    bitmap = platform::OwnedObject();
    kind = kNoPicture;
    return true;
}

bool TControlPicture::PictureSize(std::int32_t* width, std::int32_t* height) const {
    if (PictureLoaded(kIconPicture)) {
        *width = icon->Side();
        *height = icon->Side();
        return true;
    }
    platform::BitmapInfo info;
    if (PictureLoaded(kBitmapPicture) && platform::GetBitmapInfo(bitmap.Get(), &info)) {
        *width = info.width;
        *height = info.height;
        return true;
    }
    return false;
}

// Works from the centre of the rectangle outwards by half the picture plus the margin. For a
// rectangle 0..100, a 32-pixel icon and margin 5, the centre is 50 and the result runs from 50 -
// 16 - 5 = 29 to 50 + 16 + 5 = 71.
platform::Rect TControlPicture::GetPictureBounds(const platform::Rect& rect,
                                                 std::int32_t margin) const {
    const std::int32_t cx = (rect.left + rect.right) / 2;
    const std::int32_t cy = (rect.top + rect.bottom) / 2;
    std::int32_t w = 0;
    std::int32_t h = 0;
    // The answer may be ignored because width and height start at 0 and are left alone on failure.
    // The bounds then shrink to the centre point plus the margin.
    PictureSize(&w, &h);
    return {cx - w / 2 - margin, cy - h / 2 - margin, cx + w / 2 + margin, cy + h / 2 + margin};
}

void TControlPicture::DrawPicture(const platform::Rect& rect, platform::Dc* dc) const {
    if (SkipDraw() || dc == nullptr || kind == kNoPicture || !PictureLoaded(kind)) {
        return;
    }
    const platform::Rect bounds = GetPictureBounds(rect, 0);
    if (kind == kIconPicture) {
        icon->Draw(dc, bounds.left, bounds.top, false);
        return;
    }
    // The bitmap is selected into a memory device and copied from there. The previous object goes
    // back before the memory device ends, so the bitmap this object owns is not left selected in
    // it.
    platform::MemoryDevice memory(*dc);
    const platform::ObjectHandle previous = memory.SelectObject(bitmap.Get());
    dc->BitBlt({bounds.left, bounds.top}, bounds.right - bounds.left, bounds.bottom - bounds.top,
               memory, {0, 0}, platform::kOpSrcAnd);
    memory.SelectObject(previous);
}

// ---- TPictureButton ----

void RegisterPictureButtonClass() {
    if (!platform::IsWindowClassRegistered(kPictureButtonClass)) {
        platform::RegisterWindowClass({kPictureButtonClass, nullptr, 0x00FFFFFF, nullptr});
    }
}

bool TPictureButton::CreateButton(int buttonKind, std::int32_t left, std::int32_t top,
                                  std::int32_t right, std::int32_t bottom, bool threeState,
                                  platform::Window* parent, const std::string& text, int id) {
    RegisterPictureButtonClass();
    if (!CreateAndAttach(kPictureButtonClass, text,
                         platform::kWsVisible | ButtonTypeOfKind(buttonKind),
                         {left, top, right, bottom}, parent, id)) {
        return false;
    }
    // The three-state setting comes after the window is attached, since an implementation of it
    // may need the window.
    SetThreeState(threeState);
    return true;
}

// Ties the port to the surface of the window being attached. TrackMouse and PaintFace draw through
// this port and give up when it is null.
void TPictureButton::PreSubclassWindow() {
    portHolder.Create(&GetSafeHwnd()->Surface());
    portHolder.MarkInitialised();
}

void TPictureButton::Invalidate(bool erase) {
    platform::Window* w = GetSafeHwnd();
    if (w == nullptr || w->Parent() == nullptr) {
        return;
    }
    const platform::WindowRect b = GetBounds();
    // The picture is centred on the button's bounds in parent coordinates, because the parent is
    // what gets invalidated. The margin is one pixel more than the one PaintFace uses for the
    // frame of a checked icon, so the frame's surroundings are covered too.
    const platform::Rect area = GetPictureBounds({b.left, b.top, b.right, b.bottom}, margin + 1);
    w->Parent()->InvalidateRect({area.left, area.top, area.right, area.bottom}, erase);
    w->Invalidate(erase); // the face lies on the button's own window
}

// Repaints on a real change and not otherwise, so CheckRadioInGroup can set a whole group without
// flicker on the buttons whose value stays the same.
void TPictureButton::SetValueRaw(std::int32_t v) {
    if (v != value) {
        value = v;
        Invalidate(true);
    }
}

void TPictureButton::InvertFace(const platform::Rect& area) {
    if (TGraphicsPort* port = portHolder.GetPort()) {
        port->InvertRect(area);
    }
}

// Inverts the face whenever the pointer crosses the tracking rectangle.
namespace {
class TPressTracker : public TDragTracker {
public:
    TPressTracker(TPictureButton* button, platform::Rect insideRect, platform::Rect invertedRect)
        : owner(button), inside(insideRect), inverted(invertedRect) {}
    void DrawFeedback() override { Report(); }
    void Report() {
        // Inverting twice restores the pixels, so one inversion per crossing is enough. The flag
        // remembers which state is on screen; without it, each move inside the rectangle would
        // flip the face again.
        const bool in = Inside(inside, CurrentPoint());
        if (in != highlighted) {
            CurrentPort()->InvertRect(inverted);
            highlighted = in;
        }
    }
    TPictureButton* owner;
    platform::Rect inside;
    platform::Rect inverted;
    // Starts true because TrackMouse inverts the face before tracking begins. After tracking, the
    // flag tells whether the release counts as a click.
    bool highlighted = true;
};
} // namespace

bool TPictureButton::TrackMouse(int x, int y, unsigned) {
    TGraphicsPort* port = portHolder.GetPort();
    platform::Window* w = GetSafeHwnd();
    if (port == nullptr || w == nullptr) {
        return false;
    }
    const platform::Rect client = ClientOf(w);
    const bool bitmapKind = PictureKind() == kBitmapPicture;
    // A bitmap button is tracked over its whole client area, other kinds over the picture and its
    // margin. For a 40-pixel client, a bitmap gives tracking -1..41, inverted area 1..39 and hit
    // area 0..40. A 32-pixel icon with margin 5 has bounds 4..36, so tracking and inversion are
    // -2..42 and the hit area is -1..41.
    const platform::Rect tracking =
        Grown(bitmapKind ? client : Grown(GetPictureBounds(client, 0), margin), 1);
    const platform::Rect inverted = bitmapKind ? Grown(tracking, -2) : tracking;
    const TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
    port->InvertRect(inverted);
    TPressTracker tracker(this, Grown(tracking, -1), inverted);
    tracker.Track(port, x, y, x, y, TDragTracker::kEndOnRelease, TDragTracker::kBothAxes, false);
    const bool result = tracker.highlighted;
    // Takes the press highlight off an icon released inside. When released outside, the tracker
    // has already inverted it back, and a second inversion would leave it highlighted.
    if (PictureKind() == kIconPicture && tracker.highlighted) {
        port->InvertRect(inverted);
    }
    return result;
}

// The order matters: the value is toggled, the radio group is settled, and then the parent hears
// of it, so its handler reads final values. A checked radio button pressed again toggles from 1 to
// 0 here, and the group step sets it back to 1.
void TPictureButton::Click() {
    ToggleValue();
    platform::Window* w = GetSafeHwnd();
    // The question goes to the button's own window procedure, which answers from the style bits,
    // so the radio rule follows the style the window has now.
    if (w != nullptr && (platform::SendMessageTo(w, kWmGetDialogCode) & kDlgcRadioButton) != 0) {
        CheckRadioInGroup(this);
    }
    NotifyParentCommand();
}

void TPictureButton::PaintFace() {
    platform::Window* w = GetSafeHwnd();
    TGraphicsPort* port = portHolder.GetPort();
    if (port == nullptr) {
        // Even with nothing drawn the area must be validated, or the system would keep sending
        // paint messages.
        w->Validate();
        return;
    }
    const TPortGuard guard(port, &w->Surface().Device(), PortGuardMode::kBeginDrawing);
    const platform::Rect r = ClientOf(w);
    platform::Rect p = GetPictureBounds(r, 0);
    if (w->IsVisible()) {
        // The pen is changed below for the checked frame, so its state is saved here and put back
        // after drawing; the port lives on between paints.
        PenState saved;
        port->GetPenState(&saved);
        port->ResetPen();
        DrawPicture(r, port->Context());
        if (PictureKind() == kBitmapPicture) {
            port->FrameRect(r);
        }
        // Value 1 alone gets a mark; 0 and 2 look the same here. An icon is framed at its margin
        // with a 2 by 2 pen, patterned while disabled. A bitmap is inverted one pixel inside its
        // bounds, and a disabled one shows no mark.
        if (GetValue() == 1) {
            if (PictureKind() == kIconPicture) {
                p = Grown(p, margin);
                port->SetPenSize(2, 2);
                if (!w->IsEnabled()) {
                    port->SetPenPattern(3);
                }
                port->FrameRect(p);
            } else if (PictureKind() == kBitmapPicture && w->IsEnabled()) {
                port->InvertRect(Grown(p, -1));
            }
        }
        port->SetPenState(saved);
    }
    w->Validate();
}

std::intptr_t TPictureButton::WindowProc(unsigned code, std::uintptr_t wParam,
                                         std::intptr_t lParam) {
    platform::Window* w = GetSafeHwnd();
    switch (code) {
    case platform::kWmPaint:
        PaintFace();
        return 0;
    case platform::kWmEraseBackground:
        // Bitmaps are combined with the background by AND, so they need a fresh fill underneath;
        // drawn over old pixels they would only darken them. Other kinds answer 0, meaning that
        // nothing was erased.
        if (PictureKind() == kBitmapPicture) {
            const platform::OwnedObject brush(
                platform::CreateSolidBrush(platform::SystemColour(platform::kColourWindow)));
            w->Surface().Device().FillRect(ClientOf(w), brush.Get());
            return 1;
        }
        return 0;
    case platform::kWmEnable:
        // The checked mark looks different while disabled, so a change of the enabled state needs
        // a repaint.
        Invalidate(true);
        return 0;
    case platform::kWmSetFocus:
        if (PictureKind() != kBitmapPicture) {
            platform::Dc& dc = w->Surface().Device();
            const platform::Rect r = GetPictureBounds(ClientOf(w), 0);
            // The inset is a fifth of the shorter side plus one, at most 3 pixels. A 32-pixel
            // picture gives 33 / 5 = 6, cut to 3; a 9-pixel one gives 10 / 5 = 2.
            const std::int32_t s =
                std::min(3, std::min(r.right - r.left + 1, r.bottom - r.top + 1) / 5);
            // The raster mode, pen and brush are changed on the window's own device, so the old
            // ones are kept and restored before it is released. The hollow brush makes the
            // rectangle an outline that leaves the picture's inside alone.
            const std::int32_t mode = dc.SetRasterMode(platform::kModeMergePen);
            const platform::ObjectHandle pen =
                dc.SelectObject(platform::GetStockObject(platform::kStockBlackPen));
            const platform::ObjectHandle brush =
                dc.SelectObject(platform::GetStockObject(platform::kStockHollowBrush));
            dc.Rectangle(Grown(r, -s));
            dc.SelectObject(brush);
            dc.SelectObject(pen);
            dc.SetRasterMode(mode);
            w->Surface().ReleaseDevice();
        }
        return 0;
    case platform::kWmKillFocus:
    case platform::kWmMouseMove:
    case platform::kWmKeyUp:
        return 0;
    case kWmGetDialogCode: {
        // This answer is what Click and IsRadioControl go by; without it, a picture button of
        // radio style would depend on its type bits alone to be recognised.
        const int type = static_cast<int>(w->Style() & platform::kBsTypeMask);
        if (type == platform::kBsRadioButton || type == platform::kBsAutoRadioButton) {
            return kDlgcRadioButton;
        }
        return Default();
    }
    case platform::kWmLButtonDown:
    // A double click is handled as another press, so two quick presses toggle the value twice. The
    // coordinates are read as signed words because a position can be negative.
    case platform::kWmLButtonDoubleClick:
        if (TrackMouse(platform::SignedLowWord(lParam), platform::SignedHighWord(lParam),
                       static_cast<unsigned>(wParam))) {
            Click();
        }
        return 0;
    // A click by message skips the tracking and acts at once, with the same toggling, group rule
    // and parent command as a mouse click.
    case kBmClick:
        Click();
        return 0;
    case kBmGetCheck:
        return GetValue();
    case kBmSetCheck:
        SetValueRaw(static_cast<std::int32_t>(wParam));
        return 0;
    case kBmGetState:
        return GetValue() + (focusFlag != 0 ? 8 : 0);
    case kBmSetState:
        return 0;
    case kBmSetStyle:
        SetThreeState((wParam & 5) != 0);
        // The low word of lParam is the message's redraw flag; when it is 1 the button is painted
        // before the call returns.
        if (platform::LowWord(static_cast<std::uintptr_t>(lParam)) == 1) {
            w->Invalidate(true);
            w->UpdateNow();
        }
        return 0;
    default:
        return TValueButton::WindowProc(code, wParam, lParam);
    }
}

// ---- radio groups ----

namespace {

// The button type is tried first, and the control is asked by message when that does not settle
// it. This lets controls of other window classes join a radio group by answering with the radio
// flag.
bool IsRadioControl(platform::Window* control) {
    const int type = platform::ButtonType(control);
    return type == platform::kBsRadioButton || type == platform::kBsAutoRadioButton ||
           (platform::SendMessageTo(control, kWmGetDialogCode) & kDlgcRadioButton) != 0;
}

// Steps through the parent's children as a ring. The count is added before the remainder because a
// negative index would stay negative: with 4 children, index 0 and step -1 give (0 - 1 + 4) % 4 =
// 3. The control must have a parent.
platform::Window* Sibling(platform::Window* control, int step) {
    const std::vector<platform::Window*> siblings = control->Parent()->Children();
    const auto at = std::find(siblings.begin(), siblings.end(), control);
    const auto n = static_cast<std::ptrdiff_t>(siblings.size());
    const std::ptrdiff_t index = ((at - siblings.begin()) + step + n) % n;
    return siblings[static_cast<std::size_t>(index)];
}

// Walks backwards to the radio button with the group style. The radio test comes first, so another
// kind of control ends the search with null even if it has that style. Coming back to the start
// also gives null, which keeps the loop from running forever when no button carries the style.
platform::Window* FirstInGroup(platform::Window* button) {
    platform::Window* control = button;
    while (true) {
        if (!IsRadioControl(control)) {
            return nullptr;
        }
        if (control->Style() & kStyleGroup) {
            return control;
        }
        control = Sibling(control, -1);
        if (control == button) {
            return nullptr;
        }
    }
}

void SetRadioCheck(platform::Window* control, bool checked) {
    // A picture button keeps its value in its own member, so it is set through the object. Other
    // radio controls keep a check state in the window.
    if (auto* picture = dynamic_cast<TPictureButton*>(TWindowObject::FromHandle(control))) {
        picture->SetValueRaw(checked ? 1 : 0);
    } else {
        platform::SetCheckState(control, checked ? platform::kChecked : platform::kUnchecked);
    }
}

} // namespace

void CheckRadioInGroup(TWindowItem* button) {
    platform::Window* w = button->GetSafeHwnd();
    if (w == nullptr || w->Parent() == nullptr) {
        return;
    }
    platform::Window* first = FirstInGroup(w);
    if (first == nullptr) {
        return;
    }
    // The first button carries the group style itself, so the test has to follow the step; tested
    // up front, the loop would end at once. For A (group style), B, C and then a static text,
    // choosing B sets A to 0, B to 1 and C to 0 and stops at the static. Wrapping round to the
    // first button ends it as well.
    platform::Window* control = first;
    do {
        SetRadioCheck(control, control == w);
        control = Sibling(control, 1);
    } while (control != first && IsRadioControl(control) && !(control->Style() & kStyleGroup));
}

// ---- TColourStatic and TStaticLink ----

TColourStatic::TColourStatic() : textColour(GetTheSystemInfo().colourButtonText) {}

std::intptr_t TColourStatic::WindowProc(unsigned code, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
    if (code != platform::kWmControlColour) {
        return TStaticItem::WindowProc(code, wParam, lParam);
    }
    auto* colouring = reinterpret_cast<platform::StaticColouring*>(lParam);
    if ((GetSafeHwnd()->Style() & 0xFF) >= 3 || colouring == nullptr) {
        return 0; // icons, frames and the other kinds keep the default colouring
    }
    // The font is made once from the control's own font after AdjustFont has changed it.
    // AdjustFont may also set textColour, as TStaticLink does, so running it for each message
    // would turn a visited link blue again.
    if (font.Get() == 0) {
        madeFont = colouring->font;
        AdjustFont(&madeFont);
        font = platform::OwnedObject(platform::CreateFontObject(madeFont));
    }
    colouring->font = madeFont;
    colouring->textColour = textColour;
    colouring->transparent = true;
    return 1;
}

bool OpenLink(const std::string& link) {
    return !link.empty() && platform::OpenWebAddress(link);
}

void TStaticLink::AdjustFont(platform::LogicalFont* f) {
    f->underline = 1;
    textColour = kLinkBlue;
}

std::intptr_t TStaticLink::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (code) {
    case platform::kWmSetCursor:
        // Loading is tried once and the outcome kept, so a missing cursor is not looked up at each
        // mouse move but falls to the default handling. Answering 1 tells the system that the
        // cursor has been set.
        if (cursorState == 0) {
            cursorState = platform::LoadCursor(101) != nullptr ? 1 : -1;
        }
        if (cursorState > 0) {
            GetSafeHwnd()->Surface().SetCursor(platform::LoadCursor(101));
            return 1;
        }
        return Default();
    case platform::kWmLButtonDown: {
        // Without a link set beforehand, the control's text serves as the address. It is stored at
        // the first press, so later changes of the text do not change the address.
        if (link.empty()) {
            link = GetText();
        }
        if (link.empty()) {
            return 0;
        }
        // The colour changes after a successful opening and not before; the repaint then brings a
        // new colour message that picks it up. A failure beeps and leaves the colour as it was.
        if (OpenLink(link)) {
            textColour = kVisitedPurple;
            Invalidate(true);
        } else {
            platform::Beep();
        }
        return 0;
    }
    default:
        return TColourStatic::WindowProc(code, wParam, lParam);
    }
}

// ---- TEllipsisText ----

std::string TEllipsisText::FitText(const platform::Dc& dc, const std::string& text, int width,
                                   bool path) {
    const auto fits = [&dc, width](const std::string& candidate) {
        int w = 0;
        int h = 0;
        dc.GetTextExtent(candidate, &w, &h);
        return w <= width;
    };
    if (fits(text)) {
        return text;
    }
    const std::size_t slash = text.find_last_of("/\\");
    if (path && slash != std::string::npos) {
        const std::string last = text.substr(slash);
        // Folders are dropped from their end, one byte at a time, and the last part keeps its
        // slash. The condition tests before it decrements, so keep runs from slash - 1 down to 0:
        // "C:\data\old\a.txt" has its last slash at 11, and the first try is
        // "C:\data\ol...\a.txt".
        for (std::size_t keep = slash; keep-- > 0;) {
            const std::string candidate = text.substr(0, keep) + "..." + last;
            if (fits(candidate)) {
                return candidate;
            }
        }
        // The last part is returned whole even when it is too wide, so callers must clip; the
        // paint code does so through box.clip.
        return "..." + last;
    }
    for (std::size_t keep = text.size(); keep-- > 0;) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Here text[keep] is the first byte
        // cut off, so a cut before such a byte would split a character. In "n" followed by a
        // two-byte letter, keep 2 is skipped and keep 1 gives "n...".
        if ((static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) {
            continue; // never cut inside a character
        }
        const std::string candidate = text.substr(0, keep) + "...";
        if (fits(candidate)) {
            return candidate;
        }
    }
    return "...";
}

std::intptr_t TEllipsisText::WindowProc(unsigned code, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
    platform::Window* w = GetSafeHwnd();
    switch (code) {
    case platform::kWmPaint: {
        platform::Dc& dc = w->Surface().Device();
        const platform::Rect client = ClientOf(w);
        // ClientOf starts at 0, so the right edge is the width. The text is fitted anew at each
        // paint and so follows the control's size.
        const std::string shown = FitText(dc, GetText(), client.right, pathFlag != 0);
        TextBoxRecord box;
        box.rect = client;
        box.text = shown;
        // Bit 1 wins over bit 2: flags 1 and 3 give 1, flags 2 give -1, and neither bit gives 0.
        box.justification = (formatFlags & 1) ? 1 : (formatFlags & 2) ? -1 : 0;
        box.clip = true;
        DrawTextBox(dc, box);
        w->Validate();
        w->Surface().ReleaseDevice();
        return 0;
    }
    case platform::kWmEraseBackground: {
        const platform::OwnedObject brush(
            platform::CreateSolidBrush(GetTheSystemInfo().colourButtonFace));
        w->Surface().Device().FillRect(ClientOf(w), brush.Get());
        return 1;
    }
    default:
        return TStaticItem::WindowProc(code, wParam, lParam);
    }
}

void TEllipsisText::SetText(const std::string& text) {
    TStaticItem::SetText(text);
    // The invalidation asks for erasing, so the background is filled again and a shorter text
    // leaves no remains of the longer one.
    Invalidate(true);
}

// ---- TPictureStatic ----

bool TPictureStatic::Create(int pictureKind, const platform::WindowRect& rect,
                            platform::Window* parent, int id, const std::string& text) {
    // These are the standard static control types: 14 for a bitmap, 15 for an enhanced metafile, 3
    // for an icon and 0 for left-aligned text.
    const std::uint32_t style = pictureKind == 1   ? 14
                                : pictureKind == 2 ? 15
                                : pictureKind == 3 ? 3
                                                   : 0;
    return CreateAndAttach("Static", text, platform::kWsVisible | style, rect, parent, id);
}

// The base answer false means the press was not used up, so OnLButtonDown goes on to the default
// handling. A derived class answers true to stop that.
bool TPictureStatic::Click(int, int, bool) {
    return false;
}

void TPictureStatic::OnLButtonDown(unsigned flags, platform::WindowPoint point) {
    NotifyParentCommand();
    // The window is checked after the command because the parent's handler has run by then and may
    // have closed it.
    if (GetSafeHwnd() != nullptr && !Click(point.x, point.y, (flags & 0x04) != 0)) {
        Default();
    }
}
