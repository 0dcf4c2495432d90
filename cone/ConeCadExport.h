// What the CAD export of the part writes: the drawings converted to the
// user's unit at full size with the construction layers hidden, the general
// development turned and moved to the origin, and the 3D wire frame of the two
// end rings. Everything works on a drawing made for the file; the drawings on
// the screen are only read.
#pragma once

#include <cstdint>

class TCadDraw;

// Copies the elements of From and the settings the writers read (layers
// shown, background) into To, replacing what To holds.
void copy_for_export(const TCadDraw &From, TCadDraw &To);

// Converts the lines and arcs of layers 1 and 2 from model units to the
// user's unit at full size (each coordinate in double precision; arc angles
// stay). Other layers and kinds keep their coordinates.
void un_inch(TCadDraw &cad);

// Layers 3 to 8 (dimensions, page tiles, seam and bend lines, arrows, the
// extents box) hidden or shown again.
void hide_cad_layers(TCadDraw &cad);
void show_cad_layers(TCadDraw &cad);

// The IGES unit flag for a unit index of the settings (0 inches, 1 cm, 2 mm).
std::int32_t iges_unit_for(std::int32_t units);

// True when the drawing holds a point, line, arc or circle on layer 1 or 2
// that a CAD file would carry.
bool has_pattern(const TCadDraw &cad);

// Turns every element of the drawing by 90 minus half of flatAngle about the
// origin and moves it so that the extents of layers 1 and 2 start at (0, 0).
void turn_to_origin(TCadDraw &cad, float flatAngle);

// The wire frame of TopRing and BottomRing in scene coordinates, each point
// (X, Y, Z) written as (X, Z, -Y) in the user's unit at full size: the ring
// edges of both ends and the lines joining point i of the two rings (3n
// lines for n points). Nothing when the rings are empty or differ in size.
void make_wire_frame(TCadDraw &cad);
