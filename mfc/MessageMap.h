#pragma once
// A class's table of message handlers. The subset dispatches no handlers from
// it; classes only name their map and its base, as their windows expect.
struct CMessageMap {
    const CMessageMap* base;
    int entryCount;
};
