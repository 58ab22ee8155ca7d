// Door-phone node keys, location chains, paths and room numbers.
#include "doorphone/DoorPhoneKey.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
DoorPhoneLocation Loc(int kind, std::initializer_list<std::pair<int, const char*>> levels)
{
    DoorPhoneLocation loc;
    std::memset(&loc, 0, sizeof(loc));
    loc.nNodeKind = kind;
    char* fields[] = {loc.szArea, loc.szBuilding, loc.szUnit, loc.szFloor, loc.szRoom, loc.szRoomEx, loc.szDevice};
    for (auto& l : levels)
        std::strcpy(fields[l.first - 1], l.second);
    return loc;
}
} // namespace

TEST(DoorPhoneKey, NumbersAndKeys)
{
    EXPECT_EQ("9", AddToNumberText("007", 2));
    EXPECT_EQ("A3", AddToNumberText("A", 2));
    EXPECT_EQ("3", AddToNumberText("", 2));
    EXPECT_EQ("3_13", MakeOffsetNodeKey("12", 0, 1, 3));
    EXPECT_EQ("6_1", MakeOffsetNodeKey("12", 0, 1, 6));
    EXPECT_EQ("Unit03", AppendTwoDigitIndex("Unit", "3"));
    EXPECT_EQ("Unit123", AppendTwoDigitIndex("Unit", "123"));
    EXPECT_EQ("Unit3A", AppendTwoDigitIndex("Unit", "3A"));
    EXPECT_EQ("1#205", ComposeRoomNumber("2", "1#5"));
    EXPECT_EQ("#2", ComposeRoomNumber("2", "15"));
    EXPECT_EQ("12", GetNumberAfterPrefix("Room0012", "Room"));
    EXPECT_EQ("A1", GetNumberAfterPrefix("RoomA1", "Room"));
    EXPECT_EQ("0", GetNumberAfterPrefix("R000", "R"));
    EXPECT_EQ("5_2_7", JoinNodeKey3(2, 7, 5));
    EXPECT_EQ("5_2_x", JoinNodeKey2Text(2, "x", 5));
    EXPECT_EQ("2_a", JoinNodeKeyText("a", 2));
    EXPECT_EQ((QStringList{"1", "", "2"}), SplitNodeKey("1__2"));

    QString a = "x", b = "y";
    SplitRoomNumber("1#2#3", a, b);
    EXPECT_TRUE(a.isEmpty() && b.isEmpty());
    SplitRoomNumber("12#7", a, b);
    EXPECT_EQ("12", a);
    EXPECT_EQ("7", b);

    std::string t1 = "5", t2 = "/", t3;
    NormalizeVdpNumbersEx(0, t1, 2, t2, 3, t3);
    EXPECT_EQ("", t1);
    EXPECT_EQ("0", t2);
    EXPECT_EQ("0", t3);
    t1 = "5";
    t2 = "/";
    NormalizeVdpNumbers(0, t1, 0, t2, 0, t3);
    EXPECT_EQ("5", t1);
    EXPECT_EQ("0", t2);
}

TEST(DoorPhoneKey, PathsAndChains)
{
    EXPECT_EQ("1-0-3-101-2", FormatNodePath(Loc(-1, {{2, "1"}, {4, "3"}, {5, "101"}, {6, "2"}}), 14));
    EXPECT_EQ("1-2-101", FormatNodePath(Loc(3, {{2, "1"}, {3, "2"}, {4, "9"}, {5, "101"}}), 14));
    EXPECT_EQ("5_4_12+5_7+4_3+2_1", FormatNodePath(Loc(4, {{5, "12#7"}, {4, "3"}, {2, "1"}}), 12));
    EXPECT_EQ("7_D+5_101+4_3", FormatNodePath(Loc(-1, {{7, "D"}, {5, "101"}, {4, "3"}}), 12));
    EXPECT_EQ("5_101+4_3", FormatNodePath(Loc(-1, {{7, "D"}, {5, "101"}, {4, "3"}}), 13));
    EXPECT_EQ("", FormatNodePath(Loc(-1, {{7, "D"}}), 12));

    DoorPhoneLocation loc;
    GetSpliteDevInfo("5_101+4_3+x", loc);
    EXPECT_STREQ("101", loc.szRoom);
    EXPECT_STREQ("3", loc.szFloor);
    EXPECT_EQ(-1, loc.nNodeKind);
    GetSpliteDevInfo("5_4_12+5_7+4_3+2_1", loc);
    EXPECT_EQ(4, loc.nNodeKind);
    EXPECT_STREQ("12#7", loc.szRoom);
    EXPECT_STREQ("1", loc.szBuilding);
    GetSpliteDevInfo("5_3_101", loc);
    EXPECT_EQ(3, loc.nNodeKind);
    EXPECT_STREQ("101", loc.szRoom);
    GetSpliteDevInfo("2_" + QString(300, 'b'), loc);
    EXPECT_EQ(127u, std::strlen(loc.szBuilding));
}
