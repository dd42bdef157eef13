// The frame menu and its command images.
#include "framework/frame_menu.h"

#include <new>

#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/dib.h"
#include "platform/resources.h"

namespace {

// Collects command images from toolbar bitmaps in one image list and finds them by command through
// the style map. The bitmaps used are recorded, so that the list can be built again when the
// button-face colour changes. Accelerators are kept in a second map under a packed key. When a map
// or the record list runs out of memory, its error field is set to 8.
constexpr std::size_t kStyleBuckets = 511;
constexpr std::size_t kAcceleratorBuckets = 63;

TFrameMenu*& TheMainFrameMenu() {
    static TFrameMenu* menu = nullptr;
    return menu;
}

// The flag byte of an accelerator: virtual key 1, shift 4, control 8, alt 16.
std::uint32_t AcceleratorFlags(const platform::Accelerator& a) {
    // Shift and control on a virtual key give 1 + 4 + 8 = 13.
    return (a.virtKey ? 0x01u : 0u) | (a.shift ? 0x04u : 0u) | (a.control ? 0x08u : 0u) |
           (a.alt ? 0x10u : 0u);
}

} // namespace

TFrameMenu::TFrameMenu() {
    styleMap.rehash(kStyleBuckets);
    acceleratorMap.rehash(kAcceleratorBuckets);
    MakeRoundRadioMark();
}

TFrameMenu::~TFrameMenu() {
    // A menu set as the main one after this one stays in place; only the pointer to this object is
    // withdrawn.
    if (TheMainFrameMenu() == this) {
        TheMainFrameMenu() = nullptr;
    }
    platform::DestroyImageList(imageList);
}

bool TFrameMenu::AddToolbarImages(int number) {
    TDynArray<std::int32_t> commands;
    // The resource is checked first, so a toolbar with images of another size adds nothing to the
    // list.
    return ReadToolbarResource(number, &commands) && AddBitmapImages(number, commands);
}

bool TFrameMenu::ReadToolbarResource(int number, TDynArray<std::int32_t>* commands) {
    const platform::ToolbarResource* toolbar = platform::FindToolbar(number);
    if (toolbar == nullptr || toolbar->width != kImageWidth || toolbar->height != kImageHeight) {
        return false;
    }
    if (!commands->SetSize(static_cast<int>(toolbar->commands.size()))) {
        return false;
    }
    // The resource counts from 0 and the array from 1, hence the + 1.
    for (std::size_t i = 0; i < toolbar->commands.size(); ++i) {
        // stored as 16-bit words, widened without sign
        commands->At(static_cast<int>(i) + 1) = toolbar->commands[i] & 0xFFFF;
    }
    return true;
}

bool TFrameMenu::AddBitmapImages(int number, const TDynArray<std::int32_t>& commands) {
    platform::OwnedObject bitmap(platform::LoadBitmapResource(number));
    platform::BitmapInfo info;
    // The colours are mapped before the images are cut: the button-face colour is the mask colour
    // below, so the background has to carry it by then.
    if (!platform::MapButtonColours(bitmap.Get()) ||
        !platform::GetBitmapInfo(bitmap.Get(), &info) || info.height != kImageHeight) {
        return false;
    }
    // The first usable bitmap makes the list and notes the button-face colour it was made with,
    // which RebuildImages compares later.
    if (imageList == 0) {
        savedButtonFace = platform::SystemColour(platform::kColourButtonFace);
        imageList = platform::CreateImageList(kImageWidth, kImageHeight, true, 0, 10);
        if (imageList == 0) {
            return false;
        }
    }
    // The count before adding is the index of the first new image. With 10 images in the list, the
    // commands 100, 0, 101 get the images 10 and 11; the separator uses none.
    int first = platform::ImageCount(imageList);
    platform::AddMaskedImages(imageList, bitmap.Get(),
                              platform::SystemColour(platform::kColourButtonFace));
    for (int i = 1; i <= commands.Count(); ++i) {
        if (commands.At(i) == 0) {
            continue;
        }
        TMenuItemStyle style;
        style.imageIndex = first++;
        // Merging lets a command that already has an image keep it. The index has moved on all the
        // same, so the following commands still match their pictures.
        SetCommandStyle(static_cast<std::uint32_t>(commands.At(i)), style, true);
    }
    try {
        auto record = std::make_unique<TToolbarImageRecord>();
        record->bitmapNumber = number;
        record->commands = commands;
        toolbarList.push_back(std::move(record));
    } catch (const std::bad_alloc&) {
        // The images are in the list by now, so a failure to record them sets the error but does
        // not turn the answer to false.
        toolbarListError = 8;
    }
    return true;
}

bool TFrameMenu::SetCommandStyle(std::uint32_t command, const TMenuItemStyle& style, bool merge) {
    try {
        auto found = styleMap.find(command);
        if (merge && found != styleMap.end()) {
            // Image 3 stored and a style with image 7 merged in: the new flag and emphasis are
            // taken, the image stays 3. A stored -1 gives way to the new index.
            const std::int32_t kept = found->second.imageIndex;
            found->second = style;
            if (kept != -1) {
                found->second.imageIndex = kept;
            }
            return true;
        }
        styleMap[command] = style;
        return true;
    } catch (const std::bad_alloc&) {
        styleMapError = 8;
        return false;
    }
}

bool TFrameMenu::GetCommandStyle(std::uint32_t command, TMenuItemStyle* style) const {
    const auto found = styleMap.find(command);
    if (found == styleMap.end()) {
        return false;
    }
    *style = found->second;
    return true;
}

int TFrameMenu::GetCommandImage(std::uint32_t command) const {
    TMenuItemStyle style;
    return GetCommandStyle(command, &style) ? style.imageIndex : -1;
}

bool TFrameMenu::DrawCommandImage(int index, platform::Dc& dc, int x, int y, bool enabled) {
    if (index < 0 || index >= ImageCount()) {
        return false;
    }
    if (enabled) {
        return platform::DrawImage(imageList, index, dc, x, y);
    }
    // The disabled look is drawn from an icon made for this one call, which has to be destroyed
    // here.
    const platform::IconHandle icon = platform::ExtractIcon(imageList, index);
    const bool drawn = platform::DrawIcon(dc, x, y, icon, true);
    platform::DestroyIcon(icon);
    return drawn;
}

void TFrameMenu::RebuildImages() {
    if (platform::SystemColour(platform::kColourButtonFace) == savedButtonFace) {
        return;
    }
    // The records are moved out first because AddBitmapImages appends to toolbarList while the
    // loop runs. The style map is left alone: replaying the bitmaps in their old order gives the
    // images the indexes already stored there.
    std::vector<std::unique_ptr<TToolbarImageRecord>> records = std::move(toolbarList);
    toolbarList.clear();
    platform::DestroyImageList(imageList);
    imageList = 0;
    for (const auto& record : records) {
        AddBitmapImages(record->bitmapNumber, record->commands);
    }
}

bool TFrameMenu::LoadAccelerators(const platform::AcceleratorTable* table) {
    if (table == nullptr) {
        return false;
    }
    // An empty table still clears the old keys, while a null one leaves them as they were.
    acceleratorMap.clear();
    if (table->entries.empty()) {
        return false;
    }
    try {
        for (const platform::Accelerator& a : table->entries) {
            // Key code 65 with the virtual-key and control flags (1 + 8 = 9) becomes 0x00090041.
            // If two entries pack to the same key, the later one wins.
            const std::uint32_t key =
                (static_cast<std::uint32_t>(a.key) & 0xFFFFu) | (AcceleratorFlags(a) << 16);
            acceleratorMap[key] = a.command;
        }
    } catch (const std::bad_alloc&) {
        acceleratorMapError = 8;
    }
    acceleratorTable = table;
    return true;
}

std::int32_t TFrameMenu::LookUpAccelerator(std::uint32_t key) const {
    const auto found = acceleratorMap.find(key);
    return found == acceleratorMap.end() ? 0 : found->second;
}

// Gets the mark's bitmap by setting a radio item on a throwaway menu and reading the bitmap back
// from it, then paints into that bitmap. Without a bitmap nothing is drawn.
void TFrameMenu::MakeRoundRadioMark() {
    platform::ObjectHandle mark = 0;
    {
        TMenu probe;
        probe.AttachMenu(platform::CreatePopupMenu(), true);
        probe.AppendItem("", 1);
        TMenuCmdUI ui(probe.GetSafeHmenu(), 0);
        ui.SetRadio(true);
        platform::MenuItemInfo info;
        if (probe.GetItemInfo(false, 1, platform::kMiimCheckMarks, &info, nullptr)) {
            mark = info.checkedBitmap;
        }
    }
    platform::BitmapInfo info;
    if (mark == 0 || !platform::GetBitmapInfo(mark, &info)) {
        return;
    }
    const int w = info.width;
    const int h = info.height;
    platform::MemoryDevice dc;
    const platform::ObjectHandle previousBitmap = dc.SelectObject(mark);
    dc.FillRect({0, 0, w, h}, platform::GetStockObject(platform::kStockWhiteBrush));
    const platform::ObjectHandle previousPen =
        dc.SelectObject(platform::GetStockObject(platform::kStockBlackPen));
    const platform::ObjectHandle previousBrush =
        dc.SelectObject(platform::GetStockObject(platform::kStockBlackBrush));
    // The disc is centred: a 13 pixel wide mark gives dx = 4 and an ellipse from 4 to 9, a 16
    // pixel one from 6 to 10.
    const int dx = w / 2 - 2;
    const int dy = h / 2 - 2;
    dc.Ellipse({dx, dy, w - dx, h - dy});
    // The earlier objects go back in reverse order, so that the device no longer holds the mark
    // when it goes out of scope.
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBitmap);
}

int TFrameMenu::ImageCount() const {
    const int count = platform::ImageCount(imageList);
    // A negative count is taken as 0, which makes DrawCommandImage refuse every index.
    return count < 0 ? 0 : count;
}

TFrameMenu* MainFrameMenu() {
    return TheMainFrameMenu();
}

void SetMainFrameMenu(TFrameMenu* menu) {
    TheMainFrameMenu() = menu;
}

bool IsOwnerDrawOn() {
    return MainFrameMenu() != nullptr && MainFrameMenu()->IsOwnerDraw();
}
