/*
 * Builds a modal dialog's texts from string resources, offers three radio choices and acts on the
 * chosen one once the dialog has closed. ShowWelcomeOnce consults the registry and calls
 * RunWelcome, which runs the dialog; OnInitDialog then fills the texts and OnOK reads the choice.
 * The radio group and the welcome text reach their controls through DoDataExchange.
 */
#include "framework/welcome_dialog.h"

#include "foundation/alerts.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/custom_controls.h"
#include "framework/data_exchange.h"
#include "framework/frame_app.h"
#include "platform/dialog.h"

namespace {

constexpr int kTemplate = 1711;
constexpr int kTexts = 1005;
constexpr int kWelcomeField = 1001;
constexpr int kGroupBox = 1012;
constexpr int kHelpChoice = 1009;
constexpr int kStartChoice = 1011;
constexpr int kProductName = 671;
constexpr int kNameAddition = 673;
constexpr int kVersionAddition = 674;
constexpr int kVersion = 676;
constexpr unsigned kHelpFinder = 11;

// An empty addition adds no trailing space: "A" and "" give "A", "A" and "B" give "A B".
std::string Joined(int first, int addition) {
    std::string text = LoadTableString(first);
    const std::string more = LoadTableString(addition);
    return more.empty() ? text : text + " " + more;
}

std::string Substituted(int item, const std::string& p0, const std::string& p1 = {}) {
    std::string text = GetIndString(kTexts, item);
    ParamSubstitute(&text, p0, p1, "", "");
    return text;
}

} // namespace

TWelcomeDialog::TWelcomeDialog(std::string webLink, platform::Window* parent)
    : TDialog(kTemplate, parent), link(std::move(webLink)) {}

bool TWelcomeDialog::OnInitDialog() {
    const std::string name = Joined(kProductName, kNameAddition);
    const std::string version = Joined(kVersion, kVersionAddition);
    const std::string title = Substituted(2, name, version);
    // Set ahead of the base call, so that the text is ready if the base runs DoDataExchange. The
    // title, itself a substituted text, is the parameter here.
    welcomeText = Substituted(3, title);
    const bool result = TDialog::OnInitDialog();
    SetDialogTitle(Ref(), Substituted(1, name));
    platform::DialogItem(GetSafeHwnd(), kHelpChoice)->SetText(Substituted(4, name));
    platform::DialogItem(GetSafeHwnd(), kStartChoice)->SetText(Substituted(5, name));
    // Preselects choice 3, for which OnOK opens nothing.
    GroupRadioChoice(group, true, 3);
    return result;
}

void TWelcomeDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, kGroupBox, &group);
    ExchangeText(dx, kWelcomeField, &welcomeText);
}

void TWelcomeDialog::OnOK() {
    // Read before the base closes the dialog, while the radio buttons still exist.
    const int choice = GroupRadioChoice(group, false, 0);
    TDialog::OnOK();
    if (choice == 1) {
        FrameApp().ShowHelp(kHelpFinder);
    } else if (choice == 2 && !link.empty()) {
        OpenLink(link);
    }
}

bool RunWelcome() {
    TWelcomeDialog dialog;
    return dialog.Ref().RunModal();
}

bool ShowWelcomeOnce(const std::string& section) {
    const TRegistry registry(section);
    // A missing value reads as 0 and so runs the dialog. The 1 is written below whatever the
    // answer, so a cancelled dialog counts as shown too.
    const bool shown = registry.GetLong("ShowWelcome", 0) != 1 && RunWelcome();
    registry.PutLong("ShowWelcome", 1);
    return shown;
}
