// kvTView: the view base of the graphic document windows, a window object with a window
// record. It turns the view window's messages into the record's operations, each with the
// record's port current, paints only when the record can draw, and keeps the view's tool tip.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/window_object.h"
#include "framework/window_record.h"

class TToolTip;

class kvTView : public TWindowObject, public TWindowRecord {
public:
    kvTView();
    ~kvTView() override;

    // A window of the view class inside the parent; the record's port is bound to it. False
    // when it cannot be made.
    virtual bool Create(platform::Window* parent, const platform::WindowRect& rect,
                        std::uint32_t style, int id);
    // The tip for the point; empty: none.
    virtual std::string GetToolTipText(int /*x*/, int /*y*/, TMouseFlags /*flags*/) { return {}; }
    // The first update: Open, SetupBars and the frame's docking state.
    virtual void OnInitialUpdate();
    // Select on activation, Deselect when the view stops being active.
    virtual void OnActivateView(bool activate);
    virtual void OnPrepareDC(platform::Dc* /*dc*/) {}
    virtual void OnDraw(platform::Dc* /*dc*/) { Draw(); }

    bool EnableToolTips() override;
    bool DisableToolTips() override;
    TWindowObject* GetView() const override { return const_cast<kvTView*>(this); }
    bool GetTextStyle(TTextStyle* style) const override;
    bool SetTextStyle(const TTextStyle& style) override;

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

    TToolTip* GetToolTip() const { return toolTip.get(); }

private:
    void Paint();
    // Fills the box with a solid brush of the device's back colour.
    static void EraseBackground(platform::Dc& dc, const platform::Rect& box);
    bool ToolTipShown() const; // the flag set and the tool tip made

    std::unique_ptr<TToolTip> toolTip;
    std::int32_t toolTipMade = 0;
};
