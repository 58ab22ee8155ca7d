// Face and body attribute records.
#include <gtest/gtest.h>

#include <cstring>

#include "JsonHelpers.h"
#include "protocol/FaceAttributes.h"
#include "protocol/PersonAttributes.h"

namespace {

TEST(ParseFaceAttributes, ValuePlusOneAndTables) {
  FaceAttributeInfo a{};
  ParseFaceAttributes(J(R"({"Sex":"Woman","Beard":0})"), &a);
  EXPECT_EQ(a.sex, 2);
  EXPECT_EQ(a.beard, 1);
  EXPECT_EQ(a.mask, 0);
  EXPECT_EQ(a.emotion, 1);
  ParseFaceAttributes(J(R"({"Emotion":3,"Sex":"woman","SnapTime":"2024-01-02 03:04:05.6"})"), &a);
  EXPECT_EQ(a.emotion, 4);
  EXPECT_EQ(a.sex, 0);
  EXPECT_EQ(a.snapTime.millisecond, 6);
  FaceAttributeInfo untouched;
  std::memset(&untouched, 0x21, sizeof untouched);
  ParseFaceAttributes(Json::Value(), &untouched);
  EXPECT_EQ(untouched.sex, 0x21212121);
}

TEST(ParseFaceFeatures, AnglesBoxAndCentre) {
  FaceFeatureInfo f{};
  ParseFaceFeatures(J(R"({"Angle":[10,null]})"), &f);
  EXPECT_EQ(f.angle[0], 10);
  EXPECT_EQ(f.angle[1], 180);
  EXPECT_EQ(f.angle[2], 180);
  ParseFaceFeatures(J(R"({"Angle":5,"BoundingBox":[1,2,3],"Emotion":"Calmness","Center":[70000,5],"Sex":"Female"})"),
                    &f);
  EXPECT_EQ(f.angle[0], 180);
  EXPECT_EQ(f.boundingBox.v[0], 0);
  EXPECT_EQ(f.emotion, 13);
  EXPECT_EQ(f.centerX, 4464);
  EXPECT_EQ(f.centerY, 5);
  EXPECT_EQ(f.sex, 2);
  ParseFaceFeatures(J(R"({"Emotion":"SunGlasses"})"), &f);
  EXPECT_EQ(f.emotion, 0);
  FaceFeatureInfo untouched{};
  ParseFaceFeatures(Json::Value(), &untouched);
  EXPECT_EQ(untouched.angle[0], 0);
}

TEST(ParsePersonAttributes, ColoursAndSex) {
  PersonAttributeInfo p{};
  ParsePersonAttributes(J(R"({"CoatColor":"Other","HatColor":"Darkorange","Sex":"Unknown","AgeGroup":-1})"), &p);
  EXPECT_EQ(p.coatColor, 12);
  EXPECT_EQ(p.hatColor, 0);
  EXPECT_EQ(p.sex, 0);
  EXPECT_EQ(p.ageGroup, 0u);
  ParsePersonAttributes(J(R"({"Sex":"Man"})"), &p);
  EXPECT_EQ(p.sex, 1);
}

TEST(ParseCandidateHuman, TextColoursAndLists) {
  CandidateHumanInfo c{};
  c.body.coatColor = 9;
  ParseCandidateHuman(J(R"({"CoatColor":4,"TrousersType":7,"Image":{"Length":5,"FilePath":"/h.jpg"}})"), &c);
  EXPECT_EQ(c.body.coatColor, 9);
  EXPECT_EQ(c.body.trousersType, 0);
  EXPECT_EQ(c.image.length, 5u);
  EXPECT_STREQ(c.image.filePath, "/h.jpg");
  ParseCandidateHuman(J(R"({"CoatColor":"Darkorange","TrousersType":3,"HasHat":-1})"), &c);
  EXPECT_EQ(c.body.coatColor, 12);
  EXPECT_EQ(c.body.trousersType, 3);
  EXPECT_EQ(c.body.hasHat, 0);
}

TEST(ParseHumanAttributes, RangesAndDefaults) {
  HumanAttributeInfo h{};
  h.hasBadge = 7;
  h.centerX = 3;
  ParseHumanAttributes(J("{}"), &h);
  EXPECT_EQ(h.hasBabyCarriage, 0);
  EXPECT_EQ(h.isErrorDetect, -1);
  EXPECT_EQ(h.hasHead, -1);
  EXPECT_EQ(h.hasDownBody, -1);
  EXPECT_EQ(h.hasBadge, 7);
  EXPECT_EQ(h.centerX, 3);
  ParseHumanAttributes(J(R"({"IsErrorDetect":1.0,"HasHead":1})"), &h);
  EXPECT_EQ(h.isErrorDetect, -1);
  EXPECT_EQ(h.hasHead, 1);
  ParseHumanAttributes(J(R"({"CoatType":5})"), &h);
  EXPECT_EQ(h.body.coatType, 0);
  EXPECT_EQ(h.rawCoatType, 5);
}

TEST(ParseHumanAttributesExt, PresentMembersOnly) {
  HumanAttributeExtInfo e{};
  e.isRelatedFace = 5;
  ParseHumanAttributesExt(J("{}"), &e);
  EXPECT_EQ(e.isRelatedFace, 5);
  ParseHumanAttributesExt(J(R"({"IsRelatedFace":false,"AgeSeg":61,"ExtRecordSource":7,"CapColor":"Lightgreen"})"),
                          &e);
  EXPECT_EQ(e.isRelatedFace, 0);
  EXPECT_EQ(e.ageSegment, 0);
  EXPECT_EQ(e.extRecordSource, -1);
  EXPECT_EQ(e.capColor, 30);
  ParseHumanAttributesExt(J(R"({"IsRelatedFace":true,"AgeSeg":60})"), &e);
  EXPECT_EQ(e.isRelatedFace, 1);
  EXPECT_EQ(e.ageSegment, 60);
}

}  // namespace
