/*
 * Derives a via's box from its position and diameter alone.
 */
#include "translator/CVia.h"

void CVia::GetBox(CBox& out) const
{
    double half = diameter / 2.0;
    out.xmin = position.x - half;
    out.ymin = position.y - half;
    out.xmax = position.x + half;
    out.ymax = position.y + half;
}
