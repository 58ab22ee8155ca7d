// The parsed events whose frame adds values around the parse: the reply's
// images held before the parse or copied after it, the entry's source and
// count, the whole repeat word, flags, group, video path, event id and face.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "FramedFillersKit.h"
#include "protocol/events/AccessoryTerminalEvents.h"
#include "protocol/events/AttireEvents.h"
#include "protocol/events/CityManagementEvents.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/GoodsObjectEvents.h"
#include "protocol/events/HumanTraitEvent.h"
#include "protocol/events/IndustrialSiteEvents.h"
#include "protocol/events/InspectionRetailEvents.h"
#include "protocol/events/PersonBehaviourEvents.h"
#include "protocol/events/RegionBehaviourEvents.h"
#include "protocol/events/SceneSensorEvents.h"
#include "protocol/events/TrafficMeasureEvents.h"
#include "protocol/events/TrafficPlateEvents.h"
#include "protocol/events/TrafficViolationEvents.h"
#include "protocol/events/TrafficViolationParsers.h"
#include "protocol/events/VehicleSceneEvents.h"
#include "protocol/events/WaterHazardEvents.h"

namespace {

using evtest::FramedEvents;

TEST_F(FramedEvents, ImagesAreHeldBeforeTheParseOrCopiedAfterIt) {
  auto events = Parse(R"([{"Code":"ManNumDetection","Data":{}},{"Code":"HumanTrait","Data":{}},
      {"Code":"CarDrivingInOut","Data":{}},{"Code":"ViolentThrowDetection","Data":{}},
      {"Code":"AnimalDetection","Data":{}},{"Code":"PlayMobilephone","Data":{}}])");
  ASSERT_EQ(events.size(), 6u);
  const auto& man = As<DEV_EVENT_MANNUM_DETECTION_INFO>(events[0]);
  ASSERT_EQ(man.nImageInfoNum, 2);
  ASSERT_NE(man.pstuImageInfo, nullptr);
  EXPECT_STREQ(man.pstuImageInfo[1].szPath, "/b.jpg");
  const auto& trait = As<DEV_EVENT_HUMAN_TRAIT_INFO>(events[1]);
  EXPECT_EQ(trait.nImageInfoNum, 2);
  EXPECT_EQ(trait.stuImageInfo[1].emType, 5);
  const auto& inOut = As<DEV_EVENT_CAR_DRIVING_IN_OUT_INFO>(events[2]);
  EXPECT_EQ(inOut.nImageInfoNum, 2);
  EXPECT_STREQ(inOut.stuImageInfo[0].szPath, "/a.jpg");
  EXPECT_EQ(As<DEV_EVENT_VIOLENT_THROW_DETECTION_INFO>(events[3]).stuImageInfo[1].nOffset, 3u);
  EXPECT_EQ(As<DEV_EVENT_ANIMAL_DETECTION_INFO>(events[4]).nImageInfoNum, 2);
  const auto& phone = As<DEV_EVENT_PLAY_MOBILEPHONE_INFO>(events[5]);
  EXPECT_STREQ(phone.szVideoPath, "/v.dav");
  ASSERT_EQ(phone.nImageInfoNum, 2);
  EXPECT_EQ(phone.pstuImageInfo[0].nLength, 2u);
}

TEST_F(FramedEvents, NoReplyImagesGiveAnEmptyList) {
  EXPECT_EQ(reply.Deserialize(R"({"params":{"info":{"Events":[{"Code":"ManNumDetection","Data":{}},
      {"Code":"SleepDetect","Data":{}}]}}})", 0), 1);
  auto bare = std::vector<EventListEntry*>(reply.GetEventList().begin(), reply.GetEventList().end());
  ASSERT_EQ(bare.size(), 2u);
  EXPECT_EQ(As<DEV_EVENT_MANNUM_DETECTION_INFO>(bare[0]).nImageInfoNum, 0);
  EXPECT_NE(As<DEV_EVENT_MANNUM_DETECTION_INFO>(bare[0]).pstuImageInfo, nullptr);  // empty, not failed
  EXPECT_EQ(As<DEV_EVENT_SLEEP_DETECT_INFO>(bare[1]).nImageInfoNum, 0);
}

TEST_F(FramedEvents, SourceCountRepeatAndActionOfTheEntry) {
  const std::string device(300, 'd');
  auto events = Parse(R"([{"Code":"ShopPresence","Data":{"Count":4}},
      {"Code":"WasteDumped","Data":{"SourceIndex":6,"SourceDevice":")" + device + R"(","Count":2.5}},
      {"Code":"SpilledMaterialDetection","Data":{"SourceIndex":1,"Extension":{"EventLongID":"long-9"}}},
      {"Code":"FloatingObjectDetection","Action":"Stop","Data":{"SourceDevice":"cam","Count":3}},
      {"Code":"ShipDetection","Data":{"SourceIndex":2}}])");
  ASSERT_EQ(events.size(), 5u);
  const auto& shop = As<DEV_EVENT_SHOP_PRESENCE_INFO>(events[0]);
  EXPECT_EQ(shop.nSourceIndex, -1);
  EXPECT_STREQ(shop.szSourceDevice, "");
  EXPECT_EQ(shop.nOccurrenceCount, 4u);
  const auto& waste = As<DEV_EVENT_WASTE_DUMPED_INFO>(events[1]);
  EXPECT_EQ(waste.nSourceIndex, 6);
  EXPECT_EQ(std::string(waste.szSourceDevice), std::string(259, 'd'));
  EXPECT_EQ(waste.nOccurrenceCount, 0u);  // only an integer counts
  const auto& spilled = As<DEV_EVENT_SPILLED_MATERIAL_DETECTION_INFO>(events[2]);
  EXPECT_EQ(spilled.nSourceIndex, 1);
  EXPECT_STREQ(spilled.szEventLongID, "long-9");
  const auto& floating = As<DEV_EVENT_FLOATING_OBJECT_DETECTION_INFO>(events[3]);
  EXPECT_EQ(floating.nRepeat, 258);  // the whole word
  EXPECT_EQ(floating.nAction, 2);
  EXPECT_EQ(floating.dwSnapFlags, 0x10u);
  EXPECT_STREQ(floating.szSourceDevice, "cam");
  EXPECT_EQ(floating.nOccurrenceCount, 3u);
  const auto& ship = As<DEV_EVENT_SHIP_DETECTION_INFO>(events[4]);
  EXPECT_EQ(ship.nSourceIndex, 2);
  EXPECT_EQ(ship.nRepeat, 258);
  EXPECT_EQ(ship.nAction, 2);  // carried over
}

TEST_F(FramedEvents, FlagsGroupVideoPathAndFace) {
  const std::string path(300, 'p');
  auto events = Parse(R"([{"Code":"FlowBusiness","Data":{}},{"Code":"CityNonMotorParking","Data":{}},
      {"Code":"TrafficVehicleDriveOnLine","Data":{}},
      {"Code":"TrafficChangeLaneContinues","Data":{"GroupID":31,"CountInGroup":2}},
      {"Code":"TrafficOvertakeOnTheRight","Data":{}},{"Code":"TrafficSerpentineChangeLane","Data":{}},
      {"Code":"VehiclePeripheralAlarm","Data":{}},
      {"Code":"ScalperAlarm","Data":{"Face":{"Age":30}}},{"Code":"ScalperAlarm","Data":{}}])",
                      R"("VideoPath":")" + path + R"(",)");
  ASSERT_EQ(events.size(), 9u);
  EXPECT_EQ(As<DEV_EVENT_FLOW_BUSINESS_INFO>(events[0]).dwSnapFlags, 0x10u);
  EXPECT_EQ(As<DEV_EVENT_CITY_NONMOTOR_PARKING_INFO>(events[1]).dwSnapFlags, 0x10u);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_VEHICLE_DRIVE_ON_LINE_INFO>(events[2]).dwSnapFlags, 0x10u);
  const auto& lanes = As<DEV_EVENT_TRAFFIC_CHANGE_LANE_CONTINUES_INFO>(events[3]);
  EXPECT_EQ(lanes.dwSnapFlags, 0x10u);
  EXPECT_EQ(lanes.stuGroupInfo.nGroupID, 31u);
  EXPECT_EQ(lanes.stuGroupInfo.nCountInGroup, 2);
  const auto& overtake = As<DEV_EVENT_TRAFFIC_OVERTAKE_ON_THE_RIGHT_INFO>(events[4]);
  EXPECT_EQ(overtake.stuGroupInfo.nGroupID, 31u);  // the group stays with the list
  EXPECT_EQ(overtake.dwSnapFlags, 0x10u);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_SERPENTINE_CHANGE_LANE_INFO>(events[5]).stuGroupInfo.nGroupID, 31u);
  EXPECT_EQ(std::string(As<DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO>(events[6]).szVideoPath).size(), 255u);
  EXPECT_EQ(As<DEV_EVENT_SCALPER_ALARM_INFO>(events[7]).stuFaceProperties.nAge, 30);
  EXPECT_EQ(As<DEV_EVENT_SCALPER_ALARM_INFO>(events[8]).stuFaceProperties.nAge, 0);  // no "Face": untouched
}

// What the frame adds to each record, read through the field that holds it;
// the notification has two images, flags "Event" and group 9.
template <typename R>
const R& Record(const EventListEntry* e) {
  EXPECT_EQ(e->nRecordSize, sizeof(R));
  return *static_cast<const R*>(e->pRecord);
}
template <typename R>
void HeldImages(const EventListEntry* e) {
  const R& r = Record<R>(e);
  EXPECT_EQ(r.nImageInfoNum, 2);
  EXPECT_EQ(r.stuImageInfo[0].emType, 1);
  EXPECT_STREQ(r.stuImageInfo[1].szPath, "/b.jpg");
}
template <typename R>
void HeapImages(const EventListEntry* e) {
  const R& r = Record<R>(e);
  ASSERT_EQ(r.nImageInfoNum, 2);
  ASSERT_NE(r.pstuImageInfo, nullptr);
  EXPECT_EQ(r.pstuImageInfo[1].nOffset, 3u);
  EXPECT_STREQ(r.pstuImageInfo[0].szPath, "/a.jpg");
}
template <typename R>
void Flags(const EventListEntry* e) {
  EXPECT_EQ(Record<R>(e).dwSnapFlags, 0x10u);
}
template <typename R>
void FlagsAndGroup(const EventListEntry* e) {
  const R& r = Record<R>(e);
  EXPECT_EQ(r.dwSnapFlags, 0x10u);
  EXPECT_EQ(r.stuGroupInfo.nGroupID, 9u);
  EXPECT_EQ(r.stuGroupInfo.nCountInGroup, 1);
}

struct FramedCase {
  const char* name;
  void (*check)(const EventListEntry*);
};
const FramedCase kFramedCases[] = {
    {"CityMotorParking", &Flags<DEV_EVENT_CITY_MOTOR_PARKING_INFO>},
    {"HoldUmbrella", &Flags<DEV_EVENT_HOLD_UMBRELLA_INFO>},
    {"GarbageExposure", &Flags<DEV_EVENT_GARBAGE_EXPOSURE_INFO>},
    {"DustbinOverflow", &Flags<DEV_EVENT_DUSTBIN_OVERFLOW_INFO>},
    {"DoorFrontDirty", &Flags<DEV_EVENT_DOOR_FRONT_DIRTY_INFO>},
    {"TrafficTurnRightOverLine", &Flags<DEV_EVENT_TRAFFIC_TURN_RIGHT_OVER_LINE_INFO>},
    {"WorkClothesDetection", &HeldImages<DEV_EVENT_WORK_CLOTHES_DETECTION_INFO>},
    {"ParkingLotStatusDetection", &HeldImages<DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO>},
    {"SmartKitchenClothesDetection", &HeldImages<DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO>},
    {"NonMotorEntrying", &HeldImages<DEV_EVENT_NON_MOTOR_ENTRYING_INFO>},
    {"ConveyorBlockDetection", &HeldImages<DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO>},
    {"TrashWithoutCoverDetection", &HeldImages<DEV_EVENT_TRASH_WITHOUT_COVER_DETECTION_INFO>},
    {"SleepDetect", &HeapImages<DEV_EVENT_SLEEP_DETECT_INFO>},
    {"TrafficParkingStatistics", &HeapImages<DEV_EVENT_TRAFFIC_PARKING_STATISTICS_INFO>},
    {"ObjectPlacementDetection", &HeapImages<DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO>},
    {"ObjectRemovalDetection", &HeapImages<DEV_EVENT_OBJECT_REMOVAL_DETECTION_INFO>},
    {"TrafficZebraCrossingSpeedy", &FlagsAndGroup<DEV_EVENT_TRAFFIC_ZEBRA_CROSSING_SPEEDY_INFO>},
    {"TrafficTruckOccupied", &FlagsAndGroup<DEV_EVENT_TRAFFIC_TRUCK_OCCUPIED_INFO>},
    {"TrafficSmallDisplacement", &FlagsAndGroup<DEV_EVENT_TRAFFIC_SMALL_DISPLACEMENT_INFO>},
};

TEST_F(FramedEvents, EachFramedCodeTakesTheValuesItsFrameAdds) {
  for (const FramedCase& c : kFramedCases) {
    SCOPED_TRACE(c.name);
    reply.GetEventList().clear();
    auto events = Parse(std::string(R"([{"Code":")") + c.name + R"(","Data":{}}])");
    ASSERT_EQ(events.size(), 1u);
    c.check(events[0]);
    CReqRealPicture::ReleaseEventRecord(events[0]);
    tamblix::FreeBlock(events[0]);
  }
  reply.GetEventList().clear();
}

// An image array that cannot be allocated leaves the record with no images
// and a count of 0; the event still arrives and nothing leaks.
template <typename R>
std::pair<int32_t, const void*> HeapList(const EventListEntry* e) {
  const R& r = Record<R>(e);
  return {r.nImageInfoNum, r.pstuImageInfo};
}
struct HeapListCase {
  const char* name;
  std::pair<int32_t, const void*> (*list)(const EventListEntry*);
};
const HeapListCase kHeapListCases[] = {
    {"ManNumDetection", &HeapList<DEV_EVENT_MANNUM_DETECTION_INFO>},
    {"SleepDetect", &HeapList<DEV_EVENT_SLEEP_DETECT_INFO>},
    {"PlayMobilephone", &HeapList<DEV_EVENT_PLAY_MOBILEPHONE_INFO>},
    {"TrafficParkingStatistics", &HeapList<DEV_EVENT_TRAFFIC_PARKING_STATISTICS_INFO>},
    {"ObjectPlacementDetection", &HeapList<DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO>},
    {"ObjectRemovalDetection", &HeapList<DEV_EVENT_OBJECT_REMOVAL_DETECTION_INFO>},
};

TEST_F(FramedEvents, AFailedImageArrayLeavesACountOfZero) {
  for (const HeapListCase& c : kHeapListCases) {
    SCOPED_TRACE(c.name);
    bool sawFailedArray = false;
    // Transfer, entry and record come first; some allocation after them is
    // the image array.
    for (int64_t n = 1; n <= 6; ++n) {
      tamblix::HeapBlockHook local;
      local.FailNth(n);
      std::string text = evtest::Notification(std::string(R"([{"Code":")") + c.name + R"(","Data":{}}])");
      reply.Deserialize(text.c_str(), 0);
      local.FailNth(0);
      for (EventListEntry* e : reply.GetEventList()) {
        auto list = c.list(e);
        EXPECT_TRUE(list.first == 0 || list.first == 2) << n;
        EXPECT_EQ(list.first == 0, list.second == nullptr) << n;
        if (list.first == 0) sawFailedArray = true;
        CReqRealPicture::ReleaseEventRecord(e);
        tamblix::FreeBlock(e);
      }
      reply.GetEventList().clear();
      EXPECT_EQ(local.LiveBlocks(), 0) << n;
    }
    EXPECT_TRUE(sawFailedArray);
  }
}

}  // namespace
