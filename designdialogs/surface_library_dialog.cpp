/*
 * Lets the user browse, rename, delete and extend the stored-surface library through one list and
 * one edit. The library itself is the model: after a deletion or an addition the list is refilled
 * from it, and a typed name is written to it and to the list line together. Changing the selection
 * puts that entry's name into the edit, with showing raised meanwhile so that FieldChanged does
 * not take it for typing. List lines and library entries share 1-based numbers.
 */
#include "designdialogs/surface_library_dialog.h"

#include <cstdint>
#include <vector>

#include "designdialogs/surface_check_dialog.h"
#include "foundation/scoped_value.h"
#include "foundation/utilities.h"
#include "framework/data_exchange.h"
#include "geometry/surface_list.h"
#include "platform/dialog.h"
#include "trimming/stored_surface.h"

namespace {

constexpr int kTemplate = 671;
constexpr int kList = 1704;
constexpr int kNameField = 1705;
constexpr int kDelete = 1706;
constexpr int kAdd = 1708;
constexpr int kAddPrompts = 147; // "Please select the surfaces you wish to add", the buttons

std::string EntryName(int entry) {
    std::string name;
    GetLibrarySurfaceName(entry, &name);
    return name;
}

} // namespace

TSurfaceLibraryDialog::TSurfaceLibraryDialog(platform::Window* parentWindow)
    : TSetupDialog(kTemplate, parentWindow) {}

void TSurfaceLibraryDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, kList, &list);
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, kDelete, &deleteButton);
    ExchangeControl(dx, kAdd, &addButton);
    ExchangeText(dx, kNameField, &nameText);
}

bool TSurfaceLibraryDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    FillList();
    list.SelectItem(1);
    ShowSelectedName();
    return false; // the focus is set
}

void TSurfaceLibraryDialog::FillList() {
    list.RemoveAllItems();
    const int count = CountLibrarySurfaces();
    for (int entry = 1; entry <= count; ++entry) {
        std::string name;
        if (GetLibrarySurfaceName(entry, &name)) {
            list.AppendItem(name);
        }
    }
}

void TSurfaceLibraryDialog::ShowSelectedName() {
    nameText = EntryName(list.CurrentItem()); // entry 0, none selected, has no name
    ShowName();
}

void TSurfaceLibraryDialog::ShowName() {
    {
        // WriteFields puts nameText into the edit, which may raise FieldChanged; the flag must
        // cover that call and no more, or real typing would be ignored afterwards.
        const TScopedValue<bool> setting(showing, true);
        WriteFields();
    }
    SelectField(kNameField);
}

void TSurfaceLibraryDialog::FieldChanged(int id) {
    if (id != kNameField || showing) {
        return;
    }
    nameText = ItemText(kNameField);
    const int entry = list.CurrentItem();
    // With entry 0, no selection, typing changes nameText alone and nothing in the library.
    if (entry >= 1 && entry <= CountLibrarySurfaces()) {
        RenameLibrarySurface(entry, nameText);
        list.SetItemText(entry, nameText); // an empty name shows until the list is refilled
    }
}

void TSurfaceLibraryDialog::SelectionChanged(int id) {
    if (id == kList) {
        ShowSelectedName();
    }
}

void TSurfaceLibraryDialog::ButtonClicked(int id) {
    if (id == kDelete) {
        DeleteSelected();
    } else if (id == kAdd) {
        AddSurfaces();
    }
}

void TSurfaceLibraryDialog::DeleteSelected() {
    const int entry = list.CurrentItem();
    if (entry < 1 || entry > CountLibrarySurfaces()) {
        WarningBeep();
        return;
    }
    DeleteLibrarySurface(entry);
    FillList();
    const int count = CountLibrarySurfaces();
    // After deleting 5 of 5 the count is 4 and entry 4 is selected; after deleting 2 of 5 the
    // selection stays on 2, which is now the former 3.
    list.SelectItem(entry > count ? entry - 1 : entry); // none when the library is empty
    ShowSelectedName();
}

void TSurfaceLibraryDialog::AddSurfaces() {
    std::vector<std::int32_t> chosen(SurfaceCount(), 0);
    if (RunSurfaceCheckDialog(kAddPrompts, chosen)) {
        for (int i = 1; i <= int(chosen.size()); ++i) {
            // chosen is 0-based while surfaces count from 1: a tick in chosen[2] adds surface 3.
            if (chosen[i - 1] != 0) {
                AddSurfaceToLibrary(i);
            }
        }
    }
    FillList();
    ShowName(); // the name as it was, no entry selected
}

void RunSurfaceLibraryDialog() {
    TSurfaceLibraryDialog dialog;
    dialog.DoModal();
}
