// The calculation driver of the current part and the routines that show the
// input state in the main window: reading the edits, clearing the result
// labels, the 3D view and the two drawings, writing derived dimensions back,
// and the "Clear Data" command.
//
// The main window is reached only through coneUi(): its edits, labels and
// drawing components (CadDraw1 the flat pattern, CadDraw2 the sheet) by the
// names of ConeControls.h. The 3D view draws the
// scene of scene3D().
#pragma once

#include "CadDrawMain.h"

#include <cstdint>

class TConeUi;

// The whole calculation of the current part from the main window's edits:
// reads and scales the dimensions, derives the missing ones, builds the rings
// and the 3D mesh, and draws what fits the kind of part (the general
// development for a shifted top or an inclined end, the dimensioned rectangle
// for a cylinder, the dimensioned sector and the sheet for a right cone).
// False, with every display cleared, when EditGuard is set (then only the
// status line is cleared), when the input does not suffice (no message) or
// after a reported error. A calculation that ends with a drawing sizes and
// shows the end grids and writes the bend angle label (bend_angle_text of the
// bends box); one that ends without leaves the label empty. Each drawing is
// painted once, when the calculation ends (or when the outermost
// TDisplayHold of its caller ends), fitted to what it holds. When it ends,
// coneUi().calculationEnded() is told.
bool calculate();

// The calculations of the running program: how many run now (a calculation
// runs until it returns, its message windows included), how many have
// started, and how many were asked for while one ran. Those do not start:
// calculate() then returns false at once and changes nothing.
struct TCalculationCounts {
    int running = 0;
    std::uint64_t started = 0;
    std::uint64_t nested = 0;
};
const TCalculationCounts &calculation_counts();
// Whether a calculation runs now.
bool calculation_running();
// Whether a calculation asked for now is turned away because one runs; each
// one turned away is counted as nested. A command that calculates asks this
// before it changes anything.
bool calculation_refused();

// The message that ends a calculation of a part whose end planes cross
// within it or cut a side line at or beyond the apex (end_planes_cut_in_order,
// ConeRings.h); no ring, mesh or drawing is built for it.
inline constexpr const char *CrossingEndPlanesMessage = "The end planes cross within the part or beyond its apex";

// Holds the display while it lives: a command that calculates and then
// refreshes paints each drawing once, and shows or hides each result panel
// once, when its outermost hold ends. A panel that a calculation hides and
// shows again thus never leaves the screen, and the control in it keeps the
// keyboard focus.
class TDisplayHold {
public:
    TDisplayHold();
    ~TDisplayHold();
    TDisplayHold(const TDisplayHold &) = delete;
    TDisplayHold &operator=(const TDisplayHold &) = delete;

private:
    TCadRedrawHold FDrawings;
    TConeUi &FUi;
};

// Reads the fifteen numeric edits (each with parse_check, lengths converted to
// inches) into one record and assigns it, scaled down, to Mycone.
void set_all_values_from_edits();

// Empties the result labels of both tabs.
void clear_dims();
// Empties the 3D mesh and the end rings, hides the end grid planes, removes
// the flat-pattern drawing's elements and places the camera for Mycone.
void clear_cone_display();
// Removes the flat-pattern drawing's elements and hides its result panel.
void clear_flat_display();
// Removes the sheet drawing's elements and hides its panel.
void clear_sheet_display();
// clear_cone_display, clear_flat_display, clear_sheet_display.
void clear_all_drawing_display();

// Writes the main dimensions the derivation did not use into their edits, in
// the current unit at full size (under EditGuard).
void update_non_used_edits();

// The display refresh after a successful calculation: sizes the grid planes,
// places the camera for the standard view, fits the flat-pattern drawing to
// its present elements and writes the derived dimensions back
// (update_non_used_edits).
void refresh_after_calculate();

// The "Clear Data" command: clears Mycone and the eleven dimension edits,
// marks the seven main ones as typed, empties the flat-pattern drawing,
// places the camera and gives the focus to TopDiameter.
void Clear_Data();

// Empties the 3D view (as clear_cone_display), the sheet drawing and every
// result label, so that no result of a cleared part stays on any tab (the
// Clear Data command runs it after Clear_Data).
void clear_results();

// Shows or hides the bend-line panel and the seam panel of the flat pattern.
void set_bend_box(bool visible);
void set_seam_box(bool visible);
