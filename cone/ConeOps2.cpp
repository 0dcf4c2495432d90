/*
 * Reads the overlap and the segment count from the main window into Mycone, and returns each
 * value.
 */
#include "ConeOps2.h"

#include "ConeControls.h"
#include "ConeOps.h"
#include "ConeTypes.h"
#include "ConeUi.h"

#include <cmath>

double get_overlap_amount()
{
    Mycone.Overlap = inch(myparse(controlName(ConeControl::Overlap)));
    return Mycone.Overlap;
}

std::int32_t get_num_segments()
{
    const double v = coneUi().value(controlName(ConeControl::NumSegments));
    std::int32_t n = 0;
    // A spin value that is not finite or is outside the int32 range gives 0 segments, so the cast
    // is never undefined.
    if (std::isfinite(v) && std::fabs(v) < 2147483647.0)
        n = static_cast<std::int32_t>(std::trunc(v));
    Mycone.Segments = n;
    return n;
}
