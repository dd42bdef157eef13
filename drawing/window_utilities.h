// Drawing and window utilities on the current port: invalidating and validating windows and
// the window list, numbers and text boxes at the pen, label directions, the current font,
// pen state and colours, and lines across a rectangle.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/drawing_services.h"
#include "drawing/graphics_port.h"

void InvalidatePortWindow(TGraphicsPort* port);
void InvalidatePortContent(TGraphicsPort* port);
void ValidatePortWindow(TGraphicsPort* port);
void ValidatePortContent(TGraphicsPort* port);
// The current port's window client rectangle less 15 pixels right and bottom (scroll bars).
void PortContentRect(platform::Rect* out);
void InvalidateAllWindows(); // the list's count read again before every step
void ValidateAllWindows();
WindowRecord GetWindowRecordAt(int position);
int GetWindowCount();

void DrawIntText(std::int32_t n);
void DrawRealText(double x);
void DrawRealExpText(double x);
void DrawVerticalString(const std::string& text);
// The text placed in the rectangle by the justification and clipped to it.
void TextBox(const std::string& text, std::int32_t left, std::int32_t top, std::int32_t right,
             std::int32_t bottom, std::int16_t justification);
void TextBoxOpt(const std::string& text, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom, std::int16_t justification);

// The clockwise angle in degrees from straight up, and its 22.5-degree sector 1..16.
std::int32_t AngleBetweenPoints(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
std::int32_t DirectionSector(std::int32_t angle);

struct DrawingState {
    PenState pen;
    RGBColour16 fore;
    RGBColour16 back;
};

void DefaultTextStyle(); // standard font 1, 12 points
void GetCurrentFontRecord(TTextStyle* style);
void SetCurrentFontRecord(TTextStyle style);
void GetDrawingState(DrawingState* state);
void SetDrawingState(const DrawingState& state);
bool IsColourPort(const TGraphicsPort* port); // every port
bool CurrentPortIsColour();
void SetLineWidthStub(double width); // does nothing
void DrawHorizontalLineInRect(platform::Point point, const platform::Rect& rect);
void DrawVerticalLineInRect(platform::Point point, const platform::Rect& rect);

// The text in a white-backed box beside the point, placed by the direction sector 1..16;
// nothing when the point does not fit the device coordinates.
void DrawPointLabel(std::int32_t x, std::int32_t y, std::int32_t sector, const std::string& text);
void DrawLabelTowards(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      const std::string& text);
// Eight frames between the rectangles, drawn twice in NOT-XOR mode (so the image is left as
// it was), the window's image flushed to the screen before each delay of one tick.
void ZoomRectAnimation(const platform::Rect& r1, const platform::Rect& r2, bool fromFirst);

// Drag constraints about the anchor (ax, ay).
void ConstrainToAxis(std::int32_t ax, std::int32_t ay, platform::Point* point);
void ConstrainToEightDirections(std::int32_t ax, std::int32_t ay, platform::Point* point);
void ConstrainRectToRatio(std::int32_t x, std::int32_t y, std::int32_t ax, std::int32_t ay,
                          platform::Rect* out, double ratio);
void FitRectToShape(platform::Rect* shape, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom);
