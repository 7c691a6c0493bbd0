/*
 * Stores entries as CStr values; access outside the list is ignored or gives the empty text.
 * SplitString takes one of three paths: one entry per character without delimiters, NextField
 * views for one delimiter, and strcspn runs for a delimiter set.
 */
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
        // Resize sets the list to one entry per character, so this path replaces earlier entries
        // rather than appending.
        list.Resize(static_cast<int>(length));
        for (size_t i = 0; i < length; ++i) list.SetAtChar(static_cast<int>(i), text[i]);
        return;
    }
    if (delimiters[1] == '\0') {
        // One delimiter, the common case, needs no set lookup.
        std::string_view rest(text);
        for (std::string_view field = NextField(rest, delimiters[0]); !field.empty();
             field = NextField(rest, delimiters[0]))
            list.Add(CStr(field.data(), field.size()));
        return;
    }
    const char* p = text;
    while (*p) {
        // A zero run means p sits on a delimiter, which is stepped over, so "a,,b" with ",;" gives
        // "a" and "b".
        const size_t run = std::strcspn(p, delimiters);
        if (run > 0) {
            list.Add(CStr(p, run));
            p += run;
        } else {
            ++p;
        }
    }
}

std::string_view NextField(std::string_view& rest, char separator)
{
    // When only separators are left, rest empties, and the empty field ends SplitString's loop.
    const size_t start = rest.find_first_not_of(separator);
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    // find gives npos on the last field, which min turns into the whole rest; for ",ab,c" the
    // field is "ab" and rest becomes ",c".
    const size_t length = std::min(rest.find(separator), rest.size());
    const std::string_view field = rest.substr(0, length);
    rest.remove_prefix(length);
    return field;
}
