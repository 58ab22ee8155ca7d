// Search of a JSON value for a member by name.
#include "helper/JsonKeyPath.h"

#include <json/reader.h>

#include <gtest/gtest.h>

#include <list>
#include <string>

// Pins what FindJsonKeyPath reports: the path runs from the found member outward, so "b" inside
// "a" gives {"b", "a"}, and an array step carries its index, as in "a[1]". The kind is 2 for true,
// 1 for 5 and 0 for 5.5.
TEST(JsonKeyPath, FindJsonKeyPath)
{
    auto parse = [](const char* text) {
        Json::Value v;
        Json::Reader().parse(text, v);
        return v;
    };
    std::list<std::string> path;
    int kind = -1;
    EXPECT_TRUE(FindJsonKeyPath("b", "", parse(R"({"a":{"b":true}})"), path, kind));
    EXPECT_EQ((std::list<std::string>{"b", "a"}), path);
    EXPECT_EQ(2, kind);
    path.clear();
    EXPECT_TRUE(FindJsonKeyPath("c", "", parse(R"({"a":[{"x":1},{"c":5}]})"), path, kind));
    EXPECT_EQ((std::list<std::string>{"c", "a[1]"}), path);
    EXPECT_EQ(1, kind);
    path.clear();
    EXPECT_TRUE(FindJsonKeyPath("d", "", parse(R"({"d":5.5})"), path, kind));
    EXPECT_EQ(0, kind);
    // A failed search must leave the caller's path untouched.
    path = {"keep"};
    EXPECT_FALSE(FindJsonKeyPath("z", "", parse(R"({"a":[1,2]})"), path, kind));
    EXPECT_EQ((std::list<std::string>{"keep"}), path);
}

