/*
 * Takes a design file from its path to an applied design. The entry functions open a local
 * candidate TFile, which is copied into the shared file object only after OpenDesign has answered
 * non-zero. OpenDesign parses the bytes into a TDesignImage, settles which surfaces to take, and
 * only then runs unload, clears the old design when replacing and applies the image. The choice
 * travels as a vector of flags, one per surface in the file, which ChooseSurfacesDialog edits when
 * there are too many surfaces.
 */
#include "design/design_opening.h"

#include <algorithm>

#include "design/design_file.h"
#include "design/design_lifecycle.h"
#include "design/design_services.h"
#include "design/zero_point.h"
#include "foundation/alerts.h"
#include "foundation/file.h"
#include "foundation/file_types.h"
#include "foundation/foundation_services.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "geometry/surface_list.h"
#include "platform/resources.h"
#include "resources/resource_ids.h"

namespace {

constexpr int kProgressTexts = 5095; // 1 "Progress", 2 "Calculating hull shape. Please wait."

std::string ListText(int list, int item) {
    return GetIndString(list, item);
}

// The texts of the parse's refusal.
void ShowRefusal(const std::string& fileName, int status, const TDesignFileError& error) {
    if (status == kDesignFileTooOld) {
        WarningBeep();
    }
    ShowMessageBox(DesignFileErrorText(fileName, status, error), kAlertOk, kAlertStop);
}

// OpenDesign under a progress display of `steps`.
int OpenUnderProgress(TFile& file, const std::function<void()>& unload, int steps) {
    TDesignSeams& services = DesignServices();
    services.framework->OpenProgress(ListText(kProgressTexts, 1), ListText(kProgressTexts, 2),
                                     steps);
    // Opens as a replacement with the default limit, so surfaces already in the list do not reduce
    // the capacity.
    const int result = OpenDesign(file, unload, true);
    services.framework->CloseProgress();
    return result;
}

// Opens `candidate` and, when a design was read, makes it the design file object.
int OpenCandidate(TFile& candidate, const std::function<void()>& unload, int steps) {
    const int result = OpenUnderProgress(candidate, unload, steps);
    if (result != 0) {
        TFile& object = DesignFileObject();
        object.Reset();
        object.Assign(candidate);
    }
    return result;
}

} // namespace

TFile& DesignFileObject() {
    static TFile file;
    return file;
}

ChooseSurfacesDialog::ChooseSurfacesDialog(std::vector<int>* flags,
                                           const std::vector<std::string>& names, int capacity)
    : flags(flags), names(names), capacity(capacity) {
    // Sized by the names: an item without a flag starts unselected, and surplus flags are ignored.
    selected.assign(names.size(), false);
    for (std::size_t i = 0; i < names.size() && i < flags->size(); ++i) {
        selected[i] = (*flags)[i] != 0;
    }
    // First restore point, used if the very first change exceeds the limit. It is not compared
    // with capacity here, so the caller's flags must already fit.
    saved = selected;
}

bool ChooseSurfacesDialog::IsSelected(int item) const {
    return item >= 0 && item < static_cast<int>(selected.size()) &&
           selected[static_cast<std::size_t>(item)];
}

int ChooseSurfacesDialog::SelectedCount() const {
    return static_cast<int>(std::count(selected.begin(), selected.end(), true));
}

std::string ChooseSurfacesDialog::StaticText() const {
    std::string text;
    if (const platform::DialogTemplate* d = platform::FindDialog(kChooseSurfacesDialog)) {
        for (const platform::DialogControl& c : d->controls) {
            if (c.id == kChooseSurfacesText) {
                text = c.text;
            }
        }
    }
    const bool one = capacity == 1;
    // With a capacity of 1 the parameters are list text 1 and two empty strings; with 5 they are
    // text 2, "5" and text 3.
    ParamSubstitute(
        &text, one ? ListText(kChooseSurfacesTexts, 1) : ListText(kChooseSurfacesTexts, 2),
        one ? "" : std::to_string(capacity), one ? "" : ListText(kChooseSurfacesTexts, 3),
        platform::FindTableString(IDS_APP_TITLE).value_or(std::string()));
    return text;
}

void ChooseSurfacesDialog::SetSelected(int item, bool on) {
    if (item < 0 || item >= static_cast<int>(selected.size())) {
        return;
    }
    // The change is made first and judged afterwards. With capacity 2 and items 0 and 1 selected,
    // switching on item 2 gives a count of 3, so SelectionChanged shows the message and puts back
    // items 0 and 1.
    selected[static_cast<std::size_t>(item)] = on;
    SelectionChanged();
}

void ChooseSurfacesDialog::SelectionChanged() {
    if (SelectedCount() <= capacity) {
        saved = selected;
        return;
    }
    const bool one = capacity == 1;
    std::string text = ListText(kSurfaceNameList, 12);
    ParamSubstitute(&text, one ? ListText(kChooseSurfacesTexts, 1) : std::to_string(capacity),
                    one ? "" : ListText(kChooseSurfacesTexts, 4), "", "");
    ShowMessageBox(text, kAlertOk, kAlertStop);
    selected = saved;
}

void ChooseSurfacesDialog::Ok() {
    // Runs over the flags, not the items, so a flag with no matching item becomes 0.
    for (std::size_t i = 0; i < flags->size(); ++i) {
        (*flags)[i] = i < selected.size() && selected[i] ? 1 : 0;
    }
}

int RunChooseSurfaces(std::vector<int>* flags, const std::vector<std::string>& names,
                      int capacity) {
    ChooseSurfacesDialog dialog(flags, names, capacity);
    if (DesignServices().document->RunChooseSurfacesWindow(dialog) != 1) {
        return 0;
    }
    dialog.Ok();
    return 1;
}

int ReadDesignHeader(const TFile& file, TDesignImage* image) {
    std::vector<std::uint8_t> bytes;
    if (!ReadDesignFileBytes(file.GetFullPath(), &bytes)) {
        return 0;
    }
    TDesignFileError error;
    const int status =
        ParseDesignImage(bytes.data(), bytes.size(), ControlKeyDown(), image, &error);
    if (status != kDesignFileOk) {
        ShowRefusal(file.GetFileName(), status, error);
        return 0;
    }
    return 1;
}

TDesignFileExtras& DesignFileExtras() {
    static TDesignFileExtras extras;
    return extras;
}

int OpenDesign(TFile& file, const std::function<void()>& unload, bool replacing,
               int capacityLimit) {
    TDesignSeams& services = DesignServices();
    services.framework->BeginBusy(0);
    TickProgress();
    // Reset before the parse, so that a refused file or Cancel does not leave the previous file's
    // values behind.
    DesignFileExtras() = TDesignFileExtras{};
    TDesignImage image;
    if (ReadDesignHeader(file, &image) == 0) {
        services.framework->EndBusy();
        return 0;
    }
    const int n = static_cast<int>(image.surfaces.size());
    // When adding, only the free places count: with a limit of 100 and 90 surfaces in the list, 10
    // remain.
    const int capacity = replacing ? capacityLimit : capacityLimit - SurfaceCount();
    std::vector<int> flags(static_cast<std::size_t>(n), 1);
    if (n > capacity) {
        // Preselects the surfaces that fit, in file order: with 12 surfaces and room for 10, flags
        // 0 to 9 are 1 and flags 10 and 11 are 0.
        for (int j = 0; j < n; ++j) {
            flags[static_cast<std::size_t>(j)] = j < capacity ? 1 : 0;
        }
        std::vector<std::string> names;
        for (const TFileSurface& s : image.surfaces) {
            names.push_back(s.name);
        }
        // The busy period is interrupted while the user chooses. It begins again before the answer
        // is tested, so that Cancel and the normal path each have one to end.
        services.framework->EndBusy();
        const int ok = RunChooseSurfaces(&flags, names, capacity);
        services.framework->BeginBusy(0);
        if (ok == 0) {
            services.framework->EndBusy();
            return 0;
        }
    }
    // From here on the old design is given up, so every step that can still be refused or
    // cancelled by the user must stay above. An empty function is skipped because calling it would
    // throw.
    if (unload) {
        unload();
    }
    if (replacing) {
        ClearDesign();
    }
    std::int32_t first = 0, second = 0;
    const int applied = ApplyDesignImage(image, flags, file.GetFileName(), &first, &second);
    if (applied != 0) {
        RecomputeZeroPoint();
        // The two header values come from ApplyDesignImage, the end offset from the parse.
        DesignFileExtras() = TDesignFileExtras{first, second,
                                               static_cast<std::uint32_t>(image.endPosition)};
    }
    services.framework->EndBusy();
    return applied;
}

int ChooseDesignFile(const std::string& initialPath, TFile* chosen) {
    // The content of chosen is replaced even when the user cancels, so callers pass a temporary
    // and not the shared file object.
    chosen->Reset();
    chosen->SetFullPath(initialPath);
    return chosen->ChooseOpenFile("", kFileTypeTrellinDesign) != 0 ? 1 : 0;
}

int OpenDesignWithDialog(const std::string& initialPath, const std::function<void()>& unload) {
    TFile candidate;
    int result = 0;
    if (ChooseDesignFile(initialPath, &candidate) != 0) {
        result = OpenCandidate(candidate, unload, 25);
    }
    // This is one EndBusy beyond those that OpenDesign pairs with its own BeginBusy, and it also
    // runs after Cancel in the dialog.
    DesignServices().framework->EndBusy();
    return result;
}

int OpenDesignFile(const TFile& file, const std::function<void()>& unload) {
    TFile candidate;
    // The copy lets a caller pass the design file object itself: OpenCandidate resets that object
    // before assigning to it, which would otherwise wipe its own source.
    candidate.Assign(file);
    const int result = OpenCandidate(candidate, unload, 25);
    DesignServices().framework->EndBusy();
    return result;
}

int OpenDesignWithDialogKeepingFile(const std::function<void()>& unload) {
    TFile candidate;
    // The dialog starts from the current design's file, and Cancel returns with the shared object
    // untouched.
    candidate.Assign(DesignFileObject());
    if (candidate.ChooseOpenFile("", kFileTypeTrellinDesign) == 0) {
        return 0;
    }
    return OpenCandidate(candidate, unload, 100);
}
