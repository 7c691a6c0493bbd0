// Endpoint set-up, keyword registration and lookup, getters and setters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Loopback.h"

namespace {
struct LookupCase {
    const char* text;
    int kind;
    int count;  // written only for a command keyword; -99 when untouched
};
}  // namespace

// A fresh endpoint has no buffers yet, 10240000-byte sizes for both, the default peer name and
// error tag, replies off, no socket, and no log; with no keywords registered, even the empty text
// has kind 0.
TEST(KeywordTables, FreshEndpointHoldsTheInitialValues)
{
    Endpoint e;
    kuvNetEndpoint* ep = e.get();
    EXPECT_EQ(ep->sendBuf, nullptr);
    EXPECT_EQ(ep->recvBuf, nullptr);
    EXPECT_EQ(ep->keywordCount, 0);
    EXPECT_EQ(ep->dataKeywordCount, 0);
    EXPECT_EQ(ep->recvBufSize, 10240000);
    EXPECT_EQ(ep->sendBufSize, 10240000);
    EXPECT_STREQ(ep->peerName, "RVT");
    EXPECT_STREQ(ep->errorTag, "kuvNetError");
    EXPECT_EQ(ep->errorRepliesOn, 0);
    EXPECT_EQ(ep->initialised, 0);
    EXPECT_EQ(ep->socket, -1);
    EXPECT_EQ(ep->log, nullptr);
    EXPECT_EQ(kuvNetKeywordKind(ep, ""), 0);
}

// Kind 1 is a command keyword and kind 2 a data keyword; "percent" at slot 3 repeats slot 0 in
// another case, so the count of 7 must never be reported.
TEST(KeywordTables, LookupIgnoresCaseAndPrefersDataKeywordsAndLowerSlots)
{
    Endpoint e;
    kuvNetEndpoint* ep = e.get();
    const char* const keywords[] = {"PERCENT", "ACK", "BOTH", "percent", nullptr};
    const int counts[] = {1, 0, 3, 7};
    EXPECT_EQ(kuvNetSetKeywords(ep, keywords, counts), 1);
    const char* const data[] = {"DATA", "both", nullptr};
    EXPECT_EQ(kuvNetSetDataKeywords(ep, data), 1);
    EXPECT_EQ(ep->keywordCount, 4);
    EXPECT_EQ(ep->dataKeywordCount, 2);

    // Matching is whole-text and case-blind: "ACKS", "AC" and a trailing space miss. "BOTH" sits
    // in both tables, yet it reports kind 2 and leaves count untouched, so the data table wins;
    // the case-differing duplicate reports slot 0's count of 1.
    const std::vector<LookupCase> cases = {
        {"percent", 1, 1}, {"PeRcEnT", 1, 1}, {"ACK", 1, 0},  {"ack", 1, 0},  {"BOTH", 2, -99},
        {"data", 2, -99},  {"ACKS", 0, -99},  {"AC", 0, -99}, {"", 0, -99},   {"PERCENT ", 0, -99},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.text);
        int count = -99;
        EXPECT_EQ(kuvNetLookupKeyword(ep, c.text, &count), c.kind);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(kuvNetKeywordKind(ep, c.text), c.kind);
    }
    // Only the command table is searched, case-blind; the lowest matching slot index is returned,
    // or -1 when none matches.
    EXPECT_EQ(kuvNetFindKeyword(ep, "Percent"), 0);
    EXPECT_EQ(kuvNetFindKeyword(ep, "ack"), 1);
    EXPECT_EQ(kuvNetFindKeyword(ep, "both"), 2);  // data keywords are not searched here
    EXPECT_EQ(kuvNetFindKeyword(ep, "DATA"), -1);
}

TEST(KeywordTables, ZeroCountKeepsTheSlotsCountOnlyInTheTerminatedForm)
{
    Endpoint e;
    kuvNetEndpoint* ep = e.get();
    const char* const first[] = {"A", "B", nullptr};
    const int firstCounts[] = {2, 5};
    kuvNetSetKeywords(ep, first, firstCounts);
    const char* const second[] = {"C", nullptr};
    const int zero[] = {0};
    // In the null-terminated form a zero count is not written, so slot 0 keeps its earlier 2 while
    // keywordCount falls to 1.
    kuvNetSetKeywords(ep, second, zero);
    EXPECT_EQ(ep->keywordCount, 1);
    EXPECT_EQ(ep->argCount[0], 2);  // left in place
    EXPECT_EQ(kuvNetKeywordKind(ep, "B"), 0);  // slot 1 no longer counts
    EXPECT_STREQ(ep->keyword[1], "B");

    // The counted form writes every given count, zero included.
    kuvNetSetKeywordsN(ep, second, zero, 1);
    EXPECT_EQ(ep->argCount[0], 0);
    EXPECT_EQ(ep->keywordCount, 1);

    // The count is stored as given: 0 empties the table and -3 is kept, after which "C" matches
    // nothing.
    kuvNetSetKeywordsN(ep, second, zero, 0);
    EXPECT_EQ(ep->keywordCount, 0);
    kuvNetSetKeywordsN(ep, second, zero, -3);
    EXPECT_EQ(ep->keywordCount, -3);
    EXPECT_EQ(kuvNetKeywordKind(ep, "C"), 0);

    // The counted data form reads exactly n entries, so this list needs no null end, and n = 1
    // leaves "Y" unregistered.
    const char* const data[] = {"X", "Y"};
    kuvNetSetDataKeywordsN(ep, data, 2);
    EXPECT_EQ(kuvNetKeywordKind(ep, "y"), 2);
    kuvNetSetDataKeywordsN(ep, data, 1);
    EXPECT_EQ(kuvNetKeywordKind(ep, "y"), 0);
}

// Limits shown here: 256 list entries, 63 characters per keyword, 255 for the error tag and peer
// name, and one character for the separator.
TEST(KeywordTables, OverlongTextsAndListsAreCutToTheirFields)
{
    Endpoint e;
    kuvNetEndpoint* ep = e.get();
    const std::string longKeyword(100, 'K');
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) texts.push_back("W" + std::to_string(i));
    std::vector<const char*> list;
    for (const std::string& t : texts) list.push_back(t.c_str());
    // Entry 0 becomes a 100-character keyword; the other entries are "W0" to "W299" at their own
    // indices, so "W255" is the last entry kept.
    list[0] = longKeyword.c_str();
    list.push_back(nullptr);
    std::vector<int> counts(300, 1);

    kuvNetSetKeywords(ep, list.data(), counts.data());
    EXPECT_EQ(ep->keywordCount, 256);
    EXPECT_EQ(std::string(ep->keyword[0]), longKeyword.substr(0, 63));
    EXPECT_EQ(kuvNetKeywordKind(ep, longKeyword.substr(0, 63).c_str()), 1);
    EXPECT_EQ(kuvNetKeywordKind(ep, "W255"), 1);
    EXPECT_EQ(kuvNetKeywordKind(ep, "W256"), 0);

    kuvNetSetDataKeywordsN(ep, list.data(), 300);
    EXPECT_EQ(ep->dataKeywordCount, 256);

    const std::string longText(600, 't');
    kuvNetSetErrorTag(ep, longText.c_str());
    EXPECT_EQ(std::string(ep->errorTag), longText.substr(0, 255));
    kuvNetSetPeerName(ep, longText.c_str());
    EXPECT_EQ(std::string(ep->peerName), longText.substr(0, 255));
    kuvNetSetSeparator(ep, ";;");
    EXPECT_STREQ(ep->separator, ";");
}

TEST(KeywordTables, NullListsAndTextsRegisterAndMatchNothing)
{
    Endpoint e;
    kuvNetEndpoint* ep = e.get();
    const char* const keywords[] = {"ACK", "PHASE", nullptr};
    const int counts[] = {0, 1};
    kuvNetSetKeywords(ep, keywords, counts);
    // A null keyword list registers nothing, even with counts given.
    kuvNetSetKeywords(ep, nullptr, counts);
    EXPECT_EQ(ep->keywordCount, 0);
    kuvNetSetKeywords(ep, keywords, nullptr);  // no counts: the slots keep theirs
    EXPECT_EQ(ep->keywordCount, 2);
    EXPECT_EQ(ep->argCount[1], 1);
    kuvNetSetKeywordsN(ep, nullptr, counts, 2);
    EXPECT_EQ(ep->keywordCount, 0);
    kuvNetSetDataKeywords(ep, nullptr);
    EXPECT_EQ(ep->dataKeywordCount, 0);
    kuvNetSetDataKeywordsN(ep, nullptr, 4);
    EXPECT_EQ(ep->dataKeywordCount, 0);
    // A null text matches nothing and leaves the count output untouched.
    int count = -7;
    EXPECT_EQ(kuvNetLookupKeyword(ep, nullptr, &count), 0);
    EXPECT_EQ(count, -7);
    EXPECT_EQ(kuvNetFindKeyword(ep, nullptr), -1);
}

// The keyword getter returns the entry count and hands out the endpoint's own argCount array and
// text slots, not copies, as the pointer checks show.
TEST(KeywordTables, SettersAndGetters)
{
    Endpoint e;
    kuvNetEndpoint* ep = e.get();
    char* texts[256];
    int* counts = nullptr;
    EXPECT_EQ(kuvNetGetKeywords(ep, texts, &counts), 0);
    EXPECT_EQ(counts, ep->argCount);

    // A null tag leaves replies off, but any non-null tag, even an empty one, turns them on; a
    // null peer name keeps "RVT".
    kuvNetSetErrorTag(ep, nullptr);
    EXPECT_EQ(ep->errorRepliesOn, 0);
    kuvNetSetErrorTag(ep, "");
    EXPECT_EQ(ep->errorRepliesOn, 1);
    EXPECT_STREQ(ep->errorTag, "");
    kuvNetSetPeerName(ep, nullptr);
    EXPECT_STREQ(ep->peerName, "RVT");

    const char* const keywords[] = {"ACK", "PERCENT", nullptr};
    const int argCounts[] = {0, 1};
    kuvNetSetKeywords(ep, keywords, argCounts);
    const char* const data[] = {"BLOB", nullptr};
    kuvNetSetDataKeywords(ep, data);

    // A second endpoint takes over the tables as the connection manager does.
    ASSERT_EQ(kuvNetGetKeywords(ep, texts, &counts), 2);
    EXPECT_EQ(texts[1], ep->keyword[1]);
    char* dataTexts[256];
    ASSERT_EQ(kuvNetGetDataKeywords(ep, dataTexts), 1);
    // The copy is filled through the counted forms from the getters' results, and it then matches
    // case-blind as the source did.
    Endpoint copy;
    kuvNetSetKeywordsN(copy.get(), texts, counts, 2);
    kuvNetSetDataKeywordsN(copy.get(), dataTexts, 1);
    int count = -1;
    EXPECT_EQ(kuvNetLookupKeyword(copy.get(), "percent", &count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(kuvNetKeywordKind(copy.get(), "blob"), 2);
}

// Attaching a socket allocates both buffers, zero-filled, only on the first call; it also sets the
// separator to a line feed and the item table to 64 slots.
TEST(KeywordTables, BuffersAreAllocatedOnceAndResetForgetsKeywordsAndReplies)
{
    Endpoint e;
    kuvNetEndpoint* ep = e.get();
    kuvNetSetSeparator(ep, ";");
    ASSERT_EQ(kuvNetAttachSocket(ep, 1234), 1);
    EXPECT_EQ(ep->socket, 1234);
    EXPECT_EQ(ep->initialised, 1);
    EXPECT_STREQ(ep->separator, "\n");  // the first set-up sets the separator
    EXPECT_EQ(ep->itemCapacity, 64);
    ASSERT_NE(ep->sendBuf, nullptr);
    ASSERT_NE(ep->recvBuf, nullptr);
    for (int at : {0, 4096, 10239999}) {
        EXPECT_EQ(ep->sendBuf[at], 0);
        EXPECT_EQ(ep->recvBuf[at], 0);
    }
    ep->recvBuf[0] = 'x';
    ep->recvBufSize = 20480000;  // as after growth
    // Kept to show that the second attach neither reallocates the buffer nor loses its bytes or
    // its grown size.
    const char* recvBuf = ep->recvBuf.get();
    ASSERT_EQ(kuvNetAttachSocket(ep, 1234), 1);
    EXPECT_EQ(ep->recvBuf.get(), recvBuf);
    EXPECT_EQ(ep->recvBuf[0], 'x');
    EXPECT_EQ(ep->recvBufSize, 20480000);
    // Puts back the size the buffer was actually allocated with.
    ep->recvBufSize = 10240000;

    const char* const keywords[] = {"ACK", nullptr};
    const int counts[] = {0};
    kuvNetSetKeywords(ep, keywords, counts);
    kuvNetSetErrorTag(ep, "TAG");
    kuvNetSetPeerName(ep, "peer");
    ep->sendPending = 3;
    ep->leftoverLen = 7;
    // Reset zeroes the keyword counts and turns replies off, but keeps texts, tag, name and
    // socket; it frees the buffers and item table and clears the pending send and leftover counts.
    kuvNetReset(ep);
    EXPECT_EQ(kuvNetKeywordKind(ep, "ACK"), 0);
    EXPECT_STREQ(ep->keyword[0], "ACK");  // texts stay in their slots
    EXPECT_EQ(ep->errorRepliesOn, 0);
    EXPECT_STREQ(ep->errorTag, "TAG");
    EXPECT_STREQ(ep->peerName, "peer");
    EXPECT_EQ(ep->socket, 1234);
    EXPECT_EQ(ep->sendBuf, nullptr);
    EXPECT_EQ(ep->recvBuf, nullptr);
    EXPECT_EQ(ep->items, nullptr);
    EXPECT_EQ(ep->initialised, 0);
    EXPECT_EQ(ep->sendPending, 0);
    EXPECT_EQ(ep->leftoverLen, 0);
    // The Endpoint destructor closes any socket at 0 or above, so -1 sends it down the reset path
    // instead.
    ep->socket = -1;  // never a real socket
}
