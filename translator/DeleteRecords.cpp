/*
 * Frees each list's records by resetting every entry in place through one template; resetting an
 * empty entry does nothing, and the list keeps its length.
 */
#include "translator/DeleteRecords.h"

namespace {
template <typename List>
void ResetEach(List& list)
{
    for (auto& entry : list) entry.reset();
}
}  // namespace

void DeleteLayers(LayerList& list) { ResetEach(list); }
void DeleteComponents(OwnedList<CComponent>& list) { ResetEach(list); }
void DeleteShapeSets(OwnedList<CShapeSet>& list) { ResetEach(list); }
void DeletePadstacks(OwnedList<CPadstack>& list) { ResetEach(list); }
void DeletePaths(OwnedList<CPath>& list) { ResetEach(list); }
void DeleteVias(OwnedList<CVia>& list) { ResetEach(list); }
void DeleteWires(OwnedList<CWire>& list) { ResetEach(list); }
