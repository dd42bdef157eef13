// What the frames ask of the application: the application base implements this interface;
// until one is installed every operation has the silent default stated.
#pragma once

#include <cstdint>
#include <string>

class TCmdTarget;
class TControlBarList;
class TDocument;
class TPaneObject;
class TToolBar;

// The main frame's call while it makes its bars.
class TFrameBarsHook {
public:
    virtual ~TFrameBarsHook() = default;
    // Adds the program's further toolbars to the main frame's list. Default: adds nothing,
    // true.
    virtual bool AddFrameBars(TControlBarList* /*list*/) { return true; }
};

class TFrameApp : public TFrameBarsHook {
public:
    // The main toolbar, once the main frame has made it. Default: nothing.
    virtual void OnMainToolBarCreated(TToolBar* /*bar*/) {}
    // A pre-built object to be a new child frame's client in place of a new view of the
    // class; nullptr: make the view. Not owned. Default: nullptr.
    virtual TPaneObject* FindClientForView(const std::string& /*viewClass*/) { return nullptr; }
    // Asked when the main frame is closed; false keeps it open. Default: true.
    virtual bool SaveAllModified() { return true; }
    // The current window of the window list: every system command and every command that
    // reaches the main frame is given to it first. Default: nothing.
    virtual void SysCommand(std::uintptr_t /*wParam*/, std::intptr_t /*lParam*/) {}
    // Opens a file dropped on the main frame; the document, or nullptr. Default: nullptr.
    virtual TDocument* OpenDocumentFile(const std::string& /*path*/) { return nullptr; }
    // The application's command target, last in the routing of commands. Default: none.
    virtual TCmdTarget* CommandTarget() { return nullptr; }
    // Idle work after the frames' own: true when more passes are wanted. Default: false.
    virtual bool OnIdle(int /*count*/) { return false; }
    // The program's help with a help command (11: the help finder). Default: nothing.
    virtual void ShowHelp(unsigned /*command*/) {}
    // The main frame took a new size (its client area laid out). Default: nothing.
    virtual void OnMainFrameSized() {}
};

TFrameApp& FrameApp();            // the installed application, or the defaults
void SetFrameApp(TFrameApp* app); // not owned; nullptr: defaults
bool FrameAppInstalled();
