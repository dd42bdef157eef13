// The main frame's menu object: the menu bar, the command images taken from the toolbar
// bitmaps with each command's style, the accelerator map, the owner-draw switch, and the
// round radio mark.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/dyn_array.h"
#include "framework/menu.h"
#include "platform/draw_types.h"
#include "platform/image_list.h"

namespace platform {
class Dc;
struct AcceleratorTable;
} // namespace platform

// How a menu shows a command: its image and the emphasis of its text.
struct TMenuItemStyle {
    std::int32_t imageIndex = -1; // in the frame menu's image list; -1 none
    std::int32_t flag = 1;
    std::int32_t bold = 0;
    std::int32_t underline = 0;
    std::int32_t italic = 0;
};

// A toolbar bitmap the images came from, and the commands of its entries (0 a separator).
struct TToolbarImageRecord {
    std::int32_t bitmapNumber = 0;
    TDynArray<std::int32_t> commands;
};

class TFrameMenu : public TMenu {
public:
    static constexpr int kImageWidth = 16;
    static constexpr int kImageHeight = 15;

    TFrameMenu(); // redraws the radio mark
    ~TFrameMenu() override;

    // Reads the toolbar resource and adds the images of the bitmap of the same number.
    bool AddToolbarImages(int number);
    // The commands of a toolbar resource whose images are 16 x 15; false otherwise.
    bool ReadToolbarResource(int number, TDynArray<std::int32_t>* commands);
    // Cuts the bitmap (15 pixels high, colours mapped to the button colours) into images and
    // gives each non-zero command the next one, in order.
    bool AddBitmapImages(int number, const TDynArray<std::int32_t>& commands);
    // With merge, an image index already stored stays; false when the map cannot grow.
    bool SetCommandStyle(std::uint32_t command, const TMenuItemStyle& style, bool merge);
    bool GetCommandStyle(std::uint32_t command, TMenuItemStyle* style) const;
    int GetCommandImage(std::uint32_t command) const; // -1 when the command has none
    // Draws one image with its top left at (x, y), embossed when disabled; false for an index
    // outside 0..image count - 1.
    bool DrawCommandImage(int index, platform::Dc& dc, int x, int y, bool enabled);
    // Rebuilds the images from the recorded toolbars when the button-face colour changed.
    void RebuildImages();
    // Fills the accelerator map: key code | flag byte << 16 -> command. True when the table
    // had entries.
    bool LoadAccelerators(const platform::AcceleratorTable* table);
    // Redraws the shared radio-item mark as a black disc on white.
    void MakeRoundRadioMark();

    int ImageCount() const; // 0 before the first images
    platform::ImageListHandle ImageList() const { return imageList; }
    const std::vector<std::unique_ptr<TToolbarImageRecord>>& ToolbarList() const {
        return toolbarList;
    }
    int StyleMapError() const { return styleMapError; }
    int ToolbarListError() const { return toolbarListError; }
    int AcceleratorMapError() const { return acceleratorMapError; }
    std::int32_t LookUpAccelerator(std::uint32_t key) const; // 0 when the key has none

    bool IsOwnerDraw() const { return ownerDraw != 0; }
    void SetOwnerDraw(bool on) { ownerDraw = on ? 1 : 0; } // tests only; the program never does

private:
    platform::ImageListHandle imageList = 0;
    std::unordered_map<std::uint32_t, TMenuItemStyle> styleMap;
    int styleMapError = 0;
    std::vector<std::unique_ptr<TToolbarImageRecord>> toolbarList;
    int toolbarListError = 0;
    platform::Colour savedButtonFace = 0;
    std::unordered_map<std::uint32_t, std::int32_t> acceleratorMap;
    int acceleratorMapError = 0;
    const platform::AcceleratorTable* acceleratorTable = nullptr;
    std::int32_t ownerDraw = 0;
};

// The frame menu of the program's main frame, set by the frame; nullptr before.
TFrameMenu* MainFrameMenu();
void SetMainFrameMenu(TFrameMenu* menu);
// The main frame menu's owner-draw switch; false without one.
bool IsOwnerDrawOn();
