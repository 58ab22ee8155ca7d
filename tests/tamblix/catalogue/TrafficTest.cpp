// Traffic snap and traffic parking requests: queries, strobe commands, the
// three subscriptions and their notifications, parking-space status and
// lights, and the parking requests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "protocol/catalogue/TrafficParking.h"
#include "protocol/catalogue/TrafficSnap.h"

using namespace catalogue;

namespace {

TEST(TrafficSnap, RequestTexts) {
  const REQ_HEADER h = Header();
  const REQ_HEADER noObject = Header(7, 3, 0);
  RunTexts({
      {"instance", Make<CReqTrafficSnapInstanceNew>([&](auto& r) { r.SetRequestInput(&h, 0); }),
       "{\"id\":3,\"method\":\"trafficSnap.factory.instance\",\"object\":9,\"params\":{\"channel\":0},\"session\":7}\n"},
      {"instance without a channel", Make<CReqTrafficSnapInstanceNew>(), "<null>"},
      {"destroy", Make<CReqTrafficSnapDestroyNew>(),
       "{\"id\":0,\"method\":\"trafficSnap.destroy\",\"params\":null,\"session\":0}\n"},
      {"junction car",
       Make<CReqTrafficSnapGetJunctionCarInfo>([&](auto& r) { r.SetRequestInput(&h, {16, 0, 2, 5}); }),
       "{\"id\":3,\"method\":\"trafficSnap.getJunctionCarInfo\",\"object\":9,\"params\":{\"condition\":"
       "{\"Index\":5,\"Recency\":\"Oldest\"}},\"session\":7}\n"},
      {"junction car, unknown recency",
       Make<CReqTrafficSnapGetJunctionCarInfo>([&](auto& r) { r.SetRequestInput(&noObject, {16, 0, 0, 0}); }),
       "{\"id\":3,\"method\":\"trafficSnap.getJunctionCarInfo\",\"params\":{\"condition\":{\"Index\":0,"
       "\"Recency\":\"\"}},\"session\":7}\n"},
      {"lanes never given a lane", Make<CReqTrafficSnapQueryLaneInfo>(),
       "{\"id\":0,\"method\":\"trafficSnap.getLanesState\",\"params\":{\"condition\":{\"LaneNumber\":-1}},"
       "\"session\":0}\n"},
      {"radar", Make<CReqTrafficSnapRadarInfo>(),
       "{\"id\":0,\"method\":\"trafficSnap.getDeviceInfo\",\"params\":{\"type\":[\"Radar\"]},\"session\":0}\n"},
      {"strobe", Make<CReqTrafficSnapStrobeInfo>(),
       "{\"id\":0,\"method\":\"trafficSnap.getDeviceInfo\",\"params\":{\"type\":[\"Strobe\"]},\"session\":0}\n"},
      {"park screens", Make<CReqTrafficSnapParkScreenInfo>(),
       "{\"id\":0,\"method\":\"trafficSnap.getDeviceInfo\",\"params\":{\"type\":[\"ParkScreen\"]},\"session\":0}\n"},
      {"forbid", Make<CReqForbidOpenStrobe>([&](auto& r) { r.SetRequestInput(&noObject, 30); }),
       "{\"id\":3,\"method\":\"trafficSnap.forbidOpenStrobe\",\"object\":0,\"params\":{\"info\":{\"time\":30}},"
       "\"session\":7}\n"},
      {"braking, unknown event", Make<CReqForceBreaking>([&](auto& r) { r.SetRequestInput(&noObject, 3, 999999); }),
       "{\"id\":3,\"method\":\"trafficSnap.forceBreaking\",\"object\":0,\"params\":{\"info\":{\"breakingType\":"
       "\"All\",\"laneMask\":3}},\"session\":7}\n"},
      {"braking, a known event", Make<CReqForceBreaking>([&](auto& r) { r.SetRequestInput(&h, 1, 281); }),
       "{\"id\":3,\"method\":\"trafficSnap.forceBreaking\",\"object\":9,\"params\":{\"info\":{\"breakingType\":"
       "\"TrafficFlowStat\",\"laneMask\":1}},\"session\":7}\n"},
      {"open without object",
       Make<CReqOpenStrobe>([&](auto& r) {
         char plate[64];
         std::memset(plate, 'A', sizeof plate);  // 64 characters, no terminator
         const int32_t type = 1;
         r.SetRequestInput(&noObject, plate, &type);
       }),
       "{\"id\":3,\"method\":\"trafficSnap.openStrobe\",\"params\":{\"info\":{\"openType\":\"Normal\",\"plateNumber\":\"" +
           std::string(64, 'A') + "\"}},\"session\":7}\n"},
      {"open, unknown type",
       Make<CReqOpenStrobe>([&](auto& r) {
         const char plate[64] = "\xB4\xF3";
         const int32_t type = 7;
         r.SetRequestInput(&h, plate, &type);
       }),
       "{\"id\":3,\"method\":\"trafficSnap.openStrobe\",\"object\":9,\"params\":{\"info\":{\"openType\":\"\","
       "\"plateNumber\":\"\xE5\xA4\xA7\"}},\"session\":7}\n"},
      {"close", Make<CReqCloseStrobe>([&](auto& r) { r.SetRequestInput(&noObject); }),
       "{\"id\":3,\"method\":\"trafficSnap.closeStrobe\",\"object\":0,\"params\":{\"info\":null},\"session\":7}\n"},
      {"instance written whole", Make<CReqTrafficSnapInstance>([](auto& r) { r.SetRequestInput(7, 3, 2); }),
       "{\"id\":3,\"method\":\"trafficSnap.factory.instance\",\"params\":{\"channel\":2},\"session\":7}\n"},
      {"destroy written whole", Make<CReqTrafficSnapDestroy>(nullptr, 7u, 3u, 0u),
       "{\"id\":3,\"method\":\"trafficSnap.destroy\",\"object\":0,\"params\":null,\"session\":7}\n"},
  });
}

// Each opening kind by its own number; past the last, none.
TEST(TrafficSnap, OpenStrobeTypes) {
  const REQ_HEADER h = Header();
  const char* const types[] = {"", "Normal", "Test", "Manual", ""};
  for (int32_t type = 0; type < 5; ++type) {
    CReqOpenStrobe open;
    char plate[64] = {};
    std::snprintf(plate, sizeof plate, "P%d", type);
    open.SetRequestInput(&h, plate, &type);
    const Json::Value info = J(Owned(open))["params"]["info"];
    EXPECT_EQ(info["openType"].asString(), types[type]) << type;
    EXPECT_EQ(info["plateNumber"].asString(), plate);
  }
}

TEST(TrafficSnap, Replies) {
  std::string lanes = "[";
  for (int i = 0; i < 40; ++i) lanes += (i ? ",{\"LaneNumber\":" : "{\"LaneNumber\":") + std::to_string(i) + "}";
  lanes += "]";
  std::string points = "[";
  for (int i = 0; i < 100; ++i) points += i ? ",[1,2]" : "[3,4]";
  points += "]";
  RunReplies({
      {"instance", Make<CReqTrafficSnapInstanceNew>(), R"({"result":5})", 0, nullptr},
      {"instance 0", Make<CReqTrafficSnapInstanceNew>(), R"({"result":0})", kData, nullptr},
      {"junction car", Make<CReqTrafficSnapGetJunctionCarInfo>(),
       R"({"result":true,"params":{"info":{"TrafficCar":{"PlateNumber":"A123","DeviceAddress":"road 1"}}}})", 0,
       Check<CReqTrafficSnapGetJunctionCarInfo>([](auto& r) {
         EXPECT_STREQ(r.pOutParam->stuTrafficCar.plateNumber, "A123");
         EXPECT_EQ(r.pOutParam->dwSize, sizeof(NET_OUT_GET_JUNCTION_CAR_INFO));
       })},
      {"junction without a car keeps the record",
       Make<CReqTrafficSnapGetJunctionCarInfo>([](auto& r) { r.pOutParam->stuTrafficCar.speed = 9; }),
       R"({"result":true,"params":{"info":{}}})", 0,
       Check<CReqTrafficSnapGetJunctionCarInfo>([](auto& r) { EXPECT_EQ(r.pOutParam->stuTrafficCar.speed, 9); })},
      {"junction without info", Make<CReqTrafficSnapGetJunctionCarInfo>(), R"({"result":true,"params":{}})", kData,
       nullptr},
      {"junction refused", Make<CReqTrafficSnapGetJunctionCarInfo>(), kRefusedReply, kRefused, nullptr},
      {"lanes",
       Make<CReqTrafficSnapQueryLaneInfo>(),
       R"({"result":true,"params":{"state":{"LaneInfo":)" + lanes + R"(,"LightInfo":{"Straight":"red","Left":"Red"}}}})",
       0, Check<CReqTrafficSnapQueryLaneInfo>([](auto& r) {
         EXPECT_EQ(r.pOutParam->nLaneNum, 32);
         EXPECT_EQ(r.pOutParam->stuLaneState[31].nLaneNumber, 31u);
         EXPECT_EQ(r.pOutParam->stuLightState.emStraight, 0);
         EXPECT_EQ(r.pOutParam->stuLightState.emLeft, 1);
       })},
      {"lane directions and jams",
       Make<CReqTrafficSnapQueryLaneInfo>(),
       R"({"result":true,"params":{"state":{"LaneInfo":[{"Direction":["Left",5,"uturn","UTurn","Right","Left","Left",
          "Left","Left","Left"],"JamState":"Slowed","Flow":{"Moto":4,"LargeVehicle":-2}}]}}})",
       0, Check<CReqTrafficSnapQueryLaneInfo>([](auto& r) {
         const NET_LANE_STATE& lane = r.pOutParam->stuLaneState[0];
         EXPECT_EQ(lane.nDirectionNum, 8);
         EXPECT_EQ(lane.emDirection[0], 2);
         EXPECT_EQ(lane.emDirection[1], 0);
         EXPECT_EQ(lane.emDirection[2], 0);
         EXPECT_EQ(lane.emDirection[3], 4);
         EXPECT_EQ(lane.emJamState, 3);
         EXPECT_EQ(lane.nMoto, 4u);
         EXPECT_EQ(lane.nLargeVehicle, 0u);
         EXPECT_EQ(lane.dwSize, 64u);
       })},
      {"lanes without state", Make<CReqTrafficSnapQueryLaneInfo>(), R"({"result":true,"params":{}})", kData, nullptr},
      {"lanes not JSON", Make<CReqTrafficSnapQueryLaneInfo>(), kNotJson, kData, nullptr},
      {"radar",
       Make<CReqTrafficSnapRadarInfo>(),
       R"({"result":true,"params":{"info":{"RadarInfo":{"SerialNo":"R1","WokingState":3,"MatchState":2,
          "FalseAlarmPointInfo":)" + points + R"(,"RunningState":1.0,"CommPort":2}}}})",
       0, Check<CReqTrafficSnapRadarInfo>([](auto& r) {
         EXPECT_STREQ(r.stuOutParam.szSerialNo, "R1");
         EXPECT_EQ(r.stuOutParam.nWorkingState, -1);
         EXPECT_EQ(r.stuOutParam.nMatchState, 2);
         EXPECT_EQ(r.stuOutParam.nFalseAlarmPointNum, 64);
         EXPECT_EQ(r.stuOutParam.stuFalseAlarmPoint[0].x, 3);
         EXPECT_EQ(r.stuOutParam.nRunningState, -1);
         EXPECT_EQ(r.stuOutParam.nCommPort, 2u);
       })},
      {"radar without RadarInfo changes nothing",
       Make<CReqTrafficSnapRadarInfo>([](auto& r) { r.stuOutParam.nCommPort = 8; }), R"({"result":true})", 0,
       Check<CReqTrafficSnapRadarInfo>([](auto& r) { EXPECT_EQ(r.stuOutParam.nCommPort, 8u); })},
      {"radar refused", Make<CReqTrafficSnapRadarInfo>(), kRefusedReply, kRefused, nullptr},
      {"strobe ranges",
       Make<CReqTrafficSnapStrobeInfo>(),
       R"({"result":true,"params":{"info":{"StrobeInfo":{"WokingState":"2","FalseCode":32,"StrobeActionReason":16,
          "SignalRelay1State":256,"SignalRelay2State":255,"RunningState":4}}}})",
       0, Check<CReqTrafficSnapStrobeInfo>([](auto& r) {
         EXPECT_EQ(r.stuOutParam.nWorkingState, -1);
         EXPECT_EQ(r.stuOutParam.nFalseCode, 0);
         EXPECT_EQ(r.stuOutParam.nStrobeActionReason, 0);
         EXPECT_EQ(r.stuOutParam.nSignalRelay1State, -1);
         EXPECT_EQ(r.stuOutParam.nSignalRelay2State, 255);
         EXPECT_EQ(r.stuOutParam.nRailState, -1);
         EXPECT_EQ(r.stuOutParam.nRunningState, 4);
       })},
      {"park screens",
       Make<CReqTrafficSnapParkScreenInfo>(),
       R"({"result":true,"params":{"info":{"ParkScreen":[{"Temperature":21.5,"Version":"v","EnvBrightness":-3},{},
          {}]}}})",
       0, Check<CReqTrafficSnapParkScreenInfo>([](auto& r) {
         EXPECT_EQ(r.stuOutParam.nScreenNum, 2);
         EXPECT_DOUBLE_EQ(r.stuOutParam.stuScreen[0].dTemperature, 21.5);
         EXPECT_EQ(r.stuOutParam.stuScreen[0].nEnvBrightness, -3);
         EXPECT_EQ(r.stuOutParam.stuScreen[1].nWorkingState, -1);
       })},
      {"forbid", Make<CReqForbidOpenStrobe>(), R"({"result":true})", 0, nullptr},
      {"forbid without result", Make<CReqForbidOpenStrobe>(), R"({})", kData, nullptr},
      {"braking refused", Make<CReqForceBreaking>(), kRefusedReply, kRefused, nullptr},
      {"open not JSON", Make<CReqOpenStrobe>(), kNotJson, kData, nullptr},
      {"close", Make<CReqCloseStrobe>(), R"({"result":true})", 0, nullptr},
      {"instance whole true", Make<CReqTrafficSnapInstance>(), R"({"result":true})", 0,
       Check<CReqTrafficSnapInstance>([](auto& r) { EXPECT_EQ(r.nObjectId, 1u); })},
      {"instance whole 0", Make<CReqTrafficSnapInstance>(), R"({"result":0})", kData, nullptr},
      {"instance whole refused", Make<CReqTrafficSnapInstance>(), kRefusedReply, kRefused, nullptr},
      {"destroy whole without result", Make<CReqTrafficSnapDestroy>(nullptr, 1u, 2u, 3u), R"({})", kData, nullptr},
      {"destroy whole", Make<CReqTrafficSnapDestroy>(nullptr, 1u, 2u, 3u), R"({"result":true})", 0, nullptr},
      {"destroy whole not JSON", Make<CReqTrafficSnapDestroy>(nullptr, 1u, 2u, 3u), kNotJson, kData, nullptr},
  });
}

TEST(TrafficSnap, VersionedLaneCopies) {
  auto s = std::make_unique<NET_OUT_GET_LANES_STATE>();
  InitLanesState(s.get());
  s->nLaneNum = 2;
  s->stuLaneState[1].nMoto = 6;
  s->stuLightState.emLeft = 3;
  // An older destination whose lane entries are 32 bytes: its light part
  // lies right behind its 32 shorter entries.
  const uint32_t stride = 32;
  std::vector<unsigned char> d(8 + 32 * stride + sizeof(NET_LANE_LIGHT_STATE), 0);
  const uint32_t outer = static_cast<uint32_t>(d.size()), light = sizeof(NET_LANE_LIGHT_STATE);
  std::memcpy(d.data(), &outer, 4);
  std::memcpy(d.data() + 8, &stride, 4);
  std::memcpy(d.data() + 8 + 32 * stride, &light, 4);
  SizedCopyLanesStateOut(s.get(), reinterpret_cast<NET_OUT_GET_LANES_STATE*>(d.data()));
  int32_t laneNum, left;
  std::memcpy(&laneNum, d.data() + 4, 4);
  std::memcpy(&left, d.data() + 8 + 32 * stride + offsetof(NET_LANE_LIGHT_STATE, emLeft), 4);
  EXPECT_EQ(laneNum, 2);
  EXPECT_EQ(left, 3);

  NET_IN_OPEN_STROBE so{}, dd{};
  so.dwSize = dd.dwSize = sizeof so;
  std::memset(so.szPlateNumber, 'P', sizeof so.szPlateNumber);
  SizedCopyOpenStrobe(&so, &dd);
  EXPECT_EQ(std::string(dd.szPlateNumber), std::string(63, 'P'));
}

// ---- subscriptions ----

struct Seen {
  int calls = 0;
  uintptr_t arg = 0, user = 0;
  std::thread::id thread;
  std::vector<NET_CAR_PASS_INFO> cars;
  NET_OUT_GET_LANES_STATE lanes{};
  NET_PARKINGSPACE_SNAP_DATA snap{};
  std::string text;
  int32_t length = 0;
};
Seen g_seen;

void OnCars(uintptr_t arg, NET_CAR_PASS_INFO* cars, int32_t count, uintptr_t user) {
  ++g_seen.calls;
  g_seen.arg = arg;
  g_seen.user = user;
  g_seen.thread = std::this_thread::get_id();
  g_seen.cars.assign(cars, cars + count);
}
void OnLanes(uintptr_t arg, NET_OUT_GET_LANES_STATE* lanes, uintptr_t user, int32_t) {
  ++g_seen.calls;
  g_seen.arg = arg;
  g_seen.user = user;
  g_seen.lanes = *lanes;
}
void OnSnap(uintptr_t arg, NET_PARKINGSPACE_SNAP_DATA* data, const char* text, int32_t length, uintptr_t user) {
  ++g_seen.calls;
  g_seen.arg = arg;
  g_seen.user = user;
  g_seen.snap = *data;
  g_seen.text = text;
  g_seen.length = length;
}

TEST(TrafficSnap, CarPassSubscription) {
  NET_IN_ATTACH_CAR_PASS_INFO in{sizeof in, 0, OnCars, static_cast<uintptr_t>(0x1234567890ull)};
  CAttachCarPassInfo attach;
  attach.SetRequestInput(7, 3, 9, 77, &in);
  EXPECT_EQ(Owned(attach),
            "{\"id\":3,\"method\":\"trafficSnap.attachCarPassInfo\",\"object\":9,\"params\":{\"condition\":null,"
            "\"proc\":7},\"session\":7}\n");
  EXPECT_EQ(Read(attach, R"({"result":true})"), 0u);
  EXPECT_EQ(attach.GetStatus(), 1);
  g_seen = Seen{};
  EXPECT_EQ(Read(attach, R"({"method":"client.notifyCarPassInfo","params":{"info":[{"ID":4,"Size":"SMALL",
      "Action":"leave","Time":"2024-01-02 03:04:05.678","Speed":"50"},{"Size":3,"Time":"2024-01-02 03:04:05"}]}})"),
            0u);
  EXPECT_EQ(g_seen.calls, 1);
  EXPECT_EQ(g_seen.thread, std::this_thread::get_id());
  EXPECT_EQ(g_seen.arg, 77u);
  EXPECT_EQ(g_seen.user, static_cast<uintptr_t>(0x1234567890ull));
  ASSERT_EQ(g_seen.cars.size(), 2u);
  EXPECT_EQ(g_seen.cars[0].nID, 4);
  EXPECT_EQ(g_seen.cars[0].emSize, 1);
  EXPECT_EQ(g_seen.cars[0].emAction, 2);
  EXPECT_EQ(g_seen.cars[0].stuTime.millisecond, 678);
  EXPECT_EQ(g_seen.cars[0].nSpeed, 0);
  EXPECT_EQ(g_seen.cars[0].dwSize, 64u);
  EXPECT_EQ(g_seen.cars[1].emSize, 0);
  // A time without milliseconds is not taken: the whole time stays zero.
  EXPECT_EQ(g_seen.cars[1].stuTime.year, 0);
  EXPECT_EQ(g_seen.cars[1].stuTime.second, 0);
  EXPECT_EQ(attach.GetStatus(), 2);
  EXPECT_EQ(Read(attach, R"({"method":"client.notifyCarPassInfo","params":{}})"), 0u);
  EXPECT_EQ(g_seen.calls, 2);
  EXPECT_TRUE(g_seen.cars.empty());
  EXPECT_EQ(Read(attach, R"({"method":"client.notifyCarPassInfo"})"), 0u);  // no params: no call
  EXPECT_EQ(g_seen.calls, 2);
  EXPECT_EQ(Read(attach, R"({"method":"client.notifyLanesState","params":{}})"), kData);
  EXPECT_EQ(Read(attach, R"({"params":{}})"), kData);
  EXPECT_EQ(Read(attach, kNotJson), kData);
  EXPECT_EQ(Read(attach, R"({"result":false})"), kData);
  EXPECT_EQ(g_seen.calls, 2);
  CAttachCarPassInfo none;
  EXPECT_EQ(Owned(none), "{\"id\":0,\"method\":\"trafficSnap.attachCarPassInfo\",\"object\":0,\"session\":0}\n");
  EXPECT_EQ(Read(none, R"({"method":"client.notifyCarPassInfo","params":{"info":[{}]}})"), 0u);
  EXPECT_EQ(none.GetStatus(), 0);
  CDetachCarPassInfo detach(7, 3, 9);
  EXPECT_EQ(Params(detach), "{\"condition\":null,\"proc\":7}");
  EXPECT_EQ(Read(detach, R"({"result":true})"), 0u);
  EXPECT_EQ(Read(detach, kRefusedReply), kRefused);
}

TEST(TrafficSnap, LaneAndSnapSubscriptions) {
  NET_IN_ATTACH_LANES_STATE lanesIn{sizeof lanesIn, 0, 4, OnLanes, 55};
  CAttachLanesState lanes;
  lanes.SetRequestInput(1, 2, 3, 8, &lanesIn);
  EXPECT_EQ(Params(lanes), "{\"condition\":{\"LaneNumber\":4},\"proc\":null}");
  g_seen = Seen{};
  EXPECT_EQ(Read(lanes, R"({"method":"client.notifyLanesState","params":{"state":{"LaneInfo":[{"LaneNumber":2}]}}})"),
            0u);
  EXPECT_EQ(g_seen.calls, 1);
  EXPECT_EQ(g_seen.user, 55u);
  EXPECT_EQ(g_seen.lanes.nLaneNum, 1);
  EXPECT_EQ(g_seen.lanes.stuLaneState[0].nLaneNumber, 2u);
  EXPECT_EQ(g_seen.lanes.dwSize, 2076u);
  EXPECT_EQ(Read(lanes, R"({"method":"client.notifyLanesState","params":{}})"), 0u);
  EXPECT_EQ(g_seen.calls, 1);
  CDetachLanesState detachLanes(1, 2, 3, 4);
  EXPECT_EQ(Params(detachLanes), "{\"condition\":{\"LaneNumber\":4},\"proc\":null}");

  NET_IN_ATTACH_PARKINGSPACE_DATA snapIn{sizeof snapIn, 0, 0, 12, OnSnap, 66};
  CAttachParkingSpaceData snap;
  snap.SetRequestInput(1, 2, 3, 9, &snapIn);
  EXPECT_EQ(Params(snap), "{\"pictureId\":12,\"proc\":null}");
  g_seen = Seen{};
  const std::string note = R"({"method":"client.notifySnapData","params":{"length":4}})";
  EXPECT_EQ(snap.Deserialize(note.c_str(), 999), 0);
  EXPECT_EQ(g_seen.calls, 1);
  EXPECT_EQ(g_seen.snap.nLength, 4u);
  EXPECT_EQ(g_seen.length, 999);
  EXPECT_EQ(g_seen.text, note);
  EXPECT_EQ(Read(snap, R"({"method":"client.notifySnapData","params":{}})"), 0u);
  EXPECT_EQ(g_seen.snap.nLength, 0u);
  CAttachParkingSpaceData noInput;
  EXPECT_EQ(J(Owned(noInput)).isMember("params"), false);
  CDetachParkingSpaceData detachSnap(1, 2, 3, 12);
  EXPECT_EQ(Params(detachSnap), "{\"pictureId\":12,\"proc\":null}");
  EXPECT_EQ(Read(detachSnap, R"({})"), kData);
}

TEST(TrafficSnap, ParkingSpaceStatus) {
  const int32_t lanesList[] = {1, 2};
  NET_IN_GET_PARKINGSPACE_STATUS in{sizeof in, 0, 0, lanesList, 2};
  std::vector<NET_PARKINGSPACE_STATUS> entries(3);
  for (NET_PARKINGSPACE_STATUS& e : entries) std::memset(static_cast<void*>(&e), 0, sizeof e);
  entries[0].dwSize = sizeof entries[0];
  entries[1].dwSize = 12;  // lane and picture, no vehicle
  entries[2].dwSize = 0;   // nothing
  NET_OUT_GET_PARKINGSPACE_STATUS out{sizeof out, entries.data(), 3, 0};
  CGetParkingSpaceStatus r;
  r.SetRequestInput(7, 3, 9, &in, &out);
  EXPECT_EQ(Owned(r),
            "{\"id\":3,\"method\":\"trafficSnap.getParkingSpaceStatus\",\"object\":9,\"params\":{\"condition\":"
            "{\"Lane\":[1,2]}},\"session\":7}\n");
  EXPECT_EQ(Read(r, R"({"result":true,"params":{"status":[{"Lane":1,"PictureId":5,"TrafficCar":{"PlateNumber":"P0",
      "DeviceAddress":"a"}},{"Lane":2,"PictureId":6,"TrafficCar":{"PlateNumber":"P1","DeviceAddress":"b"}},
      {"Lane":3},{},{}]}})"),
            0u);
  EXPECT_EQ(out.nRetNum, 3u);
  EXPECT_STREQ(entries[0].stuTrafficCar.plateNumber, "P0");
  EXPECT_EQ(entries[1].nLane, 2);
  EXPECT_EQ(entries[1].nPictureId, 6u);
  EXPECT_STREQ(entries[1].stuTrafficCar.plateNumber, "");
  EXPECT_EQ(entries[2].nLane, 0);
  ReleaseParkingSpaceStatus(&entries[0]);  // the vehicle's texts are the caller's
  EXPECT_EQ(Read(r, R"({"result":false})"), kData);
  EXPECT_EQ(out.nRetNum, 3u);
  EXPECT_EQ(Read(r, kNotJson), kData);
  CGetParkingSpaceStatus noOut;
  noOut.SetRequestInput(7, 3, 9, nullptr, nullptr);
  EXPECT_EQ(Params(noOut), "{\"condition\":null}");
  EXPECT_EQ(Read(noOut, R"({"result":true})"), kNoMemory);
  CGetParkingSpaceStatus fresh;
  EXPECT_EQ(Read(fresh, R"({"params":{}})"), kData);  // no result after construction
}

TEST(TrafficSnap, LightsAndForcedLights) {
  NET_IN_FORCE_TRAFFIC_LIGHT_STATE mask{8, 0x5};
  CReqForceLightState force;
  force.SetRequestInput(nullptr, &mask);
  EXPECT_EQ(Params(force), "{\"direction\":[\"Straight\",\"TurnRight\"]}");
  // Each direction by its own bit.
  const char* const directions[] = {"Straight", "TurnLeft", "TurnRight", "U-Turn"};
  for (uint32_t bit = 0; bit < 4; ++bit) {
    mask.dwDirectionMask = 1u << bit;
    EXPECT_EQ(Params(force), std::string("{\"direction\":[\"") + directions[bit] + "\"]}") << bit;
  }
  for (uint32_t m : {0x10u, 0u}) {
    mask.dwDirectionMask = m;
    EXPECT_FALSE(J(Owned(force)).isMember("params")) << m;
  }
  EXPECT_EQ(Read(force, R"({"result":true})"), 0u);
  EXPECT_EQ(Read(force, kRefusedReply), kRefused);

  NET_PARKINGSPACE_LIGHT_STATUS status{};
  status.nLightNum = 2;
  status.stuLights[0] = {12, 0, 1};
  status.stuLights[1] = {12, 5, 9};
  status.nDelayTime = 3;
  CReqSetCarPortLightStatus set;
  set.SetRequestInput(nullptr, status);
  EXPECT_EQ(Params(set), "{\"status\":{\"delayTime\":3,\"keepTime\":0,\"lights\":[{\"color\":\"red\",\"state\":1},null]}}");
  EXPECT_EQ(Read(set, kRefusedReply), kData);  // answered with the library's own code
  EXPECT_EQ(Read(set, R"({"result":true})"), 0u);

  CReqGetCarPortLightStatus get;
  EXPECT_EQ(Params(get), "null");
  EXPECT_EQ(Read(get, R"({"result":true,"params":{"status":{"delayTime":4,"lights":[{"color":"GREEN","state":2},
      {"color":"blue","state":3},{},{},{},{}]}}})"),
            0u);
  EXPECT_EQ(get.stuStatus.dwSize, 64u);
  EXPECT_EQ(get.stuStatus.nLightNum, 4);
  EXPECT_EQ(get.stuStatus.stuLights[0].emColor, 1);
  EXPECT_EQ(get.stuStatus.stuLights[0].emState, 2);
  EXPECT_EQ(get.stuStatus.stuLights[1].emColor, 0);
  EXPECT_EQ(get.stuStatus.stuLights[1].emState, 0);
  EXPECT_EQ(get.stuStatus.stuLights[2].dwSize, 12u);
  EXPECT_EQ(Read(get, R"({"result":true})"), 0u);
  EXPECT_EQ(get.stuStatus.nDelayTime, 4);
  EXPECT_EQ(Read(get, kRefusedReply), kData);

  // Versioned copy with shorter light entries on one side.
  NET_PARKINGSPACE_LIGHT_STATUS s = get.stuStatus;
  s.nKeepTime = 11;
  std::vector<unsigned char> d(8 + 4 * 8 + 8, 0);
  const uint32_t outer = static_cast<uint32_t>(d.size()), stride = 8;
  std::memcpy(d.data(), &outer, 4);
  std::memcpy(d.data() + 8, &stride, 4);
  SizedCopyParkingSpaceLightStatus(&s, reinterpret_cast<NET_PARKINGSPACE_LIGHT_STATUS*>(d.data()));
  int32_t color, keep;
  std::memcpy(&color, d.data() + 8 + 4, 4);
  std::memcpy(&keep, d.data() + 8 + 32 + 4, 4);
  EXPECT_EQ(color, 1);
  EXPECT_EQ(keep, 11);
}

// ---- traffic parking ----

TEST(TrafficParking, RequestsAndReplies) {
  const REQ_HEADER h = Header(7, 3, 0);
  const NET_ORDER_STATE states[] = {{12, 3, 2}, {12, 4, 0}};
  NET_IN_SET_ORDER_STATE order{sizeof order, states, 2};
  CReqSetOrderState setOrder;
  setOrder.SetRequestInput(&h, &order);
  EXPECT_EQ(Owned(setOrder),
            "{\"id\":3,\"method\":\"trafficParking.setOrderState\",\"object\":0,\"params\":{\"state\":[{\"Lane\":3,"
            "\"State\":\"Ordered\"},{\"Lane\":4,\"State\":\"\"}]},\"session\":7}\n");
  order.nStateNum = 0;
  EXPECT_EQ(Owned(setOrder), "{\"id\":3,\"method\":\"trafficParking.setOrderState\",\"object\":0,\"session\":7}\n");

  NET_IN_SET_PARK_INFO park{};
  park.dwSize = sizeof park;
  std::strcpy(park.szPlateNumber, "\xB4\xF3");
  park.nParkTime = 30;
  std::strcpy(park.szMasterofCar, "owner");
  std::strcpy(park.szUserType, "monthly");
  park.nRemainDay = 12;
  std::strcpy(park.szParkCharge, "5.5");
  park.nRemainSpace = 40;
  park.nPassEnable = 1;
  park.emCarStatus = 2;
  park.stuInTime = {2024, 1, 2, 3, 4, 5};
  park.stuOutTime = {2025, 6, 7, 8, 9, 10};
  std::strcpy(park.szCustom, "custom");
  std::strcpy(park.szSubUserType, "sub");
  std::strcpy(park.szRemarks, "remarks");
  std::strcpy(park.szResource, "resource");
  park.nParkTimeout = 90;
  CReqSetParkInfo setPark;
  EXPECT_EQ(Owned(setPark), "<null>");
  setPark.SetRequestInput(&h, &park);
  Json::Value p = J(Params(setPark));
  EXPECT_EQ(p["PlateNumber"], "\xE5\xA4\xA7");
  EXPECT_EQ(p["ParkTime"], 30);
  EXPECT_EQ(p["MasterofCar"], "owner");
  EXPECT_EQ(p["UserType"], "monthly");
  EXPECT_EQ(p["RemainDay"], 12);
  EXPECT_EQ(p["ParkCharge"], "5.5");
  EXPECT_EQ(p["RemainSpace"], 40);
  EXPECT_EQ(p["PassEnable"], 1);
  EXPECT_EQ(p["Status"], "Normal");
  EXPECT_EQ(p["InTime"], "2024-01-02 03:04:05");
  EXPECT_EQ(p["OutTime"], "2025-06-07 08:09:10");
  EXPECT_EQ(p["Custom"], "custom");
  EXPECT_EQ(p["SubUserType"], "sub");
  EXPECT_EQ(p["Remarks"], "remarks");
  EXPECT_EQ(p["Resource"], "resource");
  EXPECT_EQ(p["ParkTimeout"], 90);
  EXPECT_EQ(p.size(), 16u);
  park.emCarStatus = 1;
  EXPECT_EQ(J(Params(setPark))["Status"], "CarPass");
  park.emCarStatus = 3;
  EXPECT_EQ(J(Params(setPark))["Status"], "");

  NET_IN_SET_PARKING_RULE rule{8, 600};
  CReqSetParkingRule setRule;
  EXPECT_EQ(Owned(setRule), "<null>");
  setRule.SetRequestInput(&h, &rule, 5);
  EXPECT_EQ(Params(setRule), "{\"ParkingTimeThreshold\":600}");

  NET_IN_REMOVE_PARKING_CAR_INFO remove{};
  std::strcpy(remove.szParkingNo, "B2");
  for (int i = 0; i < 5; ++i) std::snprintf(remove.szPlateNumber[i], 64, "P%d", i);
  CReqRemoveParkingCarInfo removeCars;
  for (uint32_t n : {7u, 0xFFFFFFFFu}) {
    remove.nPlateNumberNum = n;
    removeCars.SetRequestInput(&h, &remove);
    EXPECT_EQ(J(Params(removeCars))["PlateNumber"].size(), 5u);
  }
  remove.nPlateNumberNum = 0;
  removeCars.SetRequestInput(&h, &remove);
  EXPECT_EQ(Params(removeCars), "{\"ParkingNo\":\"B2\"}");

  RunReplies({
      {"order", Make<CReqSetOrderState>(), R"({"result":true})", 0, nullptr},
      {"order refused", Make<CReqSetOrderState>(), kRefusedReply, kRefused, nullptr},
      {"park info not JSON", Make<CReqSetParkInfo>(), kNotJson, kData, nullptr},
      {"rule", Make<CReqSetParkingRule>(), R"({"result":true})", 0, nullptr},
      {"rule without result", Make<CReqSetParkingRule>(), R"({})", kData, nullptr},
      {"rule refused", Make<CReqSetParkingRule>(), kRefusedReply, kRefused, nullptr},
      {"remove", Make<CReqRemoveParkingCarInfo>(), R"({"result":true})", 0, nullptr},
      {"remove wrong type", Make<CReqRemoveParkingCarInfo>(), R"({"result":"yes"})", kData, nullptr},
  });

  NET_IN_SET_PARK_INFO older{};
  older.dwSize = offsetof(NET_IN_SET_PARK_INFO, emCarStatus) + 4;
  SizedCopyParkInfo(&park, &older);
  EXPECT_STREQ(older.szPlateNumber, "\xB4\xF3");
  EXPECT_EQ(older.emCarStatus, 3);
  EXPECT_EQ(older.nParkTimeout, 0u);
}

TEST(TrafficParking, MemberWriters) {
  NET_PARKING_LIGHT_PLAN plans[3] = {};
  plans[0] = {0, 0, 5, {}};
  plans[1] = {2, 5, 6, {}};
  plans[2] = {9, 3, 7, {}};
  NET_PARKING_LIGHT_PLAN_INFO plan{};
  plan.nPhysicalLane = -1;
  std::strcpy(plan.szCustomParkNo, "C1");
  plan.nLightPlanNum = 3;
  plan.pstuLightPlans = plans;
  Json::Value v;
  EXPECT_TRUE(PackParkingLightPlan(&plan, v));
  EXPECT_EQ(Text(v), "{\"CustomParkNo\":\"C1\",\"LightPlan\":[{\"Color\":\"\",\"KeepTime\":5,\"State\":0},"
                     "{\"Color\":\"\",\"KeepTime\":7,\"State\":3}]}");
  plan.nPhysicalLane = 300;
  Json::Value none;
  EXPECT_FALSE(PackParkingLightPlan(&plan, none));
  EXPECT_TRUE(none.isNull());
  plan.nPhysicalLane = 255;
  Json::Value lane;
  PackParkingLightPlan(&plan, lane);
  EXPECT_EQ(lane["PhysicalLane"], 255);

  auto screen = std::make_unique<NET_PARKING_SCREEN_INFO>();
  *screen = {};
  screen->nScreenShowInfoNum = 20;
  screen->nBroadcastInfoNum = -1;
  Json::Value s;
  PackParkingScreenInfo(screen.get(), s);
  EXPECT_EQ(s["ScreenShowInfo"].size(), 16u);
  EXPECT_EQ(s["BroadcastInfo"].size(), 16u);
  NET_PARKING_CAR_INFO car{};
  car.nStatus = -1;
  car.bNeedPicData = 2;
  Json::Value c;
  PackParkingCarInfo(&car, c);
  EXPECT_FALSE(c.isMember("Status"));
  EXPECT_EQ(c["NeedPicData"], 0);
  car = NET_PARKING_CAR_INFO{sizeof car, 3, "A123", "P7", 2, 1};
  Json::Value full;
  PackParkingCarInfo(&car, full);
  EXPECT_EQ(Text(full), "{\"Channel\":3,\"NeedPicData\":1,\"ParkingNo\":\"P7\",\"PlateNumber\":\"A123\",\"Status\":2}");
  NET_MODIFY_PARKING_INFO modify{};
  modify.stuModifiedParkingInfo.nChannel = 4;
  Json::Value m;
  PackModifyParkingInfo(&modify, m);
  EXPECT_EQ(m["ModifiedParkingInfo"]["Channel"], 4);
  NET_PARKING_REMAIN_SPACE remain{8, 12};
  Json::Value r;
  PackRemainSpace(&remain, r);
  EXPECT_EQ(Text(r), "{\"RemainSpace\":12}");
}

}  // namespace
