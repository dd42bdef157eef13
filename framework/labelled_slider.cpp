// The labelled slider's painting, mouse and key rules, scroll hooks and placement.
#include "framework/labelled_slider.h"

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "foundation/system_info.h"
#include "platform/cursor.h"
#include "platform/draw_objects.h"
#include "platform/font.h"
#include "platform/slider.h"
#include "platform/window_surface.h"

namespace {

// Paints a platform slider as a ruler with labelled ticks and an optional caption, and keeps a
// push button lying over its thumb. Mouse input on the button is sent back to the slider window as
// ordinary mouse messages, with the point moved into the thumb's band, and scroll codes go out
// through overridable hooks. Creation has to succeed first, since painting uses the window, the
// tick count and the port set up there. The active flag chooses between the ruler and a plain
// fill, and also gates presses and moves.
constexpr int kStandardSansStyle = 2; // the drawing layer's variable-pitch sans-serif style

// The label font: 8 device pixels high on any device (80 * 72 / pixels per inch tenths of
// a point, rounded).
platform::LogicalFont LabelFont(const platform::Dc& dc) {
    // A device that reports no resolution is taken as 96 pixels per inch, which also keeps the
    // division below from dividing by zero. At 96 the size is (5760 + 48) / 96 = 60 tenths of a
    // point, and 60 * 96 / 720 gives a height of 8.
    const int ppi = dc.PixelsPerInchY() > 0 ? dc.PixelsPerInchY() : 96;
    const int tenths = (80 * 72 + ppi / 2) / ppi;
    TTextStyle sans;
    GetStandardTextStyle(&sans, kStandardSansStyle);
    platform::LogicalFont font = sans.logFont;
    font.height = -platform::MulDiv(tenths, ppi, 720);
    font.width = 0;
    font.weight = 400;
    font.escapement = 0;
    font.orientation = 0;
    return font;
}

} // namespace

bool TSliderThumbButton::Create(platform::Window* parent, const platform::WindowRect& rect) {
    return CreateAndAttach("Button", "", platform::kWsVisible, rect, parent, 1);
}

// Presses and moves return 0 without reaching the base class, so the button never acts on them
// itself; the slider does the tracking. The point travels in screen coordinates because the button
// and the slider have different client origins. Reading the words as signed keeps points left of
// or above the button negative.
std::intptr_t TSliderThumbButton::WindowProc(unsigned code, std::uintptr_t wParam,
                                             std::intptr_t lParam) {
    platform::Window* w = GetSafeHwnd();
    switch (code) {
    case platform::kWmLButtonDown:
    case platform::kWmMouseMove: {
        const platform::WindowPoint screen =
            w->ClientToScreen({platform::SignedLowWord(lParam), platform::SignedHighWord(lParam)});
        slider->ForwardThumbMouse(code, wParam, screen.x, screen.y);
        return 0;
    }
    case platform::kWmSetCursor:
        if (platform::CursorHandle cursor =
                platform::LoadCursor(slider->IsVertical() ? 104 : 105)) {
            w->Surface().SetCursor(cursor);
            // Returning 1 reports the cursor as set, so default handling does not replace it; when
            // the cursor cannot be loaded the default handling runs instead.
            return 1;
        }
        return Default();
    default:
        return TButtonItem::WindowProc(code, wParam, lParam);
    }
}

// The port holder was created on the window's surface, so it is deleted while the window still
// exists. The window is detached from this object before it is destroyed.
TLabelledSlider::~TLabelledSlider() {
    portHolder.Delete();
    if (platform::Window* w = Detach()) {
        platform::DestroyWindow(w);
    }
}

void TLabelledSlider::Create(std::int32_t orientationStyle, std::int32_t side,
                             const platform::WindowRect& rect, std::int32_t minimum,
                             std::int32_t maximum, std::int32_t initialPosition,
                             TGraphicsPort* port, int id, const std::string& text) {
    orientation = orientationStyle;
    sideStyle = side;
    // The window is made only once; a later call on an existing window skips to the range,
    // position, port and caption. Without a parent window, or when creation fails, the method
    // returns with only the orientation and side stored, so the active flag is not set.
    if (GetSafeHwnd() == nullptr) {
        platform::RegisterSliderClass();
        platform::Window* parent =
            port != nullptr ? platform::WindowOfSurface(port->Window()) : nullptr;
        // Orientation and side are not translated: their values are used directly as window style
        // bits.
        const std::uint32_t style = platform::kWsVisible | platform::kWsBorder |
                                    platform::kTbsNoTicks | platform::kTbsFixedLength |
                                    static_cast<std::uint32_t>(orientationStyle) |
                                    static_cast<std::uint32_t>(side);
        if (parent == nullptr ||
            !CreateAndAttach(platform::kSliderClassName, "", style, rect, parent, id)) {
            return;
        }
        // The slider's own rectangle is only a provisional place for the button; PlaceThumbButton
        // moves it over the thumb at each active paint.
        thumbButton.Create(GetSafeHwnd(), rect);
        SetThumbLength(kThumbLength);
    }
    // Integer division drops a partial last interval: a range of 0 to 360 gives 24 intervals,
    // while 0 to 100 gives 6, with the last tick at 90.
    tickIntervals = (maximum - minimum) / kTickUnits;
    SetRange(minimum, maximum, false);
    SetPos(initialPosition);
    SetLineSize(1);
    SetPageSize(kTickUnits);
    portHolder.Create(&GetSafeHwnd()->Surface());
    activeFlag = 1;
    caption = text;
}

// Both values pass through unchanged. Each hook by default ends in OnValueChanged, so a subclass
// can override that one alone to hear of every routed code, the end of scrolling included.
void TLabelledSlider::DispatchScroll(int code, std::int32_t a, std::int32_t b) {
    switch (code) {
    case platform::kSbLineUp:
        OnLineUp(a, b);
        break;
    case platform::kSbLineDown:
        OnLineDown(a, b);
        break;
    case platform::kSbPageUp:
        OnPageUp(a, b);
        break;
    case platform::kSbPageDown:
        OnPageDown(a, b);
        break;
    case platform::kSbThumbPosition:
        OnThumbPosition(a, b);
        break;
    case platform::kSbThumbTrack:
        OnThumbTrack(a, b);
        break;
    case platform::kSbTop:
        OnScrollTop(a, b);
        break;
    case platform::kSbBottom:
        OnScrollBottom(a, b);
        break;
    case platform::kSbEndScroll:
        OnEndScroll(a, b);
        break;
    default:
        break;
    }
}

// MoveControl and SizeControl both come through this virtual method, so an override sees those
// changes of placement too.
void TLabelledSlider::SetControlRect(std::int32_t left, std::int32_t top, std::int32_t right,
                                     std::int32_t bottom) {
    if (platform::Window* w = GetSafeHwnd()) {
        w->Move({left, top, right, bottom}, true);
    }
}

// The erase argument is ignored, and nothing is drawn while the holder has no port. PaintInactive
// sets up the port's drawing before calling this.
void TLabelledSlider::FillInactive(std::int32_t left, std::int32_t top, std::int32_t right,
                                   std::int32_t bottom, bool) {
    if (TGraphicsPort* port = portHolder.GetPort()) {
        port->FillRectColour({left, top, right, bottom},
                             RGBColour16Of(GetTheSystemInfo().colourButtonFace));
    }
}

void TLabelledSlider::MoveControl(std::int32_t x, std::int32_t y) {
    const platform::WindowRect r = GetBounds();
    SetControlRect(x, y, x + r.Width(), y + r.Height());
}

void TLabelledSlider::SizeControl(std::int32_t width, std::int32_t height) {
    const platform::WindowRect r = GetBounds();
    SetControlRect(r.left, r.top, r.left + width, r.top + height);
}

void TLabelledSlider::ShowControlWindow() {
    if (platform::Window* w = GetSafeHwnd()) {
        w->Show(platform::kSwShow);
    }
}

void TLabelledSlider::HideControlWindow() {
    if (platform::Window* w = GetSafeHwnd()) {
        w->Show(platform::kSwHide);
    }
}

// Only the flag and the button change here; the strip keeps its old look until OnPaint next runs
// and reads the flag.
void TLabelledSlider::SetActive(bool active) {
    activeFlag = active ? 1 : 0;
    thumbButton.Show(active);
}

// Only the coordinate across the track is replaced; the one along it is kept, since that decides
// the slider's value. The message is sent to the slider's window and so arrives at its own mouse
// handlers. With a client area 30 high and side style 0, a horizontal slider gets y = 30.
void TLabelledSlider::ForwardThumbMouse(unsigned code, std::uintptr_t flags, int screenX,
                                        int screenY) {
    platform::Window* w = GetSafeHwnd();
    if (w == nullptr) {
        return;
    }
    platform::WindowPoint point = w->ScreenToClient({screenX, screenY});
    const platform::WindowRect client = w->ClientRect();
    // The far edge of the client area lies in the thumb's band, except with the ticks at the
    // top or left, where the band starts at the near edge and stops short of the far one.
    const bool nearSide = sideStyle != 0;
    if (IsVertical()) {
        point.x = nearSide ? client.left : client.right;
    } else {
        point.y = nearSide ? client.top : client.bottom;
    }
    platform::SendMessageTo(w, code, flags, platform::MakeLParam(point.x, point.y));
}

// With 24 intervals the labelled ticks are 0, 6, 12, 18 and 24. With 7 they are 0, 3, 6 and 7:
// both ends, the middle 7 / 2 = 3, and 6 because 15 * 6 = 90.
bool TLabelledSlider::IsLabelledTick(std::int32_t i, std::int32_t intervals) {
    return i == 0 || i == intervals || i == intervals / 2 || (kTickUnits * i) % kLabelUnits == 0;
}

std::int32_t TLabelledSlider::TickLength(std::int32_t i) {
    const std::int32_t m = (kTickUnits * i) % kLabelUnits;
    return m == 0 ? 5 : m == 45 ? 8 : 4;
}

std::string TLabelledSlider::TickLabel(std::int32_t minimum, std::int32_t i) {
    return std::to_string(minimum + kTickUnits * i);
}

// Decides which side the ruler is drawn on: at the leading edge labels start at the near side and
// ticks run in from the far side, otherwise the reverse. The bounds are tested relative to the
// parent, not the slider's own client area.
bool TLabelledSlider::AtLeadingEdge() const {
    const platform::WindowRect r = GetBounds();
    return IsVertical() ? r.left <= 0 : r.top == 0;
}

void TLabelledSlider::OnPaint() {
    platform::Window* w = GetSafeHwnd();
    platform::Dc& dc = w->Surface().Device();
    if (activeFlag == 0) {
        // Both paths out of the paint validate the window, which ends the pending update, and
        // release the device taken above.
        PaintInactive(true, &dc);
        w->Validate();
        w->Surface().ReleaseDevice();
        return;
    }
    const platform::OwnedObject font(platform::CreateFontObject(LabelFont(dc)));
    const platform::ObjectHandle previousFont = dc.SelectObject(font.Get());
    const platform::ObjectHandle previousPen =
        dc.SelectObject(platform::GetStockObject(platform::kStockBlackPen));
    const platform::Colour previousText = dc.SetTextColour(0);
    const std::int32_t previousMode = dc.SetBackgroundMode(platform::kBackTransparent);
    const platform::WindowRect c = GetChannelRect();
    const platform::WindowRect t = GetThumbRect();
    const int thumb = IsVertical() ? t.bottom - t.top : t.right - t.left;
    if (tickIntervals > 0) { // a range narrower than 15 has no ruler
        // The thumb's centre can travel only the channel's length less one thumb, starting half a
        // thumb in. For a channel from 10 to 271, a thumb of 21 and 24 intervals, spacing is 240 /
        // 24 = 10, the first tick lies at 20 and the last at 260. Left and right are read for both
        // orientations, so the channel rectangle must hold its extent along the track in them.
        const double spacing = static_cast<double>((c.right - c.left) - thumb) / tickIntervals;
        const int origin = c.left + thumb / 2;
        for (std::int32_t i = 0; i <= tickIntervals; ++i) {
            int length = TickLength(i);
            // Each position is computed from the origin and truncated once, so rounding errors do
            // not add up along the ruler.
            const int p = origin + static_cast<int>(i * spacing);
            if (IsLabelledTick(i, tickIntervals)) {
                // The label replaces the tick's length with the room left beside the text, so the
                // text must be measured before the tick is drawn.
                DrawTickLabel(dc, TickLabel(GetRangeMin(), i), p, &length);
            }
            if (!caption.empty() && i == tickIntervals / 2) {
                DrawCaption(dc, p);
            }
            DrawTick(dc, p, length);
        }
    }
    PlaceThumbButton();
    dc.SetBackgroundMode(previousMode);
    dc.SetTextColour(previousText);
    dc.SelectObject(previousPen);
    // The old font goes back before the owned font object is destroyed at the end of the method,
    // so the device is not left holding a deleted font.
    dc.SelectObject(previousFont);
    w->Validate();
    w->Surface().ReleaseDevice();
}

// Bounds supply only the width and height, as drawing is in the slider's own coordinates. At the
// leading edge a horizontal slider 30 high draws a tick of 4 from y 30 to 26; a vertical one 40
// wide draws a tick of 5 from x 40 to 33, two pixels longer.
void TLabelledSlider::DrawTick(platform::Dc& dc, int p, int length) const {
    const platform::WindowRect r = GetBounds();
    const int width = r.Width();
    const int height = r.Height();
    const bool leading = AtLeadingEdge();
    if (!IsVertical()) {
        dc.MoveTo(leading ? platform::Point{p, height} : platform::Point{p, 0});
        dc.LineTo(leading ? platform::Point{p, height - length} : platform::Point{p, length});
    } else {
        dc.MoveTo(leading ? platform::Point{width, p} : platform::Point{0, p});
        dc.LineTo(leading ? platform::Point{width - length - 2, p} : platform::Point{length, p});
    }
}

// The returned length makes the tick end at the text. For a height of 30 and text 8 high it is 21:
// at the leading edge the text fills 1 to 9 and the tick runs from 30 up to 9; otherwise the tick
// runs from 0 to 21 and the text fills 21 to 29.
void TLabelledSlider::DrawTickLabel(platform::Dc& dc, const std::string& text, int p,
                                    int* length) const {
    const platform::WindowRect r = GetBounds();
    int w = 0;
    int h = 0;
    dc.GetTextExtent(text, &w, &h);
    TextBoxRecord box;
    box.text = text;
    if (!IsVertical()) {
        *length = (r.Height() - 1) - h;
        box.rect.left = p - w / 2;
        box.rect.right = box.rect.left + w;
        box.rect.top = AtLeadingEdge() ? 1 : *length;
        box.rect.bottom = box.rect.top + h;
        box.justification = 1;
    } else {
        *length = (r.Width() - 2) - w - 2;
        box.rect = {1, p - h / 2, r.Width() - 2, p + h / 2};
        box.justification = AtLeadingEdge() ? 0 : -1;
    }
    DrawTextBox(dc, box);
}

// The caption keeps 4 pixels off the middle tick, to its right on a horizontal slider and above it
// on a vertical one. With p = 140 and text 40 wide, the horizontal box spans 144 to 184.
void TLabelledSlider::DrawCaption(platform::Dc& dc, int p) const {
    const platform::WindowRect r = GetBounds();
    int w = 0;
    int h = 0;
    dc.GetTextExtent(caption, &w, &h);
    TextBoxRecord box;
    box.text = caption;
    if (!IsVertical()) {
        const int top = AtLeadingEdge() ? 1 : 5;
        box.rect = {p + 4, top, p + 4 + w, top + h};
        box.justification = 1;
    } else {
        box.rect = {1, p - 4 - h, r.Width() - 2, p - 4};
        box.justification = 0;
        box.vertical = true;
    }
    DrawTextBox(dc, box);
}

// Along the track the button takes the thumb's extent, and across it the full client depth,
// shifted by one pixel. Coordinates are the slider's client ones because the button is its child.
void TLabelledSlider::PlaceThumbButton() {
    platform::Window* button = thumbButton.GetSafeHwnd();
    if (button == nullptr) {
        return;
    }
    const platform::WindowRect t = GetThumbRect();
    const platform::WindowRect client = GetSafeHwnd()->ClientRect();
    if (IsVertical()) {
        button->Move({1, t.top, 1 + client.Width(), t.bottom}, true);
    } else {
        button->Move({t.left, 1, t.right, 1 + client.Height()}, true);
    }
}

void TLabelledSlider::PaintInactive(bool erase, platform::Dc* dc) {
    // The guard has to live until the fill is done, as FillInactive draws through the port rather
    // than through the device passed in.
    const TPortGuard guard(portHolder.GetPort(), dc, PortGuardMode::kBeginDrawing);
    const platform::WindowRect client = GetSafeHwnd()->ClientRect();
    FillInactive(client.left, client.top, client.right, client.bottom, erase);
}

// A point before the band is moved one pixel inside it and true returned; any other point is left
// alone. The moved point no longer meets the test, so a handler that sends it again repeats only
// once.
bool TLabelledSlider::SnapToThumbBand(platform::WindowPoint* point) const {
    const platform::WindowRect t = GetThumbRect();
    if (!IsVertical() && point->y < t.top) {
        point->y = t.top + 1;
        return true;
    }
    if (IsVertical() && point->x < t.left) {
        point->x = t.left + 1;
        return true;
    }
    return false;
}

void TLabelledSlider::OnLButtonDown(unsigned flags, platform::WindowPoint point) {
    if (activeFlag == 0) {
        return;
    }
    if (SnapToThumbBand(&point)) {
        // Default takes no point, so a corrected one must arrive as a new message. The nested call
        // does the tracking, and returning here keeps OnTrackBegin from running twice for one
        // press.
        platform::SendMessageTo(GetSafeHwnd(), platform::kWmLButtonDown, flags,
                                platform::MakeLParam(point.x, point.y));
        return;
    }
    OnTrackBegin();
    Default();
}

void TLabelledSlider::OnMouseMove(unsigned flags, platform::WindowPoint point) {
    if (activeFlag == 0) {
        return;
    }
    if (SnapToThumbBand(&point)) {
        platform::SendMessageTo(GetSafeHwnd(), platform::kWmMouseMove, flags,
                                platform::MakeLParam(point.x, point.y));
        return;
    }
    Default();
}

// The platform slider finishes with the release before OnTrackEnd runs, mirroring the press, where
// OnTrackBegin comes first.
void TLabelledSlider::OnLButtonUp(unsigned, platform::WindowPoint) {
    Default();
    OnTrackEnd();
}

// Keys go to the parent with the current message's original parameters and not to the default
// handling, so the platform slider does not act on them itself.
void TLabelledSlider::OnKeyDown(int) {
    platform::Window* w = GetSafeHwnd();
    const platform::Message& message = platform::CurrentMessage();
    if (w != nullptr && w->Parent() != nullptr) {
        platform::SendMessageTo(w->Parent(), platform::kWmKeyDown, message.wParam, message.lParam);
    }
}
