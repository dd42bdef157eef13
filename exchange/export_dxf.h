// The DXF side of the export: an entities section of LINE, POLYLINE with its VERTEX and
// SEQEND records, 3DFACE, polygon meshes and TEXT. Points handed here are export points;
// scale and unit factor are applied here. Group codes are right-justified in 3 columns,
// reals in 12 with the export precision; the "0" before LINE, VERTEX, 3DFACE and TEXT is
// written bare.
#pragma once

#include <string>

#include "foundation/dyn_array.h" // Point3DArray
#include "foundation/vectors.h"   // Point3D

void WriteDxfHeader();
void WriteDxfTrailer();
// A LINE (groups 30 and 31 in 3-D).
void WriteDxfLine(const Point3D& from, const Point3D& to);
// A POLYLINE header with its first VERTEX.
void WriteDxfPolylineStart(const Point3D& first);
void WriteDxfVertex(const Point3D& to);
void WriteDxfSequenceEnd();
void WriteDxfFace(const Point3D corners[4]);
// The vertices as a polygon mesh of rows x row length when they are that many, else as a
// 3-D polyline; fewer than 2 vertices write nothing.
void WriteDxfMesh(int rows, int rowLength, const Point3DArray& vertices);
// A TEXT of the height point size x 0.7 in metres; control characters become blanks.
void WriteDxfText(const Point3D& at, const std::string& text, int pointSize);
