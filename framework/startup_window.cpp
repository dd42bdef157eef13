// The start-up window, the About dialog and the picture they share.
#include "framework/startup_window.h"

#include "drawing/graphics_port.h"
#include "drawing/offscreen_dc.h"
#include "drawing/text_style.h"
#include "foundation/string_list.h"
#include "foundation/system_info.h"
#include "foundation/text_list.h"
#include "framework/small_dialogs.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/draw_objects.h"
#include "platform/font.h"
#include "platform/resources.h"
#include "platform/window_surface.h"

namespace {

// Shows a picture with titles and a status line, either in a modeless start-up window or in the
// About dialog. Both own a painter that must load its picture first, because the pane and the text
// boxes take their size from it. The pane's window procedure finds the painter through the
// window's user data and paints through an offscreen buffer. During start-up the host holds the
// window; status calls change the text, mark its rectangle for repainting and pump messages so
// that it appears.
constexpr int kStartupTemplate = 669;
constexpr int kAboutTemplate = 5051;
constexpr int kLinkStatic = 5052;
constexpr int kSysInfoButton = 5054;
constexpr int kVersionString = 666;
constexpr int kProgramTitleString = 57344;
constexpr int kAppStartingCursor = 32650;

// Each edge has its own offset, so a record can resize a box as well as move it: left 185 with
// offset 10 becomes 195 while the right edge stays.
platform::Rect Offset(const platform::Rect& r, const platform::Rect& by) {
    return {r.left + by.left, r.top + by.top, r.right + by.right, r.bottom + by.bottom};
}

void DrawBox(platform::Dc& dc, const platform::LogicalFont& font, platform::Colour colour,
             const platform::Rect& rect, const std::string& text) {
    const platform::OwnedObject made(platform::CreateFontObject(font));
    const platform::ObjectHandle previous = dc.SelectObject(made.Get());
    const platform::Colour previousColour = dc.SetTextColour(colour);
    const std::int32_t previousMode = dc.SetBackgroundMode(platform::kBackTransparent);
    TextBoxRecord box;
    box.rect = rect;
    box.text = text;
    DrawTextBox(dc, box);
    dc.SetBackgroundMode(previousMode);
    dc.SetTextColour(previousColour);
    // The earlier font goes back before `made` leaves scope, since a font should not be destroyed
    // while a device context has it selected. Mode and colour are restored too, so calls do not
    // affect one another.
    dc.SelectObject(previous);
}

std::int32_t TextWidthIn(platform::Dc& dc, const platform::LogicalFont& font,
                         const std::string& text) {
    const platform::OwnedObject made(platform::CreateFontObject(font));
    const platform::ObjectHandle previous = dc.SelectObject(made.Get());
    int width = 0;
    int height = 0;
    dc.GetTextExtent(text, &width, &height);
    // Put back here for the same reason as in DrawBox: the measuring font ends with this function.
    dc.SelectObject(previous);
    return width;
}

constexpr std::int32_t kTitleHeight = 50;
constexpr std::int32_t kSmallestTitleHeight = 12;

} // namespace

platform::LogicalFont StartupTitleFont(std::int32_t height) {
    platform::LogicalFont font;
    font.height = height;
    font.weight = 700;
    font.pitchAndFamily = 0x12; // variable pitch, roman family
    const char face[] = "Times New Roman";
    // The copy includes the terminating zero, 16 characters in all; another face name must also
    // fit the array.
    std::copy(std::begin(face), std::end(face), font.faceName.begin());
    return font;
}

void FillDefaultStartupInfo(StartupInfo* info) {
    *info = StartupInfo{};
    // The record has just been reset, so a host that sets its own fields must do so after calling
    // this.
    info->pictureId = 666;
    info->versionText = LoadTableString(kVersionString);
}

// ---- the painter ----

bool TStartupPicture::Load() {
    // Loads at most once. A failure leaves the flag at 0, so a later call tries again.
    if (loaded == 0 && picture.LoadFromResourceId(record.pictureId)) {
        loaded = 1;
    }
    return loaded != 0;
}

// Load must have succeeded first, as the pane takes the picture's size. The pane keeps a plain
// pointer to this painter, which therefore has to outlive it.
platform::Window* TStartupPicture::CreatePane(platform::Window* parent) {
    platform::RegisterWindowClass({"StartupPicturePane", PaneProcedure, 0x00FFFFFF, nullptr});
    platform::WindowCreation creation;
    creation.className = "StartupPicturePane";
    creation.style = platform::kWsChild | platform::kWsVisible;
    creation.rect = {0, 0, Width(), Height()};
    creation.parent = parent;
    platform::Window* pane = platform::CreateWindowOfClass(creation);
    if (pane != nullptr) {
        // Messages sent during creation arrive before this line and find no painter, which is why
        // PaneProcedure tests for null.
        pane->SetUserData(this);
    }
    Bind(pane);
    return pane;
}

// A dialog's own surface is not shown, so the picture is painted in a pane.
std::intptr_t TStartupPicture::PaneProcedure(platform::Window* window, unsigned code,
                                             std::uintptr_t wParam, std::intptr_t lParam) {
    auto* painter = static_cast<TStartupPicture*>(window->UserData());
    switch (code) {
    case platform::kWmPaint:
        if (painter != nullptr) {
            painter->Paint(window->Surface().Device(), window->Surface().UpdateBox());
            // Marks the area as painted even when Paint returned early; otherwise the system would
            // keep sending paint messages.
            window->Validate();
            window->Surface().ReleaseDevice();
            return 0;
        }
        break;
    case platform::kWmEraseBackground:
        // Claims the background is erased. Paint copies a finished image over it, so a separate
        // erase would only flicker.
        return 1;
    case platform::kWmLButtonDown:
    case platform::kWmSetCursor:
        // The pane covers the dialog's surface, so clicks and cursor requests must be handed up
        // for the dialog to act on them.
        if (platform::IsWindow(window->Parent())) {
            return platform::SendMessageTo(window->Parent(), code, wParam, lParam);
        }
        break;
    default:
        break;
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

void TStartupPicture::Forget() {
    // Only drops the reference and the loaded mark, after which IsShowing is false; the window is
    // not destroyed here.
    window = nullptr;
    loaded = 0;
}

bool TStartupPicture::IsShowing() const {
    return loaded != 0 && platform::IsWindow(window) && window->IsVisible();
}

int TStartupPicture::Width() const {
    return picture.Description().width;
}

int TStartupPicture::Height() const {
    const int h = picture.Description().height;
    // Bitmap heights are negative when rows are stored top-down; the layout needs the plain size.
    return h < 0 ? -h : h;
}

platform::Rect TStartupPicture::StatusRect() const {
    // With a picture 400 wide and zero offsets this is 185, 100, 400, 115.
    return Offset({185, 100, Width(), 115}, record.statusOffsets);
}

platform::Rect TStartupPicture::TitleRect() const {
    return Offset({175, 20, Width(), 70}, record.textOffsets);
}

std::int32_t TStartupPicture::TitleFontHeight(platform::Dc& dc) const {
    const platform::Rect r = TitleRect();
    std::int32_t height = kTitleHeight;
    // Shrinks from 50 in steps of 2 until the title fits. If 50 and 48 are too wide and 46 fits,
    // the answer is 46. At 12 it stops, even if the title is still too wide.
    while (height > kSmallestTitleHeight &&
           TextWidthIn(dc, StartupTitleFont(height), record.titleText) > r.right - r.left) {
        height -= 2;
    }
    return height;
}

platform::Rect TStartupPicture::SecondLineRect() const {
    const platform::Rect& t = record.textOffsets;
    // Uses the title's offsets, so the two lines move together. With zero offsets it starts at 70,
    // where the title box ends.
    return {t.left + 175, t.top + 70, Width() + t.right, t.bottom + 90};
}

void TStartupPicture::DrawTitles(platform::Dc& dc) const {
    if (!record.titleText.empty()) {
        DrawBox(dc, StartupTitleFont(TitleFontHeight(dc)), record.titleColour, TitleRect(),
                record.titleText);
    }
    std::string second = record.versionText;
    if (!second.empty() && !record.secondLineText.empty()) {
        // The gap is added only between two non-empty parts, so either one alone starts at the
        // left edge.
        second += "     ";
    }
    second += record.secondLineText;
    if (!second.empty()) {
        DrawBox(dc, StartupTitleFont(16), record.titleColour, SecondLineRect(), second);
    }
}

void TStartupPicture::DrawStatus(platform::Dc& dc) {
    if (record.statusFlag == 0 || record.statusText.empty()) {
        return;
    }
    const platform::Rect status = StatusRect();
    // Text is drawn with a transparent background, so without this the new status would appear on
    // top of the old one.
    picture.Draw(dc, &status, &status, 0, true); // erases the previous status
    LogicalFont stock;
    platform::LogicalFont font;
    // The system's interface font is preferred; the fallback is the title face at height 14 and
    // normal weight.
    if (GetStockGuiFont(&stock)) {
        font = stock;
    } else {
        font = StartupTitleFont(14);
        font.weight = 400;
    }
    DrawBox(dc, font, record.statusColour, status, record.statusText);
}

void TStartupPicture::Paint(platform::Dc& windowDc, const platform::Rect& damaged) {
    if (!IsShowing()) {
        return;
    }
    // Everything is composed offscreen and copied once, so the user does not see the picture
    // without its text.
    TOffscreenDC buffer({Width(), Height()}, &windowDc, false);
    if (!buffer.IsValid()) {
        return;
    }
    const auto inside = [](const platform::Rect& a, const platform::Rect& b) {
        return a.left >= b.left && a.top >= b.top && a.right <= b.right && a.bottom <= b.bottom;
    };
    const auto apart = [](const platform::Rect& a, const platform::Rect& b) {
        // Boxes that merely touch count as apart, because right and bottom edges lie outside a
        // rectangle.
        return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
    };
    const platform::Rect status = StatusRect();
    // The titles lie outside the status line and stay as painted.
    const bool statusOnly = inside(damaged, status) && apart(status, TitleRect()) &&
                            apart(status, SecondLineRect());
    // With zero offsets the status starts at 100, below the second line's end at 90, so damage
    // within it redraws just that strip. A status top offset of -15 gives 85, which overlaps the
    // second line, and the whole picture is redrawn.
    const platform::Rect redrawn = statusOnly ? status : platform::Rect{0, 0, Width(), Height()};
    if (picture.Draw(buffer, &redrawn, &redrawn, 0, true)) {
        if (!statusOnly) {
            DrawTitles(buffer);
        }
        DrawStatus(buffer);
    }
    windowDc.BitBlt({redrawn.left, redrawn.top}, redrawn.right - redrawn.left,
                    redrawn.bottom - redrawn.top, buffer, {redrawn.left, redrawn.top},
                    platform::kOpSrcCopy);
    buffer.Release();
}

// ---- the start-up window ----

TStartupWindow::TStartupWindow(const StartupInfo& info)
    : TModelessUpdateDialog(kStartupTemplate, nullptr, 1), painter(info) {}

bool TStartupWindow::OnInitDialog() {
    const bool result = TModelessUpdateDialog::OnInitDialog();
    platform::Window* w = GetSafeHwnd();
    // Sized before centring, which depends on the size. The picture must be loaded by now;
    // CreateStartupWindow sees to that.
    w->Move({0, 0, painter.Width(), painter.Height()}, false);
    w->CentreOver(nullptr);
    painter.CreatePane(w);
    return result;
}

std::intptr_t TStartupWindow::WindowProc(unsigned code, std::uintptr_t wParam,
                                         std::intptr_t lParam) {
    switch (code) {
    case platform::kWmLButtonDown:
        if (painter.IsShowing()) {
            // Closes the window but leaves the object and the host's pointer in place, so
            // CloseStartupWindow is still needed.
            CloseModeless();
        }
        return 0;
    case platform::kWmSetCursor:
        if (platform::CursorHandle cursor = platform::LoadCursor(kAppStartingCursor)) {
            GetSafeHwnd()->Surface().SetCursor(cursor);
            // The pane lies over the dialog, so it gets the cursor as well. Returning 1 reports
            // the request as handled.
            if (platform::IsWindow(painter.Bound())) {
                painter.Bound()->Surface().SetCursor(cursor);
            }
            return 1;
        }
        return 0;
    default:
        return TModelessUpdateDialog::WindowProc(code, wParam, lParam);
    }
}

bool CreateStartupWindow(TStartupHost* host, const StartupInfo& info) {
    auto* window = new TStartupWindow(info);
    // Stored before anything can fail, so that CloseStartupWindow can find the object and free it
    // on the failure path.
    host->startupWindow = window;
    // the picture first: without it the window is not made
    if (!window->Painter().Load() || window->DoModal() == 0) {
        CloseStartupWindow(host);
        return false;
    }
    return true;
}

void ShowStartupStatus(TStartupHost* host, const std::string& text) {
    TStartupWindow* window = host->startupWindow;
    if (window == nullptr) {
        return;
    }
    // "Loading" is shown as "Loading ..."; an empty text leaves the current status as it is and
    // only pumps messages.
    const std::string shown = text.empty() ? text : text + " ...";
    TStartupPicture& painter = window->Painter();
    if (painter.IsShowing() && painter.Record().statusFlag != 0 && !shown.empty()) {
        painter.Record().statusText = shown;
        const platform::Rect r = painter.StatusRect();
        // Invalidating just this strip lets Paint take its short path when the boxes do not
        // overlap.
        painter.Bound()->InvalidateRect({r.left, r.top, r.right, r.bottom}, false);
    }
    // Delivers the pending paint and clicks while the program is still busy starting. It runs even
    // when the picture is no longer showing.
    window->PumpMessages();
}

void CloseStartupWindow(TStartupHost* host) {
    TStartupWindow* window = host->startupWindow;
    if (window == nullptr) {
        return;
    }
    // Close, forget, delete, in that order: the window must be gone before the painter its pane
    // points to is destroyed.
    window->CloseModeless();
    window->Painter().Forget();
    delete window;
    // Cleared so that a second close, or a late status call, returns at once.
    host->startupWindow = nullptr;
}

// ---- the About dialog ----

TAboutDialog::TAboutDialog(const StartupInfo& info)
    : TDialog(kAboutTemplate, nullptr), painter(info) {}

int TAboutDialog::DoModal() {
    if (!painter.Load()) {
        // Without the picture the dialog is not opened at all, since OnInitDialog takes the pane's
        // size from it.
        return -1;
    }
    return TDialog::DoModal();
}

void TAboutDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, kLinkStatic, &link);
}

bool TAboutDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    painter.CreatePane(GetSafeHwnd());
    link.SetLink(kMakerAddress);
    link.SetText(kMakerNotice);
    // If the title string is not found, the caption is just "About ".
    SetDialogTitle(Ref(), "About " + platform::FindTableString(kProgramTitleString).value_or(""));
    UpdateDialogData(Ref(), false);
    DialogChangedHook(Ref(), true, true);
    return true;
}

bool TAboutDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    if (platform::LowWord(wParam) == kSysInfoButton &&
        platform::HighWord(wParam) == platform::kBnClicked) {
        TextList empty;
        // An empty list adds no further lines to the report.
        ShowSystemInfo(&empty);
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

void ShowAboutBox(TStartupHost* host) {
    StartupInfo info;
    host->GetStartupInfo(&info);
    // Set after the host has filled the record, so its value cannot bring the status line into the
    // About picture; DrawStatus returns early on 0.
    info.statusFlag = 0;
    TAboutDialog dialog(info);
    dialog.DoModal();
}
