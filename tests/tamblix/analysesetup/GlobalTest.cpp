// "VideoAnalyseGlobal" and "RemoteVideoAnalyseGlobal": handler sizes and
// results, numbered members, type lists and classes, and a whole channel
// converted there and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;
using setuptest::Zeroed;

namespace {

// Byte size of one channel record. Handlers take their lengths as byte counts, so this is also the
// step between records laid end to end in one buffer.
constexpr uint32_t kSize = sizeof(AnalyseGlobalInfo);

// A channel with a traffic scene, calibration, numbered members and scenes.
const char* kChannel = R"({
 "TimePeriod":{"Day":["06:00:00","18:00:00"],"Night":["18:00:00","06:00:00"],"SwitchMode":"ByBrightness",
   "Longitude":-1200,"Latitude":-300},
 "TimePeriod1":{"Day":["07:00:00","19:00:00"],"SwitchMode":"ByPos","Longitude":5},
 "Scene":{"Type":"Traffic","TypeList":["Traffic","FaceDetection"],"Depth":"Middle","PtzPresetId":2,"Jitter":3,
   "Dejitter":true,"CustomData":"QUJD","Staffs":[{"Start":[1,2],"End":[3,4],"Length":1.5}],
   "Detail":{"Type":"Crossroad","CameraHeight":6.5,"CameraDistance":20.25,"ParkingSpaceChangeEnable":true,
     "NearDetectPoint":[1,2],"FarDetectPoint":[3,4],"PlateHints":["A"],"Judgment":"Lane","ReportMode":"all",
     "Lanes":[{"Number":1,"RoadwayNumber":2,"LeftLine":[[0,1],[0,5]],"LeftLineType":"WhiteSolid",
       "DrivingDirection":["Approach","N","S"],"Direction":["Straight"],"DetectLine":[[1,2],[2,3]]}],
     "LightGroups":[{"Number":1,"Area":[0,1,10,11],"Direction":"Horizontal",
       "LightAttribute":[{"Enable":true,"Types":["Straight"],"Direction":["East","West"],"YellowTime":3}]}],
     "ParkingSpace":[{"Number":1,"Area":[[0,1],[1,2]],"ShieldArea":[[[0,1],[1,0]]],"CustomParkNo":"A1"}],
     "MainDirection":[[1,2],[2,3]],"DetectType":"Both","FaceAngleUp":20,
     "DetectRegions":[{"Enable":true},{"Enable":false}]}},
 "CalibrateArea":[{"Line":[[0,1],[0,10]],"Length":3.5,"Method":"Plate","Area":[[0,1],[5,6],[0,5]],
   "Staffs":[{"Start":[1,2],"End":[2,3],"Length":2,"Type":"Any"}],"Type":"Vertical"}],
 "CalibrateArea1":[{"Line":[[1,2],[1,9]],"Length":1,"Method":"Scene","Area":[],"Type":"Groud"}],
 "Scene1":{"Type":"Normal","TypeList":["Normal"],"Depth":"Far","PtzPresetId":1,
   "Detail":{"CameraHeight":3,"CameraAngle":45,"CameraDistance":10,"Landline":[[1,2],[3,4]],
   "DetectRegions":[{"Enable":false},{"Enable":true}]}},
 "Scene2":{"Type":"FaceRecognition","TypeList":["FaceRecognition"],"Depth":"Near","Detail":{"CameraHeight":2,"MainDirection":[[5,6]],"DetectRegions":[{},{}]}}
})";

// A cleared record with caller arrays for every pointer.
struct Channel {
  // The record is several megabytes, so it lives on the heap. All members are initialised before
  // the constructor body runs, so the arrays exist by the time their addresses are stored in the
  // record.
  std::unique_ptr<AnalyseGlobalInfo> g = Zeroed<AnalyseGlobalInfo>();
  std::vector<AnalyseTimePeriodInfo> periods = std::vector<AnalyseTimePeriodInfo>(4);
  std::vector<CalibrateAreaGroupInfo> groups;
  // Two entries more than the capacity announced in the constructor.
  int32_t regions[4] = {};
  int32_t sceneRegions[kMaxScenes][2] = {};
  Channel() {
    groups.resize(2);
    // The round trip compares these groups as raw bytes, padding included, so they are cleared as
    // bytes too.
    std::memset(static_cast<void*>(groups.data()), 0, groups.size() * sizeof(CalibrateAreaGroupInfo));
    // From here on the record borrows memory owned by this object. The vectors must not grow, and
    // a Channel must stay where it was built: after a move, the region pointers would still lead
    // into the old object.
    g->pTimePeriods = periods.data();
    g->nTimePeriodCapacity = 4;
    g->pCalibrateGroups = groups.data();
    g->nCalibrateGroupCapacity = 2;
    g->pDetectRegionEnables = regions;
    g->nDetectRegionCapacity = 2;
    // Each scene gets its own pair of flags, so a flag written for the wrong scene shows up in a
    // comparison.
    for (int i = 0; i < kMaxScenes; ++i) {
      g->stuScenes[i].pDetectRegionEnables = sceneRegions[i];
      g->stuScenes[i].nDetectRegionCapacity = 2;
    }
  }
};

}  // namespace

TEST(AnalyseGlobal, RecordSizes) {
  // The pointer fields take the 64-bit layout.
  EXPECT_EQ(sizeof(AnalyseSceneInfo), 189872u);
  // The literal matters because the handler tests use sizeof and would follow a layout change
  // without noticing. Here a new member or another array bound that changes the size fails at
  // once.
  EXPECT_EQ(sizeof(AnalyseGlobalInfo), 6260544u);
}

// The text is parsed, packed, parsed into a second channel and packed again. Literal values are
// checked first, since a mistake made the same way by reader and writer would survive a pure round
// trip.
TEST(AnalyseGlobal, WholeChannelRoundTrip) {
  Channel c;
  int len = 0;
  // The null second argument selects the reply form that this handler accepts and the remote one
  // refuses; HandlerSizesAndResults checks that difference.
  ASSERT_TRUE(ParseOne("VideoAnalyseGlobal", Reply(kChannel, nullptr), c.g.get(), &len));
  EXPECT_EQ(len, static_cast<int>(kSize));
  const AnalyseGlobalInfo& g = *c.g;
  EXPECT_EQ(g.emSwitchMode, 2);
  EXPECT_EQ(g.stuDayEnd.hour, 18);
  // The unnumbered "TimePeriod" fills the record itself, while "TimePeriod1" goes to element 0 of
  // the caller's array. Two periods in the text therefore give a count of 1.
  EXPECT_EQ(g.nTimePeriodNum, 1);
  EXPECT_EQ(c.periods[0].emSwitchMode, 3);
  EXPECT_EQ(g.emSceneClass, 2);
  EXPECT_EQ(g.nClassListNum, 2);
  EXPECT_EQ(g.emClassList[1], 4);
  EXPECT_EQ(g.emDepth, 3);
  EXPECT_EQ(g.nCustomDataLen, 3);
  // "QUJD" is Base64 for the three bytes "ABC". The explicit length keeps the check from relying
  // on a terminator in a byte buffer.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(g.byCustomData), 3), "ABC");
  EXPECT_EQ(g.dCameraHeight, 6.5);
  EXPECT_EQ(g.bParkingSpaceChangeEnable, 1);
  EXPECT_EQ(g.nLaneNum, 1);
  // The fixture lists East and West, so a second reading that appended instead of starting over
  // would give 4.
  EXPECT_EQ(g.stuLightGroups[0].stuLights[0].nDirectionNum, 2);  // "Traffic" read twice, not doubled
  // The single "Detail" object serves each class in "TypeList". With the type "Traffic" it still
  // fills the face detection scene, where "Both" reads as 3.
  EXPECT_EQ(g.bFaceDetection, 1);
  EXPECT_EQ(g.stuFaceDetectionScene.emDetectType, 3);
  EXPECT_EQ(g.nStaffNum, 1);
  EXPECT_EQ(g.nCalibrateAreaNum, 1);
  EXPECT_EQ(g.stuCalibrateArea[0].emMethod, 3);
  EXPECT_EQ(g.nCalibrateGroupNum, 1);
  // The type name is matched in the spelling "Groud"; correcting it in the fixture alone would
  // change what is tested.
  EXPECT_EQ(c.groups[0].stuAreas[0].emType, 1);
  EXPECT_EQ(g.nDetectRegionNum, 2);
  EXPECT_EQ(c.regions[0], 1);
  EXPECT_EQ(g.nSceneNum, 2);
  // The type of a scene decides which part of its detail is filled: "Normal" for the first, a face
  // scene for the second. 45 has an exact float value, so plain equality is enough.
  EXPECT_EQ(g.stuScenes[0].stuDetail.stuNormal.fCameraAngle, 45.0f);
  EXPECT_EQ(g.stuScenes[1].stuDetail.stuFace.nMainDirection, 1);

  // 4 << 20 gives the packer 4 MiB of room for the text.
  std::string packed = PackOne("VideoAnalyseGlobal", *c.g, 4 << 20);
  ASSERT_NE(packed, "<fail>");
  Json::Value out = ParseJson(packed);
  EXPECT_EQ(out["TimePeriod"]["Longitude"], -1200);  // the sign it was read with
  EXPECT_EQ(out["Scene"]["CustomData"], "QUJD");
  EXPECT_EQ(out["Scene"]["Type"], "Traffic");

  // A fresh channel, so that no value left from the first parse can hide a member the packer
  // dropped.
  Channel back;
  ASSERT_TRUE(ParseOne("VideoAnalyseGlobal", AsReply(packed), back.g.get()));
  // The caller's arrays lie outside the record, so comparing records would see only their
  // addresses. Their contents are compared here, with -1 meaning equal.
  EXPECT_EQ(setuptest::FirstDifference(c.periods.data(), back.periods.data(),
                                       c.periods.size() * sizeof(AnalyseTimePeriodInfo)),
            -1);
  EXPECT_EQ(
      setuptest::FirstDifference(c.groups.data(), back.groups.data(), c.groups.size() * sizeof(CalibrateAreaGroupInfo)),
      -1);
  EXPECT_EQ(setuptest::FirstDifference(c.regions, back.regions, sizeof c.regions), -1);
  EXPECT_EQ(setuptest::FirstDifference(c.sceneRegions, back.sceneRegions, sizeof c.sceneRegions), -1);
  // Same members except the caller's pointers.
  back.g->pTimePeriods = c.g->pTimePeriods;
  back.g->pCalibrateGroups = c.g->pCalibrateGroups;
  back.g->pDetectRegionEnables = c.g->pDetectRegionEnables;
  for (int i = 0; i < kMaxScenes; ++i) back.g->stuScenes[i].pDetectRegionEnables = c.sceneRegions[i];
  EXPECT_EQ(setuptest::FirstDifference(back.g.get(), c.g.get(), kSize), -1);
  // The second record now points at the arrays of the first. That does not weaken the check,
  // because both sets of arrays were just found equal.
  EXPECT_EQ(PackOne("VideoAnalyseGlobal", *back.g, 4 << 20), packed);
}

TEST(AnalyseGlobal, HandlerSizesAndResults) {
  Channel c;
  // Both names must refuse the same things: a record one byte short, in either direction, broken
  // JSON, a failed reply, and an output of 16 bytes.
  for (const char* name : {"VideoAnalyseGlobal", "RemoteVideoAnalyseGlobal"}) {
    EXPECT_FALSE(Parse(name, Reply("{}"), c.g.get(), kSize - 1)) << name;
    EXPECT_EQ(Pack(name, c.g.get(), kSize - 1), "<fail>") << name;
    EXPECT_FALSE(Parse(name, "[1,", c.g.get(), kSize)) << name;
    EXPECT_FALSE(Parse(name, Reply("{}", "false"), c.g.get(), kSize)) << name;
    EXPECT_EQ(Pack(name, c.g.get(), kSize, 16), "<fail>") << name;
  }
  EXPECT_TRUE(Parse("VideoAnalyseGlobal", Reply("{}", nullptr), c.g.get(), kSize));
  EXPECT_FALSE(Parse("RemoteVideoAnalyseGlobal", Reply("{}", nullptr), c.g.get(), kSize));

  // Two and a half records' room and three channels: two records.
  std::vector<unsigned char> buffer(kSize * 5 / 2 + 8);
  int len = 0;
  std::string three = R"([{"Scene":{"PtzPresetId":1}},{"Scene":{"PtzPresetId":2}},{"Scene":{"PtzPresetId":3}}])";
  // Off by four bytes on purpose: the records need not be aligned.
  void* at = buffer.data() + 4;
  // The room is 15651360 bytes and three records would need 18781632. Two fit, and the reported
  // length is the 12521088 bytes filled, not the room offered.
  ASSERT_TRUE(Parse("RemoteVideoAnalyseGlobal", Reply(three), at, kSize * 5 / 2, &len));
  EXPECT_EQ(len, static_cast<int>(2 * kSize));
  // Reading through a misaligned record pointer would be undefined, so the second record is copied
  // into a proper object first. The raw pointer is deleted by hand below; only an EXPECT lies
  // between, and that does not leave the test early.
  AnalyseGlobalInfo* second = Zeroed<AnalyseGlobalInfo>().release();
  std::memcpy(static_cast<void*>(second), buffer.data() + 4 + kSize, kSize);
  EXPECT_EQ(second->nPtzPresetId, 2);
  delete second;
  // The input length decides the shape of the text: two records give an array, and a single one,
  // further down, gives a plain object.
  Json::Value two = ParseJson(Pack("RemoteVideoAnalyseGlobal", at, 2 * kSize, 4 << 20));
  ASSERT_TRUE(two.isArray());
  EXPECT_EQ(two[1]["Scene"]["PtzPresetId"], 2);
  ASSERT_TRUE(Parse("RemoteVideoAnalyseGlobal", Reply(R"({"Scene":{"PtzPresetId":9}})"), at, kSize, &len));
  EXPECT_EQ(len, static_cast<int>(kSize));
  EXPECT_TRUE(ParseJson(Pack("RemoteVideoAnalyseGlobal", at, kSize, 4 << 20)).isObject());
}

TEST(AnalyseGlobal, NumberedMembers) {
  Channel c;
  c.g->nTimePeriodCapacity = 4;
  c.g->nCalibrateGroupCapacity = 2;
  Json::Value ch = J(R"({"TimePeriod1":{"Longitude":1},"TimePeriod2":{"Longitude":2},"TimePeriod4":{"Longitude":4},
    "CalibrateArea2":[{"Length":1}]})");
  // Forty scenes are offered to a record that keeps 32.
  for (int k = 1; k <= 40; ++k) ch["Scene" + std::to_string(k)]["PtzPresetId"] = k;
  ParseAnalyseGlobal(ch, c.g.get());
  // The count stops at the first missing number: 1 and 2 are present and 3 is not, so it is 2.
  // "TimePeriod4" is stored all the same, in the slot its number gives.
  EXPECT_EQ(c.g->nTimePeriodNum, 2);
  EXPECT_EQ(c.periods[3].nLongitude, 4);
  // The same rule with the first number missing: the count is 0 although the second slot was
  // filled.
  EXPECT_EQ(c.g->nCalibrateGroupNum, 0);
  EXPECT_EQ(c.groups[1].nAreaNum, 1);
  EXPECT_EQ(c.g->nSceneNum, 32);

  Channel gap;
  // Both counts start at 6 to tell "left alone" from "reset". A capacity of zero leaves its count
  // at 6, while a null array sets its count to 0.
  gap.g->nTimePeriodCapacity = 0;
  gap.g->nTimePeriodNum = 6;
  gap.g->pCalibrateGroups = nullptr;
  gap.g->nCalibrateGroupNum = 6;
  ParseAnalyseGlobal(J(R"({"TimePeriod1":{},"CalibrateArea1":[{}],"Scene1":{},"Scene3":{}})"), gap.g.get());
  EXPECT_EQ(gap.g->nTimePeriodNum, 6);
  EXPECT_EQ(gap.g->nCalibrateGroupNum, 0);
  EXPECT_EQ(gap.g->nSceneNum, 1);

  // Raised by hand so that the packer visits both groups, including the first, which was never
  // filled.
  c.g->nCalibrateGroupNum = 2;
  Json::Value out;
  PackAnalyseGlobal(out, c.g.get());
  // A group without areas is written as a string of four letters, not as a JSON null.
  EXPECT_EQ(out["CalibrateArea1"], "null");
  EXPECT_EQ(out["CalibrateArea2"].size(), 1u);
  EXPECT_EQ(out["TimePeriod2"]["Longitude"], 2);
  // The packer goes by the count of 2, so the data in the fourth slot is not written. isMember is
  // used because the index operator would add the missing name.
  EXPECT_FALSE(out.isMember("TimePeriod3"));
  EXPECT_TRUE(out.isMember("Scene32"));
}

TEST(AnalyseGlobal, TypesClassesAndScalars) {
  Channel c;
  Json::Value data(Json::arrayValue);
  // The integer arithmetic gives 2666 letters, which decode to far more than the 1024 bytes the
  // record keeps.
  std::string big(2000 * 4 / 3, 'A');  // decodes to 2,000 zero bytes
  ParseAnalyseGlobal(J(R"({"TimePeriod":{"SwitchMode":"bycolor"},"Scene":{"Type":"Custom","Depth":"near",
    "TypeList":["Traffic","NotAClass"],"CustomData":")" +
                       big + R"("}})"),
                     c.g.get());
  // An unknown switch mode falls back to 1, whereas an unknown depth gives 0; "near" fails because
  // of its lower-case first letter.
  EXPECT_EQ(c.g->emSwitchMode, 1);
  EXPECT_EQ(c.g->emDepth, 0);
  EXPECT_EQ(c.g->emSceneClass, 0);
  EXPECT_EQ(c.g->emClassList[0], 2);
  // An unknown class keeps its place in the list as 0 instead of being skipped.
  EXPECT_EQ(c.g->emClassList[1], 0);
  EXPECT_EQ(c.g->nCustomDataLen, 1024);
  EXPECT_EQ(c.g->abJitter, 0);
  Json::Value out;
  PackAnalyseGlobal(out, c.g.get());
  // Class 0 carries no name, so "Custom" can only come back from text kept in the record. The type
  // list keeps numbers alone, and its unknown entry is written as an empty string.
  EXPECT_EQ(out["Scene"]["Type"], "Custom");
  EXPECT_EQ(Text(out["Scene"]["TypeList"]), R"(["Traffic",""])");
  // Both members are written even though the text had neither and the presence flag for "Jitter"
  // is 0.
  EXPECT_EQ(out["Scene"]["Jitter"], 0);
  EXPECT_EQ(out["Scene"]["Dejitter"], false);
}
