// TChildFrame: the frame of every document window. Its close box minimises it, its caption
// is exactly the title given, its client is the view its creation context names or a
// pre-built object the application answers, and it keeps the document's file reference.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/command_target.h"
#include "framework/control_bar_list.h"
#include "framework/menu_msg_manager.h"
#include "framework/runtime_class.h"
#include "framework/window_object.h"

class TFile;
class TWindowRecord;

// Frame style bits that would add the document's name to the caption; a child frame drops
// them.
inline constexpr std::uint32_t kFrameAddToTitle = 0x8000;
inline constexpr std::uint32_t kFramePrefixTitle = 0x4000;

class TChildFrame : public TWindowObject, public TCmdTarget, public TBarHost {
public:
    TChildFrame();
    ~TChildFrame() override; // destroys the frame's window and then the view it made

    // Makes the frame in the main frame's MDI client: PreCreateWindow adjusts the style, the
    // window gets the title as its caption and the context's client. False, with no window
    // left, when that fails. rect in MDI-client coordinates; empty: the platform's size.
    bool LoadFrame(platform::Window* mainFrame, std::uint32_t style, const std::string& title,
                   const TCreateContext* context, const platform::WindowRect& rect = {});
    // Removes kFrameAddToTitle and kFramePrefixTitle, keeping every other bit.
    virtual void PreCreateWindow(std::uint32_t* style);
    // The application's pre-built object for the view class becomes the client pane;
    // otherwise a new object of the view's runtime class. False when neither makes a pane.
    virtual bool OnCreateClient(const TCreateContext* context);
    bool IsCreated() const { return created; }
    std::uint32_t CreationStyle() const { return creationStyle; }

    // The location of the document's file-object pointer (not owned), or nullptr.
    void SetDocumentFileRef(TFile** reference) { documentFile = reference; }
    TFile** GetDocumentFileRef() const { return documentFile; }
    TFile* GetDocumentFile() const { return documentFile != nullptr ? *documentFile : nullptr; }
    // The window record of the view in this frame, stored by the record when it registers.
    void SetWindowRecord(TWindowRecord* record) { windowRecord = record; }
    TWindowRecord* GetWindowRecord() const { return windowRecord; }

    // The frame's own toolbars; their bar menu has the commands 1251.. in list order.
    TControlBarList& GetControlBarList() { return barList; }
    TMenuMsgManager& GetMenuManager() { return menuManager; }
    platform::Window* GetFrameWindow() const override { return GetSafeHwnd(); }

    // The frame's own commands: those of its bar menu.
    bool HandlesCommand(int id) override;
    bool DoCommand(int id) override;

    // The client pane's object and the context's document; nullptr when none.
    TPaneObject* GetActiveView() const { return view; }
    TDocument* GetActiveDocument() const { return document; }

    // The frame's targets in routing order: the view, its document, the frame.
    virtual void AppendCommandTargets(std::vector<TCmdTarget*>* targets);

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    virtual int OnCreate();
    void OnDestroy() override;
    // The close box: the frame is minimised, never closed.
    void OnClose() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    // A right click outside the client (hit code, screen point): on the caption of a frame
    // with bars, the bar menu.
    virtual void OnNcRButtonDown(int hit, platform::WindowPoint screen);
    // Told before the frame becomes active or inactive; while a grid's drop-down list is
    // open it answers true at once, without the default handling.
    virtual std::intptr_t OnNcActivate(bool active);

private:
    TControlBarList barList;
    TMenuMsgManager menuManager;
    const TCreateContext* pendingContext = nullptr;
    bool created = false;
    std::uint32_t creationStyle = 0;
    TFile** documentFile = nullptr;
    TWindowRecord* windowRecord = nullptr;
    TPaneObject* view = nullptr;
    std::unique_ptr<TPaneObject> ownView; // a view made from its runtime class
    TDocument* document = nullptr;
};
