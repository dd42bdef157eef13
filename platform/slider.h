// The slider control (window class "msctls_trackbar32"): range, position, line and page
// size, a fixed thumb length, its thumb and channel rectangles, and scroll notifications to
// the parent. It draws nothing of itself: its owner paints it. Only standard types here.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace platform {

inline constexpr const char* kSliderClassName = "msctls_trackbar32";

// Slider style bits.
inline constexpr std::uint32_t kTbsVert = 0x0002;
inline constexpr std::uint32_t kTbsTop = 0x0004; // also the left side of a vertical slider
inline constexpr std::uint32_t kTbsNoTicks = 0x0010;
inline constexpr std::uint32_t kTbsFixedLength = 0x0040;

// Scroll codes, the low word of kWmHScroll and kWmVScroll's wParam.
enum ScrollCode {
    kSbLineUp = 0,
    kSbLineDown = 1,
    kSbPageUp = 2,
    kSbPageDown = 3,
    kSbThumbPosition = 4,
    kSbThumbTrack = 5,
    kSbTop = 6,
    kSbBottom = 7,
    kSbEndScroll = 8,
};

// Registers the class (once; later calls do nothing). A slider is made with CreateControl or
// CreateWindowOfClass of that class: range 0..100, position 0, line 1, page 20, thumb 20.
//
// Its own handling: a press on the thumb drags it (kSbThumbTrack while moving, then
// kSbThumbPosition), a press elsewhere in the thumb's band across the axis (its far edge
// included) pages towards the point, a press outside that band does nothing; each ends with
// kSbEndScroll at the release. Arrow keys (left and up back) step by the line size, Page Up
// and Page Down by the page, Home and End go to the ends, each followed by kSbEndScroll.
// Notifications go to the parent as kWmHScroll (kWmVScroll with kTbsVert): wParam the code
// and the new position, lParam the slider's Window*.
//
// Geometry, along the axis of length L (the client width, or height with kTbsVert): the
// channel runs from 8 to L - 8 and the thumb, (thumb length + 1) / 2 long, travels over it,
// at the minimum touching the channel's start. Across the axis of breadth B the thumb spans
// B / 3 .. B (0 .. B - B / 3 with kTbsTop) and the channel is 4 pixels round its middle.
// A vertical slider's channel rectangle is given as if the slider lay horizontally: left and
// right along the axis, top and bottom across it.
void RegisterSliderClass();
bool IsSlider(const Window* window);

void SetSliderRange(Window* slider, int minimum, int maximum, bool redraw);
void SetSliderRangeMin(Window* slider, int minimum, bool redraw);
void SetSliderRangeMax(Window* slider, int maximum, bool redraw);
int SliderRangeMin(const Window* slider);
int SliderRangeMax(const Window* slider);
void SetSliderPos(Window* slider, int position, bool redraw); // brought into the range
int SliderPos(const Window* slider);
void SetSliderLineSize(Window* slider, int size);
int SliderLineSize(const Window* slider);
void SetSliderPageSize(Window* slider, int size);
int SliderPageSize(const Window* slider);
void SetSliderThumbLength(Window* slider, int length);
int SliderThumbLength(const Window* slider);
WindowRect SliderThumbRect(const Window* slider);   // client coordinates
WindowRect SliderChannelRect(const Window* slider); // client coordinates

} // namespace platform
