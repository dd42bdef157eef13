// The main frame's status bar: panes painted at once on every change (a staged message
// when asked), a progress bar inside
// the message pane right after its text, text-fitted pane widths and the "*" mark; and the
// status text of the registered main frame's bar.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/control_item.h"
#include "framework/window_object.h"

inline constexpr int kStatusBarId = 59393;
inline constexpr int kStatusProgressId = 17234;

class TStatusBar : public TWindowObject {
public:
    TStatusBar();
    ~TStatusBar() override;

    // Makes the bar (one stretching message pane) and its hidden progress bar; false when the
    // bar cannot be made.
    bool CreateBar(platform::Window* parent, unsigned style, int id);
    void SetMessageText(const std::string& text);
    // The message pane's text and the progress bar after it, painted by the next
    // PaintPending (or any paint): the per-step text of a progress display.
    void StageMessageText(const std::string& text);
    // Paints the bar now when a staged text waits for it.
    void PaintPending();
    // The message pane, then one normal pane per indicator id, as wide as the id's
    // string-table text plus 10 and shown empty (the lock keys cannot be read here).
    void SetIndicators(const std::vector<int>& ids);
    // Width 0: the text's width in the bar's font plus 10. Pane n gets the id n.
    void SetPaneTextAndWidth(int pane, const std::string& text, int width);
    void ClearPane(int pane);
    void SetPaneTextKeepMark(int pane, const std::string& text, int width);
    void SetPaneMark(int pane, bool on);
    std::string GetPaneText(int pane) const;
    int GetPaneId(int pane) const; // -1 for a pane that does not exist
    platform::WindowRect GetPaneRect(int pane) const;
    int PaneCount() const;
    // Width and height of the text in the bar's font.
    void GetTextExtent(const std::string& text, int* width, int* height) const;

    TProgressItem& GetProgressItem() { return progress; }
    const TProgressItem& GetProgressItem() const { return progress; }
    void SetProgressWidth(int width) { progressWidth = width; }
    int ProgressWidth() const { return progressWidth; }
    bool ProgressShown() const { return progressShown; }
    // The previous shown state; nothing changes when it is already so or there is no bar.
    bool ShowProgress(bool show, int steps);
    void PositionProgress();
    void OnSize(int width, int height) override;
    void OnPaint() override;

private:
    struct TPane {
        int id = 0;
        bool stretch = false;
        int width = 0;
        std::string text;
    };
    void PaintNow();
    std::vector<TPane> panes;
    bool paintPending = false;
    TProgressItem progress;
    int progressWidth = 100;
    bool progressShown = false;
};

// The main frame's status bar (not owned); nullptr: none, and the status text does nothing.
void SetMainStatusBar(TStatusBar* bar);
TStatusBar* MainStatusBar();
void SetStatusText(const std::string& text);
// The status text staged on the main frame's bar (TStatusBar::StageMessageText) and the
// staged text painted.
void StageStatusText(const std::string& text);
void PaintPendingStatusText();
std::string GetStatusText();
// Moves the shown progress bar of the main frame's status bar on by n (a file's bytes).
void AdvanceStatusProgress(std::int64_t n);
