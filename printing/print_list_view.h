// A view with no screen content of its own that prints or previews a print job from a hidden
// child frame titled "Printing...": CreatePrintFrame makes the frame and the view, SetPrintJob
// hands the view its job and starts the preview, from whose bar the pages are printed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/kv_view.h"
#include "printing/print_job.h"

inline constexpr char kPrintListViewClass[] = "TPrintListViewBase";
inline constexpr int kCommandPrintDirect = 57608;

class TPrintListViewBase : public kvTView {
public:
    ~TPrintListViewBase() override; // the job goes before the window record

    // The job is owned from now on; the one it replaces is deleted. The preview starts.
    void SetPrintJob(std::unique_ptr<TPrintJob> job);
    const TPrintJob* PrintJob() const { return job.get(); }
    void SetFrameTitle(const std::string& text);

    void Draw() override {}
    void OnInitialUpdate() override; // the frame records the view's window record
    // The job laid out on a page of the preview or the printer, then the page range and,
    // printing, the print dialog.
    bool OnPreparePrinting(TPrintInfo* info) override;
    void OnBeginPrinting(platform::Dc* dc, TPrintInfo* info);
    // The recorded page inside the margins, then the titles in the printer settings' font.
    void OnPrint(platform::Dc* dc, TPrintInfo* info) override;
    void OnEndPrinting(TPrintInfo* info) override; // the frame shown and hidden again
    void RedrawAfterPreview() override {}
    // 57607 and 57608 print, and the window active before comes to the front again; 57609
    // previews as every view does.
    bool HandlesCommand(int id) override;
    bool DoCommand(int id) override;

private:
    std::unique_ptr<TPrintJob> job;
};

// The view's runtime class registered, or unregistered.
void RegisterPrintListView();
void UnregisterPrintListView();
// A hidden child frame holding a new view of the class, titled from string list 900; none
// when the frame or its view cannot be made.
TPrintListViewBase* CreatePrintFrame(const std::string& viewClass);
