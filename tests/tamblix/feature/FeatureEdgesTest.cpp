// The edges the feature configurations must keep: bounds, unknown texts,
// presence rules and the caller-owned arrays of "FreeCombination".
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ConverterKit.h"
#include "LogCapture.h"
#include "convert/feature/FeatureRecords.h"

using namespace tamblixtest;

namespace {

// Parses a table, wrapped by Reply, into a zeroed record. The check is an EXPECT, so the record is
// returned even when the parse fails, and a field that was not read then shows as 0.
template <typename R>
std::unique_ptr<R> Parsed(const char* name, const std::string& table) {
  std::unique_ptr<R> r(new R());
  EXPECT_EQ(CORVA_ParseData(name, Reply(table).c_str(), r.get(), sizeof(R), nullptr), 1) << name;
  return r;
}

TEST(FeatureEdges, ThermalBounds) {
  std::string rules;
  // Each rule carries its own index as its id, so the last kept slot tells which rules survived:
  // of 600 the first 512 are kept, and slot 511 holds id 511.
  for (int i = 0; i < 600; ++i) rules += std::string(i ? "," : "") + "{\"RuleId\":" + std::to_string(i) + "}";
  auto r = Parsed<tagCFG_THERMOMETRY_RULE_INFO>("ThermometryRule", "[[" + rules + "]]");
  EXPECT_EQ(r->nCount, 512);
  EXPECT_EQ(r->stuRules[511].nRuleId, 511);
  auto o = Parsed<tagCFG_THERMOGRAPHY_INFO>("ThermographyOptions", R"([[{"Colorization":"white hot","Brightness":5}]])");
  // "white hot" is not a known name and reads as 0.
  EXPECT_EQ(o->stuOptions[0].emColorization, 0);
  const std::string packed = PackOne("ThermographyOptions", *o);
  // "Brightness" was in the text that was parsed, yet packing the record again writes no such
  // member.
  EXPECT_EQ(packed.find("\"Brightness\""), std::string::npos);
  EXPECT_EQ(packed.find("Sharpness"), std::string::npos);
  // The byte size passed to the pack decides the shape of the text: two records give an array, the
  // size of one gives a plain object.
  tagCFG_FLAT_FIELD_CORRECTION_INFO f[2] = {{1, 5}, {2, 6}};
  EXPECT_TRUE(ParseJson(Pack("FlatFieldCorrection", f, sizeof f)).isArray());
  EXPECT_TRUE(ParseJson(Pack("FlatFieldCorrection", f, sizeof f[0])).isObject());
}

TEST(FeatureEdges, SnapAndParking) {
  auto s = Parsed<tagCFG_SCENE_SNAPSHOT_RULE_INFO>(
      "SceneSnapShotWithRule",
      R"([{"PresetID":1,"SnapShotWithRule":[{"RepeatInterval":1,"SnapShotType":["Near","Far","Near","Far"],"SingleInterval":[1,2,3,4]},
          {"RepeatInterval":2,"SnapShotType":["Near"],"SingleInterval":[1,2,3,4]},{"RepeatInterval":3}]}])");
  // The count covers all three rules given, though reading ends at the second one, whose single
  // type faces four intervals. The third slot is counted but stays 0.
  EXPECT_EQ(s->stuPresets[0].nRuleNum, 3);
  EXPECT_EQ(s->stuPresets[0].stuRules[1].nRepeatInterval, 2);  // read before the stop
  EXPECT_EQ(s->stuPresets[0].stuRules[2].nRepeatInterval, 0);
  auto g = Parsed<tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO>("ParkingSpaceLightGroup", R"([{"Lanes":[1,0,2]}])");
  // A lane value of 2 reads as -1, and the pack writes -1 as 0. So [1,0,2] comes back as [1,0,0].
  EXPECT_EQ(g->stuGroups[0].nLanes[2], -1);
  EXPECT_EQ(ParseJson(PackOne("ParkingSpaceLightGroup", *g))[0]["Lanes"], ParseJson("[1,0,0]"));
  auto t = Parsed<tagCFG_TSPOINT_INFO>("TSPoint", R"({"Display":[1,2,3,4],"Screen":[1,2,3,4,5,6]})");
  // The two members differ in what they take. The flat "Display" list is not read, so its first
  // cell stays 0 instead of 1, while the flat "Screen" list fills the cells pair by pair and puts
  // the sixth number at [2][1].
  EXPECT_EQ(t->nDisplay[0][0], 0u);
  EXPECT_EQ(t->nScreen[2][1], 6u);
  LevelSeparateConfig level{};
  // Three entries are refused, but "Mode" has been stored by then. A result of false does not mean
  // the record is unchanged.
  EXPECT_FALSE(ParseLevelSeparateConfig(ParseJson(R"({"Mode":2,"LevelSeparate":[{},{},{}]})"), &level));
  EXPECT_EQ(level.nMode, 2);
}

// Both level-separate readers give the same record and the same result.
TEST(FeatureEdges, LevelSeparateReadersAgree) {
  // One valid text, then lists of three and five entries, an object with four members in place of
  // the list, and a text that is no object. Only a list of exactly four is accepted here.
  const struct {
    const char* text;
    bool ok;
  } cases[] = {
      {R"({"Mode":2,"Enable":true,"Level":7,"VideoEnable":1,"LevelSeparate":[{"Type":"Video","Time":"Night","Level":3},
          {"Type":"Picture","Time":"Day","Level":4},{"Type":"video","Level":5},{"Time":"Night","Level":6}]})",
       true},
      {R"({"Mode":9,"Enable":false,"Level":"x","LevelSeparate":[{},{},{}]})", false},
      {R"({"Mode":3,"VideoEnable":true,"LevelSeparate":[{},{},{},{},{}]})", false},
      {R"({"Mode":4,"LevelSeparate":{"a":1,"b":2,"c":3,"d":4}})", false},
      {"7", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Json::Value v = ParseJson(c.text);
    LevelSeparateConfig first{}, second{};
    first.stuLevelSeparate[3].nLevel = second.stuLevelSeparate[3].nLevel = 99;  // kept on a refusal
    EXPECT_EQ(ParseLevelSeparateConfig(v, &first), c.ok);
    EXPECT_EQ(ParseLevelSeparateInfo(v, &second), c.ok);
    // Comparing the whole records also catches a difference in fields that no single check names,
    // including what was stored before a refusal.
    EXPECT_EQ(0, std::memcmp(&first, &second, sizeof first));
  }
  LevelSeparateConfig level{};
  // The valid text is read once more to pin the codes themselves, since two readers could agree
  // and both be wrong: "Video" is 1, "Picture" 2, "Day" 1 and "Night" 2.
  ASSERT_TRUE(ParseLevelSeparateInfo(ParseJson(cases[0].text), &level));
  EXPECT_EQ(level.nMode, 2);
  EXPECT_EQ(level.bEnable, 1);
  EXPECT_EQ(level.nLevel, 7);
  EXPECT_EQ(level.bVideoEnable, 1);
  EXPECT_EQ(level.stuLevelSeparate[0].emType, 1);
  EXPECT_EQ(level.stuLevelSeparate[0].emTime, 2);
  EXPECT_EQ(level.stuLevelSeparate[1].emType, 2);
  EXPECT_EQ(level.stuLevelSeparate[1].emTime, 1);
  EXPECT_EQ(level.stuLevelSeparate[2].emType, 0);  // matched exactly
  EXPECT_EQ(level.stuLevelSeparate[3].nLevel, 6);
  // A null destination is answered with false.
  EXPECT_FALSE(ParseLevelSeparateInfo(ParseJson("{}"), nullptr));
}

// A colour or rectangle whose size word the converter does not take, and a
// polygon without points, write no member at all (never "member": null).
TEST(FeatureEdges, RefusedPartsLeaveNoMember) {
  using Strings = std::vector<std::string>;
  // In a zeroed record all three size words are 0, so neither the colours nor the rectangle may
  // appear in the packed text.
  tagCFG_VIDEO_WIDGET_NUMBER_STAT_INFO stat{};
  Json::Value v = ParseJson(PackOne("VideoWidgetNumberStat", stat));
  EXPECT_EQ(NullMembers(v), Strings{});
  for (const char* m : {"FrontColor", "BackColor", "Rect"}) EXPECT_FALSE(v.isMember(m)) << m;
  // With a size word of 20 the converter takes all three parts. They are then written even where
  // all their values are 0, as "FrontColor" shows.
  stat.stuFrontColor.dwSize = stat.stuBackColor.dwSize = stat.stuRect.dwSize = 20;
  // One value in each part fixes the order: c[2] must come third in the colour and nBottom last in
  // the rectangle.
  stat.stuBackColor.c[2] = 7;
  stat.stuRect.nBottom = 9;
  v = ParseJson(PackOne("VideoWidgetNumberStat", stat));
  EXPECT_EQ(v["FrontColor"], ParseJson("[0,0,0,0]"));
  EXPECT_EQ(v["BackColor"], ParseJson("[0,0,7,0]"));
  EXPECT_EQ(v["Rect"], ParseJson("[0,0,0,9]"));

  tagCFG_OSD_SYSABNORMAL_INFO osd{};
  osd.stuFrontColor.dwSize = 20;  // only this one is taken
  v = ParseJson(PackOne("OSDSysAbnormal", osd));
  EXPECT_EQ(NullMembers(v), Strings{});
  EXPECT_FALSE(v.isMember("BackColor"));
  EXPECT_FALSE(v.isMember("Rect"));
  EXPECT_TRUE(v["FrontColor"].isArray());

  auto masks = Filled<tagCFG_PRIVACY_MASKING_INFO>();
  // The first mask has no points and the second has one. The missing "Polygon" of the first must
  // not keep the second from being written.
  masks->nMaskNum = 2;
  masks->stuMasks[1].nPolygonNum = 1;
  masks->stuMasks[1].stuPolygon[0] = {3, 4};
  v = ParseJson(PackOne("PrivacyMasking", *masks));
  EXPECT_EQ(NullMembers(v), Strings{});
  EXPECT_FALSE(v[0].isMember("Polygon"));
  EXPECT_EQ(v[1]["Polygon"], ParseJson("[[3,4]]"));
  EXPECT_TRUE(v[0]["Color"].isArray());  // its size word is set for the pack
}

TEST(FeatureEdges, PictureFeatures) {
  std::string masks;
  // One mask more than 64 leaves the count at 0. The list is given up as a whole, not cut at a
  // limit as the thermometry rules are.
  for (int i = 0; i < 65; ++i) masks += std::string(i ? "," : "") + "{\"Enable\":true}";
  auto p = Parsed<tagCFG_PRIVACY_MASKING_INFO>("PrivacyMasking", "[[" + masks + "]]");
  EXPECT_EQ(p->nMaskNum, 0);
  // Each member here has a form the reader does not take: a number for a flag, an unknown shape, a
  // position of two numbers and a mosaic of 12. All of them leave 0, and the parse still succeeds.
  p = Parsed<tagCFG_PRIVACY_MASKING_INFO>("PrivacyMasking",
                                          R"([[{"Enable":1,"ShapeType":"Circle","Position":[1,2],"Mosaic":12}]])");
  EXPECT_EQ(p->stuMasks[0].bEnable, 0);  // only a JSON true
  EXPECT_EQ(p->stuMasks[0].emShapeType, 0);
  EXPECT_EQ(p->stuMasks[0].fPosition[0], 0.0f);
  EXPECT_EQ(p->stuMasks[0].emMosaic, 0);
  Json::Value v = ParseJson(PackOne("PrivacyMasking", *p));
  // A code of 0 for the shape or the mosaic has no text, so the member is left out of the packed
  // table.
  EXPECT_FALSE(v[0].isMember("ShapeType"));
  EXPECT_FALSE(v[0].isMember("Mosaic"));
  // The next three reads follow the same rule: a value outside the known ones gives 0 and does not
  // fail the parse.
  auto n = Parsed<tagCFG_VIDEO_WIDGET_NUMBER_STAT_INFO>("VideoWidgetNumberStat", R"({"TextAlign":3})");
  EXPECT_EQ(n->emTextAlign, 0);
  auto d = Parsed<tagCFG_VIDEO_IN_DAY_NIGHT_INFO>("VideoInDayNight", R"([[{"Type":"Electron"},{}]])");
  EXPECT_EQ(d->stuSections[0].emType, 0);
  auto m = Parsed<tagCFG_VIDEO_MOSAIC_INFO>("VideoMosaic", R"({"Enable":true,"Mosaic":8})");
  EXPECT_EQ(m->nMosaic, 0);
  auto a = Parsed<tagCFG_AUDIO_TOUCH_INFO>("AudioTouch", R"({"Info":[null,{"Pitch":51}]})");
  // -999 marks an entry without a pitch, since 0 could not be told from a real reading. The pack
  // turns it back into null, which keeps the later entries in their positions.
  EXPECT_EQ(a->nPitch[0], -999);
  v = ParseJson(PackOne("AudioTouch", *a));
  EXPECT_TRUE(v["Info"][0].isNull());
  EXPECT_TRUE(v["Info"][1].isNull());
  // OSD colours travel only when the caller set their sizes.
  tagCFG_OSD_SYSABNORMAL_INFO osd{};
  // This record is prepared by hand because Parsed would hand over a fresh one with all size words
  // 0. Only the back colour is given its size, so the front colour stays 0 though the reply has
  // it.
  osd.stuBackColor.dwSize = 20;
  ASSERT_EQ(ParseOne("OSDSysAbnormal", Reply(R"({"BackColor":[1,2,3,4],"FrontColor":[5,6,7,8]})"), &osd), 1);
  EXPECT_EQ(osd.stuBackColor.c[3], 4);
  EXPECT_EQ(osd.stuFrontColor.c[0], 0);
  EXPECT_EQ(Pack("DeviceInfo", &osd, 160), "<fail>");  // parse only
}

TEST(FeatureEdges, FreeCombinationCallerArrays) {
  int32_t combination[2][3] = {};
  // The caller sets a capacity and supplies an array at each level: one mode, two windows, three
  // integers per window. The parser fills those arrays and reports how much it stored in the nRet
  // fields.
  tagCFG_FREECOMBINATION_WINDOW windows[2] = {{3, 0, combination[0]}, {3, 0, combination[1]}};
  tagCFG_FREECOMBINATION_MODE modes[1] = {{0, 2, 0, windows}};
  tagCFG_FREECOMBINATION_INFO r{1, 0, modes};
  const char* table = R"({"Split4":[{"Combination":[1,2,3,4]},{"Combination":[5]},{"Combination":[6]}],"PIP1":[]})";
  ASSERT_EQ(ParseOne("FreeCombination", Reply(table), &r), 1);
  EXPECT_EQ(r.nRetMode, 1);  // the capacity
  // With room for one mode, the reply's "Split4" is dropped although it is written first in the
  // text.
  EXPECT_EQ(modes[0].nSplitMode, 1001);  // "PIP1" sorts first
  // The same arrays are used again and now both inner limits apply: three windows are cut to two
  // and four integers to three.
  ASSERT_EQ(ParseOne("FreeCombination", Reply(R"({"Split4":[{"Combination":[1,2,3,4]},{"Combination":[5]},{}]})"), &r), 1);
  EXPECT_EQ(modes[0].nSplitMode, 4);
  EXPECT_EQ(modes[0].nRetWindow, 2);
  EXPECT_EQ(windows[0].nRetCount, 3);
  EXPECT_EQ(combination[0][2], 3);
  EXPECT_EQ(combination[1][0], 5);
  const std::string text = PackOne("FreeCombination", r);
  // The pack writes what was kept, by the returned counts, so the fourth integer and the third
  // window are gone.
  EXPECT_EQ(ParseJson(text), ParseJson(R"({"Split4":[{"Combination":[1,2,3]},{"Combination":[5]}]})"));
  // A window with no integers, or without its array, keeps its place and has
  // no "Combination".
  windows[0].nRetCount = 0;
  windows[1].pnCombination = nullptr;
  EXPECT_EQ(ParseJson(PackOne("FreeCombination", r)), ParseJson(R"({"Split4":[{},{}]})"));
  // The capacity claims one mode but there is no array to hold it, so the returned count must stay
  // 0.
  tagCFG_FREECOMBINATION_INFO none{1, 0, nullptr};
  EXPECT_EQ(ParseOne("FreeCombination", Reply(table), &none), 1);  // the engine still succeeds
  EXPECT_EQ(none.nRetMode, 0);
  EXPECT_EQ(PackOne("FreeCombination", none), "null\n");  // nothing to write
}

TEST(FeatureEdges, NetworkLocationAndHome) {
  std::string many;
  for (int i = 0; i < 10; ++i) many += std::string(i ? "," : "") + "\"w" + std::to_string(i) + "\":{}";
  // Ten networks are cut to eight. Members come in name order, so the last one kept is "w7".
  auto w = Parsed<tagCFG_WLAN_INFO>("WLan", "{" + many + "}");
  EXPECT_EQ(w->nWlanNum, 8);
  EXPECT_STREQ(w->stuWlan[7].szWlanName, "w7");
  w = Parsed<tagCFG_WLAN_INFO>("WLan", R"({"w":{"Encryption":"ROT13"}})");
  // An unknown encryption name reads as 13 and a missing key type as 2. The pack below writes that
  // encryption as an empty text, so the name from the device does not survive a round trip.
  EXPECT_EQ(w->stuWlan[0].nEncryption, 13);
  EXPECT_EQ(w->stuWlan[0].nKeyType, 2);
  // A key type of 0 is packed as "Hex".
  w->stuWlan[0].nKeyType = 0;
  Json::Value v = ParseJson(PackOne("WLan", *w));
  EXPECT_EQ(v["w"]["Encryption"], "");
  EXPECT_EQ(v["w"]["KeyType"], "Hex");
  EXPECT_EQ(v["w"]["Authentication"], "");
  auto plan = Parsed<tagCFG_PSTN_TESTPLAN_INFO>("PSTNTestPlan", "{}");
  EXPECT_TRUE(ParseJson(PackOne("PSTNTestPlan", *plan))["AlarmServer"].isNull());
  auto ipc = Parsed<tagCFG_PLATFORM_MONITOR_IPC_INFO>("PlatformMonitorIPC", R"({"ProtocolType":"ONVIF"})");
  EXPECT_EQ(ipc->emProtocolType, 1);
  // The text has no "StreamType", and the field reads as 1, not 0.
  EXPECT_EQ(ipc->emStreamType, 1);

  auto up = Parsed<tagCFG_POWERUP_INFO>("PowerUp", R"({"Function":"auto"})");
  EXPECT_EQ(up->emFunction, 0);
  auto group = Parsed<tagCFG_MASTERSLAVE_GROUP_INFO>("MasterSlaveGroup", R"({"Type":99})");
  // A table with a type of 99 and no lists still yields counts of 5 for both masters and slaves,
  // so these counts do not tell how many entries the text had.
  EXPECT_EQ(group->nMasterNum, 5);
  EXPECT_EQ(group->nSlaveNum, 5);
  auto lamp = Parsed<tagCFG_ALARMLAMP_INFO>("AlarmLamp", R"({"Mode":3})");
  EXPECT_EQ(lamp->emMode, -1);
  EXPECT_EQ(PackOne("AlarmLamp", *lamp), "null\n");  // no member to write
  // Signed readings: -1 is out of range (not mode 0) and a set flag.
  lamp = Parsed<tagCFG_ALARMLAMP_INFO>("AlarmLamp", R"({"Mode":-1})");
  EXPECT_EQ(lamp->emMode, -1);
  EXPECT_EQ(PackOne("AlarmLamp", *lamp), "null\n");
  // 2 is accepted as it stands, while 3 above became -1; the upper bound lies between the two.
  lamp = Parsed<tagCFG_ALARMLAMP_INFO>("AlarmLamp", R"({"Mode":2})");
  EXPECT_EQ(lamp->emMode, 2);
  auto fire = Parsed<tagCFG_FIRE_WARNING_EXT_INFO>("FireWarningExt", R"({"VisualDetailEnable":-1})");
  EXPECT_EQ(fire->bVisualDetailEnable, 1);
  fire = Parsed<tagCFG_FIRE_WARNING_EXT_INFO>("FireWarningExt", R"({"VisualDetailEnable":0})");
  EXPECT_EQ(fire->bVisualDetailEnable, 0);
  auto radar = Parsed<tagCFG_PRIVATE_RADAR_INFO>("PrivateRadar", "{}");
  // A missing "DetectMode" is stored as -1, so it can be told from a mode of 0.
  EXPECT_EQ(radar->nDetectMode, -1);

  auto light = Parsed<tagCFG_LIGHT_INFO>("Light", R"({"State":"Dim"})");
  // An unknown state reads as 2, which the pack writes as an empty text. The member itself stays.
  EXPECT_EQ(light->emState, 2);
  EXPECT_EQ(ParseJson(PackOne("Light", *light))[0]["State"], "");
  auto air = Parsed<tagCFG_FRESH_AIR_INFO>("FreshAir", R"({"MotorSpeed":[3,4,5]})");
  // A mode of -1 counts as not set, and the pack then leaves the member out.
  air->nMode = -1;
  v = ParseJson(PackOne("FreshAir", *air));
  EXPECT_FALSE(v[0].isMember("Mode"));
  // Of the three motor speeds in the text only the first two come back.
  EXPECT_EQ(v[0]["MotorSpeed"], ParseJson("[3,4]"));
  std::string addresses;
  for (int i = 0; i < 20; ++i) addresses += std::string(i ? "," : "") + std::to_string(i);
  auto curtain = Parsed<tagCFG_CURTAIN_INFO>("Curtain", R"({"Comm":{"Address":[)" + addresses + "]}}");
  // Twenty addresses are cut to sixteen, and the count reports the sixteen stored.
  EXPECT_EQ(curtain->stuHead.nAddressNum, 16);

  // Indoor-monitor cameras keep their member's position; the pack counts from the first.
  auto cams = Parsed<tagCFG_ZDH_REMOTE_IPC_INFO>("ZDHRemoteIPCInfo", R"({"Ipc05":{"Address":"x","StreamType":"extra1","IpcRely":"nvr"}})");
  EXPECT_EQ(cams->nRemoteIPCNum, 1);
  // The digits in "Ipc05" choose the slot, so one camera can sit at index 5 while the count is 1.
  // Code that loops only up to the count would not reach it.
  EXPECT_STREQ(cams->stuRemoteIPC[5].szAddress, "x");
  EXPECT_EQ(cams->stuRemoteIPC[5].emStreamType, 2);
  EXPECT_EQ(cams->stuRemoteIPC[5].emIpcRely, 0);
  v = ParseJson(PackOne("ZDHRemoteIPCInfo", *cams));
  EXPECT_TRUE(v.isMember("Ipc00"));
  EXPECT_FALSE(v.isMember("Ipc05"));
  // A count below 1 fails the pack as a whole: nothing is written (no "null"
  // table for a save to send) and the log says why.
  for (int32_t count : {0, -1}) {
    SCOPED_TRACE(count);
    cams->nRemoteIPCNum = count;
    // A new capture for each count makes sure the message was logged by this very call and not
    // left over from the previous round.
    LogCapture log;
    char out[64];
    // The fill shows that a failed pack does not touch the output, not even with a terminating
    // zero.
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(CORVA_PacketData("ZDHRemoteIPCInfo", cams.get(), sizeof *cams, out, sizeof out), 0);
    EXPECT_EQ(std::string(out, sizeof out), std::string(sizeof out, 'x'));
    EXPECT_NE(log.Text().find("Input CFG_ZDH_REMOTE_IPC_INFO's nRemoteIPCNum is less than or equal Zero!"),
              std::string::npos);
  }
  // Only the count is put back, and the pack works again. It was therefore the count alone that
  // caused the refusal.
  cams->nRemoteIPCNum = 1;
  EXPECT_TRUE(ParseJson(PackOne("ZDHRemoteIPCInfo", *cams)).isMember("Ipc00"));
}

// The cameras' protocol names: the two built names, in any case; the open
// name and the bare own name are neither. The monitoring platform writes its
// other protocol as the second, which the indoor monitor reads back.
TEST(FeatureEdges, CameraProtocolNames) {
  const struct {
    const char* text;
    int32_t code;
  } kTexts[] = {{"QUADSION", 1}, {"quadSion", 1}, {"Private3", 2}, {"PRIVATE3", 2},
                {"Onvif", 0},    {"Private", 0},  {"Private2", 0}, {"QUADSION3", 0}};
  for (const auto& t : kTexts) {
    SCOPED_TRACE(t.text);
    auto cams = Parsed<tagCFG_ZDH_REMOTE_IPC_INFO>(
        "ZDHRemoteIPCInfo", std::string(R"({"Ipc03":{"ProtocolType":")") + t.text + R"("}})");
    EXPECT_EQ(cams->stuRemoteIPC[3].emProtocolType, t.code);
  }
  // Three empty members are parsed only to get a count of 3, so that the pack covers all three
  // slots. The third keeps a protocol of 0 and must have no "ProtocolType".
  auto cams = Parsed<tagCFG_ZDH_REMOTE_IPC_INFO>("ZDHRemoteIPCInfo", R"({"Ipc00":{},"Ipc01":{},"Ipc02":{}})");
  cams->stuRemoteIPC[0].emProtocolType = 2;
  cams->stuRemoteIPC[1].emProtocolType = 1;
  Json::Value v = ParseJson(PackOne("ZDHRemoteIPCInfo", *cams));
  EXPECT_EQ(v["Ipc00"]["ProtocolType"], "Private3");
  EXPECT_EQ(v["Ipc01"]["ProtocolType"], "QUADSION");
  EXPECT_FALSE(v["Ipc02"].isMember("ProtocolType"));

  auto ipc = Parsed<tagCFG_PLATFORM_MONITOR_IPC_INFO>("PlatformMonitorIPC", R"({"ProtocolType":"Private3"})");
  // The two tables number the protocols differently: "Private3" is 0 here and 2 in the indoor
  // monitor's record. The codes must not be passed from one to the other; only the text is common
  // to both.
  EXPECT_EQ(ipc->emProtocolType, 0);
  const std::string own = ParseJson(PackOne("PlatformMonitorIPC", *ipc))["ProtocolType"].asString();
  EXPECT_EQ(own, "Private3");
  cams = Parsed<tagCFG_ZDH_REMOTE_IPC_INFO>("ZDHRemoteIPCInfo", R"({"Ipc00":{"ProtocolType":")" + own + R"("}})");
  EXPECT_EQ(cams->stuRemoteIPC[0].emProtocolType, 2);
}

}  // namespace

#include "convert/feature/AccessSynopsis.h"

namespace {

TEST(AccessSynopsis, AccessControlCaps) {
  tagCFG_ACCESSCONTROL_CAPS c;
  // The fill of 0x11 makes an untouched field read as 0x11111111, which differs from both a
  // written 0 and a written 1.
  std::memset(&c, 0x11, sizeof c);
  int ret = -1;
  // A reply whose "result" is false is refused before its "AsynAuth" reaches the record.
  EXPECT_EQ(ParseOne("accessControlManager.getCaps", R"({"result":false,"params":{"caps":{"AsynAuth":1}}})", &c), 0);
  EXPECT_EQ(c.bAsynAuth, 0x11111111);
  std::string lifts;
  for (int i = 0; i < 40; ++i) lifts += std::string(i ? "," : "") + "\"LinkMainZDO\"";
  const std::string reply = R"({"result":true,"params":{"caps":{"AccessControlChannels":2,"CustomPasswordEncryption":0,
      "SupportFingerPrint":"1","AsynAuth":1,"SupportFastImport":2,"SupportFastCheck":1,
      "SpecialDaysSchedule":{"Support":true,"MaxSpecialDaysSchedules":4},"SupportLiftControlTypes":[)" + lifts + "]}}}";
  ASSERT_EQ(ParseOne("accessControlManager.getCaps", reply, &c, &ret), 1);
  // The value returned through ret is 320, the number of bytes the record takes; the last check
  // shows that a buffer of 319 is refused.
  EXPECT_EQ(ret, 320);
  EXPECT_EQ(c.nAccessControlChannels, 2);
  // The reply's 0 is stored as 1, so this field does not hold the number from the text.
  EXPECT_EQ(c.emCustomPasswordEncryption, 1);
  EXPECT_EQ(c.emSupportFingerPrint, 0x11111111);  // a text is not read
  EXPECT_EQ(c.bAsynAuth, 1);
  // 2 is neither yes nor no for this member and is stored as -1, while the 1 of "SupportFastCheck"
  // is kept.
  EXPECT_EQ(c.nSupportFastImport, -1);
  EXPECT_EQ(c.nSupportFastCheck, 1);
  // "SupportCallLift" is missing from the reply and is still written, as 0. The fingerprint field
  // above, given as a text, is left alone instead.
  EXPECT_EQ(c.bSupportCallLift, 0);
  EXPECT_EQ(c.nMaxSpecialDaysSchedules, 4u);
  // Forty lift types are cut to 32, and the last slot is checked to show that it was really
  // filled.
  EXPECT_EQ(c.nLiftControlTypeNum, 32);
  EXPECT_EQ(c.emSupportLiftControlTypes[31], 2);
  EXPECT_EQ(Parse("accessControlManager.getCaps", reply, &c, 319), 0);
}

TEST(AccessSynopsis, SynopsisRuleAndJamStates) {
  char detail[16];
  std::memset(detail, '#', sizeof detail);
  std::unique_ptr<tagCFG_VIDEOSYNOPSIS_RULE> r(new tagCFG_VIDEOSYNOPSIS_RULE());
  // The size word, the detail buffer and its length are the caller's to set before the parse.
  r->dwSize = sizeof *r;
  r->pszDetailRule = detail;
  r->nDetailRuleSize = sizeof detail;
  ParseVideoSynopsisRule(ParseJson(R"({"OutputType":["VideoSummary","SynopsisVideo"],"Density":3,"EnableShowBox":true,
      "Resolution":"Original","DetailRule":{"a":1},"ConditionFilter":[{"BeginTime":"1 - 08:30:15",
      "ObjectType":"HumanWithLongName","MainColor":[[255,0,0,255]],"PartitionLowerUpperBodyColor":true,
      "LowerBodyColor":[[0,0,255,0]]}]})"),
                         r.get());
  // The rule text is put inside an outer object first, so the 16 bytes hold the start of that
  // wrapper, up to "tabl", and nothing of {"a":1}. The caller must go by the length and not look
  // for a terminator.
  EXPECT_EQ(std::string(detail, sizeof detail), std::string(R"({"params":{"table)", 16));  // no terminator
  // The two output types add up to 3 in one byte, while a single unknown name gives 0 below.
  EXPECT_EQ(r->byOutputType, 3);
  EXPECT_EQ(r->byDensity, 3);
  EXPECT_EQ(r->byEnableShowBox, 1);
  EXPECT_EQ(r->bResolution, 0);
  ASSERT_EQ(r->nFilterNum, 1);
  const tagCFG_SYNOPSIS_FILTER& f = r->stuFilters[0];
  // The part before the dash is not taken for the hour: "1 - 08:30:15" gives 8, 30 and 15.
  EXPECT_EQ(f.stuBeginTime.nHour, 8);
  EXPECT_EQ(f.stuBeginTime.nMinute, 30);
  EXPECT_EQ(f.stuBeginTime.nSecond, 15);
  EXPECT_STREQ(f.szObjectType, "HumanWithLongN");  // at most 14 characters
  // The four colour numbers are packed with the first in the highest byte: [255,0,0,255] gives
  // 0xFF0000FF and [0,0,255,0] gives 0x0000FF00.
  EXPECT_EQ(f.nMainColor[0], 0xFF0000FFu);
  EXPECT_EQ(f.nLowerBodyColor[0], 0x0000FF00u);
  r.reset(new tagCFG_VIDEOSYNOPSIS_RULE());
  ParseVideoSynopsisRule(ParseJson(R"({"OutputType":["Other"]})"), r.get());
  EXPECT_EQ(r->byOutputType, 0);
  EXPECT_EQ(TrafficJamStateFromName("Jammed"), 2);
  // Names are matched with their case, and both an unknown name and a null pointer give 0.
  EXPECT_EQ(TrafficJamStateFromName("jammed"), 0);
  EXPECT_EQ(TrafficJamStateFromName(nullptr), 0);
}

}  // namespace

// Lists with nothing to write (a count of 0, no scenes) leave no member, and
// neither does the object that only holds them; with values they are there.
TEST(FeatureEdges, EmptyListsLeaveNoMember) {
  using Strings = std::vector<std::string>;
  const struct {
    const char* name;
    uint32_t size;
    bool sized;  // the first word is the record's size
  } cleared[] = {
      {"Light", 268, false},      {"Curtain", 260, false},         {"FreshAir", 256, false},
      {"GroundHeat", 252, false}, {"ArmLink", 1056, false},        {"AudioMixChannel", 2116, false},
      {"SceneMode", 7568, false}, {"MasterSlaveTrackerGlobal", 16460, true},
  };
  // The records are handled as plain bytes of the listed size, so one loop covers all eight types.
  for (const auto& c : cleared) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> record(c.size, 0);
    if (c.sized) std::memcpy(record.data(), &c.size, 4);
    if (std::strcmp(c.name, "SceneMode") == 0) record[4] = 1;  // one profile
    const std::string packed = Pack(c.name, record.data(), c.size);
    // A refused pack would contain none of the members searched for below and would pass those
    // checks without proving anything.
    ASSERT_NE(packed, "<fail>");
    const Json::Value v = ParseJson(packed);
    EXPECT_EQ(NullMembers(v), Strings{});
    // The raw text is searched rather than one object, which finds the member at any depth.
    EXPECT_EQ(packed.find("\"Comm\""), std::string::npos);
    EXPECT_EQ(packed.find("\"CameraInfo\""), std::string::npos);
    EXPECT_EQ(packed.find("\"AlarmOutChannels\""), std::string::npos);
  }

  // The opposite case: once a count is set the member must appear, with exactly as many values as
  // the count says.
  tagCFG_LIGHT_INFO light{};
  light.stuHead.nAddressNum = 2;
  light.stuHead.nAddress[0] = 5;
  light.stuHead.nAddress[1] = 9;
  EXPECT_EQ(ParseJson(PackOne("Light", light))[0]["Comm"], ParseJson(R"({"Address":[5,9]})"));
  tagCFG_ARMLINK_INFO arm{};
  arm.nAlarmOutChannelNum = 1;
  arm.nAlarmOutChannels[0] = 3;
  EXPECT_EQ(ParseJson(PackOne("ArmLink", arm))["EventLink"]["AlarmOutChannels"], ParseJson("[3]"));
  auto mix = Filled<tagCFG_AUDIO_MIX_CHANNEL_INFO>();
  mix->nCount = 2;
  mix->stuChannels[1].nCount = 1;
  mix->stuChannels[1].nCombination[0] = 4;
  // The first channel has nothing to write but stays as an empty object, so the second keeps its
  // position in the list.
  EXPECT_EQ(ParseJson(PackOne("AudioMixChannel", *mix)), ParseJson(R"([{},{"Combination":[4]}])"));
}
