// The print list view and its hidden frame.
#include "printing/print_list_view.h"

#include <algorithm>

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/child_frame.h"
#include "framework/framework_app.h"
#include "framework/runtime_class.h"
#include "platform/draw_objects.h"
#include "platform/font.h"
#include "platform/printing.h"
#include "platform/window.h"
#include "printing/print_context.h"
#include "printing/printer_settings.h"

namespace {

// Takes one owned print job through the framework's print and preview calls. The pages are counted
// first on a temporary page device, then each page is drawn with its titles when the framework
// asks for it. Both passes share PrintLayout(), which carries the page count and the titles
// between them, so counting has to come before drawing. Without a job, preparing fails and the
// other passes do nothing.
constexpr int kPrintFrameStrings = 900;
constexpr int kPrintFrameTitle = 4;
constexpr std::int32_t kListPrintMode = 1;

} // namespace

TPrintListViewBase::~TPrintListViewBase() { job.reset(); }

void TPrintListViewBase::SetPrintJob(std::unique_ptr<TPrintJob> made) {
    // The job is stored before the command goes out, because OnPreparePrinting returns false while
    // there is none.
    job = std::move(made);
    if (platform::Window* frame = GetFrameWindow()) {
        platform::SendMessageTo(frame, platform::kWmCommand, kCommandPrintPreview);
    }
}

void TPrintListViewBase::SetFrameTitle(const std::string& text) {
    if (platform::Window* frame = GetFrameWindow()) {
        frame->SetText(text);
    }
}

void TPrintListViewBase::OnInitialUpdate() {
    kvTView::OnInitialUpdate();
    if (TChildFrame* frame = GetFrame()) {
        frame->SetWindowRecord(this);
    }
}

bool TPrintListViewBase::OnPreparePrinting(TPrintInfo* info) {
    if (job == nullptr) {
        return false;
    }
    // This device lives only for the count. The base class is called last, so that info->maxPage
    // is already set when it runs.
    const std::unique_ptr<platform::Dc> page = platform::NewPageDevice(info->preview);
    OnBeginPrinting(page.get(), info);
    return kvTView::OnPreparePrinting(info);
}

void TPrintListViewBase::OnBeginPrinting(platform::Dc* dc, TPrintInfo* info) {
    if (job == nullptr) {
        return;
    }
    TPrintContext context;
    InitPrintContext(&context, info, dc, kListPrintMode);
    const TWaitMessage wait("");
    const TPortGuard guard(GetPort(), dc, PortGuardMode::kBeginDrawing);
    // The layout is handed over before counting, since a design job subtracts the room of the
    // titles from each page body and so needs them to find its tiles.
    job->SetTitleLayout(&PrintLayout());
    // A design job that refuses its layout counts 0 pages: 26 by 20 tiles make 520, over the limit
    // of 500, and maxPage becomes 0.
    SetPrintPageCount(&PrintLayout(), job->CountPages(&context));
    info->maxPage = GetPrintPageCount(PrintLayout());
}

void TPrintListViewBase::OnPrint(platform::Dc* dc, TPrintInfo* info) {
    if (job == nullptr) {
        return;
    }
    TPrintContext context;
    InitPrintContext(&context, info, dc, kListPrintMode);
    const TPortGuard guard(GetPort(), dc, PortGuardMode::kBeginDrawing);
    ApplyPageMargins(&context);
    DrawPreviewFrame(&context);
    job->PrintPage(&context);
    // The style is a local copy, so the height worked out for this device does not reach the
    // printer settings.
    TTextStyle style = GetPrinterTextStyle(PrinterSettings());
    style.HeightFromPointSize(dc);
    const platform::Font font(style.logFont);
    if (font.Get() != 0 && dc != nullptr) {
        const platform::ObjectHandle previousFont = dc->SelectObject(font.Get());
        LayoutTitles(&PrintLayout(), &context);
        // The old font is selected back before the local font is destroyed, as a font must not be
        // deleted while a device context still holds it.
        if (previousFont != 0) {
            dc->SelectObject(previousFont);
        }
    }
}

void TPrintListViewBase::OnEndPrinting(TPrintInfo* /*info*/) {
    if (platform::Window* frame = GetFrameWindow()) {
        frame->Show(platform::kSwShowNormal);
        frame->Show(platform::kSwHide);
    }
}

bool TPrintListViewBase::HandlesCommand(int id) {
    // Only the direct print command is added here; the base class answers for the rest, even
    // though DoCommand treats kCommandPrint the same way.
    return id == kCommandPrintDirect || kvTView::HandlesCommand(id);
}

bool TPrintListViewBase::DoCommand(int id) {
    switch (id) {
    case kCommandPrint:
    case kCommandPrintDirect: {
        OnFilePrint();
        const TActiveWindowKeeper keeper;
        keeper.Restore();
        return true;
    }
    default:
        return kvTView::DoCommand(id);
    }
}

void RegisterPrintListView() {
    RegisterRuntimeClass(kPrintListViewClass, []() -> std::unique_ptr<TPaneObject> {
        return std::make_unique<TPrintListViewBase>();
    });
}

void UnregisterPrintListView() { UnregisterRuntimeClass(kPrintListViewClass); }

TPrintListViewBase* CreatePrintFrame(const std::string& viewClass) {
    TFrameworkApp* app = TheFrameworkApp();
    if (app == nullptr) {
        return nullptr;
    }
    TChildFrame* frame = app->CreateChildWindow(nullptr, nullptr, viewClass,
                                                GetIndString(kPrintFrameStrings, kPrintFrameTitle));
    if (frame == nullptr) {
        return nullptr;
    }
    frame->GetSafeHwnd()->Show(platform::kSwHide);
    // The cast gives null when the active view is of another class, so callers must test the
    // result.
    return dynamic_cast<TPrintListViewBase*>(frame->GetActiveView());
}
