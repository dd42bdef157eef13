// The calls the design views make into the libraries above them, one services class per
// answering library: render (the design drawing, its display rules and the point drags),
// printing (print jobs and the movie recorder), exchange (the copy of a view), the design
// dialogs and stability (the hull views' curve layers). Each operation is named as the
// function that answers it. The program's start-up installs each group; until then each call
// is the silent fallback written beside it. Every drawing call needs a current port; the views
// check that before calling.
#pragma once

#include <memory>
#include <string>

#include "design/view_mapping.h"   // TViewScale
#include "foundation/rectangles.h" // IntRect
#include "foundation/service_seam.h"
#include "foundation/vectors.h" // Point3D
#include "views/design_print_job.h"
#include "views/frame_trackers.h" // TFrameRecorder

struct TCPRefList;
struct TCurve;
enum class ContourFamily; // views/selection_sets.h

// Answered by render.
class TViewsRenderServices {
public:
    virtual ~TViewsRenderServices() = default;
    // The design drawn into rect for view kind 1..4 under the display switches: 1 when it
    // ran to the end or no design is attached, 0 when it was aborted. Fallback: nothing
    // drawn, 1.
    virtual int DrawDesignView(const IntRect& /*rect*/, int /*kind*/) { return 1; }
    // A click of the trim tool at the view pixel (x, y). Fallback: nothing.
    virtual void ToggleTrimRegionAtPoint(int /*x*/, int /*y*/) {}
    // The frame lines of the current design view in the background colour and its control
    // strip. Fallback: nothing.
    virtual void DrawViewFrameOverlay(int /*kind*/) {}
    // The body plan's row selector (the current surface's net rows) and its inset plan view
    // with the stations, in their rectangles; the x of net row i's marker in the selector.
    // Fallback: nothing drawn, the rectangle's left.
    virtual void DrawSurfaceColumnPanel(const IntRect& /*rect*/) {}
    virtual void DrawStationPanel(const IntRect& /*rect*/) {}
    virtual int ColumnMarkerX(const IntRect& rect, int /*i*/) { return rect.left; }
    // The hull views' datum lines with their labels, the zero point's labelled mark and the
    // down-flooding points over the water surface, in rect for view kind 1..4. Fallback:
    // nothing.
    virtual void DrawDatumLines(const IntRect& /*rect*/, int /*kind*/) {}
    virtual void DrawZeroPointMark(const IntRect& /*rect*/, int /*kind*/) {}
    virtual void DrawDownFloodingPoints(const IntRect& /*rect*/, int /*kind*/) {}
    // One labelled mark: placement 0 above, 1 left, 2 below, 3 right; shape 0 cross, 1 plus,
    // 2 square; element kinds of the mark and the text. Fallback: nothing.
    virtual void DrawHullViewLabel(const Point3D& /*point*/, const TViewScale& /*scale*/,
                                   int /*kind*/, int /*placement*/, const std::string& /*text*/,
                                   int /*shape*/, int /*markKind*/, int /*textKind*/) {}
    // A batch of labels: those drawn until its end are laid out apart and drawn then.
    // Fallback: nothing (each label is drawn as it comes).
    virtual void BeginLabelBatch() {}
    virtual void EndLabelBatch() {}
    // The frame of reference's marks in the profile preview. Fallback: nothing.
    virtual void DrawFrameOfReferenceMarks(const IntRect& /*rect*/, int /*kind*/) {}
    // Inverts the square of picked entry n (1-based) on the current view. Fallback: nothing.
    virtual void HighlightPickedPoint(const TCPRefList& /*list*/, int /*n*/, int /*flag*/) {}
    // Drags the picked points from the click on entry `index` in view kind 1..4 (locked: a
    // point lies on a locked surface, nothing moves); the drag's start and end pixels.
    // Fallback: no drag, both at the click.
    virtual void DragPickedPoints(const TCPRefList& /*list*/, const IntPoint& click,
                                  int /*index*/, int /*kind*/, bool /*locked*/, IntPoint* start,
                                  IntPoint* end) {
        *start = click;
        *end = click;
    }
    // The Shift lock of a drag: of the two axes of a view's plane (axis 0: y and z, 2: x and
    // y, any other: x and z) the one whose displacement is smaller, to be cancelled. The
    // perspective view's drag along its drag axis: the point of the axis line through
    // `through` nearest the eye's ray through the view pixel, `through` itself when the ray
    // runs along the line. Fallback: axis 0; through.
    virtual int ChooseConstrainedAxis(const Point3D& /*displacement*/, int /*axis*/) { return 0; }
    virtual Point3D DragPointOnAxis(const IntPoint& /*mouse*/, const Point3D& through) {
        return through;
    }
    // A design point projected into view kind 1..4 at the scale pair on the side every display
    // shows, the pen moved there (line: a line drawn there); the pen's pixel afterwards.
    // Fallback: nothing drawn, the pen's pixel.
    virtual IntPoint DrawToViewPixel(const Point3D& point, int kind, const TViewScale& scale,
                                     bool line);
    // The port's pen for an element kind (1..38): foreground sets the fore colour and the
    // raster mode (0 copy, 2 not-XOR, other modes erase), else the back colour; surface 0
    // none. Fallback: the port as it is.
    virtual void SetElementPen(int /*mode*/, int /*element*/, bool /*foreground*/,
                               int /*surface*/) {}
    // The boundary of every visible, unlocked surface's control net in view kind 1..4 at the
    // scale pair (design length per pixel across and down), an edge shared with a
    // lower-numbered surface once. Fallback: nothing drawn.
    virtual void DrawSurfaceOutlines(const IntRect& /*rect*/, int /*kind*/,
                                     const TViewScale& /*scale*/) {}
    // The design drawing's display rules, so that a contour is picked where it is drawn:
    // surface 1..SurfaceCount(), kind 1..4, pass 1 the side as designed, 0 its mirror image.
    // Curve j of a family as the drawing numbers it (waterline 0 the datum, edges by code 0..3);
    // families without a rule of their own answer 1. Fallback: nothing shown, 0.
    virtual int IsSurfaceShown(int /*surface*/, int /*kind*/, int /*pass*/) { return 0; }
    virtual int IsSurfaceShownInMode(int /*kind*/, int /*surface*/) { return 0; }
    virtual int IsContourDrawn(ContourFamily /*family*/, int /*j*/, int /*surface*/,
                               int /*kind*/, int /*pass*/) {
        return 0;
    }
    // The pixel at which the perspective view last drew the reference point's mark. Fallback:
    // (32000, 32000), never drawn.
    virtual IntPoint RotationPointPixel() { return IntPoint{32000, 32000}; }
};

// Answered by printing.
class TViewsPrintingServices {
public:
    virtual ~TViewsPrintingServices() = default;
    // Whether print jobs of the design views can be made, and one for view kind 1..4 (flags 0)
    // after the print-scale dialog: none when it is cancelled or while a view draws.
    // Fallback: no maker, so the print commands stay disabled; no job.
    virtual bool CanMakeDesignPrintJob() { return false; }
    virtual std::unique_ptr<TPageJob> NewDesignViewPrintJob(int /*kind*/, int /*flags*/) {
        return nullptr;
    }
    // A new movie recorder. Fallback: none.
    virtual std::unique_ptr<TFrameRecorder> NewMovieRecorder() { return nullptr; }
};

// Answered by exchange.
class TViewsExchangeServices {
public:
    virtual ~TViewsExchangeServices() = default;
    // Whether a design view can be exported; Copy stays disabled without an exporter.
    // Fallback: false.
    virtual bool CanExportDesignView() { return false; }
    // Edit > Copy: the current view kind's drawing put on the clipboard as a picture at a
    // drawing scale the user chooses (toClipboard set; the export to a file has no command).
    // 0 when the picture reached the clipboard. Fallback: nothing copied, 1.
    virtual int ExportDesignView(bool /*toClipboard*/) { return 1; }
};

// Answered by the design dialogs.
class TViewsDesignDialogServices {
public:
    virtual ~TViewsDesignDialogServices() = default;
    // The message dialog of a template (5017 no bonded edge points, 5018 no picks, 5019 one
    // pick, 5020 picks on no common row or column). Fallback: nothing shown.
    virtual void ShowSelectionMessage(int /*templateId*/) {}
    // Hull measurement: the Set Calculation Limits dialog (template 5080) with the aft and
    // forward limits in design x, true on OK. Fallback: Cancel.
    virtual bool RunCalcLimitsDialog(double* /*aft*/, double* /*forward*/) { return false; }
};

// Answered by stability: the hull views' curve layers.
class TViewsStabilityServices {
public:
    virtual ~TViewsStabilityServices() = default;
    // One curve of the hull sections or mapped sections in view kind 1..4 at the scale pair,
    // on the side of the side flag, in the element kind's colour and copy mode; the port's pen
    // reset afterwards. Fallback: nothing drawn.
    virtual void DrawCurveInView(const IntRect& /*rect*/, int /*kind*/, const TViewScale& /*scale*/,
                                 int /*side*/, TCurve& /*curve*/, int /*element*/) {}
};

// The views' seams, one per answering library.
struct TViewsSeams {
    TServiceSeam<TViewsRenderServices> render;
    TServiceSeam<TViewsPrintingServices> printing;
    TServiceSeam<TViewsExchangeServices> exchange;
    TServiceSeam<TViewsDesignDialogServices> designDialogs;
    TServiceSeam<TViewsStabilityServices> stability;
};

TViewsSeams& ViewsServices();

// Every group in one object, for a double that stands in for all of them.
class TViewsServices : public TViewsRenderServices,
                       public TViewsPrintingServices,
                       public TViewsExchangeServices,
                       public TViewsDesignDialogServices,
                       public TViewsStabilityServices {};
// Installs every group of `services` (not owned); nullptr restores every default.
void SetViewsServices(TViewsServices* services);
// Whether any group is installed.
bool ViewsServicesInstalled();
