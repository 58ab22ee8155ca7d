// "RecordBackupRestore" (backup devices in the caller's array) and
// "RecordDownloadSpeed" (the download speeds a recorder offers).
#include <algorithm>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/media/MediaRecords.h"

using namespace tamblix;
using frame::AsUInt;

namespace {
// One entry for each field after dwSize, giving its offset and width. The pointer is listed as a
// block of sizeof(void*), so a sized copy moves the array's address and not the devices behind it.
// A new field of the record needs its entry here.
const SizedMember kBackupMembers[] = {
    TAMBLIX_SIZED_SCALAR(offsetof(tagCFG_RECORDBACKUPRESTORE_INFO, nBitrateLimit), 4),
    TAMBLIX_SIZED_BLOCK(offsetof(tagCFG_RECORDBACKUPRESTORE_INFO, pstuDevices), sizeof(void*)),
    TAMBLIX_SIZED_SCALAR(offsetof(tagCFG_RECORDBACKUPRESTORE_INFO, nMaxDeviceCount), 4),
    TAMBLIX_SIZED_SCALAR(offsetof(tagCFG_RECORDBACKUPRESTORE_INFO, nRetDeviceCount), 4)};
const SizedLayout kBackup = TAMBLIX_SIZED_LAYOUT(sizeof(tagCFG_RECORDBACKUPRESTORE_INFO), kBackupMembers);
}  // namespace

// Wraps the layout in the two-pointer form that a rec::SizedType holds, and stands outside the
// unnamed namespace so that other sources can link to it.
void SizedCopyRecordBackupRestore(const void* s, void* d) { SizedCopy(kBackup, s, d); }

namespace {

const rec::SizedType kBackupType = {sizeof(tagCFG_RECORDBACKUPRESTORE_INFO), SizedCopyRecordBackupRestore};
const rec::SizedType kDeviceType = {sizeof(tagCFG_REMOTE_DEVICE_INFO), SizedCopyRemoteDevice};
// The offset just past nMaxVideoInputs. An element whose stride reaches it holds that field whole.
constexpr size_t kVideoInputsEnd = offsetof(tagCFG_REMOTE_DEVICE_INFO, nMaxVideoInputs) + sizeof(int32_t);

// The text goes through "%s", so a percent sign in it is printed and not taken as a format.
void LogMedia(int line, const char* text) {
  LogSetSource("MediaConfig", line, 0);
  LogPrintf("%s", text);
}

}  // namespace

// Works on a full-size local copy: the caller's record comes in, the reply's values are set, and
// the result goes back within the caller's size. The copy in is needed because pstuDevices and
// nMaxDeviceCount are the caller's input.
int Media_RecordBackupRestore_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedReply reply;
  if (!rec::ReadSizedReply(in, out, outSize, rec::Result::True, reply)) return 0;
  const uint32_t callerSize = reply.stride;
  const Json::Value& table = *reply.table;
  tagCFG_RECORDBACKUPRESTORE_INFO local{};
  local.dwSize = sizeof local;
  rec::BoundedCopy(kBackupType, out, callerSize, &local, sizeof local);
  local.nBitrateLimit = AsUInt(JsonMember(table, "BitrateLimit"));
  // Reset so that a reply without devices, or a caller without an array, reports 0 and not the
  // count that came in.
  local.nRetDeviceCount = 0;
  const Json::Value& devices = JsonMember(table, "BackupDevices");
  if (!devices.isNull() && local.pstuDevices != nullptr && local.nMaxDeviceCount > 0) {
    auto* base = reinterpret_cast<unsigned char*>(local.pstuDevices);
    // All elements are spaced by the dwSize of element 0, which the caller must set before the
    // call. It may differ from sizeof(tagCFG_REMOTE_DEVICE_INFO) when the caller was built with
    // another size of the record.
    const uint32_t stride = rec::ReadU32(base);
    // The devices are the members of an object, keyed by their ID. getMemberNames needs an object,
    // so another type gives an empty list and a count of 0.
    const Json::Value::Members names = devices.isObject() ? devices.getMemberNames() : Json::Value::Members();
    // With 5 devices in the reply and room for 3, n is 3 and the last two names are left out.
    const int32_t n = static_cast<int32_t>(std::min<int64_t>(names.size(), std::max(local.nMaxDeviceCount, 0)));
    local.nRetDeviceCount = n;
    for (int32_t j = 0; j < n && stride >= 4; ++j) {
      const Json::Value& v = devices[names[j]];
      // A null member keeps its position: element j is not written, and the next device still goes
      // to j + 1.
      if (v.isNull()) continue;
      unsigned char* element = base + static_cast<size_t>(j) * stride;
      tagCFG_REMOTE_DEVICE_INFO device{};
      device.dwSize = sizeof device;
      // The element's own video-input array receives the device's inputs.
      if (stride >= kVideoInputsEnd) {
        // memcpy is used because the stride comes from the caller, so an element need not be
        // aligned for a direct read of its fields.
        std::memcpy(&device.pVideoInputs, element + offsetof(tagCFG_REMOTE_DEVICE_INFO, pVideoInputs),
                    sizeof device.pVideoInputs);
        std::memcpy(&device.nMaxVideoInputs, element + offsetof(tagCFG_REMOTE_DEVICE_INFO, nMaxVideoInputs),
                    sizeof device.nMaxVideoInputs);
      }
      // The ID is the member's name and not a value inside it, so it is taken from the key,
      // converted from UTF-8.
      Utf8ToAnsiBuffer(names[j], device.szID, sizeof device.szID);
      ParseRemoteDeviceInfo(v, &device);
      // The stride is passed as the destination size, so the copy is held to this element and does
      // not run into the next one.
      rec::BoundedCopy(kDeviceType, &device, sizeof device, element, stride);
    }
  }
  // Carries the bitrate limit and the device count back. The devices themselves were already
  // written through the pointer.
  rec::BoundedCopy(kBackupType, &local, sizeof local, out, callerSize);
  // Counts the caller's record only, without the device array.
  if (retLen) *retLen = static_cast<int>(callerSize);
  return 1;
}

// Reads the caller's record through a full-size local and writes the devices as one object keyed
// by ID, the form the parser reads.
int Media_RecordBackupRestore_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  if (rec::SizeWordShort(in, inSize)) return 0;
  Json::Value root(Json::objectValue);
  const uint32_t callerSize = in != nullptr ? rec::ReadU32(in) : 0;
  // The text is always one object: a record that reaches no field packs
  // what the cleared local record holds.
  tagCFG_RECORDBACKUPRESTORE_INFO local{};
  local.dwSize = sizeof local;
  // The signed test turns away 0 and sizes of 0x80000000 and up. The local then stays cleared, and
  // the text holds a BitrateLimit of 0 and no devices.
  if (static_cast<int32_t>(callerSize) > 0) rec::BoundedCopy(kBackupType, in, callerSize, &local, sizeof local);
  root["BitrateLimit"] = local.nBitrateLimit;
  // The stride is element 0's dwSize, read only when the array holds one.
  if (local.pstuDevices != nullptr && local.nMaxDeviceCount > 0) {
    const auto* base = reinterpret_cast<const unsigned char*>(local.pstuDevices);
    const uint32_t stride = rec::ReadU32(base);
    for (int32_t i = 0; i < local.nMaxDeviceCount && stride >= 4; ++i) {
      tagCFG_REMOTE_DEVICE_INFO device{};
      device.dwSize = sizeof device;
      rec::BoundedCopy(kDeviceType, base + static_cast<size_t>(i) * stride, stride, &device, sizeof device);
      // The ID becomes the member name, so an element without one cannot be written.
      // "BackupDevices" is created by the first element that has an ID; if none has, the member is
      // absent. Two elements with the same ID share one member.
      if (device.szID[0] == '\0') continue;
      PackRemoteDeviceInfo(&device, root["BackupDevices"][frame::FieldUtf8(device.szID)]);
    }
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

// Writes straight into the caller's record, with no local copy, which is why the full structure
// size is required at the start. The table may be an array of speeds or a single integer.
int Media_RecordDownloadSpeed_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  // The record is read and written, so the buffer must hold it.
  if (out == nullptr || outSize < sizeof(tagCFG_RECORDDOWNLOADSPEED_INFO)) {
    LogMedia(__LINE__, "Media_RecordDownloadSpeed_Parse Function Parameter is invalid");
    return 0;
  }
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 0;
  auto* r = static_cast<tagCFG_RECORDDOWNLOADSPEED_INFO*>(out);
  r->nSpeedCount = static_cast<int32_t>(frame::Size(table));
  if (table.isArray()) {
    if (r->pSpeeds == nullptr) {
      LogMedia(__LINE__, "Media_RecordDownloadSpeed_Parse Function Parameter is invalid");
      return 0;
    }
    // A negative capacity becomes 0 before the unsigned comparison; otherwise -1 would turn into a
    // huge limit. With 6 speeds and a capacity of 4, the first 4 are stored.
    const uint32_t n = std::min<uint32_t>(table.size(), static_cast<uint32_t>(std::max(r->nMaxSpeedCount, 0)));
    for (uint32_t i = 0; i < n; ++i) r->pSpeeds[i] = AsUInt(table[i]);
  } else if (frame::IsInteger(table) && table.isInt()) {
    if (r->pSpeeds == nullptr) {
      LogMedia(__LINE__, "Media_RecordDownloadSpeed_Parse Function Parameter is invalid");
      return 0;
    }
    // A bare integer counts as one speed, replacing the size taken above. It is stored only if the
    // array has room for it.
    r->nSpeedCount = 1;
    if (r->nMaxSpeedCount >= 1) r->pSpeeds[0] = static_cast<uint32_t>(table.asInt());
  } else {
    LogMedia(__LINE__, "Media_RecordDownloadSpeed_Parse Function Parameter table is invalid");
    return 0;
  }
  if (retLen) *retLen = static_cast<int>(r->dwSize);
  return 1;
}

int Media_RecordDownloadSpeed_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || in == nullptr || inSize < sizeof(tagCFG_RECORDDOWNLOADSPEED_INFO)) {
    LogMedia(__LINE__, "Media_RecordBackup_Packet Function Parameter is invalid.");
    return 0;
  }
  // Cleared before the count is checked, so a call refused below leaves an empty text in the
  // buffer.
  if (outSize != 0) std::memset(out, 0, outSize);
  const auto* r = static_cast<const tagCFG_RECORDDOWNLOADSPEED_INFO*>(in);
  Json::Value root;
  // The count says how many speeds to write. A capacity the caller set as
  // well bounds it: more than the array it names is refused, never read.
  const int32_t count = r->nSpeedCount;
  // A capacity of 0 or less counts as not set. A count of 5 with a capacity of 4 is refused, while
  // with a capacity of 0 only the pointer is checked.
  if (count >= 1 && (r->pSpeeds == nullptr || (r->nMaxSpeedCount > 0 && count > r->nMaxSpeedCount))) {
    LogMedia(__LINE__, "Media_RecordBackup_Packet Function Parameter is invalid.");
    return 0;
  }
  // One speed is written as a plain number and several as an array, matching the two forms the
  // parser takes. A count of 0 or less leaves the root null.
  if (count == 1) {
    root = r->pSpeeds[0];
  } else {
    for (int32_t i = 0; i < count; ++i) root[i] = r->pSpeeds[i];
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"RecordBackupRestore", Media_RecordBackupRestore_Parse, Media_RecordBackupRestore_Packet},
    {"RecordDownloadSpeed", Media_RecordDownloadSpeed_Parse, Media_RecordDownloadSpeed_Packet},
};
// Constructed during static initialisation. Objects in one source file are initialised in the
// order they are defined, so kEntries has to stay above it.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
