// Hulls of several surfaces as the sample writer makes them (flat end caps, a transom, flat
// panels with a chine, two surfaces bonded at midships, topsides), each opened from the command
// line and measured through Measure Hull, against its closed form: the volume, LCB and KB the
// trapezoid rule gives over the exact sectional areas and their moments. Design frames: x
// forward, z growing downward, DWL at z 0, the keel at the baseline.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

#include "design/design_state.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "engine/analysis_engine.h"
#include "engine/hull_record.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "sections/hull_section_set.h"
#include "tests/app/menu_commands.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_session.h"
#include "tests/document/dialog_fixture.h"
#include "tests/support/dialog_answers.h"

namespace {

TOndrelDocument& Document() {
    return TheOndrelApp()->Document();
}

std::string SamplePath(const std::string& name) {
    return std::string(CORVALIND_SOURCE_DIR) + "/samples/" + name;
}

// Measure Hull with n sections over every surface.
void MeasureHull(int n) {
    QueueDialogAnswer(
        192,
        [n](platform::Window* w) {
            TypeAndLeave(w, 1059, std::to_string(n), 1082);
            ASSERT_TRUE(platform::ClickControl(w, 1099)); // Measure all
        },
        platform::kIdOk);
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandMeasureHull));
}

// A hull form: its perpendiculars, its draught and, at x, the immersed sectional area and
// its first moment about the waterline (depth down positive), both sides.
struct THullForm {
    const char* file;
    double aft, fore, draft;
    double (*area)(double x);
    double (*moment)(double x);
};

// The Wigley hull, L 100, B 10, T 6.25: A = (2/3) B T f(x), M = B T^2 f(x) / 4 with
// f = 1 - (2x/L)^2.
double WigleyArea(double x) {
    return 2.0 / 3.0 * 10.0 * 6.25 * (1.0 - (x / 50.0) * (x / 50.0));
}
double WigleyMoment(double x) {
    return 10.0 * 6.25 * 6.25 / 4.0 * (1.0 - (x / 50.0) * (x / 50.0));
}
// The box, B 12, T 4.
double BoxArea(double) {
    return 12.0 * 4.0;
}
double BoxMoment(double) {
    return 12.0 * 4.0 * 4.0 / 2.0;
}
// The hard chine: chine half breadth a = 5 (1 - (x + 30) / 60) at 2 m depth, keel at 3 m; a
// rectangle 2a x 2 over a triangle of base 2a and height 1, its centroid a third of its height
// below the chine.
double ChineHalfBreadth(double x) {
    return 5.0 * (1.0 - (x + 30.0) / 60.0);
}
double ChineArea(double x) {
    return ChineHalfBreadth(x) * (2.0 * 2.0 + 1.0);
}
double ChineMoment(double x) {
    const double a = ChineHalfBreadth(x);
    return 2.0 * a * 2.0 * 1.0 + a * 1.0 * (2.0 + 1.0 / 3.0);
}

void PrintTo(const THullForm& form, std::ostream* out) {
    *out << form.file;
}

const THullForm kForms[] = {
    {"wigley.tld", -50.0, 50.0, 6.25, WigleyArea, WigleyMoment},
    {"box_barge.tld", -30.0, 30.0, 4.0, BoxArea, BoxMoment},
    {"wigley_transom.tld", -40.0, 50.0, 6.25, WigleyArea, WigleyMoment},
    {"hard_chine.tld", -30.0, 30.0, 3.0, ChineArea, ChineMoment},
    {"wigley_split.tld", -50.0, 50.0, 6.25, WigleyArea, WigleyMoment},
    {"wigley_topsides.tld", -50.0, 50.0, 6.25, WigleyArea, WigleyMoment},
};

// The trapezoid rule over n sections from AP to FP: volume, LCB aft of the FP and KB.
struct TTrapezoid {
    double volume = 0.0, lcbFromFore = 0.0, kb = 0.0;
};

TTrapezoid Trapezoid(const THullForm& form, int n) {
    const double dx = (form.fore - form.aft) / (n - 1);
    double volume = 0.0, momentX = 0.0, momentZ = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = form.aft + i * dx;
        const double w = (i == 0 || i == n - 1 ? 0.5 : 1.0) * dx;
        volume += w * form.area(x);
        momentX += w * (form.fore - x) * form.area(x);
        momentZ += w * form.moment(x);
    }
    return {volume, momentX / volume, form.draft - momentZ / volume};
}

class RealHulls : public testing::TestWithParam<THullForm> {};

TEST_P(RealHulls, MeasuredOnTheTrapezoidValueOverExactSections) {
    const THullForm& form = GetParam();
    RunOnDesignFile(SamplePath(form.file), [&] {
        for (int n : {11, 21, 41}) {
            SCOPED_TRACE(n);
            ASSERT_NO_FATAL_FAILURE(MeasureHull(n));
            ASSERT_EQ(Document().Flags().HullMeasured, 1);
            EXPECT_EQ(HullSectionCount(), n);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateMappedSections));
            const THullRecord& hull = Document().Engine().WorkingHull();
            const TTrapezoid expected = Trapezoid(form, n);
            const double length = form.fore - form.aft;
            EXPECT_EQ(hull.sectionCount, n);
            EXPECT_NEAR(hull.volume, expected.volume, 3e-4 * expected.volume);
            EXPECT_NEAR(hull.lcb, expected.lcbFromFore, 1e-4 * length);
            EXPECT_NEAR(form.draft + hull.zB, expected.kb, 2e-3 * expected.kb);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(SampleForms, RealHulls, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<THullForm>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::string camel;
                             bool up = true;
                             for (char c : name) {
                                 if (c == '_') {
                                     up = true;
                                 } else {
                                     camel += up ? static_cast<char>(std::toupper(c)) : c;
                                     up = false;
                                 }
                             }
                             return camel;
                         });

} // namespace
