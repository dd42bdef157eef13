// kvTView: the view base of the graphic document windows, a window object with a window
// record. It turns the view window's messages into the record's operations, each with the
// record's port current, paints only when the record can draw, and keeps the view's tool tip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "drawing/palettes.h"
#include "framework/print_context.h"
#include "framework/runtime_class.h"
#include "framework/window_object.h"
#include "framework/window_record.h"

class TToolTip;

// Command ids of printing: page set-up, print and print preview ("&Print...").
inline constexpr int kCommandPageSetup = 57605;
inline constexpr int kCommandPrint = 57607;
inline constexpr int kCommandPrintPreview = 57609;

// The print dialog over the info's page range, the chosen range stored back and the PDF
// file (empty: the printer) given; false when cancelled.
bool RunPrintDialogFor(TPrintInfo* info, std::string* pdfPath);

class kvTView : public TWindowObject,
                public TPaneObject,
                public TWindowRecord,
                public TPrintableView {
public:
    kvTView();
    ~kvTView() override;

    // A window of the view class inside the parent; the record's port is bound to it. False
    // when it cannot be made.
    virtual bool Create(platform::Window* parent, const platform::WindowRect& rect,
                        std::uint32_t style, int id);
    // The tip for the point; empty: none.
    virtual std::string GetToolTipText(int /*x*/, int /*y*/, TMouseFlags /*flags*/) { return {}; }
    // The first update: the palette realised, Open, SetupBars and the frame's docking state.
    void OnInitialUpdate() override;
    // Select on activation, Deselect when the view stops being active.
    void OnActivateView(bool activate) override;
    // info none: a screen paint; else the page's device mapping.
    virtual void OnPrepareDC(platform::Dc* dc, TPrintInfo* info);
    virtual void OnDraw(platform::Dc* /*dc*/) { Draw(); }

    // Printing: the page range and, printing, the print dialog (false: cancelled); one page
    // drawn (margins, preview frame, titles, clip, PrintPage); the end (an invalidation after
    // real printing).
    bool OnPreparePrinting(TPrintInfo* info) override;
    virtual void OnPrint(platform::Dc* dc, TPrintInfo* info);
    void OnEndPrinting(TPrintInfo* info) override;
    // The print command: the dialog, then each chosen page through OnPrepareDC and OnPrint.
    void OnFilePrint();
    // The page of a print job or a preview drawn on its image.
    void PrintPageImage(TPrintInfo* info, int page, platform::Dc& image) override;
    platform::Window* PreviewFrame() const override { return GetFrameWindow(); }
    TControlBarList* PreviewFrameBars() const override { return GetFrameBars(); }
    platform::Window* PreviewPane() const override { return GetSafeHwnd(); }
    void RedrawAfterPreview() override { Invalidate(); }
    void PrintFromPreview() override { OnFilePrint(); }

    // The pane of a child frame.
    bool CreatePane(platform::Window* frame, std::uint32_t style, int id,
                    const TCreateContext* context) override;
    platform::Window* PaneWindow() const override { return GetSafeHwnd(); }
    // 57609 previews, 57607 prints and 57605 runs the page set-up; all three always enabled.
    bool DoCommand(int id) override;
    bool HandlesCommand(int id) override;
    bool OnUpdateCommand(TCmdUI* ui) override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;

    bool EnableToolTips() override;
    bool DisableToolTips() override;
    TWindowObject* GetView() const override { return const_cast<kvTView*>(this); }
    bool GetTextStyle(TTextStyle* style) const override;
    bool SetTextStyle(const TTextStyle& style) override;

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

    TToolTip* GetToolTip() const { return toolTip.get(); }
    const TPalMsgHandler& PaletteHandler() const { return paletteHandler; }

private:
    void Paint();
    void LeaveFrame(); // the frame holds this record no more
    // Fills the box with a solid brush of the device's back colour.
    static void EraseBackground(platform::Dc& dc, const platform::Rect& box);
    bool ToolTipShown() const; // the flag set and the tool tip made

    TPalMsgHandler paletteHandler;
    std::unique_ptr<TToolTip> toolTip;
    std::int32_t toolTipMade = 0;
    std::string printFile; // the print dialog's PDF file; empty: the printer
};
