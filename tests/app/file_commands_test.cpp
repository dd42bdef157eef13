// The File menu as a person uses it, the program started as the executable starts it on the
// sample hull: Exit through the normal close, the recent-file entries, the save question
// asked exactly when the analysis data changed, New, and files that fail to open.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "design/design_opening.h"
#include "design/design_state.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/string_list.h"
#include "framework/document_base.h"
#include "framework/framework_app.h"
#include "framework/main_frame.h"
#include "framework/recent_file_list.h"
#include "framework/status_bar.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "samples/sample_designs.h"
#include "tests/app/program_session.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kDocumentTexts = 299;
constexpr int kSaveQuestionItem = 26;
constexpr int kDampingDialog = 204;
constexpr int kMeasureHullDialog = 192;

TOndrelDocument& Document() {
    return TheOndrelApp()->Document();
}

void Send(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

bool FrameOpen() {
    return GetMainFrame() != nullptr && GetMainFrame()->GetSafeHwnd() != nullptr &&
           GetMainFrame()->GetSafeHwnd()->IsVisible();
}

// Records every modal window: kind and text.
class TModals {
public:
    TModals() {
        platform::SetUnexpectedModalHandler([this](const std::string& kind,
                                                   const std::string& text) {
            unexpected.push_back(kind + ": " + text);
        });
    }
    ~TModals() {
        platform::SetUnexpectedModalHandler(nullptr);
        EXPECT_TRUE(unexpected.empty()) << unexpected.front();
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
    }
    std::vector<std::string> unexpected;
};

std::string SaveQuestion() {
    return GetIndString(kDocumentTexts, kSaveQuestionItem);
}

bool Enabled(int id) {
    struct TProbe : TCmdUI {
        explicit TProbe(int id) : TCmdUI(id) {}
        void Enable(bool on) override { enabled = on; }
        bool enabled = false;
    } probe(id);
    GetMainFrame()->OnUpdateCommand(&probe);
    return probe.enabled;
}

// A confirmed set-up dialog: the analysis data change.
void ChangeTheData() {
    QueueDialogAnswer(
        kDampingDialog,
        [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1108, "0.07")); },
        platform::kIdOk);
    Send(kCommandDampingFactors);
    ASSERT_EQ(platform::PendingAnswerCount(), 0);
}

struct TExitCase {
    const char* name;
    std::function<void()> reach; // the state
    bool asks;                   // the save question comes
};

// Opens a data file that cannot be read, answering its message: the message alone.
void OpenTheDamagedDataFile(const std::string& damaged) {
    QueueFileAnswer("open", damaged);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    Send(kCommandOpenAnalysisData);
    EXPECT_NE(platform::LastModalText().find("is not a Corvalind data file"), std::string::npos)
        << platform::LastModalText();
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

class FileCommands : public testing::Test {
protected:
    void SetUp() override {
        platform::DeleteSettingsKey("");
        sample = testing::TempDir() + "file_commands_wigley.tld";
        ASSERT_EQ(WriteWigleySample(sample), 1);
        saved = testing::TempDir() + "file_commands_saved.qvd";
        std::remove(saved.c_str());
    }
    std::string sample;
    std::string saved;
};

// Exit in each state: the question exactly when the data changed since the last open or
// save; Cancel keeps the program, No ends it.
TEST_F(FileCommands, ExitAsksExactlyWhenTheDataChanged) {
    const TExitCase kCases[] = {
        {"started on the sample", [] {}, false},
        {"changed", [] { ChangeTheData(); }, true},
        {"changed and saved",
         [this] {
             ChangeTheData();
             QueueFileAnswer("save", saved);
             Send(kCommandFileSaveAs);
         },
         false},
        {"a damaged data file failed to open",
         [this] {
             const std::string damaged = testing::TempDir() + "file_commands_exit_damaged.qvd";
             std::ofstream(damaged, std::ios::binary) << "not analysis data";
             QueueFileAnswer("open", damaged);
             platform::QueueMessageAnswer(platform::kAnswerOk); // its message
             Send(kCommandOpenAnalysisData);
         },
         false},
        {"changed, then a damaged data file failed to open",
         [this] {
             ChangeTheData();
             const std::string damaged = testing::TempDir() + "file_commands_exit_damaged.qvd";
             std::ofstream(damaged, std::ios::binary) << "not analysis data";
             OpenTheDamagedDataFile(damaged); // read before the save question
         },
         true},
        {"a saved file opened again",
         [this] {
             ChangeTheData();
             QueueFileAnswer("save", saved);
             Send(kCommandFileSaveAs);
             QueueFileAnswer("open", saved);
             Send(kCommandOpenAnalysisData);
         },
         false},
    };
    for (const TExitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TModals modals;
        bool stayed = false;
        bool ended = false;
        EXPECT_EQ(RunProgramSession({sample},
                                    [&] {
                                        ASSERT_EQ(DesignLoaded(), 1);
                                        EXPECT_TRUE(Enabled(kCommandAppExit));
                                        ASSERT_NO_FATAL_FAILURE(c.reach());
                                        if (c.asks) {
                                            platform::QueueMessageAnswer(
                                                platform::kAnswerCancel);
                                            Send(kCommandAppExit);
                                            EXPECT_EQ(platform::LastModalText(),
                                                      SaveQuestion());
                                            stayed = FrameOpen();
                                            platform::QueueMessageAnswer(platform::kAnswerNo);
                                        }
                                        Send(kCommandAppExit);
                                        ended = !FrameOpen();
                                    }),
                  0);
        EXPECT_EQ(stayed, c.asks);
        EXPECT_TRUE(ended);
    }
}

// A data file that cannot be read is read before anything of the current data goes: its
// message alone, no save question, and the changed data stay with their file's title and
// unsaved, so Exit still asks.
TEST_F(FileCommands, ADamagedDataFileLeavesTheCurrentDataAsTheyWere) {
    const std::string damaged = testing::TempDir() + "file_commands_kept_damaged.qvd";
    std::ofstream(damaged, std::ios::binary) << "not analysis data";
    TModals modals;
    EXPECT_EQ(RunProgramSession({sample},
                                [&] {
                                    ASSERT_EQ(DesignLoaded(), 1);
                                    QueueFileAnswer("save", saved);
                                    Send(kCommandFileSaveAs);
                                    const std::string title = Document().GetTitle();
                                    ASSERT_FALSE(title.empty());
                                    ASSERT_NO_FATAL_FAILURE(ChangeTheData());
                                    OpenTheDamagedDataFile(damaged);
                                    EXPECT_EQ(Document().GetTitle(), title);
                                    EXPECT_EQ(Document().Flags().DataSaved, 0);
                                    EXPECT_EQ(Document().Flags().HasDataFile, 1);
                                    Document().Flags().DataSaved = 1; // no question at the end
                                }),
              0);
}

// New: the question when the data changed (Cancel keeps the design), none when they did not.
TEST_F(FileCommands, NewAsksWhenTheDataChanged) {
    TModals modals;
    EXPECT_EQ(RunProgramSession({sample},
                                [&] {
                                    ASSERT_EQ(DesignLoaded(), 1);
                                    ASSERT_NO_FATAL_FAILURE(ChangeTheData());
                                    platform::QueueMessageAnswer(platform::kAnswerCancel);
                                    Send(kCommandFileNew);
                                    EXPECT_EQ(platform::LastModalText(), SaveQuestion());
                                    EXPECT_EQ(DesignLoaded(), 1);
                                    EXPECT_EQ(Document().Flags().DataSaved, 0);
                                    platform::QueueMessageAnswer(platform::kAnswerNo);
                                    Send(kCommandFileNew);
                                    EXPECT_EQ(DesignLoaded(), 0);
                                    EXPECT_EQ(Document().Flags().DataSaved, 1);
                                    Send(kCommandFileNew); // nothing changed: no question
                                    EXPECT_EQ(platform::PendingAnswerCount(), 0);
                                }),
              0);
}

// Open Design and a recent design entry with the data changed and RAOs calculated: the save
// question once a file is chosen. Cancel (in the question or in the save dialog of Yes) keeps
// the design and the analysis as they were; No opens without writing anything; Yes saves the
// data, then opens.
TEST_F(FileCommands, OpeningADesignAsksWhenTheDataChanged) {
    const std::string other = testing::TempDir() + "file_commands_barge.tld";
    ASSERT_EQ(WriteSampleDesign("box_barge.tld", other), 1);
    struct TOpenCase {
        const char* name;
        int command;
        std::function<void()> answer; // to the question, and what follows it
        bool saveDialog;              // Yes: the save dialog, the last window shown
        bool opens;
        bool writes;
    };
    const std::string path = saved;
    const TOpenCase kCases[] = {
        {"Open Design, Cancel", kCommandFileOpen,
         [] { platform::QueueMessageAnswer(platform::kAnswerCancel); }, false, false, false},
        {"Open Design, No", kCommandFileOpen,
         [] { platform::QueueMessageAnswer(platform::kAnswerNo); }, false, true, false},
        {"Open Design, Yes", kCommandFileOpen,
         [path] {
             platform::QueueMessageAnswer(platform::kAnswerYes);
             QueueFileAnswer("save", path);
         },
         true, true, true},
        {"Open Design, Yes, then Cancel in the save dialog", kCommandFileOpen,
         [] {
             platform::QueueMessageAnswer(platform::kAnswerYes);
             QueueFileAnswer("save", "");
         },
         true, false, false},
        {"recent entry, Cancel", kCommandRecentFileFirst,
         [] { platform::QueueMessageAnswer(platform::kAnswerCancel); }, false, false, false},
        {"recent entry, No", kCommandRecentFileFirst,
         [] { platform::QueueMessageAnswer(platform::kAnswerNo); }, false, true, false},
    };
    for (const TOpenCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::remove(saved.c_str());
        platform::DeleteSettingsKey("");
        TModals modals;
        EXPECT_EQ(
            RunProgramSession(
                {sample},
                [&] {
                    ASSERT_EQ(DesignLoaded(), 1);
                    if (c.command == kCommandRecentFileFirst) { // the other design listed first
                        TheFrameworkApp()->RecentFiles().Add(other);
                        ASSERT_EQ(TheFrameworkApp()->RecentFiles().At(1), other);
                    }
                    ASSERT_NO_FATAL_FAILURE(ChangeTheData());
                    Send(kCommandCalculateRAOs);
                    ASSERT_EQ(Document().Flags().RAOsValid, 1);
                    if (c.command == kCommandFileOpen) {
                        // Cancel in the file dialog: no question, nothing changes
                        QueueFileAnswer("open", "");
                        Send(kCommandFileOpen);
                        ASSERT_EQ(platform::PendingAnswerCount(), 0);
                        EXPECT_EQ(Document().Flags().RAOsValid, 1);
                        QueueFileAnswer("open", other);
                    }
                    c.answer();
                    Send(c.command);
                    EXPECT_EQ(platform::LastModalText(),
                              c.saveDialog ? "Save Corvalind Data As..." : SaveQuestion());
                    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "the question came";
                    EXPECT_EQ(DesignFileObject().GetFullPath(), c.opens ? other : sample);
                    EXPECT_EQ(Document().Flags().RAOsValid, c.opens ? 0 : 1);
                    // the design opened after the data were saved or let go is unchanged
                    EXPECT_EQ(Document().Flags().DataSaved, c.opens ? 1 : 0);
                    EXPECT_EQ(std::filesystem::exists(saved), c.writes);
                    double damping = 0.0;
                    Document().Engine().GetRollDampingRatio(&damping);
                    EXPECT_NEAR(damping, 0.07, 1e-7) << "the changed set-up is still there";
                    if (c.writes) { // the file holds the changed set-up
                        Document().Engine().SetRollDampingRatio(0.02);
                        QueueFileAnswer("open", saved);
                        Send(kCommandOpenAnalysisData);
                        Document().Engine().GetRollDampingRatio(&damping);
                        EXPECT_NEAR(damping, 0.07, 1e-7);
                    }
                    Document().Flags().DataSaved = 1; // no question at the end
                }),
            0);
    }
}

// A design opened with Ctrl+O after the measured one starts unchanged: no "*" in the title, no
// question at exit, and the status line as the program's start left it, whether the measured
// data were let go (No) or saved first; a real change then marks it again.
TEST_F(FileCommands, ADesignOpenedAfterAMeasuredOneStartsUnchanged) {
    const std::string barge = testing::TempDir() + "file_commands_first_barge.tld";
    const std::string chine = testing::TempDir() + "file_commands_hard_chine.tld";
    ASSERT_EQ(WriteSampleDesign("box_barge.tld", barge), 1);
    ASSERT_EQ(WriteSampleDesign("hard_chine.tld", chine), 1);
    const auto title = [] {
        platform::RunIdlePasses();
        return platform::ShownCaption(GetMainFrame()->GetSafeHwnd());
    };
    const auto measure = [] {
        QueueDialogAnswer(
            kMeasureHullDialog, [](platform::Window*) {}, platform::kIdOk);
        Send(kCommandMeasureHull);
        ASSERT_EQ(Document().Flags().HullMeasured, 1);
        ASSERT_NE(GetStatusText().find("sections measured"), std::string::npos) << GetStatusText();
    };
    // the save question, when it comes, answered No
    const auto openWithCtrlO = [](const std::string& path, bool asked) {
        QueueFileAnswer("open", path);
        if (asked) {
            platform::QueueMessageAnswer(platform::kAnswerNo);
        }
        ASSERT_TRUE(
            platform::PressFrameKey(GetMainFrame()->GetSafeHwnd(), 'O', true, false, false));
        platform::ProcessPendingEvents();
        ASSERT_EQ(DesignFileObject().GetFullPath(), path);
    };
    TModals modals;
    EXPECT_EQ(
        RunProgramSession(
            {barge},
            [&] {
                const std::string atStart = GetStatusText();
                EXPECT_EQ(title(), "Corvalind - file_commands_first_barge.tld");
                ASSERT_NO_FATAL_FAILURE(measure());
                EXPECT_EQ(title(), "Corvalind - file_commands_first_barge.tld *");

                // the measured data let go
                ASSERT_NO_FATAL_FAILURE(openWithCtrlO(sample, true));
                EXPECT_EQ(platform::LastModalText(), SaveQuestion());
                EXPECT_EQ(title(), "Corvalind - file_commands_wigley.tld");
                EXPECT_EQ(GetStatusText(), atStart);

                // the measured data saved: no question, the saved file still named
                ASSERT_NO_FATAL_FAILURE(measure());
                QueueFileAnswer("save", saved);
                Send(kCommandFileSave);
                ASSERT_EQ(Document().Flags().DataSaved, 1);
                ASSERT_NO_FATAL_FAILURE(openWithCtrlO(chine, false));
                EXPECT_EQ(title(),
                          "Corvalind - file_commands_hard_chine.tld [file_commands_saved.qvd]");
                EXPECT_EQ(GetStatusText(), atStart);

                ASSERT_NO_FATAL_FAILURE(ChangeTheData());
                EXPECT_EQ(title(),
                          "Corvalind - file_commands_hard_chine.tld [file_commands_saved.qvd] *");
                platform::QueueMessageAnswer(platform::kAnswerNo); // asked at exit
            }),
        0);
}

// The recent-file entries open their file; a file that fails to open does not enter the
// list, and one already listed leaves it.
TEST_F(FileCommands, RecentEntriesOpenTheirFileAndFailedOpensAreNotListed) {
    const std::string damaged = testing::TempDir() + "file_commands_damaged.qvd";
    std::ofstream(damaged, std::ios::binary) << "not analysis data";
    TModals modals;
    EXPECT_EQ(RunProgramSession({sample},
                                [&] {
                                    TRecentFileList& recent = TheFrameworkApp()->RecentFiles();
                                    ASSERT_GE(recent.Count(), 1);
                                    EXPECT_EQ(recent.At(1), sample);
                                    EXPECT_TRUE(Enabled(kCommandRecentFileFirst));
                                    EXPECT_FALSE(Enabled(kCommandRecentFileFirst + recent.Count()));

                                    // a damaged data file: its message, and not listed
                                    OpenTheDamagedDataFile(damaged);
                                    for (int i = 1; i <= recent.Count(); ++i) {
                                        EXPECT_NE(recent.At(i), damaged);
                                    }

                                    // the design again from its entry, after closing it
                                    Send(kCommandFileClose);
                                    ASSERT_EQ(DesignLoaded(), 0);
                                    Send(kCommandRecentFileFirst);
                                    EXPECT_EQ(DesignLoaded(), 1);
                                    EXPECT_EQ(Document().GetTitle(), sample);
                                }),
              0);
}

// Measure Hull and Calculate Mapped Sections say on the status line that they are done.
TEST_F(FileCommands, MeasuringEndsWithTheSectionCountOnTheStatusLine) {
    TModals modals;
    EXPECT_EQ(RunProgramSession({sample},
                                [&] {
                                    QueueDialogAnswer(
                                        kMeasureHullDialog, [](platform::Window*) {},
                                        platform::kIdOk);
                                    Send(kCommandMeasureHull);
                                    int n = 0;
                                    Document().Engine().GetNumSections(&n);
                                    ASSERT_GT(n, 0);
                                    EXPECT_EQ(GetStatusText(),
                                              std::to_string(n) + " sections measured");
                                    SetStatusText("Ready");
                                    Send(kCommandCalculateMappedSections);
                                    EXPECT_EQ(GetStatusText(),
                                              std::to_string(n) + " sections measured");
                                    Document().Flags().DataSaved = 1; // no question at the end
                                }),
              0);
}

// After a data file is read the status line says what comes next: with no design attached,
// the design to open first (Measure Hull is greyed then); with the design, Measure Hull.
TEST_F(FileCommands, ReadingADataFileSaysWhatToDoNext) {
    TModals modals;
    EXPECT_EQ(RunProgramSession({sample},
                                [&] {
                                    QueueFileAnswer("save", saved);
                                    Send(kCommandFileSaveAs);
                                    Send(kCommandFileClose);
                                    ASSERT_EQ(DesignLoaded(), 0);
                                    QueueFileAnswer("open", saved);
                                    Send(kCommandOpenAnalysisData);
                                    EXPECT_EQ(GetStatusText(),
                                              "'file_commands_saved.qvd' read: open the hull "
                                              "design (File > Open Design), then Measure Hull, "
                                              "Calculate RAOs and Calculate Seakeeping Data");
                                    QueueFileAnswer("open", sample);
                                    Send(kCommandFileOpen);
                                    ASSERT_EQ(DesignLoaded(), 1);
                                    QueueFileAnswer("open", saved);
                                    Send(kCommandOpenAnalysisData);
                                    EXPECT_EQ(GetStatusText(),
                                              "'file_commands_saved.qvd' read: Measure Hull, then "
                                              "Calculate RAOs and Calculate Seakeeping Data");
                                }),
              0);
}

// A folder named on the command line gets the design reader's message, naming it.
TEST_F(FileCommands, AFolderOnTheCommandLineIsNamedInAMessage) {
    const std::string folder = testing::TempDir() + "file_commands_folder";
    std::filesystem::create_directories(folder);
    TModals modals;
    platform::QueueMessageAnswer(platform::kAnswerOk);
    std::string message;
    EXPECT_EQ(RunProgramSession({folder},
                                [&] {
                                    message = platform::LastModalText();
                                    EXPECT_EQ(DesignLoaded(), 0);
                                }),
              0);
    EXPECT_NE(message.find("file_commands_folder"), std::string::npos) << message;
}

} // namespace
