// Element converters of the HTTPS, wireless LAN, PSTN, 3G/4G, platform
// access, check-code, cloud token and police map configurations.
#include "convert/feature/FeatureKit.h"
#include "convert/feature/FeatureRecords.h"
#include "convert/keys/ConfigKeyNames.h"
#include "convert/keys/ProtocolKeyNames.h"

using namespace tamblix::feature;

namespace {
const char* const kLinkModes[] = {"Auto", "Ad-hoc", "Infrastructure"};
const char* const kEncryptions[] = {"Off",          "On",      "WEP-OPEN",      "WEP-SHARED", "WPA-TKIP",
                                    "WPA-PSK-TKIP", "WPA2-TKIP", "WPA2-PSK-TKIP", "WPA-AES",    "WPA-PSK-AES",
                                    "WPA2-AES",     "WPA2-PSK-AES", "AUTO"};
const char* const kAuthentications[] = {"UnKnown", "OPEN",     "SHARED",           "WPA",     "WPA-PSK",
                                        "WPA2",    "WPA2-PSK", "WPA-NONE",         "WPA-PSK/WPA2-PSK",
                                        "WPA/WPA2", "WPA/WPA-PSK", "WPA2/WPA2-PSK", "WPA/WPA-PSK/WPA2/WPA2-PSK"};
const char* const kDataEncryptions[] = {"UnKnown", "NONE", "WEP", "TKIP", "AES", "TKIP+AES"};
const char* const kKeyTypes[] = {"Hex", "ASCII"};
const char* const kEapMethods[] = {"", "PEAP", "TLS", "TTLS"};
const char* const kEapAuthTypes[] = {"", "NONE", "PAP", "MSCHAP", "MSCHAPV2", "GTC"};

// Index of an exact match, `unknown` otherwise (some tables report their size).
template <size_t N>
int32_t IndexOr(const Json::Value& v, const char* const (&table)[N], int32_t unknown) {
  return EnumIndexFromJsonOr(v, table, table + N, unknown);
}
// The table's text at the index, the empty text outside it (index 0 included).
template <size_t N>
std::string TextAt(int32_t i, const char* const (&table)[N]) {
  return i >= 0 && static_cast<size_t>(i) < N ? table[i] : "";
}
}  // namespace

bool ParseHttpsElement(const Json::Value& e, tagCFG_HTTPS_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  r->nPort = AsInt(JsonMember(e, "Port"));
  Text(JsonMember(JsonMember(e, "RootCertificate"), "Path"), r->szRootCertificatePath);
  const Json::Value& c = JsonMember(e, "ServerCertificate");
  Text(JsonMember(c, "Country"), r->szCountry);
  Text(JsonMember(c, "State"), r->szState);
  Text(JsonMember(c, "Locatity"), r->szLocatity);
  Text(JsonMember(c, "Organization"), r->szOrganization);
  Text(JsonMember(c, "OrganizationUnit"), r->szOrganizationUnit);
  Text(JsonMember(c, "CommonName"), r->szCommonName);
  Text(JsonMember(c, "Email"), r->szEmail);
  Text(JsonMember(c, "Name"), r->szName);
  Text(JsonMember(c, "Path"), r->szPath);
  r->nUsefulLife = AsInt(JsonMember(c, "UsefulLife"));
  return true;
}
bool PackHttpsElement(const tagCFG_HTTPS_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  e["Port"] = r->nPort;
  PutText(e["RootCertificate"]["Path"], r->szRootCertificatePath);
  Json::Value& c = e["ServerCertificate"];
  PutText(c["Country"], r->szCountry);
  PutText(c["State"], r->szState);
  PutText(c["Locatity"], r->szLocatity);
  PutText(c["Organization"], r->szOrganization);
  PutText(c["OrganizationUnit"], r->szOrganizationUnit);
  PutText(c["CommonName"], r->szCommonName);
  PutText(c["Email"], r->szEmail);
  PutText(c["Name"], r->szName);
  PutText(c["Path"], r->szPath);
  c["UsefulLife"] = r->nUsefulLife;
  return true;
}

bool ParseWLanElement(const Json::Value& e, tagCFG_WLAN_INFO* r) {
  const std::vector<std::string> names = e.isObject() ? e.getMemberNames() : std::vector<std::string>{};
  const uint32_t n = ClampCount(names.size(), 8);
  r->nWlanNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& w = e[names[i]];
    tagCFG_WLAN_INTERFACE& x = r->stuWlan[i];
    const size_t len = std::min(names[i].size(), sizeof x.szWlanName - 1);
    std::memcpy(x.szWlanName, names[i].data(), len);
    x.bEnable = AsBool01(JsonMember(w, "Enable"));
    Text(JsonMember(w, "SSID"), x.szSSID);
    x.bConnectEnable = AsBool01(JsonMember(w, "ConnectEnable"));
    x.bLinkEnable = AsBool01(JsonMember(w, "LinkEnable"));
    x.nLinkMode = IndexOr(JsonMember(w, "LinkMode"), kLinkModes, 3);
    x.nEncryption = IndexOr(JsonMember(w, "Encryption"), kEncryptions, 13);
    x.nAuthentication = IndexOr(JsonMember(w, "Authentication"), kAuthentications, 0);
    x.nDataEncryption = IndexOr(JsonMember(w, "DataEncryption"), kDataEncryptions, 0);
    x.nKeyType = IndexOr(JsonMember(w, "KeyType"), kKeyTypes, 2);
    x.nKeyID = AsInt(JsonMember(w, "KeyID"));
    for (unsigned k = 0; k < 4; ++k) Text(Item(JsonMember(w, "Keys"), k), x.szKeys[k]);
    x.bKeyFlag = AsBool01(JsonMember(w, "KeyFlag"));
    const Json::Value& eap = JsonMember(w, "EAP");
    if (!eap.isNull()) {
      x.nEapMethod = IndexOr(JsonMember(eap, "Method"), kEapMethods, 0);
      x.nEapAuthType = IndexOr(JsonMember(eap, "AuthType"), kEapAuthTypes, 0);
      Text(JsonMember(eap, "Identity"), x.szEapIdentity);
      Text(JsonMember(eap, "AnonymousID"), x.szEapAnonymousID);
      Text(JsonMember(eap, "Password"), x.szEapPassword);
      Text(JsonMember(eap, "CaCert"), x.szEapCaCert);
      Text(JsonMember(eap, "UserCert"), x.szEapUserCert);
    }
    const Json::Value& net = JsonMember(w, "Network");
    if (!net.isNull()) {
      Text(JsonMember(net, "IPAddress"), x.stuNetwork.szIPAddress);
      Text(JsonMember(net, "SubnetMask"), x.stuNetwork.szSubnetMask);
      Text(JsonMember(net, "DefaultGateway"), x.stuNetwork.szDefaultGateway);
      x.stuNetwork.bDhcpEnable = AsBool01(JsonMember(net, "DhcpEnable"));
      for (unsigned k = 0; k < 2; ++k) Text(Item(JsonMember(net, "DnsServers"), k), x.stuNetwork.szDnsServers[k]);
    }
  }
  return true;
}
bool PackWLanElement(const tagCFG_WLAN_INFO* r, Json::Value& e) {
  const uint32_t n = ClampCount(r->nWlanNum, 8);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_WLAN_INTERFACE& x = r->stuWlan[i];
    Json::Value& w = e[FieldText(x.szWlanName)];
    w["Enable"] = x.bEnable != 0;
    PutText(w["SSID"], x.szSSID);
    w["ConnectEnable"] = x.bConnectEnable != 0;
    w["LinkEnable"] = x.bLinkEnable != 0;
    w["LinkMode"] = TextAt(x.nLinkMode, kLinkModes);
    w["Encryption"] = TextAt(x.nEncryption, kEncryptions);
    w["Authentication"] = EnumName(x.nAuthentication, kAuthentications);
    w["DataEncryption"] = EnumName(x.nDataEncryption, kDataEncryptions);
    w["KeyType"] = TextAt(x.nKeyType, kKeyTypes);
    w["KeyID"] = x.nKeyID;
    for (unsigned k = 0; k < 4; ++k) PutText(w["Keys"][k], x.szKeys[k]);
    w["KeyFlag"] = x.bKeyFlag != 0;
    Json::Value& eap = w["EAP"];
    eap["Method"] = EnumName(x.nEapMethod, kEapMethods);
    eap["AuthType"] = EnumName(x.nEapAuthType, kEapAuthTypes);
    PutText(eap["Identity"], x.szEapIdentity);
    PutText(eap["AnonymousID"], x.szEapAnonymousID);
    PutText(eap["Password"], x.szEapPassword);
    PutText(eap["CaCert"], x.szEapCaCert);
    PutText(eap["UserCert"], x.szEapUserCert);
    Json::Value& net = w["Network"];
    PutText(net["IPAddress"], x.stuNetwork.szIPAddress);
    PutText(net["SubnetMask"], x.stuNetwork.szSubnetMask);
    PutText(net["DefaultGateway"], x.stuNetwork.szDefaultGateway);
    net["DhcpEnable"] = x.stuNetwork.bDhcpEnable != 0;
    for (unsigned k = 0; k < 2; ++k) PutText(net["DnsServers"][k], x.stuNetwork.szDnsServers[k]);
  }
  return true;
}

bool ParsePSTNPersonServerElement(const Json::Value& e, tagCFG_PSTN_PERSON_SERVER_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  const Json::Value& servers = JsonMember(e, "Servers");
  if (servers.isArray()) {
    const uint32_t n = ClampCount(servers.size(), 8);
    r->nServerNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      Text(JsonMember(servers[i], "Name"), r->stuServers[i].szName);
      Text(JsonMember(servers[i], "Number"), r->stuServers[i].szNumber);
    }
  }
  return true;
}
bool PackPSTNPersonServerElement(const tagCFG_PSTN_PERSON_SERVER_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  const uint32_t n = ClampCount(r->nServerNum, 8);
  for (uint32_t i = 0; i < n; ++i) {
    PutText(e["Servers"][i]["Name"], r->stuServers[i].szName);
    PutText(e["Servers"][i]["Number"], r->stuServers[i].szNumber);
  }
  return true;
}

bool ParsePSTNTestPlanElement(const Json::Value& e, tagCFG_PSTN_TESTPLAN_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  r->nPeriod = AsInt(JsonMember(e, "Period"));
  r->nAlarmServerNum = ReadInts(JsonMember(e, "AlarmServer"), r->nAlarmServer, 8);
  return true;
}
bool PackPSTNTestPlanElement(const tagCFG_PSTN_TESTPLAN_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  e["Period"] = r->nPeriod;
  e["AlarmServer"] = Json::Value();
  WriteInts(e["AlarmServer"], r->nAlarmServer, r->nAlarmServerNum, 8);
  return true;
}

bool ParseG3G4AutoChangeElement(const Json::Value& e, tagCFG_G3G4AUTOCHANGE_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  return true;
}
bool PackG3G4AutoChangeElement(const tagCFG_G3G4AUTOCHANGE_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  return true;
}

bool ParseVSPElement(const Json::Value& e, tagCFG_VSP_SCYDKD_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  if (e.isObject() && e.isMember("ServerIP")) Text(e["ServerIP"], r->szServerIP);
  if (e.isObject() && e.isMember("DeviceID")) Text(e["DeviceID"], r->szDeviceID);
  if (e.isObject() && e.isMember("UserName")) Text(e["UserName"], r->szUserName);
  tamblix::ReadIfPresent(e, "ServerPort", r->nServerPort, AsInt);
  return true;
}
bool PackVSPElement(const tagCFG_VSP_SCYDKD_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  PutText(e["ServerIP"], r->szServerIP);
  e["ServerPort"] = r->nServerPort;
  PutText(e["DeviceID"], r->szDeviceID);
  PutText(e["UserName"], r->szUserName);
  return true;
}

bool ParsePlatformMonitorIPCElement(const Json::Value& e, tagCFG_PLATFORM_MONITOR_IPC_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  Text(JsonMember(e, "Address"), r->szAddress);
  r->nPort = AsInt(JsonMember(e, "Port"));
  Text(JsonMember(e, "UserName"), r->szUserName);
  Text(JsonMember(e, "Password"), r->szPassword);
  r->nChannel = AsInt(JsonMember(e, "Channel"));
  r->emProtocolType = EqualNoCase(tamblix::frame::AsText(JsonMember(e, "ProtocolType")), "Onvif") ? 1 : 0;
  r->emStreamType = EqualNoCase(tamblix::frame::AsText(JsonMember(e, "StreamType")), "Extra1") ? 2 : 1;
  return true;
}
bool PackPlatformMonitorIPCElement(const tagCFG_PLATFORM_MONITOR_IPC_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  PutText(e["Address"], r->szAddress);
  e["Port"] = r->nPort;
  PutText(e["UserName"], r->szUserName);
  PutText(e["Password"], r->szPassword);
  e["Channel"] = r->nChannel;
  // Any other protocol is the devices' own, in the name the indoor monitor's cameras read.
  e["ProtocolType"] = r->emProtocolType == 1 ? std::string("Onvif") : tamblix::protokeys::PRIVATE_NAME_3;
  e["StreamType"] = r->emStreamType == 2 ? "Extra1" : "Main";
  return true;
}

bool ParseCheckCodeElement(const Json::Value& e, tagCFG_CHECKCODE_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  const Json::Value& codes = JsonMember(e, "Code");
  if (codes.isArray()) {
    const uint32_t n = ClampCount(codes.size(), 10);
    r->nCodeNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) Text(codes[i], r->szCode[i]);
  }
  return true;
}
bool PackCheckCodeElement(const tagCFG_CHECKCODE_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  const uint32_t n = ClampCount(r->nCodeNum, 10);
  for (uint32_t i = 0; i < n; ++i) PutText(e["Code"][i], r->szCode[i]);
  return true;
}

bool ParseDropBoxTokenElement(const Json::Value& e, tagCFG_DROPBOXTOKEN_INFO* r) {
  Text(JsonMember(e, "Key"), r->szKey);
  r->bKeyValid = AsBool01(JsonMember(e, "KeyValid"));
  return true;
}
bool PackDropBoxTokenElement(const tagCFG_DROPBOXTOKEN_INFO* r, Json::Value& e) {
  PutText(e["Key"], r->szKey);
  e["KeyValid"] = r->bKeyValid != 0;
  return true;
}

bool ParsePoliceMapElement(const Json::Value& e, tagCFG_POLICEMAP_INFO* r) {
  const uint32_t n = ClampCount(Size(e), 64);
  r->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) Text(Item(e, i), r->szPoliceMap[i]);
  return true;
}
bool PackPoliceMapElement(const tagCFG_POLICEMAP_INFO* r, Json::Value& e) {
  e = Json::Value(Json::arrayValue);
  const uint32_t n = ClampCount(r->nCount, 64);
  for (uint32_t i = 0; i < n; ++i) PutText(e[i], r->szPoliceMap[i]);
  return true;
}

namespace {
FEATURE_TABLE(kHttps, "Https", tagCFG_HTTPS_INFO, ParseHttpsElement, PackHttpsElement);
FEATURE_TABLE(kWLan, "WLan", tagCFG_WLAN_INFO, ParseWLanElement, PackWLanElement);
FEATURE_TABLE(kPerson, "PSTNPersonServer", tagCFG_PSTN_PERSON_SERVER_INFO, ParsePSTNPersonServerElement,
              PackPSTNPersonServerElement);
FEATURE_TABLE(kTestPlan, "PSTNTestPlan", tagCFG_PSTN_TESTPLAN_INFO, ParsePSTNTestPlanElement, PackPSTNTestPlanElement);
FEATURE_TABLE(kAutoChange, "G3G4AutoChange", tagCFG_G3G4AUTOCHANGE_INFO, ParseG3G4AutoChangeElement,
              PackG3G4AutoChangeElement);
FEATURE_TABLE(kVsp, "VSP_SCYDKD", tagCFG_VSP_SCYDKD_INFO, ParseVSPElement, PackVSPElement);
FEATURE_TABLE(kMonitor, "PlatformMonitorIPC", tagCFG_PLATFORM_MONITOR_IPC_INFO, ParsePlatformMonitorIPCElement,
              PackPlatformMonitorIPCElement);
FEATURE_TABLE(kCheck, "CheckCode", tagCFG_CHECKCODE_INFO, ParseCheckCodeElement, PackCheckCodeElement);
FEATURE_TABLE(kToken, "DropBoxToken", tagCFG_DROPBOXTOKEN_INFO, ParseDropBoxTokenElement, PackDropBoxTokenElement);
FEATURE_TABLE(kPolice, "PoliceMap", tagCFG_POLICEMAP_INFO, ParsePoliceMapElement, PackPoliceMapElement);
const tamblix::ConverterEntry kEntries[] = {
    {"Https", nullptr, nullptr, &kHttps},
    {"WLan", nullptr, nullptr, &kWLan},
    {"PSTNPersonServer", nullptr, nullptr, &kPerson},
    {"PSTNTestPlan", nullptr, nullptr, &kTestPlan},
    {"G3G4AutoChange", nullptr, nullptr, &kAutoChange},
    {"VSP_SCYDKD", nullptr, nullptr, &kVsp},
    {"PlatformMonitorIPC", nullptr, nullptr, &kMonitor},
    {"CheckCode", nullptr, nullptr, &kCheck},
    {"DropBoxToken", nullptr, nullptr, &kToken},
    {"PoliceMap", nullptr, nullptr, &kPolice},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
