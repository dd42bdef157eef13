// Window subclassing: objects that see every message of somebody else's window before its own
// procedure. The objects hooked on one window form a chain: the one hooked last sees a message
// first and passes it on to the one hooked before it; the first hooked passes it to the
// procedure the window had. One shared procedure is installed while the chain is not empty.
#pragma once

#include <cstdint>

#include "platform/window.h"

// The procedure installed in every hooked window. The platform's procedure call has made
// this message the thread's current one and restores the previous one afterwards.
std::intptr_t SubclassWndProc(platform::Window* window, unsigned code, std::uintptr_t wParam,
                              std::intptr_t lParam);

class TWindowHook {
public:
    TWindowHook() = default;
    // Does not unhook: the owner unhooks the object before it ends (derived classes do so in
    // their destructors).
    virtual ~TWindowHook() = default;
    TWindowHook(const TWindowHook&) = delete;
    TWindowHook& operator=(const TWindowHook&) = delete;

    // With a window: puts the object at the front of the window's chain. With nullptr:
    // takes it out of its chain and clears the previous procedure. Always true.
    bool HookWindow(platform::Window* window);
    platform::Window* HookedWindow() const { return hookedWindow; }

    // Passes the message on: to the next object of the chain, or else to the window's
    // previous procedure. Derived classes handle what they care about and call this for the
    // rest.
    virtual std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam);
    // The base WindowProc (passing on) with the message the thread is handling now.
    std::intptr_t Default();

private:
    friend class THookMap;
    friend std::intptr_t SubclassWndProc(platform::Window*, unsigned, std::uintptr_t,
                                         std::intptr_t);
    platform::Window* hookedWindow = nullptr;
    platform::WindowProcedure previousProcedure = nullptr;
    TWindowHook* next = nullptr;
};

// The process-wide map from a window to the first object of its chain.
class THookMap {
public:
    static void Add(platform::Window* window, TWindowHook* hook);
    static void Remove(TWindowHook* hook); // an object in no chain leaves every chain as it was
    static void RemoveAll(platform::Window* window);
    static TWindowHook* Lookup(const platform::Window* window); // nullptr when none
};
