/*
 * Gives a pad's box from its width and height alone, centred on its origin.
 */
#include "translator/CPad.h"

void CPad::GetBox(CBox& out) const
{
    out.xmin = -width / 2.0;
    out.ymin = -height / 2.0;
    out.xmax = width / 2.0;
    out.ymax = height / 2.0;
}
