// The Welcome dialog (1711): the program's name and version and three ways on: the on-line
// help, the web site, or starting to work; meant to be shown once per user.
#pragma once

#include <string>

#include "framework/control_item.h"
#include "framework/dialog.h"

class TWelcomeDialog : public TDialog {
public:
    explicit TWelcomeDialog(std::string link = {}, platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    // Closes with OK, then opens the help (choice 1) or the link (choice 2).
    void OnOK() override;

    const std::string& WelcomeText() const { return welcomeText; }

private:
    std::string welcomeText;
    std::string link;
    TPressButton group;
};

// Runs the dialog; true when it was closed with OK.
bool RunWelcome();
// Runs it unless "ShowWelcome" of the settings section is 1, then writes 1; true when it was
// shown and closed with OK.
bool ShowWelcomeOnce(const std::string& section);
