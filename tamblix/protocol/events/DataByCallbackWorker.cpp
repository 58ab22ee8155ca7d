// The worker behind CORVA_ParseDataByCallback: a device's analysis output
// carries several kinds of result side by side; each member it knows is
// filled into its record, handed to the caller's callback under a code of its
// own and freed as soon as the callback returns. Event members take the
// analyser-event road.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Utils/HeapBlock.h"
#include "Utils/JsonValue.h"
#include "protocol/events/EventWorkers.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "convert/encode/EncodeRecords.h"
#include "protocol/EventObject.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/catalogue/VideoSynopsis.h"
#include "protocol/events/DataByCallback.h"

using tamblix::analyse::AnalyseRulesInfo;
using tamblix::analysesetup::kFlowStatLanes;
using tamblix::analysesetup::ParseTrafficFlowStatConfig;
using tamblix::analysesetup::TrafficFlowStatConfig;
using tamblix::analysesetup::TrafficFlowStatLaneInfo;

namespace {

void Deliver(AnalyzerDataCallback callback, int32_t code, void* record, size_t size, uintptr_t user) {
  if (callback != nullptr) callback(code, record, static_cast<int32_t>(size), 0, 0, user);
}

// A device sizes these arrays by its own counts; past the limits the rest of
// the list is not read, so a short text cannot ask for gigabytes.
unsigned Bounded(unsigned n, unsigned limit) { return std::min(n, limit); }

}  // namespace

int ParseStatSummaryMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user) {
  auto* summary = tamblix::AllocRecord<VideoStatSummary>();
  if (summary == nullptr) return 0;
  if (ParseVideoStatSummary(tamblix::JsonMember(root, "VideoStatSummary"), summary) != 0)
    Deliver(callback, kDataCodeStatSummary, summary, sizeof(VideoStatSummary), user);
  tamblix::FreeBlock(summary);
  return 1;
}

int ParseAnalyseRuleMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user) {
  auto* rules = tamblix::AllocRecord<AnalyseRulesInfo>();
  if (rules == nullptr) return 0;
  const Json::Value& list = tamblix::JsonMember(root, "VideoAnalyseRule");
  uint32_t need = tamblix::analyse::GetAnalyseRuleBufferSize(list);
  if (need == 0) {
    Deliver(callback, kDataCodeAnalyseRules, rules, sizeof(AnalyseRulesInfo), user);
    tamblix::FreeBlock(rules);
    return 0;
  }
  rules->nRuleLen = static_cast<int32_t>(need);
  rules->pRuleBuf = static_cast<char*>(tamblix::AllocZeroed(need));
  if (rules->pRuleBuf == nullptr) {
    tamblix::FreeBlock(rules);
    return 0;
  }
  if (tamblix::analyse::ParseAnalyseRuleList(list, rules) != 0)
    Deliver(callback, kDataCodeAnalyseRules, rules, sizeof(AnalyseRulesInfo), user);
  tamblix::FreeBlock(rules->pRuleBuf);
  tamblix::FreeBlock(rules);
  return 1;
}

int ParseObjectListMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user) {
  const Json::Value& list = tamblix::JsonMember(root, "ObjectList");
  unsigned n = Bounded(tamblix::JsonSize(list), kDataListLimit);
  if (n == 0) return 1;
  auto* objects = tamblix::AllocRecords<EventObject>(n);
  if (objects == nullptr) return 0;
  unsigned filled = 0;
  for (unsigned i = 0; i < n; ++i)
    if (ParseEventObject(tamblix::JsonItem(list, i), &objects[filled]) == 0) ++filled;
  Deliver(callback, kDataCodeObjectList, objects, filled * sizeof(EventObject), user);
  // Each object owns its picture's path (a failed parse's slot included).
  for (unsigned i = 0; i < n; ++i) ReleaseEventObject(&objects[i]);
  tamblix::FreeBlock(objects);
  return 1;
}

int ParseFlowStatInfoMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user) {
  const Json::Value& list = tamblix::JsonMember(root, "TrafficFlowStatInfo");
  if (!list.isArray()) return 1;
  unsigned n = Bounded(list.size(), kDataListLimit);
  // One zero-filled block even for an empty list: the callback still comes.
  auto* lanes = tamblix::AllocRecords<TrafficFlowQueueRecord>(std::max(n, 1u));
  if (lanes == nullptr) return 0;
  for (unsigned i = 0; i < n; ++i) ParseTrafficFlowQueue(tamblix::JsonItem(list, i), &lanes[i]);
  Deliver(callback, kDataCodeFlowStatInfo, lanes, n * sizeof(TrafficFlowQueueRecord), user);
  tamblix::FreeBlock(lanes);
  return 1;
}

int ParseFlowStatMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user) {
  auto* config = tamblix::AllocRecord<TrafficFlowStatConfig>();
  if (config == nullptr) return 0;
  const Json::Value& flow = tamblix::JsonMember(root, "TrafficFlowStat");
  unsigned entries = tamblix::JsonSize(tamblix::JsonMember(flow, "Config"));
  if (entries > static_cast<unsigned>(kFlowStatLanes)) {
    unsigned extra = Bounded(entries - kFlowStatLanes, kFlowStatExtraLimit);
    config->pstuExLanes = tamblix::AllocRecords<TrafficFlowStatLaneInfo>(extra);
    if (config->pstuExLanes == nullptr) {
      tamblix::FreeBlock(config);
      return 0;
    }
    config->nMaxExLanes = extra;
  }
  ParseTrafficFlowStatConfig(flow, config);
  Deliver(callback, kDataCodeFlowStat, config, sizeof(TrafficFlowStatConfig), user);
  tamblix::FreeBlock(config->pstuExLanes);
  tamblix::FreeBlock(config);
  return 1;
}

int ParseSynopsisRuleMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user) {
  auto* rule = tamblix::AllocRecord<NET_VIDEOSYNOPSIS_RULE_INFO>();
  if (rule == nullptr) return 0;
  rule->dwSize = sizeof(NET_VIDEOSYNOPSIS_RULE_INFO);
  rule->pszDetailRule = static_cast<char*>(tamblix::AllocZeroed(kSynopsisDetailSize));
  if (rule->pszDetailRule == nullptr) {
    tamblix::FreeBlock(rule);
    return 0;
  }
  rule->nDetailRuleLen = static_cast<int32_t>(kSynopsisDetailSize);
  ParseVideoSynopsisRule(tamblix::JsonMember(root, "VideoSynopsisAnalyseRule"), rule);
  Deliver(callback, kDataCodeSynopsisRule, rule, sizeof(NET_VIDEOSYNOPSIS_RULE_INFO), user);
  tamblix::FreeBlock(rule->pszDetailRule);
  tamblix::FreeBlock(rule);
  return 1;
}

int ParseDataByCallback(const char* szInBuffer, int32_t dwInBufferSize, AnalyzerDataCallback cbDataCallback,
                        uintptr_t dwUser) {
  if (szInBuffer == nullptr) return 0;
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  // Only an object has members; any other root holds nothing to deliver.
  if (!root.isObject()) return 0;
  // Ascending byte order of the names: the order the JSON library keeps.
  const std::vector<std::string> names = root.getMemberNames();
  int result = 0;
  // Rules first, whatever their place among the members.
  for (const std::string& name : names)
    if (name == "VideoAnalyseRule") result = ParseAnalyseRuleMember(root, cbDataCallback, dwUser);
  for (const std::string& name : names) {
    if (name == "Event" || name == "EventList")
      result = ParseAnalyzerEventData(szInBuffer, dwInBufferSize, cbDataCallback, dwUser);
    else if (name == "VideoStatSummary")
      result = ParseStatSummaryMember(root, cbDataCallback, dwUser);
    else if (name == "ObjectList")
      result = ParseObjectListMember(root, cbDataCallback, dwUser);
    else if (name == "TrafficFlowStatInfo")
      result = ParseFlowStatInfoMember(root, cbDataCallback, dwUser);
    else if (name == "TrafficFlowStat")
      result = ParseFlowStatMember(root, cbDataCallback, dwUser);
    else if (name == "VideoSynopsisAnalyseRule")
      result = ParseSynopsisRuleMember(root, cbDataCallback, dwUser);
  }
  return result;
}
