// The hull-design file reader, the trimming blocks included, over any bytes. Properties: the
// parse checks every count before it sizes anything (an image's lists hold what the counts
// say); a file that parses applies to an empty model, and what the writer makes of that model
// parses again with the same surfaces and nets; read again and written again it gives the
// same bytes (a design without surfaces, whose frame of reference the file keeps only with
// the surfaces, the same design size).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "design/design_file.h"
#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/design_writer.h"
#include "design/offsets_rows.h"
#include "design/zero_point.h"
#include "fuzz/fuzz_support.h"
#include "geometry/surface_list.h"
#include "trimming/trim_block.h"

namespace {

void CheckImage(const TDesignImage& image) {
    for (const TFileSurface& s : image.surfaces) {
        fuzz::Check(s.net.size() == static_cast<std::size_t>(s.maxRow + 1) * (s.maxCol + 1),
                    "a surface holds the net its indices say");
        for (const TFileStringer& d : s.stringers) {
            fuzz::Check(d.points.size() == static_cast<std::size_t>(d.lastIndex) + 1,
                        "a stringer holds lastIndex + 1 points");
        }
    }
    fuzz::Check(image.markerWords.empty() || image.markerWords.size() == image.markers.size(),
                "one station word per marker");
}

// The image applied to an empty model as opening a design does: then the zero point.
bool Open(const TDesignImage& image, const char* name, std::int32_t* first,
          std::int32_t* second) {
    InitSurfaceModule();
    InitZeroPointModule();
    InitDesignGrid();
    DiscardOffsets();
    SetDesignLoaded(0);
    const bool applied = ApplyDesignImage(image, {}, name, first, second) == 1;
    RecomputeZeroPoint();
    return applied;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TTrimBlockDesignServices services;
    DesignServices().trimming.Install(&services);
    TDesignImage image;
    TDesignFileError error;
    if (ParseDesignImage(data, size, false, &image, &error) != kDesignFileOk) {
        return 0;
    }
    CheckImage(image);
    if (image.surfaces.size() > static_cast<std::size_t>(kMaxSurfaces)) {
        return 0;
    }
    std::int32_t first = 0, second = 0;
    fuzz::Check(Open(image, "fuzz.tld", &first, &second), "a parsed file applies");
    fuzz::Check(SurfaceCount() == static_cast<int>(image.surfaces.size()),
                "every surface of the file is loaded");
    const std::vector<std::uint8_t> written = DesignFileBytes(SurfaceCount(), 0);
    TDesignImage again;
    fuzz::Check(ParseDesignImage(written.data(), written.size(), false, &again, &error) ==
                    kDesignFileOk,
                "the writer's file parses");
    fuzz::Check(again.surfaces.size() == image.surfaces.size(), "the surfaces survive writing");
    for (std::size_t k = 0; k < again.surfaces.size(); ++k) {
        fuzz::Check(again.surfaces[k].net.size() == image.surfaces[k].net.size(),
                    "the nets survive writing");
    }
    fuzz::Check(Open(again, "again.tld", &first, &second), "the writer's file applies");
    const std::vector<std::uint8_t> rewritten = DesignFileBytes(SurfaceCount(), 0);
    if (SurfaceCount() > 0) {
        fuzz::Check(rewritten == written, "a file written, read and written again is the same file");
    } else { // the frame of reference is stored with the surfaces only: the size at least holds
        fuzz::Check(std::equal(written.begin() + 2, written.begin() + 6, rewritten.begin() + 2),
                    "the design size of a design without surfaces holds");
    }
    return 0;
}
