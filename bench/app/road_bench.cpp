// The road on the sample hull in the running program, headless: opening the design, Measure
// Hull with 21 and 41 sections, Calculate RAOs at 21 and at 100 frequencies (beside the engine alone
// on the same case: the program within 1.3 times the engine), Calculate Seakeeping Data,
// saving the analysis data and reading them back; each step alone, then the whole road at 21
// and at 100 frequencies; then the seven Results sheets of the road printed to PDF (at least
// 10 pages a second).
// The program keeps its settings in a temporary folder of its own while it runs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/startup.h"
#include "bench/app/headless_program.h"
#include "bench/quiet_stdout.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "engine/engine_services.h"
#include "foundation/file.h"
#include "framework/kv_view.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/printing.h"
#include "results/results_tab_window.h"

namespace {

using bench::TQuietStdout;

// The program, started once for all the benchmarks; a window that would wait for a person
// fails the benchmark instead.
class TProgram {
public:
    static TProgram& Get() { return bench::Shared<TProgram>(); }
    TOndrelDocument& Document() { return program.App().Document(); }
    const std::string& Sample() const { return sample; }
    const std::string& DataFile() const { return dataFile; }
    bool Failed() const { return program.Failed(); }

    bool Open() {
        Document().Flags().DataSaved = 1; // no save question
        TFile file(sample);
        return Document().DoOpenFile(&file);
    }
    bool Measure(int sections = 21) {
        TOndrelDocument& document = Document();
        document.Flags().HullMeasured = 0;
        document.Flags().GeometryDefined = 0;
        return document.SetRequestedSections(sections) != 0 && document.MeasureHull();
    }
    bool Frequencies(int n) {
        Document().Environment().frequencySteps = static_cast<std::int16_t>(n);
        return Document().CalcWaveSpectrum();
    }
    bool CalculateRAOs() {
        TOndrelDocument& document = Document();
        document.Flags().RAOsValid = 0;
        document.DoCommand(kCommandCalculateRAOs);
        return document.Flags().RAOsValid == 1;
    }
    bool CalculateSeakeeping() {
        TOndrelDocument& document = Document();
        document.Flags().SpectraValid = 0;
        document.DoCommand(kCommandCalculateSeakeeping);
        return document.Flags().SpectraValid == 1;
    }
    bool Save() {
        platform::ModalAnswer answer;
        answer.kind = "save";
        answer.text = dataFile;
        platform::QueueAnswer(answer);
        return Document().DoSave(true);
    }
    bool Reopen() {
        Document().Flags().DataSaved = 1;
        return Document().DoReadOndrelData(false, dataFile);
    }
    // The seven Results sheets printed, every page, to one PDF file each; the pages printed,
    // 0 when a sheet printed none.
    int PrintResultSheets() {
        auto* results = dynamic_cast<TOndrelResultsTabWnd*>(WindowList().FindById(kResultsWindowId));
        if (results == nullptr) {
            return 0;
        }
        int pages = 0;
        for (int kind = 1; kind <= 7; ++kind) {
            TTabGridLeaf* sheet = results->GetSheet(kind);
            int offered = 0;
            platform::ModalAnswer answer; // Print, the range offered, to the file
            answer.kind = "print";
            answer.button = 1;
            answer.text = folder + "/sheet" + std::to_string(kind) + ".pdf";
            answer.fill = [&offered](void* request) {
                offered = static_cast<platform::PrintRequest*>(request)->maxPage;
            };
            platform::QueueAnswer(answer);
            if (sheet == nullptr || !sheet->DoCommand(kCommandPrint) || offered < 1) {
                return 0;
            }
            pages += offered;
        }
        return pages;
    }
    // Open, measure, calculate at the frequencies, save and reopen: the state the later steps
    // start from.
    bool Road(int frequencies = 21) {
        return Open() && Measure() && Frequencies(frequencies) && CalculateRAOs() &&
               CalculateSeakeeping() && Save() && Reopen();
    }

    TProgram()
        : sample(std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld"),
          dataFile(program.Folder() + "/road.qvd"), folder(program.Folder()) {}

private:

    bench::THeadlessProgram program;
    std::string sample;
    std::string dataFile;
    std::string folder;
};

// Runs step in every iteration after prepare, which is not timed; the benchmark fails when
// either does or a window asked for an answer.
template <typename Prepare, typename Step>
void RunStep(benchmark::State& state, Prepare prepare, Step step) {
    TProgram& program = TProgram::Get();
    TQuietStdout quiet;
    bool ok = !program.Failed() && prepare(program);
    for (auto _ : state) {
        ok = ok && step(program);
    }
    if (!ok || program.Failed()) {
        state.SkipWithError("a step failed");
    }
}

void BM_OpenDesign(benchmark::State& state) {
    RunStep(
        state, [](TProgram&) { return true; }, [](TProgram& p) { return p.Open(); });
}
BENCHMARK(BM_OpenDesign)->Unit(benchmark::kMillisecond);

void BM_MeasureHull21(benchmark::State& state) {
    RunStep(
        state, [](TProgram& p) { return p.Open(); }, [](TProgram& p) { return p.Measure(); });
}
BENCHMARK(BM_MeasureHull21)->Unit(benchmark::kMillisecond);

// 41 sections on the exact surface: within 1.5 times what the cut on the mesh chords took,
// 3.84 ms at 21 sections, so 41 sections within 1.5 x 41/21 x 3.84 = 11 ms.
void BM_MeasureHull41(benchmark::State& state) {
    RunStep(
        state, [](TProgram& p) { return p.Open(); }, [](TProgram& p) { return p.Measure(41); });
}
BENCHMARK(BM_MeasureHull41)->Unit(benchmark::kMillisecond);

// Calculate RAOs with the mapping it includes, at range(0) frequencies.
void BM_CalculateRAOs(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RunStep(
        state, [n](TProgram& p) { return p.Open() && p.Measure() && p.Frequencies(n); },
        [](TProgram& p) { return p.CalculateRAOs(); });
}
BENCHMARK(BM_CalculateRAOs)->Arg(21)->Arg(100)->Unit(benchmark::kMillisecond);

// The engine alone on the case of BM_CalculateRAOs, without the program's progress display:
// the command inside the program is to take at most 1.3 times as long at 100 frequencies.
void BM_CalculateRAOsEngineAlone(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TEngineServices& programServices = EngineServices();
    RunStep(
        state,
        [n](TProgram& p) {
            const bool ready = p.Open() && p.Measure() && p.Frequencies(n) && p.CalculateRAOs();
            SetEngineServices(nullptr);
            return ready;
        },
        [](TProgram& p) { return p.Document().Engine().CalculateRAOs() != 0; });
    SetEngineServices(&programServices);
}
BENCHMARK(BM_CalculateRAOsEngineAlone)->Arg(21)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_CalculateSeakeeping(benchmark::State& state) {
    RunStep(
        state,
        [](TProgram& p) {
            return p.Open() && p.Measure() && p.Frequencies(21) && p.CalculateRAOs();
        },
        [](TProgram& p) { return p.CalculateSeakeeping(); });
}
BENCHMARK(BM_CalculateSeakeeping)->Unit(benchmark::kMillisecond);

void BM_SaveAnalysisData(benchmark::State& state) {
    RunStep(
        state, [](TProgram& p) { return p.Open(); }, [](TProgram& p) { return p.Save(); });
}
BENCHMARK(BM_SaveAnalysisData)->Unit(benchmark::kMillisecond);

void BM_ReopenAnalysisData(benchmark::State& state) {
    RunStep(
        state, [](TProgram& p) { return p.Open() && p.Save(); },
        [](TProgram& p) { return p.Reopen(); });
}
BENCHMARK(BM_ReopenAnalysisData)->Unit(benchmark::kMillisecond);

// The road at range(0) frequencies.
void BM_WholeRoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RunStep(
        state, [](TProgram&) { return true; }, [n](TProgram& p) { return p.Road(n); });
}
BENCHMARK(BM_WholeRoad)->Arg(21)->Arg(100)->Unit(benchmark::kMillisecond);

// The pages counter is pages printed per second.
void BM_PrintResultSheets(benchmark::State& state) {
    int pages = 0;
    RunStep(
        state, [](TProgram& p) { return p.Road(); },
        [&pages](TProgram& p) {
            const int printed = p.PrintResultSheets();
            pages += printed;
            return printed > 0;
        });
    state.counters["pages"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrintResultSheets)->Unit(benchmark::kMillisecond);

} // namespace
