// The one tool tip a window shows for itself: callback text, delay, on and off.
#pragma once

#include <memory>
#include <string>

#include "framework/control_item.h"
#include "platform/tool_tip.h"

class TToolTip {
public:
    explicit TToolTip(TWindowObject* owner);
    virtual ~TToolTip();
    TToolTip(const TToolTip&) = delete;
    TToolTip& operator=(const TToolTip&) = delete;

    // The owner's whole window as the one tool; delay 1000 ms, left off. False without a window.
    bool Create(unsigned style);
    virtual void RelayEvent(const platform::Message& message);
    // Empty: the tip off and the text emptied; a new text: stored, the tip on, the owner
    // painted at once; the same text: nothing.
    virtual void SetTipText(const std::string& text);
    virtual void ClearText() { EmptyText(); }
    virtual void SetDelay(int milliseconds);
    virtual void EmptyText() { text.clear(); }
    const std::string& TipText() const { return text; }
    platform::ToolTip* Control() const { return control.get(); }

private:
    TWindowObject* owner;
    TButtonItem button;
    std::string text;
    std::unique_ptr<platform::ToolTip> control;
};
