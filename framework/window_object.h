// The class library's window object over a platform window: an attached object receives the
// window's messages through its virtual WindowProc, which hands them to virtual handlers.
#pragma once

#include <cstdint>

#include "platform/window.h"

class TWindowObject {
public:
    TWindowObject() = default;
    virtual ~TWindowObject(); // detaches; the window itself stays
    TWindowObject(const TWindowObject&) = delete;
    TWindowObject& operator=(const TWindowObject&) = delete;

    platform::Window* GetSafeHwnd() const { return window; }

    // Makes the object the window's: the window's procedure is replaced by one that calls
    // WindowProc, and the replaced one is kept for DefWindowProc. False when the window is
    // none, already has an object or this object has a window.
    bool Attach(platform::Window* window);
    platform::Window* Detach(); // puts the previous procedure back
    // The object attached to a window, or nullptr.
    static TWindowObject* FromHandle(const platform::Window* window);

    // Every message of the window; the base dispatches to the handlers below.
    virtual std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam);
    // The procedure the window had before it was attached.
    std::intptr_t DefWindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam);
    // DefWindowProc with the message being handled now.
    std::intptr_t Default();

    // Handlers; each base version passes the message on with Default().
    virtual bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam); // true: handled
    virtual void OnPaint();
    virtual bool OnEraseBackground();
    virtual void OnSize(int width, int height);
    virtual void OnSetFocus(platform::Window* previous);
    virtual void OnKillFocus(platform::Window* next);
    virtual void OnLButtonDown(unsigned flags, platform::WindowPoint point);
    virtual void OnLButtonUp(unsigned flags, platform::WindowPoint point);
    virtual void OnLButtonDoubleClick(unsigned flags, platform::WindowPoint point);
    virtual void OnMouseMove(unsigned flags, platform::WindowPoint point);
    virtual void OnKeyDown(int virtualKey);
    virtual void OnChar(int character);
    virtual void OnClose();
    virtual void OnDestroy();
    // After the window's last message; the object is detached by then.
    virtual void PostNcDestroy() {}
    // Once the object has been attached to its window.
    virtual void PreSubclassWindow() {}

    // Window helpers.
    platform::Window* GetDlgItem(int id) const;
    void CenterWindow(const platform::Window* alternate = nullptr);

private:
    static std::intptr_t ObjectProcedure(platform::Window* window, unsigned code,
                                         std::uintptr_t wParam, std::intptr_t lParam);
    platform::Window* window = nullptr;
    platform::WindowProcedure previous = nullptr;
};
