// "TemperatureAlarm" and "FanSpeedAlarm": alarms on the device's internal
// temperature and fan speed, size-prefixed records with the size-prefixed
// linkage. The two differ only in the type of the normal range.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "Utils/JsonString.h"
#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/alarm/HostRecords.h"
#include "convert/frame/RecordFrame.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using frame::AsReal;
using frame::AsTruth;
using frame::AsUInt;

namespace {

const SizedMember kSensorAlarmMembers[] = {TAMBLIX_SIZED_SCALAR(4, 4), TAMBLIX_SIZED_TEXT(8, 128),
                                           TAMBLIX_SIZED_SCALAR(136, 4), TAMBLIX_SIZED_SCALAR(140, 4),
                                           TAMBLIX_SIZED_NESTED_BY_SIZE(144, layouts::kSizedEventHandler)};
const SizedLayout kSensorAlarm = TAMBLIX_SIZED_LAYOUT(580436, kSensorAlarmMembers);

void InitLocal(void* local) {
  InitSizedEventHandler(&static_cast<tagCFG_TEMPERATUREALARM_INFO*>(local)->stuEventHandler);
}

// Both records share one layout; the normal range is read and written by kind.
template <bool Temperature>
void FillSensor(const Json::Value& e, void* local) {
  auto& r = *static_cast<tagCFG_TEMPERATUREALARM_INFO*>(local);
  GetJsonString(JsonMember(e, "Name"), r.szSensorName, sizeof r.szSensorName, true);
  r.bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  const Json::Value& normal = JsonMember(e, "Normal");
  if (normal.isArray() && normal.size() == 2) {
    if (Temperature) {
      r.fNormalTempMin = tamblix::LenientFloat(normal[0]);
      r.fNormalTempMax = tamblix::LenientFloat(normal[1]);
    } else {
      auto& f = *static_cast<tagCFG_FANSPEEDALARM_INFO*>(local);
      f.nNormalSpeedMin = AsUInt(normal[0]);
      f.nNormalSpeedMax = AsUInt(normal[1]);
    }
  }
  ParseSizedEventHandler(JsonMember(e, "EventHandler"), &r.stuEventHandler);
}

template <bool Temperature>
void WriteSensor(const void* local, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_TEMPERATUREALARM_INFO*>(local);
  frame::SetText(e["Name"], r.szSensorName, sizeof r.szSensorName);
  e["Enable"] = r.bEnable != 0;
  if (Temperature) {
    e["Normal"][0] = r.fNormalTempMin;
    e["Normal"][1] = r.fNormalTempMax;
  } else {
    const auto& f = *static_cast<const tagCFG_FANSPEEDALARM_INFO*>(local);
    e["Normal"][0] = f.nNormalSpeedMin;
    e["Normal"][1] = f.nNormalSpeedMax;
  }
  PackSizedEventHandler(&r.stuEventHandler, e["EventHandler"]);
}

const rec::SizedType kType = {sizeof(tagCFG_TEMPERATUREALARM_INFO), SizedCopyTemperatureAlarm, InitLocal};

// Always read as a list: an object table fails.
template <bool Temperature>
int ParseSensorAlarm(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedReply reply;
  if (!rec::ReadSizedReply(in, out, outSize, rec::Result::True, reply)) return 0;
  const Json::Value& table = *reply.table;
  if (frame::NullTableAnswered(table, retLen)) return 1;
  if (!table.isArray()) return 0;
  const uint32_t n = std::min<uint32_t>(table.size(), outSize / reply.stride);
  std::unique_ptr<unsigned char[]> local(new (std::nothrow) unsigned char[kType.fullSize]);
  if (!local) return 0;
  for (uint32_t i = 0; i < n; ++i) {
    std::memset(local.get(), 0, kType.fullSize);
    std::memcpy(local.get(), &kType.fullSize, sizeof kType.fullSize);
    FillSensor<Temperature>(table[i], local.get());
    rec::BoundedCopy(kType, local.get(), kType.fullSize, static_cast<unsigned char*>(out) + i * reply.stride,
                     reply.stride);
  }
  if (retLen) *retLen = static_cast<int>(n * reply.stride);
  return 1;
}

// Always packs a list, also for one record.
template <bool Temperature>
int PackSensorAlarm(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t stride = rec::PackStride(in, inSize);
  if (stride == 0 || out == nullptr || outSize == 0) return 0;
  std::unique_ptr<unsigned char[]> local(new (std::nothrow) unsigned char[kType.fullSize]);
  if (!local) return 0;
  Json::Value root(Json::arrayValue);
  for (uint32_t i = 0; i < inSize / stride; ++i) {
    std::memset(local.get(), 0, kType.fullSize);
    std::memcpy(local.get(), &kType.fullSize, sizeof kType.fullSize);
    InitLocal(local.get());
    rec::BoundedCopy(kType, static_cast<const unsigned char*>(in) + static_cast<size_t>(i) * stride, stride,
                     local.get(), kType.fullSize);
    WriteSensor<Temperature>(local.get(), root[i]);
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

}  // namespace

void SizedCopyTemperatureAlarm(const void* source, void* destination) { SizedCopy(kSensorAlarm, source, destination); }
void SizedCopyFanSpeedAlarm(const void* source, void* destination) { SizedCopy(kSensorAlarm, source, destination); }

int Alarm_TemperatureAlarm_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseSensorAlarm<true>(in, out, outSize, retLen);
}
int Alarm_TemperatureAlarm_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackSensorAlarm<true>(in, inSize, out, outSize);
}
int Alarm_FanSpeedAlarm_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseSensorAlarm<false>(in, out, outSize, retLen);
}
int Alarm_FanSpeedAlarm_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackSensorAlarm<false>(in, inSize, out, outSize);
}

namespace {
const ConverterEntry kEntries[] = {
    {"TemperatureAlarm", Alarm_TemperatureAlarm_Parse, Alarm_TemperatureAlarm_Packet},
    {"FanSpeedAlarm", Alarm_FanSpeedAlarm_Parse, Alarm_FanSpeedAlarm_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
