#pragma once
// An ordered list of strings, and the splitter that fills one.
#include <string_view>
#include <utility>
#include <vector>

#include "translator/CStr.h"

class CStrList {
public:
    void Add(const CStr& text) { items_.push_back(text); }
    void Add(CStr&& text) { items_.push_back(std::move(text)); }
    // The entry's characters; the empty text outside the list.
    const char* GetAt(int index) const;
    void SetAt(int index, const char* text);
    void SetAtChar(int index, char c);
    // Lowest index >= start whose entry equals text byte for byte, or -1.
    int Find(const char* text, int start = 0) const;
    void Sort();
    void SortNumeric();

    int GetCount() const { return static_cast<int>(items_.size()); }
    void RemoveAll() { items_.clear(); }
    void Resize(int count) { items_.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    const CStr& Item(int index) const { return items_[static_cast<size_t>(index)]; }

private:
    std::vector<CStr> items_;
};

// True when a's value, read as a number, is less than b's.
bool CompareNumeric(const CStr& a, const CStr& b);

// Appends the non-empty fields of text, cut at any character of delimiters.
// With an empty delimiter set the list becomes one entry per character.
void SplitString(const char* text, const char* delimiters, CStrList& list);
// The next field of rest cut at separator, empty fields skipped, as
// SplitString cuts them with one delimiter, but without a copy; rest moves
// past it. The empty field when none is left.
std::string_view NextField(std::string_view& rest, char separator);
