/*
 * Converts the registration settings of a surveillance platform between JSON text and one fixed
 * record. Text and integer members are described by tables of name and offset which parsing and
 * packing both walk, so one new row serves both directions. Channels and alarms are two lists of
 * the same item type and share a pair of helpers that bound them by capacity. Parsing works
 * directly in the caller's record and leaves a scalar or text member alone when its JSON value is
 * missing or has the wrong type.
 */
#include "convert/device/VspGays.h"

#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/frame/DeviceFrame.h"

using namespace tamblix::frame;
using namespace tamblix::device;

// Returns false for a null value and true otherwise, even if neither field was usable. An item
// whose "id" is a number, for instance, keeps its earlier szID and still reports true.
bool ParseGbItemId(const Json::Value& v, tagCFG_GB_ITEM_ID* item) {
  if (v.isNull()) return false;
  const Json::Value& id = JsonMember(v, "id");
  if (id.isString()) GetText(id, item->szID, sizeof item->szID);
  const Json::Value& level = JsonMember(v, "alarmLevel");
  if (IsInteger(level)) item->nAlarmLevel = DeviceInt(level);
  return true;
}

void PackGbItemId(const tagCFG_GB_ITEM_ID* item, Json::Value& v) {
  SetText(v["id"], item->szID, sizeof item->szID);
  v["alarmLevel"] = item->nAlarmLevel;
}

namespace {

using Platform = tagCFG_VSP_GAYS_PLATFORM;

struct TextMember {
  const char* name;
  size_t offset;
  // Byte capacity of the array at the offset. It is typed by hand in kTexts and bounds both
  // reading and writing, so it must change together with the record.
  size_t width;
};
const TextMember kTexts[] = {
    {"sipSvrId", offsetof(Platform, szSipSvrId), 64},     {"domain", offsetof(Platform, szDomain), 256},
    {"sipSvrIp", offsetof(Platform, szSipSvrIp), 32},     {"deviceId", offsetof(Platform, szDeviceId), 64},
    {"password", offsetof(Platform, szPassword), 64},     {"civilCode", offsetof(Platform, szCivilCode), 64},
    {"intervideoID", offsetof(Platform, szIntervideoID), 64},
};
// Fields listed through this type are accessed as int32_t, so a field of another width can't be
// added to kInts.
struct IntMember {
  const char* name;
  size_t offset;
};
const IntMember kInts[] = {{"sipRegExpires", offsetof(Platform, nSipRegExpires)},
                           {"keepAliveCircle", offsetof(Platform, nKeepAliveCircle)},
                           {"maxTimeoutTimes", offsetof(Platform, nMaxTimeoutTimes)}};

template <typename T>
T* At(void* base, size_t offset) {
  // The cast to a byte pointer comes first so that the offset counts bytes, as offsetof delivers
  // them.
  return reinterpret_cast<T*>(static_cast<unsigned char*>(base) + offset);
}
template <typename T>
const T* At(const void* base, size_t offset) {
  return reinterpret_cast<const T*>(static_cast<const unsigned char*>(base) + offset);
}

uint16_t ParseItems(const Json::Value& list, tagCFG_GB_ITEM_ID* items, unsigned capacity) {
  // Anything but an array counts as zero items, and 300 entries with a capacity of 256 give 256. A
  // null entry is still counted although its slot is left unchanged.
  unsigned n = list.isArray() ? list.size() : 0;
  if (n > capacity) n = capacity;
  for (unsigned i = 0; i < n; ++i) ParseGbItemId(list[i], &items[i]);
  return static_cast<uint16_t>(n);
}

void PackItems(Json::Value& v, const char* sumName, const char* listName, const tagCFG_GB_ITEM_ID* items,
               unsigned count, unsigned capacity) {
  if (count > capacity) count = capacity;
  v[sumName] = static_cast<Json::UInt>(count);
  // The list member comes into being with the first item, so a count of zero writes the sum alone.
  for (unsigned i = 0; i < count; ++i) PackGbItemId(&items[i], v[listName][i]);
}

int Device_VSP_GAYS_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  if (szInBuffer == nullptr || *szInBuffer == '\0' || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(Platform))
    return 0;
  Json::Value root;
  if (!ReadDeviceReply(szInBuffer, root)) return 0;
  const Json::Value& t = Params(root, "table");
  if (t.isNull()) return 0;
  auto* r = static_cast<Platform*>(lpOutBuffer);
  if (JsonMember(t, "Enable").isBool()) r->bEnable = t["Enable"].asBool() ? 1 : 0;
  for (const TextMember& m : kTexts)
    if (JsonMember(t, m.name).isString()) GetText(t[m.name], At<char>(r, m.offset), m.width);
  // The port keeps its low 16 bits: 70596 would be stored as 5060.
  if (IsInteger(JsonMember(t, "localSipPort"))) r->nLocalSipPort = static_cast<uint16_t>(AsInt(t["localSipPort"]));
  if (IsInteger(JsonMember(t, "sipSvrPort"))) r->nSipSvrPort = static_cast<uint16_t>(AsInt(t["sipSvrPort"]));
  for (const IntMember& m : kInts)
    if (IsInteger(JsonMember(t, m.name))) *At<int32_t>(r, m.offset) = DeviceInt(t[m.name]);
  // The counts are overwritten in any case, so a reply without these lists resets them to 0,
  // unlike the members above.
  r->nChannelSum = ParseItems(JsonMember(t, "channelInfo"), r->stuChannels, 256);
  r->nAlarmInSum = ParseItems(JsonMember(t, "alarmInfo"), r->stuAlarms, 32);
  if (pRetLen) *pRetLen = sizeof(Platform);
  return 1;
}

int Device_VSP_GAYS_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                           uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || dwInBufferSize < sizeof(Platform) || szOutBuffer == nullptr || dwOutBufferSize == 0)
    return 0;
  // Clearing comes before the conversion, so the previous contents are gone even if WriteText
  // fails.
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  const auto* r = static_cast<const Platform*>(lpInBuffer);
  Json::Value v(Json::objectValue);
  v["Enable"] = r->bEnable != 0;
  for (const TextMember& m : kTexts) SetText(v[m.name], At<char>(r, m.offset), m.width);
  v["localSipPort"] = r->nLocalSipPort;
  v["sipSvrPort"] = r->nSipSvrPort;
  for (const IntMember& m : kInts) v[m.name] = *At<int32_t>(r, m.offset);
  PackItems(v, "channelSum", "channelInfo", r->stuChannels, r->nChannelSum, 256);
  PackItems(v, "alarmInSum", "alarmInfo", r->stuAlarms, r->nAlarmInSum, 32);
  return WriteText(v, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

const tamblix::ConverterEntry kEntries[] = {
    {"VSP_GAYS", Device_VSP_GAYS_Parse, Device_VSP_GAYS_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
