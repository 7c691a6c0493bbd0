// Keyword registration, lookup, the table getters and the small setters.

#include "messaging/kuvNet.h"
#include "utility/BoundedText.h"
#include "utility/NoCase.h"

namespace {
// Each keyword table has this many 64-character slots.
constexpr int kSlots = 256;

int SlotsToCopy(int n) { return n < kSlots ? n : kSlots; }

// Searches case-insensitively through the first count slots, capped at 256. The first match wins,
// so a duplicate resolves to its lower slot.
int FindIn(const char (*table)[64], int count, const char* text)
{
    for (int i = 0; i < SlotsToCopy(count); ++i)
        if (EqualsNoCase(table[i], text)) return i;
    return -1;
}
}  // namespace

// A null list registers nothing, and null counts count as 0.
int kuvNetSetKeywords(kuvNetEndpoint* ep, const char* const* keywords, const int* counts)
{
    int n = 0;
    // Stops at the first null entry or after 256 entries.
    while (keywords && n < kSlots && keywords[n]) {
        CopyText(ep->keyword[n], keywords[n]);
        if (counts && counts[n] != 0) ep->argCount[n] = counts[n];  // a 0 keeps the slot's earlier count
        ++n;
    }
    ep->keywordCount = n;
    return 1;
}

// Unlike the list form, a null entry is stored as an empty string, and null counts set every
// argument count to 0. With n of 300, 256 slots are copied and the count becomes 256.
int kuvNetSetKeywordsN(kuvNetEndpoint* ep, const char* const* keywords, const int* counts, int n)
{
    if (!keywords) n = 0;
    for (int i = 0; i < SlotsToCopy(n); ++i) {
        CopyText(ep->keyword[i], keywords[i] ? keywords[i] : "");
        ep->argCount[i] = counts ? counts[i] : 0;
    }
    ep->keywordCount = n < kSlots ? n : kSlots;
    return 1;
}

int kuvNetSetDataKeywords(kuvNetEndpoint* ep, const char* const* keywords)
{
    int n = 0;
    while (keywords && n < kSlots && keywords[n]) {
        CopyText(ep->dataKeyword[n], keywords[n]);
        ++n;
    }
    ep->dataKeywordCount = n;
    return 1;
}

int kuvNetSetDataKeywordsN(kuvNetEndpoint* ep, const char* const* keywords, int n)
{
    if (!keywords) n = 0;
    for (int i = 0; i < SlotsToCopy(n); ++i) CopyText(ep->dataKeyword[i], keywords[i] ? keywords[i] : "");
    ep->dataKeywordCount = n < kSlots ? n : kSlots;
    return 1;
}

// Data keywords are searched first, so text in both tables yields 2. Yields 1 with *count set for
// a command keyword, and 0 otherwise.
int kuvNetLookupKeyword(kuvNetEndpoint* ep, const char* text, int* count)
{
    if (!text) return 0;
    if (FindIn(ep->dataKeyword, ep->dataKeywordCount, text) >= 0) return 2;
    int slot = FindIn(ep->keyword, ep->keywordCount, text);
    if (slot < 0) return 0;
    if (count) *count = ep->argCount[slot];
    return 1;
}

int kuvNetKeywordKind(kuvNetEndpoint* ep, const char* text) { return kuvNetLookupKeyword(ep, text, nullptr); }

// Returns the command slot index or -1; data keywords are not searched.
int kuvNetFindKeyword(kuvNetEndpoint* ep, const char* text)
{
    return text ? FindIn(ep->keyword, ep->keywordCount, text) : -1;
}

// The caller's array needs room for keywordCount pointers, at most 256. The pointers refer into
// the endpoint, so later setter calls change what they show.
int kuvNetGetKeywords(kuvNetEndpoint* ep, char** keywords, int** counts)
{
    for (int i = 0; i < SlotsToCopy(ep->keywordCount); ++i) keywords[i] = ep->keyword[i];
    *counts = ep->argCount;
    return ep->keywordCount;
}

int kuvNetGetDataKeywords(kuvNetEndpoint* ep, char** keywords)
{
    for (int i = 0; i < SlotsToCopy(ep->dataKeywordCount); ++i) keywords[i] = ep->dataKeyword[i];
    return ep->dataKeywordCount;
}

// Setting a tag also turns error replies on; kuvNetSendErrorReply sends nothing until then.
void kuvNetSetErrorTag(kuvNetEndpoint* ep, const char* tag)
{
    if (!tag) return;
    CopyText(ep->errorTag, tag);
    ep->errorRepliesOn = 1;
}

void kuvNetSetPeerName(kuvNetEndpoint* ep, const char* name)
{
    if (name) CopyText(ep->peerName, name);
}

// The parsers use only the first character of the separator.
void kuvNetSetSeparator(kuvNetEndpoint* ep, const char* separator)
{
    if (separator) CopyText(ep->separator, separator);
}
