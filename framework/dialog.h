// The dialog base of the program's dialogs, its embedded dialog interface, the one shared item
// handle through which dialog code reaches a control by id, and the debug-trace entry points.
#pragma once

#include <string>

#include "framework/base_dialog.h"
#include "platform/window.h"

class TDialog;

// The dialog interface: six operations in slot order; the first five pure.
class TDialogInterface {
public:
    virtual ~TDialogInterface() = default;
    virtual TDialog* GetWindow() = 0;
    virtual TDialog* GetDialog() = 0;
    virtual bool RunModal() = 0; // true exactly when the dialog ended with 1 (OK)
    virtual bool ItemQuery(std::int32_t argument) = 0;
    virtual bool DialogQuery() = 0;
    virtual std::int16_t DialogHook() { return 0; }
};

// The interface every TDialog embeds; it acts on that dialog.
class TDialogRef : public TDialogInterface {
public:
    TDialog* GetWindow() override { return dialog; }
    TDialog* GetDialog() override { return dialog; }
    bool RunModal() override;
    bool ItemQuery(std::int32_t) override { return true; }
    bool DialogQuery() override { return true; }
    std::int16_t DialogHook() override; // the dialog's own DialogHook

private:
    friend class TDialog;
    explicit TDialogRef(TDialog* owner) : dialog(owner) {}
    TDialog* dialog;
};

class TDialog : public TBaseDialog {
public:
    TDialog(int templateId, platform::Window* parent);
    TDialog(const std::string& templateName, platform::Window* parent);
    TDialog();

    // Centres the dialog over its parent, then the class library's initialisation.
    bool OnInitDialog() override;

    TDialogRef& Ref() { return ref; }
    // What the dialog interface's DialogHook answers; 0 unless a dialog says otherwise.
    virtual std::int16_t DialogHook() { return 0; }

private:
    TDialogRef ref{this};
};

// The one process-wide handle to the control found by the last look-up. Every operation does
// nothing (and answers 0, false, an empty rectangle or "") when no control is bound.
class TDialogItemHandle {
public:
    void Invalidate();                    // the whole control, without erasing
    platform::WindowRect GetRect() const; // screen coordinates
    // Moves the control to a rectangle in screen coordinates, without repainting; nothing
    // happens for a control without a parent.
    void SetRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    void Enable(bool enable);
    bool IsEnabled() const;
    void Show(bool show);
    bool IsVisible() const;
    void SetFocus();
    std::string GetText() const;
    void SetText(const std::string& text);
    void SelectAll(); // focus, all text selected, caret scrolled into view

    platform::Window* Bound() const;
    void Bind(platform::Window* control) { window = control; }

private:
    platform::Window* window = nullptr;
};
TDialogItemHandle& DialogItemHandle();

// Binds the shared handle to the dialog's control with the id (none when it has no such
// control) and answers it; valid until the next look-up.
TDialogItemHandle& GetDialogItem(TDialogRef& ref, std::int32_t id);
TDialogItemHandle& GetDialogItemByWindow(TDialogRef& ref, std::int32_t id);
// The class library's UpdateData(flag): 1 reads and validates, 0 writes.
bool UpdateDialogData(TDialogRef& ref, bool saveAndValidate);
void DialogChangedHook(TDialogRef& ref, bool first, bool second); // does nothing
void SetDialogTitle(TDialogRef& ref, const std::string& text);
std::string GetDialogTitle(TDialogRef& ref);
void InvalidateDialog(TDialogRef& ref); // the whole dialog, with erasing
// Centres the dialog over the window the holder refers to (its second word).
struct TWindowHolder {
    void* first = nullptr;
    platform::Window* window = nullptr;
};
void CentreDialogOn(TDialogRef& ref, const TWindowHolder& holder);
void ShowDialog(TDialogRef& ref);
void SwapDialogItems(TDialogRef& ref, std::int32_t a, std::int32_t b);
void OffsetDialogItem(TDialogRef& ref, std::int32_t id, std::int32_t dx, std::int32_t dy);
