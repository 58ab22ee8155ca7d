// Device, alarm and snapshot records (by offset: none holds a pointer) and
// the city management records (by field): cuts of lists, the three region
// readings, the shop objects that each own their picture path, and the
// reply's images copied onto the heap.
#include <gtest/gtest.h>

#include <string>

#include "AnalysisEventTestKit.h"
#include "protocol/events/CityManagementEvents.h"
#include "protocol/events/DeviceAlarmEvents.h"

namespace {

using evtest::At;
using evtest::EventFrameInputs;
using evtest::Parsed;
using evtest::TextAt;
using evtest::ZeroAt;

Json::Value Repeat(const std::string& element, int n) {
  Json::Value list(Json::arrayValue);
  for (int i = 0; i < n; ++i) list.append(J(element));
  return list;
}

TEST(PicInfo, TimeTypeNumbersAndTextsByOffset) {
  Parsed<DEV_EVENT_PIC_INFO> r("PicInfo", J(R"({"Time":"2024-05-06 07:08:09.125","Type":"CrossLineDetection",
      "Speed":80,"SpeedHighLine":120,"Disk":2,"Cluster":77,"Partition":3,"HappenAddress":"north gate",
      "PicID":"pic-0042","Plate":"ABCDEFGHIJKLMNOPQRS"})"));
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 184), 2024);
  EXPECT_EQ(At<int32_t>(p, 184 + 20), 9);
  EXPECT_EQ(At<int32_t>(p, 184 + 24), 125);
  EXPECT_EQ(At<int32_t>(p, 220), 2);  // the registry's code of the name
  EXPECT_EQ(At<int32_t>(p, 224), 80);
  EXPECT_EQ(At<int32_t>(p, 228), 120);
  EXPECT_EQ(At<int32_t>(p, 236), 77);
  EXPECT_EQ(At<int32_t>(p, 240), 3);
  EXPECT_EQ(TextAt(p, 244, 128), "north gate");
  EXPECT_EQ(TextAt(p, 372, 32), "pic-0042");
  EXPECT_EQ(TextAt(p, 404, 16), "ABCDEFGHIJKLMNO");  // 15 characters and the terminator
  EXPECT_TRUE(ZeroAt(p, 0, 184));                    // the frame's header
  EXPECT_TRUE(ZeroAt(p, 420, 2000));

  Parsed<DEV_EVENT_PIC_INFO> unknown("PicInfo", J(R"({"Type":"NoSuchEvent"})"));
  EXPECT_EQ(At<int32_t>(unknown.get(), 220), 0);
}

TEST(NetPlayCheck, TextsByOffset) {
  Parsed<DEV_EVENT_NET_PLAY_CHECK_INFO> r(
      "NetPlayCheck", J(R"({"IC":"ic-1","NetBarName":"bar","NetBarID":"id-9","Address":"main street 1"})"));
  EXPECT_EQ(TextAt(r.get(), 220, 32), "ic-1");
  EXPECT_EQ(TextAt(r.get(), 252, 32), "bar");
  EXPECT_EQ(TextAt(r.get(), 284, 32), "id-9");
  EXPECT_EQ(TextAt(r.get(), 316, 64), "main street 1");
}

TEST(SnapByTime, ReadingsWhenPresentAndTwentyEntriesAtMost) {
  Json::Value data = J(R"({"LiquidLevel":12,"Temperature":-5})");
  data["DataArray"] = Repeat(R"({"LiquidLevel":1,"DistMeasure":2,"Temperature":-3,"Humidity":40,"WaterFlow":7,
                                 "AlarmFlag":true})", 25);
  Parsed<DEV_EVENT_SNAP_BY_TIME_INFO> r("SnapByTime", data);
  const void* p = r.get();
  EXPECT_EQ(At<uint32_t>(p, 220), 12u);
  EXPECT_EQ(At<uint32_t>(p, 224), 0u);
  EXPECT_EQ(At<int32_t>(p, 228), -5);
  EXPECT_EQ(At<int32_t>(p, 236), 20);
  EXPECT_EQ(At<int32_t>(p, 240 + 64 * 19 + 8), -3);
  EXPECT_EQ(At<uint32_t>(p, 240 + 64 * 19 + 16), 7u);
  EXPECT_EQ(At<int32_t>(p, 240 + 64 * 19 + 20), 1);
  EXPECT_TRUE(ZeroAt(p, 1520, 752));

  Parsed<DEV_EVENT_SNAP_BY_TIME_INFO> none("SnapByTime", J("{}"));
  EXPECT_EQ(At<int32_t>(none.get(), 236), 0);
}

TEST(PtzPreset, NameAgainPositionOfThreeAndPreset) {
  Parsed<DEV_EVENT_PTZ_PRESET_INFO> r("PtzPreset", J(R"({"Name":"dock","Position":[1.5,-2,3,9],"PresetID":7})"));
  EXPECT_EQ(TextAt(r.get(), 4, 128), "dock");
  EXPECT_FLOAT_EQ(At<float>(r.get(), 248), 1.5f);
  EXPECT_FLOAT_EQ(At<float>(r.get(), 252), -2.0f);
  EXPECT_FLOAT_EQ(At<float>(r.get(), 256), 3.0f);
  EXPECT_EQ(At<int32_t>(r.get(), 292), 7);

  Parsed<DEV_EVENT_PTZ_PRESET_INFO> two("PtzPreset", J(R"({"Position":[1,2]})"));
  EXPECT_TRUE(ZeroAt(two.get(), 248, 12));
}

TEST(RfidInfo, TenTagsOfElevenCharactersAndOtherKindsUntouched) {
  Json::Value data(Json::objectValue);
  for (int i = 0; i < 12; ++i) data["RFID"].append("TAG-" + std::to_string(i) + "-ABCDEFGHIJ");
  Parsed<DEV_EVENT_RFID_INFO> r("RFIDInfo", data);
  EXPECT_EQ(At<int32_t>(r.get(), 188), 10);
  EXPECT_EQ(TextAt(r.get(), 192, 12), "TAG-0-ABCDE");
  EXPECT_EQ(TextAt(r.get(), 192 + 12 * 9, 12), "TAG-9-ABCDE");

  Parsed<DEV_EVENT_RFID_INFO> text("RFIDInfo", J(R"({"RFID":"A1"})"));
  EXPECT_TRUE(ZeroAt(text.get(), 188, 4 + 120));
}

TEST(AlarmIpcAudioAndCustom, HeadersFromTheFrame) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_ALARM_IPC_INFO> ipc("AlarmIPC", J(R"({"Anything":1})"), in);
  EXPECT_EQ(At<int32_t>(ipc.get(), 0), 3);
  EXPECT_EQ(TextAt(ipc.get(), 4, 128), "rule one");
  EXPECT_EQ(At<int32_t>(ipc.get(), 180), 77);
  EXPECT_EQ(At<int32_t>(ipc.get(), 184), 1);

  Parsed<DEV_EVENT_AUDIO_INTENSITY_INFO> audio(
      "AudioIntensity", J(R"({"PelvoroAudioIntensity":{"Type":"scream","Msg":"82 dB"}})"), in);
  EXPECT_EQ(At<int32_t>(audio.get(), 4), 1);
  EXPECT_EQ(At<double>(audio.get(), 8), 1.5);
  EXPECT_EQ(At<int32_t>(audio.get(), 16), 2024);
  EXPECT_EQ(TextAt(audio.get(), 56, 128), "scream");
  EXPECT_EQ(TextAt(audio.get(), 184, 128), "82 dB");

  Parsed<DEV_EVENT_QXOP_CUSTOM_INFO> custom("QXopCustom", J(R"({"SourceIndex":4,"AppInfo":{"AppName":"counter",
      "AppVersion":"2.1"},"CustomData":"{\"k\":1}","Class":"Normal"})"), in);
  const void* p = custom.get();
  EXPECT_EQ(TextAt(p, 8, 128), "rule one");
  EXPECT_EQ(At<int32_t>(p, 136), 2024);
  EXPECT_EQ(At<int32_t>(p, 172), 77);
  EXPECT_EQ(At<int32_t>(p, 176), 4);
  EXPECT_EQ(TextAt(p, 184, 128), "counter");
  EXPECT_EQ(TextAt(p, 312, 64), "2.1");
  EXPECT_EQ(TextAt(p, 1400, 4096), "{\"k\":1}");
  EXPECT_EQ(At<double>(p, 5496), 1.5);
  EXPECT_EQ(TextAt(p, 5504, 32), "Normal");
  EXPECT_FALSE(ParseQXopCustomInfo(J("{}"), nullptr, nullptr, nullptr, nullptr));
  EXPECT_FALSE(ParseAudioIntensityInfo(J("{}"), nullptr, nullptr, nullptr, nullptr));
}

TEST(Emergency, SixteenImagesOnlyFromAnArrayAndTheGpsAlways) {
  Json::Value data = J(R"({"ID":9,"IMEI":"860000000000001","Distance":300,"PlateNumber":"B-77","ReplyNumber":"110"})");
  data["ImageInfo"] = Repeat(R"({"Offset":1,"Length":2,"Width":3,"Height":4,"FilePath":"/e.jpg"})", 20);
  Parsed<DEV_EVENT_EMERGENCY_INFO> r("Emergency", data);
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 0), 1);
  EXPECT_EQ(At<uint32_t>(p, 4), 9u);
  EXPECT_EQ(At<int32_t>(p, 8 + offsetof(GpsStatusInfo, antennaState)), 2);  // defaults without "GPS"
  EXPECT_EQ(TextAt(p, 784, 16), "860000000000001");
  EXPECT_EQ(At<uint32_t>(p, 800), 300u);
  EXPECT_EQ(At<int32_t>(p, 884), 16);
  EXPECT_EQ(At<uint32_t>(p, 888 + 788 * 15 + 12), 4u);
  EXPECT_EQ(TextAt(p, 888 + 788 * 15 + 16, 260), "/e.jpg");

  Parsed<DEV_EVENT_EMERGENCY_INFO> object("Emergency", J(R"({"ImageInfo":{"Offset":1}})"));
  EXPECT_EQ(At<int32_t>(object.get(), 884), 0);
  EXPECT_TRUE(ZeroAt(object.get(), 888, 788));
}

TEST(ManualAlarm, ThreeImagesAndTheHeaderWithoutName) {
  Json::Value data = J(R"({"EventID":31,"GPS":{"Longitude":120.5}})");
  data["Image"] = Repeat(R"({"Offset":5,"Length":6,"Width":7,"Height":8})", 4);
  Parsed<DEV_EVENT_MANUAL_ALARM_INFO> r("ManualAlarm", data);
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 0), 1);
  EXPECT_EQ(At<int32_t>(p, 4), 3);
  EXPECT_EQ(At<int32_t>(p, 8), 2024);
  EXPECT_EQ(At<int32_t>(p, 44), 31);
  EXPECT_EQ(At<int32_t>(p, 48), 3);
  EXPECT_EQ(At<uint32_t>(p, 52 + 72 * 2 + 12), 8u);
  EXPECT_TRUE(ZeroAt(p, 52 + 72 * 2 + 16, 56));
}

TEST(DoorNotClosed, RealTimeFlagFollowsRealUtc) {
  Parsed<DEV_EVENT_DOOR_NOT_CLOSED_INFO> r(
      "DoorNotClosed", J(R"({"Name":"door 3","SN":"SN-3","RealUTC":86400,"OpenTimeOut":60,"ACK":1})"));
  const void* p = r.get();
  EXPECT_EQ(TextAt(p, 8, 128), "door 3");
  EXPECT_EQ(At<int32_t>(p, 4), 1);
  EXPECT_EQ(TextAt(p, 184, 32), "SN-3");
  EXPECT_EQ(At<int32_t>(p, 216), 1);
  EXPECT_EQ(At<int32_t>(p, 220 + 8), 2);  // 1970-01-02
  EXPECT_EQ(At<int32_t>(p, 256), 60);
  EXPECT_EQ(At<uint32_t>(p, 260), 1u);
  EXPECT_TRUE(ZeroAt(p, 264, 776));  // no "GPS": the record stays zero

  Parsed<DEV_EVENT_DOOR_NOT_CLOSED_INFO> none("DoorNotClosed", J(R"({"SN":"x"})"));
  EXPECT_EQ(At<int32_t>(none.get(), 216), 0);
  EXPECT_TRUE(ZeroAt(none.get(), 220, 36));
}

TEST(PickAndSnapTask, NameFromDataAndTheirMembers) {
  Parsed<DEV_EVENT_AI_PICK_DETECT_INFO> pick("AIPickDetect", J(R"({"Name":"picker","Content":"box moved"})"));
  EXPECT_EQ(TextAt(pick.get(), 8, 128), "picker");
  EXPECT_EQ(At<double>(pick.get(), 136), 1.5);
  EXPECT_EQ(TextAt(pick.get(), 184, 256), "box moved");
  Parsed<DEV_EVENT_SNAP_TASK_INFO> task("SnapTask", J(R"({"CameraID":"cam-9","TaskID":4000000000})"));
  EXPECT_EQ(TextAt(task.get(), 8, 128), "");
  EXPECT_EQ(TextAt(task.get(), 184, 64), "cam-9");
  EXPECT_EQ(At<uint32_t>(task.get(), 248), 4000000000u);
}

// City management.

const char kRegion[] = "[[1,2],[3],[5,6]]";

TEST(ShopPresence, ObjectAndListEachOwnTheirPictures) {
  tamblix::HeapBlockHook hook;
  {
    EventFrameInputs in = EventFrameInputs::Typical();
    Parsed<DEV_EVENT_SHOP_PRESENCE_INFO> single(
        "ShopPresence", J(R"({"Object":{"ObjectID":5,"Image":{"FilePath":"/shop.jpg"}},"ShopAddress":"No. 8",
            "ViolationDuration":30,"Level":2,"PresetID":3,"PresetName":"front","GroupID":4000000000,
            "DetectRegion":)" + std::string(kRegion) + "}"),
        in);
    EXPECT_EQ(single->stuObject.objectId, 5);
    EXPECT_EQ(single->nObjectNum, 1);
    EXPECT_EQ(single->stuObjects[0].objectId, 5);
    ASSERT_NE(single->stuObject.image.filePath, nullptr);
    ASSERT_NE(single->stuObjects[0].image.filePath, nullptr);
    EXPECT_NE(single->stuObject.image.filePath, single->stuObjects[0].image.filePath);
    EXPECT_STREQ(single->stuObjects[0].image.filePath, "/shop.jpg");
    EXPECT_EQ(single->nDetectRegionNum, 2);  // pairs keep their slots
    EXPECT_EQ(single->stuDetectRegion[1].x, 0);
    EXPECT_EQ(single->stuDetectRegion[2].x, 5);
    EXPECT_EQ(single->stuGroupInfo.nGroupID, 4000000000u);
    EXPECT_EQ(single->stuGroupInfo.nCountInGroup, 0);  // absent keys write 0
    EXPECT_EQ(in.group.nCountInGroup, 0);
    EXPECT_EQ(single->byRepeat, 0x05);
    EXPECT_EQ(single->dwSnapFlags, 0x11u);
    EXPECT_EQ(single->bEventAction, 1);
    EXPECT_STREQ(single->szShopAddress, "No. 8");
    EXPECT_EQ(single->nLevel, 2);
  }
  EXPECT_EQ(hook.LiveBlocks(), 0);

  Parsed<DEV_EVENT_SHOP_PRESENCE_INFO> list(
      "ShopPresence", J(R"({"Objects":[{"ObjectID":1},{"ObjectID":2},{"ObjectID":3}]})"));
  EXPECT_EQ(list->stuObject.objectId, 1);
  EXPECT_EQ(list->nObjectNum, 3);
  EXPECT_EQ(list->stuObjects[2].objectId, 3);

  Json::Value many(Json::objectValue);
  many["Objects"] = Repeat(R"({"ObjectID":9})", 250);
  Parsed<DEV_EVENT_SHOP_PRESENCE_INFO> cut("ShopPresence", many);
  EXPECT_EQ(cut->nObjectNum, 200);
}

TEST(CityRegions, ShopKeepsPairsStreetPacksSceneCountsAll) {
  Json::Value data = J(std::string(R"({"DetectRegion":)") + kRegion + "}");
  Parsed<DEV_EVENT_WASTE_DUMPED_INFO> shop("WasteDumped", data);
  EXPECT_EQ(shop->nDetectRegionNum, 2);
  EXPECT_EQ(shop->stuDetectRegion[0].y, 2);
  EXPECT_EQ(shop->stuDetectRegion[1].x, 0);
  EXPECT_EQ(shop->stuDetectRegion[2].y, 6);

  Parsed<DEV_EVENT_FLOW_BUSINESS_INFO> street("FlowBusiness", data);
  EXPECT_EQ(street->nDetectRegionNum, 2);
  EXPECT_EQ(street->stuDetectRegion[1].x, 5);

  Parsed<DEV_EVENT_HOLD_UMBRELLA_INFO> scene("HoldUmbrella", data);
  EXPECT_EQ(scene->nDetectRegionNum, 3);
  EXPECT_EQ(scene->stuDetectRegion[1].x, 0);
  EXPECT_EQ(scene->stuDetectRegion[2].x, 5);
}

TEST(CityScenes, MembersOfTheSceneLayouts) {
  Json::Value data = J(R"({"Class":"IntelliCityMgr","PresetID":-1,"PresetName":"east","ViolationDuration":45,
      "SourceID":"src-2","ShopAddress":"No. 9","Objects":[{"ObjectID":4}]})");
  for (const char* name : {"HoldUmbrella", "StreetSuncure", "OutdoorAD", "HuddleMaterial"}) {
    Parsed<DEV_EVENT_HOLD_UMBRELLA_INFO> r(name, data);
    EXPECT_EQ(r->emClass, 38) << name;
    EXPECT_EQ(r->nPresetID, -1) << name;
    EXPECT_STREQ(r->szPresetName, "east");
    EXPECT_EQ(r->nViolationDuration, 45u);
    EXPECT_STREQ(r->szSourceID, "src-2");
    EXPECT_EQ(r->nObjectNum, 1);
    EXPECT_EQ(r->nAction, 1);
    EXPECT_STREQ(r->szName, "rule one");
  }
  Parsed<DEV_EVENT_DOOR_FRONT_DIRTY_INFO> dirty("DoorFrontDirty", data);
  EXPECT_STREQ(dirty->szShopAddress, "No. 9");
  EXPECT_EQ(dirty->nViolationDuration, 45u);
}

TEST(CityImageLists, TheReplysImagesOnTheHeapAndNoneWhenTheArrayFails) {
  Json::Value data = J(R"({"AlarmNum":2,"NoMotorNum":5,"SceneImage":{"Offset":4},"Objects":[{"ObjectID":1}]})");
  Parsed<DEV_EVENT_CITY_NONMOTOR_PARKING_INFO> r("CityNonMotorParking", data);
  EXPECT_EQ(r->nAlarmNum, 2);
  EXPECT_EQ(r->nNoMotorNum, 5);
  EXPECT_EQ(r->stuSceneImage.stuImage.offset, 4u);
  EXPECT_EQ(r->stuSceneImage.stuImage.indexInData, 0xFFFFFFFFu);
  ASSERT_NE(r->pstuImageInfo, nullptr);
  EXPECT_EQ(r->nImageInfoNum, 3);
  EXPECT_EQ(r->pstuImageInfo[2].nOffset, 2000u);
  EXPECT_STREQ(r->pstuImageInfo[1].szPath, "/pic/part.jpg");

  EventFrameInputs noImages = EventFrameInputs::Typical();
  noImages.transfer.nImageCount = 0;
  Parsed<DEV_EVENT_GARBAGE_EXPOSURE_INFO> empty("GarbageExposure", J("{}"), noImages);
  EXPECT_EQ(empty->nImageInfoNum, 0);
  EXPECT_NE(empty->pstuImageInfo, nullptr);  // an empty list, not a failed one

  // A failed array holds nothing: its count is 0, not the reply's count.
  tamblix::HeapBlockHook hook;
  hook.FailNth(2);  // the record comes first, then the image array
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_DUSTBIN_OVERFLOW_INFO> failed("DustbinOverflow", J("{}"), in);
  ASSERT_NE(failed.get(), nullptr);
  EXPECT_EQ(failed->pstuImageInfo, nullptr);
  EXPECT_EQ(failed->nImageInfoNum, 0);
}

TEST(MaterialsStay, EventIdAfterTheChannelAndNoneInTheHeader) {
  Parsed<DEV_EVENT_MATERIALS_STAY_INFO> r("MaterialsStay",
                                          J(R"({"PresetName":"yard","Class":"City","PresetID":6})"));
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 4), 77);
  EXPECT_EQ(At<int32_t>(p, 180), 0);
  EXPECT_EQ(TextAt(p, 312, 64), "yard");
  EXPECT_EQ(At<int32_t>(p, 376), 25);
  EXPECT_EQ(At<uint32_t>(p, 380), 6u);
}

}  // namespace
