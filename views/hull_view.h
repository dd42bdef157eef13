// OndrelView, the program's one hull view: a design view that shows the attached hull in the
// view kind it is switched to (1 perspective, 2 body plan, 3 profile, 4 plan) and draws over
// the design the datum lines, the hull sections, the water surface, the cf, cb and cg marks,
// the zero point and the mapped sections. It edits nothing: keys are ignored and its Undo is
// disabled. OndrelView1..OndrelView4 keep one view kind each.
#pragma once

#include <cstdint>
#include <string>

#include "design/view_mapping.h" // TViewScale
#include "design/view_tables.h"  // view_kind
#include "document/document_services.h" // kHullViewClass
#include "foundation/rectangles.h"
#include "views/design_view.h"

class TOndrelDocument;
struct TCurve;

inline constexpr char kHullView1Class[] = "OndrelView1";
inline constexpr char kHullView2Class[] = "OndrelView2";
inline constexpr char kHullView3Class[] = "OndrelView3";
inline constexpr char kHullView4Class[] = "OndrelView4";

// The hull view's commands.
inline constexpr int kCommandHullUndo = 57643;
inline constexpr int kCommandHullColour = 32871;
inline constexpr int kCommandToggleSections = 33717;
inline constexpr int kCommandToggleWaterlines = 33718;
inline constexpr int kCommandToggleMappedSections = 33719;
inline constexpr int kCommandToggleDiagonals = 33720;
inline constexpr int kCommandToggleIntersections = 33721;
inline constexpr int kCommandToggleEdges = 33722;

// The window-list id the hull view stands under (its view kind): 1 from its construction.
std::int16_t HullViewId();
// The Sections switch: the hull section set drawn over the design. Off at start, not stored.
int ShowHullSections();
void SetShowHullSections(int on);
// Both back to their start values (program start and tests).
void ResetHullViewState();

class OndrelView : public TLView {
public:
    OndrelView();

    void Select() override;
    void Deselect() override;
    void KeyDown(int key, int shift) override; // Escape disarms a zoom or pan; no nudging
    void OnChar(int character) override { kvTView::OnChar(character); } // no weight keys
    std::int16_t GetId() const override { return viewKind; }
    bool FullWidthContent() const override { return GetId() != view_kind::perspective; }
    bool GetDefaultPlacement(bool minimise, const IntRect& area,
                             TWindowPlacement* placement) override;
    // The frame's title, which names the view kind already.
    void GetTitle(std::string* out) const override;

    bool HandlesCommand(int id) override;
    bool DoCommand(int id) override;
    bool OnUpdateCommand(TCmdUI* ui) override;

    // The window-list entry renumbered from the view kind to kind, which becomes the view kind.
    virtual void SetViewKind(int kind);
    // The view switched to kind in place: sliders, title, window id and HullViewId follow.
    // The own kind changes nothing.
    virtual void ChangeViewKind(int kind);

    int MappedSectionsShown() const { return showMappedSections; }
    void SetMappedSectionsShown(int on) { showMappedSections = on; }
    int MotionDisplay() const { return motionDisplay; }
    void SetMotionDisplay(int on) { motionDisplay = on; }

    // The overlays, each in the kind's drawing rectangle.
    void DrawHullSections(const IntRect& rect, int kind) const;
    void DrawMappedSections(const IntRect& rect, int kind) const;
    void DrawCentreMarks(const IntRect& rect, int kind) const;
    // The design as the view shows it, its datums, marks and labels over it.
    bool DrawOnPaper(const IntRect& rect, int kind) override;

protected:
    void DrawDesign(const IntRect& rect, int kind) override;

private:
    TOndrelDocument* Document() const; // the frame's analysis document, or none
    void DrawOverlays(const IntRect& rect, int kind) const;
    // One curve by the side rule: both sides unless the body plan is split or kind is the
    // profile.
    static void DrawBySideRule(const IntRect& rect, int kind, const TViewScale& scale,
                               TCurve& curve, int element);

    std::int16_t viewKind = view_kind::perspective;
    std::int32_t showMappedSections = 0;
    std::int32_t motionDisplay = 0; // set by no command: the overlays then give way
};

// The four variants of one fixed kind; OndrelView2 is the plan and OndrelView4 the body plan.
template <int Kind> class TFixedHullView : public OndrelView {
public:
    std::int16_t GetId() const override { return Kind; }
    bool FullWidthContent() const override { return Kind != view_kind::perspective; }
};
using OndrelView1 = TFixedHullView<view_kind::perspective>;
using OndrelView2 = TFixedHullView<view_kind::plan>;
using OndrelView3 = TFixedHullView<view_kind::profile>;
using OndrelView4 = TFixedHullView<view_kind::bodyPlan>;

// The hull view (the window under HullViewId), or none.
OndrelView* FindHullView();

// The creation functions of "OndrelView" and its four variants registered, or unregistered.
void RegisterHullViewClasses();
void UnregisterHullViewClasses();
