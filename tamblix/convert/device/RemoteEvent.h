// "RemoteEvent": how a recorder reacts to the alarm events of its remote
// devices, one size-prefixed record per event source with a full alarm
// linkage. Each record is 580,440 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "convert/alarm/SizedEventHandler.h"

struct tagCFG_REMOTE_EVENT_INFO {
  int32_t dwSize;  // 580440
  int32_t bEnable;              // "Enable"
  char szDevice[64];            // "Device"
  char szCode[64];              // "Code"
  int32_t nIndex;               // "Index"
  int32_t bSensorTypePresent;   // "SensorType" given / to be written
  int32_t emSensorType;         // 0 "NC", 1 "NO"
  EventHandlerConfigEx stuEventHandler;  // "EventHandler"
};
static_assert(offsetof(tagCFG_REMOTE_EVENT_INFO, stuEventHandler) == 148, "RemoteEvent layout");
static_assert(sizeof(tagCFG_REMOTE_EVENT_INFO) == 580440, "RemoteEvent layout");

// Clears the record and sets its own and its linkage's sizes.
void InitRemoteEventRecord(tagCFG_REMOTE_EVENT_INFO* record);
void SizedCopyRemoteEvent(const void* source, void* destination);
