// The scene files of the export: RenderMan RIB (format 8) and VRML 2.0 (format 10), their
// headers and trailers, faces and meshes. RIB numbers are separated by a blank so that a wide
// coordinate never runs into its neighbour.
#pragma once

#include <cstdint>

#include "foundation/rectangles.h" // DoubleRect
#include "foundation/vectors.h"    // Point3D

// The RIB structure comments, the camera and the world begun; the 3D flag set. Under a
// current perspective transform the camera is the perspective's: Format of its viewport,
// ScreenWindow of that aspect, its field of view across the width, its eye distance ahead
// (the export points are taken into its view axes, centred on the view); otherwise a camera
// over the extents (design units), the points through the matrix current then.
void WriteRibHeader(const DoubleRect& extents);
void WriteRibTrailer();
// An export point (along, across, up) in the axes of the header's camera: x right, y up,
// z ahead.
Point3D RibCameraPoint(const Point3D& exportPoint);
// One Polygon of the four export points in the camera's axes, times scale and unit factor.
void WriteRibPolygon(const Point3D corners[4]);

void WriteVrmlHeader();
// One Shape holding one face of the four export points, times scale.
void WriteVrmlFace(const Point3D corners[4]);
// One Shape holding a mesh of rows of rowLength points: its points as they come (design
// points times scale), then a quad per cell of the complete rows received.
void WriteVrmlMeshBegin();
void WriteVrmlMeshVertex(const Point3D& p);
void WriteVrmlMeshEnd(int rowLength, int vertexCount);

// Shapes written since the VRML header; 0 at start.
int VrmlShapeCount();
void ResetVrmlShapeCount();
