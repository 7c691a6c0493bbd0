#pragma once
// The four sides of a box, each checked exactly.
#include <gtest/gtest.h>

#include "translator/CBox.h"

inline void ExpectBox(const CBox& box, double xmin, double ymin, double xmax, double ymax)
{
    EXPECT_EQ(box.xmin, xmin);
    EXPECT_EQ(box.ymin, ymin);
    EXPECT_EQ(box.xmax, xmax);
    EXPECT_EQ(box.ymax, ymax);
}
