// Device contexts: text output, extents and metrics in the selected font.
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/dc.h"
#include "platform/font.h"
#include "platform/object_table.h"
#include "platform/qt_dc.h"
#include "platform/qt_font.h"

namespace platform {
namespace {

// A run of text laid out as drawing places it: one code point after the other at the sum of
// the integer advances before it.
struct Layout {
    QFont font;
    LogicalFont record;
    // Parallel to offsets, with one entry per code point; an entry holds two UTF-16 units when the
    // code point needs a surrogate pair.
    std::vector<QString> glyphs;
    std::vector<int> offsets;
    int width = 0;
    int ascent = 0;
    int descent = 0;
};

LogicalFont SelectedFont(const Dc::Impl& dc) {
    const ObjectRecord* r = FindObject(dc.font, ObjectKind::kFont);
    // A handle that names no font falls back to the stock system font, and then to a default
    // record, so drawing and measuring still get one.
    if (r == nullptr) {
        r = FindObject(GetStockObject(kStockSystemFont), ObjectKind::kFont);
    }
    return r != nullptr ? r->font : LogicalFont{};
}

// The advances of the code points measured so far in the fonts used last: text is measured
// one code point at a time, and a shaping costs far more than a look-up. Plain numbers only,
// so nothing here outlives the application's fonts.
class AdvanceCache {
public:
    // Finds or creates the table for a font at a resolution. When all 16 places are taken, the
    // entry added first is dropped; a hit does not change the order. The reference points into the
    // vector, so use it only until the next call, which may erase or reallocate entries.
    std::unordered_map<char32_t, int>& Of(const LogicalFont& record, int ppiY) {
        for (Entry& entry : entries) {
            // The resolution is part of the key because the same record is realised at another
            // size, with other advances, on another device.
            if (entry.ppiY == ppiY &&
                std::memcmp(&entry.record, &record, sizeof(LogicalFont)) == 0) {
                return entry.advances;
            }
        }
        if (entries.size() >= kFonts) {
            entries.erase(entries.begin());
        }
        entries.push_back({record, ppiY, {}});
        return entries.back().advances;
    }

private:
    static constexpr std::size_t kFonts = 16;
    struct Entry {
        LogicalFont record;
        int ppiY = 0;
        std::unordered_map<char32_t, int> advances;
    };
    std::vector<Entry> entries;
};
// Padding bytes could differ between equal records and make memcmp miss, so a LogicalFont with
// padding must not compile.
static_assert(std::has_unique_object_representations_v<LogicalFont>,
              "fonts are compared byte by byte");

// One cache serves every device context and is built at first use. It has no lock, so text calls
// belong on one thread.
AdvanceCache& Advances() {
    static AdvanceCache cache;
    return cache;
}

Layout LayoutOf(const Dc::Impl& dc, const std::string& text) {
    Layout l;
    l.record = SelectedFont(dc);
    l.font = RealiseFont(l.record, dc.ppiY);
    const QFontMetrics metrics(l.font);
    l.ascent = metrics.ascent();
    l.descent = metrics.descent();
    std::unordered_map<char32_t, int>& advances = Advances().Of(l.record, dc.ppiY);
    const QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    l.glyphs.reserve(static_cast<std::size_t>(all.size()));
    l.offsets.reserve(static_cast<std::size_t>(all.size()));
    for (qsizetype i = 0; i < all.size(); ++i) {
        QString glyph(all[i]);
        char32_t code = all[i].unicode();
        // Joins a surrogate pair into one code point and skips its second half: D83D DE00 becomes
        // U+1F600. Without this the pair would be measured and drawn as two broken glyphs.
        if (all[i].isHighSurrogate() && i + 1 < all.size() && all[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(all[i], all[i + 1]);
            glyph += all[++i];
        }
        // The offset is taken before the width grows: advances 7, 5 and 6 give offsets 0, 7 and 12
        // and a width of 18.
        l.offsets.push_back(l.width);
        const auto known = advances.find(code);
        // Each code point is measured alone, so kerning between neighbours plays no part and the
        // extent agrees with the places where TextOut draws.
        const int advance = known != advances.end()
                                ? known->second
                                : advances.emplace(code, metrics.horizontalAdvance(glyph))
                                      .first->second;
        l.width += advance;
        l.glyphs.push_back(std::move(glyph));
    }
    return l;
}

QRegion QtRegion(const SpanSet& set) {
    QRegion region;
    for (const Rect& r : set.Rectangles()) {
        region += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    return region;
}

// Whether text within reach pixels of its point can touch the device; far text is not handed
// to the painter, whose fixed-point coordinates do not reach that far.
bool Reaches(const Dc::Impl& dc, Point at, std::int64_t reach) {
    // The sums are made in 64 bits, so points near the 32-bit limits do not overflow. With a reach
    // of 60, x = -50 passes (10) and x = -70 does not (-10).
    return at.x + reach >= 0 && at.x - reach <= dc.width && at.y + reach >= 0 &&
           at.y - reach <= dc.height;
}

} // namespace

std::uint32_t Dc::SetTextAlign(std::uint32_t flags) {
    return std::exchange(State().textAlign, flags);
}

std::uint32_t Dc::TextAlign() const {
    return State().textAlign;
}

// Lays the text out once, then either adds its outlines to the open path or paints it on the
// image. The current position moves afterwards in both cases, even when the text was too far away
// to be painted.
bool Dc::TextOut(Point point, const std::string& text) {
    Impl& dc = State();
    const Layout l = LayoutOf(dc, text);
    const std::uint32_t align = dc.textAlign;
    const bool update = (align & kAlignUpdatePosition) != 0;
    const Point at = update ? dc.position : point;
    int startX = 0;
    // kAlignCentre also serves as the mask of the horizontal choice. Halving truncates toward
    // zero, so a centred width of 101 starts at -50.
    switch (align & kAlignCentre) {
    case kAlignRight:
        startX = -l.width;
        break;
    case kAlignCentre:
        startX = -l.width / 2;
        break;
    default:
        break;
    }
    // The baseline's distance below the reference point, with y growing downwards: for ascent 12
    // and descent 3 it is 12 for top, 0 for baseline and -3 for bottom. Whole-value comparisons,
    // baseline first, keep flags that share bits apart.
    int baseline = l.ascent; // top
    if ((align & kAlignBaseline) == kAlignBaseline) {
        baseline = 0;
    } else if ((align & kAlignBottom) == kAlignBottom) {
        baseline = -l.descent;
    }
    // Escapement counts tenths of a degree anticlockwise, while Qt turns clockwise for positive
    // angles, hence the minus below. 900 makes the text run straight up.
    const double degrees = l.record.escapement / 10.0;
    QTransform transform;
    // Translating before rotating makes the text turn about its reference point; startX and
    // baseline are then offsets in the turned frame.
    transform.translate(at.x, at.y);
    transform.rotate(-degrees);

    if (dc.pathOpen) {
        QPainterPath path;
        for (std::size_t i = 0; i < l.glyphs.size(); ++i) {
            path.addText(QPointF(startX + l.offsets[i], baseline), l.font, l.glyphs[i]);
        }
        // Curves are flattened with the transform applied, so the figures are stored in device
        // coordinates.
        for (const QPolygonF& polygon : path.toSubpathPolygons(transform)) {
            Impl::Figure figure;
            figure.closed = true;
            for (const QPointF& p : polygon) {
                figure.points.push_back({p.x(), p.y()});
            }
            dc.path.push_back(std::move(figure));
        }
        dc.figureOpen = false;
    } else if (dc.image != nullptr && Reaches(dc, at, l.width + l.ascent + l.descent)) {
        QPainter painter(dc.image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        // The clip is in device pixels and must be set before the transform, because Qt reads a
        // clip region in the coordinates current at the call.
        if (dc.clip) {
            painter.setClipRegion(QtRegion(*dc.clip));
        }
        painter.setTransform(transform);
        // The background box is filled before the glyphs, under the same transform, so it turns
        // with the text.
        if (dc.backgroundMode == kBackOpaque) {
            painter.fillRect(QRect(startX, baseline - l.ascent, l.width, l.ascent + l.descent),
                             QtColour(ResolvedColour(dc, dc.backColour)));
        }
        painter.setFont(l.font);
        painter.setPen(QtColour(ResolvedColour(dc, dc.textColour)));
        for (std::size_t i = 0; i < l.glyphs.size(); ++i) {
            painter.drawText(QPointF(startX + l.offsets[i], baseline), l.glyphs[i]);
        }
    }
    if (update) {
        // Right-aligned text moves the position back by its width, so the next piece ends where
        // this one began; centred text leaves it in place.
        const int advance = (align & kAlignCentre) == kAlignLeft    ? l.width
                            : (align & kAlignCentre) == kAlignRight ? -l.width
                                                                    : 0;
        const double radians = degrees * std::numbers::pi / 180.0;
        auto moved = [](std::int32_t from, double by) { // saturating at the 32-bit range
            const double to = static_cast<double>(from) + std::round(by);
            return static_cast<std::int32_t>(std::clamp(to, -2147483648.0, 2147483647.0));
        };
        // The move follows the escapement, with y negated because it grows downwards: at 900 and
        // width 40, x stays and y drops by 40.
        dc.position = {moved(at.x, advance * std::cos(radians)),
                       moved(at.y, -advance * std::sin(radians))};
    }
    return true;
}

// Uses TextOut's layout but ignores the escapement, so the size is that of the unturned text.
// Empty text has width 0 and the font's full height; either pointer may be null.
bool Dc::GetTextExtent(const std::string& text, int* width, int* height) const {
    const Layout l = LayoutOf(State(), text);
    if (width != nullptr) {
        *width = l.width;
    }
    if (height != nullptr) {
        *height = l.ascent + l.descent;
    }
    return true;
}

bool Dc::GetTextMetrics(TextMetrics* metrics) const {
    if (metrics == nullptr) {
        return false;
    }
    const LogicalFont record = SelectedFont(State());
    const QFont font = RealiseFont(record, State().ppiY);
    const QFontMetrics m(font);
    TextMetrics t;
    t.ascent = m.ascent();
    t.descent = m.descent();
    t.height = t.ascent + t.descent;
    // The part of the cell height beyond the character height: 16 against 13 gives 3. It is held
    // at 0 when the realised font comes out smaller than asked.
    t.internalLeading = std::max(0, t.height - CharacterPixels(record, State().ppiY));
    t.externalLeading = std::max(0, m.leading());
    t.averageCharWidth = m.averageCharWidth();
    t.maxCharWidth = m.maxWidth();
    // Only two weights are reported: 600 and above count as 700, the rest as 400.
    t.weight = record.weight >= 600 ? 700 : 400;
    t.italic = record.italic != 0 ? 1 : 0;
    t.underlined = record.underline != 0 ? 1 : 0;
    t.struckOut = record.strikeOut != 0 ? 1 : 0;
    const bool mono = QFontInfo(font).fixedPitch();
    // The low bit is set for proportional fonts, not for fixed-pitch ones: the result is 0x36 for
    // fixed pitch and 0x27 otherwise.
    t.pitchAndFamily =
        static_cast<std::uint8_t>((mono ? 0x30 : 0x20) | (mono ? 0x00 : 0x01) | 0x02 | 0x04);
    t.charSet = record.charSet;
    *metrics = t;
    return true;
}

} // namespace platform
