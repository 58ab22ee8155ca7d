// Entry points of a logged-in session beyond the named configurations: typed
// reads, users, the device log, device files, capabilities, alarm-controller
// queries and the live preview. Each is logged and sets the thread's last
// error like the others.
#include "corvalink/CorvaControl.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/DeviceService.h"
#include "corvalink/LinkCore.h"
#include "corvalink/corvalink.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace corvalink {
int32_t QuerySoftwareVersion(int32_t loginHandle, void* in, void* out, int32_t waitMs); // MaintainEntries.cpp
}

using corvalink::CDeviceService;
using corvalink::CLinkCore;
using corvalink::DeviceLogEntry;
using corvalink::RecordKind;
using corvalink::VirtualDevice;

namespace {

template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Runs one call: logs it and keeps its failure as the thread's last error.
template <class F>
int32_t Run(const char* entry, int32_t handle, const std::string& name, int32_t command, int32_t channel,
            uint32_t size, int32_t waitMs, F&& work) {
  return corvalink::RunLoggedCall(entry, handle, name, command, channel, size, waitMs, work);
}

uint32_t SizeOf(const void* record) {
  uint32_t size = 0;
  if (record) std::memcpy(&size, record, 4);
  return size;
}

// A call on the device of a login; the answer runs under the library's lock.
int32_t OnDevice(int32_t handle, int32_t waitMs, uint32_t& err, const std::function<uint32_t(VirtualDevice&)>& answer) {
  return CLinkCore::Instance().CallDevice(handle, waitMs, err, answer);
}

std::string Fixed(const char* text, size_t max) { return std::string(text, strnlen(text, max)); }

void ReportFileCounts(const VirtualDevice& dev, NET_OUT_READ_DEVICE_FILE& out) {
  corvalink::ReportCount(dev, "NET_OUT_READ_DEVICE_FILE.nFileSize", out.nFileSize);
  corvalink::ReportCount(dev, "NET_OUT_READ_DEVICE_FILE.nRetLength", out.nRetLength);
}

void SetEntrySize(NET_USER_INFO_ENTRY&) {}
void SetEntrySize(NET_USER_INFO_EX& e) { e.dwSize = sizeof(e); }

// A device library reads every entry of a table by the size word the caller set.
template <class Entry, size_t N>
bool EntriesSized(const Entry (&table)[N]) {
  for (const Entry& entry : table)
    if (entry.dwSize != sizeof(Entry)) return false;
  return true;
}

// The device's accounts as user entries (no passwords); the number listed.
template <class Entry, size_t N>
uint32_t ListAccounts(const VirtualDevice& dev, Entry (&list)[N]) {
  uint32_t n = 0;
  for (const auto& account : dev.accounts) {
    if (n == N) break;
    Entry& e = list[n];
    std::memset(&e, 0, sizeof(e));
    SetEntrySize(e);
    e.dwID = n + 1;
    e.dwGroupID = 1;
    CopyField(e.name, account.user);
    ++n;
  }
  return n;
}

} // namespace

namespace corvalink {
// Operation 6 of the user entry points on one device.
uint32_t ChangeAccountPassword(VirtualDevice& dev, const std::string& user, const std::string& oldPassword,
                               const std::string& newPassword, uint32_t id) {
  // The entry's ID (its place in the user list, from 1) picks one of several accounts of the name.
  const bool byId = id > 0 && id <= dev.accounts.size() && dev.accounts[id - 1].user == user;
  for (size_t i = 0; i < dev.accounts.size(); ++i) {
    auto& account = dev.accounts[i];
    if (account.user != user || (byId && i + 1 != id)) continue;
    if (account.password != oldPassword) return CORVA_ERR_PASSWORD;
    if (newPassword.empty()) return CORVA_ERR_ILLEGAL_PARAM;
    account.password = newPassword;
    return CORVA_OK;
  }
  return CORVA_ERR_USER_NOT_EXIST;
}
} // namespace corvalink

using corvalink::ChangeAccountPassword;

namespace {

// Log queries and previews are kept by their own handles.
struct LogQuery {
  int32_t loginHandle = 0;
  size_t next = 0;
};

struct Preview {
  int32_t loginHandle = 0;
  int32_t channel = 0;
  uintptr_t window = 0;
  std::atomic<bool> stop{false};
  std::thread thread;
};

std::mutex g_mutex;
std::map<int32_t, LogQuery> g_logQueries;
int32_t g_nextQuery = 1;
std::map<int32_t, std::shared_ptr<Preview>> g_previews;
int32_t g_nextPreview = 1;
// Stops the previews still running when the library is unloaded.
struct PreviewReaper {
  ~PreviewReaper() {
    std::map<int32_t, std::shared_ptr<Preview>> previews;
    {
      std::lock_guard<std::mutex> lock(g_mutex);
      previews.swap(g_previews);
    }
    for (auto& p : previews) {
      p.second->stop = true;
      if (p.second->thread.joinable()) p.second->thread.join();
    }
  }
} g_reaper;
CorvaPreviewFrameSink g_frameSink = nullptr;
void* g_frameUser = nullptr;
CorvaPreviewInfoSink g_infoSink = nullptr;
void* g_infoUser = nullptr;

std::string ChannelName(const VirtualDevice& dev, int channel) {
  auto it = dev.channelConfigs.find("ChannelTitle");
  if (it != dev.channelConfigs.end() && channel >= 0 && channel < static_cast<int>(it->second.size()) &&
      it->second[channel].isObject() && it->second[channel]["Name"].isString())
    return it->second[channel]["Name"].asString();
  return "Channel " + std::to_string(channel + 1);
}

bool FocusModeOn(const VirtualDevice& dev, int channel) {
  auto it = dev.channelConfigs.find("VideoInOptions");
  if (it == dev.channelConfigs.end() || channel < 0 || channel >= static_cast<int>(it->second.size())) return false;
  const Json::Value& v = it->second[channel];
  return v.isObject() && v["FocusMode"].isInt() && v["FocusMode"].asInt() == 1;
}

// Generates the preview's frames: about ten a second, each with the channel's
// name and the time; focus reports while the channel is in focus mode.
void RunPreview(int32_t previewHandle, std::shared_ptr<Preview> preview) {
  uint32_t frame = 0;
  size_t peak = 0;
  while (!preview->stop.load()) {
    std::string name;
    bool focus = false;
    std::vector<int> peaks;
    bool alive = CLinkCore::Instance().PeekDevice(preview->loginHandle, [&](const VirtualDevice& dev) {
      name = ChannelName(dev, preview->channel);
      focus = FocusModeOn(dev, preview->channel);
      peaks = dev.session->focusPeaks;
    });
    if (alive) {
      CorvaPreviewFrameSink frameSink;
      void* frameUser;
      CorvaPreviewInfoSink infoSink;
      void* infoUser;
      {
        std::lock_guard<std::mutex> lock(g_mutex);
        frameSink = g_frameSink;
        frameUser = g_frameUser;
        infoSink = g_infoSink;
        infoUser = g_infoUser;
      }
      if (frameSink) frameSink(previewHandle, preview->window, preview->channel, name.c_str(), frame, frameUser);
      if (focus && !peaks.empty() && infoSink) {
        std::string report = "{\"FocusStatus\":{\"AutofocusPeak\":" + std::to_string(peaks[peak % peaks.size()]) + "}}";
        ++peak;
        infoSink(previewHandle, report.c_str(), infoUser);
      }
    }
    ++frame;
    for (int i = 0; i < 10 && !preview->stop.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void FillLog(const DeviceLogEntry& e, NET_LOG_INFO& out) {
  std::memset(&out, 0, sizeof(out));
  out.dwSize = sizeof(NET_LOG_INFO);
  out.year = e.year;
  out.month = e.month;
  out.day = e.day;
  out.hour = e.hour;
  out.minute = e.minute;
  out.second = e.second;
  CopyField(out.szUserName, e.user);
  CopyField(out.szLogType, e.type);
  out.dwMessageSize = 1028;
  CopyField(out.szLogMessage, e.message);
}

} // namespace

extern "C" {

void CorvaSetPreviewSinks(CorvaPreviewFrameSink frames, void* frameUser, CorvaPreviewInfoSink info, void* infoUser) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_frameSink = frames;
  g_frameUser = frameUser;
  g_infoSink = info;
  g_infoUser = infoUser;
}

int32_t NetStartRealPlay(int32_t loginHandle, int32_t channel, uintptr_t window) {
  return Run("NetStartRealPlay", loginHandle, std::string(), 0, channel, 0, 0, [&](uint32_t& err) -> int32_t {
    if (!OnDevice(loginHandle, 0, err, [&](VirtualDevice& dev) -> uint32_t {
          return channel >= 0 && channel < dev.videoInputs ? CORVA_OK : CORVA_ERR_ILLEGAL_PARAM;
        }))
      return 0;
    auto preview = std::make_shared<Preview>();
    preview->loginHandle = loginHandle;
    preview->channel = channel;
    preview->window = window;
    std::lock_guard<std::mutex> lock(g_mutex);
    int32_t handle = g_nextPreview++;
    g_previews[handle] = preview;
    preview->thread = std::thread(RunPreview, handle, preview);
    return handle;
  });
}

int32_t NetStopRealPlay(int32_t previewHandle) {
  return Run("NetStopRealPlay", previewHandle, std::string(), 0, 0, 0, 0, [&](uint32_t& err) -> int32_t {
    std::shared_ptr<Preview> preview;
    {
      std::lock_guard<std::mutex> lock(g_mutex);
      auto it = g_previews.find(previewHandle);
      if (it == g_previews.end()) {
        err = CORVA_ERR_INVALID_HANDLE;
        return 0;
      }
      preview = it->second;
      g_previews.erase(it);
    }
    preview->stop = true;
    if (preview->thread.joinable()) preview->thread.join();
    return 1;
  });
}

int32_t NetSetRealDataCallBack(int32_t previewHandle, CorvaRealDataCallback callback, void* user, uint32_t flags) {
  (void)user;
  return Run("NetSetRealDataCallBack", previewHandle, std::string(), static_cast<int32_t>(flags), 0, 0, 0,
             [&](uint32_t& err) -> int32_t {
               std::lock_guard<std::mutex> lock(g_mutex);
               // Clearing is accepted for a stopped preview too; the stand-in sends no stream data.
               if (!callback) return 1;
               if (!g_previews.count(previewHandle)) {
                 err = CORVA_ERR_INVALID_HANDLE;
                 return 0;
               }
               return 1;
             });
}

int32_t NetGetChannelStreamInfo(int32_t loginHandle, const NET_IN_CHANNEL_STREAM_INFO* in,
                                NET_OUT_CHANNEL_STREAM_INFO* out, int32_t waitMs) {
  return Run("NetGetChannelStreamInfo", loginHandle, std::string(), 0, in ? in->nChannel : 0, SizeOf(out), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (!in || !out || in->dwSize != 8 || out->dwSize != sizeof(*out)) {
                 err = CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 if (in->nChannel < 0 || in->nChannel >= dev.videoInputs) return CORVA_ERR_ILLEGAL_PARAM;
                 std::memset(out->byHeader, 0, sizeof(out->byHeader));
                 std::memcpy(out->byHeader, "QVSTREAMHEADER01", 16);
                 return CORVA_OK;
               });
             });
}

int32_t NetQuerySystemInfo(int32_t loginHandle, int32_t type, void* buffer, uint32_t bufferSize, int32_t* lengthOut,
                           int32_t waitMs) {
  return Run("NetQuerySystemInfo", loginHandle, std::string(), type, 0, bufferSize, waitMs,
             [&](uint32_t& err) -> int32_t {
               if (lengthOut) *lengthOut = 0;
               if (!buffer || type != CORVA_SYSINFO_FUNCTION_LIST || bufferSize < sizeof(NET_DEV_ENABLE_INFO)) {
                 err = type != CORVA_SYSINFO_FUNCTION_LIST ? CORVA_ERR_NOT_SUPPORTED : CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 int32_t length = 0;
                 // A fleet record wins; otherwise an empty function list.
                 uint32_t e = CDeviceService::GetRecord(dev, RecordKind::State, 1000 + type, 0, buffer, bufferSize,
                                                        length);
                 if (e != CORVA_OK) {
                   std::memset(buffer, 0, sizeof(NET_DEV_ENABLE_INFO));
                   length = sizeof(NET_DEV_ENABLE_INFO);
                 }
                 if (lengthOut) *lengthOut = length;
                 return CORVA_OK;
               });
             });
}

int32_t NetQueryRecordByType(int32_t loginHandle, int32_t type, void* in, void* out, int32_t* reserved,
                             int32_t waitMs) {
  (void)reserved;
  return Run("NetQueryRecordByType", loginHandle, std::string(), type, 0, SizeOf(out), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (!in || !out) {
                 err = CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 const corvalink::SessionData& s = *dev.session;
                 switch (type) {
                 case CORVA_RECORD_CAMERA_STATE: {
                   auto* o = static_cast<tagNET_OUT_GET_CAMERA_STATEINFO*>(out);
                   if (SizeOf(in) != sizeof(tagNET_IN_GET_CAMERA_STATEINFO) || o->dwSize != sizeof(*o) ||
                       !o->pCameraStateInfo || o->nMaxNum < 0)
                     return CORVA_ERR_ILLEGAL_PARAM;
                   int count = s.channelStates.empty() ? dev.videoInputs : static_cast<int>(s.channelStates.size());
                   if (count > o->nMaxNum) {
                     corvalink::ReportCount(dev, "tagNET_OUT_GET_CAMERA_STATEINFO.nValidNum", o->nValidNum);
                     return CORVA_ERR_BUFFER_TOO_SMALL;
                   }
                   for (int i = 0; i < count; ++i) {
                     o->pCameraStateInfo[i].nChannel = i;
                     o->pCameraStateInfo[i].emConnectionState = s.channelStates.empty() ? 2 : s.channelStates[i];
                   }
                   o->nValidNum = count;
                   corvalink::ReportCount(dev, "tagNET_OUT_GET_CAMERA_STATEINFO.nValidNum", o->nValidNum);
                   return CORVA_OK;
                 }
                 case CORVA_RECORD_AUDIO_ENCODE: {
                   auto* i = static_cast<const tagNET_IN_AUDIO_ENCODEINFO*>(in);
                   auto* o = static_cast<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO*>(out);
                   if (i->dwSize != sizeof(*i) || o->dwSize != sizeof(*o)) return CORVA_ERR_ILLEGAL_PARAM;
                   if (i->nChannel < 0 || i->nChannel >= dev.videoInputs ||
                       (s.audioFrequencies.empty() && s.audioFormats.empty()))
                     return CORVA_ERR_NOT_SUPPORTED;
                   std::vector<std::pair<int, int>> formats = s.audioFormats;
                   if (formats.empty())
                     for (size_t k = 0; k < s.audioFrequencies.size(); ++k)
                       formats.emplace_back(static_cast<int>(k), s.audioFrequencies[k]);
                   o->nValidNum = static_cast<int32_t>(formats.size());
                   for (size_t k = 0; k < formats.size(); ++k) {
                     o->stuEncode[k].emCompression = formats[k].first;
                     o->stuEncode[k].nDepth = 16;
                     o->stuEncode[k].nFrequency = formats[k].second;
                   }
                   corvalink::ReportCount(dev, "tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO.nValidNum",
                                          o->nValidNum);
                   return CORVA_OK;
                 }
                 case CORVA_RECORD_VIDEO_ENCODE_CAPS: {
                   auto* i = static_cast<const tagNET_IN_VIDEO_ENCODE_CAPS*>(in);
                   auto* o = static_cast<tagNET_OUT_VIDEO_ENCODE_CAPS*>(out);
                   if (i->dwSize != sizeof(*i) || o->dwSize != sizeof(*o)) return CORVA_ERR_ILLEGAL_PARAM;
                   if (i->nChannel < 0 || i->nChannel >= dev.videoInputs) return CORVA_ERR_ILLEGAL_PARAM;
                   o->nMaxSVCTLayer = s.maxSvcLayers;
                   return CORVA_OK;
                 }
                 case CORVA_RECORD_SYSTEM_INFO: {
                   auto* o = static_cast<tagNET_OUT_SYSTEM_INFO*>(out);
                   if (SizeOf(in) != 4 || o->dwSize != sizeof(*o)) return CORVA_ERR_ILLEGAL_PARAM;
                   if (s.mcuVersions.empty()) return CORVA_ERR_NOT_SUPPORTED;
                   o->nCount = static_cast<int32_t>(s.mcuVersions.size());
                   for (size_t k = 0; k < s.mcuVersions.size() && k < 10; ++k)
                     CopyField(o->szMCUVersion[k], s.mcuVersions[k]);
                   corvalink::ReportCount(dev, "tagNET_OUT_SYSTEM_INFO.nCount", o->nCount);
                   return CORVA_OK;
                 }
                 default:
                   return CORVA_ERR_NOT_SUPPORTED;
                 }
               });
             });
}

int32_t NetQueryDevInfo(int32_t loginHandle, int32_t type, void* in, void* out, int32_t waitMs) {
  if (type == CORVA_DEVINFO_SOFTWARE_VERSION) return corvalink::QuerySoftwareVersion(loginHandle, in, out, waitMs);
  return Run("NetQueryDevInfo", loginHandle, std::string(), type, 0, SizeOf(out), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (!in || !out || type != CORVA_DEVINFO_AC_CAPS || SizeOf(in) != 4 ||
                   SizeOf(out) != sizeof(tagNET_OUT_AC_CAPS)) {
                 err = type != CORVA_DEVINFO_AC_CAPS ? CORVA_ERR_NOT_SUPPORTED : CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 if (dev.session->doors <= 0) return CORVA_ERR_NOT_SUPPORTED;
                 auto* caps = static_cast<tagNET_OUT_AC_CAPS*>(out);
                 caps->nChannels = dev.session->doors;
                 corvalink::ReportCount(dev, "tagNET_OUT_AC_CAPS.nChannels", caps->nChannels);
                 return CORVA_OK;
               });
             });
}

int32_t NetGetDeviceCaps(int32_t loginHandle, int32_t type, void* in, void* out, int32_t waitMs) {
  return Run("NetGetDeviceCaps", loginHandle, std::string(), type, 0, SizeOf(out), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (!in || !out) {
                 err = CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 const corvalink::SessionData& s = *dev.session;
                 if (type == 1) {
                   if (SizeOf(in) != sizeof(tagNET_IN_MODULE_CAPS) || SizeOf(out) != sizeof(tagNET_OUT_MODULE_CAPS))
                     return CORVA_ERR_ILLEGAL_PARAM;
                   return s.hasCellular ? CORVA_OK : CORVA_ERR_NOT_SUPPORTED;
                 }
                 if (type == 2) {
                   if (SizeOf(in) != sizeof(tagNET_IN_NETTYPE_CAPS) || SizeOf(out) != sizeof(tagNET_OUT_NETTYPE_CAPS))
                     return CORVA_ERR_ILLEGAL_PARAM;
                   if (!s.hasCellular || s.netTypes.empty()) return CORVA_ERR_NOT_SUPPORTED;
                   auto* o = static_cast<tagNET_OUT_NETTYPE_CAPS*>(out);
                   o->nEntries = static_cast<int32_t>(s.netTypes.size());
                   for (size_t e = 0; e < s.netTypes.size(); ++e) {
                     o->stuEntries[e].nNameCount = static_cast<int32_t>(s.netTypes[e].size());
                     for (size_t n = 0; n < s.netTypes[e].size(); ++n) CopyField(o->stuEntries[e].szNames[n], s.netTypes[e][n]);
                   }
                   return CORVA_OK;
                 }
                 return CORVA_ERR_NOT_SUPPORTED;
               });
             });
}

int32_t NetGetAlarmControllerInfo(int32_t loginHandle, int32_t type, void* in, void* out, int32_t waitMs) {
  return Run("NetGetAlarmControllerInfo", loginHandle, std::string(), type, 0, SizeOf(out), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (!in || !out || SizeOf(in) != 4) {
                 err = CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 if (type == 1) {
                   auto* o = static_cast<tagNET_OUT_GET_ALARMCAPS*>(out);
                   if (o->dwSize != sizeof(*o)) return CORVA_ERR_ILLEGAL_PARAM;
                   if (dev.alarmInputs == 0 && dev.alarmOutputs == 0) return CORVA_ERR_NOT_SUPPORTED;
                   o->nMaxAlarmIn = dev.alarmInputs;
                   o->nMaxAlarmOut = dev.alarmOutputs;
                   return CORVA_OK;
                 }
                 if (type == 5 || type == 6) {
                   auto* o = static_cast<tagNET_OUT_GET_SLOTS*>(out);
                   if (o->dwSize != sizeof(*o)) return CORVA_ERR_ILLEGAL_PARAM;
                   if (!dev.session->hasAlarmSlots) return CORVA_ERR_NOT_SUPPORTED;
                   o->nInUse = type == 5 ? dev.session->inputSlotsInUse : dev.session->outputSlotsInUse;
                   return CORVA_OK;
                 }
                 return CORVA_ERR_NOT_SUPPORTED;
               });
             });
}

int32_t NetGetSoftwareVersionInfo(int32_t loginHandle, const tagNET_IN_ALARMCTRL* in,
                                  tagNET_OUT_GET_SOFTWAREVERSION_INFO* out, int32_t waitMs) {
  return Run("NetGetSoftwareVersionInfo", loginHandle, std::string(), 0, 0, SizeOf(out), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (!in || !out || in->dwSize != 4 || out->dwSize != sizeof(*out)) {
                 err = CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 if (!dev.session->hasSoftwareVersion) return CORVA_ERR_NOT_SUPPORTED;
                 CopyField(out->szWebVersion, dev.session->webVersion);
                 CopyField(out->szSecurityBaseLineVersion, dev.session->securityBaseline);
                 return CORVA_OK;
               });
             });
}

int32_t NetQueryUserInfo(int32_t loginHandle, NET_USER_MANAGE_INFO* info, int32_t waitMs) {
  return Run("NetQueryUserInfo", loginHandle, std::string(), 0, 0, sizeof(NET_USER_MANAGE_INFO), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (!info) {
                 err = CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 std::memset(info, 0, sizeof(*info));
                 info->dwUserNum = ListAccounts(dev, info->userList);
                 corvalink::ReportCount(dev, "NET_USER_MANAGE_INFO.dwUserNum", info->dwUserNum);
                 return CORVA_OK;
               });
             });
}

int32_t NetOperateUserInfo(int32_t loginHandle, int32_t operation, const void* first, const void* second,
                           int32_t waitMs) {
  return Run("NetOperateUserInfo", loginHandle, std::string(), operation, 0, sizeof(NET_USER_INFO_ENTRY), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (!first || !second || operation != CORVA_USER_OP_MODIFY_PASSWORD) {
                 err = operation != CORVA_USER_OP_MODIFY_PASSWORD ? CORVA_ERR_NOT_SUPPORTED : CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               const auto* changed = static_cast<const NET_USER_INFO_ENTRY*>(first);
               const auto* old = static_cast<const NET_USER_INFO_ENTRY*>(second);
               std::string user = Fixed(changed->name, sizeof(changed->name));
               std::string newPassword = Fixed(changed->passWord, sizeof(changed->passWord));
               std::string oldPassword = Fixed(old->passWord, sizeof(old->passWord));
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 return ChangeAccountPassword(dev, user, oldPassword, newPassword);
               });
             });
}

int32_t NetQueryUserInfoEx(int32_t loginHandle, NET_USER_MANAGE_INFO_EX* info, int32_t, int32_t waitMs) {
  return Run("NetQueryUserInfoEx", loginHandle, std::string(), 0, 0, SizeOf(info), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (!info || info->dwSize != sizeof(NET_USER_MANAGE_INFO_EX) || !EntriesSized(info->rightList) ||
                   !EntriesSized(info->groupList) || !EntriesSized(info->userList) ||
                   !EntriesSized(info->groupListEx)) {
                 err = CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 info->dwUserNum = ListAccounts(dev, info->userList);
                 corvalink::ReportCount(dev, "NET_USER_MANAGE_INFO_EX.dwUserNum", info->dwUserNum);
                 return CORVA_OK;
               });
             });
}

int32_t NetOperateUserInfoEx(int32_t loginHandle, int32_t operation, const NET_USER_INFO_EX* first,
                             const NET_USER_INFO_EX* second, int32_t, int32_t waitMs) {
  return Run("NetOperateUserInfoEx", loginHandle, std::string(), operation, 0, SizeOf(first), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (operation != CORVA_USER_OP_MODIFY_PASSWORD) {
                 err = CORVA_ERR_NOT_SUPPORTED;
                 return 0;
               }
               if (!first || !second || first->dwSize != sizeof(NET_USER_INFO_EX) ||
                   second->dwSize != sizeof(NET_USER_INFO_EX)) {
                 err = CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               // Callers name the account in either record; some leave the new one nameless.
               std::string user = Fixed(first->name, sizeof(first->name));
               if (user.empty())
                 user = Fixed(second->name, sizeof(second->name));
               std::string newPassword = Fixed(first->passWord, sizeof(first->passWord));
               std::string oldPassword = Fixed(second->passWord, sizeof(second->passWord));
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 return ChangeAccountPassword(dev, user, oldPassword, newPassword, first->dwID);
               });
             });
}

int32_t NetGetLogCount(int32_t loginHandle, const NET_IN_GETCOUNT_LOG_PARAM* in, NET_OUT_GETCOUNT_LOG_PARAM* out,
                       int32_t waitMs) {
  return Run("NetGetLogCount", loginHandle, std::string(), 0, 0, SizeOf(out), waitMs, [&](uint32_t& err) -> int32_t {
    if (!in || !out || in->dwSize != sizeof(*in) || out->dwSize != sizeof(*out)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
      out->nLogCount = static_cast<int32_t>(dev.session->logs.size());
      corvalink::ReportCount(dev, "NET_OUT_GETCOUNT_LOG_PARAM.nLogCount", out->nLogCount);
      return CORVA_OK;
    });
  });
}

int32_t NetStartLogQuery(int32_t loginHandle, const NET_IN_START_QUERYLOG* in, NET_OUT_START_QUERYLOG* out,
                         int32_t waitMs) {
  return Run("NetStartLogQuery", loginHandle, std::string(), 0, 0, SizeOf(out), waitMs, [&](uint32_t& err) -> int32_t {
    if (!in || !out || in->dwSize != sizeof(*in) || out->dwSize != sizeof(*out)) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    if (!OnDevice(loginHandle, waitMs, err, [](VirtualDevice&) -> uint32_t { return CORVA_OK; })) return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    int32_t handle = g_nextQuery++;
    g_logQueries[handle] = LogQuery{loginHandle, 0};
    return handle;
  });
}

int32_t NetGetNextLogs(int32_t queryHandle, const NET_IN_QUERYNEXTLOG* in, NET_OUT_QUERYNEXTLOG* out,
                       int32_t waitMs) {
  return Run("NetGetNextLogs", queryHandle, std::string(), in ? in->nGetCount : 0, 0, SizeOf(out), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (!in || !out || in->dwSize != sizeof(*in) || out->dwSize != sizeof(*out) || !out->pstuLogInfo ||
                   in->nGetCount <= 0 || out->nMaxCount < in->nGetCount) {
                 err = CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               LogQuery query;
               {
                 std::lock_guard<std::mutex> lock(g_mutex);
                 auto it = g_logQueries.find(queryHandle);
                 if (it == g_logQueries.end()) {
                   err = CORVA_ERR_INVALID_HANDLE;
                   return 0;
                 }
                 query = it->second;
               }
               size_t next = query.next;
               int32_t ok = OnDevice(query.loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 int32_t n = 0;
                 while (n < in->nGetCount && next < dev.session->logs.size())
                   FillLog(dev.session->logs[next++], out->pstuLogInfo[n++]);
                 out->nRetCount = n;
                 corvalink::ReportCount(dev, "NET_OUT_QUERYNEXTLOG.nRetCount", out->nRetCount);
                 return CORVA_OK;
               });
               if (ok) {
                 std::lock_guard<std::mutex> lock(g_mutex);
                 auto it = g_logQueries.find(queryHandle);
                 if (it != g_logQueries.end()) it->second.next = next;
               }
               return ok;
             });
}

int32_t NetStopLogQuery(int32_t queryHandle) {
  return Run("NetStopLogQuery", queryHandle, std::string(), 0, 0, 0, 0, [&](uint32_t& err) -> int32_t {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_logQueries.erase(queryHandle)) {
      err = CORVA_ERR_INVALID_HANDLE;
      return 0;
    }
    return 1;
  });
}

int32_t NetSetAppDebugMode(int32_t loginHandle, const NET_IN_APP_DEBUG_MODE* in, NET_OUT_APP_DEBUG_MODE* out,
                           int32_t waitMs) {
  return Run("NetSetAppDebugMode", loginHandle, std::string(), in ? in->bDebug : 0, 0, SizeOf(out), waitMs,
             [&](uint32_t& err) -> int32_t {
               if (!in || !out || in->dwSize != sizeof(*in) || out->dwSize != sizeof(*out)) {
                 err = CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 dev.session.Edit().appDebugMode = in->bDebug;
                 return CORVA_OK;
               });
             });
}

int32_t NetReadDeviceFile(int32_t loginHandle, const NET_IN_READ_DEVICE_FILE* in, NET_OUT_READ_DEVICE_FILE* out,
                          int32_t waitMs) {
  std::string name = in ? Fixed(in->szFileName, sizeof(in->szFileName)) : std::string();
  return Run("NetReadDeviceFile", loginHandle, name, in ? in->nOffset : 0, 0, in ? static_cast<uint32_t>(in->nLength) : 0,
             waitMs, [&](uint32_t& err) -> int32_t {
               if (!in || !out || in->dwSize != sizeof(*in) || out->dwSize != sizeof(*out) || !out->pBuffer ||
                   in->nOffset < 0 || in->nLength < 0 || out->nBufferSize < in->nLength) {
                 err = CORVA_ERR_ILLEGAL_PARAM;
                 return 0;
               }
               return OnDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
                 auto it = dev.session->files.find(name);
                 if (it == dev.session->files.end()) return CORVA_ERR_NOT_SUPPORTED;
                 const std::string& content = it->second;
                 if (dev.session->filePackingReads > 0) {
                   --dev.session.Edit().filePackingReads;
                   out->nFileSize = 0;
                   out->nRetLength = 0;
                   ReportFileCounts(dev, *out);
                   return CORVA_OK;
                 }
                 out->nFileSize = static_cast<int32_t>(content.size());
                 size_t offset = std::min(content.size(), static_cast<size_t>(in->nOffset));
                 size_t n = std::min(content.size() - offset, static_cast<size_t>(in->nLength));
                 std::memcpy(out->pBuffer, content.data() + offset, n);
                 out->nRetLength = static_cast<int32_t>(n);
                 ReportFileCounts(dev, *out);
                 return CORVA_OK;
               });
             });
}

} // extern "C"
