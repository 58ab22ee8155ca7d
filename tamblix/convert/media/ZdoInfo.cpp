// "ZDOInfo": the door stations a door-phone device knows, keyed by name.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/media/MediaRecords.h"

using namespace tamblix;
using frame::AsInt;

namespace {

const char* const kStationKind[] = {"", "Zdo", "Wall"};
constexpr uint32_t kMaxStations = 128;

void FillStation(const Json::Value& e, const std::string& name, tagCFG_ZDO_INFO& z) {
  Utf8ToAnsiBuffer(name, z.szName, sizeof z.szName);
  z.bEnable = AsInt(JsonMember(e, "Enable"));
  z.nPort = AsInt(JsonMember(e, "Port"));
  z.nRingVolume = AsInt(JsonMember(e, "RingVolume"));
  rec::GetText(JsonMember(e, "Address"), z.szAddress);
  rec::GetText(JsonMember(e, "MiddleNumber"), z.szMiddleNumber);
  rec::GetText(JsonMember(e, "MachineAddress"), z.szMachineAddress);
  rec::GetText(JsonMember(e, "RingFile"), z.szRingFile);
  int kind = frame::IndexOfText(frame::AsText(JsonMember(e, "Type")), kStationKind, 3, false);
  z.emType = kind < 0 ? 0 : kind;
  rec::GetText(JsonMember(e, "Password"), z.szPassword);
  rec::GetText(JsonMember(e, "Password"), z.szPasswordEx);
  rec::GetText(JsonMember(e, "Username"), z.szUserName);
  rec::GetText(JsonMember(e, "Username"), z.szUserNameEx);
  z.bLongCredentials = 1;
}

// Member names are the converter's own lasting texts: the tree keeps them
// without a copy each.
Json::StaticString Key(const char* name) { return Json::StaticString(name); }

void WriteStation(const tagCFG_ZDO_INFO& z, Json::Value& e) {
  e[Key("Enable")] = z.bEnable != 0;
  rec::SetText(e[Key("Address")], z.szAddress);
  rec::SetText(e[Key("MiddleNumber")], z.szMiddleNumber);
  rec::SetText(e[Key("MachineAddress")], z.szMachineAddress);
  rec::SetText(e[Key("RingFile")], z.szRingFile);
  e[Key("Port")] = static_cast<uint32_t>(z.nPort);
  e[Key("Type")] = rec::IndexText(z.emType, kStationKind, 3, "");
  e[Key("RingVolume")] = z.nRingVolume;
  if (z.bLongCredentials) {
    rec::SetText(e[Key("Password")], z.szPasswordEx);
    rec::SetText(e[Key("Username")], z.szUserNameEx);
  } else {
    rec::SetText(e[Key("Password")], z.szPassword);
    rec::SetText(e[Key("Username")], z.szUserName);
  }
}

}  // namespace

int Media_ZDOInfo_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < sizeof(tagCFG_ZDO_LIST)) return 0;
  auto* list = static_cast<tagCFG_ZDO_LIST*>(out);
  std::memset(list, 0, sizeof *list);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isObject()) {
    const Json::Value::Members names = table.getMemberNames();
    const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(names.size()), kMaxStations);
    list->nCount = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = table[names[i]];
      if (!e.isNull()) FillStation(e, names[i], list->stuZDOInfo[i]);
    }
  }
  if (retLen) *retLen = static_cast<int>(sizeof(tagCFG_ZDO_LIST));
  return 1;
}

int Media_ZDOInfo_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  if (in != nullptr && inSize >= sizeof(int32_t)) {
    const auto* list = static_cast<const tagCFG_ZDO_LIST*>(in);
    int32_t count;
    std::memcpy(&count, in, sizeof count);
    // Only entries the array and the given bytes hold are read.
    const uint32_t held = static_cast<uint32_t>((inSize - sizeof(int32_t)) / sizeof(tagCFG_ZDO_INFO));
    const uint32_t n = ClampCount(count, std::min(kMaxStations, held));
    for (uint32_t i = 0; i < n; ++i) {
      const tagCFG_ZDO_INFO& z = list->stuZDOInfo[i];
      if (z.szName[0] == '\0') continue;
      std::string key = frame::FieldUtf8(z.szName);
      Json::Value e(Json::objectValue);
      WriteStation(z, e);
      root[key] = std::move(e);
    }
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"ZDOInfo", Media_ZDOInfo_Parse, Media_ZDOInfo_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
