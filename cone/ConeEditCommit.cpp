/*
 * Commits one numeric edit: the field number selects a row of the rule table, and the typed value
 * is stored in Mycone through that control's member pointer. Depending on the rule, the edit's
 * text is rewritten in the display format and one part of the 3D preview pose follows the new
 * value. The scene is marked changed only when the pose moves.
 */
#include "ConeEditCommit.h"

#include "ConeControls.h"
#include "ConeOps.h"
#include "ConeTypes.h"
#include "ConeUi.h"
#include "Preview3D.h"
#include "Scene3D.h"

namespace {

// What of the 3D preview follows a stored value.
enum class Follows { Nothing, TopAnchorY, TopAnchorX, TopPlane, BottomPlane };

struct CommitRule {
    ConeControl control;
    bool rewrite; // the edit shows the value in the display format afterwards
    Follows follows;
};

constexpr CommitRule CommitRules[] = {
    {ConeControl::ConeHeight, true, Follows::TopAnchorY},
    {ConeControl::TopDiameter, true, Follows::Nothing},
    {ConeControl::TopAngle, true, Follows::TopPlane},
    {ConeControl::BottomDiameter, true, Follows::Nothing},
    {ConeControl::BottomAngle, true, Follows::BottomPlane},
    {ConeControl::TopShift, true, Follows::TopAnchorX},
    {ConeControl::TopEllipseWidth, true, Follows::Nothing},
    {ConeControl::BottomEllipseWidth, true, Follows::Nothing},
    {ConeControl::SideLength, true, Follows::Nothing},
    {ConeControl::SideAngle, true, Follows::Nothing},
    {ConeControl::XClearenceEdit, false, Follows::Nothing},
    {ConeControl::YClearenceEdit, false, Follows::Nothing},
    {ConeControl::SheetWidth, false, Follows::Nothing},
    {ConeControl::SheetHeight, false, Follows::Nothing},
    {ConeControl::Overlap, false, Follows::Nothing},
};

// Linear search matching each rule's control tag against field; no match gives null.
const CommitRule *commitRule(int field)
{
    if (field <= 0)
        return nullptr;
    for (const CommitRule &rule : CommitRules)
        if (controlRow(rule.control).tag == field)
            return &rule;
    return nullptr;
}

bool isEndPlaneAngle(ConeControl control)
{
    return control == ConeControl::TopAngle || control == ConeControl::BottomAngle;
}

} // namespace

bool store_committed_edit(int field)
{
    const CommitRule *rule = commitRule(field);
    if (!rule)
        return false;
    const ConeControlRow &row = controlRow(rule->control);
    const QString &edit = controlName(rule->control);

    double typed = 0.0;
    // End-plane angles go through angle_from_edit, so myparse's range checks and 0.01 floor don't
    // apply to them.
    if (isEndPlaneAngle(rule->control))
        typed = angle_from_edit(edit);
    else
        typed = myparse(edit);
    // Only Length rows are converted to inches, e.g. 25.4 typed in millimetres stores about 1.0.
    Mycone.*row.value = row.measure == ControlMeasure::Length ? inch(typed) : typed;
    // The unconverted value is formatted, so the edit keeps the user's unit.
    if (rule->rewrite)
        coneUi().setText(edit, myformat(typed));

    TPreview3D &pose = preview3D();
    switch (rule->follows) {
    case Follows::Nothing:
        // Nothing in the preview moved, so the scene is not marked changed.
        return true;
    case Follows::TopAnchorY:
        // Scene y points down, so the top sits at minus the height.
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
