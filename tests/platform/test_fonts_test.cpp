// The suite's own font configuration: fontconfig knows only the pinned faces, whatever fonts
// the machine has, so that measures of text are the same on every machine.
#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "platform/dc.h"
#include "platform/font.h"

namespace {

// The family and file fontconfig gives for a family name; config nullptr: the current one.
struct FaceMatch {
    std::string family;
    std::string file;
};

FaceMatch MatchFamily(FcConfig* config, const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FaceMatch match;
    if (found != nullptr) {
        FcChar8* text = nullptr;
        if (FcPatternGetString(found, FC_FAMILY, 0, &text) == FcResultMatch) {
            match.family = reinterpret_cast<const char*>(text);
        }
        if (FcPatternGetString(found, FC_FILE, 0, &text) == FcResultMatch) {
            match.file = reinterpret_cast<const char*>(text);
        }
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pattern);
    return match;
}

// Every family and every file of a configuration.
void FamiliesAndFiles(FcConfig* config, std::set<std::string>* families,
                      std::set<std::string>* files) {
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, nullptr);
    FcFontSet* set = FcFontList(config, all, objects);
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
        FcChar8* text = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &text) == FcResultMatch) {
            families->insert(reinterpret_cast<const char*>(text));
        }
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &text) == FcResultMatch) {
            files->insert(reinterpret_cast<const char*>(text));
        }
    }
    if (set != nullptr) {
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
}

std::string FileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

platform::LogicalFont Record(const char* face) {
    platform::LogicalFont f;
    f.height = -12;
    std::strncpy(f.faceName.data(), face, f.faceName.size() - 1);
    return f;
}

// What fontconfig and the program resolve the faces of the resources and settings to.
void ExpectThePinnedFaces() {
    struct Case {
        const char* name;
        const char* family;
        const char* file;
    };
    const Case cases[] = {
        {"Arial", "DejaVu Sans", "DejaVuSans.ttf"},
        {"Times New Roman", "DejaVu Sans", "DejaVuSans.ttf"},
        {"MS Sans Serif", "DejaVu Sans", "DejaVuSans.ttf"},
        {"Helvetica", "DejaVu Sans", "DejaVuSans.ttf"},
        {"sans-serif", "DejaVu Sans", "DejaVuSans.ttf"},
        {"serif", "DejaVu Sans", "DejaVuSans.ttf"},
        {"Courier New", "DejaVu Sans Mono", "DejaVuSansMono.ttf"},
        {"Courier", "DejaVu Sans Mono", "DejaVuSansMono.ttf"},
        {"monospace", "DejaVu Sans Mono", "DejaVuSansMono.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FaceMatch match = MatchFamily(nullptr, c.name);
        EXPECT_EQ(match.family, c.family);
        EXPECT_EQ(FileName(match.file), c.file);
        EXPECT_EQ(platform::RealisedFamily(Record(c.name)), c.family);
    }
}

TEST(TestFonts, OnlyThePinnedFacesAreKnown) {
    ASSERT_TRUE(platform::FontSetupProblem().empty()) << platform::FontSetupProblem();
    std::set<std::string> families;
    std::set<std::string> files;
    FamiliesAndFiles(nullptr, &families, &files);
    EXPECT_EQ(families, (std::set<std::string>{"DejaVu Sans", "DejaVu Sans Mono"}));
    std::set<std::string> names;
    for (const std::string& file : files) {
        names.insert(FileName(file));
    }
    EXPECT_EQ(names, (std::set<std::string>{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                            "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"}));
    ExpectThePinnedFaces();

    // The device lists them too, beside the generic names Qt always offers.
    platform::PrinterImageDevice printer(10, 10);
    std::set<std::string> listed;
    for (const platform::FontFamilyEntry& e : platform::EnumerateFontFamilies(printer, 1)) {
        if (e.family != "Sans Serif" && e.family != "Serif" && e.family != "Monospace") {
            listed.insert(e.family);
        }
    }
    EXPECT_EQ(listed, families);
}

// Run by ctest a second time in an environment whose fontconfig holds a face named "Arial".
TEST(TestFontsProbe, AnArialOfTheMachineIsNotSeen) {
    const char* machine = std::getenv("CORVALIND_ARIAL_FONTS");
    if (machine == nullptr) {
        GTEST_SKIP() << "needs the Arial folder of its own ctest run";
    }
    // The environment's configuration does offer the folder's "Arial".
    FcConfig* config = FcConfigCreate();
    ASSERT_TRUE(FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(machine), FcTrue));
    ASSERT_TRUE(FcConfigBuildFonts(config));
    const FaceMatch offered = MatchFamily(config, "Arial");
    FcConfigDestroy(config);
    EXPECT_EQ(offered.family, "Arial");
    EXPECT_EQ(FileName(offered.file), "Arial.ttf");

    // The suite's does not.
    std::set<std::string> families;
    std::set<std::string> files;
    FamiliesAndFiles(nullptr, &families, &files);
    EXPECT_EQ(families.count("Arial"), 0u);
    ExpectThePinnedFaces();
}

} // namespace
