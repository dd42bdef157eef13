// The surfaces-table and Attributes tests' design: the Wigley sample (4 x 4 points, surface 1)
// and a deck of 6 columns by 3 rows (surface 2) whose bottom edge is bonded to the hull's top
// edge; and a materials library of two materials.
#pragma once

#include <gtest/gtest.h>

#include "designdialogs/materials_library.h"
#include "geometry/bond_groups.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "samples/sample_designs.h"
#include "tests/support/dialog_answers.h"

inline constexpr int kHull = 1;
inline constexpr int kDeck = 2;

inline void BuildHullAndDeck() {
    BuildWigleySample();
    ASSERT_EQ(AddSurface(), 1);
    ASSERT_EQ(SurfaceCount(), kDeck);
    ASSERT_EQ(SetControlNetSize(kDeck, 5, 2), 1);
    GetSurface(kDeck)->name = "Deck";
    BondSurfaceEdges(kHull, kDeck, edge_code::top, edge_code::bottom, 0);
}

// The library with id 501 "Steel" of 12 mm and id 502 "Alloy" of 8 mm (value 2, m).
inline void MakeTwoMaterialLibrary() {
    QueueFileAnswer("open", "");
    CreateMaterialsLibrary();
    MaterialList& list = TheMaterialsLibrary().Materials();
    const char* names[] = {"Steel", "Alloy"};
    const double thickness[] = {0.012, 0.008};
    for (int i = 1; i <= 2; ++i) {
        list.AddMaterial();
        list.SetMaterialName(i, names[i - 1]);
        list.SetMaterialIdAt(i, 500 + i);
        list.SetMaterialValue2(i, thickness[i - 1]);
    }
}

// Ends the library, when there is one, without writing it.
inline void DropMaterialLibrary() {
    if (MaterialsLibraryExists()) {
        TheMaterialsLibrary().SetModified(0);
        CloseMaterialsLibrary();
    }
}
