// B_EXTRACTIONS blocks: the expansion, nets by name and clip windows.
#include <memory>

#include "translator/CExtraction.h"
#include "translator/CTranslator.h"
#include "translator/LayoutReader.h"
#include "translator/LineTokens.h"
#include "utility/NumberRead.h"

// Inside B_EXTRACTIONS the second token chooses the form of the list: BYNAME for net names,
// BYWINDOW for polygon windows. B_EXPANSION opens the single-value expansion section.
void CLayoutReader::ReadExtractions(const CLineTokens& line)
{
    const char* t0 = line.Token(0);
    if (IsWord(t0, "E_EXTRACTIONS")) context_.state = ReaderState::Top;
    else if (IsWord(t0, "B_EXPANSION")) context_.state = ReaderState::Expansion;
    else if (IsExactly(line.Token(1), "BYNAME")) context_.state = ReaderState::ExtractByName;
    else if (IsExactly(line.Token(1), "BYWINDOW")) context_.state = ReaderState::ExtractByWindow;
}

void CLayoutReader::ReadExpansion(const CLineTokens& line)
{
    // Every line other than the end marker overwrites expansion, so the last value wins.
    if (IsWord(line.Token(0), "E_EXPANSION")) context_.state = ReaderState::Extractions;
    else t_.expansion = ReadDouble(line.Token(0));
}

void CLayoutReader::ReadExtractByName(const CLineTokens& line)
{
    // Each line is one name and becomes its own extraction.
    if (IsWord(line.Token(0), "E_EXTRACT")) context_.state = ReaderState::Extractions;
    else t_.extractions.push_back(std::make_unique<CExtraction>(line.Token(0)));
}

void CLayoutReader::ReadExtractByWindow(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "E_EXTRACT")) {
        context_.state = ReaderState::Extractions;
        return;
    }
    // The first line after BYWINDOW holds the number of windows, and their counts and vertices
    // follow in ExtractWindow.
    context_.windowsLeft = ReadInt(line.Token(0));
    context_.state = ReaderState::ExtractWindow;
}

void CLayoutReader::ReadExtractWindow(const CLineTokens& line)
{
    // A one-token line starts a window and gives its vertex count, and two-token lines are its
    // vertices. For example, with 2 windows of 4 and 3 vertices, the first window is stored after
    // 4 vertices. After 3 more, windowsLeft reaches 0 and the state returns to ExtractByWindow.
    if (line.Count() == 1) {
        context_.verticesLeft = ReadInt(line.Token(0));
        context_.currentExtraction = std::make_unique<CExtraction>("");
        return;
    }
    // After a window is stored, currentExtraction is empty, so surplus vertex lines are dropped
    // until the next count line.
    if (line.Count() != 2 || !context_.currentExtraction) return;
    context_.currentExtraction->AddPoint(CPoint2D(ReadDouble(line.Token(0)), ReadDouble(line.Token(1))));
    // A count of 0 or less never completes; counting on below it would only
    // risk running past the int range.
    if (context_.verticesLeft <= 0) return;
    if (--context_.verticesLeft != 0) return;
    t_.extractions.push_back(std::move(context_.currentExtraction));
    // With windowsLeft at 0 or less the state stays in ExtractWindow, and further windows keep
    // being read.
    if (context_.windowsLeft > 0 && --context_.windowsLeft == 0) context_.state = ReaderState::ExtractByWindow;
}
