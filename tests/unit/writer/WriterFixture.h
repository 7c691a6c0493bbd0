#pragma once
// Small layout databases built in code, and ways to look at what the writer
// makes of them: a whole file (line ends made LF, the history time masked) or
// the lines of one section written into memory.
#include <initializer_list>
#include <memory>
#include <string>

#include "translator/CTranslator.h"
#include "translator/VyxOut.h"
#include "translator/VyxWriteState.h"

struct XY {
    double x;
    double y;
};

// Appends a layer to the list; gives it back for further fields.
CLayer& AddLayer(CTranslator& db, int number, const char* name, int type, double thickness);
// The stack-up of the renumbering example: four layers, then VIA 5 and DIE 6.
void AddStackOfSix(CTranslator& db);
std::unique_ptr<CPolygon> MakePolygon(std::initializer_list<XY> points);
CShapeSet& AddSet(std::vector<std::unique_ptr<CShapeSet>>& list, int layer, int net,
                  std::initializer_list<XY> points);
CPadstack& AddPadstack(CTranslator& db, const char* name);
CPad& AddPad(CPadstack& padstack, int layer, const char* shape, double width, double height);

// Runs WriteOutputFile into a scratch folder; returns its result and fills
// vyx and side with the two files as LF text ("" for a missing file).
int WriteFiles(CTranslator& db, const std::string& scratch, std::string& vyx, std::string& side);
// The text between the line "GEOMETRIES" and the line "COMPONENTS".
std::string GeometrySection(const std::string& vyx);
// The rows of a closing table: after its title, up to the next empty line.
std::string TableRows(const std::string& vyx, const std::string& title);

// One section's lines in memory: build the state over db, call a section.
class SectionProbe {
public:
    explicit SectionProbe(CTranslator& db) : state(db, out) {}
    const std::string& Text() const { return out.Contents(); }

    CVyxOut out;
    CVyxWriteState state;
};
