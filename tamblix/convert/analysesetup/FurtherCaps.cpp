// Small capability replies: audio-analyse rule types, the analyse mode, the
// event manager's linkage actions and the services a device runs.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Utils/EventTypeRegistry.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

using namespace tamblix::analysesetup;
using tamblix::JsonMember;

namespace {

// Parsed, and not a reply that says it failed ("result" may be absent).
bool ReadReply(const char* text, Json::Value& root) {
  // Text that doesn't parse and a "result" that reads as false both end in the same answer, so the
  // callers can't tell a malformed reply from a refusal.
  if (!tamblix::JsonParseText(text, root)) return false;
  const Json::Value& result = JsonMember(root, "result");
  return !tamblix::Present(result) || tamblix::LenientTruth(result);
}

// The position in this table is the code handed to the caller: "PicFileStream" gives 2. Reordering
// it changes the reported numbers.
const char* const kAnalyseModes[] = {"RealStream", "RecordFileStream", "PicFileStream"};
const char* const kHandlerCaps[] = {"TimeSectionEnable", "RecordEnable",     "AlarmOutEnable", "PtzLinkEnable",
                                    "SnapshotEnable",    "MailEnable",       "BeepEnable",     "DejitterEnable",
                                    "TipEnable",         "MonitorTourEnable"};

}  // namespace

// The rule types come from the member names of "SupportedRules"; the values under them are not
// read. The result is built in a local record and copied out at the end, so a failure after the
// memset leaves the caller with zeros and not with a half-filled record.
int VideoAnalyse_devAudioAnalyse_getCaps_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                               int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(AudioAnalyseCapsInfo)) return 0;
  AudioAnalyseCapsInfo caps{};
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!ReadReply(szInBuffer, root)) return 0;
  const Json::Value& c = JsonMember(JsonMember(root, "params"), "caps");
  if (c.isNull()) return 0;
  const Json::Value& rules = JsonMember(c, "SupportedRules");
  if (rules.isObject()) {
    std::vector<std::string> names = rules.getMemberNames();
    // With 200 rules the count becomes 128 and the loop stops there, which keeps it inside
    // dwRuleTypes.
    caps.nRuleTypeNum = static_cast<int32_t>(tamblix::ClampCount(names.size(), 128));
    for (int32_t i = 0; i < caps.nRuleTypeNum; ++i)
      caps.dwRuleTypes[i] = EventTypeFromName(names[i].substr(0, 259).c_str());
  }
  std::memcpy(lpOutBuffer, &caps, sizeof caps);
  if (pRetLen != nullptr) *pRetLen = static_cast<int>(sizeof caps);
  return 1;
}

int VideoAnalyse_intelli_getCaps_AnalyseMode_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                                   int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < 4) return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!ReadReply(szInBuffer, root)) return 0;
  int32_t mode = 0;
  const Json::Value& v = JsonMember(JsonMember(JsonMember(root, "params"), "caps"), "AnalyseMode");
  if (tamblix::Present(v)) {
    int i = IndexOfNoCase(tamblix::LenientText(v), kAnalyseModes);
    // An unknown text and a missing member both give 0, which is also the code of "RealStream", so
    // the caller can't tell these three cases apart.
    mode = i < 0 ? 0 : i;
  }
  std::memcpy(lpOutBuffer, &mode, sizeof mode);
  if (pRetLen != nullptr) *pRetLen = 4;
  return 1;
}

// Flag i answers to kHandlerCaps[i], so that table fixes the order of the output. Members that are
// missing leave their flag at 0 and the call still succeeds. The caller's buffer is not touched
// until the flags are complete, and then just the ten integers are written.
int VideoAnalyse_capsManager_get_EventManagerEventHandler_Parse(const char* szInBuffer, void* lpOutBuffer,
                                                                uint32_t dwOutBufferSize, int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(EventHandlerCapsInfo)) return 0;
  Json::Value root;
  if (!ReadReply(szInBuffer, root)) return 0;
  int32_t flags[10] = {};
  const Json::Value& c = JsonMember(JsonMember(root, "params"), "caps");
  for (int i = 0; i < 10; ++i) {
    const Json::Value& v = JsonMember(c, kHandlerCaps[i]);
    if (tamblix::Present(v)) flags[i] = tamblix::LenientTruth(v) ? 1 : 0;
  }
  std::memcpy(lpOutBuffer, flags, sizeof flags);
  if (pRetLen != nullptr) *pRetLen = static_cast<int>(sizeof flags);
  return 1;
}

int VideoAnalyse_system_listService_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                          int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(ServiceListInfo)) return 0;
  Json::Value root;
  if (!ReadReply(szInBuffer, root)) return 0;
  const Json::Value& services = JsonMember(JsonMember(root, "params"), "service");
  // A reply without a service list counts as success, but neither the buffer nor *pRetLen is
  // written, so a caller has to set both beforehand to recognise this case.
  if (!tamblix::Present(services)) return 1;
  auto* list = static_cast<ServiceListInfo*>(std::calloc(1, sizeof(ServiceListInfo)));
  if (list == nullptr) return 0;
  // The limit applies to the elements looked at, before nulls are skipped, so null entries among
  // the first 128 use up places.
  uint32_t n = tamblix::ClampCount(tamblix::ElementCount(services), 128);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = tamblix::JsonItem(services, i);
    if (e.isNull()) continue;
    std::string text = tamblix::LenientText(e);
    // The slot is taken after the null check, so names are stored without gaps: ["A", null, "B"]
    // gives two services in slots 0 and 1.
    char* slot = list->szServices[list->nServiceNum++];
    // At most 127 bytes are copied into memory that calloc has zeroed, so a longer name is cut and
    // still ends in a zero byte.
    std::memcpy(slot, text.data(), std::min<size_t>(text.size(), 127));
  }
  std::memcpy(lpOutBuffer, list, sizeof(ServiceListInfo));
  std::free(list);
  if (pRetLen != nullptr) *pRetLen = static_cast<int>(sizeof(ServiceListInfo));
  return 1;
}

namespace {
// These are replies only, so the second function of each entry, which would build a request, is
// null.
const tamblix::ConverterEntry kEntries[] = {
    {"devAudioAnalyse.getCaps", VideoAnalyse_devAudioAnalyse_getCaps_Parse, nullptr},
    {"intelli.getCaps.AnalyseMode", VideoAnalyse_intelli_getCaps_AnalyseMode_Parse, nullptr},
    {"capsManager.get&EventManagerEventHandler", VideoAnalyse_capsManager_get_EventManagerEventHandler_Parse, nullptr},
    {"system.listService", VideoAnalyse_system_listService_Parse, nullptr},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
