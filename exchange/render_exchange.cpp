// The design drawing's export calls.
#include "exchange/render_exchange.h"

#include "exchange/export_nurbs.h"
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "exchange/imported_geometry.h"

int TExchangeRenderServices::ExportActive() { return ::ExportActive(); }
TExportFormat TExchangeRenderServices::ExportFormat() {
    return ExportState().format;
}
int TExchangeRenderServices::IsExportWriting() { return ::IsExportWriting() ? 1 : 0; }
double TExchangeRenderServices::ExportScale() { return ExportState().scale; }

void TExchangeRenderServices::SetExportLayerName(const std::string& name) {
    ::SetExportLayerName(name);
}

std::string TExchangeRenderServices::ExportLayerName() {
    std::string name;
    GetExportLayerName(&name);
    return name;
}

int TExchangeRenderServices::ViewExport3D() { return ::ViewExport3D(); }

void TExchangeRenderServices::ExportMoveTo(double along, double up, double across) {
    ::ExportMoveTo(along, up, across);
}

void TExchangeRenderServices::ExportLineTo(double along, double up, double across) {
    ::ExportLineTo(along, up, across);
}

void TExchangeRenderServices::ExportBeginPolyline() { ::ExportBeginPolyline(); }
void TExchangeRenderServices::ExportEndPolyline() { ::ExportEndPolyline(); }

void TExchangeRenderServices::ExportFace(const Point3D& c1, const Point3D& c2, const Point3D& c3,
                                         const Point3D& c4) {
    ::ExportFace(c1, c2, c3, c4);
}

void TExchangeRenderServices::ExportBeginMesh(int rows, int columns) {
    ::ExportBeginMesh(columns, rows);
}

void TExchangeRenderServices::ExportEndMesh() { ::ExportEndMesh(); }

void TExchangeRenderServices::ExportText(double along, double up, double across,
                                         const std::string& text, int size) {
    ::ExportText(along, up, across, text, size);
}

void TExchangeRenderServices::GetImportedCounts(int* lines, int* circles, int* polylines,
                                                int* points, int* segments) {
    ::GetImportedCounts(lines, circles, polylines, points, segments);
}

void TExchangeRenderServices::GetImportedLine(int n, Point3D* first, Point3D* second) {
    ::GetImportedLine(n, &first->x, &first->y, &first->z, &second->x, &second->y, &second->z);
}

void TExchangeRenderServices::GetImportedPolylineInfo(int n, int* count, int* closed) {
    ::GetImportedPolylineInfo(n, count, closed);
}

Point3D TExchangeRenderServices::GetImportedPolylinePoint(int n, int k) {
    Point3D p;
    ::GetImportedPolylinePoint(n, k, &p.x, &p.y, &p.z);
    return p;
}

void TExchangeRenderServices::BeginNurbsCurve(int order, int controlPoints) {
    ::BeginNurbsCurve(controlPoints - 1, order);
}

void TExchangeRenderServices::AddNurbsPoint(double x, double y, double height, double weight,
                                            bool raw) {
    ::AddNurbsPoint(x, y, height, weight, raw);
}

void TExchangeRenderServices::EndNurbsCurve(bool raw) { ::EndNurbsCurve(raw); }

void TExchangeRenderServices::BeginTrimmedSurface(int trimmed, int boundaries) {
    ::BeginTrimmedSurface(trimmed, boundaries);
}

void TExchangeRenderServices::EndTrimmedSurface() { ::EndTrimmedSurface(); }

void TExchangeRenderServices::BeginNurbsSurface(int lastU, int lastV, int orderU, int orderV,
                                                const std::string& name) {
    ::BeginNurbsSurface(lastU, lastV, orderU, orderV, name);
}

void TExchangeRenderServices::EndNurbsSurface() { ::EndNurbsSurface(); }

void TExchangeRenderServices::WriteIgesCurveOnSurface(int boundary) {
    ::WriteIgesCurveOnSurface(boundary);
}
