// Values of outside JSON read without throwing: a value of another type or
// range gives the fallback.
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include <gtest/gtest.h>

#include <string>

using namespace SF_SOFT_BASE;

namespace {

Json::Value Parsed(const std::string& text)
{
    Json::Value v;
    EXPECT_EQ(ParseJsonText(text, v), JsonFault::None) << text;
    return v;
}

} // namespace

TEST(JsonValue, EveryKindOfValueGivesItsValueOrTheFallback)
{
    const struct {
        const char* text;
        bool boolean;     // fallback true
        int64_t ranged;   // in -5..3000000000, fallback 77
        int whole;        // int range, fallback -9
        const char* str;  // fallback "fb"
    } cases[] = {
        {"true", true, 77, -9, "fb"},
        {"false", false, 77, -9, "fb"},
        {"12", true, 12, 12, "fb"},
        {"-5", true, -5, -5, "fb"},
        {"-6", true, 77, -6, "fb"},
        {"3000000000", true, 3000000000, -9, "fb"},
        {"3000000001", true, 77, -9, "fb"},
        {"2147483647", true, 2147483647, 2147483647, "fb"},
        {"-2147483648", true, 77, -2147483647 - 1, "fb"},
        {"-2147483649", true, 77, -9, "fb"},
        {"4294967296", true, 77, -9, "fb"},
        {"9223372036854775808", true, 77, -9, "fb"},
        {"18446744073709551615", true, 77, -9, "fb"},
        {"-1", true, -1, -1, "fb"},
        {"40.0", true, 40, 40, "fb"},
        {"2.5", true, 77, -9, "fb"},
        {"1e300", true, 77, -9, "fb"},
        {"-1e300", true, 77, -9, "fb"},
        {"\"abc\"", true, 77, -9, "abc"},
        {"\"12\"", true, 77, -9, "12"},
        {"\"true\"", true, 77, -9, "true"},
        {"[1]", true, 77, -9, "fb"},
        {"{}", true, 77, -9, "fb"},
        {"null", true, 77, -9, "fb"},
    };
    for (const auto& c : cases) {
        const Json::Value v = Parsed(c.text);
        EXPECT_EQ(JsonBool(v, true), c.boolean) << c.text;
        EXPECT_EQ(JsonInt(v, -5, 3000000000LL, 77), c.ranged) << c.text;
        EXPECT_EQ(JsonInt(v, -9), c.whole) << c.text;
        EXPECT_EQ(JsonString(v, "fb"), c.str) << c.text;
    }
    // A false fallback shows that a wrong-typed bool is not read as true.
    EXPECT_FALSE(JsonBool(Parsed("\"yes\""), false));
    EXPECT_FALSE(JsonBool(Parsed("1"), false));
}

TEST(JsonValue, SwitchesAreBooleansOrNumbers)
{
    // Non-zero is on; a text is no switch and gives the fallback.
    const struct {
        const char* text;
        bool withFalse; // fallback false
        bool withTrue;  // fallback true
    } cases[] = {
        {"true", true, true},   {"false", false, false}, {"1", true, true},      {"-3", true, true},
        {"0.5", true, true},    {"0", false, false},     {"0.0", false, false},  {"18446744073709551615", true, true},
        {"\"1\"", false, true}, {"\"0\"", false, true},  {"null", false, true},  {"[1]", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonFlag(Parsed(c.text), false), c.withFalse) << c.text;
        EXPECT_EQ(JsonFlag(Parsed(c.text), true), c.withTrue) << c.text;
    }
}

TEST(JsonValue, MembersAndElementsOfTheWrongKindAreNull)
{
    const Json::Value v = Parsed(R"({"a":{"b":[5,"x"]},"s":"text","n":3})");
    EXPECT_EQ(JsonInt(JsonElement(JsonMember(JsonMember(v, "a"), "b"), 0), 0), 5);
    EXPECT_EQ(JsonString(JsonElement(JsonMember(JsonMember(v, "a"), "b"), 1)), "x");
    EXPECT_TRUE(JsonElement(JsonMember(JsonMember(v, "a"), "b"), 2).isNull());
    for (const char* key : {"s", "n", "missing"}) {
        EXPECT_TRUE(JsonMember(JsonMember(v, key), "b").isNull()) << key;
        EXPECT_TRUE(JsonElement(JsonMember(v, key), 0).isNull()) << key;
    }
    EXPECT_TRUE(JsonElement(v, 0).isNull());
    EXPECT_TRUE(JsonMember(Parsed("[1,2]"), "a").isNull());
    EXPECT_EQ(JsonInt(JsonMember(v, "n"), 0), 3);
}
