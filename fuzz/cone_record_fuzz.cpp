// The cone record as raw numbers (NaN, infinities and huge values included)
// through every step of the calculation, in the calculation's order: the
// derivation, the flat-pattern values, the rings and the mesh, and the
// drawing that fits the kind of part (general development, cylinder, or
// sector and sheet). Promises checked: nothing crashes, hangs or leaks; the
// rings have the resolution asked for; every point, line, arc and circle in
// the drawings has finite coordinates.
#include "FuzzSupport.h"
#include "FuzzConeUi.h"

#include "ConeCalculate.h"
#include "ConeDevelop.h"
#include "ConeDrawings.h"
#include "ConeOps.h"
#include "ConeRings.h"
#include "Preview3D.h"
#include "SheetNesting.h"

namespace {

void check_drawing(const TCadDraw &cad, const char *what)
{
    const TElements &elements = cad.Elements();
    for (int i = 0; i < elements.Count(); ++i) {
        const TElement &e = *elements.GetElement(i);
        if (e.Etype() >= etPoint && e.Etype() <= etCircle)
            fuzz_check(finite_coords(e), what);
    }
}

void run_steps(TCadDraw &cad1, TCadDraw &cad2)
{
    if (!has_enough_cone_data())
        return;
    TPreview3D &pose = preview3D();
    if (is_modified_cone()) {
        if (!calculate_three_items() || !calculate_regular_items())
            return;
        pose.BottomPlaneRotationY = Mycone.BottomAngle;
        pose.TopAnchorY = -Mycone.ConeHeight;
        pose.TopAnchorX = Mycone.TopShift;
        pose.TopPlaneRotationY = Mycone.TopAngle;
        make_cone(false);
        plot_shape(cad1, &cad2);
        return;
    }
    cad1.clear_background();
    if (!calculate_three_items())
        return;
    if (Mycone.IsCylinder) {
        if (!calculate_cylinder_items())
            return;
        pose.TopAnchorY = -Mycone.ConeHeight;
        make_cone(false);
        display_cylinder_drawing(cad1);
        display_regular_cylinder_dims();
        return;
    }
    if (!calculate_regular_items())
        return;
    pose.TopAnchorY = -Mycone.ConeHeight;
    make_cone(false);
    if (!display_regular_cone_drawing(cad1))
        return;
    display_regular_sheet(cad2);
    display_regular_cone_dims();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 1024)
        return 0;
    fuzzApp();
    FuzzBytes in(data, size);
    FuzzConeUi ui;
    static const std::int32_t resolutions[] = {40, 100, 150, 360};
    static const float scales[] = {1.0f, 10.0f, 100.0f, 1000.0f};
    RingResolution = resolutions[in.byte() % 4];
    ScaleFactor = scales[in.byte() % 4];
    ui.units = in.range(-1, 2);
    ui.values[QStringLiteral("NumSegments")] = in.range(1, 12);
    ui.values[QStringLiteral("BendSpinBox")] = in.range(0, 100);
    ui.texts[QStringLiteral("SeamSpinBox")] = QString::number(in.range(0, 360));
    const std::uint8_t checks = in.byte();
    ui.checked[QStringLiteral("SeamLineCheckBox")] = (checks & 1) != 0;
    ui.checked[QStringLiteral("BendLinesCheckBox")] = (checks & 2) != 0;

    EditGuard = false;
    Clear_Mycone_Data();
    clear_all_drawing_display();
    TConeData c;
    for (double *f : {&c.TopAngle, &c.BottomAngle, &c.TopDiameter, &c.BottomDiameter, &c.ConeHeight,
                     &c.TopShift, &c.SeamAngle, &c.SideAngle, &c.TopEllipseWidth, &c.BottomEllipseWidth,
                     &c.SideLength, &c.Overlap, &c.SheetWidth, &c.SheetHeight, &c.YClearance, &c.XClearance})
        *f = in.number();
    Mycone = c;

    TCadDraw &cad1 = ui.cadDraw(QStringLiteral("CadDraw1"));
    TCadDraw &cad2 = ui.cadDraw(QStringLiteral("CadDraw2"));
    run_steps(cad1, cad2);

    fuzz_check(TopRing.empty() || TopRing.size() == static_cast<std::size_t>(RingResolution),
               "the top ring has the resolution asked for");
    fuzz_check(BottomRing.empty() || BottomRing.size() == static_cast<std::size_t>(RingResolution),
               "the bottom ring has the resolution asked for");
    check_drawing(cad1, "the flat pattern holds finite elements");
    check_drawing(cad2, "the sheet holds finite elements");
    return 0;
}
