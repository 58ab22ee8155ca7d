// "TrafficTransferOffline": whether records kept while offline are sent on,
// and to which peer addresses and client identifiers.
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/LenientJson.h"

using namespace tamblix::analysesetup;

namespace {

void ReadTexts(const Json::Value& list, int32_t& count, char (&slots)[10][256]) {
  if (!list.isArray()) return;
  count = static_cast<int32_t>(tamblix::ClampCount(list.size(), 10));
  for (int32_t i = 0; i < count; ++i) GetText(list[i], slots[i]);
}

void WriteTexts(Json::Value& root, const char* name, int32_t count, const char (&slots)[10][256]) {
  uint32_t n = tamblix::ClampCount(static_cast<uint32_t>(count), 10);
  for (uint32_t i = 0; i < n; ++i) PutText(root[name][i], slots[i]);
}

}  // namespace

int VideoAnalyse_TrafficTransferOffline_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                              int* /*pRetLen*/) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(TrafficTransferOfflineInfo)) return 0;
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  const Json::Value& table = tamblix::JsonParams(root, "table");
  if (table.isNull()) return 0;
  TrafficTransferOfflineInfo info;
  std::memcpy(&info, lpOutBuffer, sizeof info);
  tamblix::ReadIfPresent(table, "Enable", info.bEnable, [](const Json::Value& v) { return tamblix::LenientTruth(v); });
  const Json::Value& type = tamblix::JsonMember(table, "Type");
  if (tamblix::Present(type)) {
    char text[32];
    GetText(type, text);
    info.emType = std::strcmp(text, "MAC") == 0 ? 1 : 0;
  }
  ReadTexts(tamblix::JsonMember(table, "Addresses"), info.nAddressNum, info.szAddresses);
  ReadTexts(tamblix::JsonMember(table, "ClientID"), info.nClientIDNum, info.szClientIDs);
  std::memcpy(lpOutBuffer, &info, sizeof info);
  return 1;
}

int VideoAnalyse_TrafficTransferOffline_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                               uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(TrafficTransferOfflineInfo)) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  TrafficTransferOfflineInfo info;
  std::memcpy(&info, lpInBuffer, sizeof info);
  Json::Value root(Json::objectValue);
  root["Enable"] = info.bEnable != 0;
  if (info.emType == 0 || info.emType == 1) root["Type"] = info.emType == 0 ? "IPADDR" : "MAC";
  WriteTexts(root, "Addresses", info.nAddressNum, info.szAddresses);
  WriteTexts(root, "ClientID", info.nClientIDNum, info.szClientIDs);
  return CopyOutText(root, szOutBuffer, dwOutBufferSize);
}

namespace {
const tamblix::ConverterEntry kEntries[] = {
    {"TrafficTransferOffline", VideoAnalyse_TrafficTransferOffline_Parse, VideoAnalyse_TrafficTransferOffline_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
