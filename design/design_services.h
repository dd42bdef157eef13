// The calls the design data model makes into the libraries above it, one services class per
// answering library: the framework (views and their titles, the status bar, busy periods and
// progress, the colour picker), drawing (the current port, the element colours), views (view
// tools, the cursor, picked points), results (the table windows), document, trimming,
// sections and tanks. Every default does nothing or answers a neutral value; the program's
// start-up installs each group as its library arrives.
#pragma once

#include <string>
#include <vector>

#include "design/view_tool.h"
#include "foundation/rectangles.h" // IntRect
#include "foundation/rgb_colour.h"
#include "foundation/service_seam.h"

class ChooseSurfacesDialog;
class TByteReader;
class TByteWriter;
struct TRegionStore;
struct TSurfaceTrim;

// The table windows of the design data: offsets (view 13), markers, control points, surfaces.
enum class TableWindow { offsets, markers, controlPoints, surfaces };

// One entry of the colour picker's list: a name and the colour shown and chosen.
struct TColourItem {
    std::string name;
    RGBColour16 colour;
};

// Answered by the framework.
class TDesignFrameworkServices {
public:
    virtual ~TDesignFrameworkServices() = default;

    // Views (numbers 0..61 of the window list; -1 the current view).
    virtual void InvalidateView(int /*view*/) {}
    virtual void SetViewTitle(int /*view*/, const std::string& /*title*/) {}
    // The view number of the active design view; 0 when there is none.
    virtual int CurrentViewNumber() { return 0; }
    // The number of the front window of the window list; 0 when there is none.
    virtual int CurrentViewId() { return 0; }
    // The port rectangle of the view's window; false when the window does not exist.
    virtual bool ViewPortRect(int /*view*/, IntRect* /*rect*/) { return false; }
    // Redraws of the front window and of every window.
    virtual void InvalidateFrontWindow() {}
    virtual void InvalidateAllWindows() {}

    // Status pane 1: on appends "*" when the text has none, off cuts the text at its first "*".
    virtual void SetStatusFieldMarker(bool /*on*/) {}
    // Status pane 1's text; "*" stays at its end when it was there and the text is not empty.
    virtual void SetStatusFieldText(const std::string& /*text*/) {}
    virtual void ClearStatusField() {}

    // Busy periods and the progress display.
    virtual void BeginBusy(int /*kind*/) {}
    virtual void EndBusy() {}
    virtual void OpenProgress(const std::string& /*title*/, const std::string& /*message*/,
                              int /*steps*/) {}
    virtual void AdvanceProgress(int /*steps*/) {}
    virtual void SetProgressMessage(const std::string& /*message*/) {}
    virtual void CloseProgress() {}
    virtual void SetProgressPosition(int /*position*/) {}
    virtual bool ProgressAborted() { return false; }

    // The colour picker on the list; true on OK, the items then hold the choices.
    virtual bool RunColourPicker(std::vector<TColourItem>* /*items*/) { return false; }
    // The 37 element colours written to the registry section "Palette".
    virtual void SavePalette() {}
};

// Answered by drawing.
class TDesignDrawingServices {
public:
    virtual ~TDesignDrawingServices() = default;

    // The current drawing port. Save keeps its pen state, colours, clipping and font record
    // for the next Restore.
    virtual bool PortPrinting() { return false; }
    virtual void SavePortState() {}
    virtual void RestorePortState() {}
    // The port font: text face, standard font index and point size.
    virtual void SetPortTextFont(int /*face*/, int /*fontIndex*/, double /*points*/) {}
    // Vertical pixels of the port's device in points; without a device the number itself.
    virtual double PixelsToPointsY(double pixels) { return pixels; }
    // Makes fore and back the port's colours and erases rect (copy mode).
    virtual void EraseRectInColours(const IntRect& /*rect*/, const RGBColour16& /*fore*/,
                                    const RGBColour16& /*back*/) {}
    // Text with the pen at (x, y) on its baseline, clipped to clip.
    virtual void DrawTextClipped(const std::string& /*text*/, int /*x*/, int /*y*/,
                                 const IntRect& /*clip*/) {}
    // Icon number icon of the application's icon list with its top left at (x, y).
    virtual void DrawIcon(int /*icon*/, int /*x*/, int /*y*/) {}
    // The design drawing's element colour table, elements 1..37.
    virtual RGBColour16 ElementColour(int /*element*/) { return RGBColour16{}; }
    virtual void SetElementColour(int /*element*/, const RGBColour16& /*colour*/) {}
    // The design drawing and the module's viewing transform set up (design start-up).
    virtual void InitDesignDrawing() {}
    virtual void InitViewTransform() {}
};

// Answered by the design views.
class TDesignViewServices {
public:
    virtual ~TDesignViewServices() = default;

    // View tools: the default tool, ending a one-shot tool, the cursor of a kind in the port.
    virtual void SetDefaultTool(TViewTool /*tool*/) {}
    virtual void ResetViewTool() {}
    virtual void ShowCursorKind(int /*kind*/) {}
    // Design views: un-highlight and forget the picked control points; size the selection
    // sets for the surface count.
    virtual void ClearPickedPoints() {}
    // Forgets the picked control points without drawing (the design is being cleared).
    virtual void ResetPickState() {}
    virtual void ResizeSelectionSets() {}
    // The tool selected in the view-tool state.
    virtual void SetViewTool(TViewTool /*tool*/) {}
    // Applies an edited control-point table value (columns 4..6 position, 7 weight) to the
    // point and the points edited with it and reports the change. 0 while no views exist.
    virtual int EditControlPointValue(int /*surface*/, int /*i*/, int /*j*/, int /*column*/,
                                      double /*value*/) {
        return 0;
    }
    // The view and mouse tools set up (design start-up).
    virtual void InitViewTools() {}
    virtual void InitMouseTools() {}
};

// Answered by results: the table windows. false while not open; the operations do nothing
// without a window.
class TDesignResultServices {
public:
    virtual ~TDesignResultServices() = default;
    virtual bool TableWindowOpen(TableWindow /*window*/) { return false; }
    virtual void BrowserInvalidate(TableWindow /*window*/) {}
    // Re-reads the row count and row visibility, keeps the current cell, redraws.
    virtual void BrowserUpdateRows(TableWindow /*window*/) {}
    // The title and units lines of a column (1-based); its third line cleared.
    virtual void BrowserSetColumnTitles(TableWindow /*window*/, const std::string& /*title*/,
                                        const std::string& /*units*/, int /*column*/) {}
    // The selected block; false without a window.
    virtual bool BrowserGetSelection(TableWindow /*window*/, int* /*firstColumn*/,
                                     int* /*lastColumn*/, int* /*firstRow*/, int* /*lastRow*/) {
        return false;
    }
    // Selects a block; -1 for every bound clears the selection.
    virtual void BrowserSelectCells(TableWindow /*window*/, int /*firstColumn*/, int /*lastColumn*/,
                                    int /*firstRow*/, int /*lastRow*/) {}
};

// Answered by the analysis document.
class TDesignDocumentServices {
public:
    virtual ~TDesignDocumentServices() = default;
    // The analysis document's design offset set to zero.
    virtual void ClearDesignOffset() {}
    // Shows the Choose Surfaces dialog over `dialog` and answers its button: 1 OK, 2 Cancel.
    // The default takes the next queued answer of kind "dialog" captioned "Choose Surfaces"
    // from the platform's answer queue, lets its fill act on the dialog and answers its
    // button; with none queued it reports the unexpected window and cancels.
    virtual int RunChooseSurfacesWindow(ChooseSurfacesDialog& dialog);
};

// Answered by trimming.
class TDesignTrimmingServices {
public:
    virtual ~TDesignTrimmingServices() = default;
    // Surface trimming: the mode (1 off, 3 on) and whether (u, v) of a surface lies in a
    // visible trimmed region.
    virtual int SurfaceTrimmingMode() { return 1; }
    virtual void SetSurfaceTrimmingMode(int /*mode*/) {}
    virtual bool IsTrimParamVisible(int /*surface*/, double /*u*/, double /*v*/) { return true; }
    // One surface's trimming block of the design file (versions 604 on): read into a region
    // store with its stretches checked, or written from the record. false for a damaged
    // block, and while no trimming library provides the blocks.
    virtual bool ReadTrimBlock(TByteReader& /*reader*/, TRegionStore* /*store*/) { return false; }
    virtual bool WriteTrimBlock(TSurfaceTrim& /*trim*/, TByteWriter& /*writer*/) { return false; }
    // The intersection lists emptied (design start-up).
    virtual void ClearIntersectionBuffers() {}
};

// Answered by sections: their modules set up, in the order the design start-up runs them.
class TDesignSectionServices {
public:
    virtual ~TDesignSectionServices() = default;
    virtual void InitSectionEngine() {}
    virtual void SetUpHullSectionSet() {}
    virtual void SetUpStageHydrostatics() {}
};

// Answered by tanks.
class TDesignTankServices {
public:
    virtual ~TDesignTankServices() = default;
    // The tank list emptied (design start-up).
    virtual void ResetTankModel() {}
};

// The design library's seams, one per answering library.
struct TDesignSeams {
    TServiceSeam<TDesignFrameworkServices> framework;
    TServiceSeam<TDesignDrawingServices> drawing;
    TServiceSeam<TDesignViewServices> views;
    TServiceSeam<TDesignResultServices> results;
    TServiceSeam<TDesignDocumentServices> document;
    TServiceSeam<TDesignTrimmingServices> trimming;
    TServiceSeam<TDesignSectionServices> sections;
    TServiceSeam<TDesignTankServices> tanks;
};

TDesignSeams& DesignServices();

// Every group in one object, for a double that stands in for all of them.
class TDesignServices : public TDesignFrameworkServices,
                        public TDesignDrawingServices,
                        public TDesignViewServices,
                        public TDesignResultServices,
                        public TDesignDocumentServices,
                        public TDesignTrimmingServices,
                        public TDesignSectionServices,
                        public TDesignTankServices {};
// Installs every group of `services` (not owned); nullptr restores every default.
void SetDesignServices(TDesignServices* services);
// Whether any group is installed.
bool DesignServicesInstalled();
