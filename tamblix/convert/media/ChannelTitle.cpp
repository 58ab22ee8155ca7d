// "ChannelTitle" (one size-prefixed record per channel) and the sized
// rectangle the output and overlay records carry.
#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/media/MediaRecords.h"

using namespace tamblix;
using frame::AsInt;

bool ParseSizedRect(const Json::Value& value, tagCFG_SIZED_RECT* rect) {
  if (rect == nullptr || rect->dwSize != sizeof(tagCFG_SIZED_RECT)) return false;
  if (!value.isArray() || value.size() != 4) return false;
  rect->nLeft = AsInt(value[0]);
  rect->nTop = AsInt(value[1]);
  rect->nRight = AsInt(value[2]);
  rect->nBottom = AsInt(value[3]);
  return true;
}

bool PackSizedRect(Json::Value& value, const tagCFG_SIZED_RECT* rect) {
  if (rect == nullptr || rect->dwSize != sizeof(tagCFG_SIZED_RECT)) return false;
  Json::Value a(Json::arrayValue);
  a.append(rect->nLeft);
  a.append(rect->nTop);
  a.append(rect->nRight);
  a.append(rect->nBottom);
  value = a;
  return true;
}

namespace {

void FillChannelTitle(const Json::Value& e, void* local) {
  auto* r = static_cast<AV_CFG_ChannelName*>(local);
  r->nSerial = AsInt(JsonMember(e, "SerialNo"));
  rec::GetText(JsonMember(e, "Name"), r->szName);
}

void WriteChannelTitle(const void* local, Json::Value& e) {
  const auto* r = static_cast<const AV_CFG_ChannelName*>(local);
  rec::SetText(e["Name"], r->szName);
  e["SerialNo"] = r->nSerial;
}

const rec::SizedType kChannelTitle = {sizeof(AV_CFG_ChannelName), SizedCopyChannelTitle};

}  // namespace

int Media_ChannelTitle_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseSized(in, out, outSize, retLen, kChannelTitle, rec::SizedParse{}, FillChannelTitle);
}

int Media_ChannelTitle_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackSized(in, inSize, out, outSize, kChannelTitle, WriteChannelTitle);
}

namespace {
const ConverterEntry kEntries[] = {
    {"ChannelTitle", Media_ChannelTitle_Parse, Media_ChannelTitle_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
