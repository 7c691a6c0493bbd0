#pragma once
// Delete-all family: frees every record of a list, skipping empty entries.
// The entries stay in place (now empty); the caller empties the list.
#include "translator/CComponent.h"
#include "translator/CLayer.h"
#include "translator/CPadstack.h"
#include "translator/CPath.h"
#include "translator/CShapeSet.h"
#include "translator/CVia.h"
#include "translator/CWire.h"
#include "translator/OwnedList.h"

// For a layer also held elsewhere (an auxiliary layer), only this list's
// share is dropped.
void DeleteLayers(LayerList& list);
void DeleteComponents(OwnedList<CComponent>& list);
void DeleteShapeSets(OwnedList<CShapeSet>& list);
void DeletePadstacks(OwnedList<CPadstack>& list);
void DeletePaths(OwnedList<CPath>& list);
void DeleteVias(OwnedList<CVia>& list);
void DeleteWires(OwnedList<CWire>& list);
