/*
 * When Open CASCADE is available, reads an IGES file and fills an OcctImport with: the model's
 * check messages, the global section's unit flag and name, the entity and root counts, and each
 * transferred edge's end points (plus the radius when the edge is a circle). A transferred shape
 * that is itself a single vertex is recorded as a point. Without Open CASCADE, the result keeps
 * read false and puts a message in checks, so a test that expects empty checks fails with that
 * reason.
 */
#include "OcctImport.h"

#ifdef QUENLAR_HAVE_OCCT

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GeomAbs_CurveType.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_CheckIterator.hxx>
#include <Message_Msg.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <XSControl_WorkSession.hxx>
#include <gp_Circ.hxx>
#include <gp_Pnt.hxx>

#include <sstream>

OcctImport occt_import_iges(const std::string &path)
{
    OcctImport out;
    IGESControl_Reader reader;
    // If the file cannot be read, read stays false and every other field keeps its default.
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return out;
    out.read = true;
    const Interface_CheckIterator checks = reader.WS()->ModelCheckList();
    // Passing false counts warnings as well as fails, so a file with warnings alone still produces
    // text in checks.
    if (!checks.IsEmpty(Standard_False)) {
        std::ostringstream s;
        for (Interface_CheckIterator it = checks; it.More(); it.Next()) {
            const Handle(Interface_Check) &c = it.Value();
            for (int i = 1; i <= c->NbFails(); ++i)
                s << "entity " << it.Number() << " fail: " << c->CFail(i) << "\n";
            for (int i = 1; i <= c->NbWarnings(); ++i)
                s << "entity " << it.Number() << " warning: " << c->CWarning(i) << "\n";
        }
        out.checks = s.str();
        // A non-empty check list that produced no message text still leaves checks non-empty, so a
        // caller testing for "" does not pass.
        if (out.checks.empty())
            out.checks = "not empty";
    }
    Handle(IGESData_IGESModel) model = reader.IGESModel();
    const IGESData_GlobalSection &g = model->GlobalSection();
    out.unitFlag = g.UnitFlag();
    if (!g.UnitName().IsNull())
        out.unitName = g.UnitName()->ToCString();
    // entities counts every entity in the model, and roots only those offered for transfer. Both
    // are read before TransferRoots.
    out.entities = model->NbEntities();
    out.roots = reader.NbRootsForTransfer();
    reader.TransferRoots();
    for (int i = 1; i <= reader.NbShapes(); ++i) {
        const TopoDS_Shape shape = reader.Shape(i);
        // Walks every edge inside each shape. The ends come from the curve's first and last
        // parameters, so a closed circle gives two equal end points.
        for (TopExp_Explorer ex(shape, TopAbs_EDGE); ex.More(); ex.Next()) {
            const TopoDS_Edge edge = TopoDS::Edge(ex.Current());
            BRepAdaptor_Curve curve(edge);
            const gp_Pnt a = curve.Value(curve.FirstParameter());
            const gp_Pnt b = curve.Value(curve.LastParameter());
            OcctEdge e{a.X(), a.Y(), a.Z(), b.X(), b.Y(), b.Z()};
            if (curve.GetType() == GeomAbs_Circle) {
                e.circle = true;
                e.radius = curve.Circle().Radius();
            }
            out.edges.push_back(e);
        }
        // Only a shape that is a vertex by itself is added here; the vertices bounding edges are
        // not.
        if (shape.ShapeType() == TopAbs_VERTEX) {
            const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(shape));
            out.points.push_back({p.X(), p.Y(), p.Z()});
        }
    }
    return out;
}

#else

OcctImport occt_import_iges(const std::string &)
{
    OcctImport out;
    out.checks = "Open CASCADE's IGES reader was not found when this test was built";
    return out;
}

#endif
