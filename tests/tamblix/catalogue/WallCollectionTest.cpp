// Wall collections and tours: the tour status, tour control, loading, saving,
// renaming, listing and reading collections, the collection service's
// instance; display modes and screen control parameters of a wall.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "Utils/HeapBlock.h"
#include "Utils/NameTables.h"
#include "protocol/catalogue/WallCollection.h"
#include "protocol/catalogue/SplitScreen.h"
#include "protocol/catalogue/WallDisplay.h"

using namespace catalogue;

namespace {

const ReqPublicParam kNoObject{7, 3, 0};
const ReqPublicParam kObject{7, 3, 5};

std::string Envelope(const char* method, const std::string& params, bool object = false) {
  return std::string("{\"id\":3,\"method\":\"") + method + "\"," + (object ? "\"object\":5," : "") +
         "\"params\":" + params + ",\"session\":7}\n";
}
std::string Reply(const std::string& params) { return "{\"result\":true,\"params\":" + params + "}"; }

TEST(WallCollections, RequestTexts) {
  static const int32_t kStart = 1, kOther = 2;
  RunTexts({
      {"status", Make<CReqMonitorWallGetStatus>([](auto& r) { r.SetRequestInfo(&kNoObject, 2); }),
       Envelope("monitorWall.getStatus", "{\"channel\":2}")},
      {"status by object", Make<CReqMonitorWallGetStatus>([](auto& r) { r.SetRequestInfo(&kObject, 2); }),
       Envelope("monitorWall.getStatus", "null", true)},
      {"tour start", Make<CReqMonitorWallCtrlCollectionTour>([](auto& r) { r.SetRequestInfo(&kNoObject, &kStart, 1); }),
       Envelope("monitorWall.controlCollectionTour", "{\"action\":\"start\",\"channel\":1}")},
      {"tour other action", Make<CReqMonitorWallCtrlCollectionTour>([](auto& r) { r.SetRequestInfo(&kObject, &kOther, 1); }),
       Envelope("monitorWall.controlCollectionTour", "{\"action\":\"\"}", true)},
      {"attach tour", Make<CReqMonitorWallAttachTour>([](auto& r) { r.SetRequestInfo(&kNoObject, 2); }),
       Envelope("monitorWall.attachTour", "{\"channel\":2,\"proc\":7}")},
      {"detach tour by object", Make<CReqMonitorWallDetachTour>([](auto& r) { r.SetRequestInfo(&kObject, 2); }),
       Envelope("monitorWall.detachTour", "{\"proc\":7}", true)},
      {"collection instance by object", Make<CReqMonitorWallCollectionInstance>([](auto& r) { r.SetHeader(&kObject); }),
       Envelope("monitorWallCollection.factory.instance", "{\"channel\":0}", true)},
      {"collection destroy", Make<CReqMonitorWallCollectionDestroy>([](auto& r) { r.SetRequestInfo(&kObject); }),
       Envelope("monitorWallCollection.destroy", "null", true)},
      {"get collection", Make<CReqMonitorWallGetCollection>([](auto& r) { r.SetRequestInfo(&kNoObject, "Day", -1); }),
       Envelope("monitorWall.getCollection", "{\"channel\":-1,\"name\":\"Day\"}")},
      {"load null name", Make<CReqMonitorWallLoadCollection>([](auto& r) { r.SetRequestInfo(&kObject, nullptr, 1); }),
       Envelope("monitorWall.loadCollection", "{\"name\":\"\"}", true)},
      {"save, converted", Make<CReqMonitorWallSaveCollection>([](auto& r) { r.SetRequestInfo(&kNoObject, "\xB4\xF3", "k", 0); }),
       Envelope("monitorWall.saveCollection", "{\"channel\":0,\"controlID\":\"k\",\"name\":\"\xE5\xA4\xA7\"}")},
      {"save without control id", Make<CReqMonitorWallSaveCollection>([](auto& r) { r.SetRequestInfo(&kObject, "a", nullptr, 0); }),
       Envelope("monitorWall.saveCollection", "{\"name\":\"a\"}", true)},
      {"save ex", Make<CReqMonitorWallSaveCollectioneEx>([](auto& r) {
         WallSaveCollectionIn in{sizeof in, 4, "n", nullptr, 0, 2};
         r.SetRequestInfo(&kNoObject, &in);
       }),
       Envelope("monitorWall.saveCollectionEx", "{\"channel\":4,\"name\":\"n\",\"type\":\"Additional\"}")},
      {"save ex type 3", Make<CReqMonitorWallSaveCollectioneEx>([](auto& r) {
         WallSaveCollectionIn in{sizeof in, 4, nullptr, "c", 0, 3};
         r.SetRequestInfo(&kObject, &in);
       }),
       Envelope("monitorWall.saveCollectionEx", "{\"controlID\":\"c\",\"name\":\"\",\"type\":\"\"}", true)},
      {"rename", Make<CReqMonitorWallSetCollectionName>([](auto& r) { r.SetRequestInfo(&kNoObject, "a", nullptr, 1); }),
       Envelope("monitorWall.setCollectionName", "{\"channel\":1,\"newName\":\"\",\"oldName\":\"a\"}")},
      {"control id", Make<CReqWindowSetCollectionControlID>([](auto& r) {
         WallCollectionControlIDIn in{};
         in.dwSize = sizeof in;
         in.channel = 2;
         std::strcpy(in.name, "n");
         std::memcpy(in.controlID, "12345678", 8);  // unterminated: all 8
         r.SetRequestInfo(&kNoObject, &in);
       }),
       Envelope("monitorWall.setCollectionControlID", "{\"channel\":2,\"controlID\":\"12345678\",\"name\":\"n\"}")},
      {"names by object", Make<CReqMonitorWallGetCollectionNames>([](auto& r) { r.SetRequestInfo(&kObject, 1); }),
       "{\"id\":3,\"method\":\"monitorWall.getCollectionNames\",\"object\":5,\"params\":null,\"session\":7}\n"},
  });
}

TEST(WallCollections, Replies) {
  RunReplies({
      {"status", Make<CReqMonitorWallGetStatus>(),
       Reply(R"({"status":"Tour","info":{"interval":30,"name":"n","group":["a","b"]}})"), 0,
       Check<CReqMonitorWallGetStatus>([](auto& r) {
         ASSERT_NE(r.status, nullptr);
         EXPECT_EQ(r.status->dwSize, 4180u);
         EXPECT_EQ(r.status->info.dwSize, 4172u);
         EXPECT_EQ(r.status->state, 1);
         EXPECT_EQ(r.status->info.interval, 30);
         EXPECT_EQ(r.status->info.groupCount, 2);
         EXPECT_STREQ(r.status->info.groups[1], "b");
       })},
      {"status refused", Make<CReqMonitorWallGetStatus>(), kRefusedReply, kRefused,
       Check<CReqMonitorWallGetStatus>([](auto& r) { EXPECT_EQ(r.status, nullptr); })},
      {"status not JSON", Make<CReqMonitorWallGetStatus>(), kNotJson, kData, nullptr},
      {"instance 17", Make<CReqMonitorWallCollectionInstance>(), "{\"result\":17}", 0,
       Check<CReqMonitorWallCollectionInstance>([](auto& r) { EXPECT_EQ(r.object, 17u); })},
      {"instance 0", Make<CReqMonitorWallCollectionInstance>(), "{\"result\":0}", kData, nullptr},
      {"tour refused", Make<CReqMonitorWallCtrlCollectionTour>(), kRefusedReply, kRefused, nullptr},
      {"load", Make<CReqMonitorWallLoadCollection>(), "{\"result\":true}", 0, nullptr},
      {"save ex without result", Make<CReqMonitorWallSaveCollectioneEx>(), "{}", kData, nullptr},
      {"names", Make<CReqMonitorWallGetCollectionNames>(),
       Reply(R"({"names":["a","b","c"],"controlIDs":["x"]})"), 0,
       Check<CReqMonitorWallGetCollectionNames>([](auto& r) {
         ASSERT_EQ(r.names.size(), 3u);
         EXPECT_STREQ(r.names[0].controlID, "x");
         EXPECT_STREQ(r.names[2].name, "c");
         EXPECT_STREQ(r.names[2].controlID, "");
       })},
      {"names without control ids", Make<CReqMonitorWallGetCollectionNames>(), Reply(R"({"names":["a"]})"), 0,
       Check<CReqMonitorWallGetCollectionNames>([](auto& r) { EXPECT_TRUE(r.names.empty()); })},
  });

  CReqMonitorWallGetStatus r;
  Json::Value groups(Json::arrayValue);
  for (int i = 0; i < 70; ++i) groups.append("g" + std::to_string(i));
  Json::Value reply = J(Reply("{\"info\":{}}"));
  reply["params"]["info"]["group"] = groups;
  ASSERT_EQ(Read(r, Text(reply)), 0u);
  EXPECT_EQ(r.status->info.groupCount, 64);
  EXPECT_STREQ(r.status->info.groups[63], "g63");
  EXPECT_EQ(r.status->state, 0);

  CReqMonitorWallGetCollectionNames names;
  ASSERT_EQ(Read(names, Reply(R"({"names":["a"],"controlIDs":[]})")), 0u);
  EXPECT_EQ(names.names.size(), 1u);
  EXPECT_EQ(Read(names, kRefusedReply), kRefused);
  EXPECT_TRUE(names.names.empty());
}

TEST(WallCollections, CollectionRecord) {
  Json::Value blocks;
  for (int i = 0; i < 40; ++i) blocks["b" + std::to_string(100 + i)]["CompositeScene"]["Mode"] = "Split4";
  Json::Value& first = blocks["b100"];
  first["CompositeScene"]["Screen"] = 3;
  for (int i = 0; i < 130; ++i) {
    Json::Value w;
    w["WindowID"] = i;
    first["CompositeScene"]["Windows"].append(w);
  }
  Json::Value& w0 = first["CompositeScene"]["Windows"][0];
  w0["FreePosition"]["Rect"] = J("[1,2,3]");
  w0["FreePosition"]["Zorder"] = 4;
  w0["Source"] = J(R"({"Device":"d","VideoStream":"Extra2","UniqueChannel":5,"Interval":9,
                       "DeviceInfo":{"UserName":"u","Password":"p","Port":37777}})");
  first["CompositeScene"]["Windows"][1]["FreePosition"]["Rect"] = J("[1,2,3,4]");
  first["DisplayTitle"] = J(R"([{"Enable":1,"IsRoll":2,"TextAlign":"Right"},null])");
  first["ScreenBackground"]["Enable"] = true;
  first["ScreenBackground"]["Name"] = std::string(200, 'n');
  blocks["b101"]["CompositeScene"]["Windows"] = Json::objectValue;
  Json::Value reply;
  reply["result"] = true;
  reply["params"]["collection"]["Type"] = "video";
  reply["params"]["collection"]["MonitorWall"] = J(R"({"Name":"w","Enable":true,"Blocks":[{}]})");
  reply["params"]["collection"]["Blocks"] = blocks;

  CReqMonitorWallGetCollection r;
  ASSERT_EQ(Read(r, Text(reply)), 0u);
  const WallCollectionRecord& c = *r.record;
  EXPECT_EQ(c.dwSize, sizeof c);
  EXPECT_EQ(c.type, 0);
  EXPECT_STREQ(c.wall.name, "w");
  EXPECT_EQ(c.wall.blockCount, 1);
  EXPECT_EQ(c.blockCount, 32);
  EXPECT_STREQ(c.blocks[31].name, "b131");
  EXPECT_EQ(c.blocks[31].dwSize, sizeof c.blocks[31]);
  const WallCollectionBlockRecord& b = c.blocks[0];
  EXPECT_EQ(b.splitMode, 4);
  EXPECT_EQ(b.screen, 3);
  EXPECT_EQ(b.windowCount, 128);
  ASSERT_EQ(b.allWindowCount, 130);
  EXPECT_EQ(b.allWindows[129].windowId, 129);
  EXPECT_EQ(b.windows[0].rect[0], 0);  // three elements: no rect
  EXPECT_EQ(b.windows[1].rect[3], 4);
  EXPECT_EQ(b.windows[0].zorder, 4);
  EXPECT_EQ(b.windows[0].videoStream, 2);
  EXPECT_EQ(b.windows[0].uniqueChannel, 5);
  EXPECT_EQ(b.windows[0].interval, 9);
  EXPECT_EQ(b.windows[0].port, 37777u);
  EXPECT_STREQ(b.windows[0].password, "p");
  EXPECT_EQ(b.titleCount, 2);
  EXPECT_EQ(b.titles[0].isRoll, 2);
  EXPECT_EQ(b.titles[0].textAlign, 2);
  EXPECT_EQ(b.titles[1].dwSize, 412u);
  EXPECT_EQ(b.backgroundEnable, 1);
  EXPECT_EQ(std::strlen(b.backgroundName), 129u);
  EXPECT_EQ(c.blocks[1].windowCount, 0);
  EXPECT_EQ(c.blocks[1].allWindows, nullptr);

  // A refused reply keeps the record; no memory for a block's windows: 0x80000001
  // with the record kept; no memory for the record: none.
  WallCollectionRecord* kept = r.record;
  EXPECT_EQ(Read(r, kRefusedReply), kRefused);
  EXPECT_EQ(r.record, kept);
  {
    tamblix::HeapBlockHook hook;
    hook.FailAbove(100000);
    EXPECT_EQ(Read(r, Text(reply)), kData);
    EXPECT_EQ(r.record, nullptr);
    hook.FailAbove(0);
    hook.FailNth(3);  // the record, the wall's blocks, then the first block's windows
    EXPECT_EQ(Read(r, Text(reply)), kNoMemory);
    ASSERT_NE(r.record, nullptr);
  }
}

TEST(WallDisplayModes, TextsAndReplies) {
  RunTexts({
      {"get", Make<CReqMonitorWallGetDispMode>([](auto& r) {
         WallDisplayModeGetIn in{sizeof in, 2, "\xB4", 1};
         r.SetRequestInfo(&kNoObject, &in);
       }),
       Envelope("monitorWall.getDisplayMode", "{\"channel\":2,\"compositeID\":\"\xB4\",\"output\":1}")},
      {"set mode 5", Make<CReqMonitorWallSetDispMode>([](auto& r) {
         WallDisplayModeSetIn in{sizeof in, 2, nullptr, 1, 5};
         r.SetRequestInfo(&kObject, &in);
       }),
       Envelope("monitorWall.setDisplayMode", "{\"Mode\":\"Standard\",\"compositeID\":\"\",\"output\":1}", true)},
      {"set saving", Make<CReqMonitorWallSetDispMode>([](auto& r) {
         WallDisplayModeSetIn in{sizeof in, 0, "c", 0, 2};
         r.SetRequestInfo(&kNoObject, &in);
       }),
       Envelope("monitorWall.setDisplayMode", "{\"Mode\":\"Saving\",\"channel\":0,\"compositeID\":\"c\",\"output\":0}")},
  });

  CReqMonitorWallGetDispMode r;
  ASSERT_EQ(Read(r, Reply(R"({"Mode":[["Highlight","Saving"],[],["Other"],["Saving"],["Standard"]]})")), 0u);
  ASSERT_EQ(r.list.count, 5);
  EXPECT_EQ(r.list.rows[0].count, 2);
  EXPECT_EQ(r.list.rows[0].modes[1], 2);
  EXPECT_EQ(r.list.rows[1].modes, nullptr);
  EXPECT_EQ(r.list.rows[2].modes[0], 0);
  EXPECT_EQ(Read(r, kRefusedReply), kRefused);
  EXPECT_EQ(r.list.count, 5);

  int32_t modes[2][1] = {{9}, {9}};
  WallDisplayModeRow rows[2] = {{16, modes[0], 1, 0}, {16, modes[1], 1, 0}};
  WallDisplayModeList out{16, rows, 2, 0};
  r.CopyOutParam(&out);
  EXPECT_EQ(out.count, 2);
  EXPECT_EQ(rows[0].count, 1);
  EXPECT_EQ(modes[0][0], 1);
  EXPECT_EQ(rows[1].count, 0);

  EXPECT_EQ(Read(r, Reply("{}")), 0u);
  EXPECT_EQ(r.list.count, 0);
  {
    tamblix::HeapBlockHook hook;
    hook.FailNth(3);  // the second row's modes
    EXPECT_EQ(Read(r, Reply(R"({"Mode":[["Saving"],["Saving"]]})")), kData);
    EXPECT_EQ(r.list.rows, nullptr);
    EXPECT_EQ(r.list.count, 0);
    EXPECT_EQ(hook.LiveBlocks(), 0);
  }
}

TEST(WallScreenControl, WriterClampsAndReaderCuts) {
  CReqMonitorWallSetScreenControlParams set;
  auto in = std::make_unique<ScreenControlSetIn>();
  std::memset(static_cast<void*>(in.get()), 0, sizeof *in);
  in->dwSize = sizeof *in;
  in->channel = 3;
  ScreenControlRecord& p = in->params;
  p.portIndex = 1;
  p.attribute = {3, 0, 0, 9};
  std::strcpy(p.protocol, "pr");
  p.resolutionCount = 1000;  // cut to 64
  for (int i = 0; i < 64; ++i) p.resolutions[i] = 255;
  p.resolutions[0] = ResolutionFromName("D1");
  p.screenCodeCount = 2;
  std::strcpy(p.screenCodes[1], "s1");
  p.inPortCount = 300;  // cut to 256
  p.inPorts[0].entryCount = 99;  // cut to 16
  std::strcpy(p.inPorts[0].entries[15].device, "dev");
  p.inPorts[255].entryCount = 1;
  set.SetRequestInfo(&kNoObject, in.get());
  const Json::Value params = J(Owned(set))["params"];
  EXPECT_EQ(params["channel"].asInt(), 3);
  EXPECT_EQ(params["compositeID"].asString(), "");
  const Json::Value& screen = params["screenParams"];
  EXPECT_EQ(Text(screen["CommPort"]["Attribute"]), "[115200,8,\"None\",\"1\"]");
  EXPECT_EQ(screen["CommPort"]["ScreenCode"].size(), 2u);
  ASSERT_EQ(screen["VideoOutputResolution"].size(), 64u);
  EXPECT_EQ(screen["VideoOutputResolution"][0].asString(), "D1");
  EXPECT_EQ(screen["VideoOutputResolution"][1].asString(), "Original");
  ASSERT_EQ(screen["ScreenInPorts"].size(), 256u);
  EXPECT_EQ(screen["ScreenInPorts"][0].size(), 16u);
  EXPECT_EQ(screen["ScreenInPorts"][0][15]["Connection"]["Device"].asString(), "dev");
  EXPECT_TRUE(screen["ScreenInPorts"][1].isNull());

  CReqMonitorWallGetScreenControlParams get;
  get.SetRequestInfo(&kNoObject, nullptr, 2);
  EXPECT_EQ(Owned(get), Envelope("monitorWall.getScreenControlParams", "{\"channel\":2,\"compositeID\":\"\"}"));
  Json::Value reply = J(Reply(R"({"screenParams":{"CommPort":{"PortIndex":2,"Attribute":[9600,8,"None","1"]},
      "VideoOutputResolution":["D1","nonsense"],"ScreenInPorts":[[{"Type":"HDMI","Connection":{"OutputChannel":4}},null]]}})"));
  for (int i = 0; i < 300; ++i) reply["params"]["screenParams"]["CommPort"]["ScreenCode"].append("c");
  for (int i = 0; i < 20; ++i) reply["params"]["screenParams"]["ScreenInPorts"][1].append(Json::objectValue);
  ASSERT_EQ(Read(get, Text(reply)), 0u);
  const ScreenControlRecord& r = get.out->params;
  EXPECT_EQ(get.out->dwSize, 694588u);
  EXPECT_EQ(r.dwSize, 694584u);
  EXPECT_EQ(r.portIndex, 2);
  EXPECT_EQ(r.attribute.byBaudRate, 5);
  EXPECT_EQ(r.screenCodeCount, 256);
  EXPECT_EQ(r.resolutionCount, 2);
  EXPECT_EQ(r.resolutions[1], 255);
  EXPECT_EQ(r.inPortCount, 2);
  EXPECT_EQ(r.inPorts[0].entryCount, 2);
  EXPECT_STREQ(r.inPorts[0].entries[0].type, "HDMI");
  EXPECT_EQ(r.inPorts[0].entries[0].outputChannel, 4);
  EXPECT_EQ(r.inPorts[0].entries[1].dwSize, 168u);
  EXPECT_EQ(r.inPorts[1].entryCount, 16);
  EXPECT_EQ(Read(get, kRefusedReply), kRefused);
  EXPECT_EQ(r.portIndex, 2);

  // Without their owned records the requests write nothing and read nothing.
  tamblix::HeapBlockHook hook;
  hook.FailAbove(100000);
  CReqMonitorWallSetScreenControlParams noIn;
  EXPECT_EQ(Owned(noIn), "<null>");
  CReqMonitorWallGetScreenControlParams noOut;
  EXPECT_EQ(Read(noOut, Text(reply)), 0u);
}

TEST(WallCollections, VersionedCopies) {
  WallTourStatusRecord s{}, d{};
  s.dwSize = d.dwSize = sizeof s;
  s.state = 2;
  s.info.dwSize = sizeof s.info;
  s.info.interval = 5;
  std::strcpy(s.info.name, "n");
  d.dwSize = 8;
  d.info.dwSize = sizeof d.info;
  SizedCopyWallTourStatus(&s, &d);
  EXPECT_EQ(d.state, 2);
  EXPECT_EQ(d.info.interval, 0);
  d.dwSize = sizeof d;
  SizedCopyWallTourStatus(&s, &d);
  EXPECT_STREQ(d.info.name, "n");

  auto screen = std::make_unique<ScreenControlRecord>();
  auto target = std::make_unique<ScreenControlRecord>();
  std::memset(static_cast<void*>(screen.get()), 0, sizeof *screen);
  std::memset(static_cast<void*>(target.get()), 0, sizeof *target);
  screen->dwSize = target->dwSize = sizeof *screen;
  std::memset(screen->screenCodes[0], 'x', 16);
  screen->inPorts[0].dwSize = target->inPorts[0].dwSize = sizeof(ScreenInPort);
  screen->inPorts[0].entries[0].dwSize = target->inPorts[0].entries[0].dwSize = sizeof(ScreenInPortEntry);
  screen->inPorts[0].entries[0].outputChannel = 6;
  SizedCopyScreenControl(screen.get(), target.get());
  EXPECT_EQ(std::strlen(target->screenCodes[0]), 15u);
  EXPECT_EQ(target->inPorts[0].entries[0].outputChannel, 6);
}

}  // namespace

namespace {

TEST(SplitWindowRect, Packer) {
  SplitWindowRectRecord r{sizeof r, 99, -2, {1, 2, 3, -1}};
  Json::Value v;
  EXPECT_TRUE(PackSplitWindowRect(v, &r));
  EXPECT_EQ(Text(v), "{\"rect\":[1,2,3,-1],\"window\":-2}");
  EXPECT_FALSE(PackSplitWindowRect(v, nullptr));
}

}  // namespace

namespace {

TEST(WallCollections, CollectionRecordCopies) {
  auto make = [] {
    auto* r = static_cast<WallCollectionRecord*>(std::calloc(1, sizeof(WallCollectionRecord)));
    r->dwSize = sizeof *r;
    for (auto& b : r->blocks) {
      b.dwSize = sizeof b;
      for (auto& w : b.windows) w.dwSize = sizeof w;
      for (auto& t : b.titles) t.dwSize = sizeof t;
    }
    r->wall.dwSize = sizeof r->wall;
    return std::unique_ptr<WallCollectionRecord, void (*)(void*)>(r, std::free);
  };
  auto s = make();
  auto d = make();
  std::strcpy(s->name, "day");
  s->blockCount = 2;
  s->blocks[1].windows[127].port = 80;
  s->blocks[1].titles[19].isRoll = 1;
  s->type = 2;
  MonitorWallBlock sourceBlocks[3] = {}, targetBlocks[1] = {};
  for (auto& b : sourceBlocks) b.dwSize = sizeof b;
  targetBlocks[0].dwSize = sizeof targetBlocks[0];
  sourceBlocks[0].delay = 7;
  s->wall.blocks = sourceBlocks;
  s->wall.blockCount = 3;
  d->wall.blocks = targetBlocks;
  d->wall.blockCapacity = 1;
  SizedCopyWallCollection(s.get(), d.get());
  EXPECT_STREQ(d->name, "day");
  EXPECT_EQ(d->blockCount, 2);
  EXPECT_EQ(d->blocks[1].windows[127].port, 80u);
  EXPECT_EQ(d->blocks[1].titles[19].isRoll, 1);
  EXPECT_EQ(d->type, 2);
  EXPECT_EQ(d->wall.blockCount, 1);
  EXPECT_EQ(targetBlocks[0].delay, 7);

  // A side whose wall is an older one of 412 bytes holds its type right
  // behind that wall: the type moves from there and to there.
  const size_t wallAt = offsetof(WallCollectionRecord, wall);
  const size_t gap = offsetof(WallCollectionRecord, type) - wallAt - sizeof(MonitorWallRecord);
  auto older = make();
  older->wall.dwSize = 412;
  older->dwSize = static_cast<uint32_t>(wallAt + 412 + gap + 8);
  const int32_t two = 2, one = 1;
  std::memcpy(reinterpret_cast<unsigned char*>(older.get()) + wallAt + 412 + gap, &two, sizeof two);
  auto full = make();
  SizedCopyWallCollection(older.get(), full.get());
  EXPECT_EQ(full->type, 2);
  full->type = 1;
  SizedCopyWallCollection(full.get(), older.get());
  int32_t moved = 0;
  std::memcpy(&moved, reinterpret_cast<unsigned char*>(older.get()) + wallAt + 412 + gap, sizeof moved);
  EXPECT_EQ(moved, one);
  // A version that ends before its type leaves the destination's as it was.
  older->dwSize = static_cast<uint32_t>(wallAt + 412 + gap + 2);
  full->type = 9;
  SizedCopyWallCollection(older.get(), full.get());
  EXPECT_EQ(full->type, 9);

  // Deep block copy: windows into the destination's own array.
  WallCollectionWindowRecord from[3] = {}, to[2] = {};
  for (int i = 0; i < 3; ++i) {
    from[i].dwSize = sizeof from[i];
    from[i].windowId = i + 1;
  }
  for (auto& w : to) w.dwSize = sizeof w;
  s->blocks[0].allWindows = from;
  s->blocks[0].allWindowCount = 3;
  d->blocks[0].allWindows = to;
  d->blocks[0].allWindowCapacity = 2;
  SizedCopyWallCollectionBlockDeep(&s->blocks[0], &d->blocks[0]);
  EXPECT_EQ(d->blocks[0].allWindowCount, 2);
  EXPECT_EQ(to[1].windowId, 2);
  EXPECT_EQ(d->blocks[0].allWindows, to);
}

// A caller whose blocks are an older version of 91,160 bytes holds its wall
// and type behind its own blocks: both move from there and to there.
TEST(WallCollections, CollectionWithOlderBlocks) {
  using CR = WallCollectionRecord;
  constexpr uint32_t kOlderBlock = 91160;
  const uint32_t moved = 32 * (static_cast<uint32_t>(sizeof(WallCollectionBlockRecord)) - kOlderBlock);
  ASSERT_GT(moved, 0u);
  std::vector<unsigned char> older(sizeof(CR) - moved, 0);
  const auto put = [&older](size_t at, const void* v, size_t n) { std::memcpy(older.data() + at, v, n); };
  const auto get32 = [&older](size_t at) {
    int32_t v;
    std::memcpy(&v, older.data() + at, 4);
    return v;
  };
  const uint32_t size = static_cast<uint32_t>(older.size()), wallSize = sizeof(MonitorWallRecord);
  put(0, &size, 4);
  for (uint32_t k = 0; k < 32; ++k) put(offsetof(CR, blocks) + k * kOlderBlock, &kOlderBlock, 4);
  const size_t wallAt = offsetof(CR, wall) - moved, typeAt = offsetof(CR, type) - moved;
  const int32_t three = 3, two = 2;
  put(offsetof(CR, blockCount) - moved, &three, 4);
  put(wallAt, &wallSize, 4);
  put(wallAt + offsetof(MonitorWallRecord, name), "east", 5);
  put(typeAt, &two, 4);

  auto* full = static_cast<CR*>(std::calloc(1, sizeof(CR)));
  std::unique_ptr<CR, void (*)(void*)> hold(full, std::free);
  full->dwSize = sizeof *full;
  for (auto& b : full->blocks) b.dwSize = sizeof b;
  full->wall.dwSize = sizeof full->wall;
  SizedCopyWallCollection(reinterpret_cast<const CR*>(older.data()), full);
  EXPECT_EQ(full->blockCount, 3);
  EXPECT_STREQ(full->wall.name, "east");
  EXPECT_EQ(full->type, 2);

  full->blockCount = 4;
  std::strcpy(full->wall.name, "west");
  full->type = 1;
  SizedCopyWallCollection(full, reinterpret_cast<CR*>(older.data()));
  EXPECT_EQ(get32(offsetof(CR, blockCount) - moved), 4);
  EXPECT_STREQ(reinterpret_cast<const char*>(older.data() + wallAt + offsetof(MonitorWallRecord, name)), "west");
  EXPECT_EQ(get32(typeAt), 1);
  EXPECT_EQ(static_cast<uint32_t>(get32(wallAt)), wallSize);  // the caller's wall keeps its size
}

// A caller's block whose inline windows are an older version of 640 bytes
// holds its window pointer, capacity and count behind its own windows: the
// deep copy finds them there on either side, and reads nothing at the full
// layout's places (the bytes there are not a pointer).
TEST(WallCollections, DeepBlockCopyWithOlderInlineWindows) {
  using CB = WallCollectionBlockRecord;
  using CW = WallCollectionWindowRecord;
  constexpr uint32_t kOlderWindow = 640;
  const uint32_t moved = 128 * (static_cast<uint32_t>(sizeof(CW)) - kOlderWindow);
  std::vector<unsigned char> older(sizeof(CB) - moved, 0x5A);
  const auto put = [&older](size_t at, const void* v, size_t n) { std::memcpy(older.data() + at, v, n); };
  const auto get32 = [&older](size_t at) {
    int32_t v;
    std::memcpy(&v, older.data() + at, 4);
    return v;
  };
  const uint32_t size = static_cast<uint32_t>(older.size());
  put(0, &size, 4);
  put(offsetof(CB, windows), &kOlderWindow, 4);
  const size_t pointerAt = offsetof(CB, allWindows) - moved, capacityAt = offsetof(CB, allWindowCapacity) - moved,
               countAt = offsetof(CB, allWindowCount) - moved;

  CW many[3] = {}, few[2] = {};
  for (int i = 0; i < 3; ++i) {
    many[i].dwSize = sizeof many[i];
    many[i].windowId = 31 + i;
  }
  for (auto& w : few) w.dwSize = sizeof w;
  auto* full = static_cast<CB*>(std::calloc(1, sizeof(CB)));
  std::unique_ptr<CB, void (*)(void*)> hold(full, std::free);
  full->dwSize = sizeof *full;
  for (auto& w : full->windows) w.dwSize = sizeof w;

  // Older to full: the older side's three windows into the full side's two.
  CW* from = many;
  const int32_t three = 3, seven = 7;
  put(pointerAt, &from, sizeof from);
  put(capacityAt, &seven, 4);
  put(countAt, &three, 4);
  full->allWindows = few;
  full->allWindowCapacity = 2;
  full->allWindowCount = -1;
  SizedCopyWallCollectionBlockDeep(reinterpret_cast<const CB*>(older.data()), full);
  EXPECT_EQ(full->allWindowCount, 2);
  EXPECT_EQ(few[0].windowId, 31);
  EXPECT_EQ(few[1].windowId, 32);
  EXPECT_EQ(full->allWindows, few);

  // Full to older: into the older side's array of capacity 2.
  for (auto& w : few) w.windowId = 0;
  CW* into = few;
  const int32_t two = 2, minus = -1;
  put(pointerAt, &into, sizeof into);
  put(capacityAt, &two, 4);
  put(countAt, &minus, 4);
  full->allWindows = many;
  full->allWindowCount = 3;
  SizedCopyWallCollectionBlockDeep(full, reinterpret_cast<CB*>(older.data()));
  EXPECT_EQ(get32(countAt), 2);
  EXPECT_EQ(few[1].windowId, 32);
  EXPECT_EQ(get32(offsetof(CB, allWindowCount)), 0x5A5A5A5A);  // the full layout's place is not the count
}

// A wall whose size word is 0 on either side is not copied, and no side's
// size word is written; what follows the wall still lies behind its full size.
TEST(WallCollections, CollectionWallWithoutSizeStaysAsItWas) {
  using CR = WallCollectionRecord;
  const auto make = [] {
    auto* r = static_cast<CR*>(std::calloc(1, sizeof(CR)));
    r->dwSize = sizeof *r;
    for (auto& b : r->blocks) b.dwSize = sizeof b;
    r->wall.dwSize = sizeof r->wall;
    return std::unique_ptr<CR, void (*)(void*)>(r, std::free);
  };
  struct Case {
    const char* name;
    uint32_t sourceWall, destinationWall;
    bool copied;
  };
  const uint32_t kFull = sizeof(MonitorWallRecord);
  const Case cases[] = {{"both sized", kFull, kFull, true},
                        {"source 0", 0, kFull, false},
                        {"destination 0", kFull, 0, false},
                        {"both 0", 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = make();
    auto d = make();
    s->wall.dwSize = c.sourceWall;
    d->wall.dwSize = c.destinationWall;
    std::strcpy(s->wall.name, "north");
    std::strcpy(d->wall.name, "south");
    s->wall.gridLine = 6;
    d->wall.gridLine = 4;
    s->type = 2;
    d->type = 1;
    SizedCopyWallCollection(s.get(), d.get());
    EXPECT_STREQ(d->wall.name, c.copied ? "north" : "south");
    EXPECT_EQ(d->wall.gridLine, c.copied ? 6 : 4);
    EXPECT_EQ(d->wall.dwSize, c.destinationWall);
    EXPECT_EQ(s->wall.dwSize, c.sourceWall);
    EXPECT_EQ(d->type, 2);
  }
}

}  // namespace
