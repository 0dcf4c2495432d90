// The named controls of the main window and the settings dialog that the cone
// model reads and writes, in one table: object name, widget kind, field number
// (the edits' Tag), measure, the TConeData member an edit fills, its key in
// the part file, and the sets the model works through (the main lengths, what
// Clear Data empties, ...).
//
// The model names a control only through controlName(); the window builds its
// numeric edits from these rows; a test walks the table against the window.
// Rows are in the order of the enum. The numeric edits come first, in the
// order the calculation reads them (bad numbers are reported in that order).
#pragma once

#include "ConeTypes.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

enum class ConeControl {
    // Numeric edits, in the order the calculation reads them.
    TopAngle,
    BottomAngle,
    TopDiameter,
    BottomDiameter,
    ConeHeight,
    TopShift,
    SideAngle,
    SideLength,
    TopEllipseWidth,
    BottomEllipseWidth,
    XClearenceEdit,
    YClearenceEdit,
    Overlap,
    SheetWidth,
    SheetHeight,
    // Spin boxes.
    NumSegments,
    SeamSpinBox,
    BendSpinBox,
    // Result labels, in the order the calculation empties them.
    AngleA,
    LargeRadius,
    SmallRadius,
    WidthX,
    HeightY,
    InnerCord,
    OuterCord,
    BoundingBoxLabel,
    BendAngleLabel,
    SheetLabel,
    // Unit labels beside the length edits of the input panel.
    UnitLabel1,
    UnitLabel2,
    UnitLabel3,
    UnitLabel4,
    UnitLabel5,
    UnitLabel6,
    UnitLabel7,
    // Panels.
    RegularDataDisplay,
    SeamDisplay,
    BendDisplay,
    SheetDataDisplay,
    // Drawing components.
    CadDraw1,
    CadDraw2,
    // The geometry calculator the model constructs with.
    CadCalc1,
    // Controls of the settings dialog.
    UnitsComboBox,
    BendLinesCheckBox,
    SeamLineCheckBox,
};

// Widget kind: TCommitEdit, QSpinBox, QLabel, QFrame, TCadDraw, TCadCalc,
// QComboBox, QCheckBox.
enum class ControlKind { Edit, SpinBox, Label, Panel, Drawing, Calculator, ComboBox, CheckBox };

// Where the control lives. The calculator belongs to the cone model itself.
enum class ControlOwner { MainWindow, SettingsDialog, ConeModel };

// What a numeric control holds: a length (read in the current unit and
// converted with inch), an angle in degrees, or a plain number or text.
enum class ControlMeasure { Plain, Length, Angle };

// The sets the model works through.
enum ControlFlag : std::uint32_t {
    // A main length: a negative value is a bad number, a committed value
    // between 0 and 0.01 becomes 0.01.
    cfMainLength = 1u << 0,
    // Emptied by Clear Data.
    cfClearData = 1u << 1,
    // Its text colour tells a given (black) from a calculated (blue) value;
    // Clear Data turns it black.
    cfGivenOrCalculated = 1u << 2,
    // A commit runs the shared change handler (the sheet edits have none).
    cfChangeHandler = 1u << 3,
    // A result label, emptied at the start of every calculation.
    cfResultLabel = 1u << 4,
    // Shows the abbreviation of the unit of measure.
    cfUnitLabel = 1u << 5,
};

struct ConeControlRow {
    ConeControl control{};
    const char *name = nullptr;
    ControlKind kind = ControlKind::Edit;
    ControlOwner owner = ControlOwner::MainWindow;
    // Field number of a numeric edit (its Tag), 0 for every other control.
    int tag = 0;
    ControlMeasure measure = ControlMeasure::Plain;
    // The record field the control's value goes into, if any.
    double TConeData::*value = nullptr;
    // For the five main dimensions: the flag telling that the derivation took
    // the value as an input.
    bool TConeData::*given = nullptr;
    // The unit label beside a length edit of the input panel.
    std::optional<ConeControl> unitLabel{};
    // Key in the part file and its place among the file's keys (1 the first
    // line after the section header); 0 when the control is not stored.
    const char *fileKey = nullptr;
    int fileSlot = 0;
    std::uint32_t flags = 0;

    constexpr bool has(ControlFlag flag) const { return (flags & flag) != 0; }
};

// The part file's one key that names no control: the path of the current
// part file, written between "SideAngle" and "SheetWidth".
inline constexpr const char *PartNameKey = "PartName";
inline constexpr int PartNameSlot = 13;
// Keys in a part file, "PartName" included.
inline constexpr int PartFileKeyCount = 18;

inline constexpr std::size_t ConeControlCount = static_cast<std::size_t>(ConeControl::SeamLineCheckBox) + 1;

namespace cone_controls_detail {
using C = ConeControl;
using K = ControlKind;
using M = ControlMeasure;
using D = TConeData;
constexpr std::uint32_t TypedInput = cfClearData | cfChangeHandler;
} // namespace cone_controls_detail

inline constexpr std::array ConeControls = [] {
    using namespace cone_controls_detail;
    return std::array<ConeControlRow, ConeControlCount>{{
        {.control = C::TopAngle, .name = "TopAngle", .tag = 3, .measure = M::Angle, .value = &D::TopAngle,
         .fileKey = "TopAngle", .fileSlot = 4, .flags = TypedInput | cfGivenOrCalculated},
        {.control = C::BottomAngle, .name = "BottomAngle", .tag = 5, .measure = M::Angle, .value = &D::BottomAngle,
         .fileKey = "BottomAngle", .fileSlot = 6, .flags = TypedInput | cfGivenOrCalculated},
        {.control = C::TopDiameter, .name = "TopDiameter", .tag = 2, .measure = M::Length,
         .value = &D::TopDiameter, .given = &D::TopDiameterGiven, .unitLabel = C::UnitLabel1,
         .fileKey = "TopDiameter", .fileSlot = 3, .flags = TypedInput | cfGivenOrCalculated | cfMainLength},
        {.control = C::BottomDiameter, .name = "BottomDiameter", .tag = 4, .measure = M::Length,
         .value = &D::BottomDiameter, .given = &D::BottomDiameterGiven, .unitLabel = C::UnitLabel2,
         .fileKey = "BottomDiameter", .fileSlot = 5, .flags = TypedInput | cfGivenOrCalculated | cfMainLength},
        {.control = C::ConeHeight, .name = "ConeHeight", .tag = 1, .measure = M::Length, .value = &D::ConeHeight,
         .given = &D::ConeHeightGiven, .unitLabel = C::UnitLabel3, .fileKey = "ConeHeight", .fileSlot = 2,
         .flags = TypedInput | cfGivenOrCalculated | cfMainLength},
        {.control = C::TopShift, .name = "TopShift", .tag = 7, .measure = M::Length, .value = &D::TopShift,
         .unitLabel = C::UnitLabel5, .fileKey = "TopShift", .fileSlot = 8, .flags = TypedInput},
        {.control = C::SideAngle, .name = "SideAngle", .tag = 11, .measure = M::Angle, .value = &D::SideAngle,
         .given = &D::SideAngleGiven, .fileKey = "SideAngle", .fileSlot = 12,
         .flags = TypedInput | cfGivenOrCalculated},
        {.control = C::SideLength, .name = "SideLength", .tag = 10, .measure = M::Length, .value = &D::SideLength,
         .given = &D::SideLengthGiven, .unitLabel = C::UnitLabel4, .fileKey = "SideLength", .fileSlot = 11,
         .flags = TypedInput | cfGivenOrCalculated | cfMainLength},
        {.control = C::TopEllipseWidth, .name = "TopEllipseWidth", .tag = 8, .measure = M::Length,
         .value = &D::TopEllipseWidth, .unitLabel = C::UnitLabel6, .fileKey = "TopEllipseWidth", .fileSlot = 9,
         .flags = TypedInput | cfMainLength},
        {.control = C::BottomEllipseWidth, .name = "BottomEllipseWidth", .tag = 9, .measure = M::Length,
         .value = &D::BottomEllipseWidth, .unitLabel = C::UnitLabel7, .fileKey = "BottomEllipseWidth",
         .fileSlot = 10, .flags = TypedInput | cfMainLength},
        {.control = C::XClearenceEdit, .name = "XClearenceEdit", .tag = 12, .measure = M::Length,
         .value = &D::XClearance, .fileKey = "XClearance", .fileSlot = 16},
        {.control = C::YClearenceEdit, .name = "YClearenceEdit", .tag = 13, .measure = M::Length,
         .value = &D::YClearance, .fileKey = "YClearance", .fileSlot = 17},
        {.control = C::Overlap, .name = "Overlap", .tag = 16, .measure = M::Length, .value = &D::Overlap,
         .fileKey = "Overlap", .fileSlot = 18, .flags = TypedInput},
        {.control = C::SheetWidth, .name = "SheetWidth", .tag = 14, .measure = M::Length, .value = &D::SheetWidth,
         .fileKey = "SheetWidth", .fileSlot = 14},
        {.control = C::SheetHeight, .name = "SheetHeight", .tag = 15, .measure = M::Length,
         .value = &D::SheetHeight, .fileKey = "SheetHeight", .fileSlot = 15},

        {.control = C::NumSegments, .name = "NumSegments", .kind = K::SpinBox},
        {.control = C::SeamSpinBox, .name = "SeamSpinBox", .kind = K::SpinBox, .measure = M::Angle,
         .value = &D::SeamAngle, .fileKey = "SeamAngle", .fileSlot = 7},
        {.control = C::BendSpinBox, .name = "BendSpinBox", .kind = K::SpinBox},

        {.control = C::AngleA, .name = "AngleA", .kind = K::Label, .measure = M::Angle, .flags = cfResultLabel},
        {.control = C::LargeRadius, .name = "LargeRadius", .kind = K::Label, .measure = M::Length,
         .flags = cfResultLabel},
        {.control = C::SmallRadius, .name = "SmallRadius", .kind = K::Label, .measure = M::Length,
         .flags = cfResultLabel},
        {.control = C::WidthX, .name = "WidthX", .kind = K::Label, .measure = M::Length, .flags = cfResultLabel},
        {.control = C::HeightY, .name = "HeightY", .kind = K::Label, .measure = M::Length, .flags = cfResultLabel},
        {.control = C::InnerCord, .name = "InnerCord", .kind = K::Label, .measure = M::Length,
         .flags = cfResultLabel},
        {.control = C::OuterCord, .name = "OuterCord", .kind = K::Label, .measure = M::Length,
         .flags = cfResultLabel},
        {.control = C::BoundingBoxLabel, .name = "BoundingBoxLabel", .kind = K::Label, .flags = cfResultLabel},
        {.control = C::BendAngleLabel, .name = "BendAngleLabel", .kind = K::Label, .measure = M::Angle,
         .flags = cfResultLabel},
        {.control = C::SheetLabel, .name = "SheetLabel", .kind = K::Label, .flags = cfResultLabel},

        {.control = C::UnitLabel1, .name = "UnitLabel1", .kind = K::Label, .flags = cfUnitLabel},
        {.control = C::UnitLabel2, .name = "UnitLabel2", .kind = K::Label, .flags = cfUnitLabel},
        {.control = C::UnitLabel3, .name = "UnitLabel3", .kind = K::Label, .flags = cfUnitLabel},
        {.control = C::UnitLabel4, .name = "UnitLabel4", .kind = K::Label, .flags = cfUnitLabel},
        {.control = C::UnitLabel5, .name = "UnitLabel5", .kind = K::Label, .flags = cfUnitLabel},
        {.control = C::UnitLabel6, .name = "UnitLabel6", .kind = K::Label, .flags = cfUnitLabel},
        {.control = C::UnitLabel7, .name = "UnitLabel7", .kind = K::Label, .flags = cfUnitLabel},

        {.control = C::RegularDataDisplay, .name = "RegularDataDisplay", .kind = K::Panel},
        {.control = C::SeamDisplay, .name = "SeamDisplay", .kind = K::Panel},
        {.control = C::BendDisplay, .name = "BendDisplay", .kind = K::Panel},
        {.control = C::SheetDataDisplay, .name = "SheetDataDisplay", .kind = K::Panel},

        {.control = C::CadDraw1, .name = "CadDraw1", .kind = K::Drawing},
        {.control = C::CadDraw2, .name = "CadDraw2", .kind = K::Drawing},
        {.control = C::CadCalc1, .name = "CadCalc1", .kind = K::Calculator, .owner = ControlOwner::ConeModel},

        {.control = C::UnitsComboBox, .name = "UnitsComboBox", .kind = K::ComboBox,
         .owner = ControlOwner::SettingsDialog, .fileKey = "Units", .fileSlot = 1},
        {.control = C::BendLinesCheckBox, .name = "BendLinesCheckBox", .kind = K::CheckBox,
         .owner = ControlOwner::SettingsDialog},
        {.control = C::SeamLineCheckBox, .name = "SeamLineCheckBox", .kind = K::CheckBox,
         .owner = ControlOwner::SettingsDialog},
    }};
}();

// The row of a control.
constexpr const ConeControlRow &controlRow(ConeControl control)
{
    return ConeControls[static_cast<std::size_t>(control)];
}

// The object name of a control: the one way the cone model names a control.
const QString &controlName(ConeControl control);

// The row of the control with that object name; nullptr for a name that is
// not in the table.
const ConeControlRow *findControl(const QString &name);

namespace cone_controls_detail {
constexpr bool rowsInEnumOrder()
{
    for (std::size_t i = 0; i < ConeControls.size(); ++i)
        if (static_cast<std::size_t>(ConeControls[i].control) != i || ConeControls[i].name == nullptr)
            return false;
    return true;
}
constexpr bool fileSlotsComplete()
{
    for (int slot = 1; slot <= PartFileKeyCount; ++slot) {
        int users = slot == PartNameSlot ? 1 : 0;
        for (const ConeControlRow &row : ConeControls)
            users += row.fileSlot == slot && row.fileKey != nullptr;
        if (users != 1)
            return false;
    }
    for (const ConeControlRow &row : ConeControls)
        if ((row.fileSlot != 0) != (row.fileKey != nullptr))
            return false;
    return true;
}
} // namespace cone_controls_detail

static_assert(cone_controls_detail::rowsInEnumOrder(), "one row per control, in the order of the enum");
static_assert(cone_controls_detail::fileSlotsComplete(), "every part-file key has one place");
