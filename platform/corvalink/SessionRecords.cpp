// Session data of a virtual device: the fleet members that describe it and the
// fixed records that the library gives a device the fleet does not list.
#include "corvalink/DeviceService.h"
#include "corvalink/SessionData.h"
#include "corvalink/corvalink.h"

#include <iconv.h>

#include <cstring>
#include <ctime>

namespace corvalink {
namespace {

struct BadMember {
  std::string where;
  std::string what;
};

std::string Join(const std::string& where, const std::string& member) { return where + "." + member; }

int Int(const Json::Value& obj, const char* member, const std::string& where, int def, int lo, int hi) {
  if (!obj.isMember(member)) return def;
  const Json::Value& v = obj[member];
  if (!v.isInt() || v.asInt() < lo || v.asInt() > hi)
    throw BadMember{Join(where, member), "expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi)};
  return v.asInt();
}

std::string Text(const Json::Value& obj, const char* member, const std::string& where, size_t maxLen) {
  if (!obj.isMember(member)) return std::string();
  const Json::Value& v = obj[member];
  if (!v.isString()) throw BadMember{Join(where, member), "expected a text"};
  std::string s = v.asString();
  if (s.size() > maxLen) throw BadMember{Join(where, member), "longer than " + std::to_string(maxLen) + " bytes"};
  return s;
}

std::vector<int> Ints(const Json::Value& obj, const char* member, const std::string& where, int lo, int hi) {
  std::vector<int> out;
  if (!obj.isMember(member)) return out;
  const Json::Value& v = obj[member];
  if (!v.isArray()) throw BadMember{Join(where, member), "expected an array of integers"};
  for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
    if (!v[i].isInt() || v[i].asInt() < lo || v[i].asInt() > hi)
      throw BadMember{Join(where, member) + "[" + std::to_string(i) + "]",
                      "expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi)};
    out.push_back(v[i].asInt());
  }
  return out;
}

std::vector<std::string> Texts(const Json::Value& v, const std::string& where, size_t maxLen, size_t maxCount) {
  if (!v.isArray() || v.size() > maxCount)
    throw BadMember{where, "expected an array of at most " + std::to_string(maxCount) + " texts"};
  std::vector<std::string> out;
  for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
    if (!v[i].isString() || v[i].asString().size() > maxLen)
      throw BadMember{where + "[" + std::to_string(i) + "]", "expected a text of at most " + std::to_string(maxLen) +
                                                               " bytes"};
    out.push_back(v[i].asString());
  }
  return out;
}

// "YYYY-MM-DD hh:mm:ss"
void ReadLogTime(const std::string& text, const std::string& where, DeviceLogEntry& e) {
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &e.year, &e.month, &e.day, &e.hour, &e.minute,
                  &e.second) != 6)
    throw BadMember{where, "expected \"YYYY-MM-DD hh:mm:ss\""};
}

template <class T>
void PutSize(std::vector<uint8_t>& bytes, size_t size) {
  bytes.assign(size, 0);
  uint32_t s = static_cast<uint32_t>(size);
  std::memcpy(bytes.data(), &s, 4);
}

void PutInt(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
  std::memcpy(bytes.data() + offset, &value, 4);
}

void PutText(std::vector<uint8_t>& bytes, size_t offset, size_t field, const std::string& text) {
  std::memcpy(bytes.data() + offset, text.data(), std::min(text.size(), field - 1));
}

// A device keeps the texts of its fixed records in the local code page (936);
// the fleet file gives them in UTF-8. A text it cannot convert stays as given.
std::string LocalText(const std::string& utf8) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return utf8;
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* to = &out[0];
  size_t outLeft = out.size();
  const size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1)) return utf8;
  out.resize(out.size() - outLeft);
  return out;
}

void PutLocalText(std::vector<uint8_t>& bytes, size_t offset, size_t field, const std::string& utf8) {
  const std::string text = LocalText(utf8);
  size_t n = 0;
  // Cut between characters: a byte from 0x81 on leads two.
  while (n < text.size()) {
    const size_t width = static_cast<unsigned char>(text[n]) >= 0x81 ? 2 : 1;
    if (n + width > field - 1) break;
    n += width;
  }
  std::memcpy(bytes.data() + offset, text.data(), n);
}

int32_t SecondInt(const void* buffer, uint32_t size) {
  int32_t v = 0;
  if (buffer && size >= 8) std::memcpy(&v, static_cast<const uint8_t*>(buffer) + 4, 4);
  return v;
}

bool IsProfileCommand(int number) {
  return number == CORVA_COMMAND_VIDEOIN_COLOR || number == CORVA_COMMAND_VIDEOIN_BACKLIGHT ||
         number == CORVA_COMMAND_VIDEOIN_DAYNIGHT;
}

bool IsPictureCommand(int number) {
  return number == CORVA_COMMAND_VIDEOIN_SWITCH_MODE || IsProfileCommand(number) ||
         number == CORVA_COMMAND_OSD_CHANNEL_TITLE || number == CORVA_COMMAND_OSD_TIME_TITLE ||
         number == CORVA_COMMAND_OSD_GPS_TITLE;
}


size_t PictureRecordSize(int number) {
  switch (number) {
  case CORVA_COMMAND_VIDEOIN_SWITCH_MODE: return 32;
  case CORVA_COMMAND_VIDEOIN_COLOR: return 64;
  case CORVA_COMMAND_VIDEOIN_BACKLIGHT: return 40;
  case CORVA_COMMAND_VIDEOIN_DAYNIGHT: return 20;
  case CORVA_COMMAND_OSD_CHANNEL_TITLE: return 60;
  case CORVA_COMMAND_OSD_TIME_TITLE: return 64;
  default: return 8;
  }
}

} // namespace

bool CFleetSession::Read(const Json::Value& dev, const std::string& where, MadeOnWrite<SessionData>& data,
                         std::string& errorWhere, std::string& errorWhat) {
  // Each member is written only when the device sets it: most devices set
  // none, and their session part is never made.
  try {
    if (dev.isMember("doors")) data.Edit().doors = Int(dev, "doors", where, 0, 0, 1024);
    if (dev.isMember("alarmSlots")) {
      const Json::Value& s = dev["alarmSlots"];
      std::string w = Join(where, "alarmSlots");
      if (!s.isObject()) throw BadMember{w, "expected an object"};
      SessionData& d = data.Edit();
      d.hasAlarmSlots = true;
      d.inputSlotsInUse = Int(s, "inputs", w, 0, 0, 1024);
      d.outputSlotsInUse = Int(s, "outputs", w, 0, 0, 1024);
    }
    if (dev.isMember("mcuVersions"))
      data.Edit().mcuVersions = Texts(dev["mcuVersions"], Join(where, "mcuVersions"), 31, 64);
    if (dev.isMember("webVersion") || dev.isMember("securityBaseline")) {
      SessionData& d = data.Edit();
      d.webVersion = Text(dev, "webVersion", where, 15);
      d.securityBaseline = Text(dev, "securityBaseline", where, 63);
      d.hasSoftwareVersion = true;
    }
    if (dev.isMember("cellular")) {
      const Json::Value& c = dev["cellular"];
      std::string w = Join(where, "cellular");
      if (!c.isObject()) throw BadMember{w, "expected an object"};
      SessionData& d = data.Edit();
      d.hasCellular = true;
      d.cellular = c;
      Int(c, "enable", w, 0, 0, 1);
      Int(c, "dial", w, 0, 0, 1);
      Int(c, "authMode", w, 0, 0, 2);
      Int(c, "netType", w, 0, 0, 16);
      Text(c, "apn", w, 31);
      Text(c, "dialNumber", w, 31);
      Text(c, "user", w, 63);
      Text(c, "password", w, 63);
      if (c.isMember("netTypes")) {
        const Json::Value& lists = c["netTypes"];
        if (!lists.isArray() || lists.size() > 63) throw BadMember{Join(w, "netTypes"), "expected at most 63 lists"};
        for (Json::ArrayIndex i = 0; i < lists.size(); ++i)
          d.netTypes.push_back(Texts(lists[i], Join(w, "netTypes") + "[" + std::to_string(i) + "]", 63, 79));
      }
    }
    if (dev.isMember("logs")) {
      const Json::Value& logs = dev["logs"];
      if (!logs.isArray()) throw BadMember{Join(where, "logs"), "expected an array"};
      SessionData& d = data.Edit();
      for (Json::ArrayIndex i = 0; i < logs.size(); ++i) {
        std::string w = Join(where, "logs") + "[" + std::to_string(i) + "]";
        if (!logs[i].isObject()) throw BadMember{w, "expected an object"};
        DeviceLogEntry e;
        ReadLogTime(Text(logs[i], "time", w, 19), Join(w, "time"), e);
        e.user = Text(logs[i], "user", w, 31);
        e.type = Text(logs[i], "type", w, 127);
        e.message = Text(logs[i], "message", w, 1023);
        d.logs.push_back(e);
      }
    }
    if (dev.isMember("files")) {
      const Json::Value& files = dev["files"];
      if (!files.isObject()) throw BadMember{Join(where, "files"), "expected an object"};
      SessionData& d = data.Edit();
      for (const std::string& name : files.getMemberNames()) {
        if (!files[name].isString()) throw BadMember{Join(Join(where, "files"), name), "expected a text"};
        d.files[name] = files[name].asString();
      }
    }
    if (dev.isMember("filePackingReads")) {
      const Json::Value& reads = dev["filePackingReads"];
      if (!reads.isInt() || reads.asInt() < 0 || reads.asInt() > 1000)
        throw BadMember{Join(where, "filePackingReads"), "expected an integer 0..1000"};
      data.Edit().filePackingReads = reads.asInt();
    }
    if (dev.isMember("channelStates")) data.Edit().channelStates = Ints(dev, "channelStates", where, 0, 5);
    if (dev.isMember("focusPeaks")) data.Edit().focusPeaks = Ints(dev, "focusPeaks", where, 0, 1 << 30);
    if (dev.isMember("audioFrequencies")) {
      std::vector<int> frequencies = Ints(dev, "audioFrequencies", where, 0, 192000);
      if (frequencies.size() > 64) throw BadMember{Join(where, "audioFrequencies"), "more than 64 entries"};
      data.Edit().audioFrequencies = std::move(frequencies);
    }
    if (dev.isMember("audioFormats")) {
      const Json::Value& formats = dev["audioFormats"];
      const std::string w = Join(where, "audioFormats");
      if (!formats.isArray() || formats.size() > 64) throw BadMember{w, "expected an array of at most 64 entries"};
      SessionData& d = data.Edit();
      d.audioFormats.clear();
      for (Json::ArrayIndex i = 0; i < formats.size(); ++i) {
        const std::string e = w + "[" + std::to_string(i) + "]";
        if (!formats[i].isObject()) throw BadMember{e, "expected an object"};
        d.audioFormats.emplace_back(Int(formats[i], "format", e, 0, 0, 255),
                                    Int(formats[i], "frequency", e, 0, 0, 192000));
      }
    }
    if (dev.isMember("maxSvcLayers")) data.Edit().maxSvcLayers = Int(dev, "maxSvcLayers", where, 0, 0, 16);
    return true;
  } catch (const BadMember& e) {
    errorWhere = e.where;
    errorWhat = e.what;
    return false;
  }
}

std::string SessionRecordKey(RecordKind kind, int number, int channel, const void* buffer, uint32_t size) {
  std::string key = std::to_string(number) + "/" + std::to_string(channel);
  if (kind == RecordKind::Command && IsProfileCommand(number)) key += "/" + std::to_string(SecondInt(buffer, size));
  return key;
}

bool SessionDefaultRecord(const VirtualDevice& dev, RecordKind kind, int number, int channel, const void* buffer,
                          uint32_t size, std::vector<uint8_t>& bytes) {
  if (BatchDefaultRecord(kind, number, channel, bytes)) return true;
  bool hasChannel = channel >= 0 && channel < dev.videoInputs;
  if (kind == RecordKind::Command && IsPictureCommand(number) && hasChannel) {
    PutSize<int>(bytes, PictureRecordSize(number));
    if (IsProfileCommand(number)) PutInt(bytes, 4, SecondInt(buffer, size));
    if (number == CORVA_COMMAND_OSD_CHANNEL_TITLE || number == CORVA_COMMAND_OSD_TIME_TITLE) PutInt(bytes, 4, 1);
    // Brightness, contrast, saturation and gamma start where the device's defaults are.
    if (number == CORVA_COMMAND_VIDEOIN_COLOR)
      for (size_t word = 2; word <= 5; ++word) PutInt(bytes, 4 * word, 50);
    if (number == CORVA_COMMAND_VIDEOIN_SWITCH_MODE) {
      PutInt(bytes, 8, 6);  // day from 06:00:00
      PutInt(bytes, 20, 18); // to 18:00:00
    }
    return true;
  }
  if (kind == RecordKind::Command && number == 1604 && dev.session->hasCellular) {
    const Json::Value& c = dev.session->cellular;
    PutSize<int>(bytes, sizeof(NET_CELLULAR_CFG));
    PutInt(bytes, offsetof(NET_CELLULAR_CFG, bEnable), c.get("enable", 0).asInt());
    PutLocalText(bytes, offsetof(NET_CELLULAR_CFG, szAPN), 32, c.get("apn", "").asString());
    PutInt(bytes, offsetof(NET_CELLULAR_CFG, emAuthMode), c.get("authMode", 0).asInt());
    PutLocalText(bytes, offsetof(NET_CELLULAR_CFG, szUserName), 64, c.get("user", "").asString());
    PutLocalText(bytes, offsetof(NET_CELLULAR_CFG, szPassword), 64, c.get("password", "").asString());
    PutInt(bytes, offsetof(NET_CELLULAR_CFG, emNetType), c.get("netType", 0).asInt());
    PutLocalText(bytes, offsetof(NET_CELLULAR_CFG, szDialNumber), 32, c.get("dialNumber", "").asString());
    PutInt(bytes, offsetof(NET_CELLULAR_CFG, bDial), c.get("dial", 0).asInt());
    return true;
  }
  if (kind == RecordKind::DevConfig && number == CORVA_DEVCONFIG_TIME) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    bytes.assign(sizeof(NET_DEVICE_TIME), 0);
    NET_DEVICE_TIME t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec};
    std::memcpy(bytes.data(), &t, sizeof(t));
    return true;
  }
  if (kind == RecordKind::DevConfig && number == CORVA_DEVCONFIG_WATERMARK && hasChannel) {
    PutSize<int>(bytes, sizeof(NETDEV_WATERMARK_CFG));
    return true;
  }
  if (kind == RecordKind::State && number == CORVA_STATE_DSP_ENCODECAP && dev.videoInputs > 0) {
    bytes.assign(sizeof(NETDEV_DSP_ENCODECAP), 0);
    NETDEV_DSP_ENCODECAP cap{};
    cap.dwVideoStandardMask = 3;
    cap.wMaxSupportChannel = static_cast<uint16_t>(dev.videoInputs);
    std::memcpy(bytes.data(), &cap, sizeof(cap));
    return true;
  }
  if (kind == RecordKind::State && number == CORVA_STATE_DEVICE_TYPE) {
    bytes.assign(64, 0);
    PutText(bytes, 0, 64, dev.deviceType);
    return true;
  }
  return false;
}

} // namespace corvalink
