// "TrafficFlowStat": the statistics period and per lane its region, line,
// name, preset and two flow alarms; lanes past eight go to the caller's
// extension buffer.
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/LenientJson.h"
#include "protocol/TimeSchedule.h"

namespace tamblix {
namespace analysesetup {
namespace {

void ReadAlarm(const Json::Value& a, TrafficFlowAlarmInfo& alarm) {
  alarm.bEnable = LenientTruth(JsonMember(a, "Enable")) ? 1 : 0;
  alarm.nDelay = LenientInt(JsonMember(a, "Delay"));
  alarm.nLimit = LenientInt(JsonMember(a, "Limit"));
  alarm.nPeriod = LenientInt(JsonMember(a, "Period"));
  alarm.nRestore = LenientInt(JsonMember(a, "Restore"));
  alarm.nInterval = LenientInt(JsonMember(a, "Interval"));
  alarm.nReportTimes = LenientInt(JsonMember(a, "ReportTimes"));
  const Json::Value& handler = JsonMember(a, "EventHandler");
  const Json::Value& days = JsonMember(handler, "TimeSection");
  uint32_t dayCount = ClampCount(ElementCount(days), 7);
  for (uint32_t d = 0; d < dayCount; ++d) {
    const Json::Value& day = JsonItem(days, d);
    uint32_t sections = ClampCount(ElementCount(day), 10);
    for (uint32_t s = 0; s < sections; ++s) {
      const Json::Value& t = JsonItem(day, s);
      if (t.isString()) ParseTimeSectionText(&alarm.stuTimeSection[d][s], t.asCString());
    }
  }
  ParseEventHandler(handler, &alarm.stuEventHandler);
}

}  // namespace

void ParseTrafficFlowStatLane(const Json::Value& v, TrafficFlowStatLaneInfo* lane) {
  if (lane == nullptr) return;
  const Json::Value& enable = JsonMember(v, "Enable");
  if (Present(enable)) lane->abEnable = 1, lane->bEnable = LenientTruth(enable) ? 1 : 0;
  ReadIfPresent(v, "PresetID", lane->nPresetID, LenientInt);
  const Json::Value& name = JsonMember(v, "StatName");
  if (Present(name)) GetText(name, lane->szStatName);
  const Json::Value& region = JsonMember(v, "DetectRegion");
  if (Present(region)) analyse::ParseRegion(&lane->stuDetectRegion, region);
  const Json::Value& line = JsonMember(v, "DetectLine");
  if (Present(line)) {
    uint32_t n = ClampCount(ElementCount(line), 2);
    for (uint32_t k = 0; k < n; ++k) {
      const Json::Value& p = JsonItem(line, k);
      lane->stuDetectLine[k].x = LenientInt(JsonItem(p, 0));
      lane->stuDetectLine[k].y = LenientInt(JsonItem(p, 1));
    }
    lane->bDetectLine = 1;
  }
  const Json::Value& upper = JsonMember(v, "FlowUpperAlarm");
  if (Present(upper)) ReadAlarm(upper, lane->stuUpperAlarm);
  const Json::Value& lower = JsonMember(v, "FlowLowerAlarm");
  if (Present(lower)) ReadAlarm(lower, lane->stuLowerAlarm);
}

void ParseTrafficFlowStatConfig(const Json::Value& v, TrafficFlowStatConfig* config) {
  if (config == nullptr) return;
  const Json::Value& period = JsonMember(v, "Period");
  if (Present(period)) config->bPeriod = 1, config->nPeriod = LenientInt(period);
  const Json::Value& mili = JsonMember(v, "PeriodByMili");
  if (Present(mili)) config->bPeriod = 1, config->nPeriodByMili = LenientInt(mili);
  const Json::Value& lanes = JsonMember(v, "Config");
  uint32_t n = ElementCount(lanes);
  config->nLaneNum = static_cast<int32_t>(ClampCount(n, kFlowStatLanes));
  for (int32_t i = 0; i < config->nLaneNum; ++i) ParseTrafficFlowStatLane(JsonItem(lanes, i), &config->stuLanes[i]);
  if (n > kFlowStatLanes && config->nMaxExLanes != 0) {
    config->nRetExLanes = ClampCount(n - kFlowStatLanes, config->nMaxExLanes);
    if (config->pstuExLanes != nullptr)
      for (uint32_t j = 0; j < config->nRetExLanes; ++j)
        ParseTrafficFlowStatLane(JsonItem(lanes, kFlowStatLanes + j), &config->pstuExLanes[j]);
  }
}

}  // namespace analysesetup
}  // namespace tamblix

using namespace tamblix::analysesetup;

int VideoAnalyse_TrafficFlowStat_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                       int* /*pRetLen*/) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(TrafficFlowStatConfig)) return 0;
  Json::Value root;
  // A reply that says it failed, or carries no table, is a failure.
  const Json::Value* table = ReplyTable(szInBuffer, root);
  if (table == nullptr) return 0;
  AlignedRecords<TrafficFlowStatConfig> records(lpOutBuffer, 1, true);
  if (records.get() == nullptr) return 0;
  ParseTrafficFlowStatConfig(*table, records.get());
  return 1;
}

int VideoAnalyse_TrafficFlowStat_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                        uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(TrafficFlowStatConfig)) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  AlignedRecords<TrafficFlowStatConfig> records(const_cast<void*>(lpInBuffer), 1, false);
  const TrafficFlowStatConfig* config = records.get();
  if (config == nullptr) return 0;
  Json::Value root(Json::objectValue);
  if (config->bPeriod != 0) {
    root["Period"] = config->nPeriod;
    root["PeriodByMili"] = static_cast<uint32_t>(config->nPeriodByMili);
  }
  const uint32_t lanes = tamblix::ClampCount(config->nLaneNum, kFlowStatLanes);
  for (uint32_t i = 0; i < lanes; ++i)
    if (config->stuLanes[i].abEnable == 1) PackTrafficFlowStatLane(root, &config->stuLanes[i], i);
  if (config->nRetExLanes > 0 && config->nRetExLanes <= config->nMaxExLanes && config->nLaneNum == kFlowStatLanes &&
      config->pstuExLanes != nullptr)
    for (uint32_t j = 0; j < config->nRetExLanes; ++j)
      if (config->pstuExLanes[j].abEnable == 1)
        PackTrafficFlowStatLane(root, &config->pstuExLanes[j], kFlowStatLanes + j);
  return CopyOutText(root, szOutBuffer, dwOutBufferSize);
}

namespace {
const tamblix::ConverterEntry kEntries[] = {
    {"TrafficFlowStat", VideoAnalyse_TrafficFlowStat_Parse, VideoAnalyse_TrafficFlowStat_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
