// The hull-design file reader, the trimming blocks included, over any bytes. Properties: the
// parse checks every count before it sizes anything (an image's lists hold what the counts
// say); a file that parses applies to an empty model, and what the writer makes of that model
// parses again with the same surfaces and nets.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "design/design_file.h"
#include "design/design_grid.h"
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
    InitSurfaceModule();
    InitZeroPointModule();
    InitDesignGrid();
    DiscardOffsets();
    std::int32_t first = 0, second = 0;
    fuzz::Check(ApplyDesignImage(image, {}, "fuzz.tld", &first, &second) == 1,
                "a parsed file applies");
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
    return 0;
}
