// "VideoInAnalyseRule": per video input the global configuration, the
// modules and the rules grouped by type in the caller's own rule buffers.
#include <cstring>
#include <string>

#include "Utils/EventTypeRegistry.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/LenientJson.h"
#include "protocol/TimeSchedule.h"

namespace tamblix {
namespace analysesetup {
namespace {

using analyse::AllocScratch;
using analyse::FreeScratch;

void ResetGlobal(AnalyseGlobalInfo& g) {
  AnalyseTimePeriodInfo* periods = g.pTimePeriods;
  uint32_t periodCapacity = g.nTimePeriodCapacity;
  CalibrateAreaGroupInfo* groups = g.pCalibrateGroups;
  uint32_t groupCapacity = g.nCalibrateGroupCapacity;
  std::memset(static_cast<void*>(&g), 0, sizeof g);
  g.pTimePeriods = periods;
  g.nTimePeriodCapacity = periodCapacity;
  g.pCalibrateGroups = groups;
  g.nCalibrateGroupCapacity = groupCapacity;
}

// The record size a group's slots take: the size the rule's parser writes.
int32_t GroupRecordSize(int32_t code) { return static_cast<int32_t>(analyse::RuleRecordSize(code)); }

}  // namespace

void ResetVideoInAnalyseRuleInfo(VideoInAnalyseRuleInfo* info) {
  if (info == nullptr) return;
  info->nElementNum = 0;
  for (VideoInAnalyseRuleElement& e : info->stuElements) {
    ResetGlobal(e.stuGlobal);
    std::memset(static_cast<void*>(&e.stuModules), 0, sizeof e.stuModules);
    e.nRuleGroupNum = 0;
    for (RuleGroupInfo& g : e.stuRuleGroups) {
      char* buffer = g.pRuleBuf;
      int32_t length = g.nRuleBufLen;
      std::memset(static_cast<void*>(&g), 0, sizeof g);
      g.pRuleBuf = buffer;
      g.nRuleBufLen = length;
    }
  }
}

int ParseRuleGroups(const Json::Value& rules, VideoInAnalyseRuleElement* element) {
  if (element == nullptr) return 1;
  int32_t filled = 0;
  if (rules.isObject()) {
    for (const std::string& name : rules.getMemberNames()) {  // ascending byte order
      if (filled >= kMaxRuleGroups) break;
      int32_t code = EventTypeFromName(name.c_str());
      int32_t size = code != 0 ? GroupRecordSize(code) : 0;
      if (code == 0 || size <= 0) continue;
      const Json::Value& member = rules[name];
      RuleGroupInfo& g = element->stuRuleGroups[filled++];
      g.nRuleType = static_cast<uint32_t>(code);
      g.nRuleStructSize = size;
      g.bEnable = LenientTruth(JsonMember(member, "Enable")) ? 1 : 0;
      g.bEventHandlerEnable = member.isObject() && member.isMember("EventHandler") ? 1 : 0;
      if (g.bEventHandlerEnable) {
        const Json::Value& handler = JsonMember(member, "EventHandler");
        ParseEventHandler(handler, &g.stuEventHandler);
        ParseWeekHolidaySchedule(JsonMember(handler, "TimeSection"), &g.stuTimeSection);
      }
      g.nRuleNum = 0;
      const Json::Value& list = JsonMember(member, "Rule");
      if (g.pRuleBuf == nullptr || g.nRuleBufLen <= 0 || !list.isArray()) continue;
      uint32_t fit = static_cast<uint32_t>(g.nRuleBufLen / size);
      g.nRuleNum = static_cast<int32_t>(fit < list.size() ? fit : list.size());
      for (int32_t i = 0; i < g.nRuleNum; ++i) {
        // Each record starts cleared (nothing stale from an earlier reading),
        // and is built aligned: the caller's slots need not be.
        void* record = AllocScratch(static_cast<size_t>(size));
        if (record == nullptr) break;
        analyse::ParseRuleByType(code, list[i], record);
        std::memcpy(g.pRuleBuf + static_cast<size_t>(i) * size, record, static_cast<size_t>(size));
        FreeScratch(record);
      }
    }
  }
  element->nRuleGroupNum = filled;
  return 1;
}

int PackRuleGroups(Json::Value& rules, const VideoInAnalyseRuleElement* element) {
  rules = Json::Value(Json::arrayValue);
  if (element == nullptr) return 1;
  uint32_t groups = ClampCount(element->nRuleGroupNum, kMaxRuleGroups);
  EventTypeRegistry* registry = EventTypeRegistry::GetInstance();
  for (uint32_t k = 0; k < groups; ++k) {
    const RuleGroupInfo& g = element->stuRuleGroups[k];
    char name[128] = {};
    if (registry != nullptr) registry->GetEventName(static_cast<int32_t>(g.nRuleType), name, sizeof name, true);
    if (!rules.isObject()) rules = Json::Value(Json::objectValue);
    Json::Value& member = rules[name];
    member["Rule"] = Json::Value(Json::arrayValue);
    member["Enable"] = g.bEnable != 0;
    if (g.bEventHandlerEnable) {
      PackEventHandler(&g.stuEventHandler, member["EventHandler"]);
      PackWeekHolidaySchedule(member["EventHandler"]["TimeSection"], &g.stuTimeSection);
    }
    if (g.pRuleBuf == nullptr || g.nRuleNum <= 0 || g.nRuleStructSize <= 0 ||
        static_cast<int64_t>(g.nRuleBufLen) < static_cast<int64_t>(g.nRuleNum) * g.nRuleStructSize)
      continue;
    // A record smaller than its type's is not read as one.
    const int32_t size = GroupRecordSize(static_cast<int32_t>(g.nRuleType));
    if (size <= 0 || g.nRuleStructSize < size) continue;
    analyse::RuleClassInfo classInfo;
    std::memset(&classInfo, 0, sizeof classInfo);
    for (int32_t i = 0; i < g.nRuleNum; ++i) {
      void* record = AllocScratch(static_cast<size_t>(size));
      if (record == nullptr) break;
      std::memcpy(record, g.pRuleBuf + static_cast<size_t>(i) * g.nRuleStructSize, static_cast<size_t>(size));
      analyse::PackRuleByType(static_cast<int32_t>(g.nRuleType), &classInfo, member["Rule"][i], record,
                              g.bEventHandlerEnable ? 0 : 1);
      FreeScratch(record);
    }
  }
  return 1;
}

int ParseVideoInAnalyseRuleElement(const Json::Value& value, VideoInAnalyseRuleElement* element) {
  if (element == nullptr) return 1;
  const Json::Value& global = JsonMember(value, "Global");
  if (Present(global)) ParseAnalyseGlobal(global, &element->stuGlobal);
  const Json::Value& modules = JsonMember(value, "Module");
  if (Present(modules)) ParseAnalyseModuleList(modules, &element->stuModules);
  const Json::Value& rules = JsonMember(value, "Rules");
  if (Present(rules)) ParseRuleGroups(rules, element);
  return 1;
}

int PackVideoInAnalyseRuleElement(Json::Value& value, const VideoInAnalyseRuleElement* element) {
  if (element == nullptr) return 1;
  PackAnalyseGlobal(value["Global"], &element->stuGlobal);
  PackAnalyseModuleList(value["Module"], &element->stuModules);
  PackRuleGroups(value["Rules"], element);
  return 1;
}

}  // namespace analysesetup
}  // namespace tamblix

using namespace tamblix::analysesetup;

int VideoAnalyse_VideoInAnalyseRule_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                          int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(VideoInAnalyseRuleInfo)) return 0;
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  AlignedRecords<VideoInAnalyseRuleInfo> records(lpOutBuffer, 1, true);
  VideoInAnalyseRuleInfo* info = records.get();
  if (info == nullptr) return 0;
  const Json::Value& table = tamblix::JsonParams(root, "table");
  ResetVideoInAnalyseRuleInfo(info);
  if (table.isNull()) {
    if (pRetLen != nullptr) *pRetLen = 0;
    return 1;
  }
  if (!table.isArray()) return 0;
  info->nElementNum = static_cast<int32_t>(tamblix::ClampCount(table.size(), kMaxTemplateElements));
  for (int32_t i = 0; i < info->nElementNum; ++i) ParseVideoInAnalyseRuleElement(table[i], &info->stuElements[i]);
  if (pRetLen != nullptr) *pRetLen = static_cast<int>(sizeof(VideoInAnalyseRuleInfo));
  return 1;
}

int VideoAnalyse_VideoInAnalyseRule_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                           uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(VideoInAnalyseRuleInfo)) return 0;
  AlignedRecords<VideoInAnalyseRuleInfo> records(const_cast<void*>(lpInBuffer), 1, false);
  const VideoInAnalyseRuleInfo* info = records.get();
  if (info == nullptr) return 0;
  Json::Value root(Json::arrayValue);
  uint32_t n = static_cast<uint32_t>(info->nElementNum);
  if (n > kMaxTemplateElements) n = kMaxTemplateElements;
  for (uint32_t i = 0; i < n; ++i) PackVideoInAnalyseRuleElement(root[i], &info->stuElements[i]);
  return CopyOutText(root, szOutBuffer, dwOutBufferSize);
}

namespace {
const tamblix::ConverterEntry kEntries[] = {
    {"VideoInAnalyseRule", VideoAnalyse_VideoInAnalyseRule_Parse, VideoAnalyse_VideoInAnalyseRule_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
