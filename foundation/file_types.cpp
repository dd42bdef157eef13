// File types, dialog filters, the file dialogs of TFile and the messages of file errors.
#include "foundation/file_types.h"

#include <strings.h>

#include "foundation/alerts.h"
#include "foundation/file.h"
#include "foundation/number_text.h"
#include "foundation/string_list.h"
#include "platform/file_dialog.h"

namespace {

constexpr int kFileMessagesList = 1600;
enum FileMessageItem {
    kMessageNotFound = 1,
    kMessageDiskFull = 2,
    kMessageDiskLocked = 3,
    kMessageFileLocked = 4,
    kMessageGeneral = 5,
    kMessageUntitled = 7,
    kMessageCurrent = 8,
    kMessageNoMemory = 10,
    kMessageSaveChanges = 11,
    kMessageAccessDenied = 12,
    kMessageInputOutput = 13,
    kMessageBadData = 14,
    kMessageEndsEarly = 15,
    kMessageInUse = 16,
    kMessageNameTooLong = 17,
    kMessageTooLarge = 18,
    kMessageTooManyOpen = 19,
    kMessageExists = 20
};

const char kAllFilesFilter[] = "All Files (*.*)|*.*|";

bool ValidRow(int row) {
    return row >= 0 && row < kFileTypeRowCount;
}

} // namespace

const FileTypeRow FileTypeTable[kFileTypeRowCount] = {
    {FourCharCode("????"), "aaa", kAllFilesFilter},
    {FourCharCode("TEXT"), "txt", "Text Files (*.txt)|*.txt|"},
    {FourCharCode("TEMP"), "tmp", "Temporary Files (*.tmp)|*.tmp|"},
    {FourCharCode("TEXT"), "dxf", "DXF Files (*.dxf)|*.dxf|"},
    {FourCharCode("3DMF"), "3dm", "3-D Metafiles (*.3dm)|*.3dm|"},
    {FourCharCode("AVIF"), "avi", "Video for Windows (*.avi)|*.avi|"},
    {FourCharCode("PICT"), "pic", "Picture Files (*.pic)|*.pic|"},
    {FourCharCode("TEXT"), "igs", "Iges Files (*.igs)|*.igs|"},
    {FourCharCode("TEXT"), "eps", "Page Files (*.eps)|*.eps|"},
    {FourCharCode("TEXT"), "rib", "RIB Files (*.rib)|*.rib|"},
    {FourCharCode("CCLC"), "clc", "Calculation Files (*.clc)|*.clc|"},
    {FourCharCode("CMEM"), "slb", "Sections Libraries (*.slb)|*.slb|"},
    {FourCharCode("KQLL"), "llb", "Load Libraries (*.llb)|*.llb|"},
    {FourCharCode("KQSR"), "mth", "Time History Data (*.mth)|*.mth|"},
    {FourCharCode("Step"), "stp", "Step Data (*.stp)|*.stp|"},
    {FourCharCode("KQ3D"), "jrd", "Tessival Files (*.jrd)|*.jrd|"},
    {FourCharCode("VED3"), "tld", "Trellin Design Files (*.tld)|*.tld|"},
    {FourCharCode("CCLC"), "tlc", "Trellin Calculation Files (*.tlc)|*.tlc|"},
    {FourCharCode("PNLX"), "qnl", "Materials Library Files (*.qnl)|*.qnl|"},
    {FourCharCode("CGDA"), "bql", "Bracquet Loadcase Files (*.bql)|*.bql|"},
    {FourCharCode("TKDF"), "bqt", "Tank Definition Files (*.bqt)|*.bqt|"},
    {FourCharCode("RPRT"), "rtf", "Rich Text Format (*.rtf)|*.rtf|"},
    {FourCharCode("PNDX"), "pnd", "Pendrell Design Files (*.pnd)|*.pnd|"},
    {FourCharCode("JNPD"), "vrd", "Varnocade Measurement Files (*.vrd)|*.vrd|"},
    {FourCharCode("ZMIN"), "zld", "Zelmar Offsets Files (*.zld)|*.zld|"},
    {FourCharCode("QKS1"), "vod", "Vorn Data Files (*.vod)|*.vod|"},
    {FourCharCode("TLSU"), "nst", "Stereo Measurement Files (*.nst)|*.nst|"},
    {FourCharCode("PNT "), "pnt", "Shipyard Point Files(*.pnt)|*.pnt|"},
    {FourCharCode("CLAM"), "qvd", "Corvalind Data Files(*.qvd)|*.qvd|"},
    {FourCharCode("ARCH"), "arc", "Structural Archive Files(*.arc)|*.arc|"},
    {FourCharCode("DCSE"), "dcs", "Damage Case Files(*.dcs)|*.dcs|"},
    {FourCharCode("VRML"), "wrl", "Vrml(*.wrl)|*.wrl|"},
    {FourCharCode("EXE "), "exe", "Exe(*.exe)|*.exe|"},
};

int FindFileTypeRow(const std::string& ext, int* row) {
    *row = kFileTypeAllFiles;
    if (ext.size() != 3) {
        return 0;
    }
    for (int i = 1; i < kFileTypeRowCount; ++i) {
        if (::strcasecmp(ext.c_str(), FileTypeTable[i].extension) == 0) {
            *row = i;
            return 1;
        }
    }
    return 0;
}

int ExtensionToType(const std::string& ext, std::uint32_t* type) {
    int row = 0;
    const int found = FindFileTypeRow(ext, &row);
    *type = FileTypeTable[row].type;
    return found;
}

std::string ExtensionOfType(int row) {
    if (row <= kFileTypeAllFiles || !ValidRow(row)) {
        return std::string();
    }
    return FileTypeTable[row].extension;
}

std::string BuildFileFilter(const std::string& currentExt, int r1, int r2, int r3, int r4,
                            int allFiles) {
    std::string filter;
    int current = 0;
    if (FindFileTypeRow(currentExt, &current)) {
        filter += FileTypeTable[current].filter;
    }
    const std::string currentFilter = current != 0 ? FileTypeTable[current].filter : "";
    for (const int row : {r1, r2, r3, r4}) {
        if (row != 0 && ValidRow(row) && row != current &&
            currentFilter != FileTypeTable[row].filter) {
            filter += FileTypeTable[row].filter;
        }
    }
    if (allFiles) {
        filter += kAllFilesFilter;
    }
    return filter + "|";
}

std::string DefaultSaveExtension(const std::string& ext, int row) {
    return ext.empty() ? ExtensionOfType(row) : ext;
}

std::string FileErrorText(int code, int* unlisted) {
    int item = kMessageGeneral;
    switch (code) {
    case kFileNotFound:
    case kPathNotFound:
        item = kMessageNotFound;
        break;
    case kDiskFull:
        item = kMessageDiskFull;
        break;
    case kWriteProtected:
        item = kMessageDiskLocked;
        break;
    case kWriteFault: // an input/output error (EIO) on a read, write, sync, close or rename
        item = kMessageInputOutput;
        break;
    case kLockViolation:
        item = kMessageFileLocked;
        break;
    case kCannotWrite:
        item = kMessageCurrent;
        break;
    case kNotEnoughMemory:
        item = kMessageNoMemory;
        break;
    case kAccessDenied:
        item = kMessageAccessDenied;
        break;
    case kInvalidData:
        item = kMessageBadData;
        break;
    case kEndOfFile:
        item = kMessageEndsEarly;
        break;
    case kSharingViolation:
        item = kMessageInUse;
        break;
    case kFileNameTooLong:
        item = kMessageNameTooLong;
        break;
    case kFileTooLarge:
        item = kMessageTooLarge;
        break;
    case kTooManyOpenFiles:
        item = kMessageTooManyOpen;
        break;
    case kFileExists:
        item = kMessageExists;
        break;
    default:
        break;
    }
    *unlisted = item == kMessageGeneral ? code : 0;
    return GetIndString(kFileMessagesList, item);
}

int TFileDialogSpec::Run(std::string* fullPath, std::string* baseName,
                         std::string* extension) const {
    platform::FileDialogRequest request;
    request.open = open != 0;
    request.filter = filter;
    request.defaultExtension = defaultExtension;
    request.fileName = fileName;
    request.title = title;
    request.initialFolder = initialFolder;
    std::string chosen;
    if (!platform::RunFileDialog(request, &chosen) || chosen.empty()) {
        return 0;
    }
    const TFile names(chosen);
    *fullPath = chosen;
    *baseName = names.GetBaseName();
    *extension = names.GetExtension();
    return 1;
}

int TFile::GetFileType(std::uint32_t* type) const {
    return ExtensionToType(extension, type);
}

int TFile::SetFileType(int row) {
    SetExtension(ExtensionOfType(row));
    return lastError;
}

int TFile::IsOfType(int row) const {
    const std::string ext = ExtensionOfType(row);
    return !ext.empty() && Exists() && ::strcasecmp(extension.c_str(), ext.c_str()) == 0 ? 1 : 0;
}

namespace {

// Runs the dialog from the file's folder; on OK the file takes the chosen path.
int RunDialogFor(TFile* file, TFileDialogSpec dialog, const std::string& title) {
    dialog.title = title;
    dialog.initialFolder = file->GetFolder();
    std::string chosen, chosenBase, chosenExtension;
    if (!dialog.Run(&chosen, &chosenBase, &chosenExtension)) {
        return 0;
    }
    file->SetFullPath(chosen);
    return 1;
}

} // namespace

int TFile::ChooseSaveFile(const std::string& title, int r1, int r2, int r3, int r4) {
    TFileDialogSpec dialog;
    dialog.open = 0;
    dialog.defaultExtension = DefaultSaveExtension(extension, r1);
    dialog.filter = BuildFileFilter(extension, r1, r2, r3, r4, 1);
    dialog.fileName = GetDisplayName();
    return RunDialogFor(this, dialog, title);
}

int TFile::ChooseOpenFile(const std::string& title, int r1, int r2, int r3, int r4) {
    TFileDialogSpec dialog;
    dialog.open = 1;
    dialog.defaultExtension = ExtensionOfType(r1);
    dialog.filter = BuildFileFilter(std::string(), r1, r2, r3, r4, 1);
    dialog.fileName = "*." + dialog.defaultExtension;
    return RunDialogFor(this, dialog, title);
}

std::string TFile::GetDisplayName() const {
    return baseName.empty() ? GetIndString(kFileMessagesList, kMessageUntitled) : baseName;
}

int TFile::AskSaveChanges(const std::string& action, int* cancel) const {
    const std::string name = fullPath.empty() ? GetDisplayName() : fullPath;
    const int answer = AlertFromListWithParams(kFileMessagesList, kMessageSaveChanges, name, action,
                                               "", "", kAlertYesNoCancel, kAlertNoIcon);
    *cancel = answer == kAlertAnswerCancel ? 1 : 0;
    return answer == kAlertAnswerYes ? 1 : 0;
}

void TFile::ShowFileError(int code) const {
    int unlisted = 0;
    std::string message = FileErrorText(code, &unlisted);
    SubstituteParamMarkers(&message, fullPath, "", "", "");
    if (unlisted != 0) {
        const std::string own = LoadTableString(unlisted);
        if (!own.empty()) {
            message = own;
            unlisted = 0;
        }
    }
    if (unlisted != 0) {
        message += " File Error ID: " + IntToText(unlisted);
    }
    ShowMessageBox(message, kAlertOk, kAlertExclamation);
}
