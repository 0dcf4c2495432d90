// What a user's commit of a numeric edit does to the current part before the
// part is recalculated: the value is read, stored in Mycone (lengths in
// inches, not yet scaled), written back into the edit in the display format
// where the edit is one of the part's dimensions, and the 3D preview's end
// planes and top anchor follow at once.
#pragma once

#include <QString>

// Handles the commit of the edit named `edit` whose field number is `field`:
//    1 ConeHeight (the top anchor's y := -ConeHeight), 2 TopDiameter,
//    3 TopAngle (the top plane turns), 4 BottomDiameter, 5 BottomAngle (the
//    bottom plane turns), 7 TopShift (the top anchor's x), 8 TopEllipseWidth,
//    9 BottomEllipseWidth, 10 SideLength, 11 SideAngle (degrees, never
//    converted); 12 to 16 the clearances, the sheet size and the overlap
//    (stored, the text left as typed). 0, 6 and numbers above 16 do nothing.
// Bad numbers are reported as the readers report them and count as 0.
// Returns whether the field number is one of the above.
bool store_committed_edit(int field, const QString &edit);
