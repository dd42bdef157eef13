// A recording double of the design services: every call is counted or kept, the colour
// picker answers as told and can change the colours it is given.
#pragma once

#include <string>
#include <vector>

#include "design/design_services.h"

// Tests create one on the stack, set the answer fields, run the code and then read the public
// fields. Many calls share the list named calls, which keeps their order across methods; calls
// kept in other lists or counters cannot be ordered against it.
class TRecordingDesignServices : public TDesignServices {
public:
    // Registers itself globally, so the double created last receives the calls.
    TRecordingDesignServices() { SetDesignServices(this); }
    // Clears the registration and does not bring back an earlier double: when two overlap, no
    // services are set once either is destroyed.
    ~TRecordingDesignServices() override { SetDesignServices(nullptr); }
    // The registration holds the address of one object, and destroying a copy would clear it while
    // the original is still in use.
    TRecordingDesignServices(const TRecordingDesignServices&) = delete;
    TRecordingDesignServices& operator=(const TRecordingDesignServices&) = delete;

    void InvalidateView(int view) override { invalidated.push_back(view); }
    void SetViewTitle(int view, const std::string& title) override {
        titles.push_back(std::to_string(view) + ":" + title);
    }
    int CurrentViewNumber() override { return currentView; }
    void SetStatusFieldMarker(bool on) override { markers.push_back(on); }
    void SetStatusFieldText(const std::string& text) override { calls.push_back("status " + text); }
    void ClearStatusField() override { calls.push_back("status cleared"); }
    int CurrentViewId() override { return frontWindow; }
    // For another view the rectangle is left untouched. With the default portView of -1, no view
    // numbered from 0 up has a port.
    bool ViewPortRect(int view, IntRect* rect) override {
        if (view != portView) {
            return false;
        }
        *rect = portRect;
        return true;
    }
    bool PortPrinting() override { return printing; }
    // Saves and restores are counted apart, so a test can check that they balance.
    void SavePortState() override { ++portSaves; }
    void RestorePortState() override { ++portRestores; }
    // std::to_string writes six decimals, so face 3, index 1 and 9 points are kept as
    // "3,1,9.000000".
    void SetPortTextFont(int face, int fontIndex, double points) override {
        fonts.push_back(std::to_string(face) + "," + std::to_string(fontIndex) + "," +
                        std::to_string(points));
    }
    // A fixed scale of 72 points to 96 pixels: 16 pixels give 12 points.
    double PixelsToPointsY(double pixels) override { return pixels * 0.75; }
    void EraseRectInColours(const IntRect& rect, const RGBColour16& fore,
                            const RGBColour16& back) override {
        erased.push_back(rect);
        // The flag can only go from true to false: one erase in other colours is remembered
        // however many matching ones follow. Of the fore colour only red is compared.
        erasedInStripColours = erasedInStripColours && fore.red == 0 && back.red == 0xFFFF &&
                               back.green == 0xFFFF && back.blue == 0xFFFF;
    }
    void DrawTextClipped(const std::string& text, int x, int y, const IntRect& clip) override {
        texts.push_back({text, x, y, clip});
    }
    void DrawIcon(int icon, int x, int y) override { icons.push_back({icon, x, y}); }
    bool RunColourPicker(std::vector<TColourItem>* items) override {
        // Copied before the loop below changes the colours, so pickerItems shows what the caller
        // offered.
        pickerItems = *items;
        for (std::size_t k = 0; k < items->size(); ++k) {
            (*items)[k].colour.red = static_cast<std::uint16_t>(1000 + k);
        }
        // The items have been changed even when the answer is false, which lets a test see whether
        // a cancelled choice is ignored. The reds are 1000, 1001 and so on, by position.
        return pickerAnswer;
    }
    // The element number comes back as the red value, so a colour shows which element it was read
    // from.
    RGBColour16 ElementColour(int element) override {
        return RGBColour16{static_cast<std::uint16_t>(element), 0, 0, 0, 0};
    }
    void SetElementColour(int element, const RGBColour16& colour) override {
        // Red is at most 65535, below the factor of 100000, so both parts can be read back:
        // element 3 with red 1001 gives 301001.
        colourWrites.push_back(element * 100000 + colour.red);
    }
    void SetDefaultTool(TViewTool tool) override {
        calls.push_back("default " + std::to_string(static_cast<int>(tool)));
    }
    void ResetViewTool() override { calls.push_back("reset"); }
    void ShowCursorKind(int kind) override { calls.push_back("cursor " + std::to_string(kind)); }
    void ClearPickedPoints() override { calls.push_back("clear picked"); }
    void ResizeSelectionSets() override { calls.push_back("resize selections"); }
    // The window's number is the index into open, so it must lie between 0 and 3.
    bool TableWindowOpen(TableWindow window) override { return open[static_cast<int>(window)]; }
    void BrowserInvalidate(TableWindow window) override {
        calls.push_back("browser invalidate " + std::to_string(static_cast<int>(window)));
    }
    void BrowserUpdateRows(TableWindow window) override {
        calls.push_back("browser rows " + std::to_string(static_cast<int>(window)));
    }

    void SetViewTool(TViewTool tool) override {
        calls.push_back("select " + std::to_string(static_cast<int>(tool)));
    }
    // The edit is only noted and the model stays unchanged; the caller sees whatever editAnswer
    // holds.
    int EditControlPointValue(int surface, int i, int j, int column, double value) override {
        edits.push_back({surface, i, j, column, value});
        return editAnswer;
    }
    void BrowserSetColumnTitles(TableWindow window, const std::string& title,
                                const std::string& units, int column) override {
        columnTitles.push_back(std::to_string(static_cast<int>(window)) + ":" +
                               std::to_string(column) + ":" + title + "|" + units);
    }
    // A closed window has no selection and leaves the four outputs unset. An open one reports
    // columns 1 to 4 of the single row selectedRow.
    bool BrowserGetSelection(TableWindow window, int* firstColumn, int* lastColumn, int* firstRow,
                             int* lastRow) override {
        if (!open[static_cast<int>(window)]) {
            return false;
        }
        *firstColumn = 1;
        *lastColumn = 4;
        *firstRow = *lastRow = selectedRow;
        return true;
    }
    // The cell numbers are dropped, so a test can see that a selection was made but not which
    // cells it covered.
    void BrowserSelectCells(TableWindow window, int, int, int, int) override {
        calls.push_back("select cells " + std::to_string(static_cast<int>(window)));
    }
    void BeginBusy(int kind) override { calls.push_back("begin busy " + std::to_string(kind)); }
    void EndBusy() override { calls.push_back("end busy"); }
    // The opening, each message and the closing share one list, which keeps the order of a whole
    // progress run.
    void OpenProgress(const std::string& title, const std::string& message, int steps) override {
        progress.push_back("open " + title + "|" + message + "|" + std::to_string(steps));
    }
    // Sums the steps instead of listing them, so a test can compare the total with the step count
    // given on opening.
    void AdvanceProgress(int steps) override { advanced += steps; }
    void SetProgressMessage(const std::string& message) override { progress.push_back(message); }
    void CloseProgress() override { progress.push_back("close"); }
    void SetProgressPosition(int position) override { positions.push_back(position); }
    // Counts the poll before comparing: with abortAfter at 5, the first four polls return false,
    // and the fifth and all later ones return true.
    bool ProgressAborted() override { return ++abortPolls >= abortAfter; }
    void InvalidateFrontWindow() override { calls.push_back("front window"); }
    void InvalidateAllWindows() override { calls.push_back("all windows"); }
    void ClearDesignOffset() override { calls.push_back("design offset 0"); }
    int SurfaceTrimmingMode() override { return trimmingMode; }
    // The mode is really stored, so code that changes it for a while and then restores it reads
    // back its own value.
    void SetSurfaceTrimmingMode(int mode) override { trimmingMode = mode; }
    void SavePalette() override { calls.push_back("save colours"); }
    // This and the set-up calls below leave only a short text each, enough to check which ran and
    // in what order.
    void InitDesignDrawing() override { calls.push_back("drawing"); }
    void ClearIntersectionBuffers() override { calls.push_back("intersection lists"); }
    void InitViewTools() override { calls.push_back("view tools"); }
    void InitMouseTools() override { calls.push_back("mouse tools"); }
    void InitSectionEngine() override { calls.push_back("section engine"); }
    void ResetTankModel() override { calls.push_back("tanks"); }
    void SetUpHullSectionSet() override { calls.push_back("hull sections"); }
    void SetUpStageHydrostatics() override { calls.push_back("stage hydrostatics"); }
    void InitViewTransform() override { calls.push_back("view transform"); }

    struct TText {
        std::string text;
        int x, y;
        IntRect clip;
    };
    struct TIcon {
        int icon, x, y;
    };
    int frontWindow = 0;
    int portView = -1; // the one view whose window exists
    IntRect portRect;
    bool printing = false;
    int portSaves = 0;
    int portRestores = 0;
    std::vector<std::string> fonts; // face,index,points
    std::vector<IntRect> erased;
    // Starts true and stays so when nothing is erased, so it means something only together with a
    // filled erased list.
    bool erasedInStripColours = true;
    std::vector<TText> texts;
    std::vector<TIcon> icons;

    struct TEdit {
        int surface, i, j, column;
        double value;
    };
    std::vector<TEdit> edits;
    int editAnswer = 1;
    int selectedRow = 0;
    std::vector<std::string> columnTitles; // window:column:title|units
    std::vector<std::string> progress;
    std::vector<int> positions;
    int advanced = 0;
    int abortPolls = 0;
    // So large that no abort happens unless a test lowers it.
    int abortAfter = 1 << 30;
    int trimmingMode = 3;
    int currentView = 0;
    bool open[4] = {false, false, false, false}; // by TableWindow
    bool pickerAnswer = true;
    std::vector<int> invalidated;
    std::vector<std::string> titles;
    std::vector<bool> markers;
    std::vector<TColourItem> pickerItems;
    std::vector<int> colourWrites; // element * 100000 + red
    std::vector<std::string> calls;
};
