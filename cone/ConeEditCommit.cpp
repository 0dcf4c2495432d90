#include "ConeEditCommit.h"

#include "ConeOps.h"
#include "ConeTypes.h"
#include "ConeUi.h"
#include "Preview3D.h"
#include "Scene3D.h"

namespace {

// How a field's text is read.
enum class Reading {
    Length, // myparse, then from the current unit into inches
    Number, // myparse, no unit (the side angle, degrees)
    Angle,  // an end plane's angle: a plain number, degrees
};

// What of the 3D preview follows the stored value.
enum class Follows { Nothing, TopAnchorY, TopAnchorX, TopPlane, BottomPlane };

struct FieldRule {
    int field;
    float TConeData::*value;
    Reading reading;
    bool rewrite; // the edit shows the value in the display format afterwards
    Follows follows;
};

constexpr FieldRule FieldRules[] = {
    {1, &TConeData::ConeHeight, Reading::Length, true, Follows::TopAnchorY},
    {2, &TConeData::TopDiameter, Reading::Length, true, Follows::Nothing},
    {3, &TConeData::TopAngle, Reading::Angle, true, Follows::TopPlane},
    {4, &TConeData::BottomDiameter, Reading::Length, true, Follows::Nothing},
    {5, &TConeData::BottomAngle, Reading::Angle, true, Follows::BottomPlane},
    {7, &TConeData::TopShift, Reading::Length, true, Follows::TopAnchorX},
    {8, &TConeData::TopEllipseWidth, Reading::Length, true, Follows::Nothing},
    {9, &TConeData::BottomEllipseWidth, Reading::Length, true, Follows::Nothing},
    {10, &TConeData::SideLength, Reading::Length, true, Follows::Nothing},
    {11, &TConeData::SideAngle, Reading::Number, true, Follows::Nothing},
    {12, &TConeData::XClearance, Reading::Length, false, Follows::Nothing},
    {13, &TConeData::YClearance, Reading::Length, false, Follows::Nothing},
    {14, &TConeData::SheetWidth, Reading::Length, false, Follows::Nothing},
    {15, &TConeData::SheetHeight, Reading::Length, false, Follows::Nothing},
    {16, &TConeData::Overlap, Reading::Length, false, Follows::Nothing},
};

} // namespace

bool store_committed_edit(int field, const QString &edit)
{
    const FieldRule *rule = nullptr;
    for (const FieldRule &r : FieldRules)
        if (r.field == field)
            rule = &r;
    if (!rule)
        return false;

    float typed = 0.0f;
    switch (rule->reading) {
    case Reading::Length:
        typed = myparse(edit);
        Mycone.*rule->value = inch(typed);
        break;
    case Reading::Number:
        typed = myparse(edit);
        Mycone.*rule->value = typed;
        break;
    case Reading::Angle:
        typed = angle_from_edit(edit);
        Mycone.*rule->value = typed;
        break;
    }
    if (rule->rewrite)
        coneUi().setText(edit, myformat(typed));

    TPreview3D &pose = preview3D();
    switch (rule->follows) {
    case Follows::Nothing:
        return true;
    case Follows::TopAnchorY:
        pose.TopAnchorY = -Mycone.ConeHeight;
        break;
    case Follows::TopAnchorX:
        pose.TopAnchorX = Mycone.TopShift;
        break;
    case Follows::TopPlane:
        pose.TopPlaneRotationY = Mycone.TopAngle;
        break;
    case Follows::BottomPlane:
        pose.BottomPlaneRotationY = Mycone.BottomAngle;
        break;
    }
    scene3D().changed();
    return true;
}
