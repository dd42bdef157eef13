// The one export record: while ExportActive is 1 the design drawing hands what it draws to the
// export writers in the record's format.
//
// Formats (render/export_format.h): Clipboard, PICT and PostScript draw into a picture; the
// rest write a file (IsExportWriting). Geometry types: 1 Polylines, 2 NURBS curves, 3 3D Faces, 4
// 3D Meshes, 5 NURBS surfaces. Length unit codes: 0 m, 1 cm, 2 mm, 3 ft, 4 in.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/picture.h"
#include "foundation/file.h"
#include "foundation/rectangles.h" // DoubleRect
#include "foundation/vectors.h"    // Point3D
#include "render/export_format.h"

// The geometry type of each format 1..10 until the Data Export dialog chooses another.
constexpr std::int32_t kDefaultGeometryTypes[kExportFormatCount] = {1, 1, 1, 1, 1, 1, 1, 5, 4, 4};

struct TExportState {
    TExportFormat format = TExportFormat::dxf2D;
    double scale = 1.0; // factor on every exported coordinate
    std::int32_t threeD = 0; // 0: the writers set z to 0
    Point3D previousPoint; // where the last written segment ended
    std::int16_t projectionCode = 1; // 1..7, set by BeginExport
    TkvPicture picture;              // clipboard and PICT
    std::int32_t error = 0; // last file error; while non-zero every writer returns at once
    std::int32_t fileCreated = 0;
    std::int32_t polylineOpen = 0;
    std::int32_t surfaceOpen = 0;
    std::int32_t meshOpen = 0;
    std::int32_t meshRows = 0;
    std::int32_t meshRowLength = 0;
    std::string layerName = "0"; // DXF group 8
    std::int16_t colour = 0; // DXF group 62; 0 writes no colour group
    TFile outputFile;
    TFile parameterFile; // the IGES parameter-data lines
    std::int16_t precision = 6; // decimals of the reals written
    DoubleRect pictureExtents; // design units
    std::int32_t pictureFrame[4] = {0, 0, 0, 0}; // left, top, right, bottom; picture units
    std::int32_t entityLineCount = 0;
    std::int32_t unitCode = 0;
    double unitFactor = 1.0; // metres to the export unit
    Point3D penPoint; // the last ExportMoveTo
    std::int32_t pathStarted = 0;
    std::int32_t curveMode = 0;
    std::int32_t lineEndCode = 2; // 1 CR, 2 CR LF, 3 LF
    std::int32_t geometryTypes[kExportFormatCount] = {1, 1, 1, 1, 1, 1, 1, 5, 4, 4}; // 1..10
};

// The process-wide record.
TExportState& ExportState();

// 1 from BeginExport's preparation until EndExport starts; the drawing primitives test it.
int ExportActive();
void SetExportActive(int active); // BeginExport and EndExport only

// The record's defaults, ExportActive 0 and the Data Export dialog's 3-D choice off. Closed
// files lose their paths; a picture being recorded is left to EndExport.
void ResetExportState();

void GetExportState(TExportFormat* format, std::int32_t* threeD, double* scale);
void SetExportState(TExportFormat format, std::int32_t threeD, double scale);
double GetExportScale(double* scale);
// The geometry type stored for the current format; unchanged without a format.
void GetExportGeometryType(std::int32_t* geometryType);
bool IsExportWriting(); // active and not a picture format

// While an export is active: the layer name from text with blanks, "." and "," removed and
// every character other than letters, digits, "_", "-" and "$" dropped, in upper case; "0"
// when nothing is left. Ignored outside an export.
void SetExportLayerName(std::string text);
void GetExportLayerName(std::string* text);
void GetExportColour(std::int16_t* colour);
void SetExportColour(std::int16_t colour);

// Deletes every occurrence of c.
void RemoveCharFromString(char c, std::string* text);
// The file's path and settings into the output file unless that is open.
void AssignExportFile(const TFile& file);
