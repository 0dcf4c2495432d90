#include "ConeCalculate.h"

#include "CadDrawMain.h"
#include "ConeControls.h"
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

TCadDraw &flatDrawing() { return coneUi().cadDraw(controlName(ConeControl::CadDraw1)); }
TCadDraw &sheetDrawing() { return coneUi().cadDraw(controlName(ConeControl::CadDraw2)); }

// Removes every element of a drawing and repaints it (when no hold defers
// the paint), so that no picture of an earlier part stays on the screen after
// its elements are gone.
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

// End planes that cross within the part, or cut a side line at or beyond the
// apex, leave no part between them: its side lines would run backwards in
// the pattern.
bool end_planes_meet_in_order()
{
    if (end_planes_cut_in_order())
        return true;
    coneUi().myMessage(QString::fromLatin1(CrossingEndPlanesMessage), QString(), 0, QString());
    return false;
}

// The flat-pattern values of a modified part. Ends of the same perimeter (a
// cylinder with an inclined end, an ellipse joined to the circle of its
// perimeter) get the cylinder's values: the equivalent right cone would have
// no slope. A shifted cylinder has no development and is refused ("Angle is
// too big") with the right-cone values.
bool calculate_modified_items()
{
    const auto perimeterDiameter = [](double diameter, double width) {
        return width != 0.0 ? get_smaller_eliptical_dia(diameter, width) : diameter;
    };
    const bool samePerimeter = perimeterDiameter(Mycone.TopDiameter, Mycone.TopEllipseWidth) ==
                               perimeterDiameter(Mycone.BottomDiameter, Mycone.BottomEllipseWidth);
    const bool shiftedCylinder = Mycone.IsCylinder && Mycone.TopShift != 0.0f;
    if (samePerimeter && !shiftedCylinder)
        return calculate_cylinder_items();
    return calculate_regular_items();
}

} // namespace

void set_all_values_from_edits()
{
    // One record filled in the order the edits are read (bad numbers are
    // reported in that order) and assigned to Mycone once.
    TConeData cone = Mycone;
    for (const ConeControlRow &row : ConeControls) {
        if (row.kind != ControlKind::Edit)
            continue;
        const double v = parse_check(controlName(row.control));
        cone.*row.value = row.measure == ControlMeasure::Length ? inch(v) : v;
    }
    Mycone = scale_down_cone(cone);
}

void clear_dims()
{
    for (const ConeControlRow &row : ConeControls)
        if (row.has(cfResultLabel))
            coneUi().setText(controlName(row.control), QString());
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
    coneUi().setVisible(controlName(ConeControl::RegularDataDisplay), false);
}

void clear_sheet_display()
{
    clear_drawing(sheetDrawing());
    coneUi().setVisible(controlName(ConeControl::SheetDataDisplay), false);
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
    // The five main dimensions are the rows with a given-flag.
    for (const ConeControlRow &row : ConeControls) {
        if (!row.given || Mycone.*row.given)
            continue;
        const double v = Mycone.*row.value;
        coneUi().setText(controlName(row.control), myformat(row.measure == ControlMeasure::Length ? from_inch(v) : v));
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
    fit_drawing(flatDrawing());
    update_non_used_edits();
}

namespace {

// The rings of the part, or the message that the dimensions make none.
bool make_part_rings()
{
    if (make_cone(false))
        return true;
    coneUi().myMessage(QString::fromLatin1(NoPartMessage), QString(), 0, QString());
    return false;
}

} // namespace

TDisplayHold::TDisplayHold() : FDrawings{&flatDrawing(), &sheetDrawing()}, FUi(coneUi()) { FUi.holdPanels(); }

TDisplayHold::~TDisplayHold() { FUi.releasePanels(); }

namespace {

TCalculationCounts Calculations;

// Counts one calculation as running while it lives.
struct TRunningCalculation {
    TRunningCalculation()
    {
        ++Calculations.running;
        ++Calculations.started;
    }
    ~TRunningCalculation() { --Calculations.running; }
    TRunningCalculation(const TRunningCalculation &) = delete;
    TRunningCalculation &operator=(const TRunningCalculation &) = delete;
};

bool calculate_part();

} // namespace

const TCalculationCounts &calculation_counts() { return Calculations; }

bool calculation_running() { return Calculations.running > 0; }

bool calculation_refused()
{
    if (!calculation_running())
        return false;
    ++Calculations.nested;
    return true;
}

bool calculate()
{
    // A commit or command that arrives while a calculation runs (one of its
    // message windows is open) never starts a second one inside it: it would
    // change the record the first is working on.
    if (calculation_refused())
        return false;
    bool done = false;
    {
        const TRunningCalculation running;
        done = calculate_part();
        if (done) {
            // Whether or not the caller refreshes the display (the seam and
            // bend spin boxes and the settings do not), the 3D view shows
            // the part's end grids and the bend angle label its bends.
            set_size_of_plane_grids();
            show_bend_angle(get_number_of_bends());
        }
    }
    coneUi().calculationEnded();
    return done;
}

namespace {

bool calculate_part()
{
    TConeUi &ui = coneUi();
    ui.setStatus(QString());
    if (EditGuard)
        return false;
    // Emptied, drawn and fitted, each drawing is painted once, at the end.
    const TDisplayHold hold;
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
        if (!end_planes_meet_in_order())
            return false;
        Mycone.SeamAngle = text_to_float(ui.text(controlName(ConeControl::SeamSpinBox)));
        if (!make_part_rings())
            return false;
        plot_shape(cad1, &sheetDrawing());
        return true;
    }

    if (!calculate_three_items())
        return false;
    if (Mycone.IsCylinder) {
        if (!calculate_cylinder_items())
            return false;
        pose.TopAnchorY = -Mycone.ConeHeight;
        if (!make_part_rings())
            return false;
        display_cylinder_drawing(cad1);
        fit_drawing(cad1);
        display_regular_cylinder_dims();
        return true;
    }
    if (!calculate_regular_items())
        return false;
    pose.TopAnchorY = -Mycone.ConeHeight;
    if (!make_part_rings())
        return false;
    // A sector the drawing refuses (after its message) ends the calculation:
    // no sheet and no result labels for it.
    if (!display_regular_cone_drawing(cad1))
        return false;
    // Fitted as the developments fit theirs, so that a calculation without
    // the refresh (the seam and bend spin boxes) shows the whole pattern.
    fit_drawing(cad1);
    display_regular_sheet(sheetDrawing());
    display_regular_cone_dims();
    return true;
}

} // namespace

void Clear_Data()
{
    TConeUi &ui = coneUi();
    Clear_Mycone_Data();
    EditGuard = true;
    for (const ConeControlRow &row : ConeControls)
        if (row.has(cfClearData))
            ui.setText(controlName(row.control), QString());
    for (const ConeControlRow &row : ConeControls)
        if (row.has(cfGivenOrCalculated))
            set_calculated_edit_color(true, controlName(row.control));
    EditGuard = false;
    clear_flat_display();
    flatDrawing().Elements().Clear();
    fit_3d_cone(3);
    ui.setFocus(controlName(ConeControl::TopDiameter));
}

void clear_results()
{
    // The 3D view shows no part, as at start-up.
    clear_cone_display();
    // The sheet panel, which holds the sheet size, stays shown.
    clear_drawing(sheetDrawing());
    clear_dims();
}

void set_bend_box(bool visible) { coneUi().setVisible(controlName(ConeControl::BendDisplay), visible); }

void set_seam_box(bool visible) { coneUi().setVisible(controlName(ConeControl::SeamDisplay), visible); }
