// Records of the alarm-input, sensor, vehicle-mounted recorder, driver-state
// and video-state events that the event list fills key by key. Only the local
// alarm record holds pointers (its CommInfo paths) and takes this platform's
// natural layout; the others keep their exact sizes and offsets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/GpsVehicleQueue.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

// 284 "VideoMotion" and 285 "AlarmLocal".
struct DEV_EVENT_ALARM_LOCAL_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  uint8_t reserved1[4];
  TrafficCommInfo stuCommInfo;
  EventAction bEventAction;
  uint8_t reserved2[3];
  int32_t emSenseMethod;      // sensor type, -1 unknown, 0 absent
  int32_t emDefenceAreaType;  // zone type, 0 unknown
  uint8_t reserved3[4];
  GpsStatusInfo stuGPSStatus;
  char szUserID[32];
  char szUserName[128];
  char szSN[32];
  int32_t bExAlarmIn;
  EventImageEntry stuImageInfo[kEventReplyImages];
  int32_t nImageInfoNum;
  uint8_t reserved4[1536];
};

// 348 "ProfileAlarmTransmit".
struct DEV_EVENT_PROFILE_ALARM_TRANSMIT_INFO {
  int32_t nChannelID;
  int32_t nEventID;
  char szName[128];
  double dPTS;
  int32_t nAction;
  DateTimeEx UTC;
  int32_t emSenseMethod;  // -1 unknown
  int32_t emDevSrcType;   // "", "Digit", "Analog", "SmartLock"
  char szUserID[32];
  int32_t emAlarmType;  // "", "PreventRemove", "LowerPower", "Key", "Duress"
  int32_t bRealUTC;
  DateTimeEx stuRealUTC;
  uint8_t reserved[972];
};
static_assert(sizeof(DEV_EVENT_PROFILE_ALARM_TRANSMIT_INFO) == 1240 &&
                  offsetof(DEV_EVENT_PROFILE_ALARM_TRANSMIT_INFO, dPTS) == 136 &&
                  offsetof(DEV_EVENT_PROFILE_ALARM_TRANSMIT_INFO, UTC) == 148 &&
                  offsetof(DEV_EVENT_PROFILE_ALARM_TRANSMIT_INFO, emSenseMethod) == 184 &&
                  offsetof(DEV_EVENT_PROFILE_ALARM_TRANSMIT_INFO, emAlarmType) == 224 &&
                  offsetof(DEV_EVENT_PROFILE_ALARM_TRANSMIT_INFO, stuRealUTC) == 232,
              "DEV_EVENT_PROFILE_ALARM_TRANSMIT_INFO layout");

// 304 "VehicleACC".
struct DEV_EVENT_VEHICLE_ACC_INFO {
  EventCommonHeader stuHead;
  GpsStatusInfo stuGPSStatus;
  int32_t nACCStatus;  // 0 absent, 1 "On", 2 other
  EventAction bEventAction;
  uint8_t byConstantElectricStatus;
  uint8_t reserved[1026];
};
static_assert(sizeof(DEV_EVENT_VEHICLE_ACC_INFO) == 1992 && offsetof(DEV_EVENT_VEHICLE_ACC_INFO, nACCStatus) == 960,
              "DEV_EVENT_VEHICLE_ACC_INFO layout");

// 305 "VehicleTurnover" and 306 "VehicleCollision".
struct DEV_EVENT_VEHICLE_TURNOVER_INFO {
  EventCommonHeader stuHead;
  GpsStatusInfo stuGPSStatus;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_VEHICLE_TURNOVER_INFO) == 2040 &&
                  offsetof(DEV_EVENT_VEHICLE_TURNOVER_INFO, stuGroupInfo) == 960 &&
                  offsetof(DEV_EVENT_VEHICLE_TURNOVER_INFO, stuResolution) == 1012,
              "DEV_EVENT_VEHICLE_TURNOVER_INFO layout");

// The group's time and its 12 reserved bytes, as records copy them.
struct EventGroupTime {
  DateTime stuTime;
  uint8_t reserved[12];
};
static_assert(sizeof(EventGroupTime) == 36, "EventGroupTime layout");

struct BlindImageIndex {
  uint32_t nIndexInData;
  uint32_t nOffset;
  uint32_t nLength;
  int32_t nType;  // 0 or 1, else -1
};
static_assert(sizeof(BlindImageIndex) == 16, "BlindImageIndex layout");

// 339 "VideoBlind".
struct DEV_EVENT_VIDEO_BLIND_INFO {
  EventCommonHeader stuHead;
  EventGroupTime stuGroupTime;
  char szDriverID[32];
  uint8_t reserved1[4];
  GpsStatusInfo stuGPSStatus;
  char szVideoPath[256];
  BlindImageIndex stuImageIndex[6];
  int32_t nImageIndexNum;
  EventImageEntry stuImageInfo[kEventReplyImages];
  int32_t nImageInfoNum;
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_VIDEO_BLIND_INFO) == 11120 &&
                  offsetof(DEV_EVENT_VIDEO_BLIND_INFO, stuGPSStatus) == 256 &&
                  offsetof(DEV_EVENT_VIDEO_BLIND_INFO, szVideoPath) == 1032 &&
                  offsetof(DEV_EVENT_VIDEO_BLIND_INFO, nImageIndexNum) == 1384 &&
                  offsetof(DEV_EVENT_VIDEO_BLIND_INFO, nImageInfoNum) == 10092,
              "DEV_EVENT_VIDEO_BLIND_INFO layout");

// 515 "Oil4GFlowRate".
struct DEV_EVENT_OIL_4G_FLOW_RATE_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[12];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint32_t nFlowRate;
  uint8_t reserved2[1028];
};
static_assert(sizeof(DEV_EVENT_OIL_4G_FLOW_RATE_INFO) == 1224 &&
                  offsetof(DEV_EVENT_OIL_4G_FLOW_RATE_INFO, dPTS) == 144 &&
                  offsetof(DEV_EVENT_OIL_4G_FLOW_RATE_INFO, nFlowRate) == 192,
              "DEV_EVENT_OIL_4G_FLOW_RATE_INFO layout");

// 519 "TiredPhysiological" and 520 "BusSharpTurn".
struct DEV_EVENT_TIRED_PHYSIOLOGICAL_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[4];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nAction;
  uint8_t reserved2[4];
  GpsStatusInfo stuGPSStatus;
  char szDriverID[32];
  char szVideoPath[256];
  uint8_t reserved3[736];
};
static_assert(sizeof(DEV_EVENT_TIRED_PHYSIOLOGICAL_INFO) == 1992 &&
                  offsetof(DEV_EVENT_TIRED_PHYSIOLOGICAL_INFO, stuGPSStatus) == 192 &&
                  offsetof(DEV_EVENT_TIRED_PHYSIOLOGICAL_INFO, szVideoPath) == 1000,
              "DEV_EVENT_TIRED_PHYSIOLOGICAL_INFO layout");
using DEV_EVENT_BUS_SHARP_TURN_INFO = DEV_EVENT_TIRED_PHYSIOLOGICAL_INFO;

// 522 "TrafficDriverLowerHead", 523 "TrafficDriverLookAround", 629 "InfraredBlock".
struct DEV_EVENT_TRAFFIC_DRIVER_LOWER_HEAD_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[4];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  GpsStatusInfo stuGPSStatus;
  char szDriverID[32];
  char szVideoPath[256];
  uint8_t reserved2[736];
};
static_assert(sizeof(DEV_EVENT_TRAFFIC_DRIVER_LOWER_HEAD_INFO) == 1984 &&
                  offsetof(DEV_EVENT_TRAFFIC_DRIVER_LOWER_HEAD_INFO, stuGPSStatus) == 184 &&
                  offsetof(DEV_EVENT_TRAFFIC_DRIVER_LOWER_HEAD_INFO, szVideoPath) == 992,
              "DEV_EVENT_TRAFFIC_DRIVER_LOWER_HEAD_INFO layout");
using DEV_EVENT_TRAFFIC_DRIVER_LOOK_AROUND_INFO = DEV_EVENT_TRAFFIC_DRIVER_LOWER_HEAD_INFO;
using DEV_EVENT_INFRARED_BLOCK_INFO = DEV_EVENT_TRAFFIC_DRIVER_LOWER_HEAD_INFO;

// 309 "MultiSceneSwitch".
struct DEV_EVENT_MULTI_SCENE_SWITCH_INFO {
  EventCommonHeader stuHead;
  EventAction bEventAction;
  uint8_t reserved[1031];
};
static_assert(sizeof(DEV_EVENT_MULTI_SCENE_SWITCH_INFO) == 1216, "DEV_EVENT_MULTI_SCENE_SWITCH_INFO layout");

// 349 "VideoStatic" and 350 "VideoTiming" (the PTS as a whole number).
struct DEV_EVENT_VIDEO_STATIC_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[8];
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t emMode;  // "Indoor" 1, "Outdoor" 2, else 0
  EventAction bEventAction;
  uint8_t reserved2[1027];
};
static_assert(sizeof(DEV_EVENT_VIDEO_STATIC_INFO) == 1216 && offsetof(DEV_EVENT_VIDEO_STATIC_INFO, nPTS) == 140 &&
                  offsetof(DEV_EVENT_VIDEO_STATIC_INFO, bEventAction) == 188,
              "DEV_EVENT_VIDEO_STATIC_INFO layout");
struct DEV_EVENT_VIDEO_TIMING_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[8];
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventAction bEventAction;
  uint8_t reserved2[1027];
};
static_assert(sizeof(DEV_EVENT_VIDEO_TIMING_INFO) == 1212 && offsetof(DEV_EVENT_VIDEO_TIMING_INFO, bEventAction) == 184,
              "DEV_EVENT_VIDEO_TIMING_INFO layout");

// 365 "SceneChange" (a head of its own, without a name).
struct DEV_EVENT_SCENE_CHANGE_INFO {
  int32_t nChannelID;
  int32_t nAction;
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventGroupInfo stuGroupInfo;
  uint8_t byRepeat;
  uint8_t reserved1[3];
  uint32_t dwSnapFlags;
  uint8_t reserved2[1028];
};
static_assert(sizeof(DEV_EVENT_SCENE_CHANGE_INFO) == 1136 && offsetof(DEV_EVENT_SCENE_CHANGE_INFO, UTC) == 16 &&
                  offsetof(DEV_EVENT_SCENE_CHANGE_INFO, stuGroupInfo) == 56 &&
                  offsetof(DEV_EVENT_SCENE_CHANGE_INFO, dwSnapFlags) == 104,
              "DEV_EVENT_SCENE_CHANGE_INFO layout");

// 517 "SnapManual".
struct DEV_EVENT_SNAP_MANUAL_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  uint8_t byRepeat;
  uint8_t reserved1[3];
  uint32_t dwSnapFlags;
  uint8_t reserved2[1028];
};
static_assert(sizeof(DEV_EVENT_SNAP_MANUAL_INFO) == 1264 && offsetof(DEV_EVENT_SNAP_MANUAL_INFO, dwSnapFlags) == 232,
              "DEV_EVENT_SNAP_MANUAL_INFO layout");
