// TDesignServices: the calls the design data model makes into the folders above it (views and
// their titles, the status bar, the colour picker, the design drawing's element colours, the
// view tools and the cursor, the table windows). Every default does nothing or answers a
// neutral value; the program's start-up installs the real services as their owners arrive.
#pragma once

#include <string>
#include <vector>

#include "foundation/rgb_colour.h"

// The table windows of the design data: offsets (view 13), markers, control points, surfaces.
enum class TableWindow { offsets, markers, controlPoints, surfaces };

// One entry of the colour picker's list: a name and the colour shown and chosen.
struct TColourItem {
    std::string name;
    RGBColour16 colour;
};

class TDesignServices {
public:
    virtual ~TDesignServices() = default;

    // Views (numbers 0..61 of the window list; -1 the current view).
    virtual void InvalidateView(int /*view*/) {}
    virtual void SetViewTitle(int /*view*/, const std::string& /*title*/) {}
    // The view number of the active design view; 0 when there is none.
    virtual int CurrentViewNumber() { return 0; }

    // Status pane 1: on appends "*" when the text has none, off cuts the text at its first "*".
    virtual void SetStatusFieldMarker(bool /*on*/) {}

    // The colour picker on the list; true on OK, the items then hold the choices.
    virtual bool RunColourPicker(std::vector<TColourItem>* /*items*/) { return false; }
    // The design drawing's element colour table, elements 1..37.
    virtual RGBColour16 ElementColour(int /*element*/) { return RGBColour16{}; }
    virtual void SetElementColour(int /*element*/, const RGBColour16& /*colour*/) {}

    // View tools: the default tool, ending a one-shot tool, the cursor of a kind in the port.
    virtual void SetDefaultTool(int /*tool*/) {}
    virtual void ResetViewTool() {}
    virtual void ShowCursorKind(int /*kind*/) {}

    // Design views: un-highlight and forget the picked control points; size the selection
    // sets for the surface count.
    virtual void ClearPickedPoints() {}
    virtual void ResizeSelectionSets() {}

    // Table windows: false while not open; the operations do nothing without a window.
    virtual bool TableWindowOpen(TableWindow /*window*/) { return false; }
    virtual void BrowserInvalidate(TableWindow /*window*/) {}
    // Re-reads the row count and row visibility, keeps the current cell, redraws.
    virtual void BrowserUpdateRows(TableWindow /*window*/) {}
};

// The installed services, or the defaults.
TDesignServices& DesignServices();
// Installs the services (not owned); nullptr restores the defaults.
void SetDesignServices(TDesignServices* services);
bool DesignServicesInstalled();
