// Print preview of a view: StartPrintPreview, the preview view TPreviewView with the bar's
// commands (Print, Titles, Colours and the page and zoom buttons) and their update rules,
// and the preview mode of the previewed child frame: the main frame loses its menu,
// accelerators and bars, the frame is shown maximised and the previously active frame normal,
// and all of it comes back afterwards.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/command_target.h"
#include "framework/print_context.h"
#include "platform/frame.h"
#include "platform/menu.h"
#include "platform/print_preview.h"

// Bar command ids.
inline constexpr int kPreviewClose = platform::kPreviewCloseCommand; // Escape sends it too
inline constexpr int kPreviewNumPages = 58113;
inline constexpr int kPreviewNext = 58114;
inline constexpr int kPreviewPrev = 58115;
inline constexpr int kPreviewPrint = 58116;
inline constexpr int kPreviewZoomIn = 58117;
inline constexpr int kPreviewZoomOut = 58118;
inline constexpr int kPreviewTitles = 58119;
inline constexpr int kPreviewColours = 58120;

class TPreviewView : public TCmdTarget {
public:
    explicit TPreviewView(const TPreviewSource& source);
    // Without an action taken, the window list's current window is selected again.
    ~TPreviewView() override;
    TPreviewView(const TPreviewView&) = delete;
    TPreviewView& operator=(const TPreviewView&) = delete;

    // Enters the preview mode and shows the pages; false, with everything as it was, when the
    // view is in no child frame or its preview cannot be made.
    bool Start();
    // Leaves the preview mode (the bar's Close).
    void Close();

    bool DoCommand(int id) override;
    bool HandlesCommand(int id) override;
    bool OnUpdateCommand(TCmdUI* ui) override;
    // The bar's buttons updated from their handlers.
    void UpdateBar();

    bool ActionTaken() const { return action != 0; }
    platform::PrintPreview& Host() { return host; }

private:
    // Entering saves the frames' placements, bars, menu and accelerators and shows the frame
    // maximised; leaving puts them back.
    void OnSetPreviewMode(bool entering);
    // The Colours command: the source allows the choice or the previewed layout offers it.
    bool ColoursOffered() const;

    TPreviewSource source;
    TPrintInfo info;
    platform::PrintPreview host;
    std::int32_t action = 0;
    bool entered = false;
    // The preview mode's saved state.
    platform::Window* mainFrame = nullptr;
    platform::Window* frame = nullptr;
    platform::Window* partner = nullptr;
    platform::WindowPlacement partnerPlacement;
    platform::WindowPlacement ownPlacement;
    bool wasVisible = false;
    platform::MenuHandle savedMenu = 0;
    const platform::AcceleratorTable* savedAccelerators = nullptr;
};

// Remembers the source and previews its view; "Command failed." when the preview cannot
// start. Nothing for no source or a source without a view.
void StartPrintPreview(const TPreviewSource* source);
// The running preview, or nullptr.
TPreviewView* CurrentPreview();
// Closes the running preview, if any, and lets it go: before the windows it shows go.
void EndPrintPreview();
// The source of the last preview started (its view none before any).
const TPreviewSource& LastPreviewSource();
