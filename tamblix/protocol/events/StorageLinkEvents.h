// The storage-link event (513 "LinkSD"): which event made the device record
// to its card, and the span recorded. Holds a pointer, so it takes this
// platform's natural layout.
#pragma once

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/EventObjects.h"

struct DEV_EVENT_LINK_SD_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[8];
  int32_t nPTS;  // the header's PTS, truncated toward zero
  DateTimeEx UTC;
  int32_t nEventID;
  SourceEventInfo* pstuSrcInfo;  // "SrcInfo"; null when the event has none
  DateTimeEx stuStartTime;
  DateTimeEx stuEndTime;
  int32_t nPresetID;
  uint8_t reserved2[512];
};

constexpr int32_t kEventLinkSD = 513;
