/*
 * Opens design files written to the temporary folder and checks what becomes of the design already
 * loaded. Answers for the file dialog, message boxes and surface chooser are queued before the
 * call that shows them, and a recording services object keeps the busy, progress and other calls.
 * A successful replacement calls the unload callback once and drops the undo history, while a
 * cancelled or refused opening leaves design, history and file path as they were. The chooser is
 * tested by itself, then on the appending road, where the free places set the limit, and on the
 * replacing road, where the limit is 400.
 */
#include "design/design_opening.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "design/byte_stream.h"
#include "design/design_file.h"
#include "design/design_state.h"
#include "design/undo_manager.h"
#include "foundation/file.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "tests/design/design_file_fixture.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"

namespace {

namespace fx = design_file_fixture;

// Consumes the kind-4 blocks, as the trimming library would.
class TOpeningServices : public TRecordingDesignServices {
public:
    // The && chain reads in file order and stops at the first failure: kind, then length, then the
    // skipped body. With another kind the length is not read and the result is false.
    bool ReadTrimBlock(TByteReader& r, TRegionStore*) override {
        std::uint32_t kind = 0, length = 0;
        return r.U32(&kind) && kind == 4 && r.U32(&length) && r.Skip(length);
    }
};

std::string WriteTemp(const fx::TDesignFile& f, const std::string& name) {
    const std::vector<std::uint8_t> bytes = fx::Build(f);
    const std::string path = testing::TempDir() + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream is closed, and so flushed, when the function returns, so the caller can open the
    // path at once. Removing the file is the caller's job.
    return path;
}

// A Wigley file cut short after 200 bytes.
std::string WriteDamaged(const std::string& name) {
    std::vector<std::uint8_t> bytes = fx::Build(fx::WigleyFile(false));
    bytes.resize(200);
    const std::string path = testing::TempDir() + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Must run before the dialog is opened. An empty path stands for Cancel.
void QueueOpen(const std::string& path) {
    platform::QueueAnswer(platform::ModalAnswer{"open", 0, path, nullptr});
}

// A design with an undo history: the barge, one change recorded.
void BuildBargeWithHistory() {
    design_fixtures::BuildBoxBargeDesign();
    // Old entries are dropped first, so the change begun below is the one that CanUndo reports
    // later.
    ClearUndoHistory();
    DesignUndoManager().SetLevels(10);
    BeginUndoableChange(145, 8);
}

void ExpectBargeKept() {
    // The lookup of surface 1 below is dereferenced, so a wrong count has to end the helper here.
    ASSERT_EQ(SurfaceCount(), 1);
    EXPECT_EQ(GetSurface(1)->name, "Box barge");
    // Catches an opening that throws the history away before it knows that the file can be used.
    EXPECT_TRUE(CanUndo());
    EXPECT_EQ(DesignLoaded(), 1);
}

} // namespace

TEST(OpenDesign, CommandReadsTheChosenFileUnderProgress) {
    struct Case {
        const char* name;
        fx::TDesignFile file;
        // The progress positions expected in order. Both lists end at 25, the last number in the
        // progress text checked below.
        std::vector<int> positions;
        int surfaces;
    };
    const Case cases[] = {
        {"Wigley hull", fx::WigleyFile(true), {3, 4, 14, 16, 18, 20, 23, 24, 25}, 1},
        {"six patches", fx::SixPatchFile(), {3, 4, 6, 8, 9, 11, 12, 14, 16, 18, 20, 23, 24, 25}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so positions and calls of the first file do not run into
        // the second.
        TOpeningServices services;
        BuildBargeWithHistory();
        const std::string path = WriteTemp(c.file, "open.tld");
        QueueOpen(path);
        int unloads = 0;
        const auto unload = [&] { // the document's unload: every surface deleted
            ++unloads;
            // Deletes from the highest number down, so no remaining surface changes its number
            // during the loop.
            while (SurfaceCount() > 0) {
                DeleteSurface(SurfaceCount());
            }
        };
        EXPECT_EQ(OpenDesignWithDialog("", unload), 1);
        // One call exactly: without it the barge would stay beside the new surfaces, and a second
        // one could delete what was just read.
        EXPECT_EQ(unloads, 1);
        EXPECT_EQ(SurfaceCount(), c.surfaces);
        EXPECT_EQ(services.positions, c.positions);
        EXPECT_EQ(services.progress.front(),
                  "open Progress|Calculating hull shape. Please wait.|25");
        EXPECT_EQ(services.progress.back(), "close");
        EXPECT_EQ(services.calls.back(), "end busy");
        EXPECT_FALSE(CanUndo()); // the old design's history went with it
        EXPECT_EQ(DesignFileObject().GetFullPath(), path);
        std::remove(path.c_str());
    }
}

TEST(OpenDesign, CancelAndRefusedFilesKeepTheDesign) {
    TOpeningServices services;
    BuildBargeWithHistory();
    DesignFileObject().SetFullPath("/tmp/before.tld");
    int unloads = 0;
    // Counts and deletes nothing. A wrong call would therefore leave the barge in place, which is
    // why the count is checked separately below.
    const auto unload = [&] { ++unloads; };
    QueueOpen(""); // Cancel
    EXPECT_EQ(OpenDesignWithDialog("", unload), 0);
    ExpectBargeKept();

    const std::string path = WriteDamaged("damaged.tld");
    QueueOpen(path);
    // The damaged file brings up a message, and its answer has to be waiting before the call.
    platform::QueueMessageAnswer(1);
    EXPECT_EQ(OpenDesignWithDialog("", unload), 0);
    EXPECT_NE(platform::LastModalText().find("damaged or incomplete"), std::string::npos);
    ExpectBargeKept();
    EXPECT_EQ(unloads, 0);
    EXPECT_EQ(DesignFileObject().GetFullPath(), "/tmp/before.tld");
    EXPECT_EQ(services.calls.back(), "end busy");

    // The same damaged file on the road without a file dialog, where just the message needs an
    // answer.
    TFile byType(path);
    platform::QueueMessageAnswer(1);
    EXPECT_EQ(OpenDesignFile(byType, unload), 0);
    ExpectBargeKept();
    std::remove(path.c_str());
}

// A file that cannot be read or parsed ends the busy period the opening began.
TEST(OpenDesign, AFileThatCannotBeReadOrParsedEndsTheBusyPeriod) {
    const std::string damagedPath = WriteDamaged("busy_damaged.tld");
    const std::string missingPath = testing::TempDir() + "busy_missing.tld";
    // Removes a leftover of that name, so that the path really is missing.
    std::remove(missingPath.c_str());
    for (const std::string& path : {missingPath, damagedPath}) {
        SCOPED_TRACE(path);
        TOpeningServices services;
        BuildBargeWithHistory();
        // No answers are queued here, so this handler swallows whatever message the failed opening
        // shows. It is taken out again right after the call, because later tests count on an
        // unexpected dialog being a failure.
        platform::SetUnexpectedModalHandler([](const std::string&, const std::string&) {});
        TFile file(path);
        EXPECT_EQ(OpenDesign(file, [] {}, true), 0);
        platform::SetUnexpectedModalHandler(nullptr);
        // Calling front or back on an empty vector is undefined, so an empty record has to stop
        // the test first.
        ASSERT_FALSE(services.calls.empty());
        EXPECT_EQ(services.calls.front(), "begin busy 0");
        EXPECT_EQ(services.calls.back(), "end busy");
        ExpectBargeKept();
    }
    std::remove(damagedPath.c_str());
}

TEST(ChooseSurfaces, TextsAndTheLimit) {
    std::vector<int> flags = {1, 0, 0};
    const std::vector<std::string> names = {"a", "b", "c"};
    ChooseSurfacesDialog one(&flags, names, 1);
    EXPECT_EQ(one.StaticText(),
              "Corvalind cannot open this entire design. Please select only one surface.  ");
    platform::QueueMessageAnswer(1);
    // The first entry already fills the limit of 1, so the second is refused with a message and
    // the old choice stays.
    one.SetSelected(1, true);
    EXPECT_EQ(platform::LastModalText(), "Please select only one surface. ");
    EXPECT_TRUE(one.IsSelected(0));
    EXPECT_FALSE(one.IsSelected(1));

    std::vector<int> many(40, 0);
    std::vector<std::string> manyNames(40, "s");
    // Marks entries 0 to 36, which is exactly the limit of 37. Entry 38 would be the 38th choice
    // and is refused.
    for (int k = 0; k < 37; ++k) {
        many[static_cast<std::size_t>(k)] = 1;
    }
    ChooseSurfacesDialog dialog(&many, manyNames, 37);
    EXPECT_EQ(dialog.StaticText(),
              "Corvalind cannot open this entire design. Please select up to 37 Surfaces.");
    platform::QueueMessageAnswer(1);
    dialog.SetSelected(38, true);
    EXPECT_EQ(platform::LastModalText(), "Please select 37 or less surfaces.");
    EXPECT_EQ(dialog.SelectedCount(), 37);
    EXPECT_FALSE(dialog.IsSelected(38));
    // Dropping entry 0 brings the count to 36, so entry 39 fits as the 37th.
    dialog.SetSelected(0, false);
    dialog.SetSelected(39, true); // room again
    EXPECT_TRUE(dialog.IsSelected(39));
    // The caller's flags are read after Ok, when they show entry 0 dropped and entry 39 added.
    dialog.Ok();
    EXPECT_EQ(many[0], 0);
    EXPECT_EQ(many[39], 1);
}

TEST(ChooseSurfaces, AppendingRoadOpensItOnlyBeyondTheRoom) {
    TOpeningServices services;
    design_fixtures::ResetDesignModel();
    // Leaves exactly two free places, the limit that the rest of the test works against.
    for (int k = 0; k < kMaxSurfaces - 2; ++k) {
        AddSurface();
    }
    SetDesignLoaded(1);
    const int before = SurfaceCount();
    // F = 2: a file of two surfaces needs no choice (an unexpected dialog fails the test).
    const std::string two = WriteTemp(fx::PlatesFile(2), "two.tld");
    TFile file(two);
    // Appending replaces nothing, so no unload callback is passed.
    EXPECT_EQ(OpenDesign(file, nullptr, false), 1);
    EXPECT_EQ(SurfaceCount(), before + 2);
    // Takes the two new plates off again, last one first, so that two places are free for the next
    // file.
    DeleteSurface(SurfaceCount());
    DeleteSurface(SurfaceCount());

    // Three surfaces: the dialog with the first two chosen; Cancel reads nothing.
    const std::string three = WriteTemp(fx::PlatesFile(3), "three.tld");
    bool firstTwo = false;
    // The callback gets the chooser window and can inspect it before the answer 2, Cancel, takes
    // effect.
    platform::QueueAnswer(platform::ModalAnswer{
        "dialog", 2, "", [&](void* window) {
            auto& d = *static_cast<ChooseSurfacesDialog*>(window);
            firstTwo = d.IsSelected(0) && d.IsSelected(1) && !d.IsSelected(2) && d.Capacity() == 2;
        }});
    TFile threeFile(three);
    EXPECT_EQ(OpenDesign(threeFile, nullptr, false), 0);
    EXPECT_TRUE(firstTwo);
    EXPECT_EQ(SurfaceCount(), before);

    // Six patches, the second and fifth chosen: exactly those, after the existing surfaces.
    const std::string six = WriteTemp(fx::SixPatchFile(), "six.tld");
    platform::QueueAnswer(platform::ModalAnswer{"dialog", 1, "", [](void* window) {
                                                    auto& d =
                                                        *static_cast<ChooseSurfacesDialog*>(window);
                                                    // The chooser opens with entries 0 and 1 marked and
                                                    // a limit of two. Entry 0 has to be dropped first,
                                                    // or marking entry 4 would be a third choice and be
                                                    // refused. Entries 1 and 4 remain, the second and
                                                    // fifth patch.
                                                    d.SetSelected(0, false);
                                                    d.SetSelected(4, true);
                                                }});
    TFile sixFile(six);
    EXPECT_EQ(OpenDesign(sixFile, nullptr, false), 1);
    ASSERT_EQ(SurfaceCount(), kMaxSurfaces);
    EXPECT_EQ(GetSurface(before + 1)->name, "Patch 2");
    EXPECT_EQ(GetSurface(before + 2)->name, "Patch 5");
    // Bonds must be renumbered to places in the design. With a maximum of 400, before is 398, so
    // patch 5 lands at 400 and the bond has to name 400, not 5.
    EXPECT_EQ(GetSurface(before + 1)->bonds[edge_code::top].partner, before + 2);
    for (const std::string& p : {two, three, six}) {
        std::remove(p.c_str());
    }
}

TEST(ChooseSurfaces, ReplacingRoadOpensItForMoreThan400AndCancelKeepsTheDesign) {
    TOpeningServices services;
    BuildBargeWithHistory();
    // One surface more than the limit, so the chooser has to open even though the barge is to be
    // replaced.
    const std::string path = WriteTemp(fx::PlatesFile(401), "many.tld");
    int chosen = 0;
    platform::QueueAnswer(platform::ModalAnswer{
        "dialog", 2, "", [&](void* window) {
            chosen = static_cast<ChooseSurfacesDialog*>(window)->SelectedCount();
        }});
    TFile file(path);
    // Cancel must end the opening before the unload, so the callback fails the test if it is
    // called.
    EXPECT_EQ(OpenDesignFile(file, [] { FAIL() << "unloaded"; }), 0);
    // The barge takes no place away from the choice, because a replacement would remove it: 400
    // are marked, not 399.
    EXPECT_EQ(chosen, 400);
    ExpectBargeKept();
    std::remove(path.c_str());
}
