// B_COMP blocks: components with their placement, attributes and pins.
#include <cstring>
#include <memory>

#include "translator/CComponent.h"
#include "translator/CPin.h"
#include "translator/CTranslator.h"
#include "translator/LayoutReader.h"
#include "translator/LineTokens.h"
#include "utility/NumberRead.h"

// Inside a B_COMP block each B_COMP_REF line appends a fresh component and makes it current.
// ReadCompRef, ReadCompAttr and ReadCompPin all write to context_.currentComponent until the next
// B_COMP_REF replaces it. Other lines in this state are ignored.
void CLayoutReader::ReadComp(const CLineTokens& line)
{
    const char* t0 = line.Token(0);
    if (IsWord(t0, "E_COMP")) {
        context_.state = ReaderState::Top;
    } else if (IsWord(t0, "B_COMP_REF")) {
        t_.components.push_back(std::make_unique<CComponent>());
        context_.currentComponent = t_.components.back().get();
        context_.state = ReaderState::CompRef;
    }
}

void CLayoutReader::ReadCompRef(const CLineTokens& line)
{
    const char* t0 = line.Token(0);
    const int n = line.Count();
    CComponent* component = context_.currentComponent;
    if (IsWord(t0, "E_COMP_REF")) {
        context_.state = ReaderState::Comp;
    } else if (IsWord(t0, "B_COMP_ATTR")) {
        context_.state = ReaderState::CompAttr;
    } else if (IsWord(t0, "B_COMP_PIN")) {
        context_.state = ReaderState::CompPin;
    } else if (IsWord(t0, "PART_NAME")) {
        if (n >= 2) component->partName = line.Token(1);
    } else if (IsWord(t0, "COMP_NAME")) {
        if (n >= 2) component->compName = line.Token(1);
    } else if (IsWord(t0, "COMP_EXTENT")) {
        // COMP_EXTENT gives width, height and centre, and the extent is the box around that
        // centre. For example, width 4, height 2 and centre (10, 5) give xmin 8, ymin 4, xmax 12
        // and ymax 6. An optional sixth token gives the rotation and a seventh token MX sets
        // mirror.
        if (n < 5) return;
        const double w = ReadDouble(line.Token(1));
        const double h = ReadDouble(line.Token(2));
        const double cx = ReadDouble(line.Token(3));
        const double cy = ReadDouble(line.Token(4));
        component->extent.xmin = cx - w * 0.5;
        component->extent.ymin = cy - h * 0.5;
        component->extent.xmax = cx + w * 0.5;
        component->extent.ymax = cy + h * 0.5;
        if (n >= 6) component->rotation = ReadDouble(line.Token(5));
        if (n >= 7 && IsWord(line.Token(6), "MX")) component->mirror = true;
    } else if (n >= 4) {
        component->refdes = t0;
        component->location = CPoint2D(ReadDouble(line.Token(1)), ReadDouble(line.Token(2)));
        component->side = ReadInt(line.Token(3));
    }
}

void CLayoutReader::ReadCompAttr(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "E_COMP_ATTR")) {
        context_.state = ReaderState::CompRef;
        return;
    }
    if (line.Count() < 2) return;
    // The value comes from the line itself, not its tokens, so that inner
    // blanks survive.
    const CStr name(line.Token(0));
    // Mid skips the name and the single separator after it, and Trim then drops any further
    // leading and trailing blanks.
    CStr rest = CStr(line.Line()).Mid(name.GetLength() + 1);
    rest.Trim();

    CStr value = rest;
    const char* text = rest.GetString();
    // When the value holds a quote, the text between the first quote and the next one is taken.
    // With no closing quote, everything after the opening quote is taken. For example, 'top side'
    // x gives top side. An empty quoted text such as '' keeps the whole trimmed rest as the value.
    if (const char* open = std::strchr(text, '\'')) {
        const char* close = std::strchr(open + 1, '\'');
        const int start = static_cast<int>(open + 1 - text);
        CStr quoted = close ? rest.Mid(start, static_cast<int>(close - open - 1)) : rest.Mid(start);
        if (!quoted.IsEmpty()) value = quoted;
    }
    context_.currentComponent->AddAttribute(name, value);
    // comp_height is kept as an attribute and is also stored as a number on the component.
    if (IsWord(name.GetString(), "comp_height")) context_.currentComponent->height = ReadDouble(value.GetString());
}

void CLayoutReader::ReadCompPin(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "E_COMP_PIN")) {
        context_.state = ReaderState::CompRef;
        return;
    }
    // A pin line needs eight tokens: name, x, y, layer, padstack key, rotation, mirror flag and
    // net. Shorter lines are skipped.
    if (line.Count() < 8) return;
    CPadstack* padstack = PadstackAt(line.Token(4));
    if (!padstack) return;  // a pin without pads has nothing to draw
    auto pin = std::make_unique<CPin>();
    pin->name = line.Token(0);
    pin->position = CPoint2D(ReadDouble(line.Token(1)), ReadDouble(line.Token(2)));
    pin->layer = ReadInt(line.Token(3));
    pin->padstack = padstack;
    pin->net = ReadInt(line.Token(7));
    pin->rotation = ReadDouble(line.Token(5));
    pin->mirror = IsExactly(line.Token(6), "MX");
    context_.currentComponent->AddPin(std::move(pin));
}
