/*
 * Defines the one root object, builds its four auxiliary mask layers on construction and frees the
 * per-run record lists in Clear, alongside the layer-type names and the bounded copies into fixed
 * path buffers.
 */
#include "translator/CTranslator.h"

#include <cstring>

#include "translator/DeleteRecords.h"

CTranslator g_translator;

namespace {
std::shared_ptr<CLayer> MakeAuxLayer(int type)
{
    auto layer = std::make_shared<CLayer>();
    layer->type = type;
    layer->number = 0;
    layer->thickness = 0.0;
    layer->colour = 0xFFFFFF;
    layer->alpha = 255;
    return layer;
}
}  // namespace

CTranslator::CTranslator()
    : soldermaskTop(MakeAuxLayer(kLayerSoldermaskTop)),
      soldermaskBottom(MakeAuxLayer(kLayerSoldermaskBottom)),
      silkscreenTop(MakeAuxLayer(kLayerSilkscreenTop)),
      silkscreenBottom(MakeAuxLayer(kLayerSilkscreenBottom))
{
}

// Clear frees the per-run lists; the members free the rest, each record once.
CTranslator::~CTranslator() { Clear(); }

void CTranslator::Clear()
{
    grid = 1.0;
    // Each list is freed record by record, then emptied; pinShapeIndex_ is reset together with
    // pinShapes.
    DeleteLayers(layers);
    layers.clear();
    DeleteShapeSets(netShapes);
    netShapes.clear();
    DeleteWires(wires);
    wires.clear();
    DeleteVias(vias);
    vias.clear();
    DeletePaths(paths);
    paths.clear();
    DeletePadstacks(padstacks);
    padstacks.clear();
    DeleteComponents(components);
    components.clear();
    DeleteShapeSets(pinShapes);
    pinShapes.clear();
    pinShapeIndex_.Reset();
    DeleteShapeSets(soldermaskSets);
    soldermaskSets.clear();
    DeleteShapeSets(silkscreenSets);
    silkscreenSets.clear();
}

void CTranslator::CreateDielectricSets()
{
    // Only the first call creates the list; later calls keep the existing sets.
    if (!dielectricSets) dielectricSets = std::make_unique<OwnedList<CShapeSet>>();
}

const char* LayerTypeName(int type)
{
    if (type == kLayerWireBond) return "WIREBOND";
    if (type == kLayerDielectric) return "DIELECTRIC";
    return "METAL";
}

void CopyToPathBuffer(char (&buffer)[kPathBufferSize], const char* text)
{
    // Emptying the buffer first turns the copy into an append, so both share one cut rule.
    buffer[0] = '\0';
    AppendToPathBuffer(buffer, text);
}

void AppendToPathBuffer(char (&buffer)[kPathBufferSize], const char* text)
{
    if (!text) return;
    size_t used = std::strlen(buffer);
    // room keeps one byte for the terminator; with 1000 bytes used, a 50-byte text is cut to 23.
    size_t room = kPathBufferSize - 1 - used;
    size_t length = std::strlen(text);
    if (length > room) length = room;
    std::memcpy(buffer + used, text, length);
    buffer[used + length] = '\0';
}
