/*
 * Boxes a pin by shifting its padstack's box by the pin's position; without a padstack the box
 * stays empty.
 */
#include "translator/CPin.h"

#include "translator/CPadstack.h"

void CPin::GetBox(CBox& out) const
{
    out.SetEmpty();
    if (!padstack) return;
    padstack->GetBox(out);
    out.xmin += position.x;
    out.xmax += position.x;
    out.ymin += position.y;
    out.ymax += position.y;
}
