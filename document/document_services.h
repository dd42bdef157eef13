// The calls the analysis document makes into the libraries above it, one services class per
// answering library (design views, graphs, results, tanks, design dialogs). The program's
// start-up installs each group; until then each call is the silent fallback written beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/service_seam.h"

class TPaneObject;

// The three start-up windows: their view classes and the ids of the results and graph windows.
inline constexpr const char* kHullViewClass = "OndrelView";
inline constexpr const char* kResultsViewClass = "TOndrelResultsView";
inline constexpr const char* kGraphViewClass = "TOndrelGraphView";
inline constexpr std::int16_t kGraphWindowId = 43;
inline constexpr std::int16_t kResultsWindowId = 57;

// The graph window's kinds that plot per section: the sectional hydrodynamic coefficients and
// the wave loads.
inline constexpr int kSectionCoefficientsGraphKind = 6;
inline constexpr int kWaveLoadsGraphKind = 9;

// One entry of the results graphs' list.
struct TGraphListEntry {
    int kind = 0; // the graph window's kind 2..7 or 9
    std::string name;
    int shown = 0; // 1 when drawn
};

// The hull view's contour switches that the Contours dialog shows.
struct TContourSwitches {
    int sections = 0;
    int datumWaterline = 0;
    int mappedSections = 0; // the hull view's own
};

// Answered by the design views.
class TDocumentViewServices {
public:
    virtual ~TDocumentViewServices() = default;
    // The sectional-area curve is to be recomputed before it is next drawn. Fallback: nothing.
    virtual void SetSACOutOfDate() {}
    // The Units dialog with its unit set; true when confirmed. Fallback: false.
    virtual bool RunUnitsDialog(int /*unitSet*/) { return false; }
    // The hull view's current window id (its view kind 1..4). Fallback: 1.
    virtual int HullViewId() { return 1; }
    // The hull view shows the kind, its window id becoming the kind. Fallback: nothing.
    virtual void SetHullViewKind(int /*kind*/) {}
    // The design views' Frame Of Reference (template 5103) and Zero Point (5015) dialogs; true
    // when confirmed. Fallback: false (Cancel).
    virtual bool RunFrameOfReferenceDialog() { return false; }
    virtual bool RunZeroPointDialog() { return false; }
    // The hull view's contour switches. Fallback: all off, nothing stored.
    virtual TContourSwitches ContourSwitches() { return {}; }
    virtual void SetContourSwitches(const TContourSwitches& /*switches*/) {}
    // A query of the design views with a code. Fallback: false.
    virtual bool DesignQuery(int /*code*/) { return false; }
};

// Answered by graphs.
class TDocumentGraphServices {
public:
    virtual ~TDocumentGraphServices() = default;
    // The results graphs, in list order. Fallback: none.
    virtual std::vector<TGraphListEntry> GraphList() { return {}; }
    // Entry i (1-based) of GraphList is drawn (1) or not (0). Fallback: nothing.
    virtual void SetGraphShown(int /*entry*/, int /*shown*/) {}
    // The quantity on the graphs' horizontal axis, 0..6. Fallback: 0.
    virtual int GraphHorizontalQuantity() { return 0; }
    virtual void SetGraphHorizontalQuantity(int /*index*/) {}
    // The graph window shows the curves of the kind. Fallback: nothing.
    virtual void SetGraphKind(int /*kind*/) {}
    // The kind the graph window shows. Fallback: 0.
    virtual int GraphKind() { return 0; }
    // Redraws the graph window's curves. Fallback: nothing.
    virtual void DrawGraph() {}
    // The graph curves' point counts after the wave table or the section set changed.
    // Fallback: nothing.
    virtual void SetResultCurvePointCounts(int /*waves*/, int /*sections*/) {}
};

// Answered by results.
class TDocumentResultServices {
public:
    virtual ~TDocumentResultServices() = default;
    // The kind of the results sheet the results window shows. Fallback: 0 (none).
    virtual int CurrentSheetKind() { return 0; }
    // Redraws the grid of the results sheet of the kind. Fallback: nothing.
    virtual void InvalidateSheetGrid(int /*kind*/) {}
    // The results tab window (window id 57), made before the "Results" frame that takes it as
    // its client; the results library owns it. Fallback: none is made.
    virtual TPaneObject* CreateResultsTabWindow() { return nullptr; }
    // Deletes the results tab window; nothing when there is none. Fallback: nothing.
    virtual void DeleteResultsTabWindow() {}
    // The results tab window when the view class is the results sheets' ("TOndrelResultsView"),
    // else none. Fallback: none.
    virtual TPaneObject* FindTabWindowForView(const std::string& /*viewClass*/) { return nullptr; }
    // Brings the results tab window's frame to the front and redraws it whole. Fallback:
    // nothing.
    virtual void ShowResultsTabWindow() {}
    // Rewrites the column titles of the results sheet of the kind from the display units.
    // Fallback: nothing.
    virtual void SetResultSheetHeaders(int /*kind*/, int /*flag*/) {}
};

// Answered by tanks.
class TDocumentTankServices {
public:
    virtual ~TDocumentTankServices() = default;
    // The stability and tank settings back to their defaults. Fallback: nothing.
    virtual void InitStabilitySettings() {}
    // The four loading conditions set up. Fallback: nothing.
    virtual void SetupLoadConditions() {}
    // The loading-condition dialog; true when confirmed. Fallback: false (Cancel).
    virtual bool RunLoadingConditionDialog(int /*which*/) { return false; }
};

// Answered by the design dialogs.
class TDocumentDesignDialogServices {
public:
    virtual ~TDocumentDesignDialogServices() = default;
    // A design dialog on the surfaces with its four switches; true when confirmed. Fallback:
    // false (Cancel).
    virtual bool RunSurfaceDialog(int /*a*/, int /*b*/, int /*c*/, int /*d*/) { return false; }
};

// The document library's seams, one per answering library.
struct TDocumentSeams {
    TServiceSeam<TDocumentViewServices> views;
    TServiceSeam<TDocumentGraphServices> graphs;
    TServiceSeam<TDocumentResultServices> results;
    TServiceSeam<TDocumentTankServices> tanks;
    TServiceSeam<TDocumentDesignDialogServices> designDialogs;
};

TDocumentSeams& DocumentServices();

// Every group in one object, for a double that stands in for all of them.
class TDocumentServices : public TDocumentViewServices,
                          public TDocumentGraphServices,
                          public TDocumentResultServices,
                          public TDocumentTankServices,
                          public TDocumentDesignDialogServices {};
// Installs every group of `services` (not owned); nullptr restores every default.
void SetDocumentServices(TDocumentServices* services);
// Whether any group is installed.
bool DocumentServicesInstalled();
