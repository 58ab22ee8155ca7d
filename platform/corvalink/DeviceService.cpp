/*
 * Answers for a virtual device: named JSON configurations, JSON methods, fixed binary records,
 * search and version data, and a state text for tests. HandleRequest parses a request for
 * HandleMethod, which shares ReadConfig and WriteConfig with GetNamedConfig and SetNamedConfig.
 * Picture configurations live in the binary records, so those helpers go through GetRecord and
 * SetRecord and both views stay in step. Failures are returned as error codes, except that
 * HandleMethod writes them into the reply and returns CORVA_OK.
 */
#include "corvalink/DeviceService.h"
#include "corvalink/JsonText.h"

#include "corvalink/EncodeService.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

namespace corvalink {
namespace {

// Copies a text into a fixed field, always leaving it terminated.
template <size_t N>
void CopyText(char (&field)[N], const std::string& text) {
  // With the field cleared and the copy held to N - 1, the last byte stays zero: a 16-byte field
  // keeps the first 15 bytes of a longer text.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Error codes of error replies (the device's own, carried in the reply).
constexpr int kReplyMethodNotFound = -32601;
// This code and the one above are those of JSON-RPC for the same two errors.
constexpr int kReplyInvalidParams = -32602;
constexpr int kReplyNoSuchConfig = 404;

// The reply's "result": false is how a caller learns of the failure, because HandleMethod returns
// CORVA_OK with it.
Json::Value ErrorReply(int code, const std::string& message) {
  Json::Value reply(Json::objectValue);
  reply["result"] = false;
  reply["error"]["code"] = code;
  reply["error"]["message"] = message;
  return reply;
}

// Marks the case in which a missing table is not an unknown one: ReadConfig answers
// CORVA_ERR_RETURN_DATA instead of CORVA_ERR_NOT_SUPPORTED, and WriteConfig creates the table.
bool IsStationWithoutTable(const VirtualDevice& dev, const std::string& name) {
  return dev.deviceType == "ZDS" && name == "ZDOInfo";
}

// The picture state of a channel is one: "VideoColor" and "VideoInOptions" show
// the records of CORVA_COMMAND_VIDEOIN_COLOR (colour per profile: brightness,
// contrast, saturation, hue, style), CORVA_COMMAND_VIDEOIN_BACKLIGHT (backlight
// mode + 1, WDR and glare levels in words 8 and 9) and CORVA_COMMAND_VIDEOIN_DAYNIGHT
// (day/night mode), and a write of them changes those records.
const char* const kPictureStyles[] = {"", "Gentle", "Standard", "Flamboyant"};

// A negative channel, meaning the whole configuration, passes too. With 4 video inputs, channels
// -1 to 3 are served from the records, while 4 falls through to the ordinary tables.
bool IsPictureConfig(const VirtualDevice& dev, const std::string& name, int channel) {
  return (name == "VideoColor" || name == "VideoInOptions") && dev.videoInputs > 0 && channel < dev.videoInputs;
}

// Reads a picture record as 16 words (64 bytes). The profile is put into word 1 before the call
// because GetRecord hands the buffer, as it comes in, to the session record lookup. A record
// shorter than 64 bytes leaves the words behind it at 0.
std::vector<int32_t> PictureWords(const VirtualDevice& dev, int number, int channel, int profile) {
  std::vector<int32_t> w(16, 0);
  w[1] = profile;
  int32_t length = 0;
  // On failure the words are cleared again, profile included, so callers get zeros and need no
  // error check.
  if (CDeviceService::GetRecord(dev, RecordKind::Command, number, channel, w.data(), 64, length) != CORVA_OK)
    std::fill(w.begin(), w.end(), 0);
  return w;
}

// Takes the words by value, so the caller's copy keeps its word 0 while this one gets the byte
// count. bytes must not exceed 64, the size of the 16 words.
void SetPictureWords(VirtualDevice& dev, int number, int channel, std::vector<int32_t> w, size_t bytes) {
  w[0] = static_cast<int32_t>(bytes);
  CDeviceService::SetRecord(dev, RecordKind::Command, number, channel, w.data(), static_cast<uint32_t>(bytes));
}

// Keeps the fallback when the member is missing or no integer: the text "50" does not count, the
// number 50 does. The isObject() test comes first because JsonCpp refuses a member lookup on other
// kinds of values.
int32_t IntMember(const Json::Value& v, const char* name, int32_t fallback) {
  return v.isObject() && v[name].isInt() ? v[name].asInt() : fallback;
}

// Builds one channel's JSON view from the records: for "VideoColor" a list of three profiles, for
// "VideoInOptions" one object.
Json::Value PictureChannel(const VirtualDevice& dev, const std::string& name, int channel) {
  if (name == "VideoColor") {
    Json::Value sections(Json::arrayValue);
    for (int profile = 0; profile < 3; ++profile) {
      const std::vector<int32_t> w = PictureWords(dev, CORVA_COMMAND_VIDEOIN_COLOR, channel, profile);
      Json::Value s(Json::objectValue);
      s["Brightness"] = w[2];
      s["Contrast"] = w[3];
      s["Saturation"] = w[4];
      s["Hue"] = w[5];
      s["Gamma"] = w[5];
      s["ChromaSuppress"] = 0;
      // The range test keeps the index within kPictureStyles; word 6 at 0 or outside 1 to 3 shows
      // as an empty style.
      s["Style"] = w[6] >= 1 && w[6] <= 3 ? kPictureStyles[w[6]] : "";
      s["TimeSection"] = "1 00:00:00-24:00:00";
      sections.append(s);
    }
    return sections;
  }
  Json::Value options(Json::objectValue);
  // Starts from the stored object, so members that no record holds are shown as they were written;
  // the four set below always come from the records.
  auto stored = dev.channelConfigs.find(name);
  if (stored != dev.channelConfigs.end() && static_cast<size_t>(channel) < stored->second.size() &&
      stored->second[static_cast<size_t>(channel)].isObject())
    options = stored->second[static_cast<size_t>(channel)];
  const std::vector<int32_t> b = PictureWords(dev, CORVA_COMMAND_VIDEOIN_BACKLIGHT, channel, 0);
  // The record holds the mode plus 1: 3 shows as 2, while both 1 and 0 show as 0.
  options["Backlight"] = b[2] > 0 ? b[2] - 1 : 0;
  options["WideDynamicRange"] = b[8];
  options["GlareInhibition"] = b[9];
  options["DayNightColor"] = PictureWords(dev, CORVA_COMMAND_VIDEOIN_DAYNIGHT, channel, 0)[2];
  return options;
}

// Counterpart of PictureChannel. Each record is read, changed and written back, so a member that
// the value leaves out keeps its current setting.
uint32_t WritePictureChannel(VirtualDevice& dev, const std::string& name, int channel, const Json::Value& value) {
  if (name == "VideoColor") {
    const Json::Value sections = value.isArray() ? value : Json::Value(Json::arrayValue);
    // Writes at most three profiles; further sections are ignored, and profiles without a section
    // stay as they are.
    for (Json::ArrayIndex profile = 0; profile < 3 && profile < sections.size(); ++profile) {
      const Json::Value& s = sections[profile];
      std::vector<int32_t> w = PictureWords(dev, CORVA_COMMAND_VIDEOIN_COLOR, channel, static_cast<int>(profile));
      // PictureWords gives all zeros after a failed read, so the profile is set again; the session
      // record key is built from this buffer when it is written.
      w[1] = static_cast<int32_t>(profile);
      w[2] = IntMember(s, "Brightness", w[2]);
      w[3] = IntMember(s, "Contrast", w[3]);
      w[4] = IntMember(s, "Saturation", w[4]);
      w[5] = IntMember(s, "Hue", w[5]);
      // A style name outside the table leaves word 6 alone; an empty text matches entry 0.
      if (s.isObject() && s["Style"].isString())
        for (int32_t i = 0; i < 4; ++i)
          if (s["Style"].asString() == kPictureStyles[i]) w[6] = i;
      SetPictureWords(dev, CORVA_COMMAND_VIDEOIN_COLOR, channel, w, 64);
    }
    return CORVA_OK;
  }
  // Refused before anything is stored, so a wrong value changes neither the table nor the records.
  if (!value.isObject()) return CORVA_ERR_ILLEGAL_PARAM;
  auto stored = dev.channelConfigs.find(name);
  // The whole object is kept besides the records, because it may have members that no record
  // holds; PictureChannel shows them again.
  if (stored != dev.channelConfigs.end() && static_cast<size_t>(channel) < stored->second.size())
    stored->second[static_cast<size_t>(channel)] = value;
  std::vector<int32_t> b = PictureWords(dev, CORVA_COMMAND_VIDEOIN_BACKLIGHT, channel, 0);
  // Goes back from mode to mode + 1: a written 2 is stored as 3. Without the member, a stored 3
  // becomes 2 and then 3 again, while a stored 0 becomes 1, which reads as the same mode 0.
  b[2] = IntMember(value, "Backlight", b[2] > 0 ? b[2] - 1 : 0) + 1;
  b[8] = IntMember(value, "WideDynamicRange", b[8]);
  b[9] = IntMember(value, "GlareInhibition", b[9]);
  // 40 bytes are words 0 to 9, just enough for the glare level in word 9; the 20 bytes below are
  // words 0 to 4.
  SetPictureWords(dev, CORVA_COMMAND_VIDEOIN_BACKLIGHT, channel, b, 40);
  std::vector<int32_t> d = PictureWords(dev, CORVA_COMMAND_VIDEOIN_DAYNIGHT, channel, 0);
  d[2] = IntMember(value, "DayNightColor", d[2]);
  SetPictureWords(dev, CORVA_COMMAND_VIDEOIN_DAYNIGHT, channel, d, 20);
  return CORVA_OK;
}

// Reads a configuration's value for a channel; -1 gives the whole configuration.
uint32_t ReadConfig(const VirtualDevice& dev, const std::string& name, int channel, Json::Value& value) {
  // The order decides which source wins: picture records, then plain tables, then tables per
  // channel. Without the first step, a stored "VideoInOptions" would hide changes made through the
  // records.
  if (IsPictureConfig(dev, name, channel)) {
    if (channel >= 0) {
      value = PictureChannel(dev, name, channel);
    } else {
      value = Json::Value(Json::arrayValue);
      for (int c = 0; c < dev.videoInputs; ++c) value.append(PictureChannel(dev, name, c));
    }
    return CORVA_OK;
  }
  auto plain = dev.configs.find(name);
  if (plain != dev.configs.end()) {
    // A plain table belongs to the whole device, so the channel is ignored here.
    value = plain->second;
    return CORVA_OK;
  }
  auto perChannel = dev.channelConfigs.find(name);
  // A management station holds no door-station table until one is set.
  if (perChannel == dev.channelConfigs.end() && IsStationWithoutTable(dev, name)) return CORVA_ERR_RETURN_DATA;
  if (perChannel == dev.channelConfigs.end()) return CORVA_ERR_NOT_SUPPORTED;
  const auto& channels = perChannel->second;
  // Negative values all mean the whole configuration, given as a list in channel order.
  if (channel < 0) {
    value = Json::Value(Json::arrayValue);
    for (const Json::Value& ch : channels) value.append(ch);
    return CORVA_OK;
  }
  // The table exists but the channel does not, hence a different code from that of an unknown
  // table.
  if (static_cast<size_t>(channel) >= channels.size()) return CORVA_ERR_ILLEGAL_PARAM;
  value = channels[static_cast<size_t>(channel)];
  return CORVA_OK;
}

// A written "Network" moves the device: its search answer and logins take the
// default interface's address from now on.
void FollowNetwork(VirtualDevice& dev, const Json::Value& net) {
  // Takes over only members of the expected kind; the others leave the device's current values. It
  // relies on net being const: looking up a missing member then gives null and adds nothing.
  if (!net.isObject()) return;
  std::string name = net["DefaultInterface"].isString() ? net["DefaultInterface"].asString() : "eth0";
  const Json::Value& eth = net[name];
  if (!eth.isObject()) return;
  // An empty address is skipped, so the device keeps one at which it can be found.
  if (eth["IPAddress"].isString() && !eth["IPAddress"].asString().empty()) dev.ip = eth["IPAddress"].asString();
  if (eth["SubnetMask"].isString()) dev.subnetMask = eth["SubnetMask"].asString();
  if (eth["DefaultGateway"].isString()) dev.gateway = eth["DefaultGateway"].asString();
  if (eth["DhcpEnable"].isBool()) dev.dhcp = eth["DhcpEnable"].asBool();
}

// Follows the same order of sources as ReadConfig, so a value is written where the next read looks
// for it. Plain values are replaced as a whole, not merged.
uint32_t WriteConfig(VirtualDevice& dev, const std::string& name, int channel, const Json::Value& value) {
  // Comes first, so a refused name changes nothing. SetRecord uses the same set with record
  // numbers as text.
  if (dev.refuseWrites->count(name)) return CORVA_ERR_SYSTEM;
  if (IsPictureConfig(dev, name, channel)) {
    // For one channel, a one-element list is taken as its element, except for "VideoColor", whose
    // value is itself a list of profiles: a single section there means profile 0 alone.
    if (channel >= 0) return WritePictureChannel(dev, name, channel, value.isArray() && name != "VideoColor" &&
                                                                          value.size() == 1 ? value[0] : value);
    if (!value.isArray() || value.size() != static_cast<Json::ArrayIndex>(dev.videoInputs))
      return CORVA_ERR_ILLEGAL_PARAM;
    // Channels are written one after another; when one is refused, those before it stay changed.
    for (int c = 0; c < dev.videoInputs; ++c) {
      const uint32_t err = WritePictureChannel(dev, name, c, value[static_cast<Json::ArrayIndex>(c)]);
      if (err != CORVA_OK) return err;
    }
    return CORVA_OK;
  }
  auto plain = dev.configs.find(name);
  if (plain != dev.configs.end()) {
    // A text table (such as "Language") stays a text.
    if (!value.isObject() && !value.isArray() && !(value.isString() && plain->second.isString()))
      return CORVA_ERR_ILLEGAL_PARAM;
    plain->second = value;
    // Only after the table is stored, and only for this name, do the device's address fields
    // follow.
    if (name == "Network") FollowNetwork(dev, value);
    return CORVA_OK;
  }
  auto perChannel = dev.channelConfigs.find(name);
  // Reached only while the table does not exist. The first write puts it into dev.configs, so
  // later reads and writes find it there as a plain table.
  if (perChannel == dev.channelConfigs.end() && IsStationWithoutTable(dev, name)) {
    if (!value.isObject()) return CORVA_ERR_ILLEGAL_PARAM;
    dev.configs[name] = value;
    return CORVA_OK;
  }
  if (perChannel == dev.channelConfigs.end()) return CORVA_ERR_NOT_SUPPORTED;
  auto& channels = perChannel->second;
  if (channel < 0) {
    // The whole configuration: one value per channel, in channel order.
    if (!value.isArray() || value.size() != channels.size()) return CORVA_ERR_ILLEGAL_PARAM;
    // The sizes were found equal above, so the index stays within both lists.
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) channels[i] = value[i];
    return CORVA_OK;
  }
  if (static_cast<size_t>(channel) >= channels.size()) return CORVA_ERR_ILLEGAL_PARAM;
  // A one-element array for a single channel is taken as that element, unless
  // the channel's value is itself a list (a channel's analyse rules).
  Json::Value& current = channels[static_cast<size_t>(channel)];
  current = value.isArray() && value.size() == 1 && !current.isArray() ? value[0] : value;
  return CORVA_OK;
}

// Number 7 on channel 2 gives "7/2"; a record valid for every channel is kept under "7" alone.
std::string RecordKey(int number, int channel) { return std::to_string(number) + "/" + std::to_string(channel); }

// A template, so that a const device gives read-only records and a changeable one gives records
// that can be edited. State leaves the switch and is served by the return below it.
template <class Device>
auto& RecordsOf(Device& dev, RecordKind kind) {
  switch (kind) {
    case RecordKind::DevConfig: return dev.devConfigRecords;
    case RecordKind::Command: return dev.commandRecords;
    case RecordKind::State: break;
  }
  return dev.stateRecords;
}

} // namespace

std::string CDeviceService::Compact(const Json::Value& value) {
  // Empty indentation makes JsonCpp write everything on one line, without line breaks.
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  // A device's texts go out as the bytes it holds: escaped, a byte that is no
  // UTF-8 (a text in another code page) would arrive as U+FFFD.
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value);
}

void CDeviceService::FillSearchFields(const VirtualDevice& dev, IpSearchDeviceRecord& rec) {
  // Every member not set below, such as the account fields of a device that is not initialised,
  // then reads as zero.
  std::memset(&rec, 0, sizeof(rec));
  rec.ipVersion = dev.ipVersion;
  CopyText(rec.ip, dev.ip);
  rec.port = dev.port;
  CopyText(rec.subnetMask, dev.subnetMask);
  CopyText(rec.gateway, dev.gateway);
  CopyText(rec.mac, dev.mac);
  CopyText(rec.deviceType, dev.deviceType);
  rec.dhcpEnabled = dev.dhcp ? 1 : 0;
  CopyText(rec.searchMethod, dev.searchMethod);
  CopyText(rec.serialNumber, dev.serialNumber);
  CopyText(rec.version, dev.version);
  CopyText(rec.detailType, dev.model);
  CopyText(rec.vendor, dev.vendor);
  CopyText(rec.deviceName, dev.name);
  // The record has 16 bits for the port and for each count, so only the low 16 bits of the
  // device's values arrive.
  rec.webPort = static_cast<uint16_t>(dev.webPort);
  rec.videoInputs = static_cast<uint16_t>(dev.videoInputs);
  rec.audioInputs = static_cast<uint16_t>(dev.audioInputs);
  rec.alarmInputs = static_cast<uint16_t>(dev.alarmInputs);
  rec.alarmOutputs = static_cast<uint16_t>(dev.alarmOutputs);
  rec.initStatus = dev.initialized ? 2 : 1;
  rec.pwdResetWay = dev.pwdResetWay;
  rec.abilityFlags = dev.abilityFlags;
  rec.pwdResetFlag = dev.pwdResetFlag;
  rec.privateMark = dev.privateMark;
  CopyText(rec.detailTypeLong, dev.model);
  // An initialised device names its first account; passwords are never announced.
  if (dev.initialized && !dev.accounts.empty()) {
    CopyText(rec.devUser, dev.accounts.front().user);
    rec.devUserLongValid = 1;
    CopyText(rec.devUserLong, dev.accounts.front().user);
  }
}

void CDeviceService::FillVersionInfo(const VirtualDevice& dev, NETDEV_VERSION_INFO& info) {
  std::memset(&info, 0, sizeof(info));
  CopyText(info.szDevSerialNo, dev.serialNumber);
  // Only the low 8 bits of the class code fit: 258 would arrive as 2. The counts in FillSystemAttr
  // are cut the same way.
  info.byDevType = static_cast<uint8_t>(dev.classCode);
  CopyText(info.szDevType, dev.deviceType);
  CopyText(info.szSoftWareVersion, dev.version);
  info.dwSoftwareBuildDate = dev.buildDate;
  CopyText(info.szHardwareVersion, dev.hardwareVersion);
  CopyText(info.szDetailType, dev.model);
}

void CDeviceService::FillSystemAttr(const VirtualDevice& dev, NETDEV_SYSTEM_ATTR_CFG& attr) {
  std::memset(&attr, 0, sizeof(attr));
  // Set after the clearing, which would wipe it.
  attr.dwSize = sizeof(attr);
  CopyText(attr.szDevSerialNo, dev.serialNumber);
  CopyText(attr.szDevType, dev.deviceType);
  CopyText(attr.szDevModel, dev.model);
  attr.byDevType = static_cast<uint8_t>(dev.classCode);
  attr.byVideoCaptureNum = static_cast<uint8_t>(dev.videoInputs);
  attr.byAudioCaptureNum = static_cast<uint8_t>(dev.audioInputs);
  attr.byAlarmInNum = static_cast<uint8_t>(dev.alarmInputs);
  attr.byAlarmOutNum = static_cast<uint8_t>(dev.alarmOutputs);
  attr.byVideoStandard = static_cast<uint8_t>(dev.videoStandard);
}

// A raw reply goes out as it stands, unparsed and whatever the channel. Otherwise the table is
// wrapped as {"result": true, "params": {"table": ...}}, the same shape that getConfig gives
// through HandleMethod.
uint32_t CDeviceService::GetNamedConfig(const VirtualDevice& dev, const std::string& name, int channel,
                                        std::string& reply) {
  auto raw = dev.rawReplies->find(name);
  if (raw != dev.rawReplies->end()) {
    reply = raw->second;
    return CORVA_OK;
  }
  Json::Value table;
  uint32_t err = ReadConfig(dev, name, channel, table);
  if (err != CORVA_OK) return err;
  Json::Value root(Json::objectValue);
  root["result"] = true;
  root["params"]["table"] = table;
  reply = Compact(root);
  return CORVA_OK;
}

// The text is the bare table, without the "params" and "table" around it that GetNamedConfig
// returns.
uint32_t CDeviceService::SetNamedConfig(VirtualDevice& dev, const std::string& name, int channel,
                                        const std::string& text) {
  Json::Value value;
  if (!ParseJsonText(text, value)) return CORVA_ERR_DESERIALIZE;
  return WriteConfig(dev, name, channel, value);
}

uint32_t CDeviceService::HandleRequest(VirtualDevice& dev, const std::string& request, std::string& reply) {
  Json::Value root;
  // The tests run from left to right: "method" may be looked up only after the text has parsed and
  // is an object.
  if (!ParseJsonText(request, root) || !root.isObject() || !root["method"].isString()) return CORVA_ERR_INVALID_REQUEST;
  // Points into root, which lives until HandleMethod has returned. An id that is present but null
  // is still echoed; an absent one gives a null pointer and no "id" in the reply.
  const Json::Value* id = root.isMember("id") ? &root["id"] : nullptr;
  return HandleMethod(dev, root["method"].asString(), root.get("params", Json::Value()), id, reply);
}

// Serves one method call. Raw replies come first, then the built-in methods, then the device's own
// method table, and whatever is left is answered as not found.
uint32_t CDeviceService::HandleMethod(VirtualDevice& dev, const std::string& method, const Json::Value& params,
                                      const Json::Value* id, std::string& reply) {
  Json::Value answer;
  auto paramsName = [&params]() -> std::string {
    return params.isObject() && params["name"].isString() ? params["name"].asString() : std::string();
  };
  // A raw reply stands for the method's, or for the configuration a getConfig names.
  auto raw = dev.rawReplies->find(method == "configManager.getConfig" ? paramsName() : method);
  if (raw != dev.rawReplies->end()) {
    // Returned byte for byte, so the request's id is not added.
    reply = raw->second;
    return CORVA_OK;
  }
  // Without an integer channel the call means the whole configuration, which ReadConfig and
  // WriteConfig know as -1.
  auto paramsChannel = [&params]() -> int {
    return params.isObject() && params["channel"].isInt() ? params["channel"].asInt() : -1;
  };
  if (method == "configManager.getConfig") {
    std::string name = paramsName();
    Json::Value table;
    uint32_t err = name.empty() ? CORVA_ERR_ILLEGAL_PARAM : ReadConfig(dev, name, paramsChannel(), table);
    // Tested ahead of err, so that a missing name is reported as bad params; other read failures,
    // a channel out of range among them, give 404.
    if (name.empty()) {
      answer = ErrorReply(kReplyInvalidParams, "params.name missing");
    } else if (err != CORVA_OK) {
      answer = ErrorReply(kReplyNoSuchConfig, "no configuration " + name);
    } else {
      answer["result"] = true;
      answer["params"]["table"] = table;
    }
  } else if (method == "configManager.setConfig") {
    std::string name = paramsName();
    // Runs before the test for a missing table, so it may be given a JSON null. The lookup in
    // params is allowed here because a non-empty name proves that params is an object; the
    // isMember() call below relies on the same.
    std::string outOfRange = name == "Encode" ? EncodeOutOfRange(dev, paramsChannel(), params["table"]) : "";
    if (name.empty() || !params.isMember("table")) {
      answer = ErrorReply(kReplyInvalidParams, "params.name or params.table missing");
    } else if (!outOfRange.empty()) {
      answer = ErrorReply(kReplyInvalidParams, "value out of range: " + outOfRange);
    } else {
      uint32_t err = WriteConfig(dev, name, paramsChannel(), params["table"]);
      // Only an unknown configuration gives 404; other failures, a refused write included, are
      // reported as a table that does not fit.
      if (err == CORVA_ERR_NOT_SUPPORTED) {
        answer = ErrorReply(kReplyNoSuchConfig, "no configuration " + name);
      } else if (err != CORVA_OK) {
        answer = ErrorReply(kReplyInvalidParams, "table does not fit configuration " + name);
      } else {
        answer["result"] = true;
        answer["params"]["restart"] = false;
      }
    }
  } else if (method == "configManager.deleteFile" && dev.doorPhone) {
    // The device's configuration back to what it came with.
    dev.configs = *dev.factoryConfigs;
    // Both assignments copy, so the factory tables stay intact for the next reset. On a device
    // that is no door phone the method goes on to the branches below.
    dev.channelConfigs = *dev.factoryChannelConfigs;
    answer["result"] = true;
  } else if (method == "magicBox.getDeviceClass") {
    answer["result"] = true;
    answer["params"]["type"] = dev.deviceClass;
  } else if (method == "encode.getConfigCaps" && DeviceKnowsMethod(dev, method)) {
    answer = EncodeCapsReply(dev, params);
  } else if (MaintainHandleMethod(dev, method, params, answer)) {
  } else if (dev.methods->count(method)) {
    // Asked last, so an entry here cannot replace a method that one of the branches above has
    // answered.
    answer["result"] = true;
    answer["params"] = dev.methods->at(method);
  } else {
    answer = ErrorReply(kReplyMethodNotFound, "method not found: " + method);
  }
  // Added at the end, so that error replies carry the id as well.
  if (id) answer["id"] = *id;
  reply = Compact(answer);
  // CORVA_OK says only that a reply was written; an error stands inside its text.
  return CORVA_OK;
}

uint32_t CDeviceService::GetRecord(const VirtualDevice& dev, RecordKind kind, int number, int channel, void* buffer,
                                   uint32_t size, int32_t& length) {
  // Set first, so each early return below reports length 0.
  length = 0;
  std::vector<uint8_t> bytes;
  const auto& records = *RecordsOf(dev, kind);
  // Looks from the narrowest key to the widest: the session key, which may depend on what the
  // caller put into the buffer, then number and channel, then the number alone. For number 7 on
  // channel 2 the last two are "7/2" and "7".
  auto it = records.find(SessionRecordKey(kind, number, channel, buffer, size));
  if (it == records.end()) it = records.find(RecordKey(number, channel));
  if (it == records.end()) it = records.find(std::to_string(number));
  if (it != records.end()) {
    // A stored record wins over the defaults below, so whatever SetRecord has kept under one of
    // these keys is what is read back.
    bytes = it->second;
  } else if (SessionDefaultRecord(dev, kind, number, channel, buffer, size, bytes)) {
  } else if (MaintainDefaultRecord(dev, kind, number, bytes)) {
  } else if (ProjectDefaultRecord(dev, kind, number, bytes)) {
  } else if (kind == RecordKind::State && number == CORVA_STATE_VERSION_INFO) {
    // Sized before the cast, so the fill function writes into memory that the vector owns.
    bytes.resize(sizeof(NETDEV_VERSION_INFO));
    FillVersionInfo(dev, *reinterpret_cast<NETDEV_VERSION_INFO*>(bytes.data()));
  } else if (kind == RecordKind::DevConfig && number == CORVA_COMMAND_SYSTEM_ATTR) {
    bytes.resize(sizeof(NETDEV_SYSTEM_ATTR_CFG));
    FillSystemAttr(dev, *reinterpret_cast<NETDEV_SYSTEM_ATTR_CFG*>(bytes.data()));
  } else {
    return CORVA_ERR_NOT_SUPPORTED;
  }
  // A buffer that is too small is left untouched; a record is never cut.
  if (size < bytes.size()) return CORVA_ERR_BUFFER_TOO_SMALL;
  std::memcpy(buffer, bytes.data(), bytes.size());
  length = static_cast<int32_t>(bytes.size());
  return CORVA_OK;
}

uint32_t CDeviceService::SetRecord(VirtualDevice& dev, RecordKind kind, int number, int channel, const void* buffer,
                                   uint32_t size) {
  // State records can only be read.
  if (kind == RecordKind::State) return CORVA_ERR_NOT_SUPPORTED;
  if (dev.refuseWrites->count(std::to_string(number))) return CORVA_ERR_SYSTEM;
  // A nonzero code from the check is returned as it is, before anything is stored.
  if (uint32_t bad = ProjectCheckWrite(dev, kind, number, buffer, size)) return bad;
  auto& kept = RecordsOf(dev, kind);
  // Lookups go through this const reference; Edit() is called only once the write is accepted.
  const VirtualDevice::Records& records = *kept;
  std::string key = SessionRecordKey(kind, number, channel, buffer, size);
  std::vector<uint8_t> unused;
  // Used only as a test here; the default bytes are dropped. When it holds, the session key stays,
  // even if nothing is stored under it yet.
  if (SessionDefaultRecord(dev, kind, number, channel, buffer, size, unused)) {
    // a record the library knows for this device: kept per channel (and profile)
  } else if (!records.count(key) && !records.count(key = RecordKey(number, channel))) {
    // Neither the session key nor number/channel is stored, the latter having been tried in the
    // condition above. A write for channel 2 of a record kept only as "7" therefore changes it for
    // every channel.
    key = std::to_string(number);
    bool builtIn = (kind == RecordKind::DevConfig && number == CORVA_COMMAND_SYSTEM_ATTR) ||
                   MaintainKnowsRecord(kind, number) || ProjectKnowsRecord(dev, kind, number);
    // A record under the bare number must exist already or be built in; otherwise the write would
    // create one that the device does not know.
    if (!records.count(key) && !builtIn) return CORVA_ERR_NOT_SUPPORTED;
  }
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  // Replaces the whole record, so a shorter write also makes it shorter for the next read.
  kept.Edit()[key].assign(bytes, bytes + size);
  // Told only after the record is stored, so refused writes never get here.
  MaintainRecordWritten(dev, kind, number, buffer, size);
  return CORVA_OK;
}

// Describes the device as JSON for tests. The caller supplies the number of logins; the rest is
// read from the device.
Json::Value CDeviceService::DescribeState(const VirtualDevice& dev, int logins) {
  Json::Value state(Json::objectValue);
  state["mac"] = dev.mac;
  state["ip"] = dev.ip;
  state["online"] = dev.online;
  state["initialized"] = dev.initialized;
  state["version"] = dev.version;
  // Tells for each device only whether a phone or an e-mail is set; the texts themselves are added
  // below for door phones.
  state["resetContact"] = !dev.pwdReset->phone.empty() || !dev.pwdReset->email.empty();
  state["initSwitches"] = dev.initSwitches;
  state["reboots"] = dev.reboots;
  state["logins"] = logins;
  // Gives only the size of each file. Without uploads the member is missing, not empty, since the
  // first assignment creates it; "faces" works the same way.
  for (const auto& u : *dev.uploads) state["uploads"][u.first] = static_cast<Json::UInt64>(u.second.size());
  state["calls"] = dev.callCount;
  state["restores"] = dev.maintain->restoreCount;
  for (const auto& f : dev.faces->persons) state["faces"][f.first] = f.second;
  CertDescribeState(dev, state);
  Json::Value configs(Json::objectValue);
  // Tables are shown as stored. Picture settings changed through the records do not appear here,
  // because PictureChannel is not used.
  for (const auto& c : dev.configs) configs[c.first] = c.second;
  for (const auto& c : dev.channelConfigs) {
    Json::Value all(Json::arrayValue);
    for (const Json::Value& ch : c.second) all.append(ch);
    configs[c.first] = all;
  }
  state["configs"] = configs;
  Json::Value locked(Json::arrayValue);
  // Taken once, so all accounts are measured against the same moment; the steady clock is not
  // moved by changes of the system time.
  auto now = std::chrono::steady_clock::now();
  for (const DeviceAccount& a : dev.accounts)
    if (a.lockedUntil > now) locked.append(a.user);
  state["lockedUsers"] = locked;
  state["appDebugMode"] = dev.session->appDebugMode;
  if (dev.doorPhone) {
    state["reservedPhone"] = dev.pwdReset->phone;
    state["reservedEmail"] = dev.pwdReset->email;
    Json::Value records(Json::objectValue);
    for (const auto& r : *dev.commandRecords) {
      std::string hex;
      static const char kDigits[] = "0123456789abcdef";
      for (uint8_t b : r.second) {
        // High half first: the byte 0x1f becomes "1f", so a record of 20 bytes gives 40 digits.
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
      }
      records[r.first] = hex;
    }
    state["commandRecords"] = records;
  }
  return state;
}

} // namespace corvalink
