// File types and their dialogs: the type table, filter texts, the open and save dialogs as a
// person answers them, the question before discarding changes, and the file error messages.
#include "foundation/file_types.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/alerts.h"
#include "foundation/file.h"
#include "platform/answers.h"
#include "platform/file_dialog.h"
#include "tests/foundation/file_test_support.h"

namespace {

TEST(FileTypeTable, ExtensionsFindTheFirstRowIgnoringCase) {
    struct Case {
        const char* extension;
        int found;
        int row;
        std::uint32_t type;
    };
    const std::uint32_t unknown = FourCharCode("????");
    const Case cases[] = {
        {"TXT", 1, kFileTypeText, FourCharCode("TEXT")},
        {"qvd", 1, kFileTypeCorvalindData, FourCharCode("CLAM")},
        {"dxf", 1, kFileTypeDxf, FourCharCode("TEXT")},
        {"Tld", 1, kFileTypeTrellinDesign, FourCharCode("VED3")},
        {"tlc", 1, kFileTypeTrellinCalculation, FourCharCode("CCLC")},
        {"pnt", 1, kFileTypeShipyardPoints, FourCharCode("PNT ")},
        {"tx", 0, kFileTypeAllFiles, unknown},
        {"text", 0, kFileTypeAllFiles, unknown},
        {"aaa", 0, kFileTypeAllFiles, unknown},
        {"", 0, kFileTypeAllFiles, unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        int row = -1;
        EXPECT_EQ(FindFileTypeRow(c.extension, &row), c.found);
        EXPECT_EQ(row, c.row);
        std::uint32_t type = 0;
        EXPECT_EQ(ExtensionToType(c.extension, &type), c.found);
        EXPECT_EQ(type, c.type);
    }
    EXPECT_EQ(FourCharCode("TEXT"), 0x54455854u);
    EXPECT_EQ(ExtensionOfType(kFileTypeAllFiles), "");
    EXPECT_EQ(ExtensionOfType(kFileTypeCorvalindData), "qvd");
    EXPECT_EQ(DefaultSaveExtension("", kFileTypeCorvalindData), "qvd");
    EXPECT_EQ(DefaultSaveExtension("txt", kFileTypeCorvalindData), "txt");
}

TEST(FileTypeTable, EveryRowFiltersItsOwnExtension) {
    EXPECT_STREQ(FileTypeTable[kFileTypeAllFiles].filter, "All Files (*.*)|*.*|");
    EXPECT_STREQ(FileTypeTable[kFileTypeText].filter, "Text Files (*.txt)|*.txt|");
    for (int row = 1; row < kFileTypeRowCount; ++row) {
        SCOPED_TRACE(row);
        const std::string ext = FileTypeTable[row].extension;
        const std::string filter = FileTypeTable[row].filter;
        EXPECT_EQ(ext.size(), 3u);
        const std::string ending = "(*." + ext + ")|*." + ext + "|";
        ASSERT_GE(filter.size(), ending.size());
        EXPECT_EQ(filter.substr(filter.size() - ending.size()), ending);
    }
}

TEST(BuildFileFilter, CurrentRowFirstThenTheOthersThenAllFiles) {
    const std::string all = "All Files (*.*)|*.*|";
    const std::string design = "Trellin Design Files (*.tld)|*.tld|";
    const std::string data = "Corvalind Data Files(*.qvd)|*.qvd|";
    const std::string text = "Text Files (*.txt)|*.txt|";
    const std::string dxf = "DXF Files (*.dxf)|*.dxf|";
    struct Case {
        const char* name;
        const char* current;
        int r1, r2, r3, r4, allFiles;
        std::string expected;
    };
    const Case cases[] = {
        {"current row given again", "tld", 16, 0, 0, 0, 1, design + all + "|"},
        {"no current extension", "", 28, 16, 0, 0, 1, data + design + all + "|"},
        {"current extension of another row", "txt", 28, 0, 0, 0, 1, text + data + all + "|"},
        {"rows sharing a type keep their own filters", "txt", 3, 1, 0, 0, 0, text + dxf + "|"},
        {"rows repeated among themselves", "", 1, 1, 0, 0, 0, text + text + "|"},
        {"nothing", "", 0, 0, 0, 0, 0, "|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BuildFileFilter(c.current, c.r1, c.r2, c.r3, c.r4, c.allFiles), c.expected);
    }
}

TEST(FileDialogFilters, BarSyntaxBecomesTheDialogsEntries) {
    EXPECT_EQ(platform::FileDialogFilters(BuildFileFilter("", 28, 16, 0, 0, 1)),
              (std::vector<std::string>{"Corvalind Data Files (*.qvd)",
                                        "Trellin Design Files (*.tld)", "All Files (*)"}));
    EXPECT_EQ(platform::FileDialogFilters("Pictures|*.pic;*.bmp|||ignored|*.x|"),
              (std::vector<std::string>{"Pictures (*.pic *.bmp)"}));
    EXPECT_TRUE(platform::FileDialogFilters("|").empty());
}

class FileDialogTest : public TempFolderTest {};

// Queues a person's answer to the next file dialog and keeps the request it was shown.
platform::FileDialogRequest* QueueDialogAnswer(const char* kind, const std::string& path) {
    static platform::FileDialogRequest shown;
    shown = platform::FileDialogRequest();
    platform::ModalAnswer answer;
    answer.kind = kind;
    answer.text = path;
    answer.fill = [](void* request) {
        shown = *static_cast<platform::FileDialogRequest*>(request);
    };
    platform::QueueAnswer(answer);
    return &shown;
}

TEST_F(FileDialogTest, SaveDialogProposesTheNameAndTakesTheChosenPath) {
    TFile file;
    const platform::FileDialogRequest* shown = QueueDialogAnswer("save", PathOf("hull"));
    EXPECT_EQ(file.ChooseSaveFile("Save Data As...", kFileTypeCorvalindData), 1);
    EXPECT_FALSE(shown->open);
    EXPECT_EQ(shown->title, "Save Data As...");
    EXPECT_EQ(shown->fileName, "Untitled");
    EXPECT_EQ(shown->defaultExtension, "qvd");
    EXPECT_EQ(shown->filter, "Corvalind Data Files(*.qvd)|*.qvd|All Files (*.*)|*.*||");
    EXPECT_EQ(shown->initialFolder, "");
    // A typed name without an extension takes the default one, as in the dialog.
    EXPECT_EQ(file.GetFullPath(), PathOf("hull.qvd"));
    EXPECT_EQ(file.GetBaseName(), "hull");
    EXPECT_EQ(file.GetExtension(), "qvd");

    shown = QueueDialogAnswer("save", PathOf("other.txt"));
    EXPECT_EQ(file.ChooseSaveFile("Save", kFileTypeCorvalindData, kFileTypeText), 1);
    EXPECT_EQ(shown->fileName, "hull");
    EXPECT_EQ(shown->initialFolder, folder + "/");
    EXPECT_EQ(file.GetExtension(), "txt");
}

TEST_F(FileDialogTest, OpenDialogOffersThePatternOfItsFirstRow) {
    TFile file(PathOf("old.qvd"));
    const platform::FileDialogRequest* shown = QueueDialogAnswer("open", PathOf("a.b.tld"));
    EXPECT_EQ(file.ChooseOpenFile("Open Design", kFileTypeTrellinDesign), 1);
    EXPECT_TRUE(shown->open);
    EXPECT_EQ(shown->fileName, "*.tld");
    EXPECT_EQ(shown->defaultExtension, "tld");
    EXPECT_EQ(shown->filter, "Trellin Design Files (*.tld)|*.tld|All Files (*.*)|*.*||");
    EXPECT_EQ(file.GetFullPath(), PathOf("a.b.tld"));
    EXPECT_EQ(file.GetBaseName(), "a.b");
    std::uint32_t type = 0;
    EXPECT_EQ(file.GetFileType(&type), 1);
    EXPECT_EQ(type, FourCharCode("VED3"));
    EXPECT_EQ(file.IsOfType(kFileTypeTrellinDesign), 0); // no such file yet
    WriteWholeFile(PathOf("a.b.tld"), {1});
    EXPECT_EQ(file.IsOfType(kFileTypeTrellinDesign), 1);
    EXPECT_EQ(file.IsOfType(kFileTypeText), 0);
}

TEST_F(FileDialogTest, CancelLeavesTheFileAsItWas) {
    TFile file(PathOf("keep.qvd"));
    QueueDialogAnswer("save", "");
    EXPECT_EQ(file.ChooseSaveFile("Save", kFileTypeCorvalindData), 0);
    QueueDialogAnswer("open", "");
    EXPECT_EQ(file.ChooseOpenFile("Open", kFileTypeCorvalindData), 0);
    EXPECT_EQ(file.GetFullPath(), PathOf("keep.qvd"));
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

TEST(TFileTypes, SetFileTypeSetsTheRowsExtension) {
    TFile file("/d/hull.tld");
    EXPECT_EQ(file.SetFileType(kFileTypeCorvalindData), 0);
    EXPECT_EQ(file.GetFullPath(), "/d/hull.qvd");
    EXPECT_EQ(file.GetDisplayName(), "hull");
    EXPECT_EQ(TFile().GetDisplayName(), "Untitled");
}

TEST(TFileTypes, AskSaveChangesNamesTheFileAndTheAction) {
    struct Case {
        const char* name;
        int answer;
        int result;
        int cancel;
    };
    const Case cases[] = {{"yes", kAlertAnswerYes, 1, 0},
                          {"no", kAlertAnswerNo, 0, 0},
                          {"cancel", kAlertAnswerCancel, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::QueueMessageAnswer(c.answer);
        int cancel = -1;
        EXPECT_EQ(TFile("/d/a.qvd").AskSaveChanges("closing", &cancel), c.result);
        EXPECT_EQ(cancel, c.cancel);
        EXPECT_EQ(platform::LastModalText(), "Save changes to '/d/a.qvd' before closing?");
    }
    platform::QueueMessageAnswer(kAlertAnswerNo);
    int cancel = 0;
    TFile().AskSaveChanges("quitting", &cancel);
    EXPECT_EQ(platform::LastModalText(), "Save changes to 'Untitled' before quitting?");
}

TEST(TFileTypes, ErrorAlertsNameTheFile) {
    struct Case {
        int code;
        std::string message;
    };
    const std::string path = "/d/a.qvd";
    const Case cases[] = {
        {2, "The file '/d/a.qvd' could not be found"},
        {3, "The file '/d/a.qvd' could not be found"},
        {5, "Access denied to file '/d/a.qvd'"},
        {8, "There is not enough memory to open the file '/d/a.qvd'"},
        {19, "The disk or folder of the file '/d/a.qvd' is locked: nothing can be written there"},
        {29,
         "An input/output error occurred with the file '/d/a.qvd': the disk or the connection to "
         "it may be failing"},
        {33, "The file '/d/a.qvd' is locked"},
        {112, "Not enough disk space for the file '/d/a.qvd'"},
        {1013, "Could not access the file '/d/a.qvd' - it is current"},
        {13, "The file '/d/a.qvd' holds a count or value that cannot be right"},
        {32, "The file '/d/a.qvd' is in use by another window or program"},
        {38, "The file '/d/a.qvd' ends before all of its data"},
        {206, "The name of the file '/d/a.qvd' is too long"},
        {223, "The file '/d/a.qvd' is too large to be read (4 GB or more)"},
        {31, "An error occurred with the file '/d/a.qvd' File Error ID: 31"},
    };
    const TFile file(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        int unlisted = -1;
        FileErrorText(c.code, &unlisted);
        EXPECT_EQ(unlisted, c.code == 31 ? c.code : 0);
        platform::QueueMessageAnswer(kAlertAnswerOk);
        file.ShowFileError(c.code);
        EXPECT_EQ(platform::LastModalText(), c.message);
    }
}

} // namespace
