// "TrafficTransferOffline": type texts, list bounds, kept fields and the
// exact-length output.
#include <gtest/gtest.h>

#include <string>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;

TEST(AnalyseTransferOffline, ParseAndPack) {
  TrafficTransferOfflineInfo info{};
  info.bEnable = 1;
  ASSERT_TRUE(ParseOne("TrafficTransferOffline",
                       Reply(R"({"Type":"mac","Addresses":[)"
                             R"("a","b","c","d","e","f","g","h","i","j","k","l"]})"),
                       &info));
  EXPECT_EQ(info.bEnable, 1);  // absent: kept
  EXPECT_EQ(info.emType, 0);
  EXPECT_EQ(info.nAddressNum, 10);
  ASSERT_TRUE(ParseOne("TrafficTransferOffline", Reply(R"({"Type":"MAC"})"), &info));
  EXPECT_EQ(info.emType, 1);
  info.nAddressNum = 0;
  EXPECT_EQ(PackOne("TrafficTransferOffline", info), "{\"Enable\":true,\"Type\":\"MAC\"}\n");
  info.emType = 2;
  info.nClientIDNum = 1;
  std::strcpy(info.szClientIDs[0], "c1");
  std::string whole = PackOne("TrafficTransferOffline", info);
  EXPECT_EQ(whole, "{\"ClientID\":[\"c1\"],\"Enable\":true}\n");
  EXPECT_EQ(PackOne("TrafficTransferOffline", info, static_cast<uint32_t>(whole.size())),
            whole.substr(0, whole.size() - 1));
  EXPECT_EQ(PackOne("TrafficTransferOffline", info, static_cast<uint32_t>(whole.size() - 1)), "<fail>");

  EXPECT_FALSE(ParseOne("TrafficTransferOffline", R"({"params":{}})", &info));
  EXPECT_FALSE(ParseOne("TrafficTransferOffline", "nope", &info));
  EXPECT_FALSE(Parse("TrafficTransferOffline", Reply("{}"), &info, sizeof info - 1));
  EXPECT_EQ(Pack("TrafficTransferOffline", &info, sizeof info - 1), "<fail>");
}
