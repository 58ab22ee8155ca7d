// The crowd, region and object detection records and the vehicle
// recognition, sales, panorama, motion, temperature and door records the
// event list fills itself: lists cut to their maxima, the region readers,
// the group the list carries on, the reply's images, and the POS item list
// bounded by the library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventTestKit.h"
#include "FramedFillersKit.h"
#include "LogCapture.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/DetectionSceneEvents.h"
#include "protocol/events/SceneSensorEvents.h"
#include "protocol/events/TrafficParkingSpeedEvents.h"
#include "protocol/events/VehicleSalesEvents.h"

namespace {

using evtest::FramedEvents;

std::string Repeated(const std::string& item, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + item;
  return out;
}

// A block that cannot be had says so in the library's log under the source
// and line its readers know. Allocations: the transfer record, the entry, the
// record, then its list.
TEST_F(FramedEvents, AllocationFailuresAreLoggedAtTheirOwnLines)
{
    const struct
    {
        const char* event;
        int failing;
        const char* logged;
    } cases[] = {
        {R"({"Code":"DensityDetection","Data":{}})", 3,
         "ReqRealPicture:12992]New DEV_EVENT_DENSITYDETECTION_INFO struct failed."},
        {R"({"Code":"ObjectDetection","Data":{"Objects":[{"ObjectID":1}]}})", 4,
         "ReqRealPicture:8329]New pstObjectInfo Failed"},
        {R"({"Code":"POSExchange","Data":{"ItemList":[{"Name":"tea"}]}})", 4,
         "ReqRealPicture:19223]New pstItemList Failed"},
    };
    for (const auto& c : cases) {
        const std::string text = evtest::Notification(std::string("[") + c.event + "]");
        tamblixtest::LogCapture log;
        ASSERT_TRUE(log.Open());
        CReqRealPicture r;
        r.operationCode = kEventReplySubType;
        {
            tamblix::HeapBlockHook local;
            local.FailNth(c.failing);
            EXPECT_EQ(r.Deserialize(text.c_str(), 0), 1);
        }
        const std::string logged = log.Text();
        EXPECT_NE(logged.find(c.logged), std::string::npos) << c.logged << "\n" << logged;
        for (EventListEntry* e : r.GetEventList()) {
            CReqRealPicture::ReleaseEventRecord(e);
            tamblix::FreeBlock(e);
        }
        r.GetEventList().clear();
    }
}

TEST_F(FramedEvents, CrowdListsAreCutAndTheMaskKeepsTwoBits) {
  auto events = Parse(R"([{"Code":"CrowdDetection","Action":"Start","Data":{"AlarmMask":6,"Name":"hall",
        "CrowdList":[)" + Repeated(R"({"Center":[10,20],"Radius":5})", 7) + R"(],
        "RegionList":[{"RegionID":4,"PeopleNum":30,"Name":"gate","DetectRegion":[[1,2],[3],[5,6]]}],
        "CrowdRectList":[{"Rect":[[1,2],[3,4]]}],"GlobalPeopleNum":99,"Extension":{"EventLongID":"e-1"}}},
      {"Code":"CrowdDetection","Data":{"AlarmMask":12,"CrowdList":{"a":1}}}])");
  ASSERT_EQ(events.size(), 2u);
  const auto& crowd = As<DEV_EVENT_CROWD_DETECTION_INFO>(events[0]);
  EXPECT_EQ(crowd.nAlarmMask, 2);
  EXPECT_EQ(crowd.nAction, 1);
  EXPECT_STREQ(crowd.szName, "hall");
  EXPECT_EQ(crowd.nCrowdListCount, 5);
  EXPECT_EQ(crowd.stuCrowdList[4].stuCenter.y, 20);
  EXPECT_EQ(crowd.stuCrowdList[4].nRadius, 5u);
  ASSERT_EQ(crowd.nRegionListCount, 1);
  EXPECT_EQ(crowd.stuRegionList[0].nPeopleNum, 30u);
  EXPECT_STREQ(crowd.stuRegionList[0].szName, "gate");
  EXPECT_EQ(crowd.stuRegionList[0].nPointNum, 2);
  EXPECT_EQ(crowd.stuRegionList[0].stuRegion[1].x, 5);
  EXPECT_EQ(crowd.nCrowdRectCount, 1);
  EXPECT_EQ(crowd.stuCrowdRectList[0].stuPoints[1].y, 4);
  EXPECT_EQ(crowd.nGlobalPeopleNum, 99u);
  EXPECT_STREQ(crowd.szExtension, "e-1");
  ASSERT_EQ(crowd.nImageInfoNum, 2);
  EXPECT_STREQ(crowd.pstuImageInfo[0].szPath, "/a.jpg");
  const auto& other = As<DEV_EVENT_CROWD_DETECTION_INFO>(events[1]);
  EXPECT_EQ(other.nAlarmMask, 0);
  EXPECT_EQ(other.nCrowdListCount, 0);  // an object is no list
}

// An event delivered without pictures still gets its (empty) picture list: a
// null list would read as a failed allocation. The parking record, whose
// readers take a null list as no pictures, gets none.
TEST_F(FramedEvents, NoPicturesGiveAnEmptyListNotANullOne) {
  const char* text = R"({"method":"client.notifyEventStream","params":{"info":{"Channel":3,
      "Events":[{"Code":"CrowdDetection","Data":{"Name":"hall"}},{"Code":"PhoneCallDetect","Data":{}},
                {"Code":"TrafficParkingSpaceParking","Data":{}}]}}})";
  ASSERT_EQ(reply.Deserialize(text, 0), 1);
  std::vector<EventListEntry*> events(reply.GetEventList().begin(), reply.GetEventList().end());
  ASSERT_EQ(events.size(), 3u);
  const auto& parking = As<DEV_EVENT_TRAFFIC_PARKING_SPACE_PARKING_INFO>(events[2]);
  EXPECT_EQ(parking.nImageInfoNum, 0);
  EXPECT_EQ(parking.pstuImageInfo, nullptr);
  const auto& crowd = As<DEV_EVENT_CROWD_DETECTION_INFO>(events[0]);
  EXPECT_STREQ(crowd.szName, "hall");
  EXPECT_EQ(crowd.nImageInfoNum, 0);
  EXPECT_NE(crowd.pstuImageInfo, nullptr);
  const auto& phone = As<DEV_EVENT_PHONE_CALL_DETECT_INFO>(events[1]);
  EXPECT_EQ(phone.nImageInfoNum, 0);
  EXPECT_NE(phone.pstuImageInfo, nullptr);
  // The fixture's end checks that both empty lists were given back.
}

TEST_F(FramedEvents, RegionReadersAndTheGroupTheBannerLeaves) {
  std::string points;
  for (int i = 0; i < 25; ++i) points += std::string(i ? "," : "") + (i == 2 ? "[7]" : "[" + std::to_string(i) + ",1]");
  std::string nullThird = "[[1,1],[2,2],null,[4,4]]";
  auto events = Parse(R"([{"Code":"BannerDetection","Data":{"DetectRegion":[)" + points + R"(],"GroupID":41,
        "Objects":[)" + Repeated(R"({"ObjectID":3})", 40) + R"(],"Count":2.5,"PresetID":6,"Class":"Traffic"}},
      {"Code":"PramDetection","Data":{"DetectRegion":)" + nullThird + R"(,"Class":"Normal","GroupID":5,"RuleID":8}},
      {"Code":"GenerateGraphDetection","Data":{}},{"Code":"ElevatorAbnormal","Data":{"Direction":[[1,2],[3,4]]}},
      {"Code":"QueueStayDetection","Data":{"DetectRegion":[[65535,2],[3]],"Objects":[{"ObjectID":1}]}}])");
  ASSERT_EQ(events.size(), 5u);
  const auto& banner = As<DEV_EVENT_BANNER_DETECTION_INFO>(events[0]);
  EXPECT_EQ(banner.nDetectRegionNum, 19);
  EXPECT_EQ(banner.stuDetectRegion[2].x, 3);  // the short element leaves no gap
  EXPECT_EQ(banner.nObjectNum, 32);
  EXPECT_EQ(banner.nCount, 0);  // only an integer
  EXPECT_EQ(banner.nPresetID, 6);
  EXPECT_EQ(banner.emClass, 6);  // "Traffic" in the analysis class table
  EXPECT_EQ(banner.stuGroupInfo.nGroupID, 41u);
  EXPECT_EQ(banner.stuGroupInfo.nCountInGroup, 0);  // read whether given or not
  const auto& pram = As<DEV_EVENT_PRAM_DETECTION_INFO>(events[1]);
  EXPECT_EQ(pram.nDetectRegionNum, 4);
  EXPECT_EQ(pram.stuDetectRegion[2].x, 0);
  EXPECT_EQ(pram.stuDetectRegion[3].y, 4);
  EXPECT_EQ(pram.emClass, 7);
  EXPECT_EQ(pram.nGroupID, 5);
  EXPECT_EQ(pram.nRuleID, 8u);
  // The list's group: the pram's "GroupID" as the frame read it (the pram's
  // filler does not touch it).
  EXPECT_EQ(As<DEV_EVENT_GENERATE_GRAPH_DETECTION_INFO>(events[2]).stuGroupInfo.nGroupID, 5u);
  const auto& elevator = As<DEV_EVENT_ELEVATOR_ABNORMAL_INFO>(events[3]);
  EXPECT_EQ(elevator.stuDirection[1].x, 3);
  EXPECT_EQ(elevator.nImageInfoNum, 2);
  const auto& queue = As<DEV_EVENT_QUEUE_STAY_DETECTION_INFO>(events[4]);
  EXPECT_EQ(queue.nDetectRegionNum, 2);
  EXPECT_EQ(queue.stuDetectRegion[0].x, -1);  // every element read, unsigned, cut to 16 bits
  EXPECT_EQ(queue.stuDetectRegion[1].x, 3);
  EXPECT_EQ(queue.nObjectNum, 1);
}

TEST_F(FramedEvents, PhoneQueueHotSpotFireAndRoadRecords) {
  auto events = Parse(R"([{"Code":"PhoneCallDetect","Data":{"Object":{"SerialUUID":"first"},
        "Objects":[{"SerialUUID":"a"},{"SerialUUID":"b"},{"SerialUUID":"c"}]}},
      {"Code":"QueueNumDetection","Data":{"ManList":[{"BoudingBox":[1,2,3,4],"Stature":170},
        {"BoudingBox":[1,2,3,4,5]},{"BoundingBox":[1,2,3,4]}],"AreaID":3}},
      {"Code":"HotSpotWarning","Data":{"TemperatureUnit":"Kelvin","Point":[3,4],"HotSpotValue":71.5}},
      {"Code":"HotSpotWarning","Data":{"TemperatureUnit":"Fahrenheit"}},
      {"Code":"FireWarning","Data":{"PicType":"Detail","IsLeaveFireDetect":true,"FSID":12}},
      {"Code":"RoadBlock","Data":{"BoundingBox":[5,6,7],"Class":"Traffic","Name":7}},
      {"Code":"SmokingDetect","Data":{"Image":[{"Type":"ThumImage"}]}},
      {"Code":"WalkDetection","Data":{"PresetID":-4,"Class":"Traffic"}}])");
  ASSERT_EQ(events.size(), 8u);
  const auto& phone = As<DEV_EVENT_PHONE_CALL_DETECT_INFO>(events[0]);
  EXPECT_EQ(phone.nSerialUUIDCount, 3);
  EXPECT_STREQ(phone.szSerialUUID[0], "a");
  EXPECT_EQ(phone.nImageInfoNum, 2);
  const auto& queue = As<DEV_EVENT_QUEUE_NUM_DETECTION_INFO>(events[1]);
  ASSERT_EQ(queue.nManCount, 3);
  EXPECT_EQ(queue.stuManList[0].stuBoundingBox.v[3], 4);
  EXPECT_EQ(queue.stuManList[0].nStature, 170);
  EXPECT_EQ(queue.stuManList[1].stuBoundingBox.v[0], 0);  // five members: no box
  EXPECT_EQ(queue.stuManList[2].stuBoundingBox.v[0], 0);  // "BoundingBox" is not the member read
  EXPECT_EQ(queue.nAreaID, 3u);
  const auto& hot = As<DEV_EVENT_HOT_SPOT_WARNING_INFO>(events[2]);
  EXPECT_EQ(hot.nTemperatureUnit, 0);
  EXPECT_EQ(hot.stuPoint.y, 4);
  EXPECT_FLOAT_EQ(hot.fHotSpotValue, 71.5f);
  EXPECT_EQ(As<DEV_EVENT_HOT_SPOT_WARNING_INFO>(events[3]).nTemperatureUnit, 2);
  const auto& fire = As<DEV_EVENT_FIRE_WARNING_INFO>(events[4]);
  EXPECT_EQ(fire.nPicType, 3);
  EXPECT_EQ(fire.bIsLeaveFireDetect, 1);
  EXPECT_EQ(fire.nFSID, 12u);
  EXPECT_EQ(fire.stuGroupInfo.nGroupID, 9u);
  const auto& road = As<DEV_EVENT_ROAD_BLOCK_INFO>(events[5]);
  EXPECT_EQ(road.stuBoundingBox.v[2], 7);
  EXPECT_EQ(road.stuBoundingBox.v[3], 0);
  EXPECT_EQ(road.emClass, 6);
  EXPECT_STREQ(road.szName, "");
  const auto& smoking = As<DEV_EVENT_SMOKING_DETECT_INFO>(events[6]);
  EXPECT_EQ(smoking.nImageInfoNum, 2);  // the reply's images
  EXPECT_EQ(smoking.stuImageInfo[1].emType, 5);
  const auto& walk = As<DEV_EVENT_WALK_DETECTION_INFO>(events[7]);
  EXPECT_EQ(walk.nPresetID, -4);
  EXPECT_EQ(walk.emClass, 6);
}

// The smoking record's embedded pictures are the reply's: none of the Data's
// own "Image" entries stay behind the reply's count.
TEST_F(FramedEvents, SmokingPicturesAreTheReplysOnly) {
  const std::string data = R"({"Image":[{"Type":"ThumImage","Path":"/d1"},{"Type":"ThumImage","Path":"/d2"},
      {"Type":"ThumImage","Path":"/d3"}]})";
  auto events = Parse(R"([{"Code":"SmokingDetect","Data":)" + data + "}]");
  ASSERT_EQ(events.size(), 1u);
  const auto& two = As<DEV_EVENT_SMOKING_DETECT_INFO>(events[0]);
  EXPECT_EQ(two.nImageInfoNum, 2);
  EXPECT_STREQ(two.stuImageInfo[1].szPath, "/b.jpg");
  EXPECT_STREQ(two.stuImageInfo[2].szPath, "");

  const std::string bare = R"({"method":"client.notifyEventStream","params":{"info":{"Channel":3,
      "Events":[{"Code":"SmokingDetect","Data":)" + data + "}]}}}";
  ASSERT_EQ(reply.Deserialize(bare.c_str(), 0), 1);
  ASSERT_EQ(reply.GetEventList().size(), 2u);
  const auto& none = As<DEV_EVENT_SMOKING_DETECT_INFO>(reply.GetEventList().back());
  EXPECT_EQ(none.nImageInfoNum, 0);
  EXPECT_STREQ(none.stuImageInfo[0].szPath, "");
  EXPECT_STREQ(none.stuImageInfo[1].szPath, "");
}

TEST_F(FramedEvents, VehicleRecognitionCutsItsListsAndSeats) {
  auto events = Parse(R"([{"Code":"VehicleRecognition","Data":{"Object":{"Country":"DE"},
        "Vehicle":{"Action":"Disappear","MainSeat":{"SafeBelt":258,"SunShade":1},"MainFace":[1,2,3,4],
          "SlaveSeat":{"DriverCalling":1},"VehicleAttachs":[)" + Repeated(R"({"Type":"Pendant","BoundingBox":[1,3,2,4]})", 9) + R"(]},
        "CarCandidate":[)" + Repeated(R"({"Vehicle":{"PlateNumber":"AB"}})", 60) + R"(],"CommInfo":{"Country":"DE"}}}])",
                      R"("FilePath":"/p.jpg",)");
  ASSERT_EQ(events.size(), 1u);
  const auto& car = As<DEV_EVENT_VEHICLE_RECOGNITION_INFO>(events[0]);
  EXPECT_EQ(car.nChannelID, 3);
  EXPECT_EQ(car.emAction, 2);
  EXPECT_EQ(car.stuMainSeat.bySafeBelt, 2);
  EXPECT_EQ(car.stuMainSeat.bySunShade, 1);
  EXPECT_EQ(car.stuMainFace.v[3], 4);
  EXPECT_EQ(car.stuSlaveSeat.byDriverCalling, 1);
  EXPECT_EQ(car.nVehicleAttachCount, 8);
  EXPECT_EQ(car.stuVehicleAttachs[7].emType, 2);
  EXPECT_EQ(car.nCarCandidateCount, 50);
  EXPECT_STREQ(car.stuCarCandidates[49].szPlateNumber, "AB");
  EXPECT_STREQ(car.szCountry, "DE");
  ASSERT_NE(car.stuCommInfo.filePath, nullptr);  // the reply's paths, copied
  EXPECT_STREQ(car.stuCommInfo.filePath, "/p.jpg");
}

TEST_F(FramedEvents, PosItemsAreBoundedAndFreed) {
  std::string many = Repeated(R"({"Name":"tea","Price":1.5,"Quantity":2,"Amount":3,"Unit":"cup"})", 1500);
  auto events = Parse(R"([{"Code":"POSExchange","Action":"Start","Data":{"DealNum":"D-1","CardID":"C-2",
        "ItemList":[)" + many + R"(],"Rect":[1,2,3,4],"FrontColor":[255,0,0,0],"FontSize":12}},
      {"Code":"POSExchange","Data":{"ItemList":[]}},{"Code":"POSExchange","Data":{"ItemList":"x"}}])");
  ASSERT_EQ(events.size(), 3u);
  const auto& pos = As<DEV_EVENT_POS_EXCHANGE_INFO>(events[0]);
  EXPECT_STREQ(pos.szDealNum, "D-1");
  EXPECT_STREQ(pos.szCardID, "C-2");
  ASSERT_EQ(pos.nItemCount, 1024);  // the library's bound on a device's list
  ASSERT_NE(pos.pItemList, nullptr);
  EXPECT_STREQ(pos.pItemList[1023].szName, "tea");
  EXPECT_EQ(pos.pItemList[0].dbPrice, 1.5);
  EXPECT_STREQ(pos.pItemList[0].szUnit, "cup");
  EXPECT_EQ(pos.stuRect.v[2], 3);
  EXPECT_EQ(pos.stuFrontColor.v[0], 255);
  EXPECT_EQ(pos.nFontSize, 12u);
  EXPECT_EQ(As<DEV_EVENT_POS_EXCHANGE_INFO>(events[1]).nItemCount, 0);
  EXPECT_EQ(As<DEV_EVENT_POS_EXCHANGE_INFO>(events[1]).pItemList, nullptr);
  EXPECT_EQ(As<DEV_EVENT_POS_EXCHANGE_INFO>(events[2]).pItemList, nullptr);
}

TEST_F(FramedEvents, PanoramaMotionTemperatureAndPassChange) {
  auto events = Parse(R"([{"Code":"PanoramaShot","Data":{"StationID":"s1","PictureID":"p1","Time":"2024-01-02 03:04:05.6",
        "Pitch":-3,"Heading":90,"TriggerSource":"FireWarning","FSID":4,"BoundingBox":[1,2,3,4]}},
      {"Code":"SmartMotionHuman","Data":{"WindowId":[1,2,3,4,5],"RegionName":["a","b","c"],
        "object":[{"HumanID":7,"Rect":[1,2,3,4]}]}},
      {"Code":"SmartMotionVehicle","Data":{"object":[{"HumanID":7}]}},
      {"Code":"AnatomyTempDetect","Data":{"ManTempInfo":{"IsMask":3,"Sex":"Woman","HighTemp":37.5,"IsOverTemp":true,
        "ObjectID":11,"BoundingBox":[1,2,3,4],"TempUnit":2,"IsUnderTemp":true,"Offset":12,"Length":13,
        "TherBoundingBox":[5,6,7,8],"Age":14,"IndexInData":15},"Class":"Traffic","PresetID":16,
        "VisSceneImage":{"Offset":5,"Length":17,"Width":18,"Height":19,"IndexInData":2},
        "ThermalSceneImage":{"Offset":20,"Length":21,"Width":22,"Height":23,"IndexInData":24},
        "Sequence":25,"EventRelevanceID":26,"IsFaceRecognition":true}},
      {"Code":"AnatomyTempDetect","Data":{"ManTempInfo":{"IsMask":2}}},
      {"Code":"AnatomyTempDetect","Data":{"ManTempInfo":{"IsMask":"2"}}},
      {"Code":"PassChange","Data":{"PresetID":2,"GroupID":-1,"PictureType":"Real"}}])");
  ASSERT_EQ(events.size(), 7u);
  const auto& shot = As<DEV_EVENT_PANORAMA_SHOT_INFO>(events[0]);
  EXPECT_STREQ(shot.szStationID, "s1");
  EXPECT_EQ(shot.stuTime.year, 2024);
  EXPECT_EQ(shot.nPitch, -3);
  EXPECT_EQ(shot.nTriggerSource, 2);
  EXPECT_EQ(shot.stuBoundingBox.v[3], 4);
  const auto& human = As<DEV_EVENT_SMART_MOTION_HUMAN_INFO>(events[1]);
  EXPECT_EQ(human.nRegionCount, 3u);
  EXPECT_EQ(human.stuRegions[2].nWindowId, 3u);
  EXPECT_STREQ(human.stuRegions[2].szRegionName, "c");
  EXPECT_EQ(human.nObjectNum, 1u);
  EXPECT_EQ(human.stuObjects[0].nObjectID, 7u);
  EXPECT_EQ(As<DEV_EVENT_SMART_MOTION_VEHICLE_INFO>(events[2]).stuObjects[0].nObjectID, 0u);
  const auto& temp = As<DEV_EVENT_ANATOMY_TEMP_DETECT_INFO>(events[3]);
  EXPECT_EQ(temp.nIsMask, 0);
  EXPECT_EQ(temp.nSex, 2);
  EXPECT_EQ(temp.dHighTemp, 37.5);
  EXPECT_EQ(temp.bIsOverTemp, 1);
  EXPECT_EQ(temp.stuVisSceneImage.offset, 5u);
  EXPECT_EQ(temp.stuVisSceneImage.indexInData, 2u);
  // Every other member under its own key.
  EXPECT_EQ(temp.nPresetID, 16);
  EXPECT_EQ(temp.nObjectID, 11u);
  EXPECT_EQ(temp.stuBoundingBox.v[3], 4);
  EXPECT_EQ(temp.nTempUnit, 2u);
  EXPECT_EQ(temp.bIsUnderTemp, 1);
  EXPECT_EQ(temp.nOffset, 12u);
  EXPECT_EQ(temp.nLength, 13u);
  EXPECT_EQ(temp.stuTherBoundingBox.v[0], 5);
  EXPECT_EQ(temp.nAge, 14u);
  EXPECT_EQ(temp.nIndexInData, 15u);
  EXPECT_EQ(temp.stuVisSceneImage.length, 17u);
  EXPECT_EQ(temp.stuVisSceneImage.width, 18u);
  EXPECT_EQ(temp.stuVisSceneImage.height, 19u);
  EXPECT_EQ(temp.stuThermalSceneImage.offset, 20u);
  EXPECT_EQ(temp.stuThermalSceneImage.length, 21u);
  EXPECT_EQ(temp.stuThermalSceneImage.width, 22u);
  EXPECT_EQ(temp.stuThermalSceneImage.height, 23u);
  EXPECT_EQ(temp.stuThermalSceneImage.indexInData, 24u);
  EXPECT_EQ(temp.nSequence, 25u);
  EXPECT_EQ(temp.nEventRelevanceID, 26u);
  EXPECT_EQ(temp.bIsFaceRecognition, 1);
  EXPECT_NE(temp.emClass, 0);
  EXPECT_EQ(temp.nImageInfoNum, 2);
  EXPECT_EQ(As<DEV_EVENT_ANATOMY_TEMP_DETECT_INFO>(events[4]).nIsMask, 2);
  EXPECT_EQ(As<DEV_EVENT_ANATOMY_TEMP_DETECT_INFO>(events[5]).nIsMask, 0);
  const auto& pass = As<DEV_EVENT_PASS_CHANGE_INFO>(events[6]);
  EXPECT_EQ(pass.nPresetID, 2);
  EXPECT_EQ(pass.nGroupID, -1);
  EXPECT_EQ(pass.nPictureType, 2);
}

// 773 has no event name, so no device text reaches it; its filler is still
// registered and fills the record from the frame's values.
TEST_F(FramedEvents, OpenStatusTakesTheRealTimeOnlyWhenGiven) {
  EventFiller fill = FindEventFiller(773);
  ASSERT_NE(fill, nullptr);
  Json::Value data = J(R"({"SN":"door-1","Status":"CloseAlways"})");
  EventGroupInfo group{};
  EventFrameValues v{};
  v.data = &data;
  v.group = &group;
  v.action = 1;
  v.header.nChannelID = 2;
  for (int real = 0; real < 2; ++real) {
    v.hasRealUtc = real;
    v.realUtc = DateTimeEx{2024, 1, 2, 3, 4, 5, 600, 0, 0};
    EventListEntry* entry = tamblix::AllocRecord<EventListEntry>();
    entry->nEventCode = 773;
    ASSERT_TRUE(fill(reply, entry, v));
  }
  auto events = std::vector<EventListEntry*>(reply.GetEventList().begin(), reply.GetEventList().end());
  ASSERT_EQ(events.size(), 2u);
  const auto& without = As<DEV_EVENT_OPEN_STATUS_INFO>(events[0]);
  EXPECT_STREQ(without.szSN, "door-1");
  EXPECT_EQ(without.nStatus, 3);
  EXPECT_EQ(without.nAction, 1);
  EXPECT_EQ(without.bRealUTC, 0);
  EXPECT_TRUE(evtest::ZeroAt(&without.stuRealUTC, 0, sizeof without.stuRealUTC));
  EXPECT_EQ(As<DEV_EVENT_OPEN_STATUS_INFO>(events[1]).stuRealUTC.millisecond, 600);
}

}  // namespace
