// Soldermask and silkscreen blocks: layer renumbering and mask geometry.
#include "translator/CLayer.h"
#include "translator/CTranslator.h"
#include "translator/LayoutReader.h"
#include "translator/LineTokens.h"
#include "utility/NumberRead.h"

// Serves both soldermask and silkscreen data. The silkscreen flag selects the end keyword, the
// geometry state and the pair of layers.
void CLayoutReader::ReadMaskData(const CLineTokens& line, bool silkscreen)
{
    const char* t0 = line.Token(0);
    if (IsWord(t0, silkscreen ? "E_SILKSCREEN_DATA" : "E_SOLDERMASK_DATA")) {
        context_.state = ReaderState::Top;
        return;
    }
    if (IsWord(t0, "B_GEOMETRY")) {
        context_.state = silkscreen ? ReaderState::SilkscreenGeometry : ReaderState::SoldermaskGeometry;
        return;
    }
    if (line.Count() < 2) return;
    const int newNumber = ReadInt(line.Token(0));
    const int oldNumber = ReadInt(line.Token(1));
    CLayer& top = silkscreen ? *t_.silkscreenTop : *t_.soldermaskTop;
    CLayer& bottom = silkscreen ? *t_.silkscreenBottom : *t_.soldermaskBottom;
    if (oldNumber == top.number) top.number = newNumber;
    else if (oldNumber == bottom.number) bottom.number = newNumber;
}

void CLayoutReader::ReadMaskGeometry(const CLineTokens& line, bool silkscreen)
{
    const char* t0 = line.Token(0);
    if (IsWord(t0, "E_GEOMETRY")) {
        context_.state = silkscreen ? ReaderState::SilkscreenData : ReaderState::SoldermaskData;
    } else if (IsWord(t0, "BGNMORVAL")) {
        // Mask groups use net 0 and go to the silkscreen or soldermask set lists, not to the net
        // shapes.
        context_.currentSet = OpenGroup(0, true, silkscreen);
        context_.inGroup = true;
    } else if (IsWord(t0, "ENDMORVAL")) {
        context_.currentSet = nullptr;
        context_.inGroup = false;
    } else if (IsWord(t0, "BOUNDARY")) {
        // The boundary's vertices are then read in their own state until ENDEL returns here.
        StartBoundary(line, 0, true, silkscreen);
        context_.state = silkscreen ? ReaderState::SilkscreenBoundary : ReaderState::SoldermaskBoundary;
    }
}
