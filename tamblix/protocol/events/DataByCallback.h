// The member parsers behind CORVA_ParseDataByCallback. Each fills the record
// of one top-level member of the parsed text, hands it to the callback under
// its code (code, record, size, 0, 0, user) and frees it afterwards. 1 once
// the member was handled, 0 when a record could not be allocated.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "tamblix/tamblix.h"

// Codes of the non-event records (0x1000001 to 0x1000005 are event codes of
// the event list as well; the sizes tell the two apart).
constexpr int32_t kDataCodeStatSummary = 0x1000000;   // VideoStatSummary
constexpr int32_t kDataCodeAnalyseRules = 0x1000001;  // AnalyseRulesInfo
constexpr int32_t kDataCodeObjectList = 0x1000002;    // EventObject[]
constexpr int32_t kDataCodeFlowStatInfo = 0x1000003;  // TrafficFlowQueueRecord[]
constexpr int32_t kDataCodeFlowStat = 0x1000004;      // TrafficFlowStatConfig
constexpr int32_t kDataCodeSynopsisRule = 0x1000005;  // NET_VIDEOSYNOPSIS_RULE_INFO

// At most this many objects or lane statistics of one list are read.
constexpr unsigned kDataListLimit = 1024;
// At most this many flow configuration entries beyond the eight inline ones.
constexpr unsigned kFlowStatExtraLimit = 64;
// The detail buffer of a synopsis rule.
constexpr size_t kSynopsisDetailSize = 0x400000;

int ParseStatSummaryMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user);
int ParseAnalyseRuleMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user);
int ParseObjectListMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user);
int ParseFlowStatInfoMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user);
int ParseFlowStatMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user);
int ParseSynopsisRuleMember(const Json::Value& root, AnalyzerDataCallback callback, uintptr_t user);
