// The program as a desktop user meets it: dialogs and message boxes stay in front of the main
// frame and centred on it, dialogs answer Return, Escape and Alt with their mnemonics, every
// key of the menu has one command, and Alt with a letter two menus share steps between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "designdialogs/save_question_dialog.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/display_units.h"
#include "framework/colour_picker.h"
#include "framework/document_base.h"
#include "framework/main_frame.h"
#include "framework/small_dialogs.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "samples/sample_designs.h"
#include "tests/app/program_session.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/support/dialog_answers.h"
#include "views/design_view.h"

namespace {

// Resource and command numbers that the tests name directly. kProgramMenu serves two lookups, the
// menu bar through FindMenu and its accelerator table through FindAccelerators.
constexpr int kProgramMenu = 129;
constexpr int kEnvironmentDialog = 188;
constexpr int kSaveQuestionDialog = 5000;
// What TSaveQuestionDialog::DoModal returns for its No. The message box in the same test is
// compared with the platform's kAnswerNo instead.
constexpr int kSaveQuestionNo = 7;
constexpr std::int16_t kSaveDesignChanges = 2;
constexpr int kCommandCascade = 57650;
constexpr int kCommandGraphWindow = 33724;
constexpr int kCommandResultsWindow = 33725;
constexpr int kRemoteLocationDialog = 189;
constexpr int kCommandGraphOptions = 33876;
constexpr int kFrequencyRangeDialog = 201;
constexpr int kGraphOptionsDialog = 205;
constexpr int kCommandBodyPlanView = 33077;
constexpr int kSizeSurfacesDialog = 5050; // "&Length", "&Beam", "&Depth" before their fields

platform::Window* MainFrameWindow() {
    return GetMainFrame()->GetSafeHwnd();
}

// Sends the command to the main frame and then drains the pending events, so the effects can be
// checked once the call returns. A command that opens a modal dialog comes back only after the
// dialog has closed, so the answer must be queued before this call.
void Send(int id) {
    platform::SendMessageTo(MainFrameWindow(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

// Runs body in the started program with no modal window expected but those it answers.
void InProgram(const std::function<void()>& body) {
    // Collects the modal windows no test answered. The handler below holds this vector by
    // reference, so it has to be taken away before the function returns.
    std::vector<std::string> unexpected;
    platform::SetUnexpectedModalHandler([&](const std::string& kind, const std::string& text) {
        unexpected.push_back(kind + ": " + text);
    });
    EXPECT_EQ(RunProgramSession({}, body), 0);
    platform::SetUnexpectedModalHandler(nullptr);
    // gtest evaluates the streamed text only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
    // An answer still queued means that a dialog the test waited for did not open. The queue is
    // emptied afterwards so that a leftover cannot answer a dialog of the next test.
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    platform::ClearAnswers();
}

// The modal window on screen is kept in front of the main frame and centred on it.
void ExpectInFrontOfTheMainFrame(const platform::ModalWindowView& modal) {
    // The owner is known here only by its caption, so it is compared with the caption the main
    // frame shows at this moment.
    EXPECT_EQ(modal.ownerCaption, platform::ShownCaption(MainFrameWindow())) << modal.caption;
    const platform::WindowRect frame = MainFrameWindow()->ScreenRect();
    // Compares the midpoints. The integer divisions drop half pixels, which the tolerance of 2
    // absorbs: edges at 101 and 400 give 250, not 250.5.
    EXPECT_NEAR((modal.rect.left + modal.rect.right) / 2, (frame.left + frame.right) / 2, 2)
        << modal.caption;
    EXPECT_NEAR((modal.rect.top + modal.rect.bottom) / 2, (frame.top + frame.bottom) / 2, 2)
        << modal.caption;
}

// Queues OK for the next dialog of the template after typing each text into its field.
void QueueTypedOk(int templateId, std::vector<std::pair<int, std::string>> fields) {
    // The answer runs when the dialog opens, after this function has returned, so the lambda keeps
    // its own copy of the fields.
    QueueDialogAnswer(
        templateId,
        [fields](platform::Window* w) {
            // Types in the order given. A field that cannot be typed into ends the lambda at that
            // point, and the later fields stay as they were.
            for (const auto& [id, text] : fields) {
                ASSERT_TRUE(platform::TypeIntoControl(w, id, text)) << id;
            }
        },
        platform::kIdOk);
}

// The mnemonics of the menu bar's menus in their order.
std::map<char, int> BarMnemonicCounts() {
    // Counts by the letter after the ampersand, in upper case, so "&Data" and "&Display" both add
    // to 'D'. A text without an ampersand, or with one as its last character, is skipped. The cast
    // to unsigned char is needed because toupper is undefined for negative char values.
    std::map<char, int> counts;
    for (const platform::MenuItem& item : platform::FindMenu(kProgramMenu)->items) {
        const std::size_t at = item.text.find('&');
        if (at != std::string::npos && at + 1 < item.text.size()) {
            ++counts[static_cast<char>(
                std::toupper(static_cast<unsigned char>(item.text[at + 1])))];
        }
    }
    return counts;
}

// Checks a template dialog through a queued answer and a real message box through a callback on
// the event loop, since the two are reached in different ways.
TEST(DesktopConventions, DialogsAndMessageBoxesStayInFrontOfTheMainFrame) {
    InProgram([] {
        // Set inside the answer. Without it the test would pass when the dialog did not open,
        // because the checks in the lambda would simply not run.
        bool seen = false;
        QueueDialogAnswer(
            kEnvironmentDialog,
            [&](platform::Window*) {
                seen = true;
                ExpectInFrontOfTheMainFrame(platform::ActiveModalWindow());
            },
            platform::kIdCancel);
        Send(kCommandEnvironment);
        EXPECT_TRUE(seen);

        // With the collecting handler in place the box would be reported as unexpected. Removing
        // it lets the box come up, so that its owner can be read.
        platform::SetUnexpectedModalHandler(nullptr); // the real box
        seen = false;
        // Scheduled before RunMessageBox because that call blocks until the box is answered. The
        // callback runs in the box's own event loop and presses the button that ends it.
        platform::RunOnEventLoop([&] {
            const platform::ModalWindowView box = platform::ActiveModalWindow();
            ASSERT_EQ(box.kind, "message");
            seen = true;
            EXPECT_EQ(box.ownerCaption, platform::ShownCaption(MainFrameWindow()));
            EXPECT_TRUE(platform::PressModalButton(platform::kAnswerOk));
        });
        EXPECT_EQ(platform::RunMessageBox("The file is locked", platform::kOk),
                  platform::kAnswerOk);
        EXPECT_TRUE(seen);
    });
}

// Goes through the two forms of the save question, the plain message box and the three-way dialog,
// pressing real keys and comparing the result each call returns.
TEST(DesktopConventions, TheSaveQuestionAnswersItsKeys) {
    struct KeyCase {
        const char* name;
        int key;
        bool alt;
        int answer;
    };
    const KeyCase cases[] = {
        {"Alt+Y", 'Y', true, platform::kAnswerYes},
        {"Alt+N", 'N', true, platform::kAnswerNo},
        {"Escape", platform::kKeyEscape, false, platform::kAnswerCancel},
        {"Return", platform::kKeyReturn, false, platform::kAnswerYes},
    };
    InProgram([&] {
        platform::SetUnexpectedModalHandler(nullptr);
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(c.name);
            // the message box of the close question
            platform::RunOnEventLoop([&] { EXPECT_TRUE(platform::PressKeyInFront(c.key, c.alt)); });
            EXPECT_EQ(platform::RunMessageBox("Save Changes?", platform::kYesNoCancel), c.answer);
        }
        // the three-way dialog of the design's save question: Alt+N is its No
        QueueDialogAnswer(
            kSaveQuestionDialog,
            [](platform::Window*) { EXPECT_TRUE(platform::PressKeyInFront('N', true)); },
            platform::kIdCancel);
        // The queued answer would press Cancel if Alt+N left the dialog open, so a result of
        // kSaveQuestionNo shows that the key itself closed it.
        TSaveQuestionDialog question(kSaveDesignChanges);
        EXPECT_EQ(question.DoModal(), kSaveQuestionNo);
    });
}

// Runs each dialog twice, once for Escape and once for Return. The queued button is the opposite
// of what the key should give: if Escape were ignored, OK would be pressed, and the result kIdOk
// would fail the check for kIdCancel.
TEST(DesktopConventions, ReturnAndEscapeCloseTheDialogs) {
    struct DialogCase {
        const char* name;
        int templateId;
        // Two of the dialogs are run by their classes and one straight from its template, so each
        // case brings its own way to run.
        std::function<int()> run; // the dialog's result
    };
    // The picker gets a pointer to this list, so it is declared outside InProgram and outlives
    // each dialog made from it.
    TNamedColourList colours;
    ASSERT_TRUE(colours.SetCount(2));
    const DialogCase dialogs[] = {
        {"System Information", 704,
         [] {
             TSystemInfoDialog dialog(nullptr);
             return dialog.DoModal();
         }},
        {"Colour Picker", 2400,
         [&] {
             TColourPickerDialog dialog(&colours);
             return dialog.DoModal();
         }},
        {"Environment", kEnvironmentDialog,
         [] { return platform::RunModalDialog(kEnvironmentDialog, nullptr, nullptr); }},
    };
    InProgram([&] {
        for (const DialogCase& d : dialogs) {
            SCOPED_TRACE(d.name);
            // the answer's button is pressed only when the key left the dialog open
            QueueDialogAnswer(
                d.templateId,
                [](platform::Window* w) {
                    EXPECT_TRUE(platform::PressKeyIn(w, platform::kKeyEscape));
                },
                platform::kIdOk);
            EXPECT_EQ(d.run(), platform::kIdCancel);
            QueueDialogAnswer(
                d.templateId,
                [](platform::Window* w) {
                    EXPECT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
                },
                platform::kIdCancel);
            EXPECT_EQ(d.run(), platform::kIdOk);
        }
    });
}

// A click on the main frame behind a modal dialog gives the keyboard back to the dialog: its
// Escape and Return still answer it.
TEST(DesktopConventions, AClickBehindAModalDialogLeavesTheKeysWithIt) {
    // The result each key must give. The button queued as a fallback is derived from it and is the
    // other one of OK and Cancel, so a key that went astray shows as a wrong result.
    struct KeyCase {
        const char* name;
        int key;
        int result;
    };
    const KeyCase cases[] = {{"Escape", platform::kKeyEscape, platform::kIdCancel},
                             {"Return", platform::kKeyReturn, platform::kIdOk}};
    InProgram([&] {
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(c.name);
            QueueDialogAnswer(
                kEnvironmentDialog,
                [&](platform::Window*) {
                    // The click comes while the dialog is modal and its events are processed
                    // before the key is posted, so any change of focus it causes has already
                    // happened.
                    ASSERT_TRUE(platform::ClickInFrame(MainFrameWindow()));
                    platform::ProcessPendingEvents();
                    // PostKeyEvent names no window, so the key goes wherever the keyboard is.
                    // PressKeyIn, which is handed the dialog, could not show that the click had
                    // moved the focus away.
                    ASSERT_TRUE(platform::PostKeyEvent(c.key, true));
                    ASSERT_TRUE(platform::PostKeyEvent(c.key, false));
                    platform::ProcessPendingEvents();
                },
                // pressed only when the key left the dialog open
                c.result == platform::kIdOk ? platform::kIdCancel : platform::kIdOk);
            EXPECT_EQ(platform::RunModalDialog(kEnvironmentDialog, nullptr, nullptr), c.result);
        }
    });
}

// Remote Location's centre of gravity is shown, not edited: its fields have the dialog's face
// behind their text, and neither Tab nor a click puts a caret in them.
TEST(DesktopConventions, ReadOnlyFieldsLookAndActReadOnly) {
    // Compares the three shown fields with field 1029 of the same dialog, which can be edited, so
    // no fixed colour has to be known.
    InProgram([] {
        QueueDialogAnswer(
            kRemoteLocationDialog,
            [](platform::Window* w) {
                const int shown[] = {1030, 1035, 1092}; // x, y, z of the centre of gravity
                // Reads one pixel near the right edge at half height, to miss the text. The mask
                // drops the top byte, so only the 24 colour bits are compared: 0xFFF0F0F0 becomes
                // 0xF0F0F0.
                const auto behindText = [w](int id) {
                    const platform::ProbeImage image =
                        platform::GrabFrame(platform::DialogItem(w, id));
                    return image.Pixel(image.width - 4, image.height / 2) & 0xFFFFFF;
                };
                const std::uint32_t editable = behindText(1029);
                for (const int id : shown) {
                    SCOPED_TRACE(id);
                    EXPECT_TRUE(platform::ProbeControl(w, id).readOnly);
                    EXPECT_NE(behindText(id), editable);
                    // The click itself must succeed; what is refused is the focus. A control that
                    // could not be clicked would otherwise pass the next check for the wrong
                    // reason.
                    ASSERT_TRUE(platform::ClickControl(w, id));
                    EXPECT_FALSE(platform::ProbeControl(w, id).focused);
                }
                // Starts from a field that takes the focus, so Tab has a known starting point. The
                // shown fields are checked after each press, because a caret that only passed
                // through one of them would be gone at the end.
                ASSERT_TRUE(platform::FocusControl(w, 1029));
                for (int press = 0; press < 8; ++press) { // round the dialog and back
                    ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyTab));
                    for (const int id : shown) {
                        EXPECT_FALSE(platform::ProbeControl(w, id).focused) << id;
                    }
                }
            },
            platform::kIdCancel);
        Send(kCommandRemoteLocation);
    });
}

// Takes the expected pairs from the dialog's template and not from a fixed list. Each label with
// an ampersand is matched with the first edit field or list box behind it, as for "&Length", whose
// key is 'L'.
TEST(DesktopConventions, AltWithALabelsMnemonicFocusesItsField) {
    InProgram([] {
        QueueDialogAnswer(
            kSizeSurfacesDialog,
            [](platform::Window* w) {
                const platform::DialogTemplate* t = platform::FindDialog(kSizeSurfacesDialog);
                // each static's mnemonic, pressed with Alt, gives the focus to the next tab stop
                for (std::size_t i = 0; i < t->controls.size(); ++i) {
                    const platform::DialogControl& c = t->controls[i];
                    const std::size_t at = c.text.find('&');
                    // Skips controls that are not labels, labels without a mnemonic, and an
                    // ampersand at the very end, where there is no letter to read.
                    if (c.kind != "LTEXT" || at == std::string::npos || at + 1 >= c.text.size()) {
                        continue;
                    }
                    const int key = std::toupper(static_cast<unsigned char>(c.text[at + 1]));
                    int field = 0;
                    // Stops at the first match because field is then no longer 0. A label with no
                    // field behind it leaves 0, which fails the check below.
                    for (std::size_t j = i + 1; j < t->controls.size() && field == 0; ++j) {
                        if (t->controls[j].kind == "EDITTEXT" || t->controls[j].kind == "LISTBOX") {
                            field = t->controls[j].id;
                        }
                    }
                    SCOPED_TRACE(c.text);
                    ASSERT_NE(field, 0);
                    // The focus is put on OK before each key. Otherwise a field that already had
                    // it could pass although the mnemonic did nothing.
                    ASSERT_TRUE(platform::FocusControl(w, platform::kIdOk));
                    ASSERT_TRUE(platform::PressKeyInFront(key, true));
                    EXPECT_TRUE(platform::ProbeControl(w, field).focused);
                }
            },
            platform::kIdCancel);
        EXPECT_EQ(platform::RunModalDialog(kSizeSurfacesDialog, nullptr, nullptr),
                  platform::kIdCancel);
    });
}

// Works in two directions: first that no key is bound twice in the frame, then that each key shown
// in the menu leads to the command of the item showing it.
TEST(DesktopConventions, EveryKeyOfTheMenuHasOneCommand) {
    InProgram([] {
        // From the key's text to the names of what binds it. An entry exists only once something
        // was pushed into it, so front() and back() below have an element to return.
        std::map<std::string, std::vector<std::string>> bound;
        for (const platform::KeyBinding& b : platform::FrameKeyBindings(MainFrameWindow())) {
            bound[b.keys].push_back(b.boundBy);
        }
        for (const auto& [keys, by] : bound) {
            EXPECT_EQ(by.size(), 1u) << keys << " is bound " << by.size() << " times, first by "
                                     << by.front() << ", then by " << by.back();
        }
        // every key a menu item shows is the accelerator of that item's command
        const platform::AcceleratorTable* table = platform::FindAccelerators(kProgramMenu);
        ASSERT_NE(table, nullptr);
        // A std::function and not auto, because the lambda calls itself for submenus and needs a
        // name it can capture by reference.
        std::function<void(const std::vector<platform::MenuItem>&)> walk =
            [&](const std::vector<platform::MenuItem>& items) {
                for (const platform::MenuItem& item : items) {
                    walk(item.children);
                    // The key stands behind a tab in the item's text: one of the form
                    // "Name\tCtrl+S" gives "Ctrl+S". Items without a tab show no key and are
                    // passed over, but only after their children were walked.
                    const std::size_t tab = item.text.find('\t');
                    if (tab == std::string::npos) {
                        continue;
                    }
                    const std::string shown = item.text.substr(tab + 1);
                    SCOPED_TRACE(item.text);
                    EXPECT_EQ(bound.count(shown), 1u);
                    bool found = false;
                    for (const platform::Accelerator& a : table->entries) {
                        // Virtual key codes 0x70 to 0x87 are F1 to F24, so subtracting 0x6F gives
                        // the number: 0x74 becomes "F5". Other codes are taken as the character
                        // itself, 0x53 as "S".
                        const bool function = a.virtKey && a.key >= 0x70 && a.key <= 0x87;
                        const std::string key = function ? "F" + std::to_string(a.key - 0x6F)
                                                         : std::string(1, static_cast<char>(a.key));
                        // Must be spelled just as the menu spells it, with Ctrl before Shift,
                        // because the two are compared as text.
                        const std::string keys =
                            std::string(a.control ? "Ctrl+" : "") + (a.shift ? "Shift+" : "") + key;
                        found = found || (keys == shown && a.command == item.id);
                    }
                    EXPECT_TRUE(found);
                }
            };
        walk(platform::FindMenu(kProgramMenu)->items);
    });
}

// The first three presses go to the first menu, on to the second and round to the first again,
// without closing anything in between.
TEST(DesktopConventions, AltWithASharedMnemonicStepsBetweenTheMenus) {
    // The steps below hold only if exactly two menus share the letter. With a third one, the third
    // press would not come back to "&Data".
    ASSERT_EQ(BarMnemonicCounts()['D'], 2); // "&Data" and "&Display"
    InProgram([] {
        ASSERT_TRUE(platform::PressKeyInFront('D', true));
        EXPECT_EQ(platform::OpenBarMenu(MainFrameWindow()), "&Data");
        ASSERT_TRUE(platform::PressKeyInFront('D', true));
        EXPECT_EQ(platform::OpenBarMenu(MainFrameWindow()), "&Display");
        ASSERT_TRUE(platform::PressKeyInFront('D', true));
        EXPECT_EQ(platform::OpenBarMenu(MainFrameWindow()), "&Data");
        // Two Escapes are sent before the bar is expected to have no open menu.
        ASSERT_TRUE(platform::PressKeyInFront(platform::kKeyEscape, false));
        ASSERT_TRUE(platform::PressKeyInFront(platform::kKeyEscape, false));
        EXPECT_EQ(platform::OpenBarMenu(MainFrameWindow()), "");
        // a fresh press starts again at the first, whichever menu was open last
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(platform::PressKeyInFront('D', true));
            EXPECT_EQ(platform::OpenBarMenu(MainFrameWindow()), "&Data");
            if (round == 1) {
                ASSERT_TRUE(platform::PressKeyInFront('D', true));
                EXPECT_EQ(platform::OpenBarMenu(MainFrameWindow()), "&Display");
            }
            ASSERT_TRUE(platform::PressKeyInFront(platform::kKeyEscape, false));
            ASSERT_TRUE(platform::PressKeyInFront(platform::kKeyEscape, false));
            EXPECT_EQ(platform::OpenBarMenu(MainFrameWindow()), "");
        }
    });
}

// Runs the same dialog twice: once with units typed behind the numbers, then with letters that
// must be refused while the dialog stays open.
TEST(DesktopConventions, ATypedUnitIsConvertedAndLettersAreNotANumber) {
    const DisplayUnitsScope units;
    // With radians as the angle unit, the "deg" typed below has to be converted. A field that
    // ignored it would store 150 and not about 2.618.
    SetAngleUnit(0); // radians
    InProgram([] {
        QueueTypedOk(kEnvironmentDialog, {{1044, "150 deg"}, {1040, "10 kn"}});
        Send(kCommandEnvironment);
        const TEnvironmentData& environment = TheOndrelApp()->Document().Environment();
        EXPECT_NEAR(environment.heading, 150.0 * std::acos(-1.0) / 180.0, 1e-9);
        // A knot is 1852 metres an hour, so 10 kn comes to about 5.144 m/s.
        EXPECT_NEAR(environment.speed, 10.0 * 1852.0 / 3600.0, 1e-4); // knots in m/s

        QueueDialogAnswer(
            kEnvironmentDialog,
            [](platform::Window* w) {
                ASSERT_TRUE(platform::TypeIntoControl(w, 1025, "xyz"));
                // Queued before the key, because Return brings up the message box and does not
                // come back until the box is answered.
                platform::QueueMessageAnswer(platform::kAnswerOk);
                ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
                EXPECT_EQ(platform::LastModalText(), "Characteristic wave height is not a number.");
                EXPECT_TRUE(platform::ProbeControl(w, 1025).present); // still open
            },
            platform::kIdCancel);
        Send(kCommandEnvironment);
        TheOndrelApp()->Document().Flags().DataSaved = 1; // closes without the save question
    });
}

TEST(DesktopConventions, CascadeLeavesEveryWindowAUsableSize) {
    InProgram([] {
        // The windows the program has open at its start are enough here; the test needs at least
        // three of them.
        Send(kCommandCascade);
        const platform::WindowRect area = platform::ShownClientArea(MainFrameWindow());
        const std::vector<platform::Window*> children = platform::ChildFrames(MainFrameWindow());
        ASSERT_GE(children.size(), 3u);
        // Gathers the top edge of each window for the check after the loop, which looks at all of
        // them together.
        std::vector<int> tops;
        for (platform::Window* child : children) {
            const platform::WindowRect r = platform::ShownFrameRect(child);
            // inside the client area, and more than half of it each way: no bare title bars
            EXPECT_GE(r.left, area.left);
            EXPECT_GE(r.top, area.top);
            EXPECT_LE(r.right, area.right);
            EXPECT_LE(r.bottom, area.bottom);
            // Doubling the window's size avoids the rounding of a division. In an area 1000 wide a
            // window must be wider than 500.
            EXPECT_GT(2 * (r.right - r.left), area.right - area.left) << r.right - r.left;
            EXPECT_GT(2 * (r.bottom - r.top), area.bottom - area.top) << r.bottom - r.top;
            const platform::WindowRect client = platform::ShownClientRect(child);
            // The frame alone could be large enough while its content is squeezed, so the client
            // part must also be taller than half the frame.
            EXPECT_GT(client.bottom - client.top, (r.bottom - r.top) / 2);
            tops.push_back(r.top);
        }
        // std::unique only finds equal neighbours, hence the sort. With tops 0, 24, 24 it returns
        // an iterator before the end, and the check fails.
        std::sort(tops.begin(), tops.end());
        EXPECT_EQ(std::unique(tops.begin(), tops.end()), tops.end()); // each title bar shows
    });
}

// Queues the path given in the next save dialog; *proposed gets the name the dialog offered
// and the extension it adds, as "name.extension".
void QueueSaveAnswer(const std::string& path, std::string* proposed) {
    // The string behind proposed is written when the dialog opens, not here, so it must still
    // exist at that time.
    platform::ModalAnswer answer;
    answer.kind = "save";
    answer.text = path;
    answer.fill = [proposed](void* request) {
        // The request arrives as an untyped pointer. The cast is right because the answer is
        // queued for the "save" kind, whose request is a FileDialogRequest.
        const auto* shown = static_cast<platform::FileDialogRequest*>(request);
        *proposed = shown->fileName + "." + shown->defaultExtension;
    };
    platform::QueueAnswer(std::move(answer));
}

// Follows the title through a whole session: design opened, data saved, dialog closed without a
// change, dialog closed with a change, data saved again.
TEST(DesktopConventions, TheTitleNamesTheDesignAndTheDataFileAndSaveProposesTheirNames) {
    const std::string design = testing::TempDir() + "titled_hull.tld";
    const std::string data = testing::TempDir() + "titled_run.qvd";
    ASSERT_EQ(WriteWigleySample(design), 1);
    InProgram([&] {
        // Runs the idle passes before reading, so that a title brought up to date at idle time is
        // the one compared.
        const auto title = [] {
            platform::RunIdlePasses();
            return platform::ShownCaption(MainFrameWindow());
        };
        QueueFileAnswer("open", design);
        Send(kCommandFileOpen);
        // rfind with position 0 can match only at the start, so this tests a prefix: 0 if the
        // title begins with the text, npos otherwise. What follows the design's name is not
        // checked at this stage.
        EXPECT_EQ(title().rfind("Corvalind - titled_hull.tld", 0), 0u) << title();

        std::string proposed;
        QueueSaveAnswer(data, &proposed);
        Send(kCommandFileSave);
        EXPECT_EQ(proposed, "titled_hull.qvd"); // the design's name
        EXPECT_EQ(title(), "Corvalind - titled_hull.tld [titled_run.qvd]");

        // OK without an edit must not count as a change. The title would otherwise get its star
        // from merely opening the dialog.
        QueueDialogAnswer(
            kEnvironmentDialog, [](platform::Window*) {}, platform::kIdOk);
        Send(kCommandEnvironment);
        EXPECT_EQ(title(), "Corvalind - titled_hull.tld [titled_run.qvd]"); // nothing changed
        QueueDialogAnswer(
            kEnvironmentDialog,
            [](platform::Window* w) {
                ASSERT_TRUE(platform::TypeIntoControl(w, 1028, "8")); // the modal period
                // Moves the focus to another field after typing, so the edited one has been left
                // before OK is pressed.
                ASSERT_TRUE(platform::FocusControl(w, 1025));
            },
            platform::kIdOk);
        Send(kCommandEnvironment);
        EXPECT_EQ(title(), "Corvalind - titled_hull.tld [titled_run.qvd] *"); // changed

        QueueSaveAnswer(data, &proposed);
        Send(kCommandFileSaveAs);
        EXPECT_EQ(proposed, "titled_run.qvd"); // the data file's name
        // Saving takes the star away again. This test can therefore end without setting DataSaved,
        // as others here do.
        EXPECT_EQ(title(), "Corvalind - titled_hull.tld [titled_run.qvd]");
    });
}

TEST(DesktopConventions, DialogsLeaveTheWindowInFrontWhereItWas) {
    InProgram([] {
        Send(kCommandGraphWindow);
        // The window in front is remembered by its pointer, which is compared after each dialog.
        // The caption is read only for the failure text.
        platform::Window* graph = platform::ActiveChildFrame(MainFrameWindow());
        ASSERT_NE(graph, nullptr);
        const std::string shown = platform::ShownCaption(graph);
        for (const auto& [command, dialog] :
             {std::pair<int, int>{kCommandFrequencyRange, kFrequencyRangeDialog},
              std::pair<int, int>{kCommandGraphOptions, kGraphOptionsDialog}}) {
            SCOPED_TRACE(command);
            QueueDialogAnswer(
                dialog, [](platform::Window*) {}, platform::kIdOk);
            Send(command);
            // Gives work put off to idle time its chance to run, so that a window brought forward
            // late is noticed as well.
            platform::RunIdlePasses();
            EXPECT_EQ(platform::ActiveChildFrame(MainFrameWindow()), graph)
                << platform::ShownCaption(platform::ActiveChildFrame(MainFrameWindow()))
                << " instead of " << shown;
        }
        // Marks the data as saved, so that closing the program does not raise the save question,
        // which InProgram would report as unexpected.
        TheOndrelApp()->Document().Flags().DataSaved = 1;
    });
}

TEST(DesktopConventions, TheHullViewBehindFollowsTheRemoteLocation) {
    const std::string design = testing::TempDir() + "remote_hull.tld";
    ASSERT_EQ(WriteWigleySample(design), 1);
    InProgram([&] {
        QueueFileAnswer("open", design);
        Send(kCommandFileOpen);
        Send(kCommandGraphWindow);
        platform::Window* graph = platform::ActiveChildFrame(MainFrameWindow());
        // Opened last, so the results window lies in front and the hull view behind it when the
        // location changes.
        Send(kCommandResultsWindow);
        platform::Window* results = platform::ActiveChildFrame(MainFrameWindow());
        // Found by elimination, as the child that is neither the graph nor the results window. It
        // stays null if there is no such child; if there are several, the last one wins.
        platform::Window* hull = nullptr;
        for (platform::Window* child : platform::ChildFrames(MainFrameWindow())) {
            hull = child != graph && child != results ? child : hull;
        }
        ASSERT_NE(hull, nullptr);
        // The idle passes come before the first picture, so drawing still outstanding from the
        // opening is not taken for an effect of the dialog.
        platform::RunIdlePasses();
        const platform::ProbeImage before = platform::GrabFrame(hull);
        QueueTypedOk(kRemoteLocationDialog, {{1029, "90"}, {1037, "6.25"}});
        Send(kCommandRemoteLocation);
        platform::RunIdlePasses();
        EXPECT_EQ(platform::ActiveChildFrame(MainFrameWindow()), results); // still in front
        const platform::ProbeImage after = platform::GrabFrame(hull);
        // Pictures of different width would differ in their pixels without any new drawing, so the
        // size is settled first.
        ASSERT_EQ(after.width, before.width);
        EXPECT_NE(after.pixels, before.pixels) << "the hull view behind was not redrawn";
        TheOndrelApp()->Document().Flags().DataSaved = 1;
    });
}

TEST(DesktopConventions, F1OpensTheManualAndInADialogItsTopic) {
    InProgram([] {
        // Starts with a text neither check expects, so a HelpWindowOpen that left it alone could
        // not pass.
        std::string topic = "none";
        // 0x70 is the virtual key code of F1, pressed here without Ctrl, Shift or Alt.
        ASSERT_TRUE(platform::PressFrameKey(MainFrameWindow(), 0x70, false, false, false));
        platform::ProcessPendingEvents();
        EXPECT_EQ(platform::PendingAnswerCount(), 0); // no message about a missing file
        ASSERT_TRUE(platform::HelpWindowOpen(&topic));
        EXPECT_EQ(topic, "");
        // The help window must be gone before the second half. If it stayed open, the check after
        // the dialog could find this one and not the one F1 opened there.
        platform::CloseHelp();

        QueueDialogAnswer(
            kEnvironmentDialog,
            [](platform::Window* w) { EXPECT_TRUE(platform::PressKeyIn(w, 0x70)); },
            platform::kIdCancel);
        Send(kCommandEnvironment);
        ASSERT_TRUE(platform::HelpWindowOpen(&topic));
        // The number in the topic is the dialog's template id, the value of kEnvironmentDialog.
        EXPECT_EQ(topic, "dialog-188");
        platform::CloseHelp();
    });
}

} // namespace

// Measures the drawing in a picture of the window: finds how far the ink reaches to both sides and
// compares that with the width of the client area.
TEST(DesktopConventions, TheBodyPlansHomeViewFitsTheHullToTheWindow) {
    const std::string design = testing::TempDir() + "body_plan_home.tld";
    ASSERT_EQ(WriteWigleySample(design), 1);
    InProgram([&] {
        QueueFileAnswer("open", design);
        Send(kCommandFileOpen);
        Send(kCommandBodyPlanView);
        Send(kCommandHomeView);
        platform::RunIdlePasses();
        platform::Window* view = platform::ActiveChildFrame(MainFrameWindow());
        ASSERT_NE(view, nullptr);
        const platform::ProbeImage image = platform::GrabFrame(view);
        ASSERT_GT(image.width, 0);
        // The drawing's ink in the window's middle band, inside the client area's background
        // (the frame's border and title bar lie outside it).
        const std::uint32_t background = image.Pixel(image.width / 8, image.height / 2);
        // The limits start the wrong way round, so the first pixel found replaces them. If no ink
        // is found, right stays at -1 and left at the image's width, and the check for a drawing
        // fails.
        int clientLeft = image.width, clientRight = -1, left = image.width, right = -1;
        // Only the middle third of the height is scanned: rows 100 to 199 of a picture 300 high.
        for (int y = image.height / 3; y < image.height * 2 / 3; ++y) {
            // The first and last pixel of the background colour mark where the client area begins
            // and ends in this row.
            int first = -1, last = -1;
            for (int x = 0; x < image.width; ++x) {
                if (image.Pixel(x, y) == background) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
            clientLeft = std::min(clientLeft, first);
            clientRight = std::max(clientRight, last);
            // Looks strictly between those two pixels, so the frame's border, which also differs
            // from the background, is not counted as ink.
            for (int x = first + 1; x < last; ++x) {
                if (image.Pixel(x, y) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_GT(right, left) << "nothing drawn";
        const int client = clientRight - clientLeft;
        // In a client area 600 pixels wide the ink must span more than 400, and by the next two
        // checks leave more than 12 free on each side. A hull drawn too small fails the first
        // check, one cut off at an edge fails a later one.
        EXPECT_GT(right - left, client * 2 / 3)
            << "the sections fill " << right - left << " of " << client << " pixels";
        EXPECT_GT(left - clientLeft, client / 50) << "no margin on the left";
        EXPECT_GT(clientRight - right, client / 50) << "no margin on the right";
        TheOndrelApp()->Document().Flags().DataSaved = 1;
    });
}
