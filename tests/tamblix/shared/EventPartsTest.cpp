// Picture references, positions, vehicle measurements and the small event
// enumerations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JsonHelpers.h"
#include "protocol/EventAttributes.h"
#include "protocol/ImageInfo.h"
#include "protocol/SmallEnums.h"

namespace {

TEST(ImageInfo, SegmentsAndTheIndexDefault) {
  ImageInfo a{}, b{};
  Json::Value img = J(R"({"Offset":10,"Length":-5,"Width":"7","Height":2.9})");
  ParseImageSegment(img, &a);
  ParseImageSegmentOpt(img, &b);
  EXPECT_EQ(a.indexInData, 0u);
  EXPECT_EQ(b.indexInData, 4294967295u);
  EXPECT_EQ(a.offset, 10u);
  EXPECT_EQ(a.length, 0u);  // negative into an unsigned field
  EXPECT_EQ(a.width, 0u);
  EXPECT_EQ(a.height, 2u);
  ParseImageSegmentOpt(J(R"({"IndexInData":3})"), &b);
  EXPECT_EQ(b.indexInData, 3u);
}

TEST(ImageInfo, PathVariants) {
  ImagePathInfo p;
  std::memset(&p, 0, sizeof p);
  p.offset = 1;
  p.width = 2;
  std::strcpy(p.filePath, "old");
  ParseImageWithPath(J(R"({"Length":9})"), &p);
  EXPECT_EQ(p.length, 9u);
  EXPECT_EQ(p.offset, 1u);
  EXPECT_STREQ(p.filePath, "old");
  ParseImageWithPath2(J(R"({"Length":9})"), &p);
  EXPECT_EQ(p.offset, 0u);
  EXPECT_EQ(p.width, 0u);
  EXPECT_STREQ(p.filePath, "");
  p.offset = 5;
  ParseImageWithPath2(Json::Value(), &p);  // a null picture leaves everything
  EXPECT_EQ(p.offset, 5u);

  Json::Value longPath = J("{}");
  longPath["FilePath"] = std::string(400, 'p');
  ParseImageWithPath(longPath, &p);
  EXPECT_EQ(std::strlen(p.filePath), 259u);
  FaceImageInfo f{};
  ParseFaceImageInfo(longPath, &f);
  EXPECT_EQ(std::strlen(f.filePath), 63u);
  FaceImageInfoEx fx{};
  ParseFaceImageInfoEx(longPath, &fx);
  EXPECT_EQ(std::strlen(fx.filePath), 255u);

  ImageFileInfo file{};
  ParseImageFile(J(R"({"FilePath":"/a.jpg","Width":640})"), &file);
  EXPECT_STREQ(file.filePath, "/a.jpg");
  EXPECT_EQ(file.width, 640u);
  ImageSizePathInfo sized{};
  ParseImageSizePath(J(R"({"Length":3,"Offset":4})"), &sized);
  EXPECT_EQ(sized.length, 3u);
}

TEST(ImageInfo, FaceVariants) {
  FaceImageInfo f{};
  ParseFaceImageInfo(J(R"({"IsDetected":1,"Width":70000,"Offset":-4})"), &f);
  EXPECT_EQ(f.detected, 0);
  EXPECT_EQ(f.width, 4464);
  EXPECT_EQ(f.offset, -4);
  ParseFaceImageInfo(J(R"({"IsDetected":true})"), &f);
  EXPECT_EQ(f.detected, 1);
  FaceImageInfoEx fx{};
  ParseFaceImageInfoEx(J(R"({"IsDetected":true,"Height":5})"), &fx);
  EXPECT_EQ(fx.detected, 1);
  EXPECT_EQ(fx.height, 5);
}

TEST(EventAttributes, GpsDegrees) {
  EXPECT_EQ(ParseGpsDegree(J("[120,30,0]")), 120500000);
  EXPECT_EQ(ParseGpsDegree(J("[121,28,50.4]")), 121480667);
  EXPECT_EQ(ParseGpsDegree(J("[121,28]")), 0);
  EXPECT_EQ(ParseGpsDegree(J("[-1,30,0]")), 500000);
  EXPECT_NEAR(ParseGpsDegreeReal(J("[121,28,50.4]")), 121480666.67, 0.01);
  GpsInfo g{};
  ParseGpsInfo(J(R"({"Longitude":[120,30,0],"Altitude":12.5,"Bearing":true})"), &g);
  EXPECT_EQ(g.longitude, 120500000);
  EXPECT_EQ(g.latitude, 0);
  EXPECT_DOUBLE_EQ(g.altitude, 12.5);
  EXPECT_DOUBLE_EQ(g.bearing, 1.0);
  GpsPoint p{};
  ParseGpsPoint(J(R"({"Longitude":5,"Latitude":-6,"Altitude":1})"), &p);
  EXPECT_EQ(p.latitude, -6);
}

TEST(EventAttributes, AxlesClampedToTheArrays) {
  AxleInfo a;
  std::memset(&a, 0x77, sizeof a);
  Json::Value v = J(R"({"AxleNum":12,"AxleWeightInfo":[1,2,3,4,5,6,7,8,9,10],
                        "AxleLengthInfo":[1,2,3,4,5,6,7,8,9]})");
  EXPECT_EQ(ParseAxleInfo(v, &a), 1);
  EXPECT_EQ(a.axleCount, 8u);
  EXPECT_EQ(a.axleWeights[7], 8u);
  EXPECT_EQ(a.axleDistances[6], 7u);
  EXPECT_EQ(a.speed, 0u);
  std::memset(&a, 0x77, sizeof a);
  ParseAxleInfo(J(R"({"AxleNum":0,"AxleWeightInfo":[1],"AxleLengthInfo":[1]})"), &a);
  EXPECT_EQ(a.axleWeights[0], 0x77777777u);
  EXPECT_EQ(a.axleDistances[0], 0x77777777u);
}

TEST(EventAttributes, Radar) {
  RadarVehicleInfo r{};
  r.direction = 9;
  ParseRadarVehicleInfo(J(R"({"Dir":5,"VehType":10,"Time":"12:00"})"), &r);
  EXPECT_EQ(r.direction, 9);
  EXPECT_EQ(r.vehicleType, 0);
  EXPECT_STREQ(r.time, "12:00");
  ParseRadarVehicleInfo(J(R"({"Dir":-1,"VehType":"3"})"), &r);
  EXPECT_EQ(r.direction, 2);
  EXPECT_EQ(r.vehicleType, 0);
  ParseRadarVehicleInfo(J(R"({"VehType":9})"), &r);
  EXPECT_EQ(r.vehicleType, 9);
}

TEST(EventAttributes, WordsAndTexts) {
  EXPECT_EQ(ObjectActionFromText("appear"), 1);
  EXPECT_EQ(ObjectActionFromText("Appeared"), 0);
  EXPECT_EQ(ObjectActionFromText("Rename"), 8);
  EXPECT_EQ(SafeBeltFromText("withsafebelt"), 0);
  EXPECT_EQ(SafeBeltFromText("WithoutSafeBelt"), 2);
  EXPECT_EQ(ResolutionFromText("1280X720"), 17);
  EXPECT_EQ(ResolutionFromText("1280x721"), 255);
  EXPECT_EQ(ResolutionFromText("2560 * 1440"), 39);
  EXPECT_EQ(ResolutionFromText("d1"), 0);

  uint8_t bytes[8] = {};
  ParseColorSimilarity(J(R"({"Red":1,"Yellow":2,"Green":258,"Cyan":4})"), bytes, 3);
  EXPECT_EQ(bytes[2], 2);
  EXPECT_EQ(bytes[3], 0);

  char category[64] = "keep";
  ParseCategory(J("{}"), category);
  EXPECT_STREQ(category, "keep");
  ParseCategory(J(R"({"Category":"Bus"})"), category);
  EXPECT_STREQ(category, "Bus");
  char id[52] = "old";
  EXPECT_EQ(ParseEventLongId(J(R"({"EventLongID":5})"), id), 1);
  EXPECT_STREQ(id, "");
  char code[36];
  Json::Value longCode = J("{}");
  longCode["AdditionalCode"] = std::string(100, 'c');
  ParseAdditionalCode(longCode, code);
  EXPECT_EQ(std::strlen(code), 35u);
}

TEST(SmallEnums, PlatesAndWords) {
  int color = 0;
  ParsePlateColor(Json::Value("blue"), &color);
  EXPECT_EQ(color, 1);
  ParsePlateColor(Json::Value("BlackBottomWhiteText"), &color);
  EXPECT_EQ(color, 7);
  color = 0;
  ParsePlateColor(Json::Value("Green"), &color);
  EXPECT_EQ(color, 0);
  int type = 9;
  ParsePlateType(Json::Value("Other"), &type);
  EXPECT_EQ(type, 0);
  ParsePlateType(Json::Value("makao"), &type);
  EXPECT_EQ(type, 23);
  ParsePlateType(Json::Value(""), &type);
  EXPECT_EQ(type, 23);

  int version = 5;
  ParseFeatureVersion(Json::Value("1003001009002"), &version);
  EXPECT_EQ(version, 39);
  ParseFeatureVersion(J("1003001009002"), &version);
  EXPECT_EQ(version, 0);
  ParseFeatureVersion(Json::Value("1003001001001 "), &version);
  EXPECT_EQ(version, 0);
  ParseFeatureVersion(Json::Value("1003001001001"), nullptr);

  uint8_t code = 9;
  EXPECT_EQ(ParseCloseAutoManual(Json::Value("auto"), &code), 1);
  EXPECT_EQ(code, 2);
  ParseCloseAutoManual(Json::Value("Off"), &code);
  EXPECT_EQ(code, 0);
  ParseSafeBelt(Json::Value("WithoutSafeBelt"), &code);
  EXPECT_EQ(code, 2);
}

}  // namespace
