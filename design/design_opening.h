// Opening a design: the design file object, the open dialog, the parse of the whole file
// before anything changes, the Choose Surfaces dialog when the list cannot take every surface,
// and the entries of the Open Design command and of a file opened by its type. The caller's
// unload step runs, then ClearDesign, only once the file has parsed and the user has chosen:
// Cancel or a refused file leave the attached design, its undo history and the file object as
// they were.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "geometry/surface_list.h" // kMaxSurfaces

class TFile;
struct TDesignImage;

inline constexpr int kChooseSurfacesDialog = 5401;
inline constexpr int kChooseSurfacesText = 5404; // the static text with ^0 .. ^3
inline constexpr int kChooseSurfacesList = 5405;
inline constexpr int kChooseSurfacesTexts = 5400;

// The one design file object of the program: the last path opened or saved.
TFile& DesignFileObject();

// What the last OpenDesign read besides the design: header bytes 22 and 23 (a stability data
// block follows the design data; its tank part is present) and the offset where the design
// data end. All 0 before the first opening and after a refused one.
struct TDesignFileExtras {
    std::int32_t blockPresent = 0;
    std::int32_t tanksPresent = 0;
    std::uint32_t dataEnd = 0;
};
TDesignFileExtras& DesignFileExtras();

// The behaviour of dialog 5401 without its widgets: the names, the selection (0-based items),
// the text of control 5404, the limit rule with its saved selection, OK writing the flags.
class ChooseSurfacesDialog {
public:
    // flags: one per file surface, the first F set by the caller; names in file order;
    // capacity F, the surfaces the list can take.
    ChooseSurfacesDialog(std::vector<int>* flags, const std::vector<std::string>& names,
                         int capacity);

    int Capacity() const { return capacity; }
    const std::vector<std::string>& Names() const { return names; }
    bool IsSelected(int item) const;
    int SelectedCount() const;
    std::string StaticText() const; // control 5404
    // A change of the list box's selection: more than F selected shows the limit message and
    // puts the saved selection back; otherwise the selection is saved.
    void SetSelected(int item, bool on);
    // OK: the flags become the selection.
    void Ok();

private:
    void SelectionChanged();

    std::vector<int>* flags;
    std::vector<std::string> names;
    int capacity;
    std::vector<bool> selected;
    std::vector<bool> saved;
};

// Runs the dialog through the design services; 1 when it closed with OK (the flags then hold
// the choice), else 0 with the flags unchanged.
int RunChooseSurfaces(std::vector<int>* flags, const std::vector<std::string>& names, int capacity);

// The header pass: the file read and checked whole, so that a damaged file is refused before
// anything changes (its one message shown); the image holds the surfaces' names, their count
// and the version. 1 on success, 0 on failure.
int ReadDesignHeader(const TFile& file, TDesignImage* image);

// The whole file parsed (ReadDesignHeader), the surfaces chosen when there are more than F, then
// the caller's unload, ClearDesign when replacing, the read and RecomputeZeroPoint. 1 when a design
// was read; 0 for a refused file or Cancel (nothing changed). replacing: F = capacity, else
// capacity - SurfaceCount().
int OpenDesign(TFile& file, const std::function<void()>& unload, bool replacing,
               int capacity = kMaxSurfaces);
// The open-file dialog starting at initialPath; 1 with the chosen path in *chosen, 0 on Cancel.
int ChooseDesignFile(const std::string& initialPath, TFile* chosen);
// Command 57601: the dialog, then OpenDesign under a progress display of 25 steps; the busy
// period ends last. 0 after Cancel in the dialog.
int OpenDesignWithDialog(const std::string& initialPath, const std::function<void()>& unload);
// A file opened by its type: copied into the design file object, then as above.
int OpenDesignFile(const TFile& file, const std::function<void()>& unload);
// The third entry: the dialog without resetting the file object, 100 steps, the busy period
// left to the caller.
int OpenDesignWithDialogKeepingFile(const std::function<void()>& unload);
