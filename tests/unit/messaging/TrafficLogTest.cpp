// The traffic log: one prefix per send or receive call, then the bytes as
// they went; a text file, so Windows writes CR LF for every line feed.
#include <gtest/gtest.h>

#include <string>

#include "Loopback.h"
#include "support/TestPaths.h"

namespace {
}  // namespace

TEST(TrafficLog, SendsReceivesAndMessagesAreWrittenInOrder)
{
    Link link;
    ASSERT_TRUE(link.ok());
    kuvNetEndpoint* ep = link.ep();
    const char* const keywords[] = {"ACK", "PERCENT", nullptr};
    const int counts[] = {0, 1};
    kuvNetSetKeywords(ep, keywords, counts);
    const char* const data[] = {"D", nullptr};
    kuvNetSetDataKeywords(ep, data);
    const std::string path = ScratchDir("kuvnet-traffic") + "/traffic.log";
    ASSERT_EQ(kuvNetOpenLog(ep, path.c_str()), 1);
    kuvNetSetPeerName(ep, "display");

    EXPECT_EQ(kuvNetSendOwn(ep, "PERCENT\n50\n", 0), 11);
    ASSERT_TRUE(link.RawSend("ACK\n"));
    EXPECT_EQ(link.Collect(1).size(), 1u);
    EXPECT_EQ(kuvNetSendOwn(ep, nullptr, 0), -1);

    // A chunk that starts with a byte of 0x80 or above is not logged.
    ASSERT_TRUE(link.RawSend("D\n2\n"));
    EXPECT_TRUE(link.Collect(1, 200).empty());
    ASSERT_EQ(ep->leftoverLen, 4);
    ASSERT_TRUE(link.RawSend("\x80z"));
    EXPECT_EQ(link.Collect(1), std::vector<std::string>{"D\n2\n\x80z"});

    kuvNetReset(ep);  // closes the log
    EXPECT_EQ(ep->log, nullptr);
    EXPECT_EQ(std::string(ep->logPath), path);
    const std::string expected = "\ndisplay --> PERCENT\n50\n"
                                 "\ndisplay <-- ACK\n"
                                 "\nkuvNetSend : Object passed to send seems to  be NULL  "
                                 "\ndisplay <-- D\n2\n";
    EXPECT_EQ(ReadWholeFile(path), OnDisk(expected));
}
