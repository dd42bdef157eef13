// The frames' toolbars: flat toolbars that remember their list position and resource, switch
// their tips, and take their command states through the main window; and the toolbar that
// carries combo boxes in place of buttons.
#pragma once

#include <string>
#include <vector>

#include "framework/flat_tool_bar.h"
#include "framework/list_item.h"

class TToolBar : public TFlatToolBar {
public:
    int ListIndex() const { return listIndex; }
    void SetListIndex(int index) { listIndex = index; }
    int ResourceId() const { return resourceId; }

    // Loads the resource, keeps its id, and gives the main frame's menu the button images for
    // its items; then the loaded hook. False for a missing resource.
    bool LoadToolBar(int resourceId) override;
    // The bitmap resource's images for the commands (0 a separator; at most 99, the rest is
    // cut off), likewise handed to the main frame's menu.
    bool LoadToolBarButtons(int resourceId, const std::vector<int>& commands);

    // The bar styles of tips and fly-by prompts (and dynamic size) on; off keeps the size.
    void ShowToolTips(bool on);
    // The bar may dock at these sides (platform::kBarAlign* bits).
    void EnableDocking(std::uint32_t sides) { dockSides = sides; }
    std::uint32_t DockSides() const { return dockSides; }
    // 1-based position of the button with the command; 0 when none.
    int CommandToPosition(int commandId) const;
    platform::WindowRect GetButtonRect(int index) const; // 0-based

    // When disabling without a handler, the thread's main window's object is the target.
    void OnUpdateCmdUI(TCmdTarget* target, bool disableIfNoHandler) override;

    // Per-button refresh (0-based index) and the hook after a resource was loaded.
    virtual void RefreshButton(int /*index*/) {}
    virtual void OnLoaded() {}

private:
    int listIndex = 0;
    int resourceId = 0;
    std::uint32_t dockSides = 0;
};
