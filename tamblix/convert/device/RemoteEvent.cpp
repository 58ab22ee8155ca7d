#include "convert/device/RemoteEvent.h"

#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/DeviceFrame.h"

using namespace tamblix::frame;
using namespace tamblix::device;
using tamblix::Present;

void InitRemoteEventRecord(tagCFG_REMOTE_EVENT_INFO* r) {
  if (r == nullptr) return;
  std::memset(r, 0, sizeof *r);
  r->dwSize = sizeof *r;
  InitSizedEventHandler(&r->stuEventHandler);
}

namespace {

using R = tagCFG_REMOTE_EVENT_INFO;
constexpr uint32_t kLinkageAt = offsetof(R, stuEventHandler);

const tamblix::SizedMember kHeadMembers[] = {
    TAMBLIX_SIZED_SCALAR(offsetof(R, bEnable), 4),
    TAMBLIX_SIZED_TEXT(offsetof(R, szDevice), sizeof(R::szDevice)),
    TAMBLIX_SIZED_TEXT(offsetof(R, szCode), sizeof(R::szCode)),
    TAMBLIX_SIZED_SCALAR(offsetof(R, nIndex), 4),
    TAMBLIX_SIZED_SCALAR(offsetof(R, bSensorTypePresent), 4),
    TAMBLIX_SIZED_SCALAR(offsetof(R, emSensorType), 4)};
const tamblix::SizedLayout kHead = TAMBLIX_SIZED_LAYOUT(kLinkageAt, kHeadMembers);

// Every member of the record, the linkage nested whole: what a full record
// holds, which decides whether one is filled or read where it lies.
const tamblix::SizedMember kWholeMembers[] = {
    kHeadMembers[0], kHeadMembers[1], kHeadMembers[2], kHeadMembers[3], kHeadMembers[4], kHeadMembers[5],
    TAMBLIX_SIZED_NESTED(kLinkageAt, tamblix::layouts::kSizedEventHandler)};
const tamblix::SizedLayout kWhole = TAMBLIX_SIZED_LAYOUT(sizeof(R), kWholeMembers);

uint32_t SizeAt(const unsigned char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

void SizedCopyRemoteEvent(const void* source, void* destination) {
  if (source == nullptr || destination == nullptr) return;
  const auto* s = static_cast<const unsigned char*>(source);
  auto* d = static_cast<unsigned char*>(destination);
  const uint32_t sSize = SizeAt(s), dSize = SizeAt(d);
  if (sSize == 0 || dSize == 0) return;
  tamblix::SizedCopy(kHead, source, destination);
  // The linkage goes by its own sizes as soon as both records reach its
  // size field, never past what either record holds.
  if (sSize < kLinkageAt + 4 || dSize < kLinkageAt + 4) return;
  const uint32_t sInner = SizeAt(s + kLinkageAt), dInner = SizeAt(d + kLinkageAt);
  if (sInner == 0 || dInner == 0) return;
  tamblix::SizedCopyReach(tamblix::layouts::kSizedEventHandler, s + kLinkageAt,
                          sInner < sSize - kLinkageAt ? sInner : sSize - kLinkageAt, d + kLinkageAt,
                          dInner < dSize - kLinkageAt ? dInner : dSize - kLinkageAt);
}

namespace {

void InitLocal(void* local) { InitSizedEventHandler(&static_cast<R*>(local)->stuEventHandler); }

void ParseRemoteEventElement(const Json::Value& e, void* local) {
  auto* r = static_cast<R*>(local);
  if (Present(JsonMember(e, "Enable"))) r->bEnable = tamblix::RangedInt(e["Enable"], true);  // true reads 1
  if (Present(JsonMember(e, "Index"))) r->nIndex = DeviceInt(e["Index"]);
  GetText(JsonMember(e, "Device"), r->szDevice, sizeof r->szDevice);
  GetJsonString(JsonMember(e, "Code"), r->szCode, sizeof r->szCode, false);
  const Json::Value& sensor = JsonMember(e, "SensorType");
  if (Present(sensor)) {
    r->bSensorTypePresent = 1;
    r->emSensorType = sensor.isString() && sensor.asString() == "NO" ? 1 : 0;
  }
  // The frame hands over a cleared record with its sizes set.
  FillSizedEventHandler(JsonMember(e, "EventHandler"), &r->stuEventHandler);
}

int Device_RemoteEvent_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  SizedReply reply;
  if (!ReadSizedDeviceReply(szInBuffer, lpOutBuffer, dwOutBufferSize, reply)) return 0;
  const int32_t n = static_cast<int32_t>(reply.stride);
  const Json::Value& table = *reply.table;
  if (!table.isArray()) {
    if (pRetLen) *pRetLen = 0;
    return 0;
  }
  static const SizedElement kEvent = {sizeof(R), InitLocal, ParseRemoteEventElement, SizedCopyRemoteEvent, &kWhole};
  const int count = FillSizedRecords(table, lpOutBuffer, dwOutBufferSize, static_cast<uint32_t>(n), kEvent);
  if (count < 0) return 0;
  if (pRetLen) *pRetLen = count * n;
  return 1;
}

void PackRemoteEventElement(const R* r, Json::Value& e) {
  e["Enable"] = r->bEnable == 1;
  SetText(e["Device"], r->szDevice, sizeof r->szDevice);
  SetText(e["Code"], r->szCode, sizeof r->szCode);
  e["Index"] = r->nIndex;
  if (r->bSensorTypePresent != 0 && (r->emSensorType == 0 || r->emSensorType == 1))
    e["SensorType"] = r->emSensorType == 1 ? "NO" : "NC";
  PackSizedEventHandler(&r->stuEventHandler, e["EventHandler"]);
}

int Device_RemoteEvent_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                              uint32_t dwOutBufferSize) {
  const int32_t n = CallerRecordSize(lpInBuffer, dwInBufferSize);
  if (n == 0 || szOutBuffer == nullptr || dwOutBufferSize == 0) return 0;
  // One working record for the elements that need one; it is too large for
  // a stack. A full record with ended texts is read where it lies: the copy
  // would hold what is read of it.
  std::unique_ptr<R> local;
  Json::Value root(Json::arrayValue);
  const uint32_t count = dwInBufferSize / static_cast<uint32_t>(n);
  for (uint32_t i = 0; i < count; ++i) {
    const unsigned char* slot = static_cast<const unsigned char*>(lpInBuffer) + static_cast<size_t>(i) * n;
    const R* record = reinterpret_cast<const R*>(FullRecordInPlace(kWhole, slot, static_cast<uint32_t>(n), alignof(R)));
    if (record == nullptr || !tamblix::SizedTextsEnded(kWhole, slot)) {
      if (!local) local.reset(new (std::nothrow) R);
      if (!local) return 0;
      InitRemoteEventRecord(local.get());
      CopyFromSlot(SizedCopyRemoteEvent, slot, static_cast<uint32_t>(n), local.get(), sizeof(R));
      record = local.get();
    }
    Json::Value e(Json::objectValue);
    PackRemoteEventElement(record, e);
    root.append(std::move(e));
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

const tamblix::ConverterEntry kEntries[] = {
    {"RemoteEvent", Device_RemoteEvent_Parse, Device_RemoteEvent_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
