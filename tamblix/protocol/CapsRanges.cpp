#include "protocol/CapsRanges.h"

#include "protocol/LenientJson.h"

using tamblix::JsonMember;
using tamblix::LenientDouble;
using tamblix::LenientInt;
using tamblix::Present;

bool ParseRangeCaps(const Json::Value& value, RangeCaps* caps) {
  if (caps == nullptr) return false;
  *caps = RangeCaps{};
  caps->max = tamblix::LenientFloat(JsonMember(value, "Max"));
  caps->min = tamblix::LenientFloat(JsonMember(value, "Min"));
  const Json::Value& def = JsonMember(value, "Default");
  if (Present(def)) {
    caps->defaultPresent = 1;
    caps->defaultValue = tamblix::LenientFloat(def);
  }
  const Json::Value& step = JsonMember(value, "Step");
  if (Present(step)) {
    caps->stepPresent = 1;
    caps->step = tamblix::LenientFloat(step);
  }
  return true;
}

bool ParseFFCPeriodCaps(const Json::Value& value, FFCPeriodCaps* caps) {
  if (caps == nullptr) return false;
  *caps = FFCPeriodCaps{};
  caps->maxN = LenientInt(JsonMember(value, "MaxN"));
  caps->maxP = LenientInt(JsonMember(value, "MaxP"));
  caps->min = LenientInt(JsonMember(value, "Min"));
  caps->step = LenientInt(JsonMember(value, "Step"));
  return true;
}
