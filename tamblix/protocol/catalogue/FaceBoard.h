// The face board ("faceBoard.": instance, LED mode, fans, power and battery,
// temperatures) and the laser distance measurement
// ("LaserDistMeasure.getDistanceRes"), with the service's record converters
// that no request calls.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/RequestText.h"

struct NET_IN_GET_DISTANCE_RES {
  uint32_t dwSize;  // 8
  int32_t nChannel;
};
struct NET_OUT_GET_DISTANCE_RES {
  uint32_t dwSize;  // 16
  uint32_t nDistance;
  int32_t nOverTimeStatus;
  int32_t nStatus;  // 0..7, -1 when the reply gives none
};
struct NET_IN_SET_LED_MODE {
  uint32_t dwSize;    // 16
  int32_t emLedType;  // "Net" 1, "Power", "Info", "Alarm"
  int32_t nMode;      // -1: not sent
  int32_t nReserved;
};
struct NET_FACEBOARD_FAN_SPEED {
  uint32_t dwSize;  // 72
  char szName[64];
  int32_t nSpeed;
};
struct NET_FACEBOARD_TEMPERATURE {
  uint32_t dwSize;  // 72
  char szName[64];
  float fTemperature;
};
struct NET_FACEBOARD_POWER_STATE {
  uint32_t dwSize;         // 16
  int32_t emSwitch;        // "Off" 0, "On" 1, "OnFault" 2
  int32_t emCurrentState;  // "OverCurrent" 1, "Normal", "UnderCurrent"
  int32_t emVoltageState;  // "OverVoltage" 1, "Normal", "UnderVoltage"
};
struct NET_FACEBOARD_BATTERY_STATE {
  uint32_t dwSize;  // 28
  int32_t nPercent;
  int32_t bCharging;
  int32_t emBatExist;  // "Exist" 1, "Missing" 2
  int32_t emState;     // "Normal" 1, "Low" 2
  float fVoltage;
  int32_t emTemperState;  // "LowTemper" 1 ... "AbnormalTemper" 5
};
struct NET_OUT_FACEBOARD_GET_FAN_SPEED {
  uint32_t dwSize;
  int32_t nReserved1;
  int32_t nReserved2;
  NET_FACEBOARD_FAN_SPEED stuFanSpeeds[16];
};
struct NET_OUT_FACEBOARD_GET_TEMPERATURE {
  uint32_t dwSize;
  int32_t nReserved1;
  int32_t nReserved2;
  NET_FACEBOARD_TEMPERATURE stuTemperatures[256];
};
struct NET_OUT_FACEBOARD_GET_POWER_STATE {
  uint32_t dwSize;
  int32_t nReserved1;
  int32_t nReserved2;
  NET_FACEBOARD_POWER_STATE stuPowerStates[16];
  int32_t nReserved3;
  NET_FACEBOARD_BATTERY_STATE stuBatteryStates[16];
};
static_assert(sizeof(NET_FACEBOARD_FAN_SPEED) == 72 && sizeof(NET_FACEBOARD_TEMPERATURE) == 72 &&
                  sizeof(NET_FACEBOARD_POWER_STATE) == 16 && sizeof(NET_FACEBOARD_BATTERY_STATE) == 28,
              "face board entries");

void CopyFanSpeedOut(const NET_OUT_FACEBOARD_GET_FAN_SPEED* s, NET_OUT_FACEBOARD_GET_FAN_SPEED* d);
void CopyTemperatureOut(const NET_OUT_FACEBOARD_GET_TEMPERATURE* s, NET_OUT_FACEBOARD_GET_TEMPERATURE* d);
void CopyPowerStateOut(const NET_OUT_FACEBOARD_GET_POWER_STATE* s, NET_OUT_FACEBOARD_GET_POWER_STATE* d);

class CReqGetDistanceRes : public IREQ {
 public:
  CReqGetDistanceRes();
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_GET_DISTANCE_RES* in);
  NET_OUT_GET_DISTANCE_RES* GetDistanceResult() { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_IN_GET_DISTANCE_RES stuIn;
  NET_OUT_GET_DISTANCE_RES stuOut;
};

class CReqSetLedMode : public IREQ {
 public:
  CReqSetLedMode() : IREQ("faceBoard.setLedMode"), stuIn{sizeof(NET_IN_SET_LED_MODE), 0, 0, 0} {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_SET_LED_MODE* in);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_IN_SET_LED_MODE stuIn;
};

// The classes that write their whole text: {method, session, id, object,
// params: null}.
class FaceBoardRequest : public IPDU {
 public:
  void SetRequestInput(const REQ_HEADER* header) { ids.Set(header); }
  char* Serialize(int* length) override;
  tamblix::req::HeaderIds ids;

 protected:
  virtual const char* Method() const = 0;
};

class CReqFaceBoradInstance : public FaceBoardRequest {
 public:
  static const char* GetMethodName() { return "faceBoard.factory.instance"; }
  int Deserialize(const char* text, int length) override;

 protected:
  const char* Method() const override { return GetMethodName(); }
};

class CReqFaceBoardDestroy : public FaceBoardRequest {
 public:
  static const char* GetMethodName() { return "faceBoard.destroy"; }
  int Deserialize(const char* text, int length) override;

 protected:
  const char* Method() const override { return GetMethodName(); }
};

class CReqGetFanSpeed : public FaceBoardRequest {
 public:
  static const char* GetMethodName() { return "faceBoard.getFanSpeed"; }
  int Deserialize(const char* text, int length) override;
  std::list<tamblix::req::Owned<NET_FACEBOARD_FAN_SPEED>> lstFanSpeeds;

 protected:
  const char* Method() const override { return GetMethodName(); }
};

class CReqGetPowerState : public FaceBoardRequest {
 public:
  static const char* GetMethodName() { return "faceBoard.getPowerState"; }
  int Deserialize(const char* text, int length) override;
  std::list<tamblix::req::Owned<NET_FACEBOARD_POWER_STATE>> lstPowerStates;
  std::list<tamblix::req::Owned<NET_FACEBOARD_BATTERY_STATE>> lstBatteryStates;

 protected:
  const char* Method() const override { return GetMethodName(); }
};

class CReqGetTemperature : public FaceBoardRequest {
 public:
  static const char* GetMethodName() { return "faceBoard.getTemperature"; }
  int Deserialize(const char* text, int length) override;
  std::list<tamblix::req::Owned<NET_FACEBOARD_TEMPERATURE>> lstTemperatures;

 protected:
  const char* Method() const override { return GetMethodName(); }
};

// ---- record converters of the service ----

struct NET_DISTANCE_CHANNEL {
  int32_t nReserved;
  uint32_t nChannel;
};
struct NET_DISTANCE_VALUE {
  int32_t nReserved;
  uint32_t nDistance;
};
struct NET_CABINET_ENTRY {
  int32_t nKind;      // "Power" 2, "Cabinet" 3, "Global" 4, "Mainboard" 5, "Card" 6, "Backboard" 7, "CPU" 8
  int32_t nValueNum;  // at most 64
  float afValues[64];
  uint8_t byReserved[128];
};
struct NET_CABINET_INFO {
  int32_t nReserved;
  int32_t nEntryNum;
  NET_CABINET_ENTRY stuEntries[7];
};
struct NET_INFO_VALUE_GROUP {
  double adValues[64];
  int32_t nValueNum;
};
struct NET_INFO_VALUE_GROUPS {
  int32_t nReserved1;
  int32_t nReserved2;
  int32_t nGroupNum;  // at most 8
  int32_t nReserved3;
  NET_INFO_VALUE_GROUP stuGroups[8];
};
struct NET_WEATHER_INFO {
  int32_t nReserved;
  float fWindSpeed, fWindDirection, fHumidity, fTemperature, fAirPressure, fSunshine;
};
struct NET_FACEBOARD_CAPS {
  int32_t nReserved;
  int32_t bHasBattery;
  int32_t bPowerVoltageDetect;
  int32_t bTemperatures;
  int32_t bTemperatureUnits;
  int32_t nUnitNum;    // at most 8
  int32_t emUnits[8];  // "Centigrade" 0, "Fahrenheit" 1, "Kelvin" 2
};
struct NET_INFO_TYPE {
  int32_t nReserved;
  int32_t emType;  // "All" 1 ... "CPU" 8
};

bool PackDistanceChannel(const NET_DISTANCE_CHANNEL* record, Json::Value& value);
bool ParseDistanceValue(const Json::Value& value, NET_DISTANCE_VALUE* record);
bool ParseCabinetInfo(const Json::Value& value, NET_CABINET_INFO* record);
bool ParseInfoValueGroups(const Json::Value& value, NET_INFO_VALUE_GROUPS* record);
bool ParseWeatherInfo(const Json::Value& value, NET_WEATHER_INFO* record);
bool ParseFaceBoardCaps(const Json::Value& value, NET_FACEBOARD_CAPS* record);
bool PackInfoType(const NET_INFO_TYPE* record, Json::Value& value);
bool PackCpuInfoType(const NET_INFO_TYPE* record, Json::Value& value);
