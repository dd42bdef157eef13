// The export formats, numbered as the Data Export dialog and the export record number them.
// Clipboard, PICT and PostScript draw into a picture; the rest write geometry into a file.
#pragma once

#include <cstdint>

enum class TExportFormat : std::int16_t {
    none = 0, // no export
    clipboard = 1,
    pict = 2,
    iges2D = 3,
    iges3D = 4,
    dxf2D = 5,
    dxf3D = 6,
    postScript = 7,
    renderMan = 8,
    metafile3D = 9,
    vrml = 10,
};

inline constexpr int kExportFormatCount = 10;

// The format of a stored number 1..10; none for any other number.
constexpr TExportFormat ExportFormatOfCode(int code) {
    return code >= 1 && code <= kExportFormatCount ? static_cast<TExportFormat>(code)
                                                   : TExportFormat::none;
}

constexpr int ExportFormatCode(TExportFormat format) {
    return static_cast<int>(format);
}

// The clipboard's picture and PICT: drawn through the port into a recorded picture.
constexpr bool DrawsIntoPicture(TExportFormat format) {
    return format == TExportFormat::clipboard || format == TExportFormat::pict;
}

// The formats framed as a picture: those drawn into one and the PostScript page.
constexpr bool IsPictureFormat(TExportFormat format) {
    return DrawsIntoPicture(format) || format == TExportFormat::postScript;
}
