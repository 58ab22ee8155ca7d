// Traffic flow statistics and the small object and picture records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JsonHelpers.h"
#include "protocol/SmallObjects.h"
#include "protocol/TrafficFlow.h"

namespace {

TEST(ParseTrafficFlowStat, OnlyPresentMembers) {
  TrafficFlowRecord r;
  std::memset(&r, 0x33, sizeof r);
  TrafficFlowRecord before = r;
  EXPECT_EQ(ParseTrafficFlowStat(J("{}"), &r), 0);
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
  EXPECT_EQ(ParseTrafficFlowStat(J("{}"), nullptr), -1);

  ParseTrafficFlowStat(J(R"({"DrivingDirection":["North","A","B"],"UTC":60,"UTCMS":500,
      "AverageSpeed":42.5,"AverageLength":"4.5","LongVehicles":3,"MachineName":"Cam"})"), &r);
  EXPECT_STREQ(r.drivingDirection[0], "North");
  EXPECT_STREQ(r.drivingDirection[2], "B");
  EXPECT_EQ(r.time.minute, 1);
  EXPECT_EQ(r.time.millisecond, 500);
  EXPECT_FLOAT_EQ(r.averageSpeed, 42.5f);
  EXPECT_FLOAT_EQ(r.averageLength, 0.0f);
  EXPECT_EQ(r.longVehicles, 3);
  EXPECT_STREQ(r.machineName, "Cam");

  ParseTrafficFlowStat(J(R"({"DrivingDirection":["North"],"UTCMS":7})"), &r);
  EXPECT_STREQ(r.drivingDirection[1], "");
  EXPECT_EQ(r.time.minute, 1);
  EXPECT_EQ(r.time.millisecond, 7);

  Json::Value longFirst = J("{}");
  longFirst["DrivingDirection"][0] = std::string(40, 'n');
  ParseTrafficFlowStat(longFirst, &r);
  EXPECT_EQ(std::strlen(r.drivingDirection[0]), 31u);
  // Counts from 2038 on keep their dates.
  ParseTrafficFlowStat(J(R"({"UTC":4294967295})"), &r);
  EXPECT_EQ(r.time.year, 2106);
}

TEST(ParsePersonImage, MembersAndOwnedPath) {
  PersonImage p{};
  ParsePersonImage(J(R"({"PicOperate":0})"), &p);
  EXPECT_EQ(p.picOperate, 1);
  ParsePersonImage(J("{}"), &p);
  EXPECT_EQ(p.picOperate, 1);
  EXPECT_EQ(p.filePath, nullptr);
  ParsePersonImage(J(R"({"FilePath":"/p/1.jpg","IsDetected":true,"Width":-3,"PictureID":"id7"})"), &p);
  EXPECT_STREQ(p.filePath, "/p/1.jpg");
  EXPECT_EQ(p.detected, 1);
  EXPECT_EQ(p.width, 0u);
  EXPECT_STREQ(p.pictureId, "id7");
  ParsePersonImage(J(R"({"FilePath":"/p/2.jpg"})"), &p);  // replaces and frees the first
  EXPECT_STREQ(p.filePath, "/p/2.jpg");
  ReleasePersonImage(&p);
  EXPECT_EQ(p.filePath, nullptr);
}

TEST(ParseScoredObject, ClearsAndReads) {
  ScoredObject s;
  std::memset(&s, 0x44, sizeof s);
  EXPECT_EQ(ParseScoredObject(J(R"({"BoundingBox":[1,2,3],"Center":[70000,5],"Score":9})"), &s), 1);
  EXPECT_EQ(s.boundingBox.v[0], 0);
  EXPECT_EQ(s.center.x, 4464);
  EXPECT_EQ(s.score, 9);
  EXPECT_EQ(s.reserved[0], 0);
  EXPECT_EQ(ParseScoredObject(J("{}"), nullptr), 0);
}

TEST(ParsePointInBox, CornersClampedToFour) {
  PointInBox p{};
  ParsePointInBox(J(R"({"BelongBox":[[1,2],[3,4],[5,6],[7,8],[9,10],[9,10]],"Point":[65537,2],
                        "BoxInfo":"desk"})"), &p);
  EXPECT_EQ(p.belongBox[3].y, 8);
  EXPECT_EQ(p.x, 1);
  EXPECT_STREQ(p.boxInfo, "desk");
  PointInBox q{};
  ParsePointInBox(J(R"({"BelongBox":{"a":[1,2]}})"), &q);
  EXPECT_EQ(q.belongBox[0].x, 0);
}

TEST(ParseRelativeObject, NullAndEmpty) {
  RelativeObject r{};
  r.objectId = 5;
  std::strcpy(r.objectType, "Face");
  r.boundingBox.v[0] = 9;
  ParseRelativeObject(Json::Value(), &r);
  EXPECT_EQ(r.objectId, 5u);
  ParseRelativeObject(J("{}"), &r);
  EXPECT_EQ(r.objectId, 0u);
  EXPECT_STREQ(r.objectType, "");
  EXPECT_EQ(r.boundingBox.v[0], 9);
  ParseRelativeObject(J(R"({"BoundingBox":[1,2,3,4],"OriginalBoundingBox":[1,2,3]})"), &r);
  EXPECT_EQ(r.boundingBox.v[0], 1);
  EXPECT_EQ(r.originalBoundingBox.v[0], 0);
}

}  // namespace
