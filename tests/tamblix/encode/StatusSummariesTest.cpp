#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "ConverterKit.h"
#include "convert/encode/EncodeRecords.h"

using namespace tamblixtest;

TEST(ActiveUsers, UsersAndLoginTimes) {
  auto r = std::make_unique<tagCFG_USERMANAGERGETACTIVEUSERINFOALL_INFO>();
  std::memset(r.get(), 0, sizeof *r);
  r->dwSize = sizeof *r;
  for (auto& u : r->stuUsers) u.dwSize = sizeof u;
  std::string users = "[";
  for (int i = 0; i < 70; ++i)
    users += std::string(i ? "," : "") + R"({"Id":)" + std::to_string(i) +
             R"(,"Name":"operator","Group":"admin","GroupLevel":3,"ClientType":"Web","ClientAddress":"10.0.0.2",)"
             R"("LoginTime":"2024-05-06 07:08:09"})";
  users += "]";
  int retLen = 0;
  ASSERT_EQ(ParseOne("userManager.getActiveUserInfoAll", R"({"result":false,"params":{"users":)" + users + "}}", r.get(),
                     &retLen),
            1);
  EXPECT_EQ(retLen, 31240);
  EXPECT_EQ(r->nUserNum, 64);
  EXPECT_EQ(r->stuUsers[63].nID, 63);
  EXPECT_STREQ(r->stuUsers[0].szName, "operator");
  EXPECT_STREQ(r->stuUsers[0].szGroup, "admin");
  EXPECT_EQ(r->stuUsers[0].nGroupLevel, 3);
  EXPECT_STREQ(r->stuUsers[0].szClientType, "Web");
  EXPECT_STREQ(r->stuUsers[0].szClientAddress, "10.0.0.2");
  const SizedDateTime& t = r->stuUsers[0].stuLoginTime;
  EXPECT_EQ(t.dwSize, 0);  // the caller's size fields stay as they were
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.month, 5);
  EXPECT_EQ(t.day, 6);
  EXPECT_EQ(t.hour, 7);
  EXPECT_EQ(t.minute, 8);
  EXPECT_EQ(t.second, 9);
  ASSERT_EQ(ParseOne("userManager.getActiveUserInfoAll", R"({"params":{"users":{}}})", r.get()), 1);
  EXPECT_EQ(r->nUserNum, 0);
  EXPECT_EQ(Parse("userManager.getActiveUserInfoAll", "{}", r.get(), sizeof *r - 1), 0);
}

// The caller's bytes from the rule type on, as the test set them.
bool TailKept(const VideoStatSummary& r) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
  for (size_t i = offsetof(VideoStatSummary, emRuleType); i < sizeof r; ++i)
    if (bytes[i] != 0x44) return false;
  return true;
}

TEST(VideoStatSummary, TimesTypesAndFailures) {
  auto r = std::make_unique<VideoStatSummary>();
  std::memset(r.get(), 0x44, sizeof *r);
  r->dwSize = sizeof *r;
  int retLen = 0;
  const std::string full = R"({"params":{"summary":{"Channel":2,"RuleName":"door","UTC":86400.5,
                        "EnteredSubtotal":{"Total":10,"Today":3},"InsideSubtotal":{"Total":4,
                        "ManStayStat":[{"EnterTime":"2024-05-06 07:08:09.120","ExitTime":"2024-05-06 07:10:00.0"}]}}}})";
  ASSERT_EQ(ParseOne("videoStatServer.getSummary", full, r.get(), &retLen), 1);
  EXPECT_EQ(retLen, 5888);
  EXPECT_EQ(r->dwSize, 5888u);
  EXPECT_EQ(r->nChannel, 2);
  EXPECT_EQ(r->stuTime.year, 1970);
  EXPECT_EQ(r->stuTime.day, 2);
  EXPECT_EQ(r->stuTime.hour, 0);
  EXPECT_EQ(r->stuTime.millisecond, 500);
  EXPECT_EQ(r->stuEnteredSubtotal.nToday, 3);
  EXPECT_EQ(r->nInsideTotal, 4u);
  // The copy ends with the inside total: rule type and stays are not carried.
  EXPECT_TRUE(TailKept(*r));

  // The summary itself (as the event hands it on) holds them.
  auto own = std::make_unique<VideoStatSummary>();
  std::memset(own.get(), 0, sizeof *own);
  ASSERT_EQ(ParseVideoStatSummary(ToJson(full)["params"]["summary"], own.get()), 1);
  EXPECT_EQ(own->emRuleType, 1);
  EXPECT_EQ(own->nStayNum, 1);
  EXPECT_EQ(own->stuStays[0].stuEnterTime.millisecond, 120);
  ASSERT_EQ(ParseVideoStatSummary(ToJson(R"({"RuleType":"ManNumDetection"})"), own.get()), 1);
  EXPECT_EQ(own->emRuleType, 2);

  ASSERT_EQ(ParseOne("videoStatServer.getSummary",
                     R"({"params":{"summary":{"VideoStatSummary":{"Channel":7,"RuleType":"ManNumDetection"}}}})",
                     r.get()),
            1);
  EXPECT_EQ(r->nChannel, 7);
  EXPECT_TRUE(TailKept(*r));
  EXPECT_EQ(ParseOne("videoStatServer.getSummary", R"({"result":false,"params":{"summary":{"Channel":5}}})", r.get()), 0);
  EXPECT_EQ(r->nChannel, 0);
  EXPECT_EQ(r->nInsideTotal, 0u);
  EXPECT_EQ(r->dwSize, 5888u);
  EXPECT_TRUE(TailKept(*r));
  EXPECT_EQ(ParseOne("videoStatServer.getSummary", R"({"params":{}})", r.get()), 0);
  EXPECT_TRUE(TailKept(*r));
}
