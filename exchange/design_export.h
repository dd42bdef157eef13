// Edit > Copy of a design view: the drawing of the current view kind put on the clipboard as
// a picture at the drawing scale chosen in the Customize Scales dialog; and its export to a
// file through the Data Export dialog.
#pragma once

#include "foundation/rectangles.h" // DoubleRect

// The clipboard branch (toClipboard set): the Customize Scales dialog, then the current view
// kind drawn once more at zoom and aspect 1.0 into the picture at the current drawing scale.
// The export state, the view kind, the display switches and the kind's zoom, aspect and view
// rectangle are as before afterwards. 0 when the picture reached the clipboard; 1 after
// Cancel, a scale that makes no sense, a picture too large, without a design, or for a kind
// other than 1..4.
// The file branch (taken by no command): the Data Export dialog with "Export to File:", then
// the display switches of the chosen geometry type (3D Faces, 3D Meshes and NURBS surfaces
// draw the perspective) and the kind drawn into the file, with projection 1 for a 3-D
// format; 3D IGES and RenderMan with NURBS surfaces write the surfaces themselves. The same
// things are put back; the dialog's choices stay in the export state. 0
// when the file was written.
int ExportDesignView(bool toClipboard);

// The picture's extents of view kind 1..4 in design units, heights up from the zero point
// (top the larger), with label margins while the grid and its labels are shown; other kinds
// leave out unchanged. Without a design: -0.1 .. 0.1 both ways.
void GetExportPictureExtents(int kind, DoubleRect* out);
