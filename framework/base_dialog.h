// The class library's dialog: a window object over a template dialog, run modally or made
// modeless, with OnInitDialog, OnOK, OnCancel and the data exchange of DoDataExchange.
#pragma once

#include <string>

#include "framework/window_object.h"

class TDataExchange;

class TBaseDialog : public TWindowObject {
public:
    // parent nullptr: the main window owns a modal run.
    explicit TBaseDialog(int templateId, platform::Window* parent = nullptr);
    // A named template: its name is the template's number written out ("2400").
    TBaseDialog(const std::string& templateName, platform::Window* parent);
    TBaseDialog(); // no template; nothing to run until one is set
    ~TBaseDialog() override;

    // Runs the dialog modally: the end result (1 OK, 2 Cancel, or what EndDialog was given),
    // -1 when the template does not exist (nothing is shown).
    virtual int DoModal();
    // Makes the dialog modeless; false when the template does not exist.
    bool Create(platform::Window* parent = nullptr);
    void DestroyWindow(); // a modeless dialog's end
    void EndDialog(int result);

    // kWmInitDialog: writes the members into the controls (UpdateData(false)); true gives the
    // first tab-stop control the focus.
    virtual bool OnInitDialog();
    virtual void OnOK();     // UpdateData(true), then ends with 1 when that answered true
    virtual void OnCancel(); // ends with 2
    virtual void DoDataExchange(TDataExchange* exchange);
    // true: reads the controls into the members and validates them; false: writes the members
    // into the controls. Answers false when an exchange failed (its field then has the focus).
    bool UpdateData(bool saveAndValidate = true);

    int TemplateId() const { return templateId; }
    void SetTemplateId(int id) { templateId = id; }
    platform::Window* ParentWindow() const { return parent; }

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

private:
    int templateId = 0;
    platform::Window* parent = nullptr;
};
