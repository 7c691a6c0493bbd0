/*
 * Fills a wire's ends in turn; a third point overwrites end1.
 */
#include "translator/CWire.h"

void CWire::AddPoint(const CPoint2D& point)
{
    if (nextEnd)
        end1 = point;
    else
        end2 = point;
    nextEnd = !nextEnd;
}
