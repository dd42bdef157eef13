// The document base's File commands and its save question.
#include "framework/document_base.h"

#include "foundation/file.h"

// Turns the File commands into virtual calls and keeps New, Open and Close behind SaveIfModified,
// so a cancelled save stops them. DoCommand answers true even then, because the command itself was
// handled.
void TDocument::SetFilePath(const std::string& path) {
    if (file != nullptr) {
        file->SetFullPath(path);
    }
}

bool TDocument::DoOpenFile(TFile* /*fileObject*/) {
    return false;
}

void TDocument::UpdateTitle() {
    SetTitle(file != nullptr ? file->GetFullPath() : std::string());
}

// False means only that the user cancelled. An unmodified document, or a declined save without a
// cancel, lets the caller go on and leaves the changes unsaved.
bool TDocument::SaveIfModified(int reason) {
    bool cancelled = false;
    if (GetModified() && AskToSave(reason, &cancelled)) {
        SaveDocument(false, &cancelled);
    }
    return !cancelled;
}

bool TDocument::DoCommand(int id) {
    switch (id) {
    case kCommandFileNew:
        if (SaveIfModified(kSaveForNew)) {
            ResetTitle();
        }
        return true;
    case kCommandFileOpen:
        if (SaveIfModified(kSaveForOpen)) {
            OpenDocumentHook();
        }
        return true;
    case kCommandFileClose:
        if (SaveIfModified(kSaveForClose)) {
            CloseDocument();
        }
        return true;
    case kCommandFileSave: {
        bool cancelled = false;
        SaveDocument(false, &cancelled);
        return true;
    }
    case kCommandFileSaveAs: {
        bool cancelled = false;
        SaveDocument(true, &cancelled);
        return true;
    }
    default:
        return false;
    }
}

// The range test relies on the five ids being consecutive; a command outside it needs a change
// here as well as a case in DoCommand.
bool TDocument::HandlesCommand(int id) {
    return id >= kCommandFileNew && id <= kCommandFileSaveAs;
}
