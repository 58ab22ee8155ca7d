// Scene details by type, in scene elements and in the global record, and
// whole scene elements with their type lists and detect regions.
#include <gtest/gtest.h>

#include <string>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using setuptest::Zeroed;

// The same detail object goes through the scene reader and the global reader, which treat absent
// members, null points and letter case differently. Changing one to match the other would break
// half of these checks.
TEST(AnalyseSceneDetail, FaceScenesInBothRecords) {
  auto scene = Zeroed<AnalyseSceneInfo>();
  // Values set beforehand show what each reader does to a member that is absent or not recognised.
  scene->stuDetail.stuFace.dCameraHeight = 7;
  scene->stuDetail.stuFace.emDetectType = 2;
  Json::Value d = J(R"({"MainDirection":[[1,2],null,[3,4]],"FaceAngleDown":200,"DetectType":"smallface"})");
  ParseSceneDetail(d, "FaceDetection", scene.get());
  const FaceSceneInfo& f = scene->stuDetail.stuFace;
  EXPECT_EQ(f.dCameraHeight, 0.0);  // read always
  // The null point is dropped here and the next one moves up, so three entries give two.
  ASSERT_EQ(f.nMainDirection, 2);
  EXPECT_EQ(f.stuMainDirection[1].x, 3);
  // The angle is kept in a signed byte: 200 - 256 = -56. The packer writes the wrapped value.
  EXPECT_EQ(f.nFaceAngleDown, -56);
  EXPECT_EQ(f.emDetectType, 2);  // exact match only here
  Json::Value out;
  PackSceneDetail("FaceDetection", out, scene.get());
  EXPECT_EQ(out["FaceAngleDown"], -56);
  // The unrecognised "smallface" left the 2 set above in place, and 2 is written as "LargeFace".
  EXPECT_EQ(out["DetectType"], "LargeFace");

  auto g = Zeroed<AnalyseGlobalInfo>();
  g->stuFaceDetectionScene.dCameraHeight = 7;
  g->stuFaceDetectionScene.stuMainDirection[1].x = 99;
  ParseGlobalSceneDetail(d, "FaceDetection", g.get());
  EXPECT_EQ(g->bFaceDetection, 1);
  EXPECT_EQ(g->stuFaceDetectionScene.dCameraHeight, 7.0);  // only when present
  // The global reader counts the null point and skips its slot, so the 99 placed there beforehand
  // survives.
  EXPECT_EQ(g->stuFaceDetectionScene.nMainDirection, 3);
  EXPECT_EQ(g->stuFaceDetectionScene.stuMainDirection[1].x, 99);
  EXPECT_EQ(g->stuFaceDetectionScene.emDetectType, 1);  // case ignored here
  // Only the flag of the class that was passed in is set.
  EXPECT_EQ(g->bFaceRecognition, 0);
}

TEST(AnalyseSceneDetail, NormalLandlineAnatomyAndOtherTypes) {
  auto scene = Zeroed<AnalyseSceneInfo>();
  // The second point of the line has one coordinate. It is ignored, so this 9 must survive while
  // the start point is read.
  scene->stuDetail.stuNormal.stuLandLineEnd.x = 9;
  ParseSceneDetail(J(R"({"CameraAngle":30,"Landline":[[1,2],[3]]})"), "Normal", scene.get());
  EXPECT_EQ(scene->stuDetail.stuNormal.stuLandLineStart.y, 2);
  EXPECT_EQ(scene->stuDetail.stuNormal.stuLandLineEnd.x, 9);
  EXPECT_EQ(scene->stuDetail.stuNormal.fCameraAngle, 30.0f);
  // A line of three points is ignored as a whole: the start keeps the 1 from the previous call
  // instead of taking the 5.
  ParseSceneDetail(J(R"({"Landline":[[5,6],[6,7],[7,8]]})"), "Normal", scene.get());
  EXPECT_EQ(scene->stuDetail.stuNormal.stuLandLineStart.x, 1);

  auto other = Zeroed<AnalyseSceneInfo>();
  ParseSceneDetail(J(R"({"CameraHeight":5})"), "OperateMonitor", other.get());
  EXPECT_EQ(other->stuDetail.stuNormal.fCameraHeight, 0.0f);
  // Starts with a member in it, so the null below shows that the packer resets the output for a
  // type without a detail, and does not merely leave it alone.
  Json::Value out = J(R"({"x":1})");
  PackSceneDetail("OperateMonitor", out, other.get());
  EXPECT_TRUE(out.isNull());

  // The visual block mixes valid and invalid numbers. The angle -4 becomes 0 instead of wrapping
  // to a huge unsigned value, and the switch value 2 becomes 0 while 1 is kept.
  AnatomyTempSceneInfo a{};
  ParseAnatomyTempScene(J(R"({"FaceDetectType":"Thermal","TimeSection":"1 08:00:00-18:30:00",
    "Visual":{"FaceAngleUp":30,"FaceRollRight":-4,"TempOptimization":2,"EyesWidthDetection":1}})"),
                        &a);
  EXPECT_EQ(a.emFaceDetectType, 2);
  EXPECT_EQ(a.stuTimeSection.beginHour, 8);
  EXPECT_EQ(a.nFaceAngleUp, 30u);
  EXPECT_EQ(a.nFaceRollRight, 0u);
  EXPECT_EQ(a.bTempOptimization, 0);
  EXPECT_EQ(a.bEyesWidthDetection, 1);
  Json::Value packed;
  PackAnatomyTempScene(packed, &a);
  // Comparing the whole text also catches a member too many. The order is by name, because that is
  // how a JSON object stores its members.
  EXPECT_EQ(Text(packed), R"({"FaceDetectType":"Thermal","TimeSection":"1 08:00:00-18:30:00","Visual":)"
                          R"({"EyesWidthDetection":1,"FaceAngleRight":0,"FaceAngleUp":30,"FaceRollRight":0,)"
                          R"("TempOptimization":0}})");
}

// A patrol scene packs its plate hints; without any its "Detail" stays null.
TEST(AnalyseSceneDetail, PatrolPlateHintsInBothRecords) {
  auto scene = Zeroed<AnalyseSceneInfo>();
  auto g = Zeroed<AnalyseGlobalInfo>();
  // Both stay null through the first pack, so they can serve again for the second.
  Json::Value out, global;
  PackSceneDetail("TrafficPatrol", out, scene.get());
  PackGlobalSceneDetail(global, "TrafficPatrol", g.get());
  EXPECT_TRUE(out.isNull()) << Text(out);
  EXPECT_TRUE(global.isNull()) << Text(global);

  const Json::Value d = J(R"({"PlateHints":["A","B"]})");
  ParseSceneDetail(d, "TrafficPatrol", scene.get());
  ParseGlobalSceneDetail(d, "TrafficPatrol", g.get());
  PackSceneDetail("TrafficPatrol", out, scene.get());
  PackGlobalSceneDetail(global, "TrafficPatrol", g.get());
  EXPECT_EQ(Text(out), R"({"PlateHints":["A","B"]})");
  EXPECT_EQ(Text(global), R"({"PlateHints":["A","B"]})");
}

TEST(AnalyseSceneDetail, VehicleCameraOfOtherGlobalTypes) {
  auto g = Zeroed<AnalyseGlobalInfo>();
  // "CamToCarhead" is missing, and without it the width is not stored and the record is not marked
  // valid. The centre point does not depend on it and is read anyway.
  ParseGlobalSceneDetail(J(R"({"VehicleWidth":180,"CamHeight":300,"CenterPoint":[4,5]})"), "Vehicle", g.get());
  EXPECT_EQ(g->stuVehicleCamera.bValid, 0);
  EXPECT_EQ(g->stuVehicleCamera.nVehicleWidth, 0u);
  EXPECT_EQ(g->stuVehicleCamera.nCenterPointY, 5u);
  ParseGlobalSceneDetail(J(R"({"VehicleWidth":180,"CamHeight":300,"CamToCarhead":20})"), "Vehicle", g.get());
  EXPECT_EQ(g->stuVehicleCamera.bValid, 1);
  Json::Value d;
  // Read as "Vehicle" and written as "ObjectDetect": both types share the vehicle camera. The
  // centre point still comes from the first call, since the second text had none.
  PackGlobalSceneDetail(d, "ObjectDetect", g.get());
  EXPECT_EQ(Text(d), R"({"CamHeight":300,"CamToCarhead":20,"CenterPoint":[4,5],"VehicleWidth":180})");
}

TEST(AnalyseSceneElement, ReadAndWrite) {
  auto s = Zeroed<AnalyseSceneInfo>();
  // The sevens mark untouched entries. The capacity below is 3, so the fourth must still be 7
  // after five regions have been offered.
  int32_t regions[4] = {7, 7, 7, 7};
  s->pDetectRegionEnables = regions;
  s->nDetectRegionCapacity = 3;
  Json::Value e = J(R"({"Depth":"Far","PtzPresetId":6,"Type":"Traffic","Detail":{"Type":"Road","Lanes":[{"Number":3}],
    "CameraHeight":4.5,"DetectRegions":[{"Enable":true},{"Enable":false},{"Enable":1},{"Enable":true},{}]}})");
  Json::Value types(Json::arrayValue);
  // Forty names, each longer than 15 characters, to overrun both the length of a name and the
  // length of the list.
  for (int i = 0; i < 40; ++i) types.append("Type-with-a-long-name-" + std::to_string(i));
  e["TypeList"] = types;
  ASSERT_TRUE(ParseAnalyseScene(e, s.get()));
  EXPECT_EQ(s->emDepth, 2);
  EXPECT_EQ(s->nPtzPresetId, 6);
  EXPECT_EQ(s->stuDetail.stuTraffic.fCameraHeight, 4.5f);
  EXPECT_EQ(s->stuDetail.stuTraffic.nLaneNum, 1);
  // The short list takes 8 names, and the longer one, checked below, takes 32 of the 40.
  EXPECT_EQ(s->nSceneTypeNum, 8);
  EXPECT_STREQ(s->szSceneTypes[0], "Type-with-a-lon");  // 15 characters and a terminator
  EXPECT_EQ(s->abSceneTypeListEx, 1);
  EXPECT_EQ(s->nSceneTypeListExNum, 32);
  // The lane is available in two places: in the traffic detail and in this separate lane list.
  EXPECT_EQ(s->stuLaneList.nLaneNum, 1);
  EXPECT_EQ(s->nDetectRegionNum, 3);
  EXPECT_EQ(regions[0], 1);
  EXPECT_EQ(regions[1], 0);
  EXPECT_EQ(regions[3], 7);

  // The packer goes by the capacity and not by the 3 regions counted, so raising it to 4 writes
  // four entries.
  s->nDetectRegionCapacity = 4;
  Json::Value out;
  PackAnalyseScene(out, s.get());
  EXPECT_EQ(out["Depth"], "Far");
  // With the longer list flagged as present, the names come from there and not from the 8 short
  // ones.
  EXPECT_EQ(out["TypeList"].size(), 32u);
  EXPECT_EQ(out["Detail"]["DetectRegions"].size(), 4u);
  EXPECT_EQ(out["Detail"]["Lanes"][0]["Number"], 3);

  auto back = Zeroed<AnalyseSceneInfo>();
  int32_t regionsBack[4] = {};
  back->pDetectRegionEnables = regionsBack;
  back->nDetectRegionCapacity = 3;
  ParseAnalyseScene(out, back.get());
  // The capacity and the pointer belong to the caller and are not in the text. They are made equal
  // by hand so that the byte comparison covers only what was converted.
  s->nDetectRegionCapacity = 3;
  back->pDetectRegionEnables = regions;
  EXPECT_EQ(setuptest::FirstDifference(back.get(), s.get(), sizeof(AnalyseSceneInfo)), -1);
}

TEST(AnalyseSceneElement, AbsentMembers) {
  auto s = Zeroed<AnalyseSceneInfo>();
  // Leftovers from an earlier use of the record. The checks show which of them an element without
  // the member resets: the depth and the type text are, the type count is not.
  s->nSceneTypeNum = 2, s->emDepth = 3;
  std::strcpy(s->szSceneType, "old");
  ParseAnalyseScene(J(R"({"Depth":"far","Detail":{"DetectRegions":[{"Enable":true}]}})"), s.get());
  EXPECT_EQ(s->emDepth, 0);
  EXPECT_EQ(s->nSceneTypeNum, 2);
  EXPECT_EQ(s->abSceneTypeListEx, 0);
  EXPECT_STREQ(s->szSceneType, "");
  EXPECT_EQ(s->nDetectRegionNum, 0);  // no caller array
  // The count had survived the parse, so it is cleared here to get the empty list.
  s->nSceneTypeNum = 0;
  Json::Value out;
  PackAnalyseScene(out, s.get());
  EXPECT_EQ(Text(out["TypeList"]), "[]");
  // With an empty type text no kind of detail is chosen, so the member stays null.
  EXPECT_TRUE(out["Detail"].isNull());
}
