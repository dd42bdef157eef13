// The Graph Options, Section Data Display Options and Contours dialogs.
#include "document/display_option_dialogs.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "document/document_services.h"
#include "platform/message_box.h"
#include "tests/document/dialog_fixture.h"
#include "tests/support/scoped_services.h"

namespace {

using DisplayOptionDialogsTest = DialogFixture;

// A graph list: two RAO graphs (kind 2) around a spectrum graph (kind 3).
struct TGraphListDouble : ScopedServices<TDocumentServices, SetDocumentServices> {
    // Returns a copy, so whatever the dialog does to its own list reaches this one only through
    // SetGraphShown.
    std::vector<TGraphListEntry> GraphList() override { return list; }
    // Entries count from 1: entry 3 is list[2]. The index is not checked, so an entry of 0 or
    // beyond the list would write outside the vector.
    void SetGraphShown(int entry, int shown) override { list[entry - 1].shown = shown; }
    int GraphHorizontalQuantity() override { return axis; }
    void SetGraphHorizontalQuantity(int index) override { axis = index; }
    // Every call is kept, not just the last kind, so a test can tell no call from one call and one
    // from several.
    void SetGraphKind(int kind) override { kinds.push_back(kind); }
    // The kind 3 entry sits in the middle so that list box rows and entries differ: among the kind
    // 2 graphs row 1 is entry 3, and a row used as an entry would hit the spectrum.
    std::vector<TGraphListEntry> list = {
        {2, "Heave RAO", 1}, {3, "Heave spectrum", 1}, {2, "Pitch RAO", 0}};
    int axis = 1;
    std::vector<int> kinds;
};

// The position in this array is the quantity index that the services take, and the ids do not rise
// with it: index 3 is 1116 and index 4 is 1114.
const int kAxisButtons[7] = {1111, 1112, 1113, 1116, 1114, 1115, 1117};

TEST_F(DisplayOptionDialogsTest, GraphOptionsLockTheAxisForSpectraAndMsi) {
    for (int kind : {2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(kind);
        TGraphListDouble graphs;
        const bool locked = kind == 3 || kind == 4 || kind == 7;
        QueueDialogAnswer(
            205,
            [&](platform::Window* w) {
                for (int id : kAxisButtons) {
                    EXPECT_EQ(platform::ProbeControl(w, id).enabled, !locked) << id;
                }
                // The double starts with axis 1, which is kAxisButtons[1], or 1112. It is expected
                // to be checked for the locked kinds too, where the buttons are disabled.
                EXPECT_EQ(platform::ProbeControl(w, 1112).check, platform::kChecked);
            },
            platform::kIdCancel);
        // Cancel gives 0 and must not report a kind to the services, whether or not the axis was
        // locked.
        EXPECT_EQ(RunGraphOptions(kind), 0);
        EXPECT_TRUE(graphs.kinds.empty());
    }
}

TEST_F(DisplayOptionDialogsTest, GraphOptionsWriteTheTicksOfTheirKind) {
    TGraphListDouble graphs;
    QueueDialogAnswer(
        205,
        [](platform::Window* w) {
            // The list box holds only the names of the kind asked for, in list order, so its rows
            // 0 and 1 stand for entries 1 and 3.
            const std::vector<std::string> names = {"Heave RAO", "Pitch RAO"};
            EXPECT_EQ(platform::ProbeListControl(w, 1118).items, names);
            ASSERT_TRUE(platform::ClickListItem(w, 1118, 0)); // untick the only shown one
            ASSERT_TRUE(platform::ClickControl(w, 1117));     // wave period
        },
        platform::kIdOk);
    EXPECT_EQ(RunGraphOptions(2), 1);
    EXPECT_EQ(graphs.list[0].shown, 0); // every graph of the kind hidden is accepted
    EXPECT_EQ(graphs.list[1].shown, 1); // another kind's entry untouched
    EXPECT_EQ(graphs.list[2].shown, 0);
    // Button 1117 is the last of kAxisButtons, index 6; the double started at 1.
    EXPECT_EQ(graphs.axis, 6);
    // Exactly one call with the kind passed in; a second call would make the vector longer and
    // fail here.
    EXPECT_EQ(graphs.kinds, std::vector<int>{2});
}

// The limits are inclusive: with 21 frequencies, 21 is taken, while 0 and 30 bring up the message.
// Each case starts from frequency 5, so a refused entry followed by Cancel must leave 5, and an
// accepted one followed by OK must store the typed number.
TEST_F(DisplayOptionDialogsTest, SectionDataRefusesValuesBeyondTheCounts) {
    struct Case {
        const char* name;
        const char* typed;
        int frequency;
        bool refused;
    };
    const Case kCases[] = {
        {"frequency beyond the last", "30", 5, true},
        {"frequency 0", "0", 5, true},
        {"frequency inside", "12", 12, false},
        {"the last frequency", "21", 21, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TSectionDataDialog dialog;
        dialog.sectionCount = 19;
        dialog.frequencyCount = 21;
        dialog.section = 3;
        dialog.frequency = 5;
        dialog.mode = 1;
        QueueDialogAnswer(
            203,
            [&](platform::Window* w) {
                EXPECT_TRUE(FieldRejected(w, 1057)); // by frequency: that field first
                // The answer has to be queued before the field is left, because the message opens
                // inside TypeAndLeave. An accepted value must find the queue empty, or the count
                // below would not be 0.
                if (c.refused) {
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                }
                TypeAndLeave(w, 1057, c.typed, 1107);
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                if (c.refused) {
                    EXPECT_EQ(platform::LastModalText(), "Current frequency must be between 1 and 21.");
                }
            },
            c.refused ? platform::kIdCancel : platform::kIdOk);
        // The result is not checked here, since it is Cancel for the refused cases and OK for the
        // others; the fields afterwards tell them apart.
        dialog.DoModal();
        EXPECT_EQ(dialog.section, 3);
        EXPECT_EQ(dialog.frequency, c.frequency);
    }
}

TEST_F(DisplayOptionDialogsTest, SectionDataModeDecidesTheLiveField) {
    TSectionDataDialog dialog;
    dialog.sectionCount = 19;
    dialog.frequencyCount = 21;
    dialog.section = 1;
    dialog.frequency = 1;
    dialog.mode = 0;
    QueueDialogAnswer(
        203,
        [](platform::Window* w) {
            // Each entry is a button, then whether field 1085 and field 1057 are enabled after
            // clicking it. 1110 comes first, so both fields go dead and each later click has to
            // enable one again.
            const std::pair<int, std::pair<bool, bool>> kClicks[] = {
                {1110, {false, false}}, {1105, {true, false}}, {1107, {false, true}}};
            // Mode 0 opens with 1085 live and 1057 disabled, the reverse of what the last click,
            // on 1107, leaves.
            EXPECT_TRUE(platform::ProbeControl(w, 1085).enabled);
            EXPECT_FALSE(platform::ProbeControl(w, 1057).enabled);
            for (const auto& [button, live] : kClicks) {
                SCOPED_TRACE(button);
                ASSERT_TRUE(platform::ClickControl(w, button));
                EXPECT_EQ(platform::ProbeControl(w, 1085).enabled, live.first);
                EXPECT_EQ(platform::ProbeControl(w, 1057).enabled, live.second);
            }
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    // The last button clicked was 1107, so OK stores mode 1 in place of the 0 set at the start.
    EXPECT_EQ(dialog.mode, 1);
}

TEST_F(DisplayOptionDialogsTest, ContoursGreyMappedSectionsUntilTheyExist) {
    for (int available : {0, 1}) {
        SCOPED_TRACE(available);
        TContoursDialog dialog;
        dialog.sections = 1;
        dialog.mappedSections = 1;
        dialog.mappedAvailable = available;
        QueueDialogAnswer(
            191,
            [&](platform::Window* w) {
                EXPECT_EQ(platform::ProbeControl(w, 1096).enabled, available != 0);
                // The result is not asserted because the control is disabled when available is 0.
                // What the click did shows in mappedSections after OK.
                platform::ClickControl(w, 1096);
                ASSERT_TRUE(platform::ClickControl(w, 1095));
            },
            platform::kIdOk);
        ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
        // With available 1 the click clears the tick, 1 to 0. With available 0 the click has no
        // effect, and the stored 1 must survive OK although its box was disabled.
        EXPECT_EQ(dialog.mappedSections, available != 0 ? 0 : 1);
        EXPECT_EQ(dialog.datumWaterline, 1);
        EXPECT_EQ(dialog.sections, 1);
    }
}

} // namespace
