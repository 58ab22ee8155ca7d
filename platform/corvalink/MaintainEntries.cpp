// Maintenance entry points: device time, reboots, restores, the server and
// video-standard records, the production definition and configuration
// packages. A reboot ends the device's logins and takes it off line for its
// reboot time; a restore brings the fleet file's configurations back.
#include "corvalink/CorvaMaintain.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/DeviceService.h"
#include "corvalink/JsonText.h"
#include "corvalink/LinkCore.h"
#include "corvalink/VirtualDevice.h"
#include "corvalink/corvalink.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>


using corvalink::CDeviceService;
using corvalink::CLinkCore;
using corvalink::RecordKind;
using corvalink::VirtualDevice;

namespace {

// Entry points here check their arguments, then hand a lambda to CLinkCore, which runs it on the
// login's device; Logged wraps that so the call is traced even when it is refused. The restore
// calls and the two JSON methods all end in RestoreConfigs, so they share one rule for what is
// kept and one counter. The record helpers convert between the device's own fields and the fixed
// structures, and the pack calls write and read the same JSON layout. The format text below is
// written by the export and demanded by the import, so changing it makes earlier packs unreadable.
const char* const kPackFormat = "corvalink-pack-1";

// What a restore that keeps the network leaves as it is.
const std::set<std::string>& NetworkNames() {
  // "Network" does double duty: RestoreConfigs also looks for it to decide whether the server
  // record survives.
  static const std::set<std::string> names = {"Network", "IPv6", "Multicast", "Web", "Https", "DVRIP",
                                              "WLan", "AccessPoint", "NetAccessPriority"};
  return names;
}

// Configurations back to the fleet file's values, except the names kept.
void RestoreConfigs(VirtualDevice& dev, const std::set<std::string>& keep) {
  // Values are replaced in place and no entry is added or removed. A name without a factory value
  // keeps what it has now. Nothing in these loops may call maintain.Edit(): making the part
  // between find and end would compare iterators of two different maps.
  for (auto& c : dev.configs) {
    if (keep.count(c.first)) continue;
    auto it = dev.maintain->factoryConfigs.find(c.first);
    if (it != dev.maintain->factoryConfigs.end()) c.second = it->second;
  }
  for (auto& c : dev.channelConfigs) {
    if (keep.count(c.first)) continue;
    auto it = dev.maintain->factoryChannelConfigs.find(c.first);
    if (it != dev.maintain->factoryChannelConfigs.end()) c.second = it->second;
  }
  // The fixed records written since go too (time, server, standard).
  if (!keep.count("Network") && dev.commandRecords.Made()) {
    // The Made() test comes first because Edit() would create the whole part just to erase nothing
    // from it.
    dev.commandRecords.Edit().erase(std::to_string(CORVA_COMMAND_SERVER_INFO));
  }
  // Counted on every pass, including a restore whose caller is told it timed out.
  // CorvaGetRestoreCount reads this.
  ++dev.maintain.Edit().restoreCount;
}

// Reads the size that callers store in the first four bytes of a structure. Null gives 0, so it
// can be called for the log line before the pointer has been checked.
uint32_t SizeOf(const void* record) {
  uint32_t size = 0;
  if (record) std::memcpy(&size, record, 4);
  return size;
}

// Fills in the fields that do not vary here: an empty name and channel 0. The lambdas capture
// locals by reference, which relies on the work being finished when this returns.
template <class F>
int32_t Logged(const char* entry, int32_t handle, int32_t command, uint32_t size, int32_t waitMs, F&& work) {
  return corvalink::RunLoggedCall(entry, handle, std::string(), command, 0, size, waitMs, work);
}

// A restore: the device restores, then reboots when asked; with the
// time-out fault it restores and drops the link, so the caller hears the
// time-out code.
int32_t Restore(const char* entry, int32_t handle, int32_t command, uint32_t size, int32_t waitMs, bool sizeOk,
                bool rebootAfter, const std::set<std::string>& keep) {
  return Logged(entry, handle, command, size, waitMs, [&](uint32_t& err) -> int32_t {
    if (!sizeOk) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    // With the time-out fault set, the configurations are already restored and the count raised
    // when the error is returned, so a failed result does not mean an unchanged device. The reboot
    // flag is then set even if rebootAfter is false.
    return CLinkCore::Instance().CallDeviceThenReboot(handle, waitMs, err, [&](VirtualDevice& dev, bool& reboot) {
      RestoreConfigs(dev, keep);
      reboot = rebootAfter || dev.maintain->restoreTimeout;
      return dev.maintain->restoreTimeout ? CORVA_ERR_TIMEOUT : CORVA_OK;
    });
  });
}

int32_t Reboot(const char* entry, int32_t handle, int32_t command, int32_t waitMs) {
  return Logged(entry, handle, command, 0, waitMs, [&](uint32_t& err) -> int32_t {
    return CLinkCore::Instance().CallDeviceThenReboot(handle, waitMs, err, [](VirtualDevice&, bool& reboot) {
      reboot = true;
      return CORVA_OK;
    });
  });
}

// Takes at most max characters, so a caller's buffer that lacks a terminator is not read past that
// length.
std::string Fixed(const char* text, size_t max) { return std::string(text, strnlen(text, max)); }

} // namespace

namespace corvalink {

bool MaintainKnowsRecord(RecordKind kind, int number) {
  return kind == RecordKind::Command &&
         (number == CORVA_COMMAND_SERVER_INFO || number == CORVA_COMMAND_VIDEO_STANDARD);
}

// Builds the structure from the device when asked for a record this part knows; for other records
// it returns false and leaves bytes untouched.
bool MaintainDefaultRecord(const VirtualDevice& dev, RecordKind kind, int number, std::vector<uint8_t>& bytes) {
  if (!MaintainKnowsRecord(kind, number)) return false;
  if (number == CORVA_COMMAND_SERVER_INFO) {
    NET_SERVER_INFO_CFG info{};
    info.dwSize = sizeof(info);
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&info);
    bytes.assign(p, p + sizeof(info));
    return true;
  }
  NET_VIDEO_STANDARD_CFG standard{};
  standard.dwSize = sizeof(standard);
  // The device holds 0 or 1 where the structure uses 1 or 2: a device value of 1 is reported as 2,
  // anything else as 1. MaintainRecordWritten applies the reverse.
  standard.nStandard = dev.videoStandard == 1 ? 2 : 1;
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&standard);
  bytes.assign(p, p + sizeof(standard));
  return true;
}

// Moves a written video standard into the device field. Writing 2 stores 1, which
// MaintainDefaultRecord turns back into 2. Another value, such as 3, leaves the field alone, yet
// the stored bytes are still erased. A buffer shorter than the structure is ignored before it is
// read.
void MaintainRecordWritten(VirtualDevice& dev, RecordKind kind, int number, const void* buffer, uint32_t size) {
  if (kind != RecordKind::Command || number != CORVA_COMMAND_VIDEO_STANDARD || size < sizeof(NET_VIDEO_STANDARD_CFG))
    return;
  NET_VIDEO_STANDARD_CFG standard;
  std::memcpy(&standard, buffer, sizeof(standard));
  if (standard.nStandard == 1 || standard.nStandard == 2) dev.videoStandard = standard.nStandard == 2 ? 1 : 0;
  // The standard lives in the device, not in the stored bytes.
  if (dev.commandRecords.Made()) dev.commandRecords.Edit().erase(std::to_string(number));
}

// The return value says whether the method belongs here, not whether it worked: bad parameters
// also return true, with the error in answer. It changes the device, so the caller must be allowed
// to write it.
bool MaintainHandleMethod(VirtualDevice& dev, const std::string& method, const Json::Value& params,
                          Json::Value& answer) {
  if (method == "configManager.restoreExcept") {
    // Indexing a JSON value that is not an object by name is an error in the library, hence the
    // isObject test. A missing name reads as null and fails the array test below.
    const Json::Value names = params.isObject() ? params["names"] : Json::Value();
    if (!names.isArray()) {
      answer["result"] = false;
      answer["error"]["code"] = -32602;
      answer["error"]["message"] = "params.names missing";
      return true;
    }
    std::set<std::string> keep;
    // Entries that are not strings are skipped. An empty array is valid and keeps nothing, so
    // everything with a factory value is restored.
    for (const Json::Value& n : names)
      if (n.isString()) keep.insert(n.asString());
    RestoreConfigs(dev, keep);
    answer["result"] = true;
    return true;
  }
  // Keeps the same names as NetResetDevice and does not look at params.
  if (method == "TrafficDeviceFunc.resetSystem") {
    RestoreConfigs(dev, NetworkNames());
    answer["result"] = true;
    return true;
  }
  return false;
}

int32_t QuerySoftwareVersion(int32_t loginHandle, void* in, void* out, int32_t waitMs) {
  return Logged("NetQueryDevInfo", loginHandle, CORVA_DEVINFO_SOFTWARE_VERSION, SizeOf(out), waitMs,
                [&](uint32_t& err) -> int32_t {
                  // The input structure only has to be present; its contents are not read. The
                  // output's size must match exactly, because the lambda writes at fixed places in
                  // it.
                  if (!in || !out || SizeOf(out) != sizeof(tagNET_OUT_GET_SOFTWAREVERSION_INFO)) {
                    err = CORVA_ERR_ILLEGAL_PARAM;
                    return 0;
                  }
                  return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
                    auto* record = static_cast<uint8_t*>(out);
                    // The version text starts right after the four-byte size. All 64 bytes are
                    // cleared and at most 63 copied, so a longer version is cut and still ends in
                    // a zero.
                    std::memset(record + 4, 0, 64);
                    std::memcpy(record + 4, dev.version.data(), std::min<size_t>(dev.version.size(), 63));
                    // Without a web version of its own, the device leaves the caller's
                    // szWebVersion bytes as they were.
                    if (dev.session->hasSoftwareVersion) {
                      auto* info = static_cast<tagNET_OUT_GET_SOFTWAREVERSION_INFO*>(out);
                      std::memset(info->szWebVersion, 0, sizeof(info->szWebVersion));
                      std::memcpy(info->szWebVersion, dev.session->webVersion.data(),
                                  std::min(dev.session->webVersion.size(), sizeof(info->szWebVersion) - 1));
                    }
                    return CORVA_OK;
                  });
                });
}

} // namespace corvalink

extern "C" {

int32_t NetSetDeviceTime(int32_t loginHandle, const NET_DEVICE_TIME* time) {
  return Logged("NetSetDeviceTime", loginHandle, 8, sizeof(NET_DEVICE_TIME), 0, [&](uint32_t& err) -> int32_t {
    // Checked before the device is called, so a refused time changes nothing on it and does not
    // wait for its answer.
    if (!time || time->month < 1 || time->month > 12 || time->day < 1 || time->day > 31 || time->hour < 0 ||
        time->hour > 23 || time->minute < 0 || time->minute > 59 || time->second < 0 || time->second > 59) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return CLinkCore::Instance().CallDevice(loginHandle, 0, err, [&](VirtualDevice& dev) {
      // The 8 is both the command in the log line and the number under which the record is stored.
      return CDeviceService::SetRecord(dev, RecordKind::DevConfig, 8, -1, time, sizeof(*time));
    });
  });
}

int32_t NetReboot(int32_t loginHandle) { return Reboot("NetReboot", loginHandle, 0, 0); }

int32_t NetControlDevice(int32_t loginHandle, int32_t action, void* param, int32_t waitMs) {
  if (action == CORVA_CONTROL_REBOOT) return Reboot("NetControlDevice", loginHandle, action, waitMs);
  if (action == CORVA_CONTROL_RESTORE_DEFAULT) {
    // The mask: all bits restore everything, 0 keeps the network settings.
    uint32_t mask = 0xFFFFFFFFu;
    // A null param is refused in Restore through sizeOk, so the preset mask is never acted on.
    // Only zero is special: a mask of 1 restores as much as all bits set.
    if (param) std::memcpy(&mask, param, 4);
    return Restore("NetControlDevice", loginHandle, action, 4, waitMs, param != nullptr, false,
                   mask == 0 ? NetworkNames() : std::set<std::string>());
  }
  // An unknown action is still logged, but fails without reaching the device.
  return Logged("NetControlDevice", loginHandle, action, 0, waitMs, [](uint32_t& err) {
    err = CORVA_ERR_NOT_SUPPORTED;
    return 0;
  });
}

int32_t NetRestoreDefaultsEx(int32_t loginHandle, const NET_IN_RESTORE_DEFAULT* in, NET_OUT_RESTORE_DEFAULT* out,
                             int32_t waitMs) {
  bool ok = in && out && in->dwSize == sizeof(*in) && out->dwSize == sizeof(*out);
  // The empty set keeps nothing, so network configurations and the server record go back too.
  // sizeof(*in) is not evaluated, so a null in is not dereferenced here.
  return Restore("NetRestoreDefaultsEx", loginHandle, 0, sizeof(*in), waitMs, ok, false, std::set<std::string>());
}

int32_t NetResetDevice(int32_t loginHandle, const NET_IN_RESET_SYSTEM* in, NET_OUT_RESET_SYSTEM* out,
                       int32_t waitMs) {
  // The null tests must stay first, since the size tests read through both pointers. An nType
  // other than 1 is refused as an illegal parameter.
  bool ok = in && out && in->dwSize == sizeof(*in) && out->dwSize == sizeof(*out) && in->nType == 1;
  return Restore("NetResetDevice", loginHandle, 0, sizeof(NET_IN_RESET_SYSTEM), waitMs, ok, false, NetworkNames());
}

int32_t NetGetProductionDefinition(int32_t loginHandle, tagNET_PRODUCTION_DEFNITION* info, int32_t waitMs) {
  return Logged("NetGetProductionDefinition", loginHandle, 0, SizeOf(info), waitMs, [&](uint32_t& err) -> int32_t {
    if (!info || info->dwSize != sizeof(*info)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
      // Clearing the structure also wipes the caller's dwSize, so it is set again afterwards. This
      // happens only once the device answers; a call that fails earlier leaves info as it was.
      std::memset(info, 0, sizeof(*info));
      info->dwSize = sizeof(*info);
      info->nVideoInChannel = dev.videoInputs;
      info->nAlarmIn = dev.alarmInputs;
      std::snprintf(info->szDeviceType, sizeof(info->szDeviceType), "%s", dev.model.c_str());
      info->byVideoStandards = static_cast<uint8_t>(dev.maintain->videoStandards);
      return CORVA_OK;
    });
  });
}

int32_t NetExportPackConfig(int32_t loginHandle, char* buffer, uint32_t bufferSize, uint32_t* returnedSize,
                            int32_t, int32_t waitMs) {
  return Logged("NetExportPackConfig", loginHandle, 0, bufferSize, waitMs, [&](uint32_t& err) -> int32_t {
    // Zeroed before the checks, so a caller that passed the pointer reads 0 after any failure.
    if (returnedSize) *returnedSize = 0;
    if (!buffer || bufferSize == 0 || !returnedSize) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
      Json::Value pack(Json::objectValue);
      pack["format"] = kPackFormat;
      pack["deviceType"] = dev.deviceType;
      pack["model"] = dev.model;
      pack["version"] = dev.version;
      // The "configs" key appears only if there is at least one configuration; the import accepts
      // a pack without it.
      for (const auto& c : dev.configs) pack["configs"][c.first] = c.second;
      for (const auto& c : dev.channelConfigs)
        for (const Json::Value& ch : c.second) pack["channelConfigs"][c.first].append(ch);
      std::string text = CDeviceService::Compact(pack);
      // An exact fit passes: 500 bytes go into a buffer of 500, while 501 fail with nothing
      // written. No terminator is added, so the caller must use the returned size.
      if (text.size() > bufferSize) return CORVA_ERR_BUFFER_TOO_SMALL;
      std::memcpy(buffer, text.data(), text.size());
      *returnedSize = static_cast<uint32_t>(text.size());
      return CORVA_OK;
    });
  });
}

int32_t NetImportPackConfig(int32_t loginHandle, const char* data, uint32_t length, int32_t, int32_t waitMs) {
  return Logged("NetImportPackConfig", loginHandle, 0, length, waitMs, [&](uint32_t& err) -> int32_t {
    if (!data || length == 0) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    // Copied by length, so data needs no terminator.
    std::string text(data, length);
    return CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
      Json::Value pack;
      // The format and model checks all come before the first write, so a pack refused by them
      // leaves the device unchanged. isObject has to precede the lookup by name.
      if (!corvalink::ParseJsonText(text, pack) || !pack.isObject() || pack["format"] != kPackFormat)
        return CORVA_ERR_DESERIALIZE;
      if (!pack["model"].isString() || pack["model"].asString() != dev.model) return CORVA_ERR_ILLEGAL_PARAM;
      // Only configurations the device has, and only whole ones that fit.
      const Json::Value& configs = pack["configs"];
      if (configs.isObject())
        for (const std::string& name : configs.getMemberNames()) {
          auto it = dev.configs.find(name);
          // The value is replaced whole, not merged. Unknown names and plain scalars are passed
          // over silently, and the call still succeeds.
          if (it != dev.configs.end() && (configs[name].isObject() || configs[name].isArray()))
            it->second = configs[name];
        }
      const Json::Value& channels = pack["channelConfigs"];
      if (channels.isObject())
        for (const std::string& name : channels.getMemberNames()) {
          auto it = dev.channelConfigs.find(name);
          // The channel counts must agree: a pack with 4 entries is skipped for a configuration
          // that holds 8, rather than filling the first 4.
          if (it == dev.channelConfigs.end() || !channels[name].isArray() ||
              channels[name].size() != it->second.size())
            continue;
          for (Json::ArrayIndex i = 0; i < channels[name].size(); ++i) it->second[i] = channels[name][i];
        }
      return CORVA_OK;
    });
  });
}

int32_t CorvaGetRebootCount(const char* mac) {
  int32_t count = -1;
  try {
    // UpdateDevice is used only to read under the lock. The count stays -1 for a null or unknown
    // MAC, or when a standard exception is caught, so that none crosses the C interface.
    if (mac) CLinkCore::Instance().UpdateDevice(Fixed(mac, 64), [&](VirtualDevice& dev) { count = dev.reboots; });
  } catch (const std::exception&) {
  }
  return count;
}

int32_t CorvaGetRestoreCount(const char* mac) {
  int32_t count = -1;
  try {
    // Reading through the arrow does not create the part, so asking about a device that was never
    // restored leaves it on the shared default.
    if (mac) CLinkCore::Instance().UpdateDevice(Fixed(mac, 64), [&](VirtualDevice& dev) { count = dev.maintain->restoreCount; });
  } catch (const std::exception&) {
  }
  return count;
}

} // extern "C"
