// The shaded renderer: faces sorted by depth, rasterised into a colour and depth buffer over
// the drawing rectangle (the nearer pixel wins, ties to the later face of the depth order),
// the buffer put onto the port in one transfer.
#include "render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <numbers>

#include "drawing/colour_models.h"
#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "drawing/view_transform.h"
#include "foundation/alerts.h"
#include "foundation/check.h"
#include "foundation/toolbox.h"
#include "framework/busy_state.h"
#include "framework/window_list.h"
#include "render/render_services.h"

namespace {

constexpr int kGrowBy = 15;
constexpr int kMemoryList = 800;
constexpr int kMemoryItem = 1;
// Edges and lines are drawn this fraction of their depth nearer the eye than their face.
constexpr double kLineBias = 1e-4;
constexpr std::uint32_t kWhitePixel = 0x00FFFFFFu;

constexpr RGBColour16 kWhite{0xFFFF, 0xFFFF, 0xFFFF, 0, 0};
constexpr RGBColour16 kBlack{0, 0, 0, 0, 0};
constexpr RGBColour16 kRed{0xFFFF, 0, 0, 0, 0};
constexpr RGBColour16 kYellow{0xFFFF, 0xFFFF, 0, 0, 0};
constexpr RGBColour16 kCyan{0, 0xFFFF, 0xFFFF, 0, 0};
constexpr RGBColour16 kBlue{0, 0, 0xFFFF, 0, 0};
constexpr RGBColour16 kMidGrey{0x7FFF, 0x7FFF, 0x7FFF, 0, 0};

// NewRenderer sets this from the keys held at that moment and RasteriseFace reads it for each
// face, so letting go of the keys during a drawing changes nothing. It is shared by all renderers,
// and creating another one sets it again.
int& CtrlShiftSwitch() {
    static int on = 0;
    return on;
}

int& PlainDrawingSwitch() {
    static int on = 1;
    return on;
}

bool ExportActive() {
    return RenderServices().exchange->ExportActive() != 0;
}

bool ExportWriting() {
    return RenderServices().exchange->IsExportWriting() != 0;
}

bool IsPostScriptTarget() {
    return ExportActive() && RenderServices().exchange->ExportFormat() == TExportFormat::postScript;
}

int ScreenDepth() {
    const TGraphicsPort* port = CurrentPort();
    // Without a port the depth counts as 4, which leads SetShadeCount to the 16-entry ramp when no
    // export is active.
    return port != nullptr ? port->GetScreenDepth() : 4;
}

// The port draws into a picture or onto a printer: no palette is selected there.
bool PortTakesNoPalette(const TGraphicsPort* port) {
    return port == nullptr || IsPortPrinting(port) || port->IsRecordingPicture();
}

std::uint16_t Component(double value) {
    // Clamped before the cast, because converting a double outside the 16-bit range is undefined:
    // 70000 gives 65535 and -3 gives 0.
    return static_cast<std::uint16_t>(std::clamp(std::round(value), 0.0, 65535.0));
}

std::uint32_t PixelOf(const RGBColour16& c) {
    // Keeps the high byte of each component as 0x00RRGGBB, the layout of the colour buffer:
    // (0xFFFF, 0x8000, 0) becomes 0x00FF8000.
    return (static_cast<std::uint32_t>(c.red >> 8) << 16) |
           (static_cast<std::uint32_t>(c.green >> 8) << 8) |
           static_cast<std::uint32_t>(c.blue >> 8);
}

RGBColour16 ShadeColour(const TShadeRenderer& r, int index) {
    return r.shadeColours.At(index);
}

int Half(const TShadeRenderer& r) {
    return r.shadeCount / 2;
}

// Palette --------------------------------------------------------------------------------

void ReleaseRendererPalette(TShadeRenderer* r) {
    TGraphicsPort* port = CurrentPort();
    // The flag tells whether this renderer put a palette on the port. It is cleared below even
    // when nothing is released, so a second call does nothing.
    if (r->paletteSelected != 0 && !PortTakesNoPalette(port)) {
        port->ReleasePalette();
    }
    r->paletteSelected = 0;
}

// Fills the ramp for the render type and, on a palette screen, turns it into a palette selected on
// the port. shadeCount must be set before, since it sizes both. False means that the ramp, the
// list or the palette could not be made; a port that refuses the selection still counts as
// success, with paletteSelected left at 0.
bool SetupRendererPalette(TShadeRenderer* r, const RGBColour16& a, const RGBColour16& b) {
    if (r->shadeColours.SetSize(r->shadeCount, kGrowBy) == 0) {
        return false;
    }
    switch (r->renderType) {
    case kRenderPlain:
    case kRenderShade:
        ShadeRamp(a, &r->shadeColours);
        break;
    case kRenderBlend:
        BlendRamp(a, b, &r->shadeColours);
        break;
    case kRenderCurvature:
        CurvatureRamp({.first = true, .second = true}, &r->shadeColours);
        break;
    case kRenderPositive:
        CurvatureRamp({.first = true, .second = false}, &r->shadeColours);
        break;
    case kRenderNegative:
        CurvatureRamp({.first = false, .second = true}, &r->shadeColours);
        break;
    case kRenderTwoRamps:
        TwoRamp(&r->shadeColours);
        break;
    // kRenderDirect gets no ramp, as its faces carry their own colours, which FaceColours unpacks.
    default:
        break;
    }
    TGraphicsPort* port = CurrentPort();
    if (r->directColour != 0 || PortTakesNoPalette(port)) {
        return true;
    }
    // The old palette leaves the port before its object is deleted and built again.
    ReleaseRendererPalette(r);
    TPaletteObject* palette = r->callerPalette != nullptr ? r->callerPalette : &r->ownPalette;
    DeletePaletteObject(palette);
    PaletteColourList list;
    if (!list.SetCount(r->shadeCount)) {
        return false;
    }
    for (int i = 1; i <= r->shadeCount; ++i) {
        list.SetEntry(i, r->shadeColours.At(i));
    }
    if (!CreatePaletteFromList(palette, list)) {
        return false;
    }
    // A renderer belonging to a window other than the current one selects its palette in the
    // background; a windowId of 0 or less counts as foreground.
    const bool background = r->windowId > 0 && r->windowId != WindowList().CurrentId();
    if (port->SelectPalette(palette->Get(), background)) {
        port->RealizePalette();
        r->paletteSelected = 1;
    }
    return true;
}

// Buffers --------------------------------------------------------------------------------

// The device rectangle of the current transform cut to what the port's context shows.
platform::Rect DrawingRect() {
    const TViewTransform* t = CurrentTransform();
    const TGraphicsPort* port = CurrentPort();
    if (t == nullptr || port == nullptr || port->Context() == nullptr) {
        return {};
    }
    platform::Rect box;
    port->Context()->GetClipBox(&box);
    platform::Rect r{std::max(t->deviceLeft, box.left), std::max(t->deviceTop, box.top),
                     std::min(t->deviceRight, box.right), std::min(t->deviceBottom, box.bottom)};
    // Rectangles that do not meet give an empty result instead of negative sizes, and
    // AllocateBuffers turns that into buffers without cells.
    if (r.right <= r.left || r.bottom <= r.top) {
        return {};
    }
    return r;
}

// The buffers of the last renderer deleted, kept for the next up to a large screen's size,
// so that each drawing does not fault in fresh memory.
constexpr std::size_t kKeptCells = 4000000;

struct TBufferStore {
    platform::PixelImage colour;
    std::vector<float> depth;
};

TBufferStore& BufferStore() {
    static TBufferStore store;
    return store;
}

// Swaps instead of copying: the store takes this renderer's buffers, and what it held before
// passes to the renderer and is freed with it in DeleteRenderer. Buffers above kKeptCells stay
// with the renderer, and the store keeps what it had.
void KeepBuffers(TShadeRenderer* r) {
    if (r->depthBuffer.capacity() <= kKeptCells) {
        std::swap(BufferStore().colour, r->colourBuffer);
        std::swap(BufferStore().depth, r->depthBuffer);
    }
}

// Sizes the buffers for the drawing rectangle; false when memory runs out.
bool AllocateBuffers(TShadeRenderer* r) {
    const platform::Rect rect = DrawingRect();
    const std::int64_t w = rect.right - rect.left;
    const std::int64_t h = rect.bottom - rect.top;
    std::int32_t step = 1;
    // Coarsens the picture until its cells fit kRendererMaxCells, each cell then standing for step
    // x step device pixels. The divisions round up so that a partial last column or row still gets
    // a cell: 1001 pixels at step 2 make 501 cells.
    while (((w + step - 1) / step) * ((h + step - 1) / step) > kRendererMaxCells) {
        ++step;
    }
    const int bw = static_cast<int>((w + step - 1) / step);
    const int bh = static_cast<int>((h + step - 1) / step);
    const std::size_t cells = static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh);
    // The kept buffers are taken over when this renderer's own are too small and the kept ones
    // suffice. The depth capacity speaks for both buffers, because they are resized and swapped as
    // a pair.
    if (r->depthBuffer.capacity() < cells && BufferStore().depth.capacity() >= cells) {
        std::swap(BufferStore().colour, r->colourBuffer);
        std::swap(BufferStore().depth, r->depthBuffer);
    }
    try {
        r->colourBuffer.pixels.resize(cells);
        r->depthBuffer.resize(cells);
    } catch (const std::bad_alloc&) {
        // Running out of memory may leave one buffer resized and the other not, so both are
        // emptied along with the rectangle.
        r->colourBuffer = platform::PixelImage{};
        r->depthBuffer = std::vector<float>{};
        r->bufferRect = {};
        return false;
    }
    r->colourBuffer.width = bw;
    r->colourBuffer.height = bh;
    r->bufferRect = rect;
    r->step = step;
    return true;
}

void FreeArrays(TShadeRenderer* r) {
    r->vertices.SetSize(0);
    r->faces.SetSize(0);
    r->lines.SetSize(0);
}

// What the port shows under the buffer (white on a printer or in a picture), and every
// depth at the farthest.
void StartBuffers(TShadeRenderer* r) {
    platform::PixelImage& image = r->colourBuffer;
    // Minus infinity lies behind every finite key in both projections, so the first face over a
    // cell wins. Reused buffers still hold the last picture after resize, which is why both are
    // filled before each drawing.
    std::fill(r->depthBuffer.begin(), r->depthBuffer.end(),
              -std::numeric_limits<float>::infinity());
    const TGraphicsPort* port = CurrentPort();
    const platform::Dc* dc = port != nullptr ? port->Context() : nullptr;
    if (dc == nullptr || IsPortPrinting(port) || !dc->DrawsPixels()) {
        std::fill(image.pixels.begin(), image.pixels.end(), kWhitePixel);
        return;
    }
    const int step = r->step;
    if (step == 1) {
        dc->ReadPixelRect(r->bufferRect, &image);
        return;
    }
    platform::PixelImage shown;
    if (!dc->ReadPixels(&shown)) {
        std::fill(image.pixels.begin(), image.pixels.end(), kWhitePixel);
        return;
    }
    // Each cell takes the top left device pixel of its block, held inside the picture that was
    // read: at step 3, column 4 reads pixel left + 12. The top byte is masked off to match
    // PixelOf.
    for (int y = 0; y < image.height; ++y) {
        const int sy = std::min(r->bufferRect.top + y * step, shown.height - 1);
        const std::uint32_t* from =
            shown.pixels.data() + static_cast<std::size_t>(sy) * shown.width;
        std::uint32_t* to = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            to[x] = from[std::min(r->bufferRect.left + x * step, shown.width - 1)] & 0x00FFFFFFu;
        }
    }
}

// Rasterising ----------------------------------------------------------------------------

// A point in buffer cells with its depth key: the larger key is nearer the eye (-depth in a
// parallel projection, 1 / depth in perspective, both linear across a projected plane).
struct TCellPoint {
    double x;
    double y;
    double key;
};

// The smallest whole number at least v, for |v| well inside the int range.
int Ceiling(double v) {
    // The cast truncates towards zero, so a step up is needed just for positive fractions: 2.3
    // gives 3, while -1.5 already gives -1.
    const int t = static_cast<int>(v);
    return t + (t < v ? 1 : 0);
}

// Draws triangles and lines into a renderer's two buffers with a depth test for each cell. It
// holds raw pointers into the buffers, so they must not be resized while it is in use, and
// StartBuffers must have filled them.
class TRasteriser {
public:
    explicit TRasteriser(TShadeRenderer& r, bool perspectiveView)
        : width(r.colourBuffer.width), height(r.colourBuffer.height),
          colour(r.colourBuffer.pixels.data()), depth(r.depthBuffer.data()),
          left(r.bufferRect.left), top(r.bufferRect.top), step(r.step),
          perspective(perspectiveView) {}

    TCellPoint Cell(double deviceX, double deviceY, double viewDepth) const {
        // Makes whole cell coordinates fall on the middle of their blocks: at step 3 the offset is
        // 1, so device pixel left + 1 lands on cell 0 and left + 4 on cell 1.
        const double offset = (step - 1) * 0.5;
        return {(deviceX - left - offset) / step, (deviceY - top - offset) / step, Key(viewDepth)};
    }
    double Key(double viewDepth) const { return perspective ? 1.0 / viewDepth : -viewDepth; }
    // The key kLineBias of the depth nearer the eye.
    double Biased(double key) const {
        // Scales the depth by 1 - kLineBias in either form of key: depth 1000 becomes 999.9, which
        // is key -999.9 in a parallel view and 1 / 999.9 in perspective. This lets an outline win
        // against the face it lies on.
        return perspective ? key / (1.0 - kLineBias) : key * (1.0 - kLineBias);
    }

    // Cells whose centres lie in the triangle, left and top edges inclusive.
    void Triangle(const TCellPoint& q0, const TCellPoint& q1, const TCellPoint& q2,
                  std::uint32_t pixel) {
        // Twice the signed area. Either winding works, since the sign cancels in the plane below.
        // The negated comparison also turns away a NaN, and a flat triangle leaves before the
        // divisions by det.
        const double det = (q1.x - q0.x) * (q2.y - q0.y) - (q2.x - q0.x) * (q1.y - q0.y);
        if (!(std::fabs(det) > 0.0) || !std::isfinite(det)) {
            return;
        }
        // The key's plane over the cells.
        const double a =
            ((q1.key - q0.key) * (q2.y - q0.y) - (q2.key - q0.key) * (q1.y - q0.y)) / det;
        const double b =
            ((q1.x - q0.x) * (q2.key - q0.key) - (q2.x - q0.x) * (q1.key - q0.key)) / det;
        const double c = q0.key - a * q0.x - b * q0.y;
        // For corners (0, 0), (4, 0) and (0, 2) with keys 1, 3 and 1 this gives a = 0.5, b = 0 and
        // c = 1, and so key 3 again at x = 4.
        const TKeyPlane plane{a, b, c};
        // Top to bottom: the long edge p0-p2 on one side, p0-p1 then p1-p2 on the other.
        const TCellPoint* p0 = &q0;
        const TCellPoint* p1 = &q1;
        const TCellPoint* p2 = &q2;
        // Three compare-and-swap steps order the corners by y. The key plane is the same for any
        // order of corners, so it stays valid.
        if (p1->y < p0->y) {
            std::swap(p0, p1);
        }
        if (p2->y < p1->y) {
            std::swap(p1, p2);
        }
        if (p1->y < p0->y) {
            std::swap(p0, p1);
        }
        // A triangle with an area also has a height, so the divisor is not zero here.
        const double longSlope = (p2->x - p0->x) / (p2->y - p0->y);
        const int rowFirst = std::max(0, static_cast<int>(std::ceil(p0->y)));
        const int rowMiddle = std::clamp(static_cast<int>(std::ceil(p1->y)), rowFirst, height);
        const int rowEnd = std::clamp(static_cast<int>(std::ceil(p2->y)), rowFirst, height);
        // Having rows in this part means that p1 has a larger y than p0, so the short edge's slope
        // is finite. A flat top skips this part and a flat bottom skips the next, each of which
        // would divide by zero.
        if (rowMiddle > rowFirst) {
            Rows(rowFirst, rowMiddle, *p0, longSlope, *p0, (p1->x - p0->x) / (p1->y - p0->y), plane,
                 pixel);
        }
        if (rowEnd > rowMiddle) {
            Rows(rowMiddle, rowEnd, *p0, longSlope, *p1, (p2->x - p1->x) / (p2->y - p1->y), plane,
                 pixel);
        }
    }

    // The cells of a one-pixel line from p0 to p1, its end cell left out, the keys biased.
    void Line(const TCellPoint& p0, const TCellPoint& p1, std::uint32_t pixel) {
        constexpr double kFar = 1e7;
        // Written as a negated test so that a NaN is refused too. The limit keeps the conversions
        // to int and the doubled error term below in range.
        if (!(std::fabs(p0.x) < kFar && std::fabs(p0.y) < kFar && std::fabs(p1.x) < kFar &&
              std::fabs(p1.y) < kFar)) {
            return;
        }
        int x = static_cast<int>(std::floor(p0.x + 0.5));
        int y = static_cast<int>(std::floor(p0.y + 0.5));
        const int x1 = static_cast<int>(std::floor(p1.x + 0.5));
        const int y1 = static_cast<int>(std::floor(p1.y + 0.5));
        const int dx = std::abs(x1 - x);
        const int dy = std::abs(y1 - y);
        const int n = std::max(dx, dy);
        // A line within one cell has nothing left once its end cell is omitted, and one wholly to
        // one side of the buffer is dropped. A line crossing the border is walked in full and
        // tested cell by cell, so its course does not depend on where the border cuts it.
        if (n == 0 || (std::max(x, x1) < 0 || std::min(x, x1) >= width) ||
            (std::max(y, y1) < 0 || std::min(y, y1) >= height)) {
            return;
        }
        const int sx = x1 > x ? 1 : -1;
        const int sy = y1 > y ? 1 : -1;
        double key = Biased(p0.key);
        const double dk = (Biased(p1.key) - key) / n;
        // Bresenham's error term: from (0, 0) to (4, 2) it starts at 4 - 2 = 2 and the walk fills
        // (0, 0), (1, 0), (2, 1) and (3, 1), leaving out (4, 2).
        int error = dx - dy;
        for (int s = 0; s < n; ++s) {
            // As unsigned, a negative coordinate becomes a huge number, so one comparison per axis
            // covers both borders.
            if (static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
                static_cast<unsigned>(y) < static_cast<unsigned>(height)) {
                const std::size_t at =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x);
                const float k = static_cast<float>(key);
                // Equal keys go to the later drawing, as in Rows. The line stores its own biased
                // key, so a face drawn afterwards must be at least that near to cover it.
                if (k >= depth[at]) {
                    depth[at] = k;
                    colour[at] = pixel;
                }
            }
            const int twice = 2 * error;
            if (twice > -dy) {
                error -= dy;
                x += sx;
            }
            if (twice < dx) {
                error += dx;
                y += sy;
            }
            key += dk;
        }
    }

private:
    // The key over the cells: a x + b y + c.
    struct TKeyPlane {
        double a;
        double b;
        double c;
    };

    // Rows first..end - 1 between the edge through a with slope sa (x per row) and the edge
    // through e with slope se, each span left-inclusive.
    void Rows(int first, int end, const TCellPoint& a, double sa, const TCellPoint& e, double se,
              const TKeyPlane& plane, std::uint32_t pixel) {
        const double ka = plane.a, kb = plane.b, kc = plane.c;
        for (int y = first; y < end; ++y) {
            const double xa = a.x + (y - a.y) * sa;
            const double xe = e.x + (y - e.y) * se;
            // Cut to just outside the buffer before the conversion to int, because a nearly level
            // edge can give an x far beyond the int range.
            const double xl = std::max(std::min(xa, xe), -1.0);
            const double xr = std::min(std::max(xa, xe), width + 1.0);
            // Both ends round up, so the span includes start and leaves out stop: from x = 2 to 5
            // it fills cells 2, 3 and 4, and a neighbour sharing the edge at 5 begins with cell 5,
            // without a gap or a cell drawn twice.
            const int start = std::max(0, Ceiling(xl));
            const int stop = std::min(width, Ceiling(xr));
            if (start >= stop) {
                continue;
            }
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            float* depthRow = depth + row;
            std::uint32_t* colourRow = colour + row;
            const double rowKey = kb * y + kc;
            for (int x = start; x < stop; ++x) {
                const float k = static_cast<float>(ka * x + rowKey);
                const float held = depthRow[x];
                // Both sides are floats, as the held key was rounded when stored; comparing the
                // unrounded double could lose a tie that belongs to the later face.
                const bool nearer = k >= held;
                depthRow[x] = nearer ? k : held;
                colourRow[x] = nearer ? pixel : colourRow[x];
            }
        }
    }

    int width;
    int height;
    std::uint32_t* colour;
    float* depth;
    int left;
    int top;
    int step;
    bool perspective;
};

double ProjectionDistance() {
    const TViewTransform* t = CurrentTransform();
    CORVALIND_CHECK(t != nullptr, "the renderer needs a current viewing transform");
    return t->eye.z;
}

// Projects the corners of face f not projected before; the points are in view coordinates.
void ProjectFaceCorners(TShadeRenderer* r, const TRendererFace& face) {
    TViewTransform* t = CurrentTransform();
    // The vertex points are in view coordinates already, so the shared transform is switched to
    // identity to keep them from being turned twice. It must be put back on every way out, or
    // later users of the transform would draw unturned.
    const std::int32_t identity = t->identity;
    t->identity = 1;
    for (int k = 0; k < 4; ++k) {
        TRendererVertex& v = r->vertices.At(face.corners[k]);
        // A corner shared by several faces is projected once; SetRendererVertex clears the flag
        // when the point is set again.
        if (v.projected != 0) {
            continue;
        }
        const platform::Point p = ProjectPoint3D(v.point.x, v.point.y, v.point.z, true);
        ProjectPoint3DExact(v.point.x, v.point.y, v.point.z, &v.x, &v.y);
        // The rounded point serves the range test, while the rasteriser works with the exact x and
        // y.
        v.h = p.x;
        v.v = p.y;
        v.fits = FitsDeviceCoordinates(p) ? 1 : 0;
        v.projected = 1;
    }
    t->identity = identity;
}

// One corner outside the device range is enough to leave out the whole face, as faces are not
// clipped against that range.
bool FaceFitsDevice(const TShadeRenderer& r, const TRendererFace& face) {
    for (int k = 0; k < 4; ++k) {
        if (r.vertices.At(face.corners[k]).fits == 0) {
            return false;
        }
    }
    return true;
}

// A line of the face, from design coordinates through the viewing transform.
TCellPoint LineCell(const TRasteriser& raster, const Point3D& point) {
    TViewTransform* t = CurrentTransform();
    // Transforming and projecting are separate steps here because the depth needs the view z. It
    // is measured as in SetRendererVertex, so that the keys of lines and faces can be compared.
    const Point3D view = TransformPoint3D(point.x, point.y, point.z);
    const std::int32_t identity = t->identity;
    t->identity = 1;
    double x = 0.0;
    double y = 0.0;
    ProjectPoint3DExact(view.x, view.y, view.z, &x, &y);
    t->identity = identity;
    return raster.Cell(x, y, std::fabs(view.z - t->eye.z));
}

void RasteriseFace(TShadeRenderer* r, TRasteriser& raster, int f) {
    const TRendererFace& face = r->faces.At(f);
    RGBColour16 fill;
    RGBColour16 edge;
    // While the switch is on, faces and their edges take the port's foreground colour whatever the
    // render type.
    if (CtrlShiftRendering() != 0) {
        fill = CurrentPort()->ForeColour();
        edge = fill;
    } else {
        FaceColours(*r, f, &fill, &edge);
    }
    TCellPoint c[4];
    for (int k = 0; k < 4; ++k) {
        const TRendererVertex& v = r->vertices.At(face.corners[k]);
        c[k] = raster.Cell(v.x, v.y, v.depth);
    }
    // The quad is split along the diagonal from corner 0 to corner 2. A triangle passed as a quad
    // with two neighbouring corners equal leaves one half without area, which Triangle skips.
    raster.Triangle(c[0], c[1], c[2], PixelOf(fill));
    raster.Triangle(c[0], c[2], c[3], PixelOf(fill));
    const std::uint32_t edgePixel = PixelOf(edge);
    // Edge k runs from the corner before it to corner k, so edge 0 is the side from corner 3 to
    // corner 0. Edges are drawn after the fill and beat it through their biased keys.
    for (int k = 0; k < 4; ++k) {
        if (face.edgeVisible[k] != 0) {
            raster.Line(c[(k + 3) % 4], c[k], edgePixel);
        }
    }
}

// Reads the face's lines as consecutive numbers from firstLine. Their ends are still in design
// coordinates, unlike the vertices, and are transformed by LineCell at each drawing.
void RasteriseLines(TShadeRenderer* r, TRasteriser& raster, const TRendererFace& face) {
    for (int i = 0; i < face.lineCount; ++i) {
        const TRendererLine& line = r->lines.At(face.firstLine + i);
        raster.Line(LineCell(raster, line.start), LineCell(raster, line.end),
                    PixelOf(ShadeColour(*r, line.colourIndex)));
    }
}

// The export writes each face and its lines in the depth order.
void ExportFaces(TShadeRenderer* r) {
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    for (int p = 1; p <= r->faces.Count() && !ProgressAborted(); ++p) {
        ProgressTick();
        // Position p names the face to write, so the farthest face goes out first.
        // SetRendererVertex leaves points untransformed while an export writes, so these corners
        // are design coordinates like the lines below.
        const TRendererFace& face = r->faces.At(r->faces.At(p).order);
        exchange.ExportFace(
            r->vertices.At(face.corners[0]).point, r->vertices.At(face.corners[1]).point,
            r->vertices.At(face.corners[2]).point, r->vertices.At(face.corners[3]).point);
        for (int i = 0; i < face.lineCount; ++i) {
            const TRendererLine& line = r->lines.At(face.firstLine + i);
            exchange.ExportMoveTo(line.start.x, line.start.y, line.start.z);
            exchange.ExportLineTo(line.end.x, line.end.y, line.end.z);
        }
    }
}

// Sorts positions start to end with the greatest depth first, moving the order numbers and not the
// faces, so that face numbers stay valid. Depths 5, 9 and 7 of faces 1, 2 and 3 end as the order
// 2, 3, 1. An abort stops it midway with each face still named once, because entries are swapped
// and not overwritten.
void QuickSort(TShadeRenderer* r, int start, int end) {
    if (ProgressAborted()) {
        return;
    }
    TRendererFace* f = r->faces.Data() - 1; // 1-based positions
    auto depthAt = [&](int position) { return f[f[position].order].depth; };
    const float pivot = depthAt((start + end) / 2);
    int i = start;
    int j = end;
    while (i <= j) {
        // Both scans stop at a depth equal to the pivot, so the pivot, and later the entries
        // already swapped, keep them inside the range.
        while (depthAt(i) > pivot) {
            ++i;
        }
        while (depthAt(j) < pivot) {
            --j;
        }
        if (i <= j) {
            std::swap(f[i].order, f[j].order);
            ++i;
            --j;
        }
    }
    if (j > start) {
        QuickSort(r, start, j);
    }
    if (end > i) {
        QuickSort(r, i, end);
    }
}

} // namespace

// Switches -------------------------------------------------------------------------------

int CtrlShiftRendering() {
    return CtrlShiftSwitch();
}

void ResetShadedRendering() {
    CtrlShiftSwitch() = 0;
}

void ReleaseKeptRenderBuffers() {
    // Assigning an empty store gives the memory back, where clearing the vectors would keep their
    // capacity.
    BufferStore() = TBufferStore{};
}

int RendererPlainDrawing() {
    return PlainDrawingSwitch();
}

void SetRendererPlainDrawing(int on) {
    PlainDrawingSwitch() = on != 0 ? 1 : 0;
}

TColourPair SaveColourPair() {
    TColourPair pair;
    GetPortColours(&pair.fore, &pair.back);
    return pair;
}

void ApplyColourPair(const TColourPair& pair) {
    SetPortColours(pair.fore, pair.back);
}

// Ramps ----------------------------------------------------------------------------------

void ShadeRamp(const RGBColour16& base, TDynArray<RGBColour16>* colours) {
    const int n = colours->Count();
    const double m = std::max({base.red, base.green, base.blue});
    for (int i = 1; i <= n; ++i) {
        RGBColour16& entry = colours->At(i);
        entry = RGBColour16{};
        // A black base has no ratio to scale by and would divide by zero, so its entries keep the
        // default colour.
        if (m > 0.0) {
            // The largest component follows the level and the others keep their ratio to it. With
            // 128 entries the level runs from about 12418 to 65534, so a base of (32768, 16384, 0)
            // ends at (65534, 32767, 0).
            const double level = static_cast<double>(i) * 53534.0 / n + 12000.0;
            entry.red = Component(level * base.red / m);
            entry.green = Component(level * base.green / m);
            entry.blue = Component(level * base.blue / m);
        }
    }
}

void BlendRamp(const RGBColour16& a, const RGBColour16& b, TDynArray<RGBColour16>* colours) {
    const int n = colours->Count();
    for (int i = 1; i <= n; ++i) {
        // Runs from 0 at the first entry to 1 at the last; a ramp of one entry gets 0 where the
        // division would be by zero.
        const float t = n > 1 ? static_cast<float>(i - 1) / static_cast<float>(n - 1) : 0.0f;
        RGBColour16 entry;
        BlendColoursHSV(a, b, t, &entry);
        colours->At(i) = entry;
    }
}

// With 128 entries, 1 to 64 serve positive values and 65 to 128 negative ones, each half starting
// at the value zero and moving outwards. A half that is not asked for keeps the default colour.
void CurvatureRamp(const TRampHalves& halves, TDynArray<RGBColour16>* colours) {
    const bool firstHalf = halves.first;
    const bool secondHalf = halves.second;
    const int n = colours->Count();
    const int h = n / 2;
    const double span = h > 1 ? h - 1 : 1;
    auto brightness = [](double b) {
        // Full brightness at b = 0, where the sine is 1, falling to 0.25 at b = 1, so values near
        // zero are the brightest and large ones the darkest.
        return std::pow(std::sin((1.0 - b) * std::numbers::pi / 2.0), 0.7) * 0.75 + 0.25;
    };
    for (int i = 1; i <= n; ++i) {
        RGBColour16 entry;
        if (i <= h && firstHalf) {
            const double b = (i - 1) / span;
            entry = HueRampColour(27000.0 + b * 27000.0, brightness(b));
        } else if (i > h && secondHalf) {
            const double b = (i - h - 1) / span;
            entry = HueRampColour(25000.0 - b * 25000.0, brightness(b));
        }
        colours->At(i) = entry;
    }
}

void TwoRamp(TDynArray<RGBColour16>* colours) {
    const int n = colours->Count();
    const int h = n / 2;
    const double last = n > 1 ? n - 1 : 1;
    // Gives entry h to the second ramp: of 128 entries, 1 to 63 run from red towards yellow and 64
    // to 128 from cyan towards blue. ShadeIndex relies on this split, sending the value 0 to entry
    // 64 and 0.01 to entry 63.
    const double t = (h - 1) / last;
    for (int i = 1; i <= n; ++i) {
        const double d = (i - 1) / last;
        RGBColour16 entry;
        if (d >= t) {
            BlendColoursHSV(kCyan, kBlue, static_cast<float>((d - 0.5) * 2.0), &entry);
        } else {
            BlendColoursHSV(kRed, kYellow, static_cast<float>(d * 2.0), &entry);
        }
        colours->At(i) = entry;
    }
}

// Creation -------------------------------------------------------------------------------

TShadeRenderer* NewRenderer(int vertexCapacity, int faceCapacity, int lineCapacity,
                            TPaletteObject* palette, const RGBColour16& colourA,
                            const RGBColour16& colourB, int renderType, int windowId) {
    // The unique_ptr owns the renderer until release() hands it to the caller, who gives it up
    // through DeleteRenderer. A failed step below leads to the warning and nullptr, as does a
    // renderer that cannot be allocated.
    std::unique_ptr<TShadeRenderer> r(new (std::nothrow) TShadeRenderer);
    bool made = r != nullptr;
    if (made) {
        r->vertices.SetSize(0, kGrowBy);
        r->faces.SetSize(0, kGrowBy);
        r->lines.SetSize(0, kGrowBy);
        r->shadeColours.SetSize(0, kGrowBy);
        CtrlShiftSwitch() = ControlKeyDown() && ShiftKeyDown() ? 1 : 0;
        r->callerPalette = palette;
        r->renderType = renderType;
        r->windowId = windowId;
        // Must be known before SetupRendererPalette, which stops after the ramp when it is set.
        r->directColour = ExportActive() || ScreenDepth() > 8 ? 1 : 0;
        made = ResizeRenderer(r.get(), vertexCapacity, faceCapacity, lineCapacity) == 1;
    }
    if (made) {
        r->depthDirty = 1;
        r->sortDirty = 1;
        for (int i = 1; i <= r->vertices.Count(); ++i) {
            r->vertices.At(i).projected = 0;
        }
        for (int i = 1; i <= r->faces.Count(); ++i) {
            r->faces.At(i).order = i;
            r->faces.At(i).lineCount = 0;
        }
        SetShadeCount(r.get());
        made = SetupRendererPalette(r.get(), colourA, colourB) && AllocateBuffers(r.get());
    }
    if (!made) {
        if (r != nullptr) {
            // The arrays are given back before the warning, so their memory is free again while
            // the alert is shown.
            FreeArrays(r.get());
            ReleaseRendererPalette(r.get());
        }
        WarnFromList(kMemoryList, kMemoryItem);
        SysBeep(1);
        return nullptr;
    }
    return r.release();
}

void DeleteRenderer(TShadeRenderer** renderer) {
    if (renderer == nullptr || *renderer == nullptr) {
        return;
    }
    TShadeRenderer* r = *renderer;
    // The palette leaves the port before its object is deleted. A palette supplied by the caller
    // is not deleted here.
    ReleaseRendererPalette(r);
    DeletePaletteObject(&r->ownPalette);
    KeepBuffers(r);
    delete r;
    *renderer = nullptr;
}

int ResizeRenderer(TShadeRenderer* r, int vertexCount, int faceCount, int lineCount) {
    // When one array cannot be sized all three are emptied, so no face is left naming a vertex
    // that does not exist; the caller sees 0 and has to start over.
    if (r->vertices.SetSize(vertexCount) == 0 || r->faces.SetSize(faceCount) == 0 ||
        r->lines.SetSize(lineCount) == 0) {
        FreeArrays(r);
        return 0;
    }
    // Until the faces are sorted the order is the identity, so a shorter face array leaves
    // no position naming a face that is gone.
    if (r->sortDirty != 0) {
        for (int i = 1; i <= r->faces.Count(); ++i) {
            r->faces.At(i).order = i;
        }
    }
    return 1;
}

// Filling --------------------------------------------------------------------------------

void SetRendererVertex(TShadeRenderer* r, int i, const Point3D& point) {
    CORVALIND_CHECK(i >= 1 && i <= r->vertices.Count(), "vertex number outside the renderer");
    ProgressTick();
    TRendererVertex& v = r->vertices.At(i);
    v.projected = 0;
    // After an abort the point is stored as given, without a transform and with depth 0. The
    // drawing loops test the same abort and stop.
    if (ProgressAborted()) {
        v.point = point;
        v.depth = 0.0f;
        return;
    }
    // An export that writes takes design coordinates, so the point stays untransformed; otherwise
    // view coordinates are stored, which ProjectFaceCorners and FaceShade count on.
    v.point = ExportWriting() ? point : TransformPoint3D(point.x, point.y, point.z);
    // The distance from the eye along the view axis and not the straight line to it, which keeps
    // the depth key linear over a flat face.
    v.depth = static_cast<float>(std::fabs(v.point.z - ProjectionDistance()));
}

void SetRendererVertexValue(TShadeRenderer* r, int i, double value) {
    CORVALIND_CHECK(i >= 1 && i <= r->vertices.Count(), "vertex number outside the renderer");
    r->vertices.At(i).value = static_cast<float>(std::clamp(value, -1.0, 1.0));
}

void SetRendererQuad(TShadeRenderer* r, int i, int c1, int c2, int c3, int c4) {
    CORVALIND_CHECK(i >= 1 && i <= r->faces.Count(), "face number outside the renderer");
    const int n = r->vertices.Count();
    // Corners are vertex numbers counted from 1 and must exist already, so the vertices are made
    // before the faces that use them.
    for (int c : {c1, c2, c3, c4}) {
        CORVALIND_CHECK(c >= 1 && c <= n, "face corner names no vertex of the renderer");
    }
    TRendererFace& face = r->faces.At(i);
    face.corners[0] = c1;
    face.corners[1] = c2;
    face.corners[2] = c3;
    face.corners[3] = c4;
    // Every edge is switched on here, so SetRendererQuadEdges has an effect only when called after
    // this.
    std::fill(std::begin(face.edgeVisible), std::end(face.edgeVisible), std::uint8_t{1});
}

void SetRendererQuadEdges(TShadeRenderer* r, int i, bool e1, bool e2, bool e3, bool e4) {
    CORVALIND_CHECK(i >= 1 && i <= r->faces.Count(), "face number outside the renderer");
    TRendererFace& face = r->faces.At(i);
    // e1 belongs to the side from the fourth corner to the first, e2 to the side from the first to
    // the second, and so on, as RasteriseFace draws them.
    face.edgeVisible[0] = e1 ? 1 : 0;
    face.edgeVisible[1] = e2 ? 1 : 0;
    face.edgeVisible[2] = e3 ? 1 : 0;
    face.edgeVisible[3] = e4 ? 1 : 0;
}

void SetRendererQuadValue(int i, double value, TShadeRenderer* r) {
    if (r == nullptr) {
        return;
    }
    CORVALIND_CHECK(i >= 1 && i <= r->faces.Count(), "face number outside the renderer");
    // With the arguments in this order a NaN ends as 1, because std::min returns its first
    // argument when the comparison fails.
    r->faces.At(i).value = static_cast<float>(std::max(-1.0, std::min(1.0, value)));
}

void SetRendererQuadColour(TShadeRenderer* r, int i, const RGBColour16& colour) {
    CORVALIND_CHECK(i >= 1 && i <= r->faces.Count(), "face number outside the renderer");
    // The colour's bits go into the float unchanged, for FaceColours to read back under
    // kRenderDirect. The field is shared with SetRendererQuadValue, so the later of the two calls
    // counts.
    const std::uint32_t packed = PixelOf(colour);
    std::memcpy(&r->faces.At(i).value, &packed, sizeof packed);
}

// Returns the new vertex's number for use as a face corner, or 0 when the array cannot grow.
int AppendRendererVertex(TShadeRenderer* r, const Point3D& point) {
    const int i = r->vertices.Count() + 1;
    if (r->vertices.SetSize(i) == 0) {
        return 0;
    }
    SetRendererVertex(r, i, point);
    return i;
}

int AppendRendererQuad(TShadeRenderer* r, int c1, int c2, int c3, int c4) {
    const int i = r->faces.Count() + 1;
    if (r->faces.SetSize(i) == 0) {
        return 0;
    }
    // The new face takes the last position, so the order still names each face once even if the
    // earlier ones were sorted. The two flags make the next drawing compute the depths and sort
    // again.
    r->faces.At(i).order = i;
    r->sortDirty = 1;
    r->depthDirty = 1;
    SetRendererQuad(r, i, c1, c2, c3, c4);
    return i;
}

bool AddRendererQuadLine(TShadeRenderer* r, int i, int face, int colourIndex, const Point3D& start,
                         const Point3D& end) {
    CORVALIND_CHECK(face >= 1 && face <= r->faces.Count(), "line of no face of the renderer");
    CORVALIND_CHECK(i >= 1, "line numbers count from 1");
    // Sets the line count to i, so lines are added with numbers rising by one; a smaller number
    // would cut off the lines after it.
    if (r->lines.SetSize(i) == 0) {
        return false;
    }
    TRendererLine& line = r->lines.At(i);
    line.face = face;
    line.colourIndex = static_cast<std::uint8_t>(colourIndex);
    line.start = start;
    line.end = end;
    TRendererFace& f = r->faces.At(face);
    f.lineCount = static_cast<std::int16_t>(f.lineCount + 1);
    if (f.lineCount == 1) {
        f.firstLine = i;
    }
    return true;
}

void SetRendererSkipFaces(TShadeRenderer* r, bool skip) {
    r->skipFaces = skip ? 1 : 0;
}

// Shading --------------------------------------------------------------------------------

int SetShadeCount(TShadeRenderer* r) {
    // 16 shades at a screen depth of 4 with no export active, otherwise 128.
    r->shadeCount = !ExportActive() && !IsPostScriptTarget() && ScreenDepth() == 4 ? 16 : 128;
    return r->shadeCount;
}

void ComputeFaceDepths(TShadeRenderer* r) {
    // NewRenderer and AppendRendererQuad raise this flag, so drawing the same faces again reuses
    // the stored depths.
    if (r->depthDirty == 0) {
        return;
    }
    for (int i = 1; i <= r->faces.Count(); ++i) {
        TRendererFace& face = r->faces.At(i);
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) {
            sum += r->vertices.At(face.corners[k]).depth;
        }
        // A mean of four corners, so a corner given twice counts twice: 10, 10, 12 and 16 give 12.
        face.depth = static_cast<float>(sum / 4.0);
    }
    r->depthDirty = 0;
}

void SortFacesByDepth(TShadeRenderer* r) {
    if (r->sortDirty == 0) {
        return;
    }
    if (r->faces.Count() > 1) {
        QuickSort(r, 1, r->faces.Count());
    }
    r->sortDirty = 0;
}

// The cosine of the angle between the face's normal and the view axis: 1 seen face on, 0 edge on,
// about 0.71 at 45 degrees. The absolute value makes the winding irrelevant, and a face without
// area counts as face on.
double FaceShade(const TShadeRenderer& r, int f) {
    const TRendererFace& face = r.faces.At(f);
    Point3D v[4];
    for (int k = 0; k < 4; ++k) {
        v[k] = r.vertices.At(face.corners[k]).point;
    }
    auto near = [](const Point3D& a, const Point3D& b) {
        return std::fabs(a.x - b.x) <= 0.01 && std::fabs(a.y - b.y) <= 0.01 &&
               std::fabs(a.z - b.z) <= 0.01;
    };
    Point3D a = v[0];
    Point3D b = v[1];
    Point3D c = v[2];
    // Looks for three separate corners, since a triangle stored as a quad repeats one and two
    // equal points would give no normal. If b repeats a, corners 2 and 3 are used; if c repeats b,
    // corner 3 replaces c.
    if (near(b, a)) {
        b = v[2];
        c = v[3];
    } else if (near(c, b)) {
        c = v[3];
    }
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double wx = c.x - a.x, wy = c.y - a.y, wz = c.z - a.z;
    const double nx = uy * wz - uz * wy;
    const double ny = uz * wx - ux * wz;
    const double nz = ux * wy - uy * wx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    return length > 0.0 ? std::fabs(nz) / length : 1.0;
}

// Maps a value to a ramp entry from 1 to n. For kRenderBlend and kRenderTwoRamps the value 1 falls
// on the first entry and -1 on the last; the clamps catch the ends, as n = 128 gives 129 for a
// blend at -1 and 0 for two ramps at 1.
int ShadeIndex(int type, int n, double v) {
    const int h = n / 2;
    switch (type) {
    case kRenderShade:
        return std::max(1, std::min(static_cast<int>(std::round(std::fabs(v) * n)), n));
    case kRenderBlend:
        return std::max(1, std::min(n - static_cast<int>(std::round(n * (v + 1.0) / 2.0)) + 1, n));
    case kRenderTwoRamps:
        return std::max(1, std::min(n - static_cast<int>(std::round(n * (v + 1.0) / 2.0)), n));
    default: {
        // Each sign has its own half, counted outwards from zero: with n = 128, 0.5 gives 32, -0.5
        // gives 96, and 0 gives 1, because the size is raised to at least 1.
        const int t = std::max(1, std::min(static_cast<int>(std::round(std::fabs(v) * h)), h));
        return v >= 0.0 ? t : h + t;
    }
    }
}

// Shifts the value so that an edge stands out from its fill. For kRenderShade a face of 0.8 takes
// entry 102 of 128 and its edge, at 0.55, the darker entry 70; for a blend the shift goes away
// from zero and is clamped.
double EdgeShade(int type, double v) {
    switch (type) {
    case kRenderPlain:
        return 1.0;
    case kRenderBlend:
    case kRenderTwoRamps:
        return std::clamp(v >= 0.0 ? v + 0.125 : v - 0.125, -1.0, 1.0);
    default:
        return v >= 0.0 ? v - 0.25 : v + 0.25;
    }
}

void FaceColours(const TShadeRenderer& r, int f, RGBColour16* fill, RGBColour16* edge) {
    const TRendererFace& face = r.faces.At(f);
    if (r.renderType == kRenderPlain) {
        *fill = kWhite;
        *edge = kBlack;
        return;
    }
    if (r.renderType == kRenderDirect) {
        std::uint32_t packed = 0;
        std::memcpy(&packed, &face.value, sizeof packed);
        RGBColour16 c;
        // Multiplying by 257 repeats the byte, so 0xAB becomes 0xABAB and 0xFF the full 0xFFFF,
        // and PixelOf gets the same byte back.
        c.red = static_cast<std::uint16_t>(((packed >> 16) & 0xFF) * 257);
        c.green = static_cast<std::uint16_t>(((packed >> 8) & 0xFF) * 257);
        c.blue = static_cast<std::uint16_t>((packed & 0xFF) * 257);
        *fill = c;
        *edge = c;
        return;
    }
    // kRenderShade is worked out from the face's corners and ignores the stored value; the
    // remaining types use what SetRendererQuadValue stored.
    const double v = r.renderType == kRenderShade ? FaceShade(r, f) : face.value;
    *fill = ShadeColour(r, ShadeIndex(r.renderType, r.shadeCount, v));
    *edge = ShadeColour(r, ShadeIndex(r.renderType, r.shadeCount, EdgeShade(r.renderType, v)));
}

// Drawing --------------------------------------------------------------------------------

void RenderFaces(TShadeRenderer* r) {
    // The sort reads these depths, and the export branch below needs the sorted order too, so both
    // steps come first.
    ComputeFaceDepths(r);
    SortFacesByDepth(r);
    SetShadeCount(r);
    if (ExportWriting()) {
        ExportFaces(r);
        return;
    }
    if (IsPostScriptTarget()) {
        // The PostScript writer traces nothing of faces or their lines.
        for (int p = 1; p <= r->faces.Count() && !ProgressAborted(); ++p) {
            ProgressTick();
        }
        return;
    }
    TGraphicsPort* port = CurrentPort();
    TViewTransform* t = CurrentTransform();
    CORVALIND_CHECK(port != nullptr, "the renderer draws on the current port");
    CORVALIND_CHECK(t != nullptr, "the renderer needs a current viewing transform");
    const platform::Rect wanted = DrawingRect();
    // The visible rectangle may differ from the one the buffers were sized for; without new
    // buffers the picture would be put at the old place in the old size.
    if (wanted.left != r->bufferRect.left || wanted.top != r->bufferRect.top ||
        wanted.right != r->bufferRect.right || wanted.bottom != r->bufferRect.bottom) {
        if (!AllocateBuffers(r)) {
            return;
        }
    }
    // An empty drawing rectangle leaves buffers without cells, and there is nothing to draw into.
    if (r->colourBuffer.pixels.empty() || port->Context() == nullptr) {
        return;
    }
    // Loads what the port already shows, so that cells no face covers go back to the port with
    // their old picture.
    StartBuffers(r);
    TRasteriser raster(*r, t->perspective != 0.0);
    for (int p = 1; p <= r->faces.Count() && !ProgressAborted(); ++p) {
        ProgressTick();
        const int f = r->faces.At(p).order;
        const TRendererFace& face = r->faces.At(f);
        ProjectFaceCorners(r, face);
        if (FaceFitsDevice(*r, face)) {
            RasteriseFace(r, raster, f);
        }
        // Lines are drawn even when their face was left out, because LineCell projects them
        // separately and Line checks their range itself.
        RasteriseLines(r, raster, face);
    }
    const platform::Rect& d = r->bufferRect;
    const int bw = r->colourBuffer.width;
    const int bh = r->colourBuffer.height;
    // The cell counts were rounded up, so this can reach up to step - 1 pixels past the rectangle:
    // 501 cells at step 2 cover 1002 pixels for a width of 1001. After an abort the faces drawn so
    // far are still shown.
    const platform::Rect destination{d.left, d.top, d.left + bw * r->step, d.top + bh * r->step};
    port->Context()->DrawPixels(destination, r->colourBuffer, {0, 0, bw, bh}, platform::kOpSrcCopy);
}

platform::Rect RendererLegendRect(const platform::Rect& area) {
    const platform::Dc* dc = CurrentPort() != nullptr ? CurrentPort()->Context() : nullptr;
    // Whole device pixels per point, at least 1: if 100 points are 133 pixels, s is 1, and if they
    // are 833 pixels, s is 8.
    const std::int32_t s = std::max(1, PointsToPixelsY(dc, 100, false) / 100);
    platform::Rect bar;
    bar.left = area.right - PointsToPixelsX(dc, 18, false);
    bar.right = area.right - PointsToPixelsX(dc, 4, false);
    bar.top = area.top + PointsToPixelsY(dc, 4, false);
    // Room for the 129 strips of DrawRendererLegend, each s pixels high, and one pixel of frame
    // above and below; s = 1 gives 131.
    bar.bottom = bar.top + 129 * s + 2;
    return bar;
}

void DrawRendererLegend(const TShadeRenderer& r, const platform::Rect& area) {
    TGraphicsPort* port = CurrentPort();
    CORVALIND_CHECK(port != nullptr, "the legend draws on the current port");
    const platform::Dc* dc = port->Context();
    const std::int32_t s = std::max(1, PointsToPixelsY(dc, 100, false) / 100);
    const platform::Rect bar = RendererLegendRect(area);
    PenState pen;
    port->GetPenState(&pen);
    // The pen and colours are saved before the legend changes them and put back at its end.
    const TColourPair colours = SaveColourPair();
    port->SetPenSize(s, s);
    port->SetPenMode(platform::kModeCopyPen);
    const int n = r.shadeCount;
    const int h = Half(r);
    const bool straight = r.renderType == kRenderBlend || r.renderType == kRenderTwoRamps;
    for (int i = 0; i <= 128; ++i) {
        const double c = i / 128.0;
        const int k = static_cast<int>(std::round(c * (n - 1))) + 1;
        // The halves of a curvature ramp both start at zero, so the upper one is drawn in reverse
        // to put zero in the middle. With 128 shades the top strip takes entry 64, strip 63 entry
        // 1, strip 64 entry 65 and the last strip entry 128. Straight ramps run from entry 1 down
        // to n.
        port->SetForeColour(ShadeColour(r, straight || k > h ? k : h - k + 1));
        port->MoveTo(bar.left + 1, bar.top + i * s + 1);
        port->LineTo(bar.right - s, bar.top + i * s + 1);
    }
    port->SetForeColour(kBlack);
    port->SetPenSize(1, 1);
    port->FrameRect(bar);
    if (r.renderType == kRenderCurvature || r.renderType == kRenderPositive ||
        r.renderType == kRenderNegative) {
        const std::int32_t d = PointsToPixelsY(dc, 10, false);
        port->SetForeColour(kMidGrey);
        port->DrawStringAt(bar.left - d, bar.top + d, "+");
        port->DrawStringAt(bar.left - d, bar.top + (bar.bottom - bar.top) / 2, "0");
        port->DrawStringAt(bar.left - d, bar.bottom - d, "-");
    }
    port->SetPenState(pen);
    ApplyColourPair(colours);
}

void DrawRenderer(TShadeRenderer* r, bool legendOnly, const platform::Rect* legendArea) {
    if (r == nullptr) {
        return;
    }
    // The skip switch does not hold back the plain type, whose faces are drawn regardless.
    if (!legendOnly && (r->skipFaces == 0 || r->renderType == kRenderPlain)) {
        RenderFaces(r);
    }
    // With faces skipped the legend is left out as well, and so it is while Shift is held or after
    // an abort.
    if (r->skipFaces != 0 || ShiftKeyDown() || ProgressAborted()) {
        return;
    }
    const int type = r->renderType;
    // The legend explains stored values, so plain, shaded and directly coloured faces get none.
    const bool valued = type == kRenderBlend || type == kRenderCurvature ||
                        type == kRenderPositive || type == kRenderNegative ||
                        type == kRenderTwoRamps;
    if (!valued || ExportActive()) {
        return;
    }
    platform::Rect area;
    if (legendArea != nullptr) {
        area = *legendArea;
    } else {
        // Without an area from the caller the legend is placed in the port's rectangle, cut by 15
        // at the right and bottom.
        CurrentPort()->GetPortRect(&area);
        area.right -= 15;
        area.bottom -= 15;
    }
    DrawRendererLegend(*r, area);
}
