// The root object's accessors and finders over the layout database.
#include "translator/CTranslator.h"

namespace {
// Bounds-checked lookup into a list of smart pointers that returns the raw pointer. A negative or
// past-end index gives nullptr, so with three entries both -1 and 3 give nullptr.
template <typename List>
auto At(const List& list, int index) -> decltype(list[0].get())
{
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].get();
}
}  // namespace

CLayer* CTranslator::GetLayer(int index) const { return At(layers, index); }

// Linear scan that returns the first layer whose name matches, skipping null entries. A null name
// gives nullptr.
CLayer* CTranslator::FindLayer(const char* name) const
{
    if (!name) return nullptr;
    for (const auto& layer : layers)
        if (layer && layer->name == name) return layer.get();
    return nullptr;
}

// Returns the name of the first layer with this number, or an empty string when none has it, so
// callers never get null.
const char* CTranslator::GetLayerName(int number) const
{
    for (const auto& layer : layers)
        if (layer && layer->number == number) return layer->name.GetString();
    return "";
}

// The maximum starts at 0, so an empty list or a list of only negative numbers gives 0.
int CTranslator::GetMaxLayerNumber() const
{
    int highest = 0;
    for (const auto& layer : layers)
        if (layer && layer->number > highest) highest = layer->number;
    return highest;
}

// Matches on each model's layerKey, not its name, through wireModelIndex_. Null models supply no
// key. A null key gives -1.
int CTranslator::FindWireModelIndex(const char* key) const
{
    if (!key) return -1;
    return wireModelIndex_.Find(std::string(key), static_cast<int>(wireModels.size()),
                                [this](int i) -> const std::string* {
                                    const auto& model = wireModels[static_cast<size_t>(i)];
                                    return model ? &model->layerKey.Std() : nullptr;
                                });
}

// A failed index search goes through At, which turns an out-of-range index into nullptr.
CWireModel* CTranslator::FindWireModel(const char* key) const
{
    return At(wireModels, FindWireModelIndex(key));
}

CShapeSet* CTranslator::GetNetShapeSet(int index) const { return At(netShapes, index); }
CWire* CTranslator::GetWire(int index) const { return At(wires, index); }
CVia* CTranslator::GetVia(int index) const { return At(vias, index); }
CPath* CTranslator::GetPath(int index) const { return At(paths, index); }
CPadstack* CTranslator::GetPadstack(int index) const { return At(padstacks, index); }
CComponent* CTranslator::GetComponent(int index) const { return At(components, index); }

int CTranslator::GetTotalPinCount() const
{
    int total = 0;
    for (const auto& component : components)
        if (component) total += component->GetPinCount();
    return total;
}

// The search matches the id against each pin shape set's layer field.
CShapeSet* CTranslator::FindPinShape(int id) const
{
    int found = pinShapeIndex_.Find(id, static_cast<int>(pinShapes.size()),
                                    [this](int i) -> const int* {
                                        const auto& set = pinShapes[static_cast<size_t>(i)];
                                        return set ? &set->layer : nullptr;
                                    });
    return At(pinShapes, found);
}

CShapeSet* CTranslator::GetSoldermaskSet(int index) const { return At(soldermaskSets, index); }
CShapeSet* CTranslator::GetSilkscreenSet(int index) const { return At(silkscreenSets, index); }

// When there is no dielectric list, every index gives nullptr and the count is 0.
CShapeSet* CTranslator::GetDielectricSet(int index) const
{
    return dielectricSets ? At(*dielectricSets, index) : nullptr;
}

int CTranslator::GetDielectricSetCount() const
{
    return dielectricSets ? static_cast<int>(dielectricSets->size()) : 0;
}

CShapeSet* CTranslator::FindCompDef(const char* name) const
{
    if (!name) return nullptr;
    int found = compDefIndex_.Find(std::string(name), compDefNames.GetCount(),
                                   [this](int i) { return &compDefNames.Item(i).Std(); });
    return At(compDefSets, found);
}

// Valid indices are limited by netCount, not by the size of netNames. Anything outside the range
// gives an empty string.
const char* CTranslator::GetNetName(int index) const
{
    if (index < 0 || index >= netCount) return "";
    return netNames.GetAt(index);
}

const char* CTranslator::GetNetPins(int index) const
{
    if (index < 0 || index >= netCount) return "";
    return netPinNames.GetAt(index);
}

// Net numbers start at 1, as the TABLE NET rows do: the name at index 0 gives net 1. A null name
// gives 0.
int CTranslator::FindNetNumber(const char* name) const
{
    if (!name) return 0;
    int found = netNameIndex_.Find(std::string(name), netNames.GetCount(),
                                   [this](int i) { return &netNames.Item(i).Std(); });
    return found + 1;
}
