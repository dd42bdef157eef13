// Dialogs that stay on screen while the program keeps working: the update dialog, the
// modeless update dialog that its creator pumps from inside the work, the passive progress
// dialog, and the wait and Progress dialogs built on them.
#pragma once

#include <string>

#include "framework/command_target.h"
#include "framework/control_item.h"
#include "framework/dialog.h"
#include "platform/menu.h"

// A dialog whose controls take their state from its command-update handlers while it idles.
class TUpdateDialog : public TDialog, public TCmdTarget {
public:
    using TDialog::TDialog;
    bool OnInitDialog() override;
    // The first idle pass (count 0) of a shown dialog updates its controls; false: no more
    // idle time wanted.
    virtual bool UpdateControlsOnIdle(int idleCount);
    // Each control with an id from the target's update handlers.
    virtual void UpdateControls(TCmdTarget* target, bool disableWithoutHandler);
    // OK and Cancel are the dialog's own.
    bool HandlesCommand(int id) override;
    bool DisableWithoutHandler() const { return disableWithoutHandler; }
    // A popup of the dialog's menus about to open: its items from the update handlers, as a
    // frame's are; the system menu is left alone.
    virtual void OnInitMenuPopup(platform::MenuHandle popup, int index, bool systemMenu);
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

private:
    bool disableWithoutHandler = true;
};

// Shown like a modal dialog (its owner disabled) but DoModal returns at once; the creator
// calls PumpMessages from inside its work and CloseModeless when the work ends. Input for the
// dialog is never held by a busy period.
class TModelessUpdateDialog : public TUpdateDialog {
public:
    // pumpMode 0: drop a pending key press, then dispatch; 1: idle passes, then dispatch.
    TModelessUpdateDialog(int templateId, platform::Window* parent, int pumpMode);
    ~TModelessUpdateDialog() override;
    // Whether the dialog is running; 0 for a missing template or a failed creation.
    int DoModal() override;
    void CloseModeless();
    // Processes what is pending; whether the dialog still runs. A quit request stays pending
    // and ends the pumping.
    bool PumpMessages();
    bool Running() const;
    int IdlePasses() const { return idlePasses; } // tests: idle passes given to the dialog
    int GetModalResult() const { return modalResult; }

private:
    platform::Window* owner = nullptr;
    bool ownerWasEnabled = false;
    int pumpMode;
    int modalResult = 0;
    int idlePasses = 0;
    bool started = false;
    bool displayed = false;
};

// A modeless update dialog with one progress bar.
class TPassiveProgressDialog : public TModelessUpdateDialog {
public:
    TPassiveProgressDialog(int templateId, platform::Window* parent, int pumpMode, int barId);
    void DoDataExchange(TDataExchange* exchange) override;
    TProgressItem& Bar() { return bar; }

private:
    TProgressItem bar;
    int barId;
};

// The one-line wait dialog (template 1203).
class TWaitDialog : public TModelessUpdateDialog {
public:
    explicit TWaitDialog(int pumpMode);
    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* exchange) override;
    void SetLine(const std::string& text);
    std::string Line() const;

private:
    TClickStatic line;
};

// The Progress dialog (template 1136): caption, a two-line message, the bar and Cancel, which
// asks the running work to stop and leaves the dialog open.
class TProgressDialog : public TPassiveProgressDialog {
public:
    TProgressDialog(const std::string& caption, const std::string& message, int steps);
    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* exchange) override;
    void OnOK() override;     // nothing
    void OnCancel() override; // SetProgressAborted(1)
    void SetProgressText(const std::string& text);
    std::string GetProgressText() const { return message; }

private:
    TClickStatic messageItem;
    TButtonItem cancel;
    std::string caption;
    std::string message;
    int steps;
};
