// Window subclassing: chains of hooks per window, unhooking, destruction, Default.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/window_hook.h"
#include "framework/window_object.h"

namespace {

// Checks the path of a message through hooks, an attached window object and the window's own
// procedure, and what remains after unhooking or destruction. Each link writes its name, the
// message code and wParam to one static log before it passes the message on, so the log reads in
// the order of delivery. Only codes from kWmUser up are logged, plus the final non-client destroy
// in the own procedure, which keeps other system messages out. The log is shared, so each test
// clears it once its window exists.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Formats an entry as name, code and wParam: "b", 1025 and 9 give "b 1025/9". kWmUser is 1024.
std::string Entry(const char* who, unsigned code, std::uintptr_t wParam) {
    return std::string(who) + " " + std::to_string(code) + "/" + std::to_string(wParam);
}

std::intptr_t OwnProcedure(platform::Window* window, unsigned code, std::uintptr_t wParam,
                           std::intptr_t lParam) {
    // The destroy message is below kWmUser and is logged here alone, so the destruction test can
    // see that it still arrives at the end of the chain.
    if (code >= platform::kWmUser || code == platform::kWmNcDestroy) {
        Log().push_back(Entry("own", code, wParam));
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

class TLoggingHook : public TWindowHook {
public:
    explicit TLoggingHook(const char* hookName) : name(hookName) {}
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override {
        if (code >= platform::kWmUser) {
            Log().push_back(Entry(name, code, wParam));
        }
        // Only kWmUser triggers the nested send. The nested message is kWmUser + 1, so it takes
        // the normal path when it reaches this hook again and the recursion ends there.
        if (reenter && code == platform::kWmUser) {
            // A message sent re-entrantly, then the one being handled passed on.
            platform::SendMessageTo(HookedWindow(), platform::kWmUser + 1, 9);
            // Default takes no arguments and relies on the message noted for this call. The nested
            // send has gone through the same hook meanwhile, so the outer message must have been
            // put back by now.
            return Default();
        }
        return TWindowHook::WindowProc(code, wParam, lParam);
    }
    const char* name;
    bool reenter = false;
};

platform::Window* MakeWindow() {
    platform::WindowClass cls;
    cls.name = "HookTestWindow";
    cls.procedure = OwnProcedure;
    // Runs for every window made, so from the second call on the class name is already registered.
    platform::RegisterWindowClass(cls);
    platform::WindowCreation creation;
    creation.className = "HookTestWindow";
    creation.rect = {0, 0, 50, 40};
    return platform::CreateWindowOfClass(creation);
}

TEST(TWindowHook, ChainsUnhookingAndDefault) {
    // The function does the hooking and sends the message; the loop below owns the window and both
    // hooks. Each scenario sends its own wParam, so an entry can be traced to its scenario.
    struct Scenario {
        const char* name;
        std::function<void(platform::Window*, TLoggingHook&, TLoggingHook&)> act;
        std::vector<std::string> log;
        bool ownProcedureBack; // the window's procedure is its own again
    };
    const Scenario kScenarios[] = {
        {"the hook made last sees it first",
         [](platform::Window* w, TLoggingHook& a, TLoggingHook& b) {
             a.HookWindow(w);
             b.HookWindow(w);
             platform::SendMessageTo(w, platform::kWmUser, 1);
         },
         {"b 1024/1", "a 1024/1", "own 1024/1"},
         false},
        {"unhooking the inner hook keeps the outer one",
         [](platform::Window* w, TLoggingHook& a, TLoggingHook& b) {
             a.HookWindow(w);
             b.HookWindow(w);
             // A null window means unhook. The hook made first is the inner one, so this removes a
             // link from the middle of the chain.
             a.HookWindow(nullptr);
             platform::SendMessageTo(w, platform::kWmUser, 2);
         },
         {"b 1024/2", "own 1024/2"},
         false},
        {"unhooking the outer hook keeps the inner one",
         [](platform::Window* w, TLoggingHook& a, TLoggingHook& b) {
             a.HookWindow(w);
             b.HookWindow(w);
             b.HookWindow(nullptr);
             platform::SendMessageTo(w, platform::kWmUser, 3);
         },
         {"a 1024/3", "own 1024/3"},
         false},
        {"unhooking the only hook restores the procedure",
         [](platform::Window* w, TLoggingHook& a, TLoggingHook&) {
             a.HookWindow(w);
             a.HookWindow(nullptr);
             platform::SendMessageTo(w, platform::kWmUser, 4);
         },
         {"own 1024/4"},
         true},
        {"a hook in no chain leaves the chain",
         [](platform::Window* w, TLoggingHook& a, TLoggingHook& b) {
             a.HookWindow(w);
             // This hook was never attached, so unhooking it must not disturb the other one.
             b.HookWindow(nullptr);
             platform::SendMessageTo(w, platform::kWmUser, 5);
         },
         {"a 1024/5", "own 1024/5"},
         false},
        {"Default after a re-entrant send passes on the message being handled",
         [](platform::Window* w, TLoggingHook& a, TLoggingHook& b) {
             a.HookWindow(w);
             b.HookWindow(w);
             // b logs 1024/6 and sends 1025/9, which runs through b, a and the own procedure.
             // Default then hands 1024/6 to a and the own procedure. If it used the latest
             // message, the log would end with 1025/9 a second time.
             b.reenter = true;
             platform::SendMessageTo(w, platform::kWmUser, 6);
         },
         {"b 1024/6", "b 1025/9", "a 1025/9", "own 1025/9", "a 1024/6", "own 1024/6"},
         false},
    };
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.name);
        platform::Window* window = MakeWindow();
        ASSERT_NE(window, nullptr);
        TLoggingHook a("a");
        TLoggingHook b("b");
        Log().clear();
        s.act(window, a, b);
        EXPECT_EQ(Log(), s.log);
        // Has to be checked before the clean-up below, which restores the procedure in every
        // scenario.
        EXPECT_EQ(window->Procedure() == &OwnProcedure, s.ownProcedureBack);
        // Some hooks are already detached here; unhooking twice does no harm. Both must be off
        // before the window is destroyed, so that this loop tests unhooking alone.
        a.HookWindow(nullptr);
        b.HookWindow(nullptr);
        EXPECT_EQ(window->Procedure(), &OwnProcedure);
        platform::DestroyWindow(window);
    }
}

TEST(TWindowHook, DestroyingTheWindowUnhooksEveryHook) {
    platform::Window* window = MakeWindow();
    TLoggingHook a("a");
    TLoggingHook b("b");
    a.HookWindow(window);
    b.HookWindow(window);
    Log().clear();
    platform::DestroyWindow(window);
    EXPECT_EQ(Log(), std::vector<std::string>{"own 130/0"}); // the final non-client destroy
    // The map must lose its entry too, or it would keep a chain for a window that no longer
    // exists.
    EXPECT_EQ(THookMap::Lookup(window), nullptr);
    EXPECT_EQ(a.HookedWindow(), nullptr);
    EXPECT_EQ(b.HookedWindow(), nullptr);
}

// A window object sees the messages after the hooks and before the window's own procedure.
class TLoggingObject : public TWindowObject {
public:
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override {
        if (code >= platform::kWmUser) {
            Log().push_back(Entry("object", code, wParam));
        }
        return TWindowObject::WindowProc(code, wParam, lParam);
    }
    // The object lives on the stack in the test, so this only records the call and deletes
    // nothing.
    void PostNcDestroy() override { ended = true; }
    bool ended = false;
};

TEST(TWindowObject, AttachedObjectsSitBetweenHooksAndTheOwnProcedure) {
    platform::Window* window = MakeWindow();
    TLoggingObject object;
    ASSERT_TRUE(object.Attach(window));
    // The temporary is refused because the window already has an object. The first one stays
    // attached, as the lookup below confirms.
    EXPECT_FALSE(TLoggingObject().Attach(window)); // one object per window
    TLoggingHook hook("hook");
    hook.HookWindow(window);
    Log().clear();
    platform::SendMessageTo(window, platform::kWmUser, 7);
    EXPECT_EQ(Log(), (std::vector<std::string>{"hook 1024/7", "object 1024/7", "own 1024/7"}));
    EXPECT_EQ(TWindowObject::FromHandle(window), &object);
    platform::DestroyWindow(window);
    EXPECT_TRUE(object.ended);
    // Destroying the window also detaches the object, which outlives it without a handle.
    EXPECT_EQ(object.GetSafeHwnd(), nullptr);
    EXPECT_EQ(hook.HookedWindow(), nullptr);
}

} // namespace
