#pragma once
// The keyword table the framing tests and the framing fuzz target share: the
// progress protocol's keywords, a two-argument one, one whose negative count
// never completes by counting, and the data keyword D.
#include "messaging/kuvNet.h"

inline void RegisterProgressKeywords(kuvNetEndpoint* ep)
{
    const char* const keywords[] = {"ACK", "PERCENT", "PHASE", "OPERATION", "OPEN", nullptr};
    const int counts[] = {0, 1, 1, 2, -1};
    kuvNetSetKeywords(ep, keywords, counts);
    const char* const data[] = {"D", nullptr};
    kuvNetSetDataKeywords(ep, data);
}
