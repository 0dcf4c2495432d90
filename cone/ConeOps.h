// The cone model's routines on the current part: units of measure, model
// scaling, reading typed numbers, the display format, and the derivation of
// the missing dimensions with the flat-pattern values of a right cone or a
// cylinder. They work on Mycone and reach the main window only through
// coneUi(). Edits are named by their object names (ConeControls.h).
#pragma once

#include "ConeTypes.h"
#include "DegreesPerRadian.h"

#include <QString>
#include <cstdint>

class TCadCalc;

// ---- Record, units and number input ----------------------------------------

// Clears every field of Mycone and resets the 3D preview pose (end plane
// rotations and the top anchor's x).
void Clear_Mycone_Data();

// The unit index of the settings: 0 inches, 1 centimetres, 2 millimetres; a
// negative index (nothing selected) gives 0.
std::int32_t get_current_units();
// "Inches", "Centimeters", "Millimeters"; empty for any other index.
QString get_current_units_name();
// Writes "in", "cm" or "mm" into UnitLabel1 to UnitLabel7 (empty for any
// other index).
void set_unit_labels();

// A length in the current unit to inches (not scaled).
double inch(double value);
// A model length back to the current unit at full size (times ScaleFactor).
double from_inch(double value);

// Sets ScaleFactor from the largest of the two diameters and the height
// (inches) and returns a copy of the cone with the part's seven lengths
// divided by it. Overlap, sheet size and clearances stay in inches.
TConeData scale_down_cone(const TConeData &cone);

// Decimal-comma normalisation of a single number, optionally signed or in one
// pair of parentheses: the last comma becomes the decimal point, the others
// are dropped ("1,234,5" -> "1234.5"). Every other text is returned as it is.
QString pre_format_number(const QString &text);

// True for the edits that hold a length (converted with inch when read).
bool is_length_edit(const QString &edit);

// Reads a dimension edit for the calculation: normalises a decimal comma (and
// writes the normalised text back into the edit), evaluates the text and
// reports a syntax error (blanks between two numbers, "10 1/2", count as
// one), failed arithmetic ("1/0"), a value that is not finite, a length
// above 1e6 inches or a negative main length (the diameters, the height, the
// side length, the two short axes) as "Bad number in <edit>" in the plain
// message dialog. Gives 0 after any error, so the value counts as not given;
// an empty text gives 0 silently.
double parse_check(const QString &edit);

// Reads an edit the user committed (and the overlap). Empty text is 0; decimal
// commas are accepted. A text that does not evaluate, a value that is not
// finite, a length above 1e6 inches or a negative value in one of the six
// main length edits is reported through the message box ("Bad Number in
// <edit>") and gives 0 with *ok false. The six main length edits raise a
// positive value below 0.01 to 0.01; every other edit keeps its sign.
double myparse(const QString &edit, bool *ok = nullptr);

// Evaluates a text silently (decimal commas accepted): 0 for text that does
// not evaluate or whose value is not finite, with *ok false then.
float text_to_float(const QString &text, bool *ok = nullptr);

// text_to_float of an edit's text; a text that does not evaluate is reported
// through the message box ("Bad Number in <edit>") and gives 0 with *ok false.
// For the committed end-plane angles.
float angle_from_edit(const QString &edit, bool *ok = nullptr);

// The display text of a number, pattern "####.####": at most four decimals,
// no trailing zeros, no leading zero before the separator, empty for zero;
// the separator is the locale's when that is a comma, else a point (the
// readers accept only those two).
QString myformat(double value);

// The value of BendSpinBox truncated toward zero.
std::int32_t get_number_of_bends();

// The text of the bend angle label for a number of bends: 360 / bends as
// "%8.1f" with the locale's decimal separator, "---" for 3 bends or fewer.
QString bend_angle_text(int bends);
// BendAngleLabel shows the angle between the bend lines just drawn.
void show_bend_angle(int bends);

// True when the top is shifted, an end plane is inclined or an end is
// elliptical: a part developed from its rings, not drawn as a right cone's
// sector.
bool is_modified_cone();

// Black text for a given (typed or used) dimension, blue for a derived one.
void set_calculated_edit_color(bool given, const QString &edit);

// Text colours used for the dimension edits (alpha-RGB).
inline constexpr std::uint32_t GivenEditColor = 0xFF000000u;
inline constexpr std::uint32_t CalculatedEditColor = 0xFF0000FFu;

// ---- Dimension derivation ---------------------------------------------------

// At least one diameter and at least three of the five main dimensions are
// positive.
bool has_enough_cone_data();
// Picks the input combination, derives the missing main dimensions, detects a
// cylinder and updates the camera limits. False after a reported error; a
// derived dimension that does not fit (derived_dimensions_fit) is reported
// with NoPartMessage.
bool calculate_three_items();
// True when every main dimension of the cone is finite and no length exceeds
// 1e6 inches (lengths in model units, scaleFactor inches per model unit).
bool derived_dimensions_fit(const TConeData &cone, float scaleFactor);
// The message box title of dimensions whose derived values make no part.
inline constexpr const char *NoPartMessage = "The dimensions do not make a part";
// Flat-pattern values of the equivalent right cone. False after a reported
// error.
bool calculate_regular_items();
// Flat-pattern values of a cylinder. False after a reported error.
bool calculate_cylinder_items();

bool is_elliptical_top();
bool is_elliptical_bottom();
// Perimeter of an end of that diameter and short axis (width 0: a circle).
double ellipse_circumference(double diameter, double width);
double diameter_from_circumfrence(double circumference);
// Diameter of the circle with the perimeter of that end.
double get_smaller_eliptical_dia(double diameter, double width);
// CameraZMin and CameraZMax from the bottom diameter and the height.
void calc_max_zoom();

// The geometry calculator CadCalc1 that the cone model constructs with.
TCadCalc &coneCalc();

// Degrees into radians and radians into degrees as the model's trigonometry
// does it (kDegPerRad), in 64-bit floats.
inline double cone_radians(double degrees) { return degrees / kDegPerRad; }
inline double cone_degrees(double radians) { return radians * kDegPerRad; }
