// The element colour table of the design drawing and the pens made from it: every stroke of a
// design view is drawn in the colour of an element kind 0..38 (0 white, 1 black, 2..38 items
// 1..37 of the element-name list, kind = item + 1; kind 2 is also the erase colour). Also the
// one-time set-up of the design drawing's settings.
#pragma once

#include <cstdint>

#include "drawing/graphics_port.h" // PenState
#include "drawing/paper_ink.h"     // InkOnPaper
#include "foundation/rgb_colour.h"

inline constexpr int kElementKindCount = 39; // kinds 0..38

// Element kinds the drawing names.
namespace element_kind {
inline constexpr int white = 0;
inline constexpr int black = 1;
inline constexpr int background = 2;
inline constexpr int parametrics = 3;
inline constexpr int edges = 4;
inline constexpr int bondedEdges = 5;
inline constexpr int sections = 6;
inline constexpr int buttocks = 7;
inline constexpr int waterlines = 8;
inline constexpr int diagonals = 9;
inline constexpr int intersections = 10;
inline constexpr int markers = 11;
inline constexpr int grid = 12;
inline constexpr int datumWaterline = 13;
inline constexpr int labels = 14;
inline constexpr int net = 15;
inline constexpr int controlPoints = 16;
inline constexpr int cornerControlPoints = 17;
inline constexpr int groupedControlPoints = 18;
inline constexpr int outsideNormals = 19;
inline constexpr int featureLines = 20;
inline constexpr int stringers = 21;
inline constexpr int inclinedSections = 22;
inline constexpr int upstands = 23;
inline constexpr int frames = 24;
inline constexpr int plates = 25;
inline constexpr int highlighting = 26;
inline constexpr int trimmedContours = 27;
inline constexpr int bracketSections = 28;
inline constexpr int immersedSections = 29;
inline constexpr int tanks = 30;
inline constexpr int compartments = 31;
inline constexpr int nonBuoyantVolume = 32;
inline constexpr int damagedTanks = 33;
inline constexpr int marginLine = 34;
inline constexpr int sheerLine = 35;
inline constexpr int downfloodingPoint = 36;
inline constexpr int backgroundGeometry = 37;
inline constexpr int decks = 38;
} // namespace element_kind

// Pen modes of SetElementPen: 0 copy, 2 not-XOR (a second identical drawing removes the
// first), 1, 3 and 4 erase in the background colour; any other value keeps the raster mode.
namespace pen_mode {
inline constexpr int copy = 0;
inline constexpr int erase = 1;
inline constexpr int invert = 2;
} // namespace pen_mode

// The current port's colours and pen state, for one drawing step.
struct PenAndColours {
    RGBColour16 fore;
    RGBColour16 back;
    PenState pen;
};

// Puts the kind's colour (or, for kind 3 with the surface-colour preference on and a surface
// 1..count, the surface's own colour) and the mode's raster mode on the current port. With
// setForeground 1 the fore colour and the mode are set, otherwise only the back colour.
// Needs a current port, kind 0..38 and surface 0..SurfaceCount().
void SetElementPen(int mode, int kind, int setForeground, int surfaceIndex);
// The current port the design drawing draws on; there must be one.
TGraphicsPort& DrawingPort();
// The colour the kind draws in on the current port: black for every kind while the port
// prints on a monochrome printer ("Color" 1) except white (kind 0) and the background (kind
// 2), which stay white so that an erase never blackens the page. Needs kind 0..38.
RGBColour16 ElementColour(int kind);
// True while the drawing goes to paper or to a picture on white: a printing port, the scaled
// print, or an export into the clipboard picture, PICT or PostScript.
bool DrawsOnPaper();
// SetElementPen draws in InkOnPaper (drawing/paper_ink.h) while DrawsOnPaper, erasing and
// back colours then white, and sets the pen's width on the page: the hull's outline (edges,
// intersections, feature, margin and sheer lines) kHullLineMm, every other kind the thinnest
// line (width 1).
// The table's entry itself, and setting it (the colour command, the saved palette).
RGBColour16 ElementTableColour(int kind);
void SetElementTableColour(int kind, const RGBColour16& colour);
// The table back at its defaults.
void ResetElementColours();

// Needs a current port. Restore puts back the colours, the raster mode, the pattern and the
// width (the horizontal pen size); the pen position and style stay as the drawing left them.
PenAndColours SavePenAndColours();
void RestorePenAndColours(const PenAndColours& saved);

// The design drawing's own settings, read by its passes.
struct TDesignDrawingSettings {
    std::int32_t ShowSurfaces = 1;       // 0: only the control nets and the marks
    std::int32_t HalfDisplay = 0;        // 1: a symmetrical surface drawn on one side only
    std::int32_t ShowLabels = 0;         // the reference marks' names
    std::int32_t ShowPositiveValues = 1; // rendering of the perspective pass
    std::int32_t ShowNegativeValues = 1;
    std::int32_t ShowSurfaceContours = 0;
    double BrightnessLevel = 5.0;
    std::int32_t AnimatePitch = 0; // animation of the perspective view
    std::int32_t AnimateRoll = 1;
    std::int32_t AnimateYaw = 1;
    std::int32_t SaveAnimationToDisk = 0; // the animation written to a movie file
};
TDesignDrawingSettings& DesignDrawingSettings();

// The one-time set-up before any drawing: the export-drawing flag off, the surface-colour
// preference 1, the refresh type 2, the drawing settings at their start values, the colour
// table at its defaults and then the palette saved in the registry.
void InitDesignDrawing();
