// The calls the design drawing makes into the libraries above it, one services class per
// answering library: printing (the scaled world drawing, the printer's colour setting, the
// current view's black-and-white choice) and exchange (the export state and its writers, the
// imported background geometry).
// Every default is inactive: no world drawing, colour printing, no export, nothing written.
// World coordinates run right and up; export coordinates are (along, up, across).
#pragma once

#include <string>

#include "foundation/service_seam.h"
#include "foundation/vectors.h" // Point3D
#include "render/export_format.h"

// Answered by printing.
class TRenderPrintingServices {
public:
    virtual ~TRenderPrintingServices() = default;
    // 1 while a design view is printed to scale.
    virtual int WorldDrawingActive() { return 0; }
    virtual void WorldMoveTo(double /*x*/, double /*y*/) {}
    virtual void WorldLineTo(double /*x*/, double /*y*/) {}
    virtual void WorldMoveTo3D(double /*x*/, double /*y*/, double /*z*/) {}
    virtual void WorldLineTo3D(double /*x*/, double /*y*/, double /*z*/) {}
    // A text at a world point; the world pen stays.
    virtual void WorldDrawText(double /*x*/, double /*y*/, const std::string& /*text*/) {}
    // The current drawing scale's ratio (drawing length per real length).
    virtual double GetCurrentDrawingScale() { return 1.0; }
    // The printer settings' "Color": 1 monochrome, 2 colour.
    virtual int PrinterColourSetting() { return 2; }
    // The current view's print layout asks for black and white only.
    virtual bool ViewPrintsBlackAndWhite() { return false; }
};

// Answered by exchange.
class TRenderExchangeServices {
public:
    virtual ~TRenderExchangeServices() = default;
    // 1 while an export is active; its format.
    virtual int ExportActive() { return 0; }
    virtual TExportFormat ExportFormat() { return TExportFormat::none; }
    // 1 while an export writes a file (any format but the pictures 1, 2 and 7).
    virtual int IsExportWriting() { return 0; }
    virtual double ExportScale() { return 1.0; } // factor on every exported coordinate
    // The layer of what is exported next, named after an element family or a grid line.
    virtual void SetExportLayerName(const std::string& /*name*/) {}
    virtual std::string ExportLayerName() { return "0"; }
    // 1 when the last Data Export chose a 3-D format.
    virtual int ViewExport3D() { return 0; }
    virtual void ExportMoveTo(double /*along*/, double /*up*/, double /*across*/) {}
    virtual void ExportLineTo(double /*along*/, double /*up*/, double /*across*/) {}
    // A four-cornered face, its corners in order around it.
    virtual void ExportFace(const Point3D& /*c1*/, const Point3D& /*c2*/, const Point3D& /*c3*/,
                            const Point3D& /*c4*/) {}
    // A polyline group of the export writer.
    virtual void ExportBeginPolyline() {}
    virtual void ExportEndPolyline() {}
    // A mesh of rows x columns points: the moves and lines until its end are its points, row
    // after row.
    virtual void ExportBeginMesh(int /*rows*/, int /*columns*/) {}
    virtual void ExportEndMesh() {}
    // A NURBS curve of the given order and control-point count, its points in design units
    // relative to the zero point (x along, y across, height up).
    virtual void BeginNurbsCurve(int /*order*/, int /*controlPoints*/) {}
    virtual void AddNurbsPoint(double /*x*/, double /*y*/, double /*height*/, double /*weight*/,
                               bool /*raw*/) {}
    // Raw curves (a trim boundary in parameter space) are written as their points stand.
    virtual void EndNurbsCurve(bool /*raw*/) {}
    // An exact surface of the export (3D IGES, RenderMan): the net's last indices and orders,
    // then its points by AddNurbsPoint, the first index fastest. A trimmed surface brackets
    // the surface and its boundaries, each boundary a curve on the surface (its parameter
    // curve, then its model path by ExportMoveTo and ExportLineTo).
    virtual void BeginTrimmedSurface(int /*trimmed*/, int /*boundaries*/) {}
    virtual void EndTrimmedSurface() {}
    virtual void BeginNurbsSurface(int /*lastU*/, int /*lastV*/, int /*orderU*/, int /*orderV*/,
                                   const std::string& /*name*/) {}
    virtual void EndNurbsSurface() {}
    virtual void WriteIgesCurveOnSurface(int /*boundary*/) {}
    // A text of the given size in points at an export point.
    virtual void ExportText(double /*along*/, double /*up*/, double /*across*/,
                            const std::string& /*text*/, int /*size*/) {}
    // The imported background geometry in design coordinates, 1-based; nothing imported by
    // default. Points counts 2 per line and every polyline point; segments 1 per line, n - 1
    // per open and n per closed polyline of n points.
    virtual void GetImportedCounts(int* lines, int* circles, int* polylines, int* points,
                                   int* segments) {
        *lines = *circles = *polylines = *points = *segments = 0;
    }
    virtual void GetImportedLine(int /*n*/, Point3D* first, Point3D* second) {
        *first = *second = Point3D{};
    }
    virtual void GetImportedPolylineInfo(int /*n*/, int* count, int* closed) {
        *count = *closed = 0;
    }
    // (0, 0, 0) outside the polyline or its points.
    virtual Point3D GetImportedPolylinePoint(int /*n*/, int /*k*/) { return Point3D{}; }
};

struct TRenderSeams {
    TServiceSeam<TRenderPrintingServices> printing;
    TServiceSeam<TRenderExchangeServices> exchange;
};

TRenderSeams& RenderServices();

// Every group in one object, for a double that stands in for all of them.
class TRenderServices : public TRenderPrintingServices, public TRenderExchangeServices {};
// Installs every group of `services` (not owned); nullptr restores every default.
void SetRenderServices(TRenderServices* services);
bool RenderServicesInstalled();
