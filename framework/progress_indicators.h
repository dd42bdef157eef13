// The progress displays and busy indicators: a title shown in the status bar while the object
// lives, the wait cursor, and for the progress forms a bar in the status bar or the Progress
// dialog that runs to its end when the object goes.
#pragma once

#include <memory>
#include <string>

#include "framework/busy_state.h"

class TFile;
class TProgressDialog;
class TWaitDialog;

class TProgressItem;

class TBusyTitle {
public:
    TBusyTitle(const std::string& text, bool waitDialog);
    virtual ~TBusyTitle();
    TBusyTitle(const TBusyTitle&) = delete;
    TBusyTitle& operator=(const TBusyTitle&) = delete;

    virtual void SetBusyTitle(const std::string& text);
    virtual std::string GetBusyTitle() const { return title; }
    virtual void RefreshBusy() = 0;

protected:
    void SetRootTitle(const std::string& text);
    // The title staged in the status bar, painted by the next ProgressTick that acts.
    void StageRootTitle(const std::string& text);

private:
    std::string savedStatus;
    std::string title;
    bool waitDialog = false;
};

class TBusyIndicator : public TBusyTitle {
public:
    TBusyIndicator(const std::string& text, bool dialog) : TBusyTitle(text, dialog) {}
    void RefreshBusy() override;

private:
    TBusyCursor cursor;
};

class TProgressIndicator : public TBusyIndicator {
public:
    using TBusyIndicator::TBusyIndicator;
    // The bar; nullptr when there is none (no status bar, no dialog).
    virtual const TProgressItem* GetProgressItem() const = 0;
    virtual TProgressItem* GetProgressItem() = 0;
    // Refreshes when the shown bar changed.
    void SetPosition(int position);
    // Range 0..n and a refresh, unless the range is already n wide.
    void SetSteps(int n);
    // The rest of the range in 20 equal steps, pauseMs before each; nothing under 20 to go.
    void AnimateToEnd(int pauseMs);
    int Position() const;
    int Steps() const; // upper minus lower bound
};

// The bar in the main frame's status bar. A new title is staged, not painted: the ticks of
// the busy period paint it.
class TStatusBarProgress : public TProgressIndicator {
public:
    TStatusBarProgress(const std::string& message, int steps);
    ~TStatusBarProgress() override;
    void SetBusyTitle(const std::string& text) override;
    const TProgressItem* GetProgressItem() const override;
    TProgressItem* GetProgressItem() override;
    void RefreshBusy() override;

protected:
    void ShowPane(int steps); // 180 pixels wide, range 0..steps; nothing for steps <= 0
    void ClosePane();
};

// The status-bar bar following a file: its reads and writes advance the bar by the bytes
// moved. "^0" in the message becomes the file's full path when substitute is set.
class TFileProgress : public TStatusBarProgress {
public:
    TFileProgress(const std::string& message, TFile* file, bool substitute);
    ~TFileProgress() override;

private:
    TFile* file;
};

// The bar of the Progress dialog; the title goes to the dialog, not the status bar.
class TDialogProgress : public TProgressIndicator {
public:
    TDialogProgress(const std::string& title, const std::string& message, int steps);
    ~TDialogProgress() override;
    void SetBusyTitle(const std::string& text) override;
    std::string GetBusyTitle() const override;
    void RefreshBusy() override;
    const TProgressItem* GetProgressItem() const override;
    TProgressItem* GetProgressItem() override;
    TProgressDialog* Dialog() const { return dialog.get(); }

private:
    std::unique_ptr<TProgressDialog> dialog;
};

// A busy period of its own for a scope; kind -1 is none.
class TBusyPeriod {
public:
    explicit TBusyPeriod(int kind);
    virtual ~TBusyPeriod();
    TBusyPeriod(const TBusyPeriod&) = delete;
    TBusyPeriod& operator=(const TBusyPeriod&) = delete;
    void End();
    void Tick();

private:
    int kind;
};

class TBusyPeriodIndicator : public TBusyTitle {
public:
    TBusyPeriodIndicator(const std::string& text, int kind, bool waitDialog);
    ~TBusyPeriodIndicator() override;
    void RefreshBusy() override;

private:
    TBusyPeriod period;
};

// The one-line wait dialog shared by nested indicators that ask for it.
bool ShowWaitDialog();
void CloseWaitDialog();
void RefreshWaitDialog();
bool WaitDialogShown();
TWaitDialog* WaitDialog(); // the shown wait dialog, or nullptr
int BusyTitleCount();      // the indicators alive
