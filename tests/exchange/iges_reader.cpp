// Reads an IGES file with OpenCASCADE, an independent reader, and prints what the tests
// check: the read status, the load check's failures, the entities, and the exact box of the
// transferred shapes in metres.
//   iges_reader <file>
//   status <1 when done> fails <n> entities <n> shapes <n> box <xmin ymin zmin xmax ymax zmax>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Interface_Static.hxx>
#include <TopoDS_Shape.hxx>
#include <XSControl_WorkSession.hxx>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: iges_reader <file>\n");
        return 2;
    }
    IGESControl_Reader reader;
    Interface_Static::SetCVal("xstep.cascade.unit", "M");
    const IFSelect_ReturnStatus status = reader.ReadFile(argv[1]);
    int fails = 0;
    int entities = 0;
    if (status == IFSelect_RetDone) {
        Interface_CheckIterator checks = reader.WS()->ModelCheckList();
        for (checks.Start(); checks.More(); checks.Next()) {
            fails += checks.Value()->NbFails();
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
    return 0;
}
