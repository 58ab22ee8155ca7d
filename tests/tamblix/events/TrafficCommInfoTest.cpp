// The traffic "CommInfo" record: seats, exhaust values, plates, vehicle type
// tables, the driver array and the reply's paths, and what its release frees.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EventTestKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/TrafficCommInfo.h"

namespace {

// Several lists here run past their arrays: ten seats for eight, five numbers for four, four extra
// plate numbers for three, three extra plates for two. "HC" is left out on purpose, and line
// "main" differs in case from "Slave".
const char kCommInfo[] = R"({
  "NTPCheckTime": "successful", "Country": "CN", "Province": "Zhejiang",
  "Drivers": [{"ObjectID": 1, "Image": {"FilePath": "/d1.jpg"}}, {"ObjectID": 2}, {"ObjectID": 3}],
  "Seat": [{"Type": "main", "Status": ["Calling", "Smoking"], "SafeBelt": "WithoutSafeBelt", "SunShade": "WithSunShade",
            "CallingType": "CallHandHold", "SafeBeltConf": 90, "PhoneConf": 80, "SmokeConf": 70},
           {"Type": "Slave"}, {}, {}, {}, {}, {}, {}, {}, {}],
  "AnnualInspection": [[1, 2, 3, 4], [5, 6], [7, 8, 9, 10, 11]],
  "Attachment": [{"Type": "TissueBox", "Rect": [1, 2, 3, 4], "Conf": 66}, {"Type": "tissuebox"}],
  "PlateRecogniseConf": 91, "QeScore": 12,
  "ExhaustPara": {"CO": 1500, "Temperature": -2500, "NO": 2000, "CO2": 3000, "LightObscuration": 4000,
                  "Humidity": 55, "Pressure": 5000, "Wind_force": 6000, "Wind_direction": 270,
                  "Road_gradient": 7000, "Acceleration": -8000},
  "OriginalPictures": [{"Offset": 10, "Length": 20, "IndexInData": 2}],
  "RFIDEleTagInfo": {"CardID": "123456789012345678", "PlateNumber": "A1", "ThroughTime": "2024-02-03 04:05:06",
                     "PlateCode": "123456789", "TID": "t", "Power": 110},
  "BinarizedPlate": {"Offset": 1, "Length": 2}, "VehicleBody": {"IndexInData": 4},
  "VehicleTypeInTollStation": "Truck3", "SnapCategory": "NonMotor", "RegionCode": 33,
  "ExtraPlateNumber": ["B1", "B2", "B3", "B4"],
  "VehicleTypeByFunc": "Crane", "StandardVehicleType": "SUV", "OverseaVehicleCategory": "Taxi",
  "RadarInfo": {"CoordinateX": 1.25, "CoordinateY": -2}, "GPSInfo": {"Longitude": 120.5, "Latitude": 30.25},
  "ExtraPlates": [{"Image": {"Offset": 5, "Length": 6}, "Text": "C9", "Color": "Blue", "Area": [1, 2, 3, 4]},
                  {"Area": [1, 2, 3, 4, 5]}, {"Text": "third"}]
})";

TEST(TrafficCommInfo, FillsEveryMember) {
  evtest::Record<TrafficCommInfo> holder(-1);
  TrafficCommInfo& c = *holder;
  // Stands before the parse, so the live count compared with 0 at the end takes in what the parse
  // allocates.
  tamblix::HeapBlockHook hook;
  ASSERT_EQ(ParseTrafficCarInfo(J(kCommInfo), &c), 1);
  EXPECT_EQ(c.ntpCheckState, 2);
  EXPECT_STREQ(c.country, "CN");
  EXPECT_STREQ(c.province, "Zhejiang");
  // These two must stop the test, because the next lines index the driver array.
  ASSERT_EQ(c.driverCount, 3);
  ASSERT_NE(c.drivers, nullptr);
  EXPECT_EQ(c.drivers[2].objectId, 3);
  EXPECT_STREQ(c.drivers[0].image.filePath, "/d1.jpg");
  EXPECT_EQ(c.drivers[0].dwSize, static_cast<int32_t>(sizeof(EventObjectSized)));

  // An empty object still makes a seat valid: presence counts, not content. The ninth and tenth
  // seats are dropped.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c.seats[i].valid, 1) << i;
  // The seat type matches in lower case too, unlike the attachment type below, where "tissuebox"
  // reads 0.
  EXPECT_EQ(c.seats[0].type, 1);
  EXPECT_EQ(c.seats[1].type, 2);
  // Each name in the "Status" list sets its own flag, so one seat can be both smoking and calling.
  EXPECT_EQ(c.seats[0].smoking, 1);
  EXPECT_EQ(c.seats[0].calling, 1);
  EXPECT_EQ(c.seats[0].safeBelt, 2);
  EXPECT_EQ(c.seats[0].sunShade, 1);
  EXPECT_EQ(c.seats[0].callingType, 2);
  EXPECT_EQ(c.seats[0].smokeConf, 70u);

  EXPECT_EQ(c.annualInspectionCount, 3);
  EXPECT_EQ(c.annualInspections[0].v[3], 4);
  // A list that is too short is not read at all: [5, 6] leaves zeros but keeps its place, so the
  // third list stays at index 2. One that is too long is cut, and [7, 8, 9, 10, 11] ends with 10.
  EXPECT_EQ(c.annualInspections[1].v[0], 0);
  EXPECT_EQ(c.annualInspections[2].v[3], 10);
  EXPECT_EQ(c.attachmentCount, 2);
  EXPECT_EQ(c.attachments[0].type, 3);
  EXPECT_EQ(c.attachments[0].rect.v[2], 3);
  EXPECT_EQ(c.attachments[0].conf, 66u);
  // An unknown type reads 0, yet the entry still counts towards the two attachments.
  EXPECT_EQ(c.attachments[1].type, 0);

  EXPECT_EQ(c.plateRecogniseConf, 91u);
  EXPECT_EQ(c.qeScore, 12u);
  // The measured values arrive in thousandths: 1500 becomes 1.5 and -2500 becomes -2.5. Humidity
  // and wind direction are taken unscaled, as 55 and 270.
  EXPECT_FLOAT_EQ(c.co, 1.5f);
  EXPECT_FLOAT_EQ(c.temperature, -2.5f);
  EXPECT_EQ(c.hc, 0.0f);  // absent
  EXPECT_FLOAT_EQ(c.no, 2.0f);
  EXPECT_FLOAT_EQ(c.co2, 3.0f);
  EXPECT_FLOAT_EQ(c.lightObscuration, 4.0f);
  EXPECT_EQ(c.humidity, 55u);
  EXPECT_FLOAT_EQ(c.pressure, 5.0f);
  EXPECT_FLOAT_EQ(c.windForce, 6.0f);
  EXPECT_EQ(c.windDirection, 270u);
  EXPECT_FLOAT_EQ(c.roadGradient, 7.0f);
  EXPECT_FLOAT_EQ(c.acceleration, -8.0f);
  EXPECT_EQ(c.originalPictureCount, 1);
  EXPECT_EQ(c.originalPictures[0].indexInData, 2u);

  EXPECT_STREQ(c.eleTag.cardId, "12345678901234");  // 14 characters in 16 bytes
  EXPECT_EQ(c.eleTag.power, 110);
  EXPECT_EQ(c.eleTag.throughTime.year, 2024);
  EXPECT_EQ(c.eleTag.throughTime.second, 6);
  EXPECT_STREQ(c.eleTag.plateCode, "1234567");

  // Picture positions are stored as plain arrays, with the length at index 1 and the index in the
  // data at index 2.
  EXPECT_EQ(c.binarizedPlate[1], 2u);
  EXPECT_EQ(c.vehicleBody[2], 4u);
  EXPECT_EQ(c.vehicleTypeInTollStation, 6);
  EXPECT_EQ(c.snapCategory, 1);
  EXPECT_EQ(c.regionCode, 33);
  EXPECT_EQ(c.extraPlateNumberCount, 3);
  EXPECT_STREQ(c.extraPlateNumbers[2], "B3");
  EXPECT_EQ(c.vehicleTypeByFunc, 18);
  EXPECT_EQ(c.standardVehicleType, 26);
  EXPECT_EQ(c.overseaVehicleCategory, 5);
  EXPECT_FLOAT_EQ(c.radarX, 1.25f);
  EXPECT_FLOAT_EQ(c.radarY, -2.0f);
  EXPECT_DOUBLE_EQ(c.longitude, 120.5);
  EXPECT_EQ(c.extraPlateCount, 2);
  EXPECT_EQ(c.extraPlates[0].imageLength, 6u);
  EXPECT_STREQ(c.extraPlates[0].text, "C9");
  EXPECT_NE(c.extraPlates[0].color, 0);
  EXPECT_EQ(c.extraPlates[0].area[3], 4u);
  // Unlike the inspection lists, an area of five numbers is not cut to four but left out, and its
  // plate still counts.
  EXPECT_EQ(c.extraPlates[1].area[0], 0u);

  // The release also resets the pointer and the count, so the record does not go on describing a
  // freed array.
  ReleaseTrafficCommInfo(&c);
  EXPECT_EQ(c.drivers, nullptr);
  EXPECT_EQ(c.driverCount, 0);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

// A member of the wrong kind, such as an object where a list belongs, is skipped like an absent
// one and does not make the parse fail.
TEST(TrafficCommInfo, AbsentAndWrongKindsLeaveZeros) {
  TrafficCommInfo c{};
  ASSERT_EQ(ParseTrafficCarInfo(J(R"({"NTPCheckTime":2,"Seat":{"Type":"Main"},"OriginalPictures":[],
                                     "ExtraPlates":"x","Drivers":[]})"),
                                &c),
            1);
  EXPECT_EQ(c.ntpCheckState, 0);
  EXPECT_EQ(c.seats[0].valid, 0);
  EXPECT_EQ(c.originalPictureCount, 0);
  EXPECT_EQ(c.extraPlateCount, 0);
  EXPECT_EQ(c.drivers, nullptr);
  EXPECT_EQ(c.driverCount, 0);
  TrafficCommInfo empty{};
  EXPECT_EQ(ParseTrafficCarInfo(Json::Value(), &empty), 1);
  // Comparing all bytes also covers the fields not checked above: wrong kinds must leave exactly
  // what a null value leaves.
  EXPECT_EQ(std::memcmp(&empty, &c, sizeof c), 0);
  EXPECT_EQ(ParseTrafficCarInfo(Json::Value(), nullptr), 0);
}

TEST(TrafficCommInfo, DriverCountIsClampedAndAFailedArrayLeavesNone) {
  Json::Value drivers(Json::arrayValue);
  // Empty objects count as drivers, so 3000 of them pass the limit, and the count must come out as
  // the limit itself.
  for (int i = 0; i < 3000; ++i) drivers.append(Json::Value(Json::objectValue));
  Json::Value comm(Json::objectValue);
  comm["Drivers"] = drivers;
  comm["Province"] = "late";
  comm["QeScore"] = 4;
  tamblix::HeapBlockHook hook;
  TrafficCommInfo c{};
  EXPECT_EQ(ParseTrafficCarInfo(comm, &c), 1);
  EXPECT_EQ(c.driverCount, static_cast<int32_t>(kEventHeapListLimit));
  ReleaseTrafficCommInfo(&c);

  TrafficCommInfo failed{};
  // The driver array is the first block this parse asks for, so this makes exactly that one fail.
  hook.FailNth(1);
  EXPECT_EQ(ParseTrafficCarInfo(comm, &failed), 0);
  EXPECT_EQ(failed.driverCount, 0);
  EXPECT_EQ(failed.drivers, nullptr);
  EXPECT_EQ(failed.qeScore, 0u);  // nothing after the drivers is read
  // The province is read before the drivers, so it survives the failure. Moving it after them in
  // the parser would break this check.
  EXPECT_STREQ(failed.province, "late");
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(TrafficCommInfo, FilePathsAreCopiedWhenGiven) {
  EventTransferInfo transfer{};
  std::strcpy(transfer.szFTPPath, "ftp://h/p.jpg");
  std::memset(transfer.szVideoPath, 'v', sizeof transfer.szVideoPath);  // unterminated: 255 kept
  tamblix::HeapBlockHook hook;
  TrafficCommInfo c{};
  AllocEventFilePaths(&c, &transfer);
  // The transfer is zeroed but for two paths, and an empty path gets a null pointer rather than an
  // empty string.
  EXPECT_EQ(c.filePath, nullptr);
  ASSERT_NE(c.ftpPath, nullptr);
  EXPECT_STREQ(c.ftpPath, "ftp://h/p.jpg");
  ASSERT_NE(c.videoPath, nullptr);
  EXPECT_EQ(std::strlen(c.videoPath), 255u);
  ReleaseTrafficCommInfo(&c);

  // The empty file path asks for no block, which makes the FTP path's block the first one.
  hook.FailNth(1);  // the FTP path fails, the video path is still copied
  AllocEventFilePaths(&c, &transfer);
  EXPECT_EQ(c.ftpPath, nullptr);
  EXPECT_NE(c.videoPath, nullptr);
  ReleaseTrafficCommInfo(&c);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(TrafficCommInfo, EveryAllocationFailureLeavesAReleasableRecord) {
  Json::Value data = J(kCommInfo);
  // The data is parsed once outside the lambda, so the sweep repeats only the record's own parse
  // and release.
  int64_t allocations = evtest::SweepAllocationFailures<TrafficCommInfo>(
      -1, [&data](TrafficCommInfo* c) {
        // The result is ignored because the release has to cope with a half-filled record as well
        // as a full one.
        ParseTrafficCarInfo(data, c);
        ReleaseTrafficCommInfo(c);
      });
  // A lower bound, so that a sweep that met hardly any allocation cannot pass unnoticed.
  EXPECT_GE(allocations, 3);
}

}  // namespace
