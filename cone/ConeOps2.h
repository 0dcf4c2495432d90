// Reading the overlap and the segment count from the main window.
#pragma once

#include <cstdint>

// Sets Mycone.Overlap to the Overlap edit in inches (read with myparse) and
// returns it.
double get_overlap_amount();

// Sets Mycone.Segments to the NumSegments spin box truncated toward zero and
// returns it.
std::int32_t get_num_segments();
