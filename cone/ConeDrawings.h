// The dimensioned flat-pattern drawings of a right cone and of a cylinder,
// built from four small drawing primitives, and the result labels they feed.
//
// Every routine draws on the drawing component it is given: `cad1` is the
// flat-pattern drawing (the main window's CadDraw1). The primitives set the
// component's current colour (and, for arc2 and arrow, its current layer)
// and leave them set for every later element.
//
// Part lengths are model lengths (inches / ScaleFactor); the seam overlap is
// held in plain inches and is brought to model size (divided by ScaleFactor)
// wherever it meets the part's geometry.
#pragma once

#include <QString>

#include <cstdint>

class TCadDraw;

// Colours of the dimensioned drawings (alpha, red, green, blue).
namespace ConeColors {
constexpr std::uint32_t White = 0xFFFFFFFF;      // outline
constexpr std::uint32_t Aqua = 0xFF00FFFF;       // dimension lines, arrows, letters
constexpr std::uint32_t Red = 0xFFFF0000;        // overlap lines
constexpr std::uint32_t LightGreen = 0xFF90EE90; // angle arcs
constexpr std::uint32_t LightGrey = 0xFFD3D3D3;  // bend lines
} // namespace ConeColors

// The drawing a drawing number selects: 2 the sheet drawing, any other value
// the flat-pattern drawing.
TCadDraw &drawing_target(int drawing, TCadDraw &cad1, TCadDraw &cad2);

// A line from (x1, y1, 0) to (x2, y2, 0) in the given colour, on the current
// layer of `cad`.
void line2(TCadDraw &cad, std::uint32_t colour, double x1, double y1, double x2, double y2);

// An arc about (x, y, 0) of the given radius, counter-clockwise from the start
// to the end angle (degrees), on the given layer and in the given colour.
void arc2(TCadDraw &cad, int layer, std::uint32_t colour, double x, double y,
          double startAngle, double endAngle, double radius);

// Half the size of the letters and arrow heads: ConeHeight / 9 for a
// cylinder, (LargeRadius - SmallRadius) / 7 otherwise.
float letter_size();

// The capital "X", "Y" or "A" centred on (x, y), drawn as aqua strokes; any
// other text draws nothing.
void textout(TCadDraw &cad1, const QString &letter, float x, float y);

// An open aqua arrow head with its tip at (x, y): 1 up, 2 down, 3 right,
// 4 left; any other direction draws nothing. Sets layer 7 first, always.
void arrow(TCadDraw &cad1, int direction, float x, float y);

// The developed cylinder (or one of its segments) as a rectangle centred on
// the origin with its "Y" and "X" dimensions, the overlap lines (half the
// overlap on each side) and the bend lines. Writes HeightY. Adds to what
// `cad1` holds; does not zoom.
void display_cylinder_drawing(TCadDraw &cad1);

// Shows the result panel and writes the cylinder's WidthX and HeightY
// labels (reads the overlap edit again). Nothing for a modified part (an
// inclined or elliptical end), whose development shows its extents label.
void display_regular_cylinder_dims();

// The developed right cone (one segment of it) as a dimensioned annular
// sector with its apex at the origin: outline, overlap lines, "Y", "X" and
// "A" dimensions and bend lines. Replaces everything `cad1` holds and writes
// the chords and heights into the record. Returns false, after its message,
// when the large radius is not above the small one or the sector angle is
// below 1 degree (the drawing is then empty and the record untouched).
bool display_regular_cone_drawing(TCadDraw &cad1);

// Shows the result panel and writes the right cone's result labels; does
// nothing for a cone with a shifted top or an inclined end.
void display_regular_cone_dims();
