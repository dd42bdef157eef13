// Print preview: the preview mode of the child frame and the preview view's commands.
#include "framework/preview_view.h"

#include <algorithm>

#include "foundation/alerts.h"
#include "framework/control_bar_list.h"
#include "framework/framework_services.h"
#include "framework/status_bar.h"
#include "framework/window_list.h"
#include "framework/window_object.h"
#include "framework/window_record.h"
#include "platform/message_box.h"
#include "platform/resources.h"

namespace {

// Runs one print preview at a time and lends it the application's frame while it lasts.
// StartPrintPreview remembers the source, builds a TPreviewView and keeps it only once Start has
// succeeded. Start lets the view prepare its pages, switches the frames to preview mode and opens
// the platform preview, which calls back for page images and bar commands. Close goes the other
// way: the host first, then the frames, then the view's OnEndPrinting. The saved frame state is a
// single set, so entering and leaving must alternate.
constexpr int kBarTemplate = 3502;
constexpr int kOnePageText = 61505;
constexpr int kTwoPageText = 61506;
constexpr int kCommandFailedText = 61705;

std::unique_ptr<TPreviewView>& Running() {
    static std::unique_ptr<TPreviewView> preview;
    return preview;
}

TPreviewSource& Remembered() {
    static TPreviewSource source;
    return source;
}

std::string TableText(int id) {
    return platform::FindTableString(id).value_or("");
}

// Starts at the frame itself and climbs through its parents; a null frame gives null, so Start can
// call it before checking the frame.
platform::Window* MainFrameOf(platform::Window* frame) {
    for (platform::Window* w = frame; w != nullptr; w = w->Parent()) {
        if (platform::IsMainFrame(w)) {
            return w;
        }
    }
    return nullptr;
}

// A window whose object is no TBarHost gives null, which callers have to check.
TControlBarList* BarsOf(platform::Window* window) {
    const auto* host = dynamic_cast<const TBarHost*>(TWindowObject::FromHandle(window));
    return host != nullptr ? host->BarList() : nullptr;
}

} // namespace

platform::Rect GetPrintDrawRect(const TPrintContext& context) {
    return context.info != nullptr ? context.info->drawRect : platform::Rect{};
}

platform::Rect GetPrintPageRect(const TPrintContext& context) {
    return context.info != nullptr ? context.info->pageRect : platform::Rect{};
}

// The drawing rectangle begins as large as the page; a layout that needs room for titles narrows
// it afterwards.
void SetPrintPageRect(TPrintContext* context, const platform::Rect& page) {
    if (context != nullptr && context->info != nullptr) {
        context->info->pageRect = page;
        context->info->drawRect = page;
    }
}

TPreviewView::TPreviewView(const TPreviewSource& previewSource) : source(previewSource) {
    info.preview = true;
}

// Harmless after a failed Start or an earlier Close, since Close returns at once unless entered is
// set.
TPreviewView::~TPreviewView() {
    Close();
}

bool TPreviewView::Start() {
    TPrintableView* view = source.view;
    frame = view != nullptr ? view->PreviewFrame() : nullptr;
    mainFrame = MainFrameOf(frame);
    // OnPreparePrinting comes last, so it runs only when both frames exist, and a refusal leaves
    // the frames untouched.
    if (frame == nullptr || mainFrame == nullptr || !view->OnPreparePrinting(&info)) {
        return false;
    }
    OnSetPreviewMode(true);
    // The host counts pages from 1 whatever the document's range: pages 3 to 7 give 5, and the
    // host's page 1 is drawn as 3 + 1 - 1 = 3. A reversed range still gives one page.
    const int pages = std::max(1, info.maxPage - info.minPage + 1);
    // The callbacks capture this, so the object must stay at its address while the host is open;
    // copying is deleted and the owner holds it by pointer.
    const bool opened = host.Open(
        frame, view->PreviewPane(), kBarTemplate, pages, info.previewOnePage,
        [this, view](int page, platform::Dc& image) {
            view->PrintPageImage(&info, info.minPage + page - 1, image);
            return true;
        },
        [this](int id) {
            DoCommand(id);
            UpdateBar();
        });
    // The mode is undone here because entered is still false and Close would do nothing.
    if (!opened) {
        OnSetPreviewMode(false);
        return false;
    }
    entered = true;
    UpdateBar();
    return true;
}

// One method for both directions: leaving reads only what the last entering call stored, so it
// must never run first.
void TPreviewView::OnSetPreviewMode(bool entering) {
    if (!entering) {
        platform::SetFrameAccelerators(mainFrame, savedAccelerators);
        platform::SetWindowPlacement(frame, ownPlacement);
        // The placement is put back before hiding, so a frame that was hidden ends hidden.
        if (!wasVisible) {
            frame->Show(platform::kSwHide);
        }
        // The partner may have been closed while the preview ran, so it is checked before it is
        // touched.
        if (partner != nullptr && platform::IsWindow(partner)) {
            platform::SetWindowPlacement(partner, partnerPlacement);
        }
        for (TControlBarList* bars : {source.view->PreviewFrameBars(), BarsOf(mainFrame)}) {
            if (bars != nullptr) {
                bars->RestoreBarVisibility();
            }
        }
        platform::SetWindowMenu(mainFrame, savedMenu);
        // the frame laid out with its menu and bars back at once, and the status bar drawn
        // again, rather than at the next layout or message
        platform::RecalcFrameLayout(mainFrame);
        if (TStatusBar* status = MainStatusBar(); status != nullptr && status->GetSafeHwnd()) {
            status->GetSafeHwnd()->Invalidate(true);
        }
        if (wasVisible) {
            platform::ActivateChildFrame(frame);
        }
        frame->Invalidate(true);
        source.view->RedrawAfterPreview();
        return;
    }
    // Cleared first, so a partner of an earlier entry is not restored; it stays null when the
    // previewed frame is itself the active one.
    partner = nullptr;
    if (platform::Window* active = platform::ActiveChildFrame(mainFrame);
        active != nullptr && active != frame) {
        partner = active;
        partnerPlacement = platform::GetWindowPlacement(active);
    }
    // Visibility and placement are read before any Show call below, otherwise the preview's own
    // layout would be saved as the state to return to.
    wasVisible = frame->IsShown();
    ownPlacement = platform::GetWindowPlacement(frame);
    TControlBarList* mainBars = BarsOf(mainFrame);
    TControlBarList* frameBars = source.view->PreviewFrameBars();
    // Must precede ShowAllBars at the end, which changes the visibility that RestoreBarVisibility
    // brings back.
    for (TControlBarList* bars : {mainBars, frameBars}) {
        if (bars != nullptr) {
            bars->SaveBarVisibility();
        }
    }
    if (partner != nullptr) {
        partner->Show(platform::kSwShowNormal);
    }
    // The menu is read before it is removed; the accelerators need no separate read, as the setter
    // returns the table it replaces.
    savedMenu = platform::WindowMenu(mainFrame);
    platform::SetWindowMenu(mainFrame, 0);
    savedAccelerators = platform::SetFrameAccelerators(mainFrame, nullptr);
    frame->Show(platform::kSwShowMaximized);
    // The maximised frame is the active one, and its view the active view.
    platform::ActivateChildFrame(frame);
    for (TControlBarList* bars : {mainBars, frameBars}) {
        if (bars != nullptr) {
            bars->ShowAllBars(false, false);
        }
    }
}

// The bar's Close, Print, EndPrintPreview and the destructor all come here; clearing entered first
// makes every later call do nothing.
void TPreviewView::Close() {
    if (!entered) {
        return;
    }
    entered = false;
    host.Close();
    OnSetPreviewMode(false);
    source.view->OnEndPrinting(&info);
    // Print, Titles and Colours set action and nothing clears it, so after one of them the window
    // list is left alone.
    if (action == 0 && WindowList().Current() != nullptr) {
        WindowList().SetCurrent(WindowList().CurrentId());
    }
}

bool TPreviewView::HandlesCommand(int id) {
    // A plain range test: a new command needs an id within these bounds as well as a case in
    // DoCommand.
    return id >= kPreviewClose && id <= kPreviewColours;
}

bool TPreviewView::DoCommand(int id) {
    switch (id) {
    case kPreviewPrint: {
        action = 1;
        TPrintableView* view = source.view;
        // Closing first brings the frames back and ends the preview's print job before real
        // printing starts.
        Close();
        view->PrintFromPreview();
        return true;
    }
    case kPreviewTitles:
        action = 1;
        // The dialog edits this preview's copy of the source, not the remembered one, though both
        // point to the same titles record.
        if (FrameworkServices().RunPageTitlesDialog(&source)) {
            host.Repaint();
        }
        return true;
    case kPreviewColours:
        if (ColoursOffered()) {
            action = 1;
            if (FrameworkServices().RunPrintColoursDialog(&source)) {
                host.Repaint();
            }
        }
        return true;
    case kPreviewNext:
        host.NextPage();
        return true;
    case kPreviewPrev:
        host.PrevPage();
        return true;
    case kPreviewNumPages:
        host.SetTwoPages(host.PagesShown() == 1);
        return true;
    case kPreviewZoomIn:
        host.ZoomIn();
        return true;
    case kPreviewZoomOut:
        host.ZoomOut();
        return true;
    case kPreviewClose:
        Close();
        return true;
    default:
        return false;
    }
}

bool TPreviewView::OnUpdateCommand(TCmdUI* ui) {
    switch (ui->Id()) {
    case kPreviewColours:
        ui->Enable(ColoursOffered());
        return true;
    case kPreviewNext: // a page after those shown
        // With pages 3 and 4 shown, 3 + 2 - 1 = 4: disabled when there are 4 pages, enabled when
        // there are 5.
        ui->Enable(host.CurrentPage() + std::max(1, host.PagesShown()) - 1 < host.PageCount());
        return true;
    case kPreviewPrev:
        ui->Enable(host.CurrentPage() > 1);
        return true;
    case kPreviewNumPages:
        ui->SetText(TableText(host.PagesShown() == 1 ? kTwoPageText : kOnePageText));
        // A single page cannot go to two, but a preview already showing two may go back to one.
        ui->Enable(host.ZoomState() == 0 && !host.OnePageOnly() &&
                   (host.PageCount() > 1 || host.PagesShown() > 1) && source.twoPagesAllowed != 0);
        return true;
    default:
        return false;
    }
}

bool TPreviewView::ColoursOffered() const {
    return source.colourChoiceAllowed != 0 ||
           (source.titles != nullptr && source.titles->coloursSelectable != 0);
}

void TPreviewView::UpdateBar() {
    // A command may just have closed the preview, leaving no bar to update.
    if (host.IsOpen()) {
        UpdateWindowControls(host.Bar(), this, false);
    }
}

void StartPrintPreview(const TPreviewSource* source) {
    if (source != nullptr) {
        Remembered() = *source;
    }
    if (source == nullptr || source->view == nullptr) {
        return;
    }
    // The old preview must leave its mode before the new one saves the frames, or the missing menu
    // and hidden bars would be saved as the normal state.
    Running().reset();
    auto preview = std::make_unique<TPreviewView>(*source);
    if (!preview->Start()) {
        ShowMessageBox(TableText(kCommandFailedText), platform::kOk, 0);
        return;
    }
    Running() = std::move(preview);
}

TPreviewView* CurrentPreview() {
    TPreviewView* preview = Running().get();
    // The bar's Close leaves the object in Running until the next start or EndPrintPreview, so a
    // closed preview has to be told apart here.
    return preview != nullptr && preview->Host().IsOpen() ? preview : nullptr;
}

void EndPrintPreview() {
    if (TPreviewView* preview = Running().get()) {
        preview->Close();
    }
    Running().reset();
}

const TPreviewSource& LastPreviewSource() {
    return Remembered();
}
