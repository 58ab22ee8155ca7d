#include "protocol/RulePack.h"

#include "protocol/LenientJson.h"

namespace {
const char* const kTriggerPositions[] = {"Center", "LeftCenter", "TopCenter", "RightCenter", "BottomCenter"};
}

bool PackTriggerPosition(const uint8_t* codes, uint32_t count, Json::Value& value) {
  if (codes == nullptr) return false;
  for (uint32_t i = 0; i < count; ++i)
    if (codes[i] < 5) tamblix::AsArray(value)[i] = kTriggerPositions[codes[i]];
  return true;
}

void PackAlarmOutLink(const AlarmOutLink* link, Json::Value& value) {
  if (link == nullptr) return;
  tamblix::AsObject(value);
  value["AlarmOutEnable"] = link->alarmOutEnable != 0;
  value["AlarmBellEnable"] = link->alarmBellEnable != 0;
  uint32_t n = tamblix::ClampCount(link->channelCount, 256);
  for (uint32_t i = 0; i < n; ++i) tamblix::AsArray(value["AlarmOutChannels"])[i] = link->channels[i];
}
