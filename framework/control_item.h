// Control items: a dialog's controls kept as member objects with one common interface of ten
// operations (TControlItem), bound to the template's controls by ExchangeControl. Buttons,
// value buttons and check boxes, press buttons and click statics, edits, progress bars,
// plain user windows, the group box's radio choice, the spin item and the tree item's key rule.
#pragma once

#include <cstdint>
#include <string>

#include "framework/window_object.h"

class TDataExchange;

class TControlItem {
public:
    virtual ~TControlItem() = default;
    virtual void Update() = 0;                          // repaints the invalid area at once
    virtual void Invalidate(bool erase) = 0;            // the whole control
    virtual platform::WindowRect GetBounds() const = 0; // parent client coordinates
    virtual void SetBounds(std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom) = 0; // no repaint
    virtual bool Enable(bool enable) = 0;            // true when it was enabled before
    virtual bool IsEnabled() const = 0;
    virtual void Show(bool show) = 0;
    virtual bool IsVisible() const = 0;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// The interface over the item's window; every operation does nothing (0, false, empty) while
// the item has no window. Bounds are in screen coordinates for a control without a parent.
class TWindowItem : public TWindowObject, public TControlItem {
public:
    void Update() override;
    void Invalidate(bool erase) override;
    platform::WindowRect GetBounds() const override;
    void SetBounds(std::int32_t left, std::int32_t top, std::int32_t right,
                   std::int32_t bottom) override;
    bool Enable(bool enable) override;
    bool IsEnabled() const override;
    void Show(bool show) override;
    bool IsVisible() const override;
    std::string GetText() const override;
    void SetText(const std::string& text) override;

protected:
    // Sends the control's command (its id, notification 0) to its parent.
    void NotifyParentCommand();
    // Makes a child control of the class (kWsChild added to style) and attaches the item to
    // it; false when the item has a window already or none could be made.
    bool CreateAndAttach(const std::string& className, const std::string& text, std::uint32_t style,
                         const platform::WindowRect& rect, platform::Window* parent, int id);
};

// Binds the item to the dialog's control with the id (once; later passes leave it bound).
void ExchangeControl(TDataExchange* dx, int id, TWindowObject* item);

class TButtonItem : public TWindowItem {};

// Kinds of CreateButton.
enum TButtonKindCode { kCreateRadio = 1, kCreateCheckBox = 2 };

class TValueButton : public TButtonItem {
public:
    // Kind 1 automatic radio button, 2 automatic check box, else push button.
    virtual bool CreateButton(int kind, std::int32_t left, std::int32_t top, std::int32_t right,
                              std::int32_t bottom, bool threeState, platform::Window* parent,
                              const std::string& text, int id);
    virtual bool TrackMouse(int x, int y, unsigned flags);
    virtual std::int32_t GetValue() const;
    virtual void SetValue(bool set);
    virtual void SetValueRaw(std::int32_t value);
    virtual void SetThreeState(bool threeState);
    virtual bool IsThreeState() const;

    // 0 push button, 1 check box or radio button (style bits 1, 4 or 8), 2 (bit 2).
    int ButtonKind() const;
    // The click rule: push buttons keep their value; 0 to 1, 2 to 0, 1 to 2 (three states)
    // or to 0.
    void ToggleValue();

protected:
    static std::uint32_t ButtonTypeOfKind(int kind); // the automatic button style of a kind

    std::int32_t value = 0;
    std::int32_t threeStateFlag = 0;
};

// Check boxes and radio buttons: the value is the window's check state, three states its
// style (the standard three-state styles).
class TCheckBoxItem : public TValueButton {
public:
    std::int32_t GetValue() const override;
    void SetValueRaw(std::int32_t value) override;
    void SetThreeState(bool threeState) override;
    bool IsThreeState() const override;
};

// A left-button press only sends the button's command to its parent, at the press.
class TPressButton : public TButtonItem {
public:
    void OnLButtonDown(unsigned flags, platform::WindowPoint point) override;
    void OnLButtonDoubleClick(unsigned flags, platform::WindowPoint point) override;
};

class TStaticItem : public TWindowItem {};

// A left-button press only sends the static's command to its parent.
class TClickStatic : public TStaticItem {
public:
    void OnLButtonDown(unsigned flags, platform::WindowPoint point) override;
};

class TUserItem : public TWindowItem {};

class TEditItem : public TWindowItem {
public:
    void AppendText(const std::string& text);
    void AppendLine(const std::string& text); // CR LF, then the text
};

// A group box: the radio buttons lying wholly inside its rectangle, numbered from 1 in the
// parent's window order. set: checks the n-th, unchecks the others (answers n); otherwise
// answers the first checked one, 0 for none or no parent.
int GroupRadioChoice(TButtonItem& groupBox, bool set, int n);

// A progress bar of any range over the control's native range 0..2000.
class TProgressItem : public TWindowItem {
public:
    bool Create(std::uint32_t style, const platform::WindowRect& rect, platform::Window* parent,
                int id);
    void SetRange(std::int32_t low, std::int32_t high); // only when low < high
    void GetRange(std::int32_t* low, std::int32_t* high) const;
    // Stores the value brought into the range; sends it to the control only when the bar's
    // pixel position changes (then true).
    bool SetPos(std::int32_t v);
    std::int32_t OffsetPos(std::int32_t d); // the previous value
    std::int32_t SetStep(std::int32_t s);   // the previous step; s stored only when s > 0
    // Moves to the maximum in 20 steps of (maximum - value) / 20 over duration milliseconds;
    // answers the value it started from.
    std::int32_t FillToEnd(std::int32_t duration);
    std::int32_t Value() const { return value; }
    // n * (v - minimum) / (maximum - minimum), truncated; 0 outside the range.
    std::int32_t Scale(std::int32_t v, std::int32_t n) const;

private:
    void BindNativeRange();
    std::int32_t value = 0;
    std::int32_t minimum = 0;
    std::int32_t maximum = 100;
    std::int32_t step = 1;
    std::int32_t pixelWidth = 0;
    bool nativeRangeSet = false; // a bar bound from a template has its own range until set
};

// The spin item over an up-down control.
class TSpinItem : public TWindowItem {
public:
    platform::Window* SetBuddy(int siblingId); // answers the previous buddy
    int GetPos() const;
    void SetPos(int position);        // low 16 bits
    void SetRange(int low, int high); // only when low < high
};

// The tree item's key rule while one of its labels is edited: Return, Delete, Escape, or any
// key with Control held, goes straight to the label editor. True when the key went there.
class TTreeItem : public TWindowItem {
public:
    // Called for every key-down message before the dialog's own key handling.
    bool PreTranslateKey(int virtualKey, bool controlHeld);
    void SetLabelEditor(platform::Window* editor) { labelEditor = editor; }

private:
    platform::Window* labelEditor = nullptr;
};
