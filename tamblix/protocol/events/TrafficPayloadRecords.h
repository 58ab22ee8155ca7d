// The two traffic records of the event list without a payload parser: a
// fuel-dispenser reading and an over-limit vehicle. Neither holds a pointer,
// so both keep their exact sizes and offsets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/events/EventFrame.h"

// 363 "TrafficFcc".
struct DEV_EVENT_TRAFFIC_FCC_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nTriggerID;
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nNum;
  int32_t nLitre;
  int32_t emOilType;  // "98#" 1 ... "-50#" 12, else 0
  int32_t nMoney;
  char szText[16];
  char szTime[32];
  int32_t nImageOffset;
  int32_t nImageLength;
  uint16_t wImageWidth;
  uint16_t wImageHeight;
  uint8_t reserved[1028];
};
static_assert(sizeof(DEV_EVENT_TRAFFIC_FCC_INFO) == 1288 && offsetof(DEV_EVENT_TRAFFIC_FCC_INFO, PTS) == 136 &&
                  offsetof(DEV_EVENT_TRAFFIC_FCC_INFO, nNum) == 184 &&
                  offsetof(DEV_EVENT_TRAFFIC_FCC_INFO, szText) == 200 &&
                  offsetof(DEV_EVENT_TRAFFIC_FCC_INFO, nImageOffset) == 248 &&
                  offsetof(DEV_EVENT_TRAFFIC_FCC_INFO, wImageHeight) == 258,
              "DEV_EVENT_TRAFFIC_FCC_INFO layout");

// 364 "Transfinite".
struct DEV_EVENT_TRANSFINITE_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  char szText[16];
  char szTime[20];
  uint8_t reserved1[7];
  double dLong;
  double dWidth;
  double dHeight;
  char szViolationCode[16];
  char szDescribe[132];
  uint8_t byRepeat;
  uint8_t reserved2[3];
  uint32_t dwSnapFlags;
  uint8_t reserved3[4100];
};
static_assert(sizeof(DEV_EVENT_TRANSFINITE_INFO) == 4552 &&
                  offsetof(DEV_EVENT_TRANSFINITE_INFO, szText) == 229 &&
                  offsetof(DEV_EVENT_TRANSFINITE_INFO, szTime) == 245 &&
                  offsetof(DEV_EVENT_TRANSFINITE_INFO, dLong) == 272 &&
                  offsetof(DEV_EVENT_TRANSFINITE_INFO, szViolationCode) == 296 &&
                  offsetof(DEV_EVENT_TRANSFINITE_INFO, byRepeat) == 444 &&
                  offsetof(DEV_EVENT_TRANSFINITE_INFO, dwSnapFlags) == 448,
              "DEV_EVENT_TRANSFINITE_INFO layout");
