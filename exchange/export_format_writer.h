// One writer per export format, chosen from the export record's format (ForFormat); the
// framing and the point, line, face, mesh, text and spline entry points of
// exchange/export_writers.h and exchange/export_nurbs.h hand every call to it. The base writes
// nothing: a format that has no part in an entity ignores it.
//
// Points reach a writer as the caller gave them (design axes) unless a line says "export
// point": then they are mapped by the projection code (ProjectExportSegment). The spline
// operations are defined with the spline records (exchange/export_nurbs.cpp).
#pragma once

#include <string>

#include "foundation/dyn_array.h"  // Point3DArray
#include "foundation/rectangles.h" // DoubleRect
#include "foundation/vectors.h"    // Point3D
#include "render/export_format.h"

class TExportFormatWriter {
public:
    virtual ~TExportFormatWriter() = default;
    // False for a format that has no writer: BeginExport refuses it.
    virtual bool Available() const { return true; }
    // Framed as a picture at the points reference (the picture range checked first).
    virtual bool FramedAsPicture() const { return false; }
    // The output file is created before the header.
    virtual bool WritesFile() const { return true; }
    // Picture units to the point.
    virtual double PictureUnitsPerPoint() const { return 1.0; }
    // The header; a failure sets the record's error.
    virtual void Begin(const DoubleRect& /*extents*/) {}
    // The trailer; false when a picture did not reach the clipboard.
    virtual bool End() { return true; }
    // The first point and every next point of a path.
    virtual void StartPath(const Point3D& /*p*/) {}
    virtual void LineTo(const Point3D& /*p*/) {}
    virtual void BeginGroup() {}
    // Called whatever the active flag: EndExport closes an open group after clearing it.
    virtual void CloseGroup() {}
    virtual bool TakesFaces() const { return false; }
    virtual void Face(const Point3D /*corners*/[4]) {} // export points
    virtual bool TakesMeshes() const { return false; }
    virtual void BeginMesh() {}
    virtual void MeshVertex(const Point3D& /*p*/) {} // export point
    // The mesh's export points, rows of rowLength.
    virtual void EndMesh(int /*rows*/, int /*rowLength*/, const Point3DArray& /*vertices*/) {}
    virtual void Text(const Point3D& /*p*/, const std::string& /*text*/, int /*pointSize*/) {}
    virtual bool TakesSplines() const { return false; }
    // Last indices and clamped orders of the net.
    virtual void BeginSplineSurface(int /*lastU*/, int /*lastV*/, int /*orderU*/, int /*orderV*/,
                                    const std::string& /*name*/) {}
    // A control point already kept in the spline record (export point unless raw).
    virtual void SplinePoint(const Point3D& /*p*/, double /*weight*/) {}
    virtual void EndSplineSurface() {}
    virtual void BeginSplineCurve(int /*last*/, int /*order*/) {}
    virtual void EndSplineCurve(bool /*raw*/) {}
    // Degrees about z, x and y.
    virtual void Rotation(double /*aboutZ*/, double /*aboutX*/, double /*aboutY*/) {}
};

// The writer of a format; the base (unavailable) for none or a number outside the formats.
TExportFormatWriter& ForFormat(TExportFormat format);
// The writer of the export record's format.
TExportFormatWriter& CurrentExportWriter();

// The IGES and RenderMan writers, whose spline operations live with the spline records.
class TIgesWriter : public TExportFormatWriter {
public:
    void Begin(const DoubleRect& extents) override;
    bool End() override;
    void StartPath(const Point3D& p) override;
    void LineTo(const Point3D& p) override;
    void Text(const Point3D& p, const std::string& text, int pointSize) override;
    bool TakesSplines() const override { return true; }
    void BeginSplineSurface(int lastU, int lastV, int orderU, int orderV,
                            const std::string& name) override;
    void EndSplineSurface() override;
    void BeginSplineCurve(int last, int order) override;
    void EndSplineCurve(bool raw) override;
};

class TRibWriter : public TExportFormatWriter {
public:
    void Begin(const DoubleRect& extents) override;
    bool End() override;
    bool TakesFaces() const override { return true; }
    void Face(const Point3D corners[4]) override;
    bool TakesSplines() const override { return true; }
    void BeginSplineSurface(int lastU, int lastV, int orderU, int orderV,
                            const std::string& name) override;
    void SplinePoint(const Point3D& p, double weight) override;
    void EndSplineSurface() override;
    void Rotation(double aboutZ, double aboutX, double aboutY) override;
};
