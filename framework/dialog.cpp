// The dialog base, its dialog interface and the shared item handle.
#include "framework/dialog.h"

#include "platform/dialog.h"

// Runs dialogs modally and reaches their controls by id through one shared item handle. A look-up
// binds the handle to the control found, and the handle's operations then act on whatever was
// bound last. Since it is a single static object, a second look-up also redirects a reference kept
// from the first, so each result must be used before the next look-up.
bool TDialogRef::RunModal() {
    return dialog->DoModal() == platform::kIdOk;
}

std::int16_t TDialogRef::DialogHook() {
    return dialog->DialogHook();
}

TDialog::TDialog(int templateId, platform::Window* parent) : TBaseDialog(templateId, parent) {}

TDialog::TDialog(const std::string& templateName, platform::Window* parent)
    : TBaseDialog(templateName, parent) {}

TDialog::TDialog() = default;

bool TDialog::OnInitDialog() {
    CenterWindow();
    return TBaseDialog::OnInitDialog();
}

TDialogItemHandle& DialogItemHandle() {
    static TDialogItemHandle handle;
    return handle;
}

// The stored pointer is tested again at each use, so a control destroyed after its look-up counts
// as unbound and the operations built on this do nothing.
platform::Window* TDialogItemHandle::Bound() const {
    return platform::IsWindow(window) ? window : nullptr;
}

void TDialogItemHandle::Invalidate() {
    if (platform::Window* w = Bound()) {
        w->Invalidate(false);
    }
}

platform::WindowRect TDialogItemHandle::GetRect() const {
    const platform::Window* w = Bound();
    return w != nullptr ? w->ScreenRect() : platform::WindowRect{};
}

void TDialogItemHandle::SetRect(std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom) {
    platform::Window* w = Bound();
    if (w == nullptr || w->Parent() == nullptr) {
        return;
    }
    // Move takes coordinates relative to the parent's client area, so both corners are converted.
    // With the parent's client origin at screen (100, 50), the screen rectangle 110, 70, 160, 90
    // becomes 10, 20, 60, 40.
    const platform::WindowPoint topLeft = w->Parent()->ScreenToClient({left, top});
    const platform::WindowPoint bottomRight = w->Parent()->ScreenToClient({right, bottom});
    w->Move({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, false);
}

void TDialogItemHandle::Enable(bool enable) {
    if (platform::Window* w = Bound()) {
        w->Enable(enable);
    }
}

bool TDialogItemHandle::IsEnabled() const {
    const platform::Window* w = Bound();
    return w != nullptr && w->IsEnabled();
}

void TDialogItemHandle::Show(bool show) {
    if (platform::Window* w = Bound()) {
        w->Show(show ? platform::kSwShow : platform::kSwHide);
    }
}

bool TDialogItemHandle::IsVisible() const {
    const platform::Window* w = Bound();
    return w != nullptr && w->IsVisible();
}

void TDialogItemHandle::SetFocus() {
    if (platform::Window* w = Bound()) {
        w->SetFocus();
    }
}

std::string TDialogItemHandle::GetText() const {
    const platform::Window* w = Bound();
    return w != nullptr ? w->Text() : std::string();
}

void TDialogItemHandle::SetText(const std::string& text) {
    if (platform::Window* w = Bound()) {
        w->SetText(text);
    }
}

void TDialogItemHandle::SelectAll() {
    if (platform::Window* w = Bound()) {
        w->SetFocus();
        platform::SelectEditText(w, 0, -1);
    }
}

TDialogItemHandle& GetDialogItem(TDialogRef& ref, std::int32_t id) {
    TDialogItemHandle& handle = DialogItemHandle();
    handle.Bind(ref.GetDialog()->GetDlgItem(id));
    return handle;
}

TDialogItemHandle& GetDialogItemByWindow(TDialogRef& ref, std::int32_t id) {
    TDialogItemHandle& handle = DialogItemHandle();
    handle.Bind(ref.GetWindow()->GetDlgItem(id));
    return handle;
}

bool UpdateDialogData(TDialogRef& ref, bool saveAndValidate) {
    return ref.GetDialog()->UpdateData(saveAndValidate);
}

void DialogChangedHook(TDialogRef&, bool, bool) {}

void SetDialogTitle(TDialogRef& ref, const std::string& text) {
    if (platform::Window* w = ref.GetDialog()->GetSafeHwnd()) {
        w->SetText(text);
    }
}

std::string GetDialogTitle(TDialogRef& ref) {
    const platform::Window* w = ref.GetWindow()->GetSafeHwnd();
    return w != nullptr ? w->Text() : std::string();
}

void InvalidateDialog(TDialogRef& ref) {
    if (platform::Window* w = ref.GetDialog()->GetSafeHwnd()) {
        w->Invalidate(true);
    }
}

void CentreDialogOn(TDialogRef& ref, const TWindowHolder& holder) {
    ref.GetDialog()->CenterWindow(holder.window);
}

void ShowDialog(TDialogRef& ref) {
    if (platform::Window* w = ref.GetDialog()->GetSafeHwnd()) {
        w->Show(platform::kSwShow);
    }
}

void SwapDialogItems(TDialogRef& ref, std::int32_t a, std::int32_t b) {
    if (GetDialogItem(ref, a).Bound() == nullptr || GetDialogItem(ref, b).Bound() == nullptr) {
        return; // a missing control would collapse the other to an empty rectangle
    }
    // Both rectangles are copied before either control moves. Reading b's place after moving a is
    // harmless, but a's old place would be lost once its SetRect had run. Each step looks its
    // control up again because the previous call rebound the shared handle.
    const platform::WindowRect rectA = GetDialogItem(ref, a).GetRect();
    const platform::WindowRect rectB = GetDialogItem(ref, b).GetRect();
    GetDialogItem(ref, a).SetRect(rectB.left, rectB.top, rectB.right, rectB.bottom);
    GetDialogItem(ref, b).SetRect(rectA.left, rectA.top, rectA.right, rectA.bottom);
}

// GetRect and SetRect both use screen coordinates, so adding the offsets to opposite edges keeps
// the size: with dx 5, edges 100 and 140 become 105 and 145. For an id without a control the
// rectangle is empty and SetRect returns without moving anything.
void OffsetDialogItem(TDialogRef& ref, std::int32_t id, std::int32_t dx, std::int32_t dy) {
    const platform::WindowRect r = GetDialogItem(ref, id).GetRect();
    GetDialogItem(ref, id).SetRect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}
