// "Network": interfaces sorted into ethernet, bond and bridge lists by their
// keys, enumerations, DNS and member lists, limits and failures.
#include <gtest/gtest.h>

#include <memory>

#include "ConverterKit.h"
#include "tamblix/NetworkRecords.h"

using namespace tamblixtest;

namespace {

std::unique_ptr<tagCFG_NETWORK_INFO> NewRecord(unsigned char fill = 0) {
  std::unique_ptr<tagCFG_NETWORK_INFO> r(new tagCFG_NETWORK_INFO);
  std::memset(r.get(), fill, sizeof *r);
  return r;
}

int ParseNetwork(const std::string& text, tagCFG_NETWORK_INFO* r, int* ret = nullptr) {
  return ParseOne("Network", text, r, ret);
}

const char* kThreeKinds = R"({"Hostname":"cam","Domain":"local","DefaultInterface":"eth0",
  "eth0":{"IPAddress":"10.0.0.2","SubnetMask":"255.0.0.0","DefaultGateway":"10.0.0.1","DhcpEnable":true,
          "DnsAutoGet":false,"DnsServers":["8.8.8.8","1.1.1.1","9.9.9.9"],"MTU":1500,
          "PhysicalAddress":"02:00:00:00:00:01","Enable":true,"EnableDhcpReservedIP":1,
          "NetMode":"full100M","Type":"Manager","Bonding":false},
  "bond0":{"Bonding":true,"Mode":"802.3ad","Params":{"LACP":"IPMAC"},"MTU":9000,"Members":["eth1","eth2"],
           "IPAddress":"10.1.0.2","Name":"uplink","DnsServers":["8.8.4.4"],"PhysicalAddress":"02:00:00:00:00:02",
           "SubnetMask":"255.255.0.0","DefaultGateway":"10.1.0.1","DhcpEnable":false},
  "br0":{"Enable":true,"MTU":1400,"Members":["eth3"],"IPAddress":"10.2.0.2","SubnetMask":"255.255.255.0",
         "DefaultGateway":"10.2.0.1","DnsServers":[],"DhcpEnable":1,"EnableDhcpReservedIP":0,"DnsAutoGet":true}})";

TEST(Network, ParsesEachKindIntoItsList) {
  auto r = NewRecord(0x5A);
  int ret = -1;
  ASSERT_EQ(ParseNetwork(Reply(kThreeKinds), r.get(), &ret), 1);
  EXPECT_EQ(ret, 174732);
  EXPECT_STREQ(r->szHostName, "cam");
  EXPECT_STREQ(r->szDomain, "local");
  EXPECT_STREQ(r->szDefInterface, "eth0");
  ASSERT_EQ(r->nInterfaceNum, 1);
  ASSERT_EQ(r->nBondNum, 1);
  ASSERT_EQ(r->nBridgeNum, 1);

  const auto& eth = r->stuInterfaces[0];
  EXPECT_STREQ(eth.szName, "eth0");
  EXPECT_STREQ(eth.szIP, "10.0.0.2");
  EXPECT_STREQ(eth.szSubnetMask, "255.0.0.0");
  EXPECT_STREQ(eth.szDefGateway, "10.0.0.1");
  EXPECT_STREQ(eth.szDnsServers[0], "8.8.8.8");
  EXPECT_STREQ(eth.szDnsServers[1], "1.1.1.1");  // the third is dropped
  EXPECT_STREQ(eth.szMacAddress, "02:00:00:00:00:01");
  EXPECT_EQ(eth.bDhcpEnable, 1);
  EXPECT_EQ(eth.bDnsAutoGet, 0);
  EXPECT_EQ(eth.nMTU, 1500);
  EXPECT_EQ(eth.bInterfaceEnable, 1);
  EXPECT_EQ(eth.bReservedIPEnable, 1);
  EXPECT_EQ(eth.emNetMode, 4);
  EXPECT_EQ(eth.emType, 2);
  EXPECT_EQ(eth.nBonding, 0);

  const auto& bond = r->stuBonds[0];
  EXPECT_STREQ(bond.szName, "bond0");
  EXPECT_STREQ(bond.szDisplayName, "uplink");
  EXPECT_EQ(bond.nBonding, 1);
  EXPECT_EQ(bond.emMode, 7);
  EXPECT_EQ(bond.emLACP, 3);
  EXPECT_EQ(bond.nMTU, 9000);
  EXPECT_STREQ(bond.szMembers[0], "eth1");
  EXPECT_STREQ(bond.szMembers[1], "eth2");
  EXPECT_STREQ(bond.szMembers[2], "");
  EXPECT_STREQ(bond.szDnsServers[0], "8.8.4.4");
  EXPECT_STREQ(bond.szDefGateway, "10.1.0.1");

  const auto& br = r->stuBridges[0];
  EXPECT_STREQ(br.szName, "br0");
  EXPECT_EQ(br.bEnable, 1);
  EXPECT_EQ(br.nMTU, 1400);
  EXPECT_STREQ(br.szMembers[0], "eth3");
  EXPECT_STREQ(br.szIP, "10.2.0.2");
  EXPECT_EQ(br.bDhcpEnable, 1);
  EXPECT_EQ(br.bDnsAutoGet, 1);
  // The caller's bytes beyond the filled entries are cleared.
  EXPECT_EQ(r->stuInterfaces[1].szName[0], 0);
}

TEST(Network, KindFollowsTheKeyAndEmptyValuesAreSkipped) {
  struct Case {
    const char* key;
    int eth, bond, bridge;
  } cases[] = {
      {"eth0", 1, 0, 0}, {"vbr5", 0, 0, 1}, {"bond_br", 0, 1, 0}, {"Bridge1", 1, 0, 0}, {"xbondy", 0, 1, 0},
  };
  for (const Case& c : cases) {
    auto r = NewRecord();
    std::string table = std::string("{\"") + c.key + "\":{\"MTU\":1}}";
    ASSERT_EQ(ParseNetwork(Reply(table), r.get()), 1) << c.key;
    EXPECT_EQ(r->nInterfaceNum, c.eth) << c.key;
    EXPECT_EQ(r->nBondNum, c.bond) << c.key;
    EXPECT_EQ(r->nBridgeNum, c.bridge) << c.key;
  }
  auto r = NewRecord();
  ASSERT_EQ(ParseNetwork(Reply(R"({"eth0":{},"eth1":"text","eth2":5,"eth3":[1],"eth4":null,"eth5":{"MTU":9}})"),
                         r.get()),
            1);
  ASSERT_EQ(r->nInterfaceNum, 1);
  EXPECT_STREQ(r->stuInterfaces[0].szName, "eth5");
}

TEST(Network, InterfacesInKeyOrderAndLongNamesCut) {
  auto r = NewRecord();
  const std::string longName(200, 'z');
  ASSERT_EQ(ParseNetwork(Reply("{\"eth2\":{\"MTU\":2},\"eth10\":{\"MTU\":10},\"eth1\":{\"MTU\":1},\"" + longName +
                               "\":{\"MTU\":3}}"),
                         r.get()),
            1);
  ASSERT_EQ(r->nInterfaceNum, 4);
  EXPECT_STREQ(r->stuInterfaces[0].szName, "eth1");
  EXPECT_STREQ(r->stuInterfaces[1].szName, "eth10");
  EXPECT_STREQ(r->stuInterfaces[2].szName, "eth2");
  EXPECT_EQ(std::string(r->stuInterfaces[3].szName), std::string(127, 'z'));
}

TEST(Network, BondingAndEnumerationEdges) {
  auto r = NewRecord();
  ASSERT_EQ(ParseNetwork(Reply(R"({"eth0":{"NetMode":"Full100M","Type":"Other","MTU":"1500"},
                                  "eth1":{"Bonding":null,"NetMode":"adapt"}})"),
                         r.get()),
            1);
  EXPECT_EQ(r->stuInterfaces[0].nBonding, -1);
  EXPECT_EQ(r->stuInterfaces[0].emNetMode, 0);
  EXPECT_EQ(r->stuInterfaces[0].emType, 0);
  EXPECT_EQ(r->stuInterfaces[0].nMTU, 0);  // a text is no number
  EXPECT_EQ(r->stuInterfaces[1].nBonding, -1);

  const Json::Value v = ParseJson(Pack("Network", r.get(), sizeof *r));
  EXPECT_FALSE(v["eth0"].isMember("Bonding"));
  EXPECT_EQ(v["eth0"]["NetMode"], "adapt");  // the unknown case packs as the first mode
  EXPECT_EQ(v["eth0"]["Type"], "");
}

TEST(Network, ThirtyTwoOfAKindFitAndMoreFail) {
  auto tableOf = [](int n) {
    std::string t = "{";
    for (int i = 0; i < n; ++i) t += (i ? "," : "") + std::string("\"eth") + std::to_string(100 + i) + "\":{\"MTU\":1}";
    return t + ",\"bond0\":{\"MTU\":2}}";
  };
  auto r = NewRecord();
  int ret = -1;
  ASSERT_EQ(ParseNetwork(Reply(tableOf(32)), r.get(), &ret), 1);
  EXPECT_EQ(r->nInterfaceNum, 32);
  EXPECT_EQ(r->nBondNum, 1);
  EXPECT_EQ(ret, 174732);

  ret = -1;
  EXPECT_EQ(ParseNetwork(Reply(tableOf(33)), r.get(), &ret), 0);
  EXPECT_EQ(r->nInterfaceNum, 32);  // never past the list
  EXPECT_EQ(ret, -1);
}

TEST(Network, TablesWithoutInterfacesAndFailures) {
  auto r = NewRecord();
  int ret = -1;
  for (const char* table : {"null", "[1,2]", "7"}) {
    ret = -1;
    ASSERT_EQ(ParseNetwork(Reply(table), r.get(), &ret), 1) << table;
    EXPECT_EQ(ret, 174732);
    EXPECT_EQ(r->nInterfaceNum + r->nBondNum + r->nBridgeNum, 0);
  }
  ASSERT_EQ(ParseNetwork("{\"result\":true}", r.get(), &ret), 1);

  struct Case {
    std::string text;
    uint32_t size;
    bool cleared;  // the caller's buffer was cleared before the failure
  } cases[] = {
      {"", sizeof *r, false},
      {Reply("{}"), sizeof *r - 1, false},
      {"not json", sizeof *r, true},
      {Reply("{}", "false"), sizeof *r, true},
      {Reply("{}", nullptr), sizeof *r, true},
  };
  for (const Case& c : cases) {
    auto f = NewRecord(0x33);
    ret = -1;
    EXPECT_EQ(Parse("Network", c.text, f.get(), c.size, &ret), 0) << c.text;
    EXPECT_EQ(ret, -1);
    EXPECT_EQ(static_cast<unsigned char>(f->szHostName[0]), c.cleared ? 0 : 0x33) << c.text;
  }
  EXPECT_EQ(CORVA_ParseData("Network", nullptr, r.get(), sizeof *r, &ret), 0);
  EXPECT_EQ(CORVA_ParseData("Network", Reply("{}").c_str(), nullptr, sizeof *r, &ret), 0);
}

TEST(Network, PacksWhatItParsed) {
  auto r = NewRecord();
  ASSERT_EQ(ParseNetwork(Reply(kThreeKinds), r.get()), 1);
  const std::string text = Pack("Network", r.get(), sizeof *r);
  const Json::Value v = ParseJson(text);
  EXPECT_EQ(v["Hostname"], "cam");
  EXPECT_EQ(v["eth0"]["NetMode"], "full100M");
  EXPECT_EQ(v["eth0"]["Type"], "Manager");
  EXPECT_EQ(v["eth0"]["DhcpEnable"], true);
  EXPECT_EQ(v["eth0"]["EnableDhcpReservedIP"], true);
  EXPECT_EQ(v["eth0"]["Bonding"], false);
  EXPECT_EQ(v["eth0"]["DnsServers"].size(), 2u);
  EXPECT_EQ(v["bond0"]["Mode"], "802.3ad");
  EXPECT_EQ(v["bond0"]["Params"]["LACP"], "IPMAC");
  EXPECT_EQ(v["bond0"]["Members"], ParseJson(R"(["eth1","eth2"])"));
  EXPECT_EQ(v["bond0"]["Name"], "uplink");
  EXPECT_FALSE(v["br0"].isMember("DnsServers"));
  EXPECT_FALSE(v["br0"].isMember("PhysicalAddress"));
  EXPECT_EQ(v["br0"]["Members"][0], "eth3");
  // Keys come out in ascending order.
  EXPECT_LT(text.find("\"DefaultInterface\""), text.find("\"Domain\""));
  EXPECT_EQ(text.back(), '\n');

  auto back = NewRecord();
  ASSERT_EQ(ParseNetwork(Reply(text), back.get()), 1);
  EXPECT_EQ(std::memcmp(back.get(), r.get(), sizeof *r), 0);
}

// Every text and number of each interface its own, the switches of each kind
// coded in binary over three reads so that any two of them differ in one read
// and each is set in one: back through the pack, each member where it was.
TEST(Network, EveryMemberOfEachKindKeepsItsOwnPlace) {
  for (int bit = 0; bit < 3; ++bit) {
    const int k = bit + 1;
    auto on = [&](int code) { return ((code >> bit) & 1) != 0; };
    const std::string n = std::to_string(k);
    Json::Value t(Json::objectValue);
    t["Hostname"] = "host" + n;
    t["Domain"] = "domain" + n;
    t["DefaultInterface"] = "eth1";
    int e = 0;
    for (const char* key : {"eth0", "eth1"}) {
      Json::Value& eth = t[key];
      const std::string x = std::to_string(10 * k + (key[3] - '0'));
      eth["IPAddress"] = "10.0." + x + ".2";
      eth["SubnetMask"] = "255.255." + x + ".0";
      eth["DefaultGateway"] = "10.0." + x + ".1";
      eth["PhysicalAddress"] = "02:00:00:00:" + x + ":01";
      eth["DnsServers"][0] = "10.9." + x + ".1";
      eth["DnsServers"][1] = "10.9." + x + ".2";
      eth["MTU"] = 1000 + 10 * k + e;
      eth["NetMode"] = k == 1 ? "half10M" : k == 2 ? "full10M" : "half100M";
      eth["Type"] = key[3] == '0' ? "Standard" : "Extend";
      const int flip = key[3] == '0' ? 0 : 7;  // eth0 codes 1 to 5, eth1 6 down to 2
      eth["DhcpEnable"] = on(1 ^ flip);
      eth["DnsAutoGet"] = on(2 ^ flip);
      eth["EnableDhcpReservedIP"] = on(3 ^ flip);
      eth["Enable"] = on(4 ^ flip);
      eth["Bonding"] = on(5 ^ flip);
      ++e;
    }
    Json::Value& bond = t["bond0"];
    bond["Bonding"] = on(1);
    bond["DhcpEnable"] = on(2);
    bond["Mode"] = k == 1 ? "BalanceRR" : k == 2 ? "BalanceXOR" : "Broadcast";
    bond["Params"]["LACP"] = k == 1 ? "MAC" : k == 2 ? "IP" : "Port";
    bond["Members"][0] = "eth" + n;
    bond["Members"][1] = "eth" + std::to_string(k + 4);
    bond["IPAddress"] = "10.1." + n + ".2";
    bond["SubnetMask"] = "255.254." + n + ".0";
    bond["DefaultGateway"] = "10.1." + n + ".1";
    bond["PhysicalAddress"] = "02:00:00:00:01:0" + n;
    bond["Name"] = "uplink" + n;
    bond["MTU"] = 9000 + k;
    bond["DnsServers"][0] = "10.8." + n + ".1";
    Json::Value& br = t["br0"];
    br["DhcpEnable"] = on(1);
    br["DnsAutoGet"] = on(2);
    br["EnableDhcpReservedIP"] = on(3);
    br["Enable"] = on(4);
    br["IPAddress"] = "10.2." + n + ".2";
    br["SubnetMask"] = "255.253." + n + ".0";
    br["DefaultGateway"] = "10.2." + n + ".1";
    br["MTU"] = 1400 + k;
    br["DnsServers"][0] = "10.7." + n + ".1";
    br["Members"][0] = "eth" + std::to_string(k + 7);
    auto r = NewRecord();
    ASSERT_EQ(ParseNetwork(Reply(JsonWriteText(t)), r.get()), 1);
    EXPECT_EQ(ParseJson(Pack("Network", r.get(), sizeof *r)), t) << JsonWriteText(t);
  }
}

TEST(Network, TextsTravelInTheLocalCodePage) {
  auto r = NewRecord();
  // "大门" (gate) as UTF-8 in JSON, as GBK in the record; the key too.
  ASSERT_EQ(ParseNetwork(Reply("{\"Hostname\":\"\u5927\u95e8\",\"\u5927\":{\"IPAddress\":\"1.2.3.4\"}}"), r.get()), 1);
  EXPECT_STREQ(r->szHostName, "\xB4\xF3\xC3\xC5");
  ASSERT_EQ(r->nInterfaceNum, 1);
  EXPECT_STREQ(r->stuInterfaces[0].szName, "\xB4\xF3");
  const Json::Value v = ParseJson(Pack("Network", r.get(), sizeof *r));
  EXPECT_EQ(v["Hostname"], "\xE5\xA4\xA7\xE9\x97\xA8");
  EXPECT_EQ(v["\xE5\xA4\xA7"]["IPAddress"], "1.2.3.4");
}

TEST(Network, PackEdges) {
  auto r = NewRecord();
  r->nInterfaceNum = 1;
  std::strcpy(r->stuInterfaces[0].szName, "eth0");
  std::strcpy(r->stuInterfaces[0].szDnsServers[1], "8.8.8.8");  // the first is empty
  r->stuInterfaces[0].nBonding = -1;
  r->stuInterfaces[0].emNetMode = 9;
  r->stuInterfaces[0].emType = -3;
  // An unterminated host name is written up to its field's end.
  std::memset(r->szHostName, 'h', sizeof r->szHostName);
  Json::Value v = ParseJson(Pack("Network", r.get(), sizeof *r));
  EXPECT_FALSE(v["eth0"].isMember("DnsServers"));
  EXPECT_EQ(v["eth0"]["NetMode"], "");
  EXPECT_EQ(v["eth0"]["Type"], "");
  EXPECT_EQ(v["Hostname"].asString(), std::string(128, 'h'));

  std::memset(r->szHostName, 0, sizeof r->szHostName);
  std::strcpy(r->stuInterfaces[0].szDnsServers[0], "1.1.1.1");
  std::memset(r->stuInterfaces[0].szDnsServers[1], 0, 256);
  v = ParseJson(Pack("Network", r.get(), sizeof *r));
  EXPECT_EQ(v["eth0"]["DnsServers"], ParseJson(R"(["1.1.1.1"])"));

  // Counts beyond the lists pack no more than the lists hold.
  r->nInterfaceNum = 1000;
  r->nBondNum = -5;
  v = ParseJson(Pack("Network", r.get(), sizeof *r, 1 << 20));
  EXPECT_EQ(v.size(), 5u);  // three texts, eth0 and the empty key the 31 unnamed entries share

  EXPECT_EQ(Pack("Network", r.get(), sizeof *r - 1), "null\n");
  EXPECT_EQ(CORVA_PacketData("Network", r.get(), sizeof *r, nullptr, 100), 0);
  char small[8];
  std::memset(small, 'k', sizeof small);
  EXPECT_EQ(CORVA_PacketData("Network", r.get(), sizeof *r, small, sizeof small), 0);
  EXPECT_EQ(small[0], 'k');  // left as it was
  char exact[6];             // "null\n" and its terminator
  EXPECT_EQ(CORVA_PacketData("Network", r.get(), 3, exact, 6), 1);
  EXPECT_STREQ(exact, "null\n");
  EXPECT_EQ(CORVA_PacketData("Network", r.get(), 3, exact, 5), 0);
}

}  // namespace

namespace {

// A device's whole reply with two ethernet interfaces, a bond of both and a
// bridge, in the members the record holds: back through the pack unchanged.
TEST(Network, RealisticReplyRoundTripsUnchanged) {
  const char* table = R"({"DefaultInterface":"bond0","Domain":"site.lan","Hostname":"NVR-Lobby",
    "bond0":{"Bonding":true,"DefaultGateway":"192.168.1.1","DhcpEnable":false,"DnsServers":["192.168.1.1","8.8.8.8"],
             "IPAddress":"192.168.1.108","MTU":1500,"Members":["eth0","eth1"],"Mode":"ActiveBackup","Name":"LAN",
             "Params":{"LACP":"IPPort"},"PhysicalAddress":"3c:ef:8c:00:00:10","SubnetMask":"255.255.255.0"},
    "br0":{"DefaultGateway":"10.10.0.1","DhcpEnable":true,"DnsAutoGet":true,"DnsServers":["10.10.0.1"],
           "Enable":true,"EnableDhcpReservedIP":false,"IPAddress":"10.10.0.2","MTU":1500,"Members":["eth2"],
           "SubnetMask":"255.255.0.0"},
    "eth0":{"Bonding":true,"DefaultGateway":"192.168.1.1","DhcpEnable":false,"DnsAutoGet":false,
            "DnsServers":["192.168.1.1","8.8.4.4"],"Enable":true,"EnableDhcpReservedIP":false,"IPAddress":"192.168.1.108",
            "MTU":1500,"NetMode":"adapt","PhysicalAddress":"3c:ef:8c:00:00:10","SubnetMask":"255.255.255.0",
            "Type":"Standard"},
    "eth1":{"Bonding":true,"DefaultGateway":"192.168.1.1","DhcpEnable":false,"DnsAutoGet":false,
            "DnsServers":["192.168.1.1"],"Enable":false,"EnableDhcpReservedIP":true,"IPAddress":"192.168.1.109",
            "MTU":9000,"NetMode":"full100M","PhysicalAddress":"3c:ef:8c:00:00:11","SubnetMask":"255.255.255.0",
            "Type":"Manager"}})";
  auto r = NewRecord(0x3C);
  int ret = -1;
  ASSERT_EQ(ParseNetwork(Reply(table), r.get(), &ret), 1);
  EXPECT_EQ(ret, 174732);
  EXPECT_EQ(r->nInterfaceNum, 2);
  EXPECT_EQ(r->nBondNum, 1);
  EXPECT_EQ(r->nBridgeNum, 1);
  EXPECT_EQ(ParseJson(Pack("Network", r.get(), sizeof *r)), ParseJson(table));

  // A changed address is the only change the device sees.
  std::strcpy(r->stuInterfaces[1].szIP, "192.168.1.110");
  Json::Value expected = ParseJson(table);
  expected["eth1"]["IPAddress"] = "192.168.1.110";
  EXPECT_EQ(ParseJson(Pack("Network", r.get(), sizeof *r)), expected);
}

}  // namespace
