// Window subclassing.
#include "framework/window_hook.h"

#include <unordered_map>

namespace {

// Built on first use. The map holds plain pointers and owns neither windows nor hooks.
std::unordered_map<const platform::Window*, TWindowHook*>& FirstHooks() {
    static std::unordered_map<const platform::Window*, TWindowHook*> map;
    return map;
}

} // namespace

// The object must be in no chain when it is given a window, because Add overwrites its next
// pointer. Call with nullptr first to move it to another window.
bool TWindowHook::HookWindow(platform::Window* window) {
    if (window != nullptr) {
        THookMap::Add(window, this);
    } else {
        THookMap::Remove(this);
        previousProcedure = nullptr;
    }
    // Assigned last: Remove finds the chain through the old hookedWindow.
    hookedWindow = window;
    return true;
}

std::intptr_t TWindowHook::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    if (next != nullptr) {
        return next->WindowProc(code, wParam, lParam);
    }
    return platform::CallWindowProcedure(previousProcedure, hookedWindow, code, wParam, lParam);
}

// The qualified call bypasses the virtual override, so a derived WindowProc can use Default
// without calling itself again.
std::intptr_t TWindowHook::Default() {
    const platform::Message& m = platform::CurrentMessage();
    return TWindowHook::WindowProc(m.code, m.wParam, m.lParam);
}

void THookMap::Add(platform::Window* window, TWindowHook* hook) {
    TWindowHook* first = Lookup(window);
    hook->next = first;
    if (first != nullptr) {
        // Each hook of a chain carries the same original procedure P. After hooking A and then B,
        // B.next is A and both hold P, so whichever hook is left last can call P and put it back.
        hook->previousProcedure = first->previousProcedure;
    } else {
        hook->previousProcedure = window->SetProcedure(SubclassWndProc);
    }
    FirstHooks()[window] = hook;
}

void THookMap::Remove(TWindowHook* hook) {
    platform::Window* window = hook->hookedWindow;
    TWindowHook* first = window != nullptr ? Lookup(window) : nullptr;
    if (first == nullptr) {
        return;
    }
    if (first == hook) {
        if (hook->next != nullptr) {
            FirstHooks()[window] = hook->next;
        } else {
            FirstHooks().erase(window);
            // A window that is already gone only loses its map entry; there is no procedure left
            // to restore.
            if (platform::IsWindow(window)) {
                window->SetProcedure(hook->previousProcedure);
            }
        }
    } else {
        // Unlinks a hook further down the chain. The map entry stays, since the front hook is
        // unchanged.
        for (TWindowHook* h = first; h->next != nullptr; h = h->next) {
            if (h->next == hook) {
                h->next = hook->next;
                break;
            }
        }
    }
    hook->next = nullptr;
}

void THookMap::RemoveAll(platform::Window* window) {
    // Ends because each pass takes the front hook out of the map's chain.
    while (TWindowHook* first = Lookup(window)) {
        first->HookWindow(nullptr);
    }
}

TWindowHook* THookMap::Lookup(const platform::Window* window) {
    const auto found = FirstHooks().find(window);
    return found == FirstHooks().end() ? nullptr : found->second;
}

std::intptr_t SubclassWndProc(platform::Window* window, unsigned code, std::uintptr_t wParam,
                              std::intptr_t lParam) {
    TWindowHook* first = THookMap::Lookup(window);
    if (first == nullptr) {
        return platform::DefaultWindowProcedure(window, code, wParam, lParam);
    }
    if (code == platform::kWmNcDestroy) {
        // Copied first, because RemoveAll clears previousProcedure in every hook. The message then
        // goes straight to the original procedure, and no map entry outlives the window.
        const platform::WindowProcedure own = first->previousProcedure;
        THookMap::RemoveAll(window);
        return platform::CallWindowProcedure(own, window, code, wParam, lParam);
    }
    return first->WindowProc(code, wParam, lParam);
}
