// The older user-management texts: field counts, limits, conversions and the
// capacity and separator checks of the packers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Utils/UserText.h"

namespace {

TEST(UserText, RightItems) {
  RightItem r{};
  const char ok[] = "7:viewer:everything";
  ASSERT_EQ(ParseRightItem(ok, sizeof ok - 1, &r), 0);
  EXPECT_EQ(r.id, 7);
  EXPECT_STREQ(r.name, "viewer");
  EXPECT_STREQ(r.memo, "everything");
  EXPECT_EQ(static_cast<uint32_t>(ParseRightItem("7:viewer", 8, &r)), 0x80000015u);
  EXPECT_EQ(static_cast<uint32_t>(ParseRightItem("7:a:b:c", 7, &r)), 0x80000015u);
  EXPECT_EQ(static_cast<uint32_t>(ParseRightItem(nullptr, 3, &r)), 0x80000007u);
  EXPECT_EQ(ParseRightItem("x", 0, &r), 0);
  std::string longName = "1:" + std::string(33, 'n') + ":m";
  EXPECT_NE(ParseRightItem(longName.c_str(), static_cast<int>(longName.size()), &r), 0);
  std::string fullName = "1:" + std::string(32, 'n') + ":m";  // accepted, kept terminated
  ASSERT_EQ(ParseRightItem(fullName.c_str(), static_cast<int>(fullName.size()), &r), 0);
  EXPECT_EQ(std::strlen(r.name), 31u);
}

TEST(UserText, IdLists) {
  std::string hundred, more;
  for (int i = 0; i < 100; ++i) hundred += (i ? "," : "") + std::to_string(i);
  more = hundred + ",100";
  int ids[100], count = 0;
  EXPECT_EQ(ParseIdList(hundred.c_str(), static_cast<int>(hundred.size()), ids, &count), 0);
  EXPECT_EQ(count, 100);
  EXPECT_EQ(ParseIdList(more.c_str(), static_cast<int>(more.size()), ids, &count), -1);
  EXPECT_EQ(ParseIdList("12345678", 8, ids, &count), -1);
  char out[8];
  int length = 0;
  const int two[] = {12, 345};
  ASSERT_EQ(PackIdList(out, two, 2, &length, sizeof out), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "12,345");
  EXPECT_EQ(PackIdList(out, two, 2, &length, 5), -1);  // never past the capacity
}

TEST(UserText, UserItemsAndReusable) {
  UserItem u{};
  int reusable = -1;
  const char six[] = "3:admin:pw:1:1,2,3:memo";
  ASSERT_EQ(ParseUserItem(six, sizeof six - 1, &u, &reusable), 0);
  EXPECT_EQ(reusable, 0);
  EXPECT_EQ(u.reusable, 0);
  EXPECT_EQ(u.rightCount, 3);
  const char seven[] = "3:admin:pw:1:1,2,3:memo:0";
  ASSERT_EQ(ParseUserItem(seven, sizeof seven - 1, &u, &reusable), 0);
  EXPECT_EQ(reusable, 1);
  EXPECT_EQ(u.reusable, 0);
  EXPECT_EQ(ParseUserItem("3:toolongname:pw:1:1:m", 22, &u, &reusable), -1);

  UserItem list[2];
  int count = 0;
  const char two[] = "1:a:p:1:1:m&&2:b:q:1:2:n:1";
  ASSERT_EQ(ParseUserItemList(2, two, sizeof two - 1, list, &count, &reusable), 0);
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(list[1].name, "b");
  EXPECT_EQ(ParseUserItemList(5, two, sizeof two - 1, list, &count, &reusable), -1);

  UserInfo1024 users[1];
  int has = 0;
  const char user[] = "5:bob:pw:2:1,2,3:memo";
  ASSERT_EQ(ParseUserList1024(user, sizeof user - 1, users, &count, &has, 16, 16, 2), 0);
  EXPECT_EQ(users[0].rightCount, 2);
  EXPECT_EQ(users[0].rights[1], 2);
  EXPECT_EQ(users[0].size, 4436);
}

TEST(UserText, Operations) {
  UserItem u{};
  u.id = 4;
  u.groupId = 2;
  std::strcpy(u.name, "bob");
  std::strcpy(u.password, "pw");
  u.rightCount = 2;
  u.rights[0] = 1;
  u.rights[1] = 9;
  std::strcpy(u.memo, "m");
  u.reusable = 1;
  char out[128];
  int length = 0;
  ASSERT_EQ(PackUserOperation(3, &u, nullptr, out, &length, sizeof out, 1), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "4:bob:pw:2:1,9:m:1");
  ASSERT_EQ(PackUserOperation(3, &u, nullptr, out, &length, sizeof out, 0), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "4:bob:pw:2:1,9:m");
  EXPECT_EQ(PackUserOperation(3, &u, nullptr, out, &length, 10, 0), -1);
  EXPECT_EQ(PackUserOperation(9, &u, nullptr, out, &length, sizeof out, 0), -1);
  std::strcpy(u.password, "a:b");  // a separator inside a field
  EXPECT_EQ(PackUserOperation(3, &u, nullptr, out, &length, sizeof out, 0), -1);
}

UserInfoText Sample() {
  UserInfoText u{};
  u.id = 12;
  u.reusable = true;
  std::strcpy(u.name, "alice");
  std::strcpy(u.password, "secret");
  u.number1 = 5;
  std::strcpy(u.memo, "\xD6\xD0");  // ANSI
  std::strcpy(u.text1, "t1");
  std::strcpy(u.text2, "t2");
  std::strcpy(u.text3, "t3");
  u.number2 = 77;
  std::strcpy(u.text5, "five");
  u.defaultMode = true;
  std::strcpy(u.text4, "four");
  return u;
}

TEST(UserText, UserInfoTextRoundTripsForEveryPresentSet) {
  for (int present : {0, 8, 8 | 16, 8 | 16 | 32}) {
    UserInfoText in = Sample();
    char out[1024];
    int length = 0;
    ASSERT_EQ(PackUserInfoText(&in, out, &length, present, sizeof out), 0) << present;
    UserInfoText back{};
    int got = -1;
    ASSERT_EQ(ParseUserInfoText(out, length, &back, &got), 0) << out;
    EXPECT_EQ(got, present);
    EXPECT_STREQ(back.memo, "\xD6\xD0");
    EXPECT_STREQ(back.name, "alice");
    EXPECT_EQ(back.number2, present & 8 ? 77 : 0);
    EXPECT_STREQ(back.text5, present & 16 ? "five" : "");
    EXPECT_STREQ(back.text4, present & 32 ? "four" : "");
  }
  std::string text = "1&&1&&" + std::string(32, 'n') + "&&p&&1&&m&&t&&a&&b";
  int present = 0;
  UserInfoText back{};
  EXPECT_EQ(ParseUserInfoText(text.c_str(), static_cast<int>(text.size()), &back, &present), -1);
  EXPECT_EQ(ParseUserInfoText("x", 0, &back, &present), -1);
}

TEST(UserText, PackersCheckCapacityAndSeparators) {
  UserInfoText in = Sample();
  char out[1024];
  int length = 0;
  EXPECT_EQ(PackUserInfoText(&in, out, &length, 0, 20), -1);
  std::strcpy(in.text2, "a&&b");
  EXPECT_EQ(PackUserInfoText(&in, out, &length, 0, sizeof out), -1);
  std::strcpy(in.text2, "a::b");
  EXPECT_EQ(PackUserInfoText(&in, out, &length, 0, sizeof out), -1);

  UserInfoTextList list{};
  list.count = 2;
  list.items[0] = Sample();
  list.items[1] = Sample();
  std::memset(list.items[1].password, 'p', 255);  // a long item, longer than 400 bytes in all
  std::memset(list.items[1].memo, 'm', 255);
  int capacity = sizeof out;
  ASSERT_EQ(PackUserInfoList(&list, out, &capacity, 8), 0);
  EXPECT_EQ(static_cast<size_t>(capacity), std::strlen(out));
  UserInfoTextList back{};
  int present = 0;
  ASSERT_EQ(ParseUserInfoList(out, capacity, &back, &present), 0);
  EXPECT_EQ(back.count, 2);
  EXPECT_EQ(std::strlen(back.items[1].password), 255u);
  int small = 100;
  EXPECT_EQ(PackUserInfoList(&list, out, &small, 8), -1);
  EXPECT_LT(small, 100);
}

TEST(UserText, OptionsAndPriorities) {
  OptionRecord o{};
  const char text[] = "1::5::abc::6::7::x::y::::::tail";
  ASSERT_EQ(ParseOptionRecord(text, sizeof text - 1, &o), 0);
  EXPECT_TRUE(o.enable);
  EXPECT_EQ(o.number3, 7);
  EXPECT_STREQ(o.text4, "tail");
  char out[512];
  int length = 0;
  ASSERT_EQ(PackOptionRecord(&o, out, &length, sizeof out), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), text);
  EXPECT_EQ(ParseOptionRecord("1::2::3::4::5::6::7::8::9::10::11", 33, &o), -1);

  EncodePriority p{0, false, 1};
  ASSERT_EQ(ParseEncodePriority("1::Unknown", 10, &p), 0);
  EXPECT_EQ(p.priority, 1);
  ASSERT_EQ(ParseEncodePriority("1::Auto", 7, &p), 0);
  EXPECT_EQ(p.priority, 2);
  p.priority = 7;
  ASSERT_EQ(PackEncodePriority(&p, out, &length, sizeof out), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "1::ImgQlty-First");
  ASSERT_EQ(PackEnableFlag(&p, out, &length, sizeof out), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "1");

  char slots[3 * 4];
  EXPECT_EQ(SplitToSlots("ab&&cdefg&&h&&i", 15, slots, sizeof slots, 4), 3);
  EXPECT_STREQ(slots + 4, "cde");
}

}  // namespace
