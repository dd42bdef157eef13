// Edit > Copy of a design view: the drawing of the current view kind put on the clipboard as
// a picture at the drawing scale chosen in the Customize Scales dialog; and its export to a
// file through the Data Export dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/rectangles.h" // DoubleRect, IntRect
#include "render/export_format.h"

// The clipboard branch (toClipboard set): the Customize Scales dialog, then the current view
// kind drawn once more at zoom and aspect 1.0 into the picture at the current drawing scale.
// The export state, the view kind, the display switches and the kind's zoom, aspect and view
// rectangle are as before afterwards. 0 when the picture reached the clipboard; 1 after
// Cancel, a scale that makes no sense, a picture too large, without a design, or for a kind
// other than 1..4.
// The file branch (taken by no command): the Data Export dialog with "Export to File:", then
// the display switches of the chosen geometry type (3D Faces, 3D Meshes and NURBS surfaces
// draw the perspective) and the kind drawn into the file, with projection 1 for a 3-D
// format; 3D IGES and RenderMan with NURBS surfaces write the surfaces themselves, the page
// file draws the view as printed (its datums, marks and labels). The same things are put
// back; the dialog's choices stay in the export state. 0 when the file was written.
int ExportDesignView(bool toClipboard);

// What the Data Export dialog chose for a file export.
struct TExportFileChoice {
    TExportFormat format = TExportFormat::none;
    std::int32_t geometry = 0;
};

// The Customize Scales dialog, then draw(ratio) under the clipboard export state at the chosen
// drawing scale; the export state is put back. False after Cancel or a scale that makes no
// sense (reported), else draw's answer.
bool CopyAtChosenScale(const std::function<bool(double ratio)>& draw);
// The Data Export dialog with the title, its 3-D choice kept, then draw(scale, file) with the
// export state's format and geometry type. False after Cancel, else draw's answer.
bool ExportToChosenFile(
    const std::string& title,
    const std::function<bool(double scale, const TExportFileChoice& file)>& draw);

// The picture's extents of view kind 1..4 in design units, heights up from the zero point
// (top the larger), with label margins while the grid and its labels are shown; other kinds
// leave out unchanged. Without a design: -0.1 .. 0.1 both ways.
void GetExportPictureExtents(int kind, DoubleRect* out);

// The view kind's zoom, aspect and view rectangle while an export draws it: the zoom and
// aspect are 1.0 until the keeper ends, which puts all three back (nothing for a kind outside
// the view tables).
class TExportViewKeeper {
public:
    explicit TExportViewKeeper(int kind);
    ~TExportViewKeeper();
    TExportViewKeeper(const TExportViewKeeper&) = delete;
    TExportViewKeeper& operator=(const TExportViewKeeper&) = delete;
    IntRect ViewRect() const { return viewRect; }

private:
    int kind;
    bool tabled;
    double zoom = 1.0;
    double aspect = 1.0;
    IntRect viewRect{};
};

// The export's projection code of view kind 1..4 drawn flat: perspective 7, body plan 3,
// profile 1, plan 2 (1 for other kinds).
std::int16_t ViewProjectionCode(int kind);
// Every surface marked for recomputation (NURBS or polyline contours after a switch change).
void MarkSurfacesForRecomputation();
// The design display switches of geometry type 1..5 as the file branch sets them (another type
// sets none); 3D Faces, 3D Meshes and NURBS surfaces clear the switches first and draw the
// perspective. The view kind to draw: 1 for those three, else kind.
int SetExportGeometrySwitches(std::int32_t geometry, int kind);
// The perspective's rendered faces over the extents at the scale: the drawing rectangle in
// picture points; the perspective's view origin becomes the extents' middle.
IntRect RenderedPerspectiveRect(const DoubleRect& extents, double scale);
