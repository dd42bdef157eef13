// Reads an IGES file with OpenCASCADE, an independent reader, and prints what the tests
// check: the read status, the load check's failures, the entities, and the exact box of the
// transferred shapes in metres; then the count of each entity type, the faces, and each face's
// points on a 5 x 5 grid of its parameter bounds.
//   iges_reader <file>
//   status <1 when done> fails <n> entities <n> shapes <n> box <xmin ymin zmin xmax ymax zmax>
//   warnings <n>               (of the load check, each then as "warning <text>")
//   type <entity type> <n>     (one line per type)
//   faces <n>
//   point <face> <x> <y> <z>   (25 lines per face)
// With a second file (surfaces), also the distance of every vertex of the first file's
// shapes to the nearest face of the second's:
//   iges_reader <file> <surfaces>
//   onto <vertices> <largest distance>
#include <BRepBndLib.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <Bnd_Box.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Interface_Static.hxx>
#include <TopoDS_Shape.hxx>
#include <XSControl_WorkSession.hxx>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: iges_reader <file> [<surfaces>]\n");
        return 2;
    }
    IGESControl_Reader reader;
    Interface_Static::SetCVal("xstep.cascade.unit", "M");
    const IFSelect_ReturnStatus status = reader.ReadFile(argv[1]);
    int fails = 0;
    int entities = 0;
    std::vector<std::string> warnings;
    if (status == IFSelect_RetDone) {
        Interface_CheckIterator checks = reader.WS()->ModelCheckList();
        for (checks.Start(); checks.More(); checks.Next()) {
            fails += checks.Value()->NbFails();
            for (int i = 1; i <= checks.Value()->NbWarnings(); ++i) {
                warnings.push_back(checks.Value()->CWarning(i));
            }
        }
        entities = reader.Model()->NbEntities();
    }
    int shapes = 0;
    double box[6] = {0, 0, 0, 0, 0, 0};
    if (status == IFSelect_RetDone) {
        reader.TransferRoots();
        shapes = reader.NbShapes();
        Bnd_Box bounds;
        for (int i = 1; i <= shapes; ++i) {
            BRepBndLib::AddOptimal(reader.Shape(i), bounds, Standard_False, Standard_False);
        }
        if (!bounds.IsVoid()) {
            bounds.Get(box[0], box[1], box[2], box[3], box[4], box[5]);
        }
    }
    std::printf("status %d fails %d entities %d shapes %d box %.9f %.9f %.9f %.9f %.9f %.9f\n",
                status == IFSelect_RetDone ? 1 : 0, fails, entities, shapes, box[0], box[1],
                box[2], box[3], box[4], box[5]);
    if (status != IFSelect_RetDone) {
        return 0;
    }
    std::printf("warnings %zu\n", warnings.size());
    for (const std::string& w : warnings) {
        std::printf("warning %s\n", w.c_str());
    }
    std::map<int, int> types;
    for (int i = 1; i <= entities; ++i) {
        const Handle(IGESData_IGESEntity) entity =
            Handle(IGESData_IGESEntity)::DownCast(reader.Model()->Value(i));
        if (!entity.IsNull()) {
            ++types[entity->TypeNumber()];
        }
    }
    for (const auto& [type, count] : types) {
        std::printf("type %d %d\n", type, count);
    }
    std::vector<TopoDS_Face> faces;
    for (int i = 1; i <= shapes; ++i) {
        for (TopExp_Explorer e(reader.Shape(i), TopAbs_FACE); e.More(); e.Next()) {
            faces.push_back(TopoDS::Face(e.Current()));
        }
    }
    if (argc == 3) {
        IGESControl_Reader surfaces;
        if (surfaces.ReadFile(argv[2]) != IFSelect_RetDone) {
            return 1;
        }
        surfaces.TransferRoots();
        BRep_Builder builder;
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        for (int i = 1; i <= surfaces.NbShapes(); ++i) {
            for (TopExp_Explorer e(surfaces.Shape(i), TopAbs_FACE); e.More(); e.Next()) {
                builder.Add(compound, e.Current());
            }
        }
        int vertices = 0;
        double largest = 0.0;
        for (int i = 1; i <= shapes; ++i) {
            for (TopExp_Explorer e(reader.Shape(i), TopAbs_VERTEX); e.More(); e.Next()) {
                BRepExtrema_DistShapeShape distance(e.Current(), compound);
                if (!distance.IsDone()) {
                    return 1;
                }
                ++vertices;
                largest = std::max(largest, distance.Value());
            }
        }
        std::printf("onto %d %.9f\n", vertices, largest);
    }
    std::printf("faces %zu\n", faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const Handle(Geom_Surface) surface = BRep_Tool::Surface(faces[f]);
        if (surface.IsNull()) {
            continue;
        }
        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        BRepTools::UVBounds(faces[f], u0, u1, v0, v1);
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                const gp_Pnt p = surface->Value(u0 + (u1 - u0) * i / 4.0, v0 + (v1 - v0) * j / 4.0);
                std::printf("point %zu %.9f %.9f %.9f\n", f + 1, p.X(), p.Y(), p.Z());
            }
        }
    }
    return 0;
}
