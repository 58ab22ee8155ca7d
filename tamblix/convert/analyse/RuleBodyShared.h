// Helpers that the rule-body files share.
#pragma once

#include <json/json.h>

#include "convert/analyse/BodyFields.h"
#include "convert/analyse/RuleCommon.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analyse {
namespace {

using namespace body;

// The enumeration position of a present member, compared without regard to case;
// unknown texts leave the field.
template <typename T, size_t N>
void EnumNoCaseIfPresent(const Json::Value& config, const char* name, const char* const (&table)[N], T& field) {
  const Json::Value& v = JsonMember(config, name);
  if (!Present(v)) return;
  int i = IndexOfNoCase(LenientText(v), table);
  if (i >= 0) field = static_cast<T>(i);
}

// Fields read only when the member is a JSON integer.
template <typename T>
void IntIfInteger(const Json::Value& config, const char* name, T& field) {
  const Json::Value& v = JsonMember(config, name);
  if (IsInteger(v)) field = static_cast<T>(LenientInt(v));
}

// "Config"."TrackEnable" where the packers write it, else the rule's own.
inline uint8_t TrafficTrack(const Json::Value& c, const RuleCommonInfo& common) {
  const Json::Value& v = JsonMember(c, "TrackEnable");
  return Present(v) ? (LenientTruth(v) ? 1 : 0) : common.bTrackEnable;
}

template <typename R>
void ReadFlowBusiness(const Json::Value& c, R& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = Int(c, "MinDuration");
  r.nTrackDuration = Int(c, "TrackDuration");
  r.nSensitivity = Int(c, "Sensitivity");
}

template <typename R>
void WriteFlowBusiness(Json::Value& c, const R& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["Sensitivity"] = r.nSensitivity;
  c["MinDuration"] = r.nMinDuration;
  c["TrackDuration"] = r.nTrackDuration;
}

}  // namespace

// A traffic rule whose body reads the rule's common part too.
#define TAMBLIX_TRAFFIC_BODY(Name, Record, Read, Write)                                       \
  int Parse##Name##Config(const Json::Value& config, void* record, const RuleCommonInfo& c) { \
    return ParseRuleWithCommon<Record, Read>(config, record, c);                            \
  }                                                                                         \
  int Pack##Name##Rule(int32_t code, const RuleClassInfo* info, Json::Value& rule, const void* record, \
                       int32_t packLinkage) {                                               \
    return PackRule<Record, Write>(code, info, rule, record, packLinkage);                  \
  }

}  // namespace analyse
}  // namespace tamblix
