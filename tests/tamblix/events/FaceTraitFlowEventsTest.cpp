// Face detection and recognition records (by field), the human trait and
// traffic flow statistics records (by offset: they hold no pointer).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "EventParserTable.h"
#include "EventTestKit.h"
#include "protocol/events/FaceEvents.h"
#include "protocol/events/HumanTraitEvent.h"
#include "protocol/events/TrafficFlowStatEvent.h"

namespace {

using evtest::At;
using evtest::EventFrameInputs;
using evtest::Record;
using evtest::TextAt;

TEST(FaceDetection, MembersTablesAndDefaults) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Json::Value data = J(R"({"GroupID":12,"Object":{"ObjectID":5,"Speed":3.5,"OriginalSize":{"Width":1920,"Height":1080}},
      "DetectRegion":[[1,2],null,[3,4]],"Address":"gate","Sex":"Woman","Age":31,"Feature":["Smile","Unknown","SunGlasses"],
      "Class":"FaceDetection","PresetID":2,"Eye":3,"Mouth":2,"Mask":0,"Attractive":101,"UID":"u-1",
      "FeatureVector":{"Offset":10,"Length":20,"FeatureEnc":true},"FeatureVersion":"v","DetectStatus":1,
      "FaceQuality":90,"Temp":36.6,"TempUnit":5,"IsOverTemp":true})");
  for (int i = 0; i < 12; ++i) data["Faces"].append(J(R"({"ObjectID":1,"ObjectType":"HumanFace","BoundingBox":[1,2,3,4],"Center":[5,6]})"));
  Record<DEV_EVENT_FACE_DETECTION_INFO> r(26);
  ParseFaceDetectionInfo(data, &in.group, &in.header, r.get(), &in.size);
  EXPECT_EQ(r->stuHead.nEventID, 77);
  EXPECT_EQ(r->stuGroupInfo.nGroupID, 12u);
  EXPECT_EQ(in.group.nGroupID, 12u);
  EXPECT_EQ(r->stuObject.objectId, 5);
  EXPECT_EQ(r->nDetectRegionNum, 2);
  EXPECT_EQ(r->stuDetectRegion[1].x, 3);  // packed
  EXPECT_STREQ(r->szAddress, "gate");
  EXPECT_EQ(r->emSex, 2);
  EXPECT_EQ(r->nAge, 31);
  EXPECT_EQ(r->nFeatureNum, 3);
  EXPECT_EQ(r->emFeatures[0], 2);
  EXPECT_EQ(r->emFeatures[1], 0);
  EXPECT_EQ(r->emFeatures[2], 14);
  EXPECT_EQ(r->nFaceNum, 10);
  EXPECT_EQ(r->stuFaces[9].stuCenter.y, 6);
  EXPECT_EQ(r->emClass, 11);
  EXPECT_EQ(r->nEye, 0);
  EXPECT_EQ(r->nMouth, 3);
  EXPECT_EQ(r->nMask, 1);
  EXPECT_EQ(r->nBeard, 0);
  EXPECT_EQ(r->nAttractive, -1);
  EXPECT_EQ(r->nFeatureVectorLength, 20u);
  EXPECT_EQ(r->bFeatureEncrypted, 1);
  EXPECT_EQ(r->emDetectStatus, 2);
  EXPECT_EQ(r->nAngle[0], 999);
  EXPECT_EQ(r->dSpeed, 3.5);
  EXPECT_EQ(r->nFaceAlignScore, -1);
  EXPECT_EQ(r->bHasTemperature, 1);
  EXPECT_EQ(r->emTemperatureUnit, -1);
  EXPECT_EQ(r->bIsOverTemp, 1);
  EXPECT_EQ(r->nOriginalHeight, 1080u);
  EXPECT_EQ(r->stuResolution.nHeight, 1080);

  Record<DEV_EVENT_FACE_DETECTION_INFO> bare(26);
  ParseFaceDetectionInfo(J("{}"), &in.group, &in.header, bare.get(), nullptr);
  EXPECT_EQ(bare->emTemperatureUnit, 0);
  EXPECT_EQ(bare->nAge, -1);
  EXPECT_EQ(bare->stuGroupInfo.nGroupID, 12u);  // the reply's group goes on
  // "GroupID" read unsigned: -1 is 0 for this event and the next one.
  Record<DEV_EVENT_FACE_DETECTION_INFO> negative(26);
  ParseFaceDetectionInfo(J(R"({"GroupID":-1})"), &in.group, &in.header, negative.get(), nullptr);
  EXPECT_EQ(negative->stuGroupInfo.nGroupID, 0u);
  EXPECT_EQ(in.group.nGroupID, 0u);
  ParseFaceDetectionInfo(J("{}"), &in.group, &in.header, nullptr, nullptr);
}

TEST(FaceProperties, Defaults) {
  FaceProperties p{};
  ParseFaceProperties(J(R"({"Age":"30","Attractive":50,"TempUnit":2,"Feature":["Happy"]})"), &p);
  EXPECT_EQ(p.nAge, -1);
  EXPECT_EQ(p.nAttractive, 50);
  EXPECT_EQ(p.emTemperatureUnit, 2);
  EXPECT_EQ(p.nFeatureNum, 1);
  EXPECT_EQ(p.emFeatures[0], 11);
  EXPECT_EQ(p.nAngle[0], 0);
  EXPECT_EQ(p.nFaceClarity, -1);
}

TEST(FaceRecognition, CandidatesArePackedWithTheirTexts) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Json::Value data = J(R"({"Object":{"ObjectID":3,"SerialUUID":"serial-uuid-longer-than-twenty-one","ObjectUUID":{"uuid":"u"}},
      "ImageInfo":{"Offset":1,"FilePath":"/scene.jpg"},"PerFlag":0,"StayEvent":4,"Face":{"Sex":"Man"},
      "Passerby":{"UID":"p"},"Mode":2,"ThumImage":{"Offset":7}})");
  for (int i = 0; i < 60; ++i)
    data["Candidates"].append(i == 2 ? Json::Value()
                                     : J(R"({"Similarity":80,"Person":{"GroupID":"g)" + std::to_string(i) +
                                         R"(","GroupName":"name","Comment":"note","Image":[{"FilePath":"/p.jpg"}]}})"));
  tamblix::HeapBlockHook hook;
  {
    Record<DEV_EVENT_FACE_RECOGNITION_INFO> r(279);
    ParseFaceRecognitionInfo(data, &in.header, r.get(), &in.size);
    EXPECT_EQ(r->nCandidateNum, 49);
    EXPECT_EQ(r->nCandidateExNum, 49);
    EXPECT_STREQ(r->stuCandidates[2].person.groupId, "g3");  // slot 2 holds element 3
    EXPECT_STREQ(r->stuCandidates[0].person.comment, "note");
    EXPECT_EQ(r->stuCandidates[0].person.commentCapacity, 100);
    EXPECT_STREQ(r->stuCandidatesEx[48].person.groupId, "g49");
    EXPECT_STREQ(r->stuImageInfo.filePath, "/scene.jpg");
    EXPECT_STREQ(r->szSerialUUID, "serial-uuid-longer-th");
    EXPECT_STREQ(r->szObjectUUID, "u");
    EXPECT_EQ(r->nPerFlag, 0);
    EXPECT_EQ(r->nStayEvent, 5u);
    EXPECT_EQ(r->stuFaceProperties.emSex, 1);
    EXPECT_EQ(r->nMode, 2u);
    EXPECT_EQ(r->stuThumbImage.stuImage.indexInData, 0xFFFFFFFFu);
    EXPECT_EQ(r->nEventID, 77);
  }
  EXPECT_EQ(hook.LiveBlocks(), 0);

  Record<DEV_EVENT_FACE_RECOGNITION_INFO> none(279);
  ParseFaceRecognitionInfo(J("{}"), &in.header, none.get(), nullptr);
  EXPECT_EQ(none->nPerFlag, -1);
  EXPECT_EQ(none->stuGPS.stuGPS.altitude, 0.0);
}

TEST(FaceRecognition, FailedCandidateTextGetsSizeZero) {
  EventFrameInputs in = EventFrameInputs::Typical();
  tamblix::HeapBlockHook hook;
  Record<DEV_EVENT_FACE_RECOGNITION_INFO> r(279);
  hook.FailNth(2);  // the group ID buffer of the first candidate
  ParseFaceRecognitionInfo(J(R"({"Candidates":[{"Person":{"GroupID":"lost","GroupName":"kept"}}]})"), &in.header,
                           r.get(), nullptr);
  EXPECT_EQ(r->nCandidateNum, 1);
  EXPECT_EQ(r->stuCandidates[0].person.groupId, nullptr);
  EXPECT_EQ(r->stuCandidates[0].person.groupIdCapacity, 0);
  EXPECT_STREQ(r->stuCandidates[0].person.groupName, "kept");
}

TEST(HumanTrait, ByOffset) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Record<DEV_EVENT_HUMAN_TRAIT_INFO> r(533);
  ParseHumanTraitInfo(J(R"({"Name":"trait","Class":"FaceAnalysis","GroupID":9,"CountInGroup":"2",
      "HumanImage":{"Offset":5,"Length":6,"Width":7,"Height":8,"IndexInData":1},"DetectObject":2,
      "FaceAttributes":{"Sex":"Woman","Age":30,"Glass":2,"AgeSeg":1,"Center":[3,4],"Attractive":null,
                        "AngleStatus":[1,2,3],"ChinCoverConf":300,"BoundingBox":[1,2,3,4]},
      "Extension":{"EventLongID":"E"},"HumanTraitExtension":{"AdditionalCode":"A"},
      "FeatureVersion":")" + std::string(40, 'x') + R"(","CompliantDetails":["Helmet","Cape"],"HumanPostureType":["postureAlongWithFace"],
      "CompliantMode":3,"ImageLightType":2,"ObjectUUID":{"uuid":"o"},"CompliantMark":6})"),
                      2, &in.header, r.get());
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 0), 3);
  EXPECT_EQ(TextAt(p, 4, 128), "trait");
  EXPECT_EQ(At<int32_t>(p, 132), 77);
  EXPECT_EQ(At<double>(p, 136), 1.5);
  EXPECT_EQ(At<int32_t>(p, 180), 2);
  EXPECT_EQ(At<int32_t>(p, 184), 30);
  EXPECT_EQ(At<int32_t>(p, 188), 9);
  EXPECT_EQ(At<int32_t>(p, 192), 0);  // a text is no integer
  EXPECT_EQ(At<uint32_t>(p, 200 + 16), 1u);
  EXPECT_EQ(At<int32_t>(p, 344), 3);
  EXPECT_EQ(At<int32_t>(p, 572), 2);
  EXPECT_EQ(At<int32_t>(p, 576), 30);
  EXPECT_EQ(At<int32_t>(p, 732), 0);  // no "Attractive": 0 here
  EXPECT_EQ(At<int32_t>(p, 736 + 12), 4);
  EXPECT_EQ(At<int32_t>(p, 752), 999);
  EXPECT_EQ(At<uint16_t>(p, 778), 4);
  EXPECT_EQ(At<int32_t>(p, 780), 1);
  EXPECT_EQ(At<uint32_t>(p, 804), 3u);
  EXPECT_EQ(At<uint8_t>(p, 817), 44);  // 300 keeps its low byte
  EXPECT_EQ(At<int32_t>(p, 824), 0);
  EXPECT_EQ(TextAt(p, 940, 52), "E");
  EXPECT_EQ(TextAt(p, 1072, 36), "A");
  EXPECT_EQ(At<int32_t>(p, 1180), 0);
  EXPECT_EQ(TextAt(p, 12704, 32), std::string(31, 'x'));
  EXPECT_EQ(At<uint32_t>(p, 1228), 6u);
  EXPECT_EQ(At<int32_t>(p, 1232), 2);
  EXPECT_EQ(At<int32_t>(p, 1236), 2);
  EXPECT_EQ(At<int32_t>(p, 1240), 0);
  EXPECT_EQ(At<int32_t>(p, 1364), 1);
  EXPECT_EQ(At<int32_t>(p, 1368), 1);
  EXPECT_EQ(At<int32_t>(p, 1792), 1);
  EXPECT_EQ(At<uint32_t>(p, 1840), 3u);
  EXPECT_EQ(At<int32_t>(p, 1856), 0);
  EXPECT_EQ(TextAt(p, 12656, 48), "o");

  Record<DEV_EVENT_HUMAN_TRAIT_INFO> other(533);
  ParseHumanTraitInfo(J(R"({"Name":7,"DetectObject":5,"FaceAttributes":{"Glass":1,"AgeSeg":60}})"), 0, &in.header,
                      other.get());
  EXPECT_EQ(TextAt(other.get(), 4, 128), "");
  EXPECT_EQ(At<int32_t>(other.get(), 344), 0);
  EXPECT_EQ(At<int32_t>(other.get(), 780), 2);
  EXPECT_EQ(At<int32_t>(other.get(), 824), 60);
}

TEST(TrafficFlowStat, LanesByOffsetAndEveryLaneReadWhole) {
  Json::Value data = J(R"({"Sequence":4,"Class":"Traffic","RuleID":2,"StopVehiclenum":3,"DetectionAreaVehicleNum":5})");
  for (int i = 0; i < 10; ++i)
    data["FlowStates"].append(J(R"({"Lane":)" + std::to_string(i) + R"(,"Flow":12,"OverflowState":0,"JamState":"Jammed",
        "CustomFlowAttribute":3,"DrivingDirection":["Approach"],
        "DetailInfo":{"BackOfQueue":12.7,"Delay":5,"Direction":["turnleft","Right"],"Rank":"Trunk","Occupyheadcoil":7,
                      "TravelTime":33,"Volume":34,"FlowRate":35,
                      "QueueEnd":[10,20],"AverageSpeed":55.5,"VehicleTypeFlow":{"SUVVehicles":4}}})"));
  data["FlowStates"][1] = Json::Value();
  data["FlowStates"][2]["JamState"] = 2;
  data["FlowStates"][2].removeMember("OverflowState");
  data["FlowStates"][2]["DrivingDirection"] = J(R"(["Leave","north",null,"x"])");
  Record<DEV_EVENT_TRAFFIC_FLOW_STAT_INFO> r(281);
  ParseTrafficFlowStatInfo(data, r.get());
  const char* p = reinterpret_cast<const char*>(r.get());
  EXPECT_EQ(At<uint32_t>(p, 132), 2u);
  EXPECT_EQ(At<int32_t>(p, 184), 4);
  EXPECT_EQ(At<int32_t>(p, 188), 8);
  EXPECT_EQ(At<int32_t>(p, 8512), 6);
  EXPECT_EQ(At<int32_t>(p, 8644), 3);
  EXPECT_EQ(At<int32_t>(p, 8648), 5);
  const char* lane0 = p + 192;
  EXPECT_EQ(At<int32_t>(lane0, 8), 12);
  EXPECT_EQ(At<int32_t>(lane0, 16), 1);
  EXPECT_FLOAT_EQ(At<float>(lane0, 88), 55.5f);
  EXPECT_EQ(At<int32_t>(lane0, 152), 12);
  EXPECT_EQ(At<double>(lane0, 264), 12.7);
  EXPECT_EQ(At<int32_t>(lane0, 160), 5);
  EXPECT_EQ(At<int32_t>(lane0, offsetof(TRAFFIC_FLOW_LANE_STATE, nTravelTime)), 33);
  EXPECT_EQ(At<int32_t>(lane0, offsetof(TRAFFIC_FLOW_LANE_STATE, nVolume)), 34);
  EXPECT_EQ(At<int32_t>(lane0, offsetof(TRAFFIC_FLOW_LANE_STATE, nFlowRate)), 35);
  EXPECT_EQ(At<uint8_t>(lane0, 180), 2);
  EXPECT_EQ(At<uint8_t>(lane0, 164), 1);
  EXPECT_EQ(At<uint8_t>(lane0, 165), 0);
  EXPECT_EQ(At<int32_t>(lane0, 184), 2);
  EXPECT_EQ(At<int32_t>(lane0, 300), 4);
  EXPECT_EQ(At<int32_t>(lane0, 316), 0);
  EXPECT_EQ(At<int32_t>(lane0, 324), 1);
  // A lane's other members are read even though "DrivingDirection" ends early.
  EXPECT_EQ(At<int32_t>(lane0, 224), 2);
  EXPECT_EQ(At<int32_t>(lane0, 232), 1);
  EXPECT_EQ(At<int16_t>(lane0, 262), 20);
  EXPECT_TRUE(evtest::ZeroAt(p + 192 + 1040, 0, 1040));  // a null lane stays empty but counts
  const char* lane2 = p + 192 + 2 * 1040;
  EXPECT_EQ(At<int32_t>(lane2, 0), 2);
  EXPECT_EQ(At<int32_t>(lane2, 184), 0);
  EXPECT_EQ(At<int32_t>(lane2, 324), 0);
  EXPECT_EQ(At<int32_t>(lane2, 16), 2);
  EXPECT_EQ(TextAt(lane2, 20, 16), "north");
  EXPECT_EQ(TextAt(lane2, 36, 16), "");
  EXPECT_EQ(At<int32_t>(lane2, 224), 2);
}

}  // namespace
