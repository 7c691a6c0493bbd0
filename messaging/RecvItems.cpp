// The item table of the item-table receive path: adding messages and fields,
// the completeness tests, and handing items out.
#include <cstdint>
#include <cstring>
#include <new>

#include "messaging/kuvNet.h"

namespace {
// The item table grows by this many slots at a time, so a table of 64 slots becomes 128 when a
// 65th item arrives.
constexpr int kTableStep = 64;
// A new item's text buffer starts at this size or at the text's size with terminator, whichever is
// larger: "abc" gets 1024 bytes, a 2000-character text gets 2001.
constexpr int kFirstTextSize = 1024;
// Caps every item and table size so that the later casts back to int stay in range.
constexpr int kMaxSize = 0x7fffffff;

const char* const kNoMalloc = "\nAddToRecvArray:: No Enough Memory to malloc";
const char* const kNoRealloc = "\nAddToRecvArray:: No Enough Memory to realloc";

// Gives the newest item, or null when the table is empty or the count has run past the capacity,
// so callers can use the result without their own bounds checks.
kuvNetRecvItem* LastItem(kuvNetEndpoint* ep)
{
    if (!ep->items || ep->itemCount <= 0 || ep->itemCount > ep->itemCapacity) return nullptr;
    return &ep->items[ep->itemCount - 1];
}

// Resizes an item's text to exactly `size` bytes, zeroing what is new.
bool ResizeText(kuvNetRecvItem& item, int64_t size)
{
    // Rejects sizes that would not fit the int capacity field.
    if (size > kMaxSize) return false;
    // On failure realloc leaves the old block untouched, so the item still owns its previous text.
    char* grown = static_cast<char*>(std::realloc(item.data.get(), static_cast<size_t>(size)));
    if (!grown) return false;
    (void)item.data.release();
    // The release above drops ownership without freeing, because realloc has already freed or
    // reused the old block; reset then takes the new one.
    item.data.reset(grown);
    // Only the bytes beyond the old capacity are zeroed, so growing from 1024 to 1500 clears bytes
    // 1024 to 1499. Shrinking clears nothing.
    if (size > item.capacity) std::memset(grown + item.capacity, 0, static_cast<size_t>(size - item.capacity));
    item.capacity = static_cast<int>(size);
    return true;
}

bool GrowTable(kuvNetEndpoint* ep)
{
    const int64_t capacity = static_cast<int64_t>(ep->itemCapacity) + kTableStep;
    if (capacity > kMaxSize) return false;
    // The nothrow new yields null instead of throwing, which turns an allocation failure into a
    // false result.
    std::unique_ptr<kuvNetRecvItem[]> grown(new (std::nothrow) kuvNetRecvItem[static_cast<size_t>(capacity)]);
    if (!grown) return false;
    // Every slot up to the old capacity is moved, not just those in use, so that text buffers of
    // earlier rounds survive for reuse. The null check covers the first growth, when there is no
    // table yet.
    for (int i = 0; i < ep->itemCapacity && ep->items; ++i) grown[i] = std::move(ep->items[i]);
    ep->items = std::move(grown);
    ep->itemCapacity = static_cast<int>(capacity);
    return true;
}

int NewItem(kuvNetEndpoint* ep, const char* text, int socket, int raw)
{
    // The table grows only when every slot up to the capacity is in use.
    if (ep->itemCount >= ep->itemCapacity && !GrowTable(ep)) {
        kuvNetWriteLog(ep, kNoMalloc, 0);
        return 0;
    }
    kuvNetRecvItem& item = ep->items[ep->itemCount];
    const int64_t need = static_cast<int64_t>(std::strlen(text)) + 1;
    // A slot reused after the count was reset keeps its old buffer. The buffer grows only when it
    // is too small and never shrinks.
    if (item.data) {
        if (item.capacity < need && !ResizeText(item, need)) {
            kuvNetWriteLog(ep, kNoRealloc, 0);
            return 0;
        }
    } else {
        // With capacity 0, ResizeText zeroes the whole new block.
        item.capacity = 0;
        if (!ResizeText(item, need > kFirstTextSize ? need : kFirstTextSize)) {
            kuvNetWriteLog(ep, kNoMalloc, 0);
            return 0;
        }
    }
    // Clears what an earlier message left in a reused buffer.
    std::memset(item.data.get(), 0, static_cast<size_t>(item.capacity));
    std::memcpy(item.data.get(), text, static_cast<size_t>(need));
    // The length counts the terminator: "abc" gives 4.
    item.length = static_cast<int>(need);
    item.socket = socket;
    item.rawPayload = raw;
    item.consumed = 0;
    item.argsReceived = 0;
    item.keywordIndex = kuvNetFindKeyword(ep, text);
    // The count rises only after every step has succeeded, so a failed add leaves the table as it
    // was.
    ++ep->itemCount;
    return 1;
}

int AppendField(kuvNetEndpoint* ep, kuvNetRecvItem& item, const char* text)
{
    const int64_t textLength = static_cast<int64_t>(std::strlen(text));
    // Room for a separator, the text and its terminator behind the bytes in
    // use: the item may not end with a terminator after raw bytes.
    if (item.length + textLength + 2 > item.capacity && !ResizeText(item, item.capacity + textLength + 1025)) {
        kuvNetWriteLog(ep, kNoRealloc, 0);
        return 0;
    }
    char* data = item.data.get();
    // An empty first byte means the item never got its opening text, so the field is refused.
    if (data[0] == '\0') {
        kuvNetWriteLog(ep, "\nAddToRecvArray:: I should Not Have reached at this point ", 0);
        return 0;
    }
    // Only the first character of the separator string is used.
    const char separator = ep->separator[0];
    // When the last byte in use is a terminator, the separator overwrites it. For example, "CMD\0"
    // (length 4) plus "x" becomes "CMD|x\0" with length 6.
    if (item.length > 0 && data[item.length - 1] == '\0') {
        data[item.length - 1] = separator;
        std::memcpy(data + item.length, text, static_cast<size_t>(textLength) + 1);
    } else {
        // After raw bytes, the separator goes behind them and the new terminator is not counted in
        // the length, so the next field also takes this branch.
        data[item.length] = separator;
        std::memcpy(data + item.length + 1, text, static_cast<size_t>(textLength) + 1);
    }
    item.length += static_cast<int>(textLength) + 1;
    // Fields are counted only on keyword items, because a data item has no expected count.
    if (!item.rawPayload) ++item.argsReceived;
    return 1;
}

int AppendRaw(kuvNetEndpoint* ep, kuvNetRecvItem& item, const char* bytes, int n)
{
    // There is no room for a terminator here: raw bytes count fully toward the length. A grow adds
    // 1024 bytes of headroom beyond n.
    if (static_cast<int64_t>(item.length) + n > item.capacity &&
        !ResizeText(item, static_cast<int64_t>(item.capacity) + n + 1024)) {
        kuvNetWriteLog(ep, kNoRealloc, 0);
        return 0;
    }
    std::memcpy(item.data.get() + item.length, bytes, static_cast<size_t>(n));
    item.length += n;
    return 1;
}

// The argument count of an item's keyword, or none for a data item or an
// unknown slot.
bool ExpectedArgs(kuvNetEndpoint* ep, const kuvNetRecvItem& item, int slot, int* count)
{
    // The bound of 256 matches the size of argCount.
    if (item.rawPayload || slot < 0 || slot >= 256) return false;
    *count = ep->argCount[slot];
    return true;
}
}  // namespace

int AddToRecvArray(kuvNetEndpoint* ep, const char* text, int mode, int socket, int raw)
{
    // Once every item has been consumed, the count returns to 0, so new messages reuse slot 0
    // onward along with their buffers.
    if (AllItemsConsumed(ep)) ep->itemCount = 0;
    if (!text) return 1;
    if (mode == -1) return NewItem(ep, text, socket, raw);
    // Mode -1 starts an item and -2 appends a field. A positive mode appends that many raw bytes.
    // Zero and other negative modes do nothing and report success.
    if (mode != -2 && mode <= 0) return 1;
    kuvNetRecvItem* last = LastItem(ep);
    // Appends go only to the newest item, and only when it came from the same socket.
    if (!last || last->socket != socket || !last->data) return 1;
    return mode == -2 ? AppendField(ep, *last, text) : AppendRaw(ep, *last, text, mode);
}

int RecvItemComplete(kuvNetEndpoint* ep, const char* keyword)
{
    kuvNetRecvItem* last = LastItem(ep);
    // The result is 2 when there is no item at all. It is 1 when no keyword is given, the item is
    // a data item, or enough fields have arrived. It is 0 otherwise. For example, with argCount 3
    // and 2 fields received the result is 0.
    if (!last) return 2;
    if (!keyword || keyword[0] == '\0') return 1;
    const int slot = kuvNetFindKeyword(ep, keyword);
    if (slot < 0) return 0;
    if (last->rawPayload || last->argsReceived >= ep->argCount[slot]) return 1;
    return 0;
}

int PendingItemLength(kuvNetEndpoint* ep, int item, int keywordSlot)
{
    kuvNetRecvItem* last = LastItem(ep);
    if (!last) return 0;
    // Passing -1 for both means the newest item with its own keyword slot.
    if (item == -1 && keywordSlot == -1) {
        item = ep->itemCount - 1;
        keywordSlot = last->keywordIndex;
    }
    if (item < 0 || item >= ep->itemCount) return 0;
    const kuvNetRecvItem& it = ep->items[item];
    int count = 0;
    if (!ExpectedArgs(ep, it, keywordSlot, &count)) return 0;
    // The length is reported only while fewer fields than expected have arrived, so a finished
    // item reads as 0.
    return it.argsReceived < count ? it.length : 0;
}

int LastItemLength(kuvNetEndpoint* ep)
{
    kuvNetRecvItem* last = LastItem(ep);
    // The result is -1 when there is no item; an item made by NewItem has a length of at least 1.
    return last ? last->length : -1;
}

int AllItemsConsumed(kuvNetEndpoint* ep)
{
    if (!ep->items) return 1;
    // The scan stops at the smaller of count and capacity; an empty table counts as all consumed.
    const int count = ep->itemCount < ep->itemCapacity ? ep->itemCount : ep->itemCapacity;
    for (int i = 0; i < count; ++i)
        if (ep->items[i].consumed == 0) return 0;
    return 1;
}

int kuvNetHasQueuedItem(kuvNetEndpoint* ep, int socket)
{
    if (!ep->items) return 0;
    const int count = ep->itemCount < ep->itemCapacity ? ep->itemCount : ep->itemCapacity;
    for (int i = 0; i < count; ++i)
        if (ep->items[i].socket == socket && ep->items[i].consumed == 0) return 1;
    return 0;
}

int kuvNetTakeQueuedItem(kuvNetEndpoint* ep, char** text, int socket)
{
    const int count = ep->items ? (ep->itemCount < ep->itemCapacity ? ep->itemCount : ep->itemCapacity) : 0;
    for (int i = 0; i < count; ++i) {
        kuvNetRecvItem& item = ep->items[i];
        // Items are handed out oldest first for the given socket.
        if (item.socket != socket || item.consumed != 0) continue;
        item.consumed = 1;
        // The pointer refers into the item's own buffer, which a later add may reuse or
        // reallocate.
        if (text) *text = item.data.get();
        return item.length;
    }
    if (text) *text = nullptr;
    // When nothing is left for this socket, the count resets so the next message starts at slot 0.
    ep->itemCount = 0;
    return 0;
}

void MarkLastItemConsumed(kuvNetEndpoint* ep)
{
    if (kuvNetRecvItem* last = LastItem(ep)) last->consumed = 1;
}
