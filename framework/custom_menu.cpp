// Owner-drawn menus: converting and restoring items, measuring and drawing them.
#include "framework/custom_menu.h"

#include <algorithm>
#include <new>
#include <set>

#include "framework/debug_trace.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/font.h"
#include "platform/image_list.h"
#include "platform/list_control.h"

namespace {

// Converts menu items to owner-drawn ones, puts them back, and measures and paints them.
// TCustomMenu lets TMenu change the platform menu first and then keeps its own list in step, so
// that the item at position p belongs to records[p - 1]. Conversion saves the item's type, data
// word and text in its record and stores the record's address as the new data word. Measuring and
// drawing work from such a record rather than from the menu object. Restoring has to happen while
// the handle is still attached and the records still exist.
constexpr int kImageWidth = TFrameMenu::kImageWidth;
constexpr int kImageHeight = TFrameMenu::kImageHeight;
constexpr int kMargin = TCustomMenu::kMargin;

// The records alive now: a data word is read as a record only when it is one of them.
std::set<const TCustomItemData*>& LiveRecords() {
    // Allocated once and not deleted, so a record destroyed late, during program exit, still finds
    // a valid set to remove itself from.
    static auto* records = new std::set<const TCustomItemData*>;
    return *records;
}

platform::Colour Sys(std::int32_t index) {
    return platform::SystemColour(index);
}

// Item state passed between the drawing steps.
struct ItemState {
    const TCustomItemData* record = nullptr;
    bool enabled = true;
    bool selected = false;
    bool checked = false;
};

void FillColour(platform::Dc& dc, const platform::Rect& rect, platform::Colour colour) {
    const platform::Brush brush(colour);
    dc.FillRect(rect, brush.Get());
}

// A one-pixel frame: colour a along the top and left, colour b along the bottom and right.
void FrameEdge(platform::Dc& dc, const platform::Rect& r, platform::Colour topLeft,
               platform::Colour bottomRight) {
    // Rectangles exclude their right and bottom edges, and the first two strips stop one pixel
    // short. For {0, 0, 10, 10} the top strip covers x 0 to 8 and the left strip y 0 to 8, so the
    // top-right and bottom-left corners take the bottomRight colour.
    FillColour(dc, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    FillColour(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    FillColour(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    FillColour(dc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void SunkenOuterEdge(platform::Dc& dc, const platform::Rect& r) {
    FrameEdge(dc, r, Sys(platform::kColourButtonShadow), Sys(platform::kColourButtonHighlight));
}

void RaisedInnerEdge(platform::Dc& dc, const platform::Rect& r) {
    FrameEdge(dc, r, Sys(platform::kColourButtonHighlight), Sys(platform::kColourButtonShadow));
}

// An etched line along the top of the rectangle: shadow, with the highlight below it.
void EtchedTopEdge(platform::Dc& dc, const platform::Rect& r) {
    FillColour(dc, {r.left, r.top, r.right, r.top + 1}, Sys(platform::kColourButtonShadow));
    FillColour(dc, {r.left, r.top + 1, r.right, r.top + 2}, Sys(platform::kColourButtonHighlight));
}

platform::LogicalFont MakeItemFont(const TMenuItemStyle& style) {
    platform::LogicalFont font = platform::MenuFont();
    // Bold is only ever added: a menu font that is already heavy keeps its weight. Underline and
    // italic are set both ways and override whatever the menu font had.
    if (style.bold != 0) {
        font.weight = 700;
    }
    font.underline = style.underline != 0 ? 1 : 0;
    font.italic = style.italic != 0 ? 1 : 0;
    return font;
}

// The text as drawn: "&&" gives "&", a single "&" is dropped and marks the next character.
std::string WithoutMnemonic(const std::string& text, std::size_t* mnemonic) {
    // "Save &As && &Quit" becomes "Save As & Quit" with the mnemonic at index 5, the length of the
    // shown text when the A is reached. The later "&Q" loses its "&" but does not move the
    // mnemonic. With no marked character the index stays npos.
    std::string shown;
    *mnemonic = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && *mnemonic == std::string::npos) {
                *mnemonic = shown.size();
            }
        } else if (text[i] == '&') {
            // Reached only for an "&" that ends the text: there is no character after it to mark,
            // so it is dropped.
            continue;
        }
        shown += text[i];
    }
    return shown;
}

// The part before the first tab left-aligned with its mnemonic underlined, the part after it
// right-aligned, both vertically centred on one line.
void DrawTextWithAccelerator(platform::Dc& dc, const std::string& text, const platform::Rect& r,
                             platform::Colour colour) {
    const platform::Colour previous = dc.SetTextColour(colour);
    const std::size_t tab = text.find('\t');
    std::size_t mnemonic = std::string::npos;
    // Only the part before the tab is stripped of "&"; the accelerator text after it is drawn as
    // it stands. Without a tab, substr(0, npos) takes the whole text.
    const std::string left = WithoutMnemonic(text.substr(0, tab), &mnemonic);
    int width = 0;
    int height = 0;
    // A blank stands in for an empty left part so that the line still has a height to centre by.
    // In a rectangle 20 high, a 14-pixel text starts 3 pixels below the top.
    dc.GetTextExtent(left.empty() ? std::string(" ") : left, &width, &height);
    const int y = r.top + (r.bottom - r.top - height) / 2;
    dc.TextOut({r.left, y}, left);
    if (mnemonic != std::string::npos) {
        int before = 0;
        int charWidth = 0;
        // The underline starts after the measured width of the characters before the mnemonic and
        // is as wide as the mnemonic itself. Overwriting height here does no harm, since y is
        // already fixed and both parts share it.
        dc.GetTextExtent(left.substr(0, mnemonic), &before, &height);
        dc.GetTextExtent(left.substr(mnemonic, 1), &charWidth, &height);
        platform::TextMetrics metrics;
        dc.GetTextMetrics(&metrics);
        // The ascent reaches from the top of the text to its baseline, so the line lies just below
        // the baseline.
        const int line = y + metrics.ascent + 1;
        FillColour(dc, {r.left + before, line, r.left + before + charWidth, line + 1}, colour);
    }
    if (tab != std::string::npos) {
        const std::string right = text.substr(tab + 1);
        dc.GetTextExtent(right, &width, &height);
        dc.TextOut({r.right - width, y}, right);
    }
    dc.SetTextColour(previous);
}

void DrawItemText(platform::Dc& dc, const platform::Rect& r, const ItemState& state) {
    const platform::Colour grey = Sys(platform::kColourGreyText);
    const platform::Colour colour = !state.enabled   ? grey
                                    : state.selected ? Sys(platform::kColourHighlightText)
                                                     : Sys(platform::kColourMenuText);
    // The font object must outlive its selection into the device: the previous font is selected
    // back at the end, before this one is destroyed.
    const platform::Font font(MakeItemFont(state.record->style));
    const platform::ObjectHandle previousFont = dc.SelectObject(font.Get());
    const std::int32_t previousMode = dc.SetBackgroundMode(platform::kBackTransparent);
    // Disabled text gets its embossed look from a highlight copy one pixel down and to the right,
    // drawn first so that the grey text lies over it. On a selected item the copy is left out,
    // unless grey equals the selection colour and the text would vanish into the background
    // without it.
    if (!state.enabled && (!state.selected || grey == Sys(platform::kColourHighlight))) {
        const platform::Rect shifted{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
        DrawTextWithAccelerator(dc, state.record->text, shifted,
                                Sys(platform::kColourButtonHighlight));
    }
    DrawTextWithAccelerator(dc, state.record->text, r, colour);
    dc.SetBackgroundMode(previousMode);
    dc.SelectObject(previousFont);
}

void DrawItemImage(platform::Dc& dc, const platform::Rect& box, int image, const ItemState& state) {
    // Used without a null check: DrawCustomItem comes here only with an image index of 0 or more,
    // which it can only have got from an existing main frame menu.
    TFrameMenu* frameMenu = MainFrameMenu();
    const int x = box.left + (box.right - box.left - kImageWidth) / 2;
    const int y = box.top + (box.bottom - box.top - kImageHeight) / 2;
    // A disabled image is drawn straight onto the item, with neither a box background nor an edge.
    if (!state.enabled) {
        frameMenu->DrawCommandImage(image, dc, x, y, false);
        return;
    }
    // The background goes first because the edge and the image are painted over it. A checked item
    // takes the lighter colour only while it is not selected, and its sunken edge wins over the
    // raised one of a selection.
    FillColour(dc, box,
               state.checked && !state.selected ? Sys(platform::kColour3dLight)
                                                : Sys(platform::kColourMenu));
    if (state.checked) {
        SunkenOuterEdge(dc, box);
    } else if (state.selected) {
        RaisedInnerEdge(dc, box);
    }
    frameMenu->DrawCommandImage(image, dc, x, y, true);
}

void DrawCheckBitmap(platform::Dc& dc, const platform::Rect& box, platform::ObjectHandle bitmap,
                     const ItemState& state) {
    // A menu item without a bitmap of its own has 0 here and gets the platform's standard check
    // mark.
    if (bitmap == 0) {
        bitmap = platform::CheckMarkBitmap();
    }
    platform::BitmapInfo info;
    if (!platform::GetBitmapInfo(bitmap, &info)) {
        return;
    }
    const int boxWidth = box.right - box.left;
    const int boxHeight = box.bottom - box.top;
    // Half the spare room on each side, negative when the bitmap is larger than the box. A
    // 12-pixel bitmap in a 20-pixel box gives dx = 4 and is drawn 4 pixels in; a 28-pixel one
    // gives dx = -4, and copying starts at source column 4, which shows its middle 20 columns.
    const int dx = (boxWidth - info.width) / 2;
    const int dy = (boxHeight - info.height) / 2;
    platform::Rect destination{box.left, box.top, box.right, box.bottom};
    platform::Point source{0, 0};
    if (info.width < boxWidth) {
        destination = {box.left + dx, box.top + dy, box.left + dx + info.width,
                       box.top + dy + info.height};
    } else {
        source = {-dx, -dy};
    }
    const int width = destination.right - destination.left;
    const int height = destination.bottom - destination.top;
    if (!state.enabled) {
        platform::DrawBitmapDisabled(dc, destination.left, destination.top, bitmap,
                                     {source.x, source.y, source.x + width, source.y + height});
    } else {
        platform::MemoryDevice memory(dc);
        const platform::ObjectHandle previousBitmap = memory.SelectObject(bitmap);
        // When a monochrome bitmap is copied to a colour device, its 1 bits take the destination's
        // background colour, so this call decides the colour around the mark.
        const platform::Colour previousBack = dc.SetBackColour(
            state.selected ? Sys(platform::kColourMenu) : Sys(platform::kColour3dLight));
        dc.BitBlt({destination.left, destination.top}, width, height, memory, source,
                  platform::kOpSrcCopy);
        dc.SetBackColour(previousBack);
        // The bitmap belongs to the menu or the platform, so it is selected out again before the
        // memory device goes away.
        memory.SelectObject(previousBitmap);
    }
    SunkenOuterEdge(dc, destination);
}

} // namespace

TCustomItemData::TCustomItemData() {
    // Each constructor registers its own address, which is why the copy constructor is written
    // out: a defaulted one would leave the copy unregistered. Assignment changes no address and
    // needs no such step.
    LiveRecords().insert(this);
}

TCustomItemData::TCustomItemData(const TCustomItemData& other)
    : marker(other.marker), converted(other.converted), command(other.command),
      savedType(other.savedType), savedData(other.savedData), text(other.text), style(other.style),
      spare(other.spare) {
    LiveRecords().insert(this);
}

TCustomItemData::~TCustomItemData() {
    LiveRecords().erase(this);
}

bool IsCustomItemData(std::uintptr_t data) {
    if (data == 0) {
        return false;
    }
    const auto* record = reinterpret_cast<const TCustomItemData*>(data);
    // The set is searched by address alone, before the marker is read. The order matters: a data
    // word can be an arbitrary number set by other code, and reading through it could crash.
    return LiveRecords().count(record) != 0 && record->marker == TCustomItemData::kMarker;
}

TCustomMenu::~TCustomMenu() {
    // Ownership and handle are read first because RestoreAll detaches the menu, after which
    // neither can be asked for. The menu is destroyed last, when its items no longer point to
    // records.
    const bool owned = OwnsMenu();
    const platform::MenuHandle handle = GetSafeHmenu();
    RestoreAll();
    records.clear();
    if (owned) {
        platform::DestroyMenu(handle);
    }
}

bool TCustomMenu::LoadFromResource(int number) {
    return TMenu::LoadFromResource(number) && MakeAllOwnerDrawn();
}

bool TCustomMenu::AttachMenu(platform::MenuHandle handle, bool ownsMenu) {
    return TMenu::AttachMenu(handle, ownsMenu) && MakeAllOwnerDrawn();
}

platform::MenuHandle TCustomMenu::DetachMenu() {
    // Taken before RestoreAll, which leaves this object without a handle.
    const platform::MenuHandle handle = GetSafeHmenu();
    RestoreAll();
    return handle;
}

bool TCustomMenu::FindCommand(int /*command*/, TMenu* /*out*/, int* /*position*/) {
    return false;
}

bool TCustomMenu::GetPopup(int /*position*/, TMenu* /*out*/) {
    return false;
}

std::string TCustomMenu::GetItemText(int position) {
    TCustomItemData record;
    bool ownerDrawn = false;
    // A converted item's text comes from its record; other items, popups among them, are answered
    // by the base class.
    if (GetCustomData(position, &record, &ownerDrawn) && ownerDrawn) {
        return record.text;
    }
    return TMenu::GetItemText(position);
}

bool TCustomMenu::InsertPopup(int position, const std::string& title, TMenu* popup) {
    if (!TMenu::InsertPopup(position, title, popup)) {
        return false;
    }
    // The base class has already inserted the item, so PlaceOf works with the new count. A false
    // result can therefore also mean that the item is in the menu but could not be converted.
    return ConvertNewItem(PlaceOf(position));
}

bool TCustomMenu::AppendPopup(const std::string& title, TMenu* popup) {
    return TMenu::AppendPopup(title, popup) && ConvertNewItem(ItemCount());
}

bool TCustomMenu::DeleteItem(int position) {
    if (!TMenu::DeleteItem(position)) {
        return false;
    }
    // The record goes only after the platform item has gone. A failed deletion thus leaves both
    // lists as they were, and no item is left with the address of a destroyed record.
    if (position >= 1 && position <= RecordCount()) {
        records.erase(records.begin() + (position - 1));
    }
    return true;
}

bool TCustomMenu::InsertItem(int position, const std::string& text, int command) {
    if (!TMenu::InsertItem(position, text, command)) {
        return false;
    }
    return ConvertNewItem(PlaceOf(position));
}

bool TCustomMenu::InsertSeparator(int position) {
    if (!TMenu::InsertSeparator(position)) {
        return false;
    }
    return ConvertNewItem(PlaceOf(position));
}

bool TCustomMenu::AppendItem(const std::string& text, int command) {
    return TMenu::AppendItem(text, command) && ConvertNewItem(ItemCount());
}

bool TCustomMenu::AppendSeparator() {
    return TMenu::AppendSeparator() && ConvertNewItem(ItemCount());
}

int TCustomMenu::PlaceOf(int position) const {
    // Expects the item to be in the menu already. Inserting at 0 into a menu of three items makes
    // the count 4, so the answer is 4, the last place.
    return position >= 1 && position <= ItemCount() ? position : ItemCount();
}

bool TCustomMenu::InsertRecord(int position) {
    // With three records, position 9 is clamped to 4, which appends, and position 0 to 1, which
    // puts the record in front.
    const int place = std::clamp(position, 1, RecordCount() + 1);
    try {
        records.insert(records.begin() + (place - 1), std::make_unique<TCustomItemData>());
        return true;
    } catch (const std::bad_alloc&) {
        error = 8;
        return false;
    }
}

bool TCustomMenu::ConvertNewItem(int position) {
    // The record is inserted first because MakeItemOwnerDrawn looks it up by position, and the
    // records of later items must move up as the items did.
    return InsertRecord(position) && MakeItemOwnerDrawn(position);
}

bool TCustomMenu::GetCustomData(int position, TCustomItemData* record, bool* ownerDrawn) const {
    platform::MenuItemInfo info;
    if (!GetItemInfo(false, position, platform::kMiimType | platform::kMiimData, &info, nullptr)) {
        *ownerDrawn = false;
        return false;
    }
    *ownerDrawn = (info.type & platform::kMftOwnerDraw) != 0;
    // On this path ownerDrawn is already set and record is untouched, so a caller can tell an item
    // drawn by someone else from an ordinary one.
    if (!IsCustomItemData(info.data)) {
        return false;
    }
    const auto* found = reinterpret_cast<const TCustomItemData*>(info.data);
    // A mismatch means that items were added or removed without going through this class. It is
    // only traced: the copy below follows the data word, not the position.
    if (position >= 1 && position <= RecordCount() &&
        records[static_cast<std::size_t>(position - 1)].get() != found) {
        DebugTrace("TCustomMenu::GetCustomData: Item data has moved. Added/Deleted items?");
    }
    *record = *found;
    return true;
}

bool TCustomMenu::MakeItemOwnerDrawn(int position) {
    if (position < 1 || position > RecordCount()) {
        return false;
    }
    TCustomItemData* record = records[static_cast<std::size_t>(position - 1)].get();
    const std::uint32_t id = platform::MenuItemId(GetSafeHmenu(), position - 1);
    // Popup items stay as the platform draws them. Their default record remains in the list merely
    // to keep positions aligned, and the result counts as success.
    if (id == platform::kMenuPopupId) {
        return true;
    }
    TMenuItemStyle style;
    // Separators and other items without a positive command id keep the default style, as do all
    // items when there is no main frame menu.
    if (static_cast<std::int32_t>(id) > 0 && MainFrameMenu() != nullptr &&
        MainFrameMenu()->GetCommandStyle(id, &style)) {
        record->style = style;
    }
    platform::MenuItemInfo info;
    std::string text;
    if (!GetItemInfo(false, position, platform::kMiimType | platform::kMiimData, &info, &text)) {
        return false;
    }
    record->savedType = info.type;
    record->savedData = info.data;
    record->text = text;
    record->command = static_cast<std::int32_t>(id);
    record->converted = 1;
    platform::MenuItemInfo converted;
    converted.type = info.type | platform::kMftOwnerDraw;
    // The address stays valid when the list grows or shifts, because the vector moves the owning
    // pointers and not the records.
    converted.data = reinterpret_cast<std::uintptr_t>(record);
    return SetItemInfo(false, position, platform::kMiimType | platform::kMiimData, converted, {});
}

bool TCustomMenu::RestoreItem(int position) {
    // Works on a copy, which holds the text, type and data word to hand back; the record itself
    // stays in the list until the caller removes it.
    TCustomItemData copy;
    bool ownerDrawn = false;
    if (!GetCustomData(position, &copy, &ownerDrawn)) {
        return false;
    }
    platform::MenuItemInfo info;
    info.data = copy.savedData;
    std::uint32_t mask = platform::kMiimData;
    // If the item has meanwhile stopped being owner-drawn, its present type is kept and only the
    // data word is put back.
    if (ownerDrawn) {
        mask |= platform::kMiimType;
        info.type = copy.savedType;
    }
    SetItemInfo(false, position, mask, info, copy.text);
    return true;
}

bool TCustomMenu::MakeAllOwnerDrawn() {
    if (GetSafeHmenu() == 0) {
        return true;
    }
    const int count = ItemCount();
    try {
        // Existing records keep their places; resize adds null entries for further items, and the
        // loop below fills them.
        records.resize(static_cast<std::size_t>(count));
        for (auto& record : records) {
            if (record == nullptr) {
                record = std::make_unique<TCustomItemData>();
            }
        }
    } catch (const std::bad_alloc&) {
        error = 8;
        return false;
    }
    bool result = true;
    // Stops at the first item that cannot be converted; the items before it stay converted.
    for (int p = 1; p <= count && result; ++p) {
        result = MakeItemOwnerDrawn(p);
    }
    return result;
}

bool TCustomMenu::RestoreAll() {
    // A destroyed menu has no items to restore. The records are not cleared here, but the
    // destructor still clears them.
    if (!platform::IsMenu(GetSafeHmenu())) {
        TMenu::DetachMenu();
        return false;
    }
    for (int p = 1; p <= ItemCount(); ++p) {
        // The result is not checked, since false is normal for popups and other items that carry
        // no record.
        RestoreItem(p);
    }
    TMenu::DetachMenu();
    records.clear();
    return true;
}

bool MeasureCustomItem(const TCustomItemData& record, int* width, int* height) {
    const int barHeight = platform::MenuBarHeight();
    if (record.savedType & platform::kMftSeparator) {
        *height = barHeight / 2;
        *width = 0;
        return true;
    }
    platform::ScreenDevice screen;
    const platform::Font font(MakeItemFont(record.style));
    const platform::ObjectHandle previous = screen.SelectObject(font.Get());
    std::size_t mnemonic = 0;
    int textWidth = 0;
    int textHeight = 0;
    screen.GetTextExtent(WithoutMnemonic(record.text, &mnemonic), &textWidth, &textHeight);
    screen.SelectObject(previous);
    const bool hasTab = record.text.find('\t') != std::string::npos;
    *height = std::max(barHeight, textHeight);
    *width = textWidth + kMargin + 2 * (kMargin + kImageWidth) + (hasTab ? *height : 0) -
             (platform::MenuCheckWidth() - 1);
    return true;
}

bool DrawCustomItem(const TCustomItemData& record, const platform::DrawItemRequest& request) {
    platform::Dc& dc = *request.dc;
    const platform::Rect& r = request.itemRect;
    if (record.savedType & platform::kMftSeparator) {
        // The etched line starts at half height: an item from 40 to 50 gets its shadow at 45 and
        // its highlight at 46.
        EtchedTopEdge(dc, {r.left, r.top + (r.bottom - r.top) / 2, r.right, r.bottom});
        return true;
    }
    ItemState state;
    state.record = &record;
    state.enabled = (request.itemState & platform::kOdsGreyed) == 0;
    state.selected = (request.itemState & platform::kOdsSelected) != 0;
    state.checked = (request.itemState & platform::kOdsChecked) != 0;

    const int itemHeight = r.bottom - r.top;
    // Square for tall items, but never narrower than an image with its margin.
    const int boxWidth = std::max(itemHeight, kMargin + kImageWidth);
    const platform::Rect box{r.left, r.top, r.left + boxWidth, r.bottom};
    bool boxDrawn = false;
    const int image =
        MainFrameMenu() != nullptr
            ? MainFrameMenu()->GetCommandImage(static_cast<std::uint32_t>(record.command))
            : -1;
    if (image >= 0) {
        DrawItemImage(dc, box, image, state);
        boxDrawn = true;
    } else {
        platform::MenuItemInfo marks;
        marks.mask = platform::kMiimCheckMarks;
        // The item is looked up by command id, not by position, as the request's menu may be any
        // menu that holds it.
        platform::GetMenuItemInfo(request.menu, static_cast<std::uint32_t>(record.command), false,
                                  &marks);
        if (state.checked || marks.uncheckedBitmap != 0) {
            DrawCheckBitmap(dc, box, state.checked ? marks.checkedBitmap : marks.uncheckedBitmap,
                            state);
            boxDrawn = true;
        }
    }
    // A select action without the selected state means that the highlight has just left the item,
    // so the menu colour is painted to wipe it out. The fill starts right of the box when
    // something was drawn there, which keeps the image or mark visible.
    if (state.selected || request.itemAction == platform::kOdaSelect) {
        FillColour(dc, {boxDrawn ? box.right : r.left, r.top, r.right, r.bottom},
                   state.selected ? Sys(platform::kColourHighlight) : Sys(platform::kColourMenu));
    }
    // Comes after the fill because text is drawn with a transparent background. The text column
    // starts at the same place whether or not a box was drawn.
    DrawItemText(dc, {r.left + boxWidth + 2, r.top, r.right - 16, r.bottom}, state);
    return true;
}
