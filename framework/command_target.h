// Command targets and the command-update object: a target answers whether it handles a
// command and sets the state of the interface element that issues it.
#pragma once

#include <string>
#include <utility>
#include <vector>

class TCmdUI;

class TCmdTarget {
public:
    virtual ~TCmdTarget() = default;
    // The command's update handler: sets the element's state through ui; false when the
    // target has none for ui's id.
    virtual bool OnUpdateCommand(TCmdUI* /*ui*/) { return false; }
    // Whether the target handles the command itself (an element without an update handler
    // stays enabled then).
    virtual bool HandlesCommand(int /*id*/) { return false; }
    // Runs the command; false when the target has no handler for it.
    virtual bool DoCommand(int /*id*/) { return false; }
};

// The state an update handler sets on one element (a control, a menu item, a button).
class TCmdUI {
public:
    explicit TCmdUI(int commandId) : id(commandId) {}
    virtual ~TCmdUI() = default;
    int Id() const { return id; }

    virtual void Enable(bool on = true);
    virtual void SetCheck(int state = 1); // 0 off, 1 on, 2 indeterminate
    virtual void SetRadio(bool on = true);
    virtual void SetText(const std::string& text);

    // Asks the target's update handler; without one, and with disableWithoutHandler set, the
    // element is enabled exactly when the target handles the command. True when a handler
    // answered.
    bool DoUpdate(TCmdTarget* target, bool disableWithoutHandler);
    bool EnableChanged() const { return enableChanged; }

private:
    int id;
    bool enableChanged = false;
};

// Commands from this id on are the system's own: menus never grey them for want of a
// handler.
inline constexpr int kFirstSystemCommand = 0xF000;

// Targets in routing order taken as one target: the first update handler on the way sets
// the element, the command counts as handled when any target handles it, and the first
// target that runs it ends the command.
class TCommandRoute : public TCmdTarget {
public:
    explicit TCommandRoute(std::vector<TCmdTarget*> routeTargets)
        : targets(std::move(routeTargets)) {}
    bool OnUpdateCommand(TCmdUI* ui) override;
    bool HandlesCommand(int id) override;
    bool DoCommand(int id) override;

private:
    std::vector<TCmdTarget*> targets; // not owned; null entries are skipped
};

namespace platform {
class Window;
}

// The update object over a dialog control: the window enabled, checked and titled.
class TControlCmdUI : public TCmdUI {
public:
    explicit TControlCmdUI(platform::Window* control);
    void Enable(bool on = true) override;
    void SetCheck(int state = 1) override;
    void SetRadio(bool on = true) override;
    void SetText(const std::string& text) override;

private:
    platform::Window* control;
};

// Every child control of the window with a command id, updated from the target.
void UpdateWindowControls(platform::Window* window, TCmdTarget* target, bool disableWithoutHandler);
