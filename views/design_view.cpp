/*
 * Runs the windows that show the design on screen: their rotation sliders, cross-hairs, mouse and
 * key input, commands, painting and printing. Angles and view rectangles live in the shared
 * ViewTables, so a view reads its own sliders into them before it draws, and lays itself out again
 * before it draws or follows the mouse. Armed tools and cross-hairs are shared by the views as
 * well, and most commands take old cross-hairs down first. Printing goes from a job made for the
 * current view, through a layout for preview or printer, to one page per OnPrint call.
 */
#include "views/design_view.h"

#include <algorithm>

#include "design/cursor_readout.h"
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "drawing/view_transform.h"
#include "foundation/check.h"
#include "foundation/font_record.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "foundation/units_module.h"
#include "design/undo_manager.h"
#include "framework/busy_state.h"
#include "framework/command_target.h"
#include "framework/flat_tool_bar.h"
#include "framework/floating_point.h"
#include "framework/framework_services.h"
#include "framework/preview_view.h"
#include "framework/print_context.h"
#include "framework/small_dialogs.h"
#include "framework/runtime_class.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "geometry/geometry_services.h"
#include "geometry/surface_list.h"
#include "geometry/surface_transforms.h"
#include "platform/printing.h"
#include "platform/window.h"
#include "views/drawing_in_progress.h"
#include "views/picked_points.h"
#include "views/selection_highlight.h"
#include "views/view_dispatch.h"
#include "views/view_navigation.h"
#include "views/view_tool_state.h"
#include "views/views_services.h"

namespace {

constexpr int kSliderTitles = 5028;   // items 1 Roll, 2 Yaw, 3 Pitch
constexpr int kWindowSections = 298;  // item n: the settings section of view kind n
constexpr int kValueNames = 4300;     // item 3: "Font Structure"
constexpr int kFontValueItem = 3;
constexpr int kWindowTexts = 403;     // item 1: "View"
constexpr int kBackgroundElement = 2; // the element colour of a design view's background
constexpr int kBackgroundPaletteEntry = 30;
constexpr int kCheckerPattern = 3;    // the 50 % checkerboard pen
constexpr int kRowCommandTexts = 145; // 1, 3: the body plan's row texts; 2, 4: the columns'
constexpr int kSizeAllCursor = 257;
constexpr int kDesignPrintMode = 0;   // how the page composer measures a design view's text

// One set for all views, so there is at most one zoom cross-hair and one inset line at a time. A
// null pointer means that nothing is drawn; hoverKind 0 means that the mouse has not been followed
// over a view since the last reset.
struct TMouseToolState {
    std::unique_ptr<TCrossHair> zoom;
    std::unique_ptr<TCrossHair> inset;
    std::int16_t hoverKind = 0;
};

TMouseToolState& MouseTools() {
    static TMouseToolState state;
    return state;
}

// Relies on the design kinds being consecutive numbers from perspective to plan; a kind added
// between them would count as a design view here.
bool IsDesignKind(int kind) {
    return kind >= view_kind::perspective && kind <= view_kind::plan;
}

// A design can be loaded and still have no surface. The count is asked for only once a design is
// loaded.
bool HasDesignSurfaces() {
    return DesignLoaded() != 0 && SurfaceCount() > 0;
}

// Right and bottom edges are outside: in a rectangle from 0 to 100, x = 99 is held and x = 100 is
// not, so two areas sharing an edge never both hold a point.
bool RectHolds(const IntRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

IntRect ToIntRect(const platform::Rect& r) {
    return IntRect{r.left, r.top, r.right, r.bottom};
}

// The drawing area of the current window id's view, invalidated without erasing.
void InvalidateDrawingArea() {
    TWindowRecord* record = GetViewWindow(CurrentViewId());
    if (record == nullptr) {
        return;
    }
    platform::Rect r;
    record->GetPortRect(&r);
    // The strips at the left, right and bottom hold the sliders. Leaving them out means that
    // turning the view does not repaint the slider being dragged. No erase is asked for because
    // Draw fills the background itself.
    r.left += kViewStripWidth;
    r.right -= kViewStripWidth;
    r.bottom -= kViewStripWidth;
    record->GetPort()->InvalidateArea(&r, false);
}

// Calls into the design drawing need the view's port and the design views' transform.
void CheckDrawingScope() {
    CORVALIND_CHECK(CurrentPort() != nullptr, "design drawing needs a current port");
    CORVALIND_CHECK(CurrentTransform() == &DesignViewTransform(),
                    "design drawing needs the design views' transform");
}

} // namespace

// TRotationSlider ----------------------------------------------------------------------------
void TRotationSlider::OnTrackBegin() {
    SetPageSize(1);
}

void TRotationSlider::OnValueChanged(std::int32_t, std::int32_t) {
    InvalidateDrawingArea();
}

void TRotationSlider::OnPageUp(std::int32_t, std::int32_t) {
    SaveDisplaySwitches();
    ReduceDisplaySwitches();
    InvalidateDrawingArea();
}

void TRotationSlider::OnPageDown(std::int32_t, std::int32_t) {
    RestoreDisplaySwitches();
    InvalidateDrawingArea();
}

void TRotationSlider::OnThumbTrack(std::int32_t, std::int32_t) {
    // The switches are saved before they are reduced, because OnEndScroll puts back what was
    // saved; the other way round, the reduced set would be what comes back.
    SaveDisplaySwitches();
    ReduceDisplaySwitches();
    InvalidateDrawingArea();
}

void TRotationSlider::OnThumbPosition(std::int32_t, std::int32_t) {
    InvalidateDrawingArea();
}

void TRotationSlider::OnEndScroll(std::int32_t, std::int32_t) {
    RestoreDisplaySwitches();
    InvalidateDrawingArea();
}

void TRotationSlider::SaveDisplaySwitches() {
    SaveDisplayFlags();
}

void TRotationSlider::RestoreDisplaySwitches() {
    RestoreDisplayFlags();
}

void TRotationSlider::ReduceDisplaySwitches() {
    ReduceDrawingSet();
}

// TCrossHair ---------------------------------------------------------------------------------
TCrossHair::TCrossHair(int x, int y, const IntRect& area, bool vertical)
    : kind(CurrentViewId()), point{x, y}, rect(area), verticalOnly(vertical ? 1 : 0) {
    // A point outside the area draws nothing. MoveTo and Remove make the same test before they
    // erase, so a line that was never drawn is not inverted onto the screen.
    if (RectHolds(rect, x, y)) {
        Draw(x, y);
    }
    SetArrowCursor(true);
    SetCursorKind(1);
}

bool TCrossHair::Holds(int x, int y) const {
    return RectHolds(rect, x, y);
}

// Drawing the same thing twice leaves the pixels as they were. A pen bit of 0 inverts the pixel
// bit and a 1 leaves it: with pen 0x00 a pixel 0x0F becomes 0xF0, and the second pass makes it
// 0x0F again. The caller must therefore repeat exactly the same lines in the same rectangle to
// erase them.
void DrawInNotXor(TGraphicsPort* port, const IntRect& rect, const std::function<void()>& draw) {
    RGBColour16 fore, back;
    GetPortColours(&fore, &back);
    PenState pen;
    port->GetPenState(&pen);
    {
        // The clip and the raster mode are put back when this block ends, before the pen and the
        // colours are restored below, so the port leaves as it came even though draw runs with all
        // of them changed.
        TClipSaver clip;
        clip.ClipTo(platform::Rect{rect.left, rect.top, rect.right, rect.bottom});
        const TRasterModeSaver mode(port->ContextRef());
        port->ResetPen();
        port->SetPenPattern(kCheckerPattern);
        port->SetForeColour(RGBColour16{});
        port->SetPenMode(platform::kModeNotXorPen);
        draw();
    }
    port->SetPenState(pen);
    SetPortColours(fore, back);
}

// Both draws and erases, since a second call with the same point and rectangle undoes the first.
// With the view's window gone there are no pixels to restore and nothing is done. Lines stop one
// pixel short of the right and bottom edges, matching RectHolds.
void TCrossHair::Draw(int x, int y) const {
    TWindowRecord* record = GetViewWindow(kind);
    if (record == nullptr) {
        return;
    }
    TGraphicsPort* port = record->GetPort();
    const TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
    DrawInNotXor(port, rect, [&] {
        PortMoveTo(x, rect.top);
        PortLineTo(x, rect.bottom - 1);
        if (verticalOnly == 0) {
            PortMoveTo(rect.left, y);
            PortLineTo(rect.right - 1, y);
        }
    });
}

void TCrossHair::MoveTo(int x, int y) {
    // The old lines are erased while rect is still the one they were drawn in. If rect were
    // refreshed first, after a resize the erasing lines would have other ends than the drawn ones
    // and leave remnants.
    if (Holds(point.x, point.y)) {
        Draw(point.x, point.y);
    }
    // The body plan's vertical line belongs to the inset and keeps the rectangle it was made with;
    // the view's whole drawing area would let it run out of the inset. Other cross-hairs follow
    // the view's present size, or keep their last rectangle when the window is gone.
    if (!(kind == view_kind::bodyPlan && verticalOnly != 0)) {
        if (const auto* view = dynamic_cast<const TLView*>(GetViewWindow(kind))) {
            view->GetDrawingArea(&rect);
        }
    }
    if (Holds(x, y)) {
        Draw(x, y);
    }
    point = IntPoint{x, y};
}

void TCrossHair::Remove() {
    if (Holds(point.x, point.y)) {
        Draw(point.x, point.y);
    }
    SetArrowCursor(true);
    SetCursorKind(1);
}

std::unique_ptr<TCrossHair>& ZoomCrossHair() {
    return MouseTools().zoom;
}

std::unique_ptr<TCrossHair>& InsetCrossHair() {
    return MouseTools().inset;
}

std::int16_t HoverViewKind() {
    return MouseTools().hoverKind;
}

const std::string& PrintWaitText() {
    static const std::string text;
    return text;
}

// Each cross-hair is erased through Remove before its pointer is cleared, because afterwards
// nothing knows where its lines stand. Does nothing for those that are not up, so commands can
// call it without a test.
void DeleteCrossHairs() {
    for (std::unique_ptr<TCrossHair>* hair : {&InsetCrossHair(), &ZoomCrossHair()}) {
        if (*hair != nullptr) {
            (*hair)->Remove();
            hair->reset();
        }
    }
}

void MoveViewControl(TLabelledSlider* control, int x, int y, int width, int height) {
    if (control == nullptr) {
        return;
    }
    // The control is moved while hidden and shown again only if it was visible before, so a slider
    // that ShowSliders has hidden stays hidden through a resize.
    const bool shown = control->IsVisible();
    control->HideControlWindow();
    control->MoveControl(x, y);
    control->SizeControl(width, height);
    if (shown) {
        control->ShowControlWindow();
    }
}

void InitMouseTools() {
    InitViewToolState();
    // Cross-hairs are dropped here without Remove, so nothing is drawn into a window; use
    // DeleteCrossHairs when lines may still be on screen.
    MouseTools().zoom.reset();
    MouseTools().inset.reset();
    MouseTools().hoverKind = 0;
}

// TLView -------------------------------------------------------------------------------------
TLView::~TLView() {
    printJob.reset();
}

void TLView::Setup() {
    const std::int16_t kind = GetId();
    // The settings section is looked up by view kind, whose texts are numbered from 1; a view
    // without a positive id gets an empty key.
    SetKey(kind > 0 ? GetIndString(kWindowSections, kind) : std::string());
    TViewTables& tables = ViewTables();
    // These start angles go into the tables that all views share and are then handed to the
    // sliders as start positions, so they must be set before the three Create calls.
    tables.yaw = 40;
    tables.roll = 30;
    tables.pitch = -10;
    platform::Rect r;
    GetPortRect(&r);
    const int w = kViewStripWidth;
    // Roll stands in the right strip, yaw in the bottom one and pitch in the left one. The two
    // upright sliders end one strip width above the bottom, so they do not overlap yaw. Roll and
    // yaw cover -180 to 180, pitch only -30 to 30.
    roll.Create(2, 0, {r.right - w, r.top, r.right, r.bottom - w}, -180, 180, tables.roll,
                GetPort(), kRollSliderId, GetIndString(kSliderTitles, 1));
    yaw.Create(0, 4, {r.left, r.bottom - w, r.right - w, r.bottom}, -180, 180, tables.yaw,
               GetPort(), kYawSliderId, GetIndString(kSliderTitles, 2));
    pitch.Create(2, 4, {r.left, r.top, r.left + w, r.bottom - w}, -30, 30, tables.pitch,
                 GetPort(), kPitchSliderId, GetIndString(kSliderTitles, 3));
    if (FullWidthContent()) {
        ShowSliders(false);
    }
    SetDrawingInProgress(0);
}

void TLView::Select() {
    TWindowRecord::Select();
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    const std::int16_t kind = GetId();
    platform::Rect r;
    if (const TWindowRecord* record = GetViewWindow(kind)) {
        record->GetPortRect(&r);
    }
    CurrentPort()->ResetPen();
    CurrentPort()->SetPenSize(1, 1);
    // The view becomes the current one before the default tool is restored and the selections are
    // highlighted, since the code that follows the current view id must already find this view.
    WindowList().SetCurrent(kind);
    RestoreDefaultTool(true);
    // Set without a guard, so the design views' transform stays in force after Select returns;
    // Draw and AdjustCursor set it for their own duration only.
    SetCurrentTransform(&DesignViewTransform());
    InvalidatePortRect(r.left, r.top, r.right, r.bottom, true);
    if (HasDesignSurfaces() && IsDesignKind(kind)) {
        const Point3D zero = GetZeroPoint();
        SetReadoutAnchor(0, 0, zero.x, zero.y, zero.z, kind, false);
        for (int s = 1; s <= SurfaceCount(); ++s) {
            SetControlPointVisibility(kind, s, true);
        }
        // In the perspective view, unless all control points are to be shown, the picked points
        // are cut down before they are highlighted, so that no highlight is drawn for a point that
        // was dropped.
        if (kind == view_kind::perspective && DisplaySwitches().ShowAllControlPoints == 0) {
            KeepEdgePickedPoints();
        }
        HighlightSelections(kind);
    }
    ResetFloatingPoint();
}

void TLView::Deselect() {
    {
        const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        // The tool is reset and the highlights are taken off while this view's port is still
        // current; the guard's block ends before the floating-point state is reset.
        ResetViewTool();
        const std::int16_t kind = GetId();
        if (HasDesignSurfaces() && IsDesignKind(kind)) {
            UnhighlightSelections(kind);
        }
    }
    ResetFloatingPoint();
}

void TLView::TakeKeyboard() {
    if (platform::Window* own = GetSafeHwnd(); own != nullptr && !own->HasFocus()) {
        own->SetFocus(); // Escape and the arrows reach the view in front
    }
}

void TLView::MouseDown(int x, int y, TMouseFlags flags, int doubleClick) {
    TakeKeyboard();
    DispatchViewMouseDown(*this, x, y, static_cast<int>(flags.Bits()), doubleClick);
}

// Paints the whole view unless a drawing is already running, in which case the request is noted
// and dropped, so a paint arriving in the middle cannot start a second drawing inside the first.
// During a kernel export or while the port prints, nothing is drawn but the flag is still raised
// and lowered.
void TLView::Draw() {
    const std::int16_t kind = GetId();
    if (DrawingInProgress() != 0) {
        NoteSkippedDesignDraw(kind);
        return;
    }
    SetDrawingInProgress(1);
    {
        const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        const TTransformGuard transform(&DesignViewTransform());
        if (KernelExportActive() == 0 && !IsPortPrinting(GetPort())) {
            platform::Rect r;
            GetPortRect(&r);
            ComputeViewOrigin(kind);
            LayoutView(kind);
            CheckDrawingScope();
            // The background is chosen before EraseRect fills with it: design views take it from
            // an element colour, other kinds from a palette entry.
            if (IsDesignKind(kind)) {
                ViewsServices().render->SetElementPen(0, kBackgroundElement, false, 0);
            } else {
                GetPort()->SetBackPaletteIndex(kBackgroundPaletteEntry);
            }
            GetPort()->EraseRect(r);
            const bool current = CurrentViewId() == kind;
            if (IsDesignKind(kind)) {
                // The angles are shared by the views, so this view's slider positions must be in
                // the tables before DrawDesign; otherwise it would be drawn at the angles of
                // whichever view was read last.
                ReadRotationSliders();
                const IntRect& area = ViewTables().viewRect[kind];
                TClipSaver clip; // the grid box and the datum lines end at the area's edge
                clip.ClipTo({area.left, area.top, area.right, area.bottom});
                DrawDesign(area, kind);
            }
            if (current && DesignLoaded() != 0) {
                ViewsServices().render->DrawViewFrameOverlay(kind);
            }
            ShowSliders(!FullWidthContent());
        }
    }
    // Reached on every path that raised the flag. A return added above without lowering it would
    // make each later Draw skip its work.
    SetDrawingInProgress(0);
}

bool TLView::DrawOnPaper(const IntRect& rect, int kind) {
    return ViewsServices().render->DrawDesignView(rect, kind) != 0;
}

void TLView::DrawDesign(const IntRect& rect, int kind) {
    ViewsServices().render->DrawDesignView(rect, kind);
    // Only the current view carries highlights. They are drawn after the design, so they lie over
    // it, and inside the clip that Draw has set.
    if (CurrentViewId() == kind) {
        HighlightSelections(kind);
    }
}

// Follows the mouse: every view under it gets its layout and cursor shape, but only the current
// view with a loaded design goes on to cross-hairs, hovering and the readout. While zoom is armed
// the mesh step is left out, and the perspective view shows no hover or readout.
void TLView::AdjustCursor() {
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    const TTransformGuard transform(&DesignViewTransform());
    platform::Point mouse;
    GetPort()->GetMouse(&mouse);
    IntPoint p{mouse.x, mouse.y};
    const std::int16_t kind = GetId();
    MouseTools().hoverKind = kind;
    // The layout is worked out again here because the tables may still describe another view; the
    // inset test and the mouse positions below need this view's rectangles.
    ComputeViewOrigin(kind);
    LayoutView(kind);
    SetPortCursor(GetCursorForKind(), true);
    if (DesignLoaded() == 0 || CurrentViewId() != kind) {
        return;
    }
    const bool snap = ZeroPointState().snapSwitch != 0;
    if (GetViewTool() == TViewTool::zoom) {
        if (ZoomCrossHair() != nullptr) {
            ZoomCrossHair()->MoveTo(p.x, p.y);
        }
        if (kind >= view_kind::bodyPlan && kind <= view_kind::plan) {
            HoverAt(p.x, p.y);
            IntPoint readout = p;
            DrawCursorReadout(&readout, snap);
        }
        return;
    }
    if (kind == view_kind::bodyPlan) {
        TrackInsetCrossHair(p);
    }
    IdleMeshStep(p.x, p.y);
    HoverAt(p.x, p.y);
    // The readout gets a copy through its pointer, so p stays the real mouse position whatever
    // happens to the copy.
    IntPoint readout = p;
    DrawCursorReadout(&readout, snap);
}

// The station line follows the mouse over the body plan's inset plan view while the inset is
// shown; it never stands over a hidden inset.
void TLView::TrackInsetCrossHair(const IntPoint& p) {
    const IntRect& inset = ViewTables().keyPlanRect;
    std::unique_ptr<TCrossHair>& line = InsetCrossHair();
    if (BodyPlanPanelsSwitch() != 0 && RectHolds(inset, p.x, p.y)) {
        if (line != nullptr) {
            line->MoveTo(p.x, p.y);
        } else {
            // The first move into the inset creates the line, and its constructor draws it at
            // once; later moves go through MoveTo, which erases the old line first.
            line = std::make_unique<TCrossHair>(p.x, p.y, inset, true);
        }
    } else if (line != nullptr) {
        line->Remove();
        line.reset();
    }
}

void TLView::KeyDown(int keyCode, int /*shift*/) {
    // Escape is used up only when there was a tool to disarm. Codes 37 to 40 are the Windows arrow
    // keys left, up, right and down, and they nudge the picked points only in a design view.
    const int code = keyCode & 0xFF;
    if (code == kEscapeKey && DisarmViewTool()) {
        return;
    }
    if (DesignLoaded() != 0 && IsDesignKind(GetId()) && code >= 37 && code <= 40) {
        NudgePickedPoints(code);
    }
}

void TLView::OnChar(int character) {
    if (DesignLoaded() != 0 && IsDesignKind(GetId())) {
        ChangePickedWeights(character);
    }
}

void TLView::Resize(platform::Rect c) {
    if (FullWidthContent()) {
        return;
    }
    // The strip is taken off both lengths so that the sliders meet at the corners. For a client
    // area from 0,0 to 800,600, roll goes to x 784, y -1, yaw to x -2, y 584 and pitch to x -2, y
    // -1. Full-width views show no sliders and return before this.
    const int w = c.right - kViewStripWidth - c.left + 1;
    const int h = c.bottom - kViewStripWidth - c.top + 1;
    MoveViewControl(&roll, c.right - 16, c.top - 1, 16, h);
    MoveViewControl(&yaw, c.left - 2, c.bottom - 16, w + 1, 16);
    MoveViewControl(&pitch, c.left - 2, c.top - 1, 16, h);
}

void TLView::LoadSettings(const TRegistry& section) {
    FontRecord font;
    // The font changes only when a record was found; otherwise the port keeps the one it has.
    // SaveSettings writes under the same value name, so both must change together.
    if (section.GetFontRecord(GetIndString(kValueNames, kFontValueItem), &font) == 1) {
        const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kMakeCurrent);
        GetPort()->Font().SetTextStyle(TTextStyle::FromRecord(font));
    }
}

void TLView::SaveSettings(const TRegistry& section) {
    TTextStyle style;
    GetPortFontRecord(*GetPort(), &style);
    section.PutFontRecord(GetIndString(kValueNames, kFontValueItem), style.ToRecord());
}

void TLView::GetTitle(std::string* out) const {
    kvTView::GetTitle(out);
    *out += " " + GetIndString(kWindowTexts, 1);
}

std::intptr_t TLView::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    if (code == platform::kWmHScroll || code == platform::kWmVScroll) {
        // The message carries the control that sent it. It is null for a window's own scroll bars,
        // which are left to the base class, as are controls other than the three sliders.
        const auto* control = reinterpret_cast<const platform::Window*>(lParam);
        for (TRotationSlider* slider : {&roll, &yaw, &pitch}) {
            if (control != nullptr && slider->GetSafeHwnd() == control) {
                // The position is cut to a signed 16-bit number because angles can be negative: a
                // high word of 0xFFE2 is -30, where an unsigned reading would give 65506.
                const auto position = static_cast<std::int16_t>(platform::HighWord(wParam));
                const int scroll = platform::LowWord(wParam);
                // A horizontal position goes in the second argument and a vertical one in the
                // third, with 0 for the other, so yaw and the two upright sliders share one
                // dispatch call.
                if (code == platform::kWmHScroll) {
                    slider->DispatchScroll(scroll, position, 0);
                } else {
                    slider->DispatchScroll(scroll, 0, position);
                }
                return 0;
            }
        }
    }
    if (code == platform::kWmPaint && !CanDraw()) {
        NoteSkippedDesignDraw(GetId()); // busy or painting: drawn again once the drawing ends
    }
    // The paint that follows erases the whole port in the view's own background (Draw): the
    // window's erase would only fill every pixel once more.
    if (code == platform::kWmEraseBackground && CanDraw() && DrawingInProgress() == 0 &&
        KernelExportActive() == 0 && !IsPortPrinting(GetPort())) {
        return 1;
    }
    return kvTView::WindowProc(code, wParam, lParam);
}

// The view commands --------------------------------------------------------------------------
namespace {

// HandlesCommand claims what is listed here, so a view command added to DoCommand and
// OnUpdateCommand needs an entry here too unless the base class claims it.
bool IsViewCommand(int id) {
    switch (id) {
    case kCommandZoom:
    case kCommandShrink:
    case kCommandPan:
    case kCommandHomeView:
    case kCommandViewFont:
    case kCommandViewUndo:
    case kCommandViewRedo:
    case kCommandViewCopy:
    case kCommandAddRowTool:
    case kCommandDeleteRowTool:
    case kCommandAddMarkerTool:
    case kCommandDeleteMarkerTool:
        return true;
    default:
        return false;
    }
}

bool IsPrintCommand(int id) {
    return id == kCommandPageSetup || id == kCommandPrintPreview || id == kCommandPrint;
}

// A toolbar button shows a tool in force pressed; a menu item never shows a check.
void ShowPressed(TCmdUI* ui, bool pressed) {
    if (dynamic_cast<TFlatCmdUI*>(ui) != nullptr) {
        ui->SetCheck(pressed ? 1 : 0);
    }
}

bool Loaded() {
    return DesignLoaded() != 0;
}

} // namespace

bool TLView::HandlesCommand(int id) {
    return IsViewCommand(id) || IsPrintCommand(id) || kvTView::HandlesCommand(id);
}

bool TLView::OnUpdateCommand(TCmdUI* ui) {
    const int id = ui->Id();
    const TViewTool tool = GetViewTool();
    const int current = CurrentViewId();
    switch (id) {
    case kCommandZoom:
        ui->Enable(Loaded());
        ShowPressed(ui, tool == TViewTool::zoom);
        return true;
    case kCommandPan:
        ui->Enable(Loaded());
        ShowPressed(ui, tool == TViewTool::pan);
        return true;
    case kCommandShrink:
    case kCommandHomeView:
    case kCommandViewFont:
        ui->Enable(Loaded());
        return true;
    case kCommandViewUndo:
        ui->Enable(Loaded() && CanUndo());
        ui->SetText(UndoMenuText());
        return true;
    case kCommandViewRedo:
        ui->Enable(Loaded() && CanRedo());
        ui->SetText(RedoMenuText());
        return true;
    case kCommandViewCopy:
        ui->Enable(Loaded() && ViewsServices().exchange->CanExportDesignView());
        return true;
    case kCommandAddRowTool:
        UpdateRowTool(ui, TViewTool::addRowOrColumn, 1);
        return true;
    case kCommandDeleteRowTool:
        UpdateRowTool(ui, TViewTool::deleteRowOrColumn, 3);
        return true;
    case kCommandAddMarkerTool:
    case kCommandDeleteMarkerTool:
        // The perspective view has no marker tools. DoCommand makes the same distinction and arms
        // nothing there.
        ui->Enable(Loaded() && current != view_kind::perspective);
        ShowPressed(ui, tool == (id == kCommandAddMarkerTool ? TViewTool::addMarker
                                                             : TViewTool::deleteMarker));
        return true;
    case kCommandPageSetup:
    case kCommandPrintPreview:
    case kCommandPrint:
        UpdatePrintCommand(ui);
        return true;
    default:
        return kvTView::OnUpdateCommand(ui);
    }
}

// The row texts in the body plan, the column texts in profile and plan, after the current
// view kind; enabled there while the design has a surface.
void TLView::UpdateRowTool(TCmdUI* ui, TViewTool tool, int bodyPlanItem) const {
    const int current = CurrentViewId();
    if (current >= view_kind::bodyPlan && current <= view_kind::plan) {
        ui->Enable(Loaded() && SurfaceCount() >= 1);
        // Each column text directly follows its row text: item 1 in the body plan becomes 2 in
        // profile and plan, and item 3 becomes 4. In other views the text stays as it was and only
        // the command is disabled.
        ui->SetText(GetIndString(kRowCommandTexts,
                                 current == view_kind::bodyPlan ? bodyPlanItem : bodyPlanItem + 1));
    } else {
        ui->Enable(false);
    }
    ShowPressed(ui, GetViewTool() == tool);
}

void TLView::UpdatePrintCommand(TCmdUI* ui) {
    ui->Enable(Loaded() && ViewsServices().printing->CanMakeDesignPrintJob());
}

// Shrink and home act at once and put the tool back, while zoom, pan and the row and marker tools
// stay armed for the mouse. Shrink and home work on this view's own id; the marker tools and the
// print job go by the current view.
bool TLView::DoCommand(int id) {
    const int current = CurrentViewId();
    switch (id) {
    case kCommandZoom:
        ArmZoom();
        return true;
    case kCommandShrink:
        DeleteCrossHairs();
        // The tool is set only for the length of the action and reset straight after it, so the
        // next click is not taken as a second shrink.
        SetViewTool(TViewTool::shrink);
        ShrinkView(GetId());
        ResetViewTool();
        return true;
    case kCommandPan: {
        DeleteCrossHairs();
        const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        SetViewTool(TViewTool::pan);
        SetPortCursor(LoadPortCursor(kSizeAllCursor), true);
        SetCursorKind(3);
        return true;
    }
    case kCommandHomeView:
        DeleteCrossHairs();
        SetViewTool(TViewTool::homeView);
        CentreViewOnDesign();
        GoHomeView(GetId());
        ResetViewTool();
        return true;
    case kCommandViewFont:
        ChooseFont();
        return true;
    case kCommandViewUndo:
        // Outside the design views nothing is undone, yet the command still counts as handled and
        // is not passed on. Redo does the same.
        if (IsDesignKind(GetId())) {
            UndoLastChange();
        }
        return true;
    case kCommandViewRedo:
        if (IsDesignKind(GetId())) {
            RedoLastChange();
        }
        return true;
    case kCommandViewCopy:
        CopyView();
        return true;
    case kCommandAddRowTool:
    case kCommandDeleteRowTool:
        DeleteCrossHairs();
        SetViewTool(id == kCommandAddRowTool ? TViewTool::addRowOrColumn
                                             : TViewTool::deleteRowOrColumn);
        SetCursorKind(id == kCommandAddRowTool ? 0 : 2);
        return true;
    case kCommandAddMarkerTool:
    case kCommandDeleteMarkerTool:
        DeleteCrossHairs();
        if (current >= view_kind::bodyPlan && current <= view_kind::plan) {
            SetViewTool(id == kCommandAddMarkerTool ? TViewTool::addMarker
                                                    : TViewTool::deleteMarker);
            SetCursorKind(id == kCommandAddMarkerTool ? 6 : 2);
        }
        return true;
    case kCommandPrintPreview:
        PrintPreviewCommand();
        return true;
    case kCommandPrint:
        PrintCommand();
        return true;
    default:
        return kvTView::DoCommand(id);
    }
}

// Zoom arms once: while armed the cross-hair stays where it is.
void TLView::ArmZoom() {
    if (GetViewTool() == TViewTool::zoom) {
        return;
    }
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    SetViewTool(TViewTool::zoom);
    // Old lines are erased before the new cross-hair draws itself in its constructor; replacing
    // the pointer alone would not go through Remove.
    DeleteCrossHairs();
    platform::Point mouse;
    GetPort()->GetMouse(&mouse);
    IntRect area;
    GetDrawingArea(&area);
    ZoomCrossHair() = std::make_unique<TCrossHair>(mouse.x, mouse.y, area, false);
}

void TLView::ChooseFont() {
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kMakeCurrent);
    TTextStyle style;
    // The dialog starts from the port's present style, and the port is changed only when the
    // dialog is accepted.
    GetPortFontRecord(*GetPort(), &style);
    if (RunFontDialog(&style)) {
        GetPort()->Font().SetTextStyle(style);
    }
}

void TLView::CopyView() {
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    const TTransformGuard transform(&DesignViewTransform());
    ViewsServices().exchange->ExportDesignView(true);
}

// Starts afresh: the old job and its layout mark go first, so a new job can never pass for one
// already laid out. The titles are attached before any page is counted, because their room affects
// the layout.
bool TLView::MakePrintJob() {
    printJob.reset();
    laidOut = 0;
    printJob = ViewsServices().printing->NewDesignViewPrintJob(CurrentViewId(), 0);
    if (printJob == nullptr) {
        return false;
    }
    printJob->SetTitleLayout(&PrintLayout());
    return true;
}

bool TLView::LayOutPrintJob(bool preview) {
    const int wanted = preview ? kLaidOutForPreview : kLaidOutForPrinter;
    // Without a job the answer is false; a job already laid out for the same target is kept as it
    // is. One laid out for preview is laid out again for the printer, since the pages are recorded
    // on a different device.
    if (printJob == nullptr || laidOut == wanted) {
        return printJob != nullptr;
    }
    // Cleared first, so a refused layout does not leave the job marked with its former target.
    laidOut = 0;
    // Declared before the context and the port guard, which both use it, so that it is destroyed
    // after them when the function returns.
    const std::unique_ptr<platform::Dc> page = platform::NewPageDevice(preview);
    TPrintInfo info;
    info.preview = preview;
    TPrintContext context{&info, page.get(), kDesignPrintMode};
    const TWaitMessage wait(PrintWaitText());
    const TPortGuard guard(GetPort(), page.get(), PortGuardMode::kBeginDrawing);
    const int pages = printJob->CountPages(&context);
    if (pages <= 0) {
        printJob.reset(); // refused, and the user told why
        return false;
    }
    FrameworkServices().SetPrintPageCount(&PrintLayout(), pages);
    laidOut = wanted;
    laidOutPages = pages;
    return true;
}

void TLView::PrintPreviewCommand() {
    if (!MakePrintJob() || !LayOutPrintJob(true)) {
        return; // the print-scale dialog was cancelled, or the job refused
    }
    TPreviewSource source;
    source.view = this;
    source.titles = &PrintLayout();
    StartPrintPreview(&source);
}

void TLView::PrintCommand() {
    ReadRotationSliders();
    // A job that is still there, such as one made for the preview, is used again; MakePrintJob
    // runs only when there is none.
    if (printJob == nullptr && !MakePrintJob()) {
        return;
    }
    OnFilePrint();
}

bool TLView::OnPreparePrinting(TPrintInfo* info) {
    if (printJob == nullptr) {
        return false;
    }
    // The pages are counted before the base class prepares the printing, so maxPage is already
    // known to it. A refusal during the layout clears printJob, which is why the pointer is tested
    // again.
    OnBeginPrinting(nullptr, info);
    if (printJob == nullptr || !kvTView::OnPreparePrinting(info)) {
        return false;
    }
    if (info->preview) { // the preview pages through every page of the job
        // The layout is already there, so this second call only writes the page count again before
        // toPage takes it over: with 5 pages, maxPage and toPage both become 5.
        OnBeginPrinting(nullptr, info);
        info->toPage = info->maxPage;
    }
    return true;
}

// The device passed in is not used, because the layout makes its own page device; that is why
// OnPreparePrinting can call this with a null one.
void TLView::OnBeginPrinting(platform::Dc* /*dc*/, TPrintInfo* info) {
    if (!LayOutPrintJob(info->preview)) {
        return;
    }
    FrameworkServices().SetPrintPageCount(&PrintLayout(), laidOutPages);
    info->maxPage = std::max(1, laidOutPages);
}

void TLView::OnPrint(platform::Dc* dc, TPrintInfo* info) {
    if (printJob == nullptr) {
        return;
    }
    TPrintContext context{info, dc, kDesignPrintMode};
    const TPortGuard guard(GetPort(), dc, PortGuardMode::kBeginDrawing);
    // Margins come first, then the frame that only the preview has, then the recorded page, and
    // the titles last, in the room the layout kept free for them.
    FrameworkServices().ApplyPageMargins(&context);
    if (info->preview) {
        FrameworkServices().DrawPreviewFrame(&context);
    }
    printJob->PrintPage(&context);
    LayoutTitles(&PrintLayout(), &context);
}

void TLView::GetDrawingArea(IntRect* out) const {
    platform::Rect r;
    GetPortRect(&r);
    // The bottom strip is always taken off, the side strips only when the view has sliders. With a
    // strip of width w, a port of 800 by 600 gives w,0 to 800-w,600-w, or 0,0 to 800,600-w at full
    // width.
    r.bottom -= kViewStripWidth;
    if (!FullWidthContent()) {
        r.left += kViewStripWidth;
        r.right -= kViewStripWidth;
    }
    *out = ToIntRect(r);
}

void TLView::ReadRotationSliders() const {
    TViewTables& tables = ViewTables();
    // Roll and pitch are stored with the opposite sign of their sliders, yaw unchanged: positions
    // 30, -10 and 40 give roll -30, pitch 10 and yaw 40.
    tables.roll = -roll.GetPos();
    tables.pitch = -pitch.GetPos();
    tables.yaw = yaw.GetPos();
}

void TLView::ShowSliders(bool show) {
    for (TRotationSlider* slider : {&roll, &yaw, &pitch}) {
        if (show) {
            slider->ShowControlWindow();
        } else {
            slider->HideControlWindow();
        }
    }
}

// The four view kinds' default places in the frame's client area: the left half holds the
// perspective over the plan, the right half the profile over the body plan, each a third high.
namespace {

// A minimised placement sets only the state and leaves the normal rectangle as the caller had it.
// The result is true in both cases.
bool PlaceInArea(bool minimise, TWindowPlacement* placement, const IntRect& rect) {
    if (minimise) {
        placement->state = 0;
        return true;
    }
    placement->state = 2;
    placement->normal = rect;
    return true;
}

} // namespace

bool TLView1::GetDefaultPlacement(bool minimise, const IntRect& a, TWindowPlacement* placement) {
    const int w = a.right - a.left, h = a.bottom - a.top;
    return PlaceInArea(minimise, placement, {a.left, a.top, a.left + w / 2, a.top + h / 3});
}

bool TLView2::GetDefaultPlacement(bool minimise, const IntRect& a, TWindowPlacement* placement) {
    const int w = a.right - a.left, h = a.bottom - a.top;
    // The top edge uses the same h / 3 as the bottom of the view above, so rounding leaves no gap:
    // with h = 100 the upper view ends at 33, and this one runs from 33 to 66.
    return PlaceInArea(minimise, placement,
                       {a.left, a.top + h / 3, a.left + w / 2, a.top + 2 * h / 3});
}

bool TLView3::GetDefaultPlacement(bool minimise, const IntRect& a, TWindowPlacement* placement) {
    const int w = a.right - a.left, h = a.bottom - a.top;
    return PlaceInArea(minimise, placement, {a.left + w / 2, a.top, a.right, a.top + h / 3});
}

bool TLView4::GetDefaultPlacement(bool minimise, const IntRect& a, TWindowPlacement* placement) {
    const int w = a.right - a.left, h = a.bottom - a.top;
    return PlaceInArea(minimise, placement,
                       {a.left + w / 2, a.top + h / 3, a.right, a.top + 2 * h / 3});
}

namespace {

// Gives every view class a creating function of the same type, so the registry can make a view
// from its class name alone.
template <class View> std::unique_ptr<TPaneObject> MakeView() {
    return std::make_unique<View>();
}

} // namespace

void RegisterDesignViewClasses() {
    RegisterRuntimeClass(kDesignViewClass, MakeView<TLView>);
    RegisterRuntimeClass(kDesignView1Class, MakeView<TLView1>);
    RegisterRuntimeClass(kDesignView2Class, MakeView<TLView2>);
    RegisterRuntimeClass(kDesignView3Class, MakeView<TLView3>);
    RegisterRuntimeClass(kDesignView4Class, MakeView<TLView4>);
}

void UnregisterDesignViewClasses() {
    // Must name the same five classes as RegisterDesignViewClasses; one left out would stay
    // registered.
    for (const char* name : {kDesignViewClass, kDesignView1Class, kDesignView2Class,
                             kDesignView3Class, kDesignView4Class}) {
        UnregisterRuntimeClass(name);
    }
}
