// Records of the traffic and parking family and of thermal denoise. Byte
// layout shared with the program and the device library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/EventHandler.h"
#include "protocol/TimeSchedule.h"

struct tagCFG_PARKINGSPACESCREEN_INFO {
  char szIPAddr[260];
  int32_t nPort;
  char szAuthorization[260];
  char szDeviceNo[260];
  int32_t bEnable;
};
static_assert(sizeof(tagCFG_PARKINGSPACESCREEN_INFO) == 788, "ParkingSpaceScreen layout");
struct tagCFG_PARKINGSPACECELLSTATUS_INFO {
  int32_t nCellNumber;
  int32_t nCellType;
};
struct tagCFG_WORKSTATE_INFO {
  int32_t nReserved;
  int32_t nState;
  int32_t nMatchMode;
};
struct tagCFG_LANESSTATEREPORT_INFO {
  int32_t bEnable;
  int32_t nPeriod;
};
struct tagCFG_RAINBRUSHMODE_INFO {
  int32_t emMode;        // 1 "Manual", 2 "Timing", 3 "Auto", 4 "Tour"
  int32_t emEnableMode;  // 1: device 0, 2: device 1
  int32_t nPort;         // -2: none
  uint32_t nSensitivity;
};

struct tagCFG_TRAFFICIO_COIL {
  uint32_t nCoilID;
  int32_t emTriggerMode;  // 0..3
  int32_t emType;         // 0..1
  uint32_t nDelayFlashID;
  uint32_t nFlashSerialID;
  int32_t emRedDirection;  // 0..7
  uint32_t nNextTriggerTime;
  uint32_t nDelayTriggerTime;
  int32_t emSnapTriggerMode;  // 0..3
};
struct tagCFG_TRAFFICIO_LANE {
  uint32_t nLaneNumber;
  uint32_t nCarScheme;
  int32_t emWorkMode;  // 0..2
  int32_t nCoilNum;
  tagCFG_TRAFFICIO_COIL stuCoils[32];
  uint8_t reserved[2048];
};
static_assert(sizeof(tagCFG_TRAFFICIO_LANE) == 3216, "TrafficIO lane layout");
struct tagCFG_TRAFFICIO_INFO {
  int32_t bEnable;
  int32_t nLaneNum;
  tagCFG_TRAFFICIO_LANE stuLanes[16];
};
static_assert(sizeof(tagCFG_TRAFFICIO_INFO) == 51464, "TrafficIO layout");

struct tagCFG_CONSTANTLAMP_ENTRY {
  uint32_t nLightMask;
  uint32_t nBrightness;
  uint32_t nPreValue;
  int32_t emMode;      // 0..2, -1 unknown
  int32_t emAutoMode;  // index in the auto-mode names
  WeekHolidaySchedule stuTimeSchedule;
  uint32_t nCarPassBrightness;
  uint8_t reserved[1020];
};
static_assert(sizeof(tagCFG_CONSTANTLAMP_ENTRY) == 2392, "ConstantLamp entry layout");
struct tagCFG_CONSTANTLAMP_INFO {
  int32_t nLampNum;
  tagCFG_CONSTANTLAMP_ENTRY stuLamps[16];
};
static_assert(sizeof(tagCFG_CONSTANTLAMP_INFO) == 38276, "ConstantLamp layout");

struct tagCFG_TRAFFICSTROBE_INFO {
  int32_t bEnable;
  int32_t nControlTypeNum;
  int32_t emControlType[16];  // 1 "TrafficTrustList", 2 "AllSnapCar", 3 "Order"
  EventHandlerConfig stuEventHandler;
  EventHandlerConfig stuEventHandlerClose;
  int32_t nAllSnapCarNum;
  int32_t emAllSnapCar[32];  // 1 "Plate", 2 "NoPlate"
  int32_t bFlowCarEnable;
};
static_assert(sizeof(tagCFG_TRAFFICSTROBE_INFO) == 674512, "TrafficStrobe layout");
static_assert(offsetof(tagCFG_TRAFFICSTROBE_INFO, nAllSnapCarNum) == 674376, "TrafficStrobe layout");

struct tagCFG_TRAFFICVOICEBROADCAST_ENTRY {
  int32_t nEnableNum;
  int32_t emEnable[16];  // 1 "Tips", 2 "Plate"
  char szNormalCar[260];
  char szTrustCar[260];
  char szSuspiciousCar[260];
};
static_assert(sizeof(tagCFG_TRAFFICVOICEBROADCAST_ENTRY) == 848, "voice broadcast entry layout");
struct tagCFG_TRAFFICVOICEBROADCAST_INFO {
  int32_t nCount;
  tagCFG_TRAFFICVOICEBROADCAST_ENTRY stuEntries[8];
};

struct tagCFG_ECKCONFIG_INFO {
  int32_t emWorkMode;    // 1 "Import", 2 "Export"
  int32_t emStrobeMode;  // 1 "On", 2 "Off", 3 "Auto"
  int32_t bForceOffline;
  int32_t bLoopSense;
  int32_t emLEDSpeed;  // 1 "Slow", 2 "Normal", 3 "Fast"
  char szCustomData[512];
};
static_assert(sizeof(tagCFG_ECKCONFIG_INFO) == 532, "ECKConfig layout");
struct tagCFG_GUIDESCREEN_ARROW {
  int32_t emDirection;
  int32_t emPosition;
  int32_t emRoll;
};
struct tagCFG_GUIDESCREEN_INFO {
  char szText[128];
  int32_t nArrowNum;
  tagCFG_GUIDESCREEN_ARROW stuArrows[8];
};
static_assert(sizeof(tagCFG_GUIDESCREEN_INFO) == 228, "GuideScreen layout");
struct tagCFG_AUTOSTARTUPDELAY_INFO {
  int32_t bEnable;
  int32_t nDelay;
};

struct tagCFG_THERMDENOISE_ENTRY {
  int32_t bEnable;
  uint32_t nDenoiseValue;
  uint8_t reserved[128];
};
struct tagCFG_THERMDENOISE_INFO {
  tagCFG_THERMDENOISE_ENTRY stuEntries[3];
  uint8_t reserved[1024];
};
static_assert(sizeof(tagCFG_THERMDENOISE_INFO) == 1432, "ThermDenoise layout");
