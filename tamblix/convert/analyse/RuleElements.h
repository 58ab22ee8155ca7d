// Small elements that analyse rule bodies share: point lists, regions, the
// object size filter, trigger positions, object filters and date-time texts.
// Readers never fail on malformed members; they read them as null, 0 or "".
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/EventReadRules.h"  // IntInRange
#include "protocol/ParamConvert.h"

namespace tamblix {
namespace analyse {

using PointInfo = Point;

constexpr int kMaxRegionPoints = 20;
constexpr int kMaxTriggerPositions = 8;
constexpr int kMaxCalibrateBoxes = 10;
constexpr int kMaxObjectFilterTypes = 16;

struct RegionInfo {
  int32_t nPointNum;
  PointInfo stuPoints[kMaxRegionPoints];
};
static_assert(sizeof(RegionInfo) == 164, "RegionInfo layout");

struct CalibrateCenterInfo {
  int32_t x;
  int32_t y;
  float fRatio;
};
static_assert(sizeof(CalibrateCenterInfo) == 12, "CalibrateCenterInfo layout");

// Each "...Set" byte says the member was present.
struct SizeFilterInfo {
  int32_t nCalibrateBoxNum;
  CalibrateCenterInfo stuCalibrateBoxs[kMaxCalibrateBoxes];
  uint8_t bMeasureModeSet;
  uint8_t bMeasureMode;  // 0 Pixel, 1 Metric, 2 CalibratedPixel
  uint8_t bFilterTypeSet;
  uint8_t bFilterType;  // 0 ByLength, 1 ByArea, 2 ByWidthHeight
  uint8_t reserved1[2];
  uint8_t bFilterMinSizeSet;
  uint8_t bFilterMaxSizeSet;
  SizeF stuFilterMinSize;
  SizeF stuFilterMaxSize;
  uint8_t abByArea, abMinArea, abMaxArea, abMinAreaSize, abMaxAreaSize;
  uint8_t bByArea;
  float nMinArea;
  float nMaxArea;
  SizeF stuMinAreaSize;
  SizeF stuMaxAreaSize;
  uint8_t abByRatio, abMinRatio, abMaxRatio, abMinRatioSize, abMaxRatioSize;
  uint8_t bByRatio;
  double dMinRatio;
  double dMaxRatio;
  SizeF stuMinRatioSize;
  SizeF stuMaxRatioSize;
  int32_t nAreaCalibrateBoxNum;
  CalibrateCenterInfo stuAreaCalibrateBoxs[kMaxCalibrateBoxes];
  int32_t nRatioCalibrateBoxs;
  CalibrateCenterInfo stuRatioCalibrateBoxs[kMaxCalibrateBoxes];
  uint8_t abBySize;
  uint8_t bBySize;
};
static_assert(sizeof(SizeFilterInfo) == 480 && alignof(SizeFilterInfo) == 8, "SizeFilterInfo layout");

struct DateTimeInfo {
  int32_t year, month, day, hour, minute, second;
};

struct MoveSpeedFilterInfo {
  int32_t bEnable;
  int32_t emSpeedLimitType;  // 0 none, 1 SpeedBelow, 2 SpeedAbove, 3 SpeedEqual
  int32_t nSpeedValue;
};

struct ObjectFilterInfo {
  MoveSpeedFilterInfo stuMoveSpeedFilter;
  uint8_t reserved[500];
  int32_t emObjectTypes[kMaxObjectFilterTypes];  // 0 unknown, 1 Human, 2 Vehicle
  int32_t nObjectTypeNum;
};
static_assert(sizeof(ObjectFilterInfo) == 580, "ObjectFilterInfo layout");

// The "ObjectFilter" type list of the crossing rules.
struct ObjectTypeList {
  uint32_t nCount;
  uint32_t emTypes[kMaxObjectFilterTypes];
};

// Trigger positions: a count and eight one-byte codes (0 Center ... 4 BottomCenter).
struct TriggerPositionList {
  uint32_t nCount;
  uint8_t codes[kMaxTriggerPositions];
};
static_assert(sizeof(TriggerPositionList) == 12, "TriggerPositionList layout");

// Elements 0..n-1: null ones and those with fewer than two members are skipped,
// the rest close up from slot 0. False for a null array or count.
bool ParsePointList(const Json::Value& value, uint32_t n, PointInfo* points, int32_t* count);
inline bool ParsePointListEx(const Json::Value& value, uint32_t n, PointInfo* points, int32_t* count) {
  return ParsePointList(value, n, points, count);
}
// Writes the first n points (n is the caller's clamped count); nothing for 0.
bool PackPointList(const PointInfo* points, uint32_t n, Json::Value& target);
// At most 20 points either way; a negative count packs 20.
bool ParseRegion(RegionInfo* region, const Json::Value& value);
bool PackRegion(const RegionInfo* region, Json::Value& target);
// The region's points addressed one by one, so an empty region leaves the member absent.
void PackRegionPoints(const RegionInfo& region, Json::Value& parent, const char* member);
uint32_t RegionCount(const RegionInfo& region);

bool PackDateTimeText(Json::Value& target, const DateTimeInfo* time);
bool ParseDateTimeText(const Json::Value& value, DateTimeInfo* time);

bool ParseCalibrateCenters(const Json::Value& value, CalibrateCenterInfo* centers, int32_t* count);
bool PackCalibrateCenters(const CalibrateCenterInfo* centers, const int32_t* count, Json::Value& target);

bool ParseSizeFilter(const Json::Value& value, SizeFilterInfo* filter);
// Nothing for a null filter or an enable word of 0.
bool PackSizeFilter(const SizeFilterInfo* filter, Json::Value& target, int32_t enable);

// The count is not reset: non-null elements add one each and close up.
bool ParseTriggerPositionList(const Json::Value& value, uint32_t n, uint8_t* codes, uint32_t* count);
// "TriggerPosition" when present: count reset, at most 8 elements.
void ReadTriggerPositions(const Json::Value& config, TriggerPositionList& list);
// Always addresses the member (null for a count of 0); count clamped to 8.
void WriteTriggerPositions(const TriggerPositionList& list, Json::Value& config);

void ParseMoveSpeedFilter(MoveSpeedFilterInfo* filter, const Json::Value& value);
void ParseObjectFilter(const Json::Value& value, ObjectFilterInfo* filter);
void ParseObjectTypeList(const Json::Value& value, ObjectTypeList* list);
// "ObjectFilter"."Type" texts of the first count codes (at most 16).
void PackObjectTypeList(const ObjectTypeList& list, Json::Value& filter);

}  // namespace analyse
}  // namespace tamblix
