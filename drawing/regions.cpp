// Regions, recorded polygons and the open polygon.
#include "drawing/regions.h"

#include <array>

#include "drawing/graphics_port.h"
#include "foundation/segments.h"
#include "platform/dc.h"
#include "platform/region.h"
#include "platform/window_surface.h"

namespace {

// One slot serves all ports, so a single polygon can be open at a time. It holds a borrowed
// pointer: the polygon must stay alive until ClosePolygon empties the slot.
TPolygon*& OpenPolygonSlot() {
    static TPolygon* open = nullptr;
    return open;
}

platform::Dc* CurrentContext() {
    TGraphicsPort* port = CurrentPort();
    return port != nullptr ? port->Context() : nullptr;
}

} // namespace

// The handle goes here even when keepHandle is set; that flag holds back Clear, not the
// destructor.
TRegion::~TRegion() {
    if (handle != 0) {
        platform::DeleteObject(handle);
    }
}

// Finishes what OpenRegionPath began, on the context current at this moment, so the current port
// must not change in between.
bool TRegion::CloseRegionPath() {
    platform::Dc* dc = CurrentContext();
    if (dc == nullptr) {
        return false;
    }
    // A region that still has a handle is not overwritten. The path is dropped so that it does not
    // stay open on the context.
    if (handle != 0) {
        dc->AbortPath();
        return false;
    }
    if (!dc->EndPath()) {
        return false;
    }
    handle = dc->PathToRegion();
    built = handle != 0;
    return built;
}

// With keepHandle set the region object survives and a later copy reuses it; the built mark falls
// either way.
void TRegion::Clear() {
    if (!keepHandle && handle != 0) {
        platform::DeleteObject(handle);
        handle = 0;
    }
    built = false;
}

void TRegion::GetBounds(platform::Rect* out) const {
    *out = platform::Rect{};
    if (handle != 0) {
        platform::RegionBox(handle, out);
    }
}

bool TRegion::ContainsPoint(std::int32_t h, std::int32_t v) const {
    return handle != 0 && platform::RegionContainsPoint(handle, {h, v});
}

bool TRegion::IntersectsRect(const platform::Rect& rect) const {
    return handle != 0 && platform::RegionIntersectsRect(handle, rect);
}

bool TRegion::Equals(const TRegion& other) const {
    return handle != 0 && other.handle != 0 && platform::EqualRegions(handle, other.handle);
}

std::int32_t TRegion::Offset(std::int32_t dh, std::int32_t dv) {
    return handle != 0 ? platform::OffsetRegion(handle, dh, dv) : 0;
}

// Fills a region without a handle; one that already holds an area is refused and keeps it.
bool TRegion::SetToRect(const platform::Rect& rect) {
    if (handle != 0) {
        return false;
    }
    handle = platform::CreateRectRegion(rect);
    return handle != 0;
}

// The caller owns the copy. CombineRegion writes into an existing region, hence the empty one made
// first; on failure it is deleted and 0 returned.
platform::ObjectHandle CopyOfRegion(platform::ObjectHandle region) {
    const platform::ObjectHandle copy = platform::CreateRectRegion(platform::Rect{});
    if (platform::CombineRegion(copy, region, region, platform::kRegionCopy) ==
        platform::kRegionError) {
        platform::DeleteObject(copy);
        return 0;
    }
    return copy;
}

// An existing handle is overwritten in place, so its value stays the same for whoever has fetched
// it.
void TRegion::CopyArea(platform::ObjectHandle from) {
    if (handle == 0) {
        handle = platform::CreateRectRegion(platform::Rect{});
    }
    platform::CombineRegion(handle, from, from, platform::kRegionCopy);
}

// Copying from itself or from a region without a handle changes nothing, so the old area remains
// in the second case.
void TRegion::CopyFrom(const TRegion& other) {
    if (&other == this || other.handle == 0) {
        return;
    }
    CopyArea(other.handle);
    built = true;
}

void TRegion::CopyFromRegionObject(const platform::OwnedObject& region) {
    CopyFromHandle(region.Get());
}

// Takes a copy, and the source stays with the caller. The keep flag is set even for a zero handle,
// after which Clear no longer deletes this region's object.
void TRegion::CopyFromHandle(platform::ObjectHandle region) {
    keepHandle = true;
    if (region != 0) {
        CopyArea(region);
    }
}

// The destination needs a handle of its own beforehand, since the platform call writes into it.
// With a handle absent on any of the three, the result is 0 and nothing changes.
std::int32_t TRegion::Combine(const TRegion& a, const TRegion& b, std::int32_t op) {
    if (handle == 0 || a.handle == 0 || b.handle == 0) {
        return 0;
    }
    return platform::CombineRegion(handle, a.handle, b.handle, op);
}

std::int32_t TRegion::Intersect(const TRegion& a, const TRegion& b) {
    return Combine(a, b, platform::kRegionAnd);
}

std::int32_t TRegion::Union(const TRegion& a, const TRegion& b) {
    return Combine(a, b, platform::kRegionOr);
}

// Order matters here: the result is the part of a outside b.
std::int32_t TRegion::Subtract(const TRegion& a, const TRegion& b) {
    return Combine(a, b, platform::kRegionDiff);
}

std::int32_t TRegion::ExclusiveOr(const TRegion& a, const TRegion& b) {
    return Combine(a, b, platform::kRegionXor);
}

std::int32_t TRegion::GetDataSize() const {
    return platform::RegionDataSize(handle);
}

bool TRegion::QueryDataOneByte() const {
    return GetDataSize() == 1;
}

void OpenRegionPath() {
    if (platform::Dc* dc = CurrentContext()) {
        dc->BeginPath();
    }
}

// Traces the seven corners as a path on the current port and turns it into the region. No polygon
// may be open meanwhile, because PortMoveTo and PortLineTo would record into it and leave the path
// empty.
bool ThickLineOutline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      TRegion& region, std::int32_t w) {
    const std::array<IntPoint, 7> corners = ThickLineOutlineCorners(x1, y1, x2, y2, w);
    region.PrepareOpen();
    OpenRegionPath();
    PortMoveTo(corners[0].x, corners[0].y);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        PortLineTo(corners[i].x, corners[i].y);
    }
    return region.CloseRegionPath();
}

TPolygon::~TPolygon() {
    Clear();
}

void TPolygon::Clear() {
    if (region != 0) {
        platform::DeleteObject(region);
        region = 0;
    }
    vertices.clear();
    verbs.clear();
}

// An empty polygon yields the address of a static point instead of null, so callers have to go by
// VertexCount.
const platform::Point* TPolygon::Vertices() const {
    static const platform::Point kNone{};
    return vertices.empty() ? &kNone : vertices.data();
}

// Takes over the context's position, so a line recorded without a move first starts where the
// port's pen stood.
void TPolygon::BeginRecording() {
    platform::Dc* dc = CurrentContext();
    pen = dc != nullptr ? dc->CurrentPosition() : platform::Point{};
}

// The starting point is added when it differs from the last vertex. From 0,0 to 10,0 and on to
// 10,10 thus stores three vertices, not four. Vertices and verbs must grow together, as Frame
// reads them by the same index.
void TPolygon::PenLineTo(std::int32_t h, std::int32_t v) {
    if (vertices.empty() || !(vertices.back() == pen)) {
        vertices.push_back(pen);
        verbs.push_back(kVerbLine);
    }
    pen = {h, v};
    vertices.push_back(pen);
    verbs.push_back(kVerbLine);
}

void TPolygon::EndRecording() {
    platform::Dc* dc = CurrentContext();
    if (dc != nullptr) {
        // Recording did not touch the context's position, so it catches up here with where the
        // recorded pen ended.
        dc->MoveTo(pen);
    }
    // The region is made once: while one exists, further vertices do not change it until Clear has
    // run.
    if (!vertices.empty() && region == 0) {
        const platform::Rect guard = dc != nullptr ? platform::Rect{0, 0, dc->Width(), dc->Height()}
                                                   : platform::kDefaultRegionGuard;
        region = platform::CreatePolygonRegion(vertices.data(), VertexCount(),
                                               platform::kFillAlternate, guard);
    }
}

void TPolygon::GetBounds(platform::Rect* out) const {
    *out = platform::Rect{};
    if (region != 0) {
        platform::RegionBox(region, out);
    }
}

// The bounds test comes first and counts right and bottom as outside; points that pass are then
// checked against the region itself.
bool TPolygon::ContainsPoint(std::int32_t h, std::int32_t v) const {
    platform::Rect box;
    GetBounds(&box);
    if (region == 0 || h < box.left || h >= box.right || v < box.top || v >= box.bottom) {
        return false;
    }
    return platform::RegionContainsPoint(region, {h, v});
}

// Region and vertices move together so that hit testing and drawing agree. Before the region
// exists neither is moved.
void TPolygon::Offset(std::int32_t dh, std::int32_t dv) {
    if (region != 0) {
        platform::OffsetRegion(region, dh, dv);
        OffsetVertices(dh, dv);
    }
}

void TPolygon::OffsetVertices(std::int32_t dh, std::int32_t dv) {
    for (platform::Point& p : vertices) {
        p = {p.x + dh, p.y + dv};
    }
}

// Draws straight on the context, so the port's shift for wide pens does not apply. No closing line
// is added: the outline is closed only if the recording returned to its start.
void TPolygon::Frame(platform::Dc* context) const {
    if (context == nullptr || region == 0 || vertices.empty()) {
        return;
    }
    const platform::Point previous = context->CurrentPosition();
    context->MoveTo(vertices.front());
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        if (verbs[i] == kVerbMove) {
            context->MoveTo(vertices[i]);
        } else {
            context->LineTo(vertices[i]);
        }
    }
    context->MoveTo(previous);
}

std::int32_t TPolygon::GetDataSize() const {
    return platform::RegionDataSize(region);
}

// Alternate filling matches the mode used for the polygon's region in EndRecording, so the painted
// area and the hit area agree where edges cross. The caller's fill mode is put back.
void PaintPointsAlternate(platform::Dc* context, const platform::Point* points, int count) {
    if (context == nullptr || count <= 0) {
        return;
    }
    const std::int32_t previous = context->SetFillMode(platform::kFillAlternate);
    context->Polygon(points, count);
    context->SetFillMode(previous);
}

void PaintPolygon(const TPolygon& polygon, platform::Dc* context) {
    PaintPointsAlternate(context, polygon.Vertices(), polygon.VertexCount());
}

// Opening a second polygon takes the slot from the first, which then receives no more pen calls.
void OpenPolygon(TPolygon& polygon) {
    polygon.BeginRecording();
    OpenPolygonSlot() = &polygon;
}

void ClosePolygon(TPolygon& polygon) {
    polygon.EndRecording();
    OpenPolygonSlot() = nullptr;
}

TPolygon* OpenPolygonRecording() {
    return OpenPolygonSlot();
}

void TGraphicsPort::InvalidateRegion(const TRegion& region) {
    if (window != nullptr && region.HasHandle()) {
        window->InvalidateRegion(region.Handle(), false);
    }
}

// Takes the region out of the pending update area by hand: the remainder is computed, the whole
// window validated, and the remainder marked invalid again.
void TGraphicsPort::ValidateRegion(const TRegion& region) {
    if (window == nullptr || !region.HasHandle()) {
        return;
    }
    platform::Region rest(platform::Rect{});
    window->GetUpdateRegion(rest.Get());
    platform::CombineRegion(rest.Get(), rest.Get(), region.Handle(), platform::kRegionDiff);
    // Read before Validate, which may drop the pending erase; the remainder is then invalidated
    // with the same erase setting.
    const bool erase = window->ErasePending();
    window->Validate(nullptr);
    if (platform::RegionKindOf(rest.Get()) != platform::kRegionNull) {
        window->InvalidateRegion(rest.Get(), erase);
    }
}

// The platform region lives only for this call, so the caller's region gets a copy. Without a
// window it is left as it was.
void TGraphicsPort::GetUpdateRegion(TRegion& region) const {
    if (window == nullptr) {
        return;
    }
    platform::Region update(platform::Rect{});
    window->GetUpdateRegion(update.Get());
    region.CopyFromHandle(update.Get());
}

// The port keeps its own copy, so the caller may change or destroy the region afterwards. A region
// without a handle removes the clip and leaves clipRect empty.
void TGraphicsPort::SetClipRegion(const TRegion& region) {
    clipRegion.Reset(region.HasHandle() ? CopyOfRegion(region.Handle()) : 0);
    if (context != nullptr) {
        context->SelectClipRegion(clipRegion.Get());
    }
    region.GetBounds(&clipRect);
}

void TGraphicsPort::PaintRegion(const TRegion& region) {
    if (context != nullptr && region.HasHandle()) {
        context->PaintRegion(region.Handle());
    }
}

void TGraphicsPort::FillRegion(const TRegion& region, std::int32_t fillPattern,
                               int /*outlineKind*/) {
    if (context == nullptr || !region.HasHandle()) {
        return;
    }
    TPortBrush fill(&context);
    fill.CreatePatternBrush(fillPattern);
    context->FillRegion(region.Handle(), fill.Handle());
}

// The frame's thickness comes from the pen size, separately across and down, but it is painted
// with the port's brush.
void TGraphicsPort::FrameRegion(const TRegion& region) {
    if (context == nullptr || !region.HasHandle()) {
        return;
    }
    PenState state;
    GetPenState(&state);
    context->FrameRegion(region.Handle(), brush.Handle(), state.sizeH, state.sizeV);
}

void TGraphicsPort::InvertRegion(const TRegion& region) {
    if (context != nullptr && region.HasHandle()) {
        context->InvertRegion(region.Handle());
    }
}
