// Regions recorded as paths on the current port, polygons recorded from the pen calls while
// open, and the process-wide open polygon.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw_objects.h"
#include "platform/draw_types.h"

namespace platform {
class Dc;
}

class TRegion {
public:
    TRegion() = default;
    virtual ~TRegion();
    TRegion(const TRegion&) = delete;
    TRegion& operator=(const TRegion&) = delete;

    int PrepareOpen() { return 0; }
    // Ends the current port's path into this region; false (nothing changed) when the region
    // already has a handle, without a path or without a current port.
    bool CloseRegionPath();
    void Clear();
    bool HasHandle() const { return handle != 0; }
    bool IsBuilt() const { return built; }
    platform::ObjectHandle Handle() const { return handle; }
    void GetBounds(platform::Rect* out) const;
    bool ContainsPoint(std::int32_t h, std::int32_t v) const;
    bool IntersectsRect(const platform::Rect& rect) const;
    bool Equals(const TRegion& other) const;
    std::int32_t Offset(std::int32_t dh, std::int32_t dv);
    // Attaches a rectangle to an empty region; false when it has a handle.
    bool SetToRect(const platform::Rect& rect);
    void CopyFrom(const TRegion& other);
    void CopyFromRegionObject(const platform::OwnedObject& region);
    void CopyFromHandle(platform::ObjectHandle region);
    // this = a op b into the existing handle; 0 unless all three have handles.
    std::int32_t Intersect(const TRegion& a, const TRegion& b);
    std::int32_t Union(const TRegion& a, const TRegion& b);
    std::int32_t Subtract(const TRegion& a, const TRegion& b);
    std::int32_t ExclusiveOr(const TRegion& a, const TRegion& b);
    std::int32_t GetDataSize() const;
    bool QueryDataOneByte() const;

private:
    std::int32_t Combine(const TRegion& a, const TRegion& b, std::int32_t op);
    void CopyArea(platform::ObjectHandle from);

    bool keepHandle = false;
    platform::ObjectHandle handle = 0;
    bool built = false;
};

// A new region of the same pixels (the caller owns it); 0 for an unknown region.
platform::ObjectHandle CopyOfRegion(platform::ObjectHandle region);

// Records the closed outline of a line of half width w (ThickLineOutlineCorners) as the
// region's path on the current port; false when no region was built.
bool ThickLineOutline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      TRegion& region, std::int32_t w);

// Begins a path on the current port's context: drawing is recorded instead of drawn.
void OpenRegionPath();

class TPolygon {
public:
    enum Verb : std::uint8_t { kVerbLine = 2, kVerbMove = 6 };

    TPolygon() = default;
    virtual ~TPolygon();
    TPolygon(const TPolygon&) = delete;
    TPolygon& operator=(const TPolygon&) = delete;

    void Clear();
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    const platform::Point* Vertices() const;
    const std::vector<std::uint8_t>& Verbs() const { return verbs; }
    bool IsBuilt() const { return region != 0; }
    platform::ObjectHandle Region() const { return region; }

    void BeginRecording();
    void PenMoveTo(std::int32_t h, std::int32_t v) { pen = {h, v}; }
    void PenMove(std::int32_t dh, std::int32_t dv) { pen = {pen.x + dh, pen.y + dv}; }
    void PenLineTo(std::int32_t h, std::int32_t v);
    void PenLine(std::int32_t dh, std::int32_t dv) { PenLineTo(pen.x + dh, pen.y + dv); }
    platform::Point PenPoint() const { return pen; }
    void EndRecording();

    void GetBounds(platform::Rect* out) const;
    bool ContainsPoint(std::int32_t h, std::int32_t v) const;
    void Offset(std::int32_t dh, std::int32_t dv);
    void OffsetVertices(std::int32_t dh, std::int32_t dv);
    void Frame(platform::Dc* context) const;
    std::int32_t GetDataSize() const;

private:
    platform::Point pen;
    platform::ObjectHandle region = 0;
    std::vector<platform::Point> vertices;
    std::vector<std::uint8_t> verbs;
};

// The platform polygon over the points, alternate fill rule, the previous fill mode restored.
void PaintPointsAlternate(platform::Dc* context, const platform::Point* points, int count);
// The platform polygon over the vertices, alternate fill rule, the context's pen and brush.
void PaintPolygon(const TPolygon& polygon, platform::Dc* context);

// The open polygon: while set, PortMoveTo, PortMove, PortLineTo, PortLine and GetPenPosition
// act on it instead of the current port.
void OpenPolygon(TPolygon& polygon);
void ClosePolygon(TPolygon& polygon);
TPolygon* OpenPolygonRecording();
