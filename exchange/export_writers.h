// The framing of an export and its point, line, polyline, face, mesh and text writers on the
// export record (exchange/export_state.h). The picture formats (1 clipboard, 2 PICT) draw
// into the record's picture at a 72-dpi reference, one picture unit a point: a design length
// d becomes d x scale x kPointsPerMetre units. The page file (7) is framed as a picture, in
// quarter points, and written as text (exchange/export_page.h). IGES (3, 4) and DXF (5, 6)
// write the output file (exchange/export_iges.h, exchange/export_dxf.h), RenderMan (8) and
// VRML (10) too (exchange/export_scene.h); the 3-D metafile (9) is not available. A VRML export
// that wrote no shape ends with the alert "The view holds nothing that this format can write"
// and leaves no file.
//
// Points arrive relative to the zero point: x along the ship, y up, z across. The projection
// code maps them onto the export axes: 1 (x, y, z), 2 (x, -z, y), 3 (-z, y, x), 4 (z, y, -x),
// 5 (-x, y, -z), 6 (x, z, -y), 7 the perspective's view plane. With the 3D flag every code but
// 2..6 gives the design's own axes, (x, z, y) = (along, across, up), as the exported surfaces
// have them. With the 3D flag 0, z is 0 after the mapping.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/rectangles.h" // DoubleRect
#include "foundation/vectors.h"    // Point3D
#include "platform/draw_types.h"

inline constexpr double kPointsPerMetre = 2834.6457;
inline constexpr std::int32_t kPictureRange = 32767; // picture units either side of 0

// Opens the export over the extents (design units; top is the larger height) with the
// projection code. The picture file (2) and the 3-D metafile (9) are refused with the alert
// "This export format is not available", the error 1 and no file. A picture whose extents do not fit the picture range is refused with the
// alert, the error 1 and the export left inactive. Otherwise the export becomes active with
// layer "0", colour 0, numbers written with a decimal point, a busy period begun; a picture
// format records its picture over the frame (the extents' picture points, 2 more on every
// side) and begins it with comment 130; it records through the current port, which must be
// a window's. Every other format creates the output file first (a file that cannot be made
// ends the export at once after the file alert) and writes its header. True when the export
// is active and nothing failed.
bool BeginExport(const DoubleRect& extents, std::int16_t projectionCode);
// A picture being recorded whose drawing so far reaches beyond its frame: the frame grown to
// hold it all with margin picture units to spare; nothing for a file format.
void FramePictureInk(std::int32_t margin);
// Makes the export inactive; without a pending error closes an open polyline group and mesh,
// ends the picture with comment 131 and, for the clipboard, puts it there, or writes the
// file's trailer and closes it. A file that failed (alert shown) is left as it was before
// the export, a file the export made is gone; the IGES parameter file is removed on every
// road. Then clears the error, ends the busy period and gives the decimal comma back. True
// when the export ended without an error and a clipboard picture reached the clipboard.
bool EndExport();

// The pen point of the next path; nothing is written until a line follows.
void ExportMoveTo(double x, double y, double z);
// A segment from the previous point (starting the path at the pen point first).
void ExportLineTo(double x, double y, double z);
// The first point of a path: the picture's pen moves there.
void ExportStartPath(double x, double y, double z);
// A group of paths (comments 140 and 141 in a picture); groups never nest.
void ExportBeginPolyline();
void ExportEndPolyline();
// A four-cornered face: a DXF 3DFACE, a RenderMan Polygon, a VRML Shape; the other formats
// ignore faces.
void ExportFace(const Point3D& c1, const Point3D& c2, const Point3D& c3, const Point3D& c4);
// A DXF or VRML mesh of rows of rowLength points, only in 3-D: until its end every move and line
// point is a vertex, in row order.
void ExportBeginMesh(int rowLength, int rows);
void ExportMeshVertex(double x, double y, double z);
void ExportEndMesh();
// A text in standard font 1 at the point size, drawn at the point in a picture; the port's
// font is given back afterwards. IGES writes a note, DXF a TEXT.
void ExportText(double x, double y, double z, const std::string& text, int pointSize);

// The previous point and p, both mapped by the projection code (z cleared without 3D).
void ProjectExportSegment(const Point3D& p, Point3D* from, Point3D* to);
// (x s K, -y s K), four times that for PostScript, rounded half away from zero.
platform::Point ToPicturePoint(double x, double y);
// False, after the alert and with the error 1, when a side of the extents at the scale leaves
// the picture range.
bool CheckPictureFits(const DoubleRect& extents);

// 1 when the last Data Export chose a 3-D format; 0 at start.
int ViewExport3D();
void SetViewExport3D(int on);
// No export framed: the decimal-comma mode and busy period not taken, no open polyline or
// mesh, the 3-D choice 0.
void ResetExportFraming();
