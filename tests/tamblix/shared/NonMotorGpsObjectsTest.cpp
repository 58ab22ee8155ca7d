// Non-motor vehicles, GPS status, vehicle measures, lane queues and the small
// object records of events.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JsonHelpers.h"
#include "protocol/EventObjects.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/NonMotor.h"

namespace {

// Checks the parsers that turn event JSON into plain records, from non-motor vehicles and their
// riders to GPS status, vehicle measures, lane queues and small objects. NonMotor clears a heap
// record, parses into it and passes ownership to the test, so a nonzero default such as
// rainShedType -1 must come from the parser. Other tests reuse a record or fill it with stale
// values first, which separates the fields that a missing key resets from those it leaves alone.
std::unique_ptr<NonMotorObject> NonMotor(const Json::Value& v) {
  std::unique_ptr<NonMotorObject> r(new NonMotorObject);
  std::memset(r.get(), 0, sizeof *r);
  ParseNonMotorObject(v, r.get());
  return r;
}

// Each rider carries only the age 30, which tells a filled slot from a cleared one, whose age is
// 0.
Json::Value Riders(int n) {
  Json::Value list(Json::arrayValue);
  for (int i = 0; i < n; ++i) list[i] = J(R"({"Age":30})");
  return list;
}

TEST(ParseNonMotorObject, CategoryColourAndBoxes) {
  auto r = NonMotor(J(R"({"Category":"Bicycle","Color":"Darkorange","BoundingBox":[1,2,3],
                          "OriginalBoundingBox":[1,2,3,4,5],"NonMotorAngle":0,"Storagebox":4})"));
  EXPECT_EQ(r->category, 4);
  EXPECT_EQ(r->color, 17);
  // A box needs at least four numbers: three leave it at zero, while of five the first four are
  // taken.
  EXPECT_EQ(r->boundingBox[0], 0);
  EXPECT_EQ(r->originalBoundingBox[3], 4);
  EXPECT_EQ(r->angle, 0);
  EXPECT_EQ(r->storageBox, 4);
  // A missing key gives -1, an out-of-range number such as 9 gives 0, and an accepted one such as
  // 2 is kept.
  EXPECT_EQ(r->rainShedType, -1);
  EXPECT_EQ(NonMotor(J(R"({"Color":"darkorange","RainShedType":9})"))->color, 0);
  EXPECT_EQ(NonMotor(J(R"({"RainShedType":9})"))->rainShedType, 0);
  EXPECT_EQ(NonMotor(J(R"({"RainShedType":2})"))->rainShedType, 2);
}

TEST(ParseNonMotorObject, RiderCountClamped) {
  // The count is the smallest of NumOfCycling, the list's length and 16, and never below 0: 5 with
  // one rider gives 1, 20 with twenty riders gives 16.
  Json::Value v(Json::objectValue);
  v["RiderList"] = Riders(3);
  EXPECT_EQ(NonMotor(v)->riderCount, 0);  // no "NumOfCycling"
  v["NumOfCycling"] = 2;
  auto two = NonMotor(v);
  EXPECT_EQ(two->riderCount, 2);
  EXPECT_EQ(two->riders[1].age, 30);
  EXPECT_EQ(two->riders[2].age, 0);
  v["NumOfCycling"] = 5;
  v["RiderList"] = Riders(1);
  EXPECT_EQ(NonMotor(v)->riderCount, 1);
  v["NumOfCycling"] = 20;
  v["RiderList"] = Riders(20);
  EXPECT_EQ(NonMotor(v)->riderCount, 16);
  v["NumOfCycling"] = -3;
  EXPECT_EQ(NonMotor(v)->riderCount, 0);
  // Without a RiderList the number passes through unclamped, so riderCount alone does not show
  // that riders were filled in.
  Json::Value noList = J(R"({"NumOfCycling":99})");
  EXPECT_EQ(NonMotor(noList)->riderCount, 99);
}

TEST(ParseNonMotorObject, RiderFields) {
  Json::Value v = J(R"({"NumOfCycling":2,"RiderList":[{"HairStyle":7,"AgeSeg":1,"CoatStyle":3},
      {"FaceImage":{"Offset":5},"FaceAttributes":{"Emotion":"Smile"},"Sex":"Female","HasHat":2,
       "FaceFeatureVersion":"1003001001001"}]})");
  auto r = NonMotor(v);
  const NonMotorRider& a = r->riders[0];
  EXPECT_EQ(a.hasFaceImage, 0);
  EXPECT_EQ(a.hasFaceAttributes, 0);
  EXPECT_EQ(a.hasHat, 0);
  // HairStyle 7 and AgeSeg 1 are not accepted values and read as 0, while CoatStyle 3 is kept.
  EXPECT_EQ(a.hairStyle, 0);
  EXPECT_EQ(a.ageSegment, 0);
  EXPECT_EQ(a.coatStyle, 3);
  const NonMotorRider& b = r->riders[1];
  EXPECT_EQ(b.hasFaceImage, 1);
  EXPECT_EQ(b.faceImage.offset, 5u);
  EXPECT_EQ(b.hasFaceAttributes, 1);
  EXPECT_EQ(b.faceAttributes.emotion, 2);
  EXPECT_EQ(b.sex, 2);
  EXPECT_EQ(b.hasHat, 2);
  EXPECT_EQ(b.faceFeatureVersion, 1);
}

TEST(ParseNonMotorObject, PlateAndFeatureVersion) {
  Json::Value v = J(R"({"Plate":{"PlateColor":"ShadowGreen"}})");
  v["FeatureVersion"] = std::string(40, '7');
  auto r = NonMotor(v);
  EXPECT_EQ(r->plateColor, 8);
  EXPECT_STREQ(r->plateText, "");
  // Forty characters are cut to 31 plus the terminator, and a text that is not a known version
  // gives the number 0.
  EXPECT_EQ(std::strlen(r->featureVersionText), 31u);
  EXPECT_EQ(r->featureVersion, 0);
}

TEST(ParseGpsStatus, DefaultsAndAlarmCodes) {
  GpsStatusInfo g;
  std::memset(&g, 0, sizeof g);
  // workState is set beforehand because an absent key leaves it as it was, whereas antennaState
  // and positioningResult are reset to 2.
  g.workState = 5;
  ParseGpsStatus(J("{}"), &g);
  EXPECT_EQ(g.antennaState, 2);
  EXPECT_EQ(g.positioningResult, 2);
  EXPECT_EQ(g.snr, 0);
  EXPECT_EQ(g.source, 0);
  EXPECT_EQ(g.workState, 5);
  ParseGpsStatus(J(R"({"AntennasStatus":1,"PositioningResult":true,"Time":[2024,3,5,7,8],
                       "AlarmPoints":[1,8,202],"Longitude":[120,30,0],"Source":"InertialNavigation"})"), &g);
  EXPECT_EQ(g.antennaState, 1);
  EXPECT_EQ(g.positioningResult, 2);
  // Five numbers are too few for a time, so it stays at zero; six are needed, and a seventh is
  // ignored further down.
  EXPECT_EQ(g.time[0], 0);
  EXPECT_EQ(g.alarmPointCount, 3);
  EXPECT_EQ(g.alarmCodes[0], 0x2101);
  EXPECT_EQ(g.alarmCodes[1], -1);
  EXPECT_EQ(g.alarmCodes[2], 0x2187);
  // Degrees, minutes and seconds become millionths of a degree: 120 + 30/60 = 120.5, times
  // 1,000,000.
  EXPECT_DOUBLE_EQ(g.longitude, 120500000.0);
  EXPECT_EQ(g.source, 1);
  Json::Value many = J("{}");
  for (int i = 0; i < 200; ++i) many["AlarmPoints"][i] = -5;
  many["Time"] = J("[2024,3,5,7,8,9,99]");
  ParseGpsStatus(many, &g);
  EXPECT_EQ(g.alarmPointCount, 128);
  EXPECT_EQ(g.alarmCodes[127], -1);
  EXPECT_EQ(g.time[5], 9);
}

TEST(ParseVehicleMeasures, Blocks) {
  VehicleMeasureInfo m{};
  EXPECT_EQ(ParseVehicleMeasures(J(R"({"MeasureTemper":{"TemperatureUnit":"Kelvin"},
                                       "RadarFreeStream":{"ABSTime":5000000000.9},"WeighInfo":{"Net":3}})"), &m), 1);
  EXPECT_EQ(m.temperatureUnit, -1);
  EXPECT_FLOAT_EQ(m.leftTemperature, 0.0f);
  // The value exceeds 32 bits, so it has to travel as a 64-bit integer; the fraction .9 is
  // dropped, not rounded.
  EXPECT_EQ(m.absoluteTime, 5000000000LL);
  EXPECT_EQ(m.netWeight, 3u);
  ParseVehicleMeasures(J(R"({"MeasureTemper":{"TemperatureUnit":"Fahrenheit"}})"), &m);
  EXPECT_EQ(m.temperatureUnit, 1);
}

TEST(ParseTrafficFlowQueue, RankAfterTheFlow) {
  TrafficFlowQueueRecord q{};
  EXPECT_EQ(ParseTrafficFlowQueue(J(R"({"Rank":"Trunk","Lane":3,"BackOfQueue":12.5})"), &q), 0);
  EXPECT_EQ(q.rank, 2);
  EXPECT_EQ(q.flow.lane, 3);
  EXPECT_DOUBLE_EQ(q.backOfQueue, 12.5);
  ParseTrafficFlowQueue(J(R"({"Rank":"trunk"})"), &q);
  EXPECT_EQ(q.rank, 0);
  // This parser reports success as 0 and a null record as -1, unlike ParseVehicleMeasures, which
  // returns 1 on success.
  EXPECT_EQ(ParseTrafficFlowQueue(J("{}"), nullptr), -1);
}

TEST(EventObjects, GeneralAnimalSimpleAndSource) {
  GeObject g;
  // The 0x11 fill makes resets visible: time, action and the texts get defaults, while center
  // keeps 7 because three numbers do not form a point.
  std::memset(&g, 0x11, sizeof g);
  g.center = {7, 7};
  EXPECT_EQ(ParseGeObject(J(R"({"Center":[1,2,3]})"), &g), 1);
  EXPECT_EQ(g.time.year, 1970);
  EXPECT_EQ(g.time.millisecond, 0);
  EXPECT_EQ(g.action, 0);
  EXPECT_STREQ(g.typeName, "");
  EXPECT_STREQ(g.imageFilePath, "");
  EXPECT_EQ(g.center.x, 7);
  ParseGeObject(J(R"({"Image":{"Offset":10,"Length":20,"Width":640,"Height":480},"MainColor":[255,128],
                      "Action":"Move"})"), &g);
  EXPECT_EQ(g.imageHeight, 480);
  EXPECT_EQ(g.mainColorGiven, 1);
  EXPECT_EQ(g.mainColor[1], 128);
  EXPECT_EQ(g.mainColor[2], 0);
  EXPECT_EQ(g.action, 2);
  ParseGeObject(J(R"({"Action":"move"})"), &g);
  EXPECT_EQ(g.action, 0);
  EXPECT_EQ(ParseGeObject(J("{}"), nullptr), 0);

  AnimalObject a{};
  ParseAnimalObject(J(R"({"Category":"Dog","ImageData":{"Length":4}})"), &a);
  EXPECT_EQ(a.category, 3);
  EXPECT_EQ(a.image.length, 4u);
  ParseAnimalObject(J(R"({"Category":"Horse"})"), &a);
  EXPECT_EQ(a.category, 0);

  SimpleObject s{};
  ParseSimpleObject(J(R"({"ObjectType":"Package"})"), &s);
  EXPECT_EQ(s.objectType, 13);

  SourceEventInfo src{};
  std::strcpy(src.szSrcEvent, "Old");
  ParseSourceEvent(J(R"({"SrcChannel":4})"), &src);
  EXPECT_EQ(src.nSrcChannel, 4);
  EXPECT_STREQ(src.szSrcEvent, "Old");
  ParseSourceEvent(J(R"({"SrcEvent":"Alarm","SrcTime":"2024-01-02 03:04:05.6"})"), &src);
  EXPECT_STREQ(src.szSrcEvent, "Alarm");
  // The digits after the dot are read as a whole number, so .6 gives 6 milliseconds, not 600.
  EXPECT_EQ(src.stuSrcTime.millisecond, 6);
}

}  // namespace
