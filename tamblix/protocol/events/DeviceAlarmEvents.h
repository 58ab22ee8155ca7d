// Records and parse functions of device, alarm and snapshot events: picture
// information, net-bar checks, timed snapshots with sensor readings, PTZ
// presets, RFID reads, camera alarms, audio intensity, platform custom
// events, emergency calls, manual alarms, door-open time-outs, pick alerts
// and snapshot tasks.
//
// None of these records holds a pointer: each keeps its exact size and
// offsets. Fields that the event-list frame stores are named and left to it.
// No record here owns heap memory.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/GpsVehicleQueue.h"
#include "protocol/ImageInfo.h"
#include "protocol/events/EventFrame.h"

// 0x161 "PicInfo" (the frame fills the header; PTS as a whole number).
struct DEV_EVENT_PIC_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[8];
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  DateTimeMs stuTime;  // "Time"
  uint8_t reserved2[8];
  int32_t nType;  // "Type" as an event-type code, 0 unknown
  int32_t nSpeed;
  int32_t nSpeedHighLine;
  int32_t nDisk;
  int32_t nCluster;
  int32_t nPartition;
  char szHappenAddress[128];
  char szPicID[32];
  char szPlate[16];
  uint8_t reserved3[2000];
};
static_assert(sizeof(DEV_EVENT_PIC_INFO) == 2420 && offsetof(DEV_EVENT_PIC_INFO, nPTS) == 140 &&
                  offsetof(DEV_EVENT_PIC_INFO, stuTime) == 184 && offsetof(DEV_EVENT_PIC_INFO, nType) == 220 &&
                  offsetof(DEV_EVENT_PIC_INFO, szHappenAddress) == 244 && offsetof(DEV_EVENT_PIC_INFO, szPlate) == 404,
              "DEV_EVENT_PIC_INFO layout");

// 0x162 "NetPlayCheck" (the frame fills the header and the file time).
struct DEV_EVENT_NET_PLAY_CHECK_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[8];
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  DateTimeEx stuFileTime;
  char szIC[32];
  char szNetBarName[32];
  char szNetBarID[32];
  char szAddress[64];
};
static_assert(sizeof(DEV_EVENT_NET_PLAY_CHECK_INFO) == 380 && offsetof(DEV_EVENT_NET_PLAY_CHECK_INFO, szIC) == 220 &&
                  offsetof(DEV_EVENT_NET_PLAY_CHECK_INFO, szAddress) == 316,
              "DEV_EVENT_NET_PLAY_CHECK_INFO layout");

struct SnapSensorReading {
  uint32_t nLiquidLevel;
  uint32_t nDistMeasure;
  int32_t nTemperature;
  int32_t nHumidity;
  uint32_t nWaterFlow;
  int32_t bAlarmFlag;
  uint8_t reserved[40];
};
static_assert(sizeof(SnapSensorReading) == 64, "SnapSensorReading layout");

// 0x164 "SnapByTime" (the frame fills the header and the file time).
struct DEV_EVENT_SNAP_BY_TIME_INFO {
  EventCommonHeader stuHead;
  DateTimeEx stuFileTime;
  uint32_t nLiquidLevel;
  uint32_t nDistMeasure;
  int32_t nTemperature;
  int32_t nHumidity;
  int32_t nDataArrayNum;
  SnapSensorReading stuDataArray[20];
  uint8_t reserved[752];
};
static_assert(sizeof(DEV_EVENT_SNAP_BY_TIME_INFO) == 2272 &&
                  offsetof(DEV_EVENT_SNAP_BY_TIME_INFO, nLiquidLevel) == 220 &&
                  offsetof(DEV_EVENT_SNAP_BY_TIME_INFO, nDataArrayNum) == 236 &&
                  offsetof(DEV_EVENT_SNAP_BY_TIME_INFO, stuDataArray) == 240,
              "DEV_EVENT_SNAP_BY_TIME_INFO layout");

// 0x165 "PtzPreset" (the frame fills the header).
struct DEV_EVENT_PTZ_PRESET_INFO {
  EventCommonHeader stuHead;
  uint8_t reserved1[64];
  float fPosition[3];
  uint8_t reserved2[32];
  int32_t nPresetID;
  uint8_t reserved3[1024];
};
static_assert(sizeof(DEV_EVENT_PTZ_PRESET_INFO) == 1320 && offsetof(DEV_EVENT_PTZ_PRESET_INFO, fPosition) == 248 &&
                  offsetof(DEV_EVENT_PTZ_PRESET_INFO, nPresetID) == 292,
              "DEV_EVENT_PTZ_PRESET_INFO layout");

// 0x166 "RFIDInfo" (the frame fills the header and the start flag).
struct DEV_EVENT_RFID_INFO {
  EventCommonHeader stuHead;
  int32_t bNotStart;  // 0 for a "Start" action, else 1
  int32_t nRFIDNum;
  char szRFID[10][12];
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_RFID_INFO) == 1336 && offsetof(DEV_EVENT_RFID_INFO, szRFID) == 192,
              "DEV_EVENT_RFID_INFO layout");

// 0x172 "AlarmIPC".
struct DEV_EVENT_ALARM_IPC_INFO {
  EventCommonHeader stuHead;
  int32_t bNotStart;  // 0 for a "Start" action, else 1
  uint8_t reserved[1028];
};
static_assert(sizeof(DEV_EVENT_ALARM_IPC_INFO) == 1216, "DEV_EVENT_ALARM_IPC_INFO layout");

// 0x296 "AudioIntensity".
struct DEV_EVENT_AUDIO_INTENSITY_INFO {
  int32_t nChannelID;
  int32_t nAction;
  double PTS;
  DateTimeEx UTC;
  uint8_t reserved1[4];
  char szType[128];  // "PelvoroAudioIntensity"."Type"
  char szMsg[128];   // "PelvoroAudioIntensity"."Msg"
  uint8_t reserved2[2048];
};
static_assert(sizeof(DEV_EVENT_AUDIO_INTENSITY_INFO) == 2360 &&
                  offsetof(DEV_EVENT_AUDIO_INTENSITY_INFO, szType) == 56 &&
                  offsetof(DEV_EVENT_AUDIO_INTENSITY_INFO, szMsg) == 184,
              "DEV_EVENT_AUDIO_INTENSITY_INFO layout");

// 0x306 "QXopCustom" and 0x307 "QXopCustomOnce".
struct DEV_EVENT_QXOP_CUSTOM_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nSourceIndex;
  uint8_t reserved1[4];
  char szAppName[128];
  char szAppVersion[64];
  uint8_t reserved2[1024];
  char szCustomData[4096];
  double PTS;
  char szClass[32];
  uint8_t reserved3[2008];
};
static_assert(sizeof(DEV_EVENT_QXOP_CUSTOM_INFO) == 7544 && offsetof(DEV_EVENT_QXOP_CUSTOM_INFO, UTC) == 136 &&
                  offsetof(DEV_EVENT_QXOP_CUSTOM_INFO, nSourceIndex) == 176 &&
                  offsetof(DEV_EVENT_QXOP_CUSTOM_INFO, szAppName) == 184 &&
                  offsetof(DEV_EVENT_QXOP_CUSTOM_INFO, szCustomData) == 1400 &&
                  offsetof(DEV_EVENT_QXOP_CUSTOM_INFO, PTS) == 5496 && offsetof(DEV_EVENT_QXOP_CUSTOM_INFO, szClass) == 5504,
              "DEV_EVENT_QXOP_CUSTOM_INFO layout");

// An image file reference in a 788-byte slot.
struct ImageFileSlot {
  ImageFileInfo stuImage;
  uint8_t reserved[512];
};
static_assert(sizeof(ImageFileSlot) == 788, "ImageFileSlot layout");

// 0x35a "Emergency" (no event header).
struct DEV_EVENT_EMERGENCY_INFO {
  int32_t nAction;
  uint32_t nID;
  GpsStatusInfo stuGPS;
  char szIMEI[16];
  uint32_t nDistance;
  char szPlateNumber[64];
  char szReplyNumber[16];
  int32_t nImageInfoNum;
  ImageFileSlot stuImageInfo[16];
};
static_assert(sizeof(DEV_EVENT_EMERGENCY_INFO) == 13496 && offsetof(DEV_EVENT_EMERGENCY_INFO, szIMEI) == 784 &&
                  offsetof(DEV_EVENT_EMERGENCY_INFO, nImageInfoNum) == 884 &&
                  offsetof(DEV_EVENT_EMERGENCY_INFO, stuImageInfo) == 888,
              "DEV_EVENT_EMERGENCY_INFO layout");

struct ManualAlarmImage {
  uint32_t nOffset, nLength, nWidth, nHeight;
  uint8_t reserved[56];
};
static_assert(sizeof(ManualAlarmImage) == 72, "ManualAlarmImage layout");

// 0x367 "ManualAlarm" (no event header).
struct DEV_EVENT_MANUAL_ALARM_INFO {
  int32_t nAction;
  int32_t nChannelID;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nImageNum;
  ManualAlarmImage stuImage[3];
  uint8_t reserved1[4];
  GpsStatusInfo stuGPS;
  uint8_t reserved2[1008];
};
static_assert(sizeof(DEV_EVENT_MANUAL_ALARM_INFO) == 2056 && offsetof(DEV_EVENT_MANUAL_ALARM_INFO, nEventID) == 44 &&
                  offsetof(DEV_EVENT_MANUAL_ALARM_INFO, stuImage) == 52 &&
                  offsetof(DEV_EVENT_MANUAL_ALARM_INFO, stuGPS) == 272,
              "DEV_EVENT_MANUAL_ALARM_INFO layout");

// 0x36d "DoorNotClosed".
struct DEV_EVENT_DOOR_NOT_CLOSED_INFO {
  TAMBLIX_EVENT_HEAD_B;
  char szSN[32];
  int32_t bRealUTC;  // 1 when "RealUTC" was given
  DateTimeEx stuRealUTC;
  int32_t nOpenTimeOut;
  uint32_t nACK;
  GpsStatusInfo stuGPS;
  uint8_t reserved[240];
};
static_assert(sizeof(DEV_EVENT_DOOR_NOT_CLOSED_INFO) == 1280 &&
                  offsetof(DEV_EVENT_DOOR_NOT_CLOSED_INFO, bRealUTC) == 216 &&
                  offsetof(DEV_EVENT_DOOR_NOT_CLOSED_INFO, nOpenTimeOut) == 256 &&
                  offsetof(DEV_EVENT_DOOR_NOT_CLOSED_INFO, stuGPS) == 264,
              "DEV_EVENT_DOOR_NOT_CLOSED_INFO layout");

// 0x378 "AIPickDetect".
struct DEV_EVENT_AI_PICK_DETECT_INFO {
  TAMBLIX_EVENT_HEAD_B;
  char szContent[256];
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_AI_PICK_DETECT_INFO) == 1464, "DEV_EVENT_AI_PICK_DETECT_INFO layout");

// 0x386 "SnapTask".
struct DEV_EVENT_SNAP_TASK_INFO {
  TAMBLIX_EVENT_HEAD_B;
  char szCameraID[64];
  uint32_t nTaskID;
  uint8_t reserved[1020];
};
static_assert(sizeof(DEV_EVENT_SNAP_TASK_INFO) == 1272 && offsetof(DEV_EVENT_SNAP_TASK_INFO, nTaskID) == 248,
              "DEV_EVENT_SNAP_TASK_INFO layout");

// The members of Data from byte 184 (220 for the records with a file time)
// on; true (false for a null record).
bool ParsePicInfo(const Json::Value& data, DEV_EVENT_PIC_INFO* record);
bool ParseNetPlayCheckInfo(const Json::Value& data, DEV_EVENT_NET_PLAY_CHECK_INFO* record);
bool ParseSnapByTimeInfo(const Json::Value& data, DEV_EVENT_SNAP_BY_TIME_INFO* record);
bool ParsePtzPresetInfo(const Json::Value& data, DEV_EVENT_PTZ_PRESET_INFO* record);
bool ParseRfidInfo(const Json::Value& data, DEV_EVENT_RFID_INFO* record);
// The header and the start flag (0 for "Start", else 1); Data is not read.
bool ParseAlarmIpcInfo(const Json::Value& data, DEV_EVENT_ALARM_IPC_INFO* record, int32_t startFlag,
                       const EventCommonHeader* header);
// "Type" and "Msg" of a "PelvoroAudioIntensity" object into two char[128].
void ParseAudioIntensityData(const Json::Value& object, char (*texts)[128]);
bool ParseAudioIntensityInfo(const Json::Value& data, DEV_EVENT_AUDIO_INTENSITY_INFO* record, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventAction* action);
bool ParseQXopCustomInfo(const Json::Value& data, DEV_EVENT_QXOP_CUSTOM_INFO* record, EventGroupInfo* group,
                         const EventCommonHeader* header, const EventAction* action);
void ParseEmergencyInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                        DEV_EVENT_EMERGENCY_INFO* record);
void ParseManualAlarmInfo(const Json::Value& data, DEV_EVENT_MANUAL_ALARM_INFO* record,
                          const EventCommonHeader* header, const EventAction* action);
void ParseDoorNotClosedInfo(const Json::Value& data, DEV_EVENT_DOOR_NOT_CLOSED_INFO* record,
                            const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
void ParseAiPickDetectInfo(const Json::Value& data, DEV_EVENT_AI_PICK_DETECT_INFO* record,
                           const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
void ParseSnapTaskInfo(const Json::Value& data, DEV_EVENT_SNAP_TASK_INFO* record, const EventCommonHeader* header,
                       const uint32_t* snapFlags, const EventAction* action);
