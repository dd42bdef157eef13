// The menu walk: the program started as the executable starts it and, in each state a person
// reaches on the sample hull (no design, attached, measured, RAOs calculated, seakeeping data
// with a remote location), every command of the menu bar and the three toolbars that the
// frame enables, sent as the menu sends it (none is enabled that nothing handles). Every
// window gets the neutral answer, then, in a second pass, the dialogs get OK: the program keeps
// running, the result flags stay consistent and a Cancel changes no setting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/startup.h"
#include "design/design_state.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/command_target.h"
#include "framework/document_base.h"
#include "framework/main_frame.h"
#include "framework/preview_view.h"
#include "framework/status_bar.h"
#include "framework/view_services.h"
#include "platform/answers.h"
#include "platform/application.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/toolbar.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "tests/document/document_snapshot.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kProgramMenu = 129;
constexpr int kToolBars[] = {138, 141, 142};
constexpr int kCommandExit = 57665;
constexpr int kMeasureHullDialog = 192;
constexpr int kRemoteLocationDialog = 189;
constexpr int kDocumentTexts = 299;
constexpr int kSaveQuestion = 26; // the one box an enabled command may show on the road

TOndrelDocument& Document() {
    return TheOndrelApp()->Document();
}

// A command's state as the menu and the bars set it: from the item's state in the resource,
// through the frame's update route; without a handler greyed unless handled.
class TEnableProbe : public TCmdUI {
public:
    TEnableProbe(int id, bool initiallyEnabled) : TCmdUI(id), enabled(initiallyEnabled) {}
    void Enable(bool on) override { enabled = on; }
    bool enabled;
};

struct TWalkedCommand {
    int id = 0;
    bool initiallyEnabled = true;
};

void CollectMenuCommands(const std::vector<platform::MenuItem>& items,
                         std::vector<TWalkedCommand>* commands) {
    for (const platform::MenuItem& item : items) {
        if (!item.children.empty()) {
            CollectMenuCommands(item.children, commands);
        } else if (item.id != 0 && (item.flags & platform::kMenuSeparator) == 0) {
            commands->push_back({item.id, (item.flags & platform::kMenuGrayed) == 0});
        }
    }
}

// Every command of the program's menu and toolbars once, in their order, but Exit.
std::vector<TWalkedCommand> WalkedCommands() {
    std::vector<TWalkedCommand> all;
    if (const platform::Menu* menu = platform::FindMenu(kProgramMenu)) {
        CollectMenuCommands(menu->items, &all);
    }
    for (int bar : kToolBars) {
        if (const platform::ToolbarResource* toolbar = platform::FindToolbar(bar)) {
            for (int id : toolbar->commands) {
                if (id != 0) {
                    all.push_back({id, true});
                }
            }
        }
    }
    std::vector<TWalkedCommand> commands;
    for (const TWalkedCommand& c : all) {
        const bool seen = std::any_of(commands.begin(), commands.end(),
                                      [&](const TWalkedCommand& d) { return d.id == c.id; });
        if (!seen && c.id != kCommandExit) {
            commands.push_back(c);
        }
    }
    return commands;
}

bool Enabled(const TWalkedCommand& command) {
    TEnableProbe probe(command.id, command.initiallyEnabled);
    probe.DoUpdate(GetMainFrame(), command.id < kFirstSystemCommand);
    return probe.enabled;
}

void Send(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

bool ProgramRuns() {
    return ProgramStarted() && TheOndrelApp() != nullptr && GetMainFrame() != nullptr &&
           GetMainFrame()->GetSafeHwnd() != nullptr && GetMainFrame()->GetSafeHwnd()->IsVisible();
}

// Back at rest after a command: no busy period, progress display or wait cursor left over,
// the frame taking input again and the status bar idle (or telling the hull measured, or a
// data file read and what is left to calculate).
void ExpectAtRest() {
    EXPECT_TRUE(NotBusy());
    EXPECT_FALSE(ProgressIsOpen());
    EXPECT_EQ(platform::WaitCursorCount(), 0);
    EXPECT_TRUE(GetMainFrame()->GetSafeHwnd()->IsEnabled());
    const std::string status = GetStatusText();
    const std::string measured = " sections measured";
    const std::string toCalculate = "Calculate RAOs and Calculate Seakeeping Data";
    const auto endsWith = [&status](const std::string& end) {
        return status.size() > end.size() &&
               status.compare(status.size() - end.size(), end.size(), end) == 0;
    };
    EXPECT_TRUE(status == "Ready" || endsWith(measured) ||
                (status.find("' read: ") != std::string::npos && endsWith(toCalculate)))
        << status;
}

// What a result needs: a flag set only while the flags it is calculated from are.
void ExpectConsistentFlags(const TAnalysisFlags& f) {
    const bool attached = DesignLoaded() != 0;
    EXPECT_TRUE(!f.HullMeasured || attached) << "HullMeasured without a design";
    EXPECT_TRUE(!f.GeometryDefined || f.HullMeasured) << "GeometryDefined, hull not measured";
    EXPECT_TRUE(!f.MappedSectionsValid || f.GeometryDefined) << "MappedSectionsValid";
    EXPECT_TRUE(!f.RAOsValid || f.GeometryDefined) << "RAOsValid without GeometryDefined";
    EXPECT_TRUE(!f.LoadsValid || f.RAOsValid) << "LoadsValid without RAOsValid";
    EXPECT_TRUE(!f.SpectraValid || f.RAOsValid) << "SpectraValid without RAOsValid";
    EXPECT_TRUE(!f.RemoteSpectraValid || f.RAOsValid) << "RemoteSpectraValid without RAOsValid";
    EXPECT_TRUE(!f.AnalysisPrepared || attached) << "AnalysisPrepared without a design";
    EXPECT_TRUE(!f.RemoteLocationSet || attached) << "RemoteLocationSet without a design";
    EXPECT_EQ(f.AnimationReady, 0);
}

// A state of the road; the key tells whether the program is still in it.
enum class TState { NoDesign, Attached, Measured, RAOs, Seakeeping };

const char* StateName(TState state) {
    switch (state) {
    case TState::NoDesign:
        return "no design";
    case TState::Attached:
        return "attached";
    case TState::Measured:
        return "measured";
    case TState::RAOs:
        return "RAOs";
    default:
        return "seakeeping";
    }
}

// The state as one word, for test and file names.
std::string StateWord(TState state) {
    std::string word;
    bool upper = true;
    for (const char c : std::string(StateName(state))) {
        if (c == ' ') {
            upper = true;
        } else {
            word += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
    }
    return word;
}

std::vector<std::int32_t> StateKey() {
    const TAnalysisFlags& f = Document().Flags();
    return {DesignLoaded(),        f.AnalysisPrepared,  f.GeometryDefined, f.HullMeasured,
            f.MappedSectionsValid, f.RAOsValid,         f.LoadsValid,      f.SpectraValid,
            f.RemoteLocationSet,   f.RemoteSpectraValid};
}

// The windows brought to the front before a walk, each through its command.
struct TFront {
    const char* name;
    int command;
};
constexpr TFront kFronts[] = {{"hull view", kCommandShowPerspective},
                              {"results", kCommandShowResults},
                              {"graph", kCommandShowGraph}};

struct TModal {
    std::string kind;
    std::string text;
};

class TMenuWalk {
public:
    TMenuWalk(std::string sample, std::vector<TState> states)
        : sample(std::move(sample)), walked(std::move(states)) {}

    // The neutral pass over the states with every front window, then the OK pass.
    void Run() {
        std::filesystem::remove(SavedDataPath());
        commands = WalkedCommands();
        ASSERT_GT(commands.size(), 30u);
        platform::SetUnexpectedModalHandler(
            [this](const std::string& kind, const std::string& text) {
                modals.push_back({kind, text});
            });
        for (bool answerOk : {false, true}) {
            for (TState state : walked) {
                for (const TFront& front : kFronts) {
                    ASSERT_NO_FATAL_FAILURE(WalkState(state, front, answerOk));
                }
            }
        }
        ASSERT_NO_FATAL_FAILURE(Reach(TState::NoDesign));
        platform::ClearAnswers();
    }

private:
    // From no design through the road to the state; every step through its command.
    void Reach(TState state) {
        SCOPED_TRACE(std::string("reaching ") + StateName(state));
        modals.clear();
        // no question on closing the design, nor the program after the walk: data changed by
        // a dialog's OK are unsaved in every state, no design included
        Document().Flags().DataSaved = 1;
        ClearDesignModified();
        if (DesignLoaded() != 0) {
            ASSERT_NO_FATAL_FAILURE(Step(kCommandFileClose));
        }
        ASSERT_EQ(DesignLoaded(), 0);
        if (state != TState::NoDesign) {
            QueueFileAnswer("open", sample);
            ASSERT_NO_FATAL_FAILURE(Step(kCommandFileOpen));
            ASSERT_EQ(DesignLoaded(), 1);
        }
        if (state >= TState::Measured) {
            QueueDialogAnswer(
                kMeasureHullDialog,
                [](platform::Window* w) {
                    ASSERT_TRUE(platform::TypeIntoControl(w, 1059, "21"));
                    ASSERT_TRUE(platform::ClickControl(w, 1099)); // Measure all
                },
                platform::kIdOk);
            ASSERT_NO_FATAL_FAILURE(Step(kCommandMeasureHull));
            ASSERT_EQ(Document().Flags().HullMeasured, 1);
        }
        if (state >= TState::RAOs) {
            ASSERT_NO_FATAL_FAILURE(Step(kCommandCalculateRAOs));
            ASSERT_EQ(Document().Flags().RAOsValid, 1);
        }
        if (state >= TState::Seakeeping) {
            QueueDialogAnswer(
                kRemoteLocationDialog, [](platform::Window*) {}, platform::kIdOk);
            ASSERT_NO_FATAL_FAILURE(Step(kCommandRemoteLocation));
            ASSERT_NO_FATAL_FAILURE(Step(kCommandCalculateSeakeeping));
            ASSERT_EQ(Document().Flags().SpectraValid, 1);
            ASSERT_EQ(Document().Flags().RemoteLocationSet, 1);
        }
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
        for (const TModal& m : modals) {
            ADD_FAILURE() << "unexpected " << m.kind << ": " << m.text;
        }
        modals.clear();
        stateKeys[state] = StateKey();
    }

    void Step(int id) {
        TEnableProbe probe(id, true);
        probe.DoUpdate(GetMainFrame(), true);
        ASSERT_TRUE(probe.enabled) << "command " << id;
        Send(id);
        ASSERT_TRUE(ProgramRuns());
    }

    bool InState(TState state) {
        const auto found = stateKeys.find(state);
        return found != stateKeys.end() && found->second == StateKey();
    }

    // One file per walk: the walks are tests that may run at the same time.
    std::string SavedDataPath() const {
        return testing::TempDir() + "menu_walk_saved_" + StateWord(walked.front()) + ".qvd";
    }

    // OK for the first window the command opened in the neutral walk: each command once in
    // each state, in the first front window where it opened one.
    bool QueueOkAnswer(int id, TState state, const TFront& front) {
        const auto found = firstModal.find({id, state, front.command});
        if (found == firstModal.end() || !answeredOk.insert({id, state}).second) {
            return false;
        }
        const TModal& first = found->second;
        platform::ModalAnswer answer;
        answer.kind = first.kind;
        if (first.kind == "dialog") {
            answer.text = first.text;
            answer.button = platform::kIdOk;
        } else if (first.kind == "save") {
            answer.text = SavedDataPath();
            std::filesystem::remove(answer.text);
        } else if (first.kind == "open") {
            // the design dialog has no title of its own; the data file is the one saved
            answer.text = first.text == "open" ? sample : SavedDataPath();
            if (!std::filesystem::exists(answer.text)) {
                return false;
            }
        } else if (first.kind == "print") {
            answer.button = 1;
            answer.text =
                testing::TempDir() + "menu_walk_printed_" + StateWord(walked.front()) + ".pdf";
        } else if (first.kind == "message") {
            answer.button = platform::kAnswerNo; // go on without saving
        } else {
            return false; // a colour or font choice keeps its neutral answer
        }
        platform::QueueAnswer(answer);
        return true;
    }

    // The state with the front window brought forward through its command.
    void ReachWithFront(TState state, const TFront& front) {
        ASSERT_NO_FATAL_FAILURE(Reach(state));
        ASSERT_NO_FATAL_FAILURE(Step(front.command));
        frontId = CurrentViewId();
    }

    void WalkState(TState state, const TFront& front, bool answerOk) {
        ASSERT_NO_FATAL_FAILURE(ReachWithFront(state, front));
        for (const TWalkedCommand& command : commands) {
            if (!InState(state)) {
                ASSERT_NO_FATAL_FAILURE(ReachWithFront(state, front));
            } else if (CurrentViewId() != frontId) {
                ASSERT_NO_FATAL_FAILURE(Step(front.command));
            }
            const bool enabled = Enabled(command);
            // what no window, document or application handles yet stays greyed
            EXPECT_TRUE(!enabled || GetMainFrame()->HandlesCommand(command.id))
                << StateName(state) << ", " << front.name << ": command " << command.id
                << " enabled without a handler";
            if (!enabled) {
                continue;
            }
            SCOPED_TRACE(std::string(StateName(state)) + ", " + front.name +
                         (answerOk ? ", OK" : ", neutral") + ": command " +
                         std::to_string(command.id));
            if (answerOk && !QueueOkAnswer(command.id, state, front)) {
                continue; // no window to answer OK: walked once already
            }
            const std::vector<char> before = DocumentSnapshot(Document());
            modals.clear();
            Send(command.id);
            ASSERT_TRUE(ProgramRuns());
            if (TPreviewView* preview = CurrentPreview()) { // closed as its bar's Close does
                preview->DoCommand(kPreviewClose);
            }
            platform::ClearAnswers();
            ExpectConsistentFlags(Document().Flags());
            ExpectAtRest();
            for (const TModal& m : modals) {
                EXPECT_TRUE(m.kind != "message" ||
                            m.text.rfind(GetIndString(kDocumentTexts, kSaveQuestion), 0) == 0)
                    << "a box that should not come: " << m.text;
            }
            if (answerOk) {
                continue;
            }
            if (!modals.empty()) {
                firstModal[{command.id, state, front.command}] = modals.front();
            }
            const bool cancelled = std::any_of(modals.begin(), modals.end(),
                                               [](const TModal& m) { return m.kind != "message"; });
            if (cancelled) {
                EXPECT_TRUE(DocumentSnapshot(Document()) == before)
                    << "a setting changed by Cancel in " << modals.front().kind << " "
                    << modals.front().text;
            }
        }
    }

    std::string sample;
    std::vector<TState> walked;
    std::vector<TModal> modals; // the windows of the command walked, answered neutrally
    std::vector<TWalkedCommand> commands;
    std::map<TState, std::vector<std::int32_t>> stateKeys;
    std::map<std::tuple<int, TState, int>, TModal> firstModal; // command, state, front
    std::set<std::pair<int, TState>> answeredOk;
    std::int16_t frontId = 0;
};

// The states of the road in groups walked by tests of their own, so they can run side by side.
// No design is walked alone, as the program starts, and again with attached, as a person comes
// back to it after the attached one's neutral pass.
class MenuWalk : public testing::TestWithParam<std::vector<TState>> {};

TEST_P(MenuWalk, EveryEnabledCommandKeepsTheProgramRunningAndConsistent) {
    const std::string sample =
        CopySample("wigley.tld", "menu_walk_wigley_" + StateWord(GetParam().front()) + ".tld");
    TMenuWalk walk(sample, GetParam());
    bool walked = false;
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    walk.Run();
                                    walked = true;
                                }),
              0);
    platform::SetUnexpectedModalHandler([](const std::string& kind, const std::string& text) {
        ADD_FAILURE() << "unexpected modal " << kind << ": " << text;
    });
    platform::ClearAnswers();
    EXPECT_TRUE(walked);
    EXPECT_EQ(GetMainFrame(), nullptr);
    EXPECT_FALSE(ProgramStarted());
}

INSTANTIATE_TEST_SUITE_P(EveryState, MenuWalk,
                         testing::Values(std::vector<TState>{TState::NoDesign},
                                         std::vector<TState>{TState::NoDesign, TState::Attached},
                                         std::vector<TState>{TState::Measured},
                                         std::vector<TState>{TState::RAOs},
                                         std::vector<TState>{TState::Seakeeping}),
                         [](const testing::TestParamInfo<std::vector<TState>>& info) {
                             std::string name;
                             for (const TState state : info.param) {
                                 name += StateWord(state);
                             }
                             return name;
                         });

} // namespace
