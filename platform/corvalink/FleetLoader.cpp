/*
 * Turns the JSON text of a fleet into a list of VirtualDevice objects and refuses the whole fleet
 * at the first member that does not fit. LoadFile reads a regular file of limited size, passes its
 * text to LoadText and then resolves certificate paths against the file's folder. LoadText first
 * offers the text to ReadInParts, which reads a large, plainly written fleet on several threads;
 * other text is parsed in one piece. Both ways use ReadDevice, whose helpers report a mistake by
 * throwing FleetError. The caller's list is cleared first and filled by a swap at the end, so a
 * refused fleet leaves it empty.
 */
#include "corvalink/FleetLoader.h"
#include "corvalink/JsonText.h"
#include "corvalink/DeviceService.h"
#include "corvalink/UpgradeSim.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_map>

namespace corvalink {

// The keys that "faults.reportedCounts" may use. ReadDevice refuses any other name, so a misspelt
// field shows up as a load error and not as a fault that never happens.
const char* const kReportedCountFields[] = {
    "DevLoginOutput.channelCount",
    "DevLoginOutput.deviceTypeCode",
    "NET_OUT_GETCOUNT_LOG_PARAM.nLogCount",
    "NET_OUT_QUERYNEXTLOG.nRetCount",
    "tagNET_OUT_GET_CAMERA_STATEINFO.nValidNum",
    "tagNET_OUT_AC_CAPS.nChannels",
    "tagNET_OUT_SYSTEM_INFO.nCount",
    "tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO.nValidNum",
    "NET_USER_MANAGE_INFO.dwUserNum",
    "NET_USER_MANAGE_INFO_EX.dwUserNum",
    "tagNET_OUT_DEV_LANGUAGES.nCount",
    "NET_OUT_READ_DEVICE_FILE.nFileSize",
    "NET_OUT_READ_DEVICE_FILE.nRetLength",
};
const size_t kReportedCountFieldCount = sizeof(kReportedCountFields) / sizeof(kReportedCountFields[0]);

namespace {

// What a fleet read takes besides its text. A read aside may still run while
// the program ends: made as the library loads, these go only after the
// library's end has waited for that read (made at their first use, they went
// before it, under the read).
const Json::Value kNoObject(Json::objectValue);
const std::map<std::string, int> kClassCodes = {
    {"IPC", 4},  {"NVS", 5},  {"SD", 6},   {"DVR", 10}, {"VANTREL", 12}, {"NVR", 13}, {"ORSK", 25}, {"ZAL", 27},
    {"ZDO", 33}, {"ZDH", 34}, {"ZDT", 35}, {"ZDS", 36}, {"ZDNC", 37},   {"POMEL", 41}, {"ZDA", 44}};
const std::set<std::string> kLoginRefusals = {"", "blocklist", "busy", "maxConnections", "security"};

// Thrown inside the loader only; LoadText turns it into the error text.
struct FleetError {
  std::string where;
  std::string what;
};

// Never returns, so the readers can use a value right after their check. It has to run below one
// of the catch blocks in ReadPart or LoadText, which turn the two texts into the error message.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw FleetError{where, what}; }

std::string Join(const std::string& where, const std::string& member) { return where + "." + member; }

std::string ReadString(const Json::Value& obj, const char* member, const std::string& where, const std::string& def,
                       size_t maxLen) {
  // Only an absent member takes the default. A member written as null is present and is refused as
  // not being a text. The limit counts bytes, so a name with accented letters in UTF-8 reaches it
  // with fewer characters.
  if (!obj.isMember(member)) return def;
  const Json::Value& v = obj[member];
  if (!v.isString()) Fail(Join(where, member), "expected a text");
  std::string s = v.asString();
  if (s.size() > maxLen) Fail(Join(where, member), "longer than " + std::to_string(maxLen) + " bytes");
  return s;
}

int ReadInt(const Json::Value& obj, const char* member, const std::string& where, int def, int lo, int hi) {
  if (!obj.isMember(member)) return def;
  const Json::Value& v = obj[member];
  // JsonCpp's isInt also accepts a real number without a fraction, so 80.0 reads as 80, while
  // 80.5, the text "80" and numbers beyond the int range are refused. The bounds lo and hi are
  // themselves allowed; the default is returned without a range check.
  if (!v.isInt()) Fail(Join(where, member), "expected an integer");
  int n = v.asInt();
  if (n < lo || n > hi)
    Fail(Join(where, member), "out of range " + std::to_string(lo) + " to " + std::to_string(hi));
  return n;
}

bool ReadBool(const Json::Value& obj, const char* member, const std::string& where, bool def) {
  if (!obj.isMember(member)) return def;
  const Json::Value& v = obj[member];
  if (!v.isBool()) Fail(Join(where, member), "expected true or false");
  return v.asBool();
}

const Json::Value& ReadObject(const Json::Value& obj, const char* member, const std::string& where) {
  // An absent member yields the shared empty object, so callers can loop over the result or look
  // into it without a test. The result is a reference into obj otherwise and must not outlive it.
  if (!obj.isMember(member)) return kNoObject;
  const Json::Value& v = obj[member];
  if (!v.isObject()) Fail(Join(where, member), "expected an object");
  return v;
}

bool IsIPv4(const std::string& s) {
  int parts = 0;
  size_t i = 0;
  // The loop also runs with i at the end of the text: after the last dot of "1.2.3." it finds a
  // part without digits and refuses the address.
  while (i <= s.size()) {
    size_t j = i;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
    if (j == i || j - i > 3 || std::stoi(s.substr(i, j - i)) > 255) return false;
    ++parts;
    if (j == s.size()) break;
    if (s[j] != '.') return false;
    i = j + 1;
  }
  return parts == 4;
}

bool IsMac(const std::string& s) {
  if (s.size() != 17) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    // Positions 2, 5, 8, 11 and 14 hold the colons and the other twelve hold hexadecimal digits,
    // which together make the 17 characters tested above.
    if (i % 3 == 2) {
      if (s[i] != ':') return false;
    } else if (!std::isxdigit(static_cast<unsigned char>(s[i]))) {
      return false;
    }
  }
  return true;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Door-phone types ("ZDO", "ZDH", ...) take their main program on a port of their own.
bool IsDoorPhoneType(const std::string& type) {
  return type.size() >= 2 && std::toupper(static_cast<unsigned char>(type[0])) == 'Z' &&
         std::toupper(static_cast<unsigned char>(type[1])) == 'D';
}

// Device class numbers as the program's device-type helpers know them.
int ClassCodeOf(const std::string& cls) {
  // The match is exact, so "nvr" gives 0 where "NVR" gives 13. The result is only a default, which
  // the "classCode" member of a device overrides.
  auto it = kClassCodes.find(cls);
  return it == kClassCodes.end() ? 0 : it->second;
}

uint32_t ReadDate(const Json::Value& obj, const std::string& where) {
  std::string s = ReadString(obj, "buildDate", where, "", 10);
  if (s.empty()) return 0;
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The %c at the end catches trailing text: "2024-3-5" fills three fields and passes, "2024-3-5x"
  // fills four and is refused. The day is checked against 31 for every month.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || y < 0 || m < 1 || m > 12 || d < 1 || d > 31)
    Fail(Join(where, "buildDate"), "expected a date \"YYYY-MM-DD\"");
  // Packed as year, month and day from the high bits down: 2024-03-05 becomes 0x07E80305. Dates in
  // this form compare in calendar order, and 0 stands for no date.
  return static_cast<uint32_t>(y) << 16 | static_cast<uint32_t>(m) << 8 | static_cast<uint32_t>(d);
}

std::vector<uint8_t> ReadHex(const Json::Value& v, const std::string& where) {
  if (!v.isString()) Fail(where, "expected a text of hexadecimal bytes");
  std::string s;
  // White space may group the digits freely, as in "0A 1B 00 FF", which gives the bytes 10, 27, 0
  // and 255. Positions in the messages below count the digits without that space.
  for (char c : v.asString())
    if (!std::isspace(static_cast<unsigned char>(c))) s += c;
  if (s.size() % 2 != 0) Fail(where, "odd number of hexadecimal digits");
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < s.size(); i += 2) {
    // Both digits are tested first because std::stoi alone would accept a sign, reading "+1" as 1,
    // or stop quietly after the first digit of "1g".
    if (!std::isxdigit(static_cast<unsigned char>(s[i])) || !std::isxdigit(static_cast<unsigned char>(s[i + 1])))
      Fail(where, "not a hexadecimal digit at position " + std::to_string(i));
    bytes.push_back(static_cast<uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16)));
  }
  if (bytes.size() < 4) Fail(where, "a record needs at least 4 bytes");
  return bytes;
}

void ReadRecords(const Json::Value& dev, const char* member, const std::string& where,
                 MadeOnWrite<VirtualDevice::Records>& records) {
  const Json::Value& recs = ReadObject(dev, member, where);
  // Returning before Edit keeps the record part unmade for a device that has no records of this
  // kind.
  if (recs.empty()) return;
  VirtualDevice::Records& out = records.Edit();
  for (const std::string& key : recs.getMemberNames()) {
    std::string w = Join(where, member) + "." + key;
    int number = 0, channel = 0, profile = 0;
    char tail = 0;
    // For "12/3" the scan fills two fields. For "12/3/1" it fills three with '/' in tail, and the
    // second scan then has to fill exactly three, so "12/3/1x" gives four and ends as 0. A third
    // field that is not '/', as in "12/3x", is refused too.
    int n = std::sscanf(key.c_str(), "%d/%d%c", &number, &channel, &tail);
    // A picture record of one profile (day, night, normal) of a channel: "<number>/<channel>/<profile>".
    if (n == 3 && tail == '/')
      n = std::sscanf(key.c_str(), "%d/%d/%d%c", &number, &channel, &profile, &tail) == 3 ? 2 : 0;
    if (n != 1 && n != 2)
      Fail(w, "key must be \"<number>\", \"<number>/<channel>\" or \"<number>/<channel>/<profile>\"");
    // The record is stored under the key's own text; the scanned numbers serve only to check its
    // form.
    out[key] = ReadHex(recs[key], w);
  }
}

// Languages, and the password rules' defaults: door phones and access controllers take digits.
void ReadInitMembers(const Json::Value& dev, const std::string& where, VirtualDevice& d) {
  static const char* const kDoorPhones[] = {"ZDO", "ZDH", "ZDT", "ZDS", "ZDNC", "ZDA"};
  bool doorPhone = false;
  for (const char* t : kDoorPhones) doorPhone = doorPhone || d.deviceType == t;
  if (doorPhone) {
    VirtualDevice::PwdReset& rules = d.pwdReset.Edit();
    rules.minLength = rules.maxLength = 6;
    rules.charKinds = "Number";
  } else if (d.deviceType == "ACS") {
    VirtualDevice::PwdReset& rules = d.pwdReset.Edit();
    rules.minLength = 4;
    rules.maxLength = 8;
    rules.charKinds = "Number";
  }
  // Reading through a const value gives null for an absent member, so a null counts as absent
  // here. An empty array is different: it leaves even a door phone without languages.
  const Json::Value& langs = dev["languages"];
  if (langs.isNull()) {
    if (doorPhone) d.languages = {"English", "French", "German", "SpanishLatin", "Polish"};
  } else {
    if (!langs.isArray() || langs.size() > 50) Fail(Join(where, "languages"), "expected an array of at most 50 texts");
    for (Json::ArrayIndex i = 0; i < langs.size(); ++i) {
      if (!langs[i].isString() || langs[i].asString().size() > 11)
        Fail(Join(where, "languages[" + std::to_string(i) + "]"), "expected a text of at most 11 characters");
      d.languages.push_back(langs[i].asString());
    }
  }
  if (!d.languages.empty()) {
    // ReadDevice calls this before it reads "configs", so an entry of the same name there replaces
    // the one made here. As the names are then taken, "channelConfigs" cannot give "Language" for
    // a device with languages.
    if (!d.configs.count("Language")) d.configs["Language"] = Json::Value(d.languages.front());
    if (!d.configs.count("LanguageTags")) d.configs["LanguageTags"] = Json::Value(Json::objectValue);
  }
}

// Fills d in a fixed order and throws at the first mistake, which decides the message when a
// device has several. After a throw d is only partly filled, and both callers then leave it out of
// their list. Some reads depend on earlier ones, as noted below, so they cannot be reordered
// freely.
void ReadDevice(const Json::Value& dev, const std::string& where, VirtualDevice& d) {
  if (!dev.isObject()) Fail(where, "expected an object");
  // Lower case makes the duplicate check, which compares texts, see "AA:BB:CC:00:11:22" and
  // "aa:bb:cc:00:11:22" as one device.
  d.mac = Lower(ReadString(dev, "mac", where, "", 39));
  if (d.mac.empty()) Fail(Join(where, "mac"), "missing");
  if (!IsMac(d.mac)) Fail(Join(where, "mac"), "expected six hexadecimal pairs separated by colons");
  d.ipVersion = ReadInt(dev, "ipVersion", where, 4, 4, 6);
  // The range above lets 5 through, which is refused here.
  if (d.ipVersion != 4 && d.ipVersion != 6) Fail(Join(where, "ipVersion"), "expected 4 or 6");
  d.ip = ReadString(dev, "ip", where, "", 63);
  if (d.ip.empty()) Fail(Join(where, "ip"), "missing");
  if (d.ipVersion == 4 && !IsIPv4(d.ip)) Fail(Join(where, "ip"), "expected a dotted IPv4 address");
  d.subnetMask = ReadString(dev, "subnetMask", where, d.subnetMask, 63);
  d.gateway = ReadString(dev, "gateway", where, "", 63);
  d.port = ReadInt(dev, "port", where, d.port, 1, 65535);
  d.webPort = ReadInt(dev, "webPort", where, d.webPort, 1, 65535);
  d.deviceType = ReadString(dev, "deviceType", where, "", 31);
  if (d.deviceType.empty()) Fail(Join(where, "deviceType"), "missing");
  // The defaults build on each other, so the type has to be read first. A device with only the
  // type "ZDO" gets class "ZDO", counts as a door phone, takes main program port 3800 and gets
  // class code 33.
  d.deviceClass = ReadString(dev, "deviceClass", where, d.deviceType, 63);
  d.doorPhone = IsDoorPhoneType(d.deviceType);
  d.mainProgramPort = ReadInt(dev, "mainProgramPort", where, d.doorPhone ? 3800 : 0, 0, 65535);
  d.classCode = ReadInt(dev, "classCode", where, ClassCodeOf(d.deviceClass), 0, 255);
  d.model = ReadString(dev, "model", where, d.deviceType, 63);
  d.serialNumber = ReadString(dev, "serialNumber", where, "", 47);
  d.version = ReadString(dev, "version", where, "", 127);
  d.buildDate = ReadDate(dev, where);
  d.hardwareVersion = ReadString(dev, "hardwareVersion", where, "", 127);
  d.vendor = ReadString(dev, "vendor", where, "", 63);
  d.name = ReadString(dev, "name", where, "", 63);
  d.searchMethod = ReadString(dev, "searchMethod", where, d.searchMethod, 87);
  d.reachedFrom = ReadString(dev, "reachedFrom", where, "", 63);
  if (!d.reachedFrom.empty() && !IsIPv4(d.reachedFrom))
    Fail(Join(where, "reachedFrom"), "expected a dotted IPv4 address");
  d.dhcp = ReadBool(dev, "dhcp", where, false);
  d.initialized = ReadBool(dev, "initialized", where, true);
  d.videoInputs = ReadInt(dev, "videoInputs", where, 0, 0, 255);
  d.audioInputs = ReadInt(dev, "audioInputs", where, 0, 0, 255);
  d.alarmInputs = ReadInt(dev, "alarmInputs", where, 0, 0, 255);
  d.alarmOutputs = ReadInt(dev, "alarmOutputs", where, 0, 0, 255);
  std::string standard = ReadString(dev, "videoStandard", where, "PAL", 8);
  if (standard != "PAL" && standard != "NTSC") Fail(Join(where, "videoStandard"), "expected \"PAL\" or \"NTSC\"");
  d.videoStandard = standard == "NTSC" ? 1 : 0;
  // The range of 0 to 255 in this and the next three reads is what keeps the casts to one byte
  // from cutting a value.
  d.pwdResetWay = static_cast<uint8_t>(ReadInt(dev, "pwdResetWay", where, 0, 0, 255));
  d.abilityFlags = static_cast<uint8_t>(ReadInt(dev, "abilityFlags", where, 0, 0, 255));
  d.pwdResetFlag = static_cast<uint8_t>(ReadInt(dev, "pwdResetFlag", where, 0, 0, 255));
  d.privateMark = static_cast<uint8_t>(ReadInt(dev, "privateMark", where, 0, 0, 255));
  // Needs deviceType, and has to come before "configs" and "pwdReset" are read, so that what the
  // fleet says wins over the defaults set here.
  ReadInitMembers(dev, where, d);

  if (dev.isMember("accounts")) {
    const Json::Value& accounts = dev["accounts"];
    if (!accounts.isArray()) Fail(Join(where, "accounts"), "expected an array");
    for (Json::ArrayIndex i = 0; i < accounts.size(); ++i) {
      std::string w = Join(where, "accounts") + "[" + std::to_string(i) + "]";
      if (!accounts[i].isObject()) Fail(w, "expected an object");
      DeviceAccount a;
      a.user = ReadString(accounts[i], "user", w, "", 63);
      if (a.user.empty()) Fail(Join(w, "user"), "missing");
      a.password = ReadString(accounts[i], "password", w, "", 63);
      d.accounts.push_back(a);
    }
  }
  d.maxLoginAttempts = ReadInt(dev, "maxLoginAttempts", where, d.maxLoginAttempts, 1, 1000);
  d.lockSeconds = ReadInt(dev, "lockSeconds", where, d.lockSeconds, 0, 86400);

  const Json::Value& configs = ReadObject(dev, "configs", where);
  for (const std::string& name : configs.getMemberNames()) {
    const Json::Value& v = configs[name];
    // Single values are refused, so "configs" holds only tables, apart from the language text that
    // ReadInitMembers may have put there.
    if (!v.isObject() && !v.isArray()) Fail(Join(Join(where, "configs"), name), "expected an object or an array");
    d.configs[name] = v;
  }
  const Json::Value& channelConfigs = ReadObject(dev, "channelConfigs", where);
  for (const std::string& name : channelConfigs.getMemberNames()) {
    const Json::Value& v = channelConfigs[name];
    std::string w = Join(Join(where, "channelConfigs"), name);
    if (!v.isArray() || v.empty()) Fail(w, "expected an array with one value per channel");
    // A configuration is kept either for the whole device or per channel. The same name in both
    // tables would leave two answers to one question.
    if (d.configs.count(name)) Fail(w, "also given under configs");
    for (const Json::Value& ch : v) d.channelConfigs[name].push_back(ch);
  }
  // The factory copies are taken once both tables are complete, the language entries included. A
  // default added to d.configs further down would be missing from them.
  if (!d.configs.empty()) d.factoryConfigs.Set(d.configs);
  if (!d.channelConfigs.empty()) d.factoryChannelConfigs.Set(d.channelConfigs);
  const Json::Value& methods = ReadObject(dev, "methods", where);
  for (const std::string& name : methods.getMemberNames()) d.methods.Edit()[name] = methods[name];
  if (dev.isMember("encodeCaps")) {
    const Json::Value& caps = dev["encodeCaps"];
    std::string w = Join(where, "encodeCaps");
    // A single object becomes a list with one entry, the same form as an array with one element.
    // An empty array is refused, so a device with this member has at least one set of
    // capabilities.
    if (caps.isObject()) {
      d.encodeCaps.Edit().push_back(caps);
    } else if (caps.isArray() && !caps.empty()) {
      for (Json::ArrayIndex i = 0; i < caps.size(); ++i) {
        if (!caps[i].isObject()) Fail(w + "[" + std::to_string(i) + "]", "expected an object");
        d.encodeCaps.Edit().push_back(caps[i]);
      }
    } else {
      Fail(w, "expected an object or an array with one object per channel");
    }
  }
  ReadRecords(dev, "devConfigRecords", where, d.devConfigRecords);
  ReadRecords(dev, "commandRecords", where, d.commandRecords);
  ReadRecords(dev, "stateRecords", where, d.stateRecords);
  std::string sessionWhere, sessionWhat;
  // The session and certificate readers hand back place and message as texts, because FleetError
  // is known only inside this file; the throw happens here.
  if (!CFleetSession::Read(dev, where, d.session, sessionWhere, sessionWhat)) Fail(sessionWhere, sessionWhat);
  VirtualDevice::Cert cert;
  if (!CertFleetRead(dev, where, cert, sessionWhere, sessionWhat)) Fail(sessionWhere, sessionWhat);
  // Read aside: the certificate part is made only for devices that set its members.
  if (dev.isMember("certService") || dev.isMember("gb28181Ex")) d.cert.Set(std::move(cert));

  const Json::Value& reset = ReadObject(dev, "pwdReset", where);
  if (dev.isMember("pwdReset")) {
    std::string rw = Join(where, "pwdReset");
    VirtualDevice::PwdReset& r = d.pwdReset.Edit();
    r.phone = ReadString(reset, "phone", rw, "", 31);
    r.email = ReadString(reset, "email", rw, "", 63);
    r.description = ReadString(reset, "description", rw, "", 999);
    r.securityCode = ReadString(reset, "securityCode", rw, "", 15);
    // The current values serve as defaults, so a "ZDO" device that gives only maxLength 8 keeps
    // the minimum of 6 and the kind "Number" from ReadInitMembers.
    r.minLength = ReadInt(reset, "minLength", rw, r.minLength, 1, 63);
    r.maxLength = ReadInt(reset, "maxLength", rw, r.maxLength, 1, 63);
    r.charKinds = ReadString(reset, "charKinds", rw, r.charKinds, 127);
  }

  const Json::Value& faceRefusals = ReadObject(dev, "faceRefusals", where);
  for (const auto& id : faceRefusals.getMemberNames()) {
    const std::string code = ReadString(faceRefusals, id.c_str(), Join(where, "faceRefusals"), "", 10);
    // Codes are texts, so that they can be written in hexadecimal, which JSON numbers cannot. Base
    // 0 goes by the prefix: "0x10" is 16, "16" is 16 and "010" is 8. The ten characters allowed
    // above just hold "0xFFFFFFFF".
    d.faces.Edit().refusals[id] = static_cast<uint32_t>(std::strtoul(code.c_str(), nullptr, 0));
  }

  const Json::Value& faults = ReadObject(dev, "faults", where);
  std::string fw = Join(where, "faults");
  d.online = !ReadBool(faults, "offline", fw, false);
  d.delayMs = ReadInt(faults, "delayMs", fw, 0, 0, 600000);
  d.dropAfterCalls = ReadInt(faults, "dropAfterCalls", fw, 0, 0, INT_MAX);
  d.refuseLogin = ReadString(faults, "refuseLogin", fw, "", 32);
  if (!kLoginRefusals.count(d.refuseLogin))
    Fail(Join(fw, "refuseLogin"), "expected \"blocklist\", \"busy\", \"maxConnections\" or \"security\"");
  // An absent member reads as null and passes, and so does a written null. This holds for
  // "rawReplies" below as well, unlike the members read through ReadObject, where a null is
  // refused.
  const Json::Value& refused = faults["refuseWrites"];
  if (!refused.isNull() && !refused.isArray()) Fail(Join(fw, "refuseWrites"), "expected an array of texts");
  for (Json::ArrayIndex i = 0; refused.isArray() && i < refused.size(); ++i) {
    if (!refused[i].isString()) Fail(Join(fw, "refuseWrites"), "expected an array of texts");
    d.refuseWrites.Edit().insert(refused[i].asString());
  }
  const Json::Value& raw = faults["rawReplies"];
  if (!raw.isNull() && !raw.isObject()) Fail(Join(fw, "rawReplies"), "expected an object of texts");
  for (const std::string& key : raw.isObject() ? raw.getMemberNames() : std::vector<std::string>()) {
    if (!raw[key].isString()) Fail(Join(Join(fw, "rawReplies"), key), "expected a text");
    d.rawReplies.Edit()[key] = raw[key].asString();
  }
  const Json::Value& counts = ReadObject(faults, "reportedCounts", fw);
  const std::string cw = Join(fw, "reportedCounts");
  for (const std::string& field : counts.getMemberNames()) {
    // The comparison is by text, since one side is a std::string. The list has to be searched up
    // to its counted end, as it has no closing entry.
    if (std::find(kReportedCountFields, kReportedCountFields + kReportedCountFieldCount, field) ==
        kReportedCountFields + kReportedCountFieldCount)
      Fail(Join(cw, field), "not a count field this library reports");
    // The full int range is allowed on purpose of the test: a negative or huge count can be set as
    // easily as a plausible one.
    d.reportedCounts.Edit()[field] = ReadInt(counts, field.c_str(), cw, 0, INT_MIN, INT_MAX);
  }
  d.fillBuffers = ReadBool(faults, "fillBuffers", fw, false);
  // The maintenance and web parts are made only for devices that set one of
  // their members (or have configurations a restore brings back).
  if (faults.isMember("rebootMs")) d.maintain.Edit().rebootMs = ReadInt(faults, "rebootMs", fw, 0, 0, 600000);
  if (faults.isMember("restoreTimeout"))
    d.maintain.Edit().restoreTimeout = ReadBool(faults, "restoreTimeout", fw, false);
  if (dev.isMember("videoStandards"))
    d.maintain.Edit().videoStandards = ReadInt(dev, "videoStandards", where, 0, 0, 255);
  if (!d.configs.empty()) d.maintain.Edit().factoryConfigs = d.configs;
  if (!d.channelConfigs.empty()) d.maintain.Edit().factoryChannelConfigs = d.channelConfigs;
  // The default of 0 is never used here, because the member is known to be present. The range
  // starts at 1, so a written 0 is refused.
  if (dev.isMember("httpsPort")) d.web.Edit().httpsPort = ReadInt(dev, "httpsPort", where, 0, 1, 65535);
  const Json::Value& tls = ReadObject(dev, "tls", where);
  if (tls.isMember("cert")) d.web.Edit().certFile = ReadString(tls, "cert", Join(where, "tls"), "", 4095);
  if (tls.isMember("key")) d.web.Edit().keyFile = ReadString(tls, "key", Join(where, "tls"), "", 4095);
  if (faults.isMember("cgiStatus")) d.web.Edit().status = ReadInt(faults, "cgiStatus", fw, 0, 0, 599);
  if (faults.isMember("cgiDelayMs")) d.web.Edit().delayMs = ReadInt(faults, "cgiDelayMs", fw, 0, 0, 600000);
  if (faults.isMember("cgiSilent")) d.web.Edit().silent = ReadBool(faults, "cgiSilent", fw, false);
  if (faults.isMember("upgrade")) {
    // An empty text means that the faults fit. The JSON value is then kept as it stands.
    std::string why = CheckUpgradeFaults(faults["upgrade"]);
    if (!why.empty()) Fail(Join(fw, "upgrade"), why);
    d.upgradeFaults.Set(faults["upgrade"]);
  }
}

// The elements of the devices array as spans of the text, when the text is
// plainly {"devices":[{...},...]} and nothing more: no other member, no
// comment, no nesting near the reader's limit. Anything else (also any text
// that does not parse) is read whole, so its message stays the reader's own.
bool SplitDevices(const std::string& text, std::vector<std::pair<size_t, size_t>>& spans) {
  // Depth is counted from each device's own opening brace, which is 1. A device nested deeper than
  // 64 sends the whole text to the reading in one piece.
  constexpr int kMaxDepth = 64;
  const size_t n = text.size();
  size_t i = 0;
  auto space = [&] {
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  };
  auto take = [&](const char* word) {
    space();
    const size_t length = std::strlen(word);
    if (text.compare(i, length, word) != 0) return false;
    i += length;
    return true;
  };
  if (!take("{") || !take("\"devices\"") || !take(":") || !take("[")) return false;
  space();
  if (i < n && text[i] == ']') {
    ++i;
  } else {
    for (;;) {
      space();
      if (i >= n || text[i] != '{') return false;
      const size_t start = i;
      int depth = 0;
      for (; i < n; ++i) {
        const char c = text[i];
        // Texts are skipped whole, so the brace in {"name":"}"} does not end the device. The step
        // over a backslash also passes the character after it, so an escaped quote does not end
        // the text.
        if (c == '"') {
          for (++i; i < n && text[i] != '"'; ++i)
            if (text[i] == '\\') ++i;
          if (i >= n) return false;
        } else if (c == '/') {
          return false;
        } else if (c == '{' || c == '[') {
          if (++depth > kMaxDepth) return false;
        } else if (c == '}' || c == ']') {
          // Both kinds of closing bracket count alike, so {"a":[}] is taken for a complete device
          // here. ParseJsonText refuses it later in ReadPart, and the text is then read whole.
          if (--depth == 0) break;
        }
      }
      if (i >= n) return false;
      // The span runs from the opening brace to just past the closing one. After a comma the loop
      // demands another '{', so a trailing comma before ']' is not accepted.
      spans.emplace_back(start, ++i);
      if (take(",")) continue;
      if (take("]")) break;
      return false;
    }
  }
  if (!take("}")) return false;
  space();
  return i == n;
}

// A run of the devices array read on a thread of its own, up to its first
// refused device.
struct FleetPart {
  // The range is given in indexes of the whole fleet. Each part is written by one thread alone and
  // looked at by ReadInParts only after the joins, so it needs no lock.
  size_t first = 0, count = 0;
  // Stays false after a failed parse and also after a cancelled read; ReadInParts tells the two
  // apart by looking at the cancel flag first.
  bool parsed = false;
  DeviceList devices;
  size_t refusedAt = SIZE_MAX; // the index of the first refused device
  bool refusedWhere = false;   // a FleetError (where and what), else an exception's what
  std::string where, what;
};

// Devices parsed at a time: a read given up ends within one such run (a run
// of 1,024 took over 100 ms on a loaded machine, which a quit waited out).
constexpr size_t kDevicesPerRun = 128;

// Relaxed order is enough because the flag passes no other data along. A null pointer means that
// the read cannot be cancelled.
bool Cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// A run of the devices array read on a thread of its own, up to its first
// refused device; the runs after a refusal are still parsed, so that a text
// that is not JSON reads as such, as it does when read in one piece.
void ReadPart(const std::string& text, const std::vector<std::pair<size_t, size_t>>& spans, FleetPart& part,
              const std::atomic<bool>* cancel) {
  part.devices.reserve(part.count);
  for (size_t done = 0; done < part.count; done += kDevicesPerRun) {
    if (Cancelled(cancel)) return; // parsed stays false
    const size_t first = part.first + done;
    const size_t count = std::min(kDevicesPerRun, part.count - done);
    // One cut from the start of the first device to the end of the last keeps the commas between
    // them, so adding the two brackets makes the run a JSON array of its own.
    const size_t begin = spans[first].first;
    const size_t end = spans[first + count - 1].second;
    std::string slice;
    slice.reserve(end - begin + 2);
    slice += '[';
    slice.append(text, begin, end - begin);
    slice += ']';
    Json::Value list;
    std::string errors;
    if (!(ParseJsonText(slice, list, &errors) && list.isArray() && list.size() == count)) return;
    for (Json::ArrayIndex k = 0; k < list.size() && part.refusedAt == SIZE_MAX; ++k) {
      if (Cancelled(cancel)) return;
      // Counted in the whole fleet and not in the run, so that the message names the same
      // "devices[n]" as a reading in one piece.
      const size_t index = first + k;
      // A refusal has to be caught here: most parts run on threads of their own, and an exception
      // leaving a thread's function ends the program.
      try {
        auto dev = std::make_shared<VirtualDevice>();
        ReadDevice(list[k], "devices[" + std::to_string(index) + "]", *dev);
        part.devices.push_back(std::move(dev));
      } catch (const FleetError& e) {
        part.refusedAt = index;
        part.refusedWhere = true;
        part.where = e.where;
        part.what = e.what;
      } catch (const std::exception& e) {
        part.refusedAt = index;
        part.what = e.what();
      }
    }
  }
  part.parsed = true;
}

// A large fleet read in parts side by side (the reading is most of a large
// fleet's load, which the program's first search waits for). The outcome is
// the one a reading in one piece has: the first refusal in the fleet's order,
// the same messages. False when the text is not split (read it whole).
bool ReadInParts(const std::string& text, const std::string& source, DeviceList& devices, std::string& error,
                 bool& ok, const std::atomic<bool>* cancel) {
  constexpr size_t kLeastPerPart = 2048;
  constexpr unsigned kMostParts = 8;
  std::vector<std::pair<size_t, size_t>> spans;
  // The cheap test comes first: a text below 2048 * 32 = 65,536 bytes is not scanned at all. From
  // there it takes 4,096 devices, enough for two parts of the least size.
  if (text.size() < kLeastPerPart * 32 || !SplitDevices(text, spans) || spans.size() < 2 * kLeastPerPart)
    return false;
  // hardware_concurrency may return 0 when the number is not known; at least two parts are used in
  // any case.
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  // With 16 cores, 5,000 devices give 5000 / 2048 = 2 parts, and 20,000 devices give 9, held to 8
  // parts of 2,500.
  const size_t partCount = std::min<size_t>({cores, kMostParts, spans.size() / kLeastPerPart});
  std::vector<FleetPart> parts(partCount);
  for (size_t p = 0, first = 0; p < partCount; ++p) {
    parts[p].first = first;
    // The remainder is spread one device each over the first parts: 4,097 devices in two parts
    // make 2,049 and 2,048, and the second part starts at index 2,049.
    parts[p].count = spans.size() / partCount + (p < spans.size() % partCount ? 1 : 0);
    first += parts[p].count;
  }
  std::vector<std::thread> threads;
  // The calling thread reads part 0 itself. The others hold references to locals of this function,
  // so the joins must come before any return, and parts must not change its size meanwhile.
  for (size_t p = 1; p < partCount; ++p)
    threads.emplace_back([&text, &spans, &parts, p, cancel] { ReadPart(text, spans, parts[p], cancel); });
  ReadPart(text, spans, parts[0], cancel);
  for (std::thread& t : threads) t.join();
  // Has to come before the test of parsed, which a cancelled part leaves false; otherwise a read
  // given up would start again in one piece. Returning true with ok false settles the outcome.
  if (Cancelled(cancel)) {
    error = source + ": the read was given up";
    ok = false;
    return true;
  }
  for (const FleetPart& part : parts)
    if (!part.parsed) return false; // the reader's message comes from the whole text
  // In the fleet's order: a MAC twice before the first refused device is the refusal.
  std::unordered_map<std::string, size_t> seen;
  seen.reserve(spans.size());
  DeviceList loaded;
  loaded.reserve(spans.size());
  for (FleetPart& part : parts) {
    if (Cancelled(cancel)) {
      error = source + ": the read was given up";
      ok = false;
      return true;
    }
    for (size_t k = 0; k < part.devices.size(); ++k) {
      const auto& dev = part.devices[k];
      // The index fits because a part stops adding devices at its first refusal, so entry k is
      // always device part.first + k.
      auto placed = seen.emplace(dev->mac, part.first + k);
      if (!placed.second) {
        error = source + ": devices[" + std::to_string(part.first + k) + "].mac: duplicate MAC " + dev->mac +
                " (also devices[" + std::to_string(placed.first->second) + "])";
        ok = false;
        return true;
      }
      loaded.push_back(dev);
    }
    // Looked at only after the part's own devices have been compared: they all stand before the
    // refused one, so a repeated MAC among them is the earlier mistake.
    if (part.refusedAt != SIZE_MAX) {
      error = part.refusedWhere ? source + ": " + part.where + ": " + part.what : source + ": " + part.what;
      ok = false;
      return true;
    }
    // Drops this part's hold on its devices, which loaded now shares.
    part.devices = DeviceList();
  }
  devices.swap(loaded);
  error.clear();
  ok = true;
  return true;
}

} // namespace

bool CFleetLoader::LoadText(const std::string& text, const std::string& source, DeviceList& devices,
                            std::string& error, const std::atomic<bool>* cancel) {
  devices.clear();
  bool ok = false;
  // True means that the outcome is settled, be it a loaded fleet, a refusal or a read given up,
  // with error already set. False means that nothing was decided and the text is read below.
  if (ReadInParts(text, source, devices, error, ok, cancel)) return ok;
  Json::Value root;
  std::string parseErrors;
  const bool parsed = ParseJsonText(text, root, &parseErrors);
  if (!parsed) {
    // One line: the reader's message spans several.
    for (char& c : parseErrors)
      if (c == '\n') c = ' ';
    while (!parseErrors.empty() && std::isspace(static_cast<unsigned char>(parseErrors.back()))) parseErrors.pop_back();
    error = source + ": not valid JSON: " + parseErrors;
    return false;
  }
  try {
    if (!root.isObject()) Fail("(top)", "expected an object with a member \"devices\"");
    if (!root.isMember("devices") || !root["devices"].isArray()) Fail("devices", "expected an array of devices");
    const Json::Value& list = root["devices"];
    std::map<std::string, std::string> seenMacs;
    // Devices gather in a local list, so that a refusal halfway through leaves the caller's list
    // empty.
    DeviceList loaded;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
      std::string where = "devices[" + std::to_string(i) + "]";
      auto dev = std::make_shared<VirtualDevice>();
      ReadDevice(list[i], where, *dev);
      auto seen = seenMacs.find(dev->mac);
      if (seen != seenMacs.end()) Fail(Join(where, "mac"), "duplicate MAC " + dev->mac + " (also " + seen->second + ")");
      seenMacs[dev->mac] = where;
      loaded.push_back(dev);
    }
    devices.swap(loaded);
  } catch (const FleetError& e) {
    error = source + ": " + e.where + ": " + e.what;
    return false;
  } catch (const std::exception& e) {
    error = source + ": " + e.what();
    return false;
  }
  error.clear();
  return true;
}

bool CFleetLoader::LoadFile(const std::string& path, DeviceList& devices, std::string& error,
                            const std::atomic<bool>* cancel) {
  devices.clear();
  error.clear();
  // Not blocking, so that a pipe named as the fleet cannot hold the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = path + ": cannot open the fleet file";
    return false;
  }
  struct stat st {};
  std::string text;
  // The open descriptor is examined and not the path, so the file that was checked is the one that
  // is read. Folders, pipes and devices are refused here.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = path + ": the fleet is not a file";
  } else if (static_cast<unsigned long long>(st.st_size) > kMaxFleetFileBytes) {
    error = path + ": the fleet file is larger than " + std::to_string(kMaxFleetFileBytes >> 20) + " MB";
  } else {
    text.reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    ssize_t n;
    // A read interrupted by a signal returns -1 with EINTR and is tried again; any other negative
    // result ends the loop and is reported after it.
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR)) {
      if (n < 0) continue;
      text.append(chunk, static_cast<size_t>(n));
      // The size is checked again because the file may grow after fstat. This leaves the loop with
      // n above 0, so the text's size and not a read error decides the message.
      if (text.size() > kMaxFleetFileBytes) break;
    }
    if (n < 0)
      error = path + ": cannot read the fleet file";
    else if (text.size() > kMaxFleetFileBytes)
      error = path + ": the fleet file is larger than " + std::to_string(kMaxFleetFileBytes >> 20) + " MB";
  }
  ::close(fd);
  // The error text doubles as the outcome of the branches above, which lets them share one close
  // of the descriptor.
  if (!error.empty()) return false;
  if (!LoadText(text, path, devices, error, cancel)) return false;
  // A fleet file names its devices' certificate files from its own folder, so
  // that the fleet beside the program finds the ones beside it.
  const size_t slash = path.rfind('/');
  // With "/srv/fleet/DeviceFleet.json" a certFile of "a.pem" becomes "/srv/fleet/a.pem". A path
  // without a slash leaves the names as they are, relative to the working folder.
  if (slash != std::string::npos) {
    const std::string folder = path.substr(0, slash + 1);
    for (auto& d : devices) {
      // Edit is called only when there is a relative name to change, so this pass does not make
      // the web part for other devices. Absolute names stay untouched.
      if (!d->web->certFile.empty() && d->web->certFile[0] != '/') d->web.Edit().certFile = folder + d->web->certFile;
      if (!d->web->keyFile.empty() && d->web->keyFile[0] != '/') d->web.Edit().keyFile = folder + d->web->keyFile;
    }
  }
  return true;
}

std::string CFleetLoader::DefaultFleetPath() {
  const char* env = std::getenv("CORVALINK_FLEET");
  // A variable that is set but empty counts as not set.
  if (env && *env) return env;
  return ProgramDir() + "/DeviceFleet.json";
}

std::string CFleetLoader::ProgramDir() {
  char exe[PATH_MAX] = {};
  // readlink writes no terminating zero, so the path's length is taken from its result. Without a
  // usable result the working folder "." stands in.
  ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  if (n <= 0) return ".";
  std::string path(exe, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  // For a program directly under the root, such as "/app", this gives an empty text, and
  // DefaultFleetPath still forms "/DeviceFleet.json" from it.
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

} // namespace corvalink
