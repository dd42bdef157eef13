// TLView, the base of the design views: a kvTView that shows the attached design in one view
// kind (1 perspective, 2 body plan, 3 profile, 4 plan) with the Roll, Yaw and Pitch sliders
// of the perspective (TRotationSlider), its drawing and mouse tracking, and the cross-hairs
// (TCrossHair) of the zoom tool and of the body plan's inset plan view. TLView1..TLView4 are
// its four view kinds. Pixel rectangles are (left, top, right, bottom), right and bottom
// excluded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "design/view_tool.h"
#include "foundation/rectangles.h" // IntRect, IntPoint
#include "framework/kv_view.h"
#include "framework/labelled_slider.h"

class TCmdUI;
class TPageJob;

// Control ids of the rotation sliders.
inline constexpr int kPitchSliderId = 2000;
inline constexpr int kYawSliderId = 2001;
inline constexpr int kRollSliderId = 2002;
// Width of the slider strips and of the control strip along the bottom, pixels.
inline constexpr int kViewStripWidth = 15;

// The commands every design view answers.
inline constexpr int kCommandZoom = 32776;
inline constexpr int kCommandPan = 32777;
inline constexpr int kCommandShrink = 32778;
inline constexpr int kCommandHomeView = 33029;
inline constexpr int kCommandSetHomeView = 32958;
inline constexpr int kCommandViewFont = 32872;
inline constexpr int kCommandViewUndo = 57643;
inline constexpr int kCommandViewRedo = 57644;
inline constexpr int kCommandViewCopy = 57634;
inline constexpr int kCommandAddRowTool = 32967;
inline constexpr int kCommandDeleteRowTool = 32968;
inline constexpr int kCommandAddMarkerTool = 32955;
inline constexpr int kCommandDeleteMarkerTool = 32956;

// Names of the registered creation functions.
inline constexpr char kDesignViewClass[] = "TLView";
inline constexpr char kDesignView1Class[] = "TLView1";
inline constexpr char kDesignView2Class[] = "TLView2";
inline constexpr char kDesignView3Class[] = "TLView3";
inline constexpr char kDesignView4Class[] = "TLView4";

// A slider of the perspective's rotation: a drag redraws with the reduced display switches
// and once more with all of them when it ends; after a press, clicks in the channel move it by
// one degree.
class TRotationSlider : public TLabelledSlider {
public:
    void OnTrackBegin() override; // page size 1
    void OnTrackEnd() override {}
    void OnValueChanged(std::int32_t a, std::int32_t b) override;
    void OnPageUp(std::int32_t a, std::int32_t b) override;
    void OnPageDown(std::int32_t a, std::int32_t b) override;
    void OnThumbTrack(std::int32_t a, std::int32_t b) override;
    void OnThumbPosition(std::int32_t a, std::int32_t b) override;
    void OnEndScroll(std::int32_t a, std::int32_t b) override;

    void SaveDisplaySwitches();    // one backup, kept while it exists
    void RestoreDisplaySwitches(); // the backup back, when there is one
    void ReduceDisplaySwitches();  // the reduced-drawing set off
};

// Runs draw on the current port clipped to rect with the 50 % checkerboard pen in black and
// the not-XOR raster mode, so that drawing twice restores the picture; the pen, the colours
// and the clip restored afterwards.
void DrawInNotXor(TGraphicsPort* port, const IntRect& rect, const std::function<void()>& draw);

// A cross-hair drawn in the not-XOR raster mode inside a rectangle of a design view, so that
// drawing it twice restores the picture; vertical-only draws just the vertical line.
class TCrossHair {
public:
    // Made in the current window id's view; drawn when (x, y) lies in the rectangle. The
    // arrow cursor is applied and cursor kind 1 selected.
    TCrossHair(int x, int y, const IntRect& rect, bool verticalOnly);
    void MoveTo(int x, int y);
    void Draw(int x, int y) const;
    void Remove(); // erased when drawn; the arrow cursor and cursor kind 1
    IntPoint GetPoint() const { return point; }
    std::int16_t Kind() const { return kind; }
    // The zoom tool's first click of a pair, kept until the cross-hair goes; null when none.
    void SetCorner(const IntPoint& at) { corner = at, hasCorner = true; }
    const IntPoint* Corner() const { return hasCorner ? &corner : nullptr; }

private:
    bool Holds(int x, int y) const;

    std::int16_t kind;
    IntPoint point;
    IntRect rect;
    std::int32_t verticalOnly;
    IntPoint corner;
    bool hasCorner = false;
};

// The live cross-hairs: the zoom tool's and the body plan inset's station line; none at start.
std::unique_ptr<TCrossHair>& ZoomCrossHair();
std::unique_ptr<TCrossHair>& InsetCrossHair();
// The view kind under the mouse at the last track.
std::int16_t HoverViewKind();
// Given to the wait message when printing starts; empty, so that it shows its default text.
const std::string& PrintWaitText();

// Each existing cross-hair removed and deleted.
void DeleteCrossHairs();
// Nothing for a null control; else hidden, moved, sized and shown again if it was shown.
void MoveViewControl(TLabelledSlider* control, int x, int y, int width, int height);
// The mouse-tool state back to its start: the tool record and no cross-hairs.
void InitMouseTools();

class TLView : public kvTView {
public:
    TLView() = default;
    ~TLView() override;

    // Window-record operations.
    void Select() override;   // activation
    void Deselect() override; // deactivation
    void MouseDown(int x, int y, TMouseFlags flags, int doubleClick) override;
    void Draw() override;
    void AdjustCursor() override; // the mouse tracked
    void Setup() override;        // the settings section, the angles and the sliders
    void KeyDown(int key, int shift) override; // the arrows nudge the picked points
    void TakeKeyboard(); // the keyboard focus to the view's window
    void OnChar(int character) override;       // the weight keys, as typed
    void Resize(platform::Rect client) override;
    void LoadSettings(const TRegistry& section) override;
    void SaveSettings(const TRegistry& section) override;
    std::int16_t GetId() const override { return 0; }           // the view kind
    bool FullWidthContent() const override { return false; }    // the sliders hidden
    void GetTitle(std::string* out) const override;             // the frame's title + " View"

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

    // The view commands (zoom, shrink, pan, home view, font, undo, redo, copy, the row and
    // marker tools) and the print commands, each enabled while a design is loaded.
    bool HandlesCommand(int id) override;
    bool DoCommand(int id) override;
    bool OnUpdateCommand(TCmdUI* ui) override;
    virtual void UpdatePrintCommand(TCmdUI* ui); // enabled while a design and a job maker are
    // A new print job (the print-scale dialog first) shown in the print preview; a cancelled
    // dialog leaves no job and no preview.
    virtual void PrintPreviewCommand();
    // The rotation angles read, then the job printed through the print dialog; without a job
    // one is made first.
    virtual void PrintCommand();
    void PrintFromPreview() override { PrintCommand(); }
    bool OnPreparePrinting(TPrintInfo* info) override;
    // The job laid out (once for the preview's and once for the printer's pages), its page
    // count into the print layout and the print information's last page.
    void OnBeginPrinting(platform::Dc* dc, TPrintInfo* info);
    void OnPrint(platform::Dc* dc, TPrintInfo* info) override;
    const TPageJob* PrintJob() const { return printJob.get(); }
    // What a print or a copy of view kind 1..4 draws into rect on the current port: the
    // design, without the selection. False when the drawing was aborted.
    virtual bool DrawOnPaper(const IntRect& rect, int kind);

    // The port rectangle less the bottom strip and, with the sliders shown, the side strips.
    void GetDrawingArea(IntRect* out) const;
    // roll = -Roll, pitch = -Pitch, yaw = Yaw into the perspective angles.
    void ReadRotationSliders() const;

    const TRotationSlider& PitchSlider() const { return pitch; }
    const TRotationSlider& RollSlider() const { return roll; }
    const TRotationSlider& YawSlider() const { return yaw; }

protected:
    void ShowSliders(bool show);
    // What Draw draws for view kind 1..4 in the kind's rectangle, after the background: the
    // design, and in the current view the selection.
    virtual void DrawDesign(const IntRect& rect, int kind);

private:
    void TrackInsetCrossHair(const IntPoint& p);

    void ArmZoom();
    void ChooseFont();
    void CopyView();
    bool MakePrintJob();
    // The job laid out on a page of the preview or of the printer, once for each; false
    // without a job, or when the job refused and was dropped.
    bool LayOutPrintJob(bool preview);
    void UpdateRowTool(TCmdUI* ui, TViewTool tool, int bodyPlanItem) const;

    std::unique_ptr<TPageJob> printJob;
    static constexpr int kLaidOutForPreview = 1;
    static constexpr int kLaidOutForPrinter = 2;
    int laidOut = 0; // the pages the job was last laid out for
    int laidOutPages = 0; // and their count
    TRotationSlider pitch;
    TRotationSlider roll;
    TRotationSlider yaw;
};

// The four view kinds; TLView2 is the plan and TLView4 the body plan.
class TLView1 : public TLView {
public:
    std::int16_t GetId() const override { return 1; }
    bool FullWidthContent() const override { return false; }
    bool GetDefaultPlacement(bool minimise, const IntRect& area,
                             TWindowPlacement* placement) override;
};

class TLView2 : public TLView {
public:
    std::int16_t GetId() const override { return 4; }
    bool FullWidthContent() const override { return true; }
    bool GetDefaultPlacement(bool minimise, const IntRect& area,
                             TWindowPlacement* placement) override;
};

class TLView3 : public TLView {
public:
    std::int16_t GetId() const override { return 3; }
    bool FullWidthContent() const override { return true; }
    bool GetDefaultPlacement(bool minimise, const IntRect& area,
                             TWindowPlacement* placement) override;
};

class TLView4 : public TLView {
public:
    std::int16_t GetId() const override { return 2; }
    bool FullWidthContent() const override { return true; }
    bool GetDefaultPlacement(bool minimise, const IntRect& area,
                             TWindowPlacement* placement) override;
};

// The creation functions of the five classes registered, or unregistered.
void RegisterDesignViewClasses();
void UnregisterDesignViewClasses();
