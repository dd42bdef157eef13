/*
 * Shows the hull design in a view that can change its kind in place, lays the overlays over it and
 * answers the commands that switch them. Screen and paper drawing both let the render service draw
 * the design first and then call DrawOverlays, which fixes the order of the layers. The window id
 * and the sections switch are shared by the whole program, while the mapped-sections and motion
 * switches belong to each view. A toggle command flips its switch, marks surface data stale where
 * needed and invalidates the current view. The shared id must follow the view kind, because
 * FindHullView looks the window up by it.
 */
#include "views/hull_view.h"

#include "design/cursor_readout.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "document/ondrel_document.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/child_frame.h"
#include "framework/command_target.h"
#include "framework/floating_point.h"
#include "framework/runtime_class.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "geometry/geometry_services.h"
#include "geometry/surface_list.h"
#include "sections/hull_section_set.h"
#include "views/drawing_in_progress.h"
#include "views/picked_points.h"
#include "views/view_navigation.h"
#include "views/view_tool_state.h"
#include "views/views_services.h"

namespace {

constexpr int kHullViewTitles = 5112; // item n: the title of view kind n
constexpr int kCentreMarkTexts = 148; // items 1 cf, 2 cb, 3 cg

// Element kinds of the overlays.
constexpr int kMappedSectionElement = 6;
constexpr int kLabelElement = 14;
constexpr int kHullSectionElement = 28;

// Mark shapes of DrawHullViewLabel and the placement above the point.
constexpr int kCrossMark = 0;
constexpr int kPlusMark = 1;
constexpr int kSquareMark = 2;
constexpr int kLabelAbove = 0;

struct THullViewState {
    std::int16_t id = 1;
    int showSections = 0;
};

// The state is built on first use, so callers do not depend on the order in which static objects
// of different source files are initialised.
THullViewState& HullViewModule() {
    static THullViewState state;
    return state;
}

// Relies on the kinds being numbered without a gap from perspective (1) to plan (4).
bool IsDesignKind(int kind) {
    return kind >= view_kind::perspective && kind <= view_kind::plan;
}

void InvalidateWholePort(const TWindowRecord& record) {
    platform::Rect r;
    record.GetPortRect(&r);
    InvalidatePortRect(r.left, r.top, r.right, r.bottom, true);
}

// A toggle command's switch; none for other ids.
std::int32_t* DisplaySwitchOf(int id) {
    TDisplaySwitches& s = DisplaySwitches();
    switch (id) {
    case kCommandToggleWaterlines:
        return &s.ShowDatumWaterline;
    case kCommandToggleDiagonals:
        return &s.ShowDiagonals;
    case kCommandToggleIntersections:
        return &s.ShowIntersections;
    case kCommandToggleEdges:
        return &s.ShowEdges;
    // The two section toggles end here as well: their switches are not in DisplaySwitches, so
    // callers must deal with them first.
    default:
        return nullptr;
    }
}

// The dirty flag of every surface that a toggle makes stale; none for other ids.
std::int32_t TSurface::*DirtyFlagOf(int id) {
    switch (id) {
    case kCommandToggleDiagonals:
        return &TSurface::diagonalsDirty;
    case kCommandToggleIntersections:
        return &TSurface::intersectionsDirty;
    case kCommandToggleEdges:
        return &TSurface::edgesDirty;
    // The waterline toggle has no flag on the surfaces; for it DoCommand flips the switch and
    // marks nothing.
    default:
        return nullptr;
    }
}

// The labels of the design and its overlays laid out together, for a scope.
class TLabelBatch {
public:
    // The destructor ends the batch on each way out of the scope, also on the early return when
    // DrawDesignView gives 0. Copying is barred because a copy would end the same batch twice.
    TLabelBatch() { ViewsServices().render->BeginLabelBatch(); }
    ~TLabelBatch() { ViewsServices().render->EndLabelBatch(); }
    TLabelBatch(const TLabelBatch&) = delete;
    TLabelBatch& operator=(const TLabelBatch&) = delete;
};

// Covers the ids 33717 to 33722, which must stay together. An id added to the range needs an entry
// in DisplaySwitchOf or a branch of its own, since DoCommand and OnUpdateCommand use the returned
// pointer without a test.
bool IsToggleCommand(int id) {
    return id >= kCommandToggleSections && id <= kCommandToggleEdges;
}

} // namespace

std::int16_t HullViewId() {
    return HullViewModule().id;
}

int ShowHullSections() {
    return HullViewModule().showSections;
}

void SetShowHullSections(int on) {
    HullViewModule().showSections = on != 0 ? 1 : 0;
}

void ResetHullViewState() {
    HullViewModule() = THullViewState{};
}

// OndrelView ---------------------------------------------------------------------------------
OndrelView::OndrelView() {
    // Matches the perspective kind that viewKind starts with.
    HullViewModule().id = 1;
}

// None both when the view has no frame and when the frame's active document is of another class,
// so callers must test the result before using it.
TOndrelDocument* OndrelView::Document() const {
    const TChildFrame* frame = GetFrame();
    return frame != nullptr ? dynamic_cast<TOndrelDocument*>(frame->GetActiveDocument())
                            : nullptr;
}

// The base call names TWindowRecord, so it passes over any Select of the classes in between. The
// kind comes from the virtual GetId, which lets the fixed variants select under their own kind.
void OndrelView::Select() {
    TWindowRecord::Select();
    TakeKeyboard();
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    const std::int16_t kind = GetId();
    const TWindowRecord* record = GetViewWindow(kind);
    WindowList().SetCurrent(kind);
    RestoreDefaultTool(true);
    SetCurrentTransform(&DesignViewTransform());
    if (IsDesignKind(kind)) {
        const Point3D zero = GetZeroPoint();
        SetReadoutAnchor(0, 0, zero.x, zero.y, zero.z, kind, false);
        if (record != nullptr) {
            InvalidateWholePort(*record);
        }
    }
    ResetFloatingPoint();
}

void OndrelView::Deselect() {
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    ClearPickedPoints();
    if (IsDesignKind(GetId())) {
        InvalidateWholePort(*this);
    }
}

// The design with the Edges switch on whatever it was, then the overlays unless the drawing
// was aborted.
void OndrelView::DrawDesign(const IntRect& rect, int kind) {
    if (DesignLoaded() == 0) {
        return;
    }
    DisplaySwitches().ShowEdges = 1;
    // Declared before the wait message and so destroyed after it: the batch stays open until the
    // overlays have added their labels.
    const TLabelBatch labels;
    if (ViewsServices().render->DrawDesignView(rect, kind) == 0) {
        return;
    }
    // The overlays start from a reset pen, not from whatever the design drawing left set.
    GetPort()->ResetPen();
    const TWaitMessage wait(std::string{});
    EnableClickAbort();
    DrawOverlays(rect, kind);
}

// No design counts as success, since there is nothing to draw; false comes only from a design
// drawing that returned 0. Unlike DrawDesign it resets the pen of the current port, not the view's
// own, and it shows no wait message and enables no click abort.
bool OndrelView::DrawOnPaper(const IntRect& rect, int kind) {
    if (DesignLoaded() == 0) {
        return true;
    }
    DisplaySwitches().ShowEdges = 1;
    const TLabelBatch labels;
    if (ViewsServices().render->DrawDesignView(rect, kind) == 0) {
        return false;
    }
    CurrentPort()->ResetPen();
    DrawOverlays(rect, kind);
    return true;
}

// With the motion display on, the moved hull stands in for the overlays; the document holds
// no motion curves, so nothing is drawn then.
void OndrelView::DrawOverlays(const IntRect& rect, int kind) const {
    if (motionDisplay != 0) {
        return;
    }
    TViewsRenderServices& services = ViewsServices().render.Get();
    // The order of these calls is the stacking order: a later layer is drawn over the earlier
    // ones, so the mapped sections come out on top.
    services.DrawDatumLines(rect, kind);
    DrawHullSections(rect, kind);
    services.DrawDownFloodingPoints(rect, kind);
    DrawCentreMarks(rect, kind);
    services.DrawZeroPointMark(rect, kind);
    DrawMappedSections(rect, kind);
}

void OndrelView::DrawBySideRule(const IntRect& rect, int kind, const TViewScale& scale,
                                TCurve& curve, int element) {
    // The curve's first point picks the side. In a body plan split at 50, a curve starting at x =
    // 30 is drawn on side 0 alone and one starting at x = 70 on side 1 alone. With the split off,
    // the body plan, plan and perspective get side 1 and then side 0, the profile side 1 only.
    // With the split on, the other kinds also get just side 1.
    const bool split = DisplaySwitches().SplitDisplaySwitch != 0;
    // Points are numbered from 1. An empty curve has no first point to read, so 0.0 stands in for
    // it.
    const double x = curve.count >= 1 ? CurvePointAt(curve, 1).x : 0.0;
    const int side = kind == view_kind::bodyPlan && split && BodyPlanSplitPosition() > x ? 0 : 1;
    TViewsStabilityServices& layers = ViewsServices().stability.Get();
    layers.DrawCurveInView(rect, kind, scale, side, curve, element);
    if (!split && kind != view_kind::profile) {
        layers.DrawCurveInView(rect, kind, scale, 0, curve, element);
    }
}

void OndrelView::DrawHullSections(const IntRect& rect, int kind) const {
    // The motion display is tested again although DrawOverlays has done so, because this method is
    // public and can be called directly.
    if (ShowHullSections() == 0 || motionDisplay != 0) {
        return;
    }
    const TViewScale scale = ViewScale(rect, kind);
    THullSectionSet& set = HullSectionSet();
    for (int i = 1; i <= HullSectionCount(); ++i) {
        DrawBySideRule(rect, kind, scale, set.sectionCurves.At(i), kHullSectionElement);
    }
}

void OndrelView::DrawMappedSections(const IntRect& rect, int kind) const {
    TOndrelDocument* document = Document();
    // The null test must stay first, as the next term reads the document's flags. The contours are
    // drawn only while the document marks them valid and this view has them switched on.
    if (document == nullptr || document->Flags().MappedSectionsValid == 0 ||
        showMappedSections == 0 || motionDisplay != 0) {
        return;
    }
    const TViewScale scale = ViewScale(rect, kind);
    CurveArray& curves = document->MappedContours();
    for (int i = 1; i <= curves.Count(); ++i) {
        DrawBySideRule(rect, kind, scale, curves.At(i), kMappedSectionElement);
    }
}

void OndrelView::DrawCentreMarks(const IntRect& rect, int kind) const {
    const TOndrelDocument* document = Document();
    if (document == nullptr) {
        return;
    }
    TGraphicsPort* viewPort = CurrentPort();
    PenState pen;
    // The pen is saved here and put back after the loop, so that drawing the marks does not change
    // it for whatever is drawn next.
    viewPort->GetPenState(&pen);
    const TViewScale scale = ViewScale(rect, kind);
    // The cf and cb marks depend on this flag; the cg mark is drawn whenever there is a document.
    const bool hullMarks = document->HullCentreMarksKnown();
    const struct {
        const Point3D& point;
        int item;
        int shape;
        bool shown;
    } marks[] = {
        {document->CentreOfFlotationMark(), 1, kSquareMark, hullMarks},
        {document->CentreOfBuoyancyMark(), 2, kCrossMark, hullMarks},
        {document->CentreOfGravityMark(), 3, kPlusMark, true},
    };
    for (const auto& mark : marks) {
        if (!mark.shown) {
            continue;
        }
        ViewsServices().render->DrawHullViewLabel(mark.point, scale, kind, kLabelAbove,
                                                  GetIndString(kCentreMarkTexts, mark.item),
                                                  mark.shape, kLabelElement, kLabelElement);
    }
    viewPort->SetPenState(pen);
}

// Minimised, only the state is set and the normal rectangle is left as it came. Otherwise the
// window takes the left half and the upper 66 % of the area, fractions cut off: an area from (100,
// 50) to (1300, 950) gives a right edge of 100 + 600 = 700 and a bottom of 50 + 594 = 644.
bool OndrelView::GetDefaultPlacement(bool minimise, const IntRect& a,
                                     TWindowPlacement* placement) {
    if (minimise) {
        placement->state = 0;
        return true;
    }
    placement->state = 2;
    placement->normal = IntRect{a.left, a.top,
                                a.left + static_cast<int>(0.5 * (a.right - a.left)),
                                a.top + static_cast<int>(0.66 * (a.bottom - a.top))};
    return true;
}

void OndrelView::GetTitle(std::string* out) const {
    kvTView::GetTitle(out);
}

void OndrelView::KeyDown(int keyCode, int /*shift*/) {
    // Only the low byte is compared, so higher bits in the key code do not hide Escape. Other keys
    // stop here and are not passed to the base class.
    if ((keyCode & 0xFF) == kEscapeKey) {
        DisarmViewTool();
    }
}

void OndrelView::SetViewKind(int kind) {
    // The list entry must be renumbered first, while viewKind still holds the old id it stands
    // under.
    WindowList().ChangeId(viewKind, kind);
    viewKind = static_cast<std::int16_t>(kind);
}

void OndrelView::ChangeViewKind(int kind) {
    if (kind == GetId()) {
        return;
    }
    // The cross hair is taken off before the kind changes, and Remove must precede reset, after
    // which there is no object left to call.
    if (ZoomCrossHair() != nullptr) {
        ZoomCrossHair()->Remove();
        ZoomCrossHair().reset();
    }
    SetViewKind(kind);
    {
        const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kMakeCurrent);
        platform::Rect r;
        // Looked up under the new kind, which works only because SetViewKind has already
        // renumbered the entry.
        if (const TWindowRecord* record = GetViewWindow(static_cast<std::int16_t>(kind))) {
            record->GetPortRect(&r);
        }
        Resize(r);
    }
    // FullWidthContent reads the kind through GetId, so this too must follow SetViewKind. The
    // sliders show in perspective only.
    ShowSliders(!FullWidthContent());
    InvalidateWindow(*this);
    // Kept equal to the window-list id, or FindHullView would look under the old kind.
    HullViewModule().id = static_cast<std::int16_t>(kind);
    SetTitle(GetIndString(kHullViewTitles, kind));
}

// Commands -----------------------------------------------------------------------------------
bool OndrelView::HandlesCommand(int id) {
    return id == kCommandHullUndo || id == kCommandSetHomeView || id == kCommandHullColour || IsToggleCommand(id) ||
           TLView::HandlesCommand(id);
}

bool OndrelView::DoCommand(int id) {
    if (id == kCommandHullUndo) {
        return true; // the hull view edits nothing
    }
    if (id == kCommandHullColour) {
        EditElementColours();
        return true;
    }
    if (id == kCommandSetHomeView) {
        SetHomeView();
        return true;
    }
    if (IsToggleCommand(id)) {
        if (id == kCommandToggleSections) {
            SetShowHullSections(ShowHullSections() == 0 ? 1 : 0);
        } else if (id == kCommandToggleMappedSections) {
            showMappedSections = showMappedSections == 0 ? 1 : 0;
        } else {
            // Not null here: the branches above have taken both section toggles, and each of the
            // four ids left has a switch.
            std::int32_t* on = DisplaySwitchOf(id);
            *on = *on == 0 ? 1 : 0;
            // The surfaces are marked when the switch goes off as well as when it goes on. They
            // are numbered from 1.
            if (std::int32_t TSurface::*dirty = DirtyFlagOf(id)) {
                for (int s = 1; s <= SurfaceCount(); ++s) {
                    GetSurface(s)->*dirty = 1;
                }
            }
        }
        InvalidateView(kCurrentView);
        return true;
    }
    // An id that neither this class nor its base claims gives false without reaching the base
    // class's DoCommand.
    return HandlesCommand(id) && TLView::DoCommand(id);
}

bool OndrelView::OnUpdateCommand(TCmdUI* ui) {
    const int id = ui->Id();
    if (id == kCommandHullUndo) {
        ui->Enable(false); // an Undo that undoes nothing is not offered
        return true;
    }
    if (id == kCommandHullColour) {
        ui->Enable(true);
        return true;
    }
    if (IsToggleCommand(id)) {
        int on = 0;
        if (id == kCommandToggleSections) {
            on = ShowHullSections();
        } else if (id == kCommandToggleMappedSections) {
            on = showMappedSections;
        } else {
            on = *DisplaySwitchOf(id);
        }
        // Without design surfaces the item is greyed, but its check mark still shows the state of
        // the switch.
        ui->Enable(TOndrelDocument::HasDesignSurfaces());
        ui->SetCheck(on != 0 ? 1 : 0);
        return true;
    }
    if (id == kCommandSetHomeView) {
        ui->Enable(DesignLoaded() != 0);
        return true;
    }
    return TLView::OnUpdateCommand(ui);
}

OndrelView* FindHullView() {
    // The cast gives none both when no window stands under the id and when the window there is of
    // another class. The four fixed variants derive from OndrelView and so pass it.
    return dynamic_cast<OndrelView*>(GetViewWindow(HullViewId()));
}

namespace {

// Each class gets a plain function of its own from this, whose address can be registered as the
// creation function.
template <class View> std::unique_ptr<TPaneObject> MakeView() {
    return std::make_unique<View>();
}

// Must name the same classes as RegisterHullViewClasses: one registered there but left out here
// would stay registered after UnregisterHullViewClasses.
constexpr const char* kHullViewClasses[] = {kHullViewClass, kHullView1Class, kHullView2Class,
                                            kHullView3Class, kHullView4Class};

} // namespace

void RegisterHullViewClasses() {
    RegisterRuntimeClass(kHullViewClass, MakeView<OndrelView>);
    RegisterRuntimeClass(kHullView1Class, MakeView<OndrelView1>);
    RegisterRuntimeClass(kHullView2Class, MakeView<OndrelView2>);
    RegisterRuntimeClass(kHullView3Class, MakeView<OndrelView3>);
    RegisterRuntimeClass(kHullView4Class, MakeView<OndrelView4>);
}

void UnregisterHullViewClasses() {
    for (const char* name : kHullViewClasses) {
        UnregisterRuntimeClass(name);
    }
}
