// The child frame over the platform's MDI child window.
#include "framework/child_frame.h"

#include "framework/document_base.h"
#include "framework/frame_app.h"
#include "framework/framework_services.h"
#include "framework/window_record.h"
#include "platform/frame.h"

// Runs a document window's frame from creation to closing: builds its client view, routes commands
// and passes activation on. LoadFrame parks the creation context in pendingContext, and OnCreate,
// called from inside the window's creation, hands it to OnCreateClient to make the view. Commands
// then go to the view, the document and the frame, in that order, and the frame itself answers for
// its bar menu. The view is owned through ownView when it was made here, and merely pointed to
// when the application supplied it.
TChildFrame::TChildFrame() : barList(this) {}

// The window is destroyed while the members still exist, because messages sent during destruction
// reach this object. ownView is released after this body, so the view object outlives its window.
TChildFrame::~TChildFrame() {
    if (platform::Window* window = GetSafeHwnd()) {
        platform::DestroyWindow(window);
    }
    Detach();
}

bool TChildFrame::LoadFrame(platform::Window* mainFrame, std::uint32_t style,
                            const std::string& title, const TCreateContext* context,
                            const platform::WindowRect& rect) {
    // One object serves one window; a second call while it is attached changes nothing.
    if (GetSafeHwnd() != nullptr) {
        return false;
    }
    PreCreateWindow(&style);
    creationStyle = style;
    platform::WindowCreation creation;
    creation.text = title;
    creation.style = style;
    creation.rect = rect;
    pendingContext = context;
    // The callback attaches the new window to this object, so that WindowProc here receives the
    // creation message. pendingContext is needed just for this call and is cleared after it.
    platform::Window* window =
        platform::CreateChildFrame(mainFrame, creation, [this](platform::Window* w) { Attach(w); });
    pendingContext = nullptr;
    if (window == nullptr) {
        Detach();
        return false;
    }
    return true;
}

// Clears the bits 0xC000 in place: 0xC001 becomes 0x0001.
void TChildFrame::PreCreateWindow(std::uint32_t* style) {
    *style &= ~(kFrameAddToTitle | kFramePrefixTitle);
}

bool TChildFrame::OnCreateClient(const TCreateContext* context) {
    // Without a context the frame is still created, with no view and no document.
    if (context == nullptr) {
        return true;
    }
    document = context->document;
    const std::uint32_t paneStyle =
        platform::kWsChild | platform::kWsVisible | platform::kWsHScroll | platform::kWsVScroll;
    if (TPaneObject* prebuilt = FrameApp().FindClientForView(context->viewClass)) {
        if (!prebuilt->CreatePane(GetSafeHwnd(), paneStyle, platform::kPaneFirstId, context)) {
            return false;
        }
        view = prebuilt;
        return true;
    }
    std::unique_ptr<TPaneObject> made = CreateRuntimeObject(context->viewClass);
    if (made == nullptr ||
        !made->CreatePane(GetSafeHwnd(), paneStyle, platform::kPaneFirstId, context)) {
        return false;
    }
    // Ownership is taken after the pane exists; on a failure above, the new object is deleted on
    // return and view stays null.
    ownView = std::move(made);
    view = ownView.get();
    return true;
}

void TChildFrame::AppendCommandTargets(std::vector<TCmdTarget*>* targets) {
    if (view != nullptr) {
        targets->push_back(view);
    }
    if (document != nullptr) {
        targets->push_back(document);
    }
    targets->push_back(this);
}

std::intptr_t TChildFrame::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (code) {
    case platform::kWmCreate:
        return OnCreate();
    case platform::kWmNcRButtonDown:
        OnNcRButtonDown(static_cast<int>(wParam),
                        {platform::SignedLowWord(lParam), platform::SignedHighWord(lParam)});
        return 0;
    case platform::kWmNcActivate:
        return OnNcActivate(wParam != 0);
    default:
        return TWindowObject::WindowProc(code, wParam, lParam);
    }
}

int TChildFrame::OnCreate() {
    if (!OnCreateClient(pendingContext)) {
        // Answering -1 to the creation message makes the window's creation fail, and LoadFrame
        // then returns false.
        return -1;
    }
    created = true;
    menuManager.HookFrame(GetSafeHwnd());
    return 0;
}

void TChildFrame::OnDestroy() {
    Default();
    created = false;
}

void TChildFrame::OnClose() {
    if (platform::Window* window = GetSafeHwnd()) {
        window->Show(platform::kSwMinimize);
    }
}

bool TChildFrame::OnCommand(std::uintptr_t wParam, std::intptr_t /*lParam*/) {
    std::vector<TCmdTarget*> targets;
    AppendCommandTargets(&targets);
    return TCommandRoute(targets).DoCommand(platform::LowWord(wParam));
}

// With three bars the ids from kChildBarMenuBase to kChildBarMenuBase + 2 are accepted; with none,
// no id is.
bool TChildFrame::HandlesCommand(int id) {
    return id >= kChildBarMenuBase && id < kChildBarMenuBase + barList.Count();
}

bool TChildFrame::DoCommand(int id) {
    return barList.OnBarMenuCommand(id);
}

void TChildFrame::OnNcRButtonDown(int hit, platform::WindowPoint screen) {
    if (hit == platform::kHitCaption && barList.Count() >= 1) {
        barList.ShowBarMenu(screen.x, screen.y);
        return;
    }
    Default();
}

std::intptr_t TChildFrame::OnNcActivate(bool active) {
    if (FrameworkServices().GridDropDownOpen()) {
        return 1;
    }
    const std::intptr_t result = Default();
    // The view of the record held (a view lets go of its frame when it ends) follows the
    // frame's activation; a view that activates its frame in turn is not told again.
    static bool telling = false;
    // windowRecord is declared as a TWindowRecord, and the cast finds out whether the same object
    // is also a pane; a null record or another kind of record is passed over. The static flag is
    // shared by all child frames, so activating a second frame from within OnActivateView is not
    // passed on either.
    if (auto* held = dynamic_cast<TPaneObject*>(windowRecord); held != nullptr && !telling) {
        telling = true;
        held->OnActivateView(active);
        telling = false;
    }
    return result;
}
