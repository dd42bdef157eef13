// The three drawing targets of a design point.
#include "render/view_point.h"

#include "design/design_state.h"
#include "design/view_tables.h" // view_kind
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "foundation/check.h"
#include "render/render_services.h"

namespace {

// Sends a design point to one of three targets: the export, printing in world coordinates or the
// port's pen. DrawToViewPoint picks the target anew on each call, the export flag first, then
// active world drawing, then the port, and each target has its own axes and signs. The flag is one
// static for all callers and holds until SetExportDrawingFlag changes it; while it is set, nothing
// goes to the port.
int& ExportDrawing() {
    static int flag = 0;
    return flag;
}

// The key plan is not among these kinds though ToPort accepts it, so it is drawn on the port but
// left out of export and world drawing.
bool IsSpatialKind(int kind) {
    return kind == view_kind::perspective || kind == view_kind::bodyPlan ||
           kind == view_kind::profile || kind == view_kind::plan || kind == view_kind::planeView;
}

void ToExport(double x, double y, double z, int kind, int line, int mirror) {
    const Point3D e = ExportFramePoint(x, y, z, kind, mirror);
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    if (line != 0) {
        exchange.ExportLineTo(e.x, e.y, e.z);
    } else {
        exchange.ExportMoveTo(e.x, e.y, e.z);
    }
}

void ToWorld(double x, double y, double z, int kind, int line, int mirror) {
    TRenderPrintingServices& printing = RenderServices().printing.Get();
    if (kind == view_kind::perspective) {
        const double across = mirror != 0 ? -y : y;
        if (line != 0) {
            printing.WorldLineTo3D(across, z, x);
        } else {
            printing.WorldMoveTo3D(across, z, x);
        }
        return;
    }
    // The plane view keeps its coordinates as they are; the other flat views are taken relative to
    // the view centre.
    if (kind != view_kind::planeView) {
        const Point3D c = ViewCentre();
        x -= c.x;
        y -= c.y;
        z -= c.z;
    }
    double h = 0.0;
    double v = -z;
    if (kind == view_kind::bodyPlan || kind == view_kind::planeView) {
        // The horizontal axis runs against y: y = 3 gives h = -3, and 3 in the mirrored pass.
        h = mirror != 0 ? y : -y;
    } else if (kind == view_kind::profile) {
        h = x;
    } else { // the plan
        h = x;
        v = mirror != 0 ? y : -y;
    }
    if (line != 0) {
        printing.WorldLineTo(h, v);
    } else {
        printing.WorldMoveTo(h, v);
    }
}

void ToPort(double x, double y, double z, int kind, const TViewScale& scale, int line,
            int mirror) {
    if (kind == view_kind::perspective) {
        CORVALIND_CHECK(CurrentTransform() != nullptr,
                        "the perspective view draws through a current viewing transform");
        const double across = mirror != 0 ? -y : y;
        if (line != 0) {
            ProjectedLineTo(across, z, x);
        } else {
            ProjectedMoveTo(across, z, x);
        }
        return;
    }
    if (kind != view_kind::keyPlan && kind != view_kind::bodyPlan && kind != view_kind::profile &&
        kind != view_kind::plan && kind != view_kind::planeView) {
        return;
    }
    const IntPoint p = ProjectToView(x, y, z, kind, scale, mirror != 0);
    if (line != 0) {
        PortLineTo(p.x, p.y);
    } else {
        PortMoveTo(p.x, p.y);
    }
}

} // namespace

Point3D ExportFramePoint(double x, double y, double z, int kind, int mirror) {
    double ex = x;
    double ey = y;
    double ez = -z;
    // With the zero point at (10, 0, 2), the point (15, 3, 5) becomes x 5, y 3, z -3 and is
    // returned as (5, -3, 3), mirrored as (5, -3, -3). A perspective with ViewExport3D off ignores
    // the zero point and only has z negated.
    if (kind != view_kind::perspective || RenderServices().exchange->ViewExport3D() != 0) {
        const Point3D zero = GetZeroPoint();
        ex = x - zero.x;
        ey = y - zero.y;
        ez = zero.z - z;
    }
    if (mirror != 0) {
        ey = -ey;
    }
    return Point3D{ex, ez, ey};
}

int ExportDrawingFlag() {
    return ExportDrawing();
}

void SetExportDrawingFlag(int on) {
    ExportDrawing() = on != 0 ? 1 : 0;
}

void DrawToViewPoint(double x, double y, double z, int kind, const TViewScale& scale, int line,
                     int mirror) {
    CORVALIND_CHECK(CurrentPort() != nullptr, "a design point is drawn on a current port");
    if (ExportDrawing() != 0) {
        // A kind that fails this test is dropped; it does not fall through to the port.
        if (IsSpatialKind(kind)) {
            ToExport(x, y, z, kind, line, mirror);
        }
    } else if (RenderServices().printing->WorldDrawingActive() != 0) {
        if (IsSpatialKind(kind)) {
            ToWorld(x, y, z, kind, line, mirror);
        }
    } else {
        ToPort(x, y, z, kind, scale, line, mirror);
    }
}

IntPoint DrawToViewPixel(const Point3D& p, int kind, const TViewScale& scale, bool line) {
    DrawToViewPoint(p.x, p.y, p.z, kind, scale, line ? 1 : 0, 1);
    platform::Point pen;
    // The pixel is read back from the pen, not computed, so it is the point's own only when
    // DrawToViewPoint took the port.
    GetPenPosition(&pen);
    return {pen.x, pen.y};
}

// The answer follows the active export, not the ExportDrawing flag; with hidden surface
// elimination on, an export into a picture format counts as none.
int IsGeometryExportDrawing() {
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    if (exchange.ExportActive() == 0) {
        return 0;
    }
    if (DisplaySwitches().HiddenSurfaceElimination != 0 &&
        DrawsIntoPicture(exchange.ExportFormat())) {
        return 0;
    }
    return 1;
}
