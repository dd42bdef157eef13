// The view base: message translation, painting, tool tips and the view's settings.
#include "framework/kv_view.h"

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "foundation/alerts.h"
#include "framework/busy_state.h"
#include "framework/tool_tip.h"
#include "platform/draw_objects.h"
#include "platform/keys.h"
#include "platform/view_window.h"
#include "platform/window_surface.h"

namespace {

int MessageX(std::intptr_t lParam) {
    return platform::SignedLowWord(lParam);
}
int MessageY(std::intptr_t lParam) {
    return platform::SignedHighWord(lParam);
}

bool IsMouseMessage(unsigned code) {
    return code >= platform::kWmMouseMove && code <= platform::kWmRButtonDoubleClick;
}

} // namespace

kvTView::kvTView() = default;

kvTView::~kvTView() {
    if (platform::Window* window = GetSafeHwnd()) {
        Detach();
        platform::DestroyWindow(window);
    }
}

bool kvTView::Create(platform::Window* parent, const platform::WindowRect& rect,
                     std::uint32_t style, int id) {
    platform::WindowCreation creation;
    creation.className = platform::RegisterViewWindowClass(nullptr);
    creation.style = style;
    creation.id = id;
    creation.rect = rect;
    creation.parent = parent;
    platform::Window* window = platform::CreateWindowOfClass(creation);
    if (window == nullptr) {
        return false;
    }
    if (!Attach(window)) {
        platform::DestroyWindow(window);
        return false;
    }
    BindPort(&window->Surface());
    return true;
}

void kvTView::OnInitialUpdate() {
    Open();
    SetupBars(GetFrameBars());
}

void kvTView::OnActivateView(bool activate) {
    if (activate) {
        Select();
    } else {
        Deselect();
    }
}

bool kvTView::EnableToolTips() {
    if (toolTipMade == 0) {
        auto made = std::make_unique<TToolTip>(this);
        if (made->Create(0)) {
            toolTip = std::move(made);
            toolTipMade = 1;
        }
    }
    if (toolTipMade != 0) {
        SetToolTipsFlag(true);
    }
    return toolTipMade != 0 && ToolTipsEnabled();
}

bool kvTView::DisableToolTips() {
    SetToolTipsFlag(false);
    return true;
}

bool kvTView::GetTextStyle(TTextStyle* style) const {
    GetPortFontRecord(*GetPort(), style);
    return true;
}

bool kvTView::SetTextStyle(const TTextStyle& style) {
    const TPortGuard guard(GetPort(), nullptr, false, false);
    GetPort()->Font().SetTextStyle(style);
    return true;
}

bool kvTView::ToolTipShown() const {
    // No window of this platform holds the mouse capture across messages.
    return ToolTipsEnabled() && toolTip != nullptr;
}

void kvTView::EraseBackground(platform::Dc& dc, const platform::Rect& box) {
    const platform::OwnedObject brush(platform::CreateSolidBrush(dc.BackColour()));
    dc.FillRect(box, brush.Get());
}

void kvTView::Paint() {
    platform::Window* window = GetSafeHwnd();
    if (!CanDraw()) {
        // Busy or already painting: the uncovered part only takes the background colour.
        const platform::PaintScope paint(window);
        if (paint.Device() != nullptr) {
            EraseBackground(*paint.Device(), paint.PaintBox());
        }
        return;
    }
    SetPainting(true);
    {
        const platform::PaintScope paint(window);
        if (paint.Device() != nullptr) {
            OnPrepareDC(paint.Device());
            const TPortGuard guard(GetPort(), paint.Device(), true, false);
            platform::Rect portRect;
            GetPortRect(&portRect);
            if (paint.Meets(portRect)) {
                OnDraw(paint.Device());
            }
        }
    }
    SetPainting(false);
}

std::intptr_t kvTView::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    if (ToolTipShown() && IsMouseMessage(code)) {
        toolTip->RelayEvent(platform::CurrentMessage());
    }
    const TMouseFlags flags(static_cast<std::uint32_t>(wParam));
    switch (code) {
    case platform::kWmPaint:
        Paint();
        return 0;
    case platform::kWmEraseBackground: {
        platform::Window* window = GetSafeHwnd();
        const platform::WindowRect box = window->UpdateRect();
        EraseBackground(window->Surface().Device(), {box.left, box.top, box.right, box.bottom});
        return 1;
    }
    case platform::kWmSize:
        if (Opened()) {
            const platform::WindowRect client = GetSafeHwnd()->ClientRect();
            {
                const TPortGuard guard(GetPort(), nullptr, true, false);
                Resize(platform::Rect{client.left, client.top, client.right, client.bottom});
            }
            if (ToolTipShown()) {
                toolTip->ClearText();
            }
        }
        return Default();
    case platform::kWmMouseMove: {
        const TPortGuard guard(GetPort(), nullptr, true, false);
        AdjustCursor();
        if (ToolTipShown()) {
            toolTip->SetTipText(GetToolTipText(MessageX(lParam), MessageY(lParam), flags));
        }
        return Default();
    }
    case platform::kWmSetCursor: {
        const TPortGuard guard(GetPort(), nullptr, true, false);
        AdjustCursor();
        return Default();
    }
    case platform::kWmLButtonDown:
    case platform::kWmLButtonDoubleClick:
    case platform::kWmRButtonDown:
    case platform::kWmRButtonDoubleClick: {
        const bool right =
            code == platform::kWmRButtonDown || code == platform::kWmRButtonDoubleClick;
        const int twice =
            code == platform::kWmLButtonDoubleClick || code == platform::kWmRButtonDoubleClick;
        const TPortGuard guard(GetPort(), nullptr, true, false);
        if (right) {
            RightMouseDown(MessageX(lParam), MessageY(lParam), flags, twice);
        } else {
            MouseDown(MessageX(lParam), MessageY(lParam), flags, twice);
        }
        return Default();
    }
    case platform::kWmKeyDown: {
        const int key = static_cast<int>(wParam);
        if (key == platform::kKeyShift || key == platform::kKeyControl ||
            key == platform::kKeyAlt) {
            return Default();
        }
        if (key == platform::kKeyEscape) {
            SetProgressAborted(1);
        }
        {
            const TPortGuard guard(GetPort(), nullptr, true, false);
            KeyDown(key & 0xFF, ShiftKeyDown() ? 1 : 0);
        }
        return Default();
    }
    case platform::kWmDestroy:
        toolTip.reset();
        toolTipMade = 0;
        SavePlacement();
        return TWindowObject::WindowProc(code, wParam, lParam);
    default:
        return TWindowObject::WindowProc(code, wParam, lParam);
    }
}
