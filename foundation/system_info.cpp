// System details on Linux: uname, the user's locale categories, /proc/meminfo and statvfs.
#include "foundation/system_info.h"

#include <langinfo.h>
#include <locale.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <sstream>

#include "foundation/number_text.h"
#include "platform/application.h"
#include "platform/dc.h"
#include "platform/draw_objects.h"
#include "platform/font.h"
#include "platform/printing.h"
#include "platform/screen.h"

namespace {

std::unique_ptr<TSystemInfo>& Record() {
    static std::unique_ptr<TSystemInfo> record;
    return record;
}

// The default printer's answer since the record's creation or last refresh; empty until asked.
std::optional<bool>& DefaultPrinterAnswer() {
    static std::optional<bool> answer;
    return answer;
}

// One category of the user's locale as the environment names it; "" when that locale is not
// installed or nl_langinfo has nothing.
std::string ReadLocaleItem(int categoryMask, nl_item item) {
    locale_t locale = newlocale(categoryMask, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return "";
    }
    const char* text = nl_langinfo_l(item, locale);
    std::string result = text != nullptr ? text : "";
    freelocale(locale);
    return result;
}

bool EqualsIgnoringAsciiCase(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// Leading decimal digits of text from *pos on; 0 when there are none.
std::int32_t ReadNumberAt(const std::string& text, std::size_t* pos) {
    std::int64_t value = 0;
    while (*pos < text.size() && text[*pos] >= '0' && text[*pos] <= '9') {
        value = value * 10 + (text[*pos] - '0');
        if (value > 0x7FFFFFFF) {
            value = 0x7FFFFFFF;
        }
        ++*pos;
    }
    return static_cast<std::int32_t>(value);
}

// Version fields from the kernel: release "6.1.0-18-amd64" gives 6, 1 and build 0.
void ReadVersion(TSystemInfo* info) {
    utsname names{};
    if (uname(&names) != 0) {
        return;
    }
    const std::string release = names.release;
    std::size_t pos = 0;
    info->osMajor = ReadNumberAt(release, &pos);
    if (pos < release.size() && release[pos] == '.') {
        ++pos;
    }
    info->osMinor = ReadNumberAt(release, &pos);
    if (pos < release.size() && release[pos] == '.') {
        ++pos;
    }
    info->osBuild = ReadNumberAt(release, &pos) & 0xFFFF;
    info->versionText = std::to_string(info->osMajor) + "." + std::to_string(info->osMinor) +
                        " (Build No: " + std::to_string(info->osBuild) + " - " + names.version +
                        ")";
    info->osKind = kOSKindNT50;
}

void ReadLocaleFlags(TSystemInfo* info) {
    const TUserLocaleFacts facts = UserLocaleSource()->Read();
    info->metric = !facts.measurementSystem.empty() && facts.measurementSystem[0] == '0' ? 1 : 0;
    info->decimalComma =
        !facts.decimalSeparator.empty() && facts.decimalSeparator[0] == ',' ? 1 : 0;
}

void ReadCountry(TSystemInfo* info) {
    const TUserLocaleFacts facts = UserLocaleSource()->Read();
    info->country = EqualsIgnoringAsciiCase(facts.countryName.substr(0, 256), "Japan") ? 4 : 1;
}

// The windowing system's facts are read where the process runs the windowing application, as
// the program does from its start; a process without one (a reader, a fuzz run) keeps the
// defaults rather than starting it.
void ReadMetrics(TSystemInfo* info) {
    if (!platform::HasApplication()) {
        return;
    }
    const platform::ScreenMetrics metrics = platform::PrimaryScreenMetrics();
    info->screenSize = {metrics.screenWidth, metrics.screenHeight};
    info->maximisedSize = {metrics.maximisedWidth, metrics.maximisedHeight};
    info->minimisedSize = {metrics.minimisedChildWidth, metrics.minimisedChildHeight};
}

void ReadColours(TSystemInfo* info) {
    if (!platform::HasApplication()) {
        return;
    }
    info->colourButtonFace = platform::SystemColour(platform::kColourButtonFace);
    info->colourButtonShadow = platform::SystemColour(platform::kColourButtonShadow);
    info->colourButtonHighlight = platform::SystemColour(platform::kColourButtonHighlight);
    info->colourButtonText = platform::SystemColour(platform::kColourButtonText);
    info->colourMenu = platform::SystemColour(platform::kColourMenu);
    info->colourHighlight = platform::SystemColour(platform::kColourHighlight);
}

// Steps that a refresh repeats: locale flags, separator state, colours; the default printer
// is asked again when next wanted.
void ReadChangingFacts(TSystemInfo* info) {
    ReadLocaleFlags(info);
    SetDecimalCommaAccepted(info->decimalComma != 0);
    ReadColours(info);
    DefaultPrinterAnswer().reset();
}

// "MemTotal:  16314568 kB" lines of /proc/meminfo, in bytes; 0 for a missing key.
std::uint64_t MeminfoBytes(const std::string& meminfo, const char* key) {
    const std::string prefix = std::string("\n") + key + ":";
    const std::string text = "\n" + meminfo;
    const std::size_t at = text.find(prefix);
    if (at == std::string::npos) {
        return 0;
    }
    std::istringstream line(text.substr(at + prefix.size(), 64));
    std::uint64_t kilobytes = 0;
    line >> kilobytes;
    return kilobytes * 1024;
}

std::string ReadWholeFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TUserLocaleFacts ReadUserLocale() {
    TUserLocaleFacts facts;
    facts.decimalSeparator = ReadLocaleItem(LC_NUMERIC_MASK, RADIXCHAR);
    facts.countryName = ReadLocaleItem(LC_IDENTIFICATION_MASK, _NL_IDENTIFICATION_TERRITORY);
    // glibc's measurement item is one byte: 1 metric, 2 U.S.
    const std::string measurement =
        ReadLocaleItem(LC_MEASUREMENT_MASK, _NL_MEASUREMENT_MEASUREMENT);
    if (!measurement.empty()) {
        facts.measurementSystem = measurement[0] == 2 ? "1" : "0";
    }
    return facts;
}

TServiceSeam<TUserLocaleSource>& UserLocaleSource() {
    static TServiceSeam<TUserLocaleSource> seam;
    return seam;
}

int CreateSystemInfo() {
    std::unique_ptr<TSystemInfo> info(new (std::nothrow) TSystemInfo);
    if (!info) {
        return 0;
    }
    ReadVersion(info.get());
    info->guiFontId = info->osKind == kOSKindNT351 ? 13 : 17;
    ReadCountry(info.get());
    ReadMetrics(info.get());
    // The numeric conversions never use the process locale (see number_text.h), so unlike the
    // classic record nothing is switched here: the flags alone carry the user's separator.
    ReadChangingFacts(info.get());
    Record() = std::move(info);
    return 1;
}

const TSystemInfo& GetTheSystemInfo() {
    if (!Record()) {
        CreateSystemInfo();
    }
    if (!Record()) {
        static const TSystemInfo defaults;
        return defaults;
    }
    return *Record();
}

void UpdateSystemInfo() {
    if (Record()) {
        RefreshSystemInfo();
    } else {
        CreateSystemInfo();
    }
}

void RefreshSystemInfo() {
    if (Record()) {
        ReadChangingFacts(Record().get());
    }
}

void DestroySystemInfo() {
    Record().reset();
    DefaultPrinterAnswer().reset();
}

bool SystemHasDefaultPrinter() {
    if (!DefaultPrinterAnswer()) {
        DefaultPrinterAnswer() = platform::HasApplication() && platform::HasDefaultPrinter();
    }
    return *DefaultPrinterAnswer();
}

std::string GetOSName(std::int32_t osKind) {
    switch (osKind) {
    case kOSKindNT351:
        return "NT 3.51";
    case kOSKindNT40:
        return "NT 4.0";
    case kOSKindWindows95:
        return "Windows 95";
    case kOSKindWindows98:
        return "Windows 98";
    case kOSKindNT50:
        return "NT 5.0";
    default:
        return "";
    }
}

std::string GetOSName() {
    return GetOSName(GetTheSystemInfo().osKind);
}

bool HasVideoForWindows() {
    return GetTheSystemInfo().osKind != kOSKindNT351;
}

std::int32_t GetDllVersion(const std::string& /*fileName*/) {
    return 0;
}

int GetMemoryStatus(TMemoryInfo* memory) {
    *memory = TMemoryInfo();
    const std::string meminfo = ReadWholeFile("/proc/meminfo");
    memory->totalPhysical = MeminfoBytes(meminfo, "MemTotal");
    memory->availablePhysical = MeminfoBytes(meminfo, "MemAvailable");
    if (memory->availablePhysical == 0) { // kernels before 3.14 lack MemAvailable
        memory->availablePhysical = MeminfoBytes(meminfo, "MemFree");
    }
    if (memory->availablePhysical > memory->totalPhysical) {
        memory->availablePhysical = memory->totalPhysical;
    }
    if (memory->totalPhysical > 0) {
        memory->memoryLoad = static_cast<std::uint32_t>(
            (memory->totalPhysical - memory->availablePhysical) * 100 / memory->totalPhysical);
    }
    memory->totalPageFile = MeminfoBytes(meminfo, "SwapTotal");
    memory->availablePageFile = MeminfoBytes(meminfo, "SwapFree");

    // The address space: the process limit when one is set, else the 47-bit user space.
    rlimit limit{};
    std::uint64_t addressSpace = std::uint64_t(1) << 47;
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        addressSpace = limit.rlim_cur;
    }
    memory->totalVirtual = addressSpace;
    const std::uint64_t used = MeminfoBytes(ReadWholeFile("/proc/self/status"), "VmSize");
    memory->availableVirtual = used < addressSpace ? addressSpace - used : 0;
    return 1;
}

int GetFreeDiskSpace(const std::string& path, std::uint64_t* bytes) {
    *bytes = 0;
    // A path that does not exist yet (a file about to be saved) is measured by its folder.
    std::string folder = path.empty() ? "." : path;
    for (;;) {
        struct statvfs disk {};
        if (statvfs(folder.c_str(), &disk) == 0) {
            *bytes = static_cast<std::uint64_t>(disk.f_bavail) *
                     static_cast<std::uint64_t>(disk.f_frsize);
            return 1;
        }
        if (errno != ENOENT && errno != ENOTDIR) {
            return 0;
        }
        while (folder.size() > 1 && folder.back() == '/') {
            folder.pop_back();
        }
        const std::size_t slash = folder.rfind('/');
        if (slash == std::string::npos) {
            if (folder == ".") {
                return 0;
            }
            folder = ".";
        } else if (slash == 0) {
            if (folder == "/") {
                return 0;
            }
            folder = "/";
        } else {
            folder.resize(slash);
        }
    }
}

std::uint64_t FreeDiskBytes(const std::string& path) {
    std::uint64_t bytes = 0;
    GetFreeDiskSpace(path, &bytes);
    return bytes;
}

int GetFreeDiskSpaceParts(const std::string& path, std::uint32_t* low, std::uint32_t* high) {
    std::uint64_t bytes = 0;
    const int ok = GetFreeDiskSpace(path, &bytes);
    *low = static_cast<std::uint32_t>(bytes & 0xFFFFFFFFu);
    *high = static_cast<std::uint32_t>(bytes >> 32);
    return ok;
}

bool GetStockGuiFont(LogicalFont* font) {
    platform::LogicalFont stock;
    if (font == nullptr ||
        !platform::GetFontRecord(platform::GetStockObject(GetTheSystemInfo().guiFontId), &stock)) {
        return false;
    }
    font->height = stock.height;
    font->width = stock.width;
    font->escapement = stock.escapement;
    font->orientation = stock.orientation;
    font->weight = stock.weight;
    font->italic = stock.italic;
    font->underline = stock.underline;
    font->strikeOut = stock.strikeOut;
    font->charSet = stock.charSet;
    font->outPrecision = stock.outPrecision;
    font->clipPrecision = stock.clipPrecision;
    font->quality = stock.quality;
    font->pitchAndFamily = stock.pitchAndFamily;
    font->faceName = stock.faceName;
    return true;
}
