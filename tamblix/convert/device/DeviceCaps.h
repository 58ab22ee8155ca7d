// Capability and status replies of the general device family (parse only).
#pragma once

#include <cstdint>

struct tagNET_TRAFFIC_SNAP_DEVICE_ENTRY {
  char szType[260];
  char szSerialNo[260];
  char szVendor[260];
  int32_t nWokingState;
  uint8_t byLightState;
  uint8_t reserved[3];
};
struct tagNET_TRAFFIC_SNAP_DEVICE_STATUS {
  int32_t nCount;
  tagNET_TRAFFIC_SNAP_DEVICE_ENTRY stuDevices[16];
};
static_assert(sizeof(tagNET_TRAFFIC_SNAP_DEVICE_STATUS) == 12612, "traffic snap status layout");

struct tagNET_NETAPP_CAPS {
  int32_t nNetCardCount;
  int32_t nNetTypeCount;
  char szNetTypes[8][64];
};
static_assert(sizeof(tagNET_NETAPP_CAPS) == 520, "netApp caps layout");

struct tagNET_EVENT_MANAGER_CAPS {
  int32_t bTimeSectionEnable, bRecordEnable, bAlarmOutEnable, bPtzLinkEnable, bSnapshotEnable, bMailEnable,
      bBeepEnable, bDejitterEnable, bTipEnable, bMonitorTourEnable, bMMSEnable, bSupportAlarmBell,
      bSupportAccessControl, bSupportAlarmServer, bSupportPtzLinkDelay, bSupportPSTNAlarmServer, bVoiceEnable,
      bLogEnable;
  int32_t bRecordLatch, nRecordLatchMin, nRecordLatchMax;
  int32_t bAlarmOutLatch, nAlarmOutLatchMin, nAlarmOutLatchMax;
  int32_t bDejitterRange, nDejitterMin, nDejitterMax;
  uint32_t nSupportDisableLinkage;
  uint32_t nSupportDisableLinkageTimeSection;
};
static_assert(sizeof(tagNET_EVENT_MANAGER_CAPS) == 116, "event manager caps layout");

struct tagNET_DEVICE_CLASS_INFO {
  int32_t reserved;
  int32_t emDeviceClass;
};

struct tagNET_COAXIAL_ALARM_DEFINITION {
  int32_t nCount;
  int32_t emAlarmKinds[64];
};
static_assert(sizeof(tagNET_COAXIAL_ALARM_DEFINITION) == 260, "coaxial alarm layout");
