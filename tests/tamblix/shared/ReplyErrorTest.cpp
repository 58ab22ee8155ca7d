// Device reply error numbers -> library error codes.
#include <gtest/gtest.h>

#include "JsonHelpers.h"
#include "protocol/ReplyError.h"

namespace {

// Checks how a device reply is turned into a library error code. ErrorCodeFromReply reads
// error.code and falls back to 0x80000015 when the number is missing, unusable or unlisted, while
// ErrorCodeLookup searches by number and reports whether it was found.
TEST(ErrorCodeFromReply, Table) {
  // -267976701 and 4026990595 are the same 32 bits, 0xF0070003, so both spellings give one result.
  const std::pair<const char*, uint32_t> cases[] = {
      {R"({"result":false})", 0x80000015u},
      {R"({"error":5})", 0x80000015u},
      {R"({"error":{"code":null}})", 0x80000015u},
      {R"({"error":{"code":285409281}})", 0x80000007u},
      {R"({"error":{"code":285409284}})", 0x80000018u},
      {R"({"error":{"code":-267976701}})", 0x80000007u},
      {R"({"error":{"code":4026990595}})", 0x80000007u},
      {R"({"error":{"code":4026990595.0}})", 0x80000015u},  // a real out of range reads 0
      {R"({"error":{"code":0}})", 0x80000015u},
      {R"({"error":{"code":288686080}})", 0xFFFFFFFFu},
      {R"({"error":{"code":"285409281"}})", 0x80000015u},
      {R"({"error":{"code":1}})", 0x80000015u},
      {R"({"error":{"code":268632064}})", 0x8000043Eu},     // first pair of family 1003
      {R"({"error":{"code":4027056127}})", 0x8000043Du},    // F007FFFF, last pair
  };
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<uint32_t>(ErrorCodeFromReply(J(c.first))), c.second) << c.first;
}

TEST(ErrorCodeLookup, FoundOrLeft) {
  int32_t result = 42;
  // Code 1 is unlisted, so result keeps 42; code 0 is a listed entry, though ErrorCodeFromReply
  // ends at 0x80000015 for both.
  EXPECT_FALSE(ErrorCodeLookup(1, &result));
  EXPECT_EQ(result, 42);
  EXPECT_TRUE(ErrorCodeLookup(0, &result));
  EXPECT_EQ(static_cast<uint32_t>(result), 0x80000015u);
  EXPECT_TRUE(ErrorCodeLookup(0x11350000, &result));
  EXPECT_EQ(result, -1);
  // Reading never adds members to the reply.
  const Json::Value reply = J(R"({"result":false})");
  ErrorCodeFromReply(reply);
  EXPECT_FALSE(reply.isMember("error"));
}

}  // namespace
