// Wall scenes: the wall, scene and window-source records read from replies
// and notices, the wall and block-scene writers, the scene requests, adding a
// wall, and the split requests that share these records.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "Utils/HeapBlock.h"
#include "protocol/catalogue/WallScene.h"

using namespace catalogue;

namespace {

const ReqPublicParam kNoObject{7, 3, 0};
const ReqPublicParam kObject{7, 3, 5};

std::string Envelope(const char* method, const std::string& params, bool object = false) {
  return std::string("{\"id\":3,\"method\":\"") + method + "\"," + (object ? "\"object\":5," : "") +
         "\"params\":" + params + ",\"session\":7}\n";
}

// One window with a source, a device with two inputs and two OSD texts; a
// second block scene "a" sorts before "b".
const char* const kScene = R"({
  "MonitorWall": {"Name": "Hall", "GridLine": 2, "GridColumn": 3, "Enable": true, "Desc": "d",
    "Blocks": [{"Name": "B1", "CompositeID": "C1", "Rect": [0, 1, 10, 11], "Delay": 4,
                "PowerSchedule": [["1 08:00:00-18:00:00"]],
                "VideoOutputs": [{"Device": "dev", "Channel": 2, "Virtual": true, "Mode": {"Width": 1920, "Height": 1080}}]}]},
  "Blocks": {
    "b": {"CompositeScene": {"Mode": "Split4", "ControlID": "cb", "Windows": [
      {"Enable": 1, "WindowID": 3, "Lock": true, "ControlID": "w",
       "FreePosition": {"Rect": [1, 2, 3, 4], "Zorder": 5, "Directable": 1},
       "Source": {"Enable": 1, "Device": "cam", "VideoStream": "Extra1", "SRect": [0, 0, 0, 1],
                  "DeviceInfo": {"Address": "10.0.0.2", "UserName": "admin", "Password": "pw", "Definition": "High",
                                 "VideoInputs": [{"Name": "i1", "OptionalMainUrls": ["1","2","3","4","5","6","7","8","9"]}, {}]}},
       "OSD": [{"Enable": true, "TextAlign": "Center", "Pitch": 1.5, "Content": "Hi", "Font": 200, "RollMode": "T2B"},
               null]}]}},
    "a": {"CompositeScene": {"Mode": "Split1"}}}})";

std::string Reply(const std::string& params) { return "{\"result\":true,\"params\":" + params + "}"; }

TEST(WallScene, RequestTexts) {
  RunTexts({
      {"attach, session as proc", Make<CReqAttachMonitorWallScene>([](auto& r) { r.SetRequestInfo(&kNoObject, 2); }),
       Envelope("monitorWall.attachScene", "{\"channel\":2,\"proc\":7}")},
      {"detach by object", Make<CReqDetachMonitorWallScene>([](auto& r) { r.SetRequestInfo(&kObject, 2); }),
       Envelope("monitorWall.detachScene", "{\"proc\":7}", true)},
      {"get scene", Make<CReqMonitorWallGetScene>([](auto& r) { r.SetRequestInfo(&kNoObject, -1); }),
       Envelope("monitorWall.getScene", "{\"channel\":-1}")},
      {"get scene by object", Make<CReqMonitorWallGetScene>([](auto& r) { r.SetRequestInfo(&kObject, 1); }),
       Envelope("monitorWall.getScene", "null", true)},
      {"set scene without scene", Make<CReqMonitorWallSetScene>([](auto& r) { r.SetRequestInfo(&kNoObject, nullptr, 1); }),
       "<null>"},
      {"split scene ex", Make<CReqSplitGetSceneEx>([](auto& r) { r.SetRequestInfo(&kNoObject, 2, nullptr); }),
       Envelope("split.getScene", "{\"channel\":2}")},
  });
}

TEST(WallScene, ReadsSceneReply) {
  CReqMonitorWallGetScene r;
  ASSERT_EQ(Read(r, Reply(std::string("{\"currentCollectionName\":\"day\",\"infos\":") + kScene + "}")), 0u);
  const WallSceneRecord& s = r.sceneOut.scene;
  EXPECT_STREQ(r.sceneOut.currentCollection, "day");
  EXPECT_EQ(s.dwSize, sizeof s);
  EXPECT_STREQ(s.wall.name, "Hall");
  EXPECT_EQ(s.wall.disabled, 0);
  EXPECT_EQ(s.wall.gridLine, 2);
  EXPECT_EQ(s.wall.gridColumn, 3);
  ASSERT_EQ(s.wall.blockCount, 1);
  const MonitorWallBlock& block = s.wall.blocks[0];
  EXPECT_EQ(block.delay, 4);
  EXPECT_EQ(std::vector<int32_t>(block.rect, block.rect + 4), (std::vector<int32_t>{0, 1, 10, 11}));
  EXPECT_EQ(block.powerSchedule[0][0].enable, 1);
  EXPECT_EQ(block.powerSchedule[0][0].endHour, 18);
  ASSERT_EQ(block.outputCount, 1);
  EXPECT_EQ(block.outputs[0].isVirtual, 1);
  EXPECT_EQ(block.outputs[0].height, 1080);

  ASSERT_EQ(s.blockCount, 2);
  EXPECT_STREQ(s.blockScenes[0].name, "a");  // member order
  EXPECT_EQ(s.blockScenes[0].windows, nullptr);
  const WallBlockSceneRecord& b = s.blockScenes[1];
  EXPECT_STREQ(b.name, "b");
  EXPECT_EQ(b.splitMode, 4);
  ASSERT_EQ(b.windowCount, 1);
  const WallWindowRecord& w = b.windows[0];
  EXPECT_EQ(w.windowId, 3);
  EXPECT_EQ(w.lock, 1);
  EXPECT_EQ(w.zorder, 5);
  EXPECT_EQ(w.rect[3], 4);
  EXPECT_EQ(w.source.videoStream, 1);
  EXPECT_EQ(w.source.sourceRect[3], 1);
  EXPECT_EQ(w.source.hasDeviceInfo, 1);
  EXPECT_STREQ(w.source.deviceInfo.szUserName, "admin");
  EXPECT_STREQ(w.source.deviceInfo.szUserNameEx, "admin");
  EXPECT_EQ(w.source.deviceInfo.nDefinition, 1);
  ASSERT_EQ(w.source.deviceInfo.nRetVideoInputs, 2);
  EXPECT_EQ(w.source.deviceInfo.pstuVideoInputs[0].nOptionalMainUrlCount, 8);
  ASSERT_EQ(w.osdCount, 2);
  EXPECT_EQ(w.osd[0].textAlign, 1);
  EXPECT_EQ(w.osd[0].rollMode, 2);
  EXPECT_EQ(w.osd[0].font, 200);
  EXPECT_FLOAT_EQ(w.osd[0].pitch, 1.5f);
  EXPECT_EQ(w.osd[1].dwSize, 412u);  // a null element keeps only its size
  EXPECT_EQ(w.osd[1].enable, 0);

  // Refused and garbled replies leave the scene; a new one replaces it.
  EXPECT_EQ(Read(r, kRefusedReply), kRefused);
  EXPECT_EQ(r.sceneOut.scene.blockCount, 2);
  EXPECT_EQ(Read(r, kNotJson), kData);
  EXPECT_EQ(Read(r, Reply("{\"infos\":{\"MonitorWall\":{}}}")), 0u);
  EXPECT_EQ(r.sceneOut.scene.blockScenes, nullptr);
  EXPECT_EQ(r.sceneOut.scene.wall.disabled, 1);  // "Enable" absent
}

TEST(WallScene, CountOnlyReply) {
  Json::Value blocks;
  for (int i = 0; i < 320; ++i) blocks[std::to_string(1000 + i)]["CompositeScene"]["Windows"] = Json::arrayValue;
  blocks["1000"]["CompositeScene"]["Windows"].append(1);
  Json::Value reply;
  reply["result"] = true;
  reply["params"]["infos"]["Blocks"] = blocks;
  CReqMonitorWallGetScene r(1);
  ASSERT_EQ(Read(r, Text(reply)), 0u);
  EXPECT_EQ(r.counts.blockCount, 300);
  EXPECT_EQ(r.counts.windowCounts[0], 1);
  EXPECT_EQ(r.sceneOut.scene.dwSize, 0u);
}

TEST(WallScene, Notices) {
  const std::string scene = std::string("{\"method\":\"client.notifyMonitorWallScene\",\"params\":{\"currentCollectionName\":"
                                        "\"c\",\"info\":") + kScene + "}}";
  CReqNotifyMonitorWallScene n;
  EXPECT_EQ(Read(n, std::string(scene).replace(scene.find("Scene\""), 5, "Other")), kData);
  EXPECT_EQ(n.notice, nullptr);
  ASSERT_EQ(Read(n, scene), 0u);
  ASSERT_NE(n.notice, nullptr);
  EXPECT_STREQ(n.notice->currentCollection, "c");
  EXPECT_EQ(n.notice->scene.blockCount, 2);
  EXPECT_EQ(Read(n, "{\"method\":\"client.notifyMonitorWallScene\",\"params\":{}}"), kData);

  const std::string tour = std::string("{\"method\":\"client.notifyTourStatus\",\"params\":{\"info\":{\"name\":\"n1\","
                                       "\"status\":\"STOP\",\"detail\":") + kScene + "}}}";
  CReqMonitorWallNotifyTourStatus t;
  ASSERT_EQ(Read(t, tour), 0u);
  EXPECT_EQ(t.notice->dwSize, sizeof(WallTourNotice));
  EXPECT_EQ(t.notice->status, 2);
  EXPECT_STREQ(t.notice->scene.name, "n1");
  EXPECT_EQ(t.notice->scene.blockCount, 2);
  WallTourNotice* kept = t.notice;
  EXPECT_EQ(Read(t, "{\"method\":\"client.notifyTour\",\"params\":{\"info\":{}}}"), kData);
  EXPECT_EQ(t.notice, kept);
  EXPECT_EQ(Read(t, "{\"method\":\"client.notifyTourStatus\",\"params\":{}}"), kData);

  CReqSplitNotifySplitTour s;
  const char* const splitTour =
      R"({"method":"client.notifySplitTourStatus","params":{"info":{"window":3,"status":"%s","source":{"Device":"x","DeviceInfo":{"VideoInputs":[{}]}}}}})";
  char text[512];
  std::snprintf(text, sizeof text, splitTour, "stop");
  ASSERT_EQ(Read(s, text), 0u);
  EXPECT_EQ(s.status.dwSize, sizeof s.status);
  EXPECT_EQ(s.status.window, 3);
  EXPECT_EQ(s.status.status, 2);
  EXPECT_STREQ(s.status.source.device, "x");
  std::snprintf(text, sizeof text, splitTour, "Start");
  ASSERT_EQ(Read(s, text), 0u);
  EXPECT_EQ(s.status.status, 0);
  EXPECT_EQ(Read(s, "{\"method\":\"client.notifyTourStatus\",\"params\":{\"info\":{\"window\":9}}}"), kData);
  EXPECT_EQ(s.status.window, 3);
}

TEST(WallScene, SplitSceneEx) {
  CReqSplitGetSceneEx r;
  ASSERT_EQ(Read(r, Reply(R"({"infos":{"Mode":"Split9","ControlID":"k","Windows":[{"WindowID":1},{"WindowID":2}]}})")),
            0u);
  EXPECT_EQ(r.scene.splitMode, 9);
  ASSERT_EQ(r.scene.windowCount, 2);
  EXPECT_EQ(r.scene.windows[1].windowId, 2);
  EXPECT_EQ(Read(r, "{\"result\":false}"), kData);
  EXPECT_EQ(r.scene.windowCount, 2);
  r.ReleaseScene();
  EXPECT_EQ(r.scene.windows, nullptr);
  EXPECT_EQ(r.scene.windowCount, 0);
}

// A caller's scene: one wall block with an output, one block scene with one
// window.
struct CallerScene {
  MonitorWallOutput output{};
  MonitorWallBlock block{};
  WallWindowRecord* window = nullptr;
  WallBlockSceneRecord blockScene{};
  WallSceneRecord scene{};
  std::vector<NET_REMOTE_VIDEO_INPUT> inputs = std::vector<NET_REMOTE_VIDEO_INPUT>(1);
  CallerScene() {
    output.dwSize = sizeof output;
    std::strcpy(output.device, "dev");
    output.width = 1280;
    block.dwSize = sizeof block;
    std::strcpy(block.name, "B1");
    block.outputs = &output;
    block.outputCapacity = 1;
    window = static_cast<WallWindowRecord*>(std::calloc(1, sizeof(WallWindowRecord)));
    window->dwSize = sizeof *window;
    window->enable = 1;
    window->windowId = 4;
    window->source.dwSize = sizeof window->source;
    window->source.videoStream = 1;
    window->source.hasDeviceInfo = 1;
    window->source.deviceInfo.dwSize = sizeof window->source.deviceInfo;
    std::strcpy(window->source.deviceInfo.szAddress, "10.1.1.1");
    inputs[0].dwSize = sizeof inputs[0];
    std::strcpy(inputs[0].szName, "in");
    window->source.deviceInfo.pstuVideoInputs = inputs.data();
    window->source.deviceInfo.nRetVideoInputs = 1;
    window->source.deviceInfo.nMaxVideoInputs = 1;
    window->osdCount = 1;
    window->osd[0].dwSize = sizeof window->osd[0];
    window->osd[0].type = 7;
    window->osd[0].textAlign = 9;
    window->osd[0].rollMode = 4;
    window->osd[0].font = 200;
    window->osd[1].dwSize = sizeof window->osd[1];  // beyond the count: not written
    blockScene.dwSize = sizeof blockScene;
    std::strcpy(blockScene.name, "blk\xB4\xF3");
    blockScene.splitMode = 4;
    blockScene.windows = window;
    blockScene.windowCapacity = 1;
    scene.dwSize = sizeof scene;
    scene.wall.dwSize = sizeof scene.wall;
    std::strcpy(scene.wall.name, "Hall");
    scene.wall.disabled = 1;
    scene.wall.blocks = &block;
    scene.wall.blockCapacity = 1;
    scene.blockScenes = &blockScene;
    scene.blockCapacity = 1;
  }
  ~CallerScene() { std::free(window); }
};

TEST(WallScene, SetSceneWritesWallAndWindows) {
  CallerScene c;
  CReqMonitorWallSetScene r;
  r.SetRequestInfo(&kNoObject, &c.scene, 3);
  const Json::Value params = J(Owned(r))["params"];
  EXPECT_EQ(params["channel"].asInt(), 3);
  const Json::Value& wall = params["infos"]["MonitorWall"];
  EXPECT_FALSE(wall["Enable"].asBool());
  EXPECT_EQ(wall["Blocks"][0]["VideoOutputs"][0]["Mode"]["Width"].asInt(), 1280);
  EXPECT_EQ(wall["Blocks"][0]["PowerSchedule"].size(), 8u);
  EXPECT_EQ(wall["Blocks"][0]["PowerSchedule"][7][5].asString(), "0 00:00:00-00:00:00");
  const Json::Value& block = params["infos"]["Blocks"]["blk\xE5\xA4\xA7"]["CompositeScene"];
  EXPECT_EQ(block["Mode"].asString(), "Split4");
  ASSERT_EQ(block["Windows"].size(), 1u);
  const Json::Value& w = block["Windows"][0];
  EXPECT_TRUE(w["Enable"].asBool());
  EXPECT_EQ(w["WindowID"].asInt(), 4);
  EXPECT_FALSE(w["Source"].isMember("Device"));
  EXPECT_FALSE(w["Source"].isMember("SRect"));
  EXPECT_FALSE(w["Source"].isMember("UniqueChannel"));
  EXPECT_EQ(w["Source"]["VideoStream"].asString(), "Extra1");
  EXPECT_EQ(w["Source"]["DeviceInfo"]["Address"].asString(), "10.1.1.1");
  EXPECT_EQ(w["Source"]["DeviceInfo"]["VideoInputs"][0]["Name"].asString(), "in");
  ASSERT_EQ(w["OSD"].size(), 1u);
  EXPECT_EQ(Text(w["OSD"][0]["Type"]), "\"Text\"");
  EXPECT_EQ(Text(w["OSD"][0]["TextAlign"]), "\"Left\"");
  EXPECT_EQ(Text(w["OSD"][0]["RollMode"]), "\"L2R\"");
  EXPECT_EQ(w["OSD"][0]["Font"].asInt(), 200);

  c.window->source.hasDeviceInfo = 0;
  c.window->source.sourceRect[3] = 1;
  std::strcpy(c.window->source.device, "cam");
  const Json::Value again = J(Owned(r))["params"]["infos"]["Blocks"]["blk\xE5\xA4\xA7"]["CompositeScene"]["Windows"][0];
  EXPECT_FALSE(again["Source"].isMember("DeviceInfo"));
  EXPECT_EQ(Text(again["Source"]["SRect"]), "[0,0,0,1]");
  EXPECT_EQ(again["Source"]["Device"].asString(), "cam");

  // No window copy: no partial scene goes out.
  tamblix::HeapBlockHook hook;
  hook.FailNth(1);
  EXPECT_EQ(Owned(r), "<null>");
}

TEST(WallScene, BlockSceneWriterStepsByTheCallersSize) {
  // A newer caller's windows, 4 bytes longer: the second one lies off the
  // record's alignment.
  const size_t stride = sizeof(WallWindowRecord) + 4;
  std::vector<unsigned char> bytes(2 * stride + 8);
  unsigned char* base = bytes.data() + (8 - reinterpret_cast<uintptr_t>(bytes.data()) % 8) % 8;
  for (int i = 0; i < 2; ++i) {
    const uint32_t size = static_cast<uint32_t>(stride);
    const int32_t id = 10 + i, osd = 1;
    std::memcpy(base + i * stride, &size, 4);
    std::memcpy(base + i * stride + offsetof(WallWindowRecord, windowId), &id, 4);
    std::memcpy(base + i * stride + offsetof(WallWindowRecord, osdCount), &osd, 4);
  }
  WallBlockSceneRecord scene{};
  scene.dwSize = sizeof scene;
  scene.windows = reinterpret_cast<WallWindowRecord*>(base);
  scene.windowCapacity = 2;
  Json::Value v;
  ASSERT_TRUE(PackWallBlockScene(v, &scene));
  EXPECT_EQ(v["Windows"][1]["WindowID"].asInt(), 11);
  EXPECT_EQ(v["Windows"][1]["OSD"].size(), 1u);
}

TEST(WallScene, WallWriterEdges) {
  // Capacity, not count, decides how many blocks are written; an older,
  // shorter block record reads as zeros past its end.
  std::vector<unsigned char> blocks(2 * 420);
  auto* first = reinterpret_cast<MonitorWallBlock*>(blocks.data());
  first->dwSize = 420;
  std::strcpy(first->name, "old");
  std::strcpy(first->controlID, "ctl");
  // The second block lies off the record's alignment: written byte-wise.
  unsigned char* second = blocks.data() + 420;
  const decltype(MonitorWallBlock::dwSize) secondSize = 420;
  std::memcpy(second + offsetof(MonitorWallBlock, dwSize), &secondSize, sizeof secondSize);
  std::memcpy(second + offsetof(MonitorWallBlock, name), "two", 4);
  MonitorWallRecord wall{};
  wall.dwSize = sizeof wall;
  wall.blocks = first;
  wall.blockCapacity = 2;
  wall.blockCount = 5;
  CReqMonitorWallManagerAddMonitorWall r;
  r.SetRequestInfo(&kNoObject, &wall);
  const Json::Value params = J(Owned(r))["params"];
  ASSERT_EQ(params["monitorWall"]["Blocks"].size(), 2u);
  EXPECT_TRUE(params["monitorWall"]["Enable"].asBool());
  EXPECT_EQ(params["monitorWall"]["Blocks"][1]["Name"].asString(), "two");
  EXPECT_EQ(params["monitorWall"]["Blocks"][0]["ControlID"].asString(), "ctl");
  // The schedule begins inside the 420 bytes and ends past them: zeros, not
  // the next block's bytes.
  EXPECT_EQ(params["monitorWall"]["Blocks"][0]["PowerSchedule"][0][0].asString(), "0 00:00:00-00:00:00");
  EXPECT_EQ(params["monitorWall"]["Blocks"][0]["Delay"].asInt(), 0);
  EXPECT_FALSE(params["monitorWall"]["Blocks"][0].isMember("VideoOutputs"));
  EXPECT_EQ(Read(r, Reply("{\"channel\":6}")), 0u);
  EXPECT_EQ(r.newChannel, 6);
  EXPECT_EQ(Read(r, kRefusedReply), kRefused);

  // An older caller's wall ends before its description: what lies past its
  // size is not the caller's and is not sent.
  MonitorWallRecord older{};
  older.dwSize = offsetof(MonitorWallRecord, desc);
  std::strcpy(older.name, "old wall");
  std::strcpy(older.desc, "not the caller's");
  CReqMonitorWallManagerAddMonitorWall o;
  o.SetRequestInfo(&kNoObject, &older);
  const Json::Value wallOut = J(Owned(o))["params"]["monitorWall"];
  EXPECT_EQ(wallOut["Name"].asString(), "old wall");
  EXPECT_EQ(wallOut["Desc"].asString(), "");
}

TEST(WallScene, VersionedCopies) {
  std::vector<MonitorWallBlock> source(10), target(4);
  for (int i = 0; i < 10; ++i) {
    source[i] = MonitorWallBlock{};
    source[i].dwSize = sizeof source[i];
    source[i].delay = i + 1;
  }
  for (auto& b : target) {
    b = MonitorWallBlock{};
    b.dwSize = sizeof b;
  }
  MonitorWallRecord s{}, d{};
  s.dwSize = d.dwSize = sizeof s;
  std::strcpy(s.name, "wall");
  s.disabled = 1;
  s.blocks = source.data();
  s.blockCount = 10;
  d.blocks = target.data();
  d.blockCapacity = 4;
  SizedCopyMonitorWallRecordDeep(&s, &d);
  EXPECT_STREQ(d.name, "wall");
  EXPECT_EQ(d.blockCount, 4);
  EXPECT_EQ(target[3].delay, 4);
  EXPECT_EQ(d.disabled, 0);  // stays
  EXPECT_EQ(d.blocks, target.data());

  // A destination of 8 bytes takes only the first field after the size.
  WallSceneOutput so{}, small{};
  so.dwSize = sizeof so;
  std::strcpy(so.currentCollection, "c");
  small.dwSize = 8;
  CopyWallSceneOutput(&so, &small);
  EXPECT_STREQ(small.currentCollection, "");
  small.dwSize = sizeof small;
  CopyWallSceneOutput(&so, &small);
  EXPECT_STREQ(small.currentCollection, "c");

  // The tour notice: its status, then the scene when both hold it whole.
  WallTourNotice ts{}, td{};
  ts.dwSize = sizeof ts;
  ts.status = 2;
  ts.scene.dwSize = sizeof ts.scene;
  std::strcpy(ts.scene.name, "n");
  td.dwSize = 8;
  SizedCopyWallTourNotice(&ts, &td);
  EXPECT_EQ(td.status, 2);
  EXPECT_STREQ(td.scene.name, "");
  td.dwSize = sizeof td;
  td.scene.dwSize = sizeof td.scene;
  SizedCopyWallTourNotice(&ts, &td);
  EXPECT_STREQ(td.scene.name, "n");
}

// An older window whose source, and the source's device, end earlier than
// this build's: the deep copies take each by its own size, so the device's
// inputs still reach the destination's array and what follows the source is
// read where the older record has it.
TEST(WallScene, DeepCopiesTakeAnOlderSourceByItsOwnSize) {
  using S = WallWindowSourceRecord;
  using D = NET_REMOTE_DEVICE;
  using WW = WallWindowRecord;
  const size_t device = offsetof(D, szVendorAbbr);  // the older device ends here
  const size_t cut = sizeof(D) - device;
  NET_REMOTE_VIDEO_INPUT inputs[2] = {};
  for (auto& in : inputs) in.dwSize = sizeof in;
  std::strcpy(inputs[0].szName, "a");
  std::strcpy(inputs[1].szName, "b");
  auto full = std::make_unique<WW>();
  std::memset(static_cast<void*>(full.get()), 0, sizeof(WW));
  full->windowId = 5;
  full->osd[0].dwSize = sizeof full->osd[0];
  full->tourEnable = 1;
  S& src = full->source;
  std::strcpy(src.device, "dev");
  std::strcpy(src.deviceInfo.szAddress, "10.0.0.1");
  src.deviceInfo.nRetVideoInputs = 2;
  src.deviceInfo.pstuVideoInputs = inputs;
  src.sourceRect[3] = 4;
  src.interval = 9;
  // The older window: the device's tail taken out, everything behind it moved up.
  const size_t at = offsetof(WW, source) + offsetof(S, deviceInfo) + device;
  std::vector<unsigned char> older(sizeof(WW) - cut);
  const auto* bytes = reinterpret_cast<const unsigned char*>(full.get());
  std::memcpy(older.data(), bytes, at);
  std::memcpy(older.data() + at, bytes + at + cut, sizeof(WW) - at - cut);
  const uint32_t windowSize = static_cast<uint32_t>(older.size());
  const uint32_t sourceSize = static_cast<uint32_t>(sizeof(S) - cut);
  const uint32_t deviceSize = static_cast<uint32_t>(device);
  std::memcpy(older.data(), &windowSize, 4);
  std::memcpy(older.data() + offsetof(WW, source), &sourceSize, 4);
  std::memcpy(older.data() + offsetof(WW, source) + offsetof(S, deviceInfo), &deviceSize, 4);

  auto target = std::make_unique<WW>();
  NET_REMOTE_VIDEO_INPUT slots[3] = {};
  auto fresh = [&] {
    std::memset(static_cast<void*>(target.get()), 0, sizeof(WW));
    std::memset(static_cast<void*>(slots), 0, sizeof slots);
    for (auto& in : slots) in.dwSize = sizeof in;
    target->dwSize = sizeof(WW);
    target->osd[0].dwSize = sizeof target->osd[0];
    target->source.dwSize = sizeof(S);
    target->source.deviceInfo.dwSize = sizeof(D);
    target->source.deviceInfo.pstuVideoInputs = slots;
    target->source.deviceInfo.nMaxVideoInputs = 3;
  };
  auto expectTaken = [&](const S& got) {
    EXPECT_STREQ(got.device, "dev");
    EXPECT_STREQ(got.deviceInfo.szAddress, "10.0.0.1");
    EXPECT_EQ(got.deviceInfo.pstuVideoInputs, slots);
    ASSERT_EQ(got.deviceInfo.nRetVideoInputs, 2);
    EXPECT_STREQ(slots[0].szName, "a");
    EXPECT_STREQ(slots[1].szName, "b");
    EXPECT_EQ(got.sourceRect[3], 4);
    EXPECT_EQ(got.interval, 9);
  };
  {
    SCOPED_TRACE("the source alone");
    fresh();
    SizedCopyWallWindowSource(reinterpret_cast<const S*>(older.data() + offsetof(WW, source)), &target->source);
    expectTaken(target->source);
  }
  {
    SCOPED_TRACE("a window of a block scene");
    fresh();
    WallBlockSceneRecord from{}, to{};
    from.dwSize = to.dwSize = sizeof from;
    from.windows = reinterpret_cast<WW*>(older.data());
    from.windowCount = 1;
    to.windows = target.get();
    to.windowCapacity = 1;
    SizedCopyWallBlockSceneDeep(&from, &to);
    EXPECT_EQ(to.windowCount, 1);
    EXPECT_EQ(target->windowId, 5);
    EXPECT_EQ(target->tourEnable, 1);  // past the older source, where the older window has it
    expectTaken(target->source);
  }
  {
    SCOPED_TRACE("a split tour notice");
    fresh();
    SplitTourStatusRecord to{};
    to.dwSize = sizeof to;
    to.source = target->source;
    std::vector<unsigned char> notice(offsetof(SplitTourStatusRecord, source) + sourceSize);
    const uint32_t noticeSize = static_cast<uint32_t>(notice.size());
    std::memcpy(notice.data(), &noticeSize, 4);
    std::memcpy(notice.data() + offsetof(SplitTourStatusRecord, source), older.data() + offsetof(WW, source),
                sourceSize);
    SizedCopySplitTourStatus(reinterpret_cast<const SplitTourStatusRecord*>(notice.data()), &to);
    expectTaken(to.source);
  }
}

TEST(WallScene, AllocationFailuresLeaveConsistentRecords) {
  const Json::Value scene = J(kScene);
  for (int nth = 1; nth <= 8; ++nth) {
    SCOPED_TRACE(nth);
    tamblix::HeapBlockHook hook;
    WallSceneRecord s{};
    hook.FailNth(nth);
    const bool ok = ParseWallScene(scene, &s);
    if (!ok) {
      EXPECT_EQ(s.blockScenes, nullptr);
    }
    if (s.wall.blocks == nullptr) {
      EXPECT_EQ(s.wall.blockCount, 0);
    }
    FreeWallScene(&s);
    EXPECT_EQ(hook.LiveBlocks(), 0);
  }
  // The window array of a block scene: no windows, no counts.
  tamblix::HeapBlockHook hook;
  hook.FailNth(1);
  WallBlockSceneRecord b{};
  EXPECT_FALSE(ParseWallBlockScene(J(R"({"Windows":[{},{}]})"), &b));
  EXPECT_EQ(b.windows, nullptr);
  EXPECT_EQ(b.windowCount, 0);
  EXPECT_EQ(b.windowCapacity, 0);
}

}  // namespace
