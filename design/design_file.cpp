/*
 * Reads a stored design in two stages: the bytes become an image, and the image becomes the model.
 * ReadDesign fetches the bytes, has TParser decode them and ValuesKept check the numbers, and
 * calls ApplyDesignImage only when both succeeded, so a refused file does not reach the surface
 * list. The layout depends on the stored version, so the version limits in the parser, the value
 * check and the apply step must agree. Partner numbers in the file are file positions and are
 * translated to list positions while applying.
 */
#include "design/design_file.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <optional>

#include "design/byte_stream.h"
#include "design/design_grid.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "foundation/alerts.h"
#include "foundation/file.h"
#include "foundation/foundation_services.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "foundation/windows_1252.h"
#include "geometry/control_point.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h" // TSurfaceMeshBatch

namespace {

constexpr int kDamagedItem = 5;
constexpr int kVersionItem = 6;
constexpr int kWhereItem = 7;
// The damage message adds the number of the DesignSection to this item, so the section names must
// stand in the list in the order of that enum.
constexpr int kFirstSectionItem = 8;
constexpr int kTooLargeItem = 19;
constexpr int kBeyondRangeItem = 20;
constexpr int kNotFiniteItem = 21;
constexpr int kTooLargeValueItem = 22;
// The items a value fault names, list 130.
enum TValueItem {
    // The items run on from 23 to 39 without a gap; a new one in the middle would shift the texts
    // of those after it.
    kDesignSizeItem = 23,
    kZeroPointItem,
    kFurtherPointItem,
    kStationItem,
    kButtockItem,
    kWaterlineItem,
    kDiagonalItem,
    kDiagonalAngleItem,
    kMarkerItem,
    kPlaneItem,
    kPivotItem,
    kAnglesItem,
    kFrameItem,
    kThicknessItem,
    kTransparencyItem,
    kStringerPointItem,
    kNetPointItem
};
constexpr int kFileMessagesList = 1600;
constexpr int kNoMemoryItem = 10;
// Four floats and two 16-bit words as Point reads them: 4 * 4 + 2 * 2 = 20 bytes.
constexpr std::uint64_t kPointRecord = 20;
// The fixed part of a stringer before its points: 2 + 2 + 4 single bytes + 4 + 4 + 4 + 48 skipped
// = 68 bytes.
constexpr std::uint64_t kStringerHeader = 68;

int& TrimmingInUse() {
    static int flag = 0;
    return flag;
}

// The parse: every read of one section goes through `r`; a failed read or check records the
// section and where it began.
class TParser {
public:
    TParser(const std::uint8_t* data, std::size_t size, TDesignImage* image)
        : r(data, size), image(*image) {}

    // withTrimming false: the trimming blocks are neither read nor required.
    int Run(bool controlKey, bool withTrimming, TDesignFileError* error);

private:
    // A new section starts; after a failure the failed one stays named.
    void Begin(DesignSection s) {
        if (!r.Failed()) {
            section = s;
            sectionStart = r.Position();
        }
    }
    // A count that is not negative and whose records of `bytes` each fit in what is left.
    bool Count(std::int64_t n, std::uint64_t bytes) {
        // Callers test a count here before they size a vector by it, so a damaged count cannot ask
        // for more records than the remaining bytes could hold. Counts come from fields of at most
        // 32 bits and records are small, so the product cannot overflow 64 bits.
        if (n < 0 || !r.Has(static_cast<std::uint64_t>(n) * bytes)) {
            r.Fail();
            return false;
        }
        return true;
    }
    bool Text(int field, std::string* text) {
        std::string raw;
        if (!r.Text(field, &raw)) {
            return false;
        }
        *text = Windows1252ToUtf8(raw);
        return true;
    }
    // A float the value check takes after the parse (so that it names the item): any bits.
    bool Real(float* value) {
        std::uint32_t bits = 0;
        if (!r.U32(&bits)) {
            return false;
        }
        *value = std::bit_cast<float>(bits);
        return true;
    }
    bool Point(TFilePoint* p) {
        return Real(&p->x) && Real(&p->y) && Real(&p->z) && Real(&p->w) && r.I16(&p->flags) &&
               r.I16(&p->linkGroup);
    }
    bool Header();
    bool Settings();
    bool Surface(TFileSurface* s);
    bool Grid();
    bool Markers();
    bool Names();
    bool Planes();
    bool TrimBlocks();

    TByteReader r;
    TDesignImage& image;
    DesignSection section = DesignSection::header;
    std::size_t sectionStart = 0;
    std::int16_t counts[6] = {0, 0, 0, 0, 0, 0}; // surfaces, stations, buttocks, waterlines,
                                                 // diagonals, markers
    std::int16_t planeCount = 0;
    std::int16_t reservedPlanes = 0;
};

bool TParser::Header() {
    Begin(DesignSection::header);
    // The whole header is required at once; the reads below then go unchecked one by one, and the
    // latch is asked at the end.
    if (!r.Has(kDesignHeaderSize)) {
        r.Fail();
        return false;
    }
    TDesignImage& m = image;
    std::int16_t stamp = 0, version = 0;
    std::uint8_t spare = 0, trimmed = 0;
    r.I16(&stamp);
    std::uint32_t sizeBits = 0;
    r.U32(&sizeBits); // checked below, by version
    r.I16(&m.splitOrStringers);
    r.I16(&planeCount);
    r.I16(&reservedPlanes);
    r.U8(&trimmed);
    r.U8(&spare);
    r.I16(&version);
    m.storedVersion = version;
    // 606 is handled as 604 from here on, so tests such as v >= 605 and v >= 607 are false for it.
    // storedVersion keeps the real number for the error message.
    m.version = version == 606 ? 604 : version;
    m.trimmingInUse = trimmed != 0 ? 1 : 0;
    r.Flag(&m.showGrid);
    r.Flag(&m.showSurfaceCurves);
    r.Flag(&m.splitDisplay);
    r.Flag(&m.reserved);
    r.U8(&m.zeroFixed);
    r.Flag(&m.showBondedEdges);
    r.Flag(&m.openerFlags[0]);
    r.Flag(&m.openerFlags[1]);
    for (float& c : m.zero) {
        Real(&c);
    }
    std::uint8_t repeat = 0;
    r.I8(&m.xMode);
    r.I8(&m.thirdMode);
    r.I8(&m.zMode);
    r.U8(&repeat);
    for (std::int16_t& c : counts) {
        r.I16(&c);
    }
    m.designSize = std::bit_cast<float>(sizeBits); // checked with the other values
    return !r.Failed();
}

bool TParser::Settings() {
    Begin(DesignSection::settings);
    for (float& c : image.furtherPoint) {
        Real(&c);
    }
    std::uint32_t bits = 0;
    r.U32(&bits);
    image.tolerance = std::bit_cast<float>(bits);
    // ApplyDesignImage takes the tolerance only from 605 on, so older files may hold any bits
    // here. It is refused as damage at this point because ValuesKept does not look at it.
    if (image.version >= 605 && !std::isfinite(image.tolerance)) {
        r.Fail();
    }
    r.Skip(92);
    return !r.Failed();
}

// Reads one surface in file order: header, settings block (from 500), stringers (from 440) and
// control net. Fields without a use are still read or skipped, since the next section starts right
// behind them.
bool TParser::Surface(TFileSurface* s) {
    const int v = image.version;
    Begin(DesignSection::surfaceHeader);
    r.I8(&s->lockState);
    r.Flag(&s->splitDisplay);
    r.Flag(&s->symmetrical);
    r.I8(&s->type);
    for (TEdgeBond& b : s->bonds) {
        std::int32_t edge = 0, value = 0;
        r.I16(&b.partner);
        r.I8(&edge);
        r.I8(&value);
        b.partnerEdge = edge;
        b.bondValue = value;
    }
    Text(26, &s->name);
    r.I16(&s->maxCol);
    r.I16(&s->maxRow);
    for (float& c : s->headerPivot) {
        Real(&c);
    }
    for (float& c : s->rotationAngles) {
        Real(&c);
    }
    r.I16(&s->vOrder);
    r.I16(&s->uOrder);
    // maxRow and maxCol are highest indices, not counts: 2 and 3 stand for 3 rows of 4 points, 12
    // in all. Both the single limits and the product are tested before the net is allocated.
    if (r.Failed() || s->type < 0 || s->type > 3 || s->maxRow < 0 || s->maxCol < 0 ||
        s->maxRow > kMaxControlIndex || s->maxCol > kMaxControlIndex ||
        static_cast<long long>(s->maxRow + 1) * (s->maxCol + 1) > kMaxNetPoints) {
        r.Fail();
        return false;
    }
    // Before 570 the header holds one stringer count for all surfaces; from 570 the count in the
    // surface's own settings replaces it.
    std::int64_t stringerCount = image.splitOrStringers;
    if (v >= 500) {
        Begin(DesignSection::surfaceSettings);
        s->hasSettings = true;
        std::uint32_t marker = 0;
        r.U32(&marker);
        // The marker word tells whether the block carries a pivot of its own. Both branches end 32
        // bytes after the start of the block: 4 + 12 + 16 with the pivot, 4 + 28 without, so the
        // frame values are found at the same place.
        if (v >= 607 && marker == kPivotMarker) {
            s->hasOwnPivot = true;
            for (float& c : s->ownPivot) {
                Real(&c);
            }
            r.Skip(16);
        } else {
            r.Skip(28);
        }
        for (float& c : s->frame) {
            Real(&c);
        }
        std::int32_t spare = 0, count = 0;
        r.Flag(&s->normalPositive);
        r.Flag(&spare);
        r.I8(&s->direction);
        r.I8(&s->use);
        r.I32(&s->id);
        Real(&s->thickness);
        r.I32(&s->material);
        Real(&s->transparency);
        for (std::uint16_t& c : s->colour) {
            r.U16(&c);
        }
        r.Skip(2);
        r.I32(&s->fileValue);
        r.Skip(4);
        // Read in every version that has the settings block, to keep the position right, though
        // its value counts only from 570.
        r.I32(&count);
        if (v >= 570) {
            stringerCount = count;
        }
    }
    if (v >= 440) {
        Begin(DesignSection::stringers);
        // A stringer takes at least its header and one point here, 68 + 20 = 88 bytes, so a count
        // of 10 is refused unless 880 bytes remain, before anything is reserved.
        if (!Count(stringerCount, kStringerHeader + kPointRecord)) {
            return false;
        }
        s->stringers.reserve(static_cast<std::size_t>(stringerCount));
        for (std::int64_t k = 0; k < stringerCount && !r.Failed(); ++k) {
            TFileStringer d;
            std::int32_t repeat = 0;
            r.I16(&d.lastIndex);
            r.I16(&d.order);
            r.Flag(&d.settings[1]);
            r.Flag(&d.settings[2]);
            r.I8(&d.settings[0]);
            r.I8(&repeat);
            r.I32(&d.settings[3]);
            // F32 and not Real: the value check does not cover this number, so a NaN or infinity
            // has to fail the parse here.
            r.F32(&d.real);
            r.I32(&d.settings[4]);
            r.Skip(48);
            // A last index of -1 means no points and passes; anything lower gives a negative count
            // and is refused. Stringers with an index of 0 or less are read for the sake of the
            // position and passed over when the image is applied.
            if (r.Failed() || !Count(std::int64_t{d.lastIndex} + 1, kPointRecord)) {
                r.Fail();
                return false;
            }
            d.points.resize(static_cast<std::size_t>(d.lastIndex) + 1);
            for (TFilePoint& p : d.points) {
                Point(&p);
            }
            s->stringers.push_back(std::move(d));
        }
    }
    Begin(DesignSection::controlNet);
    // The net is stored row by row, so the point at row i and column c has index i * (maxCol + 1)
    // + c; ApplySurface and the value check rely on that order.
    const std::int64_t points = std::int64_t{s->maxRow + 1} * (s->maxCol + 1);
    if (!Count(points, kPointRecord)) {
        return false;
    }
    s->net.resize(static_cast<std::size_t>(points));
    for (TFilePoint& p : s->net) {
        Point(&p);
    }
    return !r.Failed();
}

bool TParser::Grid() {
    Begin(DesignSection::gridPositions);
    // List k belongs to counts[k + 1], as counts[0] is the number of surfaces. The order of the
    // lists is the order in the file.
    std::vector<float>* lists[3] = {&image.stations, &image.buttocks, &image.waterlines};
    for (int k = 0; k < 3; ++k) {
        if (!Count(counts[1 + k], 4)) {
            return false;
        }
        lists[k]->resize(static_cast<std::size_t>(counts[1 + k]));
        for (float& value : *lists[k]) {
            Real(&value);
        }
    }
    // Two floats per diagonal, its position and its angle, hence 8 bytes.
    if (!Count(counts[4], 8)) {
        return false;
    }
    image.diagonals.resize(static_cast<std::size_t>(counts[4]));
    for (std::array<float, 2>& d : image.diagonals) {
        Real(&d[0]);
        Real(&d[1]);
    }
    return !r.Failed();
}

bool TParser::Markers() {
    Begin(DesignSection::markers);
    const std::int64_t n = counts[5];
    // From 420 a marker has a 4-byte word besides its 12 bytes of coordinates. The words follow
    // after the coordinates of all markers: three markers are 36 bytes of coordinates, then 12
    // bytes of words.
    if (!Count(n, image.version >= 420 ? 16 : 12)) {
        return false;
    }
    image.markers.resize(static_cast<std::size_t>(n));
    for (std::array<float, 3>& m : image.markers) {
        Real(&m[0]);
        Real(&m[1]);
        Real(&m[2]);
    }
    if (image.version >= 420) {
        image.markerWords.resize(static_cast<std::size_t>(n));
        for (std::int32_t& w : image.markerWords) {
            r.I32(&w);
        }
    }
    return !r.Failed();
}

bool TParser::Names() {
    Begin(DesignSection::gridNames);
    // The field includes its length byte, so names hold up to 7 bytes before 430 and up to 15 from
    // then on.
    const int field = image.version < 430 ? 8 : 16;
    std::vector<std::string>* lists[4] = {&image.stationNames, &image.buttockNames,
                                          &image.waterlineNames, &image.diagonalNames};
    for (int k = 0; k < 4; ++k) {
        if (!Count(counts[1 + k], static_cast<std::uint64_t>(field))) {
            return false;
        }
        lists[k]->resize(static_cast<std::size_t>(counts[1 + k]));
        for (std::string& name : *lists[k]) {
            Text(field, &name);
        }
    }
    return !r.Failed();
}

bool TParser::Planes() {
    Begin(DesignSection::gridPlanes);
    // A plane record is a name of 16 bytes, a 2-byte kind and nine floats: 16 + 2 + 36 = 54.
    if (!Count(planeCount, 54)) {
        return false;
    }
    image.planes.resize(static_cast<std::size_t>(planeCount));
    for (TFilePlane& p : image.planes) {
        Text(16, &p.name);
        r.I16(&p.kind);
        for (float& c : p.coordinates) {
            Real(&c);
        }
    }
    if (!Count(reservedPlanes, 22)) {
        return false;
    }
    r.Skip(static_cast<std::uint64_t>(reservedPlanes) * 22);
    return !r.Failed();
}

// One block is read for each surface of the file, also for those the caller will not load, because
// the choice is made only when the image is applied. The blocks still carry file positions as
// partner numbers.
bool TParser::TrimBlocks() {
    TDesignSeams& services = DesignServices();
    for (TFileSurface& s : image.surfaces) {
        Begin(DesignSection::trimming);
        if (!services.trimming->ReadTrimBlock(r, &s.trim)) {
            r.Fail();
            return false;
        }
    }
    return true;
}

int TParser::Run(bool controlKey, bool withTrimming, TDesignFileError* error) {
    bool ok = Header();
    // The version is judged before anything behind the header is read, since it decides the
    // layout. The control key lets a newer file through, which is then read by the newest layout
    // known here; an older one than the oldest is refused in any case.
    if (ok && (image.version < kOldestDesignVersion ||
               (image.version > kNewestDesignVersion && !controlKey))) {
        error->version = image.storedVersion;
        return image.version < kOldestDesignVersion ? kDesignFileTooOld : kDesignFileTooNew;
    }
    const int v = image.version;
    ok = ok && (v < 576 || Settings());
    if (ok) {
        Begin(DesignSection::surfaceHeader);
        // 78 bytes is the fixed surface header (4 single bytes, 4 bonds of 4, a name of 26, 4 for
        // the net size, 24 for pivot and angles, 4 for the orders), and a net has at least one
        // point. The count is tested against that minimum before the surfaces are allocated.
        ok = Count(counts[0], 78 + kPointRecord);
    }
    if (ok) {
        image.surfaces.resize(static_cast<std::size_t>(counts[0]));
        for (TFileSurface& s : image.surfaces) {
            if (!Surface(&s)) {
                ok = false;
                break;
            }
        }
    }
    // The sections are tried in file order and the chain stops at the first that fails. A section
    // the version does not have counts as read.
    ok = ok && Grid() && Markers() && (v < 421 || Names()) && (v < 573 || Planes()) &&
         (v < 604 || !withTrimming || TrimBlocks());
    if (!ok) {
        error->section = section;
        error->offset = sectionStart;
        return kDesignFileDamaged;
    }
    image.endPosition = r.Position();
    return kDesignFileOk;
}

// The first value of the image the model cannot keep, in file order; false with *error
// naming it, true when every value is finite and in range.
class TValueCheck {
public:
    explicit TValueCheck(TDesignFileError* error) : error(*error) {}

    // Values [first, first + n): false (the fault named by `name`) at the first that is out.
    template <class Name>
    bool Values(const float* first, std::size_t n, double limit, Name name) {
        for (std::size_t k = 0; k < n; ++k) {
            // isfinite is needed beside the limit: with an infinite limit, as the transparency
            // uses, infinity itself would pass the comparison. The name is a callable so that the
            // text is looked up only for the value that fails.
            if (!(std::isfinite(first[k]) && std::fabs(first[k]) <= limit)) {
                error.item = name(k);
                error.value = first[k];
                error.limit = limit;
                return false;
            }
        }
        return true;
    }
    template <class Name> bool Values(const float* first, std::size_t n, Name name) {
        return Values(first, n, kMaxDesignCoordinate, name);
    }
    bool Point(const TFilePoint& p, const std::function<std::string()>& name) {
        const float values[4] = {p.x, p.y, p.z, p.w};
        return Values(values, 4, [&](std::size_t) { return name(); });
    }

private:
    TDesignFileError& error;
};

// Item `item` of list 130 with up to three whole numbers for its markers.
std::string ItemText(int item, std::size_t a = 0, std::size_t b = 0, std::size_t c = 0) {
    std::string text = GetIndString(kDesignFileList, item);
    ParamSubstitute(&text, std::to_string(a), std::to_string(b), std::to_string(c), "");
    return text;
}

// Names a value by its item alone, whichever of the values it is.
auto Named(int item, std::size_t a = 0, std::size_t b = 0, std::size_t c = 0) {
    // The numbers are captured by value, since the returned function outlives this call's
    // parameters.
    return [=](std::size_t) { return ItemText(item, a, b, c); };
}

// The version limits follow those by which the values are applied, so that leftover bits in a
// field an older version does not use cannot make the file unreadable.
bool SurfaceValuesKept(const TDesignImage& image, const TFileSurface& s, std::size_t number,
                       TValueCheck& check) {
    const int v = image.version;
    if (!check.Values(s.headerPivot, 3, Named(kPivotItem, number)) ||
        !check.Values(s.rotationAngles, 3, Named(kAnglesItem, number)) ||
        (s.hasOwnPivot && !check.Values(s.ownPivot, 3, Named(kPivotItem, number))) ||
        (s.hasSettings && v >= 572 && !check.Values(s.frame, 5, Named(kFrameItem, number))) ||
        (s.hasSettings && v >= 602 &&
         !check.Values(&s.thickness, 1, Named(kThicknessItem, number))) ||
        (s.hasSettings && v >= 604 && // a percent the reader clamps: any finite value
         !check.Values(&s.transparency, 1, std::numeric_limits<double>::infinity(),
                       Named(kTransparencyItem, number)))) {
        return false;
    }
    for (std::size_t d = 0; d < s.stringers.size(); ++d) {
        const TFileStringer& stringer = s.stringers[d];
        if (stringer.lastIndex <= 0) { // not taken into the model
            continue;
        }
        for (std::size_t p = 0; p < stringer.points.size(); ++p) {
            if (!check.Point(stringer.points[p],
                             [&] { return ItemText(kStringerPointItem, p + 1, d + 1, number); })) {
                return false;
            }
        }
    }
    // Turns the running index back into row and column, counted from 1 for the message: with 4
    // columns, index 6 is row 6 / 4 + 1 = 2 and column 6 % 4 + 1 = 3.
    const std::size_t columns = static_cast<std::size_t>(s.maxCol) + 1;
    for (std::size_t k = 0; k < s.net.size(); ++k) {
        if (!check.Point(s.net[k], [&] {
                return ItemText(kNetPointItem, k / columns + 1, k % columns + 1, number);
            })) {
            return false;
        }
    }
    return true;
}

// The axes of the zero point the model keeps from the file (fixed ones; the others are
// computed again), as ApplyDesignImage takes them.
bool ZeroPointKept(const TDesignImage& image, TValueCheck& check) {
    const std::uint8_t fixed = image.zeroFixed;
    if (image.version < 402 || fixed == 0) {
        return true;
    }
    // From 607 the bytes 0x81 to 0x86 fix single axes, with bits 0, 1 and 2 for x, y and z: 0x85
    // fixes x and z and leaves y to be computed. Any other non-zero byte fixes all three, so all
    // three are checked.
    const bool perAxis = image.version >= 607 && fixed >= 0x81 && fixed <= 0x86;
    for (int axis = 0; axis < 3; ++axis) {
        if ((!perAxis || (fixed & (1 << axis)) != 0) &&
            !check.Values(&image.zero[axis], 1, Named(kZeroPointItem))) {
            return false;
        }
    }
    return true;
}

// Goes through the values in the order of the file, so the message names the first one that is out
// of range. It expects an image that was parsed completely; the design size has a limit of its
// own.
bool ValuesKept(const TDesignImage& image, TDesignFileError* error) {
    TValueCheck check(error);
    const int v = image.version;
    if ((v >= 510 && !check.Values(&image.designSize, 1, kMaxStoredDesignSize,
                                   Named(kDesignSizeItem))) ||
        !ZeroPointKept(image, check) ||
        (v >= 576 && !check.Values(image.furtherPoint, 3, Named(kFurtherPointItem)))) {
        return false;
    }
    for (std::size_t j = 0; j < image.surfaces.size(); ++j) {
        if (!SurfaceValuesKept(image, image.surfaces[j], j + 1, check)) {
            return false;
        }
    }
    const auto numbered = [](int item) {
        return [item](std::size_t k) { return ItemText(item, k + 1); };
    };
    if (!check.Values(image.stations.data(), image.stations.size(), numbered(kStationItem)) ||
        !check.Values(image.buttocks.data(), image.buttocks.size(), numbered(kButtockItem)) ||
        !check.Values(image.waterlines.data(), image.waterlines.size(),
                      numbered(kWaterlineItem))) {
        return false;
    }
    for (std::size_t k = 0; k < image.diagonals.size(); ++k) {
        if (!check.Values(&image.diagonals[k][0], 1, Named(kDiagonalItem, k + 1)) ||
            !check.Values(&image.diagonals[k][1], 1, Named(kDiagonalAngleItem, k + 1))) {
            return false;
        }
    }
    for (std::size_t k = 0; k < image.markers.size(); ++k) {
        if (!check.Values(image.markers[k].data(), 3, Named(kMarkerItem, k + 1))) {
            return false;
        }
    }
    for (std::size_t k = 0; k < image.planes.size(); ++k) {
        if (!check.Values(image.planes[k].coordinates, 9, Named(kPlaneItem, k + 1))) {
            return false;
        }
    }
    return true;
}

// Partner p (1-based file position) in the list, 0 for a surface not loaded.
std::int16_t Renumbered(const std::vector<int>& listIndex, std::int32_t p) {
    // If the second of three file surfaces is left out and the list was empty, listIndex is {1, 0,
    // 2}: partner 3 becomes 2 and partner 2 becomes 0. Numbers outside the file's range also give
    // 0.
    return p >= 1 && p <= static_cast<std::int32_t>(listIndex.size())
               ? static_cast<std::int16_t>(listIndex[static_cast<std::size_t>(p - 1)])
               : std::int16_t{0};
}

void RenumberSignatures(TRegionStore& store, const std::vector<int>& listIndex) {
    for (int i = 1; i <= store.signatures.count; ++i) {
        TPieceSignature& s = store.signatures.At(i);
        // Zero and negative numbers are left as they are; only positive ones are file positions.
        if (s.curveId > 0) {
            s.curveId = Renumbered(listIndex, s.curveId);
        }
        for (std::int32_t* pair : {s.partners, s.partnersB}) {
            for (int k = 0; k < 2; ++k) {
                if (pair[k] > 0) {
                    pair[k] = Renumbered(listIndex, pair[k]);
                }
            }
            // A partner that was not loaded turns into 0 and may now stand behind a larger number,
            // as when {1, 2} becomes {1, 0}; the swap puts the smaller one first again.
            if (pair[0] > pair[1]) {
                std::swap(pair[0], pair[1]);
            }
        }
    }
}

void Progress(int position) {
    DesignServices().framework->SetProgressPosition(position);
}

// One file surface into surface k of the list. false when memory ran out.
bool ApplySurface(const TDesignImage& image, const TFileSurface& f, int k,
                  const std::vector<int>& listIndex, const Point3D& offset) {
    const int v = image.version;
    // Surface k must already have been added, and listIndex must be complete, since a bond may
    // point to a surface further on in the file.
    TSurface& s = *GetSurface(k);
    s.lockState = v >= 574 ? f.lockState : 0;
    s.splitDisplay = f.splitDisplay;
    s.symmetrical = f.symmetrical;
    s.type = f.type;
    for (int e = 0; e < 4; ++e) {
        const TEdgeBond& b = f.bonds[e];
        const std::int16_t partner = b.partner > 0 ? Renumbered(listIndex, b.partner) : 0;
        // A bond whose partner was not loaded, or whose edge number is outside 0 to 8, is reset,
        // so the surface does not refer to a partner that is not in the list.
        if (partner == 0 || b.partnerEdge < 0 || b.partnerEdge > 8) {
            s.bonds[e] = TEdgeBond{};
        } else {
            s.bonds[e] = TEdgeBond{partner, b.partnerEdge, b.bondValue};
        }
    }
    s.name = f.name;
    const float* pivot = f.hasOwnPivot ? f.ownPivot : f.headerPivot;
    s.rotationPivot = Point3D{pivot[0], pivot[1], pivot[2]};
    s.rotationAngles = Point3D{f.rotationAngles[0], f.rotationAngles[1], f.rotationAngles[2]};
    // Orders in files before 431 are raised by 2. The clamp keeps an order from exceeding the
    // number of points in its direction: a stored 2 becomes 4, but with maxRow 2 there are three
    // rows and uOrder ends as 3.
    const int raise = v < 431 ? 2 : 0;
    s.uOrder = std::clamp(f.uOrder + raise, 1, f.maxRow + 1);
    s.vOrder = std::clamp(f.vOrder + raise, 1, f.maxCol + 1);
    if (f.hasSettings) {
        // Files from 592 to 603 hold this flag in the opposite sense, so it is inverted for them;
        // for still older ones the new surface keeps its own setting.
        if (v >= 604) {
            s.normalPositive = f.normalPositive;
        } else if (v >= 592) {
            s.normalPositive = f.normalPositive != 0 ? 0 : 1;
        }
        if (v >= 602) {
            s.direction = f.direction;
            s.use = f.use;
            s.id = static_cast<std::int16_t>(f.id);
            s.thickness = f.thickness;
            s.material = f.material;
        } else {
            // Before 602 the stored id is not used and the list position takes its place.
            // EnsureUniqueSurfaceIds runs at the end of the load.
            s.id = static_cast<std::int16_t>(k);
        }
        if (v >= 604) {
            // Percent, truncated; kept within 0..100 so that any stored float converts.
            s.transparency = static_cast<std::int32_t>(std::clamp(f.transparency, 0.0f, 100.0f));
            s.colour.red = f.colour[0];
            s.colour.green = f.colour[1];
            s.colour.blue = f.colour[2];
            // A colour of three zeros in a 604 file (and in a 606 file, treated as 604) is
            // replaced by green and blue at 40000; from 605 on it is kept as it is.
            if (v == 604 && f.colour[0] == 0 && f.colour[1] == 0 && f.colour[2] == 0) {
                s.colour.green = s.colour.blue = 40000;
            }
            s.fileValue = f.fileValue;
        }
    }
    for (const TFileStringer& d : f.stringers) {
        if (d.lastIndex <= 0) {
            continue;
        }
        TRowPairRecord record;
        record.paramRow.SetSize(d.lastIndex + 1);
        record.secondRow.SetSize(d.lastIndex + 1);
        // SetSize is judged by the resulting count: a row that did not reach the wanted length
        // means that memory ran out, and writing its points would run past its end.
        if (record.paramRow.Count() != d.lastIndex + 1 ||
            record.secondRow.Count() != d.lastIndex + 1) {
            return false;
        }
        record.lastIndex = d.lastIndex;
        record.order = d.order;
        for (int q = 0; q < 5; ++q) {
            record.attributes.settings[q] = d.settings[q];
        }
        record.attributes.real = d.real;
        for (int p = 0; p <= d.lastIndex; ++p) {
            const TFilePoint& fp = d.points[static_cast<std::size_t>(p)];
            // At counts from 1, the file's points from 0. The points go in as stored, without the
            // offset added to the net, and the flags word of the file is not carried over.
            TControlPoint& cp = record.paramRow.At(p + 1);
            cp = TControlPoint{fp.x, fp.y, fp.z, fp.w, {0, 0}, fp.linkGroup};
        }
        InsertStringer(k, record, 0);
    }
    if (SetControlNetSize(s, f.maxRow, f.maxCol) == 0) {
        return false;
    }
    for (int i = 0; i <= f.maxRow; ++i) {
        for (int c = 0; c <= f.maxCol; ++c) {
            // The offset moves x, y and z but not the weight w. Like the stringer points, net
            // points start with cleared flags and keep their link group.
            const TFilePoint& fp = f.net[static_cast<std::size_t>(i * (f.maxCol + 1) + c)];
            SurfaceNetPoint(s, i, c) = TControlPoint{
                fp.x + offset.x, fp.y + offset.y, fp.z + offset.z, fp.w, {0, 0}, fp.linkGroup};
        }
    }
    return true;
}

// The frame of reference of a file older than 572, derived from the DWL waterline.
void DeriveFrameOfReference() {
    TFrameOfReference f = FrameOfReference();
    // The height of waterline 1 is stored as the DWL first, with the other values unchanged, so
    // that it is in place when the ends of the DWL are looked for below.
    SetFrameOfReference(f.aftPerpendicular, f.midships, WaterlinePosition(1),
                        f.forwardPerpendicular, f.baseline);
    TickProgress();
    double aft = 0.0, fore = 0.0;
    // When no ends are found at the DWL, the smallest and largest x of the surfaces' edges serve
    // instead, provided there is a surface at all.
    if (FindWaterlineEnds(DWLHeight(), &aft, &fore, false) == 0) {
        TCurvePoint max, min;
        EdgeExtents(&max, &min);
        if (SurfaceCount() > 0) {
            aft = min.x;
            fore = max.x;
        }
    }
    const TZeroPointState& z = ZeroPointState();
    // A fixed zero point that was placed on a perpendicular overrides the measured end, so the
    // perpendicular and the zero point stay together.
    if (IsZeroPointFixed() && z.xMode == zero_x_mode::forwardPerpendicular) {
        fore = z.zero.x;
    } else if (IsZeroPointFixed() && z.xMode == zero_x_mode::aftPerpendicular) {
        aft = z.zero.x;
    }
    // The frame is read again after each change, because the next step builds on what is stored:
    // the baseline below is taken at the midships the frame holds by then.
    f = FrameOfReference();
    SetFrameOfReference(aft, 0.0, f.dwl, fore, f.baseline);
    f = FrameOfReference();
    TickProgress();
    // A fixed zero point on the baseline decides its height; otherwise the deepest point of the
    // hull at midships does.
    const double baseline = IsZeroPointFixed() && z.zMode == zero_z_mode::baseline
                                ? z.zero.z
                                : DeepestPointAtStation(f.midships);
    SetFrameOfReference(f.aftPerpendicular, 0.0, f.dwl, f.forwardPerpendicular, baseline);
}

} // namespace

namespace {

int Parse(const std::uint8_t* data, std::size_t size, bool controlKey, bool withTrimming,
          TDesignImage* image, TDesignFileError* error) {
    *image = TDesignImage{};
    *error = TDesignFileError{};
    try {
        TParser parser(data, size, image);
        const int status = parser.Run(controlKey, withTrimming, error);
        // The values are checked only after a complete parse, as the check relies on the lists
        // having their full size.
        return status == kDesignFileOk && !ValuesKept(*image, error) ? kDesignFileBeyondRange
                                                                      : status;
    } catch (const std::bad_alloc&) {
        // Running out of memory while decoding is reported as damage in the header at offset 0,
        // whatever section was being read.
        error->section = DesignSection::header;
        error->offset = 0;
        return kDesignFileDamaged;
    }
}

} // namespace

int ParseDesignImage(const std::uint8_t* data, std::size_t size, bool controlKey,
                     TDesignImage* image, TDesignFileError* error) {
    return Parse(data, size, controlKey, true, image, error);
}

// Runs the same parse and value check over bytes just written, without the control key's allowance
// for newer versions and without the trimming blocks, so the trimming service is not called. The
// image is thrown away; the status and *error are the result.
int CheckWrittenDesign(const std::vector<std::uint8_t>& bytes, TDesignFileError* error) {
    TDesignImage image;
    return Parse(bytes.data(), bytes.size(), false, false, &image, error);
}

// The status decides which fields of error are used: version for a file too old or too new; item,
// value and limit for a value beyond range; section and offset for damage.
std::string DesignFileErrorText(const std::string& fileName, int status,
                                const TDesignFileError& error) {
    std::string text;
    if (status == kDesignFileTooOld || status == kDesignFileTooNew) {
        text = GetIndString(kDesignFileList, kVersionItem);
        ParamSubstitute(&text, fileName, std::to_string(error.version),
                        std::to_string(kOldestDesignVersion), std::to_string(kNewestDesignVersion));
        return text;
    }
    if (status == kDesignFileBeyondRange) {
        text = GetIndString(kDesignFileList, kBeyondRangeItem);
        ParamSubstitute(&text, fileName, DesignValueFaultText(error), "", "");
        return text;
    }
    std::string where = GetIndString(kDesignFileList, kWhereItem);
    ParamSubstitute(
        &where, GetIndString(kDesignFileList, kFirstSectionItem + static_cast<int>(error.section)),
        std::to_string(error.offset), "", "");
    text = GetIndString(kDesignFileList, kDamagedItem);
    ParamSubstitute(&text, fileName, where, "", "");
    return text;
}

std::string DesignValueFaultText(const TDesignFileError& error) {
    // std::to_chars without a precision writes the shortest text that reads back as the same
    // value. It adds no terminating zero, so the string is built from the end pointer; 32
    // characters are enough for a float or a double.
    const auto shortest = [](auto value) {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::string(text, end);
    };
    std::string text;
    if (!std::isfinite(error.value)) {
        text = GetIndString(kDesignFileList, kNotFiniteItem);
        ParamSubstitute(&text, error.item, "", "", "");
    } else {
        text = GetIndString(kDesignFileList, kTooLargeValueItem);
        ParamSubstitute(&text, error.item, shortest(error.value), shortest(error.limit), "");
    }
    return text;
}

// Adds the image to the model and gives 1, or 0 when memory ran out. An empty chosen list takes
// all surfaces; otherwise a surface needs a non-zero entry at its file position, and a missing
// entry leaves it out. A design without surfaces also takes over display switches, zero point,
// grid lines, names and planes; one that has surfaces receives only surfaces and markers of the
// file's geometry, shifted to its own zero point. The image must have passed the parse and the
// value check.
int ApplyDesignImage(const TDesignImage& image, const std::vector<int>& chosen,
                     const std::string& fileName, std::int32_t* firstOpenerFlag,
                     std::int32_t* secondOpenerFlag) {
    const int v = image.version;
    const int n = static_cast<int>(image.surfaces.size());
    // The counts, and whether the design was empty, are taken before anything is added; the first
    // AddSurface below would change the answer.
    const int s0 = SurfaceCount();
    const int counts0[4] = {StationCount(), ButtockCount(), WaterlineCount(), DiagonalCount()};
    const int planes0 = PlaneCount();
    const bool empty = s0 == 0;
    *firstOpenerFlag = 0;
    *secondOpenerFlag = 0;
    Progress(3);
    TZeroPointState& z = ZeroPointState();
    if (v >= 576) {
        z.furtherPoint =
            Point3D{image.furtherPoint[0], image.furtherPoint[1], image.furtherPoint[2]};
        if (v >= 605) {
            SetSurfaceTolerance(image.tolerance, 1);
        }
    }
    if (v >= 510) {
        SetDesignSize(image.designSize);
    }
    // the surfaces' meshes invalidated one by one, the shown regions marked once at the end
    std::optional<TSurfaceMeshBatch> meshBatch(std::in_place);
    // File surface j + 1 goes to listIndex[j] (0: not loaded).
    std::vector<int> listIndex(static_cast<std::size_t>(n), 0);
    {
        const TSurfaceAddBatch adding; // the ids checked once, after the last
        // All wanted surfaces are added before the first is filled, so that a bond to a later
        // surface already finds its number. A surface that could not be added keeps 0 and is
        // treated like one not chosen.
        for (int j = 0; j < n; ++j) {
            const bool wanted = chosen.empty() || (j < static_cast<int>(chosen.size()) &&
                                                   chosen[static_cast<std::size_t>(j)] != 0);
            if (wanted && AddSurface() != 0) {
                listIndex[static_cast<std::size_t>(j)] = SurfaceCount();
            }
        }
    }
    Progress(4);
    const Point3D fileZero{image.zero[0], image.zero[1], image.zero[2]};
    Point3D offset;
    if (empty) {
        if (v >= 402) {
            z.xMode = image.xMode;
            z.thirdMode = image.thirdMode;
            z.zMode = image.zMode;
        }
        TDisplaySwitches& d = DisplaySwitches();
        d.ShowGrid = image.showGrid;
        d.ShowSurfaceCurves = image.showSurfaceCurves;
        d.SplitDisplaySwitch = image.splitDisplay;
        d.ReservedDisplaySwitch = image.reserved;
        if (v >= 505) {
            d.ShowBondedEdges = image.showBondedEdges;
        }
        SetDesignTrimmingInUse(v >= 607 ? image.trimmingInUse : 0);
        const std::uint8_t fixed = image.zeroFixed;
        const bool perAxis = v >= 607 && fixed >= 0x81 && fixed <= 0x86;
        if (fixed == 0) {
            ReleaseZeroPointAxes(true, true, true);
        } else if (v >= 402) {
            // The whole point is set first, and then the axes without a bit in the mask are
            // released to be computed; the other order would fix them again.
            SetZeroPoint(fileZero.x, fileZero.y, fileZero.z);
            if (perAxis) {
                const int mask = fixed & 7;
                ReleaseZeroPointAxes((mask & 1) == 0, (mask & 2) == 0, (mask & 4) == 0);
            }
        }
        if (v >= 571) {
            *firstOpenerFlag = image.openerFlags[0];
            *secondOpenerFlag = image.openerFlags[1];
        }
    } else {
        // The shift keeps distances from the zero point: with the current zero at x = 10 and the
        // file's at 4, a point stored at 9 lands at 15, in both cases 5 from zero.
        const Point3D current = GetZeroPoint();
        offset = Point3D{current.x - fileZero.x, current.y - fileZero.y, current.z - fileZero.z};
    }
    bool memory = true;
    for (int j = 0; j < n && memory; ++j) {
        const TFileSurface& f = image.surfaces[static_cast<std::size_t>(j)];
        const int k = listIndex[static_cast<std::size_t>(j)];
        z.rotationPoint = v >= 603 ? Point3D{f.headerPivot[0], f.headerPivot[1], f.headerPivot[2]}
                                   : GetZeroPoint();
        // The frame is stored with every surface, but that of the first in the file counts, even
        // when this surface itself is not loaded.
        if (f.hasSettings && v >= 572 && j == 0 && empty) {
            SetFrameOfReference(f.frame[0], f.frame[1], f.frame[2], f.frame[3], f.frame[4]);
        }
        if (k != 0) {
            memory = ApplySurface(image, f, k, listIndex, offset);
        }
        // Spreads the surfaces over positions 5 to 14: with three of them the bar goes to 8, 11
        // and 14.
        Progress(5 + 9 * (j + 1) / n);
    }
    if (!memory) {
        // Takes back all surfaces added by this load. Grid lines, markers and planes are added
        // further down, so there are none to remove yet.
        DeleteSurfacesAfter(s0);
        WarnFromListWithParams(kFileMessagesList, kNoMemoryItem, fileName, "", "", "");
        return 0;
    }
    if (empty) {
        for (float x : image.stations) {
            AddStationIfRoom(x + offset.x);
        }
        for (float y : image.buttocks) {
            AddButtockIfRoom(y + offset.y);
        }
        for (float w : image.waterlines) {
            AddWaterlineIfRoom(w + offset.z);
        }
        for (const std::array<float, 2>& d : image.diagonals) {
            AddDiagonalIfRoom(d[0] + offset.z, d[1]);
        }
    }
    Progress(16);
    const int markers0 = MarkerCount();
    int added = 0;
    for (const std::array<float, 3>& m : image.markers) {
        // Markers beyond the limit are dropped. The number really added is kept, so the pass over
        // the marker words below touches just those.
        if (MarkerCount() >= kMaxMarkers) {
            break;
        }
        TMarker marker;
        marker.x = static_cast<float>(m[0] + offset.x);
        marker.y = static_cast<float>(m[1] + offset.y);
        marker.z = static_cast<float>(m[2] + offset.z);
        marker.station = 1;
        InsertMarker(marker, MarkerCount());
        ++added;
    }
    if (v >= 420) {
        for (int i = 0; i < added; ++i) {
            const TMarker m = GetMarker(markers0 + 1 + i);
            // The low 16 bits of the word replace the station 1 given at insertion; files before
            // 420 have no words and keep the 1.
            const auto station =
                static_cast<std::int16_t>(image.markerWords[static_cast<std::size_t>(i)]);
            SetMarker(markers0 + 1 + i, m.x, m.y, m.z, 0, station, m.screenX, m.screenY, m.tag);
        }
    }
    Progress(18);
    if (empty) {
        using TSetName = void (*)(int, const std::string&);
        const TSetName setters[4] = {SetStationName, SetButtockName, SetWaterlineName,
                                     SetDiagonalName};
        const std::vector<std::string>* names[4] = {&image.stationNames, &image.buttockNames,
                                                    &image.waterlineNames, &image.diagonalNames};
        const std::size_t sizes[4] = {image.stations.size(), image.buttocks.size(),
                                      image.waterlines.size(), image.diagonals.size()};
        for (int list = 0; list < 4; ++list) {
            for (std::size_t i = 0; i < sizes[list]; ++i) {
                // Names go to the lines behind those that existed before the load: with 4 stations
                // there already, the first name belongs to station 5.
                const int line = counts0[list] + static_cast<int>(i) + 1;
                // Before 421 the file has no names and the lists are empty, so "*" is used without
                // touching them. From 421 on the parser sized them by the same counts as the
                // positions, so i is within range.
                setters[list](line, v < 421 ? std::string("*") : (*names[list])[i]);
            }
        }
        if (v >= 573) {
            for (std::size_t i = 0; i < image.planes.size(); ++i) {
                // The plane is created from a default point given three times and then filled
                // coordinate by coordinate.
                TCurvePoint p;
                DefaultCurvePoint(&p);
                AddGridPlane(p, p, p);
                const int plane = planes0 + static_cast<int>(i) + 1;
                const TFilePlane& fp = image.planes[i];
                SetPlaneName(plane, fp.name);
                SetPlaneKind(plane, fp.kind);
                const double shift[3] = {offset.x, offset.y, offset.z};
                for (int c = 1; c <= 9; ++c) {
                    // The nine numbers are three points of x, y and z, so (c - 1) % 3 picks the
                    // axis of the shift: c = 5 gives 1, the y of the second point.
                    SetPlaneCoordinate(plane, c, fp.coordinates[c - 1] + shift[(c - 1) % 3]);
                }
            }
        }
        // From 571 the header word that once counted stringers holds this station; in older files
        // it must not be taken for one.
        if (v >= 571) {
            SetBodyPlanSplitStation(image.splitOrStringers);
        }
    }
    if (v >= 604) {
        for (int j = 0; j < n; ++j) {
            const int k = listIndex[static_cast<std::size_t>(j)];
            TSurface* s = GetSurface(k);
            // A surface that was not loaded or has no trimming record is passed over. The copied
            // regions still name partners by file position, so they are renumbered at once, and
            // the flag asks for a rebuild.
            if (k != 0 && s != nullptr && s->trim != nullptr) {
                s->trim->regionStore = image.surfaces[static_cast<std::size_t>(j)].trim;
                RenumberSignatures(s->trim->regionStore, listIndex);
                s->trim->rebuild |= kTrimRebuildRequested;
            }
        }
    }
    Progress(20);
    SetDesignLoaded(1);
    // Runs over the whole list, including the surfaces that were there before the load.
    for (int s = 1; s <= SurfaceCount(); ++s) {
        UpdateControlPointVisibility(s);
    }
    // Ends the batch once the surfaces are complete, ahead of the steps that measure and show the
    // design.
    meshBatch.reset();
    if (v < 572) {
        DeriveFrameOfReference();
    }
    Progress(23);
    TickProgress();
    CentreViewOnDesign();
    Progress(24);
    if (v < 604) {
        DesignServices().trimming->SetSurfaceTrimmingMode(1);
    }
    TickProgress();
    Progress(25);
    // Ids can meet twice when a file is added to a design or when list positions were used as ids,
    // so they are made unique after the last surface is in.
    EnsureUniqueSurfaceIds();
    // The middle station: 21 stations give 11, and none gives 0.
    SetCurrentStation((StationCount() + 1) / 2);
    return 1;
}

namespace {

// Reads count bytes at the file's position to the end of *bytes; false on a read error.
bool AppendFileBytes(TFile& file, std::uint32_t count, std::vector<std::uint8_t>* bytes) {
    // The count is passed by address and used again afterwards, so the vector is cut to the number
    // of bytes the read reports. Existing bytes in front of start stay, and a count of 0 makes no
    // read at all.
    const std::size_t start = bytes->size();
    bytes->resize(start + count);
    const int status = count == 0 ? 0 : file.ReadBytes(&count, bytes->data() + start);
    bytes->resize(start + count);
    return status == 0;
}

// A header whose version this program does not read (the parse of it alone says so).
bool VersionRefused(const std::vector<std::uint8_t>& header) {
    TDesignImage image;
    TDesignFileError error;
    const int status =
        ParseDesignImage(header.data(), header.size(), ControlKeyDown(), &image, &error);
    // A header alone usually parses as damaged because the rest is missing; that does not count as
    // a refusal here, only the two version results do.
    return status == kDesignFileTooOld || status == kDesignFileTooNew;
}

} // namespace

// True does not mean that the file is whole: for a short header or a refused version the bytes
// read so far are handed back, and the caller's parse words the message. On false ReadDesign shows
// nothing more.
bool ReadDesignFileBytes(const std::string& path, std::vector<std::uint8_t>* bytes) {
    bytes->clear();
    TFile file(path);
    if (file.Open(0, 1, kDesignCreator, kDesignType, 1) != 0) {
        return false;
    }
    // the length is saturated at 4 GiB - 1, far above the cap
    const std::uint32_t length = file.GetLength();
    // The header is read by itself first, so a file with an unsupported version is turned down
    // without loading the rest.
    const std::uint32_t header = std::min<std::uint32_t>(length, kDesignHeaderSize);
    bool ok = AppendFileBytes(file, header, bytes);
    // a short header, or a version refused: the parse of what was read gives the message
    if (!ok || header < kDesignHeaderSize || VersionRefused(*bytes)) {
        file.Close();
        return ok;
    }
    const std::string name = file.GetFileName();
    // The size is tested after the version, so an unsupported file is reported by its version even
    // when it is also too large.
    if (length > kMaxDesignFileBytes) {
        file.Close();
        std::string text = GetIndString(kDesignFileList, kTooLargeItem);
        ParamSubstitute(&text, name, std::to_string(length), std::to_string(kMaxDesignFileBytes),
                        "");
        ShowMessageBox(text, kAlertOk, kAlertStop);
        return false;
    }
    try {
        // Reserving the full length first means that appending the rest does not move the header
        // bytes again, and a lack of memory shows before the long read.
        bytes->reserve(length);
        ok = AppendFileBytes(file, length - header, bytes);
    } catch (const std::bad_alloc&) {
        file.Close();
        // The memory is given back before the message is shown, as shrinking after the clear
        // releases what the vector held.
        bytes->clear();
        bytes->shrink_to_fit();
        WarnFromListWithParams(kFileMessagesList, kNoMemoryItem, name, "", "", "");
        return false;
    }
    file.Close();
    return ok;
}

// Gives 1 when the design was loaded and 0 otherwise. The two opener flags that ApplyDesignImage
// hands back are not used on this path.
int ReadDesign(const std::string& path, const std::vector<int>& chosen) {
    std::vector<std::uint8_t> bytes;
    if (!ReadDesignFileBytes(path, &bytes)) {
        return 0;
    }
    TDesignImage image;
    TDesignFileError error;
    // This object is not opened here; it serves to get the file's name out of the path for the
    // messages.
    const TFile names(path);
    const int status =
        ParseDesignImage(bytes.data(), bytes.size(), ControlKeyDown(), &image, &error);
    if (status != kDesignFileOk) {
        if (status == kDesignFileTooOld) {
            WarningBeep();
        }
        ShowMessageBox(DesignFileErrorText(names.GetFileName(), status, error), kAlertOk,
                       kAlertStop);
        return 0;
    }
    std::int32_t first = 0, second = 0;
    return ApplyDesignImage(image, chosen, names.GetFileName(), &first, &second);
}

int DesignTrimmingInUse() {
    return TrimmingInUse();
}

void SetDesignTrimmingInUse(int flag) {
    TrimmingInUse() = flag;
}
