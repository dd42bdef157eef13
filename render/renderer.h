// The shaded renderer of the perspective view: quadrilateral faces shaded by their
// orientation to the eye or coloured by a value per face, hidden per pixel through a depth
// buffer, the lines attached to faces, and the colour legend of the value renderings.
//
// One renderer serves one drawing: NewRenderer (on the current port and viewing transform),
// then the vertices, faces and lines, DrawRenderer, DeleteRenderer. Vertex, face and line
// numbers count from 1; a shade colour index runs from 1 to the shade count N.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/palettes.h"     // TPaletteObject
#include "foundation/dyn_array.h" // TDynArray
#include "foundation/rgb_colour.h"
#include "foundation/vectors.h" // Point3D
#include "platform/draw_types.h"

// Render types: what colours a face.
enum TRenderType : std::int32_t {
    kRenderPlain = 0,        // filled white, visible edges black
    kRenderShade = 1,        // shade of colour A by the face's orientation to the eye
    kRenderBlend = 2,        // the face value on a blend from colour A to colour B
    kRenderCurvature = 3,    // the face value on the curvature colours, both signs
    kRenderPositive = 4,     // as 3, values below 0 black
    kRenderNegative = 5,     // as 3, values of 0 or more black
    kRenderDirect = 6,       // the face value slot holds a packed colour
    kRenderTwoRamps = 7,     // red to yellow, cyan to blue
};

struct TRendererVertex {
    Point3D point;       // view coordinates (design coordinates while an export writes)
    float depth = 0.0f;  // distance from the eye along the view axis
    std::int32_t h = 0;  // pixel, valid once projected
    std::int32_t v = 0;
    std::int32_t projected = 0;
    std::int32_t fits = 0; // the pixel lies in the device coordinate range, once projected
    double x = 0.0;        // the projection before rounding, valid once projected
    double y = 0.0;
    float value = 0.0f; // per-vertex value, -1..1 (kept, read by nothing)
};

struct TRendererFace {
    std::int32_t corners[4] = {0, 0, 0, 0}; // vertex numbers, in order around the face
    float depth = 0.0f;                     // mean of the corners' depths
    std::int32_t order = 0;                 // the face at this position of the depth order
    float value = 0.0f;                     // -1..1, or a packed colour for type 6
    std::int16_t lineCount = 0;
    std::uint8_t edgeVisible[4] = {1, 1, 1, 1}; // edge k joins corner k - 1 to corner k
    std::int32_t firstLine = 0;
};

struct TRendererLine {
    std::int32_t face = 0;
    std::uint8_t colourIndex = 0; // into the shade colours
    Point3D start;                // design coordinates
    Point3D end;
};

struct TShadeRenderer {
    std::int32_t renderType = kRenderPlain;
    TDynArray<TRendererVertex> vertices;
    TDynArray<TRendererFace> faces;
    TDynArray<TRendererLine> lines;
    std::int32_t directColour = 0; // colours used as they are, no palette
    std::int32_t windowId = 0;     // above 0 and not current: a background palette
    std::int32_t depthDirty = 1;
    std::int32_t sortDirty = 1;
    TPaletteObject ownPalette;
    TPaletteObject* callerPalette = nullptr; // replaces ownPalette when given (not owned)
    TDynArray<RGBColour16> shadeColours;
    std::int32_t shadeCount = 128;
    std::int32_t paletteSelected = 0; // a palette of the shade colours is selected in the port
    std::int32_t skipFaces = 0;       // DrawRenderer skips the face loop (but for type 0)
                                      // and the legend

    // The drawing buffers over the transform's device rectangle, one cell per `step` by
    // `step` device pixels: a colour (0x00RRGGBB) and a depth key per cell.
    platform::Rect bufferRect;
    std::int32_t step = 1;
    platform::PixelImage colourBuffer;
    std::vector<float> depthBuffer;
};

// The most cells the drawing buffers hold; a larger rectangle is rendered coarser.
constexpr std::int64_t kRendererMaxCells = 12000000;

// A renderer on the current port and viewing transform, or nullptr after the message of
// string list 800 item 1 and a beep when the arrays, the shade colours, the palette or the
// buffers cannot be made. Colours A and B by type (see TRenderType); palette may be null.
TShadeRenderer* NewRenderer(int vertexCapacity, int faceCapacity, int lineCapacity,
                            TPaletteObject* palette, const RGBColour16& colourA,
                            const RGBColour16& colourB, int renderType, int windowId);
// Undoes the palette selection, frees everything and sets *renderer to nullptr.
void DeleteRenderer(TShadeRenderer** renderer);
// 1, or 0 with all three arrays emptied when one cannot be sized.
int ResizeRenderer(TShadeRenderer* renderer, int vertexCount, int faceCount, int lineCount);

// Vertex i (1..vertex count) from a design point, carried into view coordinates unless an
// export writes geometry; the point stays and the depth is 0 once the work is aborted.
void SetRendererVertex(TShadeRenderer* renderer, int i, const Point3D& point);
void SetRendererVertexValue(TShadeRenderer* renderer, int i, double value); // clamped to -1..1
// Face i (1..face count): its four vertex numbers, all edges visible.
void SetRendererQuad(TShadeRenderer* renderer, int i, int c1, int c2, int c3, int c4);
void SetRendererQuadEdges(TShadeRenderer* renderer, int i, bool e1, bool e2, bool e3, bool e4);
// Clamped to -1..1; nothing for a null renderer.
void SetRendererQuadValue(int i, double value, TShadeRenderer* renderer);
// Face i's value slot as a colour of 8 bits per component, for type 6.
void SetRendererQuadColour(TShadeRenderer* renderer, int i, const RGBColour16& colour);
// Grows the arrays by one and sets the new vertex or face; its number, or 0 without memory.
int AppendRendererVertex(TShadeRenderer* renderer, const Point3D& point);
int AppendRendererQuad(TShadeRenderer* renderer, int c1, int c2, int c3, int c4);
// Line i of face `face` (design coordinates); the lines of a face need consecutive numbers.
// False when the line array cannot grow to i.
bool AddRendererQuadLine(TShadeRenderer* renderer, int i, int face, int colourIndex,
                         const Point3D& start, const Point3D& end);
void SetRendererSkipFaces(TShadeRenderer* renderer, bool skip);

// The faces (unless legendOnly), then the legend of the value renderings in legendArea (the
// port's bounds less 15 pixels right and bottom when null). Nothing for a null renderer.
void DrawRenderer(TShadeRenderer* renderer, bool legendOnly, const platform::Rect* legendArea);

// The steps of the drawing.
int SetShadeCount(TShadeRenderer* renderer); // N: 128, or 16 on a 4-bit screen
void ComputeFaceDepths(TShadeRenderer* renderer);
void SortFacesByDepth(TShadeRenderer* renderer); // farthest first
double FaceShade(const TShadeRenderer& renderer, int face); // |n.z| / |n|, 1 when degenerate
int ShadeIndex(int renderType, int shadeCount, double value); // 1..shadeCount
double EdgeShade(int renderType, double value);
// Fill and edge colour of face f.
void FaceColours(const TShadeRenderer& renderer, int face, RGBColour16* fill, RGBColour16* edge);
void RenderFaces(TShadeRenderer* renderer);
platform::Rect RendererLegendRect(const platform::Rect& area);
void DrawRendererLegend(const TShadeRenderer& renderer, const platform::Rect& area);

// The ramps fill every entry of colours (N = its count).
void ShadeRamp(const RGBColour16& base, TDynArray<RGBColour16>* colours);
void BlendRamp(const RGBColour16& a, const RGBColour16& b, TDynArray<RGBColour16>* colours);
// The halves of the curvature ramp filled: the first (positive), the second (negative).
struct TRampHalves {
    bool first;
    bool second;
};
void CurvatureRamp(const TRampHalves& halves, TDynArray<RGBColour16>* colours);
void TwoRamp(TDynArray<RGBColour16>* colours);

// A fore and back colour pair of the current port, saved and put back.
struct TColourPair {
    RGBColour16 fore;
    RGBColour16 back;
};
TColourPair SaveColourPair();
void ApplyColourPair(const TColourPair& pair);

// Process-wide switches: Ctrl and Shift held at the last NewRenderer (faces drawn plainly in
// the port's colour), cleared at start-up; the plain-drawing switch (1 from the start).
int CtrlShiftRendering();
void ResetShadedRendering();
int RendererPlainDrawing();
void SetRendererPlainDrawing(int on);
// The colour and depth buffers kept between drawings released.
void ReleaseKeptRenderBuffers();
