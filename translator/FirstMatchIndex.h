#pragma once
// Finds the first entry of a list whose key equals a given key without a scan
// per lookup. The index is built lazily over the entries as they stand:
// entries appended after a lookup are taken in at the next one, a list that
// became shorter is indexed anew, and a hit whose entry no longer carries the
// key forces a rebuild. Keys are expected to be set before an entry is
// appended; a key changed in place is caught only when looked up by its old
// value. The first few lookups scan instead: a list looked up only once or
// twice (the net names, by the extractions) is not worth an index.
#include <unordered_map>

template <typename Key>
class FirstMatchIndex {
public:
    // count: the list's current length. keyAt(i): a pointer to entry i's key,
    // or nullptr for an entry without one. Returns the position or -1.
    template <typename KeyAt>
    int Find(const Key& key, int count, KeyAt keyAt)
    {
        if (scansLeft_ > 0) {
            --scansLeft_;
            return Scan(key, count, keyAt);
        }
        if (count < indexed_) Reset();
        int found = Lookup(key, count, keyAt);
        if (found >= 0) {
            const Key* now = keyAt(found);
            if (!now || !(*now == key)) {
                Reset();
                found = Lookup(key, count, keyAt);
            }
        }
        return found;
    }

    // Lookups answered by a scan before the index is built.
    static constexpr int kScannedLookups = 4;

    void Reset()
    {
        first_.clear();
        indexed_ = 0;
    }

private:
    template <typename KeyAt>
    static int Scan(const Key& key, int count, KeyAt keyAt)
    {
        for (int i = 0; i < count; ++i) {
            const Key* k = keyAt(i);
            if (k && *k == key) return i;
        }
        return -1;
    }

    template <typename KeyAt>
    int Lookup(const Key& key, int count, KeyAt keyAt)
    {
        for (; indexed_ < count; ++indexed_) {
            const Key* k = keyAt(indexed_);
            if (k) first_.emplace(*k, indexed_);  // keeps the earliest position
        }
        auto it = first_.find(key);
        return it == first_.end() ? -1 : it->second;
    }

    std::unordered_map<Key, int> first_;
    int indexed_ = 0;
    int scansLeft_ = kScannedLookups;
};
