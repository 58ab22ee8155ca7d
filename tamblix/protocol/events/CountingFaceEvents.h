// The flow-counting event (15 "FlowStat"): people counted across a line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/events/EventFrame.h"

struct DEV_EVENT_FLOW_STAT_INFO {
  EventCommonHeader stuHead;
  int32_t nNumberLeft;
  int32_t nNumberRight;
  int32_t nUpperLimit;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  uint32_t nCount;
  uint8_t reserved2[972];
};
static_assert(sizeof(DEV_EVENT_FLOW_STAT_INFO) == 1224 && offsetof(DEV_EVENT_FLOW_STAT_INFO, stuGroupInfo) == 196 &&
                  offsetof(DEV_EVENT_FLOW_STAT_INFO, byRepeat) == 243 &&
                  offsetof(DEV_EVENT_FLOW_STAT_INFO, nCount) == 248,
              "DEV_EVENT_FLOW_STAT_INFO layout");
