#include "translator/CStrList.h"

#include <algorithm>
#include <cstring>

#include "utility/NumberRead.h"

const char* CStrList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount()) return "";
    return items_[static_cast<size_t>(index)].GetString();
}

void CStrList::SetAt(int index, const char* text)
{
    if (index < 0 || index >= GetCount()) return;
    items_[static_cast<size_t>(index)] = text;
}

void CStrList::SetAtChar(int index, char c)
{
    if (index < 0 || index >= GetCount()) return;
    items_[static_cast<size_t>(index)].AssignChar(c);
}

int CStrList::Find(const char* text, int start) const
{
    if (start < 0) start = 0;
    for (int i = start; i < GetCount(); ++i)
        if (items_[static_cast<size_t>(i)] == text) return i;
    return -1;
}

void CStrList::Sort()
{
    // Byte-wise, with bytes taken as unsigned as strcmp does.
    std::sort(items_.begin(), items_.end(), [](const CStr& a, const CStr& b) {
        return std::strcmp(a.GetString(), b.GetString()) < 0;
    });
}

void CStrList::SortNumeric() { std::sort(items_.begin(), items_.end(), CompareNumeric); }

bool CompareNumeric(const CStr& a, const CStr& b)
{
    return ReadDouble(a.GetString()) < ReadDouble(b.GetString());
}

void SplitString(const char* text, const char* delimiters, CStrList& list)
{
    if (!text) return;
    if (!delimiters || !*delimiters) {
        size_t length = std::strlen(text);
        list.Resize(static_cast<int>(length));
        for (size_t i = 0; i < length; ++i) list.SetAtChar(static_cast<int>(i), text[i]);
        return;
    }
    // One delimiter, the common case, needs no set lookup.
    const bool single = delimiters[1] == '\0';
    const char delimiter = delimiters[0];
    const char* p = text;
    while (*p) {
        const char* end = p;
        if (single) {
            while (*end && *end != delimiter) ++end;
        } else {
            end += std::strcspn(p, delimiters);
        }
        if (end > p) {
            list.Add(CStr(p, static_cast<size_t>(end - p)));
            p = end;
        } else {
            ++p;
        }
    }
}
