// The one reader of outside JSON: bounded in size and depth, and it never
// throws, whatever the text.
#include "base/SFJsonText.h"

#include <gtest/gtest.h>

#include <string>

using SF_SOFT_BASE::JsonBounds;
using SF_SOFT_BASE::JsonFault;
using SF_SOFT_BASE::ParseJsonObject;
using SF_SOFT_BASE::ParseJsonReply;
using SF_SOFT_BASE::ParseJsonText;

namespace {

// depth arrays around a number: "[[[1]]]".
std::string Nested(int depth, char open = '[', char close = ']')
{
    return std::string(depth, open) + "1" + std::string(depth, close);
}

} // namespace

TEST(JsonText, HostileTextsAreRefusedWithTheirReasonAndLeaveANullValue)
{
    JsonBounds small;
    small.maxBytes = 64;
    small.maxDepth = 8;
    JsonBounds shallow;
    shallow.maxDepth = 8;
    JsonBounds few;
    few.maxValues = 5;
    std::string zeros = "[0";
    for (int i = 1; i < 1000; ++i)
        zeros += ",0";
    zeros += "]";
    const std::string objects = [] {
        std::string t;
        for (int i = 0; i < 9; ++i)
            t += "{\"a\":";
        return t + "1" + std::string(9, '}');
    }();
    const struct {
        const char* what;
        std::string text;
        JsonBounds bounds;
        JsonFault expected;
    } cases[] = {
        {"1,500 arrays deep", Nested(1500), JsonBounds(), JsonFault::TooDeep},
        {"100,000 open arrays, never closed", std::string(100000, '['), JsonBounds(), JsonFault::TooDeep},
        {"200 objects deep inside a reply",
         "{\"result\":true,\"params\":{\"table\":" + Nested(200) + "}}", JsonBounds(), JsonFault::TooDeep},
        {"one past the depth bound", Nested(9), small, JsonFault::TooDeep},
        {"objects one past the bound", objects, small, JsonFault::TooDeep},
        {"at the depth bound", Nested(8), small, JsonFault::None},
        {"one byte past the size bound", "\"" + std::string(63, 'x') + "\"", small, JsonFault::TooLarge},
        {"at the size bound", "\"" + std::string(62, 'x') + "\"", small, JsonFault::None},
        {"broken", "{\"result\":true,\"params\":{\"table\":[{\"Enable\":", JsonBounds(), JsonFault::Broken},
        {"empty", "", JsonBounds(), JsonFault::Broken},
        {"not JSON", "<html>500</html>", JsonBounds(), JsonFault::Broken},
        // Every value counts, the members' names do not.
        {"at the value bound", "{\"name\":[1,\"two\"],\"k\":true}", few, JsonFault::None},
        {"one value past the bound", "{\"name\":[1,\"two\"],\"k\":true,\"l\":null}", few, JsonFault::TooMany},
        {"names beside four values", "{\"a\":1,\"b\":-2.5e3,\"c\":\"3\",\"d\":false}", few, JsonFault::None},
        {"empty objects", "[{},{},{},{},{}]", few, JsonFault::TooMany},
        {"a thousand zeros", zeros, few, JsonFault::TooMany},
        // Brackets inside texts and comments do not nest.
        {"brackets in a text", "[\"" + std::string(100, '[') + "\\\"[\"]", shallow, JsonFault::None},
        {"brackets in comments", "// " + std::string(100, '{') + "\n[1 /* " + std::string(100, '[') + " */]",
         shallow, JsonFault::None},
    };
    for (const auto& c : cases) {
        Json::Value root = "left over";
        EXPECT_EQ(ParseJsonText(c.text, root, c.bounds), c.expected) << c.what;
        if (c.expected != JsonFault::None)
            EXPECT_TRUE(root.isNull()) << c.what;
        else
            EXPECT_FALSE(root.isNull()) << c.what;
    }
}

TEST(JsonText, TheDefaultDepthBoundCountsPastEscapedQuotes)
{
    const struct {
        const char* what;
        std::string text;
        JsonFault expected;
    } cases[] = {
        {"64 deep", Nested(64), JsonFault::None},
        {"65 deep", Nested(65), JsonFault::TooDeep},
        {"64 objects deep", [] {
             std::string t;
             for (int i = 0; i < 64; ++i)
                 t += "{\"k\":";
             return t + "2" + std::string(64, '}');
         }(), JsonFault::None},
        // An escaped quote does not end its text: the brackets after it are text.
        {"brackets after an escaped quote", "[\"say \\\"" + std::string(70, '[') + "\"]", JsonFault::None},
        {"an escaped backslash ends before its quote", "[\"a\\\\\"," + Nested(63) + "]", JsonFault::None},
        // Nor does it hide what follows the text's real end.
        {"65 deep after an escaped quote", "[\"\\\"\"," + Nested(64) + "]", JsonFault::TooDeep},
        {"65 deep after an escaped backslash", "[\"a\\\\\"," + Nested(64) + "]", JsonFault::TooDeep},
    };
    for (const auto& c : cases) {
        Json::Value root = "left over";
        EXPECT_EQ(ParseJsonText(c.text, root), c.expected) << c.what << ": " << c.text.substr(0, 24);
        EXPECT_EQ(root.isNull(), c.expected != JsonFault::None) << c.what;
    }
}

TEST(JsonText, AReplyEndsAtItsFirstZeroOrItsBufferAndOnlyAnObjectCounts)
{
    const char buffer[] = "{\"result\":true}\0garbage[[[[";
    Json::Value root;
    ASSERT_EQ(ParseJsonReply(buffer, sizeof buffer, root), JsonFault::None);
    EXPECT_TRUE(root["result"].asBool());
    // No zero within the buffer: only its bytes are read.
    const char unterminated[] = {'[', '2', ']', '[', '['};
    ASSERT_EQ(ParseJsonReply(unterminated, 3, root), JsonFault::None);
    EXPECT_EQ(root[0].asInt(), 2);
    EXPECT_TRUE(ParseJsonObject(buffer, sizeof buffer, root));
    EXPECT_FALSE(ParseJsonObject("[1]", 4, root));
    EXPECT_TRUE(root.isNull());
    const std::string deep = Nested(1500);
    EXPECT_FALSE(ParseJsonObject(deep.c_str(), deep.size() + 1, root));
    EXPECT_EQ(ParseJsonReply(nullptr, 10, root), JsonFault::Broken);
}

TEST(JsonText, ALineCommentEndsAtACarriageReturnAsTheParserReadsIt)
{
    Json::Value root;
    // The nesting after the comment is counted, so it is refused as too deep.
    EXPECT_EQ(ParseJsonText("// note\r" + Nested(70), root), JsonFault::TooDeep);
    EXPECT_EQ(ParseJsonText("// note\r" + Nested(60), root), JsonFault::None);
    EXPECT_EQ(ParseJsonText("// note\r\n{\"a\":// still\r2}", root), JsonFault::None);
    EXPECT_EQ(root["a"].asInt(), 2);
}

TEST(JsonText, AReplyIsBoundedByTheLargestReplyBuffer)
{
    const size_t bound = SF_SOFT_BASE::kJsonReplyBytes;
    // A string member that makes the whole text exactly n bytes long.
    auto reply = [](size_t n) { return "{\"a\":\"" + std::string(n - 8, 'x') + "\"}"; };
    Json::Value root;
    std::string text = reply(bound);
    EXPECT_EQ(ParseJsonReply(text.c_str(), text.size() + 1, root), JsonFault::None);
    EXPECT_TRUE(ParseJsonObject(text.c_str(), text.size() + 1, root));
    text = reply(bound + 1);
    EXPECT_EQ(ParseJsonReply(text.c_str(), text.size() + 1, root), JsonFault::TooLarge);
    EXPECT_FALSE(ParseJsonObject(text.c_str(), text.size() + 1, root));
    EXPECT_TRUE(root.isNull());
    // A file is no reply: its own bound holds.
    EXPECT_EQ(ParseJsonText(text, root), JsonFault::None);
}
