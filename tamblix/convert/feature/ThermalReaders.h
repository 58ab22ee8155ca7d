// Reply readers and parameter writers of further radiometry features, for
// callers that build the matching device requests themselves. Records that
// start with `head` begin with a field these functions leave alone.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/CapsRanges.h"
#include "protocol/DateTimeText.h"
#include "protocol/PointArrays.h"

struct ThermalSysInfo {
  int32_t head;
  char szSerialNumber[64];
  char szSoftwareVersion[64];
  char szFirmwareVersion[64];
  char szLibVersion[64];
};
struct ThermalOptimizedRegion {
  int32_t head;
  int32_t bEnable;
  int32_t emType;
  int32_t nRegionNum;
  int32_t nRegions[80][4];
};
struct ThermographyCaps {
  int32_t head;
  int32_t nPresetModeMask;
  int32_t nColorizationMask;
  int32_t nROIModeMask;
  RangeCaps stuBrightness, stuSharpness, stuEZoom, stuThermographyGamma, stuSmartOptimizer;
  FFCPeriodCaps stuFFCPeriod;
};
struct ThermalPictureValues {
  int32_t nBrightness, nSharpness, nEZoom, nThermographyGamma, emColorization, nSmartOptimizer;
  int32_t bOptimizedRegion;
  int32_t emOptimizedRegionType;
  int32_t nRegionNum;
  int32_t nRegions[80][4];
  int32_t nAgc, nAgcMaxGain, nAgcPlateau;
};
struct ThermalPresetInfo {
  int32_t head;
  ThermalPictureValues stuValues;
};
struct FindTokenInfo {
  int32_t head;
  int32_t nToken;
  int32_t nTotalCount;
};
struct ThermometryCaps {
  int32_t head;
  uint32_t nMaxNum, nSpots, nLines, nMaxAreas;
  uint32_t nMaxPresets;
  int32_t nMeterTypeMask;
  RangeCaps stuObjectEmissivity, stuObjectDistance, stuReflectedTemperature, stuRelativeHumidity,
      stuAtmosphericTemperature;
  int32_t nMinPeriod;
  float fMaxTemp;
  float fMinTemp;
};
struct PointTemperInfo {
  int32_t emMeterType;
  int32_t emTemperatureUnit;
  float fTemperAver, fTemperMax, fTemperMin, fTemperMid, fTemperStd;
};
struct PointTemperReply {
  int32_t head;
  PointTemperInfo stuInfo;
};
struct TemperFoundItem {
  DateTime stuTime;
  int32_t nPresetId;
  int32_t nRuleId;
  char szName[64];
  Point16 stuCoordinate;
  int32_t nChannel;
  int32_t emMeterType;
  int32_t emTemperatureUnit;
  float fTemperAve, fTemperMax, fTemperMin;
  Point16 stuCoordinates[8];
  int32_t nCoordinateNum;
};
struct TemperFoundList {
  int32_t head;
  int32_t nFound;  // as the reply gives it; at most 32 items are filled
  TemperFoundItem stuItems[32];
};
struct TemperInfoItem {
  DateTime stuTime;
  int32_t nPresetId;
  int32_t nRuleId;
  int32_t emMeterType;  // 1 "Spot", 2 "Area", 3 "Line"
  char szName[64];
  Point16 stuCoordinates[8];
  int32_t nChannel;
  int32_t emTemperatureUnit;
  float fTemperAve, fTemperMax, fTemperMin;
};
struct TemperInfoList {
  int32_t nCount;
  TemperInfoItem stuItems[32];
};
struct TemperAlarmInfo {
  char szName[64];
  int32_t nAlarmId;
  int32_t emResult;
  int32_t emAlarmCondition;
  float fValue;
  int32_t emTemperatureUnit;
  Point16 stuCoordinate;
  int32_t nPresetID;
  int32_t nChannel;
  int32_t nPointNum;
  Point16 stuPoints[20];
  double dbMaxValue;
  double dbMinValue;
};
struct FireDetectInfo {
  int32_t nPresetId;
  int32_t nBoundingBox[4];
  int32_t emTemperatureUnit;
  float fTemperature;
  uint32_t nDistance;
  uint32_t nLongitude;
  uint32_t nLatitude;
  int32_t bIsLeaveFireDetect;
};
struct RegionTemperInfo {
  int32_t head;
  int32_t emTemperatureUnit;  // 0 "Centigrade", 1 "Fahrenheit", -1 other
  int32_t nTemperAver, nTemperMax, nTemperMin;
  uint16_t nTemperMaxPoint[2];
  uint16_t nTemperMinPoint[2];
};
struct ParkingLockStateList {
  int32_t head;
  int32_t nCount;
  struct {
    uint32_t nLane;
    int32_t emState;  // 1 "LockRise", 2 "LockDown", 3 "LockError"
  } stuStates[6];
};
struct TemperRuleCondition {
  int32_t nPresetId;
  int32_t nRuleId;
  int32_t emMeterType;
  char szName[64];
  int32_t nChannel;
};
struct TemperRuleConditionParams {
  int32_t head;
  TemperRuleCondition stuCondition;
};
struct TemperStatCondition {
  int32_t head;
  DateTime stuStartTime;
  DateTime stuEndTime;
  int32_t emMeterType;
  int32_t nChannel;
  int32_t nPeriod;
};
struct ThermalEnableParams {
  int32_t head;
  int32_t reserved;
  int32_t bEnable;
};
struct ThermalChannelParams {
  int32_t head;
  int32_t nChannel;
};
struct LinkVideoChannelParams {
  int32_t head;
  int32_t nLinkVideoChannel[2];
  double dbSpeed;
};
struct ThermalPresetModeParams {
  int32_t head;
  int32_t reserved;
  int32_t emMode;  // 1 "Default", 2 "Indoor", 3 "Outdoor"
};
struct ThermalCoordinateParams {
  int32_t head;
  int32_t reserved;
  Point16 stuCoordinate;
};
struct FindRangeParams {
  int32_t head;
  int32_t nToken;
  int32_t nBeginNumber;
  int32_t nCount;
};
struct FindTokenParams {
  int32_t head;
  int32_t nToken;
};
struct ThermalPolygonParams {
  int32_t head;
  int32_t nChannel;
  uint32_t nPointNum;
  Point16 stuPoints[8];
};

// Bit n set for each element whose text is entry n of the table (0 for an
// unknown text); 0 for a value that is not an array.
int EnumMaskFromJson(const Json::Value& value, const char* const* first, const char* const* last);

bool ParseThermalSysInfo(const Json::Value& value, ThermalSysInfo* record);
bool ParseThermalOptimizedRegion(const Json::Value& value, ThermalOptimizedRegion* record);
bool ParseThermographyCaps(const Json::Value& value, ThermographyCaps* record);
bool ParseThermalPresetInfo(const Json::Value& value, ThermalPresetInfo* record);
bool ParseFindToken(const Json::Value& value, FindTokenInfo* record);
bool ParsePointTemperInfo(const Json::Value& value, PointTemperInfo* record);
bool ParsePointTemperReply(const Json::Value& value, PointTemperReply* record);
bool ParseTempInfoReply(const Json::Value& value, PointTemperReply* record);
bool ParseTemperFoundItem(const Json::Value& value, TemperFoundItem* record);
bool ParseTemperFoundList(const Json::Value& value, TemperFoundList* record);
bool ParseTemperInfoItem(const Json::Value& value, TemperInfoItem* record);
bool ParseTemperInfoList(const Json::Value& value, TemperInfoList* record);
bool ParseThermometryCaps(const Json::Value& value, ThermometryCaps* record);
bool ParseTemperAlarmInfo(const Json::Value& value, TemperAlarmInfo* record);
bool ParseFireDetectInfo(const Json::Value& value, FireDetectInfo* record);
bool ParseRegionTemperInfo(const Json::Value& value, RegionTemperInfo* record);
bool ParseParkingLockStates(const Json::Value& value, ParkingLockStateList* record);

bool PackThermalEnable(const ThermalEnableParams* record, Json::Value& value);
bool PackThermalChannel(const ThermalChannelParams* record, Json::Value& value);
bool PackLinkVideoChannel(const LinkVideoChannelParams* record, Json::Value& value);
bool PackAllName(const void* record, Json::Value& value);
bool PackThermalPresetMode(const ThermalPresetModeParams* record, Json::Value& value);
bool PackThermalCoordinate(const ThermalCoordinateParams* record, Json::Value& value);
bool PackFindRange(const FindRangeParams* record, Json::Value& value);
bool PackFindToken(const FindTokenParams* record, Json::Value& value);
bool PackThermalPolygon(const ThermalPolygonParams* record, Json::Value& value);
bool PackTemperRuleCondition(const TemperRuleCondition* record, Json::Value& value);
bool PackTemperRuleConditionParams(const TemperRuleConditionParams* record, Json::Value& value);
bool PackTemperStatCondition(const TemperStatCondition* record, Json::Value& value);
bool PackParkingLockStates(const ParkingLockStateList* record, Json::Value& value);
