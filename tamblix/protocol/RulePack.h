// Pack helpers for parts of analyse-rule and alarm records: trigger positions
// and the alarm-output link of an alarm subsystem.
#pragma once

#include <json/json.h>

#include <cstdint>

// 0 "Center", 1 "LeftCenter", 2 "TopCenter", 3 "RightCenter", 4 "BottomCenter".
// Other codes leave their element unwritten. False for null codes.
bool PackTriggerPosition(const uint8_t* codes, uint32_t count, Json::Value& value);
// Also the text alignment of overlays, which travels with the same words.
inline bool PackTextAlign(const uint8_t* codes, uint32_t count, Json::Value& value) {
  return PackTriggerPosition(codes, count, value);
}

struct AlarmOutLink {
  int32_t alarmOutEnable;
  int32_t alarmBellEnable;
  int32_t channelCount;
  int32_t channels[256];
};
static_assert(sizeof(AlarmOutLink) == 1036, "AlarmOutLink layout");

// "AlarmOutEnable", "AlarmBellEnable" and at most 256 "AlarmOutChannels"
// (not created for a count of 0).
void PackAlarmOutLink(const AlarmOutLink* link, Json::Value& value);
