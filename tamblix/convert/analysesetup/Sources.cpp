// "VideoAnalyseSource" and "SnapSource": where analysis and snapshots take
// their pictures from. The source's device description holds an account as
// the protocol carries it; nothing here logs a record.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

using namespace tamblix::analysesetup;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientText;
using tamblix::LenientTruth;
using tamblix::Present;

namespace {

const char* const kStreams[] = {"Snapshot", "Main", "Extra1", "Extra2", "Extra3", "Object"};
const char* const kSourceTypes[] = {"RealStream", "FileStream"};
const char* const kFileStreamTypes[] = {"", "Record", "Picture"};

void CopyRaw(const std::string& text, char* field, size_t size) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

void ReadSnapEntry(const Json::Value& e, SnapSourceChannelInfo& entry) {
  tamblix::ReadIfPresent(e, "Enable", entry.bEnable, [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; });
  const Json::Value& device = JsonMember(e, "Device");
  if (Present(device)) CopyRaw(LenientText(device), entry.szDevice, sizeof entry.szDevice);
  tamblix::ReadIfPresent(e, "Channel", entry.nChannel, LenientInt);
  tamblix::ReadIfPresent(e, "LinkVideoChannel", entry.nLinkVideoChannel, LenientInt);
}

void WriteSnapEntry(Json::Value& e, const SnapSourceChannelInfo& entry) {
  e["Enable"] = entry.bEnable != 0;
  e["Device"] = tamblix::FieldText(entry.szDevice);
  e["Channel"] = entry.nChannel;
  e["LinkVideoChannel"] = entry.nLinkVideoChannel;
}

}  // namespace

int VideoAnalyse_VideoAnalyseSource_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                          int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(VideoAnalyseSourceInfo)) return 0;
  auto info = std::unique_ptr<VideoAnalyseSourceInfo>(new VideoAnalyseSourceInfo());
  VideoAnalyseSourceInfo caller;
  std::memcpy(&caller, lpOutBuffer, sizeof caller);
  info->stuDeviceInfo.pVideoInputs = caller.stuDeviceInfo.pVideoInputs;
  info->stuDeviceInfo.nMaxVideoInputs = caller.stuDeviceInfo.nMaxVideoInputs;
  Json::Value root;
  const Json::Value* table = ReplyTable(szInBuffer, root);
  if (table == nullptr) return 0;
  const Json::Value& t = *table;
  tamblix::ReadIfPresent(t, "Enable", info->bEnable, [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; });
  tamblix::ReadIfPresent(t, "Channel", info->nChannel, LenientInt);
  const Json::Value& stream = JsonMember(t, "Stream");
  if (Present(stream)) {
    int i = IndexOfNoCase(LenientText(stream), kStreams);
    if (i >= 0) info->emStream = i;
  }
  const Json::Value& device = JsonMember(t, "Device");
  if (Present(device)) {
    std::string text = LenientText(device).substr(0, 192);
    ::Utf8ToAnsi(text.c_str(), info->szDevice, sizeof info->szDevice);
  }
  const Json::Value& deviceInfo = JsonMember(t, "DeviceInfo");
  if (Present(deviceInfo)) {
    info->bDeviceInfoEnable = 1;
    info->stuDeviceInfo.dwSize = sizeof info->stuDeviceInfo;
    ParseRemoteDeviceInfo(deviceInfo, &info->stuDeviceInfo);
  }
  const Json::Value& sourceType = JsonMember(t, "SourceType");
  if (Present(sourceType)) {
    int i = IndexOfNoCase(LenientText(sourceType), kSourceTypes);
    if (i >= 0) info->emSourceType = i;
  }
  const Json::Value& file = JsonMember(t, "FileStreamInfo");
  const Json::Value& path = JsonMember(file, "FilePath");
  if (Present(path)) GetText(path, info->szFilePath);
  const Json::Value& fileType = JsonMember(file, "FileStreamType");
  if (Present(fileType)) {
    int i = IndexOfNoCase(LenientText(fileType), kFileStreamTypes);
    if (i > 0) info->emFileStreamType = i;
  }
  if (pRetLen != nullptr) *pRetLen = static_cast<int>(sizeof(VideoAnalyseSourceInfo));
  std::memcpy(lpOutBuffer, info.get(), sizeof(VideoAnalyseSourceInfo));
  return 1;
}

int VideoAnalyse_VideoAnalyseSource_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                           uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(VideoAnalyseSourceInfo)) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  auto info = std::unique_ptr<VideoAnalyseSourceInfo>(new VideoAnalyseSourceInfo());
  std::memcpy(info.get(), lpInBuffer, sizeof(VideoAnalyseSourceInfo));
  Json::Value root(Json::objectValue);
  root["Enable"] = info->bEnable != 0;
  root["Channel"] = info->nChannel;
  if (info->emStream >= 0 && info->emStream <= 5) root["Stream"] = kStreams[info->emStream];
  PutText(root["Device"], info->szDevice);
  if (info->bDeviceInfoEnable != 0) {
    // The caller's video-input count is bounded by the array it states.
    tagCFG_REMOTE_DEVICE_INFO device = info->stuDeviceInfo;
    if (device.nRetVideoInputs > device.nMaxVideoInputs) device.nRetVideoInputs = device.nMaxVideoInputs;
    if (device.pVideoInputs == nullptr) device.nRetVideoInputs = 0;
    PackRemoteDeviceInfo(&device, root["DeviceInfo"]);
  }
  if (info->emSourceType == 0) {
    root["SourceType"] = "RealStream";
  } else if (info->emSourceType == 1) {
    root["SourceType"] = "FileStream";
    PutText(root["FileStreamInfo"]["FilePath"], info->szFilePath);
    if (info->emFileStreamType == 1 || info->emFileStreamType == 2)
      root["FileStreamInfo"]["FileStreamType"] = kFileStreamTypes[info->emFileStreamType];
  }
  return CopyOutText(root, szOutBuffer, dwOutBufferSize);
}

int VideoAnalyse_SnapSource_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int*) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(SnapSourceInfo)) return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  const Json::Value* table = ReplyTable(szInBuffer, root);
  if (table == nullptr) return 0;
  auto* info = static_cast<SnapSourceInfo*>(std::calloc(1, sizeof(SnapSourceInfo)));
  if (info == nullptr) return 0;
  // One source as an object, several as the array the packer writes.
  if (table->isArray()) {
    info->nCount = static_cast<int32_t>(tamblix::ClampCount(table->size(), 256));
    for (int32_t i = 0; i < info->nCount; ++i) ReadSnapEntry((*table)[i], info->stuEntries[i]);
  } else {
    info->nCount = 1;
    ReadSnapEntry(*table, info->stuEntries[0]);
  }
  std::memcpy(lpOutBuffer, info, sizeof(SnapSourceInfo));
  std::free(info);
  return 1;
}

int VideoAnalyse_SnapSource_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                   uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(SnapSourceInfo)) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  int32_t count;
  std::memcpy(&count, lpInBuffer, sizeof count);
  if (count < 0 || count > 256) return 0;
  const auto* entries = reinterpret_cast<const unsigned char*>(lpInBuffer) + offsetof(SnapSourceInfo, stuEntries);
  Json::Value root;
  for (int32_t i = 0; i < count; ++i) {
    SnapSourceChannelInfo entry;
    std::memcpy(&entry, entries + i * sizeof entry, sizeof entry);
    WriteSnapEntry(count == 1 ? root : root[i], entry);
  }
  return CopyOutText(root, szOutBuffer, dwOutBufferSize);
}

namespace {
const tamblix::ConverterEntry kEntries[] = {
    {"VideoAnalyseSource", VideoAnalyse_VideoAnalyseSource_Parse, VideoAnalyse_VideoAnalyseSource_Packet},
    {"SnapSource", VideoAnalyse_SnapSource_Parse, VideoAnalyse_SnapSource_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
