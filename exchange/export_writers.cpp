// Export framing and the point, line, polyline and text writers.
#include "exchange/export_writers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "drawing/view_transform.h"
#include "drawing/window_utilities.h"
#include "exchange/export_dxf.h"
#include "exchange/export_format_writer.h"
#include "exchange/export_iges.h"
#include "exchange/export_nurbs.h"
#include "exchange/export_output.h"
#include "exchange/export_page.h"
#include "exchange/export_scene.h"
#include "exchange/export_state.h"
#include "foundation/check.h"
#include "foundation/number_text.h"
#include "foundation/utilities.h"
#include "framework/busy_state.h"
#include "geometry/surface_list.h"
#include "platform/dc.h"

namespace {

// Frames an export and turns the design's moves, lines, faces, meshes and texts into calls on the
// writer object of the current format. BeginExport checks the target, opens the file or picture
// and has the writer put out its header; the drawing calls follow, and EndExport closes what is
// still open, has the trailer written and decides whether the export succeeded. Design points pass
// through ProjectExportSegment, which maps them for the projection code, before a writer uses
// them. Progress is kept in ExportState and the framing state, and a non-zero error there silences
// the drawing calls.
constexpr int kExportMessages = 3900;
constexpr int kTooLargeItem = 1;
constexpr int kNotAvailableItem = 4;
constexpr int kNothingToWriteItem = 5;
constexpr std::int32_t kBeginDrawingComment = 130;
constexpr std::int32_t kEndDrawingComment = 131;
constexpr std::int32_t kBeginGroupComment = 140;
constexpr std::int32_t kEndGroupComment = 141;
constexpr int kExportBusyKind = 1;

// Working data of the export under way that is not part of the record. The two point lists gather
// export points until the group or mesh closes, because DXF writes them in one go.
struct TFramingState {
    bool savedComma = false; // the decimal-comma mode BeginExport found
    bool busy = false;       // BeginExport began the busy period
    int view3D = 0;
    Point3DArray dxfPolyline;  // export points of the open DXF POLYLINE
    Point3DArray meshVertices; // export points of the open mesh
};

TFramingState& Framing() {
    static TFramingState state;
    return state;
}

// The reference every picture records against: 72 pixels per inch, 720 pixels = 254 mm, so
// the frame's hundredths of a millimetre come out exact.
platform::Dc& PointReference() {
    static platform::ImageDevice device(720, 720, 72);
    return device;
}

Point3D MapToExportAxes(const Point3D& p) {
    const TExportState& s = ExportState();
    // Codes 2 to 6 keep their fixed view even in a 3-D file; the others, 1 and 7 among them, take
    // this exit, so the switch below sees code 7 for flat exports alone.
    if (s.threeD != 0 && (s.projectionCode < 2 || s.projectionCode > 6)) {
        // every 3-D file in the design's own axes, as its surfaces: (along, across, up)
        return {p.x, p.z, p.y};
    }
    // Cases 2 to 6 swap and negate coordinates as pure rotations, without mirroring or scaling:
    // under code 3 the point (1, 2, 3) becomes (-3, 2, 1).
    switch (s.projectionCode) {
    case 2:
        return {p.x, -p.z, p.y};
    case 3:
        return {-p.z, p.y, p.x};
    case 4:
        return {p.z, p.y, -p.x};
    case 5:
        return {-p.x, p.y, -p.z};
    case 6:
        return {p.x, p.z, -p.y};
    case 7: {
        const TViewTransform* transform = CurrentTransform();
        // Without a current transform there is no view to project through, so the design's x and y
        // are taken as they are.
        if (transform == nullptr) {
            return {p.x, p.y, 0.0};
        }
        double h = 0.0;
        double v = 0.0;
        if (transform->yDirection != 0) {
            ProjectToViewPlane(p.x, p.y, p.z, &h, &v);
        } else {
            ProjectToViewPlane(p.z, -p.y, p.x, &h, &v);
            v = -v;
        }
        return {h, v, 0.0};
    }
    default:
        return p;
    }
}

Point3D ToExportPoint(const Point3D& p) {
    Point3D q = MapToExportAxes(p);
    // z is cleared after the mapping because the mapping decides which design axis ends up there.
    // A flat export with code 2 takes (1, 2, 3) to (1, -3, 2) and then to (1, -3, 0); clearing z
    // first would lose the 3 and keep the 2.
    if (ExportState().threeD == 0) {
        q.z = 0.0;
    }
    return q;
}

void InvalidateSurfaceContours() {
    for (int i = 1; i <= SurfaceCount(); ++i) {
        InvalidateSurface(i);
    }
}

void AddPictureComment(std::int32_t kind) {
    ExportState().picture.AddComment(kind, 0, nullptr);
}

// The open DXF POLYLINE written, unless it is a line seen end-on, and emptied.
void WriteDxfPolyline() {
    Point3DArray& points = Framing().dxfPolyline;
    if (points.Count() > 0 && !AllOnePoint(points, ExportState().threeD != 0,
                                           ExportState().precision)) {
        // The list counts from 1 and the start takes the first point, so the loop begins at the
        // second.
        WriteDxfPolylineStart(points.At(1));
        for (int i = 2; i <= points.Count(); ++i) {
            WriteDxfVertex(points.At(i));
        }
        WriteDxfSequenceEnd();
    }
    // Emptied even when nothing was written, so that the points of a line seen end-on do not leak
    // into the next group.
    points.SetCount(0);
}

void AddDxfPoint(const Point3D& p) {
    Point3DArray& points = Framing().dxfPolyline;
    points.InsertAt(points.Count() + 1, p);
}

// Creates the output file; false, after the file alert and with the error set, when it
// cannot be made.
bool CreateOutputFile() {
    TExportState& s = ExportState();
    s.fileCreated = 0;
    // Asked before Open, which creates the file and would hide whether it was there already.
    // fileCreated thus tells a file made by this export from one that existed before it.
    const bool existed = s.outputFile.Exists() != 0;
    const int code = s.outputFile.Open(1, 0, 0, 0, 0);
    if (code != 0) {
        s.outputFile.ShowFileError(code);
        s.error = code;
        return false;
    }
    s.fileCreated = existed ? 0 : 1;
    return true;
}

void EndFraming() {
    TFramingState& f = Framing();
    // The flag pairs each BeginBusy with one EndBusy: a second call finds it false and leaves the
    // busy count alone.
    if (f.busy) {
        EndBusy();
        f.busy = false;
    }
    SetDecimalCommaAccepted(f.savedComma);
}

// The picture point of the export point of p.
platform::Point PicturePointOf(const Point3D& p) {
    Point3D from, to;
    // A single point needs just the far end of the segment; the near end is computed and ignored.
    ProjectExportSegment(p, &from, &to);
    return ToPicturePoint(to.x, to.y);
}

// The picture formats: drawn through the current port into the record's picture.
class TPictureWriter : public TExportFormatWriter {
public:
    bool FramedAsPicture() const override { return true; }
    void Begin(const DoubleRect& /*extents*/) override {
        TExportState& s = ExportState();
        CORVALIND_CHECK(CurrentPort() != nullptr && CurrentPort()->Window() != nullptr,
                        "a picture is recorded through the current port of a window");
        const platform::Rect frame{s.pictureFrame[0], s.pictureFrame[1], s.pictureFrame[2],
                                   s.pictureFrame[3]};
        s.picture.BeginRecording(frame, &PointReference());
        // The drawing comments must fall inside the recording, so this one follows BeginRecording
        // and its partner in End precedes EndRecording.
        AddPictureComment(kBeginDrawingComment);
    }
    bool End() override {
        TExportState& s = ExportState();
        AddPictureComment(kEndDrawingComment);
        s.picture.EndRecording();
        // Delivery needs the finished picture, so it comes after EndRecording. The picture is
        // discarded whether or not delivery succeeded, and the result is passed on to EndExport.
        const bool done = Deliver(s.picture);
        s.picture.Discard();
        return done;
    }
    void StartPath(const Point3D& p) override {
        const platform::Point q = PicturePointOf(p);
        PortMoveTo(q.x, q.y);
    }
    void LineTo(const Point3D& p) override {
        const platform::Point q = PicturePointOf(p);
        PortLineTo(q.x, q.y);
    }
    void BeginGroup() override { AddPictureComment(kBeginGroupComment); }
    void CloseGroup() override { AddPictureComment(kEndGroupComment); }
    void Text(const Point3D& p, const std::string& text, int pointSize) override {
        // The string is drawn at the port's pen, so the pen is moved there first. Going through
        // ExportStartPath also sets previousPoint.
        ExportStartPath(p.x, p.y, p.z);
        TGraphicsPort* port = CurrentPort();
        if (port != nullptr) {
            // The current font record is saved and put back, so that the default style and size
            // set for this text do not carry over to later drawing.
            TTextStyle saved;
            GetCurrentFontRecord(&saved);
            DefaultTextStyle();
            port->Font().SetPointSize(pointSize);
            port->DrawString(text);
            SetCurrentFontRecord(saved);
        }
    }

protected:
    // Where the recorded picture goes: true when it got there.
    virtual bool Deliver(TkvPicture& /*picture*/) { return true; }
};

class TClipboardWriter : public TPictureWriter {
public:
    // With no file to write, BeginExport skips CreateOutputFile, and the success of the copy to
    // the clipboard decides the result of the export.
    bool WritesFile() const override { return false; }

protected:
    bool Deliver(TkvPicture& picture) override { return picture.CopyToClipboard(); }
};

// The picture file has no writer.
class TPictFileWriter : public TPictureWriter {
public:
    bool Available() const override { return false; }
};

// The 3-D metafile has no writer.
class TUnavailableWriter : public TExportFormatWriter {
public:
    bool Available() const override { return false; }
};

// Works in two ways. Inside a group it gathers points and writes one POLYLINE when the group
// closes; outside a group each LineTo writes a separate line from previousPoint to the new point.
class TDxfWriter : public TExportFormatWriter {
public:
    void Begin(const DoubleRect& /*extents*/) override { WriteDxfHeader(); }
    bool End() override {
        WriteDxfTrailer();
        return true;
    }
    void StartPath(const Point3D& p) override {
        // Outside a group a start needs no output, because LineTo takes its near end from
        // previousPoint.
        if (ExportState().polylineOpen == 0) {
            return;
        }
        // One POLYLINE cannot hold a gap, so a move inside a group ends it and opens another. The
        // points A, B, then a move to C and a line to D give two polylines, A-B and C-D.
        if (Framing().dxfPolyline.Count() > 0) {
            ExportEndPolyline();
            ExportBeginPolyline();
        }
        Point3D from, to;
        ProjectExportSegment(p, &from, &to);
        AddDxfPoint(to);
    }
    void LineTo(const Point3D& p) override {
        const TExportState& s = ExportState();
        Point3D from, to;
        ProjectExportSegment(p, &from, &to);
        if (s.polylineOpen != 0) {
            if (Framing().dxfPolyline.Count() == 0) { // a group opened inside a path
                AddDxfPoint(from);
            }
            AddDxfPoint(to);
        } else if (!OnePoint(from, to, s.threeD != 0, s.precision)) { // else seen end-on
            WriteDxfLine(from, to);
        }
    }
    void CloseGroup() override { WriteDxfPolyline(); }
    bool TakesFaces() const override { return true; }
    void Face(const Point3D corners[4]) override { WriteDxfFace(corners); }
    bool TakesMeshes() const override { return true; }
    void EndMesh(int rows, int rowLength, const Point3DArray& vertices) override {
        WriteDxfMesh(rows, rowLength, vertices);
    }
    void Text(const Point3D& p, const std::string& text, int pointSize) override {
        Point3D from, to;
        ProjectExportSegment(p, &from, &to);
        WriteDxfText(to, text, pointSize);
    }
};

// The PostScript page: framed as a picture in quarter points, written as text.
class TPageWriter : public TExportFormatWriter {
public:
    bool FramedAsPicture() const override { return true; }
    // ToPicturePoint multiplies by this, so one point on the page is 4 units. BeginExport divides
    // the frame by it again, which leaves pictureFrame in whole points.
    double PictureUnitsPerPoint() const override { return 4.0; }
    void Begin(const DoubleRect& /*extents*/) override {
        TExportState& s = ExportState();
        WritePageHeader(s.pictureFrame, s.outputFile.GetDisplayName());
    }
    bool End() override {
        WritePageTrailer();
        return true;
    }
    void StartPath(const Point3D& p) override {
        WritePageMove(PicturePointOf(p), ExportState().polylineOpen != 0);
    }
    void LineTo(const Point3D& p) override { WritePageLine(PicturePointOf(p)); }
    void CloseGroup() override { WritePageStroke(); }
    void Text(const Point3D& p, const std::string& text, int pointSize) override {
        WritePageText(PicturePointOf(p), text, pointSize);
    }
};

class TVrmlWriter : public TExportFormatWriter {
public:
    void Begin(const DoubleRect& /*extents*/) override { WriteVrmlHeader(); }
    bool End() override {
        if (VrmlShapeCount() == 0) {
            // a file without a shape is no export: alerted, and the target left as it was
            ErrorAlertFromListParams(0, kExportMessages, kNothingToWriteItem,
                                     ExportState().outputFile.GetFullPath(), "", "", "");
            // The error makes EndExport skip the normal Close and return false, although this
            // method itself returns true.
            ExportState().error = 1;
        }
        return true;
    }
    bool TakesFaces() const override { return true; }
    void Face(const Point3D corners[4]) override { WriteVrmlFace(corners); }
    bool TakesMeshes() const override { return true; }
    // Vertices are written as they arrive, unlike in DXF, so EndMesh needs no more than the row
    // length and the number of vertices received.
    void BeginMesh() override { WriteVrmlMeshBegin(); }
    void MeshVertex(const Point3D& p) override { WriteVrmlMeshVertex(p); }
    void EndMesh(int /*rows*/, int rowLength, const Point3DArray& vertices) override {
        WriteVrmlMeshEnd(rowLength, vertices.Count());
    }
};

// Closes the group whatever the active flag (EndExport has cleared it by then).
void CloseGroup() {
    ExportState().polylineOpen = 0;
    CurrentExportWriter().CloseGroup();
}

// The open mesh written and closed whatever the active flag.
void CloseMesh() {
    TExportState& s = ExportState();
    TFramingState& f = Framing();
    // The list is emptied after the writer has had it: DXF writes its vertices from it, and VRML
    // takes its count.
    CurrentExportWriter().EndMesh(s.meshRows, s.meshRowLength, f.meshVertices);
    f.meshVertices.SetCount(0);
    s.meshOpen = 0;
}

} // namespace

// IGES: the header and trailer sections, copious data for paths and notes for texts.
void TIgesWriter::Begin(const DoubleRect& extents) {
    if (!BeginIgesFile(extents)) {
        // BeginExport tests the error right after Begin and then takes back the active flag and
        // the framing, so nothing needs returning here.
        ExportState().error = kAccessDenied;
        AbandonExportFile();
    }
}

bool TIgesWriter::End() {
    EndIgesFile();
    return true;
}

void TIgesWriter::StartPath(const Point3D& /*p*/) {
    // The points gathered by LineTo belong to the path before, so they go out before the new path
    // adds its own.
    WriteIgesCopiousData();
}

void TIgesWriter::LineTo(const Point3D& p) {
    const TExportState& s = ExportState();
    Point3D from, to;
    ProjectExportSegment(p, &from, &to);
    // Points enter the buffer already scaled to the file's unit. With a scale of 0.5 and a
    // unitFactor of 100, a coordinate of 2 is stored as 100.
    const double k = s.scale * s.unitFactor;
    Point3DArray& points = IgesState().pointBuffer;
    // The first segment stores both its ends and later ones just their far end, so three joined
    // segments give four points.
    if (points.Count() == 0) {
        points.InsertAt(1, Point3D{from.x * k, from.y * k, from.z * k});
    }
    points.InsertAt(points.Count() + 1, Point3D{to.x * k, to.y * k, to.z * k});
}

void TIgesWriter::Text(const Point3D& p, const std::string& text, int pointSize) {
    Point3D from, to;
    ProjectExportSegment(p, &from, &to);
    // The pending path is written first, so that the note does not land between points of the same
    // path.
    WriteIgesCopiousData();
    WriteIgesNote(to, text, pointSize);
}

void TRibWriter::Begin(const DoubleRect& extents) {
    WriteRibHeader(extents);
}

bool TRibWriter::End() {
    WriteRibTrailer();
    return true;
}

void TRibWriter::Face(const Point3D corners[4]) {
    WriteRibPolygon(corners);
}

// Each writer is a static object that serves export after export. The 2-D and 3-D variants of IGES
// and DXF share one, and the record's threeD makes the difference. Formats without a case fall
// through to the unavailable writer, which BeginExport refuses.
TExportFormatWriter& ForFormat(TExportFormat format) {
    static TClipboardWriter clipboard;
    static TPictFileWriter pict;
    static TIgesWriter iges;
    static TDxfWriter dxf;
    static TPageWriter page;
    static TRibWriter rib;
    static TVrmlWriter vrml;
    static TUnavailableWriter unavailable;
    switch (format) {
    case TExportFormat::clipboard:
        return clipboard;
    case TExportFormat::pict:
        return pict;
    case TExportFormat::iges2D:
    case TExportFormat::iges3D:
        return iges;
    case TExportFormat::dxf2D:
    case TExportFormat::dxf3D:
        return dxf;
    case TExportFormat::postScript:
        return page;
    case TExportFormat::renderMan:
        return rib;
    case TExportFormat::vrml:
        return vrml;
    case TExportFormat::none:
    case TExportFormat::metafile3D:
        break;
    }
    return unavailable;
}

// The writer is looked up afresh on each call, so the record's format must stay the same from
// BeginExport to EndExport; otherwise the trailer would come from a different writer than the
// header.
TExportFormatWriter& CurrentExportWriter() {
    return ForFormat(ExportState().format);
}

platform::Point ToPicturePoint(double x, double y) {
    const TExportState& s = ExportState();
    const double factor = s.scale * kPointsPerMetre * CurrentExportWriter().PictureUnitsPerPoint();
    // Picture y grows downwards, hence the minus. With a total factor of 1000 the point (0.5,
    // 0.25) becomes (500, -250).
    return {RoundToNearest(x * factor), RoundToNearest(-y * factor)};
}

bool CheckPictureFits(const DoubleRect& extents) {
    // The limit is tested in whole points and leaves out PictureUnitsPerPoint, so a page in
    // quarter points is held to the same size as a picture.
    const double factor = ExportState().scale * kPointsPerMetre;
    const double left = extents.left * factor;
    const double right = extents.right * factor;
    const double top = -extents.top * factor;
    const double bottom = -extents.bottom * factor;
    // a side that is no number does not fit either
    const bool fits = left >= -kPictureRange && right <= kPictureRange &&
                      top >= -kPictureRange && bottom <= kPictureRange;
    if (!fits) {
        ErrorAlertFromList(0, kExportMessages, kTooLargeItem);
        ExportState().error = 1;
    }
    return fits;
}

// Reads previousPoint but does not move it. The export calls store the new point after their
// writer has returned, so that a writer still sees where the last segment ended.
void ProjectExportSegment(const Point3D& p, Point3D* from, Point3D* to) {
    *from = ToExportPoint(ExportState().previousPoint);
    *to = ToExportPoint(p);
}

// The record's format, scale, threeD and output file must be in place before the call. After a
// true result the drawing calls may follow, and EndExport must close the export.
bool BeginExport(const DoubleRect& extents, std::int16_t projectionCode) {
    TExportState& s = ExportState();
    TFramingState& f = Framing();
    TExportFormatWriter& writer = CurrentExportWriter();
    // An export that stopped on an error can leave points in these lists, and they would otherwise
    // turn up in this file.
    IgesState().pointBuffer.SetCount(0);
    ResetNurbsWriters();
    f.dxfPolyline.SetCount(0);
    f.meshVertices.SetCount(0);
    s.meshOpen = 0;
    s.polylineOpen = 0;
    f.savedComma = DecimalCommaAccepted();
    s.error = 0;
    // The refusals come before the active flag, the busy period and the comma mode are changed, so
    // they have nothing to undo. The file is created last of all, so that an unavailable format or
    // an oversized picture does not touch the target.
    if (!writer.Available()) {
        ErrorAlertFromList(0, kExportMessages, kNotAvailableItem);
        s.error = 1;
        return false;
    }
    const bool picture = writer.FramedAsPicture();
    if (picture && !CheckPictureFits(extents)) {
        return false;
    }
    if (writer.WritesFile() && !CreateOutputFile()) {
        return false;
    }
    SetExportActive(1);
    s.layerName.assign(1, '0'); // not = "0": gcc 12 warns falsely (-Wrestrict) there
    s.colour = 0;
    if (picture) {
        // A picture is flat, whatever the caller stored in threeD.
        s.threeD = 0;
        s.pictureExtents = extents;
        const platform::Point topLeft = ToPicturePoint(extents.left, extents.top);
        const platform::Point bottomRight = ToPicturePoint(extents.right, extents.bottom);
        const std::int32_t frame[4] = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        const auto unitsPerPoint = static_cast<std::int32_t>(writer.PictureUnitsPerPoint());
        for (int k = 0; k < 4; ++k) {
            // The division drops fractions, and the 2 points added outwards on each side cover
            // that loss. In quarter points a left edge of -10 gives -2 and then -4, and a right
            // edge of 401 gives 100 and then 102.
            s.pictureFrame[k] = frame[k] / unitsPerPoint + (k < 2 ? -2 : 2);
        }
    }
    // the drawing's contours cut anew, on the exact surface as an export cuts them, not
    // taken from the screen's cache
    InvalidateSurfaceContours();
    BeginBusy(kExportBusyKind);
    f.busy = true;
    SetDecimalCommaAccepted(false);
    // Set before Begin, because points are mapped through this code as soon as a writer projects
    // one.
    s.projectionCode = projectionCode;
    writer.Begin(extents);
    if (s.error != 0) { // the header failed: the alert is shown, the file gone
        SetExportActive(0);
        EndFraming();
        return false;
    }
    return true;
}

void FramePictureInk(std::int32_t margin) {
    TExportState& s = ExportState();
    // Has an effect just between BeginExport and EndExport of a recorded picture; the PostScript
    // page, though framed as a picture, records none.
    if (!DrawsIntoPicture(s.format) || s.picture.RecordingState() != TkvPicture::kRecording) {
        return;
    }
    const platform::Rect ink = s.picture.DrawnBounds();
    std::int32_t* frame = s.pictureFrame;
    if (ink.right <= ink.left || ink.bottom <= ink.top ||
        (ink.left >= frame[0] && ink.top >= frame[1] && ink.right <= frame[2] &&
         ink.bottom <= frame[3])) {
        return; // the extents' frame holds it all
    }
    // Each side can move outwards but not inwards. With a margin of 5, ink reaching 110 moves a
    // right edge of 100 to 115, while ink starting at 20 leaves a left edge of 0 where it is.
    frame[0] = std::min(frame[0], ink.left - margin);
    frame[1] = std::min(frame[1], ink.top - margin);
    frame[2] = std::max(frame[2], ink.right + margin);
    frame[3] = std::max(frame[3], ink.bottom + margin);
    s.picture.Reframe({frame[0], frame[1], frame[2], frame[3]});
}

bool EndExport() {
    // Cleared first, so drawing primitives stop exporting. ExportEndPolyline and ExportEndMesh
    // would now return at once, which is why CloseGroup and CloseMesh are called directly below.
    SetExportActive(0);
    TExportState& s = ExportState();
    // After an error no group, mesh or trailer is written; the file is abandoned and the framing
    // undone.
    if (s.error != 0) {
        AbandonExportFile();
        EndFraming();
        return false;
    }
    if (s.polylineOpen != 0) {
        CloseGroup();
    }
    if (s.meshOpen != 0) {
        CloseMesh();
    }
    bool done = CurrentExportWriter().End();
    ProgressTick();
    if (s.error == 0 && s.outputFile.IsOpen()) {
        // a failed close leaves no partial file: the output is written whole or not at all
        const int code = s.outputFile.Close(1);
        if (code != 0) {
            s.error = code;
            s.outputFile.ShowFileError(code);
        }
    }
    // Taken before the error is cleared below, so that a failed trailer or close still reaches the
    // caller as false.
    done = done && s.error == 0;
    InvalidateSurfaceContours(); // the screen's own cuts again
    AbandonExportFile();
    s.error = 0;
    EndFraming();
    return done;
}

void ExportMoveTo(double x, double y, double z) {
    TExportState& s = ExportState();
    if (s.error != 0) {
        return;
    }
    ProgressTick();
    // While a mesh is open a move counts as a vertex, just as a line does, so callers can trace
    // the rows with ordinary moves and lines.
    if (s.meshOpen != 0) {
        ExportMeshVertex(x, y, z);
        return;
    }
    // The move is merely noted and reaches the writer with the first line after it. Moves to A and
    // B followed by a line to C start one path at B, and a move without a line writes nothing.
    s.penPoint = Point3D{x, y, z};
    s.pathStarted = 0;
}

void ExportStartPath(double x, double y, double z) {
    TExportState& s = ExportState();
    if (s.error != 0) {
        return;
    }
    ProgressTick();
    const Point3D p{x, y, z};
    // The writer runs before previousPoint changes, so a projection inside StartPath still has the
    // old position as its near end and must use the far one.
    CurrentExportWriter().StartPath(p);
    s.previousPoint = p;
}

void ExportLineTo(double x, double y, double z) {
    TExportState& s = ExportState();
    if (s.error != 0) {
        return;
    }
    ProgressTick();
    // a mesh takes every point as a vertex, so no path starts inside it
    if (s.meshOpen != 0) {
        ExportMeshVertex(x, y, z);
        return;
    }
    if (s.pathStarted == 0) {
        ExportStartPath(s.penPoint.x, s.penPoint.y, s.penPoint.z);
        s.pathStarted = 1;
    }
    const Point3D p{x, y, z};
    CurrentExportWriter().LineTo(p);
    s.previousPoint = p;
}

void ExportBeginPolyline() {
    TExportState& s = ExportState();
    // Groups do not nest: a second begin is ignored, and the first end closes the group.
    if (ExportActive() == 0 || s.polylineOpen != 0 || s.error != 0) {
        return;
    }
    s.polylineOpen = 1;
    CurrentExportWriter().BeginGroup();
    Framing().dxfPolyline.SetCount(0);
}

void ExportEndPolyline() {
    const TExportState& s = ExportState();
    if (ExportActive() == 0 || s.polylineOpen == 0 || s.error != 0) {
        return;
    }
    CloseGroup();
}

void ExportFace(const Point3D& c1, const Point3D& c2, const Point3D& c3, const Point3D& c4) {
    const TExportState& s = ExportState();
    if (s.error != 0) {
        return;
    }
    ProgressTick();
    TExportFormatWriter& writer = CurrentExportWriter();
    // A format that takes no faces passes over them silently, without an error.
    if (!writer.TakesFaces()) {
        return;
    }
    Point3D corners[4];
    const Point3D* given[4] = {&c1, &c2, &c3, &c4};
    for (int k = 0; k < 4; ++k) {
        Point3D from;
        // Just the projected corner is kept. previousPoint stays as it was, so a face between two
        // lines does not break the path.
        ProjectExportSegment(*given[k], &from, &corners[k]);
    }
    writer.Face(corners);
}

void ExportBeginMesh(int rowLength, int rows) {
    TExportState& s = ExportState();
    TExportFormatWriter& writer = CurrentExportWriter();
    // When the mesh is refused, as in a flat export, meshOpen stays 0 and the caller's moves and
    // lines are exported as ordinary paths instead.
    if (ExportActive() == 0 || s.meshOpen != 0 || s.error != 0 || s.threeD == 0 ||
        !writer.TakesMeshes()) {
        return;
    }
    s.meshOpen = 1;
    // Both sizes are held until the mesh closes. Three rows of four points, for example, call for
    // 12 vertices in between, row after row.
    s.meshRowLength = rowLength;
    s.meshRows = rows;
    Framing().meshVertices.SetCount(0);
    writer.BeginMesh();
}

void ExportMeshVertex(double x, double y, double z) {
    const TExportState& s = ExportState();
    if (ExportActive() == 0 || s.meshOpen == 0 || s.error != 0 || s.threeD == 0) {
        return;
    }
    ProgressTick();
    Point3D from, to;
    ProjectExportSegment(Point3D{x, y, z}, &from, &to);
    Point3DArray& vertices = Framing().meshVertices;
    // Each vertex is both stored and passed on, which serves writers that need the whole mesh at
    // the end as well as those that write it point by point.
    vertices.InsertAt(vertices.Count() + 1, to);
    CurrentExportWriter().MeshVertex(to);
}

void ExportEndMesh() {
    const TExportState& s = ExportState();
    if (ExportActive() == 0 || s.meshOpen == 0 || s.error != 0 || s.threeD == 0) {
        return;
    }
    CloseMesh();
}

void ExportText(double x, double y, double z, const std::string& text, int pointSize) {
    TExportState& s = ExportState();
    if (s.error != 0) {
        return;
    }
    ProgressTick();
    const Point3D p{x, y, z};
    CurrentExportWriter().Text(p, text, pointSize);
    s.previousPoint = p;
}

int ViewExport3D() {
    return Framing().view3D;
}

void SetViewExport3D(int on) {
    Framing().view3D = on != 0 ? 1 : 0;
}

// Forgets the busy flag and the saved comma mode without acting on them, so it must not be called
// between BeginExport and EndExport.
void ResetExportFraming() {
    Framing() = TFramingState{};
}
