/*
 * Builds small layout databases for the writer tests and reads back what the writer made of them.
 * Each Add helper creates one object, sets the fields the test names and hands it to its owner,
 * then returns a reference so the test can set more. WriteFiles runs WriteOutputFile into a
 * scratch folder and normalises both files it writes. GeometrySection and TableRows then cut
 * pieces out of that text.
 */
#include "WriterFixture.h"


#include "tests/support/TestPaths.h"

CLayer& AddLayer(CTranslator& db, int number, const char* name, int type, double thickness)
{
    // Each layer has an allocation of its own, so the returned reference stays valid as more
    // layers are added.
    auto layer = std::make_shared<CLayer>();
    layer->number = number;
    layer->name = name;
    layer->type = type;
    layer->thickness = thickness;
    // Every layer starts with material "UNKNOWN"; a test can change it through the returned
    // reference.
    layer->material = "UNKNOWN";
    db.layers.push_back(layer);
    return *layer;
}

void AddStackOfSix(CTranslator& db)
{
    AddLayer(db, 1, "TOP", 1, 0.1);
    AddLayer(db, 2, "CORE", 3, 0.4);
    AddLayer(db, 3, "INNER", 1, 0.1);
    AddLayer(db, 4, "BOTTOM", 1, 0.1);
    AddLayer(db, 5, "VIA", 8, 0);
    AddLayer(db, 6, "DIE", 9, 0);
}

std::unique_ptr<CPolygon> MakePolygon(std::initializer_list<XY> points)
{
    auto polygon = std::make_unique<CPolygon>();
    for (const XY& p : points) polygon->AddPoint(CPoint2D(p.x, p.y));
    return polygon;
}

CShapeSet& AddSet(std::vector<std::unique_ptr<CShapeSet>>& list, int layer, int net,
                  std::initializer_list<XY> points)
{
    auto set = std::make_unique<CShapeSet>();
    set->layer = layer;
    set->net = net;
    // An empty point list gives a set with no polygon at all, not one with an empty polygon.
    if (points.size()) set->AddPolygon(MakePolygon(points));
    list.push_back(std::move(set));
    // Growing the list moves the unique_ptr and not the set, so this reference stays valid.
    return *list.back();
}

CPadstack& AddPadstack(CTranslator& db, const char* name)
{
    auto padstack = std::make_unique<CPadstack>();
    padstack->name = name;
    db.padstacks.push_back(std::move(padstack));
    return *db.padstacks.back();
}

CPad& AddPad(CPadstack& padstack, int layer, const char* shape, double width, double height)
{
    auto pad = std::make_unique<CPad>();
    pad->layer = layer;
    pad->shape = shape;
    pad->width = width;
    pad->height = height;
    // Returns the pad that AddPad hands back once the padstack owns it.
    return *padstack.AddPad(std::move(pad));
}

namespace {

std::string AsLf(std::string text)
{
    std::string out;
    out.reserve(text.size());
    // Drops a '\r' only when a '\n' follows it: "a\r\nb" becomes "a\nb", while a lone '\r' is
    // kept.
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

}  // namespace

int WriteFiles(CTranslator& db, const std::string& scratch, std::string& vyx, std::string& side)
{
    const std::string dir = ScratchDir(scratch);
    const std::string path = dir + "/out.Vyx";
    db.silent = true;  // no progress display in tests
    const int result = db.WriteOutputFile(path.c_str());
    vyx = AsLf(ReadWholeFile(path));
    side = AsLf(ReadWholeFile(path + ".txt"));
    // The history row carries the time of writing.
    const std::string history = "\n1 Apx2Vyx v1.39 [";
    const size_t start = vyx.find(history);
    // "TIME" replaces the text only when exactly 20 characters sit between '[' and "]\n";
    // otherwise the row is left as written.
    if (start != std::string::npos) {
        const size_t from = start + history.size();
        // Searching from just after '[' means only this row's closing bracket counts.
        const size_t end = vyx.find("]\n", from);
        // "Mmm dd hh:mm:ss yyyy"
        if (end == from + 20) vyx.replace(from, 20, "TIME");
    }
    return result;
}

std::string GeometrySection(const std::string& vyx)
{
    const size_t start = vyx.find("\nGEOMETRIES\n\n");
    const size_t end = vyx.find("\nCOMPONENTS\n");
    if (start == std::string::npos || end == std::string::npos) return "";
    // 13 is the length of "\nGEOMETRIES\n\n". The text starts on the line after the empty one and
    // stops just before the '\n' found in front of COMPONENTS.
    return vyx.substr(start + 13, end - start - 13);
}

std::string TableRows(const std::string& vyx, const std::string& title)
{
    // The closing table, not the line of the same name in the list of tables.
    const size_t start = vyx.rfind("\n" + title + "\n");
    if (start == std::string::npos) return "";
    // The 2 skips the '\n' on each side of the title.
    const size_t from = start + title.size() + 2;
    const size_t end = vyx.find("\n\n", from);
    // Keeps the last row's '\n' but not the empty line after it; with no empty line, it runs to
    // the end of the text.
    return vyx.substr(from, end == std::string::npos ? std::string::npos : end + 1 - from);
}
