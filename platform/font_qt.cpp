// Fonts over QFont, the pinned DejaVu faces found through fontconfig, and MulDiv.
#include "platform/font.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/application.h"
#include "platform/dc.h"
#include "platform/object_table.h"
#include "platform/qt_font.h"

namespace platform {
namespace {

const char* const kSans = "DejaVu Sans";
const char* const kMono = "DejaVu Sans Mono";
constexpr int kMaxCharacterPixels = 16384; // beyond any page; stored records can hold anything

// Whether fontconfig lists a file of one style of a family.
bool HasFontFile(const char* family, const char* style) {
    bool found = false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    if (set != nullptr) {
        for (int i = 0; i < set->nfont && !found; ++i) {
            FcChar8* file = nullptr;
            found = FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch;
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

struct FontSetup {
    bool done = false;
    std::string problem;
};

FontSetup& TheSetup() {
    static FontSetup setup;
    return setup;
}

int CountPinnedFaces() {
    int found = 0;
    for (const char* family : {kSans, kMono}) {
        for (const char* style : {"Book", "Bold"}) {
            if (HasFontFile(family, style)) {
                ++found;
            }
        }
    }
    return found;
}

// The faces looked for on a worker begun at the program's start: fontconfig's first use reads
// its configuration and caches, which the start need not wait for. Once the application exists
// the worker also fills Qt's font database (shared by all threads), which the first font use
// would otherwise fill on the program's thread. Never destroyed, so that no static destruction
// meets a running worker.
struct FaceSearch {
    std::thread worker;
    std::mutex lock;
    std::condition_variable changed;
    bool counted = false;     // the faces were looked for: found holds the answer
    int found = 0;
    bool applicationMade = false;
    bool ending = false;
};

FaceSearch& TheSearch() {
    static auto* search = new FaceSearch;
    return *search;
}

void SearchFaces(FaceSearch& search) {
    const int found = CountPinnedFaces();
    std::unique_lock<std::mutex> held(search.lock);
    search.found = found;
    search.counted = true;
    search.changed.notify_all();
    search.changed.wait(held, [&search] { return search.applicationMade || search.ending; });
    if (search.ending) {
        return;
    }
    held.unlock();
    (void)QFontDatabase::families(); // fills the database
    // The fallback families of the fonts the start measures first (kept by the database, while
    // font engines are kept per thread): the dialogs', the application's and the grids'.
    (void)QFontMetrics(DialogFont(std::string(), 8)).horizontalAdvance(QStringLiteral("Ab"));
    (void)QFontMetrics(QGuiApplication::font()).horizontalAdvance(QStringLiteral("Ab"));
    (void)QFontMetrics(DefaultGridFont()).lineSpacing();
}

// At the first font use: the package's faces looked for, or the one message. Qt's font
// database reads the same fontconfig set, so the faces found need no registering.
void EnsureFonts() {
    FontSetup& setup = TheSetup();
    if (setup.done) {
        return;
    }
    setup.done = true;
    EnsureApplication();
    FaceSearch& search = TheSearch();
    int found = 0;
    if (search.worker.joinable()) {
        std::unique_lock<std::mutex> held(search.lock);
        search.changed.wait(held, [&search] { return search.counted; });
        found = search.found;
    } else {
        found = CountPinnedFaces();
    }
    if (found < 4) {
        setup.problem = "Corvalind needs the fonts-dejavu-core package: DejaVu Sans and DejaVu "
                        "Sans Mono (regular and bold) were not found, so text cannot be drawn "
                        "at its proper size.";
        std::fprintf(stderr, "%s\n", setup.problem.c_str());
    }
}

std::string FaceText(const LogicalFont& font) {
    const auto end = std::find(font.faceName.begin(), font.faceName.end(), '\0');
    return std::string(font.faceName.begin(), end);
}

bool SameFace(const std::string& a, const char* b) {
    return QString::fromLatin1(a.c_str()).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool WantsMono(const LogicalFont& font) {
    return (font.pitchAndFamily & 0x03) == 1 || (font.pitchAndFamily & 0xF0) == 0x30;
}

} // namespace

std::string ResolvedFamily(const LogicalFont& font) {
    EnsureFonts();
    const std::string face = FaceText(font);
    static const char gothic[] = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";
    for (const char* standard : {"System", "Arial", "Symbol", "Small Fonts", "MS Sans Serif"}) {
        if (SameFace(face, standard)) {
            return kSans;
        }
    }
    if (face == gothic) {
        return kSans;
    }
    if (SameFace(face, "Courier New") || SameFace(face, "Courier")) {
        return kMono;
    }
    if (!face.empty()) {
        // Face names are Windows-1252; their letters are the Latin-1 ones.
        const QString name = QString::fromLatin1(face.c_str());
        for (const QString& family : QFontDatabase::families()) {
            if (family.compare(name, Qt::CaseInsensitive) == 0) {
                return family.toStdString();
            }
        }
    }
    return WantsMono(font) ? kMono : kSans;
}

int CharacterPixels(const LogicalFont& font, int pixelsPerInchY) {
    double pixels = 0.0;
    if (font.height < 0) {
        pixels = -static_cast<double>(font.height);
    } else if (font.height == 0) {
        pixels = MulDiv(9, pixelsPerInchY, 72);
    } else {
        // A cell height: scaled by the face's character height per cell.
        QFont probe(QString::fromStdString(ResolvedFamily(font)));
        probe.setPixelSize(1000);
        probe.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(probe);
        pixels = font.height * 1000.0 / (metrics.ascent() + metrics.descent());
    }
    return static_cast<int>(std::lround(std::clamp(pixels, 1.0, double(kMaxCharacterPixels))));
}

void StartFaceSearch() {
    FaceSearch& search = TheSearch();
    if (TheSetup().done || search.worker.joinable()) {
        return;
    }
    try {
        search.worker = std::thread([&search] { SearchFaces(search); });
    } catch (const std::system_error&) {
        // no worker: the first font use looks for the faces itself
    }
}

void FaceSearchMayFillDatabase() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return; // the database needs the application
    }
    FaceSearch& search = TheSearch();
    const std::lock_guard<std::mutex> held(search.lock);
    search.applicationMade = true;
    search.changed.notify_all();
}

void WaitForFaceSearch() {
    FaceSearch& search = TheSearch();
    if (!search.worker.joinable()) {
        return;
    }
    {
        const std::lock_guard<std::mutex> held(search.lock);
        search.ending = true;
        search.changed.notify_all();
    }
    search.worker.join();
}

QFont RealiseFont(const LogicalFont& font, int pixelsPerInchY) {
    EnsureFonts();
    QFont q(QString::fromStdString(ResolvedFamily(font)));
    q.setPixelSize(CharacterPixels(font, pixelsPerInchY));
    q.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    q.setItalic(font.italic != 0);
    q.setUnderline(font.underline != 0);
    q.setStrikeOut(font.strikeOut != 0);
    q.setKerning(false);
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoFontMerging));
    return q;
}

std::string RealisedFamily(const LogicalFont& font) {
    return QFontInfo(RealiseFont(font, 96)).family().toStdString();
}

ObjectHandle CreateFontObject(const LogicalFont& font) {
    ObjectRecord r;
    r.kind = ObjectKind::kFont;
    r.font = font;
    return AddObject(std::move(r));
}

bool GetFontRecord(ObjectHandle font, LogicalFont* record) {
    const ObjectRecord* r = FindObject(font, ObjectKind::kFont);
    if (r == nullptr || record == nullptr) {
        return false;
    }
    *record = r->font;
    return true;
}

std::string FontSetupProblem() {
    EnsureFonts();
    return TheSetup().problem;
}

std::vector<FontFamilyEntry> EnumerateFontFamilies(const Dc& device, std::uint8_t charSet) {
    EnsureFonts();
    std::vector<FontFamilyEntry> out;
    const bool printer = device.Technology() == kTechRasterPrinter;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        FontFamilyEntry e;
        e.family = family.toStdString();
        e.script = "Western";
        e.charSet = charSet == 1 ? 0 : charSet; // the default set lists the ANSI one
        e.pitchAndFamily = QFontDatabase::isFixedPitch(family) ? 0x31 : 0x22;
        e.kindBits = (QFontDatabase::isScalable(family) ? 0x200u : 0u) | (printer ? 0x100u : 0u);
        out.push_back(std::move(e));
    }
    return out;
}

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) {
        return -1;
    }
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t divisor = c;
    std::int64_t q = product / divisor;
    const std::int64_t r = product % divisor;
    // Round half away from zero: compare twice the remainder with the divisor.
    if (r != 0 && 2 * (r < 0 ? -r : r) >= (divisor < 0 ? -divisor : divisor)) {
        q += ((product < 0) != (divisor < 0)) ? -1 : 1;
    }
    if (q < std::numeric_limits<std::int32_t>::min() ||
        q > std::numeric_limits<std::int32_t>::max()) {
        return -1;
    }
    return static_cast<std::int32_t>(q);
}

} // namespace platform
