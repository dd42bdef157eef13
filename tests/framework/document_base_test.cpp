// The document base: its File commands and the save question they ask.
#include "framework/document_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/file.h"

namespace {

// Records what the base asks of a derived document; AskToSave answers as set.
class TRecordingDocument : public TDocument {
public:
    // Records the reason before acting on the settings, so a cancelled question still shows in
    // asked. It writes *cancelled only to set it true, so the caller has to start it at false.
    bool AskToSave(int reason, bool* cancelled) override {
        asked.push_back(reason);
        if (cancelOnAsk) {
            *cancelled = true;
        }
        return saveOnAsk;
    }
    // Each entry holds the saveAs flag, false for a plain save and true for Save As; a cancelled
    // save is recorded too.
    void SaveDocument(bool saveAs, bool* cancelled) override {
        saves.push_back(saveAs);
        if (cancelOnSave) {
            *cancelled = true;
        }
    }
    void OpenDocumentHook() override { ++opens; }

    bool saveOnAsk = false;
    bool cancelOnAsk = false;
    bool cancelOnSave = false;
    std::vector<int> asked;
    std::vector<bool> saves;
    int opens = 0;
};

TEST(TDocument, NewOnAnUnmodifiedDocumentAsksNothingAndEmptiesTheTitle) {
    TRecordingDocument document;
    document.SetTitle("hull.qvd");
    EXPECT_TRUE(document.DoCommand(kCommandFileNew));
    EXPECT_TRUE(document.asked.empty());
    EXPECT_EQ(document.GetTitle(), "");
}

TEST(TDocument, CloseCancelledInTheQuestionKeepsTheTitle) {
    TRecordingDocument document;
    document.SetModified(true);
    document.SetTitle("hull.qvd");
    document.cancelOnAsk = true;
    // DoCommand answers true although the close was cancelled: the answer says that the command
    // was the document's, not that it was carried out.
    EXPECT_TRUE(document.DoCommand(kCommandFileClose));
    EXPECT_EQ(document.asked, std::vector<int>{kSaveForClose});
    EXPECT_TRUE(document.saves.empty());
    EXPECT_EQ(document.GetTitle(), "hull.qvd");
    EXPECT_TRUE(document.GetModified());
}

// SaveIfModified: only a modified document is asked; a yes saves; any cancel answers false.
TEST(TDocument, SaveIfModifiedFollowsTheQuestionAndTheSave) {
    // The unmodified row sets saveOnAsk to true so that a question asked by mistake would also
    // show up as a save.
    const struct {
        const char* name;
        bool modified, saveOnAsk, cancelOnAsk, cancelOnSave;
        bool asked, saved, answer;
    } cases[] = {
        {"unmodified", false, true, false, false, false, false, true},
        {"modified, no save wanted", true, false, false, false, true, false, true},
        {"modified, saved", true, true, false, false, true, true, true},
        {"modified, save cancelled", true, true, false, true, true, true, false},
        {"modified, question cancelled", true, false, true, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingDocument document;
        document.SetModified(c.modified);
        document.saveOnAsk = c.saveOnAsk;
        document.cancelOnAsk = c.cancelOnAsk;
        document.cancelOnSave = c.cancelOnSave;
        EXPECT_EQ(document.SaveIfModified(kSaveForOpen), c.answer);
        EXPECT_EQ(!document.asked.empty(), c.asked);
        // The braces make a list of one false, meaning one plain save; a save that was cancelled
        // counts as saved here.
        EXPECT_EQ(document.saves, c.saved ? std::vector<bool>{false} : std::vector<bool>{});
    }
}

TEST(TDocument, OpenRunsTheHookOnlyWhenNotCancelled) {
    TRecordingDocument document;
    document.SetModified(true);
    document.DoCommand(kCommandFileOpen);
    EXPECT_EQ(document.opens, 1);
    EXPECT_EQ(document.asked, std::vector<int>{kSaveForOpen});
    // The count of 1 below rests on the document still being modified, since the first question
    // was answered with no save. With the flag cleared no question would be asked and the hook
    // would run again.
    document.cancelOnAsk = true;
    document.DoCommand(kCommandFileOpen);
    EXPECT_EQ(document.opens, 1);
}

TEST(TDocument, SaveAndSaveAsReachSaveDocumentAndOtherCommandsAreNotTheDocuments) {
    TRecordingDocument document;
    EXPECT_TRUE(document.DoCommand(kCommandFileSave));
    EXPECT_TRUE(document.DoCommand(kCommandFileSaveAs));
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(document.saves, (std::vector<bool>{false, true}));
    EXPECT_TRUE(document.HandlesCommand(kCommandFileNew));
    EXPECT_FALSE(document.HandlesCommand(57605));
    EXPECT_FALSE(document.DoCommand(57605));
    EXPECT_EQ(document.saves.size(), 2u);
}

TEST(TDocument, TheBaseQueryCloseOfAModifiedDocumentAnswersTrueAndSavesNothing) {
    // AskToSave is left as the base has it, so QueryClose gets the base's own answer rather than a
    // recorded one.
    struct TCountingSaves : TDocument {
        void SaveDocument(bool, bool*) override { ++saves; }
        int saves = 0;
    } document;
    document.SetModified(true);
    EXPECT_TRUE(document.QueryClose());
    EXPECT_EQ(document.saves, 0);
    EXPECT_TRUE(document.GetModified());
}

// The derived document owns the file object; the base reads its path for the title.
class TFiledDocument : public TDocument {
public:
    // Sets the pointer held by the base; the caller keeps the file, which has to outlive the
    // document's use of it.
    void Attach(TFile* f) { file = f; }
};

TEST(TDocument, UpdateTitleTakesTheFilesFullPathOrNothing) {
    TFiledDocument document;
    document.SetTitle("old");
    document.UpdateTitle();
    EXPECT_EQ(document.GetTitle(), "");
    // With no file attached the path has nowhere to go; the title read further down shows that
    // none of it is kept.
    document.SetFilePath("/ignored/without/a/file.qvd");

    TFile file("/data/hulls/frigate.qvd");
    document.Attach(&file);
    // The reference is the address of the base's own pointer, so one dereference gives the file.
    EXPECT_EQ(*document.FileReference(), &file);
    document.UpdateTitle();
    EXPECT_EQ(document.GetTitle(), "/data/hulls/frigate.qvd");
    document.SetFilePath("/data/hulls/corvette.qvd");
    EXPECT_EQ(file.GetFullPath(), "/data/hulls/corvette.qvd");
    EXPECT_FALSE(document.DoOpenFile(&file));
}

} // namespace
