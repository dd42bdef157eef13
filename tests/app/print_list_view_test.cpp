// The print list view in the started program: its hidden frame "Printing...", a job handed
// over twice, its preview printed to a PDF that poppler reads back, and Print Directly handled
// as Print.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/child_frame.h"
#include "framework/kv_view.h"
#include "framework/main_frame.h"
#include "framework/preview_view.h"
#include "platform/answers.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "printing/print_job.h"
#include "printing/print_list_view.h"
#include "tests/app/program_session.h"
#include "tests/printing/a4_pages.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pdf_pages.h"

namespace {

// Draws nothing; its deletion is counted.
class TEmptyJob : public TPrintJob {
public:
    explicit TEmptyJob(int* deleted) : deleted(deleted) {
        SetComposer(std::make_unique<TPicturePageComposer>(this, nullptr));
    }
    // Counts through the caller's pointer, so the number can still be read once the job is gone;
    // the int must outlive the job.
    ~TEmptyJob() override { ++*deleted; }
    void Layout(TPrintContext* /*context*/) override {}
    int* deleted;
};

TEST(PrintListView, AHiddenFramePreviewsAndPrintsItsJobWithTheTitles) {
    platform::DeleteSettingsKey("");
    const std::string previewed = testing::TempDir() + "print_list_preview.pdf";
    const std::string direct = testing::TempDir() + "print_list_direct.pdf";
    // A failed ASSERT returns from this lambda alone; the loop over the two PDFs below still runs.
    RunProgramSession({}, [&] {
        UseA4HalfInchMargins();
        TPrintListViewBase* view = CreatePrintFrame(kPrintListViewClass);
        ASSERT_NE(view, nullptr);
        platform::Window* frame = view->GetFrameWindow();
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->IsVisible());
        EXPECT_EQ(frame->Text(), "Printing...");

        int deleted = 0;
        view->SetPrintJob(std::make_unique<TEmptyJob>(&deleted));
        platform::ProcessWindowEvents();
        ASSERT_NE(CurrentPreview(), nullptr);
        ASSERT_TRUE(platform::ClickControl(CurrentPreview()->Host().Bar(), kPreviewClose));
        platform::ProcessWindowEvents();
        // Closing the preview must not delete the job: the count stays 0 until another job
        // replaces it.
        EXPECT_EQ(deleted, 0);

        // Both jobs share one counter, so a count of 1 below means that one of the two is gone and
        // the other still lives.
        view->SetPrintJob(std::make_unique<TEmptyJob>(&deleted));
        platform::ProcessWindowEvents();
        EXPECT_EQ(deleted, 1); // the first job went with the second's arrival
        ASSERT_NE(CurrentPreview(), nullptr);
        // Queued before the click, so that the answer is already waiting when Print asks for it.
        QueuePrintToFile(previewed);
        ASSERT_TRUE(platform::ClickControl(CurrentPreview()->Host().Bar(), kPreviewPrint));
        platform::ProcessWindowEvents();
        EXPECT_EQ(CurrentPreview(), nullptr);
        EXPECT_FALSE(frame->IsVisible());

        QueuePrintToFile(direct);
        EXPECT_TRUE(view->DoCommand(kCommandPrintDirect));
        // The direct print has to use up the answer queued for it; had it skipped the print
        // dialog, one answer would still be pending here.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_FALSE(frame->IsVisible());
    });
    for (const std::string& path : {previewed, direct}) {
        SCOPED_TRACE(path);
        testsupport::PdfInfo info;
        ASSERT_TRUE(testsupport::ReadPdfInfo(path, &info));
        EXPECT_EQ(info.pages, 1);
        // The job's Layout is empty, so this text can only come from what is printed around the
        // body, the page titles.
        EXPECT_NE(testsupport::PdfText(path).find("Page 1"), std::string::npos);
        std::filesystem::remove(path);
    }
}

} // namespace
