#pragma once
// The translator's root object: the run's options, the last failure's text and
// the layout database. One instance, g_translator, lives for the whole program.
//
// Ownership: every record list owns its records (OwnedList); pins and vias only
// point at padstacks, which `padstacks` owns. Layers are the one exception
// (see OwnedList.h): the four auxiliary mask layers are held by shared
// ownership, so the writer can append them to `layers` and Clear or
// destruction still frees each exactly once.
#include <cstdio>
#include <memory>

#include "translator/CComponent.h"
#include "translator/CDie.h"
#include "translator/CExtraction.h"
#include "translator/CLayer.h"
#include "translator/CPadstack.h"
#include "translator/CPath.h"
#include "translator/CPolygon.h"
#include "translator/CShapeSet.h"
#include "translator/CStr.h"
#include "translator/CStrList.h"
#include "translator/CVia.h"
#include "translator/CWire.h"
#include "translator/CWireModel.h"
#include "translator/FirstMatchIndex.h"
#include "translator/OwnedList.h"

#include <string>

constexpr int kPathBufferSize = 1024;  // path members hold at most 1023 characters

class CTranslator {
public:
    CTranslator();
    ~CTranslator();
    CTranslator(const CTranslator&) = delete;
    CTranslator& operator=(const CTranslator&) = delete;

    // Entry, options and run.
    int Run(int argc, char** argv);
    int ParseCommandLine(int argc, char** argv);

    // Reader.
    int ReadInputFile(const char* path);
    int ScanInputFile(const char* path);
    static int LayerTypeFromName(const char* name);
    static int UnitsFromName(const char* name);

    // Writer.
    int WriteOutputFile(const char* path);
    static const char* UnitsName(int unitsCode);
    // polygon: the pad's pin-shape polygon, or nullptr.
    void WritePadOutline(FILE* file, char shape, double width, double height, double x,
                         double y, double rotation, bool mirror, const CPolygon* polygon);

    // Resets grid and frees the records of the ten per-run lists: layers,
    // netShapes, wires, vias, paths, padstacks, components, pinShapes,
    // soldermaskSets, silkscreenSets. Everything else stays.
    void Clear();

    // Creates the dielectric sets if they do not exist yet.
    void CreateDielectricSets();
    bool HasDielectricSets() const { return dielectricSets != nullptr; }

    // ---- Accessors: an index outside the list gives nullptr or "" ----
    CLayer* GetLayer(int index) const;
    int GetLayerCount() const { return static_cast<int>(layers.size()); }
    // First layer whose name equals name exactly.
    CLayer* FindLayer(const char* name) const;
    // Name of the first layer with that number, or "".
    const char* GetLayerName(int number) const;
    // Largest layer number, never below 0.
    int GetMaxLayerNumber() const;
    // First wire model whose layerKey equals key exactly.
    CWireModel* FindWireModel(const char* key) const;
    // Its 0-based position in wireModels, or -1.
    int FindWireModelIndex(const char* key) const;

    CShapeSet* GetNetShapeSet(int index) const;
    int GetNetShapeSetCount() const { return static_cast<int>(netShapes.size()); }
    CWire* GetWire(int index) const;
    int GetWireCount() const { return static_cast<int>(wires.size()); }
    CVia* GetVia(int index) const;
    int GetViaCount() const { return static_cast<int>(vias.size()); }
    CPath* GetPath(int index) const;
    int GetPathCount() const { return static_cast<int>(paths.size()); }
    // Callers pass a 1-based padstack number minus 1.
    CPadstack* GetPadstack(int index) const;
    int GetPadstackCount() const { return static_cast<int>(padstacks.size()); }
    CComponent* GetComponent(int index) const;
    int GetComponentCount() const { return static_cast<int>(components.size()); }
    int GetTotalPinCount() const;
    // First pin-shape set whose layer field (its shape id) equals id.
    CShapeSet* FindPinShape(int id) const;
    CShapeSet* GetSoldermaskSet(int index) const;
    int GetSoldermaskSetCount() const { return static_cast<int>(soldermaskSets.size()); }
    CShapeSet* GetSilkscreenSet(int index) const;
    int GetSilkscreenSetCount() const { return static_cast<int>(silkscreenSets.size()); }
    // nullptr also while the dielectric sets do not exist.
    CShapeSet* GetDielectricSet(int index) const;
    int GetDielectricSetCount() const;
    // The set of compDefSets at the first entry of compDefNames equal to name.
    CShapeSet* FindCompDef(const char* name) const;

    CDie& GetDie() { return die; }
    const CDie& GetDie() const { return die; }
    int GetNetCount() const { return netCount; }
    // "" for an index outside 0..netCount-1 or without an entry.
    const char* GetNetName(int index) const;
    const char* GetNetPins(int index) const;
    // 1-based position of the first entry of netNames equal to name; 0 for none.
    int FindNetNumber(const char* name) const;

    const char* GetMessage() const { return message.GetString(); }
#if defined(_WIN32) && !defined(GetMessage)
    // windows.h, when included after this header, turns every later call of
    // GetMessage into GetMessageA; that spelling must then find the same text.
    const char* GetMessageA() const { return message.GetString(); }
#endif
    int GetUnits() const { return units; }
    bool HasDielectric() const { return dielectricMode != 0; }
    bool IsTopDown() const { return topDown; }

    // ---- Options and run state ----
    void* instance = nullptr;  // the module instance handle (HINSTANCE)
    char stopFile[kPathBufferSize] = {};
    CStr message;
    char tcpInfoFile[kPathBufferSize] = {};
    char logFile[kPathBufferSize] = {};
    char inputFile[kPathBufferSize] = {};
    bool silent = false;
    bool tcpInfoGiven = false;
    char startDir[kPathBufferSize] = {};
    double grid = 1.0;
    int units = 1;  // 1 um, 2 mm, 3 cm, 4 mils, 5 in
    bool topDown = true;
    int dielectricMode = 0;  // 0 none, 1 "-dielectric:" values, 2 profile from the input
    std::unique_ptr<CStrList> dielectricValues;  // present after "-dielectric:"

    // ---- Layout database ----
    std::unique_ptr<OwnedList<CShapeSet>> dielectricSets;  // one per layer position, once created
    std::shared_ptr<CLayer> soldermaskTop;
    std::shared_ptr<CLayer> soldermaskBottom;
    OwnedList<CShapeSet> soldermaskSets;
    std::shared_ptr<CLayer> silkscreenTop;
    std::shared_ptr<CLayer> silkscreenBottom;
    OwnedList<CShapeSet> silkscreenSets;
    char outputFile[kPathBufferSize] = {};
    LayerList layers;
    OwnedList<CWireModel> wireModels;
    OwnedList<CShapeSet> netShapes;
    OwnedList<CWire> wires;
    OwnedList<CVia> vias;
    OwnedList<CPath> paths;
    OwnedList<CPadstack> padstacks;
    OwnedList<CComponent> components;
    OwnedList<CExtraction> extractions;
    OwnedList<CShapeSet> pinShapes;  // each set's layer field holds its shape id
    CDie die;
    CStrList netNames;
    CStrList netPinNames;
    CStrList netPinCoords;
    int netCount = 0;
    int arcSides = 8;
    double vertexFuzz = 0.0;
    double expansion = 0.0;
    double circz = 0.0;
    CStrList compDefNames;
    OwnedList<CShapeSet> compDefSets;  // parallel to compDefNames

private:
    mutable FirstMatchIndex<int> pinShapeIndex_;
    mutable FirstMatchIndex<std::string> wireModelIndex_;
    mutable FirstMatchIndex<std::string> compDefIndex_;
    mutable FirstMatchIndex<std::string> netNameIndex_;
};

extern CTranslator g_translator;

// "WIREBOND" for 2, "DIELECTRIC" for 3, "METAL" for every other code.
const char* LayerTypeName(int type);

// Copies text into a path member, cut to its 1023 characters.
void CopyToPathBuffer(char (&buffer)[kPathBufferSize], const char* text);
// Appends text to a path member, cut the same way.
void AppendToPathBuffer(char (&buffer)[kPathBufferSize], const char* text);
