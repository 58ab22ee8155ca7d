// The open-intelligence event (925 "OpenIntelli"): a rule of the device's open
// analysis platform with free-form objects, and a nested record of a built-in
// type (line crossing, region crossing, stay, object count) chosen by the
// rule type.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/ParamConvert.h"
#include "protocol/events/EventFrame.h"

struct OPEN_INTELLI_ATTRIBUTE {
  char szTypeName[128];   // "AttrTypeName"
  char szValueName[128];  // also from "AttrTypeName", as the devices' readers take it
};
static_assert(sizeof(OPEN_INTELLI_ATTRIBUTE) == 256, "OPEN_INTELLI_ATTRIBUTE layout");

struct OPEN_INTELLI_OBJECT {
  int32_t nObjectId;
  Rect stuBoundingBox;
  char szObjectTypeName[128];
  int32_t nAttributeNum;
  OPEN_INTELLI_ATTRIBUTE stuAttributes[128];
};
static_assert(sizeof(OPEN_INTELLI_OBJECT) == 32920, "OPEN_INTELLI_OBJECT layout");

struct DEV_EVENT_OPEN_INTELLI_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szOpenCode[32];
  char szOpenName[128];
  char szRuleType[32];
  // The record of the rule type: DEV_EVENT_CROSSLINE_INFO (2),
  // DEV_EVENT_CROSSREGION_INFO (3), DEV_EVENT_STAY_INFO (6),
  // DEV_EVENT_OBJECT_NUM_DETECTION_INFO (924); null for other rule types.
  void* pstuOpenData;
  int32_t nObjectNum;
  OPEN_INTELLI_OBJECT stuObjects[100];
  int32_t nAlarmId;
  uint8_t reserved[1536];
};

void ParseOpenIntelliInfo(const Json::Value& data, DEV_EVENT_OPEN_INTELLI_INFO* record,
                          const EventCommonHeader* header, const EventTransferInfo* transfer,
                          const uint32_t* snapFlags, const EventAction* action);
void ReleaseOpenIntelliInfo(DEV_EVENT_OPEN_INTELLI_INFO* record);
