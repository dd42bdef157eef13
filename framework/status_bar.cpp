// The status bar over a plain child window at the bottom of its parent; it paints its panes
// itself.
#include "framework/status_bar.h"

#include <algorithm>

#include "platform/dc.h"
#include "platform/draw_objects.h"
#include "platform/resources.h"
#include "platform/window_surface.h"

namespace {

// Holds the panes as data and draws them all in one pass. A setter changes the pane data, has
// PositionProgress move the progress bar behind the message text, and ends in PaintNow, which
// makes the window run OnPaint; StageMessageText leaves that last step to PaintPending. Pane 0 is
// the message pane, made by the constructor and kept by SetIndicators. The free functions at the
// end work on the bar given to SetMainStatusBar.
constexpr char kMark[] = "*";
constexpr int kTextMargin = 10;   // pane width beyond its text; the bar's gap after the message
constexpr int kProgressInset = 2; // the bar inside the message pane, top and bottom
constexpr int kProgressHeight = 10;
constexpr int kPaneGap = 2;

// Returned by reference, so SetMainStatusBar and the destructor can write the slot as well as read
// it.
TStatusBar*& RegisteredBar() {
    static TStatusBar* bar = nullptr;
    return bar;
}

} // namespace

TStatusBar::TStatusBar() {
    // Pane 0 must exist from the start: SetMessageText, StageMessageText and PositionProgress
    // index it without a check.
    panes.push_back({0, true, 0, std::string()});
}

TStatusBar::~TStatusBar() {
    // Without this the free functions would keep using a destroyed bar. A different registered bar
    // is left in place.
    if (RegisteredBar() == this) {
        RegisteredBar() = nullptr;
    }
    if (platform::Window* window = GetSafeHwnd()) {
        // The handle is kept in a local because the object gives it up before the window is
        // destroyed.
        Detach();
        platform::DestroyWindow(window);
    }
}

bool TStatusBar::CreateBar(platform::Window* parent, unsigned style, int id) {
    if (GetSafeHwnd() != nullptr || !platform::IsWindow(parent)) {
        return false;
    }
    platform::WindowCreation creation;
    creation.style = style | platform::kWsChild;
    creation.id = id;
    creation.parent = parent;
    const platform::WindowRect client = parent->ClientRect();
    int textHeight = 0;
    int textWidth = 0;
    // measured on the screen: the frame's own image need not be made before it is shown
    platform::ScreenDevice().GetTextExtent("Xg", &textWidth, &textHeight);
    // Text height plus 10: twice the inset and gap of 2 each, plus 2. A text 13 pixels high gives
    // a bar of 23.
    const int height = textHeight + 2 * (kProgressInset + kPaneGap) + 2;
    creation.rect = {0, client.bottom - height, client.right, client.bottom};
    platform::Window* window = platform::CreateWindowOfClass(creation);
    if (window == nullptr || !Attach(window)) {
        // Also reached when Attach fails, so no window is left behind without its object.
        platform::DestroyWindow(window);
        return false;
    }
    // The place given here is provisional; PositionProgress sets the real one, and takes the
    // height from the pane.
    progress.Create(platform::kWsGroup, {0, 0, progressWidth, kProgressHeight}, window,
                    kStatusProgressId);
    PaintNow();
    return true;
}

void TStatusBar::PaintNow() {
    // This paint also shows a staged text, so a later PaintPending has nothing to do.
    paintPending = false;
    if (platform::Window* window = GetSafeHwnd()) {
        window->Invalidate(true);
        window->UpdateNow();
    }
}

void TStatusBar::OnPaint() {
    paintPending = false;
    platform::Window* window = GetSafeHwnd();
    platform::Dc& dc = window->Surface().Device();
    const platform::WindowRect client = window->ClientRect();
    const platform::OwnedObject face(
        platform::CreateSolidBrush(platform::SystemColour(platform::kColourButtonFace)));
    dc.FillRect({client.left, client.top, client.right, client.bottom}, face.Get());
    // Keeps the text from filling its own box over the button face.
    dc.SetBackgroundMode(platform::kBackTransparent);
    dc.SetTextColour(platform::SystemColour(platform::kColourButtonText));
    for (int n = 0; n < PaneCount(); ++n) {
        const platform::WindowRect pane = GetPaneRect(n);
        dc.TextOut({pane.left + kPaneGap, pane.top + kProgressInset}, panes[n].text);
    }
    // The drawing went straight to the surface, so the window has to be told that its damaged area
    // is done.
    window->Validate();
}

void TStatusBar::SetMessageText(const std::string& text) {
    panes[0].text = text;
    // Has to come before the paint, since the progress bar's left edge depends on the new text's
    // width.
    PositionProgress();
    PaintNow();
}

void TStatusBar::StageMessageText(const std::string& text) {
    // An unchanged text requests no paint. Several different ones staged in a row cost a single
    // paint, which shows the last.
    if (panes[0].text == text) {
        return;
    }
    panes[0].text = text;
    PositionProgress();
    paintPending = true;
}

void TStatusBar::PaintPending() {
    if (paintPending) {
        PaintNow();
    }
}

void TStatusBar::SetIndicators(const std::vector<int>& ids) {
    // Drops the former indicators but keeps the message pane with its text.
    panes.resize(1);
    for (int id : ids) {
        int width = 0;
        int height = 0;
        // An id without a string counts as empty text, so its pane is just the 10 pixel margin
        // wide.
        GetTextExtent(platform::FindTableString(id).value_or(std::string()), &width, &height);
        panes.push_back({id, false, width + kTextMargin, std::string()});
    }
    PositionProgress();
    PaintNow();
}

void TStatusBar::SetPaneTextAndWidth(int pane, const std::string& text, int width) {
    if (pane < 0) {
        return;
    }
    if (width == 0) {
        int height = 0;
        GetTextExtent(text, &width, &height);
        width += kTextMargin;
    }
    if (pane >= PaneCount()) {
        // Panes skipped over are filled in empty with width 0: setting pane 3 on a bar with only
        // pane 0 also makes panes 1 and 2.
        panes.resize(static_cast<std::size_t>(pane) + 1);
    }
    // Replaces the whole entry, so a stretching pane becomes a fixed one and an indicator's id
    // gives way to the pane number.
    panes[pane] = {pane, false, width, text};
    PositionProgress();
    PaintNow();
}

void TStatusBar::ClearPane(int pane) {
    // The pane stays in the list, shrunk to the 10 pixel margin, so the numbers of later panes
    // don't change.
    SetPaneTextAndWidth(pane, std::string(), 0);
}

void TStatusBar::SetPaneTextKeepMark(int pane, const std::string& text, int width) {
    std::string shown = text;
    // The mark moves to the new text: "12" over "10*" shows "12*". An empty text drops it.
    if (!text.empty() && GetPaneText(pane).find(kMark) != std::string::npos) {
        shown += kMark;
    }
    SetPaneTextAndWidth(pane, shown, width);
}

void TStatusBar::SetPaneMark(int pane, bool on) {
    const std::string text = GetPaneText(pane);
    const std::size_t mark = text.find(kMark);
    if (on && mark == std::string::npos) {
        SetPaneTextAndWidth(pane, text + kMark, 0);
    } else if (!on && mark != std::string::npos) {
        // Cuts from the first mark on, so anything behind it goes too. Width 0 refits the pane to
        // the shorter text.
        SetPaneTextAndWidth(pane, text.substr(0, mark), 0);
    }
}

std::string TStatusBar::GetPaneText(int pane) const {
    return pane >= 0 && pane < PaneCount() ? panes[pane].text : std::string();
}

int TStatusBar::GetPaneId(int pane) const {
    return pane >= 0 && pane < PaneCount() ? panes[pane].id : -1;
}

int TStatusBar::PaneCount() const {
    return static_cast<int>(panes.size());
}

// The fixed panes from the right edge; the stretching ones share what is left.
platform::WindowRect TStatusBar::GetPaneRect(int pane) const {
    const platform::Window* window = GetSafeHwnd();
    if (window == nullptr || pane < 0 || pane >= PaneCount()) {
        return {};
    }
    const platform::WindowRect client = window->ClientRect();
    int fixed = 0;
    int stretching = 0;
    for (const TPane& p : panes) {
        // Each fixed pane takes its gap along; a stretching pane's gap isn't counted.
        fixed += p.stretch ? 0 : p.width + kPaneGap;
        stretching += p.stretch ? 1 : 0;
    }
    // With a client 400 wide and fixed panes of 35 and 45, fixed is 37 + 47 = 84 and the message
    // pane gets 316. The others then span 318 to 353 and 355 to 400. In a client too narrow for
    // the fixed panes the share is 0, not negative.
    const int share = stretching > 0 ? std::max(0, client.Width() - fixed) / stretching : 0;
    int left = 0;
    for (int n = 0; n < pane; ++n) {
        left += (panes[n].stretch ? share : panes[n].width) + kPaneGap;
    }
    const int width = panes[pane].stretch ? share : panes[pane].width;
    return {left, client.top + kPaneGap, left + width, client.bottom};
}

void TStatusBar::GetTextExtent(const std::string& text, int* width, int* height) const {
    *width = 0;
    *height = 0;
    // Without a window both results stay 0.
    if (const platform::Window* window = GetSafeHwnd()) {
        window->Surface().Device().GetTextExtent(text, width, height);
    }
}

bool TStatusBar::ShowProgress(bool show, int steps) {
    const bool previous = progressShown;
    // A call that asks for the present state also ignores steps, so a running bar keeps its range
    // and position.
    if (show == progressShown || progress.GetSafeHwnd() == nullptr) {
        return previous;
    }
    if (show) {
        PositionProgress(); // the bar's pixel width is read at its first position
        progress.SetRange(0, steps);
        progress.SetPos(0);
    }
    progress.Show(show);
    progressShown = show;
    if (show) {
        PositionProgress();
        PaintNow();
    }
    // The caller can hand this back later to restore the state it found.
    return previous;
}

void TStatusBar::PositionProgress() {
    if (progress.GetSafeHwnd() == nullptr) {
        return;
    }
    const platform::WindowRect pane = GetPaneRect(0);
    int textWidth = 0;
    int textHeight = 0;
    GetTextExtent(panes[0].text, &textWidth, &textHeight);
    // A message 60 pixels wide puts a bar of width 100 at 70 to 170.
    const platform::WindowRect wanted = {textWidth + kTextMargin, pane.top + kProgressInset,
                                         textWidth + kTextMargin + progressWidth,
                                         pane.bottom - kProgressInset};
    // Runs on every text change, so the bar is moved only when its place really differs.
    if (!(progress.GetBounds() == wanted)) {
        progress.SetBounds(wanted.left, wanted.top, wanted.right, wanted.bottom);
    }
}

void TStatusBar::OnSize(int width, int height) {
    TWindowObject::OnSize(width, height);
    // A hidden bar can wait: ShowProgress positions it before showing it.
    if (progressShown) {
        PositionProgress();
    }
}

void SetMainStatusBar(TStatusBar* bar) {
    RegisteredBar() = bar;
}

TStatusBar* MainStatusBar() {
    return RegisteredBar();
}

void SetStatusText(const std::string& text) {
    if (TStatusBar* bar = MainStatusBar()) {
        bar->SetMessageText(text);
    }
}

void StageStatusText(const std::string& text) {
    if (TStatusBar* bar = MainStatusBar()) {
        bar->StageMessageText(text);
    }
}

void PaintPendingStatusText() {
    if (TStatusBar* bar = MainStatusBar()) {
        bar->PaintPending();
    }
}

std::string GetStatusText() {
    const TStatusBar* bar = MainStatusBar();
    return bar != nullptr ? bar->GetPaneText(0) : std::string();
}

void AdvanceStatusProgress(std::int64_t n) {
    TStatusBar* bar = MainStatusBar();
    if (bar != nullptr && bar->ProgressShown()) {
        TProgressItem& item = bar->GetProgressItem();
        // The sum is made in 64 bits and then clamped, so a large byte count stops at the 32-bit
        // limit instead of wrapping: 2,000,000,000 + 500,000,000 gives 2,147,483,647.
        item.SetPos(static_cast<std::int32_t>(
            std::clamp<std::int64_t>(item.Value() + n, INT32_MIN, INT32_MAX)));
    }
}
