// The Wigley profile printed to scale at 1:100 on A4 with half-inch margins, in the running
// program, headless: the job made (the Customize Scales dialog answered OK on "1:100"), laid
// out on the printer's page into 6 recorded pages, and each page played with its titles into
// a PDF file that is written. Budget: 1 s on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/app/headless_program.h"
#include "bench/quiet_stdout.h"
#include "drawing/graphics_port.h"
#include "framework/print_context.h"
#include "platform/answers.h"
#include "platform/printing.h"
#include "printing/print_context.h"
#include "printing/print_job_scaled.h"
#include "printing/print_titles.h"
#include "printing/printer_settings.h"
#include "printing/scale_list.h"
#include "views/hull_view.h"

namespace {

constexpr int kDesignMode = 0;
constexpr int kScalesDialog = 3100;

// The program with the sample open in the profile, printing on A4 at 1:100.
struct TPrintingProgram {
    TPrintingProgram() {
        if (program.OpenDesign(std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld")) {
            view = FindHullView();
        }
        if (view != nullptr) {
            view->ChangeViewKind(3);
        }
        TPrinterSettings& settings = PrinterSettings();
        settings.stored = 1;
        settings.pageRect = {0, 0, 11904, 16836}; // A4, twips
        settings.margins = {720, 720, 720, 720};
        platform::PageDescription a4;
        a4.paper = 9;
        platform::SetPageDescription(a4);
        GetScaleList().SetCurrentIndex(GetScaleList().FindScale("1:100"));
    }
    bool Failed() const { return program.Failed() || view == nullptr; }

    bench::THeadlessProgram program;
    OndrelView* view = nullptr;
};

// The job's pages: 0 when it was not made.
int LayOut(TPageJob& job, OndrelView* view) {
    const std::unique_ptr<platform::Dc> page = platform::NewPageDevice(false);
    TPrintInfo info;
    TPrintContext context{&info, page.get(), kDesignMode};
    const TPortGuard guard(view->GetPort(), page.get(), PortGuardMode::kBeginDrawing);
    return job.CountPages(&context);
}

void BM_PrintProfileToScale(benchmark::State& state) {
    TPrintingProgram& program = bench::Shared<TPrintingProgram>();
    bench::TQuietStdout quiet;
    if (program.Failed()) {
        state.SkipWithError("the sample could not be opened");
        return;
    }
    OndrelView* view = program.view;
    const std::string pdf = program.program.Folder() + "/profile.pdf";
    for (auto _ : state) {
        platform::ModalAnswer ok; // the Customize Scales dialog's OK
        ok.kind = "dialog";
        ok.text = std::to_string(kScalesDialog);
        ok.button = 1;
        platform::QueueAnswer(ok);
        std::unique_ptr<TScaledPrintJob> job = NewScaledPrintJob(&PrinterSettings());
        if (job == nullptr) {
            state.SkipWithError("no job was made");
            return;
        }
        job->SetTitleLayout(&view->PrintLayout());
        const int pages = LayOut(*job, view);
        const platform::PrintRequest request{1, pages, 1, pages, pdf};
        const int printed = platform::PrintPages(request, [&](int page, platform::Dc& image) {
            TPrintInfo info;
            info.currentPage = page;
            TPrintContext context{&info, &image, kDesignMode};
            const TPortGuard guard(view->GetPort(), &image, PortGuardMode::kBeginDrawing);
            SetPrintMapping(&context);
            ApplyPageMargins(&context);
            job->PrintPage(&context);
            LayoutPrintTitles(&view->PrintLayout(), &context);
            return true;
        });
        if (pages != 6 || printed != 6) {
            state.SkipWithError("the profile did not print on 6 pages");
            return;
        }
    }
}
BENCHMARK(BM_PrintProfileToScale)->Unit(benchmark::kMillisecond);

} // namespace
