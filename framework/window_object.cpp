// The class library's window object.
#include "framework/window_object.h"

#include <unordered_map>

namespace {

// One object per window at most, which Attach enforces. Pointers are not owned; Detach removes the
// entry, so that the map never leads to a destroyed object.
std::unordered_map<const platform::Window*, TWindowObject*>& Attached() {
    static std::unordered_map<const platform::Window*, TWindowObject*> objects;
    return objects;
}

// The x coordinate is the low word and y the high word, both signed, since points left of or above
// the client area are negative: 0x0005FFFF gives (-1, 5).
platform::WindowPoint PointOf(std::intptr_t lParam) {
    return {platform::SignedLowWord(lParam), platform::SignedHighWord(lParam)};
}

} // namespace

TWindowObject::~TWindowObject() {
    Detach();
}

bool TWindowObject::Attach(platform::Window* w) {
    if (!platform::IsWindow(w) || window != nullptr || FromHandle(w) != nullptr) {
        return false;
    }
    window = w;
    // Registered before the procedure is replaced, so that a message arriving from then on finds
    // its object. PreSubclassWindow comes last, when GetSafeHwnd and Default already work.
    Attached()[w] = this;
    previous = w->SetProcedure(ObjectProcedure);
    PreSubclassWindow();
    return true;
}

platform::Window* TWindowObject::Detach() {
    platform::Window* w = window;
    if (w == nullptr) {
        return nullptr;
    }
    // Restored only while our procedure is still the installed one. If another subclass was put on
    // top later, such as a TWindowHook, writing the old procedure back would cut it out.
    if (platform::IsWindow(w) && w->Procedure() == ObjectProcedure) {
        w->SetProcedure(previous);
    }
    Attached().erase(w);
    window = nullptr;
    previous = nullptr;
    return w;
}

TWindowObject* TWindowObject::FromHandle(const platform::Window* w) {
    const auto found = Attached().find(w);
    return found == Attached().end() ? nullptr : found->second;
}

std::intptr_t TWindowObject::ObjectProcedure(platform::Window* w, unsigned code,
                                             std::uintptr_t wParam, std::intptr_t lParam) {
    TWindowObject* object = FromHandle(w);
    // Reached when this procedure is still called for a window whose object has been detached.
    if (object == nullptr) {
        return platform::DefaultWindowProcedure(w, code, wParam, lParam);
    }
    // The object handles the message while still attached, so that even kWmNcDestroy can reach the
    // previous procedure, which Detach then forgets.
    const std::intptr_t result = object->WindowProc(code, wParam, lParam);
    if (code == platform::kWmNcDestroy) {
        object->Detach();
        // The object is not touched after this call, so an override may delete it; the result is
        // already in a local variable.
        object->PostNcDestroy();
    }
    return result;
}

std::intptr_t TWindowObject::DefWindowProc(unsigned code, std::uintptr_t wParam,
                                           std::intptr_t lParam) {
    // A detached object has nowhere to send the message and answers 0.
    if (window == nullptr) {
        return 0;
    }
    return platform::CallWindowProcedure(previous != nullptr ? previous
                                                             : platform::DefaultWindowProcedure,
                                         window, code, wParam, lParam);
}

// Takes the message from the thread and not from the handler's arguments. A handler that wants to
// pass on changed values must call DefWindowProc with them.
std::intptr_t TWindowObject::Default() {
    const platform::Message& m = platform::CurrentMessage();
    return DefWindowProc(m.code, m.wParam, m.lParam);
}

// Turns each message into a handler call with unpacked arguments. Most cases answer 0 whatever the
// previous procedure returned, so an override that needs to give another result has to override
// WindowProc itself.
std::intptr_t TWindowObject::WindowProc(unsigned code, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
    const unsigned flags = static_cast<unsigned>(wParam);
    switch (code) {
    case platform::kWmCommand:
        // Only an unhandled command goes on to the previous procedure.
        return OnCommand(wParam, lParam) ? 0 : Default();
    case platform::kWmPaint:
        OnPaint();
        return 0;
    case platform::kWmEraseBackground:
        return OnEraseBackground() ? 1 : 0;
    case platform::kWmSize:
        // Width is the low word and height the high word, both unsigned here, unlike the mouse
        // points.
        OnSize(platform::LowWord(static_cast<std::uintptr_t>(lParam)),
               platform::HighWord(static_cast<std::uintptr_t>(lParam)));
        return 0;
    case platform::kWmSetFocus:
        OnSetFocus(reinterpret_cast<platform::Window*>(wParam));
        return 0;
    case platform::kWmKillFocus:
        OnKillFocus(reinterpret_cast<platform::Window*>(wParam));
        return 0;
    case platform::kWmLButtonDown:
        OnLButtonDown(flags, PointOf(lParam));
        return 0;
    case platform::kWmLButtonUp:
        OnLButtonUp(flags, PointOf(lParam));
        return 0;
    case platform::kWmLButtonDoubleClick:
        OnLButtonDoubleClick(flags, PointOf(lParam));
        return 0;
    case platform::kWmMouseMove:
        OnMouseMove(flags, PointOf(lParam));
        return 0;
    case platform::kWmKeyDown:
        OnKeyDown(static_cast<int>(wParam));
        return 0;
    case platform::kWmChar:
        OnChar(static_cast<int>(wParam));
        return 0;
    case platform::kWmClose:
        OnClose();
        return 0;
    case platform::kWmDestroy:
        OnDestroy();
        return 0;
    // Messages without a handler, kWmNcDestroy among them, go to the previous procedure and keep
    // its result.
    default:
        return Default();
    }
}

// Does not call Default itself: the false makes WindowProc do so, and the command is passed on
// just once.
bool TWindowObject::OnCommand(std::uintptr_t, std::intptr_t) {
    return false;
}

void TWindowObject::OnPaint() {
    Default();
}

// The previous procedure's answer is reduced to erased or not erased.
bool TWindowObject::OnEraseBackground() {
    return Default() != 0;
}

// The arguments are unused because Default passes the original message on. An override that leaves
// out the base call keeps the size change from the previous procedure.
void TWindowObject::OnSize(int, int) {
    Default();
}

void TWindowObject::OnSetFocus(platform::Window*) {
    Default();
}

void TWindowObject::OnKillFocus(platform::Window*) {
    Default();
}

void TWindowObject::OnLButtonDown(unsigned, platform::WindowPoint) {
    Default();
}

void TWindowObject::OnLButtonUp(unsigned, platform::WindowPoint) {
    Default();
}

void TWindowObject::OnLButtonDoubleClick(unsigned, platform::WindowPoint) {
    Default();
}

void TWindowObject::OnMouseMove(unsigned, platform::WindowPoint) {
    Default();
}

void TWindowObject::OnKeyDown(int) {
    Default();
}

void TWindowObject::OnChar(int) {
    Default();
}

void TWindowObject::OnClose() {
    Default();
}

void TWindowObject::OnDestroy() {
    Default();
}

// A window that is none or already destroyed has no items, so the answer is nullptr.
platform::Window* TWindowObject::GetDlgItem(int id) const {
    return platform::IsWindow(window) ? window->ChildById(id) : nullptr;
}

void TWindowObject::CenterWindow(const platform::Window* alternate) {
    if (platform::IsWindow(window)) {
        window->CentreOver(alternate);
    }
}
