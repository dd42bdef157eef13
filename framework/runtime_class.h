// Runtime classes by name: a child frame makes the view that its creation context names
// through the factory registered under that name. A view is a pane object: a command target
// that makes its window as a frame's client pane.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/command_target.h"

namespace platform {
class Window;
}
class TDocument;

// What a new frame is to show: the view's class name and the document.
struct TCreateContext {
    std::string viewClass;
    TDocument* document = nullptr; // not owned; may be none
};

class TPaneObject : public TCmdTarget {
public:
    // Makes the object's window inside the frame with the style and id; false when that fails.
    virtual bool CreatePane(platform::Window* frame, std::uint32_t style, int id,
                            const TCreateContext* context) = 0;
    // The pane's window, or nullptr before CreatePane.
    virtual platform::Window* PaneWindow() const = 0;
    // The first update, once the frame holding the pane is made. Default: nothing.
    virtual void OnInitialUpdate() {}
    // The frame holding the pane became active or inactive. Default: nothing.
    virtual void OnActivateView(bool /*activate*/) {}
};

using TPaneFactory = std::unique_ptr<TPaneObject> (*)();

// Registers or replaces the factory of a class name; false for an empty name or no factory.
bool RegisterRuntimeClass(const std::string& name, TPaneFactory factory);
void UnregisterRuntimeClass(const std::string& name);
bool IsRuntimeClassRegistered(const std::string& name);
// A new object of the named class; nullptr for a name not registered.
std::unique_ptr<TPaneObject> CreateRuntimeObject(const std::string& name);
