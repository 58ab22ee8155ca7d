/*
 * Checks the conversion of network service settings, caller-buffered custom data, and capability
 * and status replies. The settings are tested for parsing and packing, the capability and status
 * replies for parsing only. Limits get particular attention: oversized lists must be cut to the
 * array, and buffers shorter than a record must be refused with their bytes unchanged. The tables
 * near the end tie each wire name to its number, so the position or code of an entry there is part
 * of the expected behaviour.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "ConverterKit.h"
#include "convert/device/DeviceCaps.h"
#include "convert/device/NetworkServices.h"

using namespace tamblixtest;

namespace {

// Builds a JSON array of n strings, each the prefix followed by its index, so the last string kept
// reveals where a list was cut. The prefix isn't escaped and must not contain quotes or
// backslashes.
std::string Texts(int n, const char* prefix) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + "\"" + prefix + std::to_string(i) + "\"";
  return s + "]";
}

// ---- AccessFilter ----

TEST(AccessFilter, ParseAndPack) {
  auto r = std::make_unique<tagCFG_ACCESS_FILTER_INFO>();
  std::memset(r.get(), 0, sizeof *r);
  r->dwSize = sizeof *r;
  int ret = -1;
  ASSERT_EQ(ParseOne("AccessFilter",
                     Reply(R"({"Enable":true,"Type":"trustlist","TrustList":)" + Texts(2000, "10.0.0.") +
                           R"(,"TrustEnable":[true,false,true],"BannedList":null})"),
                     r.get(), &ret),
            1);
  EXPECT_EQ(ret, 204820);
  EXPECT_EQ(r->bEnable, 1);
  // The lower-case "trustlist" yields type 0, which is the number packed as "BannedList" further
  // down.
  EXPECT_EQ(r->nType, 0);
  // 2000 entries are cut to 1024, so the last slot holds entry 1023. A null BannedList counts as
  // empty.
  EXPECT_EQ(r->nTrustListCount, 1024);
  EXPECT_STREQ(r->szTrustList[1023], "10.0.0.1023");
  EXPECT_EQ(r->bTrustEnable[2], 1);
  EXPECT_EQ(r->nBannedListCount, 0);

  // With no trusted entries, packing still writes TrustList as an empty array but leaves
  // TrustEnable out.
  r->nTrustListCount = 0;
  r->nBannedListCount = 1;
  std::strcpy(r->szBannedList[0], "192.168.1.9");
  r->bBannedEnable[0] = 1;
  Json::Value v = ParseJson(PackOne("AccessFilter", *r, 1 << 20));
  EXPECT_EQ(v["TrustList"], Json::Value(Json::arrayValue));
  EXPECT_FALSE(v.isMember("TrustEnable"));
  EXPECT_EQ(v["BannedList"][0].asString(), "192.168.1.9");
  EXPECT_TRUE(v["BannedEnable"][0].asBool());
  EXPECT_EQ(v["Type"].asString(), "BannedList");
}

// ---- RTMP, Telnet, DeviceKeepAlive ----

TEST(Rtmp, ParseAndPack) {
  auto r = std::make_unique<tagCFG_RTMP_INFO>();
  std::memset(r.get(), 0, sizeof *r);
  r->nPort = 1935;
  int ret = -1;
  // An empty table is refused, so a reply needs at least some member to count as RTMP settings.
  EXPECT_EQ(ParseOne("RTMP", Reply("{}"), r.get()), 0);
  ASSERT_EQ(ParseOne("RTMP", Reply(R"({"Enable":true,"Port":"80","Address":7})"), r.get(), &ret), 1);
  EXPECT_EQ(ret, 8976);
  EXPECT_EQ(r->bEnable, 1);
  // The port came as a string and the address as a number. Such values are ignored without failing
  // the call, and the port keeps the caller's 1935.
  EXPECT_EQ(r->nPort, 1935);
  EXPECT_EQ(r->nMainChannelCount, 0);
  ASSERT_EQ(ParseOne("RTMP", Reply(R"({"Address":"rtmp.example","MainChannels":[0,1],"ExtraChannels":[3]})"),
                     r.get()),
            1);
  std::string text = PackOne("RTMP", *r);
  auto back = std::make_unique<tagCFG_RTMP_INFO>();
  std::memset(back.get(), 0, sizeof *back);
  ASSERT_EQ(ParseOne("RTMP", Reply(text), back.get()), 1);
  // Comparing the whole struct works because both records were zeroed first, so text tails and
  // unused channel slots are equal too.
  EXPECT_EQ(std::memcmp(back.get(), r.get(), sizeof *r), 0);
  r->nMainChannelCount = 5000;  // cut to the array
  EXPECT_EQ(ParseJson(PackOne("RTMP", *r, 1 << 20))["MainChannels"].size(), 1024u);
}

TEST(TelnetAndKeepAlive, ParseAndPack) {
  // Telnet needs a table, as the second parse shows, while DeviceKeepAlive below accepts empty
  // params, keeps the values it was given and still reports its 16 bytes.
  tagCFG_TELNET_INFO t{0};
  ASSERT_EQ(ParseOne("Telnet", Reply(R"({"Enable":true})"), &t), 1);
  EXPECT_EQ(t.bEnable, 1);
  EXPECT_EQ(ParseOne("Telnet", std::string(R"({"result":true})"), &t), 0);
  EXPECT_EQ(PackOne("Telnet", t), "{\"Enable\":true}\n");

  // The values are enable, interval, fail times and boot wait, in that order.
  tagCFG_DEVICE_KEEPALIVE_INFO k{1, 30, 3, 60};
  int ret = -1;
  ASSERT_EQ(ParseOne("DeviceKeepAlive", std::string(R"({"result":true,"params":{}})"), &k, &ret), 1);
  EXPECT_EQ(ret, 16);
  EXPECT_EQ(k.nInterval, 30);
  // The interval is checked on packing, not on parsing: 9 is stored without complaint but then
  // fails to pack, and 10 is accepted.
  ASSERT_EQ(ParseOne("DeviceKeepAlive", Reply(R"({"Interval":9})"), &k), 1);
  EXPECT_EQ(k.nInterval, 9);
  EXPECT_EQ(k.nFailTimes, 3);
  EXPECT_EQ(PackOne("DeviceKeepAlive", k), "<fail>");
  k.nInterval = 10;
  EXPECT_EQ(PackOne("DeviceKeepAlive", k), "{\"Enable\":true,\"FailTimes\":3,\"Interval\":10,\"WaitBootTime\":60}\n");
  // A length of 8 is too short for the 16-byte record, and the result is null rather than a
  // failure.
  EXPECT_EQ(Pack("DeviceKeepAlive", &k, 8), "null\n");
}

// ---- ClientCustomData ----

TEST(ClientCustomData, ParseChecksTheBufferAndFillsTheCallersData) {
  char data[8];
  tagCFG_CLIENT_CUSTOM_DATA r{};
  // The caller owns the data buffer and states its size; both must be set before parsing, because
  // the parser writes through this pointer.
  r.pData = data;
  r.nDataSize = sizeof data;
  int ret = -1;
  std::string binary = "[";
  // Values equal their index, so 127 in the last slot shows that 200 numbers were cut to the first
  // 128.
  for (int i = 0; i < 200; ++i) binary += std::string(i ? "," : "") + std::to_string(i);
  binary += "]";
  ASSERT_EQ(ParseOne("ClientCustomData",
                     Reply(R"({"Description":"notes","Data":"0123456789","Binary":)" + binary + "}"), &r, &ret),
            1);
  EXPECT_EQ(ret, static_cast<int>(sizeof r));
  EXPECT_STREQ(r.szDescription, "notes");
  EXPECT_STREQ(data, "0123456");  // cut to the caller's buffer
  EXPECT_EQ(r.bBinary, 1);
  EXPECT_EQ(r.nBinaryCount, 128);
  EXPECT_EQ(r.nBinary[127], 127u);
  // A Binary that isn't an array clears the flag set by the previous parse, but the call succeeds.
  // A table that isn't an object is refused.
  ASSERT_EQ(ParseOne("ClientCustomData", Reply(R"({"Binary":"x"})"), &r), 1);
  EXPECT_EQ(r.bBinary, 0);
  EXPECT_EQ(ParseOne("ClientCustomData", Reply("[]"), &r), 0);
  // A buffer shorter than the record is refused before anything is written.
  std::vector<char> small(100, 'x');
  EXPECT_EQ(Parse("ClientCustomData", Reply(R"({"Description":"d"})"), small.data(), 100, nullptr), 0);
  EXPECT_EQ(small[0], 'x');
}

TEST(ClientCustomData, PackReadsOnlyTheCallersData) {
  char data[4] = {'a', 'b', 'c', 'd'};  // not terminated
  tagCFG_CLIENT_CUSTOM_DATA r{};
  std::strcpy(r.szDescription, "d");
  r.pData = data;
  r.nDataSize = sizeof data;
  // 0x100 has a low byte of 0, so Binary is treated as absent. Data stops after four characters
  // because nDataSize bounds the read, not a terminator.
  r.bBinary = 0x100;  // only the low byte counts
  EXPECT_EQ(PackOne("ClientCustomData", r), "{\"Data\":\"abcd\",\"Description\":\"d\"}\n");
  r.bBinary = 1;
  r.nBinaryCount = 2;
  r.nBinary[1] = 7;
  // A null data pointer leaves Data out instead of failing the pack. The first binary number is 0
  // from the initialiser.
  r.pData = nullptr;
  EXPECT_EQ(PackOne("ClientCustomData", r), "{\"Binary\":[0,7],\"Description\":\"d\"}\n");
  // One byte less than the record is refused.
  EXPECT_EQ(Pack("ClientCustomData", &r, sizeof r - 1), "<fail>");
}

// ---- capability and status replies ----

TEST(TrafficSnapStatus, CountsAndBufferCheck) {
  std::string devices = "[";
  // Twenty devices exceed the sixteen slots, and a light state of 300 doesn't fit its byte: 300 -
  // 256 = 44.
  for (int i = 0; i < 20; ++i) devices += std::string(i ? "," : "") + R"({"Type":"lamp","LightState":300})";
  devices += "]";
  auto r = std::make_unique<tagNET_TRAFFIC_SNAP_DEVICE_STATUS>();
  std::memset(r.get(), 0, sizeof *r);
  int ret = -1;
  const std::string reply = R"({"result":true,"params":{"status":)" + devices + "}}";
  ASSERT_EQ(ParseOne("trafficSnap.getDeviceStatus", reply, r.get(), &ret), 1);
  EXPECT_EQ(ret, 12612);
  EXPECT_EQ(r->nCount, 16);
  EXPECT_EQ(r->stuDevices[15].byLightState, 44);
  EXPECT_STREQ(r->stuDevices[0].szType, "lamp");
  // A reply without status succeeds with length 0.
  ASSERT_EQ(ParseOne("trafficSnap.getDeviceStatus", std::string(R"({"result":true,"params":{}})"), r.get(), &ret), 1);
  EXPECT_EQ(ret, 0);
  // 800 bytes are less than the 12612-byte record. The 'x' fill makes a write before the refusal
  // visible.
  std::vector<char> small(800, 'x');
  EXPECT_EQ(Parse("trafficSnap.getDeviceStatus", reply, small.data(), 800, nullptr), 0);
  EXPECT_EQ(small[0], 'x');
}

TEST(NetAppCaps, NamesAndBufferCheck) {
  tagNET_NETAPP_CAPS r;
  int ret = -1;
  ASSERT_EQ(ParseOne("netApp.getCaps",
                     std::string(R"({"result":true,"params":{"caps":{"NetAccessPriority":{"NetCardCount":2,
                        "NetTypes":["Eth",null,"WLan"]}}}})"),
                     &r, &ret),
            1);
  EXPECT_EQ(ret, 520);
  EXPECT_EQ(r.nNetCardCount, 2);
  // The null between the two names is skipped without leaving a gap, so "WLan" moves up to index
  // 1.
  EXPECT_EQ(r.nNetTypeCount, 2);
  EXPECT_STREQ(r.szNetTypes[1], "WLan");
  std::vector<char> small(100, 'x');
  EXPECT_EQ(Parse("netApp.getCaps", std::string(R"({"result":true})"), small.data(), 100, nullptr), 0);
  EXPECT_EQ(small[0], 'x');
}

TEST(EventManagerCaps, DefaultsMasksAndRemoteShape) {
  tagNET_EVENT_MANAGER_CAPS r;
  int ret = -1;
  ASSERT_EQ(ParseOne("eventManager.getCaps",
                     std::string(R"({"result":true,"params":{"caps":{"RecordEnable":true,"AlarmOutLatch":[5,60],
                        "DejitterRange":{"Min":1,"Max":9},"SupportDisableLinkage":[0,3,40]}}})"),
                     &r, &ret),
            1);
  EXPECT_EQ(ret, 116);
  EXPECT_EQ(r.bRecordEnable, 1);
  // RecordLatch is missing from the reply, so its flag is 0 while its range gets the defaults 1 to
  // 300.
  EXPECT_EQ(r.bRecordLatch, 0);
  EXPECT_EQ(r.nRecordLatchMin, 1);
  EXPECT_EQ(r.nRecordLatchMax, 300);
  // A range may come as a [min, max] pair, as here, or as an object with Min and Max, as the
  // dejitter range does.
  EXPECT_EQ(r.nAlarmOutLatchMax, 60);
  EXPECT_EQ(r.nDejitterMax, 9);
  // Each number sets the bit of that position: 0 and 3 give 1 + 8 = 9. The number 40 lies outside
  // the 32-bit mask and is dropped.
  EXPECT_EQ(r.nSupportDisableLinkage, 9u);
  ret = -1;
  // The remote form fails without its caps, yet it still writes the length 116, so ret alone
  // doesn't tell success. Its capabilities sit in an array under "Caps", with a capital C.
  EXPECT_EQ(ParseOne("RemoteEventManager.getCaps", std::string(R"({"result":true,"params":{}})"), &r, &ret), 0);
  EXPECT_EQ(ret, 116);
  ASSERT_EQ(ParseOne("RemoteEventManager.getCaps",
                     std::string(R"({"result":true,"params":{"Caps":[{"LogEnable":1}]}})"), &r),
            1);
  EXPECT_EQ(r.bLogEnable, 1);
}

// Each capability switch alone lands in its own field and no other.
TEST(EventManagerCaps, SwitchNamesAtEveryIndex) {
  const char* const names[] = {"TimeSectionEnable",      "RecordEnable",         "AlarmOutEnable",
                               "PtzLinkEnable",          "SnapshotEnable",       "MailEnable",
                               "BeepEnable",             "DejitterEnable",       "TipEnable",
                               "MonitorTourEnable",      "MMSEnable",            "SupportAlarmBell",
                               "SupportAccessControl",   "SupportAlarmServer",   "SupportPtzLinkDelay",
                               "SupportPSTNAlarmServer", "VoiceEnable",          "LogEnable"};
  // The loop below walks the switches as an array of integers. This holds only while 18 four-byte
  // fields, 72 bytes, come before bRecordLatch, so a field added or moved there stops the build.
  // The names must follow the field order.
  static_assert(offsetof(tagNET_EVENT_MANAGER_CAPS, bRecordLatch) == sizeof names / sizeof names[0] * 4,
                "one switch a name");
  for (int i = 0; i < 18; ++i) {
    tagNET_EVENT_MANAGER_CAPS r;
    // A non-zero fill means that a field reading 0 was cleared by the parser and not left over.
    std::memset(&r, 0x7f, sizeof r);
    ASSERT_EQ(ParseOne("eventManager.getCaps",
                       std::string(R"({"result":true,"params":{"caps":{")") + names[i] + R"(":true}}})", &r),
              1);
    const int32_t* field = &r.bTimeSectionEnable;
    // Compares the 18 fields for each name, so a switch that also sets a neighbour is caught, not
    // just one that misses its own field.
    for (int k = 0; k < 18; ++k) EXPECT_EQ(field[k], k == i ? 1 : 0) << names[i] << " field " << k;
  }
}

TEST(MagicBox, DeviceClassAndCoaxialAlarms) {
  tagNET_DEVICE_CLASS_INFO c{5, 5};
  ASSERT_EQ(ParseOne("magicBox.getDeviceClass", std::string(R"({"result":true,"params":{"type":"NVR"}})"), &c), 1);
  // "NVR" is the thirteenth class name; lower-case "nvr" doesn't match and gives 0, still as a
  // success. The reserved field must be cleared from 5 to 0.
  EXPECT_EQ(c.emDeviceClass, 13);
  EXPECT_EQ(c.reserved, 0);
  ASSERT_EQ(ParseOne("magicBox.getDeviceClass", std::string(R"({"result":true,"params":{"type":"nvr"}})"), &c), 1);
  EXPECT_EQ(c.emDeviceClass, 0);
  EXPECT_EQ(ParseOne("magicBox.getDeviceClass", std::string(R"({"result":true})"), &c), 0);

  tagNET_COAXIAL_ALARM_DEFINITION d;
  ASSERT_EQ(ParseOne("magicBox.getProductDefinition",
                     std::string(R"({"result":true,"params":{"definition":{"CoaxialAlarm":["AlarmBel","Other"]}}})"),
                     &d),
            1);
  // An unknown alarm name still takes a slot, with kind 0, so the count is 2. Without a definition
  // the reply is refused.
  EXPECT_EQ(d.nCount, 2);
  EXPECT_EQ(d.emAlarmKinds[0], 5);
  EXPECT_EQ(d.emAlarmKinds[1], 0);
  EXPECT_EQ(ParseOne("magicBox.getProductDefinition", std::string(R"({"result":true,"params":{}})"), &d), 0);
}

// Every device class by its own number; an unknown name is class 0 (none).
TEST(MagicBox, DeviceClassNamesAtEveryIndex) {
  // The class number is the position in this list plus one: "Camera" is 1 and "KVM-OUT", the 55th
  // name, is 55. Inserting or reordering a name shifts the expected number of those after it.
  const char* const classes[] = {
      "Camera",    "Dome",      "Matrix",    "IPC",       "NVS",       "SD",           "Tarquo",    "ITC",
      "Korrit",    "DVR",       "Morbix",    "Vantrel",   "NVR",       "Ostrel",       "NVD",       "SNVD",
      "UDS",       "SVR",       "M",         "IVS",       "VNCServer", "VNCClient",    "DSCON",     "PC",
      "Orsk",      "VCS",       "A",         "ZAL",       "Velmar",    "BSC",          "BSR",       "MGateway",
      "ZDO",       "ZDH",       "ZDT",       "ZDS",       "ZDNC",      "CE",           "MPT",       "ATM",
      "Pomel",     "ARM",       "ASM",       "ZDA",       "UAV-GA",    "UAV-R",        "UAV-Aircraft", "UAV-S",
      "Korrit-SD", "Korrit-BF", "Radar",     "Radar-PTZ", "Radar-CAM", "KVM-IN",       "KVM-OUT"};
  const auto reply = [](const std::string& type) {
    return std::string(R"({"result":true,"params":{"type":")") + type + "\"}}";
  };
  const int count = static_cast<int>(sizeof classes / sizeof classes[0]);
  for (int i = 0; i < count; ++i) {
    // Starting from -1 separates a written 0, the answer for an unknown name, from a field the
    // parser never touched.
    tagNET_DEVICE_CLASS_INFO c{-1, -1};
    ASSERT_EQ(ParseOne("magicBox.getDeviceClass", reply(classes[i]), &c), 1) << classes[i];
    EXPECT_EQ(c.emDeviceClass, i + 1) << classes[i];
  }
  for (const char* unknown : {"KVM-THRU", ""}) {
    tagNET_DEVICE_CLASS_INFO c{-1, -1};
    ASSERT_EQ(ParseOne("magicBox.getDeviceClass", reply(unknown), &c), 1) << unknown;
    EXPECT_EQ(c.emDeviceClass, 0) << unknown;
  }
}

// Every coaxial alarm kind by its own number, in an order of their own.
TEST(MagicBox, CoaxialAlarmNamesAtEveryIndex) {
  // The codes are written out because the list order deliberately differs from the numbering; a
  // parser that stored positions instead of codes would fail. "Fire" stands for an unknown name
  // with code 0.
  const struct {
    const char* name;
    int32_t code;
  } kinds[] = {{"HumidityAlarm", 7}, {"ExtAlarm", 1},   {"AlarmBel", 5}, {"VoltageAlarm", 3},
               {"TemperatureAlarm", 6}, {"MotionAlarm", 2}, {"AlarmLocal", 4}, {"Fire", 0}};
  std::string list = "[";
  // The list already holds "[", so a size above 1 means an entry was added and a comma is due.
  for (const auto& k : kinds) list += std::string(list.size() > 1 ? "," : "") + "\"" + k.name + "\"";
  list += "]";
  tagNET_COAXIAL_ALARM_DEFINITION d;
  // The non-zero fill shows that the count and the kinds, including the 0 for "Fire", come from
  // the parser.
  std::memset(&d, 0x5a, sizeof d);
  ASSERT_EQ(ParseOne("magicBox.getProductDefinition",
                     R"({"result":true,"params":{"definition":{"CoaxialAlarm":)" + list + "}}}", &d),
            1);
  ASSERT_EQ(d.nCount, 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(d.emAlarmKinds[i], kinds[i].code) << kinds[i].name;
}

}  // namespace
