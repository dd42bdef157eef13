// A tool tip for one window: its text asked of a callback when the tip is about to show,
// after a delay from the last mouse move relayed to it, while the tip is active.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Window;
struct Message;

class ToolTip {
public:
    // The owner window is the one tool; text supplies the tip on request.
    ToolTip(Window* owner, std::function<std::string()> text);
    ~ToolTip();
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    void SetDelay(int milliseconds);
    int Delay() const;
    void Activate(bool on); // off hides a shown tip
    bool Active() const;
    void UpdateText(); // a shown tip takes the callback's text now
    // A mouse message of the owner (moves start the delay, presses hide the tip).
    void RelayEvent(const Message& message);

    struct Impl;

private:
    Impl* impl;
};

} // namespace platform
