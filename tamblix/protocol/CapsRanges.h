// Value ranges of capability replies (thermal and similar configurations).
#pragma once

#include <json/json.h>

#include <cstdint>

struct RangeCaps {
  float max;
  float min;
  int32_t stepPresent;
  float step;
  int32_t defaultPresent;
  float defaultValue;
};
static_assert(sizeof(RangeCaps) == 24, "RangeCaps layout");

struct FFCPeriodCaps {
  int32_t maxN;
  int32_t maxP;
  int32_t min;
  int32_t step;
};
static_assert(sizeof(FFCPeriodCaps) == 16, "FFCPeriodCaps layout");

// Clear the record, then read "Max" and "Min" (and "Step", "Default" with
// their presence flags). Both return true.
bool ParseRangeCaps(const Json::Value& value, RangeCaps* caps);
bool ParseFFCPeriodCaps(const Json::Value& value, FFCPeriodCaps* caps);
