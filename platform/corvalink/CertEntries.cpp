// Certificate entry points and the command-9001 GB28181 record of the virtual
// devices. A device keeps every certificate and revocation list it received,
// answers its fleet's certificate error when it has one, and makes a signing
// request of its own text from the fields it is sent.
#include "corvalink/CorvaCert.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/DeviceService.h"
#include "corvalink/LinkCore.h"
#include "corvalink/VirtualDevice.h"
#include "corvalink/corvalink.h"

#include <algorithm>
#include <cstring>
#include <string>


using corvalink::CLinkCore;
using corvalink::VirtualDevice;

namespace {

// The limit is 1048576 bytes and is itself allowed: Receive refuses only what is longer, before
// the device is called.
const uint32_t kMaxCertificate = 1u << 20;

// strnlen stops at max, so a field filled to its last byte without a closing zero is not read past
// its end.
std::string Fixed(const char* text, size_t max) { return std::string(text, strnlen(text, max)); }

// Cuts the text to width - 1 bytes and zeroes the rest, so the field always ends in a zero and
// keeps nothing of its old content. With width 24, a text of 30 characters leaves 23. The width
// must be at least 1, or width - 1 wraps round.
void Put(char* field, size_t width, const std::string& text) {
  std::memset(field, 0, width);
  std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

// An error code as a number or a "0x..." text; false when it is neither.
bool ReadCode(const Json::Value& value, uint32_t& code) {
  // An absent member counts as valid and leaves code as it was, so the caller's own default
  // stands.
  if (value.isNull()) return true;
  if (value.isUInt()) {
    code = value.asUInt();
    return true;
  }
  if (!value.isString()) return false;
  try {
    size_t used = 0;
    // Base 0 lets the prefix choose: "0x10" gives 16, "16" gives 16 and "010" is octal 8. An empty
    // text or one without digits throws and ends in the catch below.
    const unsigned long parsed = std::stoul(value.asString(), &used, 0);
    // used is where the parse stopped, so "12ab" (2 of 4 characters read) is refused; so is a
    // value that does not fit in 32 bits.
    if (used != value.asString().size() || parsed > 0xFFFFFFFFul) return false;
    code = static_cast<uint32_t>(parsed);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Each byte is xored in before the multiplication, which wraps modulo 2^64, so the order of the
// bytes counts as well as their values. CertDescribeState shows the result in place of the data.
uint64_t Fnv(const std::string& data) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : data) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// The order is shared: FillServer and StoreServer pair these names by index with their texts and
// widths arrays. A name added or moved here must be added or moved in both of them.
const char* const kGbTexts[] = {"sipSvrId", "domain",   "sipSvrIp",     "deviceId",
                                "password", "civilCode", "intervideoID"};

// A server of the fleet: texts, whole numbers and entry lists where named.
bool ServerValid(const Json::Value& s, std::string& where, std::string& what) {
  if (!s.isObject()) {
    what = "expected an object";
    return false;
  }
  for (const char* name : kGbTexts)
    if (s.isMember(name) && !s[name].isString()) {
      where += std::string(".") + name;
      what = "expected a text";
      return false;
    }
  for (const char* name : {"enable", "localSipPort", "sipSvrPort", "regExpires", "keepAliveCircle", "maxTimeoutTimes"})
    if (s.isMember(name) && !s[name].isInt()) {
      where += std::string(".") + name;
      what = "expected an integer";
      return false;
    }
  for (const char* name : {"channels", "alarms", "audioOutputs"}) {
    if (!s.isMember(name)) continue;
    const Json::Value& list = s[name];
    bool ok = list.isArray();
    // The loop ends at the first bad entry because ok is part of its condition; when the member is
    // no array, it does not run at all.
    for (Json::ArrayIndex i = 0; ok && i < list.size(); ++i)
      ok = list[i].isObject() && (!list[i].isMember("id") || list[i]["id"].isString()) &&
           (!list[i].isMember("alarmLevel") || list[i]["alarmLevel"].isInt());
    if (!ok) {
      where += std::string(".") + name;
      what = "expected an array of {\"id\": text, \"alarmLevel\": integer}";
      return false;
    }
  }
  return true;
}

// One server block to or from the device's JSON form.
void FillServer(const Json::Value& s, NET_GB28181_EX_SERVER& block) {
  block.nEnable = s.get("enable", 0).asInt();
  char* texts[] = {block.szSipSvrId, block.szDomain,    block.szSipSvrIp,    block.szDeviceId,
                   block.szPassword, block.szCivilCode, block.szIntervideoID};
  // One width for each text, in the order of kGbTexts; the field pointers in texts carry no size,
  // so a wrong number here would let Put write past a field.
  const size_t widths[] = {24, 128, 128, 24, 24, 24, 24};
  for (size_t i = 0; i < 7; ++i) Put(texts[i], widths[i], s.get(kGbTexts[i], "").asString());
  block.nLocalSipPort = static_cast<uint16_t>(s.get("localSipPort", 5060).asInt());
  block.nSipSvrPort = static_cast<uint16_t>(s.get("sipSvrPort", 5060).asInt());
  block.nRegExpires = s.get("regExpires", 3600).asInt();
  block.nKeepAliveCircle = s.get("keepAliveCircle", 60).asInt();
  block.nMaxTimeoutTimes = s.get("maxTimeoutTimes", 3).asInt();
  // Copies as many entries as both sides have and returns that number. With room for 4 and 2
  // entries in the device it returns 2 and leaves the last two slots untouched; with 6 in the
  // device it returns 4. A null array gives 0.
  auto entries = [](const Json::Value& list, NET_GB28181_EX_ENTRY* out, int32_t room) {
    int32_t n = 0;
    for (; out && n < room && n < static_cast<int32_t>(list.size()); ++n) {
      Put(out[n].szID, sizeof out[n].szID, list[n].get("id", "").asString());
      out[n].nAlarmLevel = list[n].get("alarmLevel", 0).asInt();
    }
    return n;
  };
  block.nChannelReturned = entries(s["channels"], block.pChannels, block.nChannelCount);
  block.nAlarmReturned = entries(s["alarms"], block.pAlarms, block.nAlarmCount);
  // The same rule as for channels and alarms, written out because the audio entries are of another
  // type and take only an id.
  int32_t n = 0;
  const Json::Value& audio = s["audioOutputs"];
  for (; block.pAudioOutputs && n < block.nAudioOutputCount && n < static_cast<int32_t>(audio.size()); ++n)
    Put(block.pAudioOutputs[n].szID, sizeof block.pAudioOutputs[n].szID, audio[n].get("id", "").asString());
  block.nAudioOutputReturned = n;
}

// The reverse of FillServer. Scalars and texts are overwritten whole, so a zero or an empty text
// in block replaces the device's value and does not mean "leave unchanged".
void StoreServer(const NET_GB28181_EX_SERVER& block, Json::Value& s) {
  s["enable"] = block.nEnable;
  const char* texts[] = {block.szSipSvrId, block.szDomain,    block.szSipSvrIp,    block.szDeviceId,
                         block.szPassword, block.szCivilCode, block.szIntervideoID};
  const size_t widths[] = {24, 128, 128, 24, 24, 24, 24};
  for (size_t i = 0; i < 7; ++i) s[kGbTexts[i]] = Fixed(texts[i], widths[i]);
  s["localSipPort"] = block.nLocalSipPort;
  s["sipSvrPort"] = block.nSipSvrPort;
  s["regExpires"] = block.nRegExpires;
  s["keepAliveCircle"] = block.nKeepAliveCircle;
  s["maxTimeoutTimes"] = block.nMaxTimeoutTimes;
  // The entries sent replace the device's first ones; it keeps the rest.
  auto entries = [](const NET_GB28181_EX_ENTRY* in, int32_t count, Json::Value& list) {
    if (!list.isArray()) list = Json::Value(Json::arrayValue);
    // The device's own list sets the upper limit and does not grow: with 2 channels in the device
    // and 3 sent, the first two are rewritten and the third is dropped. A newly added server has
    // empty lists, so it takes no entries.
    for (int32_t n = 0; in && n < count && n < static_cast<int32_t>(list.size()); ++n) {
      list[n]["id"] = Fixed(in[n].szID, sizeof in[n].szID);
      list[n]["alarmLevel"] = in[n].nAlarmLevel;
    }
  };
  entries(block.pChannels, block.nChannelCount, s["channels"]);
  entries(block.pAlarms, block.nAlarmCount, s["alarms"]);
  Json::Value& audio = s["audioOutputs"];
  if (!audio.isArray()) audio = Json::Value(Json::arrayValue);
  for (int32_t n = 0; block.pAudioOutputs && n < block.nAudioOutputCount && n < static_cast<int32_t>(audio.size());
       ++n)
    audio[n]["id"] = Fixed(block.pAudioOutputs[n].szID, sizeof block.pAudioOutputs[n].szID);
}

// The caller's arrays must be there for the counts it gives.
bool ArraysGiven(const NET_GB28181_EX_CFG& cfg) {
  if (cfg.nServerCount < 0 || cfg.nServerCount > 2) return false;
  for (int32_t i = 0; i < cfg.nServerCount; ++i) {
    const NET_GB28181_EX_SERVER& s = cfg.stuServers[i];
    if (s.nChannelCount < 0 || s.nAlarmCount < 0 || s.nAudioOutputCount < 0) return false;
    if ((s.nChannelCount && !s.pChannels) || (s.nAlarmCount && !s.pAlarms) ||
        (s.nAudioOutputCount && !s.pAudioOutputs))
      return false;
  }
  return true;
}

// The answer returns a CORVA_ code for the device's side of the call, CORVA_OK when it worked;
// parameter errors are set in err by the callers before they get here.
int32_t CallDev(int32_t handle, int32_t waitMs, uint32_t& err, const std::function<uint32_t(VirtualDevice&)>& answer) {
  return CLinkCore::Instance().CallDevice(handle, waitMs, err, answer);
}

// The device keeps what it received (a revocation list as kind 0), or
// answers its fleet's certificate error.
int32_t Receive(int32_t handle, int32_t waitMs, uint32_t& err, int kind, const char* data, uint32_t length,
                const std::string& user) {
  // Null data passes here when length is 0; that case goes on to the device and gets its own error
  // there.
  if (length > kMaxCertificate || (length && !data)) {
    err = CORVA_ERR_ILLEGAL_PARAM;
    return 0;
  }
  return CallDev(handle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
    // Tested before importError, so an empty file gives the same answer whether or not the device
    // is set to fail.
    if (length == 0) return CORVA_ERR_CERT_NO_FILE;
    if (dev.cert->importError) return dev.cert->importError;
    VirtualDevice::Cert::Item item;
    item.kind = kind;
    // Copied by length and not as a C string, so binary data with zero bytes is kept whole.
    item.data.assign(data, length);
    item.user = user;
    // The content is not parsed and not compared with earlier items: the same certificate sent
    // twice is listed twice. Changes to cert go through Edit(), while plain reads use ->.
    dev.cert.Edit().received.push_back(std::move(item));
    return CORVA_OK;
  });
}

// Fills in what is the same for the entries here: an empty text and channel -1. The callers work
// out command and size before work has checked the pointers, which is why they test in or out for
// null in the argument list.
int32_t Logged(const char* entry, int32_t handle, int32_t command, uint32_t size, int32_t waitMs,
               const std::function<int32_t(uint32_t&)>& work) {
  return corvalink::RunLoggedCall(entry, handle, std::string(), command, -1, size, waitMs, work);
}

} // namespace

namespace corvalink {

// Reads both optional parts of a device's fleet entry into cert. An absent part leaves its fields
// alone. False means errWhere and errWhat name the fault; on true they have no meaning, as
// errWhere is also used to build the path of each server under test.
bool CertFleetRead(const Json::Value& dev, const std::string& where, VirtualDevice::Cert& cert, std::string& errWhere,
                   std::string& errWhat) {
  const std::string w = where + ".certService";
  const Json::Value& service = dev["certService"];
  if (!service.isNull()) {
    if (!service.isObject()) {
      errWhere = w;
      errWhat = "expected an object";
      return false;
    }
    const Json::Value& version = service["versionText"];
    if (!version.isNull() && (!version.isString() || version.asString().size() > 15)) {
      errWhere = w + ".versionText";
      errWhat = "expected a text of at most 15 characters";
      return false;
    }
    // An absent version becomes an empty text, which NetGetVersionText answers with
    // CORVA_ERR_NOT_SUPPORTED.
    cert.versionText = version.asString();
    for (const char* member : {"importError", "exportError"}) {
      uint32_t& code = std::string(member) == "importError" ? cert.importError : cert.exportError;
      if (!ReadCode(service[member], code)) {
        errWhere = w + "." + member;
        errWhat = "expected an error code";
        return false;
      }
    }
  }
  const Json::Value& gb = dev["gb28181Ex"];
  if (!gb.isNull()) {
    // CertSetGbEx relies on this check: it appends to "servers" and indexes it without testing
    // that it is an array.
    if (!gb.isObject() || !gb["servers"].isArray()) {
      errWhere = where + ".gb28181Ex";
      errWhat = "expected an object with an array \"servers\"";
      return false;
    }
    for (Json::ArrayIndex i = 0; i < gb["servers"].size(); ++i) {
      errWhere = where + ".gb28181Ex.servers[" + std::to_string(i) + "]";
      if (!ServerValid(gb["servers"][i], errWhere, errWhat)) return false;
    }
    // Stored only after every server has passed, so gbEx is either null, for a device without this
    // record, or fully checked.
    cert.gbEx = gb;
  }
  return true;
}

// Lists the items in the order they arrived. The data itself is left out; its size and hash are
// enough to tell whether a file came through unchanged.
void CertDescribeState(const VirtualDevice& dev, Json::Value& state) {
  Json::Value list(Json::arrayValue);
  for (const auto& item : dev.cert->received) {
    Json::Value entry;
    entry["kind"] = item.kind;
    entry["size"] = static_cast<Json::UInt64>(item.data.size());
    // Written as a decimal text because a JSON reader that holds numbers as doubles would round
    // values above 2^53.
    entry["hash"] = std::to_string(Fnv(item.data));
    if (!item.user.empty()) entry["user"] = item.user;
    list.append(entry);
  }
  state["certificates"] = list;
  state["certRequests"] = dev.cert->requests;
  if (!dev.cert->gbEx.isNull()) state["gb28181Ex"] = dev.cert->gbEx;
}

int32_t CertGetGbEx(int32_t handle, int32_t channel, void* record, uint32_t size, int32_t waitMs) {
  return Logged("NetGetConfigByCommand", handle, CORVA_COMMAND_GB28181_EX, size, waitMs, [&](uint32_t& err) -> int32_t {
    auto* cfg = static_cast<NET_GB28181_EX_CFG*>(record);
    // The size passed in and the record's own dwSize must both match, and this comes before
    // ArraysGiven, which already reads the record.
    if (!cfg || size != sizeof(*cfg) || cfg->dwSize != sizeof(*cfg) || channel != -1 || !ArraysGiven(*cfg)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return CLinkCore::Instance().CallDevice(handle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
      if (dev.cert->gbEx.isNull()) return CORVA_ERR_NOT_SUPPORTED;
      const Json::Value& servers = dev.cert->gbEx["servers"];
      // The caller's count decides how many blocks are filled. With nServerCount 2 and one server
      // in the device, the second block gets FillServer's defaults.
      for (int32_t i = 0; i < cfg->nServerCount; ++i)
        FillServer(i < static_cast<int32_t>(servers.size()) ? servers[i] : Json::Value(Json::objectValue),
                   cfg->stuServers[i]);
      return CORVA_OK;
    });
  });
}

int32_t CertSetGbEx(int32_t handle, int32_t channel, const void* record, uint32_t size, int32_t waitMs) {
  return Logged("NetSetConfigByCommand", handle, CORVA_COMMAND_GB28181_EX, size, waitMs, [&](uint32_t& err) -> int32_t {
    const auto* cfg = static_cast<const NET_GB28181_EX_CFG*>(record);
    if (!cfg || size != sizeof(*cfg) || cfg->dwSize != sizeof(*cfg) || channel != -1 || !ArraysGiven(*cfg)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return CLinkCore::Instance().CallDevice(handle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
      // Tested before Edit(), since writing to a null gbEx would create the record on a device
      // that does not have it.
      if (dev.cert->gbEx.isNull()) return CORVA_ERR_NOT_SUPPORTED;
      Json::Value& servers = dev.cert.Edit().gbEx["servers"];
      // Missing servers are appended as empty objects up to index i, then filled. Servers past
      // nServerCount stay as they are, so a count of 0 succeeds and changes nothing.
      for (int32_t i = 0; i < cfg->nServerCount; ++i) {
        while (static_cast<int32_t>(servers.size()) <= i) servers.append(Json::Value(Json::objectValue));
        StoreServer(cfg->stuServers[i], servers[i]);
      }
      return CORVA_OK;
    });
  });
}

} // namespace corvalink

extern "C" {

int32_t NetExportCertRequest(int32_t loginHandle, const NET_IN_EXPORT_CERT_REQUEST* in,
                             NET_OUT_EXPORT_CERT_REQUEST* out, int32_t waitMs) {
  return Logged("NetExportCertRequest", loginHandle, 0, in ? in->dwSize : 0, waitMs, [&](uint32_t& err) -> int32_t {
    if (!in || !out || in->dwSize != sizeof(*in) || out->dwSize != sizeof(*out) || in->nKind != 2) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
      // The device's set error is answered before out is written and before the request is
      // counted.
      if (dev.cert->exportError) return dev.cert->exportError;
      // The fields stand as readable text between the PEM markers, not as an encoded request:
      // country "DE" gives a body that begins "C=DE/ST=".
      const std::string text = "-----BEGIN CERTIFICATE REQUEST-----\nC=" + Fixed(in->szCountry, 4) +
                               "/ST=" + Fixed(in->szIdPart1, 64) + "/L=" + Fixed(in->szIdPart2, 64) +
                               "/O=" + Fixed(in->szIdPart3, 64) + "/SN=" + dev.serialNumber +
                               (in->nPrivate ? "/private" : "/public") + "\n-----END CERTIFICATE REQUEST-----\n";
      std::memset(out->szData, 0, sizeof(out->szData));
      // A text longer than szData is cut to fit. The caller should go by nDataLength, as a text
      // that fills the buffer leaves no closing zero.
      out->nDataLength = static_cast<uint32_t>(std::min(text.size(), sizeof(out->szData)));
      std::memcpy(out->szData, text.data(), out->nDataLength);
      ++dev.cert.Edit().requests;
      return CORVA_OK;
    });
  });
}

int32_t NetImportCertificate(int32_t loginHandle, const NET_IN_IMPORT_CERTIFICATE* in,
                             NET_OUT_IMPORT_CERTIFICATE* out, int32_t waitMs) {
  return Logged("NetImportCertificate", loginHandle, in ? in->nKind : 0, in ? in->nDataLength : 0, waitMs,
                [&](uint32_t& err) -> int32_t {
                  // Read with a null test because it is evaluated before in itself is checked on
                  // the next line.
                  const int kind = in ? in->nKind : 0;
                  if (!in || !out || in->dwSize != sizeof(*in) || out->dwSize != sizeof(*out) ||
                      (kind != CORVA_CERT_CA && kind != CORVA_CERT_USER && kind != CORVA_CERT_IDENTIFICATION &&
                       kind != CORVA_CERT_ENCRYPTION && kind != CORVA_CERT_REMOTE)) {
                    err = CORVA_ERR_ILLEGAL_PARAM;
                    return 0;
                  }
                  // Only a user certificate carries a name; for the other kinds it stays empty,
                  // and CertDescribeState then leaves "user" out.
                  const std::string user = kind == CORVA_CERT_USER ? Fixed(in->szUserName, sizeof(in->szUserName)) : "";
                  return Receive(loginHandle, waitMs, err, kind, in->pData, in->nDataLength, user);
                });
}

int32_t NetImportRevocationList(int32_t loginHandle, const NET_IN_IMPORT_CRL* in, NET_OUT_IMPORT_CRL* out,
                                int32_t waitMs) {
  return Logged("NetImportRevocationList", loginHandle, 0, in ? in->nDataLength : 0, waitMs,
                [&](uint32_t& err) -> int32_t {
                  if (!in || !out || in->dwSize != sizeof(*in) || out->dwSize != sizeof(*out)) {
                    err = CORVA_ERR_ILLEGAL_PARAM;
                    return 0;
                  }
                  // Kind 0 marks the item as a revocation list in the same received list as the
                  // certificates; size limits and the importError answer are those of Receive.
                  return Receive(loginHandle, waitMs, err, 0, in->pData, in->nDataLength, std::string());
                });
}

int32_t NetGetVersionText(int32_t loginHandle, const NET_IN_VERSION_TEXT* in, NET_OUT_VERSION_TEXT* out,
                          int32_t waitMs) {
  return Logged("NetGetVersionText", loginHandle, in ? in->nKind : 0, out ? out->dwSize : 0, waitMs,
                [&](uint32_t& err) -> int32_t {
                  if (!in || !out || in->dwSize != sizeof(*in) || out->dwSize != sizeof(*out) || in->nKind != 1) {
                    err = CORVA_ERR_ILLEGAL_PARAM;
                    return 0;
                  }
                  return CallDev(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                    // An empty text means the fleet entry gave no version, and out is then left
                    // untouched.
                    if (dev.cert->versionText.empty()) return CORVA_ERR_NOT_SUPPORTED;
                    Put(out->szVersion, sizeof(out->szVersion), dev.cert->versionText);
                    return CORVA_OK;
                  });
                });
}

} // extern "C"
