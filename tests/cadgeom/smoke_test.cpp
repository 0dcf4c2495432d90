/*
 * Checks that coordsx subscripts are 1-based: c[i] reaches storage element c.c[i-1].
 */
#include <gtest/gtest.h>
#include "CadDrawTypes.h"

TEST(Types, CoordsAreOneBased)
{
    coordsx c;
    c[1] = 2.5;
    c[6] = -1.0;
    EXPECT_EQ(c.c[0], 2.5);
    EXPECT_EQ(c.c[5], -1.0);
}
