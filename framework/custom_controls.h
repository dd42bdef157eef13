// The dialog layer's own controls: the control picture (TControlPicture), the picture button
// of window class "TPictureButton" with CheckRadioInGroup, the colour static, the link static
// with OpenLink, the ellipsis text and the picture static.
#pragma once

#include <cstdint>
#include <string>

#include "framework/control_item.h"
#include "framework/user_control.h"
#include "platform/draw_objects.h"
#include "platform/logical_font.h"

class TBitIcon;

// Button messages and the dialog-code query with its radio-button flag.
inline constexpr unsigned kBmGetCheck = 0x00F0;
inline constexpr unsigned kBmSetCheck = 0x00F1;
inline constexpr unsigned kBmGetState = 0x00F2;
inline constexpr unsigned kBmSetState = 0x00F3;
inline constexpr unsigned kBmSetStyle = 0x00F4;
inline constexpr unsigned kBmClick = 0x00F5;
inline constexpr unsigned kWmGetDialogCode = 0x0087;
inline constexpr std::intptr_t kDlgcRadioButton = 0x40;

// A picture for a control: none (0), a bitmap resource (1) or an item of the application's
// icon list (3).
class TControlPicture {
public:
    enum Kind : std::int32_t { kNoPicture = 0, kBitmapPicture = 1, kIconPicture = 3 };

    TControlPicture() = default;
    virtual ~TControlPicture();
    TControlPicture(const TControlPicture&) = delete;
    TControlPicture& operator=(const TControlPicture&) = delete;

    // False, the picture as it was, for id <= 0, a missing icon or bitmap, or another kind.
    bool LoadPicture(std::int32_t kind, std::int32_t id);
    bool PictureLoaded(std::int32_t kind) const;
    bool UnloadPicture();
    std::int32_t PictureKind() const { return kind; }
    // The picture's rectangle centred on the rectangle and grown by the margin; with no
    // picture, the centre grown by the margin.
    virtual platform::Rect GetPictureBounds(const platform::Rect& rect, std::int32_t margin) const;
    virtual bool SkipDraw() const { return false; }
    // Icons at the bounds' top left, bitmaps centred and combined by AND (white leaves the
    // background); nothing without a picture or a context.
    void DrawPicture(const platform::Rect& rect, platform::Dc* dc) const;

private:
    bool PictureSize(std::int32_t* width, std::int32_t* height) const;

    std::int32_t kind = kNoPicture;
    const TBitIcon* icon = nullptr;
    platform::OwnedObject bitmap;
};

// Registers the window class "TPictureButton" (once; later calls do nothing).
void RegisterPictureButtonClass();

// A button showing a picture; a push button, check box or radio button by its style.
class TPictureButton : public TValueButton, public TControlPicture {
public:
    static constexpr std::int32_t kMargin = 5;

    // A window of class "TPictureButton": kind 1 radio, 2 check box, else push button.
    bool CreateButton(int kind, std::int32_t left, std::int32_t top, std::int32_t right,
                      std::int32_t bottom, bool threeState, platform::Window* parent,
                      const std::string& text, int id) override;
    // Invalidates the picture's bounds in the parent, and the button itself.
    void Invalidate(bool erase) override;
    void SetValueRaw(std::int32_t value) override;
    // Follows a press with the drag tracker; true when released over the button.
    bool TrackMouse(int x, int y, unsigned flags) override;

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    void PreSubclassWindow() override;
    TGraphicsPort* GetPort() const { return portHolder.GetPort(); }

private:
    void PaintFace();
    void Click(); // toggles, checks the radio group, sends the command
    void InvertFace(const platform::Rect& tracking);

    TPortHolder portHolder;
    std::int32_t margin = kMargin;
    std::int32_t focusFlag = 0;
};

// Checks the radio button and unchecks the other radio buttons of its group.
void CheckRadioInGroup(TWindowItem* button);

// A static text in its own font and colour over the parent's background.
class TColourStatic : public TStaticItem {
public:
    TColourStatic();
    virtual void AdjustFont(platform::LogicalFont* textFont) { (void)textFont; }
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    platform::Colour TextColour() const { return textColour; }

protected:
    platform::OwnedObject font; // made at the first colour message
    platform::LogicalFont madeFont;
    platform::Colour textColour;
};

// Opens a web address ("http://", "https://") with the desktop; false for anything else or
// when it could not be opened. Nothing happens for an empty link.
bool OpenLink(const std::string& link);

// An underlined blue link that opens on a press and turns purple once opened.
class TStaticLink : public TColourStatic {
public:
    static constexpr platform::Colour kLinkBlue = 0x00FF0000;
    static constexpr platform::Colour kVisitedPurple = 0x00800080;

    void AdjustFont(platform::LogicalFont* font) override;
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    void SetLink(const std::string& text) { link = text; }
    const std::string& Link() const { return link; }

private:
    std::string link;
    int cursorState = 0; // 0 not loaded yet, 1 loaded, -1 the load failed
};

// A static that draws its text with an end or path ellipsis when it does not fit.
class TEllipsisText : public TStaticItem {
public:
    static constexpr std::uint32_t kPathEllipsis = 0x4000;
    static constexpr std::uint32_t kEndEllipsis = 0x8000;
    void SetPathFlag(bool path) { pathFlag = path ? 1 : 0; }
    void SetFormatFlags(std::uint32_t flags) { formatFlags = flags; }
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    void SetText(const std::string& text) override; // and repaints
    // The text cut to fit width pixels on the context: "..." at the end, or in place of the
    // folders before the last path part.
    static std::string FitText(const platform::Dc& dc, const std::string& text, int width,
                               bool path);

private:
    std::int32_t pathFlag = 0;
    std::uint32_t formatFlags = 0;
};

// A static of a picture kind (1 bitmap, 2 picture, 3 icon, else text) that reports presses.
class TPictureStatic : public TStaticItem {
public:
    bool Create(int pictureKind, const platform::WindowRect& rect, platform::Window* parent, int id,
                const std::string& text);
    virtual bool Click(int x, int y, bool shift);
    void OnLButtonDown(unsigned flags, platform::WindowPoint point) override;
};
