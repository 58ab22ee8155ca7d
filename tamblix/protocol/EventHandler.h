// The alarm linkage ("EventHandler") that alarm, event, access-control and
// analyse configurations embed, and its two converters. The record crosses the
// library boundary unchanged: every field keeps its width and byte offset.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/ParamConvert.h"
#include "protocol/TimeSchedule.h"
#include "tamblix/AlarmLinkage.h"

// Door operations of "AccessControls".
enum LinkageDoorOperation { kDoorOpNone = 0, kDoorOpAuto, kDoorOpOpen, kDoorOpClose, kDoorOpOpenAlways,
                            kDoorOpCloseAlways };

// Channel n is bit n % 32 of word n / 32.
inline bool LinkageChannelSet(const uint32_t* mask, int channel) {
  return channel >= 0 && channel <= kLinkageMaxChannel && (mask[channel / 32] >> (channel % 32)) & 1u;
}
inline void SetLinkageChannel(uint32_t* mask, int channel) {
  if (channel >= 0 && channel <= kLinkageMaxChannel) mask[channel / 32] |= 1u << (channel % 32);
}

// Reads the members the JSON holds and sets their presence flags; the record
// is not cleared (members the JSON lacks keep what the caller put there).
// False only for a null record.
bool ParseEventHandler(const Json::Value& value, EventHandlerConfig* config);
// Writes the members whose flags are set, and always "TimeSection".
bool PackEventHandler(const EventHandlerConfig* config, Json::Value& value);
// The same with rows 0 to 6 of "TimeSection" taken from `week` (seven days of
// `sections` each, day by day) instead of the linkage's own; its holiday row
// still follows when it is set.
bool PackEventHandlerWithWeek(const EventHandlerConfig* config, const TimeSectionRecord* week, int sections,
                              Json::Value& value);
