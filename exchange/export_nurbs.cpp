// NURBS curve and surface writers of the IGES and RenderMan exports.
#include "exchange/export_nurbs.h"

#include <algorithm>

#include "drawing/view_transform.h"
#include "exchange/export_format_writer.h"
#include "exchange/export_iges.h"
#include "exchange/export_output.h"
#include "exchange/export_scene.h" // RibCameraPoint
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "foundation/dyn_array.h"
#include "foundation/number_text.h"
#include "foundation/utilities.h"
#include "geometry/spline_basis.h"

namespace {

// Turns spline surfaces and curves into IGES parameter records or RenderMan NuPatch text. The free
// functions check the export state and the open flags, then hand over to the current format
// writer: a Begin call writes head and knots, AddNurbsPoint supplies the control points, an End
// call closes the entity. RenderMan text goes out point by point, while an IGES record wants all
// weights before the first coordinate, so its points wait in shared arrays until EndRecord. Those
// arrays and the current P line exist once, so one entity has to end before the next begins.
constexpr int kExportMessages = 3900;
constexpr int kNoMemoryItem = 2;
constexpr int kNoMemoryError = 2;
constexpr std::size_t kRecordColumns = 63; // a P line's items before the final delimiter

// The four arrays run in parallel and are indexed from 1; the count of w stands for all of them.
struct TNurbsWriters {
    RealArray x, y, z, w;
    std::int32_t surfaceCounter = 0;
    std::int32_t boundaryCount = 0;
    std::int32_t trimBase = 0;
    std::string line; // the open IGES record's current P line
};

TNurbsWriters& Writers() {
    static TNurbsWriters writers;
    return writers;
}

bool Writing() { return ExportActive() != 0 && ExportState().error == 0; }

void FreePoints() {
    TNurbsWriters& n = Writers();
    for (RealArray* a : {&n.x, &n.y, &n.z, &n.w}) {
        a->SetSize(0, -1);
    }
}

// A clamped spline needs at least as many points as its order: with last 2, three points, an order
// of 4 becomes 3.
int ClampedOrder(int last, int order) { return std::min(order, last + 1); }

// Knot i of the clamped uniform vector, for IGES divided by the last knot.
double Knot(int i, int order, int last, bool normalised) {
    const auto n = static_cast<std::int16_t>(last);
    const auto k = static_cast<std::int16_t>(order);
    const double t = SplineKnot(static_cast<std::int16_t>(i), k, n);
    if (!normalised) {
        return t;
    }
    const double end = SplineKnot(LastKnotIndex(n, k), k, n);
    // A last knot of 0 cannot be divided by, so the plain knot is returned then. Otherwise a knot
    // of 2 with a last knot of 5 becomes 0.4, inside the 0.0 to 1.0 range given in the records'
    // tails.
    return end > 0.0 ? t / end : t;
}

// The P line so far, written; the record's line count grows.
void FlushRecordLine() {
    TNurbsWriters& n = Writers();
    WriteIgesLine(n.line, kIgesParameter, IgesState().counters[kIgesParameter] + 1);
    n.line.clear();
    // Counts the full lines only; BeginRecord has already counted the last one. Two flushes thus
    // give 3 for the directory entry.
    ++ExportState().entityLineCount;
}

// Appends text, first writing the line when the line and the first `measured` characters of
// the text exceed the columns.
void AppendItem(const std::string& text, std::size_t measured) {
    TNurbsWriters& n = Writers();
    // Items are not split: 58 columns used and 6 measured make 64, so the item moves to the next
    // line. The test for an empty line keeps an overlong item from producing a blank record line.
    if (!n.line.empty() && n.line.size() + measured > kRecordColumns) {
        FlushRecordLine();
    }
    n.line += text;
}

void AppendItem(const std::string& text) { AppendItem(text, text.size()); }

// A number and its delimiter; the delimiter may take the line's last column.
void AppendNumber(double value) {
    const std::string number = ExportRealToExpText(value);
    AppendItem(number + ",", number.size());
}

void AppendKnots(int last, int order) {
    // A spline has last + order + 1 knots: last 3 and order 4 give the indices 0 to 7.
    for (int i = 0; i <= last + order; ++i) {
        AppendNumber(Knot(i, order, last, true));
    }
}

void BeginRecord(const std::string& head) {
    Writers().line = head;
    ExportState().entityLineCount = 1;
}

// The weights, the points (times scale and unit factor unless raw), the tail; the record's
// last line and its directory entry; the points freed.
void EndRecord(bool raw, const std::string& tail, int type, const std::string& label) {
    TNurbsWriters& n = Writers();
    const TExportState& s = ExportState();
    // Weights are ratios and stay unscaled; the factor is for coordinates alone. Raw points are
    // parameter values, and scaling would move them off the surface's 0 to 1 range.
    const double k = raw ? 1.0 : s.scale * s.unitFactor;
    const int count = n.w.Count();
    for (int i = 1; i <= count; ++i) {
        AppendNumber(n.w.At(i));
    }
    for (int i = 1; i <= count; ++i) {
        AppendNumber(n.x.At(i) * k);
        AppendNumber(n.y.At(i) * k);
        AppendNumber(n.z.At(i) * k);
    }
    AppendItem(tail);
    WriteIgesLine(n.line, kIgesParameter, IgesState().counters[kIgesParameter] + 1);
    n.line.clear();
    // Needs the record's final line count, so it follows the last P line.
    WriteIgesDirectoryLines(type, s.entityLineCount, "0", IgesStatusNumber(type), label,
                            n.surfaceCounter);
    FreePoints();
}

void WriteRibLine(const std::string& text) {
    WriteExportText(text, 0);
    EndExportLine();
}

// Appends what NuPatch takes for one direction: point count, order, knots, then the parameter
// range. The knots stay undivided here, so the range is read from the first and last knot instead
// of being fixed at 0 to 1.
void WriteRibKnots(std::string* text, int last, int order) {
    *text += IntToText(last + 1) + " " + IntToText(order) + " [ ";
    for (int i = 0; i <= last + order; ++i) {
        *text += ExportRealToExpText(Knot(i, order, last, false)) + " ";
    }
    *text += "] " + ExportRealToExpText(Knot(0, order, last, false)) + " " +
             ExportRealToExpText(Knot(last + order, order, last, false)) + " ";
}

} // namespace

std::string RibString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : WithoutControlCharacters(text)) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::int32_t NurbsSurfaceCounter() { return Writers().surfaceCounter; }

// Clears state in three places: the data here, the open flags in ExportState and the IGES
// subordinate mode. An open flag left over from a broken-off export would make the next Begin call
// return without writing.
void ResetNurbsWriters() {
    TNurbsWriters& n = Writers();
    FreePoints();
    n.surfaceCounter = 0;
    n.boundaryCount = 0;
    n.trimBase = 0;
    n.line.clear();
    ExportState().surfaceOpen = 0;
    ExportState().curveMode = 0;
    IgesState().subordinateMode = 0;
}

void BeginTrimmedSurface(std::int32_t trimmed, std::int32_t boundaryCount) {
    IgesState().subordinateMode = trimmed;
    Writers().boundaryCount = boundaryCount;
    Writers().trimBase = 0;
}

void EndTrimmedSurface() {
    WriteIgesCopiousData();
    IgesState().subordinateMode = 0;
    Writers().trimBase = 0;
    Writers().boundaryCount = 0;
}

void BeginNurbsSurface(int lastU, int lastV, int orderU, int orderV, const std::string& name) {
    TExportState& s = ExportState();
    if (!Writing() || s.surfaceOpen != 0) {
        return;
    }
    s.surfaceOpen = 1;
    ++Writers().surfaceCounter;
    CurrentExportWriter().BeginSplineSurface(lastU, lastV, ClampedOrder(lastU, orderU),
                                             ClampedOrder(lastV, orderV), name);
}

void TRibWriter::BeginSplineSurface(int lastU, int lastV, int orderU, int orderV,
                                    const std::string& name) {
    WriteRibLine("AttributeBegin");
    WriteExportChar(kExportLineEnd);
    FreePoints();
    WriteRibLine("Attribute \"identifier\" \"name\" " + RibString(name));
    std::string patch = "NuPatch ";
    WriteRibKnots(&patch, lastU, orderU);
    WriteRibKnots(&patch, lastV, orderV);
    // The bracket stays open: SplinePoint appends to it for each control point and
    // EndSplineSurface closes it.
    WriteExportText(patch + " \"Pw\" [ ", 0);
    CheckExportError();
}

void TIgesWriter::BeginSplineSurface(int lastU, int lastV, int orderU, int orderV,
                                     const std::string& /*name*/) {
    const TExportState& s = ExportState();
    TNurbsWriters& n = Writers();
    WriteIgesCopiousData();
    if (IgesState().subordinateMode != 0) {
        // Read after WriteIgesCopiousData, so that directory lines written there are already
        // counted. An entity takes two directory lines and a boundary three entities, hence the
        // step of 6. With trim base 1 and two boundaries, the 144 points to the surface at 3 and
        // to the 142s at 5 and 11. These entities are not written yet, so an extra one in between
        // would shift the pointers.
        n.trimBase = IgesState().counters[kIgesDirectory] + 1;
        BeginRecord("144," + IntToText(n.trimBase + 2) + ",0," + IntToText(n.boundaryCount) + ",0");
        for (int i = 1; i <= n.boundaryCount; ++i) {
            AppendItem("," + IntToText(n.trimBase + 6 * i - 2));
        }
        AppendItem(";");
        WriteIgesLine(n.line, kIgesParameter, IgesState().counters[kIgesParameter] + 1);
        n.line.clear();
        WriteIgesDirectoryLines(144, s.entityLineCount, "0", IgesStatusNumber(144), "TrimSurf",
                                n.surfaceCounter);
    }
    FreePoints();
    // The head takes degrees, so an order of 4 is written as 3.
    BeginRecord("128," + IntToText(lastU) + "," + IntToText(lastV) + "," + IntToText(orderU - 1) +
                "," + IntToText(orderV - 1) + ",0,0,0,0,0,");
    AppendKnots(lastU, orderU);
    AppendKnots(lastV, orderV);
}

void AddNurbsPoint(double x, double y, double z, double weight, bool raw) {
    TExportState& s = ExportState();
    TNurbsWriters& n = Writers();
    if (!Writing() || (s.surfaceOpen == 0 && s.curveMode == 0)) {
        return;
    }
    TExportFormatWriter& writer = CurrentExportWriter();
    if (!writer.TakesSplines()) {
        return;
    }
    Point3D p{x, y, z};
    if (!raw) {
        Point3D from;
        // (along, across, up) handed over in the lines' order (along, up, across)
        ProjectExportSegment(Point3D{x, z, y}, &from, &p);
    }
    const int count = n.w.Count() + 1;
    bool grown = true;
    for (RealArray* a : {&n.x, &n.y, &n.z, &n.w}) {
        // Growth stops at the first array that fails, which leaves the counts unequal; the failure
        // branch therefore frees all four.
        grown = grown && a->SetCount(count) != 0;
    }
    if (!grown) {
        ErrorAlertFromList(0, kExportMessages, kNoMemoryItem);
        // From here on Writing() is false, so further points and the End call return without
        // output.
        s.error = kNoMemoryError;
        AbandonExportFile();
        FreePoints();
        return;
    }
    n.x.At(count) = p.x;
    n.y.At(count) = p.y;
    n.z.At(count) = p.z;
    n.w.At(count) = weight;
    writer.SplinePoint(p, weight);
}

void TRibWriter::SplinePoint(const Point3D& p, double weight) {
    const TExportState& s = ExportState();
    // Pw takes homogeneous points: coordinates times weight, then the weight. The camera mapping
    // can add an offset, so it has to run before the multiplication. A camera x of 4 with weight
    // 0.5 and a scale product of 10 is written as 20.
    const double k = weight * s.scale * s.unitFactor;
    const Point3D camera = RibCameraPoint(p);
    WriteExportText(ExportRealToExpText(camera.x * k) + " " + ExportRealToExpText(camera.y * k) +
                        " " + ExportRealToExpText(camera.z * k) + " " +
                        ExportRealToExpText(weight) + " ",
                    0);
    CheckExportError();
}

void EndNurbsSurface() {
    TExportState& s = ExportState();
    if (!Writing() || s.surfaceOpen == 0) {
        return;
    }
    s.surfaceOpen = 0;
    CurrentExportWriter().EndSplineSurface();
}

void TRibWriter::EndSplineSurface() {
    WriteExportChar(kExportLineEnd);
    WriteRibLine("]");
    FreePoints();
    WriteExportChar(kExportLineEnd);
    WriteRibLine("AttributeEnd");
}

void TIgesWriter::EndSplineSurface() {
    EndRecord(false, "0.0,1.0,0.0,1.0;", 128, "BS SURF");
}

void WriteIgesCurveOnSurface(int boundary) {
    TNurbsWriters& n = Writers();
    WriteIgesCopiousData();
    const std::int32_t b = n.trimBase;
    // With trim base 1, boundary 2 points to the surface at 3, its parameter curve at 13 and its
    // model path at 15. The text bypasses AppendItem and is one line, hence the fixed line count
    // of 1 below.
    BeginRecord("142,0," + IntToText(b + 2) + "," + IntToText(b + 6 * boundary) + "," +
                IntToText(b + 6 * boundary + 2) + ",1;");
    WriteIgesLine(n.line, kIgesParameter, IgesState().counters[kIgesParameter] + 1);
    n.line.clear();
    WriteIgesDirectoryLines(142, 1, "0", IgesStatusNumber(142), "CrvOnSrf", n.surfaceCounter);
}

void BeginNurbsCurve(int last, int order) {
    TExportState& s = ExportState();
    if (!Writing() || s.curveMode != 0) {
        return;
    }
    // Lets AddNurbsPoint accept points while no surface is open.
    s.curveMode = 1;
    CurrentExportWriter().BeginSplineCurve(last, ClampedOrder(last, order));
}

void TIgesWriter::BeginSplineCurve(int last, int order) {
    WriteIgesCopiousData();
    FreePoints();
    BeginRecord("126," + IntToText(last) + "," + IntToText(order - 1) + ",0,0,0,0,");
    AppendKnots(last, order);
}

void EndNurbsCurve(bool raw) {
    TExportState& s = ExportState();
    if (!Writing() || s.curveMode == 0) {
        return;
    }
    s.curveMode = 0;
    CurrentExportWriter().EndSplineCurve(raw);
}

void TIgesWriter::EndSplineCurve(bool raw) {
    EndRecord(raw, "0.0,1.0,0.0,0.0,0.0;", 126, "BS Crv");
}

void WriteRibRotation(double aboutZ, double aboutX, double aboutY) {
    if (ExportActive() != 0) {
        CurrentExportWriter().Rotation(aboutZ, aboutX, aboutY);
    }
}

void TRibWriter::Rotation(double aboutZ, double aboutX, double aboutY) {
    const auto rotate = [](double angle, const char* axis) {
        WriteRibLine("Rotate " + ExportRealToExpText(angle) + axis);
    };
    // RenderMan applies the last Rotate to the geometry first, so the first branch turns it about
    // z, x, y and the second about y, x, z. Reordering the lines changes the resulting
    // orientation.
    const TViewTransform* transform = CurrentTransform();
    if (transform == nullptr || transform->yDirection == 0) {
        rotate(aboutY, " 0 1 0");
        rotate(-aboutX, " 1 0 0");
        rotate(aboutZ, " 0 0 1");
    } else {
        rotate(-aboutZ, " 0 0 1");
        rotate(-aboutX, " 1 0 0");
        rotate(-aboutY, " 0 1 0");
    }
}
