// The surface-editing dialogs run headless through the answer queue on surfaces A and B of
// 4 x 6 points (A's Right edge bonded to B's Left) and a locked C: the choices follow the
// bonded groups and the locks, OK applies the edit as one undoable step, the trimming warning
// and Cancel change nothing, and the fields are checked with their names and ranges.
#include "designdialogs/surface_edit_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/zero_point.h"
#include "designdialogs/area_dialog.h"
#include "designdialogs/design_dialog_modules.h"
#include "designdialogs/grid_space_dialog.h"
#include "designdialogs/materials_library.h"
#include "designdialogs/size_surfaces_dialog.h"
#include "designdialogs/structure_shapes.h"
#include "designdialogs/rotate_surfaces_dialog.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "platform/answers.h"
#include "tests/designdialogs/choice_surfaces.h"
#include "tests/support/dialog_answers.h"

namespace {

class SurfaceEditDialogs : public ChoiceSurfacesFixture {
protected:
    void SetUp() override {
        ChoiceSurfacesFixture::SetUp();
        ResetDesignDialogModules();
    }
    void TearDown() override {
        ResetDesignDialogModules();
        ChoiceSurfacesFixture::TearDown();
    }

    // The chosen flags after a dialog of that kind ran with `fill` and was cancelled.
    template <class Dialog> std::vector<int> ChoicesAfter(int templateId, const Fill& fill) {
        Dialog dialog;
        QueueDialogAnswer(templateId, fill, platform::kIdCancel);
        EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
        std::vector<int> chosen;
        for (int i = 1; i <= SurfaceCount(); ++i) {
            chosen.push_back(dialog.Chosen(i) ? 1 : 0);
        }
        return chosen;
    }
};

TEST_F(SurfaceEditDialogs, ChoicesFollowBondsAndLocks) {
    using V = std::vector<int>;
    // A's click chooses B with it; C's click keeps C only where locked surfaces may be copied.
    EXPECT_EQ(ChoicesAfter<TTransposeSurfaceDialog>(167, Click(1067, {0, 2})), (V{1, 1, 0}));
    EXPECT_EQ(ChoicesAfter<TMoveSurfaceDialog>(165, Click(1040, {0, 2})), (V{1, 1, 0}));
    EXPECT_EQ(ChoicesAfter<TFlipSurfaceDialog>(164, Click(1032, {0, 2})), (V{1, 1, 0}));
    EXPECT_EQ(ChoicesAfter<TRotateDialog>(5031, Click(5040, {0, 2})), (V{1, 1, 0}));
    EXPECT_EQ(ChoicesAfter<TDuplicateSurfaceDialog>(163, Click(1029, {0, 2})), (V{1, 1, 1}));
    // Without bonding respected only the clicked surface is chosen.
    EXPECT_EQ(ChoicesAfter<TDuplicateSurfaceDialog>(163,
                                                    [](platform::Window* w) {
                                                        platform::ClickControl(w, 1030);
                                                        platform::ClickListItem(w, 1029, 1);
                                                    }),
              (V{0, 1, 0}));
    // A picked point of B chooses its group from the start.
    AddControlPointRef(2, 0, 0, PickedPointList(), 0, 0);
    EXPECT_EQ(ChoicesAfter<TMoveSurfaceDialog>(165, Click(1040, {})), (V{1, 1, 0}));
}

TEST_F(SurfaceEditDialogs, CancelOfEveryDialogChangesNothing) {
    const TDesignState before = DesignState();
    const struct {
        int templateId;
        int list;
        std::function<bool()> run;
    } cases[] = {
        {167, 1067, RunTransposeSurfaceDialog}, {163, 1029, RunDuplicateSurfaceDialog},
        {164, 1032, RunFlipSurfaceDialog},      {165, 1040, RunMoveSurfaceDialog},
        {5031, 5040, RunRotateDialog},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        QueueDialogAnswer(c.templateId, Click(c.list, {0}), platform::kIdCancel);
        EXPECT_FALSE(c.run());
        EXPECT_EQ(DesignState(), before);
        EXPECT_FALSE(CanUndo());
    }
}

TEST_F(SurfaceEditDialogs, TransposeAsksFirstAndUndoesInOneStep) {
    const TDesignState before = DesignState();
    // Declined warning, and nothing chosen: cancelled, no undo step.
    QueueDialogAnswer(167, Click(1067, {0}), platform::kIdOk);
    platform::QueueMessageAnswer(kAlertAnswerCancel);
    EXPECT_FALSE(RunTransposeSurfaceDialog());
    EXPECT_EQ(platform::LastModalText(), GetIndString(131, 11));
    QueueDialogAnswer(167, Click(1067, {}), platform::kIdOk);
    EXPECT_FALSE(RunTransposeSurfaceDialog());
    EXPECT_EQ(DesignState(), before);
    EXPECT_FALSE(CanUndo());

    // Swap only, as the dialog starts.
    QueueDialogAnswer(167, Click(1067, {0}), platform::kIdOk);
    platform::QueueMessageAnswer(kAlertAnswerOk);
    EXPECT_TRUE(RunTransposeSurfaceDialog());
    EXPECT_EQ(GetSurface(1)->maxRow, 5);
    EXPECT_EQ(GetSurface(2)->maxRow, 5);
    EXPECT_EQ(GetSurface(3)->maxRow, 3);
    EXPECT_EQ(At(1, 4, 2).x, before.points[2 * 6 + 4].x);
    ExpectOneUndoRestores(before);

    // Both reversals, no swap.
    QueueDialogAnswer(167,
                      Click(1067, {0},
                            [](platform::Window* w) {
                                platform::ClickControl(w, 1063);
                                platform::ClickControl(w, 1064);
                                platform::ClickControl(w, 1065);
                            }),
                      platform::kIdOk);
    platform::QueueMessageAnswer(kAlertAnswerOk);
    EXPECT_TRUE(RunTransposeSurfaceDialog());
    EXPECT_EQ(GetSurface(1)->maxRow, 3);
    EXPECT_EQ(At(1, 0, 0).x, before.points[3 * 6 + 5].x);
    EXPECT_EQ(At(1, 0, 0).y, before.points[3 * 6 + 5].y);
}

TEST_F(SurfaceEditDialogs, DuplicateMakesPassesAndChecksItsFields) {
    const TDesignState before = DesignState();
    QueueDialogAnswer(163,
                      Click(1029, {0},
                            [](platform::Window* w) {
                                EXPECT_EQ(platform::ProbeControl(w, 1019).text, "1");
                                // A count outside 1..255 is refused with its range.
                                platform::TypeIntoControl(w, 1019, "256");
                                platform::QueueMessageAnswer(kAlertAnswerOk);
                                platform::ClickControl(w, 1);
                                EXPECT_NE(platform::LastModalText().find("255"), std::string::npos);
                                platform::TypeIntoControl(w, 1019, "3");
                                platform::TypeIntoControl(w, 1023, "1");
                                platform::TypeIntoControl(w, 1026, "0");
                                platform::TypeIntoControl(w, 1028, "0");
                            }),
                      platform::kIdOk);
    EXPECT_TRUE(RunDuplicateSurfaceDialog());
    ASSERT_EQ(SurfaceCount(), 9);
    EXPECT_EQ(GetSurface(9)->name, "Copy of B #3");
    EXPECT_DOUBLE_EQ(At(9, 0, 0).x, At(2, 0, 0).x + 3.0);
    EXPECT_EQ(GetSurface(8)->bonds[edge_code::right].partner, 9);
    ExpectOneUndoRestores(before);

    // The remembered values come back; a vertical spacing of 1 lowers design z by 1.
    QueueDialogAnswer(163,
                      Click(1029, {1},
                            [](platform::Window* w) {
                                EXPECT_EQ(platform::ProbeControl(w, 1019).text, "3");
                                platform::TypeIntoControl(w, 1019, "1");
                                platform::TypeIntoControl(w, 1023, "0");
                                platform::TypeIntoControl(w, 1028, "1");
                            }),
                      platform::kIdOk);
    EXPECT_TRUE(RunDuplicateSurfaceDialog());
    ASSERT_EQ(SurfaceCount(), 5);
    EXPECT_EQ(GetSurface(4)->name, "Copy of A");
    EXPECT_DOUBLE_EQ(At(4, 2, 3).z, At(1, 2, 3).z - 1.0);
    EXPECT_DOUBLE_EQ(At(4, 2, 3).x, At(1, 2, 3).x);
}

TEST_F(SurfaceEditDialogs, FlipMirrorsTheSurfacesOrCopiesOfThem) {
    const TDesignState before = DesignState();
    // Transverse at 0: (x, y, z) -> (x, -y, z) for A and B.
    QueueDialogAnswer(164,
                      Click(1032, {0},
                            [](platform::Window* w) {
                                EXPECT_FALSE(platform::ProbeControl(w, 1036).enabled);
                                platform::ClickControl(w, 1034);
                                EXPECT_TRUE(platform::ProbeControl(w, 1036).enabled);
                                EXPECT_FALSE(platform::ProbeControl(w, 1035).enabled);
                                platform::TypeIntoControl(w, 1036, "0");
                            }),
                      platform::kIdOk);
    EXPECT_TRUE(RunFlipSurfaceDialog());
    for (std::size_t k = 0; k < before.points.size(); ++k) {
        const Point3D p = before.points[k];
        const Point3D q = AllPoints()[k];
        EXPECT_EQ(q.x, p.x);
        EXPECT_EQ(q.y, k < 48 ? -p.y : p.y);
        EXPECT_EQ(q.z, p.z);
    }
    ExpectOneUndoRestores(before);

    // Vertical at height h with "Duplicate": mirrored copies about design z = zero z - h.
    const double h = 1.5;
    QueueDialogAnswer(164,
                      Click(1032, {0},
                            [h](platform::Window* w) {
                                platform::ClickControl(w, 1037);
                                platform::TypeIntoControl(w, 1038, std::to_string(h));
                                platform::ClickControl(w, 1039);
                            }),
                      platform::kIdOk);
    EXPECT_TRUE(RunFlipSurfaceDialog());
    ASSERT_EQ(SurfaceCount(), 5);
    EXPECT_EQ(GetSurface(4)->name, "Copy of A");
    const double plane = GetZeroPoint().z - h;
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 5; ++j) {
            EXPECT_DOUBLE_EQ(At(4, i, j).z, 2.0 * plane - At(1, i, j).z);
            EXPECT_DOUBLE_EQ(At(5, i, j).z, 2.0 * plane - At(2, i, j).z);
        }
    }
    const std::vector<Point3D> after = AllPoints();
    EXPECT_TRUE(Same(std::vector<Point3D>(after.begin(), after.begin() + 72), before.points));
    EXPECT_EQ(GetSurface(4)->bonds[edge_code::right].partner, 5);
    EXPECT_EQ(GetSurface(5)->bonds[edge_code::left].partner, 4);
}

TEST_F(SurfaceEditDialogs, MoveOffsetsTheChosenSurfacesWithHeightsUpward) {
    const TDesignState before = DesignState();
    QueueDialogAnswer(165,
                      Click(1040, {0},
                            [](platform::Window* w) {
                                platform::TypeIntoControl(w, 1047, "2");
                                platform::TypeIntoControl(w, 1045, "0.5");
                            }),
                      platform::kIdOk);
    EXPECT_TRUE(RunMoveSurfaceDialog());
    for (std::size_t k = 0; k < before.points.size(); ++k) {
        const bool moved = k < 48;
        EXPECT_DOUBLE_EQ(AllPoints()[k].x, before.points[k].x + (moved ? 0.5 : 0.0));
        EXPECT_DOUBLE_EQ(AllPoints()[k].z, before.points[k].z - (moved ? 2.0 : 0.0));
    }
    ExpectOneUndoRestores(before);

    // Zero offsets move nothing but mark the chosen surfaces for recomputation.
    GetSurface(1)->sectionsDirty = 0;
    GetSurface(3)->sectionsDirty = 0;
    QueueDialogAnswer(165,
                      Click(1040, {0},
                            [](platform::Window* w) {
                                EXPECT_EQ(platform::ProbeControl(w, 1047).text.find('2'), 0u);
                                for (int id : {1045, 1046, 1047}) {
                                    platform::TypeIntoControl(w, id, "0");
                                }
                            }),
                      platform::kIdOk);
    EXPECT_TRUE(RunMoveSurfaceDialog());
    EXPECT_TRUE(Same(AllPoints(), before.points));
    EXPECT_EQ(GetSurface(1)->sectionsDirty, 1);
    EXPECT_EQ(GetSurface(3)->sectionsDirty, 0);
}


// The library's reset puts every piece of its state back: the dialogs' remembered values, the
// Area and Size Surfaces tables, the Grid Space lists and clicked cell, the materials library
// with its counters, and the structure ids.
TEST_F(SurfaceEditDialogs, TheLibraryResetPutsEveryPieceBackToItsStart) {
    QueueDialogAnswer(163, Click(1029, {0}, [](platform::Window* w) {
                          platform::TypeIntoControl(w, 1019, "3");
                      }),
                      platform::kIdOk);
    ASSERT_TRUE(RunDuplicateSurfaceDialog());
    AreaTable().count = 2;
    AreaTable().rows.SetCount(3);
    GridSpaceLists().stations.SetCount(4);
    GridSpaceLists().split.SetCount(4);
    GridSpaceLists().kind = grid_kind::waterlines;
    GridSpaceSource().CellClicked(2, 3);
    SurfaceSizeTable().resize(3);
    QueueFileAnswer("open", "");
    CreateMaterialsLibrary();
    MaterialsLibraryVersion() = 7;
    GroupCounter() = 5;
    ShapeCounter() = 6;
    NoteStructureId(0xFFFFFFFEu);

    ResetDesignDialogModules();

    EXPECT_EQ(AreaTable().count, 0);
    EXPECT_EQ(AreaTable().rows.Count(), 0);
    EXPECT_EQ(GridSpaceLists().stations.Count(), 0);
    EXPECT_EQ(GridSpaceLists().split.Count(), 0);
    EXPECT_EQ(GridSpaceLists().kind, grid_kind::sections);
    int row = -1;
    int column = -1;
    EXPECT_FALSE(GridSpaceSource().TakeClickedCell(&row, &column));
    EXPECT_TRUE(SurfaceSizeTable().empty());
    EXPECT_FALSE(MaterialsLibraryExists());
    EXPECT_EQ(MaterialsLibraryReady(), 0);
    EXPECT_EQ(MaterialsLibraryVersion(), 2);
    EXPECT_EQ(GroupCounter(), 0);
    EXPECT_EQ(ShapeCounter(), 0);
    EXPECT_LT(NewStructureId(), 0xFFFFFFF0u); // milliseconds again, not one above the noted id
    // The count field opens at 1 again, not the remembered 3.
    QueueDialogAnswer(163, [](platform::Window* w) {
        EXPECT_EQ(platform::ProbeControl(w, 1019).text, "1");
    },
                      platform::kIdCancel);
    EXPECT_FALSE(RunDuplicateSurfaceDialog());
}

} // namespace
