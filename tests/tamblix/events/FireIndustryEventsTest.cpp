// Fog, fire-lane, project fire and smoke, fire-passage, fire-door and
// extinguisher, water-quality, water-speed, leakage and thermal records;
// conveyor-belt, industrial-site and inspection records. Pointer-free records
// by offset, the others by field.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "AnalysisEventTestKit.h"
#include "Utils/EventTypeRegistry.h"
#include "protocol/events/FireSafetyEvents.h"
#include "protocol/events/IndustrialSiteEvents.h"

namespace {

using evtest::At;
using evtest::EventFrameInputs;
using evtest::Parsed;
using evtest::Record;
using evtest::TextAt;
using evtest::ZeroAt;

// n copies of `element`; an "ObjectID" counts up from the element's own, so
// the slot each copy lands in shows.
Json::Value Repeat(const std::string& element, int n) {
  // The text is parsed anew for each copy, so the copies share no state. With {"ObjectID":1} and n
  // = 70 the IDs run 1 to 70, and slot 63 then holds 64; a test on a capped list reads that last
  // slot to show that the first entries were kept.
  Json::Value list(Json::arrayValue);
  for (int i = 0; i < n; ++i) {
    Json::Value e = J(element);
    // The isObject() check has to come first, since JsonCpp's isMember() accepts only an object or
    // null. Elements such as the bare number 1, or objects without the key, go in unchanged, so
    // with those only the count and a filled last slot can be checked.
    if (e.isObject() && e.isMember("ObjectID")) e["ObjectID"] = e["ObjectID"].asInt() + i;
    list.append(e);
  }
  return list;
}

// Fire safety, fog and water.

TEST(Fog, GroupMembersOnlyWhenIntegersAndTheReplysGroupFollows) {
  // One set of frame inputs is passed to all three parses that follow, because the parser writes
  // the group back into it. With a fresh set per parse, the reset by the second event could not be
  // seen.
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_FOG_DETECTION_INFO> first("FogDetection", J(R"({"GroupID":5,"CountInGroup":2,"IndexInGroup":1,
      "Class":"Traffic","PresetID":3,"PresetName":"hill","EventType":"Real","Fog":{"FogLevel":"Orange"}})"), in);
  const void* p = first.get();
  EXPECT_EQ(TextAt(p, 8, 128), "rule one");  // name from the frame
  EXPECT_EQ(At<int32_t>(p, 184), 6);         // analysis class table
  EXPECT_EQ(At<int32_t>(p, 188), 5);
  EXPECT_EQ(At<int32_t>(p, 192), 2);
  EXPECT_EQ(At<int32_t>(p, 196), 1);
  EXPECT_EQ(At<int32_t>(p, 200), 3);
  EXPECT_EQ(TextAt(p, 204, 128), "hill");
  EXPECT_EQ(At<int32_t>(p, 332), 1);
  EXPECT_EQ(At<int32_t>(p, 336), 4);
  // The group is stored twice in the record: as plain integers at 188, 192 and 196, and again in a
  // group block at 848, where the count and the index are single bytes and the ID sits 40 bytes
  // in.
  EXPECT_EQ(At<uint32_t>(p, 848 + 40), 5u);
  EXPECT_EQ(At<uint8_t>(p, 848), 2);
  EXPECT_EQ(At<uint8_t>(p, 849), 1);
  EXPECT_EQ(in.group.nGroupID, 5u);

  // The next fog event of the reply without group members resets both.
  Parsed<DEV_EVENT_FOG_DETECTION_INFO> next("FogDetection", J(R"({"GroupID":"7","EventType":"alarm"})"), in);
  p = next.get();
  EXPECT_EQ(At<int32_t>(p, 188), 0);  // a text is no integer
  EXPECT_EQ(At<uint32_t>(p, 848 + 40), 0u);
  EXPECT_EQ(At<uint8_t>(p, 848), 0);
  EXPECT_EQ(in.group.nGroupID, 0u);
  // The lower-case "alarm" finds no entry and gives 0, where "Real" gave 1 above. The lookup does
  // not fold case.
  EXPECT_EQ(At<int32_t>(p, 332), 0);
  EXPECT_EQ(At<int32_t>(p, 336), 0);  // no "Fog"

  // Integers past the signed 32-bit range are integers too: their low 32 bits.
  Parsed<DEV_EVENT_FOG_DETECTION_INFO> wide("FogDetection",
                                           J(R"({"GroupID":3000000000,"CountInGroup":4294967299,"IndexInGroup":2.0})"), in);
  p = wide.get();
  // Read as unsigned on purpose: the same four bytes read as int32_t would be -1294967296.
  EXPECT_EQ(At<uint32_t>(p, 188), 3000000000u);
  // 4294967299 is 2^32 + 3, so the low 32 bits are 3. The byte-sized count in the group block
  // below ends up as 3 too.
  EXPECT_EQ(At<int32_t>(p, 192), 3);
  EXPECT_EQ(At<int32_t>(p, 196), 0);  // a real is no integer
  EXPECT_EQ(in.group.nGroupID, 3000000000u);
  EXPECT_EQ(At<uint8_t>(p, 848), 3);

  Parsed<DEV_EVENT_FOG_DETECTION_INFO> fromData("FogDetection name from Data", J(R"({"Name":"own"})"));
  // A "Name" in the data wins over the frame's "rule one", which the first record fell back to.
  EXPECT_EQ(TextAt(fromData.get(), 8, 128), "own");
}

// Checks which members come from the event's data and which from the frame. The data lists no
// image array, so the three images counted here can only be those of the typical frame inputs,
// while the scene image and the group come from the data.
TEST(FireLane, SceneFlagStatesReplyImagesAndTheGroup) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Json::Value data = J(R"({"Name":"lane","Sequence":4,"RuleID":2,"SceneImage":{"Offset":7,"FilePath":"/s.jpg"},
      "MoveState":"Leave","OilCapState":"Close","Vehicle":{"ObjectID":9},"NonMotor":{"ObjectID":3},"GroupID":12})");
  // Seventy copies against 64 slots, with IDs 1 to 70. Those numbered 65 to 70 must not be stored
  // or counted.
  data["Objects"] = Repeat(R"({"ObjectID":1})", 70);
  Parsed<DEV_EVENT_FIRE_LANE_DETECTION_INFO> r("FireLaneDetection", data, in);
  EXPECT_STREQ(r->szName, "lane");
  EXPECT_EQ(r->nObjectNum, 64);
  EXPECT_EQ(r->stuObjects[63].objectId, 64);  // the 64th copy, the rest dropped
  EXPECT_EQ(r->bSceneImage, 1);
  EXPECT_EQ(r->stuSceneImage.offset, 7u);
  EXPECT_STREQ(r->stuSceneImage.filePath, "/s.jpg");
  EXPECT_EQ(r->emMoveState, 2);
  EXPECT_EQ(r->emOilCapState, 2);
  EXPECT_EQ(r->stuVehicle.objectId, 9);
  EXPECT_EQ(r->bNonMotor, 1);
  EXPECT_EQ(r->nImageInfoNum, 3);
  EXPECT_EQ(r->stuImageInfo[2].nOffset, 2000u);
  EXPECT_STREQ(r->stuImageInfo[2].szPath, "/pic/part.jpg");
  EXPECT_EQ(r->stuGroupInfo.nGroupID, 12u);
  EXPECT_EQ(r->stuGroupInfo.nCountInGroup, 0);  // read always

  Parsed<DEV_EVENT_FIRE_LANE_DETECTION_INFO> bare("FireLaneDetection", J("{}"));
  // The two flags are what tells a missing object from one that was sent with zero values, as the
  // image and object fields alone would look the same in both cases.
  EXPECT_EQ(bare->bSceneImage, 0);
  EXPECT_EQ(bare->bNonMotor, 0);
}

// The project codes of the fire and smoke alarms and the fire passages are
// 32-bit; the registry names them, and their records release by them.
TEST(ProjectCodes, RegistryNamesAndReleaseByTheFullCode) {
  // The codes need more than 16 bits. Cut to its low 16 bits, 0x1000001 would be 1, so a code must
  // be carried at full width from the lookup through to the release.
  EXPECT_EQ(EventTypeFromName("HYFireDetection"), 0x1000001);
  EXPECT_EQ(EventTypeFromName("HYSmogDetection"), 0x1000002);
  EXPECT_EQ(EventTypeFromName("InFirePassageDetection"), 0x1000003);
  EXPECT_EQ(EventTypeFromName("OutFirePassageDetection"), 0x1000004);
  EXPECT_EQ(EventTypeFromName("ManLeavingDetection"), 0x1000005);

  // Owned buffers sit in the vehicle record and CommInfo; releasing by the
  // full code frees them (by the low bits it would take another record).
  tamblix::HeapBlockHook hook;
  {
    // The inner block ends the record's life before the last count is taken, and the hook is
    // declared outside it so that it outlives the record and sees the release.
    Parsed<DEV_EVENT_HY_FIRE_DETECTION_INFO> r("HYFireDetection", J(R"({"Vehicle":{"Image":{"FilePath":"/v.jpg"}},
        "CommInfo":{"Drivers":[{"Image":{"FilePath":"/d.jpg"}}]}})"));
    EXPECT_EQ(r->stuCommInfo.driverCount, 1);
    // Without this check the final zero would prove little, as it would also hold if the parse had
    // allocated nothing.
    EXPECT_GT(hook.LiveBlocks(), 1);
  }
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

// One text feeds both the fire and the smoke record, so the members they share are shown to be
// read alike. A third record then takes lists of the wrong length and values out of range.
TEST(HYFireAndSmog, MembersWhenPresentRegionTripleAndDistance) {
  const char* text = R"({"Name":"fire","GroupID":5,"CountInGroup":2,"IndexInGroup":1,"PresetID":8,"Class":"Traffic",
      "TriggerType":2,"RuleID":6,"Vehicle":{"ObjectID":4},"Object":{"ObjectID":5},"Mark":1,"Source":10,
      "FrameSequence":3,"Sequence":4,"Count":9,"DetectRegion":[[1,2],[3],[5,6]],"PtzPosition":[7,8,9],
      "Distance":[1.5,2.5],"SceneImage":{"Offset":11},"TrafficCar":{"PlateNumber":"A1"}})";
  Parsed<DEV_EVENT_HY_FIRE_DETECTION_INFO> fire("HYFireDetection", J(text));
  EXPECT_STREQ(fire->szName, "fire");
  EXPECT_EQ(fire->nGroupID, 5);
  EXPECT_EQ(fire->nPresetID, 8u);
  EXPECT_EQ(fire->emClass, 6);
  EXPECT_EQ(fire->nTriggerType, 2);
  EXPECT_EQ(fire->stuVehicle.objectId, 4);
  EXPECT_EQ(fire->stuObject.objectId, 5);
  EXPECT_EQ(fire->nCount, 9u);
  EXPECT_EQ(fire->nDetectRegionNum, 3);
  // Dropping the bad point instead would move [5,6] into slot 1 and break the match between the
  // device's point numbers and the slots.
  EXPECT_EQ(fire->stuDetectRegion[1].x, 0);  // not two numbers: zero, still counted
  EXPECT_EQ(fire->stuDetectRegion[2].y, 6);
  EXPECT_EQ(fire->nPtzPosition[2], 9);
  EXPECT_FLOAT_EQ(fire->fDistance[1], 2.5f);
  EXPECT_EQ(fire->stuSceneImage.offset, 11u);
  EXPECT_STREQ(fire->stuTrafficCar.plateNumber, "A1");

  Parsed<DEV_EVENT_HY_SMOG_DETECTION_INFO> smog("HYSmogDetection", J(text));
  EXPECT_EQ(smog->nRuleID, 6);
  EXPECT_EQ(smog->stuObject.objectId, 5);
  EXPECT_EQ(smog->nDetectRegionNum, 3);
  EXPECT_EQ(smog->stuSceneImage.offset, 11u);

  Parsed<DEV_EVENT_HY_FIRE_DETECTION_INFO> odd("HYFireDetection", J(R"({"Distance":[1.5],"PtzPosition":[1,2],
      "TriggerType":3,"Class":6})"));
  // A list shorter than its field is refused as a whole: [1.5] does not leave 1.5 in the first
  // slot, and the two-element position below leaves no 1 either.
  EXPECT_FLOAT_EQ(odd->fDistance[0], 0.0f);
  EXPECT_EQ(odd->nPtzPosition[0], 0);
  // Trigger type 2 was kept above, but 3 is outside the accepted range and becomes -1, which keeps
  // it apart from a real 0.
  EXPECT_EQ(odd->nTriggerType, -1);
  EXPECT_EQ(odd->emClass, 0);  // only a text
}

// Covers the two passage records side by side. The preset's name is copied only along with a
// non-zero "PresetID", so "gate" is lost with ID 0 and kept with ID 2.
TEST(FirePassages, PresetNameNeedsAPresetAndTheOwnMembers) {
  Parsed<DEV_EVENT_IN_FIRE_PASSAGE_DETECTION_INFO> in("InFirePassageDetection", J(R"({"PresetID":0,
      "PresetName":"gate","RuleID":3,"Count":4,"Level":2,"GPS":{"Longitude":120000000},"Objects":[{"ObjectID":1}]})"));
  EXPECT_STREQ(in->szPresetName, "");
  EXPECT_EQ(in->nRuleID, 3);
  EXPECT_EQ(in->nCount, 4);
  EXPECT_EQ(in->nLevel, 2);
  EXPECT_EQ(in->nObjectNum, 1);

  Json::Value data = J(R"({"PresetID":2,"PresetName":"gate","AlarmNum":5,"Count":6,"PreAlarm":3,
      "ParkingDuration":30,"SourceID":"src","Position":[1,2,3],"SceneImage":{"Offset":4}})");
  // The IDs start at 2 here, so 65 copies run from 2 to 66. Slot 63 holds 65 and only the copy
  // numbered 66 is dropped, which tests the limit at exactly one entry too many.
  data["Objects"] = Repeat(R"({"ObjectID":2})", 65);
  Parsed<DEV_EVENT_OUT_FIRE_PASSAGE_DETECTION_INFO> out("OutFirePassageDetection", data);
  EXPECT_STREQ(out->szPresetName, "gate");
  EXPECT_EQ(out->nAlarmNum, 5);
  EXPECT_EQ(out->nCount, 6);
  EXPECT_EQ(out->nObjectNum, 64);
  EXPECT_EQ(out->stuObjects[63].objectId, 65);
  // "PreAlarm" 3 is out of range and reads as -1, not as 0 and not as the raw number.
  EXPECT_EQ(out->nPreAlarm, -1);
  EXPECT_EQ(out->nParkingDuration, 30u);
  EXPECT_STREQ(out->szSourceID, "src");
  EXPECT_EQ(out->nPosition[2], 3);
  EXPECT_EQ(out->stuSceneImage.stuImage.offset, 4u);
  EXPECT_EQ(out->stuSceneImage.stuImage.indexInData, 0xFFFFFFFFu);  // no "IndexInData": -1
  Parsed<DEV_EVENT_IN_FIRE_PASSAGE_DETECTION_INFO> noLevel("InFirePassageDetection", J("{}"));
  // An absent "Level" is -1, not the 0 of a cleared record, so a caller can tell that none was
  // sent.
  EXPECT_EQ(noLevel->nLevel, -1);
}

TEST(FireDoorAndExtinguisher, StatusRangeCategoryKeysAndTheSecondaryClassTable) {
  // Each pair is the status sent and the status expected. 0 to 2 pass through, and 3, the first
  // value past the range, falls back to 0 and not to -1 as out-of-range members of some other
  // records do.
  for (const auto& [status, expected] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 0}}) {
    Json::Value data(Json::objectValue);
    data["FireDoorStatus"] = status;
    data["Class"] = "ConveyorBlock";
    Parsed<DEV_EVENT_FIRE_DOOR_DETECTION_INFO> door("FireDoorDetection", data);
    // The status is streamed into the message so that a failure names the pair of the loop that
    // caused it.
    EXPECT_EQ(door->nFireDoorStatus, expected) << status;
    EXPECT_EQ(door->emClass, 66);  // secondary table
  }
  Parsed<DEV_EVENT_FIRE_EXTINGUISHER_DETECTION_INFO> r("FireExtinguisherDetection", J(R"({"Class":"Traffic",
      "ObjectInfo":{"AlertNum":2,"CategoryInfo":[{"Category":"SignboardStaticEletricity","Num":1},
      {"Category":"SignboardStaticEletricity ","Num":2},{"Category":"OilCapClose","Num":3}]}})"));
  // "Traffic" is 2 in this record but 6 in the fog and fire records. The number a class text maps
  // to depends on the table its record uses, so an expected value can't be carried over from one
  // record to another.
  EXPECT_EQ(r->emClass, 2);
  EXPECT_EQ(r->nAlertNum, 2u);
  EXPECT_EQ(r->nCategoryNum, 3);
  EXPECT_EQ(r->stuCategories[0].emCategory, 4);  // the key with and without its trailing blank
  // The blank at the end of the second key in the data is deliberate. Trimming it there would turn
  // this into a second check of the first key.
  EXPECT_EQ(r->stuCategories[1].emCategory, 4);
  EXPECT_EQ(r->stuCategories[2].emCategory, 9);
  EXPECT_EQ(r->stuCategories[2].nNum, 3);
  Json::Value many = J("{}");
  // Indexing with operator[] creates the missing "ObjectInfo" object on the way. The elements have
  // no "ObjectID", so the 20 copies are identical and only the count of 16 shows the cut.
  many["ObjectInfo"]["CategoryInfo"] = Repeat(R"({"Category":"RoadCone"})", 20);
  Parsed<DEV_EVENT_FIRE_EXTINGUISHER_DETECTION_INFO> capped("FireExtinguisherDetection", many);
  EXPECT_EQ(capped->nCategoryNum, 16);
}

// These two records take their header from the data and not from the frame: the PTS is 2.5 here,
// while records filled from the typical frame show 1.5. The UTC is one 32-bit number at 168
// instead of a split-up time.
TEST(SewageAndWaterColor, OwnHeaderTimesFromDataAndRegionByOffset) {
  const char* text = R"({"Class":"Traffic","Name":"pond","GroupID":3,"EventID":9,"PTS":2.5,"UTC":1700000000,
      "UTCMS":120,"DetectRegion":[[1,2],[3]],"PresetID":4,"WaterColor":"Yellow","OriginalImage":{"Offset":5},
      "SceneImage":{"Length":6}})";
  Parsed<DEV_EVENT_SEWAGE_DETECTION_INFO> sewage("SewageDetection", J(text));
  const void* p = sewage.get();
  EXPECT_EQ(At<int32_t>(p, 0), 3);
  EXPECT_EQ(At<int32_t>(p, 4), 1);
  EXPECT_EQ(At<int32_t>(p, 8), 6);
  EXPECT_EQ(TextAt(p, 12, 128), "pond");
  EXPECT_EQ(At<int32_t>(p, 140), 3);
  EXPECT_EQ(At<uint32_t>(p, 152), 9u);
  EXPECT_DOUBLE_EQ(At<double>(p, 160), 2.5);
  EXPECT_EQ(At<uint32_t>(p, 168), 1700000000u);
  EXPECT_EQ(At<uint32_t>(p, 172), 120u);
  EXPECT_EQ(At<int32_t>(p, 176), 2);
  EXPECT_EQ(At<uint16_t>(p, 180), 1);
  EXPECT_EQ(At<uint16_t>(p, 182), 2);
  // The short point [3] keeps its 3 as x and gets 0 for y. This differs from the HY fire record,
  // where the same point reads as zero in both, so the point readers are not interchangeable.
  EXPECT_EQ(At<uint16_t>(p, 184), 3);
  EXPECT_EQ(At<uint16_t>(p, 186), 0);
  // The points are pairs of 16-bit numbers, point n at 180 + 4n. The 80 bytes from 180 up to this
  // field leave room for 20 of them.
  EXPECT_EQ(At<uint32_t>(p, 260), 4u);
  EXPECT_EQ(At<uint32_t>(p, 264), 5u);
  EXPECT_EQ(At<uint32_t>(p, 328 + 4), 6u);

  Parsed<DEV_EVENT_WATER_COLOR_DETECTION_INFO> color("WaterColorDetection", J(text));
  p = color.get();
  EXPECT_EQ(At<int32_t>(p, 264), 4);
  // The images sit four bytes later than in the sewage record: 268 against 264 for the original
  // image, and 332 against 328 for the scene image.
  EXPECT_EQ(At<uint32_t>(p, 268), 5u);
  EXPECT_EQ(At<uint32_t>(p, 332 + 4), 6u);
  // Without them, the times stay zero rather than coming from the frame.
  Parsed<DEV_EVENT_SEWAGE_DETECTION_INFO> bare("SewageDetection", J("{}"));
  // The 40 bytes from 140 to 179 take in the group, the event ID, the PTS, both parts of the UTC
  // time and the region count.
  EXPECT_TRUE(ZeroAt(bare.get(), 140, 40));
}

// Unlike the sewage record, this one takes its name, PTS and time from the frame when the data has
// none. The list gets ten entries more than the record holds.
TEST(WaterSpeed, FiftyEntriesStatusRangeAndTheFrameHeader) {
  Json::Value data = J(R"({"GroupID":2,"EventType":"Alarm","PresetID":4,"PresetName":"weir","Status":3,
      "OriginalImage":{"Offset":8},"SceneImage":{"Offset":9}})");
  data["WaterSpeed"] = Repeat(R"({"Speed":1.5,"Distance":2.25})", 60);
  Parsed<DEV_EVENT_WATER_SPEED_DETECTION_INFO> r("WaterSpeedDetection", data);
  const void* p = r.get();
  EXPECT_EQ(TextAt(p, 8, 128), "rule one");
  EXPECT_EQ(At<int32_t>(p, 136), 2);
  EXPECT_EQ(At<int32_t>(p, 148), 77);
  EXPECT_DOUBLE_EQ(At<double>(p, 152), 1.5);
  EXPECT_EQ(At<int32_t>(p, 160), 2024);
  EXPECT_EQ(At<int32_t>(p, 196), 2);
  EXPECT_EQ(At<uint32_t>(p, 200), 4u);
  EXPECT_EQ(TextAt(p, 204, 64), "weir");
  // An entry takes 136 bytes, so the last of the 50 slots starts at 268 + 49 * 136 = 6932. The
  // copies are identical, so a filled last slot together with the count shows where the list was
  // cut.
  EXPECT_FLOAT_EQ(At<float>(p, 268 + 49 * 136), 1.5f);
  EXPECT_FLOAT_EQ(At<float>(p, 268 + 49 * 136 + 4), 2.25f);
  // The count directly follows the array: 268 + 50 * 136 = 7068. Changing the capacity or the size
  // of an entry would shift this offset and those after it.
  EXPECT_EQ(At<int32_t>(p, 7068), 50);
  // Status 3 is kept in this record, although the fire door turns the same number into 0.
  EXPECT_EQ(At<int32_t>(p, 7072), 3);
  EXPECT_EQ(At<uint32_t>(p, 7076), 8u);
  EXPECT_EQ(At<uint32_t>(p, 7140), 9u);
  Parsed<DEV_EVENT_WATER_SPEED_DETECTION_INFO> zero("WaterSpeedDetection", J(R"({"Status":0})"));
  EXPECT_EQ(At<int32_t>(zero.get(), 7072), 0);
}

TEST(Leakage, ObjectsImagesAndTheClassText) {
  Json::Value data = J(R"({"Name":"pipe","Class":"WaterMonitorLongerThan16","UTCMS":5,"Ratio":0.25,
      "Image":[{"Type":"FaceImage","Offset":3,"Length":4,"Path":"/f.jpg"},{"Type":"Nothing"}]})");
  data["Objects"] = Repeat(R"({"ObjectID":1})", 130);
  Parsed<DEV_EVENT_LEAKAGE_DETECTION_INFO> r("LeakageDetection", data);
  EXPECT_STREQ(r->szName, "pipe");
  // The class is stored as text in 16 bytes: 15 characters and the terminating null. Building a
  // std::string stops at that null, so a missing terminator would show up as a longer text.
  EXPECT_EQ(std::string(r->szClass), "WaterMonitorLon");
  EXPECT_EQ(r->nUTCMS, 5u);
  EXPECT_EQ(r->nObjectNum, 128);
  EXPECT_EQ(r->stuObjects[127].objectId, 128);
  EXPECT_FLOAT_EQ(r->fRatio, 0.25f);
  // The two entries come from the data's own "Image" list. The second is counted although its type
  // text is unknown, and that type becomes 0.
  EXPECT_EQ(r->nImageInfoNum, 2);
  EXPECT_EQ(r->stuImageInfo[0].emType, 5);
  EXPECT_EQ(r->stuImageInfo[0].nLength, 4u);
  EXPECT_STREQ(r->stuImageInfo[0].szPath, "/f.jpg");
  EXPECT_EQ(r->stuImageInfo[1].emType, 0);
}

// "Coordinate" is a flat list of numbers read in two ways: as up to 20 pairs at 104, and as one
// point at 84, which is filled only if the list has exactly two numbers.
TEST(HeatImagingTemper, CoordinatePairsAndTheSinglePoint) {
  Parsed<DEV_EVENT_HEAT_IMAGING_TEMPER_INFO> five("HeatImagingTemper", J(R"({"Name":"hot","AlarmId":4,
      "Result":"Aver","AlarmCondition":"Above","Value":36.5,"TemperatureUnit":"Fahrenheit","PresetID":2,
      "Channel":6,"Coordinate":[1,2,3,4,5]})"));
  const void* p = five.get();
  EXPECT_EQ(TextAt(p, 0, 64), "hot");
  EXPECT_EQ(At<int32_t>(p, 64), 4);
  EXPECT_EQ(At<int32_t>(p, 68), 4);
  EXPECT_EQ(At<int32_t>(p, 72), 3);
  EXPECT_FLOAT_EQ(At<float>(p, 76), 36.5f);
  EXPECT_EQ(At<int32_t>(p, 80), 2);
  EXPECT_EQ(At<int32_t>(p, 84), 0);  // five elements are no single point
  EXPECT_EQ(At<uint32_t>(p, 88), 2u);
  EXPECT_EQ(At<uint32_t>(p, 92), 6u);
  EXPECT_EQ(At<int32_t>(p, 96), 1);
  // Five numbers make 5 / 2 = 2 whole pairs, (1,2) and (3,4); the odd 5 at the end is dropped. The
  // second pair therefore starts at 104 + 4.
  EXPECT_EQ(At<int32_t>(p, 100), 2);
  EXPECT_EQ(At<int16_t>(p, 104 + 4), 3);
  EXPECT_EQ(At<int16_t>(p, 104 + 6), 4);
  EXPECT_EQ(At<int32_t>(p, 184), 1);
  // The name is held twice, in 64 bytes at the start and in 128 bytes here, and both must be
  // filled.
  EXPECT_EQ(TextAt(p, 192, 128), "hot");

  Parsed<DEV_EVENT_HEAT_IMAGING_TEMPER_INFO> pair("HeatImagingTemper", J(R"({"Coordinate":[7,8]})"));
  EXPECT_EQ(At<int16_t>(pair.get(), 84), 7);
  EXPECT_EQ(At<int16_t>(pair.get(), 86), 8);
  // A two-number list fills the single point and also counts as one pair.
  EXPECT_EQ(At<int32_t>(pair.get(), 100), 1);
  Json::Value many = J("{}");
  many["Coordinate"] = Repeat("1", 45);
  Parsed<DEV_EVENT_HEAT_IMAGING_TEMPER_INFO> capped("HeatImagingTemper", many);
  // 45 numbers are 22 whole pairs, and these are cut to 20. An input of 40 numbers or fewer would
  // not reach the limit.
  EXPECT_EQ(At<int32_t>(capped.get(), 100), 20);
}

// Conveyor, industrial site and inspection.

TEST(ConveyorBlock, HeaderSceneFlagAndTheFramesImagesStay) {
  // The record is made on its own and the parser called directly, so that the image fields can be
  // filled between the two steps.
  Record<DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO> r(0x33e);
  EventFrameInputs in = EventFrameInputs::Typical();
  r->stuImageInfo[0].nOffset = 42;  // the frame copies the reply's images in first
  r->nImageInfoNum = 1;
  ParseConveyorBlockDetectionInfo(J(R"({"Name":"belt","Class":"Traffic","RuleID":3,"UTCMS":9,"Sequence":2,
      "SceneImage":{"Offset":4}})"), r.get(), &in.header, &in.action);
  const void* p = r.get();
  EXPECT_EQ(TextAt(p, 8, 128), "belt");
  EXPECT_EQ(At<int32_t>(p, 136), 6);
  EXPECT_EQ(At<uint32_t>(p, 140), 3u);
  EXPECT_DOUBLE_EQ(At<double>(p, 144), 1.5);
  EXPECT_EQ(At<int32_t>(p, 152), 2024);
  EXPECT_EQ(At<uint32_t>(p, 188), 9u);
  EXPECT_EQ(At<int32_t>(p, 192), 77);
  EXPECT_EQ(At<uint32_t>(p, 196), 2u);
  EXPECT_EQ(At<uint32_t>(p, 200), 4u);
  EXPECT_EQ(At<int32_t>(p, 988), 1);
  // The 42 set before the call must still be there. A parser that cleared the record on entry
  // would lose the images already copied in.
  EXPECT_EQ(At<uint32_t>(p, 992 + 4), 42u);
  EXPECT_EQ(At<int32_t>(p, 9696), 1);
}

// Runs the belt records over lists with faulty elements. A point that isn't exactly two numbers
// still takes a slot and is counted, but how the points are stored and how the class is kept
// differ from record to record.
TEST(ConveyorBelts, ObjectsCutLinesAndRegionsKeepEveryElement) {
  Json::Value data = J(R"({"DetectLine":[[1,2],[3],[5,6]],"DetectRegion":[[1,2,3]],"SizeFilterThreshold":4,
      "WarningThreshold":5,"DowntimeThreshold":6,"AlarmType":7,"Class":8})");
  data["Objects"] = Repeat(R"({"ObjectID":1})", 25);
  Parsed<DEV_EVENT_CONVEYOR_BELT_BULK_INFO> bulk("ConveyorBeltBulk", data);
  EXPECT_EQ(bulk->nObjectNum, 20);
  EXPECT_EQ(bulk->stuObjects[19].objectId, 20);
  EXPECT_EQ(bulk->nDetectLineNum, 3);
  EXPECT_EQ(bulk->stuDetectLine[1].x, 0);
  EXPECT_EQ(bulk->stuDetectLine[2].x, 5);
  EXPECT_EQ(bulk->nDetectRegionNum, 1);
  // [1,2,3] has one number too many and is refused like the short [3]; it is not cut down to its
  // first two.
  EXPECT_EQ(bulk->stuDetectRegion[0].x, 0);
  EXPECT_EQ(bulk->nSizeFilterThreshold, 4u);
  EXPECT_EQ(bulk->emClass, 0);  // only a text
  // The same data goes through a second record type, which also cuts the 25 objects to 20.
  Parsed<DEV_EVENT_CONVEYOR_BELT_RUN_OFF_INFO> runOff("ConveyorBeltRunOff", data);
  EXPECT_EQ(runOff->nObjectNum, 20);
  EXPECT_EQ(runOff->nWarningThreshold, 5u);
  EXPECT_EQ(runOff->nDowntimeThreshold, 6u);
  EXPECT_EQ(runOff->nAlarmType, 7u);

  Parsed<DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO> nonLoad("ConveyorBeltNonLoad", J(R"({"RuleID":2,
      "DetectRegion":[[9,8],[7]],"Class":"Traffic"})"));
  const void* p = nonLoad.get();
  EXPECT_EQ(At<uint32_t>(p, 180), 2u);
  EXPECT_EQ(At<int32_t>(p, 184), 77);
  EXPECT_EQ(At<int32_t>(p, 188), 6);
  EXPECT_EQ(At<int16_t>(p, 192), 9);
  // The count includes the faulty [7]. It sits at 192 + 20 * 4 = 272, right behind room for 20
  // points of two 16-bit numbers.
  EXPECT_EQ(At<int32_t>(p, 272), 2);

  Parsed<DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO> coal("ConveyorBeltCoalRatio", J(R"({
      "DetectRegion":[[4294967295,7],[1,2,3]],"CoalData":0.75,"AlarmOutMode":2,"UTCMS":3})"));
  p = coal.get();
  EXPECT_EQ(At<int32_t>(p, 144), 2024);  // no PTS in this record
  EXPECT_EQ(At<uint32_t>(p, 180), 3u);
  EXPECT_EQ(At<int32_t>(p, 184), 77);
  EXPECT_EQ(At<int32_t>(p, 188), 2);
  // This record stores its points as unsigned 32-bit numbers, eight bytes a point, so 4294967295
  // survives whole. Twenty such points fill 192 to 351, which puts the coal value at 352.
  EXPECT_EQ(At<uint32_t>(p, 192), 4294967295u);
  EXPECT_EQ(At<uint32_t>(p, 196), 7u);
  // The second point, [1,2,3], is zero in all of its eight bytes.
  EXPECT_TRUE(ZeroAt(p, 200, 8));
  EXPECT_FLOAT_EQ(At<float>(p, 352), 0.75f);
  EXPECT_EQ(At<uint32_t>(p, 356), 2u);

  Parsed<DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO> article("ConveyorArticleType", J(R"({"Class":"Belt","RuleID":5,
      "ArticleType":"AnchorRod","DetectRegion":[[1,2]]})"));
  p = article.get();
  // The class is kept as text in 16 bytes here; it is not turned into a table number as in the
  // non-load record above.
  EXPECT_EQ(TextAt(p, 136, 16), "Belt");
  EXPECT_EQ(At<uint32_t>(p, 152), 5u);
  EXPECT_EQ(At<int32_t>(p, 204), 77);
  EXPECT_EQ(At<int32_t>(p, 288), 1);
  EXPECT_EQ(At<int32_t>(p, 292), 1);
}

// These records read a list member that is not an array as size 0: one
// sent as an object fills nothing (the record is the one without it), where
// the same elements in an array count.
TEST(IndustrialSiteLists, AListThatIsNoArrayReadsAsSizeZero)
{
    // The elements have to be valid for their lists, since each one is also sent in a real array
    // that must count 2. With an element the parser ignores, a zero would say nothing about the
    // container.
    const std::string point = "[1,2]", object = R"({"ObjectID":3,"BoundingBox":[1,2,3,4]})",
                      box = R"({"BoundingBox":[5,6,7,8],"State":"Broken","Type":"Kite"})";
    const struct
    {
        const char* name;
        // The parse below is typed as plain bytes so that one loop can serve all the record types;
        // the size therefore has to travel with the row.
        size_t size;
        const char* list;
        std::string element;
        size_t count; // offset of the list's count
    } kRows[] = {
        {"ConveyorBeltBulk", sizeof(DEV_EVENT_CONVEYOR_BELT_BULK_INFO), "Objects", object, 364},
        {"ConveyorBeltBulk", sizeof(DEV_EVENT_CONVEYOR_BELT_BULK_INFO), "DetectLine", point, 188},
        {"ConveyorBeltBulk", sizeof(DEV_EVENT_CONVEYOR_BELT_BULK_INFO), "DetectRegion", point, 276},
        {"ConveyorBeltRunOff", sizeof(DEV_EVENT_CONVEYOR_BELT_RUN_OFF_INFO), "Objects", object, 292},
        {"ConveyorBeltRunOff", sizeof(DEV_EVENT_CONVEYOR_BELT_RUN_OFF_INFO), "DetectRegion", point, 196},
        {"ConveyorBeltNonLoad", sizeof(DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO), "DetectRegion", point, 272},
        {"ConveyorBeltCoalRatio", sizeof(DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO), "DetectRegion", point, 188},
        {"ConveyorArticleType", sizeof(DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO), "DetectRegion", point, 288},
        {"DregsUncoveredDetection", sizeof(DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO), "DetectRegion", point, 188},
        {"PowerLineForeignDetection", sizeof(DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO), "DetectRegion", point, 196},
        {"CraneLoadStayDetection", sizeof(DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO), "Objects", object,
         offsetof(DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO, nObjectNum)},
        {"CraneLoadStayDetection", sizeof(DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO), "DetectRegion", point,
         offsetof(DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO, nDetectRegionNum)},
        {"NearObjectDetect", sizeof(DEV_EVENT_NEAR_OBJECT_DETECT_INFO), "DetectRegion", point, 304},
        {"ObjectAbnormal", sizeof(DEV_EVENT_OBJECT_ABNORMAL_INFO), "Objects", object, 18128},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "EnableRules", "\"NestDetect\"", 260},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "AirborneDetect", box, 264},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "NestDetect", box, 556},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "DialDetect", box, 560},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "LeakageDetect", box, 852},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "DoorDetect", box, 856},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "RespiratorDetect", box, 1180},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "SmokingDetect", box, 1184},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "InsulatorDetect", box, 1548},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "CoverPlateDetect", box, 1552},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "PressingPlateDetect", box, 1876},
        {"InspectionRuleResult", sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO), "MetalCorrosion", box, 1880},
        {"MeterReading", sizeof(DEV_EVENT_METER_READING_INFO), "ImageInfo", R"({"PicType":1,"Length":9})", 76},
    };
    const Json::Value base = J(R"({"Name":"site","RuleID":4})");
    for (const auto& row : kRows) {
        // Adds the record and list name to a failure message, as the checks in the loop are the
        // same for all rows.
        SCOPED_TRACE(std::string(row.name) + " " + row.list);
        Json::Value asObject = base, asArray = base;
        // JsonCpp's size() also counts the members of an object, so {"k0":..,"k1":..} has size 2.
        // A parser that relied on size() alone would take this for a list of two; it has to test
        // for an array first.
        asObject[row.list] = J("{\"k0\":" + row.element + ",\"k1\":" + row.element + "}");
        asArray[row.list] = J("[" + row.element + "," + row.element + "]");
        Parsed<unsigned char> without(row.name, base), object(row.name, asObject), array(row.name, asArray);
        // Comparing the whole record, and not just the count, also catches an element written into
        // a slot while the count stayed 0.
        EXPECT_EQ(std::memcmp(object.get(), without.get(), row.size), 0);
        EXPECT_EQ(At<int32_t>(object.get(), row.count), 0);
        // The control case: the same two elements in an array are counted, so the zero above comes
        // from the container alone.
        EXPECT_EQ(At<int32_t>(array.get(), row.count), 2);
    }
}

TEST(Dregs, VehicleAndSceneOnlyWhenGiven) {
  Parsed<DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO> given("DregsUncoveredDetection", J(R"({"Class":"Traffic",
      "DetectRegion":[[1,2],[3,4]],"Vehicle":{"PlateNumber":"A7","BoundingBox":[1,2,3,4]},"SceneImage":{"Offset":2}})"));
  const void* p = given.get();
  EXPECT_EQ(TextAt(p, 8, 128), "rule one");
  EXPECT_EQ(At<int32_t>(p, 184), 6);
  EXPECT_EQ(At<int32_t>(p, 188), 2);
  // The second region point: two 16-bit numbers a point put its x four bytes after the start of
  // the list.
  EXPECT_EQ(At<int16_t>(p, 192 + 4), 3);
  EXPECT_EQ(TextAt(p, 272, 64), "A7");
  EXPECT_EQ(At<int32_t>(p, 336 + 12), 4);
  EXPECT_EQ(At<uint32_t>(p, 864), 2u);
  EXPECT_EQ(At<uint32_t>(p, 864 + 16), 0xFFFFFFFFu);  // index in data absent: -1
  Parsed<DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO> bare("DregsUncoveredDetection", J("{}"));
  // 272 to 351 are the 64 bytes of the plate and the 16 bytes of the four-number bounding box.
  EXPECT_TRUE(ZeroAt(bare.get(), 272, 80));
  // The -1 for a missing index is written only while reading a scene object. Code that reads this
  // record can't take 0 there as proof that an index was sent.
  EXPECT_TRUE(ZeroAt(bare.get(), 864, 20));  // no scene: index in data stays 0
}

// The foreign objects live in an array the record owns through a pointer, so pointer and count
// must agree: null with 0, or an array with its length. An empty list allocates nothing.
TEST(PowerLineForeign, HeapObjectsOnlyForAFilledListAndCappedAtTheLimit) {
  Parsed<DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO> none("PowerLineForeignDetection", J(R"({
      "ForeignMatterObjects":[],"PTS":0})"));
  EXPECT_EQ(none->nForeignMatterNum, 0);
  EXPECT_EQ(none->pstuForeignMatter, nullptr);
  // The data's own "PTS" of 0 is not used. The frame's 1.5 goes into an integer field and becomes
  // 1.
  EXPECT_EQ(none->nPTS, 1);  // the frame's PTS, truncated

  Parsed<DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO> one("PowerLineForeignDetection", J(R"({"RuleID":2,"Count":3,
      "PresetID":4,"ForeignMatterObjects":[{"ObjectID":9,"Action":"Merge","BoundingBox":[1,2,3,4]}]})"));
  // ASSERT and not EXPECT, because the lines below read through the pointer and must not run if it
  // is null.
  ASSERT_NE(one->pstuForeignMatter, nullptr);
  EXPECT_EQ(one->nForeignMatterNum, 1);
  EXPECT_EQ(one->pstuForeignMatter[0].nObjectID, 9u);
  EXPECT_EQ(one->pstuForeignMatter[0].emAction, 7);
  EXPECT_EQ(one->pstuForeignMatter[0].stuBoundingBox.v[3], 4);
  EXPECT_EQ(one->nRuleID, 2);
  EXPECT_EQ(one->nPresetID, 4);

  // The device's list sizes a heap array: a huge one is cut to 1,024.
  Json::Value data = J("{}");
  data["ForeignMatterObjects"] = Repeat(R"({"ObjectID":1})", 3000);
  Parsed<DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO> huge("PowerLineForeignDetection", data);
  EXPECT_EQ(huge->nForeignMatterNum, 1024);
}

TEST(PowerLineForeign, AFailedArrayLeavesNoPointerAndCountZero) {
  evtest::SweepAllocationFailures<DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO>(
      0x318,
      [](DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO* r) {
        // The inputs are built inside the callback, so a repeated run starts from the same frame
        // and group state and not from what the run before left behind.
        EventFrameInputs in = EventFrameInputs::Typical();
        ParsePowerLineForeignDetectionInfo(J(R"({"RuleID":2,"ForeignMatterObjects":[{"ObjectID":1},{}]})"), r,
                                           &in.header, &in.action);
      },
      [](const DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO& r) {
        // Compares two truth values, so it holds for both outcomes: an array with a count above 0,
        // or null with a count of 0. A null pointer with a count of 2 would send a reader through
        // null.
        EXPECT_EQ(r.pstuForeignMatter == nullptr, r.nForeignMatterNum == 0);
        // Failing to get the array must not cost the plain members; the rule ID is there either
        // way.
        EXPECT_EQ(r.nRuleID, 2);
      });
}

// Two site records with different limits and tables: the crane record cuts 40 objects to 32 and
// keeps class and type as text, and the near-object record maps its two object texts to numbers.
TEST(CraneAndNearObject, CapsTablesAndTheSceneImage) {
  Json::Value data = J(R"({"Class":"Crane","GroupID":3,"CountInGroup":2,"IndexInGroup":1,"UTCMS":4,
      "Object":{"ObjectID":7},"DetectObject":"hangingpackage","Type":"load","SceneImage":{"Length":8,"IndexInData":2}})");
  data["Objects"] = Repeat(R"({"ObjectID":1})", 40);
  Parsed<DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO> crane("CraneLoadStayDetection", data);
  EXPECT_STREQ(crane->szClass, "Crane");
  EXPECT_EQ(crane->nGroupID, 3);
  EXPECT_EQ(crane->nObjectNum, 32);
  EXPECT_EQ(crane->stuObjects[31].objectId, 32);
  EXPECT_EQ(crane->emDetectObject, 0);  // lower case is not the table's text
  EXPECT_STREQ(crane->szType, "load");
  EXPECT_EQ(crane->stuSceneImage.length, 8u);
  // An index that was sent is kept as it is; -1 stands only for one missing from the scene object.
  EXPECT_EQ(crane->stuSceneImage.indexInData, 2u);

  Parsed<DEV_EVENT_NEAR_OBJECT_DETECT_INFO> near("NearObjectDetect", J(R"({"Class":"Site","RuleID":1,"GroupID":2,
      "DetectObject":"Animal","NearObjectType":"PouringSiliconPackage","Sequence":5,"SceneImage":{"Offset":6}})"));
  const void* p = near.get();
  EXPECT_EQ(TextAt(p, 136, 16), "Site");
  EXPECT_EQ(At<int32_t>(p, 152), 1);
  EXPECT_EQ(At<int32_t>(p, 156), 2);
  EXPECT_EQ(At<int32_t>(p, 220), 77);
  EXPECT_EQ(At<int32_t>(p, 308), 2);
  EXPECT_EQ(At<int32_t>(p, 312), 4);
  EXPECT_EQ(At<uint32_t>(p, 316), 5u);
  EXPECT_EQ(At<uint32_t>(p, 320), 6u);
}

// The valve and discharge-port records are fed the same text and hold the scene image at the same
// offset, 200. The object record after them has a layout of its own.
TEST(ValveDischargeAndObjectAbnormal, ByOffset) {
  const char* text = R"({"Class":"Traffic","RuleID":3,"UTCMS":4,"Sequence":5,"SceneImage":{"Offset":6}})";
  Parsed<DEV_EVENT_VALVE_ABNORMAL_INFO> valve("ValveAbnormal", J(text));
  const void* p = valve.get();
  EXPECT_EQ(TextAt(p, 8, 128), "rule one");
  EXPECT_EQ(At<int32_t>(p, 136), 6);
  EXPECT_EQ(At<uint32_t>(p, 140), 3u);
  EXPECT_EQ(At<int32_t>(p, 188), 77);
  EXPECT_EQ(At<uint32_t>(p, 192), 4u);
  EXPECT_EQ(At<uint32_t>(p, 196), 5u);
  EXPECT_EQ(At<uint32_t>(p, 200), 6u);
  Parsed<DEV_EVENT_DISCHARGE_PORT_ABNORMAL_INFO> port("DischargePortAbnormal", J(text));
  EXPECT_EQ(At<uint32_t>(port.get(), 200), 6u);
  EXPECT_EQ(At<uint32_t>(port.get(), 200 + 16), 0xFFFFFFFFu);

  Json::Value data = J(R"({"Name":"pen","AreaID":70000,"PresetID":3,"ObjectType":"Pig","AbnormalType":"Retrograde",
      "SceneImage":{"FilePath":"/p.jpg"},"Class":"Traffic"})");
  data["Objects"] = Repeat(R"({"BoundingBox":[1,2,3,4]})", 70);
  Parsed<DEV_EVENT_OBJECT_ABNORMAL_INFO> pig("ObjectAbnormal", data);
  p = pig.get();
  EXPECT_EQ(TextAt(p, 8, 128), "pen");
  EXPECT_EQ(TextAt(p, 184 + 16, 260), "/p.jpg");
  EXPECT_EQ(At<int32_t>(p, 712), 6);
  // The area ID has a 16-bit field, so 70000 is stored as 70000 - 65536 = 4464.
  EXPECT_EQ(At<uint16_t>(p, 716), 4464);
  EXPECT_EQ(At<uint16_t>(p, 718), 3);
  // An object takes 272 bytes, so the last of the 64 slots starts at 720 + 63 * 272 = 17856, and
  // the fourth number of its box is 12 bytes further on. The slots end at 18128, where the count
  // follows.
  EXPECT_EQ(At<int32_t>(p, 720 + 63 * 272 + 12), 4);
  EXPECT_EQ(At<int32_t>(p, 18128), 64);
  EXPECT_EQ(At<int32_t>(p, 18132), 1);
  EXPECT_EQ(At<int32_t>(p, 18136), 1);
}

// The record keeps a separate list for each kind of check. Entries with a state or type take 20
// bytes, that number first and then the box; entries with only a box take 16.
TEST(InspectionRuleResult, RuleCodesListsAndThePresetOverTheRule) {
  Json::Value data = J(R"({"Class":"Traffic","RuleID":4,"PresetID":9,"EnableRules":["DoorDetect","Unknown"],
      "AirborneDetect":[{"Type":"Kite","BoundingBox":[1,2,3,4]}],"NestDetect":[{"BoundingBox":[5,6,7,8]}],
      "DialDetect":[{"State":"AbnormalReading"}],"DoorDetect":[{"State":"Close"}],
      "RespiratorDetect":[{"State":"AbnormalOilLevel"}],"InsulatorDetect":[{"State":"Broken"}],
      "PressingPlateDetect":[{"State":"Disconnect"}],"MetalCorrosion":[{"BoundingBox":[1,3,2,4]}]})");
  data["SmokingDetect"] = Repeat(R"({"BoundingBox":[1,2,3,4]})", 12);
  Parsed<DEV_EVENT_INSPECTION_RULE_RESULT_INFO> r("InspectionRuleResult", data);
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 0), 6);
  EXPECT_EQ(At<int32_t>(p, 4), 3);
  EXPECT_EQ(At<int32_t>(p, 12), 77);
  EXPECT_EQ(TextAt(p, 16, 128), "rule one");
  EXPECT_EQ(At<uint32_t>(p, 188), 9u);  // "PresetID" overwrites "RuleID"
  EXPECT_EQ(At<int32_t>(p, 192), 250);
  EXPECT_EQ(At<int32_t>(p, 196), 5);
  // The unknown rule name gets code 0 but keeps its slot, so the count at 260 is 2 and the codes
  // stay in line with the names sent.
  EXPECT_EQ(At<int32_t>(p, 200), 0);
  EXPECT_EQ(At<int32_t>(p, 260), 2);
  EXPECT_EQ(At<int32_t>(p, 264), 1);
  EXPECT_EQ(At<int32_t>(p, 268), 3);
  EXPECT_EQ(At<int32_t>(p, 268 + 4 + 12), 4);
  // The eight airborne entries end at 268 + 8 * 20 = 428, where the nest boxes begin. Their count
  // comes after them, at 428 + 8 * 16 = 556, whereas the airborne count stands before its entries.
  EXPECT_EQ(At<int32_t>(p, 428), 5);
  EXPECT_EQ(At<int32_t>(p, 556), 1);
  EXPECT_EQ(At<int32_t>(p, 564), 5);
  EXPECT_EQ(At<int32_t>(p, 860), 2);
  EXPECT_EQ(At<int32_t>(p, 1020), 4);
  // Twelve entries were sent and eight kept.
  EXPECT_EQ(At<int32_t>(p, 1184), 8);
  EXPECT_EQ(At<int32_t>(p, 1388), 2);
  EXPECT_EQ(At<int32_t>(p, 1716), 1);
  EXPECT_EQ(At<int32_t>(p, 1880), 1);
  // The box [1,3,2,4] has its numbers out of order so that the third one, 2, can't be mistaken for
  // its neighbours; the parser stores them in the order sent.
  EXPECT_EQ(At<int32_t>(p, 1884 + 8), 2);
}

// Ten images are sent for eight slots. Each takes 1292 bytes from offset 80 on, so the slots end
// at 80 + 8 * 1292 = 10416, where the dial result starts.
TEST(MeterReading, MembersWhenPresentAndEightImages) {
  Json::Value data = J(R"({"Channel":2,"PresetID":3,"TaskID":"t-1","Type":"LevelGauge","DialResult":"12.5"})");
  data["ImageInfo"] = Repeat(R"({"PicType":1,"Offset":2,"Length":3,"FilePath":"/m.jpg"})", 10);
  Parsed<DEV_EVENT_METER_READING_INFO> r("MeterReading", data);
  const void* p = r.get();
  EXPECT_EQ(At<uint32_t>(p, 0), 2u);
  EXPECT_EQ(At<uint32_t>(p, 4), 3u);
  EXPECT_EQ(TextAt(p, 8, 64), "t-1");
  EXPECT_EQ(At<int32_t>(p, 72), 10);
  EXPECT_EQ(At<int32_t>(p, 76), 8);
  // The last slot starts at 80 + 7 * 1292 = 9124. The length lies 8 bytes in and the path follows
  // it at 12.
  EXPECT_EQ(At<uint32_t>(p, 80 + 7 * 1292 + 8), 3u);
  EXPECT_EQ(TextAt(p, 80 + 7 * 1292 + 12, 256), "/m.jpg");
  // The reading stays text as sent; "12.5" is not converted to a number.
  EXPECT_EQ(TextAt(p, 10416, 2048), "12.5");
}

}  // namespace
