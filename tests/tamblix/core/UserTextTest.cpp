// The older user-management texts: field counts, limits, conversions and the
// capacity and separator checks of the packers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "Utils/HeapBlock.h"
#include "Utils/UserText.h"

namespace {

TEST(UserText, RightItems) {
  RightItem r{};
  // The parsers take a length without the terminator, hence the "sizeof ok - 1" here and in the
  // tests below.
  const char ok[] = "7:viewer:everything";
  ASSERT_EQ(ParseRightItem(ok, sizeof ok - 1, &r), 0);
  EXPECT_EQ(r.id, 7);
  EXPECT_STREQ(r.name, "viewer");
  EXPECT_STREQ(r.memo, "everything");
  // The error codes have their top bit set and are negative as int, so they are cast to unsigned
  // before the comparison. Too few and too many fields share one code; a null text has another.
  EXPECT_EQ(static_cast<uint32_t>(ParseRightItem("7:viewer", 8, &r)), 0x80000015u);
  EXPECT_EQ(static_cast<uint32_t>(ParseRightItem("7:a:b:c", 7, &r)), 0x80000015u);
  EXPECT_EQ(static_cast<uint32_t>(ParseRightItem(nullptr, 3, &r)), 0x80000007u);
  // Length 0 counts as success and the text is not parsed. ParseUserInfoText below treats the same
  // length as a failure.
  EXPECT_EQ(ParseRightItem("x", 0, &r), 0);
  // 33 characters are one more than the name array holds, and the item is refused instead of being
  // cut.
  std::string longName = "1:" + std::string(33, 'n') + ":m";
  EXPECT_NE(ParseRightItem(longName.c_str(), static_cast<int>(longName.size()), &r), 0);
  // 32 characters fill the whole name, without a terminator; the memo after it stays.
  std::string fullName = "1:" + std::string(32, 'n') + ":m";
  ASSERT_EQ(ParseRightItem(fullName.c_str(), static_cast<int>(fullName.size()), &r), 0);
  // The name has no terminator at this point, so it is read by its array size; a C string read
  // would run on past the end of the array.
  EXPECT_EQ(std::string(r.name, sizeof r.name), std::string(32, 'n'));
  EXPECT_STREQ(r.memo, "m");
  // The same record is used again on purpose: its name still holds 32 letters, so leftovers would
  // show behind "short" if the parser did not clear them.
  ASSERT_EQ(ParseRightItem("2:short:x", 9, &r), 0);
  EXPECT_STREQ(r.name, "short");  // the rest of the name cleared
}

// A name or password of all 8 bytes and a right's memo of all 32 are read
// whole, as the packers write them back: a read then a write keeps them.
TEST(UserText, FullWidthFieldsSurviveAReadAndAWrite) {
  // Each text is both the input and the expected output. The rows with 7 characters leave a
  // terminator in the array and those with 8 do not, which covers both ways the packer can find
  // the end of a field.
  const struct {
    const char* name;
    int operation;  // 0 add group, 3 add user
    const char* text;
  } cases[] = {
      {"group, name of 8", 0, "12:abcdefgh:1,9:memo"},
      {"group, name of 7", 0, "13:abcdefg:4:memo"},
      {"user, name and password of 8", 3, "4:abcdefgh:pass1234:2:1,9:m"},
      {"user, name and password of 7", 3, "5:abcdefg:pass123:6:3:n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GroupItem g{};
    UserItem u{};
    int reusable = 0;
    const int len = static_cast<int>(std::strlen(c.text));
    // The operation number selects the parser here and the record below, and the two choices must
    // agree, because the packer gets the record as an untyped pointer.
    ASSERT_EQ(c.operation == 0 ? ParseGroupItem(c.text, len, &g) : ParseUserItem(c.text, len, &u, &reusable), 0);
    char out[256];
    int length = 0;
    const void* record = c.operation == 0 ? static_cast<const void*>(&g) : static_cast<const void*>(&u);
    // The closing 0 asks for the form without the reusable field, which matches the user texts of
    // six fields in the table.
    ASSERT_EQ(PackUserOperation(c.operation, record, nullptr, out, &length, sizeof out, 0), 0);
    EXPECT_EQ(std::string(out, static_cast<size_t>(length)), c.text);
  }
  // The right's memo: 32 characters fill the array, 31 leave its terminator.
  for (size_t n : {31u, 32u}) {
    RightItem r{};
    const std::string memo(n, 'm'), text = "7:viewer:" + memo;
    ASSERT_EQ(ParseRightItem(text.c_str(), static_cast<int>(text.size()), &r), 0);
    // The bounded length stops at the terminator for 31 characters and at the end of the array for
    // 32, so one check serves both.
    EXPECT_EQ(std::string(r.memo, strnlen(r.memo, sizeof r.memo)), memo);
  }
  GroupItem g{};
  EXPECT_EQ(ParseGroupItem("1:abcdefghi:1:m", 15, &g), -1);  // 9 bytes of name are too many
}

// The item lists drop blanks around each item, not inside its fields.
TEST(UserText, ListItemsAreTrimmed) {
  RightItemEx rights[3];
  int count = 0;
  // Spaces, a tab and a line break stand around the separators, while "b " and " c" carry a blank
  // inside the item next to a colon. The first kind is dropped and the second is part of the name.
  const char list[] = " 1:a:m && 2:b :n\t&&\r\n3: c:o ";
  ASSERT_EQ(ParseRightItemEx(list, sizeof list - 1, rights, &count, 0, 3), 0);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(rights[0].id, 1);
  EXPECT_STREQ(rights[0].memo, "m");
  EXPECT_EQ(rights[1].id, 2);
  EXPECT_STREQ(rights[1].name, "b ");
  EXPECT_STREQ(rights[1].memo, "n");
  EXPECT_EQ(rights[2].id, 3);
  EXPECT_STREQ(rights[2].name, " c");
  EXPECT_STREQ(rights[2].memo, "o");

  // The group list reader follows the same trimming rule: the blank before "&&" and the one at the
  // very end must not reach the memos.
  auto groups = std::make_unique<GroupInfo1024[]>(2);
  const char two[] = "1:g:5:m && 2:h:6:n ";
  ASSERT_EQ(ParseGroupList1024(two, sizeof two - 1, groups.get(), &count, 8, 10), 0);
  ASSERT_EQ(count, 2);
  EXPECT_STREQ(groups[0].memo, "m");
  EXPECT_EQ(groups[1].id, 2);
  EXPECT_STREQ(groups[1].memo, "n");
}

TEST(UserText, IdLists) {
  std::string hundred, more;
  // Builds "0,1,...,99", which is one hundred ids and exactly as many as the array holds.
  for (int i = 0; i < 100; ++i) hundred += (i ? "," : "") + std::to_string(i);
  more = hundred + ",100";
  int ids[100], count = 0;
  EXPECT_EQ(ParseIdList(hundred.c_str(), static_cast<int>(hundred.size()), ids, &count), 0);
  EXPECT_EQ(count, 100);
  // The 101st id makes the whole list fail instead of being dropped or written past the array.
  EXPECT_EQ(ParseIdList(more.c_str(), static_cast<int>(more.size()), ids, &count), -1);
  // A single id of eight digits is refused as well, so the length of each number is limited, not
  // just their count.
  EXPECT_EQ(ParseIdList("12345678", 8, ids, &count), -1);
  char out[8];
  int length = 0;
  const int two[] = {12, 345};
  ASSERT_EQ(PackIdList(out, two, 2, &length, sizeof out), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "12,345");
  // "12,345" takes six bytes. With a capacity of 5 the packer reports failure, although the real
  // buffer has 8.
  EXPECT_EQ(PackIdList(out, two, 2, &length, 5), -1);  // never past the capacity
}

TEST(UserText, UserItemsAndReusable) {
  UserItem u{};
  int reusable = -1;
  const char six[] = "3:admin:pw:1:1,2,3:memo";
  ASSERT_EQ(ParseUserItem(six, sizeof six - 1, &u, &reusable), 0);
  // Two values must be kept apart: the out parameter tells whether the text had a seventh field,
  // and u.reusable holds what that field said. Six fields leave both at 0.
  EXPECT_EQ(reusable, 0);
  EXPECT_EQ(u.reusable, 0);
  EXPECT_EQ(u.rightCount, 3);
  const char seven[] = "3:admin:pw:1:1,2,3:memo:0";
  ASSERT_EQ(ParseUserItem(seven, sizeof seven - 1, &u, &reusable), 0);
  // The seventh field is present, so the flag is 1, but its content is 0, so the record's own
  // value stays 0.
  EXPECT_EQ(reusable, 1);
  EXPECT_EQ(u.reusable, 0);
  // The name has 11 characters where 8 are allowed.
  EXPECT_EQ(ParseUserItem("3:toolongname:pw:1:1:m", 22, &u, &reusable), -1);

  UserItem list[2];
  int count = 0;
  // Items of six and of seven fields may stand in one list.
  const char two[] = "1:a:p:1:1:m&&2:b:q:1:2:n:1";
  ASSERT_EQ(ParseUserItemList(2, two, sizeof two - 1, list, &count, &reusable), 0);
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(list[1].name, "b");
  // The text holds two items and the first argument asks for five; the mismatch fails the call.
  EXPECT_EQ(ParseUserItemList(5, two, sizeof two - 1, list, &count, &reusable), -1);

  UserInfo1024 users[1];
  int has = 0;
  const char user[] = "5:bob:pw:2:1,2,3:memo";
  // The last argument limits the rights that are stored. Of 1,2,3 the first two are kept and the
  // call still succeeds, unlike ParseIdList, which refuses a list that is too long.
  ASSERT_EQ(ParseUserList1024(user, sizeof user - 1, users, &count, &has, 16, 16, 2), 0);
  EXPECT_EQ(users[0].rightCount, 2);
  EXPECT_EQ(users[0].rights[1], 2);
  // The reader fills in the record's size word itself; PackUserOperationEx refuses a record of
  // this type whose size is 0.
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
  // The final argument decides whether the reusable field is written. The record has it set in
  // both calls, and the second output simply ends after the memo.
  ASSERT_EQ(PackUserOperation(3, &u, nullptr, out, &length, sizeof out, 1), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "4:bob:pw:2:1,9:m:1");
  ASSERT_EQ(PackUserOperation(3, &u, nullptr, out, &length, sizeof out, 0), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "4:bob:pw:2:1,9:m");
  // The text needs 16 bytes and only 10 are offered.
  EXPECT_EQ(PackUserOperation(3, &u, nullptr, out, &length, 10, 0), -1);
  EXPECT_EQ(PackUserOperation(9, &u, nullptr, out, &length, sizeof out, 0), -1);
  // Written out as it stands, "a:b" would add a colon and be read back as two fields, shifting all
  // that follow, so the packer refuses the record.
  std::strcpy(u.password, "a:b");  // a separator inside a field
  EXPECT_EQ(PackUserOperation(3, &u, nullptr, out, &length, sizeof out, 0), -1);
}

// The records an operation of the larger form is packed from, each failure
// set up on them by one change.
struct OpRecords {
  // The braces clear the arrays, so each text copied in below is terminated and each field not set
  // is empty or zero.
  GroupItemEx ga{}, gb{};
  UserItemEx ua{}, ub{};
  UserInfo1024 big{};  // size 0: never set
  // The starting values all lie within the limits of 8 for names and 6 for passwords. A case that
  // changes one field therefore fails for that field alone.
  OpRecords() {
    ga.id = 1;
    std::strcpy(ga.name, "g");
    std::strcpy(ga.memo, "m");
    gb.id = 2;
    std::strcpy(gb.name, "old");
    ua.id = 3;
    ua.groupId = 4;
    std::strcpy(ua.name, "u");
    std::strcpy(ua.password, "pw");
    std::strcpy(ua.memo, "m");
    ub.id = 5;
    std::strcpy(ub.name, "old");
    std::strcpy(ub.password, "opw");
  }
};

// The 22 bytes fit the array of 32 with room to spare, so the failure can come only from the
// length after conversion, 11 times 3.
void WideMemo(char (&memo)[32]) {  // 11 two-byte characters: 22 bytes, 33 as UTF-8
  std::memset(memo, 0, sizeof memo);
  for (int i = 0; i < 22; i += 2) {
    memo[i] = '\xD6';
    memo[i + 1] = '\xD0';
  }
}
// Three numbers of seven digits and two commas give the 23 bytes. Added to what comes before the
// rights, they explain the logged positions: "1:g:" is 4 bytes and gives 27, "3:u:pw:4:" is 9 and
// gives 32.
void LongRights(int32_t* rights, int32_t& count) {  // "1000000,2000000,3000000": 23 bytes
  count = 3;
  for (int i = 0; i < 3; ++i) rights[i] = (i + 1) * 1000000;
}

// One failing call: which operation, which type of record, whether a second record is passed, how
// much room there is, what is altered first, and the message that must appear. A recordKind other
// than 0 passes the UserInfo1024 record.
struct OpCase {
  int operation;
  int recordKind;
  bool withB;
  int capacity;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*change)(OpRecords&);
  const char* logged;
};

// For cases that fail through their arguments, such as a second record that is not given, and need
// no altered field.
void Nothing(OpRecords&) {}

TEST(UserText, OperationExLogsEachFailure) {
  // The first two rows differ in more than the letter case of "subLen": nine plain bytes are too
  // long as they are, while three two-byte characters are 6 bytes and become 9 as UTF-8. Messages
  // are compared letter by letter, so their uneven spelling has to stay.
  const OpCase cases[] = {
      {0, 0, false, 256, [](OpRecords& r) { std::strcpy(r.ga.name, "abcdefghi"); },
       "group name too long, sublen = 9 nMaxLength = 8"},
      {0, 0, false, 256, [](OpRecords& r) { std::strcpy(r.ga.name, "\xD6\xD0\xD6\xD0\xD6\xD0"); },
       "group name too long, subLen = 9 nMaxLength = 8"},
      {0, 0, false, 20, [](OpRecords& r) { LongRights(r.ga.rights, r.ga.rightCount); },
       "parse group right list error, return -1 and pos + sublen = 27 maxlen = 20"},
      {0, 0, false, 256, [](OpRecords& r) { WideMemo(r.ga.memo); },
       "group memo too long, subLen = 33 max memo length = 32"},
      {1, 0, false, 256, [](OpRecords& r) { std::strcpy(r.ga.name, "deletename"); },
       "user group name length too long, subLen = 10 nMaxLength = 8"},
      {2, 0, false, 256, Nothing, "subParam NULL"},
      {2, 0, true, 256, [](OpRecords& r) { std::strcpy(r.gb.name, "oldername1"); },
       "old group name length too long, subLen = 10 nMaxLength = 8"},
      {2, 0, true, 256, [](OpRecords& r) { std::strcpy(r.ga.name, "newername11"); },
       "new group name too long, subLen = 11 nMaxLength = 8"},
      {2, 0, true, 20, [](OpRecords& r) { LongRights(r.ga.rights, r.ga.rightCount); },
       "parse group rights error, ret = -1 pos + subLen = 31 maxlen = 20"},
      {2, 0, true, 256, [](OpRecords& r) { WideMemo(r.ga.memo); },
       "new group memo too long, subLen = 33 memo length = 32"},
      {3, 1, false, 256, Nothing, "dwsize error, dwsize is 0"},
      {3, 0, false, 256, [](OpRecords& r) { std::strcpy(r.ua.name, "username9"); },
       "user name is too long, sublen = 9 max length = 8"},
      {3, 0, false, 256, [](OpRecords& r) { std::strcpy(r.ua.password, "passwd7"); },
       "password is too long, sublen = 7 max password length = 6"},
      {3, 0, false, 20, [](OpRecords& r) { LongRights(r.ua.rights, r.ua.rightCount); },
       "parse user right list error, ret = -1 pos + subLen = 32 maxlen = 20"},
      {3, 0, false, 256, [](OpRecords& r) { WideMemo(r.ua.memo); }, "memo is too long, sublen = 33 max memo length = 32"},
      {4, 0, false, 256, [](OpRecords& r) { std::strcpy(r.ua.name, "username10"); },
       "user name is too long, sublen = 10 max length = 8"},
      {5, 0, false, 256, Nothing, "subParam error, subParam is null"},
      {5, 0, true, 256, [](OpRecords& r) { std::strcpy(r.ub.name, "oldname12345"); },
       "old user name is too long, sublen = 12 max length = 8"},
      {5, 0, true, 256, [](OpRecords& r) { std::strcpy(r.ua.name, "newname1234"); },
       "new user name is too long, sublen = 11 max length = 8"},
      {5, 0, true, 256, [](OpRecords& r) { std::strcpy(r.ub.password, "oldpass"); },
       "old password is too long, sublen = 7 max length = 6"},
      {5, 0, true, 20, [](OpRecords& r) { LongRights(r.ua.rights, r.ua.rightCount); },
       "new user right list parse error, ret = -1 pos + subLen = 37 maxlen = 20"},
      {5, 0, true, 256, [](OpRecords& r) { WideMemo(r.ua.memo); },
       "new user memo is too long, subLen = 33 max memo length = 32"},
      {5, 1, true, 256, Nothing, "dwSize error, dwSize is null"},
      {6, 0, false, 256, Nothing, "subParam error, subParam is null"},
      {6, 0, true, 256, [](OpRecords& r) { std::strcpy(r.ub.name, "oldname123"); },
       "old user name is too long, subLen = 10 max length = 8"},
      {6, 0, true, 256, [](OpRecords& r) { std::strcpy(r.ub.password, "oldpass"); },
       "old user password is too long, subLen = 7 max length = 6"},
      {6, 0, true, 256, [](OpRecords& r) { std::strcpy(r.ua.password, "newpass8"); },
       "new user password is too long, subLen = 8 max length = 6"},
      {9, 0, false, 256, Nothing, "invalid type, ant return -1"},
  };
  for (const OpCase& c : cases) {
    SCOPED_TRACE(c.logged);
    // Fresh records for each case keep one case's change out of the next.
    OpRecords r;
    c.change(r);
    // Operations 0 to 2 work on groups and the others on users. The packer sees only untyped
    // pointers, so the record type has to follow the number.
    const bool group = c.operation <= 2;
    const void* a = group ? static_cast<const void*>(&r.ga)
                          : (c.recordKind != 0 ? static_cast<const void*>(&r.big) : &r.ua);
    const void* b = !c.withB ? nullptr : group ? static_cast<const void*>(&r.gb) : &r.ub;
    // When both records are given they must be of the same type, so the second is switched along
    // with the first.
    if (c.recordKind != 0 && b != nullptr) b = &r.big;
    // The buffer is exactly as large as the capacity claimed, so a write past the limit would
    // leave the allocation.
    std::vector<char> out(static_cast<size_t>(c.capacity));
    // The value -1 lets the check below tell that a failed call did not touch the caller's length.
    int length = -1;
    // The capture has to exist before the call so that the call's lines end up in it.
    tamblixtest::LogCapture log;
    ASSERT_TRUE(log.Open());
    EXPECT_EQ(PackUserOperationEx(c.operation, a, b, out.data(), &length, c.capacity, 8, 6, 1, c.recordKind), -1);
    EXPECT_EQ(length, -1);
    const std::string text = log.Text();
    // The "]" before and the line end after tie the search to a complete message, so a message
    // that merely contains the expected words does not pass.
    EXPECT_NE(text.find(std::string("]") + c.logged + "\r\n"), std::string::npos) << text;
  }

  // The work record refused, and a pack that succeeds logs nothing.
  OpRecords r;
  char out[64];
  int length = -1;
  {
    tamblixtest::LogCapture log;
    tamblix::HeapBlockHook hook;
    // Makes the first heap block fail, which is the 4268-byte work record. No block may be left
    // alive after the failed call.
    hook.FailNth(1);
    EXPECT_EQ(PackUserOperationEx(0, &r.ga, nullptr, out, &length, sizeof out, 8, 6, 1, 0), -1);
    EXPECT_EQ(hook.LiveBlocks(), 0);
    EXPECT_NE(log.Text().find("]new 4268 bytes failed\r\n"), std::string::npos);
  }
  {
    tamblixtest::LogCapture log;
    EXPECT_EQ(PackUserOperationEx(5, &r.ua, &r.ub, out, &length, sizeof out, 8, 6, 1, 0), 0);
    // The name "old", the id 5 and the password "opw" come from the second record; the new name
    // "u", group 4 and memo come from the first. No rights were set, so their field is empty
    // between two colons, and the last 0 is the reusable value.
    EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "old:5:u:opw:4::m:0");
    // Each logged message is expected behind a "]", so its absence means that nothing was logged.
    EXPECT_EQ(log.Text().find("]"), std::string::npos);
  }
  {
    tamblixtest::LogCapture log;
    // The capacity is still 64 here; the null buffer alone is what gets refused.
    EXPECT_EQ(PackUserOperationEx(3, &r.ua, nullptr, nullptr, &length, sizeof out, 8, 6, 1, 0), -1);
    EXPECT_NE(log.Text().find("]opParam or buf is null or buflen is 0\r\n"), std::string::npos);
  }
}

// The 1024-size group and user readers report with texts of their own, the
// 320-size ones with theirs.
TEST(UserText, ListReadersLogTheirOwnTexts) {
  // The two flags choose one of four readers. A null text means the memo case, whose text is put
  // together in the loop.
  struct ListCase {
    bool users;
    bool wide;  // the 1024-size records
    const char* text;
    const char* logged;
  };
  const std::string memo33(33, 'm');
  // Pairs of rows feed the same text to the wide and the narrow reader, and only the wording of
  // the message differs. A group name of 9, for instance, is reported as "string length is 9" by
  // one and "nstrLen = 9" by the other.
  const ListCase cases[] = {
      {false, true, "1:groupname:1,2:m", "parse name failed, string length is 9, nMaxPWLen is 8"},
      {false, false, "1:groupname:1,2:m", "parse name failed, nstrLen = 9 nMaxLength = 8"},
      {true, true, "1:username1:pw:2:1:m", "parse string(1) failed, string length is 9, nMaxLength is 8"},
      {true, false, "1:username1:pw:2:1:m", "parse name failed, string length is 9, nMaxLength is 8"},
      {true, true, "1:u:passwd7:2:1:m", "parse string(2) failed, string length is 7, nMaxPWLen is 6"},
      {true, false, "1:u:passwd7:2:1:m", "parse password failed, string length is 7, nMaxPWLen is 6"},
      {true, true, nullptr, "parse string(5) failed, string length is 33, momo length is 32"},
      {true, false, nullptr, "parse memo failed, string length is 33, momo length is 32"},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.logged);
    // The five fields before the memo are all valid, so the 33 characters of the memo are the only
    // reason to fail.
    const std::string text = c.text ? c.text : "1:u:pw:2:1:" + memo33;
    tamblixtest::LogCapture log;
    int count = -1, has = -1;
    const int len = static_cast<int>(text.size());
    int result = 0;
    if (c.users && c.wide) {
      auto users = std::make_unique<UserInfo1024[]>(1);
      // The limits 8, 6 and 10 are for name, password and rights. The group readers take no
      // password limit, so they get just 8 and 10.
      result = ParseUserList1024(text.c_str(), len, users.get(), &count, &has, 8, 6, 10);
    } else if (c.users) {
      auto users = std::make_unique<UserInfo320[]>(1);
      result = ParseUserList320(text.c_str(), len, users.get(), &count, &has, 8, 6, 10);
    } else if (c.wide) {
      auto groups = std::make_unique<GroupInfo1024[]>(1);
      result = ParseGroupList1024(text.c_str(), len, groups.get(), &count, 8, 10);
    } else {
      auto groups = std::make_unique<GroupInfo320[]>(1);
      result = ParseGroupList320(text.c_str(), len, groups.get(), &count, 8, 10);
    }
    EXPECT_EQ(result, -1);
    const std::string logged = log.Text();
    EXPECT_NE(logged.find(std::string("]") + c.logged + "\r\n"), std::string::npos) << logged;
  }
}

TEST(UserText, RightItemExFieldCounts) {
  RightItemEx items[2];
  int count = -1;
  struct Case {
    const char* text;
    int result;
    const char* logged;
  };
  // The first item is good in each text, and the second has two, five and three fields. Too few
  // and too many return the same code but log different messages, and the "1th" in one counts from
  // 0, so it means the second item.
  for (const Case& c : {Case{"1:a:b&&2:c", static_cast<int>(0x80000015u), "ParseRightItemEx: parse data error!"},
                        Case{"1:a:b&&2:c:d:e", static_cast<int>(0x80000015u), "ParseRightItemEx: parse 1th element failed!"},
                        Case{"1:a:b&&2:c:d", 0, nullptr}}) {
    tamblixtest::LogCapture log;
    EXPECT_EQ(ParseRightItemEx(c.text, static_cast<int>(std::strlen(c.text)), items, &count, 0, 2), c.result) << c.text;
    const std::string logged = log.Text();
    if (c.logged != nullptr)
      EXPECT_NE(logged.find(std::string("]") + c.logged + "\r\n"), std::string::npos) << logged;
    else
      EXPECT_EQ(logged.find("ParseRightItemEx"), std::string::npos) << logged;
  }
  // The array is shared by all three cases, so these checks see what the last, successful one left
  // there.
  EXPECT_EQ(items[1].id, 2);
  EXPECT_STREQ(items[1].memo, "d");
}

// Every optional field gets a value that differs from an empty record's, so a field that is lost
// or wrongly stored shows after the round trip.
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
  // 8 | 16 ends the text with field 11, which a read does not store.
  const struct {
    // The bits stand for optional fields at the end: 8 for number2, 16 for text5, 32 for text4
    // together with the default mode. The second column is what a read reports, and it differs in
    // one row: 8 and 16 written come back as 8.
    int present, read;
  } sets[] = {{0, 0}, {8, 8}, {8 | 16, 8}, {8 | 16 | 32, 8 | 16 | 32}};
  for (const auto& set : sets) {
    const int present = set.present;
    UserInfoText in = Sample();
    char out[1024];
    int length = 0;
    ASSERT_EQ(PackUserInfoText(&in, out, &length, present, sizeof out), 0) << present;
    UserInfoText back{};
    int got = -1;
    ASSERT_EQ(ParseUserInfoText(out, length, &back, &got), 0) << out;
    EXPECT_EQ(got, set.read);
    // The memo must return as the same two ANSI bytes it had before packing.
    EXPECT_STREQ(back.memo, "\xD6\xD0");
    EXPECT_STREQ(back.name, "alice");
    EXPECT_EQ(back.number2, set.read & 8 ? 77 : 0);
    EXPECT_STREQ(back.text5, set.read & 16 ? "five" : "");
    EXPECT_STREQ(back.text4, set.read & 32 ? "four" : "");
    EXPECT_EQ(back.defaultMode, (set.read & 32) != 0);
  }
  // The last field is stored only when it is field 9, 10 or 13.
  const struct {
    const char* tail;
    int present;
    const char* text5;
    bool defaultMode;
  } ends[] = {
      {"&&t3&&7", 8, "", false},
      {"&&t3&&7&&five", 8, "", false},
      {"&&t3&&7&&five&&Default", 8 | 16, "five", false},
      {"&&t3&&7&&five&&Default&&four", 8 | 16 | 32, "five", true},
  };
  for (const auto& e : ends) {
    SCOPED_TRACE(e.tail);
    // These eight fields come before each tail, so the tail's own first field is the ninth.
    const std::string text = std::string("1&&0&&bob&&pw&&2&&m&&t1&&t2") + e.tail;
    UserInfoText back{};
    int got = -1;
    ASSERT_EQ(ParseUserInfoText(text.c_str(), static_cast<int>(text.size()), &back, &got), 0);
    EXPECT_EQ(got, e.present);
    EXPECT_STREQ(back.text3, "t3");
    EXPECT_EQ(back.number2, 7);
    EXPECT_STREQ(back.text5, e.text5);
    EXPECT_EQ(back.defaultMode, e.defaultMode);
  }
  // Here a name of 32 characters is refused, while ParseRightItem takes one of that length and
  // does without the terminator.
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
  // Either separator inside a field makes the packer fail, because a reader would split the field
  // there.
  std::strcpy(in.text2, "a&&b");
  EXPECT_EQ(PackUserInfoText(&in, out, &length, 0, sizeof out), -1);
  std::strcpy(in.text2, "a::b");
  EXPECT_EQ(PackUserInfoText(&in, out, &length, 0, sizeof out), -1);

  UserInfoTextList list{};
  list.count = 2;
  list.items[0] = Sample();
  list.items[1] = Sample();
  // Sample clears the record first, so after 255 bytes the next one is still zero and ends the
  // text.
  std::memset(list.items[1].password, 'p', 255);  // a long item, longer than 400 bytes in all
  std::memset(list.items[1].memo, 'm', 255);
  // The capacity goes in as the size of the buffer and comes back as the length of the text, so it
  // must be set again before another call.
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
  // A failed pack changes the value too, so the caller can't go on using it as the buffer size.
  EXPECT_LT(small, 100);
}

TEST(UserText, OptionsAndPriorities) {
  OptionRecord o{};
  // Ten fields, two of them empty between "y" and "tail". They have to keep their places so that
  // "tail" lands in text4 and the packed text equals this one.
  const char text[] = "1::5::abc::6::7::x::y::::::tail";
  ASSERT_EQ(ParseOptionRecord(text, sizeof text - 1, &o), 0);
  EXPECT_TRUE(o.enable);
  EXPECT_EQ(o.number3, 7);
  EXPECT_STREQ(o.text4, "tail");
  char out[512];
  int length = 0;
  ASSERT_EQ(PackOptionRecord(&o, out, &length, sizeof out), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), text);
  // One field more than the record has, 11 instead of 10, is an error.
  EXPECT_EQ(ParseOptionRecord("1::2::3::4::5::6::7::8::9::10::11", 33, &o), -1);

  EncodePriority p{0, false, 1};
  // An unknown name is no failure: the call succeeds and the priority is 1 afterwards.
  ASSERT_EQ(ParseEncodePriority("1::Unknown", 10, &p), 0);
  EXPECT_EQ(p.priority, 1);
  ASSERT_EQ(ParseEncodePriority("1::Auto", 7, &p), 0);
  EXPECT_EQ(p.priority, 2);
  // A number without a name of its own is still packed, as "ImgQlty-First".
  p.priority = 7;
  ASSERT_EQ(PackEncodePriority(&p, out, &length, sizeof out), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "1::ImgQlty-First");
  // This packer writes the enable flag alone and leaves the priority out.
  ASSERT_EQ(PackEnableFlag(&p, out, &length, sizeof out), 0);
  EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "1");

  char slots[3 * 4];
  // There is room for three slots of 4 bytes, so the fourth item is left out and 3 is returned.
  // "cdefg" is cut to three characters because each slot keeps a byte for its terminator.
  EXPECT_EQ(SplitToSlots("ab&&cdefg&&h&&i", 15, slots, sizeof slots, 4), 3);
  EXPECT_STREQ(slots + 4, "cde");
}

}  // namespace
