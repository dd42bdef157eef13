// The Data Export dialog as a person uses it: what it opens with after a reset and for a
// format code, the geometry radios each format allows, the scale from the list, typed or
// refused, the unit factor of the display unit, and the save-file dialog cancelled.
#include "exchange/data_export_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>

#include "exchange/exchange_modules.h"
#include "exchange/export_state.h"
#include "foundation/display_units.h"
#include "foundation/registry.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "printing/scale_list.h"
#include "tests/document/dialog_fixture.h" // ExpectRefusedAndKept
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kTemplate = 3900;
constexpr int kMessage = 3903;
constexpr int kClipboardRadio = 3905;
constexpr int kPicture = 3906;
constexpr int kPageFile = 3907;
constexpr int kIges3D = 3909;
constexpr int kDxf2D = 3910;
constexpr int kDxf3D = 3911;
constexpr int kRib = 3912;
constexpr int kMetafile = 3913;
constexpr int kVrml = 3914;
constexpr int kScaleField = 3918;
constexpr int kLineEnds[] = {3921, 3922, 3923};
constexpr int kGeometry[] = {3925, 3926, 3927, 3928, 3929}; // Polylines .. NURBS surfaces
constexpr int kOneToFifty = 8;                                 // list position

const char* const kPath = "/tmp/view.dxf";

platform::ControlView Control(platform::Window* w, int id) {
    return platform::ProbeControl(w, id);
}

// The geometry radios enabled, as a string of 0 and 1 in the order Polylines .. NURBS
// surfaces, and the one checked (0 for none).
std::string EnabledGeometry(platform::Window* w) {
    std::string s;
    for (const int id : kGeometry) {
        s += Control(w, id).enabled ? '1' : '0';
    }
    return s;
}
int CheckedGeometry(platform::Window* w) {
    for (int k = 0; k < 5; ++k) {
        if (Control(w, kGeometry[k]).check != 0) {
            return k + 1;
        }
    }
    return 0;
}

class DataExportDialog : public testing::Test {
protected:
    void SetUp() override {
        TRegistry::DeleteTree("Scales");
        GetScaleList().Load();
        ResetExchangeModules();
        SetLengthUnit(kLengthMetres);
        BuildExportGeometryTable(&table);
    }
    void TearDown() override {
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        SetLengthUnit(kLengthMetres);
        ResetExchangeModules();
    }
    // The dialog answered by fill and the button; true after OK.
    bool Run(const std::function<void(platform::Window*)>& fill, int button) {
        QueueDialogAnswer(kTemplate, fill, button);
        return RunDataExportDialog("Export to File:", &scale, &unit, &view3D, &table);
    }

    TExportGeometryTable table;
    double scale = 1.0;
    std::int32_t unit = kLengthMetres;
    std::int32_t view3D = 7; // neither 0 nor 1 until OK writes it
};

TEST_F(DataExportDialog, FormatsChooseTheirGeometryTypes) {
    struct Case {
        const char* name;
        TExportFormat opening;    // the export state's format at opening
        int click;                // a format radio clicked, 0 none
        std::string enabled;      // geometry radios enabled afterwards
        int checked;              // the geometry radio checked
        bool lineEnds;            // line-end radios enabled
        int checkedFormat;        // the format radio checked
    };
    const Case cases[] = {
        {"first export: 2D DXF with polylines", TExportFormat::dxf2D, 0, "10000", 1, true, kDxf2D},
        {"VRML leaves polylines for 3D Faces", TExportFormat::dxf2D, kVrml, "00110", 3, true,
         kVrml},
        {"3D IGES keeps polylines", TExportFormat::dxf2D, kIges3D, "10001", 1, true, kIges3D},
        {"3D DXF", TExportFormat::dxf2D, kDxf3D, "10110", 1, true, kDxf3D},
        {"RenderMan opens on the hidden RIB radio", TExportFormat::renderMan, 0, "00001", 5, false,
         kRib},
        {"PostScript opens on the page file", TExportFormat::postScript, 0, "10000", 1, false,
         kPageFile},
        {"the clipboard opens on the picture", TExportFormat::clipboard, 0, "10000", 1, false,
         kPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetExportState();
        ExportState().format = c.opening;
        EXPECT_FALSE(Run(
            [&c](platform::Window* w) {
                if (c.click != 0) {
                    ASSERT_TRUE(platform::ClickControl(w, c.click));
                }
                EXPECT_EQ(Control(w, c.checkedFormat).check, 1);
                EXPECT_EQ(EnabledGeometry(w), c.enabled);
                EXPECT_EQ(CheckedGeometry(w), c.checked);
                for (const int id : kLineEnds) {
                    EXPECT_EQ(Control(w, id).enabled, c.lineEnds) << id;
                }
                EXPECT_EQ(Control(w, kLineEnds[1]).check, 1);
                EXPECT_EQ(Control(w, kMessage).text, "Export to File:");
                for (const int hidden : {kPicture, kPageFile, kRib}) {
                    EXPECT_FALSE(Control(w, hidden).visible) << hidden;
                }
                EXPECT_TRUE(Control(w, kMetafile).visible);
                EXPECT_FALSE(Control(w, kMetafile).enabled);
                // the clipboard radio lies below every control the dialog shows
                EXPECT_GT(Control(w, kClipboardRadio).rect.top,
                          Control(w, platform::kIdOk).rect.bottom);
            },
            platform::kIdCancel));
        EXPECT_EQ(ExportState().format, c.opening); // Cancel writes nothing
        EXPECT_EQ(view3D, 7);
    }
}

TEST_F(DataExportDialog, OkWritesTheChoicesAndNamesTheFile) {
    GetScaleList().SetCurrentIndex(kOneToFifty);
    EXPECT_TRUE(Run(
        [](platform::Window* w) {
            EXPECT_EQ(Control(w, kScaleField).text, "50.000");
            ASSERT_TRUE(platform::ClickControl(w, kVrml));
            ASSERT_TRUE(platform::ClickControl(w, kLineEnds[2]));
            QueueFileAnswer("save", kPath);
        },
        platform::kIdOk));
    const TExportState& s = ExportState();
    EXPECT_EQ(s.format, TExportFormat::vrml);
    EXPECT_EQ(s.threeD, 1);
    EXPECT_EQ(s.geometryTypes[9], 3); // 3D Faces
    EXPECT_DOUBLE_EQ(s.scale, 0.02);
    EXPECT_DOUBLE_EQ(scale, 0.02);
    EXPECT_EQ(s.lineEndCode, 3);
    EXPECT_EQ(view3D, 1);
    EXPECT_EQ(s.outputFile.GetFullPath(), kPath);
    EXPECT_EQ(platform::LastModalText(), "to Vrml file");
    std::int32_t type = 0;
    GetExportGeometryType(&type);
    EXPECT_EQ(type, 3);

    // the next opening shows those choices, and 2D DXF writes the 2-D flag back
    EXPECT_TRUE(Run(
        [](platform::Window* w) {
            EXPECT_EQ(Control(w, kVrml).check, 1);
            EXPECT_EQ(CheckedGeometry(w), 3);
            EXPECT_EQ(Control(w, kLineEnds[2]).check, 1);
            ASSERT_TRUE(platform::ClickControl(w, kDxf2D));
            QueueFileAnswer("save", kPath);
        },
        platform::kIdOk));
    EXPECT_EQ(ExportState().format, TExportFormat::dxf2D);
    EXPECT_EQ(ExportState().geometryTypes[4], 1);
    EXPECT_EQ(ExportState().geometryTypes[9], 3);
    EXPECT_EQ(view3D, 0);
}

// A refused scale, at OK or on leaving the field: the message names it, the dialog stays
// open with the typed text kept and selected, and the mended scale is taken.
TEST_F(DataExportDialog, ScalesThatMakeNoSenseKeepTheDialogOpen) {
    EXPECT_TRUE(Run(
        [](platform::Window* w) {
            const std::pair<const char*, const char*> kRefused[] = {
                {"0", "Scale 1:n must be more than 0."},
                {"-5", "Scale 1:n must be more than 0."},
                {"", "Scale 1:n is empty."},
                {"abc", "Scale 1:n is not a number."},
                {"200x", "Scale 1:n is not a number: '200x'."},
            };
            for (const auto& [typed, message] : kRefused) {
                SCOPED_TRACE(typed);
                ExpectRefusedAndKept(w, kScaleField, typed, 0, true, message);
                ExpectRefusedAndKept(w, kScaleField, typed, kLineEnds[0], false, message);
            }
            ASSERT_TRUE(platform::TypeIntoControl(w, kScaleField, "200"));
            QueueFileAnswer("save", kPath);
        },
        platform::kIdOk));
    EXPECT_DOUBLE_EQ(ExportState().scale, 0.005);
    EXPECT_DOUBLE_EQ(scale, 0.005);
}

TEST_F(DataExportDialog, TheDisplayUnitGivesTheUnitFactor) {
    const struct {
        std::int32_t unit;
        double factor;
    } cases[] = {{kLengthMetres, 1.0},     {kLengthCentimetres, 100.0},
                 {kLengthMillimetres, 1000.0}, {kLengthFeet, 3.280839895},
                 {kLengthInches, 39.37007874}, {kLengthFeetInches, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        unit = c.unit;
        EXPECT_TRUE(Run([](platform::Window*) { QueueFileAnswer("save", kPath); },
                        platform::kIdOk));
        EXPECT_EQ(ExportState().unitCode, c.unit);
        EXPECT_NEAR(ExportState().unitFactor, c.factor, 1e-8);
    }
}

TEST_F(DataExportDialog, ACancelledSaveKeepsTheDialogOpenAndTheChoicesMade) {
    EXPECT_FALSE(Run(
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, kDxf3D));
            ASSERT_TRUE(platform::ClickControl(w, kGeometry[3]));
            QueueFileAnswer("save", "");
            ASSERT_TRUE(platform::ClickControl(w, platform::kIdOk));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_TRUE(w->IsVisible());
        },
        platform::kIdCancel));
    EXPECT_EQ(ExportState().format, TExportFormat::dxf3D);
    EXPECT_EQ(ExportState().geometryTypes[5], 4);
    EXPECT_EQ(view3D, 7);
}

} // namespace
