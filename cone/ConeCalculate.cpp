#include "ConeCalculate.h"

#include "CadDrawMain.h"
#include "ConeDevelop.h"
#include "ConeDrawings.h"
#include "ConeOps.h"
#include "ConeOps2.h"
#include "ConeRings.h"
#include "ConeTypes.h"
#include "ConeUi.h"
#include "ConeView3D.h"
#include "Preview3D.h"
#include "Scene3D.h"
#include "SheetNesting.h"

#include <cmath>

namespace {

TCadDraw &flatDrawing() { return coneUi().cadDraw(QStringLiteral("CadDraw1")); }
TCadDraw &sheetDrawing() { return coneUi().cadDraw(QStringLiteral("CadDraw2")); }

// Removes every element of a drawing and repaints it, so that no picture of
// an earlier part stays on the screen after its elements are gone.
void clear_drawing(TCadDraw &cad)
{
    cad.Elements().Clear();
    cad.Redraw();
}

// An end plane tilted by 90 degrees or more never meets the side lines, so
// the end ring (and everything developed from it) cannot be built.
bool end_angles_meet_sides()
{
    const auto meets = [](float angle) { return std::isfinite(angle) && std::fabs(angle) < 90.0f; };
    if (meets(Mycone.TopAngle) && meets(Mycone.BottomAngle))
        return true;
    coneUi().myMessage(QStringLiteral("End angles must be less than 90 degrees"), QString(), 0, QString());
    return false;
}

// The flat-pattern values of a modified part. Ends of the same perimeter (a
// cylinder with an inclined end, an ellipse joined to the circle of its
// perimeter) get the cylinder's values: the equivalent right cone would have
// no slope. A shifted cylinder has no development and is refused ("Angle is
// too big") with the right-cone values.
bool calculate_modified_items()
{
    const auto perimeterDiameter = [](float diameter, float width) {
        return width != 0.0f ? get_smaller_eliptical_dia(diameter, width) : diameter;
    };
    const bool samePerimeter = perimeterDiameter(Mycone.TopDiameter, Mycone.TopEllipseWidth) ==
                               perimeterDiameter(Mycone.BottomDiameter, Mycone.BottomEllipseWidth);
    const bool shiftedCylinder = Mycone.IsCylinder && Mycone.TopShift != 0.0f;
    if (samePerimeter && !shiftedCylinder)
        return calculate_cylinder_items();
    return calculate_regular_items();
}

// The main dimensions with the edit of the same name, in the order their
// derived values are written back.
struct MainDimension {
    const char *edit;
    float TConeData::*value;
    bool TConeData::*given;
    bool length;
};
constexpr MainDimension MainDimensions[] = {
    {"TopDiameter", &TConeData::TopDiameter, &TConeData::TopDiameterGiven, true},
    {"BottomDiameter", &TConeData::BottomDiameter, &TConeData::BottomDiameterGiven, true},
    {"ConeHeight", &TConeData::ConeHeight, &TConeData::ConeHeightGiven, true},
    {"SideAngle", &TConeData::SideAngle, &TConeData::SideAngleGiven, false},
    {"SideLength", &TConeData::SideLength, &TConeData::SideLengthGiven, true},
};

} // namespace

void set_all_values_from_edits()
{
    // One record filled in the order the edits are read (bad numbers are
    // reported in that order) and assigned to Mycone once.
    TConeData cone = Mycone;
    const auto angle = [](const char *edit) {
        return static_cast<float>(parse_check(QString::fromLatin1(edit)));
    };
    const auto length = [](const char *edit) {
        return inch(static_cast<float>(parse_check(QString::fromLatin1(edit))));
    };
    cone.TopAngle = angle("TopAngle");
    cone.BottomAngle = angle("BottomAngle");
    cone.TopDiameter = length("TopDiameter");
    cone.BottomDiameter = length("BottomDiameter");
    cone.ConeHeight = length("ConeHeight");
    cone.TopShift = length("TopShift");
    cone.SideAngle = angle("SideAngle");
    cone.SideLength = length("SideLength");
    cone.TopEllipseWidth = length("TopEllipseWidth");
    cone.BottomEllipseWidth = length("BottomEllipseWidth");
    cone.XClearance = length("XClearenceEdit");
    cone.YClearance = length("YClearenceEdit");
    cone.Overlap = length("Overlap");
    cone.SheetWidth = length("SheetWidth");
    cone.SheetHeight = length("SheetHeight");
    Mycone = scale_down_cone(cone);
}

void clear_dims()
{
    static const char *const labels[] = {"AngleA",  "LargeRadius", "SmallRadius",      "WidthX",
                                         "HeightY", "InnerCord",   "OuterCord",        "BoundingBoxLabel",
                                         "BendAngleLabel", "SheetLabel"};
    for (const char *label : labels)
        coneUi().setText(QString::fromLatin1(label), QString());
}

void clear_cone_display()
{
    TScene3D &scene = scene3D();
    scene.Mesh1.Data.clear();
    TopRing.clear();
    BottomRing.clear();
    scene.TopPlane.Visible = false;
    scene.BottomPlane.Visible = false;
    clear_drawing(flatDrawing());
    fit_3d_cone(3);
    scene.changed();
}

void clear_flat_display()
{
    clear_drawing(flatDrawing());
    coneUi().setVisible(QStringLiteral("RegularDataDisplay"), false);
}

void clear_sheet_display()
{
    clear_drawing(sheetDrawing());
    coneUi().setVisible(QStringLiteral("SheetDataDisplay"), false);
}

void clear_all_drawing_display()
{
    clear_cone_display();
    clear_flat_display();
    clear_sheet_display();
}

void update_non_used_edits()
{
    EditGuard = true;
    for (const MainDimension &d : MainDimensions) {
        if (Mycone.*d.given)
            continue;
        const float v = Mycone.*d.value;
        coneUi().setText(QString::fromLatin1(d.edit), myformat(d.length ? from_inch(v) : v));
    }
    EditGuard = false;
}

void refresh_after_calculate()
{
    set_size_of_plane_grids();
    fit_3d_cone(3);
    // Making elements only widens the extents and removing them leaves them
    // as they were, so they are measured again: the fit is that of this part,
    // not of the larger parts drawn before it.
    TCadDraw &flat = flatDrawing();
    flat.SetExtents();
    flat.ZoomAll();
    update_non_used_edits();
}

bool calculate()
{
    TConeUi &ui = coneUi();
    ui.setStatus(QString());
    if (EditGuard)
        return false;
    clear_dims();
    RingResolution = 40;
    Clear_Mycone_Data();
    set_all_values_from_edits();
    clear_all_drawing_display();
    get_overlap_amount();
    if (!has_enough_cone_data())
        return false;

    TCadDraw &cad1 = flatDrawing();
    TPreview3D &pose = preview3D();
    if (is_modified_cone()) {
        if (!end_angles_meet_sides())
            return false;
        if (!calculate_three_items() || !calculate_modified_items())
            return false;
        pose.BottomPlaneRotationY = Mycone.BottomAngle;
        pose.TopAnchorY = -Mycone.ConeHeight;
        pose.TopAnchorX = Mycone.TopShift;
        pose.TopPlaneRotationY = Mycone.TopAngle;
        Mycone.SeamAngle = text_to_float(ui.text(QStringLiteral("SeamSpinBox")));
        make_cone(false);
        plot_shape(cad1, &sheetDrawing());
        return true;
    }

    cad1.clear_background();
    if (!calculate_three_items())
        return false;
    if (Mycone.IsCylinder) {
        if (!calculate_cylinder_items())
            return false;
        pose.TopAnchorY = -Mycone.ConeHeight;
        make_cone(false);
        display_cylinder_drawing(cad1);
        display_regular_cylinder_dims();
        return true;
    }
    if (!calculate_regular_items())
        return false;
    pose.TopAnchorY = -Mycone.ConeHeight;
    make_cone(false);
    // A sector the drawing refuses (after its message) ends the calculation:
    // no sheet and no result labels for it.
    if (!display_regular_cone_drawing(cad1))
        return false;
    display_regular_sheet(sheetDrawing());
    display_regular_cone_dims();
    return true;
}

void Clear_Data()
{
    TConeUi &ui = coneUi();
    Clear_Mycone_Data();
    EditGuard = true;
    static const char *const edits[] = {"ConeHeight", "TopDiameter",     "TopAngle",          "BottomDiameter",
                                        "BottomAngle", "TopShift",       "SideAngle",         "SideLength",
                                        "TopEllipseWidth", "BottomEllipseWidth", "Overlap"};
    for (const char *edit : edits)
        ui.setText(QString::fromLatin1(edit), QString());
    static const char *const typed[] = {"ConeHeight", "TopDiameter", "TopAngle", "BottomDiameter",
                                        "BottomAngle", "SideAngle", "SideLength"};
    for (const char *edit : typed)
        set_calculated_edit_color(true, QString::fromLatin1(edit));
    EditGuard = false;
    clear_flat_display();
    flatDrawing().Elements().Clear();
    fit_3d_cone(3);
    ui.setFocus(QStringLiteral("TopDiameter"));
}

void set_bend_box(bool visible) { coneUi().setVisible(QStringLiteral("BendDisplay"), visible); }

void set_seam_box(bool visible) { coneUi().setVisible(QStringLiteral("SeamDisplay"), visible); }
