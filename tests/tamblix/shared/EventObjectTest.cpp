// Event object records and the vehicle record of traffic events.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JsonHelpers.h"
#include "protocol/EventObject.h"
#include "protocol/TrafficCar.h"

namespace {

template <typename T>
std::unique_ptr<T> Zeroed() {
  std::unique_ptr<T> r(new T);
  std::memset(r.get(), 0, sizeof(T));
  return r;
}

TEST(ParseEventObject, EmptyObjectDefaults) {
  auto r = Zeroed<EventObject>();
  std::memset(r.get(), 0x5A, sizeof *r);
  r->image.filePath = nullptr;
  EXPECT_EQ(ParseEventObject(J("{}"), r.get()), 0);
  EXPECT_EQ(r->mainColor, 0xFEFEFC00u);
  EXPECT_EQ(r->mainColorValid, 0);
  EXPECT_EQ(r->hasImage, 0);
  EXPECT_EQ(r->image.indexInData, 0);
  EXPECT_EQ(r->objectId, 0);
  EXPECT_EQ(r->objectType[0], '\0');
  EXPECT_EQ(ParseEventObject(J("{}"), nullptr), -1);
}

TEST(ParseEventObject, ColoursContoursAndBoxes) {
  const std::pair<const char*, uint32_t> colours[] = {
      {"[255,0,0,0]", 0xFF000000u}, {"[0,0,255]", 0xFEFEFC00u}, {"[0,0,0,256]", 0x00000100u}};
  auto r = Zeroed<EventObject>();
  for (const auto& c : colours) {
    Json::Value o(Json::objectValue);
    o["MainColor"] = J(c.first);
    ParseEventObject(o, r.get());
    EXPECT_EQ(r->mainColor, c.second) << c.first;
  }
  Json::Value o(Json::objectValue);
  for (int i = 0; i < 20; ++i) o["Contour"][i] = J("[1,2]");
  ParseEventObject(o, r.get());
  EXPECT_EQ(r->contourCount, 16);
  EXPECT_EQ(r->contour[15].y, 2);

  ParseEventObject(J(R"({"Contour":[[1,2],[2,3],[5],[4,5]],"BoundingBox":[1,2,3,4,5],
                         "OriginalBoundingBox":[1,2,3,4,5],"Center":[70000,3]})"), r.get());
  EXPECT_EQ(r->contourCount, 4);
  EXPECT_EQ(r->contour[2].x, 0);
  EXPECT_EQ(r->contour[3].x, 4);
  EXPECT_EQ(r->boundingBox.v[3], 4);
  EXPECT_EQ(r->originalBoundingBox.v[0], 0);
  EXPECT_EQ(r->center.x, 4464);
}

TEST(ParseEventObject, TextsTimesAndWords) {
  auto r = Zeroed<EventObject>();
  Json::Value o(Json::objectValue);
  o["ObjectType"] = std::string(200, 'a');
  o["Category"] = std::string(70, 'c');
  o["StartTimeStamp"] = J(R"({"UTC":0,"UTCMS":250})");
  o["EndTimeStamp"] = J(R"({"UTC":2147483648})");  // from 2038 on
  o["TimeType"] = "relative";
  o["Action"] = "move";
  o["ColorSimilar"] = J(R"({"Red":300,"White":7})");
  o["BeginFileOffset"] = 1e10;
  ParseEventObject(o, r.get());
  EXPECT_EQ(std::strlen(r->objectType), 127u);
  EXPECT_EQ(std::strlen(r->category), 61u);
  EXPECT_EQ(r->startTime.year, 1970);
  EXPECT_EQ(r->startTime.millisecond, 250);
  EXPECT_EQ(r->currentTime.year, 0);
  EXPECT_EQ(r->endTime.year, 2038);
  EXPECT_EQ(r->timeType, 1);
  EXPECT_EQ(r->action, 2);
  EXPECT_EQ(r->colorSimilar[0], 44);
  EXPECT_EQ(r->colorSimilar[7], 7);
  EXPECT_EQ(r->beginFileOffset, 10000000000LL);

  ParseEventObject(J(R"({"TimeType":1,"Action":"Jump"})"), r.get());
  EXPECT_EQ(r->timeType, 0);
  EXPECT_EQ(r->action, 0);
}

TEST(ParseEventObject, ImagePathIsOwnedAndReleased) {
  auto r = Zeroed<EventObject>();
  ParseEventObject(J(R"({"Image":{"IndexInData":3}})"), r.get());
  EXPECT_EQ(r->hasImage, 1);
  EXPECT_EQ(r->image.indexInData, 3);
  EXPECT_EQ(r->image.filePath, nullptr);
  ParseEventObject(J(R"({"Image":{}})"), r.get());
  EXPECT_EQ(r->image.indexInData, -1);

  ParseEventObject(J(R"({"Image":{"FilePath":"/mnt/a.jpg","Width":70000}})"), r.get());
  ASSERT_NE(r->image.filePath, nullptr);
  EXPECT_STREQ(r->image.filePath, "/mnt/a.jpg");
  EXPECT_EQ(r->image.width, 4464);
  // Parsing into the same record again frees the earlier path (the leak
  // checker of the sanitizer build would report it otherwise).
  ParseEventObject(J(R"({"Image":{"FilePath":"/mnt/b.jpg"}})"), r.get());
  EXPECT_STREQ(r->image.filePath, "/mnt/b.jpg");
  ReleaseEventObject(r.get());
  EXPECT_EQ(r->image.filePath, nullptr);

  ObjectImage image{};
  ParseObjectImage(J(R"({"Offset":-1,"IsDetected":1,"FilePath":"x"})"), &image);
  EXPECT_EQ(image.offset, 0xFFFFFFFFu);
  EXPECT_EQ(image.detected, 0);
  EXPECT_EQ(image.indexInData, -1);
  ParseObjectImage(J(R"({"IsDetected":true,"FilePath":"y"})"), &image);
  EXPECT_EQ(image.detected, 1);
  EXPECT_STREQ(image.filePath, "y");
  ReleaseObjectImage(&image);
}

TEST(ParseEventObjectSized, PeopleAndSizes) {
  auto r = Zeroed<EventObjectSized>();
  r->dwSize = 12345;
  EXPECT_EQ(ParseEventObjectSized(J(R"({"LowerBodyColor":[0,0,255,0],"Person":{"Stature":170},
      "Image":{"QulityScore":300},"Category":")" + std::string(70, 'c') + R"("})"), r.get()), 0);
  EXPECT_EQ(r->dwSize, static_cast<int32_t>(sizeof(EventObjectSized)));
  EXPECT_EQ(r->lowerBodyColor, 0x0000FF00u);
  EXPECT_EQ(r->lowerBodyColorValid, 1);
  EXPECT_EQ(r->mainColor, 0xFEFEFC00u);
  EXPECT_EQ(r->stature, 170);
  EXPECT_EQ(r->walkingDirection, 0);
  EXPECT_EQ(r->image.qualityScore, 44);
  EXPECT_EQ(std::strlen(r->category), 63u);
  ParseEventObjectSized(J(R"({"Person":{"Direction":"lefttoright"}})"), r.get());
  EXPECT_EQ(r->walkingDirection, 0);
  EXPECT_EQ(r->lowerBodyColor, 0u);
  ParseEventObjectSized(J(R"({"Person":{"Direction":"RightToLeft"}})"), r.get());
  EXPECT_EQ(r->walkingDirection, 2);
  EXPECT_EQ(ParseEventObjectSized(J("{}"), nullptr), -1);
}

TEST(ParseEventObjectEx, SynopsisDirection) {
  auto r = Zeroed<EventObjectEx>();
  EXPECT_EQ(ParseEventObjectEx(J(R"({"SynopsisExtra":{"Speed":12,"Direction":[[1,2],[3,4]]},
                                      "Image":{"QulityScore":300}})"), r.get()), 1);
  EXPECT_EQ(r->dwSize, static_cast<int32_t>(sizeof(EventObjectEx)));
  EXPECT_EQ(r->speed, 12);
  EXPECT_EQ(r->size, 0);
  EXPECT_EQ(r->directionValid, 1);
  EXPECT_EQ(r->directionEnd.y, 4);
  EXPECT_EQ(r->image.qualityScore, 0);
  ParseEventObjectEx(J(R"({"SynopsisExtra":{"Direction":[[1,2]]}})"), r.get());
  EXPECT_EQ(r->directionValid, 0);
  EXPECT_EQ(r->directionStart.x, 0);
  ParseEventObjectEx(J(R"({"SynopsisExtra":{"Direction":[[1,2],[3]]}})"), r.get());
  EXPECT_EQ(r->directionValid, 1);
  EXPECT_EQ(r->directionStart.y, 2);
  EXPECT_EQ(r->directionEnd.x, 0);
  EXPECT_EQ(ParseEventObjectEx(J("{}"), nullptr), 0);
}

TEST(ParseTrafficCar, EmptyAndNull) {
  auto r = Zeroed<TrafficCar>();
  EXPECT_EQ(ParseTrafficCar(J("{}"), r.get()), 0);
  EXPECT_EQ(r->vehicleSize, -1);
  EXPECT_EQ(r->direction, 8);
  EXPECT_EQ(r->deviceAddress, nullptr);
  EXPECT_EQ(r->detailedAddress, nullptr);
  EXPECT_EQ(ParseTrafficCar(J("{}"), nullptr), -1);
}

TEST(ParseTrafficCar, MembersAndTables) {
  auto r = Zeroed<TrafficCar>();
  Json::Value v = J(R"({"VehicleSize":"Medium","Direction":260,"UTC":86400,"EleTagInfoUTC":0,
      "DrivingDirection":["a","b","c","d","e"],"Redundance":[1,2,300],"VehicleColorRGB":[10,20,30,40],
      "FlowDirection":4,"TollsVehicleType":26,"CarType":"TrustCar","BlackList":{"ControlledType":"FollowCar"},
      "DetailedAddress":null,"DeviceAddress":"Gate 1","PlateType":true,"Weight":5.5,"PhysicalLane":258,
      "WhiteList":{"TrustCar":true,"BeginTime":"2024-01-02 03:04:05"},"CarWindow":{"BoundingBox":[1,2,3,4]}})");
  v["Event"] = std::string(100, 'e');
  ParseTrafficCar(v, r.get());
  EXPECT_EQ(r->vehicleSize, 2);
  EXPECT_EQ(r->direction, 4);
  EXPECT_EQ(r->snapshotTime.day, 2);
  EXPECT_EQ(r->electronicTagTime.year, 1970);
  EXPECT_EQ(r->electronicTagTime.day, 1);
  EXPECT_STREQ(r->drivingDirection[2], "c");
  EXPECT_EQ(r->redundance[2], 44);
  EXPECT_EQ(r->redundance[3], 0);
  EXPECT_EQ(r->vehicleColorRgba[3], 40u);
  EXPECT_EQ(r->flowDirection, 0);
  EXPECT_EQ(r->tollVehicleType, 26);
  EXPECT_EQ(r->carType, 1);
  EXPECT_EQ(r->controlledType, 10);
  ASSERT_NE(r->detailedAddress, nullptr);
  EXPECT_STREQ(r->detailedAddress, "");
  EXPECT_STREQ(r->deviceAddress, "Gate 1");
  EXPECT_EQ(r->machineAddress, nullptr);
  EXPECT_EQ(std::strlen(r->event), 63u);
  EXPECT_STREQ(r->plateType, "true");
  EXPECT_EQ(r->weight, 0);
  EXPECT_EQ(r->physicalLane, 2);
  EXPECT_EQ(r->trustCar, 1);
  EXPECT_EQ(r->whiteListBeginTime.second, 5);
  EXPECT_EQ(r->carWindowBox.v[3], 4);

  // Refilling the record frees the earlier heap texts first.
  ParseTrafficCar(J(R"({"VehicleSize":"medium","UTC":"86400","TollsVehicleType":27,"CarType":"trustcar",
                        "VehicleColorRGB":[10,20,30],"DrivingDirection":["a"],"MachineAddress":"m"})"), r.get());
  EXPECT_EQ(r->vehicleSize, -1);
  EXPECT_EQ(r->snapshotTime.year, 0);
  EXPECT_EQ(r->tollVehicleType, 0);
  EXPECT_EQ(r->carType, 0);
  EXPECT_EQ(r->vehicleColorRgba[0], 0u);
  EXPECT_STREQ(r->drivingDirection[0], "a");
  EXPECT_STREQ(r->drivingDirection[1], "");
  EXPECT_EQ(r->deviceAddress, nullptr);
  EXPECT_STREQ(r->machineAddress, "m");
  ReleaseTrafficCar(r.get());
  EXPECT_EQ(r->machineAddress, nullptr);
}

}  // namespace
