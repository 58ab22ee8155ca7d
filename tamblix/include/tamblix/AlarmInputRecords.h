// The record of one alarm input ("Alarm", "ExAlarm"): a zone of an alarm host
// or an indoor monitor. Its name and ID are in code page 936.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tamblix/AlarmLinkage.h"

struct tagCFG_ALARMIN_INFO {
  int32_t nChannelID;  // from "params"."channel"; never packed
  int32_t bEnable;
  char szChnName[64];
  int32_t nAlarmType;  // 0 NC, 1 NO
  SectionedLinkage stuEventHandler;
  int32_t abDevID;
  char szDevID[128];
  int32_t nPole;
  int32_t emSense;  // sensor-type index, -1 none
  int32_t emCtrl;   // enable-control index
  int32_t nDisDelay;
  int32_t emDefenceAreaType;  // zone type 1..15, 0 none
  int32_t nEnableDelay;
  int32_t nSlot;    // -1 none
  int32_t nLevel1;  // -1 none
  uint8_t abLevel2;
  int32_t nLevel2;  // -1 none
  int32_t nDoorNotClosedTimeout;
};
static_assert(offsetof(tagCFG_ALARMIN_INFO, stuEventHandler) == 76, "alarm input layout");
static_assert(offsetof(tagCFG_ALARMIN_INFO, abDevID) == 338404, "alarm input layout");
static_assert(offsetof(tagCFG_ALARMIN_INFO, abLevel2) == 338568, "alarm input layout");
static_assert(sizeof(tagCFG_ALARMIN_INFO) == 338580, "alarm input layout");
