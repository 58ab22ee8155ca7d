// "Network": host name, domain, default interface and every interface of the
// device. The device sends the interfaces as members of one object keyed by
// the interface's name; the record keeps three lists, and the key decides the
// list: "bond" anywhere makes a bond, else "br" anywhere a bridge, else an
// ethernet interface (both tests case-sensitive, bond first).
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/HandlerFrame.h"
#include "tamblix/NetworkRecords.h"
#include "protocol/EnumText.h"

using namespace tamblix::frame;
using tamblix::AsArray;
using tamblix::AsObject;
using tamblix::ClampCount;

namespace {

const char* const kNetModes[] = {"adapt", "half10M", "full10M", "half100M", "full100M"};
const char* const kTypes[] = {"", "Standard", "Manager", "Extend"};
const char* const kBondModes[] = {"", "BalanceRR", "BalanceXOR", "BalanceTLB", "BalanceALB",
                                  "ActiveBackup", "Broadcast", "802.3ad", "Bridge"};
const char* const kLacp[] = {"", "MAC", "IPPort", "IPMAC", "IP", "Port"};

#define FIELD(f) f, sizeof f

// Two DNS servers, 256 bytes each.
void ReadDnsServers(const Json::Value& v, char (&dns)[2][256]) {
  const unsigned n = Size(v) < 2 ? Size(v) : 2;
  for (unsigned i = 0; i < n; ++i) GetText(Item(v, i), FIELD(dns[i]));
}

// Up to 16 member interface names of 16 bytes.
void ReadMembers(const Json::Value& v, char (&names)[16][16]) {
  if (!v.isArray()) return;
  const unsigned n = v.size() < 16 ? v.size() : 16;
  for (unsigned i = 0; i < n; ++i) GetText(v[i], FIELD(names[i]));
}

// The non-empty texts in order, up to the first empty one; no member when
// the first is empty.
template <size_t N, size_t W>
void WriteTexts(const char (&texts)[N][W], const char* name, Json::Value& v) {
  for (size_t i = 0; i < N && texts[i][0] != '\0'; ++i) SetText(AsArray(v[name])[static_cast<unsigned>(i)], FIELD(texts[i]));
}
void WriteDnsServers(const char (&dns)[2][256], Json::Value& v) { WriteTexts(dns, "DnsServers", v); }
void WriteMembers(const char (&names)[16][16], Json::Value& v) { WriteTexts(names, "Members", v); }

int32_t Bonding(const Json::Value& v) { return v.isNull() ? -1 : (AsTruth(v) ? 1 : 0); }

void ParseInterface(const Json::Value& v, tagCFG_NETWORK_INTERFACE_INFO& e) {
  GetText(JsonMember(v, "IPAddress"), FIELD(e.szIP));
  GetText(JsonMember(v, "SubnetMask"), FIELD(e.szSubnetMask));
  GetText(JsonMember(v, "DefaultGateway"), FIELD(e.szDefGateway));
  GetText(JsonMember(v, "PhysicalAddress"), FIELD(e.szMacAddress));
  e.bDhcpEnable = AsInt(JsonMember(v, "DhcpEnable"));
  e.bDnsAutoGet = AsInt(JsonMember(v, "DnsAutoGet"));
  e.nMTU = AsInt(JsonMember(v, "MTU"));
  e.bInterfaceEnable = AsInt(JsonMember(v, "Enable"));
  e.bReservedIPEnable = AsInt(JsonMember(v, "EnableDhcpReservedIP"));
  e.emNetMode = EnumIndexFromJson(JsonMember(v, "NetMode"), kNetModes, true);
  e.emType = EnumIndexFromJson(JsonMember(v, "Type"), kTypes, true);
  ReadDnsServers(JsonMember(v, "DnsServers"), e.szDnsServers);
  e.nBonding = Bonding(JsonMember(v, "Bonding"));
}

void ParseBond(const Json::Value& v, tagCFG_NETWORK_BOND_INFO& e) {
  e.nBonding = Bonding(JsonMember(v, "Bonding"));
  e.emMode = EnumIndexFromJson(JsonMember(v, "Mode"), kBondModes, true);
  e.emLACP = EnumIndexFromJson(JsonMember(JsonMember(v, "Params"), "LACP"), kLacp, true);
  ReadMembers(JsonMember(v, "Members"), e.szMembers);
  GetText(JsonMember(v, "IPAddress"), FIELD(e.szIP));
  GetText(JsonMember(v, "SubnetMask"), FIELD(e.szSubnetMask));
  GetText(JsonMember(v, "DefaultGateway"), FIELD(e.szDefGateway));
  GetText(JsonMember(v, "PhysicalAddress"), FIELD(e.szMacAddress));
  GetText(JsonMember(v, "Name"), FIELD(e.szDisplayName));
  e.bDhcpEnable = AsInt(JsonMember(v, "DhcpEnable"));
  e.nMTU = AsInt(JsonMember(v, "MTU"));
  ReadDnsServers(JsonMember(v, "DnsServers"), e.szDnsServers);
}

void ParseBridge(const Json::Value& v, tagCFG_NETWORK_BRIDGE_INFO& e) {
  e.bEnable = AsInt(JsonMember(v, "Enable"));
  e.nMTU = AsInt(JsonMember(v, "MTU"));
  ReadMembers(JsonMember(v, "Members"), e.szMembers);
  GetText(JsonMember(v, "IPAddress"), FIELD(e.szIP));
  GetText(JsonMember(v, "SubnetMask"), FIELD(e.szSubnetMask));
  GetText(JsonMember(v, "DefaultGateway"), FIELD(e.szDefGateway));
  e.bDhcpEnable = AsInt(JsonMember(v, "DhcpEnable"));
  e.bReservedIPEnable = AsInt(JsonMember(v, "EnableDhcpReservedIP"));
  e.bDnsAutoGet = AsInt(JsonMember(v, "DnsAutoGet"));
  ReadDnsServers(JsonMember(v, "DnsServers"), e.szDnsServers);
}

// The key into a name field: converted to the local code page, at most
// width - 1 bytes, terminated.
void KeyName(const std::string& key, char* field, size_t width) {
  std::memset(field, 0, width);
  if (!key.empty()) Utf8ToAnsiN(key.c_str(), static_cast<int>(key.size()), field, static_cast<int>(width));
}

int Network_Network_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  if (szInBuffer == nullptr || *szInBuffer == '\0' || lpOutBuffer == nullptr ||
      dwOutBufferSize < sizeof(tagCFG_NETWORK_INFO))
    return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!ReadReply(szInBuffer, root) || !ResultOk(root, ResultCheck::Required)) return 0;
  const Json::Value& table = Params(root, "table");
  auto* r = static_cast<tagCFG_NETWORK_INFO*>(lpOutBuffer);
  GetText(JsonMember(table, "Hostname"), FIELD(r->szHostName));
  GetText(JsonMember(table, "Domain"), FIELD(r->szDomain));
  GetText(JsonMember(table, "DefaultInterface"), FIELD(r->szDefInterface));
  if (table.isObject()) {
    for (const std::string& key : table.getMemberNames()) {
      const Json::Value& v = table[key];
      if (!v.isObject() || v.size() == 0) continue;
      const bool bond = key.find("bond") != std::string::npos;
      const bool bridge = !bond && key.find("br") != std::string::npos;
      int32_t& count = bond ? r->nBondNum : bridge ? r->nBridgeNum : r->nInterfaceNum;
      // More interfaces of a kind than the record holds: the record would be
      // incomplete (and a write-back would drop some), so the read fails.
      if (count >= kMaxNetworkInterfaces) return 0;
      if (bond) {
        tagCFG_NETWORK_BOND_INFO& e = r->stuBonds[count];
        KeyName(key, FIELD(e.szName));
        ParseBond(v, e);
      } else if (bridge) {
        tagCFG_NETWORK_BRIDGE_INFO& e = r->stuBridges[count];
        KeyName(key, FIELD(e.szName));
        ParseBridge(v, e);
      } else {
        tagCFG_NETWORK_INTERFACE_INFO& e = r->stuInterfaces[count];
        KeyName(key, FIELD(e.szName));
        ParseInterface(v, e);
      }
      ++count;
    }
  }
  if (pRetLen) *pRetLen = static_cast<int>(sizeof(tagCFG_NETWORK_INFO));
  return 1;
}

void PackInterface(const tagCFG_NETWORK_INTERFACE_INFO& e, Json::Value& v) {
  SetText(v["IPAddress"], FIELD(e.szIP));
  SetText(v["SubnetMask"], FIELD(e.szSubnetMask));
  SetText(v["DefaultGateway"], FIELD(e.szDefGateway));
  SetText(v["PhysicalAddress"], FIELD(e.szMacAddress));
  v["DhcpEnable"] = e.bDhcpEnable != 0;
  v["DnsAutoGet"] = e.bDnsAutoGet != 0;
  v["EnableDhcpReservedIP"] = e.bReservedIPEnable != 0;
  v["Enable"] = e.bInterfaceEnable != 0;
  v["MTU"] = e.nMTU;
  v["NetMode"] = EnumTextFromIndex(e.emNetMode, kNetModes, false);
  v["Type"] = EnumTextFromIndex(e.emType, kTypes, true);
  WriteDnsServers(e.szDnsServers, v);
  if (e.nBonding != -1) v["Bonding"] = e.nBonding != 0;
}

void PackBond(const tagCFG_NETWORK_BOND_INFO& e, Json::Value& v) {
  if (e.nBonding != -1) v["Bonding"] = e.nBonding != 0;
  v["Mode"] = EnumTextFromIndex(e.emMode, kBondModes, true);
  v["Params"]["LACP"] = EnumTextFromIndex(e.emLACP, kLacp, true);
  WriteMembers(e.szMembers, v);
  SetText(v["IPAddress"], FIELD(e.szIP));
  SetText(v["SubnetMask"], FIELD(e.szSubnetMask));
  SetText(v["DefaultGateway"], FIELD(e.szDefGateway));
  SetText(v["PhysicalAddress"], FIELD(e.szMacAddress));
  SetText(v["Name"], FIELD(e.szDisplayName));
  v["DhcpEnable"] = e.bDhcpEnable != 0;
  v["MTU"] = e.nMTU;
  WriteDnsServers(e.szDnsServers, v);
}

void PackBridge(const tagCFG_NETWORK_BRIDGE_INFO& e, Json::Value& v) {
  SetText(v["IPAddress"], FIELD(e.szIP));
  SetText(v["SubnetMask"], FIELD(e.szSubnetMask));
  SetText(v["DefaultGateway"], FIELD(e.szDefGateway));
  v["DhcpEnable"] = e.bDhcpEnable != 0;
  v["DnsAutoGet"] = e.bDnsAutoGet != 0;
  v["EnableDhcpReservedIP"] = e.bReservedIPEnable != 0;
  v["Enable"] = e.bEnable != 0;
  v["MTU"] = e.nMTU;
  WriteDnsServers(e.szDnsServers, v);
  WriteMembers(e.szMembers, v);
}

// The interface object of a name field's key (UTF-8).
Json::Value& Entry(Json::Value& root, const char* name, size_t width) {
  return AsObject(root[AnsiToUtf8String(std::string(name, strnlen(name, width)))]);
}

int Network_Network_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                           uint32_t dwOutBufferSize) {
  if (szOutBuffer == nullptr || dwOutBufferSize == 0) return 0;
  Json::Value root;
  if (lpInBuffer != nullptr && dwInBufferSize >= sizeof(tagCFG_NETWORK_INFO)) {
    const auto* r = static_cast<const tagCFG_NETWORK_INFO*>(lpInBuffer);
    root = Json::Value(Json::objectValue);
    SetText(root["Hostname"], FIELD(r->szHostName));
    SetText(root["Domain"], FIELD(r->szDomain));
    SetText(root["DefaultInterface"], FIELD(r->szDefInterface));
    for (uint32_t i = 0; i < ClampCount(r->nInterfaceNum, kMaxNetworkInterfaces); ++i)
      PackInterface(r->stuInterfaces[i], Entry(root, FIELD(r->stuInterfaces[i].szName)));
    for (uint32_t i = 0; i < ClampCount(r->nBondNum, kMaxNetworkInterfaces); ++i)
      PackBond(r->stuBonds[i], Entry(root, FIELD(r->stuBonds[i].szName)));
    for (uint32_t i = 0; i < ClampCount(r->nBridgeNum, kMaxNetworkInterfaces); ++i)
      PackBridge(r->stuBridges[i], Entry(root, FIELD(r->stuBridges[i].szName)));
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

#undef FIELD

const tamblix::ConverterEntry kEntries[] = {
    {"Network", Network_Network_Parse, Network_Network_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
