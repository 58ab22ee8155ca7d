// Records and parse functions of alarm-panel accessories (accessory alarms,
// low battery of wireless devices, sensor faults, lost bus modules), vehicle
// peripherals, door-phone talk actions and card consumption terminals. None
// of these records holds a pointer: each keeps its exact size and offsets.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/GpsVehicleQueue.h"
#include "protocol/events/EventFrame.h"

// The accessory header (196 bytes): "Name" and "Class" from Data.
#define TAMBLIX_ACCESSORY_HEAD \
  int32_t nChannelID;          \
  int32_t nAction;             \
  char szName[128];            \
  char szClass[16];            \
  double PTS;                  \
  DateTimeEx UTC

// 0x391 "AlarmAccessory" (no event ID).
struct DEV_EVENT_ALARM_ACCESSORY_INFO {
  TAMBLIX_ACCESSORY_HEAD;
  int32_t nSenseMethod;  // -1 for an unknown sensor name
  int32_t emStatus;      // "", "DevSelfCheck", "ExtInputAlarm"
  char szSN[32];
  uint8_t reserved[1028];
};
static_assert(sizeof(DEV_EVENT_ALARM_ACCESSORY_INFO) == 1264 &&
                  offsetof(DEV_EVENT_ALARM_ACCESSORY_INFO, nSenseMethod) == 196 &&
                  offsetof(DEV_EVENT_ALARM_ACCESSORY_INFO, szSN) == 204,
              "DEV_EVENT_ALARM_ACCESSORY_INFO layout");

// 0x392 "WireLessDevLowPower" (no event ID).
struct DEV_EVENT_WIRELESS_DEV_LOW_POWER_INFO {
  TAMBLIX_ACCESSORY_HEAD;
  int32_t bLowPower;
  int32_t emType;  // "", "RemoteControl", "Defence", "KeyBoard", "SmartLock", "AlarmBell", "ExternalSensor"
  int32_t nSenseMethod;
  float fPercent;
  char szSN[32];
  int32_t emStatus;  // "", "BatAbnormal"
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_WIRELESS_DEV_LOW_POWER_INFO) == 1272 &&
                  offsetof(DEV_EVENT_WIRELESS_DEV_LOW_POWER_INFO, fPercent) == 208 &&
                  offsetof(DEV_EVENT_WIRELESS_DEV_LOW_POWER_INFO, emStatus) == 244,
              "DEV_EVENT_WIRELESS_DEV_LOW_POWER_INFO layout");

// 0x393 "SensorAbnormal" (no event ID).
struct DEV_EVENT_SENSOR_ABNORMAL_INFO {
  TAMBLIX_ACCESSORY_HEAD;
  char szSN[32];
  int32_t emStatus;  // "", "Short", "Break", "Intruded", "Mask", "Normal", "Offline", "Alarm", "Fault"
  int32_t nSenseMethod;  // -1 when absent or unknown
  uint8_t reserved[1028];
};
static_assert(sizeof(DEV_EVENT_SENSOR_ABNORMAL_INFO) == 1264 &&
                  offsetof(DEV_EVENT_SENSOR_ABNORMAL_INFO, emStatus) == 228 &&
                  offsetof(DEV_EVENT_SENSOR_ABNORMAL_INFO, nSenseMethod) == 232,
              "DEV_EVENT_SENSOR_ABNORMAL_INFO layout");

// 0x394 "ModuleLost".
struct DEV_EVENT_MODULE_LOST_INFO {
  TAMBLIX_ACCESSORY_HEAD;
  int32_t nEventID;
  uint32_t nACK;
  int32_t emType;     // "", "M-BUS", "RS-485", "CAN", "NET"
  int32_t emDevType;  // "", "SmartLock", "Defence", "KeyBoard", ...
  int32_t nSenseMethod;
  int32_t nAddr[32];
  int32_t nAddrNum;
  int32_t bOnline;
  char szSN[32];
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_MODULE_LOST_INFO) == 1408 && offsetof(DEV_EVENT_MODULE_LOST_INFO, nAddr) == 216 &&
                  offsetof(DEV_EVENT_MODULE_LOST_INFO, nAddrNum) == 344 &&
                  offsetof(DEV_EVENT_MODULE_LOST_INFO, szSN) == 352,
              "DEV_EVENT_MODULE_LOST_INFO layout");

// 0x36e "VehiclePeripheralAlarm" (no event ID).
struct DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  int32_t nPTS;  // the PTS as a whole number
  DateTimeEx UTC;
  GpsStatusInfo stuGPS;
  int32_t emPeripheralType;  // "", "CAN"
  int32_t nAlarmType;        // 1..7, else 0
  double dbSpeed;
  double dbDistance;
  char szVideoPath[256];  // event-list frame
  uint8_t reserved[768];
};
static_assert(sizeof(DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO) == 2000 &&
                  offsetof(DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO, stuGPS) == 176 &&
                  offsetof(DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO, emPeripheralType) == 952 &&
                  offsetof(DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO, dbSpeed) == 960 &&
                  offsetof(DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO, szVideoPath) == 976,
              "DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO layout");

// 0x323 "_DoTalkAction_" (the action comes first).
struct DEV_EVENT_DO_TALK_ACTION_INFO {
  int32_t nAction;
  int32_t nChannelID;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  char szCallID[64];
  int32_t emTalkAction;    // "", "Invite", "Hangup"
  int32_t emCallSource;    // from "CallSrcMask": bit 0 gives 1, bit 1 gives 2, bit 2 gives 3
  int32_t emHangupReason;  // "", "AnswerByZDH", "RefuseByZDH", "HangupByZDO"
  uint8_t reserved[1020];
};
static_assert(sizeof(DEV_EVENT_DO_TALK_ACTION_INFO) == 1280 &&
                  offsetof(DEV_EVENT_DO_TALK_ACTION_INFO, szCallID) == 184 &&
                  offsetof(DEV_EVENT_DO_TALK_ACTION_INFO, emHangupReason) == 256,
              "DEV_EVENT_DO_TALK_ACTION_INFO layout");

struct ConsumptionImage {
  int32_t nType;  // 0..5, else -1
  uint32_t nOffset;
  uint32_t nLength;
  uint32_t nWidth;
  uint32_t nHeight;
  uint8_t reserved[64];
};
static_assert(sizeof(ConsumptionImage) == 84, "ConsumptionImage layout");

// 0x381 "ConsumptionEvent".
struct DEV_EVENT_CONSUMPTION_EVENT_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t bRealUTC;
  DateTimeEx stuRealUTC;
  uint32_t nRecNo;
  uint32_t nBlockId;
  int32_t emType;       // "", "Entry", "Exit"
  int32_t nStatus;      // 0..1, else -1
  int32_t nCardType;    // 0..19, else -1
  int32_t nUserType;    // 0..8, else -1
  uint32_t nCardStatus;
  int32_t nMethod;  // 1..48, else 0
  char szCardNo[16];
  char szReaderID[32];
  char szUserID[12];
  int32_t nErrorCode;
  char szSnapURL[128];
  uint32_t nSimilarity;
  int32_t nEventType;  // 0..3, else -1
  uint32_t nConsumptionAmount;
  uint32_t nRechargeAmount;
  char szTransactionSerialNumber[128];
  int32_t nImageInfoNum;
  ConsumptionImage stuImageInfo[6];
  char szLastTransactionSerialNumber[128];
  uint8_t reserved[900];
};
static_assert(sizeof(DEV_EVENT_CONSUMPTION_EVENT_INFO) == 2128 &&
                  offsetof(DEV_EVENT_CONSUMPTION_EVENT_INFO, nRecNo) == 224 &&
                  offsetof(DEV_EVENT_CONSUMPTION_EVENT_INFO, szCardNo) == 256 &&
                  offsetof(DEV_EVENT_CONSUMPTION_EVENT_INFO, nErrorCode) == 316 &&
                  offsetof(DEV_EVENT_CONSUMPTION_EVENT_INFO, nImageInfoNum) == 592 &&
                  offsetof(DEV_EVENT_CONSUMPTION_EVENT_INFO, szLastTransactionSerialNumber) == 1100,
              "DEV_EVENT_CONSUMPTION_EVENT_INFO layout");

// The flag word is not read by these parsers.
void ParseAlarmAccessoryInfo(const Json::Value& data, DEV_EVENT_ALARM_ACCESSORY_INFO* record,
                             const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
void ParseWireLessDevLowPowerInfo(const Json::Value& data, DEV_EVENT_WIRELESS_DEV_LOW_POWER_INFO* record,
                                  const EventCommonHeader* header, const uint32_t* snapFlags,
                                  const EventAction* action);
void ParseSensorAbnormalInfo(const Json::Value& data, DEV_EVENT_SENSOR_ABNORMAL_INFO* record,
                             const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
void ParseModuleLostInfo(const Json::Value& data, DEV_EVENT_MODULE_LOST_INFO* record, const EventCommonHeader* header,
                         const uint32_t* snapFlags, const EventAction* action);
void ParseVehiclePeripheralAlarmInfo(const Json::Value& data, DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO* record,
                                     const EventCommonHeader* header, const EventAction* action);
// The group record and the picture information are not read.
void ParseDoTalkActionInfo(const Json::Value& data, DEV_EVENT_DO_TALK_ACTION_INFO* record, EventGroupInfo* group,
                           const EventTransferInfo* transfer, const EventCommonHeader* header,
                           const EventAction* action);
void ParseConsumptionEventInfo(const Json::Value& data, DEV_EVENT_CONSUMPTION_EVENT_INFO* record,
                               const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
