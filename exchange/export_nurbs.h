// Spline geometry of the export as exact entities: IGES 128 rational B-spline surfaces, for a
// trimmed surface led by a 144 trimmed surface whose boundaries are 142 curves on the surface
// (a 126 curve in parameter space and a 106 path in model space each), 126 curves; and the
// RenderMan NuPatch. Knots are the clamped uniform integer knots of the kernel: RenderMan
// takes them as they are, IGES divided by the last so that they run from 0 to 1.
//
// Call order of one trimmed surface with N boundaries (the pointers of the records rely on
// it): BeginTrimmedSurface(1, N); the surface; for each boundary i WriteIgesCurveOnSurface(i),
// the parameter curve (raw points) and the model path (ExportMoveTo, ExportLineTo);
// EndTrimmedSurface. With trim base B: 144 at B, 128 at B + 2, boundary i's 142 at B + 6i - 2,
// its 126 at B + 6i and its 106 at B + 6i + 2.
#pragma once

#include <cstdint>
#include <string>

// Every writer but the trimmed-surface brackets returns at once without an active export or
// with an error pending.
void BeginTrimmedSurface(std::int32_t trimmed, std::int32_t boundaryCount);
void EndTrimmedSurface();
// The net's last indices and orders (an order above last index + 1 is reduced to it); points
// follow with the first index varying fastest.
void BeginNurbsSurface(int lastU, int lastV, int orderU, int orderV, const std::string& name);
// One control point; unless raw, (x, y, z) is mapped by the export's projection. RenderMan
// takes z as the height and turns the point by the current viewing matrix into the camera's
// axes. When the
// point arrays cannot grow: the alert "There is not enough memory to save the surface
// information", the error 2 and the file abandoned.
void AddNurbsPoint(double x, double y, double z, double weight, bool raw);
void EndNurbsSurface();
// The 142 of boundary i of the current trimmed surface (3D IGES only).
void WriteIgesCurveOnSurface(int boundary);
void BeginNurbsCurve(int last, int order);
// Raw curves (parameter space) keep their points unscaled.
void EndNurbsCurve(bool raw);
// Three RenderMan rotations, in degrees about z, x and y, in the order of the viewing
// transform's y direction.
void WriteRibRotation(double aboutZ, double aboutX, double aboutY);

// Surfaces begun since the export began (the entity subscript of every record written here).
std::int32_t NurbsSurfaceCounter();
// The writers' state back to the start: no surface or curve open, counter 0, arrays freed.
void ResetNurbsWriters();

// The text of a RenderMan string: quoted, '"' and '\' escaped, control characters blanks.
std::string RibString(const std::string& text);
