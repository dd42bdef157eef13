// The design drawing's calls into the exchange (render/render_services.h) answered by the
// export record and its writers and by the imported geometry store; the start-up installs it.
#pragma once

#include <string>

#include "render/render_services.h"

class TExchangeRenderServices final : public TRenderExchangeServices {
public:
    int ExportActive() override;
    TExportFormat ExportFormat() override;
    int IsExportWriting() override;
    double ExportScale() override;
    void SetExportLayerName(const std::string& name) override;
    std::string ExportLayerName() override;
    int ViewExport3D() override;
    void ExportMoveTo(double along, double up, double across) override;
    void ExportLineTo(double along, double up, double across) override;
    void ExportFace(const Point3D& c1, const Point3D& c2, const Point3D& c3,
                    const Point3D& c4) override;
    void ExportBeginPolyline() override;
    void ExportEndPolyline() override;
    void ExportBeginMesh(int rows, int columns) override;
    void ExportEndMesh() override;
    void BeginNurbsCurve(int order, int controlPoints) override;
    void AddNurbsPoint(double x, double y, double height, double weight, bool raw) override;
    void EndNurbsCurve(bool raw) override;
    void BeginTrimmedSurface(int trimmed, int boundaries) override;
    void EndTrimmedSurface() override;
    void BeginNurbsSurface(int lastU, int lastV, int orderU, int orderV,
                           const std::string& name) override;
    void EndNurbsSurface() override;
    void WriteIgesCurveOnSurface(int boundary) override;
    void ExportText(double along, double up, double across, const std::string& text,
                    int size) override;
    void GetImportedCounts(int* lines, int* circles, int* polylines, int* points,
                           int* segments) override;
    void GetImportedLine(int n, Point3D* first, Point3D* second) override;
    void GetImportedPolylineInfo(int n, int* count, int* closed) override;
    Point3D GetImportedPolylinePoint(int n, int k) override;
};
