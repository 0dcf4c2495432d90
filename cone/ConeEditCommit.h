// What a user's commit of a numeric edit does to the current part before the
// part is recalculated: the value is read, stored in Mycone (lengths in
// inches, not yet scaled), written back into the edit in the display format
// where the edit is one of the input panel's, and the 3D preview's end planes
// and top anchor follow at once.
#pragma once

// Handles the commit of the numeric edit whose field number (Tag, see
// ConeControls.h) is `field`: lengths are read with myparse and converted
// from the current unit, the side angle with myparse unconverted, the two
// end-plane angles as plain numbers. The edits of the input panel then show
// the value in the display format; the overlap, sheet and clearance edits
// keep the text as typed. ConeHeight moves the top anchor's y, TopShift its
// x, TopAngle and BottomAngle turn their end planes. Bad numbers are reported
// as the readers report them and count as 0. A field number that no edit
// carries (0, 6, above 16) does nothing and gives false.
bool store_committed_edit(int field);
