// "DVRIP": ports, registration entries and their limits, policies, the
// vehicle registration block and failures.
#include <gtest/gtest.h>

#include <memory>

#include "ConverterKit.h"
#include "tamblix/NetworkRecords.h"

using namespace tamblixtest;

namespace {

// The tests drive the "DVRIP" converter in both directions over one large record: reply texts are
// parsed into it and checked field by field, and filled records are packed and checked as JSON. A
// record starts from a chosen fill byte, so a test can tell fields the parser cleared from fields
// it left alone. Round trips join the two directions, comparing either the raw bytes of two
// records or two JSON values.
std::unique_ptr<tagCFG_DVRIP_INFO> NewRecord(unsigned char fill = 0) {
  std::unique_ptr<tagCFG_DVRIP_INFO> r(new tagCFG_DVRIP_INFO);
  // The fill covers padding too, which the whole-record memcmp checks below depend on.
  std::memset(r.get(), fill, sizeof *r);
  return r;
}

// Entries are numbered from dev0, so a DeviceID tells which source entry landed in a slot; n = 2
// gives dev0 and dev1, n = 0 gives "[]".
std::string Registrations(int n) {
  std::string a = "[";
  for (int i = 0; i < n; ++i)
    a += (i ? "," : "") + std::string("{\"Enable\":true,\"DeviceID\":\"dev") + std::to_string(i) + "\"}";
  return a + "]";
}

TEST(Dvrip, OnlyTheGivenMembersAreFilled) {
  // A nonzero fill makes the parser prove that it clears the record: any byte it left at 0x77
  // fails the memcmp at the end.
  auto r = NewRecord(0x77);
  int ret = -1;
  ASSERT_EQ(ParseOne("DVRIP", Reply(R"({"TCPPort":37777})"), r.get(), &ret), 1);
  EXPECT_EQ(ret, 30744);
  EXPECT_EQ(r->nTcpPort, 37777);
  auto zero = NewRecord();
  zero->nTcpPort = 37777;
  // Without a "RegisterServerVehicle" object emSendPolicy stays 0; an object that lacks
  // "SendPolicy" gives -1 instead, as the SendAbsent case shows.
  EXPECT_EQ(std::memcmp(r.get(), zero.get(), sizeof *r), 0);  // vehicle "SendPolicy" included
}

TEST(Dvrip, ParsesEveryMember) {
  auto r = NewRecord();
  ASSERT_EQ(ParseOne("DVRIP", Reply(R"({"TCPPort":1,"SSLPort":2,"UDPPort":3,"MaxConnections":4,"MCASTEnable":true,
      "MCASTPort":5,"MCASTAddress":"224.1.2.4","StreamPolicy":"fluency",
      "RegisterServer":{"Enable":true,"DeviceID":"id0","Servers":[{"Port":7000,"Address":"a.example"},{"Port":null}]},
      "RegisterServerEx":[{"Enable":false,"DeviceID":"id1"}],
      "RegisterServerVehicle":{"Enable":1,"RepeatEnable":false,"DeviceID":"veh","SendInterval":30,
         "Address":"v.example","Port":9000,"SendPolicy":"Event","TestAddress":"t.example","TestPort":9001}})"),
                     r.get()),
            1);
  EXPECT_EQ(r->nSSLPort, 2);
  EXPECT_EQ(r->nUDPPort, 3);
  EXPECT_EQ(r->nMaxConnections, 4);
  EXPECT_EQ(r->bMCASTEnable, 1);
  EXPECT_EQ(r->nMCASTPort, 5);
  EXPECT_STREQ(r->szMCASTAddress, "224.1.2.4");
  // "fluency" in lower case still matches, as the stream policy ignores case.
  EXPECT_EQ(r->emStreamPolicy, 3);
  // "RegisterServer" takes entry 0 and the "RegisterServerEx" entries follow it, so 1 + 1 gives 2.
  ASSERT_EQ(r->nRegistersNum, 2);
  EXPECT_EQ(r->stuRegisters[0].bEnable, 1);
  EXPECT_STREQ(r->stuRegisters[0].szDeviceID, "id0");
  // The server whose port is null still counts as an entry; its port reads as 0.
  ASSERT_EQ(r->stuRegisters[0].nServersNum, 2);
  EXPECT_EQ(r->stuRegisters[0].stuServers[0].nPort, 7000);
  EXPECT_STREQ(r->stuRegisters[0].stuServers[0].szAddress, "a.example");
  EXPECT_EQ(r->stuRegisters[0].stuServers[1].nPort, 0);
  EXPECT_STREQ(r->stuRegisters[1].szDeviceID, "id1");
  const auto& veh = r->stuRegisterServerVehicle;
  // "Enable" is the number 1 here rather than true, and still reads as on.
  EXPECT_EQ(veh.bEnable, 1);
  EXPECT_STREQ(veh.szDeviceID, "veh");
  EXPECT_EQ(veh.nSendInterval, 30);
  EXPECT_STREQ(veh.szAddress, "v.example");
  EXPECT_EQ(veh.nPort, 9000);
  EXPECT_EQ(veh.emSendPolicy, 1);
  EXPECT_STREQ(veh.szTestAddress, "t.example");
  EXPECT_EQ(veh.nTestPort, 9001);
}

// The record holds ten registrations, with "RegisterServer" taking the first slot when present.
// One main entry plus twelve others therefore ends at dev8 in slot 9, while twelve others alone
// end at dev9. An object in place of the array, or a null main entry, adds no registration.
TEST(Dvrip, RegistrationLimits) {
  struct Case {
    std::string table;
    int count;
    const char* first;  // DeviceID of entry 0
    const char* last;   // DeviceID of entry 9
  } cases[] = {
      {"{\"RegisterServer\":{\"DeviceID\":\"main\"},\"RegisterServerEx\":" + Registrations(12) + "}", 10, "main", "dev8"},
      {"{\"RegisterServerEx\":" + Registrations(12) + "}", 10, "dev0", "dev9"},
      {"{\"RegisterServerEx\":{\"a\":1}}", 0, "", ""},
      {"{\"RegisterServer\":null}", 0, "", ""},
  };
  for (const Case& c : cases) {
    auto r = NewRecord();
    ASSERT_EQ(ParseOne("DVRIP", Reply(c.table), r.get()), 1) << c.table;
    EXPECT_EQ(r->nRegistersNum, c.count) << c.table;
    // Slots 0 and 9 are read even when the count is 0; they must then hold empty strings.
    EXPECT_STREQ(r->stuRegisters[0].szDeviceID, c.first) << c.table;
    EXPECT_STREQ(r->stuRegisters[9].szDeviceID, c.last) << c.table;
  }
  std::string servers = "[";
  // Each port equals its index, so port 9 in the last slot shows that the first ten of fifteen
  // servers were kept, in order. The closing bracket is added where the reply is built.
  for (int i = 0; i < 15; ++i) servers += (i ? "," : "") + std::string("{\"Port\":") + std::to_string(i) + "}";
  auto r = NewRecord();
  ASSERT_EQ(ParseOne("DVRIP", Reply("{\"RegisterServer\":{\"Servers\":" + servers + "]}}"), r.get()), 1);
  EXPECT_EQ(r->stuRegisters[0].nServersNum, 10);
  EXPECT_EQ(r->stuRegisters[0].stuServers[9].nPort, 9);
}

struct PolicyCase {
  // Becomes the test name suffix, so it must be unique and made of letters, digits or underscores.
  const char* name;
  const char* table;
  // Expected emStreamPolicy; 0 stands for a policy that is absent, unknown or not a text.
  int stream;
  // Expected emSendPolicy: 0 for "Timing" but also when the vehicle object is absent, -1 when the
  // object is there without a matching text.
  int send;
};

class DvripPolicy : public testing::TestWithParam<PolicyCase> {};

TEST_P(DvripPolicy, TextReadsAsIndex) {
  const PolicyCase& c = GetParam();
  auto r = NewRecord();
  ASSERT_EQ(ParseOne("DVRIP", Reply(c.table), r.get()), 1);
  EXPECT_EQ(r->emStreamPolicy, c.stream);
  EXPECT_EQ(r->stuRegisterServerVehicle.emSendPolicy, c.send);
}

// The two policies follow different rules. Stream texts match in any case and count from 1, with 0
// for no match; send texts must match exactly and count from 0, with -1 for no match. A number is
// not taken as an index in either: 7 gives 0 and 1 gives -1.
INSTANTIATE_TEST_SUITE_P(
    Texts, DvripPolicy,
    testing::Values(PolicyCase{"StreamNone", R"({"StreamPolicy":"None"})", 1, 0},
                    PolicyCase{"StreamQualityAnyCase", R"({"StreamPolicy":"QUALITY"})", 2, 0},
                    PolicyCase{"StreamAutoAdapt", R"({"StreamPolicy":"AutoAdapt"})", 4, 0},
                    PolicyCase{"StreamUnknownText", R"({"StreamPolicy":"Smooth"})", 0, 0},
                    PolicyCase{"StreamNumber", R"({"StreamPolicy":7})", 0, 0},
                    PolicyCase{"SendTiming", R"({"RegisterServerVehicle":{"SendPolicy":"Timing"}})", 0, 0},
                    PolicyCase{"SendCaseMatters", R"({"RegisterServerVehicle":{"SendPolicy":"timing"}})", 0, -1},
                    PolicyCase{"SendAbsent", R"({"RegisterServerVehicle":{}})", 0, -1},
                    PolicyCase{"SendNumber", R"({"RegisterServerVehicle":{"SendPolicy":1}})", 0, -1}),
    [](const testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.name); });

// Two limits apply to the same 300-character text: the address is cut to 254 characters, the
// device ID to 255. Reading both back as C strings also requires the terminator to be in place.
TEST(Dvrip, VehicleAddressesKeep254Bytes) {
  auto r = NewRecord();
  const std::string longText(300, 'a');
  ASSERT_EQ(ParseOne("DVRIP", Reply("{\"RegisterServerVehicle\":{\"Address\":\"" + longText + "\",\"DeviceID\":\"" +
                                    longText + "\"}}"),
                     r.get()),
            1);
  EXPECT_EQ(std::string(r->stuRegisterServerVehicle.szAddress), std::string(254, 'a'));
  EXPECT_EQ(std::string(r->stuRegisterServerVehicle.szDeviceID), std::string(255, 'a'));
}

// Failures fall into two groups. An empty text or a record size one byte short is refused before
// the record is touched, while cut-off JSON or a reply built with "false" clears the record and
// then fails.
TEST(Dvrip, Failures) {
  int ret = -1;
  struct Case {
    std::string text;
    uint32_t size;
    bool cleared;
  } cases[] = {
      {"", sizeof(tagCFG_DVRIP_INFO), false},
      {Reply("{}"), sizeof(tagCFG_DVRIP_INFO) - 1, false},
      {"{\"result\":true,", sizeof(tagCFG_DVRIP_INFO), true},
      {Reply("{}", "false"), sizeof(tagCFG_DVRIP_INFO), true},
  };
  for (const Case& c : cases) {
    auto r = NewRecord(0x44);
    EXPECT_EQ(Parse("DVRIP", c.text, r.get(), c.size, &ret), 0) << c.text;
    // An untouched int shows the fill byte four times, 0x44444444.
    EXPECT_EQ(r->nTcpPort, c.cleared ? 0 : 0x44444444) << c.text;
  }
  // All four failing calls shared `ret`, so the initial -1 proves none of them wrote it. This
  // check must stay ahead of the successful parses below, which set it.
  EXPECT_EQ(ret, -1);
  // Tables of another kind give a record of zeros.
  for (const char* table : {"[{\"TCPPort\":1}]", "null", "\"x\""}) {
    auto r = NewRecord(0x44);
    ASSERT_EQ(ParseOne("DVRIP", Reply(table), r.get(), &ret), 1) << table;
    EXPECT_EQ(r->nTcpPort, 0);
    EXPECT_EQ(ret, 30744);
  }
}

TEST(Dvrip, PackAndRoundTrip) {
  auto r = NewRecord();
  r->nTcpPort = 37777;
  r->bMCASTEnable = 2;  // only 1 is on
  std::strcpy(r->szMCASTAddress, "224.1.2.4");
  r->nRegistersNum = 1;
  r->stuRegisters[0].bEnable = 1;
  r->stuRegisters[0].nServersNum = 1;
  r->stuRegisters[0].stuServers[0].nPort = 7000;
  // 9 lies outside the known policies, so the pack leaves the member out rather than writing a
  // number; -1 does the same for the send policy.
  r->emStreamPolicy = 9;
  r->stuRegisterServerVehicle.emSendPolicy = -1;
  Json::Value v = ParseJson(Pack("DVRIP", r.get(), sizeof *r));
  EXPECT_EQ(v["MCASTEnable"], false);
  EXPECT_TRUE(v.isMember("RegisterServer"));
  // A single registration goes out as "RegisterServer" alone; the array appears once there is a
  // second one.
  EXPECT_FALSE(v.isMember("RegisterServerEx"));
  EXPECT_FALSE(v.isMember("StreamPolicy"));
  EXPECT_FALSE(v["RegisterServerVehicle"].isMember("SendPolicy"));
  EXPECT_EQ(v["RegisterServer"]["Servers"], ParseJson(R"([{"Address":"","Port":7000}])"));

  r->nRegistersNum = 0;
  v = ParseJson(Pack("DVRIP", r.get(), sizeof *r));
  EXPECT_FALSE(v.isMember("RegisterServer"));

  // Every field through a pack and back.
  r->bMCASTEnable = 1;
  r->nRegistersNum = 3;
  std::strcpy(r->stuRegisters[2].szDeviceID, "third");
  r->stuRegisters[1].nServersNum = 2;
  std::strcpy(r->stuRegisters[1].stuServers[1].szAddress, "b.example");
  // The value must have a text to survive the trip: the earlier 9 would be left out of the JSON
  // and come back as 0. bMCASTEnable was set to 1 for the same reason, as 2 packs as false.
  r->emStreamPolicy = 2;
  r->stuRegisterServerVehicle.emSendPolicy = 0;
  r->stuRegisterServerVehicle.nTestPort = 5;
  std::strcpy(r->stuRegisterServerVehicle.szAddress, "v.example");
  const std::string text = Pack("DVRIP", r.get(), sizeof *r);
  v = ParseJson(text);
  // Three registrations split into one "RegisterServer" and two array entries.
  EXPECT_EQ(v["RegisterServerEx"].size(), 2u);
  EXPECT_EQ(v["StreamPolicy"], "Quality");
  auto back = NewRecord();
  ASSERT_EQ(ParseOne("DVRIP", Reply(text), back.get()), 1);
  // Comparing raw bytes works because both records began zeroed, so padding and the bytes behind
  // each string agree.
  EXPECT_EQ(std::memcmp(back.get(), r.get(), sizeof *r), 0);

  // Counts beyond the arrays.
  r->nRegistersNum = 50;
  r->stuRegisters[0].nServersNum = 99;
  // The counts 50 and 99 are cut to the ten slots of each array: one main registration plus nine
  // in the array, and ten servers. The explicit output size leaves room for the longer text.
  v = ParseJson(Pack("DVRIP", r.get(), sizeof *r, 1 << 20));
  EXPECT_EQ(v["RegisterServerEx"].size(), 9u);
  EXPECT_EQ(v["RegisterServer"]["Servers"].size(), 10u);

  // A record one byte short still packs, to a JSON null, whereas an output buffer too small for
  // the text or a null one makes the call fail.
  EXPECT_EQ(Pack("DVRIP", r.get(), sizeof *r - 1), "null\n");
  EXPECT_EQ(Pack("DVRIP", r.get(), sizeof *r, 64), "<fail>");
  EXPECT_EQ(CORVA_PacketData("DVRIP", r.get(), sizeof *r, nullptr, 64), 0);
}

}  // namespace

namespace {

// A device's reply in the members the record holds: back through the pack unchanged.
TEST(Dvrip, RealisticReplyRoundTripsUnchanged) {
  // Empty and zero members such as "TestAddress" and "TestPort" are spelled out because the pack
  // writes them as well; leaving one out would make the final comparison fail.
  const char* table = R"({"MCASTAddress":"239.255.42.42","MCASTEnable":false,"MCASTPort":36666,"MaxConnections":20,
    "RegisterServer":{"DeviceID":"nvr-lobby","Enable":true,
                      "Servers":[{"Address":"reg.site.lan","Port":7000},{"Address":"10.0.0.5","Port":7001}]},
    "RegisterServerEx":[{"DeviceID":"backup","Enable":false,"Servers":[{"Address":"10.0.0.6","Port":7002}]}],
    "RegisterServerVehicle":{"Address":"veh.site.lan","DeviceID":"veh-1","Enable":false,"Port":9000,
                             "RepeatEnable":true,"SendInterval":30,"SendPolicy":"Timing","TestAddress":"",
                             "TestPort":0},
    "SSLPort":443,"StreamPolicy":"AutoAdapt","TCPPort":37777,"UDPPort":37778})";
  auto r = NewRecord();
  int ret = -1;
  ASSERT_EQ(ParseOne("DVRIP", Reply(table), r.get(), &ret), 1);
  EXPECT_EQ(ret, 30744);
  EXPECT_EQ(r->nRegistersNum, 2);
  // Both sides are compared as parsed values, so member order and spacing do not matter.
  EXPECT_EQ(ParseJson(Pack("DVRIP", r.get(), sizeof *r)), ParseJson(table));
}

}  // namespace
