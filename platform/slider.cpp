// The slider control: its state per window and its own mouse and key handling.
#include "platform/slider.h"

#include <algorithm>
#include <map>

#include "platform/keys.h"

namespace platform {
namespace {

// Keeps one state record per slider window in a map and turns mouse and key messages into clamped
// positions, reported to the parent as scroll messages. The record is made by the window class's
// created callback and erased on kWmNcDestroy, so a lookup that finds none means the window is not
// a live slider. User input goes through Step, which stores the position and then notifies; the
// public setters store and redraw without notifying. Hit testing and dragging use the same
// geometry as the rectangles handed to callers, so both follow a change of range or thumb length.
struct SliderState {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int lineSize = 1;
    int pageSize = 20;
    int thumbLength = 20;
    bool dragging = false; // the thumb follows the mouse
    bool pressed = false;  // a press waits for its release
    int grabOffset = 0;    // from the thumb's start to the press, along the axis
};

// Entries keep their address while others come and go, so a pointer from StateOf holds until its
// own slider's entry is erased.
std::map<const Window*, SliderState>& States() {
    static std::map<const Window*, SliderState> states;
    return states;
}

// Null for anything that is not a live slider. Look the state up again after a message to the
// parent, since its handler may destroy the slider.
SliderState* StateOf(const Window* slider) {
    if (!IsWindow(slider)) {
        return nullptr;
    }
    const auto found = States().find(slider);
    return found == States().end() ? nullptr : &found->second;
}

bool Vertical(const Window* slider) {
    return (slider->Style() & kTbsVert) != 0;
}

int Length(const Window* slider) {
    const WindowRect client = slider->ClientRect();
    return Vertical(slider) ? client.Height() : client.Width();
}

// The thumb's size along the axis is half of thumbLength, rounded up: 20 gives 10, and 1 still
// gives 1.
int ThumbExtent(const SliderState& state) {
    return (state.thumbLength + 1) / 2;
}

// Along-axis start of the thumb at a position.
int ThumbStart(const Window* slider, const SliderState& state, int position) {
    // Travel is what the thumb's start can move over: the client length less 8 at either end and
    // the thumb itself. A length of 126 with a 10 long thumb leaves 100; a window too short leaves
    // 0.
    const int travel = std::max(0, Length(slider) - 16 - ThumbExtent(state));
    const int span = state.maximum - state.minimum;
    if (span <= 0) {
        return 8;
    }
    // The product is formed in 64 bits so that a wide range does not overflow it. With travel 100
    // and range 0 to 10, position 5 starts at 58.
    return 8 + static_cast<int>(static_cast<long long>(position - state.minimum) * travel / span);
}

// The position whose thumb starts nearest to an along-axis coordinate.
int PositionAt(const Window* slider, const SliderState& state, int start) {
    const int travel = std::max(0, Length(slider) - 16 - ThumbExtent(state));
    const int span = state.maximum - state.minimum;
    // Without travel or span there is nothing to divide by or choose from, so the minimum stands.
    if (travel <= 0 || span <= 0) {
        return state.minimum;
    }
    // Dragging past either end holds the thumb at that end.
    const long long offset = std::clamp(start - 8, 0, travel);
    // Adding half the travel rounds to the nearest position. With travel 100 and range 0 to 10,
    // start 62 gives (540 + 50) / 100 = 5, while 63 gives 6.
    return state.minimum + static_cast<int>((offset * span + travel / 2) / travel);
}

// Sends the stored position, so callers must set it first. The slider itself goes along as lParam.
// Nothing is sent for a slider without a parent or state.
void Notify(Window* slider, int code) {
    const SliderState* state = StateOf(slider);
    if (state == nullptr || slider->Parent() == nullptr) {
        return;
    }
    SendMessageTo(slider->Parent(), Vertical(slider) ? kWmVScroll : kWmHScroll,
                  MakeWParam(code, state->position), reinterpret_cast<std::intptr_t>(slider));
}

// Moves to a position and tells the parent; false when the slider is gone.
bool Step(Window* slider, int position, int code) {
    // The position is clamped here, so callers may pass a target beyond the range. The parent is
    // told even when clamping leaves the position unchanged.
    SetSliderPos(slider, position, true);
    Notify(slider, code);
    return StateOf(slider) != nullptr;
}

std::intptr_t SliderProcedure(Window* slider, unsigned code, std::uintptr_t wParam,
                              std::intptr_t lParam) {
    SliderState* state = StateOf(slider);
    if (state == nullptr) {
        return DefaultWindowProcedure(slider, code, wParam, lParam);
    }
    const WindowPoint point{SignedLowWord(lParam), SignedHighWord(lParam)};
    const int along = Vertical(slider) ? point.y : point.x;
    switch (code) {
    case kWmLButtonDown: {
        // Focus is taken even when the press then turns out to miss the thumb's band.
        slider->SetFocus();
        const WindowRect thumb = SliderThumbRect(slider);
        const int thumbStart = Vertical(slider) ? thumb.top : thumb.left;
        const int across = Vertical(slider) ? point.x : point.y;
        if (across < (Vertical(slider) ? thumb.left : thumb.top) ||
            across > (Vertical(slider) ? thumb.right : thumb.bottom)) {
            return 0; // outside the thumb's band
        }
        state->pressed = true;
        SetCapture(slider);
        if (along >= thumbStart && along < thumbStart + ThumbExtent(*state)) {
            state->dragging = true;
            state->grabOffset = along - thumbStart;
        } else if (along < thumbStart) {
            // A press beside the thumb moves one page per press, not to the pointer: position 50
            // with page size 20 goes to 30. It still counts as pressed, so the release sends
            // kSbEndScroll.
            Step(slider, state->position - state->pageSize, kSbPageUp);
        } else {
            Step(slider, state->position + state->pageSize, kSbPageDown);
        }
        return 0;
    }
    case kWmMouseMove:
        if (state->dragging) {
            // Subtracting the grab offset keeps the thumb from jumping to the pointer: grabbed 3
            // in from its start, a pointer at 71 asks for start 68.
            const int position = PositionAt(slider, *state, along - state->grabOffset);
            if (position != state->position) {
                Step(slider, position, kSbThumbTrack);
            }
        }
        return 0;
    case kWmLButtonUp:
        if (state->pressed) {
            // Copied before the flags are cleared, because the choice of notifications below
            // depends on it. Clearing comes before ReleaseCapture, so a kWmCaptureChanged arriving
            // from that call finds nothing left to end.
            const bool dragged = state->dragging;
            state->pressed = false;
            state->dragging = false;
            if (CaptureWindow() == slider) {
                ReleaseCapture();
            }
            if (dragged) {
                Notify(slider, kSbThumbPosition);
            }
            // Notify looks the state up afresh, so nothing more is sent if the parent destroyed
            // the slider while handling the previous notification.
            Notify(slider, kSbEndScroll);
        }
        return 0;
    // Losing the capture ends the drag without any notification; the position reached so far
    // stays.
    case kWmCaptureChanged:
        state->pressed = false;
        state->dragging = false;
        return 0;
    case kWmKeyDown: {
        int target = state->position;
        int scroll = -1;
        switch (static_cast<int>(wParam)) {
        case 0x25: // left
        // Up lowers the position in a vertical slider too, as the minimum lies at the top.
        case 0x26: // up
            target -= state->lineSize;
            scroll = kSbLineUp;
            break;
        case 0x27: // right
        case 0x28: // down
            target += state->lineSize;
            scroll = kSbLineDown;
            break;
        case 0x21: // page up
            target -= state->pageSize;
            scroll = kSbPageUp;
            break;
        case 0x22: // page down
            target += state->pageSize;
            scroll = kSbPageDown;
            break;
        case 0x24: // home
            target = state->minimum;
            scroll = kSbTop;
            break;
        case 0x23: // end
            target = state->maximum;
            scroll = kSbBottom;
            break;
        default:
            return DefaultWindowProcedure(slider, code, wParam, lParam);
        }
        if (Step(slider, target, scroll)) {
            Notify(slider, kSbEndScroll);
        }
        return 0;
    }
    case kWmNcDestroy:
        // The state pointer fetched above is dead from here on; later lookups give null.
        States().erase(slider);
        return DefaultWindowProcedure(slider, code, wParam, lParam);
    default:
        return DefaultWindowProcedure(slider, code, wParam, lParam);
    }
}

void Redraw(Window* slider, bool redraw) {
    if (redraw) {
        slider->Invalidate(true);
    }
}

} // namespace

void RegisterSliderClass() {
    if (IsWindowClassRegistered(kSliderClassName)) {
        return;
    }
    WindowClass windowClass;
    windowClass.name = kSliderClassName;
    windowClass.procedure = SliderProcedure;
    windowClass.background = 0x00F0F0F0;
    // Assigning, rather than only inserting, gives the new window default values even if an entry
    // already existed under its address.
    windowClass.created = [](Window* window) { States()[window] = SliderState{}; };
    RegisterWindowClass(windowClass);
}

bool IsSlider(const Window* window) {
    return StateOf(window) != nullptr;
}

void SetSliderRange(Window* slider, int minimum, int maximum, bool redraw) {
    if (SliderState* state = StateOf(slider)) {
        state->minimum = minimum;
        state->maximum = maximum;
        // std::clamp needs an upper bound not below the lower one, so a maximum under the minimum
        // pins the position to the minimum: range 10 to 5 gives 10. The maximum is still stored as
        // given, and the thumb then rests at the start.
        state->position = std::clamp(state->position, minimum, std::max(minimum, maximum));
        Redraw(slider, redraw);
    }
}

// Goes through SetSliderRange so that the position is clamped again: raising the minimum to 30
// moves position 10 to 30.
void SetSliderRangeMin(Window* slider, int minimum, bool redraw) {
    if (const SliderState* state = StateOf(slider)) {
        SetSliderRange(slider, minimum, state->maximum, redraw);
    }
}

void SetSliderRangeMax(Window* slider, int maximum, bool redraw) {
    if (const SliderState* state = StateOf(slider)) {
        SetSliderRange(slider, state->minimum, maximum, redraw);
    }
}

int SliderRangeMin(const Window* slider) {
    const SliderState* state = StateOf(slider);
    return state != nullptr ? state->minimum : 0;
}

int SliderRangeMax(const Window* slider) {
    const SliderState* state = StateOf(slider);
    return state != nullptr ? state->maximum : 0;
}

// Does not notify the parent, so a parent may call it while handling a scroll message without
// causing another.
void SetSliderPos(Window* slider, int position, bool redraw) {
    if (SliderState* state = StateOf(slider)) {
        state->position =
            std::clamp(position, state->minimum, std::max(state->minimum, state->maximum));
        Redraw(slider, redraw);
    }
}

// Gives 0 for a window that is not a slider, which can also be a real position; IsSlider tells
// them apart.
int SliderPos(const Window* slider) {
    const SliderState* state = StateOf(slider);
    return state != nullptr ? state->position : 0;
}

void SetSliderLineSize(Window* slider, int size) {
    if (SliderState* state = StateOf(slider)) {
        state->lineSize = size;
    }
}

int SliderLineSize(const Window* slider) {
    const SliderState* state = StateOf(slider);
    return state != nullptr ? state->lineSize : 0;
}

void SetSliderPageSize(Window* slider, int size) {
    if (SliderState* state = StateOf(slider)) {
        state->pageSize = size;
    }
}

int SliderPageSize(const Window* slider) {
    const SliderState* state = StateOf(slider);
    return state != nullptr ? state->pageSize : 0;
}

void SetSliderThumbLength(Window* slider, int length) {
    if (SliderState* state = StateOf(slider)) {
        // At least 1, so that the thumb keeps an extent to draw and grab.
        state->thumbLength = std::max(1, length);
        slider->Invalidate(true);
    }
}

int SliderThumbLength(const Window* slider) {
    const SliderState* state = StateOf(slider);
    return state != nullptr ? state->thumbLength : 0;
}

WindowRect SliderThumbRect(const Window* slider) {
    const SliderState* state = StateOf(slider);
    if (state == nullptr) {
        return {};
    }
    const WindowRect client = slider->ClientRect();
    const bool vertical = Vertical(slider);
    const int breadth = vertical ? client.Width() : client.Height();
    const bool top = (slider->Style() & kTbsTop) != 0;
    // Across the axis the thumb takes two thirds of the breadth, from the near edge with kTbsTop
    // and from the far edge otherwise: breadth 30 gives 0 to 20 or 10 to 30.
    const int crossStart = top ? 0 : breadth / 3;
    const int crossEnd = top ? breadth - breadth / 3 : breadth;
    const int start = ThumbStart(slider, *state, state->position);
    const int end = start + ThumbExtent(*state);
    return vertical ? WindowRect{crossStart, start, crossEnd, end}
                    : WindowRect{start, crossStart, end, crossEnd};
}

// The channel is 4 thick, centred across the thumb, and keeps the same margin of 8 at the ends as
// the thumb's travel.
WindowRect SliderChannelRect(const Window* slider) {
    const SliderState* state = StateOf(slider);
    if (state == nullptr) {
        return {};
    }
    const WindowRect thumb = SliderThumbRect(slider);
    const int length = Length(slider);
    if (Vertical(slider)) {
        const int middle = (thumb.left + thumb.right) / 2;
        // Left and right hold distances down the window here, so a caller must swap the axes
        // before using them as client coordinates.
        return {8, middle - 2, length - 8, middle + 2}; // given as if lying horizontally
    }
    const int middle = (thumb.top + thumb.bottom) / 2;
    return {8, middle - 2, length - 8, middle + 2};
}

} // namespace platform
