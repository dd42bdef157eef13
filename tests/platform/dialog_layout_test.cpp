// Every dialog template of the resources laid out in dialog units on a font, as the platform
// lays them out: the dialog's own font (the suite's pinned sans face at the template's size)
// and the sans face at 10 points, the size desktops give their dialogs. Each label's text
// (static texts, group box titles, check boxes and radio buttons), measured here on that
// font, fits its control, and every shown control lies inside its dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/font.h"
#include "platform/resources.h"

namespace {

constexpr const char* kFace = "DejaVu Sans";
constexpr int kDesktopPoints = 10;

platform::LogicalFont FaceOfPixels(int pixels) {
    platform::LogicalFont f;
    f.height = -pixels;
    std::strncpy(f.faceName.data(), kFace, f.faceName.size() - 1);
    return f;
}

// Texts measured on one font.
class Ruler {
public:
    explicit Ruler(int pixels) : font(FaceOfPixels(pixels)) {
        previous = device.SelectObject(font.Get());
        int width = 0;
        device.GetTextExtent("X", &width, &lineHeight);
    }
    ~Ruler() { device.SelectObject(previous); }
    Ruler(const Ruler&) = delete;
    Ruler& operator=(const Ruler&) = delete;

    int Width(const std::string& text) {
        int width = 0;
        int height = 0;
        device.GetTextExtent(text, &width, &height);
        return width;
    }
    int LineHeight() const { return lineHeight; }
    // The lines of a text broken at blanks to a width, as a word-wrapping label breaks it; a
    // word wider than the width stands on a line of its own.
    std::vector<std::string> Wrapped(const std::string& text, int width) {
        std::vector<std::string> lines;
        std::istringstream words(text);
        std::string word;
        std::string line;
        while (words >> word) {
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && Width(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    platform::ImageDevice device{8, 8};
    platform::Font font;
    platform::ObjectHandle previous{};
    int lineHeight = 0;
};

// A control's text as shown: "&&" is an ampersand, a lone "&" marks the mnemonic.
std::string ShownText(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

bool Has(const platform::DialogControl& c, const char* term) {
    for (const std::string& name : c.styleNames) {
        if (name == term) {
            return true;
        }
    }
    return false;
}

bool IsLabel(const platform::DialogControl& c) {
    return c.kind == "LTEXT" || c.kind == "CTEXT" || c.kind == "RTEXT" ||
           (c.kind == "CONTROL" && c.className == "Static" && !Has(c, "SS_BITMAP") &&
            !Has(c, "SS_ICON") && !Has(c, "SS_ETCHEDHORZ"));
}

// A check box or a radio button: its mark, then its text.
bool IsMarkedButton(const platform::DialogControl& c) {
    for (const char* kind : {"CHECKBOX", "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON",
                             "STATE3", "AUTO3STATE"}) {
        if (c.kind == kind || (c.kind == "CONTROL" && Has(c, (std::string("BS_") + kind).c_str()))) {
            return true;
        }
    }
    return c.kind == "CONTROL" && Has(c, "BS_3STATE");
}

bool IsGroupBox(const platform::DialogControl& c) {
    return c.kind == "GROUPBOX" || (c.kind == "CONTROL" && Has(c, "BS_GROUPBOX"));
}

// The layout of every template on its own font size (points 0) or on the size given: the
// problems found, one line each.
std::vector<std::string> LayoutProblems(int points) {
    std::vector<std::string> problems;
    for (const platform::DialogTemplate& t : platform::LoadedResources().dialogs) {
        const int pointSize = points > 0 ? points : t.fontSize > 0 ? t.fontSize : 8;
        Ruler ruler(platform::MulDiv(pointSize, 96, 72));
        const platform::DialogBaseUnits units =
            platform::MeasureDialogBaseUnits(t.fontName, pointSize);
        const auto px = [&](int dlu) { return platform::MulDiv(dlu, units.x, 4); };
        const auto py = [&](int dlu) { return platform::MulDiv(dlu, units.y, 8); };
        const std::string where = "dialog " + std::to_string(t.id) + " (" + t.caption + ") ";
        for (const platform::DialogControl& c : t.controls) {
            const std::string what = where + c.kind + " " + std::to_string(c.id) + " \"" +
                                     c.text + "\": ";
            if (Has(c, "NOT WS_VISIBLE")) {
                continue; // never shown
            }
            if (c.x < 0 || c.y < 0 || c.x + c.width > t.width ||
                (c.kind != "COMBOBOX" && c.y + c.height > t.height)) {
                problems.push_back(what + "outside the dialog");
            }
            const std::string text = ShownText(c.text);
            if (text.empty()) {
                continue;
            }
            const int width = px(c.width);
            if (IsLabel(c)) {
                const std::vector<std::string> lines = ruler.Wrapped(text, width);
                const int room = std::max(1, py(c.height) / ruler.LineHeight());
                for (const std::string& line : lines) {
                    if (ruler.Width(line) > width) {
                        problems.push_back(what + "\"" + line + "\" is " +
                                           std::to_string(ruler.Width(line)) + " of " +
                                           std::to_string(width) + " pixels");
                    }
                }
                if (static_cast<int>(lines.size()) > room) {
                    problems.push_back(what + std::to_string(lines.size()) + " lines in room for " +
                                       std::to_string(room) + "; on one line " +
                                       std::to_string(ruler.Width(text)) + " of " +
                                       std::to_string(width) + " pixels");
                }
            } else if (IsMarkedButton(c)) {
                // the mark about a line high and the gap after it
                const int needed = ruler.Width(text) + ruler.LineHeight() + 6;
                if (needed > width) {
                    problems.push_back(what + "text and mark need " + std::to_string(needed) +
                                       " of " + std::to_string(width) + " pixels");
                }
            } else if (IsGroupBox(c)) {
                // the title stands inset by about a character from either side of the frame
                const int needed = ruler.Width(text) + 2 * units.x;
                if (needed > width) {
                    problems.push_back(what + "title needs " + std::to_string(needed) + " of " +
                                       std::to_string(width) + " pixels");
                }
            }
        }
    }
    return problems;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The dialogs' own font resolves to the pinned face; without it there is nothing to measure.
bool DialogFaceIsPinned() {
    platform::LogicalFont dialogFont;
    dialogFont.height = -11;
    std::strncpy(dialogFont.faceName.data(), "MS Sans Serif", dialogFont.faceName.size() - 1);
    return platform::RealisedFamily(dialogFont) == kFace &&
           platform::RealisedFamily(FaceOfPixels(13)) == kFace;
}

TEST(DialogLayout, LabelsFitAndControlsLieInsideInTheDialogsOwnFont) {
    if (!DialogFaceIsPinned()) {
        // CI installs the face: there a missing one is a broken font pinning, not a machine's
        if (std::getenv("CI") != nullptr) {
            FAIL() << kFace << " is not installed or not pinned";
        }
        GTEST_SKIP() << kFace << " is not installed";
    }
    ASSERT_GT(platform::LoadedResources().dialogs.size(), 50u);
    const std::vector<std::string> problems = LayoutProblems(0);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(DialogLayout, LabelsFitAndControlsLieInsideAtTenPoints) {
    if (!DialogFaceIsPinned()) {
        // CI installs the face: there a missing one is a broken font pinning, not a machine's
        if (std::getenv("CI") != nullptr) {
            FAIL() << kFace << " is not installed or not pinned";
        }
        GTEST_SKIP() << kFace << " is not installed";
    }
    const std::vector<std::string> problems = LayoutProblems(kDesktopPoints);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

} // namespace
