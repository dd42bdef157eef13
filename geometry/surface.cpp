// The surface record: contents, defaults, net size and stringer definitions.
#include "geometry/surface.h"

#include <algorithm>
#include <new>

#include "geometry/surface_list.h"

namespace {

// The largest (rows, columns) that every row 0..rows-1 of both tables holds.
void HeldNetSize(const TSurface& s, int* rows, int* columns) {
    // After a failed resize the two tables can differ in size, so only the common rows count. With
    // 21 net rows and 16 position rows, r is 16.
    const int r = std::min(s.net.Count(), s.screenPositions.Count());
    int c = r > 0 ? s.net.At(1).Count() : 0;
    for (int i = 1; i <= r; ++i) {
        // Rows may differ in length as well, so the shortest row of either table decides. A single
        // empty row brings the column count to 0.
        c = std::min({c, s.net.At(i).Count(), s.screenPositions.At(i).Count()});
    }
    *rows = r;
    *columns = c;
}

// Points 0..m of a stored stringer row: source's first points, default points after them.
void CopyStringerRow(TControlPointRow& target, const TControlPointRow& source, int m) {
    // The row is built aside and assigned at the end, so source may be target itself, and target
    // keeps its old points when there is no memory for the copy.
    TControlPointRow copy;
    if (copy.SetCount(m + 1) == 0) {
        return;
    }
    for (int j = 1; j <= m + 1; ++j) {
        // With m = 3 and a source of two points, elements 1 and 2 are copied and 3 and 4 become
        // default points.
        if (j <= source.Count()) {
            copy.At(j) = source.At(j);
        } else {
            InitControlPoint(copy.At(j));
        }
    }
    target.Assign(copy);
}

void CopyStringerValues(TValue8Array& target, const TValue8Array& source, int m) {
    TValue8Array copy;
    if (copy.SetCount(m + 1) == 0) {
        return;
    }
    // The loop ends at the shorter of the two lengths. Entries beyond source's last stay as
    // SetCount made them.
    for (int j = 1; j <= m + 1 && j <= source.Count(); ++j) {
        copy.At(j) = source.At(j);
    }
    target.Assign(copy);
}

// Releases every curve family's storage.
void EmptyCurveFamilies(TSurface& surface) {
    // Both the allocation and the release of the contents go through this list, so a new curve
    // family has to be added here to be emptied with the rest.
    for (CurveArray* curves :
         {&surface.sections, &surface.buttocks, &surface.waterlines, &surface.diagonals,
          &surface.diagonalsUnfolded, &surface.intersections, &surface.inclinedSections,
          &surface.uLines, &surface.vLines, &surface.stringers, &surface.edges,
          &surface.featureLines}) {
        curves->SetSize(0, -1);
    }
}

int StoredLastIndex(const TRowPairRecord& d) {
    // A stored definition therefore has 1 to 25 points: a lastIndex of 40 is held as 24, and -3 as
    // 0.
    return std::clamp(d.lastIndex, 0, kMaxStringerIndex);
}

} // namespace

TCurve& SurfaceCurveSlot(CurveArray& curves, int k) {
    // A family is never shrunk here. Asking for curve 10 of a family of three makes curves 4 to
    // 10, while k within the count moves nothing.
    if (k > curves.Count()) {
        curves.SetCount(k);
    }
    return curves.At(k);
}

int AllocSurfaceContents(TSurface& surface) {
    surface.changeFlag = 1;
    EmptyCurveFamilies(surface);
    bool ok = surface.developableData.SetCount(0) != 0;
    if (ok) {
        // Running out of memory is turned into the 0 result here, so callers test a status and
        // need not catch this exception.
        try {
            surface.trim = std::make_unique<TSurfaceTrim>();
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    if (!ok) {
        FreeSurfaceContents(surface);
        return 0;
    }
    return 1;
}

int FreeSurfaceContents(TSurface& surface) {
    surface.changeFlag = 1;
    EmptyCurveFamilies(surface);
    surface.developableData.SetSize(0, -1);
    // The trimming record's contents are released before the record itself. The null test lets
    // this run on a record that never got one, and run twice.
    if (surface.trim) {
        DestroySurfaceTrim(*surface.trim);
        surface.trim.reset();
    }
    return 1;
}

int InitSurface(TSurface& surface) {
    if (AllocSurfaceContents(surface) == 0) {
        return 0;
    }
    surface.changeFlag = 1;
    const int n = SurfaceMeshResolution();
    // Once one allocation fails, ok stops the row loop and skips the net below, so a single test
    // afterwards covers them all.
    bool ok = surface.mesh.SetCount(kMeshRows) != 0;
    for (int i = 0; ok && i <= n; ++i) {
        ok = MeshRow(surface, i).SetCount(n + 1) != 0;
    }
    surface.stringerDefs.SetSize(0, -1);
    surface.stringerCount = 0;
    surface.featureLineCount = 0;
    // These are last indices, so the net gets 16 rows of 16 points.
    ok = ok && SetControlNetSize(surface, 15, 15) != 0;
    if (!ok) {
        // FreeSurfaceContents touches neither the mesh nor the net, so both are emptied separately
        // before it.
        surface.mesh.SetSize(0, -1);
        SetControlNetSize(surface, -1, -1);
        FreeSurfaceContents(surface);
        return 0;
    }
    surface.uOrder = 5;
    surface.vOrder = 5;
    surface.intersectionCount = 0;
    surface.intersections.SetSize(0, -1);
    surface.bodyPlanRow = 0;
    surface.symmetrical = 1;
    surface.normalPositive = 0;
    surface.type = surface_type::bSpline;
    surface.use = 0;
    surface.direction = 0;
    for (TEdgeBond& bond : surface.bonds) {
        bond = TEdgeBond();
    }
    surface.name.assign(1, ' '); // one space until the list names it
    surface.rotationPivot = Point3D();
    surface.rotationAngles = Point3D();
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            DefaultCurvePoint(&MeshPoint(surface, i, j));
        }
    }
    surface.visible = 1;
    surface.lockState = 0;
    surface.splitDisplay = 1;
    surface.developableData.SetSize(0, -1);
    for (std::int32_t* dirty :
         {&surface.edgesDirty, &surface.sectionsDirty, &surface.buttocksDirty,
          &surface.waterlinesDirty, &surface.diagonalsDirty, &surface.intersectionsDirty,
          &surface.stringersDirty, &surface.featureLinesDirty, &surface.inclinedDirty,
          &surface.paramLinesDirty}) {
        *dirty = 1;
    }
    surface.trim->rebuild |= kTrimRebuildRequested;
    // The pointers are only cleared, not released, because the tables belong to the surface list
    // and may be shared.
    surface.uBasis = nullptr;
    surface.vBasis = nullptr;
    surface.id = DrawSurfaceId(&surface);
    surface.material = 0;
    surface.thickness = 0.0;
    // The spare word keeps the value it had; only the three visible components are set.
    surface.colour = TSurfaceColour{1, 35534, 35534, surface.colour.spare};
    surface.transparency = 0;
    surface.fileValue = 0;
    // This has to follow both the creation of the trimming record and the drawing of the id it is
    // given.
    SetTrimOwner(*surface.trim, surface.id);
    return 1;
}

void MarkSurfaceChanged(int index) {
    if (TSurface* s = GetSurface(index)) {
        s->changeFlag = 1;
    }
}

int SetControlNetSize(TSurface& surface, int r, int c) {
    if (r < 0) {
        SizeRowTable(surface.net, -1, 0);
        SizeRowTable(surface.screenPositions, -1, 0);
        return 1;
    }
    // The index limits are tested before the product. For the product, 1023 by 1023 gives exactly
    // 1,048,576 points and is accepted, while 1024 by 1023 gives 1,049,600 and is refused.
    if (c < 0 || r > kMaxControlIndex || c > kMaxControlIndex ||
        static_cast<long long>(r + 1) * (c + 1) > kMaxNetPoints) {
        return 0;
    }
    // The sizes are stored only when both tables were resized; if the net fails, the positions are
    // not tried.
    if (SizeRowTable(surface.net, r, c) != 0 && SizeRowTable(surface.screenPositions, r, c) != 0) {
        surface.maxRow = r;
        surface.maxCol = c;
        return 1;
    }
    int rows = 0;
    int columns = 0;
    HeldNetSize(surface, &rows, &columns);
    // If the net reached 21 x 21 but the positions stayed at 16 x 16, both last indices become 15.
    // With no common column both become -1.
    surface.maxRow = columns > 0 ? rows - 1 : -1;
    surface.maxCol = columns - 1;
    return 0;
}

int SetControlNetSize(int index, int r, int c) {
    TSurface* s = GetSurface(index);
    return s != nullptr ? SetControlNetSize(*s, r, c) : 0;
}

int EdgeCodeBase(int code) {
    if (code >= 0 && code <= 3) {
        return code;
    }
    // Code 4 lies between the direct and reversed ranges and so falls through to none. Code 7
    // gives 2.
    if (code >= 5 && code <= 8) {
        return code - edge_code::reversed;
    }
    return edge_code::none;
}

void InitStringerDef(TRowPairRecord& d) {
    d.lastIndex = 0;
    d.order = 4;
    d.attributes = TStringerAttributes();
    d.attributes.settings[1] = 1;
}

void InsertStringer(int index, const TRowPairRecord& d, int p) {
    TSurface* s = GetSurface(index);
    if (s == nullptr || s->stringerCount >= kMaxStringers) {
        return;
    }
    const TRowPairRecord definition = d; // d may be one of the definitions that move
    const int oldCount = s->stringerCount;
    // The list grows before the count is raised, so a failure here leaves the stored definitions
    // as they were.
    if (s->stringerDefs.SetCount(oldCount + 1) == 0) {
        return;
    }
    s->stringerCount = oldCount + 1;
    // The count already includes the new place. With five stored, p = 0 or p = 9 becomes 6, and
    // the loop below then moves nothing.
    if (p <= 0 || p > s->stringerCount) {
        p = s->stringerCount;
    }
    // Moving from the last definition downwards copies each one before its place is overwritten.
    for (int k = oldCount; k >= p; --k) {
        s->stringerDefs.At(k + 1) = s->stringerDefs.At(k);
    }
    TRowPairRecord& target = s->stringerDefs.At(p);
    const int m = StoredLastIndex(definition);
    target.paramRow.SetCount(m + 1);
    target.secondRow.SetCount(m + 1);
    target.values.SetCount(m + 1);
    for (int j = 1; j <= m + 1; ++j) {
        InitControlPoint(target.paramRow.At(j));
        InitControlPoint(target.secondRow.At(j));
        target.values.At(j) = LongPair();
    }
    target.order = 4;
    target.attributes.settings[0] = 0;
    target.attributes.settings[1] = 1;
    target.attributes.settings[2] = 0;
    // SetStringer checks p against stringerCount, so the count must have been raised by now for an
    // appended definition to be accepted.
    SetStringer(index, p, definition);
}

void SetStringer(int index, int k, const TRowPairRecord& d) {
    TSurface* s = GetSurface(index);
    if (s == nullptr || k < 1 || k > s->stringerCount) {
        return;
    }
    TRowPairRecord& target = s->stringerDefs.At(k);
    const int m = StoredLastIndex(d);
    CopyStringerRow(target.paramRow, d.paramRow, m);
    CopyStringerRow(target.secondRow, d.secondRow, m);
    CopyStringerValues(target.values, d.values, m);
    target.lastIndex = m;
    target.order = d.order;
    target.attributes = d.attributes;
}

void GetStringer(int index, int k, TRowPairRecord* d) {
    // The defaults go in first, so the early return below still leaves the caller a defined order,
    // last index and attributes.
    InitStringerDef(*d);
    const TSurface* s = GetSurface(index);
    if (s == nullptr || k < 1 || k > s->stringerCount) {
        return;
    }
    const TRowPairRecord& source = s->stringerDefs.At(k);
    d->paramRow.Assign(source.paramRow);
    d->secondRow.Assign(source.secondRow);
    d->values.Assign(source.values);
    d->lastIndex = source.lastIndex;
    d->order = source.order;
    d->attributes = source.attributes;
}

void DeleteStringer(int index, int k) {
    TSurface* s = GetSurface(index);
    if (s == nullptr || k < 1 || k > s->stringerCount) {
        return;
    }
    // If this curve was never written, At answers the scratch curve and clearing it changes
    // nothing in the family.
    ClearCurveKeepFlags(s->stringers.At(k));
    s->stringerDefs.RemoveAt(k);
    s->stringerCount -= 1;
}

std::int32_t GetStringerSetting2(int index, int k) {
    const TSurface* s = GetSurface(index);
    if (s == nullptr || k < 1 || k > s->stringerCount) {
        return 0;
    }
    return s->stringerDefs.At(k).attributes.settings[0];
}
