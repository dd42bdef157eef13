// TDocument: the document base. Its File commands (New, Open, Close, Save, Save As) become
// virtual operations that the derived document answers.
#pragma once

#include <cstdint>
#include <string>

#include "framework/command_target.h"
#include "platform/menu.h"

class TFile;

// Command ids of the File commands the document handles.
inline constexpr int kCommandFileNew = 57600;
inline constexpr int kCommandFileOpen = 57601;
inline constexpr int kCommandFileClose = 57602;
inline constexpr int kCommandFileSave = 57603;
inline constexpr int kCommandFileSaveAs = 57604;

// Why a save is asked for (SaveIfModified, AskToSave).
enum SaveReason : int { kSaveForNew = 0, kSaveForOpen = 1, kSaveForClose = 2, kSaveOther = 3 };

class TDocument : public TCmdTarget {
public:
    TDocument() = default; // not modified, no title, no file object, no default menu
    ~TDocument() override = default;
    TDocument(const TDocument&) = delete;
    TDocument& operator=(const TDocument&) = delete;

    // The modified flag and the title as the class library keeps them.
    virtual bool IsModified() const { return modified; }
    virtual void SetModifiedFlag(bool flag) { modified = flag; }
    const std::string& GetTitle() const { return title; }
    virtual void SetTitle(const std::string& text) { title = text; }

    // The document's file object (not owned; set by the derived document), and the location
    // of that pointer, which a child frame keeps to reach the current file.
    TFile* GetFile() const { return file; }
    TFile** FileReference() { return &file; }
    // Sets the path of the file object when there is one.
    void SetFilePath(const std::string& path);

    virtual void SetModified(bool flag) { SetModifiedFlag(flag); }
    virtual bool GetModified() { return IsModified(); }
    // Opens a file named from outside; the base opens nothing and answers false.
    virtual bool DoOpenFile(TFile* fileObject);
    virtual std::int32_t DocumentQuery(std::int32_t /*a*/, std::int32_t /*b*/) { return 0; }
    // The title becomes the file object's full path, or empty without one.
    virtual void UpdateTitle();
    // Saves (under a new name when saveAs); sets *cancelled when the user cancelled. The base
    // does nothing.
    virtual void SaveDocument(bool /*saveAs*/, bool* /*cancelled*/) {}
    virtual void ResetTitle() { SetTitle(std::string()); }
    virtual void OpenDocumentHook() {}
    virtual void CloseDocument() { ResetTitle(); }
    // Whether to save before the occasion (SaveReason); may set *cancelled. The base asks
    // nothing and answers false.
    virtual bool AskToSave(int /*reason*/, bool* /*cancelled*/) { return false; }
    // Saves a modified document when AskToSave says so; false when the user cancelled.
    virtual bool SaveIfModified(int reason);
    virtual bool QueryClose() { return SaveIfModified(kSaveOther); }

    // The menu the main frame shows for the document; 0 none.
    platform::MenuHandle GetDefaultMenu() const { return defaultMenu; }
    void SetDefaultMenu(platform::MenuHandle menu) { defaultMenu = menu; }

    // The File commands 57600..57604.
    bool DoCommand(int id) override;
    bool HandlesCommand(int id) override;

protected:
    TFile* file = nullptr;

private:
    bool modified = false;
    std::string title;
    platform::MenuHandle defaultMenu = 0;
};
